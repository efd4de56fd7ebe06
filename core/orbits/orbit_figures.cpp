#include "core/orbits/orbit_figures.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::orbits {

namespace {

// √(xy) without forming the product, which leaves the double range for
// axes beyond about 1e154 AU or below 1e-154 AU.
double rootOfProduct(double x, double y) {
    if (x == 0 || y == 0) return 0;
    if (x < 0 && y < 0) return std::sqrt(-x) * std::sqrt(-y);
    return std::sqrt(x) * std::sqrt(y);
}

}  // namespace

OrbitNumbers orbitNumbers(double A, double B, double e) {
    OrbitNumbers n;
    const double s = rootOfProduct(3 * A + B, A + 3 * B);
    n.circumference = kPi * (3 * (A + B) - s);
    const double M = A > B ? A : B;
    const double m = A > B ? B : A;
    n.period = M * std::sqrt(M);  // √(M³), without forming M³
    n.speed = n.circumference * kMetresPerAu / (n.period * 60 * 60 * 24 * 365);
    n.scale = 2 * M;
    n.perihelion = (1 - e) * M;
    n.aphelion = (1 + e) * M;
    n.focusDistance = rootOfProduct(M - m, M + m);
    return n;
}

bool hasFigures(double A, double B, double e) {
    if (!std::isfinite(A) || !std::isfinite(B) || !std::isfinite(e)) return false;
    if (!(A > 0) || B < 0) return false;
    const OrbitNumbers n = orbitNumbers(A, B, e);
    for (double v : {n.period, n.circumference, n.scale, n.speed, n.perihelion, n.aphelion, n.focusDistance})
        if (!std::isfinite(v)) return false;
    return true;
}

OrbitLines orbitLines(double A, double B, double e) {
    OrbitLines lines;
    if (!hasFigures(A, B, e)) return lines;
    const OrbitNumbers n = orbitNumbers(A, B, e);
    lines.period = "Orbital Period: " + formatMask(n.period, "#.##0") + " yr";
    lines.circumference = "Circumference: " + formatMask(n.circumference, "#.##0") + " AU";
    lines.scale = "Scale: " + formatMask(n.scale, "#.##0") + " AU";
    lines.speed = "Average Velocity: " + formatMask(n.speed, "#") + " m/s";
    lines.perihelion = "Perihelion: " + formatMask(n.perihelion, "#.##") + " AU";
    lines.aphelion = "Aphelion: " + formatMask(n.aphelion, "#.##") + " AU";
    lines.focusDistance = "Focus Distance: " + formatMask(n.focusDistance, "#.###") + " AU";
    return lines;
}

}  // namespace orrimax::orbits
