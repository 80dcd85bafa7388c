// The arithmetic of the fuel-injection sizing buttons: injector size from
// horsepower, from a duty cycle or from a pulse width, fuel-pressure changes,
// fuel flow, throttle-body flow, pulse width and duty cycle. No widgets and no
// shared values here; every step that can fail raises rt::Run_Error.
#pragma once

namespace airflow {

// Above this duty cycle the injector is warned about.
inline constexpr double Duty_Cycle_Limit = 0.95;

// An injector's rating in grams per minute and cc per minute (lbs/hr given).
double Grams_Per_Minute(double Lbs_Hour);
double CC_Per_Minute(double Lbs_Hour);
// The minimum fuel-pump flow: Lbs_Hour x Injectors / 6.2 x Duty_Cycle.
double Fuel_Pump_Flow(double Lbs_Hour, double Injectors, double Duty_Cycle);

// Horse_Power x BSFC / Injectors / Duty_Cycle: lbs/hr per injector.
double Injector_Size_From_HP(double Horse_Power, double BSFC, double Injectors, double Duty_Cycle);
// The horsepower a set of injectors feeds: (New / Old pressure)^0.5 x Lbs_Hour x
// Duty_Cycle x Injectors / BSFC.
double Max_HP(double Old_Pressure, double New_Pressure, double Lbs_Hour, double Duty_Cycle, double Injectors,
              double BSFC);
// The injector rating at a new fuel pressure: (New / Old)^0.5 x Lbs_Hour.
double Rating_At_Pressure(double Old_Pressure, double New_Pressure, double Lbs_Hour);
// The duty cycle that gives the same fuel at the new pressure: (Old / New)^0.5 x Duty_Cycle.
double Duty_At_Pressure(double Old_Pressure, double New_Pressure, double Duty_Cycle);
// The pressure at which an injector rated Lbs_Hour at Old_Pressure flows New_Lbs_Hour.
double Needed_Pressure(double Old_Pressure, double Lbs_Hour, double New_Lbs_Hour);
// The engine's fuel flow, lbs/hr: CFM x VE x (60 / (Air_Fuel_Ratio x 13.7)).
double Estimated_Fuel_Flow(double Cubic_Inches, double RPM, double VE, double Air_Fuel_Ratio);
// The injector size, lbs/hr per injector, that feeds the engine (with its boost)
// at a duty cycle.
double Injector_Size_For_Duty(double Cubic_Inches, double RPM, double Boost, double VE, double Air_Fuel_Ratio,
                              double Duty_Cycle, double Injectors);
// Throttle-body flow at 28 inches of water: CFM x VE x 1.17177.
double Throttle_Body_Flow(double Cubic_Inches, double RPM, double VE);

// The time of two crank revolutions, milliseconds: 2000 / (RPM / 60).
double Cycle_Time(double RPM);
// Pulse width of a duty cycle at RPM, milliseconds.
double Pulse_Width_For_Duty(double RPM, double Duty_Cycle);
// Duty cycle of a pulse width at RPM (0 at a speed of 0: the cycle never ends).
double Duty_For_Pulse_Width(double RPM, double Pulse_Width);
// The duty cycle of the injector's open time after its dead time.
double Effective_Duty(double RPM, double Pulse_Width, double Dead_Time);
// Whether the pulse width does not fit into two revolutions (equality counts).
// A speed of 0 gives no cycle at all and counts as too long.
bool Pulse_Width_Too_Long(double RPM, double Pulse_Width);

}  // namespace airflow
