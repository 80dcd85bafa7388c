// The blower window driven through its boxes, buttons, tables and maps, with
// message boxes answered by the script.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/company_panel.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/unit_switch.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_test_support.h"
#include "poweradders/blower_window.h"
#include "runtime/printer.h"

namespace {

struct Expect_Box {
    const char* box;
    const char* text;
};

class Blower_Window : public Window_Test<Form14> {
protected:
    void Check(const std::vector<Expect_Box>& expected, const std::string& what) {
        for (const Expect_Box& e : expected) EXPECT_EQ(text(e.box), e.text) << what << " " << e.box;
    }
    void Tick_Metric(int v) { w().Check1->Set_Value(v); }
    // The worked engine of the maps: 350 cubic inches, VE .85, one turbo.
    void Worked_Engine() { type({{"Text18", "350"}, {"Text19", ".85"}, {"Text26", "1"}, {"Text8", "100"}}); }
    QString Report_Line(const QString& start) const {
        for (const QString& l : Shared.Report_Text.split(Shared.CR_LF))
            if (l.startsWith(start)) return l;
        return QString();
    }
};

TEST_F(Blower_Window, StartsWithItsDesign) {
    Check({{"Text4", "7.348"}, {"Text6", "0.0"}, {"Text5", "1295"}, {"Text17", "0.0"}, {"Text21", "35"},
           {"Text22", "35"}, {"Text23", "1.0"}, {"Text10", "9.5"}, {"Text11", "6500"}, {"Text24", "6500"},
           {"Text14", ".75"}, {"Text15", "175.5"}, {"Text26", "1"}, {"Text35", "6.1"}, {"Text3", "175.5"},
           {"Text8", "82.5"}, {"Text9", "1.5"}, {"Text7", "1.0"}, {"Text27", "1.39"}, {"Text33", "14000"}},
          "design");
    EXPECT_TRUE(w().Option1[0]->Value());
    EXPECT_EQ(w().Option1[8]->text(), "HP - lbs / min");
    for (rt::CheckBox* c : {w().Check1, w().Check2, w().Check3, w().Check4, w().Check5}) EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(w().Combo1->ListIndex(), -1);
    EXPECT_EQ(w().Combo1->ListCount(), 4);
    for (const char* result : {"Text1", "Text23", "Text25", "Text28"}) EXPECT_TRUE(box(result)->Locked()) << result;
    EXPECT_FALSE(box("Text4")->Locked());
    EXPECT_EQ(w().Text26->maxLength(), 1);
    EXPECT_TRUE(w().Frame2->isHidden());
    EXPECT_TRUE(w().Frame3->isHidden());
    EXPECT_TRUE(w().Label7->isHidden());
    EXPECT_EQ(w().Text29[53]->Text(), "0.75");
    EXPECT_EQ(w().Text34[0]->Text(), "6.0");
    EXPECT_EQ(w().Table_Label(false, 0)->Caption(), "1000");
    EXPECT_EQ(w().Table_Label(true, 53)->Caption(), "27500");
    EXPECT_EQ(w().Command4->Description, "Estimate Horsepower (Increase) from Adding Blower Pressure");
}

struct Formula_Case {
    std::vector<Box_Text> inputs;
    const char* button;
    std::vector<Expect_Box> expected;
};

TEST_F(Blower_Window, FormulasGiveTheirFigures) {
    // The standard atmosphere is 101325 Pa, 14.69594878 psi: a boost of 14.69595
    // psi is a hair over one atmosphere.
    const std::vector<Formula_Case> cases = {
        {{{"Text5", "500"}, {"Text4", "7.348"}}, "Command4", {{"Text5", "750.0008"}, {"Text6", "250.0008"}}},
        {{{"Text5", "500"}, {"Text6", "250"}}, "Command5", {{"Text4", "7.347974"}}},
        {{{"Text5", "750.0008"}, {"Text4", "7.348"}}, "Command6", {{"Text5", "499.9999"}}},
        {{{"Text17", "9.5"}, {"Text4", "14.69595"}}, "Command7", {{"Text13", "19.00000"}}},
        {{{"Text10", "9.5"}, {"Text4", "14.69595"}}, "Command8", {{"Text17", "6.717514"}}},
        {{{"Text17", "9.5"}, {"Text13", "19"}}, "Command9", {{"Text4", "14.69594"}}},
        {{{"Text21", "35"}, {"Text22", "35"}, {"Text11", "6500"}}, "Command10", {{"Text23", "1.0"}, {"Text24", "6500.00"}}},
        {{{"Text21", "35"}, {"Text24", "13000"}, {"Text11", "6500"}}, "Command11", {{"Text22", "70.00"}, {"Text23", "2.0"}}},
        {{{"Text22", "35"}, {"Text24", "13000"}, {"Text11", "6500"}}, "Command12", {{"Text21", "17.50"}, {"Text23", "2.0"}}},
        {{{"Text4", "7.348"}, {"Text30", "29.92"}}, "Command13", {{"Text20", "1.500023"}}},
        {{{"Text3", "175.5"}, {"Text8", "82.5"}, {"Text12", "59"}}, "Command14", {{"Text2", "0.798283"}}},
        {{{"Text2", "0.8"}, {"Text3", "175.5"}, {"Text12", "59"}}, "Command19", {{"Text8", "82.3"}}},
        {{{"Text4", "7.348"}, {"Text30", "29.92"}, {"Text3", "175.5"}, {"Text8", "82.5"}, {"Text9", "1.5"}},
         "Command15", {{"Text1", "1.091715"}}},
        {{{"Text20", "2"}, {"Text12", "59"}, {"Text14", ".75"}}, "Command16", {{"Text15", "208.9718"}}},
        {{{"Text4", "7.348"}, {"Text30", "29.92"}, {"Text12", "59"}, {"Text15", "175.5"}}, "Command17",
         {{"Text16", "1.225038"}}},
        {{{"Text18", "326.5"}, {"Text11", "6500"}, {"Text19", ".85"}, {"Text16", "1.39"}, {"Text26", "1"}},
         "Command18", {{"Text25", "725.53"}}},
        {{{"Text1", "1.2"}, {"Text16", "1.3"}}, "Command21", {{"Text28", "1.56"}}},
    };
    for (const Formula_Case& c : cases) {
        type(c.inputs);
        press(c.button);
        Check(c.expected, c.button);
    }
    // The ratio "Comp. Air Temp" read from its box is the ratio held.
    EXPECT_EQ(Shared.Pressure_Ratio, 2.0);
}

TEST_F(Blower_Window, FormulasInMetricMode) {
    // The boxes as the metric switch shows the US figures of the Part: a box that
    // still shows the text the switch wrote stands for the figure it converted
    // (175.5 F, 82.5 F, 1295 HP), every digit of it, also when typed again.
    Tick_Metric(1);
    const std::vector<Formula_Case> cases = {
        {{{"Text4", "50.66267"}, {"Text30", "1013.207"}}, "Command13", {{"Text20", "1.500023"}}},
        {{{"Text4", "50.66267"}, {"Text30", "1013.207"}, {"Text3", "79.72222"}, {"Text8", "28.05555"},
          {"Text9", "10.34213"}},
         "Command15", {{"Text1", "1.091813"}}},
        // kW and kPa in, kW out: 1295 HP with 7.348 psi.
        {{{"Text5", "965.6827"}, {"Text4", "50.66267"}}, "Command4", {{"Text5", "1448.525"}, {"Text6", "482.8430"}}},
        // The engine size in cc (326.5 cubic inches), the flow in CFM.
        {{{"Text18", "5350.376"}, {"Text11", "6500"}, {"Text19", ".85"}, {"Text16", "1.39"}, {"Text26", "1"}},
         "Command18", {{"Text25", "725.53"}}},
    };
    for (const Formula_Case& c : cases) {
        type(c.inputs);
        press(c.button);
        Check(c.expected, c.button);
    }
    // The temperatures of the boxes stay in the shared values.
    EXPECT_EQ(Shared.IC_In_Temp, ::units::Temperature.to_metric(175.5));
    EXPECT_EQ(Shared.IC_Out_Temp, ::units::Temperature.to_metric(82.5));
}

// A failed formula leaves a result box empty; a box that other buttons read as an
// input (boost, gears, blower speed, pressure ratio, temperatures) keeps its text.
TEST_F(Blower_Window, FailedFormulasLeaveTheirBoxEmpty) {
    const std::vector<Formula_Case> cases = {
        {{{"Text5", "0"}, {"Text6", "250"}}, "Command5", {{"Text4", "7.348"}}},
        {{{"Text17", "0"}, {"Text13", "19"}}, "Command9", {{"Text4", "7.348"}}},
        {{{"Text21", "0"}, {"Text11", "6500"}}, "Command10", {{"Text23", ""}, {"Text24", "6500"}}},
        // The refused drive buttons before committed no crank gear: its box keeps
        // the window's own text.
        {{{"Text21", "35"}, {"Text11", "0"}}, "Command11", {{"Text22", "35"}, {"Text23", ""}}},
        {{{"Text24", "0"}, {"Text11", "6500"}}, "Command12", {{"Text21", "35"}, {"Text23", ""}}},
        {{{"Text30", "0"}}, "Command13", {{"Text20", "0.0"}}},
        {{{"Text3", "59"}, {"Text12", "59"}}, "Command14", {{"Text2", "0.0"}}},
        {{{"Text14", "0"}}, "Command16", {{"Text15", "175.5"}}},
        {{{"Text2", ""}}, "Command19", {{"Text8", "82.5"}}},
        {{{"Text26", "0"}}, "Command18", {{"Text25", ""}}},
        {{{"Text1", ""}}, "Command21", {{"Text28", ""}}},
    };
    for (const Formula_Case& c : cases) {
        type({{"Text1", "1.2"}, {"Text16", "1.3"}, {"Text3", "175.5"}, {"Text12", "59"}, {"Text14", ".75"},
              {"Text26", "1"}, {"Text21", "35"}, {"Text24", "6500"}, {"Text30", "29.92"}, {"Text11", "6500"}});
        type(c.inputs);
        press(c.button);
        Check(c.expected, c.button);
    }
    Expect_No_Bad_Number();
}

// A press that cannot give a figure inside its quantity's domain (a temperature
// above absolute zero, a power, gear, speed, flow or efficiency above 0) leaves its
// result empty, or keeps the text of a box other buttons read, and says once,
// naming the input to change, in both unit systems. The window is opened by its
// command, so its boxes show the texts it opens with.
struct Refusal_Case {
    std::vector<Box_Text> inputs;
    const char* button;
    std::vector<const char*> kept;   // boxes that keep their text
    std::vector<const char*> empty;  // results left empty
    const char* message;
};

TEST_F(Blower_Window, RefusedFiguresAtTheOpeningTextsSayWhatToChange) {
    const std::vector<Refusal_Case> cases = {
        // The window opens with Pressure Ratio 0.0: no compression, no outlet temperature.
        {{}, "Command16", {"Text15"}, {}, "Pressure Ratio must be greater than 1"},
        {{{"Text20", "0.5"}}, "Command16", {"Text15"}, {}, "Pressure Ratio must be greater than 1"},
        {{{"Text20", "2"}, {"Text14", "0"}}, "Command16", {"Text15"}, {}, "Blower Efficiency must be greater than 0"},
        // An efficiency of 150 would cool the charge to -17299.5 F.
        {{{"Text2", "150"}}, "Command19", {"Text8"}, {},
         "Efficiency is too high for these temperatures: the Outlet Temperature would be below absolute zero"},
        {{{"Text2", "0"}}, "Command19", {"Text8"}, {}, "Efficiency must be greater than 0"},
        // An outlet hotter than the inlet: an efficiency of -0.2103.
        {{{"Text8", "200"}}, "Command14", {"Text2"}, {},
         "Outlet Temperature must be below the Inlet Temperature, and the Inlet Temperature above the Temperature"},
        {{{"Text3", "59"}, {"Text12", "59"}}, "Command14", {"Text2"}, {},
         "Inlet Temperature must be above the Temperature"},
        {{{"Text15", "-1000"}}, "Command17", {"Text16"}, {}, "Compressed Air Temp (Outlet) must be above absolute zero"},
        // The drive at a typed 0.
        {{{"Text21", "0"}}, "Command10", {"Text24"}, {"Text23"},
         "Blower Gear Tooth Count or Diameter must be greater than 0"},
        {{{"Text22", "0"}}, "Command10", {"Text24"}, {"Text23"},
         "Crank Gear Tooth Count or Diameter must be greater than 0"},
        {{{"Text11", "0"}}, "Command10", {"Text24"}, {}, "RPM must be greater than 0"},
        {{{"Text11", "0"}}, "Command11", {"Text22"}, {"Text23"}, "RPM must be greater than 0"},
        {{{"Text24", "0"}}, "Command11", {"Text22"}, {"Text23"}, "Blower RPM must be greater than 0"},
        {{{"Text21", "0"}}, "Command11", {"Text22"}, {"Text23"},
         "Blower Gear Tooth Count or Diameter must be greater than 0"},
        {{{"Text24", "0"}}, "Command12", {"Text21"}, {"Text23"}, "Blower RPM must be greater than 0"},
        {{{"Text11", "0"}}, "Command12", {"Text21"}, {"Text23"}, "RPM must be greater than 0"},
        {{{"Text22", "0"}}, "Command12", {"Text21"}, {"Text23"},
         "Crank Gear Tooth Count or Diameter must be greater than 0"},
        // The inlet flow at a typed 0 (a density ratio typed first: the window opens with none).
        {{{"Text16", "1.39"}, {"Text26", "0"}}, "Command18", {}, {"Text25"}, "Number of Turbos must be greater than 0"},
        {{{"Text16", "1.39"}, {"Text18", "0"}}, "Command18", {}, {"Text25"}, "Engine Size must be greater than 0"},
        {{{"Text16", "1.39"}, {"Text11", "0"}}, "Command18", {}, {"Text25"}, "RPM must be greater than 0"},
        {{{"Text16", "1.39"}, {"Text19", "0"}}, "Command18", {}, {"Text25"},
         "Volumetric Efficiency must be greater than 0"},
        {{}, "Command18", {}, {"Text25"}, "Density Ratio must be greater than 0"},
        {{{"Text5", "0"}}, "Command4", {"Text5", "Text6"}, {}, "Horsepower must be greater than 0"},
        {{{"Text5", "0"}}, "Command5", {"Text4"}, {}, "Horsepower must be greater than 0"},
        {{{"Text7", "0"}}, "Command1", {}, {}, "Old Density Ratio must be greater than 0"},
        {{{"Text19", "0"}}, "Command24", {}, {}, "Volumetric Efficiency must be greater than 0"},
    };
    for (const bool metric : {false, true}) {
        for (const Refusal_Case& c : cases) {
            std::string what = std::string(c.button) + (metric ? " metric" : " US");
            for (const Box_Text& t : c.inputs) what += std::string(" ") + t.box + "=" + t.text;
            Reset_Program();
            if (metric) {
                rt::the<Main>().Set_Metric_Mode(true);
                ASSERT_EQ(Shared.Metric_Flag, 1);
            }
            rt::Script().Start();
            ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Blowers")));
            // The text boxes for a result show: their own, a result of an earlier press.
            for (const char* e : c.empty) box(e)->Set_Text(QStringLiteral("12.5"));
            type(c.inputs);
            std::vector<QString> before;
            for (const char* k : c.kept) before.push_back(text(k));
            const QString ve_row = w().Text29[0]->Text();
            rt::Script().Start();
            press(c.button);
            EXPECT_EQ(rt::Script().Messages(), QStringList({QString::fromLatin1(c.message)})) << what;
            for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(text(c.kept[i]), before[i]) << what << " " << c.kept[i];
            for (const char* e : c.empty) EXPECT_EQ(text(e), "") << what << " " << e;
            EXPECT_EQ(w().Text29[0]->Text(), ve_row) << what;
            Expect_No_Bad_Number();
        }
    }
}

// Opened from the main menu after the start-up's read, whose boost of 0 fills
// the boost box: the outlet temperature the window's design shows is no figure
// of that boost, and is left empty. "Comp. Air Temp" refused leaves it empty,
// and "Blow Density Ratio" then says which button works it out; with the
// design's 175.5 typed, it gives that temperature's figure (519 R over 635.5 R).
TEST_F(Blower_Window, TheDensityRatioAfterARefusedOutletTemperature) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Blowers")));
    EXPECT_EQ(text("Text4"), "0.0");
    EXPECT_EQ(text("Text15"), "");
    press("Command16");
    EXPECT_EQ(text("Text15"), "");
    rt::Script().Start();
    press("Command17");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Compressed Air Temp (Outlet) holds no figure: press Comp. Air Temp first, or type it"});
    rt::Script().Start();
    type({{"Text15", "175.5"}});
    press("Command17");
    EXPECT_EQ(text("Text16"), "0.81668");
    EXPECT_EQ(rt::Script().Messages(), QStringList());
}

TEST_F(Blower_Window, AnRPMTooLargeForTheWindowLeavesItsResultsEmpty) {
    type({{"Text11", "6500"}});
    press("Command10");
    EXPECT_EQ(text("Text24"), "6500.00");
    // A blower RPM too large for the window refuses the press: neither the drive
    // ratio it could give nor an RPM stands beside the message.
    type({{"Text11", "40000"}, {"Text22", "70"}});
    press("Command10");
    EXPECT_EQ(text("Text23"), "");
    EXPECT_EQ(text("Text24"), "6500.00");  // never 13000 from the RPM held before: the box keeps its text
    EXPECT_EQ(w().Engine_RPM, 6500);
    press("Command18");
    EXPECT_EQ(text("Text25"), "");
    press("Command11");
    EXPECT_EQ(text("Text22"), "70");
}

TEST_F(Blower_Window, MetricThereAndBack) {
    Check({{"Text5", "1295"}, {"Text4", "7.348"}}, "before");
    Tick_Metric(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    Check({{"Text5", "965.6813"}, {"Text4", "50.66267"}, {"Text30", "1013.207"}, {"Text12", "15.0"},
           {"Text3", "79.72222"}, {"Text15", "79.72222"}, {"Text8", "28.05555"}, {"Text9", "10.34213"},
           {"Text6", "0.0"}, {"Text18", "5350.376"}, {"Text11", "6500"}, {"Text35", "6.1"}, {"Text20", "0.0"}},
          "metric");
    Tick_Metric(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // Every box shows again what it showed before the switch.
    Check({{"Text5", "1295"}, {"Text4", "7.348"}, {"Text30", "29.92"}, {"Text12", "59"}, {"Text3", "175.5"},
           {"Text15", "175.5"}, {"Text8", "82.5"}, {"Text9", "1.5"}, {"Text18", "326.5"}},
          "back");
    // A compressed-air box with no number is left as it is; the rest convert.
    type({{"Text15", ""}});
    Tick_Metric(1);
    Check({{"Text15", ""}, {"Text12", "15.0"}}, "empty");
}

TEST_F(Blower_Window, QuitAndTheTitleBarCloseGoBackToUSUnits) {
    // The power and boost the boxes show, as a window filled from them shows them.
    Shared.Horse_Power = 1295;
    Shared.Blower_Pressure = 7.348;
    Tick_Metric(1);
    press("subend");
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_FALSE(w().isVisible());
    EXPECT_NEAR(Shared.Horse_Power, 1295, 1e-3);
    Tick_Metric(1);
    w().Title_Bar_Close();
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_NEAR(Shared.Blower_Pressure, 7.348, 1e-6);
}

TEST_F(Blower_Window, TablesResetAndTheRPMStep) {
    press("Command22");
    EXPECT_FALSE(w().Frame2->isHidden());
    press("Command25");
    EXPECT_FALSE(w().Frame3->isHidden());
    press("Command23");
    EXPECT_TRUE(w().Frame2->isHidden());
    EXPECT_FALSE(w().Frame3->isHidden());
    press("Command26");
    EXPECT_TRUE(w().Frame3->isHidden());

    type({{"Text19", ".85"}, {"Text35", "5.5"}});
    press("Command24");
    press("Command27");
    for (int i = 0; i < blower::Table_Size; ++i) {
        EXPECT_EQ(w().Text29[size_t(i)]->Text(), ".85") << i;
        EXPECT_EQ(w().Text34[size_t(i)]->Text(), "5.5") << i;
    }
    w().Text29[3]->Set_Text("0.9");
    w().Combo1->Set_ListIndex(0);  // "100"
    EXPECT_EQ(w().RPM_Step, 100);
    EXPECT_EQ(w().Max_RPM_Limit, 6300);
    for (bool bsac : {false, true}) {
        EXPECT_EQ(w().Table_Label(bsac, 0)->Caption(), "1000");
        EXPECT_EQ(w().Table_Label(bsac, 1)->Caption(), "1100");
        EXPECT_EQ(w().Table_Label(bsac, 53)->Caption(), "6300");
    }
    EXPECT_EQ(w().Text29[3]->Text(), "0.9");  // values keep their rows
    EXPECT_EQ(text("Text33"), "14000");       // the step does not touch Max RPM

    // The next map holds Max RPM to the tables and says so.
    press("Command2");
    EXPECT_EQ(rt::Script().Messages(), QStringList({"Max RPM Greater Than 6300 -- Max Set to 6300"}));
    EXPECT_EQ(text("Text33"), "6300");
    EXPECT_TRUE(Report_Line("   PSI").endsWith("   6200   6300_"));
    EXPECT_EQ(Report_Line("   PSI").size(), 18 + 54 * 7 + 1);
}

TEST_F(Blower_Window, MaxRPMBelow2000) {
    const struct {
        const char* box;
        QStringList messages;
        const char* after;
    } cases[] = {
        {"1500", {"Max RPM Less Than 2000 -- Max Set to 2000."}, "2000"},
        {"", {"Max RPM Less Than 2000 -- Max Set to 2000."}, "2000"},
        {"2000", {}, "2000"},
        {"27500", {}, "27500"},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        type({{"Text33", c.box}});
        press("Command2");
        EXPECT_EQ(rt::Script().Messages(), c.messages) << c.box;
        EXPECT_EQ(text("Text33"), c.after) << c.box;
    }
}

TEST_F(Blower_Window, BoostMapReportInBothUnitSystems) {
    Worked_Engine();
    press("Command3");
    EXPECT_FALSE(w().Text58->isHidden());
    EXPECT_FALSE(w().Text58->Text().contains("_\r\n"));
    const QString us_row = Report_Line(" 10.00");
    EXPECT_EQ(us_row.mid(41 + 8 * 7, 7), "  597.3");
    press("Command20");
    const QString us_ic_row = Report_Line(" 10.0 ");
    EXPECT_EQ(us_ic_row.mid(50 + 8 * 7, 7), "  629.6");

    // In metric mode the maps take US copies of the converted boxes.
    Tick_Metric(1);
    press("Command3");
    EXPECT_EQ(Report_Line(" 10.00"), us_row);
    press("Command20");
    EXPECT_EQ(Report_Line(" 10.0 ").mid(50 + 8 * 7, 7), "  629.6");
    // The boxes and shared values stay as shown.
    EXPECT_EQ(text("Text12"), "15.0");
    EXPECT_DOUBLE_EQ(Shared.Temperature, 15.0);
    EXPECT_EQ(rt::Script().Messages(), QStringList());
}

TEST_F(Blower_Window, RefusalsComeAsOneMessageBeforeAnyRow) {
    w().Option1[4]->Set_Value(true);  // "lbs / min - STP"
    press("Command3");
    EXPECT_EQ(rt::Script().Messages(), QStringList({"This Option does NOT work with this Function."}));
    EXPECT_TRUE(w().Text58->isHidden());
    press("Command2");  // the PR map takes every unit
    EXPECT_FALSE(w().Text58->isHidden());
    w().Text58->hide();

    rt::Script().Start();
    w().Option1[0]->Set_Value(true);
    struct Case {
        const char* box;
        const char* text;
        const char* button;
        const char* starts;
    } cases[] = {
        {"Text26", "0", "Command2", "Number of Turbos"},
        {"Text14", "0", "Command3", "Blower Efficiency"},
        {"Text14", "", "Command20", "Blower Efficiency"},
        {"Text30", "0", "Command3", "Barometric Pressure"},
    };
    for (const Case& c : cases) {
        type({{"Text26", "1"}, {"Text14", ".75"}, {"Text30", "29.92"}});
        type({{c.box, c.text}});
        rt::Script().Start();
        Shared.Report_Text.clear();
        press(c.button);
        ASSERT_EQ(rt::Script().Messages().size(), 1) << c.box;
        EXPECT_TRUE(rt::Script().Messages()[0].startsWith(c.starts)) << c.box;
        EXPECT_TRUE(w().Text58->isHidden()) << c.box;
        EXPECT_EQ(Shared.Report_Text, "") << c.box;
    }
}

// A map that cannot be made is refused before it corrects "Max RPM": the press
// says only what to change, the box keeps the figure typed, and none of the
// figures the press read is held (the engine size typed with it included), nor
// is a report head written.
TEST_F(Blower_Window, ARefusedMapCommitsNothingAndCorrectsNoMaxRPM) {
    ASSERT_TRUE(Run_Menu_Command("Blowers"));
    const struct {
        const char* box;
        const char* text;
        int unit;  // the "Flow Map Units" option
        const char* button;
        const char* message;
    } cases[] = {
        {"Text26", "0", 0, "Command2", "Number of Turbos must be a Number other than 0 -- no Flow Map."},
        {"Text14", "0", 0, "Command3", "Blower Efficiency must be a Number other than 0 -- no Flow Map."},
        {"Text30", "0", 0, "Command20", "Barometric Pressure must be a Number other than 0 -- no Flow Map."},
        {"Text26", "1", 4, "Command3", "This Option does NOT work with this Function."},  // "lbs / min - STP"
    };
    for (const auto& c : cases) {
        w().Option1[0]->Set_Value(true);
        Worked_Engine();
        type({{"Text14", ".75"}, {"Text30", "29.92"}, {"Text33", "14000"}});
        press(c.button);  // a good map of the same kind
        ASSERT_EQ(Shared.Cubic_Inches, 350) << c.box;
        const QString report = Shared.Report_Text;
        const double turbos = Shared.Number_of_Turbos, barometer = Shared.Barometric_Pressure;
        w().Option1[size_t(c.unit)]->Set_Value(true);
        type({{"Text18", "400"}, {"Text33", "1500"}, {c.box, c.text}});
        rt::Script().Start();
        press(c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(c.message)}) << c.box;
        EXPECT_EQ(text("Text33"), "1500") << c.box;
        EXPECT_EQ(Shared.Cubic_Inches, 350) << c.box;
        EXPECT_EQ(Shared.Number_of_Turbos, turbos) << c.box;
        EXPECT_EQ(Shared.Barometric_Pressure, barometer) << c.box;
        EXPECT_EQ(Shared.Report_Text, report) << c.box;
    }
}

TEST_F(Blower_Window, MapGraphs) {
    Worked_Engine();
    w().Check3->Set_Value(1);
    press("Command2");
    Form8& g = rt::the<Form8>();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Shared.Curve_Count, 27);
    EXPECT_EQ(Shared.Report_Text, "");
    EXPECT_EQ(Shared.Graph_Title, "RPM ---> 1000 to 14000 by 500");
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 9650);
    EXPECT_DOUBLE_EQ(Shared.Graph_YLow, 1.0);
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 8.0);
    EXPECT_EQ(g.Label3->Caption(), "<--- CFM");
    EXPECT_EQ(g.Label4->Caption(), "<--- Pressure Ratio");

    // With "Use VE Table" the range takes row 26; the shared VE keeps the box's.
    w().Check4->Set_Value(1);
    w().Text29[26]->Set_Text("0.5");
    press("Command2");
    EXPECT_DOUBLE_EQ(Shared.Volumetric_Efficiency, 0.85);
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 5680);  // 350 x 0.5 / 3456 x 112000 = 5671.3

    // A boost map's dots: the pen width comes back and no colour is asked.
    Shared.Select_Line_Colors = 1;
    type({{"Text31", "250"}, {"Text32", "4"}});
    press("Command20");
    EXPECT_EQ(g.Picture1->DrawWidth, 1);
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_DOUBLE_EQ(Shared.Graph_XHigh, 250);
    EXPECT_DOUBLE_EQ(Shared.Graph_YHigh, 4);
    EXPECT_TRUE(Shared.Graph_Title.startsWith("RPM ---> 1000 to 14000 by 500   IC Outlet Temp = 100.000"));
    for (const rt::Shown_Dialog& d : rt::Script().shown) EXPECT_NE(d.kind, rt::Shown_Dialog::Colour);
}

TEST_F(Blower_Window, HPFromAddOrChangeDrawsTheDynoSheet) {
    Set_Shared_Defaults();  // the default torque table
    type({{"Text7", "0"}, {"Text27", "1.39"}});
    press("Command1");
    EXPECT_FALSE(rt::Is_Loaded<Form8>() && rt::the<Form8>().isVisible());
    type({{"Text7", "1"}});
    press("Command1");
    EXPECT_TRUE(rt::the<Form8>().isVisible());
    EXPECT_DOUBLE_EQ(Shared.New_Density_Ratio, 1.39);
}

// ---- the window's keys in the parameter file

class Blower_Keys : public Param_File_Test {};

TEST_F(Blower_Keys, TablesTravelAsRunsOf54Lines) {
    Form14& f = rt::the<Form14>();
    for (int i = 0; i < blower::Table_Size; ++i) {
        f.Text29[size_t(i)]->Set_Text(QString::number(0.5 + i / 100.0));
        f.Text34[size_t(i)]->Set_Text(QString::number(5 + i / 10.0));
    }
    const pf::Write_Result out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);
    const QStringList& lines = out.Lines;
    const int section = lines.indexOf(";   Data for Blowers");
    ASSERT_GE(section, 0);
    EXPECT_EQ(lines[section + 1], "Max Compression Ratio = 9.5");
    const int ve = lines.indexOf("Use VE RPM Table = No");
    ASSERT_GT(ve, section);
    for (int i = 0; i < blower::Table_Size; ++i)
        EXPECT_EQ(lines[ve + 1 + i], "VE RPM = " + Fmt_Max8(0.5 + i / 100.0)) << i;
    EXPECT_EQ(lines[ve + 55], "BSAC = 6.1");
    EXPECT_EQ(lines[ve + 56], "Use BSAC RPM Table = No");
    EXPECT_EQ(lines[ve + 57 + 53], "BSAC RPM = 10.3");
    EXPECT_EQ(lines[ve + 57 + 54], "Graph X Max = 0.0");
    EXPECT_EQ(lines[ve + 57 + 56], "Max RPM = 14000");
    EXPECT_EQ(lines[ve + 57 + 57], ";   Data for Camshafts");

    // Ten lines fill rows 0 to 9 and leave the others; a 55th line is refused.
    QStringList ten;
    for (int i = 0; i < 10; ++i) ten << QStringLiteral("VE RPM = .6");
    ASSERT_EQ(pf::Read_Parameter_Lines(ten), pf::Read_End::Completed);
    EXPECT_EQ(f.Text29[9]->Text(), ".6");
    EXPECT_EQ(f.Text29[10]->Text(), "0.6");
    QStringList too_many;
    for (int i = 0; i < 55; ++i) too_many << QStringLiteral("BSAC RPM = 7");
    EXPECT_NE(pf::Read_Parameter_Lines(too_many), pf::Read_End::Completed);
    EXPECT_EQ(f.Text34[0]->Text(), "5");  // a read that stops changes nothing
}

TEST_F(Blower_Keys, SwitchesOptionAndBoxes) {
    Form14& f = rt::the<Form14>();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Blower Option = 6", "Rotary 2-Stroke = Yes", "Blower Graph = yes",
                                        "Use BSAC RPM Table = Yes", "Max RPM = 9000", "Graph X Max = 300",
                                        "Blower Efficiency = .7", "IC Pressure Loss = 2", "Number of Turbos = 2"}),
              pf::Read_End::Completed);
    EXPECT_TRUE(f.Option1[6]->Value());
    EXPECT_EQ(f.Flow_Unit(), 6);
    EXPECT_EQ(f.Check2->Value(), 1);
    EXPECT_EQ(f.Check3->Value(), 1);
    EXPECT_EQ(f.Check4->Value(), 0);
    EXPECT_EQ(f.Check5->Value(), 1);
    EXPECT_EQ(f.Text33->Text(), "9000");
    EXPECT_EQ(f.Text31->Text(), "300");
    EXPECT_EQ(f.Text14->Text(), "0.7");
    EXPECT_EQ(f.Text9->Text(), "2.0");
    EXPECT_EQ(Shared.IC_Pressure_Loss, 2);
    EXPECT_EQ(f.Text26->Text(), "2");
}

// The window opened from the main menu, and the main menu's Metric there and back.
Form14& Open_Blowers() {
    rt::Script().Start();
    EXPECT_TRUE(Run_Menu_Command(QStringLiteral("Blowers")));
    return rt::the<Form14>();
}
void Metric_There_And_Back() {
    for (int i = 0; i < 2; ++i) {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    }
    ASSERT_EQ(Shared.Metric_Flag, 0);
}

// The increase "HP Incr from BP" showed comes back as it wrote it: when the
// window's command opens it again, after the main menu's Metric there and back,
// and in a new program that read the file written, where "BP from HP Incr" then
// gives the boost it gave in the program that wrote the file.
TEST_F(Blower_Keys, TheIncreaseShownComesBackAfterASaveAndARead) {
    Form14& f = Open_Blowers();
    Typed(f.Text4, "8");
    Typed(f.Text5, "450");
    f.Command4->Press();
    ASSERT_EQ(f.Text6->Text(), "244.9654");
    ASSERT_EQ(f.Text5->Text(), "694.9654");
    Open_Blowers();
    EXPECT_EQ(f.Text6->Text(), "244.9654");
    Metric_There_And_Back();
    EXPECT_EQ(f.Text6->Text(), "244.9654");
    const pf::Write_Result out = pf::Build_Parameter_File();
    ASSERT_TRUE(out.Ok);
    f.Command5->Press();
    const QString boost = f.Text4->Text();
    ASSERT_NE(Num(boost), 0);

    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines(out.Lines), pf::Read_End::Completed);
    Form14& g = Open_Blowers();
    EXPECT_EQ(g.Text6->Text(), "244.9654");
    EXPECT_EQ(g.Text5->Text(), "694.9654");
    g.Command5->Press();
    EXPECT_EQ(g.Text4->Text(), boost);
}

// "Drive Ratio/RPM" reads the gears a read set, every digit of them, though the
// boxes show two decimals.
TEST_F(Blower_Keys, TheDriveTakesTheGearsHeld) {
    Form14& f = Open_Blowers();
    // A read as File > Read runs it: one event.
    pf::Read_End end = pf::Read_End::Completed;
    rt::Guard([&] { end = pf::Read_Parameter_Lines({"Blower Gear = 12.3456789", "Crank Gear = 35.4321"}); });
    ASSERT_EQ(end, pf::Read_End::Completed);
    ASSERT_EQ(f.Text21->Text(), "12.35");
    ASSERT_EQ(f.Text22->Text(), "35.43");
    f.Command10->Press();
    EXPECT_EQ(Shared.Blower_Gear, 12.3456789);
    EXPECT_EQ(Shared.Crank_Gear, 35.4321);
    EXPECT_EQ(Shared.Blower_Ratio, 35.4321 / 12.3456789);
    EXPECT_EQ(f.Text23->Text(), Fmt_Max8(35.4321 / 12.3456789));
}

}  // namespace

namespace {

// The flow maps printed with "," on the recording printer.
class Blower_Map_Printing : public Blower_Window {
protected:
    rt::Recording_Printer rec;
    void SetUp() override {
        Blower_Window::SetUp();
        rt::Set_Test_Printer(&rec);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Blower_Window::TearDown();
    }
    std::vector<rt::Printed_Item> Report_Lines(int page = 0) const {
        std::vector<rt::Printed_Item> out;
        for (const auto& t : rec.Texts(page))
            if (t.font == "Courier") out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(Blower_Map_Printing, EveryFigureOfTheWidestMapsReachesThePaper) {
    Worked_Engine();  // Max RPM stays at the window's 14000
    for (const char* map : {"Command2", "Command3", "Command20"}) {
        rec.Clear();
        press(map);
        // The column heading: the last heading line before the rows.
        QString head;
        for (const QString& l : Shared.Report_Text.split(Shared.CR_LF))
            if (l.contains("PSI") && l.endsWith('_')) head = l;
        ASSERT_TRUE(head.endsWith("  14000_")) << map << " " << head.toStdString();
        QTest::keyClick(w().Text58, ',');
        ASSERT_EQ(rec.Jobs_Ended, 1) << map;
        const auto lines = Report_Lines();
        ASSERT_FALSE(lines.empty());
        bool head_printed = false;
        for (const auto& t : lines) {
            EXPECT_GE(t.size, 5) << map;
            const QFontMetricsF m(rt::Twip_Font(t.font, t.size, t.bold));
            EXPECT_LE(t.x + m.horizontalAdvance(t.text), 15800) << map << " " << t.text.toStdString();
            if (t.text == head.left(head.size() - 1)) head_printed = true;  // whole, its last column included
        }
        EXPECT_TRUE(head_printed) << map;
        EXPECT_EQ(rec.Orientation(), rt::Orientation_Portrait);
    }
}

TEST_F(Blower_Map_Printing, NoPageHoldsOnlyTheHeaderAndTheRepeatedHeadings) {
    Worked_Engine();
    // The company header, five lines tall, on every page.
    auto boxes = Company_Panel_Of(rt::the<Main>()).Boxes;
    const char* company[] = {"Acme Racing", "1 Main Street", "Springfield, ST 12345", "555-0100", "www.acme.test"};
    for (size_t i = 0; i < boxes.size() && i < 5; ++i) boxes[i]->Set_Text(company[i]);
    Shared.Print_Heads = 1;
    for (const char* max_rpm : {"9000", "14000", "7500", "8000", "8500", "9500", "10000"}) {
        for (const char* map : {"Command2", "Command3", "Command20"}) {
            rec.Clear();
            type({{"Text33", max_rpm}});
            press(map);
            // The headings, and the map's foot: the column and heading lines again
            // after the rows (spaced differently from the head in the BR/IC map),
            // which show nothing that the page's repeated headings do not.
            QStringList headings;
            const QStringList report = Shared.Report_Text.split(Shared.CR_LF);
            qsizetype last_heading = -1;
            for (qsizetype i = 0; i < report.size(); ++i)
                if (report[i].endsWith('_')) {
                    headings << report[i].left(report[i].size() - 1);
                    last_heading = i;
                }
            int foot = 0;
            for (qsizetype i = last_heading + 1; i < report.size(); ++i)
                if (report[i].endsWith('^')) {
                    headings << report[i].left(report[i].size() - 1);
                    ++foot;
                }
            EXPECT_EQ(foot, 2) << max_rpm << " " << map;
            QTest::keyClick(w().Text58, ',');
            ASSERT_EQ(rec.Jobs_Ended, 1);
            for (int page = 1; page <= rec.Page_Count(); ++page) {
                int shown = 0;
                for (const auto& t : Report_Lines(page))
                    if (!t.text.trimmed().isEmpty() && !headings.contains(t.text) && t.text != Shared.Version_Line)
                        ++shown;
                EXPECT_GT(shown, 0) << max_rpm << " " << map << " page " << page << " of " << rec.Page_Count();
            }
        }
    }
}
