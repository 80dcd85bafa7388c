// Opening each of the other windows for the first time, as the larger windows'
// benchmarks do: its controls are built, laid out and shown.
#include <benchmark/benchmark.h>

#include "app/about_window.h"
#include "cam/camshaft_window.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/engine_selector_window.h"
#include "catalogues/trans_selector_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/notes_window.h"
#include "poweradders/nitrous_window.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"
#include "app/program.h"
#include "runtime/dialogs.h"

namespace {
namespace bench_window_open_each {

// Measures how long twenty windows take to show, with one benchmark per window. Each wrapper names
// a window type and passes its state to Open_Each, which keeps the clock on fetching and showing
// the window and unloads it off the clock. The scripted answers must be started before the first
// Show, and the program is reset once the loop has ended. The registrations at the end make the
// wrappers known to the benchmark library.
template <class F>
void Open_Each(benchmark::State& state) {
    rt::Script().Start();  // any message is answered, never shown
    for (auto _ : state) {
        // The clock covers rt::the<F>() as well as Show, so any work done in fetching the window
        // counts in the figure.
        rt::the<F>().Show();
        // Pause and resume must stay paired around the unload, since the clock has to be running
        // again when the next iteration begins.
        state.PauseTiming();
        rt::Unload<F>();
        state.ResumeTiming();
    }
    // Stop and reset come after the loop, so they add nothing to the figures; an early return
    // above would skip both and leave the script started for the next benchmark.
    rt::Script().Stop();
    Reset_Program();
}

// The function name, without namespace or window type, is the name in the report, so
// --benchmark_filter=BM_Open_Nitrous selects this one.
void BM_Open_Nitrous(benchmark::State& state) { Open_Each<Form17>(state); }
void BM_Open_About(benchmark::State& state) { Open_Each<Form15>(state); }
void BM_Open_Compression_Ratio(benchmark::State& state) { Open_Each<Form1CR>(state); }
// Form1 and Form1CR are separate types; swapping them here would still compile and time the wrong
// window under this name.
void BM_Open_Displacement(benchmark::State& state) { Open_Each<Form1>(state); }
void BM_Open_Two_Stroke_Exhaust(benchmark::State& state) { Open_Each<Form11>(state); }
void BM_Open_Port_Timing(benchmark::State& state) { Open_Each<Form18>(state); }
void BM_Open_Grapher(benchmark::State& state) { Open_Each<Form8>(state); }
void BM_Open_Engine_Selector(benchmark::State& state) { Open_Each<Form21>(state); }
void BM_Open_Drag_Selector(benchmark::State& state) { Open_Each<Form20>(state); }
void BM_Open_Trans_Selector(benchmark::State& state) { Open_Each<Form19>(state); }
void BM_Open_Unit_Conversion(benchmark::State& state) { Open_Each<Form9>(state); }
void BM_Open_Weather(benchmark::State& state) { Open_Each<Form7>(state); }
void BM_Open_Equivalence(benchmark::State& state) { Open_Each<Form10>(state); }
void BM_Open_Camshaft(benchmark::State& state) { Open_Each<Form2>(state); }
void BM_Open_Gears(benchmark::State& state) { Open_Each<Form5>(state); }
void BM_Open_Springs(benchmark::State& state) { Open_Each<Form16>(state); }
void BM_Open_Chassis(benchmark::State& state) { Open_Each<Form6>(state); }
void BM_Open_Acceleration(benchmark::State& state) { Open_Each<Form13>(state); }
void BM_Open_ET(benchmark::State& state) { Open_Each<Form3>(state); }
void BM_Open_Notes(benchmark::State& state) { Open_Each<Notes_Window>(state); }

// Benchmarks run in the order registered here by default, and a wrapper with no registration does
// not run. The unit sets how times are printed, not how they are measured.
BENCHMARK(BM_Open_Nitrous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_About)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Compression_Ratio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Displacement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Two_Stroke_Exhaust)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Port_Timing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Grapher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Engine_Selector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Drag_Selector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Trans_Selector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Unit_Conversion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Weather)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Equivalence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Camshaft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Gears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Springs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Chassis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Acceleration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_ET)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Notes)->Unit(benchmark::kMillisecond);

}  // namespace bench_window_open_each
}  // namespace
