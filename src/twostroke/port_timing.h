// Port timing of a piston-ported two-stroke engine: where a port stands for the
// crank angle at which it opens and back, durations and open times, blowdown, the
// trapped and geometric compression ratios, port time-areas and their estimates
// from BMEP, BMEP and piston speed, and the squish band's area, volume and velocity.
//
// Lengths are in inches (US units) or millimetres (metric) as the caller's boxes
// hold them; the functions that depend on the unit system take Metric. Every
// function raises rt::Run_Error when its figure cannot be computed.
#pragma once

#include <array>
#include <cstddef>

namespace twostroke {

// ---- port geometry and timing

// The piston's travel from top dead centre at a crank angle (degrees after TDC).
double Piston_Travel(double Crank_Degrees, double Stroke, double Rod_Length);
// The distance from the top of the cylinder to a port's top edge opening at a crank angle.
double Port_Distance(double Crank_Degrees, double Stroke, double Rod_Length, double Deck_Clearance);
// The crank angle (0 to 180 degrees) at which the piston uncovers a port at a distance
// from the top of the cylinder. A cosine within 1e-12 of +-1 counts as +-1; a
// distance the crank cannot reach raises.
double Port_Opening_Angle(double Distance, double Stroke, double Rod_Length, double Deck_Clearance);
// Degrees the port stays open when it opens at an angle after TDC.
double Port_Duration(double Opening_Angle);
// Milliseconds that a number of crank degrees last at an RPM.
double Degrees_Time(double Degrees, double RPM);
// Milliseconds of one revolution.
double Rev_Time(double RPM);

// ---- compression ratios

double Dynamic_CR(double Exhaust_Distance, double Deck_Clearance, double CR, double Stroke);
double CR_From_Dynamic(double Dynamic_CR, double Stroke, double Exhaust_Distance, double Deck_Clearance);
double Exhaust_Distance_From_Ratios(double Dynamic_CR, double CR, double Stroke, double Deck_Clearance);

// ---- volumes and areas

// Bore area times a height: cubic inches (US) or cc (metric: mm^3 / 1000).
double Bore_Volume(double Bore, double Height, bool Metric);
// The volume of one cylinder in cc whatever the units of bore and stroke.
double Cylinder_Volume_CC(double Bore, double Stroke, bool Metric);
// The piston area: in^2 (US) or cm^2 (metric).
double Piston_Area(double Bore, bool Metric);

// ---- time-area

struct Port_Time_Area {
    double Swept_Volume = 0;  // one cylinder, in^3 (US) or cc (metric): the swept-volume box
    double Time_Area = 0;     // cm^2 ms / cm^3
    double Angle_Area = 0;    // degree cm^2 / cm^3
};
// From bore and stroke, the port's total area (in^2 US, cm^2 metric), its open time
// (ms) and its duration (degrees).
Port_Time_Area Time_Area(double Bore, double Stroke, double Port_Area, double Open_Time, double Duration,
                         bool Metric);

struct Time_Area_Estimate {
    double Inlet = 0, Exhaust = 0, Blowdown = 0, Transfer = 0;
};
// The estimates from a BMEP in bar.
Time_Area_Estimate Time_Areas_From_BMEP(double BMEP_Bar);
// A BMEP of the unit system in bar (psi in US units).
double BMEP_In_Bar(double BMEP, bool Metric);

// ---- BMEP and piston speed

// BMEP (psi US, bar metric) from power (hp US, kW metric), cylinders, bore, stroke, RPM.
double Two_Stroke_BMEP(double Power, double Cylinders, double Bore, double Stroke, double RPM, bool Metric);
// Mean piston speed: ft/min (US, stroke in inches) or m/min (metric, stroke in mm).
double Piston_Speed(double Stroke, double RPM, bool Metric);

// ---- squish

// The bowl diameter (in US, mm metric) of a circle with the squish band's area.
double Bowl_Diameter(double Piston_Area, double Squish_Ratio, bool Metric);
// The squish volume in cc from the squish area and clearance.
double Squish_Volume(double Squish_Area, double Squish_Clearance, bool Metric);

// The per-step values of a squish-velocity run, rows 0 to 17600, six columns (1 to 6;
// element 0 unused): travel (mm), gas volume (cc), squish-band volume (cc), the change
// of their ratio to the next row, the flow length (cm), the squish velocity (m/s).
inline constexpr int Squish_Rows = 17601;
struct Squish_Table {
    std::array<std::array<double, 7>, Squish_Rows> Row{};
};

struct Squish_Inputs {
    double Stroke = 0, Rod_Length = 0;  // mm
    double Exhaust_Degrees = 0;         // the start angle, degrees before TDC
    double Cylinder_Volume = 0;         // the effective cylinder volume box, cc
    double Dynamic_CR = 0;
    double RPM = 0;
    double Piston_Area = 0;       // cm^2
    double Squish_Area = 0;       // cm^2
    double Squish_Clearance = 0;  // mm
    double Bowl_Diameter = 0;     // mm
};

struct Squish_Result {
    int Rows = 0;            // rows made (0 when the start is below -1 or an input fails)
    double Max = 0;          // the highest velocity, m/s
    double Max_Angle = 0;    // its crank angle (kept from the last run when no row beats 0)
    double Sum = 0;          // the sum of the velocities of every row
};

// Follows the piston from the exhaust opening angle down to one degree past TDC in
// Step degrees (0.01 or 1) and fills the table's rows; the 0.01-degree run starts at
// 175 when the exhaust opens later. Rows stay within the table in both passes, and
// a step of 0 or less makes no row. Max_Angle comes in as the angle kept so far.
// Every statement runs with errors ignored: a figure that cannot be computed keeps
// what the table held (a TDC volume that fails, a dynamic ratio of 1, counts as 0).
Squish_Result Squish_Run(const Squish_Inputs& in, double Step, Squish_Table& table, double Max_Angle);

}  // namespace twostroke
