/*
 * Solves spring formulas for a rate or for one of its inputs. Divisions by an input go through
 * Over and roots through Power, so a NaN from either carries through the remaining arithmetic to
 * the caller.
 */
#include "vehicle/springs.h"

#include <cmath>
#include <limits>

namespace springs {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Plain division of a nonzero figure by zero would give infinity; NaN leaves callers one mark to
// test.
double Over(double a, double b) { return b == 0 ? NaN : a / b; }
// x ^ y for a base that may be negative: NaN where the power is not a real number.
double Power(double x, double y) {
    const double p = std::pow(x, y);
    return std::isfinite(p) ? p : NaN;
}
}  // namespace

double Coil_Rate(double d, double N, double D, double G) {
    return Over(G * std::pow(d, 4), 8 * N * std::pow(D, 3));
}
double Coil_Wire_Diameter(double N, double D, double k, double G) {
    return Power(Over(8 * N * std::pow(D, 3) * k, G), 0.25);
}
double Coil_Active_Coils(double d, double D, double k, double G) {
    return Over(G * std::pow(d, 4), 8 * k * std::pow(D, 3));
}
double Coil_Diameter(double d, double N, double k, double G) {
    // The exponent is the decimal 0.333333333333333, as the rate tables were made with.
    return Power(Over(G * std::pow(d, 4), 8 * k * N), 0.333333333333333);
}
double Coil_Modulus(double d, double N, double D, double k) {
    return Over(8 * k * N * std::pow(D, 3), std::pow(d, 4));
}

Coil_Details Details(double d, double D, double total_coils) {
    return {d + D, D - d, Over(D, d), total_coils * d};
}

double Torsion_Rate(double D, double Di, double L, double A, double M) {
    return Over((std::pow(D, 4) - std::pow(Di, 4)) * M, A * A * L);
}
// Di^4 is added back before the root, undoing the subtraction in Torsion_Rate.
double Torsion_Diameter(double R, double Di, double L, double A, double M) {
    return Power(Over(R * L * A * A, M) + std::pow(Di, 4), 0.25);
}

double Sway_Rate(double D, double Di, double B, double C, double A, bool New_Style) {
    // An arm of 10 inches adds 226.4 to the divisor with exponent 3, but 22.64 with 2.
    const double n = New_Style ? 3 : 2;
    return Over(500000 * (std::pow(D, 4) - std::pow(Di, 4)), 0.4244 * A * A * B + 0.2264 * std::pow(C, n));
}
// From 1.0 to 1.1 inches gives 46.41 per cent.
double Sway_Rate_Change(double D, double Dn) { return std::pow(Over(Dn, D), 4) * 100 - 100; }

// Doubling T multiplies the rate by eight.
double Leaf_Rate(double L, double W, double T, double N) {
    return (W * N / 12) * std::pow(Over(1000 * T, L), 3);
}

}  // namespace springs
