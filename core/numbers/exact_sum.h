#pragma once
// Sums of doubles taken exactly and rounded once at the end.
//
// A plain double sum rounds at each step, so terms that cancel lose the
// digits of a small one beside them (kinetic energies of 1e15 J that cancel
// beside 1234.56 J left 1234.5 J), and a total that is exactly 0 comes out
// as a residue such as 5e-17. ExactSum keeps the sum as non-overlapping
// partials (each step splits a sum into its rounded value and its exact
// error), so its value is the exact sum within a unit in the last place, and
// an exact 0 is 0. Exact while no partial overflows or underflows: sums of
// floats, and of products of up to three floats, are always exact. With an
// infinity or a NaN among the terms, or a sum beyond the double range, the
// value is the plain IEEE sum in the order the terms came.
#include <initializer_list>
#include <span>
#include <vector>

namespace orrimax {

class ExactSum {
public:
    void add(double value);
    // Adds a·b exactly (its rounded product and the product's rounding error).
    void addProduct(double a, double b);
    double value() const;

private:
    std::vector<double> partials_;  // increasing in size, no two overlapping
    double plain_ = 0;              // tells an overflow or a value that is not a number
};

// The exact sum of `terms`, rounded once.
double exactTotal(std::span<const double> terms);
double exactTotal(std::initializer_list<double> terms);

// The position s0 + v·t + ½·a·t² (m, from m, m/s, m/s², s), the exact value
// rounded once: v·t and ½·a·t·t go in as exact products, ½·a·t split into
// its rounded value and that rounding's exact error (none for single-
// precision inputs). Summed in double steps, a body back near its start
// (v·t ≈ −½·a·t²) kept only the double's rounding of the large terms beside
// a small result. No acceleration stays no term at any finite time.
double exactPosition(double s0, double v, double a, double t);

}  // namespace orrimax
