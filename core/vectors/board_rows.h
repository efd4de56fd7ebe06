#pragma once
// The rows of the vector board's lists: "#", "∆X", "∆Y", "Magnitude",
// "Angle (º)". Components are in the user's units with y upward and go
// through "-#.00"; the magnitude is √(∆X² + ∆Y²) with the squares and their
// sum in single precision and the root in double; the angle is boardAngle
// (vector_resolution.h), 0 to 360 degrees counter-clockwise from +x, shown
// through "-#.00" and "º" (U+00BA).
//
// An overall row sums the ∆X and ∆Y texts of its list's rows, in single
// precision and row order: the two-decimal values the user sees.
#include <array>
#include <string>

namespace orrimax::vectors {

using BoardRow = std::array<std::string, 5>;

// A point on the board: pixels from the canvas centre, x to the right, y downward.
struct BoardHead {
    float x = 0;
    float y = 0;
};

// A value as the lists show it: "-#.00".
std::string boardText(double value);

// Angle text of a list row or read-out; empty for the zero vector.
std::string boardAngleText(double x, double y);

// The row of vector `number` with components (dx, dy).
BoardRow vectorRow(int number, float dx, float dy);

// Running sum of rows' ∆X and ∆Y texts.
struct RowSum {
    float x = 0;
    float y = 0;
    void add(const BoardRow& row);
    // The overall row of the sum: no number, components, magnitude, angle.
    BoardRow row() const;
};

}  // namespace orrimax::vectors
