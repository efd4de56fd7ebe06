#pragma once
// Motion along one line at constant acceleration, and the texts the motion
// analysis tool shows for it.
//
//   position      x(t) = xo + vi·t + ½·A·t²   m
//   velocity      v(t) = vi + A·t             m/s
//   acceleration  a    = A                    m/s²
//
// xo (m), vi (m/s), A (m/s²) and the duration (s) are held in double
// precision. The table, the chosen-time row and the tracer read the time in
// single precision, evaluate x and v in double precision from it and show
// them rounded to single precision; the acceleration is shown from the double.
// x and v are each the exact value rounded once to a double: a body back
// near its start after a long run (vi·t ≈ −½·A·t²), or nearly at rest after
// one (vi ≈ −A·t), would otherwise keep the double's rounding of the large
// terms beside the small result.
#include <string>
#include <string_view>

namespace orrimax::motion {

struct Motion {
    double xo = 0;        // initial position, m
    double vi = 0;        // initial velocity, m/s
    double A = 0;         // constant acceleration, m/s²
    double duration = 0;  // time span of graphs and table, s

    double position(double t) const;
    double velocity(double t) const;
};

// The four cells of a table row, each under the mask "-#.00".
struct MotionRow {
    std::string time, position, velocity, acceleration;
    friend bool operator==(const MotionRow&, const MotionRow&) = default;
};

// The mask of every value the tool shows.
inline constexpr const char* kValueMask = "-#.00";
// The same values in exponent form, for a cell or read-out too narrow for the
// fixed form: an acceleration of 1e300 m/s² is 304 characters under
// kValueMask, and cut at a cell's edge its digits lose their magnitude.
inline constexpr const char* kCompactValueMask = "-#.00e";

// The row at the single-precision time t, each cell under `mask`.
MotionRow rowAt(const Motion& m, float t, std::string_view mask = kValueMask);

}  // namespace orrimax::motion
