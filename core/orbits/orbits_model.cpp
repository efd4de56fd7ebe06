#include "core/orbits/orbits_model.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"
#include "core/orbits/orbit_picture.h"

namespace orrimax::orbits {

namespace {

constexpr const char* kAxisMask = "#.###0";

int clampSlider(int value) { return std::clamp(value, 0, kSliderMax); }

// Where the height slider goes for an axis ratio: 400 − 400·ratio, truncated.
// A ratio that is not a number (0 ÷ 0 after Custom) stands for a circle.
int heightSliderFor(double ratio) {
    const double value = 400 - 400 * ratio;
    if (std::isnan(value)) return 0;
    return clampSlider(truncToInt32(value));
}

std::string readoutText(const char* caption, double value) {
    if (!std::isfinite(value)) return std::string(caption) + "-- AU";
    return caption + formatMask(value, "#.##0") + " AU";
}

}  // namespace

OrbitsModel::OrbitsModel() = default;

void OrbitsModel::open() {
    choosePlanet(kFirstPlanetRow);
    page_ = OrbitPage::Orbit;
    trigger_ = 1;
    onAndOff_ = 1;
}

void OrbitsModel::choosePlanet(int row) {
    if (row < 0 || row >= int(kPlanetRows.size())) return;
    planetRow_ = row;
    onAndOff_ = 0;
    const PlanetRow& planet = kPlanetRows[std::size_t(row)];
    if (planet.aText) {
        fields_.a = planet.aText;
        fields_.e = planet.eText;
    }
    const double A = parseNumber(fields_.a);
    const double e = parseNumber(fields_.e);
    const double B = std::sqrt(-e * e + 1) * A;
    // An eccentricity above 1 gives no semi-minor axis: the field is left empty.
    fields_.b = std::isfinite(B) ? formatMask(B, kAxisMask) : std::string();

    const double readA = parseNumber(fields_.a), readB = parseNumber(fields_.b);
    widthSlider_ = kSliderMax;
    heightSlider_ = heightSliderFor((readB + readB) / (readA + readA));
    if (std::isfinite(B)) recompute();
    else lines_ = OrbitLines{};
    redraw();
    graphScale_ = readA;
    onAndOff_ = 1;
}

std::optional<std::string> OrbitsModel::calculate() {
    trigger_ = 0;
    const double A = parseNumber(fields_.a), B = parseNumber(fields_.b);
    std::optional<std::string> message;
    if (B > A) message = kMajorSmallerMessage;
    else if (!(A > 0) || B < 0 || !std::isfinite(A) || !std::isfinite(B)) message = kNoOrbitMessage;
    if (message) {
        // Nothing is derived from such axes; no figure of the last orbit stays.
        lines_ = OrbitLines{};
        trigger_ = 1;
        return message;
    }
    const double ratio = A > B ? (B + B) / (A + A) : 1.0;
    graphScale_ = A;
    fields_.e = formatMask(std::sqrt(1 - B * B / (A * A)), kAxisMask);
    widthSlider_ = kSliderMax;
    heightSlider_ = heightSliderFor(ratio);
    trigger_ = 1;
    recompute();
    redraw();
    return std::nullopt;
}

void OrbitsModel::moveSliders(int widthSlider, int heightSlider) {
    widthSlider = clampSlider(widthSlider);
    heightSlider = clampSlider(heightSlider);
    if (widthSlider == widthSlider_ && heightSlider == heightSlider_) return;
    widthSlider_ = widthSlider;
    heightSlider_ = heightSlider;
    sliderChanged();
}

void OrbitsModel::sliderChanged() {
    if (trigger_ == 1) reshapeFromSliders();
}

double sliderEccentricity(int widthSlider, int heightSlider) {
    const double W = clampSlider(widthSlider), H = kSliderMax - clampSlider(heightSlider);
    if (W > H) return std::sqrt(1 - H * H / (W * W));
    if (H > W) return std::sqrt(1 - W * W / (H * H));
    return 0;
}

void OrbitsModel::reshapeFromSliders() {
    if (onAndOff_ != 1) return;
    const double e = sliderEccentricity(widthSlider_, heightSlider_);
    fields_.e = e > 0.1 ? formatMask(e, kAxisMask) : std::string("0");
    const double x = widthSlider_ / 400.0 * graphScale_;
    const double y = (kSliderMax - heightSlider_) / 400.0 * graphScale_;
    // The longer semi-axis goes to A whichever slider gives it; equal extents
    // give a circle of that radius.
    fields_.a = formatMask(std::max(x, y), kAxisMask);
    fields_.b = formatMask(std::min(x, y), kAxisMask);
    redraw();
    recompute();
}

void OrbitsModel::recompute() {
    lines_ = orbitLines(parseNumber(fields_.a), parseNumber(fields_.b), parseNumber(fields_.e));
}

void OrbitsModel::redraw() { picture_ = orbitPicture(widthSlider_, heightSlider_); }

Readout readoutAt(int x, int widthSlider, double A, double B) {
    double t = 0;
    if (x < 200) t = (x - 200) / 200.0;
    else if (x > 200) t = 1 - (400 - x) / 200.0;
    Readout r;
    r.x = (400.0 / widthSlider) * t * A;
    r.y = std::sqrt(1 - r.x * r.x / (A * A)) * B;
    return r;
}

void OrbitsModel::pointAt(int x) {
    const Readout r = readoutAt(x, widthSlider_, parseNumber(fields_.a), parseNumber(fields_.b));
    xReadout_ = readoutText("X: ", r.x);
    yReadout_ = readoutText("Y: ", r.y);
}

void OrbitsModel::setAuToConvert(std::string_view text) {
    au1_ = text;
    m1_ = formatMask(parseNumber(text) * kMetresPerAu, "#.####e+");
}

void OrbitsModel::setMetresToConvert(std::string_view text) {
    m2_ = text;
    au2_ = formatMask(parseNumber(text) / kMetresPerAu, "#.##0");
}

void OrbitsModel::togglePage() {
    if (page_ == OrbitPage::Orbit) {
        page_ = OrbitPage::Kepler;
        pageButton_ = "Show Graph";
    } else {
        page_ = OrbitPage::Orbit;
        pageButton_ = "More Info";
    }
}

}  // namespace orrimax::orbits
