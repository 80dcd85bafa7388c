// The springs window through its controls.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "test_support.h"
#include "vehicle/springs_window.h"

using Springs_Window = Window_Test<Form16>;

TEST_F(Springs_Window, BuildAndDesignTexts) {
    Form16& f = w();
    EXPECT_EQ(f.windowTitle(), "Coil Springs / Sway Bars / Torsion Bars / Leaf Springs");
    EXPECT_EQ(f.Screenshot_Name, "Springs");
    int inputs = 0;
    for (rt::TextBox* b : f.findChildren<rt::TextBox*>())
        if (!b->Locked()) ++inputs;
    EXPECT_EQ(inputs, 22);
    EXPECT_EQ(text("Text18"), "12000000");
    EXPECT_EQ(text("Text15"), "213.148");
    EXPECT_TRUE(f.Text15->Locked());
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_EQ(f.Option1[1]->Index, 1);
    // The modulus of rigidity takes digits only (a point is refused with the
    // numbers-only message); no box takes a minus.
    f.Text18->Set_Text("");
    f.Text18->Type_Text("12.5");
    EXPECT_EQ(text("Text18"), "125");
    EXPECT_EQ(rt::Script().shown.size(), 1u);
    f.Text1->Set_Text("");
    f.Text1->Type_Text("-0.5");
    EXPECT_EQ(text("Text1"), "0.5");
}

TEST_F(Springs_Window, CoilSolutionsWithTheDesignTexts) {
    press("Command1");
    EXPECT_EQ(text("Text4"), "146.4843");
    EXPECT_DOUBLE_EQ(Shared.Spring_Rate, 146.484375);
    EXPECT_EQ(text("Text19"), "4.5");
    EXPECT_EQ(text("Text20"), "3.5");
    EXPECT_EQ(text("Text21"), "8.0");
    EXPECT_EQ(text("Text23"), "6.0");
    const struct {
        const char *button, *box, *shown;
    } cases[] = {{"Command6", "Text1", "0.499996"}, {"Command7", "Text2", "10.00029"}, {"Command8", "Text3", "4.00004"},
                 {"Command9", "Text18", "11999642"}};
    for (const auto& c : cases) {
        Reset_Program();
        type({{"Text4", "146.48"}});
        press(c.button);
        EXPECT_EQ(text(c.box), c.shown) << c.button;
    }
}

TEST_F(Springs_Window, ZeroWireDiameterIsRefusedAndLeavesTheDetailsEmpty) {
    // A wire of no thickness winds no spring: the rate box, an input of the other
    // solves, keeps its text; the details are left empty; the total coils are not
    // read; the press says once what to change.
    type({{"Text1", "0"}, {"Text21", "8.0"}, {"Text22", "12.0"}, {"Text23", "6.0"}});
    Shared.Number_Coils = 3;
    press("Command1");
    EXPECT_EQ(text("Text4"), "146.48");
    for (const char* b : {"Text19", "Text20", "Text21", "Text23"}) EXPECT_EQ(text(b), "") << b;
    EXPECT_EQ(text("Text22"), "12.0");
    EXPECT_DOUBLE_EQ(Shared.Number_Coils, 3) << "the total coils are not read";
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Wire Diameter must be greater than 0"});
    // A total number of coils that is no number leaves the solid height as it was.
    type({{"Text1", "0.5"}, {"Text22", ""}, {"Text23", "kept"}});
    press("Command1");
    EXPECT_EQ(text("Text21"), "8.0");
    EXPECT_EQ(text("Text23"), "kept");
    type({{"Text2", "0"}, {"Text1", "0.5"}});
    Shared.Spring_Rate = 7;
    press("Command1");
    // The rate box is an input of the other solves: the failed solve keeps the
    // rate held, and the box shows it.
    EXPECT_EQ(text("Text4"), "7.0");
    EXPECT_DOUBLE_EQ(Shared.Spring_Rate, 7);
    Expect_No_Bad_Number();
}

// What users met: a press that showed a figure no spring has, or emptied a
// result without a word. Each press now leaves the result empty (an input box
// keeps its text and value) and says once which input to change.
TEST_F(Springs_Window, AnImpossibleSpringIsRefusedWithWhatToChange) {
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        const char* box;    // the result the press would have shown
        const char* shown;  // what it shows now
        const char* message;
    } cases[] = {
        // Mean Diameter 0: the inner diameter of the coils was -0.5.
        {{{"Text3", "0"}}, "Command1", "Text20", "", "Mean Diameter of Coils must be greater than 0"},
        // The wire and the mean diameter swapped: a rate of 307200000 went into an input.
        {{{"Text1", "4.0"}, {"Text3", "0.5"}},
         "Command1",
         "Text4",
         "146.48",
         "Mean Diameter of Coils must be greater than the Wire Diameter"},
        {{{"Text1", "4.0"}, {"Text3", "0.5"}},
         "Command1",
         "Text20",
         "",
         "Mean Diameter of Coils must be greater than the Wire Diameter"},
        // A typed 0 emptied the result the design press shows, silently.
        {{{"Text14", "0"}}, "Command3", "Text15", "", "Effective Arm Length must be greater than 0"},
        {{{"Text12", "0"}}, "Command3", "Text15", "", "Bar Center Length must be greater than 0"},
        {{{"Text10", "0"}}, "Command3", "Text15", "", "The sway bar's Out Diameter must be greater than 0"},
        {{{"Text10", "0"}}, "Command4", "Text17", "", "The sway bar's Out Diameter must be greater than 0"},
        {{{"Text14", "0"}}, "Command4", "Text24", "", "Effective Arm Length must be greater than 0"},
        {{{"Text16", "0"}}, "Command4", "Text24", "", "New Sway Bar Out Diameter must be greater than 0"},
        {{{"Text33", "0"}}, "Command5", "Text37", "", "Main Leaf Length must be greater than 0"},
        {{{"Text36", "0"}}, "Command5", "Text37", "", "Number of Leafs must be greater than 0"},
    };
    for (const auto& c : cases) {
        Reset_Program();
        rt::Script().Start();
        type(c.typed);
        press(c.button);
        EXPECT_EQ(text(c.box), c.shown) << c.button << " " << c.typed[0].box;
        EXPECT_EQ(rt::Script().Messages(), QStringList{c.message}) << c.button << " " << c.typed[0].box;
        Expect_No_Bad_Number();
    }
    // The rate the swapped figures gave is not held either.
    Reset_Program();
    type({{"Text1", "4.0"}, {"Text3", "0.5"}});
    const double rate = Shared.Spring_Rate;
    press("Command1");
    EXPECT_EQ(Shared.Spring_Rate, rate);
}

// A solve whose figure winds no spring (a wire as thick as the coils, coils no
// wider than the wire, a torsion bar with no wall) keeps the solved box, an input
// of the other buttons, and says so; the details built on it are empty.
TEST_F(Springs_Window, ASolvedFigureThatWindsNoSpringIsRefused) {
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        const char* solved;
    } cases[] = {
        {{{"Text4", "30000000"}}, "Command6", "Text1"},
        {{{"Text4", "30000000"}}, "Command8", "Text3"},
    };
    for (const auto& c : cases) {
        Reset_Program();
        rt::Script().Start();
        type(c.typed);
        const QString before = text(c.solved);
        press(c.button);
        EXPECT_EQ(text(c.solved), before) << c.button;
        EXPECT_EQ(rt::Script().Messages().size(), 1) << c.button;
        for (const char* b : {"Text19", "Text20", "Text21", "Text23"}) EXPECT_EQ(text(b), "") << c.button << b;
    }
    Reset_Program();
    rt::Script().Start();
    type({{"Text25", "1000"}, {"Text9", "0.000000001"}});
    press("Command10");
    EXPECT_EQ(text("Text5"), "0.88");
    EXPECT_EQ(rt::Script().Messages().size(), 1);
}

// A solve that cannot be formed leaves the solved box, which the other solves
// read as an input, with its text, and its shared value as it was.
TEST_F(Springs_Window, AFailedSolveKeepsTheSolvedBox) {
    const struct {
        const char* bad_box;
        const char* bad_text;
        const char* button;
        const char* solved;
        double Shared_Values::*value;
    } cases[] = {
        {"Text4", "0", "Command7", "Text2", &Shared_Values::Number_Active_Coils},
        {"Text4", "0", "Command8", "Text3", &Shared_Values::Diameter_Coils},
        {"Text2", "0", "Command1", "Text4", &Shared_Values::Spring_Rate},
        {"Text1", "0", "Command9", "Text18", &Shared_Values::Modulus_of_Rigidity},
        {"Text18", "0", "Command6", "Text1", &Shared_Values::Spring_Wire_Diameter},
        {"Text8", "0", "Command2", "Text9", &Shared_Values::Torsion_Bar_Rate},
        {"Text26", "0", "Command10", "Text5", &Shared_Values::Torsion_Bar_Diameter},
    };
    for (const auto& c : cases) {
        Reset_Program();
        const QString typed = text(c.solved);
        Shared.*c.value = 7.25;
        type({{c.bad_box, c.bad_text}});
        press(c.button);
        EXPECT_EQ(text(c.solved), typed) << c.button;
        EXPECT_DOUBLE_EQ(Shared.*c.value, 7.25) << c.button;
        Expect_No_Bad_Number();
    }
    // The kept number of coils is what the next rate is formed from.
    Reset_Program();
    type({{"Text4", "0"}});
    press("Command7");
    type({{"Text4", "146.48"}});
    press("Command1");
    EXPECT_EQ(text("Text4"), "146.4843");
}

TEST_F(Springs_Window, BarsAndLeaves) {
    press("Command2");
    EXPECT_EQ(text("Text9"), "108.2743");
    type({{"Text9", "108.27"}});
    press("Command10");
    EXPECT_EQ(text("Text5"), "0.879991");
    press("Command3");
    EXPECT_EQ(text("Text15"), "213.1482");
    w().Text15->Set_Text("before");
    press("Command4");
    EXPECT_EQ(text("Text17"), "54.16516");
    EXPECT_EQ(text("Text24"), "328.6003");
    EXPECT_EQ(text("Text15"), "before");
    type({{"Text13", "4"}});
    press("Command3");
    EXPECT_EQ(text("Text15"), "212.5882");
    w().Option1[1]->setChecked(true);
    press("Command3");
    EXPECT_EQ(text("Text15"), "210.9256");
    press("Command5");
    EXPECT_EQ(text("Text37"), "117.7375");
    type({{"Text33", "0"}});
    press("Command5");
    EXPECT_EQ(text("Text37"), "");
    Expect_No_Bad_Number();
}

TEST_F(Springs_Window, TitleBarCloseOnlyHides) {
    Form16& f = w();
    f.Show();
    type({{"Text1", "0.75"}});
    f.Option1[1]->setChecked(true);
    f.close();
    rt::Flush_Unloaded();
    EXPECT_TRUE(rt::Is_Loaded<Form16>());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(text("Text1"), "0.75");
    EXPECT_TRUE(w().Option1[1]->isChecked());
}

TEST_F(Springs_Window, AltJSavesAPictureNamedSprings) {
    Form16& f = w();
    f.Show();
    QApplication::setActiveWindow(&f);
    QStringList shots;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& form) { shots << form.Screenshot_Name; };
    QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier);
    QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
    rt::Screenshot_Handler() = saved;
    EXPECT_EQ(shots, QStringList{"Springs"});
}

// The window as a user runs it (tests/test_support.h).
class Springs_In_The_Program : public Window_In_The_Program<Form16> {
protected:
    const char* Command() const override { return "SPRINGS"; }
};

// The coil spring's rate and modulus of rigidity show the figures their own
// buttons write (cut to eight characters; a whole number) after the buttons, after
// the window is opened again, after the main menu's Metric there and back and
// after a read in a new program, whose button then gives the same rate.
TEST_F(Springs_In_The_Program, CoilBoxesShowTheFiguresTheirButtonsWrite) {
    Start();
    Form16& f = Open();
    Type(&Form16::Text4, "146.48");
    Press("Command9");  // "&Modulus Regidity"
    ASSERT_EQ(f.Text18->Text(), "11999642");
    ASSERT_NE(Shared.Modulus_of_Rigidity, 11999642);
    const double modulus = Shared.Modulus_of_Rigidity;
    Press("Command1");  // " Coil &Spring Rate", from the modulus held
    EXPECT_EQ(f.Text4->Text(), "146.48");
    EXPECT_EQ(Fmt_Max8(Shared.Spring_Rate), "146.48");
    const double rate = Shared.Spring_Rate;
    Press("subend");
    Open();
    EXPECT_EQ(f.Text18->Text(), "11999642");
    EXPECT_EQ(f.Text4->Text(), "146.48");
    for (int i = 0; i < 2; ++i) rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    EXPECT_EQ(f.Text18->Text(), "11999642");
    EXPECT_EQ(f.Text4->Text(), "146.48");
    Write_And_Read_In_A_New_Program();
    EXPECT_EQ(Shared.Modulus_of_Rigidity, modulus);
    EXPECT_EQ(rt::the<Form16>().Text18->Text(), "11999642");
    EXPECT_EQ(rt::the<Form16>().Text4->Text(), "146.48");
    Press("Command1");
    EXPECT_EQ(Shared.Spring_Rate, rate);
    EXPECT_EQ(rt::the<Form16>().Text4->Text(), "146.48");
}

// The modulus of a torsion bar is a whole number as its key carries it, but its
// box takes decimals: a typed "1020987.7" or "0.0001" comes back from a read as
// typed, the figure the bar's rate was formed from, never "1020988" or "0"; a
// whole modulus stays whole.
TEST_F(Springs_In_The_Program, TorsionModulusComesBackWithTheDecimalsItWasUsedWith) {
    for (const char* typed : {"1020987.7", "0.0001", "1178000"}) {
        Start();
        Form16& f = Open();
        // A bar thick enough that a modulus of 0.0001 still gives a rate the box shows.
        Type(&Form16::Text5, "10");
        Type(&Form16::Text26, typed);
        Press("Command2");  // "&Torsion Bar"
        const QString rate = f.Text9->Text();
        const double held = Shared.Torsion_Bar_Rate;
        Press("subend");
        Open();
        for (int i = 0; i < 2; ++i) rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
        EXPECT_EQ(f.Text26->Text(), typed);
        Write_And_Read_In_A_New_Program();
        EXPECT_EQ(rt::the<Form16>().Text26->Text(), typed);
        EXPECT_EQ(Shared.Modulus_of_Torsion, Num(QString::fromLatin1(typed))) << typed;
        Press("Command2");
        EXPECT_EQ(rt::the<Form16>().Text9->Text(), rate) << typed;
        EXPECT_EQ(Shared.Torsion_Bar_Rate, held) << typed;
    }
}
