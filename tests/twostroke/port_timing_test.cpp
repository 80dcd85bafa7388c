// Port geometry, timing, compression ratios, time-areas, BMEP and squish.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/number_text.h"
#include "common/report_text.h"
#include "runtime/vb.h"
#include "twostroke/port_timing.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace port_timing_test {

using namespace twostroke;

TEST(Port_Timing, PistonTravelIsTheSliderCrank) {
    // At 90 degrees the crank pin is r to the side: travel = r + L - sqrt(L^2 - r^2).
    const double r = 1.625, L = 5.7;
    EXPECT_NEAR(Piston_Travel(90, 3.25, L), r + L - std::sqrt(L * L - r * r), 1e-12);
    EXPECT_NEAR(Piston_Travel(0, 3.25, L), 0, 1e-12);
    EXPECT_NEAR(Piston_Travel(180, 3.25, L), 3.25, 1e-12);
    // An angle of 0 gives the deck clearance, 180 stroke plus deck clearance.
    EXPECT_NEAR(Port_Distance(0, 3.25, L, 0.016), 0.016, 1e-12);
    EXPECT_NEAR(Port_Distance(180, 3.25, L, 0.016), 3.266, 1e-12);
    // A rod shorter than the crank radius at that angle cannot reach.
    EXPECT_THROW(Piston_Travel(90, 3.25, 1.0), rt::Run_Error);
}

TEST(Port_Timing, ExhaustDurationAndDistanceOfTheExample) {
    const double angle = Port_Opening_Angle(1.399, 3.25, 5.7, 0);
    EXPECT_EQ(Fmt_Max8(angle), "74.12541");
    const double duration = Port_Duration(angle);
    EXPECT_EQ(Fmt_Max8(duration), "211.7491");
    EXPECT_EQ(Fmt_Max8(Degrees_Time(duration, 6500)), "5.429466");
    EXPECT_EQ(Fmt_Max8(Rev_Time(6500)), "9.230769");
    EXPECT_EQ(Fmt_Max8(Port_Distance(74.125, 3.25, 5.7, 0)), "1.398988");
}

TEST(Port_Timing, EndsOfTheTravelGiveZeroAnd180) {
    struct Case {
        double distance, deck, angle;
    } cases[] = {{0.016, 0.016, 0}, {3.266, 0.016, 180}, {0, 0, 0}, {3.25, 0, 180}, {54.5 + 0.4, 0.4, 180}};
    for (const Case& c : cases) {
        const double stroke = c.distance > 10 ? 54.5 : 3.25;
        const double rod = c.distance > 10 ? 110 : 5.7;
        const double a = Port_Opening_Angle(c.distance, stroke, rod, c.deck);
        EXPECT_EQ(a, c.angle) << c.distance;
        EXPECT_EQ(Port_Duration(a), (180 - c.angle) * 2);
    }
    EXPECT_EQ(Degrees_Time(Port_Duration(0), 6500), Rev_Time(6500));
    // A distance the crank cannot reach, and RPM 0, refuse.
    EXPECT_THROW(Port_Opening_Angle(3.4, 3.25, 5.7, 0), rt::Run_Error);
    EXPECT_THROW(Port_Opening_Angle(-0.2, 3.25, 5.7, 0), rt::Run_Error);
    EXPECT_THROW(Degrees_Time(10, 0), rt::Run_Error);
    EXPECT_THROW(Rev_Time(0), rt::Run_Error);
}

TEST(Port_Timing, CompressionRatiosInvertEachOther) {
    const double dcr = Dynamic_CR(1.399, 0, 10.1, 3.25);
    EXPECT_EQ(Fmt_Max8(dcr), "4.9172");
    EXPECT_NEAR(CR_From_Dynamic(dcr, 3.25, 1.399, 0), 10.1, 1e-12);
    EXPECT_NEAR(Exhaust_Distance_From_Ratios(dcr, 10.1, 3.25, 0), 1.399, 1e-12);
    EXPECT_EQ(Fmt_Max8(Cylinder_Volume_CC(4, 3.25, false) / (10.1 - 1)), "73.54497");
    EXPECT_THROW(Exhaust_Distance_From_Ratios(dcr, 1, 3.25, 0), rt::Run_Error);
    EXPECT_THROW(CR_From_Dynamic(dcr, 3.25, 0.016, 0.016), rt::Run_Error);
}

TEST(Port_Timing, TimeAreasOfTheInitialTexts) {
    struct Case {
        double area, time, duration;
        const char *ta, *aa;
    } cases[] = {{4.309, 5.4295, 211.749, "0.225533", "8.79571"},
                 {3.984, 5.25557, 204.967, "0.201842", "7.871841"},
                 {2.217, 5.0812, 198.165, "0.108594", "4.23512"}};
    for (const Case& c : cases) {
        const Port_Time_Area t = Time_Area(4, 3.25, c.area, c.time, c.duration, false);
        EXPECT_EQ(Fmt_Max8(t.Swept_Volume), "40.84070");
        EXPECT_EQ(Fmt_Max8(t.Time_Area), c.ta);
        EXPECT_EQ(Fmt_Max8(t.Angle_Area), c.aa);
    }
    // Metric: cm^2 as typed, the volume as mm^3 / 1000.
    const Port_Time_Area m = Time_Area(101.6, 82.55, 4.309 * 6.4516, 5.4295, 211.749, true);
    EXPECT_NEAR(m.Time_Area, 0.225533, 1e-6);
    EXPECT_THROW(Time_Area(0, 3.25, 4, 5, 200, false), rt::Run_Error);
}

TEST(Port_Timing, TimeAreaEstimatesFromBMEP) {
    const double b = BMEP_In_Bar(82.79, false);
    EXPECT_NEAR(b, 5.70817, 1e-5);
    struct Case {
        double bar;
        const char *inlet, *exhaust, *blowdown, *transfer;
    } cases[] = {{b, "0.09958", "0.11403", "0.005665", "0.061239"},
                 {BMEP_In_Bar(8, true), "0.128025", "0.134518", "0.008254", "0.073464"}};
    for (const Case& c : cases) {
        const Time_Area_Estimate e = Time_Areas_From_BMEP(c.bar);
        EXPECT_TRUE(Fmt_Max8(e.Inlet).startsWith(c.inlet)) << Fmt_Max8(e.Inlet).toStdString();
        EXPECT_TRUE(Fmt_Max8(e.Exhaust).startsWith(c.exhaust)) << Fmt_Max8(e.Exhaust).toStdString();
        EXPECT_TRUE(Fmt_Max8(e.Blowdown).startsWith(c.blowdown)) << Fmt_Max8(e.Blowdown).toStdString();
        EXPECT_TRUE(Fmt_Max8(e.Transfer).startsWith(c.transfer)) << Fmt_Max8(e.Transfer).toStdString();
    }
}

// A psi is 6894.757293168 Pa, so a BMEP in psi is that many hundred-thousandths
// of a bar and one bar (100 kPa) is 14.503773773021 psi to the last digit.
TEST(Port_Timing, BMEPInBarTakesTheExactBarPerPsi) {
    const double pairs[][2] = {
        {1, 0.06894757293168}, {14.503773773020923, 1}, {100, 6.894757293168}, {82.79, 82.79 * 0.06894757293168}};
    for (const auto& p : pairs) EXPECT_NEAR(BMEP_In_Bar(p[0], false), p[1], 1e-12) << p[0] << " psi";
    EXPECT_EQ(BMEP_In_Bar(8, true), 8);
}

TEST(Port_Timing, BMEPAndPistonSpeed) {
    EXPECT_EQ(Fmt_Max8(Two_Stroke_BMEP(55.5, 1, 4, 3.25, 6500, false)), "82.79070");
    EXPECT_EQ(Fmt_Max8(Piston_Speed(3.25, 6500, false)), "3520.833");
    EXPECT_EQ(Fmt_Max8(Two_Stroke_BMEP(40, 1, 54, 54.5, 9000, true)), "21.36460");
    EXPECT_EQ(Fmt_Max8(Bore_Volume(54, 54.5, true)), "124.8170");
    EXPECT_EQ(Fmt_Max8(Piston_Speed(54.5, 9000, true)), "981.0");
    // By hand: 1 hp per cylinder of 1 in^3 at 396 RPM is 792000 / (2 x 396) = 1000 psi.
    const double one_cubic_inch_bore = 2 * std::sqrt(1 / 3.14159265358979);
    EXPECT_NEAR(Two_Stroke_BMEP(2, 2, one_cubic_inch_bore, 1, 396, false), 1000, 1e-9);
    EXPECT_THROW(Two_Stroke_BMEP(55.5, 0, 4, 3.25, 6500, false), rt::Run_Error);
    EXPECT_THROW(Two_Stroke_BMEP(55.5, 1, 4, 3.25, 0, true), rt::Run_Error);
}

TEST(Port_Timing, SquishAreaAndVolumeInUSUnits) {
    const double a = Piston_Area(4, false);
    EXPECT_EQ(Fmt_Max8(a), "12.56637");
    EXPECT_EQ(Fmt_Max8(a * 0.53), "6.660176");
    EXPECT_EQ(Fmt_Max8(Bowl_Diameter(a, 0.53, false)), "2.912044");
    EXPECT_EQ(Fmt_Max8(Squish_Volume(6.660176, 0.047244, false)), "5.156245");
}

namespace {

// The metric example: bore 54, stroke 54.5, rod 110, deck 0, RPM 9000, CR 12,
// exhaust opening 80, squish ratio 0.5, clearance 1.2; the boxes' figures as shown.
Squish_Inputs Metric_Example() {
    const double distance = Port_Distance(80, 54.5, 110, 0);
    EXPECT_EQ(Fmt_Max8(distance), "25.84180");
    // The dynamic ratio and the volumes are computed from the distance box.
    const double shown = Num(Fmt_Max8(distance));
    const double dcr = Dynamic_CR(shown, 0, 12, 54.5);
    EXPECT_EQ(Fmt_Max8(dcr), "6.215776");
    const double area = Piston_Area(54, true);
    Squish_Inputs in;
    in.Stroke = 54.5;
    in.Rod_Length = 110;
    in.Exhaust_Degrees = 80;
    EXPECT_EQ(Fmt_Max8(Bore_Volume(54, shown, true)), "59.18343");
    in.Cylinder_Volume = Num(Fmt_Max8(Bore_Volume(54, shown, true)));
    in.Dynamic_CR = dcr;
    in.RPM = 9000;
    in.Piston_Area = area;
    EXPECT_EQ(Fmt_Max8(area), "22.90221");
    EXPECT_EQ(Fmt_Max8(area * 0.5), "11.45110");
    in.Squish_Area = Num(Fmt_Max8(area * 0.5));
    in.Squish_Clearance = 1.2;
    EXPECT_EQ(Fmt_Max8(Bowl_Diameter(area, 0.5, true)), "38.18376");
    in.Bowl_Diameter = Num(Fmt_Max8(Bowl_Diameter(area, 0.5, true)));
    return in;
}

}  // namespace

TEST(Port_Timing, SquishVelocityOfTheMetricExample) {
    auto table = std::make_unique<Squish_Table>();
    const Squish_Inputs in = Metric_Example();
    const Squish_Result fine = Squish_Run(in, 0.01, *table, 0);
    EXPECT_EQ(fine.Rows, 8100);
    EXPECT_EQ(Fmt_P3(fine.Max), "21.515");
    EXPECT_EQ(Fmt_P3(fine.Max_Angle), "11.650");
    EXPECT_EQ(Fmt_P3(fine.Sum / fine.Rows), "8.175");
    const Squish_Result coarse = Squish_Run(in, 1, *table, 0);
    EXPECT_EQ(coarse.Rows, 82);
    EXPECT_EQ(rt::Format(coarse.Max, "0.0"), "21.3");
    EXPECT_EQ(rt::Format(coarse.Max_Angle, "0.00"), "11.00");
    EXPECT_EQ(Fmt_P2(coarse.Sum / coarse.Rows), "7.98");
    EXPECT_EQ(table->Row[0][6], 0);
    EXPECT_EQ(Fmt_Max8(Squish_Volume(11.45110, 1.2, true)), "1.374132");
}

TEST(Port_Timing, SquishRunsStayWithinTheTable) {
    auto table = std::make_unique<Squish_Table>();
    Squish_Inputs in = Metric_Example();
    // Exhaust opening at 180: the fine run starts at 175, the coarse one at 180.
    in.Exhaust_Degrees = 180;
    const Squish_Result fine = Squish_Run(in, 0.01, *table, 0);
    EXPECT_GE(fine.Rows, 17600);
    EXPECT_LE(fine.Rows, Squish_Rows);
    EXPECT_NEAR(table->Row[0][1], Piston_Travel(175, 54.5, 110), 1e-12);
    const Squish_Result coarse = Squish_Run(in, 1, *table, 0);
    EXPECT_EQ(coarse.Rows, 182);
    EXPECT_NEAR(table->Row[0][1], 54.5, 1e-12);
    // A far later start at a tiny step still stops at the table's last row.
    const Squish_Result tiny = Squish_Run(in, 0.001, *table, 0);
    EXPECT_EQ(tiny.Rows, Squish_Rows);
    // A step of 0 or a start below -1 makes no row and keeps the angle.
    EXPECT_EQ(Squish_Run(in, 0, *table, 7.5).Rows, 0);
    in.Exhaust_Degrees = -2;
    const Squish_Result none = Squish_Run(in, 1, *table, 7.5);
    EXPECT_EQ(none.Rows, 0);
    EXPECT_EQ(none.Max_Angle, 7.5);
    EXPECT_EQ(none.Max, 0);
}

TEST(Port_Timing, EqualHighestVelocitiesKeepTheEarlierRow) {
    // RPM 0 makes every velocity 0: nothing beats the start, the kept angle stays.
    auto table = std::make_unique<Squish_Table>();
    Squish_Inputs in = Metric_Example();
    in.RPM = 0;
    const Squish_Result r = Squish_Run(in, 1, *table, 42);
    EXPECT_EQ(r.Max, 0);
    EXPECT_EQ(r.Max_Angle, 42);
}

}  // namespace port_timing_test
}  // namespace
