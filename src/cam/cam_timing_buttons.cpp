// The timing and lift buttons of the camshaft window. Each reads its boxes into the
// shared values (a box that holds no number leaves its value as it was), applies
// the timing relations and writes the results, formatted, into their boxes. A
// result that cannot be computed (a rocker ratio of 0, no cylinders) empties its
// box and leaves its value as it was.
#include <cmath>

#include "cam/cam_timing.h"
#include "cam/camshaft_window.h"
#include "common/number_text.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"

using rt::Set;

namespace {

void Put(rt::TextBox* box, double value) { box->Set_Text(Fmt_Value(value)); }
void Put(rt::TextBox* box, bool ok, const double& value) { Show_Result(box, ok, value, Fmt_Value); }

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

void Form2::Store_Timing(const cam::Timing& t) {
    auto& S = Shared;
    S.Intake_Open = t.Intake_Open;
    S.Intake_Close = t.Intake_Close;
    S.Intake_Duration = t.Intake_Duration;
    S.Intake_CL = t.Intake_CL;
    S.Exhaust_Open = t.Exhaust_Open;
    S.Exhaust_Close = t.Exhaust_Close;
    S.Exhaust_Duration = t.Exhaust_Duration;
    S.Exhaust_CL = t.Exhaust_CL;
    S.Lobe_Sep_Angle = t.Lobe_Sep_Angle;
    S.Advance_Retard = t.Advance_Retard;
    S.Overlap = t.Overlap;
}

void Form2::Show_Cam_Events() {
    Put(Text1, Shared.Intake_Open);
    Put(Text2, Shared.Intake_Close);
    Put(Text3, Shared.Exhaust_Open);
    Put(Text4, Shared.Exhaust_Close);
}

// "&Duration": from the four events.
void Form2::Command1_Click() {
    auto& S = Shared;
    Set(S.Intake_Open, Text1);
    Set(S.Intake_Close, Text2);
    Set(S.Exhaust_Open, Text3);
    Set(S.Exhaust_Close, Text4);
    cam::Timing t = Timing_Values();
    cam::Durations_From_Events(t);
    cam::Centrelines_From_Durations(t);
    cam::Lobe_Separation(t);
    cam::Advance_From_Centrelines(t);
    cam::Overlap_From_Events(t);
    Store_Timing(t);
    Put(Text6, S.Intake_Duration);
    Put(Text9, S.Exhaust_Duration);
    Put(Text5, S.Intake_CL);
    Put(Text8, S.Exhaust_CL);
    Put(Text10, S.Lobe_Sep_Angle);
    Put(Text11, S.Advance_Retard);
    Put(Text16, S.Overlap);
}

// "&Timing": from both durations and both centrelines.
void Form2::Command2_Click() {
    auto& S = Shared;
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Exhaust_Duration, Text9);
    Set(S.Exhaust_CL, Text8);
    cam::Timing t = Timing_Values();
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    Store_Timing(t);
    Show_Cam_Events();
    Put(Text10, S.Lobe_Sep_Angle);
    Put(Text16, S.Overlap);
    cam::Advance_From_Centrelines(t);
    Store_Timing(t);
    Put(Text11, S.Advance_Retard);
}

// "T&iming": from both durations, the intake centreline and the lobe separation as entered.
void Form2::Command3_Click() {
    auto& S = Shared;
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Exhaust_Duration, Text9);
    cam::Timing t = Timing_Values();
    cam::Intake_Events_From_Centreline(t);
    Store_Timing(t);
    Set(S.Lobe_Sep_Angle, Text10);
    t = Timing_Values();
    if (const double ecl = 2 * t.Lobe_Sep_Angle - t.Intake_CL; std::isfinite(ecl)) t.Exhaust_CL = ecl;
    cam::Exhaust_Events_From_Centreline(t);
    cam::Overlap_From_Events(t);
    Store_Timing(t);
    Show_Cam_Events();
    Put(Text8, S.Exhaust_CL);
    Put(Text16, S.Overlap);
    cam::Advance_From_Centrelines(t);
    Store_Timing(t);
    Put(Text11, S.Advance_Retard);
}

// "&Valve Lift": cam lift times the rocker ratio; the lash plays no part.
void Form2::Command4_Click() {
    auto& S = Shared;
    Set(S.Cam_Lift, Text12);
    Set(S.Rocker_Arm_Ratio, Text14);
    Put(Text13, Set(S.Valve_Lift, [&] { return cam::Valve_Lift_From_Cam(S.Cam_Lift, S.Rocker_Arm_Ratio); }),
         S.Valve_Lift);
    Set(S.Exhaust_Cam_Lift, Text20);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Put(Text21,
         Set(S.Exhaust_Valve_Lift,
             [&] { return cam::Valve_Lift_From_Cam(S.Exhaust_Cam_Lift, S.Exhaust_Rocker_Arm_Ratio); }),
         S.Exhaust_Valve_Lift);
}

// "&Cam Lift": valve lift over the rocker ratio.
void Form2::Command5_Click() {
    auto& S = Shared;
    Set(S.Valve_Lift, Text13);
    Set(S.Rocker_Arm_Ratio, Text14);
    // The cam lift boxes are read by "&Valve Lift": a lift that cannot be formed leaves them as they were.
    Show_Input_Result(Text12, Set(S.Cam_Lift, [&] { return cam::Cam_Lift_From_Valve(S.Valve_Lift, S.Rocker_Arm_Ratio); }),
                      S.Cam_Lift, Fmt_Value);
    Set(S.Exhaust_Valve_Lift, Text21);
    Set(S.Exhaust_Rocker_Arm_Ratio, Text22);
    Show_Input_Result(Text20,
                      Set(S.Exhaust_Cam_Lift,
                          [&] { return cam::Cam_Lift_From_Valve(S.Exhaust_Valve_Lift, S.Exhaust_Rocker_Arm_Ratio); }),
                      S.Exhaust_Cam_Lift, Fmt_Value);
}

// "D&uration": the intake duration that suits the compression ratio; nothing else changes.
void Form2::Command6_Click() {
    auto& S = Shared;
    Set(S.Compression_Ratio, Text15);
    // The duration box is read by the other buttons: no duration keeps its text.
    Show_Input_Result(Text6,
                      Set(S.Intake_Duration, [&] { return cam::Duration_For_Compression_Ratio(S.Compression_Ratio); }),
                      S.Intake_Duration, Fmt_Value);
}

// "&Adv / Ret Timing": the centrelines shifted by the advance, the events from them.
// Every press shifts the centrelines shown once more.
void Form2::Command7_Click() {
    auto& S = Shared;
    Set(S.Advance_Retard, Text11);
    Set(S.Intake_Duration, Text6);
    Set(S.Intake_CL, Text5);
    Set(S.Intake_CL, [&] { return S.Intake_CL - S.Advance_Retard; });
    Set(S.Exhaust_Duration, Text9);
    Set(S.Exhaust_CL, Text8);
    Set(S.Exhaust_CL, [&] { return S.Exhaust_CL + S.Advance_Retard; });
    cam::Timing t = Timing_Values();
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    Store_Timing(t);
    Show_Cam_Events();
    Put(Text5, S.Intake_CL);
    Put(Text8, S.Exhaust_CL);
    Put(Text16, S.Overlap);
}

// "Adv / &Ret Timing": the events' cam shifted by the advance.
void Form2::Command8_Click() {
    auto& S = Shared;
    Set(S.Advance_Retard, Text11);
    Set(S.Intake_Open, Text1);
    Set(S.Intake_Close, Text2);
    Set(S.Exhaust_Open, Text3);
    Set(S.Exhaust_Close, Text4);
    cam::Timing t = Timing_Values();
    cam::Durations_From_Events(t);
    cam::Centrelines_From_Durations(t);
    cam::Lobe_Separation(t);
    cam::Shift_By_Advance(t);
    cam::Events_From_Centrelines(t);
    cam::Lobe_Separation(t);
    cam::Overlap_From_Events(t);
    Store_Timing(t);
    Show_Cam_Events();
    Put(Text6, S.Intake_Duration);
    Put(Text9, S.Exhaust_Duration);
    Put(Text5, S.Intake_CL);
    Put(Text8, S.Exhaust_CL);
    Put(Text10, S.Lobe_Sep_Angle);
    Put(Text16, S.Overlap);
}

// "Durati&on": the compression-ratio duration averaged with the engine-speed term.
// Without a speed term (no cylinders, a negative size) the duration keeps the
// compression-ratio figure, and the box, which other buttons read, shows it.
void Form2::Command9_Click() {
    auto& S = Shared;
    Set(S.RPM, Text17);
    Set(S.Cubic_Inches, Text18);
    Set(S.Number_of_Cylinders, Text19);
    Set(S.Compression_Ratio, Text15);
    Set(S.Intake_Duration, [&] { return cam::Duration_For_Compression_Ratio(S.Compression_Ratio); });
    Set(S.Intake_Duration, [&] {
        // The engine size box holds cc in metric; the term takes cubic inches.
        return (S.Intake_Duration +
                cam::Speed_Duration_Term(S.RPM, units::US_Value(S.Cubic_Inches), S.Number_of_Cylinders)) /
               2;
    });
    Put(Text6, true, S.Intake_Duration);
}
