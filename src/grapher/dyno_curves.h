// Dyno sheets of the torque table (Shared.Accel_RPM, Accel_Torque, Accel_Count) on
// the grapher: torque and horsepower with their corrected curves, or with the
// torque and horsepower of a nitrous shot. The acceleration and dyno window and the
// blower window call them with a correction factor and an overlay switch:
//
//     Plot_Dyno_Curves(Shared.Dyno_Correction, 0);   // a new dyno sheet
//     Plot_Nitrous_Curves(1.0, 1);                   // added to the graph shown
//
// A new graph (Overlay 0) sets the plot window from the table and draws in fixed
// colours; an overlay keeps the plot window and takes each curve's colour from the
// colour cycle with a legend line. A table whose first and last RPM are equal, or
// whose curves have no height, is refused with a message and the graph shown stays;
// an empty table draws nothing.
#pragma once

#include <cstdint>

void Plot_Dyno_Curves(double Factor, int16_t Overlay);
void Plot_Nitrous_Curves(double Factor, int16_t Overlay);

// The horsepower of the shot at engine speed R: none below Start, from Start_Pct
// percent of Shot_HP at Start rising by one percent every Ramp RPM up to the full
// point, and the whole shot above it. Raises the division error when Ramp is 0
// inside the ramp.
double Nitrous_Shot_HP(double R, double Shot_HP, double Start, double Full, double Start_Pct, double Ramp);

// The y limits of a dyno sheet rounded as the sheets show them.
struct Dyno_Y_Limits {
    double Low, High;
};
Dyno_Y_Limits Round_Dyno_Limits(double Low, double High);
Dyno_Y_Limits Round_Nitrous_Limits(double Low, double High);
