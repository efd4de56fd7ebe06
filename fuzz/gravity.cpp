// The gravity inspector's computation under any inputs: the six values as
// hostile doubles (NaN, infinities, zero, denormals, the largest doubles)
// and preset rows inside and outside the table. Its promises: three lists of
// fixed shape (eleven rows of five cells, one of four, one of five), the
// centre row all "0", the radius multiples named "1R" to "10R", every cell a
// number, "NaN" or "INF"/"-INF" and never a lowercase spelling; a preset
// row writes three texts that read back as finite numbers, or nothing.
#include <cmath>
#include <string>

#include "core/gravity/gravity_calc.h"
#include "core/gravity/planet_presets.h"
#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace grav = orrimax::gravity;

namespace {

constexpr double kNotable[] = {0,      -0.0,   1,     -1,     5.9736e24, 6.378e6, 100,   2e30,  1.49e11,
                               1e103,  1e-300, 1e300, 5e-324, 1e-320,    1.7976931348623157e308,
                               -1.7976931348623157e308, 1e154, 1e-154, 3.302e23, 2.4397e6};

double value(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return kNotable[in.pick(static_cast<int>(std::size(kNotable)))];
        case 1: return in.real();
        case 2: return (static_cast<int>(in.byte()) - 128) * std::pow(10.0, in.pick(80) - 40);
        default: return in.pick(2) ? INFINITY : NAN;
    }
}

void requireCell(const std::string& cell) {
    require(!cell.empty(), "a cell is never empty");
    require(cell.find("nan") == std::string::npos && cell.find("inf") == std::string::npos,
            "no lowercase nan or inf");
    if (cell == "NaN" || cell == "INF" || cell == "-INF") return;
    const char first = cell[0] == '-' ? cell[1 % cell.size()] : cell[0];
    require((first >= '0' && first <= '9') || first == '.', "a cell is a number");
}

// Both forms of a value cell are numbers, the compact one in exponent form.
void requireCell(const grav::ListCell& cell) {
    requireCell(cell.text);
    requireCell(cell.compact);
    const bool special = cell.compact == "NaN" || cell.compact == "INF" || cell.compact == "-INF";
    require(special || cell.compact.find('e') != std::string::npos, "the compact form is in exponent form");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    grav::GravityInputs g;
    g.planetMass = value(in);
    g.planetRadius = value(in);
    g.distanceFromCentre = value(in);
    g.secondMass = value(in);
    g.sunMass = value(in);
    g.sunDistance = value(in);
    const grav::GravityTables t = grav::gravityTables(g);
    require(t.multiples.size() == grav::kRadiusMultiples + 1, "eleven rows of radius multiples");
    for (std::size_t r = 0; r < t.multiples.size(); ++r) {
        require(t.multiples[r].size() == grav::kMultiplesColumns.size(), "five cells a row");
        for (std::size_t col = 0; col < t.multiples[r].size(); ++col) {
            const grav::ListCell& cell = t.multiples[r][col];
            if (r == 0) require(cell.text == "0" && cell.compact == "0", "the centre row stays 0");
            else if (col == 0) require(cell.text == std::to_string(r) + "R" && cell.compact == cell.text,
                                       "rows are named by their multiple");
            else requireCell(cell);
        }
    }
    require(t.distance.size() == grav::kDistanceColumns.size(), "one row at the typed distance");
    for (const grav::ListCell& cell : t.distance) requireCell(cell);
    require(t.sun.size() == grav::kSunColumns.size(), "one row around the sun");
    for (const grav::ListCell& cell : t.sun) requireCell(cell);

    const int row = static_cast<int>(in.byte()) - 64;
    const auto texts = grav::presetTexts(row);
    require(texts.has_value() == (row >= 0 && row < static_cast<int>(grav::kPlanetPresets.size())),
            "a preset for every row of the table and none outside it");
    if (texts)
        for (const std::string* s : {&texts->mass, &texts->radius, &texts->sunDistance})
            require(std::isfinite(orrimax::parseNumber(*s)) && orrimax::parseNumber(*s) > 0, "presets are positive numbers");
    return 0;
}
