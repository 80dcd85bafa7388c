// The acceleration window's dyno sheet and dyno graphs, and the two tools that
// change the torque table: shifting it in RPM and dividing it by the dyno
// correction factor.
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "grapher/dyno_curves.h"
#include "grapher/plotting.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "vehicle/acceleration_window.h"

namespace {

// The twelve dyno graphs: graph kind and the name of the quantity on the Y axis.
struct Dyno_Graph {
    int Kind;
    const char* Y_Name;
};
constexpr Dyno_Graph Dyno_Graphs[12] = {
    {40, "Fuel lbs/hr"}, {41, "BSFC"},      {42, "A/F Ratio"},     {43, "SCFM"},
    {44, "% VE"},        {45, "UnCorr HP"}, {46, "UnCorr Torque"}, {47, "UnCorr BMEP"},
    {48, "Corrected HP"}, {49, "Corrected Torque"}, {39, "Correction Factor"}, {38, "BSAC"},
};

constexpr double Newton_Metres_Per_Lb_Ft = units::factor::NM_Per_Foot_Pound;

}  // namespace

bool Form13::Dyno_Room_Fits() {
    const Shared_Values& S = Shared;
    const int count = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    bool fuel = false;
    for (size_t i = 0; i < size_t(count); ++i)
        fuel = fuel || S.Accel_Fuel[i] != 0 || S.Accel_BSFC[i] != 0 || S.Accel_AF[i] != 0;
    // A table of torque alone takes no correction factor.
    if (!fuel) return true;
    double baro = 0, vapor = 0, temperature = 0;
    Set(baro, Text83);
    Set(vapor, Text84);
    Set(temperature, Text85);
    if (Dyno_Room_Has_Air(baro, vapor, temperature)) return true;
    return Refuse_Step(QStringLiteral("Dyno Baro Pressure must be greater than the Dyno Vapor Pressure, the Dyno Vapor "
                                      "Pressure not less than 0 and the Dyno Temperature above absolute zero "
                                      "(-459.67): the fuel columns need the dyno room's correction factor"));
}

void Form13::Build_Dyno_Sheet() {
    Shared_Values& S = Shared;
    Dyno_Table t;
    t.RPM = S.Accel_RPM.data();
    t.Torque = S.Accel_Torque.data();
    t.Fuel = S.Accel_Fuel.data();
    t.BSFC = S.Accel_BSFC.data();
    t.AF = S.Accel_AF.data();
    t.SCFM = S.Accel_SCFM.data();
    t.Count = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    Dyno_Inputs in;
    in.Cubic_Inches = S.Cubic_Inches;
    Set(in.Baro, Text83);
    Set(in.Vapor, Text84);
    Set(in.Temperature, Text85);
    in.Compact = Check9->Value() == 1;
    in.Report_Header = S.Report_Header;
    in.Decimal = rt::Locale().Decimal.toLatin1();
    const Dyno_Report sheet = ::Build_Dyno_Sheet(t, in, dyno_values_);
    S.Report_Text = sheet.Report;

    const int kind = Graph_Kind % 100;
    if (kind < 38 || kind > 49) return;
    // One point per row of the quantity chosen, in the graph's green (Graph Plus: the
    // colour taken by its button).
    Curve curve = Graph_Kind >= 100 ? Curve::Fixed(S.Plot_Red, S.Plot_Green, S.Plot_Blue)
                                    : Curve::Fixed(0, 255, 0);
    const double nm = Check10->Value() == 1 ? Newton_Metres_Per_Lb_Ft : 1;
    for (size_t i = 0; i < sheet.Rows.size(); ++i) {
        const Dyno_Row_Values& v = sheet.Rows[i];
        double y = 0;
        switch (kind) {
        case 38: y = v.BSAC; break;
        case 39: y = v.Corr_Factor; break;
        case 40: y = v.Fuel; break;
        case 41: y = v.BSFC; break;
        case 42: y = v.AF; break;
        case 43: y = v.SCFM; break;
        case 44: y = v.VE * 100; break;
        case 45: y = v.UnCorr_HP; break;
        case 46: y = v.UnCorr_Torque * nm; break;
        case 47: y = v.UnCorr_BMEP; break;
        case 48: y = v.HP; break;
        default: y = v.Torque * nm; break;
        }
        curve.Point(S.Accel_RPM[i], y);
    }
    Curve_Started = sheet.Rows.empty() ? 0 : 1;
}

void Form13::Command18_Click() {
    // A room without dry air gives no sheet: the report shown stays as it was.
    if (!Dyno_Room_Fits()) return;
    setCursor(Qt::WaitCursor);
    Graph_Kind = 0;
    Build_Dyno_Sheet();
    Show_Report();
}

void Form13::Command31_Click(int Index) {
    if (Index < 0 || Index > 11) return;
    // A room without dry air gives no graph: the graph shown stays as it was.
    if (!Dyno_Room_Fits()) return;
    Shared_Values& S = Shared;
    setCursor(Qt::WaitCursor);
    Curve_Started = 0;
    S.Curve_Count = 0;
    S.Plot_Red = 0;
    S.Plot_Green = 255;
    S.Plot_Blue = 0;
    Graph_Frame g;
    g.XLow = S.Accel_RPM[0];
    g.XHigh = S.Graph_XHigh;
    Set(g.XHigh, Text7);
    if (!(g.XHigh > g.XLow)) g.XHigh = g.XLow + 1000;
    g.YHigh = S.Graph_YHigh;
    g.YLow = S.Graph_YLow;
    Set(g.YHigh, Text39);
    Set(g.YLow, Text3);
    if (!(g.YHigh > g.YLow)) {
        g.YHigh = g.YLow + 10;
        rt::MsgBox(QStringLiteral("Warning! Y Lower Limit Equal or Greater Than Y Upper Limit"));
    }
    g.Title = QString();
    g.Title2 = S.Parameter_File_Name + QStringLiteral("   Green");
    g.X_Caption = QStringLiteral("<--- RPM");
    g.X_Name = QStringLiteral("RPM");
    const Dyno_Graph& d = Dyno_Graphs[Index];
    g.Y_Name = QString::fromLatin1(d.Y_Name);
    g.Y_Caption = QStringLiteral("<---") + g.Y_Name;
    Graph_Kind = int16_t(d.Kind);
    Begin_Graph(g);
    Build_Dyno_Sheet();
    unsetCursor();
    Show_Graph();
}

void Form13::Command10_Click() {
    Graph_Kind = 33;
    Set(Shared.Dyno_Correction, Text67);
    double factor = 0;
    // No graph for a factor of 0 or below: it would correct the power to none.
    if (!(Shared.Dyno_Correction > 0) || !rt::Set(factor, [] { return rt::Div(1, Shared.Dyno_Correction); })) {
        Refuse_Step(QStringLiteral("Dyno Correct Factor must be greater than 0"));
        return;
    }
    if (Check3->Value() != 1) Plot_Dyno_Curves(factor, 0);
    else Plot_Nitrous_Curves(factor, 0);
}

void Form13::Command8_Click() {
    Shared_Values& S = Shared;
    int16_t shift = 0;
    rt::Set(shift, [this] { return Num(Text72->Text()); });
    const int count = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    // A curve moved down to 0 RPM or below would no longer be an engine's curve.
    if (count > 0 && S.Accel_RPM[0] + shift <= 0) {
        Refuse_Step(QStringLiteral("Shift Torq Data would move the first RPM of the Torque Table to 0 or below -- "
                                   "the Torque Table has NOT been Shifted"));
        return;
    }
    for (size_t i = 0; i < size_t(count); ++i) {
        // The fuel flow follows the row's new speed, as the power of an unchanged torque does.
        if (S.Accel_Fuel[i] > 0 && S.Accel_RPM[i] != 0)
            S.Accel_Fuel[i] = (shift + S.Accel_RPM[i]) / S.Accel_RPM[i] * S.Accel_Fuel[i];
        S.Accel_RPM[i] = shift + S.Accel_RPM[i];
    }
}

void Form13::Command14_Click() {
    Shared_Values& S = Shared;
    Set(S.Dyno_Correction, Text67);
    // A factor of 0 or below would take the torque to none: the table stays.
    if (!(S.Dyno_Correction > 0)) {
        Refuse_Step(QStringLiteral("Dyno Correct Factor must be greater than 0"));
        return;
    }
    const double factor = 1 / S.Dyno_Correction;
    const int count = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    for (size_t i = 0; i < size_t(count); ++i) {
        if (S.Accel_Fuel[i] > 0) S.Accel_Fuel[i] = factor * S.Accel_Fuel[i];
        S.Accel_Torque[i] = factor * S.Accel_Torque[i];
    }
}
