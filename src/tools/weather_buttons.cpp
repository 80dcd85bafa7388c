// The calculation buttons of the weather window: vapour pressure, dew point and
// correction factors, air density, horsepower changes, the barometer at an
// altitude, pulley ratios, jet and metering-rod changes and the jet report.
//
// The arithmetic works in US units. In metric mode the boxes hold millibar,
// degrees C, metres, kW, millimetres and kg/m^3: the values are taken to US units
// before the arithmetic and every figure with a unit is shown in the unit its box
// holds. Boxes without a unit of their own (factors, percentages, grains, the
// "Super Flow" column) show the same figure in either mode.
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/show_result.h"
#include "common/report_box.h"
#include "common/report_text.h"
#include "common/shared_values.h"
#include "tools/weather.h"
#include "tools/weather_window.h"

using rt::Set;
using weather::Figure;
using weather::Unit;

// ------------------------------------------------------------------ weather state

weather::Air_State Form7::US_State() {
    auto& S = Shared;
    auto us = [this](Unit u, double v) { return Metric() ? weather::US_Of(u, v) : v; };
    weather::Air_State s;
    s.Barometric_Pressure = us(Unit::Pressure, S.Barometric_Pressure);
    s.Temperature = us(Unit::Temperature, S.Temperature);
    s.Humidity = S.Humidity;
    s.Vapor_Pressure = us(Unit::Pressure, S.Vapor_Pressure);
    s.Saturation_Vapor_Pressure = us(Unit::Pressure, S.Saturation_Vapor_Pressure);
    s.Dew_Point = us(Unit::Temperature, S.Dew_Point);
    s.Dyno_Correction = S.Dyno_Correction;
    s.Air_Density = us(Unit::Density, S.Air_Density);
    s.Air_Density_Percent = S.Air_Density_Percent;
    s.Density_Altitude = us(Unit::Altitude, S.Density_Altitude);
    return s;
}

void Form7::Keep_State(const weather::Air_State& s) {
    auto& S = Shared;
    auto held = [this](Unit u, double v) { return Metric() ? weather::Metric_Of(u, v) : v; };
    S.Humidity = s.Humidity;
    S.Vapor_Pressure = held(Unit::Pressure, s.Vapor_Pressure);
    S.Saturation_Vapor_Pressure = held(Unit::Pressure, s.Saturation_Vapor_Pressure);
    S.Dew_Point = held(Unit::Temperature, s.Dew_Point);
    S.Dyno_Correction = s.Dyno_Correction;
    S.Air_Density = held(Unit::Density, s.Air_Density);
    S.Air_Density_Percent = s.Air_Density_Percent;
    S.Density_Altitude = held(Unit::Altitude, s.Density_Altitude);
}

// ------------------------------------------------------------------ vapour pressure

bool Form7::Calc_Vapor_Pressure() {
    auto& S = Shared;
    const double celsius = Metric() ? S.Temperature : weather::Celsius_Of(S.Temperature);
    const weather::Vapor v = weather::Vapor_Pressure(celsius, S.Humidity);
    const double saturation = Metric() ? v.Saturation * weather::Millibar_Per_InHg : v.Saturation;
    const double pressure = Metric() ? v.Pressure * weather::Millibar_Per_InHg : v.Pressure;
    // A humidity below 0 gives a vapour pressure below 0: no vapour pressure.
    if (!std::isfinite(v.Saturation) || !Box_Can_Show(Text13, pressure) || !Box_Can_Show(Text17, saturation)) {
        if (std::isfinite(v.Saturation)) Refuse_Step(QStringLiteral("Humidity must not be less than 0"));
        Text13->Set_Text(QString());
        Text17->Set_Text(QString());
        return false;
    }
    S.Humidity = v.Humidity;
    S.Saturation_Vapor_Pressure = saturation;
    S.Vapor_Pressure = pressure;
    Text13->Set_Text(Fmt_Max8(S.Vapor_Pressure));
    Text17->Set_Text(Fmt_Max8(S.Saturation_Vapor_Pressure));
    return true;
}

bool Form7::Calc_Vapor_Pressure_New() {
    auto& S = Shared;
    const double celsius = Metric() ? S.Temperature_New : weather::Celsius_Of(S.Temperature_New);
    const weather::Vapor v = weather::Vapor_Pressure(celsius, S.Humidity_New);
    // A humidity below 0 gives a vapour pressure below 0: no vapour pressure.
    if (!std::isfinite(v.Saturation) || !(v.Pressure >= 0)) return false;
    S.Humidity_New = v.Humidity;
    S.Saturation_Vapor_Pressure_New = v.Saturation;  // inHg in either mode
    S.Vapor_Pressure_New = Metric() ? v.Pressure * weather::Millibar_Per_InHg : v.Pressure;
    return true;
}

// ------------------------------------------------------------------ dry air

bool Form7::Dry_Air_Said(double Barometer, double Vapor_Pressure, bool New) {
    if (weather::Has_Dry_Air(Barometer, Vapor_Pressure)) return true;
    const QString which = New ? QStringLiteral("Barometric Pressure New") : QStringLiteral("Barometric Pressure");
    return Refuse_Step(QStringLiteral("No dry air: the ") + which +
                       QStringLiteral(" must be greater than its Vapor Pressure (") + Fmt_Max8(Vapor_Pressure) +
                       QStringLiteral("). The figures that need dry air are left empty."));
}

// ------------------------------------------------------------------ "&VP DP DC", "&Air Density"

namespace {
const char* const Air_Message =
    "Humidity must not be less than 0, and the Barometric Pressure and the Temperature must leave air: a pressure "
    "above 0, a temperature above absolute zero.";
// A result of the step that could not be shown says the step's message, once a press.
bool Figure_Or_Refused(bool shown, Result_Step& step) {
    if (!shown) step.Refuse();
    return shown;
}
}  // namespace

// A temperature the vapour pressure cannot be worked out for (at or below
// absolute zero, or past the formula's pole) leaves every figure of the vapour
// empty: the press says which input to change.
void Form7::Vapour_Of_The_Temperature(const weather::Weather_Figures& f) {
    if (!f.Vapor_Pressure && Temperature_Of_Air(Shared.Temperature, "Temperature"))
        Refuse_Step(QStringLiteral("Temperature is too low for a Vapor Pressure: enter a higher Temperature"),
                    Shared.App_Title);
}

bool Form7::Air_Figures_Fit(const std::vector<Air_Figure>& figures, const weather::Air_State& s) {
    bool fit = true, factor_below = false;
    for (const Air_Figure& a : figures) {
        if (Can_Show(a.box, *a.figure, a.unit, a.fmt)) continue;
        fit = false;
        const bool factor = a.box == Text5 || a.box == Text35 || a.box == Text38 || a.box == Text46 ||
                            a.box == Text23 || a.box == Text7 || a.box == Text24 || a.box == Text45;
        factor_below = factor_below || (factor && a.figure->has_value() && !(**a.figure > 0));
    }
    if (fit) return true;
    // Air that is no air: a humidity below 0, no pressure, no temperature.
    if (!(s.Humidity >= 0) || !(s.Barometric_Pressure > 0) || !(s.Temperature > weather::Absolute_Zero_F))
        return Refuse_Step(QString::fromLatin1(Air_Message));
    // The correction factors fall with the dry air's pressure: a barometer far
    // above any air's (some 192 inHg) takes them to 0 and below.
    if (factor_below)
        return Refuse_Step(QStringLiteral(
            "Barometric Pressure is too high for the Dyno Correction Factors: they fall to 0 or below -- enter a lower Barometric Pressure"));
    return Refuse_Step(QStringLiteral("The Barometric Pressure, Temperature and Humidity give figures of this air "
                                      "that its boxes cannot show: enter figures nearer those of the air"));
}

void Form7::Empty_Boxes(std::initializer_list<rt::TextBox*> boxes) {
    for (rt::TextBox* b : boxes) b->Set_Text(QString());
}

void Form7::Command5_Click() {
    if (!Read_Standards()) return;
    const double Ps = Metric() ? Std_Barometric_Pressure / weather::Millibar_Per_InHg : Std_Barometric_Pressure;
    Read_Inputs();
    weather::Air_State s = US_State();
    const weather::Weather_Figures f = weather::Weather_Report(s, Ps, Std_Temperature);
    // Every figure of the step is of this air: one that no box of it can show (a
    // barometer so high that a correction factor falls below 0) refuses them all,
    // and none of the earlier figures stays beside the inputs that no longer give
    // them. The Super Flow grains say their own message.
    const std::vector<Air_Figure> figures = {
        {Text13, &f.Vapor_Pressure, Unit::Pressure, Fmt_Max8},
        {Text17, &f.Saturation_Vapor_Pressure, Unit::Pressure, Fmt_Max8},
        {Text5, &f.J816, Unit::None, Fmt_Value},
        {Text35, &f.J607_Ford, Unit::None, Fmt_Value},
        {Text38, &f.J607_DTS, Unit::None, Fmt_Value},
        {Text46, &f.SF_J607_DTS, Unit::None, Fmt_Value},
        {Text23, &f.J1349_No_Root, Unit::None, Fmt_Value},
        {Text7, &f.J1349, Unit::None, Fmt_Value},
        {Text24, &f.SAE_Jun90, Unit::None, Fmt_Value},
        {Text45, &f.SF_J1349, Unit::None, Fmt_Value},
        {Text25, &f.ET_Factor, Unit::None, Fmt_Value},
        {Text16, &f.Air_Density_Percent, Unit::None, Fmt_Max8},
        {Text14, &f.Dew_Point, Unit::Temperature, Fmt_Max8},
        {Text43, &f.SF_Air_Density, Unit::None, Fmt_Value},
        {Text2, &f.Air_Density, Unit::Density, Fmt_Max8},
        {Text6, &f.Density_Altitude, Unit::Altitude, Fmt_Max8},
        {Text33, &f.Corrected_Barometer, Unit::Pressure, Fmt_Max8},
        {Text34, &f.Pressure_Altitude, Unit::Altitude, Fmt_Max8},
        {Text36, &f.Density_Altitude_Dry, Unit::Altitude, Fmt_Max8},
        {Text37, &f.Density_Altitude_Moist, Unit::Altitude, Fmt_Max8},
        {Text40, &f.Grains, Unit::None, Fmt_P2},
        {Text41, &f.Virtual_Temp_Dry, Unit::Temperature, Fmt_Max8},
        {Text42, &f.Virtual_Temp_Moist, Unit::Temperature, Fmt_Max8},
        {Text44, &f.SF_Density_Altitude, Unit::None, Fmt_Value},
    };
    const Result_Step step(QString::fromLatin1(Air_Message));
    if (!Air_Figures_Fit(figures, s)) {
        for (const Air_Figure& a : figures) a.box->Set_Text(QString());
        Text47->Set_Text(QString());
        return;
    }
    Keep_State(s);

    for (const Air_Figure& a : figures)
        // The pressure altitude shown is the one held: the next read of the box keeps it.
        if (Show_Figure(a.box, *a.figure, a.unit, a.fmt) && a.figure == &f.Pressure_Altitude)
            Shared.Pressure_Altitude =
                Metric() ? weather::Metric_Of(Unit::Altitude, *f.Pressure_Altitude) : *f.Pressure_Altitude;
    {
        // The Super Flow grains take the saturated air's pressure from the barometer.
        const Result_Step grains(QStringLiteral("Barometric Pressure must be greater than the Satura. Vapor Pressure "
                                                "for the Super Flow Grains of Water"));
        Show_Figure(Text47, f.SF_Grains, Unit::None, Fmt_P2);
    }
    Vapour_Of_The_Temperature(f);
    if (f.No_Dry_Air) Dry_Air_Said(Shared.Barometric_Pressure, Shared.Vapor_Pressure, false);
}

void Form7::Command8_Click() {
    Read_Inputs();
    weather::Air_State s = US_State();
    const weather::Weather_Figures f = weather::Air_Density_Only(s);
    const std::vector<Air_Figure> figures = {
        {Text13, &f.Vapor_Pressure, Unit::Pressure, Fmt_Max8},
        {Text17, &f.Saturation_Vapor_Pressure, Unit::Pressure, Fmt_Max8},
        {Text43, &f.SF_Air_Density, Unit::None, Fmt_Value},
        {Text2, &f.Air_Density, Unit::Density, Fmt_Max8},
    };
    const Result_Step step(QString::fromLatin1(Air_Message));
    if (!Air_Figures_Fit(figures, s)) {
        for (const Air_Figure& a : figures) a.box->Set_Text(QString());
        return;
    }
    Keep_State(s);
    for (const Air_Figure& a : figures) Show_Figure(a.box, *a.figure, a.unit, a.fmt);
    Vapour_Of_The_Temperature(f);
    if (f.No_Dry_Air) Dry_Air_Said(Shared.Barometric_Pressure, Shared.Vapor_Pressure, false);
}

// ------------------------------------------------------------------ horsepower change

// Each rule scales the engine's power by the change of one condition of its air:
// the air before and after must be air (a temperature above absolute zero, a
// humidity not below 0, a barometer above 0, an altitude below the top of the
// air), and the engine keeps some power: a loss greater than the HorsePower is
// no figure of an engine.

bool Form7::Power_Usable(double HP) {
    return HP >= 0 || Refuse_Step(QStringLiteral("HorsePower must not be less than 0"), Shared.App_Title);
}

// Held: the temperature as the box holds it (degrees C in metric).
bool Form7::Temperature_Of_Air(double Held, const char* Caption) {
    const double zero = Metric() ? weather::Absolute_Zero_C : weather::Absolute_Zero_F;
    return Held > zero || Refuse_Step(QLatin1String(Caption) + QStringLiteral(" must be above absolute zero"),
                                      Shared.App_Title);
}

void Form7::Show_HP_Increase(const Figure& change_hp, double HP, const QString& Beyond,
                             const QString& Past_The_Engine) {
    if (change_hp && HP + *change_hp < 0) {
        Refuse_Step(Past_The_Engine, Shared.App_Title);
        return;
    }
    Result_Step step(Beyond);
    const double shown = change_hp ? (Metric() ? *change_hp * weather::KW_Per_HP : *change_hp) : 0;
    if (Figure_Or_Refused(Show_Result(Text18, change_hp.has_value(), shown, Fmt_Max8), step)) Shared.Horse_Power_Increase = shown;
}

namespace {
const char* const Beyond_Power = "HP Increase is beyond every figure: lower the HorsePower";
}  // namespace

void Form7::Command1_Click() {
    const double HP = Get_Horse_Power();
    const double T = Get_Temperature();
    const double Tn = Get_Temperature_New();
    if (!Power_Usable(HP) || !Temperature_Of_Air(Shared.Temperature, "Temperature") ||
        !Temperature_Of_Air(Shared.Temperature_New, "Temperature New"))
        return;
    Show_HP_Increase(weather::HP_Change_Temperature(HP, T, Tn), HP, QString::fromLatin1(Beyond_Power),
                     QStringLiteral("HP Increase would lose more than the HorsePower: bring Temperature New nearer "
                                    "to Temperature"));
}

void Form7::Command2_Click() {
    Read_Inputs();
    const double HP = Get_Horse_Power();
    const auto& S = Shared;
    if (!Power_Usable(HP) || !Temperature_Of_Air(S.Temperature, "Temperature") ||
        !(S.Humidity >= 0 || Refuse_Step(QStringLiteral("Humidity must not be less than 0"), S.App_Title)) ||
        !(S.Humidity_New >= 0 || Refuse_Step(QStringLiteral("Humidity New must not be less than 0"), S.App_Title)))
        return;
    Show_HP_Increase(weather::HP_Change_Humidity(HP, S.Humidity, S.Humidity_New), HP,
                     QStringLiteral("HP Increase is beyond every figure: lower the HorsePower or the change in "
                                    "Humidity"),
                     QStringLiteral("HP Increase would lose more than the HorsePower: bring Humidity New nearer to "
                                    "Humidity"));
}

void Form7::Command3_Click() {
    const double P = Get_Barometer();
    const double Pn = Get_Barometer_New();
    const double HP = Get_Horse_Power();
    const auto& S = Shared;
    if (!Power_Usable(HP) ||
        !(P > 0 || Refuse_Step(QStringLiteral("Barometric Pressure must be greater than 0"), S.App_Title)) ||
        !(Pn > 0 || Refuse_Step(QStringLiteral("Barometric Pressure New must be greater than 0"), S.App_Title)))
        return;
    Show_HP_Increase(weather::HP_Change_Barometer(HP, P, Pn), HP, QString::fromLatin1(Beyond_Power),
                     QStringLiteral("HP Increase would lose more than the HorsePower: bring Barometric Pressure New "
                                    "nearer to Barometric Pressure"));
}

void Form7::Command4_Click() {
    Read_Inputs();
    const double HP = Get_Horse_Power();
    // The rule is per 1000 ft: metres are taken to feet first.
    const double A = Metric() ? Shared.Altitude / weather::Metres_Per_Foot : Shared.Altitude;
    const double An = Metric() ? Shared.Altitude_New / weather::Metres_Per_Foot : Shared.Altitude_New;
    // Where "&Estimate BP Altitude" finds no barometer, there is no air to lose power to.
    const double top = weather::Top_Of_Air(Chosen_Std_Temperature());
    const auto in_air = [&](double feet, const char* caption) {
        return feet < top || Refuse_Step(QLatin1String(caption) + QStringLiteral(" must be low enough to leave a "
                                                                                  "Barometric Pressure above 0"),
                                         Shared.App_Title);
    };
    if (!Power_Usable(HP) || !in_air(A, "Altitude") || !in_air(An, "Altitude New")) return;
    Show_HP_Increase(weather::HP_Change_Altitude(HP, A, An), HP,
                     QStringLiteral("HP Increase is beyond every figure: lower the HorsePower or the change in "
                                    "Altitude"),
                     QStringLiteral("HP Increase would lose more than the HorsePower (3.5 % per 1000 ft): bring "
                                    "Altitude New nearer to Altitude"));
}

// ------------------------------------------------------------------ "&Estimate BP Altitude"

// The barometer box is read by the other buttons: a barometer that cannot be
// found keeps its text and value.
void Form7::Command11_Click() {
    if (!Read_Standards()) return;
    Set(Shared.Altitude, Text8);
    const double Ps = Metric() ? Std_Barometric_Pressure / weather::Millibar_Per_InHg : Std_Barometric_Pressure;
    const double feet = Metric() ? Shared.Altitude / weather::Metres_Per_Foot : Shared.Altitude;
    const Figure bp = weather::Barometer_At_Altitude(Ps, Std_Temperature, feet);
    Result_Step step(QStringLiteral("Std Barometric Pressure must be greater than 0, and the Altitude low enough to "
                                    "leave a Barometric Pressure above 0"));
    const double shown = bp ? (Metric() ? *bp * weather::Millibar_Per_InHg : *bp) : 0;
    if (Figure_Or_Refused(Show_Input_Result(Text10, bp.has_value(), shown, Fmt_Max8), step)) Shared.Barometric_Pressure = shown;
}

// ------------------------------------------------------------------ "&Pulley Ratio"

void Form7::Command9_Click() {
    double crank = 0, accessory = 0, new_crank = 0, new_accessory = 0;
    const bool read = Set(crank, Text26) && Set(accessory, Text27) && Set(new_crank, Text28) &&
                      Set(new_accessory, Text29);
    // A pulley of no size, or below it, drives nothing: the ratios it would give
    // are left empty.
    const bool sizes = read && crank > 0 && accessory > 0 && new_crank > 0 && new_accessory > 0;
    const auto ratios = sizes ? weather::Pulley_Ratios(crank, accessory, new_crank, new_accessory) : std::nullopt;
    Result_Step step(QStringLiteral("Enter the Diameters of all four Pulleys; each must be greater than 0."));
    if (!ratios || !Box_Can_Show(Text30, ratios->Original) || !Box_Can_Show(Text31, ratios->New) ||
        !Box_Can_Show(Text32, ratios->Change)) {
        Empty_Boxes({Text30, Text31, Text32});
        step.Refuse();
        return;
    }
    Shared.Crank_Pulley = crank;
    Shared.Accessory_Pulley = accessory;
    Shared.New_Crank_Pulley = new_crank;
    Shared.New_Accessory_Pulley = new_accessory;
    Show_Result(Text30, true, ratios->Original, Fmt_Max8);
    Show_Result(Text31, true, ratios->New, Fmt_Max8);
    Show_Result(Text32, true, ratios->Change, Fmt_Max8);
}

// ------------------------------------------------------------------ jets

Figure Form7::Jet_Density_Ratio(double& T, double& Tn) {
    Read_Inputs();
    Vapor_Ok_ = Calc_Vapor_Pressure();
    Vapor_New_Ok_ = Calc_Vapor_Pressure_New();
    T = Get_Temperature();
    Tn = Get_Temperature_New();
    auto& S = Shared;
    // Without the vapour pressures of both states, or the dry air of either, there
    // is no density ratio.
    if (!Vapor_Ok_ || !Vapor_New_Ok_) {
        Refuse_Step(QStringLiteral("Temperature and Temperature New must be above the Vapor Pressure's pole (-237.7 C, "
                                   "-395.86 F), and Humidity and Humidity New not less than 0"));
        return std::nullopt;
    }
    if (!Dry_Air_Said(S.Barometric_Pressure, S.Vapor_Pressure, false) ||
        !Dry_Air_Said(S.Barometric_Pressure_New, S.Vapor_Pressure_New, true))
        return std::nullopt;
    const Figure k = weather::Density_Ratio(S.Barometric_Pressure, S.Vapor_Pressure, S.Barometric_Pressure_New,
                                            S.Vapor_Pressure_New, T, Tn);
    if (!k || !(*k > 0)) {
        Refuse_Step(QStringLiteral("Temperature and Temperature New must be above absolute zero"));
        return std::nullopt;
    }
    return k;
}

namespace {
// The jet or rod box shows the new size and keeps it in its shared value; a size
// that cannot be found, or is outside the box's figures, leaves the box empty
// and the step says what to change.
void Show_Size(rt::TextBox* box, double& value, const Figure& size, Result_Step& step) {
    const double v = size ? *size : 0;
    if (Figure_Or_Refused(Show_Result(box, size.has_value(), v, Fmt_Max8), step)) value = v;
}
// A rod narrower than its jet leaves an opening; no rod (0) leaves the jet open.
bool Rod_Fits_Jet() { return Shared.Metering_Rod_Size >= 0 && Shared.Metering_Rod_Size < Shared.Jet_Size; }
const char* const Rod_Message = "Metering Rod Size must be less than the Jet Size, and not less than 0";
}  // namespace

void Form7::Command6_Click() {
    Result_Step step(QStringLiteral("Jet Size must be greater than 0"));
    double T = 0, Tn = 0;
    const Figure k = Jet_Density_Ratio(T, Tn);
    Show_Size(Text20, Shared.Jet_Size_New, k ? weather::Jet_Size_New(Shared.Jet_Size, *k) : std::nullopt, step);
}

void Form7::Command10_Click() {
    Result_Step step(QStringLiteral("Jet Size must be greater than 0"));
    double T = 0, Tn = 0;
    const Figure k = Jet_Density_Ratio(T, Tn);
    Show_Size(Text20, Shared.Jet_Size_New, k ? weather::Bypass_Jet_Size_New(Shared.Jet_Size, *k) : std::nullopt, step);
}

void Form7::Command7_Click() {
    Result_Step step(QString::fromLatin1(Rod_Message));
    double T = 0, Tn = 0;
    const Figure k = Jet_Density_Ratio(T, Tn);
    if (k && !Rod_Fits_Jet()) {
        Text22->Set_Text(QString());
        step.Refuse();
        return;
    }
    // The new air may need more opening than the jet gives with no rod at all.
    Result_Step rod(QStringLiteral("The new air needs more opening than the Jet Size gives: no Metering Rod Size for "
                                   "it; find a larger jet with Jet Size W MR"));
    Show_Size(Text22, Shared.Metering_Rod_Size_New,
              k ? weather::Metering_Rod_Size_New(Shared.Jet_Size, Shared.Metering_Rod_Size, *k) : std::nullopt, rod);
}

void Form7::Command13_Click() {
    Result_Step step(QString::fromLatin1(Rod_Message));
    double T = 0, Tn = 0;
    const Figure k = Jet_Density_Ratio(T, Tn);
    if (k && !Rod_Fits_Jet()) {
        Text20->Set_Text(QString());
        step.Refuse();
        return;
    }
    Show_Size(Text20, Shared.Jet_Size_New,
              k ? weather::Jet_Size_With_Rod(Shared.Jet_Size, Shared.Metering_Rod_Size, *k) : std::nullopt, step);
}

void Form7::Command12_Click() {
    // A report with no rows says why, once: no density ratio of the two states of
    // the air, or no jet that leaves room for the rod.
    Result_Step press(QStringLiteral("The Temperatures and Humidities are beyond every figure: no Vapor Pressure, "
                                     "and no Jet Text Report."));
    double T = 0, Tn = 0;
    const Figure k = Jet_Density_Ratio(T, Tn);
    auto& S = Shared;
    switch (weather::Check_Jet_Report(S.Jet_Size)) {
    case weather::Jet_Report_Check::Jet_Not_Positive:
        Refuse_Step(QStringLiteral("The Jet Size must be greater than 0 for the Jet Text Report."), S.App_Title);
        return;
    case weather::Jet_Report_Check::Too_Many_Rows:
        Refuse_Step(QStringLiteral("The Jet Size is too large: the Jet Text Report would list more than %1 Jet "
                                   "Sizes.")
                        .arg(work::Most_Rows_Text(weather::Jet_Report_Max_Rows)),
                    S.App_Title);
        return;
    case weather::Jet_Report_Check::Ok: break;
    }

    Begin_Report();
    Add_Report_Line(QStringLiteral("Barometric Pressure = ") + Fmt_Max8(S.Barometric_Pressure));
    Add_Report_Line(QStringLiteral("Humidity = ") + Fmt_Max8(S.Humidity));
    Add_Report_Line(QStringLiteral("Vapor Pressure = ") + (Vapor_Ok_ ? Fmt_Max8(S.Vapor_Pressure) : QString()));
    Add_Report_Line(QStringLiteral("Temperature = ") + Fmt_Max8(T));
    Add_Report_Line(QString());
    Add_Report_Line(QStringLiteral("New Barometric Pressure = ") + Fmt_Max8(S.Barometric_Pressure_New));
    Add_Report_Line(QStringLiteral("New Humidity = ") + Fmt_Max8(S.Humidity_New));
    Add_Report_Line(QStringLiteral("New Vapor Pressure = ") +
                    (Vapor_New_Ok_ ? Fmt_Max8(S.Vapor_Pressure_New) : QString()));
    Add_Report_Line(QStringLiteral("New Temperature = ") + Fmt_Max8(Tn));
    Add_Report_Line(QString());
    Add_Report_Line(QStringLiteral("Original Jet Size = ") + Fmt_Max8(S.Jet_Size) +
                    QStringLiteral(" - Original Metering Rod Size = ") + Fmt_Max8(S.Metering_Rod_Size));
    Add_Report_Line(QString());
    Add_Report_Line(QStringLiteral("  New      New"), QStringLiteral("_"));
    Add_Report_Line(QStringLiteral("  Jet    Metering"), QStringLiteral("_"));
    Add_Report_Line(QStringLiteral(" Size    Rod Size"), QStringLiteral("_"));
    const QStringList rows = k ? weather::Jet_Report_Rows(S.Jet_Size, S.Metering_Rod_Size, *k) : QStringList();
    for (const QString& row : rows) Add_Report_Line(row);
    Add_Report_Line(QString());
    Show_Report_Box(Text78);
    if (rows.isEmpty() && !press.Refused()) {
        if (!k) press.Refuse();
        else
            Refuse_Step(QStringLiteral("No Jet Size leaves room for the Metering Rod Size: lower the Metering Rod Size."));
    }
}
