/*
 * Stateless arithmetic behind the blower window's buttons. The horsepower and compression formulas
 * add a standard atmosphere to gauge boost in psi, while the ratio formulas expect pressures
 * already passed through Working and, for density, temperatures through Absolute, so each quotient
 * has matching units.
 */
#include "poweradders/blower_formulas.h"

#include "runtime/vb.h"

namespace blower {

using rt::Div;
using rt::Finite;
constexpr double A = Standard_PSI;

double HP_With_Boost(double Boost, double HP) { return Finite((Boost + A) * HP / A); }
double HP_Increase_From_Boost(double Boost, double HP) { return Finite(Boost * HP / A); }
// Inverse of HP_Increase_From_Boost: 300 HP plus 150 gives 1.5 - 1, half an atmosphere of boost.
double Boost_For_HP_Increase(double HP, double Increase) { return Finite((Div(HP + Increase, HP) - 1) * A); }
double HP_Without_Boost(double HP, double Boost) { return Finite(Div(HP * A, Boost + A)); }

double Effective_CR(double Boost, double CR) { return Finite((Boost + A) * CR / A); }
// Falls with the square root of absolute pressure, so it does not invert Effective_CR: boost of 3
// x A turns 12 into 6.
double Max_CR_With_Boost(double Boost, double Unblown_Max_CR) {
    return Finite(Div(rt::Pow(A, 0.5) * Unblown_Max_CR, rt::Pow(Boost + A, 0.5)));
}
double Boost_For_Effective_CR(double Effective, double CR) { return Finite((Div(Effective, CR) - 1) * A); }

double Drive_Ratio(double Crank_Gear, double Blower_Gear) { return Div(Crank_Gear, Blower_Gear); }
double Crank_Gear_For(double Blower_Gear, double Blower_RPM, double Engine_RPM) {
    return Div(Blower_Gear * Blower_RPM, Engine_RPM);
}
double Blower_Gear_For(double Crank_Gear, double Engine_RPM, double Blower_RPM) {
    return Div(Crank_Gear * Engine_RPM, Blower_RPM);
}

Working_Pressures Working(bool Metric, double Barometer, double Boost, double Loss) {
    if (Metric) return {Barometer, Boost * Mbar_Per_KPa, Loss * Mbar_Per_KPa};
    return {Barometer * PSI_Per_InHg, Boost, Loss};
}
double Absolute(bool Metric, double T) { return Metric ? T + 273.15 : T + 460; }

double Pressure_Ratio(const Working_Pressures& w) { return Div(w.Boost + w.Atmosphere, w.Atmosphere); }
// Only differences enter, so Celsius or Fahrenheit needs no absolute offset; In equal to Air makes
// the divisor zero.
double Intercooler_Efficiency(double In, double Out, double Air) { return Div(In - Out, In - Air); }
double IC_Outlet_Temp(double In, double Efficiency, double Air) { return Finite(In - Efficiency * (In - Air)); }
double IC_Density_Ratio(double In_Abs, double Out_Abs, const Working_Pressures& w) {
    return Finite(Div(In_Abs, Out_Abs) * Div(w.Boost + w.Atmosphere - w.Loss, w.Boost + w.Atmosphere));
}
double Compressed_Air_Temp_F(double T_F, double Ratio, double Efficiency) {
    // Fahrenheit only, because 460 is added here. Efficiency is a fraction: 0.5 doubles the ideal
    // rise.
    return Finite(T_F + Div((rt::Pow(Ratio, 0.283) - 1) * (T_F + 460), Efficiency));
}
double Blower_Density_Ratio(double Inlet_Abs, double Outlet_Abs, const Working_Pressures& w) {
    return Finite(Div(Inlet_Abs, Outlet_Abs) * Div(w.Boost + w.Atmosphere, w.Atmosphere));
}
double Compressor_Inlet_CFM(double Cubic_Inches, double RPM, double VE, double Density_Ratio, double Turbos) {
    // 345.6 cubic inches at 6000 RPM, VE 1, density ratio 1.5 and two turbos give 450 each.
    return Div(Cubic_Inches * RPM / 3456 * VE * Density_Ratio, Turbos);
}

}  // namespace blower
