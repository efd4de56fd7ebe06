#pragma once
// Reference for flights under linear drag, written apart from the simulator:
// the equations of motion x'' = -k x', y'' = -g - k y' integrated by the
// classical Runge-Kutta method from the launch components at theta pi/180,
// and the landing taken where the height comes down through the landing
// height, bisected inside the step. A negative launch speed launches the
// other way: the components are v0 cos and v0 sin with its sign.
#include <cmath>
#include <numbers>

namespace orrimax::projectile::reference {

struct Launch {
    const char* name;
    double v0, theta, g, yi, yL, k;  // m/s, degrees, m/s^2, m, m, 1/s
};

struct State {
    double x, y, vx, vy;
};

inline State rk4(const State& s, double h, double g, double k) {
    auto f = [&](const State& a) { return State{a.vx, a.vy, -k * a.vx, -g - k * a.vy}; };
    auto add = [](const State& a, const State& d, double c) {
        return State{a.x + c * d.x, a.y + c * d.y, a.vx + c * d.vx, a.vy + c * d.vy};
    };
    const State k1 = f(s), k2 = f(add(s, k1, h / 2)), k3 = f(add(s, k2, h / 2)), k4 = f(add(s, k3, h));
    return {s.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x), s.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
            s.vx + h / 6 * (k1.vx + 2 * k2.vx + 2 * k3.vx + k4.vx),
            s.vy + h / 6 * (k1.vy + 2 * k2.vy + 2 * k3.vy + k4.vy)};
}

struct Landing {
    bool found = false;
    double t = 0, x = 0;    // s, m
    double vx = 0, vy = 0;  // velocity at the landing, m/s
};

// Integrates `steps` steps up to `horizon` and finds the first step in which
// the height goes from above the landing height to at or below it.
inline Landing integrate(const Launch& l, double horizon, int steps) {
    const double g = std::fabs(l.g), v0 = l.v0;
    const double r = l.theta * std::numbers::pi / 180;
    State s{0, l.yi, v0 * std::cos(r), v0 * std::sin(r)};
    const double h = horizon / steps;
    for (int i = 0; i < steps; ++i) {
        const State next = rk4(s, h, g, l.k);
        if (s.y > l.yL && next.y <= l.yL) {
            double lo = 0, hi = h;
            for (int j = 0; j < 80; ++j) {
                const double mid = (lo + hi) / 2;
                (rk4(s, mid, g, l.k).y > l.yL ? lo : hi) = mid;
            }
            const State at = rk4(s, hi, g, l.k);
            return {true, i * h + hi, at.x, at.vx, at.vy};
        }
        s = next;
    }
    return {};
}

// A coarse run finds the horizon, a fine run of `steps` steps over it the landing.
inline Landing landing(const Launch& l, int steps = 40000) {
    double horizon = 1;
    Landing coarse;
    for (int i = 0; i < 80 && !coarse.found; ++i, horizon *= 2) coarse = integrate(l, horizon, 400);
    if (!coarse.found) return {};
    for (double h = coarse.t * 1.25 + 1e-9;; h *= 2) {
        const Landing fine = integrate(l, h, steps);
        if (fine.found) return fine;
    }
}

}  // namespace orrimax::projectile::reference
