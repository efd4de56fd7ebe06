#pragma once
// The four initial conditions as the window's fields hold them: each field's
// text read leniently in double precision (text that is not a number, an
// empty field or a lone "-" reads as 0), and the step buttons' ±1 on the
// value, written back with the default number-to-text conversion.
#include <array>
#include <string>
#include <string_view>

#include "core/motion/motion.h"

namespace orrimax::motion {

enum class Input { Position = 0, Velocity = 1, Acceleration = 2, Duration = 3 };

struct InputRow {
    Input input;
    const char* field;     // the field's name
    const char* caption;   // the label above it
    const char* initial;   // the field's text when the window opens
    const char* down;      // the "<" button
    const char* up;        // the ">" button
    double Motion::*value;
};
const std::array<InputRow, 4>& inputRows();

// Sets one value from its field's text.
void setInput(Motion& m, Input which, std::string_view text);
// Steps one value by `delta` (±1) and answers the text its field now shows.
std::string stepInput(Motion& m, Input which, double delta);
// The motion the fields' initial texts give.
Motion initialMotion();

}  // namespace orrimax::motion
