// The relativistic-effects calculation: speeds of pairs, contracted lengths,
// dilated masses and times, their texts and the refusal of light speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <variant>

#include "core/relativity/lorentz_factor.h"
#include "core/relativity/relativity_calc.h"

using namespace orrimax::relativity;

namespace {

PlaneInputs planes(const char* v1, const char* v2, const char* v3) {
    PlaneInputs p;
    p[0].velocity = v1;
    p[1].velocity = v2;
    p[2].velocity = v3;
    return p;
}

void setRest(PlaneTexts& plane, const char* length, const char* mass, const char* time) {
    plane.length = length;
    plane.mass = mass;
    plane.time = time;
}

GroupResults results(const PlaneInputs& in) {
    RelativityOutcome out = relativityMethod(in);
    EXPECT_TRUE(std::holds_alternative<GroupResults>(out)) << "refused unexpectedly";
    if (auto* r = std::get_if<GroupResults>(&out)) return *r;
    return {};
}

// Index of the group in which `observer` observes `observed` (plane numbers 1..3).
std::size_t group(int observer, int observed) {
    for (std::size_t g = 0; g < kObservationGroups.size(); ++g) {
        if (kObservationGroups[g].observer == observer - 1 && kObservationGroups[g].observed == observed - 1) return g;
    }
    ADD_FAILURE() << "no group " << observer << " observes " << observed;
    return 0;
}

struct GroupCase {
    const char* name;
    const char* beta1;
    const char* beta2;
    const char* length;  // plane 2's rest values
    const char* mass;
    const char* time;
    GroupTexts expected;  // "Plane #1 observes plane #2 as"
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

const GroupCase kGroupCases[] = {
    {"same_velocity_sees_no_motion", "0.5", "0.5", "100", "100", "1",
     {"v: .0 c", "L: 100.0 m", "m: 100.0 kg", "t: 1.0 s"}},
    {"opposite_halves_close_at_point_eight", "0.5", "-0.5", "100", "100", "1",
     {"v: -.8 c", "L: 60.0 m", "m: 166.667 kg", "t: 1.667 s"}},
    {"opposite_point_sixes_close_at_point_882", "0.6", "-0.6", "100", "100", "1",
     {"v: -.882 c", "L: 47.059 m", "m: 212.5 kg", "t: 2.125 s"}},
    {"observer_moving_sees_a_resting_plane_go_left", "0.5", "0", "100", "100", "1",
     {"v: -.5 c", "L: 86.603 m", "m: 115.47 kg", "t: 1.155 s"}},
    {"both_moving_left_together", "-0.5", "-0.5", "100", "100", "1",
     {"v: .0 c", "L: 100.0 m", "m: 100.0 kg", "t: 1.0 s"}},
    {"one_plane_at_rest", "0", "0.6", "10", "2", "3",
     {"v: .6 c", "L: 8.0 m", "m: 2.5 kg", "t: 3.75 s"}},
    {"empty_rest_values_show_prefixes", "0.5", "-0.5", "", "", "",
     {"v: -.8 c", "L: ", "m: ", "t: "}},
    {"text_that_is_no_number_reads_zero", "abc", "0.5", "x", "y", "z",
     {"v: .5 c", "L: ", "m: ", "t: "}},
    {"negative_rest_values_keep_their_sign", "0.5", "-0.5", "-100", "-100", "-1",
     {"v: -.8 c", "L: -60.0 m", "m: -166.667 kg", "t: -1.667 s"}},
    // 0.99999999 towards each other: the speed rounds to c in double precision,
    // yet γ = 99999999.5000000025 (50-digit reference) is finite, and so are m and t.
    {"closing_at_a_speed_that_rounds_to_c_keeps_a_finite_gamma", "-0.99999999", "0.99999999", "5", "7", "2",
     {"v: 1.0 c", "L: .0 m", "m: 699999996.5 kg", "t: 199999999.0 s"}},
    {"closing_at_a_speed_that_rounds_to_c_with_zero_rest_values", "-0.99999999", "0.99999999", "5", "0", "",
     {"v: 1.0 c", "L: .0 m", "m: ", "t: "}},
    // γ = 1000000.000000125 seen from rest (not 1000011.061).
    {"a_million_gamma_seen_from_rest", "0", ".9999999999995", "1", "1", "1",
     {"v: 1.0 c", "L: .0 m", "m: 1000000.0 kg", "t: 1000000.0 s"}},
    // γ = 999999.50000025 between .999999 and -.999999 (not 1000011.061).
    {"opposite_planes_at_point_999999", ".999999", "-.999999", "1", "1", "1",
     {"v: -1.0 c", "L: .0 m", "m: 999999.5 kg", "t: 999999.5 s"}},
    // Both moving right next to c: the speed is 9/11 c to its last shown digit
    // (from the doubles' difference it read .822 c beside a length of .575 m).
    {"same_way_next_to_c_keeps_the_speeds_digits", "0.99999999999999", "0.999999999999999", "1", "1", "1",
     {"v: .818 c", "L: .575 m", "m: 1.739 kg", "t: 1.739 s"}},
    {"same_way_left_next_to_c_keeps_the_speeds_digits", "-0.99999999999999", "-0.999999999999999", "1", "1", "1",
     {"v: -.818 c", "L: .575 m", "m: 1.739 kg", "t: 1.739 s"}},
    {"same_velocity_near_c_sees_no_motion", "0.99999999", "0.99999999", "5", "7", "2",
     {"v: .0 c", "L: 5.0 m", "m: 7.0 kg", "t: 2.0 s"}},
    {"near_light_is_accepted", "0", "0.999", "1000", "1", "1",
     {"v: .999 c", "L: 44.71 m", "m: 22.366 kg", "t: 22.366 s"}},
    // Long rest values seen without motion show as typed, not as the doubles'
    // binary digits (12345678901230000547037184.0 m, ...99887853064552448.0 kg).
    {"same_velocity_shows_long_rest_values_as_typed", "0.5", "0.5", "1.234567890123e25", "-9.87654321e30",
     "2.99792458e22",
     {"v: .0 c", "L: 12345678901230000000000000.0 m", "m: -9876543210000000000000000000000.0 kg",
      "t: 29979245800000000000000.0 s"}},
    // γ = 1.25: 1e25 kg reads 1.25e25 kg (not 12500000000000000595591168.0).
    {"long_rest_values_at_point_six", "-0.6", "0", "3e24", "1e25", "6.02214076e23",
     {"v: .6 c", "L: 2400000000000000000000000.0 m", "m: 12500000000000000000000000.0 kg",
      "t: 752767595000000000000000.0 s"}},
};

class GroupTextsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTextsTest, PlaneOneObservesPlaneTwo) {
    const GroupCase& c = GetParam();
    PlaneInputs in = planes(c.beta1, c.beta2, "");
    setRest(in[1], c.length, c.mass, c.time);
    const GroupTexts got = results(in)[group(1, 2)];
    EXPECT_EQ(got.speed, c.expected.speed);
    EXPECT_EQ(got.length, c.expected.length);
    EXPECT_EQ(got.mass, c.expected.mass);
    EXPECT_EQ(got.time, c.expected.time);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupTextsTest, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    const char* v1;
    const char* v2;
    const char* v3;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"exactly_c_in_plane_1", "1", "0", "0"},
    {"exactly_c_in_plane_2", "0", "1", "0"},
    {"exactly_c_in_plane_3", "0", "0", "1.0"},
    {"above_c", "0.2", "1.5", "0"},
    {"minus_c", "-1", "0", "0"},
    {"minus_one_and_a_half_c", "0", "0", "-1.5"},
    {"far_to_the_left", "-2", "0.5", "0"},
    {"all_three_too_fast", "2", "3", "-4"},
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithTheMessage) {
    const RefusalCase& c = GetParam();
    const RelativityOutcome out = relativityMethod(planes(c.v1, c.v2, c.v3));
    const auto* refusal = std::get_if<Refusal>(&out);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->message, "Faster than light travel is not permitted, use only numbers below 1.0 c");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RelativityMethod, JustBelowLightInEveryPlaneIsAccepted) {
    PlaneInputs in = planes("0.999", "-0.999", "0.999");
    for (auto& p : in) setRest(p, "1", "1", "1");
    const GroupResults r = results(in);
    for (const GroupTexts& g : r) {
        EXPECT_NE(g.length, "L: ");
        EXPECT_NE(g.mass, "m: ");
        EXPECT_NE(g.time, "t: ");
    }
}

TEST(RelativityMethod, AllEmptyShowsZeroSpeedsAndBarePrefixes) {
    const GroupResults r = results(PlaneInputs{});
    for (const GroupTexts& g : r) {
        EXPECT_EQ(g.speed, "v: .0 c");
        EXPECT_EQ(g.length, "L: ");
        EXPECT_EQ(g.mass, "m: ");
        EXPECT_EQ(g.time, "t: ");
    }
}

TEST(RelativityMethod, EachGroupShowsTheObservedPlanesRestValues) {
    PlaneInputs in = planes("0", "0", "0");
    setRest(in[0], "1", "2", "3");
    setRest(in[1], "4", "5", "6");
    setRest(in[2], "7", "8", "9");
    const GroupResults r = results(in);
    struct Row {
        int observer, observed;
        const char* length;
    };
    const Row rows[] = {{1, 2, "L: 4.0 m"}, {2, 1, "L: 1.0 m"}, {1, 3, "L: 7.0 m"},
                        {3, 1, "L: 1.0 m"}, {2, 3, "L: 7.0 m"}, {3, 2, "L: 4.0 m"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.observer) + " observes " + std::to_string(row.observed));
        EXPECT_EQ(r[group(row.observer, row.observed)].length, row.length);
    }
}

TEST(RelativityMethod, TheTwoGroupsOfAPairShowOppositeSpeeds) {
    const GroupResults r = results(planes("0.3", "-0.7", "0.9"));
    struct Row {
        int observer, observed;
        const char* speed;
    };
    const Row rows[] = {
        {1, 2, "v: -.826 c"}, {2, 1, "v: .826 c"},   // (−0.7 − 0.3) / (1 + 0.21)
        {1, 3, "v: .822 c"},  {3, 1, "v: -.822 c"},  // (0.9 − 0.3) / (1 − 0.27)
        {2, 3, "v: .982 c"},  {3, 2, "v: -.982 c"},  // (0.9 + 0.7) / (1 + 0.63)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.observer) + " observes " + std::to_string(row.observed));
        EXPECT_EQ(r[group(row.observer, row.observed)].speed, row.speed);
    }
}

TEST(RelativityMethod, HalfAgainstRestIsHalfBothWays) {
    const GroupResults r = results(planes("0.5", "0", ""));
    EXPECT_EQ(r[group(1, 2)].speed, "v: -.5 c");
    EXPECT_EQ(r[group(2, 1)].speed, "v: .5 c");
}

TEST(RelativeVelocity, SeesTheOtherPlaneFromTheObserversFrame) {
    const double c = kSpeedOfLight;
    EXPECT_EQ(relativeVelocity(0.5 * c, 0.5 * c), 0.0);
    EXPECT_DOUBLE_EQ(relativeVelocity(0.5 * c, -0.5 * c), -0.8 * c);
    EXPECT_DOUBLE_EQ(relativeVelocity(0.0, 0.25 * c), 0.25 * c);
    EXPECT_DOUBLE_EQ(relativeVelocity(0.25 * c, 0.0), -0.25 * c);
    EXPECT_DOUBLE_EQ(relativeVelocity(0.6 * c, -0.6 * c), -1.2 / 1.36 * c);
}

// Rapidities add: the observed plane's rapidity in the observer's frame is
// atanh(βj) − atanh(βi), and its γ is γi·γj·(1 − βi·βj).
TEST(RelativeVelocity, AgreesWithRapiditiesOverRandomPlanes) {
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> beta(-0.999, 0.999);
    for (int n = 0; n < 2000; ++n) {
        const double bi = beta(rng), bj = beta(rng);
        const double u = relativeVelocity(kSpeedOfLight * bi, kSpeedOfLight * bj) / kSpeedOfLight;
        SCOPED_TRACE(std::to_string(bi) + " observes " + std::to_string(bj));
        EXPECT_NEAR(u, std::tanh(std::atanh(bj) - std::atanh(bi)), 1e-12);
        EXPECT_EQ(u, -relativeVelocity(kSpeedOfLight * bj, kSpeedOfLight * bi) / kSpeedOfLight);
        EXPECT_LT(std::fabs(u), 1.0);
        const double gammaI = 1.0 / std::sqrt(1.0 - bi * bi), gammaJ = 1.0 / std::sqrt(1.0 - bj * bj);
        EXPECT_NEAR(1.0 / std::sqrt(1.0 - u * u), gammaI * gammaJ * (1.0 - bi * bj), 1e-8 * gammaI * gammaJ);
    }
}

// The shown length, mass and time of random planes against L0/γ, γ·m0 and γ·t0
// with γ from the two planes' own γ, to the three decimals shown.
TEST(RelativityMethod, ShownFiguresAgreeWithTheirGammaOverRandomPlanes) {
    std::mt19937_64 rng(7001);
    std::uniform_real_distribution<double> beta(-0.95, 0.95);
    std::uniform_real_distribution<double> rest(0.5, 50.0);
    const auto number = [](const std::string& text) {
        return std::strtod(text.c_str() + text.find(' ') + 1, nullptr);
    };
    for (int n = 0; n < 300; ++n) {
        const double bi = beta(rng), bj = beta(rng), l0 = rest(rng), m0 = rest(rng), t0 = rest(rng);
        PlaneInputs in = planes(std::to_string(bi).c_str(), std::to_string(bj).c_str(), "");
        setRest(in[1], std::to_string(l0).c_str(), std::to_string(m0).c_str(), std::to_string(t0).c_str());
        // The values as typed, since the texts carry six decimals.
        const double ti = std::strtod(in[0].velocity.c_str(), nullptr), tj = std::strtod(in[1].velocity.c_str(), nullptr);
        const double L = std::strtod(in[1].length.c_str(), nullptr), M = std::strtod(in[1].mass.c_str(), nullptr),
                     T = std::strtod(in[1].time.c_str(), nullptr);
        const double gamma = (1.0 - ti * tj) / std::sqrt((1.0 - ti * ti) * (1.0 - tj * tj));
        const GroupResults r = results(in);
        const GroupTexts& g = r[group(1, 2)];
        SCOPED_TRACE(in[0].velocity + " observes " + in[1].velocity);
        EXPECT_NEAR(number(g.speed), (tj - ti) / (1.0 - ti * tj), 0.0005 + 1e-12);
        EXPECT_NEAR(number(g.length), L / gamma, 0.0005 + 1e-9 * L);
        EXPECT_NEAR(number(g.mass), M * gamma, 0.0005 + 1e-9 * M * gamma);
        EXPECT_NEAR(number(g.time), T * gamma, 0.0005 + 1e-9 * T * gamma);
        EXPECT_EQ(r[group(2, 1)].speed.substr(3), g.speed[3] == '-' ? g.speed.substr(4) : "-" + g.speed.substr(3));
    }
}

// Long lengths, masses and times over random planes: each shows no more
// digits than a double carries (at most 17 significant ones, then zeros; its
// fixed form wrote out the double's binary value, ...547037184.0), and reads
// as the value worked out here in long double to 15 digits.
TEST(RelativityMethod, LongResultsShowTheirDigitsOverRandomPlanes) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> beta(-0.9, 0.9), mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(16, 35);
    const auto typed = [&](double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.6f", v);
        return std::string(buffer);
    };
    for (int n = 0; n < 2000; ++n) {
        PlaneInputs in = planes(typed(beta(rng)).c_str(), typed(beta(rng)).c_str(), "");
        const std::string rest[] = {typed(mantissa(rng)) + "e" + std::to_string(exponent(rng)),
                                    "-" + typed(mantissa(rng)) + "e" + std::to_string(exponent(rng)),
                                    typed(mantissa(rng)) + "e" + std::to_string(exponent(rng))};
        setRest(in[1], rest[0].c_str(), rest[1].c_str(), rest[2].c_str());
        const long double bi = std::strtold(in[0].velocity.c_str(), nullptr);
        const long double bj = std::strtold(in[1].velocity.c_str(), nullptr);
        const long double u = (bj - bi) / (1 - bi * bj);
        const long double f = std::sqrt(1 - u * u);
        const long double expected[] = {f * std::strtold(rest[0].c_str(), nullptr),
                                        std::strtold(rest[1].c_str(), nullptr) / f,
                                        std::strtold(rest[2].c_str(), nullptr) / f};
        const GroupResults r = results(in);
        const GroupTexts& g = r[group(1, 2)];
        const std::string texts[] = {g.length, g.mass, g.time};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(in[0].velocity + " observes " + in[1].velocity + " with " + rest[k] + ": " + texts[k]);
            const std::size_t start = texts[k].find(' ') + 1, end = texts[k].find(' ', start);
            const std::string number = texts[k].substr(start, end - start);
            std::string significant;
            for (char ch : number.substr(0, number.find('.')))
                if (ch >= '0' && ch <= '9' && (ch != '0' || !significant.empty())) significant += ch;
            significant.erase(significant.find_last_not_of('0') + 1);
            EXPECT_LE(significant.size(), 17u);
            const long double shown = std::strtold(number.c_str(), nullptr);
            EXPECT_LE(std::fabs(shown - expected[k]), 1e-15L * std::fabs(expected[k]));
        }
    }
}

// The speed of random pairs next to c, each way and the same way, against
// the velocity addition worked out exactly in whole numbers on the typed
// decimals: with βx = bx / 10^n for the whole numbers bx = ±(10^n − ax),
//   u/c = 10^n·(bj − bi) / (10^2n − bi·bj),
// exact within 128 bits for n up to 17, then rounded to the thousandths shown.
TEST(RelativityMethod, SpeedsNextToLightAgreeWithExactArithmeticOverRandomPlanes) {
    using Wide = __int128;
    std::mt19937_64 rng(1101);
    const auto typed = [](bool negative, std::uint64_t digits, int n) {
        std::string d = std::to_string(digits);
        d.insert(0, static_cast<std::size_t>(n) - d.size(), '0');
        return std::string(negative ? "-0." : "0.") + d;
    };
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + static_cast<int>(rng() % 17);
        std::uint64_t scale = 1;
        for (int k = 0; k < n; ++k) scale *= 10;
        // κ = a / 10^n from 10^-n up to 0.5: every plane at half c or faster.
        const std::uint64_t largest = std::min<std::uint64_t>(9999, scale / 2);
        const std::uint64_t ai = 1 + rng() % largest, aj = 1 + rng() % largest;
        const bool negI = rng() & 1, negJ = rng() & 1;
        const std::string ti = typed(negI, scale - ai, n), tj = typed(negJ, scale - aj, n);
        // A decimal whose double is 1 reads as light speed and is refused.
        if (std::fabs(std::strtod(ti.c_str(), nullptr)) >= 1 || std::fabs(std::strtod(tj.c_str(), nullptr)) >= 1)
            continue;
        const Wide bi = (negI ? -1 : 1) * Wide(scale - ai), bj = (negJ ? -1 : 1) * Wide(scale - aj);
        const Wide numerator = Wide(scale) * (bj - bi) * 1000;  // thousandths of c
        const Wide denominator = Wide(scale) * Wide(scale) - bi * bj;
        const Wide magnitude = numerator < 0 ? -numerator : numerator;
        Wide thousandths = magnitude / denominator;
        const Wide twiceRest = 2 * (magnitude % denominator);
        // Within a billionth of a half the last shown digit is the double's to choose.
        const Wide offHalf = twiceRest > denominator ? twiceRest - denominator : denominator - twiceRest;
        const Wide billion = 1000000000;
        if (offHalf < (denominator + billion - 1) / billion) continue;  // offHalf·10⁹ < denominator, in range
        if (twiceRest > denominator) ++thousandths;
        const long long expected = static_cast<long long>(numerator < 0 ? -thousandths : thousandths);

        const GroupResults r = results(planes(ti.c_str(), tj.c_str(), ""));
        const std::string& speed = r[group(1, 2)].speed;
        SCOPED_TRACE(ti + " observes " + tj + ": " + speed);
        ASSERT_EQ(std::llround(std::strtod(speed.c_str() + 3, nullptr) * 1000), expected);
        const std::string& back = r[group(2, 1)].speed;
        const std::string opposite =
            speed[3] == '-' ? speed.substr(4) : (speed == "v: .0 c" ? speed.substr(3) : "-" + speed.substr(3));
        ASSERT_EQ(back.substr(3), opposite);
    }
}

// γ = 1/f of pairs near c against references worked out to 50 digits from
// the typed decimals: the factor keeps at least twelve of its digits.
TEST(ContractionFactor, NamedPairsAgainstFiftyDigitReferences) {
    struct Pair {
        const char* name;
        const char* observer;
        const char* observed;
        double gamma;
    };
    const Pair pairs[] = {
        {"closingAtASpeedThatRoundsToC", "-0.99999999", "0.99999999", 99999999.5000000025},
        {"aMillionFromRest", "0", "0.9999999999995", 1000000.000000125},
        {"oppositeAtPoint999999", "0.999999", "-0.999999", 999999.50000025000012},
        {"sameDirectionNearC", "0.999", "0.999999999", 500.12554664449303309},
        {"sameVelocity", "0.99999999", "0.99999999", 1.0},
        {"moderate", "0.9", "-0.8", 6.5765843709561039560},
        {"negativeExponentForm", "-9.99999e-1", "0", 707.10695796330911233},
    };
    for (const Pair& p : pairs) {
        const double f = contractionFactor(planeVelocity(p.observer), planeVelocity(p.observed));
        EXPECT_NEAR(1.0 / f, p.gamma, 1e-12 * p.gamma) << p.name;
    }
}

TEST(DecimalComplement, WorksOnTheTypedDigits) {
    struct Case {
        const char* number;
        double complement;
    };
    const Case cases[] = {
        {"0.9999999999995", 5e-13}, {".5", 0.5},        {"-0.75", 0.25},     {"9.5e-1", 0.05},
        {"0.99999999", 1e-8},       {"0.6e0", 0.4},     {"950e-3", 0.05},    {"0.000099e4", 0.01},
        {"0.4", -7.0},              {"1.5", -7.0},      {"1", -7.0},         {"0", -7.0},
        // Exponents at the ends of their range: far from [0.5, 1), never wrapped around into it.
        {"99e9223372036854775807", -7.0},                {"0.5e9223372036854775807", -7.0},
        {"5e-9223372036854775808", -7.0},                {"5e99999999999999999999", -7.0},
        // Leading zeros move the point further down from the lowest exponent.
        {"0.05e-9223372036854775808", -7.0},             {"0.00000000075e-9223372036854775800", -7.0},
    };
    for (const Case& c : cases) EXPECT_EQ(decimalComplement(c.number, -7.0), c.complement) << c.number;
}

// Random pairs near c typed as decimals, βk = ±(1 − κk) with κk = m·10⁻ᵏ,
// against γ from the exact complements in long double:
//   1 − β² = κ(2 − κ),   1 − βi·βj = κi + κj − κi·κj (same sign)
//                                  = 2 − κi − κj + κi·κj (opposite signs).
TEST(ContractionFactor, RandomPairsNearLightAgainstExactComplements) {
    std::mt19937_64 rng(1905);
    std::uniform_int_distribution<int> mantissa(1, 999), power(4, 15), sign(0, 1);
    for (int n = 0; n < 2000; ++n) {
        long double kappa[2];
        std::string typed[2];
        bool negative[2];
        for (int k = 0; k < 2; ++k) {
            const int m = mantissa(rng), p = power(rng);
            kappa[k] = m * std::pow(10.0L, -p);
            // 1 − m·10⁻ᵖ written out: "0." then the p digits of 10ᵖ − m.
            long long whole = 1;
            for (int d = 0; d < p; ++d) whole *= 10;
            std::string rest = std::to_string(whole - m);
            rest.insert(0, static_cast<std::size_t>(p) - rest.size(), '0');
            negative[k] = sign(rng) == 1;
            typed[k] = (negative[k] ? "-0." : "0.") + rest;
        }
        const long double restI = kappa[0] * (2 - kappa[0]), restJ = kappa[1] * (2 - kappa[1]);
        const long double denominator = negative[0] == negative[1]
                                            ? kappa[0] + kappa[1] - kappa[0] * kappa[1]
                                            : 2 - kappa[0] - kappa[1] + kappa[0] * kappa[1];
        const long double gamma = denominator / std::sqrt(restI * restJ);
        const double f = contractionFactor(planeVelocity(typed[0]), planeVelocity(typed[1]));
        SCOPED_TRACE(typed[0] + " observes " + typed[1]);
        ASSERT_NEAR(1.0 / f, static_cast<double>(gamma), 1e-12 * static_cast<double>(gamma));
    }
}

TEST(ObservationGroups, CarryTheLabelNames) {
    EXPECT_EQ(kObservationGroups[group(1, 2)].lengthLabel, "p1p2L1");
    EXPECT_EQ(kObservationGroups[group(2, 1)].lengthLabel, "p2p1L1");
    EXPECT_EQ(kObservationGroups[group(3, 2)].massLabel, "bp3p2m1");
    EXPECT_EQ(kObservationGroups[group(1, 3)].caption, "Plane #1 observes plane #3 as");
}

}  // namespace
