// The ten buttons of the "EFI - Injector Sizing" panel: injector sizes, fuel
// pressure, fuel flow, throttle-body flow, pulse width and duty cycle.
#include <QGridLayout>
#include <QString>
#include <QStringLiteral>
#include <functional>
#include <initializer_list>
#include <utility>

#include "airflow/air_fuel_window.h"
#include "airflow/injectors.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"

using rt::Set;
using namespace airflow;

namespace {

// A row of the panel's button table. Its position in EFI_Buttons is the button's index:
// Build_EFI_Buttons binds index i to a button, and CommandF3_Click(i) calls the procedure of row
// i, so caption, help text and action cannot drift apart.
struct EFI_Button {
    const char* caption;
    const char* description;
    void (Form4::*procedure)();
};

// Added to the help text of rows 8 and 9, the two whose procedures read Blower_Pressure.
const char* const NA_Note = "For N/A engine make sure Blower Pressure is set to zero (0.0).";
// Said by Show_Injector_Flows when the pump flow fails although the injector size itself was
// worked out.
const char* const No_Pump_Duty = "Duty Cycle must be a fraction greater than 0, such as .85, for the Min Fuel Pump Flow";

// The order of the rows fixes both place and index: row i / 4, column i % 4, so "Throttle Bdy
// Flow" (5) stands in row 1, column 1. The count of 10 is repeated in the loop of
// Build_EFI_Buttons and in the guard of CommandF3_Click. The two blower pressure rows must stay
// last, because their note is added by index.
const EFI_Button EFI_Buttons[10] = {
    {"&Injector Size",
     "Calculate EFI Injector Size and Fuel Pump Flow needed from Horsepower, BSFC, Number of Injectors and Duty Cycle.",
     &Form4::Injector_Size_From_HP},
    {"Max &HP",
     "Calculate Max Horsepower from EFI Injector Size, Fuel Pressure (Rated), New Fuel Pressure (Running) BSFC, Duty "
     "Cycle, and Number of Injectors. NOTE: If you have not change fuel pressure set New Fuel Pressure the same as "
     "Fuel Pressure.",
     &Form4::Max_HP_From_Injectors},
    {"Change &Press",
     "Calculate change in Injector Flow Rating and Duty Cycle from Fuel Pressure Change, using Fuel Pressure, New Fuel "
     "Pressure, Injector Size, and Duty Cycle.",
     &Form4::Fuel_Pressure_Change},
    {"&Needed Press",
     "Calculate needed Fuel Pressure Change for Desired Injector Flow Rate from Injector Size, New Injector Size and "
     "Fuel Pressure.",
     &Form4::Needed_Fuel_Pressure},
    {"Estim &Fuel Flow",
     "Estimate Fuel Flow needed for a given Engine Size, RPM, Air Fuel Ratio and Volumetric Efficiency.",
     &Form4::Estimate_Fuel_Flow},
    {"Throttle Bdy Flow",
     "Estimate Throttle Body Flow in CFM @ 28 inches of water. Using Engine Size, Rpm, and Volumetric Efficiency",
     &Form4::Throttle_Body_Flow},
    {"Pulse Width", "Calculate Pulse Width From Duty Cycle and RPM.", &Form4::Pulse_Width_From_Duty_Cycle},
    {"Duty Cycle", "Calculate Duty Cycle From Pulse Width and RPM.", &Form4::Duty_Cycle_From_Pulse_Width},
    {"Injector Size 2",
     "Estimate Fuel Injector Size needed for a given Engine Size, RPM, Air Fuel Ratio, Duty Cycle, Number of "
     "Injectors, Volumetric Efficiency and Blower Pressure.",
     &Form4::Injector_Size_From_Duty_Cycle},
    {"Injector Size 3",
     "Estimate Fuel Injector Size needed for a given Engine Size, RPM, Air Fuel Ratio, Pulse Width, Number of "
     "Injectors, Volumetric Efficiency, Injector Dead Time and Blower Pressure.",
     &Form4::Injector_Size_From_Pulse_Width},
};

// Shown after a figure has been written to its box: it tells the user that the result is doubtful
// and takes nothing back.
void Warn(const QString& text) { rt::MsgBox(text, rt::vbExclamation | rt::vbOKOnly, Shared.App_Title); }

}  // namespace

void Form4::Build_EFI_Buttons() {
    // Three rows at the bottom of the panel: four, four and two buttons.
    for (int i = 0; i < 10; ++i) {
        QString description = QString::fromLatin1(EFI_Buttons[i].description);
        // Index 8 and above are the sizes by duty cycle and by pulse width, which read the blower
        // pressure from Text4.
        if (i >= 8) description += Shared.CR_LF + QString::fromLatin1(NA_Note);
        // The handler captures i by value; a reference to the loop variable would dangle once the
        // loop has ended.
        CommandF3[size_t(i)] = Panel_Button(Frame3, i / 4, i % 4, QStringLiteral("CommandF3"),
                                            QString::fromLatin1(EFI_Buttons[i].caption), description,
                                            [this, i] { CommandF3_Click(i); });
        // The click does not depend on this index: its handler carries its own copy of i.
        rt::Set_Index(CommandF3[size_t(i)], i);
    }
}

void Form4::CommandF3_Click(int Index) {
    // Indexing the plain array below has no bounds check, so an index outside 0 to 9 has to stop
    // here.
    if (Index < 0 || Index > 9) return;
    // One press says once what to change, however many of its figures fail.
    const Result_Step press(QStringLiteral("Check the EFI figures: a result cannot be worked out from them."));
    // The procedure must run while press is in scope. Written as an unnamed temporary, that object
    // would already be destroyed before this call.
    std::invoke(EFI_Buttons[size_t(Index)].procedure, this);
}

// Expects Lbs_Hour, Number_Injectors and Duty_Cycle in Shared to be up to date: no input box is
// read here. The size procedures fill them first and come here through Injector_Flows_Or_Empty.
void Form4::Show_Injector_Flows() {
    auto& S = Shared;
    // These two conversions are for display and are not kept in Shared, unlike the pump flow
    // below.
    double grams = 0, cc = 0;
    Result(Text7[0], grams, [&] { return Grams_Per_Minute(S.Lbs_Hour); }, Fmt_Dec3);
    Result(Text7[1], cc, [&] { return CC_Per_Minute(S.Lbs_Hour); }, Fmt_Dec3);
    // The pump flow is the one figure here that takes the duty cycle.
    const Result_Step step(QString::fromLatin1(No_Pump_Duty));
    // Worked out apart from the two conversions, so a bad duty cycle costs the pump flow alone.
    Result(Text28, S.Fuel_Pump_Flow, [&] { return Fuel_Pump_Flow(S.Lbs_Hour, S.Number_Injectors, S.Duty_Cycle); },
           Fmt_Max8);
}

namespace {
// After an injector size: its other units and the pump flow, or, when the size
// could not be worked out, those boxes left empty as the size's own box is.
void Injector_Flows_Or_Empty(Form4& f, bool size_ok) {
    // Lbs_Hour is a new size at this point, so the figures derived from it can be shown.
    if (size_ok) {
        f.Show_Injector_Flows();
        return;
    }
    // Old texts here would look as if they belonged to the inputs just refused. The boxes are
    // emptied, while Shared.Fuel_Pump_Flow is not touched.
    for (rt::TextBox* b : {f.Text7[0], f.Text7[1], f.Text28}) b->Set_Text(QString());
}
}  // namespace

namespace {
// Serves both the check of the inputs and the calculation after it, so either way of failing gives
// the same advice.
const char* const Injector_Size_HP_Change =
    "Number of Injector, Duty Cycle and the Air/Fuel Ratio must be greater than 0: Injector Size lbs/hr is kept.";
const char* const Injector_Size_Change =
    "Engine Size, RPM, Volumetric Efficiency, Number of Injector, Duty Cycle and the Air/Fuel Ratio must be greater "
    "than 0: Injector Size lbs/hr is kept.";
// Names the dead time because a pulse width that leaves no effective duty cycle ends with this
// message too.
const char* const Injector_Size_Pulse_Change =
    "Engine Size, RPM, Volumetric Efficiency, Number of Injector and the Air/Fuel Ratio must be greater than 0, and "
    "the Pulse Width longer than the Injector Dead Time: Injector Size lbs/hr is kept.";

// Whether every figure an input must give is above 0; otherwise the step is
// refused with its message before anything is worked out.
bool Above_Zero(std::initializer_list<double> inputs, const char* change) {
    // Written as !(v > 0) and not v <= 0, because a NaN fails every comparison and is refused this
    // way as well. With {400, 0.5, 0, 0.85} the first two pass and the third refuses the step;
    // 0.85 is not looked at.
    for (double v : inputs)
        if (!(v > 0)) return Refuse_Step(QString::fromLatin1(change));
    return true;
}

// A figure for a box that other buttons of the panel read as an input (the
// injector size, horsepower, fuel pressures, pulse width, duty cycle): one that
// cannot be worked out leaves box and value as they were, and says what to change.
template <class F>
bool Input_Figure(rt::TextBox* box, double& value, const char* change, F&& figure) {
    // The step has to be a named local, so that it is still there while Result runs the figure.
    const Result_Step step(QString::fromLatin1(change));
    return Form4::Result(box, value, std::forward<F>(figure), Fmt_Max8);
}
// An injector size into "Injector Size lbs/hr".
template <class F>
bool Injector_Size(Form4& f, const char* change, F&& size) {
    // Ties the three size procedures to the same box and shared value, which the pressure and
    // horsepower procedures then read as their input.
    return Input_Figure(f.Text6, Shared.Lbs_Hour, change, std::forward<F>(size));
}
}  // namespace

// Reads the boxes, works out the size, brings the derived boxes in line with the outcome and then
// refreshes the pulse width from the same duty cycle.
void Form4::Injector_Size_From_HP() {
    auto& S = Shared;
    // The results of these reads are not tested; Above_Zero judges what Shared holds after them,
    // so they must all come before it.
    Set(S.BSFC, Text10);
    Set(S.Horse_Power, Text3);
    Set(S.Duty_Cycle, Text12);
    Set(S.Number_Injectors, Text14);
    // The && keeps the calculation from running with a zero or negative figure: Injector_Size is
    // not called once Above_Zero has refused.
    const bool ok = Above_Zero({S.Horse_Power, S.BSFC, S.Number_Injectors, S.Duty_Cycle}, Injector_Size_HP_Change) &&
                    Injector_Size(*this, Injector_Size_HP_Change, [&] {
                        // The namespace has to be named: inside this method the bare name finds
                        // the Form4 member, which takes no arguments.
                        return airflow::Injector_Size_From_HP(S.Horse_Power, S.BSFC, S.Number_Injectors, S.Duty_Cycle);
                    });
    // Called for a refused size too, as that is when the derived boxes are emptied.
    Injector_Flows_Or_Empty(*this, ok);
    // Runs whether or not a size was found, since it depends on RPM and duty cycle alone. It reads
    // and checks those itself, so an RPM of 0 refuses this last step without undoing the size.
    Pulse_Width_From_Duty_Cycle();
}

// Gives the horsepower that the injectors can feed at the running pressure. A refusal leaves Text3
// alone, because Injector_Size_From_HP reads that box as an input.
void Form4::Max_HP_From_Injectors() {
    auto& S = Shared;
    Set(S.Old_Fuel_Pressure, Text8);
    Set(S.New_Fuel_Pressure, Text9);
    Set(S.BSFC, Text10);
    Set(S.Duty_Cycle, Text12);
    Set(S.Number_Injectors, Text14);
    Set(S.Lbs_Hour, Text6);
    const char* const change = "Fuel Pressure and BSFC must be greater than 0: Horsepower is kept.";
    // All six inputs are checked, including the new pressure, which must be filled in even when
    // the pressure has not changed.
    if (!Above_Zero({S.Old_Fuel_Pressure, S.New_Fuel_Pressure, S.BSFC, S.Duty_Cycle, S.Number_Injectors, S.Lbs_Hour},
                    change))
        return;
    Input_Figure(Text3, S.Horse_Power, change, [&] {
        return Max_HP(S.Old_Fuel_Pressure, S.New_Fuel_Pressure, S.Lbs_Hour, S.Duty_Cycle, S.Number_Injectors, S.BSFC);
    });
}

// Gives two independent results: the injector rating at the new pressure in Text13 and the
// matching duty cycle in Text125. A refusal treats them differently: Text13 is an input of
// Needed_Fuel_Pressure and is kept, Text125 is a pure result and is emptied.
void Form4::Fuel_Pressure_Change() {
    auto& S = Shared;
    const char* const change = "Fuel Pressure, New Fuel Pressure and Injector Size lbs/hr must be greater than 0: "
                               "Injector Size-New is kept.";
    Set(S.Old_Fuel_Pressure, Text8);
    Set(S.New_Fuel_Pressure, Text9);
    Set(S.Lbs_Hour, Text6);
    Set(S.Duty_Cycle, Text12);
    // The duty cycle is left out of this check on purpose of the split: a duty of 0 does not
    // prevent the new rating, and the second result reports on it separately.
    if (!Above_Zero({S.Old_Fuel_Pressure, S.New_Fuel_Pressure, S.Lbs_Hour}, change)) {
        Text125->Set_Text(QString());
        return;
    }
    // The outcome is not tested, so the duty cycle is still attempted when the rating fails.
    Input_Figure(Text13, S.New_Lbs_Hour, change,
                 [&] { return Rating_At_Pressure(S.Old_Fuel_Pressure, S.New_Fuel_Pressure, S.Lbs_Hour); });
    // Declared after the rating, so that its message applies to the duty cycle and not to the
    // figure before it.
    const Result_Step step(QStringLiteral("Duty Cycle must be greater than 0"));
    // Kept local so that Shared.Duty_Cycle stays the duty typed in Text12 and a second press does
    // not start from this result.
    double new_duty = 0;
    if (!Result(Text125, new_duty, [&] { return Duty_At_Pressure(S.Old_Fuel_Pressure, S.New_Fuel_Pressure, S.Duty_Cycle); },
                Fmt_Max8))
        return;
    // The warning compares the duty cycle as shown.
    double shown = 0;
    // Reading the box back means that a duty a hair above the limit, which the format rounds down
    // to the limit, gives no warning.
    if (Set(shown, Text125) && shown > Duty_Cycle_Limit) Warn(Duty_Cycle_Warning);
}

// The counterpart of Fuel_Pressure_Change: it reads the new size from Text13, which that one
// writes, and puts the pressure into Text9, which that one reads.
void Form4::Needed_Fuel_Pressure() {
    auto& S = Shared;
    Set(S.Old_Fuel_Pressure, Text8);
    Set(S.Lbs_Hour, Text6);
    Set(S.New_Lbs_Hour, Text13);
    const char* const change = "Fuel Pressure, Injector Size lbs/hr and Injector Size-New must be greater than 0: New "
                               "Fuel Pressure is kept.";
    if (!Above_Zero({S.Old_Fuel_Pressure, S.Lbs_Hour, S.New_Lbs_Hour}, change)) return;
    Input_Figure(Text9, S.New_Fuel_Pressure, change,
                 [&] { return Needed_Pressure(S.Old_Fuel_Pressure, S.Lbs_Hour, S.New_Lbs_Hour); });
}

void Form4::Estimate_Fuel_Flow() {
    auto& S = Shared;
    const char* const change =
        "Engine Size, RPM, Volumetric Efficiency and the Air/Fuel Ratio must be greater than 0 for a Fuel Flow.";
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    // The outcome of the attempt is not looked at here; the check below judges Air_Fuel_Ratio as
    // it then stands.
    rt::Try([this] { Read_Air_Fuel_Ratio(); });
    Set(S.Volumetric_Efficiency, Text11);
    const Result_Step step(QString::fromLatin1(change));
    if (!Above_Zero({S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, S.Air_Fuel_Ratio}, change)) {
        // Text31 is not an input of the panel's procedures, so it is emptied and not kept: an old
        // flow would not match the inputs on screen.
        Text31->Set_Text(QString());
        return;
    }
    Result(Text31, S.Fuel_Flow, [&] {
        return Estimated_Fuel_Flow(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, S.Air_Fuel_Ratio);
    }, Fmt_Max8);
}

void Form4::Throttle_Body_Flow() {
    auto& S = Shared;
    const char* const change =
        "Engine Size, RPM and Volumetric Efficiency must be greater than 0 for a Throttle Body Flow.";
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Volumetric_Efficiency, Text11);
    const Result_Step step(QString::fromLatin1(change));
    if (!Above_Zero({S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency}, change)) {
        Text40->Set_Text(QString());
        return;
    }
    // Shown in the box and not shared with other calculations.
    double flow = 0;
    // Qualified because the method itself has the same name as the function it needs.
    Result(Text40, flow, [&] { return airflow::Throttle_Body_Flow(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency); },
           Fmt_P2);
}

// Serves as a button and as the last step of two size procedures. That is why it reads its own
// boxes and does not rely on the caller.
void Form4::Pulse_Width_From_Duty_Cycle() {
    auto& S = Shared;
    Set(S.Duty_Cycle, Text12);
    Set(S.RPM, Text2);
    const char* const change = "RPM must be greater than 0, and the Duty Cycle a fraction such as .85: Pulse Width in "
                               "Milliseconds is kept.";
    // Returns before Text41 is touched, so the pulse width on screen survives an RPM or duty cycle
    // of 0.
    if (!Above_Zero({S.RPM, S.Duty_Cycle}, change)) return;
    // The warning is for a new pulse width; a kept one has been said already.
    if (Input_Figure(Text41, S.Pulse_Width, change, [&] { return Pulse_Width_For_Duty(S.RPM, S.Duty_Cycle); }) &&
        Pulse_Width_Too_Long(S.RPM, S.Pulse_Width))
        Warn(Pulse_Width_Warning);
}

// The reverse of Pulse_Width_From_Duty_Cycle, with the same two boxes swapped between input and
// result. The duty it writes to Text12 is what the size and pressure buttons read next.
void Form4::Duty_Cycle_From_Pulse_Width() {
    auto& S = Shared;
    Set(S.Pulse_Width, Text41);
    Set(S.RPM, Text2);
    const char* const change =
        "RPM and the Pulse Width in Milliseconds must be greater than 0: Duty Cycle is kept.";
    if (!Above_Zero({S.RPM, S.Pulse_Width}, change)) return;
    const bool ok = Input_Figure(Text12, S.Duty_Cycle, change,
                                 [&] { return Duty_For_Pulse_Width(S.RPM, S.Pulse_Width); });
    // The warnings are for a duty cycle worked out: a refused press says only what to change.
    if (ok && Pulse_Width_Too_Long(S.RPM, S.Pulse_Width)) Warn(Pulse_Width_Warning);
    // Independent of the warning above, so one press can show both. It tests the shared value,
    // where Fuel_Pressure_Change tests the text of the box.
    if (ok && S.Duty_Cycle > Duty_Cycle_Limit) Warn(Duty_Cycle_Warning);
}

void Form4::Injector_Size_From_Duty_Cycle() {
    auto& S = Shared;
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    rt::Try([this] { Read_Air_Fuel_Ratio(); });
    Set(S.Volumetric_Efficiency, Text11);
    Set(S.Duty_Cycle, Text12);
    Set(S.Number_Injectors, Text14);
    // Left out of the check below because 0 is a normal value here: it stands for an engine
    // without a blower.
    Set(S.Blower_Pressure, Text4);
    const bool ok = Above_Zero({S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, S.Air_Fuel_Ratio, S.Duty_Cycle,
                                S.Number_Injectors},
                               Injector_Size_Change) &&
                    Injector_Size(*this, Injector_Size_Change, [&] {
                        return Injector_Size_For_Duty(S.Cubic_Inches, S.RPM, S.Blower_Pressure, S.Volumetric_Efficiency,
                                                      S.Air_Fuel_Ratio, S.Duty_Cycle, S.Number_Injectors);
                    });
    Injector_Flows_Or_Empty(*this, ok);
    // Brings Text41 in line with the duty cycle the size was based on, even when the size was
    // refused.
    Pulse_Width_From_Duty_Cycle();
}

// Sizes from the part of the duty cycle left after the injector dead time. It does not finish with
// Pulse_Width_From_Duty_Cycle as the other two sizes do, because that would overwrite the pulse
// width in Text41, which is the input here.
void Form4::Injector_Size_From_Pulse_Width() {
    auto& S = Shared;
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    rt::Try([this] { Read_Air_Fuel_Ratio(); });
    Set(S.Volumetric_Efficiency, Text11);
    Set(S.Pulse_Width, Text41);
    Set(S.Injector_Dead_Time, Text82);
    Set(S.Number_Injectors, Text14);
    Set(S.Blower_Pressure, Text4);
    // The size takes the effective duty cycle of the pulse width; the pump flow
    // the duty cycle the panel shows.
    Set(S.Duty_Cycle, Text12);
    // Pulse width and dead time are missing from this list because they are judged together,
    // through the effective duty cycle below.
    if (!Above_Zero({S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, S.Air_Fuel_Ratio, S.Number_Injectors},
                    Injector_Size_Pulse_Change)) {
        Injector_Flows_Or_Empty(*this, false);
        return;
    }
    // The effective duty cycle of this size only; Duty_Cycle keeps its value.
    double duty = 0;
    // False both when the duty cannot be worked out and when it comes out at 0 or less. The
    // failure is only noted here and reported inside the size calculation.
    const bool duty_ok =
        Set(duty, [&] { return Effective_Duty(S.RPM, S.Pulse_Width, S.Injector_Dead_Time); }) && duty > 0;
    const bool ok = Injector_Size(*this, Injector_Size_Pulse_Change, [&] {
        // Raised inside the figure so that the failure takes the usual way through Input_Figure:
        // Text6 is kept, the pulse width message applies and ok becomes false.
        if (!duty_ok) rt::Raise(rt::Err_Division_By_Zero);
        return Injector_Size_For_Duty(S.Cubic_Inches, S.RPM, S.Blower_Pressure, S.Volumetric_Efficiency,
                                      S.Air_Fuel_Ratio, duty, S.Number_Injectors);
    });
    Injector_Flows_Or_Empty(*this, ok);
    // The warning is for a size worked out: a refused press says only what to change.
    if (ok && Pulse_Width_Too_Long(S.RPM, S.Pulse_Width)) Warn(Pulse_Width_Warning);
}
