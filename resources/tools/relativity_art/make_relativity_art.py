#!/usr/bin/env python3
"""Writes the relativistic-effects tool's pictures into resources/relativity/.

Run from anywhere: python3 resources/tools/relativity_art/make_relativity_art.py
The SVG files it writes are committed; edit the drawings here and run it
again rather than editing the output by hand.

- relativity_light_clock: the light-clock figures of the first help page, a
  clock at rest and the same clock moving, seen at three moments. Drawn in
  the help window's own coordinates (points), so the canvas that shows it
  sits exactly over the labels placed around it.
- toolbar_rurudaruzizezo: the tool's icon on the help browser's page, in the
  flat style of the toolbar icons.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

from artkit.palette import (ARM, BLACK, BLUE, GREEN, LIGHT_PATH, MIRROR, NAVY, ORANGE,  # noqa: E402
                            PHOTON, UPRIGHT, WHITE)
from artkit.svgkit import arrow, card, circle, document, element, group, line, rect  # noqa: E402

RESOURCES = os.path.normpath(os.path.join(HERE, "..", ".."))

# The figure's area in the help window: left, top, width, height.
AREA = (24, 48, 264, 400)

INK = BLACK

# Top-left corners of each clock's top arm: the clock at rest, then the
# moving clock at its three moments, 92 points apart.
CLOCKS = [(47, 55), (54, 274), (146, 274), (238, 274)]

# (x1, y1, x2, y2, colour, width): the dimension marks and the light path.
LINES = [
    # L of the clock at rest: ticks level with the mirrors, shafts broken around "L".
    (96, 61, 102, 61, INK, 1), (99, 122, 99, 61, INK, 1),
    (96, 202, 102, 202, INK, 1), (99, 202, 99, 141, INK, 1),
    # L of the moving clock.
    (33, 279, 39, 279, INK, 1), (36, 340, 36, 279, INK, 1),
    (33, 420, 39, 420, INK, 1), (36, 420, 36, 359, INK, 1),
    # The light path: the rise and the descent, each broken around ".5ct".
    (122, 360, 84, 420, LIGHT_PATH, 2), (176, 282, 136, 343, LIGHT_PATH, 2),
    (180, 283, 221, 344, LIGHT_PATH, 2), (232, 360, 274, 423, LIGHT_PATH, 2),
    # Ticks under the three moving clocks and the two ".5vt" dimensions.
    (83, 433, 83, 443, INK, 1), (178, 433, 178, 443, INK, 1), (269, 431, 269, 441, INK, 1),
    (84, 437, 113, 437, INK, 1), (146, 437, 175, 437, INK, 1),
    (170, 438, 208, 438, INK, 1), (240, 435, 269, 435, INK, 1),
]


def box(x, y, w, h, fill):
    """A filled rectangle with a one-point black border inside its box."""
    return rect(x + 0.5, y + 0.5, w - 1, h - 1, fill, stroke=INK, width=1)


def clock(x, y):
    """Upright, top arm, top mirror, bottom arm, bottom mirror, the last on top."""
    return [box(x, y + 3, 8, 151, UPRIGHT), box(x, y, 41, 4, ARM), box(x + 21, y + 3, 20, 4, MIRROR),
            box(x, y + 150, 41, 4, ARM), box(x + 21, y + 147, 20, 4, MIRROR)]


def crisp(v, width):
    """A one-point line on a whole coordinate is drawn through the middle of its pixel."""
    return v + 0.5 if width == 1 else v


def light_clock():
    left, top, width, height = AREA
    parts = []
    for x, y in CLOCKS:
        parts += clock(x, y)
    parts.append(element("ellipse", cx="78", cy="128", rx="2.5", ry="2.5", fill=PHOTON, stroke=INK,
                         stroke_width="1"))
    for x1, y1, x2, y2, colour, w in LINES:
        vertical, horizontal = x1 == x2, y1 == y2
        parts.append(line(crisp(x1, w) if vertical else x1, crisp(y1, w) if horizontal else y1,
                          crisp(x2, w) if vertical else x2, crisp(y2, w) if horizontal else y2,
                          colour, w, stroke_linecap="butt"))
    body = [group(parts, transform="translate(%d %d)" % (-left, -top))]
    return document(width, height, "The light clock at rest and in motion", body)


def help_icon():
    """A light clock between its mirrors, the photon's zigzag and the motion arrow."""
    zigzag = [(14, 46), (25, 17), (36, 46), (47, 17)]
    path = "M" + " L".join("%d %d" % p for p in zigzag)
    return document(64, 64, "RurudaruzizeZO (help page)", [
        card(),
        line(9, 13, 52, 13, NAVY, 3, stroke_linecap="round"),
        line(9, 50, 52, 50, NAVY, 3, stroke_linecap="round"),
        element("path", d=path, fill="none", stroke=ORANGE, stroke_width="2.4", stroke_linejoin="round",
                stroke_linecap="round"),
        circle(47, 17, 3.2, WHITE, stroke=ORANGE, width=1.8),
        arrow(14, 57, 52, 57, BLUE, 2.4, head=6),
        circle(14, 46, 2.2, GREEN),
    ])


PICTURES = [
    ("relativity_light_clock", light_clock),
    ("toolbar_rurudaruzizezo", help_icon),
]


def main():
    target = os.path.join(RESOURCES, "relativity")
    os.makedirs(target, exist_ok=True)
    for name, draw in PICTURES:
        with open(os.path.join(target, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())
    print("relativity: %d pictures" % len(PICTURES))


if __name__ == "__main__":
    main()
