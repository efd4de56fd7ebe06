#include "core/periodic/element_records.h"

#include "core/numbers/number_text.h"

namespace orrimax::periodic {
namespace {

// Columns: number, operation, name, atomic mass, series, atomic radius,
// atomic volume, melting point, boiling point, heat of fusion, ionic charge.
constexpr std::array<ElementRecord, kElementCount> kRecords{{
    {1, "hydrogen", "Hydrogen", "1.00794", "Non-metals", ".79 Angstroms", "14.4 cm³/mol", "-258.975º C", "-252.734º C", " .05868 kJ/mol", "+1"},
    // Heat of fusion 0.0138 kJ/mol, far below neon's 0.3317, not 5.23.
    {2, "Helium", "Helium (He)", "4.002602", "Noble Gases", "0.49 Angstroms", "n/a cm³/mol", "-272.05º C", "-268.785º C", "0.0138 kJ/mol", "0"},
    {3, "lithium", "Lithium", "6.941", "Alkali Metals", "2.05 Angstroms", "13.1 cm³/mol", "180.7º C", "1342º C", " 3 kJ/mol", "+1"},
    // Mass 9.012182 (IUPAC standard atomic weight), not 9.012982.
    {4, "Berylium", "Beryllium (Be)", "9.012182", "Alkaline-Earth metals", "1.4 Angstroms", "5 cm³/mol", "1278º C", "2970º C", " 12.2 kJ/mol", "+2"},
    {5, "Boron", "Boron", "10.811", "Metalloids", "1.17 Angstroms", "4.6 cm³/mol", "2300º C", "4002º C", " 50.2 kJ/mol", "+3"},
    {6, "Carbon", "Carbon", "12.0107", "Non-Metal", ".91 Angstroms", "4.58 cm³/mol", "3500º C", "4827º C", " n/a kJ/mol", "+4"},
    {7, "Nitrogen", "Nitrogen (N)", "14.00674", "Non-Metals", "0.75 Angstroms", "17.3 cm³/mol", "-209.86º C", "-195.65º C", "0.3604 kJ/mol", "-3"},
    // Oxygen melts at 54.36 K, -218.79 °C, not -222.65 (50.5 K).
    {8, "Oxygen", "Oxygen (O)", "15.9994", "Non-Metals", "0.65 Angstroms", "14 cm³/mol", "-218.79º C", "-182.82º C", "0.222 kJ/mol", "-2"},
    {9, "Flourine", "Fluorine (F)", "18.9984", "Halogens", "0.57 Angstroms", "17.1 cm³/mol", "-219.52º C", "-188.05º C", "0.2552 kJ/mol", "-1"},
    {10, "Neon", "Neon (Ne)", "20.1797", "Noble Gases", "0.51 Angstroms", "16.7 cm³/mol", "-248.447º C", "-245.904º C", "0.3317 kJ/mol", "0"},
    {11, "sodium", "Sodium", "22.98977", "Alkali Metals", "2.23 Angstroms", "23.7 cm³/mol", "98º C", "883º C", " 2.598 kJ/mol", "+1"},
    {12, "Magnesium", "Magnesium (Mg)", "24.305", "Alkaline-Earth metals", "1.72 Angstroms", "13.97 cm³/mol", "649º C", "1090º C", " 8.954 kJ/mol", "+2"},
    {13, "Aluminum", "Aluminum", "26.9815", "Metals", "1.82 Angstroms", "10 cm³/mol", "660.25º C", "2467º C", " 10.79 kJ/mol", "+3"},
    {14, "Silicon", "Silicon", "28.0855", "Metalloid", "1.46 Angstroms", "12.1 cm³/mol", "1410º C", "2355º C", " 50.55 kJ/mol", "+4"},
    // Masses 30.9738, 44.956, 88.906 and 208.9804 (phosphorus, scandium,
    // yttrium, bismuth): IUPAC's 30.973761, 44.955910, 88.90585 and 208.98038
    // rounded to the digits shown, not cut short to 30.9737, 44.955, 88.905
    // and 208.9803.
    {15, "Phosphorus", "Phosphorus (P)", "30.9738", "Non-Metals", "1.23 Angstroms", "17 cm³/mol", "44.3º C", "280º C", "0.657 kJ/mol", "-3"},
    {16, "Sulfur", "Sulfur (S)", "32.066", "Non-Metals", "1.09 Angstroms", "15.5 cm³/mol", "115.36º C", "444.75º C", "1.7175 kJ/mol", "-2"},
    {17, "Chlorine", "Chlorine (Cl)", "35.4527", "Halogens", "0.97 Angstroms", "22.7 cm³/mol", "-100.84º C", "-33.9º C", "3.203 kJ/mol", "-1"},
    // Argon's radius, volume, temperatures and heat of fusion complete the row in the forms of its neighbours.
    {18, "Argon", "Argon (Ar)", "39.948", "Noble Gases", "0.88 Angstroms", "24.2 cm³/mol", "-189.35º C", "-185.85º C", "1.188 kJ/mol", "0"},
    {19, "potassium", "Potassium (K)", "39.0983", "Alkali-metals", "2.77 Angstroms", "45.46 cm³/mol", "63.35º C", "759º C", " 2.334 kJ/mol", "+1"},
    // Volume 25.9 cm³/mol (40.078 g/mol over 1.55 g/cm³), not 29.9.
    {20, "calcium", "Calcium (Ca)", "40.078", "Alkaline-Earth metals", "2.23 Angstroms", "25.9 cm³/mol", "839º C", "1484º C", " 8.54 kJ/mol", "+2"},
    {21, "Scandium", "Scandium (Sc)", "44.956", "Transition metals", "2.09 Angstroms", "15 cm³/mol", "1539º C", "2831º C", " 14.1 kJ/mol", "+3"},
    {22, "Titanium", "Titanium (Ti)", "47.867", "Transition metals", "2 Angstroms", "10.64 cm³/mol", "1660º C", "3287º C", " 15.45 kJ/mol", "+3,+4"},
    {23, "Vanadium", "Vanadium (V)", "50.9415", "Transition metals", "1.92 Angstroms", "8.78 cm³/mol", "1902º C", "3409º C", " 20.9 kJ/mol", "+4,+5"},
    {24, "Chromium", "Chromium (Cr)", "51.9961", "Transition Metals", "1.85 Angstroms", "7.23 cm³/mol", "1857º C", "2672º C", "16.9 kJ/mol", "+2,+3"},
    // Volume 7.39 cm³/mol (54.938 g/mol over 7.4 g/cm³), not 1.39.
    {25, "Manganese", "Manganese (Mn)", "54.938", "Transition Metals", "1.79 Angstroms", "7.39 cm³/mol", "1244º C", "1962º C", "12.05 kJ/mol", "+2,+4"},
    {26, "Iron", "Iron (Fe)", "55.845", "Transition Metals", "1.72 Angstroms", "7.1 cm³/mol", "1535º C", "2750º C", "13.8 kJ/mol", "+2,(+3)"},
    {27, "Cobalt", "Cobalt (Co)", "58.9332", "Transition Metals", "1.67 Angstroms", "6.7 cm³/mol", "1495º C", "2870º C", "16.19 kJ/mol", "(+2)+3"},
    // Volume 6.59 cm³/mol (58.6934 g/mol over 8.908 g/cm³), not 5.59.
    {28, "Nickel", "Nickel (Ni)", "58.6934", "Transition Metals", "1.62 Angstroms", "6.59 cm³/mol", "1453º C", "2732º C", "17.47 kJ/mol", "(+2),+3"},
    {29, "Copper", "Copper (Cu)", "63.546", "Transition Metals", "1.57 Angstroms", "7.1 cm³/mol", "1084.6º C", "2567º C", "13.05 kJ/mol", "+1,(+2)"},
    {30, "Zinc", "Zinc (Zn)", "65.39", "Transition Metals", "1.53 Angstroms", "9.2 cm³/mol", "419.73º C", "907º C", "7.322 kJ/mol", "+2"},
    {31, "Gallium", "Gallium", "69.723", "Metals", "1.81 Angstroms", "11.8 cm³/mol", "29.76º C", "2403º C", " 5.59 kJ/mol", "+3"},
    {32, "Germanium", "Germanium", "72.61", "Metalloid", "1.52 Angstroms", "13.6 cm³/mol", "938.3º C", "2830º C", "36.94 kJ/mol", "+4"},
    // Heat of fusion 24.44 kJ/mol, not 369.9. Arsenic sublimes at 614 °C; it
    // melts only under pressure (28 atm), at 817 °C. The two stood swapped.
    {33, "Arsenic", "Arsenic (As)", "74.9216", "Metalloid", "1.33 Angstroms", "13.1 cm³/mol", "817º C", "614º C", "24.44 kJ/mol", "-3"},
    {34, "Selenium", "Selenium (Se)", "78.96", "Non-Metals", "1.22 Angstroms", "16.45 cm³/mol", "221º C", "685º C", "6.694 kJ/mol", "-2"},
    {35, "Bromine", "Bromine (Br)", "79.904", "Halogens", "1.12 Angstroms", "23.5 cm³/mol", "-7.1º C", "59.25º C", "5.286 kJ/mol", "-1"},
    // Volume 29.7 cm³/mol (83.8 g/mol over the solid's 2.82 g/cm³ at its
    // melting point; argon's and xenon's are their solids' too), not 38.9,
    // above xenon's 37.3.
    {36, "Krypton", "Krypton (Kr)", "83.8", "Noble Gases", "1.03 Angstroms", "29.7 cm³/mol", "-157.22º C", "-153.2º C", "1.638 kJ/mol", "0"},
    {37, "rubidium", "Rubidium (Rb)", "85.4678", "Alkali-metals", "2.98 Angstroms", "55.9 cm³/mol", "39.64º C", "688º C", " 2.192 kJ/mol", "+1"},
    {38, "Stronium", "Strontium (Sr)", "87.62", "Alkaline-Earth metals", "2.45 Angstroms", "33.7 cm³/mol", "769º C", "1384º C", " 8.3 kJ/mol", "+2"},
    {39, "Yttrium", "Yttrium (Y)", "88.906", "Transition metals", "2.27 Angstroms", "19.8 cm³/mol", "1526º C", "3338º C", " 11.4 kJ/mol", "+3"},
    // Volume 14.0 cm³/mol (91.224 g/mol over 6.52 g/cm³), not titanium's 10.64.
    {40, "Zirconium", "Zirconium (Zr)", "91.224", "Transition metals", "2.16 Angstroms", "14.0 cm³/mol", "1852º C", "4377º C", " 16.9 kJ/mol", "+4"},
    {41, "Niobium", "Niobium (Nb)", "92.9064", "Transition metals", "2.08 Angstroms", "10.87 cm³/mol", "2468º C", "4744º C", " 26.4 kJ/mol", "+3,+5"},
    {42, "Molybdenum", "Molybdenum (Mo)", "95.94", "Transition Metals", "2.01 Angstroms", "9.4 cm³/mol", "2617º C", "4612º C", "32 kJ/mol", "+2,+3"},
    {43, "Technetium", "Technetium (Tc)", "98.9063", "Transition Metals", "1.95 Angstroms", "8.5 cm³/mol", "2200º C", "4877º C", "24 kJ/mol", "+7"},
    {44, "Ruthenium", "Ruthenium (Ru)", "101.07", "Transition Metals", "1.89 Angstroms", "8.3 cm³/mol", "2250º C", "3900º C", "24 kJ/mol", "+3,+4"},
    {45, "Rhodium", "Rhodium (Rh)", "102.9055", "Transition Metals", "1.83 Angstroms", "8.3 cm³/mol", "1966º C", "3727º C", "21.5 kJ/mol", "+3,+4"},
    {46, "Palladium", "Palladium (Pd)", "106.42", "Transition Metals", "1.79 Angstroms", "8.9 cm³/mol", "1552º C", "2964º C", "17.6 kJ/mol", "+2,+4"},
    {47, "Silver", "Silver (Ag)", "107.8682", "Transition Metals", "1.75 Angstroms", "10.3 cm³/mol", "961º C", "2163º C", "11.3 kJ/mol", "+1"},
    {48, "Cadmium", "Cadmium (Cd)", "112.411", "Transition Metals", "1.71 Angstroms", "13.1 cm³/mol", "321.18º C", "765º C", "6.192 kJ/mol", "+2"},
    {49, "Indium", "Indium", "114.818", "Metals", "2 Angstroms", "15.7 cm³/mol", "156.76º C", "2073º C", " 3.263 kJ/mol", "+3"},
    {50, "Tin", "Tin (Sn)", "118.71", "Metals", "1.72 Angstroms", "16.3 cm³/mol", "232.06º C", "2270º C", "7.029 kJ/mol", "+2,(+4)"},
    {51, "Antimony", "Antimony (Sb)", "121.76", "Metalloid", "1.53 Angstroms", "18.23 cm³/mol", "630.9º C", "1587º C", "19.87 kJ/mol", "+3,+5"},
    {52, "Tellurium", "Tellurium (Te)", "127.6", "Metalloid", "1.42 Angstroms", "20.5 cm³/mol", "449.65º C", "988º C", "17.49 kJ/mol", "-2"},
    // Volume 25.74 cm³/mol (126.9044 g/mol over 4.93 g/cm³), not 24.74.
    {53, "Iodine", "Iodine (I)", "126.9044", "Halogens", "1.32 Angstroms", "25.74 cm³/mol", "113.5º C", "185.4º C", "7.824 kJ/mol", "-1"},
    {54, "Xenon", "Xenon (Xe)", "131.29", "Noble Gases", "1.24 Angstroms", "37.3 cm³/mol", "-111.7º C", "-107.97º C", "2.297 kJ/mol", "0"},
    {55, "cesium", "Cesium (Cs)", "132.90545", "Alkali-metals", "3.34 Angstroms", "71.07 cm³/mol", "28.55º C", "671º C", " 2.092 kJ/mol", "+1"},
    {56, "Barium", "Barium (Ba)", "137.327", "Alkaline-Earth metals", "2.78 Angstroms", "39.24 cm³/mol", "729º C", "1898º C", " 7.75 kJ/mol", "+2"},
    // Volume 22.6 cm³/mol (138.9055 g/mol over 6.146 g/cm³), not 20.73.
    {57, "Lanthanum", "Lanthanum (La)", "138.9055", "Lanthanides", "2.74 Angstroms", "22.6 cm³/mol", "920º C", "3457º C", " 6.2 kJ/mol", "+3"},
    {58, "Cerium", "Cerium (Ce)", "140.116", "Lanthanides", "2.7 Angstroms", "20.67 cm³/mol", "798º C", "3426º C", " 5.46 kJ/mol", "+3"},
    {59, "Praseodymium", "Praseodymium (Pr)", "140.90765", "Lanthanides", "2.67 Angstroms", "20.8 cm³/mol", "931º C", "3512º C", " 6.89 kJ/mol", "+3"},
    {60, "Neodymium", "Neodymium (Nd)", "144.24", "Lanthanides", "2.64 Angstroms", "20.6 cm³/mol", "1016º C", "3068º C", "7.14 kJ/mol", "+3"},
    // Promethium melts near 1042 °C and boils near 3000 °C, not at praseodymium's
    // 931 and 3512 °C; volume 19.96 cm³/mol (144.91 g/mol over 7.26 g/cm³), not
    // 22.39; heat of fusion 7.13 kJ/mol like its neighbours', not 86.7.
    {61, "Promethium", "Promethium (Pm)", "144.9127", "Lanthanides", "2.62 Angstroms", "19.96 cm³/mol", "1042º C", "3000º C", "7.13 kJ/mol", "+3"},
    {62, "Samarium", "Samarium (Sm)", "150.36", "Lanthanides", "2.59 Angstroms", "19.95 cm³/mol", "1072º C", "1791º C", "8.63 kJ/mol", "+3"},
    {63, "Europium", "Europium (Eu)", "151.964", "Lanthanides", "2.56 Angstroms", "28.5 cm³/mol", "822º C", "1597º C", "9.32 kJ/mol", "+2,+3"},
    {64, "Gadolinium", "Gadolinium (Gd)", "157.25", "Lanthanides", "2.54 Angstroms", "19.9 cm³/mol", "1312º C", "3266º C", "10.05 kJ/mol", "+3"},
    {65, "Terbium", "Terbium (Tb)", "158.92534", "Lanthanides", "2.51 Angstroms", "19.2 cm³/mol", "1357º C", "3023º C", "10.8 kJ/mol", "+3"},
    {66, "Dysprosium", "Dysprosium (Dy)", "162.5", "Lanthanides", "2.49 Angstroms", "19 cm³/mol", "1412º C", "2562º C", "11.06 kJ/mol", "+3"},
    {67, "Holmium", "Holmium (Ho)", "164.93032", "Lanthanides", "2.47 Angstroms", "18.7 cm³/mol", "1470º C", "2695º C", "12.2 kJ/mol", "+3"},
    {68, "Erbium", "Erbium (Er)", "167.26", "Lanthanides", "2.45 Angstroms", "18.4 cm³/mol", "1522º C", "2863º C", "19.9 kJ/mol", "+3"},
    {69, "Thulium", "Thulium (Tm)", "168.93421", "Lanthanides", "2.42 Angstroms", "18.1 cm³/mol", "1545º C", "1947º C", "16.84 kJ/mol", "+3"},
    // Volume 24.8 cm³/mol (173.04 g/mol over 6.97 g/cm³), not thulium's 18.1.
    {70, "Ytterbium", "Ytterbium (Yb)", "173.04", "Lanthanides", "2.4 Angstroms", "24.8 cm³/mol", "824º C", "1194º C", "7.66 kJ/mol", "+3"},
    {71, "Lutenium", "Lutetium (Lu)", "174.967", "Lanthanides", "2.25 Angstroms", "17.78 cm³/mol", "1663 C", "3395 C", " 18.6 kJ/mol", "+3"},
    {72, "hafnium", "Hafnium (Hf)", "178.49", "Transition metals", "2.16 Angstroms", "13.6 cm³/mol", "2227º C", "4603º C", " 24.06 kJ/mol", "+4"},
    {73, "Tantalum", "Tantalum (Ta)", "180.9479", "Transition metals", "2.09 Angstroms", "10.87 cm³/mol", "2996º C", "5425º C", " 31.6 kJ/mol", "+5"},
    {74, "Tungsten", "Tungsten (W)", "183.84", "Transition Metals", "2.02 Angstroms", "9.51 cm³/mol", "3407º C", "5655º C", "35.4 kJ/mol", "+6"},
    {75, "Rhenium", "Rhenium (Re)", "186.207", "Transition Metals", "1.97 Angstroms", "8.85 cm³/mol", "3180º C", "5627º C", "33.2 kJ/mol", "+4,+7"},
    // Osmium melts near 3030 °C and boils near 5010 °C.
    {76, "Osmium", "Osmium (Os)", "190.23", "Transition Metals", "1.92 Angstroms", "8.49 cm³/mol", "3027º C", "5012º C", "31.8 kJ/mol", "+3,+4"},
    {77, "Iridium", "Iridium", "192.217", "Transition Metals", "1.87 Angstroms", "8.54 cm³/mol", "2443 C", "4428 C", "26.1 kJ/mol", "+3,+4"},
    {78, "Platinum", "Platinum (Pt)", "195.078", "Transition Metals", "1.83 Angstroms", "9.1 cm³/mol", "1772º C", "3827º C", "19.6 kJ/mol", "+2,(+4)"},
    {79, "Gold", "Gold (Au)", "196.9665", "Transition Metals", "1.79 Angstroms", "10.2 cm³/mol", "1064.58º C", "2807º C", "12.55 kJ/mol", "+1, (+3)"},
    {80, "Mercury", "Mercury (Hg)", "200.59", "Transition Metals", "1.76 Angstroms", "14.82 cm³/mol", "-38.72º C", "357º C", "2.295 kJ/mol", "+1,(+2)"},
    {81, "Thallium", "Thallium", "204.3833", "Metals", "2.08 Angstroms", "17.2 cm³/mol", "304º C", "1473º C", " 4.142 kJ/mol", "(+1), +3"},
    {82, "Lead", "Lead (Pb)", "207.2", "Metals", "1.81 Angstroms", "18.17 cm³/mol", "327.6º C", "1740º C", "4.799 kJ/mol", "(+2),+4"},
    {83, "Bismuth", "Bismuth (Bi)", "208.9804", "Metals", "1.63 Angstroms", "21.3 cm³/mol", "271.15º C", "1564º C", "11.3 kJ/mol", "(+3),+5"},
    // Heat of fusion about 13 kJ/mol, not 60.1 (an entropy of fusion of 114 J/(mol K)).
    {84, "Polonium", "Polonium (Po)", "208.9824", "Metalloid", "1.53 Angstroms", "22.23 cm³/mol", "254º C", "962º C", "13 kJ/mol", "+2,+4"},
    {85, "Astatine", "Astatine (At)", "209.9871", "Halogens", "1.43 Angstroms", "n/a cm³/mol", "302º C", "337º C", "114 kJ/mol", "-1"},
    {86, "Radon", "Radon (Rn)", "222.0176", "Noble Gases", "1.34 Angstroms", "50.5 cm³/mol", "-71º C", "-62º C", "2.89 kJ/mol", "0"},
    {87, "francium", "Francium (Fr)", "223.0197", "Alkali-metals", "n/a Angstroms", "n/a cm³/mol", "27º C", "677º C", " 9.39 kJ/mol", "+1"},
    // Heat of fusion 8.5 kJ/mol, near barium's 7.75, not 37.
    {88, "Radium", "Radium (Ra)", "226.0254", "Alkaline-Earth metals", "n/a Angstroms", "45.2 cm³/mol", "700º C", "1536º C", " 8.5 kJ/mol", "+2"},
    // Heat of fusion 14 kJ/mol, not 62.
    {89, "Actinium", "Actinium (Ac)", "227.0277", "Actinides", "n/a Angstroms", "22.54 cm³/mol", "1050º C", "3200º C", "14 kJ/mol", "+3"},
    // Mass 232.0381 (IUPAC standard atomic weight), not 232.0281.
    {90, "Thorium", "Thorium (Th)", "232.0381", "Actinides", "n/a Angstroms", "19.9 cm³/mol", "1755º C", "4788º C", "16.1 kJ/mol", "+4"},
    {91, "Protactinium", "Protactinium (Pa)", "231.03588", "Actinides", "n/a Angstroms", "15 cm³/mol", "1600 C", "4027º C", "12.3 kJ/mol", "+5"},
    {92, "Uranium", "Uranium (U)", "238.0289", "Actinides", "n/a Angstroms", "12.59 cm³/mol", "1132 C", "4134º C", "8.52 kJ/mol", "+4,+6"},
    {93, "Neptunian", "Neptunium (Np)", "237.0482", "Actinides", "n/a Angstroms", "11.62 cm³/mol", "640º C", "3902º C", "5.19 kJ/mol", "+5"},
    {94, "Plutonium", "Plutonium (Pu)", "244.0642", "Actinides", "n/a Angstroms", "12.32 cm³/mol", "640º C", "3232º C", "2.84 kJ/mol", "+4,+6"},
    {95, "Americium", "Americium (Am)", "243.0614", "Actinides", "n/a Angstroms", "17.86 cm³/mol", "994º C", "2607º C", "14.4 kJ/mol", "+3"},
    // Curium melts near 1340 °C; 1067 °C is 1340 read as kelvins.
    {96, "Curium", "Curium (Cm)", "247.0703", "Actinides", "n/a Angstroms", "18.28 cm³/mol", "1340º C", "3110º C", "15 kJ/mol", "+3"},
    // Berkelium melts near 986 °C, not 386.
    {97, "Berkelium", "Berkelium (Bk)", "247.0703", "Actinides", "n/a Angstroms", "n/a cm³/mol", "986º C", "n/a", "n/a kJ/mol", "+3"},
    {98, "Californium", "Californium (Cf)", "251.0796", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "+3"},
    {99, "Einsteinium", "Einsteinium (Es)", "252.083", "Actinides", "n/a Angstroms", "n/a cm³/mol", "860º C", "n/a", "n/a kJ/mol", "+3"},
    // Fermium melts near 1527 °C, not at einsteinium's 860.
    {100, "Fermium", "Fermium (Fm)", "257.0951", "Actinides", "n/a Angstroms", "n/a cm³/mol", "1527º C", "n/a", "n/a kJ/mol", "+3"},
    {101, "Mendelevium", "Mendelevium (Md)", "258.0984", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "+3"},
    {102, "Nobelium", "Nobelium (No)", "259.1011", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "+2,+3"},
    {103, "lawrencium", "Lawrencium (Lr)", "262.11", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "+3"},
    {104, "Rutherfordium", "Rutherfordium (Rf)", "261.1089", "Transition metals", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", " n/a kJ/mol", "n/a"},
    {105, "Dubnium", "Dubnium (Db)", "262.1144", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", " n/a kJ/mol", "n/a"},
    {106, "Seaborgium", "Seaborgium (Sg)", "263.1186", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "n/a"},
    {107, "Bohrium", "Bohrium (Bh)", "264.12", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "n/a"},
    {108, "Hassium", "Hassium (Hs)", "265.1306", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "n/a"},
    {109, "Meitnerium", "Meitnerium (Mt)", "268", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "n/a"},
    {110, "Darmstadtium", "Darmstadtium (Ds)", "271", "Transition Metals", "n/a Angstroms", "n/a cm³/mol", "n/a", "n/a", "n/a kJ/mol", "n/a"},
}};

}  // namespace

const std::array<ElementRecord, kElementCount>& elementRecords() { return kRecords; }

const ElementRecord* elementRecord(int number) {
    if (number < kFirstElement || number > kLastElement) return nullptr;
    return &kRecords[static_cast<std::size_t>(number - kFirstElement)];
}

double massValue(const ElementRecord& record) { return parseNumber(record.atomicMass); }

std::string listRow(const ElementRecord& record) {
    std::string_view name = record.name;
    // "Tin (Sn)" lists as "Tin"; a name without a symbol stays whole.
    if (!name.empty() && name.back() == ')') {
        if (const auto open = name.rfind(" ("); open != std::string_view::npos) name = name.substr(0, open);
    }
    std::string row(name);
    row += "  - ";
    row += record.atomicMass;
    return row;
}

}  // namespace orrimax::periodic
