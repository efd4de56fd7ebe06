#include "core/vectors/resultant_sum.h"

#include <cmath>
#include <limits>
#include <utility>

namespace orrimax::vectors {

float toSingle(double value) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? kInf : -kInf;
    return static_cast<float>(value);
}

void ExactDoubleSum::add(double value) {
    plain_ += value;
    if (!std::isfinite(plain_)) return;  // the plain sum tells the infinity or the non-number
    // Each step splits x + p into its rounded sum and the exact error, so the
    // partials always add up to the exact total.
    std::size_t kept = 0;
    for (double p : partials_) {
        if (std::fabs(value) < std::fabs(p)) std::swap(value, p);
        const double high = value + p;
        const double low = p - (high - value);
        if (low != 0) partials_[kept++] = low;
        value = high;
    }
    partials_.resize(kept);
    partials_.push_back(value);
}

double ExactDoubleSum::value() const {
    if (!std::isfinite(plain_)) return plain_;
    double sum = 0;
    for (double p : partials_) sum += p;
    return sum;
}

void ResultantSum::addTexts(std::string_view x, std::string_view y) {
    textX_.add(x);
    textY_.add(y);
}

void ResultantSum::addComponents(double x, double y) {
    x_.add(x);
    y_.add(y);
}

float ResultantSum::x() const {
    ExactDoubleSum total = x_;
    total.add(textX_.value());
    return toSingle(total.value());
}

float ResultantSum::y() const {
    ExactDoubleSum total = y_;
    total.add(textY_.value());
    return toSingle(total.value());
}

}  // namespace orrimax::vectors
