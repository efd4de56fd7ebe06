#include "core/circuits/colour_bands.h"

namespace orrimax::circuits {

const std::array<BandColour, kBandDigits> kBandColours{{
    {0, "Black (0)", {0, 0, 0}, "⁰"},
    {1, "Brown (1)", {148, 82, 0}, "¹"},
    {2, "Red (2)", {255, 0, 0}, "²"},
    {3, "Orange (3)", {255, 147, 0}, "³"},
    {4, "Yellow (4)", {255, 251, 0}, "⁴"},
    {5, "Green (5)", {0, 143, 0}, "⁵"},
    {6, "Blue (6)", {0, 51, 255}, "⁶"},
    {7, "Purple (7)", {148, 33, 147}, "⁷"},
    {8, "Gray (8)", {145, 145, 145}, "⁸"},
}};

namespace {

struct UnitRow {
    std::uint64_t from;  // smallest resistance shown in this unit
    int decimals;        // the unit is 10^decimals ohms
    std::string_view unit;
};
// Largest first: the first row whose limit R reaches gives the unit.
constexpr std::array<UnitRow, 3> kUnits{{
    {1'000'000, 6, " MΩ"},
    {1'000, 3, " kΩ"},
    {0, 0, " Ω"},
}};

// value / 10^decimals as a plain decimal, trailing zeros dropped.
std::string scaledDecimal(std::uint64_t value, int decimals) {
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string text = std::to_string(value / scale);
    std::uint64_t rest = value % scale;
    if (rest == 0) return text;
    std::string fraction = std::to_string(rest);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

}  // namespace

const BandColour* bandColour(int digit) {
    for (const BandColour& row : kBandColours)
        if (row.digit == digit) return &row;
    return nullptr;
}

std::optional<BandResistance> bandResistance(int first, int second, int multiplier) {
    const BandColour* a = bandColour(first);
    const BandColour* b = bandColour(second);
    const BandColour* m = bandColour(multiplier);
    if (!a || !b || !m) return std::nullopt;

    BandResistance r;
    r.ohms = static_cast<std::uint64_t>(10 * a->digit + b->digit);
    for (int i = 0; i < m->digit; ++i) r.ohms *= 10;

    for (const UnitRow& unit : kUnits) {
        if (r.ohms >= unit.from) {
            r.resistanceText = "R = " + scaledDecimal(r.ohms, unit.decimals) + std::string(unit.unit);
            break;
        }
    }
    r.calculationText = "R = ((" + std::to_string(a->digit) + "  x 10) + " + std::to_string(b->digit) + ") x 10" +
                        std::string(m->superscript);
    return r;
}

}  // namespace orrimax::circuits
