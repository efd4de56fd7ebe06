// The tool without its window: a default run from the presets, the presets
// and hand edits, the run settings following their controls, and the checks
// that keep a run from starting or going on when it could not end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/thermo/materials.h"
#include "core/thermo/thermo_model.h"

using namespace orrimax::thermo;

namespace {

void runToEnd(ThermoModel& m) {
    ASSERT_TRUE(m.start());
    while (m.running()) m.advance(1000);
}

// The number of consecutive rows in which A's temperature stays at one value
// within 1 K of `transition`.
struct Plateau {
    float temp = 0;
    long rows = 0;
};
Plateau plateauNear(const ThermoModel& m, float transition) {
    Plateau best;
    const auto& rows = m.rows();
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1].tempA == rows[i].tempA) ++j;
        if (std::fabs(rows[i].tempA - transition) < 1.0f && long(j - i + 1) > best.rows) best = {rows[i].tempA, long(j - i + 1)};
        i = j + 1;
    }
    return best;
}

TEST(DefaultRun, FromThePresetsStopsAtEquilibriumThroughBothHolds) {
    ThermoModel m;
    runToEnd(m);
    EXPECT_TRUE(m.takeMessages().empty());
    ASSERT_FALSE(m.rows().empty());
    const TableRow& last = m.rows().back();
    EXPECT_LT(std::fabs(last.tempA - last.tempB), 0.01f);
    EXPECT_EQ(last.tempB, 50.0f);
    // Steam condenses at 373.15 K and water freezes at 273.15 K, each held
    // until the latent heat m·L has flowed out at Δt·area/R·(TA − TB) per step.
    const double perKelvin = 0.1 * double(0.15f) / 4;
    const Plateau steam = plateauNear(m, 373.15f);
    EXPECT_EQ(steam.rows, long(std::ceil(2 * 598.139 / (perKelvin * (steam.temp - 50.0)))) + 1);
    const Plateau ice = plateauNear(m, 273.15f);
    EXPECT_EQ(ice.rows, long(std::ceil(2 * 79.847 / (perKelvin * (ice.temp - 50.0)))) + 1);
    // The default span of 750 s holds the whole run.
    EXPECT_LT(last.time, 750.0f);
}

TEST(DefaultRun, ShowsReadoutsHeadingsAndPoints) {
    ThermoModel m;
    EXPECT_EQ(m.timeText(), "Tb = n/a");
    EXPECT_FALSE(m.headingsShown());
    ASSERT_TRUE(m.start());
    EXPECT_EQ(m.frameLabels()[0].text, "375.5");
    EXPECT_EQ(m.frameLabels()[6].text, "223.7");
    EXPECT_EQ(m.frameLabels()[12].text, "71.9");
    EXPECT_EQ(m.advance(1), 1);
    EXPECT_TRUE(m.headingsShown());
    EXPECT_EQ(m.timeText(), "T = 0.1 s");
    EXPECT_EQ(m.tempBText(), "Tb = 50 K");
    EXPECT_EQ(m.takePoints().size(), 4u);
    EXPECT_TRUE(m.takePoints().empty());
    m.advance(9);
    EXPECT_EQ(m.rows().size(), 10u);
    // Start again: an empty table, the read-outs keep the last step's values.
    ASSERT_TRUE(m.start());
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.timeText(), "T = 1 s");  // ten steps of 0.1 s
}

TEST(Presets, CopperForBLeavesA) {
    ThermoModel m;
    BodySetup& b = m.body(BodyId::B);
    b.chooseMedium(2);
    EXPECT_EQ(b.text(Field::CSolid), "0.092");
    EXPECT_EQ(b.text(Field::LatentVapor), "1147");
    EXPECT_EQ(b.text(Field::MeltTemp), "1356");
    EXPECT_EQ(b.text(Field::Resistance), "385");
    EXPECT_EQ(b.debyeTemp(), 310.0f);
    EXPECT_EQ(b.medium(), 2);
    EXPECT_EQ(m.body(BodyId::A).text(Field::CSolid), "1.0");
    EXPECT_EQ(m.body(BodyId::A).debyeTemp(), 0.0f);
    EXPECT_EQ(m.inputs().b.meltTemp, 1356.0f);
    b.edit(Field::Resistance, "3850");
    EXPECT_EQ(b.medium(), kCustomRow);
    EXPECT_EQ(b.text(Field::CSolid), "0.092");
    b.chooseMedium(kCustomRow);
    EXPECT_EQ(b.text(Field::Resistance), "3850");
}

TEST(Presets, TemperatureAndMassEditsKeepTheMedium) {
    BodySetup a("400", "2");
    a.chooseMedium(3);
    a.edit(Field::Temperature, "500");
    a.edit(Field::Mass, "7");
    EXPECT_EQ(a.medium(), 3);
    a.edit(Field::MeltTemp, "abc");
    EXPECT_EQ(a.medium(), kCustomRow);
    EXPECT_EQ(a.body().meltTemp, 0.0f);
}

// The switch greyed under "Water" keeps its tick but has no effect.
TEST(Debye, GreyedSwitchHasNoEffect) {
    BodySetup a("400", "2");
    EXPECT_FALSE(a.debyeEnabled());
    a.chooseMedium(3);
    a.setDebyeTicked(true);
    EXPECT_TRUE(a.body().debye);
    EXPECT_EQ(a.body().debyeTemp, 86.0f);
    a.chooseMedium(kWaterRow);
    EXPECT_TRUE(a.debyeTicked());
    EXPECT_FALSE(a.debyeEnabled());
    EXPECT_FALSE(a.body().debye);
    EXPECT_EQ(a.debyeTemp(), 86.0f);
}

TEST(Settings, FollowTheirControls) {
    ThermoModel m;
    RunSettings& s = m.settings();
    EXPECT_EQ(s.incrementLabel(), "(0.10 s)");
    EXPECT_EQ(m.inputs().dt, 0.1f);
    EXPECT_EQ(m.inputs().area, 0.15f);  // the contact field shows "0.15"
    EXPECT_EQ(s.contactText(), "0.15");
    s.moveSlider(1);
    EXPECT_EQ(m.inputs().dt, 0.02f);
    EXPECT_EQ(s.incrementLabel(), "( .02 s )");
    s.moveSlider(50);
    EXPECT_EQ(m.inputs().dt, 1.0f);
    EXPECT_EQ(s.incrementLabel(), "( 1 s )");
    s.editSpan("300");
    EXPECT_EQ(s.span(), 300.0f);
    s.editContact("2");
    EXPECT_EQ(m.inputs().area, 2.0f);
}

TEST(Settings, ModeButtonsFollowTheirClicksAndGreyedOnesDoNothing) {
    RunSettings s;
    s.modePrevious();  // greyed at the start
    EXPECT_EQ(s.modeRow(), 0);
    EXPECT_EQ(s.titleB(), "Heat Bath");
    s.modeNext();
    EXPECT_EQ(s.mode(), Mode::Finite);
    EXPECT_EQ(s.titleA(), "System A");
    EXPECT_EQ(s.titleB(), "System B");
    EXPECT_FALSE(s.modeNextEnabled());
    s.chooseMode(0);
    s.modeNext();  // greyed: no effect
    EXPECT_EQ(s.modeRow(), 0);
    s.modePrevious();
    EXPECT_EQ(s.modeRow(), 0);
    EXPECT_TRUE(s.modeNextEnabled());
    s.chooseMode(1);  // chosen directly: the buttons stay
    EXPECT_TRUE(s.modeNextEnabled());
}

TEST(Settings, GraphButtonsStepWithinTheTwoGraphs) {
    RunSettings s;
    s.graphNext();
    s.graphNext();
    EXPECT_EQ(s.graphRow(), 1);
    s.graphPrevious();
    s.graphPrevious();
    EXPECT_EQ(s.graphRow(), 0);
}

struct RefusedCase {
    const char* name;
    void (*spoil)(ThermoModel&);
    const char* message;
};

class RefusedStart : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedStart, NamesTheInputAndKeepsTheLastRun) {
    ThermoModel m;
    runToEnd(m);
    const std::size_t rows = m.rows().size();
    GetParam().spoil(m);
    EXPECT_FALSE(m.start());
    EXPECT_FALSE(m.running());
    EXPECT_EQ(m.rows().size(), rows);
    const auto messages = m.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string("The run cannot start. ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedStart,
    ::testing::Values(
        RefusedCase{"LettersForMass", [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Mass, "abc"); },
                    "System (A): m must be greater than 0 g."},
        RefusedCase{"EmptyContactArea", [](ThermoModel& m) { m.settings().editContact(""); },
                    "Thermal Contact Area must be greater than 0 m²."},
        RefusedCase{"ZeroSpan", [](ThermoModel& m) { m.settings().editSpan("0"); },
                    "Graph time span must be greater than 0 s."},
        RefusedCase{"FiniteBodyWithoutResistance",
                    [](ThermoModel& m) {
                        m.settings().chooseMode(1);
                        m.body(BodyId::B).edit(Field::Resistance, "-4");
                    },
                    "System (B): R must be greater than 0 K-m/W."},
        RefusedCase{"OverflowingMass", [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Mass, "1e39"); },
                    "System (A): the time constant R·c·m/area is out of range at 400 K."}),
    [](const auto& info) { return std::string(info.param.name); });

// A field emptied on the way to a new value holds the run where it stands,
// with a note and no message; once the field is usable the run goes on.
struct HoldCase {
    const char* name;
    void (*spoil)(ThermoModel&);
    void (*mend)(ThermoModel&);
    const char* note;
};

class HeldRun : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldRun, GoesOnFromWhereItStoodOnceTheInputIsUsable) {
    ThermoModel m;
    ASSERT_TRUE(m.start());
    m.advance(10);
    const RunState before = m.state();
    EXPECT_EQ(m.runNote(), "");
    GetParam().spoil(m);
    EXPECT_EQ(m.advance(10), 0);
    EXPECT_TRUE(m.running());
    EXPECT_TRUE(m.takeMessages().empty());
    EXPECT_EQ(m.runNote(), GetParam().note);
    EXPECT_EQ(m.rows().size(), 10u);
    EXPECT_EQ(m.state().tempA, before.tempA);
    GetParam().mend(m);
    EXPECT_EQ(m.runNote(), "");
    EXPECT_EQ(m.advance(5), 5);
    EXPECT_EQ(m.rows().size(), 15u);
    EXPECT_NEAR(m.state().time, 1.5, 1e-6);
    EXPECT_LT(m.state().tempA, before.tempA);
    m.stop();
    EXPECT_EQ(m.runNote(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldRun,
    ::testing::Values(
        HoldCase{"EmptiedSpan", [](ThermoModel& m) { m.settings().editSpan(""); },
                 [](ThermoModel& m) { m.settings().editSpan("750"); },
                 "Run held at T = 1 s: Graph time span must be greater than 0 s."},
        HoldCase{"EmptiedMassOfA", [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Mass, ""); },
                 [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Mass, "2"); },
                 "Run held at T = 1 s: System (A): m must be greater than 0 g."},
        HoldCase{"ZeroResistance", [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Resistance, "0"); },
                 [](ThermoModel& m) { m.body(BodyId::A).edit(Field::Resistance, "4"); },
                 "Run held at T = 1 s: System (A): R must be greater than 0 K-m/W."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunningRun, EndsWhenTheTemperaturesCanNoLongerMove) {
    ThermoModel m;
    m.body(BodyId::A).edit(Field::Mass, "1e30");  // a time constant of some 10^31 s
    ASSERT_TRUE(m.start());
    EXPECT_EQ(m.advance(100), 1);
    EXPECT_FALSE(m.running());
    ASSERT_EQ(m.takeMessages().size(), 1u);
}

TEST(RunningRun, IsCappedInLengthAndRows) {
    ThermoModel m(500);
    m.body(BodyId::A).edit(Field::Temperature, "60");
    m.body(BodyId::A).edit(Field::Mass, "500");
    ASSERT_TRUE(m.start());
    while (m.running()) m.advance(1000);
    EXPECT_EQ(m.rows().size(), 500u);
    const auto messages = m.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The run was stopped after 500 steps", 0), 0u);
}

TEST(RunningRun, StopKeepsTheTableAndStartBeginsAgain) {
    ThermoModel m;
    ASSERT_TRUE(m.start());
    m.advance(5);
    m.stop();
    EXPECT_EQ(m.advance(5), 0);
    EXPECT_EQ(m.rows().size(), 5u);
    const auto run = m.runNumber();
    ASSERT_TRUE(m.start());
    EXPECT_EQ(m.runNumber(), run + 1);
    EXPECT_EQ(m.state().time, 0.0f);
}

// 100 g of water at 350 K with 100 g at 300 K end together at 325 K on the
// run's own test, with no message.
TEST(RunningRun, HundredGramsOfWaterEachMeetAtTheirMean) {
    ThermoModel m;
    m.settings().modeNext();
    for (BodyId id : {BodyId::A, BodyId::B}) m.body(id).edit(Field::Mass, "100");
    m.body(BodyId::A).edit(Field::Temperature, "350");
    m.body(BodyId::B).edit(Field::Temperature, "300");
    runToEnd(m);
    EXPECT_TRUE(m.takeMessages().empty());
    EXPECT_LT(std::fabs(m.state().tempA - m.state().tempB), kEquilibriumBand);
    EXPECT_NEAR(m.state().tempA, 325.0, kEquilibriumBand);
    EXPECT_NEAR(m.state().tempB, 325.0, kEquilibriumBand);
    EXPECT_NEAR(m.state().heatIntoA, 100 * 0.505 * (m.state().tempA - 350), 0.001 * 100 * 0.505 * 25);
}

TEST(RunningRun, FiniteMixingOfTheDefaultsEndsBetweenTheStarts) {
    ThermoModel m;
    m.settings().modeNext();
    m.body(BodyId::A).edit(Field::Temperature, "360");
    m.body(BodyId::B).edit(Field::Temperature, "300");
    runToEnd(m);
    EXPECT_TRUE(m.takeMessages().empty());
    // Liquid water on both sides: (2·360 + 10·300) / 12.
    EXPECT_NEAR(m.rows().back().tempA, 310.0f, 0.05f);
    EXPECT_NEAR(m.rows().back().tempB, 310.0f, 0.05f);
}

}  // namespace
