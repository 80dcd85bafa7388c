// Valve Mach sizing and Helmholtz tuning: the Mach number and gas velocity of a
// valve or a port, the searches for the engine speed, valve lift or valve
// diameter that give a wanted Mach number, and the tuned speed and length of an
// intake runner. No widgets and no shared values here. A formula step that fails
// (a division by zero, the root of a negative number, a result that is not
// finite) raises rt::Run_Error, so a handler running with errors ignored keeps its
// earlier value.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace airflow::ports {

// pi as every formula of the port and valve screens writes it.
inline constexpr double Pi = 3.14159265358979;
// The speeds of sound of the three groups, ft/s.
inline constexpr double Valve_Sound_Speed = 1159.766667;
inline constexpr double Port_Sound_Speed = 1200;
inline constexpr double CD_Sound_Speed = 1128;

// A point of a graph in data units.
struct Graph_Point {
    double X = 0, Y = 0;
};

// The piston area over the valve area: (B/2 x B/2 x pi) / (D/2 x D/2 x pi).
double Area_Ratio(double Bore, double Valve_Dia);
// The valve Mach number on 1159.766667 ft/s:
// area ratio x (RPM x Stroke / 360) / (Lift / Valve_Dia x 1.5 x 1159.766667).
double Valve_Mach(double Bore, double Stroke, double Valve_Dia, double Lift, double RPM);

// The searches refine their quantity tenfold pass by pass; a search that finds
// no crossing stops at these bounds and gives no result.
inline constexpr double Max_Search_RPM = 100000;
inline constexpr double Max_Search_Size = 100;  // inches of lift or diameter
// The largest engine speed on the 0.1 rev/min grid whose valve Mach number does
// not exceed Target (steps of 1000, 100, 10, 1 and 0.1 from 0). None for a
// negative target or when no speed up to 100,000 rev/min reaches the target
// (a zero bore or stroke, a lift of 0).
std::optional<double> Mach_RPM(double Bore, double Stroke, double Valve_Dia, double Lift, double Target);
// The smallest valve lift on the 0.000001 grid whose Mach number falls below
// Target (steps of 0.1 down to 0.000001 from 0; each pass starts from a Mach
// number of 10). None for a target of 10 or more, or when no lift up to 100
// inches gets below it (a target of 0 or less).
std::optional<double> Mach_Lift(double Bore, double Stroke, double Valve_Dia, double RPM, double Target);
// The valve diameter found the same way, the area ratio taken anew at each step.
std::optional<double> Mach_Valve_Diameter(double Bore, double Stroke, double Lift, double RPM, double Target);

// The port velocity through a cross-section area C, ft/s: B^2 x N x S / (C x 260.9).
double CSA_Velocity(double Bore, double Stroke, double RPM, double CSA);
// The cross-section area for a port velocity V: B^2 x N x S / (V x 260.9).
double CSA_For_Velocity(double Bore, double Stroke, double RPM, double Velocity);
// The gas velocity past Ports valves of diameter D with a coefficient of discharge,
// ft/s: (B^2 / (D^2 x Ports)) x 2 x N / 60 x S / 12 / CD.
double CD_Velocity(double Bore, double Stroke, double RPM, double Valve_Dia, double CD, double Ports);

// Helmholtz tuning. The tuned (peak-torque) speed of a port + runner of length
// Runner and area CSA: H x c x sqrt(CSA / ((B/2)^2 x Runner x S x pi) x (CR - 1) / (CR + 1)).
double Helmholtz_RPM(double Bore, double Stroke, double Compression_Ratio, double H_Factor, double Runner,
                     double CSA, double Sound_Speed);
// The length tuned to Torque_RPM: CSA / ((B/2)^2 x S x pi) x (H x c x sqrt((CR - 1) / (CR + 1)) / N)^2.
double Helmholtz_Length(double Bore, double Stroke, double Compression_Ratio, double H_Factor, double Torque_RPM,
                        double CSA, double Sound_Speed);

// ---- the graphs of the panel, as data

struct Graph_Curve {
    QString Legend;                   // the legend row (empty: none)
    std::vector<Graph_Point> Points;  // in order; points that cannot be computed are left out
};

// Mach number (Mach = true) or velocity against engine speed for nine coefficients
// of discharge around CD, 250 rev/min apart across 3000 rev/min around RPM
// (4000 from 10,000 rev/min up).
struct CD_Graph {
    double XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
    QString Title;
    // The coefficient of each curve, cd - 0.16 to cd + 0.16 in steps of 0.04,
    // and the curve; the legend of curve i follows the colour of that curve.
    std::vector<double> Coefficients;
    std::vector<Graph_Curve> Curves;
    std::optional<Graph_Point> Operating_Point;  // the grey circle at RPM and CD
};
inline constexpr double CD_Circle_Radius = 44;  // rev/min
CD_Graph Plan_CD_Graph(double Bore, double Stroke, double RPM, double Valve_Dia, double CD, double Ports, bool Mach);

// The port + runner length against the CSA varied by ten percent either way
// (41 points); no points and no circle for a CSA of 0 or less.
struct Helmholtz_Graph {
    double XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
    QString Title;
    std::vector<Graph_Point> Points;
    std::optional<Graph_Point> Circle;  // the entered CSA
    double Circle_Radius = 0;
};
Helmholtz_Graph Plan_Helmholtz_Graph(double Bore, double Stroke, double Compression_Ratio, double H_Factor,
                                     double Torque_RPM, double CSA, double Sound_Speed);

}  // namespace airflow::ports
