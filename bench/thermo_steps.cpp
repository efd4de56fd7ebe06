// Steps per second of the heat-exchange run: the default run from the
// presets (system water at 400 K against a 50 K bath) from Start to
// equilibrium, and the bare step without the model around it.
#include <benchmark/benchmark.h>

#include "core/thermo/heat_exchange.h"
#include "core/thermo/thermo_model.h"

namespace {

using namespace orrimax::thermo;

void DefaultRun(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        ThermoModel model;
        model.start();
        while (model.running()) steps += model.advance(400);
        benchmark::DoNotOptimize(model.takePoints());
    }
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
    state.counters["steps/run"] = double(steps) / double(state.iterations());
}
BENCHMARK(DefaultRun)->Unit(benchmark::kMillisecond);

void BareStep(benchmark::State& state) {
    const StepInputs in = ThermoModel().inputs();
    RunState s = startState(in.a.t0, in.b.t0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(in, s));
        if (s.time > 700) s = startState(in.a.t0, in.b.t0);
    }
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BareStep);

}  // namespace
