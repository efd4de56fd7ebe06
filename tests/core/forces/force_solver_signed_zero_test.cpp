// The force-diagram solver reads a zero typed with a minus sign ("-0",
// "-0.0", "-.0e3") as the zero it is: every text is the one a typed 0 gives.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "core/forces/diagram_model.h"
#include "core/forces/force_solver.h"
#include "core/numbers/number_text.h"

namespace orrimax::forces {
namespace {

std::string describe(const Solution& s) {
    std::string out = s.mainText + " | style ";
    out += s.style ? (*s.style == TextStyle::Warning ? "warning" : "result") : "kept";
    for (const auto& l : s.lines) out += " | " + (l ? *l : std::string("(kept)"));
    return out;
}

// Worked rows: the -0 read as the double -0 divided to the other infinity,
// and the texts parted from those of a typed 0.
TEST(ForceSolverSignedZero, WorkedRows) {
    struct Row {
        int situation;
        RowValues rows;
        int zeroRow;
        const char* expected;  // the main text with 0 and with -0
    };
    const Row rows[] = {
        // A: no mass pulled by 10 N: a = 10 / 0.
        {1, {0, 10, 0, 0.2f, 0.3f, 9.8f, 0}, 0, "a = --m/s²"},
        // C: no mass on a 30º ramp, pulled up by 10 N: a = -10 / 0.
        {3, {0, 30, 10, 0, 9.8f, 0.2f, 0.3f}, 0, "Insufficient gravity component to overcome other components"},
    };
    for (const Row& row : rows) {
        for (bool friction : {true, false}) {
            RowValues minus = row.rows;
            minus[static_cast<std::size_t>(row.zeroRow)] = -0.0f;
            const Solution zero = solveSituation(row.situation, row.rows, friction);
            const Solution minusZero = solveSituation(row.situation, minus, friction);
            EXPECT_EQ(zero.mainText, row.expected) << row.situation;
            EXPECT_EQ(describe(minusZero), describe(zero)) << "situation " << row.situation << " friction " << friction;
        }
    }
}

// Seeded situations: each shown row in turn (and each pair of rows) typed as
// -0 gives, in both figure forms, with friction on and off, the texts that
// the same rows typed as 0 give.
TEST(ForceSolverSignedZero, SeededRowsMatchTheUnsignedZero) {
    std::mt19937 rng(20261217);
    const float pool[] = {0.0f, 1.0f, -1.0f, 2.5f, -3.0f, 9.8f, 30.0f, 45.0f, 90.0f, -30.0f, 0.2f, 0.5f, 180.0f, 1e30f};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    const int shownRows[] = {6, 4, 7, 7, 5, 6, 6, 7, 7, 3, 3, 3, 4};
    int differing = 0;
    std::array<int, kSituationCount> perSituation{};
    for (int trial = 0; trial < 4000; ++trial) {
        const int situation = 1 + trial % kSituationCount;
        const int count = shownRows[situation - 1];
        RowValues rows{};
        for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = pool[pick(rng)];
        const int first = static_cast<int>(rng() % static_cast<unsigned>(count));
        const int second = static_cast<int>(rng() % static_cast<unsigned>(count));
        RowValues zero = rows, minus = rows;
        zero[static_cast<std::size_t>(first)] = 0.0f;
        minus[static_cast<std::size_t>(first)] = -0.0f;
        if (trial % 2) {
            zero[static_cast<std::size_t>(second)] = 0.0f;
            minus[static_cast<std::size_t>(second)] = -0.0f;
        }
        for (bool friction : {true, false}) {
            for (FigureForm form : {FigureForm::Fixed, FigureForm::Exponent}) {
                const std::string expected = describe(solveSituation(situation, zero, friction, form));
                const std::string shown = describe(solveSituation(situation, minus, friction, form));
                if (shown != expected) ++perSituation[static_cast<std::size_t>(situation - 1)];
                if (shown != expected && ++differing <= 10)
                    ADD_FAILURE() << "situation " << situation << " rows " << first << "," << second << " friction "
                                  << friction << "\n  0: " << expected << "\n -0: " << shown;
            }
        }
    }
    std::string counts;
    for (int n : perSituation) counts += " " + std::to_string(n);
    EXPECT_EQ(differing, 0) << "differing texts per situation A to M:" << counts;
}

// The window's model: a row typed in any spelling of -0 shows what "0" shows.
TEST(ForceSolverSignedZero, ModelRowTypedAsMinusZero) {
    const char* spellings[] = {"-0", "-0.0", "-.0e3", "-0e-5"};
    DiagramModel model;
    model.open();
    model.editRow(1, "10");  // A: a pull of 10 N on a block of no mass
    model.editRow(0, "0");
    const std::string zeroText(model.mainText());
    for (const char* spelling : spellings) {
        model.editRow(0, spelling);
        EXPECT_EQ(model.mainText(), zeroText) << spelling;
        EXPECT_EQ(model.line(0), [&] {
            DiagramModel plain;
            plain.open();
            plain.editRow(1, "10");
            plain.editRow(0, "0");
            return std::string(plain.line(0));
        }()) << spelling;
    }
}

}  // namespace
}  // namespace orrimax::forces
