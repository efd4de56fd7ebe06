"""Toolbar and help icons for the waves, circuits, maths and lab tools, drawn in a
64 x 64 user space inside the common rounded card (artkit.svgkit.card)."""

import math

from artkit.palette import (NAVY, BLUE, ORANGE, GREEN, LIGHT, WHITE, YELLOW, VISIBLE, AM_RADIO,
                            SHORTWAVE, TV_FM, MICROWAVE, TELEMETRY, INFRARED, ULTRAVIOLET, X_GAMMA)
from artkit.svgkit import (tint, arrow, circle, curve, element, line, polygon, polyline, rect,
                           text, path_data)


def circuit():
    """A loop with a cell on the left, a resistor on top and the current's direction."""
    wire = dict(fill="none", stroke=NAVY, stroke_width="3", stroke_linecap="round",
                stroke_linejoin="round")
    zig = [(22, 14)] + [(24 + 3 * i, 14 + (-5 if i % 2 == 0 else 5)) for i in range(7)] + [(44, 14)]
    return [element("path", d="M13 28 V14 H22 M44 14 H51 V50 H13 V36", **wire),
            polyline(zig, ORANGE, 3),
            line(7, 28, 19, 28, NAVY, 3.2), line(9.5, 36, 16.5, 36, NAVY, 3.2),
            line(22, 23, 26, 23, ORANGE, 1.8), line(24, 21, 24, 25, ORANGE, 1.8),
            arrow(38, 50, 24, 50, GREEN, 3, head=8),
            circle(51, 32, 6, WHITE, stroke=NAVY, width=2.4),
            line(47.5, 28.5, 54.5, 35.5, NAVY, 1.8), line(54.5, 28.5, 47.5, 35.5, NAVY, 1.8)]


def optics():
    """A ray bending toward the normal as it enters the denser medium."""
    water = "M4 34 H60 V49 A11 11 0 0 1 49 60 H15 A11 11 0 0 1 4 49 Z"
    return [element("path", d=water, fill=tint(BLUE, 0.35)),
            line(4, 34, 60, 34, NAVY, 2.2),
            line(32, 8, 32, 58, NAVY, 1.5, stroke_dasharray="3 3"),
            polyline([(12, 10), (32, 34), (41, 56)], ORANGE, 3.4),
            polygon([(23.5, 23.8), (17.4, 20.7), (22, 16.8)], ORANGE, stroke=ORANGE, width=1,
                    stroke_linejoin="round"),
            line(32, 34, 48, 15, ORANGE, 1.6, stroke_opacity="0.55")]


# The visible band, short waves on the left.
SPECTRUM = VISIBLE


def spectrum():
    """Colour band under a wave whose wavelength grows from violet to red."""
    x0, x1, top, bottom = 9, 55, 38, 52
    step = (x1 - x0) / len(SPECTRUM)
    body = []
    for i, colour in enumerate(SPECTRUM):
        a, b = x0 + i * step, x0 + (i + 1) * step
        body.append(rect(a, top, b - a + (0.4 if i < len(SPECTRUM) - 1 else 0), bottom - top, colour))
    body.append(rect(x0, top, x1 - x0, bottom - top, "none", stroke=NAVY, width=2, radius=3))

    def wave(t):
        phase = 2 * math.pi * (5.2 * t - 1.6 * t * t)
        return (x0 + (x1 - x0) * t, 22 - 8 * math.sin(phase))
    body.append(polyline(curve(wave, 0, 1, 120), NAVY, 2.6))
    return body


def superposition():
    """Two waves above, their sum below."""
    def w1(t):
        return (8 + 48 * t, 20 - 6 * math.sin(2 * math.pi * 2 * t))

    def w2(t):
        return (8 + 48 * t, 20 - 4 * math.sin(2 * math.pi * 3 * t + 0.6))

    def total(t):
        return (8 + 48 * t, 45 - 6 * math.sin(2 * math.pi * 2 * t) - 4 * math.sin(2 * math.pi * 3 * t + 0.6))
    return [line(8, 33, 56, 33, NAVY, 1.2, stroke_dasharray="2 3"),
            polyline(curve(w1, 0, 1, 96), BLUE, 2.4),
            polyline(curve(w2, 0, 1, 96), ORANGE, 2.4),
            polyline(curve(total, 0, 1, 96), GREEN, 3.4)]


def unitconverter():
    """A ruler with conversion arrows running both ways above it."""
    ticks = []
    for i in range(13):
        x = 11 + i * 3.5
        length = 8 if i % 4 == 0 else (5.5 if i % 2 == 0 else 3.5)
        ticks.append(line(x, 36, x, 36 + length, NAVY, 1.5, stroke_linecap="butt"))
    return [rect(7, 36, 50, 16, tint(ORANGE, 0.45), stroke=NAVY, width=2.2, radius=3)] + ticks + [
        arrow(12, 14, 52, 14, BLUE, 3, head=8), arrow(52, 25, 12, 25, GREEN, 3, head=8)]


def unitconverter_help():
    """One ruler read on two scales: inches along the top edge, centimetres
    along the bottom, and a reading line through both at two inches."""
    x0, top, bottom = 9, 20, 44
    inch = 14.0
    cm = inch / 2.54
    body = [rect(5, top, 54, bottom - top, tint(ORANGE, 0.45), stroke=NAVY, width=2.2, radius=3)]
    for i in range(13):  # quarter inches
        x = x0 + i * inch / 4
        length = 8 if i % 4 == 0 else (5.5 if i % 2 == 0 else 3.5)
        body.append(line(x, top, x, top + length, NAVY, 1.5, stroke_linecap="butt"))
    for i in range(16):  # half centimetres
        x = x0 + i * cm / 2
        length = 6.5 if i % 2 == 0 else 3.5
        body.append(line(x, bottom, x, bottom - length, BLUE, 1.5, stroke_linecap="butt"))
    reading = x0 + 2 * inch
    body += [line(reading, 10, reading, 54, GREEN, 2.6),
             circle(reading, 10, 3.2, GREEN, stroke=NAVY, width=1.4),
             circle(reading, 54, 3.2, GREEN, stroke=NAVY, width=1.4)]
    return body


def calculator():
    """Pocket calculator: display, digit keys and an orange operator column."""
    body = [rect(15, 6, 34, 52, NAVY, radius=5),
            rect(19, 10, 26, 11, LIGHT, radius=2),
            line(26, 18, 42, 18, GREEN, 2.4)]
    for row in range(4):
        for col in range(3):
            colour = ORANGE if col == 2 else WHITE
            body.append(rect(19 + col * 9, 25 + row * 8, 7, 6, colour, radius=1.5))
    return body


def quadratic():
    """Upward parabola crossing the axis at its two roots."""
    axis_y = 38

    def parabola(t):
        x = 13 + 42 * t
        return (x, 52 - 44 * ((x - 34) / 21) ** 2)
    root = 21 * math.sqrt((52 - axis_y) / 44)
    return [line(8, axis_y, 57, axis_y, NAVY, 2.2), line(18, 7, 18, 57, NAVY, 2.2),
            polyline(curve(parabola, 0, 1), BLUE, 3.4),
            circle(34 - root, axis_y, 3.6, ORANGE, stroke=NAVY, width=1.4),
            circle(34 + root, axis_y, 3.6, ORANGE, stroke=NAVY, width=1.4),
            circle(34, 52, 3, GREEN, stroke=NAVY, width=1.2)]


def periodic():
    """One element tile: atomic number, symbol and atomic mass."""
    return [rect(11, 8, 42, 48, WHITE, stroke=NAVY, width=2.6, radius=5),
            rect(11, 8, 42, 11, BLUE, radius=5), rect(11, 14, 42, 5, BLUE),
            element("path", d="M11 19 H53", stroke=NAVY, stroke_width="1.2"),
            rect(11, 8, 42, 48, "none", stroke=NAVY, width=2.6, radius=5),
            text(17, 17, "1", 8, fill=WHITE, anchor="start", bold=True),
            text(32, 42, "H", 22, fill=NAVY, bold=True),
            text(32, 52, "1.008", 7.5, fill=NAVY)]


def ziziziz_set():
    """A data table: blue header row, striped rows of values."""
    body = [rect(7, 10, 50, 44, WHITE, stroke=NAVY, width=2.4, radius=4),
            rect(7, 10, 50, 10, BLUE, radius=4), rect(7, 15, 50, 5, BLUE)]
    for row in range(4):
        y = 20 + row * 8.5
        if row % 2 == 1:
            body.append(rect(8.2, y, 47.6, 8.5, LIGHT))
        for col in range(3):
            x = 11 + col * 16.5
            body.append(line(x, y + 4.25, x + (9 if (row + col) % 2 else 11), y + 4.25, NAVY, 2))
    for col in (1, 2):
        body.append(line(7 + col * 16.7, 10, 7 + col * 16.7, 54, NAVY, 1.2, stroke_linecap="butt"))
    body.append(rect(7, 10, 50, 44, "none", stroke=NAVY, width=2.4, radius=4))
    return body


def ziziziz_help():
    """Histogram of measurements with the fitted bell curve and the mean."""
    heights = [6, 14, 27, 34, 24, 12, 5]
    body = [line(7, 53, 57, 53, NAVY, 2.4)]
    for i, h in enumerate(heights):
        body.append(rect(9 + i * 6.6, 53 - h, 5.6, h, BLUE, stroke=NAVY, width=1.2))

    def bell(t):
        x = 7 + 50 * t
        return (x, 53 - 36 * math.exp(-((x - 31.5) / 9.5) ** 2 / 2))
    body.append(polyline(curve(bell, 0, 1, 80), ORANGE, 2.8))
    body.append(line(31.5, 9, 31.5, 53, GREEN, 2, stroke_dasharray="3 2.5"))
    return body


def _gear(cx, cy, teeth, outer, inner, hole, fill):
    """Gear outline with flat-topped teeth and a round hole (even-odd fill)."""
    points = []
    for k in range(teeth):
        base = 2 * math.pi * k / teeth
        for frac, r in ((0.0, inner), (0.12, outer), (0.38, outer), (0.5, inner)):
            a = base + frac * 2 * math.pi / teeth
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    hole_path = "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        cx + hole, cy, hole, hole, cx - hole, cy, hole, hole, cx + hole, cy)
    return element("path", d=path_data(points, closed=True) + " " + hole_path, fill=fill,
                   fill_rule="evenodd", stroke=NAVY, stroke_width="1.8", stroke_linejoin="round")


def preferences():
    """A large gear and a small one."""
    return [_gear(27, 29, 9, 21, 16, 6.5, NAVY), _gear(47, 47, 7, 11, 8, 3.5, ORANGE)]


def optics_help():
    """Two media side by side: the incident ray, its faint reflection and the
    refracted ray bending toward the normal in the denser medium."""
    left = "M5 18 A13 13 0 0 1 18 5 H32 V59 H18 A13 13 0 0 1 5 46 Z"
    right = "M32 5 H46 A13 13 0 0 1 59 18 V46 A13 13 0 0 1 46 59 H32 Z"
    return [element("path", d=left, fill=tint(BLUE, 0.15)),
            element("path", d=right, fill=tint(BLUE, 0.45)),
            line(32, 5, 32, 59, NAVY, 2.2),
            line(8, 32, 56, 32, NAVY, 1.3, stroke_dasharray="3 3"),
            line(32, 32, 12, 52, tint(ORANGE, 0.5), 2.4),
            polyline([(11, 11), (32, 32), (54, 40)], ORANGE, 3.2),
            polygon([(23.2, 23.2), (16.6, 20.9), (20.9, 16.6)], ORANGE, stroke=ORANGE, width=1,
                    stroke_linejoin="round")]


def spectrum_help():
    """Bands from radio to gamma rays under a wave that closes up to the
    right, with the slider's marker over the visible band."""
    bands = [AM_RADIO, SHORTWAVE, TV_FM, MICROWAVE, TELEMETRY, INFRARED, YELLOW, ULTRAVIOLET,
             X_GAMMA]
    x0, x1, top, bottom = 8, 56, 24, 46
    step = (x1 - x0) / len(bands)
    body = []
    for i, colour in enumerate(bands):
        body.append(rect(x0 + i * step, top, step + (0.4 if i < len(bands) - 1 else 0), bottom - top, colour))

    def wave(t):
        phase = 2 * math.pi * (1.2 * t + 5.5 * t ** 3)
        return (x0 + (x1 - x0) * t, 35 - 7 * math.sin(phase))
    body.append(polyline(curve(wave, 0, 1, 160), WHITE, 1.8))
    body.append(rect(x0, top, x1 - x0, bottom - top, "none", stroke=NAVY, width=2, radius=2))
    marker = x0 + 6.5 * step
    body.append(line(marker, 14, marker, 52, ORANGE, 3))
    body.append(line(x0, 55, x1, 55, NAVY, 1.6))
    for i in range(5):
        x = x0 + i * (x1 - x0) / 4
        body.append(line(x, 53, x, 57, NAVY, 1.4))
    return body


def superposition_help():
    """Three waves in their curve colours and their sum drawn over them."""
    def wave(amplitude, cycles, phase):
        return lambda t: (8 + 48 * t, 32 - amplitude * math.sin(2 * math.pi * cycles * t + phase))

    def total(t):
        return (8 + 48 * t, 32 - sum(a * math.sin(2 * math.pi * c * t + p) for a, c, p in PARTS))
    PARTS = [(6, 2, 0), (4, 3, 0.6), (3, 5, 1.9)]
    colours = [ORANGE, BLUE, GREEN]
    body = [line(8, 32, 56, 32, NAVY, 1.2, stroke_dasharray="2 3")]
    for (a, c, p), colour in zip(PARTS, colours):
        body.append(polyline(curve(wave(a, c, p), 0, 1, 120), colour, 1.8))
    body.append(polyline(curve(total, 0, 1, 160), NAVY, 3))
    return body
