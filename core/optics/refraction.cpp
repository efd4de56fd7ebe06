#include "core/optics/refraction.h"

#include <array>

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

// Where a ray starts on the edges of the left half for slider positions
// from `lo` up to `hi` (the last sector includes its upper end):
//   t = 166 tan(sign (v - ref) kDegToRad),  point = (x0 + xt t, y0 + yt t).
struct Sector {
    double lo, hi, ref, sign;
    double x0, xt, y0, yt;
};
constexpr std::array<Sector, 4> kIncidentSectors{{
    {0, 45, 0, 1, 166, -1, 0, 0},
    {45, 90, 45, 1, 0, 0, 0, 1},
    {90, 135, 90, 1, 0, 0, 166, 1},
    {135, 180, 135, 1, 0, 1, 332, 0},
}};
constexpr std::array<Sector, 4> kReflectedSectors{{
    {0, 45, 45, -1, 0, 1, 332, 0},
    {45, 90, 90, -1, 0, 0, 166, 1},
    {90, 135, 135, -1, 0, 0, 0, 1},
    {135, 180, 180, -1, 166, -1, 0, 0},
}};
// Where the refracted ray ends, by thetaR: the right edge, then the bottom.
constexpr std::array<Sector, 2> kRefractedSectors{{
    {0, 45, 0, 1, 332, 0, 166, 1},
    {45, 90, 45, 1, 332, -1, 332, 0},
}};

template <std::size_t N>
bool sectorPoint(const std::array<Sector, N>& sectors, double v, bool lastInclusive, double& x, double& y) {
    for (std::size_t i = 0; i < N; ++i) {
        const Sector& s = sectors[i];
        const bool inside = v >= s.lo && (v < s.hi || (lastInclusive && i + 1 == N && v == s.hi));
        if (!inside) continue;
        const double t = kBoundary * std::tan((s.sign * (v - s.ref)) * kDegToRad);
        x = s.x0 + s.xt * t;
        y = s.y0 + s.yt * t;
        return true;
    }
    return false;
}

// "caption" + value text + "unit", or the caption alone for a value that is
// not a finite number.
std::string captioned(const char* caption, double value, const std::string& text, const char* unit) {
    if (!std::isfinite(value)) return caption;
    return caption + text + unit;
}

}  // namespace

Refraction refract(double n1, double n2, int sliderValue) {
    Refraction r;
    r.incidence = 90.0 - sliderValue;  // in double: no integer overflow at the ends of int
    const double s = (n1 / n2) * std::sin(r.incidence * kDegToRad);
    r.refraction = std::asin(s) * kRadToDeg;
    if (n1 > n2) r.critical = std::asin(n2 / n1) * kRadToDeg;
    r.polarising = std::atan(n2 / n1) * kRadToDeg;
    r.speed1 = 1 / n1;
    r.speed2 = 1 / n2;
    return r;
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

    const double v = sliderValue;
    double x = 0, y = 0;
    pic.setColor(kIncidentRay);
    pic.setPenWidth(2);
    if (sectorPoint(kIncidentSectors, v, true, x, y)) pic.line(x, y, kBoundary, kBoundary);
    pic.setColor(kReflectedRay);
    pic.setPenWidth(3);
    if (sectorPoint(kReflectedSectors, v, true, x, y)) pic.line(x, y, kBoundary, kBoundary);
    pic.setColor(kRefractedRay);
    pic.setPenWidth(2);
    if (r.hasRefractedRay() && sectorPoint(kRefractedSectors, r.refraction, false, x, y))
        pic.line(kBoundary, kBoundary, x, y);
    return pic;
}

}  // namespace orrimax::optics
