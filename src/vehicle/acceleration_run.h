// The acceleration run: a car simulated from a standing start through launch,
// gears and shifts over the torque table to elapsed times, speeds and distance
// markers, with the "Acceleration and Top Speed Prediction Chart" report, or, for
// the graphs, one point per emitted step handed to a plotter. No widgets and no
// shared values here: the window gathers the inputs and shows the result.
//
// The engine speed is the independent variable: each torque-table interval is cut
// into sub-steps of equal RPM; the road speed follows from the gearing, the drive
// force from the torque and the losses, and the time of a sub-step is its speed
// gain divided by the acceleration (dt = dV / a). A sub-step whose dt comes out
// negative adds no time: the car cannot reach that speed (top speed).
#pragma once

#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "common/work_bound.h"

// A fault of a run (a division by zero, a result that is no number): the run
// ends at that point and its summary is built from the values reached. The
// geared, CVT and road-horsepower runs raise and catch it alike.
struct Run_Fault {};
[[noreturn, gnu::cold, gnu::noinline]] void Raise_Run_Fault();
// a / b, or a fault when b is 0 or the quotient is no finite number.
inline double Run_Divide(double a, double b) {
    if (b == 0) [[unlikely]]
        Raise_Run_Fault();
    const double r = a / b;
    if (!std::isfinite(r)) [[unlikely]]
        Raise_Run_Fault();
    return r;
}

// The chart's line where it reaches its bound of rows (said once; CR LF included).
std::string Rows_Bound_Line(long Most = work::Most_Rows);

// Whether adding Step moves every engine speed from From to To on: at RPMs
// near 1e14 a sub-step of a small interval is below the spacing of doubles
// there, and a loop that adds it would never leave the interval.
bool RPM_Step_Advances(double From, double To, double Step);

// The message of a run whose torque table holds an interval its sub-steps
// cannot cross (RPM_Step_Advances): the run ends where it meets it.
inline QString RPM_Step_Message() {
    return QStringLiteral(
        "The RPM steps of the Torque Table are too small to add up at its RPMs -- the run ends there.");
}

// The message of a run whose car weight is 0: it ends at the first step that
// divides by the car's mass.
inline QString No_Mass_Message() {
    return QStringLiteral("Vehicle Weight plus driver must be greater than 0 -- the run ends at its first step.");
}

// The message of a run whose tire rolling radius is above half the diameter by so
// much that twice it is beyond every figure: the diameter stays as it was.
inline const QString Tire_Radius_Too_Large = QStringLiteral(
    "Tire Rolling Radius is Greater Than Half of the Tire Diameter and too large to double! Tire Diameter is "
    "kept -- enter a smaller Tire Rolling Radius.");

// The message of a run whose shift puts the engine above the last RPM of the
// torque table (a next gear of a higher ratio, or one too close to the last):
// the report says "   RPM After Shift is Higher than any RPM in Table" and the
// run ends at the shift. From_Gear is the gear the shift leaves (1 for 1st).
QString Shift_Above_Table_Message(int From_Gear, double RPM_After_Shift, double Table_Top_RPM);

// What a press of a run or graph button says when a figure of it cannot be shown
// and no step of it named the input to change. The press's own step: within it
// a press says once what to change, however many runs it makes.
inline QString Run_Press_Message() {
    return QStringLiteral("The run gives no figure for these inputs: change the Torque Table or the car's figures.");
}

// Whether a message of a run says what to change (the run ended short of its
// end, or ran on with a tire it could not size): the window's press is refused
// with it. Every other message of a run is a notice of what it corrected or
// left out and went on with.
bool Run_Message_Refuses(const QString& Message);

// The nitrous stages as the nitrous panel's "Done" takes them: index 0..6 the
// stages by gear and RPM, 7..13 the stages by time.
struct Nitrous_Stage_Table {
    std::array<double, 14> Gear{};       // gear of the stage (0 for the timed stages)
    std::array<double, 14> Stop{};       // 9999, or the stop time of a timed stage
    std::array<double, 14> HP{};         // horsepower of the stage
    std::array<double, 14> Start{};      // RPM or time at which it starts
    std::array<double, 14> Start_Pct{};  // per cent of its horsepower at the start
    std::array<double, 14> Full{};       // RPM or time of full horsepower
    std::array<double, 14> Ramp{};       // RPM (or seconds) per per cent of the ramp
};

// Ramp of one stage: (full - start) / (100 - start per cent), or 999999999999
// (full horsepower at once) when the start per cent is 100 or more.
double Nitrous_Ramp(double Start, double Full, double Start_Pct);

// The horsepower of the stages active in gear G at engine speed R and time T (a
// timed stage runs from its start time to its stop time; a gear stage ramps from
// its start RPM in its gear and stays on in every later gear).
double Nitrous_Stages_HP(const Nitrous_Stage_Table& Stages, double G, double R, double T);

// The 27 distance markers from half a mile to 10 miles.
struct Distance_Marker {
    const char* Label;
    double Feet;
};
inline constexpr int Marker_Count = 27;
extern const std::array<Distance_Marker, Marker_Count> Distance_Markers;

// Coefficients of mu at or above this (108 / 21) give the traction formula a
// zero or negative denominator.
inline constexpr double Mu_Limit = 108.0 / 21.0;

struct Acceleration_Inputs {
    // What the run draws: 0 the text report, else a graph code (time kinds shift
    // at the shift RPM; the other kinds run every gear over the whole table).
    int Graph_Kind = 0;

    // The torque table (RPM rising), Table_Count rows.
    const double* Table_RPM = nullptr;
    const double* Table_Torque = nullptr;
    int Table_Count = 0;

    double Throttle_Stop_RPM = 0, Throttle_Stop_Time = 0;
    double Converter_Slippage = 0;             // per cent
    double Rear_Gear_Ratio = 0;
    double Tire_Diameter = 0;                  // inches
    double Percent_Rear_End_Power_Loss = 0;
    double Tire_Rolling_Radius = 0;            // inches, loaded
    double Dyno_Correction = 1;
    double Car_Weight = 0;                     // pounds with driver
    double Coefficient_of_Drag = 0, Frontal_Area = 0;
    double Rolling_Coefficient = 0;            // tire rolling resistance
    bool Primary_Drive_On = false;
    double Primary_Drive = 1;
    double Coefficient_of_Mu = 0;
    double Track_BP = 29.92126;                // inches of mercury, or a density (lb/ft3) at 0.1 or less
    double RollOut = 0;                        // inches
    double Launch_RPM = 0;
    double Converter_Stall_Speed = 0, Torque_Multiplier = 1;
    double Wind_Speed = 0, Wind_Direction = 0;  // MPH, degrees (0 straight against the car)

    bool Automatic_Trans = false, Nitrous = false, Rear_Wheel_HP = false, Hood_Scoop = false,
         Throttle_Stop = false, Show_RPS_Rate = false;

    // Per gear (index i = gear i + 1); a ratio of 0 ends the gear list.
    std::array<double, 18> Trans_Ratios{}, Tire_Growth{}, Power_Loss{};
    // Per shift (index i = from gear i + 1 to gear i + 2).
    std::array<double, 17> Shift_RPM{}, Shift_Time{};
    Nitrous_Stage_Table Stages;

    // G force against time only: the coast-down follows a run that ended within
    // 1260 ft ("Coast G's").
    bool Coast_After_Graph = false;

    double Hood_Scoop_Divisor = 9266.1264;  // 2 x 32.17405 x 144
    QString Report_Header;                  // the first lines of the report
    char Decimal = '.';                     // decimal separator of the report's numbers
};

class Acceleration_Run;

// Receives the steps of a graph run.
class Run_Plotter {
public:
    virtual ~Run_Plotter() = default;
    // Before each gear runs (gear index 0 for first gear).
    virtual void Gear_Start(const Acceleration_Run& run, int Gear_Index) = 0;
    // One emitted step; the run's state holds its values.
    virtual void Step(Acceleration_Run& run) = 0;
    // One point of the coast-down (time, G's).
    virtual void Coast_Point(double Time, double Gs) { (void)Time; (void)Gs; }
};

struct Acceleration_Result {
    // A run refused before it started (the reason, for a message box).
    bool Refused = false;
    QString Refusal;
    // Messages of the run, in the order they arose (exclamation boxes).
    std::vector<QString> Messages;
    // The tire diameter was raised to twice the rolling radius.
    bool Tire_Diameter_Changed = false;
    double Tire_Diameter = 0;
    // The wind direction was above 359 and was used as 359.
    bool Wind_Direction_Capped = false;
    // The run ended early through a fault (a division by zero and the like).
    bool Ended_By_Fault = false;
    // The run ended at an interval of the torque table its RPM sub-steps cannot
    // cross (the message is among Messages).
    bool RPM_Steps_Stalled = false;
    // The run ended at a shift whose RPM After Shift is higher than any RPM of
    // the torque table (the message is among Messages).
    bool Ended_At_Shift = false;

    QString Report;  // header, chart and summary, markers included; no trailer
    int Rows = 0;    // step rows written
    // The report reached its bound of rows (work::Most_Rows, run and coast-down
    // rows together): it says so once at that place and lists no more rows.
    bool Rows_Bounded = false;

    double ET60 = 0, ET330 = 0, ET8 = 0, MPH8 = 0, ET1000 = 0, ET = 0, MPH_1320 = 0;
    double MPH_600 = 0, MPH_1290 = 0;
    std::array<double, Marker_Count> Marker_ET{}, Marker_MPH{};

    // State at the end of the run.
    double RPM = 0, MPH = 0, Time = 0, Distance = 0, Velocity = 0;
    // The launch RPM the run used (the box, or the first table row for some graphs).
    double Launch_RPM = 0;
};

// The run. Its public fields are the run state the report and the graphs read.
class Acceleration_Run {
public:
    // A report run (Graph_Kind 0) builds the report with its summary; a graph run
    // hands each emitted step to the plotter.
    static Acceleration_Result Run(const Acceleration_Inputs& in, Run_Plotter* plotter = nullptr);
    // Why the run refuses these inputs before it starts (the message); empty when it runs.
    static QString Refusal(const Acceleration_Inputs& in);

    // Kinds that shift at the shift RPM; kinds whose launch emits periodic steps;
    // kinds that launch at the launch-RPM box.
    static bool Is_Time_Kind(int kind);
    static bool Is_Launch_Row_Kind(int kind);
    static bool Uses_Launch_Box(int kind);

    // ---- run state
    const Acceleration_Inputs& In;
    int Graph_Kind = 0;
    double RPM = 0;  // engine speed of the step (road speed as engine RPM during the launch)
    int Run_Row = 0;
    double Run_Step_RPM = 0, Run_Next_RPM = 0, Run_RPM_Increment = 0;
    double Run_Step_Torque = 0, Run_Torque_Increment = 0;
    int Run_Interval_Set = 0;
    double Run_Distance = 0;
    int Run_Rollout_Done = 0;
    double Run_Mass = 0, Run_Tire_Radius_Ft = 0, Run_Tire_Radius_In = 0;
    double Tire_Diameter = 0;
    double Run_Gear_Ratio = 0, Run_Overall_Ratio = 0, Run_MPH_Per_RPM = 0;
    double Run_Efficiency = 0, Run_Drive_Efficiency = 0;
    double Run_Traction_Limit = 0, Run_Driven_Weight = 0;
    double Run_Density_Ratio = 0, Run_Air_Density = 0, Run_CdA = 0, Run_Head_Wind = 0;
    double Run_Shift_RPM = 0, Run_Tire_Growth = 0, Run_Shift_Time = 0;
    int Run_Gear_Index = 1, Run_Gear_Number = 1;
    int Run_Throttle_Stop_Done = 0;
    double Run_Nitrous_HP = 0, Run_Hood_Pressure = 0, Run_RPS_Rate = 0;
    int Run_Gear_Changed = 0;
    double Run_Road_RPM = 0;
    double Run_Engine_HP = 0, Run_Aero_HP = 0, Run_Roll_HP = 0, Run_Net_HP = 0, Run_Net_Torque = 0;
    double Run_Wheel_Thrust = 0, Run_Avg_Velocity = 0;
    double Run_Next_Print_MPH = 0;
    double Run_Next_Print_Feet = 0;
    double Run_MPH_600 = 0, Run_MPH_1290 = 0;
    double Run_MPH = 0, Run_Velocity = 0, Run_Prev_Velocity = 0, Run_Delta_Velocity = 0;
    double Run_Time = 0, Run_Time_Step = 0, Run_Accel = 0, Run_Wheel_Force = 0, Run_Thrust = 0;
    double Run_Last_Row_RPM = 0;
    bool Last_Row_Set = false;  // no row written yet in this run
    double ET60 = 0, ET330 = 0, ET8 = 0, MPH8 = 0, ET1000 = 0, ET = 0, Run_MPH_1320 = 0;
    std::array<double, Marker_Count> Marker_ET{}, Marker_MPH{};
    double Launch_RPM = 0;

private:
    Acceleration_Run(const Acceleration_Inputs& in, Run_Plotter* plotter, Acceleration_Result& out);

    void Run_Acceleration();
    void Launch_Search();
    void Run_Launch();
    void Run_One_Gear();
    void Run_Gear_Change();
    // The speed per engine RPM of the gear of ratio Ratio with tire growth Growth
    // (per cent), as Gear_Geometry works it out.
    double MPH_Per_RPM_Of(double Ratio, double Growth) const;
    // Whether the next gear of ratio Ratio and tire growth Growth takes the speed
    // at the shift within the torque table; if not, the report says so, the
    // message is given and the run ends at the shift (a time kind only).
    bool Shift_Within_Table(double Ratio, double Growth);
    void Run_Coast_Down(int Mode);
    void Summary();

    void Drive_Line_Factors(int index);
    // Radius for speed, overall ratio, speed per RPM, air; with force_radius also
    // the driving radius (with or without the gear's tire growth).
    void Gear_Geometry(bool growth_in_force_radius, bool force_radius);
    // The interval of rows row and row + 1 in sub_steps equal sub-steps; false
    // when it does not rise (such an interval would never end). Every loop that
    // steps the engine speed takes its interval here: one whose sub-step no
    // longer advances the RPM ends the run, with its message.
    bool Place_Interval(int row, int sub_steps);
    // Formulas of one step; In_Gear adds ram air and the RPS rate.
    [[gnu::always_inline]] inline void Step_Forces(bool In_Gear);
    // The step's force at the wheel and drag horsepower, worked out once a row,
    // a point or a shift needs them.
    void Fill_Step_Columns();
    // Runs the plain sub-steps of the interval in hand on local values; true when it
    // took at least one. Stops before a sub-step that has something to show.
    bool Quick_Steps();
    void Nitrous_HP_Now();
    bool Time_Marks(bool In_Gear);
    void Emit_Run_Step();
    void Add_Run_Header();
    void Add_Summary_Line(const char* label, const std::string& value);
    // One more row for the report: false once the report holds its bound of rows
    // (the first refusal writes the line that says so).
    bool Take_Row();

    // The nearest timing mark or distance marker not yet reached.
    void Update_Next_Mark();

    Run_Plotter* plotter_;
    double next_mark_ = 60;
    // Per gear and per run: overall ratio / driving radius, Cd x A x density / 146625,
    // weight x rolling resistance / 375, 1 / mass.
    double force_per_torque_ = 0, aero_factor_ = 0, roll_factor_ = 0, inverse_mass_ = 0;
    // The car has no mass: the first step that divides by it ends the run.
    bool no_mass_ = false;
    [[noreturn]] void No_Mass();
    // The RPM increment and time of the last sub-step that took time (RPS rate).
    double rps_increment_ = 0, rps_time_step_ = 0;
    double force_torque_ = 0;    // the torque of the last step
    bool columns_due_ = false;   // Fill_Step_Columns has not run for the last step
    Acceleration_Result& out_;
    std::string body_;  // the report after its header
    work::Row_Bound rows_;  // the report's rows, run and coast-down together
    bool time_kind_ = true;
    bool launch_rows_ = true;
};

// The numbers of the report, formatted as the program's fixed patterns: Decimals
// digits after the separator, Lead_Zero false writes 0.5 as ".5"; rounded half away
// from zero on the shortest decimal form of the value. Appended right-justified to
// Width (a longer field stays whole, but where it would touch the figure before it
// the report field rule of common/report_text.h keeps a blank between them); a
// value that is not finite is an empty field.
void Append_Fixed(std::string& s, double Value, int Decimals, bool Lead_Zero, int Width, char Decimal = '.');
std::string Fixed_Text(double Value, int Decimals, bool Lead_Zero, char Decimal = '.');
