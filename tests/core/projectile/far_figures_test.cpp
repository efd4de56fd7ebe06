#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/motion_table.h"
#include "core/projectile/pointer_readout.h"
#include "core/projectile/result_panels.h"
#include "tests/core/projectile/launch_case.h"

namespace orrimax::projectile {
namespace {

using L = PanelLabel;

// How many significant decimal digits the shortest text that reads back to
// `value` has: for each length the correctly rounded digits and their
// neighbours in the last place are tried.
std::size_t shortestDigitCount(double value) {
    const double size = std::fabs(value);
    for (int digits = 1; digits <= 17; ++digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, size);
        const std::string text(buf);
        const std::size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        if (mantissa.size() > 1) mantissa.erase(1, 1);
        const long long m = std::stoll(mantissa);
        const int power = std::stoi(text.substr(e + 1)) - (digits - 1);
        for (long long candidate : {m, m - 1, m + 1}) {
            const std::string tried = std::to_string(candidate) + "e" + std::to_string(power);
            if (std::strtod(tried.c_str(), nullptr) == size) return static_cast<std::size_t>(digits);
        }
    }
    return 17;
}

// Every fixed-form number in `text` from 2^53 on shows the digits its double
// carries and then zeros, never the double's binary value: its significant
// digits are as few as read back to the double it shows.
void expectCarriedDigits(const std::string& text, const std::string& where) {
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        const std::string whole = text.substr(i, j - i);
        const bool exponent =
            j < text.size() &&
            (text[j] == 'e' || (text[j] == '.' && text.find_first_not_of("0123456789", j + 1) != std::string::npos &&
                                text[text.find_first_not_of("0123456789", j + 1)] == 'e'));
        i = j;
        if (exponent) continue;
        const double value = std::strtod(whole.c_str(), nullptr);
        if (value < 0x1p53) continue;
        // As few significant digits as read back to the same double.
        const std::size_t shown = whole.find_last_not_of('0') + 1;
        EXPECT_EQ(shown, shortestDigitCount(value)) << where << ": " << text;
    }
}

using testing::launch;

TEST(FarFigures, NamedCases) {
    // 1e30 m/s at 30º: vx is the double 866025403784438707425996963840.
    LabelBoard b;
    pointerReadout(launch(1e30, 30, 15), computeIdealFlight(1e30, 30, 15, 9.8, 0, 1).T, 0, 0, b);
    EXPECT_EQ(b.text(L::vx_text).value_or(""), "vx = 866025403784438700000000000000.00 m/s");
    // A typed 1e30 m/s launch speed, the double 1000000000000000019884624838656.
    PanelFigures f;
    f.v0 = 1e30;
    LabelBoard p;
    writeIdealPanel(p, f, PanelForm::Standard);
    EXPECT_EQ(p.text(L::initialvelocityd).value_or(""), "Vi = 1000000000000000000000000000000.00 m/s\r");
    // A table row far out.
    MotionRow row;
    row.empty = false;
    row.t = 1e30;
    row.x = 2.345e22;
    const TableCells cells = rowCells(row);
    EXPECT_EQ(cells[0], "1000000000000000000000000000000.0");
    EXPECT_EQ(cells[4], "23450000000000000000000.0");
}

// Seeded far launches: the pointer read-outs, every panel and every table
// cell and note.
TEST(FarFigures, SeededFarLaunches) {
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> angle(10, 80), power(16, 30), height(0, 1000);
    std::uniform_int_distribution<int> column(0, 499);
    for (int i = 0; i < 60; ++i) {
        const double v0 = std::pow(10.0, power(rng)), theta = angle(rng), yi = height(rng);
        const LaunchInputs in = launch(v0, theta, yi);
        const IdealFlight ideal = computeIdealFlight(v0, theta, yi, 9.8, 0, 1);
        const std::string where = "v0 " + std::to_string(v0) + " at " + std::to_string(theta);
        LabelBoard b;
        pointerReadout(in, ideal.T, 0, column(rng), b);
        pointerReadout(in, ideal.T, 1, column(rng), b);
        PanelFigures f;
        f.v0 = v0;
        f.vxi = ideal.vx0;
        f.vyi = ideal.vy0;
        f.g = 9.8;
        f.theta = theta;
        f.T = ideal.T;
        f.X = ideal.X;
        f.Hm = ideal.Hm;
        f.Hmt = ideal.Hmt;
        f.Vf = ideal.Vf;
        f.Fke = ideal.Fke;
        f.Td = f.Xd = f.Hmd = f.Hmtd = f.Vfd = f.Fked = v0 * 3;
        f.dT = f.dX = f.dHmt = f.dHm = f.dVf = v0 * 7;
        writeIdealPanel(b, f, PanelForm::Standard);
        writeDragPanel(b, f, true, PanelForm::Colon);
        writeComparisonPanel(b, f, true, true, true);
        for (std::size_t l = 0; l < kPanelLabelCount; ++l)
            if (const auto& t = b.text(static_cast<PanelLabel>(l))) expectCarriedDigits(*t, where);
        for (const MotionTable& t : {idealMotionTable(in, ideal.T, ideal.T / 7), idealMotionTable(in, ideal.T, 1)})
            for (const MotionRow& row : t.rows)
                for (const std::string& cell : rowCells(row)) expectCarriedDigits(cell, where);
    }
}

}  // namespace
}  // namespace orrimax::projectile
