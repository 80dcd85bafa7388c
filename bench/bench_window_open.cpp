// Opening a window for the first time: its controls are built, laid out and
// shown. The larger windows (the air/fuel window with all its panels) are the
// ones a user waits for.
#include <benchmark/benchmark.h>

#include "airflow/air_fuel_window.h"
#include "app/program.h"
#include "cam/cam_generator_window.h"
#include "engine/compression_gauge_window.h"
#include "poweradders/blower_window.h"
#include "runtime/dialogs.h"

namespace {

template <class F>
void Open_Window(benchmark::State& state) {
    rt::Script().Start();
    for (auto _ : state) {
        rt::the<F>().Show();
        state.PauseTiming();
        rt::Unload<F>();
        state.ResumeTiming();
    }
    rt::Script().Stop();
    Reset_Program();
}

void BM_Open_Air_Fuel(benchmark::State& state) { Open_Window<Form4>(state); }
void BM_Open_Blower(benchmark::State& state) { Open_Window<Form14>(state); }
void BM_Open_Compression_Gauge(benchmark::State& state) { Open_Window<Form12>(state); }
void BM_Open_Cam_Generator(benchmark::State& state) { Open_Window<Form33>(state); }

}  // namespace

BENCHMARK(BM_Open_Air_Fuel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Blower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Compression_Gauge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Cam_Generator)->Unit(benchmark::kMillisecond);
