// The cam-lift generator's computations, without widgets: the lift/duration
// table as texts, the common set-up of the built-in profiles, the 17 analytic
// lift shapes, the lash ramps, the profiles fitted through the table, the curve
// data, the table's sorts, the cam-report columns and the tappet limits. Each
// generator returns the text of the file to write (the work text) and the
// messages to show, in order; the window shows them and hands the text to
// Write_WorkString.
#pragma once

#include <QString>
#include <QStringLiteral>
#include <array>
#include <optional>
#include <vector>

#include "cam/lift_profile.h"

namespace cam {

// The table of the window, one text per box.
struct Lift_Table {
    std::array<QString, 25> Lift;          // Text58: row 0 the .000 lift, row 24 the maximum lift
    std::array<QString, 24> Duration;      // Text59: row 0 the duration at .000 lift
    std::array<QString, 25> Open;          // Text60: row 24 the maximum-lift position
    std::array<QString, 24> Close;         // Text61
    std::array<QString, 24> Report_Open;   // Text62
    std::array<QString, 24> Report_Close;  // Text63
};

// The table as the window shows it when it is created.
Lift_Table Default_Lift_Table();

// A message to show: its text, style and title. A notice tells what the run
// corrected or passed over and went on with; a refusal says what to change, and
// the run that carries one writes nothing (the window refuses the press with it).
struct Gen_Message {
    QString Text;
    int Style = 48;
    QString Title;
    bool Refusal = false;
};

inline const char* const Title_Generation = "TORVEL -- Cam File Generation";
inline const char* const Title_Generator = "Cam File Generator";
inline const char* const Msg_Too_Many_Points =
    "This will Generate more than 3600 Data Points -- Program can only read back in 3600 Data Point -- Please "
    "increase every X value and Rerun.";
// The most values one list of a cam-lift file holds when it is read back.
inline constexpr int Max_List_Values = Lift_List::Most_Values;
// The values that curve data may hold (0 To 3601).
inline constexpr int Max_Curve_Values = 3602;

// The other inputs of the built-in profiles and the lash ramps.
struct Profile_Inputs {
    bool Asymmetrical = false;  // Check2
    QString Asymmetrical_Duration;  // Text20
    QString Ratio;              // Text21, "M E Ratio"
    double Step = 1.0;          // Gen_Every_X_Degrees
};

// The common set-up of the built-in profiles: the key inputs checked, the halves
// of the duration and the file's header up to "intake".
struct Setup {
    double Max_Lift = 0, Zero_Lift_Duration = 0, Open_Half_Duration = 0, Close_Half_Duration = 0;
};

// What a generator leaves: the work text, whether it goes to the writer, the
// messages in order (a refusal last: the run ends at it) and the box texts it
// sets.
struct Gen_Run {
    QString Title;  // the profile's title (built-in profiles and ramps)
    Setup Lobe;     // what the set-up took from the boxes
    bool Write = false;
    QString Work_String;
    std::vector<Gen_Message> Messages;
    std::optional<QString> Duration_Box;      // new text of Text59(0)
    std::optional<QString> Asymmetrical_Box;  // new text of Text20
    std::optional<QString> Ratio_Box;         // new text of Text21
    // The values of the lift list, as computed (tests and the ramps' work list).
    std::vector<double> Values;
    // The refusal the run ended at, or nullptr.
    const Gen_Message* Refusal() const;
};

Setup Do_SetUp(Lift_Table& Table, const Profile_Inputs& In, const QString& Title, Gen_Run& Run);

// ---- the analytic shapes

// One built-in lift shape: its button, caption, title and curve f(x), 0 to 1 on a
// flank (r is the M E Ratio, used by "Modified Ellipse" alone).
struct Lift_Shape {
    const char* Control;
    const char* Caption;
    const char* Title;
    double (*f)(double x, double r);
    // The closing flank starts one step below the nose.
    bool Close_One_Step_Down;
    // One pass over the whole duration instead of two flanks ("Polynomial 3-4-5-6").
    bool Whole_Duration;
};
extern const std::array<Lift_Shape, 17> Lift_Shapes;
// The shape of a button ("Command16"), or nullptr.
const Lift_Shape* Shape_Of(const QString& Control);

Gen_Run Generate_Shape(const Lift_Shape& Shape, Lift_Table& Table, const Profile_Inputs& In);

// ---- the lash ramps

// The ramp style of the options "V-1" .. "P-6" (1 .. 6) and its caption.
struct Ramp_Style {
    double Ramp_Order = 1;
    QString Ramp_Type = QStringLiteral("V-1");
};
// "Constant Lash Ramp": the ramp as a power of the angle over the .000 duration.
Gen_Run Constant_Lash_Ramp(const Ramp_Style& Style, Lift_Table& Table, const Profile_Inputs& In);
// "Constant Lash Ramp User Rate": From_Duration false is the first button (rate
// from the maximum lift, length the .000 duration), true the second (rate from
// the .000 duration box, the rise runs until it passes the maximum lift).
Gen_Run User_Rate_Lash_Ramp(const Ramp_Style& Style, bool From_Duration, Lift_Table& Table,
                            const Profile_Inputs& In);

// ---- profiles from the table and curve data

enum class Fit_Method { Poly = 0, Spline = 1, Spline_I = 2 };

// "Generate Lift Data" (symmetrical, from the durations) and "Gen Lift Data O C"
// (from the open and close columns). The knots go into the shared point tables.
Gen_Run Generate_Lift_Data(const Lift_Table& Table, Fit_Method Method, double Step);
Gen_Run Generate_Lift_Data_OC(const Lift_Table& Table, Fit_Method Method, double Step);
// "Generate Curve Data" (Both false) and "Generate Curve Data 2" (each x beside its y).
Gen_Run Generate_Curve_Data(const Lift_Table& Table, Fit_Method Method, double Step, bool Both);

// ---- table tools

// Bubble sorts of rows 1 to 23 by lift (all six columns move) or by duration
// (only the lift and duration move). A cell with no number is never swapped.
void Sort_By_Lift(Lift_Table& Table);
void Sort_By_Duration(Lift_Table& Table);
// The duration, open and close columns from the cam report's events. A row whose
// events give a duration below 0 (a close before its open) keeps its duration
// cell; the result says whether any row did.
bool Calculate_From_Cam_Report(Lift_Table& Table);
// Whether rows of the cam report are given their events while the first row's
// opening, which every row is worked out from, holds no number.
bool Cam_Report_Base_Missing(const Lift_Table& Table);

// ---- tappet limits (inches and inches per degree)

// The largest lift velocity before the lobe runs over the edge of a tappet of this diameter.
double Tappet_Max_Velocity(double Diameter);
// The smallest tappet diameter for this lift velocity.
double Tappet_Min_Diameter(double Velocity);

}  // namespace cam
