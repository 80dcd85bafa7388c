// The compression-ratio window's horsepower estimate of a new ratio, and its
// curves of the ratio against the total clearance volume and against the
// combustion chamber volume on the grapher, with further curves over the same axes.
#include <Qt>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "engine/compression_ratio_window.h"
#include "grapher/plotting.h"
#include "runtime/vb.h"

using namespace cr;

// A ratio not above 1 (the one held, or the new one) compresses nothing: no gain.
void Form1CR::Command17_Click() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Compression_Ratio, Text17);
    double C2 = 0;
    const bool c2_ok = Set(C2, Text29);
    if (!Ratio_Above_One(S.Compression_Ratio) ||
        (c2_ok && !(C2 > 1) && !Refuse_Step(QStringLiteral("New CR must be greater than 1"), rt::Default_Msg_Title))) {
        Text28->Set_Text(QString());
        return;
    }
    const bool ok = Set(S.Horse_Power_Increase,
                        [&] { return Horsepower_Gain(S.Horse_Power, S.Compression_Ratio, C2).Gain; });
    Show_Result(Text28, ok, S.Horse_Power_Increase);
}

// ------------------------------------------------------------------ drawing

// Draws the points of a ratio curve as one curve and keeps them as the window's last
// curve; the curve starts at its first point that can be drawn.
static void Draw_Curve(Form1CR& w, Curve curve, const std::vector<Point>& points) {
    w.Curve_Started = 0;
    w.Last_Curve.clear();
    for (const Point& p : points) {
        curve.Point(p.x, p.y);
        w.Curve_Started = 1;
        w.Last_Curve.push_back(p);
    }
}

// The first curve of both graphs: always green, whatever the user's curve colours.
static Curve First_Curve() {
    Shared.Plot_Red = 0;
    Shared.Plot_Green = 255;
    Shared.Plot_Blue = 0;
    return Curve::Fixed(0, 255, 0);
}

// The plot window limits of a graph, computed statement by statement: a limit
// that cannot be computed keeps its earlier value.
static Graph_Frame Frame_From_Limits() {
    Graph_Frame g;
    g.XLow = Shared.Graph_XLow;
    g.XHigh = Shared.Graph_XHigh;
    g.YLow = Shared.Graph_YLow;
    g.YHigh = Shared.Graph_YHigh;
    return g;
}

void Form1CR::Command1_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Calc_Swept_Volume()) return;
    Set(S.Total_Vol, Text21);
    // A total volume of 0 or less gives a step that does not advance: no graph.
    if (!(S.Total_Vol > 0)) {
        Refuse_Step(QStringLiteral("Total Vol must be greater than 0"), rt::Default_Msg_Title);
        return;
    }
    setCursor(Qt::WaitCursor);
    S.Curve_Count = 0;
    Graph_Kind = 1;

    Set(S.Graph_XLow, [&] { return rt::Int(0.5 * S.Total_Vol) - 1; });
    Set(S.Graph_XHigh, [&] { return rt::Int(1.5 * S.Total_Vol) + 1; });
    Set(S.Graph_YLow, [&] { return rt::Int(rt::Div(Swept_Volume_CC + S.Graph_XHigh, S.Graph_XHigh)); });
    Set(S.Graph_YHigh, [&] { return rt::Int(rt::Div(Swept_Volume_CC + S.Graph_XLow, S.Graph_XLow)) + 1; });
    S.Report_Text.clear();

    Graph_Frame g = Frame_From_Limits();
    g.Title = "Bore = " + Fmt_Max8(S.Bore) + "  Stroke = " + Fmt_Max8(S.Stroke) +
              "  Using USER Entered Total Volume of " + Fmt_Value(S.Total_Vol) + " cc's";
    g.X_Caption = "<--- Total Volume";
    g.X_Name = "Total Volume";
    g.Y_Caption = "<--- CR";
    g.Y_Name = "CR";
    Begin_Graph(g);

    // A total volume of 0 or less gives a step that does not advance: no curve.
    Draw_Curve(*this, First_Curve(), Ratio_Curve(Swept_Volume_CC, 0, S.Graph_XLow, S.Graph_XHigh, S.Total_Vol * 0.005));
    unsetCursor();
    Show_Graph();
}

void Form1CR::Command4_Click() {
    auto& S = Shared;
    setCursor(Qt::WaitCursor);
    // The graph stands around the ratio of every volume: none, no graph.
    if (!Command10_Click()) {
        unsetCursor();
        return;
    }
    S.Curve_Count = 0;
    Graph_Kind = 2;

    Set(S.Graph_YLow, [&] { return rt::Int(S.Compression_Ratio) - 6; });
    Set(S.Graph_YHigh, [&] { return rt::Int(S.Compression_Ratio) + 7; });
    Set(S.Graph_XLow, [&] { return rt::Int(S.Comb_Chamber_Vol) - 20; });
    Set(S.Graph_XHigh, [&] { return rt::Int(S.Comb_Chamber_Vol) + 20; });
    S.Report_Text.clear();

    const bool typed_gasket = Check2->Value() == 1;
    Graph_Frame g = Frame_From_Limits();
    g.Title = "Bore=" + Fmt_Max8(S.Bore) + "  Stroke=" + Fmt_Max8(S.Stroke) + "  Dome Vol=" + Fmt_Max8(S.Dome_Vol) +
              " Deck Clearance=" + Fmt_Value(S.Deck_Clearance);
    if (!typed_gasket)
        g.Title += "  Gasket Bore=" + Fmt_Value(S.Head_Gasket_Bore) + "  Thickness=" + Fmt_Value(S.Head_Gasket);
    g.Title2 = "Head Gasket CC's=" + Fmt_Value(S.Head_Gasket_CC) + " Ring Vol CC's=" + Fmt_Value(S.Ring_CC);
    if (!typed_gasket) g.Title2 += "  Quench / Squish Clearance=" + Fmt_Value(S.Head_Gasket + S.Deck_Clearance);
    g.X_Caption = "<--- Chamber Volume";
    g.X_Name = "Chamber Volume";
    g.Y_Caption = "<--- CR";
    g.Y_Name = "CR";
    Begin_Graph(g);

    const double O = Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC - S.Dome_Vol;
    Draw_Curve(*this, First_Curve(), Ratio_Curve(Swept_Volume_CC, O, S.Graph_XLow, S.Graph_XHigh, 0.05));
    unsetCursor();
    Show_Graph();
}

void Form1CR::Command7_Click() {
    auto& S = Shared;
    Read_Inputs();
    if (!Calc_Swept_Volume()) return;
    setCursor(Qt::WaitCursor);
    if (Graph_Kind == 1 && !(S.Total_Vol > 0)) {
        unsetCursor();
        Refuse_Step(QStringLiteral("Total Vol must be greater than 0"), rt::Default_Msg_Title);
        return;
    }
    if (Graph_Kind == 1) S.Curve_Legend = "Bore = " + Fmt_Max8(S.Bore) + "  Stroke = " + Fmt_Max8(S.Stroke) + "  ";
    if (Graph_Kind == 2) {
        if (!Command10_Click()) {
            unsetCursor();
            return;
        }
        S.Curve_Legend = "B=" + Fmt_Dec3(S.Bore) + " S=" + Fmt_Dec3(S.Stroke) + " Dome=" + Fmt_Dec3(S.Dome_Vol) +
                         " Deck=" + Fmt_Dec3(S.Deck_Clearance) + " ";
        if (Check2->Value() != 1)
            S.Curve_Legend += "HGB=" + Fmt_Dec3(S.Head_Gasket_Bore) + " HGT=" + Fmt_Dec3(S.Head_Gasket) + " ";
        S.Curve_Legend += "H G CC=" + Fmt_Dec3(S.Head_Gasket_CC) + " R V CC=" + Fmt_Dec3(S.Ring_CC) + " ";
    }
    // Over the graph shown: the next colour of the cycle, its name added to the legend,
    // the legend printed on the next row.
    Curve added = Add_Curve(S.Curve_Legend);

    if (Graph_Kind == 1) {
        Draw_Curve(*this, added, Ratio_Curve(Swept_Volume_CC, 0, S.Graph_XLow, S.Graph_XHigh, S.Total_Vol * 0.005));
    } else if (Graph_Kind == 2) {
        const double O = Gasket_Volume_CC + Deck_Volume_CC + S.Ring_CC - S.Dome_Vol;
        Draw_Curve(*this, added, Ratio_Curve(Swept_Volume_CC, O, S.Graph_XLow, S.Graph_XHigh, 0.05));
    } else {
        Curve_Started = 0;
        Last_Curve.clear();
    }
    unsetCursor();
    Show_Graph();
}
