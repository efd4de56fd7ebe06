#include "core/orbits/orbits_model.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"
#include "core/orbits/orbit_picture.h"

namespace orrimax::orbits {

namespace {

constexpr const char* kAxisMask = "#.###0";

// An axis written into its field; from 2^53 AU on, the digits its double
// carries, then zeros, not its binary value written out.
std::string axisText(double axis) { return formatMaskCarried(axis, kAxisMask); }

int clampSlider(int value) { return std::clamp(value, 0, kSliderMax); }

// Where the height slider goes for an axis ratio: 400 − 400·ratio, truncated.
// A ratio that is not a number (0 ÷ 0 after Custom) stands for a circle.
int heightSliderFor(double ratio) {
    const double value = 400 - 400 * ratio;
    if (std::isnan(value)) return 0;
    return clampSlider(truncToInt32(value));
}

// A read-out under `mask`: "#.##0", or "#.##0e" for its exponent form.
std::string readoutText(const char* caption, double value, const char* mask = "#.##0") {
    if (!std::isfinite(value)) return std::string(caption) + "-- AU";
    return caption + formatMask(value, mask) + " AU";
}

}  // namespace

OrbitsModel::OrbitsModel() = default;

double OrbitsModel::HeldValue::of(const std::string& fieldText) const {
    return value ? *value : parseNumber(fieldText);
}

void OrbitsModel::setA(std::string_view text) {
    fields_.a = text;
    held_.a.value.reset();
}

void OrbitsModel::setB(std::string_view text) {
    fields_.b = text;
    held_.b.value.reset();
}

void OrbitsModel::setE(std::string_view text) {
    fields_.e = text;
    held_.e.value.reset();
}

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
        setA(planet.aText);
        setE(planet.eText);
    }
    const double A = a();
    const double e = this->e();
    const double B = std::sqrt(-e * e + 1) * A;
    // An eccentricity above 1 gives no semi-minor axis: the field is left empty.
    setB(std::isfinite(B) ? axisText(B) : std::string());
    if (std::isfinite(B)) held_.b.value = B;

    widthSlider_ = kSliderMax;
    heightSlider_ = heightSliderFor(B / A);
    if (std::isfinite(B)) recompute();
    else lines_ = compactLines_ = OrbitLines{};
    redraw();
    graphScale_ = A;
    onAndOff_ = 1;
}

std::optional<std::string> OrbitsModel::calculate() {
    trigger_ = 0;
    const double A = a(), B = b();
    std::optional<std::string> message;
    if (B > A) message = kMajorSmallerMessage;
    if (!(A > 0) || B < 0 || !std::isfinite(A) || !std::isfinite(B)) {
        // Nothing is derived from such axes; no figure of the last orbit stays.
        lines_ = compactLines_ = OrbitLines{};
        trigger_ = 1;
        return message ? message : std::optional<std::string>(kNoOrbitMessage);
    }
    // The smaller axis over the larger: a B above A is the major axis, as the
    // figures take it. From the ratio, never from A² and B², which leave the
    // double range for very large or very small axes.
    const double ratio = A == B ? 1.0 : (A > B ? B / A : A / B);
    // The picture's full width stands for the major axis, whichever field holds it.
    graphScale_ = std::max(A, B);
    const double e = std::sqrt((1 - ratio) * (1 + ratio));
    setE(formatMask(e, kAxisMask));
    held_.e.value = e;
    widthSlider_ = kSliderMax;
    heightSlider_ = heightSliderFor(ratio);
    trigger_ = 1;
    recompute();
    redraw();
    return message;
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
    const double x = widthSlider_ / 400.0 * graphScale_;
    const double y = (kSliderMax - heightSlider_) / 400.0 * graphScale_;
    // The longer semi-axis goes to A whichever slider gives it; equal extents
    // give a circle of that radius. The eccentricity is the axes' own, also
    // for a nearly round orbit, so perihelion, aphelion and focus distance
    // agree with the axes.
    setE(formatMask(e, kAxisMask));
    setA(axisText(std::max(x, y)));
    setB(axisText(std::min(x, y)));
    held_.e.value = e;
    held_.a.value = std::max(x, y);
    held_.b.value = std::min(x, y);
    redraw();
    recompute();
}

void OrbitsModel::recompute() {
    lines_ = orbitLines(a(), b(), e());
    compactLines_ = compactOrbitLines(a(), b(), e());
}

void OrbitsModel::redraw() { picture_ = orbitPicture(widthSlider_, heightSlider_); }

Readout readoutAt(int x, int widthSlider, double horizontal, double vertical) {
    // The pointer's offset from the centre in half widths of the drawn
    // outline, in double precision (any int column, without overflow):
    // exactly ±1 at the outline's ends, so the height there is exactly 0.
    const double across = (double(x) - 200) / (widthSlider / 2.0);
    Readout r;
    r.x = across * horizontal;
    r.y = std::sqrt(1 - across * across) * vertical;
    return r;
}

void OrbitsModel::pointAt(int x) {
    const double A = a(), B = b();
    // Axes that make no orbit (as Calculate refuses them) have no point to read.
    Readout r{std::nan(""), std::nan("")};
    if (std::isfinite(A) && std::isfinite(B) && A > 0 && B >= 0) {
        // The orbit as drawn: the major axis lies along the longer extent of
        // the outline, whichever field holds it: across a wide or round
        // picture, upright in a tall one. The outline's extents decide, not
        // the whole-pixel half-axes that colour the picture: 338 wide and
        // 339 high is drawn with blue axes but is still taller than wide.
        const double major = std::max(A, B), minor = std::min(A, B);
        const bool tall = kSliderMax - heightSlider_ > widthSlider_;
        r = readoutAt(x, widthSlider_, tall ? minor : major, tall ? major : minor);
    }
    xReadout_ = readoutText("X: ", r.x);
    yReadout_ = readoutText("Y: ", r.y);
    xReadoutCompact_ = readoutText("X: ", r.x, "#.##0e");
    yReadoutCompact_ = readoutText("Y: ", r.y, "#.##0e");
}

void OrbitsModel::setAuToConvert(std::string_view text) {
    au1_ = text;
    m1_ = formatMask(parseNumber(text) * kMetresPerAu, "#.####e+");
}

void OrbitsModel::setMetresToConvert(std::string_view text) {
    m2_ = text;
    // From 2^53 AU on, the digits the quotient's double carries, then zeros.
    au2_ = formatMaskCarried(parseNumber(text) / kMetresPerAu, "#.##0");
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
