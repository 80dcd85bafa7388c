// The fitting numerics against figures derived by hand: least squares lines and
// exact polynomials, the solver's pivot rules, the not-a-knot spline through a
// parabola and a cubic, and the four-point interpolation inside and outside its table.
#include <gtest/gtest.h>

#include <vector>

#include "cam/curve_fit.h"
#include "runtime/vb.h"

namespace {

using cam::Eval_Cubic_Spline;
using cam::Fit_Cubic_Spline;
using cam::Interpolate_Cubic;
using cam::PolynomialCurveFit;

TEST(Curve_Fit, PolynomialsByLeastSquares) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        int degree;
        std::vector<double> expected;
    } cases[] = {
        // Normal equations 3 c0 + 6 c1 = 14, 6 c0 + 14 c1 = 36.
        {"line through a parabola", {1, 2, 3}, {1, 4, 9}, 1, {-10.0 / 3.0, 4}},
        // The second column has no pivot: it is passed over, c0 is the mean.
        {"equal x", {1, 1, 1}, {1, 2, 3}, 1, {2, 0}},
        {"degree 0 is the mean", {1, 2, 3}, {1, 4, 9}, 0, {14.0 / 3.0}},
        {"exact quadratic", {10, 20, 30, 40}, {1, 4, 9, 16}, 2, {0, 0, 0.01}},
        {"exact cubic", {-1, 0, 1, 2}, {2, 1, 0, 5}, 3, {1, -2, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = PolynomialCurveFit(c.x.data(), c.y.data(), int(c.x.size()), c.degree);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-9) << c.what << " c" << k;
    }
}

TEST(Curve_Fit, NegativeDegreeAndOverflowAreErrorsOfTheCaller) {
    const double x[] = {1, 2}, y[] = {1, 2};
    try {
        PolynomialCurveFit(x, y, 2, -1);
        FAIL() << "no error";
    } catch (const rt::Run_Error& e) {
        EXPECT_EQ(e.Number, rt::Err_Subscript);
    }
    const double big[] = {1e200, 2e200, 3e200};
    const double y3[] = {1, 2, 3};
    EXPECT_THROW(PolynomialCurveFit(big, y3, 3, 1), rt::Run_Error);
}

TEST(Curve_Fit, EliminationTakesTheFirstNonZeroPivot) {
    // y + z = 2, x + z = 2, x + y = 2: the first column needs a row exchange.
    std::vector<std::vector<double>> M = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    std::vector<double> R = {2, 2, 2}, S;
    cam::GaussianElimination(M, S, R);
    ASSERT_EQ(S.size(), 3u);
    for (double s : S) EXPECT_NEAR(s, 1.0, 1e-12);
}

TEST(Curve_Fit, SplineRefusalsAndTwoKnots) {
    double B[4] = {}, C[4] = {}, D[4] = {};
    const double one_x[] = {3}, one_y[] = {7};
    cam::Spline_Fit f = Fit_Cubic_Spline(one_x, one_y, 1, B, C, D);
    EXPECT_EQ(f.Status, -1);
    EXPECT_EQ(f.Message, "Not enough data points -- Entry more and Retry");
    for (double x : {-5.0, 3.0, 9.0}) EXPECT_EQ(Eval_Cubic_Spline(one_x, one_y, x, B, C, D, 1), 7);

    const double two_x[] = {4, 2}, two_y[] = {5, 1};  // either order
    f = Fit_Cubic_Spline(two_x, two_y, 2, B, C, D);
    EXPECT_EQ(f.Status, 1);
    EXPECT_EQ(B[0], 2);
    EXPECT_EQ(C[0], 0);
    EXPECT_EQ(D[0], 0);

    struct Case {
        std::vector<double> x;
        const char* message;
    } refused[] = {
        {{0, 1, 1, 2}, "Input data points are not ascending"},
        {{0, 2, 1, 3}, "Input data points are not ascending"},
        {{0, 1, 1}, "Input data points are not ascending 0"},
        {{0, 1, 2, 2}, "Input data points are not ascending 0"},
    };
    for (const Case& c : refused) {
        const std::vector<double> y(c.x.size(), 1.0);
        f = Fit_Cubic_Spline(c.x.data(), y.data(), int(c.x.size()), B, C, D);
        EXPECT_EQ(f.Status, -1);
        EXPECT_EQ(f.Message, c.message);
    }
}

TEST(Curve_Fit, ThreeKnotsGiveOneParabola) {
    const double x[] = {0, 1, 2}, y[] = {0, 1, 4};
    double B[3] = {}, C[3] = {}, D[3] = {};
    ASSERT_EQ(Fit_Cubic_Spline(x, y, 3, B, C, D).Status, 0);
    const double expected_B[] = {0, 2}, expected_C[] = {1, 1};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(B[i], expected_B[i], 1e-12);
        EXPECT_NEAR(C[i], expected_C[i], 1e-12);
        EXPECT_NEAR(D[i], 0, 1e-12);
    }
    EXPECT_NEAR(Eval_Cubic_Spline(x, y, 1.5, B, C, D, 3), 2.25, 1e-12);
}

TEST(Curve_Fit, NotAKnotSplineReproducesACubic) {
    auto cubic = [](double t) { return t * t * t - 2 * t + 1; };
    const double x[] = {0, 1, 3, 4, 6, 6.5};
    double y[6], B[6] = {}, C[6] = {}, D[6] = {};
    for (int i = 0; i < 6; ++i) y[i] = cubic(x[i]);
    ASSERT_EQ(Fit_Cubic_Spline(x, y, 6, B, C, D).Status, 0);
    for (double t = 0; t < 6.5; t += 0.25) EXPECT_NEAR(Eval_Cubic_Spline(x, y, t, B, C, D, 6), cubic(t), 1e-9) << t;
    // Below the first knot, at and beyond the last: the end values.
    EXPECT_EQ(Eval_Cubic_Spline(x, y, -1, B, C, D, 6), y[0]);
    EXPECT_EQ(Eval_Cubic_Spline(x, y, 6.5, B, C, D, 6), y[5]);
    EXPECT_EQ(Eval_Cubic_Spline(x, y, 9, B, C, D, 6), y[5]);
}

TEST(Curve_Fit, FourPointInterpolation) {
    // Positions in steps of 10: 0, 1, 2, 3.
    const double x[] = {0, 10, 20, 30}, y[] = {0, 1, 4, 9};
    struct Case {
        double at, expected;
    } cases[] = {
        {1, 1},        // a table position: its y exactly
        {3, 9},
        {0.5, 0.125},  // first interval, first point twice: a = 3, b = -3, c = 1, d = 0
        {1.5, 2.0},    // p = 0, 1, 4, 9: a = 6, b = -7, c = 4, d = 1
        {2.5, 6.875},  // last interval, last point twice: a = 3, b = -6, c = 8, d = 4
        {-1, 0},       // outside the table
        {3.5, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Interpolate_Cubic(c.at, x, y, 4, 10), c.expected, 1e-12) << c.at;
    EXPECT_EQ(cam::Get_Interval_Fraction(2.5, 2, 4), 0.25);
    const cam::Cubic_Points p = cam::Get_Cubic_Points(0.5, x, y, 2, 10);  // two points: both repeated
    EXPECT_TRUE(p.found);
    EXPECT_EQ(std::vector<double>({p.p1, p.p2, p.p3, p.p4}), std::vector<double>({0, 0, 1, 1}));
    EXPECT_EQ(Interpolate_Cubic(1, x, y, 4, 0), 0);  // a step of 0 is a fault: 0
}

}  // namespace
