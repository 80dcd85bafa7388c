// The single formulas of the blower / supercharger / turbo window: horsepower
// and boost, compression under boost, the blower drive, pressure ratio,
// temperatures and density ratios, and the compressor inlet flow. Each raises a
// run-time error (rt::Run_Error) where it would divide by zero or take a power
// that is no real number, so the window's result box is left empty then.
#pragma once

#include "common/unit_factors.h"

namespace blower {

// The program's exact unit factors.
inline constexpr double Standard_PSI = units::factor::PSI_Per_Atmosphere;          // standard atmosphere, psi
inline constexpr double PSI_Per_InHg = units::factor::PSI_Per_Inch_Mercury;        // barometer to psi
inline constexpr double KW_Per_HP = units::factor::KW_Per_HP;                      // horsepower to kilowatts
inline constexpr double KPa_Per_PSI = units::factor::KPa_Per_PSI;                  // boost and pressure loss to kPa
inline constexpr double Mbar_Per_InHg = units::factor::Millibar_Per_Inch_Mercury;  // barometer to millibar
inline constexpr double Mbar_Per_KPa = 10;          // boost to the barometer's unit in metric mode

// Boost and horsepower (boost b in psi, horsepower in HP).
double HP_With_Boost(double Boost, double HP);          // (b + A) x P / A
double HP_Increase_From_Boost(double Boost, double HP); // b x P / A
double Boost_For_HP_Increase(double HP, double Increase);
double HP_Without_Boost(double HP, double Boost);        // P x A / (b + A)

// Compression ratio and boost.
double Effective_CR(double Boost, double CR);
double Max_CR_With_Boost(double Boost, double Unblown_Max_CR);
double Boost_For_Effective_CR(double Effective, double CR);

// Blower drive: teeth or diameters, any unit used for both pulleys.
double Drive_Ratio(double Crank_Gear, double Blower_Gear);
double Crank_Gear_For(double Blower_Gear, double Blower_RPM, double Engine_RPM);
double Blower_Gear_For(double Crank_Gear, double Engine_RPM, double Blower_RPM);

// The working pressures of the ratio formulas in the units of the boxes: psi
// (barometer from inHg) in US units, millibar (boost and loss from kPa) in metric.
struct Working_Pressures {
    double Atmosphere = 0, Boost = 0, Loss = 0;
};
Working_Pressures Working(bool Metric, double Barometer, double Boost, double Loss = 0);
// An absolute temperature: Rankine from Fahrenheit, or kelvin from Celsius.
double Absolute(bool Metric, double T);

double Pressure_Ratio(const Working_Pressures& w);                      // (q + p) / p
double Intercooler_Efficiency(double In, double Out, double Air);       // (In - Out) / (In - Air)
double IC_Outlet_Temp(double In, double Efficiency, double Air);        // In - E x (In - Air)
double IC_Density_Ratio(double In_Abs, double Out_Abs, const Working_Pressures& w);
// The blower outlet temperature in F from the inlet in F, the pressure ratio and the efficiency.
double Compressed_Air_Temp_F(double T_F, double Ratio, double Efficiency);
double Blower_Density_Ratio(double Inlet_Abs, double Outlet_Abs, const Working_Pressures& w);
// Cubic feet per minute into one compressor (four-stroke: 3456 cubic inches per
// cubic foot and two revolutions).
double Compressor_Inlet_CFM(double Cubic_Inches, double RPM, double VE, double Density_Ratio, double Turbos);

inline double F_To_C(double F) { return (F - 32) * 5 / 9; }
inline double C_To_F(double C) { return C * 9 / 5 + 32; }

}  // namespace blower
