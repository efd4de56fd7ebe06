// The tool without its window: a default run from the presets, the presets
// and hand edits, the run settings following their controls, and the checks
// that keep a run from starting or going on when it could not end.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/thermo/materials.h"
#include "core/thermo/thermo_model.h"
#include "tests/core/thermo/calorimetry.h"

using namespace orrimax::thermo;
namespace cal = orrimax::thermo::calorimetry;

namespace {

void runToEnd(ThermoModel& m) {
    ASSERT_TRUE(m.start());
    while (m.running()) m.advance(1000);
}

// The default run: 2 g of steam at 400 K in a 50 K bath condenses, cools,
// freezes and cools again, giving the bath all the heat between 400 K and
// 50 K, latent heats in full, within the default span.
TEST(DefaultRun, FromThePresetsGivesTheBathAllTheHeat) {
    ThermoModel m;
    runToEnd(m);
    EXPECT_TRUE(m.takeMessages().empty());
    ASSERT_FALSE(m.rows().empty());
    const TableRow& last = m.rows().back();
    EXPECT_LT(std::fabs(last.tempA - last.tempB), 0.01f);
    EXPECT_EQ(last.tempB, 50.0f);
    const Body a = m.inputs().a;
    const double heat = cal::enthalpy(a, 50) - cal::enthalpy(a, 400);
    EXPECT_NEAR(m.state().heatIntoA, heat, 2 * 0.505 * 0.01);
    EXPECT_NEAR(last.entropyB, -heat / 50 * 4.184, 0.01);
    EXPECT_LT(last.time, 750.0f);
}

TEST(DefaultRun, ShowsReadoutsHeadingsAndPoints) {
    ThermoModel m;
    EXPECT_EQ(m.timeText(), "Tb = n/a");
    EXPECT_FALSE(m.headingsShown());
    ASSERT_TRUE(m.start());
    // Rows every 50 K from 50 K up to 400 K, the edges of the plot included.
    std::vector<std::string> temps;
    for (const AxisTick& t : m.frame().temperature) temps.push_back(t.text);
    EXPECT_EQ(temps, (std::vector<std::string>{"50", "100", "150", "200", "250", "300", "350", "400"}));
    // Every 100 s along the 750 s span.
    std::vector<std::string> times;
    for (const AxisTick& t : m.frame().time) times.push_back(t.text);
    EXPECT_EQ(times, (std::vector<std::string>{"0", "100", "200", "300", "400", "500", "600", "700 s"}));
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

// The presets: water's specific heats by phase and its heat of vaporisation at
// its boiling point; the metals' measured specific heats and boiling points;
// resistances inversely proportional to the thermal conductivity, scaled to
// water's R = 4 at 0.6 W/(m·K), so a metal always passes heat faster.
TEST(Presets, CarryTheMaterialsValues) {
    struct Expected {
        const char* name;
        double cSolid, cLiquid, latentVapor, vaporTemp, conductivity;  // cal/(g·K), cal/g, K, W/(m·K)
    };
    const Expected expected[] = {
        {"Water", 0.50, 1.00, 539, 373.15, 0.6},
        {"Aluminum", 0.215, 0.215, 2582, 2792, 220},
        {"Copper", 0.092, 0.092, 1147, 2840, 385},
        {"Lead", 0.031, 0.031, 206.16, 2022, 35},
    };
    ASSERT_EQ(std::size(expected), kMaterialCount);
    for (std::size_t row = 0; row < kMaterialCount; ++row) {
        const Expected& e = expected[row];
        BodySetup b("300", "1");
        b.chooseMedium(int(row));
        const Body body = b.body();
        EXPECT_EQ(kMaterials[row].name, e.name);
        EXPECT_NEAR(body.cSolid, e.cSolid, 0.011 * e.cSolid) << e.name;
        EXPECT_NEAR(body.cLiquid, e.cLiquid, 0.001) << e.name;
        EXPECT_NEAR(body.latentVapor, e.latentVapor, 0.001 * e.latentVapor) << e.name;
        EXPECT_EQ(body.vaporTemp, float(e.vaporTemp)) << e.name;
        EXPECT_NEAR(body.resistance, 4 * 0.6 / e.conductivity, 0.001 * 4 * 0.6 / e.conductivity) << e.name;
        if (row != std::size_t(kWaterRow)) {
            EXPECT_LT(body.resistance * 50, 4.0f) << e.name;
        }
    }
}

// A metal's specific heat near room temperature lies close to the
// Dulong–Petit value 3R/M (measured: aluminium 0.97, copper 0.98, lead 1.07
// times it); a value far off it is no solid's. Each phase of each metal row.
TEST(Presets, MetalsSpecificHeatsLieNearDulongPetit) {
    constexpr double gasConstant = 8.314462618;  // J/(mol·K)
    constexpr double joulesPerCalorie = 4.184;
    for (std::size_t row = 0; row < kMaterialCount; ++row) {
        if (int(row) == kWaterRow) continue;
        BodySetup b("300", "1");
        b.chooseMedium(int(row));
        const Body body = b.body();
        const double dulongPetit = 3 * gasConstant / joulesPerCalorie / double(b.molarMass());  // cal/(g·K)
        for (const float c : {body.cSolid, body.cLiquid, body.cVapor}) {
            EXPECT_GT(c / dulongPetit, 0.9) << kMaterials[row].name;
            EXPECT_LT(c / dulongPetit, 1.1) << kMaterials[row].name;
        }
    }
}

TEST(Presets, CopperForBLeavesA) {
    ThermoModel m;
    BodySetup& b = m.body(BodyId::B);
    b.chooseMedium(2);
    EXPECT_EQ(b.text(Field::CSolid), "0.092");
    EXPECT_EQ(b.text(Field::LatentVapor), "1147");
    EXPECT_EQ(b.text(Field::MeltTemp), "1356");
    EXPECT_EQ(b.text(Field::Resistance), "0.00623");
    EXPECT_EQ(b.text(Field::VaporTemp), "2840");
    EXPECT_EQ(b.debyeTemp(), 310.0f);
    EXPECT_EQ(b.molarMass(), 63.546f);
    EXPECT_EQ(b.medium(), 2);
    EXPECT_EQ(m.body(BodyId::A).text(Field::CSolid), "0.505");
    EXPECT_EQ(m.body(BodyId::A).debyeTemp(), 0.0f);
    EXPECT_EQ(m.inputs().b.meltTemp, 1356.0f);
    b.edit(Field::Resistance, "0.01");
    EXPECT_EQ(b.medium(), kCustomRow);
    EXPECT_EQ(b.text(Field::CSolid), "0.092");
    b.chooseMedium(kCustomRow);
    EXPECT_EQ(b.text(Field::Resistance), "0.01");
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
    EXPECT_EQ(a.body().molarMass, 207.2f);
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
    EXPECT_EQ(m.state().a.temp, before.a.temp);
    GetParam().mend(m);
    EXPECT_EQ(m.runNote(), "");
    EXPECT_EQ(m.advance(5), 5);
    EXPECT_EQ(m.rows().size(), 15u);
    EXPECT_NEAR(m.state().time, 1.5, 1e-6);
    EXPECT_LT(m.state().a.temp, before.a.temp);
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
    EXPECT_LT(std::fabs(m.state().a.temp - m.state().b.temp), kEquilibriumBand);
    EXPECT_NEAR(m.state().a.temp, 325.0, kEquilibriumBand);
    EXPECT_NEAR(m.state().b.temp, 325.0, kEquilibriumBand);
    EXPECT_NEAR(m.state().heatIntoA, 100 * 1.0 * (m.state().a.temp - 350), 1e-9 * 100 * 25);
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

// The clock's text as a decimal: `fiftieths` of a second written from the
// whole count, at most two decimals and no trailing zeros ("8.4", "0.1").
std::string clockText(long long fiftieths) {
    const long long hundredths = 2 * fiftieths;
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        text += '.' + std::to_string(rest / 10);
        if (rest % 10 != 0) text += std::to_string(rest % 10);
    }
    return text;
}

// The run's clock is the sum of the increments as set, each a whole number of
// fiftieths of a second, and reads as that decimal: at 0.1 s the 84th step
// is 8.4 s, not 8.400001 s, at 0.02 s the 5th is 0.1 s, not 0.09999999 s.
struct ClockCase {
    int slider;
    int steps;
    const char* time;
};

class RunClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RunClock, ReadsTheSumOfTheIncrementsAsSet) {
    ThermoModel m;
    m.body(BodyId::A).edit(Field::Mass, "1e6");  // a run far longer than these steps
    m.settings().moveSlider(GetParam().slider);
    ASSERT_TRUE(m.start());
    ASSERT_EQ(m.advance(GetParam().steps), GetParam().steps);
    EXPECT_EQ(orrimax::toText(m.rows().back().time), GetParam().time);
    EXPECT_EQ(m.timeText(), std::string("T = ") + GetParam().time + " s");
}

INSTANTIATE_TEST_SUITE_P(Table, RunClock,
                         ::testing::Values(ClockCase{5, 84, "8.4"}, ClockCase{5, 94, "9.4"}, ClockCase{1, 5, "0.1"},
                                           ClockCase{10, 42, "8.4"}, ClockCase{45, 9, "8.1"},
                                           ClockCase{45, 96, "86.4"}, ClockCase{7, 58518, "8192.52"}),
                         [](const auto& info) {
                             return "Slider" + std::to_string(info.param.slider) + "Step" +
                                    std::to_string(info.param.steps);
                         });

// Every slider position, and the slider moved at random between steps: each
// row's time and the read-out read the exact sum of the increments so far.
TEST(RunClock, ReadsTheExactSumAtEverySliderPosition) {
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> position(kSliderMinimum, kSliderMaximum);
    for (int slider = kSliderMinimum - 1; slider <= kSliderMaximum; ++slider) {
        ThermoModel m;
        m.body(BodyId::A).edit(Field::Mass, "1e6");
        if (slider >= kSliderMinimum) m.settings().moveSlider(slider);
        ASSERT_TRUE(m.start());
        long long fiftieths = 0;
        for (int i = 0; i < 3000; ++i) {
            if (slider < kSliderMinimum) m.settings().moveSlider(position(rng));  // a random walk of the slider
            fiftieths += m.settings().sliderValue();
            ASSERT_EQ(m.advance(1), 1);
            ASSERT_EQ(orrimax::toText(m.rows().back().time), clockText(fiftieths))
                << "slider " << slider << ", step " << i + 1;
            ASSERT_EQ(m.timeText(), "T = " + clockText(fiftieths) + " s");
        }
    }
}

}  // namespace

// An entropy beyond the single-precision range shows its value, not an
// infinity: 2 g of steam at 400 K in a bath at 1e-40 K gives the bath some
// 1741 cal, 7.3e+43 J/K at its temperature; the cell read "INF".
TEST(TableCells, AnEntropyBeyondTheSingleRangeShowsItsValue) {
    ThermoModel m;
    m.body(BodyId::B).edit(Field::Temperature, "1e-40");
    runToEnd(m);
    const TableRow& last = m.rows().back();
    const double bath = double(1e-40f);
    const Body a = m.inputs().a;
    const double heat = cal::enthalpy(a, m.state().a.temp) - cal::enthalpy(a, 400);
    const double expected = -heat / bath * 4.184;
    ASSERT_GT(expected, 1e43);
    for (const std::string& text : {cellText(last.entropyB), compactCellText(last.entropyB)}) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(orrimax::parseNumber(text), expected, 5e-6 * expected);
    }
    EXPECT_EQ(cellText(last.entropyA), orrimax::toText(float(m.state().entropyA)));
}

// Named cells: within the float range the float's own text, beyond it the
// double's value in the same form.
TEST(TableCells, ShowTheValueInTheFloatsFormBeyondItsRange) {
    struct Case {
        double value;
        const char* text;
        const char* compact;
    };
    for (const Case& c : {Case{5.1984438927586097e+48, "5.198444e+48", "5.19844e+48"},
                          Case{-3.5e38, "-3.5e+38", "-3.50000e+38"},
                          Case{-6.464364e19, "-6.464364e+19", "-6.46436e+19"},
                          Case{double(2.830398e37f), "2.830398e+37", "2.83040e+37"},
                          Case{-24.616412449297208, "-24.61641", "-2.46164e+1"},
                          Case{1e300, "1e+300", "1.00000e+300"}}) {
        EXPECT_EQ(cellText(c.value), c.text);
        EXPECT_EQ(compactCellText(c.value), c.compact);
    }
}

// A table cell's compact text is the same value in exponent form to six
// significant digits, and shorter than the widest default conversion (13
// characters, "-6.464364e+19"), over seeded floats across the whole range
// and both signs.
TEST(TableCells, CompactTextIsTheSameValueShorter) {
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<float> exponent(-45.0f, 38.5f);
    for (int trial = 0; trial < 20000; ++trial) {
        const float v = ((rng() & 1) ? -1.0f : 1.0f) * std::pow(10.0f, exponent(rng));
        const std::string compact = orrimax::thermo::compactCellText(v);
        SCOPED_TRACE(orrimax::toText(v) + " / " + compact);
        if (!std::isfinite(v)) {
            EXPECT_EQ(compact, orrimax::toText(v));
            continue;
        }
        EXPECT_LE(compact.size(), 12u);
        EXPECT_NE(compact.find('e'), std::string::npos);
        EXPECT_LE(std::fabs(orrimax::parseNumber(compact) - double(v)), 5.0001e-6 * std::fabs(double(v)));
    }
    EXPECT_EQ(orrimax::thermo::compactCellText(-6.464364e19f), "-6.46436e+19");
}
