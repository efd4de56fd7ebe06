#!/usr/bin/env python3
"""Writes the 76 formula cards and their name list.

    python3 resources/tools/cards/make_cards.py [output-dir]

The output (resources/formulas/ by default) is committed; the application's
build never runs this script. It needs Python 3 and the DejaVu fonts of
fonts-dejavu-core, whose advance widths place every text run.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

from catalogue import CARDS          # noqa: E402
from mathlayout import symbols       # noqa: E402
from cardframe import card_svg       # noqa: E402

CONSTANTS = {"\u03c0"}                # pi is the only constant the equations write out

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "formulas"))


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    names = [card.name for card in CARDS]
    if len(set(names)) != len(names):
        raise SystemExit("duplicate picture names")
    mismatched = []
    for card in CARDS:
        named = set(symbols(card.equation)) - CONSTANTS
        if named != set(card.rows):
            mismatched.append("%s: equation names %s, rows are %s"
                              % (card.name, sorted(named), sorted(card.rows)))
    if mismatched:
        raise SystemExit("\n".join(mismatched))
    for card in CARDS:
        svg = card_svg(card.equation, card.scene, "%s: %s" % (card.topic, card.title), card.panel)
        with open(os.path.join(out_dir, card.name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
    with open(os.path.join(out_dir, "NAMES.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(names) + "\n")
    print("%d cards -> %s" % (len(CARDS), out_dir))


if __name__ == "__main__":
    main(sys.argv)
