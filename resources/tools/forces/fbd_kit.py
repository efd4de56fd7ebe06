"""Drawing kit of the free-body scenes: ground, ramps, blocks, pulleys,
strings and labelled force arrows, in the flat style of the shared artkit.

Angles are in degrees, counter-clockwise from the +x axis (SVG's y runs down).
A Kit draws either a scene (800 x 508, with forces and labels) or a toolbar
icon (the same set-up scaled into the 64 x 64 card, strokes kept legible)."""

import math

from artkit.palette import (NAVY, BLUE, ORANGE, GREEN, WHITE, PURPLE, FRICTION, MOTION, MASS_ONE,
                            MASS_TWO)
from artkit.svgkit import tint, arrow, arrow_head, circle, element, group, line, polygon, rect, text
from artkit.fontmetrics import text_width

# Forces keep one colour each in every scene.
TENSION = BLUE
NORMAL = GREEN
WEIGHT = PURPLE
BLOCK_FILL = tint(ORANGE, 0.3)
RAMP_FILL = tint(BLUE, 0.22)
HATCH = tint(NAVY, 0.55)
FORCE_HEAD = 14  # length of a force arrow's head; it is 0.55 of that wide on each side


def direction(angle):
    a = math.radians(angle)
    return math.cos(a), -math.sin(a)


def along(point, angle, distance):
    ux, uy = direction(angle)
    return point[0] + ux * distance, point[1] + uy * distance


class Kit:
    """icon: no labels and no forces, strokes thick enough for the icon's
    scale (icon size / scene size); friction: draw the friction forces."""

    def __init__(self, icon=False, friction=True, scale=1.0):
        self.icon = icon
        self.friction = friction
        # Outlines and strings: 2.5 and 2 units in a scene, about 2.2 and 1.6
        # pixels once an icon is scaled down.
        self.stroke = 2.2 / scale if icon else 2.5
        self.string_width = 1.6 / scale if icon else 2.0
        self.span = None  # (x1, x2): an icon's ground and ceiling stop at its crop
        self.blocks = {}  # centre -> (width, height, slope) of each block drawn
        # What a scene drew, for checking its layout (check_scenes.py):
        # An arrow and its own label share the mark after "#" in their names.
        self.strokes = []  # (name, start, end, half width) of arrows and strings
        self.labels = []   # (name, x1, y1, x2, y2) of every text
        self.wheels = []   # (centre, radius) of every pulley
        self.heads = []    # (name, corners) of every force arrow's head

    # Surfaces -------------------------------------------------------------
    def _clamp(self, x1, x2):
        if self.span:
            x1, x2 = max(x1, self.span[0]), min(x2, self.span[1])
        return x1, x2

    def ground(self, x1, x2, y):
        x1, x2 = self._clamp(x1, x2)
        self._edges("ground", [(x1, y), (x2, y)], closed=False)
        parts = [line(x1, y, x2, y, NAVY, self.stroke)]
        if not self.icon:
            step = 18
            parts += [line(x, y + 2, x - 10, y + 12, HATCH, 1.4) for x in range(int(x1) + 12, int(x2) + 1, step)]
        return parts

    def ramp(self, foot, angle, base, rising_right=True):
        """A right-angled wedge: its foot, slope angle and base length. Returns
        (elements, top) where top is the upper corner of the slope."""
        height = base * math.tan(math.radians(angle))
        sign = 1 if rising_right else -1
        corner = (foot[0] + sign * base, foot[1])
        top = (corner[0], foot[1] - height)
        return self.outline([foot, corner, top]), top

    def outline(self, corners):
        """A ramp's or a wedge's body: the filled polygon through its corners."""
        self._edges("ramp", corners)
        return [polygon(corners, RAMP_FILL, stroke=NAVY, width=self.stroke, stroke_linejoin="round")]

    def _edges(self, name, points, closed=True):
        if self.icon:
            return
        pts = list(points) + ([points[0]] if closed else [])
        self.strokes += [(name, p, q, self.stroke / 2) for p, q in zip(pts, pts[1:])]

    def surface_note(self, x, y, anchor="middle"):
        """µk, µs on a surface with friction; µ = 0 on a smooth one."""
        if self.icon:
            return []
        content = "µk, µs" if self.friction else "µ = 0"
        self._label("surface note", x, y, content, 15, anchor=anchor)
        return [text(x, y, content, 15, fill=HATCH, anchor=anchor, italic=True)]

    def angle_mark(self, vertex, start, end, radius, label, label_radius=None):
        """An arc from angle start to angle end around vertex, with its label."""
        if self.icon:
            return []
        x1, y1 = along(vertex, start, radius)
        x2, y2 = along(vertex, end, radius)
        sweep = 0 if end > start else 1
        big = 1 if abs(end - start) > 180 else 0
        d = "M%.2f %.2f A%.2f %.2f 0 %d %d %.2f %.2f" % (x1, y1, radius, radius, big, sweep, x2, y2)
        lx, ly = along(vertex, (start + end) / 2, label_radius or radius + 16)
        self._label("angle " + label, lx, ly + 6, label, 18)
        return [element("path", d=d, fill="none", stroke=NAVY, stroke_width="1.6"),
                text(lx, ly + 6, label, 18, fill=NAVY, italic=True)]

    def dashed(self, p, q):
        if self.icon:
            return []
        return [line(p[0], p[1], q[0], q[1], HATCH, 1.4, stroke_dasharray="6 5")]

    # Bodies ---------------------------------------------------------------
    def block(self, base_mid, angle, w, h, label, colour=MASS_ONE):
        """A block standing on a surface of slope `angle`, its bottom edge
        centred at base_mid. Returns (elements, centre)."""
        nx, ny = direction(angle + 90)
        cx, cy = base_mid[0] + nx * h / 2, base_mid[1] + ny * h / 2
        self.blocks[_key((cx, cy))] = (w, h, angle)
        corners = [along(along((cx, cy), angle, sx * w / 2), angle + 90, sy * h / 2)
                   for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        self._edges("block " + label, corners)
        body = [rect(-w / 2, -h / 2, w, h, BLOCK_FILL, stroke=NAVY, width=self.stroke, radius=4 if not self.icon else 10)]
        if not self.icon:
            body.append(text(0, 8, label, 22, fill=colour, bold=True, italic=True))
            self._label("block " + label, cx, cy + 8, label, 22, bold=True)
        return [group(body, transform="translate(%.2f %.2f) rotate(%.2f)" % (cx, cy, -angle))], (cx, cy)

    def hanging(self, centre, w, h, label, colour=MASS_TWO):
        """A block hanging square to the page, centred at centre."""
        return self.block((centre[0], centre[1] + h / 2), 0, w, h, label, colour)

    def pulley(self, centre, r, mount=None):
        """A pulley wheel; mount is the point its bracket runs to."""
        self.wheels.append((centre, r))
        parts = []
        if mount:
            parts.append(line(centre[0], centre[1], mount[0], mount[1], NAVY, self.stroke * 1.4))
        parts += [circle(centre[0], centre[1], r, tint(NAVY, 0.18), stroke=NAVY, width=self.stroke),
                  circle(centre[0], centre[1], max(r * 0.22, 3), NAVY)]
        return parts

    def ceiling(self, x1, x2, y):
        x1, x2 = self._clamp(x1, x2)
        parts = [line(x1, y, x2, y, NAVY, self.stroke)]
        if not self.icon:
            parts += [line(x, y - 2, x + 10, y - 12, HATCH, 1.4) for x in range(int(x1), int(x2) - 8, 18)]
        return parts

    def string(self, *points):
        pts = list(points)
        if not self.icon:
            self.strokes += [("string", p, q, self.string_width / 2) for p, q in zip(pts, pts[1:])]
        return [element("path", d="M" + " L".join("%.2f %.2f" % p for p in pts), fill="none", stroke=NAVY,
                        stroke_width=self.string_width, stroke_linecap="round", stroke_linejoin="round")]

    def _label(self, name, x, baseline, content, size, anchor="middle", bold=False):
        """Keeps a text's box: its advance width, cap height and descent."""
        if self.icon:
            return
        w = text_width(content, size, bold=bold)  # slanted faces advance as upright ones
        x1 = {"middle": x - w / 2, "start": x, "end": x - w}[anchor]
        self.labels.append((name, x1, baseline - 0.74 * size, x1 + w, baseline + 0.22 * size))

    # Forces ---------------------------------------------------------------
    def force(self, origin, angle, length, colour, label, side=1, kinetic=False):
        """A force arrow from origin; its label sits beside the tip, to the
        left of the arrow for side 1 and to the right for side -1. A force on
        a block's centre starts at the block's edge, so the arrows leave the
        block's name clear."""
        if self.icon or (kinetic and not self.friction):
            return []
        block = self.blocks.get(_key(origin))
        if block:
            origin = along(origin, angle, edge_distance(block, angle))
        tip = along(origin, angle, length)
        mark = "#%d" % len(self.strokes)  # pairs the arrow with its own label
        self.strokes.append(("arrow " + label + mark, origin, tip, 4))
        self.heads.append(("arrow " + label + mark, arrow_head(*origin, *tip, FORCE_HEAD, FORCE_HEAD * 0.55)))
        # Beside the head, clear of its widest part by a few pixels whatever its slope.
        size = 20
        half_w, half_h = text_width(label, size, bold=True) / 2, 0.48 * size
        nx, ny = direction(angle + 90 * side)
        clear = half_w * abs(nx) + half_h * abs(ny) + FORCE_HEAD * 0.55 + 3
        lx, ly = along(along(tip, angle + 90 * side, clear), angle, -6)
        baseline = ly + 0.26 * size
        self._label("label " + label + mark, lx, baseline, label, size, bold=True)
        return [arrow(origin[0], origin[1], tip[0], tip[1], colour, 4, head=FORCE_HEAD),
                label_text(lx, baseline, label, colour)]

    def friction_force(self, origin, angle, length, label="f", side=1):
        return self.force(origin, angle, length, FRICTION, label, side, kinetic=True)

    def motion(self, origin, angle, length=60, label="a"):
        """The direction in which a counts as positive: a thin dashed arrow in a
        scene, a bold one in an icon (where it tells the situations apart)."""
        if self.icon:
            tip = along(origin, angle, length * 1.3)
            return [arrow(origin[0], origin[1], tip[0], tip[1], GREEN, self.stroke * 1.2, head=self.stroke * 4)]
        tip = along(origin, angle, length)
        back = along(tip, angle, -12)
        lx, ly = along(along(origin, angle, length / 2), angle + 90, 16)
        mark = "#%d" % len(self.strokes)
        self.strokes.append(("motion arrow" + mark, origin, tip, 3))
        self._label("motion label" + mark, lx, ly + 6, label, 17)
        return [line(origin[0], origin[1], back[0], back[1], MOTION, 2, stroke_dasharray="5 4"),
                polygon(arrow_head(*origin, *tip, 12, 6), MOTION),
                text(lx, ly + 6, label, 17, fill=MOTION, italic=True)]


def _key(point):
    return round(point[0], 3), round(point[1], 3)


def edge_distance(block, angle):
    """From a block's centre to its outline in the direction angle."""
    w, h, slope = block
    a = math.radians(angle - slope)
    c, s = abs(math.cos(a)), abs(math.sin(a))
    return min(w / 2 / c if c > 1e-9 else math.inf, h / 2 / s if s > 1e-9 else math.inf)


def label_text(x, baseline, content, colour):
    """A force's name on a white halo so it stays legible over any drawing."""
    halo = text(x, baseline, content, 20, fill=WHITE, bold=True, italic=True)
    halo = halo.replace("<text ", '<text stroke="%s" stroke-width="5" stroke-linejoin="round" ' % WHITE, 1)
    return group([halo, text(x, baseline, content, 20, fill=colour, bold=True, italic=True)])
