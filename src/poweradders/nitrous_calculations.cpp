// The six calculation buttons of the nitrous window. Each statement runs with
// errors ignored: a box that holds no number leaves its shared value as it was,
// and a formula that fails leaves its result as it was.
#include <QString>
#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "common/show_result.h"
#include "common/shared_values.h"
#include "poweradders/nitrous_jets.h"
#include "poweradders/nitrous_window.h"

using rt::Set;

int Form17::Method_Index() const {
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i] && Option1[i]->Value()) return int(i);
    return 0;
}

void Form17::Read_Nitrous_Inputs() {
    Set(Shared.Fuel_Pressure, Text1);
    Set(Shared.Nitrous_Pressure, Text2);
    Set(Shared.Nitrous_Jet_Size, Text3);
    Set(Shared.Number_Nitrous_Jets, Text4);
    Set(Shared.Number_of_Cylinders, Text5);
    Set(Shared.Specific_Gravity_Gas, Text6);
    Set(Shared.Specific_Gravity_Methanol, Text12);
    Set(Shared.Specific_Gravity_Ethanol, Text13);
    Set(Shared.Specific_Gravity_E85, Text15);
    const nitrous::Method& m = nitrous::Methods[size_t(Method_Index())];
    HP_Per_Square_Inch = m.HP_Per_Square_Inch;
    Fuel_Area_Ratio = m.Fuel_Area_Ratio;
    Base_Fuel_Pressure = m.Base_Fuel_Pressure;
}

void Form17::Calc_Timing_Plugs_Jets(double HP, bool Jets) {
    const auto& S = Shared;
    const nitrous::Advice a = nitrous::Timing_And_Plugs(HP, S.Number_of_Cylinders, nitrous::Methods[size_t(Method_Index())].Lean);
    Text11->Set_Text(std::isfinite(a.Retard_Low) ? Fmt_P1(a.Retard_Low) + " - " + Fmt_P1(a.Retard_High) : QString());
    Text16->Set_Text(std::isfinite(a.Plugs_Low) ? Fmt_P1(a.Plugs_Low) + " - " + Fmt_P1(a.Plugs_High) : QString());
    const double d0 = Jets ? nitrous::Base_Fuel_Jet(S.Nitrous_Jet_Size, Fuel_Area_Ratio, S.Nitrous_Pressure,
                                                    S.Fuel_Pressure, Base_Fuel_Pressure)
                           : std::nan("");
    // The gas jet box is also typed into and read by the flow, conversion and
    // fuel-pressure buttons: a size that cannot be computed leaves it, and its
    // value, as they were. The size shown is the size held, so those buttons
    // and the file take the jet computed, not its figure cut to the box.
    Set_Input_Result(Text19, Shared.Fuel_Jet_Size, [&] { return nitrous::Gas_Jet(d0, S.Specific_Gravity_Gas); },
                     Fmt_Max8);
    Show_Result(Text20, true, nitrous::Alcohol_Jet(d0, nitrous::Methanol, S.Specific_Gravity_Methanol), Fmt_Max8);
    Show_Result(Text21, true, nitrous::Alcohol_Jet(d0, nitrous::Ethanol, S.Specific_Gravity_Ethanol), Fmt_Max8);
    Show_Result(Text14, true, nitrous::Alcohol_Jet(d0, nitrous::E85, S.Specific_Gravity_E85), Fmt_Max8);
}

void Form17::Command1_Click() {
    Read_Nitrous_Inputs();
    const double hp = nitrous::Horsepower(Shared.Nitrous_Jet_Size, Shared.Number_Nitrous_Jets, HP_Per_Square_Inch,
                                          Shared.Nitrous_Pressure);
    // The power box is the jet-size button's target too: kept when no power can be computed.
    Show_Input_Result(Text18, std::isfinite(hp), hp, Fmt_P1);
    Calc_Timing_Plugs_Jets(hp);
}

void Form17::Command6_Click() {
    Read_Nitrous_Inputs();
    double hp = 0;
    // A target that is no number computes nothing and changes no box.
    if (!Set(hp, Text18)) return;
    // A jet size that cannot be computed keeps the one just read, shown again; the
    // fuel jets of a jet size not found are no results.
    const bool jet_ok = Set(Shared.Nitrous_Jet_Size, [&] {
        return nitrous::Jet_Size_For(hp, Shared.Number_Nitrous_Jets, HP_Per_Square_Inch, Shared.Nitrous_Pressure);
    });
    Text3->Set_Text(Fmt_Max8(Shared.Nitrous_Jet_Size));
    Calc_Timing_Plugs_Jets(hp, jet_ok);
}

void Form17::Command2_Click() {
    Set(Shared.Fuel_Jet_Size, Text19);
    Set(Shared.Number_Fuel_Jets, Text7);
    Show_Result(Text8, true, nitrous::Flow_Jet(Shared.Fuel_Jet_Size, Shared.Number_Fuel_Jets), Fmt_F4);
}

void Form17::Command3_Click() {
    Set(Shared.Fuel_Jet_Size, Text19);
    Set(Shared.Number_Fuel_Jets, Text7);
    Set(Shared.Fuel_Jet_Size_S2, Text10);
    Set(Shared.Number_Fuel_Jets_S2, Text9);
    Show_Result(Text8, true,
         nitrous::Flow_Jet(Shared.Fuel_Jet_Size, Shared.Number_Fuel_Jets, Shared.Fuel_Jet_Size_S2,
                           Shared.Number_Fuel_Jets_S2),
         Fmt_F4);
}

void Form17::Command4_Click() {
    Set(Shared.Specific_Gravity_Gas, Text6);
    Set(Shared.Specific_Gravity_Methanol, Text12);
    Set(Shared.Specific_Gravity_Ethanol, Text13);
    Set(Shared.Specific_Gravity_E85, Text15);
    double gas = std::numeric_limits<double>::quiet_NaN();
    Set(gas, Text19);
    const auto& S = Shared;
    Show_Result(Text20, true, nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::Methanol, S.Specific_Gravity_Methanol), Fmt_Max8);
    Show_Result(Text21, true, nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::Ethanol, S.Specific_Gravity_Ethanol), Fmt_Max8);
    Show_Result(Text14, true, nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::E85, S.Specific_Gravity_E85), Fmt_Max8);
}

void Form17::Command5_Click() {
    Set(Shared.Fuel_Jet_Size, Text19);
    Set(Shared.Nitrous_Pressure, Text2);
    Set(Shared.Nitrous_Jet_Size, Text3);
    const nitrous::Method& m = nitrous::Methods[size_t(Method_Index())];
    Base_Fuel_Pressure = m.Base_Fuel_Pressure;
    Fuel_Area_Ratio = m.Fuel_Area_Ratio;
    // A pressure that cannot be computed keeps its value, shown again.
    Set(Shared.Fuel_Pressure, [&] {
        return nitrous::Fuel_Pressure_For(Shared.Fuel_Jet_Size, Shared.Nitrous_Jet_Size, Fuel_Area_Ratio,
                                          Shared.Nitrous_Pressure, Base_Fuel_Pressure);
    });
    Text1->Set_Text(Fmt_F4(Shared.Fuel_Pressure));
}
