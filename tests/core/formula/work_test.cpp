// Work formulas: the worked example, the theorem both ways round and IEEE
// results of a zero divisor.
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kWork = 3;

// Every equation of this topic solves back to its inputs (no root, no
// dropped sign): no kNonInvertible entries.
const Case kCases[] = {
    // W = F·∆x: 5 N over 10 m is 50 J.
    {"work", 0, 3, {"5", "10", "", "", ""}, 50.0},
    {"work_force", 0, 1, {"", "10", "50", "", ""}, 5.0},
    {"work_displacement", 0, 2, {"5", "", "50", "", ""}, 10.0},
    {"work_no_displacement", 0, 1, {"", "0", "50", "", ""}, kInf},
    {"work_no_displacement_negative", 0, 1, {"", "0", "-50", "", ""}, -kInf},
    {"work_nothing", 0, 1, {"", "0", "0", "", ""}, kNaN},
    {"work_no_force", 0, 2, {"0", "", "50", "", ""}, kInf},
    {"work_unknown_4", 0, 4, {"5", "10", "50", "", ""}, 0.0},

    // ΣW = Kf − Ki.
    {"theorem_final", 1, 2, {"10", "", "5", "", ""}, 15.0},
    {"theorem_initial", 1, 1, {"", "15", "5", "", ""}, 10.0},
    {"theorem_net_work", 1, 3, {"10", "15", "", "", ""}, 5.0},
    {"theorem_negative_work", 1, 3, {"15", "10", "", "", ""}, -5.0},
    {"theorem_unknown_5", 1, 5, {"10", "15", "5", "", ""}, 0.0},
};

class WorkCases : public ::testing::TestWithParam<Case> {};

TEST_P(WorkCases, Result) { expectResult(kWork, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, WorkCases, ::testing::ValuesIn(kCases), caseName);

TEST(Work, Texts) {
    const Equation& work = *equationAt(kWork, 0);
    EXPECT_EQ(work.rows[1].label, "\u2206x = ");
    EXPECT_EQ(work.rows[2].unit, "N\u00B7m");
    EXPECT_EQ(work.rows[3].label, "D = ");
    EXPECT_EQ(work.rows[4].unit, "U");
    const Equation& theorem = *equationAt(kWork, 1);
    EXPECT_EQ(theorem.rows[2].abbreviation, "\u03A3W");
    EXPECT_EQ(theorem.description,
              "The change in the kinetic energy of an object is equal to the net work done on the "
              "object.");
}

}  // namespace
}  // namespace orrimax::formula
