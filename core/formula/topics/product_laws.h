#pragma once
// Solvers shared by the equations that are a plain product of their input
// rows, such as F = m·a, W = F·∆x, p = m·v, Q = m·L or Q = m·c·∆T. Precision
// as in core/formula/precision.h: single-precision fields, every step in
// double.
//
// A product of two single-precision fields is exact in double and so
// commutes: the divisor c·a equals a·c bit for bit, and one solver serves
// every equation whose formulas differ only in the order of two factors.
#include "core/formula/equation.h"
#include "core/formula/precision.h"

namespace orrimax::formula {

// c = a·b, solved for any of the three; fields a, b, c.
inline double solveProduct(int unknown, const FieldValues& v) {
    const double a = v.f[0], b = v.f[1], c = v.f[2];
    switch (unknown) {
    case 1: return quot(c, b);
    case 2: return quot(c, a);
    case 3: return a * b;
    }
    return 0.0;
}

// d = (a·b)·c, solved for any of the four; fields a, b, c, d.
inline double solveTripleProduct(int unknown, const FieldValues& v) {
    const double a = v.f[0], b = v.f[1], c = v.f[2], d = v.f[3];
    switch (unknown) {
    case 1: return quot(d, b * c);
    case 2: return quot(d, a * c);
    case 3: return quot(d, a * b);
    case 4: return (a * b) * c;
    }
    return 0.0;
}

}  // namespace orrimax::formula
