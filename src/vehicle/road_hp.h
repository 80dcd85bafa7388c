// Road and wheel horsepower from a logged run. The road-horsepower chart works a
// log of road speed (or engine speed) against time backwards into the engine's
// power and torque through the gearing, the car's mass and its drag; the
// wheel-horsepower chart gives the power at the driven wheels without gearing. No
// widgets: the window reads the boxes, stores the rebuilt torque table and shows
// the report.
#pragma once

#include <QString>
#include <vector>

struct Road_HP_Inputs {
    // The log: road speed (MPH) or engine speed (RPM) with the elapsed time.
    const double* Log = nullptr;
    const double* Log_Time = nullptr;
    int Count = 0;
    bool By_RPM = false;  // an engine-speed log
    double Rate = 0;      // RPM per second in place of the logged times (engine-speed log)

    double Car_Weight = 0, Tire_Rolling_Radius = 0, Rear_Gear_Ratio = 0, Tire_Diameter = 0;
    double Coefficient_of_Drag = 0, Frontal_Area = 0, Rolling_Coefficient = 0, Track_BP = 29.92126;
    double Wind_Speed = 0, Wind_Direction = 0;
    double Gear_Ratio = 1, Tire_Growth = 0;  // of the chosen gear
    double Primary_Drive = 1;                 // 1 unless the primary drive is in use
    QString Report_Header;
    char Decimal = '.';
};

struct Road_HP_Result {
    QString Report;  // header, rows and averages, no trailer
    // The rebuilt torque table: one row per completed log row; row 0 takes the
    // torque of row 1.
    std::vector<double> RPM, Torque;
    double Last_RPM = 0, Last_MPH = 0, Prev_Velocity = 0, Prev_Time = 0;
    bool Wind_Direction_Capped = false;
};

// The road-horsepower prediction chart ("&Road HP" from a speed log, "R&Oad HP"
// from an engine-speed log). Rows that cannot be worked out are left out.
Road_HP_Result Road_HP_Chart(const Road_HP_Inputs& In);

// The wheel-horsepower chart ("Road HP") of a speed log: header, rows and the
// average wheel power; the window adds the report header.
struct Wheel_HP_Result {
    QString Report;
    double Average = 0;
    int Counted = 0;
    bool Wind_Direction_Capped = false;
};
Wheel_HP_Result Wheel_HP_Chart(const Road_HP_Inputs& In);
