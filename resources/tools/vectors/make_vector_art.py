"""Pictures of the vector calculator: the eight quadrant diagrams and the
help page's plane vector.

Python 3, standard library only; it draws with the shared kit of
resources/tools/artkit/. Run

    python3 resources/tools/vectors/make_vector_art.py

and commit the regenerated files under resources/vectors/.

A quadrant diagram shows the two axes, the quadrant tinted, the vector from
the origin into it and the arc of its angle, measured from the horizontal
axis (quadHhorizontal) or from the vertical axis (quadNvertical). The
diagrams are drawn on 60 x 60 units and shown at 50 x 50 and 30 x 30 points.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

from artkit.palette import BLUE, GREEN, LIGHT, NAVY, ORANGE, WHITE  # noqa: E402
from artkit.svgkit import arrow, document, line, polygon, polyline, rect, text, tint  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "vectors"))

SIZE = 60
CENTRE = SIZE / 2
VECTOR = 25        # length of the drawn vector
ARC = 14           # radius of the angle's arc
ANGLE = 35         # the drawn angle from the reference axis, degrees

# Quadrant: its middle direction, and the reference axes' directions nearest to it.
QUADRANTS = {
    1: {"middle": 45, "horizontal": 0, "vertical": 90},
    2: {"middle": 135, "horizontal": 180, "vertical": 90},
    3: {"middle": 225, "horizontal": 180, "vertical": 270},
    4: {"middle": 315, "horizontal": 360, "vertical": 270},
}


def point(direction, radius):
    """Canvas point at a direction (degrees counterclockwise from +x) and distance from the centre."""
    a = math.radians(direction)
    return CENTRE + radius * math.cos(a), CENTRE - radius * math.sin(a)


def quadrant_tile(quadrant):
    """The tinted square of a quadrant."""
    middle = QUADRANTS[quadrant]["middle"]
    x = CENTRE if math.cos(math.radians(middle)) > 0 else 4
    y = 4 if math.sin(math.radians(middle)) > 0 else CENTRE
    return rect(x, y, CENTRE - 4, CENTRE - 4, tint(BLUE, 0.16))


def axes():
    return [arrow(CENTRE, SIZE - 4, CENTRE, 3, NAVY, 2.2, head=6),
            arrow(4, CENTRE, SIZE - 3, CENTRE, NAVY, 2.2, head=6)]


def quadrant_diagram(quadrant, reference):
    q = QUADRANTS[quadrant]
    axis = q[reference]
    turn = 1 if q["middle"] > axis else -1
    direction = axis + turn * ANGLE
    arc = polyline([point(axis + turn * ANGLE * i / 16, ARC) for i in range(17)], ORANGE, 2.2)
    # The reference axis's half that the angle is measured from, drawn over in orange.
    ref_end = point(axis, CENTRE - 11)
    reference_line = line(CENTRE, CENTRE, ref_end[0], ref_end[1], ORANGE, 3)
    tip = point(direction, VECTOR)
    body = [rect(1, 1, SIZE - 2, SIZE - 2, WHITE, stroke=tint(NAVY, 0.35), width=1.2, radius=6),
            quadrant_tile(quadrant)] + axes() + [reference_line, arc,
                                                 arrow(CENTRE, CENTRE, tip[0], tip[1], BLUE, 3.4, head=9)]
    name = "quad%d%s" % (quadrant, reference)
    title = "Quadrant %d, angle from the %s axis" % (quadrant, reference)
    return name, document(SIZE, SIZE, title, body)


def plane(x, y, heading, scale):
    """A small aeroplane seen from above, nose toward `heading` (degrees counterclockwise from +x)."""
    outline = [(10, 0), (4, 1.4), (1, 8), (-1.5, 8), (0, 1.4), (-6, 1.2), (-8, 4), (-9.5, 4), (-8.5, 0),
               (-9.5, -4), (-8, -4), (-6, -1.2), (0, -1.4), (-1.5, -8), (1, -8), (4, -1.4)]
    a = math.radians(heading)
    pts = [(x + scale * (px * math.cos(a) - py * math.sin(a)), y - scale * (px * math.sin(a) + py * math.cos(a)))
           for px, py in outline]
    return polygon(pts, NAVY, stroke=NAVY, width=0.8, stroke_linejoin="round")


def plane_vector():
    """The worked example: 100 MPH at 60º North of East and its two components."""
    w, h = 150, 200
    ox, oy = 22, 178
    k = 1.36
    tx, ty = ox + 100 * k * math.cos(math.radians(60)), oy - 100 * k * math.sin(math.radians(60))
    arc = polyline([(ox + 22 * math.cos(math.radians(60 * i / 16)), oy - 22 * math.sin(math.radians(60 * i / 16)))
                    for i in range(17)], ORANGE, 2.6)
    body = [rect(1, 1, w - 2, h - 2, LIGHT, stroke=tint(NAVY, 0.35), width=1.5, radius=10),
            arrow(ox, oy, tx, oy, GREEN, 3.4, head=9),
            arrow(tx, oy, tx, ty, ORANGE, 3.4, head=9),
            arrow(ox, oy, tx, ty, BLUE, 4.2, head=11),
            rect(tx - 9, oy - 9, 9, 9, "none", stroke=NAVY, width=1.2),
            arc,
            text(ox + 30, oy - 8, "60\u00BA", 12, anchor="start", bold=True),
            text((ox + tx) / 2, oy + 16, "Vx = 50", 12, fill=GREEN, bold=True),
            text(tx + 5, (oy + ty) / 2 + 4, "Vy", 12, fill=ORANGE, anchor="start", bold=True),
            text(tx + 5, (oy + ty) / 2 + 18, "86.6", 12, fill=ORANGE, anchor="start", bold=True),
            text(ox + 6, ty + 36, "100", 13, fill=BLUE, anchor="start", bold=True),
            text(ox + 6, ty + 50, "MPH", 12, fill=BLUE, anchor="start", bold=True),
            plane(tx, ty - 14, 60, 1.5)]
    return "PlaneVector", document(w, h, "A plane at 100 MPH, 60\u00BA North of East, and its components", body)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = [quadrant_diagram(q, ref) for ref in ("horizontal", "vertical") for q in (1, 2, 3, 4)]
    pictures.append(plane_vector())
    for name, svg in pictures:
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    print("wrote %d pictures to %s" % (len(pictures), OUT))


if __name__ == "__main__":
    main()
