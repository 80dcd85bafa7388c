// Opening a window for the first time: its controls are built, laid out and
// shown. The larger windows (the air/fuel window with all its panels) are the
// ones a user waits for; every window has its figure here.
#include <QFile>
#include <QStringLiteral>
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
#include "runtime/files.h"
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

template <class F>
void Open_After_Start(benchmark::State& state) {
    // The default parameter file lies beside the benchmarks, as beside the program.
    if (!QFile::exists(rt::App_File(QStringLiteral("zxqvwu00.prm")))) {
        state.SkipWithError("no default parameter file beside the benchmarks");
        return;
    }
    rt::Script().Start();
    for (auto _ : state) {
        state.PauseTiming();
        Reset_Program();
        Start_Program();
        state.ResumeTiming();
        rt::the<F>().Show();
    }
    rt::Script().Stop();
    Reset_Program();
}

// Every window: BM_Open_<window> opens it in a program that has not started, and
// BM_Open_After_Start/<window> opens it first after a start with the default
// parameter file beside the program, its values from the file waiting for it.
#define TORVEL_WINDOWS(X) \
    X(Air_Fuel, Form4) \
    X(Blower, Form14) \
    X(Compression_Gauge, Form12) \
    X(Cam_Generator, Form33) \
    X(Nitrous, Form17) \
    X(About, Form15) \
    X(Compression_Ratio, Form1CR) \
    X(Displacement, Form1) \
    X(Two_Stroke_Exhaust, Form11) \
    X(Port_Timing, Form18) \
    X(Grapher, Form8) \
    X(Engine_Selector, Form21) \
    X(Drag_Selector, Form20) \
    X(Trans_Selector, Form19) \
    X(Unit_Conversion, Form9) \
    X(Weather, Form7) \
    X(Equivalence, Form10) \
    X(Camshaft, Form2) \
    X(Gears, Form5) \
    X(Springs, Form16) \
    X(Chassis, Form6) \
    X(Acceleration, Form13) \
    X(ET, Form3) \
    X(Notes, Notes_Window)

#define TORVEL_OPEN(Label, Window)                                                                \
    void BM_Open_##Label(benchmark::State& state) { Open_Window<Window>(state); }                 \
    BENCHMARK(BM_Open_##Label)->Unit(benchmark::kMillisecond);                                    \
    void BM_Open_After_Start_##Label(benchmark::State& state) { Open_After_Start<Window>(state); } \
    BENCHMARK(BM_Open_After_Start_##Label)->Name("BM_Open_After_Start/" #Label)->Unit(benchmark::kMillisecond);
TORVEL_WINDOWS(TORVEL_OPEN)
#undef TORVEL_OPEN
#undef TORVEL_WINDOWS

}  // namespace
