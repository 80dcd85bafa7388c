// Expansion chambers of a two-stroke engine: the values derived from the engine's
// details (horsepower, cylinder size, BMEP, gas temperature, speed of sound, the
// port's equivalent diameter and the tuned length) and the four chamber designs.
// Everything is in millimetres, cc, bar, kW, degrees Celsius and m/s.
//
// Each function raises rt::Run_Error when its figure cannot be computed (a
// division by zero, the root or logarithm of a negative, a result that is not
// finite), so that a caller running with errors ignored keeps the old value.
#pragma once

#include <array>

namespace twostroke {

inline constexpr double Pi = 3.14159265358979;

double Horsepower_From_KW(double Power_KW);
// The volume of one cylinder in cc from bore and stroke in millimetres.
double Cylinder_CC(double Bore, double Stroke);
// BMEP in bar from the whole engine's power, the cylinders, one cylinder's cc and RPM.
double Chamber_BMEP(double Power_KW, double Cylinders, double Cylinder_CC, double RPM);
// The exhaust gas temperature (degrees C) that a BMEP in bar gives.
double Gas_Temp_From_BMEP(double BMEP);
// The speed of sound (m/s) in exhaust gas of a temperature in degrees C.
double Speed_Of_Sound(double Gas_Temp);
// The diameter of a circle with the exhaust port's area.
double Equivalent_Port_Diameter(double Port_Width, double Port_Height);
// The tuned length in mm from the speed of sound, the exhaust duration and RPM.
double Tuned_Length(double Speed_Of_Sound, double Exhaust_Duration, double RPM);

// A chamber: section lengths L[1] to L[7] and inside diameters D[1] to D[5] (mm);
// element 0 of each is unused. A design overwrites what it computes and leaves the
// rest, so a figure that cannot be computed keeps what the last design left.
struct Chamber {
    std::array<double, 8> L{};
    std::array<double, 6> D{};
};

struct Chamber_Factors {
    double K0 = 0, K1 = 0, K2 = 0;  // tail pipe, first section and belly diameter factors
    double Horn = 0;                // horn exponent of the three-stage cones
};

// Two-stage and three-stage designs. Each statement runs with errors ignored: a
// figure that fails keeps its value in c. L[1] is left as it is (0.1 x LT).
void Two_Stage(Chamber& c, double LT, double D0, const Chamber_Factors& f);
void Three_Stage(Chamber& c, double LT, double D0, const Chamber_Factors& f);

// Single-stage diameters: from the user's first-section percent and end-cone
// factor ("&Single"), or the fixed factors ("&One"). Statements with errors ignored.
void Single_Stage_Diameters(Chamber& c, double D0, double Diameter_1_Percent, double Diameter_3_Factor);
void One_Stage_Diameters(Chamber& c, double D0);

struct Cone_Factors {
    double Angle_1 = 0, Angle_2 = 0;    // divergent and convergent cone angles, degrees
    double Length_3 = 0, Length_7 = 0;  // length factors of L3 and L7
};
// The lengths of a single-stage chamber from its diameters, in order: L2, L1
// (replacing 0.1 x LT), L3, L4, L5, L6, L7. Stops at its first failure and raises;
// Steps_Done then tells how many of the seven were written (L2 is 1, L1 is 2, L7 is 7).
void Single_Stage_Lengths(Chamber& c, double LT, const Cone_Factors& f, int& Steps_Done);

}  // namespace twostroke
