#pragma once
// The thermodynamics window's controls as data: one row per control in
// creation order (later rows lie on top), with its kind, object name, home,
// geometry in window coordinates (points; fonts as pixel sizes of the same
// number), initial text, font size and style. The two bodies' option groups
// come from one table of field rows, placed once per body.
#include <array>
#include <cstdint>
#include <vector>

#include "core/thermo/body_setup.h"
#include "core/thermo/thermo_model.h"

namespace orrimax::thermo {

enum class Kind : std::uint8_t {
    Label, TextField, Slider, PushButton, BevelButton, CheckBox, PopupMenu, GroupBox, List, RunCanvas,
    SystemBox, BathBox, TabPanel,
};

// Where a control lives: the window's content or a page of the results' tabs.
enum class Home : std::uint8_t { Window, GraphsTab, TableTab };

enum Style : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kRight = 1u << 1,     // right-aligned text
    kCentre = 1u << 2,    // centred text
    kNavy = 1u << 3,      // text in RGB(0, 0, 128): the heat-per-gram rows
    kOnColour = 1u << 4,  // text in RGB(255, 254, 254) over the diagram's boxes
    kHidden = 1u << 5,
    kDisabled = 1u << 6,
    kDefault = 1u << 7,   // the window's default button
    kWrap = 1u << 8,      // a label whose text wraps over its lines
    kWarning = 1u << 9,   // text in RGB(255, 0, 0)
};

struct ControlRow {
    Kind kind;
    const char* name;
    Home home;
    int x, y, w, h;
    const char* text;
    double points;  // 0: the system's size
    unsigned style;
};

// All controls of the window, containers before what they hold.
const std::vector<ControlRow>& controlRows();

// The window coordinates of the results' tab panel, the origin of its pages.
inline constexpr int kTabPanelX = 502;
inline constexpr int kTabPanelY = 11;

// The controls of one body's group: its medium chooser, switch and fields.
struct BodyControls {
    const char* medium;
    const char* debyeSwitch;
    std::array<const char*, kFieldCount> fields;  // by Field
};
const BodyControls& bodyControls(BodyId body);
// The caption beside a field ("C-Solid:").
const char* fieldCaption(Field field);

}  // namespace orrimax::thermo
