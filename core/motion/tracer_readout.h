#pragma once
// The tracer's read-out under the graphs: the pointer's column X on a canvas
// W pixels wide stands for the time t = X·duration ÷ W, rounded to single
// precision; position and velocity are evaluated from that t in double
// precision and rounded to single precision.
//
// Each value label is black while its value is above 0, red below 0, and
// keeps the colour it had at exactly 0.
#include <string>

#include "core/motion/motion.h"

namespace orrimax::motion {

enum class Sign { Negative, Zero, Positive };

struct TracerReadout {
    std::string time;          // "t = 5.00 s", the same under all three graphs
    std::string position;      // "x = 100.00 m"
    std::string velocity;      // "v = 10.00 m/s"
    std::string acceleration;  // "a =  -4.00 m/s²" (two blanks after "=")
    // The same read-outs with each number in exponent form under "-#.00e"
    // ("v = 1.50e+9 m/s"), for a label too narrow for the fixed form: a cut
    // label would show other digits than the value's.
    std::string timeCompact, positionCompact, velocityCompact, accelerationCompact;
    Sign positionSign = Sign::Zero, velocitySign = Sign::Zero, accelerationSign = Sign::Zero;
};

TracerReadout readTracer(const Motion& m, double pointerX, double width);

// Zoom slider: factor = value ÷ 10 (single precision), and its label
// " = " + percentage (whole number) + "%".
float zoomFactor(int sliderValue);
std::string zoomLabel(float factor);

}  // namespace orrimax::motion
