// The cam and port analysis of the air / fuel window: the six analysis buttons,
// the settings panel "Port Time Area" and its "&Done" (the analysis run), the
// checkpoint table and its sort, the graph kinds with "Graph" and "Graph Plus",
// and "Calculate" of the lift / duration table. The arithmetic is in
// airflow/analysis/cam_port_analysis.h and analysis_graph.h.
#include <QApplication>
#include <QGridLayout>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/analysis/analysis_graph.h"
#include "airflow/analysis/cam_port_analysis.h"
#include "airflow/analysis/valve_link.h"
#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_switch.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"

using namespace analysis;

namespace {

// A cell read as a number straight from its text; nothing when it holds none.
std::optional<double> Cell(const rt::TextBox* b) {
    double v = 0;
    if (!rt::Set(v, [b] { return rt::CDbl(b->Text()); })) return std::nullopt;
    return v;
}

void Show_Panel(rt::Frame* f) {
    f->show();
    f->raise();
}

std::vector<double> Profile_Of(const cam::Lift_List& l, int Count) {
    std::vector<double> v;
    const int last = std::clamp(Count, 0, cam::Lift_List::Last);
    v.reserve(size_t(last) + 1);
    for (int i = 0; i <= last; ++i) v.push_back(l.At(i));
    return v;
}

}  // namespace

// ------------------------------------------------------------ the controls

void Form4::Build_Analysis() {
    // "Valve - Cam Details": "Calculate" beside "Graphing", then the six analyses.
    Command46 = Panel_Button(Frame12, 0, 2, "Command46", "Calculate", QString(), [this] { Command46_Click(); });
    Command52 = Panel_Button(Frame12, 1, 0, "Command52", "Port Time Area", QString(), [this] { Command52_Click(); });
    const char* const modes_71[2] = {"Port Time Area 2", "Just Cam Lift"};
    for (int i = 0; i < 2; ++i) {
        Command71[size_t(i)] = Panel_Button(Frame12, 1, 1 + i, "Command71", QString::fromLatin1(modes_71[i]), QString(),
                                            [this, i] { Command71_Click(i); });
        rt::Set_Index(Command71[size_t(i)], i);
    }
    const char* const modes_111[3] = {"Just Cam Spec", "Just Cam Spec2", "Just Cam Cam"};
    const char* const help_111[3] = {"Show Cam Lobe and Valve Data, Phase Time Area Data and Header Data.",
                                     "Show Just Cam Lobe and Valve Data.", "Show Just Cam Lobe Data."};
    for (int i = 0; i < 3; ++i) {
        Command111[size_t(i)] =
            Panel_Button(Frame12, 2, i, "Command111", QString::fromLatin1(modes_111[i]),
                         QString::fromLatin1(help_111[i]), [this, i] { Command111_Click(i); });
        rt::Set_Index(Command111[size_t(i)], i);
    }
    for (rt::CommandButton* b : Command50) {
        b->Description = QStringLiteral("Get Valve Size, Valve Stem Size, Throat Information and Number of Valves.");
        b->MouseMove = [this] { Show_Help_Label(QString()); };
    }

    // "Port Time Area": the checkpoint table and the run.
    Command87 = Panel_Button(Frame9, 0, 0, "Command87", "Set Lift Table", QString(), [this] { Command87_Click(); });
    Command53 = Panel_Button(Frame9, 0, 1, "Command53", "&Done", QString(), [this] { Command53_Click(); });
    // "Cam Lift Duration - Table": its Done sorts the lifts.
    Command92 = Panel_Button(Frame17, 0, 0, "Command92", "Done", QString(), [this] { Command92_Click(); });

    // "Graphing Options": the graph kinds, then "Graph" and "Graph Plus".
    QGridLayout* graphing = Panel_Buttons(Frame16);
    auto* kinds = new QWidget(graphing->parentWidget());
    auto* kinds_grid = new QGridLayout(kinds);
    kinds_grid->setContentsMargins(0, 0, 0, 0);
    kinds_grid->setVerticalSpacing(0);
    for (int i = 0; i < Graph_Kind_Count; ++i) {
        auto* o = new rt::OptionButton(QStringLiteral("Option6"), Graph_Kind_Caption(i), kinds);
        rt::Set_Index(o, i);
        kinds_grid->addWidget(o, i, 0);
        Option6[size_t(i)] = o;
    }
    Option6[0]->setChecked(true);
    graphing->addWidget(kinds, 0, 0, 1, 2);
    Command67 = Panel_Button(Frame16, 1, 0, "Command67", "Graph", QString(), [this] { Command67_Click(); });
    Command68 = Panel_Button(Frame16, 1, 1, "Command68", "Graph Plus", QString(), [this] { Command68_Click(); });
}

int Form4::Analysis_Graph_Kind() const {
    for (int i = 0; i < Graph_Kind_Count; ++i)
        if (Option6[size_t(i)]->isChecked()) return i;
    return -1;
}

// ------------------------------------------------------------ the buttons

void Form4::Command52_Click() {
    Analysis_Mode = 1;
    Print_Font_Size = 8;  // the report's print size
    Command53_Click();
}

void Form4::Command71_Click(int Index) {
    Analysis_Mode = Index == 0 ? 2 : 6;
    Show_Panel(Frame9);
    Print_Font_Size = 9;
}

void Form4::Command111_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    Analysis_Mode = int16_t(3 + Index);
    Show_Panel(Frame9);
    Print_Font_Size = 10;
}

void Form4::Command87_Click() { Show_Panel(Frame17); }

void Form4::Command92_Click() {
    Frame17->hide();
    // Elements 1 to 27 in ascending order; element 0 stays. A box with no number
    // counts as 0.
    auto value = [this](int i) {
        double v = 0;
        Set(v, Text113[size_t(i)]);
        return v;
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i <= 26; ++i) {
            if (value(i) > value(i + 1)) {
                const QString a = Text113[size_t(i)]->Text();
                Text113[size_t(i)]->Set_Text(Text113[size_t(i + 1)]->Text());
                Text113[size_t(i + 1)]->Set_Text(a);
                swapped = true;
            }
        }
    }
}

void Form4::Command67_Click() {
    Graph_Request = 51;
    Command71_Click(0);
}

void Form4::Command68_Click() {
    Graph_Request = 52;
    Command71_Click(0);
}

// ------------------------------------------------------------ "Calculate"

void Form4::Command46_Click() {
    rt::Busy_Pointer busy(*this);
    auto& S = Shared;
    // The twelve boxes, each into its value (the valve entries are the window's,
    // the others shared); one that holds no number leaves its value as it was.
    // The table is then computed with the values held.
    Set(Intake_Valve_Dia, Text42);
    Set(Intake_Stem_Dia, Text43);
    Set(Intake_Throat, Text44);
    Set(S.Number_of_Intake_Valves, Text62);
    Set(Exhaust_Valve_Dia, Text45);
    Set(Exhaust_Stem_Dia, Text46);
    Set(Exhaust_Throat, Text47);
    Set(S.Number_of_Exhaust_Valves, Text63);
    Set(S.Bore, Text64);
    Set(S.Stroke, Text65);
    Set(S.RPM, Text66);
    Set(S.Rod_Length, Text57);
    Time_Port_Input in;
    in.Intake_Valve_Dia = Intake_Valve_Dia;
    in.Exhaust_Valve_Dia = Exhaust_Valve_Dia;
    in.Intake_Valves = S.Number_of_Intake_Valves;
    in.Exhaust_Valves = S.Number_of_Exhaust_Valves;
    in.Bore = S.Bore;
    in.Stroke = S.Stroke;
    in.RPM = S.RPM;
    in.Metric_Flag = S.Metric_Flag;
    for (int i = 0; i < 32; ++i) {
        in.Lift[size_t(i)] = Cell(Tables().Text58[size_t(i)]);
        in.Duration[size_t(i)] = Cell(Tables().Text59[size_t(i)]);
    }
    const auto rows = Time_Port_Areas(in);
    // A row the figures give no time-area for (none, or one below 0) is left
    // empty, and the press says once what to change.
    const Result_Step step(QStringLiteral("RPM, Bore, Stroke and the Intake and Exhaust Valve Sizes must be greater "
                                          "than 0, and each row's Lift and Duration not less than 0"));
    for (int i = 0; i < 32; ++i) {
        const Time_Port_Row& r = rows[size_t(i)];
        const double area = r.Area.value_or(0), per_cc = r.Area_Per_CC.value_or(0);
        Show_Result(Tables().Text60[size_t(i)], r.Area.has_value(), area, Fmt_Max8);
        Show_Result(Tables().Text61[size_t(i)], r.Area_Per_CC.has_value(), per_cc, Fmt_Max8);
    }
}

// ------------------------------------------------------------ the run

namespace {

// The graph work of one run: preparation, the points of both sections, the
// piston-travel curve.
class Run_Graph {
public:
    Run_Graph(Form4& w, int Kind) : w_(w), kind_(Kind) {}

    void Prepare(const Y_Top_Input& Top);
    void Section_Start(bool Intake);
    void Point(bool Intake, const analysis::Point& P, double Throat, double MCSA);
    void Piston_Travel_Curve();

private:
    Form4& w_;
    const int kind_;
    bool started_ = false;
    double y_ = 0;
};

void Run_Graph::Prepare(const Y_Top_Input& Top) {
    auto& S = Shared;
    started_ = false;
    const bool plus_only = Plus_Only(kind_);
    QString legend;
    if (!plus_only) {
        double advance = 0;
        Set(advance, w_.Text91);
        legend = Intake_Legend(kind_, S.Rocker_Arm_Ratio, w_.Intake_Profile_Start, S.Intake_Lash, advance);
        Add_Curve(legend);
    }
    // A new graph of a "Plus ONLY" kind has no Y range for its curves: they are
    // added to the graph shown, as "Graph Plus" adds them.
    if (w_.Graph_Request != 51 || plus_only) return;
    Graph_Frame g;
    g.YLow = 0;
    g.YHigh = Graph_Y_Top(kind_, Top);
    const X_Window x = Graph_X_Window(w_.Check1[8]->isChecked(), S.Scale_Size);
    g.XLow = x.Low;
    g.XHigh = x.High;
    if (S.Scale_Size != 1) g.YHigh *= S.Scale_Size;
    g.Title = S.Graph_Title;
    if (kind_ == Kind_Time_Area || kind_ == Kind_Time_Area_CC || kind_ == Kind_Piston_Travel) {
        if (const auto engine = Engine_Text(S.Report_Text)) g.Title += QStringLiteral(" - ") + *engine;
    }
    g.Title2 = Green_Title(legend);
    g.X_Caption = QStringLiteral("<--- Degrees");
    g.X_Name = QStringLiteral("Degrees");
    if (const auto y = Graph_Y_Captions(kind_)) {
        g.Y_Caption = y->Arrow;
        g.Y_Name = y->Name;
    }
    g.Degree_Axis = 1;
    Begin_Graph(g);
    S.Plot_Red = 0;
    S.Plot_Green = 255;
    S.Plot_Blue = 0;
}

void Run_Graph::Section_Start(bool Intake) {
    started_ = false;
    if (Intake) return;
    auto& S = Shared;
    if (kind_ == Kind_Piston_Travel || Plus_Only(kind_)) return;
    std::optional<double> dohc;
    if (w_.Check1[5]->isChecked()) {
        double advance = 0;
        Set(advance, w_.Text93);
        dohc = advance;
    }
    Add_Curve(Exhaust_Legend(S.Exhaust_Rocker_Arm_Ratio, w_.Exhaust_Profile_Start, S.Exhaust_Lash, dohc));
}

void Run_Graph::Point(bool Intake, const analysis::Point& P, double Throat, double MCSA) {
    if (kind_ == Kind_Piston_Travel || Plus_Only(kind_)) return;
    auto& S = Shared;
    const double x = P.Crank_Angle;
    if (!started_) {
        started_ = true;
        if (kind_ == Kind_Curtain_DC && Intake && !(P.Curtain_DC > 0)) started_ = false;
        if (kind_ == Kind_Curtain_Velocity && !(P.Curtain_Area > 0)) started_ = false;
        if (!started_) return;
        if (const auto y = Graph_Point_Y(kind_, P, Throat, MCSA)) y_ = *y;
        rt::Try([&] { Plot_Point(x, y_, S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
        return;
    }
    if (const auto y = Graph_Point_Y(kind_, P, Throat, MCSA)) y_ = *y;
    rt::Try([&] { Plot_Line_To(x, y_, S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
}

void Run_Graph::Piston_Travel_Curve() {
    auto& S = Shared;
    const double step = Piston_Curve_Step(S.Graph_XHigh);
    double clearance = 0;
    Set(clearance, w_.Text94);
    const bool metric = w_.Check1[4]->isChecked();
    auto y_at = [&](double x) {
        const double t = analysis::Piston_Travel(x, S.Stroke, S.Rod_Length);
        return clearance + (metric ? t * 25.4 : t);
    };
    rt::Try([&] { Plot_Point(S.Graph_XLow, y_at(S.Graph_XLow), S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
    // Loops end: a step that no longer advances the angle draws nothing more.
    for (double x = S.Graph_XLow; x <= S.Graph_XHigh && x + step > x; x += step)
        rt::Try([&] { Plot_Line_To(x, y_at(x), S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
}

// The piston curves of the displacement window over the cam graph.
void Piston_Overlays(Form4& w, int Kind) {
    auto& S = Shared;
    if (Kind != Kind_Piston_Flow && Kind != Kind_Piston_Velocity && Kind != Kind_Piston_Acceleration) return;
    Set(S.Bore, w.Text64);
    Set(S.Stroke, w.Text65);
    Set(S.RPM, w.Text66);
    Set(S.Rod_Length, w.Text57);
    // The displacement window shows, and its graphs take, the program's units.
    units::Program_Units program;
    Form1& f = rt::the<Form1>();
    f.Text1->Set_Text(Fmt_Max8(S.Bore));
    f.Text3->Set_Text(Fmt_Max8(S.Stroke));
    f.Text4->Set_Text(Fmt_Max8(S.Rod_Length));
    f.Text5->Set_Text(Fmt_F0(S.RPM));
    if (Kind == Kind_Piston_Flow) {
        f.Option1_Element(2)->Set_Value(true);
        f.Command13_Click();
    } else {
        f.Option1_Element(100)->Set_Value(true);
        f.Command13_Click();
        f.Option1_Element(101)->Set_Value(true);
        f.Command13_Click();
        f.Option1_Element(0)->Set_Value(true);
    }
}

// The figures the port time-area table is worked out from, each above 0: with
// an engine that does not turn, a valve of no size or a centreline at top
// centre the table would list rows of no time-area, or none. The first that is
// not says what to change.
bool Port_Time_Area_Inputs(const Window_Valves& valves) {
    const auto& S = Shared;
    const struct {
        double value;
        const char* caption;
    } inputs[] = {
        {S.RPM, "RPM"},
        {valves.Intake_Valve_Dia, "Intake Valve Size"},
        {S.Number_of_Intake_Valves, "Number of Intake Valves"},
        {valves.Degree_TDC, "Degrees TDC / Intake Centerline"},
        {S.Bore, "Bore"},
        {S.Stroke, "Stroke"},
        {valves.User_DC, "User DC"},
    };
    for (const auto& i : inputs)
        if (!(i.value > 0))
            return Refuse_Step(QString::fromLatin1(i.caption) +
                               QStringLiteral(" must be greater than 0 for a Port Time Area"));
    return true;
}

}  // namespace

void Form4::Command53_Click() {
    auto& S = Shared;
    // The hourglass over the window until the report or the graph is shown.
    std::optional<rt::Busy_Pointer> busy(std::in_place, *this);
    cam::Lift_Profile& lp = cam::Lift_Store();
    Frame9->hide();
    // The report shown before, kept for a run that ends without a report (the
    // valve header below starts the report text afresh).
    const QString report_before = S.Report_Text;
    const Window_Valves valves = Valve_Header_RPM(*this);
    if (Analysis_Mode >= 4) S.Report_Text = S.Report_Header;
    const bool graph = Graph_Request > 50;

    if (Analysis_Mode < 2) {
        if (!Port_Time_Area_Inputs(valves)) {
            Graph_Request = 0;
            return;
        }
        Mode_One_Input in;
        for (int i = 0; i < 16; ++i) {
            in.Lift[size_t(i)] = Cell(Tables().Text58[size_t(i)]);
            in.Duration[size_t(i)] = Cell(Tables().Text59[size_t(i)]);
        }
        in.Degree_TDC = valves.Degree_TDC;
        in.Valve_Dia = valves.Intake_Valve_Dia;
        in.Valves = S.Number_of_Intake_Valves;
        in.Throat_CSA = valves.Intake_Throat_CSA;
        in.User_DC = valves.User_DC;
        in.RPM = S.RPM;
        in.Bore = S.Bore;
        in.Stroke = S.Stroke;
        in.Rod_Length = S.Rod_Length;
        in.Cylinder_Volume = valves.Cylinder_Volume;
        in.Metric_Flag = S.Metric_Flag;
        in.Seat_Area = Seat_Area_Of(*this, true);
        Set(Ms_Per_Degree, [&] { return rt::Div(1000, S.RPM * 6); });
        S.Report_Text += Mode_One_Table(in).Report;
    } else {
        const double step_before = lp.Lift_Step;
        lp.Lift_Step = lp.Intake_Lift_Step;
        Set(S.Intake_Valve_Angle, Text87);
        Set(S.Exhaust_Valve_Angle, Text88);
        for (int k = 0; k < 28; ++k) Set(Lift_Checkpoints[size_t(k)], Text113[size_t(k)]);
        Default_Port_MCSA();
        Set(S.Rocker_Arm_Ratio, Text72);
        Set(S.Intake_Lash, Text73);
        if (S.Intake_Lash <= 0) S.Intake_Lash = 1e-20;
        Set(Intake_Profile_Start, Text74);
        const int kind = Analysis_Graph_Kind();
        const bool keep_profile = kind == Kind_Piston_Travel || Plus_Only(kind);
        if (!keep_profile) {
            Lift_File_Pick pick = Lift_File_Pick::No_File;
            rt::Try([&pick] { pick = Pick_Cam_Lift_File(); });
            if (pick == Lift_File_Pick::Refused) {
                // A file chosen and refused ends the run with the reader's message:
                // the profile read before is no analysis of that file, so no report
                // or graph is shown, and the report shown stays as it was. With no
                // file chosen the run goes on with the profile held.
                lp.Lift_Step = step_before;
                S.Report_Text = report_before;
                Graph_Request = 0;
                return;
            }
            if (!lp.Cam_File_Header.isEmpty())
                S.Report_Text += S.CR_LF + QStringLiteral("C1 File - Header Information") + S.CR_LF +
                                 lp.Cam_File_Header + S.CR_LF;
        }
        Set(S.Exhaust_Rocker_Arm_Ratio, Text75);
        Set(S.Exhaust_Lash, Text76);
        if (S.Exhaust_Lash <= 0) S.Exhaust_Lash = 1e-20;
        Set(Exhaust_Profile_Start, Text77);
        double advance = 0, lsa = 0, exhaust_advance = 0;
        Set(advance, Text91);
        Set(lsa, Text92);
        Set(exhaust_advance, Text93);
        const double exhaust_offset = (Check1[5]->isChecked() ? exhaust_advance : advance) + Exhaust_Profile_Start + lsa;
        S.Degree_Axis = 1;
        Profile_Offset = advance + Intake_Profile_Start - lsa;
        Set(Ms_Per_Degree, [&] { return rt::Div(1000, S.RPM * 6); });

        Analysis_Input in;
        in.Mode = Analysis_Mode;
        in.Graph = graph;
        auto side = [&](bool intake) {
            Side_Input s;
            s.Count = intake ? lp.Intake_Lift_Count : lp.Exhaust_Lift_Count;
            s.Profile = Profile_Of(intake ? lp.Intake_Lift_Profile : lp.Exhaust_Lift_Profile, s.Count);
            s.Count = int(s.Profile.size()) - 1;
            s.Step = intake ? lp.Intake_Lift_Step : lp.Exhaust_Lift_Step;
            s.Rocker_Ratio = intake ? S.Rocker_Arm_Ratio : S.Exhaust_Rocker_Arm_Ratio;
            s.Lash = intake ? S.Intake_Lash : S.Exhaust_Lash;
            s.Valve_Angle = intake ? S.Intake_Valve_Angle : S.Exhaust_Valve_Angle;
            s.Profile_Start = intake ? Intake_Profile_Start : Exhaust_Profile_Start;
            s.Offset = intake ? Profile_Offset : exhaust_offset;
            s.Valve_Dia = intake ? valves.Intake_Valve_Dia : valves.Exhaust_Valve_Dia;
            s.Valves = intake ? S.Number_of_Intake_Valves : S.Number_of_Exhaust_Valves;
            s.Stem_Dia = intake ? valves.Intake_Stem_Dia : valves.Exhaust_Stem_Dia;
            s.Valve_Area = intake ? valves.Intake_Valve_Area : valves.Exhaust_Valve_Area;
            s.Throat_CSA = intake ? valves.Intake_Throat_CSA : valves.Exhaust_Throat_CSA;
            s.MCSA = intake ? S.Intake_MCSA : S.Exhaust_MCSA;
            s.Seat_Area = Seat_Area_Of(*this, intake);
            for (int r = 0; r < 16; ++r) {
                const int row = intake ? r : 16 + r;
                s.Flow[size_t(r)] = {Cell(Tables().Text48[size_t(row)]), Cell(Tables().Text49[size_t(row)]),
                                     Tables().Text49[size_t(row)]->Text() == QLatin1String("0")};
            }
            return s;
        };
        in.Intake = side(true);
        in.Exhaust = side(false);
        in.RPM = S.RPM;
        in.Bore = S.Bore;
        in.Stroke = S.Stroke;
        in.Rod_Length = S.Rod_Length;
        in.Cylinder_Volume = valves.Cylinder_Volume;
        in.Cubic_Inches = S.Cubic_Inches;
        in.Number_of_Cylinders = S.Number_of_Cylinders;
        in.Metric_Flag = S.Metric_Flag;
        in.Metric_Profile = Check1[4]->isChecked();
        in.Skip_Small_Lifts = Check1[6]->isChecked();
        in.Checkpoints = Lift_Checkpoints;

        Run_Graph drawing(*this, kind);
        const double throat[2] = {in.Intake.Throat_CSA, in.Exhaust.Throat_CSA};
        const double mcsa[2] = {in.Intake.MCSA, in.Exhaust.MCSA};
        Analysis_Listener listener;
        if (graph) {
            Y_Top_Input top;
            top.Intake_Profile = in.Intake.Profile;
            top.Exhaust_Profile = in.Exhaust.Profile;
            for (int r = 0; r < 16; ++r) top.Intake_Flows[size_t(r)] = in.Intake.Flow[size_t(r)].Flow;
            top.Rocker_Ratio = S.Rocker_Arm_Ratio;
            top.Valve_Dia = valves.Intake_Valve_Dia;
            top.Valves = S.Number_of_Intake_Valves;
            top.RPM = S.RPM;
            top.Lift_Step = lp.Lift_Step;
            top.Cylinder_Volume = valves.Cylinder_Volume;
            top.Stroke = S.Stroke;
            Set(top.Clearance, Text94);
            top.Metric_Flag = S.Metric_Flag;
            top.Metric_Profile = in.Metric_Profile;
            drawing.Prepare(top);
            listener.Section_Start = [&](bool intake) {
                lp.Lift_Step = intake ? lp.Intake_Lift_Step : lp.Exhaust_Lift_Step;
                drawing.Section_Start(intake);
            };
            listener.Open_Point = [&](bool intake, const analysis::Point& p) {
                drawing.Point(intake, p, throat[intake ? 0 : 1], mcsa[intake ? 0 : 1]);
            };
        }
        const Analysis_Result r = Run_Analysis(in, listener);
        lp.Lift_Step = lp.Exhaust_Lift_Step;
        S.Crank_Degrees = std::fabs(r.Last_Crank_Angle);
        S.Version_Text = r.Cam_Positions;
        S.Report_Text += r.Report;
        if (graph && kind == Kind_Piston_Travel) drawing.Piston_Travel_Curve();
        if (kind == Kind_Piston_Velocity) S.Piston_Graph_Type = 0;
        if (kind == Kind_Piston_Acceleration) S.Piston_Graph_Type = 1;
        if (graph) rt::Try([&] { Piston_Overlays(*this, kind); });
    }

    // The end of every run.
    busy.reset();
    if (Graph_Request == 0) Show_Report();
    else Show_Graph();
    Graph_Request = 0;
    S.Degree_Axis = 0;
}
