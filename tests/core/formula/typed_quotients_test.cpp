// Results that are a sum of products of the fields divided by another
// quantity are 0 where that sum is 0 for the decimals typed: Horizontal
// Position solved for vi with
// xi 0.1, a 0.4, t 1 and x 0.3 is exactly 0 (the body covers its 0.2 m by
// the acceleration alone), where the single-precision fields (0.3f − 0.1f is
// not 0.2f) left vi 7.45e-9 m/s; an inelastic collision of 3 kg at 0.1 m/s
// with 1 kg at −0.3 m/s left a common velocity of −1.86e-9 m/s for 0.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "core/formula/catalogue.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using QuotientCase = topic_cases::TypedCase;

const QuotientCase kCases[] = {
    // x = xi + vi·t + ½·a·t²; fields xi, vi, a, t, x.
    {"position_speed_none", 0, 0, 2, {"0.1", "", "0.4", "1", "0.3"}, 0.0},
    {"position_acceleration_none", 0, 0, 3, {"0.1", "0.2", "", "1", "0.3"}, 0.0},
    {"vertical_position_speed_none", 0, 1, 2, {"0.1", "", "0.4", "1", "0.3"}, 0.0},
    // y = yi + viy·t − ½·g·t²; fields yi, viy, t, g, y.
    {"projectile_launch_speed_none", 1, 3, 2, {"0.1", "", "1", "-0.4", "0.3"}, 0.0},
    {"projectile_gravity_none", 1, 3, 4, {"0.1", "0.2", "1", "", "0.3"}, 0.0},
    // ∆p = m·(vf − vi); fields m, vi, vf, ∆p.
    {"momentum_change_from_rest", 5, 2, 2, {"3", "", "0.1", "0.3", ""}, 0.0},
    {"momentum_change_to_rest", 5, 2, 3, {"3", "-0.1", "", "0.3", ""}, 0.0},
    // m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v; fields m₁, v₁, m₂, v₂, v.
    {"inelastic_common_rest", 5, 4, 5, {"3", "0.1", "1", "-0.3", ""}, 0.0},
    {"inelastic_first_at_rest", 5, 4, 2, {"1", "", "3", "0.1", "0.075"}, 0.0},
    {"inelastic_second_at_rest", 5, 4, 4, {"3", "0.1", "1", "", "0.075"}, 0.0},
    // A sum that is not 0 is divided as before.
    {"inelastic_common", 5, 4, 5, {"3", "0.1", "1", "0.2", ""}, 0.125},
    {"position_speed_divided", 0, 0, 2, {"0", "", "0", "4", "1"}, 0.25},
};

class TypedQuotients : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(TypedQuotients, ResultIsTheTypedDecimalsValue) {
    topic_cases::expectTypedResult(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Equations, TypedQuotients, ::testing::ValuesIn(kCases),
                         topic_cases::typedCaseName);

using topic_cases::decimal;
using topic_cases::Whole;
using Thousandths = std::array<Whole, kFieldCount>;  // field i is k[i]/1000

// One law: the divisor of the unknown from the fields in thousandths (a draw
// that makes it 0 is skipped), and the fields that bring the sum divided to
// exactly 0: `zeroing` fills in the rows it makes from the random thousandths
// of the others (k holds every row, its unknown unused).
struct QuotientLaw {
    const char* name;
    int topic, equation, unknown, rows;
    std::function<Whole(const Thousandths&)> denominator;
    std::function<void(const Thousandths&, std::array<std::string, kFieldCount>&)> zeroing;
};

constexpr Whole kOne = 2'000'000, kTwo = 2'000;  // one and two fields in 1/(2·10⁹), as 10⁻¹⁰ after ×5

const QuotientLaw kLaws[] = {
    // vi = (x − xi − ½·a·t²)/t with x = xi + ½·a·t²; a = (x − xi − vi·t)/(½·t²) with x = xi + vi·t.
    {"position vi", 0, 0, 2, 5, [](const auto& k) { return k[3]; },
     [](const auto& k, auto& f) { f[4] = decimal(5 * (k[0] * kOne + k[2] * k[3] * k[3]), 10); }},
    {"position a", 0, 0, 3, 5, [](const auto& k) { return k[3]; },
     [](const auto& k, auto& f) { f[4] = decimal(5 * (k[0] * kOne + kTwo * k[1] * k[3]), 10); }},
    {"vertical position vi", 0, 1, 2, 5, [](const auto& k) { return k[3]; },
     [](const auto& k, auto& f) { f[4] = decimal(5 * (k[0] * kOne + k[2] * k[3] * k[3]), 10); }},
    // viy = (y − yi + ½·g·t²)/t with y = yi − ½·g·t²; g = 2·(yi − y + viy·t)/t² with y = yi + viy·t.
    {"projectile viy", 1, 3, 2, 5, [](const auto& k) { return k[2]; },
     [](const auto& k, auto& f) { f[4] = decimal(5 * (k[0] * kOne - k[3] * k[2] * k[2]), 10); }},
    {"projectile g", 1, 3, 4, 5, [](const auto& k) { return k[2]; },
     [](const auto& k, auto& f) { f[4] = decimal(5 * (k[0] * kOne + kTwo * k[1] * k[2]), 10); }},
    // vi = (m·vf − ∆p)/m with ∆p = m·vf; vf = (m·vi + ∆p)/m with ∆p = −m·vi.
    {"momentum change vi", 5, 2, 2, 4, [](const auto& k) { return k[0]; },
     [](const auto& k, auto& f) { f[3] = decimal(k[0] * k[2], 6); }},
    {"momentum change vf", 5, 2, 3, 4, [](const auto& k) { return k[0]; },
     [](const auto& k, auto& f) { f[3] = decimal(-k[0] * k[1], 6); }},
    // v = (m₁·v₁ + m₂·v₂)/(m₁ + m₂), v₁ = ((m₁ + m₂)·v − m₂·v₂)/m₁ and
    // v₂ = ((m₁ + m₂)·v − m₁·v₁)/m₂; k[unknown row] serves as a speed s:
    // v₁ = m₂·s and v₂ = −m₁·s, or v = m₂·s and v₂ = (m₁ + m₂)·s, balance exactly.
    {"inelastic v", 5, 4, 5, 5, [](const auto& k) { return k[0] + k[2]; },
     [](const auto& k, auto& f) {
         f[1] = decimal(k[2] * k[4], 6);
         f[3] = decimal(-k[0] * k[4], 6);
     }},
    {"inelastic v1", 5, 4, 2, 5, [](const auto& k) { return k[0]; },
     [](const auto& k, auto& f) {
         f[4] = decimal(k[2] * k[1], 6);
         f[3] = decimal((k[0] + k[2]) * k[1], 6);
     }},
    {"inelastic v2", 5, 4, 4, 5, [](const auto& k) { return k[2]; },
     [](const auto& k, auto& f) {
         f[4] = decimal(k[0] * k[3], 6);
         f[1] = decimal((k[0] + k[2]) * k[3], 6);
     }},
};

Thousandths randomThousandths(std::mt19937& rng) {
    std::uniform_int_distribution<long long> thousandths(-99'999, 99'999);
    Thousandths k{};
    for (Whole& value : k) value = thousandths(rng);
    return k;
}

std::array<std::string, kFieldCount> texts(const QuotientLaw& law, const Thousandths& k) {
    std::array<std::string, kFieldCount> fields{};
    for (int r = 0; r < law.rows; ++r)
        if (r != law.unknown - 1) fields[static_cast<std::size_t>(r)] = decimal(k[static_cast<std::size_t>(r)], 3);
    return fields;
}

// Fields of up to three decimals and the rows that balance them: every
// unknown must come out as 0, where the single-precision fields left
// residues such as 7.45e-9.
TEST(TypedQuotients, DecimalsThatCancelGiveZero) {
    std::mt19937 rng(917);
    for (const QuotientLaw& law : kLaws) {
        int residues = 0;
        for (int i = 0; i < 2000; ++i) {
            const Thousandths k = randomThousandths(rng);
            if (law.denominator(k) == 0) continue;
            auto fields = texts(law, k);
            law.zeroing(k, fields);
            const float got = equationAt(law.topic, law.equation)->resultFor(law.unknown, readFieldValues(fields));
            if (got != 0.0f && ++residues <= 3)
                ADD_FAILURE() << law.name << " from " << fields[0] << " " << fields[1] << " " << fields[2] << " "
                              << fields[3] << " " << fields[4] << ": " << got;
        }
        EXPECT_EQ(residues, 0) << law.name;
    }
}

}  // namespace
}  // namespace orrimax::formula
