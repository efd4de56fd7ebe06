#pragma once
// The texts of the relativity help pages: one row per label, placed in the
// help window's content coordinates.
#include <QRect>
#include <array>

namespace orrimax::relativity {

struct HelpLabel {
    int page;  // 0..2
    const char* name;
    const char* text;  // UTF-8
    QRect geometry;
    double points;
    bool paragraph;  // wraps inside its box
    bool centred;
};
extern const std::array<HelpLabel, 46> kHelpLabels;

// The light-clock figures of the first page, drawn behind its labels.
inline constexpr const char* kLightClockPicture = "relativity_light_clock";
inline constexpr QRect kLightClockArea{24, 48, 264, 400};

}  // namespace orrimax::relativity
