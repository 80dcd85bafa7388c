// The calculation buttons of the ET / MPH / horsepower window, the split times
// and the digital horsepower curve. Every statement runs with errors ignored: a
// box that holds no number leaves its value as it was, a formula that fails
// leaves its target as it was, and the boxes are written with what the values
// then hold.
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <utility>

#include "common/number_text.h"
#include "common/report_box.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "vehicle/digital_hp_curve.h"
#include "vehicle/et_estimates.h"
#include "vehicle/et_window.h"

using rt::Set;

namespace {

using Q = QString;

// A figure that is also an input of other buttons (an ET, a speed, a power, a
// torque, a 60-foot time): taken and shown only when its formula succeeded and
// the box can show it; else the box keeps its text, the value what it held, and
// the press says once what to change.
template <class F>
bool Give(rt::TextBox* Box, double& Target, F&& Expr, const QString& Change) {
    Result_Step step(Change);
    if (Set_Input_Result(Box, Target, std::forward<F>(Expr), Fmt_Value)) return true;
    return step.Refuse();
}

// A figure no button reads (a BMEP, a figure per cubic inch, a 60-foot
// acceleration): shown when it can be, else the box is empty and the press
// says once what to change.
template <class F>
bool Give_Result(rt::TextBox* Box, F&& Expr, const QString& Change, double* Target = nullptr,
                 QString (*Fmt)(double) = Fmt_Value) {
    Result_Step step(Change);
    double v = 0;
    const bool ok = Set(v, std::forward<F>(Expr));
    if (!Show_Result(Box, ok, v, Fmt)) return step.Refuse();
    if (Target) *Target = v;
    return true;
}

const QString Weight_And_Power = QStringLiteral("Vehicle Weight plus Driver and Horsepower must be greater than 0");
const QString Weight_And_Speed = QStringLiteral("Vehicle Weight plus Driver and 1/4 Speed must be greater than 0");
const QString Quarter_Speed = QStringLiteral("1/4 Speed must be greater than 0");

}  // namespace

void Form3::Command1_Click() {
    const Result_Step press(Weight_And_Power);
    if (!Figures_Typed({Text2, Text5})) return;
    const double w = Read_Weight(), p = Read_HP();
    // The eighth-mile ET follows from the quarter-mile ET found.
    if (!Give(Text1, Shared.ET, [&] { return et::ET_From_Power(w, p); }, Weight_And_Power)) return;
    Give(Text8, Shared.ET8, [] { return Shared.ET / 1.56; }, Weight_And_Power);
}

void Form3::Command2_Click() {
    const Result_Step press(Weight_And_Power);
    if (!Figures_Typed({Text2, Text5})) return;
    const double w = Read_Weight(), p = Read_HP();
    double v = 0;
    if (!Set(v, [&] { return et::MPH_From_Power(w, p); })) {
        Refuse_Step(Weight_And_Power);
        return;
    }
    Show_MPH(v);
}

void Form3::Command3_Click() {
    if (!Figures_Typed({Text3})) return;
    const double v = Read_MPH();
    Give(Text1, Shared.ET, [&] { return et::ET_From_MPH(v); }, Quarter_Speed);
}

void Form3::Command9_Click() {
    const Result_Step press(QStringLiteral("1/4 Mile ET and Vehicle Weight plus Driver must be greater than 0"));
    if (!Figures_Typed({Text2, Text1})) return;
    const double w = Read_Weight();
    double t = Shared.ET;
    Set(t, Text1);
    double p = 0;
    if (!Set(p, [&] { return et::HP_From_ET(w, t); })) {
        Refuse_Step(QStringLiteral("1/4 Mile ET must be greater than 0"));
        return;
    }
    Show_HP(p);
}

void Form3::Command10_Click() {
    const Result_Step press(Weight_And_Speed);
    if (!Figures_Typed({Text2, Text3})) return;
    const double w = Read_Weight(), v = Read_MPH();
    double p = 0;
    if (!Set(p, [&] { return et::HP_From_MPH(w, v); })) {
        Refuse_Step(Weight_And_Speed);
        return;
    }
    Show_HP(p);
}

void Form3::Command11_Click() {
    if (!Figures_Typed({Text9})) return;
    const double v8 = Read_MPH8();
    Give(Text8, Shared.ET8, [&] { return et::ET8_From_MPH8(v8); }, QStringLiteral("1/8 Speed must be greater than 0"));
}

void Form3::Command12_Click() {
    if (!Figures_Typed({Text5, Text11})) return;
    Read_Inputs();
    const double p = Read_HP();
    Give(
        Text12, Shared.Torque,
        [&] {
            const double t = et::Torque_From_HP(p, Shared.RPM);
            return Shared.Metric_Flag == 1 ? t * et::Kgm_Per_Lbft : t;
        },
        QStringLiteral("Horsepower and RPM must be greater than 0"));
}

void Form3::Command24_Click() {
    const Result_Step press(QStringLiteral("Torque and RPM must be greater than 0"));
    if (!Figures_Typed({Text12, Text11})) return;
    Read_Inputs();
    Set(Shared.Torque, Text12);
    const double t = Shared.Metric_Flag == 1 ? Shared.Torque / et::Kgm_Per_Lbft : Shared.Torque;
    double p = 0;
    if (!Set(p, [&] { return et::HP_From_Torque(t, Shared.RPM); })) {
        Refuse_Step(QStringLiteral("Torque and RPM must be greater than 0"));
        return;
    }
    Show_HP(p);
}

void Form3::Command13_Click() {
    const QString change = QStringLiteral("Torque and Engine Size must be greater than 0");
    const Result_Step press(change);
    if (!Figures_Typed({Text12, Text15})) return;
    Read_Inputs();
    Set(Shared.Torque, Text12);
    auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    Give_Result(
        Text14,
        [&] {
            if (!metric) return et::BMEP_From_Torque(S.Torque, S.Cubic_Inches);
            return et::BMEP_From_Torque(S.Torque / et::Kgm_Per_Lbft, S.Cubic_Inches * et::Ci_Per_Cc) * et::Bar_Per_Psi;
        },
        change, &S.BMEP);
    Give_Result(
        Text35, [&] { return rt::Div(S.Torque, metric ? S.Cubic_Inches * et::Ci_Per_Cc : S.Cubic_Inches); }, change);
    Give_Result(
        Text36,
        [&] { return rt::Div(S.Torque, metric ? S.Cubic_Inches / 1000 : S.Cubic_Inches / et::Ci_Per_Cc / 1000); },
        change);
}

void Form3::Command14_Click() {
    const QString change = QStringLiteral("Horsepower, Engine Size and RPM must be greater than 0");
    const Result_Step press(change);
    if (!Figures_Typed({Text5, Text15, Text11})) return;
    Read_Inputs();
    const double p = Read_HP();
    auto& S = Shared;
    const bool metric = S.Metric_Flag == 1;
    Give_Result(
        Text14,
        [&] {
            if (!metric) return et::BMEP_From_HP(p, S.Cubic_Inches, S.RPM);
            return et::BMEP_From_HP(p, S.Cubic_Inches * et::Ci_Per_Cc, S.RPM) * et::Bar_Per_Psi;
        },
        change, &S.BMEP);
    const QString per = QStringLiteral("Horsepower and Engine Size must be greater than 0");
    Give_Result(
        Text37, [&] { return rt::Div(S.Horse_Power, metric ? S.Cubic_Inches * et::Ci_Per_Cc : S.Cubic_Inches); }, per);
    Give_Result(
        Text39,
        [&] { return rt::Div(S.Horse_Power, metric ? S.Cubic_Inches / 1000 : S.Cubic_Inches / et::Ci_Per_Cc / 1000); },
        per);
}

void Form3::Command15_Click() {
    const Result_Step press(Weight_And_Power);
    if (!Figures_Typed({Text2, Text5})) return;
    const double w = Read_Weight(), p = Read_HP();
    double v = 0;
    if (!Set(v, [&] { return et::MPH33_From_Power(w, p); })) {
        Refuse_Step(Weight_And_Power);
        return;
    }
    Show_MPH(v);
}

void Form3::Command16_Click() {
    if (!Figures_Typed({Text3})) return;
    const double v = Read_MPH();
    Give(Text1, Shared.ET, [&] { return et::ET_From_MPH33(v); }, Quarter_Speed);
}

void Form3::Command17_Click() {
    const Result_Step press(Weight_And_Speed);
    if (!Figures_Typed({Text2, Text3})) return;
    const double w = Read_Weight(), v = Read_MPH();
    double p = 0;
    if (!Set(p, [&] { return et::HP_From_MPH33(w, v); })) {
        Refuse_Step(Weight_And_Speed);
        return;
    }
    Show_HP(p);
}

void Form3::Command18_Click() {
    const Result_Step press(QStringLiteral("Vehicle Weight plus Driver and 1/4 Speed must not be less than 0"));
    if (!Figures_Typed({Text2, Text3})) return;
    const double w = Read_Weight(), v = Read_MPH();
    double p = 0;
    if (!Set(p, [&] { return et::HP_Increase_Per_MPH33(w, v); })) {
        Refuse_Step(QStringLiteral("Vehicle Weight plus Driver and 1/4 Speed are too large for a Horsepower "
                                   "Increase: enter smaller figures"));
        Text6->Set_Text(QString());
        return;
    }
    Show_HP_Increase(p);
}

void Form3::HP_From_Speed_And_Time(bool Trap_33) {
    const QString change = QStringLiteral("Vehicle Weight plus Driver, 1/4 Mile ET and 1/4 Speed must be greater than 0");
    const Result_Step press(change);
    if (!Figures_Typed({Text2, Text3, Text1})) return;
    const double w = Read_Weight(), v = Read_MPH();
    double t = Shared.ET;
    Set(t, Text1);
    double p = 0;
    if (Set(p, [&] { return et::HP_From_ET_And_MPH(w, v, t, Trap_33); })) Show_HP(p);
    else Refuse_Step(change);
    // The hook factor needs no weight. Of a time and a speed above 0 it is their
    // product: one too small to show (an ET of a billionth of a second) names them.
    Give_Result(
        Text18, [&] { return v * t; },
        v > 0 && t > 0 ? QStringLiteral("1/4 Mile ET and 1/4 Speed are too small for a Hook Factor: enter a larger "
                                        "1/4 Mile ET or 1/4 Speed")
                       : QStringLiteral("1/4 Mile ET and 1/4 Speed must be greater than 0"),
        &Shared.Hook_Factor, Fmt_P2);
}

void Form3::Command20_Click() { HP_From_Speed_And_Time(false); }
void Form3::Command21_Click() { HP_From_Speed_And_Time(true); }

void Form3::Command22_Click() {
    if (!Figures_Typed({Text1})) return;
    double t = Shared.ET;
    Set(t, Text1);
    Give(Text19, Shared.ET60, [&] { return et::ET60_From_ET(t); }, QStringLiteral("1/4 Mile ET must be greater than 0"));
}

void Form3::Command23_Click() {
    if (!Figures_Typed({Text19})) return;
    Set(Shared.ET60, Text19);
    Give_Result(
        Text20, [] { return et::MPH60_From_ET60(Shared.ET60); }, QStringLiteral("60 Ft Time must be greater than 0"),
        &Shared.MPH60);
}

void Form3::Command27_Click() {
    const QString change = QStringLiteral("60 Ft Time must be greater than 0");
    const Result_Step press(change);
    if (!Figures_Typed({Text19})) return;
    Set(Shared.ET60, Text19);
    Give_Result(Text25, [] { return et::G60(Shared.ET60); }, change);
    Give_Result(Text34, [] { return et::G60_Second(Shared.ET60); }, change);
}

// ---------------------------------------------------------------- split times

void Form3::Command4_Click() {
    // The segment times between the marks; a run left empty (or a mark that holds
    // no number) leaves its segments empty and has no horsepower. A run whose marks
    // do not each come after the one before (a time of 0 or less between two
    // marks, or at the first) is refused as a whole: none of its segments, nor a
    // horsepower, is worked out of a mark to change, and the press says so once.
    const Result_Step press(QStringLiteral("Vehicle Weight plus Driver must be greater than 0"));
    std::array<std::array<double, 5>, 3> marks{};
    std::array<std::array<bool, 5>, 3> read{};
    std::array<bool, 3> in_order{};
    for (size_t run = 0; run < 3; ++run) {
        if (!Figures_Typed({Marks[run][0], Marks[run][1], Marks[run][2], Marks[run][3], Marks[run][4]})) return;
        for (size_t m = 0; m < 5; ++m) read[run][m] = Set(marks[run][m], Marks[run][m]);
        // Each mark typed after the last one typed before it (the start at 0).
        in_order[run] = true;
        double last = 0;
        for (size_t m = 0; m < 5; ++m) {
            if (!read[run][m]) continue;
            if (!(marks[run][m] - last > 0)) in_order[run] = false;
            last = marks[run][m];
        }
        Result_Step step(QStringLiteral("The times at the marks of run %1 must each be greater than the one before, "
                                        "and the 60 Foot time greater than 0")
                             .arg(run + 1));
        if (!in_order[run]) step.Refuse();
        for (size_t m = 0; m < 4 && in_order[run]; ++m) {
            rt::TextBox* segment = Text7[4 * run + m];
            if (!(read[run][m] && read[run][m + 1])) segment->Set_Text(QString());
            else if (!Show_Result(segment, true, marks[run][m + 1] - marks[run][m], Fmt_Value)) in_order[run] = false;
        }
        if (!in_order[run])
            for (size_t m = 0; m < 4; ++m) Text7[4 * run + m]->Set_Text(QString());
    }
    if (!Figures_Typed({Text2})) return;
    const double w = Read_Weight();
    const bool weight = w > 0;
    if (!weight) Refuse_Step(QStringLiteral("Vehicle Weight plus Driver must be greater than 0"));
    QString beyond;  // what to lower, when a run's horsepower is beyond every figure
    for (size_t run = 0; run < 3; ++run) {
        const bool all_read = read[run][0] && read[run][1] && read[run][2] && read[run][3] && read[run][4];
        // A run with a mark to change, or one not typed whole, has no horsepower.
        if (!weight || !in_order[run] || !all_read) {
            Peak_HP[run]->Set_Text(QString());
            Average_HP[run]->Set_Text(QString());
            continue;
        }
        const et::Split_HP_Result r = et::Split_HP(marks[run], w);
        // A run whose horsepower is beyond every figure shows neither, and the
        // button says once what to lower: the weight, when a weight of 1 lb gives
        // the run a figure, else the run's times.
        if (r.No_Figure) {
            Peak_HP[run]->Set_Text(QString());
            Average_HP[run]->Set_Text(QString());
            if (beyond.isEmpty())
                beyond = et::Split_HP(marks[run], 1).No_Figure
                             ? QStringLiteral("The times at the marks of run %1 are beyond every figure: enter the "
                                              "times of the run in seconds.")
                                   .arg(run + 1)
                             : QStringLiteral("Vehicle Weight plus Driver is too large: the Split Times give no "
                                              "Horsepower.");
            continue;
        }
        Show_Result(Peak_HP[run], true, r.Peak, Fmt_P2);
        if (r.Ok && r.Count > 0) {
            const Result_Step step(QStringLiteral("The Split Times of run %1 give no Average HP: the run must gain "
                                                  "speed from mark to mark")
                                       .arg(run + 1));
            Show_Result(Average_HP[run], true, r.Sum / r.Count, Fmt_P2);
        } else {
            Average_HP[run]->Set_Text(QString());
        }
    }
    if (!beyond.isEmpty()) Refuse_Step(beyond);
}

// ---------------------------------------------------------------- curves

void Form3::Command19_Click() {
    auto& S = Shared;
    if (!Figures_Typed({Text16})) return;
    Set(S.Type_Curve, Text16);
    // Only a whole shape number 1 to 11 names a curve; the generator also needs
    // an engine speed it can scale.
    if (!(S.Type_Curve >= 1 && S.Type_Curve <= 11) || S.Type_Curve != std::floor(S.Type_Curve)) {
        Refuse_Step(QStringLiteral("Type of Curve may only be 1 Thru 11."));
        return;
    }
    if (!Figures_Typed({Text11, Text5, Text12, Text15, Text46})) return;
    Read_Inputs();
    if (!(S.RPM > 0 && S.RPM <= 30000)) {
        Refuse_Step(QStringLiteral("RPM may only be 1 Thru 30000."));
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
