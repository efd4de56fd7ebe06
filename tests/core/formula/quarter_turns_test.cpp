// Every catalogue formula with a sine, cosine or tangent of a typed angle, at
// whole multiples of 90º: the value must be the one of the exact sine and
// cosine (0, 1 or -1). A product with a zero sine or cosine is 0, not a tiny
// number; a quotient by it is an infinity (or not-a-number for 0/0), never a
// large finite number. The other fields are seeded random values; the
// reference is each law written out here in long double.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/formula/catalogue.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {
namespace {

using L = long double;

// The fields as the formulas read them (single precision, widened), with the
// exact sine and cosine of each field taken as an angle in degrees.
struct Fields {
    std::array<L, kFieldCount> v{};
    std::array<L, kFieldCount> sin{};
    std::array<L, kFieldCount> cos{};
};

// Exact sine and cosine at whole multiples of 90º, counted here on their own.
void exactTrig(L degrees, L& s, L& c) {
    const long quarter = std::lround(degrees / 90.0L);
    const int q = static_cast<int>(((quarter % 4) + 4) % 4);
    constexpr int kSin[4] = {0, 1, 0, -1}, kCos[4] = {1, 0, -1, 0};
    s = kSin[q];
    c = kCos[q];
}

struct Law {
    const char* name;
    int topic, equation, unknown;
    std::array<int, 2> angleFields;  // 0-based; -1 for none
    L (*expected)(const Fields& f);
};

// Field indexes are 0-based below: v[0] is field 1.
const Law kLaws[] = {
    // Projectiles: vix = vi·cos θ, viy = vi·sin θ, ∆x = vi²·sin 2θ/g, tan θ = vy/vx.
    {"vix_vi", 1, 0, 1, {1, -1}, [](const Fields& f) { return f.v[2] / f.cos[1]; }},
    {"vix", 1, 0, 3, {1, -1}, [](const Fields& f) { return f.v[0] * f.cos[1]; }},
    {"viy_vi", 1, 1, 1, {1, -1}, [](const Fields& f) { return f.v[2] / f.sin[1]; }},
    {"viy", 1, 1, 3, {1, -1}, [](const Fields& f) { return f.v[0] * f.sin[1]; }},
    {"range", 1, 4, 4, {1, -1},
     [](const Fields& f) { return f.v[0] * f.v[0] * 2 * f.sin[1] * f.cos[1] / f.v[2]; }},
    {"range_g", 1, 4, 3, {1, -1},
     [](const Fields& f) { return f.v[0] * f.v[0] * 2 * f.sin[1] * f.cos[1] / f.v[3]; }},
    {"angle_vx", 1, 6, 1, {2, -1}, [](const Fields& f) { return f.v[1] * f.cos[2] / f.sin[2]; }},
    {"angle_vy", 1, 6, 2, {2, -1}, [](const Fields& f) { return f.v[0] * f.sin[2] / f.cos[2]; }},
    // Dynamics: N = m·g·cos θ.
    {"normal", 2, 4, 4, {2, -1}, [](const Fields& f) { return f.v[0] * f.v[1] * f.cos[2]; }},
    {"normal_mass", 2, 4, 1, {2, -1}, [](const Fields& f) { return f.v[3] / (f.v[1] * f.cos[2]); }},
    {"normal_gravity", 2, 4, 2, {2, -1}, [](const Fields& f) { return f.v[3] / (f.v[0] * f.cos[2]); }},
    // Optics: sin θ = n₂/n₁, n₁·sin θ₁ = n₂·sin θ₂, n·λ = d·sin θ.
    {"critical_n1", 7, 1, 1, {2, -1}, [](const Fields& f) { return f.v[1] / f.sin[2]; }},
    {"critical_n2", 7, 1, 2, {2, -1}, [](const Fields& f) { return f.v[0] * f.sin[2]; }},
    {"snell_n1", 7, 2, 1, {1, 3}, [](const Fields& f) { return f.v[2] * f.sin[3] / f.sin[1]; }},
    {"snell_n2", 7, 2, 3, {1, 3}, [](const Fields& f) { return f.v[0] * f.sin[1] / f.sin[3]; }},
    {"grating_n", 7, 3, 1, {2, -1}, [](const Fields& f) { return f.v[3] * f.sin[2] / f.v[1]; }},
    {"grating_lambda", 7, 3, 2, {2, -1}, [](const Fields& f) { return f.v[3] * f.sin[2] / f.v[0]; }},
    {"grating_d", 7, 3, 4, {2, -1}, [](const Fields& f) { return f.v[0] * f.v[1] / f.sin[2]; }},
    // Electromagnetism: F = q·v·B·sin θ, φ = X·A·cos θ.
    {"magnetic_force", 8, 1, 5, {3, -1}, [](const Fields& f) { return f.v[0] * f.v[1] * f.v[2] * f.sin[3]; }},
    {"magnetic_charge", 8, 1, 1, {3, -1},
     [](const Fields& f) { return f.v[4] / (f.v[1] * f.v[2] * f.sin[3]); }},
    {"magnetic_field", 8, 1, 3, {3, -1},
     [](const Fields& f) { return f.v[4] / (f.v[0] * f.v[1] * f.sin[3]); }},
    {"electric_flux", 8, 2, 4, {2, -1}, [](const Fields& f) { return f.v[0] * f.v[1] * f.cos[2]; }},
    {"electric_flux_field", 8, 2, 1, {2, -1}, [](const Fields& f) { return f.v[3] / (f.v[1] * f.cos[2]); }},
    {"magnetic_flux", 8, 3, 4, {2, -1}, [](const Fields& f) { return f.v[0] * f.v[1] * f.cos[2]; }},
    {"magnetic_flux_area", 8, 3, 2, {2, -1}, [](const Fields& f) { return f.v[3] / (f.v[0] * f.cos[2]); }},
};

void PrintTo(const Law& law, std::ostream* os) { *os << law.name; }

class QuarterTurns : public ::testing::TestWithParam<Law> {};

TEST_P(QuarterTurns, TakeTheExactSineAndCosine) {
    const Law& law = GetParam();
    const Equation& eq = *equationAt(law.topic, law.equation);
    std::mt19937 rng(20261215u + static_cast<unsigned>(law.topic * 100 + law.equation * 10 + law.unknown));
    std::uniform_real_distribution<double> mantissa(0.5, 50.0);
    int infinities = 0, zeros = 0;
    for (int trial = 0; trial < 200; ++trial) {
        std::array<std::string, kFieldCount> texts;
        Fields f;
        for (int i = 0; i < kFieldCount; ++i) {
            char buf[32];
            const bool angle = i == law.angleFields[0] || i == law.angleFields[1];
            if (angle)
                std::snprintf(buf, sizeof buf, "%d", 90 * (static_cast<int>(rng() % 9) - 4));
            else
                std::snprintf(buf, sizeof buf, "%.4g", mantissa(rng));
            texts[static_cast<std::size_t>(i)] = buf;
            f.v[static_cast<std::size_t>(i)] = parseNumberF(buf);
            exactTrig(f.v[static_cast<std::size_t>(i)], f.sin[static_cast<std::size_t>(i)],
                      f.cos[static_cast<std::size_t>(i)]);
        }
        const float got = eq.resultFor(law.unknown, readFieldValues(texts));
        const L want = law.expected(f);
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " + texts[4]);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else if (std::isinf(want)) {
            ++infinities;
            EXPECT_TRUE(std::isinf(got)) << got;
        } else if (want == 0) {
            ++zeros;
            EXPECT_EQ(got, 0.0f);
        } else {
            EXPECT_NEAR(got, static_cast<double>(want), 4e-7 * std::fabs(static_cast<double>(want)));
        }
    }
    // Each law meets its zero or its division by zero among the trials.
    EXPECT_GT(infinities + zeros, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, QuarterTurns, ::testing::ValuesIn(kLaws),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orrimax::formula
