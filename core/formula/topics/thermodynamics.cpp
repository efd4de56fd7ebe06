// Thermodynamics: sensible and latent heat, linear expansion and the ideal
// gas law. Every row enters its formula as typed: no formula converts units
// (masses in kg, specific heat in J/kgºC, temperature changes in ºC, heats
// in J, latent heats in J/kg, lengths in m, expansion per ºC; the gas law
// in L, mol, L·atm/(mol·K), K and ATM with no conversion factor). Single-precision
// fields and results, every step in double, by the rule of
// core/formula/precision.h: products left to right.
//
//   Q = m·c·∆T    Q = m·L    ∆L = Li·α·∆T (the change of length)
//   P·V = n·r·t   with r the gas constant in the rows' own units, pre-filled
//                 as "0.0821" L·atm/(mol·K)
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"

namespace orrimax::formula {
namespace {

// P·V = n·r·t; fields V, n, r, t, P.
double solveIdealGas(int unknown, const FieldValues& v) {
    const double vol = v.f[0], n = v.f[1], r = v.f[2], t = v.f[3], p = v.f[4];
    switch (unknown) {
    case 1: return quot((r * t) * n, p);
    case 2: return quot(p * vol, r * t);
    case 3: return quot(p * vol, t * n);
    case 4: return quot(p * vol, r * n);
    case 5: return quot((r * t) * n, vol);
    }
    return 0.0;
}

constexpr FieldRow kEmpty{};
constexpr FieldRow kMassRow{"m = ", "kg", "m", "the amount of mass in kilograms"};

constexpr std::array<Equation, 4> kEquations = {{
    {
        .index = 0,
        .listText = "Sensible Heat",
        .title = "Sensible Heat",
        .picture = "thermo_heatEq",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            kMassRow,
            {"c = ", "J/kgºC", "c", "the specific heat in joules per kilogram-degree celsius"},
            {"∆T= ", "ºC", "∆T", "the change in temperature in degrees celsius"},
            {"Q = ", "J", "Q", "the amount of heat in joules"},
            kEmpty,
        }},
        .description =
            "The amount of heat in joules required to raise a given amount of mass a given "
            "temperature. For example, heating 100 g of water (0.1 kg, with a specific heat of "
            "4186 J/kgºC) by 10 ºC takes 4186 joules.",
        .solve = &solveTripleProduct,
    },
    {
        .index = 1,
        .listText = "Latent Heat",
        .title = "Latent Heat",
        .picture = "thermo_LatentHeat",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kMassRow,
            {"L = ", "J/kg", "L",
             "the latent heat of fusion or vaporization in joules per kilogram"},
            {"Q = ", "J", "Q", "the amount of heat in joules"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The amount of heat required to change the phase of a given amount of mass",
        .solve = &solveProduct,
    },
    {
        .index = 2,
        .listText = "Linear Expansion",
        .title = "Linear Expansion",
        .picture = "thermo_LinearExpansion",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"Li = ", "m", "Li", "the initial length of the metal in meters"},
            {"α = ", "/ºC", "α", "the expansion value of the metal per degree celsius"},
            {"∆T = ", "C", "∆T", "the change in temperature in celsius"},
            {"∆L = ", "m", "∆L", "the change in length of the metal in meters"},
            {"E = ", "U", "", ""},
        }},
        .description =
            "As a metal heats up the kinetic energy of the atoms increases and causes the metal "
            "to expand with a given  expansion value and change in temperature in kelvin. "
            "∆L is the change in length: the new length is Li + ∆L.",
        .solve = &solveTripleProduct,
    },
    {
        .index = 3,
        .listText = "Ideal Gas Law",
        .title = "Ideal Gas Law",
        .picture = "thermo_idealGasLaw",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{{2, "0.0821"}}},
        .rows = {{
            {"V = ", "L", "V", "the volume in liters"},
            {"n = ", "mol", "n", "the number of moles"},
            {"r = ", "L·atm/mol·K", "r",
             "the gas constant in liter-atmospheres per mole-kelvin"},
            {"t = ", "K", "t", "the temperature in kelvin"},
            {"P = ", "ATM", "P", "the presure in atmospheres"},
        }},
        .description =
            "The ideal gas law gives a relationship between the number of moles of the gas, "
            "volume, and pressure of a gas.",
        .solve = &solveIdealGas,
    },
}};

}  // namespace

const Topic& thermodynamicsTopic() {
    static constexpr Topic topic{
        .index = 10,
        .name = "Thermodynamics",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
