#include "core/circuits/circuit_solution.h"

#include <cmath>
#include <stdexcept>

#include "core/circuits/circuit_text.h"
#include "core/numbers/number_text.h"

namespace orrimax::circuits {

namespace {

// Single-precision sum of the cells' resistances, in the row's order.
float resistanceSum(const CircuitGrid& grid, std::span<const CellRef> cells) {
    float sum = grid.resistance(cells.front());
    for (std::size_t k = 1; k < cells.size(); ++k) sum = sum + grid.resistance(cells[k]);
    return sum;
}

float sourceSum(const CircuitGrid& grid, std::span<const SignedCell> cells) {
    float sum = grid.voltage(cells.front().cell);
    if (cells.front().sign < 0) sum = -sum;
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const float e = grid.voltage(cells[k].cell);
        sum = cells[k].sign > 0 ? sum + e : sum - e;
    }
    return sum;
}

// -(upper + lower): negation is exact; subtracting from +0 keeps an empty
// branch at 0 rather than -0.
float sharedCoefficient(const CircuitGrid& grid, const BranchRow& branch) {
    const float sum = grid.resistance(branch.upper) + grid.resistance(branch.lower);
    return 0.0f - sum;
}

float determinant(int n, const MeshMatrix& m) {
    switch (n) {
        case 1: return m[0][0];
        case 2: return (m[0][0] * m[1][1]) - (m[1][0] * m[0][1]);
        case 3: {
            const float a = m[0][0], b = m[0][1], c = m[0][2];
            const float d = m[1][0], e = m[1][1], f = m[1][2];
            const float g = m[2][0], h = m[2][1], i = m[2][2];
            return ((a * ((e * i) - (h * f))) - (b * ((d * i) - (g * f)))) + (c * ((d * h) - (g * e)));
        }
    }
    throw std::out_of_range("mesh count");
}

float quotient(float numerator, float denominator) {
    return static_cast<float>(static_cast<double>(numerator) / static_cast<double>(denominator));
}

bool allResistancesZero(const CircuitGrid& grid, std::span<const CellRef> cells, int ownMesh) {
    for (CellRef c : cells)
        if (cellPlace(c).mesh == ownMesh && grid.resistance(c) != 0.0f) return false;
    return true;
}

// Missing resistances are named first (as the circuit is being built), then a
// circuit that still has no single solution.
WarningLine warningFor(const CircuitTypeRow& type, const CircuitGrid& grid, const CircuitSolution& s) {
    for (const BranchRow& branch : kSharedBranches) {
        if (branch.leftMesh >= type.meshCount) break;
        if (grid.resistance(branch.upper) == 0.0f && grid.resistance(branch.lower) == 0.0f)
            return {std::string(type.branchWarning), kWarningColour};
    }
    if (type.meshCount > 1) {
        const MeshRow& outer = meshRow(type.meshCount);
        if (allResistancesZero(grid, outer.resistanceOrder, outer.mesh))
            return {std::string(kOutmostLoopWarning), kWarningColour};
    }
    if (!s.solvable) {
        const bool noResistance = type.meshCount == 1 && s.coefficients[0][0] == 0.0f;
        return {std::string(noResistance ? kNoLoopResistanceWarning : kNoSingleSolutionWarning), kWarningColour};
    }
    return {std::string(kHintText), kHintColour};
}

std::string equationLine(const CircuitTypeRow& type, const CircuitSolution& s, int k) {
    const MeshRow& mesh = meshRow(k + 1);
    std::string line = type.loopTitle.empty() ? "Mesh Loop " + std::string(mesh.name) : std::string(type.loopTitle);
    line += ":  (";
    for (int j = 0; j < s.meshCount; ++j) {
        if (j > 0) line += " + (";
        line += toText(s.coefficients[k][j]) + " Ω)i" + std::string(meshRow(j + 1).subscript);
    }
    line += std::string(type.equalsText) + toText(s.sources[k]) + " V";
    return line;
}

std::optional<ReadOut> readOutFor(const CircuitGrid& grid, const CircuitSolution& s, std::optional<CellRef> selected) {
    if (!selected) return std::nullopt;
    const auto through = cellCurrent(*selected, s.meshCount);
    if (!through) return std::nullopt;
    ReadOut r;
    r.current = s.meshCurrents[static_cast<std::size_t>(through->plusMesh - 1)];
    if (through->minusMesh > 0) r.current = r.current - s.meshCurrents[static_cast<std::size_t>(through->minusMesh - 1)];
    r.resistance = grid.resistance(*selected);
    if (isSource(grid.at(*selected).part)) {
        // A source: its own voltage, as a rise in the way the current flows,
        // and the power it delivers.
        r.voltage = static_cast<float>(through->voltageSign) * grid.voltage(*selected);
    } else {
        r.voltage = r.resistance * r.current;
    }
    r.power = static_cast<double>(r.voltage) * static_cast<double>(r.current);
    r.currentText = readOutCurrentLine(through->opening, r.current);
    r.voltageText = readOutVoltageLine(r.voltage);
    r.powerText = readOutPowerLine(r.power);
    return r;
}

}  // namespace

CircuitSolution solveCircuit(CircuitType type, const CircuitGrid& grid, std::optional<CellRef> selected) {
    const CircuitTypeRow& row = circuitTypeRow(type);
    CircuitSolution s;
    s.type = type;
    s.meshCount = row.meshCount;
    const int n = row.meshCount;

    for (int k = 0; k < n; ++k) {
        const MeshRow& mesh = meshRow(k + 1);
        s.coefficients[k][k] = resistanceSum(grid, mesh.resistanceOrder);
        s.sources[k] = sourceSum(grid, mesh.sourceOrder);
    }
    for (const BranchRow& branch : kSharedBranches) {
        if (branch.leftMesh >= n) break;
        const int k = branch.leftMesh - 1;
        s.coefficients[k][k + 1] = sharedCoefficient(grid, branch);
        s.coefficients[k + 1][k] = sharedCoefficient(grid, branch);
    }

    s.determinant = determinant(n, s.coefficients);
    s.solvable = s.determinant != 0.0f;
    for (int j = 0; j < n; ++j) {
        MeshMatrix replaced = s.coefficients;
        for (int k = 0; k < n; ++k) replaced[k][j] = s.sources[k];
        s.numerators[j] = determinant(n, replaced);
        s.meshCurrents[j] = quotient(s.numerators[j], s.determinant);
        if (!std::isfinite(s.meshCurrents[j])) s.solvable = false;
    }

    s.warning = warningFor(row, grid, s);
    for (int k = 0; k < n; ++k) {
        s.equations[k] = equationLine(row, s, k);
        s.currents[k] = meshCurrentLine(meshRow(k + 1).subscript, s.meshCurrents[k]);
    }
    s.readOut = readOutFor(grid, s, selected);
    return s;
}

}  // namespace orrimax::circuits
