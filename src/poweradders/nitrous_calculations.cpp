// The six calculation buttons of the nitrous window. Each statement runs with
// errors ignored: a box that holds no number leaves its shared value as it was,
// and a formula that fails leaves its result as it was.
#include <QString>
#include <cmath>
#include <functional>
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

namespace {
bool Refuse(const char* Change) { return Refuse_Step(QString::fromLatin1(Change)); }
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// The advice and the fuel jets of a horsepower and the nitrous jet held. A power
// that is not finite (none was found) gives no advice; without Jets (no nitrous
// jet was found) the jets are no results. Each result that cannot be given is
// left empty, but the gas jet, which the flow, conversion and fuel-pressure
// buttons read as an input, keeps its text and value. The first input found
// wrong is said (once for the press: the callers run it within their step).
void Form17::Calc_Timing_Plugs_Jets(double HP, bool Jets) {
    const auto& S = Shared;
    const bool advice = std::isfinite(HP) && (S.Number_of_Cylinders > 0 || Refuse("Number of Cylinders must be greater "
                                                                                   "than 0"));
    const nitrous::Advice a = advice ? nitrous::Timing_And_Plugs(HP, S.Number_of_Cylinders,
                                                                 nitrous::Methods[size_t(Method_Index())].Lean)
                                     : nitrous::Advice{NaN, NaN, NaN, NaN};
    // Each a range of two figures, from a power and a number of cylinders above 0.
    Text11->Set_Text(std::isfinite(a.Retard_Low) ? Fmt_P1(a.Retard_Low) + " - " + Fmt_P1(a.Retard_High) : QString());
    Text16->Set_Text(std::isfinite(a.Plugs_Low) ? Fmt_P1(a.Plugs_Low) + " - " + Fmt_P1(a.Plugs_High) : QString());
    const bool base = Jets && (S.Fuel_Pressure > 0 || Refuse("Fuel Pressure must be greater than 0"));
    const double d0 = base ? nitrous::Base_Fuel_Jet(S.Nitrous_Jet_Size, Fuel_Area_Ratio, S.Nitrous_Pressure,
                                                    S.Fuel_Pressure, Base_Fuel_Pressure)
                           : NaN;
    const bool fuel = std::isfinite(d0);
    // The size shown is the size held, so the buttons that read the box and the
    // file take the jet computed, not its figure cut to the box.
    if (fuel && (S.Specific_Gravity_Gas > 0 || Refuse("Specific Gravity of Gas must be greater than 0")))
        Set_Input_Result(Text19, Shared.Fuel_Jet_Size, [&] { return nitrous::Gas_Jet(d0, S.Specific_Gravity_Gas); },
                         Fmt_Max8);
    Show_Alcohol_Jet(Text20, fuel, S.Specific_Gravity_Methanol, "Specific Gravity of Methanol must be greater than 0",
                     [&] { return nitrous::Alcohol_Jet(d0, nitrous::Methanol, S.Specific_Gravity_Methanol); });
    Show_Alcohol_Jet(Text21, fuel, S.Specific_Gravity_Ethanol, "Specific Gravity of Ethanol must be greater than 0",
                     [&] { return nitrous::Alcohol_Jet(d0, nitrous::Ethanol, S.Specific_Gravity_Ethanol); });
    Show_Alcohol_Jet(Text14, fuel, S.Specific_Gravity_E85, "Specific Gravity of E85 must be greater than 0",
                     [&] { return nitrous::Alcohol_Jet(d0, nitrous::E85, S.Specific_Gravity_E85); });
}

// An alcohol jet of a fuel's gravity: a gravity of 0 or less is said, and the
// jet left empty.
void Form17::Show_Alcohol_Jet(rt::TextBox* Box, bool Fuel, double Gravity, const char* Change,
                              const std::function<double()>& Jet) {
    if (!Fuel || !(Gravity > 0 || Refuse(Change))) {
        Show_Result(Box, false, 0);
        return;
    }
    double v = 0;
    Show_Result(Box, rt::Set(v, Jet), v, Fmt_Max8);
}

// The nitrous jets' power. The power box is the jet-size button's target too: it
// keeps its text when no power can be given. A bottle pressure of 0 is a true
// figure: no pressure, no flow, so no power (".0") and no fuel ("0.0").
void Form17::Command1_Click() {
    Read_Nitrous_Inputs();
    const auto& S = Shared;
    const Result_Step press(QStringLiteral("Nitrous Jet Size must be greater than 0"));
    const bool inputs = (S.Nitrous_Jet_Size > 0 || Refuse("Nitrous Jet Size must be greater than 0")) &&
                        (S.Number_Nitrous_Jets > 0 || Refuse("Number of NO Jets must be greater than 0")) &&
                        (S.Nitrous_Pressure >= 0 || Refuse("Nitrous Pressure must not be less than 0"));
    double hp = NaN;
    if (inputs) {
        hp = nitrous::Horsepower(S.Nitrous_Jet_Size, S.Number_Nitrous_Jets, HP_Per_Square_Inch, S.Nitrous_Pressure);
        if (!Show_Input_Result(Text18, std::isfinite(hp), hp, Fmt_P1)) hp = NaN;
    }
    Calc_Timing_Plugs_Jets(hp, inputs);
}

// The nitrous jet for a power: a target that is no number computes nothing and
// changes no box; one of 0 or less is said. The jet box is typed too: a jet that
// cannot be found keeps its text and value, and the results of the jet are left
// empty (the gas jet keeps its text).
void Form17::Command6_Click() {
    Read_Nitrous_Inputs();
    auto& S = Shared;
    double hp = 0;
    if (!Set(hp, Text18)) return;
    const Result_Step press(QStringLiteral("Horse Power must be greater than 0"));
    const bool inputs = (hp > 0 || Refuse("Horse Power must be greater than 0")) &&
                        (S.Number_Nitrous_Jets > 0 || Refuse("Number of NO Jets must be greater than 0")) &&
                        (S.Nitrous_Pressure > 0 || Refuse("Nitrous Pressure must be greater than 0"));
    bool jet_ok = false;
    if (inputs) {
        const Result_Step step(QStringLiteral("Horse Power is too small: the Nitrous Jet Size must be greater than 0"));
        jet_ok = Set_Input_Result(Text3, S.Nitrous_Jet_Size, [&] {
            return nitrous::Jet_Size_For(hp, S.Number_Nitrous_Jets, HP_Per_Square_Inch, S.Nitrous_Pressure);
        });
    }
    Calc_Timing_Plugs_Jets(jet_ok ? hp : NaN, jet_ok);
}

void Form17::Command2_Click() {
    auto& S = Shared;
    Set(S.Fuel_Jet_Size, Text19);
    Set(S.Number_Fuel_Jets, Text7);
    const Result_Step press(QStringLiteral("Fuel (Gas) Jet Size must be greater than 0"));
    const bool inputs = (S.Fuel_Jet_Size > 0 || Refuse("Fuel (Gas) Jet Size must be greater than 0")) &&
                        (S.Number_Fuel_Jets > 0 || Refuse("Number of Fuel Jets must be greater than 0"));
    const Result_Step step(QStringLiteral("Fuel (Gas) Jet Size is too small: the Flow / Fuel Jet Size must be greater "
                                          "than 0"));
    Show_Result(Text8, inputs, inputs ? nitrous::Flow_Jet(S.Fuel_Jet_Size, S.Number_Fuel_Jets) : NaN, Fmt_F4);
}

// Stage I as "Flow / Fuel Jet Size" takes it; stage II may have no jets.
void Form17::Command3_Click() {
    auto& S = Shared;
    Set(S.Fuel_Jet_Size, Text19);
    Set(S.Number_Fuel_Jets, Text7);
    Set(S.Fuel_Jet_Size_S2, Text10);
    Set(S.Number_Fuel_Jets_S2, Text9);
    const Result_Step press(QStringLiteral("Fuel (Gas) Jet Size must be greater than 0"));
    const bool inputs =
        (S.Fuel_Jet_Size > 0 || Refuse("Fuel (Gas) Jet Size must be greater than 0")) &&
        (S.Number_Fuel_Jets > 0 || Refuse("Number of Fuel Jets must be greater than 0")) &&
        (S.Fuel_Jet_Size_S2 >= 0 || Refuse("Fuel (Gas) Jet Size of Stage II must not be less than 0")) &&
        (S.Number_Fuel_Jets_S2 >= 0 || Refuse("Number of Fuel Jets of Stage II must not be less than 0"));
    const Result_Step step(QStringLiteral("Fuel (Gas) Jet Size is too small: the Flow / Fuel Jet Size must be greater "
                                          "than 0"));
    Show_Result(Text8, inputs,
                inputs ? nitrous::Flow_Jet(S.Fuel_Jet_Size, S.Number_Fuel_Jets, S.Fuel_Jet_Size_S2,
                                           S.Number_Fuel_Jets_S2)
                       : NaN,
                Fmt_F4);
}

// The alcohol jets of the gas jet typed: a gas jet that is no number converts to
// nothing; one of 0 or less, or a gravity of 0 or less, is said.
void Form17::Command4_Click() {
    auto& S = Shared;
    Set(S.Specific_Gravity_Gas, Text6);
    Set(S.Specific_Gravity_Methanol, Text12);
    Set(S.Specific_Gravity_Ethanol, Text13);
    Set(S.Specific_Gravity_E85, Text15);
    double gas = NaN;
    Set(gas, Text19);
    const Result_Step press(QStringLiteral("Fuel (Gas) Jet Size must be greater than 0"));
    const bool fuel = !std::isnan(gas) && (gas > 0 || Refuse("Fuel (Gas) Jet Size must be greater than 0")) &&
                      (S.Specific_Gravity_Gas > 0 || Refuse("Specific Gravity of Gas must be greater than 0"));
    Show_Alcohol_Jet(Text20, fuel, S.Specific_Gravity_Methanol, "Specific Gravity of Methanol must be greater than 0",
                     [&] { return nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::Methanol,
                                                         S.Specific_Gravity_Methanol); });
    Show_Alcohol_Jet(Text21, fuel, S.Specific_Gravity_Ethanol, "Specific Gravity of Ethanol must be greater than 0",
                     [&] { return nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::Ethanol,
                                                         S.Specific_Gravity_Ethanol); });
    Show_Alcohol_Jet(Text14, fuel, S.Specific_Gravity_E85, "Specific Gravity of E85 must be greater than 0",
                     [&] { return nitrous::Converted_Jet(gas, S.Specific_Gravity_Gas, nitrous::E85,
                                                         S.Specific_Gravity_E85); });
}

// The fuel pressure box is typed too (the jet buttons read it): a pressure that
// cannot be given keeps its text and value.
void Form17::Command5_Click() {
    auto& S = Shared;
    Set(S.Fuel_Jet_Size, Text19);
    Set(S.Nitrous_Pressure, Text2);
    Set(S.Nitrous_Jet_Size, Text3);
    const nitrous::Method& m = nitrous::Methods[size_t(Method_Index())];
    Base_Fuel_Pressure = m.Base_Fuel_Pressure;
    Fuel_Area_Ratio = m.Fuel_Area_Ratio;
    const Result_Step press(QStringLiteral("Fuel (Gas) Jet Size must be greater than 0"));
    const bool inputs = (S.Fuel_Jet_Size > 0 || Refuse("Fuel (Gas) Jet Size must be greater than 0")) &&
                        (S.Nitrous_Jet_Size > 0 || Refuse("Nitrous Jet Size must be greater than 0")) &&
                        (S.Nitrous_Pressure > 0 || Refuse("Nitrous Pressure must be greater than 0"));
    if (!inputs) return;
    const Result_Step step(QStringLiteral("Fuel (Gas) Jet Size is too large for the Nitrous Jet Size: the Fuel "
                                          "Pressure must be greater than 0"));
    Set_Input_Result(
        Text1, S.Fuel_Pressure,
        [&] {
            return nitrous::Fuel_Pressure_For(S.Fuel_Jet_Size, S.Nitrous_Jet_Size, Fuel_Area_Ratio, S.Nitrous_Pressure,
                                              Base_Fuel_Pressure);
        },
        Fmt_F4);
}
