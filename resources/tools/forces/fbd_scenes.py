"""The thirteen free-body set-ups, A to M, drawn with fbd_kit.

Each set-up is one function of a Kit that returns its elements in the scene's
800 x 508 user space. The window writes its equation lines from y = 247 down
and its help marks at x = 727, so every drawing keeps above y = 235. CROPS
gives the part of each scene that its toolbar icon shows."""

import math

from fbd_kit import MASS_ONE, MASS_TWO, NORMAL, RAMP_FILL, TENSION, WEIGHT, along
from artkit.palette import NAVY
from artkit.svgkit import element, line, polygon, rect, tint


def level_pull(k):
    """A: a block on level ground pulled by a string at φ above the horizontal."""
    phi = 30
    out = k.ground(100, 700, 190)
    block, centre = k.block((330, 190), 0, 120, 76, "m₁")
    exit_point = (390, centre[1] - 60 * math.tan(math.radians(phi)))
    out += k.string(exit_point, along(exit_point, phi, 150 if k.icon else 260)) + block
    out += k.dashed(exit_point, (exit_point[0] + 110, exit_point[1]))
    out += k.angle_mark(exit_point, 0, phi, 70, "φ", 88)
    out += k.force(exit_point, phi, 120, TENSION, "T")
    out += k.force(centre, 90, 95, NORMAL, "N", side=-1)
    out += k.force(centre, 270, 75, WEIGHT, "m₁g", side=-1)
    out += k.friction_force((270, 182), 180, 75, side=-1)
    out += k.motion((140, 120), 0) + k.surface_note(620, 222)
    return out


RAMP_FOOT = (150, 212)
RAMP_ANGLE = 30      # B
PULL_RAMP_ANGLE = 25  # C and D, whose pull needs room above the ramp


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
    out += k.force(centre, RAMP_ANGLE + 90, 90, NORMAL, "N")
    out += k.force(centre, 270, 75, WEIGHT, "m₁g", side=-1)
    out += k.friction_force(along(base_mid, RAMP_ANGLE, 50), RAMP_ANGLE, 65, side=1)
    out += k.motion(along(along(base_mid, RAMP_ANGLE, -20), RAMP_ANGLE - 90, 58), RAMP_ANGLE + 180, 50)
    return out


def pulled_on_ramp(k, upward):
    """C (upward False) and D (upward True): a block on the ramp pulled up
    the slope at ɸ to its surface. C's a counts down the slope, with friction
    up it; D's a counts up the slope, with friction down it."""
    pull = 20
    angle = PULL_RAMP_ANGLE
    out, block, base_mid, centre = ramp_block(k, angle, 140)
    face = along(centre, angle, 50)
    out += k.string(face, along(face, angle + pull, 110 if k.icon else 200)) + block
    out += k.dashed(face, along(face, angle, 120))
    out += k.angle_mark(face, angle, angle + pull, 80, "φ", 98)
    out += k.force(face, angle + pull, 85, TENSION, "T")
    out += k.force(centre, angle + 90, 85, NORMAL, "N")
    out += k.force(centre, 270, 62, WEIGHT, "m₁g", side=-1)
    inside = lambda d: along(along(base_mid, angle, d), angle - 90, 52)
    if upward:
        out += k.friction_force(along(base_mid, angle, -50), angle + 180, 60, side=-1)
        out += k.motion(inside(-30), angle)
    else:
        out += k.friction_force(along(base_mid, angle, 50), angle, 60, side=-1)
        out += k.motion(inside(30), angle + 180)
    return out


def table_half_atwood(k):
    """E: m₁ on a level table, over a pulley at its edge to the hanging m₂."""
    out = [rect(90, 120, 430, 16, tint(NAVY, 0.25), stroke=NAVY, width=k.stroke)]
    out += [line(x, 136, x, 232, NAVY, k.stroke) for x in (120, 490)] + k.ground(60, 660, 232)
    pulley, r = (540, 103), 17
    block, centre = k.block((300, 120), 0, 110, 66, "m₁")
    hang, hang_centre = k.hanging((pulley[0] + r, 170), 56, 50, "m₂")
    out += k.string((355, pulley[1] - r), (pulley[0], pulley[1] - r))
    out += k.string((pulley[0] + r, pulley[1]), (pulley[0] + r, 145))
    out += k.pulley(pulley, r, mount=(518, 122)) + block + hang
    out += k.force((355, centre[1]), 0, 85, TENSION, "T")
    out += k.force(centre, 90, 70, NORMAL, "N", side=-1)
    out += k.force(centre, 270, 62, WEIGHT, "m₁g", side=-1)
    out += k.friction_force((245, 112), 180, 65, side=-1)
    out += k.force((hang_centre[0], 145), 90, 34, TENSION, "T", side=-1)
    out += k.force(hang_centre, 270, 44, WEIGHT, "m₂g", side=-1)
    out += k.motion((390, 40), 0) + k.motion((625, 150), 270)
    out += k.surface_note(180, 158)
    return out


SLOPE_FOOT = (110, 222)
SLOPE_ANGLE = 27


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
    hang, hang_centre = k.hanging((drop + 6, 160), 50, 46, "m₂")
    out = body + k.angle_mark(SLOPE_FOOT, 0, SLOPE_ANGLE, 62, "θ₁", 84)
    out += k.string(face, along(pulley, SLOPE_ANGLE + 90, r)) + k.string((drop, pulley[1]), (drop, 137))
    out += k.pulley(pulley, r, mount=top) + block + hang
    out += k.force(face, SLOPE_ANGLE, 80, TENSION, "T")
    out += k.force(centre, SLOPE_ANGLE + 90, 78, NORMAL, "N₁")
    out += k.force(centre, 270, 75, WEIGHT, "m₁g", side=-1)
    out += k.force((drop, 137), 90, 48, TENSION, "T", side=-1)
    out += k.force(hang_centre, 270, 50, WEIGHT, "m₂g", side=-1)
    inside = lambda d: along(along(base_mid, SLOPE_ANGLE, d), SLOPE_ANGLE - 90, 34)
    if massTwoDown:
        out += k.friction_force(along(base_mid, SLOPE_ANGLE, -48), SLOPE_ANGLE + 180, 60, side=-1)
        out += k.motion(inside(-30), SLOPE_ANGLE) + k.motion((drop + 50, 135), 270)
    else:
        out += k.friction_force(along(base_mid, SLOPE_ANGLE, 48), SLOPE_ANGLE, 55, side=-1)
        out += k.motion(inside(30), SLOPE_ANGLE + 180) + k.motion((drop + 50, 190), 90)
    out += k.surface_note(SLOPE_FOOT[0] + 230, SLOPE_FOOT[1] - 12)
    return out


APEX = (380, 48)
LEFT_ANGLE, RIGHT_ANGLE = 32, 42


def dual_ramp(k, massTwoDown):
    """H and I: a block on each side of a double ramp, joined over a pulley at
    its apex. H's a counts with m₁ sliding down, I's with m₂ sliding down."""
    ground_y = 215
    left = (APEX[0] - (ground_y - APEX[1]) / math.tan(math.radians(LEFT_ANGLE)), ground_y)
    right = (APEX[0] + (ground_y - APEX[1]) / math.tan(math.radians(RIGHT_ANGLE)), ground_y)
    out = [polygon([left, right, APEX], RAMP_FILL, stroke=NAVY, width=k.stroke, stroke_linejoin="round")]
    out += k.angle_mark(left, 0, LEFT_ANGLE, 44, "θ₁", 62) + k.angle_mark(right, 180, 180 - RIGHT_ANGLE, 40, "θ₂", 58)
    r = 14
    pulley = (APEX[0], APEX[1] - 12)
    mid1 = along(left, LEFT_ANGLE, 150)
    mid2 = along(right, 180 - RIGHT_ANGLE, 150)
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
    out += k.force(c1, 270, 58, WEIGHT, "m₁g", side=-1)
    out += k.force(c2, 270, 58, WEIGHT, "m₂g", side=-1)
    low1, high1 = along(mid1, LEFT_ANGLE, -40), along(mid1, LEFT_ANGLE, 40)
    low2, high2 = along(mid2, slope2, 35), along(mid2, slope2, -35)
    in1 = lambda d: along(along(mid1, LEFT_ANGLE, d), LEFT_ANGLE - 90, 46)
    in2 = lambda d: along(along(mid2, slope2, d), slope2 - 90, 46)
    if massTwoDown:
        out += k.friction_force(low1, LEFT_ANGLE + 180, 42, "f₁", side=-1)
        out += k.friction_force(high2, 180 - RIGHT_ANGLE, 42, "f₂")
        out += k.motion(in1(-20), LEFT_ANGLE, 55) + k.motion(in2(-20), slope2, 55)
    else:
        out += k.friction_force(high1, LEFT_ANGLE, 42, "f₁", side=-1)
        out += k.friction_force(low2, slope2, 42, "f₂", side=-1)
        out += k.motion(in1(20), LEFT_ANGLE + 180, 55) + k.motion(in2(20), slope2 + 180, 55)
    out += k.ground(left[0] - 40, right[0] + 40, ground_y)
    out += k.surface_note((left[0] + right[0]) / 2, ground_y - 12)
    return out


def atwood(k, massTwoDown):
    """J and K: two masses hanging over one pulley. J's a counts with m₁
    falling (m₁ drawn heavier), K's with m₂ falling."""
    pulley, r = (400, 64), 40
    out = k.ceiling(330, 470, 14) + k.pulley(pulley, r, mount=(400, 14))
    x1, x2 = pulley[0] - r, pulley[0] + r
    big, small = (62, 56), (50, 42)
    y_low, y_high = 176, 120
    size1, size2 = (big, small) if not massTwoDown else (small, big)
    y1, y2 = (y_low, y_high) if not massTwoDown else (y_high, y_low)
    block1, c1 = k.hanging((x1, y1), size1[0], size1[1], "m₁", MASS_ONE)
    block2, c2 = k.hanging((x2, y2), size2[0], size2[1], "m₂")
    top1, top2 = (x1, y1 - size1[1] / 2), (x2, y2 - size2[1] / 2)
    out = k.string(top1, (x1, pulley[1])) + k.string(top2, (x2, pulley[1])) + out + block1 + block2
    out += k.force(top1, 90, 48, TENSION, "T")
    out += k.force(top2, 90, 48, TENSION, "T", side=-1)
    out += k.force(c1, 270, 50, WEIGHT, "m₁g", side=-1)
    out += k.force(c2, 270, 50, WEIGHT, "m₂g")
    down, up = (270, 90)
    out += k.motion((x1 - 70, 140 if not massTwoDown else 175), down if not massTwoDown else up)
    out += k.motion((x2 + 70, 175 if not massTwoDown else 140), up if not massTwoDown else down)
    return out


def string_pull(k):
    """L: a mass pulled straight up by a string."""
    block, centre = k.hanging((400, 160), 80, 64, "m₁", MASS_ONE)
    top = (400, 128)
    out = k.string(top, (400, 18)) + [element("circle", cx="400", cy="14", r="6", fill="none",
                                                 stroke=NAVY, stroke_width="%.2f" % k.string_width)]
    out += block
    out += k.force(top, 90, 72, TENSION, "T", side=-1)
    out += k.force(centre, 270, 62, WEIGHT, "m₁g", side=-1)
    out += k.motion((480, 175), 90)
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
    out += k.force(junction, angle1, 105, TENSION, "T₁")
    out += k.force(junction, angle2, 105, TENSION, "T₂", side=-1)
    out += k.force(centre, 270, 62, WEIGHT, "m₁g", side=-1)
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
