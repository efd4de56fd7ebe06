#include "core/numbers/number_text.h"

#include <charconv>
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
    long decade = 0;         // power of ten of the first nonzero digit, for out-of-range input
};

// Exponents are capped well beyond the double range so that no digit string
// can overflow the counters; only the sign of `decade` matters out of range.
constexpr long exponentCap = 100000;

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
    long intDigits = 0;        // integer digits from the first nonzero one on
    long leadingZeros = 0;     // fraction zeros before the first nonzero digit
    bool any = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        any = true;
        if (text[i] != '0') n.nonzero = true;
        if (n.nonzero && intDigits < exponentCap) ++intDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            any = true;
            if (text[i] != '0') n.nonzero = true;
            if (!n.nonzero && leadingZeros < exponentCap) ++leadingZeros;
        }
    }
    if (!any) return {};
    // The exponent counts only when it has digits: "1e" and "1e+" read 1.
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                if (exponent < exponentCap) exponent = exponent * 10 + (text[j] - '0');
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    n.text = text.substr(start, i - start);
    n.decade = intDigits > 0 ? exponent + intDigits - 1 : exponent - leadingZeros - 1;
    return n;
}

}  // namespace

double parseNumber(std::string_view text) {
    const LeadingNumber n = scanLeadingNumber(text);
    if (n.text.empty()) return 0.0;
    double value = 0.0;
    const auto res = std::from_chars(n.text.data(), n.text.data() + n.text.size(), value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        if (!n.nonzero || n.decade < 0) return 0.0;  // underflow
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
