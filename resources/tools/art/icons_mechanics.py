"""Toolbar and help icons for the mechanics tools, drawn in a 64 x 64 user space
inside the common rounded card (artkit.svgkit.card)."""

import math

from artkit.palette import NAVY, BLUE, ORANGE, GREEN, WHITE, SUN_YELLOW
from artkit.svgkit import (tint, arrow, circle, curve, element, group, line, polygon, polyline,
                           rect, text)


def motion():
    """Position-time graph with strobe samples of an accelerating body."""
    def pos(t):
        return (16 + 36 * t, 47 - 32 * t * t)
    body = [polyline([(13, 10), (13, 51), (55, 51)], NAVY, 3),
            polyline(curve(pos, 0, 1), BLUE, 3.5)]
    body += [circle(*pos(i / 4), 3, ORANGE, stroke=NAVY, width=1.2) for i in range(5)]
    return body


def vectors():
    """Two vectors from one tail and their resultant, with the parallelogram."""
    ox, oy = 12, 51
    ax, ay = ox + 30, oy - 7
    bx, by = ox + 9, oy - 31
    sx, sy = ax + bx - ox, ay + by - oy
    dash = dict(stroke_dasharray="3 3")
    return [line(ax, ay, sx, sy, NAVY, 1.6, **dash), line(bx, by, sx, sy, NAVY, 1.6, **dash),
            arrow(ox, oy, sx, sy, GREEN, 4),
            arrow(ox, oy, ax, ay, BLUE, 3.2), arrow(ox, oy, bx, by, ORANGE, 3.2)]


def projectile():
    """Dashed flight path of a launched ball over level ground."""
    def flight(t):
        return (11 + 40 * t, 49 - 52 * t * (1 - t))
    ball = flight(0.74)
    return [line(7, 52, 57, 52, NAVY, 3),
            polyline(curve(flight, 0, 1), BLUE, 3, stroke_dasharray="5 4"),
            arrow(11, 49, 20, 33, GREEN, 2.6, head=7),
            circle(ball[0], ball[1], 5, ORANGE, stroke=NAVY, width=1.6)]


def force():
    """Block on an inclined plane with the push up the slope and the slope's angle."""
    foot, top = (8, 52), (54, 26)
    angle = math.atan2(foot[1] - top[1], top[0] - foot[0])
    ux, uy = math.cos(angle), -math.sin(angle)      # up the slope
    nx, ny = -uy, ux                                 # into the slope
    px = 27
    py = foot[1] - (px - foot[0]) * math.tan(angle)
    block = group([rect(-8, -14.6, 16, 14, ORANGE, stroke=NAVY, width=2, radius=2)],
                  transform="translate(%.2f %.2f) rotate(%.2f)" % (px, py, -math.degrees(angle)))
    cx, cy = px - nx * 7.6, py - ny * 7.6
    r = 10
    mark = "M%s %s A%s %s 0 0 0 %.2f %.2f" % (foot[0] + r, foot[1], r, r,
                                                foot[0] + r * math.cos(angle), foot[1] - r * math.sin(angle))
    return [polygon([foot, (top[0], foot[1]), top], tint(BLUE, 0.35), stroke=NAVY, width=2.5,
                    stroke_linejoin="round"),
            element("path", d=mark, fill="none", stroke=NAVY, stroke_width="1.6"),
            block,
            arrow(cx + ux * 10, cy + uy * 10, cx + ux * 25, cy + uy * 25, GREEN, 3.2, head=8)]


def gravity_set():
    """Ringed planet with a small moon."""
    ring = dict(fill="none", stroke=ORANGE, stroke_width=3, stroke_linecap="round")
    tilt = "translate(31 34) rotate(-18)"
    return [group([element("path", d="M-25 0 A25 7.5 0 0 1 25 0", **ring)], transform=tilt),
            circle(31, 34, 14, BLUE, stroke=NAVY, width=2),
            element("path", d="M21 28 A14 14 0 0 1 35 20.5", fill="none", stroke=WHITE,
                    stroke_width=2.2, stroke_linecap="round", stroke_opacity="0.6"),
            group([element("path", d="M25 0 A25 7.5 0 0 1 -25 0", **ring)], transform=tilt),
            circle(52, 13, 4, GREEN, stroke=NAVY, width=1.5)]


def gravity_help():
    """Falling apple, its motion trail and the g arrow, over the ground."""
    apple = ("M24 26 C18 21 9 25 10 34 C11 42 16 47 20 47 C22 47 23 46 24 46 "
             "C25 46 26 47 28 47 C32 47 37 42 38 34 C39 25 30 21 24 26 Z")
    return [line(6, 54, 58, 54, NAVY, 3),
            line(24, 8, 24, 17, NAVY, 1.6, stroke_dasharray="2 3"),
            element("path", d=apple, fill=ORANGE, stroke=NAVY, stroke_width=2,
                    stroke_linejoin="round"),
            line(24, 26, 25.5, 19, NAVY, 2),
            element("path", d="M25.5 21 C28 16 33 16 35 18 C32 22 28 22 25.5 21 Z", fill=GREEN,
                    stroke=NAVY, stroke_width=1.2, stroke_linejoin="round"),
            arrow(49, 13, 49, 45, BLUE, 3.2),
            text(42, 31, "g", 13, fill=NAVY, italic=True, bold=True)]


def orbits():
    """Elliptic orbit with the star at one focus and the planet on the path."""
    a, b, tilt = 25, 18, -18
    c = math.sqrt(a * a - b * b)
    planet = (a * math.cos(math.radians(-60)), b * math.sin(math.radians(-60)))
    return [group([element("ellipse", cx="0", cy="0", rx=str(a), ry=str(b), fill="none",
                           stroke=BLUE, stroke_width="3"),
                   circle(-c, 0, 5.5, ORANGE, stroke=NAVY, width=1.6),
                   circle(planet[0], planet[1], 4.2, GREEN, stroke=NAVY, width=1.5)],
                  transform="translate(32 33) rotate(%d)" % tilt)]


def oscillation():
    """Mass on a spring hanging from a support, with its swing marked."""
    coils = [(24, 11)] + [(24 + (8 if i % 2 else -8), 14 + i * 3) for i in range(1, 8)] + [(24, 38)]
    coils = [(x + 4, y) for x, y in coils]
    hatch = [line(14 + 5 * i, 9, 10 + 5 * i, 5, NAVY, 1.4) for i in range(6)]
    return hatch + [line(11, 9, 44, 9, NAVY, 2.8),
                    polyline(coils, BLUE, 2.6),
                    rect(18, 38, 20, 15, ORANGE, stroke=NAVY, width=2, radius=3),
                    line(15, 45.5, 41, 45.5, NAVY, 1.2, stroke_dasharray="2 2"),
                    arrow(50, 34, 50, 22, GREEN, 2.6, head=7), arrow(50, 40, 50, 55, GREEN, 2.6, head=7)]


def orbits_help():
    """The orbits window's picture: an ellipse on its axes, the Sun at a focus, the empty focus."""
    a, b = 25, 15
    c = math.sqrt(a * a - b * b)
    cx, cy = 32, 33
    return [rect(6, 17, 52, 32, NAVY, radius=4),
            line(cx - a, cy, cx + a, cy, GREEN, 2),
            line(cx, cy - b, cx, cy + b, ORANGE, 2),
            element("ellipse", cx=str(cx), cy=str(cy), rx=str(a), ry=str(b), fill="none", stroke=WHITE,
                    stroke_width="2.2"),
            circle(cx - c, cy, 4.5, SUN_YELLOW),
            circle(cx + c, cy, 2.2, tint(NAVY, 0.25))]


def oscillation_help():
    """A damped oscillation over time: position under its shrinking envelope."""
    x0, x1, mid, amp = 9, 56, 33, 18

    def pos(t):
        return (x0 + (x1 - x0) * t, mid - amp * math.exp(-2.2 * t) * math.cos(2 * math.pi * 3 * t))

    def env(sign):
        return lambda t: (x0 + (x1 - x0) * t, mid - sign * amp * math.exp(-2.2 * t))
    dashed = dict(stroke_dasharray="2 3")
    return [line(x0, 10, x0, 56, NAVY, 2), line(x0, mid, x1 + 2, mid, NAVY, 2),
            polyline(curve(env(1), 0, 1, 40), ORANGE, 1.4, **dashed),
            polyline(curve(env(-1), 0, 1, 40), ORANGE, 1.4, **dashed),
            polyline(curve(pos, 0, 1, 120), GREEN, 3)]


def _clock(cx, cy, r, rim, hand_a, hand_b):
    """Clock face with twelve ticks and two hands at the given angles (degrees from 12)."""
    parts = [circle(cx, cy, r, WHITE, stroke=rim, width=2.6)]
    for k in range(4):
        ang = math.radians(k * 90)
        parts.append(line(cx + math.sin(ang) * (r - 2.5), cy - math.cos(ang) * (r - 2.5),
                          cx + math.sin(ang) * (r - 5), cy - math.cos(ang) * (r - 5), NAVY, 1.6))
    for length, ang, w in ((r * 0.55, hand_a, 2.4), (r * 0.8, hand_b, 1.8)):
        a = math.radians(ang)
        parts.append(line(cx, cy, cx + math.sin(a) * length, cy - math.cos(a) * length, NAVY, w))
    parts.append(circle(cx, cy, 1.8, ORANGE))
    return parts


def relativity():
    """A clock at rest and a moving clock that has ticked less."""
    streaks = [line(8, 36 + 6 * i, 20 - 3 * i, 36 + 6 * i, GREEN, 2.4) for i in range(3)]
    return (_clock(22, 22, 14, NAVY, 300, 60) + streaks + _clock(41, 42, 13, BLUE, 300, 10))


def centermass():
    """Two unequal masses on a beam, balanced over its centre of mass."""
    m1, m2, x1, x2 = 3.0, 1.0, 15.0, 51.0
    cm = (m1 * x1 + m2 * x2) / (m1 + m2)
    beam_y = 36
    quarter = 4.5
    marker = [circle(cm, beam_y - 11, quarter, WHITE, stroke=NAVY, width=1.5),
              element("path", d="M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (
                  cm, beam_y - 11, cm, beam_y - 11 - quarter, quarter, quarter, cm + quarter,
                  beam_y - 11), fill=NAVY),
              element("path", d="M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (
                  cm, beam_y - 11, cm, beam_y - 11 + quarter, quarter, quarter, cm - quarter,
                  beam_y - 11), fill=NAVY)]
    return [polygon([(cm, beam_y + 2), (cm - 8, 53), (cm + 8, 53)], GREEN, stroke=NAVY, width=2,
                    stroke_linejoin="round"),
            line(7, 53, 57, 53, NAVY, 2.5),
            line(7, beam_y, 57, beam_y, NAVY, 3.2),
            circle(x1, beam_y - 9, 8.5, BLUE, stroke=NAVY, width=2),
            circle(x2, beam_y - 5.5, 5, ORANGE, stroke=NAVY, width=1.8)] + marker
