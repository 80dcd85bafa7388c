// The air-flow maps of the blower window as computation: the grid, the rows of the
// worked engine, the report to the character, the graph points, the range and its
// rounding, the Max RPM rule, the unit refusal and the refusals of bad divisors.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "poweradders/blower_maps.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace blower_maps_test {

namespace {

using namespace blower;

// The worked engine: 350 cubic inches, four-stroke, VE 0.85, one turbo, CFM;
// air at 59 F and 29.92 inHg, blower efficiency 0.75, intercooler outlet 100 F
// with a loss of 1.5 psi.
Map_Inputs Worked() {
    // The fields not set here keep their defaults, and the expected figures depend on those too:
    // CFM, four-stroke, no tables, and columns from 1000 to 14000 RPM by 500. A changed default
    // would therefore upset many tests below.
    Map_Inputs in;
    in.Cubic_Inches = 350;
    in.Volumetric_Efficiency = 0.85;
    in.BSAC = 6.1;
    in.Number_of_Turbos = 1;
    in.Blower_Efficiency = 0.75;
    in.Temperature = 59;
    in.Barometer = 29.92;
    in.IC_Out_Temp = 100;
    in.IC_Pressure_Loss = 1.5;
    return in;
}

// Gives the tests two views of the latest report. Both split Shared.Report_Text anew when called,
// so they follow whatever Build_Flow_Report wrote last, and a line wanted from an earlier report
// must be fetched before the next one is built.
class Flow_Maps : public Fresh_Program {
protected:
    QStringList Report_Lines() const { return Shared.Report_Text.split(Shared.CR_LF); }
    // The first line that begins with Start.
    QString Line_Starting(const QString& start) const {
        for (const QString& l : Report_Lines())
            if (l.startsWith(start)) return l;
        // No match gives an empty string, which one test uses to show that a line is absent.
        return QString();
    }
};

TEST_F(Flow_Maps, GridSizes) {
    const std::vector<double> ratios = Ratio_Rows();
    // From 1.0 to 8.0 in tenths is 70 steps, hence 71 rows.
    ASSERT_EQ(ratios.size(), 71u);
    EXPECT_EQ(ratios.front(), 1.0);
    EXPECT_LT(ratios.back(), 8.0);  // the sum of 70 tenths stays just below 8
    EXPECT_EQ(Fmt_P1(ratios.back()), "8.0");
    const std::vector<double> boosts = Boost_Rows();
    // One row for each whole psi from 2 to 100.
    ASSERT_EQ(boosts.size(), 99u);
    EXPECT_EQ(boosts.front(), 2.0);
    EXPECT_EQ(boosts.back(), 100.0);

    // The number of steps above 1000 RPM goes to the nearest whole number, and the first column
    // adds one. For 13999 by 500, 12999 / 500 = 25.998 gives 26 steps, so 27 columns ending at
    // 14000, above the maximum asked for. For 7250, 6250 / 500 = 12.5 is an exact half and gives
    // 12 steps, ending at 7000.
    struct Case {
        int max_rpm, step;
        size_t columns;
        int last;
    } cases[] = {
        {14000, 500, 27, 14000}, {13999, 500, 27, 14000}, {7250, 500, 13, 7000},
        {6300, 100, 54, 6300},   {2000, 250, 5, 2000},    {27500, 500, 54, 27500},
    };
    for (const Case& c : cases) {
        const std::vector<int> cols = RPM_Columns(c.max_rpm, c.step);
        ASSERT_EQ(cols.size(), c.columns) << c.max_rpm << " by " << c.step;
        EXPECT_EQ(cols.front(), 1000);
        EXPECT_EQ(cols.back(), c.last) << c.max_rpm << " by " << c.step;
    }
    // A step of zero yields no columns instead of a division by zero.
    EXPECT_TRUE(RPM_Columns(14000, 0).empty());
    // The limit is where a 54th column falls: 1000 + 53 x 100 = 6300, and 1000 + 53 x 250 = 14250.
    EXPECT_EQ(Max_RPM_Limit_For(100), 6300);
    EXPECT_EQ(Max_RPM_Limit_For(250), 14250);
}

TEST_F(Flow_Maps, MaxRPMRule) {
    // An empty message and an empty box text mean the entry is accepted and the box is left as
    // typed. Both ends of the range are allowed, 7250.9 is cut to 7250 rather than rounded, and a
    // box without a number is treated like one below 2000.
    struct Case {
        std::optional<double> box;
        int limit;
        int16_t max_rpm;
        const char* message;
        const char* box_text;
    } cases[] = {
        {14000, 27500, 14000, "", ""},
        {14000, 6300, 6300, "Max RPM Greater Than 6300 -- Max Set to 6300", "6300"},
        {1500, 27500, 2000, "Max RPM Less Than 2000 -- Max Set to 2000.", "2000"},
        {2000, 27500, 2000, "", ""},
        {27500, 27500, 27500, "", ""},
        {7250.9, 27500, 7250, "", ""},
        {std::nullopt, 27500, 2000, "Max RPM Less Than 2000 -- Max Set to 2000.", "2000"},
    };
    for (const Case& c : cases) {
        const Max_RPM_Rule r = Check_Max_RPM(c.box, c.limit);
        // An empty box shows as -1 in the failure output, a value no row uses.
        EXPECT_EQ(r.Max_RPM, c.max_rpm) << c.box.value_or(-1);
        EXPECT_EQ(r.Message, c.message) << c.box.value_or(-1);
        EXPECT_EQ(r.Box_Text, c.box_text) << c.box.value_or(-1);
    }
}

TEST_F(Flow_Maps, WorkedBoostRows) {
    const Map_Inputs in = Worked();
    const Boost_Row br = Compute_Boost_Row(Map_Kind::BR, 10, in);
    // Absolute outlet pressure over inlet pressure: 1 + 10 / 14.696 = 1.68046, with 14.696 psi for
    // 29.92 inHg.
    EXPECT_NEAR(br.Ratio, 1.68046, 1e-5);
    EXPECT_NEAR(br.Outlet_Temp, 168.497, 1e-3);
    // The pressure ratio reduced by the heating, in absolute temperatures: 1.6805 x (59 + 460) /
    // (168.5 + 460) is about 1.388.
    EXPECT_NEAR(br.Blower_Density, 1.38771, 1e-5);
    EXPECT_NEAR(br.Air_Density, 0.0631804, 1e-7);
    // Without an intercooler the blower's density ratio is the whole gain, so the two are exactly
    // equal.
    EXPECT_EQ(br.Density_Ratio, br.Blower_Density);
    const Boost_Row ic = Compute_Boost_Row(Map_Kind::BR_IC, 10, in);
    // Cooling raises the density and the pressure loss lowers it: (168.5 + 460) / (100 + 460) x
    // (24.696 - 1.5) / 24.696 is about 1.054.
    EXPECT_NEAR(ic.IC_Density, 1.05415, 1e-5);
    // The product of the two stages: 1.38771 x 1.05415 = 1.46285.
    EXPECT_NEAR(ic.Density_Ratio, 1.46285, 1e-5);
    // The first and last boost rows' pressure ratios.
    EXPECT_EQ(rt::Format(Compute_Boost_Row(Map_Kind::BR, 2, in).Ratio, ".0000"), "1.1361");
    EXPECT_EQ(rt::Format(Compute_Boost_Row(Map_Kind::BR, 100, in).Ratio, ".0000"), "7.8046");
}

TEST_F(Flow_Maps, IntercoolerWarmerThanTheChargeLeavesThePressureLossOnly) {
    Map_Inputs in = Worked();
    in.IC_Out_Temp = 2000;  // above every row's blower outlet temperature
    // With no pressure loss the temperature is the one thing left that could move the factor. An
    // intercooler must not heat the charge, so the factor stays at exactly 1 instead of dropping
    // below it.
    in.IC_Pressure_Loss = 0;
    for (double boost : {2.0, 10.0, 100.0}) {
        const Boost_Row br = Compute_Boost_Row(Map_Kind::BR, boost, in);
        const Boost_Row ic = Compute_Boost_Row(Map_Kind::BR_IC, boost, in);
        EXPECT_EQ(ic.IC_Density, 1.0) << boost;
        EXPECT_EQ(ic.Density_Ratio, br.Density_Ratio) << boost;
    }
}

TEST_F(Flow_Maps, PRReportHeadRowsAndFoot) {
    const Map_Inputs in = Worked();
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::PR, in));
    ASSERT_TRUE(Shared.Report_Text.startsWith(Shared.Report_Header));
    const QStringList lines = Shared.Report_Text.mid(Shared.Report_Header.size()).split(Shared.CR_LF);
    QString rpm_fields;
    // One field of seven characters for each of the 27 columns; the same text serves the head and
    // the foot.
    for (int rpm = 1000; rpm <= 14000; rpm += 500) rpm_fields += QString::number(rpm).rightJustified(7);
    const QStringList head = {
        "Engine Size = 350.000        Type Engine = 4-Stroke",
        "Volumetric Efficiency = .850",
        "Number of Turbos = 1",
        "Units for Output Flow = CFM_",
        "_",
        "     Boost  Pressure                RPM        Flow per Turbo_",
        "   PSI  BARS Ratio" + rpm_fields + "_",
    };
    // Makes sure the rows indexed below exist: the head, 71 ratio rows and at least four lines of
    // foot.
    ASSERT_GE(lines.size(), head.size() + 71 + 4);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // First row: no boost; the ratio-2.0 row holds 860.8 at 5000 RPM (the ninth column).
    const QString first = lines[head.size()];
    // The three leading fields are 7, 6 and 5 characters wide, so the flows begin at position 18
    // and column n at 18 + 7n, counting from 0.
    EXPECT_EQ(first.left(18), "   .000  .000  1.0");
    EXPECT_EQ(first.size(), 18 + 27 * 7);
    // Ten rows of a tenth each above 1.0 is ratio 2.0, that is, one atmosphere of boost.
    const QString two = lines[head.size() + 10];
    EXPECT_EQ(two.left(18), " 14.696 1.013  2.0");
    // 350 x 0.85 / 3456 x 5000 x 2.0 = 860.8 CFM.
    EXPECT_EQ(two.mid(18 + 8 * 7, 7), "  860.8");
    // CFM scales with the RPM alone: 2000 RPM is twice 1000 RPM.
    EXPECT_EQ(two.mid(18, 7), "  172.2");
    // Position 32 is 18 + 2 x 7, the third column, which is 2000 RPM.
    EXPECT_EQ(two.mid(32, 7), "  344.3");
    EXPECT_EQ(lines[head.size() + 70].mid(13, 5), "  8.0");
    const QStringList foot = {"   PSI  BARS Ratio" + rpm_fields + "^",
                              "     Boost  Pressure                RPM        Flow per Turbo^", "", "", ""};
    // The foot repeats the two heading lines in reverse order, so the field names stand next to
    // the rows. The last empty entry comes from splitting after the final line break.
    EXPECT_EQ(lines.mid(head.size() + 71), foot);
}

TEST_F(Flow_Maps, BoostReportRowsToTheCharacter) {
    const Map_Inputs in = Worked();
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::BR, in));
    EXPECT_EQ(Line_Starting("Volumetric Efficiency"), "Volumetric Efficiency = .850      Blower Efficiency = .750");
    EXPECT_EQ(Line_Starting("   PSI").left(41), "   PSI  BARS  Ratio   Temp  Ratio Density");
    const QString row = Line_Starting(" 10.00");
    // This map has 41 characters before the first flow, against 18 in the pressure ratio map, so
    // the column offsets below start there.
    EXPECT_EQ(row.left(41), " 10.00  .689 1.6805 168.50 1.3877 0.06318");
    // The flow at ratio 1, 430.4 CFM at 5000 RPM, times the density ratio and not the pressure
    // ratio: 430.4 x 1.3877 = 597.3.
    EXPECT_EQ(row.mid(41 + 8 * 7, 7), "  597.3");
    const QStringList lines = Report_Lines();
    EXPECT_TRUE(lines.contains("     Boost  Pressure Output Blower  Air                    RPM        Flow per Turbo^"));

    ASSERT_TRUE(Build_Flow_Report(Map_Kind::BR_IC, in));
    EXPECT_EQ(Line_Starting("InterCooler"), "InterCooler Outlet Temp = 100.000      InterCooler Pressure Loss = 1.500");
    // Boost has one decimal in this map where the map without intercooler has two, which makes
    // room for the two extra density columns.
    const QString ic = Line_Starting(" 10.0");
    EXPECT_EQ(ic.left(50), " 10.0  .689 1.680 168.50 1.388 0.06318 1.054 1.463");
    // 430.4 x 1.46285 = 629.6: the flow follows the combined density ratio.
    EXPECT_EQ(ic.mid(50 + 8 * 7, 7), "  629.6");
    // The head and the foot of this map are spaced differently. Two blanks before PSI find the
    // head line and three find the foot line, so one search cannot hit the other.
    EXPECT_EQ(Line_Starting("  PSI").left(50), "  PSI  BARS Ratio   Temp Ratio Density Ratio Ratio");
    EXPECT_EQ(Line_Starting("   PSI  BARS  Ratio").left(48), "   PSI  BARS  Ratio   Temp  Ratio Density  Ratio");
    EXPECT_TRUE(Report_Lines().contains(
        "     Boost  Pressure Output Blower  Air     IC                   RPM        Flow per Turbo^"));
    EXPECT_TRUE(Report_Lines().contains(
        "    Boost Pressure Output Blower Air    IC  Density                RPM        Flow per Turbo_"));
}

TEST_F(Flow_Maps, HorsepowerUnitHeadsTheBSACAndHPPerTurbo) {
    Map_Inputs in = Worked();
    in.Unit = HP_Unit;
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::PR, in));
    EXPECT_EQ(Line_Starting("BSAC = "), "BSAC = 6.100");
    EXPECT_EQ(Line_Starting("Units"), "Units for Output Flow = HP from BSAC and lbs/min -- Raised Temperature_");
    EXPECT_TRUE(Report_Lines().contains("     Boost  Pressure                RPM         HP per Turbo_"));
    // 860.82 CFM x 0.069 x 60 / 6.1 = 584.2 HP at ratio 2.0 and 5000 RPM.
    EXPECT_EQ(Line_Starting(" 14.696").mid(18 + 8 * 7, 7), "  584.2");
    // The boost maps keep "Flow per Turbo" and show no BSAC.
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::BR, in));
    EXPECT_EQ(Line_Starting("BSAC"), "");
    EXPECT_TRUE(Report_Lines().contains(
        "     Boost  Pressure Output Blower  Air                    RPM        Flow per Turbo_"));
}

TEST_F(Flow_Maps, STPUnitRefusedByTheBoostMapsOnly) {
    Map_Inputs in = Worked();
    in.Unit = STP_Unit;
    EXPECT_FALSE(Build_Flow_Report(Map_Kind::BR, in));
    // The refusal comes while the head is being written, so the text breaks off after the label of
    // the unit. A caller has to go by the returned value, since Report_Text is not empty.
    EXPECT_TRUE(Shared.Report_Text.endsWith("Units for Output Flow = "));
    EXPECT_FALSE(Build_Flow_Report(Map_Kind::BR_IC, in));
    EXPECT_TRUE(Build_Flow_Report(Map_Kind::PR, in));
    EXPECT_TRUE(Shared.Report_Text.contains("lbs/min -- (STP) Standard Temperature and Pressure_"));
}

TEST_F(Flow_Maps, UnitsAndTheirFields) {
    // 1000 CFM in every unit, and each unit's field pattern on both sides of its limit.
    struct Case {
        int unit;
        const char* value_1000;
        // The small values in the first four rows lie just under a limit and still round to the
        // finer pattern: 9999.94 gives 9999.9. At the limit itself one decimal is dropped, so the
        // field does not grow wider.
        double small, large;
        const char* small_text;
        const char* large_text;
    } cases[] = {
        {0, "1000.0", 9999.94, 10000, "9999.9", "10000"},
        {1, "69.00", 999.994, 1000, "999.99", "1000.0"},
        {2, "28.317", 99.9994, 100, "99.999", "100.00"},
        {3, "0.4719", 9.99994, 10, "9.9999", "10.000"},
        {4, "75.60", 12.5, 1234.5, "12.50", "1234.5"},
        {5, "0.5216", 0.5, 12.5, "0.5000", "12.500"},
        {6, "1877.9", 12.34, 12345.6, "12.3", "12346"},
        {7, "1699.0", 12.34, 12345.6, "12.3", "12346"},
        {8, "678.7", 499.994, 500, "499.99", "500.0"},
    };
    Map_Inputs in = Worked();
    for (const Case& c : cases) {
        // The unit goes in twice: To_Unit takes it from the inputs and Format_Flow as an argument.
        // They must agree, or a value would be printed in another unit's pattern.
        in.Unit = c.unit;
        // The 6.1 is the BSAC, which the horsepower row divides by: 1000 x 0.069 x 60 / 6.1 =
        // 678.7.
        EXPECT_EQ(Format_Flow(c.unit, To_Unit(in, 1000, 6.1)), c.value_1000) << c.unit;
        EXPECT_EQ(Format_Flow(c.unit, c.small), c.small_text) << c.unit;
        EXPECT_EQ(Format_Flow(c.unit, c.large), c.large_text) << c.unit;
    }
}

TEST_F(Flow_Maps, RotaryDoublesEveryFlow) {
    Map_Inputs four = Worked();
    Map_Inputs rotary = four;
    rotary.Rotary = true;
    // The result is one curve per RPM column, each with a point for every pressure ratio, and X is
    // the flow. The volumetric efficiency is passed beside the inputs.
    const auto curves4 = PR_Curves(four, four.Volumetric_Efficiency);
    const auto curvesR = PR_Curves(rotary, rotary.Volumetric_Efficiency);
    ASSERT_EQ(curves4.size(), 27u);
    for (size_t c = 0; c < curves4.size(); ++c) {
        ASSERT_EQ(curves4[c].size(), 71u);
        for (size_t p = 0; p < curves4[c].size(); ++p) EXPECT_DOUBLE_EQ(curvesR[c][p].X, 2 * curves4[c][p].X);
    }
    for (Map_Kind kind : {Map_Kind::BR, Map_Kind::BR_IC}) {
        const auto dots4 = Boost_Dots(kind, four);
        const auto dotsR = Boost_Dots(kind, rotary);
        // The boost maps return one flat list instead of curves: 99 boosts by 27 columns.
        ASSERT_EQ(dots4.size(), 99u * 27u);
        for (size_t i = 0; i < dots4.size(); ++i) EXPECT_DOUBLE_EQ(dotsR[i].X, 2 * dots4[i].X);
    }
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::BR, rotary));
    // Twice the 597.3 CFM of the four-stroke engine in the same cell.
    EXPECT_EQ(Line_Starting(" 10.00").mid(41 + 8 * 7, 7), " 1194.6");
}

TEST_F(Flow_Maps, TablesFeedTheColumnsAndTheHead) {
    Map_Inputs in = Worked();
    in.Use_VE_Table = true;
    // With a step of 500, row i belongs to 1000 + 500 x i RPM, so 8 is 5000 RPM and 26 is 14000,
    // the last column in use. The whole table is filled, so the rows changed below are the only
    // ones that stand out.
    for (int i = 0; i < Table_Size; ++i) in.VE_Table[size_t(i)] = 0.5;
    in.VE_Table[8] = 1.0;      // the 5000 RPM row
    in.VE_Table[9] = std::nullopt;  // no number: 5500 RPM goes on with 5000's value
    in.VE_Table[26] = 0.9;     // the head shows row 26
    ASSERT_TRUE(Build_Flow_Report(Map_Kind::PR, in));
    // The head takes its value from the table's row 26, not the 0.85 of the box.
    EXPECT_EQ(Line_Starting("Volumetric Efficiency"), "Volumetric Efficiency = .900");
    const QString two = Line_Starting(" 14.696");
    EXPECT_EQ(two.mid(18 + 7 * 7, 7), "  455.7");  // 4500 RPM at 0.5
    EXPECT_EQ(two.mid(18 + 8 * 7, 7), " 1012.7");  // 5000 RPM at 1.0
    EXPECT_EQ(two.mid(18 + 9 * 7, 7), " 1114.0");  // 5500 RPM keeps 1.0
    // The boost-map graph uses the box's VE for every column, its report the table.
    const auto with = Boost_Dots(Map_Kind::BR, in);
    // Nothing but this switch changes between the two lists of dots, so equal flows prove that the
    // graph ignores the table.
    in.Use_VE_Table = false;
    const auto without = Boost_Dots(Map_Kind::BR, in);
    ASSERT_EQ(with.size(), without.size());
    for (size_t i = 0; i < with.size(); ++i) EXPECT_EQ(with[i].X, without[i].X);
}

TEST_F(Flow_Maps, RefusalsNameTheBox) {
    struct Case {
        Map_Kind kind;
        // Plain function pointers suffice because the lambdas capture nothing; each one ruins an
        // otherwise good set of inputs.
        void (*spoil)(Map_Inputs&);
        const char* starts;
    } cases[] = {
        {Map_Kind::PR, [](Map_Inputs& in) { in.Number_of_Turbos = 0; }, "Number of Turbos"},
        {Map_Kind::BR, [](Map_Inputs& in) { in.Blower_Efficiency = 0; }, "Blower Efficiency"},
        {Map_Kind::BR_IC, [](Map_Inputs& in) { in.Blower_Efficiency = std::nullopt; }, "Blower Efficiency"},
        {Map_Kind::BR, [](Map_Inputs& in) { in.Barometer = 0; }, "Barometric Pressure"},
        {Map_Kind::PR, [](Map_Inputs& in) { in.Unit = HP_Unit; in.BSAC = 0; }, "B S A C"},
        {Map_Kind::BR,
         [](Map_Inputs& in) {
             in.Unit = HP_Unit;
             in.Use_BSAC_Table = true;
             // Good values everywhere first, so that row 4, at 1000 + 4 x 500 = 3000 RPM, is the
             // one at fault. An empty BSAC row is refused, whereas an empty VE row goes on with
             // the value before it.
             for (auto& v : in.BSAC_Table) v = 6.0;
             in.BSAC_Table[4] = std::nullopt;
         },
         "B S A C - RPMs Table, 3000 RPM"},
    };
    for (const Case& c : cases) {
        Map_Inputs in = Worked();
        // The unspoilt inputs must pass for this kind of map, so a refusal afterwards can come
        // only from the one change.
        EXPECT_EQ(Refusal(c.kind, in), "");
        c.spoil(in);
        EXPECT_TRUE(Refusal(c.kind, in).startsWith(c.starts)) << Refusal(c.kind, in).toStdString();
    }
    // What the PR map does not divide by is no reason to refuse it.
    Map_Inputs in = Worked();
    in.Blower_Efficiency = 0;
    in.Barometer = std::nullopt;
    EXPECT_EQ(Refusal(Map_Kind::PR, in), "");
    // A BSAC row beyond the columns in use does not matter.
    in.Unit = HP_Unit;
    in.Use_BSAC_Table = true;
    for (auto& v : in.BSAC_Table) v = 6.0;
    // Row 53 is 1000 + 53 x 500 = 27500 RPM, far above the 14000 at which the columns end.
    in.BSAC_Table[53] = 0;
    EXPECT_EQ(Refusal(Map_Kind::PR, in), "");
}

TEST_F(Flow_Maps, RangeRoundingOverridesAndTitles) {
    struct Case {
        // The range goes up to the next step: tenths for the small values, whole numbers for those
        // from 12 to 49.2, and tens from 50 on. A value already on a step moves up as well, so 12
        // becomes 13 and 50 becomes 60, which leaves room beyond the highest point.
        double x, rounded;
    } cases[] = {{2.34, 2.4}, {5.96, 6.0}, {12.3, 13}, {12, 13}, {49.2, 50}, {50, 60}, {120, 130}, {123, 130}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Round_Range(c.x), c.rounded) << c.x;

    const Map_Inputs in = Worked();
    // 350 x 0.85 / 3456 x (14000 x 8) = 9640.9 CFM, raised to 9650.
    const Flow_Range r = Flow_Map_Range(in, 0.85, Range_Factor(Map_Kind::PR, in), 0.0, std::nullopt);
    EXPECT_DOUBLE_EQ(r.XHigh, 9650);
    EXPECT_DOUBLE_EQ(r.YHigh, 8.0);
    EXPECT_EQ(r.Title, "RPM ---> 1000 to 14000 by 500");
    // A range given for Y replaces the usual 8.0.
    EXPECT_DOUBLE_EQ(Flow_Map_Range(in, 0.85, 1000, -5.0, 3.0).YHigh, 3.0);
    // A positive range given for X is used as it stands, without rounding, which would have made
    // 250 into 260. The 0.0 passed further up left the range to be calculated.
    EXPECT_DOUBLE_EQ(Flow_Map_Range(in, 0.85, 1000, 250.0, std::nullopt).XHigh, 250);
    // 7 x 14000 x 0.8 x 0.75 = 58800, where the pressure ratio map has 14000 x 8 = 112000: the
    // blower efficiency enters into the factor here.
    EXPECT_DOUBLE_EQ(Range_Factor(Map_Kind::BR, in), 7 * 14000 * 0.8 * 0.75);
    EXPECT_EQ(Graph_Title2(Map_Kind::BR, in, 0.85),
              "Engine Size = 350.000   4-Stroke   VE = .850   Blower Eff. = .750   # of Turbos = 1");
}

TEST_F(Flow_Maps, RPMColours) {
    // Colours go with whole thousands of RPM. Speeds in between, such as 1100 or 16500, share one
    // fallback colour, which is also the colour of 14000, so colour alone does not tell those
    // curves apart.
    struct Case {
        int rpm;
        RGB colour;
    } cases[] = {
        {1000, {128, 128, 128}}, {5000, {210, 105, 30}},  {14000, {210, 180, 140}}, {16000, {255, 20, 147}},
        {16500, {210, 180, 140}}, {18500, {210, 180, 140}}, {27000, {255, 255, 96}}, {27500, {210, 180, 140}},
        {1100, {210, 180, 140}},
    };
    for (const Case& c : cases) EXPECT_EQ(RPM_Color(c.rpm), c.colour) << c.rpm;
}

}  // namespace

}  // namespace blower_maps_test
}  // namespace
