// The mesh solution against series-parallel reduction. Each circuit type is a
// ladder: what mesh 1, 2 and 3 have to themselves (A, B, C) and the two
// shared branches (S, T). One source at a time sees the others as series and
// parallel combinations; the currents it drives split at each junction in
// the ratio of the two ways on; superposition adds the sources. Every step
// adds, multiplies or divides resistances of like sign, so the reference
// keeps its digits with resistances decades apart, where mesh determinants
// taken from R11, R12 and R22 lose a milliohm beside a gigaohm.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <cmath>
#include <random>
#include <vector>

#include "core/circuits/circuit_solution.h"
#include "grid_builder.h"

namespace orrimax::circuits {
namespace {

enum Place { PlaceA, PlaceS, PlaceB, PlaceT, PlaceC };
constexpr int kPlaces = 5;

// The ladder place of a cell and the sign that turns its stored rise (left to
// right, or upwards) into a rise the way the place's current is counted:
// clockwise round its own mesh, and downwards in a shared branch.
struct CellPlaceSign {
    CellRef cell;
    int place;
    int sign;
};

std::vector<CellPlaceSign> ladderCells(int meshes) {
    std::vector<CellPlaceSign> cells;
    const std::array<int, 3> own{PlaceA, PlaceB, PlaceC};
    for (int m = 0; m < meshes; ++m) {
        const int place = own[static_cast<std::size_t>(m)];
        for (int i : {2 * m, 2 * m + 1}) {
            cells.push_back({wide(i), place, +1});     // top: left to right
            cells.push_back({wide(6 + i), place, -1});  // bottom: right to left
        }
        // The right side: its own, or shared with the mesh beyond it.
        const int right = m + 1 < meshes ? (m == 0 ? PlaceS : PlaceT) : place;
        cells.push_back({tall(1 + 2 * m), right, -1});
        cells.push_back({tall(2 + 2 * m), right, -1});
    }
    cells.push_back({tall(0), PlaceA, +1});
    return cells;
}

double parallel(double x, double y) { return x * y / (x + y); }

// Currents (A) at the five places for a rise e (V) at `place`, clockwise or
// downwards as above; the places a circuit of fewer meshes lacks carry 0.
std::array<double, kPlaces> driven(int meshes, const std::array<double, kPlaces>& r, int place, double e) {
    const double a = r[PlaceA], s = r[PlaceS], b = r[PlaceB], t = r[PlaceT], c = r[PlaceC];
    std::array<double, kPlaces> i{};
    // Splits the current into mesh 2 between T and C, or the current out of
    // mesh 2 between S and A.
    const auto intoC = [&] {
        if (meshes < 3) return;
        i[PlaceT] = i[PlaceB] * c / (t + c);
        i[PlaceC] = i[PlaceB] * t / (t + c);
    };
    const auto intoA = [&] {
        i[PlaceS] = -i[PlaceB] * a / (s + a);
        i[PlaceA] = i[PlaceB] * s / (s + a);
    };
    const double rightOfS = meshes == 3 ? b + parallel(t, c) : b;
    const double leftOfT = b + parallel(s, a);
    switch (place) {
        case PlaceA:
            if (meshes == 1) {
                i[PlaceA] = e / a;
                break;
            }
            i[PlaceA] = e / (a + parallel(s, rightOfS));
            i[PlaceS] = i[PlaceA] * rightOfS / (s + rightOfS);
            i[PlaceB] = i[PlaceA] * s / (s + rightOfS);
            intoC();
            break;
        case PlaceS:
            i[PlaceS] = e / (s + parallel(a, rightOfS));
            i[PlaceA] = i[PlaceS] * rightOfS / (a + rightOfS);
            i[PlaceB] = -i[PlaceS] * a / (a + rightOfS);
            intoC();
            break;
        case PlaceB:
            i[PlaceB] = e / (b + parallel(a, s) + (meshes == 3 ? parallel(c, t) : 0.0));
            intoA();
            intoC();
            break;
        case PlaceT:
            i[PlaceT] = e / (t + parallel(c, leftOfT));
            i[PlaceC] = -i[PlaceT] * leftOfT / (c + leftOfT);
            i[PlaceB] = i[PlaceT] * c / (c + leftOfT);
            intoA();
            break;
        case PlaceC:
            i[PlaceC] = e / (c + parallel(t, leftOfT));
            i[PlaceT] = -i[PlaceC] * leftOfT / (t + leftOfT);
            i[PlaceB] = i[PlaceC] * t / (t + leftOfT);
            intoA();
            break;
    }
    return i;
}

struct Reference {
    std::array<double, kPlaces> current{};
    std::array<double, kPlaces> scale{};  // the sum of the sources' shares' sizes
};

// A source's voltage as the decimal its float reads as (the shortest text
// that reads back to it): a typed 12.34 V drives 12.34 V, not the float's
// 12.340000152587890625.
double typedVolts(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

Reference superposed(int meshes, const CircuitGrid& grid, const std::vector<CellPlaceSign>& cells) {
    std::array<double, kPlaces> r{};
    for (const auto& c : cells) r[static_cast<std::size_t>(c.place)] += grid.resistance(c.cell);
    Reference ref;
    for (const auto& c : cells) {
        const double e = c.sign * typedVolts(grid.voltage(c.cell));
        if (e == 0.0) continue;
        const auto share = driven(meshes, r, c.place, e);
        for (std::size_t p = 0; p < kPlaces; ++p) {
            ref.current[p] += share[p];
            ref.scale[p] += std::fabs(share[p]);
        }
    }
    return ref;
}

constexpr std::array<int, 3> kMeshPlaces{PlaceA, PlaceB, PlaceC};

// Resistances from a milliohm to a gigaohm, three significant digits, one
// resistor at every place of the ladder and up to three sources anywhere:
// every mesh current and the read-out of every shared branch and resistor
// agree with the reduction to a part in 10^12 of the sources' shares (the
// read-outs as shown, to single precision).
TEST(LadderCheck, ResistancesDecadesApartKeepTheirDigits) {
    std::mt19937 rng(61042);
    std::uniform_real_distribution<double> decade(-3.0, 9.0), volts(-30.0, 30.0);
    std::uniform_int_distribution<int> meshCount(1, 3), sourceCount(1, 3);
    const auto threeDigits = [](double x) {
        const double unit = std::pow(10.0, std::floor(std::log10(x)) - 2);
        return static_cast<float>(std::round(x / unit) * unit);
    };
    for (int trial = 0; trial < 3000; ++trial) {
        const int meshes = meshCount(rng);
        const auto cells = ladderCells(meshes);
        const auto pick = [&](auto keep) {
            std::vector<CellPlaceSign> some;
            for (const auto& c : cells)
                if (keep(c)) some.push_back(c);
            return some[std::uniform_int_distribution<std::size_t>(0, some.size() - 1)(rng)];
        };
        CircuitGrid grid;
        for (int place = 0; place < kPlaces; ++place) {
            if (place == PlaceS && meshes < 2) continue;
            if ((place == PlaceT || place == PlaceC) && meshes < 3) continue;
            if (place == PlaceB && meshes < 2) continue;
            const auto at = pick([&](const CellPlaceSign& c) { return c.place == place; });
            grid.at(at.cell) = testing::resistor(threeDigits(std::pow(10.0, decade(rng))));
        }
        for (int k = sourceCount(rng); k > 0; --k) {
            const auto at = pick([&](const CellPlaceSign& c) { return grid.at(c.cell).part == Component::Wire; });
            grid.at(at.cell) = testing::forwards(static_cast<float>(std::round(volts(rng) * 100) / 100));
        }
        const Reference ref = superposed(meshes, grid, cells);
        const auto type = static_cast<CircuitType>(meshes - 1);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ", " << meshes << " meshes");

        const auto whole = solveCircuit(type, grid, std::nullopt);
        ASSERT_TRUE(whole.solvable);
        for (int m = 0; m < meshes; ++m) {
            const auto p = static_cast<std::size_t>(kMeshPlaces[static_cast<std::size_t>(m)]);
            EXPECT_NEAR(whole.meshCurrents[static_cast<std::size_t>(m)], ref.current[p], 1e-12 * ref.scale[p])
                << "i" << m + 1;
        }
        for (const auto& c : cells) {
            if (grid.at(c.cell).part != Component::Resistor) continue;
            const auto p = static_cast<std::size_t>(c.place);
            const double i = ref.current[p], r = grid.resistance(c.cell);
            const auto s = solveCircuit(type, grid, c.cell);
            ASSERT_TRUE(s.readOut.has_value());
            const double shownSlack = std::ldexp(std::fabs(i), -23) + 1e-12 * ref.scale[p];
            EXPECT_NEAR(s.readOut->current, i, shownSlack) << s.readOut->currentText;
            EXPECT_NEAR(s.readOut->voltage, r * i, r * shownSlack) << s.readOut->voltageText;
            EXPECT_NEAR(s.readOut->power, r * i * i, 2 * r * std::fabs(i) * 1e-12 * ref.scale[p] + 1e-12 * r * i * i)
                << s.readOut->powerText;
        }
        if (HasFailure()) return;
    }
}

// Worked cases: the figures as shown, and circuits that have no single
// solution whatever their sizes.
TEST(LadderCheck, WorkedCircuits) {
    struct Case {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        CellRef selected;
        const char* current1;
        const char* readOutCurrent;
        const char* readOutVoltage;
    };
    using testing::build;
    using testing::forwards;
    using testing::resistor;
    const Case cases[] = {
        // 12 V through 1 mΩ into 1 GΩ parallel to 2 mΩ: 3 mΩ round the loop
        // (3999.91 A when the determinant was taken as R11·R22 − R12²).
        {"milliohms_beside_a_gigaohm", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(0.001f)}, {tall(1), resistor(1e9f)}, {tall(3), resistor(0.002f)}}),
         wide(0), "i₁ = 4000.00 A", "i₁ =  4000.00 A", "V = 4.00 V"},
        // The same; the gigaohm carries 8 nA with 8 V across it.
        {"gigaohm_branch", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(0.001f)}, {tall(1), resistor(1e9f)}, {tall(3), resistor(0.002f)}}),
         tall(1), "i₁ = 4000.00 A", "i₁ - i₂ =  .00 A", "V = 8.00 V"},
        // Mesh 1 and mesh 3 hold no resistance of their own: the shared
        // branches' 100 nΩ and 0.1 Ω carry any current at all round the
        // outer loop. Such a circuit showed 385146107027521536.00 A.
        {"no_single_solution_with_sizes_apart", CircuitType::ThreeBranch,
         build({{tall(0), forwards(2)}, {tall(1), resistor(1e-7f)}, {tall(4), resistor(0.1f)}}), tall(4), "i₁ = — A",
         "i₂ - i₃ =  — A", "V = — V"},
    };
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, c.grid, c.selected);
        ASSERT_TRUE(s.readOut.has_value()) << c.name;
        EXPECT_EQ(s.currents[0], c.current1) << c.name;
        EXPECT_EQ(s.readOut->currentText, c.readOutCurrent) << c.name;
        EXPECT_EQ(s.readOut->voltageText, c.readOutVoltage) << c.name;
    }
}

}  // namespace
}  // namespace orrimax::circuits
