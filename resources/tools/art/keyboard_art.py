"""The keyboard-shortcut sheet's picture: the formula window's two lists and
its value fields as a plain diagram, with the arrow keys that move between
them and the numbered steps the sheet explains below it."""

from artkit.palette import NAVY, BLUE, ORANGE, GREEN, LIGHT, WHITE
from artkit.svgkit import arrow, circle, document, rect, text

WIDTH, HEIGHT = 400, 175


def _key(x, y, label):
    return [rect(x, y, 26, 22, WHITE, stroke=NAVY, width=1.5, radius=4),
            text(x + 13, y + 16, label, 13, NAVY, bold=True)]


def _step(x, y, number):
    return [circle(x, y, 9, ORANGE, stroke=NAVY, width=1.2), text(x, y + 4.5, str(number), 11, WHITE, bold=True)]


def sheet():
    body = [rect(1, 1, WIDTH - 2, HEIGHT - 2, LIGHT, stroke=NAVY, width=2, radius=10)]
    # The section list, the equation list and the value fields, left to right.
    columns = [(18, "Sections", 5), (138, "Equations", 5)]
    for x, title, rows in columns:
        body.append(text(x + 50, 24, title, 12, NAVY, bold=True))
        body.append(rect(x, 32, 100, 104, WHITE, stroke=NAVY, width=1.5, radius=3))
        for r in range(rows):
            fill = BLUE if r == 1 else WHITE
            body.append(rect(x + 6, 38 + r * 19, 88, 15, fill, stroke=NAVY, width=0.8, radius=2))
    body.append(text(318, 24, "Fields", 12, NAVY, bold=True))
    for r in range(4):
        colour = GREEN if r == 0 else (BLUE if r == 1 else WHITE)
        body.append(rect(262, 38 + r * 24, 112, 18, WHITE, stroke=NAVY, width=1.2, radius=3))
        body.append(circle(272, 47 + r * 24, 5, colour, stroke=NAVY, width=1))
    # Left and right between the columns; each numbered step beside its key.
    for x in (120, 240):
        body.append(arrow(x, 84, x + 17, 84, NAVY, 2, head=6))
        body.append(arrow(x + 17, 94, x, 94, NAVY, 2, head=6))
    steps = [(40, "\u2195"), (110, "\u2194"), (180, "\u2195"), (250, "\u2192"), (320, "\u21b5")]
    for number, (x, label) in enumerate(steps, start=1):
        body += _step(x, 153, number) + _key(x + 14, 142, label)
    return document(WIDTH, HEIGHT, "Keyboard shortcuts", body)


def pictures():
    return [("keyboardshortcuts", sheet())]
