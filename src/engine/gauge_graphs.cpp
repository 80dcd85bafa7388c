// The compression-gauge window's graphs: "Graph First" starts a graph of the
// chosen kind with its green first curve, "Graph +1" adds a curve of the chosen
// kind in the next colour of the cycle with its legend, over the graph shown.
// Fifteen kinds: the ratios, the cranking pressure and the octane against intake
// closing, the cranking pressure against the barometer, the intake closing for a
// fixed reading, the cranking pressure against volumetric efficiency, and the
// pressure and turning force over the power stroke.
#include <QCursor>
#include <QString>
#include <Qt>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "engine/compression_gauge_window.h"
#include "grapher/plotting.h"

using namespace cg;

namespace {

// Reads the shared flag afresh on each call, so a change of unit system takes effect at the next
// calculation without anything here being reset.
bool Metric() { return Shared.Metric_Flag == 1; }
QString F(double v) { return Fmt_Value(v); }

// A box read as a number: the value it shows, every digit of it, when the box
// shows the value held (Box_Read_Figure); a figure of its own (typed, or the
// window's own text) converted directly, without the decimal-comma step.
double Plain(const rt::TextBox* box) {
    // The two readings are tried apart because either may fail. The held value wins when the text
    // is no number or differs from it, as with rounded text. The last conversion stands outside
    // rt::Try, so its failure reaches the caller; callers wrap Plain in rt::Try and skip the
    // title, legend or start value that needed it.
    double shown = 0, typed = 0;
    const bool is_value = rt::Try([&] { shown = Box_Read_Figure(box); });
    const bool is_number = rt::Try([&] { typed = Num(box->Text()); });
    if (is_value && (!is_number || shown != typed)) return shown;
    return rt::CDbl(box->Text());
}

// The graph kinds by their element of Option1.
enum Kind_Index {
    // The order is fixed twice over: by the buttons in Option1 and by the table in Draw_Kind, both
    // indexed with these numbers. K_Octane has to stay last, since Uses_Ratio and Draw_Kind take
    // it as the upper bound.
    K_DCR = 0, K_CR, K_CGP_Cam, K_CGP_BP_PSI, K_CGP_BP_Hg, K_IVC_BP, K_IVC_CR, K_CGP, K_Cylinder, K_Piston,
    K_Turning, K_CGP_VE, K_Turning_2, K_Constant, K_Octane
};

// The limits set so far, as Begin_Graph takes them.
Graph_Frame Frame_Of_Limits() {
    // The frame is a copy of the limits at this moment. A limit changed afterwards does not reach
    // it, so callers set all four first or take a second frame.
    Graph_Frame g;
    g.XLow = Shared.Graph_XLow;
    g.XHigh = Shared.Graph_XHigh;
    g.YLow = Shared.Graph_YLow;
    g.YHigh = Shared.Graph_YHigh;
    return g;
}

void Captions(Graph_Frame& g, const char* x_caption, const char* x_name, const char* y_caption, const char* y_name) {
    g.X_Caption = QString::fromLatin1(x_caption);
    g.X_Name = QString::fromLatin1(x_name);
    g.Y_Caption = QString::fromLatin1(y_caption);
    g.Y_Name = QString::fromLatin1(y_name);
}

void Intake_Captions(Graph_Frame& g, const char* y_caption, const char* y_name) {
    Captions(g, "<--- Intake Valve Close", "IVC ABDC", y_caption, y_name);
}

// One pound-foot in decanewton-metres.
constexpr double DaN_M_Per_Lb_Ft = 0.13558179483314004;

}  // namespace

// With no kind selected the argument is -1 and the answer is false, so the ratio check passes and
// Draw_Kind then returns without drawing.
bool Form12::Uses_Ratio(int Kind) {
    // All but the static ratio for a dynamic one and the intake closing over a
    // range of ratios work from the ratio typed.
    return Kind >= 0 && Kind <= K_Octane && Kind != K_CR && Kind != K_IVC_CR;
}

int Form12::Selected_Graph() const {
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[i]->Value()) return i;
    // No option set: -1 falls outside the table, and the callers hand it on without a check of
    // their own.
    return -1;
}

// Plots the points with a copy of Pen_, or with a fixed pen in the shared plot colour when no pen
// is set. An empty list is valid: it leaves Curve_Started at 0 and Last_Curve empty, which the
// callers test. The list passed must not be Last_Curve itself, because that is cleared before the
// loop.
void Form12::Draw(const std::vector<Point>& points) {
    Curve pen = Pen_ ? *Pen_ : Curve::Fixed(Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue);
    Curve_Started = 0;
    Last_Curve.clear();
    for (const Point& p : points) {
        pen.Point(p.x, p.y);
        Curve_Started = 1;
        Last_Curve.push_back(p);
    }
}

void Form12::Begin_First_Graph(const Graph_Frame& g) { Begin_Graph(g); }

// A start function sets limits and titles, begins the graph and then calls its own plot function,
// so one call here gives both frame and curve. With new_graph false the plot function runs alone
// and the limits of the graph shown stay in force.
void Form12::Draw_Kind(int kind, bool new_graph) {
    // Per kind in the order of Option1: the start of its graph, its further
    // curve, and the barometer unit of the two barometer kinds (-1: none). The
    // octane kind draws the CGP/Cam curves as octane.
    struct Entry {
        void (Form12::*start)();
        void (Form12::*plot)();
        int16_t baro_in_hg;
    };
    static const Entry entries[] = {
        {&Form12::Start_DCR_Graph, &Form12::Plot_DCR_Curve, -1},
        {&Form12::Start_CR_Graph, &Form12::Plot_CR_Curve, -1},
        {&Form12::Start_CGP_Cam_Graph, &Form12::Plot_CGP_Cam_Curve, -1},
        {&Form12::Start_CGP_Baro_Graph, &Form12::Plot_CGP_Baro_Curve, 0},
        {&Form12::Start_CGP_Baro_Graph, &Form12::Plot_CGP_Baro_Curve, 1},
        {&Form12::Start_IVC_Baro_Graph, &Form12::Plot_IVC_Baro_Curve, -1},
        {&Form12::Start_IVC_CR_Graph, &Form12::Plot_IVC_CR_Curve, -1},
        {&Form12::Start_CGP_IVC_Graph, &Form12::Plot_CGP_IVC_Curve, -1},
        {&Form12::Start_Cylinder_Pressure_Graph, &Form12::Plot_Pressure_Force_Curve, -1},
        {&Form12::Start_Piston_Pressure_Graph, &Form12::Plot_Pressure_Force_Curve, -1},
        {&Form12::Start_Turning_Force_Graph, &Form12::Plot_Pressure_Force_Curve, -1},
        {&Form12::Start_CGP_VE_Graph, &Form12::Plot_CGP_VE_Curve, -1},
        {&Form12::Start_Turning_Force_Graph, &Form12::Plot_Pressure_Force_Curve, -1},
        {&Form12::Start_Turning_Force_Graph, &Form12::Plot_Pressure_Force_Curve, -1},
        {&Form12::Start_CGP_Cam_Graph, &Form12::Plot_CGP_Cam_Curve, -1},
    };
    // Checks the number of rows but not their order; a row in the wrong place still compiles and
    // draws another kind.
    static_assert(std::size(entries) == K_Octane + 1);
    if (kind < 0 || kind > K_Octane) return;
    const Entry& e = entries[kind];
    // Two rows share the same functions, and this flag is what tells them apart. Kinds with -1
    // leave the flag as it was.
    if (e.baro_in_hg >= 0) Baro_In_Hg = e.baro_in_hg;
    // The octane kind runs the CGP/Cam functions, which look at this flag. It goes back to 0 after
    // the call so that the CGP/Cam kind, using the same functions, draws pressure.
    if (kind == K_Octane) Octane_Graph = 1;
    std::invoke(new_graph ? e.start : e.plot, this);
    if (kind == K_Octane) Octane_Graph = 0;
}

// ------------------------------------------------------------------ the buttons

// A ratio not above 1 draws nothing: it is said once, before any graph value changes.
bool Form12::Ratio_Fits(int Kind) const {
    // The test works on a local copy of the ratio, so a refused ratio does not get into the shared
    // values from here.
    if (!Uses_Ratio(Kind)) return true;
    double CR = Shared.Compression_Ratio;
    Set(CR, Text17);
    return Ratio_Above_One(CR);
}

// Both checks come before the colour, the curve count and the limits are touched, so a refused
// input leaves the state of the graph shown as it was.
void Form12::Command6_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Rod_Turns()) return;
    if (!Ratio_Fits(Selected_Graph())) return;
    // The first curve is green; the first "Graph +1" curve takes the first colour of the cycle.
    S.Plot_Red = 0;
    // The shared colour and Pen_ are set to the same green: Draw uses Pen_ while it is set and the
    // shared colour otherwise.
    S.Plot_Green = 255;
    S.Plot_Blue = 0;
    S.Curve_Count = 0;
    Pen_ = Curve::Fixed(0, 255, 0);
    setCursor(Qt::WaitCursor);
    Draw_Kind(Selected_Graph(), true);
    // Dropping the pen ends its use with this curve; left set, it would colour whatever Draw plots
    // next.
    Pen_.reset();
    unsetCursor();
    Show_Graph();
}

// Unlike a first graph, this sets no axis limits, title or curve count of its own. The legend is
// built before the curve because Add_Curve takes the text and returns the pen that Draw then uses.
void Form12::Command5_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Rod_Turns()) return;
    if (!Ratio_Fits(Selected_Graph())) return;
    setCursor(Qt::WaitCursor);
    Set(S.Compression_Ratio, Text17);
    S.Report_Text = "Bore = " + F(S.Bore) + "  Stroke = " + F(S.Stroke) + "  Rod = " + F(S.Rod_Length);
    const QString E = S.Report_Text;
    const int kind = Selected_Graph();
    // A box that holds no number leaves the legend of the curve before.
    rt::Try([&] {
        const QString CR = F(S.Compression_Ratio);
        // Each group lists the inputs its curve depends on. K_IVC_CR shows the gauge reading and
        // no ratio, because the ratio is what its Y axis shows.
        switch (kind) {
        case K_DCR: case K_Cylinder: case K_Piston: case K_Turning: case K_Turning_2:
            S.Curve_Legend = E + "  CR = " + CR + ":1   ";
            break;
        case K_CR: S.Curve_Legend = E + "   "; break;
        case K_IVC_CR:
            S.Curve_Legend = E + "   CGP = " + F(S.Compression_Gauge) + "   BP = " + F(Plain(Text30)) +
                             "   Temp = " + F(Plain(Text31)) + "   ";
            break;
        case K_CGP_BP_PSI: case K_CGP_BP_Hg: case K_IVC_BP: case K_CGP:
            S.Curve_Legend = E + "  CR = " + CR + ":1   BP = " + F(Plain(Text30)) + "   Temp = " + F(Plain(Text31)) +
                             "   ";
            break;
        // For this kind the number held as the compression gauge is a turning force, hence the
        // different label.
        case K_Constant:
            S.Curve_Legend = E + "  Constant Turning Force = " + F(S.Compression_Gauge) + " Offset = " +
                             F(S.Wrist_Pin_Offset) + "  ";
            break;
        case K_CGP_Cam: case K_CGP_VE: case K_Octane:
            S.Curve_Legend = E + "  CR = " + CR + ":1  BP = " + F(Plain(Text30)) + "  Temp = " + F(Plain(Text31)) +
                             "  RH = " + F(Plain(Text32)) + "%   ";
            break;
        default: break;
        }
    });
    // These four kinds are worked from a peak pressure at a given angle, so both are added with
    // the exponent and the offset. K_Constant is left out: its force and offset are already in its
    // legend.
    if (kind == K_Cylinder || kind == K_Piston || kind == K_Turning || kind == K_Turning_2)
        S.Curve_Legend += "Max Pressure = " + F(S.Compression_Gauge) + " @ " + Text10->Text() + " ATDC - k-exp = " +
                          F(Base_Exponent) + " Offset = " + F(S.Wrist_Pin_Offset) + "  ";
    Pen_ = Add_Curve(S.Curve_Legend);
    Draw_Kind(kind, false);
    Pen_.reset();
    unsetCursor();
    Show_Graph();
}

// ------------------------------------------------------------------ DCR and CR

void Form12::Start_DCR_Graph() {
    auto& S = Shared;
    Set(S.Compression_Ratio, Text17);
    S.Graph_XLow = 0;
    S.Graph_XHigh = 180;
    S.Graph_YLow = 0;
    // The top is the next whole number above the static ratio: 10.5 gives 11, and 10 also gives
    // 11, so the curve keeps below the edge.
    Set(S.Graph_YHigh, [&] { return rt::Int(Box_Read_Figure(Text17)) + 1; });
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "DCR vs Intake Valve Close ABDC";
    g.Title2 = "Bore = " + F(S.Bore) + "   Stroke = " + F(S.Stroke) + "   Rod Length = " + F(S.Rod_Length) +
               "   CR = " + F(S.Compression_Ratio) + ":1   Green";
    Intake_Captions(g, "<--- DCR", "DCR");
    Begin_First_Graph(g);
    Plot_DCR_Curve();
}

void Form12::Plot_DCR_Curve() {
    auto& S = Shared;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    // Stays empty when the box holds no number, which lets DCR_Curve tell a missing start value
    // from a real one.
    std::optional<double> start;
    rt::Try([&] { start = Plain(Text17); });
    Draw(DCR_Curve(Engine_Now(), S.Compression_Ratio, start));
    // Leaves the angle a tenth of a degree past the last point, so a curve ending at 180 leaves
    // 180.1. An empty curve has no last point and leaves the angle alone.
    if (!Last_Curve.empty()) IVC_Angle = Last_Curve.back().x + 0.1;
}

// The Y axis runs from the whole part of the dynamic ratio to just above the static ratio needed
// at 140 degrees, the right end of the X axis. With a dynamic ratio of 8.2 and 17.6 needed at 140,
// it runs from 8 to 18.
void Form12::Start_CR_Graph() {
    auto& S = Shared;
    Set(S.Dynamic_Compression_Ratio, Text45);
    S.Graph_XLow = 0;
    S.Graph_XHigh = 140;
    Set(S.Graph_YLow, [&] { return rt::Int(S.Dynamic_Compression_Ratio); });
    IVC_Angle = 140;
    Set(S.Graph_YHigh, [&] { return rt::Int(CR_For_DCR_At(Engine_Now(), S.Dynamic_Compression_Ratio, 140)) + 1; });
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "CR vs Intake Valve Close ABDC     DCR = " + Text45->Text() + ":1";
    g.Title2 = "Bore = " + F(S.Bore) + "   Stroke = " + F(S.Stroke) + "   Rod Length = " + F(S.Rod_Length) +
               "   Green";
    Intake_Captions(g, "<--- CR", "CR");
    Begin_First_Graph(g);
    Plot_CR_Curve();
}

void Form12::Plot_CR_Curve() {
    auto& S = Shared;
    // "Graph +1" also enters here directly, but a first graph arrives through Start_CR_Graph, so
    // the inputs are read again before the curve is worked out.
    Read_Inputs();
    Set(S.Dynamic_Compression_Ratio, Text45);
    std::optional<double> start;
    rt::Try([&] { start = Plain(Text45); });
    Draw(CR_Curve(Engine_Now(), S.Dynamic_Compression_Ratio, start));
    if (!Last_Curve.empty()) IVC_Angle = Last_Curve.back().x + 0.1;
}

// ------------------------------------------------------------------ CGP/Cam and octane

void Form12::Start_CGP_Cam_Graph() {
    auto& S = Shared;
    // Has to be set before Calc_Inlet_Pressure, because the inlet pressure depends on this flag.
    DOS_Flag = 1;
    Set(S.Compression_Ratio, Text17);
    Calc_Inlet_Pressure();
    const double P = Inlet_Pressure;
    S.Graph_XLow = 0;
    S.Graph_XHigh = 180;
    S.Graph_YLow = 0;
    IVC_Angle = 0;
    double Ymax = S.Graph_YHigh;
    // The highest pressure is at a closing angle of 0. P * (D0 ^ Exponent - 1) is rounded up to a
    // ten: with D0 = 10, an exponent of 1.3 and P = 14.7 it is about 278.6, adding 9.99999 gives
    // 288.6, and the limit is 280. An exact 280 stays 280.
    Set(Ymax, [&] {
        const double D0 = DCR_At(Engine_Now(), S.Compression_Ratio, 0);
        return rt::Int((rt::Pow(D0, Exponent) * P + 9.99999 - P) / 10) * 10;
    });
    S.Graph_YHigh = Ymax;
    QString title = "Cranking Compression";
    if (Octane_Graph == 1) {
        // The pressure limit just found is turned into an octane and taken to the ten above: an
        // octane of 96 gives 90 + 10 = 100.
        Set(S.Graph_YHigh, [&] {
            return rt::Int(Octane(Ymax, Num(Text6->Text()), Num(Text2->Text()), Metric()) / 10) * 10 + 10;
        });
        // Needs the octane top set above: 100 / 30 has a whole part of 3, so the axis starts at 3
        // * 10 - 10 = 20.
        S.Graph_YLow = rt::Int(S.Graph_YHigh / 30) * 10 - 10;
        title = "Octane Requirement";
    }
    // Taken after the octane branch, which may replace both Y limits.
    Graph_Frame g = Frame_Of_Limits();
    g.Title = title + " vs Intake Valve Close ABDC      Bore = " + F(S.Bore) + "   Stroke = " + F(S.Stroke);
    if (Octane_Graph == 1) g.Title += "  Air Temp = " + Text6->Text();
    // A box without a number stops the whole assignment, and the graph is still drawn without this
    // second title line.
    rt::Try([&] {
        g.Title2 = "Rod Length = " + F(S.Rod_Length) + "   CR = " + F(S.Compression_Ratio) + ":1   BP = " +
                   F(Plain(Text30)) + "   Temp = " + F(Plain(Text31)) + "   RH = " + F(Plain(Text32)) + "%   Green";
    });
    if (Octane_Graph == 1) Intake_Captions(g, "<--- Octane Req.", "Octane Req.");
    else Intake_Captions(g, "<--- CGP", "CGP");
    Begin_First_Graph(g);
    Plot_CGP_Cam_Curve();
}

void Form12::Plot_CGP_Cam_Curve() {
    auto& S = Shared;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    Calc_Inlet_Pressure();
    // The temperatures are read for the octane kind alone. For the pressure curve a null pointer
    // is passed in their place, and that is how CGP_Cam_Curve learns which of the two to work out.
    Octane_Temps t{0, 0, Metric()};
    const bool octane = Octane_Graph == 1;
    if (octane) {
        Set(t.Air, Text6);
        Set(t.Water, Text2);
    }
    // The Y limit passed is the one currently held, so a further curve is worked out against the
    // axis of the graph shown.
    Draw(CGP_Cam_Curve(Engine_Now(), S.Compression_Ratio, Inlet_Pressure, S.Graph_YHigh, octane ? &t : nullptr,
                       S.Compression_Gauge));
    if (!Last_Curve.empty()) IVC_Angle = Last_Curve.back().x + 0.1;
}

// ------------------------------------------------------------------ CGP/BP

void Form12::Start_CGP_Baro_Graph() {
    auto& S = Shared;
    DOS_Flag = 0;
    Set(S.Compression_Ratio, Text17);
    // Metric units take precedence: both barometer kinds then get a metric pressure axis, whatever
    // Baro_In_Hg says.
    const bool in_hg_axis = Baro_In_Hg == 1 && !Metric();
    // The X axis value of a barometer in inches of mercury.
    auto axis = [&](double B) {
        if (Metric()) return B * PSI_Per_InHg * Metric_Gauge;
        return in_hg_axis ? B : B * PSI_Per_InHg;
    };
    // The axis spans 15 to 40 inches of mercury unless Check3 gives another end. In inches that
    // makes 15 to 41; in PSI the ends are about 7.4 and 19.6, which makes 7 to 20.
    const double Bl = axis(15);
    double limit = 40;
    if (Check3->Value() == 1) Set(limit, Text13);
    double Bh = axis(limit);
    // Keeps the axis from being empty or reversed when the limit typed is 15 or less: in inches,
    // 10 becomes 16 and the axis ends at 17. Written as a negation, the test also catches a value
    // that is not a number.
    if (!(Bh > Bl)) Bh = Bl + 1;
    S.Graph_XLow = rt::Int(Bl);
    Set(S.Graph_XHigh, [&] { return rt::Int(Bh) + 1; });
    S.Graph_YLow = 0;
    // Has to come before the Y limit, which is worked out at this angle. Plot_CGP_Baro_Curve uses
    // the same member and does not read the box itself.
    rt::Try([&] { IVC_Angle = Plain(Text36); });
    Set(S.Graph_YHigh, [&] {
        const double D = DCR_At(Engine_Now(), S.Compression_Ratio, IVC_Angle);
        // The formula needs a pressure, so an axis end in inches is converted back to PSI;
        // otherwise Bh is already a pressure. The result is rounded up to a ten as in
        // Start_CGP_Cam_Graph.
        const double Ph = in_hg_axis ? Bh * PSI_Per_InHg : Bh;
        return rt::Int((rt::Pow(D, Exponent) * Ph + 9.99999 - Ph) / 10) * 10;
    });
    Graph_Frame g = Frame_Of_Limits();
    rt::Try([&] { g.Title = "Cranking Compression vs Intake Valve Close ABDC     IVC = " + F(Plain(Text36)); });
    g.Title2 = "Bore = " + F(S.Bore) + "     Stroke = " + F(S.Stroke) + "     Rod Length = " + F(S.Rod_Length) +
               "     CR = " + F(S.Compression_Ratio) + ":1";
    const char* x_name = Metric() ? "Baro Press" : (Baro_In_Hg == 1 ? "Baro Press In Hg" : "Baro Press PSI");
    Captions(g, "<--- Baro Press", x_name, "<--- CGP", "CGP");
    Begin_First_Graph(g);
    Plot_CGP_Baro_Curve();
}

void Form12::Plot_CGP_Baro_Curve() {
    auto& S = Shared;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    Set(S.Compression_Ratio, Text17);
    double limit = 40;
    if (Check3->Value() == 1) {
        limit = 0;
        Set(limit, Text13);
    }
    // Gets the unit choice as two flags, the barometer unit and the unit system, which must agree
    // with those used to set the X axis.
    Draw(CGP_Baro_Curve(Engine_Now(), S.Compression_Ratio, IVC_Angle, limit, Baro_In_Hg == 1, Metric(),
                        S.Graph_YLow, S.Compression_Gauge));
}

// ------------------------------------------------------------------ fixed reading

void Form12::Start_IVC_Baro_Graph() {
    auto& S = Shared;
    // Holds for the frame alone: Plot_IVC_Baro_Curve, called at the end, sets the flag again from
    // Check2.
    DOS_Flag = 0;
    Set(S.Compression_Ratio, Text17);
    // The limits are fixed, not worked out from the engine: 20 to 31 inches of mercury across and
    // 50 to 180 degrees up.
    S.Graph_XLow = 20;
    S.Graph_XHigh = 31;
    S.Graph_YLow = 50;
    S.Graph_YHigh = 180;
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "Fixed Cranking Compression vs Intake Valve Close BTDC and Barometric Pressure";
    rt::Try([&] { g.Title += "     IVC = " + F(Plain(Text36)); });
    g.Title2 = "Bore = " + F(S.Bore) + "     Stroke = " + F(S.Stroke) + "     Rod Length = " + F(S.Rod_Length) +
               "     CR = " + F(S.Compression_Ratio) + ":1";
    Captions(g, "<--- Baro Press In Hg", "Baro Press In Hg", "<--- IVC - BTDC", "IVC - BTDC");
    Begin_First_Graph(g);
    Plot_IVC_Baro_Curve();
}

void Form12::Plot_IVC_Baro_Curve() {
    auto& S = Shared;
    Curve_Started = 0;
    DOS_Flag = Check2->Value() == 1 ? 1 : 0;
    Read_Inputs();
    Set(S.Compression_Ratio, Text17);
    // The fixed gauge reading for which the closing angle is sought at each barometer value.
    double T = 0;
    Set(T, Text35);
    // Must run before the conversion below, which takes its result from S.Vapor_Pressure.
    Calc_Vapor_Pressure();
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    // The X axis is in inches of mercury in both unit systems; the vapour pressure
    // is held in millibar in metric units.
    const double vapor = Metric() ? S.Vapor_Pressure / MB_Per_InHg : S.Vapor_Pressure;
    Draw(IVC_Baro_Curve(Engine_Now(), S.Compression_Ratio, T, vapor, DOS_Flag == 1, Metric()));
}

void Form12::Start_IVC_CR_Graph() {
    auto& S = Shared;
    S.Graph_XLow = 0;
    S.Graph_XHigh = 140;
    S.Graph_YLow = 5;
    S.Graph_YHigh = 25;
    // The limit typed replaces 25 as the top if it lies above the axis start of 5: 12 gives an
    // axis of 5 to 12, while 4 would turn it over and gives 5 to 15 instead.
    if (Check3->Value() == 1) {
        double limit = 0;
        Set(limit, Text13);
        S.Graph_YHigh = limit > 5 ? limit : 15;
    }
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "Fixed Cranking Compression vs Intake Valve Close ABDC and CR";
    rt::Try([&] {
        g.Title2 = "Bore = " + F(S.Bore) + "   Stroke = " + F(S.Stroke) + "   Rod Len = " + F(S.Rod_Length) +
                   "   CGP = " + F(S.Compression_Gauge) + "   BP = " + F(Plain(Text30)) + "   Temp = " +
                   F(Plain(Text31));
    });
    Captions(g, "<--- IVC - ABDC", "IVC - ABDC", "<--- CR", "CR");
    Begin_First_Graph(g);
    Plot_IVC_CR_Curve();
}

void Form12::Plot_IVC_CR_Curve() {
    auto& S = Shared;
    Curve_Started = 0;
    // Set before Calc_Inlet_Pressure and passed on to the curve as well, so the inlet pressure and
    // the reading are in the same form.
    DOS_Flag = Check2->Value() == 1 ? 1 : 0;
    Read_Inputs();
    double T = 0;
    Set(T, Text35);
    Calc_Inlet_Pressure();
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    // No ratio is passed, as it is the result: the curve gives the ratio that yields the reading T
    // at each closing angle.
    Draw(IVC_CR_Curve(Engine_Now(), T, Inlet_Pressure, DOS_Flag == 1));
}

// ------------------------------------------------------------------ CGP for a fixed CR

void Form12::Start_CGP_IVC_Graph() {
    auto& S = Shared;
    Set(S.Compression_Ratio, Text17);
    S.Graph_XLow = 0;
    S.Graph_XHigh = 180;
    S.Graph_YLow = 0;
    // The inlet pressure and the gauge form both follow "IC PSI - DOS".
    DOS_Flag = Check2->Value() == 1 ? 1 : 0;
    Calc_Inlet_Pressure();
    // The top of the axis is the pressure over the full stroke. The limit is recalculated only if
    // that pressure could be worked out.
    double full = 0;
    if (Set(full, [&] { return Full_Stroke_Pressure(Engine_Now(), S.Compression_Ratio, Inlet_Pressure); }))
        Set(S.Graph_YHigh, [&] {
            // A whole number of 16 bits: a pressure of 32770 or more overflows it.
            double top = rt::CInt(rt::Int(full / 10) * 10);
            // Int rounds down, so a remainder needs one more ten: 287 gives 280, then 290, while
            // 290 stays. The addition is done on a double after the 16-bit conversion, so 32765
            // becomes 32760 and then 32770 without overflow.
            if (top < full) top += 10;
            return top;
        });
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "Cranking Compression vs Intake Valve Close ABDC for a Fixed CR";
    rt::Try([&] {
        g.Title2 = "Bore = " + F(S.Bore) + "   Stroke = " + F(S.Stroke) + "   Rod Len = " + F(S.Rod_Length) +
                   "   CR = " + F(S.Compression_Ratio) + ":1   BP = " + F(Plain(Text30)) + "   Temp = " +
                   F(Plain(Text31));
    });
    Captions(g, "<--- IVC - ABDC", "IVC - ABDC", "<--- CGP", "CGP");
    Begin_First_Graph(g);
    Plot_CGP_IVC_Curve();
}

void Form12::Plot_CGP_IVC_Curve() {
    auto& S = Shared;
    // Repeated from the start function because "Graph +1" enters here directly, and Check2 may
    // have changed since the graph was begun.
    DOS_Flag = Check2->Value() == 1 ? 1 : 0;
    Calc_Inlet_Pressure();
    Curve_Started = 0;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    Draw(CGP_IVC_Curve(Engine_Now(), S.Compression_Ratio, Inlet_Pressure, DOS_Flag == 1));
}

// ------------------------------------------------------------------ CGP VE

void Form12::Start_CGP_VE_Graph() {
    auto& S = Shared;
    DOS_Flag = 0;
    Read_Inputs();
    Set(S.Compression_Ratio, Text17);
    const double CR = S.Compression_Ratio;
    // The X axis is volumetric efficiency as a fraction, 45 to 135 percent. The same two figures
    // appear in the Y limits below and have to change together with these.
    S.Graph_XLow = 0.45;
    S.Graph_XHigh = 1.35;
    Calc_Inlet_Pressure();
    const double P = Inlet_Pressure;
    double i = 0, base_ve = 0;
    const bool i_ok = rt::Try([&] { i = Plain(Text36); });
    // Base VE is the gauge pressure at this closing angle divided by that of a full charge, P *
    // (CR ^ Exponent - 1). With P = 14.7, CR = 10 and an exponent of 1.3 a full charge gives about
    // 278.6, so a gauge of 230 is about 0.83. A ratio of 1 would make the divisor 0; the button
    // handlers refuse it through Ratio_Fits.
    const bool ve_ok = i_ok && Set(base_ve, [&] {
                           const double G0 = VE_Base_Gauge(Engine_Now(), CR, P, i);
                           return rt::Div(rt::Div(G0, rt::Pow(CR, Exponent) - 1), P);
                       });
    // The lower limit is rounded down to a ten and the upper one up, so both ends of the line fit.
    // A full-charge pressure of 278.6 gives 125.4 and 376.1, hence an axis of 120 to 380.
    Set(S.Graph_YLow, [&] { return rt::Int(P * 0.45 * (rt::Pow(CR, Exponent) - 1) / 10) * 10; });
    Set(S.Graph_YHigh, [&] { return rt::Int((P * 1.35 * (rt::Pow(CR, Exponent) - 1) + 9.99999) / 10) * 10; });
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "Cylinder Pressure vs VE%";
    if (i_ok) g.Title += "     IVC = " + F(i);
    if (ve_ok) g.Title += "  Base VE = " + F(base_ve);
    g.Title2 = "Bore = " + F(S.Bore) + "  Stroke = " + F(S.Stroke) + "  Rod Length = " + F(S.Rod_Length) +
               "  CR = " + F(CR) + ":1" + "  BP = " + Fmt_Max8(S.Barometric_Pressure);
    Captions(g, "<--- VE / 100", "VE / 100", "<--- CGP", "CGP");
    Begin_First_Graph(g);
    Plot_CGP_VE_Curve();
}

void Form12::Plot_CGP_VE_Curve() {
    auto& S = Shared;
    Curve_Started = 0;
    Read_Inputs();
    Calc_Inlet_Pressure();
    Set(S.Compression_Ratio, Text17);
    // The curve spans the X limits currently held. After this kind's own start they are 0.45 to
    // 1.35; over a graph of another kind they are that graph's limits.
    Draw(CGP_VE_Curve(S.Compression_Ratio, Inlet_Pressure, S.Graph_XLow, S.Graph_XHigh));
}

// ------------------------------------------------------------------ over the power stroke

namespace {

// Shared by the pressure graphs and the turning force graph. The angle is shown as the box's text,
// unconverted, so it cannot fail here.
QString Pressure_Line(const Form12& w) {
    const auto& S = Shared;
    return "Bore = " + F(S.Bore) + "  Stroke = " + F(S.Stroke) + "  Rod = " + F(S.Rod_Length) + "  CR = " +
           F(S.Compression_Ratio) + ":1  " + "Max Pressure = " + F(S.Compression_Gauge) + " @ " + w.Text10->Text() +
           " ATDC - k-exp = " + F(w.Base_Exponent) + " Offset = " + F(S.Wrist_Pin_Offset) + "  ";
}

void Crank_Angle_Frame(Graph_Frame& g, const char* y_caption, const char* y_name) {
    Captions(g, "<--- Degrees - ATDC", "Degrees - ATDC", y_caption, y_name);
}

}  // namespace

// The common limits of the graphs against crank angle: 0 to 180 degrees from a
// pressure of 0, with the ratio and the piston area of the boxes.
void Form12::Crank_Angle_Limits() {
    // Leaves the upper Y limit to the caller, which must set it before a frame is taken. The
    // piston area is worked out here because the force limits that follow multiply by it.
    auto& S = Shared;
    Set(S.Compression_Ratio, Text17);
    S.Graph_XLow = 0;
    S.Graph_XHigh = 180;
    S.Graph_YLow = 0;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
}

// A pressure graph against crank angle within the limits set, with its curve.
void Form12::Begin_Pressure_Graph(const char* Axis, const char* Legend) {
    // The two arguments change the labels alone. The curve is chosen by Plot_Pressure_Force_Curve
    // from the selected option, so the labels passed must belong to that option.
    Graph_Frame g = Frame_Of_Limits();
    g.Title = "Cylinder Pressure vs Crank Rotation Angle";
    g.Title2 = Pressure_Line(*this);
    Crank_Angle_Frame(g, Axis, Legend);
    Begin_First_Graph(g);
    Plot_Pressure_Force_Curve();
}

void Form12::Start_Cylinder_Pressure_Graph() {
    auto& S = Shared;
    Crank_Angle_Limits();
    Set(S.Graph_YHigh, [&] { return rt::Int(Box_Read_Figure(Text35)); });
    Begin_Pressure_Graph("<--- Cylinder Pressure", "Cylinder Pressure");
}

void Form12::Start_Piston_Pressure_Graph() {
    auto& S = Shared;
    Read_Inputs();
    Crank_Angle_Limits();
    // US units give pounds: 800 PSI on 12.57 square inches is about 10056. In metric the reading
    // goes through PSI to bar, and the area is in square millimetres; one bar on one of these is
    // 0.01 decanewton, hence the 100. 50 bar on 5000 gives 2500.
    Set(S.Graph_YHigh, [&] {
        const double G = Box_Read_Figure(Text35);
        return rt::Int(Metric() ? G / Metric_Gauge * Bar_Per_PSI / 100 * S.Piston_Area : G * S.Piston_Area);
    });
    Begin_Pressure_Graph("<--- Piston Pressure", "Piston Pressure");
}

void Form12::Start_Turning_Force_Graph() {
    auto& S = Shared;
    Read_Inputs();
    Crank_Angle_Limits();
    // Three kinds share this start function, and the selected option decides which axis and titles
    // apply.
    const bool constant = Selected_Graph() == K_Constant;
    Set(S.Graph_YHigh, [&] {
        const double G = Box_Read_Figure(Text35);
        const double Fa = Force_Axis_Factor(Num(Text10->Text()));
        const double A = S.Piston_Area;
        // Force times half the stroke, with 12 inches to the foot, gives pound-feet. 10056 pounds
        // with a stroke of 3.48 inches is about 1458 before the factor Fa.
        if (!Metric()) return rt::Int(G * A * Fa * S.Stroke / 2 / 12);
        // The constant turning force is typed in daN-m: its axis is the US axis
        // of the same engine and force, in the window's metric pressure unit.
        if (constant)
            return rt::Int(G / DaN_M_Per_Lb_Ft * (A / (units::factor::MM_Per_Inch * units::factor::MM_Per_Inch)) * Fa *
                           (S.Stroke / units::factor::MM_Per_Inch) / 2 / 12 * Metric_Gauge);
        // Bar times square millimetres over 100 is decanewtons, and half the stroke over 1000 is
        // the arm in metres. 50 bar on 5000 with a stroke of 80 gives 2500 * 0.04 = 100 before the
        // factor Fa.
        return rt::Int(G / Metric_Gauge * Bar_Per_PSI / 2 / 100 * A * Fa * S.Stroke / 1000);
    });
    Graph_Frame g = Frame_Of_Limits();
    if (constant) {
        // Four times the limit found above, rounded to the nearest ten: 123 gives 492 and then
        // 490.
        Set(S.Graph_YHigh, [&] { return rt::Int(S.Graph_YHigh * 4 / 10 + 0.5) * 10; });
        // The frame taken earlier still holds the former top, so it is taken again before the
        // titles are filled in.
        g = Frame_Of_Limits();
        g.Title = "Cylinder Pressure vs Crank Rotation Angle For Constant Turning Force";
        g.Title2 = "Bore = " + F(S.Bore) + "  Stroke = " + F(S.Stroke) + "  Rod = " + F(S.Rod_Length) +
                   "  Constant Turning Force = " + F(S.Compression_Gauge) + " Offset = " + F(S.Wrist_Pin_Offset) +
                   "  ";
        Crank_Angle_Frame(g, "<--- Cylinder Pressure", "Cylinder Pressure");
    } else {
        g.Title = "Turning Force vs Crank Rotation Angle";
        g.Title2 = Pressure_Line(*this);
        Crank_Angle_Frame(g, "<--- Turning Force", "Turning Force");
    }
    Begin_First_Graph(g);
    Plot_Pressure_Force_Curve();
}

void Form12::Plot_Pressure_Force_Curve() {
    auto& S = Shared;
    Curve_Started = 0;
    Set(S.Compression_Ratio, Text17);
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    Force_Kind kind;
    // The kind comes from the selected option and not from an argument. Any other selection draws
    // an empty curve, which also clears the points of the one before.
    switch (Selected_Graph()) {
    case K_Cylinder: kind = Force_Kind::Cylinder_Pressure; break;
    case K_Piston: kind = Force_Kind::Piston_Pressure; break;
    case K_Turning: kind = Force_Kind::Turning_Force; break;
    case K_Turning_2: kind = Force_Kind::Turning_Force_2; break;
    case K_Constant: kind = Force_Kind::Constant_Force; break;
    default: Draw({}); return;
    }
    double G = 0, A0 = 0;
    // The peak value and its angle are both required. If either box cannot be read, the curve is
    // emptied, not drawn from the zeros above.
    if (!Set(G, Text35) || !Set(A0, Text10)) {
        Draw({});
        return;
    }
    Draw(Pressure_Force_Curve(Engine_Now(), S.Compression_Ratio, G, A0, Base_Exponent, kind, Metric()));
}
