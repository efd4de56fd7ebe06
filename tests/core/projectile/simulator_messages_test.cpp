// The simulator's messages about a typed launch: each told once the value is
// entered, not on the keystroke, as a message box would take the next key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/projectile/simulator_model.h"
#include "tests/core/projectile/simulator_fixture.h"

namespace orrimax::projectile {
namespace {

using testing::F;
using testing::L;
using testing::Opened;

// A typed value that leaves no flight is told of when it is entered, not on
// the keystroke (a message box would take the next key), and the landing
// height then goes back to 0; the typed text stays whole until then.
TEST_F(Opened, ImpossibleLaunchIsReportedWhenEnteredAndResetsTheLanding) {
    model.editLaunchField(F::Landing, "1");
    model.editLaunchField(F::Landing, "10");
    model.editLaunchField(F::Landing, "100");
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.fieldText(F::Landing), "100");
    model.enterLaunchField();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kImpossibleMessage}));
    EXPECT_EQ(model.fieldText(F::Landing), "0");
    EXPECT_EQ(model.labels().text(L::timed), "T = 2.333 s\r");  // recomputed with landing 0
    model.enterLaunchField();  // entered again: nothing more to tell
    EXPECT_TRUE(model.takeMessages().empty());

    // Typed through an impossible value to a possible one: nothing to tell.
    model.editLaunchField(F::Landing, "10");
    model.editLaunchField(F::Landing, "100");
    model.editLaunchField(F::Landing, "10");
    model.enterLaunchField();
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.fieldText(F::Landing), "10");
    model.editLaunchField(F::Landing, "0");

    // Impossible even at landing height 0: one message, no endless resets.
    model.editLaunchField(F::Theta, "0");
    model.enterLaunchField();
    model.editLaunchField(F::VerticalDistance, "-5");
    model.enterLaunchField();
    EXPECT_EQ(model.takeMessages().size(), 1u);
    EXPECT_EQ(model.fieldText(F::Landing), "0");
    const auto revision = model.graphRevision();

    // Pointer moves, leaving the graph: silent, and the old picture stays.
    model.pointerMoved(100, 100);
    model.pointerLeft();
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.graphRevision(), revision);

    // A slider takes no typed keys: it is told at once, and a step that runs
    // two recalculations reports once.
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages().size(), 1u);
}

// With neither curve shown, typing a launch value asks for a curve once the
// value is entered, not on each keystroke (a message box would take the next
// key); a curve ticked before then leaves nothing to tell. A slider, which
// takes no typed keys, is told at once.
TEST_F(Opened, NoCurveIsToldWhenTheTypedValueIsEntered) {
    model.setIdeal(false);
    model.setDrag(false);
    model.takeMessages();
    struct Case {
        LaunchField field;
        const char* keys;
    };
    for (const Case& c : {Case{F::InitialVelocity, "-1e308"}, Case{F::Theta, "45"}, Case{F::Gravity, "9.81"},
                          Case{F::Landing, "2"}, Case{F::VerticalDistance, "1.5"}}) {
        std::string typed;
        for (const char* k = c.keys; *k; ++k) {
            typed += *k;
            model.editLaunchField(c.field, typed);
            EXPECT_TRUE(model.takeMessages().empty()) << typed;
        }
        EXPECT_EQ(model.fieldText(c.field), c.keys);
        model.enterLaunchField();
        const auto told = model.takeMessages();
        ASSERT_FALSE(told.empty()) << c.keys;
        EXPECT_EQ(told.front(), kNoCurveMessage) << c.keys;
        EXPECT_EQ(std::count(told.begin(), told.end(), std::string(kNoCurveMessage)), 1) << c.keys;
        model.enterLaunchField();  // entered again: nothing more to tell
        EXPECT_TRUE(model.takeMessages().empty()) << c.keys;
    }
    model.editLaunchField(F::InitialVelocity, "25");
    model.editLaunchField(F::InitialVelocity, "2");
    model.setIdeal(true);
    model.takeMessages();
    model.enterLaunchField();
    EXPECT_TRUE(model.takeMessages().empty());
    model.setIdeal(false);
    model.takeMessages();
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kNoCurveMessage}));
}

// On the Drag Table page with drag off, the first key typed into a launch
// field refills the drag table, which switches drag on: the word about it
// comes once the value is entered, not on that key (a message box would take
// the next one: typing 25 left 2). Drag is on, and the table filled, at once;
// a slider, which takes no typed keys, is told at once.
TEST_F(Opened, DragSwitchedOnByTypingIsToldWhenTheValueIsEntered) {
    struct Case {
        LaunchField field;
        const char* keys;
    };
    for (const Case& c : {Case{F::InitialVelocity, "25"}, Case{F::Theta, "45"}, Case{F::VerticalDistance, "1.5"},
                          Case{F::Gravity, "9.81"}, Case{F::Landing, "2"}, Case{F::Mass, "12"},
                          Case{F::KConstant, ".1"}}) {
        model.choosePlanet(2);  // Earth: the gravity field's first key turns the menu to "Custom"
        model.setDrag(false);
        model.chooseSegment(2);
        model.takeMessages();
        const auto revision = model.listRevision(MotionList::Drag);
        std::string typed;
        for (const char* k = c.keys; *k; ++k) {
            typed += *k;
            if (c.field == F::Gravity) {
                model.keyInGravity();  // the window's step before each key reaches the gravity field
                EXPECT_TRUE(model.takeMessages().empty()) << typed;
            }
            model.editLaunchField(c.field, typed);
            EXPECT_TRUE(model.takeMessages().empty()) << typed;
        }
        EXPECT_EQ(model.fieldText(c.field), c.keys);
        EXPECT_TRUE(model.dragOn()) << c.keys;
        EXPECT_GT(model.listRevision(MotionList::Drag), revision) << c.keys;
        EXPECT_FALSE(model.listRows(MotionList::Drag).empty()) << c.keys;
        model.enterLaunchField();
        EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage})) << c.keys;
        model.enterLaunchField();  // entered again: nothing more to tell
        EXPECT_TRUE(model.takeMessages().empty()) << c.keys;
    }
    model.setDrag(false);
    model.chooseSegment(2);
    model.takeMessages();
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage}));
}

}  // namespace
}  // namespace orrimax::projectile
