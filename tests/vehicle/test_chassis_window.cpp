// The chassis window through its controls: pages, design texts, the buttons of
// the three pages, the ballast report box, empty boxes for figures that cannot be
// formed, the boxes the acceleration run reads, and closing.
#include <QApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"

class Chassis_Window : public Window_Test<Form6> {
protected:
    QString element(int n) { return w().Text35[size_t(n)]->Text(); }
};

TEST_F(Chassis_Window, NeverOpenedWindowGivesTheAccelerationRunItsThreeBoxes) {
    ASSERT_FALSE(rt::Is_Loaded<Form6>());
    Form6& f = rt::the<Form6>();
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(Num(f.Text42->Text()), 112.0);
    EXPECT_DOUBLE_EQ(Num(f.Text47->Text()), 63.5);
    EXPECT_DOUBLE_EQ(Num(f.Text26->Text()), 50.0);
    EXPECT_EQ(f.Text42->Text(), "112.0");
    EXPECT_EQ(f.Text47->Text(), "63.5");
    EXPECT_EQ(f.Text26->Text(), "50.0");
}

TEST_F(Chassis_Window, BuildPagesAndDesignTexts) {
    Form6& f = w();
    EXPECT_EQ(f.windowTitle(), "Corner Weights - Percentages / Weight Distribution / Ballast");
    EXPECT_EQ(f.Screenshot_Name, "Chassis");
    const std::pair<const char*, const char*> texts[] = {
        {"Text18", "850.0"}, {"Text32", "3400.0"}, {"Text22", "25.0"},  {"Text51", "110 "},  {"Text53", "31.25"},
        {"Text83", "800"},   {"Text86", "600"},    {"Text98", "0.6"},   {"Text119", "90"},   {"Text112", "125"},
        {"Text106", "0.55"}, {"Text48", "63.5"},   {"Text46", "14.0"},  {"Text44", "14.0"},  {"Text54", "1.2"},
        {"Text76", "12.0"},  {"Text1", ""},        {"Text61", ""},      {"Text17", ""},
    };
    for (auto [name, t] : texts) EXPECT_EQ(text(name), t) << name;
    // The result array: elements 0 to 11 and 20 to 63, locked and empty.
    for (int n = 0; n < 64; ++n) {
        rt::TextBox* b = rt::Control_Element<rt::TextBox>(&f, "Text35", n);
        if (n >= 12 && n <= 19) {
            EXPECT_EQ(b, nullptr) << n;
            continue;
        }
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b, f.Text35[size_t(n)]);
        EXPECT_TRUE(b->Locked());
        EXPECT_EQ(b->Text(), "");
    }
    // 59 input boxes.
    int inputs = 0;
    for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
        if (!b->Locked()) ++inputs;
    EXPECT_EQ(inputs, 59);
    EXPECT_EQ(rt::Control_Element<rt::Label>(&f, "Label1", 42)->text(), "Average WheelBase");

    f.Show();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Frame11->isVisible());
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_FALSE(f.Label7->isVisible());
    EXPECT_FALSE(f.Text68->isVisible());
    press("Command3");
    EXPECT_TRUE(f.Frame11->isVisible());
    EXPECT_FALSE(f.Frame1->isVisible());
    press("Command8");
    EXPECT_TRUE(f.Frame4->isVisible());
    EXPECT_FALSE(f.Frame11->isVisible());
    press("Command8");
    EXPECT_TRUE(f.Frame4->isVisible());
    press("Command1");
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Frame4->isVisible());
}

TEST_F(Chassis_Window, CornerButtons) {
    press("Command6");  // "&Weight" with the design texts
    EXPECT_EQ(text("Text18"), "850.0");
    EXPECT_EQ(text("Text40"), "1700.0");
    EXPECT_EQ(text("Text30"), "1700.0");
    EXPECT_EQ(text("Text26"), "50.0");
    EXPECT_EQ(text("Text61"), "0.0");
    EXPECT_EQ(text("Text17"), "3060.0");
    EXPECT_EQ(text("Text1"), "765.0");
    EXPECT_EQ(text("Text8"), "25.0");
    EXPECT_DOUBLE_EQ(Shared.Weight_Rear, 1700);

    type({{"Text27", "50"}, {"Text28", "50"}, {"Text31", "52"}});
    press("Command9");  // "W&eight"
    EXPECT_EQ(text("Text18"), "816.0");
    EXPECT_EQ(text("Text20"), "884.0");
    EXPECT_EQ(text("Text19"), "884.0");
    EXPECT_EQ(text("Text21"), "816.0");
    EXPECT_EQ(text("Text31"), "52.0");
    EXPECT_EQ(text("Text61"), "68.0");

    type({{"Text18", "900"}, {"Text20", "800"}, {"Text19", "850"}, {"Text21", "850"}});
    press("Command7");  // "&Percent"
    EXPECT_EQ(text("Text32"), "3400.0");
    EXPECT_EQ(text("Text22"), "26.471");
    EXPECT_EQ(text("Text24"), "23.529");
    EXPECT_EQ(text("Text23"), "25.0");
    EXPECT_EQ(text("Text26"), "50.0");
    EXPECT_DOUBLE_EQ(Shared.Car_Weight, 3400);
}

TEST_F(Chassis_Window, PercentTotalOutsideTheBandShowsTheMessageAndChangesNothing) {
    const struct {
        const char* lf;
        bool ok;
    } cases[] = {{"24.996", true}, {"25.004", true}, {"24.99", false}, {"25.01", false}};
    for (const auto& c : cases) {
        rt::Script().Start();
        type({{"Text22", c.lf}, {"Text18", "1.0"}});
        press("Command6");
        if (c.ok) {
            EXPECT_TRUE(rt::Script().shown.empty()) << c.lf;
            EXPECT_NE(text("Text18"), "1.0") << c.lf;
        } else {
            ASSERT_EQ(rt::Script().shown.size(), 1u) << c.lf;
            EXPECT_EQ(rt::Script().shown[0].text, "The percent of weight on each corner does not total 100%.");
            EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
            EXPECT_EQ(text("Text18"), "1.0") << c.lf;
        }
    }
}

TEST_F(Chassis_Window, ZeroTotalsLeaveEmptyBoxes) {
    type({{"Text18", "0"}, {"Text20", "0"}, {"Text19", "0"}, {"Text21", "0"}});
    Shared.Percent_Weight_Left_Front = 25;
    const double total = Shared.Car_Weight;
    press("Command7");
    // A total of no weight is none: the total, an input of the other buttons,
    // keeps its text and value, and the press says what to change.
    EXPECT_EQ(text("Text32"), "3400.0");
    EXPECT_EQ(Shared.Car_Weight, total);
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"The Corner - Weights must add up to a Total Vehicle Weight above 0 that its box can show"});
    // The percentages other buttons read keep their text; the results of the press are empty.
    for (const char* b : {"Text22", "Text24", "Text23", "Text25"}) EXPECT_EQ(text(b), "25.0") << b;
    for (const char* b : {"Text27", "Text31"}) EXPECT_EQ(text(b), "50.0") << b;
    EXPECT_EQ(text("Text26"), "");
    EXPECT_DOUBLE_EQ(Shared.Percent_Weight_Left_Front, 25) << "kept, not overwritten by a failed division";
    EXPECT_EQ(text("Text30"), "");
    Expect_No_Bad_Number();

    // An empty unsprung box leaves the sprung figures as they were.
    type({{"Text18", "850"}, {"Text20", "850"}, {"Text19", "850"}, {"Text21", "850"}, {"Text60", ""}});
    w().Text1->Set_Text("old");
    press("Command7");
    EXPECT_EQ(text("Text1"), "old");
    EXPECT_EQ(text("Text38"), "1700.0");
}

// What users met: a press that showed a figure no car has. Each press now leaves
// the result empty (an input box keeps its text and value) and says once which
// input to change.
TEST_F(Chassis_Window, AFigureNoCarHasIsRefusedWithWhatToChange) {
    const QString no_total = "Total Vehicle Weight must be greater than 0";
    const QString unsprung = "The Unsprung Corner Weights must add up to less than the Total Vehicle Weight";
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        const char* box;    // the figure the press would have shown
        const char* shown;  // what it shows now
        QString message;
    } cases[] = {
        // Total Vehicle Weight 0, "&Weight": the sprung vehicle weight was -340.0.
        {{{"Text32", "0"}}, "Command6", "Text17", "", no_total},
        {{{"Text32", "0"}}, "Command6", "Text1", "", no_total},
        {{{"Text32", "0"}}, "Command6", "Text18", "850.0", no_total},
        // A car lighter than its unsprung corners has no sprung mass.
        {{{"Text32", "300"}}, "Command6", "Text17", "", unsprung},
        {{{"Text32", "300"}}, "Command6", "Text5", "", unsprung},
        // Wanted percentages that put a corner below 0.
        {{{"Text27", "50"}, {"Text28", "50"}, {"Text31", "150"}},
         "Command9",
         "Text20",
         "850.0",
         "These Left, Rear and Cross percentages give a corner a weight below 0: change the Left or Rear Percent of "
         "Side Weights or the Cross Percent"},
        // No lift, no height: the vertical CG (an input of the weight transfer) keeps its text.
        {{{"Text44", "0"}}, "Command2", "Text47", "63.5", "Height Rear Wheel off Ground must be greater than 0"},
        {{{"Text44", "0"}}, "Command2", "Text35(37)", "", "Height Rear Wheel off Ground must be greater than 0"},
        // The design's CG height and acceleration lift the front wheels: no load below 0.
        {{{"Text38", "1700"}},
         "Command10",
         "Text35(41)",
         "",
         "Longitudinal Accel G's lifts the front or the rear wheels off the ground: the Vertical Load on Front and on "
         "Rear must not be less than 0"},
        // A spring page before any corner weights: no sprung weight, no frequency,
        // no static deflection (it showed 0.0 for each wheel), and the message
        // names the corner buttons by their captions, not their access keys.
        {{},
         "Command24",
         "Text35(60)",
         "",
         "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight on the Corner "
         "Weights and Percentages page first"},
        {{},
         "Command24",
         "Text35(63)",
         "",
         "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight on the Corner "
         "Weights and Percentages page first"},
        {{},
         "Command24",
         "Text116",
         "102",
         "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight on the Corner "
         "Weights and Percentages page first"},
        {{{"Text48", "0"}}, "Command27", "Text95", "0.8",
         "Angle must lie between 0 and 180: the spring must move with the wheel"},
    };
    for (const auto& c : cases) {
        Reset_Program();
        rt::Script().Start();
        type(c.typed);
        press(c.button);
        const QString name = QString::fromLatin1(c.box);
        const QString shown = name.startsWith("Text35(") ? element(name.mid(7).chopped(1).toInt()) : text(c.box);
        EXPECT_EQ(shown, c.shown) << c.button << " " << c.box;
        EXPECT_EQ(rt::Script().Messages(), QStringList{c.message}) << c.button << " " << c.box;
        Expect_No_Bad_Number();
    }
    // The corner weights and the total held are not changed by the refused "&Weight".
    Reset_Program();
    type({{"Text32", "0"}});
    const double corner = Shared.Weight_Left_Front;
    press("Command6");
    EXPECT_EQ(Shared.Weight_Left_Front, corner);
}

TEST_F(Chassis_Window, CentreOfGravity) {
    type({{"Text38", "1700"}, {"Text41", "1700"}});
    press("Command2");
    EXPECT_EQ(element(33), "56.0");
    EXPECT_EQ(element(34), "56.0");
    EXPECT_EQ(element(35), "31.25");
    EXPECT_EQ(element(36), "31.25");
    EXPECT_EQ(text("Text47"), "39.146");
    EXPECT_EQ(element(37), "55.045");
    EXPECT_EQ(element(40), "38.6");
    EXPECT_EQ(w().CG_Mode, 1);
    press("Command4");
    EXPECT_EQ(text("Text47"), "381.926");
    EXPECT_EQ(w().CG_Mode, 2);
    // A lift beyond the wheelbase keeps the earlier height; a zero lift forms none.
    type({{"Text44", "500"}});
    press("Command4");
    EXPECT_EQ(text("Text47"), "381.926");
    type({{"Text44", "13"}});
    press("Command4");
    EXPECT_EQ(text("Text47"), "381.926") << "an input of the weight transfer: kept";
    EXPECT_EQ(element(37), "");
    EXPECT_NEAR(Shared.Vertical_CG, 381.926, 1e-3) << "kept";
    Expect_No_Bad_Number();
}

TEST_F(Chassis_Window, WeightTransferBeforeAndAfterCalculate) {
    Shared.Front_Roll_Stiffness = 0;
    Shared.Rear_Roll_Stiffness = 0;
    Shared.Front_Track_Width = 60;
    Shared.Rear_Track_Width = 60;
    press("Command6");  // corner weights 850 each
    type({{"Text47", "20"}, {"Text42", "100"}, {"Text50", "60"}, {"Text75", "2"}, {"Text76", "10"},
          {"Text49", "1.0"}, {"Text54", "0.5"}, {"Text122", "150"}, {"Text123", "150"}, {"Text124", "150"},
          {"Text125", "150"}});
    // Before "Calculate" there is no roll stiffness: the press is refused, with
    // the step to take, and shows none of its figures.
    rt::Script().Start();
    press("Command10");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Roll Stiffness must be greater than 0: press Calculate on the Spring Rate / Frequency page "
                          "first"});
    for (int n : {43, 41, 46, 55, 53, 58, 54, 56, 57, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3})
        EXPECT_EQ(element(n), "") << n;
    Expect_No_Bad_Number();

    // "Calculate" on the spring page sets the roll stiffness.
    type({{"Text111", "160"}, {"Text112", "120"}, {"Text113", "60"}, {"Text114", "60"}, {"Text103", "0.75"},
          {"Text104", "0.75"}, {"Text105", "0.5"}, {"Text106", "0.5"}});
    press("Command24");
    EXPECT_EQ(text("Text122"), "512.0");
    EXPECT_EQ(text("Text125"), "216.0");
    EXPECT_EQ(element(60), "1.494");
    EXPECT_EQ(text("Text116"), "153.638");
    EXPECT_EQ(element(21), "2.561");
    EXPECT_EQ(element(24), "90.0");
    EXPECT_EQ(element(28), "1811.652");
    EXPECT_EQ(element(32), "28.512");
    EXPECT_NEAR(Shared.Front_Roll_Stiffness, 1811.652, 1e-3);
    press("Command10");
    EXPECT_NE(element(54), "");
    EXPECT_NE(element(0), "");
    Expect_No_Bad_Number();
}

TEST_F(Chassis_Window, SpringPageSmallerButtons) {
    // Without the sprung weights of three corners the wheel rates are refused
    // whole: not even the corner that has one gets its rate.
    type({{"Text1", "765"}, {"Text116", "150"}, {"Text117", "x"}});
    w().Text123->Set_Text("kept");
    const QString rate_before = text("Text122");
    rt::Script().Start();
    press("Command25");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight on the "
                          "Corner Weights and Percentages page first"});
    EXPECT_EQ(text("Text122"), rate_before);
    // With every corner's weight: a frequency that is no number leaves its rate.
    type({{"Text2", "765"}, {"Text3", "765"}, {"Text4", "765"}});
    press("Command25");
    EXPECT_EQ(text("Text122"), "488.037");
    EXPECT_EQ(text("Text123"), "kept");
    // A spring movement of 0 refuses the spring rates; a good one gives them.
    type({{"Text122", "512"}, {"Text123", "512"}, {"Text124", "512"}, {"Text125", "512"}, {"Text95", "0.8"},
          {"Text96", "0"}});
    rt::Script().Start();
    press("Command26");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Spring Mov't @ 1\" Wheel Mov't must be greater than 0"});
    EXPECT_EQ(text("Text83"), "800") << "an input of Calculate: kept";
    EXPECT_EQ(text("Text84"), "800");
    type({{"Text96", "0.8"}});
    press("Command26");
    EXPECT_EQ(text("Text83"), "800.0");
    Expect_No_Bad_Number();
    type({{"Text36", "12.5"}, {"Text46", "14.0"}, {"Text48", "63.5"}});
    press("Command27");
    EXPECT_EQ(text("Text95"), "0.799");
    EXPECT_EQ(text("Text96"), "0.799");
    EXPECT_EQ(text("Text97"), "0.6");
}

// A box that other buttons read as an input keeps its text and its shared value
// when the step that would fill it fails; only the results built on it are empty.
TEST_F(Chassis_Window, AFailedStepKeepsTheInputBoxesItWouldFill) {
    using V = double Shared_Values::*;
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        std::vector<const char*> kept;
        std::vector<V> held;  // the shared values of the kept boxes, which the press does not read
        std::vector<const char*> emptied;
    } cases[] = {
        // "Length 2" 0: no motion ratio.
        {{{"Text46", "0"}},
         "Command27",
         {"Text95", "Text96"},
         {&Shared_Values::Left_Front_Spring_Move, &Shared_Values::Right_Front_Spring_Move},
         {}},
        // A fresh spring page: no sprung weights, no frequencies.
        {{}, "Command24", {"Text116", "Text117", "Text118", "Text119"}, {}, {}},
        // No total weight: no percentages, and no figures built on them.
        {{{"Text32", "0"}},
         "Command9",
         {"Text22", "Text23", "Text24", "Text25", "Text27", "Text28", "Text31"},
         {&Shared_Values::Percent_Weight_Left_Front, &Shared_Values::Percent_Weight_Right_Rear},
         {"Text26"}},
        // A motion ratio of 0: no spring rate.
        {{{"Text95", "0"}}, "Command26", {"Text83"}, {&Shared_Values::Left_Front_Spring_Rate}, {}},
        // Rear wheel height 0: no vertical centre of gravity, no roll-over angles.
        {{{"Text44", "0"}}, "Command2", {"Text47"}, {&Shared_Values::Vertical_CG}, {}},
    };
    for (const auto& c : cases) {
        Reset_Program();
        type(c.typed);
        std::vector<QString> before;
        for (const char* b : c.kept) before.push_back(text(b));
        for (V v : c.held) Shared.*v = 12.5;
        press(c.button);
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(text(c.kept[i]), before[i]) << c.button << c.kept[i];
        for (const char* b : c.emptied) EXPECT_EQ(text(b), "") << c.button << b;
        for (V v : c.held) EXPECT_DOUBLE_EQ(Shared.*v, 12.5) << c.button;
        Expect_No_Bad_Number();
    }
    // The roll-over angles are built on the vertical centre of gravity that failed.
    for (int n = 37; n <= 40; ++n) EXPECT_EQ(element(n), "") << n;
}

TEST_F(Chassis_Window, BallastReportAndPlacement) {
    Form6& f = w();
    f.Show();
    press("Command11");
    EXPECT_TRUE(f.Text68->isVisible());
    const QString shown = f.Text68->Text();
    EXPECT_TRUE(shown.contains("on Front          50.000%       55.00#"));
    EXPECT_TRUE(shown.contains("on Right Rear     25.000%       27.50#"));
    EXPECT_FALSE(shown.contains("Press the . key"));
    // Any key hides the box; nothing is saved or printed.
    QTest::keyClick(f.Text68, '.');
    EXPECT_FALSE(f.Text68->isVisible());
    EXPECT_TRUE(rt::Script().shown.empty());

    type({{"Text28", "55"}, {"Text29", "48"}, {"Text42", "100"}, {"Text50", "60"}});
    press("Command12");
    EXPECT_EQ(text("Text52"), "45.0");
    EXPECT_EQ(text("Text53"), "31.2");
}

TEST_F(Chassis_Window, SignedBoxesTakeAMinus) {
    for (const char* name : {"Text28", "Text29", "Text49", "Text52", "Text53", "Text54", "Text75", "Text76", "Text32",
                             "Text42"}) {
        rt::TextBox* b = box(name);
        b->Set_Text("");
        b->Type_Text("-1");
        const bool is_signed = QString(name) != "Text32" && QString(name) != "Text42";
        EXPECT_EQ(b->Text(), is_signed ? "-1" : "1") << name;
    }
}

TEST_F(Chassis_Window, QuitKeepsTitleBarCloseStartsAfresh) {
    Form6& f = w();
    f.Show();
    press("Command8");
    type({{"Text42", "99"}});
    press("subend");
    EXPECT_FALSE(f.isVisible());
    f.Show();
    EXPECT_TRUE(f.Frame4->isVisible());
    EXPECT_EQ(text("Text42"), "99");
    f.close();
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form6>());
    EXPECT_EQ(text("Text42"), "112.0");
    EXPECT_FALSE(w().Frame1->isHidden());
}

TEST_F(Chassis_Window, HelpLineShowsTheButtonsDescription) {
    Form6& f = w();
    f.Show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.Command10, &enter);
    EXPECT_EQ(f.Label7->text(),
              "Calculate Cornering/Lateral Weight Transfer using Lateral acceleration (+ left - Right) in G's, "
              "Longitudinal acceleration (+ Acceleration - Braking) in G's.");
}

TEST_F(Chassis_Window, AltJSavesAPictureNamedChassis) {
    Form6& f = w();
    f.Show();
    QApplication::setActiveWindow(&f);
    QStringList shots;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& form) { shots << form.Screenshot_Name; };
    QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier);
    QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier | Qt::ShiftModifier);
    rt::Screenshot_Handler() = saved;
    EXPECT_EQ(shots, QStringList{"Chassis"});
}

// "&Percent" after "&Weight" takes the corner weights the program holds, not
// their two-decimal figures, and "&Weight" after "&Percent" the percentages held,
// not their three-decimal figures: there and back gives the figures typed.
TEST_F(Chassis_Window, WeightAndPercentTakeTheFiguresHeldNotTheirCutTexts) {
    type({{"Text22", "25.1"}, {"Text24", "24.9"}, {"Text23", "25"}, {"Text25", "25"}, {"Text32", "3333"}});
    press("Command6");  // "&Weight"
    ASSERT_EQ(text("Text18"), "836.58");
    ASSERT_NE(Shared.Weight_Left_Front, 836.58);
    press("Command7");  // "&Percent"
    EXPECT_EQ(text("Text32"), "3333.0");
    EXPECT_NEAR(Shared.Percent_Weight_Left_Front, 25.1, 1e-9);
    EXPECT_NEAR(Shared.Percent_Weight_Right_Front, 24.9, 1e-9);
    EXPECT_EQ(text("Text22"), "25.1");

    type({{"Text18", "900"}, {"Text20", "800"}, {"Text19", "850"}, {"Text21", "851"}});
    press("Command7");
    ASSERT_EQ(text("Text22"), "26.463");
    ASSERT_NE(Shared.Percent_Weight_Left_Front, 26.463);
    press("Command6");
    EXPECT_EQ(text("Text18"), "900.0");
    EXPECT_EQ(text("Text21"), "851.0");
    EXPECT_NEAR(Shared.Weight_Left_Front, 900, 1e-9);
}

// The program as a user runs it: its windows opened by the main menu's commands,
// its files written and read again by a new program, in a folder of its own.
class Chassis_In_The_Program : public Window_In_The_Program<Form6> {
protected:
    const char* Command() const override { return "CHASSIS"; }
    // The figures the boxes show, after each way the program shows them again.
    void Expect_Shown(const char* after) {
        Form6& f = rt::the<Form6>();
        EXPECT_EQ(f.Text47->Text(), vertical) << after;
        EXPECT_EQ(f.Text35[55]->Text(), transfer) << after;
        EXPECT_EQ(f.Text22->Text(), percent) << after;
    }
    QString vertical, transfer, percent;
};

// "Vertical CG" shows the three decimals its button writes ("0.0##"), the
// cornering weight transfer the two of its own, a corner percentage three: after
// the buttons, after the window is opened again after Quit, after the main
// menu's Metric there and back, and after File > Write and a File > Read in a new
// program, whose buttons then give the same figures.
TEST_F(Chassis_In_The_Program, EachBoxShowsTheFigureItsButtonWritesWhateverShowsItAgain) {
    Start();
    Form6& f = Open();
    for (auto [name, t] : {std::pair{"Text18", "900"}, {"Text20", "800"}, {"Text19", "850"}, {"Text21", "851"}})
        Typed(rt::Control<rt::TextBox>(&f, QString::fromLatin1(name)), QString::fromLatin1(t));
    Press("Command7");   // "&Percent"
    Press("Command2");   // "CG / Roll Angle"
    Press("Command24");  // "Calculate" on the spring page: the roll stiffness
    // Accelerations that lift no wheel: the weight transfer is worked out whole.
    Typed(f.Text49, QStringLiteral("0.5"));
    Typed(f.Text54, QStringLiteral("0.3"));
    rt::Script().Start();
    Press("Command10");  // "Weight Transfer"
    ASSERT_EQ(rt::Script().Messages(), QStringList());
    vertical = f.Text47->Text();
    transfer = f.Text35[55]->Text();
    percent = f.Text22->Text();
    // Each box shows its value to the digits its button writes, fewer than the value has.
    EXPECT_EQ(vertical, Fmt_Dec3(Shared.Vertical_CG));
    EXPECT_EQ(transfer, Fmt_Dec2(Shared.Weight_Transfer));
    EXPECT_EQ(percent, "26.463");
    ASSERT_NE(Num(vertical), Shared.Vertical_CG);
    ASSERT_NE(Num(transfer), Shared.Weight_Transfer);
    const double held_transfer = Shared.Weight_Transfer;

    Press("subend");
    Open();
    Expect_Shown("opened again after Quit");
    for (int i = 0; i < 2; ++i) {
        rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
        rt::Flush_Unloaded();
    }
    Expect_Shown("the main menu's Metric there and back");

    Write_And_Read_In_A_New_Program();
    if (HasFatalFailure()) return;
    Expect_Shown("a read in a new program");
    // The weight transfer of the new program is formed from the heights held
    // (the corner weights and the roll stiffness are worked out again).
    Press("Command7");
    Press("Command24");
    rt::Script().Start();
    Press("Command10");
    EXPECT_EQ(rt::Script().Messages(), QStringList());
    EXPECT_EQ(Shared.Weight_Transfer, held_transfer);
    Expect_Shown("the weight transfer of the new program");
}


// A refused "&Weight" gives the program nothing of what it read: the Total
// Vehicle Weight of 0 is held by nothing, so the acceleration window shows the
// weight held before and File > Write saves it (it saved "Car Weight = 0.0").
class Chassis_As_User : public Program_As_User {};

TEST_F(Chassis_As_User, ARefusedTotalWeightReachesNoOtherWindowAndNoFile) {
    const struct {
        const char* typed;
        const char* message;
    } rows[] = {
        {"0", "Total Vehicle Weight must be greater than 0"},
        {"-1", "Total Vehicle Weight must be greater than 0"},
    };
    for (const auto& r : rows) {
        Start();
        const QString saved = Saved(QStringLiteral("Car Weight"));
        ASSERT_EQ(saved, "2350.0");
        Menu("CHASSIS");
        Form6& c = rt::the<Form6>();
        Typed(c.Text32, QString::fromLatin1(r.typed));
        rt::Script().Start();
        c.Command6->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(r.message)}) << r.typed;
        EXPECT_EQ(c.Text32->Text(), QString::fromLatin1(r.typed)) << "what the user typed stays typed";
        EXPECT_EQ(Saved(QStringLiteral("Car Weight")), saved) << r.typed;
        Menu("ACCELERATION");
        EXPECT_EQ(rt::the<Form13>().Text51->Text(), saved) << r.typed;
    }
}
