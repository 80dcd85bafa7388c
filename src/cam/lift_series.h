// The series that the lift analyses derive from one side of a cam-lift profile,
// one value per lift step of crank angle: cam and valve lift, velocity,
// acceleration and jerk in lift units per degree, and velocity and acceleration in
// feet per second (squared) at an engine speed. Also the rounded Y limits of their
// graphs, the spike limit, and the series and text of the lift reports.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "cam/lift_profile.h"

namespace cam {

// The functions a graph can show, in the order of the window's choices.
enum class Lift_Function : int {
    Cam_Lift = 0,
    Valve_Lift,
    Vel_Cam,
    Vel_Cam_Fps,
    Vel_Valve,
    Accel_Cam,
    Accel_Cam_Fps,
    Jerk_Cam,
    Vel_Valve_Fps,
    Accel_Valve_Fps,
    Accel_Valve,
};
bool Is_Valve_Function(Lift_Function f);
bool Is_Fps_Function(Lift_Function f);

// One side (intake or exhaust) of a profile: lists 0 to Count, step, ratio and lash.
struct Lift_Side {
    std::vector<double> Lift;        // cam lift L(0 .. Count)
    std::vector<double> Valve_Lift;  // valve lift VL(0 .. Count) as the reader derived it
    int Count = 0;
    double Step = 0;
    double Rocker_Ratio = 0;
    double Lash = 0;
};
Lift_Side Side_Of(const Lift_Profile& Profile, bool Intake, double Rocker_Ratio, double Lash);

// A copy of the profile with its cam-lift lists smoothed by Mode (a list of more
// than 10 values only; the closing entry at the count keeps its value). The valve
// lists stay as read.
Lift_Profile Smoothed_Lift_Copy(const Lift_Profile& Profile, const QString& Mode);

struct Series_Setup {
    double RPM = 0;
    bool Smooth = false;         // smooth the intermediate series (and the drawn one)
    QString Mode;                // the smoothing mode word
    bool Plain_Differences = false;  // "4.2.0": acceleration and jerk not divided by the step
};

struct Lift_Series {
    std::vector<double> Y;     // points 0 .. Count, point 0 = 0 for the derivatives; unsmoothed
    double Y_High = 0;         // the largest point 1 .. Count (at least 0), rounded up for the graph
    // The intermediate series kept for the reports (empty when the function keeps none):
    // the cam velocity (also the valve velocity of "Accel Valve fps"), the cam acceleration
    // ("Jerk Cam") and the valve velocity of the valve-lift list ("Accel Valve").
    std::vector<double> Cam_Velocity, Cam_Acceleration, Valve_Velocity;
};

// The series of one function. A step of 0 or less gives no points (only point 0).
Lift_Series Derivative_Series(Lift_Function f, const Lift_Side& Side, const Series_Setup& Setup);

// Rounds the largest value of a derivative series up to its graph's top.
double Round_Y_High(Lift_Function f, double Y);
// The top of a lift graph: cam lift to 0.001 below 0.1, else to 0.01 (0.1 in
// metric); valve lift to 0.01 (0.1 in metric).
double Round_Lift_High(bool Valve, double Y, bool Metric);
// The spike limit caps the top (0 = no limit); the axis is then symmetric.
void Limit_Spikes(double Spike_Limit, double& Y_Low, double& Y_High);

// ---- curves added to the graph ("Graph Plus")

// The shift, in steps of the added list, that centres a list of N points at `Step`
// on the span of the first curve (First_Count points at First_Step): half of the
// span's excess over N, rounded to the nearest whole number, a half to the even
// one. Nothing when it has no value (a step of 0). It is a Double, so a shift too
// large for a 16-bit number is kept as it is.
std::optional<double> Overlay_Shift(double First_Step, int First_Count, double Step, int N);
// The start of an added curve's legend: the graph title up to and including the
// character after its first blank, or the whole title when it has none.
QString Overlay_Legend_Start(const QString& Graph_Title);

// ---- valve lift at five rocker ratios ("Graph Lift")

struct Rocker_Curve {
    double Ratio = 0, Lash = 0;  // the curve's ratio and its lash at the valve
};
// The ratios R, R + 0.1, ... while not above R + 0.401, each with the lash scaled to
// it (r / R times L; L itself when R is 0).
std::vector<Rocker_Curve> Rocker_Curves(double R, double L);
// The top of the graph: the largest (R + 0.4) x lift(i) less the top lash over
// i = 1 .. Count, rounded up to 0.01 (0.1 in metric).
double Valve_Lift_Graph_Top(const std::vector<double>& Lift, int Count, double R, double L, bool Metric);

// ---- lift reports

struct Report_Series {
    std::vector<double> Velocity, Acceleration, Jerk;  // 0 .. Count
};
// Velocity, acceleration and jerk of a list as backward differences, each smoothed
// before the next is derived when Smooth is set.
Report_Series Report_Derivatives(const std::vector<double>& List, int Count, double Step, const Series_Setup& Setup);

struct Lift_Report_Setup {
    bool Valve = false;       // the valve report (else the cam report)
    bool Intake = true;
    QString File_Name;        // the file the profile was read from
    double Rocker_Ratio = 0, Lash = 0;  // valve report: the side's ratio and lash
    Series_Setup Series;
};
// The report text with its markers (without Report_Header and the trailer): the
// file line, the settings line, the side's title, the column heads and the rows.
// A step of 0 or less builds no table: the text says so instead.
QString Lift_Report_Body(const std::vector<double>& List, int Count, double Step, const Lift_Report_Setup& Setup,
                         Report_Series* Kept = nullptr);

}  // namespace cam
