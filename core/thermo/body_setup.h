#pragma once
// One body's inputs as its option group holds them: the texts of its ten
// fields, its medium chooser's row and its "Variable Heat Capacitance" switch.
// Choosing a medium writes the material's texts (and, for a metal, its Debye
// temperature and molar mass); a hand edit of a property field turns the chooser to "Custom".
// The step reads the body from these texts with the lenient number reading.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/thermo/heat_exchange.h"

namespace orrimax::thermo {

// The fields from top to bottom in the group.
enum class Field {
    Temperature,  // "To:", K
    Mass,         // "m:", g
    CSolid,       // "C-Solid:", cal/(g·K)
    LatentMelt,   // "C-melt:", cal/g
    CLiquid,      // "C-Liquid:", cal/(g·K)
    LatentVapor,  // "C-solidfy:", cal/g (the heat of vaporisation)
    CVapor,       // "C-Vapor:", cal/(g·K)
    Resistance,   // "R:", K·m/W
    VaporTemp,    // "Vapor Temp:", K
    MeltTemp,     // "Melt Temp:", K
};
inline constexpr std::size_t kFieldCount = 10;

class BodySetup {
public:
    // The layout's texts of "To:" and "m:"; the group opens on "Water".
    BodySetup(std::string_view temperature, std::string_view mass);

    const std::string& text(Field field) const { return texts_[std::size_t(field)]; }
    // A hand edit; any field but "To:" and "m:" turns the chooser to "Custom".
    void edit(Field field, std::string text);

    int medium() const { return medium_; }
    // Rows 0 to 3 write a material's texts; the last row, "Custom", writes nothing.
    void chooseMedium(int row);

    // The switch is greyed while "Water" is chosen, and then has no effect.
    bool debyeEnabled() const;
    bool debyeTicked() const { return debyeTicked_; }
    void setDebyeTicked(bool ticked) { debyeTicked_ = ticked; }
    float debyeTemp() const { return debyeTemp_; }
    float molarMass() const { return molarMass_; }

    // The body as the step reads it now.
    Body body() const;

private:
    std::string& slot(Field field);

    std::array<std::string, kFieldCount> texts_;
    int medium_ = 0;
    bool debyeTicked_ = false;
    float debyeTemp_ = 0;
    float molarMass_ = 0;  // g/mol, set with the Debye temperature
};

}  // namespace orrimax::thermo
