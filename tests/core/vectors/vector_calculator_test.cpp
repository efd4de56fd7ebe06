// The vector calculator's model: entry by magnitude and direction or by
// components, the write-backs into the list, the resultant's read-outs by
// quadrant, axes and the origin, selection with range checks, and one
// vector's data kept across a switch of its entry mode.
#include <gtest/gtest.h>

#include "core/vectors/vector_calculator.h"

using namespace orrimax::vectors;

namespace {

// Types a magnitude and an angle (or X and Y) into the current vector.
void type(VectorCalculator& c, const std::string& first, const std::string& second) {
    c.editField(0, first, c.fieldTexts()[1]);
    c.editField(1, second, first);
}

struct ResultantCase {
    const char* name;
    int quadrant;
    Reference reference;
    const char* x;
    const char* y;
    const char* fromHorizontal;
    const char* fromVertical;
    const char* fromOrigin;  // nullptr: not checked
    bool xRed, yRed;
    const char* picture1;
};

class TenAtThirty : public ::testing::TestWithParam<ResultantCase> {};

TEST_P(TenAtThirty, ComponentsAndWording) {
    const ResultantCase& t = GetParam();
    VectorCalculator c;
    c.setQuadrant(t.quadrant);
    c.setReference(t.reference);
    type(c, "10", "30");
    EXPECT_EQ(c.vector(0).x, t.x);
    EXPECT_EQ(c.vector(0).y, t.y);
    const CalculatorReadouts& r = c.readouts();
    EXPECT_EQ(r.xSum, t.x);
    EXPECT_EQ(r.ySum, t.y);
    EXPECT_EQ(r.magnitude, "M = 10.00");
    EXPECT_EQ(r.angleFromHorizontal, t.fromHorizontal);
    EXPECT_EQ(r.angleFromVertical, t.fromVertical);
    if (t.fromOrigin) {
        EXPECT_EQ(r.angleFromOrigin, t.fromOrigin);
    }
    EXPECT_EQ(r.xSumNegative, t.xRed);
    EXPECT_EQ(r.ySumNegative, t.yRed);
    EXPECT_EQ(r.horizontalPicture, t.picture1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TenAtThirty,
    ::testing::Values(
        ResultantCase{"I_horizontal", 1, Reference::Horizontal, "8.66", "5.00", "\u03B8 = 30.00\u00BA North of East",
                      "\u0278 = 60.00\u00BA East of North", "\u03B8 = 30.00\u00BA", false, false, "quad1horizontal"},
        ResultantCase{"II_horizontal", 2, Reference::Horizontal, "-8.66", "5.00", "\u03B8 = 30.00\u00BA North of West",
                      "\u0278 = 60.00\u00BA West of North", "\u03B8 = 150.00\u00BA", true, false, "quad2horizontal"},
        ResultantCase{"III_horizontal", 3, Reference::Horizontal, "-8.66", "-5.00",
                      "\u03B8 = 30.00\u00BA South of West", "\u0278 = 60.00\u00BA West of South",
                      "\u03B8 = 210.00\u00BA", true, true, "quad3horizontal"},
        ResultantCase{"IV_horizontal", 4, Reference::Horizontal, "8.66", "-5.00", "\u03B8 = 30.00\u00BA South of East",
                      "\u0278 = 60.00\u00BA East of South", "\u03B8 = 330.00\u00BA", false, true, "quad4horizontal"},
        ResultantCase{"I_vertical", 1, Reference::Vertical, "5.00", "8.66", "\u03B8 = 60.00\u00BA North of East",
                      "\u0278 = 30.00\u00BA East of North", nullptr, false, false, "quad1horizontal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resultant, StraightUpIsJustPastNinetyInSinglePrecision) {
    VectorCalculator c;
    type(c, "10", "90");
    const CalculatorReadouts& r = c.readouts();
    EXPECT_TRUE(r.xSumNegative) << "X is about -4.4e-7 in float";
    EXPECT_EQ(r.angleFromHorizontal, "\u03B8 = 90.00\u00BA North of West");
    EXPECT_EQ(r.angleFromVertical, "\u0278 = .00\u00BA West of North");
    EXPECT_EQ(r.angleFromOrigin, "\u03B8 = 90.00\u00BA");
}

// A resultant on an axis is worded afresh, never left from the last one.
struct AxisCase {
    const char* name;
    const char* x;
    const char* y;
    const char* fromHorizontal;
    const char* fromVertical;
    const char* fromOrigin;
    bool xRed, yRed;
};

class OnAnAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(OnAnAxis, Recomputed) {
    const AxisCase& t = GetParam();
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "-5", "-5");  // a resultant inside quadrant III first
    type(c, t.x, t.y);
    const CalculatorReadouts& r = c.readouts();
    EXPECT_EQ(r.magnitude, "M = 7.00");
    EXPECT_EQ(r.angleFromHorizontal, t.fromHorizontal);
    EXPECT_EQ(r.angleFromVertical, t.fromVertical);
    EXPECT_EQ(r.angleFromOrigin, t.fromOrigin);
    EXPECT_EQ(r.xSumNegative, t.xRed);
    EXPECT_EQ(r.ySumNegative, t.yRed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OnAnAxis,
    ::testing::Values(AxisCase{"east", "7", "0", "\u03B8 = .00\u00BA North of East",
                               "\u0278 = 90.00\u00BA East of North", "\u03B8 = .00\u00BA", false, false},
                      AxisCase{"north", "0", "7", "\u03B8 = 90.00\u00BA North of East",
                               "\u0278 = .00\u00BA East of North", "\u03B8 = 90.00\u00BA", false, false},
                      AxisCase{"west", "-7", "0", "\u03B8 = .00\u00BA North of West",
                               "\u0278 = 90.00\u00BA West of North", "\u03B8 = 180.00\u00BA", true, false},
                      AxisCase{"south", "0", "-7", "\u03B8 = 90.00\u00BA South of East",
                               "\u0278 = .00\u00BA East of South", "\u03B8 = 270.00\u00BA", false, true},
                      AxisCase{"west_with_negative_zero", "-7", "-0", "\u03B8 = .00\u00BA North of West",
                               "\u0278 = 90.00\u00BA West of North", "\u03B8 = 180.00\u00BA", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resultant, OnTheEastAxisByMagnitudeAndAngle) {
    VectorCalculator c;
    type(c, "7", "45");
    c.editField(1, "0", "7");  // exactly (7, 0)
    EXPECT_EQ(c.readouts().angleFromHorizontal, "\u03B8 = .00\u00BA North of East");
    EXPECT_EQ(c.readouts().horizontalPicture, "quad1horizontal");
}

TEST(Resultant, AtTheOriginTheAnglesReturnToTheirPlaceholders) {
    VectorCalculator c;
    type(c, "10", "30");
    ASSERT_NE(c.readouts().angleFromHorizontal, kAnglePlaceholder);
    c.editField(0, "0", "30");
    const CalculatorReadouts& r = c.readouts();
    EXPECT_EQ(r.xSum, ".00");
    EXPECT_EQ(r.ySum, ".00");
    EXPECT_EQ(r.magnitude, "M = .00");
    EXPECT_EQ(r.angleFromHorizontal, kAnglePlaceholder);
    EXPECT_EQ(r.angleFromOrigin, kAnglePlaceholder);
    EXPECT_TRUE(r.horizontalPicture.empty());
    EXPECT_FALSE(r.xSumNegative);
    EXPECT_EQ(r.angleFromHorizontal.find("nan"), std::string::npos);
}

struct ComponentsCase {
    const char* name;
    const char* x;
    const char* y;
    const char* magnitude;
    const char* angle;
    int quadrant;
};

class ByComponents : public ::testing::TestWithParam<ComponentsCase> {};

TEST_P(ByComponents, MagnitudeAndAngleCells) {
    const ComponentsCase& t = GetParam();
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, t.x, t.y);
    EXPECT_EQ(c.vector(0).magnitude, t.magnitude);
    EXPECT_EQ(c.vector(0).angle, t.angle);
    EXPECT_EQ(c.vector(0).quadrant, t.quadrant);
}

INSTANTIATE_TEST_SUITE_P(Table, ByComponents,
                         ::testing::Values(ComponentsCase{"three_four", "3", "4", "5.000", "53.130", 1},
                                           ComponentsCase{"minus_three_four", "-3", "4", "5.000", "53.130", 2},
                                           ComponentsCase{"minus_both", "-3", "-4", "5.000", "53.130", 3},
                                           ComponentsCase{"up_axis", "0", "4", "4.000", "90.000", 1},
                                           ComponentsCase{"east_axis", "3", "0", "3.000", "0", 1},
                                           ComponentsCase{"zero", "0", "0", ".000", "0", 1},
                                           ComponentsCase{"not_a_number", "abc", "4", "4.000", "90.000", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ByComponents, ReadoutsOfThreeFour) {
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "3", "4");
    EXPECT_EQ(c.readouts().magnitude, "M = 5.00");
    EXPECT_EQ(c.readouts().angleFromHorizontal, "\u03B8 = 53.13\u00BA North of East");
}

TEST(ModeSwitch, ConvertsTheSameVectorBothWays) {
    VectorCalculator c;
    c.setReference(Reference::Vertical);
    type(c, "10", "30");  // 30 from the vertical: X 5.00, Y 8.66
    c.setMode(EntryMode::Components);
    EXPECT_EQ(c.fieldTexts()[0], "5.00");
    EXPECT_EQ(c.fieldTexts()[1], "8.66");
    EXPECT_EQ(c.vector(0).magnitude, "10.000");
    // Still measured from the vertical: the angle stays about 30, not 60.
    EXPECT_EQ(c.vector(0).angle, "30.001");
    c.setMode(EntryMode::MagnitudeDirection);
    EXPECT_EQ(c.fieldTexts()[0], "10.000");
    EXPECT_EQ(c.fieldTexts()[1], "30.001");
    EXPECT_EQ(c.vector(0).x, "5.00");
    EXPECT_EQ(c.vector(0).y, "8.66");
}

TEST(ModeSwitch, ComponentsInAnotherQuadrantComeBackThere) {
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "-3", "-4");
    c.setMode(EntryMode::MagnitudeDirection);
    EXPECT_EQ(c.currentVector().quadrant, 3);
    EXPECT_EQ(c.vector(0).x, "-3.00");
    EXPECT_EQ(c.vector(0).y, "-4.00");
}

TEST(ModeSwitch, NeverTouchesAnotherVector) {
    VectorCalculator c;
    type(c, "10", "30");  // vector 1 by magnitude and direction
    ASSERT_TRUE(c.select(1));
    c.setMode(EntryMode::Components);
    type(c, "3", "4");  // vector 2 by components
    const CalculatorVector& first = c.vector(0);
    EXPECT_EQ(first.magnitude, "10");
    EXPECT_EQ(first.angle, "30");
    EXPECT_EQ(first.mode, EntryMode::MagnitudeDirection);
    EXPECT_EQ(c.readouts().xSum, "11.66");
    EXPECT_EQ(c.readouts().ySum, "9.00");
    ASSERT_TRUE(c.select(0));
    EXPECT_EQ(c.mode(), EntryMode::MagnitudeDirection);
    EXPECT_EQ(c.fieldTexts()[0], "10");
    ASSERT_TRUE(c.select(1));
    EXPECT_EQ(c.mode(), EntryMode::Components);
    EXPECT_EQ(c.fieldTexts()[0], "3");
}

TEST(Selection, RangeChecked) {
    VectorCalculator c;
    EXPECT_FALSE(c.select(-1));
    EXPECT_FALSE(c.select(24));
    EXPECT_EQ(c.current(), 0);
    EXPECT_FALSE(c.previous());
    ASSERT_TRUE(c.select(23));
    EXPECT_FALSE(c.next());
    EXPECT_EQ(c.current(), 23);
    EXPECT_EQ(c.vector(-1).magnitude, "0");
    EXPECT_EQ(c.vector(99).x, "0");
}

TEST(Selection, OnlyTheCurrentVectorsComponentsAreWritten) {
    VectorCalculator c;
    type(c, "10", "30");
    ASSERT_TRUE(c.select(4));
    c.setQuadrant(3);
    EXPECT_EQ(c.vector(4).quadrant, 3);
    EXPECT_EQ(c.vector(0).quadrant, 1);
    EXPECT_EQ(c.vector(3).x, "0") << "an untouched vector keeps its texts";
    EXPECT_EQ(c.quadrantPicture(), "quad3horizontal");
    c.toggleReference();
    EXPECT_EQ(c.quadrantPicture(), "quad3vertical");
    c.toggleReference();
    EXPECT_EQ(c.currentVector().reference, Reference::Horizontal);
}

TEST(Entry, TextStoredAsTyped) {
    VectorCalculator c;
    ASSERT_TRUE(c.select(2));
    c.editField(0, "12.5", "0");
    c.editField(1, "-40", "12.5");
    EXPECT_EQ(c.vector(2).magnitude, "12.5");
    EXPECT_EQ(c.vector(2).angle, "-40");
    EXPECT_EQ(c.vector(2).quadrant, 1);
    c.setQuadrant(9);
    EXPECT_EQ(c.vector(2).quadrant, 1) << "no quadrant outside 1 to 4";
}

TEST(Fresh, AllZeroVectors) {
    VectorCalculator c;
    c.compute();
    EXPECT_EQ(c.readouts().xSum, ".00");
    EXPECT_EQ(c.readouts().magnitude, "M = .00");
    EXPECT_EQ(c.readouts().angleFromHorizontal, kAnglePlaceholder);
    EXPECT_EQ(c.quadrantPicture(), "quad1horizontal");
}

}  // namespace
