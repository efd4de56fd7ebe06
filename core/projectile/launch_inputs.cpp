#include "core/projectile/launch_inputs.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::projectile {

LaunchInputs parseLaunch(const LaunchTexts& t) {
    LaunchInputs in;
    in.v0 = parseNumber(t.initialvelocity);
    in.theta = parseNumber(t.theta);
    in.yi = parseNumber(t.verticaldistance);
    in.g = parseNumber(t.gravity);
    in.yL = parseNumber(t.landing);
    in.m = parseNumber(t.mass);
    in.k = parseNumber(t.kconstant);
    return in;
}

bool isNoDrag(double k) { return k == 0.0; }

double velocityDirection(double vx, double vy, double degreesPerRadian) {
    return std::atan2(vy, vx) * degreesPerRadian;
}

}  // namespace orrimax::projectile
