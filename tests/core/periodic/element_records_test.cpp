// Element records: masses against the reference, names against IUPAC's
// spellings, list rows, the texts' own forms, and the figures checked against
// reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/numbers/number_text.h"
#include "core/periodic/element_cells.h"
#include "core/periodic/element_records.h"
#include "tests/core/periodic/atomic_mass_reference.h"

using namespace orrimax;
using namespace orrimax::periodic;
using orrimax::periodic::testing::kReferenceMasses;

namespace {

// One unit in the last decimal place a mass text gives ("83.8" -> 0.1, "268" -> 1).
double lastPlace(std::string_view text) {
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 1.0;
    return std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

// Masses the tables give as IUPAC's standard atomic weights stood before
// 2001 (zinc 65.39(2), germanium 72.61(2)); kept as they are.
const std::map<int, std::string> kOlderWeights = {{30, "65.39"}, {32, "72.61"}};

// Every mass text the reference rounded to the text's own last place: within
// half a unit of that place of a value inside the reference's uncertainty,
// unless it is one of the older weights. Cut short rather than rounded,
// scandium's 44.95591 read 44.955 and bismuth's 208.98038 208.9803.
void expectMassesMatchReference(const char* which, auto massOf) {
    for (const auto& ref : kReferenceMasses) {
        const std::string text(massOf(ref.number));
        const double tolerance = (ref.uncertainty + lastPlace(text) / 2) * (1 + 1e-9);
        const bool within = std::abs(parseNumber(text) - ref.mass) <= tolerance;
        const auto older = kOlderWeights.find(ref.number);
        if (older != kOlderWeights.end()) {
            EXPECT_FALSE(within) << which << " " << ref.symbol << ": listed as older but matches";
            EXPECT_EQ(text, older->second) << which << " " << ref.symbol;
        } else {
            EXPECT_TRUE(within) << which << " " << ref.symbol << " reads " << text << ", reference " << ref.mass;
        }
    }
}

TEST(ElementRecords, RecordMassesMatchTheReference) {
    expectMassesMatchReference("record", [](int n) { return elementRecord(n)->atomicMass; });
}

TEST(ElementRecords, HoverMassesMatchTheReference) {
    expectMassesMatchReference("hover", [](int n) { return elementCell(n)->hoverMass; });
}

TEST(ElementRecords, OneRecordPerElementInOrder) {
    std::set<std::string_view> operations;
    for (int n = kFirstElement; n <= kLastElement; ++n) {
        ASSERT_NE(elementRecord(n), nullptr) << n;
        EXPECT_EQ(elementRecord(n)->number, n);
        EXPECT_TRUE(operations.insert(elementRecord(n)->operation).second) << elementRecord(n)->operation;
    }
}

TEST(ElementRecords, NumbersOutsideTheTableHaveNoRecord) {
    for (int n : {-1, 0, 111, 112, 1000}) EXPECT_EQ(elementRecord(n), nullptr) << n;
}

TEST(ElementRecords, MassValueIsTheMassTextReadAsANumber) {
    struct Case {
        const char* name;
        int number;
        double mass;
    };
    const Case cases[] = {
        {"hydrogen", 1, 1.00794},   {"helium six decimals", 2, 4.002602}, {"lead one decimal", 82, 207.2},
        {"krypton", 36, 83.8},      {"dysprosium", 66, 162.5},            {"meitnerium whole", 109, 268},
        {"darmstadtium whole", 110, 271}, {"francium with n/a texts", 87, 223.0197},
    };
    for (const Case& c : cases) EXPECT_EQ(massValue(*elementRecord(c.number)), c.mass) << c.name;
}

TEST(ElementRecords, ListRowDropsTheSymbolOnly) {
    struct Case {
        const char* name;
        int number;
        const char* row;
    };
    const Case cases[] = {
        {"symbol dropped", 19, "Potassium  - 39.0983"},
        {"long name", 55, "Cesium  - 132.90545"},
        {"no symbol in the name", 1, "Hydrogen  - 1.00794"},
        {"no symbol, group 13", 5, "Boron  - 10.811"},
        {"iridium carries none", 77, "Iridium  - 192.217"},
        {"tin", 50, "Tin  - 118.71"},
        {"fluorine", 9, "Fluorine  - 18.9984"},
        {"neptunium", 93, "Neptunium  - 237.0482"},
        {"beryllium", 4, "Beryllium  - 9.012182"},
        {"whole-number mass", 109, "Meitnerium  - 268"},
        {"one-decimal mass", 66, "Dysprosium  - 162.5"},
        {"argon", 18, "Argon  - 39.948"},
    };
    for (const Case& c : cases) EXPECT_EQ(listRow(*elementRecord(c.number)), c.row) << c.name;
}

TEST(ElementRecords, TextsKeepTheirOwnForms) {
    struct Case {
        const char* name;
        int number;
        std::string_view ElementRecord::*field;
        const char* text;
    };
    const Case cases[] = {
        {"name with symbol", 19, &ElementRecord::name, "Potassium (K)"},
        {"strontium's name", 38, &ElementRecord::name, "Strontium (Sr)"},
        {"lutetium", 71, &ElementRecord::name, "Lutetium (Lu)"},
        {"series singular", 6, &ElementRecord::series, "Non-Metal"},
        {"series plural", 5, &ElementRecord::series, "Metalloids"},
        {"series hyphenated", 19, &ElementRecord::series, "Alkali-metals"},
        {"lutetium's series", 71, &ElementRecord::series, "Lanthanides"},
        {"alkaline earth", 12, &ElementRecord::series, "Alkaline-Earth metals"},
        {"radius without leading zero", 1, &ElementRecord::atomicRadius, ".79 Angstroms"},
        {"radius n/a", 87, &ElementRecord::atomicRadius, "n/a Angstroms"},
        {"volume n/a", 2, &ElementRecord::atomicVolume, "n/a cm³/mol"},
        {"melting with ordinal sign", 1, &ElementRecord::meltingPoint, "-258.975º C"},
        {"melting without the sign", 77, &ElementRecord::meltingPoint, "2443 C"},
        {"protactinium's melting", 91, &ElementRecord::meltingPoint, "1600 C"},
        {"lawrencium's boiling", 103, &ElementRecord::boilingPoint, "n/a"},
        {"californium's melting", 98, &ElementRecord::meltingPoint, "n/a"},
        {"seaborgium's boiling", 106, &ElementRecord::boilingPoint, "n/a"},
        {"heat of fusion with a blank", 1, &ElementRecord::heatOfFusion, " .05868 kJ/mol"},
        {"carbon's n/a with a blank", 6, &ElementRecord::heatOfFusion, " n/a kJ/mol"},
        {"heat of fusion without a blank", 24, &ElementRecord::heatOfFusion, "16.9 kJ/mol"},
        {"charge in parentheses", 26, &ElementRecord::ionicCharge, "+2,(+3)"},
        {"charges joined by nothing", 27, &ElementRecord::ionicCharge, "(+2)+3"},
        {"charges with a blank", 79, &ElementRecord::ionicCharge, "+1, (+3)"},
        {"noble gas charge", 54, &ElementRecord::ionicCharge, "0"},
        {"no charge", 104, &ElementRecord::ionicCharge, "n/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(elementRecord(c.number)->*c.field, c.text) << c.name;
}

// Figures checked against reference values (standard atomic weights,
// densities at room temperature, melting points and heats of fusion), each
// row beside its reference: the text as shown, and its number within the
// digits it gives of the reference.
TEST(ElementRecords, CheckedFiguresBesideTheirReferences) {
    struct Case {
        const char* name;
        int number;
        std::string_view ElementRecord::*field;
        const char* text;
        double reference;  // in the unit of the text
        double within;
    };
    const Case cases[] = {
        {"beryllium's mass", 4, &ElementRecord::atomicMass, "9.012182", 9.012182, 3e-6},
        {"thorium's mass", 90, &ElementRecord::atomicMass, "232.0381", 232.0381, 1e-4},
        {"osmium melts", 76, &ElementRecord::meltingPoint, "3027º C", 3033, 10},
        {"osmium boils", 76, &ElementRecord::boilingPoint, "5012º C", 5012, 10},
        {"manganese's volume", 25, &ElementRecord::atomicVolume, "7.39 cm³/mol", 7.35, 0.1},
        {"zirconium's volume", 40, &ElementRecord::atomicVolume, "14.0 cm³/mol", 14.02, 0.1},
        {"promethium melts", 61, &ElementRecord::meltingPoint, "1042º C", 1042, 1},
        {"promethium boils", 61, &ElementRecord::boilingPoint, "3000º C", 3000, 1},
        // Was 5.59: nickel's 58.6934 g/mol over 8.908 g/cm³.
        {"nickel's volume", 28, &ElementRecord::atomicVolume, "6.59 cm³/mol", 6.59, 0.01},
        // Was 18.1, thulium's: 173.04 g/mol over 6.965 g/cm³.
        {"ytterbium's volume", 70, &ElementRecord::atomicVolume, "24.8 cm³/mol", 24.84, 0.1},
        // Was 22.39: 144.91 g/mol over 7.26 g/cm³.
        {"promethium's volume", 61, &ElementRecord::atomicVolume, "19.96 cm³/mol", 19.96, 0.01},
        {"promethium's heat of fusion", 61, &ElementRecord::heatOfFusion, "7.13 kJ/mol", 7.13, 0.01},  // was 86.7
        {"arsenic's heat of fusion", 33, &ElementRecord::heatOfFusion, "24.44 kJ/mol", 24.44, 0.01},   // was 369.9
        {"berkelium melts", 97, &ElementRecord::meltingPoint, "986º C", 986, 1},                       // was 386
        {"fermium melts", 100, &ElementRecord::meltingPoint, "1527º C", 1527, 1},                      // was 860
        {"helium's heat of fusion", 2, &ElementRecord::heatOfFusion, "0.0138 kJ/mol", 0.0138, 1e-4},  // was 5.23
        // Was 29.9: calcium's 40.078 g/mol over 1.55 g/cm³.
        {"calcium's volume", 20, &ElementRecord::atomicVolume, "25.9 cm³/mol", 25.86, 0.1},
        // Was 20.73: lanthanum's 138.9055 g/mol over 6.146 g/cm³.
        {"lanthanum's volume", 57, &ElementRecord::atomicVolume, "22.6 cm³/mol", 22.60, 0.1},
        // Was 24.74: iodine's 126.9044 g/mol over 4.933 g/cm³.
        {"iodine's volume", 53, &ElementRecord::atomicVolume, "25.74 cm³/mol", 25.73, 0.02},
        // Was -222.65: oxygen's triple point, 54.36 K.
        {"oxygen melts", 8, &ElementRecord::meltingPoint, "-218.79º C", 54.36 - 273.15, 0.01},
        // Was 1067, which is 1340 read as kelvins: curium melts at 1340 to 1345 °C.
        {"curium melts", 96, &ElementRecord::meltingPoint, "1340º C", 1345, 10},
        {"polonium's heat of fusion", 84, &ElementRecord::heatOfFusion, "13 kJ/mol", 13, 3},      // was 60.1
        {"radium's heat of fusion", 88, &ElementRecord::heatOfFusion, " 8.5 kJ/mol", 8.5, 1.5},  // was 37
        {"actinium's heat of fusion", 89, &ElementRecord::heatOfFusion, "14 kJ/mol", 14, 0.5},    // was 62
        // Was 38.9, above xenon's 37.3: krypton's 83.8 g/mol over the solid's
        // 2.82 g/cm³ at its melting point, as argon's and xenon's volumes are
        // their solids' near melting (39.948 over 1.65, 131.29 over 3.52).
        {"krypton's volume", 36, &ElementRecord::atomicVolume, "29.7 cm³/mol", 83.8 / 2.82, 0.1},
        // Were swapped: arsenic melts at 817 °C under 28 atm and sublimes at 614 °C.
        {"arsenic melts", 33, &ElementRecord::meltingPoint, "817º C", 817, 3},
        {"arsenic sublimes", 33, &ElementRecord::boilingPoint, "614º C", 614, 11},
    };
    for (const Case& c : cases) {
        const std::string_view text = elementRecord(c.number)->*c.field;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_NEAR(parseNumber(text), c.reference, c.within) << c.name;
    }
}

// Every name a student reads, in the records and in the hover strip, is the
// element's name as IUPAC spells it (American "Aluminum" and "Cesium"
// accepted), and the records' series are correctly spelled terms.
TEST(ElementRecords, ShownNamesAreSpelledRight) {
    const char* const iupac[] = {
        "Hydrogen", "Helium", "Lithium", "Beryllium", "Boron", "Carbon", "Nitrogen", "Oxygen", "Fluorine", "Neon",
        "Sodium", "Magnesium", "Aluminium", "Silicon", "Phosphorus", "Sulfur", "Chlorine", "Argon", "Potassium",
        "Calcium", "Scandium", "Titanium", "Vanadium", "Chromium", "Manganese", "Iron", "Cobalt", "Nickel", "Copper",
        "Zinc", "Gallium", "Germanium", "Arsenic", "Selenium", "Bromine", "Krypton", "Rubidium", "Strontium",
        "Yttrium", "Zirconium", "Niobium", "Molybdenum", "Technetium", "Ruthenium", "Rhodium", "Palladium", "Silver",
        "Cadmium", "Indium", "Tin", "Antimony", "Tellurium", "Iodine", "Xenon", "Caesium", "Barium", "Lanthanum",
        "Cerium", "Praseodymium", "Neodymium", "Promethium", "Samarium", "Europium", "Gadolinium", "Terbium",
        "Dysprosium", "Holmium", "Erbium", "Thulium", "Ytterbium", "Lutetium", "Hafnium", "Tantalum", "Tungsten",
        "Rhenium", "Osmium", "Iridium", "Platinum", "Gold", "Mercury", "Thallium", "Lead", "Bismuth", "Polonium",
        "Astatine", "Radon", "Francium", "Radium", "Actinium", "Thorium", "Protactinium", "Uranium", "Neptunium",
        "Plutonium", "Americium", "Curium", "Berkelium", "Californium", "Einsteinium", "Fermium", "Mendelevium",
        "Nobelium", "Lawrencium", "Rutherfordium", "Dubnium", "Seaborgium", "Bohrium", "Hassium", "Meitnerium",
        "Darmstadtium"};
    const std::map<std::string, std::string> american = {{"Aluminum", "Aluminium"}, {"Cesium", "Caesium"}};
    const auto spelled = [&](std::string name) {
        if (const auto a = american.find(name); a != american.end()) name = a->second;
        return name;
    };
    const std::set<std::string_view> series = {
        "Non-metals", "Non-Metal", "Non-Metals", "Alkali Metals", "Alkali-metals", "Alkaline-Earth metals",
        "Transition metals", "Transition Metals", "Metals", "Metalloid", "Metalloids", "Halogens", "Noble Gases",
        "Lanthanides", "Actinides", "Transactinides"};
    for (const ElementRecord& r : elementRecords()) {
        const std::string_view name = r.name.substr(0, r.name.find(" ("));
        EXPECT_EQ(spelled(std::string(name)), iupac[r.number - 1]) << r.name;
        EXPECT_EQ(spelled(std::string(elementCell(r.number)->hoverName)), iupac[r.number - 1])
            << elementCell(r.number)->hoverName;
        EXPECT_TRUE(series.contains(r.series)) << r.name << ": " << r.series;
        // A temperature without a value reads "n/a" alone, never "n/aº C".
        for (std::string_view t : {r.meltingPoint, r.boilingPoint})
            if (t.starts_with("n/a")) {
                EXPECT_EQ(t, "n/a") << r.name;
            }
    }
}

TEST(ElementRecords, ArgonIsComplete) {
    const ElementRecord& argon = *elementRecord(18);
    EXPECT_EQ(argon.atomicRadius, "0.88 Angstroms");
    EXPECT_EQ(argon.atomicVolume, "24.2 cm³/mol");
    EXPECT_EQ(argon.meltingPoint, "-189.35º C");
    EXPECT_EQ(argon.boilingPoint, "-185.85º C");
    EXPECT_EQ(argon.heatOfFusion, "1.188 kJ/mol");
}

// Richards's rule: a solid element melts with an entropy of fusion dH / T
// of a few to about 30 J/(mol K), silicon and germanium the highest near 30. Far above it, a heat of fusion belongs to another
// quantity or another element (arsenic's 369.9 gave 340 J/(mol K); actinium's
// 62 gave 47). Astatine's figure is kept: its heat of fusion was never
// measured and the estimates disagree (114, 23.8, about 6 kJ/mol).
TEST(ElementRecords, EntropiesOfFusionFollowRichardsRule) {
    constexpr double kHighest = 32.0;  // J/(mol K)
    const std::set<int> kept = {85};
    for (const ElementRecord& r : elementRecords()) {
        if (r.meltingPoint.starts_with("n/a") || r.heatOfFusion.find("n/a") != std::string_view::npos) continue;
        const double kelvins = parseNumber(r.meltingPoint) + 273.15;
        const double entropy = parseNumber(r.heatOfFusion) * 1000.0 / kelvins;
        if (kept.contains(r.number)) {
            EXPECT_GT(entropy, kHighest) << r.name << ": listed as kept but within the rule";
            continue;
        }
        // White phosphorus, melting as P4 molecules, is the lowest near 2.
        EXPECT_GT(entropy, 1.0) << r.name << ": " << r.heatOfFusion << " at " << r.meltingPoint;
        EXPECT_LT(entropy, kHighest) << r.name << ": " << r.heatOfFusion << " at " << r.meltingPoint;
    }
}

// Every element with both temperatures melts below its boiling point, but
// arsenic: at one atmosphere it turns to vapour at 614 °C without melting,
// and melts only under pressure, at 817 °C.
TEST(ElementRecords, NothingMeltsAboveItsBoilingPoint) {
    constexpr int kArsenic = 33;
    for (const ElementRecord& r : elementRecords()) {
        if (r.meltingPoint.starts_with("n/a") || r.boilingPoint.starts_with("n/a")) continue;
        if (r.number == kArsenic) {
            EXPECT_GT(parseNumber(r.meltingPoint), parseNumber(r.boilingPoint)) << r.name;
            continue;
        }
        EXPECT_LT(parseNumber(r.meltingPoint), parseNumber(r.boilingPoint)) << r.name;
    }
}

// The noble gases bind more strongly the more electrons they hold: their
// heats of fusion rise down the group, helium's far the least.
TEST(ElementRecords, NobleGasHeatsOfFusionRiseDownTheGroup) {
    double below = 0;
    for (int number : {2, 10, 18, 36, 54, 86}) {
        const double heat = parseNumber(elementRecord(number)->heatOfFusion);
        EXPECT_GT(heat, below) << elementRecord(number)->name;
        below = heat;
    }
}

// Each noble gas below another holds more electrons in a wider shell: their
// atomic volumes rise down the group.
TEST(ElementRecords, NobleGasAtomicVolumesRiseDownTheGroup) {
    double above = 0;
    for (int number : {10, 18, 36, 54, 86}) {
        const double volume = parseNumber(elementRecord(number)->atomicVolume);
        EXPECT_GT(volume, above) << elementRecord(number)->name << ": " << elementRecord(number)->atomicVolume;
        above = volume;
    }
}

// No element repeats another's melting and boiling points together: two
// elements sharing both is a row copied from a neighbour.
TEST(ElementRecords, NoTwoElementsShareBothTemperatures) {
    std::map<std::pair<double, double>, std::string_view> seen;
    for (const ElementRecord& r : elementRecords()) {
        if (r.meltingPoint.starts_with("n/a") || r.boilingPoint.starts_with("n/a")) continue;
        const auto [it, fresh] = seen.emplace(std::pair(parseNumber(r.meltingPoint), parseNumber(r.boilingPoint)), r.name);
        EXPECT_TRUE(fresh) << r.name << " repeats " << it->second;
    }
}

// Atomic volume is molar mass over density: for these elements, against their
// densities at room temperature (g/cm³), within 3 %.
TEST(ElementRecords, AtomicVolumeIsMassOverDensity) {
    struct Case {
        int number;
        double density;
    };
    const Case cases[] = {{22, 4.506}, {40, 6.52}, {72, 13.31}, {26, 7.874}, {29, 8.96}, {47, 10.49},
                          {28, 8.908}, {61, 7.26}, {70, 6.965}, {20, 1.55}, {57, 6.146}, {58, 6.77}, {53, 4.933}};
    for (const Case& c : cases) {
        const ElementRecord& r = *elementRecord(c.number);
        EXPECT_NEAR(parseNumber(r.atomicVolume), massValue(r) / c.density, 0.03 * massValue(r) / c.density) << r.name;
    }
}

// A record's name carries its element's symbol where it carries one at all.
TEST(ElementRecords, NamesCarryTheCellsSymbol) {
    const std::set<int> bare = {1, 3, 11, 77, 5, 13, 31, 49, 81, 6, 14, 32};
    for (const ElementRecord& r : elementRecords()) {
        const std::string suffix = " (" + std::string(elementCell(r.number)->symbol) + ")";
        if (bare.contains(r.number)) EXPECT_EQ(r.name.find('('), std::string_view::npos) << r.name;
        else EXPECT_TRUE(r.name.ends_with(suffix)) << r.name << " vs " << suffix;
    }
}

}  // namespace
