#include "core/vectors/resultant_sum.h"

#include <cmath>
#include <limits>

#include "core/numbers/number_text.h"

namespace orrimax::vectors {

float toSingle(double value) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    // Rounded to the nearest float: up to half a float step past the largest
    // (2^103 there, the tie going to the even infinity) it is the largest.
    constexpr double kHalfStepPast = static_cast<double>(kMax) + 0x1p103;
    if (std::fabs(value) >= kHalfStepPast) return value > 0 ? kInf : -kInf;
    if (std::fabs(value) > kMax) return value > 0 ? kMax : -kMax;
    return static_cast<float>(value);
}

namespace {

// A text adds its decimal exactly; one beyond the float range reads as the
// largest float with its sign, as the vector's own cells read it (parseNumberF).
void addText(DecimalSum& texts, ExactSum& values, std::string_view text) {
    if (std::fabs(parseNumber(text)) > std::numeric_limits<float>::max()) values.add(parseNumberF(text));
    else texts.add(text);
}

}  // namespace

void ResultantSum::addTexts(std::string_view x, std::string_view y) {
    addText(textX_, x_, x);
    addText(textY_, y_, y);
}

void ResultantSum::addComponents(double x, double y, double error) {
    x_.add(x);
    y_.add(y);
    error_ += error;
}

namespace {

// The exact total, or 0 where it lies within the components' own error.
float total(ExactSum sum, double texts, double error) {
    sum.add(texts);
    const double value = sum.value();
    return toSingle(std::fabs(value) <= error ? 0.0 : value);
}

}  // namespace

float ResultantSum::x() const { return total(x_, textX_.value(), error_); }

float ResultantSum::y() const { return total(y_, textY_.value(), error_); }

}  // namespace orrimax::vectors
