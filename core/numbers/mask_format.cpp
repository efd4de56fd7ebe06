#include "core/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "core/numbers/exact_decimal.h"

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

// The shown digits of a fixed text of `m`'s decimals ("0012.340"): the
// integer without its leading zeros, padded to the mask's forced places, the
// fraction trimmed to its forced places.
ShownDigits splitFixed(std::string_view text, const MaskLayout& m) {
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

ShownDigits fixedDigits(double magnitude, const MaskLayout& m, std::string& buf) {
    return splitFixed(writeDigits(buf, magnitude, std::chars_format::fixed, m.fracPlaces), m);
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

using numbers::ExactDecimal;
using numbers::Wide;

// |value| rounded once, halves to even, to `places` decimals, as a whole
// number of units of the last place; none past 128 bits.
std::optional<Wide> unitsOfLastPlace(const ExactDecimal& value, int places) {
    const std::optional<ExactDecimal> unit = ExactDecimal::read("1e-" + std::to_string(places));
    std::optional<ExactDecimal> scaled = unit ? quotient(value, *unit) : std::nullopt;
    if (scaled && scaled->negative()) scaled = product(*scaled, ExactDecimal::fraction(-1, 1).value());
    std::optional<Wide> whole = scaled ? scaled->wholePart() : std::nullopt;
    if (!whole) return std::nullopt;
    // The part below the last place, twice over, against one: above, on or below a half.
    const std::optional<ExactDecimal> wholeDecimal = ExactDecimal::read(numbers::decimalDigits(*whole));
    const std::optional<ExactDecimal> rest = wholeDecimal ? difference(*scaled, *wholeDecimal) : std::nullopt;
    const std::optional<ExactDecimal> twice =
        rest ? product(*rest, ExactDecimal::fraction(2, 1).value()) : std::nullopt;
    const std::optional<ExactDecimal> fromHalf =
        twice ? difference(*twice, ExactDecimal::fraction(1, 1).value()) : std::nullopt;
    if (!fromHalf) return std::nullopt;
    const bool up = fromHalf->zero() ? *whole % 2 == 1 : !fromHalf->negative();
    if (up && ++*whole == 0) return std::nullopt;  // past 128 bits
    return whole;
}

// The digits of `units` units of the last of `m`'s places, split as fixedDigits splits them.
ShownDigits exactFixedDigits(Wide units, const MaskLayout& m) {
    std::string digits = numbers::decimalDigits(units);
    const auto places = static_cast<std::size_t>(m.fracPlaces);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, 1, '.');
    return splitFixed(digits, m);
}

// The text of shown digits under `m`, with a minus sign for a negative value
// that does not round to zero.
std::string maskText(bool negative, const ShownDigits& d, const MaskLayout& m) {
    std::string out;
    out.reserve(d.integer.size() + d.fraction.size() + 8);
    if (negative && !d.zero) out.push_back('-');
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

// `value` under a mask without an exponent, but a whole number past the
// digits its type holds (from 2^53 for a double, 2^24 for a float) shows the
// shortest decimal that reads back to it and then its zeros, not its binary
// value. One rule for both widths: formatMaskCarried and formatMask(float).
template <typename Real>
std::string formatWholeCarried(Real value, std::string_view mask) {
    constexpr Real carriedFrom = std::is_same_v<Real, float> ? Real(0x1p24) : Real(0x1p53);
    const MaskLayout m = readMask(mask);
    const Real magnitude = std::fabs(value);
    if (m.exponent || !std::isfinite(value) || magnitude < carriedFrom)
        return formatMask(static_cast<double>(value), mask);
    // The shortest digits in exponent form ("2.345e+22"): the plain shortest
    // form of such a whole number writes out its binary digits.
    char shortest[32];
    const std::string_view text(shortest, static_cast<std::size_t>(
        std::to_chars(shortest, shortest + sizeof shortest, magnitude, std::chars_format::scientific).ptr - shortest));
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);  // "e+22": always '+' here
    if (static_cast<int>(digits.size()) > exponent + 1)
        return formatMask(static_cast<double>(value), mask);  // not whole: never past the threshold
    ShownDigits d;
    d.integer = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    d.fraction = std::string(static_cast<std::size_t>(m.fracForced), '0');
    d.zero = false;
    return maskText(value < 0, d, m);
}

}  // namespace

std::string formatMask(double value, std::string_view mask) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    const MaskLayout m = readMask(mask);
    std::string buf;
    const double magnitude = std::fabs(value);
    const ShownDigits d = m.exponent ? exponentDigits(magnitude, m, buf) : fixedDigits(magnitude, m, buf);
    return maskText(std::signbit(value), d, m);
}

std::optional<std::string> formatMask(const ExactDecimal& value, std::string_view mask) {
    const MaskLayout m = readMask(mask);
    if (m.exponent) return std::nullopt;
    const std::optional<Wide> units = unitsOfLastPlace(value, m.fracPlaces);
    if (!units) return std::nullopt;
    return maskText(value.negative(), exactFixedDigits(*units, m), m);
}

std::string formatMask(float value, std::string_view mask) { return formatWholeCarried(value, mask); }

std::string formatMaskCarried(double value, std::string_view mask) { return formatWholeCarried(value, mask); }

std::string formatMaskExactOr(const std::optional<ExactDecimal>& exact, double approx, std::string_view mask) {
    std::optional<std::string> shown = exact ? formatMask(*exact, mask) : std::nullopt;
    return shown ? *std::move(shown) : formatMaskCarried(approx, mask);
}

std::string formatMagnitude(double value, std::string_view mask) {
    return formatMask(std::fabs(value), mask);
}

}  // namespace orrimax
