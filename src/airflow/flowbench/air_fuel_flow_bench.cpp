// The flow bench of the air / fuel window ("Air Flow Details"): its buttons, Clear,
// the calculation, the default port areas, the two text reports, the graphs with
// Graph Plus, and the DFW export and flow-file import. The arithmetic, the report
// text, the graph data and the files are in airflow/flowbench/.
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/flowbench/flow_bench.h"
#include "airflow/flowbench/flow_files.h"
#include "airflow/flowbench/flow_graphs.h"
#include "airflow/flowbench/flow_report.h"
#include "airflow/valves/valve_geometry.h"
#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

using airflow::Flow_Mode;
using airflow::Flow_Rows;
using airflow::Flow_Side_Rows;
using airflow::Lift_Graph;
using airflow::Throat_Entry;

namespace {

// Handles the flow-bench panel: it reads the lift and flow table and the valve boxes, hands them
// to the airflow functions for figures, report text and curve points, and puts the results back
// into cells, reports or graphs. Both sides share one table, intake rows first and exhaust rows
// from Flow_Side_Rows on. Boxes are read through Set into window members and Shared, which later
// steps of the same press then use, so the reading has to come first. A graph press also leaves
// its code in Last_Flow_Graph, from which Graph Plus knows what to draw again. Export and import
// move the same table to and from files.
const char* const Report_Help =
    "Calculate Intake and Exhaust Curtain fps, Dc, Area, Effective Area, Throat fps, Dc, Valve fps, DC, MCSA fps, "
    "DC, CFM per sq. In. Throat, Valve, Curtain, MCSA and L/D Ratio, Lift mm.";
const char* const Report2_Help =
    "Using Peak Piston Flow Demand @ RPM from 1000 to 18000. Calculate Intake Throat fps, Dc, Valve fps, DC, MCSA "
    "fps, DC, CFM per sq. In. Throat, Valve, MCSA.";
const char* const Export_Help = "Export Flow Data to in DFW File Format for Use with other Software.";
const char* const Read_Help =
    "Read in Flow Information from a file. There are many *.flw or *.dfw files on the Internet for use with Engine "
    "Simulation Programs. Also *.dyn DeskTop Dyno Files or *.dym Dynomation Files.";
// Caption and pattern pairs. Flow_Filter_Index remembers a position in this list between imports,
// so reordering the pairs changes which type the dialog opens on.
const char* const Flow_Filter =
    "Flow Files (*.flw, *.dfw)|*.flw; *.dfw|DeskTop Dyno Files (*.dyn)|*.dyn|Cam Quest Files (*.cqu)|*.cqu|"
    "Dynomation Files (*.dym)|*.dym|All Files (*.*)|*.*";

// The net throat area of one valve by the way the throats are entered.
std::optional<double> Net_Throat_Area(Throat_Entry entry, double dia, double throat, double stem) {
    double a = 0;
    if (entry == Throat_Entry::None) return std::nullopt;
    // An empty result covers both no throat entry and a calculation that failed. Callers treat it
    // differently: the calculation takes 0, the reports pass the gap on, and the lift graphs leave
    // Graph_Throat_Area as it is.
    if (!rt::Set(a, [&] { return airflow::Throat_Area_One_Valve(entry, dia, throat, stem); })) return std::nullopt;
    return a;
}

}  // namespace

// Needs Frame11 and the Option2 buttons to exist already, since it places buttons in the one and
// sets a property on the others.
void Form4::Build_Flow_Bench_Buttons() {
    Command33 = Panel_Button(Frame11, 0, 1, "Command33", "&Calculate", QString(), [this] { Command33_Click(); });
    Command66 = Panel_Button(Frame11, 0, 2, "Command66", "Clear Fields", QString(), [this] { Command66_Click(); });
    Command51 = Panel_Button(Frame11, 0, 3, "Command51", "Text Report", QString::fromLatin1(Report_Help),
                             [this] { Command51_Click(); });
    Command95 = Panel_Button(Frame11, 0, 4, "Command95", "Text Report 2", QString::fromLatin1(Report2_Help),
                             [this] { Command95_Click(); });
    Export_Flow_Data = Panel_Button(Frame11, 0, 5, "Export_Flow_Data", "Export Flow Data",
                                    QString::fromLatin1(Export_Help), [this] { Export_Flow_Data_Click(); });
    Read = Panel_Button(Frame11, 0, 6, "Read", "&Read *.FLW File", QString::fromLatin1(Read_Help),
                        [this] { Read_Click(); });
    const char* const sides[2] = {"Int", "Exh"};
    // Index 0 is the intake and 1 the exhaust, as the click handlers expect. The lambdas capture i
    // by value because they run long after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        Command61[size_t(i)] = Panel_Button(Frame11, 1, i, "Command61", QStringLiteral("Graph %1 DC").arg(sides[i]),
                                            QString(), [this, i] { Command61_Click(i); });
        Command62[size_t(i)] = Panel_Button(Frame11, 1, 2 + i, "Command62", QStringLiteral("Graph %1 fps").arg(sides[i]),
                                            QString(), [this, i] { Command62_Click(i); });
        Command72[size_t(i)] = Panel_Button(Frame11, 1, 4 + i, "Command72",
                                            QStringLiteral("Graph %1 Sq Inch").arg(sides[i]), QString(),
                                            [this, i] { Command72_Click(i); });
        for (auto* b : {Command61[size_t(i)], Command62[size_t(i)], Command72[size_t(i)]}) rt::Set_Index(b, i);
    }
    Command63 = Panel_Button(Frame11, 2, 0, "Command63", "Graph CFM", QString(), [this] { Command63_Click(); });
    Command64 = Panel_Button(Frame11, 2, 1, "Command64", "Graph Plus", QString(), [this] { Command64_Click(); });
    // The position of an option button is its Flow_Mode value. Command33_Click makes the same
    // cast, so the buttons and the enum must keep one order.
    for (int i = 0; i < int(Option2.size()); ++i)
        Option2[size_t(i)]->setProperty("Description", airflow::Flow_Mode_Help(Flow_Mode(i)));
}

// An empty result means a missing cell or text that is no number, which keeps such a cell distinct
// from a typed 0. Command33_Click relies on that difference to choose its message.
std::optional<double> Form4::Flow_Cell(const rt::TextBox* Cell) const {
    double v = 0;
    if (!Cell || !rt::Set(v, [Cell] { return rt::CDbl(Cell->Text()); })) return std::nullopt;
    return v;
}

// ------------------------------------------------------------ table

void Form4::Command66_Click() {
    // Lift and flow go back to zeros rather than blanks, so they still read as numbers and
    // Command33_Click takes the rows as untested. Read_Click also calls this before it fills the
    // table.
    for (int row = 0; row < Flow_Rows; ++row) {
        Tables().Text48[size_t(row)]->Set_Text(QStringLiteral("0.000"));
        Tables().Text49[size_t(row)]->Set_Text(QStringLiteral("0.0"));
        Tables().Text50[size_t(row)]->Set_Text(QStringLiteral("-"));
        Tables().Text51[size_t(row)]->Set_Text(QStringLiteral("-"));
    }
}

// Reads each area from its box and takes 0 as a request for the default worked out from valve size
// and count. Those must be current, so the callers run a valve header first. The default goes into
// Shared and not into the box, so a box left at 0 asks for it again at the next press.
void Form4::Default_Port_MCSA() {
    // A box that holds no number keeps that side's area (and, for the intake,
    // the exhaust's too), as the areas' readers expect.
    if (!Set(Shared.Intake_MCSA, Text89)) return;
    if (Shared.Intake_MCSA == 0)
        Set(Shared.Intake_MCSA,
            [&] { return airflow::Default_Intake_MCSA(Intake_Valve_Dia, Shared.Number_of_Intake_Valves); });
    if (!Set(Shared.Exhaust_MCSA, Text90)) return;
    if (Shared.Exhaust_MCSA == 0)
        Set(Shared.Exhaust_MCSA,
            [&] { return airflow::Default_Exhaust_MCSA(Exhaust_Valve_Dia, Shared.Number_of_Exhaust_Valves); });
}

// Reads the sizes, finds the chosen figure, then fills the two result columns row by row for both
// sides. The step object is a local of the whole handler, so it spans all the reads and refusals
// below.
void Form4::Command33_Click() {
    const Result_Step step(QStringLiteral("Lift, Flow, Test Pressure and the valve and throat sizes must not be less "
                                          "than 0"));
    Set(Intake_Valve_Dia, Text42);
    Set(Intake_Stem_Dia, Text43);
    Set(Intake_Throat, Text44);
    Set(Shared.Number_of_Intake_Valves, Text62);
    Set(Exhaust_Valve_Dia, Text45);
    Set(Exhaust_Stem_Dia, Text46);
    Set(Exhaust_Throat, Text47);
    Set(Shared.Number_of_Exhaust_Valves, Text63);
    Set(Test_Pressure, Text70);

    // The first option that is set decides the mode. CFM_Sq_In is the fallback when none is, and
    // it is the mode that can do without a test pressure.
    Flow_Mode mode = Flow_Mode::CFM_Sq_In;
    for (int i = 0; i < int(Option2.size()); ++i)
        if (Option2[size_t(i)]->Value()) {
            mode = Flow_Mode(i);
            break;
        }
    // The coefficients and speeds divide by the ideal flow of the test pressure:
    // with no pressure there is none, and no coefficient of an earlier pressure
    // stands for one (the flows per square inch need none).
    if (mode != Flow_Mode::CFM_Sq_In && !(Test_Pressure > 0)) {
        Refuse_Step(QStringLiteral("Test Pressure must be greater than 0"));
        return;
    }
    // Has to come before the loop over the sides, where it is copied into each side's Ideal_Flow.
    Set(Ideal_Flow_Per_Sq_In, [&] { return airflow::Ideal_Flow_Per_Sq_In(Test_Pressure); });
    const airflow::Flow_Headings h = airflow::Result_Headings(mode);
    // Labels 50 and 55 share the first heading, 51 and 56 the second. A label that is not found is
    // skipped.
    for (int e : {50, 55})
        if (auto* l = rt::Control_Element<rt::Label>(this, "Label1", e)) l->Set_Caption(h.First);
    for (int e : {51, 56})
        if (auto* l = rt::Control_Element<rt::Label>(this, "Label1", e)) l->Set_Caption(h.Second);

    // Read once, so both sides are worked out with the same way of entering throats.
    const Throat_Entry entry = Throat_Entry_Mode();
    for (int side = 0; side < 2; ++side) {
        const bool intake = side == 0;
        airflow::Flow_Side s;
        s.Valve_Dia = intake ? Intake_Valve_Dia : Exhaust_Valve_Dia;
        s.Count = intake ? Shared.Number_of_Intake_Valves : Shared.Number_of_Exhaust_Valves;
        s.Throat_Area = Net_Throat_Area(entry, s.Valve_Dia, intake ? Intake_Throat : Exhaust_Throat,
                                        intake ? Intake_Stem_Dia : Exhaust_Stem_Dia)
                            .value_or(0);
        s.Ideal_Flow = Ideal_Flow_Per_Sq_In;
        for (int k = 0; k < Flow_Side_Rows; ++k) {
            // The exhaust rows follow the intake rows: with side 1 and k 0 the row is
            // Flow_Side_Rows, the first one after the intake block.
            const size_t row = size_t(side * Flow_Side_Rows + k);
            const std::optional<double> lift = Flow_Cell(Tables().Text48[row]), flow = Flow_Cell(Tables().Text49[row]);
            const airflow::Flow_Row_Results r = airflow::Calculate_Flow_Row(mode, s, lift, flow);
            // A row of no lift and no flow is no test: a figure it cannot give
            // leaves its cell empty, with no word.
            const bool tested = lift.value_or(0) != 0 || flow.value_or(0) != 0;
            // A speed, coefficient or flow per square inch below 0 (a flow or a
            // size typed below 0) is no figure: its cell is left empty, and so is
            // one that cannot be worked out (a curtain of no lift), never showing
            // the figure of an earlier press; of a row tested, the press says what
            // to change.
            auto put = [&](rt::TextBox* cell, const std::optional<QString>& figure) {
                // The cell is emptied before any refusal, so the old figure is gone whichever way
                // this branch ends. An untested row stops there; a tested one gets a message that
                // tells a missing number from a size or flow out of range.
                if (!figure) {
                    cell->Set_Text(QString());
                    if (!tested) return;
                    if (!lift || !flow)
                        Refuse_Step(QStringLiteral(
                            "Enter a number in the Lift and the Flow of every row that has a Lift or a Flow"));
                    else
                        Refuse_Step(QStringLiteral("Lift and Flow must be greater than 0, and the valve and throat "
                                                   "sizes and the Number of Valves must leave a throat and a valve "
                                                   "above 0, for the figures of a row"));
                    return;
                }
                double v = 0;
                // The check is made on the formatted text read back as a number, so it judges the
                // figure as the cell would show it. Text that does not read as a number skips the
                // check and is shown as it stands.
                if (Set(v, [&] { return Num(*figure); }) && !In_Domain(Domain_Of(cell), v, *figure)) {
                    cell->Set_Text(QString());
                    Refuse_Result();
                    return;
                }
                cell->Set_Text(*figure);
            };
            // Both cells go through put separately, so a row can show one figure while the other
            // stays empty.
            put(Tables().Text50[row], r.First);
            put(Tables().Text51[row], r.Second);
        }
    }
}

// ------------------------------------------------------------ text reports

void Form4::Command51_Click() {
    // The header runs first because it brings in the valve sizes that the default areas and the
    // two sides below are built from.
    Write_Valve_Header();
    Default_Port_MCSA();
    Print_Font_Size = 9;
    Set(Test_Pressure, Text70);
    Set(Ideal_Flow_Per_Sq_In, [&] { return airflow::Ideal_Flow_Per_Sq_In(Test_Pressure); });
    airflow::Flow_Report_Values v;
    // A separate variable, because the member Test_Pressure keeps its earlier value when the box
    // holds no number. The report's own pressure is then left unset rather than taking over that
    // earlier one.
    double p = 0;
    if (Set(p, Text70)) v.Test_Pressure = p;
    const Throat_Entry entry = Throat_Entry_Mode();
    for (int side = 0; side < 2; ++side) {
        const bool intake = side == 0;
        airflow::Flow_Report_Side& s = intake ? v.Intake : v.Exhaust;
        s.Valve_Dia = intake ? Intake_Valve_Dia : Exhaust_Valve_Dia;
        s.Count = intake ? Shared.Number_of_Intake_Valves : Shared.Number_of_Exhaust_Valves;
        // The optional is passed on as it is, without the 0 that Command33_Click puts in, so the
        // report can tell no area from an area of 0.
        s.Throat_Area = Net_Throat_Area(entry, s.Valve_Dia, intake ? Intake_Throat : Exhaust_Throat,
                                        intake ? Intake_Stem_Dia : Exhaust_Stem_Dia);
        s.MCSA = intake ? Shared.Intake_MCSA : Shared.Exhaust_MCSA;
        s.Seat = intake ? Intake_Seat : Exhaust_Seat;
        s.Throat_CSA = intake ? Intake_Throat_CSA : Exhaust_Throat_CSA;
        for (int k = 0; k < Flow_Side_Rows; ++k) {
            // Cells without a number stay empty in the report's rows and are not turned into 0.
            s.Lift[size_t(k)] = Flow_Cell(Tables().Text48[size_t(side * Flow_Side_Rows + k)]);
            s.Flow[size_t(k)] = Flow_Cell(Tables().Text49[size_t(side * Flow_Side_Rows + k)]);
        }
    }
    airflow::Write_Flow_Report_Blocks(v);
    // The seat values of the last intake row with flow, as the report leaves them.
    for (int k = Flow_Side_Rows - 1; k >= 0; --k)
        if (v.Intake.Flow[size_t(k)] && *v.Intake.Flow[size_t(k)] != 0 && v.Intake.Lift[size_t(k)]) {
            // Called for the values it leaves behind; its result is not used here. The scan runs
            // upwards from the bottom row, so with flow in rows 0 to 4 and zeros below, the lift
            // of row 4 is the one used.
            Intake_Seat_Area(*v.Intake.Lift[size_t(k)]);
            break;
        }
    Show_Report();
}

// Reads the intake valve and the engine sizes into the window and Shared and works out the intake
// areas. It adds no report text itself; Command95_Click does that afterwards with
// Write_Intake_Valve_Header_Lines.
void Form4::Write_Intake_Valve_Header() {
    Set(Intake_Valve_Dia, Text42);
    Set(Intake_Stem_Dia, Text43);
    Set(Intake_Throat, Text44);
    Set(Shared.Number_of_Intake_Valves, Text62);
    Set(Degree_TDC, Text67);
    Set(User_DC, Text68);
    Set(Shared.Bore, Text64);
    Set(Shared.Stroke, Text65);
    Set(Shared.Rod_Length, Text57);
    Set(First_Intake_Lift, Tables().Text58[0]);
    const Throat_Entry entry = Throat_Entry_Mode();
    // The throat area needs the three valve sizes and the count read above. With no way of
    // entering throats chosen, the call is left out and Intake_Throat_CSA is not touched.
    if (entry != Throat_Entry::None)
        Intake_Throat_CSA = airflow::Throat_CSA_Or_None(entry, Intake_Valve_Dia, Intake_Throat, Intake_Stem_Dia,
                                                        Shared.Number_of_Intake_Valves);
    // Written to Shared, so the zero offset outlasts this report and is what later users of the
    // shared value find.
    Shared.Wrist_Pin_Offset = 0;
    Set(Intake_Valve_Area, [&] { return airflow::Valve_Head_Area(Intake_Valve_Dia, Shared.Number_of_Intake_Valves); });
}

// Collects the intake sizes and the engine dimensions into one value block, from which the header
// lines and then the demand rows are written. The block is filled completely before either writer
// runs.
void Form4::Command95_Click() {
    Write_Intake_Valve_Header();
    Default_Port_MCSA();
    Print_Font_Size = 10;
    Set(Test_Pressure, Text70);
    Set(Ideal_Flow_Per_Sq_In, [&] { return airflow::Ideal_Flow_Per_Sq_In(Test_Pressure); });
    airflow::Piston_Demand_Values v;
    v.Bore = Shared.Bore;
    v.Stroke = Shared.Stroke;
    v.Rod_Length = Shared.Rod_Length;
    v.Valve_Dia = Intake_Valve_Dia;
    v.Stem_Dia = Intake_Stem_Dia;
    v.Throat = Intake_Throat;
    v.Count = Shared.Number_of_Intake_Valves;
    const Throat_Entry entry = Throat_Entry_Mode();
    // v.Throat carries the figure just as typed, so this flag has to go with it to say whether it
    // is a percentage of the valve or a size.
    v.Throat_As_Percent = entry == Throat_Entry::Percent_Of_Valve;
    v.Throat_Area = Net_Throat_Area(entry, Intake_Valve_Dia, Intake_Throat, Intake_Stem_Dia);
    v.Throat_CSA = Intake_Throat_CSA;
    v.Intake_MCSA = Shared.Intake_MCSA;
    v.Exhaust_MCSA = Shared.Exhaust_MCSA;
    // As in Command51_Click, a box with no number leaves the pressure of the block unset.
    double p = 0;
    if (Set(p, Text70)) v.Test_Pressure = p;
    airflow::Write_Intake_Valve_Header_Lines(v, Shared.Parameter_File_Name);
    airflow::Write_Piston_Demand_Rows(v);
    Show_Report();
}

// ------------------------------------------------------------ graphs

namespace {

// Gathers one side's figures for the curve functions. Sizes, areas and ideal flow are the values
// the window and Shared hold at the moment, while lift and flow are read fresh from the table. The
// throat area comes from the one member both sides share, so a lift graph must set it for its side
// before calling this.
airflow::Flow_Graph_Side Graph_Side(Form4& f, bool intake) {
    airflow::Flow_Graph_Side s;
    s.Valve_Dia = intake ? f.Intake_Valve_Dia : f.Exhaust_Valve_Dia;
    s.Count = intake ? Shared.Number_of_Intake_Valves : Shared.Number_of_Exhaust_Valves;
    s.Throat_Area = f.Graph_Throat_Area;
    s.MCSA = intake ? Shared.Intake_MCSA : Shared.Exhaust_MCSA;
    s.Ideal_Flow = f.Ideal_Flow_Per_Sq_In;
    const int first = intake ? 0 : Flow_Side_Rows;
    for (int k = 0; k < Flow_Side_Rows; ++k) {
        s.Lift[size_t(k)] = f.Flow_Cell(f.Tables().Text48[size_t(first + k)]);
        s.Flow[size_t(k)] = f.Flow_Cell(f.Tables().Text49[size_t(first + k)]);
    }
    return s;
}

// Draws the points of a curve: a thin line from the point before, then a thick dot.
void Draw_Points(Curve& c, const std::vector<airflow::Graph_Point>& points) {
    // With no span on the axes there is no scale to place a point on, so nothing is drawn.
    if (!Graph_Has_Span()) return;
    for (const airflow::Graph_Point& p : points) {
        // Line and dot are tried separately, so a point that fails costs only itself and the curve
        // goes on with the next one.
        rt::Try([&] { c.Point(p.X, p.Y); });
        rt::Try([&] { c.Mark(p.X, p.Y); });
    }
}

// The four curves of a lift graph: the curtain in First's colour, then throat,
// valve and MCSA, each with the next colour and its legend.
void Plot_Lift_Curves(Lift_Graph kind, bool intake, const airflow::Flow_Graph_Side& s, Curve& first) {
    // Curve 0 uses the object the caller made. That lets a new graph pass a fixed green one and
    // Graph Plus one from Add_Curve, while the three curves after it are made the same way for
    // both.
    Draw_Points(first, airflow::Lift_Curve_Points(kind, 0, s));
    for (int c = 1; c < 4; ++c) {
        Curve next(airflow::Lift_Curve_Label(kind, intake, c));
        Draw_Points(next, airflow::Lift_Curve_Points(kind, c, s));
    }
}

void Plot_CFM_Curves(const airflow::Flow_Graph_Side& in, const airflow::Flow_Graph_Side& ex, Curve& first) {
    // The intake is drawn with the caller's curve for the same reason as in Plot_Lift_Curves; the
    // exhaust makes its own, with its legend.
    Draw_Points(first, airflow::CFM_Curve_Points(in));
    Curve exhaust(QStringLiteral("Exhaust CFM   "));
    Draw_Points(exhaust, airflow::CFM_Curve_Points(ex));
}

void Draw_Frame(const airflow::Flow_Graph_Axes& a, const QString& title, const QString& y_caption,
                const QString& y_name, const QString& x_caption = QStringLiteral("<--- Lift")) {
    // Overwrites the shared grid counts with those of this graph. The callers therefore save them
    // beforehand and put them back once the graph is shown.
    Shared.Grid_Lines_X = int16_t(a.Grid_X);
    Shared.Grid_Lines_Y = int16_t(a.Grid_Y);
    Graph_Frame g;
    g.XLow = a.XLow;
    g.XHigh = a.XHigh;
    g.YLow = a.YLow;
    g.YHigh = a.YHigh;
    g.Title = title;
    g.X_Caption = x_caption;
    g.X_Name = QStringLiteral("Lift");
    g.Y_Caption = y_caption;
    g.Y_Name = y_name;
    Begin_Graph(g);
}

}  // namespace

namespace {
// The figures every curve of a side's lift graph divides by: the valve's size
// and count, and for the coefficients and speeds the test pressure the flows
// were measured at. One that is not above 0 leaves no curve to draw: the press
// says what to change and draws nothing.
bool Lift_Graph_Inputs(const Form4& f, Lift_Graph kind, bool intake) {
    // The read flag says whether this kind of graph uses the value. Flow per square inch does
    // without a test pressure, so a pressure of 0 does not stop that graph.
    const struct {
        double value;
        const char* caption;
        bool read;
    } inputs[] = {
        {intake ? f.Intake_Valve_Dia : f.Exhaust_Valve_Dia, intake ? "Intake Valve Size" : "Exhaust Valve Size", true},
        {intake ? Shared.Number_of_Intake_Valves : Shared.Number_of_Exhaust_Valves,
         intake ? "Number of Intake Valves" : "Number of Exhaust Valves", true},
        {f.Test_Pressure, "Test Pressure", kind != Lift_Graph::CFM_Sq_In},
    };
    // Stops at the first value that fails, so one press names one thing to change. Writing the
    // test as !(value > 0) refuses a NaN as well as 0 and negative values.
    for (const auto& i : inputs)
        if (i.read && !(i.value > 0))
            return Refuse_Step(QString::fromLatin1(i.caption) + QStringLiteral(" must be greater than 0 for the ") +
                               airflow::Lift_Graph_Y_Name(kind) + QStringLiteral(" graph"));
    return true;
}

// Shared by the DC, fps and square-inch buttons. It refreshes the valve values, checks them, draws
// the frame and then the four curves. Index 0 picks the intake, any other the exhaust.
void Lift_Graph_Button(Form4& f, Lift_Graph kind, int Index) {
    const bool intake = Index == 0;
    f.Write_Valve_Header();
    // Read before the check below, which tests the pressure for these two kinds, and before
    // Graph_Side copies the ideal flow.
    if (kind != Lift_Graph::CFM_Sq_In) {
        Set(f.Test_Pressure, f.Text70);
        Set(f.Ideal_Flow_Per_Sq_In, [&] { return airflow::Ideal_Flow_Per_Sq_In(f.Test_Pressure); });
    }
    // Leaves before the grid counts, the frame and Last_Flow_Graph are touched, so after a refused
    // press Graph Plus still refers to the earlier graph.
    if (!Lift_Graph_Inputs(f, kind, intake)) return;
    // The valve header was run for the values it reads; a graph has no use for report text, so
    // that is emptied.
    Shared.Report_Text.clear();
    f.Default_Port_MCSA();
    f.Saved_Grid_Lines_X = Shared.Grid_Lines_X;
    f.Saved_Grid_Lines_Y = Shared.Grid_Lines_Y;
    const auto area = Net_Throat_Area(f.Throat_Entry_Mode(), intake ? f.Intake_Valve_Dia : f.Exhaust_Valve_Dia,
                                      intake ? f.Intake_Throat : f.Exhaust_Throat,
                                      intake ? f.Intake_Stem_Dia : f.Exhaust_Stem_Dia);
    // Set before Graph_Side, which reads it. It stays in the window afterwards, so Graph Plus
    // draws its throat curve with the area of this press.
    if (area) f.Graph_Throat_Area = *area;
    const airflow::Flow_Graph_Side s = Graph_Side(f, intake);
    const airflow::Flow_Graph_Axes a = airflow::Lift_Graph_Axes(kind, s);
    Draw_Frame(a, airflow::Lift_Graph_Title(kind, intake), airflow::Lift_Graph_Y_Caption(kind),
               airflow::Lift_Graph_Y_Name(kind));
    // Command64_Click takes this code apart again: below 100 is the intake, and the last two
    // digits give the kind of graph.
    f.Last_Flow_Graph = int16_t(airflow::Lift_Graph_Code(kind, intake));
    Shared.Plot_Red = 0, Shared.Plot_Green = 255, Shared.Plot_Blue = 0;
    // Without curves the empty frame is still shown and the grid counts are still restored.
    if (a.Curves) {
        Curve curtain = Curve::Fixed(0, 255, 0);
        Plot_Lift_Curves(kind, intake, s, curtain);
    }
    Show_Graph();
    Shared.Grid_Lines_X = f.Saved_Grid_Lines_X;
    Shared.Grid_Lines_Y = f.Saved_Grid_Lines_Y;
}
}  // namespace

// The button numbers 61, 62 and 72 are also the kind digits that Command64_Click looks for in the
// graph code.
void Form4::Command61_Click(int Index) { Lift_Graph_Button(*this, Lift_Graph::DC, Index); }
void Form4::Command62_Click(int Index) { Lift_Graph_Button(*this, Lift_Graph::FPS, Index); }
void Form4::Command72_Click(int Index) { Lift_Graph_Button(*this, Lift_Graph::CFM_Sq_In, Index); }

void Form4::Command63_Click() {
    // Unlike the lift graphs, this press runs no valve header and reads no size boxes; it plots
    // lift and flow from the table.
    Last_Flow_Graph = airflow::Graph_Code_CFM;
    Saved_Grid_Lines_X = Shared.Grid_Lines_X;
    Saved_Grid_Lines_Y = Shared.Grid_Lines_Y;
    const airflow::Flow_Graph_Side in = Graph_Side(*this, true), ex = Graph_Side(*this, false);
    // The axes are made from the intake side alone, and the exhaust curve is drawn on that same
    // scale.
    const airflow::Flow_Graph_Axes a = airflow::CFM_Graph_Axes(in);
    Draw_Frame(a, QStringLiteral("Intake CFM   Green"), QStringLiteral("<--- CFM"), QStringLiteral("CFM"));
    Shared.Plot_Red = 0, Shared.Plot_Green = 255, Shared.Plot_Blue = 0;
    if (a.Curves) {
        Curve intake = Curve::Fixed(0, 255, 0);
        Plot_CFM_Curves(in, ex, intake);
    }
    Show_Graph();
    // Put back after Show_Graph, so the counts of this graph hold while it is drawn and shown.
    Shared.Grid_Lines_X = Saved_Grid_Lines_X;
    Shared.Grid_Lines_Y = Saved_Grid_Lines_Y;
}

void Form4::Command64_Click() {
    // Draws no new frame: the curves go on top of the graph that is there, on its axes. As the
    // table is read again, changed flows can be compared with those plotted before.
    const int code = Last_Flow_Graph;
    if (code == airflow::Graph_Code_CFM) {
        Curve intake = Add_Curve(QStringLiteral("Intake CFM   "));
        Plot_CFM_Curves(Graph_Side(*this, true), Graph_Side(*this, false), intake);
    } else if (code != airflow::Graph_Code_None) {
        // A code of 161, for example, is not below 100 and leaves 61, so it is the exhaust DC
        // graph; 72 is the intake flow per square inch. A code with other last digits adds no
        // curve.
        const bool intake = code < 100;
        const int base = code % 100;
        if (base == 61 || base == 62 || base == 72) {
            const Lift_Graph kind = base == 61 ? Lift_Graph::DC : base == 62 ? Lift_Graph::FPS : Lift_Graph::CFM_Sq_In;
            // The first curve needs its label here, since Plot_Lift_Curves labels curves 1 to 3
            // and takes this one ready made.
            Curve curtain = Add_Curve(airflow::Lift_Curve_Label(kind, intake, 0));
            Plot_Lift_Curves(kind, intake, Graph_Side(*this, intake), curtain);
        }
    }
    Show_Graph();
}

// ------------------------------------------------------------ flow files

void Form4::Export_Flow_Data_Click() {
    const QString failed = QStringLiteral("Problem - DFW File was Not Saved");
    const auto name = rt::Save_File_Dialog(QString(), QStringLiteral("Flow Data Files (*.dfw)|*.dfw"), rt::App_Path());
    // A cancelled dialog gets the same message as a failed save, because no file was written in
    // either case.
    if (!name || name->isEmpty()) {
        rt::MsgBox(failed, rt::vbExclamation);
        return;
    }
    Shared.File_Name = *name;
    std::array<std::optional<double>, Flow_Rows> lift{}, flow{};
    for (int row = 0; row < Flow_Rows; ++row) {
        double v = 0;
        // A cell that holds no number leaves its entry empty, so the conversion can tell it from a
        // 0.
        if (Set(v, Tables().Text48[size_t(row)])) lift[size_t(row)] = v;
        if (Set(v, Tables().Text49[size_t(row)])) flow[size_t(row)] = v;
    }
    double p = 0, dia_i = 0, dia_e = 0, ni = 0, ne = 0;
    std::optional<double> pressure, count_i, count_e;
    if (Set(p, Text70)) pressure = p;
    if (Set(ni, Text62)) count_i = ni;
    if (Set(ne, Text63)) count_e = ne;
    // Both valve sizes are required, and without them no test is built. The pressure and the valve
    // counts are passed on as optional values.
    const bool dias = Set(dia_i, Text42) && Set(dia_e, Text45);
    const auto test = dias ? airflow::Flow_Test_From_Table(lift, flow, pressure, dia_i, dia_e, count_i, count_e)
                           : std::nullopt;
    if (!test) {
        rt::MsgBox(failed, rt::vbExclamation);
        return;
    }
    // The old file stays as it was; the message says which file and why.
    if (const auto err = files::Write_File(*name, airflow::Write_DFW(*test, Shared.Version_Line), airflow::Flow_File_Bounds)) {
        rt::MsgBox(failed + Shared.CR_LF + Shared.CR_LF + rt::Not_Written_Text(*name, *err), rt::vbExclamation);
        return;
    }
    // Comes after the write, so this is a warning about a file that has already been saved.
    if (airflow::More_Than_Ten_Points(*test))
        rt::MsgBox(QStringLiteral("There are more than 10 Data Point. This may cause problems with some software / "
                                  "programs."),
                   rt::vbExclamation);
}

void Form4::Read_Click() {
    // Starts as the remembered type and is handed to the dialog to change. It is copied back
    // further down, once the file has been read, so a cancelled or refused import leaves the
    // remembered type alone.
    int chosen = Flow_Filter_Index;
    const auto name = rt::Open_File_Dialog(QString(), QString::fromLatin1(Flow_Filter), rt::App_Path(), QString(),
                                           Flow_Filter_Index, &chosen);
    // With no name the file object is a default one, and the test for a name below returns before
    // it is looked at.
    const files::Opened_File file =
        name ? files::Open_File(*name, airflow::Flow_File_Most_Bytes, QStringLiteral("a Flow File"))
             : files::Opened_File{};
    const QString problem = QStringLiteral("Problem Reading Flow File -- May Not have all needed Information");
    if (!name) {
        rt::MsgBox(QStringLiteral("No Flow File Selected"));
        return;
    }
    if (!file.Read()) {
        // Too large, not opened or not read: the tables stay as they were.
        rt::MsgBox(problem + Shared.CR_LF + Shared.CR_LF + file.Refusal());
        return;
    }
    Shared.File_Name = *name;
    // The next import opens on the file type chosen this time.
    Flow_Filter_Index = int16_t(chosen);
    // The wait cursor covers the parsing alone and is taken off before any message box can open.
    setCursor(Qt::WaitCursor);
    const airflow::Flow_Read_Result r = airflow::Read_Flow_File(file.Bytes, *name);
    // The shared count is a 16-bit number, so 40000 records are stored as 32767. The message below
    // uses the full count.
    Shared.Records_Read = int16_t(std::min(r.Records_Read, 32767));
    unsetCursor();
    if (r.Result == airflow::Flow_Read_Result::Outcome::No_Flow_Information) {
        rt::MsgBox(QStringLiteral("NO Flow Infomation Found!!!"));
        return;
    }
    if (r.Result == airflow::Flow_Read_Result::Outcome::Problem) {
        // The line that stopped the read is named; a count of more than the table
        // holds a side says so.
        QString where = r.Stop ? files::Line_Text(*r.Stop)
                               : QStringLiteral("The file ends after line %1").arg(r.Records_Read);
        // Added to the stopping place and not put in its stead, so the user sees both where the
        // read ended and the limit for a side.
        if (r.Too_Many)
            where += Shared.CR_LF + QStringLiteral("More than ") + Fmt_Thousands(airflow::Flow_Side_Rows) +
                     QStringLiteral(" Points a Side");
        rt::MsgBox(problem + Shared.CR_LF + Shared.CR_LF + where);
        rt::MsgBox(Fmt_Thousands(r.Records_Read) + QStringLiteral(" Records Read"));
        return;
    }
    const airflow::Flow_File_Data& d = r.Data;
    // From here on the window changes. The failing outcomes have returned by now, so a file that
    // cannot be used leaves the sizes and the table as they were.
    Text42->Set_Text(Fmt_P3(d.Intake_Valve_Dia));
    // Cleared before the rows are filled, so rows beyond the file's points hold zeros, and old
    // results do not stand beside new flows.
    Command66_Click();
    for (size_t i = 0; i < d.Intake.size(); ++i) {
        Tables().Text48[i]->Set_Text(Fmt_Value(d.Intake[i].Lift));
        Tables().Text49[i]->Set_Text(Fmt_Value(d.Intake[i].Flow));
    }
    Text45->Set_Text(Fmt_P3(d.Exhaust_Valve_Dia));
    // The offset puts exhaust point 0 into the first row after the intake block, the same layout
    // Command33_Click reads.
    for (size_t i = 0; i < d.Exhaust.size(); ++i) {
        Tables().Text48[Flow_Side_Rows + i]->Set_Text(Fmt_Value(d.Exhaust[i].Lift));
        Tables().Text49[Flow_Side_Rows + i]->Set_Text(Fmt_Value(d.Exhaust[i].Flow));
    }
    Text62->Set_Text(QString::number(d.Intake_Valves));
    Text63->Set_Text(QString::number(d.Exhaust_Valves));
    // The flows now hold a test at 28 inches of water.
    Text70->Set_Text(QStringLiteral("28"));
}
