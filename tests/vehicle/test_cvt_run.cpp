// The CVT run: a reduction falling in small steps with the engine held at the CVT RPM.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "common/report_box.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/cvt_run.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_cvt_run {

namespace {

const double Rpm[11] = {5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};
const double Torque[11] = {700, 720, 750, 780, 810, 840, 820, 815, 780, 737, 685};

Acceleration_Inputs Car() {
    Acceleration_Inputs in;
    in.Table_RPM = Rpm;
    in.Table_Torque = Torque;
    in.Table_Count = 11;
    in.Tire_Diameter = 28;
    in.Tire_Rolling_Radius = 13.75;
    in.Dyno_Correction = 1;
    in.Car_Weight = 2350;
    in.Coefficient_of_Drag = 0.34;
    in.Frontal_Area = 19.4;
    in.Rolling_Coefficient = 0.015;
    in.Coefficient_of_Mu = 5;
    in.RollOut = 11.75;
    return in;
}

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }

}  // namespace

TEST(CVT_Run, FirstAndLastRowsAndTheSummary) {
    const CVT_Result r = Run_CVT(Car(), 9500, 20);
    ASSERT_FALSE(r.Refused);
    EXPECT_FALSE(r.Ended_By_Fault);
    const QStringList l = Lines(r.Report);
    EXPECT_EQ(l[0], "        Acceleration and Top Speed Prediction Chart.^");
    EXPECT_EQ(l[2], "                            Aero     Elapsed           Accele_");
    EXPECT_EQ(l[3], "  RPM      MPH   Velocity  dynamic    Time      Total  ration_");
    EXPECT_EQ(l[4], "                  ft/sec  Drag - HP   (ET)    Distance in G's_");
    // The standing start: 9500 lies on the sub-steps of 0.5 RPM from 9500 (span 500).
    EXPECT_EQ(l[6], " 9499.5    0.00     .000      .000    .0000     -.979    .000");
    // Leaving the line at the CVT RPM on 300 to 1.
    const double mph = 9500 * 14 / (300 * 168.06762);
    EXPECT_TRUE(l[7].startsWith(" 9500.0" + rt::Format(mph, "0.00").rightJustified(8))) << l[7].toStdString();
    // The last row: the top speed at the CVT RPM.
    const qsizetype summary = l.indexOf("60 Foot ET   = " + rt::Format(r.ET60, "0.0000"));
    ASSERT_GT(summary, 8);
    EXPECT_EQ(l[summary - 1], "");
    const QStringList last = l[summary - 2].split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(int(last[1].toDouble()), int(r.MPH)) << "one row per whole MPH up there";
    EXPECT_NEAR(r.RPM, 9500, 1.25);
    // The ratio steps and the ratio reached.
    EXPECT_NEAR(r.Ratio, 300 * std::pow(0.999975, double(r.Steps)), 1e-6 * r.Ratio);
    EXPECT_TRUE(l.contains("Number of Gears Used = " + QString::number(r.Steps)));
    EXPECT_TRUE(l.contains("Last Gear Ratio Used = " + rt::Format(r.Ratio, "0.0000")));
    EXPECT_TRUE(l.contains("Number of Gears Used 1/4 = " + QString::number(r.Steps_Quarter)));
    EXPECT_GT(r.Steps, r.Steps_Quarter);
    EXPECT_LT(r.Steps, CVT_Max_Steps);
    // A car that reaches 60 ft, the quarter mile and the markers it passed.
    EXPECT_GT(r.ET, r.ET8);
    EXPECT_GT(r.ET8, r.ET60);
    EXPECT_TRUE(r.Marker_Lines.startsWith("1/2 Mile ET = "));
    // The speed rule: below 10 MPH a row per tenth of a mile an hour at most.
    int slow_rows = 0;
    for (int i = 7; i < summary; ++i) {
        const QStringList f = l[i].split(' ', Qt::SkipEmptyParts);
        if (f.size() > 2 && f[1].toDouble() < 10) ++slow_rows;
    }
    EXPECT_LE(slow_rows, 100);
}

TEST(CVT_Run, CvtRpmOutsideTheTable) {
    CVT_Result r = Run_CVT(Car(), 12000, 20);
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0], "CVT RPM to High -- Not Used");
    EXPECT_EQ(r.Steps, 0);
    EXPECT_FALSE(r.Report.contains("60 Foot ET")) << "the run ends: no distance covered";
    r = Run_CVT(Car(), 4000, 20);
    EXPECT_EQ(r.Messages.at(0), "CVT RPM Lower than any RPM in table -- Not Used");
    Acceleration_Inputs mu = Car();
    mu.Coefficient_of_Mu = 6;
    EXPECT_TRUE(Run_CVT(mu, 9500, 20).Refused);
}

TEST(CVT_Run, WindowTimesTheRun) {
    Reset_Program();
    Set_Shared_Defaults();
    rt::Script().Start();
    Form13& f = rt::the<Form13>();
    f.Command13->Press();
    const QString report = Report_Box_Text(f.Text58);
    EXPECT_TRUE(report.contains(QRegularExpression("\r\n\\d+ms - \\d+:\\d+:\\d+:\\d+\r\n\r\n1/2 Mile ET = ")))
        << "the elapsed-time line before the marker lines";
    EXPECT_EQ(Shared.Plot_Red, 163);
    EXPECT_GT(Shared.ET, 0);
    rt::Script().Stop();
    Reset_Program();
}

TEST(CVT_Run, NoCarWeightEndsAtTheFirstStepWithItsMessage) {
    Acceleration_Inputs in = Car();
    in.Car_Weight = 0;
    const CVT_Result r = Run_CVT(in, 9500, 20);
    EXPECT_TRUE(r.Ended_By_Fault);
    EXPECT_EQ(r.Messages, std::vector<QString>{No_Mass_Message()});
    const QStringList l = Lines(r.Report);
    ASSERT_GE(l.size(), 7);
    EXPECT_EQ(l[6], " 9499.5    0.00     .000      .000    .0000     -.979    .000") << "the standing start";
}

}  // namespace test_cvt_run
}  // namespace
