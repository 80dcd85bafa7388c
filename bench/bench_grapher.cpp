// Graph drawing: a whole graph of three 3601-point curves with grid, axis labels,
// titles and legends, as a calculator draws it (for example lift curves over 360
// crank degrees in tenths).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/program.h"
#include "common/shared_values.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"

static void BM_Graph_Three_Curves(benchmark::State& state) {
    Reset_Program();
    Shared.Grid_Lines_X = Shared.Grid_Lines_Y = 10;
    Shared.Grid_Switch = 1;
    Shared.Solid_Switch = state.range(0) == 0 ? 1 : 0;
    Shared.Grid_RGB = 16777215;
    Shared.Graph_Heads = 1;
    Shared.Version_Line = "TORVEL Version: 4.10.3 -- ";
    rt::the<Form8>();

    Graph_Frame g;
    g.XLow = -180;
    g.XHigh = 540;
    g.YLow = 0;
    g.YHigh = 0.7;
    g.Title = "Valve Lift";
    g.Title2 = "Intake, exhaust and overlap";
    g.X_Caption = "<--- Crank Degrees";
    g.X_Name = "Crank Degrees";
    g.Y_Caption = "<--- Lift";
    g.Y_Name = "Lift";
    g.Degree_Axis = 1;
    for (auto _ : state) {
        Begin_Graph(g);
        for (int k = 0; k < 3; ++k) {
            Curve c(k == 0 ? "Intake   " : k == 1 ? "Exhaust   " : "Overlap   ");
            for (int i = 0; i <= 3600; ++i) {
                const double deg = -180 + i * 0.2;
                c.Point(deg, 0.35 + 0.3 * std::sin((deg + 60.0 * k) * 3.14159265358979 / 180));
            }
        }
        benchmark::DoNotOptimize(rt::the<Form8>().Picture1->Image().bits());
    }
    Reset_Program();
}
BENCHMARK(BM_Graph_Three_Curves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
