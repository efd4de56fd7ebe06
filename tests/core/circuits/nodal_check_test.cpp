// The mesh solution's read-outs against an independent nodal solution of the
// same grid (modified nodal analysis in double precision): every cell of
// random circuits, resistors and sources alike, and the power balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "core/circuits/circuit_solution.h"
#include "grid_builder.h"

namespace orrimax::circuits {
namespace {

// The grid as a graph: columns x = 0 (left side), 2, 4 (inner branches) and
// 6 (right side). Nodes: the top wire at x = 0..6, the bottom wire at x = 0..6
// and the midpoints of the vertical branches at x = 0, 2, 4, 6 (x = 0 unused:
// the left side is one cell).
int topNode(int x) { return x; }
int bottomNode(int x) { return 7 + x; }
int middleNode(int x) { return 14 + x / 2; }
constexpr int kNodes = 18;

// A cell as a branch from node `from` to node `to`, its positive way: left to
// right, or upwards. `clockwise` is the way the cell's own mesh walks it:
// +1 along the positive way (left side, top), -1 against it (right side,
// bottom, and an inner branch, the right side of the mesh on its left).
struct Branch {
    CellRef cell;
    int from, to;
    int column;  // rightmost column the branch touches
    int clockwise;
};

std::vector<Branch> branches() {
    std::vector<Branch> b;
    for (int i = 0; i < 6; ++i) b.push_back({wide(i), topNode(i), topNode(i + 1), i + 1, +1});
    for (int i = 0; i < 6; ++i) b.push_back({wide(6 + i), bottomNode(i), bottomNode(i + 1), i + 1, -1});
    b.push_back({tall(0), bottomNode(0), topNode(0), 0, +1});
    for (int k = 0; k < 3; ++k) {
        const int x = 2 + 2 * k;
        b.push_back({tall(1 + 2 * k), middleNode(x), topNode(x), x, -1});
        b.push_back({tall(2 + 2 * k), bottomNode(x), middleNode(x), x, -1});
    }
    return b;
}

// Branch currents along each branch's positive way, from Kirchhoff's current
// law at every node and V(to) - V(from) = E - R·I on every branch; the bottom
// left corner is at 0 V. Nothing when the circuit has no single solution.
std::optional<std::vector<double>> nodalCurrents(const CircuitGrid& grid, const std::vector<Branch>& used) {
    const int nb = static_cast<int>(used.size());
    const int n = kNodes + nb;
    std::vector<std::vector<double>> a(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
    auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    std::array<bool, kNodes> touched{};
    for (int k = 0; k < nb; ++k) {
        const Branch& br = used[static_cast<std::size_t>(k)];
        touched[static_cast<std::size_t>(br.from)] = touched[static_cast<std::size_t>(br.to)] = true;
        at(br.from, kNodes + k) += 1.0;  // leaves `from`
        at(br.to, kNodes + k) -= 1.0;    // enters `to`
        const int row = kNodes + k;
        at(row, br.to) += 1.0;
        at(row, br.from) -= 1.0;
        at(row, kNodes + k) += grid.resistance(br.cell);
        at(row, n) = grid.voltage(br.cell);
    }
    // Ground, and nodes no branch touches held at 0 V.
    for (int v = 0; v < kNodes; ++v) {
        if (v == bottomNode(0) || !touched[static_cast<std::size_t>(v)]) {
            for (int c = 0; c <= n; ++c) at(v, c) = 0.0;
            at(v, v) = 1.0;
        }
    }
    for (int c = 0; c < n; ++c) {  // Gaussian elimination with partial pivoting
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(at(r, c)) > std::fabs(at(pivot, c))) pivot = r;
        if (std::fabs(at(pivot, c)) < 1e-9) return std::nullopt;
        std::swap(a[static_cast<std::size_t>(c)], a[static_cast<std::size_t>(pivot)]);
        for (int r = 0; r < n; ++r) {
            if (r == c || at(r, c) == 0.0) continue;
            const double f = at(r, c) / at(c, c);
            for (int k = c; k <= n; ++k) at(r, k) -= f * at(c, k);
        }
    }
    std::vector<double> current(static_cast<std::size_t>(nb));
    for (int k = 0; k < nb; ++k) current[static_cast<std::size_t>(k)] = at(kNodes + k, n) / at(kNodes + k, kNodes + k);
    return current;
}

TEST(NodalCheck, DefaultCircuitSourceDeliversOneHundredAndEightWatts) {
    const auto s = solveCircuit(CircuitType::ThreeBranch, CircuitGrid::defaultCircuit(), tall(0));
    std::vector<Branch> used = branches();
    const auto current = nodalCurrents(CircuitGrid::defaultCircuit(), used);
    ASSERT_TRUE(current.has_value());
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (!(used[k].cell == tall(0))) continue;
        EXPECT_NEAR((*current)[k], 9.0, 1e-12);
        EXPECT_NEAR(12.0 * (*current)[k], 108.0, 1e-10);
    }
    ASSERT_TRUE(s.readOut.has_value());
    EXPECT_EQ(s.readOut->current, 9.0f);
    EXPECT_EQ(s.readOut->voltage, 12.0f);
    EXPECT_EQ(s.readOut->power, 108.0);
}

// Every cell of random circuits of each type: its read-out current is the
// nodal current the way its mesh is walked; a resistor shows V = R·I and
// P = R·I², a source its voltage as a rise the way that current flows and the
// power E·I it delivers. What the sources deliver the resistors take.
TEST(NodalCheck, EveryCellOfRandomCircuitsAgreesWithTheNodalSolution) {
    std::mt19937 rng(29104);
    std::uniform_real_distribution<float> ohms(1.0f, 20.0f), volts(-24.0f, 24.0f);
    std::uniform_int_distribution<int> kind(0, 9);
    const std::vector<Branch> all = branches();
    int compared = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const auto type = static_cast<CircuitType>(trial % 3);
        const int lastColumn = 2 + 2 * (trial % 3);
        CircuitGrid grid;
        std::vector<Branch> used;
        for (const Branch& b : all) {
            if (b.column > lastColumn) continue;
            used.push_back(b);
            const int k = kind(rng);
            // Whole volts and quarter ohms keep the single-precision sums exact-ish.
            if (k < 5) grid.at(b.cell) = testing::resistor(std::round(ohms(rng) * 4) / 4);
            else if (k < 7) grid.at(b.cell) = testing::forwards(std::round(volts(rng)));
            else if (k < 8) grid.at(b.cell) = testing::backwards(std::round(volts(rng)));
        }
        const auto nodal = nodalCurrents(grid, used);
        // A loop of wires and sources alone has no single solution either way.
        if (!nodal || !solveCircuit(type, grid, std::nullopt).solvable) continue;
        double scale = 1;
        for (std::size_t k = 0; k < used.size(); ++k)
            scale = std::max({scale, std::fabs((*nodal)[k]), std::fabs(double(grid.voltage(used[k].cell)))});
        double delivered = 0, taken = 0;
        for (std::size_t k = 0; k < used.size(); ++k) {
            const Branch& b = used[k];
            const auto s = solveCircuit(type, grid, b.cell);
            ASSERT_TRUE(s.readOut.has_value());
            const double along = b.clockwise * (*nodal)[k];  // the way the read-out counts it
            const double e = grid.voltage(b.cell), r = grid.resistance(b.cell);
            SCOPED_TRACE(::testing::Message() << "trial " << trial << ", "
                                              << (b.cell.orientation == Orientation::Vertical ? "tall " : "wide ")
                                              << b.cell.index);
            EXPECT_NEAR(s.readOut->current, along, 1e-4 * scale);
            if (isSource(grid.at(b.cell).part)) {
                EXPECT_EQ(s.readOut->voltage, b.clockwise * e);
                EXPECT_NEAR(s.readOut->power, e * (*nodal)[k], 1e-3 * scale * scale);
                delivered += s.readOut->power;
            } else {
                EXPECT_NEAR(s.readOut->voltage, r * along, 1e-4 * scale * (1 + r));
                EXPECT_NEAR(s.readOut->power, r * along * along, 1e-3 * scale * scale * (1 + r));
                taken += s.readOut->power;
            }
            ++compared;
        }
        EXPECT_NEAR(delivered, taken, 1e-2 * scale * scale) << "trial " << trial;
        if (HasFailure()) return;
    }
    EXPECT_GT(compared, 3000);  // most random circuits have a single solution
}

}  // namespace
}  // namespace orrimax::circuits
