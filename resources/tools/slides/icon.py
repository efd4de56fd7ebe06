"""The projectile simulator's icon, shown in its about box (128 x 128).

One drawing in a 128-unit square: a cannon on level ground, the dashed
flight path and the ball on its way down.  icon72 is written at 128 px, so
it fills the about box at its natural size; icon144 is the same drawing at
256 px for displays that scale by 2.
"""

import math

from artkit.palette import BLUE, GREEN, LIGHT, NAVY, ORANGE, WHITE
from artkit.svgkit import num
from slidekit import Picture

VIEW = 128
THETA = 60                   # launch angle of the drawn path, degrees
START, END = (22, 94), (108, 94)


def _bezier(t, p0, p1, p2):
    return tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(p0, p1, p2))


def icon(pixels):
    pic = Picture(pixels, pixels, view=(VIEW, VIEW), name=f"icon {pixels}")
    pic.rect(4, 4, 120, 120, fill=LIGHT, stroke=BLUE, sw=3, rx=26)
    # A parabola launched at THETA: the control point sits where the two end tangents meet.
    half = (END[0] - START[0]) / 2
    control = (START[0] + half, START[1] - half * math.tan(math.radians(THETA)))
    pic.path(f"M {num(START[0])} {num(START[1])} Q {num(control[0])} {num(control[1])} "
             f"{num(END[0])} {num(END[1])}", stroke=BLUE, sw=5, dash="8 7")
    pic.line(14, 99, 114, 99, stroke=GREEN, sw=6)
    ball_at = _bezier(0.72, START, control, END)
    pic.circle(*ball_at, 10, fill=ORANGE, stroke=WHITE, sw=2.5)
    # Cannon: a barrel along the launch direction over a wheel.
    pivot = (24, 90)
    pic.rect(pivot[0] - 4, pivot[1] - 7, 34, 14, fill=NAVY, rx=4, rotate=(-THETA, *pivot))
    pic.circle(pivot[0], pivot[1] + 2, 9, fill=NAVY, stroke=LIGHT, sw=2.5)
    pic.circle(pivot[0], pivot[1] + 2, 3, fill=LIGHT)
    return pic


ICONS = {"icon72.svg": 128, "icon144.svg": 256}
