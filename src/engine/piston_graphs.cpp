// The displacement window's piston-motion graphs: "Graph First" draws a new graph
// of the kind chosen in Option1 (limits from probe rows of the tables, title,
// captions, a green first curve), "Graph +1" adds one more curve of that kind to
// the graph shown, in the next colour, with a legend naming its inputs.
#include <QApplication>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_factors.h"
#include "engine/displacement_window.h"
#include "grapher/plotting.h"

using rt::Set;
using rt::Int;

namespace {

using Table_Fn = piston::Table_Output (*)(const piston::Table_Input&);

bool Is_One_Of(int k, std::initializer_list<int> kinds) {
    for (int i : kinds)
        if (i == k) return true;
    return false;
}

// The kinds drawn over engine speed.
bool Over_RPM(int k) { return Is_One_Of(k, {12, 13, 14}); }

// The table that draws a kind; nullptr for the kinds over engine speed.
Table_Fn Table_Of(int k) {
    if (Is_One_Of(k, {0, 1, 2, 19, 21, 100, 101})) return &piston::Velocity_Table;
    if (Is_One_Of(k, {3, 4, 5, 18, 20, 22, 23})) return &piston::Travel_Table;
    if (Is_One_Of(k, {6, 7, 8, 9})) return &piston::Degree_Wheel_Table;
    if (Over_RPM(k)) return nullptr;
    return &piston::Crankpin_Force_Table;
}

// The caption of the y axis of each kind.
QString Y_Caption(int k) {
    static const char* const captions[24] = {
        "Piston Velocity", "Piston Acceleration", "Piston Flow", "Piston Travel", "Rod Angle", "Cylinder Volume",
        "DW Piston Travel", "DW Piston Velocity", "DW Piston Acceleration", "Piston Flow", "Piston Side Force",
        "Reciprocating Force", "Mean Piston Speed", "Max Piston Speed", "Bearing Speed", "Piston Inertia Force",
        "Crank Pin Tangent Force", "Instantaneous Torque", "Crank Rod Angle", "Piston Demand - Port Velocity",
        "Cylinder Volume Change cc's", "Piston Demand - Port Depression", "% Total Volume Change",
        "Pressure Differential (\" Water) from % Total Volume Change"};
    return k >= 0 && k < 24 ? QString::fromLatin1(captions[k]) : QString();
}

// The drawing step of a kind and whether its curve ends at 180 degrees.
struct Drawing {
    double step;
    bool end_180;
};
Drawing Drawing_Of(int k, bool offset) {
    switch (k) {
        case 2: return {0.15, true};
        case 3: case 5: return {0.4, false};
        case 4: return offset ? Drawing{0.4, false} : Drawing{0.2, true};
        case 6: case 7: case 8: return {0.3333334, false};
        case 9: return {0.17, true};
        case 10: case 11: case 15: case 16: case 17: return {0.5, false};
        case 18: return {0.2, true};
        case 19: case 21: return {0.25, true};
        case 20: case 22: case 23: return {1.0, true};
        default: return {0.25, false};  // 0, 1, 100, 101
    }
}

// The first point of a curve sits on the top edge for these kinds.
bool Starts_At_Top(int k) { return Is_One_Of(k, {1, 8, 11, 15, 18}); }

// The engine line without the report header: "Bore = ... RPM = n^", CR LF,
// "Wrist Pin Offset = e", CR LF.
QString Engine_Line(const piston::Table_Input& in) {
    QString t = piston::Engine_Header(in);
    return t.mid(t.indexOf(QStringLiteral("Bore")));
}

// Kinds whose title and legend stop before the RPM when there is no offset.
bool Without_RPM(int k) { return Is_One_Of(k, {3, 4, 5, 12, 18, 20, 22, 23}); }

// Maximum piston speed over engine speed n (feet per minute; metres per minute).
double Max_Piston_Speed(double n, bool metric) {
    const auto& S = Shared;
    double v = piston::Closed_Max_Velocity(S.Stroke, S.Rod_Length, n);
    return metric ? v / piston::MM_Per_Inch * piston::Metres_Per_Foot : v;
}

double Speed_Curve(int k, double n, bool metric) {
    const auto& S = Shared;
    switch (k) {
        case 12: return metric ? S.Stroke / piston::MM_Per_Inch * n / 6 * piston::Metres_Per_Foot : S.Stroke * n / 6;
        case 13: return Max_Piston_Speed(n, metric);
        default: return metric ? S.Journal_Diameter * n * piston::Pi / (1000 * 60) : S.Journal_Diameter * n * piston::Pi / (12 * 60);
    }
}

// The curve over engine speed: from First to RPM + 1 by 25 (at most 100,000 RPM).
void Engine_Speed_Loop(int k, int First) {
    const auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    if (!(S.RPM + 1 <= 100000)) return;
    const long last = std::lround(S.RPM + 1);
    for (long n = First; n <= last; n += 25) {
        rt::Try([&] { Plot_Line_To(double(n), Speed_Curve(k, double(n), metric), S.Plot_Red, S.Plot_Green, S.Plot_Blue); });
    }
}

// The swept volume of one cylinder in cubic centimetres.
double Swept_CC() {
    const auto& S = Shared;
    const double v = (S.Bore / 2) * (S.Bore / 2) * piston::Pi * S.Stroke;
    return S.Metric_Flag == 1 ? v / 1000 : v / piston::CC_Per_CI_Divisor;
}

}  // namespace

void Form1::Set_Graph_X_Range() {
    int chosen = 0;
    for (rt::OptionButton* o : Option2)
        if (o && o->Value()) chosen = o->Index;
    if (chosen == 2) {
        Shared.Graph_XLow = -180;
        Shared.Graph_XHigh = 180;
    } else {
        Shared.Graph_XLow = 0;
        Shared.Graph_XHigh = chosen == 1 ? 180 : 360;
    }
}

void Form1::Restore_Degree_Boxes(const QString&, const QString&, const QString&) {
    auto& S = Shared;
    const double saved[3] = {Saved_Every_X_Degrees, Saved_Start_Degrees, Saved_End_Degrees};
    double* const held[3] = {&S.Every_X_Degrees, &S.Start_Degrees, &S.End_Degrees};
    rt::TextBox* boxes[3] = {Text39, Text40, Text41};
    for (int i = 0; i < 3; ++i) {
        // Five decimals only when that text still reads as the value; a step such
        // as 0.000001 keeps the text it was typed with. The figure written back is
        // the value held, so the box shows its value.
        const QString five = Fmt_F5(saved[i]);
        double back = std::nan("");
        Set(back, [&] { return Num(five); });
        if (back == saved[i]) {
            *held[i] = saved[i];
            boxes[i]->Set_Text(five);
        }
    }
}

namespace {

// Whether a kind can be drawn from the inputs read; if not, the press is refused
// with the reason and nothing is drawn. The port velocity and depression graphs
// (PV, PD) scale the piston velocity by the piston area over the port area, so
// they need a port diameter; every kind that follows the piston needs a stroke
// (a stroke of 0 is read as 0.00001, which moves the piston nowhere), and every
// kind drawn from the crank-angle tables, and the maximum piston speed over
// engine speed, a crank that turns all the way round.
bool Graph_Possible(int Kind) {
    const auto& S = Shared;
    QString why;
    const bool follows_piston = (Kind >= 0 && Kind <= 23 && Kind != 14) || Kind == 100 || Kind == 101;
    if (follows_piston && !(S.Stroke > 0.00001)) {
        why = QStringLiteral("Stroke is 0 -- the piston graphs need the Stroke.");
    } else if (follows_piston && (Table_Of(Kind) != nullptr || Kind == 13) &&
               !piston::Has_Bottom(piston::Inch_Crank(S.Stroke, S.Rod_Length, S.Wrist_Pin_Offset, false))) {
        why = QStringLiteral("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset");
    } else if ((Kind == 19 || Kind == 21) && S.Port_Diameter == 0) {
        why = QStringLiteral("Port Diameter is 0 -- the Port Velocity (PV) and Port Depression (PD) graphs need "
                             "the Port Diameter.");
    }
    if (why.isEmpty()) return true;
    return Refuse_Step(why, S.App_Title);
}

}  // namespace

void Form1::Command12_Click() {
    auto& S = Shared;
    const int k = Graph_Kind();
    const bool metric = S.Metric_Flag == 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Set(Saved_Every_X_Degrees, Text39);
    Set(Saved_Start_Degrees, Text40);
    Set(Saved_End_Degrees, Text41);
    Graph_Mode = 4;
    S.Plot_Red = 0;
    S.Plot_Green = 255;
    S.Plot_Blue = 0;
    piston::Table_Input in = Crank_Table_Input();
    if (!Graph_Possible(k)) {
        QApplication::restoreOverrideCursor();
        Graph_Mode = 0;
        return;
    }
    // The graph's tables run with three decimals: "Show 3 Decimals" is ticked
    // once the graph can be drawn (a refused graph leaves the box as it was).
    if (Check3->Value() != 1) Check3->Set_Value(1);
    in.Three_Decimals = true;
    Set(S.Journal_Diameter, Text33);
    const bool offset = S.Wrist_Pin_Offset != 0;
    bool zero_to_180 = false;
    for (rt::OptionButton* o : Option2)
        if (o && o->Value() && o->Index == 1) zero_to_180 = true;

    // ---- limits from the probe rows
    Graph_Frame g;
    g.XLow = S.Graph_XLow;
    g.XHigh = S.Graph_XHigh;
    g.YLow = S.Graph_YLow;
    g.YHigh = S.Graph_YHigh;
    auto chosen_x = [&] {
        Set_Graph_X_Range();
        g.XLow = S.Graph_XLow;
        g.XHigh = S.Graph_XHigh;
    };
    auto x_range = [&](double lo, double hi) {
        g.XLow = lo;
        g.XHigh = hi;
    };
    auto symmetric = [&](double top) {
        g.YHigh = top;
        g.YLow = -top;
    };
    auto from_zero = [&](double top) {
        g.YHigh = top;
        g.YLow = 0;
    };
    // The row of maximum piston velocity: the angle first, then the row at it.
    auto max_velocity_row = [&](Table_Fn table) {
        const piston::Table_Output first = Run_Table_Range(table, 10, 0, 10, false);
        const double angle = std::round(first.Max_Velocity_Angle * 100000) / 100000;
        return Run_Table_Range(table, angle, 0, angle, false);
    };
    auto force_peak = [&](auto value, bool side) {
        double peak = 0;
        const double starts[4] = {36, 243, 118, 324};
        for (int i = 0; i < 4; ++i) {
            const piston::Table_Output row = Run_Table_Range(&piston::Crankpin_Force_Table, 10, starts[i], starts[i] + 0.1, false);
            const double v = value(row);
            peak = std::max(peak, side && i < 2 ? v : std::fabs(v));
        }
        return peak;
    };
    double cr_fraction = 0;
    bool draw = k >= 0 && k <= 23;
    switch (k) {
        case 0: case 7: {
            chosen_x();
            double v = max_velocity_row(k == 0 ? &piston::Velocity_Table : &piston::Degree_Wheel_Table).Velocity;
            if (metric) v *= piston::Metres_Per_Foot;
            const double top = Int(v / 10) * 10 + 10;
            if (zero_to_180) from_zero(top);
            else symmetric(top);
            break;
        }
        case 1: case 8: {
            chosen_x();
            double v = Run_Table_Range(k == 1 ? &piston::Velocity_Table : &piston::Degree_Wheel_Table, 0.000000001, 0, 0,
                                       false).Acceleration;
            if (metric) v *= piston::Metres_Per_Foot;
            const double top = Int(v / 100) * 100 + 100;
            if (k == 1 && Check4->Value() == 1) from_zero(top);
            else symmetric(top);
            break;
        }
        case 2: case 9: {
            x_range(0, 180);
            const double v = max_velocity_row(k == 2 ? &piston::Velocity_Table : &piston::Degree_Wheel_Table).Flow;
            double top;
            if (!metric) top = Int(v / 10) * 10 + 10;
            else if (v < 1) top = Int(100 * v) / 100 + 0.01;
            else if (v <= 7) top = Int(10 * v) / 10 + 0.1;
            else top = Int(v) + 1;
            from_zero(top);
            break;
        }
        case 3: {
            chosen_x();
            double v = S.Stroke;
            if (offset) {
                double actual = 0;
                const piston::Crank c = piston::Inch_Crank(S.Stroke, S.Rod_Length, S.Wrist_Pin_Offset, metric);
                if (Set(actual, [&] { return piston::Actual_Stroke(c) * (metric ? piston::MM_Per_Inch : 1.0); }) && actual > v) v = actual;
            }
            from_zero(v);
            break;
        }
        case 4: {
            if (offset) chosen_x();
            else x_range(0, 180);
            const double v = Run_Table_Range(&piston::Travel_Table, 10, 90, 90.01, false).Rod_Angle;
            if (offset) symmetric(Int(v) + 1);
            else from_zero(Int(v) + 1);
            break;
        }
        case 5: chosen_x(); from_zero(Int(Swept_CC() / 10) * 10 + 10); break;
        case 6: {
            chosen_x();
            double v = S.Stroke;
            const piston::Table_Output t = Run_Table_Range(&piston::Travel_Table, 10, 0, 10, false);
            if (offset) v = t.Actual_Stroke;
            from_zero(metric ? Int(10 * v) / 10 + 0.1 : Int(100 * v) / 100 + 0.01);
            break;
        }
        case 10: {
            const double v = force_peak([](const piston::Table_Output& r) { return r.Side_Force; }, true);
            symmetric(metric ? Int(piston::Newtons_Per_Pound * v / 100) * 100 + 300 : Int(v / 100) * 100 + 200);
            chosen_x();
            break;
        }
        case 11: case 15: {
            const double v = Run_Table_Range(&piston::Crankpin_Force_Table, 10, 0, 0.1, false).Recip_Force;
            symmetric(metric ? Int(v / 100) * 100 + 300 : Int(v / piston::Newtons_Per_Pound / 100) * 100 + 200);
            chosen_x();
            break;
        }
        case 16: {
            const double v = force_peak([](const piston::Table_Output& r) { return r.Tangent_Force; }, false);
            symmetric(metric ? Int(v / 100) * 100 + 300 : Int(v / piston::Newtons_Per_Pound / 100) * 100 + 200);
            chosen_x();
            break;
        }
        case 17: {
            const double v = force_peak([](const piston::Table_Output& r) { return r.Torque; }, false);
            symmetric(metric ? Int(v / 100) * 100 + 100 : Int(v / piston::NM_Per_Foot_Pound / 100) * 100 + 100);
            chosen_x();
            break;
        }
        case 12: case 13: case 14:
            x_range(0, S.RPM);
            from_zero(Speed_Curve(k, S.RPM, metric));
            break;
        case 18: x_range(0, 180); from_zero(180); break;
        case 19: case 21: {
            x_range(0, 180);
            const double v = Run_Table_Range(&piston::Velocity_Table, 10, 73, 73.1, false).Port_Velocity;
            if (k == 19) {
                from_zero(metric ? Int(piston::Metres_Per_Foot * v / 10) * 10 + 10 : Int((v + 99) / 100) * 100);
            } else {
                const double q = 2 * v / 1.25 / 66.2, d = q * q;
                double top;
                if (d > 150) top = Int((d + 99) / 100) * 100;
                else if (d > 15) top = Int((d + 9.9) / 10) * 10;
                else if (d > 2) top = Int(d + 0.99);
                else top = (Int(10 * d) + 1) / 10;
                from_zero(top);
            }
            break;
        }
        case 20: {
            x_range(0, 180);
            const double v = Swept_CC();
            double top;
            if (v < 0.1) top = (Int(100 * v) + 1) / 10000;
            else if (v < 1) top = (Int(10 * v) + 1) / 1000;
            else if (v < 10) top = Int(v) / 100;
            else top = Int(v / 10) / 10;
            from_zero(top);
            break;
        }
        case 22: case 23: {
            x_range(0, 180);
            Set(S.Compression_Ratio, Text22);
            const double cr = S.Compression_Ratio;
            cr_fraction = cr > 25 ? 0.08 : cr >= 15 ? 0.05 : cr >= 9.5 ? 0.04 : 0.03;
            if (k == 22) from_zero(100 * cr_fraction);
            else from_zero(Int((units::factor::PSI_Per_Atmosphere - units::factor::PSI_Per_Atmosphere / (1 + cr_fraction)) * 27.707258364) + 1);
            draw = cr > 1;
            if (draw) Clearance_Volume_CC = Swept_CC() / (cr - 1);
            break;
        }
        default: break;
    }

    // ---- title: the engine line, the kind's inputs, the colour of the first curve
    QString title = Engine_Line(in);
    if (!offset) {
        if (Without_RPM(k)) title = title.left(title.indexOf(QStringLiteral("RPM")) - 2);
        else title = title.left(title.indexOf('^') + 1);
    } else {
        title.replace(S.CR_LF + QStringLiteral("Wrist "), QStringLiteral("  "));
        if (title.endsWith(S.CR_LF)) title.chop(S.CR_LF.size());
    }
    title.remove('^');
    if (Is_One_Of(k, {10, 11, 15, 16, 17}))
        title += "  Piston = " + Fmt_Max8(S.Piston_Weight) + "  Rod = " + Fmt_Max8(S.Rod_Weight) + "  ";
    if (k == 14) title = "Journal Diameter = " + Fmt_Max8(S.Journal_Diameter) + "   ";
    if (k == 19 || k == 21)
        title += "  VE = " + Fmt_Max8(S.Volumetric_Efficiency) + "  Port Dia = " + Fmt_Max8(S.Port_Diameter) + "   ";
    if (k == 22 || k == 23) title += "  CR = " + Fmt_Value(S.Compression_Ratio) + "   ";
    title += QStringLiteral("  Green");

    g.Title = title;
    g.Degree_Axis = Over_RPM(k) ? 0 : 1;
    g.X_Caption = Over_RPM(k) ? QStringLiteral("<--- RPM") : QStringLiteral("<--- Degees");
    g.X_Name = Over_RPM(k) ? QStringLiteral("RPM") : QStringLiteral("Degrees");
    g.Y_Name = Y_Caption(k);
    g.Y_Caption = QStringLiteral("<---") + g.Y_Name;
    Begin_Graph(g);
    S.Curve_Count = 0;
    S.Plot_Red = 0;
    S.Plot_Green = 255;
    S.Plot_Blue = 0;

    // ---- the first curve, green
    if (k >= 0 && k <= 23 && draw) {
        Fixed_Colors fixed;
        const double y0 = Starts_At_Top(k) ? S.Graph_YHigh : Over_RPM(k) ? S.Graph_YLow : 0;
        rt::Try([&] { Plot_Point(S.Graph_XLow, y0, 0, 255, 0); });
        if (Over_RPM(k)) {
            Engine_Speed_Loop(k, 0);
        } else {
            const Drawing d = Drawing_Of(k, offset);
            const bool wide = S.Graph_XLow == -180;
            const double start = wide ? -180 : 0;
            const double end = wide || d.end_180 ? 180 : 360;
            Run_Table_Range(Table_Of(k), d.step, start, end, true);
        }
    }
    QApplication::restoreOverrideCursor();
    Show_Graph();
    Graph_Mode = 0;
    S.Degree_Axis = 0;
    Restore_Degree_Boxes({}, {}, {});
}

void Form1::Command13_Click() {
    auto& S = Shared;
    const int k = Graph_Kind();
    Set(Saved_Every_X_Degrees, Text39);
    Set(Saved_Start_Degrees, Text40);
    Set(Saved_End_Degrees, Text41);
    S.Report_Text = QString();
    const piston::Table_Input in = Crank_Table_Input();
    if (!Graph_Possible(k)) return;
    Set(S.Journal_Diameter, Text33);
    const bool offset = S.Wrist_Pin_Offset != 0;

    // ---- the legend: the engine line and the kind's inputs
    QString line = Engine_Line(in);
    QString legend;
    if (!offset) {
        const int p = int(line.indexOf(Without_RPM(k) ? QStringLiteral("RPM") : QStringLiteral("Wrist")));
        legend = line.left(std::max(0, p - 2)) + "  ";
    } else {
        const int p = int(line.indexOf(QStringLiteral("Wrist")));
        line = line.left(std::max(0, p - 2)) + "  " + line.mid(p + 6);
        const int end = int(line.indexOf(S.CR_LF, std::max(0, p - 2)));
        if (end >= 0) line.replace(end, S.CR_LF.size(), QStringLiteral("  "));
        legend = line;
    }
    S.Graph_Title = line;
    legend.remove('^');
    if (Is_One_Of(k, {10, 11, 15, 16, 17}))
        legend += "Piston = " + Fmt_Max8(S.Piston_Weight) + "  Rod = " + Fmt_Max8(S.Rod_Weight) + "  ";
    if (k == 14) legend = "Journal Diameter = " + Fmt_Max8(S.Journal_Diameter) + "   ";
    if (k == 19 || k == 21)
        legend += "  VE = " + Fmt_Max8(S.Volumetric_Efficiency) + "  Port Dia = " + Fmt_Max8(S.Port_Diameter) + "   ";
    bool draw = true;
    if (k == 22 || k == 23) {
        legend += "CR = " + Text22->Text() + "   ";
        Set(S.Compression_Ratio, Text22);
        draw = S.Compression_Ratio > 1;
        if (draw) Clearance_Volume_CC = Swept_CC() / (S.Compression_Ratio - 1);
    }
    if (Check3->Value() != 1) Check3->Set_Value(1);
    Graph_Mode = 4;

    // ---- the curve in the next colour
    Curve added = Add_Curve(legend);
    if (draw) {
        const double x0 = k == 2 ? 0 : S.Graph_XLow;
        const double y0 = Starts_At_Top(k) ? S.Graph_YHigh : 0;
        added.Point(x0, y0);
        if (Over_RPM(k)) {
            Engine_Speed_Loop(k, k == 14 ? 0 : 100);
        } else {
            const Drawing d = Drawing_Of(k, offset);
            const bool wide = S.Graph_XLow == -180;
            const double start = wide ? -180 : 0;
            const double end = wide || d.end_180 ? 180 : 360;
            Run_Table_Range(Table_Of(k), d.step, start, end, true);
        }
    }
    Show_Graph();
    Graph_Mode = 0;
    Restore_Degree_Boxes({}, {}, {});
}
