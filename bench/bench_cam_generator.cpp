// The cam-lift generator's heaviest runs: a 3601-value profile fitted through the
// lift/duration table by each method (.000 duration 360 at the step 0.1), and a
// built-in shape over the same number of values.
#include <QStringLiteral>
#include <benchmark/benchmark.h>

#include "cam/lift_generation.h"

namespace {

cam::Lift_Table Table_360() {
    cam::Lift_Table t = cam::Default_Lift_Table();
    t.Duration[0] = QStringLiteral("360");
    return t;
}

void Table_Profile(benchmark::State& state, cam::Fit_Method method) {
    const cam::Lift_Table t = Table_360();
    for (auto _ : state) {
        const cam::Gen_Run r = cam::Generate_Lift_Data(t, method, 0.1);
        benchmark::DoNotOptimize(r.Values.data());
    }
}

}  // namespace

static void BM_Table_Profile_Poly(benchmark::State& state) { Table_Profile(state, cam::Fit_Method::Poly); }
static void BM_Table_Profile_Spline(benchmark::State& state) { Table_Profile(state, cam::Fit_Method::Spline); }
static void BM_Table_Profile_Spline_I(benchmark::State& state) { Table_Profile(state, cam::Fit_Method::Spline_I); }
BENCHMARK(BM_Table_Profile_Poly);
BENCHMARK(BM_Table_Profile_Spline);
BENCHMARK(BM_Table_Profile_Spline_I);

static void BM_Shape_Polynomial_11th(benchmark::State& state) {
    cam::Lift_Table t = Table_360();
    cam::Profile_Inputs in;
    in.Step = 0.1;
    const cam::Lift_Shape& shape = *cam::Shape_Of(QStringLiteral("Command16"));
    for (auto _ : state) {
        const cam::Gen_Run r = cam::Generate_Shape(shape, t, in);
        benchmark::DoNotOptimize(r.Values.data());
    }
}
BENCHMARK(BM_Shape_Polynomial_11th);
