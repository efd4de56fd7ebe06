"""The help slides' drawing layer, on top of the shared artkit: rich text and pictures.

The pictures are shown by Qt's SVG renderer, which reads SVG Tiny 1.2 only:
presentation attributes, no style sheets, filters or markers, no baseline
shifts and no automatic line breaks.  So this writer lays text out itself:
rich text (sub/superscripts, bold, colour) becomes one <text> element per
run, placed with the advance widths of DejaVu Sans, and paragraphs are
broken into lines here.  Every text's extent is checked against the width
it was given and against the picture's edges; a text that does not fit is
recorded as a problem, and the generator fails rather than ship a clipped
slide.
"""

import math
import re

from artkit.fontmetrics import text_width
from artkit.palette import BLUE, GREEN, LIGHT, MUTED, NAVY, ORANGE, RULE, WHITE
from artkit.svgkit import FONT, arrow_head, circle, element, escape, line, num, points

COLOURS = {"navy": NAVY, "blue": BLUE, "orange": ORANGE, "green": GREEN, "muted": MUTED}

SUB_SCALE = 0.72
SUB_DROP = 0.28        # subscript baseline, in units of the base size, below the line
SUP_RISE = 0.40        # superscript baseline above the line


class LayoutError(Exception):
    pass


# Markup: _{..} subscript, ^{..} superscript, <b>..</b> bold,
# <blue>..</blue> (or orange, green, navy, muted) colour.
_SHORTHAND = re.compile(r"([_^])\{([^}]*)\}")
_TOKEN = re.compile(r"<(/?)(b|sub|sup|blue|orange|green|navy|muted)>")


def parse_runs(markup, colour, bold):
    """Splits markup into runs (text, colour, bold, shift) with shift in none/sub/sup."""
    markup = _SHORTHAND.sub(lambda m: ("<sub>%s</sub>" if m.group(1) == "_" else "<sup>%s</sup>") % m.group(2),
                            markup)
    runs = []
    state = [(colour, bold, "none")]
    pos = 0
    for m in _TOKEN.finditer(markup):
        if m.start() > pos:
            runs.append((markup[pos:m.start()],) + state[-1])
        closing, tag = m.group(1), m.group(2)
        if closing:
            if len(state) == 1:
                raise LayoutError(f"unbalanced </{tag}> in {markup!r}")
            state.pop()
        else:
            c, b, s = state[-1]
            if tag == "b":
                b = True
            elif tag in ("sub", "sup"):
                s = tag
            else:
                c = COLOURS[tag]
            state.append((c, b, s))
        pos = m.end()
    if pos < len(markup):
        runs.append((markup[pos:],) + state[-1])
    if len(state) != 1:
        raise LayoutError(f"unclosed tag in {markup!r}")
    return runs


def _run_size(size, shift):
    return size * SUB_SCALE if shift != "none" else size


def together(markup):
    """Keeps a quantity such as "V_{i} = 20 m/s" on one line: its blanks become no-break spaces."""
    return markup.replace(" ", "\u00a0")


def rich_width(markup, size, colour=NAVY, bold=False):
    return sum(text_width(t, _run_size(size, s), bold=b) for t, c, b, s in parse_runs(markup, colour, bold))


class Picture:
    """One SVG picture: a list of elements plus the checks on its texts."""

    def __init__(self, width, height, view=None, name=""):
        self.width, self.height = width, height
        self.view = view or (width, height)
        self.name = name
        self.items = []
        self.problems = []   # layout faults found while drawing; the generator refuses to finish with any

    # --- shapes -------------------------------------------------------------
    def rect(self, x, y, w, h, fill=WHITE, stroke=None, sw=1, rx=0, rotate=None):
        """A rectangle; rotate, when given, is (degrees, cx, cy), clockwise on screen."""
        turn = f"rotate({num(rotate[0])} {num(rotate[1])} {num(rotate[2])})" if rotate else None
        self.items.append(element("rect", x=num(x), y=num(y), width=num(w), height=num(h),
                                  rx=num(rx) if rx else None, ry=num(rx) if rx else None, transform=turn,
                                  **self._paint(fill, stroke, sw)))

    def panel(self, x, y, w, h, fill=LIGHT, stroke=RULE, rx=10):
        """A rounded panel: the slides' one container shape."""
        self.rect(x, y, w, h, fill=fill, stroke=stroke, sw=1, rx=rx)

    def line(self, x1, y1, x2, y2, stroke=NAVY, sw=1.5, dash=None, cap="round"):
        self.items.append(line(x1, y1, x2, y2, stroke, sw, stroke_linecap=cap, stroke_dasharray=dash or None))

    def polyline(self, pts, stroke=NAVY, sw=2, dash=None, fill="none"):
        self.items.append(element("polyline", points=points(pts), fill=fill, stroke=stroke, stroke_width=num(sw),
                                  stroke_linejoin="round", stroke_linecap="round", stroke_dasharray=dash or None))

    def polygon(self, pts, fill=NAVY, stroke=None, sw=1):
        self.items.append(element("polygon", points=points(pts), **self._paint(fill, stroke, sw)))

    def circle(self, cx, cy, r, fill=ORANGE, stroke=None, sw=1):
        self.items.append(circle(cx, cy, r, fill or "none", stroke or None, sw if stroke else None))

    def path(self, d, fill="none", stroke=NAVY, sw=1.5, dash=None):
        self.items.append(element("path", d=d, **self._paint(fill, stroke, sw), stroke_linecap="round",
                                  stroke_dasharray=dash or None))

    def arrow(self, x1, y1, x2, y2, colour=NAVY, sw=2.5, head=9):
        """A straight arrow from (x1, y1) to its tip (x2, y2); the head is a filled triangle."""
        length = math.hypot(x2 - x1, y2 - y1)
        if length < 1e-9:
            return
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        head = min(head, length)
        bx, by = x2 - ux * head, y2 - uy * head
        self.line(x1, y1, bx + ux * 0.5, by + uy * 0.5, stroke=colour, sw=sw, cap="butt")
        self.polygon(arrow_head(x1, y1, x2, y2, head, head * 0.45), fill=colour)

    def angle_arc(self, cx, cy, r, start_deg, end_deg, stroke=NAVY, sw=1.5):
        """Arc around (cx, cy) between two directions given in degrees, counter-clockwise on screen."""
        a0, a1 = math.radians(start_deg), math.radians(end_deg)
        x0, y0 = cx + r * math.cos(a0), cy - r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy - r * math.sin(a1)
        large = 1 if abs(end_deg - start_deg) > 180 else 0
        sweep = 0 if end_deg > start_deg else 1
        self.path(f"M {num(x0)} {num(y0)} A {num(r)} {num(r)} 0 {large} {sweep} {num(x1)} {num(y1)}",
                  stroke=stroke, sw=sw)

    @staticmethod
    def _paint(fill, stroke, sw):
        """Fill and outline attributes; no outline without a stroke colour."""
        attrs = {"fill": fill or "none"}
        if stroke:
            attrs.update(stroke=stroke, stroke_width=num(sw))
        return attrs

    # --- text -----------------------------------------------------------------
    def text(self, x, y, markup, size=13, colour=NAVY, bold=False, anchor="start", max_width=None):
        """Draws one line of rich text with its baseline at y; returns its width.

        anchor places x at the start, middle or end of the line.  max_width,
        when given, is the room the line has; a longer line is an error.
        """
        runs = parse_runs(markup, colour, bold)
        widths = [text_width(t, _run_size(size, s), bold=b) for t, c, b, s in runs]
        total = sum(widths)
        if max_width is not None and total > max_width + 0.01:
            self.problems.append(f"{markup!r} is {total:.1f} px wide, room {max_width:.1f}")
        left = {"start": x, "middle": x - total / 2, "end": x - total}[anchor]
        if left < -0.01 or left + total > self.view[0] + 0.01:
            self.problems.append(f"{markup!r} runs off the picture ({left:.1f} to {left + total:.1f})")
        cursor = left
        for (t, c, b, s), w in zip(runs, widths):
            run_size = _run_size(size, s)
            base = y + (size * SUB_DROP if s == "sub" else -size * SUP_RISE if s == "sup" else 0)
            weight = "bold" if b else None
            # The renderer drops blanks (no-break spaces too) at the ends of a
            # text element and folds runs of blanks into one, so every stretch
            # between blanks is placed on its own at its measured offset.
            for m in re.finditer("[^ \u00a0]+(?:[ \u00a0][^ \u00a0]+)*", t):
                offset = text_width(t[:m.start()], run_size, bold=b)
                self.items.append(element("text", escape(m.group()), x=num(cursor + offset), y=num(base),
                                          font_family=FONT, font_size=num(run_size), font_weight=weight, fill=c))
            cursor += w
        return total

    def paragraph(self, x, y, markup, width, size=13, leading=None, colour=NAVY, bold=False, anchor="start"):
        """Breaks markup into lines no wider than width and draws them; returns the y after the last line.

        Lines break only at blanks outside tags; the blank after a closing
        tag is a break point too.  A non-breaking space (U+00A0) keeps two
        words together.
        """
        leading = leading or round(size * 1.4)
        lines = wrap(markup, width, size, colour, bold)
        for i, line in enumerate(lines):
            self.text(x, y + i * leading, line, size, colour, bold, anchor, max_width=width)
        return y + len(lines) * leading

    def svg(self):
        vw, vh = self.view
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{num(self.width)}" height="{num(self.height)}" viewBox="0 0 {num(vw)} {num(vh)}">')
        return "\n".join([head] + ["  " + item for item in self.items] + ["</svg>", ""])


def wrap(markup, width, size, colour=NAVY, bold=False):
    """Greedy line breaking of rich text at blanks; tags open at a break carry over to the next line."""
    lines, current, prefix = [], "", ""
    for word in markup.split(" "):
        trial = word if not current else current + " " + word
        if current and rich_width(_balanced(prefix + trial), size, colour, bold) > width:
            lines.append(_balanced(prefix + current))
            prefix = "".join(f"<{t}>" for t in _open_tags(prefix + current))
            current = word
        else:
            current = trial
    if current:
        lines.append(_balanced(prefix + current))
    return lines


def _open_tags(markup):
    stack = []
    for m in _TOKEN.finditer(markup):
        if m.group(1):
            stack.pop()
        else:
            stack.append(m.group(2))
    return stack


def _balanced(line):
    """The line with any tags still open at its end closed, for measuring."""
    return line + "".join(f"</{t}>" for t in reversed(_open_tags(line)))
