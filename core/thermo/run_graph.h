#pragma once
// The run's two graph pictures: their frames (background, grid, labelled
// axes) and the points each step adds, and the canvas's grid behind them.
//
// Geometry in pixels, origin at the top left, y downward. The pictures are
// 415 × 415; frames are laid out for the 415 × 417 graph canvas, which shows
// the picture stretched to its own size. The points go into the plot area
// kPlot; the labels stand in the strips around it (the temperatures on the
// left, the times along the foot), so no curve runs over a label.
//
// Temperature points: x = left + time / span · width of kPlot; the hotter
// initial temperature lies at its top, the colder at its bottom. Entropy
// points: y = kEntropyZero − 10·S (S in J/K), so ten pixels stand for one J/K.
// A point whose mark would leave the plot area is left out.
#include <array>
#include <string>
#include <vector>

#include "core/colour/rgb.h"

namespace orrimax::thermo {

inline constexpr int kPictureSize = 415;
inline constexpr int kCanvasWidth = 415;
inline constexpr int kCanvasHeight = 417;
inline constexpr int kGridStep = 30;

// Colours of the pictures and of the canvas background.
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kPictureGrid{238, 243, 254};
inline constexpr Rgb kCanvasGrid{212, 233, 255};
inline constexpr Rgb kFrame{100, 100, 100};
inline constexpr Rgb kTickText{180, 180, 180};
inline constexpr Rgb kHotterBody{25, 25, 125};
inline constexpr Rgb kColderBody{59, 120, 59};
inline constexpr Rgb kEntropyPoint{235, 0, 0};

// Rows of the canvas's grid for a height h:
// every 30 px above and below ceil(h/2), none at the middle itself; columns
// every 30 px from 0 while below w. Lines that fall outside the surface are
// left out.
std::vector<double> gridRows(double height);
std::vector<double> gridColumns(double width);

// The plot area: values map onto this rectangle (time 0 at `left`, the
// graph span at `right`; the hotter initial temperature at `top`, the colder
// at `bottom`). Left of it stand the temperature labels, below it the time
// labels.
struct PlotArea {
    double left, top, right, bottom;
};
inline constexpr PlotArea kPlot{38, 3, 410, 397};
// A point is a 2 × 2 outline centred on its value, drawn with a 1 px pen:
// its ink reaches this far around the value.
inline constexpr double kMarkReach = 1.5;
// Where the curves' ink may lie: kPlot grown by kMarkReach. The grid lines
// span it; the labels stay outside it.
inline constexpr PlotArea kInk{kPlot.left - kMarkReach, kPlot.top - kMarkReach, kPlot.right + kMarkReach,
                               kPlot.bottom + kMarkReach};
// Zero entropy, halfway down the plot area.
inline constexpr double kEntropyZero = 200;

// A tick of the pictures' axes: a grid line at a round value, and its text.
struct AxisTick {
    double pos;        // px: the y of a temperature row, the x of a time column
    std::string text;  // the value; the last time tick carries the unit, " s"
};

// Multiples of one round step (1, 2 or 5 times a power of ten) from `low` to
// `high`: the smallest such step that gives at most `most` + 1 of them.
// None when the span is empty or no number.
std::vector<double> roundValues(double low, double high, int most);

// The temperature picture's rows and their labels: round temperatures
// between the two initial ones, on the points' scale; none when the
// temperatures are equal.
std::vector<AxisTick> temperatureTicks(float systemTemp, float bathTemp);
// Both pictures' columns and the time labels along their foot: round times
// from 0 to the graph span, on the points' scale.
std::vector<AxisTick> timeTicks(float span);
// The entropy picture's rows: every 3 J/K (30 px) from zero, within the plot area.
std::vector<double> entropyRows();

// The frame a run's pictures are drawn with at Start.
struct Frame {
    std::vector<AxisTick> temperature;  // rows of the temperature picture
    std::vector<AxisTick> time;         // columns of both pictures
};

enum class Picture { Temperature = 0, Entropy = 1 };

struct GraphPoint {
    Picture picture;
    double x, y;  // top left of a 2 × 2 oval outline centred on the value
    Rgb colour;
};

// The points of one step, in drawing order: the two temperature points
// (hotter body first; none when the initial temperatures are equal, which
// leaves no scale), then the entropy points of A and of B. A point whose
// place is not a finite number, or lies outside the plot area (a time past
// the span, an entropy beyond ±19.7 J/K), is left out.
struct StepPoints {
    std::array<GraphPoint, 4> points{};
    int count = 0;
};
StepPoints stepPoints(float time, float span, float tempA, float tempB, float t0A, float t0B, float entropyA,
                      float entropyB);

}  // namespace orrimax::thermo
