// The read-out under the graph and the data panel beside it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <string>

#include "core/numbers/number_text.h"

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
    // a = −(b·v + k·x)/m with k = m·ω² = 20 N/m.
    {"left edge", "5", "2", "2", "0", 0, 0, {}, {"t = .0 s", "x = 10.0 m", "v = -2.0 m/s", "a = -39.2 m/s²"}},
    {"left edge with phase", "5", "0", "2", "1.5707963267948966", 3, 0, {},
     {"t = .0 s", "x = .0 m", "v = -20.0 m/s", "a = .0 m/s²"}},
    {"middle of 2 pi", "5", "0", "1", "0", 0, 250, {}, {"t = 3.142 s", "x = -10.0 m", "v = .0 m/s", "a = 10.0 m/s²"}},
    {"middle of 8 pi", "5", "0", "1", "0", 3, 250, {}, {"t = 12.566 s", "x = 10.0 m", "v = .0 m/s", "a = -10.0 m/s²"}},
    // No spring: the mass coasts from 10 m towards 5 m, slowed at b/m = 2 per second.
    {"empty mass is one kilogram", "", "2", "0", "0", 0, 250, {},
     {"t = 3.142 s", "x = 5.009 m", "v = -.019 m/s", "a = .037 m/s²"}},
    // γ = 0.6, ωd = 0.8 rad/s: the first zero is at π/1.6 s, not at π/2 s.
    {"damped spring crosses zero at the damped period", "1", "1.2", "1", "0", 0, 156, {},
     {"t = 1.96 s", "x = .008 m", "v = -2.472 m/s", "a = 2.959 m/s²"}},
    // Overdamped (γ = 3, ω = 1): x = 10·e^(−3t)·cosh κt with κ = √8, mostly
    // 5·e^(−0.172t): it creeps back and never crosses zero.
    {"overdamped creeps back", "1", "6", "1", "0", 3, 250, {},
     {"t = 12.566 s", "x = .579 m", "v = -.099 m/s", "a = .017 m/s²"}},
    {"curves hidden", "5", "2", "2", "0", 0, 100, {false, false, false},
     {"t = 1.257 s", "x = n/a", "v = n/a", "a = n/a"}},
    {"mass zero", "0", "2", "2", "0", 0, 100, {true, false, true}, {"t = 1.257 s", "x = -- m", "v = n/a", "a = -- m/s²"}},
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

// The equation of motion stepped from the start the fields give (Runge-Kutta,
// fourth order, far finer than the shown digits): m·x″ = −b·x′ − k·x.
struct Start {
    double x, v;
};
Start stepped(double m, double b, double k, Start s, double t) {
    const double rate = std::sqrt(std::fabs(k / m)) + std::fabs(b / m);
    const int steps = std::max(1, int(std::ceil(t * rate / 0.002)));
    const double h = t / steps;
    auto acc = [&](double x, double v) { return -(b * v + k * x) / m; };
    for (int i = 0; i < steps; ++i) {
        const double k1x = s.v, k1v = acc(s.x, s.v);
        const double k2x = s.v + h / 2 * k1v, k2v = acc(s.x + h / 2 * k1x, s.v + h / 2 * k1v);
        const double k3x = s.v + h / 2 * k2v, k3v = acc(s.x + h / 2 * k2x, s.v + h / 2 * k2v);
        const double k4x = s.v + h * k3v, k4v = acc(s.x + h * k3x, s.v + h * k3v);
        s.x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        s.v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
    return s;
}

// The number a read-out shows after its "= ".
double shownValue(const std::string& text) { return orrimax::parseNumber(text.substr(text.find("= ") + 2)); }

// Over random oscillators the read-outs agree, to the digits they show, with
// the motion stepped from its start: A and δ set x(0) = A·cos δ and
// x′(0) = −γ·A·cos δ − s·A·sin δ, γ = b/2m, s = √|ω² − γ²| (with ω's sign
// when the spring is underdamped).
TEST(ReadoutProperty, AgreesWithTheMotionSteppedFromItsStart) {
    std::mt19937 rng(101);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int n = 0; n < 200; ++n) {
        const double m = uniform(0.5, 10), omega = uniform(0.2, 6), A = uniform(-20, 20), delta = uniform(-3, 3);
        const double b = 2 * m * omega * (n % 9 == 0 ? 1.0 : uniform(0, 2.5));
        const int spanRow = n % 4, X = int(uniform(0, 500));
        OscillatorFields fields;
        fields.open();
        for (auto [field, value] : {std::pair{Field::Parameter2, m}, {Field::Damping, b}, {Field::Amplitude, A},
                                    {Field::Phase, delta}, {Field::Omega, omega}})
            fields.edit(field, orrimax::toText(value));
        // The fields hold what they show: the motion is stepped from those values.
        const double mm = fields.value(Field::Parameter2), bb = fields.value(Field::Damping),
                     AA = fields.value(Field::Amplitude), dd = fields.value(Field::Phase), ww = fields.value(Field::Omega);
        const double gamma = bb / (2 * mm), disc = ww * ww - gamma * gamma;
        const double s = disc > 0 ? std::copysign(std::sqrt(disc), ww) : std::sqrt(-disc);
        const Start start{AA * std::cos(dd), -gamma * AA * std::cos(dd) - s * AA * std::sin(dd)};
        const double t = (X / 500.0) * 6.283185307179586 * (spanRow + 1);
        const double k = mm * ww * ww;
        const Start end = stepped(mm, bb, k, start, t);
        const double a = -(bb * end.v + k * end.x) / mm;
        const GraphReadout r = readoutAt(fields, spanRow, X, CurveChoice{}, GraphReadout{});
        const double half = 0.0005 * (1 + 1e-9);
        EXPECT_NEAR(shownValue(r.x), end.x, half + 1e-7 * std::fabs(end.x)) << n << ": " << r.x;
        EXPECT_NEAR(shownValue(r.v), end.v, half + 1e-7 * std::fabs(end.v)) << n << ": " << r.v;
        EXPECT_NEAR(shownValue(r.a), a, half + 1e-7 * std::fabs(a)) << n << ": " << r.a;
    }
}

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
    EXPECT_EQ(p.damping, "b: 2.0 kg/s");
    EXPECT_EQ(p.period, "L: 4.0 s");  // a period, in seconds
    // x0 = 10 m, v0 = −(b/2m)·x0 = −2 m/s: ½·10·10² + ½·5·2².
    EXPECT_EQ(p.energy, "Eo:510.0 J");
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
    // The decay rate is b/2L: b is in m/s here, not kg/s.
    EXPECT_EQ(p.damping, "b: 2.0 m/s");
    // Per kilogram: x0 = 10 m, v0 = −(b/2L)·x0 = −2 m/s: ½·(9.8/5)·10² + ½·2².
    EXPECT_EQ(p.energy, "Eo:100.0 J/kg");
}

// The worked state: k 10, M 5, b 2, A 10, δ 0.3 starts at x0 = 9.553 m and
// v0 = −6.048 m/s (the read-out at t = 0), so E0 = ½kx0² + ½mv0² = 547.8 J,
// not ½kA² = 500 J.
TEST(DataPanel, EnergyIsThatOfTheStateShownAtTheStart) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter1, "10");
    fields.edit(Field::Phase, "0.3");
    const GraphReadout start = readoutAt(fields, 0, 0, {}, GraphReadout{});
    EXPECT_EQ(start.x, "x = 9.553 m");
    EXPECT_EQ(start.v, "v = -6.048 m/s");
    EXPECT_EQ(dataPanelFor(fields, DataPanel{}).energy, "Eo:547.778 J");
}

// Independent starting states: x0 = A cos δ and v0 = x′(0) differentiated
// here by hand from x(t) = A e^(−γt) cos(ωd t + δ) (underdamped) or
// A e^(−γt) (cos δ cosh κt − sin δ sinh κt) (overdamped), γ = b/2m,
// ω² = k/m. E0 = ½kx0² + ½mv0² for the spring and ½(g/L)x0² + ½v0² per
// kilogram for the pendulum; undamped, both are ½kA² (½(g/L)A²) whatever δ.
TEST(DataPanel, EnergyOverRandomOscillators) {
    std::mt19937_64 rng(1301);
    std::uniform_real_distribution<double> stiffness(0.5, 50), mass(0.2, 20), amplitude(-20, 20), phase(-3.2, 3.2),
        dampingShare(0, 3);
    std::bernoulli_distribution undamped(0.2), pendulum(0.5);
    for (int n = 0; n < 2000; ++n) {
        const bool isPendulum = pendulum(rng);
        const double p1 = stiffness(rng), p2 = mass(rng), A = amplitude(rng), delta = phase(rng);
        const double omega = std::sqrt(p1 / p2);
        const double b = undamped(rng) ? 0 : dampingShare(rng) * 2 * p2 * omega;  // up to thrice critical
        OscillatorFields fields;
        fields.open();
        fields.choose(isPendulum ? 1 : 0);
        fields.edit(Field::Parameter1, std::to_string(p1));
        fields.edit(Field::Parameter2, std::to_string(p2));
        fields.edit(Field::Amplitude, std::to_string(A));
        fields.edit(Field::Phase, std::to_string(delta));
        fields.edit(Field::Damping, std::to_string(b));
        const double k = std::stod(std::to_string(p1)), m = std::stod(std::to_string(p2));
        const double a0 = std::stod(std::to_string(A)), d0 = std::stod(std::to_string(delta));
        const double b0 = std::stod(std::to_string(b));
        const double w = std::sqrt(k / m), gamma = b0 / (2 * m);
        double v0 = -gamma * a0 * std::cos(d0);
        if (w > gamma) v0 -= std::sqrt(w * w - gamma * gamma) * a0 * std::sin(d0);
        else v0 -= std::sqrt(gamma * gamma - w * w) * a0 * std::sin(d0);
        const double x0 = a0 * std::cos(d0);
        const double expected = isPendulum ? 0.5 * (k / m) * x0 * x0 + 0.5 * v0 * v0 : 0.5 * k * x0 * x0 + 0.5 * m * v0 * v0;
        SCOPED_TRACE(std::to_string(k) + ", " + std::to_string(m) + ", A " + std::to_string(a0) + ", δ " +
                     std::to_string(d0) + ", b " + std::to_string(b0));
        EXPECT_NEAR(initialEnergy(fields), expected, 1e-9 * expected + 1e-12);
        if (b0 == 0) {
            EXPECT_NEAR(initialEnergy(fields), 0.5 * (isPendulum ? k / m : k) * a0 * a0, 1e-9 * expected + 1e-12);
        }
        const std::string line = dataPanelFor(fields, DataPanel{}).energy;
        EXPECT_EQ(line.substr(line.size() - (isPendulum ? 5 : 2)), isPendulum ? " J/kg" : " J");
    }
}

struct EnergyCase {
    const char* name;
    const char* k;
    const char* m;
    const char* amplitude;
    const char* energy;
};

const EnergyCase kEnergy[] = {
    {"positive", "10", "5", "10", "Eo:510.0 J"},
    {"negative amplitude", "10", "5", "-10", "Eo:510.0 J"},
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

// Panel values of 2^53 or more show the digits their doubles carry, then
// zeros: an amplitude typed as 1.23456789e20 m read
// "A: 123456788999999995904.0 m", its binary value written out.
TEST(DataPanel, LongValuesShowTheDigitsTheirDoublesCarry) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter1, "2e40");
    fields.edit(Field::Parameter2, "1");
    fields.edit(Field::Amplitude, "1.23456789e20");
    const DataPanel p = dataPanelFor(fields, DataPanel{});
    EXPECT_EQ(p.amplitude, "A: 123456789000000000000.0 m");
    EXPECT_EQ(p.parameter1, "k: 20000000000000000000000000000000000000000.0 N/m");
    EXPECT_EQ(p.omega, "ω: 141421356237309510000.0 rads/s");
    EXPECT_EQ(p.frequency, "f: 22507907903927652000.0 Hz");
    // x0 = A, v0 = −(b/2m)·A = −A: ½·k·A² + ½·m·A², the double 1.524157875019052e80.
    EXPECT_EQ(p.energy, "Eo:152415787501905200000000000000000000000000000000000000000000000000000000000000000.0 J");
    EXPECT_EQ(p.damping, "b: 2.0 kg/s");  // short values as before
}
