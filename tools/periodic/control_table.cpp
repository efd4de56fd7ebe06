/*
 * Keeps the window's fixed controls as a table built at compile time and lends it out as a
 * read-only span. Row order matters to code that creates controls from it: GroupBox1, GroupBox2
 * and Rectangle1 each come before the rows that name them as home, so a container can exist before
 * its contents. Text fields, the list and the combo box carry a spoken name; the other rows hold
 * nullptr there, which a reader of the table must allow for. Lines and the rectangle have no text
 * and a font size of 0, and their colour is the drawn one.
 */
#include "tools/periodic/control_table.h"

#include <array>

namespace orrimax::periodic {
namespace {

using K = Kind;
using H = Home;

// clang-format off
constexpr std::array<ControlRow, 40> kRows{{
    // The molar-mass panel along the bottom and the series line past the right edge.
    {K::Label, "StaticText5", H::Window, 653, 218, 111, 20, "Series:", 11, kBold, kBlack, nullptr},
    {K::Label, "series", H::Window, 695, 218, 111, 20, "Series:", 11, kPlain, kBlack, nullptr},
    {K::Label, "acctotal", H::Window, 201, 464, 197, 19, "", 14, kCentre, kBlack, nullptr},
    {K::PushButton, "PushButton2", H::Window, 259, 501, 81, 20, "Clear", 12, kPlain, kBlack, nullptr},
    {K::Line, "Line3", H::Window, 387, 433, 1, 106, "", 0, kPlain, {114, 114, 114}, nullptr},
    {K::TextField, "molefield", H::Window, 428, 457, 33, 22, "1", 12, kPlain, kBlack, "Moles to convert"},
    {K::Label, "StaticText16", H::Window, 465, 457, 40, 20, "mol =", 12, kPlain, kBlack, nullptr},
    {K::TextField, "moleresult", H::Window, 506, 457, 65, 22, "", 12, kPlain, kBlack, "Grams in those moles"},
    {K::Label, "StaticText17", H::Window, 576, 459, 24, 17, "g", 12, kPlain, kBlack, nullptr},
    // Inset from the window's left and bottom edges, its right edge where the panel places it.
    {K::List, "ListBox1", H::Window, 8, 440, 187, 90, "", 12, kPlain, kBlack, "Elements added"},
    {K::TextField, "gramfield2", H::Window, 428, 494, 59, 22, "100", 12, kPlain, kBlack, "Grams to convert"},
    {K::Label, "StaticText13", H::Window, 493, 497, 24, 17, "g =", 12, kPlain, kBlack, nullptr},
    {K::TextField, "molefield2", H::Window, 521, 494, 48, 22, "1", 12, kPlain, kBlack, "Moles in those grams"},
    {K::Label, "StaticText15", H::Window, 577, 495, 40, 20, "mol", 12, kPlain, kBlack, nullptr},
    // General information, past the right edge.
    {K::GroupBox, "GroupBox1", H::Window, 647, 105, 241, 110, "             General Information", 12, kPlain, kBlack, nullptr},
    {K::Label, "StaticText2", H::GroupBox1, 659, 132, 100, 20, "Element's Name:", 12, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText3", H::GroupBox1, 659, 158, 86, 20, "Atomic Mass:", 12, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText4", H::GroupBox1, 659, 184, 111, 20, "Atomic Number:", 12, kBold, kCaptionGrey, nullptr},
    {K::Label, "elementsname", H::GroupBox1, 766, 132, 100, 20, "", 12, kPlain, kBlack, nullptr},
    {K::Label, "atomicmass", H::GroupBox1, 750, 158, 79, 20, "", 12, kPlain, kBlack, nullptr},
    {K::Label, "atomicnumber", H::GroupBox1, 764, 184, 111, 20, "", 12, kPlain, kBlack, nullptr},
    // Additional information, past the right edge.
    {K::GroupBox, "GroupBox2", H::Window, 647, 222, 246, 299, "            Additional Information", 12, kPlain, kBlack, nullptr},
    {K::Label, "StaticText6", H::GroupBox2, 662, 241, 111, 20, "Atomic Radius:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText7", H::GroupBox2, 662, 262, 111, 20, "Atomic Volume:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText8", H::GroupBox2, 662, 283, 111, 20, "Melting Point:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText9", H::GroupBox2, 662, 305, 111, 20, "Boiling Point:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText10", H::GroupBox2, 662, 326, 111, 20, "Heat of Fusion:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "StaticText11", H::GroupBox2, 662, 348, 111, 20, "Ionic Charge:", 11, kBold, kCaptionGrey, nullptr},
    {K::Label, "atomicradius", H::GroupBox2, 752, 241, 111, 20, "", 11, kPlain, kBlack, nullptr},
    {K::Label, "atomicvolume", H::GroupBox2, 758, 263, 111, 20, "", 11, kPlain, kBlack, nullptr},
    {K::Label, "meltingpoint", H::GroupBox2, 747, 284, 111, 20, "", 11, kPlain, kBlack, nullptr},
    {K::Label, "boilingpoint", H::GroupBox2, 743, 305, 111, 20, "", 11, kPlain, kBlack, nullptr},
    {K::Label, "heatoffusion", H::GroupBox2, 754, 326, 111, 20, "", 11, kPlain, kBlack, nullptr},
    {K::Label, "oxystates", H::GroupBox2, 739, 348, 111, 20, "", 11, kPlain, kBlack, nullptr},
    // Quick search, past the right edge; nothing reads it.
    {K::Label, "StaticText1", H::Window, 640, 35, 87, 20, "Quick Search:", 12, kPlain, kBlack, nullptr},
    {K::Label, "StaticText18", H::Window, 730, 62, 152, 31, "Type in Element Name or Symbol and Press Return.", 10, kWrap, kHintGrey, nullptr},
    {K::ComboBox, "ComboBox1", H::Window, 730, 34, 156, 22, "", 12, kPlain, kBlack, "Quick Search"},
    {K::Line, "Line1", H::Window, 627, 20, 1, 568, "", 0, kPlain, {179, 179, 179}, nullptr},
    // The instruction bar across the top.
    {K::Rectangle, "Rectangle1", H::Window, 0, 0, 624, 23, "", 0, kPlain, {102, 102, 102}, nullptr},
    {K::Label, "Label1", H::Rectangle1, 11, 1, 580, 20,
     "Instructions \u2014 Hover your mouse over an elment and click it to add its atomic weight", 11, kPlain, kBarText, nullptr},
}};
// clang-format on

}  // namespace

// The span points at static storage, so it stays valid for the whole run and needs no copy.
// Positions are relative to the window even inside a container, so a builder that parents the
// control has to subtract the container's corner: StaticText2 at 659, 132 in GroupBox1 at 647, 105
// belongs at 12, 27 within the box. The array size must change with the rows. One row too many
// fails to compile, but one too few does compile and leaves a zeroed last row, which reads as a
// Label with a null name.
std::span<const ControlRow> controlRows() { return kRows; }

}  // namespace orrimax::periodic
