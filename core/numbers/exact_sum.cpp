#include "core/numbers/exact_sum.h"

#include <cmath>
#include <utility>

namespace orrimax {

void ExactSum::add(double value) {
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

void ExactSum::addProduct(double a, double b) {
    const double high = a * b;
    add(high);
    if (std::isfinite(high)) add(std::fma(a, b, -high));
}

double ExactSum::value() const {
    if (!std::isfinite(plain_)) return plain_;
    double sum = 0;
    for (double p : partials_) sum += p;  // smallest first
    return sum;
}

double exactTotal(std::span<const double> terms) {
    ExactSum sum;
    for (const double t : terms) sum.add(t);
    return sum.value();
}

double exactTotal(std::initializer_list<double> terms) { return exactTotal(std::span(terms.begin(), terms.size())); }

double exactPosition(double s0, double v, double a, double t) {
    ExactSum sum;
    sum.add(s0);
    sum.addProduct(v, t);
    const double half = 0.5 * a, halfT = half * t;
    sum.addProduct(halfT, t);
    if (std::isfinite(halfT)) {
        const double error = std::fma(half, t, -halfT);
        if (error != 0) sum.addProduct(error, t);
    }
    return sum.value();
}

}  // namespace orrimax
