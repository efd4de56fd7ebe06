#pragma once
// The vector calculator's sums Σx and Σy, told exactly and rounded once to
// single precision.
//
// A vector typed by components adds the decimals its "X" and "Y" texts show,
// added exactly (core/numbers/decimal_places.h; a text beyond the float range
// adds the largest float, as the vector's cells read it); a vector typed by magnitude
// and direction adds its components in double precision
// (resolvePrecisely, vector_resolution.h), added exactly as well. So vectors
// that close a loop, or a vector and its opposite, sum to exactly 0, and a
// resultant small beside its vectors keeps its digits, where single-precision
// steps left residues such as 1e-7 that still had a direction. A vector by
// magnitude and direction also brings a bound on how far its components lie
// from the exact ones (resolutionError); a sum within the total of those
// bounds is the rounding of vectors that close, the pentagon's 1e-15, and
// reads 0.
#include <string_view>

#include "core/numbers/decimal_places.h"
#include "core/numbers/exact_sum.h"

namespace orrimax::vectors {

// A double rounded to the nearest float; from half a float step past the
// largest float on (where the nearest is no float) an infinity of its sign.
float toSingle(double value);

class ResultantSum {
public:
    void addTexts(std::string_view x, std::string_view y);
    // Components within `error` of the exact ones, on each axis.
    void addComponents(double x, double y, double error = 0);
    float x() const;
    float y() const;

private:
    DecimalSum textX_, textY_;
    ExactSum x_, y_;
    double error_ = 0;
};

}  // namespace orrimax::vectors
