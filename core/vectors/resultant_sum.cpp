#include "core/vectors/resultant_sum.h"

#include <cmath>
#include <limits>

namespace orrimax::vectors {

float toSingle(double value) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? kInf : -kInf;
    return static_cast<float>(value);
}

void ResultantSum::addTexts(std::string_view x, std::string_view y) {
    textX_.add(x);
    textY_.add(y);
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
