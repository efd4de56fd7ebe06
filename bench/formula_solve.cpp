// Solving every equation of the formula catalogue for each of its unknowns.
// Goal: below 1 µs per solve.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/formula/catalogue.h"
#include "core/formula/session.h"

namespace orrimax::formula {
namespace {

struct Solve {
    const Equation* equation;
    int unknown;
};

std::vector<Solve> everySolve() {
    std::vector<Solve> all;
    for (int t = 0; t < kTopicCount; ++t)
        for (const Equation& eq : topicAt(t)->equations)
            if (eq.solvable())
                for (int k = 1; k <= eq.rowCount; ++k) all.push_back({&eq, k});
    return all;
}

const std::array<std::string, 5> kTexts = {"1.5", "2.25", "30", "9.8", "12.75"};

// The formulas alone, from field values already read.
void BM_SolveCatalogue(benchmark::State& state) {
    const std::vector<Solve> all = everySolve();
    const FieldValues values = readFieldValues(kTexts);
    for (auto _ : state) {
        for (const Solve& s : all) benchmark::DoNotOptimize(s.equation->resultFor(s.unknown, values));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["solves"] = static_cast<double>(all.size());
    state.counters["ns_per_solve"] = benchmark::Counter(
        static_cast<double>(state.iterations() * all.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveCatalogue);

// As the engine does it: the five field texts read, then the formula.
void BM_SolveFromTexts(benchmark::State& state) {
    const std::vector<Solve> all = everySolve();
    for (auto _ : state) {
        for (const Solve& s : all) {
            const FieldValues values = readFieldValues(kTexts);
            benchmark::DoNotOptimize(s.equation->resultFor(s.unknown, values));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["ns_per_solve"] = benchmark::Counter(
        static_cast<double>(state.iterations() * all.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveFromTexts);

// One keystroke in live calculation: store, solve, write the rounded result,
// and the second solve that the result's write starts.
void BM_LiveEdit(benchmark::State& state) {
    FormulaSession session;
    session.open();
    session.editField(1, "2");
    session.editField(2, "1");
    int i = 0;
    const char* times[] = {"3", "4"};
    for (auto _ : state) {
        session.editField(3, times[i ^= 1]);
        benchmark::DoNotOptimize(session.fieldText(4).data());
    }
}
BENCHMARK(BM_LiveEdit);

}  // namespace
}  // namespace orrimax::formula
