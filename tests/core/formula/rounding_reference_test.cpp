// The texts a solved value is shown as, under every rounding setting, for
// seeded random single-precision values across the whole range, against an
// independent reference: the value's exact decimal expansion worked out digit
// by digit (every float is a whole number times a power of two), rounded by
// hand halves to even (from 2^24 on, the shortest decimal that reads back to
// the float, then zeros), and laid out by the settings' rules. Exact binary
// halves (k / 2^n), the neighbours of the smart bands' edges, negatives and
// values far below and above one are all drawn.
#include "core/formula/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"

namespace {

using orrimax::formula::roundedText;

// |f| as a decimal: the digits of a whole number D and a scale s, |f| = D / 10^s.
struct Exact {
    std::string digits;  // most significant first, no leading zeros ("0" for zero)
    int scale = 0;
};

Exact exactDecimal(float f) {
    int e2 = 0;
    const float m = std::frexp(std::fabs(f), &e2);  // |f| = m 2^e2, m in [0.5, 1)
    auto whole = static_cast<unsigned long>(std::ldexp(m, 24));  // exact: 24 bits
    e2 -= 24;
    std::vector<int> d;  // least significant first
    for (; whole; whole /= 10) d.push_back(static_cast<int>(whole % 10));
    if (d.empty()) return {"0", 0};
    const auto times = [&d](int k) {
        int carry = 0;
        for (int& digit : d) {
            const int v = digit * k + carry;
            digit = v % 10;
            carry = v / 10;
        }
        for (; carry; carry /= 10) d.push_back(carry % 10);
    };
    Exact x;
    if (e2 >= 0) {
        for (int i = 0; i < e2; ++i) times(2);
    } else {
        for (int i = 0; i < -e2; ++i) times(5);  // 2^-n = 5^n / 10^n
        x.scale = -e2;
    }
    for (auto it = d.rbegin(); it != d.rend(); ++it) x.digits.push_back(static_cast<char>('0' + *it));
    return x;
}

// The whole number `digits` with its last `drop` digits rounded away, halves to even.
std::string dropDigits(const std::string& digits, int drop) {
    if (drop <= 0) return digits + std::string(static_cast<std::size_t>(-drop), '0');
    const int keep = static_cast<int>(digits.size()) - drop;
    std::string kept = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "0";
    const std::string gone = keep > 0 ? digits.substr(static_cast<std::size_t>(keep))
                                      : std::string(static_cast<std::size_t>(-keep), '0') + digits;
    const bool above = gone[0] > '5' || (gone[0] == '5' && gone.find_first_not_of('0', 1) != std::string::npos);
    const bool half = gone[0] == '5' && !above;
    if (above || (half && (kept.back() - '0') % 2 == 1)) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<std::size_t>(i)];
    }
    const std::size_t first = kept.find_first_not_of('0');
    return first == std::string::npos ? "0" : kept.substr(first);
}

// From 2^24 on a float is a whole number with more binary digits than it
// carries: the shortest decimal that reads back to it (searched by printf's
// exponent form and strtof, 1 to 9 significant digits), then zeros.
Exact shortestWhole(float f) {
    char text[64];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(std::fabs(f)));
        if (std::strtof(text, nullptr) == std::fabs(f)) break;
    }
    const char* e = std::strchr(text, 'e');
    std::string digits;
    for (const char* c = text; c != e; ++c)
        if (*c != '.') digits.push_back(*c);
    const int power = std::atoi(e + 1);
    return {digits + std::string(static_cast<std::size_t>(power + 1) - digits.size(), '0'), 0};
}

// Fixed decimals: `places` rounded, the first `forced` always shown, no
// leading zero before the point, the point dropped with no decimals left.
// A float from 2^24 on shows the digits it carries (shortestWhole).
std::string fixedText(float f, const Exact& exact, int places, int forced) {
    const Exact x = std::fabs(f) >= 0x1p24f ? shortestWhole(f) : exact;
    std::string r = dropDigits(x.digits, x.scale - places);  // the value times 10^places
    const bool zero = r == "0";
    if (static_cast<int>(r.size()) <= places) r.insert(0, static_cast<std::size_t>(places + 1) - r.size(), '0');
    std::string integer = r.substr(0, r.size() - static_cast<std::size_t>(places));
    std::string fraction = r.substr(r.size() - static_cast<std::size_t>(places));
    const std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "" : integer.substr(first);
    while (static_cast<int>(fraction.size()) > forced && fraction.back() == '0') fraction.pop_back();
    std::string text = (f < 0 && !zero ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
    return text.empty() ? "0" : text;
}

// Exponent form with two decimals: "d.dde+p" / "d.dde-p".
std::string exponentText(float f, const Exact& x) {
    int power = static_cast<int>(x.digits.size()) - 1 - x.scale;
    std::string r = dropDigits(x.digits, static_cast<int>(x.digits.size()) - 3);
    if (r.size() > 3) {  // 9.995 carried into 10.00
        r.pop_back();
        ++power;
    }
    return (f < 0 ? "-" : "") + r.substr(0, 1) + "." + r.substr(1) + (power < 0 ? "e-" : "e+") +
           std::to_string(std::abs(power));
}

// The value rounded to `significant` digits, as a decimal text for strtod.
std::string significantText(float f, const Exact& x, int significant) {
    const int drop = static_cast<int>(x.digits.size()) - significant;
    return (f < 0 ? "-" : "") + dropDigits(x.digits, drop) + "e" + std::to_string(std::max(drop, 0) - x.scale);
}

std::vector<float> sampledValues() {
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> decade(-45.0, 38.5);
    std::uniform_int_distribution<int> halvings(1, 12);
    std::uniform_int_distribution<int> numerator(-400000, 400000);
    std::vector<float> v = {0.01f, std::nextafter(0.01f, 1.0f), 10000.0f, std::nextafter(10000.0f, 1e5f),
                            9999.995f, 0.125f, -0.125f, 2.5f, -0.0625f, 1.125f};
    for (int i = 0; i < 2000; ++i) {
        const auto sign = (i % 2) ? -1.0 : 1.0;
        v.push_back(static_cast<float>(sign * std::pow(10.0, decade(rng))));
        v.push_back(static_cast<float>(std::ldexp(numerator(rng), -halvings(rng))));  // exact halves
        float bits;
        const std::uint32_t pattern = rng();
        std::memcpy(&bits, &pattern, sizeof bits);
        if (std::isfinite(bits)) v.push_back(bits);
    }
    return v;
}

TEST(RoundingReference, DecimalSettingsMatchTheExactValueRoundedHalvesToEven) {
    for (const float f : sampledValues()) {
        const Exact x = exactDecimal(f);
        EXPECT_EQ(*roundedText(f, orrimax::formula::kRoundThousandths), fixedText(f, x, 3, 1)) << f;
        EXPECT_EQ(*roundedText(f, orrimax::formula::kRoundHundredths), fixedText(f, x, 2, 1)) << f;
        EXPECT_EQ(*roundedText(f, orrimax::formula::kRoundTenths), fixedText(f, x, 1, 1)) << f;
    }
}

TEST(RoundingReference, SmartRoundingChoosesItsBandByMagnitude) {
    for (const float f : sampledValues()) {
        const double a = std::fabs(static_cast<double>(f));
        const Exact x = exactDecimal(f);
        const std::string expected =
            f == 0.0f ? "0" : (a < 0.01 || a > 10000.0) ? exponentText(f, x) : fixedText(f, x, 2, 2);
        EXPECT_EQ(*roundedText(f, orrimax::formula::kRoundSmart), expected) << f;
    }
}

TEST(RoundingReference, NoRoundingShowsSevenSignificantDigits) {
    for (const float f : sampledValues()) {
        const std::string text = *roundedText(f, orrimax::formula::kRoundNone);
        const bool wholeInFull = f == std::trunc(f) && std::fabs(f) <= 16777216.0f;
        // Every whole float up to 2^24 shows all its digits; others show the
        // value rounded to seven significant digits.
        const double expected =
            wholeInFull ? static_cast<double>(f) : std::strtod(significantText(f, exactDecimal(f), 7).c_str(), nullptr);
        EXPECT_EQ(orrimax::parseNumber(text), expected) << f << " shown " << text;
    }
}

}  // namespace
