// The quadratic solver: named equations with their texts and root status,
// real roots checked against the quadratic formula (the roots must satisfy
// the equation), the double root, the linear and degenerate cases.
#include <gtest/gtest.h>

#include <cmath>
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
        SolveCase{"linear", "0", "2", "4", "-2", "", RootStatus::OneSolution},
        SolveCase{"linear_zero_root_has_no_sign", "0", "2", "0", "0", "", RootStatus::OneSolution},
        SolveCase{"no_solution", "0", "0", "5", kNoSolutionText, "", RootStatus::NoRealRoots},
        SolveCase{"every_x", "0", "0", "0", kEveryXText, "", RootStatus::EveryX},
        SolveCase{"empty_fields_are_zero", "", "", "", kEveryXText, "", RootStatus::EveryX},
        SolveCase{"letters_are_zero", "x", "2", "-8", "4", "", RootStatus::OneSolution}),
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

TEST(Solver, EmptyBShowsZeroNotMinusZero) {
    EXPECT_EQ(solveQuadratic("1", "", "-4").bTerm, "0");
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
