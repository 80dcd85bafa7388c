// The cam and port analysis of the air / fuel window, without widgets: a cam-lift
// profile placed on the crank circle and combined, point by point, with the valve,
// seat, port and flow-bench data and the piston motion.
//
// A run walks the intake profile and then the exhaust profile. At every profile
// point it computes the valve lift, the crank angle, the curtain and time areas,
// the valve velocity and acceleration, the piston position, the measured flow and
// the curtain discharge coefficient; it finds the crank angles at which the valve
// and the cam lobe pass each checkpoint lift, and sums time areas, lift areas and
// flow over the event and over four phases of the cycle. The report text of the
// chosen analysis (modes 2 to 6) is written as it goes; a graph run writes no
// per-point lines and hands every plotted point to a listener instead.
//
// Every quantity is computed with errors ignored: one that cannot be computed (a
// division by zero, a value that is not finite) keeps the value it had at the
// previous point, as the program does.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace analysis {

inline constexpr double Pi = 3.14159265358979;
inline constexpr int Checkpoint_Count = 28;

// The two results of a seat-area procedure at a valve lift: the flow area limited
// by the throat, and the flow area through the seat alone.
struct Seat_Areas {
    double Flow = 0;
    double Curtain = 0;
};
using Seat_Area_Function = std::function<Seat_Areas(double Lift)>;

// One row of the flow bench: lift (inches) and flow (CFM at the test depression).
// A row whose lift or flow cell holds no number is passed over. Zero_Flow_Text is
// true when the flow cell reads exactly "0" (a row without data).
struct Flow_Row {
    std::optional<double> Lift;
    std::optional<double> Flow;
    bool Zero_Flow_Text = false;
};
using Flow_Table = std::array<Flow_Row, 16>;

// The measured flow at a lift, interpolated between the lower and the upper table
// point; both points carry over from one evaluation to the next (and from the
// intake to the exhaust section), as does the last flow.
class Flow_Interpolator {
public:
    // The flow at lift X (inches) from the rows; when it cannot be computed (two
    // points of equal lift and different flow), the previous flow.
    double At(const Flow_Table& Rows, double X);
    double Lower_Lift = 0, Lower_Flow = 0, Upper_Lift = 0, Upper_Flow = 0;
    double Flow = 0;
};

// One valve side (intake or exhaust) of a run.
struct Side_Input {
    std::vector<double> Profile;  // cam (lobe) lift at index 0 .. Count
    int Count = 0;                // last profile index
    double Step = 1;              // crank degrees between two profile values
    double Rocker_Ratio = 1.5;
    double Lash = 0.024;          // 0 or less is taken as 1e-20
    double Valve_Angle = 23;      // degrees
    double Profile_Start = 120;   // degrees before TDC (intake) / before the TDC ending the exhaust stroke
    double Offset = 120;          // crank degrees of the first profile value before TDC
    double Valve_Dia = 2.02;      // one valve
    double Valves = 1;            // valves per cylinder
    double Stem_Dia = 0.3415;     // one valve
    double Valve_Area = 0;        // all valves of the cylinder, square inches
    double Throat_CSA = 0;        // all valves, square inches
    double MCSA = 0;              // port minimum cross-section
    Seat_Area_Function Seat_Area; // the side's seat-area procedure
    Flow_Table Flow{};            // the side's flow-bench rows
};

struct Analysis_Input {
    int Mode = 2;        // 2 to 6 (1 is the lift / duration table, see Mode_One_Table)
    bool Graph = false;  // a graph run: no per-point lines
    Side_Input Intake, Exhaust;
    double RPM = 6500;
    double Bore = 4, Stroke = 3.25, Rod_Length = 5.7;
    double Cylinder_Volume = 0;      // cc, of the valve header
    double Cubic_Inches = 0, Number_of_Cylinders = 8;
    int Metric_Flag = 0;             // the program's unit system
    bool Metric_Profile = false;     // the settings' "Metric": the profile is in millimetres
    bool Skip_Small_Lifts = true;    // "DR CPP Skip"
    std::array<double, Checkpoint_Count> Checkpoints{};
};

// What one point computes (the quantities a report line and a graph point show).
struct Point {
    int Index = 0;
    double Cam_Lift = 0, Valve_Lift = 0;
    double Degree = 0;           // crank degrees from the profile's first value
    double Crank_Angle = 0;      // degrees from TDC
    double Curtain_Area = 0;     // square inches
    double Time_Area = 0, Time_Area_CC = 0;
    double Seat_Curtain_Area = 0;
    double Valve_Velocity = 0, Valve_Acceleration = 0;
    double Lift_Vertical = 0, Lift_Horizontal = 0;
    double Piston_Travel = 0, Cylinder_Volume = 0;
    double Lift_Inches = 0;      // the valve lift in inches
    double Supplied_Flow = 0, Curtain_DC = 0, LD_Ratio = 0;
};

// Crossings of one checkpoint lift.
struct Events {
    double Open = 0;    // profile offset less the opening degree (degrees before TDC)
    double Close = 0;   // the closing degree less the offset (degrees after TDC)
    double Area = 0;    // sum of lifts at or above the checkpoint
    double Last = 0;    // the last lift seen at the checkpoint
};

struct Section_Result {
    double Total_Time_Area = 0, Total_Time_Area_CC = 0;
    std::array<double, 4> Phase_Time_Area{}, Phase_Seat_Time_Area{};
    double Flow_Sum = 0;
    double Max_Lobe_Lift = 0;
    std::array<Events, Checkpoint_Count> Valve{}, Cam{};
    std::array<double, 4> Phase_Low{}, Phase_High{};  // inclusive crank-angle bounds
};

struct Analysis_Result {
    Section_Result Intake, Exhaust;
    double Exhaust_Closing = 0;   // the exhaust valve's last open crank angle
    double Intake_Opening = 0;    // the intake valve's first open crank angle
    double Ms_Per_Degree = 0;
    double Last_Crank_Angle = 0;  // of the last open point (the piston position's angle)
    QString Report;               // the text the run appends after the header
    QString Cam_Positions;        // the collected intake cam position lines
};

// What a graph run is told as it walks: the start of each section and every point
// with an open valve, in order.
struct Analysis_Listener {
    std::function<void(bool Intake)> Section_Start;
    std::function<void(bool Intake, const Point&)> Open_Point;
};

// The valve lift of a cam lift: lift times ratio less the lash (a lash of 0 or less
// counts as 1e-20, so a closed cam makes a tiny negative valve lift).
double Valve_Lift(double Cam_Lift, double Rocker_Ratio, double Lash);
// Piston travel from TDC at a crank angle in degrees, with no wrist-pin offset.
double Piston_Travel(double Crank_Degrees, double Stroke, double Rod_Length);
// The phase bounds of a section before the crossing angles are known.
void Set_Phase_Bounds(Section_Result& Section, bool Intake);
// The crank angle that ends the exhaust valve's event: the last open point's angle.
double Exhaust_Closing_Angle(const Side_Input& Exhaust);

// Runs the analysis of modes 2 to 6.
Analysis_Result Run_Analysis(const Analysis_Input& In, const Analysis_Listener& Listener = {});

// Crank angle text of the report: "TDC   ", "BDC   " or ".0" of the angle.
QString Crank_Angle_Text(double Angle);

// ---- the lift / duration table (mode 1)

struct Mode_One_Input {
    std::array<std::optional<double>, 16> Lift{}, Duration{};  // intake rows, a cell with no number is empty
    double Degree_TDC = 222;  // "Degrees TDC / Intake Centerline"
    double Valve_Dia = 2.02, Valves = 1, Throat_CSA = 0, User_DC = 0.5;
    double RPM = 6500, Bore = 4, Stroke = 3.25, Rod_Length = 5.7;
    double Cylinder_Volume = 0;  // cc
    int Metric_Flag = 0;
    Seat_Area_Function Seat_Area;
};

struct Mode_One_Row {
    double Lift = 0, Duration = 0, Time_Area = 0, Time_Area_CC = 0, Piston_Travel = 0, Cylinder_Volume = 0;
    double Lift_Velocity = 0, Crank_Angle = 0, Piston_Flow = 0, Curtain_Velocity = 0;
    double Depression_DC1 = 0, Depression_User = 0, Throat_Velocity = 0, Effective_Area = 0, Effective_Velocity = 0;
};

struct Mode_One_Result {
    std::vector<Mode_One_Row> Rows;
    std::optional<double> Average_DC1, Average_User;
    QString Report;  // the headings, the rows and the averages line
};

Mode_One_Result Mode_One_Table(const Mode_One_Input& In);

// ---- the time-port-area calculator ("Calculate" of the lift / duration table)

struct Time_Port_Input {
    // A cell that holds no number is empty: its row cannot be computed.
    std::array<std::optional<double>, 32> Lift{}, Duration{};  // rows 0-15 intake, 16-31 exhaust
    // The values held (a box that holds no number leaves its value as it was).
    double Intake_Valve_Dia = 0, Exhaust_Valve_Dia = 0, Intake_Valves = 0, Exhaust_Valves = 0;
    double Bore = 0, Stroke = 0, RPM = 0;
    int Metric_Flag = 0;
};

// Per row the time-port-area (cm² × ms) and the same per cc of one cylinder; a row
// that cannot be computed (an empty cell; an RPM, bore or stroke of 0) has neither.
struct Time_Port_Row {
    std::optional<double> Area, Area_Per_CC;
};

std::array<Time_Port_Row, 32> Time_Port_Areas(const Time_Port_Input& In);

// ---- the graph title

// The engine text of the valve header in a report: from the first "Bore" up to the
// line end before the first "Wrist", every run of three or more spaces made two.
// Nothing when the report holds no such lines.
std::optional<QString> Engine_Text(const QString& Report);

}  // namespace analysis
