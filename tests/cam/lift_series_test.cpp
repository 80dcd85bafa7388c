// The lift-profile series on analytic profiles, their Y limits, the spike limit,
// the smoothed working copy and the lift reports to the character.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include <cmath>

#include "cam/lift_series.h"
#include "common/shared_values.h"

namespace {

using cam::Lift_Function;

// A side whose cam lift is k * theta^2 at theta = i * step, i = 0 .. n (the last 0 like a closing zero is not added).
cam::Lift_Side Quadratic(int n, double step, double k) {
    cam::Lift_Side s;
    // Count is the index of the last point, so both lists hold Count + 1 values: Quadratic(20,
    // ...) gives 21 of them, the size expected of Y below.
    s.Count = n;
    s.Step = step;
    s.Rocker_Ratio = 1.5;
    for (int i = 0; i <= n; ++i) {
        const double th = i * step;
        s.Lift.push_back(k * th * th);
        s.Valve_Lift.push_back(1.5 * k * th * th);
    }
    return s;
}

// Each derivative is a backward difference divided by the step. With k = 1e-4 and a step of 2 the
// lift goes from 0 to 4e-4 at point 1, so the velocity there is 2e-4, which is k * step * (2 * 1 -
// 1).
TEST(Lift_Series, DerivativesOfAQuadraticLift) {
    const double k = 1e-4, step = 2;
    const cam::Lift_Side s = Quadratic(20, step, k);
    const cam::Series_Setup plain;
    const auto v = cam::Derivative_Series(Lift_Function::Vel_Cam, s, plain);
    ASSERT_EQ(v.Y.size(), 21u);
    // Point 0 has no earlier point to difference against, so its velocity is 0.
    EXPECT_EQ(v.Y[0], 0);
    for (int i = 1; i <= 20; ++i) EXPECT_NEAR(v.Y[size_t(i)], k * step * (2 * i - 1), 1e-15) << i;
    EXPECT_NEAR(v.Y_High, std::floor(k * 2 * 39 * 1000 + 1) / 1000, 1e-15);  // 0.0078 -> 0.008
    // From point 2 on the velocity climbs by 4e-4 a point, which the step of 2 turns into 2k.
    // Point 1 climbs only 2e-4 from the 0 at point 0, hence the single k.
    const auto a = cam::Derivative_Series(Lift_Function::Accel_Cam, s, plain);
    EXPECT_NEAR(a.Y[1], k, 1e-15);  // from the velocity 0 at point 0
    for (int i = 2; i <= 20; ++i) EXPECT_NEAR(a.Y[size_t(i)], 2 * k, 1e-15) << i;
    EXPECT_EQ(a.Cam_Velocity, v.Y);  // the velocity is kept
    cam::Series_Setup old_rule;
    // Just the division of the velocity difference is dropped: 4e-4 stays 4k. If the velocity had
    // lost its own division too, the result would be 8k.
    old_rule.Plain_Differences = true;  // "4.2.0": not divided by the step of 2
    const auto a2 = cam::Derivative_Series(Lift_Function::Accel_Cam, s, old_rule);
    EXPECT_NEAR(a2.Y[5], 4 * k, 1e-15);
    const auto j = cam::Derivative_Series(Lift_Function::Jerk_Cam, s, plain);
    // The acceleration is flat from point 2, so the jerk is 0 from point 3. Point 2 still sees the
    // start-up jump from k to 2k, which gives k / step.
    for (int i = 3; i <= 20; ++i) EXPECT_NEAR(j.Y[size_t(i)], 0, 1e-15) << i;
    EXPECT_NEAR(j.Y[2], k / step, 1e-15);
    ASSERT_EQ(j.Cam_Acceleration.size(), 21u);
    EXPECT_NEAR(j.Cam_Acceleration[7], 2 * k, 1e-15);
}

// Dividing by a step of 1 changes no bit of a double, so the two rules are compared for exact
// equality, without a tolerance.
TEST(Lift_Series, StepOneGivesTheSameUnderEitherRule) {
    const cam::Lift_Side s = Quadratic(30, 1, 2e-4);
    cam::Series_Setup a, b;
    b.Plain_Differences = true;
    for (Lift_Function f : {Lift_Function::Accel_Cam, Lift_Function::Jerk_Cam, Lift_Function::Accel_Valve})
        EXPECT_EQ(cam::Derivative_Series(f, s, a).Y, cam::Derivative_Series(f, s, b).Y) << int(f);
}

TEST(Lift_Series, FeetPerSecond) {
    // 0.001 inch per degree at 6000 rev/min (36000 degrees per second) is 3 ft/s.
    cam::Lift_Side s;
    s.Count = 3;
    s.Step = 1;
    s.Rocker_Ratio = 1.5;
    // The differences are 0.001, 0.001 and 0.002 per degree, so the expected speeds are 3, 3 and 6
    // ft/s and the acceleration is 0 at point 2.
    s.Lift = {0, 0.001, 0.002, 0.004};
    s.Valve_Lift = {0, 0, 0, 0};
    cam::Series_Setup setup;
    setup.RPM = 6000;
    const auto v = cam::Derivative_Series(Lift_Function::Vel_Cam_Fps, s, setup);
    EXPECT_NEAR(v.Y[1], 3, 1e-12);
    EXPECT_NEAR(v.Y[3], 6, 1e-12);
    EXPECT_EQ(v.Y_High, 7);  // Int(6) + 1
    const auto a = cam::Derivative_Series(Lift_Function::Accel_Cam_Fps, s, setup);
    // velocity 0.001, 0.001, 0.002 per degree: 0.001 / 12 * 36000^2 at point 3.
    EXPECT_NEAR(a.Y[3], 0.001 / 12 * 36000.0 * 36000.0, 1e-6);
    EXPECT_NEAR(a.Y[2], 0, 1e-9);
    // The peak of 108000 already sits on a full hundred, yet the limit moves one hundred further,
    // to 108100, because the rule is floor plus one and not a ceiling.
    EXPECT_EQ(a.Y_High, (std::floor(108000 / 100) + 1) * 100);
}

TEST(Lift_Series, ValveSeriesAndTheLash) {
    cam::Lift_Side s;
    s.Count = 3;
    s.Step = 1;
    s.Rocker_Ratio = 1.5;
    s.Lash = 0.02;
    s.Lift = {0, 0.010, 0.020, 0.030};
    // These are cam lift times 1.5 less the lash, held at 0: 0.010 gives 0.015 - 0.02, below 0,
    // then 0.020 gives 0.010 and 0.030 gives 0.025.
    s.Valve_Lift = {0, 0, 0.010, 0.025};
    const cam::Series_Setup plain;
    const auto v = cam::Derivative_Series(Lift_Function::Vel_Valve, s, plain);
    EXPECT_NEAR(v.Y[1], 0, 1e-15);
    EXPECT_NEAR(v.Y[2], 0.01, 1e-15);   // measured from 0 once the lash is taken up
    EXPECT_NEAR(v.Y[3], 0.015, 1e-15);
    EXPECT_NEAR(v.Y_High, 0.02, 1e-15);
    // The velocity kept here differs from the Vel_Valve series at point 2: it is the full cam rise
    // times the ratio, 0.010 * 1.5 = 0.015, not the 0.01 left after the lash. Point 1 stays 0
    // because 0.015 is still under the lash of 0.02.
    const auto w = cam::Derivative_Series(Lift_Function::Accel_Valve_Fps, s, plain);
    ASSERT_EQ(w.Cam_Velocity.size(), 4u);
    EXPECT_NEAR(w.Cam_Velocity[1], 0, 1e-15);
    EXPECT_NEAR(w.Cam_Velocity[2], 0.015, 1e-15);
    EXPECT_NEAR(w.Cam_Velocity[3], 0.015, 1e-15);
    const auto lift = cam::Derivative_Series(Lift_Function::Valve_Lift, s, plain);
    EXPECT_NEAR(lift.Y[0], -0.02, 1e-15);  // the lash shows below 0
    EXPECT_NEAR(lift.Y[3], 0.025, 1e-15);
    // This series differences the lash-corrected velocities, 0.01 at point 2 and 0.015 at point 3,
    // so the acceleration is 0.005. The 0.015 kept at both points above would have given 0.
    const auto acc = cam::Derivative_Series(Lift_Function::Accel_Valve, s, plain);
    EXPECT_NEAR(acc.Valve_Velocity[3], 0.015, 1e-15);
    EXPECT_NEAR(acc.Y[3], 0.005, 1e-15);
    // Valve_Lift still holds 0 at point 1, so the expected 0.015 shows that the velocity is built
    // from the cam lift 0.010 times the ratio, not read from the valve list.
    s.Lash = 0;  // no lash: the rule never applies
    EXPECT_NEAR(cam::Derivative_Series(Lift_Function::Vel_Valve, s, plain).Y[1], 0.015, 1e-15);
}

// The limit is floor(value * scale + 1) / scale, so it lies above the peak and a flat series still
// gets one unit of height. For Accel_Cam, 0.000123 * 100000 + 1 = 13.3, which gives 0.00013.
TEST(Lift_Series, YLimits) {
    EXPECT_NEAR(cam::Round_Y_High(Lift_Function::Vel_Cam, 0.0123), 0.013, 1e-15);
    EXPECT_NEAR(cam::Round_Y_High(Lift_Function::Vel_Valve, 0.0123), 0.02, 1e-15);
    EXPECT_NEAR(cam::Round_Y_High(Lift_Function::Vel_Cam, 0), 0.001, 1e-15);
    EXPECT_EQ(cam::Round_Y_High(Lift_Function::Vel_Cam_Fps, 12.3), 13);
    EXPECT_EQ(cam::Round_Y_High(Lift_Function::Vel_Valve_Fps, 0), 1);
    EXPECT_EQ(cam::Round_Y_High(Lift_Function::Accel_Cam_Fps, 12345), 12400);
    EXPECT_EQ(cam::Round_Y_High(Lift_Function::Accel_Valve_Fps, 0), 100);
    EXPECT_NEAR(cam::Round_Y_High(Lift_Function::Accel_Cam, 0.000123), 0.00013, 1e-15);
    EXPECT_NEAR(cam::Round_Y_High(Lift_Function::Jerk_Cam, 0.0000123), 0.000013, 1e-15);
    // The rounding unit follows the size and both flags: 0.0654 ends on a thousandth, 0.4521 on a
    // hundredth, 11.48 with the last flag set on a tenth. The first flag takes 0.0654 to a
    // hundredth instead.
    EXPECT_NEAR(cam::Round_Lift_High(false, 0.0654, false), 0.066, 1e-15);
    EXPECT_NEAR(cam::Round_Lift_High(false, 0.4521, false), 0.46, 1e-15);
    EXPECT_NEAR(cam::Round_Lift_High(false, 11.48, true), 11.5, 1e-12);
    EXPECT_NEAR(cam::Round_Lift_High(true, 0.0654, false), 0.07, 1e-15);
    double low = 0, high = 0.8;
    // Low and high are changed in place. High is cut to the limit if it exceeds it, and low
    // becomes its mirror image in either case.
    cam::Limit_Spikes(0.5, low, high);
    EXPECT_EQ(high, 0.5);
    EXPECT_EQ(low, -0.5);
    high = 0.3;
    cam::Limit_Spikes(0.5, low, high);
    EXPECT_EQ(high, 0.3);
    EXPECT_EQ(low, -0.3);
    high = 7;
    // A limit of 0 switches the cut off, so the 7 stays.
    cam::Limit_Spikes(0, low, high);
    EXPECT_EQ(high, 7);
}

TEST(Lift_Series, EmptyOrStepless) {
    cam::Lift_Side s;
    s.Lift = {0};
    s.Valve_Lift = {0};
    const auto v = cam::Derivative_Series(Lift_Function::Vel_Cam, s, {});
    EXPECT_EQ(v.Y.size(), 1u);
    EXPECT_NEAR(v.Y_High, 0.001, 1e-15);
    // Jerk differences three times, so a step of 0 must not reach a division; the single starting
    // point still comes back.
    s.Count = 0;
    s.Step = 0;
    EXPECT_EQ(cam::Derivative_Series(Lift_Function::Jerk_Cam, s, {}).Y.size(), 1u);
}

TEST(Lift_Series, SmoothedCopyLeavesTheProfile) {
    cam::Lift_Profile p;
    // Points 1 to 11 alternate 0.1 and 0.3, so a three-point mean visibly moves them. With index 0
    // the intake has twelve values and the exhaust ten.
    for (int i = 1; i <= 11; ++i) p.Intake_Lift_Profile.Set(i, i % 2 ? 0.1 : 0.3);
    p.Intake_Lift_Count = 12;
    for (int i = 1; i <= 9; ++i) p.Exhaust_Lift_Profile.Set(i, i % 2 ? 0.1 : 0.3);
    p.Exhaust_Lift_Count = 10;
    const cam::Lift_Profile before = p;
    const cam::Lift_Profile c = cam::Smoothed_Lift_Copy(p, "a1");
    EXPECT_EQ(p, before);
    EXPECT_NEAR(c.Intake_Lift_Profile.At(5), (0.3 + 0.1 + 0.3) / 3, 1e-15);
    EXPECT_EQ(c.Intake_Lift_Profile.At(12), 0);      // the closing entry keeps its value
    // The "a1" window needs just three points, and Smooth_Values does smooth ten values, so this
    // lower bound belongs to Smoothed_Lift_Copy itself.
    EXPECT_EQ(c.Exhaust_Lift_Profile, p.Exhaust_Lift_Profile);  // ten values: not smoothed
    EXPECT_EQ(c.Intake_Valve_Lift_Profile, p.Intake_Valve_Lift_Profile);
}

TEST(Lift_Series, CamReportRowsToTheCharacter) {
    // The program's own layout: 0 at index 0, three values, the closing zero at 4.
    const std::vector<double> list = {0, 0.001, 0.003, 0.006, 0};
    cam::Lift_Report_Setup setup;
    setup.File_Name = "C:\\cams\\test.cmm";
    // The count of 4 ends the table at index 3: it prints four rows, numbered from 1, and leaves
    // out the closing zero.
    const QString t = cam::Lift_Report_Body(list, 4, 1, setup);
    const QStringList lines = t.split("\r\n");
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], "C:\\cams\\test.cmm^");
    EXPECT_EQ(lines[1], "Smooth = NO");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "       I N T A K E_");
    EXPECT_EQ(lines[4], "         Cam Lift        Velocity      Acceleration       Jerk_");
    EXPECT_EQ(lines[5], "  1   0.00000000000");
    // A row is a three-character number and 16-character fields, so 3 + 4 * 16 = 67. The jerk of
    // 0.001 here comes from the acceleration rising from 0 at the first row.
    EXPECT_EQ(lines[6], "  2   0.00100000000   0.00100000000   0.00100000000   0.00100000000");
    EXPECT_EQ(lines[7], "  3   0.00300000000   0.00200000000   0.00100000000   0.00000000000");
    EXPECT_EQ(lines[8], "  4   0.00600000000   0.00300000000   0.00100000000   0.00000000000~");
    EXPECT_EQ(lines[6].size(), 67);
    EXPECT_TRUE(t.endsWith("~\r\n"));
}

TEST(Lift_Series, ValveReportWithSmoothing) {
    std::vector<double> list(20, 0.0);
    for (int i = 1; i < 19; ++i) list[size_t(i)] = 0.001 * i;
    cam::Lift_Report_Setup setup;
    setup.Valve = true;
    setup.Intake = false;
    setup.File_Name = "lift.cmm";
    setup.Rocker_Ratio = 1.6;
    setup.Lash = 0.03;
    setup.Series.RPM = 6500;
    setup.Series.Smooth = true;
    setup.Series.Mode = "SG";
    const QStringList lines = cam::Lift_Report_Body(list, 19, 1, setup).split("\r\n");
    EXPECT_EQ(lines[1], "RA Ratio = 1.6   Lash = 0.03  RPM = 6500  Smooth Type = SG");
    EXPECT_EQ(lines[3], "       E X H A U S T_");
    EXPECT_EQ(lines[4],
              "       Valve Lift        Velocity      Acceleration       Jerk         Smooth Lift    Velocity fps_");
    // A straight rise of 0.001 per degree: the velocity field and 3.25 ft/s at 6500 rev/min.
    EXPECT_EQ(lines[10].size(), 99);
    // Five header lines come first, so lines[10] is row 6. Its second field is the velocity, and
    // six fields make 3 + 6 * 16 = 99 characters.
    EXPECT_EQ(lines[10].mid(3 + 16, 16), "   0.00100000000");
    EXPECT_EQ(lines[10].right(16), "   3.25000000000");
    // Row 6: the lift rebuilt from the smoothed velocity, four points of 0.001 and point 4,
    // whose window reaches the 0 at point 0: (59 + 108 + 78 + 28 - 21) / 231 * 0.001.
    EXPECT_EQ(lines[10].mid(3 + 64, 16), "   0.00509090909");
}

TEST(Lift_Series, ReportOfAnEmptyListOrNoStep) {
    const QStringList one = cam::Lift_Report_Body({0, 0}, 1, 1, {}).split("\r\n");
    EXPECT_EQ(one[5], "  1   0.00000000000~");
    // No profile: no count and no step; the table is its first row all the same.
    const QStringList none = cam::Lift_Report_Body({0}, 0, 0, {}).split("\r\n");
    EXPECT_EQ(none[5], "  1   0.00000000000~");
    // A single row needs no difference, so a step of 0 is accepted here.
    EXPECT_EQ(cam::Lift_Report_Body({0, 0.1}, 1, 0, {}).split("\r\n")[5], "  1   0.00000000000~");
    // Rows to difference with a step of 0 or less: no table, and the reason.
    const QString no_step = cam::Lift_Report_Body({0, 0.1, 0.2, 0}, 3, 0, {});
    EXPECT_TRUE(no_step.contains("No table: the lift step of the file is 0 or less~"));
}

}  // namespace

namespace {

TEST(Lift_Series, OverlayShift) {
    EXPECT_EQ(cam::Overlay_Shift(1, 720, 2, 180), 90);           // centred: (0.5 * 720 - 180) / 2
    EXPECT_EQ(cam::Overlay_Shift(0, 0, 1, 721), -360);           // before any first graph: -360.5 to even
    // With arguments a, b, c, d the shift is (a / c * b - d) / 2, and halves go to the even
    // neighbour: 181 / 2 = 90.5 gives 90.
    EXPECT_EQ(cam::Overlay_Shift(1, 181, 1, 0), 90);             // 90.5 to even
    EXPECT_EQ(cam::Overlay_Shift(2, 100, 2, 100), 0);
    // The third argument is a divisor, so 0 yields no shift at all rather than a number.
    EXPECT_FALSE(cam::Overlay_Shift(1, 100, 0, 10).has_value());
    // Far beyond a 16-bit number: the true shift.
    EXPECT_EQ(cam::Overlay_Shift(1, 3602, 0.01, 0), 180100);
    // The text is cut one character after its first blank: the blank at index 7 leaves nine
    // characters here, the one at index 2 leaves "my c" below. Without a blank the whole text
    // stays.
    EXPECT_EQ(cam::Overlay_Legend_Start("cam.cmm  Grind 280"), "cam.cmm  ");
    EXPECT_EQ(cam::Overlay_Legend_Start("my cam.cmm"), "my c");
    EXPECT_EQ(cam::Overlay_Legend_Start("cam.c5"), "cam.c5");
}

TEST(Lift_Series, RockerCurvesAndTheTop) {
    // The ratio grows by 0.1 a curve and the lash in proportion to it: 0.024 * 1.6 / 1.5 = 0.0256.
    const auto curves = cam::Rocker_Curves(1.5, 0.024);
    ASSERT_EQ(curves.size(), 5u);
    const double ratios[5] = {1.5, 1.6, 1.7, 1.8, 1.9};
    const double lashes[5] = {0.024, 0.0256, 0.0272, 0.0288, 0.0304};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(curves[size_t(i)].Ratio, ratios[i], 1e-12);
        EXPECT_NEAR(curves[size_t(i)].Lash, lashes[i], 1e-12);
    }
    // The top comes from the highest ratio: 0.4 * 1.9 - 0.0304 = 0.7296, rounded up to 0.73.
    EXPECT_NEAR(cam::Valve_Lift_Graph_Top({0, 0.2, 0.4, 0}, 3, 1.5, 0.024, false), 0.73, 1e-12);
    EXPECT_NEAR(cam::Valve_Lift_Graph_Top({0, 0}, 1, 1.5, 0.024, false), 0.01, 1e-12);
    // Adding 0.1 to 1e17 leaves a double unchanged, so a loop waiting for the ratio to grow would
    // not end.
    EXPECT_EQ(cam::Rocker_Curves(1e17, 0.02).size(), 5u);  // the loop ends whatever the ratio
    // A ratio of 0 cannot scale the lash, which therefore keeps its starting value.
    EXPECT_EQ(cam::Rocker_Curves(0, 0.02)[1].Lash, 0.02);
}

}  // namespace
