"""SVG primitives and the document writer of every generated picture.

Qt draws these pictures with its SVG Tiny 1.2 renderer, so everything here is
plain presentation attributes: no CSS, no filters, no clip paths, no
baseline-shift. Text is always set in DejaVu Sans, the one font every
installation has.
"""

import math
from xml.sax.saxutils import escape  # noqa: F401  (re-exported: text content escapes & < > only)

from artkit.palette import LIGHT, NAVY

FONT = "DejaVu Sans"


def tint(colour, amount):
    """The colour mixed with white: amount 0 gives white, 1 the colour itself."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = [round(255 + (c - 255) * amount) for c in (r, g, b)]
    return "#%02X%02X%02X" % tuple(mix)


def num(v):
    """Coordinates with at most two decimals and no trailing zeros."""
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def element(tag, children=None, **attrs):
    """One element; attribute names use _ for -, a trailing _ avoids Python keywords."""
    parts = [tag]
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append('%s="%s"' % (name, value))
    head = " ".join(parts)
    if not children:
        return "<%s/>" % head
    if isinstance(children, str):
        return "<%s>%s</%s>" % (head, children, tag)
    inner = "\n".join("  " + line for c in children for line in c.split("\n"))
    return "<%s>\n%s\n</%s>" % (head, inner, tag)


def document(width, height, title, body):
    """A complete SVG file whose user space is width x height."""
    svg = element("svg", [element("title", title)] + list(body),
                  xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                  width=num(width), height=num(height),
                  viewBox="0 0 %s %s" % (num(width), num(height)))
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + svg + "\n"


def group(children, **attrs):
    return element("g", children, **attrs)


def path_data(points, closed=False):
    """'M x y L x y ...' through the points."""
    head, *rest = points
    text = "M%s %s" % (num(head[0]), num(head[1]))
    for x, y in rest:
        text += " L%s %s" % (num(x), num(y))
    return text + (" Z" if closed else "")


def polyline(points, stroke, width, **attrs):
    attrs.setdefault("stroke_linecap", "round")
    attrs.setdefault("stroke_linejoin", "round")
    return element("path", d=path_data(points), fill="none", stroke=stroke,
                   stroke_width=float(width), **attrs)


def curve(func, t0, t1, steps=48):
    """Points (x, y) = func(t) sampled evenly from t0 to t1."""
    return [func(t0 + (t1 - t0) * i / steps) for i in range(steps + 1)]


def line(x1, y1, x2, y2, stroke, width, **attrs):
    attrs.setdefault("stroke_linecap", "round")
    return element("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                   stroke=stroke, stroke_width=float(width), **attrs)


def rect(x, y, w, h, fill, stroke=None, width=None, radius=None, **attrs):
    return element("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                   rx=None if radius is None else float(radius),
                   ry=None if radius is None else float(radius),
                   fill=fill, stroke=stroke, stroke_width=None if width is None else float(width),
                   **attrs)


def circle(cx, cy, r, fill, stroke=None, width=None, **attrs):
    return element("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                   stroke_width=None if width is None else float(width), **attrs)


def polygon(points, fill, stroke=None, width=None, **attrs):
    return element("path", d=path_data(points, closed=True), fill=fill, stroke=stroke,
                   stroke_width=None if width is None else float(width), **attrs)


def text(x, y, content, size, fill=NAVY, anchor="middle", bold=False, italic=False):
    return element("text", content, x=float(x), y=float(y), font_family=FONT,
                   font_size=float(size), font_weight="bold" if bold else None,
                   font_style="italic" if italic else None, text_anchor=anchor, fill=fill)


def arrow_head(x1, y1, x2, y2, length, half_width):
    """Triangle with its tip at (x2, y2), pointing along (x1, y1) -> (x2, y2)."""
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    bx, by = x2 - ux * length, y2 - uy * length
    return [(x2, y2), (bx - uy * half_width, by + ux * half_width),
            (bx + uy * half_width, by - ux * half_width)]


def arrow(x1, y1, x2, y2, colour, width, head=None):
    """A straight arrow; the shaft stops inside the head so its round cap stays hidden."""
    head = head or width * 3.2
    d = math.hypot(x2 - x1, y2 - y1)
    stop = (d - head * 0.6) / d
    shaft = line(x1, y1, x1 + (x2 - x1) * stop, y1 + (y2 - y1) * stop, colour, width)
    return group([shaft, polygon(arrow_head(x1, y1, x2, y2, head, head * 0.55), colour,
                                 stroke=colour, width=1, stroke_linejoin="round")])


def card():
    """The rounded tile behind every toolbar icon (64 x 64 user space)."""
    return rect(3, 3, 58, 58, LIGHT, stroke=NAVY, width=2, radius=12)


def points(pts):
    """'x,y x,y ...': the points of a polygon or polyline element."""
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)
