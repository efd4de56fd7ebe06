#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/calculator/arithmetic.h"
#include "core/calculator/decimal_result.h"
#include "core/numbers/decimal_places.h"

namespace orrimax::calculator {
namespace {

TEST(DecimalResult, LastPlace) {
    struct Case {
        const char* text;
        std::optional<int> place;
    };
    const Case cases[] = {
        {"1.25", -2},     {"1200", 0},      {"1e-5", -5},   {"8.999999e+09", 3}, {"-0.50", -2},
        {"1.5e-05", -6},  {"5.", 0},        {".5", -1},     {"12abc", 0},        {"1e", 0},
        {"2.5E3", 2},     {"1e+20", 20},    {"", std::nullopt}, {"NaN", std::nullopt}, {"-INF", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(lastPlace(c.text), c.place) << c.text;
}

struct Worked {
    const char* name;
    std::vector<std::string> operands;  // typed in turn
    std::vector<Operator> ops;          // pressed after each operand but the last
    const char* display;                // after Equals
};

TEST(DecimalResult, WorkedChains) {
    using enum Operator;
    const Worked cases[] = {
        {"difference", {"67875.743", "67012.5269"}, {Subtract}, "863.2161"},
        {"differenceThenSum", {"67875.743", "67012.5269", "576"}, {Subtract, Add}, "1439.2161"},
        {"tenths", {"0.1", "0.2"}, {Add}, "0.3"},
        {"squareOfElevenTenths", {"1.1", "1.1"}, {Multiply}, "1.21"},
        {"threeTenths", {"3", "0.1"}, {Multiply}, "0.3"},
        {"exponentOperands", {"8.999999e+09", "0.25"}, {Subtract}, "8999998999.75"},
        {"cancelsToZero", {"1.1", "1.1"}, {Subtract}, "0"},
        {"negativeZeroShowsNoSign", {"-0", "5"}, {Multiply}, "0"},
        // More than fifteen digits: the default conversion, as ever.
        {"hugeAndSmall", {"1e300", "1e-300"}, {Add}, "1e+300"},
        {"sixteenDigits", {"123456789.1234567", "1"}, {Add}, "123456790.123457"},
        // Places beyond 10^-290: the double result's own text.
        {"tinyProduct", {"1.5e-200", "2e-100"}, {Multiply}, "3e-300"},
        // Results of more digits are the exact result rounded to the fifteen
        // shown digits, not the double result's text.
        {"productOfTwentyDigits", {"-4426819.423", "-1195939.5734"}, {Multiply}, "5294208532261.45"},
        {"sumOfSixteenDigits", {"-29.5241403265023", "406808"}, {Add}, "406778.475859673"},
        {"quotient", {"31719711.67", "361902"}, {Divide}, "87.6472406065731"},
        {"quotientOfTenths", {"463.303", "7.149"}, {Divide}, "64.8066862498252"},
        // A whole number from 10^15 to 2^53 shows every digit: rounded to the unit.
        {"sixteenDigitProduct", {"598142947.7", "-10844815.2"}, {Multiply}, "-6486749730989765"},
        // 2^53 is the last whole number shown in full; past it, fifteen digits.
        {"twoToTheFiftyThird", {"67108864", "134217728"}, {Multiply}, "9007199254740992"},
        {"justPastTwoToTheFiftyThird", {"9007199254740992", "1"}, {Add}, "9.00719925474099e+15"},
        {"fractionPastTwoToTheFiftyThird", {"9007199254740992", "0.7"}, {Add}, "9.00719925474099e+15"},
        {"negativePastTwoToTheFiftyThird", {"-9007199254740992", "1"}, {Subtract}, "-9.00719925474099e+15"},
        {"third", {"1", "3"}, {Divide}, "0.333333333333333"},
        {"tenthsQuotient", {"0.3", "0.1"}, {Divide}, "3"},
        {"sevenths", {"2", "7"}, {Divide}, "0.285714285714286"},
    };
    for (const Worked& c : cases) {
        Arithmetic a;
        for (std::size_t i = 0; i < c.operands.size(); ++i) {
            a.display = c.operands[i];
            if (i < c.ops.size()) a.press(c.ops[i]);
        }
        a.equals();
        EXPECT_EQ(a.display, c.display) << c.name;
    }
}

// Exact decimals for the check: coefficient · 10^place, no trailing zeros
// in the coefficient (zero is 0 · 10^0).
struct Exact {
    __int128 coefficient = 0;
    int place = 0;
};

Exact normalized(Exact x) {
    if (x.coefficient == 0) return {};
    while (x.coefficient % 10 == 0) {
        x.coefficient /= 10;
        ++x.place;
    }
    return x;
}

// None for the texts of infinities and not-a-number.
std::optional<Exact> parseExact(const std::string& text) {
    if (text.find_first_not_of("-+.0123456789e") != std::string::npos) return std::nullopt;
    Exact x;
    bool negative = false, point = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') negative = (++i, true);
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        x.coefficient = x.coefficient * 10 + (text[i] - '0');
        if (point) --x.place;
    }
    if (i < text.size()) x.place += std::stoi(text.substr(i + 1));
    if (negative) x.coefficient = -x.coefficient;
    return normalized(x);
}

__int128 tenTo(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The exact result, or none where it cannot fit in fifteen digits anyway
// (operands too far apart for the coefficients to line up).
std::optional<Exact> exactResult(Operator op, Exact a, Exact b) {
    if (op == Operator::Multiply) return normalized({a.coefficient * b.coefficient, a.place + b.place});
    if (op == Operator::Subtract) b.coefficient = -b.coefficient;
    if (a.coefficient == 0) return b;
    if (b.coefficient == 0) return a;
    const int place = std::min(a.place, b.place);
    if (a.place - place > 20 || b.place - place > 20) return std::nullopt;
    return normalized({a.coefficient * tenTo(a.place - place) + b.coefficient * tenTo(b.place - place), place});
}

bool fitsShownDigits(const Exact& x) {
    const __int128 magnitude = x.coefficient < 0 ? -x.coefficient : x.coefficient;
    return magnitude < tenTo(15);
}

// A decimal as a user types it: up to eight digits, the point anywhere or
// nowhere, and sometimes a sign and a power of ten.
std::string typedDecimal(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> count(1, 8), digit(0, 9), coin(0, 3), power(-20, 20);
    std::string digits;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + digit(rng));
    std::string text = coin(rng) == 0 ? "-" : "";
    const int pointAt = std::uniform_int_distribution<int>(0, n)(rng);
    if (pointAt == n) text += digits;
    else text += digits.substr(0, static_cast<std::size_t>(pointAt)) + "." + digits.substr(static_cast<std::size_t>(pointAt));
    if (coin(rng) == 0) text += "e" + std::to_string(power(rng));
    return text;
}

// One step of a random chain: its two operand texts, its operator and the
// text it showed.
struct Step {
    std::string first;
    Operator op;
    std::string second;
    std::string shown;
};

// 4000 random chains of typed decimals, each step ending with Equals or with
// the next operator (drawn by `pickOperator`); every step goes to `check`.
template <typename PickOperator, typename Check>
void randomChains(std::uint64_t seed, PickOperator pickOperator, Check check) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> length(1, 8), coin(0, 1);
    for (int chain = 0; chain < 4000; ++chain) {
        Arithmetic a;
        a.display = typedDecimal(rng);
        Operator op = pickOperator(rng);
        a.press(op);
        const int steps = length(rng);
        for (int s = 0; s < steps; ++s) {
            const std::string first = a.prev;
            const std::string second = typedDecimal(rng);
            a.display = second;
            const bool last = s + 1 == steps;
            const Operator next = pickOperator(rng);
            std::string shown;
            if (last || coin(rng) == 0) {
                a.equals();
                shown = a.display;
                if (!last) a.press(next);
            } else {
                a.press(next);
                shown = a.prev;
            }
            check(Step{first, std::exchange(op, next), second, shown});
        }
    }
}

// Over random chains of typed decimals, each sum, difference and product
// shows exactly the decimal result of the two texts it was computed from,
// wherever that result has at most fifteen significant digits. Quotients join
// the chains now and then, so that fifteen-digit operands come along.
TEST(DecimalResult, SumsDifferencesAndProductsAreExact) {
    std::uniform_int_distribution<int> pick(0, 9);
    const auto randomOperator = [&](std::mt19937_64& rng) {
        const int k = pick(rng);
        return k < 3 ? Operator::Add : k < 6 ? Operator::Subtract : k < 9 ? Operator::Multiply : Operator::Divide;
    };
    int checked = 0;
    randomChains(20261215, randomOperator, [&](const Step& step) {
        if (step.op == Operator::Divide) return;
        const std::optional<Exact> firstExact = parseExact(step.first);
        if (!firstExact) return;  // a quotient by zero went before
        const std::optional<Exact> exact = exactResult(step.op, *firstExact, *parseExact(step.second));
        if (!exact || !fitsShownDigits(*exact)) return;
        const std::optional<Exact> got = parseExact(step.shown);
        ASSERT_TRUE(got) << step.shown;
        EXPECT_TRUE(got->coefficient == exact->coefficient && got->place == exact->place)
            << step.first << ' ' << static_cast<int>(step.op) << ' ' << step.second << " shows " << step.shown;
        ++checked;
    });
    // The chains are not mostly too wide to check.
    EXPECT_GT(checked, 8000);
}

std::optional<__int128> times(__int128 a, __int128 b) {
    __int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}

std::optional<__int128> scaled(__int128 a, int power) {
    return power > 38 ? std::nullopt : times(a, tenTo(power));
}

int digitsOf(__int128 v) {
    int n = 0;
    for (; v != 0; v /= 10) ++n;
    return n;
}

// Whether the shown text lies within half a unit of its last shown digit of
// num / den · 10^p: the fifteenth significant digit, or the unit for a whole
// number of sixteen digits. None where the check does not fit in 127 bits.
std::optional<bool> withinHalfAUnit(const std::string& text, const Exact& shown, __int128 num, __int128 den, int p) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int lead = digitsOf(shown.coefficient) - 1 + shown.place;
    const bool writtenOut = text.find_first_of(".e") == std::string::npos;
    const int unit = writtenOut && lead >= 15 ? 0 : lead - 14;
    const int q = std::min({shown.place, p, unit});
    const auto s = scaled(shown.coefficient, shown.place - q);
    const auto n = scaled(num, p - q);
    const auto u = scaled(den, unit - q);
    if (!s || !n || !u) return std::nullopt;
    const auto sd = times(*s, den);
    if (!sd) return std::nullopt;
    const __int128 gap = *sd - *n;
    const auto twice = times(gap < 0 ? -gap : gap, 2);
    if (!twice) return std::nullopt;
    return *twice <= *u;
}

// Over random chains of typed decimals, every sum, difference, product and
// quotient shows the exact result of the two texts it was computed from,
// rounded to the digits it shows, checked here by cross-multiplying in whole
// numbers (the double results were off in the fifteenth digit about once in
// a hundred: 31719711.67 / 361902 showed 87.647240606573).
TEST(DecimalResult, EveryResultIsTheExactOneToItsShownDigits) {
    std::uniform_int_distribution<int> pick(0, 3);
    const Operator ops[] = {Operator::Add, Operator::Subtract, Operator::Multiply, Operator::Divide};
    randomChains(15151515, [&](std::mt19937_64& rng) { return ops[pick(rng)]; }, [](const Step& step) {
        const std::optional<Exact> x = parseExact(step.first), y = parseExact(step.second), got = parseExact(step.shown);
        if (!x || !y || !got || got->coefficient == 0) return;  // infinities, not-a-number, zeros
        std::optional<bool> ok;
        if (step.op == Operator::Divide) {
            ok = withinHalfAUnit(step.shown, *got, x->coefficient, y->coefficient, x->place - y->place);
        } else if (const std::optional<Exact> exact = exactResult(step.op, *x, *y)) {
            ok = withinHalfAUnit(step.shown, *got, exact->coefficient, 1, exact->place);
        }
        if (ok) {
            EXPECT_TRUE(*ok) << step.first << ' ' << static_cast<int>(step.op) << ' ' << step.second << " shows "
                             << step.shown;
        }
    });
}

// Seeded random sums and differences around 2^53, where the display stops
// writing whole numbers out in full: every result lies within half a unit of
// its last shown digit of the exact one, checked by whole numbers.
TEST(DecimalResult, ResultsAroundTheLastFullWholeNumberKeepTheirDigits) {
    std::mt19937_64 rng(9007199254740992);
    std::uniform_int_distribution<int> offset(-40, 40), tenThousandths(-200000, 200000), coin(0, 3);
    const long long top = 9007199254740992;
    for (int i = 0; i < 4000; ++i) {
        const std::string first = std::to_string((coin(rng) ? 1 : -1) * (top + offset(rng)));
        const int t = tenThousandths(rng);
        const std::string second = coin(rng) == 0 ? std::to_string(t / 10000)
                                                  : (t < 0 ? "-" : "") + std::to_string(std::abs(t) / 10000) + "." +
                                                        std::to_string(10000 + std::abs(t) % 10000).substr(1);
        const Operator op = coin(rng) % 2 ? Operator::Add : Operator::Subtract;
        Arithmetic a;
        a.display = first;
        a.press(op);
        a.display = second;
        a.equals();
        const std::optional<Exact> x = parseExact(first), y = parseExact(second), got = parseExact(a.display);
        ASSERT_TRUE(x && y && got) << first << ' ' << second << " shows " << a.display;
        const std::optional<Exact> exact = exactResult(op, *x, *y);
        ASSERT_TRUE(exact);
        const std::optional<bool> ok = withinHalfAUnit(a.display, *got, exact->coefficient, 1, exact->place);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(*ok) << first << ' ' << static_cast<int>(op) << ' ' << second << " shows " << a.display;
    }
}

}  // namespace
}  // namespace orrimax::calculator
