#pragma once
// The vector addition board: up to 128 vectors entered with the mouse on a
// grid or typed into a list, chained head to tail or all drawn from the
// origin.
//
// Board positions are whole or fractional pixels from the centre of the grid
// canvas, x to the right and y downward. One grid spacing (25 pixels) stands
// for u units, u being the unit length the user types; the values the user
// sees are in units with y upward:
//   ∆X = (pixel difference in x) u / 25,   ∆Y = -(pixel difference in y) u / 25.
// Heads, u, the scale and the components are single precision; the arc
// tangent and the angle offsets run in double; texts go through "-#.00"
// (board_rows.h).
//
// The two input paths keep their own vectors, together at most 128: the
// mouse vectors 1 to mouseCount(), one per Mouse Input row, then the typed
// vectors (typed_vectors.h), one per Manual Input row. Neither path ever
// moves the other's vectors, and each path's chain starts at the origin.
// Each path has its overall vector, the sum of its rows' ∆X and ∆Y texts.
//
// Mouse vectors are stored by their heads, the pointer's position over the
// grid; a vector's row holds its components from its start (the head before
// it, head to tail, or the origin) under the method in force when it was
// entered. A press adds a vector to the pointer; while the button stays down
// its head follows the pointer, so a vector dragged out and released is
// listed as it is drawn.
#include <string>
#include <vector>

#include "core/vectors/board_rows.h"
#include "core/vectors/typed_vectors.h"

namespace orrimax::vectors {

enum class BoardMethod { HeadToTail = 0, FromOrigin = 1 };

// The four texts under the grid, and the first three with their number in
// exponent form under "-#.00e" ("\u2206X = -1.56e+9"), for a label too narrow
// for the fixed form.
struct PointerReadout {
    std::string dx = "\u2206X = ";
    std::string dy = "\u2206Y =";
    std::string magnitude = "Magnitude =";
    std::string angle = "Angle = ";
    std::string dxCompact = dx;
    std::string dyCompact = dy;
    std::string magnitudeCompact = magnitude;
};

inline constexpr const char* kTooManyVectors = "You cannot have more than 128 vectors!";

struct MouseVector {
    BoardHead head;
    BoardRow row;
};

class VectorBoard {
public:
    static constexpr int kMaxVectors = 128;
    static constexpr float kGridSpacing = 25.0f;

    // Every vector on the board, mouse and typed.
    int count() const { return mouseCount() + typedCount(); }
    int mouseCount() const { return static_cast<int>(mouse_.size()); }
    int typedCount() const { return typed_.count(); }
    // Head of vector k, 0 (the origin) to count(), as drawn under the method;
    // the origin for any other index.
    BoardHead head(int k) const;
    // Start of vector k: the head before it on its path (head to tail) or the origin.
    BoardHead start(int k) const;
    // Where the next mouse vector starts: the last mouse head (head to tail) or the origin.
    BoardHead nextStart() const;
    BoardMethod method() const { return method_; }
    void setMethod(BoardMethod method) { method_ = method; }

    // The pointer's offset from the canvas centre, kept from its last move.
    int pointerX() const { return pointerX_; }
    int pointerY() const { return pointerY_; }
    const PointerReadout& readout() const { return readout_; }

    const std::vector<MouseVector>& mouseVectors() const { return mouse_; }
    const BoardRow& overallRow() const { return overallRow_; }
    // The overall vector of the Mouse Input rows, in units, y upward.
    float overallX() const { return overall_.x(); }
    float overallY() const { return overall_.y(); }
    const TypedVectors& typed() const { return typed_; }

    // The pointer moved to canvas point (px, py) of a canvas w x h pixels
    // (a point beyond the canvas counts as its nearest edge); `unitText` is
    // the unit length as typed. Rewrites the read-out: the vector a press
    // would add, or the one being dragged.
    void pointerMoved(int px, int py, int w, int h, const std::string& unitText);
    // A press adds the vector to the pointer's last position and holds it
    // until release(). Refused (false) once the board holds 128 vectors.
    bool press(const std::string& unitText);
    // The button went up: the held vector stays where it is.
    void release() { dragging_ = false; }
    bool dragging() const { return dragging_; }
    // From a press until the pointer next moves with the button up, the
    // pointer rests on the head of the vector just entered: no other vector
    // is pending there.
    bool pointerOnNewVector() const { return onNewVector_; }

    // Manual Input: adds an empty row, a zero vector (refused, false, at 128
    // vectors); deletes the last row and its vector (false when there is
    // none); the user typed into a cell (TypedVectors::setCell); the entry mode.
    bool addManualRow();
    bool deleteManualRow() { return typed_.removeLast(); }
    bool setManualCell(int row, int column, const std::string& text, const std::string& unitText) {
        return typed_.setCell(row, column, text, unitText);
    }
    void setEntryMode(EntryMode mode) { typed_.setMode(mode); }
    // The unit length was typed: the typed vectors take the new scale (the
    // mouse vectors keep their heads and their rows as listed).
    void setUnit(const std::string& unitText) { typed_.setUnit(unitText); }

    // "Reset Vector Grid": no mouse vectors, no Mouse Input rows, an empty
    // overall row; the typed rows and their vectors stay.
    void reset();

private:
    BoardRow rowOf(int number, BoardHead from, BoardHead to, float scale) const;
    void computeOverall();

    std::vector<MouseVector> mouse_;
    TypedVectors typed_;
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool dragging_ = false;
    bool onNewVector_ = false;
    BoardMethod method_ = BoardMethod::HeadToTail;
    PointerReadout readout_{};
    BoardRow overallRow_{};
    RowSum overall_{};
};

}  // namespace orrimax::vectors
