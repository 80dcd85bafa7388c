// Opening a window for the first time: its controls are built, laid out and
// shown. The larger windows (the air/fuel window with all its panels) are the
// ones a user waits for; every window has its figure here.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/program.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/shared_values.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/engine_selector_window.h"
#include "catalogues/trans_selector_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/notes_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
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

namespace {

// Unloads window F for good, as the program's exit does: a window whose close
// only hides it until the program ends (the nitrous, springs and cam-lift
// generator windows) unloads only while the program is exiting. The window is
// destroyed at once, as the event loop would destroy it, so every iteration
// builds a new window and none pays for the ones before it.
template <class F>
bool Unload_For_Good() {
    rt::Unload<F>();
    if (rt::Is_Loaded<F>()) {
        const int16_t exiting = Shared.Program_Exiting;
        Shared.Program_Exiting = 1;
        rt::Unload<F>();
        Shared.Program_Exiting = exiting;
    }
    rt::Flush_Unloaded();
    return !rt::Is_Loaded<F>();
}

template <class F>
void Open_Window(benchmark::State& state) {
    rt::Script().Start();
    for (auto _ : state) {
        rt::the<F>().Show();
        state.PauseTiming();
        if (!Unload_For_Good<F>()) {
            state.SkipWithError("the window stays loaded: later iterations would not open it");
            break;
        }
        state.ResumeTiming();
    }
    rt::Script().Stop();
    Reset_Program();
}

void BM_Open_Air_Fuel(benchmark::State& state) { Open_Window<Form4>(state); }
void BM_Open_Blower(benchmark::State& state) { Open_Window<Form14>(state); }
void BM_Open_Compression_Gauge(benchmark::State& state) { Open_Window<Form12>(state); }
void BM_Open_Cam_Generator(benchmark::State& state) { Open_Window<Form33>(state); }
void BM_Open_Nitrous(benchmark::State& state) { Open_Window<Form17>(state); }
void BM_Open_About(benchmark::State& state) { Open_Window<Form15>(state); }
void BM_Open_Compression_Ratio(benchmark::State& state) { Open_Window<Form1CR>(state); }
void BM_Open_Displacement(benchmark::State& state) { Open_Window<Form1>(state); }
void BM_Open_Two_Stroke_Exhaust(benchmark::State& state) { Open_Window<Form11>(state); }
void BM_Open_Port_Timing(benchmark::State& state) { Open_Window<Form18>(state); }
void BM_Open_Grapher(benchmark::State& state) { Open_Window<Form8>(state); }
void BM_Open_Engine_Selector(benchmark::State& state) { Open_Window<Form21>(state); }
void BM_Open_Drag_Selector(benchmark::State& state) { Open_Window<Form20>(state); }
void BM_Open_Trans_Selector(benchmark::State& state) { Open_Window<Form19>(state); }
void BM_Open_Unit_Conversion(benchmark::State& state) { Open_Window<Form9>(state); }
void BM_Open_Weather(benchmark::State& state) { Open_Window<Form7>(state); }
void BM_Open_Equivalence(benchmark::State& state) { Open_Window<Form10>(state); }
void BM_Open_Camshaft(benchmark::State& state) { Open_Window<Form2>(state); }
void BM_Open_Gears(benchmark::State& state) { Open_Window<Form5>(state); }
void BM_Open_Springs(benchmark::State& state) { Open_Window<Form16>(state); }
void BM_Open_Chassis(benchmark::State& state) { Open_Window<Form6>(state); }
void BM_Open_Acceleration(benchmark::State& state) { Open_Window<Form13>(state); }
void BM_Open_ET(benchmark::State& state) { Open_Window<Form3>(state); }
void BM_Open_Notes(benchmark::State& state) { Open_Window<Notes_Window>(state); }

}  // namespace

BENCHMARK(BM_Open_Air_Fuel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Blower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Compression_Gauge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Cam_Generator)->Unit(benchmark::kMillisecond);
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
