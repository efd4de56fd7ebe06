#include "core/vectors/vector_resolution.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/numbers/number_text.h"
#include "core/numbers/quarter_turns.h"

namespace orrimax::vectors {
namespace {

int clampQuadrant(int q) { return q >= 1 && q <= 4 ? q : 1; }

struct QuadrantRow {
    double horizontalBase;  // phi = base + sign * theta
    double horizontalSign;
    double verticalBase;
    double verticalSign;
    const char* fromHorizontal;
    const char* fromVertical;
    int xSign;  // +1 or -1
    int ySign;
};

// clang-format off
constexpr std::array<QuadrantRow, 4> kQuadrants{{
    {0,   +1, 90,  -1, "\u00BA North of East", "\u00BA East of North", +1, +1},
    {180, -1, 90,  +1, "\u00BA North of West", "\u00BA West of North", -1, +1},
    {180, +1, 270, -1, "\u00BA South of West", "\u00BA West of South", -1, -1},
    {360, -1, 270, +1, "\u00BA South of East", "\u00BA East of South", +1, -1},
}};
// clang-format on

bool fits(float v, int sign) { return v == 0 || (sign > 0 ? v > 0 : v < 0); }

}  // namespace

double directionDegrees(float angle, int quadrant, Reference reference) {
    const QuadrantRow& q = kQuadrants[static_cast<std::size_t>(clampQuadrant(quadrant) - 1)];
    const double t = angle;
    return reference == Reference::Horizontal ? q.horizontalBase + q.horizontalSign * t
                                              : q.verticalBase + q.verticalSign * t;
}

Components resolve(float magnitude, float angle, int quadrant, Reference reference) {
    const PreciseComponents p = resolvePrecisely(magnitude, angle, quadrant, reference);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

PreciseComponents unitDirection(double degrees) {
    if (!std::isfinite(degrees)) return {std::nan(""), std::nan("")};
    // Every step before the trigonometry is exact: whole turns off (fmod),
    // the sign (cos is even, sin odd), whole quarter turns off and the fold
    // at 45º (each a difference of values within a factor 2 of each other).
    double a = std::fmod(degrees, 360.0);
    const bool negative = a < 0;  // sin is odd, cos even
    a = std::fabs(a);
    const int quarter = static_cast<int>(a / 90.0);  // 0 to 3
    a -= 90.0 * quarter;
    const bool folded = a > 45.0;
    if (folded) a = 90.0 - a;
    constexpr long double kRadiansPerDegree = 3.141592653589793238462643383279502884L / 180.0L;
    const long double r = static_cast<long double>(a) * kRadiansPerDegree;
    double c = static_cast<double>(std::cos(r));
    double s = static_cast<double>(std::sin(r));
    if (folded) std::swap(c, s);
    // Turned back by the quarter turns taken off: each product is by 0 or ±1,
    // so exact, and a zero component comes out +0 (0 - 0, never -0).
    const double qc = quarterCosine(quarter), qs = quarterSine(quarter);
    const double x = c * qc - s * qs;
    const double y = c * qs + s * qc;
    return {x, negative ? 0.0 - y : y};
}

PreciseComponents polarComponents(double magnitude, double degrees) {
    const PreciseComponents u = unitDirection(degrees);
    return {magnitude * u.x, magnitude * u.y};
}

PreciseComponents resolvePrecisely(float magnitude, float angle, int quadrant, Reference reference) {
    const QuadrantRow& q = kQuadrants[static_cast<std::size_t>(clampQuadrant(quadrant) - 1)];
    // An angle from the vertical axis is 90º less the angle from the
    // horizontal one (exact in double), so a vector typed either way is one vector.
    const double t = angle;
    const PreciseComponents u = unitDirection(reference == Reference::Horizontal ? t : 90.0 - t);
    const double m = magnitude;
    return {q.xSign * (m * u.x), q.ySign * (m * u.y)};
}

double resolutionError(float magnitude, float angle, Reference reference) {
    const double t = angle;
    if (quarterTurns(reference == Reference::Horizontal ? t : 90.0 - t)) return 0;  // components 0 and ±m exactly
    // Each unit component within half an ulp and a long double's rounding,
    // each product within half an ulp: |m| 2^-52 at most; four times that.
    return std::fabs(static_cast<double>(magnitude)) * 0x1p-50;
}

double magnitudeOf(float x, float y) {
    const float sum = y * y + x * x;
    // Squares beyond the float range: taken in double, where squares of
    // floats cannot overflow, so a length within reach is not infinite.
    if (std::isinf(sum) && std::isfinite(x) && std::isfinite(y)) {
        const double dx = x, dy = y;
        return std::sqrt(dy * dy + dx * dx);
    }
    return std::sqrt(static_cast<double>(sum));
}

std::string magnitudeText(double magnitude, std::string_view mask) {
    const double size = std::fabs(magnitude);
    if (size >= 0x1p24 && size <= std::numeric_limits<float>::max())
        return formatMask(static_cast<float>(magnitude), mask);
    return formatMaskCarried(magnitude, mask);
}

std::optional<double> angleFromXAxis(float x, float y) {
    if (x == 0 && y == 0) return std::nullopt;
    const double t = std::atan(static_cast<double>(y) / static_cast<double>(x));
    if (std::isnan(t)) return std::nullopt;
    return std::fabs(t * static_cast<double>(kRadToDeg));
}

int quadrantOfSigns(float x, float y, int current) {
    if (x == 0 && y == 0) return current;
    if (current >= 1 && current <= 4) {
        const QuadrantRow& q = kQuadrants[static_cast<std::size_t>(current - 1)];
        if (fits(x, q.xSign) && fits(y, q.ySign)) return current;
    }
    for (int i = 0; i < 4; ++i)
        if (fits(x, kQuadrants[static_cast<std::size_t>(i)].xSign) && fits(y, kQuadrants[static_cast<std::size_t>(i)].ySign))
            return i + 1;
    return current;  // a component that is not a number fits nowhere
}

std::string compassSuffix(int quadrant, Reference reference) {
    const QuadrantRow& q = kQuadrants[static_cast<std::size_t>(clampQuadrant(quadrant) - 1)];
    return reference == Reference::Horizontal ? q.fromHorizontal : q.fromVertical;
}

std::string quadrantPicture(int quadrant, Reference reference) {
    return "quad" + std::to_string(clampQuadrant(quadrant)) +
           (reference == Reference::Horizontal ? "horizontal" : "vertical");
}

std::optional<double> boardAngle(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    if (x == 0 && y == 0) return std::nullopt;
    if (y == 0) return x > 0 ? 0.0 : 180.0;
    if (x == 0) return y > 0 ? 90.0 : 270.0;
    const double q = 57.2957795131 * std::atan(y / x);
    if (std::isnan(q)) return std::nullopt;  // both infinite: no angle can be told
    if (x < 0) return q + 180;
    if (y < 0) return q + 360;
    return q;
}

}  // namespace orrimax::vectors
