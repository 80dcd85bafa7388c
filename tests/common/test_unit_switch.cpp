#include <QString>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {

class Unit_Switch : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        rt::Script().Start();
    }
};

TEST(Unit_Kinds, ThereAndBack) {
    struct Case {
        const units::Kind* kind;
        double us, metric;
    };
    const Case cases[] = {
        // The exact factors: a horsepower is 550 ft-lbf/s, a pound-force 0.45359237 kg
        // under 9.80665 m/s^2, an inch of mercury 25.4 mm of 133.322387415 Pa.
        {&units::Length, 4.0, 101.6},       {&units::Power, 500, 372.84993579113511},
        {&units::Speed, 10, 3.048},         {&units::Volume, 1, 16.387064},  {&units::Area, 1, 645.16},
        {&units::Pressure, 1, 6.894757293168361}, {&units::Boost, 1, 6.894757293168361},
        {&units::Bar, 1, 0.06894757293168361},    {&units::Barometer, 1, 33.86388640341},
        {&units::Gauge_Pressure, 1, 5.171492520387193}, {&units::Weight, 1, 0.45359237},
        {&units::Air_Density, 0.076501, 1.2254284665713246},  {&units::Torque, 1, 0.138254954376},
        {&units::Temperature, 212, 100.0},
    };
    for (const Case& c : cases) {
        double v = c.us;
        ASSERT_TRUE(units::Convert(v, *c.kind, true)) << c.kind->name;
        EXPECT_NEAR(v, c.metric, 1e-12 * std::max(1.0, c.metric)) << c.kind->name;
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
    // The boxes show the values held in their formats, as before the switch.
    EXPECT_EQ(ci.Text1->Text(), "4.0");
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
    EXPECT_EQ(rt::the<Form1>().Text1->Text(), "4.0");  // the bore held, in its format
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

// The line of a key in the parameter file written now.
QString File_Line(const char* key) {
    for (const QString& l : pf::Build_Parameter_File().Lines)
        if (l.startsWith(QString::fromLatin1(key) + QStringLiteral(" = "))) return l;
    return QString();
}

// A fresh window's own box ticked and cleared: the value comes back to its last
// bit, so the file says what it said (the untick reads the boxes, which show the
// figures the switch wrote).
TEST_F(Unit_Switch, TheWindowsOwnBoxGivesEveryValueBackExactly) {
    struct Case {
        const char* command;
        rt::CheckBox* (*box)();
        rt::TextBox* (*shows)();  // the box of the value
        const char* key;
        double* value;
    };
    const Case cases[] = {
        {"CubicInch", [] { return rt::the<Form1>().Check1; }, [] { return rt::the<Form1>().Text27; }, "Horse Power",
         &Shared.Horse_Power},
        {"CompRatio", [] { return rt::the<Form1CR>().Check1; }, [] { return rt::the<Form1CR>().Text27; },
         "Horse Power", &Shared.Horse_Power},
        {"ET_MPH", [] { return rt::the<Form3>().Check1; }, [] { return rt::the<Form3>().Text2; }, "Car Weight",
         &Shared.Car_Weight},
        {"WEATHER", [] { return rt::the<Form7>().Check1; }, [] { return rt::the<Form7>().Text3; },
         "Temperature New", &Shared.Temperature_New},
        {"WEATHER", [] { return rt::the<Form7>().Check1; }, [] { return rt::the<Form7>().Text8; }, "Altitude",
         &Shared.Altitude},
        {"WEATHER", [] { return rt::the<Form7>().Check1; }, [] { return rt::the<Form7>().Text10; },
         "Barometric Pressure", &Shared.Barometric_Pressure},
    };
    for (const Case& c : cases) {
        Reset_Program();
        rt::Script().Start();
        Start_Program();
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command(c.command));
        *c.value = Num(c.shows()->Text());  // the value the box shows
        const double value = *c.value;
        const QString line = File_Line(c.key);
        c.box()->Set_Value(1);
        ASSERT_EQ(Shared.Metric_Flag, 1);
        c.box()->Set_Value(0);
        EXPECT_EQ(*c.value, value) << c.command << " " << c.key;
        EXPECT_EQ(File_Line(c.key).toStdString(), line.toStdString()) << c.command;
    }
}

// Weather, metric through its own box, "Change &Temp", back: the temperature box
// shows its old text and its value is the old one; a value the button changed
// shows its own figure.
TEST_F(Unit_Switch, ABoxRestoredToItsTextHoldsItsValue) {
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    Form7& w = rt::the<Form7>();
    w.Text3->Set_Text("60");
    w.Command1->Press();
    const double hp_change = Shared.Horse_Power_Increase;
    w.Check1->Set_Value(1);
    w.Command1->Press();  // reads the temperatures from their boxes
    w.Check1->Set_Value(0);
    EXPECT_EQ(w.Text3->Text(), "60.0");  // the figure held, in its box's format
    EXPECT_EQ(Shared.Temperature_New, 60);
    EXPECT_EQ(File_Line("Temperature New").toStdString(), "Temperature New = 60.0");
    // The power change, worked out again in metric, shows the figure it holds.
    EXPECT_NEAR(Shared.Horse_Power_Increase, hp_change, 1e-3);
    EXPECT_EQ(w.Text18->Text(), Fmt_Max8(Shared.Horse_Power_Increase));
}

// An empty box stays empty through the window's own box and through the menu.
TEST_F(Unit_Switch, AnEmptyBoxStaysEmpty) {
    ASSERT_TRUE(Run_Menu_Command("CompRatio"));
    Form1CR& cr = rt::the<Form1CR>();
    cr.Text28->Set_Text("");
    cr.Check1->Set_Value(1);
    EXPECT_EQ(cr.Text28->Text(), "");
    cr.Check1->Set_Value(0);
    EXPECT_EQ(cr.Text28->Text(), "");
    rt::the<Main>().Set_Metric_Mode(true);
    EXPECT_EQ(cr.Text28->Text(), "");
    rt::the<Main>().Set_Metric_Mode(false);
    EXPECT_EQ(cr.Text28->Text(), "");
}

// The gear window's track size in metric has the five decimals of its other
// converted boxes: lap time and track size work from the full figure.
TEST_F(Unit_Switch, TheTrackSizeKeepsItsFiguresInMetric) {
    ASSERT_TRUE(Run_Menu_Command("GEAR"));
    Form5& g = rt::the<Form5>();
    g.Command11->Press();  // "L&ap Time"
    const double lap = Num(g.Text32->Text());
    g.Check1->Set_Value(1);
    EXPECT_EQ(g.Text31->Text(), "2.19836");  // 1.366 mi = 2.198363904 km
    g.Command11->Press();
    EXPECT_NEAR(Num(g.Text32->Text()), lap, 2e-5 * lap);
    g.Command12->Press();  // "Track Si&ze" from that lap time
    EXPECT_NEAR(Num(g.Text31->Text()), 2.198363904, 2e-5);
    g.Check1->Set_Value(0);
    EXPECT_NEAR(Num(g.Text31->Text()), 1.366, 2e-5);
    EXPECT_NEAR(Num(File_Line("Track Size").mid(13)), 1.366, 2e-5);
}

// Whether a box's text shows a value to its digits: rounded or cut, a value whose
// binary figure lies a hair below the half of the last digit shown rounded up as
// its decimal figure is; the next figure up or down is no showing of it.
TEST(Unit_Kinds, ATextShowsItsValueToItsDigits) {
    struct Row {
        const char* text;
        double value;
        bool shows;
    };
    const Row rows[] = {
        {"9.229013", 234.4169175 / 25.4, true},  // 9.22901249999999962, the half rounded up
        {"9.229012", 234.4169175 / 25.4, true},  // cut
        {"9.229014", 234.4169175 / 25.4, false},
        {"9.229011", 234.4169175 / 25.4, false},
        {"554.9998", 554.99989, true},
        {"555.0", 554.99989, true},
        {"0.029", 0.03, false},
        {"0.03", 0.029, true},   // rounded to two decimals
        {"0.03", 0.024, false},
    };
    for (const Row& r : rows) {
        const double shown = QString::fromLatin1(r.text).toDouble();
        EXPECT_EQ(units::Shows_To_Its_Digits(QString::fromLatin1(r.text), shown, r.value), r.shows) << r.text;
    }
}

}  // namespace
