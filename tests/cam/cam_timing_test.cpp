// The cam timing relations and the duration estimates, against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "cam/cam_timing.h"
#include "runtime/vb.h"

namespace {

// Works each cam timing relation on a cam::Timing that serves as input and result at once. Events
// sets just the four valve events, so the steps must run in order: durations come from the events,
// centrelines from the durations, and separation and advance from the centrelines, while overlap
// needs the events alone. The remaining tests cover the inverse relations, the estimates built
// from compression ratio and speed, and the inputs that raise rt::Run_Error.
cam::Timing Events(double io, double ic, double eo, double ec) {
    cam::Timing t;
    t.Intake_Open = io;
    t.Intake_Close = ic;
    t.Exhaust_Open = eo;
    t.Exhaust_Close = ec;
    return t;
}

TEST(Cam_Timing, EventsToDurationsCentrelinesSeparationAdvanceOverlap) {
    cam::Timing t = Events(42.5, 95.5, 95.5, 40.5);
    cam::Durations_From_Events(t);
    cam::Centrelines_From_Durations(t);
    cam::Lobe_Separation(t);
    cam::Advance_From_Centrelines(t);
    cam::Overlap_From_Events(t);
    EXPECT_DOUBLE_EQ(t.Intake_Duration, 318.0);   // 42.5 + 95.5 + 180
    EXPECT_DOUBLE_EQ(t.Exhaust_Duration, 316.0);  // 95.5 + 40.5 + 180
    EXPECT_DOUBLE_EQ(t.Intake_CL, 116.5);         // 159 - 42.5
    EXPECT_DOUBLE_EQ(t.Exhaust_CL, 117.5);        // 158 - 40.5
    EXPECT_DOUBLE_EQ(t.Lobe_Sep_Angle, 117.0);
    EXPECT_DOUBLE_EQ(t.Advance_Retard, 0.5);
    EXPECT_DOUBLE_EQ(t.Overlap, 83.0);
}

TEST(Cam_Timing, CentrelinesBackToEvents) {
    cam::Timing t;
    t.Intake_Duration = 318;
    t.Intake_CL = 116.5;
    t.Exhaust_Duration = 316;
    t.Exhaust_CL = 117.5;
    cam::Events_From_Centrelines(t);
    EXPECT_DOUBLE_EQ(t.Intake_Open, 42.5);
    EXPECT_DOUBLE_EQ(t.Intake_Close, 95.5);
    EXPECT_DOUBLE_EQ(t.Exhaust_Close, 40.5);
    EXPECT_DOUBLE_EQ(t.Exhaust_Open, 95.5);
}

TEST(Cam_Timing, ShiftByAdvanceMovesTheCentrelinesOppositeWays) {
    cam::Timing t;
    t.Intake_CL = 110;
    t.Exhaust_CL = 110;
    t.Advance_Retard = 4;
    cam::Shift_By_Advance(t);
    EXPECT_DOUBLE_EQ(t.Intake_CL, 106);
    EXPECT_DOUBLE_EQ(t.Exhaust_CL, 114);
    // The shift starts from the centrelines as they stand. From 106 and 114, two calls at -4 give
    // 106 + 8 and 114 - 8; a single call would only return to 110.
    t.Advance_Retard = -4;
    cam::Shift_By_Advance(t);
    cam::Shift_By_Advance(t);
    EXPECT_DOUBLE_EQ(t.Intake_CL, 114);
    EXPECT_DOUBLE_EQ(t.Exhaust_CL, 106);
}

TEST(Cam_Timing, AResultThatIsNotFiniteKeepsTheEarlierValue) {
    // The intake sum overflows to infinity, so the 300 set beforehand must survive, while the
    // exhaust is still worked out on its own: 0 + 0 + 180.
    cam::Timing t = Events(1e308, 1e308, 0, 0);
    t.Intake_Duration = 300;
    cam::Durations_From_Events(t);
    EXPECT_EQ(t.Intake_Duration, 300);
    EXPECT_EQ(t.Exhaust_Duration, 180);
}

TEST(Cam_Timing, DurationForCompressionRatio) {
    const struct {
        double ratio, duration;
    } cases[] = {
        {0, 180},     {8, 260},       {8.5, 265},     {9, 270},   {10, 280},  {10.5, 284.75},
        {11, 289.5},  {12.5, 302.75}, {29, 375},      {30, 375},  {31, 374.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(cam::Duration_For_Compression_Ratio(c.ratio), c.duration, 1e-9) << c.ratio;
    // The stepped rule and the closed form agree, also beyond the counted range.
    const double r = 9 + 2e6 + 0.5;
    // From 9 up, each whole ratio adds half a degree less than the one before, starting at 10. For
    // 10.5, n is 1: 270 + 10 + 0.5 * 9.5 = 284.75.
    const double n = 2e6;
    EXPECT_NEAR(cam::Duration_For_Compression_Ratio(r), 270 + 10 * n - 0.25 * n * (n - 1) + 0.5 * (10 - 0.5 * n), 1e-3);
}

TEST(Cam_Timing, SpeedTerm) {
    // 2500 rev/min gives 225 whatever the engine.
    EXPECT_DOUBLE_EQ(cam::Speed_Duration_Term(2500, 350, 8), 225);
    // 500 cc per cylinder: one degree per 100 rev/min.
    const double ci_500cc = 500 / 16.387064;
    EXPECT_NEAR(cam::Speed_Duration_Term(0, ci_500cc, 1), 200, 1e-9);
    // Four times the cylinder size doubles the slope, as it grows with the square root: 4000
    // rev/min above 2500 adds 40 * 2.
    EXPECT_NEAR(cam::Speed_Duration_Term(6500, 4 * ci_500cc, 1), 225 + 40 * 2, 1e-9);
    // 6500 rev/min, 350 cubic inches, 8 cylinders and 10.5:1 give 278.8238.
    const double d = (cam::Duration_For_Compression_Ratio(10.5) + cam::Speed_Duration_Term(6500, 350, 8)) / 2;
    EXPECT_NEAR(d, 278.8238, 5e-5);
    EXPECT_THROW(cam::Speed_Duration_Term(6500, 350, 0), rt::Run_Error);
    EXPECT_THROW(cam::Speed_Duration_Term(6500, -350, 8), rt::Run_Error);
}

TEST(Cam_Timing, ValveAndCamLift) {
    EXPECT_NEAR(cam::Valve_Lift_From_Cam(0.4, 1.5), 0.6, 1e-12);
    EXPECT_NEAR(cam::Cam_Lift_From_Valve(0.6, 1.5), 0.4, 1e-12);
    EXPECT_THROW(cam::Cam_Lift_From_Valve(0.6, 0), rt::Run_Error);
}

}  // namespace
