#pragma once
// The motion window's graph columns: where each graph's title, canvas,
// read-outs and zoom slider lie, shared by the code that builds the
// "Graphs" page and the code that writes the zoom read-outs.
#include <QRect>

#include "core/motion/motion_graph.h"

namespace orrimax::motion {

// One graph column of the "Graphs" page, in window coordinates. The three
// columns share their title row and their read-out box's top, so the three
// graphs read as one row.
struct GraphColumn {
    Graph graph;
    const char* titleName;
    const char* title;
    QRect titleBox;
    const char* canvas;
    int left;
    const char* box;
    int boxTop;
    const char* timeLabel;
    QRect timeBox;
    const char* valueLabel;
    const char* valueText;
    QRect valueBox;
    const char* zoomCaption;
    QRect zoomCaptionBox;
    const char* slider;
    QRect sliderBox;
    const char* zoomLabel;
    QRect zoomLabelBox;
};
// clang-format off
inline const GraphColumn kColumns[] = {
    {Graph::Position, "StaticText1", "Position (m) vs. Time (s)", {255, 63, 300, 17}, "pgraph", 255,
     "RoundRectangle1", 352, "time1", {275, 363, 110, 23}, "positiontext", "\u2206Y = ", {425, 363, 110, 23},
     "StaticText8", {275, 395, 45, 20}, "Slider1", {324, 397, 155, 20}, "zoomtexta", {491, 392, 48, 20}},
    {Graph::Velocity, "StaticText2", "Velocity (m/s) vs. Time (s)", {582, 63, 299, 17}, "vgraph", 582,
     "RoundRectangle2", 352, "time2", {597, 363, 110, 23}, "velocitytext", "V = ", {752, 363, 110, 23},
     "StaticText9", {597, 395, 45, 20}, "Slider2", {654, 398, 155, 20}, "zoomtextb", {821, 390, 48, 20}},
    {Graph::Acceleration, "StaticText3", "Acceleration (m/s\u00b2) vs. Time (s)", {910, 63, 300, 17}, "agraph", 910,
     "RoundRectangle3", 352, "time3", {931, 363, 110, 23}, "accelerationtext", "A =", {1080, 363, 110, 23},
     "StaticText10", {931, 395, 45, 20}, "Slider3", {983, 398, 155, 20}, "zoomtextc", {1150, 395, 48, 20}},
};
// clang-format on

}  // namespace orrimax::motion
