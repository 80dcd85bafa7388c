// The three air-flow maps of the blower window as reports in the report box or
// as graphs on the grapher. The maps compute in US units: in metric mode they
// take US copies of the temperature, barometer and intercooler boxes, while the
// boxes and shared values stay as shown.
#include <QString>
#include <QStringLiteral>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_switch.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "poweradders/blower_formulas.h"
#include "poweradders/blower_window.h"
#include "runtime/picture_box.h"

using blower::Map_Kind;

namespace {

std::optional<double> Box_Value(const rt::TextBox* box) {
    double v = 0;
    if (Set(v, box)) return v;
    return std::nullopt;
}

}  // namespace

int Form14::Flow_Unit() const {
    for (int i = 0; i < blower::Unit_Count; ++i)
        if (Option1[size_t(i)]->Value()) return i;
    return 0;
}

blower::Map_Inputs Form14::Map_Inputs_From_Boxes(Map_Kind Kind) {
    auto& S = Shared;
    blower::Map_Inputs in;
    if (Kind != Map_Kind::PR) Read_All_Inputs();
    Set(S.Cubic_Inches, Text18);
    Set(S.Volumetric_Efficiency, Text19);
    Set(S.Number_of_Turbos, Text26);
    in.Cubic_Inches = units::US_Value(S.Cubic_Inches);  // the box holds cc in metric
    in.Volumetric_Efficiency = S.Volumetric_Efficiency;
    in.Number_of_Turbos = S.Number_of_Turbos;
    in.BSAC = Box_Value(Text35);
    in.Blower_Efficiency = Box_Value(Text14);
    // Boxes that hold no number give no value (the map refuses a missing divisor).
    const bool metric = S.Metric_Flag == 1;
    if (Kind != Map_Kind::PR) {
        // A temperature box with no number leaves the temperature read before.
        in.Temperature = metric ? blower::C_To_F(S.Temperature) : S.Temperature;
        if (auto b = Box_Value(Text30)) in.Barometer = metric ? *b / blower::Mbar_Per_InHg : *b;
        in.IC_Out_Temp = metric ? blower::C_To_F(S.IC_Out_Temp) : S.IC_Out_Temp;
        in.IC_Pressure_Loss = metric ? S.IC_Pressure_Loss / blower::KPa_Per_PSI : S.IC_Pressure_Loss;
    }
    in.RPM_Step = RPM_Step;
    in.Rotary = Check2->Value() == 1;
    in.Unit = Flow_Unit();
    in.Use_VE_Table = Check4->Value() == 1;
    in.Use_BSAC_Table = Check5->Value() == 1;
    for (int i = 0; i < blower::Table_Size; ++i) {
        in.VE_Table[size_t(i)] = Box_Value(Text29[size_t(i)]);
        in.BSAC_Table[size_t(i)] = Box_Value(Text34[size_t(i)]);
    }
    return in;
}

void Form14::Command2_Click() { Run_Map(Map_Kind::PR); }
void Form14::Command3_Click() { Run_Map(Map_Kind::BR); }
void Form14::Command20_Click() { Run_Map(Map_Kind::BR_IC); }

// A map that cannot be made is refused before anything is corrected, drawn or
// written: the press says only what to change (not the Max RPM it would have
// corrected) and leaves the box, the graph and the report as they were.
void Form14::Run_Map(Map_Kind Kind) {
    blower::Map_Inputs in = Map_Inputs_From_Boxes(Kind);
    in.Max_RPM = Max_RPM_Rule_Now().Max_RPM;
    const QString refusal = blower::Refusal(Kind, in);
    if (!refusal.isEmpty()) {
        Refuse_Step(refusal, Shared.App_Title);
        return;
    }
    if (blower::Unit_Refused(Kind, in)) {
        Refuse_Step(QString::fromLatin1(blower::Unit_Refusal_Message()), Shared.App_Title);
        return;
    }
    Check_Max_RPM();
    in.Max_RPM = Max_RPM;
    if (Check3->Value() == 1) {
        Draw_Map(Kind, in);
        return;
    }
    if (!blower::Build_Flow_Report(Kind, in)) {
        Refuse_Step(QString::fromLatin1(blower::Unit_Refusal_Message()), Shared.App_Title);
        return;
    }
    Show_Report_Box(Text58);
}

void Form14::Draw_Map(Map_Kind Kind, const blower::Map_Inputs& In) {
    Form8& g = rt::the<Form8>();
    // The start of every map graph: a cleared plot with its grid.
    Clear_Plot_With_Grid();
    if (blower::Unit_Refused(Kind, In)) {
        Refuse_Step(QString::fromLatin1(blower::Unit_Refusal_Message()), Shared.App_Title);
        return;
    }
    const blower::Flow_Unit& unit = blower::Unit_Of(In.Unit);
    // The PR graph with "Use VE Table" takes the VE of row 26 for its range and
    // title; the shared value keeps what the user typed.
    double ve = In.Volumetric_Efficiency;
    if (Kind == Map_Kind::PR && In.Use_VE_Table && In.VE_Table[26]) ve = *In.VE_Table[26];
    const blower::Flow_Range range =
        blower::Flow_Map_Range(In, ve, blower::Range_Factor(Kind, In), Box_Value(Text31), Box_Value(Text32));

    Graph_Frame f;
    f.XLow = 0;
    f.XHigh = range.XHigh;
    f.YLow = 1.0;
    f.YHigh = range.YHigh;
    f.Title = range.Title;
    if (Kind == Map_Kind::BR_IC)
        f.Title += QStringLiteral("   IC Outlet Temp = ") + Fmt_P3(In.IC_Out_Temp) + QStringLiteral("   IC Pressure Loss = ") +
                   Fmt_P3(In.IC_Pressure_Loss);
    f.Title2 = blower::Graph_Title2(Kind, In, ve);
    f.X_Caption = QString::fromLatin1(unit.Axis_Caption);
    f.X_Name = QString::fromLatin1(unit.Axis_Name);
    f.Y_Caption = QStringLiteral("<--- Pressure Ratio");
    f.Y_Name = QStringLiteral("Pressure Ratio");
    Begin_Graph(f);

    rt::PictureBox& pic = *g.Picture1;
    if (Kind == Map_Kind::PR) {
        // One curve per RPM column in the colours of the cycle, without legends.
        for (const std::vector<blower::Map_Point>& curve : blower::PR_Curves(In, ve)) {
            rt::Try([&] { Next_Curve_Color(pic); });
            bool first = true;
            for (const blower::Map_Point& p : curve) {
                if (first) first = !rt::Try([&] { Plot_Point(p.X, p.Y, Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue); });
                else rt::Try([&] { Plot_Line_To(p.X, p.Y, Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue); });
            }
        }
    } else {
        // Thick dots in the colour of their RPM, whatever the user's choice of curve colours.
        Fixed_Colors fixed;
        const int saved_width = pic.DrawWidth;
        pic.DrawWidth = 4;
        for (const blower::Map_Point& p : blower::Boost_Dots(Kind, In)) {
            const blower::RGB c = blower::RPM_Color(p.RPM);
            rt::Try([&] { Plot_Point(p.X, p.Y, c.Red, c.Green, c.Blue); });
        }
        pic.DrawWidth = saved_width;
    }
    Shared.Report_Text.clear();
    Show_Graph();
}
