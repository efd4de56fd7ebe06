/*
 * Supplies the placement tables from which the main window builds its input planes, result groups
 * and converters. The window turns each rectangle into its box's own coordinates by subtracting
 * the box's top-left. Field names double as lookup keys, so they must be unique and match the
 * names the window asks for. The order of rows matters too: calculate reads a plane's four fields
 * by position, and the tab order follows the same sequence.
 */
#include "tools/relativity/relativity_layout.h"

namespace orrimax::relativity {
namespace {

// The four tips are shared by all planes. Each shows on the field's caption and also goes into the
// field's accessible label, between the plane's caption and the unit.
constexpr const char* kVelocityTip = "Velocity of the frame from an outside observer";
constexpr const char* kLengthTip = "Initial Lenght of the object";
constexpr const char* kMassTip = "Initial mass of object";
constexpr const char* kTimeTip = "Duration of trip as perceived by the frame";

}  // namespace

// Each caption is right-aligned beside its field and wide enough for its
// text: every "mo:" has 29 px, as it needs some 21 px.
const std::array<PlaneBoxRow, 3> kPlaneBoxes{{
    {"GroupBox1", "Reference Plane #1", {16, 12, 194, 175}, {{
        {"p1velocity", {71, 48, 80, 22}, {"StaticText4", "v:", {44, 50, 18, 20}}, {"StaticText5", "c", {160, 50, 30, 20}}, kVelocityTip},
        {"p1lenght", {71, 80, 80, 22}, {"StaticText6", "Lo:", {44, 82, 18, 20}}, {"StaticText7", "m", {160, 82, 30, 20}}, kLengthTip},
        {"p1mass", {71, 113, 80, 22}, {"StaticText8", "mo:", {33, 114, 29, 20}}, {"StaticText9", "kg", {160, 114, 30, 20}}, kMassTip},
        {"p1time", {71, 147, 80, 22}, {"StaticText10", "to:", {44, 149, 18, 20}}, {"StaticText11", "s", {160, 149, 30, 20}}, kTimeTip},
    }}},
    {"GroupBox2", "Reference Plane #2", {221, 12, 194, 175}, {{
        {"p2velocity", {276, 48, 80, 22}, {"StaticText12", "v:", {249, 50, 18, 20}}, {"StaticText13", "c", {365, 50, 30, 20}}, kVelocityTip},
        {"p2lenght", {276, 80, 80, 22}, {"StaticText14", "Lo:", {249, 82, 18, 20}}, {"StaticText15", "m", {365, 82, 30, 20}}, kLengthTip},
        {"p2mass", {276, 113, 80, 22}, {"StaticText16", "mo:", {238, 114, 29, 20}}, {"StaticText17", "kg", {365, 114, 30, 20}}, kMassTip},
        {"p2time", {276, 147, 80, 22}, {"StaticText18", "to:", {249, 149, 18, 20}}, {"StaticText19", "s", {365, 149, 30, 20}}, kTimeTip},
    }}},
    {"GroupBox3", "Reference Plane #3", {426, 12, 194, 175}, {{
        {"p3velocity", {484, 48, 80, 22}, {"StaticText22", "v:", {457, 50, 18, 20}}, {"StaticText23", "c", {573, 50, 30, 20}}, kVelocityTip},
        {"p3lenght", {484, 80, 80, 22}, {"StaticText24", "Lo:", {457, 82, 18, 20}}, {"StaticText25", "m", {573, 82, 30, 20}}, kLengthTip},
        {"p3mass", {484, 113, 80, 22}, {"StaticText26", "mo:", {446, 112, 29, 22}}, {"StaticText27", "kg", {573, 114, 30, 20}}, kMassTip},
        {"p3time", {484, 147, 80, 22}, {"StaticText28", "to:", {457, 149, 18, 20}}, {"StaticText29", "s", {573, 149, 30, 20}}, kTimeTip},
    }}},
}};

// The six rows are the ordered pairs of different planes, with one column per observer. The pair
// selects the matching observation group; a row without a match gets no box. Labels starting at y
// 280 stand at 280, 303, 326 and 349, so the last ends at 369, inside a box that ends at 380.
const std::array<ResultBoxRow, 6> kResultBoxes{{
    {"GroupBox8", 0, 1, {16, 260, 195, 120}, {35, 280}},
    {"GroupBox7", 1, 0, {222, 260, 195, 120}, {242, 280}},
    {"GroupBox6", 2, 0, {427, 260, 195, 120}, {447, 280}},
    {"GroupBox11", 0, 2, {16, 382, 195, 120}, {36, 401}},
    {"GroupBox10", 1, 2, {217, 382, 195, 120}, {237, 401}},
    {"GroupBox9", 2, 1, {422, 382, 195, 120}, {442, 401}},
}};

// Both boxes start at x 670, past the narrow width of 644, so they come into view only at the wide
// width of 886. The m/s fields are wider than the c fields because 1 c is already 299792458 m/s.
const std::array<ConverterRow, 2> kConverters{{
    {"GroupBox4", "Convert m/s to c", {670, 14, 189, 122},
     "msc", {697, 52, 113, 22}, {"StaticText3", "m/s", {818, 52, 30, 20}},
     {"StaticText20", "=", {736, 86, 13, 20}}, 14,
     "cdisplay", {757, 87, 52, 22}, {"StaticText21", "c", {816, 88, 30, 20}}},
    {"GroupBox5", "Convert c to m/s", {670, 153, 189, 122},
     "cms", {761, 192, 52, 22}, {"StaticText32", "c", {820, 193, 30, 20}},
     {"StaticText30", "=", {683, 226, 13, 20}}, 12,
     "msdisplay", {701, 225, 113, 22}, {"StaticText1", "m/s", {822, 225, 30, 20}}},
}};

}  // namespace orrimax::relativity
