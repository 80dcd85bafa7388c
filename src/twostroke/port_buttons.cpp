// The port timing window's port buttons: distance from angle and angle from
// distance, blowdown, the compression ratios, port time-areas, BMEP and the
// time-area estimates.
//
// An input that leaves a figure undefined or outside what it can be (RPM 0, a
// ratio not above 1, a port beyond the piston's travel, a bore of 0, a box that
// holds no number, a figure too large for the formula) is said once per press,
// in the window's words, naming the input to change. The press is refused then
// and commits nothing (common/press_step.h): the boxes other buttons read (the
// typed distances, angles, ratios and the BMEP) keep their texts and values, and
// the press's own results are left empty, never showing a figure of an earlier
// press. Each step checks what it needs before it writes a figure into a box
// that other buttons read, so a refused press solves no box.
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <initializer_list>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_factors.h"
#include "twostroke/port_timing_window.h"
#include "twostroke/step_inputs.h"

using rt::Set;
using namespace twostroke;

namespace {
bool Metric() { return Shared.Metric_Flag == 1; }

bool Refuse(const char* Change) { return Refuse_Step(QString::fromLatin1(Change)); }

bool RPM_Above_Zero() { return Shared.RPM > 0 || Refuse("Engine RPM must be greater than 0"); }
bool Ratio_Above_One(double CR) { return CR > 1 || Refuse("Compression Ratio must be greater than 1"); }
bool Dynamic_Ratio_Above_One(double DCR) { return DCR > 1 || Refuse("Dynamic Comp Ratio must be greater than 1"); }
const char* const Rod_Too_Short = "Rod Length must be greater than half the Stroke";
bool Rod_Reaches() { return Shared.Rod_Length >= Shared.Stroke / 2 || Refuse(Rod_Too_Short); }
const char* const Port_Beyond_Travel =
    "Distance to Port from Top of Cylinder must be from the Piston to Deck Clearance to the Stroke more";
// A port the piston uncovers: below the deck clearance, at most a stroke below it.
// `Open`: strictly below it (a port at the top of the travel traps nothing).
bool Port_In_Travel(double d, bool Open = false) {
    const auto& S = Shared;
    const double s = d - S.Deck_Clearance;
    if ((Open ? s > 0 : s >= 0) && s <= S.Stroke) return true;
    return Refuse(Open ? "Distance to Port from Top of Cylinder must be greater than the Piston to Deck Clearance, and "
                         "at most the Stroke more"
                       : Port_Beyond_Travel);
}
bool Bore_Above_Zero() { return Shared.Bore > 0 || Refuse("Bore must be greater than 0"); }
// Leaves the results of a refused press empty.
void Empty(std::initializer_list<rt::TextBox*> Boxes) {
    for (rt::TextBox* b : Boxes) Show_Result(b, false, 0);
}

// The captions of the engine figures, as a refusal names them.
QString Bore() { return QStringLiteral("Bore"); }
QString Stroke() { return QStringLiteral("Stroke"); }
QString Rod() { return QStringLiteral("Rod Length"); }
QString Deck() { return QStringLiteral("Piston to Deck Clearance"); }
QString RPM() { return QStringLiteral("Engine RPM"); }
QString Ratio() { return QStringLiteral("Compression Ratio"); }
QString Dynamic_Ratio() { return QStringLiteral("Dynamic Comp Ratio"); }

// A column of a port's row, as a refusal names it: "Crank Degrees ATDC - Open of
// the Exhaust port".
QString Of_Port(const char* Column, const char* Port) {
    return QString::fromLatin1(Column) + QStringLiteral(" of the ") + QString::fromLatin1(Port) +
           QStringLiteral(" port");
}
QString Distance_Of(const char* Port) { return Of_Port("Distance to Port from Top of Cylinder", Port); }
QString Degrees_Of(const char* Port) { return Of_Port("Crank Degrees ATDC - Open", Port); }
}  // namespace

Form18::Port Form18::Port_Of(int port) const {
    auto& S = Shared;
    switch (port) {
    case 0:
        return {Text48, Text47, Text2, Text6, Text23, Text26, Text51, &S.Two_S_Exhaust_Distance,
                &S.Two_S_Exhaust_Degrees, "Exhaust"};
    case 1:
        return {Text8, Text9, Text11, Text12, Text24, Text27, Text52, &S.Two_S_Boost_Distance, &S.Two_S_Boost_Degrees,
                "Boost"};
    default:
        return {Text13, Text14, Text15, Text16, Text25, Text28, Text53, &S.Two_S_Transfer_Distance,
                &S.Two_S_Transfer_Degrees, "Transfer"};
    }
}

// ------------------------------------------------------------ port distance and duration

// The distance box is typed too (the duration button reads it): a distance that
// cannot be given keeps its text and value.
void Form18::Port_Distance(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    // The press says once what to change, whichever step finds it.
    const Result_Step press(QString::fromLatin1(Rod_Too_Short));
    Read_Inputs();
    double degrees = 0;
    if (!Read_Figure(p.Degrees, degrees, Degrees_Of(p.Name))) return;
    *p.Degrees_Value = degrees;
    if (!Rod_Reaches()) return;
    double distance = 0;
    if (!Set(distance, [&] { return twostroke::Port_Distance(degrees, S.Stroke, S.Rod_Length, S.Deck_Clearance); })) {
        Refuse_Beyond({{Stroke(), S.Stroke}, {Rod(), S.Rod_Length}, {Deck(), S.Deck_Clearance}}, QString::fromLatin1(Rod_Too_Short));
        return;
    }
    const Result_Step step(QStringLiteral("Crank Degrees ATDC - Open is too small for the Piston to Deck Clearance: "
                                          "the Distance to Port from Top of Cylinder must not be less than 0"));
    if (Show_Input_Result(p.Distance, true, distance)) *p.Distance_Value = distance;
}

// The opening angle (typed too: kept when refused), the duration and the open time.
void Form18::Port_Duration(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    const Result_Step press(QStringLiteral("Engine RPM must be greater than 0"));
    Read_Inputs();
    double d = 0;
    if (!Read_Figure(p.Distance, d, Distance_Of(p.Name))) return;
    *p.Distance_Value = d;
    if (!RPM_Above_Zero() || !Rod_Reaches() || !Port_In_Travel(d)) {
        Empty({p.Duration, p.Open_Time});
        if (!(S.RPM > 0)) Empty({Text22});
        return;
    }
    double angle = 0, duration = 0, time = 0;
    if (!Set(angle, [&] { return Port_Opening_Angle(d, S.Stroke, S.Rod_Length, S.Deck_Clearance); }) ||
        !Set(duration, [&] { return twostroke::Port_Duration(angle); }) ||
        !Set(time, [&] { return Degrees_Time(duration, S.RPM); })) {
        Refuse_Beyond({{Stroke(), S.Stroke}, {Rod(), S.Rod_Length}, {Distance_Of(p.Name), d}, {Deck(), S.Deck_Clearance}},
                      QString::fromLatin1(Port_Beyond_Travel));
        Empty({p.Duration, p.Open_Time});
        return;
    }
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
    const Result_Step press(QStringLiteral("Engine RPM must be greater than 0"));
    Read_Inputs();
    double exhaust_degrees = 0, transfer_degrees = 0, exhaust_distance = 0, transfer_distance = 0;
    if (!Read_Figure(Text47, exhaust_degrees, Degrees_Of("Exhaust")) ||
        !Read_Figure(Text14, transfer_degrees, Degrees_Of("Transfer")) ||
        !Read_Figure(Text48, exhaust_distance, Distance_Of("Exhaust")) ||
        !Read_Figure(Text13, transfer_distance, Distance_Of("Transfer")))
        return;
    S.Two_S_Exhaust_Degrees = exhaust_degrees;
    S.Two_S_Transfer_Degrees = transfer_degrees;
    S.Two_S_Exhaust_Distance = exhaust_distance;
    S.Two_S_Transfer_Distance = transfer_distance;
    const Named_Figure degrees_read[] = {{Degrees_Of("Exhaust"), exhaust_degrees}, {Degrees_Of("Transfer"), transfer_degrees}};
    bool degrees = false;
    double blowdown = 0;
    {
        const QString opens_first = QStringLiteral("Crank Degrees ATDC - Open of the Transfer port must not be less "
                                                   "than the Exhaust's: the exhaust port opens first");
        const Result_Step step(opens_first);
        const bool ok = Set(blowdown, [&] { return transfer_degrees - exhaust_degrees; }) ||
                        Refuse_Beyond({degrees_read[0], degrees_read[1]}, opens_first);
        degrees = Show_Result(Text17, ok, blowdown);
    }
    double time = 0;
    Show_Result(Text18,
                degrees && RPM_Above_Zero() &&
                    (Set(time, [&] { return Degrees_Time(blowdown, S.RPM); }) ||
                     Refuse_Beyond({degrees_read[0], degrees_read[1], {RPM(), S.RPM}},
                                   QStringLiteral("Engine RPM is too small for a Blowdown Time: enter a larger "
                                                  "Engine RPM"))),
                time);
    {
        const QString stands_above = QStringLiteral("Distance to Port from Top of Cylinder of the Transfer port must "
                                                    "not be less than the Exhaust's: the exhaust port stands above it");
        const Result_Step step(stands_above);
        double distance = 0;
        const bool ok = Set(distance, [&] { return transfer_distance - exhaust_distance; }) ||
                        Refuse_Beyond({{Distance_Of("Exhaust"), exhaust_distance},
                                       {Distance_Of("Transfer"), transfer_distance}},
                                      stands_above);
        Show_Result(Text19, ok, distance);
    }
    Show_Rev_Time();
}

// ------------------------------------------------------------ compression ratios

// The trapped ratio (typed too: kept when refused), the effective cylinder volume
// and the trapped volume, all three or none; the swept volume needs only the
// bore and the stroke.
void Form18::Command8_Click() {
    auto& S = Shared;
    const Result_Step press(QStringLiteral("Compression Ratio must be greater than 1"));
    double cr = 0;
    if (!Read_Figure(Text20, cr, Ratio())) return;
    S.Compression_Ratio = cr;
    Read_Inputs();
    double d = 0;
    if (!Read_Figure(Text48, d, Distance_Of("Exhaust"))) return;
    S.Two_S_Exhaust_Distance = d;
    const bool swept = Show_Swept_Volume();
    if (!swept || !Ratio_Above_One(cr) || !Bore_Above_Zero() || !Port_In_Travel(d, true)) {
        Empty({Text30, Text31});
        return;
    }
    double dcr = 0, effective = 0, trapped = 0;
    if (!Set(dcr, [&] { return Dynamic_CR(d, S.Deck_Clearance, cr, S.Stroke); }) ||
        !Set(effective, [&] { return Bore_Volume(S.Bore, d, Metric()); }) ||
        !Set(trapped, [&] { return rt::Div(Cylinder_Volume_CC(), cr - 1); })) {
        Refuse_Beyond({{Bore(), S.Bore}, {Stroke(), S.Stroke}, {Ratio(), cr}, {Distance_Of("Exhaust"), d},
                       {Deck(), S.Deck_Clearance}},
                      QStringLiteral("Compression Ratio is too near 1 for a Trapped Volume: enter a larger "
                                     "Compression Ratio"));
        Empty({Text30, Text31});
        return;
    }
    // The three figures together, or none of them.
    if (!Box_Can_Show(Text21, dcr)) {
        Refuse("Distance to Port from Top of Cylinder must be greater than the Piston to Deck Clearance");
        Empty({Text30, Text31});
        return;
    }
    if (!Box_Can_Show(Text30, effective) || !Box_Can_Show(Text31, trapped)) {
        Refuse(!Box_Can_Show(Text30, effective)
                   ? "Distance to Port from Top of Cylinder of the Exhaust port must not be less than 0"
                   : "Compression Ratio is too large for a Trapped Volume: enter a smaller Compression Ratio");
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
    const Result_Step press(QStringLiteral("Dynamic Comp Ratio must be greater than 1"));
    double dcr = 0;
    if (!Read_Figure(Text21, dcr, Dynamic_Ratio())) return;
    S.Dynamic_Compression_Ratio = dcr;
    Read_Inputs();
    double d = 0;
    if (!Read_Figure(Text48, d, Distance_Of("Exhaust"))) return;
    S.Two_S_Exhaust_Distance = d;
    if (!Dynamic_Ratio_Above_One(dcr) || !Port_In_Travel(d, true)) return;
    double cr = 0;
    if (!Set(cr, [&] { return CR_From_Dynamic(dcr, S.Stroke, d, S.Deck_Clearance); })) {
        Refuse_Beyond({{Dynamic_Ratio(), dcr}, {Stroke(), S.Stroke}, {Distance_Of("Exhaust"), d}, {Deck(), S.Deck_Clearance}},
                      QString::fromLatin1(Port_Beyond_Travel));
        return;
    }
    const Result_Step step(QStringLiteral("Dynamic Comp Ratio must be greater than 1"));
    if (Show_Input_Result(Text20, true, cr)) S.Compression_Ratio = cr;
}

void Form18::Command10_Click() {
    auto& S = Shared;
    const Result_Step press(QStringLiteral("Compression Ratio must be greater than 1"));
    double cr = 0, dcr = 0;
    if (!Read_Figure(Text20, cr, Ratio())) return;
    S.Compression_Ratio = cr;
    if (!Read_Figure(Text21, dcr, Dynamic_Ratio())) return;
    S.Dynamic_Compression_Ratio = dcr;
    Read_Inputs();
    // The exhaust port closes between the top and the bottom of the travel: the
    // trapped ratio lies above 1 and not above the ratio.
    if (!Ratio_Above_One(cr) || !Dynamic_Ratio_Above_One(dcr)) return;
    if (dcr > cr) {
        Refuse("Dynamic Comp Ratio must not be greater than the Compression Ratio");
        return;
    }
    double distance = 0;
    if (!Set(distance, [&] { return Exhaust_Distance_From_Ratios(dcr, cr, S.Stroke, S.Deck_Clearance); })) {
        Refuse_Beyond({{Dynamic_Ratio(), dcr}, {Ratio(), cr}, {Stroke(), S.Stroke}, {Deck(), S.Deck_Clearance}},
                      QStringLiteral("Compression Ratio is too near 1: enter a larger Compression Ratio"));
        return;
    }
    const Result_Step step(QStringLiteral("Piston to Deck Clearance is too far below 0: the Distance to Port from Top "
                                          "of Cylinder must not be less than 0"));
    if (Show_Input_Result(Text48, true, distance)) S.Two_S_Exhaust_Distance = distance;
}

// ------------------------------------------------------------ time-areas

// The port's time-area and angle-area from its area, its open time and duration
// (which its Duration button writes) and the swept volume.
void Form18::Port_Time_Area(int port) {
    auto& S = Shared;
    const Port p = Port_Of(port);
    const Result_Step press(QStringLiteral("Total Port Area must be greater than 0"));
    Read_Inputs();
    double area = 0, time = 0, duration = 0;
    if (!Read_Figure(p.Area, area, Of_Port("Total Port Area", p.Name))) return;
    // The open time and the duration are its Duration button's results.
    if (!Set(time, [&] { return rt::Finite(Box_Read_Figure(p.Open_Time)); }) ||
        !Set(duration, [&] { return rt::Finite(Box_Read_Figure(p.Duration)); })) {
        Refuse_Step(QStringLiteral("The ") + QString::fromLatin1(p.Name) +
                    QStringLiteral(" port has no Duration Degrees and Time Port open: press ") +
                    QString::fromLatin1(p.Name) + QStringLiteral(" Duration first"));
        return;
    }
    if (!Show_Swept_Volume() || !(area > 0 || Refuse("Total Port Area must be greater than 0"))) {
        Empty({p.Time_Area, p.Angle_Area});
        return;
    }
    twostroke::Port_Time_Area t;
    if (!rt::Try([&] { t = Time_Area(S.Bore, S.Stroke, area, time, duration, Metric()); })) {
        Refuse_Beyond({{Bore(), S.Bore}, {Stroke(), S.Stroke}, {Of_Port("Total Port Area", p.Name), area},
                       {Of_Port("Time Port open in Milli Seconds", p.Name), time},
                       {Of_Port("Duration Degrees", p.Name), duration}},
                      QStringLiteral("Total Port Area is too large for the Swept/Cylinder Volume: enter a smaller "
                                     "Total Port Area"));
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
    Time_Area_Estimate e;
    const bool ok = (S.BMEP > 0 || Refuse("BMEP must be greater than 0")) &&
                    ((Set(bar, [&] { return BMEP_In_Bar(S.BMEP, S.Metric_Flag != 0); }) &&
                      rt::Try([&] { e = Time_Areas_From_BMEP(bar); })) ||
                     Refuse_Beyond({{QStringLiteral("BMEP"), S.BMEP}},
                                   QStringLiteral("BMEP is too large for a time-area: enter a smaller BMEP")));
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
// computed leaves its text and the shared BMEP as they were. The BMEP is worked
// out over the swept volume, so a bore and stroke that give none the box can
// show give no BMEP either. The piston speed needs the stroke and the RPM only.
bool Form18::BMEP_From_Power() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Horse_Power, Text32);
    Set(S.Number_of_Cylinders, Text50);
    const Result_Step press(QStringLiteral("Horse Power must be greater than 0"));
    const bool inputs = (S.Horse_Power > 0 || Refuse("Horse Power must be greater than 0")) &&
                        (S.Number_of_Cylinders > 0 || Refuse("Number of Cylinders must be greater than 0")) &&
                        Bore_Above_Zero() && RPM_Above_Zero();
    const bool swept = Show_Swept_Volume();
    bool ok = false;
    if (inputs && swept) {
        double bmep = 0;
        if (Set(bmep, [&] { return Two_Stroke_BMEP(S.Horse_Power, S.Number_of_Cylinders, S.Bore, S.Stroke, S.RPM, Metric()); })) {
            const Result_Step step(QStringLiteral("Horse Power is too small: the BMEP must be greater than 0"));
            ok = Show_Input_Result(Text33, true, bmep);
            if (ok) S.BMEP = bmep;
        } else {
            Refuse_Beyond({{QStringLiteral("Horse Power"), S.Horse_Power},
                           {QStringLiteral("Number of Cylinders"), S.Number_of_Cylinders},
                           {Bore(), S.Bore},
                           {Stroke(), S.Stroke},
                           {RPM(), S.RPM}},
                          QStringLiteral("Horse Power is too large for a BMEP: enter a smaller Horse Power"));
        }
    }
    double speed = 0;
    const Result_Step step(QStringLiteral("Stroke and Engine RPM are too small for an Average Piston Speed: enter a "
                                          "larger Stroke or Engine RPM"));
    Show_Result(Text34,
                RPM_Above_Zero() && (Set(speed, [&] { return Piston_Speed(S.Stroke, S.RPM, Metric()); }) ||
                                     Refuse_Beyond({{Stroke(), S.Stroke}, {RPM(), S.RPM}},
                                                   QStringLiteral("Stroke and Engine RPM are too large for an Average "
                                                                  "Piston Speed: enter smaller figures"))),
                speed);
    return ok;
}
