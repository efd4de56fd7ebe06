#pragma once
// The discriminant Δ = b² − 4ac of typed decimal coefficients, exactly.
//
// A typed decimal such as 1.4 is no binary number: its double is off by up to
// half a unit in the last place, and b² − 4ac formed from the doubles of an
// exact double root, (x + 0.7)² = x² + 1.4x + 0.49, comes out a little below
// 0 (no real roots) or above it (two roots that agree to every shown digit).
// Here each coefficient counts as the shortest decimal that reads back to its
// double, which is the typed number itself whenever the text has at most 15
// significant digits (the digits a double holds; a subnormal one, below
// 2.2e-308, holds fewer and counts as its value to 17 digits); Δ is formed from these
// decimals in exact integer arithmetic, so its sign, and whether it is 0, is
// that of the typed equation. Its value comes back scaled, Δ / 4^k for a
// given k, correctly rounded to a double, so coefficients anywhere in the
// double range neither overflow nor underflow it.
namespace orrimax::quadratic {

struct ExactDiscriminant {
    int sign = 0;       // −1, 0 or +1: the sign of b² − 4ac
    double scaled = 0;  // (b² − 4ac) / 4^k, correctly rounded
};

// Δ of the decimals of a, b and c (finite doubles), scaled by 4^−k.
ExactDiscriminant decimalDiscriminant(double a, double b, double c, int k);

}  // namespace orrimax::quadratic
