// What the cam and port analysis takes of the window's valve geometry: the valve
// header run with the RPM of the "Valve - Cam Details" panel and the seat areas of
// each side.
#pragma once

#include "airflow/analysis/cam_port_analysis.h"

class Form4;

namespace analysis {

// The valve geometry the header leaves (lengths as the boxes hold them).
struct Window_Valves {
    double Intake_Valve_Dia = 0, Intake_Stem_Dia = 0, Intake_Throat_CSA = 0, Intake_Valve_Area = 0;
    double Exhaust_Valve_Dia = 0, Exhaust_Stem_Dia = 0, Exhaust_Throat_CSA = 0, Exhaust_Valve_Area = 0;
    double Degree_TDC = 0, User_DC = 0;
    double Cylinder_Volume = 0;  // cc
};

// RPM from the panel's box, then the valve header: the geometry into the window
// and the shared values, and a new report text with the valve header lines.
Window_Valves Valve_Header_RPM(Form4& W);
// The seat-area procedure of one side (intake or exhaust) as a function of the lift.
Seat_Area_Function Seat_Area_Of(Form4& W, bool Intake);

}  // namespace analysis
