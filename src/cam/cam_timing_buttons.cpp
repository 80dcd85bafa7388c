// The timing and lift buttons of the camshaft window. Each reads its boxes into the
// shared values (a box that holds no number leaves its value as it was), applies
// the timing relations and writes the results, formatted, into their boxes. A
// result that cannot be computed (a rocker ratio of 0, events that give no
// duration) leaves its box, which another button reads, and its value as they
// were, and the press says once which input to change.
#include <QStringLiteral>
#include <cmath>
#include <initializer_list>

#include "cam/cam_timing.h"
#include "cam/camshaft_window.h"
#include "common/number_text.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"

using rt::Set;

namespace {

// Every box the buttons write is also read by another button (the overlap
// aside): a figure the box cannot show (none, or one outside its domain) leaves
// the box's text and its value as they were, and the press says once what to
// change. Value takes Figure only when the box shows it.
bool Show_Figure(rt::TextBox* box, double& value, double figure) {
    if (Show_Input_Result(box, std::isfinite(figure), figure, Fmt_Value)) {
        value = figure;
        return true;
    }
    if (Result_Step* step = Result_Step::Current()) step->Refuse();
    return false;
}

// The results a relation works out start as no number, so that one it cannot
// work out (a figure beyond every number) is no figure rather than the old one.
void Unknown(std::initializer_list<double*> results) {
    for (double* r : results) *r = std::nan("");
}

// A duration typed must be a span of the crank: no events, centrelines or
// separation are worked out from one of 0 or below.
bool Durations_Typed() {
    const auto& S = Shared;
    if (!(S.Intake_Duration > 0) || !(S.Exhaust_Duration > 0))
        return Refuse_Step(QStringLiteral("Duration must be greater than 0"));
    return true;
}

const char* const Events_Change =
    "Open and Close of each valve must add up to more than -180: its Duration must be greater than 0";
const char* const Centrelines_Change =
    "The CenterLines must add up to more than 0: the Lobe Separation Angle must be greater than 0";

}  // namespace

cam::Timing Form2::Timing_Values() {
    const auto& S = Shared;
    cam::Timing t;
    t.Intake_Open = S.Intake_Open;
    t.Intake_Close = S.Intake_Close;
    t.Intake_Duration = S.Intake_Duration;
    t.Intake_CL = S.Intake_CL;
    t.Exhaust_Open = S.Exhaust_Open;
    t.Exhaust_Close = S.Exhaust_Close;
    t.Exhaust_Duration = S.Exhaust_Duration;
    t.Exhaust_CL = S.Exhaust_CL;
    t.Lobe_Sep_Angle = S.Lobe_Sep_Angle;
    t.Advance_Retard = S.Advance_Retard;
    t.Overlap = S.Overlap;
    return t;
}

void Form2::Show_Cam_Events() {
    // The events take either sign: every finite figure is shown.
    auto& S = Shared;
    const cam::Timing t = Timing_Values();
    Show_Figure(Text1, S.Intake_Open, t.Intake_Open);
    Show_Figure(Text2, S.Intake_Close, t.Intake_Close);
    Show_Figure(Text3, S.Exhaust_Open, t.Exhaust_Open);
    Show_Figure(Text4, S.Exhaust_Close, t.Exhaust_Close);
}

// "&Duration": from the four events. A duration the events give no span for
// leaves the results worked out from it (its centreline, the separation and the
// advance) as they were; the overlap comes from the events alone.
void Form2::Command1_Click() {
    auto& S = Shared;
    Result_Step step(QString::fromLatin1(Events_Change));
    Set(S.Intake_Open, Text1);
    Set(S.Intake_Close, Text2);
    Set(S.Exhaust_Open, Text3);
    Set(S.Exhaust_Close, Text4);
    cam::Timing t = Timing_Values();
    Unknown({&t.Intake_Duration, &t.Exhaust_Duration, &t.Intake_CL, &t.Exhaust_CL, &t.Lobe_Sep_Angle,
             &t.Advance_Retard, &t.Overlap});
    cam::Durations_From_Events(t);
    cam::Centrelines_From_Durations(t);
    cam::Lobe_Separation(t);
    cam::Advance_From_Centrelines(t);
    cam::Overlap_From_Events(t);
    const bool intake = Show_Figure(Text6, S.Intake_Duration, t.Intake_Duration);
    const bool exhaust = Show_Figure(Text9, S.Exhaust_Duration, t.Exhaust_Duration);
    if (intake) Show_Figure(Text5, S.Intake_CL, t.Intake_CL);
    if (exhaust) Show_Figure(Text8, S.Exhaust_CL, t.Exhaust_CL);
    if (intake && exhaust) {
        const Result_Step separation(QString::fromLatin1(Centrelines_Change));
        if (Show_Figure(Text10, S.Lobe_Sep_Angle, t.Lobe_Sep_Angle)) Show_Figure(Text11, S.Advance_Retard, t.Advance_Retard);
    }
    Show_Figure(Text16, S.Overlap, t.Overlap);
}

// "&Timing": from both durations and both centrelines.
void Form2::Command2_Click() {
    auto& S = Shared;
    Result_Step step(QString::fromLatin1(Centrelines_Change));
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Exhaust_Duration, Text9);
    Set(S.Exhaust_CL, Text8);
    if (!Durations_Typed()) return;
    cam::Timing t = Timing_Values();
    Unknown({&t.Intake_Open, &t.Intake_Close, &t.Exhaust_Open, &t.Exhaust_Close, &t.Lobe_Sep_Angle, &t.Overlap,
             &t.Advance_Retard});
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    cam::Advance_From_Centrelines(t);
    Show_Figure(Text1, S.Intake_Open, t.Intake_Open);
    Show_Figure(Text2, S.Intake_Close, t.Intake_Close);
    Show_Figure(Text3, S.Exhaust_Open, t.Exhaust_Open);
    Show_Figure(Text4, S.Exhaust_Close, t.Exhaust_Close);
    const bool separation = Show_Figure(Text10, S.Lobe_Sep_Angle, t.Lobe_Sep_Angle);
    Show_Figure(Text16, S.Overlap, t.Overlap);
    if (separation) Show_Figure(Text11, S.Advance_Retard, t.Advance_Retard);
}

// "T&iming": from both durations, the intake centreline and the lobe separation as entered.
void Form2::Command3_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Duration and Lobe Separation Angle must be greater than 0"));
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Exhaust_Duration, Text9);
    Set(S.Lobe_Sep_Angle, Text10);
    if (!Durations_Typed()) return;
    if (!(S.Lobe_Sep_Angle > 0)) {
        step.Refuse();
        return;
    }
    cam::Timing t = Timing_Values();
    Unknown({&t.Intake_Open, &t.Intake_Close, &t.Exhaust_Open, &t.Exhaust_Close, &t.Exhaust_CL, &t.Overlap,
             &t.Advance_Retard});
    cam::Intake_Events_From_Centreline(t);
    if (const double ecl = 2 * t.Lobe_Sep_Angle - t.Intake_CL; std::isfinite(ecl)) t.Exhaust_CL = ecl;
    cam::Exhaust_Events_From_Centreline(t);
    cam::Overlap_From_Events(t);
    cam::Advance_From_Centrelines(t);
    Show_Figure(Text1, S.Intake_Open, t.Intake_Open);
    Show_Figure(Text2, S.Intake_Close, t.Intake_Close);
    Show_Figure(Text3, S.Exhaust_Open, t.Exhaust_Open);
    Show_Figure(Text4, S.Exhaust_Close, t.Exhaust_Close);
    Show_Figure(Text8, S.Exhaust_CL, t.Exhaust_CL);
    Show_Figure(Text16, S.Overlap, t.Overlap);
    Show_Figure(Text11, S.Advance_Retard, t.Advance_Retard);
}

// "&Valve Lift": cam lift times the rocker ratio; the lash plays no part.
void Form2::Command4_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Cam Lift and Rocker Ratio must not be less than 0"));
    Set(S.Cam_Lift, Text12);
    Set(S.Rocker_Arm_Ratio, Text14);
    double lift = std::nan("");
    Set(lift, [&] { return cam::Valve_Lift_From_Cam(S.Cam_Lift, S.Rocker_Arm_Ratio); });
    Show_Figure(Text13, S.Valve_Lift, lift);
    Set(S.Exhaust_Cam_Lift, Text20);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    lift = std::nan("");
    Set(lift, [&] { return cam::Valve_Lift_From_Cam(S.Exhaust_Cam_Lift, S.Exhaust_Rocker_Arm_Ratio); });
    Show_Figure(Text21, S.Exhaust_Valve_Lift, lift);
}

// "&Cam Lift": valve lift over the rocker ratio.
void Form2::Command5_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Rocker Ratio must be greater than 0, and the Valve Lift not less than 0"));
    Set(S.Valve_Lift, Text13);
    Set(S.Rocker_Arm_Ratio, Text14);
    // The cam lift boxes are read by "&Valve Lift": a lift that cannot be formed leaves them as they were.
    double lift = std::nan("");
    Set(lift, [&] { return cam::Cam_Lift_From_Valve(S.Valve_Lift, S.Rocker_Arm_Ratio); });
    Show_Figure(Text12, S.Cam_Lift, lift);
    Set(S.Exhaust_Valve_Lift, Text21);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    lift = std::nan("");
    Set(lift, [&] { return cam::Cam_Lift_From_Valve(S.Exhaust_Valve_Lift, S.Exhaust_Rocker_Arm_Ratio); });
    Show_Figure(Text20, S.Exhaust_Cam_Lift, lift);
}

// "D&uration": the intake duration that suits the compression ratio; nothing else changes.
void Form2::Command6_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Compression Ratio is too low: the Duration must be greater than 0"));
    Set(S.Compression_Ratio, Text15);
    // The duration box is read by the other buttons: no duration keeps its text.
    double duration = std::nan("");
    Set(duration, [&] { return cam::Duration_For_Compression_Ratio(S.Compression_Ratio); });
    Show_Figure(Text6, S.Intake_Duration, duration);
}

// "&Adv / Ret Timing": the centrelines shifted by the advance, the events from them.
// Every press shifts the centrelines shown once more.
void Form2::Command7_Click() {
    auto& S = Shared;
    Result_Step step(QString::fromLatin1(Centrelines_Change));
    Set(S.Advance_Retard, Text11);
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Exhaust_Duration, Text9);
    Set(S.Exhaust_CL, Text8);
    if (!Durations_Typed()) return;
    cam::Timing t = Timing_Values();
    Unknown({&t.Intake_Open, &t.Intake_Close, &t.Exhaust_Open, &t.Exhaust_Close, &t.Lobe_Sep_Angle, &t.Overlap});
    t.Intake_CL = S.Intake_CL - S.Advance_Retard;
    t.Exhaust_CL = S.Exhaust_CL + S.Advance_Retard;
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    Show_Figure(Text1, S.Intake_Open, t.Intake_Open);
    Show_Figure(Text2, S.Intake_Close, t.Intake_Close);
    Show_Figure(Text3, S.Exhaust_Open, t.Exhaust_Open);
    Show_Figure(Text4, S.Exhaust_Close, t.Exhaust_Close);
    Show_Figure(Text5, S.Intake_CL, t.Intake_CL);
    Show_Figure(Text8, S.Exhaust_CL, t.Exhaust_CL);
    Show_Figure(Text10, S.Lobe_Sep_Angle, t.Lobe_Sep_Angle);
    Show_Figure(Text16, S.Overlap, t.Overlap);
}

// "Adv / &Ret Timing": the events' cam shifted by the advance.
void Form2::Command8_Click() {
    auto& S = Shared;
    Result_Step step(QString::fromLatin1(Events_Change));
    Set(S.Advance_Retard, Text11);
    Set(S.Intake_Open, Text1);
    Set(S.Intake_Close, Text2);
    Set(S.Exhaust_Open, Text3);
    Set(S.Exhaust_Close, Text4);
    cam::Timing t = Timing_Values();
    Unknown({&t.Intake_Duration, &t.Exhaust_Duration, &t.Intake_CL, &t.Exhaust_CL, &t.Lobe_Sep_Angle, &t.Overlap});
    cam::Durations_From_Events(t);
    // The cam is shifted only as a whole: a duration the events give no span for
    // (none above 0, or more than the 720 degrees of a whole cycle), or a shift of
    // more than a turn, leaves every figure as it was: worked out, such figures
    // would swallow the other events.
    const auto span = [](double d) { return In_Domain(Result_Domain::Above_Zero, d) && d <= 720; };
    if (!span(t.Intake_Duration) || !span(t.Exhaust_Duration) || !(std::fabs(S.Advance_Retard) <= 360)) {
        Refuse_Step(QStringLiteral("Open and Close of each valve must give a Duration greater than 0 and at most 720, "
                                   "and the Advance Retarded (-) must lie between -360 and 360"));
        return;
    }
    cam::Centrelines_From_Durations(t);
    cam::Lobe_Separation(t);
    cam::Shift_By_Advance(t);
    // The events follow from the shifted centrelines alone.
    for (double* e : {&t.Intake_Open, &t.Intake_Close, &t.Exhaust_Open, &t.Exhaust_Close}) *e = std::nan("");
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    Show_Figure(Text1, S.Intake_Open, t.Intake_Open);
    Show_Figure(Text2, S.Intake_Close, t.Intake_Close);
    Show_Figure(Text3, S.Exhaust_Open, t.Exhaust_Open);
    Show_Figure(Text4, S.Exhaust_Close, t.Exhaust_Close);
    Show_Figure(Text6, S.Intake_Duration, t.Intake_Duration);
    Show_Figure(Text9, S.Exhaust_Duration, t.Exhaust_Duration);
    Show_Figure(Text5, S.Intake_CL, t.Intake_CL);
    Show_Figure(Text8, S.Exhaust_CL, t.Exhaust_CL);
    {
        const Result_Step separation(QString::fromLatin1(Centrelines_Change));
        Show_Figure(Text10, S.Lobe_Sep_Angle, t.Lobe_Sep_Angle);
    }
    Show_Figure(Text16, S.Overlap, t.Overlap);
}

// "Durati&on": the compression-ratio duration averaged with the engine-speed term.
// Without a speed term (no cylinders, a negative size) the duration keeps the
// compression-ratio figure, and the box, which other buttons read, shows it.
void Form2::Command9_Click() {
    auto& S = Shared;
    Result_Step step(
        QStringLiteral("Compression Ratio and RPM are too low: the Duration must be greater than 0"));
    Set(S.RPM, Text17);
    Set(S.Cubic_Inches, Text18);
    Set(S.Number_of_Cylinders, Text19);
    Set(S.Compression_Ratio, Text15);
    double duration = std::nan("");
    Set(duration, [&] { return cam::Duration_For_Compression_Ratio(S.Compression_Ratio); });
    // The engine speed's term divides the engine size among the cylinders: with
    // none, the press says so (the ratio's duration alone is no duration of this
    // button).
    if (!(S.Number_of_Cylinders > 0)) {
        Refuse_Step(QStringLiteral("Number of Cylinders must be greater than 0"));
        return;
    }
    const bool speed_ok = Set(duration, [&] {
        // The engine size box holds cc in metric; the term takes cubic inches.
        return (duration + cam::Speed_Duration_Term(S.RPM, units::US_Value(S.Cubic_Inches), S.Number_of_Cylinders)) /
               2;
    });
    if (!speed_ok) {
        Refuse_Step(QStringLiteral("Compression Ratio, RPM and Engine Size are too large for a Duration: enter "
                                   "smaller figures"));
        return;
    }
    Show_Figure(Text6, S.Intake_Duration, duration);
}
