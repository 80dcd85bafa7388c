// The cam and port analysis of the air / fuel window: a full per-point run (mode
// 2, report included) over an intake and an exhaust profile of 3601 points each.
#include <algorithm>
#include <benchmark/benchmark.h>

#include <cmath>

#include "airflow/analysis/cam_port_analysis.h"

namespace {

// Times whole cam and port analyses over two synthetic lobes that differ in lift and start. Lobe
// builds one side's input with its profile counted from 1, and the benchmark assembles both sides
// once, outside the loop, so only the analysis is timed.
analysis::Side_Input Lobe(double Lift, double Start) {
    analysis::Side_Input s;
    s.Count = 3601;
    // One slot more than Count, as the loop leaves slot 0 unused; it also ends at 3600, so slot
    // 3601 keeps the zero that resize gave it.
    s.Profile.resize(3602);
    for (int i = 1; i <= 3600; ++i) {
        const double x = (i - 1800.5) / 1800.0;
        s.Profile[size_t(i)] = Lift * std::max(0.0, 1 - x * x * x * x);
    }
    s.Step = 0.1;
    s.Profile_Start = Start;
    s.Offset = Start;
    s.Valve_Area = 3.2;
    s.Throat_CSA = 2.56;
    s.MCSA = 2.4;
    // The first area stops growing at 2.56, reached near lift 0.403: a lift of 0.2 gives 1.2692
    // for both, 0.5 gives 2.56 and 3.173.
    s.Seat_Area = [](double L) { return analysis::Seat_Areas{std::min(L * 6.346, 2.56), L * 6.346}; };
    const double lifts[16] = {.1, .2, .3, .4, .5, .55, .6, .65, .7, .75, .8, .85, .9, 1.0, 1.1, 1.2};
    const double flows[16] = {85, 166, 229, 294, 350, 400, 425, 430, 435, 437, 439, 440, 438, 0, 0, 0};
    // A zero flow sets the row's third value to true, here for the last three lifts, 1.0 to 1.2.
    for (int r = 0; r < 16; ++r) s.Flow[size_t(r)] = {lifts[r], flows[r], flows[r] == 0};
    return s;
}

}  // namespace

static void BM_Port_Analysis_Report(benchmark::State& state) {
    analysis::Analysis_Input in;
    in.Mode = 2;
    in.Intake = Lobe(0.35, 120);
    in.Exhaust = Lobe(0.33, 340);
    in.Cylinder_Volume = 669.259;
    in.Cubic_Inches = 327;
    const double checkpoints[28] = {0, .006, .01, .02, .04, .05, .1, .15, .2, .25, .3, .35, .4, .45,
                                    .5, .55, .6, .65, .7, .75, .8, .85, .9, .95, 1, 1.05, 1.1, 1.15};
    for (int k = 0; k < 28; ++k) in.Checkpoints[size_t(k)] = checkpoints[k];
    for (auto _ : state) {
        const analysis::Analysis_Result r = analysis::Run_Analysis(in);
        benchmark::DoNotOptimize(r.Report.size());
    }
}
BENCHMARK(BM_Port_Analysis_Report)->Unit(benchmark::kMillisecond);
