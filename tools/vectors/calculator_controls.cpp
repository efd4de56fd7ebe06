/*
 * Holds the vector calculator's controls as a constant table and hands it out through one
 * function; no widget is made here. A row gives kind, name, place and size, text, text size, style
 * flags, colour and, for the lists, pop-ups, segments and text fields, a spoken label, which is
 * null for the other kinds. Places are all in one coordinate system: the magnitude field at 120,
 * 271 lies inside the group box that starts at 20, 238. Each bar heading is a pair of labels one
 * pixel apart, the shadow listed before the text so that the text can lie on top.
 */
#include "tools/vectors/calculator_controls.h"

#include <array>

namespace orrimax::vectors {
namespace {

using K = CalcKind;
// Also fills the colour column of rows without text, such as the canvases. The bars and their
// headings take the kBar colours instead.
constexpr Rgb kBlack{0, 0, 0};
// The text size of ordinary rows; the headings on the bars use 14. Bars and canvases carry 0
// because they have no text, so a 0 must not be taken for a font size.
constexpr double kDefault = 13;

// The sums stand just right of their captions "Σx =" and "Σy =", which DejaVu
// draws wider than the layout's nominal widths.
// clang-format off
constexpr std::array<CalcControl, 44> kControls{{
    {K::GroupBox, "GroupBox1", 20, 238, 196, 105, "Data", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "DegreeLabel", 195, 302, 12, 20, "\u00BA", kDefault, kRightAligned, kBlack, nullptr},
    {K::List, "vectorData", 238, 24, 385, 412, "", kDefault, kGrowsDown, kBlack, "Vector data"},
    {K::PopUp, "enterPopUp", 92, 72, 134, 20, "", kDefault, kPlainStyle, kBlack, "Enter via"},
    {K::Bar, "Rectangle1", 238, 0, 385, 24, "", 0, kPlainStyle, kBarGrey, nullptr},
    {K::Label, "Label12", 259, 1, 155, 20, "Vector Data", 14, kBoldStyle, kBarShadow, nullptr},
    {K::Label, "Label13", 258, 0, 182, 20, "Vector Data", 14, kBoldStyle, kBarText, nullptr},
    {K::Bar, "Rectangle2", 620, 0, 817, 24, "", 0, kPlainStyle, kBarBlue, nullptr},
    {K::Label, "Label10", 640, 2, 155, 20, "Calculations", 14, kBoldStyle, kBarShadow, nullptr},
    {K::Label, "Label11", 639, 1, 182, 20, "Calculations", 14, kBoldStyle, kBarText, nullptr},
    {K::Segments, "quadrantControl", 20, 134, 30, 24, "1|2|3|4", kDefault, kPlainStyle, kBlack, "Vector is in quadrant"},
    {K::Label, "Label2", 20, 111, 134, 20, "Vector is in quadrant", kDefault, kCentred, kBlack, nullptr},
    {K::TextField, "magField", 120, 271, 76, 22, "", kDefault, kPlainStyle, kBlack, "Magnitude"},
    {K::TextField, "angleField", 120, 305, 76, 22, "", kDefault, kPlainStyle, kBlack, "Angle"},
    {K::PopUp, "vectorNumPopup", 92, 38, 76, 20, "", kDefault, kPlainStyle, kBlack, "Vector #"},
    {K::Label, "Label14", 20, 39, 61, 20, "Vector #", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Segments, "angleControl", 20, 202, 98, 24, "Horizontal|Vertical", kDefault, kPlainStyle, kBlack, "Angle is measured from the"},
    {K::Label, "Label3", 20, 178, 196, 20, "Angle is measured from the", kDefault, kCentred, kBlack, nullptr},
    {K::Label, "Label15", 20, 0, 182, 20, "Vector Input", 14, kBoldStyle, kBarText, nullptr},
    {K::Bar, "Rectangle3", 0, 0, 238, 24, "", 0, kPlainStyle, kBarBlue, nullptr},
    {K::Label, "Label16", 21, 1, 155, 20, "Vector Input", 14, kBoldStyle, kBarShadow, nullptr},
    {K::Label, "Label17", 20, 0, 182, 20, "Vector Input", 14, kBoldStyle, kBarText, nullptr},
    {K::Label, "Label18", 20, 73, 61, 20, "Enter via", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Canvas, "quadrantCanvas", 166, 111, 50, 50, "", 0, kPlainStyle, kBlack, nullptr},
    {K::Label, "DataStringOne", 30, 272, 78, 20, "Magnitude", kDefault, kRightAligned, kBlack, nullptr},
    {K::Label, "DataStringTwo", 30, 306, 78, 20, "Angle", kDefault, kRightAligned, kBlack, nullptr},
    {K::Button, "nextButton", 120, 396, 96, 20, "Next", kDefault, kFollowsBottom, kBlack, nullptr},
    {K::Button, "previousButton", 20, 396, 96, 20, "Previous", kDefault, kFollowsBottom, kBlack, nullptr},
    {K::Button, "nextButton1", 673, 396, 117, 20, "More Info", kDefault, kFollowsBottom | kFollowsRight, kBlack, nullptr},
    {K::Label, "Label21", 637, 33, 208, 20, "Overall Components", kDefault, kBoldStyle, kBlack, nullptr},
    {K::Label, "xnetText", 692, 58, 208, 20, "\u03A3x =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "ynetText", 692, 81, 208, 20, "\u03A3y =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "Label22", 637, 105, 208, 20, "Resultant Magnitude ", kDefault, kBoldStyle, kBlack, nullptr},
    {K::Label, "resultantMagnitude", 655, 129, 208, 20, "M =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "Label23", 637, 159, 208, 20, "Resultant Horizontal Angle ", kDefault, kBoldStyle, kBlack, nullptr},
    {K::Label, "resultantAngleOne", 683, 195, 168, 20, "\u03A3x =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "resultantAngleTwo", 683, 262, 208, 20, "\u03A3x =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Canvas, "resultCanvas1", 641, 191, 30, 30, "", 0, kPlainStyle, kBlack, nullptr},
    {K::Canvas, "resultCanvas2", 641, 259, 30, 30, "", 0, kPlainStyle, kBlack, nullptr},
    {K::Label, "Label24", 641, 227, 208, 20, "Resultant Vertical Angle ", kDefault, kBoldStyle, kBlack, nullptr},
    {K::Label, "Label25", 637, 294, 208, 20, "Angle from origin", kDefault, kBoldStyle, kBlack, nullptr},
    {K::Label, "anglefromOrigin", 655, 326, 208, 20, "\u03A3x =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "xnetStatic", 655, 58, 37, 20, "\u03A3x =", kDefault, kPlainStyle, kBlack, nullptr},
    {K::Label, "ynetStatic", 655, 76, 37, 29, "\u03A3y =", kDefault, kPlainStyle, kBlack, nullptr},
}};
// clang-format on

}  // namespace

// The span points into a constant array of static storage, so it stays valid for the whole run and
// the caller frees nothing. Rows come in table order, which matters to a caller that stacks
// widgets as it makes them. The array's length is written out: adding a row without raising 44
// does not compile, while removing one without lowering it leaves an empty row with a null name at
// the end.
std::span<const CalcControl> calculatorControls() { return kControls; }

}  // namespace orrimax::vectors
