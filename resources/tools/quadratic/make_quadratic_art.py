#!/usr/bin/env python3
"""Writes the quadratic solver's pictures into resources/quadratic/ and the
centre-of-mass formula into resources/lab/: the window's backdrop image144,
the root-status badges real_warning and one_solution, the help icon's
question marks (72 variants; the 144 ones are the force window's), the two
help pages, and CenterMassFormula.

Each pair is one drawing: the 72 variant at the size it is shown, the 144
variant the same drawing at twice the size.

Run from anywhere: python3 resources/tools/quadratic/make_quadratic_art.py
The SVG files and NAMES.txt are committed; edit the drawings here and run it
again rather than editing the output by hand."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

from artkit.palette import BLUE, GREEN, LIGHT, NAVY, ORANGE, PAPER, RED, WHITE  # noqa: E402
from artkit.svgkit import (circle, curve, document, group, line, polyline, rect,  # noqa: E402
                           text, tint)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
QUADRATIC = os.path.join(ROOT, "quadratic")
LAB = os.path.join(ROOT, "lab")


def pair(name, width, height, title, body):
    """The 72 variant at width x height and the 144 variant at twice the size."""
    yield name + "72", document(width, height, title, body)
    yield name + "144", document(2 * width, 2 * height, title, [group(body, transform="scale(2)")])


def badge(colour, mark, caption, detail):
    """A rounded strip with a round mark and two lines of text, 300 x 32."""
    return [rect(1, 1, 298, 30, tint(colour, 0.12), stroke=colour, width=1.5, radius=8),
            circle(17, 16, 11, colour),
            text(17, 21.5, mark, 15, fill=WHITE, bold=True),
            text(36, 14, caption, 12, fill=NAVY, anchor="start", bold=True),
            text(36, 27, detail, 10, fill=tint(NAVY, 0.75), anchor="start")]


def question_mark(colour):
    """The help icon at 25 x 25, the force window's mark drawn small."""
    return [circle(12.5, 12.5, 11.2, colour, stroke=WHITE, width=1),
            text(12.5, 19.2, "?", 18, fill=WHITE, bold=True)]


def backdrop():
    """The solver's backdrop at the window's size, 740 x 360: the equation
    around the three fields, the formula around its terms, the roots' names,
    and a panel behind the graph with its controls' names. The radical's
    overbar is not drawn here: the window draws it to the end of b² - 4ac as
    that text grows with the coefficients."""
    ink = NAVY
    soft = tint(NAVY, 0.6)
    edge = tint(NAVY, 0.18)
    body = [rect(0, 0, 740, 360, PAPER),
            # equation strip: [a] x² + [b] x + [c] = 0
            rect(8, 16, 396, 46, WHITE, stroke=edge, width=1, radius=8),
            text(58, 13, "a", 11, fill=soft), text(180, 13, "b", 11, fill=soft), text(302, 13, "c", 11, fill=soft),
            text(99, 45, "x\u00b2 +", 17, fill=ink, anchor="start"),
            text(223, 45, "x +", 17, fill=ink, anchor="start"),
            text(345, 45, "= 0", 17, fill=ink, anchor="start"),
            # the quadratic formula around -b, b² - 4ac and 2a
            rect(8, 84, 396, 140, WHITE, stroke=edge, width=1, radius=8),
            text(20, 104, "Quadratic formula", 11, fill=soft, anchor="start"),
            text(26, 177, "x =", 20, fill=ink, anchor="start"),
            text(160, 161, "\u00b1", 18, fill=ink),
            polyline([(170, 152), (174, 150), (178, 163), (183, 139)], ink, 1.6),
            line(84, 171, 378, 171, ink, 1.6),
            # the roots, clear of the badge below them
            rect(8, 236, 396, 74, WHITE, stroke=edge, width=1, radius=8),
            text(22, 267, "x\u2081 =", 17, fill=ink, anchor="start"),
            text(22, 302, "x\u2082 =", 17, fill=ink, anchor="start"),
            # graph panel: the graph, the y zoom to its right, ticks and x zoom below
            rect(416, 8, 316, 344, WHITE, stroke=edge, width=1, radius=8),
            text(427, 34, "y = ax\u00b2 + bx + c", 13, fill=ink, anchor="start", italic=True),
            text(427, 334, "ticks", 11, fill=soft, anchor="start"),
            text(667, 337, "x zoom", 10, fill=soft, anchor="start"),
            text(711, 72, "y zoom", 9, fill=soft)]
    return document(740, 360, "Quadratic solver backdrop", body)


def parabola_sketch(x0, y0, w, h, roots=True):
    """A small graph: axes, an upward parabola and its two roots."""
    cx, cy = x0 + w / 2, y0 + h * 0.62
    pts = curve(lambda t: (cx + t * w * 0.42, cy - h * 0.5 * (t * t - 0.36) / 0.64), -1, 1)
    pts = [(x, min(y, y0 + h)) for x, y in pts]
    body = [rect(x0, y0, w, h, WHITE, stroke=tint(NAVY, 0.25), width=1),
            line(x0, cy, x0 + w, cy, tint(NAVY, 0.6), 1),
            line(cx, y0, cx, y0 + h, tint(NAVY, 0.6), 1),
            polyline(pts, RED, 2)]
    if roots:
        for r in (-0.6, 0.6):
            body.append(circle(cx + r * w * 0.42, cy, 3.5, WHITE, stroke=GREEN, width=2))
    return body


def help_page_one():
    """Typing the coefficients, reading the formula and the roots."""
    body = [rect(0, 0, 360, 396, WHITE),
            rect(0, 0, 360, 28, NAVY),
            text(12, 19, "Solving ax\u00b2 + bx + c = 0", 13, fill=WHITE, anchor="start", bold=True),
            text(16, 54, "1  Type the coefficients a, b and c.", 12, fill=NAVY, anchor="start", bold=True),
            rect(24, 64, 56, 20, LIGHT, stroke=BLUE, width=1, radius=3),
            text(74, 79, "1", 12, fill=NAVY, anchor="end"),
            text(86, 79, "x\u00b2 +", 12, fill=NAVY, anchor="start"),
            rect(122, 64, 56, 20, LIGHT, stroke=BLUE, width=1, radius=3),
            text(172, 79, "-3", 12, fill=NAVY, anchor="end"),
            text(184, 79, "x +", 12, fill=NAVY, anchor="start"),
            rect(212, 64, 56, 20, LIGHT, stroke=BLUE, width=1, radius=3),
            text(262, 79, "2", 12, fill=NAVY, anchor="end"),
            text(274, 79, "= 0", 12, fill=NAVY, anchor="start"),
            text(16, 114, "2  The formula fills in as you type:", 12, fill=NAVY, anchor="start", bold=True),
            text(58, 146, "x =", 14, fill=NAVY, anchor="start"),
            text(120, 138, "3 \u00b1 \u221a((-3)\u00b2 - 4(1)(2))", 12, fill=NAVY, anchor="start"),
            line(100, 146, 300, 146, NAVY, 1.2),
            text(200, 162, "2(1)", 12, fill=NAVY),
            text(16, 194, "3  The roots appear below it:", 12, fill=NAVY, anchor="start", bold=True),
            text(40, 216, "x\u2081 = 2", 13, fill=GREEN, anchor="start", bold=True),
            text(130, 216, "x\u2082 = 1", 13, fill=GREEN, anchor="start", bold=True),
            text(16, 248, "A badge tells the special cases:", 12, fill=NAVY, anchor="start", bold=True)]
    body += [group(badge(RED, "i", "No real roots", "b\u00b2 - 4ac &lt; 0: a complex pair"),
                   transform="translate(16 258) scale(1.09)"),
             group(badge(BLUE, "1", "One solution", "a = 0, or b\u00b2 - 4ac = 0"),
                   transform="translate(16 300) scale(1.09)"),
             text(16, 362, "Complex roots show as a fraction:", 11, fill=tint(NAVY, 0.75), anchor="start"),
             text(16, 380, "(-2.00 + 4.00i)/2.00 means -1 + 2i.", 11, fill=tint(NAVY, 0.75), anchor="start")]
    return body


def help_page_two():
    """The graph, its zoom sliders and its tick marks."""
    body = [rect(0, 0, 360, 396, WHITE),
            rect(0, 0, 360, 28, NAVY),
            text(12, 19, "Reading the graph", 13, fill=WHITE, anchor="start", bold=True)]
    body += parabola_sketch(40, 44, 200, 170)
    body += [text(252, 112, "roots: where", 11, fill=GREEN, anchor="start", bold=True),
             text(252, 126, "the curve meets", 11, fill=GREEN, anchor="start", bold=True),
             text(252, 140, "the x axis", 11, fill=GREEN, anchor="start", bold=True),
             text(16, 246, "x zoom", 12, fill=NAVY, anchor="start", bold=True),
             text(90, 246, "stretches the graph sideways,", 12, fill=NAVY, anchor="start"),
             text(16, 268, "y zoom", 12, fill=NAVY, anchor="start", bold=True),
             text(90, 268, "stretches it up and down:", 12, fill=NAVY, anchor="start"),
             text(90, 286, "1 to 100 pixels per unit.", 12, fill=NAVY, anchor="start"),
             text(16, 314, "ticks", 12, fill=NAVY, anchor="start", bold=True),
             text(90, 314, "marks every 1, 5, 10, 50 or", 12, fill=NAVY, anchor="start"),
             text(90, 332, "100 units on both axes.", 12, fill=NAVY, anchor="start"),
             text(16, 366, "The graph's centre is the origin (0, 0).", 11, fill=tint(NAVY, 0.75), anchor="start"),
             text(16, 382, "A steep parabola leaves through the top.", 11, fill=tint(NAVY, 0.75), anchor="start")]
    return body


def center_mass_formula():
    """x_cm = Σ mᵢxᵢ / Σ mᵢ in 300 x 75; the window writes "= 3.00 m" from x 279."""
    ink = NAVY
    return [text(8, 47, "x", 30, fill=ink, anchor="start", italic=True),
            text(26, 56, "cm", 14, fill=ink, anchor="start", italic=True),
            text(62, 47, "=", 28, fill=ink, anchor="start"),
            text(98, 30, "\u03a3", 24, fill=BLUE, anchor="start"),
            text(120, 30, "m", 22, fill=ink, anchor="start", italic=True),
            text(139, 36, "i", 12, fill=ink, anchor="start", italic=True),
            text(146, 30, "x", 22, fill=ink, anchor="start", italic=True),
            text(159, 36, "i", 12, fill=ink, anchor="start", italic=True),
            line(94, 40, 178, 40, ink, 2),
            text(106, 66, "\u03a3", 24, fill=BLUE, anchor="start"),
            text(128, 66, "m", 22, fill=ink, anchor="start", italic=True),
            text(147, 72, "i", 12, fill=ink, anchor="start", italic=True)]


def pictures():
    yield from ((QUADRATIC, n, s) for n, s in pair("real_warning", 300, 32, "No real roots badge",
                                                  badge(RED, "i", "No real roots",
                                                        "No real number solves the equation.")))
    yield from ((QUADRATIC, n, s) for n, s in pair("one_solution", 300, 32, "One solution badge",
                                                  badge(BLUE, "1", "One solution",
                                                        "A single root: linear, or a double root.")))
    yield QUADRATIC, "gray_questionmark72", document(25, 25, "Help mark", question_mark(tint(NAVY, 0.45)))
    yield QUADRATIC, "orange_questionmark72", document(25, 25, "Help mark, under the pointer",
                                                       question_mark(ORANGE))
    yield QUADRATIC, "image144", backdrop()
    yield from ((QUADRATIC, n, s) for n, s in pair("helppage1_", 360, 396, "Quadratic help, page 1",
                                                  help_page_one()))
    yield from ((QUADRATIC, n, s) for n, s in pair("helppage2_", 360, 396, "Quadratic help, page 2",
                                                  help_page_two()))
    yield LAB, "CenterMassFormula", document(300, 75, "Centre of mass formula", center_mass_formula())


def main():
    names = {}
    for folder, name, svg in pictures():
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
        names.setdefault(folder, []).append(name)
    for folder, listed in names.items():
        with open(os.path.join(folder, "NAMES.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(listed) + "\n")
        print("%s: %d pictures" % (os.path.basename(folder), len(listed)))


if __name__ == "__main__":
    main()
