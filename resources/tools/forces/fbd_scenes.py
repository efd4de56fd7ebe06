"""The thirteen free-body set-ups, A to M, drawn with fbd_kit.

Each set-up is one function of a Kit that returns its elements in the scene's
800 x 508 user space. The window writes its equation lines from y = 247 down
and its help marks at x = 727, so every drawing keeps above y = 235
(check_scenes.py). SETUPS gives the part of each scene that its toolbar icon
shows. The layout tables (LONE, PULL_*, SLOPE_*, DUAL) place each set-up's
weights' names, friction and a arrows where no label meets another stroke."""

import math

from fbd_kit import MASS_ONE, MASS_TWO, NORMAL, TENSION, WEIGHT, along
from artkit.palette import NAVY
from artkit.svgkit import element, line, rect, tint


def level_pull(k):
    """A: a block on level ground pulled by a string at φ above the horizontal."""
    phi = 30
    ground = 178
    out = k.ground(100, 700, ground)
    block, centre = k.block((330, ground), 0, 120, 76, "m₁")
    exit_point = (390, centre[1] - 60 * math.tan(math.radians(phi)))
    # The string ends well inside the picture's top edge.
    out += k.string(exit_point, along(exit_point, phi, 150 if k.icon else 170)) + block
    out += k.dashed(exit_point, (exit_point[0] + 110, exit_point[1]))
    out += k.angle_mark(exit_point, 0, phi, 70, "φ", 88)
    out += k.force(exit_point, phi, 110, TENSION, "T")
    out += k.force(centre, 90, 60, NORMAL, "N", side=-1)
    out += k.force(centre, 270, 40, WEIGHT, "m₁g", side=-1)
    out += k.friction_force((270, ground - 8), 180, 75, side=-1)
    out += k.motion((140, 110), 0) + k.surface_note(620, ground + 32)
    return out


RAMP_FOOT = (150, 212)
LONE = dict(at=30, depth=26)  # where B's a arrow starts below the slope
# An icon has no labels to keep clear of: its a arrow stands where it reads best.
LONE_ICON = dict(at=-20, depth=58)
RAMP_ANGLE = 30      # B
PULL_RAMP_ANGLE = 25  # C and D, whose pull needs room above the ramp
# Where C's and D's weight names its side, and where friction and the a arrow lie.
PULL_DOWN = dict(side=-1, depth=40, f=60, at=30)
PULL_UP = dict(side=1, depth=40, f=30, at=20)


def ramp_block(k, angle, s, w=100, h=64):
    """The wedge of B, C and D with a block s along its slope."""
    body, top = k.ramp(RAMP_FOOT, angle, 340)
    base_mid = along(RAMP_FOOT, angle, s)
    block, centre = k.block(base_mid, angle, w, h, "m₁")
    out = body + k.angle_mark(RAMP_FOOT, 0, angle, 42, "θ", 58)
    out += k.surface_note(RAMP_FOOT[0] + 250, RAMP_FOOT[1] - 12)
    return out, block, base_mid, centre


def lone_ramp(k):
    """B: a block alone on a ramp; a counts down the slope."""
    out, block, base_mid, centre = ramp_block(k, RAMP_ANGLE, 200)
    out += block
    out += k.force(centre, RAMP_ANGLE + 90, 52, NORMAL, "N")
    out += k.force(centre, 270, 50, WEIGHT, "m₁g", side=-1)
    out += k.friction_force(along(base_mid, RAMP_ANGLE, 50), RAMP_ANGLE, 65, side=1)
    lay = LONE_ICON if k.icon else LONE
    out += k.motion(along(along(base_mid, RAMP_ANGLE, lay["at"]), RAMP_ANGLE - 90, lay["depth"]), RAMP_ANGLE + 180, 50)
    return out


def pulled_on_ramp(k, upward):
    """C (upward False) and D (upward True): a block on the ramp pulled up
    the slope at ɸ to its surface. C's a counts down the slope, with friction
    up it; D's a counts up the slope, with friction down it."""
    pull = 20
    angle = PULL_RAMP_ANGLE
    out, block, base_mid, centre = ramp_block(k, angle, 160)
    face = along(centre, angle, 50)
    # The string ends well inside the picture's top edge.
    reach = min(200, (face[1] - 16) / math.sin(math.radians(angle + pull)))
    out += k.string(face, along(face, angle + pull, 110 if k.icon else reach)) + block
    out += k.dashed(face, along(face, angle, 120))
    out += k.angle_mark(face, angle, angle + pull, 80, "φ", 98)
    out += k.force(face, angle + pull, 85, TENSION, "T")
    out += k.force(centre, angle + 90, 85, NORMAL, "N")
    lay = PULL_UP if upward else PULL_DOWN
    if k.icon:
        lay = dict(lay, depth=52, at=-30 if upward else 30)
    out += k.force(centre, 270, 48, WEIGHT, "m₁g", side=lay["side"])
    inside = lambda d: along(along(base_mid, angle, d), angle - 90, lay["depth"])
    if upward:
        out += k.friction_force(along(base_mid, angle, -50), angle + 180, lay["f"], side=-1)
        out += k.motion(inside(lay["at"]), angle)
    else:
        out += k.friction_force(along(base_mid, angle, 50), angle, 60, side=-1)
        out += k.motion(inside(lay["at"]), angle + 180)
    return out


def table_half_atwood(k):
    """E: m₁ on a level table, over a pulley at its edge to the hanging m₂."""
    out = [rect(90, 120, 430, 16, tint(NAVY, 0.25), stroke=NAVY, width=k.stroke)]
    out += [line(x, 136, x, 232, NAVY, k.stroke) for x in (120, 490)] + k.ground(60, 660, 232)
    pulley, r = (540, 103), 17
    block, centre = k.block((300, 120), 0, 110, 66, "m₁")
    hang, hang_centre = k.hanging((pulley[0] + r, 170), 56, 50, "m₂")
    out += k.string((355, pulley[1] - r), (pulley[0], pulley[1] - r))
    hook = (pulley[0] + r, hang_centre[1] - 25)  # the top of m₂
    out += k.string((pulley[0] + r, pulley[1]), hook)
    out += k.pulley(pulley, r, mount=(518, 122)) + block + hang
    out += k.force((355, centre[1]), 0, 85, TENSION, "T")
    out += k.force(centre, 90, 36, NORMAL, "N", side=-1)
    out += k.force(centre, 270, 62, WEIGHT, "m₁g", side=-1)
    out += k.friction_force((245, 112), 180, 65, side=-1)
    out += k.force(hook, 90, 21, TENSION, "T", side=-1)
    out += k.force(hang_centre, 270, 22, WEIGHT, "m₂g", side=-1)
    out += k.motion((390, 40), 0) + k.motion((625, 150), 270)
    out += k.surface_note(180, 158)
    return out


SLOPE_FOOT = (110, 222)
SLOPE_ANGLE = 27
# Where F's and G's weights end and name their sides, m₂ hangs and the a arrow on the ramp lies.
SLOPE_DOWN = dict(w1=50, side1=1, w2=26, side2=1, hang=160, depth=34, at=30, ax=70)
SLOPE_UP = dict(w1=50, side1=1, w2=26, side2=1, hang=160, depth=34, at=60, ax=70)


def slope_half_atwood(k, massTwoDown):
    """F (massTwoDown) and G: m₁ on a ramp tied over a pulley at its top to
    the hanging m₂. F's a counts with m₂ falling, G's with m₁ sliding down;
    friction on m₁ opposes that motion."""
    h, r = 60, 15
    body, top = k.ramp(SLOPE_FOOT, SLOPE_ANGLE, 320)
    pulley = along(along(top, SLOPE_ANGLE, 22), SLOPE_ANGLE + 90, h / 2 - r)
    base_mid = along(SLOPE_FOOT, SLOPE_ANGLE, 175)
    block, centre = k.block(base_mid, SLOPE_ANGLE, 96, h, "m₁")
    face = along(centre, SLOPE_ANGLE, 48)
    drop = pulley[0] + r
    lay = SLOPE_DOWN if massTwoDown else SLOPE_UP
    if k.icon:
        lay = dict(lay, at=-30 if massTwoDown else 30, ax=50)
    hang, hang_centre = k.hanging((drop + 6, lay["hang"]), 50, 46, "m₂")
    hook = (drop, lay["hang"] - 23)  # the top of m₂
    out = body + k.angle_mark(SLOPE_FOOT, 0, SLOPE_ANGLE, 62, "θ₁", 84)
    out += k.string(face, along(pulley, SLOPE_ANGLE + 90, r)) + k.string((drop, pulley[1]), hook)
    out += k.pulley(pulley, r, mount=top) + block + hang
    out += k.force(face, SLOPE_ANGLE, 80, TENSION, "T")
    out += k.force(centre, SLOPE_ANGLE + 90, 78, NORMAL, "N₁")
    out += k.force(centre, 270, lay["w1"], WEIGHT, "m₁g", side=lay["side1"])
    out += k.force(hook, 90, hook[1] - pulley[1] - r - 6, TENSION, "T", side=-1)  # stops short of the wheel
    out += k.force(hang_centre, 270, lay["w2"], WEIGHT, "m₂g", side=lay["side2"])
    inside = lambda d: along(along(base_mid, SLOPE_ANGLE, d), SLOPE_ANGLE - 90, lay["depth"])
    if massTwoDown:
        out += k.friction_force(along(base_mid, SLOPE_ANGLE, -48), SLOPE_ANGLE + 180, 44, side=-1)
        out += k.motion(inside(lay["at"]), SLOPE_ANGLE) + k.motion((drop + lay["ax"], lay["hang"] - 25), 270)
    else:
        out += k.friction_force(along(base_mid, SLOPE_ANGLE, 48), SLOPE_ANGLE, 55, side=-1)
        out += k.motion(inside(lay["at"]), SLOPE_ANGLE + 180) + k.motion((drop + lay["ax"], lay["hang"] + 30), 90)
    out += k.surface_note(SLOPE_FOOT[0] + 230, SLOPE_FOOT[1] - 12)
    return out


APEX = (380, 48)
DUAL = dict(s1=150, s2=140, weight=40, side1=1, side2=-1, depth=55, at1=70, at2=-70, f=34, fside1=-1, fside2=1)
LEFT_ANGLE, RIGHT_ANGLE = 32, 42


def dual_ramp(k, massTwoDown):
    """H and I: a block on each side of a double ramp, joined over a pulley at
    its apex. H's a counts with m₁ sliding down, I's with m₂ sliding down."""
    ground_y = 215
    left = (APEX[0] - (ground_y - APEX[1]) / math.tan(math.radians(LEFT_ANGLE)), ground_y)
    right = (APEX[0] + (ground_y - APEX[1]) / math.tan(math.radians(RIGHT_ANGLE)), ground_y)
    out = k.outline([left, right, APEX])
    out += k.angle_mark(left, 0, LEFT_ANGLE, 44, "θ₁", 62) + k.angle_mark(right, 180, 180 - RIGHT_ANGLE, 40, "θ₂", 58)
    r = 14
    pulley = (APEX[0], APEX[1] - 12)
    mid1 = along(left, LEFT_ANGLE, DUAL["s1"])
    mid2 = along(right, 180 - RIGHT_ANGLE, DUAL["s2"])
    slope2 = -RIGHT_ANGLE  # the right surface runs down to the right
    block1, c1 = k.block(mid1, LEFT_ANGLE, 80, 50, "m₁")
    block2, c2 = k.block(mid2, slope2, 70, 46, "m₂", MASS_TWO)
    face1 = along(c1, LEFT_ANGLE, 40)
    face2 = along(c2, slope2 + 180, 35)
    out += k.string(face1, along(pulley, 125, r)) + k.string(face2, along(pulley, 40, r))
    out += k.pulley(pulley, r, mount=APEX) + block1 + block2
    out += k.force(face1, LEFT_ANGLE, 58, TENSION, "T")
    out += k.force(face2, 180 - RIGHT_ANGLE, 58, TENSION, "T", side=-1)
    out += k.force(c1, LEFT_ANGLE + 90, 72, NORMAL, "N₁")
    out += k.force(c2, 90 - RIGHT_ANGLE, 72, NORMAL, "N₂", side=-1)
    out += k.force(c1, 270, DUAL["weight"], WEIGHT, "m₁g", side=DUAL["side1"])
    out += k.force(c2, 270, DUAL["weight"], WEIGHT, "m₂g", side=DUAL["side2"])
    low1, high1 = along(mid1, LEFT_ANGLE, -40), along(mid1, LEFT_ANGLE, 40)
    low2, high2 = along(mid2, slope2, 35), along(mid2, slope2, -35)
    # The a arrows run inside the ramps on the apex's side of the weights,
    # whose names stand on the outer side.
    in1 = lambda d: along(along(mid1, LEFT_ANGLE, d), LEFT_ANGLE - 90, DUAL["depth"])
    in2 = lambda d: along(along(mid2, slope2, d), slope2 - 90, DUAL["depth"])
    o1, o2 = DUAL["at1"], DUAL["at2"]  # where each a arrow starts along its slope
    if k.icon:  # each a arrow under its own block
        o1 = o2 = 0
        in1 = lambda d: along(along(mid1, LEFT_ANGLE, d), LEFT_ANGLE - 90, 46)
        in2 = lambda d: along(along(mid2, slope2, d), slope2 - 90, 46)
    if massTwoDown:
        out += k.friction_force(low1, LEFT_ANGLE + 180, DUAL["f"], "f₁", side=DUAL["fside1"])
        out += k.friction_force(high2, 180 - RIGHT_ANGLE, DUAL["f"], "f₂", side=DUAL["fside2"])
        out += k.motion(in1(o1 - 25), LEFT_ANGLE, 50) + k.motion(in2(o2 - 25), slope2, 50)
    else:
        out += k.friction_force(high1, LEFT_ANGLE, DUAL["f"], "f₁", side=DUAL["fside1"])
        out += k.friction_force(low2, slope2, DUAL["f"], "f₂", side=DUAL["fside2"])
        out += k.motion(in1(o1 + 25), LEFT_ANGLE + 180, 50) + k.motion(in2(o2 + 25), slope2 + 180, 50)
    out += k.ground(left[0] - 40, right[0] + 40, ground_y)
    out += k.surface_note((left[0] + right[0]) / 2, ground_y - 12)
    return out


def atwood(k, massTwoDown):
    """J and K: two masses hanging over one pulley. J's a counts with m₁
    falling (m₁ drawn heavier), K's with m₂ falling."""
    # The lighter mass hangs higher, yet clear of the wheel, and each
    # string's T arrow (equal on both sides) stops short of the wheel.
    pulley, r = (400, 54), 38
    out = k.ceiling(330, 470, 14) + k.pulley(pulley, r, mount=(400, 14))
    x1, x2 = pulley[0] - r, pulley[0] + r
    big, small = (62, 56), (50, 42)
    y_low, y_high = 166, 144
    size1, size2 = (big, small) if not massTwoDown else (small, big)
    y1, y2 = (y_low, y_high) if not massTwoDown else (y_high, y_low)
    block1, c1 = k.hanging((x1, y1), size1[0], size1[1], "m₁", MASS_ONE)
    block2, c2 = k.hanging((x2, y2), size2[0], size2[1], "m₂")
    top1, top2 = (x1, y1 - size1[1] / 2), (x2, y2 - size2[1] / 2)
    out = k.string(top1, (x1, pulley[1])) + k.string(top2, (x2, pulley[1])) + out + block1 + block2
    out += k.force(top1, 90, 32, TENSION, "T")
    out += k.force(top2, 90, 32, TENSION, "T", side=-1)
    out += k.force(c1, 270, 34, WEIGHT, "m₁g", side=-1)
    out += k.force(c2, 270, 34, WEIGHT, "m₂g")
    down, up = (270, 90)
    # Beside the masses, clear of the weights' names; an icon keeps them inside its card.
    dx, high, low = (70, 140, 175) if k.icon else (90, 130, 165)
    out += k.motion((x1 - dx, high if not massTwoDown else low), down if not massTwoDown else up)
    out += k.motion((x2 + dx, low if not massTwoDown else high), up if not massTwoDown else down)
    return out


def string_pull(k):
    """L: a mass pulled straight up by a string."""
    block, centre = k.hanging((400, 142), 80, 64, "m₁", MASS_ONE)
    top = (400, 110)
    out = k.string(top, (400, 18)) + [element("circle", cx="400", cy="14", r="6", fill="none",
                                                 stroke=NAVY, stroke_width="%.2f" % k.string_width)]
    out += block
    out += k.force(top, 90, 60, TENSION, "T", side=-1)
    out += k.force(centre, 270, 44, WEIGHT, "m₁g", side=-1)
    out += k.motion((480, 160), 90)
    return out


def two_strings(k):
    """M: a mass at rest under two strings at θ₁ and θ₂ above the horizontal."""
    junction = (400, 120)
    left_anchor, right_anchor = (210, 14), (560, 14)
    block, centre = k.hanging((400, 148), 70, 56, "m₁", MASS_ONE)
    out = k.ceiling(170, 610, 14)
    out += k.string(left_anchor, junction, right_anchor) + block
    angle1 = 180 - math.degrees(math.atan2(junction[1] - left_anchor[1], junction[0] - left_anchor[0]))
    angle2 = math.degrees(math.atan2(junction[1] - right_anchor[1], right_anchor[0] - junction[0]))
    out += k.dashed((junction[0] - 130, junction[1]), (junction[0] + 130, junction[1]))
    out += k.angle_mark(junction, 180, angle1, 62, "θ₁", 84) + k.angle_mark(junction, 0, angle2, 62, "θ₂", 84)
    out += k.force(junction, angle1, 130, TENSION, "T₁")
    out += k.force(junction, angle2, 130, TENSION, "T₂", side=-1)
    out += k.force(centre, 270, 40, WEIGHT, "m₁g", side=-1)
    return out


# Letter, drawing, and the part of the scene (x, y, width, height) its icon shows.
SETUPS = [
    ("A", level_pull, (150, 40, 480, 165)),
    ("B", lone_ramp, (140, 10, 350, 205)),
    ("C", lambda k: pulled_on_ramp(k, False), (140, 10, 350, 205)),
    ("D", lambda k: pulled_on_ramp(k, True), (140, 10, 350, 205)),
    ("E", table_half_atwood, (80, 50, 500, 175)),
    ("F", lambda k: slope_half_atwood(k, True), (100, 5, 410, 220)),
    ("G", lambda k: slope_half_atwood(k, False), (100, 5, 410, 220)),
    ("H", lambda k: dual_ramp(k, False), (140, 20, 420, 200)),
    ("I", lambda k: dual_ramp(k, True), (140, 20, 420, 200)),
    ("J", lambda k: atwood(k, False), (300, 10, 200, 200)),
    ("K", lambda k: atwood(k, True), (300, 10, 200, 200)),
    ("L", string_pull, (320, 5, 160, 200)),
    ("M", two_strings, (170, 5, 440, 185)),
]
