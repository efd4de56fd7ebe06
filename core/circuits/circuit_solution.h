#pragma once
// Mesh-current solution of the grid for one circuit type, with every text the
// simulator shows for it.
//
// The mesh equations (see mesh_table.h) are solved by Cramer's rule:
//   D  = det(R),  Dj = det(R with column j replaced by E),  ij = Dj / D,
// the determinants expanded in the resistance each mesh has to itself and
// the shared branches' (mesh_ladder.h), so that with resistances of 0 or
// more no term cancels another: 1 milliohm beside 1 gigaohm keeps its digits
// and a circuit with no single solution has D exactly 0.
// The cells hold single-precision values; the sums, determinants, quotients
// and read-outs are taken from them in double precision, and each shown
// figure is narrowed to single precision once, as the last step. Single
// precision throughout would lose the circuit to cancellation wherever a
// large resistance is shared: 12 V through 1 ohm into 1 Mohm parallel to
// 1 ohm gives R11·R22 − R12² = 1000001² − 1000000² = 2000001, which single
// precision rounds to 2097152 (i1 = 5.91 A, and 5.72 V across the 1 Mohm,
// for 6.00 A and 6.00 V).
//
// For the selected cell (resistance R in ohms) the read-out gives
//   I  the current through it (A): its mesh current, or i(k) - i(k+1) across
//      a branch shared by meshes k and k+1, flowing the way that mesh is
//      walked (clockwise),
//   V = R * I (V), the drop across a resistor or wire,
//   P = V * I = I^2 * R (W), so a 0 ohm cell dissipates 0 W.
// For a selected source the read-out is its own:
//   V = ±E, the source's voltage as a rise in the way I flows (V),
//   P = V * I, the power it delivers (W; negative while it is charged).
// The default circuit's 12 V source: I = 9 A, V = 12 V, P = 108 W.
//
// A circuit whose determinant is 0 (or a series loop without resistance) has
// no single solution: a red warning says so and every figure that depends on
// the currents reads "—".
#include <array>
#include <optional>
#include <string>

#include "core/circuits/circuit_cells.h"
#include "core/circuits/mesh_table.h"
#include "core/colour/rgb.h"

namespace orrimax::circuits {

struct WarningLine {
    std::string text;
    Rgb colour;
};

struct ReadOut {
    float current = 0.0f;     // A, as shown
    float resistance = 0.0f;  // ohms
    float voltage = 0.0f;     // V, as shown
    double power = 0.0;       // W
    std::string currentText;  // "i₁ - i₂ =  2.00 A"
    std::string voltageText;  // "V = 12.00 V"
    std::string powerText;    // "P = 24.00 W"
    // The same lines in exponent form ("P = 2.40e+1 W"), for a label too
    // narrow for a large figure's digits.
    std::string currentCompact, voltageCompact, powerCompact;
};

using MeshMatrix = std::array<std::array<double, kMaxMeshes>, kMaxMeshes>;
using MeshVector = std::array<double, kMaxMeshes>;

struct CircuitSolution {
    CircuitType type = CircuitType::ThreeBranch;
    int meshCount = 3;
    MeshMatrix coefficients{};  // Rkj, ohms (unused rows and columns 0)
    MeshVector sources{};       // Ek, volts
    double determinant = 0.0;   // D
    MeshVector numerators{};    // Dj
    MeshVector meshCurrents{};  // ij, amperes, clockwise
    // i(k) − i(k+1), amperes: the current down the branch meshes k and k+1 share.
    std::array<double, kMaxMeshes - 1> branchCurrents{};
    bool solvable = false;      // D is not 0 (a current beyond single precision still shows "—")

    WarningLine warning;
    std::array<std::string, kMaxMeshes> equations;  // empty beyond meshCount
    std::array<std::string, kMaxMeshes> currents;   // "i₁ = 9.00 A" (magnitudes)
    std::array<std::string, kMaxMeshes> currentsCompact;  // "i₁ = 9.00e+0 A", the same in exponent form
    // Nothing when the selected cell is not part of this circuit.
    std::optional<ReadOut> readOut;
};

// Solves `grid` as a circuit of `type`. `selected` names the cell whose
// current, voltage and power are read out (nothing: no read-out).
CircuitSolution solveCircuit(CircuitType type, const CircuitGrid& grid, std::optional<CellRef> selected);

}  // namespace orrimax::circuits
