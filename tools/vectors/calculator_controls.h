#pragma once
// The vector calculator's controls as data: one row per control in creation
// order (later rows lie above earlier ones), with its kind, name, geometry in
// window points, text, font size and look.
#include <cstdint>
#include <span>

#include "core/colour/rgb.h"

namespace orrimax::vectors {

enum class CalcKind : std::uint8_t { Label, GroupBox, List, PopUp, Bar, Segments, TextField, Canvas, Button };

enum CalcStyle : unsigned {
    kPlainStyle = 0,
    kBoldStyle = 1u << 0,
    kCentred = 1u << 1,
    kRightAligned = 1u << 2,
    kGrowsDown = 1u << 3,     // anchored to the top and the bottom edge
    kFollowsBottom = 1u << 4,  // keeps its distance from the bottom edge
    kFollowsRight = 1u << 5,   // keeps its distance from the right edge
};

struct CalcControl {
    CalcKind kind;
    const char* name;
    int x, y, w, h;
    const char* text;  // caption, text, or segment titles separated by '|'
    double points;     // font size; 0 for the default
    unsigned style;
    Rgb colour;        // text colour, or a bar's fill
    const char* accessible;  // what an input is read out as; nullptr for none
};

inline constexpr Rgb kBarBlue{7, 63, 128};
inline constexpr Rgb kBarGrey{128, 128, 128};
inline constexpr Rgb kBarText{255, 254, 254};
inline constexpr Rgb kBarShadow{10, 81, 0};

std::span<const CalcControl> calculatorControls();

}  // namespace orrimax::vectors
