// The compression-ratio window driven through its boxes, check boxes and buttons,
// its message boxes answered by the test script.
//
// Design values (the boxes as the window is built): bore 4.000, stroke 3.25,
// chamber 65.0, dome 19.5, deck .016, gasket .021 thick with bore 4.01, ring depth
// 0.250, land diameter 3.965, US units. By hand:
//   swept      (2 x 2 x pi x 3.25) / 0.061023744        = 669.25924 cc
//   deck       2 x 2 x pi x 0.016 / 0.061023744         = 3.294815 cc
//   gasket     2.005 x 2.005 x pi x 0.021 / 0.061023744 = 4.346094 cc
//   ring       (2^2 - 1.9825^2) x pi x 0.25 / 0.061023744 = 0.896984 cc
//   clearance  65 - 19.5 + the three above               = 54.03789 cc
//   ratio      (669.25924 + 54.03789) / 54.03789          = 13.38499
#include <QApplication>
#include <QByteArray>
#include <QEnterEvent>
#include <QEvent>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QStringLiteral>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <Qt>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/press_step.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_file.h"
#include "runtime/printer.h"
#include "common/box_table.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace compression_ratio_window_test {

namespace {


const QString Header = "Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified\r\n\r\n";
const QString Trailer = "~\r\nTORVEL Version\r\n\r\nVersion: x\r\n              Please Press any key to exit this window.";

class CR_Window : public Window_Test<Form1CR> {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Shared.Report_Header = Header;
        Shared.Report_Trailer = Trailer;
        // The graph options as start-up leaves them.
        Shared.Grid_Lines_X = Shared.Grid_Lines_Y = 10;
        Shared.Grid_Switch = 1;
        Shared.Solid_Switch = 1;
        Shared.Grid_RGB = 16777215;
    }
    // The lines of the report body from the chart's underline on, up to the trailer.
    QStringList Chart_Rows() {
        const QStringList lines = Shared.Report_Text.split("\r\n");
        QStringList rows;
        bool in = false;
        for (const QString& l : lines) {
            if (l.startsWith("~")) break;
            if (in) rows << l;
            if (l.startsWith("         ____")) in = true;
        }
        return rows;
    }
};

struct Case {
    const char* what;
    std::vector<Box_Text> inputs;
    const char* button;
    std::vector<Box_Text> expected;
};

}  // namespace

// ---------------------------------------------------------------- C&R and the solvers

TEST_F(CR_Window, DesignValuesAndSolvers) {
    const Case cases[] = {
        {"C&R on the design boxes", {}, "Command10",
         {{"Text4", "40.84070"}, {"Text44", "669.2592"}, {"Text9", "3.294815"}, {"Text42", "4.346094"},
          {"Text43", "0.896984"}, {"Text21", "54.03789"}, {"Text17", "13.38499"}, {"Text45", "0.206957"},
          {"Text46", "0.205926"}, {"Text11", "0.004856"}, {"Text2", "0.037"}}},
        {"total volume for ratio 13.5", {{"Text17", "13.5"}}, "Command12", {{"Text21", "53.54073"}}},
        // The total volume the ratio asks for is a working figure of the solve: the
        // "Total Vol" box, an input of "C&R Total Vol", keeps the figure it had.
        {"chamber for ratio 13.5", {{"Text17", "13.5"}}, "Command11", {{"Text15", "64.50284"}, {"Text21", "75.3"}}},
        {"dome for ratio 13.5 and chamber 65", {{"Text17", "13.5"}, {"Text15", "65.0"}}, "Command14",
         {{"Text16", "19.99715"}, {"Text21", "75.3"}}},
        {"ratio of total volume 75.3", {{"Text21", "75.3"}}, "Command13", {{"Text17", "9.887905"}}},
        {"dome by pouring 197.1 cc at depth 1.0", {}, "Command15", {{"Text16", "8.82592"}}},
        {"gasket thickness of 4.347 cc", {{"Text42", "4.347"}}, "Command20", {{"Text14", "0.021"}}},
        {"dish volume, sharp edge", {}, "Command2", {{"Text7", "11.62534"}}},
        {"dish volume, fillet 0.030", {{"Text8", "0.030"}}, "Command2", {{"Text7", "11.58676"}}},
        {"dish depth, sharp edge", {}, "Command3", {{"Text6", "0.060024"}}},
        {"dish depth, fillet 0.030", {{"Text8", "0.030"}}, "Command3", {{"Text6", "0.060223"}}},
        {"dish bore, sharp edge", {}, "Command5", {{"Text5", "3.880777"}}},
        {"dish bore, fillet 0.030", {{"Text8", "0.030"}}, "Command5", {{"Text5", "3.887221"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Program();
        type(c.inputs);
        press(c.button);
        for (const Box_Text& e : c.expected) EXPECT_EQ(text(e.box), e.text) << e.box;
        EXPECT_TRUE(rt::Script().Messages().isEmpty());
        rt::Script().Start();
    }
}

TEST_F(CR_Window, SharedValuesOfTheDesignCalculation) {
    press("Command10");
    EXPECT_NEAR(w().Swept_Volume_CC, 669.25924, 1e-5);
    EXPECT_NEAR(w().Deck_Volume_CC, 3.294815, 1e-6);
    EXPECT_NEAR(w().Gasket_Volume_CC, 4.346094, 1e-6);
    EXPECT_NEAR(Shared.Head_Gasket_CC, 4.346094, 1e-6);
    EXPECT_NEAR(Shared.Ring_CC, 0.896984, 1e-6);
    EXPECT_NEAR(Shared.Total_Vol, 54.03789, 1e-5);
    EXPECT_NEAR(Shared.Compression_Ratio, 13.384999, 1e-6);

    type({{"Text42", "4.347"}});
    press("Command20");
    EXPECT_NEAR(Shared.Head_Gasket, 0.0210044, 1e-7);
    type({{"Text8", "0.030"}});
    press("Command2");
    EXPECT_NEAR(Shared.Dish_CC, 11.586762, 1e-6);
}

TEST_F(CR_Window, FilletLargerThanTheDepthIsClampedOnce) {
    type({{"Text8", "0.1"}});
    press("Command3");
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_EQ(rt::Script().shown[0].text,
              "Dish Bore Bottom Radius is Greater Than Dish Depth\r\nDish Bore Bottom Radius is Set to Dish Depth");
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_EQ(text("Text8"), "0.060024");
    EXPECT_NEAR(Shared.Dish_Radius, 0.0600240, 1e-7);
    EXPECT_NEAR(Shared.Dish_Depth, 0.0608211, 1e-7);

    // A radius equal to the depth passes.
    rt::Script().Start();
    type({{"Text8", "0.060"}, {"Text6", "0.060"}});
    press("Command2");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(CR_Window, PlausibilityWarnings) {
    const QString land_over = "Top Ring Land Diameter Greater Than Bore -- 0.99 * Bore Size Used";
    const QString land = "Is Top Ring Land Diameter Correct?";
    const QString gasket = "Is Head Gasket Bore Size Correct?";
    struct Warning_Case {
        std::vector<Box_Text> inputs;
        QStringList messages;
    };
    const Warning_Case cases[] = {
        {{{"Text20", "4.1"}}, {land_over}},
        {{{"Text20", "3.8"}}, {land}},
        {{{"Text20", "4.0"}}, {}},
        {{{"Text20", "3.88"}}, {}},  // 0.97 x bore
        {{{"Text18", "4.1"}}, {}},
        {{{"Text18", "4.0"}}, {}},
        {{{"Text18", "4.11"}}, {gasket}},
        {{{"Text18", "3.99"}}, {gasket}},
        {{{"Text20", "3.8"}, {"Text18", "3.99"}}, {land, gasket}},
    };
    for (const Warning_Case& c : cases) {
        Reset_Program();
        rt::Script().Start();
        type(c.inputs);
        press("Command10");
        EXPECT_EQ(rt::Script().Messages(), c.messages) << c.inputs[0].box << " " << c.inputs[0].text;
        for (const auto& s : rt::Script().shown) {
            EXPECT_EQ(s.style, rt::vbExclamation);
            EXPECT_EQ(s.title, rt::Default_Msg_Title);
        }
    }
    // The oversized land became 0.99 x bore.
    Reset_Program();
    type({{"Text20", "4.1"}});
    press("Command10");
    EXPECT_EQ(text("Text20"), "3.96");
    EXPECT_NEAR(Shared.Top_Land_Diameter, 3.96, 1e-12);
}

TEST_F(CR_Window, TypedGasketAndRingVolumes) {
    // Unticked, the gasket-volume box takes no typing.
    box("Text42")->Type_Text("5");
    EXPECT_EQ(text("Text42"), "4.347");

    w().Check2->Set_Value(1);
    EXPECT_FALSE(box("Text14")->isEnabled());
    EXPECT_FALSE(box("Text18")->isEnabled());
    EXPECT_FALSE(w().Caption_Of("Text14")->isEnabled());
    EXPECT_FALSE(w().Caption_Of("Text18")->isEnabled());
    box("Text42")->setText(QString());
    box("Text42")->Type_Text("5.0");
    EXPECT_EQ(text("Text42"), "5.0");
    type({{"Text18", "4.5"}});  // would warn, but the gasket is typed
    press("Command10");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(w().Gasket_Volume_CC, 5.0);
    EXPECT_NEAR(Shared.Total_Vol, 54.03789 - 4.346094 + 5.0, 1e-5);

    w().Check3->Set_Value(1);
    EXPECT_FALSE(box("Text20")->isEnabled());
    EXPECT_FALSE(box("Text19")->isEnabled());
    type({{"Text43", "2.0"}});
    press("Command10");
    EXPECT_EQ(Shared.Ring_CC, 2.0);
    EXPECT_EQ(text("Text43"), "2.0");

    w().Check2->Set_Value(0);
    w().Check3->Set_Value(0);
    EXPECT_TRUE(box("Text14")->isEnabled());
    EXPECT_TRUE(box("Text20")->isEnabled());
}

TEST_F(CR_Window, PistonAboveTheDeck) {
    type({{"Text10", "-0.010"}});
    press("Command10");
    EXPECT_NEAR(w().Deck_Volume_CC, -3.294815 / 1.6, 1e-6);
    EXPECT_EQ(text("Text2"), "0.011");
    EXPECT_NEAR(Shared.Total_Vol, 54.03789 - 3.294815 - 3.294815 / 1.6, 1e-5);
}

TEST_F(CR_Window, DivisionsByZeroKeepTheValueAndTheInputBox) {
    press("Command10");
    const double total = Shared.Total_Vol;

    // The total volume, the chamber and the dome are inputs of "C&R" and of
    // "CR T&otal Vol": a ratio of 1 has none of them, and they keep their
    // figures and values.
    type({{"Text17", "1"}});
    press("Command12");  // total volume for ratio 1
    EXPECT_EQ(text("Text21"), "54.03789");
    EXPECT_EQ(Shared.Total_Vol, total);
    press("Command11");  // chamber for ratio 1
    EXPECT_EQ(text("Text15"), "65.0");
    EXPECT_EQ(Shared.Comb_Chamber_Vol, 65.0);
    press("Command14");  // dome for ratio 1
    EXPECT_EQ(text("Text16"), "19.5");
    EXPECT_EQ(Shared.Dome_Vol, 19.5);

    type({{"Text17", "13.38499"}});
    press("Command13");
    const double ratio = Shared.Compression_Ratio;
    type({{"Text21", "0"}});
    press("Command13");  // ratio of a total volume of 0: the ratio box, an input, keeps its text
    EXPECT_EQ(text("Text17"), "13.38499");
    EXPECT_EQ(Shared.Compression_Ratio, ratio);

    // A clearance volume of 0: no ratio, and no total volume of 0 either (see
    // AChamberSmallerThanTheDomeHasNoRatio).
    type({{"Text15", "19.5"}, {"Text16", "19.5"}, {"Text10", "0"}, {"Text14", "0"}, {"Text19", "0"}});
    const double held = Shared.Total_Vol;
    press("Command10");
    EXPECT_EQ(text("Text21"), "0");  // as typed
    EXPECT_EQ(Shared.Total_Vol, held);
    EXPECT_EQ(text("Text17"), "13.38499");
    EXPECT_EQ(Shared.Compression_Ratio, ratio);

    type({{"Text5", "0"}, {"Text7", "11.63"}});
    press("Command3");  // dish bore 0: the dish depth, an input, keeps its figure
    EXPECT_EQ(text("Text6"), "0.06");  // the design text's figure as "Dish Depth" writes it
    type({{"Text5", "3.88"}, {"Text6", "0"}});
    press("Command5");  // dish depth 0
    EXPECT_EQ(text("Text5"), "3.88");
    type({{"Text18", "0"}});
    press("Command20");  // gasket bore 0
    EXPECT_EQ(text("Text14"), "0");
    Expect_No_Bad_Number();
}

// The line the parameter file would carry for the key now.
QString Saved_Line(const QString& key) {
    for (const QString& line : pf::Build_Parameter_File().Lines)
        if (line.startsWith(key + " = ")) return line;
    return QString();
}

TEST_F(CR_Window, ASolverWithNoVolumeKeepsTheInputItWouldWriteAndSaysWhy) {
    // A ratio of 0.5 has no chamber: the chamber box, the first input of "C&R",
    // keeps its figure, the program's chamber its value, and the file carries it.
    type({{"Text17", "0.5"}});
    const double chamber = Shared.Comb_Chamber_Vol;
    rt::Script().Start();
    press("Command11");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Comp Ratio must be greater than 1"});
    EXPECT_EQ(text("Text15"), "65.0");
    EXPECT_EQ(Shared.Comb_Chamber_Vol, chamber);
    EXPECT_EQ(Saved_Line("Comb Chamber Vol"), "Comb Chamber Vol = 65.0");

    // A ratio of 1 has no total volume: "Total Vol" keeps its figure and value,
    // and "CR T&otal Vol" then gives the ratio of the volume the box shows.
    Reset_Program();
    const QString total = text("Text21");
    ASSERT_EQ(total, "75.3");
    type({{"Text17", "1"}});
    rt::Script().Start();
    press("Command12");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Comp Ratio must be greater than 1"});
    EXPECT_EQ(text("Text21"), total);
    EXPECT_NE(Saved_Line("Total Vol"), "Total Vol = 0.0");
    rt::Script().Start();
    press("Command13");
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(text("Text21"), total);
    EXPECT_EQ(Shared.Total_Vol, 75.3);
    EXPECT_EQ(text("Text17"), "9.887905");
}

TEST_F(CR_Window, AChamberSmallerThanTheDomeHasNoRatio) {
    // A chamber of 10 cc under the 19.5 cc dome leaves a total clearance volume of
    // -0.96210 cc with the design deck clearance (-4.25692 cc with none), which gave
    // a ratio of -694.6 (-156.216; a dynamic ratio of -81.4 in the gauge window). "C&R" says why once, keeps "Comp Ratio" and its shared
    // value, and "Total Vol" (an input of "CR T&otal Vol") keeps its figure and
    // value; the volumes it could work out stand.
    const QString why = "No Comp Ratio: the Total Vol over the piston at TDC (Combustion Chamber Vol less the Dome, "
                        "plus the Head Gasket, Deck and Ring Volumes) is -0.96210 cc; it must be greater than 0.";
    press("Command10");
    ASSERT_EQ(text("Text17"), "13.38499");
    const double total = Shared.Total_Vol;
    type({{"Text15", "10"}});
    rt::Script().Start();
    press("Command10");
    EXPECT_EQ(rt::Script().Messages(), QStringList{why});
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation | rt::vbOKOnly);
    EXPECT_EQ(text("Text17"), "13.38499");
    EXPECT_NEAR(Shared.Compression_Ratio, 13.38499, 1e-5);
    EXPECT_EQ(text("Text21"), "54.03789");
    EXPECT_EQ(Shared.Total_Vol, total);
    EXPECT_EQ(text("Text15"), "10");
    // No figure of the refused press stands beside its message; the gasket
    // volume, an input of "Gasket Thickness", keeps its figure.
    EXPECT_EQ(text("Text44"), "");
    EXPECT_EQ(text("Text42"), "4.346094");

    // The charts on the computed ratio: the same one message, no chart (never the
    // "to LOW" warning of a negative ratio, which wrote that ratio into the box).
    for (const char* chart : {"Command8", "Command9", "Command18", "Command19"}) {
        Shared.Report_Text.clear();
        rt::Script().Start();
        press(chart);
        EXPECT_EQ(rt::Script().Messages(), QStringList{why}) << chart;
        EXPECT_EQ(text("Text17"), "13.38499") << chart;
        EXPECT_TRUE(Shared.Report_Text.isEmpty()) << chart;
        EXPECT_FALSE(w().Text38->isVisibleTo(&w())) << chart;
    }
    // The graph around the computed ratio, and a curve added to it: the same.
    press("Command1");
    ASSERT_EQ(w().Graph_Kind, 1);
    for (const char* graph : {"Command4", "Command7"}) {
        w().Graph_Kind = 2;
        const QString title = Shared.Graph_Title;
        const int count = Shared.Curve_Count;
        rt::Script().Start();
        press(graph);
        EXPECT_EQ(rt::Script().Messages(), QStringList{why}) << graph;
        EXPECT_EQ(Shared.Graph_Title, title) << graph;
        EXPECT_EQ(Shared.Curve_Count, count) << graph;
    }
    // Just above the dome there is a ratio again.
    type({{"Text15", "14.5"}});
    rt::Script().Start();
    press("Command10");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_GT(Num(text("Text17")), 100);
    EXPECT_NEAR(Num(text("Text21")), 14.5 - 10 - 0.96210, 1e-5);
    Expect_No_Bad_Number();
}

TEST_F(CR_Window, ABoreNotAboveZeroIsRefusedBeforeTheRingLandCheck) {
    // A bore of 0 cut the typed ring land to 0.99 x 0 for good and gave a ratio of
    // 1.0; with the bore back at 4.000 the ratio was 7.604907. Every button that
    // adds up the clearance volumes refuses it first, once: its results are left
    // empty (none of the design bore stands beside the refusal), every other box
    // keeps its figure and the ring land keeps the figure the program held.
    const char* const buttons[] = {"Command10", "Command11", "Command14", "Command8", "Command4"};
    for (const char* bore : {"0", "-4"}) {
        for (const char* button : buttons) {
            Reset_Program();
            type({{"Text1", bore}});
            std::vector<QString> before;
            const auto boxes = w().findChildren<rt::TextBox*>();
            for (rt::TextBox* b : boxes) before.push_back(b->Text());
            const double land = Shared.Top_Land_Diameter;
            const std::vector<rt::TextBox*> results =
                Results_Of_Button(rt::Control<rt::CommandButton>(&w(), QString::fromLatin1(button)));
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(), QStringList{"Bore must be greater than 0"}) << button << " " << bore;
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                const std::string where = std::string(button) + " " + bore + " " + boxes[i]->objectName().toStdString();
                if (boxes[i]->Locked() && std::find(results.begin(), results.end(), boxes[i]) != results.end())
                    EXPECT_EQ(boxes[i]->Text(), "") << where;
                else
                    Expect_Same_Figure(boxes[i], before[size_t(i)], where);
            }
            EXPECT_EQ(Shared.Top_Land_Diameter, land) << button;
        }
    }
    // The bore back: the design ratio, the ring land as typed.
    type({{"Text1", "4.000"}});
    rt::Script().Start();
    press("Command10");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(text("Text20"), "3.965");
    EXPECT_EQ(text("Text17"), "13.38499");
    // With the ring volume typed the bore is refused all the same.
    w().Check3->Set_Value(1);
    type({{"Text1", "0"}});
    rt::Script().Start();
    press("Command10");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Bore must be greater than 0"});
    Expect_No_Bad_Number();
}

TEST_F(CR_Window, BoxesThatHoldNoNumberKeepTheirValues) {
    press("Command10");
    type({{"Text1", ""}, {"Text3", "-"}});
    press("Command10");
    EXPECT_EQ(Shared.Bore, 4.0);
    EXPECT_EQ(Shared.Stroke, 3.25);
    EXPECT_EQ(text("Text17"), "13.38499");
    // A stroke of 0 or less sweeps no volume: refused, and said; the stroke held
    // is the one before, the 0 stays typed.
    type({{"Text3", "0"}});
    rt::Script().Start();
    press("Command10");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Stroke must be greater than 0"});
    EXPECT_EQ(Shared.Stroke, 3.25);
    EXPECT_EQ(text("Text3"), "0");
}

// ---------------------------------------------------------------- metric switch

TEST_F(CR_Window, MetricThereAndBack) {
    type({{"Text27", "500"}, {"Text8", "0.030"}});
    press("Command10");
    press("Command2");
    const QString dish_us = text("Text7");
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    const Box_Text metric[] = {{"Text1", "101.6"},  {"Text3", "82.55"},  {"Text14", "0.5334"}, {"Text18", "101.854"},
                               {"Text20", "100.711"}, {"Text19", "6.35"}, {"Text6", "1.524"},   {"Text5", "98.552"},
                               {"Text8", "0.762"},  {"Text2", "0.9398"}, {"Text4", "669.2591"}, {"Text27", "372.8499"},
                               {"Text15", "65.0"},  {"Text44", "669.2592"}};
    for (const Box_Text& e : metric) EXPECT_EQ(text(e.box), e.text) << e.box;
    // The same engine in millimetres: the same volumes, the same ratio.
    press("Command10");
    EXPECT_EQ(text("Text17"), "13.38499");
    EXPECT_EQ(text("Text46"), "0.205926");
    EXPECT_EQ(text("Text4"), "669.2592");
    press("Command2");
    EXPECT_EQ(text("Text7"), dish_us);

    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-15);
    // The boxes show again the figures they showed before the switch, in their
    // formats (the design text "4.000", the typed "500").
    EXPECT_EQ(text("Text1"), "4.0");
    EXPECT_NEAR(Shared.Horse_Power, 500, 1e-9);
    EXPECT_EQ(text("Text27"), "500.0");
}

TEST_F(CR_Window, MetricBoxWhenTheProgramIsMetricAlready) {
    w();  // created in US units
    Shared.Metric_Flag = 1;  // left so by another window
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text1"), "4.000");  // nothing converted
    EXPECT_EQ(Shared.Metric_Factor, 0);
}

TEST_F(CR_Window, QuitAndCloseReturnToUSUnits) {
    Shared.Bore = 4.0;  // the bore the box shows, as a started program holds it
    w().Show();
    w().Check1->Set_Value(1);
    press("subend");
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text1"), "4.000");  // what it showed before

    w().Show();
    w().Check1->Set_Value(1);
    w().close();  // title bar
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form1CR>());
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_NEAR(Shared.Bore, 4.0, 1e-15);
}

// ---------------------------------------------------------------- horsepower gain

TEST_F(CR_Window, HorsepowerGainBothWays) {
    struct HP_Case {
        const char* ratio;
        const char* new_ratio;
        double gain;
    };
    const HP_Case cases[] = {{"10", "11", 9.493264}, {"10", "10", 0}, {"11", "10", -8.487441}};
    for (const HP_Case& c : cases) {
        type({{"Text27", "500"}, {"Text17", c.ratio}, {"Text29", c.new_ratio}});
        press("Command17");
        EXPECT_NEAR(Shared.Horse_Power_Increase, c.gain, 1e-6) << c.ratio << " to " << c.new_ratio;
    }
    type({{"Text17", "10"}, {"Text29", "11"}});
    press("Command17");
    EXPECT_EQ(text("Text28"), "9.493264");
    // No new ratio: nothing computed, the box empty.
    type({{"Text29", "0"}});
    press("Command17");
    EXPECT_EQ(text("Text28"), "");
    EXPECT_NEAR(Shared.Horse_Power_Increase, 9.493264, 1e-6);
}

// ---------------------------------------------------------------- graphs

TEST_F(CR_Window, GraphOfRatioAgainstTotalVolume) {
    press("Command10");  // total volume 54.03789
    press("Command1");
    EXPECT_EQ(w().Graph_Kind, 1);
    EXPECT_EQ(Shared.Graph_XLow, 26);
    EXPECT_EQ(Shared.Graph_XHigh, 82);
    EXPECT_EQ(Shared.Graph_YLow, 9);
    EXPECT_EQ(Shared.Graph_YHigh, 27);
    const std::vector<cr::Point> c = w().Last_Curve;
    ASSERT_EQ(c.size(), 208u);
    EXPECT_NEAR(c[1].x - c[0].x, 0.2701895, 1e-7);
    EXPECT_NEAR(c.front().y, 26.74, 0.01);
    EXPECT_NEAR(c.back().y, 9.17, 0.01);
    EXPECT_EQ(Shared.Plot_Green, 255);
    EXPECT_EQ(Shared.Curve_Count, 0);
    EXPECT_TRUE(Shared.Graph_Title.startsWith("Bore = 4.0  Stroke = 3.25  Using USER Entered Total Volume of 54.03789"));
    auto& g = rt::the<Form8>();
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.Label3->Caption(), "<--- Total Volume");
    EXPECT_EQ(g.Label4->Caption(), "<--- CR");

    // Another curve with a larger bore, over the same axes, in the next colour.
    type({{"Text1", "4.1"}});
    press("Command7");
    EXPECT_EQ(Shared.Graph_XLow, 26);
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_EQ(Shared.Curve_Legend, "Bore = 4.1  Stroke = 3.25  Red");
    EXPECT_EQ(w().Last_Curve.size(), 208u);
    EXPECT_GT(w().Last_Curve.front().y, c.front().y);
}

TEST_F(CR_Window, GraphOfRatioAgainstChamberVolume) {
    press("Command4");
    EXPECT_EQ(w().Graph_Kind, 2);
    EXPECT_EQ(text("Text17"), "13.38499");
    EXPECT_EQ(Shared.Graph_YLow, 7);
    EXPECT_EQ(Shared.Graph_YHigh, 20);
    EXPECT_EQ(Shared.Graph_XLow, 45);
    EXPECT_EQ(Shared.Graph_XHigh, 85);
    const auto& c = w().Last_Curve;
    ASSERT_EQ(c.size(), 801u);
    EXPECT_NEAR(c[1].x - c[0].x, 0.05, 1e-12);
    EXPECT_NEAR(c[400].y, 13.38499, 1e-5);  // the design chamber of 65
    EXPECT_TRUE(Shared.Graph_Title.contains("  Gasket Bore=4.01  Thickness=0.021"));

    press("Command7");
    EXPECT_EQ(Shared.Curve_Legend,
              "B=4.0 S=3.25 Dome=19.5 Deck=0.016 HGB=4.01 HGT=0.021 H G CC=4.346 R V CC=0.897 Red");
    EXPECT_EQ(w().Last_Curve.size(), 801u);

    // With the gasket volume typed, titles and legends leave out the gasket bore,
    // thickness and quench.
    w().Check2->Set_Value(1);
    press("Command4");
    EXPECT_FALSE(Shared.Graph_Title.contains("Gasket Bore"));
    press("Command7");
    EXPECT_EQ(Shared.Curve_Legend, "B=4.0 S=3.25 Dome=19.5 Deck=0.016 H G CC=4.346 R V CC=0.897 Red");
}

TEST_F(CR_Window, GraphsThatDrawNoCurve) {
    // Before any graph, "Graph Plus" only takes the next colour.
    press("Command7");
    EXPECT_EQ(w().Graph_Kind, 0);
    EXPECT_TRUE(w().Last_Curve.empty());
    EXPECT_EQ(Shared.Curve_Count, 1);

    // A total volume of 0 or less: the step does not advance.
    for (const char* total : {"0", "-5"}) {
        type({{"Text21", total}});
        press("Command1");
        EXPECT_TRUE(w().Last_Curve.empty()) << total;
        press("Command7");
        EXPECT_TRUE(w().Last_Curve.empty()) << total;
    }
}

// ---------------------------------------------------------------- charts

TEST_F(CR_Window, ChartOnTheTypedRatio) {
    type({{"Text17", "13.38499"}});
    press("Command6");
    EXPECT_TRUE(Shared.Report_Text.startsWith(Header));
    EXPECT_TRUE(Shared.Report_Text.contains("  Using USER Entered Base Compression Ratio of 13.3:1^\r\n"));
    const QStringList rows = Chart_Rows();
    ASSERT_EQ(rows.size(), 40);
    EXPECT_EQ(rows.front(), "            7.3   106.2316  |  11.3    64.9766  |  15.3    46.8013");
    EXPECT_EQ(rows.back(), "           11.2    65.6137  |  15.2    47.1309  |  19.2    36.7725");
    EXPECT_TRUE(w().Text38->isVisibleTo(&w()));

    // A typed ratio of 7.5 starts at 2, still 40 rows.
    type({{"Text17", "7.5"}});
    press("Command6");
    const QStringList low = Chart_Rows();
    ASSERT_EQ(low.size(), 40);
    EXPECT_EQ(low.front(), "            2.0   669.2592  |   6.0   133.8518  |  10.0    74.3621");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(CR_Window, ChartsOnTheComputedRatio) {
    struct Chart_Case {
        const char* button;
        const char* title;
        QString first, last;
    };
    const Chart_Case cases[] = {
        {"Command8", "CR and Total Volume Needed Chart",
         "          11.4349    64.1366  | 12.7549    56.9345  | 14.0749    51.1866",
         "          12.7249    57.0802  | 14.0449    51.3043  | 15.3649    46.5899"},
        {"Command9", "CR and Combustion Chamber Volume Needed Chart",
         "          11.4349    75.0987  | 12.7549    67.8966  | 14.0749    62.1487",
         "          12.7249    68.0423  | 14.0449    62.2664  | 15.3649    57.5520"},
        {"Command18", "CR and Dome / Dish Volume Needed Chart",
         "          11.4349     9.4013  | 12.7549    16.6034  | 14.0749    22.3513",
         "          12.7249    16.4577  | 14.0449    22.2336  | 15.3649    26.9480"},
        {"Command19", "CR and Compressed Head Gasket Thickness Needed Chart",
         "          11.4349    0.06980  | 12.7549    0.03500  | 14.0749    0.00722",
         "          12.7249    0.03570  | 14.0449    0.00779  | 15.3649   -0.01499"},
    };
    for (const Chart_Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(c.button);
        EXPECT_NEAR(w().Chart_Start_CR, 11.4349, 1e-9);
        EXPECT_TRUE(Shared.Report_Text.contains(QString(c.title) + "_\r\n_\r\n"));
        EXPECT_TRUE(Shared.Report_Text.contains("  Using Calculated Base Compression Ratio of 13.38499:1^\r\n"));
        EXPECT_TRUE(Shared.Report_Text.contains("   Top Volume cc = 54.03789^\r\n"));
        const QStringList rows = Chart_Rows();
        ASSERT_EQ(rows.size(), 44);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
    }
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(CR_Window, ChartOfAComputedRatioTooLow) {
    type({{"Text15", "400"}});  // ratio 2.72
    press("Command8");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Warning Calculated CR is to LOW for Program"});
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbOKOnly);
    EXPECT_EQ(w().Chart_Start_CR, 1.1);
    const QStringList rows = Chart_Rows();
    ASSERT_EQ(rows.size(), 44);
    EXPECT_TRUE(rows.front().startsWith("           1.1000  6692.5924  |"));
}

TEST_F(CR_Window, ReportBoxKeysAndQuit) {
    w().Show();
    press("Command8");
    ASSERT_TRUE(w().Text38->isVisible());
    EXPECT_FALSE(w().Text38->Text().contains("Chart_"));  // markers do not show
    EXPECT_TRUE(w().Text38->Text().contains("CR and Total Volume Needed Chart\n"));

    // "." offers the save dialog; cancelled, nothing is saved. Any key then closes the box.
    QTest::keyClick(w().Text38, '.');
    ASSERT_FALSE(rt::Script().shown.empty());
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Save);
    EXPECT_FALSE(w().Text38->isVisible());
    EXPECT_TRUE(w().Text38->Text().isEmpty());
    EXPECT_TRUE(Shared.Report_Text.isEmpty());

    // A report shown, then Quit: the box is empty and hidden at the next opening.
    press("Command9");
    press("subend");
    w().Show();
    EXPECT_FALSE(w().Text38->isVisible());
    EXPECT_TRUE(w().Text38->Text().isEmpty());
    EXPECT_TRUE(Shared.Report_Text.isEmpty());
}

TEST_F(CR_Window, ChartSavedAndPrintedByTheReportKeys) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("chart.txt");
    w().Show();
    press("Command19");
    rt::Script().Answer(path);
    QTest::keyClick(w().Text38, '.');
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(saved.contains("CR and Compressed Head Gasket Thickness Needed Chart\r\n\r\n"));  // no markers
    EXPECT_TRUE(saved.contains("          11.4349    0.06980  | 12.7549    0.03500  | 14.0749    0.00722\r\n"));

    rt::Recording_Printer rec;
    rt::Set_Test_Printer(&rec);
    press("Command8");
    QTest::keyClick(w().Text38, ',');
    rt::Set_Test_Printer(nullptr);
    bool heading_bold = false, row_printed = false;
    for (const auto& t : rec.Texts()) {
        if (t.text.contains("CR and Total Volume Needed Chart")) heading_bold = t.bold;
        if (t.text == "          11.4349    64.1366  | 12.7549    56.9345  | 14.0749    51.1866") row_printed = true;
    }
    EXPECT_TRUE(heading_bold);
    EXPECT_TRUE(row_printed);
    EXPECT_EQ(rec.Jobs_Ended, 1);
    EXPECT_FALSE(w().Text38->isVisible());
}

// ---------------------------------------------------------------- the window

TEST_F(CR_Window, HelpBoxFollowsTheMouse) {
    w().Show();
    EXPECT_FALSE(w().Label7->isVisible());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w().Command10, &enter);
    EXPECT_TRUE(w().Label7->isVisible());
    EXPECT_TRUE(w().Label7->text().startsWith("Calculate Compression Ratio from Bore, Stroke"));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &move);
    EXPECT_FALSE(w().Label7->isVisible());
    QApplication::sendEvent(w().Check2, &enter);
    EXPECT_TRUE(w().Label7->text().startsWith("If the Head Gasket CC box is checked"));
    EXPECT_TRUE(w().Label7->isVisible());
}

TEST_F(CR_Window, BuiltAsDesigned) {
    EXPECT_EQ(w().Caption(), "Compression Ratio Calculator");
    EXPECT_EQ(w().Screenshot_Name, "CompRatio");
    EXPECT_FALSE(w().Image1->Picture().isNull());  // the About window's logo
    EXPECT_EQ(w().Command11->Caption(), "Chamber &Vol ");
    EXPECT_EQ(w().Command8->Caption(), "Chart CR Tot Vol");
    EXPECT_TRUE(box("Text44")->Locked());
    EXPECT_EQ(box("Text44")->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(w().Caption_Of("Text42")->text(), "Head Gasket Volume  - cc");
    EXPECT_EQ(rt::Control_Element<rt::Label>(&w(), "Label1", 14)->text(), "Compressed Head Gasket Thickness");
    // The tab order of the table: the boxes, the check boxes, the button column, the dish calculator.
    const auto next_stop = [](QWidget* x) {
        do x = x->nextInFocusChain();
        while (!(x->focusPolicy() & Qt::TabFocus));
        return x;
    };
    EXPECT_EQ(next_stop(w().Text17), w().Text29);
    EXPECT_EQ(next_stop(w().Text43), w().Check2);
    EXPECT_EQ(next_stop(w().subend), w().Text5);
    EXPECT_EQ(next_stop(w().Text8), w().Command2);
    // Tab order: the dish boxes come after the right column of buttons.
    EXPECT_EQ(w().subend->nextInFocusChain(), box("Text5"));
    EXPECT_EQ(box("Text43")->nextInFocusChain(), w().Check2);
}

// "C&R" in the program started as main() starts it, the window opened from the
// main menu: the ratio and the total volume keep the figures the button writes,
// and another window's button takes the ratio held, not the figure shown.
class CR_In_Program : public Printing_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Printing_Program_In_Empty_Folder::SetUp();
        Start();
    }
    template <class Form_T>
    Form_T& Open(const char* command) {
        rt::Script().Start();
        EXPECT_TRUE(Run_Menu_Command(QString::fromLatin1(command)));
        rt::Flush_Unloaded();
        return rt::the<Form_T>();
    }
    void Menu_Metric() {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
        rt::Flush_Unloaded();
    }
    // The figures "C&R" writes for the engine of the start-up's values (a ratio of
    // 14.189173105190664 over a total volume of 50.743074...).
    void Expect_Figures(const char* when) {
        Form1CR& f = rt::the<Form1CR>();
        EXPECT_EQ(f.Text17->Text(), "14.18917") << when;
        EXPECT_EQ(f.Text21->Text(), "50.74307") << when;
    }
};

TEST_F(CR_In_Program, RatioAndTotalVolumeKeepTheFiguresCRWrites) {
    Form1CR& f = Open<Form1CR>("CompRatio");
    f.Command10->Press();
    Expect_Figures("after C&R");
    const double ratio = Shared.Compression_Ratio;
    ASSERT_NE(Fmt_Max8(ratio), QString::number(ratio, 'g', 17)) << "the box shows the ratio cut";
    f.subend->Press();
    Open<Form1CR>("CompRatio");
    Expect_Figures("opened again");
    Menu_Metric();
    ASSERT_EQ(Shared.Metric_Flag, 1);
    Menu_Metric();
    ASSERT_EQ(Shared.Metric_Flag, 0);
    Expect_Figures("after Metric there and back");
    EXPECT_EQ(Shared.Compression_Ratio, ratio);
    // The compression gauge shows the ratio to its digits; its button takes every digit.
    Form12& gauge = Open<Form12>("CompGauge");
    EXPECT_EQ(gauge.Text17->Text(), "14.18917");
    gauge.Command18->Press();
    EXPECT_EQ(Shared.Compression_Ratio, ratio);
    EXPECT_EQ(f.Text17->Text(), "14.18917");
}


// ---------------------------------------------------------------- a refused press

// The window opened from the main menu of a program started as main() starts it,
// in US or in metric units, each press answered from an empty script and its
// messages read after it.
class CR_Refused_Press : public Program_As_User {
protected:
    Form1CR& Open(bool metric) {
        Start();
        if (metric) Main_Menu("Metric");
        Menu("CompRatio");
        return rt::the<Form1CR>();
    }
    // The figures of the cylinder: "Swept / Cylinder Volume", "Cylinder Volume  - cc",
    // "Deck Volume @ TDC", "cc per 0.001 Deck", "Inch of Deck per cc".
    static std::vector<rt::TextBox*> Cylinder_Boxes(Form1CR& f) {
        return {f.Text4, f.Text44, f.Text9, f.Text46, f.Text11};
    }
};

TEST_F(CR_Refused_Press, ABoreOfZeroLeavesNoFigureOfTheCylinderBesideItsRefusal) {
    // "C&R" first: every figure of the cylinder of the start-up's bore. Then a bore
    // of 0 and each button that reads it: one message, and none of those figures
    // stands beside it. (The chamber and dome solvers, the "Tot Vol" graph and
    // chart, "&Total Vol" and "CR T&otal Vol" left "Cylinder Volume  - cc" of the
    // press before, the last four the per-0.001 figures too; "Do&me Vol" said
    // nothing and wrote a dome of -197.1.)
    struct Row {
        const char* button;
        const char* message;
    };
    const QString bore = "Bore must be greater than 0", swept = "Bore and Stroke must be greater than 0";
    const Row rows[] = {
        {"Command10", "bore"}, {"Command11", "bore"},  {"Command14", "bore"},  {"Command15", "bore"},
        {"Command18", "bore"}, {"Command19", "bore"},  {"Command8", "bore"},   {"Command9", "bore"},
        {"Command4", "bore"},  {"Command7", "swept"},  {"Command1", "swept"},  {"Command6", "swept"},
        {"Command12", "swept"}, {"Command13", "swept"},
    };
    for (const bool metric : {false, true})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.button) + (metric ? " metric" : " US"));
            Form1CR& f = Open(metric);
            ASSERT_TRUE(Said(f.Command10).isEmpty());
            for (rt::TextBox* b : Cylinder_Boxes(f)) ASSERT_FALSE(b->Text().isEmpty()) << b->objectName().toStdString();
            const QString dome = f.Text16->Text();
            Typed(f.Text1, "0");
            EXPECT_EQ(Said(rt::Control<rt::CommandButton>(&f, QString::fromLatin1(r.button))),
                      QStringList{QByteArray(r.message) == "bore" ? bore : swept});
            for (rt::TextBox* b : Cylinder_Boxes(f)) EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
            EXPECT_EQ(f.Text16->Text(), dome);
            EXPECT_EQ(f.Text1->Text(), "0");
        }
}

// A graph press refused for a bore beyond every cylinder leaves the graph shown
// before it as it was: no axes of the refused figures, no curve.
TEST_F(CR_Refused_Press, ARefusedGraphLeavesTheGraphShownBefore) {
    for (const char* button : {"Command1", "Command4", "Command7"}) {
        SCOPED_TRACE(button);
        Form1CR& f = Open(false);
        auto* b = rt::Control<rt::CommandButton>(&f, QString::fromLatin1(button));
        ASSERT_EQ(Said(b), QStringList());
        Form8& g = rt::the<Form8>();
        ASSERT_TRUE(g.isVisible());
        const QImage drawn = g.Picture1->Image().copy();
        Typed(f.Text1, "999999999");
        EXPECT_EQ(Said(b), QStringList{"Bore is too large: enter a smaller Bore"});
        EXPECT_TRUE(press::Refused());
        EXPECT_TRUE(g.Picture1->Image() == drawn);
    }
}

TEST_F(CR_Refused_Press, APouredDomeNeedsABoreAsTheDomeOfARatioDoes) {
    // "Do&me Vol" at a bore of 0 (or below) wrote the liquid poured as a dish,
    // -197.1, with no word; its sibling "D&ome Vol" says what to change. Both say
    // it now, the dome box keeps its figure, the program its dome, and a File >
    // Write saves the dome held.
    for (const char* typed : {"0", "-4"})
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (metric ? " metric" : " US"));
            Form1CR& f = Open(metric);
            const QString dome = f.Text16->Text();
            const double held = Shared.Dome_Vol;
            const QString saved = Saved("Dome Vol");
            ASSERT_FALSE(saved.isEmpty());
            Typed(f.Text1, QString::fromLatin1(typed));
            for (rt::CommandButton* b : {f.Command14, f.Command15}) {
                EXPECT_EQ(Said(b), QStringList{"Bore must be greater than 0"}) << b->objectName().toStdString();
                EXPECT_EQ(rt::Script().shown[0].title, rt::Default_Msg_Title);
                EXPECT_EQ(f.Text16->Text(), dome);
                EXPECT_EQ(Shared.Dome_Vol, held);
                EXPECT_EQ(Saved("Dome Vol"), saved);
            }
            // With the bore back the dome of the liquid poured: 197.1 cc less the
            // cylinder the piston leaves above it.
            Typed(f.Text1, metric ? "101.6" : "4.000");
            Typed(f.Text22, metric ? "25.4" : "1.0");
            Typed(f.Text23, "197.1");
            EXPECT_TRUE(Said(f.Command15).isEmpty());
            EXPECT_EQ(f.Text16->Text(), "8.82592");
        }
}

TEST_F(CR_Refused_Press, NoRoomOverThePistonRefusesThePressAndKeepsNothingItRead) {
    // A chamber of 5 cc under a 30 cc dome after a good "C&R": no room over the
    // piston, no ratio. The press is refused: the chamber and dome typed stay in
    // their boxes, but the program keeps the figures it held and a File > Write
    // saves them (it saved 5.0 and 30.0); the ratio and the total volume, inputs
    // of other buttons, keep their figures and values.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "US");
        Form1CR& f = Open(metric);
        ASSERT_TRUE(Said(f.Command10).isEmpty());
        const QString ratio = f.Text17->Text(), total = f.Text21->Text();
        const double held_ratio = Shared.Compression_Ratio, held_total = Shared.Total_Vol;
        const QString chamber = Saved("Comb Chamber Vol"), dome = Saved("Dome Vol");
        Typed(f.Text15, "5");
        Typed(f.Text16, "30");
        const QStringList said = Said(f.Command10);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith("No Comp Ratio: the Total Vol over the piston at TDC")) << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith(" cc; it must be greater than 0.")) << said[0].toStdString();
        EXPECT_EQ(f.Text15->Text(), "5");
        EXPECT_EQ(f.Text16->Text(), "30");
        EXPECT_EQ(Saved("Comb Chamber Vol"), chamber);
        EXPECT_EQ(Saved("Dome Vol"), dome);
        EXPECT_EQ(f.Text17->Text(), ratio);
        EXPECT_EQ(f.Text21->Text(), total);
        EXPECT_EQ(Shared.Compression_Ratio, held_ratio);
        EXPECT_EQ(Shared.Total_Vol, held_total);
    }
}

TEST_F(CR_Refused_Press, TheWarningsOfTheFiguresTypedAreNoRefusal) {
    // The plausibility questions only warn: the press goes on with the figures
    // typed, and the fillet cut to the dish depth is said and kept.
    Form1CR& f = Open(false);
    Typed(f.Text18, "4.5");
    EXPECT_EQ(Said(f.Command10), QStringList{"Is Head Gasket Bore Size Correct?"});
    EXPECT_FALSE(press::Refused());
    EXPECT_NEAR(Shared.Head_Gasket_Bore, 4.5, 1e-12);
    EXPECT_EQ(Num(Saved("Head Gasket Bore")), 4.5);
    Typed(f.Text8, "0.1");
    EXPECT_EQ(Said(f.Command3), QStringList{"Dish Bore Bottom Radius is Greater Than Dish Depth\r\n"
                                            "Dish Bore Bottom Radius is Set to Dish Depth"});
    EXPECT_FALSE(press::Refused());
    EXPECT_LT(Shared.Dish_Radius, 0.1);
    EXPECT_EQ(f.Text8->Text(), Fmt_Max8(Shared.Dish_Radius));
    EXPECT_EQ(Num(Saved("Dish Radius")), Shared.Dish_Radius);
}

}  // namespace compression_ratio_window_test
}  // namespace
