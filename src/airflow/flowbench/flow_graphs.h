// The flow-bench graphs, as data: the axes and grid counts of a graph, and the
// points and legends of its curves. Against valve lift of one side: discharge
// coefficient, velocity (ft/s) or flow per square inch at the curtain, throat,
// valve and port MCSA; and the flow of both sides against lift. No widgets: the
// window draws what these give through grapher/plotting.h.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "airflow/flowbench/flow_bench.h"

namespace airflow {

enum class Lift_Graph { DC, FPS, CFM_Sq_In };

// The codes of the graph drawn last, which Graph Plus draws again.
inline constexpr int Graph_Code_None = 0, Graph_Code_CFM = 63;
int Lift_Graph_Code(Lift_Graph Kind, bool Intake);  // 61/161, 62/162, 72/172

// The cells of one side and what its values need.
struct Flow_Graph_Side {
    double Valve_Dia = 0, Count = 0;
    double Throat_Area = 0;  // of one valve, stem deducted
    double MCSA = 0;         // of the whole port
    double Ideal_Flow = 0;   // CFM per square inch at the test pressure
    std::array<std::optional<double>, Flow_Side_Rows> Lift{}, Flow{};
};

struct Flow_Graph_Axes {
    double XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
    int Grid_X = 1, Grid_Y = 1;
    // False when fewer than two rows have flow or a range is empty: grid and
    // titles with one division, no curve.
    bool Curves = false;
};

// The lift graphs: x from the side's first lift to the last lift with flow, one
// division per row with flow less one; y from 0 to 1.1 (11), 400 (10) or 150 (11).
Flow_Graph_Axes Lift_Graph_Axes(Lift_Graph Kind, const Flow_Graph_Side& Side);
// The flow graph: x as a lift graph of the intake, y to the largest intake flow
// raised to a multiple of 25 (up to 400) or 50, one division per step.
Flow_Graph_Axes CFM_Graph_Axes(const Flow_Graph_Side& Intake);

struct Graph_Point {
    double X = 0, Y = 0;
};
// The points of curve 0 curtain, 1 throat, 2 valve or 3 MCSA: one per row with
// flow whose value can be formed, in row order.
std::vector<Graph_Point> Lift_Curve_Points(Lift_Graph Kind, int Curve, const Flow_Graph_Side& Side);
// The points of the flow curve of a side: (lift, flow) of each row with flow.
std::vector<Graph_Point> CFM_Curve_Points(const Flow_Graph_Side& Side);

// The graph's title (the curtain curve's legend with its colour) and the legends
// of curves 0 to 3 before their colour names (curve 0: the label Graph Plus gives
// the curtain curve it adds).
QString Lift_Graph_Title(Lift_Graph Kind, bool Intake);
QString Lift_Curve_Label(Lift_Graph Kind, bool Intake, int Curve);
// The y-axis caption ("<--- D C") and quantity name ("D C").
QString Lift_Graph_Y_Caption(Lift_Graph Kind);
QString Lift_Graph_Y_Name(Lift_Graph Kind);

}  // namespace airflow
