#pragma once
// The labels the simulator writes: result pages, grid-size labels and the
// pointer read-out strip. Each is named here by what it shows; kPanelLabelNames
// holds the object name of its label in the window.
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

inline constexpr std::array<std::string_view, kPanelLabelCount> kPanelLabelNames = {
    "draginitialvelocity", "dragvxvelocity", "dragvyvelocity", "dgravity", "dangle", "timedrag",
    "draggingdistance", "dragfinalvelocity", "dragheighttime", "dragfke", "dragheightmax",
    "initialvelocityd", "vhorizontalcomponentd", "vverticalcomponentd", "finalvelocityd", "gravityd",
    "thetad", "timed", "distanced", "heightmaximumdistanced", "heighttimed", "StaticText22",
    "basictime", "dragtime", "minustime", "basicdistance", "dragdistance", "minusdistance",
    "compareheightmaxtime", "compareheightmaxtimedrag", "heighttimedifference", "cheightmax",
    "cdheightmax", "cheightdifference", "cfinalvelocity", "cdfinalvelocity", "vfdifference",
    "StaticText11", "StaticText18",
    "StaticText13", "StaticText12", "StaticText14", "vx_text", "vy_text", "vmag_text", "theta_text",
};

inline constexpr std::size_t labelIndex(PanelLabel l) { return static_cast<std::size_t>(l); }
inline constexpr std::string_view labelName(PanelLabel l) { return kPanelLabelNames[labelIndex(l)]; }

// The texts written into the labels; a label never written shows its layout text.
class LabelBoard {
public:
    void set(PanelLabel l, std::string text) { texts_[labelIndex(l)] = std::move(text); }
    const std::optional<std::string>& text(PanelLabel l) const { return texts_[labelIndex(l)]; }

private:
    std::array<std::optional<std::string>, kPanelLabelCount> texts_;
};

}  // namespace orrimax::projectile
