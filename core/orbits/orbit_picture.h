#pragma once
// The orbit picture: a 400 x 400 drawing (origin top left, y downward, pixels)
// made from the two slider positions alone, as drawing primitives.
//
//   W = width slider (0..400): the orbit's full width in pixels
//   H = 400 − height slider:   its full height in pixels
//   h = trunc(W / 2), v = trunc(H / 2): the half-axes in whole pixels
//   c = trunc(√|h² − v²|): the distance of each focus from the centre (200, 200)
//
// Wide orbits (h > v) have a horizontal green major axis and the Sun at the
// left focus, tall ones (v > h) a vertical major axis and the Sun at the lower
// focus; a circle (h = v) has two blue axes and the Sun alone at the centre.
// The outline and the axes use the exact halves W/2 and H/2; where the outline
// reaches the picture's edge it is pulled in by half its pen, so it is drawn
// whole. The Sun (a disc
// 10 pixels across) and the empty focus (6 pixels) are centred on the foci
// (200 ∓ c, 200) of a wide orbit or (200, 200 ± c) of a tall one.
#include "core/colour/rgb.h"
#include "core/draw/picture.h"

namespace orrimax::orbits {

inline constexpr int kPictureSize = 400;
inline constexpr int kSliderMax = 400;

inline constexpr Rgb kSpace{0, 0, 80};
inline constexpr Rgb kOutline{230, 230, 230};
inline constexpr Rgb kMajorAxis{65, 125, 0};
inline constexpr Rgb kMinorAxis{255, 125, 0};
inline constexpr Rgb kCircleAxis{0, 0, 255};
inline constexpr Rgb kSun{255, 255, 0};
inline constexpr Rgb kEmptyFocus{200, 200, 200};

enum class OrbitShape { Wide, Tall, Circular };

struct OrbitGeometry {
    int h = 0, v = 0, c = 0;
    OrbitShape shape = OrbitShape::Circular;
};

// Slider values outside 0..400 are taken at the nearest end.
OrbitGeometry orbitGeometry(int widthSlider, int heightSlider);

// A new picture of the orbit for the two slider positions.
draw::Picture orbitPicture(int widthSlider, int heightSlider);

}  // namespace orrimax::orbits
