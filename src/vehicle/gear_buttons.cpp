// The calculation buttons of the gear / tire / speed window. Each reads its boxes
// into the shared values with errors ignored, calls the arithmetic of
// vehicle/gearing.h and shows the result; a result that cannot be formed leaves
// its box or label empty.
#include <QString>
#include <QStringLiteral>
#include <array>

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
    Read_Gear_Ratios();
    const double primary = Check2->Value() == 1 ? Shared.Primary_Drive : 1.0;
    for (int k = 1; k <= 10; ++k)
        Show_Label(
            Label2[size_t(29 + k)],
            [&] {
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
    double drive = Shared.Rear_Gear_Ratio;
    if (Check2->Value() == 1) {
        Read_Primary_Drive();
        drive = Shared.Rear_Gear_Ratio * Shared.Primary_Drive;
    }
    Set(Shared.Tire_Diameter, Text21);
    Show_Input_Result(Text17, Set(Shared.RPM, [&] { return g::RPM_At_Speed(v, drive, US(Shared.Tire_Diameter)); }),
                Shared.RPM, Fmt_P2);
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

void Form5::Command21_Click() {
    const double v = Read_Speed();
    Set(Shared.RPM, Text17);
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.Tire_Diameter, Text21);
    Read_Gear_Ratios();
    Show_Result(Text41, Set(Shared.Converter_Slippage, [&] {
                    return g::Converter_Slippage(v, Shared.RPM, Shared.Rear_Gear_Ratio, US(Shared.Tire_Diameter),
                                                 Ratio(10));
                }),
                Shared.Converter_Slippage, Fmt_F5);
}

// ------------------------------------------------------------ final drive, tires, speedometer

void Form5::Command6_Click() {
    const double v = Read_Speed();
    Set(Shared.RPM, Text17);
    Set(Shared.Tire_Diameter, Text21);
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    bool ok = Set(Shared.Rear_Gear_Ratio,
                  [&] { return g::Rear_Ratio_Needed(v, Shared.RPM, US(Shared.Tire_Diameter), Ratio(1)); });
    Read_Primary_Drive();
    if (ok && Check2->Value() == 1)
        ok = Set(Shared.Rear_Gear_Ratio, [] { return rt::Div(Shared.Rear_Gear_Ratio, Shared.Primary_Drive); });
    Show_Input_Result(Text18, ok, Shared.Rear_Gear_Ratio, Fmt_F5);
}

void Form5::Command7_Click() {
    Set(Shared.Ring_Gear, Text29);
    Set(Shared.Pinion_Gear, Text30);
    Show_Input_Result(Text18, Set(Shared.Rear_Gear_Ratio, [] { return rt::Div(Shared.Ring_Gear, Shared.Pinion_Gear); }),
                Shared.Rear_Gear_Ratio, Fmt_F5);
}

void Form5::Command8_Click() {
    const double v = Read_Speed();
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.New_Rear_Gear_Ratio, Text34);
    Set(Shared.Tire_Diameter, Text21);
    Read_Primary_Drive();
    const double p = Check2->Value() == 1 ? Shared.Primary_Drive : 1.0;
    const bool ok =
        Set(Shared.RPM, [&] { return g::RPM_At_Speed(v, Shared.Rear_Gear_Ratio * p, US(Shared.Tire_Diameter)); });
    const bool new_ok = Set(Shared.New_RPM, [&] {
        return g::RPM_At_Speed(v, Shared.New_Rear_Gear_Ratio * p, US(Shared.Tire_Diameter));
    });
    Show_Input_Result(Text17, ok, Shared.RPM, Fmt_P2);
    Show_Result(Text39, new_ok, Shared.New_RPM, Fmt_P2);
}

void Form5::Command9_Click() {
    Set(Shared.Rear_Gear_Ratio, Text18);
    Set(Shared.Tire_Diameter, Text21);
    Set(Shared.New_Tire_Diameter, Text35);
    g::Tire_Change change;
    const bool ok = rt::Try(
        [&] { change = g::Change_Tires(Shared.Rear_Gear_Ratio, Shared.Tire_Diameter, Shared.New_Tire_Diameter); });
    if (ok) Shared.New_Rear_Gear_Ratio = change.New_Rear_Gear_Ratio;
    Show_Input_Result(Text34, ok, Shared.New_Rear_Gear_Ratio, Fmt_F5);
    Show_Result(Text40, ok, change.Speedometer_Error, Fmt_F5);
}

void Form5::Command14_Click() {
    Set(Shared.Track_Time, Text32);
    // The speed box is read by other buttons: no speed keeps what it shows.
    if (Set(Shared.MPH, [] { return g::Lap_Speed(1, Shared.Track_Time); })) Show_Speed();
}

void Form5::Command16_Click() {
    Set(Shared.Tire_Width, Text28);
    Set(Shared.Wheel_Diameter, Text36);
    Set(Shared.Aspect_Ratio, Text37);
    // The tire diameter is typed into too and read by other buttons: a diameter
    // that is no finite number keeps the box's text.
    Show_Input_Result(Text21, Set(Shared.Tire_Diameter, [] {
                    return units::From_US(Shared.Tire_Diameter,
                                          g::Metric_Tire_Diameter(Shared.Tire_Width, Shared.Aspect_Ratio,
                                                                  US(Shared.Wheel_Diameter)));
                }),
                Shared.Tire_Diameter, Fmt_F5);
}

void Form5::Command17_Click() {
    Set(Shared.Tire_Width, Text28);
    Set(Shared.Wheel_Diameter, Text36);
    Set(Shared.Aspect_Ratio, Text37);
    Show_Input_Result(Text35, Set(Shared.New_Tire_Diameter, [] {
                    return units::From_US(Shared.New_Tire_Diameter,
                                          g::Metric_Tire_Diameter(Shared.Tire_Width, Shared.Aspect_Ratio,
                                                                  US(Shared.Wheel_Diameter)));
                }),
                Shared.New_Tire_Diameter, Fmt_F5);
}

void Form5::Command23_Click() {
    Set(Shared.Tire_Rolling_Radius, Text73);
    Read_Gear_Ratios();
    double effective = 0;
    Show_Result(Text74, Set(effective, [&] {
                    return g::Effective_Rear_Ratio(Overall_Rear_Ratio, Ratio(1), US(Shared.Tire_Rolling_Radius));
                }),
                effective, Fmt_F5);
}

// ------------------------------------------------------------ lap speed and time

void Form5::Command10_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    Set(Shared.Track_Size, Text31);
    Set(Shared.Track_Time, Text32);
    Show_Input_Result(Text1, Set(Shared.MPH, [] { return g::Lap_Speed(Shared.Track_Size, Shared.Track_Time); }), Shared.MPH,
                Fmt_F5);
}

void Form5::Command11_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    const double v = Read_Speed();
    Set(Shared.Track_Size, Text31);
    Show_Input_Result(Text32, Set(Shared.Track_Time, [&] { return g::Lap_Time(US(Shared.Track_Size), v); }),
                Shared.Track_Time, Fmt_F5);
}

void Form5::Command12_Click() {
    units::Use_Track_In_Feet(false);  // the track size is a track in miles
    const double v = Read_Speed();
    Set(Shared.Track_Time, Text32);
    Show_Input_Result(Text31,
                Set(Shared.Track_Size,
                    [&] { return units::From_US(Shared.Track_Size, g::Track_Size_Of(v, Shared.Track_Time)); }),
                Shared.Track_Size, Fmt_F5);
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

void Form5::Command13_Click() {
    Set(Shared.Track_Time, Text32);
    Set(Shared.Turn_Radius, Text38);
    Show_Result(Text33,
                Set(Shared.Skid_Pad_Gs, [] { return g::Skid_Pad_Gs(US(Shared.Turn_Radius), Shared.Track_Time); }),
                Shared.Skid_Pad_Gs, Fmt_F5);
}

void Form5::Command18_Click() {
    const double v = Read_Speed();
    Set(Shared.Turn_Radius, Text38);
    Show_Result(Text33, Set(Shared.Skid_Pad_Gs, [&] { return g::Cornering_Gs(v, US(Shared.Turn_Radius)); }),
                Shared.Skid_Pad_Gs, Fmt_F5);
}

// The Track Size is here the distance from rest: feet in US units, metres in
// metric units (the box's kilometres and miles are those of the lap buttons).
void Form5::Command19_Click() {
    units::Use_Track_In_Feet(true);  // the track size is a distance from rest in feet
    Set(Shared.Track_Size, Text31);
    Set(Shared.Track_Time, Text32);
    const double feet = Shared.Metric_Flag == 1 ? Shared.Track_Size / units::factor::Metres_Per_Foot : Shared.Track_Size;
    Show_Result(Text33, Set(Shared.Skid_Pad_Gs, [&] { return g::Average_Acceleration_Gs(feet, Shared.Track_Time); }),
                Shared.Skid_Pad_Gs, Fmt_F5);
}

void Form5::Command20_Click() {
    Set(Shared.Track_Time, Text32);
    const double v = Read_Speed();
    Show_Result(Text33, Set(Shared.Skid_Pad_Gs, [&] { return g::Average_Speed_Change_Gs(v, Shared.Track_Time); }),
                Shared.Skid_Pad_Gs, Fmt_F5);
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
    if (Show_Input_Result(Text2[0], ok, first, Fmt_F5)) Shared.Trans_Ratios[0] = first;
}

void Form5::Show_Ratios(const std::array<double, 10>& r, int first, int last) {
    for (int k = first; k <= last; ++k) {
        Shared.Trans_Ratios[size_t(k - 1)] = r[size_t(k - 1)];
        Text2[size_t(k - 1)]->Set_Text(Fmt_F5(r[size_t(k - 1)]));
    }
}

void Form5::Command24_Click() {
    double drop = 0;
    const bool drop_ok = Set(drop, [this] { return Num(Text75->Text()) / 100; });
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    std::array<double, 10> series{};
    // The ratio boxes are read by the other gear buttons: no series keeps them as they are.
    if (drop_ok && rt::Try([&] { series = g::Ratio_Series_Down(Ratio(1), drop); })) Show_Ratios(series, 2, 10);
    Command5_Click();
}

void Form5::Command25_Click() {
    Read_Ratio_Box(Shared.Trans_Ratios[0], Text2[0]);
    double high = 0;
    double gears = 0;
    Set(high, Text2[8]);
    Set(gears, [this] { return rt::Int(Box_Read_Figure(Text2[9])); });
    if (gears < 3 || gears > 10) {
        rt::MsgBox(QStringLiteral("Number of Trans Grears must be between 3 and 10"), rt::vbExclamation,
                   Shared.App_Title);
        return;
    }
    double drop = 0;
    if (!Set(drop, [&] { return g::Spread_Drop(Ratio(1), high, int(gears)); })) {
        // No drop can spread these gears (a low or high gear of 0 or below).
        Text75->Set_Text(QString());
        return;
    }
    Text75->Set_Text(Fmt_F5(drop * 100));
    Command24_Click();
}

void Form5::Command30_Click() {
    double drop = 0;
    const bool drop_ok = Set(drop, [this] { return Num(Text75->Text()) / 100; });
    Read_Ratio_Box(Shared.Trans_Ratios[9], Text2[9]);
    std::array<double, 10> series{};
    if (drop_ok && rt::Try([&] { series = g::Ratio_Series_Up(Ratio(10), drop); })) Show_Ratios(series, 1, 9);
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
    if (rt::Try([&] { ratios = g::Tooth_Count_Ratios(cluster, output, teeth(Text13), teeth(Text14)); }))
        Show_Ratios(ratios, 1, 10);
}

void Form5::Command27_Click() {
    for (rt::TextBox* b : Text11) b->Set_Text(QStringLiteral("0"));
    for (rt::TextBox* b : Text12) b->Set_Text(QStringLiteral("0"));
    Text13->Set_Text(QStringLiteral("0"));
    Text14->Set_Text(QStringLiteral("0"));
}

void Form5::Command28_Click() { Frame8->hide(); }
