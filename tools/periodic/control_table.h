#pragma once
// The periodic table window's controls other than the element cells and
// the hover strip, as data: one row per control in creation order, with its
// kind, name, container, geometry in window coordinates (points; fonts as
// pixel sizes of the same number), text and look. Rows whose left lies at
// 627 or beyond sit past the window's right edge and are never seen: the
// information panels, the series line and the quick-search box.
#include <cstdint>
#include <span>

#include "core/colour/rgb.h"

namespace orrimax::periodic {

enum class Kind : std::uint8_t { Label, TextField, PushButton, List, Line, GroupBox, ComboBox, Rectangle };

// The control a row lies in; its geometry stays in window coordinates.
enum class Home : std::uint8_t { Window, GroupBox1, GroupBox2, Rectangle1 };

enum Style : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kCentre = 1u << 1,  // centred text
    kWrap = 1u << 2,    // multi-line label
};

struct ControlRow {
    Kind kind;
    const char* name;
    Home home;
    int x, y, w, h;          // window coordinates; a line is one point wide or high
    const char* text;        // initial text or caption
    double points;           // font size
    unsigned style;
    Rgb colour;              // text colour, or a line's or rectangle's colour
    const char* accessible;  // the name an input is read out by; nullptr for none
};

// Text colours of the layout.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kCaptionGrey{102, 102, 102};
inline constexpr Rgb kHintGrey{128, 128, 128};
inline constexpr Rgb kBarText{255, 254, 254};
inline constexpr Rgb kHoverText{76, 76, 76};

std::span<const ControlRow> controlRows();

// Controls that lie past the window's right edge start here.
inline constexpr int kOffWindowLeft = 627;

}  // namespace orrimax::periodic
