#pragma once
// The seven result lines of the orbits window, from the semi-major axis A and
// the semi-minor axis B (both in astronomical units) and the eccentricity e.
// Double precision throughout.
//
//   circumference  C = π (3(A + B) − √((3A + B)(A + 3B)))   AU (Ramanujan's
//                  first approximation, which errs low: by 0.42 % for a flat
//                  ellipse (B = 0), 0.08 % at B = A/10, 10⁻⁴ at B = A/4,
//                  3·10⁻⁶ at B = A/2, zero for a circle), π = 3.14159265359
//   period         T = √(M³)                                  years (Kepler's
//                  third law about the Sun)
//   scale          2M                                         AU
//   mean speed     v = C · 1.49598e11 / (T · 60·60·24·365)    m/s
//   perihelion     (1 − e) M, aphelion (1 + e) M              AU
//   focus distance √(M² − m²)                                 AU
// where M, the semi-major axis, is the larger of A and B (B when they are
// equal) and m the other: an orbit typed with B above A has the figures of
// the same ellipse typed the other way round. The eccentricity is used as
// given; the model keeps it the one of the axes, e = √(1 − m²/M²), so that
// the perihelion, aphelion and focus distance M·e agree.
// Products of two axes are never formed where a root of them is wanted
// (√(xy) as √x·√y, √(M³) as M·√M), so the circumference, scale and focus
// distance keep their digits for axes from 1e-300 to 1e300 AU. The period
// itself, M^1.5 years, leaves the double range beyond about 3e205 AU (the
// lines stay blank), and below about 1e-205 AU it is too small to carry the
// speed's digits.
#include <ostream>
#include <string>

namespace orrimax::orbits {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kMetresPerAu = 1.49598e11;
inline constexpr double kSecondsPerYear = 60.0 * 60.0 * 24.0 * 365.0;

struct OrbitNumbers {
    double period = 0;         // yr
    double circumference = 0;  // AU
    double scale = 0;          // AU
    double speed = 0;          // m/s
    double perihelion = 0;     // AU
    double aphelion = 0;       // AU
    double focusDistance = 0;  // AU
};

OrbitNumbers orbitNumbers(double A, double B, double e);

// Whether A, B and e describe an orbit the figures can be shown for: all
// finite, A greater than 0, B at least 0 and every figure finite.
bool hasFigures(double A, double B, double e);

// The texts of the result labels, in the window's order.
struct OrbitLines {
    std::string period = "Orbital Period:";
    std::string circumference = "Circumference:";
    std::string scale = "Scale:";
    std::string speed = "Average Velocity:";
    std::string perihelion = "Perihelion:";
    std::string aphelion = "Aphelion:";
    std::string focusDistance = "Focus Distance:";
    friend bool operator==(const OrbitLines&, const OrbitLines&) = default;
};

inline void PrintTo(const OrbitLines& l, std::ostream* os) {
    *os << "{" << l.period << " | " << l.circumference << " | " << l.scale << " | " << l.speed << " | "
        << l.perihelion << " | " << l.aphelion << " | " << l.focusDistance << "}";
}

// The lines for A, B and e ("Orbital Period: 1.000 yr", ...); the blank lines
// (captions alone) when the inputs have no figures, so nothing of an earlier
// orbit stays beside a new one.
OrbitLines orbitLines(double A, double B, double e);
// The same lines with each number in exponent form ("Scale: 4.000e+30 AU"),
// for a label too narrow for the fixed form.
OrbitLines compactOrbitLines(double A, double B, double e);

}  // namespace orrimax::orbits
