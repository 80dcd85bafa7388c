// Start-up: from nothing to the main window loaded and shown.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

static void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        Start_Program();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// In a decimal-comma locale start-up also creates and converts the calculator
// windows (its information box answered by the script).
static void BM_Startup_Decimal_Comma(benchmark::State& state) {
    const rt::Number_Locale saved = rt::Locale();
    rt::Locale().Decimal = QChar(',');
    rt::Locale().Group = QChar('.');
    rt::Script().Start();
    for (auto _ : state) {
        Start_Program();
        state.PauseTiming();
        Reset_Program();
        state.ResumeTiming();
    }
    rt::Script().Stop();
    rt::Locale() = saved;
}
BENCHMARK(BM_Startup_Decimal_Comma)->Unit(benchmark::kMillisecond);
