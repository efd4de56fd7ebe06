"""The simulator's flight formulas, for the numbers and curves on the slides.

Ideal flight (no air): launched from height yi at speed vi (m/s) and angle
theta (degrees) under gravity g (m/s^2), landing at height y (m):
    Vxi = vi cos(theta),  Vyi = vi sin(theta)
    x(t) = Vxi t,  y(t) = yi + Vyi t - g t^2 / 2
    T    = (Vyi + sqrt(Vyi^2 + 2 g (yi - y))) / g       (the later root)
    X    = Vxi T,  Hmt = Vyi / g,  Hm = g Hmt^2 / 2 + yi
    Vf   = sqrt(Vxi^2 + (Vyi - g T)^2)
Linear drag (deceleration k v, k in 1/s):
    x(t) = (vi / k)(1 - e^(-k t)) cos(theta)
    y(t) = (vi / k)(1 - e^(-k t)) sin(theta) + (g / k^2)((1 - k t) - e^(-k t)) + yi
    Hmt  = ln(1 + k Vyi / g) / k
The degree factor is the simulator's own literal, so the worked examples show
the figures the simulator prints for the same inputs.  Double precision.
"""

import math
from dataclasses import dataclass

DEGREE = 0.017453292


@dataclass(frozen=True)
class Launch:
    vi: float          # launch speed, m/s
    theta: float       # launch angle above the horizontal, degrees
    yi: float = 0.0    # launch height, m
    g: float = 9.8     # gravitational acceleration, m/s^2
    y: float = 0.0     # landing height, m
    k: float = 0.0     # linear drag coefficient, 1/s (drag curves only)

    @property
    def vxi(self):
        return self.vi * math.cos(DEGREE * self.theta)

    @property
    def vyi(self):
        return math.sin(DEGREE * self.theta) * self.vi


@dataclass(frozen=True)
class IdealFigures:
    T: float      # flight time, s
    X: float      # range, m
    Hmt: float    # time to the highest point, s
    Hm: float     # highest point, m
    vy_land: float  # vertical velocity on landing, m/s (negative when falling)
    Vf: float     # landing speed, m/s
    impact_deg: float  # landing direction below the horizontal, degrees


def ideal(launch):
    g, vxi, vyi = launch.g, launch.vxi, launch.vyi
    T = (vyi + math.sqrt(vyi * vyi + 2 * g * (launch.yi - launch.y))) / g
    hmt = vyi / g
    hm = 0.5 * g * hmt * hmt + launch.yi if launch.theta > 0 else launch.yi
    vy_land = vyi - g * T
    return IdealFigures(T=T, X=vxi * T, Hmt=hmt, Hm=hm, vy_land=vy_land,
                        Vf=math.hypot(vxi, vy_land), impact_deg=math.degrees(math.atan2(-vy_land, vxi)))


def ideal_point(launch, t):
    return launch.vxi * t, launch.yi + launch.vyi * t - 0.5 * launch.g * t * t


def drag_point(launch, t):
    k, vi, g = launch.k, launch.vi, launch.g
    s = 1 - math.exp(-k * t)
    return ((vi / k) * s * math.cos(DEGREE * launch.theta),
            (vi / k) * s * math.sin(DEGREE * launch.theta) + (g / (k * k)) * ((1 - k * t) - math.exp(-k * t))
            + launch.yi)


def drag_apex_time(launch):
    return math.log(1 + launch.k * launch.vyi / launch.g) / launch.k


def drag_landing_time(launch):
    """First time after the apex at which the drag flight comes down to the landing height (bisection)."""
    lo = drag_apex_time(launch) if launch.vyi > 0 else 0.0
    hi = lo + 1.0
    while drag_point(launch, hi)[1] > launch.y:
        hi *= 2
    for _ in range(200):
        mid = (lo + hi) / 2
        if drag_point(launch, mid)[1] > launch.y:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def samples(point, launch, t_end, count=80):
    """count + 1 points of a flight from launch to t_end."""
    return [point(launch, t_end * i / count) for i in range(count + 1)]
