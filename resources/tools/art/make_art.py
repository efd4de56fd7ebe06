#!/usr/bin/env python3
"""Writes the application's SVG artwork into resources/.

Run from anywhere: python3 resources/tools/art/make_art.py
The SVG files and the NAMES.txt lists it writes are committed; edit the
drawings here and run it again rather than editing the output by hand."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

import circuit_art  # noqa: E402
import keyboard_art  # noqa: E402
import logo_art  # noqa: E402
import orbit_art  # noqa: E402
import toolbar_art  # noqa: E402

RESOURCES = os.path.normpath(os.path.join(HERE, "..", ".."))

# Output folder and the pictures that go into it.
FOLDERS = [
    ("app", logo_art.pictures),
    ("toolbar", toolbar_art.pictures),
    ("circuits", circuit_art.pictures),
    ("orbits", orbit_art.pictures),
    ("help", keyboard_art.pictures),
]


def main():
    for folder, make in FOLDERS:
        target = os.path.join(RESOURCES, folder)
        os.makedirs(target, exist_ok=True)
        names = []
        for name, svg in make():
            with open(os.path.join(target, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(svg)
            names.append(name)
        if folder != "app":
            with open(os.path.join(target, "NAMES.txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(names) + "\n")
        print("%s: %d pictures" % (folder, len(names)))


if __name__ == "__main__":
    main()
