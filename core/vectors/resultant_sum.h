#pragma once
// The vector calculator's sums Σx and Σy, told exactly and rounded once to
// single precision.
//
// A vector typed by components adds the decimals its "X" and "Y" texts show,
// added exactly (core/numbers/decimal_places.h); a vector typed by magnitude
// and direction adds its components in double precision
// (resolvePrecisely, vector_resolution.h), added exactly as well. So vectors
// that close a loop, or a vector and its opposite, sum to exactly 0, and a
// resultant small beside its vectors keeps its digits, where single-precision
// steps left residues such as 1e-7 that still had a direction.
#include <string_view>
#include <vector>

#include "core/numbers/decimal_places.h"

namespace orrimax::vectors {

// A double narrowed to single precision; beyond its range an infinity of its sign.
float toSingle(double value);

// The exact sum of doubles, rounded once (non-overlapping partial sums).
class ExactDoubleSum {
public:
    void add(double value);
    // The partials added from the smallest: within a unit in the last place
    // of the exact sum, and 0 exactly where that is 0.
    double value() const;

private:
    std::vector<double> partials_;  // increasing in size, no two overlapping
    double plain_ = 0;              // tells an overflow or a value that is not a number
};

class ResultantSum {
public:
    void addTexts(std::string_view x, std::string_view y);
    void addComponents(double x, double y);
    float x() const;
    float y() const;

private:
    DecimalSum textX_, textY_;
    ExactDoubleSum x_, y_;
};

}  // namespace orrimax::vectors
