// Carburettor size, the lambda rule and the mass air flow of an engine.
#include "airflow/mass_air.h"

#include "runtime/vb.h"

namespace airflow {

namespace {
struct Fuel {
    const char* name;
    double stoich;
};
constexpr Fuel Fuels[Fuel_Count] = {
    {"Gasoline", 14.7}, {"E85", 9.77},     {"Ethanol", 9.0},      {"Methanol", 6.4},
    {"Diesel", 14.6},   {"Propane", 15.5}, {"Natural Gas", 17.2},
};
}  // namespace

const char* Fuel_Name(int index) { return index >= 0 && index < Fuel_Count ? Fuels[index].name : ""; }

// Index 0 takes the literal and not the table, so gasoline's 14.7 stands in two places: a change
// to the first entry of Fuels has to be made here too.
double Fuel_Stoich_AFR(int index) { return index >= 1 && index < Fuel_Count ? Fuels[index].stoich : 14.7; }

double Lambda_AFR(double Entry, double Stoich_AFR) {
    // A lambda is a fraction above 0: an entry of 0 or below is no lambda, and
    // stands as typed (the buttons refuse it as an air/fuel ratio).
    return rt::Finite(Entry > 1.5 || Entry <= 0 ? Entry : Entry * Stoich_AFR);
}

double Carb_Size(double Cubic_Inches, double RPM, double VE) {
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * VE);
}

double Carb_Size_Boosted(double Cubic_Inches, double RPM, double Boost, double VE) {
    // The pressure ratio scales the unboosted flow: a boost of 0 leaves it as it is, and one equal
    // to Standard_Atmosphere doubles it.
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * (Boost + Standard_Atmosphere) / Standard_Atmosphere * VE);
}

double Race_Carb_Size(double Carb_Size, double Vacuum) {
    // A vacuum of 1.5 gives back Carb_Size itself; one of 6 gives half of it, as (1.5 / 6)^0.5 =
    // 0.5.
    return rt::Finite(rt::Pow(rt::Div(1.5, Vacuum), 0.5) * Carb_Size);
}

double Inlet_Kelvin(double Temperature_F) { return rt::Finite((Temperature_F - 32) * (5.0 / 9.0) + 273.15); }

double Inlet_Pascals(double Barometer_InHg, double Boost_Psi) {
    // The barometer goes to psi first so that the gauge boost can be added in the same unit; the
    // sum is then turned into pascals.
    return rt::Finite((Barometer_InHg * units::factor::PSI_Per_Inch_Mercury + Boost_Psi) * units::factor::Pascals_Per_PSI);
}

double Ideal_Volume_Flow(double Cubic_Inches, double RPM) {
    // Cubic feet per minute become cubic centimetres per minute; 60000000 is 60 seconds x 1000000
    // cm^3, which brings them to m^3/s.
    return rt::Finite(Cubic_Inches * RPM / CFM_Divisor * (units::factor::Litres_Per_Cubic_Foot * 1000) / 60000000);
}

double Mass_Air_Kg_S(double Cubic_Inches, double RPM, double VE, double T, double P) {
    const double V = Ideal_Volume_Flow(Cubic_Inches, RPM);
    return rt::Finite(rt::Div(V * P, 287 * T) * VE);
}

double Kg_S_To_Lbs_Hr(double Kg_S) { return rt::Finite(Kg_S * 3600 / Kg_Per_Pound); }

double Fuel_For_Air(double Air_Lbs_Hr, double Air_Fuel_Ratio) { return rt::Div(Air_Lbs_Hr, Air_Fuel_Ratio); }

}  // namespace airflow

namespace airflow {

double VE_For_Mass_Air(double Air_Lbs_Hr, double Cubic_Inches, double RPM, double T, double P) {
    const double V = Ideal_Volume_Flow(Cubic_Inches, RPM);
    return rt::Div(Air_Lbs_Hr / 3600 * Kg_Per_Pound, rt::Div(V * P, 287 * T));
}

double RPM_For_Mass_Air(double Air_Lbs_Hr, double Cubic_Inches, double VE, double T, double P) {
    // Mass_Air_Kg_S solved backwards for the volume flow, in cubic centimetres per minute; the
    // next line divides it by the volume drawn per rev/min.
    const double cc_per_minute = rt::Div(rt::Div(Air_Lbs_Hr / 3600 * Kg_Per_Pound, VE) * (287 * T), P) * 1000000 * 60;
    return rt::Div(cc_per_minute, Cubic_Inches * (units::factor::Litres_Per_Cubic_Foot * 1000) / CFM_Divisor);
}

}  // namespace airflow
