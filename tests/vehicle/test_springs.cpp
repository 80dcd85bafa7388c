// Coil, torsion-bar, sway-bar and leaf-spring rates without the window.
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "vehicle/springs.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_springs {

using namespace springs;

TEST(Springs_Coil, RateAndItsInputsSolvedBack) {
    EXPECT_DOUBLE_EQ(Coil_Rate(0.5, 10, 4, 12000000), 146.484375);
    EXPECT_EQ(Fmt_Max8(Coil_Rate(0.5, 10, 4, 12000000)), "146.4843");  // cut, not rounded
    // With the rounded rate 146.48 the inputs come back near, not at, 0.5, 10 and 4.
    EXPECT_EQ(Fmt_Max8(Coil_Wire_Diameter(10, 4, 146.48, 12000000)), "0.499996");
    EXPECT_EQ(Fmt_Max8(Coil_Active_Coils(0.5, 4, 146.48, 12000000)), "10.00029");
    EXPECT_EQ(Fmt_Max8(Coil_Diameter(0.5, 10, 146.48, 12000000)), "4.00004");
    const double g = Coil_Modulus(0.5, 10, 4, 146.48);
    EXPECT_LT(g, 12000000);
    EXPECT_EQ(Fmt_F0(g), "11999642");  // 8 x 146.48 x 10 x 64 / 0.0625 = 11999641.6
}

TEST(Springs_Coil, RateFromTheFormulaWithOtherNumbers) {
    // k = G d^4 / (8 N D^3): 11.5e6 x 0.25^4 / (8 x 8 x 2^3) = 44921.875 / 512.
    EXPECT_DOUBLE_EQ(Coil_Rate(0.25, 8, 2, 11500000), 44921.875 / 512);
    EXPECT_NEAR(Coil_Wire_Diameter(8, 2, 44921.875 / 512, 11500000), 0.25, 1e-12);
}

TEST(Springs_Coil, DetailsAndZeroDivisors) {
    const Coil_Details d = Details(0.5, 4, 12);
    EXPECT_DOUBLE_EQ(d.Outer, 4.5);
    EXPECT_DOUBLE_EQ(d.Inner, 3.5);
    EXPECT_DOUBLE_EQ(d.Index, 8);
    EXPECT_DOUBLE_EQ(d.Solid_Height, 6);
    EXPECT_TRUE(std::isnan(Details(0, 4, 12).Index));
    for (double v : {Coil_Rate(0.5, 0, 4, 1e7), Coil_Wire_Diameter(10, 4, 146, 0), Coil_Active_Coils(0.5, 4, 0, 1e7),
                     Coil_Diameter(0.5, 0, 146, 1e7), Coil_Modulus(0, 10, 4, 146)})
        EXPECT_TRUE(std::isnan(v));
}

TEST(Springs_Bars, TorsionSwayAndLeaf) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {Torsion_Rate(0.88, 0, 35.8, 13.5, 1178000), "108.2743"},
        {Torsion_Diameter(108.27, 0, 35.8, 13.5, 1178000), "0.879991"},
        {Torsion_Diameter(108.2743, 0, 35.8, 13.5, 1178000), "0.88"},
        {Sway_Rate(0.875, 0, 40, 0, 9, false), "213.1482"},
        {Sway_Rate(0.875, 0, 40, 0, 9, true), "213.1482"},
        {Sway_Rate_Change(0.875, 0.975), "54.16516"},
        {Sway_Rate(0.975, 0, 40, 0, 9, false), "328.6003"},
        {Sway_Rate(0.875, 0, 40, 4, 9, false), "212.5882"},
        {Sway_Rate(0.875, 0, 40, 4, 9, true), "210.9256"},
        {Sway_Rate_Change(1.0, 1.25), "144.1406"},
        {Leaf_Rate(48, 2, 0.25, 5), "117.7375"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fmt_Max8(c.value), c.shown);
    // The new bar's rate depends on the inside diameter; the percent change does not.
    EXPECT_LT(Sway_Rate(1.25, 0.5, 40, 0, 9, false), Sway_Rate(1.25, 0, 40, 0, 9, false));
    for (double v : {Torsion_Rate(0.88, 0, 35.8, 0, 1), Torsion_Diameter(100, 0, 35.8, 13.5, 0),
                     Sway_Rate(1, 0, 40, 0, 0, false), Sway_Rate_Change(0, 1), Leaf_Rate(0, 2, 0.25, 5)})
        EXPECT_TRUE(std::isnan(v));
}

}  // namespace test_springs
}  // namespace
