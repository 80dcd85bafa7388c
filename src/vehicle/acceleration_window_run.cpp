// The acceleration window's run: its inputs read from the boxes, the run, the
// prediction chart in the report box; the nitrous screen's "Done" and the
// converter boxes of "Automatic Trans".
#include <QLabel>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <vector>

#include "common/press_step.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "common/report_text.h"
#include "runtime/files.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/cvt_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"

namespace {

// The number in a box, or Fallback when the box holds none.
double Box_Number(const rt::TextBox* box, double Fallback = 0) {
    double v = Fallback;
    Set(v, box);
    return v;
}

// A per-gear element as a number (an element that holds no number counts as 0).
double Element(const Variant_Value& e) {
    double v = 0;
    rt::Set(v, [&] { return e.To_Double(); });
    return v;
}

// One of the chassis window's boxes into its shared value. The window is created
// hidden when it is not open; a box it does not have keeps its design value.
void Chassis_Box(double& target, const char* name, double design) {
    rt::TextBox* box = rt::Control<rt::TextBox>(&rt::the<Form6>(), QString::fromLatin1(name));
    if (box) Set(target, box);
    else target = design;
}

}  // namespace

void Form13::Say_Run_Messages(const std::vector<QString>& Messages) {
    // A notice in its own box, said when the press stands; a message that says
    // what to change refuses the press (the report and graph the run gave stay
    // shown), and then it is all the press says.
    for (const QString& m : Messages) {
        if (Run_Message_Refuses(m)) Refuse_Step(m);
        else press::Notice(m, Shared.App_Title);
    }
}

Acceleration_Inputs Form13::Run_Inputs() {
    Shared_Values& S = Shared;
    Acceleration_Inputs in;
    in.Graph_Kind = Graph_Kind;
    in.Throttle_Stop_RPM = Box_Number(Text79);
    in.Throttle_Stop_Time = Box_Number(Text80);
    Set(S.Converter_Slippage, Text41);
    Set(S.Rear_Gear_Ratio, Text18);
    Set(S.Tire_Diameter, Text21);
    Set(S.Percent_Rear_End_Power_Loss, Text28);
    Set(S.Tire_Rolling_Radius, Text49);
    Set(S.Dyno_Correction, Text67);
    Set(S.Car_Weight, Text51);
    Set(S.Coefficient_of_Drag, Text64);
    Set(S.Frontal_Area, Text65);
    in.Rolling_Coefficient = Box_Number(Text66);
    if (Check2->Value() == 1) Get_Primary();
    Set(S.Trans_Gear, Text12);
    Set(S.Coefficient_of_Mu, Text42);
    // The chassis values travel with the run (the traction limit itself uses a
    // 21-inch CG over a 108-inch wheel base).
    Chassis_Box(S.Wheel_Base, "Text42", 112.0);
    Chassis_Box(S.Vertical_CG, "Text47", 63.5);
    Chassis_Box(S.Percent_Weight_Front, "Text26", 50.0);
    Set(S.Track_BP, Text73);
    Set(S.RollOut, Text29);
    Set(S.Launch_RPM, Text69);
    Set(S.Converter_Stall_Speed, Text30);
    Set(S.Torque_Multiplier, Text31);
    in.Wind_Speed = Box_Number(Text37);
    in.Wind_Direction = Box_Number(Text38);

    in.Converter_Slippage = S.Converter_Slippage;
    in.Tire_Diameter = S.Tire_Diameter;
    in.Percent_Rear_End_Power_Loss = S.Percent_Rear_End_Power_Loss;
    in.Tire_Rolling_Radius = S.Tire_Rolling_Radius;
    in.Dyno_Correction = S.Dyno_Correction;
    in.Car_Weight = S.Car_Weight;
    in.Coefficient_of_Drag = S.Coefficient_of_Drag;
    in.Frontal_Area = S.Frontal_Area;
    in.Primary_Drive_On = Check2->Value() == 1;
    in.Primary_Drive = S.Primary_Drive;
    in.Coefficient_of_Mu = S.Coefficient_of_Mu;
    in.Track_BP = S.Track_BP;
    in.RollOut = S.RollOut;
    in.Launch_RPM = S.Launch_RPM;
    in.Converter_Stall_Speed = S.Converter_Stall_Speed;
    in.Torque_Multiplier = S.Torque_Multiplier;
    in.Automatic_Trans = Check1->Value() == 1;
    in.Nitrous = Check3->Value() == 1;
    in.Rear_Wheel_HP = Check5->Value() == 1;
    in.Hood_Scoop = Check4->Value() == 1;
    in.Throttle_Stop = Check6->Value() == 1;
    in.Show_RPS_Rate = Check7->Value() == 1;

    // The gear train. A ratio box that holds no number is no gear (and so ends
    // the gear list there), whatever the ratio it held before.
    Get_TRAN();
    in.Rear_Gear_Ratio = S.Rear_Gear_Ratio;
    for (size_t i = 0; i < 18; ++i) {
        double ratio = 0;
        in.Trans_Ratios[i] = Set(ratio, Text2[i]) ? ratio : 0;
        in.Tire_Growth[i] = Element(S.Tire_Growth[i]);
        in.Power_Loss[i] = Element(S.Power_Loss[i]);
        if (i < 17) {
            in.Shift_RPM[i] = Element(S.Shift_RPM[i]);
            in.Shift_Time[i] = Element(S.Shift_Time[i]);
        }
    }
    for (size_t i = 0; i < 14; ++i) {
        Nitrous_Stage_Table& t = in.Stages;
        t.Gear[i] = S.Nitrous_Stage_Gear[i];
        t.Stop[i] = S.Nitrous_Stage_Stop[i];
        t.HP[i] = S.Nitrous_Stage_HP[i];
        t.Start[i] = S.Nitrous_Stage_Start[i];
        t.Start_Pct[i] = S.Nitrous_Stage_Start_Pct[i];
        t.Full[i] = S.Nitrous_Stage_Full[i];
        t.Ramp[i] = S.Nitrous_Stage_Ramp[i];
    }

    in.Table_RPM = S.Accel_RPM.data();
    in.Table_Torque = S.Accel_Torque.data();
    in.Table_Count = std::clamp<int>(S.Accel_Count, 0, int(S.Accel_RPM.size()));
    in.Hood_Scoop_Divisor = Hood_Scoop_Divisor;
    in.Report_Header = S.Report_Header;
    in.Decimal = rt::Locale().Decimal.toLatin1();
    return in;
}

void Form13::Command25_Click() {
    const Result_Step press(Run_Press_Message());
    setCursor(Qt::WaitCursor);
    Graph_Kind = 0;
    const Acceleration_Result r = Acceleration_Run::Run(Run_Inputs());
    if (r.Refused) {
        unsetCursor();
        Refuse_Step(r.Refusal);
        return;
    }
    Say_Run_Messages(r.Messages);
    if (r.Tire_Diameter_Changed) {
        Shared.Tire_Diameter = r.Tire_Diameter;
        Text21->Set_Text(Fmt_Max8(r.Tire_Diameter));
    }
    if (r.Wind_Direction_Capped) Text38->Set_Text(QStringLiteral("359"));
    // The timing results that other windows and the parameter file use.
    Shared.ET60 = r.ET60;
    Shared.ET8 = r.ET8;
    Shared.MPH8 = r.MPH8;
    Shared.ET = r.ET;
    Shared.RPM = r.RPM;
    // A run that ended before its launch (beyond every figure) found no launch
    // RPM: the one typed stays.
    if (r.Launch_RPM > 0) Shared.Launch_RPM = r.Launch_RPM;
    Shared.Report_Text = r.Report;
    Show_Report();
}

void Form13::Command9_Click() {
    Shared_Values& S = Shared;
    if (Check3->Value() == 1) {
        // All boxes are read first: a stage box without a number changes nothing.
        std::array<std::array<double, 5>, 14> v{};
        std::array<rt::TextBox*, 14>* columns[5] = {&Text90, &Text91, &Text92, &Text93, &Text94};
        for (size_t i = 0; i < 14; ++i)
            for (size_t c = 0; c < 5; ++c) {
                rt::TextBox* box = (*columns[c])[i];
                if (!Set(v[i][c], box)) {
                    Refuse_Step(QStringLiteral("Nitrous Stage %1 needs a number in every box.").arg(i + 1));
                    box->setFocus();
                    return;
                }
            }
        for (size_t i = 0; i < 14; ++i) {
            if (i < 7) {
                S.Nitrous_Stage_Gear[i] = v[i][0];
                S.Nitrous_Stage_Stop[i] = 9999;
            } else {
                S.Nitrous_Stage_Gear[i] = 0;
                S.Nitrous_Stage_Stop[i] = v[i][0];
            }
            S.Nitrous_Stage_HP[i] = v[i][1];
            S.Nitrous_Stage_Start[i] = v[i][2];
            S.Nitrous_Stage_Start_Pct[i] = v[i][3];
            S.Nitrous_Stage_Full[i] = v[i][4];
            if (S.Nitrous_Stage_Start_Pct[i] > 100) {
                S.Nitrous_Stage_Start_Pct[i] = 100;
                Text93[i]->Set_Text(Fmt_F0(100));
            }
            if (S.Nitrous_Stage_Start[i] > S.Nitrous_Stage_Full[i]) {
                S.Nitrous_Stage_Full[i] = S.Nitrous_Stage_Start[i];
                Text94[i]->Set_Text(i < 7 ? Fmt_F0(S.Nitrous_Stage_Full[i]) : Fmt_P1(S.Nitrous_Stage_Full[i]));
            }
            S.Nitrous_Stage_Ramp[i] =
                Nitrous_Ramp(S.Nitrous_Stage_Start[i], S.Nitrous_Stage_Full[i], S.Nitrous_Stage_Start_Pct[i]);
        }
    }
    Frame7->setVisible(false);
}

void Form13::Check1_Click() {
    const bool on = Check1->Value() == 1;
    for (rt::TextBox* b : {Text30, Text31, Text41}) {
        b->setEnabled(on);
        if (auto* label = findChild<QLabel*>(QStringLiteral("Label_") + b->objectName())) label->setEnabled(on);
    }
}

void Form13::Command13_Click() {
    const Result_Step press(Run_Press_Message());
    const qint64 start = rt::Millis();
    setCursor(Qt::WaitCursor);
    Graph_Kind = 0;
    Acceleration_Inputs in = Run_Inputs();
    double cvt_rpm = 0, cvt_loss = 0;
    Set(cvt_loss, Text78);
    Set(cvt_rpm, Text77);
    const CVT_Result r = Run_CVT(in, cvt_rpm, cvt_loss);
    if (r.Refused) {
        unsetCursor();
        Refuse_Step(r.Refusal);
        return;
    }
    Say_Run_Messages(r.Messages);
    if (r.Tire_Diameter_Changed) {
        Shared.Tire_Diameter = r.Tire_Diameter;
        Text21->Set_Text(Fmt_Max8(r.Tire_Diameter));
    }
    if (r.Wind_Direction_Capped) Text38->Set_Text(QStringLiteral("359"));
    Shared.ET60 = r.ET60;
    Shared.ET8 = r.ET8;
    Shared.MPH8 = r.MPH8;
    Shared.ET = r.ET;
    Shared.RPM = r.RPM;
    Shared.Plot_Red = Shared.Plot_Green = Shared.Plot_Blue = 163;
    Shared.Report_Text = r.Report;
    // The time of the whole press, messages included.
    int32_t ms = int32_t(std::clamp<qint64>(rt::Millis() - start, 0, INT32_MAX));
    Add_Elapsed_Time(ms);
    Shared.Report_Text += Shared.CR_LF + r.Marker_Lines;
    Show_Report();
}
