// The text reports of the "Mass Air Flow" panel: the A/F, BSFC and RPM tables of
// mass air flow, fuel flow and horsepower over ranges of engine speed, volumetric
// efficiency, air/fuel ratio and BSFC, and the dyno sheet over a range of engine
// speeds. No widgets here: each report is written into Report_Text with the
// program's field procedures from the values it is given. A field that cannot be
// formed (a divisor of 0) is written as blanks of its width, so the later fields
// stay under their headings.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "airflow/mass_air.h"

namespace airflow {

enum class Mass_Air_Report_Kind { Air_Fuel, BSFC, RPM };

// The six report sizes, by element of the size options: 0 "Orginal Report",
// 1 "Org Rep SI", 2 "Small Report", 3 "Sml Rep SI", 4 "Org Rep QI", 5 "Sml Rep QI".
inline constexpr int Report_Size_Count = 6;
// Sizes 0, 1 and 4 have the full number of rows and columns.
bool Full_Size_Report(int Size);

// The ranges of one report: the outer groups (engine speed, or the air/fuel
// ratio in the RPM report), the volumetric-efficiency rows and the columns
// (air/fuel ratio, or BSFC), each as start, bound and step; and the print size.
struct Report_Ranges {
    double Group_Start = 0, Group_End = 0, Group_Step = 0;
    double VE_Start = 0, VE_End = 0, VE_Step = 0;
    double Column_Start = 0, Column_End = 0, Column_Step = 0;
    int16_t Font_Size = 10;
};
// The ranges around the entered values; with Single_Grouping one group only.
Report_Ranges Mass_Air_Ranges(Mass_Air_Report_Kind Kind, int Size, double RPM, double VE, double Air_Fuel_Ratio,
                              double BSFC, bool Single_Grouping);

// The values of a summed loop: from Start, while not above End, adding Step to
// the running value. No values for a step of 0 or less.
std::vector<double> Summed_Values(double Start, double End, double Step);
// The values Start + i x Step for as many steps as fit up to End (a counted
// loop: the last nominal value is never lost to rounding).
std::vector<double> Counted_Values(double Start, double End, double Step);
// The engine speeds of an A/F, BSFC or dyno report: start, bound and step as
// 16-bit whole numbers. Raises Overflow when one of them leaves that range.
std::vector<int16_t> Speed_Values(double Start, double End, double Step);

// The two lines that open the A/F, BSFC and RPM reports; a line whose value could
// not be read ends them (nothing missing is made up).
struct Mass_Air_Header_Values {
    std::optional<double> Engine_Size, RPM, Blower_Pressure, Barometric_Pressure, Temperature;
};
void Write_Mass_Air_Header_Lines(const Mass_Air_Header_Values& Values);

struct Mass_Air_Report {
    Mass_Air_Report_Kind Kind = Mass_Air_Report_Kind::Air_Fuel;
    int Size = 0;
    Report_Ranges Ranges;
    double Cubic_Inches = 0;
    double RPM = 0;             // the entered speed (RPM report)
    double Air_Fuel_Ratio = 0;  // after the lambda rule (BSFC report)
    Inlet_Air Air;
    // The line under the header: BSFC (A/F report), the air/fuel entry as typed
    // (BSFC report) or the engine speed (RPM report); left out when unreadable.
    std::optional<double> Title_Value;
};
// Appends the title line and the groups of tables to Report_Text, then a line end.
void Write_Mass_Air_Tables(const Mass_Air_Report& Report);

// ---- the dyno sheet

struct Dyno_Report {
    double Cubic_Inches = 0, Number_of_Cylinders = 0, RPM = 0, VE = 0, Air_Fuel_Ratio = 0, BSFC = 0;
    Inlet_Air Air;
    // The box texts of the header as the user typed them, when readable.
    std::optional<double> Blower_Pressure, Barometric_Pressure, Temperature;
    double Group_Start = 0, Group_End = 0;
};
// The range of the sheet: from RPM - 1300 (not below 0) to RPM + 600.
void Dyno_Range(double RPM, double& Group_Start, double& Group_End);
// One step of the sheet at engine speed N and volumetric efficiency E.
struct Dyno_Step {
    double Kg_S = 0, Mass_Air_Flow = 0, Fuel_Flow = 0, Horse_Power = 0;
    double SCFM() const;
};
Dyno_Step Dyno_Mass_Air(const Dyno_Report& Report, double N, double E);
// The range sheet: header lines, the constant-torque table and the table whose
// VE follows the speed. Returns the step of the last row (of the second table).
Dyno_Step Write_Dyno_Range_Report(const Dyno_Report& Report);

// The engine header of the dyno sheet: the range sheet's five lines, or the
// single-speed sheet's four (no BSFC line, and blanks for the air/fuel ratio).
void Write_Dyno_Header(const Dyno_Report& Report, bool Single_Speed);

// What the single-speed sheet takes from the valve and choke headers of the
// port-flow screen, besides the mass-air step at the entered speed.
struct Dyno_Valve_Values {
    QString Valve_Header;  // the valve header's lines, as far as the valve sizes
    double Min_Intake_Lift = 0, Min_Exhaust_Lift = 0;  // inches
    double Intake_Valve_Dia = 0, Exhaust_Valve_Dia = 0;
    double Number_of_Intake_Valves = 0, Number_of_Exhaust_Valves = 0;
    double Bore = 0, Stroke = 0, Rod_Length = 0, Wrist_Pin_Offset = 0;
    double Volumetric_Efficiency = 0;
    double Max_Velocity_Angle = 0;  // radians after top dead centre
};
struct Dyno_Single_Report {
    Dyno_Report Engine;  // the header values, air/fuel ratio and BSFC
    QString Engine_Header;  // the lines Write_Dyno_Header wrote for the single-speed sheet
    Dyno_Step Step;         // the mass-air step at the entered speed
    double Compression_Ratio = 0;
    std::optional<double> Barometer, Temperature;        // for the correction factors
    std::optional<double> User_Intake_Flow, User_Exhaust_Flow;  // CFM
    Dyno_Valve_Values Valves;
};
// Writes the whole single-speed sheet into Report_Text (replacing it): the valve
// header made bold and indented, the engine header, air and fuel, the horsepower
// levels uncorrected and by SAE J607 and J1349, the valve lifts, the flows the
// engine needs and those the user entered, and the hydraulic durations. The
// minimum exhaust lift is divided as a copy: Valves is left as it was given.
void Write_Dyno_Single_Report(const Dyno_Single_Report& Report);

// Horsepower levels of the single-speed sheet: Level 1 = HP x (1 - 6 x 0.01088),
// Level 2 = HP x (1 - 2.6 x 0.01088), Level 3 = HP.
struct Dyno_Levels {
    double Level_1 = 0, Level_2 = 0, Level_3 = 0;
};
Dyno_Levels Levels_Of(double Horse_Power);
// SAE correction factors for a barometer (inches of mercury) and a temperature (F).
double SAE_J607_Factor(double Barometer, double Temperature);
double SAE_J1349_Factor(double Barometer, double Temperature);

}  // namespace airflow
