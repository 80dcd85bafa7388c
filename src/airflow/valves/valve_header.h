// The valve header that opens the reports of the flow bench, the port-flow table
// and the port time-area analysis: engine and valve sizes, valve and stem areas,
// the lifts at which the curtain equals the valve and the throat areas, the
// throat CSA and the seats. No widgets: it is written from the values given.
#pragma once

#include <QString>

#include "airflow/valves/valve_geometry.h"

namespace airflow {

struct Valve_Header_Values {
    double Bore = 0, Stroke = 0, Rod_Length = 0, RPM = 0, Wrist_Pin_Offset = 0;
    double Intake_Valves = 0, Exhaust_Valves = 0;  // valves per cylinder
    double Intake_Valve_Dia = 0, Intake_Stem_Dia = 0, Intake_Throat = 0;
    double Exhaust_Valve_Dia = 0, Exhaust_Stem_Dia = 0, Exhaust_Throat = 0;
    // Throat flow areas of the cylinder (all valves of a side), stems deducted.
    double Intake_Throat_CSA = 0, Exhaust_Throat_CSA = 0;
    double Degree_TDC = 0, User_DC = 0;
    // True when the throats are entered as a fraction of the valve size: the
    // throat line then shows the entries, else the diameter ratio they give.
    bool Throat_As_Percent = true;
    Valve_Seat Intake_Seat, Exhaust_Seat;
};

// Starts Report_Text with Report_Header (and, when Parameter_File is not empty,
// its path, "^" and an empty line) and appends the eighteen header lines. A value
// that cannot be formed (a division by a size of 0) is left empty; the rest of
// the header is written. Line_Text keeps the text up to the valve-size line.
void Write_Valve_Header_Lines(const Valve_Header_Values& Values, const QString& Parameter_File);

}  // namespace airflow
