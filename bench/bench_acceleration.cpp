// The acceleration run, the program's heaviest calculation: a full report run of
// the window's design car over a torque table of 961 rows (1000 to 10600 RPM).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "vehicle/acceleration_run.h"

namespace {

// Times complete acceleration runs of one fixed car, which is built once before the timed loop so
// that the loop pays for the run alone. The inputs hold bare pointers into the caller's two
// vectors, so both must outlive the inputs and keep their size while the runs read them.
Acceleration_Inputs Full_Table_Car(std::vector<double>& rpm, std::vector<double>& torque) {
    rpm.resize(961);
    torque.resize(961);
    for (size_t i = 0; i < 961; ++i) {
        rpm[i] = 1000 + 10.0 * double(i);
        // A torque curve that peaks near 6500 RPM.
        const double x = (rpm[i] - 6500) / 4000;
        // The peak is 650 at 6500 RPM and the two ends fall unevenly: 1000 RPM gives x = -1.375
        // and about 177.3, 10600 RPM gives x = 1.025 and about 387.3.
        torque[i] = 650 - 250 * x * x;
    }
    Acceleration_Inputs in;
    in.Table_RPM = rpm.data();
    in.Table_Torque = torque.data();
    in.Table_Count = 961;
    in.Throttle_Stop_RPM = 4000;
    in.Throttle_Stop_Time = 0.3;
    in.Converter_Slippage = 11.34;
    in.Rear_Gear_Ratio = 4.1;
    in.Tire_Diameter = 28.0;
    in.Percent_Rear_End_Power_Loss = 6.5;
    in.Tire_Rolling_Radius = 13.75;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Coefficient_of_Mu = 5.0;
    in.RollOut = 11.75;
    in.Launch_RPM = 5200;
    in.Converter_Stall_Speed = 2350;
    in.Torque_Multiplier = 1.6;
    const double ratios[5] = {3.25, 2.25, 1.25, 1.00, 0.87};
    for (size_t i = 0; i < 5; ++i) in.Trans_Ratios[i] = ratios[i];
    in.Shift_RPM.fill(10000);
    in.Shift_Time.fill(0.05);
    in.Power_Loss.fill(6.0);
    return in;
}

void BM_Acceleration_Run_961_Rows(benchmark::State& state) {
    std::vector<double> rpm, torque;
    const Acceleration_Inputs in = Full_Table_Car(rpm, torque);
    int rows = 0;
    for (auto _ : state) {
        Acceleration_Result r = Acceleration_Run::Run(in);
        // Copied out because the result dies with each pass; the counter then shows the last run's
        // row count.
        rows = r.Rows;
        benchmark::DoNotOptimize(r.Report.data());
    }
    state.counters["report rows"] = rows;
}
BENCHMARK(BM_Acceleration_Run_961_Rows)->Unit(benchmark::kMillisecond);

}  // namespace
