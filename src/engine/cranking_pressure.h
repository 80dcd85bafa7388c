// The arithmetic of the compression-gauge window: the piston position at intake
// closing with a wrist-pin offset, the trapped and swept volumes, the dynamic
// compression ratio, the cranking pressure a gauge reads (compression with the
// exponent 1.29 from the inlet pressure), the octane an engine with iron heads
// needs, the same relations backwards (the ratio for a gauge reading or a dynamic
// ratio, the intake closing for a travel, the pin offset for a crank angle), and
// the points of the window's fifteen graph kinds.
//
// No widgets and no shared values here. Every formula that can fail (a division by
// zero, the root of a negative, an arc sine beyond -1..1) raises rt::Run_Error, so
// a caller that runs with errors ignored keeps its earlier value.
#pragma once

#include <optional>
#include <vector>

#include "common/unit_factors.h"

namespace cg {

// Constants as the window's formulas write them.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double Deg_To_Rad = 0.017453292519943278;  // Pi / 180
inline constexpr double Rad_To_Deg = 57.29577951308238;
inline constexpr double CI_Per_CC = 1 / units::factor::CC_Per_Cubic_Inch; // a volume in cc is area x length / CI_Per_CC
// The pressure factors are the program's exact ones.
inline constexpr double PSI_Per_InHg = units::factor::PSI_Per_Inch_Mercury;
inline constexpr double MB_Per_InHg = units::factor::Millibar_Per_Inch_Mercury;
// psi -> the window's metric pressure unit, centimetres of mercury (5.1714925)
inline constexpr double Metric_Gauge = units::factor::CM_Mercury_Per_PSI;
inline constexpr double Bar_Per_PSI = units::factor::Bar_Per_PSI;
inline constexpr double Exponent = 1.29;                   // compression exponent of the cranking model

// The crank of one cylinder: r = stroke / 2, L = rod length, e = wrist-pin offset.
struct Crank {
    double r = 0, L = 0, e = 0;
};
Crank Crank_Of(double Stroke, double Rod_Length, double Wrist_Pin_Offset);

// The crank angle at which the offset piston is highest: ArcSin(-e / (L - r)) in degrees.
double Offset_Angle(const Crank& c);
// Piston travel below the top at crank angle Theta (degrees):
// sqrt((L + r)^2 - e^2) - r cos t - L sqrt(1 - ((r sin t + e) / L)^2).
double Piston_Travel(const Crank& c, double Theta);
// Distance between the top and bottom piston positions with the offset.
double Effective_Stroke(const Crank& c);
// The crank angle after top dead centre of the intake stroke at an intake closing
// Ivc degrees after bottom dead centre: Offset_Angle + 180 + Ivc.
double IVC_Crank_Angle(const Crank& c, double Ivc);

// (Bore / 2)^2 x pi.
double Piston_Area(double Bore);
// Area x length / CI_Per_CC: cc from inch lengths (the same expression on millimetres).
double Volume_CC(double Area, double Length);

// The dynamic compression ratio of a cylinder whose swept volume Vs (over the
// effective stroke) has the static ratio CR, with the intake closing Vi above the top.
double Dynamic_Ratio(double Vs, double Vi, double CR);

// Saturation and actual vapour pressure (inHg, millibar in metric units) of air at
// Temperature (F, C in metric units) and Humidity percent; a humidity of exactly 0
// counts as 1e-33.
struct Vapor {
    double Saturation = 0, Pressure = 0, Humidity = 0;
};
Vapor Vapor_Pressure(double Temperature, double Humidity, bool Metric);

// The absolute pressure of the charge when the intake closes: the barometer, or
// its dry-air part (barometer less vapour pressure) in the DOS variant; psi, or
// the window's metric unit from millibar.
double Inlet_Pressure(double Barometer, double Vapor_Pressure, bool Dos, bool Metric);

// The gauge reading for a dynamic ratio: D^1.29 x inlet pressure, less the inlet
// pressure in the DOS variant.
double Cranking_Pressure(double D, double Inlet, bool Dos);

// The octane an engine with iron heads needs for a gauge reading, a running inlet
// air temperature and a water temperature (US: psi and F; metric: the window's
// pressure unit and C, turned to US first).
double Octane(double Gauge, double Air_Temp, double Water_Temp, bool Metric);

// The static ratio from a gauge reading: D = (absolute reading / inlet)^(1 / 1.29),
// then (D - 1) x Vs / Vi + 1. In the DOS variant the reading is above the inlet pressure.
double Ratio_From_Gauge(double Gauge, double Inlet, bool Dos, double Vs, double Vi);

// The static ratio that gives the dynamic ratio D: (D - 1) x s / x + 1, with the
// effective stroke s and the dynamic stroke x.
double Ratio_For_Dynamic(double D, double s, double x);

// The wrist-pin offset that puts the piston at the top at crank angle Angle (degrees).
double Offset_Needed(double Angle, double Stroke, double Rod_Length);

// The pressure after compressing from the travel h to the clearance volume Vc
// (cc), starting at the inlet pressure; the gauge form in the DOS variant.
double Pressure_At_Travel(double h, double Area, double Vc, double Inlet, bool Dos);

// The least travel (on a grid of 0.00001 length units) at which the compression
// reaches Target: nine passes of a stepwise search from 1000 down. No answer when
// the target is not above the pressure at zero travel (the inlet pressure, 0 in
// the DOS variant), or the volumes give no pressure.
std::optional<double> Travel_For_Pressure(double Target, double Area, double Vc, double Inlet, bool Dos);

// The crank angle before top dead centre at which a piston without offset has
// travelled h: by the law of cosines, ArcCos((v^2 + r^2 - L^2) / (2 r v)) with
// v = r + L - h, in degrees. Intake closing after bottom dead centre is 180 less it.
double Angle_Before_Top(double r, double L, double h);

// The intake closing (degrees after bottom dead centre) at which the offset piston
// has travelled x: a stepwise search of the crank angle from 360 down, nine passes
// from 10 degrees to 0.0000001. No answer when no angle of the stroke reaches x or
// the geometry cannot be evaluated.
std::optional<double> IVC_For_Travel(const Crank& c, double x);

// ------------------------------------------------------------------ graphs

struct Point {
    double x = 0, y = 0;
};

// Runs Body(v) for v = From, From + Step, ... while v <= To, adding the step to the
// running value; stops when Body returns false. A step that is not positive, a
// value that no longer advances or more than a million steps: no (further) step.
template <class F>
void Step_Loop(double From, double To, double Step, F&& Body) {
    if (!(Step > 0)) return;
    long n = 0;
    for (double v = From; v <= To; ++n) {
        if (n >= 1000000) return;
        if (!Body(v)) return;
        const double next = v + Step;
        if (!(next > v)) return;
        v = next;
    }
}

// The engine of a graph.
struct Engine {
    double Bore = 0, Stroke = 0, Rod_Length = 0, Offset = 0;
};

// Kind "DCR": the dynamic ratio against intake closing 0 to 180 by 0.1 for the
// static ratio CR, after the start point (-10, Start_Y). A failing step ends the curve.
std::vector<Point> DCR_Curve(const Engine& g, double CR, std::optional<double> Start_Y);

// The static ratio that gives the dynamic ratio D at intake closing Ivc.
double CR_For_DCR_At(const Engine& g, double D, double Ivc);
// Kind "CR": that ratio against intake closing 0 to 180 by 0.1 after the start
// point (-10, Start_Y); a failing step repeats the previous height.
std::vector<Point> CR_Curve(const Engine& g, double D, std::optional<double> Start_Y);

// The dynamic ratio at intake closing Ivc for the static ratio CR.
double DCR_At(const Engine& g, double CR, double Ivc);

// Kinds "CGP/Cam" and "Octane Req.": the cranking pressure (D^1.29 P - P) or the
// octane for it against intake closing 0 to 180 by 0.1, after (-10, Start_Y). A
// failing step repeats the previous gauge; Gauge holds the last one.
struct Octane_Temps {
    double Air = 0, Water = 0;
    bool Metric = false;
};
std::vector<Point> CGP_Cam_Curve(const Engine& g, double CR, double Inlet, std::optional<double> Start_Y,
                                 const Octane_Temps* Octane_Of, double& Gauge);

// Kinds "CGP/BP": the cranking pressure against the barometer from 15 inHg to
// Limit (16 when Limit is 15 or less) by 0.01, the limit itself included, at the
// intake closing Ivc, after (-10, Start_Y). X is the inlet pressure (psi or the
// metric unit) unless In_Hg.
std::vector<Point> CGP_Baro_Curve(const Engine& g, double CR, double Ivc, double Limit, bool In_Hg, bool Metric,
                                  std::optional<double> Start_Y, double& Gauge);

// Kind "IVC/BP (In Hg)": the intake closing before top dead centre that gives the
// gauge reading Target, against the barometer 20 to 31 inHg by 0.01. Vapor in inHg.
std::vector<Point> IVC_Baro_Curve(const Engine& g, double CR, double Target, double Vapor_In_Hg, bool Dos,
                                  bool Metric);

// Kind "IVC/CR CGP": the intake closing after bottom dead centre that gives Target,
// against the static ratio 5 to 25 by 0.01 (points at x = -10 until a ratio reaches it).
std::vector<Point> IVC_CR_Curve(const Engine& g, double Target, double Inlet, bool Dos);

// Kind "CGP": the cylinder pressure at the top against intake closing 0 to 180 by
// 0.1, less the inlet pressure when Gauge_Form. A failing step ends the curve.
double Full_Stroke_Pressure(const Engine& g, double CR, double Inlet);
std::vector<Point> CGP_IVC_Curve(const Engine& g, double CR, double Inlet, bool Gauge_Form);

// Kind "CGP VE": Inlet x v x (CR^1.29 - 1) for v from X_Low to X_High + 0.001 by 0.05.
std::vector<Point> CGP_VE_Curve(double CR, double Inlet, double X_Low, double X_High);
// The whole part of the cranking pressure at the intake closing Ivc less the inlet pressure.
double VE_Base_Gauge(const Engine& g, double CR, double Inlet, double Ivc);

// The crank-angle kinds: which quantity is drawn.
enum class Force_Kind { Cylinder_Pressure, Piston_Pressure, Turning_Force, Turning_Force_2, Constant_Force };
// The axis factor F by the crank angle of the peak.
double Force_Axis_Factor(double Peak_Angle);
// From the peak G (a pressure in the window's unit, or for Constant_Force a turning
// force: lb-ft, or daN-m in metric units) at crank angle A0 to 180 by 0.1, the
// pressure falling with the volume by the exponent K. A failing step ends the curve.
std::vector<Point> Pressure_Force_Curve(const Engine& g, double CR, double G, double A0, double K,
                                        Force_Kind Kind, bool Metric);

}  // namespace cg
