// The drag landing time: the search against the step-by-step march it stands
// for. Goal: the default launch in under 20 us, every launch under 1 ms.
#include <benchmark/benchmark.h>

#include "core/projectile/landing_time.h"

namespace {

using orrimax::projectile::LandingTerms;

struct NamedLaunch {
    const char* name;
    LandingTerms terms;  // v0, theta, g, yi, yL, k
};

const NamedLaunch kLaunches[] = {
    {"default", {10, 30, 9.8, 15, 0, 0.05}},
    {"level ground", {10, 30, 9.8, 0, 0, 0.05}},
    {"fast 1e-4 band", {80, 45, 9.8, 0, 0, 0.05}},
    {"1e-3 band", {600, 40, 9.8, 10, 0, 0.02}},
    {"1e-2 band", {5000, 60, 9.8, 0, 0, 0.01}},
    {"1e-1 band", {500000, 45, 9.8, 0, 0, 0.001}},
    {"tall drop, fine step", {5, 0, 9.8, 200000, 0, 0.05}},
    {"beyond the bound", {5, 0, 9.8, 1e9, 0, 0.05}},
    {"grazing, tiny k", {4, 52, 24.8, 0, 0, 6e-7}},
    {"noise-bound, tiny k", {8.38, 71.1, 5.56, 0.009, -0.0047, 3.16e-7}},
    {"never lands (g = 0)", {10, 30, 0, 15, 0, 0.05}},
    {"negative k overflows", {10, 30, 9.8, 15, 0, -5}},
};

void BM_Search(benchmark::State& state) {
    const NamedLaunch& l = kLaunches[state.range(0)];
    state.SetLabel(l.name);
    for (auto _ : state) benchmark::DoNotOptimize(orrimax::projectile::findLandingTime(l.terms, l.terms.v0));
}
BENCHMARK(BM_Search)->DenseRange(0, std::size(kLaunches) - 1)->Unit(benchmark::kMicrosecond);

// The march on the launches it can finish in reasonable time.
void BM_March(benchmark::State& state) {
    const NamedLaunch& l = kLaunches[state.range(0)];
    state.SetLabel(l.name);
    for (auto _ : state) benchmark::DoNotOptimize(orrimax::projectile::marchLandingTime(l.terms, l.terms.v0));
}
BENCHMARK(BM_March)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
