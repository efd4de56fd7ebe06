#pragma once
// A drag launch for the projectile tests: speed v0 (m/s), angle theta
// (degrees) and height yi (m) under g 9.8 m/s², landing at 0 m, 1 kg with
// drag coefficient k (kg/s).
#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile::testing {

inline LaunchInputs launch(double v0, double theta, double yi, double k = 0.05) {
    LaunchInputs in;
    in.v0 = v0;
    in.theta = theta;
    in.yi = yi;
    in.g = 9.8;
    in.yL = 0;
    in.m = 1;
    in.k = k;
    return in;
}

}  // namespace orrimax::projectile::testing
