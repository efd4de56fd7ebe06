"""Slides 15 and 16: motion with linear drag, and the table of abbreviations."""

import physics
from frame import CONTENT_TOP, INNER, MARGIN, Plot, ball, bullet_list, check_bottom, ground, slide
from artkit.palette import BLUE, LIGHT, MUTED, NAVY, ORANGE, WHITE
from slidekit import rich_width, together

DRAG_EXAMPLE = physics.Launch(20, 45, k=0.3)


def drag_positions():
    pic = slide(15, "DRAG PROJECTILE MOTION", "Vertical and Horizontal Position")
    y = pic.paragraph(MARGIN, 84, "Linear drag slows the projectile with an acceleration −k·v, against its "
                      "velocity v. The drag coefficient k is in 1/s; the mass plays no part.",
                      INNER, size=13)
    top = y - 6
    pic.panel(MARGIN, top, INNER, 118)
    x0 = MARGIN + 16
    pic.text(x0, top + 27, "x(t) = (V_{i} / k)·(1 − e^{−k·t})·cos θ", size=14, max_width=INNER - 32)
    lead = "y(t) = "
    pic.text(x0, top + 54, lead + "(V_{i} / k)·(1 − e^{−k·t})·sin θ", size=14, max_width=INNER - 32)
    indent = x0 + rich_width(lead, 14)
    pic.text(indent, top + 78, "+ (g / k²)·((1 − k·t) − e^{−k·t}) + y_{i}", size=14,
             max_width=MARGIN + INNER - 16 - indent)
    pic.text(x0, top + 105, "Hmt = ln(1 + k·V_{yi} / g) / k", size=14, max_width=INNER - 32)

    y = top + 118 + 12
    pic.panel(MARGIN, y, INNER, 132, fill=WHITE)
    launch = DRAG_EXAMPLE
    ideal = physics.ideal(launch)
    plot = Plot((MARGIN + 24, y + 30, INNER - 48, 80), 0, ideal.X, 0, ideal.Hm)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=y + 131 - gy)
    t_drag = physics.drag_landing_time(launch)
    pic.polyline(plot.pts(physics.samples(physics.ideal_point, launch, ideal.T)), stroke=BLUE, sw=2.5)
    pic.polyline(plot.pts(physics.samples(physics.drag_point, launch, t_drag)), stroke=ORANGE, sw=3)
    ball(pic, *plot.pt(ideal.X / 2, ideal.Hm), r=4.5, colour=BLUE)
    ball(pic, *plot.pt(*physics.drag_point(launch, physics.drag_apex_time(launch))), r=4.5)
    ball(pic, *plot.pt(*physics.drag_point(launch, t_drag)), r=4.5)
    legend = [("ideal", BLUE), ("with drag, k = 0.3 1/s", ORANGE)]
    lx = MARGIN + 16
    for name, colour in legend:
        pic.line(lx, y + 19, lx + 22, y + 19, stroke=colour, sw=3)
        lx += 28 + pic.text(lx + 28, y + 23, name, size=11.5, colour=colour, bold=True) + 20
    pic.text(MARGIN + INNER - 14, y + 23, "V_{i} = 20 m/s, θ = 45°", size=11.5, colour=MUTED, anchor="end")
    x_drag = physics.drag_point(launch, t_drag)[0]
    pic.text(plot.px(x_drag), gy + 15, f"X = {x_drag:.1f} m", size=10.5, colour=ORANGE, bold=True,
             anchor="middle")
    pic.text(plot.px(ideal.X), gy + 15, f"X = {ideal.X:.1f} m", size=10.5, colour=BLUE, bold=True,
             anchor="middle")

    y += 132 + 22
    y = bullet_list(pic, MARGIN, y, [
        "The landing time has no closed form: the simulator searches for the moment at which y(t) comes down "
        "to the landing height.",
        "Drag lowers the peak, brings it earlier and shortens the range; as k shrinks towards 0 the curves "
        "become the ideal ones."], INNER, size=12.5, gap=4)
    check_bottom(pic, y)
    return pic


ABBREVIATIONS = [
    # (name on the slides, meaning, unit)
    ("V_{i}", "initial (launch) velocity", "m/s"),
    ("V_{xi}", "horizontal component of the initial velocity", "m/s"),
    ("V_{yi}", "vertical component of the initial velocity", "m/s"),
    ("V_{f}", "final velocity: the speed on landing", "m/s"),
    ("θ", "launch angle above the horizontal", "°"),
    ("g", "acceleration due to gravity", "m/s²"),
    ("y_{i}", "initial (launch) height", "m"),
    ("y", "final (landing) height", "m"),
    ("T", "time of flight", "s"),
    ("X, D", "horizontal distance travelled (range)", "m"),
    ("Hm", "maximum height", "m"),
    ("Hmt", "time to reach the maximum height", "s"),
    ("Fke", "final kinetic energy, ½·m·V_{f}²", "J"),
    ("m", "mass of the projectile", "kg"),
    ("k", "linear drag coefficient", "1/s"),
]


def abbreviations():
    pic = slide(16, "REFERENCE", "Variable Abbreviations")
    y = CONTENT_TOP - 2
    name_x, meaning_x, unit_x = MARGIN + 14, MARGIN + 82, MARGIN + INNER - 14
    row_h = 21.5
    pic.rect(MARGIN, y, INNER, 26, fill=NAVY, rx=8)
    for x, text, anchor in ((name_x, "Name", "start"), (meaning_x, "Meaning", "start"), (unit_x, "Unit", "end")):
        pic.text(x, y + 18, text, size=12, colour=WHITE, bold=True, anchor=anchor)
    y += 26
    pic.rect(MARGIN, y, INNER, row_h * len(ABBREVIATIONS), fill=WHITE, stroke=LIGHT, sw=1)
    for i, (name, meaning, unit) in enumerate(ABBREVIATIONS):
        if i % 2:
            pic.rect(MARGIN, y, INNER, row_h, fill=LIGHT)
        pic.text(name_x, y + 16, name, size=13, bold=True, colour=BLUE, max_width=meaning_x - name_x - 6)
        pic.text(meaning_x, y + 16, meaning, size=12.5, max_width=unit_x - meaning_x - 50)
        pic.text(unit_x, y + 16, unit, size=12.5, anchor="end")
        y += row_h
    y += 20
    y = pic.paragraph(MARGIN, y, "The result panels print these names in plain letters, for example "
                      "“" + together("Vxi = 8.66 m/s") + "”; their figures for the flight with drag are shown in red.", INNER,
                      size=12, leading=17, colour=MUTED)
    check_bottom(pic, y)
    return pic


SLIDES = [drag_positions, abbreviations]
