// The closed-form estimates of the air / fuel window's main screen and header
// panel: airflow between test depressions, port airflow and horsepower per kind
// of engine, intake runner and exhaust header sizes, air filter, alcohol, VE and
// BSFC. No widgets and no shared values here; every step that can fail (a
// division by zero, the root of a negative number) raises rt::Run_Error.
#pragma once

namespace airflow {

// pi as the header and filter formulas write it.
inline constexpr double Pi = 3.14159265358979;

// ---- airflow conversion

// Inches of water of a depression given in millimetres of water.
double Inches_Of_Water(double MM_Water);
// CFM of an airflow given in cubic metres per second.
double CFM_Of_Cubic_Metres(double M3_S);
// The airflow at a new test depression: (New / Old)^0.5 x Old_AirFlow.
double Convert_Airflow(double Old_Depression, double New_Depression, double Old_AirFlow);

// ---- airflow and horsepower estimates

// The kinds of engine the estimates know.
enum class Engine_Kind { Pro_Stock, Racing, Street };
// Intake airflow of one cylinder, CFM, for a horsepower on N cylinders.
double Estimated_Intake_Flow(Engine_Kind Kind, double Horse_Power, double Cylinders);
// The engine speed of maximum power of that airflow: 1111 x flow / (cubic inches per cylinder).
double RPM_Of_Max_Power(double Intake_Flow, double Cubic_Inches, double Cylinders);
// Horsepower from the intake airflow of one cylinder.
double Estimated_Horse_Power(Engine_Kind Kind, double Intake_Flow, double Cylinders);
// The magazine formula: flow x 0.25714 x cylinders.
double Magazine_Horse_Power(double Intake_Flow, double Cylinders);

// ---- intake runner and exhaust header (inches, rev/min, CFM)

double Runner_Length(double Cubic_Inches, double Port_Diameter, double Peak_Torque_RPM);  // x 690
double Runner_Length_For_Power(double RPM_Max_Horse_Power);                             // 93500 / RPM
double Header_Tube_Length(double Cubic_Inches, double RPM, double Cylinders, double Tube_Diameter);
double Header_Tube_Length_For_Power(double RPM_Max_Horse_Power);  // 204000 / RPM
double Header_Tube_Diameter(double Cubic_Inches, double RPM, double Cylinders, double Tube_Length);
double Header_Tube_Diameter_For_Torque(double Cubic_Inches, double Cylinders, double Peak_Torque_RPM);
double Header_Tube_Diameter_For_Flow(double Exhaust_Flow);
double Header_Affected_RPM(double Cubic_Inches, double Cylinders, double Tube_Diameter, double Tube_Length);
double Collector_Min_Length(double Cubic_Inches, double Cylinders, double Collector_Diameter);
double Exhaust_System_Airflow(double Horse_Power);
double Header_Peak_Torque_RPM(double Cubic_Inches, double Cylinders, double Tube_Diameter);

// ---- air filter, alcohol, VE and BSFC

enum class Filter_Element { Paper, Foam };
// The element area, square inches, for the engine's airflow.
double Filter_Area(Filter_Element Element, double Cubic_Inches, double RPM);
// The height of a cylindrical element of that side area and diameter.
double Filter_Height(double Area, double Diameter);
double Alcohol_Horse_Power(double Horse_Power);
// BMEP in atmospheres over the compression ratio.
double Estimated_VE(double Horse_Power, double Cubic_Inches, double RPM, double Compression_Ratio);
// The BSFC expected for a compression ratio (a polynomial of the 7th degree).
double Estimated_BSFC(double Compression_Ratio);

}  // namespace airflow
