// The gearing arithmetic against figures worked out by hand from the formulas.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "test_support.h"
#include "vehicle/gearing.h"

namespace g = gearing;

namespace {

// Calls free functions that turn ratios, tire sizes, speeds and times into gearing figures, and
// compares most results as formatted text, so a case passes when the printed digits agree rather
// than the raw doubles. Bad divisors are expected to surface as rt::Run_Error, while a ratio of 0
// mostly stands for an unused gear and yields 0. The fixture adds nothing to Fresh_Program, and no
// case uses a result of another. The last cases build a whole lap chart as text and check its
// layout and its refusals.
class Gearing : public Fresh_Program {};

// Ten slots with five gears in use; the trailing zeros mark unused gears, and several expected
// figures below depend on these exact values.
const std::array<double, 10> Design_Ratios = {3.25, 2.25, 1.25, 1.00, 0.87, 0, 0, 0, 0, 0};

TEST_F(Gearing, SpeedInEachGearAndZeroForUnusedGears) {
    // Speed is RPM times tire diameter over the product of gear, final drive and 336.135 (63360 /
    // 60π): 6500 * 28.4 / (3.25 * 4.10 * 336.135) = 41.2145 mph.
    const auto speeds = g::Speeds_By_Gear(Design_Ratios, 4.10, 28.4, 6500);
    const char* expected[10] = {"41.21454", "59.53211", "107.15780", "133.94725", "153.96235",
                                "0.00000",  "0.00000",  "0.00000",   "0.00000",   "0.00000"};
    for (size_t k = 0; k < 10; ++k) {
        // Stops the test before the next line dereferences an empty value.
        ASSERT_TRUE(speeds[k].has_value()) << k;
        EXPECT_EQ(Fmt_F5(*speeds[k]), expected[k]) << k;
    }
    // A tire of no size drives nowhere: every used gear reads 0 mph, no division fails.
    const auto flat = g::Speeds_By_Gear(Design_Ratios, 4.10, 0, 6500);
    EXPECT_EQ(*flat[0], 0.0);
    // A final drive of 0 cannot give a speed.
    const auto none = g::Speeds_By_Gear(Design_Ratios, 0, 28.4, 6500);
    EXPECT_FALSE(none[0].has_value());
    // An unused gear still reads 0 with no final drive; only a gear in use comes back empty.
    EXPECT_EQ(*none[5], 0.0);
}

TEST_F(Gearing, EngineSpeedAtARoadSpeed) {
    EXPECT_EQ(Fmt_P2(g::RPM_At_Speed(42.5, 4.10, 28.4)), "2062.38");
    const char* in_gear[5] = {"6702.73", "4640.35", "2577.97", "2062.38", "1794.27"};
    // The gear is folded into the final drive argument, so first gear gives 2062.38 * 3.25 =
    // 6702.73.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(Fmt_P2(g::RPM_At_Speed(42.5, 4.10 * Design_Ratios[k], 28.4)), in_gear[k]);
    EXPECT_EQ(Fmt_P2(g::RPM_At_Speed(42.5, 0, 28.4)), ".00");
    EXPECT_THROW(g::RPM_At_Speed(42.5, 4.10, 0), rt::Run_Error);
}

TEST_F(Gearing, RpmAfterEachShiftAndShiftPoints) {
    // The new RPM is the old one times next ratio over current: 6500 * 2.25 / 3.25 = 4500, and the
    // percentage is that same quotient, 69.23.
    EXPECT_EQ(g::RPM_After_Text(6500, 3.25, 2.25), "4500-69.23%");
    EXPECT_EQ(g::RPM_After_Text(6500, 2.25, 1.25), "3611-55.56%");
    EXPECT_EQ(g::RPM_After_Text(6500, 1.25, 1.00), "5200-80.00%");
    EXPECT_EQ(g::RPM_After_Text(6500, 1.00, 0.87), "5655-87.00%");
    EXPECT_EQ(g::RPM_After_Text(6500, 0.87, 0), "0-0.00%");
    // With both ratios 0 the percentage is dropped altogether; a 0 current ratio before a real
    // gear is an error instead.
    EXPECT_EQ(g::RPM_After_Text(6500, 0, 0), "0");
    EXPECT_THROW(g::RPM_After_Text(6500, 0, 1.5), rt::Run_Error);

    const char* shift[4] = {"8522.22", "10620.00", "7375.00", "6781.61"};
    // The reverse of the drop above: to land on 5900 in second, first must be held to 5900 * 3.25
    // / 2.25 = 8522.22.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(Fmt_P2(g::Shift_RPM(5900, Design_Ratios[k], Design_Ratios[k + 1])), shift[k]);
    EXPECT_EQ(g::Shift_RPM(5900, 0.87, 0), 0.0);
}

TEST_F(Gearing, ConverterSlippageWithAndWithoutATenthGear) {
    // A last argument of 0 counts as a 1:1 top gear. 130 mph then needs 6308.45 RPM, and 1 -
    // 6308.45 / 6500 is 2.947 percent; with 0.7 only 4415.9 is needed, hence 32.06.
    EXPECT_EQ(Fmt_F5(g::Converter_Slippage(130, 6500, 4.10, 28.4, 0)), "2.94687");
    EXPECT_EQ(Fmt_F5(g::Converter_Slippage(130, 6500, 4.10, 28.4, 0.7)), "32.06281");
    EXPECT_THROW(g::Converter_Slippage(130, 0, 4.10, 28.4, 0), rt::Run_Error);
}

TEST_F(Gearing, FinalDriveAndTires) {
    EXPECT_EQ(Fmt_F5(g::Rear_Ratio_Needed(42.5, 6500, 28.4, 3.25)), "3.97599");
    EXPECT_EQ(Fmt_F5(g::Rear_Ratio_Needed(130, 6500, 28.4, 1.00)), "4.22449");
    EXPECT_THROW(g::Rear_Ratio_Needed(0, 6500, 28.4, 1.00), rt::Run_Error);

    const g::Tire_Change c = g::Change_Tires(4.10, 28.4, 29.75);
    EXPECT_EQ(Fmt_F5(c.New_Rear_Gear_Ratio), "4.29489");
    // Percent of the old diameter, negative for a taller tire: (28.4 - 29.75) / 28.4 = -4.75.
    EXPECT_EQ(Fmt_F5(c.Speedometer_Error), "-4.75352");
    EXPECT_THROW(g::Change_Tires(4.10, 0, 29.75), rt::Run_Error);

    // Two sidewalls in inches plus the rim: 2 * 195 * 0.75 / 25.4 + 16 = 27.51575.
    EXPECT_EQ(Fmt_F5(g::Metric_Tire_Diameter(195.0, 75.0, 16.0)), "27.51575");
    // Here 4.10 * 3.25 * 12 / 14.2 = 11.26056.
    EXPECT_EQ(Fmt_F5(g::Effective_Rear_Ratio(4.10, 3.25, 14.2)), "11.26056");
    EXPECT_THROW(g::Effective_Rear_Ratio(4.10, 3.25, 0), rt::Run_Error);
}

TEST_F(Gearing, LapSpeedTimeAndTrackSize) {
    EXPECT_EQ(Fmt_F5(g::Lap_Speed(1.366, 29.56)), "166.35995");
    EXPECT_EQ(Fmt_F5(g::Lap_Speed(1, 58)), "62.06897");  // the speedometer check's mile
    // Lap time and track size invert the lap speed above, so the same three figures must come
    // back.
    EXPECT_EQ(Fmt_F5(g::Lap_Time(1.366, 166.35995)), "29.56000");
    EXPECT_EQ(Fmt_F5(g::Track_Size_Of(166.35995, 29.56)), "1.36600");
    EXPECT_THROW(g::Lap_Speed(1.366, 0), rt::Run_Error);
    EXPECT_THROW(g::Lap_Time(1.366, 0), rt::Run_Error);
}

TEST_F(Gearing, AccelerationsInG) {
    // The time enters squared: 1.225 * 100 / 10.5² = 1.11111.
    EXPECT_EQ(Fmt_F5(g::Skid_Pad_Gs(100, 10.5)), "1.11111");
    EXPECT_EQ(Fmt_F5(g::Skid_Pad_Gs(100, 29.56)), "0.14019");
    EXPECT_EQ(Fmt_F5(g::Cornering_Gs(42.5, 100)), "1.20757");
    EXPECT_EQ(Fmt_F5(g::Cornering_Gs(60, 300)), "0.80226");
    // The 60 is a distance in feet here, 2 * 60 / 1.1² / 32.174, but a speed in mph for
    // Average_Speed_Change_Gs: 88 ft/s over 3 s.
    EXPECT_EQ(Fmt_F5(g::Average_Acceleration_Gs(60, 1.1)), "3.08241");
    EXPECT_EQ(Fmt_F5(g::Average_Acceleration_Gs(1320, 9.9)), "0.83720");
    EXPECT_EQ(Fmt_F5(g::Average_Speed_Change_Gs(60, 3.0)), "0.91171");
    EXPECT_THROW(g::Skid_Pad_Gs(100, 0), rt::Run_Error);
    EXPECT_THROW(g::Cornering_Gs(60, 0), rt::Run_Error);
}

QStringList F5(const std::array<double, 10>& r) {
    QStringList out;
    for (double v : r) out << Fmt_F5(v);
    return out;
}

TEST_F(Gearing, FirstGearEstimatesAndRatioSeries) {
    EXPECT_EQ(Fmt_F5(g::First_Gear_Needed(42.5, 195.0, 1295, false)), "6.39961");
    // The flag divides the same result, 42.5 * 195 / 1295, by 1.8.
    EXPECT_EQ(Fmt_F5(g::First_Gear_Needed(42.5, 195.0, 1295, true)), "3.55534");

    EXPECT_EQ(F5(g::Ratio_Series_Down(3.0, 0.8125)),
              QStringList({"3.00000", "2.43750", "1.98047", "1.60913", "1.30742", "1.06228", "0.86310", "0.70127",
                           "0.56978", "0.46295"}));
    // The given ratio is the tenth gear and the series is built back by division: 0.5 / 0.8125 =
    // 0.61538 for the ninth.
    EXPECT_EQ(F5(g::Ratio_Series_Up(0.5, 0.8125)),
              QStringList({"3.24011", "2.63259", "2.13898", "1.73792", "1.41206", "1.14730", "0.93218", "0.75740",
                           "0.61538", "0.50000"}));
    EXPECT_THROW(g::Ratio_Series_Up(0.5, 0), rt::Run_Error);

    // Five gears have four steps, so the drop is the fourth root of 0.8 / 3.25, or 0.70437.
    const double drop = g::Spread_Drop(3.25, 0.8, 5);
    EXPECT_EQ(Fmt_F5(drop * 100), "70.43713");
    // The fifth gear of the series lands on the high gear.
    EXPECT_EQ(Fmt_F5(g::Ratio_Series_Down(3.25, drop)[4]), "0.80000");
    EXPECT_THROW(g::Spread_Drop(0, 0.8, 5), rt::Run_Error);
    EXPECT_THROW(g::Spread_Drop(-3.25, 0.8, 5), rt::Run_Error);
}

TEST_F(Gearing, RatiosFromToothCounts) {
    const std::array<double, 10> cluster = {14, 15, 17, 19, 21, 10, 25, 27, 0, 0};
    const std::array<double, 10> output = {34, 31, 29, 27, 25, 10, 21, 19, 0, 0};
    // Output teeth over cluster teeth, times the input pair: 34 / 14 * 10 / 10 = 2.42857.
    EXPECT_EQ(F5(g::Tooth_Count_Ratios(cluster, output, 10, 10)),
              QStringList({"2.42857", "2.06667", "1.70588", "1.42105", "1.19048", "1.00000", "0.84000", "0.70370",
                           "0.00000", "0.00000"}));
    // A zero count on either side gives 0; the input reduction scales every gear.
    std::array<double, 10> one_side = cluster;
    one_side[0] = 0;
    EXPECT_EQ(g::Tooth_Count_Ratios(one_side, output, 10, 10)[0], 0.0);
    EXPECT_EQ(Fmt_F5(g::Tooth_Count_Ratios(cluster, output, 20, 10)[5]), "2.00000");
    EXPECT_THROW(g::Tooth_Count_Ratios(cluster, output, 10, 0), rt::Run_Error);
}

// ---- the lap-speed chart

QStringList Lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

TEST_F(Gearing, LapChartRowsRunDownThreeColumns) {
    // The size is passed as a number for the arithmetic and as text for the heading.
    const g::Lap_Chart c = g::Build_Lap_Chart(1.366, "1.366", 23.0, 30.0, 0.025);
    ASSERT_FALSE(c.Fault);
    const QStringList lines = Lines(c.Text);
    EXPECT_EQ(lines[0], "Track Size is 1.366 Miles");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Lap Time      MPH     |  Lap Time      MPH     |  Lap Time      MPH_");
    // 281 lap times in 94 rows (the last line is empty after the last CR LF).
    ASSERT_EQ(lines.size(), 3 + 94 + 1);
    // Times run down a column first, so neighbours in a row lie 94 steps apart: 23.000 + 94 *
    // 0.025 = 25.350.
    EXPECT_EQ(lines[3], " 23.000    213.80870  |   25.350    193.98817  |   27.700    177.53069");
    // 94 rows hold 282 cells for 281 times, so the last cell runs one step past the end, to
    // 30.025.
    EXPECT_EQ(lines[96], " 25.325    194.17966  |   27.675    177.69106  |   30.025    163.78351");
    EXPECT_EQ(lines[97], "");
}

TEST_F(Gearing, LapChartRefusesTooManyTimesAndAnEmptyRange) {
    // 7 / 0.001 + 1 = 7001 times, above the limit.
    const g::Lap_Chart many = g::Build_Lap_Chart(1.366, "1.366", 23.0, 30.0, 0.001);
    EXPECT_TRUE(many.Fault);
    EXPECT_EQ(many.Text,
              "\r\nYou can generate no more than 2050 lines and you want 7001.0\r\n"
              "You can increase your Every xx Seconds or Start Seconds or decrease you End Seconds\r\n\r\n");

    // Covers a start above the end and one equal to it.
    for (double start : {30.0, 23.0}) {
        const g::Lap_Chart backwards = g::Build_Lap_Chart(1.366, "1.366", start, 23.0, 0.025);
        EXPECT_TRUE(backwards.Fault);
        EXPECT_EQ(backwards.Text, "\r\nYour Starting Seconds is greater than or equal to your Ending Seconds\r\n\r\n");
    }

    // Exactly 2050 lap times are charted: 684 rows (2052 times, two past the end).
    const g::Lap_Chart full = g::Build_Lap_Chart(1, "1", 1, 2050, 1);
    ASSERT_FALSE(full.Fault);
    EXPECT_EQ(Lines(full.Text).size(), 3 + 684 + 1);

    // A step of 0 or below never reaches the end: refused without a count.
    for (double step : {0.0, -0.025}) {
        const g::Lap_Chart stuck = g::Build_Lap_Chart(1.366, "1.366", 23.0, 30.0, step);
        EXPECT_TRUE(stuck.Fault);
        EXPECT_TRUE(stuck.Text.startsWith("\r\nYou can generate no more than 2050 lines and you want \r\n"));
    }
}

}  // namespace
