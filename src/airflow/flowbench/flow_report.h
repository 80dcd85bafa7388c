// The flow-bench text reports: "Text Report" (velocity and discharge coefficient
// at the curtain, throat, valve and port MCSA, then flow per square inch, step
// increase, L/D and the seat flow area, per side, each block with its averages)
// and "Text Report 2" (the intake against the piston's peak flow demand from 1000
// to 18000 RPM). No widgets: both append to Report_Text from the values given. A
// field that cannot be formed is blanks of its width; a mean counts only the rows
// where its column was formed.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "airflow/flowbench/flow_bench.h"
#include "airflow/valves/valve_geometry.h"

namespace airflow {

// One side of the test as the report reads it.
struct Flow_Report_Side {
    double Valve_Dia = 0, Count = 0;
    std::optional<double> Throat_Area;  // net throat area of one valve, when it could be formed
    double MCSA = 0;                    // of the whole port
    Valve_Seat Seat;
    double Throat_CSA = 0;  // of all valves, the seat model's throat limit
    // The cells of the side's rows; empty where a cell holds no number.
    std::array<std::optional<double>, Flow_Side_Rows> Lift{}, Flow{};
};

struct Flow_Report_Values {
    Flow_Report_Side Intake, Exhaust;
    std::optional<double> Test_Pressure;
};

// Appends the MCSA line, the seat line, and the four blocks (intake curtain to
// MCSA, intake per square inch with the seat flow area, and the same two for the
// exhaust without the seat columns).
void Write_Flow_Report_Blocks(const Flow_Report_Values& Values);

// The piston's peak flow demand at R rev/min, CFM, from bore, stroke and rod length.
double Piston_Flow_Demand(double Bore, double Stroke, double Rod_Length, double R);

struct Piston_Demand_Values {
    double Bore = 0, Stroke = 0, Rod_Length = 0;
    double Valve_Dia = 0, Stem_Dia = 0, Throat = 0, Count = 0;
    bool Throat_As_Percent = true;
    std::optional<double> Throat_Area;  // of one valve
    double Throat_CSA = 0;              // of all the intake valves
    double Intake_MCSA = 0, Exhaust_MCSA = 0;
    std::optional<double> Test_Pressure;
};
// Starts Report_Text with Report_Header (and the parameter file's path) and the
// ten lines of the engine and intake-valve header.
void Write_Intake_Valve_Header_Lines(const Piston_Demand_Values& Values, const QString& Parameter_File);
// Appends the MCSA line, the 35 rows from 1000 to 18000 RPM and their averages.
void Write_Piston_Demand_Rows(const Piston_Demand_Values& Values);

}  // namespace airflow
