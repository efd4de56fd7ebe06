// The situation catalogue: its rows agree with themselves, and the texts
// that were corrected read as the physics of each set-up requires.
#include <gtest/gtest.h>

#include <string>

#include "core/forces/situation_catalogue.h"

namespace orrimax::forces {
namespace {

// A running count ties table order to identity: the third entry must have number 3 and letter 'C'.
// Both lookups are compared by address, so they have to return the table's own element, not an
// equal copy.
TEST(Catalogue, EveryEntryIsConsistent) {
    int number = 0;
    for (const Situation& s : situations()) {
        ++number;
        SCOPED_TRACE(std::string(1, s.letter));
        EXPECT_EQ(s.number, number);
        EXPECT_EQ(s.letter, 'A' + number - 1);
        EXPECT_EQ(situationByNumber(number), &s);
        EXPECT_EQ(situationByCaption(std::string(1, s.letter)), &s);
        // These limits are ASSERTs because the row lookups below index with gravityRow; a failure
        // ends the whole test, leaving later entries unchecked.
        ASSERT_GE(s.rowCount, 3);
        ASSERT_LE(s.rowCount, kRowCount);
        ASSERT_LT(s.gravityRow, s.rowCount);
        EXPECT_EQ(s.rows[static_cast<std::size_t>(s.gravityRow)].name, "g =");
        EXPECT_EQ(s.rows[static_cast<std::size_t>(s.gravityRow)].unit, "m/s²");
        // Used rows are packed at the front: with a rowCount of 3, rows 0 to 2 have names and the
        // rest are empty.
        for (int i = 0; i < kRowCount; ++i) EXPECT_EQ(s.rows[static_cast<std::size_t>(i)].name.empty(), i >= s.rowCount) << i;
        EXPECT_EQ(s.scene, "fbd_sim" + std::string(1, s.letter));
        EXPECT_EQ(s.icon, "Force_Set_" + std::string(1, s.letter));
        for (int k = 0; k < 8; ++k) {
            // Five bytes cover the prefix, since the subscript digit takes three in UTF-8. Each
            // half of the eight lines has two for m₁, then two for m₂, so k = 6 must start with
            // "m₂:".
            const std::string_view eq = s.equations[static_cast<std::size_t>(k)];
            EXPECT_EQ(eq.substr(0, 5), (k % 4) < 2 ? "m₁:" : "m₂:") << k;
        }
    }
}

// Entry 9, 'I', is the last to expect a name such as "fbd_simI_alt"; from 'J' on the field repeats
// the ordinary scene.
TEST(Catalogue, FrictionlessScenesExistForAToIOnly) {
    for (const Situation& s : situations()) {
        const bool own = s.number <= 9;
        EXPECT_EQ(s.sceneNoFriction, own ? std::string(s.scene) + "_alt" : std::string(s.scene)) << s.letter;
    }
}

// Numbering starts at 1, and captions match whole and in upper case, so "a" and "AB" find nothing.
TEST(Catalogue, LookupOutsideTheTableFindsNothing) {
    for (int n : {0, -1, 14}) EXPECT_EQ(situationByNumber(n), nullptr) << n;
    for (const char* caption : {"", "N", "a", "AB", "Untitled"}) EXPECT_EQ(situationByCaption(caption), nullptr) << caption;
}

struct TextCase {
    const char* name;
    char letter;
    int equation;  // 0 to 7
    const char* text;
};

// Equation lines as each set-up's forces require.
const TextCase kCorrected[] = {
    {"C_normalBalancesWeightComponent", 'C', 1, "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0"},
    {"C_normalWithoutFriction", 'C', 5, "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0"},
    {"D_normalBalancesWeightComponent", 'D', 1, "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0"},
    {"H_massTwoAccelerates", 'H', 2, "m₂:    ΣFx = T - m₂g·sinθ₂ - µm₂g·cosθ₂ = m₂a"},
    {"H_massTwoWithoutFriction", 'H', 6, "m₂:    ΣFx = T - m₂g·sinθ₂ = m₂a"},
    {"I_massTwoAccelerates", 'I', 2, "m₂:   ΣFx = m₂g·sinθ₂ - µm₂g·cosθ₂ - T = m₂a"},
    {"I_massTwoWithoutFriction", 'I', 6, "m₂:   ΣFx = m₂g·sinθ₂ - T = m₂a"},
    {"J_massTwoRisesWithoutFriction", 'J', 7, "m₂:     ΣFy = T - m₂g = m₂a"},
    {"K_unchanged", 'K', 3, "m₂:    ΣFy = m₂g - T= m₂a"},
    {"A_greekMu", 'A', 0, "m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a"},
};

class CorrectedText : public testing::TestWithParam<TextCase> {};

TEST_P(CorrectedText, Reads) {
    const TextCase& c = GetParam();
    const Situation* s = situationByCaption(std::string(1, c.letter));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->equations[static_cast<std::size_t>(c.equation)], c.text);
}

// The name becomes the test's suffix, so it must be unique and limited to ASCII letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Equations, CorrectedText, testing::ValuesIn(kCorrected),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Rows count from 0; µs at index 3 is a ratio of forces, hence its empty unit.
TEST(Catalogue, RampWithoutPullHasItsUnitsOnTheRightRows) {
    const Situation* b = situationByCaption("B");
    EXPECT_EQ(b->rows[1].unit, "m/s²");
    EXPECT_EQ(b->rows[3].unit, "");
    EXPECT_EQ(b->rows[3].name, "µs =");
}

}  // namespace
}  // namespace orrimax::forces
