// The read-out under the graph and the data panel beside it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/oscillations/oscillation_panels.h"

using namespace orrimax::oscillations;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

struct ReadoutCase {
    const char* name;
    const char* mass;
    const char* damping;
    const char* omega;
    const char* phase;
    int spanRow;
    int X;
    CurveChoice curves;
    GraphReadout expected;
};

const ReadoutCase kReadouts[] = {
    {"left edge", "5", "2", "2", "0", 0, 0, {}, {"t = .0 s", "x = 10.0 m", "v = -2.0 m/s", "a = -39.6 m/s²"}},
    {"left edge with phase", "5", "0", "2", "1.5707963267948966", 3, 0, {},
     {"t = .0 s", "x = .0 m", "v = -20.0 m/s", "a = .0 m/s²"}},
    {"middle of 2 pi", "5", "0", "1", "0", 0, 250, {}, {"t = 3.142 s", "x = -10.0 m", "v = .0 m/s", "a = 10.0 m/s²"}},
    {"middle of 8 pi", "5", "0", "1", "0", 3, 250, {}, {"t = 12.566 s", "x = 10.0 m", "v = .0 m/s", "a = -10.0 m/s²"}},
    {"empty mass is one kilogram", "", "2", "0", "0", 0, 250, {},
     {"t = 3.142 s", "x = .432 m", "v = -.432 m/s", "a = .432 m/s²"}},
    {"curves hidden", "5", "2", "2", "0", 0, 100, {false, false, false},
     {"t = 1.257 s", "x = n/a", "v = n/a", "a = n/a"}},
    {"mass zero", "0", "2", "2", "0", 0, 100, {true, false, true}, {"t = 1.257 s", "x = .0 m", "v = n/a", "a = -- m/s²"}},
};

class Readouts : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readouts, AtThePointer) {
    const ReadoutCase& c = GetParam();
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter2, c.mass);
    fields.edit(Field::Damping, c.damping);
    fields.edit(Field::Omega, c.omega);
    fields.edit(Field::Phase, c.phase);
    const GraphReadout r = readoutAt(fields, c.spanRow, c.X, c.curves, GraphReadout{});
    EXPECT_EQ(r.time, c.expected.time);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.v, c.expected.v);
    EXPECT_EQ(r.a, c.expected.a);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Readouts, ::testing::ValuesIn(kReadouts), caseName);

TEST(Readout, WithoutASpanTheTimeLabelKeepsItsText) {
    OscillatorFields fields;
    fields.open();
    GraphReadout before;
    before.time = "t = 2.0 s";
    const GraphReadout r = readoutAt(fields, -1, 300, {}, before);
    EXPECT_EQ(r.time, "t = 2.0 s");
    EXPECT_EQ(r.x, "x = 10.0 m");  // t = 0
}

TEST(DataPanel, SpringWithEnergyAndUnits) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter1, "10");
    fields.edit(Field::Period, "4");
    const DataPanel p = dataPanelFor(fields, DataPanel{});
    EXPECT_EQ(p.amplitude, "A: 10.0 m");
    EXPECT_EQ(p.omega, "ω: 1.571 rads/s");
    EXPECT_EQ(p.frequency, "f: .25 Hz");
    EXPECT_EQ(p.phase, "δ: .0 rads");
    EXPECT_EQ(p.parameter1, "k: 10.0 N/m");
    EXPECT_EQ(p.parameter2, "M: 5.0 kg");
    EXPECT_EQ(p.damping, "b: 2.0 Nm/kg");
    EXPECT_EQ(p.period, "L: 4.0 s");  // a period, in seconds
    EXPECT_EQ(p.energy, "Eo:500.0 J");
    EXPECT_EQ(p.wavelength, "λo:");
    EXPECT_EQ(p.speed, "V:");
}

TEST(DataPanel, StandingOscillatorHasAnInfinitePeriod) {
    OscillatorFields fields;
    fields.open();  // k empty: ω = 0
    EXPECT_EQ(dataPanelFor(fields, DataPanel{}).period, "L: ∞ s");
}

TEST(DataPanel, PendulumParametersInTheirUnits) {
    OscillatorFields fields;
    fields.open();
    fields.choose(1);
    const DataPanel p = dataPanelFor(fields, DataPanel{});
    EXPECT_EQ(p.parameter1, "k: 9.8 m/s²");
    EXPECT_EQ(p.parameter2, "M: 5.0 m");
}

struct EnergyCase {
    const char* name;
    const char* k;
    const char* m;
    const char* amplitude;
    const char* energy;
};

const EnergyCase kEnergy[] = {
    {"positive", "10", "5", "10", "Eo:500.0 J"},
    {"negative amplitude", "10", "5", "-10", "Eo:500.0 J"},
    {"k empty keeps previous", "", "5", "10", "Eo:9.0 J"},
    {"k zero keeps previous", "0", "5", "10", "Eo:9.0 J"},
    {"mass zero keeps previous", "10", "0", "10", "Eo:9.0 J"},
    {"mass negative keeps previous", "10", "-1", "10", "Eo:9.0 J"},
    {"mass empty keeps previous", "10", "", "10", "Eo:9.0 J"},
};

class Energy : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(Energy, OnlyWithPositiveMassAndSpringConstant) {
    const EnergyCase& c = GetParam();
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter1, c.k);
    fields.edit(Field::Parameter2, c.m);
    fields.edit(Field::Amplitude, c.amplitude);
    DataPanel previous;
    previous.energy = "Eo:9.0 J";
    EXPECT_EQ(dataPanelFor(fields, previous).energy, c.energy);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Energy, ::testing::ValuesIn(kEnergy), caseName);

}  // namespace
