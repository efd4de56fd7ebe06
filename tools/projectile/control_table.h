#pragma once
// The projectile simulator's controls as data: one row per control, in
// creation order, with its kind, object name, container, geometry in window
// coordinates (points; fonts as pixel sizes of the same number), initial
// text, font, style, tooltip and the label that names it.
#include <cstdint>
#include <vector>

namespace orrimax::projectile {

enum class Kind : std::uint8_t {
    Label, TextField, Slider, PushButton, CheckBox, PopupMenu, List,
    GraphCanvas, SlideCanvas, Backdrop, Rectangle, Placard, Disclosure, Segmented, TabPanel, PagePanel,
};

// Where a control lives. Pages and tabs are the containers' own page widgets.
enum class Home : std::uint8_t {
    Window, Placard, GraphPage, IdealTablePage, DragTablePage, HelpPage,
    IdealTab, DragTab, ComparisonTab, ReadoutStrip, SelectorStrip, HelpStrip, LeftHeader, RightHeader,
};

// Style bits.
enum Style : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kItalic = 1u << 1,
    kRight = 1u << 2,     // right-aligned text
    kCentre = 1u << 3,    // centred text
    kWrap = 1u << 4,      // multi-line label
    kRed = 1u << 5,       // text in RGB(220, 0, 0): figures of the flight under drag
    kHidden = 1u << 6,    // invisible when the window opens
    kDisabled = 1u << 7,  // disabled when the window opens
    kOnWhite = 1u << 8,   // header text RGB(255, 254, 254)
    kTicked = 1u << 9,    // a check box ticked when the window opens
    kShaded = 1u << 10,   // a motion table's row look
    kNavy = 1u << 11,     // a header strip's fill, RGB(7, 63, 128)
};

struct ControlRow {
    Kind kind;
    const char* name;
    Home home;
    int x, y, w, h;          // window coordinates
    const char* text;        // initial text or caption ("" for none)
    double points;           // font size; 0 for the system's default
    unsigned style;
    const char* tooltip;     // nullptr for none
    const char* namedBy;     // the label whose text names this control, nullptr for none
    int maximum;             // a slider's maximum; 0 otherwise
};

// All controls of the window, containers before what they hold.
const std::vector<ControlRow>& controlRows();

// The window's own origin of each container, so a child's window coordinates
// can be turned into its container's.
struct HomeOrigin {
    Home home;
    const char* container;  // the control whose page or area it is
    int page;               // page or tab index inside that control, -1 for none
};
const HomeOrigin& homeOrigin(Home home);

}  // namespace orrimax::projectile
