#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/projectile/grid_scale.h"

namespace orrimax::projectile {
namespace {

TEST(GridScale, BandsOfTheExtent) {
    struct Case {
        double extent;
        const char* label;
        double cells;
    };
    const Case cases[] = {
        {20.2019, "Gridsize = 10 m", 2.02019},  {5000, "Gridsize = 1000 m", 5},
        {3500, "Gridsize = 1000 m", 3.5},       {450, "Gridsize = 100 m", 4.5},
        {600, "Gridsize = 100 m", 6},           {0.5, "Gridsize = .1 m", 5},
        {0.05, "Gridsize = .01 m", 5},          {250000, "Gridsize = 100,000 m", 2.5},
        {75000, "Gridsize = 10000 m", 7.5},     {2.5, "Gridsize = 1 m", 2.5},
    };
    for (const Case& c : cases) {
        const auto s = gridScaleFor(c.extent);
        ASSERT_TRUE(s) << c.extent;
        EXPECT_EQ(s->label, c.label) << c.extent;
        EXPECT_NEAR(s->cellCount, c.cells, 1e-12) << c.extent;
    }
}

TEST(GridScale, OutsideTheBandsNothingChanges) {
    for (double e : {1500000.0, 999999.9, 0.01, 0.005, 0.0, -20.0, double(NAN), double(INFINITY)})
        EXPECT_FALSE(gridScaleFor(e)) << e;
}

// The gaps the nines left between bands (99.99 to 100 and so on) are closed:
// every extent in range gets a grid whose label names the cell side it uses.
TEST(GridScale, BandsAreContiguous) {
    for (double e : {99.995, 100.0, 9.9995, 10.0, 0.99995, 1.0, 0.099995, 0.1, 999.995, 9999.95, 99999.95})
        EXPECT_TRUE(gridScaleFor(e)) << e;
    int checked = 0;
    for (double e = 0.0100001; e < 999999.9; e *= 1.0007) {
        const auto s = gridScaleFor(e);
        ASSERT_TRUE(s) << e;
        ASSERT_GE(s->cellCount, 1 - 1e-9) << e;
        ASSERT_LE(s->cellCount, 10 + 1e-9) << e;
        // The label's cell side times the count gives the extent back.
        std::string side = s->label.substr(std::string("Gridsize = ").size());
        side = side.substr(0, side.size() - 2);
        std::erase(side, ',');
        ASSERT_NEAR(std::stod(side) * s->cellCount, e, e * 1e-12) << e;
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace orrimax::projectile
