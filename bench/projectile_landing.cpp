// The drag landing time: at most 64 evaluations of the height for any launch.
// Goal: every launch under 20 us.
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
    {"80 m/s", {80, 45, 9.8, 0, 0, 0.05}},
    {"600 m/s", {600, 40, 9.8, 10, 0, 0.02}},
    {"5 km/s", {5000, 60, 9.8, 0, 0, 0.01}},
    {"500 km/s", {500000, 45, 9.8, 0, 0, 0.001}},
    {"tall drop", {5, 0, 9.8, 200000, 0, 0.05}},
    {"very tall drop", {5, 0, 9.8, 1e9, 0, 0.05}},
    {"landing above the launch", {10, 30, 9.8, 0, 1, 0.05}},
    {"grazing, tiny k", {4, 52, 24.8, 0, 0, 6e-7}},
    {"noise-bound, tiny k", {8.38, 71.1, 5.56, 0.009, -0.0047, 3.16e-7}},
    {"never lands (g = 0)", {10, 30, 0, 15, 0, 0.05}},
    {"negative k overflows", {10, 30, 9.8, 15, 0, -5}},
};

void BM_Search(benchmark::State& state) {
    const NamedLaunch& l = kLaunches[state.range(0)];
    state.SetLabel(l.name);
    for (auto _ : state) benchmark::DoNotOptimize(orrimax::projectile::findLandingTime(l.terms));
}
BENCHMARK(BM_Search)->DenseRange(0, std::size(kLaunches) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
