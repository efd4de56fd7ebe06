// Exact decimal arithmetic, checked against long arithmetic on digit strings
// written here: sums, differences and products digit by digit, quotients by
// long division, and rounding of the digits to the shown ones, halves to even.
#include "core/numbers/exact_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/numbers/number_text.h"

namespace orrimax::numbers {
namespace {

// ±digits · 10^place, digits without leading zeros ("0" for zero).
struct Big {
    bool negative = false;
    std::string digits = "0";
    long place = 0;
};

std::string trimmed(std::string d) {
    const std::size_t first = d.find_first_not_of('0');
    return first == std::string::npos ? "0" : d.substr(first);
}

int compareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

std::string addDigits(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        out.insert(out.begin(), static_cast<char>('0' + (x + y + carry) % 10));
        carry = (x + y + carry) / 10;
    }
    return trimmed(out);
}

// a - b for a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
    std::string out = a;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t k = a.size() - 1 - i;
        int x = a[k] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = x < 0;
        out[k] = static_cast<char>('0' + x + 10 * borrow);
    }
    return trimmed(out);
}

std::string multiplyDigits(const std::string& a, const std::string& b) {
    std::string out(a.size() + b.size(), '0');
    for (std::size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            const int t = (out[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + carry;
            out[i + j + 1] = static_cast<char>('0' + t % 10);
            carry = t / 10;
        }
        out[i] = static_cast<char>(out[i] + carry);
    }
    return trimmed(out);
}

Big bigSum(Big a, Big b) {
    const long place = std::min(a.place, b.place);
    if (a.digits != "0") a.digits += std::string(static_cast<std::size_t>(a.place - place), '0');
    if (b.digits != "0") b.digits += std::string(static_cast<std::size_t>(b.place - place), '0');
    Big r;
    r.place = place;
    if (a.negative == b.negative) {
        r.digits = addDigits(a.digits, b.digits);
        r.negative = a.negative;
    } else if (compareDigits(a.digits, b.digits) >= 0) {
        r.digits = subtractDigits(a.digits, b.digits);
        r.negative = a.negative;
    } else {
        r.digits = subtractDigits(b.digits, a.digits);
        r.negative = b.negative;
    }
    return r;
}

Big bigProduct(const Big& a, const Big& b) {
    return {a.negative != b.negative, multiplyDigits(a.digits, b.digits), a.place + b.place};
}

// The first `digits` + 2 significant digits of a / b (b not zero), and
// whether a remainder was left.
Big bigQuotient(const Big& a, const Big& b, int digits, bool& inexact) {
    // a·10^k / b has at least digits + 2 whole digits.
    const long k = std::max<long>(0, digits + 2 + static_cast<long>(b.digits.size()) - static_cast<long>(a.digits.size()));
    const std::string n = a.digits + std::string(static_cast<std::size_t>(k), '0');
    std::string q, rest = "0";
    for (char c : n) {
        rest = trimmed(rest + c);
        int d = 0;
        while (compareDigits(rest, b.digits) >= 0) {
            rest = subtractDigits(rest, b.digits);
            ++d;
        }
        q += static_cast<char>('0' + d);
    }
    inexact = rest != "0";
    return {a.negative != b.negative, trimmed(q), a.place - b.place - k};
}

// x rounded to `digits` significant digits, halves to even (`inexact`: a
// remainder below x's last digit), as the text of that decimal.
std::string roundedText(Big x, int digits, bool inexact) {
    if (x.digits == "0") return "0";
    const auto n = static_cast<std::size_t>(digits);
    if (x.digits.size() > n) {
        const std::string dropped = x.digits.substr(n);
        std::string kept = x.digits.substr(0, n);
        const bool beyond = inexact || dropped.find_first_not_of('0', 1) != std::string::npos;
        x.place += static_cast<long>(dropped.size());
        if (dropped[0] > '5' || (dropped[0] == '5' && (beyond || (kept.back() - '0') % 2 == 1)))
            kept = addDigits(kept, "1");
        x.digits = kept;
    }
    return (x.negative ? "-" : "") + x.digits + "e" + std::to_string(x.place);
}

// In groups of nineteen digits, through the 64-bit text.
std::string wideText(Wide v) {
    constexpr std::uint64_t kGroup = 10'000'000'000'000'000'000u;
    if (v < kGroup) return std::to_string(static_cast<std::uint64_t>(v));
    const std::string low = std::to_string(static_cast<std::uint64_t>(v % kGroup));
    return wideText(v / kGroup) + std::string(19 - low.size(), '0') + low;
}

// A decimal text of up to `maxDigits` digits, the point anywhere or nowhere,
// sometimes a sign, leading or trailing zeros and a power of ten; and its value.
struct Typed {
    std::string text;
    Big value;
};

Typed randomTyped(std::mt19937_64& rng, int maxDigits, int maxPower) {
    std::uniform_int_distribution<int> count(1, maxDigits), digit(0, 9), coin(0, 3), power(-maxPower, maxPower);
    Typed t;
    std::string digits;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + digit(rng));
    if (coin(rng) == 0) digits += std::string(static_cast<std::size_t>(coin(rng) + 1), '0');
    const bool negative = coin(rng) == 0;
    const auto pointAt = std::uniform_int_distribution<std::size_t>(0, digits.size())(rng);
    t.text = negative ? "-" : "";
    t.text += pointAt == digits.size() ? digits : digits.substr(0, pointAt) + "." + digits.substr(pointAt);
    long place = -static_cast<long>(digits.size() - pointAt);
    if (coin(rng) == 0) {
        const int p = power(rng);
        t.text += (coin(rng) == 0 ? "E" : "e") + std::string(p >= 0 && coin(rng) == 0 ? "+" : "") + std::to_string(p);
        place += p;
    }
    t.value = {negative && trimmed(digits) != "0", trimmed(digits), place};
    return t;
}

// The exact decimal's value as stripped digits and place (den must be 1).
std::string digitsOf(const ExactDecimal& e) {
    return (e.negative() ? "-" : "") + wideText(e.numerator()) + "e" + std::to_string(e.place());
}

std::string stripped(Big b) {
    if (b.digits == "0") return "0e0";
    while (b.digits.size() > 1 && b.digits.back() == '0') {
        b.digits.pop_back();
        ++b.place;
    }
    return (b.negative ? "-" : "") + b.digits + "e" + std::to_string(b.place);
}

TEST(ExactDecimal, ReadsTextsExactly) {
    struct Case {
        const char* text;
        const char* value;  // digits e place, trailing zeros in the place
    };
    const Case cases[] = {
        {"-12.5e-3", "-125e-4"}, {"1200", "12e2"},     {"  0.050x", "5e-2"}, {"5.", "5e0"},
        {"-.5E+2", "-5e1"},      {"1e", "1e0"},        {"-0", "0e0"},        {"9.99e290", "999e288"},
        {"-0.000000000000000000000000000000000000000000000000000071", "-71e-54"},
        {"00000000000000000000000000000000000000000000000000000000000123e-5", "123e-5"},
    };
    for (const Case& c : cases) {
        const std::optional<ExactDecimal> e = ExactDecimal::read(c.text);
        ASSERT_TRUE(e) << c.text;
        EXPECT_EQ(e->denominator(), Wide{1}) << c.text;
        EXPECT_EQ(digitsOf(*e), c.value) << c.text;
    }
    // No number; beyond the places; digits that do not fit 128 bits.
    for (const char* text : {"", "NaN", "-INF", "abc", "0e-400", "1e-291", "1e291", "0.5e-290",
                             "340282366920938463463374607431768211456", "1234567890123456789012345678901234567890123"})
        EXPECT_FALSE(ExactDecimal::read(text)) << text;
    // The largest 128-bit whole number still reads, and trailing zeros cost no bits.
    EXPECT_TRUE(ExactDecimal::read("340282366920938463463374607431768211455"));
    EXPECT_TRUE(ExactDecimal::read("1" + std::string(200, '0')));
}

TEST(ExactDecimal, RandomTextsReadAsTheirDecimals) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const Typed t = randomTyped(rng, 36, 250);
        const std::optional<ExactDecimal> e = ExactDecimal::read(t.text);
        ASSERT_TRUE(e) << t.text;
        EXPECT_EQ(e->denominator(), Wide{1});
        EXPECT_EQ(digitsOf(*e), stripped(t.value)) << t.text;
        EXPECT_EQ(toText(*e->rounded(15)), toText(parseNumber(roundedText(t.value, 15, false)))) << t.text;
    }
}

// Named rows of rounding to fifteen digits: halves go to the even digit,
// anything past a half goes up, carries run through nines.
TEST(ExactDecimal, RoundsHalvesToEvenAtTheFifteenthDigit) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"0.1234567890123445", "0.123456789012344"},
        {"0.1234567890123455", "0.123456789012346"},
        {"0.12345678901234450000000000001", "0.123456789012345"},
        {"-12345678901234.25", "-12345678901234.2"},
        {"-12345678901234.35", "-12345678901234.4"},
        {"999999999999999.5", "1e+15"},
        {"9999999999999994999", "9.99999999999999e+18"},
        {"2.5e-20", "2.5e-20"},
    };
    for (const Case& c : cases) EXPECT_EQ(toText(*ExactDecimal::read(c.text)->rounded(15)), c.shown) << c.text;
    // A fraction rounds its endless digits: 5/9 and -2/3.
    EXPECT_EQ(toText(*ExactDecimal::fraction(5, 9)->rounded(15)), "0.555555555555556");
    EXPECT_EQ(toText(*ExactDecimal::fraction(2, -3)->rounded(15)), "-0.666666666666667");
    EXPECT_EQ(toText(*ExactDecimal::fraction(std::numeric_limits<std::int64_t>::min(), -1)->rounded(19)),
              "9.22337203685478e+18");
    EXPECT_FALSE(ExactDecimal::fraction(1, 0));
}

// exactly() tells a decimal of at most the asked digits, and nothing else.
TEST(ExactDecimal, ExactlyOnlyWhereNothingIsDropped) {
    const auto read = [](const char* t) { return *ExactDecimal::read(t); };
    EXPECT_EQ(*sum(read("0.1"), read("0.2"))->exactly(15), 0.3);
    EXPECT_EQ(*sum(read("-5.12"), *sum(read("6.28"), read("-1.16")))->exactly(15), 0.0);
    EXPECT_EQ(*ExactDecimal::fraction(1, 8)->exactly(3), 0.125);
    EXPECT_FALSE(ExactDecimal::fraction(1, 8)->exactly(2));
    EXPECT_FALSE(ExactDecimal::fraction(1, 3)->exactly(19));
    EXPECT_EQ(*read("123456789012345e20").exactly(15), 123456789012345e20);
    EXPECT_FALSE(read("1234567890123456").exactly(15));
    EXPECT_TRUE(read("1e-290").exactly(15));
    EXPECT_FALSE(product(read("1e-290"), read("1e-5"))->exactly(15));  // beyond the places
}

// 31719711.67 / 361902 is 87.6472406065730502…: a double quotient shows ...573.
TEST(ExactDecimal, QuotientOfWorkedTexts) {
    const auto q = quotient(*ExactDecimal::read("31719711.67"), *ExactDecimal::read("361902"));
    ASSERT_TRUE(q);
    EXPECT_EQ(toText(*q->rounded(15)), "87.6472406065731");
    EXPECT_EQ(wideText(*q->wholePart()), "87");
    // Multiplied back, the quotient is the dividend again.
    EXPECT_EQ(product(*q, *ExactDecimal::read("361902")), ExactDecimal::read("31719711.67"));
    // 273.16 - 273.15 is 0.01 exactly, not 0.0100000000000477.
    EXPECT_EQ(toText(*difference(*ExactDecimal::read("273.16"), *ExactDecimal::read("273.15"))->rounded(15)), "0.01");
}

// An operation whose exact result needs more than 128 bits gives none.
TEST(ExactDecimal, OverflowGivesNone) {
    const auto read = [](const char* t) { return *ExactDecimal::read(t); };
    // 20 digits times 20 digits; 19 times 19 still fits.
    EXPECT_FALSE(product(read("12345678901234567891"), read("98765432109876543211")));
    EXPECT_TRUE(product(read("1234567890123456789"), read("9876543210987654321")));
    // Places too far apart to line up; trailing zeros alone cost nothing.
    EXPECT_FALSE(sum(read("1e200"), read("1e-200")));
    EXPECT_FALSE(difference(read("3e20"), read("7e-19")));
    EXPECT_TRUE(sum(read("3e20"), read("7e-17")));
    EXPECT_TRUE(product(read("1e200"), read("1e200")));
    // Thirds of ever larger powers of three, until the denominator overflows.
    EXPECT_EQ(*quotient(read("1"), read("12157665459056928801"))->wholePart(), Wide{0});
    EXPECT_FALSE(quotient(*quotient(read("1"), read("12157665459056928801")), read("36472996377170786403")));
    EXPECT_FALSE(quotient(read("1"), read("0")));
    // A whole part beyond 128 bits, and a shown digit beyond 10^±290.
    EXPECT_FALSE(read("1e100").wholePart());
    EXPECT_EQ(*read("1e38").wholePart(), Wide{100000000000000000} * Wide{100000000000000000} * 10000);
    EXPECT_EQ(*read("5e-30").wholePart(), Wide{0});
    EXPECT_FALSE(product(read("5e-200"), read("1e-95"))->rounded(15));
    EXPECT_FALSE(product(read("1.23456789e200"), read("1e100"))->rounded(15));
    EXPECT_TRUE(product(read("1e200"), read("1e90"))->rounded(15));
}

// A product has a result wherever the texts' digits, trailing zeros
// stripped, multiply to below 2^128 (as long multiplication tells), and
// none only beyond; past that it still has one where factors 2 and 5 cancel
// against the places.
TEST(ExactDecimal, ProductsFitBelowTwoToThe128) {
    const std::string twoTo128 = "340282366920938463463374607431768211456";
    std::mt19937_64 rng(12);
    int overflows = 0;
    for (int i = 0; i < 20000; ++i) {
        const Typed a = randomTyped(rng, 22, 30), b = randomTyped(rng, 22, 30);
        const std::optional<ExactDecimal> p = product(*ExactDecimal::read(a.text), *ExactDecimal::read(b.text));
        const std::string na = stripped({false, a.value.digits, 0}), nb = stripped({false, b.value.digits, 0});
        const std::string digits = multiplyDigits(na.substr(0, na.find('e')), nb.substr(0, nb.find('e')));
        const bool fits = compareDigits(digits, twoTo128) < 0;
        if (fits) {
            EXPECT_TRUE(p) << a.text << " x " << b.text;
        }
        overflows += !p;
    }
    EXPECT_GT(overflows, 100);  // both sides of the limit were tried
    // 35 digits times 101325: 41 digits as decimals, but the typed text's
    // factor 25 cancels against its places: 57947756669545859715624156232505325
    // / (4 · 10^18) times 4053 / 4000.
    const auto p = product(*ExactDecimal::read("-579477566695458.59715624156232505325"), *ExactDecimal::read("1.01325"));
    ASSERT_TRUE(p);
    EXPECT_EQ(toText(*p->rounded(15)), "-587155644454173");
}

enum class Op { Add, Subtract, Multiply, Divide };

// Whether a sum, difference or product of two decimals needs at most 37
// digits (below 2^128 with a digit to spare), with trailing zeros stripped
// and the sum's terms lined up at the finer place.
bool surelyFits(Op op, const Big& a, const Big& b) {
    const auto length = [](const Big& x) { return stripped(x).find('e') - (x.negative ? 1 : 0); };
    const auto lastPlace = [](const Big& x) { const std::string s = stripped(x); return std::stol(s.substr(s.find('e') + 1)); };
    if (op == Op::Divide) return false;
    if (a.digits == "0" || b.digits == "0") return true;
    if (op == Op::Multiply) return length(a) + length(b) <= 37;
    const long place = std::min(lastPlace(a), lastPlace(b));
    return std::max(length(a) + lastPlace(a) - place, length(b) + lastPlace(b) - place) <= 37;
}

// Seeded random texts, many digits, exponents, signs and zeros: every result
// there is rounds, to any number of digits, as long arithmetic rounds the
// exact value; sums, differences and products of at most 37 digits always
// have a result.
TEST(ExactDecimal, RandomArithmeticRoundsAsLongArithmetic) {
    std::mt19937_64 rng(13);
    std::uniform_int_distribution<int> pickOp(0, 3), pickDigits(1, 19), bigDivisor(0, 4);
    int checked = 0;
    for (int i = 0; i < 40000; ++i) {
        const auto op = static_cast<Op>(pickOp(rng));
        const Typed a = randomTyped(rng, 18, 20);
        const Typed b = randomTyped(rng, op == Op::Divide && bigDivisor(rng) == 0 ? 38 : 18, 20);
        const ExactDecimal x = *ExactDecimal::read(a.text), y = *ExactDecimal::read(b.text);
        const int digits = i % 2 == 0 ? 15 : pickDigits(rng);
        std::optional<ExactDecimal> r;
        Big expected;
        bool inexact = false;
        switch (op) {
            case Op::Add: r = sum(x, y), expected = bigSum(a.value, b.value); break;
            case Op::Subtract: r = difference(x, y), expected = bigSum(a.value, {!b.value.negative, b.value.digits, b.value.place}); break;
            case Op::Multiply: r = product(x, y), expected = bigProduct(a.value, b.value); break;
            case Op::Divide:
                if (b.value.digits == "0") {
                    EXPECT_FALSE(quotient(x, y));
                    continue;
                }
                r = quotient(x, y), expected = bigQuotient(a.value, b.value, digits, inexact);
                break;
        }
        if (surelyFits(op, a.value, b.value)) {
            ASSERT_TRUE(r) << a.text << " " << static_cast<int>(op) << " " << b.text;
        }
        if (!r) continue;
        ++checked;
        const std::string reference = roundedText(expected, digits, inexact);
        EXPECT_EQ(*r->rounded(digits), parseNumber(reference))
            << a.text << " " << static_cast<int>(op) << " " << b.text << " to " << digits << ": " << reference;
    }
    EXPECT_GT(checked, 30000);  // most cases have a result to check
}

// Quotients whose exact value ends in a 5 just past the fifteenth digit:
// exact halves, which go to the even digit, and a remainder beyond one,
// which goes up. Sums with a third mix a denominator into the sum.
TEST(ExactDecimal, RandomHalvesOfQuotientsGoToEven) {
    std::mt19937_64 rng(14);
    std::uniform_int_distribution<int> digit(0, 9), first(1, 9), divisorLength(1, 20), coin(0, 1);
    for (int i = 0; i < 5000; ++i) {
        std::string q(1, static_cast<char>('0' + first(rng)));
        for (int k = 0; k < 14; ++k) q += static_cast<char>('0' + digit(rng));
        q += '5';
        std::string b(1, static_cast<char>('0' + first(rng)));
        for (int k = divisorLength(rng); k > 1; --k) b += static_cast<char>('0' + digit(rng));
        const std::string a = multiplyDigits(q, b);
        const std::string nudge = coin(rng) ? "0" : "1";  // one more unit: past the half
        const std::string dividend = addDigits(a, nudge) + "e-7";
        const std::optional<ExactDecimal> r = quotient(*ExactDecimal::read(dividend), *ExactDecimal::read(b));
        ASSERT_TRUE(r) << dividend << " / " << b;
        bool inexact = false;
        const Big expected = bigQuotient({false, addDigits(a, nudge), -7}, {false, b, 0}, 15, inexact);
        EXPECT_EQ(*r->rounded(15), parseNumber(roundedText(expected, 15, inexact))) << dividend << " / " << b;
        // (a/b + c) · b is a + c·b: a sum over a denominator, exactly.
        const std::optional<ExactDecimal> s = sum(*r, *ExactDecimal::read("-3.25"));
        ASSERT_TRUE(s);
        EXPECT_EQ(product(*s, *ExactDecimal::read(b)), difference(*ExactDecimal::read(dividend), *product(*ExactDecimal::read("3.25"), *ExactDecimal::read(b))));
    }
}

}  // namespace
}  // namespace orrimax::numbers
