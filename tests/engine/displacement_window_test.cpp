// The displacement window driven through its boxes and buttons.
#include <QApplication>
#include <QByteArray>
#include <QEnterEvent>
#include <QLatin1String>
#include <QPointF>
#include <QString>
#include <QStringLiteral>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <Qt>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace displacement_window_test {

namespace {

class Displacement_Window : public Window_Test<Form1> {
protected:
    std::string text(const char* name) { return box(name)->Text().toStdString(); }
    // A fresh program holding the values a start gives (a refused press commits
    // nothing: what it read keeps the program's figure).
    static void Start_Values() {
        Reset_Program();
        Set_Shared_Defaults();
    }
};

// One press of a button on a fresh window: the boxes typed first, the boxes expected after.
struct Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    std::vector<Box_Text> expected;
};

}  // namespace

TEST_F(Displacement_Window, ButtonFigures) {
    const Case cases[] = {
        {"engine size of the design boxes", {}, "Command1",
         {{"Text6", "326.7256"}, {"Text8", "9.245"}, {"Text9", "1.904"}, {"Text10", "0.016"}, {"Text11", "1.230769"},
          {"Text16", "0.8125"}, {"Text12", "1.753846"}, {"Text7", "3.507692"}, {"Text13", "3520.833"},
          {"Text24", "12.56637"}, {"Text25", "74.0878"}}},
        {"a typed block deck height is replaced", {{"Text8", "10"}}, "Command1", {{"Text8", "9.245"}}},
        {"bore from the engine size", {{"Text1", "3"}, {"Text6", "326.7256359"}}, "Command2", {{"Text1", "4.0"}}},
        {"stroke from the engine size", {{"Text3", "1"}, {"Text6", "326.7256359"}}, "Command3", {{"Text3", "3.25"}}},
        {"bore and stroke from the bore/stroke ratio", {{"Text6", "350"}, {"Text11", "1.2"}}, "Command4",
         {{"Text1", "4.058415"}, {"Text3", "3.382013"}, {"Text11", "1.2"}}},
        {"bore and stroke from the stroke/bore ratio", {{"Text6", "350"}, {"Text16", "0.8"}}, "Command11",
         {{"Text1", "4.114017"}, {"Text3", "3.291213"}, {"Text16", "0.8"}}},
        {"rod length from the rod/stroke ratio", {{"Text12", "2"}}, "Command5", {{"Text4", "6.5"}, {"Text7", "4.0"}}},
        {"max RPM from the piston speed", {{"Text13", "4000"}}, "Command6", {{"Text5", "7385"}, {"Text13", "4000.0"}}},
        {"stroke from the piston speed", {{"Text13", "4000"}}, "Command14", {{"Text3", "3.692308"}}},
        {"deck height", {{"Text8", "10"}}, "Command7", {{"Text8", "9.245"}}},
        {"piston compression height", {{"Text8", "9.5"}}, "Command8", {{"Text9", "2.159"}, {"Text8", "9.5"}}},
        {"deck clearance", {{"Text8", "9.5"}}, "Command9", {{"Text10", "0.271"}, {"Text8", "9.5"}}},
        // The bore is read, not solved: its design text "4.000" shows as the value held.
        {"horsepower of an overbore", {{"Text27", "500"}}, "Command16", {{"Text28", "6.045"}, {"Text1", "4.0"}}},
        // A figure typed and used shows in its box's format.
        {"ratios, nothing else refreshed", {{"Text8", "10"}}, "Command22",
         {{"Text11", "1.230769"}, {"Text16", "0.8125"}, {"Text8", "10.0"}}},
        {"rod ratio, nothing else refreshed", {{"Text13", "1"}}, "Command23",
         {{"Text12", "1.753846"}, {"Text7", "3.507692"}, {"Text13", "1.0"}}},
        {"bearing speed", {{"Text33", "2.1"}}, "Command26", {{"Text34", "59.55936"}}},
        {"piston travel", {}, "Command24", {{"Text48", "1.398929"}, {"Text18", "1.380693"}, {"Text19", "0.018236"}}},
        {"crank degrees of a travel", {}, "Command25", {{"Text47", "74.12541"}}},
        {"crank degrees of the full stroke", {{"Text48", "3.25"}}, "Command25", {{"Text47", "180.0"}}},
        {"crank degrees with pin offset", {{"Text32", "0.04"}, {"Text48", "1.0"}}, "Command25", {{"Text47", "60.02852"}}},
        {"crank angle of equal speeds", {}, "Command10", {{"Text15", "61.09547278413"}}},
    };
    for (const Case& c : cases) {
        Reset_Program();
        type(c.inputs);
        press(c.button);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what << ": " << e.box;
        EXPECT_TRUE(rt::Script().shown.empty()) << c.what;
    }
}

TEST_F(Displacement_Window, ResultsReachTheSharedValues) {
    type({{"Text6", "350"}, {"Text11", "1.2"}});
    press("Command4");
    EXPECT_NEAR(Shared.Bore, 4.058415, 1e-9);
    EXPECT_NEAR(Shared.Stroke, 3.3820125, 1e-9);
    type({{"Text16", "0.8"}});
    press("Command11");
    EXPECT_NEAR(Shared.Bore, 4.11401682, 1e-8);
    EXPECT_NEAR(Shared.Stroke, 3.29121345, 1e-8);
    type({{"Text13", "4000"}, {"Text3", "3.25"}});
    press("Command6");
    EXPECT_NEAR(Shared.RPM, 7384.615384, 1e-6);
    type({{"Text1", "4"}, {"Text5", "6500"}});
    press("Command1");
    EXPECT_NEAR(Shared.Cubic_Inches, 104 * engine::Pi, 1e-9);
    // The mean piston speed (stroke x RPM / 6 ft/min) shows in its box at its
    // digits, and the shared value holds the speed itself (the file carries it).
    EXPECT_EQ(text("Text13"), "3520.833");
    EXPECT_DOUBLE_EQ(Shared.Average_Piston_Speed, 3.25 * 6500 / 6);
}

TEST_F(Displacement_Window, ReadLimits) {
    // A stroke of 0 or less is read as 0.00001; the box keeps its text.
    for (const char* stroke : {"0", "-1"}) {
        box("Text3")->Set_Text(stroke);
        w().Read_Inputs();
        EXPECT_EQ(Shared.Stroke, 0.00001) << stroke;
        EXPECT_EQ(text("Text3"), stroke);
    }
    // A rod shorter than half the stroke is read as half the stroke and shown.
    type({{"Text3", "3.25"}, {"Text4", "1.5"}});
    w().Read_Inputs();
    EXPECT_EQ(Shared.Rod_Length, 1.625);
    EXPECT_EQ(text("Text4"), "1.62500");
    // Exactly half the stroke stays as typed.
    box("Text4")->Set_Text("1.625");
    w().Read_Inputs();
    EXPECT_EQ(text("Text4"), "1.625");
    // An empty box keeps the value it had: the engine size uses the earlier bore.
    type({{"Text4", "5.7"}, {"Text1", "4"}});
    press("Command1");
    box("Text1")->Set_Text("");
    press("Command1");
    EXPECT_EQ(Shared.Bore, 4);
    EXPECT_EQ(text("Text6"), "326.7256");
}

TEST_F(Displacement_Window, MetricThereAndBack) {
    box("Text27")->Set_Text("500");
    press("Command1");
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(Shared.Metric_Factor, 25.4);
    const Box_Text metric[] = {{"Text1", "101.6"},    {"Text3", "82.55"},    {"Text4", "144.78"}, {"Text6", "5354.073"},
                               {"Text13", "1073.15"}, {"Text24", "8107.319"}, {"Text27", "372.8499"}};
    for (const Box_Text& e : metric) EXPECT_EQ(text(e.box), e.text) << e.box;
    // Not converted: RPM, cylinders, angles, weights.
    const Box_Text unchanged[] = {{"Text5", "6500"},  {"Text2", "8"},      {"Text47", "74.123"}, {"Text25", "74.0878"},
                                  {"Text14", "233.5"}, {"Text30", "600.25"}, {"Text31", "700.5"},  {"Text21", "0.85"}};
    for (const Box_Text& e : unchanged) EXPECT_EQ(text(e.box), e.text) << e.box;

    // The engine size of the metric boxes is in cc.
    press("Command1");
    EXPECT_EQ(text("Text6"), "5354.073");
    EXPECT_NEAR(Shared.Cubic_Inches, 5354.0739, 1e-4);

    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // The boxes nobody changed show again the figures they showed before the switch,
    // in their formats (the design "4.000" and the typed "500" as the values held).
    const Box_Text back[] = {{"Text1", "4.0"}, {"Text3", "3.25"}, {"Text4", "5.7"}, {"Text27", "500.0"},
                             {"Text13", "3520.833"}, {"Text6", "326.7256"}};
    for (const Box_Text& e : back) EXPECT_EQ(text(e.box), e.text) << e.box;
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
    EXPECT_NEAR(Shared.Stroke, 3.25, 1e-12);
    EXPECT_NEAR(Shared.Rod_Length, 5.7, 1e-12);
    EXPECT_NEAR(Shared.Horse_Power, 500, 1e-9);
}

TEST_F(Displacement_Window, MetricConvertsTheBoxOnlyValues) {
    type({{"Text34", "10"}, {"Text48", "1"}, {"Text18", "2"}, {"Text19", "0.5"}, {"Text33", "2"}, {"Text32", "0.1"}});
    w().Check1->Set_Value(1);
    const Box_Text metric[] = {{"Text34", "3.048"}, {"Text48", "25.4"}, {"Text18", "50.8"}, {"Text19", "12.7"},
                               {"Text33", "50.8"},  {"Text32", "2.54"}, {"Text20", "57.15"}, {"Text17", "157.48"}};
    for (const Box_Text& e : metric) EXPECT_EQ(text(e.box), e.text) << e.box;
    // A box that holds no number is left as it was; the rest goes on.
    box("Text18")->Set_Text("");
    w().Check1->Set_Value(0);
    EXPECT_EQ(text("Text18"), "");
    EXPECT_EQ(text("Text48"), "1");   // as typed: the box still showed what the switch wrote
    EXPECT_EQ(text("Text34"), "10");  // as typed
}

TEST_F(Displacement_Window, TickingWhileAlreadyMetricConvertsNothing) {
    w();  // created in US units
    w().Command1->Press();  // "Engine Size" reads the bore box: 4 inches
    Shared.Metric_Flag = 1;  // another calculator switched to metric
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text1"), "4.0");  // the bore read, in inches: its design text as the value held
    EXPECT_EQ(Shared.Bore, 4.0);
}

TEST_F(Displacement_Window, QuitAndTitleBarCloseSwitchBackToUsUnits) {
    w().Show();
    w().Command1->Press();  // the bore box read: 4 inches
    w().Check1->Set_Value(1);
    w().subend->Press();
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text1"), "4.0");  // the bore held, as before

    w().Show();
    w().Check1->Set_Value(1);
    w().close();  // from the title bar: unloaded, in US units
    EXPECT_FALSE(rt::Is_Loaded<Form1>());
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-12);
}

TEST_F(Displacement_Window, BadInputsOfTheSolvers) {
    Start_Values();
    // "&C Bore Stroke" with no cylinders or a ratio of 0 or less ends with no result:
    // the bore and stroke boxes, which every button reads, keep their figures (the
    // design "4.000" shows as the value held).
    for (const Box_Text& bad : {Box_Text{"Text2", "0"}, Box_Text{"Text11", "0"}, Box_Text{"Text11", "-1.2"}}) {
        Start_Values();
        Shared.Bore = 4.0;
        type({{"Text6", "350"}, {"Text11", "1.2"}, bad});
        press("Command4");
        EXPECT_EQ(text("Text1"), "4.0") << bad.box << bad.text;
        EXPECT_EQ(text("Text3"), "3.25") << bad.box << bad.text;
        EXPECT_EQ(Shared.Bore, 4.0);
        Expect_No_Bad_Number();
    }
    // Divisions by zero leave the boxes they would fill, which the other buttons
    // read, with their figures, and say once which input to change.
    struct Said {
        Case c;
        const char* message;
    };
    const Said cases[] = {
        {{"bore, no cylinders", {{"Text2", "0"}}, "Command2", {{"Text1", "4.0"}}},
         "Engine Size and Number Of Cylinders must be greater than 0"},
        {{"stroke, no bore", {{"Text1", "0"}}, "Command3", {{"Text3", "3.25"}, {"Text16", "0.8125"}}},
         "Engine Size, Bore and Number Of Cylinders must be greater than 0"},
        {{"stroke/bore ratio 0", {{"Text16", "0"}}, "Command11", {{"Text1", "4.0"}, {"Text3", "3.25"}}},
         "Engine Size, Number Of Cylinders and Stroke Bore Ratio must be greater than 0"},
        {{"stroke for no RPM", {{"Text5", "0"}}, "Command14", {{"Text3", "3.25"}}},
         "Average Piston Speed and Engine RPM must be greater than 0"},
        // The HP increase of the press before does not stand beside the refusal.
        {{"HP gain of no bore", {{"Text1", "0"}}, "Command16", {{"Text28", ""}}}, "Bore must be greater than 0"},
    };
    for (const Said& s : cases) {
        const Case& c = s.c;
        Start_Values();
        type(c.inputs);
        rt::Script().Start();
        press(c.button);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what << ": " << e.box;
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(s.message)}) << c.what;
        Expect_No_Bad_Number();
    }
}

TEST_F(Displacement_Window, PistonPositionKeepsEarlierResultsOnBadInput) {
    Start_Values();
    // Empty crank angle, a geometry the rod cannot reach: the travel, which "Crank
    // De&grees" reads, keeps its text; the second travel and the difference, which
    // no button reads, have no figure and are empty. The rod that cannot turn the
    // crank (an offset of 9) is said, as the piston tables and graphs say it.
    for (const Box_Text& bad : {Box_Text{"Text47", ""}, Box_Text{"Text32", "9"}}) {
        Start_Values();
        rt::Script().Start();
        type({bad});
        press("Command24");
        EXPECT_EQ(text("Text48"), "1.399") << bad.box;
        EXPECT_EQ(text("Text18"), "") << bad.box;
        EXPECT_EQ(text("Text19"), "") << bad.box;
        if (QByteArray(bad.box) == "Text32")
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"});
        else
            EXPECT_TRUE(rt::Script().shown.empty());
        Expect_No_Bad_Number();
    }
    // A second rod of 0 turns no crank: the press is refused, so the travel of
    // the first rod is not shown either, and the comparison is empty.
    Start_Values();
    type({{"Text17", "0"}});
    rt::Script().Start();
    press("Command24");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Rod Length 2 must be greater than half the Stroke plus the Wrist Pin Offset"});
    EXPECT_EQ(text("Text48"), "1.399");
    EXPECT_EQ(text("Text18"), "");
    EXPECT_EQ(text("Text19"), "");

    // Crank degrees: empty or negative travel, with and without offset: nothing
    // changes; an empty box says nothing, a travel below 0 says what to change.
    for (const char* offset : {"0", "0.04"})
        for (const char* travel : {"", "-0.5"}) {
            Start_Values();
            rt::Script().Start();
            type({{"Text32", offset}, {"Text48", travel}});
            press("Command25");
            EXPECT_EQ(text("Text47"), "74.123") << offset << " " << travel;
            if (*travel)
                EXPECT_EQ(rt::Script().Messages(), QStringList{"Piston Travel must not be less than 0"}) << offset;
            else
                EXPECT_TRUE(rt::Script().shown.empty());
        }
    // An offset the rod cannot turn the crank with: said, and nothing changes.
    Start_Values();
    rt::Script().Start();
    type({{"Text32", "6"}});
    press("Command25");
    EXPECT_EQ(text("Text47"), "74.123");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"});
    Expect_No_Bad_Number();
}

TEST_F(Displacement_Window, PistonTravelAndCrankDegreesRefuseARodTheCrankCannotTurn) {
    Start_Values();
    // A rod of 1.0 against the 3.25 stroke (read as half the stroke, 1.625) and a
    // 5.7 rod with an offset of 4.1 (5.7 - 1.625 = 4.075): the crank cannot turn,
    // as every piston table and graph of the window says. Both buttons say so once
    // and compute nothing: the travel and the crank degrees keep their texts, the
    // second travel and the difference are empty.
    const std::vector<Box_Text> rods[] = {{{"Text4", "1.0"}}, {{"Text32", "4.1"}}, {{"Text32", "-4.1"}}};
    for (const auto& rod : rods) {
        for (const char* button : {"Command24", "Command25"}) {
            Start_Values();
            press("Command24");  // figures of the 5.7 rod in every box first
            ASSERT_EQ(text("Text18"), "1.380693");
            type(rod);
            type({{"Text47", "100"}, {"Text48", "3.0"}});
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"})
                << button << " " << rod[0].box << " " << rod[0].text;
            EXPECT_EQ(text("Text47"), "100") << button;
            EXPECT_EQ(text("Text48"), "3.0") << button;
            if (QByteArray(button) == "Command24") {
                EXPECT_EQ(text("Text18"), "") << rod[0].text;
                EXPECT_EQ(text("Text19"), "") << rod[0].text;
            }
        }
    }
    // A rod just longer than half the stroke: both answer without a word.
    Start_Values();
    type({{"Text4", "1.7"}, {"Text47", "100"}});
    rt::Script().Start();
    press("Command24");
    EXPECT_NE(text("Text18"), "");
    // The crank degrees worked back from the travel: the second rod's travel was
    // worked from the degrees typed, a shade off them, and no longer stands.
    press("Command25");
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join('|').toStdString();
    EXPECT_NEAR(Num(QString::fromStdString(text("Text47"))), 100, 1e-4) << "the travel at 100 degrees gives 100 degrees back";
    // A second rod that cannot turn the crank: the press is refused and says the
    // second rod; neither travel nor a difference is shown.
    Start_Values();
    type({{"Text17", "1.6"}, {"Text47", "100"}});
    rt::Script().Start();
    press("Command24");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Rod Length 2 must be greater than half the Stroke plus the Wrist Pin Offset"});
    EXPECT_EQ(text("Text48"), "1.399");
    EXPECT_EQ(text("Text18"), "");
    EXPECT_EQ(text("Text19"), "");
    Expect_No_Bad_Number();
}

TEST_F(Displacement_Window, ANumberOf309DigitsLeavesTheFiguresTypedAsTheyWere) {
    // 1e308, just inside what a Double holds. The engine size of such a stroke is
    // no finite number: "Engine Size", which "&Bore" and "&Stroke" read, keeps its
    // text. The deck figures worked back from their sum lost every digit to the
    // vast stroke (the compression height became 0.0, the deck height after
    // "&Piston Comp" 0.0): they keep what was typed. An RPM whose 60-fold is no
    // finite number gives "MPS - Stroke" no stroke (it gave 0).
    const std::string vast = "1" + std::string(308, '0');
    press("Command1");
    const std::string size = text("Text6");
    ASSERT_NE(size, "");
    type({{"Text3", vast.c_str()}});
    press("Command1");
    EXPECT_EQ(text("Text6"), size);
    // (The deck height is the sum of half the stroke and the rod read as half the
    // stroke and more: a figure of 309 digits.)
    EXPECT_EQ(text("Text9"), "1.904");
    EXPECT_EQ(text("Text10"), "0.016");
    for (const char* button : {"Command8", "Command9"}) {
        Reset_Program();
        type({{"Text3", vast.c_str()}});
        press(button);
        EXPECT_EQ(text("Text8"), "9.245") << button;
    }
    Start_Values();
    type({{"Text5", vast.c_str()}, {"Text13", "4000"}});
    press("Command14");
    EXPECT_EQ(text("Text3"), "3.25");
    EXPECT_EQ(text("Text13"), "4000");
    EXPECT_EQ(Shared.Stroke, 3.25);
    Expect_No_Bad_Number();
}

TEST_F(Displacement_Window, PistonTravelShowsNoComparisonFromAnEarlierPress) {
    // At 74.123 degrees both rods give a travel; then at 90 degrees with a second
    // rod of 0 the press is refused: the comparison's boxes are empty, never the
    // figures of the press before, and the travel keeps the figure shown before.
    press("Command24");
    ASSERT_EQ(text("Text18"), "1.380693");
    ASSERT_EQ(text("Text19"), "0.018236");
    type({{"Text47", "90"}, {"Text17", "0"}});
    press("Command24");
    EXPECT_EQ(text("Text48"), "1.398929");
    EXPECT_EQ(text("Text18"), "");
    EXPECT_EQ(text("Text19"), "");
    type({{"Text17", "8"}});
    press("Command24");
    EXPECT_EQ(text("Text48"), "1.861542");
    // An offset of 4.5 the 5.7 rod cannot turn the crank with (5.7 - 1.625 = 4.075):
    // the press is refused, so even the second rod of 8, which could, shows no
    // travel, and there is no difference.
    type({{"Text32", "4.5"}, {"Text17", "8"}});
    press("Command24");
    EXPECT_EQ(text("Text48"), "1.861542");
    EXPECT_EQ(text("Text18"), "");
    EXPECT_EQ(text("Text19"), "");
    // Both rods again: 7.325 - sqrt(5.7^2 - 1.625^2) and 7.625 - sqrt(6^2 - 1.625^2).
    type({{"Text32", "0"}, {"Text17", "6"}});
    press("Command24");
    EXPECT_EQ(text("Text48"), "1.861542");
    EXPECT_EQ(text("Text18"), "1.849242");
    EXPECT_EQ(text("Text19"), "0.012299");
}

TEST_F(Displacement_Window, AFailedSolveLeavesTheBoxesItReadAsTyped) {
    // "MPS - Stroke" at 0 RPM has no stroke: the stroke and the piston speed typed
    // keep their texts (no refresh writes the speed of the old stroke at 0 RPM);
    // at 6500 RPM the same speed gives its stroke, 4000 x 12 / (2 x 6500).
    type({{"Text13", "4000"}, {"Text5", "0"}});
    press("Command14");
    EXPECT_EQ(text("Text3"), "3.25");
    EXPECT_EQ(text("Text13"), "4000");
    type({{"Text5", "6500"}});
    press("Command14");
    EXPECT_EQ(text("Text3"), "3.692308");
    EXPECT_EQ(text("Text13"), "4000.0");
    // "&C Bore Stroke" and "Bore Stroke" with a ratio of 0: the ratio typed stays.
    const Case cases[] = {
        {"bore/stroke ratio 0", {{"Text6", "350"}, {"Text11", "0"}}, "Command4", {{"Text11", "0"}}},
        {"stroke/bore ratio 0", {{"Text6", "350"}, {"Text16", "0"}}, "Command11", {{"Text16", "0"}}},
    };
    for (const Case& c : cases) {
        Reset_Program();
        type(c.inputs);
        press(c.button);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << c.what << ": " << e.box;
    }
}

// The line the parameter file would carry for the key now.
QString Saved_Line(const QString& key) {
    for (const QString& line : pf::Build_Parameter_File().Lines)
        if (line.startsWith(key + " = ")) return line;
    return QString();
}

TEST_F(Displacement_Window, AFigureOutsideItsQuantityIsRefusedOnceAndNothingTakesIt) {
    Start_Values();
    // Each row: the boxes typed, the button, the one message the press says, and
    // the boxes (and the values they show) as they must stand after it.
    struct Row {
        const char* what;
        std::vector<Box_Text> inputs;
        const char* button;
        const char* message;
        std::vector<Box_Text> expected;
    };
    const Row rows[] = {
        // An engine size of 0 has no bore: the bore box and the program's bore stay.
        {"bore of no engine size", {{"Text6", "0"}}, "Command2",
         "Engine Size and Number Of Cylinders must be greater than 0", {{"Text1", "4.0"}}},
        // Nor a bore and a stroke of the stroke / bore ratio.
        {"bore and stroke of no engine size", {{"Text6", "0"}}, "Command11",
         "Engine Size, Number Of Cylinders and Stroke Bore Ratio must be greater than 0",
         {{"Text1", "4.0"}, {"Text3", "3.25"}}},
        // A bore of 0 has no engine size and no bore / stroke ratio: the ratio
        // box keeps its figure and its value.
        {"engine size of no bore", {{"Text1", "0"}}, "Command1",
         "Bore, Stroke and Number Of Cylinders must be greater than 0", {{"Text11", "1.23077"}, {"Text24", ""}}},
        // A bore of 0.000007 has a piston area too small to show: no bore is taken,
        // the message names the engine size and the area of the design bore is
        // no result of this press.
        {"bore of an engine size of 0.000000001", {{"Text6", "0.000000001"}}, "Command2",
         "Engine Size is too small for a Bore: enter a larger Engine Size", {{"Text1", "4.0"}, {"Text24", ""}}},
        // A stroke of an engine size of 0 is none: said, and the crank angle the
        // button writes is left empty (no figure of an earlier stroke beside it).
        {"stroke of no engine size", {{"Text6", "0"}}, "Command3",
         "Engine Size, Bore and Number Of Cylinders must be greater than 0", {{"Text3", "3.25"}, {"Text25", ""}}},
        {"stroke of no piston speed", {{"Text13", "0"}}, "Command14",
         "Average Piston Speed and Engine RPM must be greater than 0", {{"Text3", "3.25"}, {"Text25", ""}}},
        {"stroke at no RPM", {{"Text5", "0"}}, "Command14", "Average Piston Speed and Engine RPM must be greater than 0",
         {{"Text3", "3.25"}, {"Text25", ""}}},
    };
    for (const Row& r : rows) {
        Start_Values();
        type(r.inputs);
        rt::Script().Start();
        const Shared_Values held = Shared;
        press(r.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(r.message)}) << r.what;
        for (const Box_Text& e : r.expected) EXPECT_EQ(text(e.box), e.text) << r.what << ": " << e.box;
        // The figures the press refused reach no value and no file (a bore typed
        // is the user's).
        if (QByteArray(r.inputs[0].box) != "Text1") {
            EXPECT_EQ(Shared.Bore, 4.0) << r.what;
            EXPECT_EQ(Saved_Line("Bore"), "Bore = 4.0") << r.what;
        }
        EXPECT_EQ(Shared.Stroke, 3.25) << r.what;
        EXPECT_EQ(Shared.Bore_Stroke_Ratio, held.Bore_Stroke_Ratio) << r.what;
        Expect_No_Bad_Number();
    }
}

TEST_F(Displacement_Window, ACrankTableRefusesAFigureBeyondEveryNumber) {
    Start_Values();
    // An Engine RPM of 309 nines is beyond every figure: no table of the RPM held
    // before (6500); the press says which input to change.
    const std::string nines(309, '9'), vast = "1" + std::string(308, '0');
    Typed(box("Text5"), QString::fromStdString(nines));
    rt::Script().Start();
    press("Command17");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Engine RPM is too large: enter a smaller Engine RPM"});
    EXPECT_FALSE(w().Text38->Text().contains("Crank Angle"));
    // A piston weight of 309 digits is the weight of the table, not 0: the forces
    // beyond every figure leave their fields blank, and the press names the weight.
    Start_Values();
    Typed(box("Text30"), QString::fromStdString(vast));
    rt::Script().Start();
    press("Command17");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Piston Weight is too large for the Crankpin Forces: enter a smaller Piston Weight"});
    // The refused weight is the typed text's, and no value's.
    EXPECT_EQ(Shared.Piston_Weight, Start_Shared().Piston_Weight);
    EXPECT_EQ(w().Text30->Text(), QString::fromStdString(vast));
    EXPECT_TRUE(w().Text38->Text().contains(QString::fromStdString("Piston Weight = " + vast)));
}

TEST_F(Displacement_Window, TravelGreaterThanStroke) {
    for (const char* offset : {"0", "0.04"}) {
        Reset_Program();
        rt::Script().Start();
        const double travel = Shared.Piston_Travel;
        type({{"Text32", offset}, {"Text48", "3.3"}});
        press("Command25");
        ASSERT_EQ(rt::Script().shown.size(), 1u) << offset;
        EXPECT_EQ(rt::Script().shown[0].text, "Piston travel Greater Than Stroke");
        EXPECT_EQ(rt::Script().shown[0].title, "TORVEL-Math-Formula-Calculator");
        EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
        EXPECT_EQ(text("Text47"), "74.123");
        // The press is refused: the travel typed stays in its box, and the
        // program keeps the travel it held.
        EXPECT_EQ(text("Text48"), "3.3");
        EXPECT_EQ(Shared.Piston_Travel, travel);
    }
    // With an offset the full stroke is found just before 180 degrees.
    Reset_Program();
    type({{"Text32", "0.04"}, {"Text48", "3.25"}});
    press("Command25");
    EXPECT_NEAR(Num(box("Text47")->Text()), 178.736, 1e-3);
}

TEST_F(Displacement_Window, HelpLine) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w().Command1, &enter);
    EXPECT_EQ(w().Label7->text(), "Calculate Engine Size in Cubic Inches from Bore, Stroke and number of cylinders");
    EXPECT_FALSE(w().Label7->isHidden());
    w().Form_MouseMove();
    EXPECT_TRUE(w().Label7->isHidden());
    QApplication::sendEvent(w().Command10, &enter);
    EXPECT_EQ(w().Label7->text(),
              "Calculate Crank Angle at which Piston and Crank Speed are the same using Rod Length and Stroke");
    EXPECT_FALSE(w().Label7->isHidden());
    w().Frame1_MouseMove();
    EXPECT_TRUE(w().Label7->isHidden());
}

// "Crank Angle" fills its own box with the angle of equal piston and crank-pin
// speed (degrees after top dead centre), and shows no report.
TEST_F(Displacement_Window, CrankAngleFillsItsOwnBoxAndNoReport) {
    w().Show();
    press("Command10");
    EXPECT_EQ(text("Text15"), "61.09547278413");
    EXPECT_TRUE(w().Text38->isHidden()) << "a report box shows";
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Displacement_Window, ReportBoxAndQuit) {
    w().Show();
    Shared.Report_Text = Shared.Report_Header + "Piston travel_\r\n";
    Show_Report_Box(w().Text38);
    EXPECT_FALSE(w().Text38->isHidden());
    QTest::keyClick(w().Text38, 'x');  // any key hides and empties
    EXPECT_TRUE(w().Text38->isHidden());
    EXPECT_EQ(w().Text38->Text(), "");
    EXPECT_EQ(Shared.Report_Text, "");

    Shared.Report_Text = "Piston travel\r\n";
    Show_Report_Box(w().Text38);
    w().subend->Press();
    EXPECT_FALSE(w().Visible());
    EXPECT_TRUE(w().Text38->isHidden());
    EXPECT_EQ(w().Text38->Text(), "");
    EXPECT_EQ(Shared.Report_Text, "");
}

TEST_F(Displacement_Window, AltJTakesTheScreenshotNamedCubicin) {
    w().Show();
    QApplication::setActiveWindow(&w());
    QString shot;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& f) { shot = f.Screenshot_Name; };
    QTest::keyClick(&w(), Qt::Key_J);
    EXPECT_EQ(shot, "");
    QTest::keyClick(&w(), Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(shot, "Cubicin");
    rt::Screenshot_Handler() = saved;
}

TEST_F(Displacement_Window, ControlsOfTheWindow) {
    EXPECT_EQ(w().Caption(), "Engine Displacement Calculator");
    EXPECT_EQ(w().Command1->Caption(), "&Engine Size");
    EXPECT_EQ(w().subend->Caption(), "&Quit");
    EXPECT_EQ(w().Check1->text(), "Metric");
    EXPECT_EQ(w().Frame1->Caption(), "Engine Details");
    EXPECT_FALSE(w().Image1->Picture().isNull());  // the About window's logo
    // The boxes sit in the frame, with their design texts and captions.
    EXPECT_EQ(w().Text1->parentWidget(), w().Frame1);
    EXPECT_EQ(text("Text10"), ".016");
    auto* caption = rt::Control_Element<rt::Label>(&w(), "Label1", 19);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Caption(), "Pist T - Pist T2");
    // The captions are the array Label1, element n being the caption of box Textn.
    auto* bore = rt::Control_Element<rt::Label>(&w(), "Label1", 1);
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore->Caption(), "Bore");
    EXPECT_EQ(bore->buddy(), w().Text1);
    EXPECT_EQ(rt::Control_Element<rt::Label>(&w(), "Label1", 23), nullptr);  // no Text23
    // The piston-motion half: 26 graph choices and 3 ranges.
    EXPECT_EQ(w().Option1[0]->text(), "PD");
    EXPECT_EQ(w().Option1[25]->text(), "Vel");
    // By the program's element numbers: 0 "Vel" to 23 "CVC-PD", and 100 and 101.
    struct Element {
        int n;
        const char* caption;
    };
    for (const Element e : {Element{0, "Vel"}, {1, "Acc"}, {6, "DW- PT"}, {21, "PD"}, {23, "CVC-PD"}, {100, "Vel"},
                            {101, "Vel"}}) {
        ASSERT_NE(w().Option1_Element(e.n), nullptr) << e.n;
        EXPECT_EQ(w().Option1_Element(e.n)->text(), e.caption) << e.n;
        EXPECT_EQ(rt::Control_Element<rt::OptionButton>(&w(), "Option1", e.n), w().Option1_Element(e.n));
    }
    EXPECT_NE(w().Option1_Element(0), w().Option1_Element(100));
    EXPECT_EQ(w().Option1_Element(24), nullptr);
    EXPECT_EQ(w().Option2[2]->text(), "0 To 360");
    EXPECT_EQ(w().Command19->Caption(), "&Piston Vel/Trv");
    // The key filters: a letter never reaches a number box; the output boxes have none.
    box("Text1")->setText("");
    box("Text1")->Type_Text("4a.1");
    EXPECT_EQ(text("Text1"), "4.1");
    EXPECT_FALSE(box("Text7")->KeyPress);
    EXPECT_TRUE(box("Text32")->KeyPress);
}

// The controls that Tab visits, once round the window from `start`.
static std::vector<QWidget*> Tab_Round(QWidget* start) {
    std::vector<QWidget*> seen;
    start->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 500; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now) break;
        QTest::keyClick(now, Qt::Key_Tab);
        now = QApplication::focusWidget();
        if (!now || now == start) break;
        seen.push_back(now);
    }
    return seen;
}

// The elements of an option array that a round of Tab visits.
static std::vector<int> Options_Visited(const std::vector<QWidget*>& round, const char* name) {
    std::vector<int> elements;
    for (QWidget* w : round)
        if (auto* o = qobject_cast<rt::OptionButton*>(w); o && o->objectName() == QLatin1String(name))
            elements.push_back(o->Index);
    return elements;
}

TEST_F(Displacement_Window, TabEntersEachOptionGroupAtItsChosenOption) {
    w().Show();
    QApplication::setActiveWindow(&w());
    // "CFM" (element 2) and "0 To 360" are chosen when the window opens.
    auto round = Tab_Round(w().subend);
    EXPECT_EQ(Options_Visited(round, "Option1"), std::vector<int>{2});
    EXPECT_EQ(Options_Visited(round, "Option2"), std::vector<int>{0});
    // The user picks another graph: Tab now enters the group there.
    w().Option1_Element(21)->click();
    ASSERT_TRUE(w().Option1_Element(21)->Value());
    round = Tab_Round(w().subend);
    EXPECT_EQ(Options_Visited(round, "Option1"), std::vector<int>{21});
    // A choice made by the program moves the entry too.
    w().Option1_Element(5)->Set_Value(true);
    round = Tab_Round(w().subend);
    EXPECT_EQ(Options_Visited(round, "Option1"), std::vector<int>{5});
}

// The ratios "&Engine Size" writes, in the program started as main() starts it and
// the window opened from the main menu.
class Displacement_In_Program : public Printing_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Printing_Program_In_Empty_Folder::SetUp();
        Start();
    }
    Form1& Open() {
        rt::Script().Start();
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("CubicInch")));
        rt::Flush_Unloaded();
        return rt::the<Form1>();
    }
    void Menu_Metric() {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
        rt::Flush_Unloaded();
    }
    // The bore / stroke, rod / stroke and stroke / bore ratios of the design engine
    // (4.000 x 3.25, rod 5.7) as "&Engine Size" writes them, whatever the units.
    void Expect_Ratios(Form1& f, const char* when) {
        EXPECT_EQ(f.Text11->Text(), "1.230769") << when;
        EXPECT_EQ(f.Text12->Text(), "1.753846") << when;
        EXPECT_EQ(f.Text16->Text(), "0.8125") << when;
    }
};

TEST_F(Displacement_In_Program, TheRatiosKeepTheFiguresEngineSizeWrites) {
    Form1& f = Open();
    f.Command1->Press();
    Expect_Ratios(f, "after Engine Size");
    f.subend->Press();
    Expect_Ratios(Open(), "opened again");
    Menu_Metric();
    ASSERT_EQ(Shared.Metric_Flag, 1);
    Expect_Ratios(rt::the<Form1>(), "in metric units");
    Menu_Metric();
    ASSERT_EQ(Shared.Metric_Flag, 0);
    Expect_Ratios(rt::the<Form1>(), "back in US units");
    EXPECT_NEAR(Shared.Bore_Stroke_Ratio, 4 / 3.25, 1e-15);
}

TEST_F(Displacement_In_Program, EngineSizeInMetricKeepsTheRatiosThroughTheWindowsOwnSwitch) {
    Form1& f = Open();
    f.Check1->Set_Value(1);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    f.Command1->Press();
    Expect_Ratios(f, "after Engine Size in metric");
    f.Check1->Set_Value(0);
    ASSERT_EQ(Shared.Metric_Flag, 0);
    Expect_Ratios(f, "the window's Metric box cleared");
    f.Command1->Press();
    Expect_Ratios(f, "after Engine Size in US units");
}


// A refused press in the program started as main() starts it, the window opened
// from the main menu in US or metric units: it says what to change once, and
// commits nothing it read (a File > Write then writes the file it wrote before).
class Displacement_Refused_Press : public Program_As_User {
protected:
    Form1& Open(bool metric) {
        Start();
        if (metric) Main_Menu("Metric");
        Menu("CubicInch");
        return rt::the<Form1>();
    }
    static QStringList File_Lines() { return pf::Build_Parameter_File().Lines; }
};

TEST_F(Displacement_Refused_Press, APistonTheCrankCannotMoveIsRefusedAndNothingItReadIsKept) {
    // A rod of 1.0 is read as half the stroke, which the crank cannot turn: the
    // piston travel, the crank degrees, the tables and the graphs said so and
    // kept that rod (the box showed 1.625 and the file saved it). A travel longer
    // than the stroke, and a stroke of 0 for a graph, kept the travel and the
    // stroke of 0.00001 so (and "Graph First" ticked "Show 3 Decimals", which the
    // file saves). Each is refused now: the box shows what was typed, the program
    // keeps the figures it held.
    struct Row {
        const char* button;
        const char* box;
        const char* us;      // the figure typed in US units
        const char* metric;  // in metric units
        const char* message;
    };
    const char* const rod = "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset";
    const Row rows[] = {
        {"Command24", "Text4", "1.0", "1.0", rod},
        {"Command25", "Text4", "1.0", "1.0", rod},
        {"Command21", "Text4", "1.0", "1.0", rod},
        {"Command17", "Text4", "1.0", "1.0", rod},
        {"Command12", "Text4", "1.0", "1.0", rod},
        {"Command13", "Text4", "1.0", "1.0", rod},
        {"Command25", "Text48", "4", "90", "Piston travel Greater Than Stroke"},
        {"Command12", "Text3", "0", "0", "Stroke is 0 -- the piston graphs need the Stroke."},
        {"Command13", "Text3", "0", "0", "Stroke is 0 -- the piston graphs need the Stroke."},
    };
    for (const bool metric : {false, true})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.button) + " " + r.box + (metric ? " metric" : " US"));
            Form1& f = Open(metric);
            const QStringList file = File_Lines();
            const double rod_held = Shared.Rod_Length, stroke = Shared.Stroke, travel = Shared.Piston_Travel;
            const QString typed = QString::fromLatin1(metric ? r.metric : r.us);
            rt::TextBox* box = rt::Control<rt::TextBox>(&f, QString::fromLatin1(r.box));
            Typed(box, typed);
            const QStringList said = Said(rt::Control<rt::CommandButton>(&f, QString::fromLatin1(r.button)));
            EXPECT_EQ(said, QStringList{QString::fromLatin1(r.message)});
            EXPECT_EQ(rt::Script().shown[0].title, Shared.App_Title);
            EXPECT_EQ(box->Text(), typed);
            EXPECT_EQ(Shared.Rod_Length, rod_held);
            EXPECT_EQ(Shared.Stroke, stroke);
            EXPECT_EQ(Shared.Piston_Travel, travel);
            EXPECT_EQ(File_Lines(), file);
        }
}

TEST_F(Displacement_Refused_Press, AnOverboreOfNoBoreLeavesNoGainOfThePressBefore) {
    // 555 hp: "HP &Increase" gives its gain; then a bore of 0 is refused, and the
    // gain of the bore before is not left beside the message.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        Form1& f = Open(metric);
        Typed(f.Text27, "555");
        ASSERT_TRUE(Said(f.Command16).isEmpty());
        ASSERT_GT(Num(f.Text28->Text()), 0);
        Typed(f.Text1, "0");
        EXPECT_EQ(Said(f.Command16), QStringList{"Bore must be greater than 0"});
        EXPECT_EQ(f.Text28->Text(), "");
        EXPECT_EQ(f.Text1->Text(), "0");
        EXPECT_GT(Shared.Bore, 0);
    }
}

}  // namespace displacement_window_test
}  // namespace
