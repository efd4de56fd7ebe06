#pragma once
// The vector board's picture as drawing primitives, rebuilt from the board
// on every change: the grid, the stored vectors in eight rotating colours,
// the option lines, the pending vector to the pointer, the axes, the frame,
// the pointer's coordinates and an overall vector in red. The pending vector,
// the secondary axes and the guidelines start where the next mouse vector
// would start.
//
// Pixels, origin at the canvas's top-left corner, y downward; the board's
// origin is the canvas centre (W / 2, H / 2) in floating point.
#include <string>
#include <vector>

#include "core/colour/rgb.h"
#include "core/draw/picture.h"
#include "core/vectors/vector_board.h"

namespace orrimax::vectors {

struct BoardOptions {
    bool secondaryAxes = true;
    bool guidelines = true;
    bool vectorNumbers = true;
    bool overallVector = true;
    // Whose overall vector is drawn: the typed vectors' (while their page is
    // in front), from the origin to their sum; otherwise the mouse path's.
    bool typedOverall = false;
};

inline constexpr Rgb kBoardGrid{180, 222, 255};
inline constexpr Rgb kOptionLine{200, 200, 200};
inline constexpr Rgb kGuideline{75, 75, 75};
inline constexpr Rgb kBoardFrame{125, 125, 125};
inline constexpr Rgb kReadoutText{55, 55, 55};
inline constexpr Rgb kOverallRed{255, 0, 0};
inline constexpr Rgb kBoardBackground{255, 255, 255};
inline constexpr double kBoardTextSize = 12;  // pixels, unless a text says otherwise

// Colour of stored vector k (counted from 1).
Rgb vectorColour(int k);

// Draws the board on a canvas of w x h pixels; `unitText` is the unit length as typed.
draw::Picture drawBoard(const VectorBoard& board, const BoardOptions& options, int w, int h,
                       const std::string& unitText);

}  // namespace orrimax::vectors
