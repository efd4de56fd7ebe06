#pragma once
// Cutting a line segment to an axis-aligned box (Liang-Barsky), in picture
// coordinates (pixels, y downward).

namespace orrimax::draw {

// A box's edges; an infinite edge leaves that side open.
struct Box {
    double left, top, right, bottom;
};

// Cuts segment (x1, y1)-(x2, y2) to `box`; false when nothing of it lies
// inside. The test works on half coordinates, whose differences never
// overflow; an end cut at an edge lies on that edge exactly and takes its
// other coordinate along the segment. The ends must be finite.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, const Box& box);

}  // namespace orrimax::draw
