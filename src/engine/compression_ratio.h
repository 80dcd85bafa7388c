// The arithmetic of the compression-ratio window: swept and clearance volumes,
// the ratio and its inverse, the dish fillet, the horsepower estimate of a new
// ratio and the points of the ratio curves. No widgets and no shared values here;
// every division that could fail goes through rt::Div and friends, so a caller
// running with errors ignored keeps its earlier value.
#pragma once

#include <vector>

#include "common/unit_factors.h"
#include "common/work_bound.h"

namespace cr {

// pi as the window's formulas write it.
inline constexpr double Pi = 3.14159265358979;
// Cubic inches in one cc; cubic millimetres in one cc.
inline constexpr double Cubic_Inches_Per_CC = 1 / units::factor::CC_Per_Cubic_Inch;
inline constexpr double Cubic_MM_Per_CC = 1000.0;
// Millimetres per inch and kilowatts per horsepower of the metric switch.
inline constexpr double MM_Per_Inch = units::factor::MM_Per_Inch;
inline constexpr double KW_Per_HP = units::factor::KW_Per_HP;

// A cube of the window's length unit (inch or mm) in cc, and back.
double To_CC(double cubic_length, int Metric_Flag);
double From_CC(double cc, int Metric_Flag);

// The area of a circle of diameter d: (d / 2) x (d / 2) x pi.
double Disc_Area(double d);
// A cylinder of diameter d and height h in cc.
double Cylinder_CC(double d, double h, int Metric_Flag);

// (swept + clearance) / clearance; fails for a clearance of 0.
double Ratio_Of(double swept_cc, double clearance_cc);
// The clearance volume that gives the ratio: swept / (ratio - 1); fails for a ratio of 1.
double Clearance_For(double swept_cc, double ratio);

// The material that a fillet of radius R leaves in the floor corner of a dish of
// diameter Dish_Bore: (R x R - R^2 x pi / 4) x Dish_Bore x pi, in cubic length units.
double Fillet_Volume(double R, double Dish_Bore);

// The horsepower estimate of raising the ratio from C1 to C2.
struct HP_Gain {
    double A = 0;     // 255 x HP x (C2 / C1 - 1) / (C1 x C1 x C2)
    double B = 0;     // (f(C1) - f(C2)) x HP / 100 x 1.5
    double Gain = 0;  // (A + B) / 2
};
// f(C) = e^(12.52666512 - 14.278697783 / C - 4.201130093 x ln C).
double HP_Curve(double C);
// Fails (raises) where any part is not a finite number.
HP_Gain Horsepower_Gain(double Horse_Power, double C1, double C2);

// One point of a curve in data units.
struct Point {
    double x = 0;
    double y = 0;
};

// The ratio curve over X from Low while X <= High + 0.000001, X growing by Step
// (added to the running value): at each X the clearance volume is X + Offset and
// the point is (X, (swept + clearance) / clearance). A step of 0 or less, or one
// that no longer moves X, gives no points. Points whose clearance volume is 0 or
// less have no ratio and are left out. A curve stops after Max_Curve_Points
// steps (the bound of a press's rows, and the point that closes the last of
// them), so a step that is tiny against its range still ends at once.
inline constexpr int Max_Curve_Points = int(work::Most_Rows) + 1;
std::vector<Point> Ratio_Curve(double swept_cc, double Offset, double Low, double High, double Step);

// Row ratios of a chart: Count values from Start, each Step more than the one
// before (added to the running value).
std::vector<double> Chart_Ratios(double Start, double Step, int Count);

}  // namespace cr
