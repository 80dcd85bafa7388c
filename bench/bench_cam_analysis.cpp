// The cam analysis: reading a cam-lift file of 3601 values per lobe (the finest
// step the generator writes), and the jerk and valve-acceleration series of one
// lobe with Savitzky-Golay smoothing, as "Graph First" builds them.
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <benchmark/benchmark.h>

#include <cmath>

#include "cam/lift_profile.h"
#include "cam/lift_series.h"

namespace {

QString Lift_File() {
    QString t = QStringLiteral("every x degrees = 0.1 i_lash = 0.018 e_lash = 0.020\r\nintake\r\n");
    auto lobe = [&t] {
        for (int i = 1; i <= 3601; ++i) {
            const double x = (i - 1800.5) / 1800.0;
            t += QString::number(0.35 * std::max(0.0, 1 - x * x * x * x), 'f', 6) + QStringLiteral("\r\n");
        }
    };
    lobe();
    t += QStringLiteral("exhaust\r\n");
    lobe();
    return t;
}

}  // namespace

static void BM_Read_Cam_Lift_File(benchmark::State& state) {
    const QString text = Lift_File();
    for (auto _ : state) {
        const cam::Lift_File_Read r = cam::Parse_Cam_Lift_File("bench.cmm", text, {});
        benchmark::DoNotOptimize(r.Profile.Intake_Lift_Count);
    }
}
BENCHMARK(BM_Read_Cam_Lift_File);

static void BM_Lift_Series(benchmark::State& state) {
    const cam::Lift_File_Read r = cam::Parse_Cam_Lift_File("bench.cmm", Lift_File(), {});
    const cam::Lift_Side side = cam::Side_Of(r.Profile, true, 1.5, 0.018);
    cam::Series_Setup setup;
    setup.RPM = 6500;
    setup.Smooth = true;
    setup.Mode = QStringLiteral("sg");
    for (auto _ : state) {
        const auto j = cam::Derivative_Series(cam::Lift_Function::Jerk_Cam, side, setup);
        const auto a = cam::Derivative_Series(cam::Lift_Function::Accel_Valve_Fps, side, setup);
        benchmark::DoNotOptimize(j.Y_High + a.Y_High);
    }
}
BENCHMARK(BM_Lift_Series);
