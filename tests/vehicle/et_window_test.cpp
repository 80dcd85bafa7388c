// The ET / MPH / horsepower window driven through its boxes and buttons.
#include <QString>
#include <QStringLiteral>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "app/menu_commands.h"
#include "common/number_text.h"
#include "engine/displacement_window.h"
#include "paramfile/param_test_support.h"
#include "vehicle/et_window.h"

namespace {

class ET_Window : public Window_Test<Form3> {
protected:
    void SetUp() override {
        Window_Test<Form3>::SetUp();
        rt::the<Main>();  // the start-up defaults of the shared values
        rt::Script().Start();
    }
    // The number a box shows.
    double num(const char* name) { return text(name).toDouble(); }
};

TEST_F(ET_Window, EstimatesThroughTheButtons) {
    type({{"Text2", "2350"}, {"Text5", "555"}});
    press("Command1");
    EXPECT_EQ(text("Text1"), "9.42369");
    EXPECT_EQ(text("Text8"), "6.04083");
    press("Command2");
    EXPECT_EQ(text("Text3"), "145.0993");
    EXPECT_EQ(text("Text9"), "117.9669");

    // Behind a converter the speed shown is lower, and "1/4 E&T" restores it first.
    w().Check2->Set_Value(1);
    EXPECT_TRUE(w().Text26->isEnabled());
    press("Command2");
    EXPECT_EQ(text("Text3"), "140.3836");
    press("Command3");
    EXPECT_NEAR(num("Text1"), 9.3939, 0.00005);

    w().Check2->Set_Value(0);
    EXPECT_FALSE(w().Text26->isEnabled());
    type({{"Text3", "150"}, {"Text2", "3000"}});
    press("Command18");
    EXPECT_NEAR(num("Text6"), 16.6458, 0.00005);

    type({{"Text1", "10"}});
    press("Command22");
    EXPECT_EQ(text("Text19"), "1.42");
    press("Command23");
    EXPECT_NEAR(num("Text20"), 57.6184, 0.00005);
    press("Command27");
    EXPECT_NEAR(num("Text25"), 1.8497, 0.00005);
    EXPECT_NEAR(num("Text34"), 1.3079, 0.00005);

    type({{"Text2", "2350"}, {"Text1", "9.4237"}, {"Text3", "145.0993"}});
    press("Command20");
    EXPECT_NEAR(num("Text5"), 554.9987, 0.00005);
    EXPECT_EQ(text("Text18"), "1367.37");
    Expect_No_Bad_Number();
}

TEST_F(ET_Window, AFailedFormulaKeepsItsValue) {
    // RPM 0: no torque; the torque box, an input of other buttons, keeps its
    // text and its value, and the press says what to change.
    type({{"Text11", "0"}, {"Text12", "321"}});
    Shared.Torque = 321;
    rt::Script().Start();
    press("Command12");
    EXPECT_EQ(text("Text12"), "321");
    EXPECT_EQ(Shared.Torque, 321);
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Horsepower and RPM must be greater than 0"});
    // Horsepower 0: no ET, nor an eighth-mile ET from it.
    type({{"Text5", "0"}, {"Text1", "8.5"}});
    Shared.ET = 8.5;
    rt::Script().Start();
    press("Command1");
    EXPECT_EQ(text("Text1"), "8.5");
    EXPECT_EQ(text("Text8"), "4.554");
    EXPECT_EQ(Shared.ET, 8.5);
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Horsepower must be greater than 0"});
    Expect_No_Bad_Number();
}

TEST_F(ET_Window, AFigureOutsideItsQuantityIsRefusedOnceAndItsBoxLeftEmpty) {
    // A 330 foot mark of 0 makes the run's first segment -2.287 s: no segment of
    // that run below 0, no horsepower of it (it gave an Average HP of -55.71);
    // the press is refused, so the other runs show nothing beside its message.
    const QString mark = text("Text10");
    type({{"Text2", "2350"}, {"Text10", "0"}});
    rt::Script().Start();
    press("Command4");
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"The times at the marks of run 1 must each be greater than the one before, and the 60 "
                          "Foot time greater than 0"});
    EXPECT_EQ(w().Text7[0]->Text(), "");
    EXPECT_EQ(text("Text40"), "");
    EXPECT_EQ(text("Text41"), "");
    EXPECT_EQ(text("Text44"), "");
    EXPECT_EQ(text("Text45"), "");
    // The mark as it was, every run stands.
    Typed(w().Text10, mark);
    press("Command4");
    EXPECT_EQ(text("Text44"), "136.82");
    EXPECT_EQ(text("Text45"), "106.26");

    // A typed 0 the formulas divide by: the result box is empty and the press
    // says which input to change.
    struct Row {
        Box_Text typed;
        const char* button;
        const char* message;
        std::vector<const char*> empty;
    };
    const Row rows[] = {
        {{"Text15", "0"}, "Command13", "Torque and Engine Size must be greater than 0", {"Text14", "Text35", "Text36"}},
        {{"Text11", "0"}, "Command14", "Horsepower, Engine Size and RPM must be greater than 0", {"Text14"}},
        {{"Text19", "0"}, "Command27", "60 Ft Time must be greater than 0", {"Text25", "Text34"}},
    };
    for (const Row& r : rows) {
        Reset_Program();
        type({r.typed});
        rt::Script().Start();
        press(r.button);
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(r.message)}) << r.button;
        for (const char* e : r.empty) EXPECT_EQ(text(e), "") << r.button << " " << e;
        Expect_No_Bad_Number();
    }
}

TEST_F(ET_Window, MetricThereAndBack) {
    type({{"Text2", "2350"}, {"Text3", "192.453"}, {"Text5", "555"}});
    w().Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(text("Text2").left(9), "1065.9421");
    EXPECT_EQ(text("Text3").left(8), "309.7231");
    EXPECT_EQ(text("Text5").left(8), "413.8634");  // 555 x 0.74569987 (550 ft-lbf/s)
    const QByteArray written = text("Text5").toLatin1();
    // In metric mode "ET &HP" shows kilowatts, and "&ET" gives back the ET typed.
    type({{"Text1", "10.5"}});
    press("Command9");
    press("Command1");
    EXPECT_EQ(text("Text1"), "10.5");
    // Quit clears the box and the values go back to US units.
    type({{"Text5", written.constData()}});
    w().subend->Press();
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(w().Check1->Value(), 0);
    // The boxes nobody changed show again the figures they showed before the
    // switch, as the values held in their formats.
    EXPECT_EQ(text("Text2"), "2350.0");
    EXPECT_EQ(text("Text5"), "555.0");
}

TEST_F(ET_Window, SplitTimesOfTheSampleRuns) {
    type({{"Text2", "2350"}});
    press("Command4");
    const QStringList segments = {w().Text7[0]->Text(), w().Text7[1]->Text(), w().Text7[2]->Text(),
                                  w().Text7[3]->Text()};
    EXPECT_EQ(segments, QStringList({"4.054", "3.317", "2.848", "2.358"}));
    EXPECT_EQ(w().Text7[11]->Text(), "2.321");
    EXPECT_EQ(text("Text40"), "130.99");
    EXPECT_EQ(text("Text41"), "98.91");
    EXPECT_EQ(text("Text44"), "136.82");
    EXPECT_EQ(text("Text45"), "106.26");
    // Two equal marks: a segment of no time; the run has no horsepower, its peak
    // and average are empty, and the press says which marks to change.
    type({{"Text22", "5.976"}});
    rt::Script().Start();
    press("Command4");
    EXPECT_EQ(text("Text42"), "");
    EXPECT_EQ(text("Text43"), "");
    EXPECT_EQ(rt::Script().Messages().size(), 1);
}

TEST_F(ET_Window, DigitalHorsepowerCurve) {
    type({{"Text16", "1"}, {"Text5", "555"}, {"Text11", "6500"}, {"Text15", "326.72564"}});
    press("Command19");
    EXPECT_FALSE(w().Text38->isHidden());
    EXPECT_TRUE(w().Text38->Text().contains(" 414.883       4700        463.610        213.979"));
    EXPECT_TRUE(w().Text38->Text().contains("Average based on = 65 points"));

    // As a chart file: the records only, and the save drops the header.
    w().Check3->Set_Value(1);
    type({{"Text46", "0.5"}});
    press("Command19");
    EXPECT_TRUE(w().Text38->Text().contains("Acceleration =  4700 0463.6  207.442  .500"));

    for (const char* bad : {"0", "12"}) {
        rt::Script().Start();
        const QString before = w().Text38->Text();
        type({{"Text16", bad}});
        press("Command19");
        EXPECT_EQ(rt::Script().Messages(), QStringList{"Type of Curve may only be 1 Thru 11."}) << bad;
        EXPECT_EQ(w().Text38->Text(), before);
    }
    rt::Script().Start();
    type({{"Text16", "3"}, {"Text11", "0"}});
    press("Command19");
    EXPECT_EQ(rt::Script().Messages(), QStringList{"RPM may only be 1 Thru 30000."});
}

// The window opened from the main menu of a started program, its boxes typed
// and its buttons pressed as a user does.
class ET_As_User : public Program_As_User {
protected:
    Form3& Open() {
        Start();
        Menu("ET_MPH");
        return rt::the<Form3>();
    }
    static QString Nines() { return QString(309, QLatin1Char('9')); }
};

// A refused press gives nothing away: the figure it refused is held by nothing
// and saved by no file, whatever the press read into the values before it
// refused.
TEST_F(ET_As_User, ARefusedPressSavesNoFigureItRead) {
    const struct {
        rt::TextBox* Form3::*box;
        const char* typed;
        rt::CommandButton* Form3::*button;
        const char* key;
        const char* message;
    } rows[] = {
        {&Form3::Text2, "0", &Form3::Command4, "Car Weight", "Vehicle Weight plus Driver must be greater than 0"},
        {&Form3::Text11, "0", &Form3::Command24, "RPM", "Torque and RPM must be greater than 0"},
        {&Form3::Text16, "12", &Form3::Command19, "Type Curve", "Type of Curve may only be 1 Thru 11."},
        {&Form3::Text11, "40000", &Form3::Command19, "RPM", "RPM may only be 1 Thru 30000."},
    };
    for (const auto& r : rows) {
        Form3& f = Open();
        const QString before = Saved(QString::fromLatin1(r.key));
        ASSERT_FALSE(before.isEmpty()) << r.key;
        Typed(f.*r.box, QString::fromLatin1(r.typed));
        rt::Script().Start();
        (f.*r.button)->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(r.message)}) << r.key << " " << r.typed;
        EXPECT_EQ(Saved(QString::fromLatin1(r.key)), before) << r.key << " " << r.typed;
    }
}

// "1/4 Split Times" with a mark that comes before the one ahead of it: the run
// is refused whole, and no segment is worked out of the mark to change (a 330
// Foot mark of 0 gave a "1/8 Mile ET" segment of 9.658 s, a 1/8 mark of 5 a
// "1000 Foot" one of 7.506 s); the other runs stand. From the opening texts and
// right after a good press alike.
TEST_F(ET_As_User, ARunWithAMarkToChangeShowsNoneOfItsSegments) {
    const struct {
        rt::TextBox* Form3::*mark;
        const char* typed;
    } rows[] = {{&Form3::Text10, "0"}, {&Form3::Text13, "5"}, {&Form3::Text17, "9.658"}};
    for (const auto& r : rows)
        for (const bool after_good : {false, true}) {
            Form3& f = Open();
            if (after_good) {
                Press(f.Command4);
                ASSERT_EQ(f.Text7[1]->Text(), "3.317");
            }
            Typed(f.*r.mark, QString::fromLatin1(r.typed));
            rt::Script().Start();
            f.Command4->Press();
            const std::string what = std::string(r.typed) + (after_good ? " after a good press" : "");
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"The times at the marks of run 1 must each be greater than the one before, and "
                                  "the 60 Foot time greater than 0"})
                << what;
            for (size_t m = 0; m < 4; ++m) EXPECT_EQ(f.Text7[m]->Text(), "") << what << " segment " << m;
            EXPECT_EQ(f.Text40->Text(), "") << what;
            EXPECT_EQ(f.Text41->Text(), "") << what;
            // Nor any other run's (the press is refused as a whole).
            EXPECT_EQ(f.Text7[4]->Text(), "") << what;
            EXPECT_EQ(f.Text7[7]->Text(), "") << what;
        }
}

// A number beyond every figure typed into a box reads as none: the press says
// which box to change, and shows no result of the figure held before (the
// split times gave the peak and average of 2350 lb, 130.99 / 98.91, and "&ET"
// 9.42369).
TEST_F(ET_As_User, ANumberBeyondEveryFigureIsNamedAndUsesNoFigureHeldBefore) {
    const struct {
        rt::TextBox* Form3::*box;
        rt::CommandButton* Form3::*button;
        const char* caption;
        std::vector<rt::TextBox* Form3::*> kept;   // input boxes that keep the text they had
        std::vector<rt::TextBox* Form3::*> empty;  // results left empty
    } rows[] = {
        {&Form3::Text2, &Form3::Command4, "Vehicle Weight plus Driver", {},
         {&Form3::Text40, &Form3::Text41, &Form3::Text42, &Form3::Text43, &Form3::Text44, &Form3::Text45}},
        {&Form3::Text2, &Form3::Command1, "Vehicle Weight plus Driver", {&Form3::Text1}, {}},
        {&Form3::Text5, &Form3::Command2, "Horsepower", {&Form3::Text3, &Form3::Text9}, {}},
        {&Form3::Text3, &Form3::Command3, "1/4 Speed", {&Form3::Text1}, {}},
        {&Form3::Text15, &Form3::Command14, "Engine Size", {}, {&Form3::Text14, &Form3::Text37, &Form3::Text39}},
        {&Form3::Text21, &Form3::Command4, "1/4 Mile ET of run 1", {}, {&Form3::Text40, &Form3::Text41}},
    };
    for (const auto& r : rows) {
        Form3& f = Open();
        const QString weight = Saved(QStringLiteral("Car Weight"));
        std::vector<QString> kept;
        for (auto k : r.kept) kept.push_back((f.*k)->Text());
        Typed(f.*r.box, Nines());
        rt::Script().Start();
        (f.*r.button)->Press();
        const QString caption = QString::fromLatin1(r.caption);
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{caption + " is too large: enter a smaller " + caption})
            << r.caption;
        for (size_t i = 0; i < r.kept.size(); ++i) EXPECT_EQ((f.*r.kept[i])->Text(), kept[i]) << r.caption;
        for (auto e : r.empty) EXPECT_EQ((f.*e)->Text(), "") << r.caption << " " << (f.*e)->objectName().toStdString();
        EXPECT_EQ(Saved(QStringLiteral("Car Weight")), weight) << r.caption;
    }
}

class ET_Keys : public Param_File_Test {};

TEST_F(ET_Keys, SectionTravelsInTheParameterFile) {
    auto& f = rt::the<Form3>();
    Shared.Hook_Factor = 1367.37;
    Shared.ET = 9.5;
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    const int at = int(written.Lines.indexOf(";   Data for ET/MPH/HP"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(written.Lines.mid(at).contains("Hook Factor = 1367.37"));
    EXPECT_TRUE(written.Lines.mid(at).contains("ET = 9.5"));
    ASSERT_EQ(pf::Read_Parameter_Lines({"ET60 = 1.25", "Car Weight = 3100", "MPH8 = 101.5"}), pf::Read_End::Completed);
    EXPECT_EQ(f.Text19->Text(), "1.25");
    EXPECT_EQ(Shared.Car_Weight, 3100);
    EXPECT_EQ(f.Text9->Text(), "101.5");
}

// The engine size the displacement window computed, shown by the ET window that a
// File > Write created hidden, through the main menu's Metric there and back.
class ET_In_Program : public Printing_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Printing_Program_In_Empty_Folder::SetUp();
        Start();
    }
    void Main_Menu(const QString& item) {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(item);
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
};

TEST_F(ET_In_Program, AWindowTheWriterCreatedShowsTheEngineSizeHeld) {
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("CubicInch")));
    rt::the<Form1>().Command1->Press();
    const double size = Shared.Cubic_Inches;
    ASSERT_EQ(Fmt_Value(size), "326.7256");
    ASSERT_FALSE(rt::Is_Loaded<Form3>());
    rt::Script().Start();
    rt::Script().Answer(dir.filePath(QStringLiteral("engine.prm")));
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
    ASSERT_TRUE(rt::Script().Messages().value(0).endsWith(QStringLiteral("Records Written")))
        << rt::Script().Messages().join(" | ").toStdString();
    rt::Flush_Unloaded();
    Form3& et = rt::the<Form3>();
    EXPECT_EQ(et.Text15->Text(), "326.7256");
    Main_Menu(QStringLiteral("Metric"));
    ASSERT_EQ(Shared.Metric_Flag, 1);
    Main_Menu(QStringLiteral("Metric"));
    ASSERT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(Shared.Cubic_Inches, size);
    EXPECT_EQ(et.Text15->Text(), "326.7256");
}

}  // namespace
