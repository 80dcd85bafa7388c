// The "Metric" box of the weather window: switches its boxes and shared values
// between US units (hp, inHg, degrees F, feet, inches, lb/ft^3) and metric units
// (kW, millibar, degrees C, metres, millimetres, kg/m^3) in place.
#include "common/number_text.h"
#include "common/shared_values.h"
#include "tools/weather.h"
#include "tools/weather_window.h"

using rt::Set;
using weather::Unit;

namespace {

// One converted box, with the shared value behind it (nullptr: the box's own number).
struct Converted_Box {
    rt::TextBox* Form7::*box;
    double Shared_Values::*value;
    Unit unit;
};

// In the order they are converted. The correction factors, the "Super Flow"
// column, the grains, the percentages, the ET factor and the pulley diameters
// have no unit to convert.
const Converted_Box Converted_Boxes[] = {
    {&Form7::Text15, &Shared_Values::Horse_Power, Unit::Power},
    {&Form7::Text18, &Shared_Values::Horse_Power_Increase, Unit::Power},
    {&Form7::Text39, nullptr, Unit::Pressure},
    {&Form7::Text10, &Shared_Values::Barometric_Pressure, Unit::Pressure},
    {&Form7::Text1, &Shared_Values::Barometric_Pressure_New, Unit::Pressure},
    {&Form7::Text11, &Shared_Values::Temperature, Unit::Temperature},
    {&Form7::Text3, &Shared_Values::Temperature_New, Unit::Temperature},
    {&Form7::Text36, nullptr, Unit::Altitude},
    {&Form7::Text37, nullptr, Unit::Altitude},
    {&Form7::Text8, &Shared_Values::Altitude, Unit::Altitude},
    {&Form7::Text9, &Shared_Values::Altitude_New, Unit::Altitude},
    {&Form7::Text6, &Shared_Values::Density_Altitude, Unit::Altitude},
    {&Form7::Text34, &Shared_Values::Pressure_Altitude, Unit::Altitude},
    {&Form7::Text13, &Shared_Values::Vapor_Pressure, Unit::Pressure},
    {&Form7::Text41, nullptr, Unit::Temperature},
    {&Form7::Text42, nullptr, Unit::Temperature},
    {&Form7::Text14, &Shared_Values::Dew_Point, Unit::Temperature},
    {&Form7::Text17, &Shared_Values::Saturation_Vapor_Pressure, Unit::Pressure},
    {&Form7::Text19, &Shared_Values::Jet_Size, Unit::Length},
    {&Form7::Text20, &Shared_Values::Jet_Size_New, Unit::Length},
    {&Form7::Text21, &Shared_Values::Metering_Rod_Size, Unit::Length},
    {&Form7::Text22, &Shared_Values::Metering_Rod_Size_New, Unit::Length},
    {&Form7::Text2, &Shared_Values::Air_Density, Unit::Density},
    // The barometer less the vapour pressure.
    {&Form7::Text33, nullptr, Unit::Pressure},
};

}  // namespace

// The box sets the unit system from its own tick. Metric_Flag is one flag for
// every calculator, so the values are converted only when the tick changes it.
void Form7::Check1_Click() {
    const int16_t wanted = Check1->Value() == 1 ? 1 : 0;
    if (wanted == Shared.Metric_Flag) return;
    Read_Inputs();  // values typed into the boxes are converted too
    Shared.Metric_Flag = wanted;
    Shared.Metric_Factor = wanted == 1 ? 25.4 : 1 / 25.4;
    Convert_Units();
}

// Converts in place, each value written to its box right after it is converted.
// A box whose text is no number keeps its text (and its shared value its value).
void Form7::Convert_Units() {
    const bool metric = Shared.Metric_Flag == 1;
    auto convert = [&](Unit u, double v) {
        if (u == Unit::Length) return v * Shared.Metric_Factor;
        return metric ? weather::Metric_Of(u, v) : weather::US_Of(u, v);
    };
    for (const Converted_Box& c : Converted_Boxes) {
        rt::TextBox* box = this->*c.box;
        if (c.value) {
            double& value = Shared.*c.value;
            if (Set(value, [&] { return convert(c.unit, value); })) box->Set_Text(Fmt_Max8(value));
        } else {
            double v = 0;
            if (Set(v, box) && Set(v, [&] { return convert(c.unit, v); })) box->Set_Text(Fmt_Max8(v));
        }
    }
}

// A window created while the program is in metric units: its design texts are US
// figures, shown in metric units, and its box is ticked without converting the
// shared values again.
void Form7::Show_Design_Texts_In_Metric() {
    for (const Converted_Box& c : Converted_Boxes) {
        rt::TextBox* box = this->*c.box;
        double v = 0;
        if (Set(v, box) && Set(v, [&] { return c.unit == Unit::Length ? v * 25.4 : weather::Metric_Of(c.unit, v); }))
            box->Set_Text(Fmt_Max8(v));
    }
    Check1->Set_Value(1);
}
