/*
 * Sizes nitrous and fuel jets through their areas: a diameter becomes an area, is scaled by jet
 * count, gravity or the root of a pressure ratio, and returns as 2 x sqrt(area / pi). A failed
 * step yields NaN, which spreads through the remaining arithmetic to the result. The functions
 * keep no state; the D0 from Base_Fuel_Jet feeds Gas_Jet and Alcohol_Jet.
 */
#include "poweradders/nitrous_jets.h"

#include <cmath>
#include <limits>

namespace nitrous {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A finite result or NaN.
double Checked(double v) { return std::isfinite(v) ? v : NaN; }

double Root(double v) { return v < 0 ? NaN : std::sqrt(v); }

// A division by zero fails, as it does in the program's arithmetic.
double Div(double a, double b) { return b == 0 ? NaN : a / b; }

double Area(double Diameter) { return (Diameter / 2) * (Diameter / 2) * Pi; }

}  // namespace

double Horsepower(double Jet_Size, double Jets, double K, double Bottle_Pressure) {
    return Checked(Area(Jet_Size) * Jets * K * Root(Bottle_Pressure / Baseline_Bottle_Pressure));
}

// Solves Horsepower for the diameter; a bottle pressure of 0 gives NaN here, where Horsepower
// gives 0.
double Jet_Size_For(double HP, double Jets, double K, double Bottle_Pressure) {
    return Checked(2 * Root(Div(HP, Root(Bottle_Pressure / Baseline_Bottle_Pressure) * Pi * Jets * K)));
}

Advice Timing_And_Plugs(double HP, double Cylinders, bool Lean) {
    const double retard_step = Lean ? 50 : 75;
    const double retard_upper = Lean ? 1.25 : 1.5;
    const double plug_step = Lean ? 175 : 150;
    const double plug_upper = Lean ? 1.2 : 1.5;
    // 200 HP on 8 cylinders, not lean: 200 / 75 * 2 = 5.33 degrees, upper 8; plugs 200 / 150 =
    // 1.33, upper 2.
    const double r = Checked(Div(HP * 8, Cylinders) / retard_step * 2);
    const double h = Checked(Div(HP * 8, Cylinders) / plug_step);
    return {r, Checked(r * retard_upper), h, Checked(h * plug_upper)};
}

double Base_Fuel_Jet(double Nitrous_Jet_Size, double Fuel_Area_Ratio, double Bottle_Pressure, double Fuel_Pressure,
                     double Base_Fuel_Pressure) {
    const double an = Area(Nitrous_Jet_Size) * Fuel_Area_Ratio * Root(Bottle_Pressure / Baseline_Bottle_Pressure);
    // Flow follows the root of pressure, so four times the base fuel pressure halves the area
    // needed.
    return Checked(2 * Root(Div(1, Root(Fuel_Pressure / Base_Fuel_Pressure)) * an / Pi));
}

double Gas_Jet(double D0, double Gas_Gravity) {
    return Checked(2 * Root(Area(D0) * Div(Baseline_Gas_Gravity, Gas_Gravity) / Pi));
}

double Alcohol_Jet(double D0, const Fuel& F, double Gravity) {
    return Checked(2 * Root(Area(D0) * F.Area_Factor * Div(F.Baseline_Gravity, Gravity) / Pi));
}

double Converted_Jet(double Gas_Jet_Size, double Gas_Gravity, const Fuel& F, double Gravity) {
    // The gas gravity ratio undoes Gas_Jet's correction, so its result converts to the same jet as
    // Alcohol_Jet gives from D0.
    return Checked(2 * Root(Area(Gas_Jet_Size) * F.Area_Factor * (Gas_Gravity / Baseline_Gas_Gravity) *
                            Div(F.Baseline_Gravity, Gravity) / Pi));
}

double Flow_Jet(double Jet_Size, double Jets) { return Checked(2 * Root(Area(Jet_Size) * Jets / Pi)); }

double Flow_Jet(double Jet_Size, double Jets, double Jet_Size_2, double Jets_2) {
    return Checked(2 * Root((Area(Jet_Size) * Jets + Area(Jet_Size_2) * Jets_2) / Pi));
}

double Fuel_Pressure_For(double Fuel_Jet_Size, double Nitrous_Jet_Size, double Fuel_Area_Ratio,
                         double Bottle_Pressure, double Base_Fuel_Pressure) {
    const double af = Area(Fuel_Jet_Size);
    const double an = Area(Nitrous_Jet_Size) * Fuel_Area_Ratio;
    // Base_Fuel_Jet solved for pressure: x is the needed area over the actual one, so a jet of
    // half the area needs 4 times the base pressure.
    const double x = Div(1, Root(Div(Baseline_Bottle_Pressure, Bottle_Pressure)) * Div(af, an));
    return Checked(Base_Fuel_Pressure * x * x);
}

}  // namespace nitrous
