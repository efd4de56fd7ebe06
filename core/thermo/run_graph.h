#pragma once
// The run's two graph pictures: their frames (background, grid, temperature
// tick labels) and the points each step adds.
//
// Geometry in pixels, origin at the top left, y downward. The pictures are
// 415 × 415; frames are laid out for the 415 × 417 graph canvas, which shows
// the picture stretched to its own size.
//
// Temperature points: x = time / span · 415; y = 0 stands for the hotter
// initial temperature and 415 for the colder one. Entropy points: y = 208 − 10·S
// (S in J/K), so zero lies at 208 and ten pixels stand for one J/K.
#include <array>
#include <string>
#include <vector>

#include "core/colour/rgb.h"

namespace orrimax::thermo {

inline constexpr int kPictureSize = 415;
inline constexpr int kCanvasWidth = 415;
inline constexpr int kCanvasHeight = 417;
inline constexpr int kGridStep = 30;
inline constexpr int kTickLabelCount = 13;

// Colours of the pictures and of the canvas background.
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kPictureGrid{238, 243, 254};
inline constexpr Rgb kCanvasGrid{212, 233, 255};
inline constexpr Rgb kFrame{100, 100, 100};
inline constexpr Rgb kTickText{180, 180, 180};
inline constexpr Rgb kHotterBody{25, 25, 125};
inline constexpr Rgb kColderBody{59, 120, 59};
inline constexpr Rgb kEntropyPoint{235, 0, 0};

// Rows of the grid for a height h: every 30 px above and below ceil(h/2),
// none at the middle itself; columns every 30 px from 0 while below w.
// Lines that fall outside the surface are left out.
std::vector<double> gridRows(double height);
std::vector<double> gridColumns(double width);

struct TickLabel {
    std::string text;  // the temperature under the mask "##.#"
    double x, y;       // left edge and baseline
};
// Thirteen labels, one above each of the rows at y = 29, 59, ..., 389 (the
// middle one above y = 209, where no row is drawn), each giving the temperature
// that the points have at that row: hot − |Tb − Ts| · y / 415.
std::array<TickLabel, kTickLabelCount> temperatureLabels(float systemTemp, float bathTemp);

enum class Picture { Temperature = 0, Entropy = 1 };

struct GraphPoint {
    Picture picture;
    double x, y;  // top left of a 2 × 2 oval outline
    Rgb colour;
};

// The points of one step, in drawing order: the two temperature points
// (hotter body first; none when the initial temperatures are equal, which
// leaves no scale), then the entropy points of A and of B. A point whose
// place is not a finite number is left out.
struct StepPoints {
    std::array<GraphPoint, 4> points{};
    int count = 0;
};
StepPoints stepPoints(float time, float span, float tempA, float tempB, float t0A, float t0B, float entropyA,
                      float entropyB);

}  // namespace orrimax::thermo
