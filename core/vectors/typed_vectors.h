#pragma once
// The vectors typed into the Manual Input list, one row each (board_rows.h).
// A row is one vector: its ∆X and ∆Y cells are its components in the user's
// units, y upward.
//
// Entry modes:
//   Components: the user types ∆X and ∆Y; the row shows its magnitude
//     √(∆X² + ∆Y²) and angle (the board's rule).
//   Magnitude and Direction: the user types the magnitude m and the direction
//     θ in degrees counter-clockwise from +x; the row enters
//     ∆X = m cos θ and ∆Y = m sin θ through "-#.00" (m 5, θ 30: 4.33, 2.50),
//     exactly 0 and ±m on the axes. m and θ are read in single precision, the
//     cosine and sine taken in double.
// Either way the vector is what its ∆X and ∆Y cells read; "#" may hold any
// text and changes nothing.
//
// On the board a vector of (∆X, ∆Y) units spans the pixel step
// (25 ∆X / u, -25 ∆Y / u), u being the unit length (one grid spacing of 25
// pixels stands for u units); the quotients run in double and are stored in
// single precision, and a unit length of 0 leaves every step at 0. Head to
// tail, vector k starts at the head of vector k - 1 (vector 1 at the origin),
// so the chain's heads are the running sums of the steps (summed in double)
// and the last one is the sum of the rows; from the origin each vector runs
// from the origin to its own step. The rows are what the user typed, so a new
// unit length places every vector again.
//
// The overall row sums the rows' ∆X and ∆Y texts (board_rows.h).
#include <vector>

#include "core/vectors/board_rows.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {

struct TypedVector {
    BoardRow row;    // the cells as shown
    BoardHead step;  // the vector in pixels, y downward
    BoardHead head;  // its head in the head-to-tail chain, from the origin
};

class TypedVectors {
public:
    int count() const { return static_cast<int>(vectors_.size()); }
    const std::vector<TypedVector>& vectors() const { return vectors_; }
    const BoardRow& overallRow() const { return overallRow_; }
    // The overall vector in units, y upward.
    float overallX() const { return overall_.x(); }
    float overallY() const { return overall_.y(); }

    EntryMode mode() const { return mode_; }
    // Switching changes no row: the cells the new mode types are already filled in.
    void setMode(EntryMode mode) { mode_ = mode; }
    // Whether the user types into `column` under the current mode: "#" and
    // the mode's two cells; the other two are the row's own results.
    bool typedColumn(int column) const;

    // A new empty row: a zero vector.
    void add();
    // Removes the last row; false when there is none.
    bool removeLast();
    // The user typed `text` into a cell: the row's other pair of cells
    // follows, then every vector is placed again from its row with the unit
    // length as typed now. False, changing nothing, for a cell that does not
    // exist or that the mode does not type.
    bool setCell(int row, int column, const std::string& text, const std::string& unitText);
    // The unit length changed: every vector is placed again from its row, so
    // the chain keeps ending where the overall row's vector does.
    void setUnit(const std::string& unitText) { place(unitText); }

private:
    void fillResults(BoardRow& row) const;
    void place(const std::string& unitText);
    void sum();

    std::vector<TypedVector> vectors_;
    EntryMode mode_ = EntryMode::Components;
    BoardRow overallRow_{};
    RowSum overall_{};
};

// m cos θ and m sin θ for θ in degrees, in single precision; exact on the axes.
struct Polar {
    float x = 0;
    float y = 0;
};
Polar fromMagnitudeAndDirection(float magnitude, float degrees);

}  // namespace orrimax::vectors
