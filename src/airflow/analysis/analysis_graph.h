// The graphs of the cam and port analysis, without widgets: the fifteen graph
// kinds, the top of the Y axis of a new graph, the crank-angle window with its
// zoom, the value a point plots and the step of the piston-travel curve.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "airflow/analysis/cam_port_analysis.h"

namespace analysis {

// The graph kinds (elements of the "Graphing Options" choice).
enum Graph_Kind : int {
    Kind_Flow = 0,
    Kind_Lift = 1,
    Kind_Curtain_DC = 2,
    Kind_Curtain_Area = 3,
    Kind_Time_Area = 4,
    Kind_Time_Area_CC = 5,
    Kind_Lift_Vertical = 6,
    Kind_Lift_Horizontal = 7,
    Kind_Piston_Travel = 8,
    Kind_Piston_Flow = 9,
    Kind_Curtain_Velocity = 10,
    Kind_Throat_Velocity = 11,
    Kind_MCSA_Velocity = 12,
    Kind_Piston_Velocity = 13,
    Kind_Piston_Acceleration = 14,
};
inline constexpr int Graph_Kind_Count = 15;

// The caption of a kind's choice.
QString Graph_Kind_Caption(int Kind);
// The kinds that draw no valve curves and only add piston curves.
inline bool Plus_Only(int Kind) {
    return Kind == Kind_Piston_Flow || Kind == Kind_Piston_Velocity || Kind == Kind_Piston_Acceleration;
}
// The Y captions of a kind (arrow form and quantity name); none for the "Plus ONLY" kinds.
struct Y_Captions {
    QString Arrow, Name;
};
std::optional<Y_Captions> Graph_Y_Captions(int Kind);

// What the top of the Y axis of a new graph depends on.
struct Y_Top_Input {
    std::vector<double> Intake_Profile, Exhaust_Profile;  // 0 .. count each
    std::array<std::optional<double>, 16> Intake_Flows{};  // flow-bench cells with a number
    double Rocker_Ratio = 1.5;   // intake
    double Valve_Dia = 2.02, Valves = 1;  // intake
    double RPM = 6500, Lift_Step = 1;
    double Cylinder_Volume = 0;  // cc
    double Stroke = 3.25, Clearance = 0;
    int Metric_Flag = 0;
    bool Metric_Profile = false;
};
// The top of the Y axis of a new graph of the kind (0 for the "Plus ONLY" kinds).
double Graph_Y_Top(int Kind, const Y_Top_Input& In);

// The crank-angle window of a new graph: -280 to 280 or, "360-360", -360 to 360,
// each multiplied by the zoom when it is not 1.
struct X_Window {
    double Low = -280, High = 280;
};
X_Window Graph_X_Window(bool Wide, double Zoom);

// The crank-degree step of the piston-travel curve for the graph's right edge.
double Piston_Curve_Step(double X_High);

// The Y a point of a section plots for the kind; nothing when the value cannot be
// computed (the caller keeps the previous one). Throat and MCSA are the section's.
std::optional<double> Graph_Point_Y(int Kind, const Point& P, double Throat_CSA, double MCSA);

// The legends: the intake's (four spaces for "Piston Travel") and the exhaust's
// (with its own advance only for a double overhead cam).
QString Intake_Legend(int Kind, double Rocker_Ratio, double Profile_Start, double Lash, double Advance);
QString Exhaust_Legend(double Rocker_Ratio, double Profile_Start, double Lash, std::optional<double> DOHC_Advance);

// The second title line of a new graph: the legend up to its first double space,
// then "  Green".
QString Green_Title(const QString& Legend);

}  // namespace analysis
