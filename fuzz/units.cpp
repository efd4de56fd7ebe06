// The unit converter's model driven as its window drives it: kinds and units
// chosen by any row (outside the lists included), values typed as any text or
// as hostile numbers. The result list keeps its sixteen rows with the last one
// empty, the bold row lies in the list, a click copies exactly the row's value,
// a unit's values spell their numbers (a finite value never converts to
// "NaN"; beyond the double range they read "INF" or "-INF"), and every unit
// kind but temperature keeps the typed value's sign in every unit.
#include <cmath>
#include <string>

#include "core/numbers/number_text.h"
#include "core/units/converter_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::spellsLibraryNonFinite;
namespace units = orrimax::units;

namespace {

constexpr double kNotable[] = {0,       -1,       1,        12,       -40,     1e300,  -1e300, 1.7976931348623157e308,
                               5e-324,  -5e-324,  1e-310,   273.15,   -459.67, 1e15,   1e-5,   9.46053e18,
                               -0.0,    63360,    1e200,    2.2250738585072014e-308};

std::string typed(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.text(40);
        case 1: return orrimax::typedText(kNotable[in.pick(static_cast<int>(std::size(kNotable)))]);
        case 2: return orrimax::typedText(in.real());
        default: {
            // A typed-looking number: a few digits and a power of ten within and beyond the range.
            const int mantissa = static_cast<int>(in.byte()) - 128;
            const int exponent = 3 * (static_cast<int>(in.byte()) - 128);
            return std::to_string(mantissa) + "e" + std::to_string(exponent);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    units::ConverterModel model;
    const int kinds = static_cast<int>(units::kinds().size());
    const int steps = 1 + in.pick(10);
    for (int i = 0; i < steps; ++i) {
        switch (in.pick(3)) {
            case 0: model.chooseKind(in.pick(kinds + 3) - 1); break;
            case 1: model.chooseUnit(in.pick(16) - 1); break;
            default: model.setValueText(typed(in)); break;
        }

        const units::ResultList& list = model.results();
        require(list.cell(units::kResultRows - 1, 0).empty() && list.cell(units::kResultRows - 1, 1).empty(),
                "the last result row stays empty");
        require(list.cell(units::kResultRows, 0).empty() && list.cell(-1, 1).empty(), "no cell outside the list");
        const int bold = model.boldRow();
        require(bold >= -1 && bold < units::kResultRows, "the bold row lies in the list");
        for (int r = -2; r < units::kResultRows + 2; ++r)
            require(model.copyText(r) == list.cell(r, 1), "a click copies the row's value");
        require(model.caption() == "--" || model.caption().ends_with(" to"), "the caption names the unit");

        // The values of the unit the code names, once converted (a change of
        // kind blanks the list until the next conversion).
        const units::UnitCase unit = units::unitByCode(model.code());
        if (!unit.unit || list.cell(0, 0).empty()) continue;
        const double v = orrimax::parseNumber(model.valueText());
        require(std::isfinite(v), "the typed value reads finite");
        const bool temperature = unit.kindRows.data() == units::temperatureUnits().data();
        for (int r = 0; r < units::kWrittenRows; ++r) {
            const std::string& cell = list.cell(r, 1);
            require(!spellsLibraryNonFinite(cell) && !spellsLibraryNonFinite(list.cell(r, 0)), "result texts spell their numbers");
            if (cell.empty()) continue;
            require(cell != "NaN", "a finite value converts to a number or an infinity");
            const double shown = cell == "INF" ? INFINITY : cell == "-INF" ? -INFINITY : orrimax::parseNumber(cell);
            if (!temperature && v != 0 && shown != 0)
                require((shown < 0) == (v < 0), "a quantity keeps its sign in every unit");
        }
    }
    return 0;
}
