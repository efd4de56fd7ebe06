#pragma once
// The labels the simulator writes: result pages, grid-size labels and the
// pointer read-out strip. Each is named here by what it shows; kPanelLabels
// gives the object name of its label in the window.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::projectile {

enum class PanelLabel {
    // Drag page.
    draginitialvelocity, dragvxvelocity, dragvyvelocity, dgravity, dangle, timedrag,
    draggingdistance, dragfinalvelocity, dragheighttime, dragfke, dragheightmax,
    // Ideal page.
    initialvelocityd, vhorizontalcomponentd, vverticalcomponentd, finalvelocityd, gravityd,
    thetad, timed, distanced, heightmaximumdistanced, heighttimed, idealFke,
    // Comparison page.
    basictime, dragtime, minustime, basicdistance, dragdistance, minusdistance,
    compareheightmaxtime, compareheightmaxtimedrag, heighttimedifference, cheightmax,
    cdheightmax, cheightdifference, cfinalvelocity, cdfinalvelocity, vfdifference,
    // Grid size on the Ideal and Drag pages.
    idealGridSize, dragGridSize,
    // Pointer read-out strip.
    pointerX, pointerY, pointerTime, vx_text, vy_text, vmag_text, theta_text,
    Count
};

inline constexpr std::size_t kPanelLabelCount = static_cast<std::size_t>(PanelLabel::Count);

// The label each one is written into: its object name in the window.
struct PanelLabelRow {
    PanelLabel label;
    std::string_view objectName;
};

inline constexpr std::array<PanelLabelRow, kPanelLabelCount> kPanelLabels = {{
    {PanelLabel::draginitialvelocity, "draginitialvelocity"},
    {PanelLabel::dragvxvelocity, "dragvxvelocity"},
    {PanelLabel::dragvyvelocity, "dragvyvelocity"},
    {PanelLabel::dgravity, "dgravity"},
    {PanelLabel::dangle, "dangle"},
    {PanelLabel::timedrag, "timedrag"},
    {PanelLabel::draggingdistance, "draggingdistance"},
    {PanelLabel::dragfinalvelocity, "dragfinalvelocity"},
    {PanelLabel::dragheighttime, "dragheighttime"},
    {PanelLabel::dragfke, "dragfke"},
    {PanelLabel::dragheightmax, "dragheightmax"},
    {PanelLabel::initialvelocityd, "initialvelocityd"},
    {PanelLabel::vhorizontalcomponentd, "vhorizontalcomponentd"},
    {PanelLabel::vverticalcomponentd, "vverticalcomponentd"},
    {PanelLabel::finalvelocityd, "finalvelocityd"},
    {PanelLabel::gravityd, "gravityd"},
    {PanelLabel::thetad, "thetad"},
    {PanelLabel::timed, "timed"},
    {PanelLabel::distanced, "distanced"},
    {PanelLabel::heightmaximumdistanced, "heightmaximumdistanced"},
    {PanelLabel::heighttimed, "heighttimed"},
    {PanelLabel::idealFke, "StaticText22"},
    {PanelLabel::basictime, "basictime"},
    {PanelLabel::dragtime, "dragtime"},
    {PanelLabel::minustime, "minustime"},
    {PanelLabel::basicdistance, "basicdistance"},
    {PanelLabel::dragdistance, "dragdistance"},
    {PanelLabel::minusdistance, "minusdistance"},
    {PanelLabel::compareheightmaxtime, "compareheightmaxtime"},
    {PanelLabel::compareheightmaxtimedrag, "compareheightmaxtimedrag"},
    {PanelLabel::heighttimedifference, "heighttimedifference"},
    {PanelLabel::cheightmax, "cheightmax"},
    {PanelLabel::cdheightmax, "cdheightmax"},
    {PanelLabel::cheightdifference, "cheightdifference"},
    {PanelLabel::cfinalvelocity, "cfinalvelocity"},
    {PanelLabel::cdfinalvelocity, "cdfinalvelocity"},
    {PanelLabel::vfdifference, "vfdifference"},
    {PanelLabel::idealGridSize, "StaticText11"},
    {PanelLabel::dragGridSize, "StaticText18"},
    {PanelLabel::pointerX, "StaticText13"},
    {PanelLabel::pointerY, "StaticText12"},
    {PanelLabel::pointerTime, "StaticText14"},
    {PanelLabel::vx_text, "vx_text"},
    {PanelLabel::vy_text, "vy_text"},
    {PanelLabel::vmag_text, "vmag_text"},
    {PanelLabel::theta_text, "theta_text"},
}};

// Each row stands at its label's place, so finding a label's row is one subscript.
consteval bool panelRowsInOrder() {
    for (std::size_t i = 0; i < kPanelLabels.size(); ++i)
        if (static_cast<std::size_t>(kPanelLabels[i].label) != i) return false;
    return true;
}
static_assert(panelRowsInOrder(), "kPanelLabels must list the labels in their enum order");

inline constexpr std::size_t labelIndex(PanelLabel l) { return static_cast<std::size_t>(l); }
inline constexpr std::string_view labelName(PanelLabel l) { return kPanelLabels[labelIndex(l)].objectName; }

// The texts written into the labels; a label never written shows its layout text.
class LabelBoard {
public:
    // `compact`: the same text with its number in exponent form, for a label
    // too narrow for `text`; empty where the text has no such form.
    void set(PanelLabel l, std::string text, std::string compact = {}) {
        texts_[labelIndex(l)] = std::move(text);
        compacts_[labelIndex(l)] = std::move(compact);
    }
    const std::optional<std::string>& text(PanelLabel l) const { return texts_[labelIndex(l)]; }
    const std::string& compact(PanelLabel l) const { return compacts_[labelIndex(l)]; }

private:
    std::array<std::optional<std::string>, kPanelLabelCount> texts_;
    std::array<std::string, kPanelLabelCount> compacts_;
};

}  // namespace orrimax::projectile
