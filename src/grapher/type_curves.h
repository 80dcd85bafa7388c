// The grapher's eight built-in horsepower curve shapes and the high-speed reference
// shape drawn after each of them, with the plot window they are drawn in. Each
// shape is a fixed function P(r) of a raw speed r, scaled so that its highest point
// lies close to the given peak horsepower at close to the given engine speed.
#pragma once

#include <vector>

// Shape numbers 1 to 8; the reference shape is 0.
inline constexpr int Reference_Shape = 0;

struct Type_Curve_Shape {
    double Divisor_HP, Factor_HP;    // dH, fH
    double Divisor_RPM, Factor_RPM;  // dR, fR
    int R_From, R_To;                // the raw speed runs from R_From to R_To in steps of 5
};

// The constants of a shape (1 to 8, or Reference_Shape).
const Type_Curve_Shape& Type_Shape(int shape);
// P(r) of a shape.
double Type_Shape_Power(int shape, double r);

// Whether a value read from the shape box names a shape: a whole number 1 to 8.
bool Is_Type_Curve_Shape(double Type_Curve);

struct Type_Curve_Point {
    double RPM;     // x = r * (RPM / dR) * fR
    double HP;      // P(r) * (Horse_Power / dH) * fH
    double Torque;  // HP * 5252 / x; not a number where x is 0
};
// The points of a shape for a peak of Horse_Power at RPM, one per raw speed.
std::vector<Type_Curve_Point> Type_Curve_Points(int shape, double Horse_Power, double RPM);

// The plot window of a type-curve graph.
struct Type_Curve_Window {
    double XLow, XHigh, YLow, YHigh;
};
// The speed added to the peak's RPM for the right end of the plot.
double Type_Curve_Margin(double RPM);
Type_Curve_Window Type_Curve_Axes(double Horse_Power, double RPM);
