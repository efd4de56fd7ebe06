#pragma once
// Launch inputs of the projectile simulator and the numeric constants its
// formulas are written with.
//
// The seven inputs are typed as text; every computation reads them afresh with
// the lenient parse (text that is not a number reads as 0):
//   v0  launch speed            m/s
//   theta launch angle          degrees (downward when negative)
//   yi  launch height           m
//   g   gravitational acceleration, m/s^2 (most readers take |g|)
//   yL  landing height          m
//   m   mass                    kg (only the kinetic energies use it)
//   k   linear drag constant    1/s (drag acceleration is -k times the velocity)
// All flight arithmetic is double precision.
#include <numbers>
#include <string>

namespace orrimax::projectile {

// Degrees to radians, pi/180 to double precision. Every launch angle converts
// with this one factor, so the landing time, the range, the launch
// components, the graph, the read-outs and the tables all describe the one
// flight launched at the typed angle.
inline constexpr double kDegToRad = std::numbers::pi / 180;
inline constexpr double kRadToDegReadout = 57.29577951308233;  // direction in the pointer read-out
inline constexpr double kRadToDegTable = 57.29577951;          // direction in the motion tables

// The direction of a velocity (vx, vy) in degrees with its quadrant,
// atan2(vy, vx) times `degreesPerRadian`: 0 along +x, 90 straight up, above
// 90 (or below -90) for a body moving towards negative x; -180 to 180. The
// pointer read-out and the motion tables both show it, each with its factor.
double velocityDirection(double vx, double vy, double degreesPerRadian);

// The launch fields as typed.
struct LaunchTexts {
    std::string initialvelocity = "10";
    std::string theta = "30";
    std::string verticaldistance = "15";
    std::string gravity = "9.8";
    std::string landing = "0";
    std::string mass = "1";
    std::string kconstant = ".05";
};

// The launch fields read as numbers, signs as typed.
struct LaunchInputs {
    double v0 = 0;     // m/s
    double theta = 0;  // degrees
    double yi = 0;     // m
    double g = 0;      // m/s^2
    double yL = 0;     // m
    double m = 0;      // kg
    double k = 0;      // 1/s
};

LaunchInputs parseLaunch(const LaunchTexts& texts);

// A drag constant that reads as 0 ("0", "0.0", empty, not a number) means no drag.
bool isNoDrag(double k);

}  // namespace orrimax::projectile
