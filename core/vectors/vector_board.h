#pragma once
// The vector addition board: up to 128 vectors entered with the mouse on a
// grid or typed as points, chained head to tail or all drawn from the origin.
//
// Board positions are whole or fractional pixels from the centre of the grid
// canvas, x to the right and y downward. One grid spacing (25 pixels) stands
// for u units, u being the unit length the user types; the values the user
// sees are in units with y upward:
//   ∆X = (pixel difference in x) u / 25,   ∆Y = -(pixel difference in y) u / 25.
// Heads, u, the scale and the components are single precision; the arc
// tangent and the angle offsets run in double (boardAngle in
// vector_resolution.h); texts go through "-#.00".
//
// The two input paths keep their own vectors, together at most 128: the
// mouse vectors 1 to mouseCount(), listed in the Mouse Input rows, then the
// typed vectors, one per Manual Input row (columns 1 and 2 are the head's x
// and y in units from the origin, y upward). Neither path ever moves the
// other's vectors. Each path's chain starts at the origin (index 0): head to
// tail, a vector starts at the head of the one before it on its own path.
// Each path has its overall vector, the sum of its rows' ∆X and ∆Y texts,
// the two-decimal values the user sees.
#include <array>
#include <string>
#include <vector>

namespace orrimax::vectors {

enum class BoardMethod { HeadToTail = 0, FromOrigin = 1 };

// One row of a vector list: "#", "∆X", "∆Y", "Magnitude", "Angle (º)".
using BoardRow = std::array<std::string, 5>;

struct BoardHead {
    float x = 0;
    float y = 0;
};

// The four texts under the grid.
struct PointerReadout {
    std::string dx = "\u2206X = ";
    std::string dy = "\u2206Y =";
    std::string magnitude = "Magnitude =";
    std::string angle = "Angle = ";
};

inline constexpr const char* kTooManyVectors = "You cannot have more than 128 vectors!";

class VectorBoard {
public:
    static constexpr int kMaxVectors = 128;
    static constexpr float kGridSpacing = 25.0f;

    VectorBoard();

    // Every vector on the board, mouse and typed.
    int count() const { return mouseCount() + typedCount(); }
    int mouseCount() const { return static_cast<int>(mouseHeads_.size()); }
    int typedCount() const { return static_cast<int>(typedHeads_.size()); }
    // Head of vector k, 0 (the origin) to count(); the origin for any other index.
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

    const std::vector<BoardRow>& mouseRows() const { return mouseRows_; }
    const BoardRow& overallRow() const { return overallRow_; }
    const std::vector<BoardRow>& manualRows() const { return manualRows_; }
    const BoardRow& manualOverallRow() const { return manualOverallRow_; }
    // The overall vector of the Mouse Input rows, in units, y upward.
    float overallX() const { return overallX_; }
    float overallY() const { return overallY_; }
    // The overall vector of the Manual Input rows, in units, y upward.
    float typedOverallX() const { return typedOverallX_; }
    float typedOverallY() const { return typedOverallY_; }

    // The pointer moved to canvas point (px, py) of a canvas w x h pixels;
    // `unitText` is the unit length as typed. Rewrites the read-out.
    void pointerMoved(int px, int py, int w, int h, const std::string& unitText);
    // A press adds the vector to the pointer's last position. Refused (false)
    // once the board holds 128 vectors.
    bool press(const std::string& unitText);

    // Manual Input: adds an empty row, a typed vector at the origin (refused,
    // false, at 128 vectors); deletes the last row and its vector (nothing
    // when there is none); a cell was typed: every typed vector is placed
    // again from its row. Each keeps the Manual Input overall row.
    bool addManualRow();
    bool deleteManualRow();
    void setManualCell(int row, int column, const std::string& text, const std::string& unitText);

    // "Reset Vector Grid": no mouse vectors, no Mouse Input rows, an empty
    // overall row; the typed rows and their vectors stay.
    void reset();

    // The overall vector of the Mouse Input rows.
    void computeOverall();

private:
    static float unitLength(const std::string& unitText);
    BoardRow vectorRow(int number, float dx, float dy) const;
    void rebuildFromManualRows(const std::string& unitText);
    void computeTypedOverall();

    std::vector<BoardHead> mouseHeads_;  // one per Mouse Input row
    std::vector<BoardHead> typedHeads_;  // one per Manual Input row
    int pointerX_ = 0;
    int pointerY_ = 0;
    BoardMethod method_ = BoardMethod::HeadToTail;
    PointerReadout readout_{};
    std::vector<BoardRow> mouseRows_;
    BoardRow overallRow_{};
    std::vector<BoardRow> manualRows_;
    BoardRow manualOverallRow_{};
    float overallX_ = 0;
    float overallY_ = 0;
    float typedOverallX_ = 0;
    float typedOverallY_ = 0;
};

// Angle text of a list row or read-out: boardAngle through "-#.00" and "º";
// empty for the zero vector.
std::string boardAngleText(double x, double y);

}  // namespace orrimax::vectors
