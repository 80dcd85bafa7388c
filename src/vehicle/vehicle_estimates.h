// One-shot vehicle estimates of the acceleration window and its starting-line
// ratio chart: drive-wheel torque and thrust, aero and rolling horsepower at one
// speed, frontal area from width and height, the horsepower a top speed needs,
// and the chart of starting-line gear ratios. No widgets here; a step that cannot
// be worked out (a division by zero) raises rt::Run_Error.
#pragma once

#include <QString>

// Torque at the drive wheels: engine torque x first gear x final drive, less the
// drive-train loss in per cent.
double Drive_Wheel_Torque(double Torque, double First_Gear, double Final_Drive, double Loss_Percent);
// Thrust in pounds of a wheel torque at the rolling radius (inches).
double Wheel_Thrust(double Wheel_Torque, double Rolling_Radius);
// The density ratio of the track: BP / 29.92126 inches of mercury, or, at 0.1 or
// less, an air density over 0.076501 lb per cubic foot.
double Track_Density_Ratio(double Track_BP);
// Aerodynamic drag horsepower at MPH: MPH^3 x Cd x A / 146625 x density ratio.
double Aero_Drag_HP(double MPH, double Cd, double Frontal_Area, double Track_BP);
// Rolling-resistance horsepower: weight x coefficient x MPH / 375.
double Rolling_HP(double Weight, double Coefficient, double MPH);
// Frontal area (square feet) of a body filling 80 % of width x height (inches).
double Frontal_Area_Estimate(double Width, double Height);
// Horsepower at the engine for drag Aero + Rolling with the two losses (per cent)
// added together.
double Top_Speed_Track_HP(double Aero, double Rolling, double Rear_Loss, double Gear_Loss);

// The "N/A Starting Line Gear Ratio Chart" after the report header: title and three
// tables of ratios by weight (rows) and horsepower (columns) for the tire diameter
// (inches, 17 to 35) and the transmission kind.
QString Starting_Line_Chart(double Tire_Diameter, bool Automatic, char Decimal = '.');
