// The port timing window's port buttons: distance from angle and angle from
// distance, blowdown, the compression ratios, port time-areas, BMEP and the
// time-area estimates.
//
// The port, ratio and time-area buttons compute every figure first and write
// them only when all succeeded. An input that leaves a figure undefined or
// outside what it can be (RPM 0, a ratio not above 1, a port beyond the piston's
// travel, a bore of 0) is said first, in the window's words, and the press
// changes no box and no value; a box holding no number raises, the press shows
// the error and every box and value keeps what it had.
#include <QString>
#include <QStringLiteral>
#include <cmath>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "twostroke/port_timing_window.h"

using rt::Set;
using namespace twostroke;

namespace {
// A box's number; raises (Type mismatch) when the box holds none. A box that
// shows its value held and that the user has not edited gives that value, every
// digit of it, not the figure cut to the box.
double Number_In(const rt::TextBox* box) { return Box_Read_Figure(box); }
bool Metric() { return Shared.Metric_Flag == 1; }

bool Refuse(const char* Change) { return Refuse_Step(QString::fromLatin1(Change)); }

bool RPM_Above_Zero() { return Shared.RPM > 0 || Refuse("Engine RPM must be greater than 0"); }
bool Ratio_Above_One(double CR) { return CR > 1 || Refuse("Compression Ratio must be greater than 1"); }
bool Dynamic_Ratio_Above_One(double DCR) { return DCR > 1 || Refuse("Dynamic Comp Ratio must be greater than 1"); }
bool Rod_Reaches() {
    return Shared.Rod_Length >= Shared.Stroke / 2 || Refuse("Rod Length must be greater than half the Stroke");
}
// A port the piston uncovers: below the deck clearance, at most a stroke below it.
// `Open`: strictly below it (a port at the top of the travel traps nothing).
bool Port_In_Travel(double d, bool Open = false) {
    const auto& S = Shared;
    const double s = d - S.Deck_Clearance;
    if ((Open ? s > 0 : s >= 0) && s <= S.Stroke) return true;
    return Refuse(Open ? "Distance to Port from Top of Cylinder must be greater than the Piston to Deck Clearance, and "
                         "at most the Stroke more"
                       : "Distance to Port from Top of Cylinder must be from the Piston to Deck Clearance to the Stroke "
                         "more");
}
bool Bore_Above_Zero() { return Shared.Bore != 0 || Refuse("Bore must be greater than 0"); }
}  // namespace

Form18::Port Form18::Port_Of(int port) const {
    auto& S = Shared;
    switch (port) {
    case 0: return {Text48, Text47, Text2, Text6, Text23, Text26, Text51, &S.Two_S_Exhaust_Distance, &S.Two_S_Exhaust_Degrees};
    case 1: return {Text8, Text9, Text11, Text12, Text24, Text27, Text52, &S.Two_S_Boost_Distance, &S.Two_S_Boost_Degrees};
    default:
        return {Text13, Text14, Text15, Text16, Text25, Text28, Text53, &S.Two_S_Transfer_Distance,
                &S.Two_S_Transfer_Degrees};
    }
}

// ------------------------------------------------------------ port distance and duration

void Form18::Port_Distance(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    *p.Degrees_Value = Number_In(p.Degrees);
    if (!Rod_Reaches()) return;
    const double d = twostroke::Port_Distance(*p.Degrees_Value, S.Stroke, S.Rod_Length, S.Deck_Clearance);
    *p.Distance_Value = d;
    p.Distance->Set_Text(Fmt_Max8(d));
}

void Form18::Port_Duration(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    const double d = Number_In(p.Distance);
    *p.Distance_Value = d;
    if (!RPM_Above_Zero() || !Rod_Reaches() || !Port_In_Travel(d)) return;
    const double angle = Port_Opening_Angle(d, S.Stroke, S.Rod_Length, S.Deck_Clearance);
    const double duration = twostroke::Port_Duration(angle);
    const double time = Degrees_Time(duration, S.RPM);
    *p.Degrees_Value = angle;
    p.Degrees->Set_Text(Fmt_Max8(angle));
    p.Duration->Set_Text(Fmt_Max8(duration));
    p.Open_Time->Set_Text(Fmt_Max8(time));
    Show_Rev_Time();
}

void Form18::Command1_Click() { Port_Distance(0); }
void Form18::Command3_Click() { Port_Distance(1); }
void Form18::Command5_Click() { Port_Distance(2); }
void Form18::Command2_Click() { Port_Duration(0); }
void Form18::Command4_Click() { Port_Duration(1); }
void Form18::Command6_Click() { Port_Duration(2); }

// ------------------------------------------------------------ blowdown

void Form18::Command7_Click() {
    auto& S = Shared;
    Read_Inputs();
    S.Two_S_Exhaust_Degrees = Number_In(Text47);
    S.Two_S_Transfer_Degrees = Number_In(Text14);
    S.Two_S_Exhaust_Distance = Number_In(Text48);
    S.Two_S_Transfer_Distance = Number_In(Text13);
    if (!RPM_Above_Zero()) return;
    const double degrees = rt::Finite(S.Two_S_Transfer_Degrees - S.Two_S_Exhaust_Degrees);
    const double time = Degrees_Time(degrees, S.RPM);
    const double distance = rt::Finite(S.Two_S_Transfer_Distance - S.Two_S_Exhaust_Distance);
    Text17->Set_Text(Fmt_Max8(degrees));
    Text18->Set_Text(Fmt_Max8(time));
    Text19->Set_Text(Fmt_Max8(distance));
    Show_Rev_Time();
}

// ------------------------------------------------------------ compression ratios

void Form18::Command8_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore must be greater than 0"));
    const double cr = Number_In(Text20);
    S.Compression_Ratio = cr;
    Read_Inputs();
    S.Two_S_Exhaust_Distance = Number_In(Text48);
    const double d = S.Two_S_Exhaust_Distance;
    if (!Ratio_Above_One(cr) || !Bore_Above_Zero() || !Port_In_Travel(d, true)) return;
    Show_Swept_Volume();
    const double dcr = Dynamic_CR(d, S.Deck_Clearance, cr, S.Stroke);
    const double effective = Bore_Volume(S.Bore, d, Metric());
    const double trapped = rt::Finite(rt::Div(Cylinder_Volume_CC(), cr - 1));
    // The three figures together, or none of them.
    if (!Box_Can_Show(Text21, dcr)) {
        Refuse("Distance to Port from Top of Cylinder must be greater than the Piston to Deck Clearance");
        return;
    }
    if (!Box_Can_Show(Text30, effective) || !Box_Can_Show(Text31, trapped)) {
        Refuse_Figure(Text31);
        return;
    }
    S.Dynamic_Compression_Ratio = dcr;
    Show_Input_Result(Text21, true, dcr);
    Show_Result(Text30, true, effective);
    S.Total_Vol = trapped;
    Show_Result(Text31, true, trapped);
}

void Form18::Command9_Click() {
    auto& S = Shared;
    const double dcr = Number_In(Text21);
    S.Dynamic_Compression_Ratio = dcr;
    Read_Inputs();
    S.Two_S_Exhaust_Distance = Number_In(Text48);
    if (!Dynamic_Ratio_Above_One(dcr) || !Port_In_Travel(S.Two_S_Exhaust_Distance, true)) return;
    const double cr = CR_From_Dynamic(dcr, S.Stroke, S.Two_S_Exhaust_Distance, S.Deck_Clearance);
    const Result_Step step(QStringLiteral("Dynamic Comp Ratio must be greater than 1"));
    if (Show_Input_Result(Text20, true, cr)) S.Compression_Ratio = cr;
}

void Form18::Command10_Click() {
    auto& S = Shared;
    const double cr = Number_In(Text20);
    S.Compression_Ratio = cr;
    const double dcr = Number_In(Text21);
    S.Dynamic_Compression_Ratio = dcr;
    Read_Inputs();
    // The exhaust port closes between the top and the bottom of the travel: the
    // trapped ratio lies above 1 and not above the ratio.
    if (!Ratio_Above_One(cr) || !Dynamic_Ratio_Above_One(dcr)) return;
    if (dcr > cr) {
        Refuse("Dynamic Comp Ratio must not be greater than the Compression Ratio");
        return;
    }
    const double d = Exhaust_Distance_From_Ratios(dcr, cr, S.Stroke, S.Deck_Clearance);
    S.Two_S_Exhaust_Distance = d;
    Text48->Set_Text(Fmt_Max8(d));
}

// ------------------------------------------------------------ time-areas

void Form18::Port_Time_Area(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    const double area = Number_In(p.Area);
    const double time = Number_In(p.Open_Time);
    const double duration = Number_In(p.Duration);
    if (!Bore_Above_Zero()) return;
    const twostroke::Port_Time_Area t = Time_Area(S.Bore, S.Stroke, area, time, duration, Metric());
    const Result_Step step(QStringLiteral("Bore must be greater than 0"));
    if (!Show_Result(Text29, true, t.Swept_Volume)) return;
    p.Time_Area->Set_Text(Fmt_Max8(t.Time_Area));
    p.Angle_Area->Set_Text(Fmt_Max8(t.Angle_Area));
}

void Form18::Command11_Click() { Port_Time_Area(0); }
void Form18::Command12_Click() { Port_Time_Area(1); }
void Form18::Command13_Click() { Port_Time_Area(2); }

void Form18::Command18_Click() {
    auto& S = Shared;
    Set(S.BMEP, Text33);
    double bar = 0;
    const bool ok = Set(bar, [&] { return BMEP_In_Bar(S.BMEP, S.Metric_Flag != 0); });
    const Time_Area_Estimate e = ok ? Time_Areas_From_BMEP(bar) : Time_Area_Estimate{};
    Show_Result(Text43, ok, e.Inlet);
    Show_Result(Text44, ok, e.Exhaust);
    Show_Result(Text45, ok, e.Blowdown);
    Show_Result(Text46, ok, e.Transfer);
}

void Form18::Command19_Click() {
    if (BMEP_From_Power()) {
        Command18_Click();
        return;
    }
    // The estimates from the power need the BMEP just computed: none, when it failed.
    for (rt::TextBox* box : {Text43, Text44, Text45, Text46}) Show_Result(box, false, 0);
}

// ------------------------------------------------------------ BMEP and piston speed

void Form18::Command14_Click() { BMEP_From_Power(); }

bool Form18::BMEP_From_Power() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Horse_Power, Text32);
    Set(S.Number_of_Cylinders, Text50);
    // The BMEP box is typed into too ("TA's from BMEP" reads it): a BMEP that
    // cannot be computed leaves its text and the shared BMEP as they were.
    const bool ok = Set(S.BMEP, [&] {
        return Two_Stroke_BMEP(S.Horse_Power, S.Number_of_Cylinders, S.Bore, S.Stroke, S.RPM, Metric());
    });
    Show_Input_Result(Text33, ok, S.BMEP);
    Show_Swept_Volume();
    double speed = 0;
    Show_Result(Text34, Set(speed, [&] { return Piston_Speed(S.Stroke, S.RPM, Metric()); }), speed);
    return ok;
}
