// The weather arithmetic: vapour pressure and dew point of the air, the dyno
// correction factors of several standards, air density and density altitude,
// horsepower and jet changes with the weather, the barometer at an altitude and
// accessory pulley ratios. Plain functions without widgets; every figure is in
// US units (inHg, degrees F, feet, lb/ft^3, hp) unless its name says otherwise.
//
// A figure that cannot be computed (a division by zero, the root or logarithm of
// a negative number) comes back empty; the figures after it are still worked out.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "common/unit_factors.h"
#include "common/work_bound.h"

namespace weather {

using Figure = std::optional<double>;

inline constexpr double Pi = 3.14159265358979;
// Unit conversions of the weather window's metric switch: the program's exact factors.
inline constexpr double Millibar_Per_InHg = units::factor::Millibar_Per_Inch_Mercury;
inline constexpr double KW_Per_HP = units::factor::KW_Per_HP;
inline constexpr double Metres_Per_Foot = units::factor::Metres_Per_Foot;
inline constexpr double Kg_M3_Per_Lb_Ft3 = units::factor::Kg_M3_Per_Lb_Ft3;

double Celsius_Of(double Fahrenheit);   // (F - 32) x 5 / 9
double Fahrenheit_Of(double Celsius);   // C x 9 / 5 + 32

// The kinds of unit of the weather window's values and their metric units.
enum class Unit {
    None,         // factors, percentages, grains, pulley diameters
    Power,        // hp / kW
    Pressure,     // inHg / millibar
    Temperature,  // degrees F / degrees C
    Altitude,     // feet / metres
    Length,       // inches / millimetres (jets and rods)
    Density,      // lb/ft^3 / kg/m^3
};
double Metric_Of(Unit u, double us);
double US_Of(Unit u, double metric);

// ---------------------------------------------------------------- vapour pressure

struct Vapor {
    double Saturation = 0;  // saturation vapour pressure, inHg
    double Pressure = 0;    // vapour pressure of the air, inHg
    double Humidity = 0;    // the humidity used: a humidity of exactly 0 becomes 1e-33
};
// The Magnus form in millibar turned into inHg, from the temperature in degrees C
// and the relative humidity in percent. The form holds above its pole at -237.7 C
// (-395.86 F); at or below it (absolute zero too) the pressures are not a number.
Vapor Vapor_Pressure(double Celsius, double Humidity);

// Dew point in degrees F from the vapour pressure in inHg (empty when the vapour
// pressure is 0 or less).
Figure Dew_Point(double Vapor_Pressure);

// The air holds dry air only when the barometer is above its vapour pressure
// (both in one unit); every figure of the air's density, its correction factors
// and its altitudes needs that.
bool Has_Dry_Air(double Barometer, double Vapor_Pressure);

// ---------------------------------------------------------------- "&VP DP DC"

// The values the calculation reads and the shared values it leaves behind. A step
// that fails leaves its shared value as it was, as a step of the window does.
struct Air_State {
    double Barometric_Pressure = 0;        // P, inHg
    double Temperature = 0;                // T, degrees F
    double Humidity = 0;                   // RH, percent
    double Vapor_Pressure = 0;             // e, inHg
    double Saturation_Vapor_Pressure = 0;  // es, inHg
    double Dew_Point = 0;                  // degrees F
    double Dyno_Correction = 0;            // the last correction factor
    double Air_Density = 0;                // lb/ft^3
    double Air_Density_Percent = 0;        // percent of the standard day
    double Density_Altitude = 0;           // feet
};

// What the result boxes show, one figure per box (empty: the box stays empty).
struct Weather_Figures {
    Figure Vapor_Pressure, Saturation_Vapor_Pressure, Dew_Point;
    Figure J816, J607_Ford, J607_DTS;
    Figure J1349_No_Root;  // "J1349 Dyno Correction" of row 5
    Figure J1349;          // "J1349 Dyno Correction" of row 7
    Figure SAE_Jun90;      // "SAE Jun90 J1349-DynoJet"
    Figure ET_Factor;      // "1/4 ET Correction"
    Figure Air_Density_Percent, Air_Density, Density_Altitude;
    Figure Corrected_Barometer, Pressure_Altitude, Density_Altitude_Dry, Density_Altitude_Moist;
    Figure Grains, Virtual_Temp_Dry, Virtual_Temp_Moist;
    // The "Super Flow" column: air density, density altitude, J1349 and J607-DTS
    // factors, grains of water per pound of dry air.
    Figure SF_Air_Density, SF_Density_Altitude, SF_J1349, SF_J607_DTS, SF_Grains;
    // The barometer is not above the vapour pressure: only the vapour pressures
    // and the dew point (of the temperature and humidity alone) are figures.
    bool No_Dry_Air = false;
};

// Every figure of "&VP DP DC" from the barometer, temperature and humidity in
// `s`, the standard barometer Ps (inHg) and the standard temperature Ts (59 or
// 60 degrees F). Updates the shared values in `s` step by step.
Weather_Figures Weather_Report(Air_State& s, double Std_Barometric_Pressure, double Std_Temperature);

// "&Air Density": the vapour pressure, then the "Super Flow" air density and the
// moist-air density alone (only those three figures are filled).
Weather_Figures Air_Density_Only(Air_State& s);

// ---------------------------------------------------------------- horsepower change

// The change of power, negative for a loss: power follows the absolute
// temperature ratio, 1 % per 25 points of humidity, the barometer, and 3.5 % per
// 1000 ft of altitude.
Figure HP_Change_Temperature(double HP, double Temperature, double Temperature_New);
Figure HP_Change_Humidity(double HP, double Humidity, double Humidity_New);
Figure HP_Change_Barometer(double HP, double Barometer, double Barometer_New);
Figure HP_Change_Altitude(double HP, double Altitude, double Altitude_New);

// The barometer of a standard day at an altitude (feet).
Figure Barometer_At_Altitude(double Std_Barometric_Pressure, double Std_Temperature, double Altitude);

// ---------------------------------------------------------------- what air can be

// Absolute zero in degrees F and C: a temperature of air lies above it.
inline constexpr double Absolute_Zero_F = -459.67;
inline constexpr double Absolute_Zero_C = -273.15;

// The top of the air of a standard day whose temperature at sea level is
// Std_Temperature (degrees F): the altitude (feet) where its barometer falls to 0.
// An altitude at or above it has no air.
double Top_Of_Air(double Std_Temperature);

// The barometers of air at sea level (inHg): the standard day's barometer lies
// within them (the lowest and highest sea-level barometers ever read lie inside).
inline constexpr double Std_Barometer_Lowest = 25;
inline constexpr double Std_Barometer_Highest = 35;
bool Is_Sea_Level_Barometer(double Barometer);

// ---------------------------------------------------------------- pulley ratio

struct Pulley_Ratio {
    double Original = 0;  // crank / accessory
    double New = 0;       // new crank / new accessory
    double Change = 0;    // (original - new) / original x 100
};
// Empty when any of the four diameters is 0.
std::optional<Pulley_Ratio> Pulley_Ratios(double Crank, double Accessory, double New_Crank, double New_Accessory);

// ---------------------------------------------------------------- jets

// The density ratio of the new air to the old: dry-air pressures and absolute
// temperatures (degrees F). Pressures and vapour pressures in one unit, any unit.
// Empty when either state holds no dry air.
Figure Density_Ratio(double Barometer, double Vapor, double Barometer_New, double Vapor_New, double Temperature,
                     double Temperature_New);

Figure Jet_Size_New(double Jet, double k);                    // the jet's area scaled by k
Figure Bypass_Jet_Size_New(double Jet, double k);             // the jet's area scaled by 1 / k
Figure Metering_Rod_Size_New(double Jet, double Rod, double k);  // the open area scaled by k, the jet kept
Figure Jet_Size_With_Rod(double Jet, double Rod, double k);   // the open area scaled by k, the rod kept

// The jet report's rows: for every candidate jet from 0.7 x jet (cut to the
// thousandth) to 1.3 x jet in steps of 0.001, "jet - rod" where the candidate is
// big enough to leave the open area the new air needs.
inline constexpr int Jet_Report_Max_Rows = int(work::Most_Rows);
enum class Jet_Report_Check { Ok, Jet_Not_Positive, Too_Many_Rows };
Jet_Report_Check Check_Jet_Report(double Jet);
QStringList Jet_Report_Rows(double Jet, double Rod, double k);

}  // namespace weather
