// Percent error: worked numbers, the signed percentage, the single-precision
// product A·P and IEEE results of a zero divisor.
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kOther = 12;

// Round trip (solve the default row, then each other row back from it):
// every row recovers its input (no kNonInvertible entries).
const Case kCases[] = {
    {"measured", 0, 1, {"", "10", "5", "", ""}, 10.5},
    {"accepted", 0, 2, {"10.5", "", "5", "", ""}, 10.0},
    {"percent_below", 0, 3, {"9.5", "10", "", "", ""}, -5.0},
    {"percent_none", 0, 3, {"10", "10", "", "", ""}, 0.0},
    {"percent_no_accepted", 0, 3, {"5", "0", "", "", ""}, kInf},
    {"percent_nothing", 0, 3, {"0", "0", "", "", ""}, kNaN},
    {"accepted_total_error", 0, 2, {"5", "", "-100", "", ""}, kInf},
    {"accepted_total_error_nothing", 0, 2, {"0", "", "-100", "", ""}, kNaN},
    // M = A + A·P/100 is 54.42788 exactly for the typed numbers, 54.427879
    // as a float; from the single-precision fields it came to 54.4278815,
    // shown 54.427883.
    {"measured_product_in_double", 0, 1, {"", "44.54", "22.2", "", ""}, 54.42788, Match::Exact},
    // Typed as the floats themselves (decimals too long for an exact sum in
    // 19 digits), A·P in double before the division by 100: rounded to
    // single first it gave 54.427879.
    {"measured_product_of_floats", 0, 1, {"", "44.54000091552734375", "22.200000762939453125", "", ""},
     54.427881458587653, Match::Exact},
    {"hidden_rows_ignored", 0, 3, {"9.5", "10", "", "7", "7"}, -5.0},
    {"unknown_4", 0, 4, {"9.5", "10", "-5", "", ""}, 0.0},
};

class OtherCases : public ::testing::TestWithParam<Case> {};

TEST_P(OtherCases, Result) { expectResult(kOther, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, OtherCases, ::testing::ValuesIn(kCases), caseName);

TEST(Other, HiddenRowsKeepTheirPlaceholders) {
    const Equation& eq = *equationAt(kOther, 0);
    EXPECT_EQ(eq.rowCount, 3);
    EXPECT_EQ(eq.rows[3].label, "D = ");
    EXPECT_EQ(eq.rows[4].label, "E = ");
    EXPECT_EQ(eq.rows[4].unit, "U");
    EXPECT_EQ(eq.rows[2].label, "P% = ");
}

}  // namespace
}  // namespace orrimax::formula
