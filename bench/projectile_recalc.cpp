// The simulator's recalculations: a typed launch change and a pointer move,
// each of which redoes the landing time, both flights, the grid, the picture
// and the result pages.
#include <benchmark/benchmark.h>

#include <string>

#include "core/projectile/simulator_model.h"

namespace {

void BM_TypedChangeWithDrag(benchmark::State& state) {
    orrimax::projectile::SimulatorModel model;
    model.open();
    model.setDrag(true);
    int i = 0;
    for (auto _ : state) {
        model.editLaunchField(orrimax::projectile::LaunchField::InitialVelocity, std::to_string(5 + (i++ % 40)));
        benchmark::DoNotOptimize(model.graphRevision());
    }
}
BENCHMARK(BM_TypedChangeWithDrag)->Unit(benchmark::kMicrosecond);

void BM_PointerMove(benchmark::State& state) {
    orrimax::projectile::SimulatorModel model;
    model.open();
    model.setDrag(true);
    model.pointerEntered();
    int x = 0;
    for (auto _ : state) {
        model.pointerMoved(x++ % 500, 200);
        benchmark::DoNotOptimize(model.graphRevision());
    }
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
