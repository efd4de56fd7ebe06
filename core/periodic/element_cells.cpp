#include "core/periodic/element_cells.h"

namespace orrimax::periodic {
namespace {

// Columns: number, cell, box {x, y, w, h}, symbol, family, hover name, hover
// mass, hover charge. The lefts follow the table art's columns with its
// one-to-five-point departures (period 6 sits four points left of period 4);
// lutetium's and lawrencium's boxes are narrower. Beryllium's and thorium's
// hover masses read 9.012182 and 232.0381 (IUPAC standard atomic weights);
// sodium's, phosphorus's and bismuth's 22.9898, 30.9738 and 208.9804 are
// IUPAC's rounded to the digits shown, not cut short.
constexpr std::array<ElementCell, kElementCount> kCells{{
    {1, "Canvas2", {57, 85, 27, 24}, "H", Family::NonMetal, "Hydrogen", "1.00794", "+1"},
    {2, "Canvas83", {545, 85, 27, 24}, "He", Family::NobleGas, "Helium", "4.0026", "--"},
    {3, "Canvas3", {57, 113, 27, 24}, "Li", Family::AlkaliMetal, "Lithium", "6.941", "+1"},
    {4, "Canvas9", {85, 113, 27, 24}, "Be", Family::AlkalineEarthMetal, "Beryllium", "9.012182", "+2"},
    {5, "Canvas53", {404, 113, 27, 24}, "B", Family::Metalloid, "Boron", "10.811", "+3"},
    {6, "Canvas58", {433, 113, 27, 24}, "C", Family::NonMetal, "Carbon", "12.0107", "+4"},
    {7, "Canvas63", {461, 113, 27, 24}, "N", Family::NonMetal, "Nitrogen", "14.00674", "-3"},
    {8, "Canvas68", {489, 113, 27, 24}, "O", Family::NonMetal, "Oxygen", "15.9994", "-2"},
    {9, "Canvas73", {517, 113, 27, 24}, "F", Family::Halogen, "Fluorine", "18.9984", "-1"},
    {10, "Canvas78", {545, 113, 27, 24}, "Ne", Family::NobleGas, "Neon", "20.1797", "--"},
    {11, "Canvas4", {57, 142, 27, 24}, "Na", Family::AlkaliMetal, "Sodium", "22.9898", "+1"},
    {12, "Canvas10", {85, 142, 27, 24}, "Mg", Family::AlkalineEarthMetal, "Magnesium", "24.305", "+2"},
    {13, "Canvas54", {404, 142, 27, 24}, "Al", Family::OtherMetal, "Aluminum", "26.9815", "+3"},
    {14, "Canvas59", {433, 142, 27, 24}, "Si", Family::Metalloid, "Silicon", "28.0855", "+4"},
    {15, "Canvas64", {461, 142, 27, 24}, "P", Family::NonMetal, "Phosphorus", "30.9738", "-3"},
    {16, "Canvas69", {489, 142, 27, 24}, "S", Family::NonMetal, "Sulfur", "32.066", "-2"},
    {17, "Canvas74", {517, 142, 27, 24}, "Cl", Family::Halogen, "Chlorine", "35.4527", "-1"},
    {18, "Canvas79", {545, 142, 27, 24}, "Ar", Family::NobleGas, "Argon", "39.948", "--"},
    {19, "Canvas5", {57, 171, 27, 24}, "K", Family::AlkaliMetal, "Potassium", "39.0983", "+1"},
    {20, "Canvas11", {86, 171, 27, 24}, "Ca", Family::AlkalineEarthMetal, "Calcium", "40.078", "+2"},
    {21, "Canvas15", {115, 171, 27, 24}, "Sc", Family::TransitionMetal, "Scandium", "44.95591", "+3"},
    {22, "Canvas18", {144, 171, 27, 24}, "Ti", Family::TransitionMetal, "Titanium", "47.867", "+3,+4"},
    {23, "Canvas21", {173, 171, 27, 24}, "V", Family::TransitionMetal, "Vanadium", "50.9415", "+4,+5"},
    {24, "Canvas24", {202, 171, 27, 24}, "Cr", Family::TransitionMetal, "Chromium", "51.9961", "+2,+3"},
    {25, "Canvas27", {231, 171, 27, 24}, "Mn", Family::TransitionMetal, "Manganese", "54.938049", "+2,+4"},
    {26, "Canvas30", {260, 171, 27, 24}, "Fe", Family::TransitionMetal, "Iron", "55.845", "+2,+3"},
    {27, "Canvas33", {289, 171, 27, 24}, "Co", Family::TransitionMetal, "Cobalt", "58.9332", "+2,+3"},
    {28, "Canvas36", {318, 171, 27, 24}, "Ni", Family::TransitionMetal, "Nickel", "58.6934", "+2,+3"},
    {29, "Canvas39", {347, 171, 27, 24}, "Cu", Family::TransitionMetal, "Copper", "63.546", "+1,+2"},
    {30, "Canvas42", {376, 171, 27, 24}, "Zn", Family::TransitionMetal, "Zinc", "65.39", "+2"},
    {31, "Canvas55", {405, 171, 27, 24}, "Ga", Family::OtherMetal, "Gallium", "69.723", "+3"},
    {32, "Canvas60", {433, 171, 27, 24}, "Ge", Family::Metalloid, "Germanium", "72.61", "+4"},
    {33, "Canvas65", {461, 171, 27, 24}, "As", Family::Metalloid, "Arsenic", "74.9216", "-3"},
    {34, "Canvas70", {489, 171, 27, 24}, "Se", Family::NonMetal, "Selenium", "78.96", "-2"},
    {35, "Canvas75", {517, 171, 27, 24}, "Br", Family::Halogen, "Bromine", "79.904", "-1"},
    {36, "Canvas80", {545, 171, 27, 24}, "Kr", Family::NobleGas, "Krypton", "83.8", "--"},
    {37, "Canvas6", {57, 200, 27, 24}, "Rb", Family::AlkaliMetal, "Rubidium", "85.4678", "+1"},
    {38, "Canvas12", {86, 200, 27, 24}, "Sr", Family::AlkalineEarthMetal, "Strontium", "87.62", "+2"},
    {39, "Canvas16", {115, 200, 27, 24}, "Y", Family::TransitionMetal, "Yttrium", "88.90585", "+3"},
    {40, "Canvas19", {144, 200, 27, 24}, "Zr", Family::TransitionMetal, "Zirconium", "91.224", "+4"},
    {41, "Canvas22", {173, 200, 27, 24}, "Nb", Family::TransitionMetal, "Niobium", "92.90638", "+3,+5"},
    {42, "Canvas25", {202, 200, 27, 24}, "Mo", Family::TransitionMetal, "Molybdenum", "95.94", "+2,+3"},
    {43, "Canvas28", {231, 200, 27, 24}, "Tc", Family::TransitionMetal, "Technetium", "98.9063", "+7"},
    {44, "Canvas31", {260, 200, 27, 24}, "Ru", Family::TransitionMetal, "Ruthenium", "101.07", "+3,+4"},
    {45, "Canvas34", {289, 200, 27, 24}, "Rh", Family::TransitionMetal, "Rhodium", "102.9055", "+3,+4"},
    {46, "Canvas37", {318, 200, 27, 24}, "Pd", Family::TransitionMetal, "Palladium", "106.42", "+2,+4"},
    {47, "Canvas40", {347, 200, 27, 24}, "Ag", Family::TransitionMetal, "Silver", "107.8682", "+1"},
    {48, "Canvas43", {376, 200, 27, 24}, "Cd", Family::TransitionMetal, "Cadmium", "112.411", "+2"},
    {49, "Canvas56", {405, 200, 27, 24}, "In", Family::OtherMetal, "Indium", "114.818", "+3"},
    {50, "Canvas61", {434, 200, 27, 24}, "Sn", Family::OtherMetal, "Tin", "118.71", "+2,+4"},
    {51, "Canvas66", {462, 200, 27, 24}, "Sb", Family::Metalloid, "Antimony", "121.76", "+3,+5"},
    {52, "Canvas71", {490, 200, 27, 24}, "Te", Family::Metalloid, "Tellurium", "127.6", "-2"},
    {53, "Canvas76", {518, 200, 27, 24}, "I", Family::Halogen, "Iodine", "126.9044", "-1"},
    {54, "Canvas81", {546, 200, 27, 24}, "Xe", Family::NobleGas, "Xenon", "131.29", "--"},
    {55, "Canvas7", {57, 229, 27, 24}, "Cs", Family::AlkaliMetal, "Cesium", "132.90545", "+1"},
    {56, "Canvas13", {86, 229, 27, 24}, "Ba", Family::AlkalineEarthMetal, "Barium", "137.327", "+2"},
    {57, "Canvas84", {144, 292, 27, 24}, "La", Family::Lanthanide, "Lanthanum", "138.9055", "+3"},
    {58, "Canvas85", {173, 292, 27, 24}, "Ce", Family::Lanthanide, "Cerium", "140.116", "+3"},
    {59, "Canvas86", {201, 292, 27, 24}, "Pr", Family::Lanthanide, "Praseodymium", "140.90765", "+3"},
    {60, "Canvas87", {230, 292, 27, 24}, "Nd", Family::Lanthanide, "Neodymium", "144.241", "+3"},
    {61, "Canvas88", {259, 292, 27, 24}, "Pm", Family::Lanthanide, "Promethium", "144.9127", "+3"},
    {62, "Canvas89", {288, 292, 27, 24}, "Sm", Family::Lanthanide, "Samarium", "150.36", "+3"},
    {63, "Canvas90", {316, 292, 27, 24}, "Eu", Family::Lanthanide, "Europium", "151.964", "+2,+3"},
    {64, "Canvas91", {345, 292, 27, 24}, "Gd", Family::Lanthanide, "Gadolinium", "157.25", "+3"},
    {65, "Canvas92", {373, 292, 27, 24}, "Tb", Family::Lanthanide, "Terbium", "158.92534", "+3"},
    {66, "Canvas93", {402, 292, 27, 24}, "Dy", Family::Lanthanide, "Dysprosium", "162.5", "+3"},
    {67, "Canvas94", {430, 292, 27, 24}, "Ho", Family::Lanthanide, "Holmium", "164.93032", "+3"},
    {68, "Canvas95", {459, 292, 27, 24}, "Er", Family::Lanthanide, "Erbium", "167.26", "+3"},
    {69, "Canvas96", {487, 292, 27, 24}, "Tm", Family::Lanthanide, "Thulium", "168.9342", "+3"},
    {70, "Canvas97", {516, 292, 27, 24}, "Yb", Family::Lanthanide, "Ytterbium", "173.04", "+3"},
    {71, "Canvas51", {115, 228, 23, 25}, "Lu", Family::Lanthanide, "Lutetium", "174.967", "+3"},
    {72, "Canvas20", {140, 229, 27, 24}, "Hf", Family::TransitionMetal, "Hafnium", "178.49", "+4"},
    {73, "Canvas23", {169, 229, 27, 24}, "Ta", Family::TransitionMetal, "Tantalum", "180.9479", "+5"},
    {74, "Canvas26", {198, 229, 27, 24}, "W", Family::TransitionMetal, "Tungsten", "183.84", "+6"},
    {75, "Canvas29", {227, 229, 27, 24}, "Re", Family::TransitionMetal, "Rhenium", "186.207", "+4,+7"},
    {76, "Canvas32", {256, 229, 27, 24}, "Os", Family::TransitionMetal, "Osmium", "190.23", "+3,+4"},
    {77, "Canvas35", {285, 229, 27, 24}, "Ir", Family::TransitionMetal, "Iridium", "192.217", "+3,+4"},
    {78, "Canvas38", {314, 229, 27, 24}, "Pt", Family::TransitionMetal, "Platinum", "195.078", "+2,+4"},
    {79, "Canvas41", {343, 229, 27, 24}, "Au", Family::TransitionMetal, "Gold", "196.96655", "+1,3"},
    {80, "Canvas44", {372, 229, 27, 24}, "Hg", Family::TransitionMetal, "Mercury", "200.59", "+1,+2"},
    {81, "Canvas57", {401, 229, 27, 24}, "Tl", Family::OtherMetal, "Thallium", "204.3833", "+1,+3"},
    {82, "Canvas62", {430, 229, 27, 24}, "Pb", Family::OtherMetal, "Lead", "207.2", "+2,+4"},
    {83, "Canvas67", {459, 229, 27, 24}, "Bi", Family::OtherMetal, "Bismuth", "208.9804", "+3,+5"},
    {84, "Canvas72", {488, 229, 27, 24}, "Po", Family::Metalloid, "Polonium", "208.9824", "+2,+4"},
    {85, "Canvas77", {517, 229, 27, 24}, "At", Family::Halogen, "Astatine", "209.9871", "-1"},
    {86, "Canvas82", {546, 229, 27, 24}, "Rn", Family::NobleGas, "Radon", "222.0176", "--"},
    {87, "Canvas8", {57, 258, 27, 24}, "Fr", Family::AlkaliMetal, "Francium", "223.0197", "+1"},
    {88, "Canvas14", {85, 258, 27, 24}, "Ra", Family::AlkalineEarthMetal, "Radium", "226.0254", "+2"},
    {89, "Canvas98", {144, 322, 27, 24}, "Ac", Family::Actinide, "Actinium", "227.0277", "+3"},
    {90, "Canvas99", {173, 322, 27, 24}, "Th", Family::Actinide, "Thorium", "232.0381", "+4"},
    {91, "Canvas100", {201, 322, 27, 24}, "Pa", Family::Actinide, "Protactinium", "231.03588", "+5"},
    {92, "Canvas101", {230, 322, 27, 24}, "U", Family::Actinide, "Uranium", "238.0289", "+4,+6"},
    {93, "Canvas102", {259, 322, 27, 24}, "Np", Family::Actinide, "Neptunium", "237.0482", "+5"},
    {94, "Canvas103", {288, 322, 27, 24}, "Pu", Family::Actinide, "Plutonium", "244.0642", "+4,+6"},
    {95, "Canvas104", {316, 322, 27, 24}, "Am", Family::Actinide, "Americium", "243.0614", "+3"},
    {96, "Canvas105", {345, 322, 27, 24}, "Cm", Family::Actinide, "Curium", "247.0703", "+3"},
    {97, "Canvas106", {373, 322, 27, 24}, "Bk", Family::Actinide, "Berkelium", "247.0703", "+3"},
    {98, "Canvas107", {402, 322, 27, 24}, "Cf", Family::Actinide, "Californium", "251.0796", "+3"},
    {99, "Canvas108", {430, 322, 27, 24}, "Es", Family::Actinide, "Einsteinium", "252.083", "+3"},
    {100, "Canvas109", {459, 322, 27, 24}, "Fm", Family::Actinide, "Fermium", "257.0951", "+3"},
    {101, "Canvas110", {487, 322, 27, 24}, "Md", Family::Actinide, "Mendelevium", "258.0984", "+2,+3"},
    {102, "Canvas111", {516, 322, 27, 24}, "No", Family::Actinide, "Nobelium", "259.1011", "+2,+3"},
    {103, "Canvas52", {120, 258, 19, 24}, "Lr", Family::Actinide, "Lawrencium", "262", "+3"},
    {104, "Canvas17", {143, 257, 27, 24}, "Rf", Family::TransitionMetal, "Rutherfordium", "261.1089", "--"},
    {105, "Canvas45", {172, 257, 27, 24}, "Db", Family::TransitionMetal, "Dubnium", "262.1144", "--"},
    {106, "Canvas46", {201, 257, 27, 24}, "Sg", Family::TransitionMetal, "Seaborgium", "263.1186", "--"},
    {107, "Canvas47", {230, 257, 27, 24}, "Bh", Family::TransitionMetal, "Bohrium", "264.12", "--"},
    {108, "Canvas48", {259, 257, 27, 24}, "Hs", Family::TransitionMetal, "Hassium", "265.1306", "--"},
    {109, "Canvas49", {286, 257, 27, 24}, "Mt", Family::TransitionMetal, "Meitnerium", "268", "--"},
    {110, "Canvas50", {316, 257, 27, 24}, "Ds", Family::TransitionMetal, "Darmstadtium", "271", "--"},
}};

}  // namespace

const std::array<ElementCell, kElementCount>& elementCells() { return kCells; }

const ElementCell* elementCell(int number) {
    if (number < kFirstElement || number > kLastElement) return nullptr;
    return &kCells[static_cast<std::size_t>(number - kFirstElement)];
}

const ElementCell* cellAt(int x, int y) {
    for (const ElementCell& cell : kCells)
        if (cell.box.contains(x, y)) return &cell;
    return nullptr;
}

}  // namespace orrimax::periodic
