// The acceleration window as far as it is built: load, boxes, screens and the
// gear-train readers.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/gear_window.h"

using Acceleration_Window = Fresh_Program;

TEST_F(Acceleration_Window, LoadAndDesignTexts) {
    Form13& f = rt::the<Form13>();
    EXPECT_EQ(f.windowTitle(), "Acceleration / Top Speed Calculator / Road HP / Dyno Report and Calculation");
    EXPECT_EQ(f.Screenshot_Name, "Acceleration");
    EXPECT_DOUBLE_EQ(f.Hood_Scoop_Divisor, 9266.1264);
    EXPECT_TRUE(f.Dyno_Graph_Note.startsWith(" on Y-Axis, RPM on X-Axis"));
    const std::pair<rt::TextBox*, const char*> boxes[] = {
        {f.Text1, "42.5"},  {f.Text18, "4.1"},  {f.Text21, "28.0"}, {f.Text41, "11.34"}, {f.Text45, "555.0"},
        {f.Text51, "2350"}, {f.Text62, "2.00"}, {f.Text49, "13.75"}, {f.Text64, "0.34"}, {f.Text65, "19.4"},
        {f.Text73, "29.92126"}, {f.Text2[0], "3.25"}, {f.Text2[4], "0.87"}, {f.Text2[5], "0.0"}, {f.Text2[17], "0.0"},
        {f.Text22[16], "10000"}, {f.Text52[0], "0.05"}, {f.Text13[17], "6.0"}, {f.Text32[3], "0.0"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->objectName().toStdString() << box->Index;
    EXPECT_FALSE(f.Text41->isEnabled()) << "converter boxes wait for Automatic Trans";
    EXPECT_TRUE(f.Text50->Locked()) << "result box";
    EXPECT_EQ(f.Text2[9]->Index, 9);
}

TEST_F(Acceleration_Window, GearTrainReaders) {
    Form13& f = rt::the<Form13>();
    Shared.Primary_Drive = 1.5;
    f.Text62->Set_Text("3.1");
    f.Get_Primary();
    EXPECT_DOUBLE_EQ(Shared.Primary_Drive, 1.5) << "Primary Drive not ticked";

    f.Check2->Set_Value(1);
    Shared.Trans_Ratios[2] = 9.9;
    f.Text2[2]->Set_Text("");  // an emptied gear keeps its earlier ratio
    f.Text2[6]->Set_Text("0.75");
    f.Text18->Set_Text("3.73");
    f.Get_TRAN();
    EXPECT_DOUBLE_EQ(Shared.Primary_Drive, 3.1);
    EXPECT_DOUBLE_EQ(Shared.Rear_Gear_Ratio, 3.73);
    EXPECT_DOUBLE_EQ(Shared.Trans_Ratios[2].To_Double(), 9.9);
    EXPECT_TRUE(Shared.Trans_Ratios[6].Is_Text()) << "the number text is kept";
    EXPECT_EQ(Shared.Trans_Ratios[6].To_Text(), "0.75");
    EXPECT_DOUBLE_EQ(Shared.Power_Loss[17].To_Double(), 6.0);
    EXPECT_DOUBLE_EQ(Shared.Shift_RPM[16].To_Double(), 10000);
    EXPECT_TRUE(Shared.Shift_RPM[17].Is_Empty()) << "never written";
    EXPECT_TRUE(Shared.Trans_Ratios[18].Is_Empty());
}

// A gear ratio the program holds shows in its box cut to the box's digits; the
// wheel torque takes it with every digit, as the next button does.
TEST_F(Acceleration_Window, WheelTorqueTakesTheRatioHeldNotItsFigure) {
    Form13& f = rt::the<Form13>();
    Form5& gear = rt::the<Form5>();
    gear.Command26->Press();  // the gear window's tooth counts: 34 / 14 for the first gear
    ASSERT_EQ(Shared.Trans_Ratios[0].To_Double(), 34.0 / 14);
    EXPECT_EQ(f.Text2[0]->Text(), "2.428571");
    f.Command23->Press();
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 34.0 / 14);
    EXPECT_EQ(f.Text2[0]->Text(), "2.428571");
    f.Command25->Press();  // a run reads every gear the same way
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 34.0 / 14);
    // A ratio the user types is taken as typed.
    Typed(f.Text2[0], QStringLiteral("2.5"));
    f.Command23->Press();
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 2.5);
}

TEST_F(Acceleration_Window, ScreensAndQuit) {
    Form13& f = rt::the<Form13>();
    f.Show();
    f.Command21->Press();
    EXPECT_FALSE(f.Frame10->isHidden());
    f.Command22->Press();
    EXPECT_TRUE(f.Frame10->isHidden());
    f.Command15->Press();
    EXPECT_FALSE(f.Frame8->isHidden());
    f.subend->Press();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Frame8->isHidden()) << "the screen is shown again at the next opening";
}

// A wheel torque with no rolling radius gives no thrust and so no g: the press
// is refused and says once which input to change; no figure of it stands beside
// the message, not even the torque it could give.
TEST_F(Acceleration_Window, NoRollingRadiusLeavesThrustAndGEmptyAndSaysSo) {
    Form13& f = rt::the<Form13>();
    f.Command23->Press();
    ASSERT_NE(f.Text48->Text(), "");
    ASSERT_NE(f.Text50->Text(), "");
    Typed(f.Text49, QStringLiteral("0"));
    rt::Script().Start();
    f.Command23->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Tire Rolling Radius must be greater than 0"});
    EXPECT_EQ(f.Text46->Text(), "");
    EXPECT_EQ(f.Text48->Text(), "");
    EXPECT_EQ(f.Text50->Text(), "");
    // A torque below 0 gives no wheel torque: nothing after it either, said once.
    Typed(f.Text49, QStringLiteral("13.75"));
    Typed(f.Text45, QStringLiteral("-1"));
    rt::Script().Start();
    f.Command23->Press();
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Torque, the 1st Trans Ratio and the Rear Gear Ratio must be greater than 0, and % Drive "
                          "Train Power Loss less than 100"});
    for (rt::TextBox* b : {f.Text46, f.Text48, f.Text50}) EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
}

// A dyno correction factor below 0 corrects the top-speed power to none: the
// press is refused and says so, and shows neither power.
TEST_F(Acceleration_Window, ACorrectionFactorBelowZeroGivesNoCorrectedPower) {
    Form13& f = rt::the<Form13>();
    Typed(f.Text67, QStringLiteral("-1"));
    rt::Script().Start();
    f.Command17->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Dyno Correct Factor must be greater than 0"});
    EXPECT_EQ(f.Text81->Text(), "");
    EXPECT_EQ(f.Text82->Text(), "");
}
