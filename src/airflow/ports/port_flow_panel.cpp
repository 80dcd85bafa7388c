// The "Port Flow / CSA" panel of the air / fuel window: the choke header, the
// port-flow report ("&Calculate - Text") and its twelve graphs ("&Graph"). The
// calculation is airflow/ports/port_flow.h; these handlers read the boxes, write
// the valve and choke headers and draw what the calculation plans.
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/ports/port_flow.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_busy.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"

using rt::Set;
using namespace airflow::ports;

namespace {

const char* const Graph_Kind_Help[Port_Flow_Graph_Kinds] = {
    "Graph Intake CFM on Y-Axis, Lift on X-Axis against VE.",
    "Graph Exhaust CFM on Y-Axis, Lift on X-Axis against VE.",
    "Graph Intake CSA on Y-Axis, Lift on X-Axis against VE.",
    "Graph Exhaust CSA on Y-Axis, Lift on X-Axis against VE.",
    "Graph Intake Velocity on Y-Axis, Lift on X-Axis against VE.",
    "Graph Exhaust Velocity on Y-Axis, Lift on X-Axis against VE.",
    "Graph Intake Choke RPM on Y-Axis, Lift on X-Axis against VE.",
    "Graph Exhaust Choke RPM on Y-Axis, Lift on X-Axis against VE.",
    "Graph Intake Choke CSA on Y-Axis, FPS on X-Axis against VE.",
    "Graph Exhaust Choke CSA on Y-Axis, FPS on X-Axis against VE.",
    "Graph Intake Choke CSA on Y-Axis, FPS on X-Axis against VE using USER's fps.",
    "Graph Exhaust Choke CSA on Y-Axis, FPS on X-Axis against VE using USER's fps.",
};

// The VE as the table reads it back from the main screen's box: after the raise
// the box shows it in the result pattern, the group's values in the box pattern.
double VE_Raised_As_Shown(double v) {
    double shown = v;
    Set(shown, [v] { return Num(Fmt_Value(v)); });
    return shown;
}
double VE_As_Shown(double v) {
    double shown = v;
    Set(shown, [v] { return Num(Fmt_Max8(v)); });
    return shown;
}

constexpr int Grey[3] = {163, 163, 163};
constexpr int Magenta[3] = {255, 0, 255};

}  // namespace

void Form4::Build_Port_Flow_Buttons() {
    Command57 = Panel_Button(
        Frame15, 0, 0, QStringLiteral("Command57"), QStringLiteral("&Calculate - Text"),
        QStringLiteral("Calculate Intake and Exhaust Choke RPM, CFM @ 28 Inches, CSA @ 300 fps velocity, and Velocity @ "
                       "User CSA this uses RPM Max HP, Volumetric Efficiency from left screen."),
        [this] { Command57_Click(); });
    Command60 = Panel_Button(
        Frame15, 0, 1, QStringLiteral("Command60"), QStringLiteral("&Graph"),
        QStringLiteral("Graph Intake or Exhaust Choke RPM, CFM @ 28 Inches, CSA @ 300 fps velocity, and Velocity @ User "
                       "CSA Based on above selected options."),
        [this] { Command60_Click(); });
    for (int i = 0; i < Port_Flow_Graph_Kinds; ++i) {
        Option5[size_t(i)]->setProperty("Description", QString::fromLatin1(Graph_Kind_Help[i]));
        Option5[size_t(i)]->setMouseTracking(true);
        Option5[size_t(i)]->installEventFilter(this);
    }
}

// ------------------------------------------------------------ the calculation

Port_Flow_Inputs Form4::Port_Flow_Inputs_Now() const {
    const auto& S = Shared;
    Port_Flow_Inputs in;
    in.RPM = S.RPM;
    in.VE = S.Volumetric_Efficiency;
    in.User_FPS = Port_Work.User_FPS;
    in.Bore = S.Bore;
    in.Stroke = S.Stroke;
    in.Rod_Length = S.Rod_Length;
    in.Wrist_Pin_Offset = S.Wrist_Pin_Offset;
    in.Intake_Valve_Dia = Intake_Valve_Dia;
    in.Exhaust_Valve_Dia = Exhaust_Valve_Dia;
    in.Number_of_Intake_Valves = S.Number_of_Intake_Valves;
    in.Number_of_Exhaust_Valves = S.Number_of_Exhaust_Valves;
    in.Intake_Throat_CSA = Intake_Throat_CSA;
    in.Exhaust_Throat_CSA = Exhaust_Throat_CSA;
    in.New_Exhaust_Logic = !Option9[0]->isChecked();
    in.Lift_Step = S.Calculate_Every_Lift;
    in.Max_Lift = Max_Graph_Lift;
    return in;
}

void Form4::Write_Choke_Header() {
    auto& S = Shared;
    Set(S.RPM, Text27);
    Set(S.RPM_Max_Horse_Power, Text27);
    Write_Valve_Header();
    Set(S.Volumetric_Efficiency, Text11);
    Set(Port_Work.User_FPS, Text83);
    Choke_Values c = Choke_Header_Values(Port_Flow_Inputs_Now());
    // The drawing passes keep the minimum lifts of the last computing pass.
    if (Port_Flow_Mode >= 2) {
        c.Min_Intake_Lift = Choke.Min_Intake_Lift;
        c.Min_Exhaust_Lift = Choke.Min_Exhaust_Lift;
    }
    Choke = c;
    Write_Choke_Lines(Choke);
}

namespace {
// The valves every row of the port-flow report divides by, each above 0: a valve
// of no size chokes at no RPM and flows nothing. The first that is not says
// what to change, as the port time-area does.
bool Port_Flow_Valves(const Port_Flow_Inputs& in) {
    const struct {
        double value;
        const char* caption;
    } inputs[] = {
        {in.Intake_Valve_Dia, "Intake Valve Size"},
        {in.Number_of_Intake_Valves, "Number of Intake Valves"},
        {in.Exhaust_Valve_Dia, "Exhaust Valve Size"},
        {in.Number_of_Exhaust_Valves, "Number of Exhaust Valves"},
    };
    for (const auto& i : inputs)
        if (!(i.value > 0))
            return Refuse_Step(QString::fromLatin1(i.caption) +
                               QStringLiteral(" must be greater than 0 for the Port Flow / CSA report"));
    return true;
}
}  // namespace

void Form4::Port_Flow_Table() {
    Write_Choke_Header();
    const Port_Flow_Inputs in = Port_Flow_Inputs_Now();
    if (Port_Flow_Mode == 0 && !Port_Flow_Valves(in)) return;
    const std::vector<Port_Flow_Row> rows = Lift_Rows(in, Choke, Port_Flow_Mode != 0);
    if (!rows.empty()) Flow_Row = rows.back();
    if (Port_Flow_Mode != 0) return;
    Write_Lift_Table(rows, in.User_FPS);
    Write_Velocity_Table(in, Choke);
    Write_Choke_RPM_Table(in, Choke);
    Show_Report();
}

void Form4::Command57_Click() {
    Port_Flow_Mode = 0;
    Print_Font_Size = 9;
    Port_Flow_Table();
}

// ------------------------------------------------------------ the graphs

namespace {
// The main screen's VE and its box as they were before the graph, whatever happens.
class Restore_VE {
public:
    Restore_VE(Form4& f) : f_(f) {}
    ~Restore_VE() {
        Shared.Volumetric_Efficiency = f_.Graph_Base_VE;
        f_.Text11->Set_Text(Fmt_Max8(f_.Graph_Base_VE));
    }
    Restore_VE(const Restore_VE&) = delete;
    Restore_VE& operator=(const Restore_VE&) = delete;

private:
    Form4& f_;
};
}  // namespace

void Form4::Command60_Click() {
    auto& S = Shared;
    Busy_Pointer busy(*this);
    int kind = 0;
    for (int i = 0; i < Port_Flow_Graph_Kinds; ++i)
        if (Option5[size_t(i)]->isChecked()) {
            kind = i;
            break;
        }
    Set(S.Volumetric_Efficiency, Text11);
    Graph_Base_VE = S.Volumetric_Efficiency;
    Restore_VE restore(*this);

    // One computing pass reads the headers' boxes; the plan works from what it read.
    Port_Flow_Mode = 1;
    Write_Choke_Header();
    Port_Flow_Graph_Request request;
    request.Kind = kind;
    request.Large_Group = Check1[1]->isChecked();
    request.Circle = Check1[2]->isChecked();
    request.Lines = Check1[3]->isChecked();
    double max_lift = 0;
    if (Set(max_lift, Text85)) request.Max_Lift_Entry = max_lift;
    request.Table_Max_Lift = Max_Graph_Lift;
    request.VE_Raised_As_Shown = VE_Raised_As_Shown;
    request.VE_As_Shown = VE_As_Shown;
    const Port_Flow_Graph plan = Plan_Port_Flow_Graph(Port_Flow_Inputs_Now(), request);
    Choke = plan.First;
    if (plan.Max_Lift_Shown) Text85->Set_Text(Fmt_Value(*plan.Max_Lift_Shown));

    S.Curve_Count = 0;
    S.Plot_Red = 0, S.Plot_Green = 255, S.Plot_Blue = 0;
    Graph_Frame g;
    g.XLow = plan.XLow, g.XHigh = plan.XHigh, g.YLow = plan.YLow, g.YHigh = plan.YHigh;
    g.Title = plan.Title;
    g.Title2 = plan.Title2;
    g.X_Caption = plan.X_Caption;
    g.X_Name = plan.X_Name;
    g.Y_Caption = plan.Y_Caption;
    g.Y_Name = plan.Y_Name;
    Begin_Graph(g);
    S.Report_Text.clear();
    Port_Flow_Mode = int16_t(kind + 2);

    // The first curve in green without a legend (the title names it), then the
    // VE group in the colours of the cycle.
    const bool dots = Check1[0]->isChecked();
    for (size_t i = 0; i < plan.Curves.size(); ++i) {
        const Port_Flow_Curve& c = plan.Curves[i];
        Curve curve = i == 0 ? Curve::Fixed(0, 255, 0) : Curve(c.Legend);
        curve.Point(c.Start.X, c.Start.Y);
        if (c.Restart) curve.Break();
        for (const Graph_Point& p : c.Points) {
            curve.Point(p.X, p.Y);
            if (dots) curve.Mark(p.X, p.Y);
        }
    }

    rt::PictureBox& pic = *rt::the<Form8>().Picture1;
    if (request.Circle) {
        Port_Flow_Mode = 1;
        if (plan.Circle)
            rt::Try([&] { Plot_Circle(plan.Circle->X, plan.Circle->Y, plan.Circle_Radius, Grey[0], Grey[1], Grey[2], 1.0); });
    }
    if (request.Lines) {
        if (plan.Line_X)
            rt::Try([&] {
                Plot_Segment(pic, *plan.Line_X, S.Graph_YLow, *plan.Line_X, S.Graph_YHigh, Magenta[0], Magenta[1],
                             Magenta[2]);
            });
        if (!plan.RPM_Lines.empty()) S.Curve_Count = 14;
        for (const Port_Flow_Line& l : plan.RPM_Lines) {
            const Curve line(l.Legend);
            rt::Try([&] { Plot_Segment(pic, l.X, S.Graph_YLow, l.X, S.Graph_YHigh, line.Red, line.Green, line.Blue); });
        }
    }
    // The minimum lifts stay as the lines left them until the next computation.
    Choke.Min_Intake_Lift = plan.Last_Lifts.Intake;
    Choke.Min_Exhaust_Lift = plan.Last_Lifts.Exhaust;
    Show_Graph();
}
