#include "core/numbers/number_text.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace orrimax {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The leading number found in a text, as the scanner saw it.
struct LeadingNumber {
    std::string_view text;   // '-', digits, point and exponent; no '+' (from_chars refuses it)
    bool negative = false;
    bool nonzero = false;    // some mantissa digit is not 0
    // Where the first nonzero digit sits, for input beyond the double range:
    // its power of ten is exponent + intDigits - 1 when intDigits > 0, and
    // exponent - leadingZeros - 1 otherwise. Only that power's sign matters.
    std::size_t intDigits = 0;     // integer digits from the first nonzero one on
    std::size_t leadingZeros = 0;  // fraction zeros before the first nonzero digit
    std::uint64_t exponentMagnitude = 0;  // saturates; never below a digit count
    bool exponentNegative = false;

    // True when the first nonzero digit lies below the units place. Counts are
    // bounded by the text's length, and a saturated exponent exceeds any of them.
    bool belowOne() const {
        if (intDigits > 0) return exponentNegative && exponentMagnitude >= intDigits;
        return exponentNegative || exponentMagnitude <= leadingZeros;
    }
};

constexpr std::uint64_t kExponentSaturation = std::numeric_limits<std::uint64_t>::max();

LeadingNumber scanLeadingNumber(std::string_view text) {
    LeadingNumber n;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.negative = text[i] == '-';
        ++i;
        if (!n.negative) start = i;
    }
    bool any = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        any = true;
        if (text[i] != '0') n.nonzero = true;
        if (n.nonzero) ++n.intDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            any = true;
            if (text[i] != '0') n.nonzero = true;
            if (!n.nonzero) ++n.leadingZeros;
        }
    }
    if (!any) return {};
    // The exponent counts only when it has digits: "1e" and "1e+" read 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            std::uint64_t e = 0;
            for (; j < text.size() && isDigit(text[j]); ++j) {
                const auto digit = static_cast<std::uint64_t>(text[j] - '0');
                e = e > (kExponentSaturation - digit) / 10 ? kExponentSaturation : e * 10 + digit;
            }
            n.exponentMagnitude = e;
            n.exponentNegative = expNegative;
            i = j;
        }
    }
    n.text = text.substr(start, i - start);
    return n;
}

}  // namespace

std::string_view leadingNumber(std::string_view text) { return scanLeadingNumber(text).text; }

double parseNumber(std::string_view text) {
    const LeadingNumber n = scanLeadingNumber(text);
    if (n.text.empty()) return 0.0;
    double value = 0.0;
    const auto res = std::from_chars(n.text.data(), n.text.data() + n.text.size(), value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        if (!n.nonzero || n.belowOne()) return 0.0;  // underflow
        const double big = std::numeric_limits<double>::max();
        return n.negative ? -big : big;
    }
    if (res.ec != std::errc()) return 0.0;
    return value;
}

float parseNumberF(std::string_view text) {
    const double wide = parseNumber(text);
    const float narrow = static_cast<float>(wide);
    if (std::isinf(narrow)) return std::copysign(std::numeric_limits<float>::max(), narrow);
    return narrow;
}

}  // namespace orrimax
