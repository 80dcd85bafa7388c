// Road horsepower from the logged runs and the wheel-horsepower chart.
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include <QRegularExpression>

#include "common/report_box.h"
#include "paramfile/param_file.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/road_hp.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_road_hp {

namespace {

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }
QString F(double v, const char* pattern, int width) {
    return rt::Format(v, QString::fromLatin1(pattern)).rightJustified(width, QLatin1Char(' '));
}

class Road_HP : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
        Shared.Report_Header = QStringLiteral("H\r\n");
    }
    // The sample runs timed from rest: their first row 1.6829 s after the start
    // (a read times a run from its first record, the samples too).
    static void Sample_Runs_Timed_From_Rest() {
        for (size_t i = 0; i < 11; ++i) {
            Shared.Road_HP_MPH_Time[i] += 1.6829;
            Shared.Road_HP_RPM_Time[i] += 1.6829;
        }
    }
};

}  // namespace

TEST(Wheel_HP, PowerAtTheWheelsFromSpeedAndTime) {
    const double mph[2] = {30.0, 32.27};
    const double time[2] = {2.3341, 2.5083};
    Road_HP_Inputs in;
    in.Log = mph;
    in.Log_Time = time;
    in.Count = 2;
    in.Car_Weight = 2350;
    const Wheel_HP_Result r = Wheel_HP_Chart(in);
    const QStringList l = Lines(r.Report);
    EXPECT_EQ(l[6], "                                     Time    Aero          Rolling   Total_");
    // Row 2: V = 47.33 ft/s, a = (47.33 - 44.0) / 0.1742 = 19.11, Pw = 19.11 x 73.04 x 47.33 / 550 = 120.1.
    const double v = 32.27 * 1.4666666666666666, a = (v - 44.0) / (2.5083 - 2.3341);
    const double pw = a * 2350 / 32.17405 * v / 550;
    EXPECT_NEAR(pw, 120.1, 0.1);
    EXPECT_EQ(l[11], F(32.27, ".000", 8) + F(v, ".000", 8) + F(pw, "0.00", 9) + F(2.5083, ".0000", 9) +
                        F(0.1742, ".0000", 8) + F(0, "0.00", 8) + F(a / 32.17405, ".0000", 8) + F(0, ".000", 8) +
                        F(pw, "0.00", 9));
    EXPECT_EQ(r.Counted, 2);
    EXPECT_EQ(l[12], F(r.Average, "0.00", 24));
}

TEST_F(Road_HP, SpeedLogRebuildsTheTorqueTable) {
    Sample_Runs_Timed_From_Rest();
    Form13& f = rt::the<Form13>();
    // The tire's rolling radius and diameter as the window's sample has them.
    Typed(f.Text49, "13.75");
    Typed(f.Text21, "28.0");
    f.Command26->Press();  // the sample speed log, 11 rows
    ASSERT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_Torque[0], Shared.Accel_Torque[1]) << "row 0 takes the torque of row 1";
    const QStringList l = Lines(Report_Box_Text(f.Text58));
    EXPECT_EQ(l[1], "                   Road Horse Power Prediction Chart.^");
    EXPECT_EQ(l[4], "  Weight (or Req. Inertia) = 2350.0#    Radius = 13.75 Inches    Rear Gear Ratio = 4.1^");
    // First row: from rest at time 0 over 1.6829 s, in first gear (3.25 x 4.1).
    const double g = 4.1 * 3.25, radius_in = 28.0 / 2;
    const double rpm = g * 168.06762 * 21.51 / radius_in;
    EXPECT_DOUBLE_EQ(Shared.Accel_RPM[0], rpm);
    const QString first = l[10];
    EXPECT_TRUE(first.startsWith(F(rpm, "0.0", 7) + F(21.51, ".000", 9))) << first.toStdString();
    EXPECT_TRUE(first.contains(F(1.6829, ".0000", 9))) << first.toStdString();
    const double a = 21.51 * 1.4666666666666666 / 1.6829;
    EXPECT_TRUE(first.contains(F(a / 32.17405, ".0000", 8) + F(1.6829, ".0000", 8) + "      0.0"))
        << first.toStdString();
    EXPECT_TRUE(l.filter(" Averages").size() == 1);
    // The torque of a row: the power back through the gearing plus the drag.
    const double v1 = 23.47 * 1.4666666666666666, v0 = 21.51 * 1.4666666666666666;
    const double a1 = (v1 - v0) / (1.8356 - 1.6829);
    const double rpm1 = g * 168.06762 * 23.47 / radius_in;
    const double aero = 23.47 * 19.4 * 0.34 * 23.47 * 23.47 / 146625, roll = 2350 * 0.015 * 23.47 / 375;
    const double p = a1 * 2350 / 32.17405 * (13.75 / 12) / g * rpm1 / 5252 + aero + roll;
    EXPECT_NEAR(Shared.Accel_Torque[1], p * 5252 / rpm1, 1e-9);
}

TEST_F(Road_HP, SmoothedTorqueIsListedUnderTheChart) {
    Form13& f = rt::the<Form13>();
    f.Command26->Press();
    std::vector<double> raw(Shared.Accel_Torque.begin(), Shared.Accel_Torque.begin() + Shared.Accel_Count);
    f.Text40->Set_Text("a1");  // running means of three points
    f.Command26->Press();
    ASSERT_EQ(Shared.Accel_Count, int16_t(raw.size()));
    // The ends keep their values; a point between is the mean of three.
    EXPECT_DOUBLE_EQ(Shared.Accel_Torque[0], raw[0]);
    EXPECT_NEAR(Shared.Accel_Torque[5], (raw[4] + raw[5] + raw[6]) / 3, 1e-9);
    const QString report = Report_Box_Text(f.Text58);
    EXPECT_TRUE(report.contains("  Smoothed\r\n   Torque\r\n" + rt::Format(raw[0], ".000").rightJustified(9)));
}

TEST_F(Road_HP, NoLogAndBadGear) {
    Form13& f = rt::the<Form13>();
    Shared.Road_HP_MPH_Count = 0;
    const int16_t rows = Shared.Accel_Count;
    ASSERT_GT(rows, 0);
    f.Command26->Press();
    EXPECT_EQ(rt::Script().Messages().value(0), "There was NO Road HP Information");
    EXPECT_EQ(Shared.Accel_Count, rows) << "a refused press keeps the torque table it found";
    f.Text12->Set_Text("0");
    Shared.Road_HP_RPM_Count = 0;
    f.Command27->Press();
    EXPECT_EQ(rt::Script().Messages().value(1), "Bad Trans Gear - Must be 1 to 10 -- First Gear Used");
    EXPECT_EQ(rt::Script().Messages().value(2), "There was NO ROad HP Information");
}

TEST_F(Road_HP, EngineSpeedLogWithAFixedRate) {
    Sample_Runs_Timed_From_Rest();
    Form13& f = rt::the<Form13>();
    f.Text70->Set_Text("500");
    f.Command27->Press();
    ASSERT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[1], 2400);
    // From the second row on: the previous time plus the whole-RPM step / 500.
    const QStringList l = Lines(Report_Box_Text(f.Text58));
    EXPECT_TRUE(l[11].contains(F(1.6829 + 200.0 / 500, ".0000", 9))) << l[11].toStdString();
    EXPECT_TRUE(l[11].endsWith(F(500, ".00", 9))) << "the RPM rate of the row";
}

TEST(Road_HP_Rows, ARowThatCannotBeWorkedOutIsLeftOut) {
    // Two rows at the same time: the second has no time step.
    const double rpm[3] = {3000, 3200, 3400};
    const double time[3] = {1.0, 1.0, 1.5};
    Road_HP_Inputs in;
    in.Log = rpm;
    in.Log_Time = time;
    in.Count = 3;
    in.By_RPM = true;
    in.Car_Weight = 3000;
    in.Tire_Rolling_Radius = 13;
    in.Tire_Diameter = 26;
    in.Rear_Gear_Ratio = 3.5;
    const Road_HP_Result r = Road_HP_Chart(in);
    ASSERT_EQ(r.RPM.size(), 2u);
    EXPECT_EQ(r.RPM[0], 3000);
    EXPECT_EQ(r.RPM[1], 3400) << "the chart moved on to the next row";
}

TEST_F(Road_HP, WheelHorsepowerOfALoggedRunFromAFile) {
    ASSERT_EQ(pf::Read_Parameter_File(QStringLiteral(TORVEL_TEST_DATA "/vehicle/road_run.prm")),
              pf::Read_End::Completed);
    ASSERT_EQ(Shared.Road_HP_MPH_Count, 4);
    Form13& f = rt::the<Form13>();
    f.Command29->Press();
    const QStringList l = Lines(Report_Box_Text(f.Text58));
    EXPECT_EQ(l[4], "Car Weight with Driver = 2350.0 - CD = 0.34 - Frontal Area = 19.4^");
    EXPECT_EQ(l[5], "Track BP = 29.92126 - Tire Rolling Resistance = 0.015^");
    // The reader makes the first time 0: the first row measures from rest over 1E-20 s,
    // its power is set to 0 and it is not counted.
    const double mass = 2350 / 32.17405, kr = 2350 * 0.015 / 375;
    auto power = [&](double mph0, double t0, double mph1, double t1) {
        const double v0 = mph0 * 1.4666666666666666, v1 = mph1 * 1.4666666666666666;
        return (v1 - v0) / (t1 - t0) * mass * v1 / 550;
    };
    // The reader counts the times from the first record: 0, 0.8, 1.9, 2.7 s.
    const double* t = Shared.Road_HP_MPH_Time.data();
    EXPECT_EQ(t[0], 0);
    const double p1 = power(20, t[0], 30, t[1]), p2 = power(30, t[1], 40, t[2]), p3 = power(40, t[2], 45, t[3]);
    int first_row = -1;
    for (int i = 0; i < l.size() && first_row < 0; ++i)
        if (l[i].startsWith("  20.000")) first_row = i;
    ASSERT_GT(first_row, 0) << l.join("\n").toStdString();
    EXPECT_TRUE(l[first_row].mid(16, 9) == F(0, "0.00", 9)) << l[first_row].toStdString();
    EXPECT_EQ(l[first_row + 1].mid(16, 9), F(p1, "0.00", 9));
    const double aero = 40 * 40 * 0.34 * 19.4 * 40 / 146625;
    EXPECT_EQ(l[first_row + 2].right(9), F(p2 + aero + kr * 40, "0.00", 9));
    EXPECT_EQ(l[first_row + 4], F((p1 + p2 + p3) / 3, "0.00", 24)) << "the average of the counted rows";
    EXPECT_EQ(Shared.Accel_Count, 11) << "the torque table is left alone";
}

TEST_F(Road_HP, AveragesOfAChartDependOnlyOnItsOwnRows) {
    // Engine speed 3000, 3200, 3400 at 1.0, 1.5, 2.0 s: the first row has no
    // earlier speed and so no rate; the others gain 200 RPM in 0.5 s.
    const double rpm[3] = {3000, 3200, 3400}, time[3] = {1.0, 1.5, 2.0};
    for (size_t i = 0; i < 3; ++i) {
        Shared.Road_HP_RPM[i] = rpm[i];
        Shared.Road_HP_RPM_Time[i] = time[i];
    }
    Shared.Road_HP_RPM_Count = 3;
    Form13& f = rt::the<Form13>();
    f.Text40->Set_Text("n");
    const QString expected = F((0 + 400 + 400) / 3.0, "0.00", 9);
    auto average_rate = [&] {
        const QStringList averages = Lines(Report_Box_Text(f.Text58)).filter(QRegularExpression("^ Averages"));
        return averages.size() == 1 ? averages[0].right(9) : QString();
    };
    // Twice in a row, and after a chart of the speed log: the same averages.
    for (int press : {27, 27, 26, 27}) {
        (press == 27 ? f.Command27 : f.Command26)->Press();
        if (press == 27) {
            EXPECT_EQ(average_rate(), expected);
        }
    }
}

}  // namespace test_road_hp
}  // namespace
