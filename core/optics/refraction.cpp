#include "core/optics/refraction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "core/numbers/number_text.h"

namespace orrimax::optics {

namespace {

constexpr const char* kDegree = "\u00BA";  // the window's degree mark
constexpr const char* kAngleMask = "-#.00";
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

Refraction refractWith(double n1, double n2, long double n1Typed, long double n2Typed, int sliderValue) {
    Refraction r;
    r.incidence = 90.0 - sliderValue;  // in double: no integer overflow at the ends of int
    // thetaR in extended precision with pi/180 itself, from the typed digits:
    // its label shows 15 digits, which the double factors and the double
    // nearest a typed index would already change (equal indices at 89
    // degrees showed 88.9999999999998).
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    const long double s = (n1Typed / n2Typed) * std::sin(static_cast<long double>(r.incidence) * (pi / 180));
    r.refraction = toShownDigits(std::asin(s) * (180 / pi));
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

Refraction refract(double n1, double n2, int sliderValue) { return refractWith(n1, n2, n1, n2, sliderValue); }

Refraction refractTyped(std::string_view n1Text, std::string_view n2Text, int sliderValue) {
    const double n1 = parseNumber(n1Text), n2 = parseNumber(n2Text);
    return refractWith(n1, n2, typedIndex(n1Text, n1), typedIndex(n2Text, n2), sliderValue);
}

RefractionTexts resultTexts(const Refraction& r, const std::string& angleText, const std::string& n1Text,
                            const std::string& n2Text) {
    RefractionTexts t;
    t.incidence = "\u03B8i: " + angleText + kDegree;
    t.index1 = "n\u2081: " + n1Text;
    t.index2 = "n\u2082: " + n2Text;
    // A NaN fails the test, so no refraction shows the caption alone.
    t.refraction = r.refraction < 90 ? captioned("\u03B8r: ", r.refraction, toText(r.refraction), kDegree)
                                     : std::string("\u03B8r: ");
    t.critical = captioned("\u03B8c: ", r.critical, formatMask(r.critical, kAngleMask), kDegree);
    t.polarising = captioned("\u03B8p: ", r.polarising, formatMask(r.polarising, kAngleMask), kDegree);
    t.speed1 = captioned("Medium 1:  ", r.speed1, formatMask(r.speed1, kAngleMask), " c");
    t.speed2 = captioned("Medium 2:  ", r.speed2, formatMask(r.speed2, kAngleMask), " c");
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
