// Spring rates without widgets: coil springs (the rate and each of its four
// inputs solved back from the others, and the spring's details), torsion bars,
// sway bars and leaf springs. A figure that cannot be formed (a division by
// zero, the root of a negative) comes back as NaN. Lengths in inches, rates in
// lb/in, moduli in psi.
#pragma once

namespace springs {

// ---- coil springs: d wire diameter, N active coils, D mean coil diameter
// (wire centre to wire centre), k rate, G modulus of rigidity.
double Coil_Rate(double d, double N, double D, double G);          // G d^4 / (8 N D^3)
double Coil_Wire_Diameter(double N, double D, double k, double G);  // (8 N D^3 k / G)^0.25
double Coil_Active_Coils(double d, double D, double k, double G);   // G d^4 / (8 k D^3)
double Coil_Diameter(double d, double N, double k, double G);       // (G d^4 / (8 k N))^0.333333333333333
double Coil_Modulus(double d, double N, double D, double k);        // 8 k N D^3 / d^4

struct Coil_Details {
    double Outer = 0, Inner = 0, Index = 0, Solid_Height = 0;
};
// Outer and inner diameter, spring index D / d and solid height (total coils x d).
Coil_Details Details(double d, double D, double total_coils);

// ---- torsion bars: D outside, Di inside diameter (0 solid), L length, A arm,
// M modulus of the bar (pi / 32 included).
double Torsion_Rate(double D, double Di, double L, double A, double M);      // (D^4 - Di^4) M / (A^2 L)
double Torsion_Diameter(double R, double Di, double L, double A, double M);  // (R L A^2 / M + Di^4)^0.25

// ---- sway bars: B centre length, C arm length, A effective arm length;
// New_Style picks the arm-length exponent 3 ("New") instead of 2 ("Old").
double Sway_Rate(double D, double Di, double B, double C, double A, bool New_Style);
// Percent change of the rate for a new outside diameter: (Dn / D)^4 x 100 - 100.
double Sway_Rate_Change(double D, double Dn);

// ---- leaf springs: (W N / 12) (1000 T / L)^3.
double Leaf_Rate(double L, double W, double T, double N);

}  // namespace springs
