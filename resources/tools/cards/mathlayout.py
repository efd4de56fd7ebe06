"""A small typesetter for the equations on the formula cards.

Equations are written in a TeX-like notation and laid out into boxes, each
with a width, a height above the baseline (ascent) and a depth below it
(descent). A box draws itself as SVG text and paths at explicit coordinates:
the picture renderer places text only where it is told (it ignores
baseline-shift), so every sub- and superscript gets its own y.

Notation:
  letters           italic variables (v, x, m)       digits, . , ( ) %  upright
  + - = \\times \\cdot  operators with spacing (a leading - is a sign)
  x_i  x_{ix}  x^2  x_{i}^{2}                  sub- and superscripts
  \\frac{a}{b}  \\sqrt{a}                         fraction bar, radical
  \\theta \\lambda \\pi \\mu \\alpha \\phi          italic Greek
  \\Sigma \\Delta                                  upright Greek capitals
  \\sin \\cos \\tan                                upright function names
  '                 prime          \\,  thin space       \\rm{...} upright letters
"""
from artkit.fontmetrics import text_width
from artkit.svgkit import element, escape, num, polyline, rect

SERIF_FAMILY = "DejaVu Serif"
SANS_FAMILY = "DejaVu Sans"

# Proportions of the font size (DejaVu Serif).
CAP_HEIGHT = 0.74      # tall letters, digits, capitals
X_HEIGHT = 0.53        # short letters
DESCENDER = 0.22       # g, p, y ...
MATH_AXIS = 0.30       # height of the fraction bar (centre of the minus sign)
SCRIPT_SCALE = 0.64
SUB_DROP = 0.24
SUP_RISE = 0.40
BIN_SPACE = 0.20       # around + - x .
REL_SPACE = 0.28       # around =
FN_SPACE = 0.14        # after sin, cos, tan
RULE = 0.055           # fraction bar and radical stroke

GREEK = {
    "theta": "\u03b8", "lambda": "\u03bb", "pi": "\u03c0", "mu": "\u03bc",
    "alpha": "\u03b1", "phi": "\u03c6", "omega": "\u03c9",
}
GREEK_UPRIGHT = {"Sigma": "\u03a3", "Delta": "\u2206"}
FUNCTIONS = ("sin", "cos", "tan")
BINARY = {"+": "+", "-": "\u2212", "times": "\u00d7", "cdot": "\u00b7"}
RELATIONS = {"=": "="}

TALL = set("bdfhklt" "ABCDEFGHIJKLMNOPQRSTUVWXYZ" "0123456789" "\u03b8\u03bb\u03c6\u03a3\u2206()%\u2032")
DEEP = set("gjpqy" "\u03bc\u03c6()" ",")


class Box:
    """A laid-out piece: width, ascent, descent and a painter draw(x, baseline) -> [svg]."""

    def __init__(self, width, ascent, descent, draw):
        self.width = width
        self.ascent = ascent
        self.descent = descent
        self.draw = draw

    @property
    def height(self):
        return self.ascent + self.descent


def _text_box(text, size, italic, color, family):
    fam_key = "serif" if family == SERIF_FAMILY else "sans"
    width = text_width(text, size, fam_key, italic)
    ascent = size * (CAP_HEIGHT if any(c in TALL for c in text) else X_HEIGHT)
    descent = size * (DESCENDER if any(c in DEEP for c in text) else 0.0)
    style = "italic" if italic else None

    def draw(x, y):
        return [element("text", escape(text), x=num(x), y=num(y), font_family=family, font_size=num(size),
                        font_style=style, fill=color)]
    return Box(width, ascent, descent, draw)


def _space_box(width):
    return Box(width, 0.0, 0.0, lambda x, y: [])


def _hbox(boxes):
    width = sum(b.width for b in boxes)
    ascent = max((b.ascent for b in boxes), default=0.0)
    descent = max((b.descent for b in boxes), default=0.0)

    def draw(x, y):
        out = []
        for b in boxes:
            out += b.draw(x, y)
            x += b.width
        return out
    return Box(width, ascent, descent, draw)


# ---------------------------------------------------------------- parsing

def _tokenize(src):
    tokens = []
    i = 0
    while i < len(src):
        c = src[i]
        if c == "\\":
            j = i + 1
            while j < len(src) and src[j].isalpha():
                j += 1
            if j == i + 1:          # \, and other one-character commands
                j += 1
            tokens.append(src[i:j])
            i = j
        elif c.isspace():
            i += 1
        else:
            tokens.append(c)
            i += 1
    return tokens


class _Parser:
    def __init__(self, src):
        self.tokens = _tokenize(src)
        self.pos = 0

    def peek(self):
        return self.tokens[self.pos] if self.pos < len(self.tokens) else None

    def take(self):
        tok = self.peek()
        self.pos += 1
        return tok

    def group(self):
        """A braced group or a single token, as a list of atoms."""
        if self.peek() == "{":
            self.take()
            items = self.sequence("}")
            self.take()
            return items
        return [self.primary()]

    def sequence(self, stop=None):
        items = []
        while self.peek() is not None and self.peek() != stop:
            items.append(self.atom())
        return items

    def atom(self):
        base = self.primary()
        sub = sup = None
        while self.peek() in ("_", "^"):
            which = self.take()
            if which == "_":
                sub = self.group()
            else:
                sup = self.group()
        if sub is None and sup is None:
            return base
        return ("script", base, sub, sup)

    def primary(self):
        tok = self.take()
        if tok is None:
            raise ValueError("unexpected end of equation")
        if tok == "{":
            items = self.sequence("}")
            self.take()
            return ("group", items)
        if tok == "\\frac":
            return ("frac", self.group(), self.group())
        if tok == "\\sqrt":
            return ("sqrt", self.group())
        if tok == "\\rm":
            return ("upright", self.group())
        if tok == "\\,":
            return ("space", 0.17)
        if tok.startswith("\\"):
            name = tok[1:]
            if name in GREEK:
                return ("sym", GREEK[name], "var")
            if name in GREEK_UPRIGHT:
                return ("sym", GREEK_UPRIGHT[name], "ord")
            if name in FUNCTIONS:
                return ("sym", name, "fn")
            if name in BINARY:
                return ("sym", BINARY[name], "bin")
            raise ValueError("unknown command " + tok)
        if tok in BINARY:
            return ("sym", BINARY[tok], "bin")
        if tok in RELATIONS:
            return ("sym", RELATIONS[tok], "rel")
        if tok == "'":
            return ("sym", "\u2032", "ord")
        if tok.isalpha():
            return ("sym", tok, "var")
        return ("sym", tok, "ord")


# ---------------------------------------------------------------- layout

# No text on a card is drawn smaller than this (card units; 9 px at 1x):
# scripts of small labels stop shrinking here.
MIN_TEXT_SIZE = 18


class Style:
    def __init__(self, size, color, family=SERIF_FAMILY, depth=0):
        self.size = max(size, MIN_TEXT_SIZE)
        self.color = color
        self.family = family
        self.depth = depth      # fraction nesting

    def scaled(self, factor):
        return Style(self.size * factor, self.color, self.family, self.depth)

    def nested(self):
        return Style(self.size * (0.82 if self.depth >= 1 else 1.0), self.color,
                     self.family, self.depth + 1)


def _kind(item):
    if item[0] == "sym":
        return item[2]
    if item[0] == "script":
        return _kind(item[1])
    return "ord"


def _layout_list(items, st, upright=False):
    boxes = []
    prev = None
    for i, item in enumerate(items):
        kind = _kind(item)
        # A minus or plus with nothing before it (or after an operator) is a sign.
        if kind == "bin" and (prev is None or prev in ("bin", "rel", "open")):
            kind = "sign"
        if kind == "bin":
            boxes.append(_space_box(BIN_SPACE * st.size))
        elif kind == "rel":
            boxes.append(_space_box(REL_SPACE * st.size))
        elif kind == "fn" and prev in ("var", "ord", "fnarg"):
            boxes.append(_space_box(FN_SPACE * st.size))
        elif item[0] == "sqrt" and prev in ("var", "ord"):
            boxes.append(_space_box(0.08 * st.size))   # keep the radical's tick off a subscript
        boxes.append(_layout_item(item, st, upright))
        if kind == "bin":
            boxes.append(_space_box(BIN_SPACE * st.size))
        elif kind == "rel":
            boxes.append(_space_box(REL_SPACE * st.size))
        elif kind == "fn":
            boxes.append(_space_box(FN_SPACE * st.size))
        prev = "fnarg" if kind == "fn" else kind
        if item[0] == "sym" and item[1] == "(":
            prev = "open"
    return _hbox(boxes)


def _layout_item(item, st, upright=False):
    tag = item[0]
    if tag == "sym":
        text, kind = item[1], item[2]
        italic = kind == "var" and not upright
        return _text_box(text, st.size, italic, st.color, st.family)
    if tag == "group":
        return _layout_list(item[1], st, upright)
    if tag == "upright":
        return _layout_list(item[1], st, True)
    if tag == "space":
        return _space_box(item[1] * st.size)
    if tag == "frac":
        return _frac(item[1], item[2], st)
    if tag == "sqrt":
        return _sqrt(item[1], st)
    if tag == "script":
        return _script(item, st, upright)
    raise ValueError(tag)


def _script(item, st, upright):
    _, base_item, sub, sup = item
    base = _layout_item(base_item, st, upright)
    small = st.scaled(SCRIPT_SCALE)
    sub_box = _layout_list(sub, small) if sub is not None else None
    sup_box = _layout_list(sup, small) if sup is not None else None
    italic_base = base_item[0] == "sym" and base_item[2] == "var" and not upright
    # Italic letters lean right: a superscript moves out, a subscript tucks in.
    sup_dx = 0.06 * st.size if italic_base else 0.02 * st.size
    sub_dx = -0.02 * st.size if italic_base else 0.0
    sub_dy = SUB_DROP * st.size + (0.04 * st.size if sup_box else 0.0)
    sup_dy = -max(SUP_RISE * st.size, base.ascent - 0.5 * (sup_box.ascent if sup_box else 0))
    width = base.width + max(sub_dx + (sub_box.width if sub_box else 0.0),
                             sup_dx + (sup_box.width if sup_box else 0.0))
    ascent = base.ascent
    descent = base.descent
    if sup_box:
        ascent = max(ascent, -sup_dy + sup_box.ascent)
    if sub_box:
        descent = max(descent, sub_dy + sub_box.descent)

    def draw(x, y):
        out = base.draw(x, y)
        if sub_box:
            out += sub_box.draw(x + base.width + sub_dx, y + sub_dy)
        if sup_box:
            out += sup_box.draw(x + base.width + sup_dx, y + sup_dy)
        return out
    return Box(width + 0.02 * st.size, ascent, descent, draw)


def _frac(num_items, den_items, st):
    inner = st.nested()
    top = _layout_list(num_items, inner)
    bottom = _layout_list(den_items, inner)
    pad = 0.10 * st.size
    gap = 0.14 * st.size
    rule = RULE * st.size
    width = max(top.width, bottom.width) + 2 * pad
    axis = MATH_AXIS * st.size
    ascent = axis + rule / 2 + gap + top.descent + top.ascent
    descent = -axis + rule / 2 + gap + bottom.ascent + bottom.descent
    side = 0.06 * st.size

    def draw(x, y):
        bar_y = y - axis
        out = top.draw(x + side + (width - top.width) / 2, bar_y - rule / 2 - gap - top.descent)
        out += bottom.draw(x + side + (width - bottom.width) / 2, bar_y + rule / 2 + gap + bottom.ascent)
        out.append(rect(x + side, bar_y - rule / 2, width, rule, st.color))
        return out
    return Box(width + 2 * side, ascent, descent, draw)


def _sqrt(body_items, st):
    body = _layout_list(body_items, st)
    s = st.size
    clear = 0.12 * s
    rule = RULE * s
    top = body.ascent + clear + rule / 2
    bottom = body.descent + 0.06 * s
    lead = 0.50 * s + 0.04 * body.height   # the radical's slanted part widens for tall bodies
    width = lead + 0.06 * s + body.width + 0.08 * s

    def draw(x, y):
        pts = [(x + 0.02 * s, y - 0.30 * s), (x + 0.12 * s, y - 0.36 * s),
               (x + lead * 0.48, y + bottom), (x + lead, y - top),
               (x + width, y - top)]
        out = [polyline(pts, st.color, rule, stroke_linejoin="round", stroke_linecap="round")]
        out += body.draw(x + lead + 0.06 * s, y)
        return out
    return Box(width + 0.04 * s, top + rule / 2, bottom + rule / 2, draw)


def typeset(src, size, color, family=SERIF_FAMILY):
    """Lay out an equation given in the notation above."""
    items = _Parser(src).sequence()
    return _layout_list(items, Style(size, color, family))


# ---------------------------------------------------------------- checking

_SUBSCRIPT_DIGITS = str.maketrans("0123456789", "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089")
# The rows spell mu with the micro sign and the increment sign for Delta.
_ROW_SPELLING = {"\u03bc": "\u00b5"}


def _plain(items):
    return "".join(_ROW_SPELLING.get(i[1], i[1]) if i[0] == "sym" else _plain(i[1]) if i[0] == "group" else ""
                   for i in items)


def symbols(src):
    """The quantities an equation names, spelt as the value rows spell them.

    A letter with its subscript is one symbol (v_{ix} -> "vix", m_1 -> "m\u2081");
    a Delta or Sigma joins the letter after it; a prime or a percent sign joins
    the letter before it. Exponents, numbers, operators and function names
    are not quantities.
    """
    found = []

    def walk(items):
        pending = ""
        for item in items:
            tag = item[0]
            if tag == "sym" and item[2] == "var":
                found.append(pending + _ROW_SPELLING.get(item[1], item[1]))
                pending = ""
            elif tag == "sym" and item[1] in ("\u2206", "\u03a3"):
                pending = item[1]
            elif tag == "sym" and item[1] in ("\u2032", "%") and found:
                found[-1] += "'" if item[1] == "\u2032" else "%"
            elif tag == "script":
                base, sub = item[1], item[2]
                walk([base])
                if sub is not None and base[0] == "sym":
                    found[-1] += _plain(sub).translate(_SUBSCRIPT_DIGITS)
                if item[3] is not None:
                    walk([s for s in item[3] if s[0] != "sym" or s[2] == "var"])
            elif tag in ("group", "upright", "sqrt"):
                walk(item[1])
            elif tag == "frac":
                walk(item[1])
                walk(item[2])
    walk(_Parser(src).sequence())
    return found
