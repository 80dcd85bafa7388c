// The binding of boxes to their shared values runs at the start and the end of
// every event (a key, a button, a menu command) and compares every loaded bound
// box with its value. Its cost is paid on every key a user types, so it is
// measured with every calculator window open: an event that changes nothing, and
// one that sets a value many windows show (the horsepower), so that the pass
// writes it into each of them.
#include <benchmark/benchmark.h>

#include "airflow/air_fuel_window.h"
#include "app/program.h"
#include "cam/camshaft_window.h"
#include "common/shared_values.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "tools/weather_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {

void Open_Every_Window() {
    rt::the<Form4>().Show();
    rt::the<Form14>().Show();
    rt::the<Form12>().Show();
    rt::the<Form17>().Show();
    rt::the<Form1CR>().Show();
    rt::the<Form1>().Show();
    rt::the<Form18>().Show();
    rt::the<Form7>().Show();
    rt::the<Form2>().Show();
    rt::the<Form5>().Show();
    rt::the<Form6>().Show();
    rt::the<Form13>().Show();
    rt::the<Form3>().Show();
}

// One event as the runtime's event guard brackets it; `during` is the handler.
template <class Handler>
void One_Event(const Handler& during) {
    if (rt::Event_Starts) rt::Event_Starts();
    during();
    if (rt::Event_Ends) rt::Event_Ends();
}

void BM_Binding_Event_Changing_Nothing(benchmark::State& state) {
    rt::Script().Start();
    Open_Every_Window();
    for (auto _ : state) One_Event([] {});
    rt::Script().Stop();
    Reset_Program();
}
BENCHMARK(BM_Binding_Event_Changing_Nothing)->Unit(benchmark::kMicrosecond);

void BM_Binding_Event_Setting_A_Shown_Value(benchmark::State& state) {
    rt::Script().Start();
    Open_Every_Window();
    double hp = 555.0;
    for (auto _ : state) {
        hp = hp == 555.0 ? 612.25 : 555.0;
        One_Event([hp] { Shared.Horse_Power = hp; });
    }
    rt::Script().Stop();
    Reset_Program();
}
BENCHMARK(BM_Binding_Event_Setting_A_Shown_Value)->Unit(benchmark::kMicrosecond);

}  // namespace
