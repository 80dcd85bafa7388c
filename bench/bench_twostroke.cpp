// The squish-velocity runs of the two-stroke port timing window: every 0.01 degree
// from the exhaust opening (8,100 rows from 80 degrees, 17,601 from 175), two passes.
#include <benchmark/benchmark.h>

#include <memory>

#include "twostroke/port_timing.h"

namespace {

// Times twostroke::Squish_Run on one fixed set of engine figures, varying just the exhaust opening
// angle and the step between rows. Example fills the inputs, the wrapper repeats the run into one
// reused table, and the three captures at the end supply the angle and step.
twostroke::Squish_Inputs Example(double exhaust_degrees) {
    twostroke::Squish_Inputs in;
    in.Stroke = 54.5;
    in.Rod_Length = 110;
    in.Exhaust_Degrees = exhaust_degrees;
    in.Cylinder_Volume = 59.18343;
    in.Dynamic_CR = 6.215776;
    in.RPM = 9000;
    in.Piston_Area = 22.90221;
    in.Squish_Area = 11.4511;
    in.Squish_Clearance = 1.2;
    // Agrees with the areas above: a circle 38.18376 mm across covers 11.4511 square cm, the
    // piston area less the squish area.
    in.Bowl_Diameter = 38.18376;
    return in;
}

void Squish_Run(benchmark::State& state, double exhaust_degrees, double step) {
    // Allocated once, before the timed loop, so no iteration pays for it.
    auto table = std::make_unique<twostroke::Squish_Table>();
    const twostroke::Squish_Inputs in = Example(exhaust_degrees);
    int rows = 0;
    for (auto _ : state) {
        const twostroke::Squish_Result r = twostroke::Squish_Run(in, step, *table, 0);
        benchmark::DoNotOptimize(r.Max);
        rows = r.Rows;
    }
    state.counters["rows"] = rows;
}

BENCHMARK_CAPTURE(Squish_Run, every_hundredth_from_80, 80.0, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Squish_Run, every_hundredth_from_175, 175.0, 0.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Squish_Run, every_degree_from_80, 80.0, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
