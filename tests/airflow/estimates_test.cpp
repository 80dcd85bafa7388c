// The main-screen and header estimates against the window's own figures and a
// header worked by hand.
#include <gtest/gtest.h>
#include <utility>

#include "airflow/estimates.h"
#include "airflow/mass_air.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace estimates_test {

using namespace airflow;

// The initialiser calls the functions in table order before the loop starts, so an exception from
// one entry would end the test before a single figure is compared. Each entry has its own absolute
// tolerance, because the figures run from about .56 to over 7000 and are given to different
// numbers of decimals.
TEST(Estimates, Figures) {
    struct Figure {
        const char* what;
        double got, expected, tolerance;
    };
    // Kept in a variable because the flow for 800 horsepower on 8 cylinders, 318.75, is also the
    // input of the max-power speed below. An error in it therefore shows in two entries.
    const double flow = Estimated_Intake_Flow(Engine_Kind::Pro_Stock, 800, 8);
    // Several entries run a formula forwards and then back: 400 street horsepower gives 204.6875,
    // and 204.6875 gives 400 again. The mass-air entries can be checked by proportion: 2176.8 /
    // 3305.359 = .65857, then .65857 x .85 = .55978 for the VE and .65857 x 6500 = about 4281 for
    // the speed.
    const Figure figures[] = {
        {"conversion 10 to 28 inches", Convert_Airflow(10, 28, 200), 334.664, 0.0005},
        {"254 mm of water", Inches_Of_Water(254), 10, 1e-12},
        {"0.0944 m^3/s", CFM_Of_Cubic_Metres(0.0944), 200.02, 0.005},
        {"Pro Stock intake flow", flow, 318.75, 1e-12},
        {"its max-power speed", RPM_Of_Max_Power(flow, 500, 8), 5666.1, 1e-9},
        {"racing intake flow", Estimated_Intake_Flow(Engine_Kind::Racing, 800, 8), 377.3, 1e-9},
        {"street intake flow", Estimated_Intake_Flow(Engine_Kind::Street, 400, 8), 204.6875, 1e-12},
        {"street horsepower back", Estimated_Horse_Power(Engine_Kind::Street, 204.6875, 8), 400, 1e-9},
        {"Pro Stock horsepower back", Estimated_Horse_Power(Engine_Kind::Pro_Stock, 318.75, 8), 800, 1e-9},
        {"magazine formula", Magazine_Horse_Power(204.6875, 8), 421.06675, 1e-9},
        {"runner length", Runner_Length(327, 2.25, 5900), 7.554049, 1e-6},
        {"runner length for power", Runner_Length_For_Power(6500), 14.384615, 1e-6},
        {"header tube length", Header_Tube_Length(327, 6500, 8, 1.75), 31.211303, 1e-6},
        {"header tube length for power", Header_Tube_Length_For_Power(6500), 31.384615, 1e-6},
        {"header tube diameter", Header_Tube_Diameter(327, 6500, 8, 28), 1.847630, 1e-6},
        {"diameter for torque", Header_Tube_Diameter_For_Torque(327, 8, 5900), 1.865845, 1e-6},
        {"diameter for flow", Header_Tube_Diameter_For_Flow(210), 1.825856, 1e-6},
        {"affected RPM", Header_Affected_RPM(327, 8, 1.75, 28), 7245.48, 0.005},
        {"collector length", Collector_Min_Length(327, 8, 4), 6.505458, 1e-6},
        {"exhaust system flow", Exhaust_System_Airflow(1295), 3302.25, 1e-9},
        {"peak torque RPM", Header_Peak_Torque_RPM(327, 8, 1.75), 5190.11, 0.01},
        {"diameter for the peak torque RPM back", Header_Tube_Diameter_For_Torque(327, 8, 5190.1128), 1.75, 1e-6},
        // A 122 cubic-inch four-cylinder at 7000 rev/min with 1.5 inch tubes, by hand:
        // 122 x 1900 x (8 / 4) = 463600; 1.5^2 x 7000 = 15750; 463600 / 15750 = 29.43492 inches.
        {"four-cylinder tube length", Header_Tube_Length(122, 7000, 4, 1.5), 29.434921, 1e-6},
        {"paper filter area", Filter_Area(Filter_Element::Paper, 327, 6500), 84.830, 0.0005},
        {"paper filter height", Filter_Height(Filter_Area(Filter_Element::Paper, 327, 6500), 14), 1.929, 0.0005},
        {"foam filter area", Filter_Area(Filter_Element::Foam, 327, 6500), 74.087, 0.0005},
        {"foam filter height", Filter_Height(Filter_Area(Filter_Element::Foam, 327, 6500), 14), 1.684, 0.0005},
        {"alcohol", Alcohol_Horse_Power(1295), 1498.9605, 0.0001},
        {"VE", Estimated_VE(555, 327, 6500, 12.5), 1.125769, 1e-6},
        {"VE inverted", VE_For_Mass_Air(3305.359, 327, 6500, 313.15, Inlet_Pascals(29.53, 7.5)), 0.8499998, 1e-7},
        {"RPM inverted", RPM_For_Mass_Air(3305.359, 327, .85, 313.15, Inlet_Pascals(29.53, 7.5)), 6499.9990, 0.0001},
        {"VE of 2176.8 lbs/hr", VE_For_Mass_Air(2176.8, 327, 6500, 313.15, Inlet_Pascals(29.53, 7.5)), 0.55978, 0.00001},
        {"RPM of 2176.8 lbs/hr", RPM_For_Mass_Air(2176.8, 327, .85, 313.15, Inlet_Pascals(29.53, 7.5)), 4281, 0.5},
    };
    // EXPECT_NEAR lets the loop go on after a miss, so one run reports all wrong figures. The
    // label is streamed in because the macro itself prints just the expressions and values, not
    // which entry failed.
    for (const Figure& f : figures) EXPECT_NEAR(f.got, f.expected, f.tolerance) << f.what;
}

TEST(Estimates, BSFCPolynomial) {
    // The expected values are rounded to four decimals, hence the tolerance of .00005, half a unit
    // in the last place.
    const std::pair<double, double> cases[] = {{8, 0.4851}, {10, 0.4517}, {12.5, 0.4296}, {15, 0.4105}, {20, 0.3880}};
    for (const auto& [ratio, bsfc] : cases) EXPECT_NEAR(Estimated_BSFC(ratio), bsfc, 0.00005) << ratio;
}

// Most of these checks compare a function with itself at other arguments, so they hold the scaling
// rules apart from the fixed figures of the table above.
TEST(Estimates, FourCylindersAndScaling) {
    // With the displacement unchanged, half the cylinders doubles the length, from 31.2113 to
    // 62.4226 inches.
    EXPECT_NEAR(Header_Tube_Length(327, 6500, 4, 1.75), 2 * Header_Tube_Length(327, 6500, 8, 1.75), 1e-9);
    EXPECT_NEAR(Collector_Min_Length(327, 4, 4), 2 * Collector_Min_Length(327, 8, 4), 1e-9);
    EXPECT_NEAR(Header_Affected_RPM(327, 4, 1.75, 28), 2 * Header_Affected_RPM(327, 8, 1.75, 28), 1e-9);
    // The peak torque speed moves the other way from the three results before it: about 5190
    // rev/min for 8 cylinders, about 2595 for 4.
    EXPECT_NEAR(Header_Peak_Torque_RPM(327, 4, 1.75), Header_Peak_Torque_RPM(327, 8, 1.75) / 2, 1e-9);
    // Index 2 after index 0 gives back the diameter index 0 used.
    EXPECT_NEAR(Header_Tube_Diameter(327, 6500, 8, Header_Tube_Length(327, 6500, 8, 1.75)), 1.75, 1e-12);
    // Twice the speed: twice the filter; twice the diameter: half the height, same area.
    const double a = Filter_Area(Filter_Element::Paper, 327, 6500);
    EXPECT_NEAR(Filter_Area(Filter_Element::Paper, 327, 13000), 2 * a, 1e-9);
    // The height is the area spread around the circumference: 84.830 / (pi x 14) = 1.929, and with
    // pi x 28 about .964.
    EXPECT_NEAR(Filter_Height(a, 28), Filter_Height(a, 14) / 2, 1e-12);
}

// Floating-point division by zero normally gives infinity or NaN and throws nothing in C++, so the
// functions have to raise rt::Run_Error themselves. Each line sets one divisor to zero and leaves
// the other arguments usable. EXPECT_THROW also fails when an exception of another type comes out.
TEST(Estimates, ZeroDivisorsRaise) {
    EXPECT_THROW(Estimated_Intake_Flow(Engine_Kind::Street, 400, 0), rt::Run_Error);
    EXPECT_THROW(Convert_Airflow(0, 28, 200), rt::Run_Error);
    EXPECT_THROW(Header_Tube_Length(327, 0, 8, 1.75), rt::Run_Error);
    EXPECT_THROW(Filter_Height(84.83, 0), rt::Run_Error);
    EXPECT_THROW(Estimated_VE(555, 327, 6500, 0), rt::Run_Error);
    EXPECT_THROW(RPM_For_Mass_Air(3305, 327, 0, 313.15, 151710), rt::Run_Error);
    EXPECT_THROW(Runner_Length_For_Power(0), rt::Run_Error);
}

}  // namespace estimates_test
}  // namespace
