/*
 * Holds the wording and placement of the three help pages as plain data, with no logic of its own.
 * The long paragraphs are named constants, which the label table then uses beside its short
 * captions and equations. The help window walks the table once while it is built, makes one label
 * per row on the page the row names, and shifts the rectangle from window content coordinates into
 * that page. Moving or rewording a label therefore needs a change here only.
 */
#include "tools/relativity/help_pages.h"

namespace orrimax::relativity {
namespace {

// Shown on page 0, to the right of the first clock figure, so "on the left" holds only while the
// box stays there. The \n\n leaves an empty line between the two paragraphs; the other line breaks
// come from wrapping at the box's 224 px.
constexpr const char* kLightClockIntro =
    "The apparatus on the left is called a light clock. In the clock's own frame a photon bounces straight up "
    "and down between a mirror at the top and a mirror at the bottom. The time for one trip up and back, called "
    "To, is one second.\n\n"
    "Someone who watches the clock move past sees some seemingly peculiar events.";

constexpr const char* kMovingClock =
    "Below, the same clock moves at an arbitrary velocity v and is shown at three moments. The light now travels "
    "diagonally instead of vertically. Since light always travels at the same speed c, and the diagonal is "
    "longer than the straight path, the crossing takes longer than To. Pythagoras' theorem gives that time, T.\n\n"
    "First the equation is set up with Pythagoras' theorem, then T is isolated with a little algebra.";

// Ends in a colon because rows [1] and [2] follow directly below. Gamma can be checked against
// rows [3] and [4]: at v = 0.6c it is 1.25, so ct = 1.25 · 1.6 ct' = 2ct' and ct' = 1.25 · 0.4 ct
// = 0.5ct, which agree.
constexpr const char* kLorentzIntro =
    "To derive the Lorentz transformations, assume that their relativistic form is gamma times the classical "
    "transformation, and that the inverse is gamma times the classical inverse transformation:";

// Introduces rows [8] to [10]: dividing dx by dt cancels gamma, and dividing above and below by
// dt' leaves the sum of velocities. For ux' = 0.5c and v = 0.5c this gives 1c / 1.25 = 0.8c, still
// below c.
constexpr const char* kVelocityIntro =
    "The velocity from one frame to another follows from the Lorentz transformation equations: an object that has "
    "velocity ux' = dx'/dt' in frame S' has ux = dx/dt in S.";

// Opens page 2, where one gamma serves all three quantities. At v = 0.6c gamma is 1.25, so 1 s
// becomes 1.25 s and 2 kg becomes 2.5 kg, while 1 m shrinks to 0.8 m because length is divided by
// it.
constexpr const char* kMoreIntro =
    "With the velocity from one frame to another derived, we can look at how the tool computes time, length and "
    "mass. First lets consider gamma:";

}  // namespace

// The size must follow the row count: an extra row does not compile, while a missing one leaves a
// zeroed row with null name and text. Names are unique over all pages, and StaticText47 is taken
// by the window's title. Paragraph rows wrap in a box that is not enlarged, so longer text needs a
// taller rectangle here; plain single lines may widen to the right. The lowest label ends at y
// 449, just above the paging buttons at y 456.
const std::array<HelpLabel, 46> kHelpLabels{{
    // The light clock.
    {0, "StaticText11", kMovingClock, {360, 51, 256, 239}, 11, true, false},
    {0, "StaticText2", kLightClockIntro, {117, 52, 224, 164}, 11, true, false},
    {0, "StaticText1", "L", {96, 122, 9, 20}, 12, false, false},
    {0, "StaticText5", "Time 3", {40, 244, 68, 23}, 12, false, true},
    {0, "StaticText4", "Time 2", {132, 244, 68, 23}, 12, false, true},
    {0, "StaticText3", "Time 1", {227, 244, 68, 23}, 12, false, true},
    {0, "StaticText16", "This is the time it takes to go up and down once:", {312, 276, 280, 15}, 11, false, false},
    {0, "StaticText12", "2L = cTo", {325, 289, 100, 20}, 12, false, false},
    {0, "StaticText15", "Using pythagoren's theorem the equation was set up:", {312, 315, 308, 15}, 11, false, false},
    {0, "StaticText14", "sqrt((.5cTo)² + (.5vT)²) = .5cT", {325, 331, 283, 20}, 12, false, false},
    {0, "StaticText6", "L", {33, 340, 9, 20}, 12, false, false},
    {0, "StaticText8", ".5ct", {117, 342, 24, 20}, 11, false, false},
    {0, "StaticText7", ".5ct", {211, 342, 24, 20}, 11, false, false},
    {0, "StaticText17", "Finally just using simple algebra T can be isolated:", {313, 354, 293, 15}, 11, false, false},
    {0, "StaticText13", "T = To / sqrt( 1 - v²/c²)", {326, 368, 283, 20}, 12, false, false},
    {0, "StaticText46", "If we set up a  T/To: ratio we have gamma:", {313, 393, 293, 15}, 11, false, false},
    {0, "StaticText18", "T/To = 1 / sqrt( 1 - v²/c²) = γ", {326, 408, 283, 20}, 12, false, false},
    {0, "StaticText9", ".5vt", {116, 427, 27, 20}, 12, false, false},
    {0, "StaticText10", ".5vt", {212, 429, 27, 20}, 12, false, false},
    // Lorentz transformations and the addition of velocities.
    {1, "StaticText26", kLorentzIntro, {20, 48, 604, 45}, 11, true, false},
    {1, "StaticText27", "x = γ(x' + vt') [1]", {45, 99, 94, 17}, 11, false, false},
    {1, "StaticText28", "x' = γ(x - vt) [2]", {45, 118, 94, 17}, 11, false, false},
    {1, "StaticText29", "Substituting for x and x' we have:", {33, 137, 323, 17}, 11, false, false},
    {1, "StaticText30", "ct = γ(ct' + vt') = γ(c+v)t' [3]", {45, 157, 180, 17}, 11, false, false},
    {1, "StaticText31", "ct' = γ(ct - vt) = γ(c-v)t [4]", {45, 176, 180, 17}, 11, false, false},
    {1, "StaticText32", "Equation [3] can be substituted into Equation [4] to yield:", {33, 195, 323, 17}, 11, false, false},
    {1, "StaticText33", "x' = γ[γ(x' + vt') - vt]  [5]", {45, 214, 180, 17}, 11, false, false},
    {1, "StaticText34", "Equation [5] can be solved for x and t:", {33, 233, 323, 17}, 11, false, false},
    {1, "StaticText35", "x = γ(x' + vt') [6]", {45, 251, 180, 17}, 11, false, false},
    {1, "StaticText36", "t = γ(t' + vx'/c²) [7]", {45, 269, 180, 17}, 11, false, false},
    {1, "StaticText19", kVelocityIntro, {20, 290, 604, 35}, 11, true, false},
    {1, "StaticText20", "From the transformation equations we have:", {33, 326, 323, 17}, 11, false, false},
    {1, "StaticText21", "dx = γ(dx' + vdt') [8]", {47, 345, 309, 17}, 11, false, false},
    {1, "StaticText22", "dt = γ(dt' + vdx'/c²) [9]", {47, 366, 309, 17}, 11, false, false},
    {1, "StaticText23", "So the velocity in S is:", {33, 389, 323, 17}, 11, false, false},
    {1, "StaticText24", "ux = dx/dt =  γ(dx' + vdt') / γ(dt' + vdx'/c²)", {47, 410, 309, 17}, 11, false, false},
    {1, "StaticText25", "= (ux' + v) / (1 + vux'/c²) [10]", {65, 429, 227, 17}, 11, false, false},
    // Gamma, time, mass and length.
    {2, "StaticText37", kMoreIntro, {22, 49, 604, 45}, 11, true, false},
    {2, "StaticText38", "γ = 1 / sqrt( 1- v²/c²)", {68, 89, 149, 18}, 12, false, false},
    {2, "StaticText45",
     "Since the velocity from one frame to another has been calculated, we can plug this calculated value of "
     "velocity into v variable of gamma.",
     {20, 116, 596, 34}, 11, true, false},
    {2, "StaticText39", "The equation for the dilation of time becomes as found by pythagoren's theorem is:",
     {38, 162, 569, 19}, 11, false, false},
    {2, "StaticText40", "T = To / sqrt( 1- v²/c²) = γTo [1]", {68, 186, 241, 18}, 12, false, false},
    {2, "StaticText41", "The equation for the mass is analagous to equation [1]:", {41, 212, 569, 19}, 11, false, false},
    {2, "StaticText42", "m = mo / sqrt( 1- v²/c²) = γmo [2]", {71, 236, 241, 18}, 12, false, false},
    {2, "StaticText43", "The equation for length is inverse, it is:", {41, 263, 569, 19}, 11, false, false},
    {2, "StaticText44", "L = Lo*sqrt( 1- v²/c²) = Lo/γ [3]", {71, 287, 241, 18}, 12, false, false},
}};

}  // namespace orrimax::relativity
