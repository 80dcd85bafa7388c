// The arithmetic of the compression-ratio window, without the window.
#include <gtest/gtest.h>

#include "engine/compression_ratio.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace compression_ratio_test {

using namespace cr;

// Bore 4.000, stroke 3.25 inch: 40.840704 cubic inches, 669.25924 cc.
TEST(Compression_Ratio, SweptVolumeAndRatioOfTheDesignEngine) {
    EXPECT_NEAR(Disc_Area(4.0) * 3.25, 40.840704, 1e-6);
    const double swept = Cylinder_CC(4.0, 3.25, 0);
    EXPECT_NEAR(swept, 669.25924, 1e-5);
    // The same engine in millimetres gives the same cc.
    EXPECT_NEAR(Cylinder_CC(101.6, 82.55, 1), swept, 1e-4);
    EXPECT_NEAR(Ratio_Of(swept, 54.03789263), 13.384999, 1e-6);
    EXPECT_NEAR(Clearance_For(swept, 13.5), 53.540739, 1e-6);
    EXPECT_THROW(Ratio_Of(swept, 0), rt::Run_Error);
    EXPECT_THROW(Clearance_For(swept, 1), rt::Run_Error);
}

// Dish bore 3.880, fillet radius 0.030: (0.0009 - 0.0009 x pi / 4) x 3.88 x pi
// = 0.0023543 cubic inches = 0.038580 cc.
TEST(Compression_Ratio, FilletVolume) {
    EXPECT_NEAR(To_CC(Fillet_Volume(0.030, 3.880), 0), 0.038580, 1e-6);
    EXPECT_EQ(Fillet_Volume(0, 3.880), 0);
    EXPECT_NEAR(From_CC(To_CC(1.5, 1), 1), 1.5, 1e-12);
}

// A = 255 x 500 x (11/10 - 1) / (10 x 10 x 11) = 11.590909; the mean with B is the gain.
TEST(Compression_Ratio, HorsepowerGainBothWays) {
    struct Case {
        double hp, c1, c2, A, B, gain;
    };
    const Case cases[] = {
        {500, 10, 11, 11.590909, 7.395618, 9.493264},
        {500, 11, 10, -9.579264, -7.395618, -8.487441},
        {500, 10, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const HP_Gain g = Horsepower_Gain(c.hp, c.c1, c.c2);
        EXPECT_NEAR(g.A, c.A, 1e-6) << c.c1 << " to " << c.c2;
        EXPECT_NEAR(g.B, c.B, 1e-6) << c.c1 << " to " << c.c2;
        EXPECT_NEAR(g.Gain, c.gain, 1e-6) << c.c1 << " to " << c.c2;
    }
    // The estimate is linear in the horsepower.
    EXPECT_NEAR(Horsepower_Gain(1000, 10, 11).Gain, 2 * 9.493264, 2e-6);
    EXPECT_THROW(Horsepower_Gain(500, 0, 11), rt::Run_Error);
    EXPECT_THROW(Horsepower_Gain(500, 10, 0), rt::Run_Error);
}

TEST(Compression_Ratio, RatioCurvesStepAndCount) {
    const double swept = 669.2592394;
    const double total = 54.03789263;
    // Against the total volume: 26 to 82 in steps of 0.2701895 (208 points).
    const auto tot = Ratio_Curve(swept, 0, 26, 82, total * 0.005);
    ASSERT_EQ(tot.size(), 208u);
    EXPECT_EQ(tot.front().x, 26);
    EXPECT_NEAR(tot[1].x - tot[0].x, 0.2701895, 1e-7);
    EXPECT_NEAR(tot.front().y, (swept + 26) / 26, 1e-9);  // about 26.7
    EXPECT_LE(tot.back().x, 82 + 0.000001);
    EXPECT_GT(tot.back().x + total * 0.005, 82 + 0.000001);
    EXPECT_NEAR(tot.back().y, 9.169, 1e-3);

    // Against the chamber volume: 45 to 85 in steps of 0.05 gives 801 points, the
    // clearance volume being the chamber plus the other parts.
    const double others = 4.346094 + 3.294815 + 0.896984 - 19.5;
    const auto cc = Ratio_Curve(swept, others, 45, 85, 0.05);
    ASSERT_EQ(cc.size(), 801u);
    EXPECT_NEAR(cc.back().x, 85, 1e-9);
    EXPECT_NEAR(cc[400].y, (swept + 65 + others) / (65 + others), 1e-6);  // the design chamber: 13.385
}

TEST(Compression_Ratio, RatioCurvesThatCannotRun) {
    // A step of 0 or less never advances: no curve.
    EXPECT_TRUE(Ratio_Curve(669.26, 0, -1, 1, 0).empty());
    EXPECT_TRUE(Ratio_Curve(669.26, 0, -1, 1, -0.5).empty());
    // A step too small to move the value ends at once.
    EXPECT_LE(Ratio_Curve(669.26, 0, 1e20, 2e20, 1).size(), 1u);
    // Clearance volumes of 0 or less have no ratio: those points are left out.
    const auto part = Ratio_Curve(669.26, 0, -1, 1, 0.5);  // -1, -0.5, 0, 0.5, 1
    ASSERT_EQ(part.size(), 2u);
    EXPECT_EQ(part[0].x, 0.5);
    // A tiny step against its range stops at the point limit.
    EXPECT_EQ(int(Ratio_Curve(669.26, 0, 1, 2, 1e-9).size()), Max_Curve_Points);
}

TEST(Compression_Ratio, ChartRatiosCountRows) {
    const auto typed = Chart_Ratios(7.3, 0.1, 40);
    ASSERT_EQ(typed.size(), 40u);
    EXPECT_NEAR(typed.back(), 11.2, 1e-9);
    const auto computed = Chart_Ratios(11.4349, 0.03, 44);
    ASSERT_EQ(computed.size(), 44u);
    EXPECT_NEAR(computed.back(), 11.4349 + 43 * 0.03, 1e-9);
    EXPECT_TRUE(Chart_Ratios(2, 0.1, 0).empty());
}

}  // namespace compression_ratio_test
}  // namespace
