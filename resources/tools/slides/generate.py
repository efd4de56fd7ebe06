#!/usr/bin/env python3
"""Writes the projectile simulator's help slides and icon as SVG files.

    python3 resources/tools/slides/generate.py [output folder]

The default output folder is resources/projectile/ of this repository.
Slides are rhelppage0.svg to rhelppage15.svg and rhelppage161.svg (slide 16
is opened under the name rhelppage161); the icon is icon72.svg and
icon144.svg.  Needs Python 3 and the DejaVu Sans fonts (fonts-dejavu-core),
whose widths lay out the text.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

import slides_basics  # noqa: E402
import slides_examples  # noqa: E402
import slides_reference  # noqa: E402
import icon  # noqa: E402


def slide_file(index):
    # Slide 16 is looked up under a different name from its siblings.
    return "rhelppage161.svg" if index == 16 else f"rhelppage{index}.svg"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "projectile")
    os.makedirs(out, exist_ok=True)
    makers = slides_basics.SLIDES + slides_examples.SLIDES + slides_reference.SLIDES
    faults = 0
    for index, make in enumerate(makers):
        pic = make()
        for problem in pic.problems:
            print(f"{slide_file(index)}: {problem}", file=sys.stderr)
        faults += len(pic.problems)
        with open(os.path.join(out, slide_file(index)), "w", encoding="utf-8") as f:
            f.write(pic.svg())
    for name, pixels in icon.ICONS.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(icon.icon(pixels).svg())
    print(f"wrote {len(makers) + len(icon.ICONS)} pictures to {os.path.normpath(out)}")
    if faults:
        sys.exit(f"{faults} layout problem(s): fix them before committing the pictures")


if __name__ == "__main__":
    main()
