#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/unit_switch.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "runtime/files.h"
#include "test_support.h"
#include "vehicle/et_window.h"

namespace {

class Unit_Switch : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        ASSERT_TRUE(dir.isValid());
        saved_path = rt::App_Path();
        rt::Set_App_Path(dir.path());  // no default parameter file
        Start_Program();
        rt::Script().Start();
    }
    void TearDown() override {
        Fresh_Program::TearDown();
        rt::Set_App_Path(saved_path);
    }
    QTemporaryDir dir;
    QString saved_path;
};

TEST(Unit_Kinds, ThereAndBack) {
    struct Case {
        const units::Kind* kind;
        double us, metric;
    };
    const Case cases[] = {
        {&units::Length, 4.0, 101.6},       {&units::Power, 500, 372.8505},  {&units::Speed, 10, 3.048},
        {&units::Volume, 1, 16.387064},     {&units::Area, 1, 645.16},       {&units::Pressure, 1, 6.894757},
        {&units::Temperature, 212, 100.0},
    };
    for (const Case& c : cases) {
        double v = c.us;
        ASSERT_TRUE(units::Convert(v, *c.kind, true)) << c.kind->name;
        EXPECT_NEAR(v, c.metric, 1e-9) << c.kind->name;
        ASSERT_TRUE(units::Convert(v, *c.kind, false)) << c.kind->name;
        EXPECT_NEAR(v, c.us, 1e-9) << c.kind->name;
    }
}

// Metric mode on, "&CI" and "C&R" opened, "C&R" quit: the program is back in US
// units, and so is the displacement window, boxes and all.
TEST_F(Unit_Switch, QuittingOneWindowTakesTheOtherBackToUsUnits) {
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_TRUE(Run_Menu_Command("CubicInch"));
    Form1& ci = rt::the<Form1>();
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(ci.Text1->Text(), "101.6");
    ASSERT_TRUE(Run_Menu_Command("CompRatio"));
    Form1CR& cr = rt::the<Form1CR>();
    EXPECT_EQ(cr.Check1->Value(), 1);
    EXPECT_EQ(cr.Text1->Text(), "101.6");  // written from the shared value, not converted twice
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);

    cr.subend->Press();
    EXPECT_FALSE(cr.Visible());
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(ci.Check1->Value(), 0);
    EXPECT_EQ(cr.Check1->Value(), 0);
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
    // The boxes show again what they showed before the switch (the design "4.000").
    EXPECT_EQ(ci.Text1->Text(), "4.000");
    EXPECT_EQ(ci.Text3->Text(), "3.25");

    ci.Text1->Set_Text("4.030");
    ci.Text3->Set_Text("3.000");
    ci.Text2->Set_Text("8");
    ci.Command1->Press();
    EXPECT_EQ(ci.Text6->Text(), "306.1337");

    // A window created now shows the flag's units: US, with a clear box.
    EXPECT_EQ(rt::the<Form3>().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
}

// A window created while the program is metric shows its box ticked and its
// design figures in metric units, without converting the shared values again.
TEST_F(Unit_Switch, AWindowCreatedInMetricShowsTheMetricUnits) {
    rt::the<Form1>().Text1->Set_Text("4.000");
    rt::the<Form1>().Check1->Set_Value(1);
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);
    Form1CR& cr = rt::the<Form1CR>();  // created now
    EXPECT_EQ(cr.Check1->Value(), 1);
    EXPECT_EQ(cr.Text1->Text(), "101.6");       // design "4.000"
    EXPECT_EQ(cr.Text14->Text(), "0.5334");     // design ".021" inch of gasket
    EXPECT_NEAR(Shared.Bore, 101.6, 1e-9);      // not twice

    // Its title-bar close clears its box through the switch: every window goes back.
    cr.close();
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form1CR>());
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(rt::the<Form1>().Check1->Value(), 0);
    EXPECT_EQ(rt::the<Form1>().Text1->Text(), "4.000");  // the text before the switch
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
}

// A tick in a second window while the program is already metric converts nothing.
TEST_F(Unit_Switch, ATickThatKeepsTheFlagConvertsNothing) {
    Form1& ci = rt::the<Form1>();
    Form1CR& cr = rt::the<Form1CR>();
    cr.Check1->Set_Value(1);
    EXPECT_EQ(ci.Check1->Value(), 1);  // shown, not clicked again
    const double bore = Shared.Bore;
    const QString shown = ci.Text1->Text();
    ci.Check1->Set_Value(1);
    cr.Check1->Set_Value(1);
    EXPECT_EQ(Shared.Bore, bore);
    EXPECT_EQ(ci.Text1->Text(), shown);
    EXPECT_FALSE(units::Switch_To(1));
}

}  // namespace
