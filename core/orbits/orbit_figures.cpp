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

namespace {

// The lines under their masks, or in exponent form where `compact`.
OrbitLines linesUnder(double A, double B, double e, bool compact) {
    OrbitLines lines;
    if (!hasFigures(A, B, e)) return lines;
    const OrbitNumbers n = orbitNumbers(A, B, e);
    // A fixed-form figure from 2^53 on shows the digits its double carries,
    // then zeros, not its binary value written out.
    const auto F = [compact](double v, const char* fixed, const char* exponent) {
        return compact ? formatMask(v, exponent) : formatMaskCarried(v, fixed);
    };
    lines.period = "Orbital Period: " + F(n.period, "#.##0", "#.##0e") + " yr";
    lines.circumference = "Circumference: " + F(n.circumference, "#.##0", "#.##0e") + " AU";
    lines.scale = "Scale: " + F(n.scale, "#.##0", "#.##0e") + " AU";
    lines.speed = "Average Velocity: " + F(n.speed, "#", "#.##e") + " m/s";
    lines.perihelion = "Perihelion: " + F(n.perihelion, "#.##", "#.##e") + " AU";
    lines.aphelion = "Aphelion: " + F(n.aphelion, "#.##", "#.##e") + " AU";
    lines.focusDistance = "Focus Distance: " + F(n.focusDistance, "#.###", "#.###e") + " AU";
    return lines;
}

}  // namespace

OrbitLines orbitLines(double A, double B, double e) { return linesUnder(A, B, e, false); }

OrbitLines compactOrbitLines(double A, double B, double e) { return linesUnder(A, B, e, true); }

}  // namespace orrimax::orbits
