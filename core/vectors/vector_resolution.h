#pragma once
// Resolving one plane vector and naming its direction.
//
// A vector lies in one of four quadrants, I = (+x, +y) North-East,
// II = (-x, +y) North-West, III = (-x, -y) South-West, IV = (+x, -y)
// South-East (East is +x, North is +y). Its angle is measured inside that
// quadrant from the horizontal (x) axis or from the vertical (y) axis; the
// direction phi, in degrees counterclockwise from +x, is then
//
//   quadrant   horizontal   vertical
//   I          theta        90 - theta
//   II         180 - theta  90 + theta
//   III        180 + theta  270 - theta
//   IV         360 - theta  270 + theta
//
// and X = m cos(phi), Y = m sin(phi). Magnitudes and components are in
// whatever unit the user has in mind; angles in degrees.
//
// Precision: the calculator's values are held in single precision. A vector
// is resolved in double precision from its float magnitude and angle, whole
// turns taken off exactly and the axes exact, and each component is rounded
// once to float. Squares and their sums are formed in float (in double where
// they would overflow), square roots and arc tangents in double; an arc
// tangent becomes degrees through the single-precision factor kRadToDeg.
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::vectors {

// Single-precision factor, the float nearest 180/pi.
inline constexpr float kRadToDeg = 57.29578f;

enum class Reference { Horizontal = 0, Vertical = 1 };

// How a vector is typed in: by its magnitude and direction or by its components.
enum class EntryMode { MagnitudeDirection = 0, Components = 1 };

struct Components {
    float x = 0;
    float y = 0;
};

// Direction phi in degrees counterclockwise from +x; quadrant 1 to 4 (any
// other value counts as 1).
double directionDegrees(float angle, int quadrant, Reference reference);

// Resolves a magnitude and an angle inside its quadrant into components:
// resolvePrecisely rounded once to float.
Components resolve(float magnitude, float angle, int quadrant, Reference reference);

// Components in double precision.
struct PreciseComponents {
    double x = 0;
    double y = 0;
};

// cos and sin of an angle in degrees, each the double nearest the exact
// value but in the rarest near-ties: the angle is brought to 0-45º by exact
// steps (whole turns, sign, quarter turns, the fold at 45º) and taken in long
// double with pi/180 to long double precision. So directions related by
// symmetry share their values, the axes are exact and cos 60º = sin 30º is
// exactly one half. Not a number for an infinite angle.
PreciseComponents unitDirection(double degrees);

// m cos θ and m sin θ for θ in degrees, through unitDirection: on the axes
// the cosine and sine are exact (0 and ±1), so a vector along an axis has no
// component across it.
PreciseComponents polarComponents(double magnitude, double degrees);

// A vector in double precision from its single-precision magnitude and angle
// (for sums, which round once): the sizes of its components come from the
// angle inside the quadrant, counted from the horizontal axis (90º less an
// angle from the vertical one), through unitDirection, and their signs from
// the quadrant, so a vector and its opposite are exact negatives of each other.
PreciseComponents resolvePrecisely(float magnitude, float angle, int quadrant, Reference reference);

// A bound on how far each component of resolvePrecisely lies from the exact
// component of the same single-precision magnitude and angle: 0 along the
// axes, |magnitude| 2^-50 otherwise (four times the rounding of the unit
// direction and of the product). Vectors that close exactly leave a sum
// within the total of these bounds.
double resolutionError(float magnitude, float angle, Reference reference);

// Magnitude of components: the squares and their sum in float, the root in
// double; where the float squares overflow, squares and root in double.
double magnitudeOf(float x, float y);
// A magnitudeOf under a mask: from 2^24 up to the float range as the float it
// rounds to, with the digits its components carry (the magnitude of 1e30f
// and 0 is "1000000000000000000000000000000.00" under "-#.00", not the
// double's binary expansion); elsewhere as the double, past the float range
// with the digits the double carries (formatMaskCarried).
std::string magnitudeText(double magnitude, std::string_view mask);

// Size of the angle between (x, y) and the x axis, 0 to 90 degrees, through the
// single-precision factor; nullopt for the zero vector.
std::optional<double> angleFromXAxis(float x, float y);

// The quadrant that holds (x, y): `current` when it is consistent with the
// signs (a zero component fits either side), otherwise the first that is.
// The zero vector keeps `current`.
int quadrantOfSigns(float x, float y, int current);

// Compass wording of a quadrant: "º North of East" ... from the horizontal,
// "º East of North" ... from the vertical.
std::string compassSuffix(int quadrant, Reference reference);

// Picture of a quadrant diagram: "quad1horizontal" ... "quad4vertical".
std::string quadrantPicture(int quadrant, Reference reference);

// Direction of (x, y) in degrees, 0 to 360 counterclockwise from +x, through
// the factor 57.2957795131 (the board's rule): on the axes 0, 90, 180 or 270;
// nullopt for the zero vector, for values that are not numbers and where both
// components are infinite.
std::optional<double> boardAngle(double x, double y);

}  // namespace orrimax::vectors
