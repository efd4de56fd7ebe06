// The relativistic-effects calculation: speeds of pairs, contracted lengths,
// dilated masses and times, their texts and the refusal of light speed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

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
    {"half_plus_half_is_point_eight", "0.5", "0.5", "100", "100", "1",
     {"v: .8 c", "L: 60.0 m", "m: 166.667 kg", "t: 1.667 s"}},
    {"opposite_halves_cancel", "0.5", "-0.5", "100", "100", "1",
     {"v: .0 c", "L: 100.0 m", "m: 100.0 kg", "t: 1.0 s"}},
    {"both_moving_left_shows_the_sign", "-0.5", "-0.5", "100", "100", "1",
     {"v: -.8 c", "L: 60.0 m", "m: 166.667 kg", "t: 1.667 s"}},
    {"one_plane_at_rest", "0", "0.6", "10", "2", "3",
     {"v: .6 c", "L: 8.0 m", "m: 2.5 kg", "t: 3.75 s"}},
    {"empty_rest_values_show_prefixes", "0.5", "0.5", "", "", "",
     {"v: .8 c", "L: ", "m: ", "t: "}},
    {"text_that_is_no_number_reads_zero", "abc", "0.5", "x", "y", "z",
     {"v: .5 c", "L: ", "m: ", "t: "}},
    {"negative_rest_values_keep_their_sign", "0.5", "0.5", "-100", "-100", "-1",
     {"v: .8 c", "L: -60.0 m", "m: -166.667 kg", "t: -1.667 s"}},
    // 0.99999999 + 0.99999999 rounds to exactly c in double precision: f = 0.
    {"sum_reaching_c_gives_infinite_mass_and_time", "0.99999999", "0.99999999", "5", "7", "2",
     {"v: 1.0 c", "L: ", "m: INF kg", "t: INF s"}},
    {"sum_reaching_c_with_zero_rest_values", "0.99999999", "0.99999999", "5", "0", "",
     {"v: 1.0 c", "L: ", "m: ", "t: "}},
    {"near_light_is_accepted", "0.999", "0", "1000", "1", "1",
     {"v: .999 c", "L: 44.71 m", "m: 22.366 kg", "t: 22.366 s"}},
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

TEST(RelativityMethod, BothGroupsOfAPairShowTheSameSpeed) {
    const GroupResults r = results(planes("0.3", "-0.7", "0.9"));
    EXPECT_EQ(r[group(1, 2)].speed, r[group(2, 1)].speed);
    EXPECT_EQ(r[group(1, 3)].speed, r[group(3, 1)].speed);
    EXPECT_EQ(r[group(2, 3)].speed, r[group(3, 2)].speed);
    EXPECT_EQ(r[group(1, 2)].speed, "v: -.506 c");  // (0.3 − 0.7) / (1 − 0.21)
    EXPECT_EQ(r[group(1, 3)].speed, "v: .945 c");   // (0.3 + 0.9) / (1 + 0.27)
}

TEST(PairSpeed, FollowsTheAdditionFormula) {
    const double c = kSpeedOfLight;
    EXPECT_DOUBLE_EQ(pairSpeed(0.5 * c, 0.5 * c), 0.8 * c);
    EXPECT_EQ(pairSpeed(0.5 * c, -0.5 * c), 0.0);
    EXPECT_DOUBLE_EQ(pairSpeed(0.0, 0.25 * c), 0.25 * c);
    EXPECT_DOUBLE_EQ(pairSpeed(0.9 * c, 0.9 * c), 1.8 / 1.81 * c);
}

TEST(ObservationGroups, CarryTheLabelNames) {
    EXPECT_EQ(kObservationGroups[group(1, 2)].lengthLabel, "p1p2L1");
    EXPECT_EQ(kObservationGroups[group(2, 1)].lengthLabel, "p2p1L1");
    EXPECT_EQ(kObservationGroups[group(3, 2)].massLabel, "bp3p2m1");
    EXPECT_EQ(kObservationGroups[group(1, 3)].caption, "Plane #1 observes plane #3 as");
}

}  // namespace
