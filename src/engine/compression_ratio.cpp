/*
 * Converts between cylinder dimensions, volumes in cc and compression ratios, estimates horsepower
 * gain and builds the number series for graphs and charts. Volumes pass through To_CC first, so
 * the ratio functions work purely in cc. Nothing is stored between calls.
 */
#include "engine/compression_ratio.h"

#include <cmath>
#include <vector>

#include "runtime/vb.h"

namespace cr {

double To_CC(double cubic_length, int Metric_Flag) {
    return Metric_Flag == 1 ? cubic_length / Cubic_MM_Per_CC : cubic_length / Cubic_Inches_Per_CC;
}

double From_CC(double cc, int Metric_Flag) {
    return Metric_Flag == 1 ? cc * Cubic_MM_Per_CC : cc * Cubic_Inches_Per_CC;
}

double Disc_Area(double d) { return (d / 2) * (d / 2) * Pi; }

double Cylinder_CC(double d, double h, int Metric_Flag) { return To_CC(Disc_Area(d) * h, Metric_Flag); }

// A swept volume of 669.259 cc over 75.3 cc gives about 9.888; Clearance_For turns that ratio back
// into 75.3.
double Ratio_Of(double swept_cc, double clearance_cc) {
    return rt::Finite(rt::Div(swept_cc + clearance_cc, clearance_cc));
}

double Clearance_For(double swept_cc, double ratio) { return rt::Finite(rt::Div(swept_cc, ratio - 1)); }

// The corner's cross-section, a square less a quarter circle, is carried around the full dish
// circumference.
double Fillet_Volume(double R, double Dish_Bore) { return (R * R - R * R * Pi / 4) * Dish_Bore * Pi; }

double HP_Curve(double C) {
    return rt::Finite(std::exp(12.52666512 - rt::Div(14.278697783, C) - 4.201130093 * rt::Log(C)));
}

// Equal ratios make both estimates, and so the gain, 0.
HP_Gain Horsepower_Gain(double Horse_Power, double C1, double C2) {
    HP_Gain g;
    g.A = rt::Finite(rt::Div(255 * Horse_Power * (rt::Div(C2, C1) - 1), C1 * C1 * C2));
    g.B = rt::Finite((HP_Curve(C1) - HP_Curve(C2)) * Horse_Power / 100 * 1.5);
    g.Gain = (g.A + g.B) / 2;
    return g;
}

std::vector<Point> Ratio_Curve(double swept_cc, double Offset, double Low, double High, double Step) {
    std::vector<Point> out;
    if (!(Step > 0) || !std::isfinite(Low) || !std::isfinite(High)) return out;
    int steps = 0;
    // The small tolerance keeps the end point despite rounding: 0.1 added three times slightly
    // exceeds 0.3. Skipped points count as steps too.
    for (double V = Low; V <= High + 0.000001 && steps < Max_Curve_Points; ++steps) {
        const double K = V + Offset;
        if (K > 0) {
            const double R = (swept_cc + K) / K;
            if (std::isfinite(R)) out.push_back({V, R});
        }
        const double next = V + Step;
        if (next == V) break;  // the step no longer moves the value
        V = next;
    }
    return out;
}

std::vector<double> Chart_Ratios(double Start, double Step, int Count) {
    std::vector<double> out;
    // Returning here keeps a negative Count from becoming a huge size_t in reserve.
    if (Count <= 0) return out;
    out.reserve(size_t(Count));
    double R = Start;
    for (int i = 0; i < Count; ++i) {
        out.push_back(R);
        R += Step;
    }
    return out;
}

}  // namespace cr
