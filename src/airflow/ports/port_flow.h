// The port flow, cross-section and choke-RPM calculation: from the engine's
// peak-horsepower speed and the valve geometry, the crank angle of maximum piston
// velocity, the minimum valve lift at which each port chokes, and for every lift
// step the choke speed, the minimum airflow, the cross-section area (CSA) needed at
// 300 ft/s and at the user's velocity, the velocity through the throat and the
// lift-to-diameter ratio; then the CSA at port velocities of 200 to 350 ft/s and
// the minimum lifts for 500 to 18000 rev/min. The text report and the twelve
// graphs of the "Port Flow / CSA" panel are built from this one calculation.
//
// No widgets here. Lengths are inches, areas square inches, velocities ft/s and
// flows CFM; nothing looks at the metric setting. A quantity that cannot be
// computed (a division by zero, a rod too short for the crank) is NaN: its report
// field is left blank and its graph point is left out.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "airflow/ports/mach_sizing.h"

namespace airflow::ports {

// What the calculation reads: the boxes through the choke and valve headers.
struct Port_Flow_Inputs {
    double RPM = 0;  // the peak-horsepower speed ("RPM Max HP")
    double VE = 0;   // volumetric efficiency, a fraction
    double User_FPS = 0;
    double Bore = 0, Stroke = 0, Rod_Length = 0, Wrist_Pin_Offset = 0;
    double Intake_Valve_Dia = 0, Exhaust_Valve_Dia = 0;
    double Number_of_Intake_Valves = 0, Number_of_Exhaust_Valves = 0;
    double Intake_Throat_CSA = 0, Exhaust_Throat_CSA = 0;  // net of the stems, all valves together
    bool New_Exhaust_Logic = false;  // "Use New Exhaust Logic - 4.4.4"
    double Lift_Step = 0.025;        // "Calculate Every x.xx Lift"
    double Max_Lift = 1.7;           // the table's last lift
};

// The smallest lift step the table takes; a smaller one (only a hand-edited
// parameter file sets one) would list over a million rows: the table has none.
inline constexpr double Min_Lift_Step = 0.001;
// The maximum useful lift of the header, and the one that ends the table.
inline constexpr double Max_Lift_Factor = 1.1456789;
inline constexpr double Table_Lift_Factor = 1.1457;

// The choke header's quantities.
struct Choke_Values {
    double VE = 0;
    double Intake_Flow_Velocity = 0;   // 265 x VE
    double Exhaust_Flow_Velocity = 0;  // 250 x VE (old logic) or 253 x VE (new)
    double Exhaust_Logic_Ratio = 0;    // intake valve x 0.7605 / exhaust valve
    double Swept_Factor = 0;           // bore^2 x stroke
    double Choke_Factor = 0;           // 360 x pi / 4
    double Intake_Valve_Circle = 0, Exhaust_Valve_Circle = 0;  // pi x valves
    double Piston_Area_Sq_Ft = 0;
    double Max_Velocity_Crank = 0;  // radians; NaN when the crank train has no such angle
    double Min_Intake_Lift = 0, Min_Exhaust_Lift = 0;
};
Choke_Values Choke_Header_Values(const Port_Flow_Inputs& In);

// The crank angle (radians after the top dead centre of the offset crank train)
// at which the piston moves fastest: the largest angle at which the sign of the
// piston acceleration, cos t - sin t x tan f + (r / L) x cos^2 t / cos^3 f with
// sin f = (r sin t + e) / L, is not yet negative, refined tenfold in fourteen
// passes from steps of 10 degrees. The positive speed factor of the acceleration
// does not change its sign, so the angle does not depend on the engine speed.
// None when the rod is too short for the crank (the formula has no real value).
std::optional<double> Max_Velocity_Crank(double Stroke, double Rod_Length, double Wrist_Pin_Offset);
// The piston velocity at crank angle Theta and engine speed N, ft/s:
// pi x N x Stroke / 720 x (cos t x tan f + sin t). NaN when it has no value.
double Piston_Velocity(double N, double Theta, double Stroke, double Rod_Length, double Wrist_Pin_Offset);

// The minimum lifts at engine speed N: the intake one by the choke formula with
// 332, the exhaust one with 445 (Old_Logic) or as the intake lift x the logic ratio.
struct Choke_Lifts {
    double Intake = 0, Exhaust = 0;
};
Choke_Lifts Lifts_At(double N, const Port_Flow_Inputs& In, const Choke_Values& C, bool Old_Logic);

// The flow behind the CSA at the minimum lift, CFM x 2.4: divided by a port
// velocity it gives the CSA in square inches.
double Intake_Min_Lift_Flow(const Port_Flow_Inputs& In, const Choke_Values& C);
// The exhaust one: the exhaust flow velocity without the logic ratio.
double Exhaust_Min_Lift_Flow(const Port_Flow_Inputs& In, const Choke_Values& C);

struct Port_Flow_Row {
    double Lift = 0;
    double Intake_Choke_RPM = 0, Exhaust_Choke_RPM = 0;
    double Intake_Piston_Velocity = 0, Exhaust_Piston_Velocity = 0;
    double Intake_Min_CFM = 0, Exhaust_Min_CFM = 0;
    double Intake_CSA_300 = 0, Exhaust_CSA_300 = 0;
    double Intake_Throat_FPS = 0, Exhaust_Throat_FPS = 0;
    double Intake_CSA_User = 0, Exhaust_CSA_User = 0;
    double Intake_LD = 0, Exhaust_LD = 0;
};
// The rows from one lift step up to the table's last lift (+ 0.001). For the
// report (Whole_Range false) the rows end at the last lift not above 1.1457 times
// the larger minimum lift; the graphs take the whole range. No rows for a step
// below Min_Lift_Step or above the last lift.
std::vector<Port_Flow_Row> Lift_Rows(const Port_Flow_Inputs& In, const Choke_Values& C, bool Whole_Range);

// ---- the report (appended to Report_Text after the valve header)

// An empty line, the crank angle and VE, the minimum and maximum lifts.
void Write_Choke_Lines(const Choke_Values& C);
// The lift table's three heading lines and its rows.
void Write_Lift_Table(const std::vector<Port_Flow_Row>& Rows, double User_FPS);
// "~", then the CSA at port velocities 200 to 350 ft/s (31 rows).
void Write_Velocity_Table(const Port_Flow_Inputs& In, const Choke_Values& C);
// "~", then the minimum lifts at 500 to 18000 rev/min (71 rows).
void Write_Choke_RPM_Table(const Port_Flow_Inputs& In, const Choke_Values& C);

// ---- the graphs

inline constexpr int Port_Flow_Graph_Kinds = 12;
// Kinds 6 and 7 (the choke speeds) draw one curve; the others a group of VEs.
bool Graph_Kind_Has_VE_Group(int Kind);
// Kinds 8 and 9 draw the CSA against the port velocity, the others against lift.
bool Graph_Kind_Against_Velocity(int Kind);

struct Port_Flow_Graph_Request {
    int Kind = 0;
    bool Large_Group = false;  // "Show Large Grouping": +-0.35 instead of +-0.15
    bool Circle = false, Lines = false;
    std::optional<double> Max_Lift_Entry;  // "Graph - Max Lift", when readable
    double Table_Max_Lift = 1.7;           // the window's upper bound of that box
    // The VE as the table reads it back from its box after each change (the box
    // shows the raised VE in one pattern and the group's in another).
    double (*VE_Raised_As_Shown)(double) = nullptr;
    double (*VE_As_Shown)(double) = nullptr;
};

struct Port_Flow_Curve {
    double VE = 0;
    QString Legend;  // "VE = x " before the colour's name; empty for the first (green) curve
    // The first point, (XLow, YLow), and then the curve's points; the velocity kinds
    // start their points afresh after the first point.
    Graph_Point Start;
    bool Restart = false;
    std::vector<Graph_Point> Points;
};

struct Port_Flow_Line {
    double X = 0;
    QString Legend;  // "RPM = n " before the colour's name
};

struct Port_Flow_Graph {
    double XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
    double Scale_Ratio = 0;                // q = M' / 1.7
    std::optional<double> Max_Lift_Shown;  // the corrected value written back into the box
    QString Title, Title2;
    QString X_Caption, X_Name, Y_Caption, Y_Name;
    std::vector<Port_Flow_Curve> Curves;  // the first curve is the green one
    std::optional<Graph_Point> Circle;    // grey, on the base VE at the minimum lift
    double Circle_Radius = 0;
    std::optional<double> Line_X;         // magenta, at the minimum lift (or the user's velocity)
    std::vector<Port_Flow_Line> RPM_Lines;  // lift kinds: RPM + 500 to RPM + 2500
    Choke_Lifts Last_Lifts;  // the minimum lifts the graph leaves (those of the last RPM line)
    // The calculation at the first curve's VE, whose last row sets the scale.
    Choke_Values First;
};

// Base holds the base VE (the main screen's) and every other input as the table
// reads them.
Port_Flow_Graph Plan_Port_Flow_Graph(const Port_Flow_Inputs& Base, const Port_Flow_Graph_Request& Request);

}  // namespace airflow::ports
