// The formula engine driven as the window drives it: selections, typing,
// clicks and menu commands, read back as field texts, colours and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/formula/rounding.h"
#include "core/formula/session.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {
namespace {

constexpr int kKinematics = 0;
constexpr int kProjectiles = 1;

class Session : public ::testing::Test {
protected:
    Session() { s.open(); }
    void show(int topic, int equation) {
        s.selectTopic(topic);
        s.selectEquation(equation);
    }
    void type(std::initializer_list<std::pair<int, const char*>> entries) {
        for (auto [row, text] : entries) s.editField(row, text);
    }
    FormulaSession s;
};

TEST_F(Session, AfterOpeningEveryFieldReadsZeroAndKeyZeroSolvesFieldFive) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.fieldText(i), "0") << i;
    EXPECT_TRUE(s.launchComplete());
    EXPECT_EQ(s.unknownOf(0), 5);
    EXPECT_EQ(s.unknownOf(1), -1);
    EXPECT_EQ(s.unknownOf(120), -1);
    EXPECT_EQ(s.title(), "Horizontal Position");
    EXPECT_EQ(s.marker(4), kMarkerUnknown);
    EXPECT_EQ(s.background(4), kRowUnknown);
    EXPECT_EQ(s.marker(0), kMarkerPlain);
    EXPECT_EQ(s.slider().varName, "--");
    EXPECT_FALSE(s.slider().controlsEnabled);
}

TEST_F(Session, HorizontalPositionAndBackForTime) {
    type({{0, "0"}, {1, "2"}, {2, "1"}, {3, "3"}});
    EXPECT_EQ(s.fieldText(4), "10.50");
    EXPECT_FLOAT_EQ(s.storedValue(0, 4), 10.5f);
    s.rowClicked(3);
    EXPECT_EQ(s.unknownOf(0), 4);
    EXPECT_EQ(s.fieldText(3), "3.00");
    EXPECT_EQ(s.marker(3), kMarkerUnknown);
    EXPECT_EQ(s.background(3), kRowUnknown);
    EXPECT_EQ(s.background(4), kRowPlain);
}

TEST_F(Session, TimeWithoutAccelerationIsLinear) {
    s.rowClicked(3);
    type({{0, "0"}, {1, "2"}, {2, "0"}, {4, "10"}});
    EXPECT_EQ(s.fieldText(3), "5.00");
}

TEST_F(Session, RangeWithPrefilledGravity) {
    show(kProjectiles, 4);
    EXPECT_EQ(s.title(), "Horizontal Range");
    EXPECT_EQ(s.fieldText(2), "9.80");
    type({{0, "20"}, {1, "30"}});
    EXPECT_EQ(s.fieldText(3), "35.35");
    s.rowClicked(1);
    EXPECT_EQ(s.fieldText(1), "30.00");
}

TEST_F(Session, PrefillIsUsedByTheSolveThatFillsItInClassicCalculation) {
    s.classicCalculation();
    show(kProjectiles, 7);  // Vertical Velocity (time): viy, g, t, vfy
    EXPECT_EQ(s.fieldText(1), "9.80");
    s.editField(0, "10");
    s.editField(2, "2");
    s.selectField(3);
    EXPECT_EQ(s.fieldText(3), "-9.60");
    // Selecting the equation again restores the stored values (nothing typed
    // in classic calculation is stored) and solves with the constant.
    show(kProjectiles, 7);
    EXPECT_EQ(s.fieldText(1), "9.80");
    EXPECT_EQ(s.fieldText(3), "0");  // vfy = -(9.8 * 0) + 0
}

TEST_F(Session, NotANumberAndInfinityAreShown) {
    show(kKinematics, 3);  // Centripetal: v, r, a
    type({{0, "3"}, {1, "0"}});
    EXPECT_EQ(s.fieldText(2), "INF");
    type({{0, "0"}});
    EXPECT_EQ(s.fieldText(2), "NaN");
    type({{0, "3"}, {1, "-0"}});
    EXPECT_EQ(s.fieldText(2), "INF");  // a zero typed with a minus sign is zero
    s.rowClicked(0);  // v = sqrt(a·r)
    type({{1, "-2"}, {2, "1"}});
    EXPECT_EQ(s.fieldText(0), "NaN");
    show(kKinematics, 4);  // Instantaneous Velocity: vi, a, t, vf
    s.rowClicked(1);       // a = (vf − vi)/t
    type({{0, "3"}, {2, "0"}, {3, "0"}});
    EXPECT_EQ(s.fieldText(1), "-INF");
}

// Values typed in exponent form come back as they were typed.
TEST_F(Session, RestoredExponentsKeepTheTypedForm) {
    type({{0, "3e8"}, {1, "2e-6"}, {2, "-1.5e-7"}, {3, "6.674e-11"}});
    show(kKinematics, 1);
    show(kKinematics, 0);
    EXPECT_EQ(s.fieldText(0), "3e8");
    EXPECT_EQ(s.fieldText(1), "2e-6");
    EXPECT_EQ(s.fieldText(2), "-1.5e-7");
    EXPECT_EQ(s.fieldText(3), "6.674e-11");
}

TEST_F(Session, RestoredValuesReadBackExactly) {
    type({{0, "123456"}, {1, "0.0005"}, {2, "250000.5"}});
    show(kKinematics, 1);
    show(kKinematics, 0);
    EXPECT_EQ(s.fieldText(0), "123456");
    EXPECT_EQ(s.fieldText(1), "5e-4");
    EXPECT_EQ(s.fieldText(2), "250000.5");
    EXPECT_EQ(s.storedValue(0, 0), 123456.0f);
    EXPECT_EQ(s.storedValue(0, 1), 0.0005f);
}

TEST_F(Session, ClassicEditsGreyMarkersAndStoreNothing) {
    s.classicCalculation();
    show(kKinematics, 4);  // vi, a, t, vf
    s.editField(0, "1");
    s.editField(1, "2");
    s.editField(2, "3");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.marker(i), kMarkerPlain);
    EXPECT_EQ(s.fieldText(3), "0");
    EXPECT_EQ(s.storedValue(4, 0), 0.0f);
    s.fieldKeyReleased(2);
    EXPECT_EQ(s.marker(2), kMarkerSlider);
    EXPECT_EQ(s.marker(3), kMarkerPlain);
    s.selectField(3);
    EXPECT_EQ(s.fieldText(3), "7.00");
    EXPECT_EQ(s.marker(3), kMarkerUnknown);
    // Writing the result greyed the markers before the unknown turned green again.
    EXPECT_EQ(s.marker(2), kMarkerPlain);
}

// Values typed, cleared or swept in manual calculation are not kept; once
// calculation is live again, what the fields show is kept and solved, as
// live calculation keeps every value it shows. Rows: what is done in manual
// calculation; then the shown result, and the first field once the equation
// was left and chosen again.
TEST_F(Session, BackToLiveKeepsAndSolvesWhatTheFieldsShow) {
    struct Case {
        const char* name;
        void (*manual)(FormulaSession&);
        const char* vf;
        const char* vi;
    };
    const Case cases[] = {
        {"typed", [](FormulaSession& m) { m.editField(0, "10"); }, "16.00", "10"},
        {"cleared", [](FormulaSession& m) { m.clearFormula(); }, "0", "0"},
        {"swept", [](FormulaSession& m) {
             m.fieldClicked(0);
             m.setSliderPosition(40);
         }, "46.00", "40"},
        {"nothing", [](FormulaSession&) {}, "7.00", "1"},
    };
    for (const Case& c : cases) {
        FormulaSession m;
        m.open();
        m.selectTopic(kKinematics);
        m.selectEquation(4);  // vi, a, t, vf = vi + a·t
        for (auto [row, text] : {std::pair{0, "1"}, {1, "2"}, {2, "3"}}) m.editField(row, text);
        ASSERT_EQ(m.fieldText(3), "7.00") << c.name;
        m.classicCalculation();
        c.manual(m);
        m.liveCalculation();
        EXPECT_EQ(m.fieldText(3), c.vf) << c.name;
        m.selectEquation(3);
        m.selectEquation(4);
        EXPECT_EQ(m.fieldText(0), c.vi) << c.name;
        EXPECT_EQ(m.fieldText(3), c.vf) << c.name;
    }
}

// Live calculation chosen while live changes nothing.
TEST_F(Session, LiveAgainChangesNothing) {
    show(kKinematics, 4);
    type({{0, "1"}, {1, "2"}, {2, "3"}});
    s.selectField(0);  // live: solved at the next edit only
    s.liveCalculation();
    EXPECT_EQ(s.fieldText(0), "1");
}

TEST_F(Session, LiveSelectFieldSolvesNothingUntilTheNextEdit) {
    show(kKinematics, 4);
    type({{0, "1"}, {1, "2"}, {2, "3"}});
    EXPECT_EQ(s.fieldText(3), "7.00");
    s.selectField(0);
    EXPECT_EQ(s.fieldText(0), "1");
    s.editField(3, "9");
    EXPECT_EQ(s.fieldText(0), "3.00");
}

TEST_F(Session, FieldCommandBeyondTheShownRowsDoesNothing) {
    show(kKinematics, 3);  // three rows
    s.selectField(4);
    EXPECT_EQ(s.unknownOf(3), 3);
    s.selectField(7);
    s.selectField(-1);
    EXPECT_EQ(s.unknownOf(3), 3);
}

TEST_F(Session, UnknownSurvivesTopicChanges) {
    s.rowClicked(0);
    show(kProjectiles, 2);
    show(kKinematics, 0);
    EXPECT_EQ(s.unknownOf(0), 1);
    EXPECT_EQ(s.marker(0), kMarkerUnknown);
}

TEST_F(Session, ClearCurrentFormula) {
    type({{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}});
    s.clearFormula();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.fieldText(i), "0") << i;
    EXPECT_EQ(s.storedValue(0, 1), 0.0f);
}

TEST_F(Session, ClassicClearKeepsTheStoredValues) {
    type({{1, "2"}});
    s.classicCalculation();
    s.clearFormula();
    EXPECT_EQ(s.fieldText(1), "0");
    show(kKinematics, 1);
    show(kKinematics, 0);
    EXPECT_EQ(s.fieldText(1), "2");
}

TEST_F(Session, TopicChangeSelectsTheFirstEquation) {
    show(4, 4);
    s.selectTopic(3);
    s.selectTopic(4);
    EXPECT_EQ(s.equationRow(), 0);
    EXPECT_EQ(s.equationRows()[0].listText, "Gravitational Potential Energy");
}

TEST_F(Session, OtherTopicSelectsItsOnlyEquation) {
    s.selectTopic(12);
    EXPECT_EQ(s.equationRows().size(), 1u);
    EXPECT_TRUE(s.equationListKey(NavKey::Down).handled);
    EXPECT_TRUE(s.equationListKey(NavKey::Up).handled);
    EXPECT_EQ(s.equationRow(), 0);
}

TEST_F(Session, ListKeys) {
    EXPECT_TRUE(s.topicListKey(NavKey::Up).handled);
    EXPECT_EQ(s.topicRow(), 0);
    s.topicListKey(NavKey::Down);
    EXPECT_EQ(s.topicRow(), 1);
    EXPECT_EQ(s.equationRow(), 0);
    EXPECT_EQ(s.equationRows()[0].listText, "Initial Horizontal Velocity");
    s.equationListKey(NavKey::Down);
    EXPECT_EQ(s.equationRow(), 1);
    KeyOutcome right = s.topicListKey(NavKey::Right);
    EXPECT_EQ(s.equationRow(), 0);
    EXPECT_EQ(right.focus, FocusTarget::EquationList);
    EXPECT_EQ(s.equationListKey(NavKey::Left).focus, FocusTarget::TopicList);
    KeyOutcome toField = s.equationListKey(NavKey::Right);
    EXPECT_EQ(toField.focus, FocusTarget::Field);
    EXPECT_EQ(toField.focusRow, 0);
    EXPECT_EQ(toField.selectAllRow, 0);  // entered by the keyboard: typing replaces its value
    EXPECT_EQ(s.topicListKey(NavKey::Other).focus, FocusTarget::Stay);
    EXPECT_TRUE(s.topicListKey(NavKey::Other).handled);
    s.selectTopic(12);
    s.topicListKey(NavKey::Down);
    EXPECT_EQ(s.topicRow(), 12);
}

TEST_F(Session, FieldKeys) {
    show(kKinematics, 3);  // three rows
    KeyOutcome next = s.fieldKeyDown(1, NavKey::Return);
    EXPECT_TRUE(next.handled);
    EXPECT_EQ(next.focusRow, 2);
    EXPECT_EQ(next.selectAllRow, 2);  // the field entered; the one left shows no selection
    EXPECT_FALSE(s.fieldKeyDown(2, NavKey::Return).handled);  // last shown row
    EXPECT_FALSE(s.fieldKeyDown(0, NavKey::Up).handled);
    EXPECT_EQ(s.fieldKeyDown(2, NavKey::Up).focusRow, 1);
    EXPECT_EQ(s.fieldKeyDown(1, NavKey::Left).focus, FocusTarget::EquationList);
    EXPECT_FALSE(s.fieldKeyDown(1, NavKey::Right).handled);
    EXPECT_FALSE(s.fieldKeyDown(1, NavKey::Other).handled);
}

TEST_F(Session, SliderSweepsTheBoundField) {
    s.fieldClicked(3);
    EXPECT_TRUE(s.slider().controlsEnabled);
    EXPECT_EQ(s.slider().varName, "t = ");
    EXPECT_EQ(s.slider().unitName, "s");
    EXPECT_EQ(s.marker(3), kMarkerSlider);
    type({{1, "2"}, {2, "1"}});
    s.setSliderPosition(3);
    EXPECT_EQ(s.fieldText(3), "3.00");
    EXPECT_EQ(s.fieldText(4), "10.50");
    s.incrementSlider();
    EXPECT_EQ(s.fieldText(3), "4.00");
    s.decrementSlider();
    s.decrementSlider();
    s.decrementSlider();
    s.decrementSlider();
    EXPECT_EQ(s.slider().position, 0);
    EXPECT_EQ(s.fieldText(3), ".00");
}

TEST_F(Session, SliderStepLabel) {
    struct Case { const char* initial; const char* final; const char* label; };
    const Case cases[] = {{"0", "100", "∆ = 1"}, {"5", "5", "∆ = 0"}, {"10", "", "∆ = -0.1"},
                          {"100", "0", "∆ = -1"}, {"0", "0.3", "∆ = 0.003"}, {"0.1", "0.2", "∆ = 0.001"},
                          // Equal bounds typed as "0" and "-0", or a step too small for a
                          // float below 0, read as no step, not "∆ = -0".
                          {"0", "-0", "∆ = 0"}, {"", "-0.0", "∆ = 0"}, {"-0", "-0", "∆ = 0"},
                          {"0", "-1e-45", "∆ = 0"}};
    for (const Case& c : cases) {
        s.editInitialBound(c.initial);
        s.editFinalBound(c.final);
        EXPECT_EQ(s.slider().stepText, c.label) << c.initial << " " << c.final;
    }
}

TEST_F(Session, DescendingSweep) {
    s.fieldClicked(0);
    s.editInitialBound("10");
    s.editFinalBound("");
    s.setSliderPosition(100);
    EXPECT_EQ(s.fieldText(0), ".00");
    s.setSliderPosition(50);
    EXPECT_EQ(s.fieldText(0), "5.00");
}

// Bounds of opposite signs whose difference lies beyond the single-precision
// range still sweep from the one to the other: every position writes the
// interpolated value (worked here in long double from the bounds as held),
// position 0 the initial bound, and the step label shows the step. Before,
// the step was infinite: -3e38 to 3e38 wrote "NaN" at position 0 and "INF"
// at 50 and 100, beside "∆ = INF".
TEST_F(Session, SweepBetweenBoundsFartherApartThanTheSingleRange) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case { std::string initial, final; };
    std::vector<Case> cases = {{"-3e38", "3e38"}, {"3e38", "-3e38"}, {"-1e39", "1e39"},
                               {"-3.4e38", "2e38"}, {"1.8e38", "-1.8e38"}};
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<float> half(kMax / 2, kMax);
    for (int i = 0; i < 200; ++i) {
        const float a = half(rng), b = half(rng);
        const bool down = rng() % 2 == 0;
        cases.push_back({typedText(down ? a : -a), typedText(down ? -b : b)});
    }
    std::uniform_int_distribution<int> position(1, 99);
    s.fieldClicked(0);
    for (const Case& c : cases) {
        s.editInitialBound(c.initial);
        s.editFinalBound(c.final);
        const long double initial = parseNumberF(c.initial), final = parseNumberF(c.final);
        const long double step = (final - initial) / 100;
        const double shownStep = parseNumber(std::string_view(s.slider().stepText).substr(std::string_view("∆ = ").size()));
        EXPECT_NEAR(shownStep / static_cast<double>(step), 1.0, 1e-6) << c.initial << " to " << c.final << ": " << s.slider().stepText;
        for (int p : {position(rng), 100, 0, 50}) {
            s.setSliderPosition(p);
            const float want = static_cast<float>(initial + p * step);
            const float got = parseNumberF(s.fieldText(0));
            // Single precision's rounding of the value, and double's of the bounds where they cancel.
            const double room = std::fabs(want) * 1.2e-7 + std::fmax(std::fabs(initial), std::fabs(final)) * 1e-15;
            EXPECT_TRUE(std::isfinite(parseNumber(s.fieldText(0))) && std::fabs(static_cast<double>(got) - want) <= room)
                << c.initial << " to " << c.final << " at " << p << ": " << s.fieldText(0) << ", want " << want;
        }
        s.setSliderPosition(0);
        EXPECT_EQ(parseNumberF(s.fieldText(0)), static_cast<float>(initial)) << c.initial << " to " << c.final;
    }
}

TEST_F(Session, SliderBoundToTheUnknownIsInactive) {
    s.fieldClicked(4);
    EXPECT_FALSE(s.slider().controlsEnabled);
    EXPECT_TRUE(s.slider().greyText);
    EXPECT_EQ(s.slider().varName, "--");
    s.incrementSlider();  // the disabled button does nothing
    EXPECT_EQ(s.slider().position, 0);
    s.fieldClicked(1);
    EXPECT_TRUE(s.slider().controlsEnabled);
    EXPECT_FALSE(s.slider().greyText);
    EXPECT_EQ(s.slider().varName, "vi = ");
}

TEST_F(Session, EquationChangeDisablesTheStrip) {
    s.fieldClicked(1);
    show(kKinematics, 2);
    EXPECT_FALSE(s.slider().controlsEnabled);
    EXPECT_EQ(s.slider().varName, "--");
    EXPECT_EQ(s.fieldInputSelection(), 1);
}

TEST_F(Session, MarkersAfterAClickInAField) {
    // Live: unknown green, clicked field blue, others grey.
    s.fieldClicked(1);
    const Rgb expected[5] = {kMarkerPlain, kMarkerSlider, kMarkerPlain, kMarkerPlain, kMarkerUnknown};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.marker(i), expected[i]) << i;
    s.fieldClicked(4);  // the unknown's own field stays green
    EXPECT_EQ(s.marker(4), kMarkerUnknown);
    EXPECT_EQ(s.marker(1), kMarkerPlain);
}

TEST_F(Session, RoundingSettings) {
    struct Case { int rounding; const char* text; };
    const Case cases[] = {{0, "10.5"}, {1, "10.5"}, {2, "10.5"}, {3, "10.5"}, {5, "10.50"}};
    for (const Case& c : cases) {
        s.setRoundingType(c.rounding);
        s.clearFormula();
        type({{1, "2"}, {2, "1"}, {3, "3"}});
        EXPECT_EQ(s.fieldText(4), c.text) << c.rounding;
    }
    s.setRoundingType(4);  // the menu's separator: nothing is written
    s.editField(3, "4");
    EXPECT_EQ(s.fieldText(4), "10.50");
}

// Settings as a hand-edited preferences file may hold them.
TEST_F(Session, UnexpectedSettingsFromTheFile) {
    struct Case {
        const char* name;
        int rounding, mode;
        bool live;
        const char* result;  // the unknown's text after the solve
    };
    const Case cases[] = {
        {"mode two is classic", 5, 2, false, "10.50"},
        {"negative mode is classic", 5, -1, false, "10.50"},
        {"separator rounding writes nothing", 4, 0, true, "0"},
        {"rounding beyond the menu writes nothing", 17, 0, true, "0"},
        {"negative rounding writes nothing", -2, 0, true, "0"},
    };
    for (const Case& c : cases) {
        FormulaSession other;
        other.applySettings({.roundingType = c.rounding, .calcMode = c.mode, .checkUpdates = 0});
        other.open();
        EXPECT_EQ(other.live(), c.live) << c.name;
        EXPECT_EQ(other.roundingType(), c.rounding) << c.name;
        for (const auto& [field, text] : {std::pair{1, "2"}, {2, "1"}, {3, "3"}}) other.editField(field, text);
        if (!c.live) other.selectField(4);  // classic: solve on request
        EXPECT_EQ(other.fieldText(4), c.result) << c.name;
    }
}

TEST_F(Session, TypingIntoTheUnknownIsOverwritten) {
    type({{1, "2"}, {3, "1"}});
    s.editField(4, "99");
    EXPECT_EQ(s.fieldText(4), "2.00");
}

// Worked cases as the window shows them: the equation selected, the row
// solved for clicked, the known rows typed, the unknown's text read back.
struct Worked {
    const char* name;
    int topic, equation;
    int rounding;
    int unknownRow;  // clicked before typing; -1 keeps the equation's default
    std::vector<std::pair<int, const char*>> typed;
    int resultRow;
    const char* shown;
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

constexpr int kThermodynamics = 10;

const Worked kWorked[] = {
    // yi 100, vi 0, a -9.8, y 0: the ball lands 4.5175395 s after the drop,
    // shown unrounded to the seven digits single precision carries.
    {"dropped_ball_vertical_time", kKinematics, 1, kRoundNone, 3,
     {{0, "100"}, {1, "0"}, {2, "-9.8"}, {4, "0"}}, 3, "4.51754"},
    {"dropped_ball_horizontal_time", kKinematics, 0, kRoundSmart, 3,
     {{0, "100"}, {1, "0"}, {2, "-9.8"}, {4, "0"}}, 3, "4.52"},
    // Thrown up at 10 m/s: back at the start after 20/9.8 s.
    {"thrown_ball_back_at_start", kKinematics, 1, kRoundSmart, 3,
     {{0, "0"}, {1, "10"}, {2, "-9.8"}, {4, "0"}}, 3, "2.04"},
    // The projectile form: 4 m is first reached at 0.5 s, on the way up
    // (smart rounding writes no leading zero).
    {"projectile_height_first_reached", kProjectiles, 3, kRoundSmart, 2,
     {{0, "0"}, {1, "10"}, {3, "8"}, {4, "4"}}, 2, ".50"},
    {"projectile_landing_time", kProjectiles, 3, kRoundSmart, 2,
     {{0, "0"}, {1, "10"}, {4, "0"}}, 2, "2.04"},
    // A 10 m rod, α 1.2e-5 /ºC, warmed by 50 º: ∆L = 6 mm.
    {"rod_change_in_length", kThermodynamics, 2, kRoundSmart, -1,
     {{0, "10"}, {1, "1.2e-5"}, {2, "50"}}, 3, "6.00e-3"},
    // 1 mol at 273.15 K in 22.414 L with the pre-filled gas constant.
    {"one_mole_at_zero_celsius", kThermodynamics, 3, kRoundSmart, -1,
     {{0, "22.414"}, {1, "1"}, {3, "273.15"}}, 4, "1.00"},
};

class WorkedCases : public Session, public ::testing::WithParamInterface<Worked> {};

TEST_P(WorkedCases, Shown) {
    const Worked& w = GetParam();
    s.setRoundingType(w.rounding);
    show(w.topic, w.equation);
    if (w.unknownRow >= 0) s.rowClicked(w.unknownRow);
    for (const auto& [row, text] : w.typed) s.editField(row, text);
    EXPECT_EQ(s.fieldText(w.resultRow), w.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedCases, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Session, SettingsApplyToTheSession) {
    FormulaSession other;
    other.applySettings({.roundingType = 0, .calcMode = 1, .checkUpdates = 1});
    other.open();
    EXPECT_EQ(other.roundingType(), 0);
    EXPECT_FALSE(other.live());
}

}  // namespace
}  // namespace orrimax::formula
