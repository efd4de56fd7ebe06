// The planet presets: the texts a choice writes and what the computation reads back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/gravity/planet_presets.h"
#include "core/numbers/number_text.h"

using namespace orrimax;
using namespace orrimax::gravity;

namespace {

// Checks each preset's mass, radius and distance from the sun as the exact text presetTexts
// returns for its row. Further tests read such texts back through parseNumber, try rows just
// outside the table and confirm which body is the default.
struct PresetCase {
    const char* name;
    int row;
    const char* mass;
    const char* radius;
    const char* distance;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

// Exact binary values rounded halves to even: Venus, Mars and Uranus's distance keep the lower digit.
const PresetCase kPresets[] = {
    {"Mercury", 0, "3.302e+23", "2.440e+6", "5.790e+10"},
    {"Venus", 1, "4.868e+24", "6.052e+6", "1.082e+11"},
    {"Earth", 2, "5.974e+24", "6.378e+6", "1.496e+11"},
    {"Mars", 3, "6.418e+23", "3.397e+6", "2.279e+11"},
    {"Jupiter", 4, "1.899e+27", "7.149e+7", "7.786e+11"},
    {"Saturn", 5, "5.685e+26", "6.027e+7", "1.434e+12"},
    {"Uranus", 6, "8.683e+25", "2.556e+7", "2.872e+12"},
    {"Neptune", 7, "1.024e+26", "2.462e+7", "4.495e+12"},
    {"Pluto", 8, "1.500e+22", "1.151e+6", "5.870e+12"},
};

class PresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetTest, TextsUnderTheMask) {
    const PresetCase& c = GetParam();
    // Ties the row number to the body, so a reordered table fails by name and not only by its
    // figures.
    EXPECT_EQ(kPlanetPresets[static_cast<std::size_t>(c.row)].name, c.name);
    const auto texts = presetTexts(c.row);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->mass, c.mass);
    EXPECT_EQ(texts->radius, c.radius);
    EXPECT_EQ(texts->sunDistance, c.distance);
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetTest, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

// The computation receives what the text says, so the text's four digits are all the precision it
// has. Both comparisons are exact: "7.149e+7" must parse to the same double as the literal
// 7.149e7.
TEST(PlanetPresets, JupiterReachesTheComputationWithFourDigits) {
    const auto t = presetTexts(4);
    EXPECT_EQ(parseNumber(t->mass), 1.899e27);
    EXPECT_EQ(parseNumber(t->radius), 7.149e7);
}

// -1 and 9 are the nearest neighbours of rows 0 to 8; they must give an empty result, not the
// first or last body.
TEST(PlanetPresets, RowsOutsideTheTableWriteNothing) {
    EXPECT_FALSE(presetTexts(-1).has_value());
    EXPECT_FALSE(presetTexts(9).has_value());
}

// Compares the name, not the index, so moving Earth within the table without changing
// kDefaultPlanet fails here.
TEST(PlanetPresets, OpensOnEarth) { EXPECT_EQ(kPlanetPresets[kDefaultPlanet].name, "Earth"); }

}  // namespace
