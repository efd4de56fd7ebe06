// Throughput of the number text every window writes and reads.
#include "core/numbers/number_text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Signs, plain decimals and very small and very large magnitudes are mixed, so a reported time is
// an average over the set, not the cost of one kind of number.
const double values[] = {0.5, -3.25, 1234.5678, 9.80665, 6.674e-11, 1.49598e11, 0.0005, 29804.3};

// Each BENCHMARK_CAPTURE below passes its own mask, so every reported time belongs to one mask
// while the values rotate.
void formatUnder(benchmark::State& state, const char* mask) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = orrimax::formatMask(values[i++ % std::size(values)], mask);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(formatUnder, signedTwoDecimals, "-#.00");
BENCHMARK_CAPTURE(formatUnder, optionalDecimals, "-#.0##");
BENCHMARK_CAPTURE(formatUnder, exponent, "#.000e");
BENCHMARK_CAPTURE(formatUnder, whole, "#");

void parseTexts(benchmark::State& state) {
    // Built before the timed loop, so only parsing is measured. Leading blanks, text that is no
    // number and empty text take their turn with valid numbers.
    const std::vector<std::string> texts = {"12.5", "  -3.25", "1.49598e11", "abc", "0.0005", "29804", "9.80665", ""};
    std::size_t i = 0;
    for (auto _ : state) {
        double value = orrimax::parseNumber(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(parseTexts);

void shortestText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = orrimax::toText(values[i++ % std::size(values)]);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(shortestText);

}  // namespace
