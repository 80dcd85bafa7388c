// The compression-gauge window's eight calculation buttons: the gauge reading from
// the compression ratio and the ratio from a reading (each plain and "DOS"), the
// ratio for a dynamic ratio, the pin offset for a crank angle, and the intake
// closing for a dynamic ratio or for a gauge reading.
#include <QString>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "engine/compression_gauge_window.h"
#include "engine/engine_geometry.h"
#include "runtime/dialogs.h"

using namespace cg;

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }
}  // namespace

QString Fmt_Intake_Close(double Value) { return Value < 1 ? Fmt_F5(Value) : Fmt_Dec3(Value); }

// The rod must be longer than the crank radius plus the offset for the piston to
// have a top and a bottom; without them no button that follows the piston
// computes anything, and the boxes stay as they were.
bool Form12::Rod_Turns() const {
    const auto& S = Shared;
    // A stroke of 0 or less (read as the least stroke) moves the piston nowhere.
    if (S.Stroke == engine::Least_Stroke) return Refuse_Step(QStringLiteral("Stroke must be greater than 0"));
    if (S.Rod_Length > S.Stroke / 2 + std::fabs(S.Wrist_Pin_Offset)) return true;
    return Refuse_Step(QStringLiteral("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"));
}

bool Form12::Ratio_Above_One(double CR) const {
    if (CR > 1) return true;
    return Refuse_Step(QStringLiteral("Comp Ratio must be greater than 1"));
}

bool Form12::Dynamic_Ratio_Above_One(double D) const {
    if (D > 1) return true;
    return Refuse_Step(QStringLiteral("Dynamic CR must be greater than 1"));
}

bool Form12::Reading_Reachable(double G, const char* Result) const {
    const QString what = QString::fromLatin1(Result);
    QString why;
    if (!Inlet_Ok_ || !(Inlet_Pressure > 0)) {
        why = QStringLiteral("No ") + what +
              QStringLiteral(" gives a Compression Gauge reading: the Barometric Pressure must be greater than ") +
              (DOS_Flag == 1 ? QStringLiteral("the Vapor Pressure.") : QStringLiteral("0."));
    } else {
        const double least = DOS_Flag == 1 ? 0 : Inlet_Pressure;
        if (G > least) return true;
        why = QStringLiteral("No ") + what + QStringLiteral(" gives a Compression Gauge of ") + Fmt_Max8(G) +
              (DOS_Flag == 1 ? QStringLiteral(": the reading must be greater than 0.")
                             : QStringLiteral(": the reading must be greater than the Inlet Pressure, ") +
                                   Fmt_Max8(Inlet_Pressure) + QStringLiteral("."));
    }
    return Refuse_Step(why);
}

void Form12::Command18_Click() {
    DOS_Flag = 0;
    Calc_Cranking_Pressure();
}

void Form12::Command8_Click() {
    DOS_Flag = 1;
    Calc_Cranking_Pressure();
}

void Form12::Command19_Click() {
    DOS_Flag = 0;
    Calc_CR_From_Gauge();
}

void Form12::Command9_Click() {
    DOS_Flag = 1;
    Calc_CR_From_Gauge();
}

// "DCR -> Comp &Ratio": (D - 1) x s / x + 1; bore and volumes cancel. A dynamic
// ratio not above 1 compresses nothing, and no ratio above 1 gives it: the ratio
// box and the ratio held stay as they were.
void Form12::Command7_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Intake Closes ABDC must leave the piston below TDC"));
    Read_Inputs();
    if (!Rod_Turns()) return;
    // A box emptied stands for the figure the program holds for it; where it
    // holds none the press names the box.
    if (!Read_Needed(S.Intake_Close, Text36) || !Read_Needed(S.Dynamic_Compression_Ratio, Text45)) return;
    if (!Dynamic_Ratio_Above_One(S.Dynamic_Compression_Ratio)) return;
    const Crank c = Crank_Of(S.Stroke, S.Rod_Length, S.Wrist_Pin_Offset);
    double s = 0, x = 0;
    const bool ok = rt::Try([&] {
                        s = S.Wrist_Pin_Offset == 0 ? S.Stroke : Effective_Stroke(c);
                        x = Piston_Travel(c, cg::IVC_Crank_Angle(c, S.Intake_Close));
                    });
    // A ratio that cannot be formed (the piston at the top at intake closing)
    // says what to change.
    if (!(ok && Set_Input_Result(Text17, S.Compression_Ratio,
                                 [&] { return Ratio_For_Dynamic(S.Dynamic_Compression_Ratio, s, x); })))
        step.Refuse();
}

// "Offset Needed": the offset that puts the piston at the top at the crank angle.
void Form12::Command10_Click() {
    auto& S = Shared;
    Read_Inputs();
    double a = 0;
    const bool ok = Set(a, Text10) &&
                    Set(S.Wrist_Pin_Offset, [&] { return Offset_Needed(a, S.Stroke, S.Rod_Length); });
    Show_Input_Result(Text22, ok, S.Wrist_Pin_Offset, Fmt_Max11);
}

// "Intake Close DCR": the volume at intake closing for the dynamic ratio, its
// piston travel, and the crank angle of that travel.
void Form12::Command1_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore and Stroke must be greater than 0"));
    // A refused press leaves its own results empty: none of an earlier press
    // stands beside the ratios that have none.
    for (rt::TextBox* b : {Text9, Text12, Text7, Text11, Text8}) b->Set_Text(QString());
    Read_Inputs();
    // A box emptied stands for the figure the program holds for it; where it
    // holds none the press names the box.
    if (!Read_Needed(S.Compression_Ratio, Text17) || !Read_Needed(S.Dynamic_Compression_Ratio, Text45)) return;
    if (S.Compression_Ratio <= S.Dynamic_Compression_Ratio) {
        Refuse_Step(QStringLiteral("Comp Ratio is Less Than or Equal to Dynamic CR"));
        return;
    }
    // A dynamic ratio not above 1 leaves no volume at intake closing.
    if (!Dynamic_Ratio_Above_One(S.Dynamic_Compression_Ratio)) return;
    if (!Rod_Turns()) return;
    const double r = S.Stroke / 2, L = S.Rod_Length, e = S.Wrist_Pin_Offset;
    const Crank c = Crank_Of(S.Stroke, L, e);
    double s = 0;
    const bool s_ok = Show_Result(Text9, Set(s, [&] { return e == 0 ? S.Stroke : Effective_Stroke(c); }), s);
    const double area = (S.Bore / 2) * (S.Bore / 2) * Pi;
    double Vs = 0, Vc = 0, V = 0, x = 0;
    const bool vs_ok =
        Show_Result(Text12, s_ok && Set(Vs, [&] { return area * s / (Metric() ? 1000 : CI_Per_CC); }), Vs);
    bool v_ok = vs_ok && Set(Vc, [&] { return rt::Div(Vs, S.Compression_Ratio - 1); }) &&
                Set(V, [&] { return S.Dynamic_Compression_Ratio * Vc - Vc; });
    const double V_ci = V * CI_Per_CC;
    v_ok = Show_Result(Text7, v_ok, V) && v_ok;
    Show_Result(Text11, v_ok, V_ci);
    const bool x_ok =
        Show_Result(Text8, v_ok && Set(x, [&] { return rt::Div(Metric() ? V * 1000 : V * CI_Per_CC, area); }), x);
    if (!x_ok) return;
    // Without offset by the law of cosines, with one by a search of the crank angle;
    // no angle gives the travel: the closing box stays as it was.
    std::optional<double> ivc;
    if (e == 0) {
        double angle = 0;
        if (Set(angle, [&] { return Angle_Before_Top(r, L, x); })) ivc = 180 - angle;
    } else {
        ivc = IVC_For_Travel(c, x);
    }
    if (!ivc) {
        Refuse_Step(QStringLiteral("No Intake Closing gives this Dynamic CR: change the Comp Ratio or the Dynamic CR"));
        return;
    }
    S.Intake_Close = *ivc;
    Text36->Set_Text(Fmt_Intake_Close(S.Intake_Close));
}

// "Intake Close PSI": the travel whose compression reaches the reading, its crank
// angle, then the gauge calculation at that closing. A closing that cannot be
// found is said, and nothing is written, as "Intake Close DCR" does.
void Form12::Command2_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore and Stroke must be greater than 0"));
    DOS_Flag = Check2->Value() == 1 ? 1 : 0;
    // The gauge calculation at the closing found fills these again.
    for (rt::TextBox* b : {Text8, Text9, Text12, Text46, Text7, Text11, Text5}) b->Set_Text(QString());
    Read_Inputs();
    if (!Rod_Turns()) return;
    // The reading wanted, kept apart. A box emptied stands for the figure the
    // program holds for it; where it holds none the press names the box.
    double G = 0;
    if (!Read_Needed(S.Compression_Ratio, Text17) || !Read_Needed(G, Text35)) return;
    if (!Ratio_Above_One(S.Compression_Ratio)) return;
    Calc_Inlet_Pressure();
    if (!Reading_Reachable(G, "Intake Closing")) return;
    Set(S.Piston_Area, [&] { return cg::Piston_Area(S.Bore); });
    // The plain stroke here, without the pin offset.
    double Vc = 0;
    std::optional<double> h;
    if (Set(Vc, [&] { return rt::Div(Volume_CC(S.Piston_Area, S.Stroke), S.Compression_Ratio - 1); }))
        h = Travel_For_Pressure(G, S.Piston_Area, Vc, Inlet_Pressure, DOS_Flag == 1);
    double angle = 0;
    if (!h || !Set(angle, [&] { return Angle_Before_Top(S.Stroke / 2, S.Rod_Length, *h); })) {
        Refuse_Step(QStringLiteral("No Intake Closing gives a Compression Gauge of ") + Fmt_Max8(G) +
                    QStringLiteral(": the whole stroke compresses to less with this Comp Ratio."));
        return;
    }
    S.Intake_Close = 180 - angle;
    Text36->Set_Text(Fmt_Max8(S.Intake_Close));
    Calc_Cranking_Pressure();
    // The box keeps the reading entered, and so does the value it shows (the
    // pressure computed at the closing found differs from it in the last digits).
    Text35->Set_Text(Fmt_Max8(G));
    S.Compression_Gauge = G;
}

void Form12::subend_Click() { Quit(); }
