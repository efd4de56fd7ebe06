#pragma once
// The pictures of the quadratic window's root-status badge and help icon,
// each a 72-dpi and a 144-dpi variant. The window keeps no scale of its own:
// its scaling factor is 0, so the 72-dpi variants are drawn at their own size
// (the pictures are vector art, sharp at any pixel ratio).
#include "core/quadratic/quadratic_solver.h"

namespace orrimax::quadratic {

struct PicturePair {
    const char* small = "";  // 72-dpi variant; empty: nothing drawn
    const char* large = "";  // 144-dpi variant
};

inline constexpr float kScalingFactor = 0;

inline PicturePair badgePictures(RootStatus status) {
    switch (status) {
        case RootStatus::NoRealRoots: return {"real_warning72", "real_warning144"};
        case RootStatus::OneSolution: return {"one_solution72", "one_solution144"};
        default: return {};
    }
}

inline PicturePair helpIconPictures(bool pointerOver) {
    return pointerOver ? PicturePair{"orange_questionmark72", "orange_questionmark144"}
                       : PicturePair{"gray_questionmark72", "gray_questionmark144"};
}

}  // namespace orrimax::quadratic
