"""The slides' shared frame and drawing pieces.

Every slide is drawn on the 498 x 488 help canvas it is shown on: a white
page, a small blue kicker line, the title and a short accent bar, then the
slide's own content from CONTENT_TOP down.  Diagrams map metres to pixels
through a Plot, with the same scale on both axes where angles are shown.
"""

import math

from artkit.palette import BLUE, GREEN, LIGHT, MUTED, NAVY, ORANGE, PALE_GREEN, RULE, WHITE
from slidekit import Picture, rich_width

WIDTH, HEIGHT = 498, 488
MARGIN = 20
INNER = WIDTH - 2 * MARGIN
CONTENT_TOP = 74
LAST_SLIDE = 16


def slide(index, kicker, title):
    """A new slide with its header drawn: kicker, "n / 16", title and accent bar."""
    pic = Picture(WIDTH, HEIGHT, name=f"slide {index}")
    pic.rect(0, 0, WIDTH, HEIGHT, fill=WHITE)
    pic.text(MARGIN, 25, kicker, size=10.5, colour=BLUE, bold=True, max_width=INNER - 60)
    pic.text(WIDTH - MARGIN, 25, f"{index} / {LAST_SLIDE}", size=10.5, colour=MUTED, anchor="end")
    size = 20
    while rich_width(title, size, bold=True) > INNER and size > 15:
        size -= 0.5
    pic.text(MARGIN, 49, title, size=size, colour=NAVY, bold=True, max_width=INNER)
    pic.rect(MARGIN, 58, 44, 3.5, fill=BLUE, rx=1.75)
    pic.line(MARGIN + 50, 59.75, WIDTH - MARGIN, 59.75, stroke=RULE, sw=1)
    return pic


class Plot:
    """Maps flight coordinates (m) into a pixel box; y grows upward in metres."""

    def __init__(self, box, xmin, xmax, ymin, ymax, equal=True):
        bx, by, bw, bh = box
        sx, sy = bw / (xmax - xmin), bh / (ymax - ymin)
        if equal:
            sx = sy = min(sx, sy)
        self.sx, self.sy = sx, sy
        # Centre the used area in the box when one axis has room to spare.
        self.left = bx + (bw - sx * (xmax - xmin)) / 2
        self.bottom = by + bh - (bh - sy * (ymax - ymin)) / 2
        self.xmin, self.ymin = xmin, ymin

    def px(self, x):
        return self.left + (x - self.xmin) * self.sx

    def py(self, y):
        return self.bottom - (y - self.ymin) * self.sy

    def pt(self, x, y):
        return self.px(x), self.py(y)

    def pts(self, points):
        return [self.pt(x, y) for x, y in points]


def tag(pic, x, y, markup, size=12, colour=NAVY, fill=WHITE, anchor="middle", bold=False):
    """A label on a small rounded backing so it reads over lines; y is its baseline."""
    w = rich_width(markup, size, colour, bold)
    left = {"start": x, "middle": x - w / 2, "end": x - w}[anchor]
    pic.rect(left - 4, y - size * 0.95, w + 8, size * 1.35, fill=fill, rx=4)
    pic.text(left, y, markup, size=size, colour=colour, bold=bold)


def ground(pic, x0, x1, y, band=10):
    """Level ground: a green line over a pale band."""
    pic.rect(x0, y, x1 - x0, band, fill=PALE_GREEN)
    pic.line(x0, y, x1, y, stroke=GREEN, sw=2.5, cap="butt")


def ledge(pic, x0, x1, top, bottom):
    """A raised launch platform (cliff or ledge) standing on the ground."""
    pic.rect(x0, top, x1 - x0, bottom - top, fill=LIGHT, stroke=NAVY, sw=1.5)
    pic.line(x0, top, x1, top, stroke=GREEN, sw=2.5, cap="butt")


def ball(pic, x, y, r=5.5, colour=ORANGE):
    pic.circle(x, y, r, fill=colour, stroke=WHITE, sw=1.5)


def hmeasure(pic, x0, x1, y, markup, colour=NAVY, size=12, label_above=True):
    """A horizontal dimension line with end ticks and a label."""
    pic.line(x0, y, x1, y, stroke=colour, sw=1.2)
    for x in (x0, x1):
        pic.line(x, y - 5, x, y + 5, stroke=colour, sw=1.2)
    tag(pic, (x0 + x1) / 2, y + (-5 if label_above else size + 4), markup, size=size, colour=colour)


def vmeasure(pic, x, y0, y1, markup, colour=NAVY, size=12, side="right"):
    """A vertical dimension line with end ticks and a label beside its middle."""
    pic.line(x, y0, x, y1, stroke=colour, sw=1.2)
    for y in (y0, y1):
        pic.line(x - 5, y, x + 5, y, stroke=colour, sw=1.2)
    if side == "right":
        tag(pic, x + 8, (y0 + y1) / 2 + size * 0.35, markup, size=size, colour=colour, anchor="start")
    else:
        tag(pic, x - 8, (y0 + y1) / 2 + size * 0.35, markup, size=size, colour=colour, anchor="end")


def launch_arrow(pic, x, y, length, theta_deg, colour=BLUE, sw=3, head=11):
    """Arrow from (x, y) at theta degrees above the horizontal; returns its tip."""
    a = math.radians(theta_deg)
    tip = (x + length * math.cos(a), y - length * math.sin(a))
    pic.arrow(x, y, tip[0], tip[1], colour=colour, sw=sw, head=head)
    return tip


def step_box(pic, x, y, w, number, heading, lines, size=13, leading=21, fill=LIGHT, accent=BLUE):
    """A worked-example step: a numbered badge, a bold heading and equation lines.

    Returns the y just below the panel.
    """
    height = 34 + leading * len(lines) + 2
    pic.panel(x, y, w, height, fill=fill)
    pic.circle(x + 18, y + 17, 10, fill=accent)
    pic.text(x + 18, y + 21.5, str(number), size=12, colour=WHITE, bold=True, anchor="middle")
    pic.text(x + 36, y + 22, heading, size=size, bold=True, max_width=w - 46)
    for i, line in enumerate(lines):
        pic.text(x + 36, y + 34 + leading * (i + 1) - 6, line, size=size, max_width=w - 46)
    return y + height


def bullet_list(pic, x, y, items, width, size=13, gap=6, colour=NAVY, dot=BLUE):
    """Bulleted paragraphs; returns the y after the last one."""
    leading = round(size * 1.4)
    for item in items:
        pic.circle(x + 4, y - size * 0.35, 3, fill=dot)
        y = pic.paragraph(x + 14, y, item, width - 14, size=size, leading=leading, colour=colour) + gap
    return y


def check_bottom(pic, y, limit=HEIGHT - 8):
    if y > limit:
        pic.problems.append(f"content ends at {y:.0f}, below {limit}")
