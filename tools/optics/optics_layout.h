/*
 * These constant tables drive how the window is built: the constructor walks kControls once from
 * top to bottom, has create() make a widget for each row, places it in its home, raises it and
 * registers it under its name. Containers must therefore come before the rows that live in them,
 * and the order of rows fixes creation as well as stacking. The event handlers and the result code
 * later find controls again by the same names, and kTabOrder chains nine of them for the keyboard.
 */
#pragma once
// The optics window's form as rows: every control with its kind, its home
// (the window, a page of the page panel or a group box), its geometry in
// window points and its text. Lines are drawn as thin filled rectangles.
#include <array>

#include "core/colour/rgb.h"

namespace orrimax::optics {

// Picks the case in create() that builds the widget. A kind without a case there falls through to
// a bare QWidget. Kind alone does not settle a slider: the row named "Slider1" becomes the
// vertical angle slider, while the others become horizontal index sliders running from 100 to 300.
enum class Kind { GroupBox, Label, Field, Popup, Slider, Button, Pages, Canvas, Line, Band };
// Resolved to a parent widget while the rows are being walked: Inputs is GroupBox1, Results is
// GroupBox2, and DiagramPage and InfoPage are pages 0 and 1 of the stacked widget. A page row
// placed before PagePanel1 would dereference a null pages_.
enum class Home { Window, Inputs, Results, DiagramPage, InfoPage };

// Separate bits, so they combine with |: kCentre | kWrap is 10, which gives centred, wrapped text.
// kWrap also aligns the text to the top instead of the vertical middle, kCentre wins if kRight is
// set too, and with neither the text sits at the left.
inline constexpr unsigned kBold = 1, kCentre = 2, kRight = 4, kWrap = 8;
// The size of the incident angle's caption under its slider (StaticText4).
inline constexpr double kAngleCaptionPoints = 12;

// Rows are initialised by position, so reordering these members means reordering every row. The
// array's count is fixed: an extra row without raising it does not compile, and a count set too
// high adds zeroed rows with a null name.
struct ControlRow {
    // Becomes the widget's object name and its lookup key, read as Latin-1. Renaming a row means
    // changing the matching strings in kTabOrder and in the window code's tables and calls.
    const char* name;
    Kind kind;
    Home home;
    // Window coordinates even for nested controls; the constructor subtracts the parent's origin.
    // For example, refrac1 at 73, 97 inside GroupBox1 at 17, 13 is placed at 56, 84. This relies
    // on the parent's geometry having been set already.
    int x, y, w, h;
    // UTF-8, used by labels, fields and buttons only. Pop-ups are filled from media() instead, and
    // the result labels and the angle caption are overwritten before the constructor ends.
    const char* text;
    // Font size for labels, fields, pop-ups and buttons; other kinds ignore it. For the results
    // columns it is an upper limit, since fitting may shrink the text.
    double points;
    unsigned style;
    // Text colour for a label, fill for a line or band; unused by the other kinds.
    Rgb colour;
};

inline constexpr Rgb kBlack{0, 0, 0};
// Edges the diagram at the bottom and right: the canvas starts at 269, 15 and is 332 square, so
// the lines lie at y = 347 and x = 601, just outside it.
inline constexpr Rgb kFrameGrey{153, 153, 153};
// Fills the band behind the information page's heading. The heading's row must stay after the
// band's, or the band would be raised over the text.
inline constexpr Rgb kHeaderBand{7, 63, 128};
inline constexpr Rgb kHeaderText{255, 254, 254};

// In the order the controls stack (later rows lie above earlier ones).
inline constexpr std::array<ControlRow, 55> kControls{{
    {"GroupBox1", Kind::GroupBox, Home::Window, 17, 13, 184, 308, "", 12, 0, kBlack},
    {"GroupBox2", Kind::GroupBox, Home::Window, 619, 15, 184, 331, "", 12, 0, kBlack},
    {"StaticText11", Kind::Label, Home::Inputs, 19, 21, 178, 20, "Initial Conditions", 12, kBold | kCentre, kBlack},
    {"StaticText2", Kind::Label, Home::Inputs, 19, 41, 178, 23, "Medium One", 11, kCentre, kBlack},
    {"PopupMenu1", Kind::Popup, Home::Inputs, 26, 66, 163, 19, "", 11, 0, kBlack},
    {"StaticText3", Kind::Label, Home::Inputs, 21, 97, 41, 20, "n\u2081:", 13, kRight, kBlack},
    {"refrac1", Kind::Field, Home::Inputs, 73, 97, 92, 22, "1", 12, 0, kBlack},
    {"Slider4", Kind::Slider, Home::Inputs, 26, 129, 163, 16, "", 12, 0, kBlack},
    {"StaticText5", Kind::Label, Home::Inputs, 21, 149, 176, 23, "Medium Two", 11, kCentre, kBlack},
    {"PopupMenu2", Kind::Popup, Home::Inputs, 26, 174, 163, 19, "", 11, 0, kBlack},
    {"StaticText9", Kind::Label, Home::Inputs, 21, 205, 41, 20, "n\u2082:", 13, kRight, kBlack},
    {"refrac2", Kind::Field, Home::Inputs, 73, 205, 92, 21, "2.5", 12, 0, kBlack},
    {"Slider5", Kind::Slider, Home::Inputs, 26, 239, 163, 16, "", 12, 0, kBlack},
    {"mainangle", Kind::Field, Home::Inputs, 73, 280, 92, 22, "45", 12, 0, kBlack},
    {"StaticText13", Kind::Label, Home::Inputs, 43, 282, 19, 20, "\u03B8i:", 13, kRight, kBlack},
    {"StaticText12", Kind::Label, Home::Inputs, 156, 279, 19, 20, "\u00BA", 13, kRight, kBlack},
    {"PushButton1", Kind::Button, Home::Window, 51, 333, 113, 20, "More Info", 12, 0, kBlack},
    {"PagePanel1", Kind::Pages, Home::Window, 205, -1, 404, 368, "", 12, 0, kBlack},
    {"opticsgraph", Kind::Canvas, Home::DiagramPage, 269, 15, 332, 332, "", 12, 0, kBlack},
    {"Slider1", Kind::Slider, Home::DiagramPage, 229, 53, 18, 261, "", 12, 0, kBlack},
    // Centred under the slider across the free room between the page's edge
    // and the diagram, so a typed angle of seven figures shows whole.
    {"StaticText4", Kind::Label, Home::DiagramPage, 207, 326, 61, 20, "0\u00BA", kAngleCaptionPoints, kCentre, kBlack},
    {"StaticText14", Kind::Label, Home::DiagramPage, 208, 16, 53, 25, "Incident\nAngle", 10, kCentre | kWrap, kBlack},
    {"Line4", Kind::Line, Home::DiagramPage, 269, 347, 332, 1, "", 12, 0, kFrameGrey},
    {"Line5", Kind::Line, Home::DiagramPage, 601, 15, 1, 333, "", 12, 0, kFrameGrey},
    {"RoundRectangle1", Kind::Band, Home::InfoPage, 216, 19, 373, 22, "", 12, 0, kHeaderBand},
    {"StaticText28", Kind::Label, Home::InfoPage, 226, 19, 246, 20, "More Information", 14, kBold, kHeaderText},
    {"StaticText29", Kind::Label, Home::InfoPage, 225, 53, 261, 22,
     "Snell's Law:      n\u2081\u00B7sin(\u03B8i) = n\u2082\u00B7sin(\u03B8r)", 12, 0, kBlack},
    {"StaticText30", Kind::Label, Home::InfoPage, 225, 81, 374, 44,
     "Where \u03B8i is the incident angle of the light, \u03B8r is the refracted (bent) angle of the light and n\u2081 "
     "and n\u2082 represent the indices of refractions of the mediums.",
     11, kWrap, kBlack},
    {"StaticText31", Kind::Label, Home::InfoPage, 225, 137, 346, 25,
     "Polarizing (aka Brewster) Angle:       \u03B8p = atan(n\u2082/n\u2081)", 12, 0, kBlack},
    {"StaticText32", Kind::Label, Home::InfoPage, 225, 164, 374, 44,
     "When polarized light of a particular incident angle known as the polarizing or Brewster angle goes between two "
     "different media, there will be no reflection.",
     11, kWrap, kBlack},
    {"StaticText33", Kind::Label, Home::InfoPage, 225, 227, 346, 25,
     "Critical Angle:       \u03B8c = asin(n\u2082/n\u2081)\n", 12, 0, kBlack},
    {"StaticText34", Kind::Label, Home::InfoPage, 225, 250, 374, 44,
     "The angle of incident light when total internal reflection occurs", 11, kWrap, kBlack},
    {"StaticText35", Kind::Label, Home::InfoPage, 224, 278, 346, 25, "Speed through the medium:     v = c/n", 12, 0,
     kBlack},
    {"StaticText36", Kind::Label, Home::InfoPage, 224, 302, 374, 32,
     "Light slows down when going through a medium of a higher index of refraction", 11, kWrap, kBlack},
    {"StaticText15", Kind::Label, Home::Results, 629, 45, 112, 20, "Initial Conditions", 11, kBold, kBlack},
    {"StaticText16", Kind::Label, Home::Results, 647, 65, 142, 20, "\u03B8i:", 11, 0, kBlack},
    {"StaticText17", Kind::Label, Home::Results, 647, 79, 142, 20, "n1:", 11, 0, kBlack},
    {"StaticText18", Kind::Label, Home::Results, 647, 95, 142, 20, "n2:", 11, 0, kBlack},
    {"StaticText19", Kind::Label, Home::Results, 629, 114, 112, 20, "Angle of Refraction", 11, kBold, kBlack},
    {"StaticText22", Kind::Label, Home::Results, 647, 132, 142, 20, "\u03B8r:", 11, 0, kBlack},
    {"StaticText20", Kind::Label, Home::Results, 629, 148, 112, 20, "Critical Angle", 11, kBold, kBlack},
    {"StaticText23", Kind::Label, Home::Results, 647, 164, 142, 20, "\u03B8c:", 11, 0, kBlack},
    {"StaticText21", Kind::Label, Home::Results, 629, 178, 112, 20, "Polarization Angle", 11, kBold, kBlack},
    {"StaticText24", Kind::Label, Home::Results, 647, 194, 142, 20, "\u03B8p:", 11, 0, kBlack},
    {"StaticText25", Kind::Label, Home::Results, 629, 210, 137, 20, "Speed through medium", 11, kBold, kBlack},
    {"StaticText26", Kind::Label, Home::Results, 647, 225, 142, 20, "Medium 1:", 11, 0, kBlack},
    {"StaticText27", Kind::Label, Home::Results, 647, 244, 142, 20, "Medium 2:", 11, 0, kBlack},
    {"StaticText6", Kind::Label, Home::Results, 629, 294, 46, 20, "Incident", 10, 0, kBlack},
    {"Line1", Kind::Line, Home::Results, 684, 305, 107, 2, "", 12, 0, {0, 0, 255}},
    {"StaticText7", Kind::Label, Home::Results, 629, 309, 46, 20, "Reflected", 10, 0, kBlack},
    {"Line2", Kind::Line, Home::Results, 684, 320, 107, 2, "", 12, 0, {176, 211, 255}},
    {"StaticText8", Kind::Label, Home::Results, 629, 324, 46, 20, "Refracted", 10, 0, kBlack},
    {"Line3", Kind::Line, Home::Results, 684, 335, 107, 2, "", 12, 0, {173, 3, 0}},
    {"StaticText1", Kind::Label, Home::Window, 619, 278, 185, 20, "Color Legend", 11, kBold | kCentre, kBlack},
    {"StaticText10", Kind::Label, Home::Window, 613, 21, 190, 20, "Calculations", 12, kBold | kCentre, kBlack},
}};

// Keyboard order, as the controls stand: down the inputs box (medium one's
// pop-up, index and index slider, then medium two's, then the angle), the
// page button under it, then the incident-angle slider beside the diagram.
inline constexpr std::array<const char*, 9> kTabOrder{
    "PopupMenu1", "refrac1", "Slider4", "PopupMenu2", "refrac2", "Slider5", "mainangle", "PushButton1", "Slider1"};

}  // namespace orrimax::optics
