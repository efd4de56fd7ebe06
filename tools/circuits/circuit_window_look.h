#pragma once
// The circuit window's type sizes, shared by the code that builds its
// controls and the code that writes the circuit's state into them.

namespace orrimax::circuits {

// Font sizes of the result lines; a line too long for its label is set
// smaller rather than cut (an equation cut after "= 16." reads 16 for 16.5 V).
inline constexpr double kResultPoints = 15;
inline constexpr double kEquationPoints = 16;
// The value field's size.
inline constexpr double kFieldPoints = 13;

}  // namespace orrimax::circuits
