#pragma once
// The three circuit types and the meshes they solve.
//
// A circuit of n meshes (n = 1, 2 or 3) is solved for its clockwise mesh
// currents i1..in (amperes) from Kirchhoff's voltage law, one equation a mesh:
//
//   Rk1*i1 + ... + Rkn*in = Ek      (ohms x amperes = volts)
//
//   Rkk      the resistance met all round mesh k,
//   Rk,k+1 = Rk+1,k = -(resistance of the branch that meshes k and k+1 share),
//   Ek       the source sum: the signed voltages of the mesh's left side and
//            top added, those of its right side and bottom subtracted.
//
// Sums run in double precision from the cells' values, in the order the rows below list their cells
// (the order fixes the rounding, so it is data, not a loop over the grid).
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/circuits/circuit_cells.h"

namespace orrimax::circuits {

enum class CircuitType : int { Series = 0, TwoBranch = 1, ThreeBranch = 2 };
inline constexpr int kCircuitTypeCount = 3;
inline constexpr int kMaxMeshes = 3;

struct CircuitTypeRow {
    CircuitType type;
    std::string_view text;           // the row of the circuit-type pop-up
    int meshCount;
    std::string_view loopTitle;      // title of a lone loop's equation; empty: "Mesh Loop One" ...
    std::string_view equalsText;     // joins the left-hand side of an equation to Ek
    std::string_view branchWarning;  // shown when a shared branch holds no resistance
};
extern const std::array<CircuitTypeRow, kCircuitTypeCount> kCircuitTypes;
// The type of a pop-up row; nothing for a row outside 0-2.
std::optional<CircuitType> circuitTypeFromRow(int row);
const CircuitTypeRow& circuitTypeRow(CircuitType type);

struct SignedCell {
    CellRef cell;
    int sign;  // +1 added, -1 subtracted
};

struct MeshRow {
    int mesh;                             // 1 left, 2 middle, 3 right
    std::string_view name;                // "One", "Two", "Three"
    std::string_view subscript;           // "₁", "₂", "₃"
    std::span<const CellRef> resistanceOrder;
    std::span<const SignedCell> sourceOrder;
};
// Mesh rows 1..3; throws std::out_of_range for another number.
const MeshRow& meshRow(int mesh);

// The inner branch between meshes k and k+1 (two vertical cells).
struct BranchRow {
    int leftMesh;
    CellRef upper;
    CellRef lower;
};
extern const std::array<BranchRow, kMaxMeshes - 1> kSharedBranches;

// Whether `cell` takes part in a circuit of `meshCount` meshes (hidden cells
// keep their values but are neither read nor drawn).
bool cellInCircuit(CellRef cell, int meshCount);

// The current through a cell of the circuit: mesh current i(plusMesh), minus
// i(minusMesh) for a shared branch (minusMesh 0 otherwise), and the opening of
// its read-out line ("i₁ =  ", "i₁ - i₂ =  "). The current flows the way mesh
// plusMesh is walked; voltageSign says whether that is the way the cell's
// signed voltage counts as a rise (+1: up, or left to right) or against it (-1).
struct CellCurrent {
    int plusMesh;
    int minusMesh;
    std::string opening;
    int voltageSign;
};
// Nothing for a cell outside the circuit.
std::optional<CellCurrent> cellCurrent(CellRef cell, int meshCount);

}  // namespace orrimax::circuits
