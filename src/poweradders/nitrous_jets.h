// The arithmetic of a nitrous kit: horsepower from the nitrous jets and its
// inverse, the timing-retard and spark-plug advice, the fuel jets for gasoline,
// methanol, ethanol and E85, the flow jet that equals a set of fuel jets, and
// the fuel pressure that suits a fuel jet. All in US units (inches, psi, HP).
//
// Every formula returns NaN where it cannot be computed (a division by zero, the
// root of a negative number); the window then leaves the value as it was.
#pragma once

#include <array>

namespace nitrous {

// The six calculation methods of the window, by option index 0 to 5.
struct Method {
    const char* Caption;
    double HP_Per_Square_Inch;  // K: horsepower per square inch of nitrous jet area at 950 psi
    double Fuel_Area_Ratio;     // f: fuel-jet area per nitrous-jet area at the baseline
    double Base_Fuel_Pressure;  // P0, psi
    bool Lean;                  // the lean advice set
};
inline constexpr std::array<Method, 6> Methods = {{
    {"Standard", 57500, 0.9, 6.0, false},
    {"Base 1", 49000, 1.0, 6.0, false},
    {"Base 1.26", 57500, 1.261, 6.0, false},
    {"Base 0.7", 57500, 0.7, 6.0, false},
    {"Base K-Y", 42500, 0.59, 6.0, true},
    {"Base K-Y 5.5", 42500, 0.59, 5.5, true},
}};

inline constexpr double Pi = 3.14159265358979;
inline constexpr double Baseline_Bottle_Pressure = 950;
inline constexpr double Baseline_Gas_Gravity = 0.74;

// An alcohol fuel: its jet area over gasoline's and its baseline specific gravity.
struct Fuel {
    double Area_Factor;
    double Baseline_Gravity;
};
inline constexpr Fuel Methanol{2.25, 0.79};
inline constexpr Fuel Ethanol{1.67, 0.79};
inline constexpr Fuel E85{1.406, 0.78};

// Horsepower of the nitrous jets: (d/2)^2 x pi x jets x K x sqrt(bottle / 950).
double Horsepower(double Jet_Size, double Jets, double K, double Bottle_Pressure);
// The nitrous jet for a horsepower target (the inverse of Horsepower).
double Jet_Size_For(double HP, double Jets, double K, double Bottle_Pressure);

// The timing retard and colder plug heat ranges for a horsepower, each as a
// lower and an upper figure.
struct Advice {
    double Retard_Low, Retard_High;
    double Plugs_Low, Plugs_High;
};
Advice Timing_And_Plugs(double HP, double Cylinders, bool Lean);

// The base fuel jet D0 for one nitrous jet at gasoline of gravity 0.74.
double Base_Fuel_Jet(double Nitrous_Jet_Size, double Fuel_Area_Ratio, double Bottle_Pressure, double Fuel_Pressure,
                     double Base_Fuel_Pressure);
// The gasoline jet for the user's gasoline from D0.
double Gas_Jet(double D0, double Gas_Gravity);
// An alcohol jet from D0 (the fuel's own gravity given).
double Alcohol_Jet(double D0, const Fuel& F, double Gravity);
// An alcohol jet converted from a gasoline jet of the user's gasoline.
double Converted_Jet(double Gas_Jet_Size, double Gas_Gravity, const Fuel& F, double Gravity);

// The diameter of one jet whose area equals all the given jets together.
double Flow_Jet(double Jet_Size, double Jets);
double Flow_Jet(double Jet_Size, double Jets, double Jet_Size_2, double Jets_2);

// The fuel pressure at which a fuel jet matches the nitrous jet.
double Fuel_Pressure_For(double Fuel_Jet_Size, double Nitrous_Jet_Size, double Fuel_Area_Ratio,
                         double Bottle_Pressure, double Base_Fuel_Pressure);

}  // namespace nitrous
