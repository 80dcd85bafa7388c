// The commands of the main menu bar that open a calculator or tool window.
//
// Each follows the same opening pattern, leaving out the steps a window does not
// have: the metric warning (gear, weather); create the window; fill its boxes
// from the shared values unless Clear All was confirmed; show it; tick its
// "Metric" box in metric mode (ticking a box that is already ticked changes and
// converts nothing); store the screenshot key in Form_Key; switch the grapher's
// own controls off for a calculator that draws on it (on for the grapher itself).
#include <QString>
#include <QStringLiteral>
#include <array>
#include <cstddef>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

// Whether the commands fill the boxes: not after a confirmed Clear All.
bool Fill_Boxes() { return rt::the<Main>().Data_Cleared == 0; }

// The window's "Metric" box already shows the program's unit switch; the air/fuel
// window's "Metric" option of its analysis follows it too.
void Tick_In_Metric_Mode(rt::CheckBox* Box) {
    if (Shared.Metric_Flag == 1) Box->Set_Value(1);
}

void Metric_Warning() { rt::MsgBox(Shared.Msg_Metric_Warning, rt::vbInformation, Shared.App_Title); }

void Grapher_Off() { Grapher_Controls_Off(rt::the<Form8>()); }

// The gear-ratio boxes of gears 1 to 10. An element that holds text which is no
// number leaves its box empty; the other boxes are still filled.
template <std::size_t N>
void Fill_Gear_Ratios(const std::array<rt::TextBox*, N>& Text2) {
    static_assert(N >= 10);
    for (std::size_t i = 0; i < 10; ++i) {
        QString text;
        rt::Try([&] { text = Fmt_Max8(Shared.Trans_Ratios[i].To_Double()); });
        Text2[i]->Set_Text(text);
    }
}

void CubicInch_Click() {
    Form1& f = rt::the<Form1>();
    if (Fill_Boxes()) f.Fill_From_Shared();
    f.Boxes_Filled = true;
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("CubicIn");
    Grapher_Off();
}

void CompRatio_Click() {
    Form1CR& f = rt::the<Form1CR>();
    if (Fill_Boxes()) {
        f.Text1->Set_Text(Fmt_Max8(Shared.Bore));
        f.Text3->Set_Text(Fmt_Max8(Shared.Stroke));
        f.Text17->Set_Text(Fmt_Max8(Shared.Compression_Ratio));
        f.Text27->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text10->Set_Text(Fmt_Max8(Shared.Deck_Clearance));
        f.Text28->Set_Text(Fmt_Value(Shared.Horse_Power_Increase));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("CompRatio");
}

void ET_MPH_Click() {
    Form3& f = rt::the<Form3>();
    if (Fill_Boxes()) {
        f.Text2->Set_Text(Fmt_Value(Shared.Car_Weight));
        f.Text3->Set_Text(Fmt_Value(Shared.MPH));
        f.Text11->Set_Text(Fmt_F0(Shared.RPM));
        f.Text16->Set_Text(Fmt_F0(Shared.Type_Curve));
        f.Text12->Set_Text(Fmt_Value(Shared.Torque));
        f.Text15->Set_Text(Fmt_Value(Shared.Cubic_Inches));
        f.Text5->Set_Text(Fmt_Value(Shared.Horse_Power));
        f.Text26->Set_Text(Fmt_Value(Shared.Converter_Slippage));
        f.Text6->Set_Text(Fmt_Value(Shared.Horse_Power_Increase));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("ET_MPH");
}

void CAM_INFO_Click() {
    Form2& f = rt::the<Form2>();
    if (Fill_Boxes()) {
        f.Text2->Set_Text(Fmt_Value(Shared.Intake_Close));
        f.Text9->Set_Text(Fmt_Value(Shared.Exhaust_Duration));
        f.Text15->Set_Text(Fmt_Value(Shared.Compression_Ratio));
        f.Text17->Set_Text(Fmt_F0(Shared.RPM));
        f.Text18->Set_Text(Fmt_Value(Shared.Cubic_Inches));
        f.Text19->Set_Text(Fmt_F0(Shared.Number_of_Cylinders));
        f.Text14->Set_Text(Fmt_Value(Shared.Rocker_Arm_Ratio));
        f.Text22->Set_Text(Fmt_Value(Shared.Exhaust_Rocker_Arm_Ratio));
        f.Text23->Set_Text(Fmt_Value(Shared.Intake_Lash));
        f.Text24->Set_Text(Fmt_Value(Shared.Exhaust_Lash));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("Cam_Info");
    Grapher_Off();
}

void CompGauge_Click() {
    Form12& f = rt::the<Form12>();
    if (Fill_Boxes()) {
        f.Text1->Set_Text(Fmt_Max8(Shared.Bore));
        f.Text3->Set_Text(Fmt_Max8(Shared.Stroke));
        f.Text4->Set_Text(Fmt_Max8(Shared.Rod_Length));
        f.Text17->Set_Text(Fmt_Max8(Shared.Compression_Ratio));
        f.Text36->Set_Text(Fmt_Max8(Shared.Intake_Close));
        f.Text31->Set_Text(Fmt_Max8(Shared.Temperature));
        f.Text32->Set_Text(Fmt_Max8(Shared.Humidity));
        f.Text30->Set_Text(Fmt_Max8(Shared.Barometric_Pressure));
        f.Text45->Set_Text(Fmt_Max8(Shared.Dynamic_Compression_Ratio));
        f.Text22->Set_Text(Fmt_Max11(Shared.Wrist_Pin_Offset));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("CompGauge");
    Grapher_Off();
}

void Blowers_Click() {
    Form14& f = rt::the<Form14>();
    if (Fill_Boxes()) {
        f.Text18->Set_Text(Fmt_Max8(Shared.Cubic_Inches));
        f.Text11->Set_Text(Fmt_F0(Shared.RPM));
        f.Text5->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text19->Set_Text(Fmt_Max8(Shared.Volumetric_Efficiency));
        f.Text4->Set_Text(Fmt_Max8(Shared.Blower_Pressure));
        f.Text17->Set_Text(Fmt_Max8(Shared.Compression_Ratio));
        f.Text12->Set_Text(Fmt_Max8(Shared.Temperature));
        f.Text30->Set_Text(Fmt_Max8(Shared.Barometric_Pressure));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("Blowers");
    Grapher_Off();
}

void AIRFUEL_Click() {
    Form4& f = rt::the<Form4>();
    if (Fill_Boxes()) {
        units::US_Units us;  // the window's boxes hold US units whatever the switch
        f.Text11->Set_Text(Fmt_Max8(Shared.Volumetric_Efficiency));
        f.Text1->Set_Text(Fmt_Max8(Shared.Cubic_Inches));
        f.Text2->Set_Text(Fmt_F0(Shared.RPM));
        f.Text3->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text4->Set_Text(Fmt_Max8(Shared.Blower_Pressure));
        f.Text29->Set_Text(Fmt_F0(Shared.Number_of_Cylinders));
        f.Text32->Set_Text(Fmt_F0(Shared.Peak_Torque_RPM));
        f.Text33->Set_Text(Fmt_Value(Shared.Port_Diameter));
        f.Text52->Set_Text(Fmt_Max8(Shared.Bore));
        f.Text53->Set_Text(Fmt_Max8(Shared.Stroke));
        f.Text57->Set_Text(Fmt_Max8(Shared.Rod_Length));
        f.Text64->Set_Text(Fmt_Max8(Shared.Bore));
        f.Text65->Set_Text(Fmt_Max8(Shared.Stroke));
        f.Text66->Set_Text(Fmt_F0(Shared.RPM));
        f.Text71->Set_Text(Fmt_Max8(Shared.Temperature));
        f.Text72->Set_Text(Fmt_Value(Shared.Rocker_Arm_Ratio));
        f.Text73->Set_Text(Fmt_Value(Shared.Intake_Lash));
        f.Text75->Set_Text(Fmt_Value(Shared.Exhaust_Rocker_Arm_Ratio));
        f.Text76->Set_Text(Fmt_Value(Shared.Exhaust_Lash));
        f.Text79->Set_Text(Fmt_Max8(Shared.Barometric_Pressure));
        f.Text84->Set_Text(Fmt_Max8(Shared.Compression_Ratio));
    }
    f.Show();
    // Its analysis's "Metric" option says the lift file is in millimetres; the
    // program's switch leaves it alone, so the window's figures are the same in
    // both unit systems.
    Shared.Form_Key = QStringLiteral("AirFuel");
    Grapher_Off();
}

void SRKEXH_Click() {
    Form11& f = rt::the<Form11>();
    if (Fill_Boxes()) {
        f.Text2->Set_Text(Fmt_Value(Shared.Exhaust_Duration));
        f.Text5->Set_Text(Fmt_F0(Shared.RPM));
        f.Text36->Set_Text(Fmt_F0(Shared.Number_of_Cylinders));
    }
    f.Show();
    Shared.Form_Key = QStringLiteral("2_S_Exhaust");
}

void GEAR_Click() {
    Metric_Warning();
    Form5& f = rt::the<Form5>();
    if (Fill_Boxes()) {
        f.Text1->Set_Text(Fmt_Max8(Shared.MPH));
        f.Text17->Set_Text(Fmt_F0(Shared.RPM));
        f.Text18->Set_Text(Fmt_Max8(Shared.Rear_Gear_Ratio));
        f.Text19->Set_Text(Fmt_F0(Shared.Peak_Torque_RPM));
        f.Text20->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text21->Set_Text(Fmt_Max8(Shared.Tire_Diameter));
        f.Text33->Set_Text(Fmt_Max8(Shared.Skid_Pad_Gs));
        Fill_Gear_Ratios(f.Text2);
        f.Text62->Set_Text(Fmt_Max8(Shared.Primary_Drive));
        f.Text73->Set_Text(Fmt_Value(Shared.Tire_Rolling_Radius));
    }
    f.Show();
    Shared.Form_Key = QStringLiteral("Gear");
}

void ACCELERATION_Click() {
    Form13& f = rt::the<Form13>();
    if (Fill_Boxes()) {
        units::US_Units us;  // the window's boxes hold US units whatever the switch
        f.Text1->Set_Text(Fmt_Max8(Shared.MPH));
        f.Text18->Set_Text(Fmt_Max8(Shared.Rear_Gear_Ratio));
        f.Text21->Set_Text(Fmt_Max8(Shared.Tire_Diameter));
        f.Text41->Set_Text(Fmt_Max8(Shared.Converter_Slippage));
        f.Text45->Set_Text(Fmt_Max8(Shared.Torque));
        f.Text51->Set_Text(Fmt_Max8(Shared.Car_Weight));
        f.Text62->Set_Text(Fmt_Max8(Shared.Primary_Drive));
        Fill_Gear_Ratios(f.Text2);
        f.Text49->Set_Text(Fmt_Value(Shared.Tire_Rolling_Radius));
        f.Text64->Set_Text(Fmt_Max8(Shared.Coefficient_of_Drag));
        f.Text65->Set_Text(Fmt_Max8(Shared.Frontal_Area));
        f.Text73->Set_Text(Fmt_Max8(Shared.Track_BP));
    }
    f.Show();
    Shared.Form_Key = QStringLiteral("Acceleration");
    Grapher_Off();
}

void CHASSIS_Click() {
    Form6& f = rt::the<Form6>();
    if (Fill_Boxes()) {
        units::US_Units us;  // the window's boxes hold US units whatever the switch
        f.Text32->Set_Text(Fmt_Max8(Shared.Car_Weight));
        f.Text49->Set_Text(Fmt_Max8(Shared.Skid_Pad_Gs));
    }
    f.Show();
    Shared.Form_Key = QStringLiteral("Chassis");
}

void SPRINGS_Click() {
    rt::the<Form16>().Show();
    Shared.Form_Key = QStringLiteral("Springs");
}

void WEATHER_Click() {
    Metric_Warning();
    Form7& f = rt::the<Form7>();
    if (Fill_Boxes()) {
        f.Text15->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text11->Set_Text(Fmt_Max8(Shared.Temperature));
        f.Text12->Set_Text(Fmt_Max8(Shared.Humidity));
        f.Text10->Set_Text(Fmt_Max8(Shared.Barometric_Pressure));
    }
    f.Show();
    Shared.Form_Key = QStringLiteral("Weather");
}

void GRAPHER_Click() {
    Form8& f = rt::the<Form8>();
    if (Fill_Boxes()) {
        units::US_Units us;  // the window's boxes hold US units whatever the switch
        f.Text4->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text5->Set_Text(Fmt_F0(Shared.RPM));
        f.Text6->Set_Text(Fmt_F0(Shared.Type_Curve));
    }
    Shared.Graph_File_Name.clear();
    f.Show();
    Shared.Form_Key = QStringLiteral("TorGraph");
    Grapher_Controls_On(f);
}

void SRKVAL_Click() {
    Form18& f = rt::the<Form18>();
    if (Fill_Boxes()) {
        f.Text1->Set_Text(Fmt_Max8(Shared.Bore));
        f.Text3->Set_Text(Fmt_Max8(Shared.Stroke));
        f.Text4->Set_Text(Fmt_Max8(Shared.Rod_Length));
        f.Text5->Set_Text(Fmt_F0(Shared.RPM));
        f.Text10->Set_Text(Fmt_Max8(Shared.Deck_Clearance));
        f.Text20->Set_Text(Fmt_Max8(Shared.Compression_Ratio));
        f.Text32->Set_Text(Fmt_Max8(Shared.Horse_Power));
        f.Text33->Set_Text(Fmt_Max8(Shared.BMEP));
        f.Text21->Set_Text(Fmt_Max8(Shared.Dynamic_Compression_Ratio));
        f.Text50->Set_Text(Fmt_F0(Shared.Number_of_Cylinders));
    }
    f.Show();
    Tick_In_Metric_Mode(f.Check1);
    Shared.Form_Key = QStringLiteral("2_S_PortTiming");
    Grapher_Off();
}

void UNIT_Click() {
    rt::the<Form9>().Show();
    Shared.Form_Key = QStringLiteral("UnitConversion");
}

void EQUIV_Click() {
    rt::the<Form10>().Show();
    Shared.Form_Key = QStringLiteral("EquivalenceCharts");
}

// The About window's screenshots carry no key part: the key is its own name.
void About_Click() {
    Form15& f = rt::the<Form15>();
    Shared.Form_Key = f.Screenshot_Name;
    f.Show();
}

void Nitrous_Click() {
    Form17& f = rt::the<Form17>();
    if (Fill_Boxes()) f.Text5->Set_Text(Fmt_F0(Shared.Number_of_Cylinders));
    f.Show();
    Shared.Form_Key = QStringLiteral("Nitrous");
}

void Cam_Gen_Click() {
    Form33& f = rt::the<Form33>();
    Tick_In_Metric_Mode(f.Check1);
    f.Show();
    Shared.Form_Key = QStringLiteral("Gen_Cam_File");
}

}  // namespace

TORVEL_MENU_COMMAND(CubicInch, CubicInch_Click);
TORVEL_MENU_COMMAND(CompRatio, CompRatio_Click);
TORVEL_MENU_COMMAND(ET_MPH, ET_MPH_Click);
TORVEL_MENU_COMMAND(CAM_INFO, CAM_INFO_Click);
TORVEL_MENU_COMMAND(CompGauge, CompGauge_Click);
TORVEL_MENU_COMMAND(Blowers, Blowers_Click);
TORVEL_MENU_COMMAND(AIRFUEL, AIRFUEL_Click);
TORVEL_MENU_COMMAND(SRKEXH, SRKEXH_Click);
TORVEL_MENU_COMMAND(GEAR, GEAR_Click);
TORVEL_MENU_COMMAND(ACCELERATION, ACCELERATION_Click);
TORVEL_MENU_COMMAND(CHASSIS, CHASSIS_Click);
TORVEL_MENU_COMMAND(SPRINGS, SPRINGS_Click);
TORVEL_MENU_COMMAND(WEATHER, WEATHER_Click);
TORVEL_MENU_COMMAND(GRAPHER, GRAPHER_Click);
TORVEL_MENU_COMMAND(SRKVAL, SRKVAL_Click);
TORVEL_MENU_COMMAND(UNIT, UNIT_Click);
TORVEL_MENU_COMMAND(EQUIV, EQUIV_Click);
TORVEL_MENU_COMMAND(About, About_Click);
TORVEL_MENU_COMMAND(Nitrous, Nitrous_Click);
TORVEL_MENU_COMMAND(Cam_Gen, Cam_Gen_Click);
