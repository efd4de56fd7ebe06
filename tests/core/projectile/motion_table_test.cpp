#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/numbers/number_text.h"
#include "core/projectile/motion_table.h"

namespace orrimax::projectile {
namespace {

LaunchInputs defaults(double g = 9.8) {
    LaunchInputs in;
    in.v0 = 10;
    in.theta = 30;
    in.yi = 15;
    in.g = g;
    in.yL = 0;
    in.m = 1;
    in.k = 0.05;
    return in;
}

const double kIdealT = computeIdealFlight(10, 30, 15, 9.8, 0, 1).T;
const double kDragT = findLandingTime({10, 30, 9.8, 15, 0, 0.05}).time;

TableCells cells(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    return {a, b, c, d, e, f};
}

TEST(MotionTable, IdealTableOfTheDefaultLaunch) {
    const MotionTable t = idealMotionTable(defaults(), kIdealT, 0.05);
    ASSERT_EQ(t.rows.size(), 49u);  // an empty row, 46 steps, the landing, an empty row
    EXPECT_TRUE(t.rows.front().empty);
    EXPECT_TRUE(t.rows.back().empty);
    EXPECT_EQ(rowCells(t.rows[1]), cells("0.05", "27.509", "9.764", "4.51", "0.433", "15.238"));
    EXPECT_EQ(rowCells(t.rows[46]), cells("2.3", "-63.722", "19.561", "-17.54", "19.919", "0.579"));
    // The landing: the panel's T, Vf and X, at the landing height.
    EXPECT_EQ(rowCells(t.rows[47]), cells("2.333", "-64.132", "19.849", "-17.861", "20.202", "0.0"));
    EXPECT_FALSE(t.capped);
    // Negative step and negative gravity read as their magnitudes.
    const MotionTable neg = idealMotionTable(defaults(-9.8), kIdealT, -0.05);
    ASSERT_EQ(neg.rows.size(), t.rows.size());
    EXPECT_EQ(rowCells(neg.rows[47]), rowCells(t.rows[47]));
}

TEST(MotionTable, DragTableOfTheDefaultLaunch) {
    const MotionTable t = dragMotionTable(defaults(), kDragT, 0.05);
    ASSERT_EQ(t.rows.size(), 49u);  // an empty row, 47 steps and the landing
    EXPECT_TRUE(t.rows.front().empty);
    EXPECT_EQ(rowCells(t.rows[1]), cells("0.05", "27.506", "9.74", "4.498", "0.432", "15.237"));
    EXPECT_EQ(rowCells(t.rows[48]), cells("2.353", "-66.024", "18.946", "-17.311", "19.226", "0.0"));
}

// Over seeded random launches, both tables end where their flight ends: the
// rows climb by one step, none lies below the landing height, and the last
// is the landing itself. Every row's direction and speed give back the
// velocity's two components, whatever its quadrant.
TEST(MotionTable, TablesEndAtTheLandingAndKeepTheQuadrant) {
    std::mt19937_64 rng(4646);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int i = 0; i < 100; ++i) {
        LaunchInputs in = defaults();
        in.v0 = uniform(1, 300);
        in.theta = uniform(-80, 179);
        in.yi = uniform(0, 200);
        in.g = uniform(1, 25);
        in.yL = uniform(-20, 0.8 * in.yi);
        in.k = uniform(0.001, 1);
        const double step = uniform(0.01, 2);
        const double r = in.theta * std::numbers::pi / 180;
        const double vx0 = in.v0 * std::cos(r);
        const std::string what = "v0 " + std::to_string(in.v0) + " theta " + std::to_string(in.theta) + " yi " +
                                 std::to_string(in.yi) + " yL " + std::to_string(in.yL) + " k " + std::to_string(in.k) +
                                 " step " + std::to_string(step);
        struct Flight {
            MotionTable table;
            double end;
            bool drag;
        };
        const double T = computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, 1).T;
        const double Td = findLandingTime({in.v0, in.theta, in.g, in.yi, in.yL, in.k}).time;
        const Flight flights[] = {{idealMotionTable(in, T, step), T, false}, {dragMotionTable(in, Td, step), Td, true}};
        for (const Flight& f : flights) {
            if (f.table.capped) continue;
            ASSERT_FALSE(f.table.cut) << what;
            std::vector<MotionRow> data;
            for (const MotionRow& row : f.table.rows)
                if (!row.empty) data.push_back(row);
            ASSERT_FALSE(data.empty()) << what;
            // Far below the shown millimetre: the drag table's height and the
            // landing search convert the angle each with its own factor.
            const double scale = 1e-7 * (std::fabs(in.yL) + in.yi + in.v0 * f.end);
            double previous = 0;
            for (const MotionRow& row : data) {
                EXPECT_GT(row.t, previous) << what;
                EXPECT_LE(row.t - previous, step * (1 + 1e-9)) << what;
                EXPECT_LE(row.t, f.end) << what;
                EXPECT_GE(row.y, in.yL - scale) << what << (f.drag ? " drag" : " ideal") << " t " << row.t;
                previous = row.t;
                const double vx = f.drag ? vx0 * std::exp(-in.k * row.t) : vx0;
                const double a = row.angle / kRadToDegTable;
                EXPECT_NEAR(row.speed * std::cos(a), vx, 1e-9 * row.speed) << what;
                EXPECT_NEAR(row.speed * std::sin(a), row.vy, 1e-9 * row.speed) << what;
            }
            EXPECT_EQ(data.back().t, f.end) << what;
            EXPECT_NEAR(data.back().y, in.yL, scale) << what;
        }
    }
}

// Every data row of the ideal table shows the state at its own time, n steps
// of the typed step: over seeded random launches of up to a thousand rows,
// each of the six cells against the drag-free motion evaluated here in long
// double at n times the step. (The time summed in single precision drifted:
// at a 0.2 s step the row meant for 134.8 s read "134.799" and its x 2.6 m
// short, and at a 0.01 s step one row in six showed a digit off.)
TEST(MotionTable, IdealRowsShowTheStateAtTheirStep) {
    struct Launch {
        const char* name;
        double v0, theta, yi, g, yL, step;
    };
    std::vector<Launch> launches = {{"fast_at_0.2", 3286, -329.4, 24.19, 24.79, 0, 0.2},
                                    {"steep_at_0.01", 57.57, 89.6, 0, 24.79, 0.32, 0.01}};
    std::mt19937_64 rng(4648);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int i = 0; i < 150; ++i)
        launches.push_back({"random", std::pow(10.0, uniform(0, 3.5)), uniform(-80, 179), uniform(0, 300),
                            uniform(1, 30), uniform(-100, 0), std::pow(10.0, uniform(-2, 0.5))});
    using LD = long double;
    const LD degree = std::numbers::pi_v<long double> / 180;
    for (const Launch& l : launches) {
        LaunchInputs in = defaults();
        in.v0 = l.v0;
        in.theta = l.theta;
        in.yi = l.yi;
        in.g = l.g;
        in.yL = l.yL;
        const double T = computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, 1).T;
        const MotionTable t = idealMotionTable(in, T, l.step);
        const LD vx = LD(l.v0) * std::cos(LD(l.theta) * degree), vy0 = LD(l.v0) * std::sin(LD(l.theta) * degree);
        const std::string what = std::string(l.name) + " v0 " + std::to_string(l.v0) + " theta " +
                                 std::to_string(l.theta) + " step " + std::to_string(l.step);
        std::size_t n = 0;
        for (std::size_t r = 1; r + 2 < t.rows.size(); ++r) {  // the data rows before the landing row
            if (t.rows[r].empty) continue;
            const LD time = LD(++n) * LD(l.step);
            const LD vy = vy0 - LD(l.g) * time;
            const LD expected[6] = {time,
                                    std::atan2(vy, vx) / degree,
                                    std::sqrt(vx * vx + vy * vy),
                                    vy,
                                    vx * time,
                                    vy0 * time - LD(l.g) / 2 * time * time + LD(l.yi)};
            const TableCells shown = rowCells(t.rows[r]);
            for (int c = 0; c < 6; ++c) {
                // The ends of a band that covers the double arithmetic of the
                // table (and the ten digits of its degree factor); they differ
                // only where a rounding boundary lies between.
                const double e = static_cast<double>(expected[c]);
                const double tt = static_cast<double>(time);
                const double band = 1e-11 * (std::fabs(e) + l.v0 * tt + l.g * tt * tt + std::fabs(l.yi) + 1) +
                                    (c == 1 ? 1e-10 * std::fabs(e) : 0);
                EXPECT_TRUE(shown[c] == formatMask(e - band, kTableMask) || shown[c] == formatMask(e + band, kTableMask))
                    << what << " row " << n << " column " << c << ": " << shown[c] << " for " << e;
            }
        }
        if (std::string(l.name) == "fast_at_0.2") {
            ASSERT_GT(t.rows.size(), 675u);
            EXPECT_EQ(rowCells(t.rows[674])[0], "134.8") << what;
        }
    }
}

// A flight that lasts a whole number of steps lists its landing once, as the
// last of exactly that many rows, whichever way the running time or the
// flight time has rounded: a ball thrown straight up at 9.8 m/s under
// 9.8 m/s² lands at 1.9999999999999978 s, where 40 steps of 0.05 s gather
// to 1.99999917 s in single precision, and had listed "2.0" twice.
TEST(MotionTable, LandingOnAStepIsListedOnce) {
    struct Case {
        const char* name;
        double v0, theta, g, step;
        std::size_t dataRows;
        const char* before;  // T of the row before the landing; nullptr: the landing is the only row
        const char* landing;
    };
    const Case cases[] = {
        {"up_9.8_by_0.05", 9.8, 90, 9.8, 0.05, 40, "1.95", "2.0"},
        {"up_9.8_by_0.01", 9.8, 90, 9.8, 0.01, 200, "1.99", "2.0"},
        {"up_9.8_by_0.1", 9.8, 90, 9.8, 0.1, 20, "1.9", "2.0"},
        {"up_19.6_by_0.1", 19.6, 90, 9.8, 0.1, 40, "3.9", "4.0"},
        {"up_4.9_by_0.01", 4.9, 90, 9.8, 0.01, 100, "0.99", "1.0"},
        // This landing lies a rounding short of 0.1 s (0.09999999999999999 s): one row.
        {"back_at_150_by_0.1", 1, 150, 10, 0.1, 1, nullptr, "0.1"},
    };
    for (const Case& c : cases) {
        LaunchInputs in = defaults(c.g);
        in.v0 = c.v0;
        in.theta = c.theta;
        in.yi = 0;
        const double T = computeIdealFlight(c.v0, c.theta, 0, c.g, 0, 1).T;
        const MotionTable t = idealMotionTable(in, T, c.step);
        ASSERT_EQ(t.rows.size(), c.dataRows + 2) << c.name;
        EXPECT_FALSE(t.cut) << c.name;
        const TableCells landing = rowCells(t.rows[c.dataRows]);
        EXPECT_EQ(landing[0], c.landing) << c.name;
        EXPECT_EQ(landing[5], "0.0") << c.name;
        EXPECT_EQ(t.rows[c.dataRows].t, T) << c.name;
        if (c.before) {
            EXPECT_EQ(rowCells(t.rows[c.dataRows - 1])[0], c.before) << c.name;
        }
    }
}

// Over seeded random steps and step counts, both tables: an end within a
// part in 10^9 of n steps, on either side, gives n rows, the last at the end;
// an end half a step past n steps gives n + 1 rows, the last half a step
// after the one before; no two rows stand closer than a quarter step.
TEST(MotionTable, WholeStepFlightsEndOnTheirLastStep) {
    std::mt19937_64 rng(46046);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int i = 0; i < 300; ++i) {
        const double step = std::uniform_int_distribution<int>(1, 200)(rng) / 100.0;
        const auto n = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 900)(rng));
        struct End {
            double time;
            std::size_t rows;
        };
        const End ends[] = {{static_cast<double>(n) * step * (1 + uniform(-1e-9, 1e-9)), n},
                            {(static_cast<double>(n) + 0.5) * step, n + 1}};
        for (const End& e : ends) {
            const std::string what = std::to_string(e.time) + " s by " + std::to_string(step);
            for (bool drag : {false, true}) {
                const MotionTable t = drag ? dragMotionTable(defaults(), e.time, step) : idealMotionTable(defaults(), e.time, step);
                std::vector<double> times;
                for (const MotionRow& row : t.rows)
                    if (!row.empty) times.push_back(row.t);
                ASSERT_EQ(times.size(), e.rows) << what << (drag ? " drag" : " ideal");
                EXPECT_EQ(times.back(), e.time) << what;
                for (std::size_t k = 1; k < times.size(); ++k)
                    EXPECT_GT(times[k] - times[k - 1], step / 4) << what << " row " << k;
            }
        }
    }
}

// A launch above 90º moves towards negative x: its direction lies between
// 90º and 180º while it rises and between -180º and -90º as it falls.
TEST(MotionTable, DirectionBeyondAQuarterTurn) {
    LaunchInputs in = defaults();
    in.theta = 150;
    const TableCells rising = rowCells(idealRowAt(in, 0.05));
    const TableCells falling = rowCells(idealRowAt(in, 1));
    EXPECT_EQ(rising[1], "152.491");
    EXPECT_EQ(falling[1], "-151.002");
    EXPECT_EQ(rowCells(dragRowAt(in, 0.05))[1], "152.494");
}

TEST(MotionTable, ValueAtTimeRows) {
    struct Case {
        double t;
        TableCells ideal, drag;
    };
    const Case cases[] = {
        {0, cells("0.0", "30.0", "10.0", "5.0", "0.0", "15.0"), cells("0.0", "30.0", "10.0", "5.0", "0.0", "15.0")},
        {1, cells("1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"),
         cells("1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058")},
        {3, cells("3.0", "-70.459", "25.891", "-24.4", "25.981", "-14.1"),
         cells("3.0", "-72.042", "24.176", "-22.998", "24.126", "-13.046")},
        {-1, cells("-1.0", "59.666", "17.148", "14.8", "-8.66", "5.1"),
         cells("-1.0", "59.254", "17.809", "15.305", "-8.88", "4.89")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowCells(idealRowAt(defaults(), c.t)), c.ideal) << c.t;
        EXPECT_EQ(rowCells(dragRowAt(defaults(), c.t)), c.drag) << c.t;
        // Gravity counts by its magnitude here too, as in the tables and the graph.
        EXPECT_EQ(rowCells(idealRowAt(defaults(-9.8), c.t)), c.ideal) << c.t;
        EXPECT_EQ(rowCells(dragRowAt(defaults(-9.8), c.t)), c.drag) << c.t;
    }
}

// The speed column of a launch whose velocity components' squares pass the
// double range: at 1e160 m/s it read INF at every row, the launch row
// included. Worked in 50-digit arithmetic (mpmath) as the length of the
// velocity at the row's time.
TEST(MotionTable, SpeedOfFarLaunches) {
    struct Row {
        const char* name;
        bool drag;
        double v0, theta, t;
        double speed;
    };
    const Row rows[] = {
        {"1e160 m/s at 30º, at the launch", false, 1e160, 30, 0, 1e160},
        {"1e160 m/s at 30º, at 1e158 s", false, 1e160, 30, 1e158, 9.5477955570906524e+159},
        {"1e200 m/s at -60º, at 1e199 s", false, 1e200, -60, 1e199, 1.9125401411258012e+200},
        {"1e160 m/s at 30º under drag, at 10 s", true, 1e160, 30, 10, 6.0653065971263342e+159},
        {"1e160 m/s at 30º under drag, at 1e4 s", true, 1e160, 30, 1e4, 196.0},
    };
    for (const Row& r : rows) {
        LaunchInputs in = defaults();
        in.v0 = r.v0;
        in.theta = r.theta;
        const MotionRow row = r.drag ? dragRowAt(in, r.t) : idealRowAt(in, r.t);
        EXPECT_NEAR(row.speed, r.speed, 1e-13 * r.speed) << r.name;
    }
}

TEST(MotionTable, BoundedForAnyStepAndFlightTime) {
    struct Case {
        const char* name;
        double T, step;
        std::size_t idealRows, dragRows;  // data rows
        bool capped;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::size_t cap = kMaxTableRows;
    const Case cases[] = {
        {"step 0", kIdealT, 0, 0, 0, false},
        {"step not a number", kIdealT, std::nan(""), 0, 0, false},
        {"flight time not a number", std::nan(""), 0.05, 0, 0, false},
        {"flight time 0", 0, 0.05, 0, 0, false},
        {"endless flight", inf, 0.05, cap, cap, true},
        {"fine step", kIdealT, 1e-6, cap, cap, true},
        {"step longer than the flight", kIdealT, 1500, 1, 1, false},
        {"exactly 1000 rows", 500.0, 0.5, 1000, 1000, false},
    };
    for (const Case& c : cases) {
        const MotionTable ideal = idealMotionTable(defaults(), c.T, c.step);
        EXPECT_EQ(ideal.rows.size(), c.idealRows + 2) << c.name;
        EXPECT_EQ(ideal.capped, c.capped) << c.name;
        const MotionTable drag = dragMotionTable(defaults(), c.T, c.step);
        EXPECT_EQ(drag.rows.size(), c.dragRows + 1 + (c.capped ? 1 : 0)) << c.name;  // a capped table adds its note
        EXPECT_EQ(drag.capped, c.capped) << c.name;
    }
    // A step far below the shown digits still moves the running time of
    // either table on: both end at their row cap, with their note.
    EXPECT_EQ(idealMotionTable(defaults(), kIdealT, 1e-50).rows.size(), cap + 2);
    EXPECT_EQ(dragMotionTable(defaults(), kIdealT, 1e-50).rows.size(), cap + 2);
}

// A table that stops short of the flight says so in its last row, where the
// six values would stand; one that reaches the flight's end has no such row.
TEST(MotionTable, CutTablesSaySoInTheirLastRow) {
    struct Case {
        const char* name;
        bool drag;
        double T, step;
        const char* note;  // nullptr: the table is whole
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"idealWhole", false, kIdealT, 0.05, nullptr},
        {"dragWhole", true, kDragT, 0.05, nullptr},
        {"idealCapped", false, 52.002, 0.05, "Cut after 1000 rows: the table stops at 50.0 s of the 52.002 s flight"},
        {"dragCapped", true, 60, 0.05, "Cut after 1000 rows: the table stops at 50.0 s of the 60.0 s flight"},
        {"idealEndless", false, inf, 1, "Cut after 1000 rows: the table stops at 1000.0 s of an endless flight"},
        {"idealTinyStep", false, kIdealT, 1e-50, "Cut after 1000 rows: the table stops at 0.0 s of the 2.333 s flight"},
        {"exactlyAtTheCap", false, 500.0, 0.5, nullptr},
        {"stepZero", false, kIdealT, 0, nullptr},
        {"flightNotANumber", true, std::nan(""), 0.05, nullptr},
    };
    for (const Case& c : cases) {
        const MotionTable t = c.drag ? dragMotionTable(defaults(), c.T, c.step) : idealMotionTable(defaults(), c.T, c.step);
        const TableCells last = rowCells(t.rows.back());
        EXPECT_EQ(t.cut, c.note != nullptr) << c.name;
        EXPECT_EQ(isNoteRow(last), c.note != nullptr) << c.name;
        if (c.note) {
            EXPECT_EQ(last[0], c.note) << c.name;
        }
        // Only the last row carries a note.
        for (std::size_t r = 0; r + 1 < t.rows.size(); ++r) EXPECT_FALSE(isNoteRow(rowCells(t.rows[r]))) << c.name << r;
    }
}

}  // namespace
}  // namespace orrimax::projectile

namespace orrimax::projectile {
namespace {

// Seeded launches from a crawl to 1e300 m/s, both tables at steps from 1e-3
// s to 1e6 s: every compact cell is the same value as its fixed cell, in
// exponent form under the column's own decimals (one to three), and a cell
// with no value has no compact text either.
TEST(MotionTable, CompactCellsAreTheSameValuesInExponentForm) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> exponent(-3, 300), angle(-90, 90), height(0, 1000), stepExp(-3, 6);
    for (int i = 0; i < 100; ++i) {
        LaunchInputs in = defaults();
        in.v0 = std::pow(10.0, exponent(rng));
        in.theta = angle(rng);
        in.yi = height(rng);
        const double step = std::pow(10.0, stepExp(rng));
        const double T = computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, 1).T;
        const double Td = findLandingTime({in.v0, in.theta, in.g, in.yi, in.yL, in.k}).time;
        for (const MotionTable& t : {idealMotionTable(in, T, step), dragMotionTable(in, Td, step)}) {
            for (const MotionRow& row : t.rows) {
                const TableCells fixed = rowCells(row), compact = compactRowCells(row);
                for (std::size_t c = 0; c < fixed.size(); ++c) {
                    SCOPED_TRACE("v0 " + std::to_string(in.v0) + ": " + fixed[c] + " / " + compact[c]);
                    if (row.empty) {
                        if (c > 0 || row.note.empty()) {
                            EXPECT_EQ(compact[c], fixed[c]);
                        }
                        continue;
                    }
                    if (fixed[c] == "NaN" || fixed[c] == "INF" || fixed[c] == "-INF") {
                        EXPECT_EQ(compact[c], fixed[c]);
                        continue;
                    }
                    const std::size_t e = compact[c].find('e'), point = compact[c].find('.');
                    ASSERT_NE(e, std::string::npos);
                    ASSERT_NE(point, std::string::npos);
                    EXPECT_GE(e - point - 1, 1u);
                    EXPECT_LE(e - point - 1, 3u);
                    // Each rounds the same value: to four significant digits,
                    // and to three decimals.
                    const double a = parseNumber(fixed[c]), b = parseNumber(compact[c]);
                    EXPECT_LE(std::fabs(a - b), 5.0001e-4 * std::fabs(b) + 5e-4);
                }
            }
        }
    }
}

// A cut table's note in compact form: its times under the cells' exponent
// mask, the words as they are.
TEST(MotionTable, CompactNoteWritesItsTimesInExponentForm) {
    struct Case {
        const char* name;
        double T, step;
        const char* compact;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"flight of a launch at 1e30 m/s", 102040816326530583756883886080.0, 0.05,
         "Cut after 1000 rows: the table stops at 5.0e+1 s of the 1.02e+29 s flight"},
        {"ordinary", 52.002, 0.05, "Cut after 1000 rows: the table stops at 5.0e+1 s of the 5.2e+1 s flight"},
        {"endless", inf, 1, "Cut after 1000 rows: the table stops at 1.0e+3 s of an endless flight"},
    };
    for (const Case& c : cases) {
        for (const MotionTable& t : {idealMotionTable(defaults(), c.T, c.step), dragMotionTable(defaults(), c.T, c.step)}) {
            ASSERT_TRUE(t.cut) << c.name;
            EXPECT_EQ(compactRowCells(t.rows.back())[0], c.compact) << c.name;
            EXPECT_TRUE(isNoteRow(compactRowCells(t.rows.back()))) << c.name;
        }
    }
}

}  // namespace
}  // namespace orrimax::projectile
