/*
 * Lays out the oscillations window as one constant table of controls, handed out as a read-only
 * span. The window has two panels that turn pages independently, the inputs on the left and the
 * graph or formulas in the middle, and a data column on the right that belongs to neither. A row's
 * panel and page columns place it, whatever section of the table it stands in. Control names are
 * plain strings that the compiler cannot check, so a spelling such as "dlenght" or "frequencyy"
 * must be kept the same wherever a control is looked up by name.
 */
#include "tools/oscillations/oscillations_form.h"

namespace orrimax::oscillations {

namespace {

using K = FormKind;
// Marks the rows of the data column on the right, which lie on no page panel and so stay in view
// whichever pages are turned. Their page column is 0 throughout and only fills the place.
constexpr int N = -1;
// The middle panel: page 0 holds the graph with its legend, axis, read-out and control row, page 1
// the formulas. Go by the page number when moving rows: the "Choose Time Scale:" label and the
// "s", "%" and "Zoom:" captions stand among the formula rows but are on page 0, beside the menus
// they describe.
constexpr int G = kGraphPanel;
// The left panel. Page 0 holds the wave's inputs, some with starting values such as 10 for the
// amplitude and 0 for the phase, while period, frequency and omega start empty. Both panels' names
// share this one table, so a name used on one panel must not be used again on the other.
constexpr int I = kInputPanel;
// Often stands in a row only to fill the colour columns. The values are positional and the tip
// comes last, so a row with a tip has to spell out its flags and both colours first, even when
// they are plain and black.
constexpr Rgb kBlack{0, 0, 0};
// Despite its name this also fills shapes: the strip behind the tick labels and the box behind the
// read-out use it, as well as the captions on the three legend tabs. A change made for the text
// alone would recolour those backgrounds too.
constexpr Rgb kWhiteText{255, 254, 254};
// Sets optfield1, optfield2 and period apart from the other inputs, which use kWhite. The first
// two also start disabled, so the colour does not by itself mean that a field can be typed in.
constexpr Rgb kYellowField{254, 255, 208};
constexpr Rgb kWhite{255, 255, 255};
// Serves as text colour for the section headings of the formula page and as fill for the banner
// RoundRectangle5, whose title is therefore written in white.
constexpr Rgb kHeading{7, 63, 128};
// Shared by the labels of the formula page, apart from the banner title StaticText48. Rewording it
// therefore changes the tip over the frequency, position and damping formulas too. The caption of
// the omega input, StaticText9, has a text of its own.
constexpr const char* kOmegaTip = "Omega in radians a second";
// Used by the "A:" captions on both input pages, StaticText14, StaticText42 and StaticText46, so
// the same quantity is explained in the same words.
constexpr const char* kAmplitudeTip = "Amplitude (Height) of wave in meters";
// Used by the "f:" captions on both input pages, StaticText1, StaticText2 and StaticText44.
constexpr const char* kFrequencyTip = "Frequency (cycles per second) in Hertz";

// Tick labels sit centred under the eighths of the 500-point graph.
constexpr int tickLeft(int k) { return 232 + (500 * k) / 8 - 22; }

// Tick labels t2 to t8 take their left edge from tickLeft. For k = 1, 500 / 8 gives 62 in whole
// numbers, so the edge is 232 + 62 - 22 = 272 and the 44-pixel label is centred on 294. The end
// labels t1 and t9 are placed by hand, 3 pixels inside the graph's edges at 232 and 732, since
// centred ones would stick out. Moving or widening GraphCanvas means changing tickLeft, Rectangle1
// and both end labels with it. The read-outs ashow and vshow repeat the literal colours of the
// Acceleration and Velocity tabs, so change each pair together.
constexpr FormRow kRows[] = {
    // Right column: the data panel.
    {K::GroupBox, "GroupBox2", N, 0, 754, 32, 175, 426, "Calculations and Data", 12},
    {K::PushButton, "PushButton2", N, 0, 793, 418, 97, 20, "More Info", 12},
    {K::Label, "damp", N, 0, 772, 54, 166, 20, "A:", 14, kFixedWidth},
    {K::Label, "domega", N, 0, 772, 80, 166, 20, "ω:", 14, kFixedWidth},
    {K::Label, "dfreq", N, 0, 772, 106, 166, 20, "f:", 14, kFixedWidth},
    {K::Label, "doffset", N, 0, 772, 132, 166, 20, "δ:", 14, kFixedWidth},
    {K::Label, "dkconstant", N, 0, 772, 157, 166, 20, "k:", 14, kFixedWidth},
    {K::Label, "denergy", N, 0, 772, 257, 166, 20, "Eo:", 14, kFixedWidth},
    {K::Label, "ddecay", N, 0, 772, 207, 166, 20, "b:", 14, kFixedWidth},
    {K::Label, "dwavelenght", N, 0, 772, 331, 166, 20, "λo:", 14, kFixedWidth | kHidden},
    {K::Label, "dvelocity", N, 0, 772, 356, 166, 20, "V:", 14, kFixedWidth | kHidden},
    {K::Label, "dmass", N, 0, 772, 182, 166, 20, "M:", 14, kFixedWidth},
    {K::Label, "dlenght", N, 0, 772, 232, 166, 20, "L:", 14, kFixedWidth},

    // Graph page: the legend, the graph, its time axis, the read-out and the control row.
    {K::Rectangle, "Rectangle1", G, 0, 232, 343, 500, 20, "", 0, kPlain, kWhiteText, kBlack},
    {K::Label, "t1", G, 0, 235, 347, 40, 13, "0", 11, kFixedWidth},
    {K::Label, "t2", G, 0, tickLeft(1), 347, 44, 13, "π/4", 11, kCentre},
    {K::Label, "t3", G, 0, tickLeft(2), 347, 44, 13, "π/2", 11, kCentre},
    {K::Label, "t4", G, 0, tickLeft(3), 347, 44, 13, "3π/4", 11, kCentre},
    {K::Label, "t5", G, 0, tickLeft(4), 347, 44, 13, "π", 11, kCentre},
    {K::Label, "t6", G, 0, tickLeft(5), 347, 44, 13, "5π/4", 11, kCentre},
    {K::Label, "t7", G, 0, tickLeft(6), 347, 44, 13, "6π/4", 11, kCentre},
    {K::Label, "t8", G, 0, tickLeft(7), 347, 44, 13, "7π/4", 11, kCentre},
    {K::Label, "t9", G, 0, 689, 347, 40, 13, "2π", 11, kRight},
    {K::Custom, "GraphCanvas", G, 0, 232, 44, 500, 300, "", 0},
    {K::PushButton, "PushButton1", G, 0, 433, 418, 130, 20, "Analyze", 12, kDefault},
    {K::PopupMenu, "PopupMenu2", G, 0, 345, 419, 52, 19, "", 12},

    // Formula page.
    {K::Label, "StaticText30", G, 0, 232, 419, 110, 19, "Choose Time Scale:", 11},
    {K::Label, "StaticText21", G, 0, 402, 417, 10, 21, "s", 12},
    {K::Label, "StaticText22", G, 0, 714, 418, 16, 20, "%", 12},
    {K::Label, "StaticText20", G, 0, 599, 416, 37, 22, "Zoom:", 11},
    {K::Label, "StaticText24", G, 1, 262, 92, 110, 20, "ω = sqrt( k/m)", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText25", G, 1, 397, 89, 110, 20, "ω = sqrt( g/L )", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText26", G, 1, 254, 115, 102, 20, "Mass on Spring", 11, kCentre, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText27", G, 1, 392, 115, 102, 20, "Simple Pendulum", 11, kCentre, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText28", G, 1, 245, 64, 130, 20, "Finding Omega", 13, kBold, kHeading, kBlack, kOmegaTip},
    {K::Label, "StaticText29", G, 1, 534, 89, 102, 20, "ω = 2π/T*", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText31", G, 1, 530, 115, 122, 20, "*Period of Oscillation", 11, kCentre, kBlack, kBlack,
     kOmegaTip},
    {K::Label, "StaticText32", G, 1, 263, 182, 102, 20, "f = 1/T", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText34", G, 1, 245, 149, 150, 20, "Finding Frequency", 13, kBold, kHeading, kBlack, kOmegaTip},
    {K::Label, "StaticText33", G, 1, 263, 247, 205, 19, "x = A·cos(ωt + δ)", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText35", G, 1, 245, 214, 377, 20, "Position, Velocity and Acceleration", 13, kBold, kHeading,
     kBlack, kOmegaTip},
    {K::Label, "StaticText36", G, 1, 262, 277, 205, 19, "v = dx/dt = -ωA·sin(ωt + δ)", 12, kPlain, kBlack, kBlack,
     kOmegaTip},
    {K::Label, "StaticText37", G, 1, 262, 307, 205, 19, "a = dv/dt = -ω²A·cos(ωt + δ)", 12, kPlain, kBlack, kBlack,
     kOmegaTip},
    {K::Label, "StaticText38", G, 1, 245, 340, 377, 20, "Damped Functions", 13, kBold, kHeading, kBlack, kOmegaTip},
    {K::Label, "StaticText39", G, 1, 263, 372, 205, 19, "A = Ao·exp(-bt/2m)", 12, kPlain, kBlack, kBlack, kOmegaTip},
    {K::Label, "StaticText40", G, 1, 263, 398, 372, 55,
     "The equation above is substituted into the position equation and differentiated once for velocity and again "
     "for acceleration. If no mass is entered and a damping constant is entered, the program assumes the mass to be "
     "one kilogram.",
     11, kWrap, kBlack, kBlack, kOmegaTip},

    // Graph page: legend tabs and the read-out box.
    {K::RoundRectangle, "RoundRectangle3", G, 0, 571, 12, 150, 25, "", 0, kNoBorder, {252, 128, 8}},
    {K::Label, "Label5", G, 0, 582, 15, 130, 18, "Acceleration", 12, kBold | kCentre, kWhiteText},
    {K::RoundRectangle, "RoundRectangle1", G, 0, 240, 12, 150, 25, "", 0, kNoBorder, {16, 127, 64}},
    {K::Label, "Label3", G, 0, 240, 15, 150, 18, "Position", 12, kBold | kCentre, kWhiteText},
    {K::RoundRectangle, "RoundRectangle4", G, 0, 234, 374, 494, 26, "", 0, kPlain, kWhiteText, {128, 128, 128}},
    {K::Label, "timeshow", G, 0, 246, 379, 110, 16, "t =", 11, kBold | kFixedWidth},
    {K::Label, "ashow", G, 0, 615, 379, 110, 16, "A:", 11, kBold | kFixedWidth, {252, 128, 8}},
    {K::Label, "vshow", G, 0, 492, 379, 115, 16, "V:", 11, kBold | kFixedWidth, {15, 127, 254}},
    {K::Label, "xshow", G, 0, 369, 379, 115, 16, "X:", 11, kBold | kFixedWidth, {0, 128, 64}},
    {K::ComboBox, "ComboBox1", G, 0, 639, 418, 70, 20, "", 12},
    {K::RoundRectangle, "RoundRectangle5", G, 1, 237, 17, 499, 34, "", 0, kNoBorder, kHeading},
    {K::Label, "StaticText48", G, 1, 257, 24, 272, 20, "More Information", 15, kBold, {255, 255, 255}},
    {K::RoundRectangle, "RoundRectangle2", G, 0, 405, 12, 150, 25, "", 0, kNoBorder, {15, 127, 254}},
    {K::Label, "Label4", G, 0, 405, 15, 150, 18, "Velocity", 12, kBold | kCentre, kWhiteText},

    // Input page.
    {K::GroupBox, "GroupBox1", I, 0, 15, 26, 189, 432, "Input Conditions", 12},
    {K::TextField, "optfield1", I, 0, 66, 101, 80, 22, "10", 12, kDisabled, kYellowField},
    {K::TextField, "optfield2", I, 0, 66, 135, 80, 22, "5", 12, kDisabled, kYellowField},
    {K::TextField, "period", I, 0, 66, 170, 80, 22, "", 12, kPlain, kYellowField},
    {K::TextField, "amplitude", I, 0, 66, 213, 80, 22, "10", 12, kPlain, kWhite},
    {K::TextField, "frequencyy", I, 0, 66, 245, 80, 22, "", 12, kPlain, kWhite},
    {K::TextField, "omega", I, 0, 66, 277, 80, 22, "", 12, kPlain, kWhite},
    {K::TextField, "phase", I, 0, 66, 309, 80, 22, "0", 12, kPlain, kWhite},
    {K::TextField, "decayconstant", I, 0, 66, 341, 80, 22, "2", 12, kPlain, kWhite},
    {K::PopupMenu, "PopupMenu1", I, 0, 35, 63, 149, 19, "", 11},
    {K::Label, "StaticText5", I, 0, 29, 103, 32, 20, "k:", 11, kRight, kBlack, kBlack, "Spring Constant/Length"},
    {K::Label, "StaticText6", I, 0, 29, 135, 32, 20, "m:", 11, kRight, kBlack, kBlack, "Mass on spring/gravity"},
    {K::Label, "StaticText7", I, 0, 151, 103, 40, 20, "N/m", 11, kFixedWidth},
    {K::Label, "StaticText8", I, 0, 151, 135, 40, 20, "Kg", 11, kFixedWidth},
    {K::Label, "StaticText9", I, 0, 29, 279, 32, 20, "ω:", 12, kRight, kBlack, kBlack,
     "The number of radians a second the wave completes"},
    {K::Label, "StaticText10", I, 0, 152, 277, 41, 22, "rads/s", 11},
    {K::Label, "StaticText11", I, 0, 29, 170, 32, 20, "Tp:", 11, kRight, kBlack, kBlack,
     "Time it takes to complete one cycle in seconds"},
    {K::Label, "StaticText12", I, 0, 151, 170, 27, 20, "s", 11},
    {K::Label, "StaticText1", I, 0, 29, 247, 32, 20, "f:", 11, kRight, kBlack, kBlack, kFrequencyTip},
    {K::Label, "StaticText13", I, 0, 152, 245, 41, 22, "Hz", 11},
    {K::Label, "StaticText14", I, 0, 29, 215, 32, 20, "A:", 11, kRight, kBlack, kBlack, kAmplitudeTip},
    {K::Label, "StaticText15", I, 0, 152, 213, 41, 22, "M", 11},
    {K::Label, "StaticText16", I, 0, 29, 311, 32, 20, "δ:", 12, kRight, kBlack, kBlack,
     "Delta (offset of horizontal wave position) in meters"},
    {K::Label, "StaticText17", I, 0, 152, 309, 41, 22, "rads", 11},
    {K::Label, "StaticText18", I, 0, 29, 343, 32, 20, "b:", 12, kRight, kBlack, kBlack, "Decay constant"},
    {K::Label, "StaticText19", I, 0, 152, 341, 41, 22, "kg/s", 11},
    {K::CheckBox, "showposition", I, 0, 66, 370, 130, 20, "Show Position", 11, kChecked},
    {K::CheckBox, "showvelocity", I, 0, 66, 394, 130, 20, "Show Velocity", 11, kChecked},
    {K::CheckBox, "showacceleration", I, 0, 66, 418, 130, 20, "Show Acceleration", 11, kChecked},

    // Second-wave page, which no control turns to.
    {K::TextField, "amp22", I, 1, 53, 66, 80, 22, "", 12, kPlain, kWhite},
    {K::TextField, "frequency22", I, 1, 53, 132, 80, 22, "", 12, kPlain, kWhite},
    {K::Label, "StaticText2", I, 1, 10, 134, 33, 20, "f:", 11, kRight, kBlack, kBlack, kFrequencyTip},
    {K::Label, "StaticText41", I, 1, 141, 132, 41, 22, "Hz", 11},
    {K::Label, "StaticText42", I, 1, 10, 68, 33, 20, "A:", 11, kRight, kBlack, kBlack, kAmplitudeTip},
    {K::Label, "StaticText43", I, 1, 141, 66, 41, 22, "M", 11},
    {K::Slider, "Slider1", I, 1, 53, 100, 80, 16, "0 200 100 100", 0},
    {K::Slider, "Slider2", I, 1, 53, 166, 80, 16, "0 3 1 1", 0},
    {K::TextField, "amp33", I, 1, 53, 213, 80, 22, "", 12, kPlain, kWhite},
    {K::TextField, "frequency33", I, 1, 53, 279, 80, 22, "", 12, kPlain, kWhite},
    {K::Label, "StaticText44", I, 1, 10, 281, 33, 20, "f:", 11, kRight, kBlack, kBlack, kFrequencyTip},
    {K::Label, "StaticText45", I, 1, 141, 279, 41, 22, "Hz", 11},
    {K::Label, "StaticText46", I, 1, 10, 215, 33, 20, "A:", 11, kRight, kBlack, kBlack, kAmplitudeTip},
    {K::Label, "StaticText47", I, 1, 141, 213, 41, 22, "M", 11},
    {K::Slider, "Slider3", I, 1, 53, 247, 80, 16, "0 1000 200 100", 0},
    {K::Slider, "Slider4", I, 1, 53, 313, 80, 16, "0 1000 200 100", 0},
};

}  // namespace

// Hands out a view of kRows, not a copy. The table is constant and lives as long as the program,
// so callers may keep the span, and the row count is taken from the array itself.
std::span<const FormRow> oscillationsForm() { return kRows; }

}  // namespace orrimax::oscillations
