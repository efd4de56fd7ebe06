"""Circuit simulator pictures: the 24 grid tiles and the three loop-current markers.

Geometry. A wide cell is 60 x 45 and sits centred on a 3-unit black wire of the
circuit window, so the conductor is the band y 21..24 across the whole tile and
meets the window's wire at both edges. A tall cell (45 x 60) is the wide drawing
turned a quarter anticlockwise: the wide tile's left end becomes the tall tile's
bottom end and its right end the top, so the conductor is the band x 21..24.

Polarity. A source's signed voltage is the rise met when the cell is passed from
left to right (wide) or upward (tall); a (+/-) source stores the entered number
as it stands, so its "+" plate is on the right of a wide cell and at the top of a
tall cell. A (-/+) source is the mirror image: "+" on the left, or at the bottom.
The quarter turn carries one onto the other, so both orientations share a drawing.

Looks. Plain tiles are transparent but for the symbol and a backing strip in the
window's white that hides the window's wire where the symbol breaks the
conductor; the hover and clicked looks add a rounded highlight behind the symbol.
"""

import math
from collections import namedtuple

from artkit.palette import NAVY, BLUE, ORANGE, GREEN, LIGHT, WHITE, BLACK
from artkit.svgkit import (tint, document, element, group, line, polygon, polyline, rect, text,
                           arrow_head)

WIDE_W, WIDE_H = 60, 45
AXIS = 22.5            # centre line of the conductor
WIRE = 3               # conductor thickness, as the window's wires

Look = namedtuple("Look", "suffix fill stroke width")
PLAIN = Look("", WHITE, None, None)
HOVER = Look("_selected", LIGHT, BLUE, 1.5)
CLICKED = Look("_clicked", tint(ORANGE, 0.14), ORANGE, 2.2)

# The tall tile's user space from the wide drawing: (x, y) -> (y, 60 - x).
TALL_TRANSFORM = "matrix(0 -1 1 0 0 60)"


def to_tall(x, y):
    return (y, WIDE_W - x)


def conductor(x0, x1):
    return rect(x0, AXIS - WIRE / 2, x1 - x0, WIRE, BLACK)


def backing(x0, x1, look):
    """Covers the window's wire under the symbol, in the look's background colour."""
    return rect(x0, AXIS - WIRE / 2 - 1, x1 - x0, WIRE + 2, look.fill)


def highlight(look):
    if look.stroke is None:
        return []
    return [rect(1.5, 1.5, WIDE_W - 3, WIDE_H - 3, look.fill, stroke=look.stroke, width=look.width,
                 radius=7)]


def wire(look):
    return highlight(look) + [conductor(0, WIDE_W)]


def resistor(look):
    x0, x1, peaks, amp = 14, 46, 6, 8
    step = (x1 - x0) / peaks
    zig = [(x0, AXIS)]
    zig += [(x0 + step * (i + 0.5), AXIS + (-amp if i % 2 == 0 else amp)) for i in range(peaks)]
    zig.append((x1, AXIS))
    return highlight(look) + [backing(x0, x1, look), conductor(0, x0), conductor(x1, WIDE_W),
                              polyline(zig, NAVY, 2.6)]


def plus_sign(cx, cy, colour):
    return [line(cx - 3.5, cy, cx + 3.5, cy, colour, 2.2), line(cx, cy - 3.5, cx, cy + 3.5, colour, 2.2)]


def minus_sign(cx, cy, colour):
    return [line(cx - 3.2, cy, cx + 3.2, cy, colour, 2.2)]


def battery(look, plus_right):
    """One cell: long thin plate (+) and short thick plate (-), with both signs marked.

    The plates stand over a real gap: a backing as tall as the short plate
    hides the window's wire between them, so the source never looks shorted.
    The plates are as heavy and as tall as the resistor's zigzag.
    Drawn here with "+" on the right; plus_right False mirrors it."""
    def mx(x):
        return x if plus_right else WIDE_W - x

    def span(a, b):
        return (min(mx(a), mx(b)), max(mx(a), mx(b)))
    short = span(21.5, 27)
    gap = span(27, 33)
    long_ = span(33, 36.5)
    left_end, right_end = (short[0], long_[1]) if plus_right else (long_[0], short[1])
    symbol = [rect(gap[0] - 0.5, AXIS - 9, gap[1] - gap[0] + 1, 18, look.fill),
              conductor(0, left_end), conductor(right_end, WIDE_W),
              rect(short[0], AXIS - 9, short[1] - short[0], 18, NAVY),
              rect(long_[0], AXIS - 16, long_[1] - long_[0], 32, NAVY)]
    return highlight(look) + symbol, (mx(44), 8), (mx(15.5), 8)


# Tile catalogue: part name, hover suffix (the wide resistor's differs), drawing.
Part = namedtuple("Part", "name draw wide_hover")
PARTS = [
    Part("wire", lambda look: (wire(look), None, None), "_selected"),
    Part("resistor", lambda look: (resistor(look), None, None), "_over"),
    Part("battery_forwards", lambda look: battery(look, True), "_selected"),
    Part("battery_backwards", lambda look: battery(look, False), "_selected"),
]


def tile_name(part, orientation, look):
    suffix = look.suffix
    if look is HOVER and orientation == "wide":
        suffix = part.wide_hover
    if part.name.startswith("battery"):
        direction = part.name.split("_")[1]
        return "battery_%s_%s%s" % (orientation, direction, suffix)
    return "%s_%s%s" % (part.name, orientation, suffix)


def tile(part, orientation, look):
    body, plus_at, minus_at = part.draw(look)
    signs = []
    if plus_at:
        if orientation == "tall":
            plus_at, minus_at = to_tall(*plus_at), to_tall(*minus_at)
        signs = plus_sign(*plus_at, ORANGE) + minus_sign(*minus_at, BLUE)
    if orientation == "wide":
        return document(WIDE_W, WIDE_H, tile_name(part, orientation, look), body + signs)
    return document(WIDE_H, WIDE_W, tile_name(part, orientation, look),
                    [group(body, transform=TALL_TRANSFORM)] + signs)


def current_marker(index, colour):
    """Clockwise loop arrow with the mesh current's name, for a 125 x 125 canvas."""
    c, r = 62.5, 40
    start, end = -58, 238           # degrees, clockwise on screen
    def at(deg):
        a = math.radians(deg)
        return (c + r * math.cos(a), c + r * math.sin(a))
    sx, sy = at(start)
    ex, ey = at(end - 9)            # the arc stops inside the head
    arc = element("path", d="M%.2f %.2f A%d %d 0 1 1 %.2f %.2f" % (sx, sy, r, r, ex, ey),
                  fill="none", stroke=colour, stroke_width="5", stroke_linecap="round")
    tip = at(end + 4)
    back = at(end - 14)
    head = polygon(arrow_head(back[0], back[1], tip[0], tip[1], 16, 9), colour, stroke=colour,
                   width=1.5, stroke_linejoin="round")
    label = [text(58, 73, "i", 34, fill=NAVY, italic=True),
             text(71, 80, str(index), 20, fill=NAVY)]
    return document(125, 125, "loop current i%d" % index, [arc, head] + label)


MARKERS = [(1, BLUE), (2, GREEN), (3, ORANGE)]


def pictures():
    out = []
    for orientation in ("wide", "tall"):
        for part in PARTS:
            for look in (PLAIN, HOVER, CLICKED):
                out.append((tile_name(part, orientation, look), tile(part, orientation, look)))
    for index, colour in MARKERS:
        out.append(("circuit_current_i%d" % index, current_marker(index, colour)))
    return out
