"""Slides 0 to 6: welcome, introduction and the properties of ideal flight."""

import math

import physics
from frame import (CONTENT_TOP, INNER, MARGIN, Plot, ball, bullet_list, check_bottom, ground, launch_arrow, ledge,
                   slide, tag, vmeasure)
from artkit.palette import BLUE, GREEN, LIGHT, MUTED, NAVY, ORANGE, PALE_ORANGE, RULE, WHITE
from slidekit import together

KICKER = "PROJECTILE MOTION"


def arc(pic, plot, launch, t_end=None, colour=BLUE, sw=2.5, dash=None):
    t_end = physics.ideal(launch).T if t_end is None else t_end
    pic.polyline(plot.pts(physics.samples(physics.ideal_point, launch, t_end)), stroke=colour, sw=sw, dash=dash)


def welcome():
    pic = slide(0, "PROJECTILE SIMULATOR HELP", "Welcome")
    pic.panel(MARGIN, CONTENT_TOP, INNER, 160)
    launch = physics.Launch(20, 52)
    fig = physics.ideal(launch)
    plot = Plot((60, CONTENT_TOP + 22, 380, 112), -1, fig.X + 1, 0, fig.Hm + 0.5)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=CONTENT_TOP + 159 - gy)
    arc(pic, plot, launch, dash="7 6")
    for i in range(1, 8):
        x, y = physics.ideal_point(launch, fig.T * i / 8)
        ball(pic, *plot.pt(x, y), r=6)
    ox, oy = plot.pt(0, 0)
    launch_arrow(pic, ox, oy, 62, 52)
    pic.angle_arc(ox, oy, 26, 0, 52)
    pic.text(ox + 30, oy - 9, "θ", size=13)
    # On the open side of the launch arrow: the trajectory leaves along the
    # arrow and bends to its right, so a label there would sit on the dashes.
    tag(pic, ox + 14, oy - 40, "V_{i}", size=13, colour=BLUE, fill=LIGHT, anchor="end")
    apex = plot.pt(fig.X / 2, fig.Hm)
    tag(pic, apex[0], apex[1] - 12, "highest point", size=11, colour=MUTED, fill=LIGHT)

    y = pic.paragraph(MARGIN, 258, "This short course explains the physics behind the simulator: how a projectile "
                      "moves, how its launch velocity splits into horizontal and vertical parts, and how to find "
                      "its highest point, flight time, range and landing speed.", INNER, size=13)
    y += 6
    pic.text(MARGIN, y, "In this course", size=13, bold=True)
    topics = [("1", "Introduction"), ("2", "Horizontal launches"), ("3", "Launch angles"),
              ("4–5", "Velocity components"), ("6", "Maximum height"), ("7–14", "Worked examples I–III"),
              ("15", "Drag"), ("16", "Abbreviations")]
    for i, (number, name) in enumerate(topics):
        col, row = divmod(i, 4)
        x, ty = MARGIN + col * 232, y + 23 + row * 20
        pic.text(x + 36, ty, number, size=12.5, colour=BLUE, bold=True, anchor="end")
        pic.text(x + 46, ty, name, size=12.5, max_width=180)
    y += 23 + 3 * 20 + 12
    pic.panel(MARGIN, y, INNER, 46, fill=PALE_ORANGE, stroke=None)
    pic.paragraph(MARGIN + 14, y + 19, "Choose a slide from the menu below the picture, or step through the "
                  "slides with the <b><</b> and <b>></b> buttons.", INNER - 28, size=12.5, leading=17)
    check_bottom(pic, y + 46)
    return pic


def introduction():
    pic = slide(1, KICKER, "Introduction to Projectile Motion")
    y = pic.paragraph(MARGIN, 84, "A projectile is any object that, once launched, moves under gravity alone. "
                      "Air resistance is left out until the drag slide.", INNER, size=13)
    top = y - 6
    pic.panel(MARGIN, top, INNER, 196, fill=WHITE)
    launch = physics.Launch(15, 58)
    fig = physics.ideal(launch)
    plot = Plot((86, top + 30, 370, 128), 0, fig.X, 0, fig.Hm)
    gy = plot.py(0)
    ax = 62
    pic.line(ax, gy, ax, top + 16, stroke=NAVY, sw=1.2)
    pic.line(ax, gy, MARGIN + INNER - 14, gy, stroke=NAVY, sw=1.2)
    steps = 8
    for i in range(steps + 1):
        x, yv = physics.ideal_point(launch, fig.T * i / steps)
        px, py = plot.pt(x, yv)
        if 0 < i < steps:
            pic.line(px, py, px, gy, stroke=ORANGE, sw=1, dash="3 3")
        if 0 < i <= steps // 2:  # the way down passes the same heights again
            pic.line(px, py, ax, py, stroke=GREEN, sw=1, dash="3 3")
        pic.line(px, gy - 4, px, gy + 4, stroke=ORANGE, sw=2)
        pic.line(ax - 4, py, ax + 4, py, stroke=GREEN, sw=2)
    arc(pic, plot, launch, sw=2.5)
    for i in range(steps + 1):
        ball(pic, *plot.pt(*physics.ideal_point(launch, fig.T * i / steps)), r=5.5)
    for i in (2, 6):
        px, py = plot.pt(*physics.ideal_point(launch, fig.T * i / steps))
        pic.arrow(px, py + 8, px, py + 36, colour=NAVY, sw=2, head=8)
        pic.text(px + 6, py + 32, "g", size=12, bold=True)
    pic.text(MARGIN + INNER / 2 + 16, gy + 20, "equal time steps: equal steps in x", size=11.5, colour=ORANGE,
             anchor="middle")
    pic.text(ax - 8, top + 30, "y", size=12, colour=MUTED, anchor="end")
    pic.text(MARGIN + INNER - 12, gy - 6, "x", size=12, colour=MUTED, anchor="end")
    pic.text(ax + 10, top + 18, "changing steps in y", size=11.5, colour=GREEN)
    y = top + 196 + 12
    col = (INNER - 14) / 2
    for i, (colour, heading, body, equation) in enumerate([
            (ORANGE, "Horizontal motion", "No force acts sideways, so the horizontal velocity never changes.",
             "x = V_{xi}·t"),
            (GREEN, "Vertical motion", "Gravity pulls it down with a constant acceleration g, 9.8 m/s² on "
             "Earth.", "y = y_{i} + V_{yi}·t − ½·g·t²")]):
        x = MARGIN + i * (col + 14)
        pic.panel(x, y, col, 144)
        pic.rect(x + 14, y + 14, 5, 16, fill=colour, rx=2.5)
        pic.text(x + 26, y + 27, heading, size=13.5, bold=True)
        pic.paragraph(x + 14, y + 50, body, col - 28, size=12.5, leading=17)
        pic.rect(x + 10, y + 102, col - 20, 32, fill=WHITE, rx=6)
        pic.text(x + col / 2, y + 123, equation, size=14, anchor="middle", max_width=col - 28)
    check_bottom(pic, y + 144)
    return pic


def horizontal_launch():
    pic = slide(2, KICKER, "Horizontally Launched Projectiles")
    y = pic.paragraph(MARGIN, 84, "A projectile launched horizontally (θ = 0°) starts with all of its speed "
                      "sideways: V_{xi} = V_{i} and V_{yi} = 0. From then on it falls exactly like a dropped "
                      "object while it keeps moving sideways.", INNER, size=13)
    top = y - 4
    pic.panel(MARGIN, top, INNER, 200, fill=WHITE)
    launch = physics.Launch(20, 0, yi=20)
    fig = physics.ideal(launch)
    plot = Plot((40, top + 24, 418, 158), -12, fig.X + 6, -1.5, launch.yi + 2)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=top + 199 - gy)
    ledge(pic, plot.px(-9), plot.px(0), plot.py(launch.yi), gy)
    arc(pic, plot, launch)
    steps = 5
    for i in range(steps + 1):
        t = fig.T * i / steps
        px, py = plot.pt(*physics.ideal_point(launch, t))
        dx = plot.px(0) + 12
        if i:
            pic.line(dx, py, px, py, stroke=RULE, sw=1, dash="3 3")
            ball(pic, dx, py, r=5, colour=GREEN)
        ball(pic, px, py, r=5.5)
    ox, oy = plot.pt(0, launch.yi)
    launch_arrow(pic, ox, oy, 38, 0, head=10)
    pic.text(ox + 16, oy - 10, "V_{i}", size=12.5, colour=BLUE, anchor="middle")
    vmeasure(pic, plot.px(-10.5), plot.py(launch.yi), gy, "y_{i}", side="left")
    xm = plot.px(physics.ideal_point(launch, fig.T * 2 / steps)[0]) + 12
    tag(pic, xm + 4, plot.py(physics.ideal_point(launch, fig.T * 2 / steps)[1]) - 12, "thrown", size=11.5,
        colour=ORANGE, anchor="start")
    tag(pic, plot.px(0) + 20, plot.py(physics.ideal_point(launch, fig.T * 4 / steps)[1]) + 4, "dropped",
        size=11.5, colour=GREEN, anchor="start")
    pic.text(MARGIN + INNER - 12, top + 22, "same height at every moment", size=11.5, colour=MUTED, anchor="end")
    y = top + 200 + 12
    pic.panel(MARGIN, y, INNER, 70)
    for i, (left, right) in enumerate([("x = V_{i}·t", "T = √(2·(y_{i} − y) / g)"),
                                       ("y = y_{i} − ½·g·t²", "X = V_{i}·T")]):
        pic.text(MARGIN + 24, y + 28 + 26 * i, left, size=14, max_width=190)
        pic.text(MARGIN + 250, y + 28 + 26 * i, right, size=14, max_width=200)
    y += 70 + 20
    y = pic.paragraph(MARGIN, y, "Thrown or dropped, both reach the ground at the same moment: the sideways "
                      "motion does not change the fall.", INNER, size=12.5, colour=MUTED)
    check_bottom(pic, y)
    return pic


def angle_properties():
    pic = slide(3, KICKER, "Projectile Angle Properties")
    top = CONTENT_TOP + 4
    pic.panel(MARGIN, top, INNER, 228, fill=WHITE)
    vi = 20
    plot = Plot((44, top + 30, 410, 170), 0, 42, 0, 20)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=top + 227 - gy)
    styles = {15: (GREEN, 2), 75: (GREEN, 2), 30: (ORANGE, 2), 60: (ORANGE, 2), 45: (BLUE, 3)}
    for theta, (colour, sw) in styles.items():
        launch = physics.Launch(vi, theta)
        fig = physics.ideal(launch)
        arc(pic, plot, launch, colour=colour, sw=sw)
        ax_, ay_ = plot.pt(fig.X / 2, fig.Hm)
        tag(pic, ax_, ay_ - 6, f"{theta}°", size=11.5, colour=colour, bold=True)
    for theta, colour in ((15, GREEN), (30, ORANGE), (45, BLUE)):
        fig = physics.ideal(physics.Launch(vi, theta))
        pic.circle(plot.px(fig.X), gy, 4.5, fill=colour, stroke=WHITE, sw=1.5)
    pic.text(MARGIN + INNER - 12, top + 20, "V_{i} = 20 m/s, level ground", size=11.5, colour=MUTED,
             anchor="end")
    y = top + 228 + 22
    y = bullet_list(pic, MARGIN, y, [
        "The launch angle θ is measured up from the horizontal; a negative θ launches the projectile downward.",
        "On level ground the range is X = V_{i}²·sin 2θ / g, so <blue><b>45°</b></blue> sends it farthest.",
        "Complementary angles such as <orange><b>30° and 60°</b></orange> or <green><b>15° and 75°</b></green> "
        "land at the same spot; the steeper one climbs higher and stays up longer.",
        "The flight time on level ground, T = 2·V_{yi} / g, grows with the angle."], INNER, size=12.5)
    check_bottom(pic, y)
    return pic


def velocity_components():
    pic = slide(4, KICKER, "Velocity Components")
    top = CONTENT_TOP + 4
    left_w = 250
    pic.panel(MARGIN, top, left_w, 200, fill=WHITE)
    theta = 30
    ox, oy = MARGIN + 34, top + 160
    length = 190
    tip = (ox + length * math.cos(math.radians(theta)), oy - length * math.sin(math.radians(theta)))
    pic.line(tip[0], tip[1], ox, tip[1], stroke=RULE, sw=1.2, dash="4 4")
    pic.arrow(ox, oy, tip[0], oy, colour=ORANGE, sw=3, head=11)
    pic.arrow(tip[0], oy, tip[0], tip[1], colour=GREEN, sw=3, head=11)
    pic.arrow(ox, oy, tip[0], tip[1], colour=BLUE, sw=3.5, head=12)
    pic.polyline([(tip[0] - 10, oy), (tip[0] - 10, oy - 10), (tip[0], oy - 10)], stroke=NAVY, sw=1.2)
    pic.angle_arc(ox, oy, 40, 0, theta)
    pic.text(ox + 46, oy - 8, "θ", size=14)
    tag(pic, (ox + tip[0]) / 2 - 14, (oy + tip[1]) / 2 - 10, "V_{i}", size=14, colour=BLUE, bold=True)
    tag(pic, (ox + tip[0]) / 2, oy + 22, "V_{xi}", size=14, colour=ORANGE, bold=True)
    tag(pic, tip[0] + 8, (oy + tip[1]) / 2 + 5, "V_{yi}", size=14, colour=GREEN, bold=True, anchor="start")

    rx = MARGIN + left_w + 12
    rw = INNER - left_w - 12
    pic.panel(rx, top, rw, 200)
    rows = ["<orange>V_{xi}</orange> = V_{i}·cos θ", "<green>V_{yi}</green> = V_{i}·sin θ",
            "V_{i} = √(V_{xi}² + V_{yi}²)", "θ = tan^{−1}(V_{yi} / V_{xi})"]
    for i, row in enumerate(rows):
        pic.text(rx + 16, top + 38 + 44 * i, row, size=14.5, max_width=rw - 24)
    y = top + 200 + 26
    y = pic.paragraph(MARGIN, y, "The launch velocity V_{i} points along the launch direction. Splitting it into "
                      "a horizontal part V_{xi} and a vertical part V_{yi} lets the two motions be worked out "
                      "separately: V_{xi} carries the projectile forward, V_{yi} lifts it against gravity.",
                      INNER, size=13)
    y += 4
    pic.panel(MARGIN, y, INNER, 84, fill=PALE_ORANGE, stroke=None)
    pic.text(MARGIN + 14, y + 22, "Example", size=13, bold=True, colour=ORANGE)
    pic.paragraph(MARGIN + 14, y + 42, "The simulator opens with V_{i} = 10 m/s and θ = 30°, so "
                  + together("V_{xi} = 10·cos 30° = <b>8.66 m/s</b>") + " and "
                  + together("V_{yi} = 10·sin 30° = <b>5.00 m/s</b>") + ", as its Ideal tab shows.", INNER - 28, size=12.5, leading=18)
    check_bottom(pic, y + 84)
    return pic


def components_through_time():
    pic = slide(5, KICKER, "Velocity Components through Time")
    top = CONTENT_TOP + 4
    pic.panel(MARGIN, top, INNER, 214, fill=WHITE)
    launch = physics.Launch(20, 50)
    fig = physics.ideal(launch)
    # Equal scales on both axes keep each velocity arrow tangent to the path.
    plot = Plot((100, top + 50, 300, 90), 0, fig.X, 0, fig.Hm)
    gy = plot.py(0)
    pic.line(MARGIN + 14, gy, MARGIN + INNER - 14, gy, stroke=RULE, sw=1.5, dash="6 5")
    arc(pic, plot, launch, colour=RULE, sw=2)
    scale = 3.8  # px per m/s
    for i in range(5):
        t = fig.T * i / 4
        px, py = plot.pt(*physics.ideal_point(launch, t))
        vx, vy = launch.vxi, launch.vyi - launch.g * t
        if abs(vy) > 1e-6:
            pic.arrow(px, py, px + vx * scale, py - vy * scale, colour=BLUE, sw=1.8, head=9)
            pic.arrow(px, py, px, py - vy * scale, colour=GREEN, sw=2.5, head=9)
        pic.arrow(px, py, px + vx * scale, py, colour=ORANGE, sw=2.5, head=9)
        ball(pic, px, py, r=5)
    apex = plot.pt(fig.X / 2, fig.Hm)
    tag(pic, apex[0], apex[1] - 12, "V_{y} = 0", size=12, colour=GREEN)
    legend = [("V_{x}", ORANGE), ("V_{y}", GREEN), ("V", BLUE)]
    for i, (name, colour) in enumerate(legend):
        lx = MARGIN + 16 + i * 62
        pic.line(lx, top + 20, lx + 22, top + 20, stroke=colour, sw=3)
        pic.text(lx + 28, top + 24, name, size=12, colour=colour, bold=True)
    pic.text(MARGIN + INNER - 14, top + 24, "equal time steps", size=11.5, colour=MUTED, anchor="end")

    y = top + 214 + 12
    col = (INNER - 14) / 2
    graphs = [("V_{x} = V_{xi}", "constant", ORANGE, lambda t: launch.vxi, "V_{xi}", None),
              ("V_{y} = V_{yi} − g·t", "falls 9.8 m/s every second", GREEN,
               lambda t: launch.vyi - launch.g * t, "V_{yi}", "−V_{yi}")]
    for i, (equation, note, colour, velocity, start_label, end_label) in enumerate(graphs):
        x = MARGIN + i * (col + 14)
        pic.panel(x, y, col, 170)
        pic.text(x + 14, y + 24, equation, size=14, bold=True, max_width=col - 28)
        pic.text(x + 14, y + 42, note, size=11.5, colour=MUTED, max_width=col - 28)
        gx0, gx1 = x + 28, x + col - 16
        mid, half = y + 110, 38
        vmax = launch.vyi
        pic.line(gx0, y + 60, gx0, y + 160, stroke=NAVY, sw=1.2)
        pic.line(gx0, mid, gx1, mid, stroke=NAVY, sw=1.2)
        pic.text(gx1, mid + 16, "t", size=12, colour=MUTED, anchor="end")
        pic.text(gx0 - 6, mid + 4, "0", size=11, colour=MUTED, anchor="end")
        span = gx1 - gx0 - 44
        pts = [(gx0 + span * j / 20, mid - velocity(fig.T * j / 20) / vmax * half) for j in range(21)]
        pic.polyline(pts, stroke=colour, sw=3)
        pic.text(pts[0][0] + 10, pts[0][1] - 7, start_label, size=11.5, colour=colour)
        if end_label:
            pic.text(pts[-1][0] + 6, pts[-1][1] + 4, end_label, size=11.5, colour=colour)
            hx = gx0 + span / 2
            pic.circle(hx, mid, 4, fill=NAVY)
            pic.text(hx + 2, mid - 8, "Hmt", size=11.5)
        else:
            pic.text(pts[-1][0] + 6, pts[-1][1] + 4, "T", size=11.5, colour=MUTED)
    check_bottom(pic, y + 170)
    return pic


def maximum_height():
    pic = slide(6, KICKER, "Maximum Height Properties")
    top = CONTENT_TOP + 4
    pic.panel(MARGIN, top, INNER, 190, fill=WHITE)
    launch = physics.Launch(15, 50, yi=6)
    fig = physics.ideal(launch)
    plot = Plot((44, top + 22, 400, 150), -7, fig.X + 1, 0, fig.Hm + 1)
    gy = plot.py(0)
    ground(pic, MARGIN + 1, MARGIN + INNER - 1, gy, band=top + 189 - gy)
    ledge(pic, plot.px(-5), plot.px(0), plot.py(launch.yi), gy)
    arc(pic, plot, launch)
    ax_, ay_ = plot.pt(launch.vxi * fig.Hmt, fig.Hm)
    pic.line(ax_, ay_, ax_, gy, stroke=NAVY, sw=1.2, dash="5 4")
    pic.arrow(ax_, ay_, ax_ + 44, ay_, colour=ORANGE, sw=2.5, head=9)
    ball(pic, ax_, ay_, r=6)
    tag(pic, ax_ + 50, ay_ + 4, "V_{y} = 0, t = Hmt", size=11.5, anchor="start")
    vmeasure(pic, ax_ - 14, ay_, gy, "Hm", side="left", colour=BLUE)
    vmeasure(pic, plot.px(-6), plot.py(launch.yi), gy, "y_{i}", side="left")
    ox, oy = plot.pt(0, launch.yi)
    launch_arrow(pic, ox, oy, 40, 50, head=10)
    y = top + 190 + 12
    pic.panel(MARGIN, y, INNER, 48)
    pic.text(MARGIN + INNER * 0.25, y + 30, "Hmt = V_{yi} / g", size=15, bold=True, anchor="middle")
    pic.text(MARGIN + INNER * 0.70, y + 30, "Hm = ½·g·Hmt² + y_{i}", size=15, bold=True, anchor="middle")
    y += 48 + 24
    y = bullet_list(pic, MARGIN, y, [
        "At the highest point the vertical velocity is zero; the projectile still moves sideways at V_{xi}.",
        "Hm is the same as y_{i} + V_{yi}² / (2·g): the higher V_{yi}, the higher the climb.",
        "On level ground the top comes at half the flight time (Hmt = T / 2), halfway along the range.",
        "A launch at θ ≤ 0° never rises: its highest point is the launch height y_{i}."], INNER, size=12.5,
        gap=4)
    check_bottom(pic, y)
    return pic


SLIDES = [welcome, introduction, horizontal_launch, angle_properties, velocity_components,
          components_through_time, maximum_height]
