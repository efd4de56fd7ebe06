// The mesh solution's read-outs against an independent nodal solution of the
// same grid (modified nodal analysis in double precision): every cell of
// random circuits, resistors and sources alike, and the power balance; and
// circuits whose resistances span many decades, where a large shared
// resistance must not cost the shown figures their digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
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

// Node voltages (kNodes of them) and then the branch currents along each
// branch's positive way, from Kirchhoff's current law at every node and
// V(to) - V(from) = E - R·I on every branch; the bottom left corner is at
// 0 V. Nothing when the circuit has no single solution.
std::optional<std::vector<double>> nodalSolution(const CircuitGrid& grid, const std::vector<Branch>& used) {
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
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) x[static_cast<std::size_t>(k)] = at(k, n) / at(k, k);
    return x;
}

// The branch currents alone.
std::optional<std::vector<double>> nodalCurrents(const CircuitGrid& grid, const std::vector<Branch>& used) {
    auto x = nodalSolution(grid, used);
    if (!x) return std::nullopt;
    return std::vector<double>(x->begin() + kNodes, x->end());
}

// A random circuit: trial t is of circuit type t % 3, and each of its cells
// holds what `draw` gives (nothing: a wire).
struct RandomCircuit {
    CircuitType type;
    CircuitGrid grid;
    std::vector<Branch> used;
};
template <class Draw>
RandomCircuit randomCircuit(int trial, Draw& draw) {
    RandomCircuit c{static_cast<CircuitType>(trial % 3), {}, {}};
    const int lastColumn = 2 + 2 * (trial % 3);
    for (const Branch& b : branches()) {
        if (b.column > lastColumn) continue;
        c.used.push_back(b);
        if (const auto cell = draw()) c.grid.at(b.cell) = *cell;
    }
    return c;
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
    // Whole volts and quarter ohms keep the single-precision sums exact-ish.
    const auto draw = [&]() -> std::optional<Cell> {
        const int k = kind(rng);
        if (k < 5) return testing::resistor(std::round(ohms(rng) * 4) / 4);
        if (k < 7) return testing::forwards(std::round(volts(rng)));
        if (k < 8) return testing::backwards(std::round(volts(rng)));
        return std::nullopt;
    };
    int compared = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const auto [type, grid, used] = randomCircuit(trial, draw);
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

// A small resistance beside or behind a large shared one: 12 V through 1 ohm
// into 1 Mohm parallel to 1 ohm is 6 V across each, 6 A round the loop. Taken
// in single precision, R11·R22 − R12² = 1000001² − 1000000² came out 2097152
// for 2000001: 5.91 A and 5.72 V across the 1 Mohm.
TEST(NodalCheck, LargeSharedResistancesKeepTheirDigits) {
    struct Case {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        std::vector<std::string> meshLines;
        CellRef probe;
        std::string current, voltage, power;
    };
    using testing::build;
    using testing::forwards;
    using testing::resistor;
    const Case cases[] = {
        {"two branches, 1 Mohm across 1 ohm", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(1)}, {tall(1), resistor(1e6f)}, {tall(3), resistor(1)}}),
         {"i₁ = 6.00 A", "i₂ = 6.00 A"}, tall(1), "i₁ - i₂ =  .00 A", "V = 6.00 V", "P = .00 W"},
        {"two branches, the source of that circuit", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(1)}, {tall(1), resistor(1e6f)}, {tall(3), resistor(1)}}),
         {"i₁ = 6.00 A", "i₂ = 6.00 A"}, tall(0), "i₁ =  6.00 A", "V = 12.00 V", "P = 72.00 W"},
        // Single-precision sums held 1000000.1 as 1000000.125: 45.78 A.
        {"two branches, 0.1 ohm beside 1 Mohm", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(0.1f)}, {tall(1), resistor(1e6f)}, {tall(3), resistor(0.1f)}}),
         {"i₁ = 60.00 A", "i₂ = 60.00 A"}, wide(0), "i₁ =  60.00 A", "V = 6.00 V", "P = 360.00 W"},
        {"three branches, two 1 Mohm branches", CircuitType::ThreeBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(1)}, {tall(1), resistor(1e6f)}, {wide(2), resistor(1)},
                {tall(3), resistor(1e6f)}, {wide(4), resistor(1)}, {tall(5), resistor(1)}}),
         {"i₁ = 3.00 A", "i₂ = 3.00 A", "i₃ = 3.00 A"}, tall(3), "i₂ - i₃ =  .00 A", "V = 6.00 V", "P = .00 W"},
        // A 9 V battery, 0.5 ohm inside, 220 kohm and 470 kohm across the line,
        // 2.2 ohm and 3.3 ohm in it: 1.50 A, 4.95 V over the 3.3 ohm (was 1.49
        // A and 4.91 V).
        {"three branches, 220 kohm and 470 kohm across the line", CircuitType::ThreeBranch,
         build({{tall(0), forwards(9)}, {wide(0), resistor(0.5f)}, {tall(1), resistor(220000)}, {wide(2), resistor(2.2f)},
                {tall(3), resistor(470000)}, {tall(5), resistor(3.3f)}}),
         {"i₁ = 1.50 A", "i₂ = 1.50 A", "i₃ = 1.50 A"}, tall(5), "i₃ =  1.50 A", "V = 4.95 V", "P = 7.42 W"},
    };
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, c.grid, c.probe);
        EXPECT_TRUE(s.solvable) << c.name;
        for (std::size_t k = 0; k < c.meshLines.size(); ++k) EXPECT_EQ(s.currents[k], c.meshLines[k]) << c.name;
        ASSERT_TRUE(s.readOut.has_value()) << c.name;
        EXPECT_EQ(s.readOut->currentText, c.current) << c.name;
        EXPECT_EQ(s.readOut->voltageText, c.voltage) << c.name;
        EXPECT_EQ(s.readOut->powerText, c.power) << c.name;
    }
}

// Random circuits whose resistances span seven decades (0.1 ohm to 1 Mohm,
// three significant digits): every shown current, voltage and power of every
// cell, and every mesh current, lies within half a unit of its last shown
// digit (0.005) of the nodal solution, beyond what narrowing the figure to
// single precision moves it. A resistor's voltage is taken from the node
// voltages, so a small current through a large resistance is checked as the
// voltage it makes.
TEST(NodalCheck, WideRangesAgreeWithTheNodalSolutionAtTheShownDigits) {
    std::mt19937 rng(61042);
    std::uniform_real_distribution<double> decade(-1.0, 6.0);
    std::uniform_int_distribution<int> kind(0, 19), volts(1, 50);
    const auto threeDigits = [](double x) {
        const double unit = std::pow(10.0, std::floor(std::log10(x)) - 2);
        return static_cast<float>(std::round(x / unit) * unit);
    };
    const auto within = [](double shown, double want) {
        return std::fabs(shown - want) <= 0.005 + std::fabs(want) * 0x1p-23;
    };
    const auto draw = [&]() -> std::optional<Cell> {
        const int k = kind(rng);
        if (k < 9) return testing::resistor(threeDigits(std::pow(10.0, decade(rng))));
        if (k < 12) return testing::forwards(static_cast<float>(volts(rng)));
        if (k < 14) return testing::backwards(static_cast<float>(volts(rng)));
        return std::nullopt;
    };
    for (int trial = 0; trial < 1500; ++trial) {
        const auto [type, grid, used] = randomCircuit(trial, draw);
        const auto nodal = nodalSolution(grid, used);
        const auto whole = solveCircuit(type, grid, std::nullopt);
        if (!nodal) {
            EXPECT_FALSE(whole.solvable) << "trial " << trial;
            continue;
        }
        ASSERT_TRUE(whole.solvable) << "trial " << trial;
        const auto node = [&](int v) { return (*nodal)[static_cast<std::size_t>(v)]; };
        const auto along = [&](std::size_t k) { return used[k].clockwise * (*nodal)[kNodes + k]; };
        // Mesh k's current is the current along its first top cell.
        for (std::size_t k = 0; k < used.size(); ++k) {
            const CellRef c = used[k].cell;
            if (c.orientation == Orientation::Horizontal && c.index < 6 && c.index % 2 == 0) {
                const double i = whole.meshCurrents[static_cast<std::size_t>(c.index / 2)];
                EXPECT_TRUE(within(static_cast<float>(i), along(k))) << "trial " << trial << " mesh " << c.index / 2 + 1;
            }
        }
        for (std::size_t k = 0; k < used.size(); ++k) {
            const Branch& b = used[k];
            const auto s = solveCircuit(type, grid, b.cell);
            ASSERT_TRUE(s.readOut.has_value());
            SCOPED_TRACE(::testing::Message() << "trial " << trial << ", "
                                              << (b.cell.orientation == Orientation::Vertical ? "tall " : "wide ")
                                              << b.cell.index);
            const double i = along(k);
            const double drop = b.clockwise * (node(b.from) - node(b.to));  // the way the current is counted
            const bool source = isSource(grid.at(b.cell).part);
            const double v = source ? -drop : drop;  // a source shows its rise
            EXPECT_TRUE(within(s.readOut->current, i)) << s.readOut->currentText << " for " << i;
            EXPECT_TRUE(within(s.readOut->voltage, v)) << s.readOut->voltageText << " for " << v;
            EXPECT_TRUE(within(s.readOut->power, v * i)) << s.readOut->powerText << " for " << v * i;
        }
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace orrimax::circuits
