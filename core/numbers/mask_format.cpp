#include "core/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orrimax {

namespace {

// What a pattern mask asks for; see formatMask in the header for the rules.
struct MaskLayout {
    bool exponent = false;
    int intPlaces = 0;   // '#' and '0' before the point
    int intForced = 0;   // '0' places before the point: the minimum integer digits
    int fracPlaces = 0;  // '#' and '0' after the point: the decimals rounded to
    int fracForced = 0;  // decimals up to and including the last '0' place
};

MaskLayout readMask(std::string_view mask) {
    MaskLayout m;
    bool afterPoint = false;
    for (char c : mask) {
        if (c == 'e' || c == 'E') {
            m.exponent = true;
            break;  // the rest only spells the exponent sign, which is always written
        }
        if (c == '.') {
            afterPoint = true;
        } else if (c == '#' || c == '0') {
            if (afterPoint) {
                ++m.fracPlaces;
                if (c == '0') m.fracForced = m.fracPlaces;
            } else {
                ++m.intPlaces;
                if (c == '0') ++m.intForced;
            }
        }
    }
    return m;
}

// Room for the digits of any double in fixed form (309 integer digits) or
// exponent form, besides the requested decimals.
constexpr std::size_t digitRoom = 340;

// Decimal digits of a non-negative value, split as the text will show them.
struct ShownDigits {
    std::string integer;   // without leading zeros, padded to the forced places
    std::string fraction;  // rounded, trailing zeros beyond the forced places dropped
    int exponent = 0;      // power of ten in exponent form
    bool zero = true;      // every digit is 0: the text shows no sign
};

// Writes `magnitude` with to_chars (C conventions, exact binary value rounded
// halves to even) and returns the written characters.
std::string_view writeDigits(std::string& buf, double magnitude, std::chars_format form, int precision) {
    buf.resize(digitRoom + static_cast<std::size_t>(precision));
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, form, precision);
    return std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}

void trimFraction(ShownDigits& d, int forced) {
    while (static_cast<int>(d.fraction.size()) > forced && d.fraction.back() == '0') d.fraction.pop_back();
}

ShownDigits fixedDigits(double magnitude, const MaskLayout& m, std::string& buf) {
    const std::string_view text = writeDigits(buf, magnitude, std::chars_format::fixed, m.fracPlaces);
    const std::size_t point = text.find('.');
    ShownDigits d;
    std::string_view integer = text.substr(0, point);
    if (point != std::string_view::npos) d.fraction.assign(text.substr(point + 1));
    d.zero = text.find_first_of("123456789") == std::string_view::npos;
    const std::size_t firstSignificant = integer.find_first_not_of('0');
    integer = firstSignificant == std::string_view::npos ? std::string_view() : integer.substr(firstSignificant);
    if (static_cast<int>(integer.size()) < m.intForced)
        d.integer.assign(static_cast<std::size_t>(m.intForced) - integer.size(), '0');
    d.integer.append(integer);
    trimFraction(d, m.fracForced);
    return d;
}

ShownDigits exponentDigits(double magnitude, const MaskLayout& m, std::string& buf) {
    // Scientific notation: '#' integer places are optional, so the mantissa has
    // one integer digit unless the mask forces more with '0' places.
    const int mantissaInt = m.intForced > 1 ? m.intForced : 1;
    // One significant digit per mantissa place; to_chars rounds and carries
    // (9.9996 -> "1.000e+01"), so the split below never sees 10.000.
    const std::string_view text =
        writeDigits(buf, magnitude, std::chars_format::scientific, mantissaInt - 1 + m.fracPlaces);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    std::string_view power = text.substr(e + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);

    ShownDigits d;
    d.zero = digits.find_first_not_of('0') == std::string::npos;
    if (d.zero) {
        d.integer = "0";
        d.fraction.assign(digits.begin() + mantissaInt, digits.end());
    } else {
        d.integer.assign(digits.begin(), digits.begin() + mantissaInt);
        d.fraction.assign(digits.begin() + mantissaInt, digits.end());
        d.exponent = exponent - (mantissaInt - 1);
    }
    trimFraction(d, m.fracForced);
    return d;
}

}  // namespace

std::string formatMask(double value, std::string_view mask) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    const MaskLayout m = readMask(mask);
    std::string buf;
    const double magnitude = std::fabs(value);
    const ShownDigits d = m.exponent ? exponentDigits(magnitude, m, buf) : fixedDigits(magnitude, m, buf);

    std::string out;
    out.reserve(d.integer.size() + d.fraction.size() + 8);
    if (std::signbit(value) && !d.zero) out.push_back('-');
    out.append(d.integer);
    if (!d.fraction.empty()) {
        out.push_back('.');
        out.append(d.fraction);
    }
    if (out.empty()) out = "0";  // "#" and "#.##" of zero: some digit must show
    if (m.exponent) {
        out.append(d.exponent < 0 ? "e-" : "e+");
        out.append(std::to_string(d.exponent < 0 ? -d.exponent : d.exponent));
    }
    return out;
}

std::string formatMagnitude(double value, std::string_view mask) {
    return formatMask(std::fabs(value), mask);
}

}  // namespace orrimax
