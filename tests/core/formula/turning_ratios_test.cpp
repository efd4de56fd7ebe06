// Angles at the ends of an arc sine or arc cosine: a ratio typed as exactly
// ±1 (N = m·g on the level, F = q·v·B across the field, φ = E·A straight
// through the area, n·λ = d at the grating's last line) gives the end angle,
// where the rounding of the fields put the ratio a little past ±1 (no angle,
// NaN) or a little short of it (an angle a square root of that rounding
// away from the end).
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kDynamics = 2;
constexpr int kOpticsWaves = 7;
constexpr int kElectromagnetism = 8;

struct EndCase {
    const char* name;
    int topic;
    int equation;
    int unknown;
    std::array<std::string, kFieldCount> fields;
    float expected;
    float tolerance = 0;  // 0: the float given, bit for bit
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

float solveEnd(const EndCase& c) {
    return equationAt(c.topic, c.equation)->resultFor(c.unknown, readFieldValues(c.fields));
}

const EndCase kEndCases[] = {
    // Normal Force on an Incline, θ = acos(N / (m·g)): level ground and upside down.
    {"normal_level", kDynamics, 4, 3, {"3", "9.8", "", "29.4", ""}, 0.0f},
    {"normal_level_short", kDynamics, 4, 3, {"0.7", "9.8", "", "6.86", ""}, 0.0f},
    {"normal_upside_down", kDynamics, 4, 3, {"3", "9.8", "", "-29.4", ""}, 180.0f},
    // Magnetic force, θ = asin(F / (B·q·v)): across the field either way.
    {"magnetic_across", kElectromagnetism, 1, 4, {"0.1", "0.7", "1", "", "0.07"}, 90.0f},
    {"magnetic_across_charge", kElectromagnetism, 1, 4, {"1.6e-19", "3e5", "0.3", "", "1.44e-14"}, 90.0f},
    {"magnetic_across_back", kElectromagnetism, 1, 4, {"0.1", "0.7", "1", "", "-0.07"}, -90.0f},
    // Electric and magnetic flux, θ = acos(φ / (A·X)): straight through.
    {"electric_flux_straight", kElectromagnetism, 2, 3, {"0.7", "0.1", "", "0.07", ""}, 0.0f},
    {"electric_flux_reversed", kElectromagnetism, 2, 3, {"0.7", "0.1", "", "-0.07", ""}, 180.0f},
    {"magnetic_flux_straight", kElectromagnetism, 3, 3, {"0.7", "0.1", "", "0.07", ""}, 0.0f},
    // Interference fringes, θ = asin(n·λ / d): the last line, at 90º.
    {"fringes_last_line", kOpticsWaves, 3, 3, {"3", "5e-7", "", "1.5e-6", ""}, 90.0f},
    {"fringes_last_line_back", kOpticsWaves, 3, 3, {"-3", "5e-7", "", "1.5e-6", ""}, -90.0f},
    // A hair past or short of the end keeps its own value: no angle, or an
    // angle off the end (86.9370470511º from mpmath).
    {"normal_past_level", kDynamics, 4, 3, {"3", "9.8", "", "29.41", ""}, std::numeric_limits<float>::quiet_NaN()},
    {"magnetic_past_across", kElectromagnetism, 1, 4, {"0.1", "0.7", "1", "", "0.0701"},
     std::numeric_limits<float>::quiet_NaN()},
    {"magnetic_short_of_across", kElectromagnetism, 1, 4, {"0.1", "0.7", "1", "", "0.0699"}, 86.9370470511f, 1e-4f},
    // Zero over zero stays without an angle.
    {"normal_nothing", kDynamics, 4, 3, {"0", "9.8", "", "0", ""}, std::numeric_limits<float>::quiet_NaN()},
    {"magnetic_nothing", kElectromagnetism, 1, 4, {"0", "0.7", "1", "", "0"}, std::numeric_limits<float>::quiet_NaN()},
    {"fringes_nothing", kOpticsWaves, 3, 3, {"3", "0", "", "0", ""}, std::numeric_limits<float>::quiet_NaN()},
};

class EndAngles : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndAngles, AtTheEnd) {
    const EndCase& c = GetParam();
    const float got = solveEnd(c);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else if (c.tolerance > 0) {
        EXPECT_NEAR(got, c.expected, c.tolerance);
    } else {
        EXPECT_EQ(got, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EndAngles, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// n / 10^places as a decimal text: decimal(-7, 2) is "-0.07".
std::string decimal(long long n, int places) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    const std::string padded = std::string(digits.size() <= static_cast<std::size_t>(places)
                                               ? static_cast<std::size_t>(places) + 1 - digits.size()
                                               : 0,
                                           '0') +
                               digits;
    const std::size_t point = padded.size() - static_cast<std::size_t>(places);
    return (n < 0 ? "-" : "") + padded.substr(0, point) + (places > 0 ? "." + padded.substr(point) : "");
}

// Seeded random ratios of exactly ±1 typed as decimals, each checked
// against its end angle: a product typed with as many decimal places as its
// factors together.
TEST(EndAngles, SeededRatiosOfExactlyOne) {
    std::mt19937 rng(1746);
    std::uniform_int_distribution<int> factor(1, 199), line(1, 6), wave(380, 750);
    for (int n = 0; n < 3000; ++n) {
        const long long a = factor(rng), b = factor(rng), c = factor(rng);
        const bool back = n % 2 == 1;
        const long long sign = back ? -1 : 1;
        const long long order = line(rng), lambda = wave(rng);
        const std::vector<EndCase> cases = {
            {"normal", kDynamics, 4, 3, {decimal(a, 1), decimal(b, 1), "", decimal(sign * a * b, 2), ""},
             back ? 180.0f : 0.0f},
            {"magnetic", kElectromagnetism, 1, 4,
             {decimal(a, 1) + "e-6", decimal(b, 1) + "e4", decimal(c, 2), "", decimal(sign * a * b * c, 4) + "e-2"},
             back ? -90.0f : 90.0f},
            {"electric_flux", kElectromagnetism, 2, 3, {decimal(a, 1), decimal(b, 2), "", decimal(sign * a * b, 3), ""},
             back ? 180.0f : 0.0f},
            {"magnetic_flux", kElectromagnetism, 3, 3, {decimal(a, 2), decimal(b, 1), "", decimal(sign * a * b, 3), ""},
             back ? 180.0f : 0.0f},
            // λ in nanometres, d = n·λ, the line number negative for the other side.
            {"fringes", kOpticsWaves, 3, 3,
             {std::to_string(sign * order), std::to_string(lambda) + "e-9", "",
              std::to_string(order * lambda) + "e-9", ""},
             back ? -90.0f : 90.0f},
        };
        for (const EndCase& c : cases) {
            EXPECT_EQ(solveEnd(c), c.expected) << c.name << ": " << c.fields[0] << ", " << c.fields[1] << ", "
                                               << c.fields[2] << ", " << c.fields[3] << ", " << c.fields[4];
        }
    }
}

}  // namespace
}  // namespace orrimax::formula
