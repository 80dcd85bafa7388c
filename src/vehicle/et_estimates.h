// Drag-strip arithmetic of the ET / MPH / horsepower window, in US units
// (pounds, horsepower, mph, seconds, lb-ft, cubic inches, psi): the cube-root
// relations between power-to-weight, elapsed time and trap speed for the
// standard and the "33 foot" trap, horsepower and torque, BMEP, the 60-foot
// figures and the split-time horsepower of a time slip.
//
// A formula that cannot be computed (a division by zero, a negative base under
// the cube-root power) raises, as the program's arithmetic does, so that the
// caller's errors-ignored statement keeps its target.
#pragma once

#include <array>

#include "common/unit_factors.h"

namespace et {

// The exponent of the estimates: nine decimals, not an exact third.
inline constexpr double Cube_Root_Power = 0.333333333;
inline constexpr double Kw_Per_HP = units::factor::KW_Per_HP;
inline constexpr double Kgm_Per_Lbft = units::factor::Metre_Kg_Per_Foot_Pound;
inline constexpr double Kg_Per_Lb = units::factor::Kg_Per_Pound;
inline constexpr double Kmh_Per_Mph = units::factor::KM_Per_Mile;
inline constexpr double Ci_Per_Cc = 1 / units::factor::CC_Per_Cubic_Inch;
inline constexpr double Bar_Per_Psi = units::factor::Bar_Per_PSI;

// Quarter-mile ET from weight and horsepower: 5.825 x (W / P)^0.333333333.
double ET_From_Power(double W, double P);
// Standard-trap speed from power: (P / W)^0.333333333 / 0.00426.
double MPH_From_Power(double W, double P);
// Quarter-mile ET from a standard-trap speed: 234 / V x 5.825.
double ET_From_MPH(double V);
// Horsepower from ET: W / (t / 5.825)^3.
double HP_From_ET(double W, double t);
// Horsepower from a standard-trap speed: (V x 0.00426)^3 x W.
double HP_From_MPH(double W, double V);
// Eighth-mile ET from an eighth-mile speed: 234 / (V8 x 1.23) x 5.825 / 1.56.
double ET8_From_MPH8(double V8);
// The "33 foot" trap: speed from power, ET from speed, power from speed, and
// the power for one mph more.
double MPH33_From_Power(double W, double P);
double ET_From_MPH33(double V);
double HP_From_MPH33(double W, double V);
double HP_Increase_Per_MPH33(double W, double V);
// The mean of the horsepower from the speed (standard or 33-foot trap) and from the ET.
double HP_From_ET_And_MPH(double W, double V, double t, bool Trap_33);

double Torque_From_HP(double P, double RPM);
double HP_From_Torque(double T, double RPM);
// BMEP in psi from torque and cubic inches, and from horsepower, cubic inches and RPM.
double BMEP_From_Torque(double T, double CI);
double BMEP_From_HP(double P, double CI, double RPM);

// 60-foot figures: the time from the ET, the speed from the time, and the two
// mean accelerations in g.
double ET60_From_ET(double t);
double MPH60_From_ET60(double t60);
double G60(double t60);
double G60_Second(double t60);

// The horsepower a time slip implies. Marks are the cumulative times at 60,
// 330, 660, 1000 and 1320 feet.
struct Split_HP_Result {
    bool Ok = false;     // false when a segment time of 0 stopped the evaluation
    bool No_Figure = false;  // a segment horsepower beyond every figure: no peak, no average
    double Peak = 0;     // the largest segment horsepower, at least 0
    double Sum = 0;      // of the segment horsepowers that are not 0
    double Count = 0;
};
Split_HP_Result Split_HP(const std::array<double, 5>& Marks, double Weight_Lb);

}  // namespace et
