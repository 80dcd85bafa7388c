// The lift / duration table: the port time-area table of the analysis (mode 1)
// and the time-port areas of "Calculate".
#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "airflow/analysis/cam_port_analysis.h"
#include "common/number_text.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace port_time_area_test {

using namespace analysis;

namespace {

const double Initial_Lifts[16] = {.008, .050, .100, .150, .200, .250, .300, .350,
                                  .400, .450, .500, .600, .700, .800, .900, 1.000};
const double Initial_Durations[32] = {288, 235, 210, 190, 175, 155, 135, 115, 95, 85, 70, 58, 44, 30, 22, 5,
                                      300, 250, 235, 205, 190, 175, 155, 135, 115, 95, 75, 63, 47, 33, 22, 5};

Mode_One_Input Initial_Table() {
    Mode_One_Input in;
    for (int i = 0; i < 16; ++i) {
        in.Lift[size_t(i)] = Initial_Lifts[i];
        in.Duration[size_t(i)] = Initial_Durations[i];
    }
    in.Degree_TDC = 222;
    in.Valve_Dia = 2.02;
    in.Valves = 1;
    in.Throat_CSA = 2.562249;
    in.User_DC = 0.5;
    in.RPM = 6500;
    in.Bore = 4;
    in.Stroke = 3.25;
    in.Rod_Length = 5.7;
    in.Cylinder_Volume = 2 * 2 * Pi * 3.25 / 0.061023744;
    in.Seat_Area = [](double lift) { return Seat_Areas{std::min(lift * 2.02 * Pi, 2.562249), lift * 2.02 * Pi}; };
    return in;
}

Time_Port_Input Initial_Time_Port() {
    Time_Port_Input in;
    for (int i = 0; i < 32; ++i) {
        in.Lift[size_t(i)] = Initial_Lifts[i % 16];
        in.Duration[size_t(i)] = Initial_Durations[i];
    }
    in.Intake_Valve_Dia = 2.02;
    in.Exhaust_Valve_Dia = 1.60;
    in.Intake_Valves = 1;
    in.Exhaust_Valves = 1;
    in.Bore = 4.0;
    in.Stroke = 3.25;
    in.RPM = 6500;
    return in;
}

}  // namespace

TEST(Mode_One_Table, InitialTableGives218Rows) {
    const Mode_One_Result r = Mode_One_Table(Initial_Table());
    ASSERT_EQ(r.Rows.size(), 218u);
    // The first row: the second segment (.050 at 235 to .100 at 210) reaches 222
    // degrees after 13 steps of .002.
    const Mode_One_Row& first = r.Rows.front();
    EXPECT_DOUBLE_EQ(first.Duration, 222);
    EXPECT_NEAR(first.Lift, 0.050 + 13 * 0.002, 1e-12);
    EXPECT_NEAR(first.Lift_Velocity, 0.002, 1e-12);
    EXPECT_DOUBLE_EQ(first.Crank_Angle, 0);
    EXPECT_NEAR(first.Piston_Travel, 0, 1e-12);
    EXPECT_NEAR(first.Time_Area, 2.02 * Pi * 0.076 * 6.4516 * (1000.0 / 39000) * 222, 1e-9);
    // The last row: the last segment ends at 5 degrees inclusive, lift 1.000.
    const Mode_One_Row& last = r.Rows.back();
    EXPECT_DOUBLE_EQ(last.Duration, 5);
    EXPECT_NEAR(last.Lift, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(last.Crank_Angle, (222 - 5) / 2.0);
    // Piston flow at 108.5 degrees from the piston speed of the crank-slider.
    const double theta = 108.5 * Pi / 180, r_ = 3.25 / 2;
    const double v = Pi * 6500 * 3.25 / 720 * (std::sin(theta) + std::cos(theta) * std::tan(std::asin(r_ * std::sin(theta) / 5.7)));
    EXPECT_NEAR(last.Piston_Flow, 4 * Pi / 144 * v * 30, 1e-9);
    EXPECT_NEAR(last.Curtain_Velocity, last.Piston_Flow / (2.02 * Pi * 1.0) * 2.4, 1e-9);
    EXPECT_NEAR(last.Depression_User, std::pow(last.Curtain_Velocity / 0.5 / 66.2, 2), 1e-9);
    EXPECT_NEAR(last.Effective_Velocity, last.Piston_Flow / 2.562249 * 2.4, 1e-9);
    // Durations 288 down to 236 lie before 222: none of the first segment is listed.
    for (const Mode_One_Row& row : r.Rows) EXPECT_LE(row.Duration, 222);
    ASSERT_TRUE(r.Average_DC1.has_value());
    double sum = 0;
    for (const Mode_One_Row& row : r.Rows) sum += row.Depression_DC1;
    EXPECT_NEAR(*r.Average_DC1, sum / 218, 1e-12);
    EXPECT_TRUE(r.Report.contains(QStringLiteral("Average") + QString(78, ' ')));
    // The average line ends the headed section with its own line end, so the
    // marker goes when the report is shown.
    EXPECT_TRUE(r.Report.endsWith("~\r\n"));
    EXPECT_TRUE(r.Report.contains(QStringLiteral("\r\n0.07600  222.00")));
}

TEST(Mode_One_Table, SegmentsThatDoNotFallGiveNoRows) {
    struct Case {
        int row;
        double duration;
        int rows;
    };
    // Row 15 equal to row 14 divides by zero: the last segment's 18 rows go. A
    // duration of 800 lies outside the circle and the segment before it rises:
    // segments 0 and 1 go (12 rows). One of -5: segments 13 and 14 go (8 + 18).
    const Case cases[] = {{15, 22, 200}, {1, 800, 206}, {14, -5, 192}};
    for (const Case& c : cases) {
        Mode_One_Input in = Initial_Table();
        in.Duration[size_t(c.row)] = c.duration;
        EXPECT_EQ(int(Mode_One_Table(in).Rows.size()), c.rows) << c.row;
    }
    Mode_One_Input empty = Initial_Table();
    empty.Lift[5].reset();  // a cell with no number: segments 4 and 5 give no rows
    EXPECT_EQ(int(Mode_One_Table(empty).Rows.size()), 218 - 20 - 20);
}

TEST(Time_Port_Area, RowsOfTheInitialTable) {
    const auto rows = Time_Port_Areas(Initial_Time_Port());
    const struct {
        int row;
        const char* area;
        const char* per_cc;
    } cases[] = {{15, "5.24897", "0.007843"}, {10, "36.74278", "0.054901"}, {26, "31.18199", "0.046592"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(rows[size_t(c.row)].Area && rows[size_t(c.row)].Area_Per_CC) << c.row;
        EXPECT_EQ(Fmt_Max8(*rows[size_t(c.row)].Area), QString::fromLatin1(c.area)) << c.row;
        EXPECT_EQ(Fmt_Max8(*rows[size_t(c.row)].Area_Per_CC), QString::fromLatin1(c.per_cc)) << c.row;
    }
}

TEST(Time_Port_Area, EmptyCellsAndZeroEngineLeaveOutputsEmpty) {
    Time_Port_Input in = Initial_Time_Port();
    in.Lift[3].reset();
    in.Duration[20].reset();
    in.Lift[4] = 0;
    auto rows = Time_Port_Areas(in);
    EXPECT_FALSE(rows[3].Area || rows[3].Area_Per_CC);
    EXPECT_FALSE(rows[20].Area || rows[20].Area_Per_CC);
    EXPECT_TRUE(rows[2].Area && rows[21].Area);
    EXPECT_DOUBLE_EQ(*rows[4].Area, 0);  // a lift of 0 gives 0
    for (const char* which : {"rpm", "bore", "stroke"}) {
        Time_Port_Input z = Initial_Time_Port();
        if (QByteArray(which) == "rpm") z.RPM = 0;
        if (QByteArray(which) == "bore") z.Bore = 0;
        if (QByteArray(which) == "stroke") z.Stroke = 0;
        for (const Time_Port_Row& r : Time_Port_Areas(z)) EXPECT_FALSE(r.Area || r.Area_Per_CC) << which;
    }
}

TEST(Time_Port_Area, TwoIntakeValvesDoubleTheIntakeOnly) {
    const auto one = Time_Port_Areas(Initial_Time_Port());
    Time_Port_Input in = Initial_Time_Port();
    in.Intake_Valves = 2;
    const auto two = Time_Port_Areas(in);
    EXPECT_NEAR(*two[10].Area, 2 * *one[10].Area, 1e-9);
    EXPECT_DOUBLE_EQ(*two[26].Area, *one[26].Area);
}

TEST(Time_Port_Area, MetricAreasInSquareCentimetres) {
    // Millimetres: a 50.8 mm valve lifted 12.7 mm at 100 mm bore and 80 mm stroke.
    Time_Port_Input in = Initial_Time_Port();
    in.Metric_Flag = 1;
    in.Intake_Valve_Dia = 50.8;
    in.Lift[0] = 12.7;
    in.Duration[0] = 100;
    in.Bore = 100;
    in.Stroke = 80;
    const auto rows = Time_Port_Areas(in);
    const double area_cm2 = 50.8 * Pi * 12.7 / 100;
    const double ms = 1000.0 / (6500 * 6) * 100;
    EXPECT_NEAR(*rows[0].Area, area_cm2 * ms, 1e-9);
    EXPECT_NEAR(*rows[0].Area_Per_CC, area_cm2 / (50 * 50 * Pi * 80 / 1000) * ms, 1e-12);
}

}  // namespace port_time_area_test
}  // namespace
