// A zero typed with a minus sign ("-0", "-0.0", "-.0e3") is the zero typed
// without one: every equation solves it as it solves "0". Read as IEEE -0,
// a division by it turned an infinity round (v = 3 m/s on a radius of -0
// gave -INF m/s²), an arc tangent of it pointed the other way (vix -0 and
// viy 0.5 m/s launched at -90º) and a root of it had no value (a pendulum
// under g = -0 swung with period NaN), while the same equation left and
// chosen again, whose restored field reads "0", showed the other result.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/formula/catalogue.h"
#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using topic_cases::kInf;

struct ZeroCase {
    const char* name;
    int topic, equation, unknown;
    std::array<std::string, kFieldCount> fields;
    double expected;  // worked out by hand for the zero typed as "0"
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

const ZeroCase kZeroCases[] = {
    // a = v²/r: 9 m²/s² over no radius.
    {"centripetal_no_radius", 0, 3, 3, {"3", "-0", "", "", ""}, kInf},
    // θ = atan(viy/vix): straight up.
    {"projectile_straight_up", 1, 6, 3, {"-0", "0.5", "", "", ""}, 90.0},
    {"projectile_straight_up_decimal", 1, 6, 3, {"-0.0", "2", "", "", ""}, 90.0},
    // T = 2π·√(L/g): no gravity, no swing.
    {"pendulum_no_gravity", 2, 6, 3, {"1", "-.0e3", "", "", ""}, kInf},
    // v = √(2K/m): energy without mass.
    {"kinetic_no_mass", 4, 2, 2, {"-0", "", "8", "", ""}, kInf},
    // F = m·a solved for m: a force with no acceleration.
    {"newton_no_acceleration", 2, 0, 1, {"", "-0", "5", "", ""}, kInf},
};

class TypedZero : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(TypedZero, SolvesAsZero) {
    const ZeroCase& c = GetParam();
    const Equation* eq = equationAt(c.topic, c.equation);
    ASSERT_NE(eq, nullptr);
    const float got = eq->resultFor(c.unknown, readFieldValues(c.fields));
    if (std::isinf(c.expected)) EXPECT_EQ(got, static_cast<float>(c.expected));
    else EXPECT_FLOAT_EQ(got, static_cast<float>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, TypedZero, ::testing::ValuesIn(kZeroCases),
                         [](const auto& info) { return std::string(info.param.name); });

bool sameResult(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every equation, every unknown: seeded fields with one or two of them zero;
// each zero typed with a minus sign gives the result of the zero typed bare.
TEST(TypedZero, EveryEquationSolvesAMinusZeroAsZero) {
    static const char* kValues[] = {"1", "2", "-1", "-2.5", "0.5", "3", "30", "45", "90", "9.8", "1e-3", "250"};
    static const char* kMinusZeros[] = {"-0", "-0.0", "-.0e3", "-0e-7"};
    std::mt19937 rng(20261217);
    for (int t = 0; t < kTopicCount; ++t) {
        for (const Equation& eq : topicAt(t)->equations) {
            if (!eq.solvable()) continue;
            for (int unknown = 1; unknown <= eq.rowCount; ++unknown) {
                for (int draw = 0; draw < 200; ++draw) {
                    std::array<std::string, kFieldCount> bare, signed_;
                    for (int i = 0; i < kFieldCount; ++i) bare[i] = kValues[rng() % std::size(kValues)];
                    signed_ = bare;
                    for (int zeros = 1 + static_cast<int>(rng() % 2); zeros > 0; --zeros) {
                        const auto row = static_cast<std::size_t>(rng() % static_cast<unsigned>(eq.rowCount));
                        bare[row] = "0";
                        signed_[row] = kMinusZeros[rng() % std::size(kMinusZeros)];
                    }
                    const float want = eq.resultFor(unknown, readFieldValues(bare));
                    const float got = eq.resultFor(unknown, readFieldValues(signed_));
                    ASSERT_TRUE(sameResult(got, want))
                        << eq.title << " for field " << unknown << ": " << got << " where " << want << " ("
                        << signed_[0] << ", " << signed_[1] << ", " << signed_[2] << ", " << signed_[3] << ", "
                        << signed_[4] << ")";
                }
            }
        }
    }
}

// A minus zero typed live, then the equation left and chosen again (its field
// restored as "0"): the same result both times.
TEST(TypedZero, TheResultStaysWhenTheEquationIsChosenAgain) {
    FormulaSession s;
    s.open();
    s.selectTopic(0);
    s.selectEquation(3);  // Centripetal: v, r, a
    s.editField(0, "3");
    s.editField(1, "-0");
    EXPECT_EQ(s.fieldText(2), "INF");
    s.selectEquation(4);
    s.selectEquation(3);
    EXPECT_EQ(s.fieldText(1), "0");
    EXPECT_EQ(s.fieldText(2), "INF");
}

}  // namespace
}  // namespace orrimax::formula
