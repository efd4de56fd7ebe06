#pragma once
// The Debye model of a solid's heat, per gram and in calories: the specific
// heat, the energy and the entropy that go with it.
//
// With x = Θ/T and I(x) = ∫₀ˣ t³/(eᵗ − 1) dt, per gram of a solid of molar
// mass M (g/mol):
//   c(T) = (9R/M)·[4·I(x)/x³ − x/(eˣ − 1)]        specific heat
//   u(T) = (9R/M)·T·I(x)/x³                         energy above the ground state
//   s(T) = (R/M)·[12·I(x)/x³ − 3·ln(1 − e^(−x))]   entropy above 0 K
// so that du = c dT and ds = c dT/T. R = 8.314462618 J/(mol·K), and the
// results are in calories (1 cal = 4.184 J): c and s in cal/(g·K), u in
// cal/g. At high temperature c reaches the Dulong–Petit value 3R/M; at low
// temperature it falls as (12π⁴/5)·(R/M)·(T/Θ)³.
//
// I(x) comes from its Bernoulli series below x = 1.5 and from
//   I(x) = π⁴/15 − Σₖ e^(−kx)·(x³/k + 3x²/k² + 6x/k³ + 6/k⁴)
// above it; both are good to a few units in the last place of a double.
// A temperature of 0 K or below gives 0 for all three.

namespace orrimax::thermo {

inline constexpr double kGasConstant = 8.314462618;  // J/(mol·K)
inline constexpr double kJoulesPerCalorie = 4.184;

// I(x) = ∫₀ˣ t³/(eᵗ − 1) dt for x ≥ 0.
double debyeIntegral(double x);

// Per gram of a solid with Debye temperature `theta` (K) and molar mass
// `molarMass` (g/mol), at temperature `t` (K).
double debyeSpecificHeat(double t, double theta, double molarMass);  // cal/(g·K)
double debyeEnergy(double t, double theta, double molarMass);        // cal/g
double debyeEntropy(double t, double theta, double molarMass);       // cal/(g·K)

// The temperature at which the energy per gram is `energy` (cal/g), found
// between `low` and `high` (K), where the energy is below and above it.
double debyeTemperatureOf(double energy, double theta, double molarMass, double low, double high);

}  // namespace orrimax::thermo
