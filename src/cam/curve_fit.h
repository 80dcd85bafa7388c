// Curve fitting for the cam-lift generator: a least-squares polynomial with its
// linear solver, the not-a-knot cubic spline with its evaluation, and the local
// four-point cubic interpolation. Plain functions over the point tables the
// callers fill; nothing here shows a window or touches a file.
#pragma once

#include <QString>
#include <vector>

namespace cam {

// Least squares polynomial of the given degree through the n points X, Y: the
// Degree + 1 coefficients in rising powers, the constant term first. x is used as
// given (not scaled). A degree below 0 raises "Subscript out of range"; power sums
// or coefficients that are not finite raise "Overflow".
std::vector<double> PolynomialCurveFit(const double* X, const double* Y, int n, int Degree);

// Solves M * Solution = R (n equations, row r of M holding equation r) by
// elimination with the first non-zero pivot of each column; a column without one
// is passed over, so a singular system still gives a solution. M and R are used up.
void GaussianElimination(std::vector<std::vector<double>>& M, std::vector<double>& Solution, std::vector<double>& R);

// The outcome of a spline fit: 0 fitted, 1 straight line (two knots), -1 refused;
// a refusal carries the message the user is shown.
struct Spline_Fit {
    double Status = 0;
    QString Message;
};

inline const char* const Msg_Not_Enough_Points = "Not enough data points -- Entry more and Retry";
inline const char* const Msg_Not_Ascending = "Input data points are not ascending";
inline const char* const Msg_Not_Ascending_Last = "Input data points are not ascending 0";

// Cubic spline through N knots Xs, Ys with not-a-knot ends: fills B, C, D of the
// intervals 0 to N - 2 (each array needs N - 1 entries). Two equal x with N = 2
// raise "Division by zero".
Spline_Fit Fit_Cubic_Spline(const double* Xs, const double* Ys, int N, double* B, double* C, double* D);

// The spline's value at X: the first interval with Xs(i) <= X < Xs(i + 1); A(0)
// below the first knot, A(N - 1) at or beyond the last (A holds the values Ys).
double Eval_Cubic_Spline(const double* Xs, const double* A, double X, const double* B, const double* C,
                         const double* D, int N);

// The four values around a position and its fraction within its interval.
struct Cubic_Points {
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    double t = 0;
    bool found = false;
};

double Get_Interval_Fraction(double X, double X1, double X2);
// Positions x_k = Fit_X(k) / Step, values Fit_Y(k), k = 0 .. Count - 1.
Cubic_Points Get_Cubic_Points(double X, const double* Fit_X, const double* Fit_Y, int Count, double Step);
// The four-point value at X (in output steps): a table position gives its y, a
// position between two gives the cubic through the neighbours, any other 0.
double Interpolate_Cubic(double X, const double* Fit_X, const double* Fit_Y, int Count, double Step);

}  // namespace cam
