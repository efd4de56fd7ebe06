#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "core/projectile/ideal_flight.h"
#include "core/projectile/motion_table.h"
#include "core/projectile/pointer_readout.h"
#include "tests/core/projectile/launch_case.h"

namespace orrimax::projectile {
namespace {

using L = PanelLabel;

using testing::launch;

std::string at(const LabelBoard& b, L l) { return b.text(l).value_or("(unset)"); }

struct IdealCase {
    const char* name;
    double theta, yi;
    int column;
    const char *x, *y, *t, *vx, *vy, *v, *dir;  // nullptr: not checked
};

TEST(PointerReadout, IdealTracking) {
    const IdealCase cases[] = {
        {"default, left edge", 30, 15, 0, "x = 0.00 m", "y = 15.00 m", "t = 0.00 s", "vx = 8.66 m/s",
         "vy = 5.00 m/s", "v = 10.00 m/s", "θ = 30.00º"},
        {"default, middle", 30, 15, 250, "x = 10.10 m", "y = 14.17 m", "t = 1.17 s", "vx = 8.66 m/s",
         "vy = -6.43 m/s", "v = 10.79 m/s", "θ = -36.59º"},
        {"default, right edge", 30, 15, 499, "x = 20.16 m", "y = 0.08 m", "t = 2.33 s", nullptr,
         "vy = -17.81 m/s", "v = 19.81 m/s", "θ = -64.07º"},
        {"steep, height scale", 80, 0, 100, "x = 0.99 m", "y = 4.02 m", "t = 0.57 s", nullptr, "vy = 4.26 m/s",
         nullptr, "θ = 67.84º"},
        {"steep, before landing column", 80, 0, 352, "x = 3.48 m", "y = 0.04 m", "t = 2.01 s", nullptr, nullptr,
         nullptr, nullptr},
        {"steep, beyond landing column", 80, 0, 353, "---", "---", "---", "---", "---", "---", "---"},
        {"vertical, column 0", 90, 0, 0, "x = 0.00 m", "y = 0.00 m", "t = 0.00 s", "vx = 0.00 m/s",
         "vy = 10.00 m/s", "v = 10.00 m/s", "θ = 90.00º"},
        {"vertical, column 1", 90, 0, 1, "---", "---", "---", "---", "---", "---", "---"},
        {"beyond 90 degrees", 100, 15, 10, "---", "---", "---", "---", "---", "---", "---"},
    };
    for (const IdealCase& c : cases) {
        LabelBoard b;
        const LaunchInputs in = launch(10, c.theta, c.yi);
        const double T = computeIdealFlight(10, c.theta, c.yi, 9.8, 0, 1).T;
        const ReadoutResult r = pointerReadout(in, T, 0, c.column, b);
        EXPECT_TRUE(r.colourSet) << c.name;
        EXPECT_EQ(r.colour, kIdealReadoutColour) << c.name;
        const std::pair<L, const char*> expect[] = {{L::pointerX, c.x}, {L::pointerY, c.y},
                                                    {L::pointerTime, c.t}, {L::vx_text, c.vx},
                                                    {L::vy_text, c.vy},     {L::vmag_text, c.v},
                                                    {L::theta_text, c.dir}};
        for (const auto& [label, text] : expect)
            if (text) {
                EXPECT_EQ(at(b, label), text) << c.name << " " << labelName(label);
            }
    }
}

TEST(PointerReadout, NoFlightLeavesTheLabels) {
    LabelBoard b;
    pointerReadout(launch(0, 30, 15), 0, 0, 100, b);  // no apex: Hm is not a number
    for (L l : {L::pointerY, L::pointerX, L::vy_text}) EXPECT_FALSE(b.text(l)) << labelName(l);
}

TEST(PointerReadout, DragTracking) {
    struct Case {
        const char* name;
        double theta, yi;
        int column;
        const char *x, *y, *t;
    };
    const Case cases[] = {
        {"default, middle", 30, 15, 250, " 10.38 m", " 13.66 m", " 1.24 s"},
        {"default, landed", 30, 15, 499, " N/A", " N/A", " N/A"},
        {"steep, height scale", 80, 0, 200, " 2.02 m", " 4.56 m", " 1.20 s"},
        {"steep, beyond landing column", 80, 0, 353, " N/A", " N/A", " N/A"},
    };
    for (const Case& c : cases) {
        LabelBoard b;
        b.set(L::vx_text, "vx = 1.00 m/s");
        const double T = computeIdealFlight(10, c.theta, c.yi, 9.8, 0, 1).T;
        const ReadoutResult r = pointerReadout(launch(10, c.theta, c.yi), T, 1, c.column, b);
        EXPECT_EQ(r.colour, kDragReadoutColour) << c.name;
        EXPECT_EQ(at(b, L::pointerX), c.x) << c.name;
        EXPECT_EQ(at(b, L::pointerY), c.y) << c.name;
        EXPECT_EQ(at(b, L::pointerTime), c.t) << c.name;
        EXPECT_EQ(at(b, L::vx_text), "vx = 1.00 m/s") << c.name;  // velocity labels untouched
    }
}

// A launch above 90º flies towards negative x. Launched and landing far
// below the ground line, its range (negative) still exceeds its highest
// point, so the graph keeps the range scale and every column reads out: the
// direction lies above 90º while it rises and below -90º as it falls.
// vy and v are held in single precision: a launch at 1e30 m/s shows the
// digits their floats carry, not the binary expansion of the floats.
TEST(PointerReadout, FarLaunchShowsTheDigitsOfItsSinglePrecisionSpeeds) {
    const LaunchInputs in = launch(1e30, 30, 15);
    const double T = computeIdealFlight(1e30, 30, 15, 9.8, 0, 1).T;
    LabelBoard b;
    pointerReadout(in, T, 0, 0, b);
    EXPECT_EQ(at(b, L::vy_text), "vy = 500000000000000000000000000000.00 m/s");  // the float is 500000007523733109938344427520
    EXPECT_EQ(at(b, L::vmag_text), "v = 1000000000000000000000000000000.00 m/s");
    EXPECT_EQ(at(b, L::theta_text), "θ = 30.00º");
    EXPECT_EQ(at(b, L::pointerTime), "t = 0.00 s");
}

TEST(PointerReadout, DirectionOfALaunchBeyondAQuarterTurn) {
    struct Case {
        int column;
        const char *t, *vy, *dir;
    };
    const Case cases[] = {{0, "t = 0.00 s", "vy = 5.00 m/s", "θ = 150.00º"},
                          {100, "t = 0.20 s", "vy = 3.00 m/s", "θ = 160.89º"},
                          {400, "t = 0.82 s", "vy = -3.00 m/s", "θ = -160.89º"}};
    LaunchInputs in = launch(10, 150, -100);
    in.yL = -100;
    const double T = computeIdealFlight(10, 150, -100, 9.8, -100, 1).T;
    for (const Case& c : cases) {
        LabelBoard b;
        pointerReadout(in, T, 0, c.column, b);
        EXPECT_EQ(at(b, L::pointerTime), c.t) << c.column;
        EXPECT_EQ(at(b, L::vx_text), "vx = -8.66 m/s") << c.column;
        EXPECT_EQ(at(b, L::vy_text), c.vy) << c.column;
        EXPECT_EQ(at(b, L::theta_text), c.dir) << c.column;
    }
}

// Over seeded random launches from 0º to 180º, with a drag constant and
// without: where the pointer's column lies over the ideal flight, the shown
// direction is the velocity's, with its quadrant, at the time the column
// stands for, and agrees with the motion table's row at that time; tracking
// the flight under drag leaves it alone, and the drag table's direction at
// that time is the drag velocity's.
TEST(PointerReadout, DirectionKeepsItsQuadrant) {
    std::mt19937_64 rng(4801);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    constexpr double kDegPerRad = 180 / 3.14159265358979323846;
    // Angles a whole turn apart are the same direction.
    auto turnApart = [](double a, double b) {
        const double d = a - b;
        return std::fabs(d - 360 * std::round(d / 360));
    };
    auto shownAngle = [](const std::string& text) {
        const std::string prefix = "θ = ", suffix = "º";
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix) << text;
        return std::stod(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
    };
    int shown = 0, backwards = 0;
    for (int i = 0; i < 600; ++i) {
        LaunchInputs in;
        in.v0 = uniform(1, 200);
        in.theta = uniform(0, 180);
        in.g = uniform(1, 25);
        in.m = 1;
        in.k = i % 3 == 0 ? 0 : uniform(0.001, 1);
        if (i % 2 == 0) {
            // Far below the ground line: the range scale, whichever way the flight goes.
            in.yi = -uniform(2, 4) * in.v0 * in.v0 / in.g;
            in.yL = in.yi - uniform(0, 100);
        } else {
            in.yi = uniform(0, 200);
            in.yL = uniform(-20, 0.8 * in.yi);
        }
        const int column = static_cast<int>(uniform(0, 500));
        // The ideal flight, written out here: vx and the rise rate at launch,
        // the landing as the later root of the height, the apex height.
        const double r = in.theta * std::numbers::pi / 180;
        const double vx = in.v0 * std::cos(r), vy0 = in.v0 * std::sin(r);
        const double T = (vy0 + std::sqrt(vy0 * vy0 + 2 * in.g * (in.yi - in.yL))) / in.g;
        const double X = vx * T, Hm = in.yi + vy0 * vy0 / (2 * in.g);
        const double L = 500 * X / Hm;
        double t;
        if (X > Hm + 1e-9 * (std::fabs(X) + std::fabs(Hm))) {
            t = column / 500.0 * T;
        } else if (Hm > X + 1e-9 * (std::fabs(X) + std::fabs(Hm)) && X > 0 && column < L - 1e-6) {
            t = column / 500.0 * Hm / vx;
        } else {
            continue;  // beyond the landing column, or too near a change of scale
        }
        const std::string what = "v0 " + std::to_string(in.v0) + " theta " + std::to_string(in.theta) + " yi " +
                                 std::to_string(in.yi) + " yL " + std::to_string(in.yL) + " column " +
                                 std::to_string(column);
        const double expected = std::atan2(vy0 - in.g * t, vx) * kDegPerRad;

        LabelBoard b;
        pointerReadout(in, computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, 1).T, 0, column, b);
        ASSERT_TRUE(b.text(L::theta_text)) << what;
        const double angle = shownAngle(*b.text(L::theta_text));
        // Two decimals, from a single-precision value.
        EXPECT_LE(turnApart(angle, expected), 0.005 + 1e-4) << what << " shown " << angle << " for " << expected;
        EXPECT_LE(turnApart(angle, idealRowAt(in, t).angle), 0.005 + 1e-4) << what;
        ++shown;
        if (vx < 0) ++backwards;

        const std::string before = *b.text(L::theta_text);
        pointerReadout(in, T, 1, column, b);
        EXPECT_EQ(at(b, L::theta_text), before) << what;
        if (in.k != 0) {
            const double e = std::exp(-in.k * t), terminal = in.g / in.k;
            const double dragDirection = std::atan2((vy0 + terminal) * e - terminal, vx * e) * kDegPerRad;
            EXPECT_LE(turnApart(dragRowAt(in, t).angle, dragDirection), 1e-6) << what;
        }
    }
    // Enough flights each way that the property covers every quadrant.
    EXPECT_GT(shown, 300) << backwards;
    EXPECT_GT(backwards, 100) << shown;
}

}  // namespace
}  // namespace orrimax::projectile
