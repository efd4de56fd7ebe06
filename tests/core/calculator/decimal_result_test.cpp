#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/calculator/arithmetic.h"
#include "core/calculator/decimal_result.h"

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
        {"negativeZeroKept", {"-0", "5"}, {Multiply}, "-0"},
        // More than fifteen digits: the default conversion, as ever.
        {"hugeAndSmall", {"1e300", "1e-300"}, {Add}, "1e+300"},
        {"sixteenDigits", {"123456789.1234567", "1"}, {Add}, "123456790.123457"},
        // Places beyond 10^-290: the double result's own text.
        {"tinyProduct", {"1.5e-200", "2e-100"}, {Multiply}, "3e-300"},
        // Division keeps the double quotient.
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

// Over random chains of typed decimals, each sum, difference and product
// shows exactly the decimal result of the two texts it was computed from,
// wherever that result has at most fifteen significant digits. A step ends
// with Equals or with the next operator; quotients join the chains now and
// then, so that fifteen-digit operands come along.
TEST(DecimalResult, SumsDifferencesAndProductsAreExact) {
    std::mt19937_64 rng(20261215);
    std::uniform_int_distribution<int> pick(0, 9), length(1, 8), coin(0, 1);
    const auto randomOperator = [&] {
        const int k = pick(rng);
        return k < 3 ? Operator::Add : k < 6 ? Operator::Subtract : k < 9 ? Operator::Multiply : Operator::Divide;
    };
    int checked = 0;
    for (int chain = 0; chain < 4000; ++chain) {
        Arithmetic a;
        a.display = typedDecimal(rng);
        Operator op = randomOperator();
        a.press(op);
        const int steps = length(rng);
        for (int s = 0; s < steps; ++s) {
            const std::string first = a.prev;
            const std::string second = typedDecimal(rng);
            a.display = second;
            const bool last = s + 1 == steps;
            const Operator next = randomOperator();
            std::string shown;
            if (last || coin(rng) == 0) {
                a.equals();
                shown = a.display;
                if (!last) a.press(next);
            } else {
                a.press(next);
                shown = a.prev;
            }
            const Operator done = std::exchange(op, next);
            if (done == Operator::Divide) continue;
            const std::optional<Exact> firstExact = parseExact(first);
            if (!firstExact) continue;  // a quotient by zero went before
            const std::optional<Exact> exact = exactResult(done, *firstExact, *parseExact(second));
            if (!exact || !fitsShownDigits(*exact)) continue;
            const std::optional<Exact> got = parseExact(shown);
            ASSERT_TRUE(got) << shown;
            EXPECT_TRUE(got->coefficient == exact->coefficient && got->place == exact->place)
                << first << ' ' << static_cast<int>(done) << ' ' << second << " shows " << shown;
            ++checked;
        }
    }
    // The chains are not mostly too wide to check.
    EXPECT_GT(checked, 8000);
}

}  // namespace
}  // namespace orrimax::calculator
