// The gear / tire / speed window driven through its boxes and buttons.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "app/main_window.h"
#include "app/program.h"
#include "common/unit_factors.h"
#include "paramfile/param_file.h"
#include "test_support.h"
#include "vehicle/gear_window.h"
#include "vehicle/gearing.h"

namespace {

class Gear_Window : public Window_Test<Form5> {
protected:
    QString label(int i) { return w().Label2[size_t(i)]->Caption(); }
    QStringList labels(int first, int last) {
        QStringList out;
        for (int i = first; i <= last; ++i) out << label(i);
        return out;
    }
    QStringList ratios() {
        QStringList out;
        for (rt::TextBox* b : w().Text2) out << b->Text();
        return out;
    }
    // A ratio as the user types it.
    void set_ratio(int gear, const char* text) { Typed(w().Text2[size_t(gear - 1)], QString::fromLatin1(text)); }
};

TEST_F(Gear_Window, SpeedAndRpmByGearFromTheDesignBoxes) {
    press("Command1");
    EXPECT_EQ(labels(30, 39), QStringList({"41.21454", "59.53211", "107.15780", "133.94725", "153.96235", "0.00000",
                                           "0.00000", "0.00000", "0.00000", "0.00000"}));
    // The overall ratios are shown on the way.
    EXPECT_EQ(label(13), "13.32500");

    press("Command2");
    EXPECT_EQ(text("Text17"), "2062.38");
    EXPECT_EQ(labels(50, 58), QStringList({"6702.73", "4640.35", "2577.97", "2062.38", "1794.27", ".00", ".00", ".00",
                                           ".00"}));

    type({{"Text17", "6500"}});
    press("Command5");
    EXPECT_EQ(labels(50, 58), QStringList({"4500-69.23%", "3611-55.56%", "5200-80.00%", "5655-87.00%", "0-0.00%", "0",
                                           "0", "0", "0"}));
    press("Command15");
    EXPECT_EQ(labels(50, 53), QStringList({"8522.22", "10620.00", "7375.00", "6781.61"}));
    EXPECT_EQ(label(54), ".00");

    type({{"Text1", "130"}});
    press("Command21");
    EXPECT_EQ(text("Text41"), "2.94687");
    set_ratio(10, "0.7");
    press("Command21");
    EXPECT_EQ(text("Text41"), "32.06281");
    Expect_No_Bad_Number();
}

TEST_F(Gear_Window, PrimaryDriveDoublesTheFinalDriveButNotTheSlip) {
    w().Check2->Set_Value(1);  // sprockets 12 and 24
    press("Command1");
    EXPECT_EQ(text("Text62"), "2.00000");
    EXPECT_EQ(label(30), "20.60727");
    press("Command2");
    EXPECT_EQ(text("Text17"), "4124.76");
    type({{"Text1", "130"}, {"Text17", "6500"}});
    press("Command21");
    EXPECT_EQ(text("Text41"), "2.94687");
    type({{"Text1", "42.50"}});
    press("Command6");
    EXPECT_EQ(text("Text18"), "1.98800");
}

TEST_F(Gear_Window, FinalDriveTiresAndSpeedometer) {
    press("Command6");
    EXPECT_EQ(text("Text18"), "3.97599");
    type({{"Text29", "41"}, {"Text30", "10"}});
    press("Command7");
    EXPECT_EQ(text("Text18"), "4.10000");
    press("Command8");
    EXPECT_EQ(text("Text17"), "2062.38");
    EXPECT_EQ(text("Text39"), "2293.77");
    press("Command9");
    EXPECT_EQ(text("Text34"), "4.29489");
    EXPECT_EQ(text("Text40"), "-4.75352");
    type({{"Text32", "58"}});
    press("Command14");
    EXPECT_EQ(text("Text1"), "62.06897");
    press("Command16");
    EXPECT_EQ(text("Text21"), "27.51575");
    press("Command17");
    EXPECT_EQ(text("Text35"), "27.51575");
    type({{"Text18", "4.10"}});
    press("Command23");
    EXPECT_EQ(text("Text74"), "11.26056");

    // A divisor of 0: the rear gear ratio, which other buttons read, keeps its text
    // (the figure typed and used, in its box's format).
    type({{"Text30", "0"}});
    press("Command7");
    EXPECT_EQ(text("Text18"), "4.10000");
    Expect_No_Bad_Number();
}

TEST_F(Gear_Window, LapSpeedTimeSizeAndAccelerations) {
    press("Command10");
    EXPECT_EQ(text("Text1"), "166.35995");
    type({{"Text32", "0"}});
    press("Command11");
    EXPECT_EQ(text("Text32"), "29.56000");
    press("Command12");
    EXPECT_EQ(text("Text31"), "1.36600");

    type({{"Text38", "100.0"}, {"Text32", "10.5"}});
    press("Command13");
    EXPECT_EQ(text("Text33"), "1.11111");
    EXPECT_NEAR(Shared.Skid_Pad_Gs, 1.11111, 1e-5);
    type({{"Text1", "42.50"}});
    press("Command18");
    EXPECT_EQ(text("Text33"), "1.20757");
    type({{"Text31", "60"}, {"Text32", "1.1"}});
    press("Command19");
    EXPECT_EQ(text("Text33"), "3.08241");
    type({{"Text1", "60"}, {"Text32", "3.0"}});
    press("Command20");
    EXPECT_EQ(text("Text33"), "0.91171");
    type({{"Text32", "0"}});
    press("Command13");
    EXPECT_EQ(text("Text33"), "");
    Expect_No_Bad_Number();
}

TEST_F(Gear_Window, LapSpeedChartInTheReportBox) {
    press("Command22");
    EXPECT_TRUE(w().Text58->isVisibleTo(&w()));
    const QStringList lines = w().Text58->Text().split('\n');
    const int heading = int(lines.indexOf("Lap Time      MPH     |  Lap Time      MPH     |  Lap Time      MPH"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(lines[heading - 2], "Track Size is 1.366 Miles");
    EXPECT_EQ(lines[heading + 1], " 23.000    213.80870  |   25.350    193.98817  |   27.700    177.53069");
    EXPECT_EQ(lines[heading + 94], " 25.325    194.17966  |   27.675    177.69106  |   30.025    163.78351");

    type({{"Text44", "0.001"}});
    press("Command22");
    EXPECT_TRUE(w().Text58->Text().startsWith("\nYou can generate no more than 2050 lines and you want 7001.0\n"));

    // A step of a 1 and 308 zeros seconds: one row from the start time (the
    // count of rows overflowed and gave "Run-time error '6'").
    rt::Script().Start();
    type({{"Text44", ("1" + std::string(308, '0')).c_str()}});
    press("Command22");
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
    const QStringList one = w().Text58->Text().split('\n');
    const int at = int(one.indexOf("Lap Time      MPH     |  Lap Time      MPH     |  Lap Time      MPH"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(one.value(at + 1).startsWith(" 23.000    213.80870  |")) << one.value(at + 1).toStdString();
}

TEST_F(Gear_Window, RatioSeriesAndTheirShiftColumn) {
    set_ratio(1, "3.00");
    press("Command24");
    // The ratios typed and used show in the boxes' format.
    EXPECT_EQ(ratios(), QStringList({"3.00000", "2.43750", "1.98047", "1.60913", "1.30742", "1.06228", "0.86310",
                                     "0.70127", "0.56978", "0.46295"}));
    EXPECT_EQ(label(50), "5281-81.25%");  // "R&PM After" ran on the new series

    set_ratio(10, "0.5");
    press("Command30");
    EXPECT_EQ(ratios(), QStringList({"3.24011", "2.63259", "2.13898", "1.73792", "1.41206", "1.14730", "0.93218",
                                     "0.75740", "0.61538", "0.50000"}));

    set_ratio(1, "3.25");
    set_ratio(9, "0.8");
    set_ratio(10, "5");
    press("Command25");
    EXPECT_EQ(text("Text75"), "70.43713");
    EXPECT_EQ(ratios(), QStringList({"3.25000", "2.28921", "1.61245", "1.13576", "0.80000", "0.56350", "0.39691",
                                     "0.27957", "0.19692", "0.13871"}));

    for (const char* gears : {"2", "11"}) {
        set_ratio(10, gears);
        rt::Script().Start();
        press("Command25");
        EXPECT_EQ(rt::Script().Messages(), QStringList({"Number of Trans Grears must be between 3 and 10"}));
        EXPECT_EQ(text("Text75"), "70.43713");  // nothing else changes
        EXPECT_EQ(ratios()[9], gears);
    }
    set_ratio(9, "0.8");
    set_ratio(10, "10.9");  // counts as 10
    rt::Script().Start();
    press("Command25");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(text("Text75"), "85.57685");

    press("Command3");
    EXPECT_EQ(ratios()[0], "6.39961");
    press("Command4");
    EXPECT_EQ(ratios()[0], "3.55534");
}

TEST_F(Gear_Window, ToothCountFrame) {
    EXPECT_FALSE(w().Frame8->isVisibleTo(&w()));
    press("Command29");
    EXPECT_TRUE(w().Frame8->isVisibleTo(&w()));
    press("Command26");
    EXPECT_EQ(ratios(), QStringList({"2.42857", "2.06667", "1.70588", "1.42105", "1.19048", "1.00000", "0.84000",
                                     "0.70370", "0.00000", "0.00000"}));
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 34.0 / 14);
    press("Command27");
    for (rt::TextBox* b : w().Text11) EXPECT_EQ(b->Text(), "0");
    EXPECT_EQ(text("Text14"), "0");
    press("Command26");  // no input shaft teeth: no ratio can be formed; the ratios other buttons read stay
    EXPECT_EQ(ratios()[0], "2.42857");
    press("Command28");
    EXPECT_FALSE(w().Frame8->isVisibleTo(&w()));
    Expect_No_Bad_Number();
}

TEST_F(Gear_Window, MetricSwitchConvertsSpeedPowerTiresTrackAndRadius) {
    type({{"Text1", "100"}, {"Text20", "1295"}});
    Shared.Horse_Power = 500;  // a power no box showed; the typed 1295 was never read
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text1"), "160.93440");
    EXPECT_EQ(text("Text20"), "965.68133");  // the typed figure converted: 1295 x 0.74569987158 (550 ft-lbf/s)
    EXPECT_NEAR(Shared.Horse_Power, 500 * units::factor::KW_Per_HP, 1e-9);
    EXPECT_EQ(text("Text21"), "721.36000");
    EXPECT_EQ(text("Text31"), "2.19836");  // with the five decimals of the other converted boxes
    EXPECT_EQ(text("Text38"), "30.48000");
    EXPECT_EQ(w().Frame3->Caption(), "KPH in Gear");
    EXPECT_EQ(label(30), "21.32381");  // 13.25 mph in km/h
    EXPECT_EQ(text("Text17"), "6500");  // engine speed stays

    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // Every box shows again what it showed before the switch (the power box its
    // typed figure; the shared value is 500 again).
    EXPECT_EQ(text("Text1"), "100");
    EXPECT_EQ(text("Text20"), "1295");
    EXPECT_NEAR(Shared.Horse_Power, 500, 1e-9);
    EXPECT_EQ(text("Text21"), "28.4");
    EXPECT_EQ(text("Text31"), "1.366");
    EXPECT_EQ(w().Frame3->Caption(), "MPH in Gear");

    // A box that holds no number is left as it is.
    type({{"Text21", ""}});
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text21"), "");
    // Quit clears "Metric" first: the program is back in US units.
    press("subend");
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_FALSE(w().isVisible());
}

// One distance, one figure: the track size converts as the button that read it
// last. "Avg Rate Acc" takes it in feet (metres in metric), the lap buttons in
// miles (kilometres); the same press gives the same figure in both systems.
TEST_F(Gear_Window, TheTrackSizeConvertsAsTheButtonThatReadIt) {
    type({{"Text31", "330"}, {"Text32", "4.1"}});
    press("Command19");  // "Avg Rate Acc"
    EXPECT_EQ(text("Text33"), "1.22031");
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text31"), "100.58400");  // 330 ft in metres
    press("Command19");
    EXPECT_EQ(text("Text33"), "1.22031");
    w().Check1->Set_Value(0);
    EXPECT_EQ(Num(text("Text31")), 330);
    press("Command19");
    EXPECT_EQ(text("Text33"), "1.22031");

    // A lap: the track in miles, kilometres in metric.
    type({{"Text31", "1.366"}, {"Text32", "29.56"}});
    press("Command10");  // "Lap Speed"
    EXPECT_EQ(text("Text1"), "166.35995");
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text31"), "2.19836");
    w().Check1->Set_Value(0);
    EXPECT_EQ(Num(text("Text31")), 1.366);

    // A figure the lap buttons read, then taken for "Avg Rate Acc" in metric: a
    // distance from rest from then on, in metres there and feet here.
    type({{"Text31", "100.584"}, {"Text32", "4.1"}});
    w().Check1->Set_Value(1);
    type({{"Text31", "100.584"}});
    press("Command19");
    EXPECT_EQ(text("Text33"), "1.22031");
    w().Check1->Set_Value(0);
    EXPECT_NEAR(Num(text("Text31")), 330, 1e-9);
    press("Command19");
    EXPECT_EQ(text("Text33"), "1.22031");
}

// A file written in metric after "Avg Rate Acc" says the track is a distance in
// feet: a fresh program reads it back to the figure the window showed.
TEST_F(Gear_Window, AFileKeepsTheUnitTheTrackSizeWasReadIn) {
    Start_Program().Timer2->Set_Enabled(false);
    rt::Script().Start();
    type({{"Text31", "330"}, {"Text32", "4.1"}});
    press("Command19");
    w().Check1->Set_Value(1);
    ASSERT_EQ(text("Text31"), "100.58400");
    const pf::Write_Result file = pf::Build_Parameter_File();
    ASSERT_TRUE(file.Ok);
    EXPECT_TRUE(file.Lines.contains(QStringLiteral("Track Size = 330.0"))) << file.Lines.join('|').toStdString();
    EXPECT_TRUE(file.Lines.contains(QStringLiteral("Track Size In Feet = Yes")));
    w().Check1->Set_Value(0);
    Reset_Program();
    Start_Program().Timer2->Set_Enabled(false);
    rt::Script().Start();
    ASSERT_EQ(pf::Read_Parameter_Lines(file.Lines), pf::Read_End::Completed);
    ASSERT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text31"), "100.58400");
    press("Command19");
    EXPECT_EQ(text("Text33"), "1.22031");
    w().Check1->Set_Value(0);
    // A lap button takes it as a track again, and the file says so.
    press("Command10");
    EXPECT_TRUE(pf::Build_Parameter_File().Lines.contains(QStringLiteral("Track Size In Feet = No")));
}

TEST_F(Gear_Window, MetricModeReadsTheSpeedBoxInKmPerHour) {
    w().Check1->Set_Value(1);
    // 42.5 mph and a tire of 28.4 inches, in the units the boxes hold.
    type({{"Text1", "68.39712"}, {"Text17", "6500"}, {"Text21", "721.36"}});
    press("Command2");
    EXPECT_EQ(text("Text17"), "2062.38");
    type({{"Text17", "6500"}});
    press("Command1");
    EXPECT_EQ(label(30), "66.32837");
}

// The engine speed and the ratio boxes show the figures their own buttons write
// (two decimals, five decimals), also after the menu command opens the window
// again and after the main menu's Metric there and back.
TEST_F(Gear_Window, BoxesKeepTheirButtonsFiguresWhateverShowsThemAgain) {
    rt::the<Main>();  // the program started: its menu is there
    type({{"Text1", "227.736"}, {"Text18", "4.10"}, {"Text21", "28.4"}});
    press("Command8");  // "Gear RPM"
    EXPECT_EQ(text("Text17"), "11051.25");
    press("Command29");
    press("Command26");  // the ratios of the tooth counts
    const QStringList shown = {"2.42857", "2.06667", "1.70588", "1.42105", "1.19048",
                               "1.00000", "0.84000", "0.70370", "0.00000", "0.00000"};
    EXPECT_EQ(ratios(), shown);
    press("Command28");
    press("Command3");  // "First Gear M": the first gear shown is the one held
    const QString first = ratios()[0];
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(),
              gearing::First_Gear_Needed(Shared.MPH, Shared.Tire_Width, Shared.Horse_Power, false));
    EXPECT_EQ(first, Fmt_F5(Shared.Trans_Ratios[0].To_Double()));
    EXPECT_NE(first, shown[0]);
    auto expect_shown = [&](const char* after) {
        EXPECT_EQ(text("Text17"), "11051.25") << after;
        EXPECT_EQ(ratios()[0], first) << after;
        EXPECT_EQ(ratios().mid(1), shown.mid(1)) << after;
    };
    expect_shown("the buttons");
    rt::Script().Start();
    ASSERT_TRUE(Run_Menu_Command("GEAR"));
    expect_shown("the menu command");
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    EXPECT_EQ(Shared.Metric_Flag, 1);
    expect_shown("Metric");
    rt::the<Main>().Menu_Click(QStringLiteral("Metric"));
    EXPECT_EQ(Shared.Metric_Flag, 0);
    expect_shown("Metric twice");
}

TEST_F(Gear_Window, OpeningFromTheMenuWarnsEveryTimeAndNeverTicksMetric) {
    for (int i = 0; i < 2; ++i) {
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command("GEAR"));
        EXPECT_EQ(rt::Script().shown.size(), 1u);
        EXPECT_EQ(rt::Script().shown[0].style & rt::vbInformation, rt::vbInformation);
        EXPECT_EQ(w().Check1->Value(), 0);
        EXPECT_TRUE(w().isVisible());
    }
}

// ------------------------------------------------------------ a typed 0 says what to change

// A press whose figure cannot be formed from what was typed, or falls outside
// its box's figures: the box other buttons read keeps its text and its value,
// a result box shown by the press with the design texts is left empty, and the
// press says once which input to change.
struct Zero_Row {
    const char* name;
    std::vector<Box_Text> typed;
    const char* button;
    const char* box;  // the box the press writes
    bool input;       // the box is read by other buttons: it keeps its text
    const char* message;
    double Shared_Values::*held = nullptr;  // the value that keeps its figure
    const char* saved = nullptr;            // the parameter-file key that keeps its line
    bool design_press = true;  // pressed first with the design texts (it shows a figure)
    int index = 0;             // of a ratio box ("Text2"), typed or written: the gear's element
    const char* gears = nullptr;  // typed into the 10th ratio box: the number of gears of a spread
};
void PrintTo(const Zero_Row& r, std::ostream* os) { *os << r.name; }

class Gear_Typed_Zero : public Gear_Window, public ::testing::WithParamInterface<Zero_Row> {
protected:
    // The program's start-up values: a rear gear ratio of 4.1 held, no ring gear.
    void SetUp() override {
        Gear_Window::SetUp();
        Set_Shared_Defaults();
    }
    // The line File > Write saves for a key now.
    QString saved_line(const char* key) {
        const pf::Write_Result file = pf::Build_Parameter_File();
        for (const QString& line : file.Lines)
            if (line.startsWith(QLatin1String(key) + QStringLiteral(" = "))) return line;
        return QStringLiteral("(no line)");
    }
    rt::TextBox* row_box(const Zero_Row& r) {
        return named(r.box, r.index);
    }
    // A box by name; a ratio box by the row's element.
    rt::TextBox* named(const char* name, int index) {
        return QLatin1String(name) == QLatin1String("Text2") ? w().Text2[size_t(index)] : box(name);
    }
};

TEST_P(Gear_Typed_Zero, SaysOnceWhatToChangeAndShowsNoFigureOutsideItsBox) {
    const Zero_Row& r = GetParam();
    // The press with the design texts shows a figure.
    if (r.design_press) {
        press(r.button);
        ASSERT_FALSE(row_box(r)->Text().isEmpty());
    }
    const QString shown = row_box(r)->Text();
    for (const Box_Text& t : r.typed)
        Typed(named(t.box, r.index), QString::fromLatin1(t.text));
    if (r.gears) Typed(w().Text2[9], QString::fromLatin1(r.gears));
    const double held = r.held ? Shared.*r.held : 0;
    const QString line = r.saved ? saved_line(r.saved) : QString();
    rt::Script().Start();
    press(r.button);
    EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(r.message)});
    EXPECT_EQ(row_box(r)->Text(), r.input ? shown : QString());
    if (r.held) {
        EXPECT_EQ(Shared.*r.held, held);
        EXPECT_NE(held, 0) << "a figure held before the press";
    }
    if (r.saved) {
        EXPECT_EQ(saved_line(r.saved), line);
    }
}

const Zero_Row Zero_Rows[] = {
    {"RingGearZero", {{"Text29", "0"}}, "Command7", "Text18", true, "Ring Gear and Pinion Gear must be greater than 0",
     &Shared_Values::Rear_Gear_Ratio, "Rear Gear Ratio"},
    {"GearRatioAtRpmZero", {{"Text17", "0"}}, "Command6", "Text18", true,
     "RPM must be greater than 0", &Shared_Values::Rear_Gear_Ratio,
     "Rear Gear Ratio"},
    {"SkipPadLapTimeZero", {{"Text32", "0"}}, "Command13", "Text33", false,
     "Track / Lap Time must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"SkipPadRadiusZero", {{"Text38", "0"}}, "Command13", "Text33", false,
     "Turn Radius and Track / Lap Time must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"AvgRateAccTrackSizeZero", {{"Text31", "0"}}, "Command19", "Text33", false,
     "Track Size must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"AvgRateAccLapTimeZero", {{"Text32", "0"}}, "Command19", "Text33", false,
     "Track / Lap Time must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"LateralAccRadiusZero", {{"Text38", "0"}}, "Command18", "Text33", false,
     "MPH and Turn Radius must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"LateralAccSpeedZero", {{"Text1", "0"}}, "Command18", "Text33", false,
     "MPH must be greater than 0", &Shared_Values::Skid_Pad_Gs},
    {"GearRpmSpeedZero", {{"Text1", "0"}}, "Command8", "Text39", false,
     "MPH must be greater than 0", &Shared_Values::New_RPM},
    {"GearRpmTireZero", {{"Text21", "0"}}, "Command8", "Text39", false,
     "Tire Diameter must be greater than 0", &Shared_Values::New_RPM},
    {"GearTireDiameterZero", {{"Text21", "0"}}, "Command9", "Text40", false,
     "Tire Diameter must be greater than 0"},
    {"GearTireNewRatioKept", {{"Text35", "0"}}, "Command9", "Text34", true,
     "New Tire Diameter must be greater than 0",
     &Shared_Values::New_Rear_Gear_Ratio},
    {"ConverterSlipRpmZero", {{"Text17", "0"}}, "Command21", "Text41", false,
     "RPM must be greater than 0",
     &Shared_Values::Converter_Slippage},
    {"EffectiveRatioRadiusZero", {{"Text73", "0"}}, "Command23", "Text74", false,
     "Tire Radius, Rear Gear Ratio and the 1st Trans Ratio must be greater than 0"},
    {"LapSpeedTimeNegative", {{"Text32", "-1"}}, "Command10", "Text1", true,
     "Track / Lap Time must be greater than 0", &Shared_Values::MPH},
    {"SpeedometerTimeZero", {{"Text32", "0"}}, "Command14", "Text1", true, "Track / Lap Time must be greater than 0",
     &Shared_Values::MPH},
    {"FirstGearSpeedZero", {{"Text1", "0"}}, "Command3", "Text2", true,
     "MPH must be greater than 0", nullptr, nullptr, true, 0},
    {"SpreadNinthGearZero", {{"Text2", "0"}}, "Command25", "Text75", true,
     "The 1st and the 9th Trans Ratios must be greater than 0", nullptr, nullptr, false, 8, "5"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Gear_Typed_Zero, ::testing::ValuesIn(Zero_Rows),
                         [](const ::testing::TestParamInfo<Zero_Row>& i) { return std::string(i.param.name); });

// A drop below 0 gives ratios below 0: every ratio box keeps its ratio and the
// press says what to change once.
TEST_F(Gear_Window, ARatioSeriesOfNegativeRatiosChangesNoRatio) {
    press("Command5");  // the ratios read, and shown as held
    const QStringList before = ratios();
    type({{"Text75", "-50"}});
    rt::Script().Start();
    press("Command24");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Trans Drop % and the 1st Trans Ratio must be greater than 0"});
    EXPECT_EQ(ratios(), before);
}

// Sprockets of no teeth give no primary ratio: the speeds in gear, which need
// it, are left empty and the press says which sprocket to change.
TEST_F(Gear_Window, APrimaryDriveOfNoSprocketSaysSoAndShowsNoSpeed) {
    w().Check2->Set_Value(1);
    type({{"Text60", "0"}});
    rt::Script().Start();
    press("Command1");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Front Sprocket and Rear Sprocket must be greater than 0"});
    EXPECT_EQ(text("Text62"), "");
    EXPECT_EQ(label(30), "");
    EXPECT_EQ(label(13), "");
}

}  // namespace
