// The arithmetic of the displacement window: engine size and the closed-form
// engine dimensions, the crank constants, piston travel with a pin offset and
// the crank angle for a travel. No widgets and no shared values here. Every step
// that can fail (a division by zero, the root of a negative number, a result that
// is not finite) raises rt::Run_Error, so a handler running with errors ignored
// keeps its earlier value.
#pragma once

#include <optional>

#include "common/unit_factors.h"

namespace engine {

// The stroke a window works with when the stroke read is 0 or less: no figure
// that divides by the stroke is formed of it.
inline constexpr double Least_Stroke = 0.00001;

// pi as every formula of the displacement window writes it.
inline constexpr double Pi = 3.14159265358979;
// Millimetres per inch, kilowatts per horsepower, metres per foot and feet per metre.
inline constexpr double MM_Per_Inch = units::factor::MM_Per_Inch;
inline constexpr double KW_Per_HP = units::factor::KW_Per_HP;
inline constexpr double Metres_Per_Foot = units::factor::Metres_Per_Foot;
inline constexpr double Feet_Per_Metre = 1 / units::factor::Metres_Per_Foot;

// (Bore / 2) x (Bore / 2) x pi: the bore area.
double Piston_Area(double Bore);
// The swept volume of all cylinders in cubic length units (cubic inches or
// cubic millimetres): bore area x Stroke x Cylinders.
double Engine_Size(double Bore, double Stroke, double Cylinders);

// The bore that gives the swept volume V (cubic length units) with this stroke
// and cylinder count: 2 x (V / (Stroke x pi x Cylinders))^0.5.
double Bore_For_Size(double V, double Stroke, double Cylinders);
// The stroke that gives the volume V: V / (bore area x Cylinders).
double Stroke_For_Size(double V, double Bore, double Cylinders);

// The bore of a cylinder of volume T whose bore / stroke ratio is Ratio, found
// by a decimal search from 0 in steps of 100, 10, 1 ... 0.000001: the largest bore
// on that grid whose cylinder volume does not exceed T. No result for a ratio of
// 0 or less, a volume that is negative or not finite, a search whose bore no
// longer grows by its step, or one that would need more than Max_Search_Steps
// steps in one pass (bores of some thousand kilometres): such a search would not end.
inline constexpr long Max_Search_Steps = 1000000;
std::optional<double> Bore_Search(double T, double Ratio);
// The bore of a cylinder of volume T whose stroke / bore ratio is Ratio, in
// closed form: (T x 4 / (Ratio x pi))^(1/3).
double Bore_For_Stroke_Bore_Ratio(double T, double Ratio);

// Mean piston speed of a stroke at RPM: Stroke x RPM / 360 x 60 (feet per minute
// from inches); Metric: x 12 / 1000 on top (metres per minute from millimetres).
double Mean_Piston_Speed(double Stroke, double RPM, bool Metric);
// The piston speed turned into the unit the RPM formulas take: unchanged in US
// units, x 1000 / 12 in metric.
double Speed_For_RPM_Formula(double Average_Piston_Speed, bool Metric);
// RPM at a mean piston speed P: P x 360 / Stroke / 60.
double RPM_For_Piston_Speed(double P, double Stroke);
// Stroke at a mean piston speed P and RPM: P x 360 / (RPM x 60).
double Stroke_For_Piston_Speed(double P, double RPM);

// The horsepower gained by an overbore of Bore_Increase:
// Horse_Power x (new area / old area - 1) / 2.5.
double HP_Increase(double Horse_Power, double Bore, double Bore_Increase);

// Rod-bearing surface speed: Journal x RPM x pi / (12 x 60) feet per second from
// inches, or / (1000 x 60) metres per second from millimetres.
double Bearing_Speed(double Journal_Diameter, double RPM, bool Metric);

// The crank values the piston-motion tables and the derived-values refresh use.
struct Crank_Constants {
    double Crank_Radius = 0;        // Stroke / 2
    double Degrees_To_Radians = 0;  // pi / 180
    double Rod_90_Degrees = 0;      // crank angle at which crank and rod stand at 90 degrees
};
// Stroke / 2, pi / 180 and arctangent(2 x Rod_Length / Stroke) x 180 / pi.
Crank_Constants Crank_Constants_For(double Stroke, double Rod_Length);

// The piston's travel from TDC at crank angle Theta (radians), crank radius r,
// rod length L and pin offset e:
// sqrt((L + r)^2 - e^2) - r cos(Theta) - L sqrt(1 - ((r sin(Theta) + e) / L)^2).
// Raises where the rod cannot reach (|e| >= L + r, |r sin(Theta) + e| > L) or L is 0.
double Piston_Travel(double Theta, double r, double L, double e);

// The crank angle (degrees) of a travel t without pin offset, by the law of
// cosines: d = L + r - t, cos = (d^2 + r^2 - L^2) / (d x 2r). A travel equal to
// the stroke (2r) is exactly 180. Raises where no angle gives that travel.
double Crank_Angle_For_Travel(double t, double Stroke, double L);

// The crank angle (degrees) of a travel t with a pin offset, by a decimal search
// from 0 in steps of 10, 1 ... 0.0000001 degree: the largest angle on that grid,
// not above 180, whose travel does not exceed t. No result when the search passes
// 180 degrees (the travel is greater than the stroke). Raises where the rod
// cannot reach an angle of the search.
std::optional<double> Crank_Angle_Search(double t, double r, double L, double e);

// The crank angle (degrees) at which piston speed equals crank-pin speed, for
// l = 2 x Rod_Length / Stroke: arcsin((sqrt(l^2 + 8) - l) x l / 4).
double Equal_Speed_Angle(double Rod_Length, double Stroke);

}  // namespace engine
