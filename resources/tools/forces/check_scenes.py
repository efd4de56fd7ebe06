#!/usr/bin/env python3
"""Checks the thirteen free-body scenes, with and without friction, for what
the eye catches at once: every arrow, string and label inside the drawing's
frame (800 wide, above the equation lines at y = 235), no label (a
force's, a block's name, an angle's) crossed by an arrow, a string or
another label, or touching an arrow's head (its own force's too), and no
block or arrow over a pulley's wheel.

    python3 resources/tools/forces/check_scenes.py

Prints each problem and exits with 1 when there is one. The kit records the
geometry as the scenes draw; its text boxes come from the DejaVu advance
widths, with the cap height and descent of the size."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from fbd_kit import Kit  # noqa: E402
from fbd_scenes import SETUPS  # noqa: E402

LEFT, TOP, RIGHT, BOTTOM = 2, 2, 798, 235
CLEARANCE = 4  # pixels kept between a label and any stroke
HEAD_CLEARANCE = 2  # pixels kept between a label and any arrow's head, its own too
WHEEL_CLEARANCE = 6  # pixels kept between a pulley's wheel and a block or an arrow


def overlaps(a, b):
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]


def segment_box_distance(p, q, box):
    """Least distance between segment p-q and a box (0 when they meet)."""
    _, x1, y1, x2, y2 = box

    def inside(pt):
        return x1 <= pt[0] <= x2 and y1 <= pt[1] <= y2
    if inside(p) or inside(q):
        return 0.0
    corners = [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]
    edges = list(zip(corners, corners[1:] + corners[:1]))
    if any(_cross(p, q, a, b) for a, b in edges):
        return 0.0
    return min([_point_segment(c, p, q) for c in corners] + [_point_segment(p, a, b) for a, b in edges] +
               [_point_segment(q, a, b) for a, b in edges])


def _cross(p, q, a, b):
    def side(o, s, t):
        return (s[0] - o[0]) * (t[1] - o[1]) - (s[1] - o[1]) * (t[0] - o[0])
    d1, d2, d3, d4 = side(a, b, p), side(a, b, q), side(p, q, a), side(p, q, b)
    return d1 * d2 < 0 and d3 * d4 < 0


def _point_segment(pt, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((pt[0] - a[0]) * dx + (pt[1] - a[1]) * dy) / L))
    return math.hypot(pt[0] - a[0] - t * dx, pt[1] - a[1] - t * dy)


def problems_of(letter, friction):
    kit = Kit(friction=friction)
    dict((l, d) for l, d, _ in SETUPS)[letter](kit)
    where = "%s %s friction: " % (letter, "with" if friction else "without")
    found = []
    for name, p, q, half in kit.strokes:
        for x, y in (p, q):
            if not (LEFT <= x - half and x + half <= RIGHT and TOP <= y - half and y + half <= BOTTOM):
                found.append(where + "%s reaches (%.0f, %.0f), outside the frame" % (name.split("#")[0], x, y))
    for box in kit.labels:
        name, x1, y1, x2, y2 = box
        if x1 < LEFT or x2 > RIGHT or y1 < TOP or y2 > BOTTOM:
            found.append(where + "%s (%.0f..%.0f, %.0f..%.0f) lies outside the frame" %
                         (name.split("#")[0], x1, x2, y1, y2))
        for stroke, p, q, half in kit.strokes:
            # A force's name stands just beside its own arrow; it only must not touch it.
            own = "#" in stroke and stroke.split("#")[1] == name.split("#")[-1]
            if stroke == name or (name.startswith("block") and stroke in ("ramp", "ground")):
                continue  # a block's name inside its own outline, on its surface
            # Outlines of bodies only must not touch a label; arrows and strings keep clear.
            body = stroke in ("ramp", "ground") or stroke.startswith("block")
            if segment_box_distance(p, q, box) < half + (0 if own or body else CLEARANCE):
                found.append(where + "%s crosses %s" % (stroke.split("#")[0], name.split("#")[0]))
        for head, corners in kit.heads:
            if min(segment_box_distance(p, q, box) for p, q in zip(corners, corners[1:] + corners[:1])) < HEAD_CLEARANCE:
                found.append(where + "%s touches the head of %s" % (name.split("#")[0], head.split("#")[0]))
    for centre, r in kit.wheels:
        for name, p, q, half in kit.strokes:
            if name.startswith("block") or name.startswith("arrow"):
                if _point_segment(centre, p, q) < r + half + WHEEL_CLEARANCE:
                    found.append(where + "%s comes over the pulley at (%.0f, %.0f)" %
                                 (name.split("#")[0], centre[0], centre[1]))
    for i, a in enumerate(kit.labels):
        for b in kit.labels[i + 1:]:
            if overlaps(a, b):
                found.append(where + "%s overlaps %s" % (a[0].split("#")[0], b[0].split("#")[0]))
    return found


def main():
    from make_forces_art import WITHOUT_FRICTION
    found = []
    for letter, _, _ in SETUPS:
        found += problems_of(letter, True)
        if letter in WITHOUT_FRICTION:
            found += problems_of(letter, False)
    for line in found:
        print(line)
    print("forces scenes: %d problems" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
