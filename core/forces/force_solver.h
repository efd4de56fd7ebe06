#pragma once
// The force-diagram solver: from the seven input rows of a situation and the
// friction switch, the acceleration (and a tension where a string joins two
// masses, or the two tensions of M), a warning where the situation cannot
// move, and up to three further lines with threshold values.
//
// Units: masses in kg, angles in degrees, tensions in N, g in m/s²; the
// friction coefficients have none. Degrees become radians through the factor
// 0.017453292519943 (this literal, not π/180); radians become degrees through
// 57.29577951308232. A ramp, pull or string angle that is a whole multiple of 90º
// has its exact cosine and sine (0, 1 or −1): a vertical ramp has no normal
// force, where the radians would leave one of 1e-14 of the weight (F's
// coefficient to stay at rest read some 10¹³ in place of none).
//
// Friction never drives motion. The masses start from rest only when the
// pull along a way exceeds static friction, µs·N (µk·N where µk is the larger;
// without friction nothing holds them), in every situation with a µs row.
// Once moving, kinetic friction acts against the way they move, which need
// not be the way a situation counts as positive: the masses move the other
// way with friction reversed (where the situation's texts can show a negative
// acceleration: D, H and I), or stay at rest (a = 0; the string's tension
// from statics, the static friction shared between two ramps in proportion to
// their normal forces). A normal force that would pull (a block lifted off
// its surface, an overhanging ramp) gives no friction. These rules hold for
// masses of 0 or more: with one of two masses 0 the other block moves or
// rests alone. A negative mass, or two masses of 0, keeps the formulas' own
// outcome.
//
// Threshold lines never show a negative value for masses of 0 or more (not
// both 0), positive g and coefficients of 0 or more: F's coefficient to stay
// at rest is
// |m₂g − m₁g·sinθ₁| / (m₁g·cosθ₁), whichever way the masses would slip;
// where no tension can start A's block or keep it moving (cos φ ≤ 0 or
// cos φ + µ·sin φ ≤ 0: a pull at that angle has no forward part, or presses
// the block down harder than it pulls it along) and where no mass two holds
// F's system at rest or moves it at a constant speed (the bound is below 0),
// the line says so in words.
//
// Precision: inputs are single precision. Products and sums of inputs alone
// are formed in single precision, one rounding per operation; trigonometric
// functions, quotients and the sums that contain them in double precision.
// A string's tension between two moving masses comes from both masses'
// balances in double precision (detail::tension), not from the rounded a.
// Every result (a, T, each threshold) is stored in single precision before it
// is tested or shown. Numbers are shown through the mask "-#.00"; a value
// that is not finite (masses summing to 0, a vanishing denominator) is shown
// as "--", never as a spelling of infinity.
#include <array>
#include <optional>
#include <string>

#include "core/colour/rgb.h"
#include "core/forces/situation_catalogue.h"

namespace orrimax::forces {

// The two looks of the main result label.
enum class TextStyle { Result, Warning };

struct StyleLook {
    int points;   // text size
    Rgb colour;
};
// Result: 20 points, black. Warning: 14 points, red.
StyleLook lookOf(TextStyle style);

using RowValues = std::array<float, kRowCount>;

// One run of the solver. What a run does not write keeps what the labels
// showed before (a further line "not touched", a style left as it was).
struct Solution {
    bool solved = false;                 // false: no situation, nothing is written
    std::optional<TextStyle> style;      // nullopt: the label keeps its style
    std::string mainText;                // lines joined by a carriage return "\r"
    std::array<std::optional<std::string>, 3> lines;  // nullopt: line not touched
};

// How a solution writes its numbers: through the mask "-#.00", or in
// exponent form with two decimals ("-#.00e": "a = 8.66e+29m/s²"), the
// compact twin for a label too narrow for a large number's digits.
enum class FigureForm { Fixed, Exponent };

// Solves situation `number` (1 to 13). Without friction µk counts as 0; the
// static coefficient µs is never switched off. Rows a situation does not use
// play no part. A row of zero is 0 whatever its sign ("-0" reads as "0").
Solution solveSituation(int number, const RowValues& rows, bool friction, FigureForm form = FigureForm::Fixed);

// A single-precision result through the mask "-#.00", or "-#.00e" in
// exponent form ("--" when not finite).
std::string resultNumber(float value, FigureForm form = FigureForm::Fixed);

namespace detail {
// The branches, one per family of situations.
Solution solveLevelAndRamp(int number, const RowValues& rows, bool friction, FigureForm form);       // A to F
Solution solvePulleysAndStrings(int number, const RowValues& rows, bool friction, FigureForm form);  // G to M
double radians(float degrees);
// The cosine and sine of an angle in degrees: exact at whole multiples of
// 90º; whole turns are taken off first (exactly), so the rounding stays that
// of an angle below 360º.
struct Direction {
    double c, s;
};
Direction direction(float degrees);
// The way masses at rest start to move under a net pull `drive` along the
// positive way when friction can hold back up to `hold` (both N): +1, −1, or
// 0 when friction holds them. `scale` is the sum of the sizes of the terms
// the pull and the hold are made of (N): a pull that beats the hold by no
// more than the single-precision rounding of those terms (parts in 2^21) does
// not beat it. The masses stay at rest exactly on the threshold as typed:
// on a table, m₁ = 1 kg and µs = 0.11 hold m₂ = 0.11 kg, where the rounded
// 0.11 × 9.8 pulled harder than 0.11 × (1 × 9.8) held and m₂ fell at 0.49 m/s².
// A pull that is not finite (m₁g past the single-precision range, 4e37 kg at
// 9.8 m/s²) starts the masses its own way (+1 where it is not a number), so
// the acceleration shows as not finite ("--") rather than as a rest of .00.
int startDirection(double drive, double hold, double scale);
// Whether two masses are ones the rules of motion from rest hold for: each
// 0 or more, not both 0. With m₂ = 0 in I a block on a 40º ramp with µk 0.5
// fell at 10.05 m/s², friction driving it, where alone it slides at 2.55 m/s².
bool realMasses(float m1, float m2);
// The coefficient static friction holds masses at rest with: the larger of
// µs and µk with friction on, 0 without.
double staticCoefficient(bool friction, float muS, float muK);
// The tension of the string between m₁ and m₂ while they move together:
// m₁m₂ ÷ (m₁ + m₂) times `perKilogram` (N/kg; for the Atwood machine 2g),
// which both masses' balances give, in double precision. Taken from the
// rounded acceleration instead, m(g − a) loses a mass times a's rounding
// where one mass outweighs the other (a near g): 0.05 N for a 50 t weight
// hanging from a 1 kg block.
double tension(float m1, float m2, double perKilogram);
}  // namespace detail

}  // namespace orrimax::forces
