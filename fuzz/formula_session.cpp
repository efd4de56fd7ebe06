// The formula engine driven by an arbitrary sequence of the window's events:
// selections, typing, keys, clicks, menu commands and the slider. Nothing may
// fail, and the state the window shows stays within what it can show.
#include <string>

#include "core/formula/session.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;

namespace {

// The key cases index this table with in.pick(7), which gives 0 to 6, so its length and that 7
// must change together.
constexpr orrimax::formula::NavKey kKeys[] = {orrimax::formula::NavKey::Left,   orrimax::formula::NavKey::Right, orrimax::formula::NavKey::Up,
                                     orrimax::formula::NavKey::Down,   orrimax::formula::NavKey::Return, orrimax::formula::NavKey::Enter,
                                     orrimax::formula::NavKey::Other};

// Rows the engine is asked about include a few beyond the five fields.
int row(FuzzInput& in) { return in.pick(7) - 1; }

void check(const orrimax::formula::FormulaSession& s) {
    require(s.rowsShown() >= 0 && s.rowsShown() <= 5, "at most five rows are shown");
    // Reads all five fields even when fewer rows are shown, so hidden rows are held to the limit
    // too.
    for (int r = 0; r < 5; ++r) require(s.fieldText(r).size() < 4096, "a field's text stays bounded");
    // Fields count from 1 here, unlike the rows above, which start at 0; -1 means no unknown.
    const int unknown = s.unknownOf(s.key());
    require(unknown == -1 || (unknown >= 1 && unknown <= 5), "the unknown is a field or none");
    require(s.slider().position >= 0 && s.slider().position <= orrimax::formula::SliderStrip::kLastPosition,
            "the slider stays on its scale");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    orrimax::formula::FormulaSession s;
    // Rounding types run from -1 to 6 and modes from 0 to 2; empty input gives -1 and 0.
    s.applySettings({.roundingType = in.pick(8) - 1, .calcMode = in.pick(3), .checkUpdates = 0});
    s.open();
    // Each event takes at least one byte. One cut short reads zeros: a final byte 6 becomes Left
    // pressed in row -1.
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.pick(16)) {
        case 0: s.selectTopic(in.pick(15) - 1); break;
        case 1: s.selectEquation(in.pick(12) - 1); break;
        case 2: s.topicListKey(kKeys[in.pick(7)]); break;
        case 3: s.equationListKey(kKeys[in.pick(7)]); break;
        // Two of the sixteen choices lead here, so typing comes up twice as often as any other
        // event.
        case 4:
        case 5: {
            // The row is read before the call because C++ leaves argument order open, and the same
            // bytes must decode alike under every compiler.
            const int r = row(in);
            s.editField(r, in.text(40));
            break;
        }
        case 6: s.fieldKeyDown(row(in), kKeys[in.pick(7)]); break;
        case 7: s.fieldClicked(row(in)); break;
        case 8: s.fieldKeyReleased(row(in)); break;
        case 9: s.rowClicked(row(in)); break;
        case 10: s.selectField(row(in)); break;
        case 11: (in.pick(2) ? s.liveCalculation() : s.classicCalculation()); break;
        case 12: s.clearFormula(); break;
        case 13: (in.pick(2) ? s.incrementSlider() : s.decrementSlider()); break;
        case 14: s.setSliderPosition(in.pick(orrimax::formula::SliderStrip::kLastPosition + 1)); break;
        case 15: {
            const std::string bound = in.text(24);
            (in.pick(2) ? s.editInitialBound(bound) : s.editFinalBound(bound));
            break;
        }
        }
        // Checking after every event stops the run at the first one that breaks a property.
        check(s);
    }
    return 0;
}
