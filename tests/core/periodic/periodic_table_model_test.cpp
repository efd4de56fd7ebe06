// The molar-mass panel: presses, conversions, typed inputs, Clear and the
// hover strip, as the window shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/periodic/element_records.h"
#include "core/periodic/molar_mass.h"
#include "core/periodic/periodic_table_model.h"

using namespace orrimax::periodic;

namespace {

TEST(MolarMassConversions, GramsOfMoles) {
    struct Case {
        const char* name;
        double molarMass;
        const char* moles;
        std::string_view mask;
        const char* grams;
    };
    const Case cases[] = {
        {"one mole of hydrogen", 1.00794, "1", kThreeDecimals, "1.008"},
        {"typed moles show two decimals", 1.00794, "1", kTwoDecimals, "1.01"},
        {"water", 18.01528, "1", kThreeDecimals, "18.015"},
        {"half a mole", 18.01528, "0.5", kThreeDecimals, "9.008"},
        {"text that is not a number", 18.01528, "abc", kThreeDecimals, "0.000"},
        {"empty moles", 18.01528, "", kTwoDecimals, "0.00"},
        {"no element yet", 0.0, "2", kTwoDecimals, "0.00"},
        {"negative moles keep their sign", 1.00794, "-2", kThreeDecimals, "-2.016"},
        {"beyond the double range", 300.0, "1e308", kThreeDecimals, "n/a"},
        // Past the reach of exact arithmetic the double's own digits, then zeros.
        {"1e36 mol of water", 18.01528, "1e36", kTwoDecimals, "18015280000000000000000000000000000000.00"},
        {"1e40 mol of water", 18.01528, "1e40", kThreeDecimals, "180152800000000020000000000000000000000000.000"},
        {"-1e40 mol of hydrogen", 1.00794, "-1e40", kTwoDecimals, "-10079400000000001000000000000000000000000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(gramsText(c.molarMass, c.moles, c.mask), c.grams) << c.name;
}

TEST(MolarMassConversions, MolesInGrams) {
    struct Case {
        const char* name;
        double molarMass;
        const char* grams;
        const char* moles;
    };
    const Case cases[] = {
        {"hundred grams of hydrogen", 1.00794, "100", "99.212"},
        {"hundred grams of water", 18.01528, "100", "5.551"},
        {"no grams", 18.01528, "", "0.000"},
        {"no element yet", 0.0, "100", "n/a"},
        {"no element and no grams", 0.0, "0", "n/a"},
        {"no element and negative grams", 0.0, "-5", "n/a"},
        {"no element and text", 0.0, "abc", "n/a"},
        {"tiny sum overflows", 1e-310, "1e300", "n/a"},
        // Past the reach of exact arithmetic the double's own digits, then zeros.
        {"1e40 g of water", 18.01528, "1e40", "555084350617919900000000000000000000000.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(molesText(c.molarMass, c.grams), c.moles) << c.name;
}

TEST(MolarMassConversions, TotalText) {
    struct Case {
        const char* name;
        double molarMass;
        const char* text;
    };
    const Case cases[] = {
        {"hydrogen", 1.00794, "1.00794 g/mol"},
        {"water", 1.00794 + 1.00794 + 15.9994, "18.01528 g/mol"},
        {"whole number", 268.0, "268 g/mol"},
        {"binary noise hidden", 0.1 + 0.2, "0.3 g/mol"},
        {"large sum keeps six decimals", 1000 * 4.002602, "4002.602 g/mol"},
    };
    for (const Case& c : cases) EXPECT_EQ(molarMassText(c.molarMass), c.text) << c.name;
}

// Presses from a new window with the initial inputs.
TEST(PeriodicTableModel, PressesAccumulate) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        const char* total;
        const char* grams;
        const char* moles;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"nothing pressed", {}, "", "", "1", {}},
        {"hydrogen", {1}, "1.00794 g/mol", "1.008", "99.212", {"Hydrogen  - 1.00794"}},
        {"water", {1, 1, 8}, "18.01528 g/mol", "18.015", "5.551",
         {"Hydrogen  - 1.00794", "Hydrogen  - 1.00794", "Oxygen  - 15.9994"}},
        {"potassium", {19}, "39.0983 g/mol", "39.098", "2.558", {"Potassium  - 39.0983"}},
        {"curium and berkelium share a mass", {96, 97}, "494.1406 g/mol", "494.141", "0.202",
         {"Curium  - 247.0703", "Berkelium  - 247.0703"}},
        {"meitnerium", {109}, "268 g/mol", "268.000", "0.373", {"Meitnerium  - 268"}},
        {"francium with n/a texts", {87}, "223.0197 g/mol", "223.020", "0.448", {"Francium  - 223.0197"}},
    };
    for (const Case& c : cases) {
        PeriodicTableModel model;
        for (int n : c.presses) EXPECT_TRUE(model.press(n)) << c.name;
        EXPECT_EQ(model.panel().total, c.total) << c.name;
        EXPECT_EQ(model.panel().gramsResult, c.grams) << c.name;
        EXPECT_EQ(model.panel().molesResult, c.moles) << c.name;
        EXPECT_EQ(model.panel().rows, c.rows) << c.name;
    }
}

// An atomic-mass text in millionths of a g/mol, read digit by digit (every
// record gives at most six decimals).
std::int64_t micrograms(std::string_view text) {
    std::int64_t units = 0;
    int decimals = -1;
    for (char c : text) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        units = units * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 6; ++d) units *= 10;
    return units;
}

// `atoms` elements drawn from the table pressed into `model`; the sum of
// their masses in millionths of a g/mol.
std::int64_t pressRandomAtoms(PeriodicTableModel& model, int atoms, std::mt19937_64& rng) {
    std::int64_t micro = 0;
    for (int i = 0; i < atoms; ++i) {
        const int n = std::uniform_int_distribution<int>(kFirstElement, kLastElement)(rng);
        micro += micrograms(elementRecord(n)->atomicMass);
        model.press(n);
    }
    return micro;
}

// Moles and grams typed, then elements pressed: the two results shown.
struct PanelCase {
    const char* name;
    std::vector<int> presses;
    const char* moles;
    const char* grams;
    const char* gramsResult;
    const char* molesResult;
};

void expectPanels(std::span<const PanelCase> cases) {
    for (const PanelCase& c : cases) {
        PeriodicTableModel model;
        model.editMoles(c.moles);
        model.editGrams(c.grams);
        for (int n : c.presses) model.press(n);
        EXPECT_EQ(model.panel().gramsResult, c.gramsResult) << c.name;
        EXPECT_EQ(model.panel().molesResult, c.molesResult) << c.name;
    }
}

// A whole number of thousandths, halves already settled, as "12.345".
std::string milliText(unsigned __int128 milli) {
    std::string digits;
    for (unsigned __int128 v = milli; digits.size() < 4 || v != 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    digits.insert(digits.size() - 3, 1, '.');
    return digits;
}

// `num` / `den` thousandths rounded once, halves to even.
unsigned __int128 roundedMilli(unsigned __int128 num, unsigned __int128 den) {
    unsigned __int128 q = num / den;
    const unsigned __int128 twice = 2 * (num % den);
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return q;
}

// Grams of `moles` moles of a molecule of `microMolarMass` millionths of a
// g/mol, worked in whole micrograms and rounded once to three decimals,
// halves to even.
// With `halves` false, nothing where a double product cannot tell the
// rounding (within 3e-16 of the value from a half).
std::string exactGrams(std::int64_t microMolarMass, std::int64_t moles, bool halves = false) {
    __extension__ using Wide = unsigned __int128;
    const Wide micro = static_cast<Wide>(microMolarMass) * static_cast<Wide>(moles);
    const Wide rest = micro % 1000;
    const Wide fromHalf = rest > 500 ? rest - 500 : 500 - rest;
    if (!halves && static_cast<double>(fromHalf) <= 3e-16 * static_cast<double>(micro)) return {};
    return milliText(roundedMilli(micro, 1000));
}

// The molar mass is the exact sum of the mass texts: a double sum of two
// dozen masses is already some ulps off, which showed in the third decimal
// of large gram figures (glucose, 202606946 mol: 36500832650.74248 g shown
// as ...743).
TEST(PeriodicTableModel, GramsFollowTheExactSumOfTheMasses) {
    const std::vector<int> glucose = {6, 6, 6, 6, 6, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 8, 8, 8, 8, 8, 8};
    struct Case {
        const char* name;
        std::vector<int> presses;
        const char* moles;
        const char* total;
        const char* grams;
    };
    const Case cases[] = {
        {"glucose", glucose, "202606946", "180.15588 g/mol", "36500832650.742"},
        {"glucose, more moles", glucose, "732644238", "180.15588 g/mol", "131990167423.819"},
        {"water", {1, 1, 8}, "1", "18.01528 g/mol", "18.015"},
    };
    for (const Case& c : cases) {
        PeriodicTableModel model;
        model.editMoles(c.moles);
        for (int n : c.presses) model.press(n);
        EXPECT_EQ(model.panel().total, c.total) << c.name;
        EXPECT_EQ(model.panel().gramsResult, c.grams) << c.name;
    }

    // Random molecules of up to 400 atoms and whole moles, grams kept within
    // fifteen significant digits, against whole-microgram arithmetic.
    std::mt19937_64 rng(20261215);
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        PeriodicTableModel model;
        const int atoms = std::uniform_int_distribution<int>(1, 400)(rng);
        std::int64_t micro = pressRandomAtoms(model, atoms, rng);
        // Whole moles spread evenly over the decades up to 10^12 g.
        const double most = 999'999'999'999'999.0 / static_cast<double>(micro / 1000 + 1);
        const auto moles = static_cast<std::int64_t>(
            std::pow(10.0, std::uniform_real_distribution<double>(0, std::log10(most))(rng)));
        model.editGrams("100");
        model.editMoles(std::to_string(moles));
        model.press(1);  // a press recomputes with three decimals
        micro += micrograms(elementRecord(1)->atomicMass);
        const std::string grams = exactGrams(micro, moles);
        if (grams.empty()) continue;
        ++compared;
        EXPECT_EQ(model.panel().gramsResult, grams) << atoms + 1 << " atoms, " << moles << " mol";
    }
    EXPECT_GT(compared, 2500);
}

// A result that lies exactly on a half of its last shown digit is rounded
// once from the exact decimals, halves to even: the double product or
// quotient falls on either side of the half as its binary rounding goes
// (carbon tetrachloride, 153.8215 g/mol, read 153.821 g for one mole).
TEST(PeriodicTableModel, ResultsOnAHalfRoundOnceToEven) {
    const PanelCase cases[] = {
        {"carbon tetrachloride, one mole", {6, 17, 17, 17, 17}, "1", "100", "153.822", "0.650"},
        {"carbon and four phosphorus, one mole", {6, 15, 15, 15, 15}, "1", "100", "135.906", "0.736"},
        {"potassium and three oxygen, to even below", {19, 8, 8, 8}, "1", "100", "87.096", "1.148"},
        {"meitnerium, 0.938 g is 0.0035 mol", {109}, "1", "0.938", "268.000", "0.004"},
        {"meitnerium, 0.67 g is 0.0025 mol", {109}, "1", "0.67", "268.000", "0.002"},
        {"meitnerium, 0.134 g is half a place", {109}, "1", "0.134", "268.000", "0.000"},
        {"meitnerium, 0.135 g is past half a place", {109}, "1", "0.135", "268.000", "0.001"},
        {"meitnerium, negative grams", {109}, "1", "-0.938", "268.000", "-0.004"},
    };
    expectPanels(cases);
    // Typed moles give two decimals, rounded the same way: 0.005 mol of
    // darmstadtium (271 g/mol) is 1.355 g, 0.035 mol 9.485 g.
    PeriodicTableModel model;
    model.press(110);
    model.editMoles("0.005");
    EXPECT_EQ(model.panel().gramsResult, "1.36");
    model.editMoles("0.035");
    EXPECT_EQ(model.panel().gramsResult, "9.48");

    // Small molecules and whole moles, halves included, against
    // whole-microgram arithmetic.
    std::mt19937_64 rng(20261216);
    int halves = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        PeriodicTableModel fresh;
        const int atoms = std::uniform_int_distribution<int>(1, 8)(rng);
        std::int64_t micro = pressRandomAtoms(fresh, atoms, rng);
        const std::int64_t moles = std::uniform_int_distribution<std::int64_t>(1, 1000)(rng);
        fresh.editMoles(std::to_string(moles));
        fresh.press(1);
        micro += micrograms(elementRecord(1)->atomicMass);
        __extension__ using Wide = __int128;
        if ((static_cast<Wide>(micro) * moles) % 1000 == 500) ++halves;
        EXPECT_EQ(fresh.panel().gramsResult, exactGrams(micro, moles, true)) << atoms + 1 << " atoms, " << moles << " mol";
    }
    EXPECT_GT(halves, 50);
}

// Results longer than a double holds show the exact value's own digits, not
// the double's binary tail: 1e15 mol of a 30-atom molecule of 4479.449712
// g/mol read 4479449711999999488.00 g, and 2.122e18 g of strontium
// 24218215019401960.000 mol for 24218215019401963.022.
TEST(PeriodicTableModel, LongResultsShowTheExactDigits) {
    const std::vector<int> thirtyAtoms = {14, 20, 50, 79, 90, 26, 22, 67, 33, 54, 96, 69, 37, 64, 82,
                                          104, 70, 28, 101, 98, 80, 44, 63, 14, 2, 97, 94, 85, 45, 91};
    const PanelCase cases[] = {
        {"neon, 1.2e20 mol", {10}, "12e19", "100", "2421564000000000000000.000", "4.955"},
        {"hydrogen, 1e30 mol", {1}, "1e30", "100", "1007940000000000000000000000000.000", "99.212"},
        {"thirty atoms, 1e15 mol", thirtyAtoms, "1e15", "100", "4479449712000000000.000", "0.022"},
        {"strontium, 2.122e18 g", {38}, "1", "21.22e17", "87.620", "24218215019401963.022"},
        {"darmstadtium, 1e16 g", {110}, "1", "1e16", "271.000", "36900369003690.037"},
        {"hydrogen, -1e30 mol", {1}, "-1e30", "-1e20", "-1007940000000000000000000000000.000",
         "-99212254697700259936.107"},
    };
    expectPanels(cases);
    // Typed moles: two decimals, as long.
    PeriodicTableModel typed;
    for (int n : thirtyAtoms) typed.press(n);
    typed.editMoles("1e15");
    EXPECT_EQ(typed.panel().gramsResult, "4479449712000000000.00");

    // Random molecules, moles up to 10^24 and whole grams up to 10^20,
    // against whole-microgram arithmetic in 128 bits.
    std::mt19937_64 rng(20261217);
    for (int trial = 0; trial < 3000; ++trial) {
        PeriodicTableModel model;
        const int atoms = std::uniform_int_distribution<int>(1, 60)(rng);
        std::int64_t micro = pressRandomAtoms(model, atoms, rng);
        const auto digits = std::uniform_int_distribution<std::uint64_t>(1, 999'999'999)(rng);
        const int tens = std::uniform_int_distribution<int>(0, 15)(rng);
        const auto grams = std::uniform_int_distribution<std::uint64_t>(1, 99'999'999'999)(rng);
        const int gramTens = std::uniform_int_distribution<int>(0, 9)(rng);
        unsigned __int128 moles = digits, g = grams;
        for (int i = 0; i < tens; ++i) moles *= 10;
        for (int i = 0; i < gramTens; ++i) g *= 10;
        model.editMoles(std::to_string(digits) + "e" + std::to_string(tens));
        model.editGrams(std::to_string(grams) + "e" + std::to_string(gramTens));
        model.press(1);
        micro += micrograms(elementRecord(1)->atomicMass);
        const auto m = static_cast<unsigned __int128>(micro);
        const std::string what = std::to_string(atoms + 1) + " atoms, " + std::to_string(micro) + " ug/mol";
        EXPECT_EQ(model.panel().gramsResult, milliText(roundedMilli(m * moles, 1000))) << what;
        // g / (micro / 10^6) mol, in thousandths: g * 10^9 / micro.
        EXPECT_EQ(model.panel().molesResult, milliText(roundedMilli(g * 1'000'000'000, m))) << what;
    }
}

TEST(PeriodicTableModel, PressFillsTheInformationLabels) {
    PeriodicTableModel model;
    model.press(19);
    const InfoLabels& info = model.info();
    EXPECT_EQ(info.name, "Potassium (K)");
    EXPECT_EQ(info.atomicMass, "39.0983");
    EXPECT_EQ(info.atomicNumber, "19");
    EXPECT_EQ(info.series, "Alkali-metals");
    EXPECT_EQ(info.atomicRadius, "2.77 Angstroms");
    EXPECT_EQ(info.atomicVolume, "45.46 cm³/mol");
    EXPECT_EQ(info.meltingPoint, "63.35º C");
    EXPECT_EQ(info.boilingPoint, "759º C");
    EXPECT_EQ(info.heatOfFusion, " 2.334 kJ/mol");
    EXPECT_EQ(info.ionicCharge, "+1");
    EXPECT_EQ(PeriodicTableModel().info().series, "Series:");
}

TEST(PeriodicTableModel, TypedInputsRecomputeTheirOwnConversion) {
    PeriodicTableModel model;
    model.editMoles("2");
    EXPECT_EQ(model.panel().gramsResult, "0.00");  // nothing pressed yet
    model.editGrams("50");
    EXPECT_EQ(model.panel().molesResult, "n/a");  // grams over an empty sum
    model.press(1);
    EXPECT_EQ(model.panel().gramsResult, "2.016");  // the press reads the typed moles
    EXPECT_EQ(model.panel().molesResult, "49.606");
    model.editMoles("1");
    EXPECT_EQ(model.panel().gramsResult, "1.01");  // typing gives two decimals
    EXPECT_EQ(model.panel().molesResult, "49.606");  // the other conversion stays
    model.editGrams("100");
    EXPECT_EQ(model.panel().molesResult, "99.212");
    EXPECT_EQ(model.panel().gramsResult, "1.01");
}

TEST(PeriodicTableModel, ClearEmptiesTheSumListAndStrip) {
    PeriodicTableModel model;
    model.pointAt(2);
    model.press(8);
    model.press(8);
    model.editMoles("3");
    model.editGrams("7");
    model.clear();
    EXPECT_EQ(model.molarMass(), 0.0);
    EXPECT_EQ(model.panel().total, "n/a");
    EXPECT_TRUE(model.panel().rows.empty());
    EXPECT_EQ(model.panel().moles, "1");
    EXPECT_EQ(model.panel().gramsResult, "");
    EXPECT_EQ(model.panel().grams, "100");
    EXPECT_EQ(model.panel().molesResult, "");
    EXPECT_EQ(model.hover().number, "--");
    EXPECT_EQ(model.hover().name, "--");
    EXPECT_EQ(model.hover().mass, "--");
    EXPECT_EQ(model.hover().charge, "--");
    EXPECT_EQ(model.info().name, "Oxygen (O)");  // the labels keep the last element
    model.editGrams("100");
    EXPECT_EQ(model.panel().molesResult, "n/a");
    model.press(1);
    EXPECT_EQ(model.molarMass(), 1.00794);  // the sum starts again from this element alone
    EXPECT_EQ(model.panel().total, "1.00794 g/mol");
}

TEST(PeriodicTableModel, HoverShowsTheCellsOwnTexts) {
    PeriodicTableModel model;
    ASSERT_TRUE(model.pointAt(9));
    EXPECT_EQ(model.hover().number, "9");
    EXPECT_EQ(model.hover().name, "Fluorine");
    EXPECT_EQ(model.hover().mass, "18.9984");
    EXPECT_EQ(model.hover().charge, "-1");
    model.press(41);  // a press leaves the strip alone
    EXPECT_EQ(model.hover().name, "Fluorine");
    EXPECT_EQ(model.panel().rows.back(), "Niobium  - 92.9064");
    model.pointAt(41);
    EXPECT_EQ(model.hover().name, "Niobium");
}

TEST(PeriodicTableModel, ElementsOutsideTheTableChangeNothing) {
    PeriodicTableModel model;
    model.press(1);
    model.pointAt(1);
    const auto before = model.revision();
    for (int n : {0, -1, 111, 112, 1 << 30}) {
        EXPECT_FALSE(model.press(n)) << n;
        EXPECT_FALSE(model.pointAt(n)) << n;
    }
    EXPECT_EQ(model.revision(), before);
    EXPECT_EQ(model.molarMass(), 1.00794);
    EXPECT_EQ(model.panel().rows.size(), 1u);
    EXPECT_EQ(model.hover().name, "Hydrogen");
}

}  // namespace
