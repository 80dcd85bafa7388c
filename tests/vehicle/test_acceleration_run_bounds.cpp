// The acceleration report's bound of rows: a tire growth, a tire or a final drive
// that gives a speed of millions of miles an hour lists at most work::Most_Rows
// rows, says once where it stopped, and a good press afterwards gives the chart
// of a fresh press.
#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "common/report_box.h"
#include "common/work_bound.h"
#include "runtime/files.h"
#include "test_support.h"
#include "vehicle/acceleration_run.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/cvt_run.h"

namespace {
namespace test_acceleration_run_bounds {

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }

const QString Bound_Line = QStringLiteral("------- Report Stops at 10,000 Rows -- More Than it Can Show^");

class Acceleration_Bounds : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("ACCELERATION")));
    }
    Form13& f() { return rt::the<Form13>(); }
    QString Press_Acceleration() {
        rt::Script().Start();
        f().Command25->Press();
        return Report_Box_Text(f().Text58);
    }
};

TEST_F(Acceleration_Bounds, HugeTireGrowthOfTheLastGearStopsAtTheBoundAndSaysSoOnce) {
    const QString good = Press_Acceleration();
    const double good_et = Shared.ET;
    ASSERT_FALSE(good.contains(Bound_Line)) << "the design car lists far fewer rows";
    const QString growth = f().Text32[4]->Text();

    f().Text32[4]->Set_Text(QStringLiteral("999999999"));
    const QString report = Press_Acceleration();
    EXPECT_EQ(report.count(Bound_Line), 1);
    const QStringList lines = Lines(report);
    EXPECT_LE(lines.size(), work::Most_Rows + 200);
    // The coast-down from that speed reaches the bound: its rows stop there and
    // its quarter-mile lines are not written.
    const qsizetype coast = lines.indexOf(QStringLiteral("------- Calculated From DeAcceleration"));
    const qsizetype stop = lines.indexOf(Bound_Line);
    ASSERT_GT(coast, 0);
    ASSERT_GT(stop, coast);
    for (qsizetype i = stop + 1; i < lines.size(); ++i)
        EXPECT_FALSE(lines[i].startsWith(QStringLiteral("1/4 Mile"))) << lines[i].toStdString();
    EXPECT_TRUE(rt::Script().Messages().filter(QStringLiteral("bad_alloc")).isEmpty());
    EXPECT_TRUE(f().Text58->isVisible());

    // A good press afterwards: the very chart of the first press.
    f().Text32[4]->Set_Text(growth);
    EXPECT_EQ(Press_Acceleration(), good);
    EXPECT_EQ(Shared.ET, good_et);
}

// A tire of 309 digits (the largest figure the box takes) gives a road speed of
// 1e304 miles an hour from the first step of the launch, and a row every step:
// "Acceleration" lists the run to the bound, says so once and writes no figure
// that is no number; "CVT" with the same tire stays within the bound as well; a
// good tire afterwards gives the chart of a fresh press.
TEST_F(Acceleration_Bounds, AVastTireDiameterStopsTheRunAtTheBoundAndTheCvtChartEnds) {
    const QString good = Press_Acceleration();
    const QString tire = f().Text21->Text();
    const QString vast = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    static const QRegularExpression no_number(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);

    f().Text21->Set_Text(vast);
    const QString report = Press_Acceleration();
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
    EXPECT_EQ(f().Text21->Text(), vast) << "the rolling radius is far below half the tire";
    EXPECT_EQ(report.count(Bound_Line), 1);
    const QStringList lines = Lines(report);
    EXPECT_LE(lines.size(), work::Most_Rows + 200);
    const qsizetype stop = lines.indexOf(Bound_Line);
    ASSERT_GT(stop, 0);
    EXPECT_LT(lines.size() - stop, 100) << "no rows after the line that says the report stops";
    EXPECT_FALSE(report.contains(no_number));

    rt::Script().Start();
    f().Command13->Press();
    const QString cvt = Report_Box_Text(f().Text58);
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
    EXPECT_TRUE(cvt.contains(QStringLiteral("Acceleration and Top Speed Prediction Chart.")));
    EXPECT_LE(Lines(cvt).size(), work::Most_Rows + 200);
    EXPECT_LE(cvt.count(Bound_Line), 1);
    EXPECT_FALSE(cvt.contains(no_number));

    f().Text21->Set_Text(tire);
    EXPECT_EQ(Press_Acceleration(), good);
}

// Boxes whose value scales the road speed, at a value that gives speeds of
// millions of miles an hour: one press each.
struct Speed_Box {
    const char* name;
    const char* text;
};
class Speed_Boxes : public Acceleration_Bounds, public ::testing::WithParamInterface<Speed_Box> {};

TEST_P(Speed_Boxes, TheChartHoldsAtMostItsBound) {
    const Speed_Box c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    rt::TextBox* box = nullptr;
    if (name.startsWith(QLatin1String("Text32_"))) box = f().Text32[size_t(name.mid(7).toInt())];
    else box = rt::Control<rt::TextBox>(&f(), name);
    ASSERT_NE(box, nullptr) << c.name;
    box->Set_Text(QString::fromLatin1(c.text));
    const QString report = Press_Acceleration();
    EXPECT_LE(Lines(report).size(), work::Most_Rows + 200);
    EXPECT_LE(report.count(Bound_Line), 1);
    EXPECT_TRUE(rt::Script().Messages().filter(QStringLiteral("bad_alloc")).isEmpty());
}

const Speed_Box Speed_Box_Cases[] = {
    {"Text21", "999999999"}, {"Text49", "999999999"}, {"Text18", "1e-9"},       {"Text32_0", "999999999"},
    {"Text32_1", "999999999"}, {"Text32_3", "999999999"}, {"Text32_4", "10000"}, {"Text32_4", "999999999"},
};
INSTANTIATE_TEST_SUITE_P(SpeedScales, Speed_Boxes, ::testing::ValuesIn(Speed_Box_Cases),
                         [](const ::testing::TestParamInfo<Speed_Box>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.index);
                         });

// ---------------------------------------------------------------- the run itself

const double Table_RPM[11] = {5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
const double Table_Torque[11] = {700, 720, 750, 780, 810, 840, 820, 815, 780, 737, 685};

// The acceleration window's design car on a table that ends at 9000 RPM, four
// gears: the run ends between 660 and 1000 ft and the coast-down completes it.
Acceleration_Inputs Car() {
    Acceleration_Inputs in;
    in.Table_RPM = Table_RPM;
    in.Table_Torque = Table_Torque;
    in.Table_Count = 9;
    in.Throttle_Stop_RPM = 4000;
    in.Throttle_Stop_Time = 0.3;
    in.Converter_Slippage = 11.34;
    in.Rear_Gear_Ratio = 4.1;
    in.Tire_Diameter = 28.0;
    in.Percent_Rear_End_Power_Loss = 6.5;
    in.Tire_Rolling_Radius = 13.75;
    in.Dyno_Correction = 1.0;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Primary_Drive = 2.0;
    in.Coefficient_of_Mu = 5.0;
    in.Track_BP = 29.92126;
    in.RollOut = 11.75;
    in.Launch_RPM = 5200;
    in.Converter_Stall_Speed = 2350;
    in.Torque_Multiplier = 1.6;
    const double ratios[4] = {3.25, 2.25, 1.25, 1.00};
    for (int i = 0; i < 4; ++i) in.Trans_Ratios[size_t(i)] = ratios[i];
    in.Shift_RPM.fill(9000);
    in.Shift_Time.fill(0.05);
    in.Power_Loss.fill(6.0);
    return in;
}

// Rows of the coast-down: the lines after its heading (title, three heading
// lines and a blank) up to the line that ends them.
long Coast_Rows(const QStringList& lines, qsizetype from) {
    long n = 0;
    for (qsizetype i = from + 5; i < lines.size() && lines[i].startsWith(QStringLiteral("       ")); ++i) ++n;
    return n;
}

TEST(Acceleration_Run_Bounds, TheCoastDownFillsTheReportToItsBoundExactly) {
    Acceleration_Inputs in = Car();
    const Acceleration_Result normal = Acceleration_Run::Run(in);
    const QStringList normal_lines = Lines(normal.Report);
    const qsizetype normal_coast = normal_lines.indexOf(QStringLiteral("------- Calculated From DeAcceleration"));
    ASSERT_GT(normal_coast, 0);
    EXPECT_FALSE(normal.Rows_Bounded);
    EXPECT_FALSE(normal.Report.contains(Bound_Line));
    EXPECT_TRUE(normal_lines.last().isEmpty());
    EXPECT_TRUE(normal_lines[normal_lines.size() - 2].startsWith(QStringLiteral("1/4 Mile MPH = ")));

    // A fifth gear whose tire grows ten-millionfold: the car cannot take that
    // speed (no time, no distance), and the run ends in it at a speed the
    // coast-down cannot bring down within the report.
    in.Trans_Ratios[4] = 0.87;
    in.Tire_Growth[4] = 999999999;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Rows_Bounded);
    const QStringList lines = Lines(r.Report);
    const qsizetype coast = lines.indexOf(QStringLiteral("------- Calculated From DeAcceleration"));
    ASSERT_GT(coast, 0);
    // Run rows and coast rows together fill the bound, then the one line.
    const long coast_rows = Coast_Rows(lines, coast);
    EXPECT_EQ(r.Rows + coast_rows, work::Most_Rows);
    EXPECT_EQ(lines[coast + 5 + coast_rows], Bound_Line);
    EXPECT_EQ(r.Report.count(Bound_Line), 1);
    EXPECT_LT(r.Distance, 1320) << "the coast-down stopped short of the mark";
    for (qsizetype i = coast; i < lines.size(); ++i)
        EXPECT_FALSE(lines[i].startsWith(QStringLiteral("1/4 Mile"))) << "no quarter mile from a coast that stopped";
}

TEST(Acceleration_Run_Bounds, AHugeTireListsTheRunToItsBoundAndNoRowsAfterIt) {
    Acceleration_Inputs in = Car();
    in.Table_Count = 11;
    in.Tire_Diameter = 999999999;
    in.Tire_Rolling_Radius = 999999999 / 2.0;
    const Acceleration_Result r = Acceleration_Run::Run(in);
    EXPECT_TRUE(r.Rows_Bounded);
    EXPECT_EQ(r.Rows, work::Most_Rows);
    EXPECT_EQ(r.Report.count(Bound_Line), 1);
    // The line stands where the rows stop: what follows is at most the headings of
    // later gears, the summary and the marker lines, no rows.
    const QStringList lines = Lines(r.Report);
    const qsizetype stop = lines.indexOf(Bound_Line);
    ASSERT_GT(stop, 0);
    EXPECT_LT(lines.size() - stop, 100);
}

TEST(Acceleration_Run_Bounds, TheCvtChartStopsAtItsBound) {
    Acceleration_Inputs in = Car();
    in.Table_Count = 11;
    in.Coefficient_of_Drag = 0;
    in.Rolling_Coefficient = 0;
    in.Tire_Diameter = 999999999;
    in.Tire_Rolling_Radius = 999999999 / 2.0;
    const CVT_Result r = Run_CVT(in, 7500, 5);
    EXPECT_LE(r.Rows, work::Most_Rows);
    EXPECT_LE(r.Report.count(Bound_Line), 1);
    EXPECT_EQ(r.Rows == work::Most_Rows, r.Report.contains(Bound_Line));
}

}  // namespace test_acceleration_run_bounds
}  // namespace
