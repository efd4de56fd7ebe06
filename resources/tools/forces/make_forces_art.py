#!/usr/bin/env python3
"""Writes the force-diagram window's pictures into resources/forces/:
the 13 situation icons Force_Set_A to Force_Set_M, the scenes fbd_simA to
fbd_simM with friction and fbd_simA_alt to fbd_simI_alt without, the diagram
backdrop fbd_testImage and the two help marks.

Run from anywhere: python3 resources/tools/forces/make_forces_art.py
The SVG files and NAMES.txt are committed; edit the drawings here (fbd_kit.py,
fbd_scenes.py) and run it again rather than editing the output by hand."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

from fbd_kit import Kit  # noqa: E402
from fbd_scenes import SETUPS  # noqa: E402
from artkit.palette import NAVY, ORANGE, WHITE  # noqa: E402
from artkit.svgkit import card, circle, document, group, line, rect, text, tint  # noqa: E402

TARGET = os.path.normpath(os.path.join(HERE, "..", "..", "forces"))
SCENE_W, SCENE_H = 800, 508
DRAWING_BOTTOM = 238  # the window writes equations and results below this line
WITHOUT_FRICTION = "ABCDEFGHI"  # the situations whose friction can be switched off


def scene(letter, draw, friction):
    title = "Situation %s %s friction" % (letter, "with" if friction else "without")
    return document(SCENE_W, SCENE_H, title, draw(Kit(friction=friction)))


def icon(letter, draw, crop):
    x, y, w, h = crop
    size = 50.0
    scale = min(size / w, size / h)
    kit = Kit(icon=True, scale=scale)
    kit.span = (x, x + w)
    tx = 32 - (x + w / 2) * scale
    ty = 32 - (y + h / 2) * scale
    body = [card(), group(draw(kit), transform="translate(%.2f %.2f) scale(%.4f)" % (tx, ty, scale))]
    return document(64, 64, "Situation %s" % letter, body)


def backdrop():
    """Squared paper above, a quiet panel under it for the equations and results."""
    grid = tint(NAVY, 0.07)
    body = [rect(0, 0, SCENE_W, SCENE_H, WHITE)]
    body += [line(x, 0, x, DRAWING_BOTTOM, grid, 1) for x in range(20, SCENE_W, 40)]
    body += [line(0, y, SCENE_W, y, grid, 1) for y in range(18, DRAWING_BOTTOM, 40)]
    body += [rect(0, DRAWING_BOTTOM, SCENE_W, SCENE_H - DRAWING_BOTTOM, tint(NAVY, 0.04)),
             line(0, DRAWING_BOTTOM, SCENE_W, DRAWING_BOTTOM, tint(NAVY, 0.25), 1.5),
             line(36, 392, 764, 392, tint(NAVY, 0.15), 1)]
    return document(SCENE_W, SCENE_H, "Force diagram backdrop", body)


def question_mark(colour, title):
    """A round help mark, drawn large (144) and shown at 25 x 25."""
    body = [circle(72, 72, 64, colour, stroke=WHITE, width=6),
            text(72, 110, "?", 104, fill=WHITE, bold=True)]
    return document(144, 144, title, body)


def pictures():
    for letter, draw, crop in SETUPS:
        yield "Force_Set_" + letter, icon(letter, draw, crop)
    for letter, draw, _ in SETUPS:
        yield "fbd_sim" + letter, scene(letter, draw, True)
    for letter, draw, _ in SETUPS:
        if letter in WITHOUT_FRICTION:
            yield "fbd_sim%s_alt" % letter, scene(letter, draw, False)
    yield "fbd_testImage", backdrop()
    yield "gray_questionmark144", question_mark(tint(NAVY, 0.45), "Help mark")
    yield "orange_questionmark144", question_mark(ORANGE, "Help mark, under the pointer")


def main():
    os.makedirs(TARGET, exist_ok=True)
    names = []
    for name, svg in pictures():
        with open(os.path.join(TARGET, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
        names.append(name)
    with open(os.path.join(TARGET, "NAMES.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(names) + "\n")
    print("forces: %d pictures" % len(names))


if __name__ == "__main__":
    main()
