// The camshaft window driven through its boxes and buttons: the timing buttons,
// the unit switch, Quit, the cam-card read, the help line and the report box.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "cam/camshaft_window.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/unit_switch.h"
#include "runtime/files.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace camshaft_window_test {

namespace {

// Drives the camshaft window through its controls: text is typed into boxes found by name, buttons
// are pressed, and the outcome is read from the box texts, the scripted messages and the values in
// Shared. The first fixture starts from the shared defaults and the second from a full program
// start. The form is loaded when it is first asked for, so a test can prepare the program state
// beforehand. rt::Script() supplies the answers to file dialogs and records what was shown, and
// its Start call begins a new record wherever one test makes several runs.
struct Box_Text {
    const char* box;
    const char* text;
};

QString Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/cam/") + QString::fromLatin1(name); }

// The exhaust duration the window's design shows: the box shows the value the
// program holds, and the start-up's 320 degrees would move the exhaust events.
void Design_Exhaust_Duration() { Shared.Exhaust_Duration = 316.0; }

class Camshaft_Window : public Fresh_Program {
protected:
    // The order matters: the reset comes first, then the defaults, and the exhaust duration goes
    // in last so that the defaults cannot replace it.
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
        Design_Exhaust_Duration();
    }
    // The form is asked for again at each call and not kept, because a program reset or a
    // title-bar close can unload it; the next call then loads a new one.
    Form2& w() { return rt::the<Form2>(); }
    rt::TextBox* box(const char* name) {
        auto* b = rt::Control<rt::TextBox>(&w(), QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    std::string text(const char* name) { return box(name)->Text().toStdString(); }
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    // ASSERT_NE returns from press alone, not from the test that called it, so after a missing
    // button the later expectations still run, against boxes that no press has changed.
    void press(const char* name) {
        auto* b = rt::Control<rt::CommandButton>(&w(), QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
};

// Only the boxes listed in expected are compared, so a row names those the button writes and those
// it must leave alone. A null message means that the run must say nothing at all.
struct Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    std::vector<Box_Text> expected;
    const char* message = nullptr;  // what the press says, when it says anything
};

// The third row shows how the figures hang together. Intake centreline 106 and separation 110 give
// the exhaust centreline 2 * 110 - 106 = 114 and an advance of 110 - 106 = 4. Durations 280 and
// 290 then give intake opening 140 - 106 = 34, intake closing 280 - 180 - 34 = 66, exhaust closing
// 145 - 114 = 31, exhaust opening 290 - 180 - 31 = 79, and overlap 34 + 31 = 65.
TEST_F(Camshaft_Window, TimingButtonFigures) {
    // Command7 shifts the centrelines already held, while Command8 first works them out from the
    // events, which is why a typed duration of 1 turns back into 318.0 there. Refusals depend on
    // the computed result as well as on the input: events of -200 and -100 give a duration of
    // -120, and centrelines of 116.5 and -300 give a separation of -91.75.
    const Case cases[] = {
        {"durations from the design events", {}, "Command1",
         {{"Text6", "318.0"}, {"Text9", "316.0"}, {"Text5", "116.5"}, {"Text8", "117.5"}, {"Text10", "117.0"},
          {"Text11", "0.5"}, {"Text16", "83.0"}}},
        {"events back from durations and centrelines",
         {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}}, "Command2",
         {{"Text1", "42.5"}, {"Text2", "95.5"}, {"Text3", "95.5"}, {"Text4", "40.5"}, {"Text10", "117.0"},
          {"Text11", "0.5"}, {"Text16", "83.0"}}},
        {"events from the intake centreline and the separation",
         {{"Text5", "106"}, {"Text10", "110"}, {"Text6", "280"}, {"Text9", "290"}}, "Command3",
         {{"Text8", "114.0"}, {"Text11", "4.0"}, {"Text10", "110.0"}, {"Text1", "34.0"}, {"Text2", "66.0"},
          {"Text4", "31.0"}, {"Text3", "79.0"}, {"Text16", "65.0"}}},
        {"valve lift, whatever the lash", {{"Text23", "0.5"}}, "Command4", {{"Text13", "0.6"}, {"Text21", "0.6"}}},
        {"cam lift", {{"Text13", "0.6"}, {"Text21", "0.75"}}, "Command5", {{"Text12", "0.4"}, {"Text20", "0.5"}}},
        {"cam lift with a ratio of 0: the box keeps its text and the press says why", {{"Text14", "0"}}, "Command5",
         {{"Text12", "0.4"}, {"Text20", "0.4"}},
         "Rocker Ratio must be greater than 0, and the Valve Lift not less than 0"},
        {"duration from the compression ratio", {{"Text15", "10.5"}}, "Command6", {{"Text6", "284.75"}, {"Text1", "42.5"}}},
        {"duration from ratio 0", {{"Text15", "0"}}, "Command6", {{"Text6", "180.0"}}},
        // The lobe separation the button computes from the centrelines (117.0, the
        // design boxes' own 117.5 being no figure of them) shows in its box.
        {"advance shifts the centrelines", {{"Text11", "4"}}, "Command7",
         {{"Text5", "112.5"}, {"Text8", "121.5"}, {"Text1", "46.5"}, {"Text2", "91.5"}, {"Text4", "36.5"},
          {"Text3", "99.5"}, {"Text16", "83.0"}, {"Text10", "117.0"}, {"Text11", "4.0"}}},
        {"retard shifts them the other way", {{"Text11", "-4"}}, "Command7", {{"Text5", "120.5"}, {"Text8", "113.5"}}},
        {"advance 0 from the events", {{"Text11", "0"}, {"Text6", "1"}}, "Command8",
         {{"Text1", "42.5"}, {"Text2", "95.5"}, {"Text3", "95.5"}, {"Text4", "40.5"}, {"Text6", "318.0"},
          {"Text9", "316.0"}, {"Text5", "116.5"}, {"Text8", "117.5"}, {"Text10", "117.0"}, {"Text16", "83.0"}}},
        {"advance 2 from the events", {{"Text11", "2"}}, "Command8",
         {{"Text5", "114.5"}, {"Text8", "119.5"}, {"Text1", "44.5"}, {"Text4", "38.5"}, {"Text11", "2.0"}}},
        {"duration from ratio, size, cylinders and speed",
         {{"Text15", "10.5"}, {"Text17", "6500"}, {"Text18", "350"}, {"Text19", "8"}}, "Command9",
         {{"Text6", "278.8238"}}},
        // The speed term divides the engine size among the cylinders: with none the
        // press is refused (the compression-ratio duration alone is no duration of it).
        {"no cylinders give no speed term and no duration", {{"Text15", "10.5"}, {"Text17", "6500"}, {"Text19", "0"}},
         "Command9", {{"Text6", "318.0"}}, "Number of Cylinders must be greater than 0"},
        // The intake opening the program holds from the start, shown again.
        {"an empty event box is read as the figure held", {{"Text1", ""}}, "Command1",
         {{"Text1", "42.5"}, {"Text6", "318.0"}, {"Text16", "83.0"}}},
        // A figure outside its quantity's domain is refused: the box keeps its
        // text (another button reads it) and the press says what to change.
        {"events that give no intake duration keep it and what follows from it",
         {{"Text1", "-200"}, {"Text2", "-100"}}, "Command1",
         {{"Text6", "318.0"}, {"Text9", "316.0"}, {"Text5", "116.5"}, {"Text8", "117.5"}, {"Text10", "117.5"},
          {"Text11", "0.0"}, {"Text16", ""}},
         "Open and Close of each valve must add up to more than -180: its Duration must be greater than 0"},
        {"centrelines that give no lobe separation keep it and the advance", {{"Text8", "-300"}}, "Command2",
         {{"Text10", "117.5"}, {"Text11", "0.0"}, {"Text3", "95.5"}, {"Text4", "40.5"}},
         "The CenterLines must add up to more than 0: the Lobe Separation Angle must be greater than 0"},
        {"a duration of 0 gives no events", {{"Text6", "0"}}, "Command2",
         {{"Text1", "42.5"}, {"Text2", "95.5"}, {"Text16", ""}}, "Duration must be greater than 0"},
        {"a lobe separation of 0 gives no events", {{"Text10", "0"}}, "Command3",
         {{"Text1", "42.5"}, {"Text8", "117.5"}}, "Duration and Lobe Separation Angle must be greater than 0"},
        {"a negative rocker ratio gives no valve lift", {{"Text14", "-1.5"}}, "Command4",
         {{"Text13", "0.6"}, {"Text21", "0.6"}}, "Cam Lift and Rocker Ratio must not be less than 0"},
        {"a ratio too low for any duration keeps the duration", {{"Text15", "-20"}}, "Command6", {{"Text6", "318.0"}},
         "Compression Ratio is too low: the Duration must be greater than 0"},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh program, since the buttons write to Shared as well as to the
        // boxes and one row's results would become the next row's inputs.
        Reset_Program();
        Set_Shared_Defaults();
        Design_Exhaust_Duration();
        // The message record starts empty before the typing, so the comparison at the end covers
        // the inputs as well as the press: typing must stay silent too.
        rt::Script().Start();
        type(c.inputs);
        press(c.button);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what << ": " << e.box;
        EXPECT_EQ(rt::Script().Messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << c.what;
    }
}

// Two presses at 4 take the intake centreline from 116.5 to 108.5 and the exhaust from 117.5 to
// 125.5. The intake then opens at 50.5 and the exhaust closes at 32.5, so the overlap is still 83.
TEST_F(Camshaft_Window, AdvanceShiftsAgainAtEveryPress) {
    type({{"Text11", "4"}});
    press("Command7");
    press("Command7");
    EXPECT_EQ(text("Text5"), "108.5");
    EXPECT_EQ(text("Text8"), "125.5");
    EXPECT_EQ(Shared.Intake_CL, 108.5);
    EXPECT_EQ(Shared.Overlap, 83.0);
}

TEST_F(Camshaft_Window, ResultsReachTheSharedValues) {
    press("Command1");
    EXPECT_EQ(Shared.Intake_Duration, 318);
    EXPECT_EQ(Shared.Lobe_Sep_Angle, 117);
    EXPECT_EQ(Shared.Overlap, 83);
    // The typed ratio has to reach Shared along with the result, 0.4 * 1.6 = 0.64.
    type({{"Text14", "1.6"}});
    press("Command4");
    EXPECT_NEAR(Shared.Valve_Lift, 0.64, 1e-12);
    EXPECT_EQ(Shared.Rocker_Arm_Ratio, 1.6);
}

TEST_F(Camshaft_Window, MetricThereAndBack) {
    type({{"Text23", "0.024"}});
    // Setting the box runs the same switch as a click. Lifts and lashes are multiplied by 25.4, so
    // 0.4 becomes 10.16 and 0.024 becomes 0.6096; angles and ratios have no length in them and
    // stay.
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text12"), "10.16");
    EXPECT_EQ(text("Text13"), "15.24");
    EXPECT_EQ(text("Text20"), "10.16");
    EXPECT_EQ(text("Text21"), "15.24");
    EXPECT_EQ(text("Text23"), "0.6096");
    EXPECT_EQ(text("Text24"), "0.762");
    EXPECT_EQ(text("Text1"), "42.5");  // timing values keep their numbers
    EXPECT_EQ(text("Text14"), "1.5");
    // Quitting while metric first returns the program to inches and clears the tick. The form is
    // hidden, not unloaded, so its boxes can still be read afterwards.
    press("subend");
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text12"), "0.4");
    EXPECT_EQ(text("Text23"), "0.024");
    // Multiplying and then dividing by 25.4 may change the last bits of the lash, hence a
    // tolerance in place of an exact comparison.
    EXPECT_NEAR(Shared.Exhaust_Lash, 0.03, 1e-15);
}

TEST_F(Camshaft_Window, MetricSwitchSkipsABoxWithoutANumber) {
    type({{"Text23", ""}, {"Text13", "."}});
    // The two texts are the awkward ones for a conversion: an empty box, and a lone point, which
    // passes as typing but is no number.
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text23"), "");
    EXPECT_EQ(text("Text13"), ".");
    EXPECT_NEAR(Shared.Intake_Lash, 0.024 * 25.4, 1e-12);  // the value is converted all the same
    EXPECT_EQ(text("Text24"), "0.762");                    // and the boxes after it too
    // A tick that does not change the flag converts nothing.
    w().Check1->Set_Value(0);
    // With the flag set by hand, the tick that follows finds the program already metric. The
    // handler has nothing to switch, so the lash stays at 0.03 and is not multiplied by 25.4.
    Shared.Metric_Flag = 1;
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text24"), "0.03");  // back to the text it showed: the lash held, in its format
}

TEST_F(Camshaft_Window, QuitWithoutMetricConvertsNothing) {
    w().Show();
    press("subend");
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(text("Text12"), "0.4");
    EXPECT_EQ(Shared.Metric_Flag, 0);
}

TEST_F(Camshaft_Window, TitleBarCloseBringsTheDesignTextsBack) {
    type({{"Text1", "12"}});
    w().Check1->Set_Value(1);
    // Unlike Quit, closing by the title bar unloads the form. The tick must still be undone on the
    // way, or Shared would stay in millimetres while a new form shows its inch texts.
    w().Title_Bar_Close();
    rt::Flush_Unloaded();
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_FALSE(rt::Is_Loaded<Form2>());
    // This call loads a new form, so the typed 12 is gone and the design's own texts, options and
    // caption are back.
    EXPECT_EQ(text("Text1"), "42.5");
    EXPECT_EQ(text("Text12"), "0.4");
    EXPECT_EQ(w().Option2[2]->Value(), true);
    EXPECT_EQ(w().Option1[0]->Value(), true);
    EXPECT_EQ(w().Check3->Value(), 1);
    EXPECT_EQ(w().Label1[15]->Caption(), "----");
}

TEST_F(Camshaft_Window, OpeningCommandFillsFromTheSharedValues) {
    QTemporaryDir dir;  // a program folder without a default parameter file
    const QString saved = rt::App_Path();
    // The program folder is pointed at an empty directory so that a parameter file on the machine
    // running the test cannot alter the figures; the old path is put back right after the command.
    rt::Set_App_Path(dir.path());
    ASSERT_TRUE(Run_Menu_Command("CAM_INFO"));
    rt::Set_App_Path(saved);
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(text("Text2"), "95.5");
    // The start-up's 320 shows here, not the 316 that SetUp stored: the opening command does not
    // keep that figure.
    EXPECT_EQ(text("Text9"), "320.0");
    EXPECT_EQ(text("Text15"), "13.59405");
    EXPECT_EQ(text("Text18"), "326.7256");
    EXPECT_EQ(text("Text19"), "8");
    EXPECT_EQ(text("Text17"), "6500");
    EXPECT_EQ(text("Text23"), "0.024");
    EXPECT_EQ(text("Text24"), "0.03");
    EXPECT_EQ(text("Text1"), "42.5");
    EXPECT_EQ(Shared.Form_Key, "Cam_Info");
}

TEST_F(Camshaft_Window, CamCardsFillTheBoxesAndRecompute) {
    // The card's events and valve lifts feed the same relations as the buttons. Intake opening 18
    // and duration 244 give the centreline 122 - 18 = 104, exhaust closing 14 and duration 248
    // give 124 - 14 = 110, and so a separation of 107 and an overlap of 32. The cam lifts are the
    // valve lifts over the ratio of 1.5: 0.51 / 1.5 = 0.34 and 0.495 / 1.5 = 0.33.
    rt::Script().Answer(Fixture("roller.cam"));
    press("Read");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());  // no count after a whole read
    EXPECT_EQ(w().Label1[15]->Caption(), "Roller - 0.050-L");
    EXPECT_EQ(text("Text13"), "0.51");
    EXPECT_EQ(text("Text21"), "0.495");
    EXPECT_EQ(text("Text1"), "18.0");
    EXPECT_EQ(text("Text4"), "14.0");
    EXPECT_EQ(text("Text6"), "244.0");
    EXPECT_EQ(text("Text9"), "248.0");
    EXPECT_EQ(text("Text5"), "104.0");
    EXPECT_EQ(text("Text8"), "110.0");
    EXPECT_EQ(text("Text10"), "107.0");
    EXPECT_EQ(text("Text16"), "32.0");
    EXPECT_EQ(text("Text12"), "0.34");
    EXPECT_EQ(text("Text20"), "0.33");
    ASSERT_FALSE(rt::Script().shown.empty());
    EXPECT_EQ(rt::Script().shown[0].filter_index, 1);
    // The next dialog opens on the filter of the card read last.
    rt::Script().Start();
    w().Check2->Set_Value(1);
    rt::Script().Answer(Fixture("hyd.cqu"));
    press("Read");
    // The record was restarted, so shown[0] is the dialog of this read. It still opens on filter
    // 1, left by the .cam card; the .cqu card chosen in it shows up only in the next dialog, as 4.
    EXPECT_EQ(rt::Script().shown[0].filter_index, 1);
    EXPECT_EQ(w().Label1[15]->Caption(), "Hydraulic flat tappet - 0.050-In Timing");
    EXPECT_EQ(text("Text1"), "10.0");
    EXPECT_EQ(text("Text13"), "0.48");  // the lifts of the timing block stay
    EXPECT_EQ(text("Text6"), "230.0");
    rt::Script().Start();
    rt::Script().Answer(Fixture("roller.dym"));
    press("Read");
    EXPECT_EQ(rt::Script().shown[0].filter_index, 4);
}

// The last two cards fail after several good records, yet no box may change. A reader therefore
// has to have the whole card before it writes the first figure, or the window would hold a mixture
// of two cams.
TEST_F(Camshaft_Window, CardsThatCannotBeReadChangeNothing) {
    const struct {
        const char* file;
        QStringList messages;
    } cases[] = {
        {"", {"No Cam File Selected"}},
        {"none.cam", {"NO Cam Infomation Found!!!"}},
        {"short.cam",
         {"Problem Reading Cam File -- May Not have all needed Information\r\n\r\nThe file ends after line 9",
          "9 Records Read"}},
        {"comma.dyn",
         {"Problem Reading Cam File -- May Not have all needed Information\r\n\r\nLine 6:  0,495", "6 Records Read"}},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        // An empty name in the table becomes a null QString, which stands for a dialog closed
        // without a choice.
        rt::Script().Answer(*c.file ? Fixture(c.file) : QString());
        press("Read");
        EXPECT_EQ(rt::Script().Messages(), c.messages) << c.file;
        EXPECT_EQ(text("Text1"), "42.5") << c.file;
        EXPECT_EQ(text("Text13"), "0.6") << c.file;
        EXPECT_EQ(text("Text6"), "318.0") << c.file;
        EXPECT_EQ(w().Label1[15]->Caption(), "----") << c.file;
    }
}

TEST_F(Camshaft_Window, HelpLine) {
    // A child widget reports isVisible only while its window is shown, so without this the checks
    // for a visible help line could not succeed.
    w().Show();
    EXPECT_FALSE(w().Label7->isVisible());
    // One event object serves several controls: sendEvent delivers it at once and leaves it with
    // the caller. The events are sent directly, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w().Option2[9], &enter);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_EQ(w().Label7->text(), "Graph Acceration at Valve in fps on Y-Axis, Degrees on X-Axis.");
    QApplication::sendEvent(w().Text25, &enter);
    EXPECT_EQ(w().Label7->text(), "Valid Smoothing Options for Graphs or Text Reports  -- SG (Default) -- a1 a2 a3 a4 "
                                   "a5 -- w1 w2 w3 w4 w5 -- s1 s2 s3 s4");
    QApplication::sendEvent(w().Read, &enter);
    EXPECT_TRUE(w().Label7->text().startsWith("Read in Cam Information from a file."));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Moving over a frame, or over the form itself further down, means that the pointer has left
    // the control, and this is what takes the help line away.
    QApplication::sendEvent(w().Frame4, &move);
    EXPECT_FALSE(w().Label7->isVisible());
    QApplication::sendEvent(w().Check7, &enter);
    EXPECT_TRUE(w().Label7->text().contains("\nYou will only see a difference"));
    QApplication::sendEvent(&w(), &move);
    EXPECT_FALSE(w().Label7->isVisible());
}

TEST_F(Camshaft_Window, BoxesFilterTheirKeys) {
    // The box is already full with SG, so not one of the three letters gets in. Once it is
    // emptied, w5x stops after two characters.
    box("Text25")->Type_Text("a3x");
    EXPECT_EQ(text("Text25"), "SG");  // at most two characters, unfiltered
    box("Text25")->setText("");
    box("Text25")->Type_Text("w5x");
    EXPECT_EQ(text("Text25"), "w5");
    // Typing a smoothing word does not mark the data as modified; the typing in the number boxes
    // below does.
    EXPECT_EQ(Shared.Data_Modified, 0);
    box("Text1")->setText("");
    box("Text1")->Type_Text("-4x2.5");
    EXPECT_EQ(text("Text1"), "-42.5");
    box("Text17")->setText("");
    // The engine speed box takes digits only. The point is dropped and the digits around it close
    // up, so 65.0 becomes 650, whereas Text1 also accepts a sign and a point.
    box("Text17")->Type_Text("65.0");
    EXPECT_EQ(text("Text17"), "650");
    EXPECT_EQ(Shared.Data_Modified, 1);
    EXPECT_TRUE(box("Text16")->Locked());
}

// The smoothing box takes typing as it is; a paste is one smoothing word,
// whole (a line copied with its end included), or nothing: two lines, a blank
// or a letter too many are no word, and are refused with the box's message.
TEST_F(Camshaft_Window, TheSmoothingBoxTakesOneWordPasted) {
    w().Show();
    rt::TextBox* smooth = box("Text25");
    struct Row {
        const char* pasted;
        const char* taken;  // nullptr: refused
    } const rows[] = {{"4\n5", nullptr}, {"a1\n", "a1"}, {"\r\nw2\r\n", "w2"}, {"s\t3", nullptr}, {"SGx", nullptr}};
    for (const Row& r : rows)
        for (bool shift_insert : {false, true}) {
            // Each run starts from SG with everything selected, so an accepted word replaces it
            // whole. A refused paste must leave SG standing and not delete the selection.
            smooth->Set_Text(QStringLiteral("SG"));
            smooth->setFocus(Qt::TabFocusReason);
            smooth->selectAll();
            QApplication::clipboard()->setText(QString::fromLatin1(r.pasted));
            rt::Script().Start();
            if (shift_insert) QTest::keyClick(smooth, Qt::Key_Insert, Qt::ShiftModifier);
            else QTest::keyClick(smooth, Qt::Key_V, Qt::ControlModifier);
            const std::string how = std::string(r.pasted) + (shift_insert ? " by Shift+Insert" : " by Ctrl+V");
            EXPECT_EQ(text("Text25"), r.taken ? std::string(r.taken) : std::string("SG")) << how;
            // A refusal gives exactly one message, and an accepted paste gives none, even where
            // line ends had to be trimmed from it.
            EXPECT_EQ(rt::Script().Messages().size(), r.taken ? 0 : 1) << how;
        }
}

TEST_F(Camshaft_Window, ReportBoxKeysHideAndEmptyIt) {
    Shared.Report_Text = "a report\r\n";
    Show_Report_Box(w().Text38);
    // isHidden gives the box's own state. The window is not shown in this test, so isVisible would
    // be false whether or not the box had been opened.
    ASSERT_FALSE(w().Text38->isHidden());
    QTest::keyClick(w().Text38, Qt::Key_A);
    EXPECT_TRUE(w().Text38->isHidden());
    // The key has to empty the shared text as well as the box, so that no old report is left
    // behind in either.
    EXPECT_TRUE(w().Text38->Text().isEmpty());
    EXPECT_TRUE(Shared.Report_Text.isEmpty());
}

}  // namespace

namespace {

// w() must not be called before the switch. The form is then loaded while the program is already
// metric, so the loading itself has to tick the box and turn the design's 0.4 into 10.16.
TEST_F(Camshaft_Window, CreatedInMetricModeShowsItsBoxTickedAndMillimetres) {
    // The program switched to metric: its lashes are held in millimetres.
    units::Switch_To(1);
    EXPECT_EQ(w().Check1->Value(), 1);
    EXPECT_EQ(text("Text12"), "10.16");
    EXPECT_EQ(text("Text23"), "0.6096");
    EXPECT_EQ(text("Text1"), "42.5");
    EXPECT_EQ(w().Screenshot_Name, "Cam_Info");
    press("subend");
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text12"), "0.4");
}

}  // namespace

// A figure a button of the window wrote stays in the button's format when the
// window is opened again and after the program is switched to metric and back.
class Camshaft_Window_Started : public Fresh_Program {
protected:
    // A full program start replaces the bare defaults here. The script is restarted after it, so
    // that anything recorded during the start does not count towards the test.
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        rt::Script().Start();
    }
};

TEST_F(Camshaft_Window_Started, ButtonFiguresKeepTheirFormatThroughReopeningAndSwitch) {
    ASSERT_TRUE(Run_Menu_Command("CAM_INFO"));
    // Keeping a reference works in this test because Quit only hides the form; the second CAM_INFO
    // brings the same one back.
    Form2& w = rt::the<Form2>();
    Typed(w.Text15, QStringLiteral("10.5"));
    Typed(w.Text17, QStringLiteral("6500"));
    Typed(w.Text18, QStringLiteral("350"));
    Typed(w.Text19, QStringLiteral("8"));
    w.Command9->Press();  // "Durati&on"
    Typed(w.Text12, QStringLiteral("0.41234"));
    Typed(w.Text14, QStringLiteral("1.7"));
    w.Command4->Press();  // "&Valve Lift"
    // S refers to the live values and is no copy, so after the switch to metric S.Valve_Lift is
    // already in millimetres when the box is compared with it.
    const Shared_Values& S = Shared;
    EXPECT_EQ(w.Text6->Text(), "278.8238");
    EXPECT_EQ(w.Text6->Text(), Fmt_Value(S.Intake_Duration));
    EXPECT_EQ(w.Text13->Text(), Fmt_Value(S.Valve_Lift));
    // 0.41234 * 1.7 is 0.700978, which the format shortens to 0.70098. The same text must return
    // after the reopening and after both switches.
    EXPECT_EQ(w.Text13->Text(), "0.70098");
    w.subend->Press();
    ASSERT_TRUE(Run_Menu_Command("CAM_INFO"));
    EXPECT_EQ(w.Text6->Text(), "278.8238");
    EXPECT_EQ(w.Text13->Text(), "0.70098");
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    EXPECT_EQ(w.Text13->Text(), Fmt_Value(S.Valve_Lift));  // millimetres
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    // The inch texts below mean something only once the second click has brought the program back
    // from metric, so the test stops here if it has not.
    ASSERT_EQ(S.Metric_Flag, 0);
    EXPECT_EQ(w.Text6->Text(), "278.8238");
    EXPECT_EQ(w.Text13->Text(), "0.70098");
}

}  // namespace camshaft_window_test
}  // namespace
