// Road horsepower from the logged runs and the wheel-horsepower chart.
#include <cmath>

#include "common/report_box.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/road_hp.h"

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
    Form13& f = rt::the<Form13>();
    f.Command26->Press();  // the start-up speed log, 11 rows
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

TEST_F(Road_HP, NoLogAndBadGear) {
    Form13& f = rt::the<Form13>();
    Shared.Road_HP_MPH_Count = 0;
    f.Command26->Press();
    EXPECT_EQ(rt::Script().Messages().value(0), "There was NO Road HP Information");
    EXPECT_EQ(Shared.Accel_Count, 0) << "the table stays empty";
    f.Text12->Set_Text("0");
    Shared.Road_HP_RPM_Count = 0;
    f.Command27->Press();
    EXPECT_EQ(rt::Script().Messages().value(1), "Bad Trans Gear - Must be 1 to 10 -- First Gear Used");
    EXPECT_EQ(rt::Script().Messages().value(2), "There was NO ROad HP Information");
}

TEST_F(Road_HP, EngineSpeedLogWithAFixedRate) {
    Form13& f = rt::the<Form13>();
    f.Text70->Set_Text("500");
    f.Command27->Press();
    ASSERT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[1], 2400);
    // From the second row on: the previous time plus the whole-RPM step / 500.
    const QStringList l = Lines(Report_Box_Text(f.Text58));
    EXPECT_TRUE(l[11].contains(F(1.6829 + 200.0 / 500, ".0000", 9))) << l[11].toStdString();
    EXPECT_TRUE(l[11].endsWith(F(500, ".00", 9))) << "the RPM rate of the row";
    EXPECT_TRUE(Shared.Graph_Title3.isEmpty() || Shared.Graph_Title3.endsWith("  RPM Rate = 500.0"));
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
