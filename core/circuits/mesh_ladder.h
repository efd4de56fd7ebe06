#pragma once
// The mesh currents of a circuit type solved as a ladder, so that no
// resistance is lost beside a far larger one.
//
// The meshes' resistances split into what each mesh has to itself, A, B and
// C, and the two branches neighbours share, S (meshes 1 and 2) and T (2 and
// 3), all in ohms; the sources likewise into the rises eA, eS, eB, eT, eC
// (volts) met walking each part: clockwise round its own mesh, downwards in a
// shared branch. The mesh equations of mesh_table.h are then
//   (A+S)·i1 − S·i2 = eA + eS,  −S·i1 + (B+S+T)·i2 − T·i3 = eB − eS + eT,
//   −T·i2 + (C+T)·i3 = eC − eT,
// and Cramer's rule, with the determinants expanded in these parts, gives
//   D = A·(BC + BT + CT + SC + ST) + S·(BC + BT + CT),
//   D·I(p) = Σq G(p, q)·e(q)
// for the current I(p) along each part p: i1, i2, i3 in A, B, C, and the
// shared branches' i1 − i2 and i2 − i3 solved for directly. Every entry of G
// is a sum of products of resistances, so with resistances of 0 or more no
// term cancels another (R11·R22 − R12² would lose a milliohm beside a
// gigaohm), and D is exactly 0 just when the circuit has no single solution;
// what cancels is only what the sources themselves cancel. G is symmetric
// (reciprocity). Double precision from the cells' single-precision values.
//
// A circuit of fewer meshes is the ladder with the missing meshes cut off:
// no shared branch (0) and an own resistance of 1, which leaves every
// expansion its own circuit's exactly.
#include <array>
#include <optional>

#include "core/circuits/circuit_cells.h"
#include "core/circuits/mesh_table.h"
#include "core/numbers/exact_decimal.h"

namespace orrimax::circuits {

// A sum of source voltages, each single-precision value counted as the
// shortest decimal that reads back to it (the decimal typed): 0.3 V less
// 0.1 V and 0.2 V is 0, where the floats' own values leave 7.450581e-09 V.
// Where the decimals outgrow exact arithmetic, the double sum of the floats.
class VoltageSum {
public:
    void add(float volts, int sign);
    double value() const;

private:
    double approx_ = 0.0;
    std::optional<numbers::ExactDecimal> exact_ = numbers::ExactDecimal{};
};

struct LadderSolution {
    double determinant = 0.0;                      // D, ohms^n
    std::array<double, kMaxMeshes> numerators{};    // D·ij
    std::array<double, kMaxMeshes> meshCurrents{};  // ij = D·ij / D, amperes, clockwise
    // i(k) − i(k+1), amperes: the current down the branch meshes k and k+1 share.
    std::array<double, kMaxMeshes - 1> branchCurrents{};
};

// The solution of `grid` as a circuit of `meshCount` meshes (1 to 3); the
// currents are not finite when D is 0.
LadderSolution solveLadder(const CircuitGrid& grid, int meshCount);

}  // namespace orrimax::circuits
