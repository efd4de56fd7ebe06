#pragma once
// Material presets of the two bodies' medium choosers. Each row gives the
// texts written into a body's property fields, character for character, in
// the order of writing, and the Debye temperature it sets (metals only).
//
// Units of the texts:
//   cSolid, cLiquid, cVapor  specific heat, cal/(g·K), below the melting
//                            temperature, between melting and vaporisation,
//                            above vaporisation
//   latentMelt               heat of melting, cal/g
//   latentVapor              heat of vaporisation, cal/g
//   meltTemp, vaporTemp      K
//   resistance               thermal resistance, K·m/W
//   debye                    Debye temperature, K (0: the row leaves it as it is)
// The last chooser row, "Custom", writes nothing and has no entry here.
#include <cstddef>
#include <string_view>

namespace orrimax::thermo {

struct Material {
    std::string_view name;
    std::string_view cSolid;
    std::string_view latentMelt;
    std::string_view cLiquid;
    std::string_view latentVapor;
    std::string_view cVapor;
    std::string_view meltTemp;
    std::string_view vaporTemp;
    float debye;
    std::string_view resistance;
};

inline constexpr Material kMaterials[] = {
    {"Water", "1.0", "79.847", "0.505", "598.139", "0.497", "273.15", "373.15", 0.0f, "4"},
    {"Aluminum", "0.242", "92.79", "0.242", "2582", "0.242", "933.47", "2792", 380.0f, "220"},
    {"Copper", "0.092", "49.028", "0.092", "1147", "0.092", "1356", "3200", 310.0f, "385"},
    {"Lead", "0.035", "5.54", "0.035", "206.16", "0.035", "600.61", "2022", 86.0f, "35"},
};

inline constexpr std::size_t kMaterialCount = std::size(kMaterials);
inline constexpr std::string_view kCustomName = "Custom";
inline constexpr int kWaterRow = 0;
inline constexpr int kCustomRow = int(kMaterialCount);  // the chooser's last row

}  // namespace orrimax::thermo
