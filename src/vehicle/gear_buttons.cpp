// The calculation buttons of the gear / tire / speed window. Each reads its boxes
// into the shared values with errors ignored, calls the arithmetic of
// vehicle/gearing.h and shows the result through the one result helper: a result
// that cannot be formed, or a figure outside its box's figures, leaves a result
// box empty and a box other buttons read as it was (text and value), and the
// press says once which input to change.
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/report_box.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/unit_factors.h"
#include "common/show_result.h"
#include "common/unit_switch.h"
#include "runtime/dialogs.h"
#include "vehicle/gear_window.h"
#include "vehicle/gearing.h"
#include "vehicle/ratio_boxes.h"

using rt::Set;
namespace g = gearing;

namespace {

// The formulas take US units (inches, miles, feet, mph); the boxes and their
// shared values hold the program's units.
double US(const double& value) { return units::US_Value(value); }

// A result of the step that could not be shown (a formula that failed, a figure
// outside its box) says the step's message, once a press.
bool Said(bool shown, Result_Step& step) {
    if (!shown) step.Refuse();
    return shown;
}

// A label shows Fmt(value), or nothing when the value could not be formed.
template <class Fn>
void Show_Label(rt::Label* l, Fn&& value, QString (*Fmt)(double)) {
    QString text;
    rt::Try([&] { text = Fmt(rt::Finite(value())); });
    l->Set_Caption(text);
}

}  // namespace

// ------------------------------------------------------------ speed and engine speed

void Form5::Command1_Click() {
    Set(Shared.RPM, Text17);
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.Tire_Diameter, Text21);
    const bool primary_ok = Read_Gear_Ratios();
    const double primary = Check2->Value() == 1 ? Shared.Primary_Drive : 1.0;
    for (int k = 1; k <= 10; ++k)
        Show_Label(
            Label2[size_t(29 + k)],
            [&] {
                if (!primary_ok) return std::nan("");  // no primary ratio, no speeds
                const double r = Ratio(k);
                if (!(r > 0)) return 0.0;
                // The formulas take inches and give mph; the boxes hold the program's units.
                const double speed =
                    g::Speed_At_RPM(US(Shared.Tire_Diameter), Shared.RPM, r * Shared.Rear_Gear_Ratio * primary);
                return units::From_US(Shared.MPH, speed);
            },
            Fmt_F5);
}

void Form5::Command2_Click() {
    const double v = Read_Speed();
    Set(Shared.Rear_Gear_Ratio, Text18);
    Result_Step step(QStringLiteral("MPH, Rear Gear Ratio and Tire Diameter must be greater than 0"));
    double drive = Shared.Rear_Gear_Ratio;
    if (Check2->Value() == 1) {
        if (!Read_Primary_Drive()) return;
        drive = Shared.Rear_Gear_Ratio * Shared.Primary_Drive;
    }
    Set(Shared.Tire_Diameter, Text21);
    Said(Set_Input_Result(Text17, Shared.RPM, [&] { return g::RPM_At_Speed(v, drive, US(Shared.Tire_Diameter)); },
                          Fmt_P2),
         step);
    Read_Gear_Ratios();
    // The engine speed in each gear at that road speed, in the shift column.
    for (int k = 1; k <= 9; ++k)
        Show_Label(Label2[size_t(49 + k)],
                   [&] { return g::RPM_At_Speed(v, drive * Ratio(k), US(Shared.Tire_Diameter)); }, Fmt_P2);
}

void Form5::Command5_Click() {
    Set(Shared.RPM, Text17);
    Read_Gear_Ratios();
    for (int k = 1; k <= 9; ++k) {
        QString row;
        rt::Try([&] { row = g::RPM_After_Text(Shared.RPM, Ratio(k), Ratio(k + 1)); });
        Label2[size_t(49 + k)]->Set_Caption(row);
    }
}

void Form5::Command15_Click() {
    Set(Shared.Peak_Torque_RPM, Text19);
    Read_Gear_Ratios();
    for (int k = 1; k <= 9; ++k)
        Show_Label(Label2[size_t(49 + k)], [&] { return g::Shift_RPM(Shared.Peak_Torque_RPM, Ratio(k), Ratio(k + 1)); },
                   Fmt_P2);
}

// The slip has a sign: a car faster than its engine turns it (coasting) slips
// below 0. A road speed below 0, or no engine speed, gear or tire, gives none.
void Form5::Command21_Click() {
    const double v = Read_Speed();
    Set(Shared.RPM, Text17);
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.Tire_Diameter, Text21);
    Read_Gear_Ratios();
    Result_Step step(QStringLiteral("RPM, Rear Gear Ratio and Tire Diameter must be greater than 0, and MPH not less "
                                    "than 0"));
    if (!(v >= 0 && Shared.RPM > 0 && Shared.Rear_Gear_Ratio > 0 && Shared.Tire_Diameter > 0)) {
        Text41->Set_Text(QString());
        step.Refuse();
        return;
    }
    Said(Set_Result(Text41, Shared.Converter_Slippage,
                    [&] {
                        return g::Converter_Slippage(v, Shared.RPM, Shared.Rear_Gear_Ratio, US(Shared.Tire_Diameter),
                                                     Ratio(10));
                    },
                    Fmt_F5),
         step);
}

// ------------------------------------------------------------ final drive, tires, speedometer

void Form5::Command6_Click() {
    const double v = Read_Speed();
    Set(Shared.RPM, Text17);
    Set(Shared.Tire_Diameter, Text21);
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    Result_Step step(QStringLiteral("MPH, RPM, Tire Diameter and the 1st Trans Ratio must be greater than 0"));
    double ratio = 0;
    bool ok = Set(ratio, [&] { return g::Rear_Ratio_Needed(v, Shared.RPM, US(Shared.Tire_Diameter), Ratio(1)); });
    const bool primary = Read_Primary_Drive();
    if (!primary) return;
    if (ok && Check2->Value() == 1) ok = Set(ratio, [&] { return rt::Div(ratio, Shared.Primary_Drive); });
    if (Said(Show_Input_Result(Text18, ok, ratio, Fmt_F5), step)) Shared.Rear_Gear_Ratio = ratio;
}

void Form5::Command7_Click() {
    Set(Shared.Ring_Gear, Text29);
    Set(Shared.Pinion_Gear, Text30);
    Result_Step step(QStringLiteral("Ring Gear and Pinion Gear must be greater than 0"));
    Said(Set_Input_Result(Text18, Shared.Rear_Gear_Ratio, [] { return rt::Div(Shared.Ring_Gear, Shared.Pinion_Gear); },
                          Fmt_F5),
         step);
}

void Form5::Command8_Click() {
    const double v = Read_Speed();
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.New_Rear_Gear_Ratio, Text34);
    Set(Shared.Tire_Diameter, Text21);
    Result_Step step(QStringLiteral("MPH, Rear Gear Ratio, New Rear Gear Ratio and Tire Diameter must be greater "
                                    "than 0"));
    if (!Read_Primary_Drive()) {
        Text39->Set_Text(QString());
        return;
    }
    const double p = Check2->Value() == 1 ? Shared.Primary_Drive : 1.0;
    double rpm = 0, new_rpm = 0;
    const bool ok = Set(rpm, [&] { return g::RPM_At_Speed(v, Shared.Rear_Gear_Ratio * p, US(Shared.Tire_Diameter)); });
    const bool new_ok =
        Set(new_rpm, [&] { return g::RPM_At_Speed(v, Shared.New_Rear_Gear_Ratio * p, US(Shared.Tire_Diameter)); });
    if (Said(Show_Input_Result(Text17, ok, rpm, Fmt_P2), step)) Shared.RPM = rpm;
    if (Said(Show_Result(Text39, new_ok, new_rpm, Fmt_P2), step)) Shared.New_RPM = new_rpm;
}

void Form5::Command9_Click() {
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.Tire_Diameter, Text21);
    Set(Shared.New_Tire_Diameter, Text35);
    Result_Step step(QStringLiteral("Rear Gear Ratio, Tire Diameter and New Tire Diameter must be greater than 0"));
    // Tires of no size change no gear and make no speedometer error.
    if (!(Shared.Tire_Diameter > 0 && Shared.New_Tire_Diameter > 0)) {
        Text40->Set_Text(QString());
        step.Refuse();
        return;
    }
    g::Tire_Change change;
    const bool ok = rt::Try(
        [&] { change = g::Change_Tires(Shared.Rear_Gear_Ratio, Shared.Tire_Diameter, Shared.New_Tire_Diameter); });
    if (Said(Show_Input_Result(Text34, ok, change.New_Rear_Gear_Ratio, Fmt_F5), step))
        Shared.New_Rear_Gear_Ratio = change.New_Rear_Gear_Ratio;
    Said(Show_Result(Text40, ok, change.Speedometer_Error, Fmt_F5), step);
}

void Form5::Command14_Click() {
    Set(Shared.Track_Time, Text32);
    Result_Step step(QStringLiteral("Track / Lap Time must be greater than 0"));
    // The speed over one mile, in mph; the box and its value hold the program's units.
    double speed = 0;
    const bool ok = Set(speed, [] { return units::From_US(Shared.MPH, g::Lap_Speed(1, Shared.Track_Time)); });
    if (Said(Show_Input_Result(Text1, ok, speed, Fmt_F5), step)) Shared.MPH = speed;
}

// A tire's diameter from its width, aspect ratio and wheel: into the box, which
// other buttons read too, and its value; one that cannot be formed keeps both.
void Form5::Tire_Diameter_Into(rt::TextBox* box, double& diameter, const QString& change) {
    Set(Shared.Tire_Width, Text28);
    Set(Shared.Wheel_Diameter, Text36);
    Set(Shared.Aspect_Ratio, Text37);
    Result_Step step(change);
    Said(Set_Input_Result(box, diameter,
                          [&diameter] {
                              return units::From_US(diameter, g::Metric_Tire_Diameter(Shared.Tire_Width,
                                                                                      Shared.Aspect_Ratio,
                                                                                      US(Shared.Wheel_Diameter)));
                          },
                          Fmt_F5),
         step);
}

void Form5::Command16_Click() {
    Tire_Diameter_Into(Text21, Shared.Tire_Diameter,
                       QStringLiteral("Tire Width, Aspect Ratio and Wheel Diameter must leave a Tire Diameter greater "
                                      "than 0"));
}

void Form5::Command17_Click() {
    Tire_Diameter_Into(Text35, Shared.New_Tire_Diameter,
                       QStringLiteral("Tire Width, Aspect Ratio and Wheel Diameter must leave a New Tire Diameter "
                                      "greater than 0"));
}

void Form5::Command23_Click() {
    Set(Shared.Tire_Rolling_Radius, Text73);
    Result_Step step(QStringLiteral("Tire Radius, Rear Gear Ratio and the 1st Trans Ratio must be greater than 0"));
    if (!Read_Gear_Ratios()) {
        Text74->Set_Text(QString());
        return;
    }
    double effective = 0;
    Said(Show_Result(Text74, Set(effective, [&] {
                         return g::Effective_Rear_Ratio(Overall_Rear_Ratio, Ratio(1), US(Shared.Tire_Rolling_Radius));
                     }),
                     effective, Fmt_F5),
         step);
}

// ------------------------------------------------------------ lap speed and time

void Form5::Command10_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    Set(Shared.Track_Size, Text31);
    Set(Shared.Track_Time, Text32);
    Result_Step step(QStringLiteral("Track Size and Track / Lap Time must be greater than 0"));
    Said(Set_Input_Result(Text1, Shared.MPH, [] { return g::Lap_Speed(Shared.Track_Size, Shared.Track_Time); },
                          Fmt_F5),
         step);
}

void Form5::Command11_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    const double v = Read_Speed();
    Set(Shared.Track_Size, Text31);
    Result_Step step(QStringLiteral("Track Size and MPH must be greater than 0"));
    Said(Set_Input_Result(Text32, Shared.Track_Time, [&] { return g::Lap_Time(US(Shared.Track_Size), v); }, Fmt_F5),
         step);
}

void Form5::Command12_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    const double v = Read_Speed();
    Set(Shared.Track_Time, Text32);
    Result_Step step(QStringLiteral("MPH and Track / Lap Time must be greater than 0"));
    Said(Set_Input_Result(
             Text31, Shared.Track_Size,
             [&] { return units::From_US(Shared.Track_Size, g::Track_Size_Of(v, Shared.Track_Time)); }, Fmt_F5),
         step);
}

void Form5::Command22_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    Shared.Report_Text.clear();
    Set(Shared.Track_Size, Text31);
    Set(Shared.Every_X_Seconds, Text44);
    Set(Shared.Start_Seconds, Text42);
    Set(Shared.End_Seconds, Text43);
    const g::Lap_Chart chart = g::Build_Lap_Chart(Shared.Track_Size, rt::Str_Locale(Shared.Track_Size),
                                                  Shared.Start_Seconds, Shared.End_Seconds, Shared.Every_X_Seconds);
    if (chart.Fault) Shared.Report_Text = chart.Text;
    else {
        Begin_Report();
        Shared.Report_Text += chart.Text;
    }
    Show_Report_Box(Text58);
}

// ------------------------------------------------------------ accelerations in g

// Each g figure is a size of an acceleration: above 0.
void Form5::Command13_Click() {
    Set(Shared.Track_Time, Text32);
    Set(Shared.Turn_Radius, Text38);
    Result_Step step(QStringLiteral("Turn Radius and Track / Lap Time must be greater than 0"));
    Said(Set_Result(Text33, Shared.Skid_Pad_Gs, [] { return g::Skid_Pad_Gs(US(Shared.Turn_Radius), Shared.Track_Time); },
                    Fmt_F5),
         step);
}

void Form5::Command18_Click() {
    const double v = Read_Speed();
    Set(Shared.Turn_Radius, Text38);
    Result_Step step(QStringLiteral("MPH and Turn Radius must be greater than 0"));
    Said(Set_Result(Text33, Shared.Skid_Pad_Gs, [&] { return g::Cornering_Gs(v, US(Shared.Turn_Radius)); }, Fmt_F5),
         step);
}

// The Track Size is here the distance from rest: feet in US units, metres in
// metric units (the box's kilometres and miles are those of the lap buttons).
void Form5::Command19_Click() {
    units::Use_Track_In_Feet(true);  // the track size is a distance from rest in feet
    Set(Shared.Track_Size, Text31);
    Set(Shared.Track_Time, Text32);
    const double feet = Shared.Metric_Flag == 1 ? Shared.Track_Size / units::factor::Metres_Per_Foot : Shared.Track_Size;
    Result_Step step(QStringLiteral("Track Size and Track / Lap Time must be greater than 0"));
    Said(Set_Result(Text33, Shared.Skid_Pad_Gs, [&] { return g::Average_Acceleration_Gs(feet, Shared.Track_Time); },
                    Fmt_F5),
         step);
}

void Form5::Command20_Click() {
    Set(Shared.Track_Time, Text32);
    const double v = Read_Speed();
    Result_Step step(QStringLiteral("MPH and Track / Lap Time must be greater than 0"));
    Said(Set_Result(Text33, Shared.Skid_Pad_Gs, [&] { return g::Average_Speed_Change_Gs(v, Shared.Track_Time); },
                    Fmt_F5),
         step);
}

// ------------------------------------------------------------ gear-ratio estimates and series

void Form5::Command3_Click() {
    const double v = Read_Speed();
    const double hp = Read_Horse_Power();
    Set(Shared.Tire_Width, Text28);
    double first = 0;
    const bool ok = Set(first, [&] { return g::First_Gear_Needed(v, Shared.Tire_Width, hp, false); });
    Show_First_Gear(ok, first);
}

void Form5::Command4_Click() {
    const double v = Read_Speed();
    const double hp = Read_Horse_Power();
    Set(Shared.Tire_Width, Text28);
    double first = 0;
    const bool ok = Set(first, [&] { return g::First_Gear_Needed(v, Shared.Tire_Width, hp, true); });
    Show_First_Gear(ok, first);
}

// The first-gear ratio box shows the estimate, and the first gear holds it: the
// box shows the ratio held, and the next button that reads the ratios takes it.
void Form5::Show_First_Gear(bool ok, double first) {
    Result_Step step(QStringLiteral("MPH, Tire Width and Horsepower must be greater than 0"));
    if (Said(Show_Input_Result(Text2[0], ok, first, Fmt_F5), step)) Shared.Trans_Ratios[0] = first;
}

bool Form5::Show_Ratios(const std::array<double, 10>& r, int first, int last) {
    // The ratio boxes are read by the other gear buttons: a series with a ratio
    // they cannot show leaves every one of them as it was.
    for (int k = first; k <= last; ++k)
        if (!Box_Can_Show(Text2[size_t(k - 1)], r[size_t(k - 1)], Fmt_F5)) {
            Refuse_Figure(Text2[size_t(k - 1)]);
            return false;
        }
    for (int k = first; k <= last; ++k)
        if (Show_Input_Result(Text2[size_t(k - 1)], true, r[size_t(k - 1)], Fmt_F5))
            Shared.Trans_Ratios[size_t(k - 1)] = r[size_t(k - 1)];
    return true;
}

void Form5::Command24_Click() {
    double drop = 0;
    const bool drop_ok = Set(drop, [this] { return Num(Text75->Text()) / 100; });
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    {
        Result_Step step(QStringLiteral("Trans Drop % and the 1st Trans Ratio must be greater than 0"));
        std::array<double, 10> series{};
        // The ratio boxes are read by the other gear buttons: no series keeps them as they are.
        double low = 0;
        const bool ready = drop_ok && drop > 0 && rt::Set(low, [this] { return Ratio(1); }) && low > 0;
        if (!ready || !rt::Try([&] { series = g::Ratio_Series_Down(low, drop); }) || !Show_Ratios(series, 2, 10))
            step.Refuse();
    }
    Command5_Click();
}

void Form5::Command25_Click() {
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    double high = 0;
    double gears = 0;
    Set(high, Text2[8]);
    Set(gears, [this] { return rt::Int(Box_Read_Figure(Text2[9])); });
    if (gears < 3 || gears > 10) {
        Refuse_Step(QStringLiteral("Number of Trans Grears must be between 3 and 10"));
        return;
    }
    // The drop box is read by "Trans G Drop %" and "Trans G Up %": no drop keeps it.
    Result_Step step(QStringLiteral("The 1st and the 9th Trans Ratios must be greater than 0"));
    double drop = 0;
    if (!Said(Set(drop, [&] { return rt::Finite(g::Spread_Drop(Ratio(1), high, int(gears)) * 100); }) &&
                  Show_Input_Result(Text75, true, drop, Fmt_F5),
              step))
        return;
    Command24_Click();
}

void Form5::Command30_Click() {
    double drop = 0;
    const bool drop_ok = Set(drop, [this] { return Num(Text75->Text()) / 100; });
    Read_Ratio_Box(Shared.Trans_Ratios[9], Text2[9]);
    {
        Result_Step step(QStringLiteral("Trans Drop % and the 10th Trans Ratio must be greater than 0"));
        std::array<double, 10> series{};
        double high = 0;
        const bool ready = drop_ok && drop > 0 && rt::Set(high, [this] { return Ratio(10); }) && high > 0;
        if (!ready || !rt::Try([&] { series = g::Ratio_Series_Up(high, drop); }) || !Show_Ratios(series, 1, 9))
            step.Refuse();
    }
    Command5_Click();
}

void Form5::Command29_Click() {
    Frame8->show();
    Frame8->raise();
}

void Form5::Command26_Click() {
    // A tooth box that holds no number counts as 0 teeth.
    auto teeth = [](const rt::TextBox* b) {
        double v = 0;
        Set(v, b);
        return v;
    };
    std::array<double, 10> cluster{}, output{};
    for (size_t i = 0; i < 10; ++i) {
        cluster[i] = teeth(Text11[i]);
        output[i] = teeth(Text12[i]);
    }
    std::array<double, 10> ratios{};
    // Tooth counts that give no ratios leave the ratio boxes, which other buttons read, as they are.
    Result_Step step(QStringLiteral("The Input Cluster and Input Shaft Gear Tooth Counts, and the 1st gear's Cluster "
                                    "and Output Shaft Gear Tooth Counts, must be greater than 0"));
    if (!rt::Try([&] { ratios = g::Tooth_Count_Ratios(cluster, output, teeth(Text13), teeth(Text14)); }) ||
        !Show_Ratios(ratios, 1, 10))
        step.Refuse();
}

void Form5::Command27_Click() {
    for (rt::TextBox* b : Text11) b->Set_Text(QStringLiteral("0"));
    for (rt::TextBox* b : Text12) b->Set_Text(QStringLiteral("0"));
    Text13->Set_Text(QStringLiteral("0"));
    Text14->Set_Text(QStringLiteral("0"));
}

void Form5::Command28_Click() { Frame8->hide(); }
