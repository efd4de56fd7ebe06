// Circuits: current, Ohm's law, electrical power and resistor combinations,
// in SI units (charge in C, time in s, current in A, voltage in V,
// resistance in Ω, power in W).
//
//   I = ∆q/∆t    V = I·R    P = I·V    P = V²/R
//   Rt = R₁ + R₂ + R₃ + R₄             1/Rt = 1/R₁ + 1/R₂ (+ 1/R₃ (+ 1/R₄))
//
// Precision by the rule of core/formula/precision.h: single-precision
// fields, every step in double, the result narrowed once. The series sum
// is the exact sum of the typed decimals where they are short enough
// (core/formula/topics/typed_sum.h: Rt 0.6 less 0.1, 0.2 and 0.3 leaves R₁
// 0), otherwise of the single-precision fields (core/numbers/exact_sum.h;
// the IEEE sum where a resistance is infinite). A parallel combination of nonzero finite resistances is summed
// exactly over a common denominator (reciprocalOfSum), so one that comes to
// exactly 0 gives an infinity; with a zero or an infinite resistance the
// reciprocals are combined in IEEE arithmetic, first term first.
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_sum.h"
#include "core/numbers/exact_sum.h"

namespace orrimax::formula {
namespace {

// ∆q = I·∆t; fields ∆q, ∆t, I.
double solveCurrent(int unknown, const FieldValues& v) {
    const double dq = v.f[0], dt = v.f[1], i = v.f[2];
    switch (unknown) {
    case 1: return i * dt;
    case 2: return quot(dq, i);
    case 3: return quot(dq, dt);
    }
    return 0.0;
}

// P = V²/R; fields V, R, P.
double solvePowerByResistance(int unknown, const FieldValues& v) {
    const double volts = v.f[0], r = v.f[1], p = v.f[2];
    switch (unknown) {
    case 1: return root(p * r);
    case 2: return quot(volts * volts, p);
    case 3: return quot(volts * volts, r);
    }
    return 0.0;
}

// Rt = R₁ + R₂ + R₃ + R₄; fields R₁, R₂, R₃, R₄, Rt.
double solveSeries(int unknown, const FieldValues& v) {
    const double r1 = v.f[0], r2 = v.f[1], r3 = v.f[2], r4 = v.f[3], rt = v.f[4];
    switch (unknown) {
    case 1: return typedSum(exactTotal({rt, -r2, -r3, -r4}),
                            {{1, {v.d[4]}}, {-1, {v.d[1]}}, {-1, {v.d[2]}}, {-1, {v.d[3]}}});
    case 2: return typedSum(exactTotal({-r1, rt, -r3, -r4}),
                            {{-1, {v.d[0]}}, {1, {v.d[4]}}, {-1, {v.d[2]}}, {-1, {v.d[3]}}});
    case 3: return typedSum(exactTotal({-r2, -r1, rt, -r4}),
                            {{-1, {v.d[1]}}, {-1, {v.d[0]}}, {1, {v.d[4]}}, {-1, {v.d[3]}}});
    case 4: return typedSum(exactTotal({-r3, -r2, -r1, rt}),
                            {{-1, {v.d[2]}}, {-1, {v.d[1]}}, {-1, {v.d[0]}}, {1, {v.d[4]}}});
    case 5: return typedSum(exactTotal({r4, r3, r2, r1}), {{1, {v.d[3]}}, {1, {v.d[2]}}, {1, {v.d[1]}}, {1, {v.d[0]}}});
    }
    return 0.0;
}

// The reciprocal of a resistance, in double precision.
double inverse(double r) { return quot(1.0, r); }

// 1/(1/y₁ + 1/y₂ + …) for two to four terms, each a resistance or, where its
// reciprocal is subtracted, its negative. With every term nonzero and finite
// (single-precision values) the sum is N/D over D = Πyⱼ, N = Σᵢ Πⱼ≠ᵢ yⱼ,
// every product of up to three floats taken exactly: reciprocals rounded to
// double left 2 Ω from 3 Ω and 6 Ω, 1/2 − 1/3 − 1/6, some 5e-17 off zero,
// and R₁ came out as -1.8e16 Ω where no resistance makes up the difference.
double reciprocalOfSum(std::initializer_list<double> terms) {
    const auto* y = terms.begin();
    const std::size_t n = terms.size();
    bool exact = n >= 2 && n <= 4;
    for (const double t : terms) exact = exact && t != 0.0 && std::isfinite(t);
    if (!exact) {
        double sum = inverse(y[0]);
        for (std::size_t i = 1; i < n; ++i) sum += inverse(y[i]);
        return inverse(sum);
    }
    ExactSum numerator;
    double denominator = y[0] * y[1];
    for (std::size_t i = 2; i < n; ++i) denominator *= y[i];
    for (std::size_t i = 0; i < n; ++i) {
        // Πⱼ≠ᵢ yⱼ as head × last: the head, at most two floats, is exact in double.
        const std::size_t last = i + 1 == n ? n - 2 : n - 1;
        double head = 1.0;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i && j != last) head *= y[j];
        numerator.addProduct(head, y[last]);
    }
    const double sum = numerator.value();
    if (sum == 0.0) return inverse(0.0);
    return quot(denominator, sum);
}

// 1/Rt = 1/R₁ + 1/R₂; fields R₁, R₂, Rt.
double solveParallelTwo(int unknown, const FieldValues& v) {
    const double r1 = v.f[0], r2 = v.f[1], rt = v.f[2];
    switch (unknown) {
    case 1: return reciprocalOfSum({rt, -r2});
    case 2: return reciprocalOfSum({-r1, rt});
    case 3: return reciprocalOfSum({r2, r1});
    }
    return 0.0;
}

// 1/Rt = 1/R₁ + 1/R₂ + 1/R₃; fields R₁, R₂, R₃, Rt.
double solveParallelThree(int unknown, const FieldValues& v) {
    const double r1 = v.f[0], r2 = v.f[1], r3 = v.f[2], rt = v.f[3];
    switch (unknown) {
    case 1: return reciprocalOfSum({rt, -r2, -r3});
    case 2: return reciprocalOfSum({-r1, rt, -r3});
    case 3: return reciprocalOfSum({-r2, -r1, rt});
    case 4: return reciprocalOfSum({r3, r2, r1});
    }
    return 0.0;
}

// 1/Rt = 1/R₁ + 1/R₂ + 1/R₃ + 1/R₄; fields R₁, R₂, R₃, R₄, Rt.
double solveParallelFour(int unknown, const FieldValues& v) {
    const double r1 = v.f[0], r2 = v.f[1], r3 = v.f[2], r4 = v.f[3], rt = v.f[4];
    switch (unknown) {
    case 1: return reciprocalOfSum({rt, -r4, -r3, -r2});
    case 2: return reciprocalOfSum({-r1, rt, -r4, -r3});
    case 3: return reciprocalOfSum({-r2, -r1, rt, -r4});
    case 4: return reciprocalOfSum({-r3, -r2, -r1, rt});
    case 5: return reciprocalOfSum({r4, r3, r2, r1});
    }
    return 0.0;
}

constexpr FieldRow kEmpty{};
constexpr FieldRow kR1{"R₁ = ", "Ω", "R₁", "resistor one in ohms"};
constexpr FieldRow kR2{"R₂ = ", "Ω", "R₂", "resistor two in ohms"};
constexpr FieldRow kR3{"R₃ = ", "Ω", "R₃", "resistor three in ohms"};
constexpr FieldRow kR4{"R₄ = ", "Ω", "R₄", "resistor four in ohms"};
constexpr FieldRow kOverall{"Rt = ", "Ω", "Rt", "overall resistance in ohms"};

constexpr std::string_view kParallelDescription =
    "The overall resistance decreases as resistors are added in parallel since the electrical "
    "current has more paths to take";

constexpr std::array<Equation, 8> kEquations = {{
    {
        .index = 0,
        .listText = "Current",
        .title = "Current",
        .picture = "circuits_current",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"∆q = ", "C", "∆q", "the amount of charge in coulombs"},
            {"∆t = ", "s", "∆t", "the time in seconds"},
            {"I = ", "C/s", "I", "the current in coulombs per second or simply amps"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The amount of current is defined as the amount of charge in coulombs passing a "
            "certain point in a givrn amount of time",
        .solve = &solveCurrent,
    },
    {
        .index = 1,
        .listText = "Ohm's Law",
        .title = "Ohm's Law",
        .picture = "circuits_ohmslaw",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"I = ", "A", "I", "the amount of current in amps"},
            {"R = ", "Ω", "R", "the amount of resistance in ohms"},
            {"V= ", "V", "V", "the amount of voltage in, well, volts :)"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "Ohm's Law gives the relationship between voltage, current, and resistance. As "
            "voltage increases so does the current, but an increase of resistance reduces the "
            "amount of electrical current",
        .solve = &solveProduct,  // V = I·R
    },
    {
        .index = 2,
        .listText = "Power (1)",
        .title = "Power (1)",
        .picture = "circuits_powerOne",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"I = ", "A", "I", "the amount of electrical current in amps"},
            {"V = ", "V", "V", "the amount of voltage in volts"},
            {"P = ", "W", "P", "the amount of power in watts"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The amount of power in watts is defined as the product of the voltage and the "
            "current",
        .solve = &solveProduct,  // P = I·V
    },
    {
        .index = 3,
        .listText = "Power (2)",
        .title = "Power (2)",
        .picture = "circuits_powerTwo",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"V = ", "V", "V", "the voltage used in volts"},
            {"R = ", "Ω", "R", "the resistance in ohms"},
            {"P = ", "W", "P", "the power used in watts"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The amount of power in watts can be computed by the voltage used and the amount of "
            "resistance",
        .solve = &solvePowerByResistance,
    },
    {
        .index = 4,
        .listText = "Resistors in Series",
        .title = "Resistors in Series",
        .picture = "circuits_resistorSeries",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            kR1,
            kR2,
            kR3,
            kR4,
            {"Rt = ", "Ω", "Rt", "the total resistance in ohms"},
        }},
        .description =
            "Resistors in connected one after another have a total resistance where all the "
            "resistances simply add.",
        .solve = &solveSeries,
    },
    {
        .index = 5,
        .listText = "Two Resistors in Parallel",
        .title = "Two resistors in parallel",
        .picture = "circuits_resistorParallelTwo",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kR1,
            kR2,
            kOverall,
            {"D = ", "Ω", "", ""},
            {"E = ", "Ω", "", ""},
        }},
        .description = kParallelDescription,
        .solve = &solveParallelTwo,
    },
    {
        .index = 6,
        .listText = "Three Resistors in Parallel",
        .title = "Three resistors in parallel",
        .picture = "circuits_resistorParallelThree",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            kR1,
            kR2,
            kR3,
            kOverall,
            {"E = ", "Ω", "", ""},
        }},
        .description = kParallelDescription,
        .solve = &solveParallelThree,
    },
    {
        .index = 7,
        .listText = "Four Resistors in Parallel",
        .title = "Four resistors in parallel",
        // The picture's name lacks an l of "Parallel"; it is looked up as written.
        .picture = "circuits_resistorParalleFour",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            kR1,
            kR2,
            kR3,
            kR4,
            kOverall,
        }},
        .description = kParallelDescription,
        .solve = &solveParallelFour,
    },
}};

}  // namespace

const Topic& circuitsTopic() {
    static constexpr Topic topic{
        .index = 9,
        .name = "Circuits",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
