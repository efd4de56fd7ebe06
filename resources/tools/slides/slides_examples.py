"""Slides 7 to 14: the three worked examples.

Every number on these slides is computed here from the simulator's own
formulas (physics.py), so the slides agree with what the simulator prints
for the same inputs.  Example III uses the simulator's opening values.
"""

import math

import physics
from frame import (CONTENT_TOP, INNER, MARGIN, Plot, ball, check_bottom, ground, hmeasure, launch_arrow, ledge,
                   slide, step_box, tag, vmeasure)
from artkit.palette import BLUE, GREEN, LIGHT, MUTED, NAVY, ORANGE, PALE_GREEN, PALE_ORANGE, RULE, WHITE
from slidekit import rich_width, together

G = 9.8
EX1 = physics.Launch(20, 30)
EX2 = physics.Launch(12, 0, yi=45)
EX3 = physics.Launch(10, 30, yi=15)


def f(value, decimals=2):
    """A figure as the slides print it, with a true minus sign."""
    text = f"{value:.{decimals}f}"
    return "−" + text[1:] if text.startswith("-") else text


def problem(pic, y, heading, markup, height):
    pic.panel(MARGIN, y, INNER, height, fill=PALE_ORANGE, stroke=None)
    pic.text(MARGIN + 14, y + 22, heading, size=13, bold=True, colour=ORANGE)
    end = pic.paragraph(MARGIN + 14, y + 42, markup, INNER - 28, size=12.5, leading=18)
    if end - 12 > y + height:
        pic.problems.append("problem text runs out of its panel")
    return y + height


def known(pic, y, markup):
    """A one-line reminder of the figures found on the slides before."""
    pic.panel(MARGIN, y, INNER, 32, fill=LIGHT, stroke=None, rx=8)
    pic.text(MARGIN + 14, y + 21, markup, size=12.5, max_width=INNER - 28)
    return y + 32


def note(pic, y, markup, fill=PALE_GREEN, height=None):
    lines = 1 + markup.count("\n")
    height = height or 16 + 18 * lines
    pic.panel(MARGIN, y, INNER, height, fill=fill, stroke=None, rx=8)
    for i, line in enumerate(markup.split("\n")):
        pic.text(MARGIN + 14, y + 22 + 18 * i, line, size=12.5, max_width=INNER - 28)
    return y + height


def arc(pic, plot, launch, t_end=None, colour=BLUE, sw=2.5):
    t_end = physics.ideal(launch).T if t_end is None else t_end
    pic.polyline(plot.pts(physics.samples(physics.ideal_point, launch, t_end)), stroke=colour, sw=sw)


def components_triangle(pic, ox, oy, length, theta, vi_text, vx_text, vy_text):
    """The launch velocity and its two components as a right triangle from (ox, oy)."""
    a = math.radians(theta)
    tx, ty = ox + length * math.cos(a), oy - length * math.sin(a)
    pic.arrow(ox, oy, tx, oy, colour=ORANGE, sw=3, head=10)
    pic.arrow(tx, oy, tx, ty, colour=GREEN, sw=3, head=10)
    pic.arrow(ox, oy, tx, ty, colour=BLUE, sw=3.5, head=11)
    pic.polyline([(tx - 9, oy), (tx - 9, oy - 9), (tx, oy - 9)], stroke=NAVY, sw=1.2)
    pic.angle_arc(ox, oy, 30, 0, theta)
    pic.text(ox + 35, oy - 6, f"{theta}°", size=12)
    tag(pic, (ox + tx) / 2 - 10, (oy + ty) / 2 - 12, vi_text, size=12.5, colour=BLUE, bold=True)
    tag(pic, (ox + tx) / 2, oy + 19, vx_text, size=12.5, colour=ORANGE, bold=True)
    tag(pic, tx + 6, (oy + ty) / 2 + 5, vy_text, size=12.5, colour=GREEN, bold=True, anchor="start")


def max_height_1():
    pic = slide(7, "EXAMPLE I", "Finding Max Height (1)")
    fig = physics.ideal(EX1)
    y = problem(pic, CONTENT_TOP - 2, "Example I",
                f"A ball is kicked from level ground at {together('V_{i} = 20 m/s')}, {together('θ = 30°')} "
                f"above the horizontal ({together('g = 9.8 m/s²')}). Find its maximum height, where it lands, "
                "and its speed and direction on landing.", 96)
    y += 12
    left_w = 196
    pic.panel(MARGIN, y, left_w, 136, fill=WHITE)
    components_triangle(pic, MARGIN + 18, y + 104, 150, 30, "20 m/s", f(EX1.vxi), f(EX1.vyi))
    x = MARGIN + left_w + 12
    step_box(pic, x, y, INNER - left_w - 12, 1, "Split the launch velocity",
             ["V_{xi} = V_{i}·cos θ", f"= 20·cos 30° = <b>{f(EX1.vxi)} m/s</b>",
              "V_{yi} = V_{i}·sin θ", f"= 20·sin 30° = <b>{f(EX1.vyi)} m/s</b>"], size=12.5, leading=20)
    y += 136 + 12
    y = step_box(pic, MARGIN, y, INNER, 2, "Time to the top, where the vertical velocity is zero",
                 ["V_{y} = V_{yi} − g·t = 0", f"Hmt = V_{{yi}} / g = {f(EX1.vyi)} / 9.8 = <b>{f(fig.Hmt)} s</b>"],
                 size=12.5, leading=20)
    y += 22
    y = pic.paragraph(MARGIN, y, "The ball rises only while V_{y} is positive. Gravity takes 9.8 m/s off "
                      "V_{y} every second, so V_{yi} is used up after V_{yi} / g seconds: that moment is the "
                      "top of the flight.", INNER, size=12.5, colour=MUTED)
    check_bottom(pic, y)
    return pic


def max_height_2():
    pic = slide(8, "EXAMPLE I", "Finding Max Height (2)")
    fig = physics.ideal(EX1)
    y = known(pic, CONTENT_TOP - 2, f"Found so far:  V_{{yi}} = {f(EX1.vyi)} m/s,  Hmt = {f(fig.Hmt)} s,  "
                                    "y_{i} = 0 m")
    y += 12
    pic.panel(MARGIN, y, INNER, 132, fill=WHITE)
    plot = Plot((MARGIN + 20, y + 30, INNER - 40, 80), -0.5, fig.X + 0.5, 0, fig.Hm)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=y + 131 - gy)
    arc(pic, plot, EX1)
    ax, ay = plot.pt(EX1.vxi * fig.Hmt, fig.Hm)
    pic.line(ax, ay, ax, gy, stroke=BLUE, sw=1.5, dash="5 4")
    pic.line(ax - 6, gy, ax + 6, gy, stroke=BLUE, sw=1.5)
    ball(pic, ax, ay, r=6)
    tag(pic, ax + 10, (ay + gy) / 2 + 5, f"Hm = {f(fig.Hm)} m", size=12, colour=BLUE, anchor="start")
    tag(pic, ax - 10, ay - 6, f"t = Hmt = {f(fig.Hmt)} s", size=11.5, anchor="end")
    y += 132 + 12
    y = step_box(pic, MARGIN, y, INNER, 3, "Height at the top",
                 ["Hm = ½·g·Hmt² + y_{i}", f"= ½ · 9.8 · {f(fig.Hmt, 3)}² + 0", f"= <b>{f(fig.Hm)} m</b>"],
                 size=13, leading=21)
    y += 12
    y = note(pic, y, "Check with the other form of the same result:\n"
                     f"Hm = y_{{i}} + V_{{yi}}² / (2·g) = 0 + {f(EX1.vyi)}² / 19.6 = {f(fig.Hm)} m")
    y += 20
    y = pic.paragraph(MARGIN, y, "Keep the unrounded Hmt (1.0204 s) while calculating; round only the answer.",
                      INNER, size=12.5, colour=MUTED)
    check_bottom(pic, y)
    return pic


def final_position():
    pic = slide(9, "EXAMPLE I", "Finding Final Horizontal Position")
    fig = physics.ideal(EX1)
    y = known(pic, CONTENT_TOP - 2, f"Known:  V_{{xi}} = {f(EX1.vxi)} m/s,  V_{{yi}} = {f(EX1.vyi)} m/s,  "
                                    f"Hmt = {f(fig.Hmt)} s")
    y += 12
    y = step_box(pic, MARGIN, y, INNER, 4, "Time of flight",
                 ["On level ground the fall takes exactly as long as the rise:",
                  f"T = 2·Hmt = 2 · {f(fig.Hmt, 4)} = <b>{f(fig.T)} s</b>"], size=12.5, leading=20)
    y += 8
    pic.panel(MARGIN, y, INNER, 52, fill=LIGHT, stroke=None, rx=8)
    lead = "From any launch height:  "
    indent = MARGIN + 14 + rich_width(lead, 12.5)
    pic.text(MARGIN + 14, y + 22, lead + "T = (V_{yi} + √(V_{yi}² + 2·g·(y_{i} − y))) / g", size=12.5,
             max_width=INNER - 28)
    pic.text(indent, y + 41, f"= ({f(EX1.vyi)} + √(100 + 0)) / 9.8 = {f(fig.T)} s", size=12.5,
             max_width=MARGIN + INNER - 14 - indent)
    y += 52
    y += 12
    y = step_box(pic, MARGIN, y, INNER, 5, "Final horizontal position",
                 [f"X = V_{{xi}}·T = {f(EX1.vxi)} · {f(fig.T, 3)} = <b>{f(fig.X)} m</b>"], size=12.5, leading=20)
    y += 12
    pic.panel(MARGIN, y, INNER, 136, fill=WHITE)
    plot = Plot((MARGIN + 20, y + 30, INNER - 40, 56), -0.5, fig.X + 0.5, 0, fig.Hm)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=y + 135 - gy)
    arc(pic, plot, EX1)
    ax, ay = plot.pt(fig.X / 2, fig.Hm)
    ball(pic, ax, ay, r=5)
    tag(pic, ax, ay - 9, f"t = Hmt = {f(fig.Hmt)} s", size=11)
    ball(pic, *plot.pt(fig.X, 0), r=5)
    pic.text(plot.px(fig.X), gy + 16, f"t = T = {f(fig.T)} s", size=11, anchor="end")
    hmeasure(pic, plot.px(0), plot.px(fig.X), gy + 28, f"X = {f(fig.X)} m", colour=BLUE, label_above=False)
    check_bottom(pic, y + 136)
    return pic


def landing_speed():
    pic = slide(10, "EXAMPLE I", "Finding the Magnitude of Velocity")
    fig = physics.ideal(EX1)
    y = known(pic, CONTENT_TOP - 2, f"Known:  V_{{xi}} = {f(EX1.vxi)} m/s,  V_{{yi}} = {f(EX1.vyi)} m/s,  "
                                    f"T = {f(fig.T)} s")
    y += 12
    pic.panel(MARGIN, y, INNER, 150, fill=WHITE)
    gy = y + 84
    x_launch, x_land = MARGIN + 40, MARGIN + INNER - 150
    plot = Plot((x_launch, gy - 60, x_land - x_launch, 60), 0, fig.X, 0, fig.Hm)
    pic.line(MARGIN + 14, gy, MARGIN + INNER - 14, gy, stroke=GREEN, sw=2.5)
    arc(pic, plot, EX1, colour=RULE)
    s = 4.6  # px per m/s; the arrows are drawn larger than the path's scale
    for x0, vy, name in ((x_launch, EX1.vyi, "V_{i}"), (x_land, fig.vy_land, "V_{f}")):
        tx, ty = x0 + EX1.vxi * s, gy - vy * s
        pic.arrow(x0, gy, tx, gy, colour=ORANGE, sw=2.5, head=9)
        pic.arrow(tx, gy, tx, ty, colour=GREEN, sw=2.5, head=9)
        pic.arrow(x0, gy, tx, ty, colour=BLUE, sw=3, head=10)
        ball(pic, x0, gy, r=5)
        speed = math.hypot(EX1.vxi, vy)
        label_y = (gy + ty) / 2 + (-10 if vy > 0 else 22)
        tag(pic, (x0 + tx) / 2 - 6, label_y, f"{name} = {f(speed)}", size=11.5, colour=BLUE, bold=True,
            anchor="end")
        tag(pic, tx + 6, (gy + ty) / 2 + 4, f"{f(vy)}", size=11.5, colour=GREEN, bold=True, anchor="start")
    tag(pic, x_land + EX1.vxi * s / 2, gy - 8, f(EX1.vxi), size=11.5, colour=ORANGE, bold=True)
    tag(pic, x_launch + EX1.vxi * s / 2, gy + 18, f(EX1.vxi), size=11.5, colour=ORANGE, bold=True)
    pic.text(MARGIN + 14, y + 22, "launch", size=11.5, colour=MUTED)
    pic.text(MARGIN + INNER - 14, y + 22, "landing (speeds in m/s)", size=11.5, colour=MUTED, anchor="end")
    y += 150 + 12
    y = step_box(pic, MARGIN, y, INNER, 6, "Velocity components on landing",
                 [f"V_{{x}} = V_{{xi}} = {f(EX1.vxi)} m/s   (the horizontal velocity never changes)",
                  f"V_{{y}} = V_{{yi}} − g·T = {f(EX1.vyi)} − 9.8 · {f(fig.T, 3)} = {f(fig.vy_land)} m/s"],
                 size=12.5, leading=20)
    y += 10
    y = step_box(pic, MARGIN, y, INNER, 7, "Magnitude of the velocity",
                 [f"V_{{f}} = √(V_{{x}}² + V_{{y}}²) = √({f(EX1.vxi)}² + {f(abs(fig.vy_land))}²) "
                  f"= <b>{f(fig.Vf)} m/s</b>"], size=12.5, leading=20)
    y += 20
    y = pic.paragraph(MARGIN, y, "Without air resistance a projectile that comes back down to its launch height "
                      "lands with its launch speed.", INNER, size=12.5, colour=MUTED)
    check_bottom(pic, y)
    return pic


def landing_angle():
    pic = slide(11, "EXAMPLE I", "Finding the Angle")
    fig = physics.ideal(EX1)
    y = step_box(pic, MARGIN, CONTENT_TOP - 2, INNER, 8, "Direction on landing",
                 ["φ = tan^{−1}(|V_{y}| / V_{x})",
                  f"= tan^{{−1}}({f(abs(fig.vy_land))} / {f(EX1.vxi)}) = <b>{f(fig.impact_deg, 1)}°</b> "
                  "below the horizontal"], size=13, leading=21)
    y += 12
    left_w = 210
    pic.panel(MARGIN, y, left_w, 160, fill=WHITE)
    ox, oy = MARGIN + 30, y + 40
    s = 7.0  # px per m/s
    tx, ty = ox + EX1.vxi * s, oy - fig.vy_land * s
    pic.arrow(ox, oy, tx, oy, colour=ORANGE, sw=3, head=10)
    pic.arrow(tx, oy, tx, ty, colour=GREEN, sw=3, head=10)
    pic.arrow(ox, oy, tx, ty, colour=BLUE, sw=3.5, head=11)
    pic.polyline([(tx - 9, oy), (tx - 9, oy + 9), (tx, oy + 9)], stroke=NAVY, sw=1.2)
    pic.angle_arc(ox, oy, 40, -fig.impact_deg, 0)
    pic.text(ox + 44, oy + 17, "φ", size=13)
    tag(pic, (ox + tx) / 2, oy - 9, f"V_{{x}} = {f(EX1.vxi)}", size=11.5, colour=ORANGE, bold=True)
    pic.text(tx + 8, (oy + ty) / 2 - 2, "V_{y} =", size=11.5, colour=GREEN, bold=True)
    pic.text(tx + 8, (oy + ty) / 2 + 13, f(fig.vy_land), size=11.5, colour=GREEN, bold=True)
    tag(pic, (ox + tx) / 2 - 6, oy + (ty - oy) / 2 + 36, f"V_{{f}} = {f(fig.Vf)}", size=11.5, colour=BLUE,
        bold=True)
    pic.text(MARGIN + left_w / 2, y + 150, "velocities in m/s", size=11, colour=MUTED, anchor="middle")
    x = MARGIN + left_w + 14
    pic.paragraph(x, y + 18, "The landing angle mirrors the launch angle: the ball leaves the ground 30° "
                  "above the horizontal and comes back 30° below it.", INNER - left_w - 14, size=12.5,
                  leading=18)
    pic.paragraph(x, y + 112, "The path on the way down is the mirror image of the path on the way up.",
                  INNER - left_w - 14, size=12.5, leading=18, colour=MUTED)
    y += 160 + 12
    pic.panel(MARGIN, y, INNER, 128, fill=PALE_GREEN, stroke=None)
    pic.text(MARGIN + 14, y + 23, "Example I — results", size=13, bold=True, colour=GREEN)
    results = [f"Hmt = {f(fig.Hmt)} s", f"Hm = {f(fig.Hm)} m", f"T = {f(fig.T)} s",
               f"X = {f(fig.X)} m", f"V_{{f}} = {f(fig.Vf)} m/s", f"φ = {f(fig.impact_deg, 1)}° below"]
    for i, text in enumerate(results):
        row, col = divmod(i, 3)
        pic.text(MARGIN + 14 + col * 148, y + 52 + row * 24, text, size=13, bold=True, max_width=140)
    pic.text(MARGIN + 14, y + 112, "Try it: set V_{i} = 20, θ = 30 and y_{i} = 0 in the simulator.", size=12.5,
             colour=MUTED, max_width=INNER - 28)
    check_bottom(pic, y + 128)
    return pic


def horizontal_from_height():
    pic = slide(12, "EXAMPLE II", "Horizontally Launched Projectile from a Height")
    fig = physics.ideal(EX2)
    y = problem(pic, CONTENT_TOP - 2, "Example II",
                f"A stone is thrown horizontally at {together('V_{i} = 12 m/s')} from the top of a cliff "
                f"{together('y_{i} = 45 m')} high and lands at its foot ({together('y = 0')}). How long does it "
                "fall, how far out does it land, and how fast is it going?", 96)
    y += 12
    left_w = 168
    pic.panel(MARGIN, y, left_w, 292, fill=WHITE)
    plot = Plot((MARGIN + 10, y + 24, left_w - 20, 200), -9, fig.X + 2, 0, EX2.yi + 2)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + left_w - 1, gy, band=14)
    ledge(pic, plot.px(-8), plot.px(0), plot.py(EX2.yi), gy)
    arc(pic, plot, EX2)
    ox, oy = plot.pt(0, EX2.yi)
    launch_arrow(pic, ox, oy, 32, 0, head=9)
    ball(pic, *plot.pt(fig.X, 0), r=5)
    pic.text(ox + 4, oy - 12, "12 m/s", size=11.5, colour=BLUE)
    vmeasure(pic, plot.px(-4), plot.py(EX2.yi) + 4, gy - 4, "45 m", size=11.5)
    hmeasure(pic, plot.px(0), plot.px(fig.X), gy + 26, f"{f(fig.X)} m", colour=BLUE, size=11.5,
             label_above=False)
    pic.paragraph(MARGIN + 12, y + 268, f"It lands {f(fig.impact_deg, 1)}° below the horizontal.", left_w - 24,
                  size=11.5, leading=15, colour=MUTED)
    x, w = MARGIN + left_w + 12, INNER - left_w - 12
    y = step_box(pic, x, y, w, 1, "Split the launch velocity", ["θ = 0°:  V_{xi} = 12 m/s,  V_{yi} = 0"],
                 size=12.5, leading=20) + 8
    y = step_box(pic, x, y, w, 2, "Time of fall",
                 ["y_{i} − y = ½·g·T²", f"T = √(2 · 45 / 9.8) = <b>{f(fig.T)} s</b>"], size=12.5, leading=20) + 8
    y = step_box(pic, x, y, w, 3, "Landing distance",
                 [f"X = V_{{xi}}·T = 12 · {f(fig.T, 3)} = <b>{f(fig.X)} m</b>"], size=12.5, leading=20) + 8
    y = step_box(pic, x, y, w, 4, "Landing speed",
                 [f"V_{{y}} = −g·T = {f(fig.vy_land)} m/s",
                  f"V_{{f}} = √(12² + {f(abs(fig.vy_land))}²) = <b>{f(fig.Vf)} m/s</b>"], size=12.5, leading=20)
    check_bottom(pic, y)
    return pic


def angled_from_height_1():
    pic = slide(13, "EXAMPLE III", "Angled Launch from a Height (1)")
    fig = physics.ideal(EX3)
    y = problem(pic, CONTENT_TOP - 2, "Example III",
                f"A ball leaves a ledge {together('y_{i} = 15 m')} high at {together('V_{i} = 10 m/s')}, "
                f"{together('θ = 30°')} above the horizontal, and lands on the ground below "
                f"({together('y = 0')}). These are the values the simulator opens with.", 96)
    y += 12
    left_w = 174
    pic.panel(MARGIN, y, left_w, 262, fill=WHITE)
    plot = Plot((MARGIN + 12, y + 26, left_w - 24, 150), -4, fig.X + 1, 0, fig.Hm + 1)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + left_w - 1, gy, band=12)
    ledge(pic, plot.px(-3.5), plot.px(0), plot.py(EX3.yi), gy)
    arc(pic, plot, EX3)
    ax, ay = plot.pt(EX3.vxi * fig.Hmt, fig.Hm)
    pic.line(ax, ay, ax, gy, stroke=BLUE, sw=1.2, dash="4 4")
    ball(pic, ax, ay, r=5)
    tag(pic, ax + 8, ay - 8, f"Hm = {f(fig.Hm)} m", size=11, colour=BLUE, anchor="start")
    ox, oy = plot.pt(0, EX3.yi)
    launch_arrow(pic, ox, oy, 30, 30, head=9)
    vmeasure(pic, plot.px(-1.75), plot.py(EX3.yi) + 3, gy - 3, "15 m", size=11)
    pic.paragraph(MARGIN + 12, gy + 36, f"The ball climbs {f(fig.Hm - EX3.yi)} m above the ledge, then falls "
                  f"{f(fig.Hm)} m to the ground.", left_w - 24, size=11.5, leading=16, colour=MUTED)
    x, w = MARGIN + left_w + 12, INNER - left_w - 12
    y = step_box(pic, x, y, w, 1, "Split the launch velocity",
                 [f"V_{{xi}} = 10·cos 30° = <b>{f(EX3.vxi)} m/s</b>",
                  f"V_{{yi}} = 10·sin 30° = <b>{f(EX3.vyi)} m/s</b>"], size=12.5, leading=20) + 10
    y = step_box(pic, x, y, w, 2, "Time to the top",
                 [f"Hmt = V_{{yi}} / g = {f(EX3.vyi)} / 9.8 = <b>{f(fig.Hmt)} s</b>"], size=12.5, leading=20) + 10
    y = step_box(pic, x, y, w, 3, "Maximum height",
                 ["Hm = ½·g·Hmt² + y_{i}",
                  f"= ½ · 9.8 · {f(fig.Hmt, 3)}² + 15",
                  f"= {f(fig.Hm - EX3.yi)} + 15 = <b>{f(fig.Hm)} m</b>"], size=12.5, leading=20)
    check_bottom(pic, y)
    return pic


def angled_from_height_2():
    pic = slide(14, "EXAMPLE III", "Angled Launch from a Height (2)")
    fig = physics.ideal(EX3)
    y = known(pic, CONTENT_TOP - 2, f"Found so far:  V_{{xi}} = {f(EX3.vxi)} m/s,  V_{{yi}} = {f(EX3.vyi)} m/s,  "
                                    "y_{i} = 15 m,  y = 0")
    y += 12
    root = math.sqrt(EX3.vyi ** 2 + 2 * G * (EX3.yi - EX3.y))
    y = step_box(pic, MARGIN, y, INNER, 4, "Time of flight: the later time at which y(t) = y",
                 ["½·g·T² − V_{yi}·T − (y_{i} − y) = 0",
                  "T = (V_{yi} + √(V_{yi}² + 2·g·(y_{i} − y))) / g",
                  f"= ({f(EX3.vyi)} + √(25.0 + 294)) / 9.8 = ({f(EX3.vyi)} + {f(root)}) / 9.8 "
                  f"= <b>{f(fig.T, 3)} s</b>"], size=12.5, leading=20)
    y += 14
    y = step_box(pic, MARGIN, y, INNER, 5, "Range",
                 [f"X = V_{{xi}}·T = {f(EX3.vxi)} · {f(fig.T, 3)} = <b>{f(fig.X)} m</b>"], size=12.5, leading=20)
    y += 14
    y = step_box(pic, MARGIN, y, INNER, 6, "Landing speed",
                 [f"V_{{y}} = V_{{yi}} − g·T = {f(EX3.vyi)} − {f(G * fig.T)} = {f(fig.vy_land)} m/s",
                  f"V_{{f}} = √(V_{{xi}}² + V_{{y}}²) = √({f(EX3.vxi)}² + {f(abs(fig.vy_land))}²) "
                  f"= <b>{f(fig.Vf)} m/s</b>"], size=12.5, leading=20)
    y += 18
    pic.panel(MARGIN, y, INNER, 70, fill=PALE_GREEN, stroke=None)
    pic.text(MARGIN + 14, y + 23, "The simulator's Ideal tab shows the same figures:", size=12.5,
             max_width=INNER - 28)
    pic.text(MARGIN + 14, y + 50, f"T = {f(fig.T, 3)} s    X = {f(fig.X)} m    Hm = {f(fig.Hm)} m    "
                                  f"Vf = {f(fig.Vf)} m/s", size=12.5, bold=True, max_width=INNER - 28)
    check_bottom(pic, y + 70)
    return pic


SLIDES = [max_height_1, max_height_2, final_position, landing_speed, landing_angle, horizontal_from_height,
          angled_from_height_1, angled_from_height_2]
