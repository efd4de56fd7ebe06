#include "core/vectors/vector_calculator.h"

#include <cmath>
#include <limits>

#include "core/numbers/number_text.h"
#include "core/vectors/resultant_sum.h"

namespace orrimax::vectors {
namespace {

const CalculatorVector kZeroVector{};

// The angle text of a vector entered by components, inside its quadrant from its own axis.
std::string componentAngleText(float x, float y, Reference reference) {
    const std::optional<double> fromX = angleFromXAxis(x, y);
    if (!fromX) return "0";
    if (reference == Reference::Horizontal) return *fromX == 0 ? "0" : formatMask(*fromX, "#.000");
    return formatMask(90.0 - *fromX, "#.000");
}

// Adds a vector by magnitude and direction with its magnitude as typed, the
// decimal its text shows, where the resultant reads it in single precision:
// the one vector as a vector typed by components is, its texts. Along an
// axis it adds the magnitude's text itself, signed by its direction, so 7.77
// due south and (0, 7.77) close exactly, where 7.77 read in single precision
// left 7.77 less its float, 1.9e-8, worded as a direction. Off the axes it
// adds the decimal magnitude times the direction, within its own rounding.
void addAsTyped(ResultantSum& sum, const std::string& magnitudeText, float m, float angle, int quadrant,
                Reference reference) {
    const PreciseComponents u = resolvePrecisely(1.0f, angle, quadrant, reference);
    const bool onX = u.y == 0 && std::fabs(u.x) == 1;
    const bool onY = u.x == 0 && std::fabs(u.y) == 1;
    if (onX || onY) {
        std::string text(leadingNumber(magnitudeText));
        if ((onX ? u.x : u.y) < 0) text = text.starts_with('-') ? text.substr(1) : "-" + text;
        if (onX) sum.addTexts(text, "0");
        else sum.addTexts("0", text);
        return;
    }
    // A magnitude beyond the float range is the largest float, as the vector's cells read it.
    const double typed = parseNumber(magnitudeText);
    const double md = std::fabs(typed) > std::numeric_limits<float>::max() ? static_cast<double>(m) : typed;
    sum.addComponents(md * u.x, md * u.y, std::fabs(md) * resolutionError(1.0f, angle, reference));
}

struct ResultantRow {
    int quadrant;
    double verticalBase, verticalSign;  // phi = base + sign * theta
    double originBase;                  // angle from origin = base + theta
};
constexpr ResultantRow kResultant[] = {
    {1, 90, -1, 0},
    {2, 90, +1, 180},
    {3, 90, -1, 180},
    {4, 90, +1, 360},
};

}  // namespace

VectorCalculator::VectorCalculator() = default;

const CalculatorVector& VectorCalculator::vector(int index) const {
    if (index < 0 || index >= kVectors) return kZeroVector;
    return vectors_[static_cast<std::size_t>(index)];
}

bool VectorCalculator::select(int index) {
    if (index < 0 || index >= kVectors) return false;
    current_ = index;
    compute();
    return true;
}

void VectorCalculator::setMode(EntryMode mode) { vectors_[static_cast<std::size_t>(current_)].mode = mode; }

std::array<std::string, 2> VectorCalculator::fieldTexts() const {
    const CalculatorVector& v = currentVector();
    if (v.mode == EntryMode::MagnitudeDirection) return {v.magnitude, v.angle};
    return {v.x, v.y};
}

void VectorCalculator::editField(int field, const std::string& text, const std::string& otherFieldText) {
    if (field != 0 && field != 1) return;
    CalculatorVector& v = vectors_[static_cast<std::size_t>(current_)];
    // After a switch of the entry mode the other field still shows the old
    // pair's number: the vector is what both fields read now.
    const std::string& first = field == 0 ? text : otherFieldText;
    const std::string& second = field == 0 ? otherFieldText : text;
    if (v.mode == EntryMode::Components) {
        v.x = v.xCompact = first;
        v.y = v.yCompact = second;
        v.quadrant = quadrantOfSigns(parseNumberF(first), parseNumberF(second), v.quadrant);
    } else {
        v.magnitude = v.magnitudeCompact = first;
        v.angle = v.angleCompact = second;
    }
    v.typedAs = v.mode;
    v.typed = true;
    compute();
}

void VectorCalculator::setQuadrant(int quadrant) {
    if (quadrant < 1 || quadrant > 4) return;
    vectors_[static_cast<std::size_t>(current_)].quadrant = quadrant;
    compute();
}

void VectorCalculator::setReference(Reference reference) {
    vectors_[static_cast<std::size_t>(current_)].reference = reference;
    compute();
}

void VectorCalculator::toggleReference() {
    const Reference now = currentVector().reference;
    setReference(now == Reference::Horizontal ? Reference::Vertical : Reference::Horizontal);
}

std::string VectorCalculator::quadrantPicture() const {
    return vectors::quadrantPicture(currentVector().quadrant, currentVector().reference);
}

void VectorCalculator::compute() {
    // The vectors as read, each magnitude in single precision, and as typed.
    ResultantSum sum, asTyped;
    for (int i = 0; i < kVectors; ++i) {
        CalculatorVector& v = vectors_[static_cast<std::size_t>(i)];
        if (v.typedAs == EntryMode::MagnitudeDirection) {
            const float m = parseNumberF(v.magnitude);
            const float a = parseNumberF(v.angle);
            if (i == current_ && v.typed) {
                const Components c = resolve(m, a, v.quadrant, v.reference);
                v.x = formatMask(c.x, "-#.00");
                v.y = formatMask(c.y, "-#.00");
                v.xCompact = formatMask(c.x, "-#.00e");
                v.yCompact = formatMask(c.y, "-#.00e");
            }
            const PreciseComponents p = resolvePrecisely(m, a, v.quadrant, v.reference);
            sum.addComponents(p.x, p.y, resolutionError(m, a, v.reference));
            addAsTyped(asTyped, v.magnitude, m, a, v.quadrant, v.reference);
        } else {
            // The quadrant was chosen by the signs when the components were
            // typed, or by the user since; the components alone place the vector.
            const float x = parseNumberF(v.x);
            const float y = parseNumberF(v.y);
            const double magnitude = magnitudeOf(x, y);
            v.magnitude = magnitudeText(magnitude, "#.000");
            v.angle = componentAngleText(x, y, v.reference);
            // Three significant digits, as X and Y: "4.243e+38" would not fit
            // the column either.
            v.magnitudeCompact = formatMask(magnitude, "#.00e");
            v.angleCompact = v.angle;  // at most "90.000"
            sum.addTexts(v.x, v.y);
            asTyped.addTexts(v.x, v.y);
        }
    }
    // A sum that closes with the magnitudes as typed is the zero it is.
    writeResultant(asTyped.x() == 0 ? 0.0f : sum.x(), asTyped.y() == 0 ? 0.0f : sum.y());
}

void VectorCalculator::writeResultant(float sx, float sy) {
    CalculatorReadouts& r = readouts_;
    r.xSum = formatMask(sx, "-#.00");
    r.ySum = formatMask(sy, "-#.00");
    const float m = toSingle(magnitudeOf(sx, sy));
    r.magnitude = "M = " + formatMask(m, "-#.00");
    r.xSumCompact = formatMask(sx, "-#.00e");
    r.ySumCompact = formatMask(sy, "-#.00e");
    r.magnitudeCompact = "M = " + formatMask(m, "-#.00e");

    // Quadrant of the resultant; an axis belongs to the quadrant it borders counterclockwise.
    int quadrant = 0;
    if (std::isnan(sx) || std::isnan(sy) || (sx == 0 && sy == 0)) quadrant = 0;
    else if (sx >= 0 && sy >= 0) quadrant = 1;
    else if (sx < 0 && sy >= 0) quadrant = 2;
    else if (sx < 0 && sy < 0) quadrant = 3;
    else quadrant = 4;

    if (quadrant == 0) {
        const CalculatorReadouts fresh{};
        r.angleFromHorizontal = fresh.angleFromHorizontal;
        r.angleFromVertical = fresh.angleFromVertical;
        r.angleFromOrigin = fresh.angleFromOrigin;
        r.xSumNegative = r.ySumNegative = false;
        r.horizontalPicture.clear();
        r.verticalPicture.clear();
        return;
    }
    // Adding +0 turns a negative zero into +0, so an axis divides the way its quadrant expects.
    const double qx = static_cast<double>(sx + 0.0f);
    const double qy = static_cast<double>(sy + 0.0f);
    const float theta = static_cast<float>(static_cast<double>(kRadToDeg) * std::atan(qy / qx));
    const ResultantRow& row = kResultant[quadrant - 1];
    const double t = theta;
    if (std::isnan(t)) {
        // Both sums beyond the float range: the quadrant is known, the angle is not.
        const CalculatorReadouts fresh{};
        r.angleFromHorizontal = fresh.angleFromHorizontal;
        r.angleFromVertical = fresh.angleFromVertical;
        r.angleFromOrigin = fresh.angleFromOrigin;
    } else {
        r.angleFromHorizontal = "\u03B8 = " + formatMagnitude(t, "#.00") + compassSuffix(quadrant, Reference::Horizontal);
        r.angleFromVertical = "\u0278 = " + formatMagnitude(row.verticalBase + row.verticalSign * t, "#.00") +
                              compassSuffix(quadrant, Reference::Vertical);
        r.angleFromOrigin = "\u03B8 = " + formatMagnitude(row.originBase + t, "#.00") + "\u00BA";
    }
    r.xSumNegative = quadrant == 2 || quadrant == 3;
    r.ySumNegative = quadrant == 3 || quadrant == 4;
    r.horizontalPicture = vectors::quadrantPicture(quadrant, Reference::Horizontal);
    r.verticalPicture = vectors::quadrantPicture(quadrant, Reference::Vertical);
}

}  // namespace orrimax::vectors
