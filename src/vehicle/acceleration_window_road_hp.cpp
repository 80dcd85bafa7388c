// Road and wheel horsepower of the acceleration window from the logged runs of
// the parameter file.
#include <QLatin1String>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>

#include "cam/smoothing.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/dyno_curves.h"
#include "runtime/dialogs.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/road_hp.h"

// Shared body of the two chart buttons. It reads the boxes into Shared and a Road_HP_Inputs, runs
// Road_HP_Chart on the speed log or the RPM log, and stores the resulting RPM and torque rows as
// the shared Accel table. Run_Inputs later hands that same table to the prediction runs, so a
// press here changes what they work from.
void Form13::Road_HP(bool By_RPM) {
    Shared_Values& S = Shared;
    double rate = 0;
    if (By_RPM) Set(rate, Text70);
    // Each early return below has to call unsetCursor itself, or the wait cursor would stay on the
    // window.
    setCursor(Qt::WaitCursor);
    Set(S.Dyno_Correction, Text67);
    Set(S.Track_BP, Text73);

    Road_HP_Inputs in;
    Set(S.Tire_Rolling_Radius, Text49);
    Set(S.Car_Weight, Text51);
    Set(S.Rear_Gear_Ratio, Text18);
    Set(S.Tire_Diameter, Text21);
    Set(S.Coefficient_of_Drag, Text64);
    Set(S.Frontal_Area, Text65);
    // The other boxes keep the earlier value when they hold no number, but rolling resistance has
    // no shared value to fall back on, so the press stops here. The Accel table is still untouched
    // at this point.
    if (!Read_Needed(in.Rolling_Coefficient, Text66)) {
        unsetCursor();
        return;
    }
    Get_TRAN();
    Set(S.Trans_Gear, Text12);
    int gear = 1;
    // The range is tested before the cast, so 10.5 is rejected and falls back to gear 1, while 2.7
    // passes and is cut to gear 2.
    if (S.Trans_Gear < 1 || S.Trans_Gear > 10) {
        rt::MsgBox(QStringLiteral("Bad Trans Gear - Must be 1 to 10 -- First Gear Used"),
                   rt::vbOKOnly | rt::vbExclamation, S.App_Title);
    } else {
        gear = int(S.Trans_Gear);
    }
    // Gears count from 1 and the arrays from 0, so gear 3 reads element 2.
    rt::Set(in.Gear_Ratio, [&] { return S.Trans_Ratios[size_t(gear - 1)].To_Double(); });
    rt::Set(in.Tire_Growth, [&] { return S.Tire_Growth[size_t(gear - 1)].To_Double(); });
    // Written as a negated test so that a NaN ratio also ends up at 2.75, as zero and negative
    // ratios do.
    if (!(in.Gear_Ratio > 0)) {
        rt::MsgBox(QStringLiteral("Bad Trans Ratio Value - Must Greater Than 0 -- 2.75 Used"),
                   rt::vbOKOnly | rt::vbExclamation, S.App_Title);
        in.Gear_Ratio = 2.75;
    }
    in.Primary_Drive = Check2->Value() == 1 ? S.Primary_Drive : 1;
    in.Car_Weight = S.Car_Weight;
    in.Tire_Rolling_Radius = S.Tire_Rolling_Radius;
    in.Rear_Gear_Ratio = S.Rear_Gear_Ratio;
    in.Tire_Diameter = S.Tire_Diameter;
    in.Coefficient_of_Drag = S.Coefficient_of_Drag;
    in.Frontal_Area = S.Frontal_Area;
    in.Track_BP = S.Track_BP;
    Set(in.Wind_Speed, Text37);
    Set(in.Wind_Direction, Text38);
    in.By_RPM = By_RPM;
    in.Rate = rate;
    in.Report_Header = S.Report_Header;
    in.Decimal = rt::Locale().Decimal.toLatin1();

    // The torque table is emptied from here on.
    S.Accel_Count = 0;
    if (!By_RPM && S.Road_HP_MPH[0] == 0) S.Road_HP_MPH[0] = 1e-20;  // a run logged from rest still starts
    if (in.Wind_Direction > 359) Text38->Set_Text(QStringLiteral("359"));
    const int count = By_RPM ? S.Road_HP_RPM_Count : S.Road_HP_MPH_Count;
    if (count < 1) {
        unsetCursor();
        Refuse_Step(By_RPM ? QStringLiteral("There was NO ROad HP Information")
                           : QStringLiteral("There was NO Road HP Information"));
        return;
    }
    // Log and Log_Time point straight into the shared arrays without a copy, so Count is the only
    // limit on how far they may be read.
    in.Log = By_RPM ? S.Road_HP_RPM.data() : S.Road_HP_MPH.data();
    in.Log_Time = By_RPM ? S.Road_HP_RPM_Time.data() : S.Road_HP_MPH_Time.data();
    in.Count = std::min<int>(count, int(S.Road_HP_MPH.size()));

    const Road_HP_Result r = Road_HP_Chart(in);
    // Rows beyond the capacity of the shared table are dropped.
    const size_t rows = std::min(r.RPM.size(), S.Accel_RPM.size());
    for (size_t i = 0; i < rows; ++i) {
        S.Accel_RPM[i] = r.RPM[i];
        S.Accel_Torque[i] = r.Torque[i];
    }
    S.Accel_Count = int16_t(rows);
    S.RPM = r.Last_RPM;
    S.Prev_Velocity = r.Prev_Velocity;
    S.Prev_Time = r.Prev_Time;
    S.Report_Text = r.Report;
    Show_Report();
    // Either case of "n" skips the smoothing; other text, an empty box included, is passed to
    // Smooth_Curve as the mode.
    if (Text40->Text().toLower() != QLatin1String("n")) {
        // The torque column smoothed by the mode in "Smooth HP Graph", listed under
        // the chart; the graph then shows the smoothed torque.
        S.Report_Text = S.Report_Text.left(S.Report_Text.size() - S.Report_Trailer.size()) + S.CR_LF +
                        QStringLiteral("  Smoothed") + S.CR_LF + QStringLiteral("   Torque") + S.CR_LF;
        const int count = std::min<int>(S.Accel_Count, int(S.Smooth_Data.size()));
        for (int i = 0; i < count; ++i) S.Smooth_Data[size_t(i)] = S.Accel_Torque[size_t(i)];
        // Smooth_Curve works in place on Smooth_Data, so the torque is copied in before the call
        // and back out after it.
        Smooth_Curve(Text40->Text(), count);
        for (int i = 0; i < count; ++i) {
            S.Accel_Torque[size_t(i)] = S.Smooth_Data[size_t(i)];
            Add_Field_P3(9, S.Accel_Torque[size_t(i)]);
        }
        // The report is shown a second time because the smoothed column was added after the first
        // showing.
        Show_Report();
    }
    S.Graph_Title3 = (By_RPM ? QStringLiteral("Weight / Req. Inertia = ") : QStringLiteral("Car Weight = ")) +
                     Fmt_Value(S.Car_Weight) + QStringLiteral("#    Radius = ") + Fmt_Value(S.Tire_Rolling_Radius) +
                     QStringLiteral(" Inches    Rear Gear Ratio = ") + Fmt_Value(S.Rear_Gear_Ratio);
    if (By_RPM && rate != 0) S.Graph_Title3 += QStringLiteral("  RPM Rate = ") + Fmt_Value(rate);
    // Comes last because the plot must find the final torque, smoothed or not, and the finished
    // title.
    Plot_Dyno_Curves(S.Dyno_Correction, 0);
}

void Form13::Command26_Click() { Road_HP(false); }
void Form13::Command27_Click() { Road_HP(true); }

// Wheel horsepower needs no gear or tire data and works from the speed log alone. It leaves the
// Accel table as it was, unlike Road_HP.
void Form13::Command29_Click() {
    Shared_Values& S = Shared;
    setCursor(Qt::WaitCursor);
    Road_HP_Inputs in;
    Set(S.Car_Weight, Text51);
    if (!Read_Needed(in.Rolling_Coefficient, Text66)) {
        unsetCursor();
        return;
    }
    Set(S.Coefficient_of_Drag, Text64);
    Set(S.Frontal_Area, Text65);
    Set(S.Track_BP, Text73);
    Set(in.Wind_Speed, Text37);
    Set(in.Wind_Direction, Text38);
    if (in.Wind_Direction > 359) Text38->Set_Text(QStringLiteral("359"));
    in.Car_Weight = S.Car_Weight;
    in.Coefficient_of_Drag = S.Coefficient_of_Drag;
    in.Frontal_Area = S.Frontal_Area;
    in.Track_BP = S.Track_BP;
    in.Decimal = rt::Locale().Decimal.toLatin1();
    if (S.Road_HP_MPH[0] == 0) S.Road_HP_MPH[0] = 1e-20;
    if (S.Road_HP_MPH_Count < 1) {
        unsetCursor();
        Refuse_Step(QStringLiteral("There was NO Road HP Information"));
        return;
    }
    in.Log = S.Road_HP_MPH.data();
    in.Log_Time = S.Road_HP_MPH_Time.data();
    in.Count = std::min<int>(S.Road_HP_MPH_Count, int(S.Road_HP_MPH.size()));
    const Wheel_HP_Result r = Wheel_HP_Chart(in);
    // The header is put in front here because this path does not pass it in the inputs, as Road_HP
    // does.
    S.Report_Text = S.Report_Header + r.Report;
    Show_Report();
}
