"""The product logo: an atom-like pair of orbits under a projectile's arc."""

from artkit.palette import NAVY, BLUE, ORANGE, GREEN, LIGHT
from artkit.svgkit import circle, curve, document, element, group, polyline

SIZE = 128


def logo():
    c = SIZE / 2
    atom = "translate(62 78) rotate(%d)"
    orbit = dict(cx="0", cy="0", rx="33", ry="11.5", fill="none", stroke_width="4.5")

    def flight(t):
        """The launch from the lower left, apex near the top of the badge."""
        return (16 + 94 * t, 94 - 4 * 74 * t * (1 - t))
    ball = flight(0.8)
    body = [circle(c, c, 60, LIGHT, stroke=NAVY, width=3.5),
            group([element("ellipse", stroke=BLUE, **orbit)], transform=atom % 30),
            group([element("ellipse", stroke=NAVY, **orbit)], transform=atom % -30),
            circle(62, 78, 8, ORANGE, stroke=NAVY, width=2.5),
            polyline(curve(flight, 0.0, 0.73, 64), GREEN, 4.5, stroke_dasharray="8 6"),
            circle(ball[0], ball[1], 7.5, GREEN, stroke=NAVY, width=2.5)]
    return document(SIZE, SIZE, "Orrimax", body)


def pictures():
    return [("vqxLogo", logo())]
