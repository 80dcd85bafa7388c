// The displacement window's crank-angle tables and piston-motion graphs, driven
// through its buttons: the report box, the limits of every graph kind and the
// curves added by "Graph +1".
#include <QApplication>
#include <QByteArray>
#include <QEnterEvent>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/report_box.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "runtime/dialogs.h"
#include "test_support.h"

namespace {

class Piston_Window : public Window_Test<Form1> {
protected:
    void choose(int kind) { w().Option1_Element(kind)->Set_Value(true); }
    void range(int element) {
        for (rt::OptionButton* o : w().Option2)
            if (o->Index == element) o->Set_Value(true);
    }
    struct Limits {
        double low, high;
    };
    Limits graph(int kind) {
        choose(kind);
        press("Command12");
        return {Shared.Graph_YLow, Shared.Graph_YHigh};
    }
};

}  // namespace

TEST_F(Piston_Window, TableButtonsShowTheirReports) {
    type({{"Text39", "90"}});
    struct Case {
        const char* button;
        const char* contains;
    };
    const Case cases[] = {
        {"Command19", "Maximum Piston Velocity 5752.115743 FPM @ "},
        {"Command20", "Piston Speed is   58.68056 Feet per Second"},
        {"Command21", "Crankshaft Degrees at which Rod and Crank are 90 Degrees 74.0878"},
        {"Command17", "Rod CG / Distance from Small End = 3.8      GAS PRESSURE = 0"},
        {"Command18", "Crank Angle               Load"},
    };
    for (const Case& c : cases) {
        press(c.button);
        EXPECT_TRUE(!w().Text38->isHidden()) << c.button;
        EXPECT_TRUE(w().Text38->Text().contains(QString::fromLatin1(c.contains))) << c.button;
        // The box shows no markers; the report keeps them.
        EXPECT_FALSE(w().Text38->Text().contains("_\r\n")) << c.button;
        EXPECT_TRUE(Shared.Report_Text.contains("^\r\n")) << c.button;
        w().Text38->hide();
    }
}

TEST_F(Piston_Window, RangeErrorsAndTheLineWarning) {
    type({{"Text39", "0"}});
    press("Command20");
    EXPECT_TRUE(Shared.Report_Text.startsWith("\r\nYour X Degrees must be greater than 0\r\n\r\n"));
    EXPECT_TRUE(w().Text38->Text().contains("Your X Degrees must be greater than 0"));
    EXPECT_FALSE(w().Text38->Text().contains("Bore ="));
    type({{"Text39", "0.1"}});
    rt::Script().Answer(rt::vbOK);
    press("Command20");
    EXPECT_EQ(int(rt::Script().Messages().size()), 1);
    EXPECT_EQ(rt::Script().Messages().back(), Shared.Msg_Too_Many_Lines);
}

TEST_F(Piston_Window, GraphFirstLimitsOfTheFirstValues) {
    struct Case {
        int kind;
        double low, high;
    };
    const Case cases[] = {
        {0, -100, 100},  {1, -80700, 80700}, {2, 0, 260},   {3, 0, 3.25}, {4, 0, 17},   {5, 0, 670},
        {7, -100, 100}, {8, -80700, 80700}, {9, 0, 260},   {18, 0, 180}, {19, 0, 300}, {21, 0, 40},
        {20, 0, 6.6},    {12, 0, 3520.833333333333}, {11, -4800, 4800}, {15, -4800, 4800},
        {6, 0, 3.26},
    };
    for (const Case& c : cases) {
        const Limits l = graph(c.kind);
        EXPECT_NEAR(l.low, c.low, 1e-9) << c.kind;
        EXPECT_NEAR(l.high, c.high, 1e-9) << c.kind;
    }
    const Limits mps = graph(13);
    EXPECT_NEAR(mps.high, 5752.115743, 1e-5);
    EXPECT_EQ(Shared.Graph_XHigh, 6500);
}

TEST_F(Piston_Window, GraphFirstLimitsOfTheOtherKinds) {
    // Compression ratio 10: 4 % and 16 inches of water.
    type({{"Text22", "10"}});
    EXPECT_NEAR(graph(22).high, 4, 1e-12);
    EXPECT_NEAR(graph(23).high, 16, 1e-12);
    type({{"Text22", "30"}});
    EXPECT_NEAR(graph(23).high, 31, 1e-12);
    // Bearing speed: 2.5 x 6500 x pi / 720.
    EXPECT_NEAR(graph(14).high, 2.5 * 6500 * 3.14159265358979 / 720, 1e-9);
    // The force kinds are symmetric; 10 from the side force, 16 the tangent force, 17 the torque.
    for (int kind : {10, 16, 17}) {
        const Limits l = graph(kind);
        EXPECT_EQ(l.low, -l.high) << kind;
        EXPECT_GT(l.high, 0) << kind;
    }
    // 0 To 180: the velocity graph starts at 0.
    range(1);
    EXPECT_EQ(graph(0).low, 0);
    EXPECT_EQ(Shared.Graph_XHigh, 180);
    range(2);
    graph(0);
    EXPECT_EQ(Shared.Graph_XLow, -180);
    // Absolute acceleration: from 0.
    range(0);
    w().Check4->Set_Value(1);
    EXPECT_EQ(graph(1).low, 0);
}

TEST_F(Piston_Window, GraphFirstTitleCaptionsAndBoxes) {
    type({{"Text39", "5"}, {"Text40", "0"}, {"Text41", "360"}});
    graph(0);
    EXPECT_EQ(Shared.Graph_Title, "Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500  Green");
    EXPECT_EQ(rt::the<Form8>().Label4->Caption(), "<---Piston Velocity");
    EXPECT_EQ(w().Text39->Text(), "5.00000");
    EXPECT_EQ(w().Text40->Text(), "0.00000");
    EXPECT_EQ(w().Text41->Text(), "360.00000");
    EXPECT_EQ(w().Check3->Value(), 1);
    EXPECT_EQ(w().Graph_Mode, 0);
    graph(3);
    EXPECT_EQ(Shared.Graph_Title, "Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   Green");
    // A step that five decimals would lose keeps its text.
    type({{"Text39", "0.000001"}});
    graph(3);
    EXPECT_EQ(w().Text39->Text(), "0.000001");
    type({{"Text32", "0.06"}});
    graph(3);
    EXPECT_EQ(Shared.Graph_Title,
              "Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500  Pin Offset = 0.06  Green");
    EXPECT_NEAR(Shared.Graph_YHigh, 3.25019600382, 1e-10);
}

TEST_F(Piston_Window, GraphPlusOneAddsCurvesWithLegends) {
    graph(0);
    EXPECT_EQ(Shared.Curve_Count, 0);
    press("Command13");
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_TRUE(Shared.Curve_Legend.startsWith("Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500  "));
    EXPECT_NEAR(Shared.Graph_YHigh, 100, 1e-12);  // the limits stay
    press("Command13");
    EXPECT_EQ(Shared.Curve_Count, 2);
    choose(3);
    press("Command13");
    EXPECT_TRUE(Shared.Curve_Legend.startsWith("Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   "));
    EXPECT_FALSE(Shared.Curve_Legend.contains("RPM"));
    choose(14);
    press("Command13");
    EXPECT_TRUE(Shared.Curve_Legend.startsWith("Journal Diameter = 2.5   "));
    type({{"Text22", "9.50"}});
    choose(22);
    press("Command13");
    EXPECT_TRUE(Shared.Curve_Legend.contains("CR = 9.50   "));
    // A ratio of 1 draws nothing and does not fail.
    type({{"Text22", "1"}});
    press("Command13");
    EXPECT_EQ(w().Graph_Mode, 0);
}

TEST_F(Piston_Window, ChoicesAndTheirHelpLine) {
    // "CFM" and "0 To 360" at the start; 100 and 101 never shown.
    EXPECT_EQ(w().Graph_Kind(), 2);
    EXPECT_TRUE(w().Option1_Element(100)->isHidden());
    EXPECT_TRUE(w().Option1_Element(101)->isHidden());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w().Option1_Element(13), &enter);
    EXPECT_EQ(w().Label7->text(), "Max Piston Speed, Stroke, RPM, Rod Lenght, Wrist Pin Offset.");
    for (rt::OptionButton* o : w().Option2) {
        QApplication::sendEvent(o, &enter);
        if (o->Index == 2) {
            EXPECT_EQ(w().Label7->text(),
                      "This will cause Graphs that show from 0 to 360 on the x-axis to show from -180 to 180 on the x-axis.");
        }
    }
    QApplication::sendEvent(w().Command13, &enter);
    EXPECT_EQ(w().Label7->text(), "Graph Second or more based on selected option, this adds to an existing Graph.");
    // The range procedure.
    const double expected[3][2] = {{0, 360}, {0, 180}, {-180, 180}};
    for (int e = 0; e < 3; ++e) {
        range(e);
        w().Set_Graph_X_Range();
        EXPECT_EQ(Shared.Graph_XLow, expected[e][0]) << e;
        EXPECT_EQ(Shared.Graph_XHigh, expected[e][1]) << e;
    }
}

TEST_F(Piston_Window, HiddenKindsDrawForTheAnalysis) {
    // The analysis lays its piston curve over its own graph: choose 100, then 101.
    graph(0);
    Shared.Scale_Size_2 = 1;
    w().Option1_Element(100)->Set_Value(true);
    press("Command13");
    EXPECT_EQ(w().Last_Table.Rows, 1441);
    w().Option1_Element(101)->Set_Value(true);
    press("Command13");
    EXPECT_EQ(Shared.Curve_Count, 2);
}

TEST_F(Piston_Window, LegendsWithOffsetAndWeights) {
    graph(10);
    EXPECT_TRUE(Shared.Graph_Title.endsWith("RPM = 6500  Piston = 600.25  Rod = 700.5    Green"))
        << Shared.Graph_Title.toStdString();
    press("Command13");
    EXPECT_TRUE(Shared.Curve_Legend.startsWith("Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500  Piston = 600.25  Rod = 700.5  "))
        << Shared.Curve_Legend.toStdString();
    type({{"Text32", "0.06"}});
    choose(3);
    press("Command13");
    EXPECT_TRUE(Shared.Curve_Legend.startsWith("Bore = 4.0   Stroke = 3.25   Rod Length = 5.7   RPM = 6500  Pin Offset = 0.06  "))
        << Shared.Curve_Legend.toStdString();
}

TEST_F(Piston_Window, CompressionRatioOfOneDrawsNothing) {
    type({{"Text22", "1"}});
    const Limits l = graph(22);
    EXPECT_NEAR(l.high, 3, 1e-12);  // the fraction for a ratio below 9.5
    EXPECT_EQ(w().Graph_Mode, 0);
    EXPECT_EQ(w().Text39->Text(), "5.00000");
}

TEST_F(Piston_Window, MetricMaximumPistonSpeedIgnoresTheOffset) {
    press("Command1");  // "Engine Size" reads the engine boxes into their values
    w().Check1->Set_Value(1);
    w().Check1_Click();
    ASSERT_EQ(Shared.Metric_Flag, 1);
    const double without = graph(13).high;
    type({{"Text32", "1.5"}});
    EXPECT_DOUBLE_EQ(graph(13).high, without);
    // 5752.115743 ft/min is 1753.245 m/min.
    EXPECT_NEAR(without, 5752.115743 * 0.3048, 1e-3);
}

TEST_F(Piston_Window, PortGraphsWithoutAPortDiameterSayWhy) {
    type({{"Text20", "0"}});
    for (int kind : {19, 21}) {
        graph(0);  // a graph to add to
        const int curves = Shared.Curve_Count;
        choose(kind);
        for (const char* button : {"Command12", "Command13"}) {
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"Port Diameter is 0 -- the Port Velocity (PV) and Port Depression (PD) graphs need "
                                  "the Port Diameter."})
                << kind << " " << button;
            EXPECT_EQ(Shared.Curve_Count, curves) << kind << " " << button;
            EXPECT_EQ(w().Graph_Mode, 0);
        }
    }
    // With a port diameter the graphs draw without a word.
    type({{"Text20", "2.25"}});
    rt::Script().Start();
    graph(19);
    press("Command13");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Curve_Count, 1);
}

TEST_F(Piston_Window, PistonGraphsWithoutAStrokeOrACrankThatTurnsSayWhy) {
    // A stroke of 0 (read as 0.00001) moves the piston nowhere: a graph of it would
    // be an empty frame from 0 to 0. An offset at or beyond the rod length less the
    // crank radius (5.7 - 1.625 = 4.075) leaves the crank no full turn. Either way
    // both graph buttons say why and draw nothing.
    struct Case {
        std::vector<Box_Text> typed;
        const char* message;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {{{"Text3", "0"}}, "Stroke is 0 -- the piston graphs need the Stroke.", {19, 21, 0, 1, 2, 3, 5, 6, 10, 12, 13}},
        {{{"Text32", "5"}}, "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset",
         {19, 0, 1, 3, 4, 6, 9, 10, 17}},
        {{{"Text32", "4.075"}}, "Rod Length must be greater than half the Stroke plus the Wrist Pin Offset", {0, 3}},
    };
    for (const Case& c : cases) {
        type({{"Text3", "3.25"}, {"Text32", "0"}});
        graph(0);  // a graph to add to
        const int curves = Shared.Curve_Count;
        type(c.typed);
        for (int kind : c.kinds) {
            choose(kind);
            for (const char* button : {"Command12", "Command13"}) {
                rt::Script().Start();
                press(button);
                EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(c.message)})
                    << c.message << " " << kind << " " << button;
                EXPECT_EQ(Shared.Curve_Count, curves) << kind << " " << button;
                EXPECT_EQ(w().Graph_Mode, 0);
            }
        }
    }
    // A stroke and an offset the crank can take draw without a word; the bearing
    // speed needs no stroke.
    for (const std::vector<Box_Text>& typed : std::vector<std::vector<Box_Text>>{
             {{"Text3", "3.25"}, {"Text32", "4.07"}}, {{"Text3", "0"}, {"Text32", "0"}}}) {
        type(typed);
        rt::Script().Start();
        graph(typed[0].text == std::string("0") ? 14 : 0);
        EXPECT_TRUE(rt::Script().Messages().isEmpty());
    }
}

TEST_F(Piston_Window, MaximumPistonSpeedOverRPMNeedsACrankThatTurns) {
    // A rod of 1.0 is shorter than half the stroke 3.25: the piston has no maximum
    // speed; both graph buttons say so, as "Piston &Vel" does, and draw nothing.
    graph(0);  // a graph to add to
    const int curves = Shared.Curve_Count;
    type({{"Text4", "1.0"}});
    choose(13);
    for (const char* button : {"Command12", "Command13"}) {
        rt::Script().Start();
        press(button);
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"})
            << button;
        EXPECT_EQ(Shared.Curve_Count, curves) << button;
    }
    // The 5.7 rod: the peak at 6500 RPM, pi x 6500 x 3.25 / 12 x sin a x (1 + cos a /
    // sqrt(A^2 - sin^2 a)) at the angle a of the closed form, A = 2 x 5.7 / 3.25.
    type({{"Text4", "5.7"}});
    rt::Script().Start();
    const Limits l = graph(13);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NEAR(l.high, 5752.1157, 1e-3);
}

TEST_F(Piston_Window, TablesOfACrankThatCannotTurnSayWhyAndListNothing) {
    // Offset 5 with rod 5.7 and stroke 3.25, and a rod of 1.0 (read as half the
    // stroke, 1.625), and rod 5.7 with offset 4.1: the crank cannot turn, so no
    // table lists a position (4.264481 at 100 degrees was longer than the stroke).
    // Each table button says why once, as "Piston Tra&vel" and the graphs do, and
    // leaves the report as it was.
    const std::vector<Box_Text> cases[] = {{{"Text32", "5"}, {"Text4", "5.7"}},
                                           {{"Text32", "0"}, {"Text4", "1.0"}},
                                           {{"Text32", "4.1"}, {"Text4", "5.7"}}};
    for (const std::vector<Box_Text>& typed : cases) {
        type({{"Text39", "10"}, {"Text40", "0"}, {"Text41", "180"}});
        type(typed);
        for (const char* button : {"Command19", "Command20", "Command21", "Command17", "Command18"}) {
            Shared.Report_Text = QStringLiteral("before");
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"})
                << button << " " << typed[0].text;
            EXPECT_EQ(Shared.Report_Text, "before") << button;
            EXPECT_TRUE(w().Text38->isHidden()) << button;
        }
    }
}
