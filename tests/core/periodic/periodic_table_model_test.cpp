// The molar-mass panel: presses, conversions, typed inputs, Clear and the
// hover strip, as the window shows them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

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
