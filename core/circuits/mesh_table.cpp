#include "core/circuits/mesh_table.h"

#include <stdexcept>
#include <string>

namespace orrimax::circuits {

const std::array<CircuitTypeRow, kCircuitTypeCount> kCircuitTypes{{
    {CircuitType::Series, "Series Circuit", 1, "Closed Circuit Loop", " = ", ""},
    {CircuitType::TwoBranch, "Two Branch Parallel Circuit", 2, "", "  = ",
     "There must be a resistor with a defined value in the first vertical branch"},
    {CircuitType::ThreeBranch, "Three Branch Parallel Circuit", 3, "", " = ",
     "There must be a resistor with a defined value in a vertical branch"},
}};

namespace {

// Resistance sums: top cells, bottom cells, left side, right side.
constexpr std::array kMesh1Resistances{wide(0), wide(1), wide(6), wide(7), tall(0), tall(1), tall(2)};
constexpr std::array kMesh2Resistances{wide(2), wide(3), wide(8), wide(9), tall(1), tall(2), tall(3), tall(4)};
constexpr std::array kMesh3Resistances{wide(4), wide(5), wide(10), wide(11), tall(3), tall(4), tall(5), tall(6)};

// Source sums: left side and top added, right side and bottom subtracted.
constexpr std::array kMesh1Sources{
    SignedCell{tall(0), +1}, SignedCell{wide(0), +1}, SignedCell{wide(1), +1}, SignedCell{tall(1), -1},
    SignedCell{tall(2), -1}, SignedCell{wide(7), -1}, SignedCell{wide(6), -1}};
constexpr std::array kMesh2Sources{
    SignedCell{tall(1), +1}, SignedCell{tall(2), +1}, SignedCell{wide(2), +1}, SignedCell{wide(3), +1},
    SignedCell{tall(3), -1}, SignedCell{tall(4), -1}, SignedCell{wide(8), -1}, SignedCell{wide(9), -1}};
constexpr std::array kMesh3Sources{
    SignedCell{tall(3), +1}, SignedCell{tall(4), +1}, SignedCell{wide(4), +1}, SignedCell{wide(5), +1},
    SignedCell{tall(5), -1}, SignedCell{tall(6), -1}, SignedCell{wide(10), -1}, SignedCell{wide(11), -1}};

const std::array<MeshRow, kMaxMeshes> kMeshes{{
    {1, "One", "₁", kMesh1Resistances, kMesh1Sources},
    {2, "Two", "₂", kMesh2Resistances, kMesh2Sources},
    {3, "Three", "₃", kMesh3Resistances, kMesh3Sources},
}};

}  // namespace

const std::array<BranchRow, kMaxMeshes - 1> kSharedBranches{{
    {1, tall(1), tall(2)},
    {2, tall(3), tall(4)},
}};

std::optional<CircuitType> circuitTypeFromRow(int row) {
    for (const auto& t : kCircuitTypes)
        if (static_cast<int>(t.type) == row) return t.type;
    return std::nullopt;
}

const CircuitTypeRow& circuitTypeRow(CircuitType type) {
    for (const auto& t : kCircuitTypes)
        if (t.type == type) return t;
    throw std::out_of_range("no such circuit type");
}

const MeshRow& meshRow(int mesh) {
    if (mesh < 1 || mesh > kMaxMeshes) throw std::out_of_range("no such mesh");
    return kMeshes[static_cast<std::size_t>(mesh - 1)];
}

bool cellInCircuit(CellRef cell, int meshCount) {
    return isCell(cell) && cellPlace(cell).mesh <= meshCount;
}

std::optional<CellCurrent> cellCurrent(CellRef cell, int meshCount) {
    if (!cellInCircuit(cell, meshCount)) return std::nullopt;
    const CellPlace& place = cellPlace(cell);
    const MeshRow& own = meshRow(place.mesh);
    // The sign the cell's voltage carries in its own mesh's source sum.
    int sign = 0;
    for (const SignedCell& s : own.sourceOrder)
        if (s.cell == cell) sign = s.sign;
    // A right side with a mesh beyond it is a shared branch: both currents cross it.
    if (place.rightSide && place.mesh < meshCount) {
        const MeshRow& next = meshRow(place.mesh + 1);
        return CellCurrent{own.mesh, next.mesh,
                           "i" + std::string(own.subscript) + " - i" + std::string(next.subscript) + " =  ", sign};
    }
    return CellCurrent{own.mesh, 0, "i" + std::string(own.subscript) + " =  ", sign};
}

}  // namespace orrimax::circuits
