// The two speed converters: m/s to fractions of c and back, as typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "core/relativity/speed_converters.h"

using namespace orrimax::relativity;

namespace {

struct ConvertCase {
    const char* name;
    const char* typed;
    const char* expected;
};
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

const ConvertCase kToC[] = {
    {"light_speed_is_one", "299792458", "1.0"},
    {"half_light_speed", "149896229", ".5"},
    {"four_decimals_at_most", "2.5e8", ".8339"},
    {"a_thousand_metres_per_second_rounds_to_zero", "1000", ".0"},
    {"empty_reads_zero", "", ".0"},
    {"not_a_number_reads_zero", "fast", ".0"},
    {"negative_keeps_its_sign", "-149896229", "-.5"},
    {"faster_than_light_converts_too", "599584916", "2.0"},
    // The quotient rounded once from its exact value: in doubles the first
    // read ...2543 and the second showed its binary tail, "...453632.0".
    {"last_decimal_from_the_exact_quotient", "330853399434e6", "1103608148.2544"},
    {"far_beyond_light_shows_its_own_digits", "-1e30", "-3335640951981520495755.7671"},
    // Past the reach of exact arithmetic the double's digits, then zeros
    // (its binary value read 33356409519815207348499766050816.0).
    {"past_exact_reach_shows_the_doubles_digits", "1e40", "33356409519815207000000000000000.0"},
};

const ConvertCase kToMetres[] = {
    {"one_c", "1", "299792458.0"},
    {"a_tenth", "0.1", "29979245.8"},
    {"empty_reads_zero", "", ".0"},
    {"negative_keeps_its_sign", "-0.5", "-149896229.0"},
    {"trailing_text_is_ignored", "2c", "599584916.0"},
    // The product of the typed decimal and c, exactly: in doubles these read
    // ...109.7363, ...245.5 and ...00000626484314112.0.
    {"last_decimal_from_the_exact_product", "12345.6789", "3701141423109.7362"},
    {"a_tenth_past_ten_million_c", "10000000.1", "2997924609979245.8"},
    {"a_hundred_quintillion_c_ends_in_zeros", "-1e20", "-29979245800000000000000000000.0"},
    // Past the reach of exact arithmetic (ten-thousandths beyond 128 bits)
    // the double's digits, then zeros, not -299792457999999988525209244903889960960.0.
    {"past_exact_reach_shows_the_doubles_digits", "-1e30", "-299792458000000000000000000000000000000.0"},
};

class ToCTest : public ::testing::TestWithParam<ConvertCase> {};
TEST_P(ToCTest, Converts) { EXPECT_EQ(metresPerSecondToC(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, ToCTest, ::testing::ValuesIn(kToC),
                         [](const auto& info) { return std::string(info.param.name); });

class ToMetresTest : public ::testing::TestWithParam<ConvertCase> {};
TEST_P(ToMetresTest, Converts) { EXPECT_EQ(cToMetresPerSecond(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, ToMetresTest, ::testing::ValuesIn(kToMetres),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeded typed decimals ±m·10^e, each conversion worked out here in whole
// numbers: the value in ten-thousandths, rounded once, halves to even, and
// written as "#.0###" writes it (no leading zero, one to four decimals, a
// sign where it is not zero).
__extension__ using Whole = __int128;

Whole powerOfTen(int n) {
    Whole p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// num / den rounded to the nearest whole number, halves to even (den > 0).
Whole roundedQuotient(Whole num, Whole den) {
    const bool negative = num < 0;
    const Whole n = negative ? -num : num;
    Whole q = n / den;
    const Whole twice = 2 * (n % den);
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return negative ? -q : q;
}

std::string tenThousandthsText(Whole n) {
    const bool negative = n < 0;
    if (negative) n = -n;
    std::string whole;
    for (Whole w = n / 10000; w > 0; w /= 10) whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(w % 10)));
    std::string decimals;
    for (Whole f = n % 10000, place = 1000; place > 0; f %= place, place /= 10)
        decimals += static_cast<char>('0' + static_cast<int>(f / place));
    while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
    return (negative && n != 0 ? "-" : "") + whole + "." + decimals;
}

TEST(SpeedConverters, ShowTheExactConversionOfRandomTypedDecimals) {
    constexpr std::int64_t kC = 299792458;
    std::mt19937_64 rng(20261217);
    std::uniform_int_distribution<int> digits(1, 12), exponent(-8, 8), sign(0, 1);
    for (int k = 0; k < 20000; ++k) {
        const std::int64_t m = std::uniform_int_distribution<std::int64_t>(0, static_cast<std::int64_t>(powerOfTen(digits(rng))))(rng);
        const int e = exponent(rng);
        const bool negative = sign(rng) == 1;
        const std::string typed = (negative ? "-" : "") + std::to_string(m) + "e" + std::to_string(e);
        const Whole signedM = negative ? -Whole(m) : Whole(m);
        // c · x and x / c in ten-thousandths: x = m · 10^e, shifted four places.
        const int shift = e + 4;
        const Whole metres = shift >= 0 ? signedM * kC * powerOfTen(shift) : roundedQuotient(signedM * kC, powerOfTen(-shift));
        const Whole fraction = shift >= 0 ? roundedQuotient(signedM * powerOfTen(shift), kC)
                                          : roundedQuotient(signedM, Whole(kC) * powerOfTen(-shift));
        ASSERT_EQ(cToMetresPerSecond(typed), tenThousandthsText(metres)) << typed << " c";
        ASSERT_EQ(metresPerSecondToC(typed), tenThousandthsText(fraction)) << typed << " m/s";
    }
}

}  // namespace
