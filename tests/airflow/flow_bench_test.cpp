// The flow bench without its window: the calculation by mode, the default port
// areas, the two text reports and the graph data, against figures worked by hand.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "airflow/flowbench/flow_bench.h"
#include "airflow/flowbench/flow_graphs.h"
#include "airflow/flowbench/flow_report.h"
#include "airflow/valves/valve_geometry.h"
#include "common/shared_values.h"
#include "test_support.h"

namespace {

using airflow::Flow_Mode;

// The design intake: valve 2.02, stem .3415, throat .91 of the valve, one valve, 28 inches.
airflow::Flow_Side Design_Intake(double count = 1) {
    airflow::Flow_Side s;
    s.Valve_Dia = 2.02;
    s.Count = count;
    // This is the area of one valve, whatever the count: pi / 4 x ((2.02 x .91)^2 - .3415^2) =
    // 2.56225. The calculation applies Count itself, so multiplying here as well would count the
    // valves twice.
    s.Throat_Area = airflow::Throat_Area_One_Valve(airflow::Throat_Entry::Percent_Of_Valve, 2.02, 0.91, 0.3415);
    s.Ideal_Flow = airflow::Ideal_Flow_Per_Sq_In(28);
    return s;
}

// One call of Calculate_Flow_Row and the texts it must give. The results are compared as text, so
// the number of decimals and the missing leading zero are part of what is tested.
struct Row_Case {
    Flow_Mode mode;
    double count, lift, flow;
    const char* first;   // nullptr: not formed
    const char* second;
};

// The same 85 CFM at lift .1 goes through the five modes, which differ in the area they divide by
// and in the pair of results they give. The later cases separate a result of zero from no result:
// no flow at lift 1.0 gives ".000" and "0.0", while a lift or valve count of 0 leaves no area to
// divide by and gives empty optionals.
TEST(Flow_Bench, Calculate_Row_By_Mode) {
    EXPECT_NEAR(airflow::Ideal_Flow_Per_Sq_In(28), 145.9573, 5e-5);
    // Q = 85 at lift .1: throat fps 85 / (A / 144) / 60 = 79.6175; curtain DC
    // 85 / (pi 2.02 x 145.957 x .1) = .9176814; curtain fps 321.4615; throat DC
    // .2272855; valve fps 63.6557, valve DC .1817191; per sq. in. 33.174 and 26.523.
    const std::vector<Row_Case> cases = {
        {Flow_Mode::Original, 1, 0.1, 85, "79.618", "0.917681"},
        {Flow_Mode::Curtain, 1, 0.1, 85, "321.461", "0.917681"},
        {Flow_Mode::Throat, 1, 0.1, 85, "79.618", "0.227286"},
        {Flow_Mode::Valve, 1, 0.1, 85, "63.656", "0.181719"},
        {Flow_Mode::CFM_Sq_In, 1, 0.1, 85, "33.174", "26.523"},
        {Flow_Mode::Original, 2, 0.1, 85, "39.809", "0.458841"},
        {Flow_Mode::Original, 1, 1.0, 0, ".000", "0.0"},
        {Flow_Mode::Curtain, 1, 0, 0, nullptr, nullptr},
        {Flow_Mode::Original, 0, 0.1, 85, nullptr, nullptr},
    };
    for (const Row_Case& c : cases) {
        const auto r = airflow::Calculate_Flow_Row(c.mode, Design_Intake(c.count), c.lift, c.flow);
        // Presence is compared before content, so a result that should not exist fails here even
        // though there is no text to compare it with.
        EXPECT_EQ(r.First.has_value(), c.first != nullptr) << int(c.mode) << " " << c.lift;
        EXPECT_EQ(r.Second.has_value(), c.second != nullptr) << int(c.mode) << " " << c.lift;
        // EXPECT_EQ does not stop the test, so the optional may still be empty here; without the
        // second condition a failed case would dereference it.
        if (c.first && r.First) {
            EXPECT_EQ(r.First->toStdString(), c.first) << int(c.mode);
        }
        if (c.second && r.Second) {
            EXPECT_EQ(r.Second->toStdString(), c.second) << int(c.mode);
        }
    }
    // A test pressure of 0: the velocities are formed, the coefficients not.
    airflow::Flow_Side none = Design_Intake();
    // The velocity needs just flow and area, while the coefficient also divides by the ideal flow.
    // Throat mode therefore loses its second result and keeps its first.
    none.Ideal_Flow = 0;
    const auto r = airflow::Calculate_Flow_Row(Flow_Mode::Throat, none, 0.1, 85);
    EXPECT_TRUE(r.First && !r.Second);
    // A cell that holds no number forms no result.
    EXPECT_FALSE(airflow::Calculate_Flow_Row(Flow_Mode::Original, Design_Intake(), 0.1, std::nullopt).First);
    EXPECT_EQ(airflow::Result_Headings(Flow_Mode::CFM_Sq_In).Second.toStdString(), "CFM per Sq In @ Valve");
    EXPECT_EQ(airflow::Result_Headings(Flow_Mode::Throat).First.toStdString(), "Velocity @ Throat fps");
}

TEST(Flow_Bench, Default_Port_Areas) {
    EXPECT_NEAR(airflow::Default_Intake_MCSA(2.02, 1), 2.4886, 5e-5);
    EXPECT_NEAR(airflow::Default_Exhaust_MCSA(1.60, 1), 1.5837, 5e-5);
    // The default area grows in proportion to the valve count: two valves of 2.02 give 2 x
    // 2.488618 = 4.977236.
    EXPECT_NEAR(airflow::Default_Intake_MCSA(2.02, 2), 2 * 2.488618, 2e-6);
}

// The design table of one side.
airflow::Flow_Report_Side Design_Report_Side(bool intake) {
    // Both sides share the .91 throat, the .3415 stem and the seat; the valve diameter, MCSA and
    // flows differ. The report and graph tests both build on these values, so a change here moves
    // the expected figures in both.
    airflow::Flow_Report_Side s;
    s.Valve_Dia = intake ? 2.02 : 1.60;
    s.Count = 1;
    s.Throat_Area = airflow::Throat_Area_One_Valve(airflow::Throat_Entry::Percent_Of_Valve, s.Valve_Dia, 0.91, 0.3415);
    // The dereference relies on the throat area having been formed, which holds for the fixed
    // dimensions used here.
    s.Throat_CSA = *s.Throat_Area;
    s.MCSA = intake ? airflow::Default_Intake_MCSA(2.02, 1) : airflow::Default_Exhaust_MCSA(1.6, 1);
    s.Seat = airflow::Make_Seat(45, 0.08);
    for (int k = 0; k < airflow::Flow_Side_Rows; ++k) {
        // The default lifts are stored as text and have to be converted, while the default flows
        // are copied as they are.
        s.Lift[size_t(k)] = QString::fromLatin1(airflow::Default_Flow_Lifts[size_t(k)]).toDouble();
        s.Flow[size_t(k)] = intake ? airflow::Default_Intake_Flows[size_t(k)] : airflow::Default_Exhaust_Flows[size_t(k)];
    }
    return s;
}

// Builds an expected report line from pairs of column width and text. rightJustified pads but does
// not cut, so a text wider than its column makes the line longer and pushes the later columns to
// the right.
QString Fields(const std::vector<std::pair<int, const char*>>& f) {
    QString s;
    for (const auto& [w, t] : f) s += QString::fromLatin1(t).rightJustified(w, ' ');
    return s;
}

// The report writers put their text into Shared.Report_Text, which outlives a single call, so
// these tests use the fixture; the plain TEST cases in this file work from arguments and return
// values.
class Flow_Reports : public Fresh_Program {};

TEST_F(Flow_Reports, Text_Report_Rows_To_The_Character) {
    airflow::Flow_Report_Values v;
    v.Intake = Design_Report_Side(true);
    v.Exhaust = Design_Report_Side(false);
    v.Test_Pressure = 28;
    // The checks below address lines by their number from the start of the text, so the text has
    // to be empty before the writer runs.
    Shared.Report_Text.clear();
    airflow::Write_Flow_Report_Blocks(v);
    const QStringList lines = Shared.Report_Text.split("\r\n");
    // The left half is padded to 43 characters, which fixes the column where the exhaust half
    // begins.
    EXPECT_EQ(lines[0].toStdString(),
              (QString("User - Intake MCSA = 2.488618").leftJustified(43) + "User - Exhaust MCSA = 1.583673").toStdString());
    // The minor diameter is the valve diameter less the seat width projected on both sides: 2.02 -
    // 2 x .08 x cos 45 = 1.9069, and 1.60 gives 1.4869.
    EXPECT_EQ(lines[1].toStdString(), (QString("Intake Seat Minor Diameter = 1.9069").leftJustified(43) +
                                       "Exhaust Seat Minor Diameter = 1.4869")
                                          .toStdString());
    // After lift and flow come the curtain velocity and coefficient, then two areas: .635 = pi x
    // 2.02 x .1 and .582 = 85 / 145.957. The throat, valve and MCSA pairs follow, for example 85 /
    // (2.488618 / 144) / 60 = 81.973.
    const QString first_row = Fields({{6, ".1000"}, {9, "85.000"}, {9, "321.461"}, {9, ".9177"}, {8, ".635"},
                                      {8, ".582"}, {9, "79.618"}, {9, ".2273"}, {9, "63.656"}, {9, ".1817"},
                                      {9, "81.973"}, {9, ".2340"}});
    // This checks the expected line itself: the widths add up to 6 + 3 x 9 + 2 x 8 + 6 x 9 = 103.
    EXPECT_EQ(first_row.size(), 103);
    // indexOf matches a whole line, so the spacing and the closing caret are tested too. The rows
    // begin two lines below this heading.
    const int first = int(lines.indexOf(
        "     Intake        ------ Curtain -----   Effective  --- Throat --    ---- Valve ---    ---- MCSA ----^"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first + 2].toStdString(), first_row.toStdString());
    // 13 intake rows with flow, then the average line.
    EXPECT_TRUE(lines[first + 15].startsWith("Avg   ")) << lines[first + 15].toStdString();
    const int second = int(lines.indexOf(
        "     Intake       % Step   -------- CFM per Sq. In. -------    L/D   Lift           ----- Flow Area -----^"));
    ASSERT_GE(second, 0);
    // Characters 15 to 23 hold the % Step column, after a lift of 6 and a flow of 9. The first row
    // has no row before it to compare with, so the field is blank but keeps its width.
    EXPECT_EQ(lines[second + 2].mid(15, 9).toStdString(), std::string(9, ' '));
    // The step is (166 - 85) / 85 = 95.29 %. The flow is then divided by the throat, valve,
    // curtain and MCSA areas in that order, for example 166 / 2.56225 = 64.787. L/D is .2 / 2.02 =
    // .099, and 5.08 is the lift in millimetres.
    const QString second_row = Fields({{6, ".2000"}, {9, "166.000"}, {9, "95.29"}, {9, "64.787"}, {9, "51.798"},
                                       {9, "130.791"}, {9, "66.704"}, {6, ".099"}, {7, "5.08"}, {8, ".0783"},
                                       {8, ".951"}, {8, "418.90"}, {8, "174.54"}});
    EXPECT_EQ(lines[second + 3].toStdString(), second_row.toStdString());
    // Intake row 12: 438 after 440 is a fall of .45 %.
    EXPECT_EQ(lines[second + 14].mid(15, 9).toStdString(), "     -.45");
    // Exhaust blocks: 12 rows each, no seat columns.
    const int exhaust = int(lines.indexOf(
        "     Exhaust      % Step   -------- CFM per Sq. In. -------    L/D   Lift^"));
    ASSERT_GE(exhaust, 0);
    EXPECT_TRUE(lines[exhaust + 14].startsWith("Avg   "));
    // The sum is 81, which is 24 less than an intake row: three columns of 8 are left out.
    EXPECT_EQ(lines[exhaust + 3].size(), 6 + 9 * 6 + 6 + 7 + 8);
}

TEST_F(Flow_Reports, Means_Count_Only_Formed_Fields) {
    airflow::Flow_Report_Values v;
    v.Intake = Design_Report_Side(true);
    v.Exhaust = Design_Report_Side(false);
    // Two rows only: lift 0 (curtain not formed) and lift .2.
    for (auto& l : v.Intake.Lift) l = 0.2;
    // Rows without flow are not listed, so zeroing the flows first leaves just the two rows filled
    // in below, and the average line lands at first + 4.
    for (auto& q : v.Intake.Flow) q = 0;
    v.Intake.Lift[0] = 0;
    v.Intake.Flow[0] = 100;
    v.Intake.Flow[1] = 200;
    v.Test_Pressure = 28;
    Shared.Report_Text.clear();
    airflow::Write_Flow_Report_Blocks(v);
    const QStringList lines = Shared.Report_Text.split("\r\n");
    const int first = int(lines.indexOf(
        "     Intake        ------ Curtain -----   Effective  --- Throat --    ---- Valve ---    ---- MCSA ----^"));
    ASSERT_GE(first, 0);
    // Lift 0: the curtain fps and DC are blanks of their width.
    EXPECT_EQ(lines[first + 2].mid(15, 18).toStdString(), std::string(18, ' '));
    // The mean of the curtain fps is that of the one row that formed it: 200 / (pi 2.02 .2 / 144) / 60.
    const double fps = 200 / (3.14159265358979 * 2.02 * 0.2 / 144) / 60;
    // The expected mean is about 378.19. Had the blank field been counted as a zero, the report
    // would show half of that, about 189.1.
    EXPECT_EQ(lines[first + 4].mid(15, 9).trimmed().toStdString(), QString::number(fps, 'f', 3).toStdString());
    // The mean flow counts both rows.
    EXPECT_EQ(lines[first + 4].mid(6, 9).trimmed().toStdString(), "150.000");
}

TEST_F(Flow_Reports, Piston_Demand_Rows) {
    EXPECT_NEAR(airflow::Piston_Flow_Demand(4, 3.25, 5.7, 1000), 38.5557, 5e-5);
    // The demand is proportional to the speed: 18 times 38.5557 is 694.00.
    EXPECT_NEAR(airflow::Piston_Flow_Demand(4, 3.25, 5.7, 18000), 694.0032, 5e-5);
    airflow::Piston_Demand_Values v;
    v.Bore = 4, v.Stroke = 3.25, v.Rod_Length = 5.7, v.Valve_Dia = 2.02, v.Stem_Dia = 0.3415, v.Throat = 0.91,
    v.Count = 1;
    v.Throat_Area = airflow::Throat_Area_One_Valve(airflow::Throat_Entry::Percent_Of_Valve, 2.02, 0.91, 0.3415);
    v.Throat_CSA = *v.Throat_Area;
    v.Intake_MCSA = airflow::Default_Intake_MCSA(2.02, 1);
    // An MCSA of 0 is still printed in the heading line, as "0.0".
    v.Exhaust_MCSA = 0;
    v.Test_Pressure = 28;
    Shared.Report_Text.clear();
    airflow::Write_Piston_Demand_Rows(v);
    const QStringList lines = Shared.Report_Text.split("\r\n");
    EXPECT_EQ(lines[0].toStdString(),
              (QString("User - Intake MCSA = 2.488618").leftJustified(43) + "User - Exhaust MCSA = 0.0").toStdString());
    // MCSA line, two empty lines, two headings, then 35 rows.
    const QString row_1000 = " 1000 " + Fields({{7, "38.6"}, {9, "36.114"}, {9, ".1031"}, {9, "28.874"}, {9, ".0824"},
                                                {9, "37.183"}, {9, ".1061"}, {9, "15.048"}, {9, "12.031"},
                                                {9, "15.493"}});
    EXPECT_EQ(lines[5].toStdString(), row_1000.toStdString());
    // The speeds rise by 500, so row 17 is 1000 + 17 x 500 = 9500 and row 18 is 10000. These two
    // rows check that the fifth digit takes the leading blank and does not shift the columns.
    EXPECT_TRUE(lines[5 + 17].startsWith(" 9500   ")) << lines[22].toStdString();
    EXPECT_TRUE(lines[5 + 18].startsWith("10000   ")) << lines[23].toStdString();
    EXPECT_TRUE(lines[5 + 34].startsWith("18000   694.0")) << lines[39].toStdString();
    // The width is 6 for the speed, 7 for the demand and nine columns of 9, 94 in all, whether the
    // speed has four digits or five.
    for (int k = 0; k < 35; ++k) EXPECT_EQ(lines[5 + k].size(), 94) << k;
    EXPECT_EQ(lines[40].toStdString(), "");
    EXPECT_TRUE(lines[41].startsWith("Avg   ")) << lines[41].toStdString();
}

airflow::Flow_Graph_Side Design_Graph_Side() {
    // Lifts, flows and areas come from the report's design table, so graphs and reports are tested
    // on the same data.
    const airflow::Flow_Report_Side r = Design_Report_Side(true);
    airflow::Flow_Graph_Side s;
    s.Valve_Dia = 2.02;
    s.Count = 1;
    s.Throat_Area = *r.Throat_Area;
    s.MCSA = r.MCSA;
    // The graph side takes the ideal flow itself, where the report values take the test pressure;
    // the two agree because both stand for 28 inches.
    s.Ideal_Flow = airflow::Ideal_Flow_Per_Sq_In(28);
    s.Lift = r.Lift;
    s.Flow = r.Flow;
    return s;
}

TEST(Flow_Graphs, Axes_And_Points_Of_The_Design_Intake) {
    const airflow::Flow_Graph_Side s = Design_Graph_Side();
    // The x axis runs from the first to the last lift with flow, and 13 such rows make 12
    // divisions. The y axis does not follow the data here: its top is 150, although the throat and
    // MCSA curves reach 170.94 and 176.00 at lift .9.
    const airflow::Flow_Graph_Axes a = airflow::Lift_Graph_Axes(airflow::Lift_Graph::CFM_Sq_In, s);
    EXPECT_DOUBLE_EQ(a.XLow, 0.1);
    EXPECT_DOUBLE_EQ(a.XHigh, 0.9);
    EXPECT_EQ(a.Grid_X, 12);
    EXPECT_EQ(a.Grid_Y, 11);
    EXPECT_EQ(a.YHigh, 150);
    EXPECT_TRUE(a.Curves);
    // Lift .1 (85 CFM): curtain 133.94, throat 33.17, valve 26.52, MCSA 34.16;
    // lift .9 (438 CFM): 76.69, 170.94, 136.67, 176.00.
    const double at_first[4] = {133.94, 33.17, 26.52, 34.16}, at_last[4] = {76.69, 170.94, 136.67, 176.00};
    for (int c = 0; c < 4; ++c) {
        const auto p = airflow::Lift_Curve_Points(airflow::Lift_Graph::CFM_Sq_In, c, s);
        // A row without flow gives no point, so 13 of the rows remain. The assertion stops the
        // test before front() and back() are called on an empty list.
        ASSERT_EQ(p.size(), 13u) << c;
        EXPECT_NEAR(p.front().Y, at_first[c], 0.005) << c;
        EXPECT_NEAR(p.back().Y, at_last[c], 0.005) << c;
        // The discharge coefficient is the same value over the ideal flow.
        const auto dc = airflow::Lift_Curve_Points(airflow::Lift_Graph::DC, c, s);
        // Multiplying by the ideal flow takes the coefficient back to CFM per square inch, so both
        // graphs must rest on the same areas: .2273 x 145.957 = 33.17 for the throat.
        EXPECT_NEAR(dc.front().Y * 145.9573, p.front().Y, 1e-3) << c;
    }
    const auto fps = airflow::Lift_Curve_Points(airflow::Lift_Graph::FPS, 1, s);
    EXPECT_NEAR(fps.front().Y, 79.6175, 5e-5);
    EXPECT_EQ(airflow::Lift_Graph_Axes(airflow::Lift_Graph::DC, s).YHigh, 1.1);
    EXPECT_EQ(airflow::Lift_Graph_Axes(airflow::Lift_Graph::FPS, s).Grid_Y, 10);
    // The trailing blanks belong to the label: they separate it from the colour name, as in the
    // title checked next.
    EXPECT_EQ(airflow::Lift_Curve_Label(airflow::Lift_Graph::DC, false, 1).toStdString(), "Exhaust Throat DC   ");
    EXPECT_EQ(airflow::Lift_Graph_Title(airflow::Lift_Graph::FPS, true).toStdString(), "Intake Curtain fps   Green");
    // The exhaust code is the intake code of the same graph, 72, plus 100.
    EXPECT_EQ(airflow::Lift_Graph_Code(airflow::Lift_Graph::CFM_Sq_In, false), 172);
}

// The curve index 0 to 3 is also the index into first and last, so the order of the four figures
// must stay as it is.
struct Graph_Case {
    airflow::Lift_Graph kind;
    bool intake;
    double x_high;
    int grid_x;
    double first[4], last[4];  // curtain, throat, valve, MCSA at the first and last row with flow
    double tolerance;
};

TEST(Flow_Graphs, Discharge_Coefficient_And_Velocity_Of_Both_Sides) {
    // The exhaust has 12 rows with flow, up to lift .85, hence 11 divisions. Its last figures are
    // not compared; the loop checks the far end of the curves for the intake alone.
    const std::vector<Graph_Case> cases = {
        {airflow::Lift_Graph::DC, true, 0.9, 12, {0.9177, 0.2273, 0.1817, 0.2340}, {0.5254, 1.1712, 0.9364, 1.2058}, 5e-5},
        {airflow::Lift_Graph::FPS, true, 0.9, 12, {321.5, 79.6, 63.7, 82.0}, {184.1, 410.3, 328.0, 422.4}, 0.05},
        {airflow::Lift_Graph::DC, false, 0.85, 11, {0.8996, 0.2874, 0.2249, 0.2855}, {0, 0, 0, 0}, 5e-5},
    };
    for (const Graph_Case& c : cases) {
        airflow::Flow_Graph_Side s = Design_Graph_Side();
        // The valve count and ideal flow stay as set for the intake, since both sides have one
        // valve and the same test pressure.
        if (!c.intake) {
            const airflow::Flow_Report_Side r = Design_Report_Side(false);
            s.Valve_Dia = 1.6;
            s.Throat_Area = *r.Throat_Area;
            s.MCSA = r.MCSA;
            s.Lift = r.Lift;
            s.Flow = r.Flow;
        }
        const airflow::Flow_Graph_Axes a = airflow::Lift_Graph_Axes(c.kind, s);
        EXPECT_DOUBLE_EQ(a.XHigh, c.x_high);
        EXPECT_EQ(a.Grid_X, c.grid_x);
        for (int k = 0; k < 4; ++k) {
            const auto p = airflow::Lift_Curve_Points(c.kind, k, s);
            ASSERT_FALSE(p.empty());
            EXPECT_NEAR(p.front().Y, c.first[k], c.tolerance) << k;
            if (c.intake) {
                EXPECT_NEAR(p.back().Y, c.last[k], c.tolerance) << k;
            }
        }
    }
    // A test pressure of 0: no discharge coefficient can be formed.
    airflow::Flow_Graph_Side none = Design_Graph_Side();
    none.Ideal_Flow = 0;
    // Points that would divide by zero are left out, so the four curves come back empty instead of
    // holding infinite values.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(airflow::Lift_Curve_Points(airflow::Lift_Graph::DC, k, none).empty());
}

struct CFM_Case {
    double top, y_high;
    int divisions;
};

TEST(Flow_Graphs, CFM_Axis_Rounds_Up_To_Its_Step) {
    // Up to 400 the cases step by 25, and above that by 50. So 380 rounds up to 400 in 16
    // divisions, while 401 goes to 450 in 9, not to 425.
    const std::vector<CFM_Case> cases = {{440, 450, 9}, {400, 400, 16}, {401, 450, 9}, {380, 400, 16}, {25, 25, 1}};
    for (const CFM_Case& c : cases) {
        airflow::Flow_Graph_Side s = Design_Graph_Side();
        s.Flow[12] = c.top;
        // The earlier rows are capped because the design flows peak at 440 just before row 12;
        // uncapped, that 440 would set the axis for the cases of 400 and below.
        for (int k = 0; k < 12; ++k) s.Flow[size_t(k)] = std::min(*s.Flow[size_t(k)], c.top);
        const airflow::Flow_Graph_Axes a = airflow::CFM_Graph_Axes(s);
        EXPECT_EQ(a.YHigh, c.y_high) << c.top;
        EXPECT_EQ(a.Grid_Y, c.divisions) << c.top;
        EXPECT_EQ(a.Grid_X, 12) << c.top;
    }
    // One row with flow, or none: one division, no curve.
    airflow::Flow_Graph_Side one = Design_Graph_Side();
    // The loop starts at 1, so row 0 keeps its 85 CFM. Rows less one would give 0 divisions here,
    // and the checks hold the count at 1.
    for (int k = 1; k < 16; ++k) one.Flow[size_t(k)] = 0;
    for (const auto& a : {airflow::CFM_Graph_Axes(one), airflow::Lift_Graph_Axes(airflow::Lift_Graph::DC, one)}) {
        EXPECT_FALSE(a.Curves);
        EXPECT_EQ(a.Grid_X, 1);
        EXPECT_EQ(a.Grid_Y, 1);
    }
    // A valve count of 0: no point of the per-valve curves can be formed.
    airflow::Flow_Graph_Side none = Design_Graph_Side();
    none.Count = 0;
    EXPECT_TRUE(airflow::Lift_Curve_Points(airflow::Lift_Graph::CFM_Sq_In, 0, none).empty());
    // Curve 3 divides by the MCSA, which does not depend on the valve count, so it keeps its 13
    // points.
    EXPECT_EQ(airflow::Lift_Curve_Points(airflow::Lift_Graph::CFM_Sq_In, 3, none).size(), 13u);
}

}  // namespace
