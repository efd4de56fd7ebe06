"""Schematics for the mechanics cards: kinematics, projectiles, dynamics,
work, energy and momentum.

Each function draws into a Scene in panel coordinates (origin top left,
y down, s.w x s.h units). Velocities and accelerations are blue, forces
orange, bodies light blue with navy outlines.
"""
import math
from artkit.palette import NAVY, BLUE, ORANGE, TINT, ORANGE_TINT, WHITE, LIGHT

GROUND = 182


def _ghost_block(s, x, y, w, h):
    """Where a body was: dashed outline, no fill."""
    s.rect(x, y, w, h, LIGHT, NAVY, 2, rx=3)
    s.items[-1] = s.items[-1].replace("/>", ' stroke-dasharray="6 4"/>')


def _ghost_ball(s, cx, cy, r):
    s.circle(cx, cy, r, LIGHT, NAVY, 2, dash="6 4")


# ------------------------------------------------------------------ kinematics

def horizontal_position(s):
    s.ground(10, s.w - 10, GROUND - 30)
    _ghost_block(s, 22, 112, 40, 40)
    s.block(128, 112, 40, 40)
    s.arrow(62, 132, 104, 132, BLUE)
    s.label("v_i", 84, 110)
    s.arrow(128, 80, 176, 80, BLUE, 3, 10)
    s.label("a", 152, 62)
    for x, name in ((42, "x_i"), (148, "x")):
        s.line(x, GROUND - 24, x, GROUND - 12, NAVY, 2)
        s.label(name, x, GROUND + 6)


def vertical_position(s):
    s.ground(60, s.w - 12, GROUND + 10)
    s.arrow(40, GROUND + 10, 40, 16, NAVY, 2, 9)
    s.label("y", 24, 24, size=22)
    _ghost_ball(s, 120, 160, 18)
    s.ball(120, 62, 18)
    s.arrow(150, 160, 150, 112, BLUE)
    s.label("v_i", 170, 138, anchor="start")
    s.arrow(150, 58, 150, 88, BLUE, 3, 10)
    s.label("a", 166, 72, anchor="start")
    for y, name in ((160, "y_i"), (62, "y")):
        s.line(34, y, 46, y, NAVY, 2)
        s.line(46, y, 100, y, NAVY, 1.5, dash="4 4")
        s.label(name, 58, y - 14, anchor="start", size=22)


def linear_acceleration(s):
    s.ground(10, s.w - 10, GROUND - 20)
    _ghost_block(s, 20, 124, 38, 38)
    s.block(120, 124, 38, 38)
    s.arrow(58, 143, 86, 143, BLUE)
    s.label("v_i", 72, 110)
    s.arrow(158, 143, 204, 143, BLUE)
    s.label("v_f", 182, 110)
    s.clock(74, 52, 17)
    s.label(r"\Delta t", 110, 52, anchor="start")
    s.arrow(100, 88, 150, 88, BLUE, 3, 10)
    s.label("a", 160, 86, anchor="start")


def centripetal(s):
    cx, cy, r = 92, 126, 66
    s.circle(cx, cy, r, "none", NAVY, 2, dash="6 5")
    s.circle(cx, cy, 4, NAVY, None)
    rx, ry = cx + r * math.cos(math.radians(210)), cy - r * math.sin(math.radians(210))
    s.line(cx, cy, rx, ry, NAVY, 2)
    s.label("r", (cx + rx) / 2 + 2, (cy + ry) / 2 + 16)
    bx, by = cx + r * math.cos(math.radians(45)), cy - r * math.sin(math.radians(45))
    s.arrow(bx, by, bx + (cx - bx) * 0.55, by + (cy - by) * 0.55, ORANGE)
    s.label("a", bx - 34, by + 4)
    s.arrow(bx, by, bx - 40, by - 40, BLUE)      # tangent, counter-clockwise
    s.label("v", bx - 52, by - 36)
    s.ball(bx, by, 11)


def instantaneous_velocity(s):
    x0, y0 = 34, 188
    s.axes(x0, y0, s.w - 10, 16, None, "v")
    xa, ya, xb, yb = x0, 150, 170, 60
    s.line(xb, yb, xb, y0, NAVY, 1.5, dash="4 4")
    s.line(x0, yb, xb, yb, NAVY, 1.5, dash="4 4")
    s.line(xa, ya, xb, yb, BLUE, 4)
    s.label("v_i", x0 - 16, ya)
    s.label("v_f", x0 - 16, yb)
    s.label("t", xb, y0 + 16, size=22)
    mx = 90
    my = ya + (yb - ya) * (mx - xa) / (xb - xa)
    s.polyline([(mx, my), (mx + 40, my), (mx + 40, my + (yb - ya) * 40 / (xb - xa))], ORANGE, 2.5)
    s.label("a", mx + 54, my - 12)


def velocity_thru_displacement(s):
    s.ground(10, s.w - 10, GROUND - 40)
    _ghost_block(s, 20, 104, 38, 38)
    s.block(132, 104, 38, 38)
    s.arrow(58, 123, 86, 123, BLUE)
    s.label("v_i", 72, 88)
    s.arrow(170, 123, 206, 123, BLUE)
    s.label("v_f", 188, 88)
    s.dimension(39, 166, 151, 166, r"\Delta x", side=1, offset=2)
    s.arrow(88, 58, 134, 58, BLUE, 3, 10)
    s.label("a", 111, 38)


def average_velocity(s):
    s.arrow(14, 150, s.w - 12, 150, NAVY, 2, 9)
    s.label("x", s.w - 20, 168, size=22)
    _ghost_ball(s, 46, 128, 16)
    s.ball(160, 128, 16)
    for x, name in ((46, "x_i"), (160, "x")):
        s.line(x, 144, x, 156, NAVY, 2)
        s.label(name, x, 176)
    s.arrow(66, 96, 140, 96, BLUE)
    s.label("v", 103, 78)
    s.clock(86, 40, 16)
    s.label(r"\Delta t", 112, 40, anchor="start")


def average_velocity2(s):
    x0, y0 = 34, 188
    s.axes(x0, y0, s.w - 10, 16, "t", "v")
    xa, ya, xb, yb = x0, 156, 176, 52
    s.line(xb, yb, xb, y0, NAVY, 1.5, dash="4 4")
    s.line(x0, yb, xb, yb, NAVY, 1.5, dash="4 4")
    s.line(xa, ya, xb, yb, BLUE, 4)
    ym = (ya + yb) / 2
    s.line(x0, ym, xb, ym, ORANGE, 3, dash="8 5")
    s.label("v_i", x0 - 16, ya)
    s.label("v_f", x0 - 16, yb)
    s.label("v", x0 - 14, ym, color=ORANGE)
    s.circle((xa + xb) / 2, ym, 5, ORANGE, None)


def circular_linear(s):
    cx, cy, r = 96, 118, 68
    s.circle(cx, cy, r, "none", NAVY, 2.5)
    s.circle(cx, cy, 4, NAVY, None)
    s.line(cx, cy, cx - r, cy, NAVY, 2)
    s.label("r", cx - r / 2, cy + 16)
    s.arc_arrow(cx, cy, r + 16, 36, -60, ORANGE, 3, 11)       # one turn, clockwise like v
    s.label("t", cx + r + 30, cy - 4, color=ORANGE)
    bx, by = cx, cy - r
    s.arrow(bx, by, bx + 62, by, BLUE)
    s.label("v", bx + 56, by - 18)
    s.ball(bx, by, 10)
    s.label(r"2 \pi r", cx - 56, cy + r + 8, size=20)


# ------------------------------------------------------------------ projectiles

def _launch(s, ox, oy, length, angle):
    tip = (ox + length * math.cos(math.radians(angle)), oy - length * math.sin(math.radians(angle)))
    return tip


def x_component(s):
    ox, oy = 34, 176
    tx, ty = _launch(s, ox, oy, 150, 40)
    s.line(tx, ty, tx, oy, NAVY, 1.5, dash="5 4")
    s.arrow(ox, oy, tx, oy, ORANGE, 4.5)
    s.arrow(ox, oy, tx, ty, BLUE, 4.5)
    s.arc(ox, oy, 40, 0, 40)
    s.label(r"\theta", ox + 54, oy - 16)
    s.label("v_i", (ox + tx) / 2 - 14, (oy + ty) / 2 - 16)
    s.label("v_{ix}", (ox + tx) / 2, oy + 22, color=ORANGE)
    s.circle(ox, oy, 5, NAVY, None)


def y_component(s):
    ox, oy = 56, 186
    tx, ty = _launch(s, ox, oy, 150, 50)
    s.line(tx, ty, ox, ty, NAVY, 1.5, dash="5 4")
    s.arrow(ox, oy, ox, ty, ORANGE, 4.5)
    s.arrow(ox, oy, tx, ty, BLUE, 4.5)
    s.arc(ox, oy, 36, 0, 50)
    s.label(r"\theta", ox + 50, oy - 14)
    s.label("v_i", (ox + tx) / 2 + 24, (oy + ty) / 2 + 4)
    s.label("v_{iy}", ox - 26, (oy + ty) / 2, color=ORANGE)
    s.circle(ox, oy, 5, NAVY, None)


def _parabola(s, x0, y0, x1, y1, apex_h, color=NAVY, dash="6 5", upto=None):
    """Trajectory from (x0, y0) to (x1, y1) rising apex_h above the higher end."""
    pts = []
    n = 40
    last = n if upto is None else int(n * upto)
    for i in range(last + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        base = y0 + (y1 - y0) * t
        pts.append((x, base - 4 * apex_h * t * (1 - t)))
    s.polyline(pts, color, 2.2, dash)
    return pts


def projectile_horizontal(s):
    s.ground(10, s.w - 8, GROUND)
    pts = _parabola(s, 30, GROUND, 196, GROUND, 120)
    bx, by = pts[26]
    s.line(bx, by, bx, GROUND, NAVY, 1.5, dash="3 4")
    s.arrow(30, GROUND - 16, 80, GROUND - 16, BLUE)
    s.label("v_{ix}", 86, GROUND - 18, anchor="start")
    s.ball(bx, by, 10)
    for x, name in ((30, "x_i"), (bx, "x")):
        s.line(x, GROUND - 6, x, GROUND + 6, NAVY, 2)
        s.label(name, x, GROUND + 24)


def projectile_vertical(s):
    s.ground(10, s.w - 8, GROUND)
    s.rect(22, 130, 40, GROUND - 130, TINT, NAVY, 2.5)
    s.label("y_i", 42, 158, size=22)
    pts = _parabola(s, 42, 130, 206, GROUND, 84)
    s.arrow(42, 130, 42, 84, BLUE)
    s.label("v_{iy}", 18, 100)
    bx, by = pts[30]
    s.ball(bx, by, 10)
    s.dimension(bx - 26, by, bx - 26, GROUND, "y", side=1, offset=-2)
    s.arrow(186, 24, 186, 60, ORANGE, 3.5, 10)
    s.label("g", 200, 42)


def projectile_range(s):
    s.ground(10, s.w - 8, GROUND - 24)
    oy = GROUND - 24
    _parabola(s, 28, oy, 190, oy, 112)
    tx, ty = _launch(s, 28, oy, 70, 58)
    s.arrow(28, oy, tx, ty, BLUE)
    s.label("v_i", 18, ty + 14)
    s.arc(28, oy, 30, 0, 58)
    s.label(r"\theta", 70, oy - 14)
    s.dimension(28, oy + 26, 190, oy + 26, r"\Delta x", side=1, offset=-2)


def _velocity_triangle(s, emphasise_angle):
    ox, oy = 30, 176
    tx, ty = 180, 70
    s.arrow(ox, oy, tx, oy, ORANGE if not emphasise_angle else NAVY, 4)
    s.arrow(tx, oy, tx, ty, ORANGE if not emphasise_angle else NAVY, 4)
    s.arrow(ox, oy, tx, ty, BLUE, 4.5)
    s.label("v_x", (ox + tx) / 2, oy + 20, color=ORANGE if not emphasise_angle else NAVY)
    s.label("v_y", tx + 18, (oy + ty) / 2, color=ORANGE if not emphasise_angle else NAVY)
    s.label("v", (ox + tx) / 2 - 10, (oy + ty) / 2 - 18, color=BLUE)
    angle = math.degrees(math.atan2(oy - ty, tx - ox))
    s.arc(ox, oy, 44, 0, angle, ORANGE if emphasise_angle else NAVY, 3 if emphasise_angle else 2.5)
    s.label(r"\theta", ox + 62, oy - 14, color=ORANGE if emphasise_angle else NAVY)


def overall_velocity(s):
    _velocity_triangle(s, False)


def overall_angle(s):
    _velocity_triangle(s, True)


def vertical_velocity_time(s):
    s.ground(10, s.w - 8, GROUND)
    pts = _parabola(s, 50, GROUND, 204, GROUND, 124)
    s.arrow(50, GROUND - 6, 50, GROUND - 60, BLUE)
    s.label("v_{iy}", 28, GROUND - 40)
    bx, by = pts[31]
    s.ball(bx, by, 9)
    s.arrow(bx, by + 12, bx, by + 54, BLUE)
    s.label("v_{fy}", bx - 28, by + 40)
    s.arrow(190, 24, 190, 56, ORANGE, 3.5, 10)
    s.label("g", 176, 40)
    s.clock(30, 36, 15)
    s.label("t", 54, 36, anchor="start")


def vertical_velocity_displacement(s):
    s.ground(40, s.w - 40, GROUND + 10)
    x = 106
    _ghost_ball(s, x, 164, 14)
    s.ball(x, 62, 14)
    s.arrow(x + 28, 176, x + 28, 112, BLUE)
    s.label("v_{iy}", x + 56, 146)
    s.arrow(x + 28, 66, x + 28, 38, BLUE, 3.5, 10)
    s.label("v_{fy}", x + 56, 50)
    s.dimension(x - 38, 164, x - 38, 62, r"\Delta y", side=-1, offset=4)
    s.arrow(174, 96, 174, 128, ORANGE, 3.5, 10)
    s.label("g", 190, 112)


# ------------------------------------------------------------------ dynamics

def second_law(s):
    s.ground(10, s.w - 10, 160)
    s.block(60, 104, 62, 56, "m")
    s.arrow(122, 132, 196, 132, ORANGE, 5)
    s.label(r"\Sigma F", 164, 110, color=ORANGE)
    s.arrow(68, 62, 130, 62, BLUE, 3.5, 11)
    s.label("a", 148, 62)


def weight(s):
    s.ground(20, s.w - 20, GROUND + 4)
    s.block(72, 36, 64, 56, "m")
    s.arrow(104, 92, 104, 160, ORANGE, 5)
    s.label("F_g", 130, 136, color=ORANGE)
    s.arrow(176, 100, 176, 140, NAVY, 2.5, 9)
    s.label("g", 192, 120)


def _rough_surface(s, x1, x2, y):
    s.line(x1, y, x2, y, NAVY, 3)
    x = x1 + 3
    k = 0
    while x < x2 - 4:
        s.line(x, y + 2, x + 4, y + 8 if k % 2 == 0 else y + 5, NAVY, 1.6)
        x += 7
        k += 1


def kinetic_friction(s):
    _rough_surface(s, 10, s.w - 10, 150)
    s.block(76, 98, 56, 52)
    s.arrow(104, 98, 104, 36, ORANGE, 4.5)
    s.label("N", 122, 48, color=ORANGE)
    s.arrow(76, 146, 26, 146, ORANGE, 4.5)
    s.label("F_f", 46, 126, color=ORANGE)
    s.arrow(146, 122, 198, 122, BLUE, 3.5, 11)
    s.label("v", 176, 104)
    s.label(r"\mu_k", 104, 180)


def static_friction(s):
    _rough_surface(s, 10, s.w - 10, 150)
    s.block(92, 98, 56, 52)
    s.arrow(120, 98, 120, 36, ORANGE, 4.5)
    s.label("N", 138, 48, color=ORANGE)
    s.arrow(148, 146, 196, 146, ORANGE, 4.5)
    s.label("F_f", 180, 172, color=ORANGE)
    s.arrow(204, 116, 152, 116, NAVY, 4)
    s.caption("push", 186, 96)
    s.label(r"\mu_s", 120, 180)
    s.caption("at rest", 46, 124)


def normal_force(s):
    ax, ay, bx, by = 14, 196, 200, 196
    angle = 30
    top = by - (bx - ax) * math.tan(math.radians(angle))
    s.polygon([(ax, ay), (bx, by), (bx, top)], fill=TINT, stroke=NAVY, width=2.5)
    s.arc(ax, ay, 44, 0, angle)
    s.label(r"\theta", ax + 58, ay - 12)
    t = 0.56
    px, py = ax + (bx - ax) * t, ay + (top - ay) * t
    h = 34
    nx, ny = -math.sin(math.radians(angle)), -math.cos(math.radians(angle))
    cx, cy = px + nx * h / 2, py + ny * h / 2
    s.tilted_block(cx, cy, 46, h, angle, None, WHITE)
    s.arrow(cx, cy, cx + nx * 76, cy + ny * 76, ORANGE, 4.5)
    s.label("N", cx + nx * 76 - 14, cy + ny * 76 + 4, color=ORANGE)
    s.arrow(cx, cy, cx, cy + 64, ORANGE, 4.5)
    s.label("m g", cx + 24, cy + 56, color=ORANGE)
    s.circle(cx, cy, 3.5, NAVY, None)


def hookes_law(s):
    s.wall(20, 70, 170, -1)
    s.ground(20, s.w - 10, 170, hatch=False)
    eq_x = 120
    s.spring(20, 140, 150, 140, coils=8, amp=10)
    s.block(150, 114, 44, 56, "m", size=22)
    s.line(eq_x, 100, eq_x, 204, NAVY, 1.5, dash="4 4")
    s.dimension(eq_x, 190, 150, 190, None)
    s.label("x", 166, 192)
    s.arrow(196, 96, 144, 96, ORANGE, 4.5)
    s.label("F", 170, 76, color=ORANGE)
    s.label("k", 70, 116)


def pendulum(s):
    px, py = 86, 28
    s.ceiling(40, 140, py)
    length = 130
    ang = 28
    bx, by = px + length * math.sin(math.radians(ang)), py + length * math.cos(math.radians(ang))
    s.line(px, py, px, py + length + 16, NAVY, 1.5, dash="4 4")
    s.arc(px, py, length, -90 - ang, -90 + ang, NAVY, 2, dash="5 5")
    s.line(px, py, bx, by, NAVY, 2.5)
    s.label("L", (px + bx) / 2 + 18, (py + by) / 2 - 4)
    s.ball(bx, by, 14)
    s.circle(px, py, 4, NAVY, None)
    s.arrow(186, 120, 186, 160, ORANGE, 3.5, 10)
    s.label("g", 200, 140)


def mass_on_spring(s):
    s.ceiling(50, 160, 24)
    s.spring(104, 24, 104, 118, coils=7, amp=12)
    s.block(78, 118, 52, 48, "m")
    s.label("k", 140, 70)
    s.double_arrow(172, 110, 172, 176, BLUE, 3.5, 11)


# ------------------------------------------------------------------ work

def work(s):
    s.ground(10, s.w - 10, 150)
    _ghost_block(s, 18, 102, 46, 48)
    s.block(130, 102, 46, 48)
    s.arrow(92, 126, 128, 126, ORANGE, 4.5)
    s.label("F", 108, 104, color=ORANGE)
    s.dimension(41, 176, 153, 176, r"\Delta x", side=1, offset=-2)


def _bar(s, x, base, w, h, fill, label):
    s.rect(x, base - h, w, h, fill, NAVY, 2.5)
    s.label(label, x + w / 2, base + 20)


def work_energy_theorem(s):
    base = 180
    s.line(14, base, s.w - 14, base, NAVY, 2.5)
    _bar(s, 34, base, 48, 56, TINT, "K_i")
    _bar(s, 126, base, 48, 140, TINT, "K_f")
    s.rect(126, base - 140, 48, 84, ORANGE_TINT, NAVY, 2.5)
    s.line(82, base - 56, 126, base - 56, NAVY, 1.5, dash="4 4")
    s.label(r"\Sigma W", 150, base - 98, color=ORANGE)


# ------------------------------------------------------------------ energy

def gravitational_potential(s):
    s.ground(10, s.w - 10, GROUND + 6)
    s.block(100, 44, 50, 44, "m")
    s.line(92, 88, 196, 88, NAVY, 3)
    s.dimension(60, 88, 60, GROUND + 6, "h", side=1)
    s.line(100, 88, 70, 88, NAVY, 1.5, dash="4 4")
    s.arrow(125, 100, 125, 144, ORANGE, 3.5, 10)
    s.label("g", 141, 124)


def elastic_potential(s):
    s.wall(20, 80, 170, -1)
    s.ground(20, s.w - 10, 170, hatch=False)
    _ghost_block(s, 150, 114, 46, 56)                 # where the block rests
    s.spring(20, 142, 100, 142, coils=9, amp=11)
    s.block(100, 114, 46, 56, "m", size=22)
    s.dimension(100, 96, 150, 96, "x", side=-1)
    s.label("k", 58, 114)


def kinetic_energy(s):
    s.ground(10, s.w - 10, 160)
    for y, l in ((112, 40), (126, 56), (140, 40)):
        s.line(20, y, 20 + l, y, NAVY, 2, dash="6 5")
    s.ball(98, 126, 32, "m")
    s.arrow(134, 126, 200, 126, BLUE, 5)
    s.label("v", 168, 104)


def total_energy(s):
    base = 190
    x, w = 76, 60
    s.rect(x, base - 70, w, 70, TINT, NAVY, 2.5)
    s.rect(x, base - 160, w, 90, ORANGE_TINT, NAVY, 2.5)
    s.label("U", x + w / 2, base - 35)
    s.label("K", x + w / 2, base - 115, color=ORANGE)
    s.line(14, base, s.w - 14, base, NAVY, 2.5)
    s.path("M%d %d L%d %d L%d %d L%d %d" % (x + w + 10, base - 160, x + w + 22, base - 160,
                                             x + w + 22, base, x + w + 10, base), NAVY, 2.5)
    s.label("E_t", x + w + 46, base - 80)


def power(s):
    s.ceiling(96, 176, 22)
    s.line(136, 22, 136, 36, NAVY, 2.5)
    s.circle(136, 50, 14, WHITE, NAVY, 2.5)
    s.line(150, 50, 150, 118, NAVY, 2.5)            # rope down to the load
    s.line(122, 50, 86, 168, NAVY, 2.5)             # rope to the winch
    s.block(128, 118, 44, 40)
    s.circle(80, 176, 14, TINT, NAVY, 2.5)
    s.rect(52, 190, 56, 10, NAVY, None)
    s.arrow(190, 158, 190, 104, BLUE, 4)
    s.label("W", 190, 180)
    s.clock(40, 72, 17)
    s.label("t", 40, 106)


def friction_lost(s):
    _rough_surface(s, 10, s.w - 10, 140)
    _ghost_block(s, 18, 92, 46, 48)
    s.block(134, 92, 46, 48)
    s.arrow(157, 92, 157, 40, ORANGE, 4)
    s.label("N", 174, 52, color=ORANGE)
    s.heat_waves(100, 130, 3, 22)
    s.dimension(41, 190, 157, 190, "x", side=1, offset=-4)
    s.label(r"\mu", 100, 160)


def conservation_energy(s):
    track = [(12, 44), (40, 48), (70, 80), (100, 130), (130, 164), (160, 178), (200, 178)]
    d = "M%d %d" % track[0]
    d += " C%d %d %d %d %d %d" % (60, 44, 80, 100, 110, 140)
    d += " C%d %d %d %d %d %d" % (130, 168, 150, 178, 200, 178)
    s.path(d, NAVY, 3)
    s.ball(30, 32, 12)
    s.label("U_i", 30, 72 - 8, size=22)
    s.label("K_i", 66, 26, size=22)
    s.ball(166, 165, 12)
    s.arrow(180, 165, 206, 165, BLUE, 3, 9)
    s.label("U_f", 128, 196, size=22)
    s.label("K_f", 176, 140, size=22)


# ------------------------------------------------------------------ momentum

def momentum(s):
    s.ball(80, 116, 34, "m")
    s.arrow(118, 116, 196, 116, BLUE, 5)
    s.label("v", 158, 94)
    for y, l in ((100, 24), (116, 32), (132, 24)):
        s.line(12, y, 12 + l, y, NAVY, 2, dash="5 4")


def impulse(s):
    x0, y0 = 30, 186
    s.axes(x0, y0, s.w - 10, 20, "t", "F")
    s.rect(70, 70, 90, y0 - 70, ORANGE_TINT, ORANGE, 3)
    s.label("I", 115, 128, color=ORANGE, size=30)
    s.dimension(70, 56, 160, 56, r"\Delta t", side=-1, offset=-2)


def change_momentum(s):
    s.wall(190, 40, 196, 1)
    s.ball(150, 118, 20, "m", size=20)
    s.arrow(30, 72, 150, 72, BLUE, 4)
    s.label("v_i", 40, 52)
    s.arrow(126, 164, 40, 164, BLUE, 4)
    s.label("v_f", 90, 190)


def elastic_collision(s):
    cy = 120
    s.ball(74, cy, 28, "m_1", size=22)
    s.ball(140, cy, 20, "m_2", size=20)
    s.arrow(44, cy, 8, cy, BLUE, 4, 11)
    s.label("v_1", 26, cy - 26)
    s.arrow(162, cy, 206, cy, BLUE, 4, 11)
    s.label("v_2", 186, cy - 26)
    for ang in (60, 90, 120):
        a = math.radians(ang)
        s.line(108 + 18 * math.cos(a), cy - 30 - 18 * math.sin(a) + 18,
               108 + 28 * math.cos(a), cy - 30 - 28 * math.sin(a) + 18, ORANGE, 2.5)


def inelastic_collision(s):
    w = s.w
    y1, y2 = 62, 164
    s.ball(30, y1, 20, "m_1", size=20)
    s.ball(w - 28, y1, 18, "m_2", size=20)
    s.arrow(52, y1, 80, y1, BLUE, 3.5, 10)
    s.label("v_1", 64, y1 - 26, size=22)
    s.arrow(w - 48, y1, w - 76, y1, BLUE, 3.5, 10)
    s.label("v_2", w - 62, y1 - 26, size=22)
    s.line(12, 112, w - 12, 112, NAVY, 1.5, dash="4 5")
    s.ball(34, y2, 20, "m_1", size=20)
    s.ball(72, y2, 18, "m_2", size=20)
    s.arrow(92, y2, w - 14, y2, BLUE, 3.5, 10)
    s.label("v", (92 + w - 14) / 2, y2 - 24, size=22)
