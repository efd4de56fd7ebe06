#include "core/circuits/mesh_ladder.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/numbers/exact_sum.h"

namespace orrimax::circuits {

void VoltageSum::add(float volts, int sign) {
    const double e = static_cast<double>(volts);
    approx_ = sign > 0 ? approx_ + e : approx_ - e;
    if (!exact_) return;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, volts);
    const auto typed = std::isfinite(volts) && written.ec == std::errc()
                           ? numbers::ExactDecimal::read(std::string_view(text, static_cast<std::size_t>(written.ptr - text)))
                           : std::nullopt;
    exact_ = typed ? (sign > 0 ? sum(*exact_, *typed) : difference(*exact_, *typed)) : std::nullopt;
}

double VoltageSum::value() const {
    const std::optional<double> rounded = exact_ ? exact_->rounded(17) : std::nullopt;
    return rounded ? *rounded : approx_;
}

namespace {

// The parts of the ladder, in its order along the grid.
enum Part : std::size_t { PartA, PartS, PartB, PartT, PartC, kParts };
constexpr std::array<Part, kMaxMeshes> kOwnPart{PartA, PartB, PartC};
constexpr std::array<Part, kMaxMeshes - 1> kSharedPart{PartS, PartT};

struct Ladder {
    std::array<double, kParts> resistance{1.0, 0.0, 1.0, 0.0, 1.0};  // ohms
    std::array<double, kParts> rise{};                               // volts
};

// The shared branch `cell` lies in, as the mesh on its left (0: none).
int sharedBranchOf(CellRef cell, int meshCount) {
    for (const BranchRow& branch : kSharedBranches)
        if (branch.leftMesh < meshCount && (branch.upper == cell || branch.lower == cell)) return branch.leftMesh;
    return 0;
}

Ladder ladderOf(const CircuitGrid& grid, int meshCount) {
    Ladder l;
    std::array<VoltageSum, kParts> rises{};
    for (int k = 1; k <= meshCount; ++k) {
        const MeshRow& mesh = meshRow(k);
        const Part own = kOwnPart[static_cast<std::size_t>(k - 1)];
        // Summed exactly: resistances that cancel keep the small ones beside them.
        ExactSum r;
        for (CellRef c : mesh.resistanceOrder)
            if (sharedBranchOf(c, meshCount) == 0) r.add(static_cast<double>(grid.resistance(c)));
        l.resistance[own] = r.value();
        // A shared branch's rise is counted the way the mesh on its left walks it.
        for (const SignedCell& c : mesh.sourceOrder) {
            const int branch = sharedBranchOf(c.cell, meshCount);
            if (branch != 0 && branch != k) continue;
            const Part part = branch == 0 ? own : kSharedPart[static_cast<std::size_t>(branch - 1)];
            rises[part].add(grid.voltage(c.cell), c.sign);
        }
    }
    for (std::size_t p = 0; p < kParts; ++p) l.rise[p] = rises[p].value();
    for (const BranchRow& branch : kSharedBranches) {
        if (branch.leftMesh >= meshCount) break;
        l.resistance[kSharedPart[static_cast<std::size_t>(branch.leftMesh - 1)]] = exactTotal(
            {static_cast<double>(grid.resistance(branch.upper)), static_cast<double>(grid.resistance(branch.lower))});
    }
    return l;
}

}  // namespace

LadderSolution solveLadder(const CircuitGrid& grid, int meshCount) {
    const Ladder l = ladderOf(grid, meshCount);
    const double a = l.resistance[PartA], s = l.resistance[PartS], b = l.resistance[PartB];
    const double t = l.resistance[PartT], c = l.resistance[PartC];
    const double rightOfS = (b * c) + (b * t) + (c * t);  // B·(C + T) + C·T
    const double leftOfT = (a * b) + (a * s) + (b * s);   // A·(B + S) + B·S
    const double ac = a * c, at = a * t, sc = s * c, st = s * t;
    const double i1i1 = rightOfS + sc + st, i1i2 = sc + st;
    const double i2i2 = ac + at + sc + st, i2i3 = at + st;
    const double i3i3 = leftOfT + at + st;
    // G(p, q), rows and columns in the order A, S, B, T, C.
    const std::array<std::array<double, kParts>, kParts> g{{
        {i1i1, rightOfS, i1i2, sc, st},
        {rightOfS, rightOfS + ac + at, -(ac + at), -ac, -at},
        {i1i2, -(ac + at), i2i2, ac + sc, i2i3},
        {sc, -ac, ac + sc, ac + sc + leftOfT, -leftOfT},
        {st, -at, i2i3, -leftOfT, i3i3},
    }};
    LadderSolution x;
    x.determinant = (a * i1i1) + (s * rightOfS);
    std::array<double, kParts> current{};
    for (std::size_t p = 0; p < kParts; ++p) {
        double n = 0.0;
        for (std::size_t q = 0; q < kParts; ++q) n = n + (g[p][q] * l.rise[q]);
        current[p] = n / x.determinant;
        for (std::size_t k = 0; k < kMaxMeshes; ++k)
            if (kOwnPart[k] == p) x.numerators[k] = n;
    }
    for (std::size_t k = 0; k < kMaxMeshes; ++k) x.meshCurrents[k] = current[kOwnPart[k]];
    for (std::size_t k = 0; k + 1 < kMaxMeshes; ++k) x.branchCurrents[k] = current[kSharedPart[k]];
    return x;
}

}  // namespace orrimax::circuits
