// Carburettor size, the lambda rule, the mass air flow and the injector sizing
// against the window's own figures and figures worked by hand.
#include <gtest/gtest.h>

#include "airflow/injectors.h"
#include "airflow/mass_air.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace mass_air_test {

using namespace airflow;

namespace {

struct Figure {
    const char* what;
    double got;
    double expected;
    double tolerance;
};

}  // namespace

TEST(Mass_Air, Figures) {
    const Figure figures[] = {
        {"carb size of 327 ci at 6500, VE .85", Carb_Size(327, 6500, .85), 522.764757, 0.000001},
        {"race size at 0.9877 inHg", Race_Carb_Size(Carb_Size(327, 6500, .85), 0.9877), 644.23, 0.005},
        {"race size at 1.5 inHg is the plain size", Race_Carb_Size(522.76, 1.5), 522.76, 1e-9},
        {"carb size with 7.5 psi", Carb_Size_Boosted(327, 6500, 7.5, .85), 789.55, 0.005},
        {"race size with 7.5 psi", Race_Carb_Size(Carb_Size_Boosted(327, 6500, 7.5, .85), 0.9877), 973.01, 0.005},
        {"inlet 104 F", Inlet_Kelvin(104), 313.15, 1e-9},
        {"barometer 29.53 and 7.5 psi", Inlet_Pascals(29.53, 7.5), 151710.74, 0.01},
        {"volume flow of 327 ci at 6500", Ideal_Volume_Flow(327, 6500), 0.2902559, 1e-7},
        {"mass air, 7.5 psi", Mass_Air_Kg_S(327, 6500, .85, 313.15, Inlet_Pascals(29.53, 7.5)), 0.416468, 1e-6},
        {"mass air, no boost", Mass_Air_Kg_S(327, 6500, .85, 313.15, Inlet_Pascals(29.53, 0)), 0.274515, 1e-6},
        {"lbs/hr of 0.416468 kg/s", Kg_S_To_Lbs_Hr(0.4164683213675), 3305.3597, 0.0001},
        {"lbs/hr of .274 kg/s", Kg_S_To_Lbs_Hr(.274), 2174.6397, 0.0001},
        {"fuel for 3305.3597 lbs/hr at 12.5", Fuel_For_Air(3305.3597401674, 12.5), 264.42878, 0.00001},
        // 350 ci at 5000 rev/min, VE .9, 59 F and 29.92 inHg, worked by hand:
        // T = 27 x 5/9 + 273.15 = 288.15 K; P = 29.92 inHg x 3386.38864 Pa = 101320.75 Pa;
        // V = 350 x 5000 / 3456 x 28316.846592 / 6e7 = 0.2389780 m^3/s;
        // 0.2389780 x 101320.75 / (287 x 288.15) x 0.9 = 0.263511 kg/s = 2091.39 lbs/hr.
        {"hand-worked inlet pressure", Inlet_Pascals(29.92, 0), 101320.75, 0.01},
        {"hand-worked volume flow", Ideal_Volume_Flow(350, 5000), 0.2389780, 1e-7},
        {"hand-worked mass air", Mass_Air_Kg_S(350, 5000, .9, Inlet_Kelvin(59), Inlet_Pascals(29.92, 0)), 0.263511,
         1e-6},
        {"hand-worked lbs/hr", Kg_S_To_Lbs_Hr(Mass_Air_Kg_S(350, 5000, .9, 288.15, 101320.7481)), 2091.39, 0.01},
    };
    for (const Figure& f : figures) EXPECT_NEAR(f.got, f.expected, f.tolerance) << f.what;
}

// Pressures come from the pascal: a psi is 6894.757293168 Pa and an inch of
// mercury 3386.388640341 Pa (25.4 conventional millimetres of 133.322387415 Pa),
// so the inlet pressure in kPa is the psi and inHg figures times those exact
// factors, and one standard atmosphere (14.69594877551 psi) is 101325 Pa.
TEST(Mass_Air, InletPressureTakesTheExactPressureFactors) {
    struct Case {
        double inhg, psi, pascals;
    };
    const Case cases[] = {
        {0, 1, 6894.757293168},
        {1, 0, 3386.388640341},
        {0, 14.69594877551345, 101325},
        {29.92, 0, 29.92 * 3386.388640341},
        {29.53, 7.5, 29.53 * 3386.388640341 + 7.5 * 6894.757293168},
    };
    for (const Case& c : cases) {
        const double pa = Inlet_Pascals(c.inhg, c.psi);
        EXPECT_NEAR(pa, c.pascals, 1e-6) << c.inhg << " inHg + " << c.psi << " psi";
        // The same figure in kPa is the psi figure times the exact kPa per psi.
        const double psi = c.inhg * (3386.388640341 / 6894.757293168) + c.psi;
        EXPECT_NEAR(pa / 1000, psi * 6.894757293168, 1e-9) << c.inhg << " inHg + " << c.psi << " psi";
    }
    // One atmosphere of boost doubles the boosted carburettor size exactly.
    EXPECT_NEAR(Carb_Size_Boosted(327, 6500, 14.69594877551345, .85), 2 * Carb_Size(327, 6500, .85), 1e-9);
}

TEST(Mass_Air, FuelsAndTheLambdaRule) {
    const double stoich[] = {14.7, 9.77, 9.0, 6.4, 14.6, 15.5, 17.2};
    for (int i = 0; i < Fuel_Count; ++i) EXPECT_DOUBLE_EQ(Fuel_Stoich_AFR(i), stoich[i]) << Fuel_Name(i);
    EXPECT_DOUBLE_EQ(Fuel_Stoich_AFR(7), 14.7);
    EXPECT_DOUBLE_EQ(Fuel_Stoich_AFR(-1), 14.7);
    EXPECT_STREQ(Fuel_Name(6), "Natural Gas");

    EXPECT_NEAR(Lambda_AFR(1.5, 9.77), 14.655, 1e-12);  // exactly 1.5 is lambda
    EXPECT_DOUBLE_EQ(Lambda_AFR(1.51, 9.77), 1.51);
    EXPECT_NEAR(Lambda_AFR(0.85, 14.7), 12.495, 1e-12);
    EXPECT_NEAR(Lambda_AFR(0.85, 6.4), 5.44, 1e-12);
    EXPECT_DOUBLE_EQ(Lambda_AFR(12.5, 6.4), 12.5);
    EXPECT_DOUBLE_EQ(Lambda_AFR(0, 14.7), 0);
    EXPECT_DOUBLE_EQ(Lambda_AFR(-1, 14.7), -1);  // no lambda: no ratio below 0 is made of it
}

TEST(Mass_Air, FailuresRaise) {
    EXPECT_THROW(Race_Carb_Size(522.76, 0), rt::Run_Error);
    EXPECT_THROW(Fuel_For_Air(2000, 0), rt::Run_Error);
    EXPECT_THROW(Mass_Air_Kg_S(327, 6500, .85, 0, 100000), rt::Run_Error);
}

TEST(Injectors, Figures) {
    const double size = Injector_Size_From_HP(400, .5, 8, .85);
    const Figure figures[] = {
        {"injector size of 400 hp", size, 29.411765, 1e-6},
        {"grams per minute", Grams_Per_Minute(size), 222.349, 0.0005},
        {"cc per minute", CC_Per_Minute(size), 309.118, 0.0005},
        {"pump flow", Fuel_Pump_Flow(size, 8, .85), 32.258065, 1e-6},
        {"duty cycle at 58 psi", Duty_At_Pressure(43.5, 58, .85), 0.736, 0.0005},
        {"duty cycle at 43.5 psi", Duty_At_Pressure(58, 43.5, .85), 0.981, 0.0005},
        {"rating at 55 psi", Rating_At_Pressure(43.5, 55, 18), 20.23994, 0.00001},
        {"needed pressure for 30 to 36 lb/hr", Needed_Pressure(43.5, 30, 36), 62.64, 1e-9},
        {"max horsepower", Max_HP(43.5, 43.5, 29.411765, .85, 8, .5), 400, 0.00001},
        {"fuel flow with methanol lambda .85",
         Estimated_Fuel_Flow(327, 6500, .85, 5.44), 327 * 6500 / 3456.0 * .85 * 60 / (5.44 * 13.7), 1e-9},
        {"throttle-body flow", Throttle_Body_Flow(327, 6500, .85), 612.56, 0.005},
        {"pulse width of .85 at 6500", Pulse_Width_For_Duty(6500, .85), 15.6923077, 1e-7},
        {"duty cycle of 15.6923 ms at 6500", Duty_For_Pulse_Width(6500, 15.6923), 0.8499996, 1e-7},
        {"duty cycle of 18 ms at 6500", Duty_For_Pulse_Width(6500, 18), 0.975, 1e-12},
        {"duty cycle of 20 ms at 6500", Duty_For_Pulse_Width(6500, 20), 1.0833333, 1e-7},
        {"cycle time at 6000", Cycle_Time(6000), 20, 1e-12},
        {"effective duty, 20 ms with 1 ms dead time", Effective_Duty(6000, 20, 1), 0.95, 1e-12},
        {"boost of one atmosphere doubles the size",
         Injector_Size_For_Duty(327, 6500, Standard_Atmosphere, .85, 12.5, .85, 8),
         2 * Injector_Size_For_Duty(327, 6500, 0, .85, 12.5, .85, 8), 1e-9},
    };
    for (const Figure& f : figures) EXPECT_NEAR(f.got, f.expected, f.tolerance) << f.what;
}

TEST(Injectors, PulseWidthLimitAndZeroDivisors) {
    EXPECT_TRUE(Pulse_Width_Too_Long(6000, 20));  // equality counts
    EXPECT_FALSE(Pulse_Width_Too_Long(6000, 19.99));
    EXPECT_TRUE(Pulse_Width_Too_Long(6500, 20));
    EXPECT_TRUE(Pulse_Width_Too_Long(0, 1));  // no cycle at all
    EXPECT_TRUE(Pulse_Width_Too_Long(6500, Pulse_Width_For_Duty(6500, 1.1)));
    EXPECT_THROW(Injector_Size_From_HP(400, .5, 0, .85), rt::Run_Error);
    EXPECT_THROW(Injector_Size_From_HP(400, .5, 8, 0), rt::Run_Error);
    EXPECT_THROW(Injector_Size_For_Duty(327, 6500, 0, .85, 12.5, .85, 0), rt::Run_Error);
    EXPECT_THROW(Rating_At_Pressure(0, 55, 18), rt::Run_Error);
    EXPECT_THROW(Needed_Pressure(43.5, 0, 36), rt::Run_Error);
    EXPECT_THROW(Pulse_Width_For_Duty(0, .85), rt::Run_Error);
}

}  // namespace mass_air_test
}  // namespace
