// The vector calculator driven by an arbitrary sequence of selections, entry
// mode switches, typed texts (hostile numbers among them), quadrants and
// references: nothing may fail, the current vector stays one of the 24, every
// quadrant stays 1 to 4, the angle read-outs and the angle cells never spell a
// value that is not a number, and switching a vector's entry mode there and
// back changes nothing that is shown.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/vectors/vector_calculator.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace vectors = orrimax::vectors;

namespace {

// Texts that decide the interesting cases, so short inputs reach them.
constexpr const char* kNotable[] = {"0",      "-0",     "10",     "30",      "90",     "-3",       "4",
                                    "1e38",   "-1e38",  "3.4e38", "1e39",    "1e-45",  "1e-50",    "1e308",
                                    "nan",    "inf",    "-inf",   "",        "abc",    "725",      "-5",
                                    "0.004",  "0.2",    "1e-7",   "12.5e",   "  7",    "4e-320",   "2e38"};

std::string text(FuzzInput& in) { return in.fieldText(kNotable, -45, 90); }

bool spellsNonNumber(const std::string& s) {
    return s.find("NaN") != std::string::npos || s.find("nan") != std::string::npos ||
           s.find("inf") != std::string::npos;
}

std::vector<std::string> shown(const vectors::VectorCalculator& c) {
    std::vector<std::string> out;
    for (int i = 0; i < vectors::VectorCalculator::kVectors; ++i) {
        const vectors::CalculatorVector& v = c.vector(i);
        out.insert(out.end(), {v.magnitude, v.angle, v.x, v.y, std::to_string(v.quadrant),
                               std::to_string(static_cast<int>(v.reference))});
    }
    const vectors::CalculatorReadouts& r = c.readouts();
    out.insert(out.end(), {r.xSum, r.ySum, r.magnitude, r.angleFromHorizontal, r.angleFromVertical,
                           r.angleFromOrigin, r.horizontalPicture, r.verticalPicture,
                           std::to_string(r.xSumNegative), std::to_string(r.ySumNegative), c.quadrantPicture()});
    return out;
}

void check(const vectors::VectorCalculator& c) {
    require(c.current() >= 0 && c.current() < vectors::VectorCalculator::kVectors, "one of the 24 vectors is current");
    for (int i = 0; i < vectors::VectorCalculator::kVectors; ++i) {
        const vectors::CalculatorVector& v = c.vector(i);
        require(v.quadrant >= 1 && v.quadrant <= 4, "every quadrant is 1 to 4");
        if (v.typedAs == vectors::EntryMode::Components) {
            require(!spellsNonNumber(v.angle), "an angle cell never spells a non-number");
            require(v.magnitude.find("NaN") == std::string::npos, "a magnitude cell is never NaN");
        } else {
            require(v.x.find("NaN") == std::string::npos && v.y.find("NaN") == std::string::npos,
                    "component cells are never NaN");
        }
    }
    const vectors::CalculatorReadouts& r = c.readouts();
    require(!spellsNonNumber(r.angleFromHorizontal) && !spellsNonNumber(r.angleFromVertical) &&
                !spellsNonNumber(r.angleFromOrigin),
            "the angle read-outs never spell a non-number");
    require(r.xSum.find("NaN") == std::string::npos && r.ySum.find("NaN") == std::string::npos &&
                r.magnitude.find("NaN") == std::string::npos,
            "sums and magnitude are never NaN");
    for (const std::string* picture : {&r.horizontalPicture, &r.verticalPicture})
        require(picture->empty() || picture->rfind("quad", 0) == 0, "a result picture is a quadrant diagram or none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    vectors::VectorCalculator c;
    c.compute();  // as the window opens
    // What the two entry fields read, as the window keeps them.
    std::array<std::string, 2> fields = c.fieldTexts();
    for (int step = 0; step < 48 && !in.empty(); ++step) {
        switch (in.pick(9)) {
        case 0:
            if (c.select(in.pick(30) - 3)) fields = c.fieldTexts();
            break;
        case 1:
            if (in.pick(2) ? c.next() : c.previous()) fields = c.fieldTexts();
            break;
        case 2: c.setMode(in.pick(2) ? vectors::EntryMode::Components : vectors::EntryMode::MagnitudeDirection); break;
        case 3:
        case 4: {
            const int field = in.pick(2);
            fields[static_cast<std::size_t>(field)] = text(in);
            c.editField(field, fields[static_cast<std::size_t>(field)], fields[static_cast<std::size_t>(1 - field)]);
            break;
        }
        case 5: c.setQuadrant(in.pick(7) - 1); break;
        case 6: c.setReference(in.pick(2) ? vectors::Reference::Vertical : vectors::Reference::Horizontal); break;
        case 7: c.toggleReference(); break;
        case 8: c.editField(in.pick(5) - 2, text(in), text(in)); break;  // fields out of range too
        }
        check(c);
        // A switch of the entry mode there and back changes nothing shown.
        const std::vector<std::string> before = shown(c);
        const vectors::EntryMode mode = c.mode();
        c.setMode(mode == vectors::EntryMode::Components ? vectors::EntryMode::MagnitudeDirection
                                                         : vectors::EntryMode::Components);
        require(shown(c) == before, "a switch of the entry mode changes nothing shown");
        c.setMode(mode);
        c.compute();
        require(shown(c) == before, "a switch back and a computation change nothing shown");
    }
    return 0;
}
