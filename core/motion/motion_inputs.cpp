/*
 * Ties each of the four fields to the Motion member it edits through one table of member pointers.
 * Parsing typed text, stepping a value and building the opening motion all read that table.
 */
#include "core/motion/motion_inputs.h"

#include "core/numbers/number_text.h"

namespace orrimax::motion {

const std::array<InputRow, 4>& inputRows() {
    // The rows must stand in the order of Input's values: setInput and stepInput index by the enum
    // and do not look at a row's `input`.
    static const std::array<InputRow, 4> rows{{
        {Input::Position, "initialposition", "Initial Position (m)", "0", "BevelButton11", "BevelButton7", &Motion::xo},
        {Input::Velocity, "initialvelocity", "Initial Velocity (m/s)", "30", "BevelButton12", "BevelButton8", &Motion::vi},
        {Input::Acceleration, "accelerationfield", "Acceleration (m/s\u00b2)", "-4", "BevelButton14", "BevelButton9",
         &Motion::A},
        {Input::Duration, "timefield", "Time (s)", "10", "BevelButton13", "BevelButton10", &Motion::duration},
    }};
    return rows;
}

void setInput(Motion& m, Input which, std::string_view text) {
    m.*inputRows()[static_cast<std::size_t>(which)].value = parseNumber(text);
}

std::string stepInput(Motion& m, Input which, double delta) {
    double& v = m.*inputRows()[static_cast<std::size_t>(which)].value;
    v = v + delta;
    return toText(v);
}

Motion initialMotion() {
    Motion m;
    for (const InputRow& row : inputRows()) m.*row.value = parseNumber(row.initial);
    return m;
}

}  // namespace orrimax::motion
