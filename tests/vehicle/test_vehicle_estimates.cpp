// The acceleration window's one-shot estimates and the starting-line ratio chart,
// against the figures worked out by hand.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>

#include "common/report_box.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/vehicle_estimates.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_vehicle_estimates {

namespace {

using Vehicle_Estimates = Fresh_Program;

QStringList Lines(const QString& s) { return s.split(QStringLiteral("\r\n")); }

}  // namespace

TEST_F(Vehicle_Estimates, WheelTorqueThrustAndGForce) {
    Form13& f = rt::the<Form13>();
    f.Text2[0]->Set_Text(QStringLiteral("2.48"));
    f.Command23->Press();
    // 555 x 2.48 x 4.1 x 0.875 = 4937.835; / (13.75 / 12) = 4309.383; / 2350.
    EXPECT_EQ(f.Text46->Text(), "4937.84");
    EXPECT_EQ(f.Text48->Text(), "4309.38");
    EXPECT_EQ(f.Text50->Text(), rt::Format(4937.835 / (13.75 / 12) / 2350, "0.00000"));
    EXPECT_EQ(f.Text50->Text(), "1.83378");
    EXPECT_NEAR(Shared.Long_Acel_Gs, 1.83378, 1e-5);
    // With the primary drive the final drive is rear gear x primary.
    f.Check2->Set_Value(1);
    f.Command23->Press();
    EXPECT_EQ(f.Text46->Text(), rt::Format(4937.835 * 2, "0.0#"));
    // A first gear of 0.0 gives no wheel torque, and so no thrust and no g force:
    // every figure is left empty and the press says once what to change.
    f.Text2[0]->Set_Text(QStringLiteral("0.0"));
    const double held = Shared.Long_Acel_Gs;
    rt::Script().Start();
    f.Command23->Press();
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Torque, the 1st Trans Ratio and the Rear Gear Ratio must be greater than 0, and % Drive "
                          "Train Power Loss less than 100"});
    EXPECT_EQ(f.Text46->Text(), "");
    EXPECT_EQ(f.Text48->Text(), "");
    EXPECT_EQ(f.Text50->Text(), "");
    EXPECT_EQ(Shared.Long_Acel_Gs, held) << "the g force held stays";
    // A rolling radius of 0: no thrust and no g force; said once, and the
    // refused press shows not even the wheel torque it could give.
    f.Text2[0]->Set_Text(QStringLiteral("2.48"));
    f.Text49->Set_Text(QStringLiteral("0"));
    rt::Script().Start();
    f.Command23->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Tire Rolling Radius must be greater than 0"});
    EXPECT_EQ(f.Text46->Text(), "");
    EXPECT_EQ(f.Text48->Text(), "");
    EXPECT_EQ(f.Text50->Text(), "");
}

TEST_F(Vehicle_Estimates, AeroRollingAndTopSpeedHorsepower) {
    Form13& f = rt::the<Form13>();
    f.Command24->Press();
    EXPECT_EQ(f.Text63->Text(), "3.45334");  // 42.5^3 x 0.34 x 19.4 / 146625
    EXPECT_EQ(f.Text68->Text(), "3.99500");  // 2350 x 0.015 x 42.5 / 375
    f.Text73->Set_Text(QStringLiteral("0.076501"));  // a density gives the same
    f.Command24->Press();
    EXPECT_EQ(f.Text63->Text(), "3.45334");
    EXPECT_DOUBLE_EQ(Track_Density_Ratio(0.1), 0.1 / 0.076501) << "0.1 counts as a density";
    f.Command17->Press();
    // (3.45334 + 3.995) / (1 - (6.5 + 6.0) / 100) = 8.5124
    EXPECT_EQ(f.Text81->Text(), "8.5");
    EXPECT_EQ(f.Text82->Text(), "8.5");
    f.Text67->Set_Text(QStringLiteral("1.2"));
    f.Command17->Press();
    EXPECT_EQ(f.Text82->Text(), "10.2");
    // Losses adding up to 100 %: refused, and no horsepower of the press before
    // stands beside the refusal.
    f.Text28->Set_Text(QStringLiteral("94"));
    f.Command17->Press();
    EXPECT_EQ(f.Text81->Text(), "");
    EXPECT_EQ(f.Text82->Text(), "");
}

TEST_F(Vehicle_Estimates, FrontalAreaFromWidthAndHeight) {
    Form13& f = rt::the<Form13>();
    f.Command28->Press();
    EXPECT_EQ(f.Text65->Text(), "23.07430");  // 74.5 x 55.75 / 144 x 0.8, cut to eight characters
    EXPECT_NEAR(Shared.Frontal_Area, 23.074305, 1e-6);
    f.Text10->Set_Text(QString());
    f.Command28->Press();
    EXPECT_NEAR(Shared.Frontal_Area, 23.074305, 1e-6) << "a box without a number changes nothing";
}

TEST_F(Vehicle_Estimates, StartingLineChart) {
    Form13& f = rt::the<Form13>();
    Shared.Report_Header = QStringLiteral("HEAD\r\n");
    f.Command32->Press();  // 28-inch tire, clutch
    const QString report = Report_Box_Text(f.Text58);
    const QStringList l = Lines(report);
    ASSERT_GT(l.size(), 60);
    EXPECT_EQ(l[0], "HEAD");
    EXPECT_EQ(l[1], "                            Manual Transmission - Clutch^");
    EXPECT_EQ(l[2], "                         N/A Starting Line Gear Ratio Chart^");
    EXPECT_EQ(l[4], "  Please NOTE this is ONLY a recommendation for what might be a good STARTING POINT^");
    EXPECT_EQ(l[6], "Tire Diameter = 28.0^");
    EXPECT_EQ(l[8], "Weight 150 HP  200 HP  250 HP  300 HP  350 HP  400 HP  450 HP  500 HP  550 HP  600 HP  _");
    const double F = std::pow(28.0 / 32, 0.45);
    EXPECT_NEAR(F, 0.941681, 1e-6);
    EXPECT_TRUE(l[9].startsWith("2500   15.505")) << l[9].toStdString();
    EXPECT_TRUE(l[24].startsWith("4000 ")) << l[24].toStdString();
    EXPECT_TRUE(l[24].endsWith("  20.759")) << l[24].toStdString();
    EXPECT_EQ(l[27], "Weight 700 HP  800 HP  900 HP 1000 HP 1100 HP 1200 HP 1300 HP 1400 HP 1500 HP 1600 HP _");
    EXPECT_TRUE(l[28].startsWith("2500   12.760")) << l[28].toStdString();
    EXPECT_EQ(l[46], "Weight 1700 HP 1800 HP 1900 HP 2000 HP 2100 HP 2200 HP 2300 HP 2400 HP 2500 HP 2600 HP _");
    EXPECT_TRUE(l[62].endsWith("  10.778")) << l[62].toStdString();
    // Every row: a weight and ten cells of eight characters.
    EXPECT_EQ(l[9].size(), 5 + 10 * 8);

    // Automatic: every cell divided by 1.201357.
    QTest::keyClick(f.Text58, Qt::Key_Q);
    f.Check1->Set_Value(1);
    f.Command32->Press();
    const QStringList a = Lines(Report_Box_Text(f.Text58));
    EXPECT_EQ(a[1], "                     Automatic Transmission - Torque Convertor^");
    EXPECT_TRUE(a[9].startsWith("2500   12.906")) << a[9].toStdString();
}

TEST_F(Vehicle_Estimates, StartingLineChartTireLimits) {
    Form13& f = rt::the<Form13>();
    f.Text21->Set_Text(QStringLiteral("15"));
    f.Command32->Press();
    EXPECT_EQ(rt::Script().Messages().value(0), "Tire Diameter Less Than 17 - Set to 17");
    EXPECT_EQ(f.Text21->Text(), "17.0");
    EXPECT_TRUE(Report_Box_Text(f.Text58).contains("Tire Diameter = 17.0^"));
    QTest::keyClick(f.Text58, Qt::Key_Q);
    f.Text21->Set_Text(QStringLiteral("40"));
    f.Command32->Press();
    EXPECT_EQ(rt::Script().Messages().value(1), "Tire Diameter Greater Than 35 - Set to 35");
    EXPECT_TRUE(Report_Box_Text(f.Text58).contains("Tire Diameter = 35.0^"));
    // A 32-inch manual tire shows the base values.
    EXPECT_NEAR(std::pow(32.0 / 32, 0.45), 1.0, 0);
    EXPECT_TRUE(Starting_Line_Chart(32, false).contains("\r\n2500   16.465  16.200"));
}

}  // namespace test_vehicle_estimates
}  // namespace
