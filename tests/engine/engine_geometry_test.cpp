// The arithmetic of the displacement window, against figures worked by hand
// from the formulas (the 4.0 x 3.25 inch eight with a 5.7 inch rod throughout).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/engine_geometry.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace engine_geometry_test {

using namespace engine;

namespace {

constexpr double Deg = Pi / 180;

struct Figure {
    const char* what;
    std::function<double()> compute;
    double expected;
    double tolerance;
};

}  // namespace

TEST(Engine_Geometry, Figures) {
    const Figure figures[] = {
        // 2 x 2 x pi x 3.25 x 8 = 104 pi
        {"engine size", [] { return Engine_Size(4.0, 3.25, 8); }, 104 * Pi, 1e-9},
        {"engine size in cc", [] { return Engine_Size(101.6, 82.55, 8) / 1000; }, 104 * Pi * 16.387064, 1e-6},
        {"bore area", [] { return Piston_Area(4.0); }, 4 * Pi, 1e-12},
        {"bore for size", [] { return Bore_For_Size(104 * Pi, 3.25, 8); }, 4.0, 1e-12},
        {"stroke for size", [] { return Stroke_For_Size(104 * Pi, 4.0, 8); }, 3.25, 1e-12},
        // bore 4.058415 is the last grid bore whose cylinder of ratio 1.2 stays within 43.75
        {"bore search", [] { return *Bore_Search(350.0 / 8, 1.2); }, 4.058415, 1e-9},
        // (43.75 x 4 / (0.8 pi))^(1/3)
        {"bore for stroke/bore ratio", [] { return Bore_For_Stroke_Bore_Ratio(350.0 / 8, 0.8); },
         std::cbrt(175 / (0.8 * Pi)), 1e-12},
        {"stroke/bore ratio bore", [] { return Bore_For_Stroke_Bore_Ratio(350.0 / 8, 0.8); }, 4.11401682, 1e-8},
        {"mean piston speed", [] { return Mean_Piston_Speed(3.25, 6500, false); }, 3.25 * 6500 / 6, 1e-9},
        {"mean piston speed metric", [] { return Mean_Piston_Speed(82.55, 6500, true); }, 1073.15, 1e-9},
        {"max RPM", [] { return RPM_For_Piston_Speed(4000, 3.25); }, 24000 / 3.25, 1e-9},
        {"max RPM metric", [] { return RPM_For_Piston_Speed(Speed_For_RPM_Formula(1073.15, true), 82.55); }, 6500,
         1e-9},
        {"stroke for piston speed", [] { return Stroke_For_Piston_Speed(4000, 6500); }, 24000.0 / 6500, 1e-12},
        // 500 x ((4.06 / 4)^2 - 1) / 2.5
        {"HP increase", [] { return HP_Increase(500, 4.0, 0.060); }, 6.045, 1e-9},
        {"bearing speed", [] { return Bearing_Speed(2.1, 6500, false); }, 2.1 * 6500 * Pi / 720, 1e-12},
        {"bearing speed metric", [] { return Bearing_Speed(53.34, 6500, true); }, 53.34 * 6500 * Pi / 60000, 1e-12},
        {"crank radius", [] { return Crank_Constants_For(3.25, 5.7).Crank_Radius; }, 1.625, 0},
        {"crank-rod 90 degrees", [] { return Crank_Constants_For(3.25, 5.7).Rod_90_Degrees; },
         std::atan(11.4 / 3.25) / Deg, 1e-12},
        {"travel at 74.123", [] { return Piston_Travel(74.123 * Deg, 1.625, 5.7, 0); }, 1.398928, 1e-6},
        {"travel with rod 6.2", [] { return Piston_Travel(74.123 * Deg, 1.625, 6.2, 0); }, 1.380693, 1e-6},
        {"travel at TDC", [] { return Piston_Travel(0, 1.625, 5.7, 0); }, 0, 1e-12},
        {"travel at BDC", [] { return Piston_Travel(180 * Deg, 1.625, 5.7, 0); }, 3.25, 1e-12},
        {"angle of travel 1.399", [] { return Crank_Angle_For_Travel(1.399, 3.25, 5.7); }, 74.1254145, 1e-7},
        {"angle of the full stroke", [] { return Crank_Angle_For_Travel(3.25, 3.25, 5.7); }, 180, 0},
        {"angle with offset", [] { return *Crank_Angle_Search(1.0, 1.625, 5.7, 0.04); }, 60.028523, 1e-6},
        {"angle with offset near BDC", [] { return *Crank_Angle_Search(3.25, 1.625, 5.7, 0.04); }, 178.736, 1e-3},
        {"equal-speed angle", [] { return Equal_Speed_Angle(5.7, 3.25); }, 61.09547278413, 1e-10},
    };
    for (const Figure& f : figures) EXPECT_NEAR(f.compute(), f.expected, f.tolerance) << f.what;
}

TEST(Engine_Geometry, SearchesAgreeWithTheClosedForms) {
    // Without offset the search lands on the closed form's angle, rounded down to its grid.
    for (double t : {0.25, 1.0, 1.399, 2.5, 3.2}) {
        const double closed = Crank_Angle_For_Travel(t, 3.25, 5.7);
        const double searched = *Crank_Angle_Search(t, 1.625, 5.7, 0);
        EXPECT_LE(searched, closed + 1e-9) << t;
        EXPECT_GT(searched, closed - 1.5e-7) << t;
    }
    // The bore search finds the bore whose cylinder holds the volume, to its grid.
    const double bore = *Bore_Search(350.0 / 8, 1.2);
    EXPECT_LE(Engine_Size(bore, bore / 1.2, 1), 350.0 / 8);
    EXPECT_GT(Engine_Size(bore + 0.000001, (bore + 0.000001) / 1.2, 1), 350.0 / 8);
}

TEST(Engine_Geometry, InputsThatGiveNoResult) {
    // A search that would not end gives no result.
    EXPECT_FALSE(Bore_Search(43.75, 0));
    EXPECT_FALSE(Bore_Search(43.75, -1.2));
    EXPECT_FALSE(Bore_Search(-1, 1.2));
    EXPECT_FALSE(Bore_Search(INFINITY, 1.2));
    EXPECT_FALSE(Bore_Search(1e300, 1.2));  // would take ages: stopped
    EXPECT_NEAR(*Bore_Search(0, 1.2), 0, 1e-12);
    // The crank search passes 180 degrees: the travel is longer than the stroke.
    EXPECT_FALSE(Crank_Angle_Search(3.3, 1.625, 5.7, 0.04));

    // The failing formulas raise, so a handler keeps its earlier value.
    EXPECT_THROW(Bore_For_Size(326.7, 3.25, 0), rt::Run_Error);
    EXPECT_THROW(Stroke_For_Size(326.7, 0, 8), rt::Run_Error);
    EXPECT_THROW(Bore_For_Stroke_Bore_Ratio(43.75, 0), rt::Run_Error);
    EXPECT_THROW(Bore_For_Stroke_Bore_Ratio(43.75, -0.8), rt::Run_Error);
    EXPECT_THROW(RPM_For_Piston_Speed(4000, 0), rt::Run_Error);
    EXPECT_THROW(Stroke_For_Piston_Speed(4000, 0), rt::Run_Error);
    EXPECT_THROW(HP_Increase(500, 0, 0.06), rt::Run_Error);
    EXPECT_THROW(Piston_Travel(1.0, 1.625, 0, 0), rt::Run_Error);       // no rod
    EXPECT_THROW(Piston_Travel(1.0, 1.625, 5.7, 10), rt::Run_Error);    // offset beyond the rod
    EXPECT_THROW(Piston_Travel(1.57, 1.625, 5.7, -7.5), rt::Run_Error);  // rod cannot reach
    EXPECT_THROW(Crank_Angle_For_Travel(-0.5, 3.25, 5.7), rt::Run_Error);
    EXPECT_THROW(Crank_Angle_Search(-0.5, 1.625, 5.7, 0.04), rt::Run_Error);
    EXPECT_THROW(Crank_Angle_Search(1.0, 1.625, 5.7, 6.0), rt::Run_Error);
}

}  // namespace engine_geometry_test
}  // namespace
