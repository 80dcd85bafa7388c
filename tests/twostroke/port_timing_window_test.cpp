// The two-stroke port timing window driven through its boxes and buttons.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/unit_factors.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "paramfile/param_test_support.h"
#include "test_support.h"
#include "twostroke/port_timing_window.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace port_timing_window_test {

namespace {

const QString Metric_Only = QStringLiteral("This Function ONLY Works in Metric Mode");

class Port_Timing_Window : public Window_Test<Form18> {
protected:
    void expect(const std::vector<Box_Text>& boxes) {
        for (const Box_Text& e : boxes) EXPECT_EQ(text(e.box), e.text) << e.box;
    }
    // The metric example: bore 54, stroke 54.5, rod 110, no deck clearance, 9000 RPM,
    // CR 12, exhaust opening 80, squish ratio 0.5 and clearance 1.2.
    void Metric_Example() {
        w().Check1->Set_Value(1);
        ASSERT_EQ(Shared.Metric_Flag, 1);
        type({{"Text1", "54"}, {"Text3", "54.5"}, {"Text4", "110"}, {"Text10", "0"}, {"Text5", "9000"},
              {"Text20", "12"}, {"Text47", "80"}, {"Text37", "0.5"}, {"Text38", "1.2"}});
    }
};

TEST_F(Port_Timing_Window, PortDurationAndDistanceOfTheExample) {
    type({{"Text10", "0"}});
    press("Command2");
    expect({{"Text47", "74.12541"}, {"Text2", "211.7491"}, {"Text6", "5.429466"}, {"Text22", "9.230769"}});
    EXPECT_NEAR(Shared.Two_S_Exhaust_Degrees, 74.12541, 1e-5);
    type({{"Text47", "74.125"}});
    press("Command1");
    expect({{"Text48", "1.398988"}});
    // Boost and transfer use their own rows.
    type({{"Text8", "1.399"}, {"Text14", "180"}});
    press("Command4");
    expect({{"Text9", "74.12541"}, {"Text11", "211.7491"}, {"Text12", "5.429466"}});
    press("Command5");
    expect({{"Text13", "3.25"}});
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Port_Timing_Window, EndsOfTheStrokeGiveZeroAnd180) {
    type({{"Text48", ".016"}, {"Text13", "3.266"}});
    press("Command2");
    expect({{"Text47", "0.0"}, {"Text2", "360.0"}, {"Text6", "9.230769"}});
    press("Command6");
    expect({{"Text14", "180.0"}, {"Text15", "0.0"}, {"Text16", "0.0"}});
}

// A refused press says once what to change: the boxes other buttons read keep
// their texts, the press's own results are left empty (never a figure of an
// earlier press), and what does not need the refused input is still given.
TEST_F(Port_Timing_Window, ButtonsWithoutATrapRefuseAndKeepTheirValues) {
    struct Case {
        const char* what;
        std::vector<Box_Text> inputs;
        const char* button;
        std::vector<Box_Text> kept;
    } cases[] = {
        {"RPM 0", {{"Text5", "0"}}, "Command2", {{"Text47", "74.125"}, {"Text2", ""}, {"Text6", ""}, {"Text22", ""}}},
        {"beyond the stroke", {{"Text48", "4"}}, "Command2", {{"Text47", "74.125"}, {"Text2", ""}, {"Text6", ""}}},
        {"a box that is no number", {{"Text47", "x"}}, "Command1", {{"Text48", "1.399"}}},
        {"RPM 0 in blowdown", {{"Text5", "0"}}, "Command7",
         {{"Text17", "6.792"}, {"Text18", ""}, {"Text19", "0.2"}, {"Text22", ""}}},
        {"CR 1", {{"Text20", "1"}}, "Command8", {{"Text21", "4.917"}, {"Text30", ""}, {"Text31", ""}}},
        {"CR 1 for the distance", {{"Text20", "1"}}, "Command10", {{"Text48", "1.399"}}},
        {"distance at the deck", {{"Text48", ".016"}}, "Command9", {{"Text20", "10.1"}}},
        {"bore 0", {{"Text1", "0"}}, "Command11", {{"Text26", ""}, {"Text51", ""}, {"Text29", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Program();
        rt::Script().Start();
        type(c.inputs);
        press(c.button);
        EXPECT_EQ(rt::Script().Messages().size(), 1);
        expect(c.kept);
        Expect_No_Bad_Number();
    }
}

TEST_F(Port_Timing_Window, BlowdownAndCompressionRatios) {
    press("Command7");
    expect({{"Text17", "6.792"}, {"Text18", "0.174154"}, {"Text19", "0.2"}});
    type({{"Text10", "0"}});
    press("Command8");
    expect({{"Text21", "4.9172"}, {"Text31", "73.54497"}, {"Text29", "40.84070"}});
    EXPECT_NEAR(Shared.Total_Vol, 73.54497, 1e-5);
    type({{"Text20", "1"}});
    press("Command9");
    expect({{"Text20", "10.1"}});
    type({{"Text48", "2"}});
    press("Command10");
    expect({{"Text48", "1.399"}});
}

TEST_F(Port_Timing_Window, TimeAreasBMEPAndEstimates) {
    press("Command11");
    expect({{"Text29", "40.84070"}, {"Text26", "0.225533"}, {"Text51", "8.79571"}});
    press("Command12");
    expect({{"Text27", "0.201842"}, {"Text52", "7.871841"}});
    press("Command13");
    expect({{"Text28", "0.108594"}, {"Text53", "4.23512"}});
    press("Command18");
    EXPECT_TRUE(text("Text43").startsWith("0.09958"));
    EXPECT_TRUE(text("Text46").startsWith("0.061239"));
    press("Command19");
    expect({{"Text33", "82.79070"}, {"Text29", "40.84070"}, {"Text34", "3520.833"}});
    // No cylinders: the BMEP cannot be computed; its box, which "TA's from BMEP"
    // reads, keeps its text and the value stays.
    type({{"Text50", "0"}});
    press("Command14");
    expect({{"Text33", "82.79070"}});
    EXPECT_NEAR(Shared.BMEP, 82.79070, 1e-5);
    Expect_No_Bad_Number();
}

// RPM, cylinders or bore 0: "B&MEP" and "TA's from HP" leave the BMEP box
// and the shared BMEP as they were; the estimates from the power, built on the
// BMEP that failed, are empty, and "TA's from BMEP" goes on from the box.
TEST_F(Port_Timing_Window, AFailedBMEPKeepsItsBox) {
    for (const char* box : {"Text5", "Text50", "Text1"}) {
        for (const char* button : {"Command14", "Command19"}) {
            Reset_Program();
            type({{"Text33", "103.488"}});
            press("Command18");
            const QStringList estimates = {text("Text43"), text("Text44"), text("Text45"), text("Text46")};
            ASSERT_NE(estimates[0], "");
            Shared.BMEP = 103.488;
            type({{box, "0"}});
            press(button);
            EXPECT_EQ(text("Text33"), "103.488") << box << button;
            EXPECT_DOUBLE_EQ(Shared.BMEP, 103.488) << box << button;
            if (QString::fromLatin1(button) == "Command19") {
                for (const char* e : {"Text43", "Text44", "Text45", "Text46"}) EXPECT_EQ(text(e), "") << box << e;
            }
            press("Command18");
            EXPECT_EQ(QStringList({text("Text43"), text("Text44"), text("Text45"), text("Text46")}), estimates);
            Expect_No_Bad_Number();
        }
    }
}

TEST_F(Port_Timing_Window, SquishAreaAndVolumeInUSUnits) {
    press("Command15");
    expect({{"Text35", "12.56637"}, {"Text36", "6.660176"}, {"Text40", "2.912044"}});
    press("Command16");
    expect({{"Text39", "5.156245"}});
}

TEST_F(Port_Timing_Window, SquishVelocityAndGraphsRefuseInUSUnits) {
    for (const char* b : {"Command17", "Command20", "Command21", "Command22"}) {
        rt::Script().Start();
        press(b);
        EXPECT_EQ(rt::Script().Messages(), QStringList{Metric_Only}) << b;
        expect({{"Text41", "137.67"}, {"Text42", "9.7"}, {"Text49", "49.0"}});
    }
    EXPECT_FALSE(rt::Is_Loaded<Form8>());
}

TEST_F(Port_Timing_Window, SquishVelocityOfTheMetricExample) {
    Metric_Example();
    press("Command17");
    // "Dynamic CR" takes the exhaust distance held (25.841808...), not the figure
    // its box shows.
    expect({{"Text48", "25.84180"}, {"Text21", "6.215778"}, {"Text30", "59.18345"}, {"Text35", "22.90221"},
            {"Text36", "11.45110"}, {"Text40", "38.18376"}});
    expect({{"Text41", "21.515"}, {"Text42", "11.650"}, {"Text49", "8.175"}, {"Text39", "1.374132"}});
    press("Command20");
    expect({{"Text41", "21.3"}, {"Text42", "11.00"}, {"Text49", "7.98"}});
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

TEST_F(Port_Timing_Window, SquishGraphsDrawOnTheGrapher) {
    Metric_Example();
    press("Command21");
    EXPECT_EQ(Shared.Graph_XLow, 0);
    EXPECT_EQ(Shared.Graph_XHigh, 81);
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 22);
    EXPECT_EQ(Shared.Graph_Title, "B=54.0 S=54.5 CR=12.0 Rod=110.0 RPM=9000 Exh=80 SqR=0.5 SqC=1.2 Green");
    EXPECT_EQ(Shared.Curve_Count, 0);
    auto& g = rt::the<Form8>();
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.Label3->Caption(), "<--- Degees BTDC");
    EXPECT_EQ(g.Label4->Caption(), "<--- MSV");

    type({{"Text38", "1.0"}});
    press("Command22");
    EXPECT_EQ(Shared.Curve_Count, 1);
    // The exhaust opening the graph before used shows in its box's format.
    EXPECT_EQ(Shared.Curve_Legend, QString("B=54.0 S=54.5 CR=12.0 Rod=110.0 RPM=9000 Exh=80.0 SqR=0.5 SqC=1.0 ") +
                                       Curve_Cycle(0).Name);
    EXPECT_EQ(Shared.Graph_XHigh, 81);  // the limits of the graph shown stay

    // An exhaust opening of -1: the piston moves to no squish, nothing is drawn
    // and the graph shown stays.
    type({{"Text47", "-1"}});
    rt::Script().Start();
    press("Command21");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList({"Crank Degrees ATDC - Open of the Exhaust port must be greater than 0"}));
    EXPECT_EQ(Shared.Graph_XHigh, 81);
    EXPECT_EQ(Shared.Curve_Count, 1);
    EXPECT_EQ(text("Text41"), "");
}

TEST_F(Port_Timing_Window, MetricThereAndBack) {
    // The values the engine and BMEP boxes show, as a window filled from them shows them.
    Shared.Bore = 4.0;
    Shared.Stroke = 3.25;
    Shared.RPM = 6500;
    Shared.BMEP = 82.79;
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    expect({{"Text1", "101.6"}, {"Text3", "82.55"}, {"Text32", "41.38634"}, {"Text48", "35.5346"},
            {"Text23", "27.79994"}, {"Text38", "1.199998"}, {"Text19", "5.08"}, {"Text35", "81.07319"},
            {"Text34", "1073.15"}});
    EXPECT_NEAR(Shared.BMEP, 82.79 * units::factor::Bar_Per_PSI, 1e-9);
    EXPECT_EQ(text("Text33"), Fmt_Max8(82.79 * units::factor::Bar_Per_PSI));
    EXPECT_NEAR(Num(text("Text41")), 137.67 / 3.280839895, 1e-4);
    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // The boxes nobody changed show again what they showed before the switch.
    expect({{"Text1", "4.000"}, {"Text32", "55.5"}, {"Text48", "1.399"}, {"Text35", "12.566"},
            {"Text34", "3520.83"}, {"Text19", "0.2"}});
    // Back only up to the 8-character text the boxes showed.
    EXPECT_NEAR(Shared.BMEP, 82.79, 1e-4);
}

TEST_F(Port_Timing_Window, QuitGoesBackToUSUnitsAndKeepsTheTable) {
    w().Show();
    Metric_Example();
    press("Command20");
    const double velocity = w().Squish_Table->Row[20][6];
    press("subend");
    EXPECT_FALSE(w().Visible());
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_NEAR(Shared.Bore, 54 / 25.4, 1e-12);
    EXPECT_EQ(w().Squish_Table->Row[20][6], velocity);
}

// The window opened from the main menu, in a started program.
class Port_Timing_In_The_Program : public Param_File_Test {
protected:
    static std::string Name_Of(const QObject* o) { return o->objectName().toStdString(); }
    Form18& Open() {
        rt::Script().Start();
        EXPECT_TRUE(Run_Menu_Command(QStringLiteral("SRKVAL")));
        return rt::the<Form18>();
    }
    void Metric_There_And_Back() {
        for (int i = 0; i < 2; ++i) {
            rt::Script().Start();
            rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
        }
        ASSERT_EQ(Shared.Metric_Flag, 0);
    }
};

// A figure the window's button showed comes back as the button wrote it: when
// the window's command opens it again, after the main menu's Metric there and
// back, and in a new program that read the file written.
TEST_F(Port_Timing_In_The_Program, ThePortDistanceShownComesBackAfterASaveAndARead) {
    Form18& f = Open();
    Typed(f.Text10, "0");
    Typed(f.Text47, "74.125");
    f.Command1->Press();  // "Exhaust Port Dist"
    ASSERT_EQ(f.Text48->Text(), "1.398988");
    Open();
    EXPECT_EQ(f.Text48->Text(), "1.398988");
    Metric_There_And_Back();
    EXPECT_EQ(f.Text48->Text(), "1.398988");
    const double distance = Shared.Two_S_Exhaust_Distance;
    const pf::Write_Result out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);

    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines(out.Lines), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Two_S_Exhaust_Distance, distance);
    Form18& g = Open();
    EXPECT_EQ(g.Text48->Text(), "1.398988");
    EXPECT_EQ(g.Text47->Text(), "74.125");
}

// The port and ratio buttons read the value a box shows, every digit of it, not
// the figure cut to the box.
TEST_F(Port_Timing_In_The_Program, TheButtonsTakeTheValuesHeld) {
    const double cr = 14.189173105190664;
    Shared.Compression_Ratio = cr;
    Form18& f = Open();
    ASSERT_EQ(f.Text20->Text(), "14.18917");
    Typed(f.Text10, "0");
    f.Command8->Press();  // "Dynamic CR"
    EXPECT_EQ(Shared.Compression_Ratio, cr);
    EXPECT_EQ(Shared.Dynamic_Compression_Ratio, twostroke::Dynamic_CR(1.399, 0, cr, Shared.Stroke));

    // A distance and an angle a read set, to more digits than their boxes show.
    // A read as File > Read runs it: one event.
    pf::Read_End end = pf::Read_End::Completed;
    rt::Guard([&] {
        end = pf::Read_Parameter_Lines({"2 S Boost Distance = 1.49912345678", "2 S Transfer Degrees = 80.91712345678"});
    });
    ASSERT_EQ(end, pf::Read_End::Completed);
    ASSERT_EQ(f.Text8->Text(), "1.499123");
    ASSERT_EQ(f.Text14->Text(), "80.91712");
    f.Command4->Press();  // "Boost Duration"
    EXPECT_EQ(Shared.Two_S_Boost_Distance, 1.49912345678);
    EXPECT_EQ(Shared.Two_S_Boost_Degrees,
              twostroke::Port_Opening_Angle(1.49912345678, Shared.Stroke, Shared.Rod_Length, Shared.Deck_Clearance));
    f.Command5->Press();  // "Transfer Port Dist"
    EXPECT_EQ(Shared.Two_S_Transfer_Degrees, 80.91712345678);
    EXPECT_EQ(Shared.Two_S_Transfer_Distance,
              twostroke::Port_Distance(80.91712345678, Shared.Stroke, Shared.Rod_Length, Shared.Deck_Clearance));
}

// The window at the texts its command opens it with: a press that cannot give a
// figure inside its quantity's domain says once which input to change, leaves its
// own results empty and keeps the boxes other buttons read.
TEST_F(Port_Timing_In_The_Program, RefusedPressesAtTheOpeningTexts) {
    Form18& f = Open();
    // The BMEP box opens with the program's BMEP of 0: no time-area estimate.
    f.Command18->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"BMEP must be greater than 0"}));
    for (rt::TextBox* b : {f.Text43, f.Text44, f.Text45, f.Text46}) EXPECT_EQ(b->Text(), "") << Name_Of(b);

    rt::Script().Start();
    f.Command14->Press();  // "BMEP"
    ASSERT_EQ(f.Text33->Text(), "103.4883");
    const QString swept = f.Text29->Text();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    Typed(f.Text1, "3.0");
    Typed(f.Text50, "0");
    rt::Script().Start();
    f.Command14->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Number of Cylinders must be greater than 0"}));
    EXPECT_EQ(f.Text33->Text(), "103.4883");
    EXPECT_NE(f.Text29->Text(), swept);  // the swept volume needs no cylinder count

    Typed(f.Text50, "1");
    Typed(f.Text5, "0");
    rt::Script().Start();
    f.Command14->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Engine RPM must be greater than 0"}));
    EXPECT_EQ(f.Text33->Text(), "103.4883");
    EXPECT_EQ(f.Text34->Text(), "");  // no piston speed at rest
    rt::Script().Start();
    f.Command19->Press();  // "TA's from HP"
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Engine RPM must be greater than 0"}));
    for (rt::TextBox* b : {f.Text43, f.Text44, f.Text45, f.Text46}) EXPECT_EQ(b->Text(), "") << Name_Of(b);

    // A refused "Dynamic CR" leaves no trapped volume of an earlier press.
    Typed(f.Text5, "6500");
    rt::Script().Start();
    f.Command8->Press();
    ASSERT_NE(f.Text31->Text(), "");
    Typed(f.Text20, "1");
    f.Command8->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Compression Ratio must be greater than 1"}));
    EXPECT_EQ(f.Text31->Text(), "");
    EXPECT_EQ(f.Text30->Text(), "");
    EXPECT_EQ(f.Text20->Text(), "1");
}

// In metric units with a stroke of 0 the piston moves no squish: the velocity
// runs say so and leave their boxes empty (never a velocity below 0).
TEST_F(Port_Timing_In_The_Program, NoSquishVelocityForAStrokeOf0) {
    rt::the<Main>().Set_Metric_Mode(true);
    Form18& f = Open();
    Typed(f.Text3, "0");
    for (rt::CommandButton* b : {f.Command20, f.Command17}) {
        rt::Script().Start();
        b->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList({"Stroke must be greater than 0"})) << Name_Of(b);
        for (rt::TextBox* r : {f.Text41, f.Text42, f.Text49}) EXPECT_EQ(r->Text(), "") << Name_Of(r);
        EXPECT_EQ(f.Text3->Text(), "0");
    }
}

}  // namespace

}  // namespace port_timing_window_test
}  // namespace
