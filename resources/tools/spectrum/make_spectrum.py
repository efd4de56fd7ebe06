"""Writes the spectrum window's pictures: EMspectrum (800 x 534, drawn over
the whole window) and EMspectrumLOWRes (the same scene at half size, the
window's backdrop).

    python3 resources/tools/spectrum/make_spectrum.py

The band bar lies where the window's marker runs (y 105 to 190) and each band
spans the slider positions that name it: position v stands at x = 65.75 +
0.585 v. Wavelengths fall by fourteen decades from 1e3 m at position 0 to
1e-11 m at 1000. Standard library only; draws with the shared kit of ../artkit.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules and the shared artkit package

import artkit.svgkit as k  # noqa: E402
from artkit.palette import (AM_RADIO, INFRARED, LIGHT, MICROWAVE, NAVY, RAINBOW,  # noqa: E402
                            SHORTWAVE, TELEMETRY, TV_FM, ULTRAVIOLET, WHITE, X_GAMMA)

OUT = os.path.join(HERE, "..", "..", "optics")
WIDTH, HEIGHT = 800, 534
BAR_TOP, BAR_BOTTOM = 105, 190

# Bands: name, first and last slider position, fill, label row (0 lowest, 2 highest).
BANDS = [
    ("AM Radio", 16, 58, AM_RADIO, 1),
    ("Shortwave Radio", 59, 158, SHORTWAVE, 2),
    ("Television & FM Radio", 159, 244, TV_FM, 0),
    ("Microwaves Radar", 245, 344, MICROWAVE, 1),
    ("Telemetry", 345, 487, TELEMETRY, 0),
    ("Infared", 488, 651, INFRARED, 1),
    ("Visible Light", 652, 672, None, 0),
    ("Ultraviolet", 673, 801, ULTRAVIOLET, 1),
    ("X-Rays and Gamma Rays", 802, 1000, X_GAMMA, 0),
]
SUPERSCRIPT = str.maketrans("-0123456789", "\u207B\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079")


def x_at(position):
    return 65.75 + 0.585 * position


def band_bar():
    parts = []
    # Below the first band: long radio waves with no name of their own.
    parts.append(k.rect(x_at(0), BAR_TOP, x_at(15.5) - x_at(0), BAR_BOTTOM - BAR_TOP, k.tint(AM_RADIO, 0.35)))
    for name, first, last, fill, _ in BANDS:
        x0, x1 = x_at(first - 0.5), x_at(min(last + 0.5, 1000))
        if fill:
            parts.append(k.rect(x0, BAR_TOP, x1 - x0, BAR_BOTTOM - BAR_TOP, fill))
        else:
            step = (x1 - x0) / len(RAINBOW)
            for i, colour in enumerate(RAINBOW):
                parts.append(k.rect(x0 + i * step, BAR_TOP, step + 0.3, BAR_BOTTOM - BAR_TOP, colour))
    # A wave through the bar, its crests closing up toward short wavelengths.
    points = []
    for i in range(0, 1001):
        v = i
        phase = 0.0
        # Phase grows ever faster: about 1.5 turns at the left, 40 at the right.
        phase = 2 * math.pi * (1.5 * v / 1000 + 38 * (v / 1000) ** 3)
        points.append((x_at(v), (BAR_TOP + BAR_BOTTOM) / 2 - 22 * math.sin(phase)))
    parts.append(k.element("path", d=k.path_data(points), fill="none", stroke=WHITE, stroke_width="2",
                           stroke_opacity="0.75", stroke_linejoin="round"))
    parts.append(k.rect(x_at(0), BAR_TOP, x_at(1000) - x_at(0), BAR_BOTTOM - BAR_TOP, "none", stroke=NAVY,
                        width=1.5))
    return parts


def band_names(detail):
    parts = []
    for name, first, last, fill, row in BANDS:
        centre = (x_at(first - 0.5) + x_at(min(last + 0.5, 1000))) / 2
        y = 96 - 17 * row
        parts.append(k.line(centre, y + 3, centre, BAR_TOP - 1, k.tint(NAVY, 0.5), 1))
        parts.append(k.text(centre, y, name.replace("&", "&amp;"), 10 if detail else 12, bold=True))
    return parts


def wavelength_scale():
    parts = []
    y = 262
    parts.append(k.line(x_at(0), y, x_at(1000), y, NAVY, 1.2))
    for decade in range(3, -12, -1):
        v = (3 - decade) * 1000 / 14
        x = x_at(v)
        parts.append(k.line(x, y, x, y + 6, NAVY, 1.2))
        parts.append(k.text(x, y + 19, ("10" + str(decade).translate(SUPERSCRIPT)), 10))
    parts.append(k.text(x_at(1000) + 12, y + 4, "m", 11, anchor="start", italic=True))
    parts.append(k.text(x_at(0) - 8, y + 4, "\u03BB", 13, anchor="end", italic=True, bold=True))
    # Direction of the slider: longer waves to the left, shorter and more energetic to the right.
    arrow_y = 312
    parts.append(k.arrow(x_at(420), arrow_y, x_at(40), arrow_y, k.tint(NAVY, 0.6), 2))
    parts.append(k.arrow(x_at(580), arrow_y, x_at(960), arrow_y, k.tint(NAVY, 0.6), 2))
    parts.append(k.text(x_at(230), arrow_y - 8, "longer wavelength, lower frequency", 11))
    parts.append(k.text(x_at(770), arrow_y - 8, "shorter wavelength, higher frequency", 11))
    return parts


def scene(detail):
    body = [k.rect(0, 0, WIDTH, HEIGHT, LIGHT)]
    body.append(k.text(WIDTH / 2, 38, "The Electromagnetic Spectrum", 22, bold=True))
    body += band_names(detail)
    body += band_bar()
    if detail:
        body += wavelength_scale()
    # The panel under the read-outs and the wave.
    body.append(k.rect(40, 356, 720, 160, WHITE, stroke=k.tint(NAVY, 0.35), width=1, radius=10))
    return body


def write(name, width, height, detail):
    body = scene(detail)
    if (width, height) != (WIDTH, HEIGHT):
        body = [k.group(body, transform="scale(%s)" % k.num(width / WIDTH))]
    svg = k.document(width, height, name, body)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("EMspectrum", WIDTH, HEIGHT, True)
    write("EMspectrumLOWRes", WIDTH // 2, HEIGHT // 2, False)
