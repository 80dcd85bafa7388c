// Dyno and nitrous sheets of the torque table.
#include <QColor>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "grapher/dyno_curves.h"
#include "grapher_tools_test_support.h"

namespace {
const QColor Yellow(255, 255, 0), Blue(0, 0, 255), Red(255, 0, 0), Green(0, 255, 0), Dark_Red(139, 0, 0);
}  // namespace

TEST(Dyno_Limits, RoundedAsTheSheetsShowThem) {
    struct Case {
        double low, high, dyno_low, dyno_high, nitrous_low, nitrous_high;
    } cases[] = {
        {153, 812, 140, 830, 140, 830},
        {42, 200, 42, 210, 42, 210},
        {12.7, 187.3, 12.7, 187.4, 12, 187},
        {0.5, 1.5, 0.5, 1.5, 0, 2},  // below 2 the dyno sheet keeps its top
    };
    for (const Case& c : cases) {
        const Dyno_Y_Limits d = Round_Dyno_Limits(c.low, c.high);
        EXPECT_DOUBLE_EQ(d.Low, c.dyno_low) << c.high;
        EXPECT_DOUBLE_EQ(d.High, c.dyno_high) << c.high;
        const Dyno_Y_Limits n = Round_Nitrous_Limits(c.low, c.high);
        EXPECT_DOUBLE_EQ(n.Low, c.nitrous_low) << c.high;
        EXPECT_DOUBLE_EQ(n.High, c.nitrous_high) << c.high;
    }
}

TEST(Dyno_Limits, NitrousShotRampsFromItsStartPercent) {
    // Start 3000, full 4000, 50 percent at the start, one percent more every 20 RPM, 100 HP.
    const std::pair<double, double> cases[] = {{2999, 0}, {3000, 50}, {3500, 75}, {4000, 100}, {4500, 100}};
    for (auto [rpm, hp] : cases) EXPECT_DOUBLE_EQ(Nitrous_Shot_HP(rpm, 100, 3000, 4000, 50, 20), hp) << rpm;
    EXPECT_THROW(Nitrous_Shot_HP(3500, 100, 3000, 4000, 50, 0), rt::Run_Error);
}

class Dyno_Sheet : public Grapher_Tools_Test {
protected:
    void SetUp() override {
        Grapher_Tools_Test::SetUp();
        Set_Shared_Defaults();  // the default torque table: 5000 to 10000 RPM, 685 to 840 lb-ft
        Shared.Grid_Switch = 0;
    }
    static double HP(int i) { return Shared.Accel_Torque[size_t(i)] * Shared.Accel_RPM[size_t(i)] / 5252; }
};

TEST_F(Dyno_Sheet, DefaultTableWithoutCorrection) {
    Plot_Dyno_Curves(1.0, 0);
    // x from the first to the last RPM; y from the lowest horsepower, 700 * 5000 / 5252 = 666.4,
    // to the highest, 780 * 9000 / 5252 = 1336.6: 650 to 1350.
    EXPECT_EQ(Shared.Graph_XLow, 5000);
    EXPECT_EQ(Shared.Graph_XHigh, 10000);
    EXPECT_EQ(Shared.Graph_YLow, 650);
    EXPECT_EQ(Shared.Graph_YHigh, 1350);
    EXPECT_DOUBLE_EQ(Shared.Graph_XScale, 5000.0 / 600);
    EXPECT_EQ(Shared.Graph_Title, "Green is HP - Blue is Torque");
    EXPECT_EQ(grapher->Label3->Caption(), "<--- RPM");
    EXPECT_EQ(grapher->Label4->Caption(), "<--- HP/Torque");
    EXPECT_EQ(grapher->Label8->Caption(), "HorsePower Torque");
    EXPECT_EQ(grapher->Label9->Caption(), "RPM");
    EXPECT_TRUE(grapher->Visible());
    for (int i = 1; i < 10; ++i) {
        EXPECT_TRUE(Near_Data(Shared.Accel_RPM[size_t(i)], Shared.Accel_Torque[size_t(i)], Blue)) << i;
        EXPECT_TRUE(Near_Data(Shared.Accel_RPM[size_t(i)], HP(i), Green)) << i;
    }
    EXPECT_FALSE(Anywhere(Yellow));  // a factor of exactly 1 draws no corrected curves
    EXPECT_FALSE(Anywhere(Red));
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Dyno_Sheet, CorrectedCurvesWithAFactor) {
    Shared.Select_Line_Colors = 1;  // a new sheet asks for no colours
    Plot_Dyno_Curves(1.02, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 1380);  // 1.02 * 1336.6 = 1363.4
    EXPECT_EQ(Shared.Graph_YLow, 650);
    EXPECT_TRUE(rt::Script().shown.empty());
    const int i = 5;  // 7500 RPM, 840 lb-ft
    EXPECT_TRUE(Near_Data(7500, 1.02 * 840, Yellow));
    EXPECT_TRUE(Near_Data(7500, 840, Blue));
    EXPECT_TRUE(Near_Data(7500, HP(i) * 1.02, Red));
    EXPECT_TRUE(Near_Data(7500, HP(i), Green));
}

TEST_F(Dyno_Sheet, OverlayTakesTheColourCycleAndKeepsTheWindow) {
    Plot_Dyno_Curves(1.0, 0);
    std::vector<rt::PictureBox::Printed_Text> printed;
    pic->Print_Log = &printed;
    const QImage before = pic->Image();
    Shared.Curve_Count = 5;
    for (int i = 0; i < 11; ++i) Shared.Accel_Torque[size_t(i)] *= 0.9;
    Plot_Dyno_Curves(1.02, 1);

    EXPECT_EQ(Shared.Graph_YLow, 650);  // the window stays
    EXPECT_EQ(Shared.Graph_YHigh, 1350);
    EXPECT_EQ(Shared.Curve_Count, 9);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0].Text, "Corrected Torque   Dark Red");
    EXPECT_EQ(printed[0].X, 10);
    EXPECT_NEAR(printed[0].Y, 1.15 * Shared.Text_Height * 11, 1e-9);
    EXPECT_EQ(printed[3].Text, "HP   Brown");
    EXPECT_TRUE(Near_Data(7500, 1.02 * 0.9 * 840, Dark_Red));
    EXPECT_TRUE(Near_Data(7500, 840, Blue));  // the first sheet is still there
    EXPECT_NE(pic->Image(), before);
    pic->Print_Log = nullptr;

    // With the user's curve colours on, an overlay asks for a colour per curve.
    Shared.Select_Line_Colors = 1;
    rt::Script().Start();
    Plot_Dyno_Curves(1.02, 1);
    int asked = 0;
    for (const rt::Shown_Dialog& d : rt::Script().shown) asked += d.kind == rt::Shown_Dialog::Colour;
    EXPECT_EQ(asked, 4);
}

TEST_F(Dyno_Sheet, NitrousSheetAddsTheShot) {
    Shared.Nitrous_Stage_HP[0] = 100;
    Shared.Nitrous_Stage_Start[0] = 6000;
    Shared.Nitrous_Stage_Full[0] = 7000;
    Shared.Nitrous_Stage_Start_Pct[0] = 50;
    Shared.Nitrous_Stage_Ramp[0] = 20;
    Plot_Nitrous_Curves(1.0, 0);
    // The top: the highest horsepower with the whole shot, 1336.6 + 100, rounded to 1450.
    EXPECT_EQ(Shared.Graph_YHigh, 1450);
    EXPECT_EQ(Shared.Graph_YLow, 650);
    EXPECT_EQ(Shared.Graph_Title, "Green is HP - Blue is Torque     100 HP Nitrous Shot");
    // At 6500 RPM the shot is 75 HP: torque 780 + 75 * 5252 / 6500.
    EXPECT_TRUE(Near_Data(6500, 780 + 75 * 5252 / 6500.0, Yellow));
    EXPECT_TRUE(Near_Data(6500, 780 * 6500 / 5252.0 + 75, Red));
    // Below the start the nitrous torque is the torque (drawn over by it in blue).
    EXPECT_TRUE(Near_Data(5500, 720, Blue));
    EXPECT_FALSE(Near_Data(5500, 720 + 50, Yellow, 3));
    EXPECT_TRUE(Near_Data(8500, 815 * 8500 / 5252.0 + 100, Red));
}

TEST_F(Dyno_Sheet, EqualEndsAreRefusedAndAnEmptyTableDrawsNothing) {
    Plot_Dyno_Curves(1.0, 0);
    const QImage before = pic->Image();
    Shared.Accel_RPM[10] = 5000;  // last RPM = first RPM
    Plot_Dyno_Curves(1.0, 0);
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"The Torque Table gives a Graph with no Width (equal low and high X limits) - the "
                          "previous Graph is kept"});
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_EQ(pic->Image(), before);
    EXPECT_EQ(Shared.Graph_XHigh, 10000);

    rt::Script().Start();
    Shared.Accel_RPM[10] = 10000;
    for (int i = 0; i < 11; ++i) Shared.Accel_Torque[size_t(i)] = 0;  // no height
    Plot_Nitrous_Curves(1.0, 0);
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_EQ(pic->Image(), before);

    rt::Script().Start();
    Shared.Accel_Count = 0;
    Plot_Dyno_Curves(1.0, 0);
    Plot_Nitrous_Curves(1.0, 1);
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(pic->Image(), before);
    EXPECT_EQ(Shared.Graph_YHigh, 1350);
}
