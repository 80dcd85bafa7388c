// Fuel-injection sizing.
#include "airflow/injectors.h"

#include "airflow/mass_air.h"
#include "runtime/vb.h"

namespace airflow {

namespace {
constexpr double Grams_Per_Pound = 453.59237;
constexpr double CC_Per_Lbs_Hour = 10.51;
constexpr double Pump_Divisor = 6.2;
constexpr double Fuel_Factor = 13.7;
}  // namespace

double Grams_Per_Minute(double Lbs_Hour) { return rt::Finite(Lbs_Hour * Grams_Per_Pound / 60); }

double CC_Per_Minute(double Lbs_Hour) { return rt::Finite(Lbs_Hour * CC_Per_Lbs_Hour); }

double Fuel_Pump_Flow(double Lbs_Hour, double Injectors, double Duty_Cycle) {
    return rt::Finite(Lbs_Hour * Injectors / Pump_Divisor * Duty_Cycle);
}

double Injector_Size_From_HP(double Horse_Power, double BSFC, double Injectors, double Duty_Cycle) {
    return rt::Div(rt::Div(Horse_Power * BSFC, Injectors), Duty_Cycle);
}

double Max_HP(double Old_Pressure, double New_Pressure, double Lbs_Hour, double Duty_Cycle, double Injectors,
              double BSFC) {
    // Flow follows the square root of the pressure ratio: from 40 to 90 the factor is 1.5, so
    // eight 30 lbs/hr injectors at 0.8 duty and a BSFC of 0.5 feed 576 HP.
    return rt::Div(rt::Pow(rt::Div(New_Pressure, Old_Pressure), 0.5) * Lbs_Hour * Duty_Cycle * Injectors, BSFC);
}

double Rating_At_Pressure(double Old_Pressure, double New_Pressure, double Lbs_Hour) {
    return rt::Finite(rt::Pow(rt::Div(New_Pressure, Old_Pressure), 0.5) * Lbs_Hour);
}

double Duty_At_Pressure(double Old_Pressure, double New_Pressure, double Duty_Cycle) {
    // The ratio is the inverse of the one in Rating_At_Pressure, so rating times duty stays the
    // same.
    return rt::Finite(rt::Pow(rt::Div(Old_Pressure, New_Pressure), 0.5) * Duty_Cycle);
}

double Needed_Pressure(double Old_Pressure, double Lbs_Hour, double New_Lbs_Hour) {
    // Solves Rating_At_Pressure for the new pressure, hence the square: 30 to 45 lbs/hr at 40
    // needs 1.5 * 1.5 * 40 = 90.
    const double ratio = rt::Div(New_Lbs_Hour, Lbs_Hour);
    return rt::Finite(ratio * ratio * Old_Pressure);
}

double Estimated_Fuel_Flow(double Cubic_Inches, double RPM, double VE, double Air_Fuel_Ratio) {
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * VE * rt::Div(60, Air_Fuel_Ratio * Fuel_Factor));
}

double Injector_Size_For_Duty(double Cubic_Inches, double RPM, double Boost, double VE, double Air_Fuel_Ratio,
                              double Duty_Cycle, double Injectors) {
    // Boost is gauge pressure in the unit of Standard_Atmosphere; a boost of 0 gives a factor of
    // 1.
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * ((Boost + Standard_Atmosphere) / Standard_Atmosphere) * VE *
                      rt::Div(60, Air_Fuel_Ratio * Duty_Cycle * Injectors * Fuel_Factor));
}

double Throttle_Body_Flow(double Cubic_Inches, double RPM, double VE) {
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * VE * 1.17177);
}

// At 6000 RPM this is 2000 / 100 = 20 ms. A speed of 0 makes the outer divisor 0 and raises the
// error, so callers that accept a standing engine test for it first.
double Cycle_Time(double RPM) { return rt::Div(2000, rt::Div(RPM, 60)); }

double Pulse_Width_For_Duty(double RPM, double Duty_Cycle) { return rt::Finite(Cycle_Time(RPM) * Duty_Cycle); }

double Duty_For_Pulse_Width(double RPM, double Pulse_Width) {
    // Standing still, the cycle never ends: no share of it is open.
    if (RPM == 0) return 0;
    return rt::Div(Pulse_Width, Cycle_Time(RPM));
}

double Effective_Duty(double RPM, double Pulse_Width, double Dead_Time) {
    // Negative when the pulse is shorter than the dead time. At 6000 RPM, 12 ms with 1 ms dead
    // time gives 11 / 20 = 0.55.
    return rt::Div(Pulse_Width - Dead_Time, Cycle_Time(RPM));
}

bool Pulse_Width_Too_Long(double RPM, double Pulse_Width) {
    // Must precede the Cycle_Time call, which fails at this speed.
    if (RPM == 0) return true;
    return Cycle_Time(RPM) <= Pulse_Width;
}

}  // namespace airflow
