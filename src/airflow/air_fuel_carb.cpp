// "Carb Size", "Carb Size w BP" and the buttons of the "Mass Air Flow" panel:
// the mass air flow of the engine, its fuel flow and the horsepower that fuel gives.
#include <QGridLayout>
#include <QStringLiteral>

#include "airflow/air_fuel_window.h"
#include "airflow/mass_air.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"

using rt::Set;

void Form4::Build_Mass_Air_Buttons() {
    // Row 0: the two conversions and "Single Grouping"; row 1: "Calculate", then
    // the VE and RPM buttons; row 2: the text reports.
    Command3 = Panel_Button(Frame13, 0, 0, "Command3", "kg/s > lbs/hr",
                            QStringLiteral("Convert Mass Air Flow from kg/s to lbs/hr"), [this] { Command3_Click(); });
    Command4 = Panel_Button(Frame13, 0, 1, "Command4", "Fuel lbs/hr > Air lbs/hr",
                            QStringLiteral("Calculate Mass Air Flow lbs/hr Using Mass Fuel Flow lbs/hr and Air / Fuel Ratio."),
                            [this] { Command4_Click(); });
    Command54 = Panel_Button(
        Frame13, 1, 0, "Command54", "Calculate",
        QStringLiteral("Calculate Engine Mass Air Flow. Using Engine Size, RPM, Volumetric Efficiency, Inlet "
                       "Temperature, Barometric Pressure and Blower Pressure -- Calculate Mass Fuel Flow Using Air Fuel "
                       "Ratio / Lambda Value. -- Calculate HP Using BSFC."),
        [this] { Command54_Click(); });
}

// ------------------------------------------------------------ carburettor size

namespace {
const char* const Carb_Change = "Engine Size, RPM and Volumetric Efficiency must be greater than 0";
// The race size goes into its box only when it can be worked out (a vacuum of
// 0 is said; the press is refused, so no race size of an earlier press stands
// beside it).
void Show_Race_Size(rt::TextBox* Text86, double Carb_Size, double Vacuum) {
    const Result_Step step(QStringLiteral("Vac @ WOT must be greater than 0"));
    double race = 0;
    const bool ok = Set(race, [&] { return airflow::Race_Carb_Size(Carb_Size, Vacuum); });
    if (!Show_Input_Result(Text86, ok, race, Fmt_P2)) Form4::Refuse_Result();
}
}  // namespace

void Form4::Command8_Click() {
    auto& S = Shared;
    const Result_Step step(QString::fromLatin1(Carb_Change));
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Volumetric_Efficiency, Text11);
    // The race size follows from the size this press works out.
    if (!Result(Text5, S.Carb_Size, [&] { return airflow::Carb_Size(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency); },
                Fmt_P2)) {
        Text86->Set_Text(QString());
        return;
    }
    Set(Vacuum_At_WOT, Text124);
    Show_Race_Size(Text86, S.Carb_Size, Vacuum_At_WOT);
}

void Form4::Command27_Click() {
    auto& S = Shared;
    const Result_Step step(QStringLiteral(
        "Engine Size, RPM and Volumetric Efficiency must be greater than 0, and the Blower Pressure above -14.7"));
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Volumetric_Efficiency, Text11);
    Set(S.Blower_Pressure, Text4);
    if (!Result(Text5, S.Carb_Size, [&] {
            return airflow::Carb_Size_Boosted(S.Cubic_Inches, S.RPM, S.Blower_Pressure, S.Volumetric_Efficiency);
        }, Fmt_P2)) {
        Text86->Set_Text(QString());
        return;
    }
    Set(Vacuum_At_WOT, Text124);
    Show_Race_Size(Text86, S.Carb_Size, Vacuum_At_WOT);
}
// ------------------------------------------------------------ mass air flow

airflow::Inlet_Air Form4::Read_Mass_Air_Inputs() {
    auto& S = Shared;
    if (!Inlet_Read) {
        // Before the first reading, the inlet air of the shared values.
        Set(Inlet.T, [&] { return airflow::Inlet_Kelvin(S.Temperature); });
        Set(Inlet.P, [&] { return airflow::Inlet_Pascals(S.Barometric_Pressure, S.Blower_Pressure); });
        Inlet_Read = true;
    }
    // The first box that holds no number ends the reading. A box that shows the
    // value the program holds gives that value, every digit of it.
    rt::Try([&] {
        S.Cubic_Inches = Box_Read_Figure(Text1);
        S.RPM = Box_Read_Figure(Text2);
        S.Blower_Pressure = Box_Read_Figure(Text4);
        S.Volumetric_Efficiency = Box_Read_Figure(Text11);
        Read_Air_Fuel_Ratio();
        S.Temperature = Box_Read_Figure(Text71);
        Inlet.T = airflow::Inlet_Kelvin(S.Temperature);
        S.Barometric_Pressure = Box_Read_Figure(Text79);
        Inlet.P = airflow::Inlet_Pascals(S.Barometric_Pressure, S.Blower_Pressure);
    });
    return Inlet;
}

void Form4::Command54_Click() {
    auto& S = Shared;
    Result_Step step(QStringLiteral("Engine Size, RPM, Volumetric Efficiency and Barometric Pressure must be greater "
                                    "than 0, and the Inlet Temperature above absolute zero"));
    const airflow::Inlet_Air air = Read_Mass_Air_Inputs();
    double kg_s = 0;
    if (!Result(Text80, kg_s, [&] {
            return airflow::Mass_Air_Kg_S(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, air.T, air.P);
        }, Fmt_Max8) ||
        !Result(Text81, S.Mass_Air_Flow, [&] { return airflow::Kg_S_To_Lbs_Hr(kg_s); }, Fmt_Max8)) {
        // No air flow: the figures worked out of it are left as they were.
        Set(S.BSFC, Text10);
        return;
    }
    // A fuel flow that cannot be worked out (an air/fuel ratio of 0) leaves the
    // fuel box as it was, and no horsepower is derived from its old text.
    double fuel = 0;
    bool fuel_ok = false;
    {
        const Result_Step ratio(QStringLiteral("Air Fuel Ratio / Lambda Value must be greater than 0"));
        fuel_ok = Result(Text69, fuel, [&] { return airflow::Fuel_For_Air(S.Mass_Air_Flow, S.Air_Fuel_Ratio); },
                         Fmt_Max8);
    }
    // The BSFC is taken from its box whatever became of the fuel flow, so the
    // value other calculators use always matches the box.
    Set(S.BSFC, Text10);
    if (!fuel_ok) return;
    // The horsepower of the fuel flow as shown, rounded to two decimals through its text.
    const Result_Step bsfc(QStringLiteral("BSFC must be greater than 0"));
    Result(Text3, S.Horse_Power, [&] { return Num(Fmt_P2(rt::Div(Num(Text69->Text()), S.BSFC))); }, Fmt_Max8);
}

// The two conversions store the air flow they show: the box shows the value the
// program holds, and the next button that reads the box takes it.
void Form4::Command3_Click() {
    const Result_Step step(QStringLiteral("Mass Air Flow kg/s must be greater than 0"));
    Result(Text81, Shared.Mass_Air_Flow, [this] { return airflow::Kg_S_To_Lbs_Hr(Num(Text80->Text())); }, Fmt_Max8);
}

void Form4::Command4_Click() {
    const Result_Step step(QStringLiteral("Mass Fuel Flow lbs/hr and the Air Fuel Ratio / Lambda Value must be greater "
                                          "than 0"));
    rt::Try([this] { Read_Air_Fuel_Ratio(); });
    Result(Text81, Shared.Mass_Air_Flow, [this] { return Num(Text69->Text()) * Shared.Air_Fuel_Ratio; }, Fmt_F4);
}
