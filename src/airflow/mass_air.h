// The arithmetic of the air / fuel window's carburettor and mass-air-flow
// calculators, and the fuel choice that turns a lambda entry into an air/fuel
// ratio. Fixed US units throughout (cubic inches, rev/min, psi of boost, inches
// of mercury, degrees Fahrenheit), whatever the program's metric state. No
// widgets and no shared values here; every step that can fail (a division by
// zero, a result that is not finite) raises rt::Run_Error.
#pragma once

#include "common/unit_factors.h"

namespace airflow {

// The standard atmosphere, psi (101325 Pa): (boost + atmosphere) / atmosphere is
// the boost ratio.
inline constexpr double Standard_Atmosphere = units::factor::PSI_Per_Atmosphere;
// Cubic inches x rev/min / 3456: the engine's airflow in cubic feet per minute.
inline constexpr double CFM_Divisor = 3456;
// Kilograms per pound.
inline constexpr double Kg_Per_Pound = units::factor::Kg_Per_Pound;

// ---- fuel type and the lambda rule

// The fuels of the fuel-type screen, in the order of its option buttons.
inline constexpr int Fuel_Count = 7;
const char* Fuel_Name(int index);
// The stoichiometric air/fuel ratio of fuel `index`; an index outside 1 to 6
// gives that of gasoline, 14.7.
double Fuel_Stoich_AFR(int index);
// An air/fuel entry above 0 and of 1.5 or less is lambda and is multiplied by the
// fuel's stoichiometric ratio; a larger one is a mass ratio, taken as it stands,
// and so is one of 0 or below (no ratio at all).
double Lambda_AFR(double Entry, double Stoich_AFR);

// ---- carburettor size

// Cubic_Inches x RPM / 3456 x VE, CFM.
double Carb_Size(double Cubic_Inches, double RPM, double VE);
// The same with the boost ratio (Boost + 14.69595) / 14.69595 before the VE.
double Carb_Size_Boosted(double Cubic_Inches, double RPM, double Boost, double VE);
// The race size at a manifold vacuum at full throttle (inches of mercury):
// (1.5 / Vacuum)^0.5 x Carb_Size; a vacuum of 0 fails.
double Race_Carb_Size(double Carb_Size, double Vacuum);

// ---- mass air flow

// The inlet air's absolute temperature, kelvin, from degrees Fahrenheit.
double Inlet_Kelvin(double Temperature_F);
// The absolute inlet pressure, pascals: the barometer (inches of mercury) plus
// the boost as gauge pressure (psi).
double Inlet_Pascals(double Barometer_InHg, double Boost_Psi);
// The engine's ideal volume flow at a volumetric efficiency of 1, m^3/s.
double Ideal_Volume_Flow(double Cubic_Inches, double RPM);
// Mass air flow, kg/s, at engine speed RPM and volumetric efficiency VE with
// the inlet air at T kelvin and P pascals: V x P / (287 x T) x VE.
double Mass_Air_Kg_S(double Cubic_Inches, double RPM, double VE, double T, double P);
// Kilograms per second to pounds per hour.
double Kg_S_To_Lbs_Hr(double Kg_S);
// The fuel flow that burns an air flow at an air/fuel ratio (both lbs/hr).
double Fuel_For_Air(double Air_Lbs_Hr, double Air_Fuel_Ratio);

// The inlet air of one mass-air reading: absolute temperature and pressure.
struct Inlet_Air {
    double T = 0;  // kelvin
    double P = 0;  // pascals
};

}  // namespace airflow

namespace airflow {

// The volumetric efficiency at which the engine at RPM draws Air_Lbs_Hr of air
// at the inlet's T and P.
double VE_For_Mass_Air(double Air_Lbs_Hr, double Cubic_Inches, double RPM, double T, double P);
// The engine speed at which the engine at VE draws Air_Lbs_Hr of air.
double RPM_For_Mass_Air(double Air_Lbs_Hr, double Cubic_Inches, double VE, double T, double P);

}  // namespace airflow
