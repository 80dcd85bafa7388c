/*
 * Fits and evaluates curves over point tables that the caller owns. The polynomial path builds
 * normal equations and hands them to the elimination, which consumes them while solving. The
 * spline path takes two steps: the fit fills the coefficient arrays and reports a status, and the
 * evaluation then needs those arrays together with the same knots and values. The four-point path
 * prepares nothing and looks up its neighbours on each call. No state is kept here between calls.
 */
#include "cam/curve_fit.h"

#include <QString>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/vb.h"

namespace cam {

namespace {
double Finite_Or_Overflow(double v) {
    if (!std::isfinite(v)) rt::Raise(rt::Err_Overflow);
    return v;
}
}  // namespace

// Solves the normal equations. For degree 1 through (0,1), (1,3), (2,5) the sums are S = 3, 3, 5
// and R = 9, 13, which gives the coefficients 1 and 2.
std::vector<double> PolynomialCurveFit(const double* X, const double* Y, int n, int Degree) {
    if (Degree < 0) rt::Raise(rt::Err_Subscript);
    const int m = Degree + 1;
    std::vector<double> Coefficients(size_t(m), 0.0), R(size_t(m), 0.0), S(size_t(2 * Degree + 1), 0.0);
    std::vector<std::vector<double>> M(size_t(m), std::vector<double>(size_t(m), 0.0));
    // Right-hand sides: R(r) = sum of y * x^r.
    for (int i = 0; i < n; ++i) {
        double p = 1;
        for (int r = 0; r < m; ++r) {
            R[size_t(r)] = Finite_Or_Overflow(R[size_t(r)] + Y[i] * p);
            p = Finite_Or_Overflow(p * X[i]);
        }
    }
    // Power sums: S(j) = sum of x^j.
    S[0] = n;
    // The sums run to 2 * Degree because the matrix below reads S[r + c].
    for (int i = 0; i < n; ++i) {
        double p = X[i];
        for (int j = 1; j <= 2 * Degree; ++j) {
            S[size_t(j)] = Finite_Or_Overflow(S[size_t(j)] + p);
            p = Finite_Or_Overflow(p * X[i]);
        }
    }
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) M[size_t(r)][size_t(c)] = S[size_t(r + c)];
    GaussianElimination(M, Coefficients, R);
    // The elimination raises nothing itself, so an infinite or NaN result is caught here.
    for (double c : Coefficients) Finite_Or_Overflow(c);
    return Coefficients;
}

void GaussianElimination(std::vector<std::vector<double>>& M, std::vector<double>& Solution, std::vector<double>& R) {
    const size_t n = R.size();
    Solution.assign(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        // Rows are exchanged only when the diagonal is exactly 0; R must move with its row or the
        // equations lose their right-hand sides.
        if (M[k][k] == 0) {
            for (size_t j = k + 1; j < n; ++j)
                if (M[j][k] != 0) {
                    std::swap(M[k], M[j]);
                    std::swap(R[k], R[j]);
                    break;
                }
        }
        if (M[k][k] == 0) continue;  // no pivot in this column: passed over
        const double pivot = M[k][k];
        for (size_t c = 0; c < n; ++c) M[k][c] /= pivot;
        R[k] /= pivot;
        for (size_t j = k + 1; j < n; ++j) {
            if (M[j][k] == 0) continue;
            const double f = -M[j][k] / M[k][k];
            for (size_t c = 0; c < n; ++c) M[j][c] += f * M[k][c];
            R[j] += f * R[k];
        }
    }
    // Back substitution: each pivot is already 1, so R[i] is final once the columns to its right
    // are cleared.
    for (size_t i = n; i-- > 0;) {
        Solution[i] = R[i];
        for (size_t j = i; j-- > 0;) {
            R[j] -= M[j][i] * R[i];
            M[j][i] = 0;
        }
    }
    for (size_t i = 0; i < n; ++i) Solution[i] = R[i];
}

Spline_Fit Fit_Cubic_Spline(const double* Xs, const double* Ys, int N, double* B, double* C, double* D) {
    if (N < 2) return {-1, QString::fromLatin1(Msg_Not_Enough_Points)};
    if (N == 2) {
        B[0] = rt::Div(Ys[1] - Ys[0], Xs[1] - Xs[0]);
        C[0] = 0;
        D[0] = 0;
        return {1, QString()};
    }
    const size_t n = size_t(N);
    std::vector<double> h(n - 1), del(n - 1);
    for (size_t i = 0; i + 2 < n; ++i) {
        h[i] = Xs[i + 1] - Xs[i];
        // The negated test refuses a NaN gap as well as a zero or falling one.
        if (!(h[i] > 0)) return {-1, QString::fromLatin1(Msg_Not_Ascending)};
        del[i] = (Ys[i + 1] - Ys[i]) / h[i];
    }
    h[n - 2] = Xs[n - 1] - Xs[n - 2];
    if (!(h[n - 2] > 0)) return {-1, QString::fromLatin1(Msg_Not_Ascending_Last)};
    del[n - 2] = (Ys[n - 1] - Ys[n - 2]) / h[n - 2];

    // The tridiagonal system for the slopes s: sub[m] s(m-1) + diag[m] s(m) + sup[m] s(m+1) = rhs[m].
    std::vector<double> sub(n, 0.0), diag(n, 0.0), sup(n, 0.0), rhs(n, 0.0), s(n, 0.0);
    diag[0] = h[1];
    sup[0] = h[0] + h[1];
    rhs[0] = ((h[0] + 2 * (h[0] + h[1])) * del[0] * h[1] + h[0] * h[0] * del[1]) / (h[0] + h[1]);
    for (size_t m = 1; m + 1 < n; ++m) {
        sub[m] = h[m];
        diag[m] = 2 * (h[m - 1] + h[m]);
        sup[m] = h[m - 1];
        rhs[m] = 3 * (h[m - 1] * del[m] + h[m] * del[m - 1]);
    }
    // Three knots give a single parabola: the slopes at the ends of its last interval add up to
    // twice the secant slope.
    if (N == 3) {
        sub[n - 1] = 1;
        diag[n - 1] = 1;
        rhs[n - 1] = 2 * del[n - 2];
    } else {
        const double G = h[n - 3] + h[n - 2];
        sub[n - 1] = G;
        diag[n - 1] = h[n - 3];
        rhs[n - 1] = ((h[n - 2] + 2 * G) * del[n - 2] * h[n - 3] + h[n - 2] * h[n - 2] * del[n - 3]) / G;
    }
    // Eliminates downwards without row exchange; the strictly positive gaps keep the first pivot,
    // h[1], away from 0.
    for (size_t m = 1; m < n; ++m) {
        const double g = -sub[m] / diag[m - 1];
        diag[m] += g * sup[m - 1];
        rhs[m] += g * rhs[m - 1];
    }
    s[n - 1] = rhs[n - 1] / diag[n - 1];
    for (size_t j = n - 1; j-- > 0;) s[j] = (rhs[j] - sup[j] * s[j + 1]) / diag[j];
    for (size_t i = 0; i + 1 < n; ++i) {
        // Turns end slopes into cubic terms. For y = x * x on knots 0, 1, 2 the slopes are 0, 2,
        // 4, so the first interval has e = 0, B = 0, C = 1, D = 0.
        const double e = s[i] + s[i + 1] - 2 * del[i];
        B[i] = s[i];
        C[i] = (del[i] - s[i] - e) / h[i];
        D[i] = e / (h[i] * h[i]);
    }
    return {0, QString()};
}

double Eval_Cubic_Spline(const double* Xs, const double* A, double X, const double* B, const double* C,
                         const double* D, int N) {
    for (int i = 0; i + 1 < N; ++i)
        if (Xs[i] <= X && X < Xs[i + 1]) {
            const double dx = X - Xs[i];
            return ((D[i] * dx + C[i]) * dx + B[i]) * dx + A[i];
        }
    if (N < 1) rt::Raise(rt::Err_Subscript);
    return X < Xs[0] ? A[0] : A[N - 1];
}

double Get_Interval_Fraction(double X, double X1, double X2) { return rt::Div(X - X1, X2 - X1); }

Cubic_Points Get_Cubic_Points(double X, const double* Fit_X, const double* Fit_Y, int Count, double Step) {
    Cubic_Points p;
    for (int i = 1; i < Count; ++i) {
        const double x0 = rt::Div(Fit_X[i - 1], Step), x1 = rt::Div(Fit_X[i], Step);
        // Both bounds are strict, so a position on a knot is not found here. At the table's ends
        // the missing neighbour is replaced by the end value itself.
        if (x0 < X && X < x1) {
            p.p1 = i == 1 ? Fit_Y[i - 1] : Fit_Y[i - 2];
            p.p2 = Fit_Y[i - 1];
            p.p3 = Fit_Y[i];
            p.p4 = i == Count - 1 ? Fit_Y[i] : Fit_Y[i + 1];
            p.t = Get_Interval_Fraction(X, x0, x1);
            p.found = true;
            return p;
        }
    }
    return p;
}

double Interpolate_Cubic(double X, const double* Fit_X, const double* Fit_Y, int Count, double Step) {
    double y = 0;
    // Every fault inside gives 0, as a position outside the table does.
    rt::Try([&] {
        // Exact positions must be tried first because Get_Cubic_Points rejects them.
        for (int k = 0; k < Count; ++k)
            if (rt::Div(Fit_X[k], Step) == X) {
                y = Fit_Y[k];
                return;
            }
        const Cubic_Points p = Get_Cubic_Points(X, Fit_X, Fit_Y, Count, Step);
        if (!p.found) return;
        // The cubic gives p2 at t = 0 and p3 at t = 1. Values 0, 1, 4, 9 at t = 0.5 give a = 6, b
        // = -7, c = 4, d = 1 and the result 2.
        const double a = p.p4 - p.p3 - p.p1 + p.p2;
        const double b = p.p1 - p.p2 - a;
        const double c = p.p3 - p.p1;
        const double d = p.p2;
        y = rt::Finite(((a * p.t + b) * p.t + c) * p.t + d);
    });
    return y;
}

}  // namespace cam
