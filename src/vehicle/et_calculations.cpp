// The calculation buttons of the ET / MPH / horsepower window, the split times
// and the digital horsepower curve. Every statement runs with errors ignored: a
// box that holds no number leaves its value as it was, a formula that fails
// leaves its target as it was, and the boxes are written with what the values
// then hold.
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/report_box.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "vehicle/digital_hp_curve.h"
#include "vehicle/et_estimates.h"
#include "vehicle/et_window.h"

using rt::Set;

void Form3::Command1_Click() {
    const double w = Read_Weight(), p = Read_HP();
    Set(Shared.ET, [&] { return et::ET_From_Power(w, p); });
    Set(Shared.ET8, [] { return Shared.ET / 1.56; });
    Text1->Set_Text(Fmt_Value(Shared.ET));
    Text8->Set_Text(Fmt_Value(Shared.ET8));
}

void Form3::Command2_Click() {
    const double w = Read_Weight(), p = Read_HP();
    Set(Shared.MPH, [&] { return et::MPH_From_Power(w, p); });
    Show_MPH();
}

void Form3::Command3_Click() {
    const double v = Read_MPH();
    Set(Shared.ET, [&] { return et::ET_From_MPH(v); });
    Text1->Set_Text(Fmt_Value(Shared.ET));
}

void Form3::Command9_Click() {
    const double w = Read_Weight();
    double t = Shared.ET;
    Set(t, Text1);
    Set(Shared.Horse_Power, [&] { return et::HP_From_ET(w, t); });
    Show_HP();
}

void Form3::Command10_Click() {
    const double w = Read_Weight(), v = Read_MPH();
    Set(Shared.Horse_Power, [&] { return et::HP_From_MPH(w, v); });
    Show_HP();
}

void Form3::Command11_Click() {
    const double v8 = Read_MPH8();
    Set(Shared.ET8, [&] { return et::ET8_From_MPH8(v8); });
    Text8->Set_Text(Fmt_Value(Shared.ET8));
}

void Form3::Command12_Click() {
    Read_Inputs();
    const double p = Read_HP();
    Set(Shared.Torque, [&] {
        const double t = et::Torque_From_HP(p, Shared.RPM);
        return Shared.Metric_Flag == 1 ? t * et::Kgm_Per_Lbft : t;
    });
    Text12->Set_Text(Fmt_Value(Shared.Torque));
}

void Form3::Command24_Click() {
    Read_Inputs();
    Set(Shared.Torque, Text12);
    const double t = Shared.Metric_Flag == 1 ? Shared.Torque / et::Kgm_Per_Lbft : Shared.Torque;
    Set(Shared.Horse_Power, [&] { return et::HP_From_Torque(t, Shared.RPM); });
    Show_HP();
}

void Form3::Command13_Click() {
    Read_Inputs();
    Set(Shared.Torque, Text12);
    auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    Set(S.BMEP, [&] {
        if (!metric) return et::BMEP_From_Torque(S.Torque, S.Cubic_Inches);
        return et::BMEP_From_Torque(S.Torque / et::Kgm_Per_Lbft, S.Cubic_Inches * et::Ci_Per_Cc) * et::Bar_Per_Psi;
    });
    Text14->Set_Text(Fmt_Value(S.BMEP));
    double per_ci = 0, per_litre = 0;
    const bool ci_ok = Set(per_ci, [&] { return rt::Div(S.Torque, metric ? S.Cubic_Inches * et::Ci_Per_Cc : S.Cubic_Inches); });
    const bool l_ok = Set(per_litre, [&] {
        return rt::Div(S.Torque, metric ? S.Cubic_Inches / 1000 : S.Cubic_Inches / et::Ci_Per_Cc / 1000);
    });
    Show_Result(Text35, ci_ok, per_ci, Fmt_Value);
    Show_Result(Text36, l_ok, per_litre, Fmt_Value);
}

void Form3::Command14_Click() {
    Read_Inputs();
    const double p = Read_HP();
    auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    Set(S.BMEP, [&] {
        if (!metric) return et::BMEP_From_HP(p, S.Cubic_Inches, S.RPM);
        return et::BMEP_From_HP(p, S.Cubic_Inches * et::Ci_Per_Cc, S.RPM) * et::Bar_Per_Psi;
    });
    Text14->Set_Text(Fmt_Value(S.BMEP));
    double per_ci = 0, per_litre = 0;
    const bool ci_ok =
        Set(per_ci, [&] { return rt::Div(S.Horse_Power, metric ? S.Cubic_Inches * et::Ci_Per_Cc : S.Cubic_Inches); });
    const bool l_ok = Set(per_litre, [&] {
        return rt::Div(S.Horse_Power, metric ? S.Cubic_Inches / 1000 : S.Cubic_Inches / et::Ci_Per_Cc / 1000);
    });
    Show_Result(Text37, ci_ok, per_ci, Fmt_Value);
    Show_Result(Text39, l_ok, per_litre, Fmt_Value);
}

void Form3::Command15_Click() {
    const double w = Read_Weight(), p = Read_HP();
    Set(Shared.MPH, [&] { return et::MPH33_From_Power(w, p); });
    Show_MPH();
}

void Form3::Command16_Click() {
    const double v = Read_MPH();
    Set(Shared.ET, [&] { return et::ET_From_MPH33(v); });
    Text1->Set_Text(Fmt_Value(Shared.ET));
}

void Form3::Command17_Click() {
    const double w = Read_Weight(), v = Read_MPH();
    Set(Shared.Horse_Power, [&] { return et::HP_From_MPH33(w, v); });
    Show_HP();
}

void Form3::Command18_Click() {
    const double w = Read_Weight(), v = Read_MPH();
    Set(Shared.Horse_Power_Increase, [&] { return et::HP_Increase_Per_MPH33(w, v); });
    Show_HP_Increase();
}

void Form3::HP_From_Speed_And_Time(bool Trap_33) {
    const double w = Read_Weight(), v = Read_MPH();
    double t = Shared.ET;
    Set(t, Text1);
    Set(Shared.Horse_Power, [&] { return et::HP_From_ET_And_MPH(w, v, t, Trap_33); });
    Show_HP();
    Set(Shared.Hook_Factor, [&] { return v * t; });
    Text18->Set_Text(Fmt_P2(Shared.Hook_Factor));
}

void Form3::Command20_Click() { HP_From_Speed_And_Time(false); }
void Form3::Command21_Click() { HP_From_Speed_And_Time(true); }

void Form3::Command22_Click() {
    double t = Shared.ET;
    Set(t, Text1);
    Set(Shared.ET60, [&] { return et::ET60_From_ET(t); });
    Text19->Set_Text(Fmt_Value(Shared.ET60));
}

void Form3::Command23_Click() {
    Set(Shared.ET60, Text19);
    Set(Shared.MPH60, [] { return et::MPH60_From_ET60(Shared.ET60); });
    Text20->Set_Text(Fmt_Value(Shared.MPH60));
}

void Form3::Command27_Click() {
    Set(Shared.ET60, Text19);
    double g = 0, g2 = 0;
    const bool ok = Set(g, [] { return et::G60(Shared.ET60); });
    const bool ok2 = Set(g2, [] { return et::G60_Second(Shared.ET60); });
    Show_Result(Text25, ok, g, Fmt_Value);
    Show_Result(Text34, ok2, g2, Fmt_Value);
}

// ---------------------------------------------------------------- split times

void Form3::Command4_Click() {
    // The segment times between the marks; a mark that holds no number leaves its
    // segments empty.
    std::array<std::array<double, 5>, 3> marks{};
    std::array<std::array<bool, 5>, 3> read{};
    for (size_t run = 0; run < 3; ++run)
        for (size_t m = 0; m < 5; ++m) read[run][m] = Set(marks[run][m], Marks[run][m]);
    for (size_t run = 0; run < 3; ++run)
        for (size_t m = 0; m < 4; ++m)
            Text7[4 * run + m]->Set_Text(read[run][m] && read[run][m + 1] ? Fmt_Value(marks[run][m + 1] - marks[run][m])
                                                                           : QString());
    const double w = Read_Weight();
    QString beyond;  // what to lower, when a run's horsepower is beyond every figure
    for (size_t run = 0; run < 3; ++run) {
        const bool all_read = read[run][0] && read[run][1] && read[run][2] && read[run][3] && read[run][4];
        const et::Split_HP_Result r = all_read ? et::Split_HP(marks[run], w) : et::Split_HP_Result{};
        Peak_HP[run]->Set_Text(Fmt_P2(r.Peak));
        // An average that cannot be formed (no segment horsepower) keeps its text;
        // a run whose horsepower is beyond every figure shows neither, and the
        // button says once what to lower: the weight, when a weight of 1 lb gives
        // the run a figure, else the run's times.
        if (r.No_Figure) {
            Average_HP[run]->Set_Text(QString());
            if (beyond.isEmpty())
                beyond = et::Split_HP(marks[run], 1).No_Figure
                             ? QStringLiteral("The times at the marks of run %1 are beyond every figure: enter the "
                                              "times of the run in seconds.")
                                   .arg(run + 1)
                             : QStringLiteral("Vehicle Weight plus Driver is too large: the Split Times give no "
                                              "Horsepower.");
        } else if (r.Ok && r.Count > 0) {
            Average_HP[run]->Set_Text(Fmt_P2(r.Sum / r.Count));
        }
    }
    if (!beyond.isEmpty()) rt::MsgBox(beyond, rt::vbInformation, Shared.App_Title);
}

// ---------------------------------------------------------------- curves

void Form3::Command19_Click() {
    auto& S = Shared;
    Set(S.Type_Curve, Text16);
    // Only a whole shape number 1 to 11 names a curve; the generator also needs
    // an engine speed it can scale.
    if (!(S.Type_Curve >= 1 && S.Type_Curve <= 11) || S.Type_Curve != std::floor(S.Type_Curve)) {
        rt::MsgBox(QStringLiteral("Type of Curve may only be 1 Thru 11."), rt::vbInformation, S.App_Title);
        return;
    }
    Read_Inputs();
    if (!(S.RPM > 0 && S.RPM <= 30000)) {
        rt::MsgBox(QStringLiteral("RPM may only be 1 Thru 30000."), rt::vbInformation, S.App_Title);
        return;
    }
    // The shapes are of horsepower, lb-ft and cubic inches: metric boxes are
    // converted first, as the estimate buttons do.
    const bool metric = S.Metric_Flag == 1;
    et::Curve_Input in;
    in.Type = int(S.Type_Curve);
    in.RPM = S.RPM;
    in.Horse_Power = metric ? S.Horse_Power / et::Kw_Per_HP : S.Horse_Power;
    in.Torque = metric ? S.Torque / et::Kgm_Per_Lbft : S.Torque;
    in.Cubic_Inches = metric ? S.Cubic_Inches * et::Ci_Per_Cc : S.Cubic_Inches;
    const auto rows = et::Curve_Rows(in);
    if (!rows.empty()) {
        S.Curve_Start_RPM = rows.front().RPM;
        S.Curve_End_RPM = rows.back().RPM;
    }
    double bsfc = 0;
    Set(bsfc, Text46);
    const bool chart = Check3->Value() == 1;
    S.Report_Text = et::Curve_Report(rows, chart, bsfc, S.Report_Header, S.Report_Trailer);
    Show_Report_Box(Text38, S.Report_Text);
}
