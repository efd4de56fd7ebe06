#include <gtest/gtest.h>

#include <string>

#include "core/projectile/ideal_flight.h"
#include "core/projectile/pointer_readout.h"

namespace orrimax::projectile {
namespace {

using L = PanelLabel;

LaunchInputs launch(double v0, double theta, double yi, double k = 0.05) {
    LaunchInputs in;
    in.v0 = v0;
    in.theta = theta;
    in.yi = yi;
    in.g = 9.8;
    in.yL = 0;
    in.m = 1;
    in.k = k;
    return in;
}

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

}  // namespace
}  // namespace orrimax::projectile
