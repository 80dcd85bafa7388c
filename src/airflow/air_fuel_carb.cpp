// "Carb Size", "Carb Size w BP" and the buttons of the "Mass Air Flow" panel:
// the mass air flow of the engine, its fuel flow and the horsepower that fuel gives.
#include <QGridLayout>
#include <QStringLiteral>

#include "airflow/air_fuel_window.h"
#include "airflow/mass_air.h"
#include "common/number_text.h"
#include "common/shared_values.h"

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
// The race size goes into its box only when it can be worked out (a vacuum of
// 0 keeps the box's text).
void Show_Race_Size(rt::TextBox* Text86, double Carb_Size, double Vacuum) {
    double race = 0;
    if (Set(race, [&] { return airflow::Race_Carb_Size(Carb_Size, Vacuum); })) Text86->Set_Text(Fmt_P2(race));
}
}  // namespace

void Form4::Command8_Click() {
    auto& S = Shared;
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Volumetric_Efficiency, Text11);
    Show_Result(Text5, Set(S.Carb_Size, [&] { return airflow::Carb_Size(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency); }),
                S.Carb_Size, Fmt_P2);
    Set(Vacuum_At_WOT, Text124);
    Show_Race_Size(Text86, S.Carb_Size, Vacuum_At_WOT);
}

void Form4::Command27_Click() {
    auto& S = Shared;
    Set(S.Cubic_Inches, Text1);
    Set(S.RPM, Text2);
    Set(S.Volumetric_Efficiency, Text11);
    Set(S.Blower_Pressure, Text4);
    Show_Result(Text5, Set(S.Carb_Size, [&] {
                    return airflow::Carb_Size_Boosted(S.Cubic_Inches, S.RPM, S.Blower_Pressure, S.Volumetric_Efficiency);
                }),
                S.Carb_Size, Fmt_P2);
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
    const airflow::Inlet_Air air = Read_Mass_Air_Inputs();
    double kg_s = 0;
    const bool mass_ok = Set(kg_s, [&] {
        return airflow::Mass_Air_Kg_S(S.Cubic_Inches, S.RPM, S.Volumetric_Efficiency, air.T, air.P);
    });
    Show_Result(Text80, mass_ok, kg_s, Fmt_Max8);
    Show_Result(Text81, mass_ok && Set(S.Mass_Air_Flow, [&] { return airflow::Kg_S_To_Lbs_Hr(kg_s); }),
                S.Mass_Air_Flow, Fmt_Max8);
    // A fuel flow that cannot be worked out (an air/fuel ratio of 0) leaves the
    // fuel box as it was, and no horsepower is derived from its old text.
    double fuel = 0;
    const bool fuel_ok =
        mass_ok && Set(fuel, [&] { return airflow::Fuel_For_Air(S.Mass_Air_Flow, S.Air_Fuel_Ratio); });
    if (fuel_ok) Text69->Set_Text(Fmt_Max8(fuel));
    // The BSFC is taken from its box whatever became of the fuel flow, so the
    // value other calculators use always matches the box.
    Set(S.BSFC, Text10);
    if (!fuel_ok) return;
    // The horsepower of the fuel flow as shown, rounded to two decimals through its text.
    Set(S.Horse_Power, [&] { return Num(Fmt_P2(rt::Div(Num(Text69->Text()), S.BSFC))); });
    Text3->Set_Text(Fmt_Max8(S.Horse_Power));
}

// The two conversions store the air flow they show: the box shows the value the
// program holds, and the next button that reads the box takes it.
void Form4::Command3_Click() {
    double lbs_hr = 0;
    if (!Set(lbs_hr, [this] { return airflow::Kg_S_To_Lbs_Hr(Num(Text80->Text())); })) return;
    Shared.Mass_Air_Flow = lbs_hr;
    Text81->Set_Text(Fmt_Max8(lbs_hr));
}

void Form4::Command4_Click() {
    rt::Try([this] { Read_Air_Fuel_Ratio(); });
    double air = 0;
    if (!Set(air, [this] { return Num(Text69->Text()) * Shared.Air_Fuel_Ratio; })) return;
    Shared.Mass_Air_Flow = air;
    Text81->Set_Text(Fmt_F4(air));
}
