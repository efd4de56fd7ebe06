/*
 * Lays out the orbits window as one constant table, which OrbitsWindow hands to its Form when the
 * window is constructed. A row gives a control's kind, name, panel, page and rectangle, then its
 * text, point size, flags and colours. The name ties a row to its behaviour: the window looks
 * controls up by it to connect signals, set the tab order and write results. The page column
 * decides which of the middle rows show as the model turns the page, while the left and right
 * columns stay.
 */
#include "tools/orbits/orbits_form.h"

namespace orrimax::orbits {

namespace {

using K = FormKind;
// Minus one cannot be taken for a panel number, since kOrbitPanel is 0. Rows marked with it carry
// page 0 only to fill the column, as the window turns the pages of kOrbitPanel alone.
constexpr int N = -1;         // on no page panel
// OrbitsWindow::showPage passes the same constant to the form, so rows and page turns name the
// same panel. The page number beside it has to equal the OrbitPage value that the model reports.
constexpr int P = kOrbitPanel;
constexpr Rgb kBlack{0, 0, 0};
// Fills the equation cards and the pointer read-out's box alike, so a new shade changes both. The
// read-out's box has its own darker border instead of kCardBorder.
constexpr Rgb kCard{230, 230, 230};
constexpr Rgb kCardBorder{153, 153, 153};
// Colours the two page links, StaticText40 and StaticText41. Their clicks arrive through event
// filters that OrbitsWindow installs by name, so a further link needs a filter there as well as a
// row here.
constexpr Rgb kLinkBlue{0, 64, 200};

// The Custom row makes the form call back for the GraphCanvas; canvas_ is set in that callback and
// used straight after, so the row must stay. OrbitsWindow repeats the point sizes of what it
// rewrites: 12 for fields, 13 for results, 11 for the read-out. Backgrounds come before the labels
// laid on them, as Qt stacks later siblings on top. Fractions are built from parts: x² ends at 397
// + 20 = 417, where a² begins, and the bar Line3 lies at 416.
constexpr FormRow kRows[] = {
    // Left column: the orbit's inputs.
    {K::GroupBox, "GroupBox1", N, 0, 15, 14, 229, 447, "Input Conditions", 0},
    {K::PopupMenu, "PopupMenu1", N, 0, 32, 61, 195, 20, "", 11},
    {K::Label, "StaticText2", N, 0, 99, 98, 16, 20, "A:", 11},
    {K::TextField, "aaxis", N, 0, 123, 97, 80, 22, "", 12},
    {K::Label, "StaticText4", N, 0, 213, 95, 25, 20, "AU", 11},
    {K::Oval, "Oval1", N, 0, 77, 102, 12, 12, "", 0, kPlain, {16, 127, 64}, {16, 127, 64}},
    {K::Label, "StaticText1", N, 0, 99, 131, 16, 20, "B:", 11},
    {K::TextField, "baxis", N, 0, 123, 130, 80, 22, "", 12},
    {K::Label, "StaticText3", N, 0, 213, 132, 25, 20, "AU", 11},
    {K::Oval, "Oval2", N, 0, 77, 135, 12, 12, "", 0, kPlain, {252, 128, 8}, {16, 127, 64}},
    {K::Label, "StaticText5", N, 0, 29, 166, 80, 20, "Eccentricity:", 11, kRight},
    {K::TextField, "ecc", N, 0, 123, 165, 80, 21, "", 12},
    {K::PushButton, "PushButton1", N, 0, 66, 415, 128, 20, "Calculate", 12, kDefault},

    // Page 1: the orbit, its two sliders and the read-out.
    {K::Custom, "Canvas1", P, 1, 298, 16, 400, 400, "", 0},
    {K::VerticalSlider, "Slider2", P, 1, 274, 16, 14, 400, "0 400 200 20", 0},
    {K::Slider, "Slider1", P, 1, 296, 450, 400, 22, "0 400 200 20", 0},
    {K::Rectangle, "Rectangle3", P, 1, 298, 422, 398, 20, "", 0, kPlain, kCard, {128, 128, 128}},
    {K::Label, "xinau", P, 1, 314, 423, 99, 19, "X: 1.35 AU", 11},
    {K::Label, "yinau", P, 1, 425, 423, 89, 19, "Y: 4.32 AU", 11},

    // Page 0: Kepler's laws.
    {K::Picture, "Canvas2", P, 0, 291, 20, 403, 201, "solarsystem.jpg", 0},
    {K::Label, "StaticText11", P, 0, 293, 229, 100, 20, "Kepler's Laws", 12, kBold},
    {K::Label, "StaticText12", P, 0, 293, 250, 413, 79,
     "1. Planets move about their orbit in an ellipse, the sun sits at one focus.\n"
     "2. Planets sweep out equal areas in equal times\n"
     "3. The square of the period of the orbit of a planet is proportional to the mean distance from the Sun "
     "cubed.",
     11, kWrap},
    {K::Label, "StaticText18", P, 0, 291, 307, 100, 20, "Notes", 12, kBold},
    {K::Label, "StaticText19", P, 0, 293, 331, 413, 23,
     "A is equal to half of the major axis and B is equal to half of the minor axis.", 11, kWrap},
    {K::Label, "StaticText21", P, 0, 291, 353, 100, 20, "Equations", 12, kBold},
    {K::Rectangle, "Rectangle4", P, 0, 278, 384, 113, 74, "", 0, kPlain, kCard, kCardBorder},
    {K::Label, "StaticText22", P, 0, 278, 438, 113, 20, "Equation of an Ellipse", 10, kCentre},
    {K::Label, "StaticText23", P, 0, 304, 397, 14, 20, "x²", 11, kCentre},
    {K::Label, "StaticText24", P, 0, 303, 417, 14, 20, "a²", 11, kCentre},
    {K::Label, "StaticText25", P, 0, 320, 407, 12, 18, "+", 11, kCentre},
    {K::Label, "StaticText26", P, 0, 334, 397, 14, 20, "y²", 11, kCentre},
    {K::Label, "StaticText27", P, 0, 333, 417, 14, 20, "b²", 11, kCentre},
    {K::Label, "StaticText28", P, 0, 352, 407, 24, 18, "= 1", 11},
    {K::Line, "Line3", P, 0, 303, 416, 13, 1, "", 0, kPlain, kBlack},
    {K::Line, "Line4", P, 0, 333, 416, 13, 1, "", 0, kPlain, kBlack},
    {K::Rectangle, "Rectangle5", P, 0, 399, 384, 113, 74, "", 0, kPlain, kCard, kCardBorder},
    {K::Label, "StaticText29", P, 0, 415, 409, 84, 18, "p² = a³", 11, kCentre},
    {K::Label, "StaticText30", P, 0, 399, 439, 113, 20, "Period of an Orbit", 10, kCentre},
    {K::Rectangle, "Rectangle6", P, 0, 520, 384, 186, 73, "", 0, kPlain, kCard, kCardBorder},
    {K::Label, "StaticText32", P, 0, 522, 409, 182, 18, "C = π[ 3(a+b) - √((3a+b)(a+3b))", 11, kCentre},
    {K::Label, "StaticText31", P, 0, 557, 439, 113, 20, "Circumference of Orbit", 10, kCentre},
    {K::Label, "StaticText40", P, 0, 664, 460, 46, 20, "More >", 11, kRight | kLink, kLinkBlue},

    // Page 2: equations, continued.
    {K::Label, "StaticText33", P, 2, 283, 24, 197, 20, "Equations, continued.", 12, kBold},
    {K::Rectangle, "Rectangle7", P, 2, 283, 62, 163, 74, "", 0, kPlain, kCard, kCardBorder},
    {K::Label, "StaticText38", P, 2, 283, 69, 163, 20, "e² = 1 - (b²/a²)", 11, kCentre},
    {K::Label, "StaticText39", P, 2, 285, 98, 160, 36, "Eccentricity of an Orbit,\nwhere a > b", 11,
     kCentre | kWrap},
    {K::Rectangle, "Rectangle9", P, 2, 476, 62, 163, 74, "", 0, kPlain, kCard, kCardBorder},
    {K::Label, "StaticText34", P, 2, 479, 76, 160, 20, "V = C / T", 11, kCentre},
    {K::Label, "StaticText35", P, 2, 479, 103, 160, 20, "Average Velocity", 11, kCentre},
    {K::Label, "StaticText41", P, 2, 658, 452, 52, 20, " < back", 11, kRight | kLink, kLinkBlue},
    {K::Label, "StaticText42", P, 2, 283, 155, 197, 20, "Notes", 12, kBold},
    {K::Label, "StaticText43", P, 2, 284, 181, 423, 21,
     "The maximum width of the orbit graph is the major axis, or 2a.", 11, kWrap},

    // Right column: results and converters.
    {K::GroupBox, "GroupBox2", N, 0, 733, 13, 240, 448, "Calculations", 0},
    {K::Label, "op", N, 0, 753, 42, 204, 20, "Orbital Period:", 13, kFixedWidth},
    {K::Label, "cir", N, 0, 754, 75, 204, 20, "Circumference:", 13, kFixedWidth},
    {K::Label, "Perihelion", N, 0, 754, 107, 204, 20, "Perihelion:", 13, kFixedWidth},
    {K::Label, "aphelion", N, 0, 754, 139, 204, 20, "Aphelion:", 13, kFixedWidth},
    {K::Label, "focusdistance", N, 0, 754, 171, 204, 20, "Focus Distance:", 13, kFixedWidth},
    {K::Label, "av", N, 0, 754, 203, 204, 20, "Average Velocity:", 13, kFixedWidth},
    {K::Label, "sc", N, 0, 753, 235, 204, 20, "Scale:", 13, kFixedWidth},
    {K::GroupBox, "GroupBox3", N, 0, 748, 288, 212, 121, "", 12},
    {K::Label, "StaticText15", N, 0, 754, 296, 204, 20, "Converters", 13, kBold | kCentre},
    {K::TextField, "au1", N, 0, 762, 334, 50, 22, "", 12},
    {K::Label, "StaticText13", N, 0, 815, 336, 33, 20, "AU = ", 11, kFixedWidth},
    {K::TextField, "m1", N, 0, 848, 334, 80, 22, "", 12},
    {K::Label, "StaticText14", N, 0, 934, 336, 16, 20, "m", 11},
    {K::TextField, "m2", N, 0, 760, 367, 80, 22, "", 12},
    {K::Label, "StaticText16", N, 0, 846, 369, 32, 20, "m =", 11},
    {K::TextField, "au2", N, 0, 878, 367, 50, 22, "", 12},
    {K::Label, "StaticText17", N, 0, 934, 369, 25, 20, "AU", 11},
    {K::PushButton, "PushButton2", N, 0, 849, 423, 112, 21, "More Info", 12},
};

}  // namespace

// The span points at kRows itself, without a copy. The array has static storage, so the view stays
// valid while the program runs, and its length follows the array when rows are added.
std::span<const FormRow> orbitsForm() { return kRows; }

}  // namespace orrimax::orbits
