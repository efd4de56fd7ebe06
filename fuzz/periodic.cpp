// The periodic table window's model through any sequence of its events:
// the pointer over any element number, presses on any number, Clear, and
// moles and grams typed as hostile texts (NaN and infinity spellings, huge
// and tiny numbers, raw bytes). Its promises: only the elements 1 to 110
// answer; the sum is the sum of the masses pressed since the last Clear (told
// exactly, so a double sum of the same masses may differ in its last bits) and
// one list row stands for each press; the total reads "<sum> g/mol" or
// "n/a"; each conversion result is a number or "n/a", never "NaN", "INF" or
// a lowercase spelling; the revision grows with every change shown.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/numbers/number_text.h"
#include "core/periodic/element_cells.h"
#include "core/periodic/element_records.h"
#include "core/periodic/periodic_table_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace pt = orrimax::periodic;

namespace {

constexpr const char* kNotableTexts[] = {"1", "100", "0", "-0", "", "abc", "nan", "inf", "-inf", "1e308",
                                         "-1e308", "1e400", "5e-324", "1e-320", "0.5", "2.5e3", ".", "-"};

std::string typed(FuzzInput& in) {
    switch (in.pick(3)) {
        case 0: return kNotableTexts[in.pick(static_cast<int>(std::size(kNotableTexts)))];
        case 1: {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g", in.real());
            return buffer;
        }
        default: return in.text(24);
    }
}

int elementNumber(FuzzInput& in) {
    if (in.pick(4) == 0) return static_cast<int>(static_cast<std::int8_t>(in.byte())) * 1000;
    return static_cast<int>(in.byte()) - 10;  // -10 .. 245: both ends of the table and beyond
}

void requireResult(const std::string& s) {
    require(s.find("NaN") == std::string::npos && s.find("INF") == std::string::npos, "a result is a number or n/a");
    require(s.find("nan") == std::string::npos && s.find("inf") == std::string::npos, "no lowercase nan or inf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    pt::PeriodicTableModel model;
    double sum = 0;
    std::size_t rows = 0;
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const std::uint64_t before = model.revision();
        switch (in.pick(5)) {
            case 0: {
                const int n = elementNumber(in);
                const bool known = n >= 1 && n <= 110;
                require(model.pointAt(n) == known, "only elements 1 to 110 answer the pointer");
                if (known) require(model.hover().name == pt::elementCell(n)->hoverName, "the strip shows the cell");
                require(model.revision() > before || !known, "a change shown moves the revision");
                break;
            }
            case 1: {
                const int n = elementNumber(in);
                const bool known = n >= 1 && n <= 110;
                require(model.press(n) == known, "only elements 1 to 110 can be pressed");
                if (known) {
                    sum += pt::massValue(*pt::elementRecord(n));
                    ++rows;
                    require(model.info().atomicNumber == std::to_string(n), "the labels show the element pressed");
                    require(model.revision() > before, "a press moves the revision");
                }
                break;
            }
            case 2:
                model.clear();
                sum = 0;
                rows = 0;
                require(model.panel().total == "n/a", "Clear shows n/a as the total");
                break;
            case 3: model.editMoles(typed(in)); break;
            default: model.editGrams(typed(in)); break;
        }
        require(std::fabs(model.molarMass() - sum) <= 1e-12 * sum, "the sum of the masses pressed since Clear");
        require(model.panel().rows.size() == rows, "one list row per press");
        const std::string& total = model.panel().total;
        require(total.empty() || total == "n/a" ||
                    (total.size() > 6 && total.compare(total.size() - 6, 6, " g/mol") == 0),
                "the total is empty, n/a or a molar mass");
        requireResult(model.panel().gramsResult);
        requireResult(model.panel().molesResult);
    }
    return 0;
}
