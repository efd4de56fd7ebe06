#include "core/units/reference_tables.h"

namespace orrimax::units {
namespace {

// One row per body; one column per planet table, in the order of its code.
struct BodyRow {
    std::string_view name;
    std::array<std::string_view, 6> values;  // mass, radius, distance, period, orbital v, escape v
};

// The Sun's radius is 6.97e5 km, written like the others in km then "e3";
// its escape velocity is sqrt(2GM/r) from its row's mass and radius with
// G = 6.67e-11, to the nearest 100 m/s like the others.
constexpr BodyRow kBodies[kTableRows] = {
    {"Mercury", {"3.302e23", "2440e3", "57.9e9", "88.0", "47900", "4300"}},
    {"Venus", {"48.685e23", "6052e3", "108.2e9", "224.7", "35000", "10400"}},
    {"Earth", {"59.736e23", "6378e3", "149.6e9", "365.2", "29800", "11200"}},
    {"Mars", {"6.4185e23", "3397e3", "227.9e9", "687.0", "24100", "5000"}},
    {"Jupiter", {"18986e23", "71492e3", "778.6e9", "4331", "13100", "59500"}},
    {"Saturn", {"5684.6e23", "60268e3", "1433.5e9", "10747", "9700", "35500"}},
    // Uranus's equatorial radius is 25559 km (24764 km is Neptune's).
    {"Uranus", {"868.32e23", "25559e3", "2872.5e9", "30589", "6800", "21300"}},
    {"Neptune", {"1024.3e23", "24622e3", "4495.1e9", "59800", "5400", "23500"}},
    {"Pluto", {"0.15e23", "1151e3", "5870e9", "90588", "4700", "1100"}},
    {},
    {"Moon", {"7.35e22", "1737.1e3", "n/a", "27.3", "1000", "2400"}},
    {},
    {"Sun", {"1.99e30", "697000e3", "n/a", "n/a", "n/a", "617100"}},
    {},
    {},
};

constexpr std::string_view kPlanetCodes[] = {"105", "106", "107", "108", "109", "110"};

TableRows planetTable(std::size_t column) {
    TableRows rows{};
    for (std::size_t r = 0; r < kTableRows; ++r) rows[r] = {kBodies[r].name, kBodies[r].values[column]};
    return rows;
}

const ReferenceTable kTables[] = {
    {"100",
     {{{"a", "Acceleration"},
       {"A", "Amps"},
       {"ATM", "Atmospheres"},
       {"c", "Light Speed"},
       {"C", "Coulombs"},
       {"g", "Gravity"},
       {"H", "Height"},
       {"Hz", "Hertz"},
       {"J", "Joules"},
       {"K", "Kelvin"},
       {"Kg", "Kilogram"},
       {"L", "Length"},
       {"m", "Meters"},
       {"m/s", "meters/second"},
       {}}}},
    {"101", {{{"Nm", "Newton-Meter"}}}},
    // "H": Planck's constant in J s, written like the other constants.
    {"102",
     {{{"\u03C0", "3.141592654"},
       {"e", "2.718281828"},
       {},
       {"g", "9.81"},
       {"G", "6.67e-11"},
       {"k", "9e9"},
       {"H", "6.626e-34"}}}},
    {"103",
     {{{"\u03B1", "Alpha"},
       {"\u03B2", "Beta"},
       {"\u03B4", "Delta"},
       {"\u03B5", "Epsilon"},
       {"\u03B3", "Gamma"},
       {"\u03BB", "Lamda"},
       {"\u03BC", "Mu"},
       {"\u03BD", "Nu"},
       {"\u03C0", "Pi"},
       {"\u03C1", "Rho"},
       {"\u03C3", "Sigma"},
       {"\u03C4", "Tau"},
       {"\u03C8", "Psi"},
       {"\u03C9", "Omega"},
       {"\u03D5", "Phi"}}}},
    {"104", {{{"Water", "333.5 kJ/Kg"}}}},
    {kPlanetCodes[0], planetTable(0)},
    {kPlanetCodes[1], planetTable(1)},
    {kPlanetCodes[2], planetTable(2)},
    {kPlanetCodes[3], planetTable(3)},
    {kPlanetCodes[4], planetTable(4)},
    {kPlanetCodes[5], planetTable(5)},
    {"111", {{{"\u2211", "Sigma"}, {"\u2206", "Delta"}, {"\u22A5", "Perpendicular"}}}},
    // The neutron's mass in kg, in the notation of the proton's. An alpha
    // particle is a helium nucleus: 6.6447e-27 kg, without the helium atom's
    // two electrons (6.6465e-27). A beta particle is an electron emitted by
    // a nucleus: the electron's mass, and (below) its charge, one elementary
    // charge negative.
    {"112",
     {{{"Electron", "9.10938e-31"},
       {"Proton", "1.6726e-27"},
       {"Neutron", "1.6749e-27"},
       {},
       {"Alpha", "6.64e-27"},
       {"Beta", "9.109e-31"},
       {"Gamma", "0"}}}},
    // The elementary charge, 1.602176634e-19 C, to six digits.
    {"113",
     {{{"Electron", "1.60218e-19"},
       {"Proton", "1.60218e-19"},
       {"Neutron", "0"},
       {},
       {"Alpha", "2+"},
       {"Beta", "1-"},
       {"Gamma", "0"}}}},
};

}  // namespace

const ReferenceTable* referenceTable(std::string_view code) {
    for (const ReferenceTable& t : kTables)
        if (t.code == code) return &t;
    return nullptr;
}

}  // namespace orrimax::units
