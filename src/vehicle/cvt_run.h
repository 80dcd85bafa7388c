// The CVT run: a car with a continuously variable transmission from a standing
// start to its top speed. One overall reduction, starting at 300 to 1, falls in
// ratio steps of 0.0025 % while the engine is held within one sub-step of the CVT
// RPM; the force model, timing marks and distance markers are those of the geared
// run. No widgets: the window times the run and shows the report.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "vehicle/acceleration_run.h"

struct CVT_Result {
    bool Refused = false;
    QString Refusal;
    std::vector<QString> Messages;
    bool Tire_Diameter_Changed = false;
    double Tire_Diameter = 0;
    bool Wind_Direction_Capped = false;
    bool Ended_By_Fault = false;
    bool RPM_Steps_Stalled = false;  // ended at an interval its sub-steps cannot cross

    // The chart and its summary (header included); the marker lines follow the
    // elapsed-time line, which the window writes between them.
    QString Report;
    QString Marker_Lines;
    int Rows = 0;

    double ET60 = 0, ET330 = 0, ET8 = 0, MPH8 = 0, ET1000 = 0, ET = 0, MPH_1320 = 0;
    std::array<double, Marker_Count> Marker_ET{}, Marker_MPH{};
    long Steps = 0, Steps_Quarter = 0;  // ratio steps taken, and when the quarter mile was passed
    double Ratio = 0, Ratio_Quarter = 0;
    double RPM = 0, MPH = 0, Time = 0, Distance = 0;
};

// The run on the inputs of the geared run (its gear train, launch, throttle stop,
// converter and RPS rate are not used) with the CVT RPM and the drive line's loss.
CVT_Result Run_CVT(const Acceleration_Inputs& In, double CVT_RPM, double CVT_Power_Loss);

// The most ratio steps one run takes (the ratio is then about 0.1006).
inline constexpr long CVT_Max_Steps = 320001;
