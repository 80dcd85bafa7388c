// The acceleration window's one-shot estimates (wheel torque, aero and rolling
// horsepower, frontal area, top-speed horsepower) and its starting-line ratio
// chart. Each estimate runs statement by statement with errors ignored: a box
// that holds no number leaves what it feeds as it was.
#include <QStringLiteral>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/vehicle_estimates.h"

namespace {
// A result of the step that could not be shown says the step's message, once a press.
bool Shown_Or_Refused(bool shown, Result_Step& step) {
    if (!shown) step.Refuse();
    return shown;
}
}  // namespace

// The wheel torque, the thrust it gives and the g of that thrust: each needs the
// one before it; one that cannot be formed leaves those after it empty too.
void Form13::Command23_Click() {
    Shared_Values& S = Shared;
    Set(S.Torque, Text45);
    Set(S.Rear_Gear_Ratio, Text18);
    double final_drive = S.Rear_Gear_Ratio;
    if (Check2->Value() == 1) {
        Get_Primary();
        final_drive = S.Rear_Gear_Ratio * S.Primary_Drive;
    }
    Set(S.Percent_Drive_Train_Power_Loss, Text47);
    Set(S.Tire_Rolling_Radius, Text49);
    Get_TRAN();
    Set(S.Car_Weight, Text51);
    double torque = 0, thrust = 0;
    bool ok = false;
    {
        Result_Step step(QStringLiteral("Torque, the 1st Trans Ratio and the Rear Gear Ratio must be greater than 0, "
                                        "and % Drive Train Power Loss less than 100"));
        ok = Shown_Or_Refused(Show_Result(Text46, rt::Set(torque, [&] {
                                  return Drive_Wheel_Torque(S.Torque, S.Trans_Ratios[0].To_Double(), final_drive,
                                                            S.Percent_Drive_Train_Power_Loss);
                              }),
                              torque, Fmt_Dec2),
                  step);
    }
    {
        Result_Step step(QStringLiteral("Tire Rolling Radius must be greater than 0"));
        ok = ok && Shown_Or_Refused(Show_Result(Text48, rt::Set(thrust, [&] { return Wheel_Thrust(torque, S.Tire_Rolling_Radius); }),
                                    thrust, Fmt_Dec2),
                        step);
        if (!ok) Text48->Set_Text(QString());
    }
    {
        Result_Step step(QStringLiteral("Vehicle Weight plus driver must be greater than 0"));
        if (!ok || !Shown_Or_Refused(Set_Result(Text50, S.Long_Acel_Gs, [&] { return rt::Div(thrust, S.Car_Weight); }, Fmt_F5),
                         step))
            Text50->Set_Text(QString());
    }
}

// A loss whose inputs are numbers but whose figure is beyond every number, or
// below 0, is no loss: its box is left empty (never the figure of an earlier
// press, which "Top Speed HP" would read) and the button says which inputs to
// change.
void Form13::Command24_Click() {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("MPH, Coefficient of Drag, Frontal Area, Track - BP or Air Density, Tire "
                                          "Rolling Resistance and Vehicle Weight plus driver must not be less than 0"));
    // Every box is read, whichever holds no number.
    const bool drag_read = Set(S.Coefficient_of_Drag, Text64);
    const bool area_read = Set(S.Frontal_Area, Text65);
    const bool speed_read = Set(S.MPH, Text1);
    const bool barometer_read = Set(S.Track_BP, Text73);
    const bool read = drag_read && area_read && speed_read && barometer_read;
    double aero = 0, rolling = 0, coefficient = 0;
    const bool aero_ok =
        rt::Set(aero, [&] { return Aero_Drag_HP(S.MPH, S.Coefficient_of_Drag, S.Frontal_Area, S.Track_BP); });
    if (aero_ok) Show_Result(Text63, true, aero, Fmt_F5);
    else if (read) Text63->Set_Text(QString());
    const bool weight_read = Set(S.Car_Weight, Text51);
    // The rolling resistance holds its figure in its box alone: an emptied box
    // has no figure of the program's to stand for it (never 0), and says so.
    const bool coefficient_read = Read_Needed(coefficient, Text66);
    const bool rolling_read = coefficient_read && weight_read;
    const bool rolling_ok =
        coefficient_read && rt::Set(rolling, [&] { return Rolling_HP(S.Car_Weight, coefficient, S.MPH); });
    if (rolling_ok) Show_Result(Text68, true, rolling, Fmt_F5);
    else if (read && rolling_read) Text68->Set_Text(QString());
    if ((!aero_ok && read) || (!rolling_ok && read && rolling_read))
        Refuse_Step(QStringLiteral("Aerodynamic and Roll Resistance HP Loss are beyond every figure: lower the MPH, "
                                   "the Coefficient of Drag, the Frontal Area or the Vehicle Weight plus Driver."));
}

void Form13::Command28_Click() {
    Shared_Values& S = Shared;
    Set(S.Veh_Width, Text10);
    Set(S.Veh_Height, Text11);
    const Result_Step step(QStringLiteral("Width and Height must be greater than 0"));
    Set_Input_Result(Text65, S.Frontal_Area, [&] { return Frontal_Area_Estimate(S.Veh_Width, S.Veh_Height); });
}

void Form13::Command17_Click() {
    // The losses first: what they say, the press says once.
    const Result_Step press(QStringLiteral("Top Speed Track HP is beyond every figure: lower the MPH, the Coefficient "
                                           "of Drag, the Frontal Area or the Vehicle Weight plus Driver."));
    Command24_Click();
    // The drag as shown (five decimals) and the two losses, added. A box that
    // holds no number leaves both results as they were; figures whose sum is
    // beyond every number leave them empty and say which inputs to lower.
    double aero = 0, rolling = 0, rear = 0, gear = 0;
    if (!Set(aero, Text63) || !Set(rolling, Text68) || !Set(rear, Text28) || !Set(gear, Text13[0])) {
        // Losses the press could not compute leave no horsepower either.
        if (press.Refused()) {
            Text81->Set_Text(QString());
            Text82->Set_Text(QString());
        }
        return;
    }
    // The losses take all the power at 100 % or more: the press is refused, and
    // its results of an earlier press are left empty.
    if (!(rear + gear < 100)) {
        Refuse_Step(QStringLiteral("% Rear End Power Loss and the first gear's Power Loss must add up to less than 100"));
        return;
    }
    // The first gear's loss used here is the one the program holds (and a save
    // keeps), as a run takes every gear's loss from its box.
    rt::Try([&] { Shared.Power_Loss[0] = Num_Text(Text13[0]->Text()); });
    Set(Shared.Dyno_Correction, Text67);
    double track_hp = 0, corrected = 0;
    const bool track_ok = rt::Set(track_hp, [&] { return Top_Speed_Track_HP(aero, rolling, rear, gear); }) &&
                          !Fmt_P1(track_hp).isEmpty();
    const bool corrected_ok = track_ok && rt::Set(corrected, [&] { return track_hp * Shared.Dyno_Correction; }) &&
                              !Fmt_P1(corrected).isEmpty();
    Show_Result(Text81, track_ok, track_hp, Fmt_P1);
    if (!track_ok) {
        Text82->Set_Text(QString());
        Refuse_Step(QStringLiteral("Top Speed Track HP is beyond every figure: lower the MPH, the Coefficient of Drag, "
                                   "the Frontal Area or the Vehicle Weight plus Driver."));
        return;
    }
    // A correction factor of 0 or below corrects the power to none.
    if (!(Shared.Dyno_Correction > 0)) {
        Text82->Set_Text(QString());
        Refuse_Step(QStringLiteral("Dyno Correct Factor must be greater than 0"));
        return;
    }
    Show_Result(Text82, corrected_ok, corrected, Fmt_P1);
    if (!corrected_ok) Refuse_Step(QStringLiteral("SAE Corrected HP is beyond every figure: lower the Dyno Correct Factor."));
}

void Form13::Command32_Click() {
    Shared_Values& S = Shared;
    S.Report_Text.clear();
    Set(S.Tire_Diameter, Text21);
    if (S.Tire_Diameter < 17) {
        rt::MsgBox(QStringLiteral("Tire Diameter Less Than 17 - Set to 17"), rt::vbOKOnly | rt::vbExclamation,
                   S.App_Title);
        S.Tire_Diameter = 17;
        Text21->Set_Text(Fmt_Value(17));
    }
    if (S.Tire_Diameter > 35) {
        rt::MsgBox(QStringLiteral("Tire Diameter Greater Than 35 - Set to 35"), rt::vbOKOnly | rt::vbExclamation,
                   S.App_Title);
        S.Tire_Diameter = 35;
    }
    S.Report_Text = S.Report_Header +
                    Starting_Line_Chart(S.Tire_Diameter, Check1->Value() == 1, rt::Locale().Decimal.toLatin1());
    Show_Report();
}
