#pragma once
// Dots of the colon-form composer: each flight marked at every fiftieth of its
// landing time, from 1/50 to ten times that time (n = 1..500, c = n / 50), as
// filled 5 x 5 ovals whose bounding box's corner sits on the point
//   px = x / s * 500,  py = 500 - y / s * 500,   s = the graph's extent.
// Ideal point at t = c T: x = vx0 t, y = vy0 T c - 0.5 g T c T c + yi.
// Drag point at t = c T_d: the closed form of drag_flight.h.
// The dots take the picture's current colour and pen; the ideal dot of a step
// comes before the drag dot.
#include "core/projectile/drag_flight.h"
#include "core/projectile/flight_picture.h"

namespace orrimax::projectile {

struct ColonDots {
    double extent = 0;  // s, m
    double vx0 = 0, vy0 = 0, g = 0, yi = 0, T = 0;
    bool idealOn = true;
    DragMotion drag;
    double dragTime = 0;
    bool dragOn = false;
};

void drawColonDots(draw::Picture& pic, const ColonDots& d);

}  // namespace orrimax::projectile
