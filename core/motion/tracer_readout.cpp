/*
 * Turns the pointer's column into a time, evaluates the motion there, and formats each value
 * twice, in fixed and in exponent form. The signs are returned beside the texts, so a caller can
 * colour labels without parsing them.
 */
#include "core/motion/tracer_readout.h"

#include "core/numbers/number_text.h"

namespace orrimax::motion {
namespace {

// A NaN fails both comparisons and so counts as Zero.
Sign signOf(float v) { return v > 0 ? Sign::Positive : v < 0 ? Sign::Negative : Sign::Zero; }

}  // namespace

TracerReadout readTracer(const Motion& m, double pointerX, double width) {
    // Column 150 of 300 with a duration of 10 gives t = 5. The column is not clamped here, and the
    // width must not be 0.
    const float t = static_cast<float>((pointerX * m.duration) / width);
    const double td = t;
    const float x = static_cast<float>(m.position(td));
    const float v = static_cast<float>(m.velocity(td));
    const float a = static_cast<float>(m.A);
    TracerReadout r;
    r.time = "t = " + formatMask(t, "#.00") + " s";
    r.position = "x = " + formatMask(x, kValueMask) + " m";
    r.velocity = "v = " + formatMask(v, kValueMask) + " m/s";
    r.acceleration = "a =  " + formatMaskCarried(m.A, kValueMask) + " m/s\u00b2";
    r.timeCompact = "t = " + formatMask(t, kCompactValueMask) + " s";
    r.positionCompact = "x = " + formatMask(x, kCompactValueMask) + " m";
    r.velocityCompact = "v = " + formatMask(v, kCompactValueMask) + " m/s";
    r.accelerationCompact = "a =  " + formatMask(m.A, kCompactValueMask) + " m/s\u00b2";
    r.positionSign = signOf(x);
    r.velocitySign = signOf(v);
    // The sign comes from the single precision value, so an acceleration of 1e-50 counts as Zero.
    r.accelerationSign = signOf(a);
    return r;
}

float zoomFactor(int sliderValue) { return static_cast<float>(sliderValue / 10.0); }

std::string zoomLabel(float factor) { return " = " + formatMask(static_cast<double>(factor) * 100, "####") + "%"; }

}  // namespace orrimax::motion
