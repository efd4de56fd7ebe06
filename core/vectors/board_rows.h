#pragma once
// The rows of the vector board's lists: "#", "∆X", "∆Y", "Magnitude",
// "Angle (º)". Components are in the user's units with y upward and go
// through "-#.00"; the magnitude is √(∆X² + ∆Y²) with the squares and their
// sum in single precision and the root in double; the angle is boardAngle
// (vector_resolution.h), 0 to 360 degrees counter-clockwise from +x, shown
// through "-#.00" and "º" (U+00BA).
//
// An overall row sums the ∆X and ∆Y texts of its list's rows: the decimal
// values the user sees, added exactly (core/numbers/decimal_places.h) and held
// in single precision. Rows that close a loop sum to exactly 0, so the
// overall vector is then the zero vector, with no angle.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/decimal_places.h"

namespace orrimax::vectors {

using BoardRow = std::array<std::string, 5>;

// A point on the board: pixels from the canvas centre, x to the right, y downward.
struct BoardHead {
    float x = 0;
    float y = 0;
};

// A value as the lists show it: "-#.00". A single-precision value (a
// component) shows the digits a float carries (formatMask(float)).
std::string boardText(double value);
std::string boardText(float value);

// Shorter texts of a list cell's number, for a cell too narrow for its
// "-#.00" text, longest first: whole units ("-13400" for "-13400.00"), then
// exponent form to three, two and one significant digits ("-1.34e+4",
// "-1.3e+4", "-1e+4"). The number is the cell's as shown, the value the sums
// add. None for a text that is not such a number ("", "INF").
std::vector<std::string> boardShorterTexts(std::string_view cell);

// Angle text of a list row or read-out; empty for the zero vector.
std::string boardAngleText(double x, double y);

// The row of vector `number` with components (dx, dy).
BoardRow vectorRow(int number, float dx, float dy);

// Running sum of rows' ∆X and ∆Y texts.
class RowSum {
public:
    void add(const BoardRow& row);
    // The sum in single precision.
    float x() const { return x_; }
    float y() const { return y_; }
    // The overall row of the sum: no number, components, magnitude, angle.
    BoardRow row() const;

private:
    DecimalSum sumX_, sumY_;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace orrimax::vectors
