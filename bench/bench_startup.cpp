// Start-up: from nothing to the main window loaded and shown.
#include <benchmark/benchmark.h>

#include "app/program.h"

static void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        Start_Program();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);
