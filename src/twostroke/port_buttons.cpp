// The port timing window's port buttons: distance from angle and angle from
// distance, blowdown, the compression ratios, port time-areas, BMEP and the
// time-area estimates.
//
// An input that leaves a figure undefined or outside what it can be (RPM 0, a
// ratio not above 1, a port beyond the piston's travel, a bore of 0) is said
// once per press, in the window's words, naming the input to change: the boxes
// other buttons read (the typed distances, angles, ratios and the BMEP) keep
// their texts and values, and the press's own results are left empty, never
// showing a figure of an earlier press. A box holding no number raises, the
// press shows the error and every box and value keeps what it had.
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <initializer_list>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_factors.h"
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
bool Bore_Above_Zero() { return Shared.Bore > 0 || Refuse("Bore must be greater than 0"); }
// Leaves the results of a refused press empty.
void Empty(std::initializer_list<rt::TextBox*> Boxes) {
    for (rt::TextBox* b : Boxes) Show_Result(b, false, 0);
}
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

// The distance box is typed too (the duration button reads it): a distance that
// cannot be given keeps its text and value.
void Form18::Port_Distance(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    *p.Degrees_Value = Number_In(p.Degrees);
    if (!Rod_Reaches()) return;
    const Result_Step step(QStringLiteral("Crank Degrees ATDC - Open is too small for the Piston to Deck Clearance: "
                                          "the Distance to Port from Top of Cylinder must not be less than 0"));
    Set_Input_Result(p.Distance, *p.Distance_Value,
                     [&] { return twostroke::Port_Distance(*p.Degrees_Value, S.Stroke, S.Rod_Length, S.Deck_Clearance); });
}

// The opening angle (typed too: kept when refused), the duration and the open time.
void Form18::Port_Duration(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    const double d = Number_In(p.Distance);
    *p.Distance_Value = d;
    const Result_Step press(QStringLiteral("Engine RPM must be greater than 0"));
    if (!RPM_Above_Zero() || !Rod_Reaches() || !Port_In_Travel(d)) {
        Empty({p.Duration, p.Open_Time});
        if (!(S.RPM > 0)) Empty({Text22});
        return;
    }
    const double angle = Port_Opening_Angle(d, S.Stroke, S.Rod_Length, S.Deck_Clearance);
    const double duration = twostroke::Port_Duration(angle);
    const double time = Degrees_Time(duration, S.RPM);
    if (Show_Input_Result(p.Degrees, true, angle)) *p.Degrees_Value = angle;
    Show_Result(p.Duration, true, duration);
    Show_Result(p.Open_Time, true, time);
    Show_Rev_Time();
}

void Form18::Command1_Click() { Port_Distance(0); }
void Form18::Command3_Click() { Port_Distance(1); }
void Form18::Command5_Click() { Port_Distance(2); }
void Form18::Command2_Click() { Port_Duration(0); }
void Form18::Command4_Click() { Port_Duration(1); }
void Form18::Command6_Click() { Port_Duration(2); }

// ------------------------------------------------------------ blowdown

// The exhaust port opens first and stands above the transfer port: the blowdown
// degrees, time and distance are 0 or above. Each is given from what it needs.
void Form18::Command7_Click() {
    auto& S = Shared;
    Read_Inputs();
    S.Two_S_Exhaust_Degrees = Number_In(Text47);
    S.Two_S_Transfer_Degrees = Number_In(Text14);
    S.Two_S_Exhaust_Distance = Number_In(Text48);
    S.Two_S_Transfer_Distance = Number_In(Text13);
    const Result_Step press(QStringLiteral("Engine RPM must be greater than 0"));
    bool degrees = false;
    double blowdown = 0;
    {
        const Result_Step step(QStringLiteral("Crank Degrees ATDC - Open of the Transfer port must not be less than the "
                                              "Exhaust's: the exhaust port opens first"));
        degrees = Show_Result(Text17, Set(blowdown, [&] { return S.Two_S_Transfer_Degrees - S.Two_S_Exhaust_Degrees; }),
                              blowdown);
    }
    double time = 0;
    Show_Result(Text18, degrees && RPM_Above_Zero() && Set(time, [&] { return Degrees_Time(blowdown, S.RPM); }), time);
    {
        const Result_Step step(QStringLiteral("Distance to Port from Top of Cylinder of the Transfer port must not be "
                                              "less than the Exhaust's: the exhaust port stands above it"));
        double distance = 0;
        Show_Result(Text19,
                    Set(distance, [&] { return S.Two_S_Transfer_Distance - S.Two_S_Exhaust_Distance; }), distance);
    }
    Show_Rev_Time();
}

// ------------------------------------------------------------ compression ratios

// The trapped ratio (typed too: kept when refused), the effective cylinder volume
// and the trapped volume, all three or none; the swept volume needs only the
// bore and the stroke.
void Form18::Command8_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral("Bore must be greater than 0"));
    const double cr = Number_In(Text20);
    S.Compression_Ratio = cr;
    Read_Inputs();
    S.Two_S_Exhaust_Distance = Number_In(Text48);
    const double d = S.Two_S_Exhaust_Distance;
    Show_Swept_Volume();
    if (!Ratio_Above_One(cr) || !Bore_Above_Zero() || !Port_In_Travel(d, true)) {
        Empty({Text30, Text31});
        return;
    }
    const double dcr = Dynamic_CR(d, S.Deck_Clearance, cr, S.Stroke);
    const double effective = Bore_Volume(S.Bore, d, Metric());
    const double trapped = rt::Finite(rt::Div(Cylinder_Volume_CC(), cr - 1));
    // The three figures together, or none of them.
    if (!Box_Can_Show(Text21, dcr)) {
        Refuse("Distance to Port from Top of Cylinder must be greater than the Piston to Deck Clearance");
        Empty({Text30, Text31});
        return;
    }
    if (!Box_Can_Show(Text30, effective) || !Box_Can_Show(Text31, trapped)) {
        Refuse_Figure(Text31);
        Empty({Text30, Text31});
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
    const Result_Step step(QStringLiteral("Piston to Deck Clearance is too far below 0: the Distance to Port from Top "
                                          "of Cylinder must not be less than 0"));
    Set_Input_Result(Text48, S.Two_S_Exhaust_Distance,
                     [&] { return Exhaust_Distance_From_Ratios(dcr, cr, S.Stroke, S.Deck_Clearance); });
}

// ------------------------------------------------------------ time-areas

// The port's time-area and angle-area from its area, its open time and duration
// (which its Duration button writes) and the swept volume.
void Form18::Port_Time_Area(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    Read_Inputs();
    const double area = Number_In(p.Area);
    const double time = Number_In(p.Open_Time);
    const double duration = Number_In(p.Duration);
    const Result_Step press(QStringLiteral("Bore must be greater than 0"));
    if (!Bore_Above_Zero()) {
        Empty({Text29, p.Time_Area, p.Angle_Area});
        return;
    }
    const twostroke::Port_Time_Area t = Time_Area(S.Bore, S.Stroke, area, time, duration, Metric());
    if (!Show_Result(Text29, true, t.Swept_Volume) ||
        !(area > 0 || Refuse("Total Port Area must be greater than 0"))) {
        Empty({p.Time_Area, p.Angle_Area});
        return;
    }
    const char* never_open = "The port is never open: its Distance to Port from Top of Cylinder must be less than the "
                             "Stroke more than the Piston to Deck Clearance (press its Duration button again)";
    {
        const Result_Step step(QString::fromLatin1(never_open));
        Show_Result(p.Time_Area, time > 0 || Refuse(never_open), t.Time_Area);
        Show_Result(p.Angle_Area, duration > 0 || Refuse(never_open), t.Angle_Area);
    }
}

void Form18::Command11_Click() { Port_Time_Area(0); }
void Form18::Command12_Click() { Port_Time_Area(1); }
void Form18::Command13_Click() { Port_Time_Area(2); }

// The estimates from a BMEP above 0; the blowdown needs more: from 0.694385 bar.
void Form18::Command18_Click() {
    auto& S = Shared;
    Set(S.BMEP, Text33);
    const Result_Step press(QStringLiteral("BMEP must be greater than 0"));
    double bar = 0;
    const bool ok = (S.BMEP > 0 || Refuse("BMEP must be greater than 0")) &&
                    Set(bar, [&] { return BMEP_In_Bar(S.BMEP, S.Metric_Flag != 0); });
    const Time_Area_Estimate e = ok ? Time_Areas_From_BMEP(bar) : Time_Area_Estimate{};
    Show_Result(Text43, ok, e.Inlet);
    Show_Result(Text44, ok, e.Exhaust);
    {
        // The BMEP at which the blowdown estimate reaches 0.
        const double least = (1.75 / 0.8187 - 0.5684) / (1 / 0.8187 + 1.0383);
        const QString figure = S.Metric_Flag != 0 ? Fmt_Max8(least) + QStringLiteral(" bar")
                                                  : Fmt_Max8(least / units::factor::Bar_Per_PSI) + QStringLiteral(" psi");
        const Result_Step step(QStringLiteral("BMEP must be greater than ") + figure + QStringLiteral(" for a Blowdown TA"));
        Show_Result(Text45, ok, e.Blowdown);
    }
    Show_Result(Text46, ok, e.Transfer);
}

void Form18::Command19_Click() {
    const Result_Step press(QStringLiteral("Horse Power must be greater than 0"));
    if (BMEP_From_Power()) {
        Command18_Click();
        return;
    }
    // The estimates from the power need the BMEP just computed: none, when it failed.
    Empty({Text43, Text44, Text45, Text46});
}

// ------------------------------------------------------------ BMEP and piston speed

void Form18::Command14_Click() { BMEP_From_Power(); }

// The BMEP box is typed too ("TA's from BMEP" reads it): a BMEP that cannot be
// computed leaves its text and the shared BMEP as they were. The swept volume
// needs the bore and the stroke only, the piston speed the stroke and the RPM.
bool Form18::BMEP_From_Power() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Horse_Power, Text32);
    Set(S.Number_of_Cylinders, Text50);
    const Result_Step press(QStringLiteral("Horse Power must be greater than 0"));
    const bool inputs = (S.Horse_Power > 0 || Refuse("Horse Power must be greater than 0")) &&
                        (S.Number_of_Cylinders > 0 || Refuse("Number of Cylinders must be greater than 0")) &&
                        Bore_Above_Zero() && RPM_Above_Zero();
    bool ok = false;
    if (inputs) {
        const Result_Step step(QStringLiteral("Horse Power is too small: the BMEP must be greater than 0"));
        ok = Set_Input_Result(Text33, S.BMEP, [&] {
            return Two_Stroke_BMEP(S.Horse_Power, S.Number_of_Cylinders, S.Bore, S.Stroke, S.RPM, Metric());
        });
    }
    Show_Swept_Volume();
    double speed = 0;
    const Result_Step step(QStringLiteral("Engine RPM must be greater than 0"));
    Show_Result(Text34, RPM_Above_Zero() && Set(speed, [&] { return Piston_Speed(S.Stroke, S.RPM, Metric()); }),
                speed);
    return ok;
}
