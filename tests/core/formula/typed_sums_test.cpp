// Results that are sums of products of fields and decimal constants, worked
// from the decimals typed: vf = vi + a·t with vi −0.3, a 3 and t 0.1 is
// exactly 0, where the single-precision fields (0.3f is not 0.3) left
// −7.45e-9, and Rt 0.6 less 0.1, 0.2 and 0.3 in series left R₁ 7.45e-9 Ω.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "core/formula/catalogue.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using SumCase = topic_cases::TypedCase;

const SumCase kSumCases[] = {
    // vf = vi + a·t; fields vi, a, t, vf.
    {"instantaneous_velocity_stops", 0, 4, 4, {"-0.3", "3", "0.1", "", ""}, 0.0},
    {"instantaneous_velocity_start", 0, 4, 1, {"", "3", "0.1", "0.3", ""}, 0.0},
    // Rt = R₁ + R₂ + R₃ + R₄.
    {"series_first_resistor", 9, 4, 1, {"", "0.1", "0.2", "0.3", "0.6"}, 0.0},
    {"series_total", 9, 4, 5, {"0.1", "0.2", "-0.3", "0", ""}, 0.0},
    // x = xi + vi·t + ½·a·t²; fields xi, vi, a, t, x.
    {"position_back_at_origin", 0, 0, 5, {"-0.034", "0.3", "0.8", "0.1", ""}, 0.0},
    {"position_start", 0, 1, 1, {"", "0.2", "1.2", "0.5", "0.25"}, 0.0},
    // vf = vi + a·∆t; fields vi, vf, ∆t, a.
    {"linear_acceleration_start", 0, 2, 1, {"", "0.3", "0.1", "3", ""}, 0.0},
    {"linear_acceleration_end", 0, 2, 2, {"-0.3", "", "0.1", "3", ""}, 0.0},
    // x = xi + ∆t·v; fields x, xi, ∆t, v.
    {"average_velocity_end", 0, 6, 1, {"", "-0.3", "0.1", "3", ""}, 0.0},
    {"average_velocity_start", 0, 6, 2, {"0.3", "", "0.1", "3", ""}, 0.0},
    // v = (vi + vf)/2; fields vi, vf, v.
    {"mean_velocity_start", 0, 7, 1, {"", "0.3", "0.15", "", ""}, 0.0},
    // x = t·vix + xi; fields xi, vix, t, x.
    {"projectile_horizontal_end", 1, 2, 4, {"-0.3", "3", "0.1", "", ""}, 0.0},
    {"projectile_horizontal_start", 1, 2, 1, {"", "3", "0.1", "0.3", ""}, 0.0},
    // y = yi + viy·t − ½·g·t²; fields yi, viy, t, g, y.
    {"projectile_vertical_lands", 1, 3, 5, {"0", "0.49", "0.1", "9.8", ""}, 0.0},
    {"projectile_vertical_start", 1, 3, 1, {"", "0.49", "0.1", "9.8", "0"}, 0.0},
    // vfy = viy − g·t; fields viy, g, t, vfy.
    {"vertical_velocity_top", 1, 7, 4, {"0.98", "9.8", "0.1", "", ""}, 0.0},
    {"vertical_velocity_launch", 1, 7, 1, {"", "9.8", "0.1", "-0.98", ""}, 0.0},
    // Ui + Ki = Uf + Kf.
    {"conservation_of_energy", 4, 6, 1, {"", "0.3", "0.1", "0.2", ""}, 0.0},
    // Et = U + K; ΣW = Kf − Ki: two terms, the last digit of the typed difference.
    {"total_energy_potential", 4, 3, 1, {"", "0.1", "0.3", "", ""}, 0.2},
    {"work_energy_theorem", 3, 1, 3, {"0.1", "0.3", "", "", ""}, 0.2},
    // ∆p = m·(vf − vi); fields m, vi, vf, ∆p.
    {"momentum_change", 5, 2, 4, {"3", "0.2", "0.3", "", ""}, 0.3},
    // M = A + A·P/100; fields M, A, P.
    {"percent_error_measured", 12, 0, 1, {"", "0.7", "-30", "", ""}, 0.49},
};

class TypedSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(TypedSums, ResultIsTheTypedDecimalsExactSum) {
    topic_cases::expectTypedResult(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Equations, TypedSums, ::testing::ValuesIn(kSumCases),
                         topic_cases::typedCaseName);

using topic_cases::decimal;
using topic_cases::Whole;

// A sum-shaped result as a whole number of 1/(2·10⁹) from its fields given in
// thousandths (field i is k[i]/1000): a term of one field counts k·2·10⁶, of
// two 2·k·k'·10³, of three 2·k·k'·k'', and ½·a·t² is k_a·k_t·k_t.
struct SumLaw {
    const char* name;
    int topic, equation, unknown, rows;
    int cancel;  // a field that stands alone in the sum, coefficient +1 or −1
    int coefficient;
    std::function<Whole(const std::array<Whole, kFieldCount>&)> scaled;  // the unknown, cancel field 0
};

constexpr Whole kOne = 2'000'000, kTwo = 2'000;

const SumLaw kLaws[] = {
    {"instantaneous vf", 0, 4, 4, 4, 0, 1, [](const auto& k) { return k[0] * kOne + kTwo * k[1] * k[2]; }},
    {"instantaneous vi", 0, 4, 1, 4, 3, 1, [](const auto& k) { return k[3] * kOne - kTwo * k[1] * k[2]; }},
    {"series R1", 9, 4, 1, 5, 4, 1,
     [](const auto& k) { return (k[4] - k[1] - k[2] - k[3]) * kOne; }},
    {"series Rt", 9, 4, 5, 5, 2, 1, [](const auto& k) { return (k[0] + k[1] + k[2] + k[3]) * kOne; }},
    {"position x", 0, 0, 5, 5, 0, 1,
     [](const auto& k) { return k[0] * kOne + kTwo * k[1] * k[3] + k[2] * k[3] * k[3]; }},
    {"position xi", 0, 1, 1, 5, 4, 1,
     [](const auto& k) { return k[4] * kOne - kTwo * k[1] * k[3] - k[2] * k[3] * k[3]; }},
    {"linear acceleration vi", 0, 2, 1, 4, 1, 1, [](const auto& k) { return k[1] * kOne - kTwo * k[3] * k[2]; }},
    {"average velocity x", 0, 6, 1, 4, 1, 1, [](const auto& k) { return k[1] * kOne + kTwo * k[2] * k[3]; }},
    {"average velocity xi", 0, 6, 2, 4, 0, 1, [](const auto& k) { return k[0] * kOne - kTwo * k[2] * k[3]; }},
    {"mean velocity vi", 0, 7, 1, 3, 1, -1, [](const auto& k) { return 2 * k[2] * kOne - k[1] * kOne; }},
    {"projectile x", 1, 2, 4, 4, 0, 1, [](const auto& k) { return k[0] * kOne + kTwo * k[1] * k[2]; }},
    {"projectile y", 1, 3, 5, 5, 0, 1,
     [](const auto& k) { return k[0] * kOne + kTwo * k[1] * k[2] - k[3] * k[2] * k[2]; }},
    {"projectile yi", 1, 3, 1, 5, 4, 1,
     [](const auto& k) { return k[4] * kOne - kTwo * k[1] * k[2] + k[3] * k[2] * k[2]; }},
    {"vertical velocity vfy", 1, 7, 4, 4, 0, 1, [](const auto& k) { return k[0] * kOne - kTwo * k[1] * k[2]; }},
    {"vertical velocity viy", 1, 7, 1, 4, 3, 1, [](const auto& k) { return k[3] * kOne + kTwo * k[1] * k[2]; }},
    {"conservation Ui", 4, 6, 1, 4, 2, 1, [](const auto& k) { return (k[2] + k[3] - k[1]) * kOne; }},
    {"conservation Kf", 4, 6, 4, 4, 0, 1, [](const auto& k) { return (k[0] + k[1] - k[2]) * kOne; }},
};

// Fields of up to three decimals, and the cancel field the decimal (up to
// ten places) that brings the unknown to exactly 0: every one must come out
// as 0, where the single-precision fields left residues such as 7.45e-9.
TEST(TypedSums, DecimalsThatCancelGiveZero) {
    std::mt19937 rng(2026);
    std::uniform_int_distribution<long long> thousandths(-99'999, 99'999);
    for (const SumLaw& law : kLaws) {
        int residues = 0;
        for (int i = 0; i < 2000; ++i) {
            std::array<Whole, kFieldCount> k{};
            std::array<std::string, kFieldCount> fields{};
            for (int r = 0; r < law.rows; ++r) {
                if (r == law.unknown - 1 || r == law.cancel) continue;
                k[static_cast<std::size_t>(r)] = thousandths(rng);
                fields[static_cast<std::size_t>(r)] = decimal(k[static_cast<std::size_t>(r)], 3);
            }
            // cancel = −rest/(coefficient·2·10⁹) = −5·rest/coefficient in 10⁻¹⁰.
            fields[static_cast<std::size_t>(law.cancel)] = decimal(-5 * law.scaled(k) / law.coefficient, 10);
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
