// The two-stroke exhaust window driven through its boxes and buttons.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "common/number_text.h"
#include "paramfile/param_test_support.h"
#include "test_support.h"
#include "twostroke/expansion_chamber.h"
#include "twostroke/exhaust_window.h"

namespace {

class Exhaust_Window : public Window_Test<Form11> {
protected:
    QString row(rt::Label* l) { return l->Caption(); }
    // The diameter of a diameter row ("17.04887-53.56062"), or the row as it stands ("------").
    QString diameter(rt::Label* l) { return l->Caption().startsWith('-') ? l->Caption() : l->Caption().section('-', 0, 0); }
    rt::Label* caption(int element) { return rt::Control_Element<rt::Label>(&w(), "Label1", element); }
};

TEST_F(Exhaust_Window, TwoStageDesignOfTheWorkedExample) {
    press("Command1");
    EXPECT_EQ(text("Text10"), "48.40399");
    EXPECT_EQ(text("Text9"), "4.180722");
    EXPECT_EQ(text("Text12"), "4.975192");
    EXPECT_NEAR(w().Equivalent_Port_Diameter, 15.1546, 5e-5);
    EXPECT_EQ(row(w().Label82), "492.6350");
    EXPECT_EQ(row(w().Label85), "49.26350");
    EXPECT_EQ(row(w().Label86), "201.9803");
    EXPECT_EQ(row(w().Label90), "118.2324");
    EXPECT_EQ(row(w().Label92), "17.04887-53.56062");
    EXPECT_EQ(diameter(w().Label95), "10.60819");
    EXPECT_EQ(row(w().Label91), "------");
    EXPECT_EQ(row(w().Label97), "------");
    EXPECT_FALSE(w().Label91->isEnabled());
    EXPECT_FALSE(caption(71)->isEnabled());
    EXPECT_TRUE(w().Label95->isEnabled());
    EXPECT_FALSE(caption(79)->isEnabled());
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Exhaust_Window, EveryDesignShowsItsRows) {
    struct Case {
        const char* button;
        const char *L1, *L7, *D3, *D4, *D5;
    } cases[] = {
        {"Command2", "49.26350", "118.2324", "27.57023", "34.09775", "10.60819"},
        {"Command3", "457.7823", "122.7519", "10.22932", "------", "------"},
        {"Command4", "461.6548", "109.1128", "9.092734", "------", "------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(c.button);
        EXPECT_EQ(row(w().Label85), c.L1);
        EXPECT_EQ(row(w().Label91), c.L7);
        EXPECT_EQ(diameter(w().Label94), c.D3);
        EXPECT_EQ(diameter(w().Label95), c.D4);
        EXPECT_EQ(diameter(w().Label97), c.D5);
        EXPECT_TRUE(w().Label91->isEnabled());
        EXPECT_TRUE(caption(71)->isEnabled());
        const bool three = QString(c.button) == "Command2";
        EXPECT_EQ(w().Label97->isEnabled(), three);
        EXPECT_EQ(caption(78)->isEnabled(), three);
    }
    // "&Single" keeps the typed percent and gives the same figures twice.
    press("Command3");
    const QString first = row(w().Label89);
    press("Command3");
    EXPECT_EQ(row(w().Label89), first);
    EXPECT_EQ(Shared.Diameter_1, 12.5);
}

TEST_F(Exhaust_Window, CalcSwitchesComputeAndLockTheirBoxes) {
    w().Check1->Set_Value(1);
    EXPECT_FALSE(w().Text15->isEnabled());
    EXPECT_FALSE(caption(44)->isEnabled());
    press("Command1");
    EXPECT_EQ(text("Text15"), "381.7056");
    w().Check1->Set_Value(0);
    EXPECT_TRUE(w().Text15->isEnabled());
    EXPECT_EQ(text("Text15"), "381.7056");

    type({{"Text15", "381.856"}});
    w().Check3->Set_Value(1);
    EXPECT_FALSE(caption(46)->isEnabled());
    press("Command1");
    EXPECT_EQ(text("Text7"), "513.0120");
}

TEST_F(Exhaust_Window, SharedValuesFollowTheUnitSystem) {
    // US units: inches, the engine's cubic inches and psi.
    press("Command1");
    EXPECT_NEAR(Shared.Bore, 39.5 / 25.4, 1e-12);
    EXPECT_NEAR(Shared.Stroke, 39.5 / 25.4, 1e-12);
    EXPECT_NEAR(Shared.Cubic_Inches, 48.4039906 * 0.061023744, 1e-6);
    EXPECT_NEAR(Shared.BMEP, 4.180722 / 0.0689475729, 1e-4);
    // Metric units: millimetres, the engine's cc (every cylinder) and bar.
    Shared.Metric_Flag = 1;
    type({{"Text36", "8"}});
    press("Command1");
    EXPECT_EQ(Shared.Bore, 39.5);
    EXPECT_NEAR(Shared.Cubic_Inches, 48.4039906 * 8, 1e-5);
    EXPECT_EQ(text("Text10"), "48.40399");
    EXPECT_NEAR(Shared.BMEP, 4.180722 / 8, 1e-6);
}

// A box that holds no number, or a figure too large for its formula, refuses
// the design and names the box: every value keeps what it held before the
// press, the results of the engine details and every row of the results column
// are left empty (no chamber of an earlier press beside the refusal), and the
// boxes keep what was typed.
TEST_F(Exhaust_Window, ABoxWithNoFigureRefusesTheDesignAndNamesIt) {
    const QString vast = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    struct Case {
        const char* box;
        QString text;
        const char* button;
        const char* message;
    } cases[] = {
        {"Text5", "", "Command1", "Enter a number in the RPM box"},
        {"Text1", "", "Command2", "Enter a number in the Bore box"},
        {"Text26", "-", "Command1", "Enter a number in the K0 (0.6 - 0.7) box"},
        {"Text15", "abc", "Command3", "Enter a number in the Gas Temp C box"},
        {"Text32", ".", "Command3", "Enter a number in the D1 (10 - 15%) box"},
        {"Text30", "", "Command4", "Enter a number in the Angle 1 (7 - 10) box"},
        {"Text3", QString(309, QLatin1Char('9')), "Command4", "Port Width is too large: enter a smaller Port Width"},
        {"Text3", vast, "Command1", "Port Width is too large: enter a smaller Port Width"},
        {"Text28", vast, "Command1", "K1 (1.05 - 1.125) is too large: enter a smaller K1 (1.05 - 1.125)"},
        {"Text32", vast, "Command3", "D1 (10 - 15%) is too large: enter a smaller D1 (10 - 15%)"},
        {"Text34", vast, "Command4", "L3 (6 - 11) is too large: enter a smaller L3 (6 - 11)"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.button) + " " + c.box + "=" + c.text.left(12).toStdString();
        Reset_Program();
        press(c.button);  // every row the design gives shows a figure
        ASSERT_FALSE(row(w().Label82).isEmpty()) << what;
        const double cylinders = Shared.Number_of_Cylinders, width = Shared.Exhaust_Port_Width;
        type({{"Text36", "2"}});
        Typed(box(c.box), c.text);
        rt::Script().Start();
        press(c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
        EXPECT_EQ(Shared.Number_of_Cylinders, cylinders) << what;
        EXPECT_EQ(Shared.Exhaust_Port_Width, width) << what;
        for (rt::Label* l : {w().Label82, w().Label85, w().Label86, w().Label92, w().Label94})
            EXPECT_EQ(row(l), "") << what << " " << l->objectName().toStdString();
        EXPECT_EQ(text(c.box), c.text) << what;
        EXPECT_EQ(text("Text36"), "2") << what;
        Expect_No_Bad_Number();
    }
}

// A figure outside what its quantity can be says once which input to change:
// the boxes and rows that need it are left empty (never a figure of an earlier
// press), the others still show theirs, and every input keeps its text.
TEST_F(Exhaust_Window, ATypedZeroSaysWhatToChange) {
    struct Case {
        std::vector<Box_Text> inputs;
        const char* button;
        const char* message;
        std::vector<const char*> empty;  // result boxes left empty
        bool rows;                       // the dimension rows still shown
    } cases[] = {
        {{{"Text6", "0"}}, "Command1", "Power-KW must be greater than 0", {"Text12", "Text9"}, true},
        {{{"Text36", "0"}}, "Command1", "Number of Cylinders must be greater than 0", {"Text9"}, true},
        {{{"Text1", "0"}}, "Command2", "Bore must be greater than 0", {"Text10", "Text9"}, true},
        {{{"Text5", "0"}}, "Command1", "RPM must be greater than 0", {"Text9"}, false},
        {{{"Text3", "0"}}, "Command3", "Port Width must be greater than 0", {}, false},
        {{{"Text2", "0"}}, "Command4", "Duration must be greater than 0", {}, false},
        {{{"Text7", "0"}}, "Command1", "Speed of Sound must be greater than 0", {}, false},
        {{{"Text28", "0"}}, "Command1", "K1 (1.05 - 1.125) must be greater than 0", {}, false},
        {{{"Text30", "0"}}, "Command4", "Angle 1 (7 - 10) must be between 0 and 90", {}, false},
        {{{"Text33", "3"}}, "Command3", "D3 (.58 - .62) must be less than 2.5: the end cone narrows", {}, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.button) + " " + c.inputs[0].box + "=" + c.inputs[0].text;
        Reset_Program();
        press("Command2");  // every row and box shows a figure
        type(c.inputs);
        rt::Script().Start();
        press(c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
        for (const char* e : c.empty) EXPECT_EQ(text(e), "") << what << " " << e;
        for (const auto& i : c.inputs) EXPECT_EQ(text(i.box), i.text) << what;
        EXPECT_EQ(row(w().Label82).isEmpty(), !c.rows) << what;
        EXPECT_EQ(row(w().Label92).isEmpty(), !c.rows) << what;
        Expect_No_Bad_Number();
    }
}

// With the speed of sound computed from the gas temperature, a gas below
// absolute zero gives none: the speed box keeps its text, the rows are empty.
TEST_F(Exhaust_Window, NoSpeedOfSoundBelowAbsoluteZero) {
    w().Check3->Set_Value(1);
    type({{"Text15", "-300"}});
    press("Command1");
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Gas Temp C must be above absolute zero"}));
    EXPECT_EQ(text("Text7"), "518.15");
    EXPECT_EQ(row(w().Label82), "");
}

TEST_F(Exhaust_Window, QuitHidesAndKeepsTheResults) {
    w().Show();
    press("Command2");
    press("subend");
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(row(w().Label82), "492.6350");
}

// A refused K0 is held by nothing: typed back to its figure and with the Bore
// emptied, the design names the Bore, never the K0 its box shows.
class Exhaust_Window_As_User : public Program_As_User {};

TEST_F(Exhaust_Window_As_User, ARefusalNamesTheInputReallyAtFault) {
    Start();
    Menu("SRKEXH");
    Form11& f = rt::the<Form11>();
    const double k0 = Shared.Konstant_K0;
    Typed(f.Text26, "0");
    rt::Script().Start();
    f.Command1->Press();  // "2 Stage"
    EXPECT_EQ(rt::Script().Messages(), QStringList({"K0 (0.6 - 0.7) must be greater than 0"}));
    EXPECT_EQ(Shared.Konstant_K0, k0);
    EXPECT_EQ(Saved("Konstant K0"), "0.7");
    Typed(f.Text26, "0.7");
    Typed(f.Text1, "");
    rt::Script().Start();
    f.Command1->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Enter a number in the Bore box"}));
    EXPECT_EQ(f.Label82->Caption(), "");
    EXPECT_EQ(f.Text26->Text(), "0.7");
    // The Bore given a figure again, the design takes the K0 its box shows:
    // D4 = 0.7 x D0, D0 the 15.1546 mm of a 19.5 x 9.25 port.
    Typed(f.Text1, "39.5");
    rt::Script().Start();
    f.Command1->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NE(f.Label82->Caption(), "");
    EXPECT_EQ(f.Label95->Caption().section('-', 0, 0), "10.60819");
    EXPECT_EQ(Shared.Konstant_K0, 0.7);
}

// The design buttons read the value a box shows, every digit of it, not the
// figure cut to the box: the duration the window's command shows and the port
// width a read shows.
class Exhaust_Window_Reads : public Param_File_Test {};

TEST_F(Exhaust_Window_Reads, TheDesignButtonsTakeTheValuesHeld) {
    Shared.Exhaust_Duration = 125.123456789;
    ASSERT_TRUE(Run_Menu_Command("SRKEXH"));
    Form11& f = rt::the<Form11>();
    ASSERT_EQ(f.Text2->Text(), "125.1235");
    f.Command1->Press();  // "2 Stage"
    EXPECT_EQ(Shared.Exhaust_Duration, 125.123456789);
    EXPECT_EQ(f.Tuned_Length, twostroke::Tuned_Length(Shared.Speed_of_Sound, 125.123456789, Shared.RPM));

    // A read as File > Read runs it: one event.
    pf::Read_End end = pf::Read_End::Completed;
    rt::Guard([&] { end = pf::Read_Parameter_Lines({"Exhaust Port Width = 19.123456789"}); });
    ASSERT_EQ(end, pf::Read_End::Completed);
    ASSERT_EQ(f.Text3->Text(), "19.12346");
    f.Command3->Press();  // "Single"
    EXPECT_EQ(Shared.Exhaust_Port_Width, 19.123456789);
    EXPECT_EQ(f.Equivalent_Port_Diameter, twostroke::Equivalent_Port_Diameter(19.123456789, 9.25));
    EXPECT_EQ(Shared.Exhaust_Duration, 125.123456789);

    // A figure typed is the figure read.
    Typed(f.Text3, "19.12346");
    f.Command3->Press();
    EXPECT_EQ(Shared.Exhaust_Port_Width, 19.12346);
}

}  // namespace
