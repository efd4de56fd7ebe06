// The orbits window's model: planet choice, Calculate, the sliders with their
// gates, the pointer read-out, the converters and the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "core/numbers/number_text.h"
#include "core/orbits/orbit_picture.h"
#include "core/orbits/orbits_model.h"

using namespace orrimax::orbits;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

bool mentionsNaN(const OrbitFields& f) {
    for (const std::string* s : {&f.a, &f.b, &f.e})
        if (s->find("NaN") != std::string::npos || s->find("INF") != std::string::npos) return true;
    return false;
}

// The first result line that shows a value that is not a finite number.
std::string mentionsNonFinite(const OrbitLines& l) {
    for (const std::string* s : {&l.period, &l.circumference, &l.scale, &l.speed, &l.perihelion, &l.aphelion,
                                 &l.focusDistance})
        if (s->find("NaN") != std::string::npos || s->find("INF") != std::string::npos) return *s;
    return "";
}

class OpenModel : public ::testing::Test {
protected:
    void SetUp() override { model.open(); }
    OrbitsModel model;
};

TEST_F(OpenModel, OpensOnVenusAndTheOrbitPage) {
    EXPECT_EQ(model.planetRow(), 2);
    EXPECT_EQ(model.fields(), (OrbitFields{"0.7233", ".7233", "0.0068"}));
    EXPECT_EQ(model.widthSlider(), 400);
    EXPECT_EQ(model.heightSlider(), 0);
    EXPECT_DOUBLE_EQ(model.graphScale(), 0.7233);
    EXPECT_EQ(model.page(), OrbitPage::Orbit);
    EXPECT_EQ(model.pageButtonCaption(), "More Info");
    EXPECT_EQ(model.trigger(), 1);
    EXPECT_EQ(model.onAndOff(), 1);
    EXPECT_EQ(model.lines().period, "Orbital Period: .615 yr");
    ASSERT_NE(model.picture(), nullptr);
    EXPECT_EQ(model.xReadout(), "X: 1.35 AU");
}

struct PlanetCase {
    const char* name;
    int row;
    OrbitFields fields;
    int heightSlider;
    const char* period;
};

const PlanetCase kPlanets[] = {
    {"Earth", 3, {"1.0", ".9999", "0.0167"}, 0, "Orbital Period: 1.000 yr"},
    {"Mars", 4, {"1.5237", "1.5170", "0.0934"}, 1, "Orbital Period: 1.881 yr"},
    {"Haley", 11, {"17.8792", "4.5552", "0.967"}, 298, "Orbital Period: 75.600 yr"},
    {"Pluto", 9, {"39.5294", "38.2925", "0.2482"}, 12, "Orbital Period: 248.531 yr"},
};

class Planets : public ::testing::TestWithParam<PlanetCase> {};

TEST_P(Planets, FillFieldsSlidersAndFigures) {
    const PlanetCase& c = GetParam();
    OrbitsModel model;
    model.open();
    model.choosePlanet(c.row);
    EXPECT_EQ(model.fields(), c.fields);
    EXPECT_EQ(model.widthSlider(), 400);
    EXPECT_EQ(model.heightSlider(), c.heightSlider);
    EXPECT_EQ(model.lines().period, c.period);
    EXPECT_EQ(model.onAndOff(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orbits, Planets, ::testing::ValuesIn(kPlanets), caseName);

TEST_F(OpenModel, EarthGivesTheFiguresOfTheEarthsOrbit) {
    model.choosePlanet(3);
    const OrbitLines& l = model.lines();
    EXPECT_EQ(model.fields().b, ".9999");
    EXPECT_EQ(l.focusDistance, "Focus Distance: .017 AU");  // A·e = 0.0167, not √(1 − .9999²) = .014
    EXPECT_EQ(l.circumference, "Circumference: 6.283 AU");
    EXPECT_EQ(l.speed, "Average Velocity: 29804 m/s");
    EXPECT_EQ(l.perihelion, "Perihelion: .98 AU");
    EXPECT_EQ(l.aphelion, "Aphelion: 1.02 AU");
    EXPECT_EQ(l.scale, "Scale: 2.000 AU");
}

TEST_F(OpenModel, SelectPlanetRowRederivesATypedB) {
    model.choosePlanet(3);
    model.setB("0.5");
    model.choosePlanet(0);
    EXPECT_EQ(model.fields().b, ".9999");
}

TEST_F(OpenModel, CustomEmptiesTheFieldsAndBlanksTheFigures) {
    model.choosePlanet(3);
    model.choosePlanet(12);
    EXPECT_EQ(model.fields().a, "");
    EXPECT_EQ(model.fields().e, "");
    EXPECT_FALSE(mentionsNaN(model.fields()));
    EXPECT_EQ(model.lines(), OrbitLines{});  // nothing of Earth stays
    EXPECT_EQ(model.heightSlider(), 0);     // 0 ÷ 0 axis ratio: drawn round
    EXPECT_EQ(model.graphScale(), 0);
}

TEST_F(OpenModel, EccentricityAboveOneLeavesBEmptyNotNaN) {
    model.setE("1.5");
    model.choosePlanet(0);
    EXPECT_EQ(model.fields().b, "");
    EXPECT_FALSE(mentionsNaN(model.fields()));
    EXPECT_EQ(model.lines(), OrbitLines{});
}

struct CalculateCase {
    const char* name;
    const char* a;
    const char* b;
    bool message;
    const char* e;  // the eccentricity field afterwards
    int heightSlider;
    bool figures;  // whether the result lines show numbers
};

const CalculateCase kCalculate[] = {
    {"A 2 B 1", "2", "1", false, ".8660", 200, true},
    {"equal axes", "3", "3", false, ".0000", 0, true},
    {"flat", "1", "0", false, "1.0000", 400, true},
    {"Earth typed", "1", "0.9999", false, ".0141", 0, true},
    // Explained, then worked out with B as the major axis.
    {"B larger", "1", "2", true, ".8660", 200, true},
    {"both empty", "", "", true, "0.0068", 0, false},
    {"A negative", "-2", "-3", true, "0.0068", 0, false},
    {"B negative", "2", "-1", true, "0.0068", 0, false},
    {"B larger than a zero A", "0", "1", true, "0.0068", 0, false},
    {"words", "abc", "", true, "0.0068", 0, false},
    // Equal axes are a circle at every scale; A² and B² would leave the double range.
    {"equal huge axes", "1e200", "1e200", false, ".0000", 0, true},
    {"equal tiny axes", "1e-170", "1e-170", false, ".0000", 0, true},
    {"tiny axes two to one", "2e-162", "1e-162", false, ".8660", 200, true},
    // The eccentricity still comes out; the scale 2A is beyond the double range, so no figures.
    {"largest axes", "1.7e308", "0.85e308", false, ".8660", 200, false},
};

void PrintTo(const CalculateCase& c, std::ostream* os) { *os << c.name; }

class Calculate : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(Calculate, FromTypedAxes) {
    const CalculateCase& c = GetParam();
    OrbitsModel model;
    model.open();
    model.setA(c.a);
    model.setB(c.b);
    const auto message = model.calculate();
    EXPECT_EQ(message.has_value(), c.message);
    EXPECT_EQ(model.fields().e, c.e);
    EXPECT_EQ(model.heightSlider(), c.heightSlider);
    EXPECT_EQ(model.trigger(), 1);
    EXPECT_FALSE(mentionsNaN(model.fields()));
    // The typed axes stay exactly as typed.
    EXPECT_EQ(model.fields().a, c.a);
    EXPECT_EQ(model.fields().b, c.b);
    if (c.figures) {
        EXPECT_NE(model.lines(), OrbitLines{});
        EXPECT_EQ(mentionsNonFinite(model.lines()), "");
    } else {
        EXPECT_EQ(model.lines(), OrbitLines{});
    }
}

INSTANTIATE_TEST_SUITE_P(Orbits, Calculate, ::testing::ValuesIn(kCalculate), caseName);

TEST_F(OpenModel, LargerBIsExplainedWithTheWindowsOwnText) {
    model.setA("1");
    model.setB("2");
    EXPECT_EQ(model.calculate(), std::optional<std::string>("The major axis must be larger than the minor axis."));
}

// After the message the orbit is worked out as the one with A and B swapped:
// every figure, and the picture's scale, from the major axis B.
TEST_F(OpenModel, LargerBGoesOnWithTheSameAxes) {
    model.setA("1");
    model.setB("2");
    ASSERT_TRUE(model.calculate());
    const OrbitLines swapped = model.lines();
    EXPECT_EQ(swapped.period, "Orbital Period: 2.828 yr");
    EXPECT_EQ(swapped.circumference, "Circumference: 9.688 AU");
    EXPECT_EQ(swapped.scale, "Scale: 4.000 AU");
    EXPECT_EQ(swapped.speed, "Average Velocity: 16249 m/s");
    EXPECT_EQ(swapped.perihelion, "Perihelion: .27 AU");  // (1 − √0.75) · 2
    EXPECT_EQ(swapped.aphelion, "Aphelion: 3.73 AU");
    EXPECT_EQ(swapped.focusDistance, "Focus Distance: 1.732 AU");
    EXPECT_DOUBLE_EQ(model.graphScale(), 2.0);
    model.setA("2");
    model.setB("1");
    ASSERT_FALSE(model.calculate());
    EXPECT_EQ(model.lines(), swapped);
}

// The focus distance of a planet's orbit is A·e, from the unrounded B = A·√(1 − e²)
// behind the four-decimal B field.
TEST(OrbitsModel, PlanetFocusDistanceIsAeOverRandomOrbits) {
    std::mt19937_64 rng(1212);
    std::uniform_real_distribution<double> axis(0.05, 60.0), ecc(0.0, 0.99);
    for (int n = 0; n < 500; ++n) {
        OrbitsModel model;
        model.open();
        model.setA(std::to_string(axis(rng)));
        model.setE(std::to_string(ecc(rng)));
        model.choosePlanet(0);  // "Select Planet" derives B from the fields
        const double A = std::stod(model.fields().a), e = std::stod(model.fields().e);
        const std::string& line = model.lines().focusDistance;
        SCOPED_TRACE(model.fields().a + " AU, e " + model.fields().e + ": " + line);
        const double shown = std::strtod(line.c_str() + line.find(": ") + 2, nullptr);
        EXPECT_NEAR(shown, A * e, 0.0005 + 1e-12);
    }
}

TEST_F(OpenModel, CalculateKeepsTypedAxesWhileMovingTheSliders) {
    model.setA("2.3456");
    model.setB("1.1111");
    ASSERT_FALSE(model.calculate());
    EXPECT_EQ(model.fields().a, "2.3456");
    EXPECT_EQ(model.heightSlider(), 210);  // 400 − 400 · 1.1111 / 2.3456 = 210.5
    EXPECT_DOUBLE_EQ(model.graphScale(), 2.3456);
}

struct SliderCase {
    const char* name;
    int widthSlider, heightSlider;
    OrbitFields fields;
};

// After Earth (scale 1 AU): the longer semi-axis goes to A whichever slider gives it.
const SliderCase kSliders[] = {
    {"width halved: tall", 200, 0, {"1.0000", ".5000", ".8660"}},
    {"height 390", 400, 10, {"1.0000", ".9750", ".2222"}},
    {"height 398: e just under 0.1", 400, 2, {"1.0000", ".9950", ".0999"}},
    {"both at 200: circle", 200, 200, {".5000", ".5000", ".0000"}},
    {"no width", 0, 0, {"1.0000", ".0000", "1.0000"}},
};

class Sliders : public ::testing::TestWithParam<SliderCase> {};

TEST_P(Sliders, ReshapeTheOrbit) {
    const SliderCase& c = GetParam();
    OrbitsModel model;
    model.open();
    model.choosePlanet(3);
    model.moveSliders(c.widthSlider, c.heightSlider);
    EXPECT_EQ(model.fields(), c.fields);
    EXPECT_DOUBLE_EQ(model.graphScale(), 1.0);  // sliders never change the scale
}

INSTANTIATE_TEST_SUITE_P(Orbits, Sliders, ::testing::ValuesIn(kSliders), caseName);

// Venus flattened by one step of the height slider: A .7233, B .7215 and
// e = √(1 − (399/400)²) = .0707, so perihelion and aphelion are A(1 ∓ e),
// .672 and .774 AU, and the focus distance A·e.
TEST_F(OpenModel, NearlyRoundOrbitKeepsItsEccentricity) {
    model.moveSliders(400, 1);
    EXPECT_EQ(model.fields(), (OrbitFields{".7233", ".7215", ".0707"}));
    EXPECT_EQ(model.lines().perihelion, "Perihelion: .67 AU");
    EXPECT_EQ(model.lines().aphelion, "Aphelion: .77 AU");
    EXPECT_EQ(model.lines().focusDistance, "Focus Distance: .051 AU");
}

// Any slider move: the eccentricity, perihelion, aphelion and focus distance
// shown agree with the A and B fields, e = √(1 − B²/A²) worked out here from
// the fields' four decimals.
TEST(OrbitsModel, SliderOrbitsAgreeWithTheirAxesOverRandomMoves) {
    std::mt19937_64 rng(1204);
    std::uniform_int_distribution<int> slider(0, 400), planet(1, 11);
    const auto shown = [](const std::string& line) { return std::strtod(line.c_str() + line.find(": ") + 2, nullptr); };
    for (int n = 0; n < 500; ++n) {
        OrbitsModel model;
        model.open();
        const int row = planet(rng);
        if (row == 10) continue;
        model.choosePlanet(row);
        const int width = slider(rng), height = slider(rng);
        if (width == 0 && height == 400) continue;  // no orbit at all
        model.moveSliders(width, height);
        const double A = std::stod(model.fields().a), B = std::stod(model.fields().b), e = std::stod(model.fields().e);
        const double axes = std::sqrt(1 - (B / A) * (B / A));
        SCOPED_TRACE(model.fields().a + ", " + model.fields().b + ", " + model.fields().e);
        // Four decimals of A and B move e by at most this much.
        const double eSlack = 1e-4 + 2e-4 / (A * std::max(axes, 1e-2));
        EXPECT_NEAR(e, axes, eSlack);
        EXPECT_NEAR(shown(model.lines().focusDistance), A * axes, 5e-4 + A * eSlack);
        EXPECT_NEAR(shown(model.lines().perihelion), A * (1 - axes), 5e-3 + A * eSlack);
        EXPECT_NEAR(shown(model.lines().aphelion), A * (1 + axes), 5e-3 + A * eSlack);
    }
}

TEST(OrbitsModel, SlidersChangeNothingBeforeTheWindowOpens) {
    OrbitsModel model;
    model.choosePlanet(3);
    ASSERT_EQ(model.trigger(), 0);
    const OrbitFields before = model.fields();
    model.moveSliders(100, 100);
    EXPECT_EQ(model.fields(), before);
}

TEST_F(OpenModel, SliderMoveRedrawsAndRecomputes) {
    model.choosePlanet(3);
    model.moveSliders(200, 0);
    EXPECT_EQ(model.lines().period, "Orbital Period: 1.000 yr");
    EXPECT_EQ(model.lines().focusDistance, "Focus Distance: .866 AU");
    ASSERT_NE(model.picture(), nullptr);
}

struct ReadoutCase {
    const char* name;
    int x, widthSlider;
    const char* a;
    const char* b;
    const char* xText;
    const char* yText;
};

const ReadoutCase kReadouts[] = {
    {"right of centre", 300, 400, "1", "0.5", "X: .500 AU", "Y: .433 AU"},
    {"centre", 200, 400, "1", "0.5", "X: .000 AU", "Y: .500 AU"},
    {"left end", 0, 400, "1", "0.5", "X: -1.000 AU", "Y: .000 AU"},
    // 200 wide and 400 high: a tall orbit, the minor axis B across.
    {"tall orbit end", 100, 200, "1", "0.5", "X: -.500 AU", "Y: .000 AU"},
    {"tall orbit top", 200, 200, "1", "0.5", "X: .000 AU", "Y: 1.000 AU"},
    {"beyond the end", 50, 200, "1", "0.5", "X: -.750 AU", "Y: -- AU"},
    {"no width", 100, 0, "1", "0.5", "X: -- AU", "Y: -- AU"},
    {"no A", 300, 400, "", "0.5", "X: -- AU", "Y: -- AU"},
    // A circle drawn, a larger B typed: B is the major axis, across.
    {"typed B above A", 300, 400, "0.5", "1", "X: .500 AU", "Y: .433 AU"},
};

class Readouts : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readouts, UnderThePointer) {
    const ReadoutCase& c = GetParam();
    OrbitsModel model;
    model.open();
    model.choosePlanet(3);
    model.moveSliders(c.widthSlider, model.heightSlider());
    model.setA(c.a);
    model.setB(c.b);
    model.pointAt(c.x);
    EXPECT_EQ(model.xReadout(), c.xText);
    EXPECT_EQ(model.yReadout(), c.yText);
}

INSTANTIATE_TEST_SUITE_P(Orbits, Readouts, ::testing::ValuesIn(kReadouts), caseName);

// The read-out as a point of the orbit on show: seeded random orbits typed
// with A above B and with B above A and then calculated (drawn wide, the
// major axis across), and tall orbits shaped by the sliders (the major axis
// upright). At any column within the drawn outline (pixels 200 ± W/2) the
// read-out gives, in AU, the point of the drawn ellipse there: x across in
// proportion to the outline's half width and y its height above the centre.
// That point lies at a distance from the Sun's focus (the left focus of a
// wide orbit, the lower of a tall one) of M + e·(its offset along the major
// axis), between the perihelion (1 − e)·M and the aphelion (1 + e)·M.
TEST(OrbitsModel, ReadoutIsThePointOfTheDrawnOrbitOverRandomOrbits) {
    std::mt19937 rng(4501);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto number = [](const std::string& text, const char* caption) {
        EXPECT_EQ(text.rfind(caption, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - 3), " AU") << text;
        return std::strtod(text.c_str() + std::string(caption).size(), nullptr);
    };
    for (int i = 0; i < 600; ++i) {
        OrbitsModel model;
        model.open();
        const int kind = i % 3;  // 0: A above B, 1: B above A, 2: tall from the sliders
        if (kind < 2) {
            const double major = uniform(0.3, 40), minor = major * uniform(0.05, 0.98);
            model.setA(orrimax::formatMask(kind == 0 ? major : minor, "#.####"));
            model.setB(orrimax::formatMask(kind == 0 ? minor : major, "#.####"));
            model.calculate();
        } else {
            model.choosePlanet(1 + i % 9);
            // Every other tall orbit is one pixel taller than wide, drawn
            // with the blue axes of a circle when its whole-pixel halves agree.
            const int W = std::uniform_int_distribution<int>(20, 360)(rng);
            const int H = (i / 3) % 2 ? W + 1 : std::uniform_int_distribution<int>(W + 20, 400)(rng);
            model.moveSliders(W, 400 - H);
        }
        const int W = model.widthSlider(), H = 400 - model.heightSlider();
        ASSERT_NE(W, H);
        const bool tall = H > W;
        ASSERT_EQ(tall, kind == 2);
        const double A = std::strtod(model.fields().a.c_str(), nullptr), B = std::strtod(model.fields().b.c_str(), nullptr);
        const double M = std::max(A, B), m = std::min(A, B);
        const double e = std::sqrt(1 - (m / M) * (m / M)), c = M * e;
        const double across = tall ? m : M, upright = tall ? M : m;  // the drawn semi-axes in AU
        for (int k = 0; k < 8; ++k) {
            const int X = 200 + std::uniform_int_distribution<int>(-W / 2, W / 2)(rng);
            model.pointAt(X);
            const double x = number(model.xReadout(), "X: "), y = number(model.yReadout(), "Y: ");
            const double u = (X - 200) / (W / 2.0);  // -1 and 1 at the outline's ends
            const double tol = 6e-4 + 1e-6 * M;   // the read-out's three decimals
            EXPECT_NEAR(x, u * across, tol) << model.xReadout() << " at " << X << ", A " << A << ", B " << B;
            EXPECT_NEAR(y, upright * std::sqrt(std::max(0.0, 1 - u * u)), tol) << model.yReadout();
            const double along = tall ? y : x;  // offset along the major axis, away from the Sun
            const double r = tall ? std::hypot(x, y + c) : std::hypot(x + c, y);
            EXPECT_NEAR(r, M + e * along, 3 * tol) << "A " << A << ", B " << B << ", X " << X;
            EXPECT_GE(r, (1 - e) * M - 3 * tol);
            EXPECT_LE(r, (1 + e) * M + 3 * tol);
        }
    }
}

// Outlines one pixel apart in width and height, whose whole-pixel half-axes
// agree (the picture's axes are blue): the longer extent still carries the
// major axis. Jupiter's scale, 5.2028 AU for 400 pixels.
struct OneApartCase {
    const char* name;
    int W, H, x;
    const char* xText;
    const char* yText;
};
void PrintTo(const OneApartCase& c, std::ostream* os) { *os << c.name; }

const OneApartCase kOneApart[] = {
    // 300 wide, 301 high: B = 3.9021 AU across, A = 3.9151 AU upright.
    {"taller right end", 300, 301, 350, "X: 3.902 AU", "Y: .000 AU"},
    {"taller top", 300, 301, 200, "X: .000 AU", "Y: 3.915 AU"},
    {"taller part way", 300, 301, 260, "X: 1.561 AU", "Y: 3.588 AU"},
    // 301 wide, 300 high: A across, B upright.
    {"wider right end", 301, 300, 350, "X: 3.902 AU", "Y: .318 AU"},
    {"wider top", 301, 300, 200, "X: .000 AU", "Y: 3.902 AU"},
};

class OneApart : public ::testing::TestWithParam<OneApartCase> {};

TEST_P(OneApart, ReadoutFollowsTheLongerExtent) {
    const OneApartCase& c = GetParam();
    OrbitsModel model;
    model.open();
    model.choosePlanet(5);
    model.moveSliders(c.W, 400 - c.H);
    ASSERT_EQ(orbitGeometry(c.W, 400 - c.H).shape, OrbitShape::Circular);
    model.pointAt(c.x);
    EXPECT_EQ(model.xReadout(), c.xText);
    EXPECT_EQ(model.yReadout(), c.yText);
}

INSTANTIATE_TEST_SUITE_P(Orbits, OneApart, ::testing::ValuesIn(kOneApart), caseName);

// Columns far outside the canvas read as far beyond the orbit's ends, in
// double precision: the integer column is never shifted in int arithmetic.
TEST(ReadoutAt, ExtremeColumns) {
    EXPECT_DOUBLE_EQ(readoutAt(INT_MIN, 400, 1, 0.5).x, (INT_MIN - 200.0) / 200.0);
    EXPECT_DOUBLE_EQ(readoutAt(INT_MAX, 400, 1, 0.5).x, 1 - (400.0 - INT_MAX) / 200.0);
    OrbitsModel model;
    model.open();
    model.pointAt(INT_MIN);
    EXPECT_EQ(model.yReadout(), "Y: -- AU");
}

TEST_F(OpenModel, Converters) {
    model.setAuToConvert("1");
    EXPECT_EQ(model.metresResult(), "1.496e+11");
    model.setAuToConvert("");
    EXPECT_EQ(model.metresResult(), "0e+0");
    model.setMetresToConvert("2.99196e11");
    EXPECT_EQ(model.auResult(), "2.000");
    model.setMetresToConvert("7.5e10");
    EXPECT_EQ(model.auResult(), ".501");
}

// Metres that make 2^53 AU or more: the AU show the digits the quotient's
// double carries, then zeros, not its binary value written out (1e30 m read
// "6684581344670383104.000" for 6684581344670383427.6 AU).
TEST_F(OpenModel, LongAuConversionsShowTheDigitsTheirDoublesCarry) {
    const std::pair<const char*, const char*> rows[] = {
        {"1e30", "6684581344670383000.000"},
        {"-1e30", "-6684581344670383000.000"},
        {"1.49598e27", "10000000000000000.000"},
        {"2e25", "133691626893407.672"},  // below 2^53: as before
    };
    for (const auto& [metres, au] : rows) {
        model.setMetresToConvert(metres);
        EXPECT_EQ(model.auResult(), au) << metres;
    }
}

// Axes of 2^53 AU or more that the model writes into the fields show the
// digits their doubles carry, then zeros: after Calculate on A 1.23456789e20
// and B 1e20, the width slider at half its travel wrote A
// "123456788999999995904.0000" and B "61728394499999997952.0000"; B
// worked out from a typed A of 1.23456789e20 and e .5 read
// "106916715543655235584.0000".
TEST_F(OpenModel, LongAxesWrittenIntoTheFieldsShowTheDigitsTheirDoublesCarry) {
    model.setA("1.23456789e20");
    model.setE("0.5");
    model.choosePlanet(0);  // B from A and e: A·√0.75, the double 106916715543655235584
    EXPECT_EQ(model.fields().b, "106916715543655240000.0000");
    model.setB("1e20");
    model.calculate();
    model.moveSliders(200, 0);
    EXPECT_EQ(model.fields().a, "123456789000000000000.0000");
    EXPECT_EQ(model.fields().b, "61728394500000000000.0000");
    EXPECT_EQ(model.fields().e, ".8660");
}

TEST_F(OpenModel, PageButtonAndLinks) {
    model.togglePage();
    EXPECT_EQ(model.page(), OrbitPage::Kepler);
    EXPECT_EQ(model.pageButtonCaption(), "Show Graph");
    model.togglePage();
    EXPECT_EQ(model.page(), OrbitPage::Orbit);
    EXPECT_EQ(model.pageButtonCaption(), "More Info");
    model.togglePage();
    model.showPage(OrbitPage::MoreEquations);  // "More >"
    EXPECT_EQ(model.pageButtonCaption(), "Show Graph");
    model.togglePage();
    EXPECT_EQ(model.page(), OrbitPage::Orbit);
}

}  // namespace
