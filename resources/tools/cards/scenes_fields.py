"""Schematics for the gravitation, optics and waves, electromagnetism,
circuits, thermodynamics, modern physics and other cards.

Each function draws into a Scene in panel coordinates (origin top left,
y down, s.w x s.h units). Rays, waves, currents and velocities are blue,
forces and electric fields orange, magnetic fields blue.
"""
import math
from artkit.palette import NAVY, BLUE, ORANGE, TINT, ORANGE_TINT, WHITE
from artkit.svgkit import num

PANEL_RADIUS = 14


def _lower_medium(s, y, fill=TINT):
    """Fill the panel below y, keeping the panel's rounded bottom corners."""
    r = PANEL_RADIUS
    s.fillpath("M0 %s H%s V%s Q%s %s %s %s H%s Q0 %s 0 %s Z" % (
        num(y), num(s.w), num(s.h - r), num(s.w), num(s.h), num(s.w - r), num(s.h),
        num(r), num(s.h), num(s.h - r)), fill)
    s.line(0, y, s.w, y, NAVY, 2.5)


def _ray(s, x1, y1, x2, y2, color=BLUE, width=3.5):
    """A light ray with an arrow head half way along."""
    s.line(x1, y1, x2, y2, color, width)
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    ux, uy = (x2 - x1), (y2 - y1)
    length = math.hypot(ux, uy)
    s.arrow(mx - ux / length * 12, my - uy / length * 12, mx + ux / length * 10, my + uy / length * 10,
            color, width, 14)


def _planet(s, cx, cy, r, label="M"):
    s.circle(cx, cy, r, ORANGE_TINT, NAVY, 2.5)
    if label:
        s.label(label, cx, cy)


# ------------------------------------------------------------------ gravitation

def _orbit(s):
    cx, cy, r = 100, 114, 76
    s.circle(cx, cy, r, "none", NAVY, 2, dash="6 5")
    _planet(s, cx, cy, 24)
    return cx, cy, r


def orbital_period(s):
    cx, cy, r = _orbit(s)
    sx, sy = cx + r, cy
    s.line(cx + 24, cy, sx, sy, NAVY, 2)
    s.label("r", (cx + sx) / 2 + 12, cy - 14)
    s.arc_arrow(cx, cy, r + 14, 200, 290, ORANGE, 3, 11)
    s.label("T", cx - 76, cy + 80, color=ORANGE)
    s.ball(sx, sy, 9)


def orbital_velocity(s):
    cx, cy, r = _orbit(s)
    sx, sy = cx, cy + r
    s.line(cx, cy + 24, sx, sy, NAVY, 2)
    s.label("r", cx + 12, cy + 48)
    s.arrow(sx + 10, sy, sx + 70, sy, BLUE)          # counter-clockwise at the lowest point
    s.label("v", sx + 54, sy + 18)
    s.ball(sx, sy, 9)


def escape_velocity(s):
    cx, cy, r = -20, 240, 130
    y_left = cy - math.sqrt(r * r - cx * cx)
    x_bottom = cx + math.sqrt(r * r - (cy - s.h) ** 2)
    corner = PANEL_RADIUS
    outline = "M0 %s A%s %s 0 0 1 %s %s" % (num(y_left), r, r, num(x_bottom), num(s.h))
    s.fillpath(outline + " H%s Q0 %s 0 %s Z" % (corner, num(s.h), num(s.h - corner)), ORANGE_TINT)
    s.path(outline, NAVY, 2.5)
    s.label("M", 24, 204)
    a = math.radians(50)
    bx, by = cx + r * math.cos(a), cy - r * math.sin(a)
    s.line(cx + (bx - cx) * 0.45, cy + (by - cy) * 0.45, bx, by, NAVY, 2, dash="4 4")
    s.label("r", 56, 172)
    s.path("M%s %s Q%s %s %s %s" % (num(bx), num(by), num(150), num(60), num(204), num(18)), NAVY, 2,
           dash="6 5")
    s.arrow(bx + 8, by - 8, bx + 56, by - 62, BLUE, 4.5)
    s.label("v", bx + 62, by - 30)
    s.ball(bx, by, 9)


def gravitational_acceleration(s):
    _planet(s, 66, 104, 36)
    s.ball(180, 104, 9)
    s.arrow(168, 104, 122, 104, BLUE, 4.5)
    s.label("a", 146, 82)
    s.dimension(66, 162, 180, 162, "r", side=1, offset=-2)


def gravitational_force(s):
    _planet(s, 50, 104, 32)
    s.circle(176, 104, 14, TINT, NAVY, 2.5)
    s.label("m", 176, 74)
    s.arrow(84, 104, 114, 104, ORANGE, 4.5, 12)
    s.arrow(160, 104, 130, 104, ORANGE, 4.5, 12)
    s.label("F", 100, 82, color=ORANGE)
    s.label("F", 144, 82, color=ORANGE)
    s.dimension(50, 162, 176, 162, "r", side=1, offset=-2)


def gravitational_potential_energy(s):
    x0, y0 = 34, 56
    s.arrow(x0, y0, s.w - 10, y0, NAVY, 2.5, 10)
    s.arrow(x0, 206, x0, 20, NAVY, 2.5, 10)
    s.label("r", s.w - 16, y0 - 16, size=22)
    s.label("U", x0 - 16, 28, size=22)
    k = 26.0
    pts = []
    for i in range(0, 41):
        rr = 0.17 + i * (0.83 / 40)
        pts.append((x0 + 170 * rr, y0 + k / rr))
    s.polyline(pts, BLUE, 3.5)
    rr = 0.42
    mx, my = x0 + 170 * rr, y0 + k / rr
    s.line(mx, y0, mx, my, NAVY, 1.5, dash="4 4")
    s.circle(mx, my, 9, TINT, NAVY, 2.5)
    s.label("m", mx + 20, my + 14)
    s.circle(x0, y0, 9, ORANGE_TINT, NAVY, 2.5)
    s.label("M", x0 + 16, y0 + 22, size=20)


# ------------------------------------------------------------------ optics and waves

def index_of_refraction(s):
    y = 104
    _lower_medium(s, y)
    x = 96
    s.line(x, 16, x, s.h - 14, NAVY, 1.5, dash="5 5")
    _ray(s, 20, 22, x, y)
    _ray(s, x, y, 132, 208)
    s.label("c", 38, 64, color=BLUE)
    s.label("v", 136, 166, color=BLUE)
    s.label("n", 180, 190)


def critical_angle(s):
    y = 110
    _lower_medium(s, y)
    x = 110
    s.line(x, 24, x, s.h - 10, NAVY, 1.5, dash="5 5")
    x0, y0 = 32, 206
    _ray(s, x0, y0, x, y)
    s.line(x, y, s.w - 6, y, BLUE, 3.5)
    s.arrow(s.w - 40, y, s.w - 8, y, BLUE, 3.5, 12)
    s.line(x, y, x + (x - x0), y0, BLUE, 2, dash="6 5")
    ang = math.degrees(math.atan2(-(y0 - y), x0 - x))
    s.arc(x, y, 44, ang, -90)
    s.label(r"\theta", x - 12, y + 62)
    s.label("n_1", 184, 140)
    s.label("n_2", 180, 40)


def snells_law(s):
    y = 108
    _lower_medium(s, y)
    x = 104
    s.line(x, 14, x, s.h - 12, NAVY, 1.5, dash="5 5")
    x0, y0 = 36, 16
    x2, y2 = 146, 210
    _ray(s, x0, y0, x, y)
    _ray(s, x, y, x2, y2)
    a1 = math.degrees(math.atan2(y - y0, x0 - x))
    s.arc(x, y, 46, 90, a1)
    s.label(r"\theta_1", x - 20, y - 64)
    a2 = math.degrees(math.atan2(-(y2 - y), x2 - x))
    s.arc(x, y, 50, -90, a2)
    s.label(r"\theta_2", x + 18, y + 68)
    s.label("n_1", 176, 40)
    s.label("n_2", 176, 182)


def interference_fringes(s):
    gx = 50
    # grating: bars with two open slits around the centre
    for (ya, yb) in ((16, 94), (106, 118), (130, 206)):
        s.line(gx, ya, gx, yb, NAVY, 5, cap="butt")
    for yy in (50, 170):
        s.arrow(8, yy, 42, yy, BLUE, 3, 10)
    s.dimension(gx - 16, 100, gx - 16, 124, None)
    s.label("d", gx - 34, 112)
    sx = s.w - 14
    s.line(sx, 16, sx, s.h - 16, NAVY, 3)
    cy = 112
    s.line(gx, cy, sx, cy, BLUE, 2.5, dash="6 5")
    angle = 28
    ty = cy - (sx - gx) * math.tan(math.radians(angle))
    s.line(gx, cy, sx, ty, BLUE, 3.5)
    s.arc(gx, cy, 56, 0, angle)
    s.label(r"\theta", gx + 72, cy - 16)
    for yy in (cy, ty, cy + (cy - ty)):
        s.line(sx, yy - 9, sx, yy + 9, ORANGE, 7, cap="butt")
    s.label("n = 1", sx - 40, ty - 2, size=20)


def wave_velocity(s):
    y = 126
    lam = 84
    s.line(10, y, s.w - 10, y, NAVY, 1.5, dash="4 5")
    s.wave(12, y, s.w - 24, lam, 34)
    c1 = 12 + lam / 4
    s.dimension(c1, y - 52, c1 + lam, y - 52, r"\lambda", side=-1)
    s.arrow(120, 196, 192, 196, NAVY, 4)
    s.label("v", 100, 196)


def frequency(s):
    x0, y0 = 24, 130
    s.arrow(x0, y0, s.w - 8, y0, NAVY, 2.5, 10)
    s.line(x0, 200, x0, 40, NAVY, 2.5)
    s.label("t", s.w - 16, y0 + 18, size=22)
    T = 76
    s.wave(x0, y0, 168, T, 44, phase=math.pi / 2)
    s.line(x0 + T, y0 - 44, x0 + T, y0 - 62, NAVY, 1.5)
    s.line(x0, y0 - 44, x0, y0 - 62, NAVY, 1.5)
    s.double_arrow(x0, y0 - 56, x0 + T, y0 - 56, NAVY)
    s.label("T", x0 + T / 2, y0 - 76)


# ------------------------------------------------------------------ electromagnetism

def coulombs_law(s):
    y = 100
    s.charge(66, y, 18)
    s.charge(146, y, 18)
    s.label("Q_1", 66, y + 38)
    s.label("q_2", 146, y + 38)
    s.arrow(46, y, 8, y, ORANGE, 4.5, 12)
    s.arrow(166, y, 204, y, ORANGE, 4.5, 12)
    s.label("F", 26, y - 22, color=ORANGE)
    s.label("F", 186, y - 22, color=ORANGE)
    s.dimension(66, 170, 146, 170, "r", side=1, offset=-2)


def _into_page(s, cx, cy, r=11, color=ORANGE):
    """A vector pointing into the page: a circle with a cross."""
    s.circle(cx, cy, r, WHITE, color, 2.5)
    k = r * 0.55
    s.line(cx - k, cy - k, cx + k, cy + k, color, 2.5)
    s.line(cx - k, cy + k, cx + k, cy - k, color, 2.5)


def magnetic_force(s):
    for yy in (28, 200):
        s.arrow(12, yy, s.w - 12, yy, BLUE, 2.5, 10)
    s.label("B", s.w - 22, 50, color=BLUE)
    qx, qy = 60, 150
    s.line(qx, qy, 196, qy, BLUE, 1.5, dash="5 5")
    angle = 42
    tx, ty = qx + 108 * math.cos(math.radians(angle)), qy - 108 * math.sin(math.radians(angle))
    s.arrow(qx, qy, tx, ty, NAVY, 4.5)
    s.label("v", tx - 22, ty - 4)
    s.arc(qx, qy, 42, 0, angle)
    s.label(r"\theta", qx + 58, qy - 16)
    s.charge(qx, qy, 13)
    s.label("q", qx - 26, qy + 16)
    _into_page(s, 42, 76)      # q v x B for a positive q: into the page
    s.label("F", 66, 76, color=ORANGE)


def _flux(s, field_color, field_name):
    cx, cy = 106, 112
    tilt = 32
    for yy in (48, 112, 176):
        s.arrow(10, yy, s.w - 10, yy, field_color, 2.5, 11)
    s.tilted_block(cx, cy, 14, 150, -tilt, None, TINT)
    nx, ny = math.cos(math.radians(tilt)), -math.sin(math.radians(tilt))
    s.arrow(cx, cy, cx + nx * 74, cy + ny * 74, NAVY, 4)
    s.arc(cx, cy, 40, 0, tilt)
    s.label(r"\theta", cx + 56, cy - 14 + 2)
    s.label("A", cx - 58, cy - 60 + 6)
    s.label(field_name, 20, 30, color=field_color)


def electric_flux(s):
    _flux(s, ORANGE, "E")


def magnetic_flux(s):
    _flux(s, BLUE, "B")


def electric_field(s):
    qx, qy = 52, 104
    for ang in range(0, 360, 45):
        a = math.radians(ang)
        if ang == 0:
            continue
        s.arrow(qx + 24 * math.cos(a), qy - 24 * math.sin(a), qx + 48 * math.cos(a), qy - 48 * math.sin(a),
                ORANGE, 2, 8)
    s.charge(qx, qy, 17)
    s.label("q", qx, qy + 68)
    px = 158
    s.arrow(px, qy, px + 44, qy, ORANGE, 4.5, 12)
    s.circle(px, qy, 5, NAVY, None)
    s.label("E", px + 26, qy - 22, color=ORANGE)
    s.line(qx + 20, qy, px - 6, qy, NAVY, 1.5, dash="4 4")
    s.dimension(qx, 196, px, 196, "r", side=-1, offset=-2)


def electric_potential(s):
    qx, qy = 40, 104
    for r in (48, 92, 136):
        s.arc(qx, qy, r, -44, 44, NAVY, 2, dash="5 5")
    s.charge(qx, qy, 17)
    px = qx + 92
    s.circle(px, qy, 6, ORANGE, None)
    s.label("V", px + 20, qy - 18, color=ORANGE)
    s.label("q", qx, qy + 38)
    s.dimension(qx, 188, px, 188, "r", side=-1, offset=-2)


def electric_potential_energy(s):
    y = 100
    s.charge(56, y, 18)
    s.charge(156, y, 18)
    s.label("Q_1", 56, y - 38)
    s.label("q_2", 156, y - 38)
    s.line(74, y, 138, y, NAVY, 1.5, dash="4 4")
    s.dimension(56, 160, 156, 160, "r", side=1, offset=-2)


# ------------------------------------------------------------------ circuits

def current(s):
    s.rect(12, 92, s.w - 24, 44, WHITE, NAVY, 2.5, rx=22)
    for x in (40, 70, 100, 138, 170):
        s.charge(x, 114, 8, fill=ORANGE_TINT)
    s.ellipse(120, 114, 9, 22, "none", NAVY, 2, dash="4 4")
    s.arrow(60, 66, 150, 66, BLUE, 4.5)
    s.label("I", 166, 66)
    s.label(r"\Delta q", 70, 160)
    s.clock(140, 178, 15)
    s.label(r"\Delta t", 162, 178, anchor="start")


def _loop(s, top_element):
    """A rectangular loop with a cell on the left; `top_element(xm, y)` draws the load."""
    x1, y1, x2, y2 = 48, 52, 180, 184
    xm = (x1 + x2) / 2
    s.line(x1, y1, x1, 112, NAVY, 3)
    s.line(x1, 124, x1, y2, NAVY, 3)
    s.battery(x1, 118, vertical=True, gap=10)
    s.line(x1, y2, x2, y2, NAVY, 3)
    s.line(x2, y2, x2, y1, NAVY, 3)
    s.line(x1, y1, xm - 34, y1, NAVY, 3)
    s.line(xm + 34, y1, x2, y1, NAVY, 3)
    top_element(xm, y1)
    s.label("V", x1 - 24, 118)
    s.arrow(x2 - 20, 92, x2 - 20, 150, BLUE, 4, 12)
    s.label("I", x2 - 38, 122)


def ohms_law(s):
    def load(xm, y):
        s.resistor(xm - 34, y, xm + 34, y, body=48)
        s.label("R", xm, y - 26)
    _loop(s, load)


def power_one(s):
    def load(xm, y):
        s.line(xm - 34, y, xm - 16, y, NAVY, 3)
        s.line(xm + 16, y, xm + 34, y, NAVY, 3)
        s.lamp(xm, y, 16)
        s.label("P", xm + 44, y + 30, color=ORANGE)
    _loop(s, load)


def power_two(s):
    def load(xm, y):
        s.resistor(xm - 34, y, xm + 34, y, body=48)
        s.label("R", xm, y + 26)
        s.heat_waves(xm, y - 10, 3, 20)
        s.label("P", xm + 48, y - 22, color=ORANGE)
    _loop(s, load)


def resistors_series(s):
    w = s.w
    ya, yb = 62, 160
    xl, xr = 20, w - 18
    s.circle(xl, ya, 5, WHITE, NAVY, 2.5)
    s.circle(xl, yb, 5, WHITE, NAVY, 2.5)
    span = (xr - xl - 5) / 2
    s.resistor(xl + 5, ya, xl + 5 + span, ya, body=40)
    s.resistor(xl + 5 + span, ya, xr, ya, body=40)
    s.line(xr, ya, xr, yb, NAVY, 2.5)
    s.resistor(xr, yb, xl + 5 + span, yb, body=40)
    s.resistor(xl + 5 + span, yb, xl + 5, yb, body=40)
    for i, (x, y, dy) in enumerate(((xl + 5 + span / 2, ya, -24), (xl + 5 + span * 1.5, ya, -24),
                                    (xl + 5 + span * 1.5, yb, 26), (xl + 5 + span / 2, yb, 26))):
        s.label("R_%d" % (i + 1), x, y + dy, size=22)
    s.double_arrow(xl, ya + 14, xl, yb - 14, ORANGE, 2.5, 9)
    s.label("R_t", xl + 22, (ya + yb) / 2, color=ORANGE, size=22)


def _parallel(s, count):
    w = s.w
    xl, xr = 30, w - 50
    top, bottom = 36, 186
    gap = (bottom - top) / count
    ys = [top + gap * (i + 0.5) for i in range(count)]
    s.line(xl, ys[0], xl, ys[-1], NAVY, 3)
    s.line(xr, ys[0], xr, ys[-1], NAVY, 3)
    s.line(xl, ys[0], xl, 16, NAVY, 3)
    s.circle(xl, 14, 5, WHITE, NAVY, 2.5)
    s.line(xr, ys[-1], xr, s.h - 14, NAVY, 3)
    s.circle(xr, s.h - 12, 5, WHITE, NAVY, 2.5)
    for i, y in enumerate(ys):
        s.resistor(xl, y, xr, y, body=min(56, xr - xl - 24), amp=6 if count > 3 else 7)
        s.circle(xl, y, 3.5, NAVY, None)
        s.circle(xr, y, 3.5, NAVY, None)
        s.label("R_%d" % (i + 1), xr + 24, y, size=22)


def parallel_two(s):
    _parallel(s, 2)


def parallel_three(s):
    _parallel(s, 3)


def parallel_four(s):
    _parallel(s, 4)


# ------------------------------------------------------------------ thermodynamics

def sensible_heat(s):
    s.rect(56, 96, 86, 70, TINT, None)
    s.path("M52 56 L52 170 L146 170 L146 56", NAVY, 3)
    s.label("m", 82, 136)
    s.thermometer(122, 36, 84)
    s.label(r"\Delta T", 170, 60)
    s.line(40, 186, 158, 186, NAVY, 3)
    s.flame(99, 214, 26, 20)
    s.label("Q", 140, 206, color=ORANGE)


def latent_heat(s):
    s.polygon([(24, 92), (76, 82), (86, 134), (34, 144)], fill=TINT, stroke=NAVY, width=3)
    s.line(36, 100, 60, 96, WHITE, 4)
    s.label("m", 56, 164)
    s.arrow(98, 112, 130, 112, NAVY, 3, 10)
    s.fillpath("M170 76 C170 76 146 110 146 124 C146 138 157 148 170 148 C183 148 194 138 194 124"
               " C194 110 170 76 170 76 Z", TINT)
    s.path("M170 76 C170 76 146 110 146 124 C146 138 157 148 170 148 C183 148 194 138 194 124"
           " C194 110 170 76 170 76 Z", NAVY, 3)
    s.heat_waves(114, 204, 3, 26)
    s.label("Q", 150, 196, color=ORANGE)
    s.label("L", 114, 80)


def linear_expansion(s):
    x0, length, grow = 20, 130, 34
    s.rect(x0, 58, length, 20, TINT, NAVY, 2.5)
    s.dimension(x0, 40, x0 + length, 40, "L_i", side=-1, offset=-6)
    s.rect(x0, 122, length, 20, TINT, NAVY, 2.5)
    s.rect(x0 + length, 122, grow, 20, ORANGE_TINT, NAVY, 2.5)
    s.line(x0 + length, 50, x0 + length, 172, NAVY, 1.5, dash="4 4")
    s.dimension(x0 + length, 162, x0 + length + grow, 162, None)
    s.label(r"\Delta L", x0 + length + grow / 2, 184)
    s.flame(70, 206, 30, 20)
    s.label(r"\Delta T", 110, 196)


def ideal_gas(s):
    left, right, top, bottom = 44, 156, 54, 196
    s.path("M%d %d L%d %d L%d %d L%d %d" % (left, top, left, bottom, right, bottom, right, top), NAVY, 3)
    s.rect(left + 3, 84, right - left - 6, 14, TINT, NAVY, 2.5)
    for x in (74, 126):
        s.arrow(x, 30, x, 80, ORANGE, 4, 12)
    s.label("P", 100, 46, color=ORANGE)
    particles = [(62, 112), (96, 120), (136, 110), (70, 170), (118, 178), (146, 150), (60, 140),
                 (140, 186)]
    s.dots(particles, 4.5, NAVY)
    s.label("V", 100, 150)
    s.label("n", 122, 132, size=20)
    s.thermometer(186, 100, 66)
    s.label("t", 186, 86)


# ------------------------------------------------------------------ modern

def _rocket(s, x, y, length=70, height=26):
    """A rocket pointing right, its tail at x, centred on y."""
    h = height / 2
    s.polygon([(x, y - h), (x + length - 22, y - h), (x + length, y), (x + length - 22, y + h), (x, y + h)],
              fill=TINT, stroke=NAVY, width=2.5)
    s.polygon([(x, y - h), (x - 8, y - h - 10), (x + 14, y - h)], fill=NAVY)
    s.polygon([(x, y + h), (x - 8, y + h + 10), (x + 14, y + h)], fill=NAVY)
    s.circle(x + length - 34, y, 5, WHITE, NAVY, 2)


def _units_note(s):
    s.caption("speeds in units of c", s.w / 2, s.h - 14, size=15)


def velocity_transformation(s):
    _rocket(s, 22, 108)
    s.arrow(24, 144, 86, 144, NAVY, 4)
    s.label("v", 100, 144)
    s.ball(122, 108, 8)
    s.arrow(134, 108, 194, 108, BLUE, 4)
    s.label("u", 164, 88, color=BLUE)
    s.arrow(24, 42, 194, 42, ORANGE, 4.5)
    s.label("u'", 110, 24, color=ORANGE)
    _units_note(s)


def time_dilation(s):
    _rocket(s, 20, 70, 94, 34)
    s.clock(60, 70, 12)
    s.arrow(130, 70, 192, 70, NAVY, 4)
    s.label("v", 160, 48)
    s.label("T_o", 60, 110)
    s.line(14, 180, s.w - 14, 180, NAVY, 2.5)
    s.clock(150, 150, 18)
    s.label("T", 112, 150)
    _units_note(s)


def length_contraction(s):
    s.rect(20, 54, 150, 24, TINT, NAVY, 2.5)
    s.dimension(20, 38, 170, 38, "L_i", side=-1, offset=-4)
    s.rect(20, 120, 110, 24, TINT, NAVY, 2.5)
    s.arrow(140, 132, 196, 132, NAVY, 4)
    s.label("v", 168, 112)
    s.dimension(20, 162, 130, 162, "L", side=1, offset=-4)
    _units_note(s)


def mass_energy(s):
    s.ball(60, 112, 26, "m")
    s.arrow(94, 112, 124, 112, NAVY, 3, 10)
    cx, cy = 162, 112
    for k in range(12):
        a = math.radians(k * 30)
        inner, outer = (14, 40) if k % 2 == 0 else (16, 30)
        s.line(cx + inner * math.cos(a), cy + inner * math.sin(a), cx + outer * math.cos(a),
               cy + outer * math.sin(a), ORANGE, 3.5)
    s.circle(cx, cy, 9, ORANGE, None)
    s.label("E", cx, cy + 62, color=ORANGE)


# ------------------------------------------------------------------ other

def percent_error(s):
    y = 136
    s.line(14, y, s.w - 14, y, NAVY, 2.5)
    for i in range(9):
        x = 22 + i * 21
        s.line(x, y - 6, x, y + 6, NAVY, 2)
    ax, mx = 64, 148
    s.polygon([(ax, y - 10), (ax - 9, y - 26), (ax + 9, y - 26)], fill=NAVY)
    s.polygon([(mx, y - 10), (mx - 9, y - 26), (mx + 9, y - 26)], fill=ORANGE)
    s.label("A", ax, y + 28)
    s.label("M", mx, y + 28, color=ORANGE)
    s.path("M%d %d L%d %d L%d %d L%d %d" % (ax, y - 40, ax, y - 50, mx, y - 50, mx, y - 40), NAVY, 2)
    s.label("M - A", (ax + mx) / 2, y - 70, size=22)
