#include "core/optics/refraction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"
#include "core/optics/degree_sines.h"

namespace orrimax::optics {

namespace {

constexpr const char* kDegree = "\u00BA";  // the window's degree mark
constexpr const char* kAngleMask = "-#.00";
constexpr const char* kCompactMask = "-#.00e";
constexpr double kIndexSliderScale = 100;

// The window's outline, drawn from the diagram's corner: only its top and
// left edges fall on the picture.
constexpr double kWindowWidth = 819;
constexpr double kWindowHeight = 366;

// The point where a ray leaving C = (166, 166) in the direction (dx, dy)
// meets the edge of its half of the picture: x from `xEdge` (0 for the
// left half, 332 for the right), y from 0 to 332. The rays are drawn at
// their true angles, so the law of reflection and Snell's law can be seen.
draw::Point edgePoint(double dx, double dy, double xEdge) {
    const double inf = std::numeric_limits<double>::infinity();
    const double yEdge = dy < 0 ? 0 : kDiagramHeight;
    const double tx = (xEdge - kBoundary) * dx > 0 ? (xEdge - kBoundary) / dx : inf;
    const double ty = dy != 0 ? (yEdge - kBoundary) / dy : inf;
    // The edge met first is hit exactly; a corner counts as either.
    if (tx <= ty) return {xEdge, kBoundary + tx * dy};
    return {kBoundary + ty * dx, yEdge};
}

// A typed index with the digits of its text, in extended precision; the
// double `value` read from it where the text holds more than a double can.
long double typedIndex(std::string_view text, double value) {
    const std::string_view digits = leadingNumber(text);
    long double exact = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exact);
    if (error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
        !(std::fabs(exact) <= std::numeric_limits<double>::max()))
        return value;
    return exact;
}

// x rounded once to the 15 significant digits the default conversion shows,
// as the double nearest that decimal; not-a-number and infinities stay.
double toShownDigits(long double x) {
    if (!std::isfinite(x)) return static_cast<double>(x);
    std::array<char, 64> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 14);
    if (error != std::errc()) return static_cast<double>(x);
    return parseNumber(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The angle in 0 to 90 degrees with the same |sin| as `degrees`.
double foldedDegrees(double degrees) {
    const double a = std::fabs(std::fmod(degrees, 180.0));  // |sin| repeats every 180
    return a > 90 ? 180 - a : a;
}

// 1 - |sin theta| for theta in whole degrees, without the cancellation next
// to 90: 2 sin^2 of half the angle to the nearest odd multiple of 90.
long double oneLessSine(double degrees) {
    const double a = foldedDegrees(degrees);
    if (a == 30) return 0.5L;  // the one whole degree below 90 with a rational sine
    const long double half = std::sin(static_cast<long double>(90 - a) / 2 * (kPi / 180));
    return 2 * half * half;
}

long double toLong(const numbers::ExactDecimal& d) {
    const long double v =
        static_cast<long double>(d.numerator()) / static_cast<long double>(d.denominator()) * std::pow(10.0L, d.place());
    return d.negative() ? -v : v;
}

// n2 - n1 sin(`degrees`) with the sine's 36 places in three pieces of 12:
// n2 less each piece's product with n1, exactly while the difference fits,
// the rest in extended precision. Nothing where a product does not fit.
std::optional<long double> shortfallBySinePieces(const numbers::ExactDecimal& n1, const numbers::ExactDecimal& n2,
                                                 int degrees) {
    using numbers::ExactDecimal;
    constexpr std::size_t kPiece = 12;
    const std::optional<std::string_view> sine = sineDecimals(degrees);
    if (!sine) return std::nullopt;
    const std::size_t point = sine->find('.');
    ExactDecimal exact = n2;
    long double rest = 0;
    for (std::size_t place = 0; place < kSinePlaces; place += kPiece) {
        const std::string piece = (place == 0 ? std::string(sine->substr(0, point)) : std::string("0")) + "." +
                                  std::string(sine->substr(point + 1 + place, kPiece)) + "e-" + std::to_string(place);
        const std::optional<ExactDecimal> part = ExactDecimal::read(piece);
        const std::optional<ExactDecimal> product = part ? numbers::product(n1, *part) : std::nullopt;
        if (!product) return std::nullopt;
        if (const std::optional<ExactDecimal> left = difference(exact, *product)) exact = *left;
        else rest += toLong(*product);
    }
    return toLong(exact) - rest;
}

// |n2| - |n1| |sin thetaI| from the typed digits: exactly, rounded once, where
// the sine is 1 or 1 / 2; elsewhere with the sine to 36 places, taken in
// pieces of 12 so that each product with |n1| is exact: next to the critical
// angle the two sides agree in all the digits a floating-point type holds
// (n1 = 1.1547005383792515, n2 = 1 at 60 degrees differ in the 17th), and
// their difference is what is left. Where a piece does not fit, from 30
// degrees on as (|n2| - |n1|) + |n1| (1 - |sin thetaI|) with the difference
// of the indices exact (for nearly equal indices the difference of the two
// rounded indices would keep only the digits they share). Nothing where a
// text holds more digits than an exact decimal can, or below 30 degrees
// where the pieces do not fit.
std::optional<long double> typedShortfall(std::string_view n1Text, std::string_view n2Text, double incidence) {
    using numbers::ExactDecimal;
    const auto magnitude = [](std::string_view text) {
        std::string_view digits = leadingNumber(text);
        if (digits.starts_with('-')) digits.remove_prefix(1);
        return ExactDecimal::read(digits);
    };
    const auto finite = [](long double v) { return std::isfinite(v) ? std::optional(v) : std::nullopt; };
    const double a = foldedDegrees(incidence);
    const std::optional<ExactDecimal> n1 = magnitude(n1Text), n2 = magnitude(n2Text);
    if (!n1 || !n2) return std::nullopt;
    if (a == 90 || a == 30) {  // a rational sine: all of it exact
        const std::optional<ExactDecimal> part = a == 90 ? n1 : quotient(*n1, *ExactDecimal::fraction(2, 1));
        const std::optional<ExactDecimal> exact = part ? difference(*n2, *part) : std::nullopt;
        return exact ? finite(toLong(*exact)) : std::nullopt;
    }
    if (const std::optional<long double> shortfall = shortfallBySinePieces(*n1, *n2, static_cast<int>(a)))
        return finite(*shortfall);
    if (a < 30) return std::nullopt;
    const std::optional<ExactDecimal> gap = difference(*n2, *n1);
    return gap ? finite(toLong(*gap) + toLong(*n1) * oneLessSine(incidence)) : std::nullopt;
}

Refraction refractWith(double n1, double n2, long double n1Typed, long double n2Typed,
                       std::optional<long double> exactShortfall, int sliderValue) {
    // An index typed as "-0" reads as the double -0 and is zero: with its
    // sign bit n2 / -0 was -inf, so the polarising angle read -90.00 where
    // an index of 0 gives 90.00.
    if (n1 == 0) {
        n1 = 0.0;
        n1Typed = 0.0L;
    }
    if (n2 == 0) {
        n2 = 0.0;
        n2Typed = 0.0L;
    }
    Refraction r;
    r.incidence = 90.0 - sliderValue;  // in double: no integer overflow at the ends of int
    // thetaR in extended precision with pi/180 itself, from the typed digits:
    // its label shows 15 digits, which the double factors and the double
    // nearest a typed index would already change (equal indices at 89
    // degrees showed 88.9999999999998).
    const long double s = (n1Typed / n2Typed) * std::sin(static_cast<long double>(r.incidence) * (kPi / 180));
    long double thetaR = std::asin(s) * (180 / kPi);
    // Toward grazing refraction s nears 1 and asin magnifies its rounding:
    // there thetaR is 90 less acos|s|, from 1 - |s| = (|n2| - |n1| |sin
    // thetaI|) / |n2| worked without cancelling inexact terms. Below zero it
    // is total internal reflection. Below 30 degrees of incidence 1 - |sin
    // thetaI| outweighs |sin thetaI|, and s itself is the nearer, unless 1 -
    // |s| came from the sine's digits.
    const long double n1Size = std::fabs(n1Typed), n2Size = std::fabs(n2Typed);
    if (std::isfinite(s) && std::fabs(s) >= 0.5L && (exactShortfall || foldedDegrees(r.incidence) >= 30) &&
        std::isfinite(n1Size) && std::isfinite(n2Size)) {
        const long double shortfall =
            exactShortfall ? *exactShortfall : (n2Size - n1Size) + n1Size * oneLessSine(r.incidence);
        const long double complement = 2 * std::asin(std::sqrt(shortfall / n2Size / 2)) * (180 / kPi);
        thetaR = std::copysign(90 - complement, s);
    }
    r.refraction = toShownDigits(thetaR);
    if (n1 > n2) r.critical = std::asin(n2 / n1) * kRadToDeg;
    r.polarising = std::atan(n2 / n1) * kRadToDeg;
    r.speed1 = 1 / n1;
    r.speed2 = 1 / n2;
    return r;
}

// "caption" + value text + "unit", or the caption alone for a value that is
// not a finite number.
std::string captioned(const char* caption, double value, const std::string& text, const char* unit) {
    if (!std::isfinite(value)) return caption;
    return caption + text + unit;
}

}  // namespace

Refraction refract(double n1, double n2, int sliderValue) {
    return refractWith(n1, n2, n1, n2, std::nullopt, sliderValue);
}

Refraction refractTyped(std::string_view n1Text, std::string_view n2Text, int sliderValue) {
    const double n1 = parseNumber(n1Text), n2 = parseNumber(n2Text);
    return refractWith(n1, n2, typedIndex(n1Text, n1), typedIndex(n2Text, n2),
                       typedShortfall(n1Text, n2Text, 90.0 - sliderValue), sliderValue);
}

RefractionTexts resultTexts(const Refraction& r, const std::string& angleText, const std::string& n1Text,
                            const std::string& n2Text) {
    RefractionTexts t;
    t.incidence = "\u03B8i: " + angleText + kDegree;
    t.index1 = "n\u2081: " + n1Text;
    t.index2 = "n\u2082: " + n2Text;
    // A NaN fails the test, so no refraction shows the caption alone.
    t.refraction = r.refraction < 90 ? captioned("\u03B8r: ", r.refraction, computedText(r.refraction), kDegree)
                                     : std::string("\u03B8r: ");
    t.critical = captioned("\u03B8c: ", r.critical, formatMask(r.critical, kAngleMask), kDegree);
    t.polarising = captioned("\u03B8p: ", r.polarising, formatMask(r.polarising, kAngleMask), kDegree);
    t.speed1 = captioned("Medium 1:  ", r.speed1, formatMask(r.speed1, kAngleMask), " c");
    t.speed2 = captioned("Medium 2:  ", r.speed2, formatMask(r.speed2, kAngleMask), " c");
    t.speed1Compact = captioned("Medium 1:  ", r.speed1, formatMask(r.speed1, kCompactMask), " c");
    t.speed2Compact = captioned("Medium 2:  ", r.speed2, formatMask(r.speed2, kCompactMask), " c");
    return t;
}

int sliderForAngle(const std::string& angleText) { return truncToInt32(90 - parseNumber(angleText)); }

std::string angleForSlider(int sliderValue) { return std::to_string(90LL - sliderValue); }

std::string angleCaption(const std::string& angleText) { return angleText + kDegree; }

std::string indexForSlider(int position) { return toText(position / kIndexSliderScale); }

draw::Picture rayDiagram(const Refraction& r, int sliderValue) {
    draw::Picture pic(kDiagramWidth, kDiagramHeight);
    pic.setColor(kMedium1);
    pic.fillRect(0, 0, kBoundary, kDiagramHeight);
    pic.setColor(kMedium2);
    pic.fillRect(kBoundary, 0, kBoundary, kDiagramHeight);
    pic.setColor(kDiagramFrame);
    pic.setPenWidth(1);
    pic.strokeRect(0, 0, kWindowWidth, kWindowHeight);
    pic.line(kBoundary, 0, kBoundary, kDiagramHeight);

    // The incident ray comes in at thetaI to the normal from above it (from
    // below for slider positions past 90), the reflected ray leaves at the
    // same angle on the other side of the normal, both in medium 1; slider
    // positions outside 0 to 180 draw neither.
    if (sliderValue >= 0 && sliderValue <= 180) {
        const double a = (90.0 - sliderValue) * kDegToRad;
        const draw::Point p = edgePoint(-std::cos(a), -std::sin(a), 0);
        pic.setColor(kIncidentRay);
        pic.setPenWidth(2);
        pic.line(p.x, p.y, kBoundary, kBoundary);
        const draw::Point q = edgePoint(-std::cos(a), std::sin(a), 0);
        pic.setColor(kReflectedRay);
        pic.setPenWidth(3);
        pic.line(q.x, q.y, kBoundary, kBoundary);
    }
    // The refracted ray goes on into medium 2 at thetaR below the normal.
    pic.setColor(kRefractedRay);
    pic.setPenWidth(2);
    if (r.hasRefractedRay()) {
        const double a = r.refraction * kDegToRad;
        const draw::Point q = edgePoint(std::cos(a), std::sin(a), 2 * kBoundary);
        pic.line(kBoundary, kBoundary, q.x, q.y);
    }
    return pic;
}

}  // namespace orrimax::optics
