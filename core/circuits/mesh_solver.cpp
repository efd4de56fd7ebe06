#include "core/circuits/circuit_solution.h"

#include <cmath>

#include "core/circuits/circuit_text.h"
#include "core/circuits/mesh_ladder.h"
#include "core/numbers/exact_sum.h"
#include "core/numbers/number_text.h"

namespace orrimax::circuits {

namespace {

double value(float x) { return static_cast<double>(x); }

// Sum of the cells' resistances, exact and rounded once, so a small
// resistance beside large ones that cancel is not lost (1e20, 5 and -1e20
// ohms make 5 ohms, where double steps gave 0), and a mesh whose every
// resistance was typed "-0" sums to 0 rather than -0 (shown "(-0 Ω)").
double resistanceSum(const CircuitGrid& grid, std::span<const CellRef> cells) {
    ExactSum sum;
    for (CellRef c : cells) sum.add(value(grid.resistance(c)));
    return sum.value();
}

double sourceSum(const CircuitGrid& grid, std::span<const SignedCell> cells) {
    VoltageSum sum;
    for (const SignedCell& c : cells) sum.add(grid.voltage(c.cell), c.sign);
    return sum.value();
}

// -(upper + lower): negation is exact; subtracting from +0 keeps an empty
// branch at 0 rather than -0.
double sharedCoefficient(const CircuitGrid& grid, const BranchRow& branch) {
    const double sum = exactTotal({value(grid.resistance(branch.upper)), value(grid.resistance(branch.lower))});
    return 0.0 - sum;
}

// A figure as shown: single precision.
float shown(double x) { return static_cast<float>(x); }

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
        const bool noResistance = type.meshCount == 1 && s.coefficients[0][0] == 0.0;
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
        line += singleText(s.coefficients[k][j]) + " Ω)i" + std::string(meshRow(j + 1).subscript);
    }
    line += std::string(type.equalsText) + singleText(s.sources[k]) + " V";
    return line;
}

std::optional<ReadOut> readOutFor(const CircuitGrid& grid, const CircuitSolution& s, std::optional<CellRef> selected) {
    if (!selected) return std::nullopt;
    const auto through = cellCurrent(*selected, s.meshCount);
    if (!through) return std::nullopt;
    // A shared branch carries i(k) − i(k+1), solved for directly, so the
    // small current through a large shared resistance keeps its digits.
    const auto plus = static_cast<std::size_t>(through->plusMesh - 1);
    const double current = through->minusMesh > 0 ? s.branchCurrents[plus] : s.meshCurrents[plus];
    ReadOut r;
    r.resistance = grid.resistance(*selected);
    double voltage = 0.0;
    if (isSource(grid.at(*selected).part)) {
        // A source: its own voltage, as a rise in the way the current flows,
        // and the power it delivers.
        voltage = static_cast<double>(through->voltageSign) * value(grid.voltage(*selected));
    } else {
        voltage = value(r.resistance) * current;
    }
    r.current = shown(current);
    r.voltage = shown(voltage);
    r.power = voltage * current;
    r.currentText = readOutCurrentLine(through->opening, r.current);
    r.voltageText = readOutVoltageLine(r.voltage);
    r.powerText = readOutPowerLine(r.power);
    r.currentCompact = readOutCurrentLine(through->opening, r.current, FigureForm::Exponent);
    r.voltageCompact = readOutVoltageLine(r.voltage, FigureForm::Exponent);
    r.powerCompact = readOutPowerLine(r.power, FigureForm::Exponent);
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

    const LadderSolution x = solveLadder(grid, n);
    s.determinant = x.determinant;
    // A current beyond single precision's range is a figure that cannot be
    // shown ("—"), not a missing solution.
    s.solvable = s.determinant != 0.0;
    for (int j = 0; j < n; ++j) {
        s.numerators[j] = x.numerators[j];
        s.meshCurrents[j] = x.meshCurrents[j];
    }
    for (int k = 0; k + 1 < n; ++k) s.branchCurrents[k] = x.branchCurrents[k];

    s.warning = warningFor(row, grid, s);
    for (int k = 0; k < n; ++k) {
        s.equations[k] = equationLine(row, s, k);
        s.currents[k] = meshCurrentLine(meshRow(k + 1).subscript, shown(s.meshCurrents[k]));
        s.currentsCompact[k] = meshCurrentLine(meshRow(k + 1).subscript, shown(s.meshCurrents[k]), FigureForm::Exponent);
    }
    s.readOut = readOutFor(grid, s, selected);
    return s;
}

}  // namespace orrimax::circuits
