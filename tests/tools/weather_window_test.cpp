// The weather window driven through its boxes and buttons.
#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/unit_factors.h"
#include "common/unit_switch.h"
#include "test_support.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "tools/weather.h"
#include "tools/weather_window.h"

namespace {

class Weather_Window : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
    }
    Form7& w() { return rt::the<Form7>(); }
    rt::TextBox* box(const char* name) {
        auto* b = rt::Control<rt::TextBox>(&w(), QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    std::string text(const char* name) { return box(name)->Text().toStdString(); }
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    void press(const char* name) {
        auto* b = rt::Control<rt::CommandButton>(&w(), QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    void expect(const std::vector<Box_Text>& boxes, const std::string& what = {}) {
        for (const Box_Text& b : boxes) EXPECT_EQ(text(b.box), b.text) << b.box << " " << what;
    }
    void Expect_No_Bad_Number() {
        for (rt::TextBox* b : w().findChildren<rt::TextBox*>()) {
            EXPECT_FALSE(b->Text().contains("inf", Qt::CaseInsensitive)) << b->objectName().toStdString();
            EXPECT_FALSE(b->Text().contains("nan", Qt::CaseInsensitive)) << b->objectName().toStdString();
        }
    }
};

TEST_F(Weather_Window, LayoutAndDesignTexts) {
    EXPECT_EQ(w().Caption(), "Weather / Pulley Ratio - Calculator");
    // The temperature and the horsepower show the figures the program holds, in
    // their format; the other boxes their window's own figures, in their formats too.
    expect({{"Text10", "29.92"}, {"Text11", "59.0"}, {"Text12", "5.0"}, {"Text1", "29.62"}, {"Text3", "60.0"},
            {"Text4", "25.0"}, {"Text8", "33.33"}, {"Text9", "80.0"}, {"Text19", "0.082"}, {"Text21", "0.033"},
            {"Text15", "555.0"}, {"Text26", "5.25"}, {"Text28", "6.25"}, {"Text27", "7.25"}, {"Text29", "7.25"},
            {"Text39", "29.92"}});
    EXPECT_TRUE(w().Option1[0]->Value());
    EXPECT_EQ(w().Option1[1]->text(), "60 Deg");
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_FALSE(w().Text78->isVisible());
    // Result boxes take no typing.
    for (const char* name : {"Text13", "Text5", "Text24", "Text43", "Text47", "Text18", "Text30", "Text20"})
        EXPECT_TRUE(box(name)->Locked()) << name;
    EXPECT_FALSE(box("Text39")->Locked());
    // Each box's caption is element N of Label1 for box TextN.
    auto* caption = rt::Control_Element<rt::Label>(&w(), "Label1", 39);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Std Barometric Pressure");
    EXPECT_EQ(rt::Control_Element<rt::Label>(&w(), "Label1", 10)->text(), "Barometric Pressure");
    EXPECT_EQ(rt::Control_Element<rt::Label>(&w(), "Label1", 32)->text(), "% Change");
    const char* captions[] = {"Change &Temp", "Change &Humidity", "Change &Barometer", "Change &Altitude", "&VP DP DC",
                              "Jet &Size", "&Metering Rod", "&Air Density", "&Pulley Ratio", "&Bypass Jet Size",
                              "&Estimate BP Altitude", "Jet Text Report", "Jet Size W MR", "&Quit"};
    for (const char* c : captions) {
        bool found = false;
        for (auto* b : w().findChildren<rt::CommandButton*>()) found = found || b->Caption() == c;
        EXPECT_TRUE(found) << c;
    }
    // A minus sign only in the temperature boxes.
    box("Text11")->Set_Text("");
    box("Text11")->Type_Text("-5");
    box("Text12")->Set_Text("");
    box("Text12")->Type_Text("-5");
    EXPECT_EQ(text("Text11"), "-5");
    EXPECT_EQ(text("Text12"), "5");
}

TEST_F(Weather_Window, VapourPressureDewPointAndCorrections) {
    press("Command5");
    expect({{"Text13", "0.025153"}, {"Text17", "0.503061"}, {"Text14", "-11.8231"}, {"Text5", "0.99892"},
            {"Text35", "0.99985"}, {"Text38", "0.99988"}, {"Text23", "0.94499"}, {"Text24", "0.95445"},
            {"Text7", "0.95736"}, {"Text25", "0.98458"}, {"Text16", "99.91593"}, {"Text2", "0.076501"},
            {"Text6", "10.21796"}, {"Text33", "29.89484"}, {"Text34", "0.0"}, {"Text36", "28.73804"},
            {"Text37", "10.86080"}, {"Text40", "3.66"}, {"Text41", "59.4364"}, {"Text42", "59.16487"},
            {"Text43", "0.07638"}, {"Text44", "8.57808"}, {"Text45", "0.96122"}, {"Text46", "0.99988"},
            {"Text47", "3.74"}});
    EXPECT_NEAR(Shared.Dyno_Correction, 0.954449, 1e-6);
    EXPECT_EQ(Fmt_Max8(Shared.Air_Density), "0.076501");

    // A hot, humid day.
    type({{"Text10", "28.5"}, {"Text11", "90"}, {"Text12", "60"}});
    press("Command5");
    expect({{"Text14", "74.21050"}, {"Text24", "1.0827"}, {"Text5", "1.14457"}, {"Text25", "1.02684"},
            {"Text2", "0.068004"}, {"Text6", "3978.933"}, {"Text34", "1339.275"}, {"Text40", "134.00"}});

    // "60 Deg" moves the density percent and the altitudes, not the factors.
    type({{"Text10", "29.92"}, {"Text11", "59"}, {"Text12", "5.0"}});
    w().Option1[1]->Set_Value(true);
    press("Command5");
    expect({{"Text16", "100.1084"}, {"Text36", "-37.1585"}, {"Text24", "0.95445"}, {"Text5", "0.99892"}});

    // No humidity: the formulas work with almost none; the humidity held is the
    // 0 typed, shown in its box's format.
    type({{"Text12", "0"}});
    press("Command5");
    expect({{"Text12", "0.0"}, {"Text14", "-319.556"}, {"Text13", "0.0"}});
    EXPECT_EQ(Shared.Humidity, 0);
    Expect_No_Bad_Number();
}

TEST_F(Weather_Window, ABarometerWithoutDryAirLeavesEveryFigureOfItEmptyAndSaysWhy) {
    // A barometer at or below the vapour pressure (0.025153 at 59 F and 5 %): no
    // dry air. "&VP DP DC" says so once and shows only the vapour pressures and the
    // dew point; every other figure, never one of the press before, is empty.
    const char* const of_the_barometer[] = {"Text5",  "Text35", "Text38", "Text23", "Text7",  "Text24",
                                            "Text25", "Text16", "Text2",  "Text6",  "Text33", "Text34",
                                            "Text36", "Text37", "Text40", "Text41", "Text42", "Text43",
                                            "Text44", "Text45", "Text46", "Text47"};
    for (const char* P : {"0", "0.025", "0.0251", "-1"}) {
        type({{"Text10", "29.92"}});
        press("Command5");
        for (const char* b : of_the_barometer) ASSERT_NE(text(b), "") << b;
        const double held = Shared.Dyno_Correction;
        type({{"Text10", P}});
        rt::Script().Start();
        press("Command5");
        ASSERT_EQ(rt::Script().Messages().size(), 1) << P;
        EXPECT_EQ(rt::Script().Messages().front().toStdString(),
                  "No dry air: the Barometric Pressure must be greater than its Vapor Pressure (0.025153). The "
                  "figures that need dry air are left empty.");
        // The refused press shows no figure, not even the vapour pressures that
        // need no barometer.
        expect({{"Text13", ""}, {"Text17", ""}, {"Text14", ""}, {"Text10", P}}, P);
        for (const char* b : of_the_barometer) EXPECT_EQ(text(b), "") << P << " " << b;
        EXPECT_EQ(Shared.Dyno_Correction, held) << P;
        // "&Air Density" the same: its two densities empty, said once.
        type({{"Text10", "29.92"}});
        press("Command8");
        type({{"Text10", P}});
        rt::Script().Start();
        press("Command8");
        EXPECT_EQ(rt::Script().Messages().size(), 1) << P;
        expect({{"Text2", ""}, {"Text43", ""}, {"Text13", ""}}, P);
    }
    // Just above it the air has figures again, but the Super Flow grains, which
    // take the saturated air's pressure (0.503 inHg) from the barometer, would
    // fall below 0: the press says why, once, and shows none of its figures.
    type({{"Text10", "0.03"}});
    rt::Script().Start();
    press("Command5");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Barometric Pressure must be greater than the Satura. Vapor "
                                                   "Pressure for the Super Flow Grains of Water"});
    EXPECT_EQ(text("Text47"), "");
    EXPECT_EQ(text("Text5"), "");
    EXPECT_EQ(text("Text33"), "");
    Expect_No_Bad_Number();
}

TEST_F(Weather_Window, JetsNeedDryAirInBothStates) {
    // The density ratio divides the dry air of the new state by that of the old:
    // without dry air in either there is no ratio. With both barometers at 0 the
    // two negative dry-air pressures gave a ratio near 1 and a jet size; now each
    // jet button says which barometer is short, once, and its size box is empty.
    const struct {
        Box_Text typed;
        const char* which;
    } cases[] = {{{"Text10", "0"}, "Barometric Pressure"}, {{"Text1", "0"}, "Barometric Pressure New"}};
    for (const auto& c : cases) {
        for (const char* button : {"Command6", "Command10", "Command7", "Command13"}) {
            type({{"Text10", "29.92"}, {"Text1", "29.62"}});
            press(button);
            const char* size_box = QByteArray(button) == "Command7" ? "Text22" : "Text20";
            ASSERT_NE(text(size_box), "") << button;
            type({c.typed});
            rt::Script().Start();
            press(button);
            ASSERT_EQ(rt::Script().Messages().size(), 1) << button << " " << c.which;
            EXPECT_TRUE(rt::Script().Messages().front().startsWith(QStringLiteral("No dry air: the ") + c.which +
                                                                   " must be greater than its Vapor Pressure ("))
                << rt::Script().Messages().front().toStdString();
            EXPECT_EQ(text(size_box), "") << button << " " << c.which;
        }
    }
    type({{"Text10", "0"}, {"Text1", "0"}});
    rt::Script().Start();
    press("Command6");
    EXPECT_EQ(rt::Script().Messages().size(), 1) << "the first state short is said, once";
    EXPECT_EQ(text("Text20"), "");
    Expect_No_Bad_Number();
}

TEST_F(Weather_Window, ATemperatureTheVapourFormulaCannotTakeLeavesEveryFigureOfItEmpty) {
    // At -395.9 F the vapour-pressure form is past its pole (-237.7 C); at or below
    // absolute zero it gives no pressure either. Every figure that needs the vapour
    // pressure is empty on every run, never one of the 59 F day before; the press
    // is refused, so not even the pressure altitude, which needs the barometer
    // alone, is shown.
    const char* const results[] = {"Text13", "Text17", "Text14", "Text5",  "Text35", "Text38", "Text23", "Text24",
                                   "Text7",  "Text25", "Text16", "Text2",  "Text6",  "Text33", "Text36", "Text37",
                                   "Text40", "Text41", "Text42", "Text43", "Text44", "Text45", "Text46", "Text47"};
    for (const char* t : {"-395.9", "-460", "-459.67", "-500"}) {
        type({{"Text11", "59"}});
        press("Command5");
        for (const char* b : results) ASSERT_NE(text(b), "") << t << " " << b;
        type({{"Text11", t}});
        for (int run = 1; run <= 2; ++run) {
            rt::Script().Start();
            press("Command5");
            // Said once: the temperature to change.
            EXPECT_EQ(rt::Script().Messages().size(), 1) << t << " run " << run;
            EXPECT_TRUE(rt::Script().Messages().value(0).contains(QLatin1String("Temperature"))) << t;
            for (const char* b : results) EXPECT_EQ(text(b), "") << t << " run " << run << " " << b;
            EXPECT_EQ(text("Text34"), "") << t << " run " << run;
            EXPECT_EQ(text("Text11"), t) << "the input keeps its text";
        }
        // "&Air Density" the same.
        type({{"Text11", "59"}});
        press("Command8");
        type({{"Text11", t}});
        press("Command8");
        for (const char* b : {"Text13", "Text17", "Text43", "Text2"}) EXPECT_EQ(text(b), "") << t << " " << b;
    }
    Expect_No_Bad_Number();
}

TEST_F(Weather_Window, AJetReportAtATemperatureTheVapourFormulaCannotTakeListsNoSizes) {
    w().Show();
    struct Case {
        const char* temperature;
        const char* new_temperature;
    };
    for (const Case& c : {Case{"-460", "59"}, Case{"59", "-460"}, Case{"-395.9", "59"}}) {
        type({{"Text11", "59"}, {"Text3", "59"}});
        press("Command12");
        type({{"Text11", c.temperature}, {"Text3", c.new_temperature}});
        for (int run = 1; run <= 2; ++run) {
            press("Command12");
            const QStringList lines = w().Text78->Text().split(QRegularExpression("\r\n|\n"));
            const bool old_fails = QByteArray(c.temperature) != "59";
            EXPECT_EQ(lines.contains("Vapor Pressure = "), old_fails) << c.temperature << " run " << run;
            EXPECT_EQ(lines.contains("New Vapor Pressure = "), !old_fails) << c.temperature << " run " << run;
            EXPECT_EQ(lines.indexOf(QRegularExpression("^0\\.\\d{4} - ")), -1) << c.temperature << " run " << run;
            for (const QString& l : lines) EXPECT_LT(l.size(), 70) << l.toStdString();
            QTest::keyClick(w().Text78, 'x');
        }
        // The jet buttons find no size either.
        type({{"Text20", "0.09"}});
        press("Command6");
        EXPECT_EQ(text("Text20"), "") << c.temperature;
    }
}

TEST_F(Weather_Window, AirDensityButtonWritesOnlyTheDensities) {
    press("Command8");
    expect({{"Text2", "0.076501"}, {"Text43", "0.07638"}, {"Text5", ""}, {"Text24", ""}, {"Text14", ""}});
}

TEST_F(Weather_Window, HorsepowerChangesAndTheBarometerAtAltitude) {
    const std::pair<const char*, const char*> cases[] = {
        {"Command1", "-1.06730"}, {"Command2", "-4.44"}, {"Command3", "-5.56484"}, {"Command4", "-0.90656"}};
    for (auto [button, shown] : cases) {
        press(button);
        EXPECT_EQ(text("Text18"), shown) << button;
    }
    EXPECT_EQ(Fmt_Max8(Shared.Horse_Power_Increase), "-0.90656");
    type({{"Text3", "59"}});
    press("Command1");
    EXPECT_EQ(text("Text18"), "0.0");

    press("Command11");
    EXPECT_EQ(text("Text10"), "29.88397");
    w().Option1[1]->Set_Value(true);
    press("Command11");
    EXPECT_EQ(text("Text10"), "29.88404");
    w().Option1[0]->Set_Value(true);
    type({{"Text8", "5000"}});
    press("Command11");
    EXPECT_EQ(text("Text10"), "24.89477");
    EXPECT_EQ(Fmt_Max8(Shared.Barometric_Pressure), "24.89477");
}

// The results a button shows are read back by the next button with every digit
// they hold, not as the box shows them cut.
TEST_F(Weather_Window, ResultsAreReadBackAsHeld) {
    press("Command4");  // "Change Altitude"
    const double increase = Shared.Horse_Power_Increase;
    ASSERT_EQ(text("Text18"), "-0.90656");
    ASSERT_NE(increase, -0.90656);
    press("Command5");  // "VP DP DC" reads every box
    EXPECT_EQ(Shared.Horse_Power_Increase, increase);
    EXPECT_EQ(text("Text34"), Fmt_Max8(Shared.Pressure_Altitude).toStdString());
    const double held[] = {Shared.Vapor_Pressure,   Shared.Saturation_Vapor_Pressure, Shared.Dew_Point,
                           Shared.Air_Density,      Shared.Density_Altitude,          Shared.Pressure_Altitude};
    press("Command4");
    const double read[] = {Shared.Vapor_Pressure,   Shared.Saturation_Vapor_Pressure, Shared.Dew_Point,
                           Shared.Air_Density,      Shared.Density_Altitude,          Shared.Pressure_Altitude};
    for (size_t i = 0; i < std::size(held); ++i) EXPECT_EQ(read[i], held[i]) << i;
    EXPECT_EQ(Shared.Horse_Power_Increase, increase);
}

TEST_F(Weather_Window, PulleyRatio) {
    press("Command9");
    expect({{"Text30", "0.724138"}, {"Text31", "0.862069"}, {"Text32", "-19.0476"}});
    EXPECT_EQ(Shared.New_Crank_Pulley, 6.25);
    // An empty, zero or negative diameter: a message, and the ratios it cannot
    // give left empty.
    for (const char* bad : {"", "0", "-7.25"}) {
        rt::Script().Start();
        type({{"Text27", bad}, {"Text28", "9"}});
        press("Command9");
        ASSERT_EQ(rt::Script().shown.size(), 1u) << bad;
        EXPECT_EQ(rt::Script().shown[0].title, Shared.App_Title);
        expect({{"Text30", ""}, {"Text31", ""}, {"Text32", ""}}, bad);
        // A refused press used nothing: the new crank pulley typed keeps its box's
        // figure and holds the value it held.
        EXPECT_EQ(Shared.New_Crank_Pulley, 6.25) << bad;
        EXPECT_EQ(text("Text28"), "9") << bad;
        type({{"Text27", "7.25"}, {"Text28", "6.25"}});
    }
}

TEST_F(Weather_Window, JetsAndMeteringRods) {
    press("Command6");
    EXPECT_EQ(text("Text20"), "0.081364");
    press("Command10");
    EXPECT_EQ(text("Text20"), "0.082641");
    press("Command13");
    EXPECT_EQ(text("Text20"), "0.081467");
    EXPECT_EQ(Fmt_Max8(Shared.Jet_Size_New), "0.081467");
    press("Command7");
    EXPECT_EQ(text("Text22"), "0.034294");
    // Unchanged air: the old jet and rod.
    type({{"Text1", "29.92"}, {"Text3", "59"}, {"Text4", "5.0"}});
    press("Command6");
    EXPECT_EQ(text("Text20"), "0.082");
    press("Command7");
    EXPECT_EQ(text("Text22"), "0.033");
    // Air so much denser that the jet alone is too small: no rod.
    type({{"Text1", "90"}});
    press("Command7");
    EXPECT_EQ(text("Text22"), "");
    Expect_No_Bad_Number();
}

TEST_F(Weather_Window, JetReport) {
    w().Show();
    press("Command12");
    ASSERT_TRUE(w().Text78->isVisible());
    const QStringList lines = w().Text78->Text().split(QRegularExpression("\r\n|\n"));
    EXPECT_TRUE(lines.contains("New Vapor Pressure = 0.130328"));
    EXPECT_TRUE(lines.contains("Temperature = 59.0"));
    EXPECT_TRUE(lines.contains("Original Jet Size = 0.082 - Original Metering Rod Size = 0.033"));
    EXPECT_TRUE(lines.contains(" Size    Rod Size"));  // markers are not shown
    const int first = int(lines.indexOf("0.0750 - 0.00878"));
    const int last = int(lines.indexOf("0.1060 - 0.07542"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(last - first, 31);
    EXPECT_EQ(lines[first - 1], " Size    Rod Size");
    // The headings are kept for printing.
    EXPECT_TRUE(Report_Box_Text(w().Text78).contains(" Size    Rod Size_\r\n"));
    // Any key hides the box and empties the report.
    QTest::keyClick(w().Text78, 'x');
    EXPECT_FALSE(w().Text78->isVisible());
    EXPECT_TRUE(Shared.Report_Text.isEmpty());
}

TEST_F(Weather_Window, JetReportSaveKeyOffersTheFile) {
    w().Show();
    press("Command12");
    rt::Script().Start();
    QTest::keyClick(w().Text78, '.');  // the dialog is cancelled: "File Not Saved"
    ASSERT_GE(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Save);
    EXPECT_FALSE(w().Text78->isVisible());
}

TEST_F(Weather_Window, JetReportRefusesJetsItCannotList) {
    for (const char* jet : {"0", "20"}) {
        rt::Script().Start();
        type({{"Text19", jet}});
        press("Command12");
        EXPECT_EQ(rt::Script().shown.size(), 1u) << jet;
        EXPECT_FALSE(w().Text78->isVisible()) << jet;
    }
}

TEST_F(Weather_Window, MetricThereAndBack) {
    press("Command5");
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    expect({{"Text10", "1013.207"}, {"Text1", "1003.048"}, {"Text11", "15.0"}, {"Text3", "15.55555"},
            {"Text8", "10.15898"}, {"Text9", "24.384"}, {"Text15", "413.8634"}, {"Text19", "2.0828"},
            {"Text21", "0.8382"}, {"Text39", "1013.207"}});
    // Boxes without a unit keep their texts.
    expect({{"Text24", "0.95445"}, {"Text26", "5.25"}, {"Text43", "0.07638"}});
    EXPECT_EQ(text("Text33"), Fmt_Max8(29.89484 * units::factor::Millibar_Per_Inch_Mercury).toStdString());
    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // Every box shows again what it showed before the switch.
    expect({{"Text10", "29.92"}, {"Text11", "59.0"}, {"Text3", "60.0"}, {"Text8", "33.33"},
            {"Text15", "555.0"}, {"Text19", "0.082"}, {"Text26", "5.25"}, {"Text24", "0.95445"}});
}

TEST_F(Weather_Window, MetricCalculationsGiveTheUSFiguresInMetricUnits) {
    w().Check1->Set_Value(1);
    press("Command1");
    // 555 hp x (519 / 520 - 1) = -1.0673077 hp = -0.7958912 kW, cut to the box.
    EXPECT_EQ(text("Text18"), "-0.79589");
    press("Command5");
    expect({{"Text24", "0.95445"}, {"Text5", "0.99892"}});  // the factors do not change
    EXPECT_NEAR(Num(box("Text14")->Text()), (-11.8231 - 32) * 5 / 9, 1e-4);
    EXPECT_NEAR(Num(box("Text13")->Text()), 0.025153 * units::factor::Millibar_Per_Inch_Mercury, 1e-4);
    EXPECT_NEAR(Num(box("Text2")->Text()), 0.076501 * units::factor::Kg_M3_Per_Lb_Ft3, 1e-4);
    press("Command6");
    EXPECT_NEAR(Num(box("Text20")->Text()), 0.081364 * 25.4, 1e-4);
    press("Command11");
    EXPECT_NEAR(Num(box("Text10")->Text()), 29.88397 * units::factor::Millibar_Per_Inch_Mercury, 2e-3);
    press("Command4");
    EXPECT_NEAR(Num(box("Text18")->Text()), -0.90656 * units::factor::KW_Per_HP, 1e-3);
}

// The power and the air density go to metric by the program's exact factors: a
// horsepower is 550 ft-lbf/s (0.74569987 kW), a pound per cubic foot 0.45359237 kg
// in 0.3048^3 m^3 (16.01846 kg/m^3).
TEST_F(Weather_Window, PowerAndAirDensityConvertByTheExactFactors) {
    type({{"Text2", "0.076501"}});
    Shared.Air_Density = 0.076501;
    w().Check1->Set_Value(1);
    expect({{"Text15", "413.8634"}, {"Text2", "1.225428"}});
    EXPECT_EQ(text("Text15"), Fmt_Max8(555 * units::factor::KW_Per_HP).toStdString());
    EXPECT_EQ(Shared.Horse_Power, 555 * units::factor::KW_Per_HP);
    EXPECT_EQ(weather::Metric_Of(weather::Unit::Power, 555), 555 * units::factor::KW_Per_HP);
    EXPECT_EQ(weather::Metric_Of(weather::Unit::Density, 0.076501), 0.076501 * units::factor::Kg_M3_Per_Lb_Ft3);
    EXPECT_EQ(weather::US_Of(weather::Unit::Power, 413.8634), 413.8634 / units::factor::KW_Per_HP);
}

TEST_F(Weather_Window, CreatedInMetricModeShowsMetricAndATickedBox) {
    ASSERT_TRUE(units::Switch_To(1));
    Shared.Barometric_Pressure = 1000;
    // Every box shows the figure the program holds, in metric units (the switch
    // converted them before the window was created).
    expect({{"Text10", "1000.0"}, {"Text1", "1003.048"}, {"Text11", "15.0"}, {"Text19", "2.0828"},
            {"Text39", "1013.207"}, {"Text26", "5.25"}});
    EXPECT_EQ(w().Check1->Value(), 1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(Shared.Barometric_Pressure, 1000);  // converted once, by the window that switched
    // Clearing the box takes the program back to US units.
    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text19"), "0.082");
}

TEST_F(Weather_Window, AnotherWindowsMetricBoxConvertsThisWindowOnce) {
    w();
    rt::the<Form1>().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(w().Check1->Value(), 1);
    expect({{"Text10", "1013.207"}, {"Text11", "15.0"}, {"Text19", "2.0828"}, {"Text24", ""}});
    // Ticking this box again changes nothing; clearing it takes every window back.
    w().Check1->Set_Value(1);
    EXPECT_EQ(text("Text10"), "1013.207");
    w().Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(rt::the<Form1>().Check1->Value(), 0);
    EXPECT_EQ(text("Text10"), "29.92");  // as it was
}

TEST_F(Weather_Window, QuitReturnsToUSUnitsAndHides) {
    w().Show();
    w().Check1->Set_Value(1);
    w().subend->Press();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(text("Text10"), "29.92");  // as it was
}

TEST_F(Weather_Window, MenuCommandFillsAndShows) {
    Start_Program();
    rt::Script().Start();
    Shared.Temperature = 77;
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(text("Text11"), "77.0");
    EXPECT_EQ(Shared.Form_Key, "Weather");
    ASSERT_FALSE(rt::Script().shown.empty());  // the metric warning
    EXPECT_TRUE(rt::Script().shown[0].text.contains("metric conversions"));
}

TEST_F(Weather_Window, HelpLineFollowsTheMouse) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w().Command9, &enter);
    EXPECT_TRUE(w().Label7->text().startsWith("Calculate Pulley Drive Ratio and % Change in Drive Ratio"));
    EXPECT_FALSE(w().Label7->isHidden());
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w(), &over);
    EXPECT_TRUE(w().Label7->isHidden());
    QApplication::sendEvent(w().Text33, &over);
    EXPECT_EQ(w().Label7->text(), "This is the above Barometeric Pressure at your location Uncorreted for Altitude "
                                  "with Vapor Pressure removed.");
    EXPECT_FALSE(w().Label7->isHidden());
}

// A humidity below 0 read from a file: "&VP DP DC" refuses the air, says so once,
// and leaves no vapour pressure or dew point of the earlier air beside it.
TEST_F(Weather_Window, ARefusedHumidityFromAFileLeavesNoEarlierVaporPressureOrDewPoint) {
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    press("Command5");
    for (const char* b : {"Text13", "Text14", "Text17", "Text2", "Text5"}) ASSERT_NE(text(b), "") << b;
    ASSERT_EQ(pf::Read_Parameter_Lines({"Humidity = -1.0"}), pf::Read_End::Completed);
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));  // fills the humidity box from the value read
    ASSERT_EQ(Shared.Humidity, -1.0);
    rt::Script().Start();
    press("Command5");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Humidity must not be less than 0, and the Barometric Pressure and the Temperature must "
                          "leave air: a pressure above 0, a temperature above absolute zero."});
    for (const char* b : {"Text13", "Text14", "Text17", "Text2", "Text5", "Text33", "Text40"})
        EXPECT_EQ(text(b), "") << b;
    EXPECT_EQ(Shared.Humidity, -1.0);
}

// A metering rod larger than its jet leaves no opening: the jet report lists no
// jet with a rod larger than itself, and says once what to change; the rod and
// jet buttons show no size for it.
TEST_F(Weather_Window, ARodLargerThanItsJetListsNoRodAndSaysSo) {
    type({{"Text21", "0.2"}});
    rt::Script().Start();
    press("Command12");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"No Jet Size leaves room for the Metering Rod Size: lower the Metering Rod Size."});
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d*\\.\\d+) - (\\d*\\.\\d+)\\s*$"));
    int rows = 0;
    for (const QString& line : Shared.Report_Text.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) continue;
        ++rows;
        EXPECT_LT(m.captured(2).toDouble(), m.captured(1).toDouble()) << line.toStdString();
    }
    EXPECT_EQ(rows, 0);
    EXPECT_FALSE(Shared.Report_Text.contains(QStringLiteral("0.0570 - 0.18977")));

    for (const char* button : {"Command7", "Command13"}) {
        rt::Script().Start();
        press(button);
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"Metering Rod Size must be less than the Jet Size, and not less than 0"})
            << button;
    }
    EXPECT_EQ(text("Text22"), "");
    EXPECT_EQ(text("Text20"), "");

    // A rod narrower than its jet lists every row with a rod narrower than its jet.
    type({{"Text21", "0.033"}});
    rt::Script().Start();
    press("Command12");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    rows = 0;
    for (const QString& line : Shared.Report_Text.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) continue;
        ++rows;
        EXPECT_LT(m.captured(2).toDouble(), m.captured(1).toDouble()) << line.toStdString();
    }
    EXPECT_GT(rows, 0);
}

// A barometer of 0: "Change &Barometer" gives no change of power and says which
// input to change; "&Estimate BP Altitude" far above the air keeps the barometer.
TEST_F(Weather_Window, NoBarometerGivesNoHorsepowerChangeAndSaysSo) {
    press("Command3");
    ASSERT_NE(text("Text18"), "");
    type({{"Text10", "0"}});
    rt::Script().Start();
    press("Command3");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Barometric Pressure must be greater than 0"});
    EXPECT_EQ(text("Text18"), "");

    type({{"Text10", "29.92"}, {"Text8", "999999"}});
    const double held = Shared.Barometric_Pressure;
    rt::Script().Start();
    press("Command11");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Std Barometric Pressure must be greater than 0, and the Altitude low enough to leave a "
                          "Barometric Pressure above 0"});
    EXPECT_EQ(text("Text10"), "29.92");
    EXPECT_EQ(Shared.Barometric_Pressure, held);
}

// The standard barometer is the barometer of a standard day at sea level: a
// figure no air at sea level reads (0, a millionth, a million inHg) would give
// altitudes no air has (a millionth gave a pressure altitude of -14170953 ft, 0
// left the altitudes empty with no word). Both buttons that read it refuse it,
// naming the box; nothing of the press before stays beside the refusal, and the
// barometer "&Estimate BP Altitude" solves keeps its figure.
TEST_F(Weather_Window, AStandardBarometerNoAirAtSeaLevelReadsIsRefusedByName) {
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    const QString US_Range =
        QStringLiteral("Std Barometric Pressure must be a barometer of air at sea level: from 25 to 35 inHg");
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"0", US_Range},
        {"999999999", US_Range},
        {"0.000000001", US_Range},
        {"24.99", US_Range},
        {"35.01", US_Range},
        {"", QStringLiteral("Enter a number in the Std Barometric Pressure box")},
    };
    for (const auto& c : cases) {
        type({{"Text39", "29.92"}});
        press("Command5");
        ASSERT_EQ(text("Text34"), "0.0") << c.typed;
        const double altitude = Shared.Pressure_Altitude, density_altitude = Shared.Density_Altitude;
        type({{"Text39", c.typed}});
        for (const char* button : {"Command5", "Command11"}) {
            rt::Script().Start();
            press(button);
            EXPECT_EQ(rt::Script().Messages(), QStringList{c.message}) << c.typed << " " << button;
        }
        for (const char* b : {"Text34", "Text6", "Text36", "Text37", "Text44", "Text5", "Text2", "Text13"})
            EXPECT_EQ(text(b), "") << c.typed << " " << b;
        EXPECT_EQ(text("Text10"), "29.92") << c.typed;
        EXPECT_EQ(Shared.Pressure_Altitude, altitude) << c.typed;
        EXPECT_EQ(Shared.Density_Altitude, density_altitude) << c.typed;
        EXPECT_EQ(w().Std_Barometric_Pressure, 29.92) << c.typed;
        EXPECT_EQ(text("Text39"), c.typed);  // the typed text stays
    }
    // The ends of the range are barometers of air: the pressure altitude of 29.92
    // inHg on a day of 25 inHg is 145442.16 x (1 - (29.92 / 25)^(1 / 5.256)).
    for (const auto& [typed, altitude] : {std::pair{"25", -5057.183}, std::pair{"35", 4275.394}}) {
        type({{"Text39", typed}});
        rt::Script().Start();
        press("Command5");
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << typed;
        EXPECT_NEAR(box("Text34")->Text().toDouble(), altitude, 0.01) << typed;
    }
    // In metric units the box holds millibar, and the message says so.
    type({{"Text39", "29.92"}});
    w().Check1->Set_Value(1);
    ASSERT_EQ(text("Text39"), "1013.207");
    type({{"Text39", "0"}});
    rt::Script().Start();
    press("Command5");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Std Barometric Pressure must be a barometer of air at sea level: from 846.6 to 1185.2 "
                          "millibar"});
    // 1013.207 millibar typed is a hair below the standard 29.92 inHg: a pressure
    // altitude of a few thousandths of a foot.
    type({{"Text39", "1013.207"}});
    rt::Script().Start();
    press("Command5");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NEAR(Num(box("Text34")->Text()), 0, 0.01);
}

// A barometer so high that the correction factors fall below 0 (above about 192
// inHg) is air no figure of "&VP DP DC" can weigh: the press names the barometer
// once and shows none of its figures (a barometer of 999999999 showed a pressure altitude
// of -3782856 ft beside the refusal).
TEST_F(Weather_Window, ABarometerTheCorrectionsCannotTakeLeavesEveryFigureEmpty) {
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    for (const char* barometer : {"999999999", "500"}) {
        type({{"Text10", "29.92"}});
        press("Command5");
        ASSERT_EQ(text("Text34"), "0.0");
        const double altitude = Shared.Pressure_Altitude, density = Shared.Air_Density;
        type({{"Text10", barometer}});
        rt::Script().Start();
        press("Command5");
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"Barometric Pressure is too high for the Dyno Correction Factors: they fall to 0 or "
                              "below -- enter a lower Barometric Pressure"})
            << barometer;
        for (const char* b : {"Text2", "Text5", "Text6", "Text7", "Text13", "Text14", "Text16", "Text17", "Text23",
                              "Text24", "Text25", "Text33", "Text34", "Text35", "Text36", "Text37", "Text38", "Text40",
                              "Text41", "Text42", "Text43", "Text44", "Text45", "Text46", "Text47"})
            EXPECT_EQ(text(b), "") << barometer << " " << b;
        EXPECT_EQ(Shared.Pressure_Altitude, altitude) << barometer;
        EXPECT_EQ(Shared.Air_Density, density) << barometer;
    }
    // 150 inHg still leaves every factor above 0.
    type({{"Text10", "150"}});
    rt::Script().Start();
    press("Command5");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_NE(text("Text24"), "");
}

// The horsepower changes refuse the air their sibling buttons refuse (a
// temperature not above absolute zero, a humidity below 0, a barometer of 0 or
// less, an altitude above the air), and a loss greater than the engine: each says
// which input to change, leaves "HP Increase" empty and takes none of the figures
// it refused.
TEST_F(Weather_Window, AHorsepowerChangeRefusesAirThatIsNoneAndLossesPastTheEngine) {
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        const char* message;
    } cases[] = {
        {{{"Text8", "100"}, {"Text9", "200000"}},
         "Command4",
         "Altitude New must be low enough to leave a Barometric Pressure above 0"},
        {{{"Text8", "150000"}, {"Text9", "80"}},
         "Command4",
         "Altitude must be low enough to leave a Barometric Pressure above 0"},
        // (100 - 40000) / 1000 x 555 x 0.035 = -775.06 from 555 hp.
        {{{"Text8", "100"}, {"Text9", "40000"}},
         "Command4",
         "HP Increase would lose more than the HorsePower (3.5 % per 1000 ft): bring Altitude New nearer to Altitude"},
        {{{"Text11", "-460"}}, "Command2", "Temperature must be above absolute zero"},
        {{{"Text11", "-500"}}, "Command1", "Temperature must be above absolute zero"},
        {{{"Text3", "-459.67"}}, "Command1", "Temperature New must be above absolute zero"},
        {{{"Text12", "-1"}}, "Command2", "Humidity must not be less than 0"},
        {{{"Text4", "-0.5"}}, "Command2", "Humidity New must not be less than 0"},
        {{{"Text1", "0"}}, "Command3", "Barometric Pressure New must be greater than 0"},
        {{{"Text10", "-1"}}, "Command3", "Barometric Pressure must be greater than 0"},
        {{{"Text15", "-1"}}, "Command1", "HorsePower must not be less than 0"},
        {{{"Text15", "-1"}}, "Command4", "HorsePower must not be less than 0"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.button) + " " + c.typed[0].box + " " + c.typed[0].text;
        Reset_Program();
        Set_Shared_Defaults();
        ASSERT_TRUE(Run_Menu_Command("WEATHER"));
        press(c.button);  // a good press from the opening texts
        ASSERT_NE(text("Text18"), "") << what;
        const double increase = Shared.Horse_Power_Increase;
        const double temperature = Shared.Temperature, humidity = Shared.Humidity, barometer = Shared.Barometric_Pressure,
                     altitude_new = Shared.Altitude_New, power = Shared.Horse_Power;
        type(c.typed);
        rt::Script().Start();
        press(c.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(c.message)}) << what;
        EXPECT_EQ(text("Text18"), "") << what;
        EXPECT_EQ(Shared.Horse_Power_Increase, increase) << what;
        EXPECT_EQ(Shared.Temperature, temperature) << what;
        EXPECT_EQ(Shared.Humidity, humidity) << what;
        EXPECT_EQ(Shared.Barometric_Pressure, barometer) << what;
        EXPECT_EQ(Shared.Altitude_New, altitude_new) << what;
        EXPECT_EQ(Shared.Horse_Power, power) << what;
        for (const Box_Text& t : c.typed) EXPECT_EQ(text(t.box), t.text) << what;
    }

    // Within the air and the engine the rules give their figures.
    const struct {
        std::vector<Box_Text> typed;
        const char* button;
        double increase;
    } good[] = {
        {{{"Text8", "100"}, {"Text9", "28000"}}, "Command4", (100 - 28000) / 1000.0 * 555 * 0.035},  // -541.96
        {{{"Text11", "-459"}}, "Command1", 555 * (-459 + 460) / (60 + 460.0) - 555},                  // -553.93
        {{{"Text11", "-459"}}, "Command2", (5 - 25) / 2500.0 * 555},                                    // -4.44
        {{{"Text12", "0"}, {"Text4", "100"}}, "Command2", (0 - 100) / 2500.0 * 555},                    // -22.2
    };
    for (const auto& g : good) {
        Reset_Program();
        Set_Shared_Defaults();
        ASSERT_TRUE(Run_Menu_Command("WEATHER"));
        type(g.typed);
        rt::Script().Start();
        press(g.button);
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << g.button;
        EXPECT_NEAR(box("Text18")->Text().toDouble(), g.increase, 0.001) << g.button;
    }

    // In metric units absolute zero is -273.15 C.
    Reset_Program();
    Set_Shared_Defaults();
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    w().Check1->Set_Value(1);
    type({{"Text11", "-273.15"}});
    rt::Script().Start();
    press("Command1");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Temperature must be above absolute zero"});
    EXPECT_EQ(text("Text18"), "");
}

// A Jet Text Report refused for its jet size commits nothing: the jet size typed
// is held by nothing.
TEST_F(Weather_Window, ARefusedJetReportTakesNoJetSize) {
    ASSERT_TRUE(Run_Menu_Command("WEATHER"));
    for (const char* jet : {"0", "20"}) {
        type({{"Text19", "0.082"}});
        press("Command6");
        ASSERT_EQ(Shared.Jet_Size, 0.082);
        type({{"Text19", jet}});
        rt::Script().Start();
        press("Command12");
        EXPECT_EQ(rt::Script().Messages().size(), 1) << jet;
        EXPECT_EQ(Shared.Jet_Size, 0.082) << jet;
        EXPECT_EQ(text("Text19"), jet);
    }
}

}  // namespace
