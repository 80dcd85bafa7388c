// The port and valve sizing panels of the air / fuel window: their buttons, and
// the handlers of "Valve Mach Sizing / Helmholtz Tuning" (valve Mach number, the
// RPM, lift and diameter searches, port CSA, Mach number with a coefficient of
// discharge and its two graphs, Helmholtz tuning and its graph) and of
// "Calculators" (port CSA with corner radii, average CSA, volume and length, air
// speed, flow and CSA, taper). The arithmetic is in airflow/ports/mach_sizing.h
// and airflow/ports/port_calculators.h.
#include <QFont>
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <functional>
#include <optional>

#include "airflow/air_fuel_window.h"
#include "airflow/ports/mach_sizing.h"
#include "airflow/ports/port_calculators.h"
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

// One row of a button table. A row's position in its table is the index the click handler gets, so
// moving a row changes which CommandF7 or CommandF10 element it becomes; row and column only place
// the button on the grid.
struct Panel_Button_Design {
    const char* caption;
    const char* description;
    // A pointer to a Form4 method without arguments; the click handlers call it on their own
    // window, so a new button needs a table row and a method, not a new branch.
    void (Form4::*procedure)();
    int row, column;  // in the panel's button grid
};

// Grid rows 0, 2 and 4 are left free for the headings that Build_Port_Sizing sets, so the buttons
// stand in rows 1, 3, 5 and 6. The count 12 is repeated in the building loop and as the bound 11
// in CommandF7_Click: change the three together.
const Panel_Button_Design Mach_Buttons[12] = {
    {"&Mach Number", "Calculate Mach Number and Velocity From Bore, Stroke, Valve Diameter, Valve Lift and RPM.",
     &Form4::Calc_Valve_Mach, 1, 0},
    {"RPM", "Calculate RPM From Bore, Stroke, Valve Diameter, Valve Lift and Mach Number.", &Form4::Calc_Mach_RPM, 1, 1},
    {"Lift", "Calculate Valve Lift From Bore, Stroke, Valve Diameter, RPM and Mach Number.", &Form4::Calc_Mach_Lift, 1,
     2},
    {"Valve Diameter", "Calculate Valve Diameter From Bore, Stroke, RPM, Valve Lift and Mach Number.",
     &Form4::Calc_Mach_Valve_Diameter, 1, 3},
    {"Mach Number (CSA)", "Calculate Mach Number and Velocity From Bore, Stroke, CSA, and RPM.", &Form4::Calc_CSA_Mach,
     3, 0},
    {"CSA from Velocity", "Calculate CSA from Velocity, Bore, Stroke, and RPM.", &Form4::Calc_CSA_From_Velocity, 3, 1},
    {"Mach Number (CD)",
     "Calculate Mach Number and Velocity From Bore, Stroke, Valve Size, Coefficient of Discharge, and RPM.",
     &Form4::Calc_CD_Mach, 5, 0},
    {"Graph Mach (CD)", "Graph Mach Number From Bore, Stroke, Valve Size, Coefficient of Discharge, and RPM.",
     &Form4::Graph_CD_Mach, 5, 1},
    {"Graph Velocity (CD)", "Graph Velocity From Bore, Stroke, Valve Size, Coefficient of Discharge, and RPM.",
     &Form4::Graph_CD_Velocity, 5, 2},
    {"Helmholtz RPM",
     "Calculate RPM (Peak Torque) From Bore, Stroke, Length - Port + Runner, CSA, Compression Ratio, and Speed of "
     "Sound.",
     &Form4::Calc_Helmholtz_RPM, 6, 0},
    {"Helmholtz Len",
     "Calculate Length - Port + Runner From Bore, Stroke, RPM (Peak Torque), CSA, Compression Ratio, and Speed of "
     "Sound.",
     &Form4::Calc_Helmholtz_Length, 6, 1},
    {"Graph Vary CSA",
     "Graph Length - Port + Runner Varying CSA From Bore, Stroke, RPM (Peak Torque), CSA, Compression Ratio, and Speed "
     "of Sound.",
     &Form4::Graph_Helmholtz_Length, 6, 2},
};

// The buttons stand under their groups' headings; "Calculate Port cc's" and "Calc
// Port Length" (indexes 8 and 9) belong to the average-CSA group.
const Panel_Button_Design Calculator_Buttons[10] = {
    {"Calculate CSA", "Calculate Port's CSA from it's Dimensions and Corner Radius.", &Form4::Calc_Port_CSA, 0, 0},
    {"Calculate ACSA", "Calculate Port's Average CSA from it's Volume and Port CenterLine Length.",
     &Form4::Calc_Port_Average_CSA, 1, 2},
    {"Calculate FPS", "Calculate Port's Average FPS from it's CFM and CSA.", &Form4::Calc_Port_FPS, 2, 0},
    {"Calculate CFM", "Calculate Port's Average CFM from it's FPS and CSA.", &Form4::Calc_Port_CFM, 2, 1},
    {"Calculate CSA", "Calculate Port's Average CSA from it's CFM and FPS.", &Form4::Calc_Port_CSA_From_Flow, 2, 2},
    {"Calculate Taper", "Calculate Port's Taper from it's Small End Diameter, Large End Diameter, and Port Length.",
     &Form4::Calc_Port_Taper, 3, 0},
    {"Calculate Length", "Calculate Port's Length from it's Small End Diameter, Large End Diameter, and Port Taper.",
     &Form4::Calc_Taper_Length, 3, 1},
    {"Calculate Large End", "Calculate Port's Large End from it's Small End Diameter, Port Length, and Port Taper.",
     &Form4::Calc_Taper_Large_End, 3, 2},
    {"Calculate Port cc's", "Calculate Port's Volume (cc's) From it's Average CSA, and Port CenterLine Length.",
     &Form4::Calc_Port_Volume, 1, 0},
    {"Calc Port Length", "Calculate Port's CenterLine Length from it's Volume (cc's) and Average CSA.",
     &Form4::Calc_Port_Length, 1, 1},
};

// Adds a bold label as a heading row of a button grid. The label's parent is the widget that holds
// the grid, which by Qt's rule also deletes it, so the caller may ignore the returned pointer.
rt::Label* Heading(QGridLayout* grid, int row, const char* text) {
    auto* h = new rt::Label("Label1", QString::fromLatin1(text), grid->parentWidget());
    // The label's font is handed out read-only: it is copied, made bold and set again, which keeps
    // its family and size.
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    // The heading spans four columns because the widest row of Mach_Buttons uses columns 0 to 3.
    grid->addWidget(h, row, 0, 1, 4);
    return h;
}

// The colours of the panels' graphs.
constexpr int Green[3] = {0, 255, 0};
constexpr int Grey[3] = {163, 163, 163};

}  // namespace

// ------------------------------------------------------------ the buttons

void Form4::Build_Port_Sizing() {
    // The three headings name different speeds of sound, and the handlers below them use different
    // constants: Valve_Sound_Speed, Port_Sound_Speed and CD_Sound_Speed. A button moved under
    // another heading would stand under the wrong figure.
    QGridLayout* mach = Panel_Buttons(Frame7);
    Heading(mach, 0, "Based 1160 fps Speed of Sound");
    Heading(mach, 2, "Based 1200 fps Speed of Sound");
    Heading(mach, 4, "Based 1128 fps Speed of Sound");
    for (int i = 0; i < 12; ++i) {
        const Panel_Button_Design& d = Mach_Buttons[i];
        // The click lambda captures i by value, so a button keeps its own index after the loop has
        // ended; a reference would point to a variable that no longer exists.
        CommandF7[size_t(i)] = Panel_Button(Frame7, d.row, d.column, QStringLiteral("CommandF7"),
                                            QString::fromLatin1(d.caption), QString::fromLatin1(d.description),
                                            [this, i] { CommandF7_Click(i); });
        rt::Set_Index(CommandF7[size_t(i)], i);
    }
    for (int i = 0; i < 10; ++i) {
        // This panel gets no headings here, so Calculator_Buttons starts at grid row 0. Its table
        // order differs from the grid order: index 8 stands at row 1, column 0, before index 1 at
        // row 1, column 2.
        const Panel_Button_Design& d = Calculator_Buttons[i];
        CommandF10[size_t(i)] = Panel_Button(Frame10, d.row, d.column, QStringLiteral("CommandF10"),
                                             QString::fromLatin1(d.caption), QString::fromLatin1(d.description),
                                             [this, i] { CommandF10_Click(i); });
        rt::Set_Index(CommandF10[size_t(i)], i);
    }
    Build_Port_Flow_Buttons();
}

// An index outside 0 to 11 is ignored, since it would read past the end of Mach_Buttons.
void Form4::CommandF7_Click(int Index) {
    if (Index < 0 || Index > 11) return;
    // Calls the row's method on this window, the same as (this->*procedure)(); index 3, for
    // example, runs Calc_Mach_Valve_Diameter.
    std::invoke(Mach_Buttons[size_t(Index)].procedure, this);
}

void Form4::CommandF10_Click(int Index) {
    // The bound is the last row of Calculator_Buttons, 9 for its ten rows.
    if (Index < 0 || Index > 9) return;
    std::invoke(Calculator_Buttons[size_t(Index)].procedure, this);
}

// ------------------------------------------------------------ valve Mach sizing

namespace {
// Bore and stroke go into Shared, not into the panel's Port_Work, so a value typed here is also
// what Port_Flow_Inputs_Now takes for the port-flow report.
void Read_Bore_Stroke(const Form4& f) {
    Set(Shared.Bore, f.Text52);
    Set(Shared.Stroke, f.Text53);
}
}  // namespace

// Works forward from lift and speed to the Mach number, and gets the velocity by multiplying it by
// Valve_Sound_Speed. The three search handlers below solve the same relation for RPM, lift or
// diameter and read their Mach number from Text56, the box this one fills.
void Form4::Calc_Valve_Mach() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.Mach_Valve_Diameter, Text54);
    Set(S.Valve_Lift, Text55);
    Set(S.RPM, Text2);
    // A named local, so it lives until the method ends and covers both Show_Result calls below; an
    // unnamed temporary would be gone after this line.
    const Result_Step step(QStringLiteral("Bore, Stroke, Valve Diameter, Valve Lift and RPM must be greater than 0"));
    double m = 0;
    const bool ok = Set(m, [&] { return Valve_Mach(S.Bore, S.Stroke, S.Mach_Valve_Diameter, S.Valve_Lift, S.RPM); });
    const double v = m * Valve_Sound_Speed;
    if (Show_Result(Text56, ok, m, Fmt_F5)) S.Mach_Number = m;
    // The velocity counts as a result only if the Mach number exists and its box can show it, so
    // the panel does not show a velocity beside a missing Mach number.
    Show_Result(Text95, ok && Box_Can_Show(Text56, m, Fmt_F5), v, Fmt_F5);
}

// Solves for the speed at which the valve reaches the given Mach number. The result goes into
// Text2, which is an input box of the other Mach handlers, so a following press of "&Mach Number"
// starts from it.
void Form4::Calc_Mach_RPM() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.Mach_Valve_Diameter, Text54);
    Set(S.Valve_Lift, Text55);
    Set(S.Mach_Number, Text56);
    // No speed has a Mach number of 0: the program's RPM, which other windows
    // read, keeps its figure, as its box does.
    const Result_Step step(QStringLiteral("Mach Number must be greater than 0"));
    const std::optional<double> n = Mach_RPM(S.Bore, S.Stroke, S.Mach_Valve_Diameter, S.Valve_Lift, S.Mach_Number);
    // An empty optional means the search found no speed within its range; leaving here keeps both
    // S.RPM and Text2 as they were.
    if (!n) {
        Refuse_Step(QStringLiteral("No RPM up to 100,000 gives this Mach Number: change the Mach Number, Bore, Stroke, "
                                   "Valve Diameter or Valve Lift."));
        return;
    }
    // S.RPM takes the full result while the box gets the Fmt_F0 text. The next handler that reads
    // Text2 replaces S.RPM with the figure shown, so a small difference after a round trip is
    // rounding.
    if (Show_Input_Result(Text2, true, *n, Fmt_F0)) S.RPM = *n;
}

// Here the lift is the unknown, so Text55 is not read; diameter, RPM and Mach number are the given
// values.
void Form4::Calc_Mach_Lift() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.Mach_Valve_Diameter, Text54);
    Set(S.RPM, Text2);
    Set(S.Mach_Number, Text56);
    // The lift and the valve diameter are read by the other buttons: a search that
    // finds none leaves box and value as they were.
    const Result_Step step(QStringLiteral("Bore, Stroke, Valve Diameter, RPM and Mach Number must be greater than 0"));
    const std::optional<double> l = Mach_Lift(S.Bore, S.Stroke, S.Mach_Valve_Diameter, S.RPM, S.Mach_Number);
    if (!l) {
        Refuse_Step(QStringLiteral("No Valve Lift up to 100 Inches gives this Mach Number: change the Mach Number, "
                                   "Bore, Stroke, Valve Diameter or RPM."));
        return;
    }
    // S.Valve_Lift changes only when the box accepted the result, which keeps the stored lift and
    // the shown one in step.
    if (Show_Input_Result(Text55, true, *l, Fmt_F5)) S.Valve_Lift = *l;
}

// The same pattern with the diameter as the unknown: Text54 is not read but receives the result,
// and the lift comes from Text55.
void Form4::Calc_Mach_Valve_Diameter() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.Valve_Lift, Text55);
    Set(S.RPM, Text2);
    Set(S.Mach_Number, Text56);
    const Result_Step step(QStringLiteral("Bore, Stroke, Valve Lift, RPM and Mach Number must be greater than 0"));
    const std::optional<double> d = Mach_Valve_Diameter(S.Bore, S.Stroke, S.Valve_Lift, S.RPM, S.Mach_Number);
    if (!d) {
        Refuse_Step(QStringLiteral("No Valve Diameter up to 100 Inches gives this Mach Number: change the Mach Number, "
                                   "Bore, Stroke, Valve Lift or RPM."));
        return;
    }
    if (Show_Input_Result(Text54, true, *d, Fmt_F4)) S.Mach_Valve_Diameter = *d;
}

// Goes the other way round from Calc_Valve_Mach: the velocity through the area is calculated first
// and the Mach number is that velocity divided by Port_Sound_Speed. Both write to Text56 and
// Text95, so those boxes show the figures of whichever button was pressed last.
void Form4::Calc_CSA_Mach() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.RPM, Text2);
    Set(Port_Work.CSA, Text96);
    const Result_Step step(QStringLiteral("Bore, Stroke, RPM and C S A must be greater than 0"));
    double v = 0;
    const bool ok = Set(v, [&] { return CSA_Velocity(S.Bore, S.Stroke, S.RPM, Port_Work.CSA); });
    const double m = v / Port_Sound_Speed;
    // The Mach number shown is the one the program holds.
    if (Show_Result(Text56, ok, m, Fmt_F4)) S.Mach_Number = m;
    Show_Result(Text95, ok && Box_Can_Show(Text56, m, Fmt_F4), v, Fmt_F4);
}

// The inverse of Calc_CSA_Mach: it reads the velocity from Text95, where that method leaves its
// result, and writes the area to Text96, that method's input. The Mach number in Text56 is not
// updated.
void Form4::Calc_CSA_From_Velocity() {
    auto& S = Shared;
    Read_Bore_Stroke(*this);
    Set(S.RPM, Text2);
    Set(Port_Work.Velocity, Text95);
    const Result_Step step(QStringLiteral("Bore, Stroke, RPM and Velocity must be greater than 0"));
    Result(Text96, Port_Work.CSA, [&] { return CSA_For_Velocity(S.Bore, S.Stroke, S.RPM, Port_Work.Velocity); },
           Fmt_F4);
}

namespace {
// Gathers the inputs shared by Calc_CD_Mach and the two CD graphs, so the calculated figure and
// the curves start from the same boxes. The valve diameter is the program-wide one; the
// coefficient and the number of ports belong to this panel.
void Read_CD_Inputs(Form4& f) {
    auto& S = Shared;
    Read_Bore_Stroke(f);
    Set(S.RPM, f.Text2);
    Set(S.Mach_Valve_Diameter, f.Text54);
    Set(f.Port_Work.CD, f.Text97);
    Set(f.Port_Work.Ports, f.Text98);
}
}  // namespace

void Form4::Calc_CD_Mach() {
    auto& S = Shared;
    Read_CD_Inputs(*this);
    const Result_Step step(QStringLiteral(
        "Bore, Stroke, RPM, Valve Diameter, C D and Number of Ports / Valves must be greater than 0"));
    double v = 0;
    const bool ok = Set(v, [&] {
        return CD_Velocity(S.Bore, S.Stroke, S.RPM, S.Mach_Valve_Diameter, Port_Work.CD, Port_Work.Ports);
    });
    // The velocity is the primary result here too, but the divisor is CD_Sound_Speed, so equal
    // velocities from this button and from Calc_CSA_Mach need not give equal Mach numbers.
    const double m = v / CD_Sound_Speed;
    // The Mach number shown is the one the program holds.
    if (Show_Result(Text56, ok, m, Fmt_F4)) S.Mach_Number = m;
    Show_Result(Text95, ok && Box_Can_Show(Text56, m, Fmt_F4), v, Fmt_F4);
}

namespace {
// Mach number or velocity against engine speed for nine coefficients of discharge.
void Draw_CD_Graph(Form4& f, bool Mach) {
    // One routine draws both graphs: Mach selects what Plan_CD_Graph puts on the Y axis and the
    // matching axis texts. The plan holds scale, curves and operating point; the code here only
    // draws them.
    auto& S = Shared;
    Busy_Pointer busy(f);
    Read_CD_Inputs(f);
    // The colour state starts at green because the first legend below is written as "Green"; the
    // two must agree.
    S.Curve_Count = 0;
    S.Plot_Red = int16_t(Green[0]), S.Plot_Green = int16_t(Green[1]), S.Plot_Blue = int16_t(Green[2]);
    const CD_Graph plan =
        Plan_CD_Graph(S.Bore, S.Stroke, S.RPM, S.Mach_Valve_Diameter, f.Port_Work.CD, f.Port_Work.Ports, Mach);
    Graph_Frame g;
    g.XLow = plan.XLow, g.XHigh = plan.XHigh, g.YLow = plan.YLow, g.YHigh = plan.YHigh;
    g.Title = plan.Title;
    g.X_Caption = QStringLiteral("<--- RPM");
    g.X_Name = QStringLiteral("RPM");
    g.Y_Caption = Mach ? QStringLiteral("<--- Mach Number") : QStringLiteral("<--- Velocity");
    g.Y_Name = Mach ? QStringLiteral("Mach Number") : QStringLiteral("Velocity");
    Begin_Graph(g);
    S.Report_Text.clear();
    rt::PictureBox& pic = *rt::the<Form8>().Picture1;
    S.Curve_Legend = QStringLiteral("Green");
    // The first legend line stands in the legend block, in the row above the
    // one the colour cycle gives the second (the others follow it there).
    pic.CurrentX = 10;
    // A legend row is 1.15 text heights high. With a text height of 20, a curve count of 0 puts
    // the line at 1.15 x 20 x 5 = 115 and a count of 1 at 138.
    pic.CurrentY = 1.15 * pic.TextHeight(QStringLiteral("Mg")) * (S.Curve_Count + 5);
    for (const Graph_Curve& c : plan.Curves) {
        // The legend: the colour's name, then the coefficient.
        S.Curve_Legend += c.Legend;
        rt::Try([&] { pic.Print(S.Curve_Legend); });
        bool first = true;
        for (const Graph_Point& p : c.Points) {
            // First stays true until a point has really been plotted. If the first two points
            // fail, the third is set by Plot_Point and the fourth is joined to it; without this
            // the line would begin from wherever the pen happened to stand.
            if (first) first = !rt::Try([&] { Plot_Point(p.X, p.Y, S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
            else rt::Try([&] { Plot_Line_To(p.X, p.Y, S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
        }
        // The old text must go before the colour step: the next pass appends its coefficient to
        // whatever Curve_Legend then holds, and would otherwise repeat the earlier entries.
        S.Curve_Legend.clear();
        rt::Try([&] { Next_Curve_Color(pic); });
    }
    // The operating point is optional; without one the curves are shown with no circle. It is
    // drawn last, so it lies on top of them.
    if (plan.Operating_Point)
        rt::Try([&] {
            Plot_Circle(plan.Operating_Point->X, plan.Operating_Point->Y, CD_Circle_Radius, Grey[0], Grey[1], Grey[2], 1.0);
        });
    Show_Graph();
}
}  // namespace

void Form4::Graph_CD_Mach() { Draw_CD_Graph(*this, true); }
void Form4::Graph_CD_Velocity() { Draw_CD_Graph(*this, false); }

namespace {
// Loads what the two Helmholtz calculations and the graph have in common. The callers add area,
// speed of sound and either runner length or torque RPM, depending on which of the two is the
// unknown.
void Read_Helmholtz_Inputs(Form4& f) {
    auto& S = Shared;
    Read_Bore_Stroke(f);
    Set(S.Compression_Ratio, f.Text84);
    Set(f.Port_Work.H_Factor, f.Text114);
}
}  // namespace

void Form4::Calc_Helmholtz_RPM() {
    auto& S = Shared;
    Read_Helmholtz_Inputs(*this);
    Set(Port_Work.Runner_Length, Text34);
    Set(Port_Work.CSA, Text96);
    Set(Port_Work.Sound_Speed, Text99);
    const Result_Step step(QStringLiteral("Bore, Stroke, H Factor, Intake Runner Len, C S A and Speed of Sound must be "
                                          "greater than 0, and the Comp Ratio greater than 1"));
    // The clearance volume is the swept volume divided by (ratio - 1): a ratio of 10 gives a
    // ninth, a ratio of 1 a division by zero. Writing the test as a negation also refuses NaN.
    if (!(S.Compression_Ratio > 1)) {
        Refuse_Result();
        return;
    }
    double n = 0;
    const bool ok = Set(n, [&] {
        return Helmholtz_RPM(S.Bore, S.Stroke, S.Compression_Ratio, Port_Work.H_Factor, Port_Work.Runner_Length,
                             Port_Work.CSA, Port_Work.Sound_Speed);
    });
    // The tuned speed shown is the program's peak-torque RPM.
    if (Show_Result(Text32, ok, n, Fmt_F0)) S.Peak_Torque_RPM = Port_Work.Torque_RPM = n;
}

// Solves the tuning for the runner length. The torque RPM typed in Text32 goes to Port_Work only;
// unlike Calc_Helmholtz_RPM, this method leaves the program's S.Peak_Torque_RPM unchanged.
void Form4::Calc_Helmholtz_Length() {
    auto& S = Shared;
    Read_Helmholtz_Inputs(*this);
    Set(Port_Work.Torque_RPM, Text32);
    Set(Port_Work.CSA, Text96);
    Set(Port_Work.Sound_Speed, Text99);
    const Result_Step step(QStringLiteral("Bore, Stroke, H Factor, Peak Torque RPM, C S A and Speed of Sound must be "
                                          "greater than 0, and the Comp Ratio greater than 1"));
    if (!(S.Compression_Ratio > 1)) {
        Refuse_Result();
        return;
    }
    double l = 0;
    const bool ok = Set(l, [&] {
        return Helmholtz_Length(S.Bore, S.Stroke, S.Compression_Ratio, Port_Work.H_Factor, Port_Work.Torque_RPM,
                                Port_Work.CSA, Port_Work.Sound_Speed);
    });
    // The length goes to Text34, the box Calc_Helmholtz_RPM reads, so the two buttons can check
    // each other.
    if (Show_Result(Text34, ok, l, Fmt_F4)) Port_Work.Runner_Length = l;
}

void Form4::Graph_Helmholtz_Length() {
    auto& S = Shared;
    Busy_Pointer busy(*this);
    Read_Helmholtz_Inputs(*this);
    Set(Port_Work.Torque_RPM, Text32);
    Set(Port_Work.CSA, Text96);
    Set(Port_Work.Sound_Speed, Text99);
    S.Plot_Red = int16_t(Green[0]), S.Plot_Green = int16_t(Green[1]), S.Plot_Blue = int16_t(Green[2]);
    const Helmholtz_Graph plan = Plan_Helmholtz_Graph(S.Bore, S.Stroke, S.Compression_Ratio, Port_Work.H_Factor,
                                                      Port_Work.Torque_RPM, Port_Work.CSA, Port_Work.Sound_Speed);
    Graph_Frame g;
    g.XLow = plan.XLow, g.XHigh = plan.XHigh, g.YLow = plan.YLow, g.YHigh = plan.YHigh;
    g.Title = plan.Title;
    g.X_Caption = QStringLiteral("<--- Length");
    g.X_Name = QStringLiteral("Length");
    g.Y_Caption = QStringLiteral("<--- CSA");
    g.Y_Name = QStringLiteral("CSA");
    // This graph prints no legend and takes no step of the colour cycle.
    const int16_t curves = S.Curve_Count;
    Begin_Graph(g);
    // Begin_Graph may change the count, so the value saved before the call is put back after it;
    // saving it any later would keep the changed one.
    S.Curve_Count = curves;
    S.Report_Text.clear();
    bool first = true;
    for (const Graph_Point& p : plan.Points) {
        // Same starting rule as in Draw_CD_Graph: the line begins at the first point that can be
        // plotted, and a later point that fails is skipped.
        if (first) first = !rt::Try([&] { Plot_Point(p.X, p.Y, Green[0], Green[1], Green[2]); });
        else rt::Try([&] { Plot_Line_To(p.X, p.Y, Green[0], Green[1], Green[2]); });
    }
    if (plan.Circle)
        rt::Try([&] { Plot_Circle(plan.Circle->X, plan.Circle->Y, plan.Circle_Radius, Grey[0], Grey[1], Grey[2], 1.0); });
    Show_Graph();
}

// ------------------------------------------------------------ the port calculators

void Form4::Calc_Port_CSA() {
    auto& W = Port_Work;
    Set(W.Port_Width, Text108);
    Set(W.Port_Height, Text109);
    Set(W.Top_Left, Text105);
    Set(W.Top_Right, Text107);
    Set(W.Bottom_Left, Text106);
    Set(W.Bottom_Right, Text104);
    double csa = 0, d = 0;
    // Corner arcs that do not fit the port (two along one side longer than that
    // side) leave no port to take an area of: neither the area nor its diameter
    // is shown.
    const Result_Step step(
        QStringLiteral("Port Width and Port Height must be greater than 0, and the Arcs small enough to leave a Port CSA"));
    // With a Port Height of 1.0, two arcs of 0.6 on the left side need 1.2 and do not fit. The
    // test comes before the area because the formula could still return a number for such a shape.
    if (!Corner_Arcs_Fit(W.Port_Width, W.Port_Height, W.Top_Left, W.Top_Right, W.Bottom_Left, W.Bottom_Right)) {
        for (rt::TextBox* b : {Text100, Text126[0]}) b->Set_Text(QString());
        Refuse_Result();
        return;
    }
    bool ok = Set(csa, [&] {
        return Port_CSA(W.Port_Width, W.Port_Height, W.Top_Left, W.Top_Right, W.Bottom_Left, W.Bottom_Right);
    });
    // Show_Result stands before the && so that it runs even when the area failed and the box does
    // not keep an old figure. From here on ok also means that the area could be shown, which the
    // diameter depends on.
    ok = Show_Result(Text100, ok, csa, Fmt_F4) && ok;
    Show_Result(Text126[0], ok && Set(d, [&] { return Equal_Area_Diameter(csa); }), d, Fmt_F4);
}

namespace {
// The diameter of the circle of the average CSA, or an empty box.
void Show_Diameter(rt::TextBox* Box, bool Ok, double Area) {
    double d = 0;
    Form4::Show_Result(Box, Ok && Set(d, [&] { return Equal_Area_Diameter(Area); }), d, Fmt_F4);
}
}  // namespace

// Volume, centreline length and average area form a group of three: this handler and the next two
// each read two of them and calculate the third. They share the diameter box Text126[1], which
// follows W.Average_CSA.
void Form4::Calc_Port_Average_CSA() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("Port cc's and Port Length must be greater than 0"));
    Set(W.Port_Length, Text110);
    Set(W.Port_CC, Text103);
    const bool ok = Result(Text111, W.Average_CSA, [&] { return Port_Average_CSA(W.Port_CC, W.Port_Length); }, Fmt_F4);
    Show_Diameter(Text126[1], ok, W.Average_CSA);
}

void Form4::Calc_Port_Volume() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("Port Avg CSA and Port Length must be greater than 0"));
    Set(W.Port_Length, Text110);
    Set(W.Average_CSA, Text111);
    const bool ok = Result(Text103, W.Port_CC, [&] { return Port_Volume(W.Average_CSA, W.Port_Length); }, Fmt_F4);
    // The area is an input here, so the diameter belongs to the value read from Text111; it is
    // still passed the outcome of the volume, so a failed volume gives no diameter either.
    Show_Diameter(Text126[1], ok, W.Average_CSA);
}

void Form4::Calc_Port_Length() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("Port cc's and Port Avg CSA must be greater than 0"));
    Set(W.Port_CC, Text103);
    Set(W.Average_CSA, Text111);
    // Inside a method, class scope is searched before the names brought in by the using directive,
    // so the full qualification makes sure the free function is the one called.
    const bool ok =
        Result(Text110, W.Port_Length, [&] { return airflow::ports::Port_Length(W.Port_CC, W.Average_CSA); }, Fmt_F4);
    Show_Diameter(Text126[1], ok, W.Average_CSA);
}

namespace {
// Reads the whole speed, flow and area group, including the box the caller is about to fill. That
// old figure does no harm: the callers pass only the other two to their formula.
void Read_Flow_Group(Form4& f) {
    auto& W = f.Port_Work;
    Set(W.Air_Speed, f.Text102);
    Set(W.Air_Flow, f.Text101);
    Set(W.Flow_CSA, f.Text112);
}
}  // namespace

void Form4::Calc_Port_FPS() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("CFM and CSA must be greater than 0"));
    Read_Flow_Group(*this);
    const bool ok = Result(Text102, W.Air_Speed, [&] { return Port_FPS(W.Air_Flow, W.Flow_CSA); }, Fmt_F4);
    Show_Diameter(Text126[2], ok, W.Flow_CSA);
}

void Form4::Calc_Port_CFM() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("Air Speed / Port Velocity and CSA must be greater than 0"));
    Read_Flow_Group(*this);
    const bool ok = Result(Text101, W.Air_Flow, [&] { return Port_CFM(W.Air_Speed, W.Flow_CSA); }, Fmt_F4);
    Show_Diameter(Text126[2], ok, W.Flow_CSA);
}

// The area is the result here, so the diameter is taken from the new W.Flow_CSA; in Calc_Port_FPS
// and Calc_Port_CFM it comes from the area that was read.
void Form4::Calc_Port_CSA_From_Flow() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral("CFM and Air Speed / Port Velocity must be greater than 0"));
    Read_Flow_Group(*this);
    const bool ok = Result(Text112, W.Flow_CSA, [&] { return Port_CSA_From_Flow(W.Air_Flow, W.Air_Speed); }, Fmt_F4);
    Show_Diameter(Text126[2], ok, W.Flow_CSA);
}

void Form4::Calc_Port_Taper() {
    auto& W = Port_Work;
    const Result_Step step(
        QStringLiteral("Small End Diameter, Large End Diameter and Port Length must be greater than 0"));
    Set(W.Small_End, Text115);
    Set(W.Large_End, Text116);
    Set(W.Taper_Length, Text118);
    // Two results depend on these inputs, so they are checked once before either is calculated.
    // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
    if (!(W.Small_End > 0) || !(W.Large_End > 0) || !(W.Taper_Length > 0)) {
        for (rt::TextBox* b : {Text119}) b->Set_Text(QString());
        Refuse_Result();
        return;
    }
    Result(Text117, W.Taper_Degrees, [&] { return Taper_Angle(W.Small_End, W.Large_End, W.Taper_Length); }, Fmt_Value);
    // The side length is kept in a local, not in Port_Work: the taper handlers calculate it afresh
    // and none of them reads Text119 back.
    double side = 0;
    Result(Text119, side, [&] { return Taper_Side(W.Small_End, W.Large_End, W.Taper_Length); }, Fmt_Value);
}

// Works in two steps: first the side length from the two ends and the angle, then the port length
// from that side and the same angle.
void Form4::Calc_Taper_Length() {
    auto& W = Port_Work;
    // The ends and the taper must lean the same way: a Large End below the Small
    // End with a taper that widens gives a port of no length.
    const Result_Step step(QStringLiteral(
        "Small End Diameter and Large End Diameter must be greater than 0, and the Taper Degrees lean as the ends do "
        "(above 0 for a Large End above the Small End): the Port Length must be greater than 0"));
    Set(W.Small_End, Text115);
    Set(W.Large_End, Text116);
    Set(W.Taper_Degrees, Text117);
    double side = 0;
    // The conditions run from left to right, so the side is calculated only for ends above 0. The
    // angle has no sign test, because a port that narrows has a negative one. Whether Text119 can
    // show the side is settled here, before the length is written.
    const bool ok = W.Small_End > 0 && W.Large_End > 0 &&
                    Set(side, [&] { return Taper_Side_From_Angle(W.Small_End, W.Large_End, W.Taper_Degrees); }) &&
                    Box_Can_Show(Text119, side, Fmt_Value);
    if (!ok) {
        Text119->Set_Text(QString());
        Refuse_Result();
        return;
    }
    // The length is written first and the side only if that worked; otherwise the side box is
    // emptied, so no side is left standing beside a missing length.
    if (Result(Text118, W.Taper_Length, [&] { return Taper_Length(side, W.Taper_Degrees); }, Fmt_Value))
        Show_Result(Text119, true, side, Fmt_Value);
    else Text119->Set_Text(QString());
}

void Form4::Calc_Taper_Large_End() {
    auto& W = Port_Work;
    const Result_Step step(QStringLiteral(
        "Small End Diameter and Port Length must be greater than 0, and the Taper Degrees between -90 and 90 and small "
        "enough to leave a Large End Diameter greater than 0"));
    Set(W.Small_End, Text115);
    Set(W.Taper_Length, Text118);
    Set(W.Taper_Degrees, Text117);
    // The tangent has no value at 90 degrees, so 90 and -90 are refused while 89 and -89 go on.
    // Result comes last in the chain, so neither Text116 nor W.Large_End is touched when an input
    // fails.
    const bool ok = W.Small_End > 0 && W.Taper_Length > 0 && std::fabs(W.Taper_Degrees) < 90 &&
                    Result(Text116, W.Large_End,
                           [&] { return Taper_Large_End(W.Small_End, W.Taper_Length, W.Taper_Degrees); }, Fmt_Value);
    // Reached both for a bad input and for a large end that could not be calculated or shown; the
    // method goes on in either case so that the side box is dealt with too.
    if (!ok) Refuse_Result();
    double side = 0;
    Show_Result(Text119, ok && Set(side, [&] { return Taper_Side(W.Small_End, W.Large_End, W.Taper_Length); }), side,
                Fmt_Value);
}
