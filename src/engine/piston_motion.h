// Piston motion and crank forces: the crank-slider geometry with a wrist-pin
// offset, and the five crank-angle tables of the displacement window built as
// report text (degree wheel, velocity and flow, travel and volume, crankpin
// force, crankpin load). No widgets here: the window reads its boxes into a
// Table_Input, runs a table and shows or plots what comes back.
//
// Lengths inside the formulas are inches (metric values are divided by 25.4
// first); velocities are feet per second and accelerations feet per second
// squared unless a name says otherwise. Steps that cannot be computed (a rod too
// short for the offset, a division by zero) raise rt::Run_Error; the tables run
// them with errors ignored, so such a value keeps what it held.
#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/unit_factors.h"

namespace piston {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double CC_Per_CI_Divisor = 1 / units::factor::CC_Per_Cubic_Inch;  // cubic inches per cubic centimetre
inline constexpr double MM_Per_Inch = units::factor::MM_Per_Inch;
inline constexpr double Metres_Per_Foot = units::factor::Metres_Per_Foot;
inline constexpr double Newtons_Per_Pound = units::factor::Newtons_Per_Pound;
inline constexpr double NM_Per_Foot_Pound = units::factor::NM_Per_Foot_Pound;
inline constexpr double Gravity_FPS2 = units::factor::Standard_Gravity_Feet;
inline constexpr double Grams_Per_Pound = units::factor::Kg_Per_Pound * 1000;

// ---------------------------------------------------------------- geometry

// Crank radius r, rod length L and signed pin offset e, all in inches.
struct Crank {
    double r = 0, L = 0, e = 0;
};
// The crank of a stroke, rod length and offset in the window's unit (inches, or
// millimetres when Metric).
Crank Inch_Crank(double Stroke, double Rod_Length, double Offset, bool Metric);

// sin of the rod's angle to the bore axis: (r sin(Theta) + e) / L.
double Sin_Phi(const Crank& c, double Theta);
double Tan_Phi(const Crank& c, double Theta);
double Cos_Phi(const Crank& c, double Theta);
// Travel from the top: sqrt((L + r)^2 - e^2) - r cos(Theta) - L cos(phi).
double Travel(const Crank& c, double Theta);
// Travel without offset: (L + r) - r cos(Theta) - sqrt(L^2 - (r sin(Theta))^2).
double Travel_Zero_Offset(const Crank& c, double Theta);
// Rod angle to the bore axis in degrees.
double Rod_Bore_Angle(const Crank& c, double Theta);
// pi^2 x RPM^2 x 2r / 21600: the crank pin's centripetal acceleration, ft/s^2.
double Omega2_R(const Crank& c, double RPM);
// Piston velocity, ft/s: pi x RPM x 2r / 720 x (sin + cos x tan(phi)).
double Velocity(const Crank& c, double Theta, double RPM);
// Piston acceleration, ft/s^2, positive toward the crank:
// w2r x (cos - sin x tan(phi) + (r / L) cos^2 / cos^3(phi)).
double Acceleration(const Crank& c, double Theta, double RPM);
// The same without offset in the form w2r x (cos + (l2 cos 2T + sin^4) / (l2 - sin^2)^1.5).
double Acceleration_Zero_Offset(const Crank& c, double Theta, double RPM);
// True top and bottom dead centre in crank degrees, and the stroke with offset.
double TDC_Degrees(const Crank& c);
double BDC_Degrees(const Crank& c);
double Actual_Stroke(const Crank& c);
// The rod is longer than the crank radius plus the offset: the piston has a top
// and a bottom and the crank turns all the way round.
bool Has_Bottom(const Crank& c);

// The first crank angle after 0 (degrees) at which the acceleration turns from
// positive to negative: steps of 10, 1, ... 1e-13 degree. The search stays within
// one turn of the crank: an acceleration that stays positive up to 360 degrees, or
// that cannot be computed on the way, gives no angle.
std::optional<double> Max_Velocity_Search(const std::function<double(double Angle)>& Acceleration_At);
// The closed approximation of the angle of maximum velocity without offset, in
// radians: atan(2L/S + (S/2) / (L + (S/2) / (2L/S + (S + S/3) / L))).
double Closed_Max_Velocity_Angle(double S, double L);
// The maximum piston speed (feet per minute for S and L in inches) at that angle.
double Closed_Max_Velocity(double S, double L, double RPM);

// ---------------------------------------------------------------- tables

// What a table reads: the window's boxes in the window's unit, and the switches.
struct Table_Input {
    double Bore = 4, Stroke = 3.25, Rod_Length = 5.7, Wrist_Pin_Offset = 0, RPM = 6500;
    double Number_of_Cylinders = 8;
    bool Metric = false;
    double Every_X_Degrees = 5, Start_Degrees = 0, End_Degrees = 360;
    bool Three_Decimals = false;  // "Show 3 Decimals"
    double Port_Diameter = 2.25, Volumetric_Efficiency = 0.85;
    double Piston_Weight = 600.25, Rod_Weight = 700.5, Small_End_Rod_Weight = 233.5;
    bool Use_Small_End = false;  // "Use Rod Small End Weight"
    // Graph mode: no warning, and each row gives the point of Graph_Kind (an
    // element of the graph choices; -1 plots nothing).
    bool Graph_Mode = false;
    int Graph_Kind = -1;
    bool Absolute_Acceleration = false;  // "Graph Absolute Value"
    double Clearance_Volume_CC = 0;      // volume-change kinds 22, 23
    double Scale_Size_2 = 1;             // hidden kinds 100, 101
    int Piston_Graph_Type = 0;           // hidden kinds: 0 velocity, 1 acceleration
    QString Report_Header, Report_Trailer;
};

// What a table gives back: the whole report text (markers kept), whether the
// range was refused, whether the crank cannot turn (a rod not longer than half
// the stroke plus the offset: no row is listed), whether the line count exceeds
// the box, the points of the graph kind, and the values of the last row that the
// graphs read.
struct Table_Output {
    QString Text;
    bool Range_Error = false;
    bool No_Bottom = false;
    bool No_Figures = false;  // rows listed, but every force beyond every figure (crankpin forces)
    int Blank_Rows = 0;       // rows with a force beyond every figure (crankpin forces and loads)
    bool Too_Many_Lines = false;
    std::vector<QPointF> Points;
    int Rows = 0;
    double Max_Velocity_Angle = 0;
    double Velocity = 0, Acceleration = 0;  // ft/s, ft/s^2 (last row)
    double Rod_Angle = 0;                   // degrees (travel table)
    double Flow = 0, Port_Velocity = 0;
    double Actual_Stroke = 0;
    double Recip_Force = 0, Crankpin_Force = 0, Side_Force = 0, Piston_Force = 0, Tangent_Force = 0, Torque = 0;
    double Small_End_Rod_Weight = 0, Reciprocating_Mass = 0;
};

// The range check with the table's line limit: the error lines, or "" when the
// range is acceptable; Too_Many is set when the count exceeds Limit (a warning).
QString Check_Degree_Range(const Table_Input& in, int Limit, bool& Too_Many);
// Report header, then the engine line ("^") and the offset line.
QString Engine_Header(const Table_Input& in);

Table_Output Degree_Wheel_Table(const Table_Input& in);   // "&Piston Vel/Trv"
Table_Output Velocity_Table(const Table_Input& in);       // "Piston &Vel"
Table_Output Travel_Table(const Table_Input& in);         // "Piston T&rv"
Table_Output Crankpin_Force_Table(const Table_Input& in); // "Crankpin Force"
Table_Output Crankpin_Load_Table(const Table_Input& in);  // "Crankpin Load"

}  // namespace piston
