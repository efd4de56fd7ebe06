#pragma once
// Refraction of a ray at the boundary of two media, and its ray diagram.
//
// Inputs: the refractive indices n1 and n2 (dimensionless) and the position v
// of the incident-angle slider (whole degrees, 0 to 90), which runs opposite
// to the angle: the angle of incidence is thetaI = 90 - v degrees.
// All in double precision, with the window's own conversion factors
// kDegToRad = 0.017453292519943278 and kRadToDeg = 57.29577951308238:
//   s       = (n1 / n2) sin(thetaI pi/180)
//   thetaR  = asin(s) 180/pi             (Snell: n1 sin thetaI = n2 sin thetaR)
//             in extended precision, rounded once to the 15 significant
//             digits its label shows, so the label's last digit is right;
//             toward grazing refraction (|s| >= 1/2) as 90 - acos|s|, with
//             1 - |s| worked from the typed digits and the sine of the
//             whole degree to 36 places, so that next to the critical angle
//             the digits both sides of Snell's law share cancel exactly
//   thetaC  = asin(n2 / n1) kRadToDeg    only when n1 > n2
//   thetaP  = atan(n2 / n1) kRadToDeg    (Brewster: tan thetaP = n2 / n1)
//   speeds  1 / n1 and 1 / n2, as fractions of the speed of light c.
// thetaR is not a number when no refracted ray exists (total internal
// reflection, |s| > 1, or n2 = 0).
#include <cmath>
#include <string>
#include <string_view>

#include "core/draw/picture.h"

namespace orrimax::optics {

inline constexpr double kDegToRad = 0.017453292519943278;
inline constexpr double kRadToDeg = 57.29577951308238;
inline constexpr int kAngleSliderMax = 90;

struct Refraction {
    double incidence = 0;   // thetaI, degrees
    double refraction = 0;  // thetaR, degrees; NaN when there is no refracted ray
    double critical = NAN;  // thetaC, degrees; NaN unless n1 > n2
    double polarising = 0;  // thetaP, degrees
    double speed1 = 0, speed2 = 0;  // v / c in medium 1 and 2
    // A refracted ray is drawn and its angle shown while 0 <= thetaR < 90
    // (the label also shows a negative thetaR).
    bool hasRefractedRay() const { return refraction >= 0 && refraction < 90; }
};

Refraction refract(double n1, double n2, int sliderValue);
// The same from the index fields' texts (read as parseNumber reads them),
// taking thetaR from the typed decimal digits rather than from the double
// nearest them: next to grazing refraction that rounding shows in thetaR's
// last digits.
Refraction refractTyped(std::string_view n1Text, std::string_view n2Text, int sliderValue);

// The eight result texts of the Calculations box. A quantity that has no
// value (no refracted ray, no critical angle, or an index of 0 making an
// angle or a speed infinite or undefined) shows its caption alone.
struct RefractionTexts {
    std::string incidence, index1, index2, refraction, critical, polarising, speed1, speed2;
    // The speeds with their number in exponent form under "-#.00e"
    // ("Medium 1:  1.00e+30 c"), for a label too narrow for the fixed form.
    std::string speed1Compact = {}, speed2Compact = {};
};
// `angleText`, `n1Text` and `n2Text` are the fields' texts, shown as typed.
RefractionTexts resultTexts(const Refraction& r, const std::string& angleText, const std::string& n1Text,
                            const std::string& n2Text);

// The incident-angle slider position for a typed angle: 90 - angle,
// truncated toward zero (a typed 30.5 gives 59, an incidence of 31 degrees).
int sliderForAngle(const std::string& angleText);
// The angle text the slider writes into the angle field: 90 - v as a whole number.
std::string angleForSlider(int sliderValue);
// The caption under the slider: the text followed by the degree mark.
std::string angleCaption(const std::string& angleText);
// The index a slider position (100 to 300) stands for, as the field's text.
std::string indexForSlider(int position);

// The ray diagram: a 498 x 332 picture of which the left 332 columns show.
// Medium 1 fills x 0 to 166, medium 2 x 166 to 332; the rays meet at
// C = (166, 166) on the boundary, the normal being the row y = 166. Each ray
// is drawn at its true angle to the normal, from C to the edge of its half:
// the incident ray at thetaI = 90 - v above the normal (below it for
// positions v past 90), the reflected ray at thetaI on the other side, both
// for 0 <= v <= 180 only, and the refracted ray at thetaR in medium 2.
inline constexpr double kDiagramWidth = 498;
inline constexpr double kDiagramHeight = 332;
inline constexpr double kBoundary = 166;

inline constexpr Rgb kMedium1{208, 246, 255};
inline constexpr Rgb kMedium2{192, 225, 255};
inline constexpr Rgb kDiagramFrame{0, 84, 147};
inline constexpr Rgb kIncidentRay{0, 0, 240};
inline constexpr Rgb kReflectedRay{190, 190, 255};
inline constexpr Rgb kRefractedRay{175, 5, 5};

draw::Picture rayDiagram(const Refraction& r, int sliderValue);

}  // namespace orrimax::optics
