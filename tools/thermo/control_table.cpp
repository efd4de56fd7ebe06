/*
 * Builds the list of controls on the first call of controlRows and hands out the same vector
 * afterwards. buildRows starts with the fixed rows, has addBody expand kFieldRows for body A and
 * then for body B, and appends the run note and the buttons last. The text fields' object names
 * stand in kBodyA and kBodyB, where a row's Field picks the slot, so bodyControls gives callers
 * the same names the rows were built with. fieldCaption reads its captions from kFieldRows too.
 * The rows hold bare pointers to string literals, which last as long as the program.
 */
#include "tools/thermo/control_table.h"

namespace orrimax::thermo {
namespace {

using K = Kind;
using H = Home;

// One row of a body's group. Positions are body A's; body B's group stands
// 221 points to the right with its own field tops.
struct FieldRow {
    // Also the index into BodyControls::fields, so a row finds its text field's name by this value
    // and not by its place in the table.
    Field field;
    const char* label;
    // Measured in body A's group. In each row labelX + labelWidth is 102, six points short of A's
    // fields at 108, so a wider caption needs a smaller labelX: 45 + 57 for "C-Solid:", 26 + 76
    // for "Vapor Temp:".
    int labelX, labelTop, labelWidth;
    unsigned labelStyle;
    double labelPoints;
    const char* unit;
    unsigned unitStyle;
    // Both tops are stored because the two groups' rows do not differ by a constant: Temperature
    // has 430 and 427, CSolid 470 and 468, MeltTemp 612 twice.
    int fieldTopA, fieldTopB;
    int fieldShiftB;  // B's field and unit stand one point further left on two rows
    const char* labelNameA;
    const char* unitNameA;
    const char* labelNameB;
    const char* unitNameB;
};

// The unit labels name the quantity each field holds: heats per gram in navy,
// specific heats per gram and kelvin in black. Each row ends with the names of
// its caption and unit labels in body A's group, then in body B's.
constexpr FieldRow kFieldRows[] = {
    {Field::Temperature, "To:", 79, 427, 23, kRight, 11, "K", kPlain, 430, 427, 0,
     "StaticText2", "StaticText3", "StaticText62", "StaticText73"},
    {Field::Mass, "m:", 79, 447, 23, kRight, 11, "g", kPlain, 450, 447, 0,
     "StaticText5", "StaticText6", "StaticText59", "StaticText65"},
    {Field::CSolid, "C-Solid:", 45, 467, 57, kRight, 11, "Cal/gK", kPlain, 470, 468, 0,
     "StaticText24", "StaticText41", "StaticText60", "StaticText42"},
    {Field::LatentMelt, "C-melt:", 45, 488, 57, kRight | kNavy, 11, "Cal/g", kNavy, 490, 488, 0,
     "StaticText55", "StaticText58", "StaticText63", "StaticText71"},
    {Field::CLiquid, "C-Liquid:", 45, 508, 57, kRight, 11, "Cal/gK", kPlain, 510, 509, 0,
     "StaticText47", "StaticText69", "StaticText48", "StaticText72"},
    {Field::LatentVapor, "C-solidfy:", 45, 529, 57, kRight | kNavy, 11, "Cal/g", kNavy, 531, 529, 0,
     "StaticText56", "StaticText49", "StaticText64", "StaticText50"},
    {Field::CVapor, "C-Vapor:", 45, 549, 57, kRight, 11, "Cal/gK", kPlain, 551, 550, 0,
     "StaticText51", "StaticText53", "StaticText52", "StaticText54"},
    {Field::Resistance, "R:", 35, 570, 67, kRight, 11, "K-m/W", kPlain, 571, 570, 1,
     "StaticText25", "StaticText57", "StaticText61", "StaticText70"},
    {Field::VaporTemp, "Vapor Temp:", 26, 590, 76, kRight, 11, "K", kPlain, 591, 591, 1,
     "StaticText67", "StaticText77", "StaticText78", "StaticText79"},
    {Field::MeltTemp, "Melt Temp:", 1, 610, 101, kRight, 11, "K", kPlain, 612, 612, 0,
     "StaticText66", "StaticText74", "StaticText75", "StaticText76"},
};

// The ten names must follow the numeric order of Field, since addBody indexes them by it. A name
// left out would still compile and leave a null pointer in the last slot.
constexpr BodyControls kBodyA{"PopupMenu2", "varcheck1",
                              {"systemtemp", "systemvolume", "capacitanceA1", "meltspecificA", "capacitanceA2",
                               "solidspecificA", "capacitanceA3", "resistance1", "vapor1", "melt1"}};
constexpr BodyControls kBodyB{"PopupMenu3", "varcheck2",
                              {"bathtemp", "bathvolume", "capacitanceB1", "meltspecificB", "capacitanceB2",
                               "solidspecificB", "capacitanceB3", "resistance2", "vapor2", "melt2"}};

// Added to the x of captions, medium chooser and switch. The group boxes, text fields and unit
// labels have their own x for each body in addBody.
constexpr int kBodyBShift = 221;

// Appends one body's group: the box first, so that the controls inside it lie on top, then the
// medium chooser with its label, the switch, and a caption, text field and unit for each row of
// kFieldRows.
void addBody(std::vector<ControlRow>& rows, BodyId body) {
    const bool a = body == BodyId::A;
    const BodyControls& c = bodyControls(body);
    const int shift = a ? 0 : kBodyBShift;
    rows.push_back({K::GroupBox, a ? "GroupBox3" : "GroupBox4", H::Window, a ? 34 : 257, 332, a ? 207 : 203, 309,
                    a ? "System Options (A)" : "Heat Bath Options (B)", 0, kPlain});
    rows.push_back({K::Label, a ? "StaticText4" : "StaticText11", H::Window, 42 + shift, 368, 58, 20, "Medium:", 13,
                    kRight});
    rows.push_back({K::PopupMenu, c.medium, H::Window, 110 + shift, 367, 104, 21, "", 0, kPlain});
    // Starts disabled, so the switch can't be used until other code enables it.
    rows.push_back({K::CheckBox, c.debyeSwitch, H::Window, 56 + shift, 400, 166, 21, "Variable Heat Capacitance", 11,
                    kDisabled});
    for (std::size_t i = 0; i < std::size(kFieldRows); ++i) {
        const FieldRow& r = kFieldRows[i];
        const int top = a ? r.fieldTopA : r.fieldTopB;
        // Keeps the caption as far above its field in B as in A. For Temperature the distance is
        // 430 - 427 = 3, so B's caption stands at 427 - 3 = 424.
        const int labelTop = top - (r.fieldTopA - r.labelTop);
        // 329 is A's 108 moved by kBodyBShift, while B's units at 416 are moved by 219 only. With
        // the one-point shift, Resistance and VaporTemp get 328 and 415.
        const int fieldX = a ? 108 : 329 - r.fieldShiftB;
        const int unitX = a ? 197 : 416 - r.fieldShiftB;
        // Goes by position in kFieldRows, not by the unit's text: Temperature and Mass have to
        // stay the first two rows, or a longer unit such as "Cal/gK" would get the 23-point label.
        const bool small = i < 2;  // "K" and "g"
        const char* labelName = a ? r.labelNameA : r.labelNameB;
        const char* unitName = a ? r.unitNameA : r.unitNameB;
        rows.push_back({K::Label, labelName, H::Window, r.labelX + shift, labelTop, r.labelWidth, 18, r.label,
                        r.labelPoints, r.labelStyle});
        // Created without text, unlike "EditField2" with its "750"; the body's values have to be
        // filled in later.
        rows.push_back({K::TextField, c.fields[std::size_t(r.field)], H::Window, fieldX, top, 80, 18, "", 10, kPlain});
        rows.push_back({K::Label, unitName, H::Window, unitX, top - 1, small ? 23 : 40, small ? 18 : 21, r.unit, 11,
                        r.unitStyle});
    }
}

// The order here is the stacking order. GroupBox1 spans x 19 to 475 and y 32 to 686 and so
// encloses both bodies' groups, which is why its row precedes the addBody calls.
std::vector<ControlRow> buildRows() {
    std::vector<ControlRow> rows = {
        // Results: the tab panel with its "Graphs" and "Table" pages.
        {K::TabPanel, "TabPanel1", H::Window, kTabPanelX, kTabPanelY, 504, 630, "Graphs\rTable", 0, kPlain},
        {K::Slider, "Slider1", H::GraphsTab, 880, 581, 84, 18, "", 0, kPlain},
        {K::Label, "StaticText32", H::GraphsTab, 778, 577, 100, 20, "Time Increment:", 11, kPlain},
        {K::Label, "StaticText33", H::GraphsTab, 778, 597, 89, 13, "(0.10 s)", 9, kCentre},
        {K::TextField, "EditField2", H::GraphsTab, 652, 581, 56, 22, "750", 0, kPlain},
        {K::Label, "StaticText80", H::GraphsTab, 550, 584, 94, 15, "Graph time span:", 11, kPlain},
        {K::Label, "StaticText81", H::GraphsTab, 719, 582, 22, 17, "s", 11, kPlain},
        {K::Label, "StaticText28", H::GraphsTab, 550, 523, 100, 20, "Tb = n/a", 11, kPlain},
        {K::Label, "StaticText26", H::GraphsTab, 869, 542, 100, 20, "", 11, kPlain},
        {K::Label, "StaticText27", H::GraphsTab, 869, 523, 100, 20, "", 11, kPlain},
        {K::PopupMenu, "PopupMenu6", H::GraphsTab, 550, 64, 251, 22, "", 0, kPlain},
        {K::RunCanvas, "Canvas2", H::GraphsTab, 550, 102, kCanvasWidth, kCanvasHeight, "", 0, kPlain},
        {K::List, "ListBox1", H::TableTab, 521, 95, 471, 483, "", 11, kPlain},
        {K::BevelButton, "BevelButton3", H::GraphsTab, 904, 64, 60, 22, "Next", 0, kPlain},
        {K::BevelButton, "BevelButton4", H::GraphsTab, 821, 64, 70, 22, "Previous", 0, kPlain},
        // Set-up: mode chooser, the system-on-bath diagram and the contact area.
        {K::GroupBox, "GroupBox1", H::Window, 19, 32, 456, 654, "", 0, kPlain},
        {K::PopupMenu, "PopupMenu5", H::Window, 42, 45, 255, 22, "", 0, kPlain},
        {K::BevelButton, "BevelButton2", H::Window, 309, 45, 70, 22, "Previous", 0, kDisabled},
        {K::BevelButton, "BevelButton1", H::Window, 388, 45, 60, 22, "Next", 0, kPlain},
        {K::BathBox, "RoundRectangle1", H::Window, 133, 184, 243, 120, "", 0, kPlain},
        {K::Label, "bath2", H::Window, 140, 233, 230, 20, "Infinite Heat Bath", 18, kBold | kCentre | kOnColour},
        {K::SystemBox, "RoundRectangle2", H::Window, 187, 87, 141, 100, "", 0, kPlain},
        {K::Label, "bath1", H::Window, 190, 127, 136, 20, "System", 18, kBold | kCentre | kOnColour},
        {K::Label, "StaticText82", H::Window, 34, 653, 154, 20, "Thermal Contact Area:", 13, kPlain},
        {K::TextField, "EditField3", H::Window, 187, 653, 80, 22, "", 0, kPlain},
        {K::Label, "StaticText83", H::Window, 278, 653, 100, 20, "m²", 13, kPlain},
    };
    addBody(rows, BodyId::A);
    addBody(rows, BodyId::B);
    // A separate list because these rows must follow the ones addBody appends. The hidden
    // "PushButton3" still gets a row, so it exists and can be found by name.
    const std::vector<ControlRow> buttons = {
        // The line about the run, beside Stop and Start: why a run is held.
        {K::Label, "runNote", H::Window, 502, 648, 240, 52, "", 11, kWrap | kWarning},
        {K::PushButton, "PushButton3", H::Window, 749, 663, 80, 20, "Options", 0, kHidden},
        {K::PushButton, "PushButton2", H::Window, 837, 663, 80, 20, "Stop", 0, kPlain},
        {K::PushButton, "PushButton1", H::Window, 926, 663, 80, 20, "Start", 0, kDefault},
    };
    rows.insert(rows.end(), buttons.begin(), buttons.end());
    return rows;
}

}  // namespace

// The local static is filled once, even if several threads make the first call together, and isn't
// changed afterwards, so references to its rows stay valid until the program ends.
const std::vector<ControlRow>& controlRows() {
    static const std::vector<ControlRow> rows = buildRows();
    return rows;
}

const BodyControls& bodyControls(BodyId body) { return body == BodyId::A ? kBodyA : kBodyB; }

// One caption serves both bodies. A Field without a row in kFieldRows yields an empty string,
// never null.
const char* fieldCaption(Field field) {
    for (const FieldRow& r : kFieldRows)
        if (r.field == field) return r.label;
    return "";
}

}  // namespace orrimax::thermo
