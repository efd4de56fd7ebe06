"""The formula card's drawing layer and frame, on top of the shared artkit.

A Scene draws the schematics with physics furniture (vectors, springs,
resistors, walls, clocks ...) and typeset labels, writing its elements with
the kit's element writer; card_svg sets the card's frame, the equation and
the panel. Only what the picture renderer supports (SVG Tiny 1.2).

Card: viewBox 0 0 666 250, twice the formula canvas (333 x 125), so every
unit is half a point at 1x and one pixel at 2x. The equation fills the left
part; the schematic lives in a light panel on the right, drawn in the panel's
own coordinates (PANEL_W x PANEL_H).
"""
import math

from artkit.fontmetrics import text_width
from artkit.palette import BLUE, CARD_EDGE, LIGHT, NAVY, ORANGE, ORANGE_TINT, TINT, WHITE
from artkit.svgkit import arrow_head, circle, element, escape, line, num, points
from mathlayout import typeset, SERIF_FAMILY, SANS_FAMILY, MIN_TEXT_SIZE

CARD_W, CARD_H = 666, 250
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 440, 14, 212, 222
EQ_LEFT, EQ_RIGHT = 22, 426   # the equation's column
EQ_SIZE = 46                  # the equation's font size at its largest
EQ_MIN_SIZE = 30
EQ_GAP = 30                   # clear space between the equation and the panel
STROKE = 3                    # outline width
LABEL_SIZE = 24               # labels in the schematic


class Scene:
    """Collects SVG elements in panel coordinates."""

    def __init__(self, w=PANEL_W, h=PANEL_H):
        self.w = w
        self.h = h
        self.items = []

    def add(self, s):
        self.items.append(s)

    # -- shapes
    def line(self, x1, y1, x2, y2, color=NAVY, width=STROKE, dash=None, cap="round"):
        self.add(line(x1, y1, x2, y2, color, width, stroke_linecap=cap, stroke_dasharray=dash or None))

    def path(self, d, color=NAVY, width=STROKE, fill="none", dash=None, join="round"):
        self.add(element("path", d=d, fill=fill, stroke=color, stroke_width=num(width), stroke_linejoin=join,
                         stroke_linecap="round", stroke_dasharray=dash or None))

    def fillpath(self, d, fill):
        self.add(element("path", d=d, fill=fill))

    def rect(self, x, y, w, h, fill=TINT, stroke=NAVY, width=STROKE, rx=0):
        self.add(element("rect", x=num(x), y=num(y), width=num(w), height=num(h), rx=num(rx) if rx else None,
                         fill=fill, **_stroke(stroke, width)))

    def circle(self, cx, cy, r, fill=TINT, stroke=NAVY, width=STROKE, dash=None):
        self.add(circle(cx, cy, r, fill, stroke or None, width if stroke else None, stroke_dasharray=dash or None))

    def ellipse(self, cx, cy, rx, ry, fill=TINT, stroke=NAVY, width=STROKE, dash=None):
        self.add(element("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=fill,
                         **_stroke(stroke, width), stroke_dasharray=dash or None))

    def polygon(self, pts, fill=NAVY, stroke=None, width=STROKE):
        self.add(element("polygon", points=points(pts), fill=fill, **_stroke(stroke, width),
                         stroke_linejoin="round" if stroke else None))

    def polyline(self, pts, color=NAVY, width=STROKE, dash=None):
        self.add(element("polyline", points=points(pts), fill="none", stroke=color, stroke_width=num(width),
                         stroke_linejoin="round", stroke_linecap="round", stroke_dasharray=dash or None))

    # -- physics furniture
    def arrow(self, x1, y1, x2, y2, color=BLUE, width=4, head=13):
        """A vector from (x1, y1) to its tip (x2, y2)."""
        length = math.hypot(x2 - x1, y2 - y1)
        if length < 1e-6:
            return
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        head = min(head, length * 0.6)
        bx, by = x2 - ux * head, y2 - uy * head
        self.line(x1, y1, bx + ux * 1.5, by + uy * 1.5, color, width, cap="butt")
        self.polygon(arrow_head(x1, y1, x2, y2, head, head * 0.48), fill=color)

    def double_arrow(self, x1, y1, x2, y2, color=NAVY, width=2, head=9):
        """A dimension line with heads at both ends."""
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        self.arrow(mx, my, x1, y1, color, width, head)
        self.arrow(mx, my, x2, y2, color, width, head)

    def dimension(self, x1, y1, x2, y2, label=None, side=-1, color=NAVY, offset=0, size=LABEL_SIZE):
        """A double arrow with end ticks and an optional label beside its middle."""
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = -(y2 - y1) / length, (x2 - x1) / length
        self.double_arrow(x1, y1, x2, y2, color)
        for (x, y) in ((x1, y1), (x2, y2)):
            self.line(x - nx * 7, y - ny * 7, x + nx * 7, y + ny * 7, color, 2)
        if label:
            mx, my = (x1 + x2) / 2 + side * nx * (16 + offset), (y1 + y2) / 2 + side * ny * (16 + offset)
            self.label(label, mx, my, color=color, size=size)

    def arc(self, cx, cy, r, a1, a2, color=NAVY, width=2.5, dash=None):
        """Arc from angle a1 to a2 in degrees, counter-clockwise on screen (y up)."""
        x1, y1 = cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1))
        x2, y2 = cx + r * math.cos(math.radians(a2)), cy - r * math.sin(math.radians(a2))
        large = 1 if abs(a2 - a1) > 180 else 0
        sweep = 0 if a2 > a1 else 1
        self.path("M%s %s A%s %s 0 %d %d %s %s" % (num(x1), num(y1), num(r), num(r), large, sweep,
                                                   num(x2), num(y2)), color, width, dash=dash)

    def arc_arrow(self, cx, cy, r, a1, a2, color=BLUE, width=3.5, head=12):
        """An arc with an arrow head at a2 (angles in degrees, y up)."""
        step = head / r
        sign = 1 if a2 > a1 else -1
        a_base = a2 - sign * math.degrees(step)
        self.arc(cx, cy, r, a1, a_base, color, width)
        bx, by = cx + r * math.cos(math.radians(a_base)), cy - r * math.sin(math.radians(a_base))
        tx, ty = cx + r * math.cos(math.radians(a2)), cy - r * math.sin(math.radians(a2))
        self.arrow(bx - (tx - bx) * 0.15, by - (ty - by) * 0.15, tx, ty, color, width, head)

    def spring(self, x1, y1, x2, y2, coils=7, amp=9, color=NAVY, width=2.5, lead=8):
        length = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        nx, ny = -uy, ux
        pts = [(x1, y1), (x1 + ux * lead, y1 + uy * lead)]
        body = length - 2 * lead
        n = coils * 2
        for i in range(n):
            t = lead + body * (i + 0.5) / n
            s = amp if i % 2 == 0 else -amp
            pts.append((x1 + ux * t + nx * s, y1 + uy * t + ny * s))
        pts += [(x2 - ux * lead, y2 - uy * lead), (x2, y2)]
        self.polyline(pts, color, width)

    def resistor(self, x1, y1, x2, y2, color=NAVY, width=2.5, teeth=6, amp=7, body=None):
        """Zig-zag resistor between two points, leads included."""
        length = math.hypot(x2 - x1, y2 - y1)
        body = body if body is not None else min(length * 0.7, 44)
        lead = (length - body) / 2
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        nx, ny = -uy, ux
        pts = [(x1, y1), (x1 + ux * lead, y1 + uy * lead)]
        for i in range(teeth):
            t = lead + body * (i + 0.5) / teeth
            s = amp if i % 2 == 0 else -amp
            pts.append((x1 + ux * t + nx * s, y1 + uy * t + ny * s))
        pts += [(x2 - ux * lead, y2 - uy * lead), (x2, y2)]
        self.polyline(pts, color, width)

    def battery(self, x, y, vertical=True, color=NAVY, gap=8):
        """Cell centred at (x, y): long plate (+) and short plate (-)."""
        if vertical:
            self.line(x - 14, y - gap / 2, x + 14, y - gap / 2, color, 3)
            self.line(x - 7, y + gap / 2, x + 7, y + gap / 2, color, 5, cap="butt")
        else:
            self.line(x - gap / 2, y - 14, x - gap / 2, y + 14, color, 3)
            self.line(x + gap / 2, y - 7, x + gap / 2, y + 7, color, 5, cap="butt")

    def ground(self, x1, x2, y, color=NAVY, hatch=True):
        self.line(x1, y, x2, y, color, STROKE)
        if hatch:
            x = x1 + 6
            while x < x2:
                self.line(x, y + 2, x - 8, y + 10, color, 1.6)
                x += 12

    def block(self, x, y, w, h, label=None, fill=TINT, size=LABEL_SIZE):
        self.rect(x, y, w, h, fill, NAVY, STROKE, rx=3)
        if label:
            self.label(label, x + w / 2, y + h / 2, size=size)

    def ball(self, cx, cy, r, label=None, fill=TINT, size=LABEL_SIZE):
        self.circle(cx, cy, r, fill)
        if label:
            self.label(label, cx, cy, size=size)

    def wave(self, x0, y0, length, wavelength, amp, color=BLUE, width=3.5, phase=0.0):
        pts = []
        steps = max(24, int(length / 3))
        for i in range(steps + 1):
            t = length * i / steps
            pts.append((x0 + t, y0 - amp * math.sin(2 * math.pi * t / wavelength + phase)))
        self.polyline(pts, color, width)

    def dots(self, pts, r=3, fill=NAVY):
        for (x, y) in pts:
            self.circle(x, y, r, fill, None)

    def clock(self, cx, cy, r=15, label=None, label_side=1):
        self.circle(cx, cy, r, WHITE, NAVY, 2.5)
        self.line(cx, cy, cx, cy - r * 0.62, NAVY, 2.2)
        self.line(cx, cy, cx + r * 0.48, cy, NAVY, 2.2)
        self.circle(cx, cy, 2, NAVY, None)
        if label:
            self.label(label, cx + label_side * (r + 8), cy, anchor="start" if label_side > 0 else "end")

    def flame(self, cx, base_y, h=30, w=20):
        def drop(hh, ww, fill):
            self.fillpath("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
                num(cx), num(base_y), num(cx - ww / 2 - 2), num(base_y), num(cx - ww / 2), num(base_y - hh * 0.55),
                num(cx), num(base_y - hh), num(cx + ww / 2), num(base_y - hh * 0.55), num(cx + ww / 2 + 2),
                num(base_y), num(cx), num(base_y)), fill)
        drop(h, w, ORANGE)
        drop(h * 0.5, w * 0.45, ORANGE_TINT)

    def charge(self, cx, cy, r=15, sign="+", fill=ORANGE_TINT):
        self.circle(cx, cy, r, fill, NAVY, 2.5)
        k = r * 0.5
        self.line(cx - k, cy, cx + k, cy, NAVY, 2.5)
        if sign == "+":
            self.line(cx, cy - k, cx, cy + k, NAVY, 2.5)

    def wall(self, x, y1, y2, side=-1):
        """A fixed wall; the hatching lies on `side` (-1 left, +1 right)."""
        self.line(x, y1, x, y2, NAVY, STROKE)
        y = y1 + 6
        while y < y2:
            self.line(x + side * 2, y, x + side * 10, y - 8, NAVY, 1.6)
            y += 12

    def ceiling(self, x1, x2, y):
        self.line(x1, y, x2, y, NAVY, STROKE)
        x = x1 + 6
        while x < x2:
            self.line(x, y - 2, x + 8, y - 10, NAVY, 1.6)
            x += 12

    def tilted_block(self, cx, cy, w, h, angle, label=None, fill=TINT):
        """A block centred at (cx, cy) turned by `angle` degrees (counter-clockwise)."""
        a = math.radians(angle)
        ux, uy = math.cos(a), -math.sin(a)
        vx, vy = math.sin(a), math.cos(a)   # "down" in the block's frame
        pts = []
        for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            pts.append((cx + ux * sx * w / 2 + vx * sy * h / 2, cy + uy * sx * w / 2 + vy * sy * h / 2))
        self.polygon(pts, fill=fill, stroke=NAVY)
        if label:
            self.label(label, cx, cy)

    def axes(self, x0, y0, x1, y1, xlabel=None, ylabel=None):
        """Graph axes from the origin (x0, y0) to x1 (right) and y1 (up)."""
        self.arrow(x0, y0, x1, y0, NAVY, 2.5, 10)
        self.arrow(x0, y0, x0, y1, NAVY, 2.5, 10)
        if xlabel:
            self.label(xlabel, x1 - 4, y0 + 16, size=22)
        if ylabel:
            self.label(ylabel, x0 - 14, y1 + 6, size=22)

    def lamp(self, cx, cy, r=16):
        for ang in range(0, 360, 45):
            a = math.radians(ang)
            self.line(cx + math.cos(a) * (r + 5), cy + math.sin(a) * (r + 5),
                      cx + math.cos(a) * (r + 12), cy + math.sin(a) * (r + 12), ORANGE, 2.5)
        self.circle(cx, cy, r, WHITE, NAVY, 2.5)
        self.path("M%s %s L%s %s L%s %s L%s %s" % (num(cx - r * 0.5), num(cy + r * 0.2), num(cx - r * 0.2),
                  num(cy - r * 0.3), num(cx + r * 0.2), num(cy + r * 0.2), num(cx + r * 0.5), num(cy - r * 0.3)),
                  ORANGE, 2.2)

    def thermometer(self, x, top, h=60):
        self.rect(x - 5, top, 10, h, WHITE, NAVY, 2, rx=5)
        self.rect(x - 2, top + h * 0.35, 4, h * 0.65, ORANGE, None)
        self.circle(x, top + h + 5, 8, ORANGE, NAVY, 2)

    def heat_waves(self, x, y, n=3, h=18, color=ORANGE):
        for i in range(n):
            xx = x + (i - (n - 1) / 2) * 12
            self.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
                num(xx), num(y), num(xx - 5), num(y - h * 0.2), num(xx + 5), num(y - h * 0.35), num(xx), num(y - h / 2),
                num(xx - 5), num(y - h * 0.65), num(xx + 5), num(y - h * 0.8), num(xx), num(y - h)), color, 2.2)

    # -- text
    def label(self, tex, x, y, color=NAVY, size=LABEL_SIZE, anchor="middle", family=SERIF_FAMILY):
        """Typeset a label; (x, y) is its centre (anchor middle), its left or right middle."""
        box = typeset(tex, size, color, family)
        if anchor == "middle":
            left = x - box.width / 2
        elif anchor == "start":
            left = x
        else:
            left = x - box.width
        baseline = y + (box.ascent - box.descent) / 2
        for s in box.draw(left, baseline):
            self.add(s)

    def caption(self, text, x, y, color=NAVY, size=17, anchor="middle"):
        """Plain sans-serif words (not mathematics), centred on y."""
        size = max(size, MIN_TEXT_SIZE)
        width = text_width(text, size, "sans")
        left = {"middle": x - width / 2, "start": x}.get(anchor, x - width)
        self.add(element("text", escape(text), x=num(left), y=num(y + size * 0.36), font_family=SANS_FAMILY,
                         font_size=num(size), fill=color))


def _stroke(stroke, width):
    """The outline's attributes; none when there is no outline."""
    return {"stroke": stroke, "stroke_width": num(width)} if stroke else {}


def card_svg(equation, draw_scene, title, panel_w=PANEL_W):
    """The whole card: frame, equation (fitted to its column) and schematic panel.

    The panel keeps its right edge; a narrower panel leaves the equation more room.
    """
    panel_x = PANEL_X + PANEL_W - panel_w
    room = panel_x - EQ_GAP - EQ_LEFT
    size = EQ_SIZE
    box = typeset(equation, size, NAVY)
    if box.width > room:
        size = max(EQ_MIN_SIZE, EQ_SIZE * room / box.width * 0.995)
        box = typeset(equation, size, NAVY)
    if box.width > room:
        raise ValueError("equation too wide for its card: %s" % title)
    left = EQ_LEFT + (room - box.width) / 2
    baseline = CARD_H / 2 + (box.ascent - box.descent) / 2
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="666" height="250" viewBox="0 0 666 250">',
           '<title>%s</title>' % escape(title),
           element("rect", x=1, y=1, width=664, height=248, rx=18, fill=WHITE, stroke=CARD_EDGE,
                   stroke_width=2)]
    out += box.draw(left, baseline)
    scene = Scene(panel_w, PANEL_H)
    draw_scene(scene)
    out.append(element("rect", x="%d" % panel_x, y="%d" % PANEL_Y, width="%d" % panel_w,
                       height="%d" % PANEL_H, rx=14, fill=LIGHT))
    out.append('<g transform="translate(%d %d)">' % (panel_x, PANEL_Y))
    out += scene.items
    out.append('</g>')
    out.append('</svg>')
    return "\n".join(out) + "\n"
