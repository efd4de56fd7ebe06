#pragma once
// The factor f = sqrt(1 − u²/c²) = 1/γ between two planes, computed so that
// it keeps its digits next to c.
//
// Taken from the relative velocity u it loses them: with both planes near c
// in opposite directions u rounds to c and f to 0 (γ ≈ 1e8 would read
// infinite), and 1 − u²/c² cancels to a few correct digits well before that.
// Written in the planes' own velocities βi, βj (fractions of c, |β| < 1):
//
//   f = sqrt((1 − βi²)(1 − βj²)) / (1 − βi·βj)
//   1 − β²    = κ (1 + |β|)             with κ = 1 − |β|
//   1 − βi·βj = 1 + |βi·βj|             when βi, βj have opposite signs
//             = κi + |βi|·κj            when they have the same sign
//
// every term is a sum of positive parts, so nothing cancels. κ itself is
// taken from the typed decimal digits ("0.9999999999995" gives κ = 5e-13
// to full precision), not from the double nearest β, whose rounding would
// already change κ in its fifth digit there. Double precision throughout.
#include <string_view>

namespace orrimax::relativity {

// A plane's velocity as a fraction of c, with its distance below light speed.
struct PlaneVelocity {
    double beta = 0;        // signed, |beta| < 1 for the planes the tool accepts
    double complement = 1;  // κ = 1 − |beta|
};

// The velocity the text begins with (no number reads 0), with κ from its
// decimal digits where |β| lies between 0.5 and 1 (below 0.5, 1 − |β| in
// double precision is already exact to its last bit but one).
PlaneVelocity planeVelocity(std::string_view typed);

// 1 − |x| for the decimal number x written in `number` (as leadingNumber
// gives it: "-0.999999", "9.5e-1"), worked out on its digits and rounded once
// to a double. `fallback` when x does not lie in [0.5, 1).
double decimalComplement(std::string_view number, double fallback);

// f = 1/γ of plane j seen from plane i (symmetric in i and j).
double contractionFactor(const PlaneVelocity& i, const PlaneVelocity& j);

}  // namespace orrimax::relativity
