// The "Metric" box of the weather window: its boxes and their kinds of unit for
// the program's unit switch (hp / kW, inHg / millibar, degrees F / C, feet /
// metres, inches / millimetres, lb/ft^3 / kg/m^3).
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "tools/weather_window.h"

// Boxes without a shared value convert their own figure. The correction
// factors, the "Super Flow" column, the grains, the percentages, the ET factor
// and the pulley diameters have no unit to convert.
void Form7::Attach_Units() {
    auto& S = Shared;
    units::Window_Units u;
    u.metric_box = Check1;
    u.boxes = {
        {Text15, &units::Power, &S.Horse_Power},
        {Text18, &units::Power, &S.Horse_Power_Increase},
        {Text39, &units::Barometer},
        {Text10, &units::Barometer, &S.Barometric_Pressure},
        {Text1, &units::Barometer, &S.Barometric_Pressure_New},
        {Text11, &units::Temperature, &S.Temperature},
        {Text3, &units::Temperature, &S.Temperature_New},
        {Text36, &units::Altitude},
        {Text37, &units::Altitude},
        {Text8, &units::Altitude, &S.Altitude},
        {Text9, &units::Altitude, &S.Altitude_New},
        {Text6, &units::Altitude, &S.Density_Altitude},
        {Text34, &units::Altitude, &S.Pressure_Altitude},
        {Text13, &units::Barometer, &S.Vapor_Pressure},
        {Text41, &units::Temperature},
        {Text42, &units::Temperature},
        {Text14, &units::Temperature, &S.Dew_Point},
        {Text17, &units::Barometer, &S.Saturation_Vapor_Pressure},
        {Text19, &units::Length, &S.Jet_Size},
        {Text20, &units::Length, &S.Jet_Size_New},
        {Text21, &units::Length, &S.Metering_Rod_Size},
        {Text22, &units::Length, &S.Metering_Rod_Size_New},
        {Text2, &units::Air_Density, &S.Air_Density},
        // the barometer less the vapour pressure
        {Text33, &units::Barometer},
    };
    u.read_boxes = [this] { Read_Inputs(); };
    units::Attach(*this, std::move(u));
}

void Form7::Check1_Click() { units::Metric_Box_Click(*this); }
