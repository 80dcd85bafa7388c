// The two-stroke port timing window driven through its boxes and buttons.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "common/box_table.h"
#include "engine/compression_gauge_window.h"
#include "engine/displacement_window.h"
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
         {{"Text17", ""}, {"Text18", ""}, {"Text19", ""}, {"Text22", ""}}},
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
    const double total = Shared.Total_Vol;
    press("Command8");
    expect({{"Text21", "4.9172"}, {"Text31", "73.54497"}, {"Text29", "40.84070"}});
    // The total volume is the ratio's working figure: the compression-ratio
    // window's "Total Vol" keeps its own.
    EXPECT_EQ(Shared.Total_Vol, total);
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

namespace {
namespace port_timing_refusals_test {

// The window as a user meets it: opened from the main menu of a started
// program, figures typed, buttons pressed, the file written.
class Port_Timing_As_User : public Program_As_User {
protected:
    Form18& Open() {
        Menu("SRKVAL");
        return rt::the<Form18>();
    }
    static void Press_Button(Form18& f, const char* name) {
        auto* b = rt::Control<rt::CommandButton>(&f, QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        rt::Script().Start();
        b->Press();
    }
    static rt::TextBox* Box(Form18& f, const char* name) { return rt::Control<rt::TextBox>(&f, QString::fromLatin1(name)); }
};

QString Vast() { return QStringLiteral("1") + QString(308, QLatin1Char('0')); }

// A refused figure is held by nothing: the windows opened next and the file
// have the figure from before the press.
TEST_F(Port_Timing_As_User, ARefusedFigureReachesNoOtherWindowAndNoFile) {
    Start();
    Form18& f = Open();
    const double rpm = Shared.RPM, cr = Shared.Compression_Ratio;
    const QString saved_rpm = Saved("RPM"), saved_cr = Saved("Compression Ratio");
    Typed(f.Text5, "0");
    Press_Button(f, "Command2");  // "Exhaust Duration"
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Engine RPM must be greater than 0"}));
    EXPECT_EQ(Shared.RPM, rpm);
    EXPECT_EQ(Saved("RPM"), saved_rpm);
    Menu("CubicInch");
    EXPECT_EQ(rt::the<Form1>().Text5->Text(), Fmt_F0(rpm));

    Open();
    Typed(f.Text5, Fmt_F0(rpm));
    Typed(f.Text20, "0.5");
    Press_Button(f, "Command8");  // "Dynamic CR"
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Compression Ratio must be greater than 1"}));
    EXPECT_EQ(Shared.Compression_Ratio, cr);
    EXPECT_EQ(Saved("Compression Ratio"), saved_cr);
    EXPECT_NE(Saved("Compression Ratio"), "0.5");
    Menu("CompGauge");
    EXPECT_EQ(rt::the<Form12>().Text17->Text(), Fmt_Max8(cr));
    Menu("CubicInch");
    EXPECT_EQ(rt::the<Form1>().Text22->Text(), Fmt_Max8(cr));
}

// A figure typed and taken by a good press is the figure saved; the same figure
// in a press that refuses is held by nothing.
TEST_F(Port_Timing_As_User, AFigureTakenByAGoodPressIsSaved) {
    Start();
    Form18& f = Open();
    const QString deck = Saved("Deck Clearance");
    ASSERT_NE(deck, "0.02");
    Typed(f.Text10, "0.02");
    Typed(f.Text5, "0");
    Press_Button(f, "Command2");  // "Exhaust Duration" refused at RPM 0
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Engine RPM must be greater than 0"}));
    EXPECT_EQ(Saved("Deck Clearance"), deck);
    Typed(f.Text5, "6500");
    Press_Button(f, "Command2");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Deck_Clearance, 0.02);
    EXPECT_EQ(Saved("Deck Clearance"), "0.02");
}

// A bore or stroke too small for a swept volume the box can show gives no BMEP
// (one worked out over it would be some 1.7e21): the press names the input, the
// BMEP box, which "TA's from BMEP" reads, keeps its figure and so does the file.
TEST_F(Port_Timing_As_User, ATinyBoreOrStrokeIsNamedAndGivesNoBMEP) {
    Start();
    Form18& f = Open();
    Press_Button(f, "Command14");  // "BMEP" at the opening figures
    ASSERT_TRUE(rt::Script().Messages().isEmpty());
    const QString bmep = f.Text33->Text();
    const QString saved = Saved("BMEP");
    ASSERT_EQ(bmep, "103.4883");
    struct Case {
        const char* box;
        const char* button;
        const char* message;
    } cases[] = {
        {"Text1", "Command14", "Bore is too small for a Swept/Cylinder Volume: enter a larger Bore"},
        {"Text1", "Command19", "Bore is too small for a Swept/Cylinder Volume: enter a larger Bore"},
        {"Text3", "Command14", "Stroke is too small for a Swept/Cylinder Volume: enter a larger Stroke"},
        {"Text3", "Command15", "Stroke is too small for a Swept/Cylinder Volume: enter a larger Stroke"},
        {"Text1", "Command15", "Bore is too small for a Swept/Cylinder Volume: enter a larger Bore"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.box) + " " + c.button;
        Typed(f.Text1, "4.000");
        Typed(f.Text3, "3.25");
        Typed(Box(f, c.box), "0.000000001");
        Press_Button(f, c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
        EXPECT_EQ(f.Text33->Text(), bmep) << what;
        EXPECT_EQ(Saved("BMEP"), saved) << what;
        EXPECT_EQ(f.Text29->Text(), "") << what;
        if (QString::fromLatin1(c.button) == "Command19") {
            for (rt::TextBox* e : {f.Text43, f.Text44, f.Text45, f.Text46}) EXPECT_EQ(e->Text(), "") << what;
        }
    }
    // The areas of "Squish Area" need the bore only, but a tiny stroke refuses
    // the press: no area stands beside its message; a good stroke gives them.
    Typed(f.Text1, "4.000");
    Typed(f.Text3, "0.000000001");
    Press_Button(f, "Command15");
    EXPECT_EQ(f.Text35->Text(), "");
    EXPECT_EQ(f.Text36->Text(), "");
    Typed(f.Text3, "3.25");
    Press_Button(f, "Command15");
    EXPECT_EQ(f.Text35->Text(), "12.56637");
    EXPECT_EQ(f.Text36->Text(), "6.660176");
}

// A figure the box takes never reaches the last-resort box: a press whose box
// holds no number, or whose formula a figure beyond every figure breaks, names
// the input, and the results of the good press before are left empty.
TEST_F(Port_Timing_As_User, ABoxWithNoFigureIsNamed) {
    const QString vast = Vast();
    const QString nines(309, QLatin1Char('9'));
    struct Case {
        const char* box;
        QString text;
        const char* button;
        const char* message;
        std::vector<const char*> empty;  // results of the good press before, left empty
        bool metric = false;
    } cases[] = {
        {"Text1", vast, "Command8", "Bore is too large: enter a smaller Bore", {"Text29", "Text30", "Text31"}},
        {"Text1", vast, "Command11", "Bore is too large: enter a smaller Bore", {"Text29", "Text26", "Text51"}},
        {"Text1", vast, "Command12", "Bore is too large: enter a smaller Bore", {"Text29", "Text27", "Text52"}},
        {"Text1", vast, "Command13", "Bore is too large: enter a smaller Bore", {"Text29", "Text28", "Text53"}},
        {"Text1", vast, "Command14", "Bore is too large: enter a smaller Bore", {"Text29"}},
        {"Text1", vast, "Command15", "Bore is too large: enter a smaller Bore",
         {"Text29", "Text35", "Text36", "Text40"}},
        {"Text3", vast, "Command8", "Stroke is too large: enter a smaller Stroke", {"Text29", "Text30", "Text31"}},
        {"Text4", vast, "Command2", "Rod Length is too large: enter a smaller Rod Length", {"Text2", "Text6"}},
        {"Text4", vast, "Command4", "Rod Length is too large: enter a smaller Rod Length", {"Text11", "Text12"}},
        {"Text4", vast, "Command6", "Rod Length is too large: enter a smaller Rod Length", {"Text15", "Text16"}},
        {"Text4", vast, "Command1", "Rod Length is too large: enter a smaller Rod Length", {}},
        {"Text23", vast, "Command11",
         "Total Port Area of the Exhaust port is too large: enter a smaller Total Port Area of the Exhaust port",
         {"Text26", "Text51"}},
        // In metric units, where the BMEP is taken in bar as it stands.
        {"Text33", vast, "Command18", "BMEP is too large: enter a smaller BMEP",
         {"Text43", "Text44", "Text45", "Text46"}, true},
        {"Text20", vast, "Command8", "Compression Ratio is too large for a Trapped Volume: enter a smaller Compression Ratio",
         {"Text30", "Text31"}},
        {"Text21", vast, "Command9", "Dynamic Comp Ratio is too large: enter a smaller Dynamic Comp Ratio", {}},
        {"Text48", "", "Command2", "Enter a number in the Distance to Port from Top of Cylinder of the Exhaust port box",
         {"Text2", "Text6", "Text22"}},
        {"Text48", "-", "Command8", "Enter a number in the Distance to Port from Top of Cylinder of the Exhaust port box",
         {"Text29", "Text30", "Text31"}},
        {"Text8", ".", "Command4", "Enter a number in the Distance to Port from Top of Cylinder of the Boost port box",
         {"Text11", "Text12", "Text22"}},
        {"Text13", "abc", "Command6",
         "Enter a number in the Distance to Port from Top of Cylinder of the Transfer port box",
         {"Text15", "Text16", "Text22"}},
        {"Text47", "", "Command1", "Enter a number in the Crank Degrees ATDC - Open of the Exhaust port box", {}},
        {"Text14", "", "Command7", "Enter a number in the Crank Degrees ATDC - Open of the Transfer port box",
         {"Text17", "Text18", "Text19", "Text22"}},
        {"Text13", "", "Command7", "Enter a number in the Distance to Port from Top of Cylinder of the Transfer port box",
         {"Text17", "Text18", "Text19", "Text22"}},
        {"Text20", "", "Command10", "Enter a number in the Compression Ratio box", {}},
        {"Text21", "", "Command9", "Enter a number in the Dynamic Comp Ratio box", {}},
        {"Text24", "", "Command12", "Enter a number in the Total Port Area of the Boost port box",
         {"Text29", "Text27", "Text52"}},
        {"Text25", nines, "Command13",
         "Total Port Area of the Transfer port is too large: enter a smaller Total Port Area of the Transfer "
         "port",
         {"Text29", "Text28", "Text53"}},
        {"Text37", "", "Command15", "Enter a number in the Squish Ratio box", {"Text36", "Text40"}},
        {"Text38", "", "Command16", "Enter a number in the Squish Clearance box", {"Text39"}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.button) + " " + c.box + "=" + c.text.left(12).toStdString();
        Start();
        Form18& f = Open();
        if (c.metric) Main_Menu("Metric");
        Typed(f.Text10, "0");
        Typed(f.Text33, "8.2");
        // The ports' durations and open times the other buttons read, worked out
        // from the window's figures (its own do not stand beside the program's).
        for (const char* b : {"Command2", "Command4", "Command6"}) Press_Button(f, b);
        rt::Script().Start();
        Press_Button(f, c.button);  // a good press first
        ASSERT_TRUE(rt::Script().Messages().isEmpty()) << what << " " << rt::Script().Messages().join('|').toStdString();
        for (const char* r : c.empty) ASSERT_NE(Box(f, r)->Text(), "") << what << " " << r;
        const QString exhaust = f.Text48->Text(), degrees = f.Text47->Text();
        Typed(Box(f, c.box), c.text);
        Press_Button(f, c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
        for (const char* r : c.empty) EXPECT_EQ(Box(f, r)->Text(), "") << what << " " << r;
        EXPECT_EQ(Box(f, c.box)->Text(), c.text) << what;
        // The boxes other buttons read keep what they showed.
        if (QString::fromLatin1(c.box) != "Text48") {
            EXPECT_EQ(f.Text48->Text(), exhaust) << what;
        }
        if (QString::fromLatin1(c.box) != "Text47") {
            EXPECT_EQ(f.Text47->Text(), degrees) << what;
        }
    }
}

// A port's time-area reads the open time and the duration its Duration button
// wrote: with them empty (that button refused) it says to press it.
TEST_F(Port_Timing_As_User, ATimeAreaWithoutItsDurationSaysToPressIt) {
    Start();
    Form18& f = Open();
    Typed(f.Text5, "0");
    Press_Button(f, "Command4");  // "Boost Duration" refused
    ASSERT_EQ(f.Text12->Text(), "");
    Press_Button(f, "Command12");  // "Boost Port TA"
    EXPECT_EQ(rt::Script().Messages(),
              QStringList({"The Boost port has no Duration Degrees and Time Port open: press Boost Duration first"}));
    EXPECT_EQ(f.Text27->Text(), "");
    EXPECT_EQ(f.Text52->Text(), "");
}

// The unit switch works the piston speed and the two areas out again: a figure
// their boxes cannot show (no area of a bore of 0, no squish band of a ratio
// below 0, no speed of an RPM below 0) leaves the box empty, with no message.
TEST_F(Port_Timing_As_User, TheUnitSwitchShowsNoAreaOrSpeedOutsideWhatTheyCanBe) {
    struct Case {
        const char* box;
        const char* text;
        std::vector<const char*> empty;
        std::vector<const char*> shown;
        // The window's own box switches from the figures its buttons read (a
        // bore or RPM typed and never read is converted as a text); the squish
        // ratio is read from its box either way.
        bool own_box_too;
    } cases[] = {
        {"Text1", "0", {"Text35", "Text36"}, {"Text34"}, false},
        {"Text37", "-1", {"Text36"}, {"Text34", "Text35"}, true},
        {"Text5", "-1", {"Text34"}, {"Text35", "Text36"}, false},
        {"Text37", "abc", {"Text36"}, {"Text34", "Text35"}, true},
    };
    for (const Case& c : cases) {
        for (const bool from_menu : {true, false}) {
            if (!from_menu && !c.own_box_too) continue;
            const std::string what = std::string(c.box) + "=" + c.text + (from_menu ? " main menu" : " window's box");
            Start();
            Form18& f = Open();
            Typed(Box(f, c.box), QString::fromLatin1(c.text));
            if (from_menu) Main_Menu("Metric");
            else f.Check1->Set_Value(1);
            ASSERT_EQ(Shared.Metric_Flag, 1) << what;
            EXPECT_TRUE(rt::Script().Messages().isEmpty()) << what;
            for (const char* b : c.empty) EXPECT_EQ(Box(f, b)->Text(), "") << what << " " << b;
            for (const char* b : c.shown) {
                double v = 0;
                EXPECT_TRUE(rt::Set(v, [&] { return Num(Box(f, b)->Text()); }) && v > 0) << what << " " << b;
            }
        }
    }
}

}  // namespace port_timing_refusals_test
}  // namespace
