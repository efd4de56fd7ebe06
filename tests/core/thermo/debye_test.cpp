// The Debye heat capacity per gram against the Debye integral computed here
// by Simpson's rule, its Dulong–Petit and T³ limits, and the energy and
// entropy that go with it against ∫c dT and ∫c/T dT.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/thermo/debye.h"

using namespace orrimax::thermo;

namespace {

constexpr double kR = 8.314462618;  // J/(mol·K)
constexpr double kCal = 4.184;      // J/cal

// Simpson's rule with n (even) intervals.
template <class F>
double simpson(F f, double a, double b, int n) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// c = 9(R/M)(T/Θ)³ ∫₀^(Θ/T) x⁴eˣ/(eˣ − 1)² dx, in cal/(g·K).
double debyeByQuadrature(double t, double theta, double molarMass) {
    const double top = theta / t;
    auto integrand = [](double x) {
        if (x == 0) return 0.0;
        const double em1 = std::expm1(x);
        return x * x * x * x * std::exp(x) / (em1 * em1);
    };
    const double integral = simpson(integrand, 0, top, 4000);
    return 9 * kR / molarMass / kCal * integral / (top * top * top);
}

TEST(Debye, MatchesTheDebyeIntegralOverSeededRandomSolids) {
    std::mt19937 rng(44);
    std::uniform_real_distribution<double> thetas(50, 500), masses(10, 250), fractions(-1.7, 1.3);
    for (int i = 0; i < 200; ++i) {
        const double theta = thetas(rng), molar = masses(rng);
        const double t = theta * std::pow(10.0, fractions(rng));  // Θ/50 to 20·Θ
        const double expected = debyeByQuadrature(t, theta, molar);
        EXPECT_NEAR(debyeSpecificHeat(t, theta, molar), expected, 1e-9 * expected)
            << "T = " << t << ", Θ = " << theta << ", M = " << molar;
    }
}

// High temperatures reach the Dulong–Petit value 3R/M from below; low ones
// follow (12π⁴/5)(R/M)(T/Θ)³.
TEST(Debye, ReachesDulongPetitAndFallsAsTCubed) {
    const double copper = 63.546;
    const double dulongPetit = 3 * kR / copper / kCal;
    EXPECT_NEAR(dulongPetit, 0.0938, 1e-4);
    double before = 0;
    for (double t : {20.0, 100.0, 300.0, 1000.0, 3000.0, 31000.0, 3.1e6}) {
        const double c = debyeSpecificHeat(t, 310, copper);
        EXPECT_GT(c, before) << t;
        EXPECT_LT(c, dulongPetit) << t;
        before = c;
    }
    EXPECT_NEAR(debyeSpecificHeat(31000, 310, copper), dulongPetit, 1e-5 * dulongPetit);
    EXPECT_NEAR(debyeSpecificHeat(3.1e6, 310, copper), dulongPetit, 1e-9 * dulongPetit);
    const double pi4 = std::pow(std::numbers::pi, 4);
    for (double t : {0.5, 1.0, 3.1}) {
        const double cube = 12 * pi4 / 5 * kR / copper / kCal * std::pow(t / 310, 3);
        EXPECT_NEAR(debyeSpecificHeat(t, 310, copper), cube, 1e-9 * cube) << t;
    }
    // Copper at room temperature, within 4 % of its measured 0.092 cal/(g·K).
    EXPECT_NEAR(debyeSpecificHeat(300, 310, copper), 0.092, 0.004);
}

// u and s are the integrals of c and c/T: checked between seeded random
// temperatures against Simpson's rule over the quadrature's own c.
TEST(Debye, EnergyAndEntropyAreTheIntegralsOfTheHeatCapacity) {
    std::mt19937 rng(45);
    std::uniform_real_distribution<double> thetas(80, 450), masses(20, 210), fractions(-1.3, 1.0);
    for (int i = 0; i < 12; ++i) {
        const double theta = thetas(rng), molar = masses(rng);
        double t1 = theta * std::pow(10.0, fractions(rng)), t2 = theta * std::pow(10.0, fractions(rng));
        if (t1 > t2) std::swap(t1, t2);
        // Over ln T, where c·T and c are smooth: ∫c dT = ∫c·T d(ln T), ∫c/T dT = ∫c d(ln T).
        auto c = [&](double y) { return debyeByQuadrature(std::exp(y), theta, molar); };
        const double y1 = std::log(t1), y2 = std::log(t2);
        const double heat = simpson([&](double y) { return c(y) * std::exp(y); }, y1, y2, 400);
        const double entropy = simpson(c, y1, y2, 400);
        EXPECT_NEAR(debyeEnergy(t2, theta, molar) - debyeEnergy(t1, theta, molar), heat, 1e-7 * std::fabs(heat));
        EXPECT_NEAR(debyeEntropy(t2, theta, molar) - debyeEntropy(t1, theta, molar), entropy,
                    1e-7 * std::fabs(entropy));
        EXPECT_NEAR(debyeTemperatureOf(debyeEnergy(t2, theta, molar), theta, molar, t1, 2 * t2), t2, 1e-10 * t2);
    }
    // Near 0 K both vanish; at high temperature u approaches
    // 3(R/M)(T − 3Θ/8 + Θ²/(20T)).
    EXPECT_NEAR(debyeEnergy(1e-3, 300, 60), 0, 1e-12);
    EXPECT_NEAR(debyeEntropy(1e-3, 300, 60), 0, 1e-12);
    EXPECT_NEAR(debyeEnergy(3e5, 300, 60), 3 * kR / 60 / kCal * (3e5 - 3 * 300.0 / 8 + 300.0 * 300 / 20 / 3e5), 1e-6);
}

}  // namespace
