// Momentum formulas: worked numbers, signed velocities, where each sum is
// single or double precision, and IEEE results of a zero divisor.
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kMomentum = 5;

// Every equation of this topic solves back to its inputs (no root, no
// dropped sign): no kNonInvertible entries.
const Case kCases[] = {
    // p = m·v.
    {"momentum", 0, 3, {"2", "3", "", "", ""}, 6.0},
    {"momentum_mass", 0, 1, {"", "4", "10", "", ""}, 2.5},
    {"momentum_velocity", 0, 2, {"2", "", "6", "", ""}, 3.0},
    {"momentum_mass_at_rest", 0, 1, {"", "0", "10", "", ""}, kInf},
    {"momentum_mass_nothing", 0, 1, {"", "0", "0", "", ""}, kNaN},
    {"momentum_unknown_4", 0, 4, {"2", "3", "6", "", ""}, 0.0},

    // I = F·∆t.
    {"impulse", 1, 3, {"4", "3", "", "", ""}, 12.0},
    {"impulse_time", 1, 2, {"4", "", "12", "", ""}, 3.0},
    {"impulse_force", 1, 1, {"", "3", "12", "", ""}, 4.0},

    // ∆p = m·(vf − vi).
    {"change_initial_velocity", 2, 2, {"2", "", "7", "8", ""}, 3.0},
    {"change_final_velocity", 2, 3, {"2", "3", "", "8", ""}, 7.0},
    {"change_momentum", 2, 4, {"2", "3", "7", "", ""}, 8.0},
    {"change_mass", 2, 1, {"", "3", "7", "8", ""}, 2.0},
    {"change_mass_same_velocity", 2, 1, {"", "7", "7", "8", ""}, kInf},
    {"change_unknown_5", 2, 5, {"2", "3", "7", "8", ""}, 0.0},
    // The quotient and vf are added in double: a single sum gives 0.23333335.
    {"change_initial_velocity_double_sum", 2, 2, {"2.4", "", "-2.1", "-5.6", ""},
     0.2333332896232605, Match::Exact},

    // "Elastic": m₁·v₁ = m₂·v₂; the fifth field takes no part.
    {"elastic_v2", 3, 4, {"2", "3", "1", "", ""}, 6.0},
    {"elastic_v2_fifth_field_ignored", 3, 4, {"2", "3", "1", "", "99"}, 6.0},
    {"elastic_m1", 3, 1, {"", "3", "1", "6", ""}, 2.0},
    {"elastic_v1", 3, 2, {"2", "", "1", "6", ""}, 3.0},
    {"elastic_m2", 3, 3, {"2", "3", "", "6", ""}, 1.0},
    {"elastic_unknown_5", 3, 5, {"2", "3", "1", "6", "7"}, 0.0},

    // Inelastic: m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v.
    {"inelastic_v", 4, 5, {"2", "3", "1", "0", ""}, 2.0},
    {"inelastic_m1", 4, 1, {"", "3", "1", "0", "2"}, 2.0},
    {"inelastic_v1", 4, 2, {"2", "", "1", "0", "2"}, 3.0},
    {"inelastic_m2", 4, 3, {"2", "3", "", "0", "2"}, 1.0},
    {"inelastic_v2", 4, 4, {"2", "3", "1", "", "2"}, 0.0},
    {"inelastic_head_on", 4, 5, {"1", "2", "1", "-2", ""}, 0.0},
    {"inelastic_m2_common_velocity", 4, 3, {"2", "3", "", "2", "2"}, -kInf},
    {"inelastic_unknown_6", 4, 6, {"2", "3", "1", "0", "2"}, 0.0},
    // Both products and both sums in double: in single precision they gave
    // -7.3289466.
    {"inelastic_v_in_double", 4, 5, {"3.7", "-6.2", "3.9", "-8.4", ""}, -7.3289470861658158,
     Match::Exact},
    // The quotient and v are added in double: a single sum gives 2.5641787.
    {"inelastic_v2_double_sum", 4, 4, {"8.4", "-6", "6.7", "", "-2.2"}, 2.564178943634033,
     Match::Exact},
};

class MomentumCases : public ::testing::TestWithParam<Case> {};

TEST_P(MomentumCases, Result) { expectResult(kMomentum, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, MomentumCases, ::testing::ValuesIn(kCases), caseName);

TEST(Momentum, Texts) {
    EXPECT_EQ(equationAt(kMomentum, 3)->listText, "Elastic Coliision");
    EXPECT_EQ(equationAt(kMomentum, 3)->title, "Elastic Collision");
    const FieldRow& hidden = equationAt(kMomentum, 3)->rows[4];
    EXPECT_EQ(hidden.label, "y= ");
    EXPECT_EQ(hidden.unit, "m");
    EXPECT_EQ(hidden.abbreviation, "y");
    EXPECT_EQ(hidden.meaning, "");
    EXPECT_EQ(equationAt(kMomentum, 1)->rows[2].label, "I= ");
    EXPECT_EQ(equationAt(kMomentum, 1)->rows[2].unit, "N\u00B7s");
    EXPECT_EQ(equationAt(kMomentum, 4)->rows[0].label, "m\u2081 = ");
    EXPECT_EQ(equationAt(kMomentum, 4)->rows[3].abbreviation, "v\u2082");
    EXPECT_EQ(equationAt(kMomentum, 2)->rows[3].label, "\u2206p = ");
}

}  // namespace
}  // namespace orrimax::formula
