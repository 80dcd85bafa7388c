/*
 * Checks the drag-strip estimate formulas and the horsepower curve generator by calling them
 * directly, with no window involved. Expected figures come from worked examples, from formulas
 * inverted against each other and from sample runs. The curve tests build rows with Curve_Rows and
 * then pass them to Curve_Report, so the report checks rely on the row count and order that the
 * range test pins down. No state is shared between tests, so they can run in any order.
 */
#include "vehicle/et_estimates.h"

#include <QString>
#include <QStringList>
#include <array>
#include <exception>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "common/number_text.h"
#include "vehicle/digital_hp_curve.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace et_estimates_test {

using namespace et;

TEST(ET_Estimates, FiguresOfTheWorkedExamples) {
    struct Case {
        const char* what;
        double value;
        double expected;  // as the worked examples give it, rounded
    } cases[] = {
        {"ET from 2350 lb and 555 HP", ET_From_Power(2350, 555), 9.4237},
        {"ET8", ET_From_Power(2350, 555) / 1.56, 6.0408},
        {"MPH", MPH_From_Power(2350, 555), 145.0993},
        {"MPH8", MPH_From_Power(2350, 555) / 1.23, 117.9669},
        {"MPH behind a converter", MPH_From_Power(2350, 555) * (1 - 3.25 / 100), 140.3836},
        {"MPH8 behind a converter", MPH_From_Power(2350, 555) * (1 - 3.25 / 100) / 1.23, 114.133},
        {"ET from the restored speed", ET_From_MPH(140.3836 / (1 - 3.25 / 100)), 9.3939},
        {"one mph more at 150 mph, 3000 lb", HP_Increase_Per_MPH33(3000, 150), 16.6458},
        {"60 ft time for ET 10", ET60_From_ET(10), 1.42},
        {"60 ft speed", MPH60_From_ET60(1.42), 57.6184},
        {"60 ft g", G60(1.42), 1.8497},
        {"60 ft g, second", G60_Second(1.42), 1.3079},
        {"HP from ET and MPH", HP_From_ET_And_MPH(2350, 145.0993, 9.4237, false), 554.9987},
    };
    // Half a unit of the fourth decimal is the most that rounding can move an expected figure; the
    // 1e-12 leaves room for floating-point error at that limit.
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 0.00005 + 1e-12) << c.what;
    EXPECT_EQ(Fmt_P2(145.0993 * 9.4237), "1367.37");
}

TEST(ET_Estimates, RelationsDerivedByHand) {
    // Power and ET invert each other; so do the trap speed and its power.
    EXPECT_NEAR(HP_From_ET(3000, ET_From_Power(3000, 400)), 400, 400 * 1e-8);
    // A trap speed goes back to power only through its own partner, so the MPH and MPH33 pairs are
    // checked separately.
    EXPECT_NEAR(HP_From_MPH(3000, MPH_From_Power(3000, 400)), 400, 400 * 1e-8);
    EXPECT_NEAR(HP_From_MPH33(3000, MPH33_From_Power(3000, 400)), 400, 400 * 1e-8);
    // 500 lb-ft at 5252 rpm is 500 HP; BMEP = 150.8 x T / CI, = 792000 x HP / (CI x RPM).
    EXPECT_DOUBLE_EQ(HP_From_Torque(500, 5252), 500);
    EXPECT_DOUBLE_EQ(Torque_From_HP(500, 5252), 500);
    EXPECT_NEAR(BMEP_From_Torque(500, 350), 215.428571, 1e-6);
    // 792000 / 5252 is 150.7997, a hair under the torque formula's 150.8.
    EXPECT_NEAR(BMEP_From_HP(500, 350, 5252), 500 * 792000.0 / (350 * 5252), 1e-9);
    // The two constants differ by about 0.0003, which at 500 / 350 shifts the BMEP by about
    // 0.0004, within the 1e-3 allowed.
    EXPECT_NEAR(BMEP_From_HP(500, 350, 5252), BMEP_From_Torque(500, 350), 1e-3);
    // The eighth mile from its speed: 234 / (V8 x 1.23) x 5.825 / 1.56.
    EXPECT_NEAR(ET8_From_MPH8(100), 234.0 / 123 * 5.825 / 1.56, 1e-12);
}

// Dividing a plain double by 0 gives infinity or NaN without throwing, so the formulas have to
// raise for themselves. Any type derived from std::exception satisfies these checks.
TEST(ET_Estimates, ImpossibleInputsRaise) {
    EXPECT_THROW(ET_From_Power(2350, 0), std::exception);
    EXPECT_THROW(Torque_From_HP(500, 0), std::exception);
    EXPECT_THROW(MPH_From_Power(-2350, 555), std::exception);  // a negative base under the cube root
    EXPECT_THROW(ET60_From_ET(0), std::exception);
}

TEST(ET_Estimates, SplitTimesOfTheSampleRuns) {
    struct Case {
        std::array<double, 5> marks;
        const char* peak;
        const char* average;
    } cases[] = {
        {{2.287, 6.341, 9.658, 12.506, 14.864}, "130.99", "98.91"},
        {{2.141, 5.976, 9.322, 12.175, 14.534}, "125.83", "100.46"},
        {{2.056, 5.845, 9.043, 11.801, 14.122}, "136.82", "106.26"},
    };
    for (const Case& c : cases) {
        const Split_HP_Result r = Split_HP(c.marks, 2350);
        // Stops here on a refused run, before Count is used as a divisor.
        ASSERT_TRUE(r.Ok);
        EXPECT_EQ(Fmt_P2(r.Peak), c.peak);
        EXPECT_EQ(Fmt_P2(r.Sum / r.Count), c.average);
        // Power is proportional to weight, so twice 2350 lb must give twice the peak.
        const Split_HP_Result twice = Split_HP(c.marks, 4700);
        EXPECT_NEAR(twice.Peak, 2 * r.Peak, 1e-9);
    }
    // Two equal marks: no horsepower.
    const Split_HP_Result stopped = Split_HP({2, 6, 6, 12, 14}, 2350);
    // The marks are running times, so 6 and 6 make a segment of 0 s. One such segment refuses the
    // whole run, though its other segments are valid.
    EXPECT_FALSE(stopped.Ok);
    EXPECT_EQ(stopped.Peak, 0);
}

// Both ends count as rows: 4700 to 7900 in steps of 50 is 64 steps and 65 rows. Type 1 covers the
// same span around 8000 RPM in steps of 100, hence 33.
TEST(Digital_HP_Curve, RangesStepsAndRowCounts) {
    struct Case {
        int type;
        double rpm;
        size_t rows;
        double first, last;
    } cases[] = {
        {1, 6500, 65, 4700, 7900}, {1, 8000, 33, 6200, 9400}, {5, 9250, 35, 7000, 10400},
        {9, 4000, 44, 2100, 4250}, {10, 4100, 51, 1000, 6000}, {11, 2700, 45, 1000, 5400},
    };
    for (const Case& c : cases) {
        const auto rows = Curve_Rows({c.type, 555, c.rpm, 400, 326.72564});
        // Must stop the test on a mismatch, since front() and back() are undefined on an empty
        // vector.
        ASSERT_EQ(rows.size(), c.rows) << c.type;
        EXPECT_NEAR(rows.front().RPM, c.first, 1e-6) << c.type;
        EXPECT_NEAR(rows.back().RPM, c.last, 1e-6) << c.type;
    }
}

TEST(Digital_HP_Curve, TorqueShapesPeakWhereAsked) {
    // Types 10 and 11 are shaped from the torque of 400, so the horsepower passed is 0.
    const auto ten = Curve_Rows({10, 0, 4100, 400, 326.72564});
    const auto at_4100 = std::find_if(ten.begin(), ten.end(), [](const Curve_Row& r) { return std::abs(r.RPM - 4100) < 1e-6; });
    // Guards the dereference below: find_if returns end() when no row lies at 4100 RPM.
    ASSERT_NE(at_4100, ten.end());
    EXPECT_NEAR(at_4100->Torque, 400, 400 * 1e-4);
    const auto eleven = Curve_Rows({11, 0, 2700, 400, 326.72564});
    const auto peak = std::max_element(eleven.begin(), eleven.end(),
                                       [](const Curve_Row& a, const Curve_Row& b) { return a.Torque < b.Torque; });
    EXPECT_NEAR(peak->RPM, 2700, 1e-6);
}

TEST(Digital_HP_Curve, TableAndChartReports) {
    const auto rows = Curve_Rows({1, 555, 6500, 0, 326.72564});
    const QString table = Curve_Report(rows, false, 0, "HEADER\r\n", "TRAILER");
    const QStringList lines = table.split("\r\n");
    EXPECT_EQ(lines[2], " Horse          RPM         Torque           BMEP_");
    // Torque follows from the power: 414.883 x 5252 / 4700 = 463.610.
    EXPECT_EQ(lines[3], " 414.883       4700        463.610        213.979");
    EXPECT_EQ(lines[3 + 65], "~");
    EXPECT_TRUE(lines[3 + 66].startsWith("Average Horsepower =  "));
    EXPECT_EQ(lines[3 + 68], "Average based on = 65 points");
    EXPECT_TRUE(table.endsWith("TRAILER"));

    const QString chart = Curve_Report(rows, true, 0.5, "HEADER\r\n", "TRAILER");
    // Skips the 8 characters of "HEADER" and its line break. A line break after the last record
    // would add an empty 66th entry to the split.
    const QStringList records = chart.mid(8).split("\r\n");
    ASSERT_EQ(records.size(), 65);
    // The third figure is horsepower times the BSFC of 0.5, half of 414.883.
    EXPECT_EQ(records[0], "Acceleration =  4700 0463.6  207.442  .500");
    EXPECT_FALSE(chart.endsWith("\r\n"));
    // Without BSFC, RPM and torque only.
    EXPECT_EQ(Curve_Report(rows, true, 0, "", "").split("\r\n")[0], "Acceleration =  4700 0463.6");
    // A field that fills its width keeps a blank before it.
    EXPECT_EQ(Curve_Report({{100000, 5000, 12000, 0}}, true, 0, "", ""), "Acceleration = 100000 12000.0");
}

TEST(Digital_HP_Curve, RefusedInputsGiveNoRows) {
    // Types 0 and 12 lie just outside the accepted 1 to 11.
    EXPECT_TRUE(Curve_Rows({0, 555, 6500, 0, 327}).empty());
    EXPECT_TRUE(Curve_Rows({12, 555, 6500, 0, 327}).empty());
    EXPECT_TRUE(Curve_Rows({1, 555, 0, 0, 327}).empty());
    // Rows at or below 0 RPM carry no values and are left out.
    for (const auto& r : Curve_Rows({1, 555, 1000, 0, 327})) EXPECT_GT(r.RPM, 0);
}

TEST(Digital_HP_Curve, NoEngineSizeLeavesOnlyTheBMEPOut) {
    // Power, RPM and torque do not depend on the engine size: the rows stay, the
    // table's BMEP column is empty and the chart-file records are whole.
    const auto sized = Curve_Rows({1, 555, 6500, 0, 326.72564});
    const auto rows = Curve_Rows({1, 555, 6500, 0, 0});
    ASSERT_EQ(rows.size(), sized.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].RPM, sized[i].RPM);
        EXPECT_EQ(rows[i].HP, sized[i].HP);
        EXPECT_EQ(rows[i].Torque, sized[i].Torque);
        // Accepts infinity as well as NaN, so the report has to test for a finite value rather
        // than for one of them.
        EXPECT_FALSE(std::isfinite(rows[i].BMEP));
    }
    const QStringList lines = Curve_Report(rows, false, 0, "H\r\n", "T").split("\r\n");
    // The 15 blanks are the full width of the BMEP column, so a row keeps its length without the
    // figure.
    EXPECT_EQ(lines[3], " 414.883       4700        463.610" + QString(15, ' '));
    EXPECT_EQ(lines[3 + 68], "Average based on = 65 points");
    EXPECT_EQ(Curve_Report(rows, true, 0.5, "", ""), Curve_Report(sized, true, 0.5, "", ""));
}

}  // namespace et_estimates_test
}  // namespace
