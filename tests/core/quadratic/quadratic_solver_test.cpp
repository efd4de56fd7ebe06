// The quadratic solver: named equations with their texts and root status,
// real roots checked against the quadratic formula (the roots must satisfy
// the equation), the double root, the linear and degenerate cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <ostream>
#include <string>

#include "core/numbers/number_text.h"
#include "core/quadratic/quadratic_solver.h"

namespace orrimax::quadratic {
namespace {

struct SolveCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* root1;
    const char* root2;
    RootStatus status;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class SolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, RootsAndStatus) {
    const SolveCase& c = GetParam();
    const QuadraticSolution s = solveQuadratic(c.a, c.b, c.c);
    EXPECT_EQ(s.root1, c.root1);
    EXPECT_EQ(s.root2, c.root2);
    EXPECT_EQ(s.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, SolveTest,
    ::testing::Values(
        SolveCase{"two_real_roots", "1", "-3", "2", "2", "1", RootStatus::TwoRoots},
        SolveCase{"negative_roots_show_sign", "1", "5", "6", "-2", "-3", RootStatus::TwoRoots},
        SolveCase{"complex_pair", "1", "2", "5", " (-2.00 + 4.00i)/2.00", " (-2.00 - 4.00i)/2.00",
                  RootStatus::NoRealRoots},
        SolveCase{"complex_fraction_not_reduced", "2", "-4", "10", " (4.00 + 8.00i)/4.00", " (4.00 - 8.00i)/4.00",
                  RootStatus::NoRealRoots},
        SolveCase{"complex_negative_denominator", "-1", "0", "-4", " (.00 + 4.00i)/-2.00", " (.00 - 4.00i)/-2.00",
                  RootStatus::NoRealRoots},
        SolveCase{"double_root_is_one_real_root", "1", "2", "1", "-1", "", RootStatus::OneSolution},
        SolveCase{"double_root_at_fraction", "4", "-4", "1", "0.5", "", RootStatus::OneSolution},
        // Typed perfect squares whose doubles put b² − 4ac a hair off 0.
        SolveCase{"typed_square_x_plus_0_7", "1", "1.4", "0.49", "-0.7", "", RootStatus::OneSolution},
        SolveCase{"typed_square_5_x_plus_4_772", "5", "47.72", "113.85992", "-4.772", "", RootStatus::OneSolution},
        SolveCase{"typed_square_x_plus_0_1", "1", "0.2", "0.01", "-0.1", "", RootStatus::OneSolution},
        SolveCase{"typed_square_2_x_plus_9_15", "2", "36.6", "167.445", "-9.15", "", RootStatus::OneSolution},
        // One unit off in the last typed digit of c: just two roots, or just none.
        SolveCase{"just_below_the_square", "1", "1.4", "0.48999", "-0.6968377", "-0.7031623", RootStatus::TwoRoots},
        SolveCase{"just_above_the_square", "1", "1.4", "0.49001", " (-1.40 + .01i)/2.00", " (-1.40 - .01i)/2.00",
                  RootStatus::NoRealRoots},
        SolveCase{"linear", "0", "2", "4", "-2", "", RootStatus::OneSolution},
        SolveCase{"linear_zero_root_has_no_sign", "0", "2", "0", "0", "", RootStatus::OneSolution},
        SolveCase{"no_solution", "0", "0", "5", kNoSolutionText, "", RootStatus::NoRealRoots},
        SolveCase{"every_x", "0", "0", "0", kEveryXText, "", RootStatus::EveryX},
        SolveCase{"empty_fields_are_zero", "", "", "", kEveryXText, "", RootStatus::EveryX},
        SolveCase{"letters_are_zero", "x", "2", "-8", "4", "", RootStatus::OneSolution},
        // The small root of a wide spread does not vanish in the cancellation of −b and √Δ.
        SolveCase{"million_spread_small_root", "1", "-1e6", "1", "1e+06", "1e-06", RootStatus::TwoRoots},
        SolveCase{"wide_spread_small_root", "1", "-12345", "1", "12345", "8.100446e-05", RootStatus::TwoRoots},
        SolveCase{"wide_spread_positive_b", "1", "12345", "1", "-8.100446e-05", "-12345", RootStatus::TwoRoots},
        SolveCase{"minus_zero_b_keeps_the_order", "1", "-0", "-4", "2", "-2", RootStatus::TwoRoots},
        // Coefficients far beyond b² in double precision are solved as typed.
        SolveCase{"huge_coefficients", "1e200", "-3e200", "2e200", "2", "1", RootStatus::TwoRoots},
        SolveCase{"tiny_coefficients", "1e-200", "-3e-200", "2e-200", "2", "1", RootStatus::TwoRoots},
        SolveCase{"root_beyond_single_range_keeps_its_value", "1e-50", "1", "1", "-1", "-1e+50",
                  RootStatus::TwoRoots},
        SolveCase{"root_beyond_double_range", "1e-320", "1", "1", "-1", "-INF", RootStatus::TwoRoots},
        // A subnormal b holds three digits: its shortest decimal, 1e-320, is not b,
        // and a root formed from the two together would be wrong in its fifth digit.
        // A twenty-digit whole number, beyond 64 bits, counts as itself.
        SolveCase{"twenty_digit_c", "1", "0", "-98765432109876543210", "9.93808e+09", "-9.93808e+09",
                  RootStatus::TwoRoots},
        SolveCase{"subnormal_coefficients_keep_their_values", "1.657809211691619e-316", "9.9998886718268301e-321",
                  "0", "0", "-6.03199e-05", RootStatus::TwoRoots},
        // 4ac is far below b² = 0's neighbours but still decides: no real root.
        SolveCase{"smallest_a_without_b", "5e-324", "0", "1", " (.00 + .00i)/.00", " (.00 - .00i)/.00",
                  RootStatus::NoRealRoots},
        SolveCase{"only_a", "3", "0", "0", "0", "", RootStatus::OneSolution},
        // −b and 2a of a complex fraction are the typed numbers' own, also
        // beyond 2^53, where a double written out in full shows its binary value.
        SolveCase{"complex_denominator_of_large_a", "3.3e22", "0", "1e-20",
                  " (.00 + 36.33i)/66000000000000000000000.00", " (.00 - 36.33i)/66000000000000000000000.00",
                  RootStatus::NoRealRoots},
        SolveCase{"complex_minus_b_of_large_b", "1", "-1.1e23", "3.125e45",
                  " (110000000000000000000000.00 + 20000000000000000000000.00i)/2.00",
                  " (110000000000000000000000.00 - 20000000000000000000000.00i)/2.00", RootStatus::NoRealRoots},
        // Twenty typed digits, more than a double holds: 2a is twice the number typed.
        SolveCase{"complex_denominator_of_twenty_typed_digits", "98765432109876543210", "0", "0.25",
                  " (.00 + 9938079900.56i)/197530864219753086420.00",
                  " (.00 - 9938079900.56i)/197530864219753086420.00", RootStatus::NoRealRoots}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormulaCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class FormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// Both shown roots agree with (−b ± √(b² − 4ac)) / 2a computed in long double.
TEST_P(FormulaTest, RealRootsMatchTheQuadraticFormula) {
    const FormulaCase& c = GetParam();
    const long double a = std::stold(c.a), b = std::stold(c.b), cc = std::stold(c.c);
    const long double disc = b * b - 4 * a * cc;
    ASSERT_GT(disc, 0);
    const long double x1 = (-b + std::sqrt(disc)) / (2 * a), x2 = (-b - std::sqrt(disc)) / (2 * a);
    const QuadraticSolution s = solveQuadratic(c.a, c.b, c.c);
    ASSERT_EQ(s.status, RootStatus::TwoRoots);
    const double tol1 = 1e-6 * (1 + std::fabs(static_cast<double>(x1)));
    const double tol2 = 1e-6 * (1 + std::fabs(static_cast<double>(x2)));
    EXPECT_NEAR(parseNumber(s.root1), static_cast<double>(x1), tol1);
    EXPECT_NEAR(parseNumber(s.root2), static_cast<double>(x2), tol2);
}

INSTANTIATE_TEST_SUITE_P(Formula, FormulaTest,
                         ::testing::Values(FormulaCase{"unit_roots", "1", "-3", "2"},
                                           FormulaCase{"falling_ball", "-4.9", "20", "1.5"},
                                           FormulaCase{"irrational", "1", "0", "-2"},
                                           FormulaCase{"fractional_coefficients", "0.5", "-0.25", "-3.75"},
                                           FormulaCase{"wide_spread", "1", "-1000", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, FormulaTermsCarryTheCoefficients) {
    const QuadraticSolution s = solveQuadratic("1", "-3", "2");
    EXPECT_EQ(s.bTerm, "3");
    EXPECT_EQ(s.squareTerm, "(-3)\u00b2 - 4(1)(2)");
    EXPECT_EQ(s.denominatorTerm, "2(1)");
    const QuadraticSolution linear = solveQuadratic("0", "2", "4");
    EXPECT_EQ(linear.bTerm, "-2");
    EXPECT_EQ(linear.squareTerm, "(2)\u00b2 - 4(0)(4)");
    EXPECT_EQ(linear.denominatorTerm, "2(0)");
}

// b² − 4ac of 1e200 coefficients is beyond the double range, yet the imaginary
// part √|Δ| = √3·1e200 is not.
TEST(Solver, ComplexPartOfHugeCoefficientsIsFinite) {
    const QuadraticSolution s = solveQuadratic("1e200", "1e200", "1e200");
    ASSERT_EQ(s.status, RootStatus::NoRealRoots);
    const std::size_t plus = s.root1.find(" + ");
    ASSERT_NE(plus, std::string::npos) << s.root1;
    const double m = parseNumber(s.root1.substr(plus + 3));
    EXPECT_NEAR(m / 1e200, std::sqrt(3.0), 1e-12) << s.root1;
}

// The terms show the coefficients as typed, with no binary tail.
TEST(Solver, TermsShowTypedDecimals) {
    const QuadraticSolution s = solveQuadratic("0.3", "0.1", "-0.7");
    EXPECT_EQ(s.bTerm, "-0.1");
    EXPECT_EQ(s.squareTerm, "(0.1)\u00b2 - 4(0.3)(-0.7)");
    EXPECT_EQ(s.denominatorTerm, "2(0.3)");
}

// The compact twins write the numbers in exponent form with two decimals; a
// real root's text is its own twin.
TEST(Solver, CompactTextsWriteTheNumbersInExponentForm) {
    const QuadraticSolution complex = solveQuadratic("1e15", "1e15", "1e15");
    EXPECT_EQ(complex.root1Compact, " (-1.00e+15 + 1.73e+15i)/2.00e+15");
    EXPECT_EQ(complex.root2Compact, " (-1.00e+15 - 1.73e+15i)/2.00e+15");
    EXPECT_EQ(complex.bTermCompact, "-1.00e+15");
    EXPECT_EQ(complex.squareTermCompact, "(1.00e+15)\u00b2 - 4(1.00e+15)(1.00e+15)");
    EXPECT_EQ(complex.denominatorTermCompact, "2(1.00e+15)");
    const QuadraticSolution real = solveQuadratic("1", "-3", "2");
    EXPECT_EQ(real.root1Compact, real.root1);
    EXPECT_EQ(real.root2Compact, real.root2);
    EXPECT_EQ(real.bTermCompact, "3.00e+0");
    EXPECT_EQ(solveQuadratic("1", "", "-4").bTermCompact, "0.00e+0");
}

TEST(Solver, EmptyBShowsZeroNotMinusZero) {
    EXPECT_EQ(solveQuadratic("1", "", "-4").bTerm, "0");
}

// Units of the last digit a root text shows ("8.100446e-05" -> 1e-11, "12345" -> 1).
double lastDigitUnit(const std::string& text) {
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::pow(10.0, exponent - decimals);
}

// Random equations built from known roots r1 = p1·10^−k1 and r2 = p2·10^−k2
// and a whole a: b = −a·(r1 + r2) and c = a·r1·r2 are typed as exact decimals,
// so the exact roots are known without solving. Both shown roots agree with
// them to the digits they show (within one unit of the last digit, for the
// rounding to single precision before the text).
TEST(Solver, ShownRootsAgreeWithKnownRootsOverRandomEquations) {
    std::mt19937_64 rng(31337);
    std::uniform_int_distribution<std::int64_t> digits(1, 999999);
    std::uniform_int_distribution<int> places(0, 11);
    std::uniform_int_distribution<std::int64_t> whole(1, 9);
    std::bernoulli_distribution negative(0.5);
    int checked = 0;
    while (checked < 300) {
        const std::int64_t p1 = digits(rng) * (negative(rng) ? -1 : 1), p2 = digits(rng) * (negative(rng) ? -1 : 1);
        const int k1 = places(rng), k2 = places(rng);
        const std::int64_t a = whole(rng) * (negative(rng) ? -1 : 1);
        const long double r1 = p1 / std::pow(10.0L, k1), r2 = p2 / std::pow(10.0L, k2);
        if (std::fabs(r1 - r2) < 1e-3L * std::max(std::fabs(r1), std::fabs(r2))) continue;
        auto pow10 = [](int n) {
            std::int64_t v = 1;
            while (n-- > 0) v *= 10;
            return v;
        };
        // a·10^(k1+k2)·x² − a·(p1·10^k2 + p2·10^k1)·x + a·p1·p2 = 0, scaled by 10^−(k1+k2).
        const std::string exponent = "e-" + std::to_string(k1 + k2);
        const std::string bText = std::to_string(-a * (p1 * pow10(k2) + p2 * pow10(k1))) + exponent;
        const std::string cText = std::to_string(a * p1 * p2) + exponent;
        const QuadraticSolution s = solveQuadratic(std::to_string(a), bText, cText);
        SCOPED_TRACE(std::to_string(a) + ", " + bText + ", " + cText);
        ASSERT_EQ(s.status, RootStatus::TwoRoots);
        // (−b + √Δ)/2a is the larger root for a > 0.
        const long double plus = (a > 0) == (r1 > r2) ? r1 : r2, minus = plus == r1 ? r2 : r1;
        EXPECT_LE(std::fabs(parseNumber(s.root1) - static_cast<double>(plus)), lastDigitUnit(s.root1)) << s.root1;
        EXPECT_LE(std::fabs(parseNumber(s.root2) - static_cast<double>(minus)), lastDigitUnit(s.root2)) << s.root2;
        ++checked;
    }
}

// A decimal m · 10^−places as typed: decimalText(-49, 3) is "-0.049".
std::string decimalText(std::int64_t m, int places) {
    std::string digits = std::to_string(m < 0 ? -m : m);
    if (places > 0) {
        if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    }
    return (m < 0 ? "-" : "") + digits;
}

__int128 pow10(int n) {
    __int128 v = 1;
    while (n-- > 0) v *= 10;
    return v;
}

// The exact sign of b² − 4ac for decimals A·10^−pa, B·10^−pb, C·10^−pc, in
// 128-bit integers over the smaller of the two denominators 10^(pa + pc) and
// 10^(2·pb), which are one and the same for the perfect squares below.
int exactSign(std::int64_t A, int pa, std::int64_t B, int pb, std::int64_t C, int pc) {
    const int common = std::min(pa + pc, 2 * pb);
    const __int128 square = static_cast<__int128>(B) * B * pow10(pa + pc - common);
    const __int128 product = static_cast<__int128>(4) * A * C * pow10(2 * pb - common);
    return square > product ? 1 : square < product ? -1 : 0;
}

// Random decimal perfect squares k·(p·x + q)² = k·p²·x² + 2·k·p·q·x + k·q², the
// coefficients typed with every digit (up to 13 significant ones): one double
// root, −q/p, to its shown digits. With c moved by one unit of its last digit,
// b² − 4ac = ∓4a·10^−places is tiny but not 0: two roots or none, as the
// exact sign computed here says, and two roots that are the formula's.
TEST(Solver, TypedPerfectSquaresOverRandomDecimals) {
    std::mt19937_64 rng(20101);
    std::uniform_int_distribution<std::int64_t> pDigits(1, 9999), qDigits(1, 99999), kDigits(1, 99);
    std::uniform_int_distribution<int> pPlaces(0, 4), qPlaces(0, 5), kPlaces(0, 3), nudge(-1, 1);
    std::bernoulli_distribution negative(0.5);
    for (int n = 0; n < 4000; ++n) {
        const std::int64_t P = pDigits(rng), Q = qDigits(rng) * (negative(rng) ? -1 : 1);
        const std::int64_t K = kDigits(rng) * (negative(rng) ? -1 : 1);
        const int dp = pPlaces(rng), dq = qPlaces(rng), dk = kPlaces(rng);
        const std::int64_t A = K * P * P, B = 2 * K * P * Q;
        const int pa = dk + 2 * dp, pb = dk + dp + dq, pc = dk + 2 * dq;
        const int shift = nudge(rng);
        const std::int64_t C = K * Q * Q + shift;
        const std::string a = decimalText(A, pa), b = decimalText(B, pb), c = decimalText(C, pc);
        SCOPED_TRACE(a + ", " + b + ", " + c);
        const QuadraticSolution s = solveQuadratic(a, b, c);
        const int sign = exactSign(A, pa, B, pb, C, pc);
        ASSERT_EQ(sign == 0, shift == 0);
        const long double la = A / std::pow(10.0L, pa), lb = B / std::pow(10.0L, pb);
        if (sign == 0) {
            ASSERT_EQ(s.status, RootStatus::OneSolution);
            EXPECT_EQ(s.root2, "");
            const long double root = -(Q / std::pow(10.0L, dq)) / (P / std::pow(10.0L, dp));
            EXPECT_LE(std::fabs(parseNumber(s.root1) - static_cast<double>(root)), lastDigitUnit(s.root1)) << s.root1;
        } else if (sign > 0) {
            ASSERT_EQ(s.status, RootStatus::TwoRoots);
            const long double exactDisc = -4 * la * shift / std::pow(10.0L, pc);
            const long double plus = (-lb + std::sqrt(exactDisc)) / (2 * la), minus = (-lb - std::sqrt(exactDisc)) / (2 * la);
            EXPECT_LE(std::fabs(parseNumber(s.root1) - static_cast<double>(plus)), lastDigitUnit(s.root1)) << s.root1;
            EXPECT_LE(std::fabs(parseNumber(s.root2) - static_cast<double>(minus)), lastDigitUnit(s.root2)) << s.root2;
        } else {
            EXPECT_EQ(s.status, RootStatus::NoRealRoots);
        }
    }
}

// Random decimals with up to four places: the case shown is the one the exact
// sign of b² − 4ac gives, on either side of 0 and at 0.
TEST(Solver, CaseFollowsTheExactDiscriminantOverRandomDecimals) {
    std::mt19937_64 rng(4242);
    std::uniform_int_distribution<std::int64_t> coefficient(-2000, 2000);
    std::uniform_int_distribution<int> places(0, 4);
    for (int n = 0; n < 20000; ++n) {
        const std::int64_t A = coefficient(rng), B = coefficient(rng), C = coefficient(rng);
        if (A == 0 || (B == 0 && C == 0)) continue;
        const int pa = places(rng), pb = places(rng), pc = places(rng);
        const QuadraticSolution s = solveQuadratic(decimalText(A, pa), decimalText(B, pb), decimalText(C, pc));
        const int sign = exactSign(A, pa, B, pb, C, pc);
        const RootStatus expected = sign > 0 ? RootStatus::TwoRoots : sign < 0 ? RootStatus::NoRealRoots
                                                                                 : RootStatus::OneSolution;
        EXPECT_EQ(s.status, expected) << decimalText(A, pa) << ", " << decimalText(B, pb) << ", " << decimalText(C, pc);
    }
}

// Large typed coefficients d·10^e (d of up to fifteen digits, e from 16 to
// 130, so from 10^16 on): −b and 2a of the complex fraction are written out
// as the whole numbers they are, d's digits (or 2d's) followed by e zeros.
TEST(Solver, ComplexFractionWritesLargeTypedCoefficientsExactly) {
    std::mt19937_64 rng(2207);
    std::uniform_int_distribution<std::int64_t> digits(1, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(16, 130);
    for (int n = 0; n < 2000; ++n) {
        const std::int64_t d = digits(rng);
        const int e = exponent(rng);
        const bool negative = n % 2 != 0;
        const std::string typed = (negative ? "-" : "") + std::to_string(d) + "e" + std::to_string(e);
        const std::string zeros(static_cast<std::size_t>(e), '0');
        // a = d·10^e with b = 0 and c = 1: Δ = −4a < 0 for a > 0; c = −1 for a < 0.
        const QuadraticSolution byA = solveQuadratic(typed, "0", negative ? "-1" : "1");
        ASSERT_EQ(byA.status, RootStatus::NoRealRoots) << typed;
        const std::string denominator = (negative ? "-" : "") + std::to_string(2 * d) + zeros + ".00";
        EXPECT_EQ(byA.root1.substr(byA.root1.find(")/") + 2), denominator) << typed;
        EXPECT_EQ(byA.root2.substr(byA.root2.find(")/") + 2), denominator) << typed;
        // b = d·10^e with a = 1 and c = b²: Δ = −3b² < 0.
        const double b = parseNumber(typed);
        const QuadraticSolution byB = solveQuadratic("1", typed, typedText(b * b));
        ASSERT_EQ(byB.status, RootStatus::NoRealRoots) << typed;
        const std::string minusB = (negative ? "" : "-") + std::to_string(d) + zeros + ".00";
        EXPECT_EQ(byB.root1.substr(0, byB.root1.find(" + ")), " (" + minusB) << typed;
        EXPECT_EQ(byB.root2.substr(0, byB.root2.find(" - ")), " (" + minusB) << typed;
    }
}

// The imaginary part √|Δ| from 2^53 on shows the digits its double carries,
// then zeros, not the double's binary value: x² + 1.37475625e44 (m =
// 2.345e22) read " (.00 + 23450000000000001572864.00i)/2.00".
TEST(Solver, LargeImaginaryPartShowsItsDigitsNotItsBinaryValue) {
    const QuadraticSolution s = solveQuadratic("1", "0", "1.37475625e44");
    EXPECT_EQ(s.root1, " (.00 + 23450000000000000000000.00i)/2.00");
    EXPECT_EQ(s.root2, " (.00 - 23450000000000000000000.00i)/2.00");
    // Seeded x² + b·x + c with m = √(4c − b²) from 10^16 to 10^150: the part
    // carries at most 17 significant digits and reads as m to 15 digits.
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(16, 150);
    for (int n = 0; n < 2000; ++n) {
        char typed[40];
        std::snprintf(typed, sizeof typed, "%.9fe%d", mantissa(rng), 2 * exponent(rng));
        const double c = parseNumber(typed);
        const QuadraticSolution q = solveQuadratic("1", "3", typed);
        ASSERT_EQ(q.status, RootStatus::NoRealRoots) << typed;
        const std::size_t from = q.root1.find(" + ") + 3, to = q.root1.find("i)/");
        const std::string part = q.root1.substr(from, to - from);
        std::string significant;
        for (char ch : part.substr(0, part.find('.')))
            if (ch != '0' || !significant.empty()) significant += ch;
        significant.erase(significant.find_last_not_of('0') + 1);
        EXPECT_LE(significant.size(), 17u) << typed << ": " << q.root1;
        const long double m = std::sqrt(4.0L * c - 9.0L);
        EXPECT_LE(std::fabs(std::strtold(part.c_str(), nullptr) - m), 1e-15L * m) << typed << ": " << q.root1;
    }
}

// Every solve decides the status itself: a double root after a complex pair
// is one solution, not the previous equation's badge.
TEST(Solver, StatusNeverCarriesOver) {
    EXPECT_EQ(solveQuadratic("1", "2", "5").status, RootStatus::NoRealRoots);
    EXPECT_EQ(solveQuadratic("1", "2", "1").status, RootStatus::OneSolution);
    EXPECT_EQ(solveQuadratic("1", "-3", "2").status, RootStatus::TwoRoots);
    EXPECT_EQ(solveQuadratic("1", "2", "1").status, RootStatus::OneSolution);
}

}  // namespace
}  // namespace orrimax::quadratic
