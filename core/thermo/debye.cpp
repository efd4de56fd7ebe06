#include "core/thermo/debye.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace orrimax::thermo {

namespace {

// Bernoulli numbers B₂ ... B₂₈ as numerator and denominator.
constexpr std::array<std::array<double, 2>, 14> kBernoulli = {{
    {1, 6}, {-1, 30}, {1, 42}, {-1, 30}, {5, 66}, {-691, 2730}, {7, 6}, {-3617, 510}, {43867, 798},
    {-174611, 330}, {854513, 138}, {-236364091, 2730}, {8553103, 6}, {-23749461029.0, 870},
}};

// B₂ₖ/(2k)!, the coefficients of t/(eᵗ − 1) beyond its first two terms.
constexpr std::array<double, 14> seriesCoefficients() {
    std::array<double, 14> c{};
    double factorial = 1;
    for (std::size_t k = 0; k < c.size(); ++k) {
        const double n = 2.0 * double(k + 1);
        factorial *= (n - 1) * n;
        c[k] = kBernoulli[k][0] / kBernoulli[k][1] / factorial;
    }
    return c;
}
constexpr std::array<double, 14> kSeries = seriesCoefficients();

constexpr double kSeriesLimit = 1.5;

// R/M in cal/(g·K).
double perGram(double molarMass) { return kGasConstant / kJoulesPerCalorie / molarMass; }

}  // namespace

double debyeIntegral(double x) {
    if (!(x > 0)) return 0;
    if (x < kSeriesLimit) {
        // t³/(eᵗ − 1) = t²·Σ Bₙtⁿ/n!, integrated term by term; the terms fall
        // by (x/2π)² or faster.
        const double x2 = x * x;
        double power = x2 * x2 * x;  // x^(2k+3) for k = 1
        double sum = x2 * x / 3 - x2 * x2 / 8;
        for (std::size_t k = 0; k < kSeries.size(); ++k) {
            const double term = kSeries[k] * power / (2.0 * double(k + 1) + 3);
            sum += term;
            if (std::fabs(term) < 1e-18 * sum) break;
            power *= x2;
        }
        return sum;
    }
    constexpr double full = std::numbers::pi * std::numbers::pi * std::numbers::pi * std::numbers::pi / 15;
    double tail = 0;
    for (int k = 1; k < 60; ++k) {
        // ∫ₓ^∞ t³e^(−kt) dt = e^(−kx)·(x³/k + 3x²/k² + 6x/k³ + 6/k⁴)
        const double inv = 1.0 / k;
        const double term = std::exp(-k * x) * inv * (((x * x * x) + 3 * x * x * inv) + (6 * x + 6 * inv) * inv * inv);
        tail += term;
        if (term < 1e-18 * full) break;
    }
    return full - tail;
}

double debyeSpecificHeat(double t, double theta, double molarMass) {
    if (!(t > 0)) return 0;
    const double x = theta / t;
    const double cube = x * x * x;
    // x/(eˣ − 1) is 0 once eˣ overflows.
    const double edge = std::isinf(std::expm1(x)) ? 0.0 : x / std::expm1(x);
    return 9 * perGram(molarMass) * (4 * debyeIntegral(x) / cube - edge);
}

double debyeEnergy(double t, double theta, double molarMass) {
    if (!(t > 0)) return 0;
    const double x = theta / t;
    return 9 * perGram(molarMass) * t * debyeIntegral(x) / (x * x * x);
}

double debyeEntropy(double t, double theta, double molarMass) {
    if (!(t > 0)) return 0;
    const double x = theta / t;
    return perGram(molarMass) * (12 * debyeIntegral(x) / (x * x * x) - 3 * std::log(-std::expm1(-x)));
}

double debyeTemperatureOf(double energy, double theta, double molarMass, double low, double high) {
    // Newton's steps on u(T) = energy (du/dT = c > 0), kept inside the bracket
    // by halving it wherever a step would leave it.
    double t = 0.5 * (low + high);
    for (int i = 0; i < 200; ++i) {
        const double miss = debyeEnergy(t, theta, molarMass) - energy;
        if (miss > 0) high = t;
        else low = t;
        const double c = debyeSpecificHeat(t, theta, molarMass);
        double next = c > 0 ? t - miss / c : 0.5 * (low + high);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        if (next == t || high - low <= 4 * std::numeric_limits<double>::epsilon() * high) return next;
        if (std::fabs(next - t) <= 1e-15 * t) return next;
        t = next;
    }
    return t;
}

}  // namespace orrimax::thermo
