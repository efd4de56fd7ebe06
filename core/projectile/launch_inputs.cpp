#include "core/projectile/launch_inputs.h"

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

}  // namespace orrimax::projectile
