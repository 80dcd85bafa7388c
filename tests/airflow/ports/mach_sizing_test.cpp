// Valve Mach sizing, Helmholtz tuning and the port calculators against the
// figures the panels show for their design values, and the searches that find no
// crossing.
#include <QString>
#include <gtest/gtest.h>
#include <optional>

#include <cmath>

#include "airflow/ports/mach_sizing.h"
#include "airflow/ports/port_calculators.h"
#include "common/number_text.h"
#include "runtime/vb.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace mach_sizing_test {

using namespace airflow::ports;

namespace {
// Both sides are display text, not numbers, so a row checks the formula together with the rounding
// of its Fmt_ function.
struct Shown_Figure {
    const char* what;
    QString shown, expected;
};
}  // namespace

// Most rows rest on a single set of engine dimensions, so they can be checked against each other.
// Velocity falls as area grows: 404.1835 x 3.4321 / 300 gives the 4.6240 expected for 300 ft/s.
// Helmholtz length goes with the inverse square of speed: 7.55 x (8333 / 5900)^2 is about 15.06.
TEST(Mach_Sizing, FiguresAsTheBoxesShowThem) {
    // Bore 4.0, stroke 3.48, valve 2.02, lift 0.888, 6500 rev/min, Mach 0.5.
    const double m = Valve_Mach(4, 3.48, 2.02, 0.888, 6500);
    const double csa_v = CSA_Velocity(4, 3.48, 6500, 3.4321);
    const double cd_v = CD_Velocity(4, 3.48, 6500, 2.02, 0.321, 1);
    // Three separate sound speeds are used, one per method, and they must not be merged. The
    // expected figures imply about 1160 ft/s for the valve, 1200 for the port and 1128 for the
    // discharge coefficient.
    const Shown_Figure figures[] = {
        {"Mach number", Fmt_F5(m), "0.32217"},
        {"its velocity", Fmt_F5(m * Valve_Sound_Speed), "373.64097"},
        {"RPM for Mach 0.5", Fmt_F0(*Mach_RPM(4, 3.48, 2.02, 0.888, 0.5)), "10088"},
        {"lift for Mach 0.5", Fmt_F5(*Mach_Lift(4, 3.48, 2.02, 6500, 0.5)), "0.57217"},
        {"valve for Mach 0.5", Fmt_F4(*Mach_Valve_Diameter(4, 3.48, 0.888, 6500, 0.5)), "1.3016"},
        {"velocity through a CSA", Fmt_F4(csa_v), "404.1835"},
        {"its Mach number", Fmt_F4(csa_v / Port_Sound_Speed), "0.3368"},
        {"CSA for 300 ft/s", Fmt_F4(CSA_For_Velocity(4, 3.48, 6500, 300)), "4.6240"},
        {"velocity with a CD", Fmt_F4(cd_v), "767.5423"},
        {"its Mach number", Fmt_F4(cd_v / CD_Sound_Speed), "0.6804"},
        {"Helmholtz RPM", Fmt_F0(Helmholtz_RPM(4, 3.48, 12.5, 77, 7.55, 3.4321, 1150)), "8333"},
        {"Helmholtz length", Fmt_F4(Helmholtz_Length(4, 3.48, 12.5, 77, 5900, 3.4321, 1150)), "15.0594"},
    };
    // Converted to std::string so that a failed comparison prints readable text.
    for (const Shown_Figure& f : figures) EXPECT_EQ(f.shown.toStdString(), f.expected.toStdString()) << f.what;
    // The RPM search keeps the largest speed on the 0.1 grid that does not exceed the target.
    const double n = *Mach_RPM(4, 3.48, 2.02, 0.888, 0.5);
    // Mach number rises in proportion to speed, so the crossing lies near 6500 x 0.5 / 0.32217, or
    // 10087.8. The "10088" in the table above is this grid value after rounding.
    EXPECT_NEAR(n, 10087.8, 1e-6);
    EXPECT_LE(Valve_Mach(4, 3.48, 2.02, 0.888, n), 0.5);
    EXPECT_GT(Valve_Mach(4, 3.48, 2.02, 0.888, n + 0.1), 0.5);
    // The diameter search gives the valve whose Mach number at that lift is 0.5.
    EXPECT_NEAR(Valve_Mach(4, 3.48, *Mach_Valve_Diameter(4, 3.48, 0.888, 6500, 0.5), 0.888, 6500), 0.5, 1e-5);
}

// An unreachable target must come back as an empty optional, neither as the bound itself nor as an
// exception. A throw would already fail the test while the table is being built.
TEST(Mach_Sizing, SearchesWithoutACrossingStopAtTheirBound) {
    struct Search {
        const char* what;
        std::optional<double> got;
    };
    // With zero bore or stroke the piston displaces nothing, so no speed reaches the target. Mach
    // number falls as lift grows but does not reach 0. By proportion Mach 10 would need a lift of
    // 0.57217 / 20, about 0.0286, yet no value is expected, so 10 itself is already out of range.
    const Search none[] = {
        {"RPM, zero bore", Mach_RPM(0, 3.48, 2.02, 0.888, 0.5)},
        {"RPM, zero stroke", Mach_RPM(4, 0, 2.02, 0.888, 0.5)},
        {"RPM, zero lift", Mach_RPM(4, 3.48, 2.02, 0, 0.5)},
        {"RPM, negative target", Mach_RPM(4, 3.48, 2.02, 0.888, -0.1)},
        {"RPM, zero valve", Mach_RPM(4, 3.48, 0, 0.888, 0.5)},
        {"lift, target 0", Mach_Lift(4, 3.48, 2.02, 6500, 0)},
        {"lift, negative target", Mach_Lift(4, 3.48, 2.02, 6500, -1)},
        {"lift, target 10", Mach_Lift(4, 3.48, 2.02, 6500, 10)},
        {"lift, target 12", Mach_Lift(4, 3.48, 2.02, 6500, 12)},
        {"valve, target 0", Mach_Valve_Diameter(4, 3.48, 0.888, 6500, 0)},
        {"valve, target 10", Mach_Valve_Diameter(4, 3.48, 0.888, 6500, 10)},
    };
    for (const Search& s : none) EXPECT_FALSE(s.got.has_value()) << s.what;
    // A target of 0 is met at standstill; at 0 rev/min no lift is needed.
    EXPECT_EQ(Mach_RPM(4, 3.48, 2.02, 0.888, 0), 0.0);
    // An empty optional never equals 0.0, so this also proves that a result was found.
    EXPECT_EQ(Mach_Lift(4, 3.48, 2.02, 0, 0.5), 0.0);
}

// Called directly, the formulas raise where the searches return empty: the zero valve diameter
// that throws here gives Mach_RPM no value in the test above.
TEST(Mach_Sizing, FailedFormulasRaise) {
    EXPECT_THROW(Valve_Mach(4, 3.48, 0, 0.888, 6500), rt::Run_Error);
    EXPECT_THROW(CSA_Velocity(4, 3.48, 6500, 0), rt::Run_Error);
    EXPECT_THROW(CD_Velocity(4, 3.48, 6500, 2.02, 0, 1), rt::Run_Error);
    EXPECT_THROW(Helmholtz_RPM(4, 3.48, 12.5, 77, 0, 3.4321, 1150), rt::Run_Error);
    EXPECT_THROW(Helmholtz_Length(4, 3.48, 0.5, 77, 5900, 3.4321, 1150), rt::Run_Error) << "root of a negative";
}

TEST(Mach_Sizing, CoefficientOfDischargeGraphs) {
    // The x range switches at 10,000 rev/min; 250 rev/min between points.
    const CD_Graph below = Plan_CD_Graph(4, 3.48, 9999, 2.02, 0.321, 1, true);
    // Below 10,000 the range is the entered speed plus and minus 1500; from 10,000 on it is plus
    // and minus 2000.
    EXPECT_EQ(below.XLow, 8499);
    EXPECT_EQ(below.XHigh, 11499);
    const CD_Graph above = Plan_CD_Graph(4, 3.48, 10000, 2.02, 0.321, 1, false);
    EXPECT_EQ(above.XLow, 8000);
    EXPECT_EQ(above.XHigh, 12000);
    // The last argument picks the vertical scale: false plots velocity up to 1130, true plots Mach
    // number up to 1.0.
    EXPECT_EQ(above.YHigh, 1130);
    EXPECT_EQ(below.YHigh, 1.0);
    // ASSERT stops the test here, because the lines below index into the curves.
    ASSERT_EQ(above.Curves.size(), 9u);
    // Both ends are plotted: 4000 / 250 + 1 = 17 points here, and 3000 / 250 + 1 = 13 for the
    // narrower range.
    EXPECT_EQ(above.Curves[0].Points.size(), 17u);
    EXPECT_EQ(below.Curves[0].Points.size(), 13u);
    // Nine coefficients from cd - 0.16 to cd + 0.16.
    const char* const legends[9] = {"0.161", "0.201", "0.241", "0.281", "0.321", "0.361", "0.401", "0.441", "0.481"};
    // The coefficients step by 0.04, which puts the entered 0.321 at index 4.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(below.Curves[size_t(i)].Legend, QString("  -  C D = ") + legends[i]);
    EXPECT_EQ(below.Title, "Bore = 4.0  Stroke = 3.48  Valve Size = 2.02  C D   = 0.161  Green");
    // The curve at the entered coefficient passes through the operating point.
    const Graph_Point p = below.Curves[4].Points[6];
    // Point 6 is the middle of 13: 8499 + 6 x 250 = 9999.
    EXPECT_EQ(p.X, 9999);
    ASSERT_TRUE(below.Operating_Point);
    EXPECT_NEAR(p.Y, below.Operating_Point->Y, 1e-12);
    EXPECT_NEAR(below.Operating_Point->Y, CD_Velocity(4, 3.48, 9999, 2.02, 0.321, 1) / 1128, 1e-12);
    // A coefficient of 0.16 starts at zero, whose points cannot be computed.
    const CD_Graph zero = Plan_CD_Graph(4, 3.48, 6500, 2.02, 0.16, 1, true);
    // The failing curve stays in the list without points, so the other curves keep their index.
    // Curve 1, at 0.04, is complete.
    ASSERT_EQ(zero.Curves.size(), 9u);
    EXPECT_TRUE(zero.Curves[0].Points.empty());
    EXPECT_EQ(zero.Curves[1].Points.size(), 13u);
}

// X is the tuned length and Y the CSA, which runs from 90 to 110 percent of the entered value in
// 40 steps of 0.5 percent.
TEST(Mach_Sizing, HelmholtzGraphVariesTheCSA) {
    const Helmholtz_Graph g = Plan_Helmholtz_Graph(4, 3.48, 12.5, 77, 5900, 3.4321, 1150);
    ASSERT_EQ(g.Points.size(), 41u);
    EXPECT_NEAR(g.Points.front().Y, 3.4321 * 0.9, 1e-12);
    EXPECT_NEAR(g.Points.back().Y, 3.4321 * 1.1, 1e-9);
    // The tolerance is loose because 15.0594 is itself rounded to four places; scaled by 1.1, that
    // error can reach 0.000055.
    EXPECT_NEAR(g.XLow, 15.0594 * 0.9, 1e-4);
    EXPECT_NEAR(g.XHigh, 15.0594 * 1.1, 1e-4);
    ASSERT_TRUE(g.Circle);
    EXPECT_EQ(Fmt_F4(g.Circle->X), "15.0594");
    EXPECT_NEAR(g.Circle_Radius, 3.4321 * 0.0125, 1e-15);
    EXPECT_EQ(g.Title, "Bore = 4.0  Stroke = 3.48  CR = 12.5  Peak RPM = 5900  Speed of Sound = 1150");
    // A CSA of zero or less must not raise: the plan comes back with its title but without points
    // or circle.
    for (double csa : {0.0, -1.0}) {
        const Helmholtz_Graph empty = Plan_Helmholtz_Graph(4, 3.48, 12.5, 77, 5900, csa, 1150);
        EXPECT_TRUE(empty.Points.empty()) << csa;
        EXPECT_FALSE(empty.Circle) << csa;
        EXPECT_FALSE(empty.Title.isEmpty());
    }
}

TEST(Port_Calculators, FiguresAsTheBoxesShowThem) {
    const double csa = Port_CSA(1.5, 1.95, 0.15, 0.25, 0.375, 0);
    const double acsa = Port_Average_CSA(165.5, 5.168);
    // The angle is measured from the centre line to one side: half the diameter difference, 1,
    // over 23.5 gives atan(1 / 23.5) = 2.43665 degrees.
    const double taper = Taper_Angle(2, 4, 23.5);
    const double side = Taper_Side_From_Angle(2, 4, 2.436);
    // The "back" rows feed rounded results into the inverse formula, so they may miss the starting
    // figure slightly: 1.9542 x 5.168 returns 165.4980, not 165.5.
    const Shown_Figure figures[] = {
        {"port CSA", Fmt_F4(csa), "2.8766"},
        {"its diameter", Fmt_F4(Equal_Area_Diameter(csa)), "1.9138"},
        {"average CSA", Fmt_F4(acsa), "1.9542"},
        {"its diameter", Fmt_F4(Equal_Area_Diameter(acsa)), "1.5774"},
        {"volume back", Fmt_F4(Port_Volume(1.9542, 5.168)), "165.4980"},
        {"length back", Fmt_F4(Port_Length(165.5, 1.9542)), "5.1681"},
        {"air speed", Fmt_F4(Port_FPS(312, 2.7)), "277.3333"},
        {"its diameter", Fmt_F4(Equal_Area_Diameter(2.7)), "1.8541"},
        {"flow back", Fmt_F4(Port_CFM(277.3333, 2.7)), "312.0000"},
        {"CSA back", Fmt_F4(Port_CSA_From_Flow(312, 277.3333)), "2.7000"},
        {"taper", Fmt_Value(taper), "2.43665"},
        {"side length", Fmt_Value(Taper_Side(2, 4, 23.5)), "23.52127"},
        {"large end back", Fmt_Value(Taper_Large_End(2, 23.5, 2.43665)), "4.0"},
        {"length for a taper", Fmt_Value(Taper_Length(side, 2.436)), "23.50626"},
        {"its side length", Fmt_Value(side), "23.52752"},
    };
    for (const Shown_Figure& f : figures) EXPECT_EQ(f.shown.toStdString(), f.expected.toStdString()) << f.what;
    // Square corners: height x width; each corner of radius r removes r^2 (1 - pi / 4).
    EXPECT_DOUBLE_EQ(Port_CSA(1.5, 1.95, 0, 0, 0, 0), 1.5 * 1.95);
    // The squared radii sum to 0.225625, and times 0.2146 that removes 0.0484 from 2.925, leaving
    // the 2.8766 shown above. The fourth radius is 0 and removes nothing.
    EXPECT_NEAR(1.5 * 1.95 - csa, (0.15 * 0.15 + 0.25 * 0.25 + 0.375 * 0.375) * (1 - Pi / 4), 1e-12);
    EXPECT_THROW(Port_Average_CSA(165.5, 0), rt::Run_Error);
    EXPECT_THROW(Port_FPS(312, 0), rt::Run_Error);
    // Sides at zero angle never spread from 2 to 4, so no finite length exists.
    EXPECT_THROW(Taper_Side_From_Angle(2, 4, 0), rt::Run_Error);
}

}  // namespace mach_sizing_test
}  // namespace
