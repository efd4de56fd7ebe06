"""The orbits window's backdrop of its Kepler's-laws page, "solarsystem.jpg":
the inner solar system seen slightly from above, 403 x 201.

The Sun sits at one focus of every orbit (each ellipse is shifted from the Sun
by its focal distance a·e along the major axis), the orbits are drawn to one
scale of astronomical units and foreshortened by the viewing angle, and each
planet is labelled. The stars come from a fixed seed, so the file is the same
at every run."""

import math
import random

from artkit.palette import (WHITE, SPACE, ORBIT, SUN_YELLOW, SUN_RIM, SUN_CORE, ASTEROID, MERCURY, VENUS,
                            EARTH, MARS)
from artkit.svgkit import tint, circle, document, element, text

WIDTH, HEIGHT = 403, 201
SUN = (52, 104)          # the Sun's centre
PIXELS_PER_AU = 212
TILT = 0.34              # foreshortening of the orbital plane

# Planet, semi-major axis (AU), eccentricity, position on the orbit (degrees
# from perihelion), radius and colour, and where its label goes.
PLANETS = [
    ("Mercury", 0.3871, 0.2056, 320, 3.0, MERCURY, (0, -7)),
    ("Venus", 0.7233, 0.0068, 40, 4.6, VENUS, (0, 14)),
    ("Earth", 1.0, 0.0167, 300, 4.8, EARTH, (0, 13)),
    ("Mars", 1.5237, 0.0934, 28, 3.8, MARS, (0, -8)),
]


def stars():
    rng = random.Random(19)
    out = []
    for _ in range(70):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        if math.hypot(x - SUN[0], (y - SUN[1]) * 1.2) < 48:
            continue
        r = rng.choice([0.5, 0.6, 0.7, 0.9, 1.1])
        out.append(circle(x, y, r, WHITE, fill_opacity="%.2f" % rng.uniform(0.35, 0.9)))
    return out


def orbit(a_au, e):
    """The orbit's ellipse, with the Sun at its left focus."""
    a = a_au * PIXELS_PER_AU
    b = a * math.sqrt(1 - e * e)
    c = a * e
    return a, b, c, element("ellipse", cx=float(SUN[0] + c), cy=float(SUN[1]), rx=float(a), ry=float(b * TILT),
                            fill="none", stroke=ORBIT, stroke_width=1.1, stroke_opacity="0.8")


def planet(name, a_au, e, degrees, radius, colour, label):
    a, b, c, ellipse = orbit(a_au, e)
    t = math.radians(degrees)
    x = SUN[0] + c + a * math.cos(t)
    y = SUN[1] + b * TILT * math.sin(t)
    body = [circle(x, y, radius, colour),
            circle(x - radius * 0.3, y - radius * 0.3, radius * 0.45, WHITE, fill_opacity="0.35")]
    caption = text(x + label[0], y + label[1], name, 8.5, fill=tint(ORBIT, 0.6))
    return ellipse, body + [caption]


def sun():
    glow = [circle(SUN[0], SUN[1], r, SUN_YELLOW, fill_opacity=op)
            for r, op in ((40, "0.08"), (32, "0.14"), (26, "0.22"))]
    return glow + [circle(SUN[0], SUN[1], 20, SUN_RIM), circle(SUN[0], SUN[1], 15, SUN_CORE),
                   circle(SUN[0] - 5, SUN[1] - 5, 6, WHITE, fill_opacity="0.35")]


def belt():
    """A thin asteroid belt beyond Mars, at the right edge."""
    rng = random.Random(7)
    out = []
    for _ in range(90):
        a = rng.uniform(2.2, 3.0) * PIXELS_PER_AU
        t = rng.uniform(-0.55, 0.55)
        x = SUN[0] + a * math.cos(t)
        y = SUN[1] + a * TILT * math.sin(t) + rng.uniform(-2, 2)
        if 0 <= x <= WIDTH:
            out.append(circle(x, y, rng.choice([0.6, 0.8, 1.0]), ASTEROID, fill_opacity="0.7"))
    return out


def solarsystem():
    orbits, bodies = [], []
    for p in PLANETS:
        ellipse, drawn = planet(*p)
        orbits.append(ellipse)
        bodies.extend(drawn)
    body = [element("rect", x="0", y="0", width=str(WIDTH), height=str(HEIGHT), fill=SPACE)]
    body += stars() + belt() + orbits + sun() + bodies
    body.append(text(WIDTH - 8, HEIGHT - 8, "The inner solar system", 9, fill=tint(ORBIT, 0.55), anchor="end"))
    return document(WIDTH, HEIGHT, "The inner solar system", body)


def pictures():
    """(file name without extension, SVG text); the picture is asked for as "solarsystem.jpg"."""
    return [("solarsystem.jpg", solarsystem())]
