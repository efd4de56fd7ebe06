// The two lab tools' computations driven by any edits: the ZizIziz sheet with
// counts, rows and accepted values out of range or hostile, the statistics on
// their own, and the centre of mass with any row, mass and position. The count
// stays within the menu's 1 to 20, the rows shown are the rows counted, every
// text spells its number or "NaN", "INF", "-INF", the average (taken in
// double precision, shown in single) lies within the values, equal values
// show no deviation, and the centre of mass of masses of one sign lies within
// their positions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/lab/center_of_mass.h"
#include "core/lab/lab_statistics.h"
#include "core/lab/ziz_sheet.h"
#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::spellsLibraryNonFinite;
namespace lab = orrimax::lab;

namespace {

constexpr double kNotable[] = {0,    1,      -1,     0.1,    0.2,     0.3,    2,     -2,    1e30,  -1e30, 3.4e38,
                               1e39, 1e-45,  5e-324, 1e300,  16777217, 2.9,   -2.9,  100,   -0.0,  9.81,  1e-38};

std::string typed(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.text(24);
        case 1: return orrimax::typedText(kNotable[in.pick(static_cast<int>(std::size(kNotable)))]);
        case 2: return orrimax::typedText(in.real());
        default: {
            const int whole = static_cast<int>(in.byte()) - 128;
            const int fraction = in.byte();
            return std::to_string(whole) + "." + std::to_string(fraction);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);

    lab::ZizSheet sheet;
    lab::CenterOfMass centre;
    const int steps = in.pick(30);
    for (int i = 0; i < steps; ++i) {
        switch (in.pick(4)) {
            case 0: sheet.chooseCount(static_cast<int>(in.byte()) - 100); break;
            case 1: sheet.setValue(in.pick(24) - 2, typed(in)); break;
            case 2: sheet.setAccepted(typed(in)); break;
            default: {
                const int row = in.pick(lab::CenterOfMass::kRows + 4) - 2;
                const std::string mass = typed(in), position = typed(in);
                centre.setRow(row, mass, position);
                break;
            }
        }
        require(sheet.count() >= 1 && sheet.count() <= lab::ZizSheet::kMaxCount, "the count stays within the menu");
        for (int r = 0; r < sheet.count(); ++r) {
            require(sheet.rowLabel(r) == std::to_string(r + 1), "rows are numbered from 1");
            require(!spellsLibraryNonFinite(sheet.differenceText(r)) && !spellsLibraryNonFinite(sheet.percentErrorText(r)), "row texts spell");
        }
        require(!spellsLibraryNonFinite(sheet.averageText()) && !spellsLibraryNonFinite(sheet.deviationText()) &&
                    !spellsLibraryNonFinite(sheet.overallPercentErrorText()),
                "result texts spell");
        const std::string& result = centre.resultText();
        require(result.starts_with("= ") && (result == "= " || result.ends_with(" m")), "the result reads = x m");
        require(!spellsLibraryNonFinite(result), "the centre of mass spells its number");
    }

    // The statistics on their own, taken in double precision and shown in
    // single: one result per value, the average within the values, a
    // deviation that is not negative, and none at all among equal values.
    std::vector<std::string> values(static_cast<std::size_t>(1 + in.pick(20)));
    for (std::string& v : values) v = typed(in);
    const lab::SeriesResult r = lab::seriesStatistics(values, typed(in));
    require(r.values.size() == values.size(), "one result per value");
    double lo = INFINITY, hi = -INFINITY;
    bool finite = true;
    for (const std::string& v : values) {
        const double x = orrimax::parseNumber(v);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        finite = finite && std::isfinite(x);
    }
    if (finite && std::isfinite(r.average)) {
        // The double average (of a compensated sum) lies within the values
        // but for a few units in the last place of the largest; narrowing to
        // single keeps that order.
        const double slack = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(lo), std::fabs(hi));
        require(r.average >= static_cast<float>(lo - slack) && r.average <= static_cast<float>(hi + slack),
                "the average lies within the values");
        if (lo == hi && values.size() > 1) {
            require(r.deviation == 0, "equal values deviate by nothing");
            for (const lab::ValueResult& v : r.values) require(v.difference == 0, "equal values differ from their average by nothing");
        }
    }
    require(!(r.deviation < 0), "a deviation is never negative");

    // Masses of one sign: the centre lies between the outermost positions.
    lab::CenterOfMass one;
    double left = INFINITY, right = -INFINITY;
    const int rows = 1 + in.pick(lab::CenterOfMass::kRows);
    for (int row = 0; row < rows; ++row) {
        const int mass = 1 + in.pick(1000);
        const int position = static_cast<int>(in.byte()) - 128;
        one.setRow(row, std::to_string(mass), std::to_string(position));
        left = std::min(left, static_cast<double>(position));
        right = std::max(right, static_cast<double>(position));
    }
    const double x = one.center();
    require(x >= left - 1e-3 * (1 + std::fabs(left)) && x <= right + 1e-3 * (1 + std::fabs(right)),
            "the centre of mass lies among the masses");
    return 0;
}
