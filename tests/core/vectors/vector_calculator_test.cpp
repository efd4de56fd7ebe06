// The vector calculator's model: entry by magnitude and direction or by
// components, the write-backs into the list, the resultant's read-outs by
// quadrant, axes and the origin, selection with range checks, and every
// vector kept as typed across switches of its entry mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/vectors/resultant_sum.h"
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

// Straight up: the list shows X through the single-precision direction, just
// past 90º (about -4.4e-7, ".00"), while the resultant is told from the exact
// axis, so it is worded as (0, 10) typed by components is.
TEST(Resultant, StraightUpIsOnTheAxis) {
    for (const Reference reference : {Reference::Horizontal, Reference::Vertical}) {
        VectorCalculator c;
        c.setReference(reference);
        type(c, "10", reference == Reference::Horizontal ? "90" : "0");
        const CalculatorReadouts& r = c.readouts();
        EXPECT_EQ(c.currentVector().x, ".00");
        EXPECT_EQ(r.xSum, ".00");
        EXPECT_FALSE(r.xSumNegative);
        EXPECT_EQ(r.angleFromHorizontal, "\u03B8 = 90.00\u00BA North of East");
        EXPECT_EQ(r.angleFromVertical, "\u0278 = .00\u00BA East of North");
        EXPECT_EQ(r.angleFromOrigin, "\u03B8 = 90.00\u00BA");
    }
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

// Sums beyond the single-precision range: M and the sums show the number
// text's infinity, the angle read-outs never a value that is not a number.
TEST(Resultant, BothSumsOverflowing) {
    VectorCalculator c;
    type(c, "3.4e38", "45");
    ASSERT_TRUE(c.select(1));
    type(c, "3.4e38", "45");
    const CalculatorReadouts& r = c.readouts();
    EXPECT_EQ(r.xSum, "INF");
    EXPECT_EQ(r.ySum, "INF");
    EXPECT_EQ(r.magnitude, "M = INF");
    for (const std::string* text : {&r.angleFromHorizontal, &r.angleFromVertical, &r.angleFromOrigin})
        EXPECT_EQ(*text, kAnglePlaceholder) << "no angle can be told";
    EXPECT_EQ(r.horizontalPicture, "quad1horizontal") << "the quadrant can";
    c.setQuadrant(3);  // the second vector into quadrant III: the opposite of the first
    EXPECT_EQ(r.xSum, ".00");
    EXPECT_EQ(r.ySum, ".00");
    EXPECT_EQ(r.angleFromHorizontal, kAnglePlaceholder) << "the zero vector";
    c.setQuadrant(4);  // east, its sum beyond the float range: (INF, 0)
    EXPECT_EQ(r.angleFromHorizontal, "\u03B8 = .00\u00BA North of East");
    EXPECT_EQ(r.angleFromHorizontal.find("NaN"), std::string::npos);
}

// Components whose float squares overflow have a magnitude all the same; a
// resultant longer than the float range shows INF.
TEST(Resultant, MagnitudeBeyondTheFloatSquares) {
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "2e19", "0");
    EXPECT_EQ(c.currentVector().magnitude, "20000000000000000000.000");
    EXPECT_EQ(c.readouts().magnitude, "M = 20000000000000000000.00");
    type(c, "3e38", "3e38");
    EXPECT_EQ(c.readouts().magnitude, "M = INF");
}

// Narrowed to single precision, a double past the largest float by less
// than half a float step there (2^103) is the largest float, as rounding to
// the nearest float makes it; from that half step on it is infinite (the
// tie goes to the even infinity). Values worked by Python's float packing.
TEST(ToSingle, RoundsToTheNearestFloatAtTheEndOfTheRange) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float single;
    } rows[] = {
        {3.4028234663852886e+38, kMax},  {3.4028234790617946e+38, kMax},  {3.4028235677973362e+38, kMax},
        {3.4028235677973366e+38, kInf},  {3.4028234675542473e+38, kMax},  {3.4028236109725382e+38, kInf},
        {3.5e+38, kInf},                 {-3.4028235170913126e+38, -kMax}, {-3.4028235677973366e+38, -kInf},
        {1e30, 1e30f},                   {-2.5, -2.5f},
    };
    for (const auto& r : rows) EXPECT_EQ(toSingle(r.value), r.single) << r.value;
}

// A resultant whose length in double lies past the largest float by less
// than half a float step reads as the largest float, not INF:
// -123456789012345678901234567890 at -0.000000001º and 1e308 (the largest
// float) at 225º sum to (-240615970000000000000000000000000000000,
// -240615940000000000000000000000000000000), 3.4028234675542473e38 long.
TEST(Resultant, MagnitudeJustPastTheLargestFloatRoundsToIt) {
    VectorCalculator c;
    type(c, "-123456789012345678901234567890", "-0.000000001");
    ASSERT_TRUE(c.select(1));
    type(c, "1e308", "225");
    EXPECT_EQ(c.readouts().xSum, "-240615970000000000000000000000000000000.00");
    EXPECT_EQ(c.readouts().ySum, "-240615940000000000000000000000000000000.00");
    EXPECT_EQ(c.readouts().magnitude, "M = 340282350000000000000000000000000000000.00");
}

// A component typed beyond the float range reads as the largest float, in
// the sums as in the vector's own magnitude cell, and as the same vector
// typed by magnitude and direction does: 1e39 by components once summed to
// INF while its row showed 3.4e38.
TEST(Resultant, ComponentBeyondTheFloatRangeReadsAsTheLargestFloat) {
    const std::string largestFloat = "340282350000000000000000000000000000000";  // the digits a float carries
    for (const char* text : {"1e39", "1e400"}) {
        VectorCalculator byComponents;
        byComponents.setMode(EntryMode::Components);
        type(byComponents, text, "0");
        EXPECT_EQ(byComponents.currentVector().magnitude, largestFloat + ".000") << text;
        EXPECT_EQ(byComponents.readouts().xSum, largestFloat + ".00") << text;
        EXPECT_EQ(byComponents.readouts().magnitude, "M = " + largestFloat + ".00") << text;
        VectorCalculator byDirection;
        type(byDirection, text, "0");
        EXPECT_EQ(byDirection.readouts().xSum, byComponents.readouts().xSum) << text;
        EXPECT_EQ(byDirection.readouts().magnitude, byComponents.readouts().magnitude) << text;
    }
    VectorCalculator negative;
    negative.setMode(EntryMode::Components);
    type(negative, "0", "-1e39");
    EXPECT_EQ(negative.readouts().ySum, "-" + largestFloat + ".00");
    EXPECT_EQ(negative.readouts().angleFromHorizontal, "\u03B8 = 90.00\u00BA South of East");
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

// Everything a user can see of the calculator.
std::vector<std::string> snapshot(const VectorCalculator& c) {
    std::vector<std::string> out;
    for (int i = 0; i < VectorCalculator::kVectors; ++i) {
        const CalculatorVector& v = c.vector(i);
        out.insert(out.end(), {v.magnitude, v.angle, v.x, v.y, std::to_string(v.quadrant),
                               std::to_string(static_cast<int>(v.reference))});
    }
    const CalculatorReadouts& r = c.readouts();
    out.insert(out.end(), {r.xSum, r.ySum, r.magnitude, r.angleFromHorizontal, r.angleFromVertical, r.angleFromOrigin,
                           r.horizontalPicture, r.verticalPicture, std::to_string(r.xSumNegative),
                           std::to_string(r.ySumNegative), c.quadrantPicture()});
    return out;
}

struct SwitchCase {
    const char* name;
    const char* magnitude;
    const char* angle;
    Reference reference;
    const char* fromHorizontal;
};

class ModeSwitchKeeps : public ::testing::TestWithParam<SwitchCase> {};

// Switching the entry mode there and back changes no text and no result.
TEST_P(ModeSwitchKeeps, TheVectorAsTyped) {
    const SwitchCase& t = GetParam();
    VectorCalculator c;
    c.setReference(t.reference);
    type(c, t.magnitude, t.angle);
    const auto before = snapshot(c);
    c.setMode(EntryMode::Components);
    EXPECT_EQ(snapshot(c), before);
    c.setMode(EntryMode::MagnitudeDirection);
    EXPECT_EQ(snapshot(c), before);
    EXPECT_EQ(c.vector(0).magnitude, t.magnitude);
    EXPECT_EQ(c.vector(0).angle, t.angle);
    EXPECT_EQ(c.readouts().angleFromHorizontal, t.fromHorizontal);
    c.compute();  // any later computation resolves the same vector
    EXPECT_EQ(snapshot(c), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeSwitchKeeps,
    ::testing::Values(SwitchCase{"tiny", "0.004", "30", Reference::Horizontal, "\u03B8 = 30.00\u00BA North of East"},
                      SwitchCase{"two_tenths", "0.2", "30", Reference::Horizontal, "\u03B8 = 30.00\u00BA North of East"},
                      SwitchCase{"ten", "10", "30", Reference::Horizontal, "\u03B8 = 30.00\u00BA North of East"},
                      SwitchCase{"ten_from_vertical", "10", "30", Reference::Vertical,
                                 "\u03B8 = 60.00\u00BA North of East"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModeSwitch, TinyVectorKeepsItsDirection) {
    // 0.004 at 30: M shows .00, yet the resultant still lies at 30 degrees.
    VectorCalculator c;
    type(c, "0.004", "30");
    EXPECT_EQ(c.readouts().magnitude, "M = .00");
    EXPECT_EQ(c.readouts().angleFromHorizontal, "\u03B8 = 30.00\u00BA North of East");
    EXPECT_EQ(c.vector(0).x, ".00");
}

TEST(ModeSwitch, ComponentsStayComponentsUntilTheNextEdit) {
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "-3", "-4");
    EXPECT_EQ(c.currentVector().quadrant, 3);
    c.setMode(EntryMode::MagnitudeDirection);
    EXPECT_EQ(c.currentVector().quadrant, 3);
    EXPECT_EQ(c.vector(0).x, "-3");
    EXPECT_EQ(c.vector(0).y, "-4");
    EXPECT_EQ(c.readouts().xSum, "-3.00");
    EXPECT_EQ(c.fieldTexts()[0], "5.000");
    // The next edit types by magnitude and direction, both fields as they read.
    c.editField(0, "5", "53.130");
    EXPECT_EQ(c.vector(0).magnitude, "5");
    EXPECT_EQ(c.readouts().xSum, "-3.00");
    EXPECT_EQ(c.readouts().ySum, "-4.00");
}

TEST(ModeSwitch, AnEditTakesBothFieldsInTheNewMode) {
    VectorCalculator c;
    type(c, "10", "30");
    c.setMode(EntryMode::Components);
    c.editField(0, "3", "30");  // the second field still reads 30
    EXPECT_EQ(c.vector(0).x, "3");
    EXPECT_EQ(c.vector(0).y, "30");
    EXPECT_EQ(c.readouts().ySum, "30.00");
}

TEST(Quadrant, ChosenQuadrantHoldsForComponents) {
    VectorCalculator c;
    c.setMode(EntryMode::Components);
    type(c, "-3", "4");
    ASSERT_EQ(c.currentVector().quadrant, 2);
    c.setQuadrant(3);
    EXPECT_EQ(c.currentVector().quadrant, 3);
    EXPECT_EQ(c.quadrantPicture(), "quad3horizontal");
    EXPECT_EQ(c.readouts().xSum, "-3.00") << "the components alone place the vector";
    c.compute();
    EXPECT_EQ(c.currentVector().quadrant, 3);
    c.editField(1, "-4", "-3");
    EXPECT_EQ(c.currentVector().quadrant, 3);
    c.editField(1, "4", "-3");
    EXPECT_EQ(c.currentVector().quadrant, 2) << "a typed component chooses by its signs again";
}

TEST(Fresh, UntouchedVectorsKeepTheirZeroTexts) {
    VectorCalculator c;
    for (int i = 0; i < VectorCalculator::kVectors; ++i) {
        ASSERT_TRUE(c.select(i));
        c.setQuadrant(1 + i % 4);
    }
    for (int i = 0; i < VectorCalculator::kVectors; ++i) {
        EXPECT_EQ(c.vector(i).x, "0");
        EXPECT_EQ(c.vector(i).y, "0");
        EXPECT_EQ(c.vector(i).magnitude, "0");
    }
    ASSERT_TRUE(c.select(0));
    type(c, "0", "0");
    EXPECT_EQ(c.vector(0).x, ".00") << "a typed vector shows its components";
}

// Over random sessions: switching any vector's mode there and back, at any
// point, leaves every text and result as it was.
TEST(ModeSwitch, NeverChangesWhatIsShownOverRandomSessions) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<double> value(-500, 500);
    auto number = [&] {
        char text[32];
        std::snprintf(text, sizeof text, pick(rng) < 50 ? "%.3g" : "%.6f", value(rng) * std::pow(10.0, pick(rng) % 7 - 3));
        return std::string(text);
    };
    for (int session = 0; session < 200; ++session) {
        VectorCalculator c;
        c.compute();  // as the window opens
        for (int step = 0; step < 40; ++step) {
            switch (pick(rng) % 6) {
                case 0: c.select(pick(rng) % 24); break;
                case 1: c.setMode(pick(rng) % 2 ? EntryMode::Components : EntryMode::MagnitudeDirection); break;
                case 2: c.setQuadrant(1 + pick(rng) % 4); break;
                case 3: c.toggleReference(); break;
                default: {
                    const std::string a = number(), b = number();
                    c.editField(0, a, c.fieldTexts()[1]);
                    c.editField(1, b, a);
                }
            }
            const auto before = snapshot(c);
            const EntryMode mode = c.mode();
            const EntryMode other = mode == EntryMode::Components ? EntryMode::MagnitudeDirection : EntryMode::Components;
            c.setMode(other);
            ASSERT_EQ(snapshot(c), before) << "session " << session << " step " << step;
            c.setMode(mode);
            c.compute();
            ASSERT_EQ(snapshot(c), before) << "session " << session << " step " << step;
        }
    }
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

// Each list cell's compact text: a read-out's magnitude, X and Y are the same
// value in exponent form to three significant digits; a read-out angle and a
// typed text are themselves. Over seeded vectors from a crawl to the float
// range, typed both ways, both signs.
TEST(ListCells, CompactTextIsTheSameValueInExponentForm) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto draw = [&](double lo, double hi) {
        const double v = std::pow(10.0, lo + (hi - lo) * unit(rng));
        return (rng() & 1) ? -v : v;
    };
    const auto same = [](const std::string& fixed, const std::string& compact) {
        SCOPED_TRACE(fixed + " / " + compact);
        if (fixed == "INF" || fixed == "-INF" || fixed == "NaN") {
            EXPECT_EQ(compact, fixed);
            return;
        }
        EXPECT_NE(compact.find('e'), std::string::npos);
        const double a = orrimax::parseNumber(fixed), b = orrimax::parseNumber(compact);
        EXPECT_LE(std::fabs(a - b), 5.0001e-3 * std::fabs(b) + 5e-3);
    };
    VectorCalculator c;
    for (int trial = 0; trial < 2000; ++trial) {
        c.select(trial % VectorCalculator::kVectors);
        const bool byComponents = rng() & 1;
        c.setMode(byComponents ? EntryMode::Components : EntryMode::MagnitudeDirection);
        char first[32], second[32];
        std::snprintf(first, sizeof first, "%.6g", draw(-3, 38.5));
        std::snprintf(second, sizeof second, "%.6g", byComponents ? draw(-3, 38.5) : draw(-1, 3));
        type(c, first, second);
        const CalculatorVector& v = c.currentVector();
        if (byComponents) {
            EXPECT_EQ(v.xCompact, first);
            EXPECT_EQ(v.yCompact, second);
            same(v.magnitude, v.magnitudeCompact);
            EXPECT_EQ(v.angleCompact, v.angle);
        } else {
            EXPECT_EQ(v.magnitudeCompact, first);
            EXPECT_EQ(v.angleCompact, second);
            same(v.x, v.xCompact);
            same(v.y, v.yCompact);
        }
    }
}

TEST(ListCells, CompactTextsOfFarVectors) {
    VectorCalculator c;
    type(c, "1e30", "30");
    EXPECT_EQ(c.vector(0).x, "866025400000000000000000000000.00");
    EXPECT_EQ(c.vector(0).xCompact, "8.66e+29");
    EXPECT_EQ(c.vector(0).yCompact, "5.00e+29");
    c.select(1);
    c.setMode(EntryMode::Components);
    type(c, "3e38", "-3e38");
    EXPECT_EQ(c.vector(1).magnitudeCompact, "4.24e+38");
    EXPECT_EQ(c.vector(1).xCompact, "3e38");
}
