// The superposition sampling, the plot's primitives and labels, and the
// conversions of the window's fields and sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/waves/superposition.h"
#include "core/waves/superposition_inputs.h"

namespace orrimax::waves {
namespace {

std::string row3(double value) { return formatMask(rowOf(value), "#.000"); }

TEST(Superposition, OpeningWaveOnePeaksWhereTheGridSays) {
    const SuperpositionState s = SuperpositionState::opening();
    EXPECT_EQ(row3(waveValue(s, 0, 25)), "63.000");
    EXPECT_EQ(row3(waveValue(s, 0, 75)), "263.000");
    // It leaves the axis upward and crosses it again at x = 50.
    EXPECT_GT(waveValue(s, 0, 1), 0);
    EXPECT_LT(rowOf(waveValue(s, 0, 1)), 163);
    EXPECT_NEAR(waveValue(s, 0, 50), 0, 1e-9);
    // The overall wave is the three equal waves summed.
    EXPECT_NEAR(overallValue(s, 25), 3 * waveValue(s, 0, 25), 1e-9);
}

// Each wave is A·sin(2π·f·t + φ) at t = x·timeScale/100, written here from
// the typed hertz, seconds and phase (in units of π, as the label beside
// every phase field says), for random waves, frequencies, time scales and
// phases (the frequencies and time scales of the sliders and beyond, none of
// them whole multiples of anything).
TEST(Superposition, EveryWaveIsItsSineAtItsTimeOverRandomInputs) {
    std::mt19937_64 rng(14101);
    std::uniform_real_distribution<double> hertz(0.0, 120.0), seconds(0.0, 10.0), phase(-3.0, 3.0),
        amplitude(-150.0, 150.0), column(0.0, 950.0);
    std::uniform_int_distribution<int> anyWave(0, kWaveCount - 1);
    for (int n = 0; n < 2000; ++n) {
        SuperpositionState s = SuperpositionState::opening();
        const int i = anyWave(rng);
        const double f = hertz(rng), T = seconds(rng), P = phase(rng), A = amplitude(rng);
        ASSERT_TRUE(editWave(s, i, WaveInput::Frequency, std::to_string(f)));
        ASSERT_TRUE(editWave(s, i, WaveInput::Amplitude, std::to_string(A)));
        ASSERT_TRUE(editWave(s, i, WaveInput::Phase, std::to_string(P)));
        editTimeScale(s, std::to_string(T));
        const double tf = std::stod(std::to_string(f)), tT = std::stod(std::to_string(T));
        const double tP = std::stod(std::to_string(P)), tA = std::stod(std::to_string(A));
        const double x = std::round(column(rng));
        const double t = x * tT / 100;
        const double expected = tA * std::sin(2 * M_PI * tf * t + tP * M_PI);
        EXPECT_NEAR(waveValue(s, i, x), expected, 1e-9 * (1 + 2 * M_PI * tf * t))
            << "wave " << i + 1 << ", " << f << " Hz, " << T << " s, " << P << " pi, x " << x;
    }
}

// The period in pixels of a wave is 100 / (f·timeScale): counted here as
// the distance between the first and last rising crossings of the axis, for
// the cases that drew a few pixels per cycle or flipped sign every pixel.
TEST(Superposition, PeriodInPixelsIsTheGridlineOverFrequencyTimesScale) {
    struct Case {
        double hertz, timeScale;
    };
    const Case cases[] = {{1.00001, 1}, {2.718281, 1}, {1.5, 0.1234567}, {1, 1}, {3.3, 2.7}, {0.07, 9.9}, {47.3, 0.05}};
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        s.waves[0].frequency = c.hertz * 100;
        s.timeScale = c.timeScale;
        const double period = 100 / (c.hertz * c.timeScale);
        // Rising crossings, each placed between its two columns by the values there.
        std::vector<double> rising;
        for (int x = 0; x < 3000; ++x) {
            const double v0 = waveValue(s, 0, x), v1 = waveValue(s, 0, x + 1);
            if (v0 < 0 && v1 >= 0) rising.push_back(x + v0 / (v0 - v1));
        }
        ASSERT_GE(rising.size(), 2u) << c.hertz;
        const double measured = (rising.back() - rising.front()) / static_cast<double>(rising.size() - 1);
        EXPECT_NEAR(measured, period, 0.01 * period) << c.hertz << " Hz at " << c.timeScale << " s";
    }
}

TEST(Superposition, WaveShapesByInput) {
    struct Case {
        const char* name;
        void (*set)(SuperpositionState&);
        double x;
        double expected;
    };
    const Case cases[] = {
        {"zoom 0 lays every wave on the axis", [](SuperpositionState& s) { s.zoom = 0; }, 25, 0},
        {"zoom 50 halves the swing", [](SuperpositionState& s) { s.zoom = 50; }, 25, 50},
        {"time scale 0 is a flat line at A sin(P)",
         [](SuperpositionState& s) {
             s.timeScale = 0;
             s.waves[0].phase = 1;
         },
         400, 100 * std::sin(1.0)},
        {"time scale 0.5 stretches a cycle over 200 pixels",
         [](SuperpositionState& s) { s.timeScale = 0.5; }, 50, 100},
        {"amplitude -100 mirrors the wave", [](SuperpositionState& s) { s.waves[0].amplitude = -100; }, 25, -100},
        {"a phase of 2 pi looks unshifted", [](SuperpositionState& s) { s.waves[0].phase = 2 * M_PI; }, 25, 100},
        {"a phase of pi turns the wave over", [](SuperpositionState& s) { s.waves[0].phase = M_PI; }, 25, -100},
    };
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        c.set(s);
        EXPECT_NEAR(waveValue(s, 0, c.x), c.expected, 1e-9) << c.name;
    }
}

TEST(Superposition, TenHertzRepeatsEveryTenPixels) {
    SuperpositionState s = SuperpositionState::opening();
    s.waves[0].frequency = 1000;
    for (double x : {3.0, 41.0, 96.0}) EXPECT_NEAR(waveValue(s, 0, x), waveValue(s, 0, x + 10), 0.5) << x;
    EXPECT_GT(std::abs(waveValue(s, 0, 3) - waveValue(s, 0, 8)), 1);
}

TEST(Superposition, OverallSumsTheIncludedWavesOnly) {
    struct Case {
        const char* name;
        bool in1, in2, in3;
    };
    const Case cases[] = {
        {"all three", true, true, true},
        {"wave one left out", false, true, true},
        {"only wave three", false, false, true},
        {"none: the axis", false, false, false},
    };
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        s.waves[0].frequency = 100;
        s.waves[1].frequency = 230;
        s.waves[2] = {40, 410, 0.7, false, true};
        s.waves[0].included = c.in1;
        s.waves[1].included = c.in2;
        s.waves[2].included = c.in3;
        // Whether a wave is shown does not change the sum.
        s.waves[1].shown = true;
        for (double x : {10.0, 123.0, 800.0}) {
            double expected = 0;
            if (c.in1) expected += waveValue(s, 0, x);
            if (c.in2) expected += waveValue(s, 1, x);
            if (c.in3) expected += waveValue(s, 2, x);
            EXPECT_DOUBLE_EQ(overallValue(s, x), expected) << c.name << " at " << x;
        }
    }
}

TEST(Superposition, WaveIndexOutOfRangeIsNoWave) {
    const SuperpositionState s = SuperpositionState::opening();
    EXPECT_EQ(waveValue(s, -1, 25), 0);
    EXPECT_EQ(waveValue(s, 3, 25), 0);
}

// Lines of one colour in the order they were drawn.
std::vector<draw::Item> linesOf(const SuperpositionPlot& plot, Rgb colour, double pen) {
    std::vector<draw::Item> out;
    for (const draw::Item& d : plot.picture.items())
        if (d.op == draw::Op::Line && d.color == colour && d.penWidth == pen) out.push_back(d);
    return out;
}

TEST(SuperpositionPlot, OpeningDrawsWaveOneAndTheOverallWave) {
    const SuperpositionPlot plot = buildPlot(SuperpositionState::opening());
    const auto wave1 = linesOf(plot, kWaveColours[0], 2);
    const auto overall = linesOf(plot, kOverallColour, 4);
    ASSERT_EQ(wave1.size(), 950u);
    // The overall wave swings 300 pixels each way: the parts beyond the band are cut away.
    ASSERT_GT(overall.size(), 300u);
    ASSERT_LT(overall.size(), 950u);
    EXPECT_TRUE(linesOf(plot, kWaveColours[1], 2).empty());
    EXPECT_TRUE(linesOf(plot, kWaveColours[2], 2).empty());
    // Every curve starts on the axis at the left edge.
    EXPECT_EQ(wave1[0].from.x, 0);
    EXPECT_EQ(wave1[0].from.y, 163);
    EXPECT_EQ(overall[0].from.y, 163);
    // Each segment starts at the previous sample's row truncated toward zero.
    EXPECT_EQ(wave1[1].from.y, std::trunc(wave1[0].to.y));
    EXPECT_EQ(wave1[24].to.x, 25);
    EXPECT_NEAR(wave1[24].to.y, 63, 0.001);
    EXPECT_EQ(overall[1].from.y, 163 - std::trunc(163 - overall[0].to.y));
}

// Checks that every curve segment, with its pen, lies below the frame's top
// edge and above the time labels; returns how many curve segments there are.
int expectCurvesBetweenFrameAndLabels(const SuperpositionPlot& plot, const char* name) {
    double labelTop = 1e9;
    for (const PlotText& t : plot.labels) labelTop = std::min(labelTop, t.y - t.pixelSize);
    int curves = 0;
    for (const draw::Item& d : plot.picture.items()) {
        if (d.op != draw::Op::Line || d.penWidth < 2) continue;
        ++curves;
        for (double y : {d.from.y, d.to.y}) {
            EXPECT_GE(y - d.penWidth / 2, 1 - 1e-9) << name;
            EXPECT_LE(y + d.penWidth / 2, labelTop) << name;
        }
    }
    return curves;
}

// Every curve, with its pen, stays inside the frame and above the time
// labels, whatever it swings.
TEST(SuperpositionPlot, CurvesStayBetweenTheFrameAndTheLabels) {
    SuperpositionState s = SuperpositionState::opening();
    for (Wave& w : s.waves) w.shown = true;
    s.waves[1].amplitude = 250;
    s.waves[2].frequency = 730;
    s.zoom = 180;
    const SuperpositionPlot plot = buildPlot(s);
    EXPECT_GT(expectCurvesBetweenFrameAndLabels(plot, "swinging waves"), 950);
    for (const draw::Item& d : plot.picture.items()) {
        if (d.op != draw::Op::Line || d.penWidth < 2) continue;
        EXPECT_GE(d.from.x, 0);
        EXPECT_LE(d.to.x, 950);
    }
}

// A value beyond the double range (a drawn amplitude that overflows, or a
// sum of included waves that does) is cut to the band as a very large one
// is: no curve runs over the frame's bottom edge or the time labels. An
// infinite drawn amplitude (1e300 at a zoom of 1e300 %) drew each column's
// segment from row 1325 up to the band, covering the labels in black.
TEST(SuperpositionPlot, CurvesBeyondTheDoubleRangeStayInTheBand) {
    struct Case {
        const char* name;
        double amplitude;  // of every wave
        double zoom;
        bool allShown;
    };
    const Case cases[] = {
        {"infinite drawn amplitude", 1e300, 1e300, false},
        {"infinite negative drawn amplitude", -1e300, 1e300, false},
        {"overall sum overflows", 1.5e308, 100, true},
        {"very large but finite", 1e300, 100, true},
    };
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        for (Wave& w : s.waves) {
            w.amplitude = c.amplitude;
            w.shown = w.shown || c.allShown;
        }
        s.waves[1].phase = 0.25;
        s.zoom = c.zoom;
        // Some curve crosses the band.
        EXPECT_GT(expectCurvesBetweenFrameAndLabels(buildPlot(s), c.name), 0) << c.name;
    }
}

TEST(SuperpositionPlot, OverallWaveLiesOnTopAtEachColumn) {
    SuperpositionState s = SuperpositionState::opening();
    s.waves[2].shown = true;
    s.zoom = 30;  // the overall wave inside the band throughout
    const SuperpositionPlot plot = buildPlot(s);
    const auto& items = plot.picture.items();
    // At each column: wave one, wave three, then the overall wave.
    std::vector<Rgb> order;
    for (const draw::Item& d : items)
        if (d.op == draw::Op::Line && d.to.x == 10) order.push_back(d.color);
    const std::vector<Rgb> expected{kWaveColours[0], kWaveColours[2], kOverallColour};
    EXPECT_EQ(order, expected);
}

TEST(SuperpositionPlot, TimeLabelsFollowTheTimeScale) {
    struct Case {
        const char* name;
        double timeScale;
        const char* first;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {"one second", 1, "1 s", "2 s", "9 s"},
        {"half a second", 0.5, "0.5 s", "1 s", "4.5 s"},
        {"two seconds", 2, "2 s", "4 s", "18 s"},
        {"zero", 0, "0 s", "0 s", "0 s"},
        {"negative", -1, "-1 s", "-2 s", "-9 s"},
    };
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        s.timeScale = c.timeScale;
        const SuperpositionPlot plot = buildPlot(s);
        ASSERT_EQ(plot.labels.size(), 9u) << c.name;
        EXPECT_EQ(plot.labels[0].text, c.first) << c.name;
        EXPECT_EQ(plot.labels[1].text, c.second) << c.name;
        EXPECT_EQ(plot.labels[8].text, c.last) << c.name;
        EXPECT_EQ(plot.labels[0].x, 105) << c.name;
        EXPECT_EQ(plot.labels[8].x, 905) << c.name;
        EXPECT_EQ(plot.labels[0].y, 320) << c.name;
    }
}

TEST(SuperpositionPlot, GridAxisAndFrame) {
    const SuperpositionPlot plot = buildPlot(SuperpositionState::opening());
    const auto grid = linesOf(plot, kAxisColour, 1);
    // Two axis rows and nine gridlines.
    ASSERT_EQ(grid.size(), 11u);
    EXPECT_EQ(grid[0].from.y, 163);
    EXPECT_EQ(grid[1].from.y, 162);
    EXPECT_EQ(grid[2].from.x, 100);
    EXPECT_EQ(grid[10].from.x, 900);
    bool frame = false;
    for (const draw::Item& d : plot.picture.items())
        frame |= d.op == draw::Op::StrokeRect && d.color == kFrameColour && d.size.w == 950 && d.size.h == 325;
    EXPECT_TRUE(frame);
}

TEST(SuperpositionPlot, HugeAmplitudesDrawNothingUnbounded) {
    SuperpositionState s = SuperpositionState::opening();
    s.waves[0].amplitude = 1e300;
    s.zoom = 1e300;  // an infinite drawn amplitude
    const SuperpositionPlot plot = buildPlot(s);
    for (const draw::Item& d : plot.picture.items()) {
        EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) && std::isfinite(d.size.w) && std::isfinite(d.size.h));
        EXPECT_LT(std::abs(d.from.y), 5000);
        EXPECT_LT(std::abs(d.to.y), 5000);
    }
}

// Every phase field reads its value in units of π, as the "π" beside it
// says, the same for all three waves: 0.5 starts the wave a quarter cycle on.
TEST(SuperpositionInputs, EveryPhaseFieldReadsUnitsOfPi) {
    struct Case {
        const char* name;
        const char* text;
        double phase;       // radians
        double startValue;  // the wave at x = 0 (amplitude 100)
    };
    const Case cases[] = {
        {"half of pi starts at the crest", "0.5", M_PI / 2, 100},
        {"pi turns the wave over", "1", M_PI, 0},
        {"two pi is a whole cycle", "2", 2 * M_PI, 0},
        {"a hundredth of pi", "0.01", 0.01 * M_PI, 100 * std::sin(0.01 * M_PI)},
        {"a negative phase keeps its sign", "-0.5", -M_PI / 2, -100},
        {"not a number reads 0", "abc", 0, 0},
    };
    for (int i = 0; i < kWaveCount; ++i) {
        for (const Case& c : cases) {
            SuperpositionState s = SuperpositionState::opening();
            ASSERT_TRUE(editWave(s, i, WaveInput::Phase, c.text)) << c.name;
            EXPECT_NEAR(s.waves[static_cast<std::size_t>(i)].phase, c.phase, 1e-15) << c.name << ", wave " << i + 1;
            EXPECT_NEAR(waveValue(s, i, 0), c.startValue, 1e-12) << c.name << ", wave " << i + 1;
        }
    }
}

TEST(SuperpositionInputs, FieldsStoreTheirUnits) {
    SuperpositionState s = SuperpositionState::opening();
    editWave(s, 0, WaveInput::Frequency, "2");
    EXPECT_EQ(s.waves[0].frequency, 200);
    editWave(s, 1, WaveInput::Frequency, "2.5");
    EXPECT_EQ(s.waves[1].frequency, 250);
    editWave(s, 2, WaveInput::Amplitude, "-40");
    EXPECT_EQ(s.waves[2].amplitude, -40);
    editZoom(s, "50");
    EXPECT_EQ(s.zoom, 50);
    EXPECT_FALSE(editWave(s, 3, WaveInput::Amplitude, "1"));
    EXPECT_FALSE(editWave(s, -1, WaveInput::Amplitude, "1"));
}

TEST(SuperpositionInputs, TimeScaleSetsTheSliderMaxima) {
    struct Case {
        const char* name;
        const char* text;
        double timeScale;
        int maximum;
    };
    const Case cases[] = {
        {"two seconds", "2", 2, 200},
        {"a third truncates", "0.333", 0.333, 33},
        // Held as 2.2999999999999998, whose product is 229.99999999999997.
        {"a whole number of hundredths", "2.3", 2.3, 230},
        {"negative hundredths", "-2.3", -2.3, -230},
        {"hundredths with trailing zeros", "16.900", 16.9, 1690},
        // Read as the same double as 2.3, yet short of its 230th hundredth.
        {"just short of a hundredth", "2.2999999999999999", 2.3, 229},
        {"beyond a slider position below", "-1e12", -1e12, std::numeric_limits<int>::min()},
        {"not a number", "abc", 0, 0},
        {"negative", "-1.5", -1.5, -150},
        {"beyond a slider position", "1e300", 1e300, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SuperpositionState s = SuperpositionState::opening();
        EXPECT_EQ(editTimeScale(s, c.text), c.maximum) << c.name;
        EXPECT_EQ(s.timeScale, c.timeScale) << c.name;
    }
}

// The maxima are 100 x the typed decimal truncated, told here in whole
// numbers: a text N / 10^d has the hundredfold N·100 / 10^d, truncated toward
// zero by integer division.
TEST(SuperpositionInputs, SliderMaximaAreTheTypedHundredfoldOverRandomScales) {
    std::mt19937_64 rng(20261215);
    std::uniform_int_distribution<long long> digits(-2'000'000, 2'000'000);
    std::uniform_int_distribution<int> places(0, 5);
    int wrong = 0;
    for (int i = 0; i < 20000; ++i) {
        const long long n = digits(rng);
        const int d = places(rng);
        long long scale = 1;
        for (int k = 0; k < d; ++k) scale *= 10;
        const long long whole = (n < 0 ? -n : n) / scale, frac = (n < 0 ? -n : n) % scale;
        std::string text = (n < 0 ? "-" : "") + std::to_string(whole);
        if (d > 0) {
            std::string f = std::to_string(frac);
            text += "." + std::string(std::size_t(d) - f.size(), '0') + f;
        }
        const long long expected = n * 100 / scale;  // C++ division truncates toward zero
        SuperpositionState s = SuperpositionState::opening();
        const int got = editTimeScale(s, text);
        if (got != expected) ++wrong;
        EXPECT_EQ(got, expected) << text;
        if (wrong > 5) break;
    }
}

TEST(SuperpositionInputs, SliderTexts) {
    struct Case {
        const char* name;
        int wave;
        WaveInput input;
        int position;
        const char* text;
    };
    const Case cases[] = {
        {"amplitude as a whole number", 0, WaveInput::Amplitude, 37, "37"},
        {"frequency in tenths of a hertz", 0, WaveInput::Frequency, 25, "2.5"},
        {"frequency at the top", 2, WaveInput::Frequency, 100, "10"},
        {"wave one's phase in hundredths of pi", 0, WaveInput::Phase, 3, "0.03"},
        {"wave two's phase in hundredths of pi", 1, WaveInput::Phase, 1, "0.01"},
        {"wave three's phase in hundredths of pi", 2, WaveInput::Phase, 50, "0.5"},
        {"a whole pi at 100", 0, WaveInput::Phase, 100, "1"},
        {"no such wave", 5, WaveInput::Phase, 50, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(waveSliderText(c.wave, c.input, c.position), c.text) << c.name;
    EXPECT_EQ(zoomSliderText(50), "50");
}

}  // namespace
}  // namespace orrimax::waves
