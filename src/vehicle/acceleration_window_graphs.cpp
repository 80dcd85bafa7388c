// The graphs of the acceleration run: each button draws the run on the grapher by
// its graph code (wheel torque, G force, speed, elapsed time, drag horsepower,
// nitrous horsepower, RPS rate), one curve segment per gear; "Graph Plus" draws the
// last graph again over the one shown in the next colours.
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/dyno_curves.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/picture_box.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/ratio_boxes.h"

namespace {

// The fixed colour of each gear for graph codes below 100: first gear grey, then
// green, blue, cyan, red, magenta, yellow, brown, chocolate and maroon from the
// 10th gear on.
void Gear_Colour(int gear_number) {
    static constexpr int Colours[10][3] = {
        {163, 163, 163}, {0, 255, 0},   {0, 0, 255},    {0, 255, 255},  {255, 0, 0},
        {255, 0, 255},   {255, 255, 0}, {165, 42, 42},  {210, 105, 30}, {128, 0, 0},
    };
    // Gear numbers outside 1 to 10 are pulled to the nearest end before indexing, so gear 12
    // becomes 10 and reads row 9, maroon.
    const int* c = Colours[std::clamp(gear_number, 1, 10) - 1];
    Shared.Plot_Red = int16_t(c[0]);
    Shared.Plot_Green = int16_t(c[1]);
    Shared.Plot_Blue = int16_t(c[2]);
}

// Draws the run's emitted steps by the graph code.
class Run_Graph : public Run_Plotter {
public:
    // The extent may be null, in which case steps are drawn but not counted. The form is held by
    // reference because its Graph_Kind and Curve_Started are read and changed while the run goes
    // on.
    Run_Graph(Form13& f, Form13::Run_Extent* extent) : form_(f), extent_(extent) {}

    // Picks the colour before any step of the gear is drawn. Kinds below 100 use the fixed colour
    // of the gear; kinds of 100 and up, set by Command19_Click, take the grapher's next colour so
    // added curves differ from those already shown.
    void Gear_Start(const Acceleration_Run&, int Gear_Index) override {
        if (form_.Graph_Kind < 100) {
            Gear_Colour(Gear_Index + 1);
        } else {
            Shared.Curve_Legend = QStringLiteral("   ");
            rt::Try([] { Next_Curve_Color(*rt::the<Form8>().Picture1); });
        }
        // Each gear is a curve segment of its own.
        form_.Curve_Started = 0;
    }

    // Turns one simulation step into an x/y pair for the current graph code, adds it to the
    // extent, then starts or continues the gear's curve. A code without a case draws and counts
    // nothing.
    void Step(Acceleration_Run& r) override {
        // Dropping the hundreds lets an added curve plot the same quantities as its first graph:
        // 107 and 7 both give wheel thrust against MPH.
        const int code = form_.Graph_Kind % 100;
        const double g = r.Run_Accel / 32.17405;
        double x = 0, y = 0;
        switch (code) {
        case 1: x = r.RPM; y = r.Run_Wheel_Thrust; break;
        case 7: x = r.Run_MPH; y = r.Run_Wheel_Thrust; break;
        case 2: x = r.Run_Time; y = g; break;
        case 3: x = r.RPM; y = g; break;
        case 5: x = r.Run_MPH; y = r.Run_Time; break;
        case 6: x = r.Run_MPH; y = r.RPM; break;
        case 20: x = r.RPM; y = r.Run_MPH; break;
        case 4: x = r.Run_MPH; y = r.Run_Aero_HP; break;
        case 10: x = r.Run_MPH; y = r.Run_Roll_HP; break;
        case 11: x = r.Run_MPH; y = r.Run_Aero_HP + r.Run_Roll_HP; break;
        case 9:
            x = r.Run_MPH;
            // Torque times RPM over 5252 is horsepower, and the efficiency brings it to the
            // wheels: 400 lb-ft at 5252 RPM and an efficiency of 0.85 gives 340.
            y = (r.Run_Step_Torque - r.Run_Torque_Increment) * r.RPM / 5252 * r.Run_Efficiency;
            break;
        case 12: x = r.Run_Time; y = r.Run_Nitrous_HP; break;
        case 30:
            // The first step after a shift has no rate of its own.
            if (r.Run_Gear_Changed == 1) {
                // Clearing the flag makes the skip happen once. Returning here leaves
                // Curve_Started as it was and the extent uncounted, so after a shift the gear's
                // next step becomes its starting point.
                r.Run_Gear_Changed = 0;
                return;
            }
            x = r.Run_Time;
            y = r.Run_RPS_Rate;
            break;
        default: return;
        }
        // Infinite or NaN values stay out of the extent, since one of them would spoil the maxima.
        if (extent_ && std::isfinite(x) && std::isfinite(y)) {
            const Shared_Values& S = Shared;
            // The first point sets the maximum itself instead of competing with 0, so values that
            // are all negative still report their true peak: -0.2 then -0.1 gives -0.1.
            extent_->X_Max = extent_->Points == 0 ? x : std::max(extent_->X_Max, x);
            extent_->Y_Max = extent_->Points == 0 ? y : std::max(extent_->Y_Max, y);
            ++extent_->Points;
            if (x >= S.Graph_XLow && x <= S.Graph_XHigh && y >= S.Graph_YLow && y <= S.Graph_YHigh) ++extent_->Inside;
        }
        int red = Shared.Plot_Red, green = Shared.Plot_Green, blue = Shared.Plot_Blue;
        // Total drag gets one dark blue for every gear, which tells it apart from the other curves
        // of the aero drag graph. Only the local copies change, so the shared gear colour stays
        // intact.
        if (code == 11) red = 0, green = 0, blue = 139;
        if (form_.Curve_Started == 0) {
            // Speed against RPM in a gear is drawn from the origin, so each gear's line fans out
            // from 0,0 and not from its first simulated step.
            if (code == 6 || code == 20) {
                rt::Try([&] { Plot_Point(0, 0, red, green, blue); });
                rt::Try([&] { Plot_Line_To(x, y, red, green, blue); });
            } else {
                rt::Try([&] { Plot_Point(x, y, red, green, blue); });
            }
            form_.Curve_Started = 1;
        } else {
            rt::Try([&] { Plot_Line_To(x, y, red, green, blue); });
        }
    }

    // Extends the line already drawn, in the current shared colour. Coast points are not added to
    // the extent, so the message about graph limits judges the run's steps alone.
    void Coast_Point(double Time, double Gs) override {
        rt::Try([&] { Plot_Line_To(Time, Gs, Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue); });
    }

private:
    Form13& form_;
    Form13::Run_Extent* extent_;
};

// The previous value is passed by copy, so reading the box never alters the shared limit the
// caller handed in.
double Box_Or(const rt::TextBox* box, double previous) {
    Set(previous, box);
    return previous;
}

}  // namespace

// Besides building the titles, this stores the primary drive, rear gear and first ten ratios in
// the shared values. They are read first because the text below is formatted from them.
void Form13::Set_Gear_Titles() {
    Shared_Values& S = Shared;
    Get_Primary();
    Set(S.Rear_Gear_Ratio, Text18);
    for (size_t i = 0; i < 10; ++i) Read_Ratio_Box(S.Trans_Ratios[i], Text2[i]);
    QString title;
    if (Check1->Value() == 1) {
        double slip = 0;
        if (Set(slip, Text41)) title = QStringLiteral("CS = ") + Fmt_Value(slip) + QStringLiteral("%  ");
    }
    if (Check2->Value() == 1) title += QStringLiteral("PD = ") + Fmt_Value(S.Primary_Drive) + QStringLiteral("  ");
    title += QStringLiteral("RGR = ") + Fmt_Value(S.Rear_Gear_Ratio) + QStringLiteral("  TD = ") +
             Fmt_Value(S.Tire_Diameter);
    QString title2;
    for (size_t i = 0; i < 10; ++i) {
        double ratio = 0;
        // Gears with a zero, negative or unreadable ratio are left out, but the others keep their
        // own number: with gear 2 empty the title shows T1 then T3. Gears 1 to 5 go to the first
        // title line, 6 to 10 to the second.
        if (!rt::Set(ratio, [&] { return S.Trans_Ratios[i].To_Double(); }) || !(ratio > 0)) continue;
        (i < 5 ? title : title2) += QStringLiteral("  T") + Fmt_F0(double(i + 1)) + QStringLiteral(" = ") +
                                    Fmt_Value(ratio);
    }
    S.Graph_Title = title;
    S.Graph_Title2 = title2;
}

// Callers set Graph_Kind beforehand, as the plotter reads it at every step. The inputs are taken
// from the boxes afresh on each call, and the returned flag lets a caller making several runs
// report a stall once.
bool Form13::Draw_Run(Run_Extent* Extent) {
    Acceleration_Inputs in = Run_Inputs();
    in.Coast_After_Graph = Check8->Value() == 1;
    Run_Graph plotter(*this, Extent);
    const Acceleration_Result r = Acceleration_Run::Run(in, &plotter);
    if (r.Refused) Refuse_Step(r.Refusal);
    // The interval the steps cannot cross is said once a press (Say_RPM_Steps_Stalled).
    std::vector<QString> said;
    // Only messages that refuse the run are passed on here; plain notices are dropped for graphs,
    // and the stall message is left to the caller.
    for (const QString& m : r.Messages)
        if (m != RPM_Step_Message() && Run_Message_Refuses(m)) said.push_back(m);
    Say_Run_Messages(said);
    return r.RPM_Steps_Stalled;
}

namespace {
// Said once a press, however many runs of it met the interval.
void Say_RPM_Steps_Stalled(bool stalled) {
    if (stalled) Refuse_Step(RPM_Step_Message());
}
}  // namespace

// Checks the inputs, sets the limits and captions for the code, begins the graph, runs the
// simulation onto it, and only then shows it and any message about its limits.
void Form13::Graph_Run(int Code) {
    const Result_Step press(Run_Press_Message());
    Shared_Values& S = Shared;
    // Inputs the run refuses are said once, before any graph starts ("Aero Drag
    // HP" runs four kinds over the same inputs).
    const QString refusal = Acceleration_Run::Refusal(Run_Inputs());
    // Leaving before Graph_Kind changes keeps it matched to the graph on screen, so "Graph Plus"
    // still adds the right kind of curve.
    if (!refusal.isEmpty()) {
        Refuse_Step(refusal);
        return;
    }
    setCursor(Qt::WaitCursor);
    S.Curve_Count = 0;
    Graph_Kind = int16_t(Code);
    const int n = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    // The first and last rows serve as the RPM limits, which relies on the table rising in RPM. An
    // empty table gives 0 for both.
    const double first_rpm = n > 0 ? S.Accel_RPM[0] : 0, last_rpm = n > 0 ? S.Accel_RPM[size_t(n - 1)] : 0;
    const double x_high = Box_Or(Text7, S.Graph_XHigh), y_high = Box_Or(Text39, S.Graph_YHigh);

    Graph_Frame g;
    g.XLow = 0;
    g.XHigh = x_high;
    g.YLow = 0;
    g.YHigh = y_high;
    bool gear_titles = true;
    bool green_start = false;
    switch (Code) {
    case 1: g.XLow = first_rpm, g.XHigh = last_rpm, g.X_Name = "RPM", g.Y_Name = "Wheel Torque"; break;
    case 7: g.X_Name = "MPH", g.Y_Name = "Wheel Torque"; break;
    case 2:
        // Coasting slows the car, so its G values fall below zero and need room under the axis.
        g.YLow = Check8->Value() == 1 ? -0.5 : 0;
        g.X_Name = "Time in Sec.", g.Y_Name = "G Force", green_start = true;
        break;
    case 3: g.XLow = first_rpm, g.XHigh = last_rpm, g.X_Name = "RPM", g.Y_Name = "G Force"; break;
    case 5: g.X_Name = "MPH", g.Y_Name = "ET", green_start = true; break;
    // The RPM axis ends at the table's last RPM here, so the Y high box has no effect on this
    // graph; code 20 does the same with the X high box.
    case 6: g.YHigh = last_rpm, g.X_Name = "MPH", g.Y_Name = "RPM"; break;
    case 20: g.XHigh = last_rpm, g.X_Name = "RPM", g.Y_Name = "MPH"; break;
    case 4: g.X_Name = "MPH", g.Y_Name = "Aero Drag HP", gear_titles = false; break;
    case 12: g.X_Name = "ET", g.Y_Name = "Nitrous HP", gear_titles = false, green_start = true; break;
    case 30: g.X_Name = "ET", g.Y_Name = "RPS Acceleration Rate", green_start = true; break;
    default: break;
    }
    g.X_Caption = QStringLiteral("<--- ") + g.X_Name;
    g.Y_Caption = Code == 30 ? QStringLiteral("<--- RPS Rate") : QStringLiteral("<--- ") + g.Y_Name;
    if (gear_titles) {
        // Has to come before the titles are copied, since it is what fills them from the current
        // boxes.
        Set_Gear_Titles();
        g.Title = S.Graph_Title;
        g.Title2 = S.Graph_Title2;
    } else if (Code == 4) {
        g.Title = QStringLiteral("Corrected HP @ Wheel");
        g.Title2 = QStringLiteral("Coefficient Of Drag (CD) = ") + Text64->Text() +
                   QStringLiteral("   Frontal Area SqFt = ") + Text65->Text() +
                   QStringLiteral("   BP - Air Density = ") + Text73->Text();
    }
    Begin_Graph(g);
    if (green_start) {
        S.Plot_Red = 0;
        S.Plot_Green = 100;
        S.Plot_Blue = 0;
    }
    bool stalled = false;
    Run_Extent extent;
    if (Code == 4) {
        // Rolling drag, horsepower at the wheels, aero drag and total drag on one graph.
        for (int kind : {10, 9, 4, 11}) {
            // The order matters beyond drawing: the kind is left at 11, so a following "Graph
            // Plus" becomes 111 and adds only the total drag curve.
            Graph_Kind = int16_t(kind);
            // Draw_Run stands left of the || so that it is called for every kind; the other way
            // round, the first stall would skip the remaining curves.
            stalled = Draw_Run(&extent) || stalled;
        }
    } else {
        stalled = Draw_Run(&extent);
    }
    unsetCursor();
    Say_RPM_Steps_Stalled(stalled);
    Show_Graph();
    Say_Outside_The_Graph(extent);
}

void Form13::Say_Outside_The_Graph(const Run_Extent& Extent) {
    // Two points inside the limits are the least that can show a line. With no points at all there
    // are no figures to report.
    if (Extent.Points == 0 || Extent.Inside > 1) return;
    const Form8& g = rt::the<Form8>();
    rt::MsgBox(QStringLiteral("The run lies outside the graph's limits: it reaches ") + Fmt_Max8(Extent.X_Max) +
                   QStringLiteral(" ") + g.Label9->Caption() + QStringLiteral(" and ") + Fmt_Max8(Extent.Y_Max) +
                   QStringLiteral(" ") + g.Label8->Caption() + QStringLiteral(".") + Shared.CR_LF +
                   QStringLiteral("Raise the Graph X High Value and the Graph Y High Value to see it."),
               rt::vbOKOnly | rt::vbInformation, Shared.App_Title);
}

// These numbers must agree with the cases in Graph_Run and in Run_Graph::Step. Codes 9, 10 and 11
// have no button and are drawn only as part of code 4.
void Form13::Command1_Click() { Graph_Run(1); }
void Form13::Command2_Click() { Graph_Run(2); }
void Form13::Command3_Click() { Graph_Run(3); }
void Form13::Command4_Click() { Graph_Run(4); }
void Form13::Command5_Click() { Graph_Run(5); }
void Form13::Command6_Click() { Graph_Run(6); }
void Form13::Command7_Click() { Graph_Run(7); }
void Form13::Command12_Click() { Graph_Run(12); }
void Form13::Command20_Click() { Graph_Run(20); }
void Form13::Command30_Click() { Graph_Run(30); }

// Adds a curve without beginning a new graph, so limits and captions stay. The kind decides the
// route: simulation run, torque table curves (133) or dyno sheet quantity (138 and up).
void Form13::Command19_Click() {
    const Result_Step press(Run_Press_Message());
    Shared_Values& S = Shared;
    if (Graph_Kind == 0) return;
    // Only the first press after a new graph adds 100: 7 becomes 107 and stays 107 on later
    // presses, which also leave Curve_Count alone.
    if (Graph_Kind < 100) {
        S.Curve_Count = 5;
        Graph_Kind = int16_t(Graph_Kind + 100);
    }
    rt::PictureBox& pic = *rt::the<Form8>().Picture1;
    const int code = Graph_Kind;
    if (code >= 100 && code <= 137 && code != 133) {
        setCursor(Qt::WaitCursor);
        Curve_Started = 0;
        S.Curve_Legend = QStringLiteral("   ");
        rt::Try([&] { Next_Curve_Color(pic); });
        if (code == 101 || code == 102 || code == 103 || code == 105 || code == 106 || code == 107 || code == 120 ||
            code == 130) {
            // The gear train of the added curves, as a legend beside the graph.
            Set_Gear_Titles();
            // The title text is moved into the legend and cleared from the shared titles, as the
            // graph keeps the heading of its first run.
            S.Curve_Legend = S.Graph_Title;
            S.Graph_Title.clear();
            pic.Print(S.Curve_Legend);
            rt::Try([&] { Next_Curve_Color(pic); });
            S.Curve_Legend = S.Graph_Title2;
            S.Graph_Title2.clear();
            pic.Print(S.Curve_Legend);
        }
        if (code == 111) {
            S.Curve_Legend = QStringLiteral("Coefficient Of Drag (CD) = ") + Text64->Text() +
                             QStringLiteral("   Frontal Area SqFt = ") + Text65->Text() +
                             QStringLiteral("   BP - Air Density = ") + Text73->Text();
            pic.Print(S.Curve_Legend);
        }
        Run_Extent extent;
        const bool stalled = Draw_Run(&extent);
        unsetCursor();
        Say_RPM_Steps_Stalled(stalled);
        Show_Graph();
        Say_Outside_The_Graph(extent);
    } else if (code == 133) {
        Set(S.Dyno_Correction, Text67);
        double factor = 0;
        // Written as a negated test so that NaN is refused along with zero and negative values.
        // The curves are scaled by the reciprocal: a correction of 1.25 gives a factor of 0.8.
        if (!(S.Dyno_Correction > 0)) Refuse_Step(QStringLiteral("Dyno Correct Factor must be greater than 0"));
        else if (rt::Set(factor, [] { return rt::Div(1, Shared.Dyno_Correction); })) {
            if (Check3->Value() != 1) Plot_Dyno_Curves(factor, 1);
            else Plot_Nitrous_Curves(factor, 1);
        }
    } else if (code >= 138) {
        // Tested before the colour and legend are touched, so a refusal leaves the picture
        // unchanged.
        if (!Dyno_Room_Fits()) return;
        setCursor(Qt::WaitCursor);
        Curve_Started = 0;
        S.Curve_Legend = S.Parameter_File_Name + QStringLiteral("   ");
        rt::Try([&] { Next_Curve_Color(pic); });
        pic.Print(S.Curve_Legend);
        // With a kind of 100 or more this draws in the shared plot colour, so Next_Curve_Color
        // must have run first. It also replaces the shared report text.
        Build_Dyno_Sheet();
        unsetCursor();
        Show_Graph();
    }
}
