// The compression-ratio window's five charts: for a range of ratios, the total
// volume around the typed ratio, and the total volume, chamber volume, dome volume
// or gasket thickness around the ratio computed from all inputs. Each is a report
// in the window's report box. Every chart has its fixed number of rows: the loops
// count rows and add the step to the running ratio.
#include <QString>
#include <functional>
#include <limits>

#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "engine/compression_ratio_window.h"
#include "runtime/dialogs.h"

using namespace cr;

namespace {

constexpr int Typed_Chart_Rows = 40;     // three columns of 40 ratios, 0.1 apart
constexpr int Computed_Chart_Rows = 44;  // three columns of 44 ratios, 0.03 apart

void Append(const QString& s) { Shared.Report_Text += s; }

// The total clearance volume that gives the ratio R; not a number when none does.
double Needed_Total(double Swept_CC, double R) {
    double N = std::numeric_limits<double>::quiet_NaN();
    rt::Set(N, [&] { return Clearance_For(Swept_CC, R); });
    return N;
}

// The underline and the rows of a computed-ratio chart: ratio and value in each
// of three columns, the columns 1.32 apart.
void Chart_Rows(double Start, const std::function<double(double)>& value, void (*Add_Value)(int, double)) {
    Append("         _____________________|_____________________|______________________" + Shared.CR_LF);
    for (double R : Chart_Ratios(Start, 0.03, Computed_Chart_Rows)) {
        Append("         ");
        Add_Field_P4(8, R);
        Add_Value(11, value(R));
        Append("  |");
        Add_Field_P4(8, R + 1.32);
        Add_Value(11, value(R + 1.32));
        Append("  |");
        Add_Field_P4(8, R + 2.64);
        Add_Value(11, value(R + 2.64));
        Append(Shared.CR_LF);
    }
}

void Chart_Title(const QString& title, const QString& line1, const QString& line2) {
    const QString& nl = Shared.CR_LF;
    Append(title + "_" + nl + "_" + nl);
    Append(line1 + "_" + nl);
    Append(line2 + "_" + nl);
}

}  // namespace

void Form1CR::Command6_Click() {
    auto& S = Shared;
    const QString& nl = S.CR_LF;
    Read_Inputs();
    if (!Calc_Swept_Volume()) return;
    Set(S.Compression_Ratio, Text17);
    double B = 0;
    Set(B, [&] { return rt::Int(S.Compression_Ratio * 10) / 10; });

    Begin_Report();
    Append("  Bore = " + Fmt_Max8(S.Bore) + "   Stroke = " + Fmt_Max8(S.Stroke) + "   Swept / Cylinder Volume = " +
           Fmt_Max8(Swept_Volume_CC) + "^" + nl);
    Append("  Using USER Entered Base Compression Ratio of " + Fmt_Max8(B) + ":1" + "^" + nl + nl);
    Append("                      CR and Total Volume Needed Chart_" + nl + "_" + nl);
    Append("                    Total   |           Total   |           Total _" + nl);
    Append("            CR     Volume   |   CR     Volume   |   CR     Volume _" + nl);
    Append("         ___________________|___________________|____________________" + nl);

    double Start = B - 6;
    if (Start < 2) Start = 2;  // keeps every row ratio well above 1
    const double swept = Swept_Volume_CC;
    for (double R : Chart_Ratios(Start, 0.1, Typed_Chart_Rows)) {
        Append("         ");
        Add_Field_F1(6, R);
        Add_Field_P4(11, Needed_Total(swept, R));
        Append("  |");
        Add_Field_F1(6, R + 4);
        Add_Field_P4(11, Needed_Total(swept, R + 4));
        Append("  |");
        Add_Field_F1(6, R + 8);
        Add_Field_P4(11, Needed_Total(swept, R + 8));
        Append(nl);
    }
    Show_Report();
}

bool Form1CR::Chart_Header() {
    auto& S = Shared;
    const QString& nl = S.CR_LF;
    // Without the ratio of every volume there is nothing to chart around ("C&R"
    // has said why where it could).
    if (!Command10_Click()) return false;
    if (Check2->Value() == 1) Command20_Click();  // the thickness of the typed gasket volume

    Set(Chart_Start_CR, [&] { return rt::Int(S.Compression_Ratio * 10000) / 10000 - 1.95; });
    if (Chart_Start_CR < 1.1) {
        Chart_Start_CR = 1.1;
        rt::MsgBox("Warning Calculated CR is to LOW for Program", rt::vbOKOnly);
    }

    Begin_Report();
    Append("  Bore = " + Fmt_Max8(S.Bore) + "   Stroke = " + Fmt_Max8(S.Stroke) + "   Swept / Cylinder Volume = " +
           Fmt_Max8(Swept_Volume_CC) + "^" + nl);
    Append("  Combustion Chamber Volume = " + Fmt_Max8(S.Comb_Chamber_Vol) + "   Piston Dome (+) / Dish (-) Volume = " +
           Fmt_Max8(S.Dome_Vol) + "^" + nl);
    Append("  Deck Clearance Below (+) / Above (-) = " + Fmt_Max8(S.Deck_Clearance) + "   Deck Clearance cc = " +
           Fmt_Max8(Deck_Volume_CC) + "^" + nl);
    Append("  Compressed Head Gasket Thickness = " + Fmt_Max8(S.Head_Gasket) + "   Head Gasket Bore Size = " +
           Fmt_Max8(S.Head_Gasket_Bore) + "^" + nl);
    Append("  Head Gasket cc = " + Fmt_Max8(S.Head_Gasket_CC) + "   Top Ring Land cc = " + Fmt_Max8(S.Ring_CC) +
           "   Top Volume cc = " + Fmt_Max8(S.Total_Vol) + "^" + nl);
    Append("  Using Calculated Base Compression Ratio of " + Fmt_Max8(S.Compression_Ratio) + ":1" + "^" + nl + nl);
    return true;
}

void Form1CR::Chart_Volume_Rows(double Offset) {
    const double swept = Swept_Volume_CC;
    Chart_Rows(Chart_Start_CR, [&](double R) { return Needed_Total(swept, R) + Offset; }, Add_Field_P4);
    Show_Report();
}

void Form1CR::Command8_Click() {
    if (!Chart_Header()) return;
    Chart_Title("                         CR and Total Volume Needed Chart",
                "                       Total  |              Total  |              Total ",
                "             CR       Volume  |    CR       Volume  |    CR       Volume ");
    Chart_Volume_Rows(0);
}

void Form1CR::Command9_Click() {
    if (!Chart_Header()) return;
    Chart_Title("                   CR and Combustion Chamber Volume Needed Chart",
                "                  Combustion  |         Combustion  |         Combustion ",
                "             CR       Volume  |    CR       Volume  |    CR       Volume ");
    // The chamber that gives each ratio when everything else stays.
    Chart_Volume_Rows(Shared.Comb_Chamber_Vol - Shared.Total_Vol);
}

void Form1CR::Command18_Click() {
    if (!Chart_Header()) return;
    Chart_Title("                    CR and Dome / Dish Volume Needed Chart",
                "                        Dome  |               Dome  |               Dome ",
                "             CR       Volume  |    CR       Volume  |    CR       Volume ");
    // The dome that gives each ratio when everything else stays; negative: a dish.
    const double swept = Swept_Volume_CC;
    const double base = Shared.Dome_Vol + Shared.Total_Vol;
    Chart_Rows(Chart_Start_CR, [&](double R) { return base - Needed_Total(swept, R); }, Add_Field_P4);
    Show_Report();
}

void Form1CR::Command19_Click() {
    auto& S = Shared;
    if (!Chart_Header()) return;
    Chart_Title("                    CR and Compressed Head Gasket Thickness Needed Chart",
                "                      Gasket  |             Gasket  |             Gasket ",
                "             CR    Thickness  |    CR    Thickness  |    CR    Thickness ");
    // The gasket thickness whose volume over the gasket bore gives each ratio.
    const double swept = Swept_Volume_CC;
    const double G = Disc_Area(S.Head_Gasket_Bore);
    const double rest = S.Head_Gasket_CC - S.Total_Vol;
    const int metric = S.Metric_Flag;
    Chart_Rows(
        Chart_Start_CR,
        [&](double R) {
            double T = std::numeric_limits<double>::quiet_NaN();
            rt::Set(T, [&] { return From_CC(rt::Div(rest + Needed_Total(swept, R), G), metric); });
            return T;
        },
        Add_Field_F5);
    Show_Report();
}
