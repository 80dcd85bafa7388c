// The port timing window's squish buttons: squish area and volume, the highest
// and mean squish velocity every 0.01 degree or every degree, and the squish
// velocity graphs on the grapher.
#include <QStringLiteral>
#include <Qt>
#include <cmath>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "twostroke/port_timing_window.h"
#include "twostroke/step_inputs.h"

using rt::Set;
using namespace twostroke;

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }

// The velocity runs and the graphs work in metric units only.
bool Refused_In_US_Units() {
    if (Shared.Metric_Flag != 0) return false;
    rt::MsgBox(QStringLiteral("This Function ONLY Works in Metric Mode"), rt::vbExclamation, Shared.App_Title);
    return true;
}
}  // namespace

// The swept volume beside the areas: a bore or stroke that gives none the box can
// show refuses the press, and the areas the bore gives are still shown.
void Form18::Command15_Click() {
    auto& S = Shared;
    // The press says once what to change, whichever step finds it.
    const Result_Step press(QStringLiteral("Bore must be greater than 0"));
    Read_Inputs();
    Show_Swept_Volume();
    double area = 0, ratio = 0, squish = 0, bowl = 0;
    // A piston of no area has no squish band either.
    bool piston = false;
    {
        Result_Step step(S.Bore > 0 ? QStringLiteral("Bore is too small for a Piston / Cylinder Area: enter a "
                                                           "larger Bore")
                                          : QStringLiteral("Bore must be greater than 0"));
        piston = Show_Result(Text35,
                             (S.Bore > 0 || step.Refuse()) &&
                                 (Set(area, [&] { return Piston_Area(S.Bore, Metric()); }) ||
                                  Refuse_Beyond({{QStringLiteral("Bore"), S.Bore}},
                                                QStringLiteral("Bore is too large for a Piston / Cylinder Area: "
                                                               "enter a smaller Bore"))),
                             area);
    }
    if (!piston || !Read_Figure(Text37, ratio, QStringLiteral("Squish Ratio"))) {
        Show_Result(Text36, false, 0);
        Show_Result(Text40, false, 0);
        return;
    }
    const Result_Step band(QStringLiteral("Squish Ratio must not be less than 0"));
    const bool squish_ok = Set(squish, [&] { return rt::Finite(area * ratio); }) ||
                           Refuse_Beyond({{QStringLiteral("Bore"), S.Bore}, {QStringLiteral("Squish Ratio"), ratio}},
                                         QStringLiteral("Squish Ratio is too large: enter a smaller Squish Ratio"));
    Show_Result(Text36, squish_ok, squish);
    Show_Result(Text40, squish_ok && ratio >= 0 && Set(bowl, [&] { return Bowl_Diameter(area, ratio, Metric()); }),
                bowl);
}

// From the squish area its button showed and the squish clearance.
void Form18::Command16_Click() {
    const Result_Step press(QStringLiteral("Squish Area and Squish Clearance must not be less than 0"));
    Read_Inputs();
    double area = 0, clearance = 0;
    if (!Set(area, [this] { return rt::Finite(Num(Text36->Text())); })) {
        Refuse_Step(QStringLiteral("There is no Squish Area: press Squish Area first"));
        Show_Result(Text39, false, 0);
        return;
    }
    if (!Read_Figure(Text38, clearance, QStringLiteral("Squish Clearance"))) {
        Show_Result(Text39, false, 0);
        return;
    }
    const Result_Step step(QStringLiteral("Squish Area and Squish Clearance must not be less than 0"));
    double volume = 0;
    const bool ok = Set(volume, [&] { return Squish_Volume(area, clearance, Metric()); }) ||
                    Refuse_Beyond({{QStringLiteral("Squish Clearance"), clearance}, {QStringLiteral("Squish Area"), area}},
                                  QStringLiteral("Squish Clearance is too large: enter a smaller Squish Clearance"));
    Show_Result(Text39, ok, volume);
}

// The run follows the piston of the figures the first steps give: when one of
// them is refused (said once), or the stroke typed is none, the run is no result
// and its boxes are left empty. A run whose velocities come to nothing (no squish
// band, no clearance over it) is no result either.
bool Form18::Squish_Velocity(double step) {
    auto& S = Shared;
    if (Refused_In_US_Units()) return false;
    // The steps below say once, together, what to change.
    Result_Step press(QStringLiteral("Bore must be greater than 0"));
    Read_Inputs();
    auto none = [this] {
        for (rt::TextBox* b : {Text41, Text42, Text49}) Show_Result(b, false, 0);
        return false;
    };
    // The stroke box as typed: the reading takes a stroke of 0 or less as 0.00001,
    // which moves no piston.
    double stroke = 0;
    if (Set(stroke, Text3) && !(stroke > 0)) {
        Refuse_Step(QStringLiteral("Stroke must be greater than 0"));
        return none();
    }
    // The exhaust port's distance, the trapped ratio and volumes, and the areas
    // first, each with its errors ignored.
    rt::Try([this] { Port_Distance(0); });
    rt::Try([this] { Command8_Click(); });
    Command15_Click();
    if (press.Refused()) return none();

    Squish_Inputs in;
    in.Stroke = S.Stroke;
    in.Rod_Length = S.Rod_Length;
    in.Exhaust_Degrees = S.Two_S_Exhaust_Degrees;
    Set(in.Cylinder_Volume, Text30);
    in.Dynamic_CR = S.Dynamic_Compression_Ratio;
    in.RPM = S.RPM;
    Set(in.Piston_Area, [&] { return Piston_Area(S.Bore, true); });
    Set(in.Squish_Area, Text36);
    if (!Read_Figure(Text38, in.Squish_Clearance, QStringLiteral("Squish Clearance"))) return none();
    Set(in.Bowl_Diameter, Text40);
    if (!(in.RPM > 0)) {
        Refuse_Step(QStringLiteral("Engine RPM must be greater than 0"));
        return none();
    }
    // The piston runs from the exhaust port's opening up to the top.
    if (!(in.Exhaust_Degrees > 0)) {
        Refuse_Step(QStringLiteral("Crank Degrees ATDC - Open of the Exhaust port must be greater than 0"));
        return none();
    }
    const Squish_Result r = Squish_Run(in, step, *Squish_Table, Squish_Max_Angle);
    // The angle of the highest velocity is the window's only when the run shows one.
    const double kept_angle = Squish_Max_Angle;
    Squish_Max_Angle = r.Max_Angle;

    const Result_Step run(QStringLiteral("No squish for these figures: the Squish Ratio must be greater than 0 and the "
                                         "Squish Clearance small enough for the piston to squeeze the band"));
    const double mean = r.Rows > 0 ? r.Sum / r.Rows : std::nan("");
    bool shown = false;
    if (step == 1) {
        shown = Show_Result(Text41, r.Rows > 0, r.Max, [](double v) { return rt::Format(v, QStringLiteral("0.0")); });
        if (shown) {
            Set_Field_F2(4, Squish_Max_Angle);
            Text42->Set_Text(S.Number_Text);
        }
        if (shown) Show_Result(Text49, true, mean, Fmt_P2);
    } else {
        shown = Show_Result(Text41, r.Rows > 0, r.Max, [](double v) {
            Set_Field_P3(5, v);
            return Shared.Number_Text;
        });
        if (shown) {
            Set_Field_P3(5, Squish_Max_Angle);
            Text42->Set_Text(S.Number_Text);
        }
        if (shown) Show_Result(Text49, true, mean, Fmt_P3);
    }
    if (!shown) {
        Squish_Max_Angle = kept_angle;
        none();
    }
    Command16_Click();
    return shown && !press.Refused();
}

void Form18::Command17_Click() { Squish_Velocity(0.01); }
void Form18::Command20_Click() { Squish_Velocity(1); }

// ------------------------------------------------------------ graphs

void Form18::Build_Squish_Legend() {
    auto& S = Shared;
    S.Curve_Legend = "B=" + Fmt_Max8(S.Bore) + " S=" + Fmt_Max8(S.Stroke) + " CR=" + Fmt_Max8(S.Compression_Ratio) +
                     " Rod=" + Fmt_Max8(S.Rod_Length) + " RPM=" + Fmt_F0(S.RPM) + " Exh=" + Text47->Text() +
                     " SqR=" + Text37->Text() + " SqC=" + Text38->Text() + " ";
}

// From the right edge on the X axis through the rows of the one-degree run.
static void Draw_Squish_Rows(Curve c, const twostroke::Squish_Table& table) {
    auto& S = Shared;
    c.Point(S.Graph_XHigh, 0);
    int i = 0;
    for (double a = S.Two_S_Exhaust_Degrees; a >= -1 && i < twostroke::Squish_Rows; a += -1, ++i)
        c.Point(a, table.Row[size_t(i)][6]);
}

void Form18::Command21_Click() {
    auto& S = Shared;
    // The one-degree run first: a run that gave no velocity draws nothing.
    if (!Squish_Velocity(1)) return;
    setCursor(Qt::WaitCursor);
    S.Plot_Red = 0;
    S.Plot_Green = 255;
    S.Plot_Blue = 0;
    Graph_Frame g;
    g.XLow = 0;
    g.XHigh = S.Graph_XHigh;
    Set(g.XHigh, [&] { return rt::Fix(S.Two_S_Exhaust_Degrees) + 1; });
    g.YLow = 0;
    g.YHigh = S.Graph_YHigh;
    Set(g.YHigh, [&] { return rt::Fix(Num(Text41->Text())) + 1; });
    Build_Squish_Legend();
    g.Title = S.Curve_Legend + "Green";
    g.X_Caption = "<--- Degees BTDC";
    g.X_Name = "Degrees BTDC";
    g.Y_Caption = "<--- MSV";
    g.Y_Name = "MSV";
    Begin_Graph(g);
    Draw_Squish_Rows(Curve::Fixed(0, 255, 0), *Squish_Table);
    unsetCursor();
    Show_Graph();
}

void Form18::Command22_Click() {
    if (!Squish_Velocity(1)) return;
    setCursor(Qt::WaitCursor);
    Build_Squish_Legend();
    // Over the graph shown: the next colour of the cycle, its legend on the next row.
    Draw_Squish_Rows(Add_Curve(Shared.Curve_Legend), *Squish_Table);
    unsetCursor();
    Show_Graph();
}
