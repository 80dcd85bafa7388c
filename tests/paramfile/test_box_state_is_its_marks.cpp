// A box's state is its marks, never its text: a figure typed stays the user's
// through every switch of units, converted as typed and taken by no value until
// a button uses it; a box that shows the value held gives a button that value,
// whatever its text reads like; a result a button shows of a shared value shows
// in every window that shows that value.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/unit_factors.h"
#include "common/unit_switch.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace box_state_is_its_marks {

class Box_Marks : public Program_As_User {
protected:
    void Start_Program_Here() {
        Start();
        rt::Script().Start();
    }
};

// A figure typed that reads like the value held cut to fewer digits ("3" for a
// stroke of 3.25, "327" for an engine of 326.7256) is the user's: a switch
// converts it as typed, the way back gives it back as typed, and the value
// keeps its own figure until a button uses the box.
TEST_F(Box_Marks, AFigureTypedSurvivesEverySwitchAsTyped) {
    struct Row {
        rt::TextBox* Form1::*box;
        const char* typed;
        double Shared_Values::*value;
        double metric;  // the typed figure in millimetres or cc
    };
    const Row rows[] = {
        {&Form1::Text3, "3", &Shared_Values::Stroke, 3 * 25.4},
        {&Form1::Text6, "327", &Shared_Values::Cubic_Inches, 327 * 16.387064},
        {&Form1::Text4, "6", &Shared_Values::Rod_Length, 6 * 25.4},
    };
    for (const Row& r : rows) {
        for (const bool own_box : {false, true}) {
            Start_Program_Here();
            Menu("CubicInch");
            Form1& f = rt::the<Form1>();
            const double held = Shared.*r.value;
            Typed(f.*r.box, QString::fromLatin1(r.typed));
            if (own_box) Click_Tick(f.Check1);
            else Main_Menu("Metric");
            ASSERT_EQ(Shared.Metric_Flag, 1) << r.typed;
            EXPECT_NEAR(Num((f.*r.box)->Text()), r.metric, 1e-3) << r.typed << (own_box ? " own box" : " menu");
            EXPECT_TRUE((f.*r.box)->Edited()) << r.typed;
            // The value is the program's, converted once; the typed figure is no value's.
            EXPECT_NEAR(units::US_Value(Shared.*r.value), held, 1e-9 * held) << r.typed;
            if (own_box) Click_Tick(f.Check1);
            else Main_Menu("Metric");
            ASSERT_EQ(Shared.Metric_Flag, 0);
            EXPECT_EQ((f.*r.box)->Text(), QString::fromLatin1(r.typed)) << r.typed;
            EXPECT_TRUE((f.*r.box)->Edited()) << r.typed;
            EXPECT_EQ(Shared.*r.value, held) << r.typed;
        }
    }
    // Used in metric, the typed stroke is the one the engine size takes.
    Start_Program_Here();
    Menu("CubicInch");
    Form1& f = rt::the<Form1>();
    Typed(f.Text3, QStringLiteral("3"));
    Main_Menu("Metric");
    Press(f.Command1);
    EXPECT_NEAR(Shared.Stroke, 76.2, 1e-9);
    EXPECT_FALSE(f.Text3->Edited());
    Main_Menu("Metric");
    EXPECT_NEAR(Shared.Stroke, 3.0, 1e-12);
}

// A value held whose figure shows as the window's own text ("3520.833" of an
// average piston speed of 3520.8333333333335) gives a button the value held,
// whether the window was open when the value was set, created again after a
// close from its title bar, or created after a read.
TEST_F(Box_Marks, AValueShownAsTheWindowsOwnTextGivesTheButtonTheValue) {
    Start_Program_Here();
    Menu("CubicInch");
    Form1& f = rt::the<Form1>();
    Press(f.Command1);
    ASSERT_EQ(f.Text13->Text(), QStringLiteral("3520.833"));
    const double speed = Shared.Average_Piston_Speed;
    ASSERT_NE(speed, 3520.833);
    f.close();
    rt::Flush_Unloaded();
    Menu("CubicInch");
    Press(rt::the<Form1>().Command24);
    EXPECT_EQ(Shared.Average_Piston_Speed, speed);
    EXPECT_EQ(Num(Saved(QStringLiteral("Average Piston Speed"))), speed);
}

// The weather window's HP Increase is the program's one horsepower increase:
// another window's figure, or a read's, shows there, and the weather window's
// next button takes no older figure from its box.
TEST_F(Box_Marks, TheWeatherWindowsHPIncreaseShowsTheValueHeld) {
    Start_Program_Here();
    Menu("WEATHER");
    Form7& w = rt::the<Form7>();
    Press(w.Command4);  // "Change &Altitude"
    const QString altitude_change = w.Text18->Text();
    ASSERT_FALSE(altitude_change.isEmpty());
    Menu("CubicInch");
    Press(rt::the<Form1>().Command16);  // "HP &Increase"
    const double increase = Shared.Horse_Power_Increase;
    EXPECT_NE(w.Text18->Text(), altitude_change);
    Press(w.Command8);  // "&Air Density"
    EXPECT_EQ(Shared.Horse_Power_Increase, increase);
    EXPECT_EQ(Num(Saved(QStringLiteral("Horse Power Increase"))), increase);
}

// A figure typed and used by no button, for a value nothing set, is saved by no
// file, also after a switch there and back (the main menu's or the window's own
// Metric box): the file carries the window's own figure, and the box keeps what
// was typed.
TEST_F(Box_Marks, AFigureTypedAndNotUsedIsSavedByNoFileAfterASwitch) {
    struct Row {
        const char* command;
        const char* box;
        const char* typed;
        const char* key;
    };
    const Row rows[] = {
        {"CompRatio", "Text19", "7", "Depth First Ring"},
        {"CAM_INFO", "Text12", "0.55", "Cam LIft"},
        {"GEAR", "Text35", "21.55", "New Tire Diameter"},
    };
    for (const Row& r : rows)
        for (const bool own_box : {false, true}) {
            Start_Program_Here();
            Menu(r.command);
            rt::Form* f = nullptr;
            for (rt::Form* l : rt::Loaded_Forms())
                if (l->isVisible() && l != &rt::the<Main>()) f = l;
            ASSERT_NE(f, nullptr) << r.command;
            rt::TextBox* box = rt::Control<rt::TextBox>(f, QString::fromLatin1(r.box));
            ASSERT_NE(box, nullptr) << r.box;
            const QString own = Saved(QString::fromLatin1(r.key));
            Typed(box, QString::fromLatin1(r.typed));
            for (int i = 0; i < 2; ++i) {
                if (own_box) Click_Tick(rt::Control<rt::CheckBox>(f, QStringLiteral("Check1")));
                else Main_Menu("Metric");
            }
            ASSERT_EQ(Shared.Metric_Flag, 0) << r.command;
            EXPECT_EQ(Saved(QString::fromLatin1(r.key)), own) << r.command << (own_box ? " own box" : " menu");
            EXPECT_EQ(box->Text(), QString::fromLatin1(r.typed)) << r.command;
        }
}

// After Clear All in metric, the gear window's "Avg Rate Acc" finds no track size
// and takes none: the file in metric and the file after the way back both carry
// the value held (the emptied box is no text a switch wrote, whatever the last
// switch remembers of the box).
TEST_F(Box_Marks, AnEmptiedBoxSavesTheSameInMetricAndInUSUnits) {
    Start_Program_Here();
    Menu("GEAR");
    Main_Menu("Metric");
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Clear")));
    rt::Flush_Unloaded();
    Form5& g = rt::the<Form5>();
    ASSERT_EQ(g.Text31->Text(), QString());
    Press(g.Command19);  // "Avg Rate Acc"
    const QString metric = Saved(QStringLiteral("Track Size"));
    Main_Menu("Metric");
    EXPECT_EQ(metric, Saved(QStringLiteral("Track Size")));
    EXPECT_EQ(Num(metric), units::US_Value(Shared.Track_Size));
}

// A result no button worked out is saved as no value and reads back empty: the
// chassis window beside the shipped default file opens with its cross, rear and
// left weights empty; a save carries no line of them, and a new program's read
// leaves them empty (a line of 0.0 showed 0.0 beside corners of hundreds of
// pounds). Once "&Weight" works them out, the file carries them.
TEST_F(Box_Marks, AResultNoButtonWorkedOutIsSavedAsNoValue) {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"),
                            dir.filePath(QStringLiteral("zxqvwu00.prm"))));
    Start_Program_Here();
    Menu("CHASSIS");
    Form6& c = rt::the<Form6>();
    for (rt::TextBox* box : {c.Text30, c.Text40, c.Text39}) ASSERT_EQ(box->Text(), QString()) << Box_Name(box).toStdString();
    for (const char* key : {"Cross Weight", "Weight Rear", "Weight Left"}) EXPECT_TRUE(Saved(QString::fromLatin1(key)).isNull()) << key;
    const QString path = dir.filePath(QStringLiteral("chassis.prm"));
    rt::Script().Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
    Start_Program_Here();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
    Menu("CHASSIS");
    for (rt::TextBox* box : {rt::the<Form6>().Text30, rt::the<Form6>().Text40, rt::the<Form6>().Text39})
        EXPECT_EQ(box->Text(), QString()) << Box_Name(box).toStdString();
    Press(rt::the<Form6>().Command7);  // "W&eight": the corner weights into the totals
    EXPECT_FALSE(Saved(QStringLiteral("Cross Weight")).isNull());
}

// A window created in metric units shows its own figures converted; switched
// back, it shows them in its boxes' US format ("60.0", not the design's "60"),
// as a window created in US units does, so a save and a read give each box back
// its text.
TEST_F(Box_Marks, AWindowCreatedInMetricShowsItsOwnFiguresBackInTheirFormat) {
    Start_Program_Here();
    Menu("WEATHER");
    const QString us_text3 = rt::the<Form7>().Text3->Text(), us_text9 = rt::the<Form7>().Text9->Text();
    EXPECT_EQ(us_text3, QStringLiteral("60.0"));
    EXPECT_EQ(us_text9, QStringLiteral("80.0"));
    Start_Program_Here();
    Menu("CubicInch");
    Click_Tick(rt::the<Form1>().Check1);
    Menu("WEATHER");
    Form7& w = rt::the<Form7>();
    ASSERT_EQ(Shared.Metric_Flag, 1);
    EXPECT_NEAR(Num(w.Text3->Text()), (60 - 32) / 1.8, 1e-4);
    Click_Tick(w.Check1);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(w.Text3->Text(), us_text3);
    EXPECT_EQ(w.Text9->Text(), us_text9);
    Main_Menu("Metric");
    EXPECT_NEAR(Num(w.Text3->Text()), (60 - 32) / 1.8, 1e-4);
    Main_Menu("Metric");
    EXPECT_EQ(w.Text3->Text(), us_text3);
}

}  // namespace box_state_is_its_marks
}  // namespace
