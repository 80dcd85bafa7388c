// The cam-lift generator window driven through its controls: defaults, the step
// list, Asymmetrical, Metric there and back, the tappet and table buttons, a
// profile written and read back by the camshaft window's reader, a cancelled
// save, S96 output; and its keys in the parameter file.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLatin1Char>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>
#include <string>

#include "cam/cam_generator_window.h"
#include "app/menu_commands.h"
#include "cam/camshaft_window.h"
#include "grapher/grapher_window.h"
#include "cam/lift_file_write.h"
#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "paramfile/param_test_support.h"

namespace {

class Cam_Generator_Window : public Param_File_Test {
protected:
    Form33* f = nullptr;
    void SetUp() override {
        Param_File_Test::SetUp();
        f = &rt::the<Form33>();
    }
    void Pick_Step(const char* step) { f->Combo1->Set_ListIndex(f->Combo1->findText(QString::fromLatin1(step))); }
    rt::CommandButton* Button(const char* name) { return rt::Control<rt::CommandButton>(f, QString::fromLatin1(name)); }
};

TEST_F(Cam_Generator_Window, OpensWithTheDesignTable) {
    EXPECT_EQ(f->Caption(), "Cam Lift File Generator");
    const QStringList lifts = {".000", ".006", ".010", ".020", ".050", ".100", ".150", ".200", ".250", ".300", ".350"};
    for (int i = 0; i < lifts.size(); ++i) EXPECT_EQ(f->Text58[size_t(i)]->Text(), lifts[i]);
    EXPECT_EQ(f->Text58[22]->Text(), ".950");
    EXPECT_EQ(f->Text58[23]->Text(), "1.000");
    EXPECT_EQ(f->Text58[24]->Text(), ".430");
    EXPECT_EQ(f->Text59[0]->Text(), "350");
    EXPECT_EQ(f->Text59[9]->Text(), "137");
    EXPECT_EQ(f->Text60[24]->Text(), "175");
    EXPECT_EQ(f->Text61[7]->Text(), "268.5");
    EXPECT_EQ(f->Text63[8]->Text(), "-17");
    EXPECT_EQ(f->Text62[10]->Text(), "0");
    EXPECT_FALSE(f->Text58[0]->isEnabled());
    EXPECT_FALSE(f->Text60[0]->isEnabled());
    EXPECT_FALSE(f->Text20->isEnabled());
    EXPECT_EQ(QStringList({f->Text5->Text(), f->Text1->Text(), f->Text20->Text(), f->Text21->Text()}),
              QStringList({".842", ".007", "370", ".005"}));
    ASSERT_EQ(f->Combo1->ListCount(), 17);
    EXPECT_EQ(f->Combo1->List(0), "500.0");
    EXPECT_EQ(f->Combo1->List(16), "0.001");
    EXPECT_EQ(f->Combo1->ListIndex(), -1);
    EXPECT_EQ(Shared.Gen_Every_X_Degrees, 1.0);
    EXPECT_TRUE(f->Option1[0]->Value());
    for (auto* o : f->Option2) EXPECT_FALSE(o->Value());
    EXPECT_EQ(rt::Control_Element<rt::TextBox>(f, "Text61", 23), f->Text61[23]);
    for (const cam::Lift_Shape& s : cam::Lift_Shapes) ASSERT_NE(Button(s.Control), nullptr) << s.Control;
}

TEST_F(Cam_Generator_Window, StepListAndAsymmetrical) {
    Pick_Step("2.000");
    EXPECT_EQ(Shared.Gen_Every_X_Degrees, 2.0);
    EXPECT_EQ(f->Reverse_Step, -2.0);
    f->Check2->Set_Value(1);
    for (auto* b : {f->Generate, f->Command11, f->Command14, f->Command21}) EXPECT_FALSE(b->isEnabled());
    for (auto* b : {f->Generate_OC, f->Command22}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(f->Text20->isEnabled());
    f->Check2->Set_Value(0);
    EXPECT_TRUE(f->Generate->isEnabled());
    EXPECT_FALSE(f->Text20->isEnabled());
}

TEST_F(Cam_Generator_Window, MetricThereAndBack) {
    Shared.Valve_Lift = 0.5;
    f->Check1->Set_Value(1);
    EXPECT_EQ(Shared.Metric_Flag, 1);
    EXPECT_EQ(f->Text58[1]->Text(), "0.1524");
    EXPECT_EQ(f->Text58[4]->Text(), "1.27");
    EXPECT_EQ(f->Text58[24]->Text(), "10.922");  // the maximum lift converts too
    EXPECT_EQ(f->Text5->Text(), "21.3868");
    EXPECT_EQ(f->Text59[0]->Text(), "350");  // degrees stay
    EXPECT_DOUBLE_EQ(Shared.Valve_Lift, 12.7);
    f->Check1->Set_Value(0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    // Every box comes back exactly as it was.
    EXPECT_EQ(f->Text58[1]->Text(), ".006");
    EXPECT_EQ(f->Text58[4]->Text(), ".050");
    EXPECT_EQ(f->Text58[5]->Text(), ".100");
    EXPECT_EQ(f->Text58[24]->Text(), ".430");
    EXPECT_EQ(f->Text1->Text(), ".007");
    EXPECT_DOUBLE_EQ(Shared.Valve_Lift, 0.5);
    // Quit with Metric ticked goes back to inches first.
    f->Check1->Set_Value(1);
    f->subend->Press();
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(f->Check1->Value(), 0);
    EXPECT_EQ(f->Text58[2]->Text(), ".010");
}

TEST_F(Cam_Generator_Window, CreatedInMetricModeShowsMillimetresOnce) {
    rt::Unload<Form33>();
    units::Switch_To(1);
    Form33& g = rt::the<Form33>();
    EXPECT_EQ(g.Check1->Value(), 1);
    EXPECT_EQ(g.Text58[1]->Text(), "0.1524");
    EXPECT_EQ(g.Text5->Text(), "21.3868");
    g.Check1->Set_Value(1);  // no change of the flag: nothing converts again
    EXPECT_EQ(g.Text58[1]->Text(), "0.1524");
    g.subend->Press();
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_EQ(g.Text58[1]->Text(), ".006");
}

TEST_F(Cam_Generator_Window, TappetButtons) {
    f->Command9->Press();
    EXPECT_EQ(f->Text1->Text(), "0.007173");
    f->Command24->Press();
    EXPECT_EQ(f->Text5->Text(), "0.84197");
    // In metric the boxes are millimetres: the same tappet, the figures times 25.4.
    f->Text5->Set_Text(".842");
    f->Check1->Set_Value(1);
    f->Command9->Press();
    EXPECT_EQ(f->Text1->Text(), Fmt_Max8(25.4 * cam::Tappet_Max_Velocity(0.842)));
    f->Text1->Set_Text("");
    f->Command24->Press();  // no number: nothing changes
    EXPECT_EQ(f->Text5->Text(), "21.3868");
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Cam_Generator_Window, ClearDurationAndTheTableTools) {
    f->Command26->Press();
    EXPECT_EQ(f->Text59[1]->Text(), "286.8");
    EXPECT_EQ(f->Text60[24]->Text(), "157.85");
    f->Text58[5]->Set_Text(".010");
    f->Text58[2]->Set_Text(".100");
    f->Command23->Press();
    EXPECT_EQ(f->Text58[2]->Text(), ".010");
    EXPECT_EQ(f->Text62[2]->Text(), "-10");  // the row's report moved with it
    f->Command25->Press();
    EXPECT_EQ(f->Text59[23]->Text(), "286.8");
    f->Command8->Press();
    for (size_t i = 0; i < 24; ++i)
        for (auto* column : {&f->Text59, &f->Text61, &f->Text62, &f->Text63}) EXPECT_EQ((*column)[i]->Text(), "0");
    EXPECT_EQ(f->Text60[24]->Text(), "0");
    EXPECT_EQ(f->Text58[24]->Text(), ".430");
    // The next profile reports the missing .000 duration and uses 300.
    Button("Command6")->Press();
    EXPECT_EQ(rt::Script().Messages().first(), "User Must Supply .000 Lift Duration -->0 -- Data Ignored - 300 Used");
    EXPECT_EQ(f->Text59[0]->Text(), "300");
}

// A Max Lift too large for a profile (a 1 and 307 zeros, whose lifts would be
// written with 300 digits; 309 nines, once replaced by 0.500) is refused with
// one message that names the box: no file name is asked for, nothing is
// written, and the table keeps its texts.
TEST_F(Cam_Generator_Window, AMaxLiftTooLargeForAProfileWritesNothing) {
    for (const QString& lift : {QStringLiteral("1") + QString(307, QLatin1Char('0')), QString(309, QLatin1Char('9'))}) {
        for (const char* button : {"Command6", "Command14", "Generate"}) {
            SCOPED_TRACE(std::string(button) + " " + std::to_string(lift.size()));
            // Durations of 0 leave the table's other rows out (the table run
            // names no row it passes over).
            Button("Command8")->Press();
            rt::Script().Start();
            f->Text58[24]->Set_Text(lift);
            f->Text59[0]->Set_Text("20");
            rt::Script().Answer(Path("big.cmm"));
            Button(button)->Press();
            EXPECT_EQ(rt::Script().Messages(),
                      QStringList{"The lifts of this profile are beyond every figure: enter a smaller Max Lift"});
            for (const rt::Shown_Dialog& d : rt::Script().shown) EXPECT_NE(d.kind, rt::Shown_Dialog::Save);
            EXPECT_FALSE(QFile::exists(Path("big.cmm")));
            EXPECT_EQ(f->Text58[24]->Text(), lift);
            EXPECT_EQ(f->Text59[0]->Text(), "20");
        }
    }
}

TEST_F(Cam_Generator_Window, AProfileIsWrittenAndReadBackByTheCamshaftReader) {
    f->Text58[24]->Set_Text("0.5");
    f->Text59[0]->Set_Text("4");
    rt::Script().Answer(Path("harmonic.cmm"));
    Button("Command6")->Press();
    EXPECT_EQ(Shared.Report_Text, "Harmonic (Sinusoidal)");
    EXPECT_EQ(File_Bytes(Path("harmonic.cmm")),
              QByteArray(";  Harmonic (Sinusoidal)\r\n;  4.0 - 0.0\r\n;  0.5\r\nevery x degrees = 1.0\r\nintake\r\n0.25\r\n"
                         "0.5\r\n0.5\r\n0.25\r\n0.0\r\n"));

    rt::Script().Start();
    rt::Script().Answer(Path("harmonic.cmm"));
    ASSERT_TRUE(Read_Cam_Lift_File());
    const cam::Lift_Profile& p = cam::Lift_Store();
    const double expected[] = {0, 0.25, 0.5, 0.5, 0.25, 0.0, 0};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.Intake_Lift_Profile.At(i), expected[i]) << i;
    EXPECT_EQ(p.Intake_Lift_Count, 6);
    EXPECT_EQ(p.Lift_Step, 1.0);
}

TEST_F(Cam_Generator_Window, DecimalCommaBoxesWriteAPointFile) {
    Use_Decimal_Comma(true);
    f->Text58[24]->Set_Text("0,5");
    f->Text59[0]->Set_Text("6");
    f->Text21->Set_Text("0,48");
    rt::Script().Answer(Path("ellipse.cmm"));
    Button("Command15")->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    EXPECT_EQ(Shared.Report_Text, "Modified Ellipse\r\n;  M E Ratio 0.48");
    EXPECT_EQ(f->Max_Lift, 0.5);
    EXPECT_EQ(f->Close_Half_Duration, 3);
    const QStringList lines = File_Lines(Path("ellipse.cmm"));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[1], ";  M E Ratio 0.48");
    EXPECT_EQ(lines[2], ";  6.0 - 0.0");
    EXPECT_EQ(lines[4], "every x degrees = 1.0");
    // At a third of the flank: 1/2 (1 - (1/2) / sqrt(1 - 0.48 * 3/4)) = 0.1875, times 0.5.
    EXPECT_EQ(lines[6], "0.09375");
    EXPECT_EQ(lines[8], "0.5");
    EXPECT_EQ(lines[12], "0.0");
    Use_Decimal_Comma(false);
}

TEST_F(Cam_Generator_Window, TheCamshaftWindowGraphsAGeneratedProfile) {
    f->Text58[24]->Set_Text("0.5");
    f->Text59[0]->Set_Text("40");
    rt::Script().Answer(Path("harmonic.cmm"));
    Button("Command6")->Press();
    rt::Script().Start();
    rt::Script().Answer(Path("harmonic.cmm"));
    Form2& cam_info = rt::the<Form2>();
    cam_info.Command11->Press();  // "Graph First"
    EXPECT_EQ(Shared.Graph_Title, "harmonic.cmm  ");
    EXPECT_EQ(cam::Lift_Store().Intake_Lift_Count, 42);  // 41 values and the closing zero
    EXPECT_GT(cam_info.Plot_Count, 0);
    EXPECT_TRUE(rt::the<Form8>().isVisible());
}

TEST_F(Cam_Generator_Window, ACancelledSaveWritesNothing) {
    Button("Command1")->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"File Not Saved"});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(f->Work_String.startsWith(";  Polynomial 7th Degree\r\n"));
    EXPECT_EQ(f->Gen_Lift.size(), 351u);
}

TEST_F(Cam_Generator_Window, TableProfileAsS96) {
    f->Check3->Set_Value(1);
    f->Generate->Press();  // step 1: refused before the dialog
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"For S96 Files - Every x Degree 'MUST BE 2' File can not be Generated"});
    rt::Script().Start();
    Pick_Step("2.000");
    f->Option2[1]->Set_Value(true);
    rt::Script().Answer(Path("lobe.S96"));
    f->Generate->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    const QStringList lines = File_Lines(Path("lobe.S96"));
    ASSERT_EQ(lines.size(), 396);
    // 176 values at 0 to 350 degrees; the first largest of them on line 180.
    int first_value = 0;
    while (lines[first_value] == "0.00000000") ++first_value;
    EXPECT_EQ(lines[first_value], "0.0");
    double largest = 0;
    int at = -1;
    for (int i = first_value; i < first_value + 176; ++i)
        if (lines[i].toDouble() > largest) {
            largest = lines[i].toDouble();
            at = i;
        }
    EXPECT_EQ(at, 179);
    EXPECT_NEAR(largest, 0.43, 0.001);
}

// The generator's largest S96 output: a duration of 7200 at the step 2. The
// spline passes through 0 at both ends, leaving the 3599 non-zero values that the
// S96 tool takes back; the polynomial does not, and its 3601 non-zero values are
// refused before the dialog.
TEST_F(Cam_Generator_Window, TheLargestS96IsOneTheS96ToolTakes) {
    f->Check3->Set_Value(1);
    Pick_Step("2.000");
    f->Text59[0]->Set_Text("7200");
    f->Option2[1]->Set_Value(true);
    rt::Script().Answer(Path("largest.S96"));
    f->Generate->Press();
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().value(0).toStdString();
    QStringList values = File_Lines(Path("largest.S96"));
    values.removeAll(QStringLiteral("0.00000000"));
    values.removeAll(QStringLiteral("0.0"));
    EXPECT_EQ(values.size(), cam::S96_Most_Values);

    rt::Script().Start();
    f->Option2[0]->Set_Value(true);
    rt::Script().Answer(Path("poly.S96"));
    f->Generate->Press();
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages()[0].startsWith("File Not Saved\r\n3,60")) << rt::Script().Messages()[0].toStdString();
    EXPECT_TRUE(rt::Script().Messages()[0].contains(" Lift Values -- an S96 File is Read Back with at most 3,599"));
    EXPECT_FALSE(QFile::exists(Path("poly.S96")));
}

TEST_F(Cam_Generator_Window, CurveDataAndARampThroughTheButtons) {
    for (size_t r = 1; r < 24; ++r) f->Text59[r]->Set_Text("0");
    f->Text59[1]->Set_Text("10");
    f->Text59[2]->Set_Text("20");
    f->Text59[3]->Set_Text("30");
    f->Text58[1]->Set_Text(".1");
    f->Text58[2]->Set_Text(".2");
    f->Text58[3]->Set_Text(".4");
    Pick_Step("5.000");
    f->Option2[1]->Set_Value(true);
    rt::Script().Answer(Path("curve.txt"));
    f->Gen_Curv2->Press();
    EXPECT_EQ(f->Curve_Output_Both, 1);
    EXPECT_EQ(File_Lines(Path("curve.txt")).mid(6), QStringList({"| 10.0 0.1", "| 15.0 0.1375", "| 20.0 0.2",
                                                                 "| 25.0 0.2875", "| 30.0 0.4"}));

    Pick_Step("1.000");
    f->Text58[24]->Set_Text("0.006");
    f->Text59[0]->Set_Text("3");
    rt::Script().Start();
    rt::Script().Answer(Path("ramp.cmm"));
    f->Command14->Press();
    EXPECT_EQ(File_Lines(Path("ramp.cmm")).mid(5),
              QStringList({"0.002", "0.004", "0.006", "0.006" + QString(60, '0'), "0.006", "0.004", "0.002"}));
    // The user-rate ramps keep their list to themselves: the loaded profile stays.
    cam::Lift_Store().Intake_Lift_Profile.Set(1, 0.123);
    f->Option1[4]->Set_Value(true);
    rt::Script().Start();
    f->Command22->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"This Function only works with Velocity, Acceleration, Jerk, and Snap"});
    EXPECT_EQ(f->Ramp_Type, "C-5");
    EXPECT_EQ(f->Ramp_Order, 4);
    EXPECT_EQ(cam::Lift_Store().Intake_Lift_Profile.At(1), 0.123);
}

// One press says one message: the rows a curve run passes over are gathered
// into one notice, a line a row, and a run refused says what to change with the
// rows it passed over under it, asks for no file and writes nothing.
TEST_F(Cam_Generator_Window, ACurveRunSaysOneMessageAPress) {
    ASSERT_TRUE(Run_Menu_Command("Cam_Gen"));
    rt::Script().Start();
    // The table as the window opens: one ascending duration (304), four below it.
    f->Gen_Curv->Press();
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{QStringList({"Not enough data points -- Entry more and Retry",
                                       "Duration Data is Not Ascending  -->.050 -- 270 -- Data Ignored",
                                       "Duration Data is Not Ascending  -->.100 -- 236 -- Data Ignored",
                                       "Duration Data is Not Ascending  -->.200 -- 187 -- Data Ignored",
                                       "Duration Data is Not Ascending  -->.300 -- 137 -- Data Ignored"})
                              .join("\r\n")});
    EXPECT_EQ(rt::Script().shown.size(), 1u);  // no save dialog
    EXPECT_TRUE(f->Work_String.isEmpty());

    // Every box of the table at -1: every row passed over, one message.
    for (auto* column : {&f->Text58, &f->Text60})
        for (rt::TextBox* b : *column)
            if (b->isEnabled()) Typed(b, "-1");
    for (auto* column : {&f->Text59, &f->Text61, &f->Text62, &f->Text63})
        for (rt::TextBox* b : *column) Typed(b, "-1");
    rt::Script().Start();
    f->Gen_Curv->Press();
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    const QStringList lines = rt::Script().Messages()[0].split("\r\n");
    EXPECT_EQ(lines.first(), "Not enough data points -- Entry more and Retry");
    EXPECT_EQ(lines.size(), 24);  // rows 1 to 23
    EXPECT_EQ(lines[1], "Duration Data is Not Ascending  -->-1 -- -1 -- Data Ignored");

    // A run that writes: its two rows passed over in one notice before the dialog.
    for (size_t r = 1; r < 24; ++r) Typed(f->Text59[r], "0");
    const char* const x[] = {"10", "5", "20", "15", "30"};
    const char* const y[] = {".1", ".9", ".2", ".9", ".4"};
    for (size_t i = 0; i < 5; ++i) {
        Typed(f->Text59[i + 1], x[i]);
        Typed(f->Text58[i + 1], y[i]);
    }
    Pick_Step("5.000");
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);  // the notice
    rt::Script().Answer(Path("curve.txt"));
    f->Gen_Curv->Press();
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Duration Data is Not Ascending  -->.9 -- 5 -- Data Ignored\r\n"
                          "Duration Data is Not Ascending  -->.9 -- 15 -- Data Ignored"});
    EXPECT_EQ(File_Lines(Path("curve.txt")).mid(6), QStringList({"0.1", "0.125", "0.2", "0.3125", "0.4"}));
}

// A figure the table's boxes can hold never reaches the error trap: the press
// names the box to change, asks for no file and leaves the table as typed.
TEST_F(Cam_Generator_Window, ACurveRunNamesTheBoxToChange) {
    ASSERT_TRUE(Run_Menu_Command("Cam_Gen"));
    struct Case {
        const char* box;  // "x" the duration of row 9, "y" its lift
        const char* text;
        const char* message;
    } cases[] = {
        {"x", "-", "Duration Data is Not a Number  -->.300 -- - -- enter a number in its Duration box"},
        {"x", ".", "Duration Data is Not a Number  -->.300 -- . -- enter a number in its Duration box"},
        {"y", "", "Lift Data is Not a Number  --> -- 400 -- enter a number in its Lift box"},
        {"x", "9999", "This will Generate more than 3600 Data Points -- Program can only read back in 3600 Data Point -- "
                      "Please increase every X value and Rerun."},
    };
    for (const Case& c : cases) {
        for (size_t r = 1; r < 24; ++r) Typed(f->Text59[r], "0");
        Typed(f->Text59[3], "300");
        Typed(f->Text59[9], "400");
        Typed(f->Text58[9], ".300");
        Typed(QString::fromLatin1(c.box) == "x" ? f->Text59[9] : f->Text58[9], QString::fromLatin1(c.text));
        for (rt::CommandButton* b : {f->Gen_Curv, f->Gen_Curv2}) {
            rt::Script().Start();
            b->Press();
            EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(c.message)}) << c.box << c.text;
            EXPECT_EQ(rt::Script().shown.size(), 1u) << c.box << c.text;
            EXPECT_EQ((QString::fromLatin1(c.box) == "x" ? f->Text59[9] : f->Text58[9])->Text(),
                      QString::fromLatin1(c.text));
        }
    }
}

TEST_F(Cam_Generator_Window, HelpLineTabOrderAndScreenshotKey) {
    f->Show();
    EXPECT_EQ(f->Help_Box, f->Label7);
    EXPECT_TRUE(f->Command26->Description.startsWith("Using Open and Close for each Lift from a Cam Report."));
    EXPECT_EQ(f->Command26->Description.count("\r\n"), 2);
    EXPECT_EQ(f->Option1[3]->Description,
              "Lets the User Select which type of Constant Lash Ramp he wants to Generate.");
    EXPECT_TRUE(Button("Command16")->Description.isEmpty());  // the profiles show none
    EXPECT_EQ(f->Text58[3]->nextInFocusChain(), f->Text59[3]);  // along the row
    EXPECT_EQ(f->Text63[3]->nextInFocusChain(), f->Text58[4]);  // then the next row
    QApplication::setActiveWindow(f);
    QStringList shots;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& form) { shots << form.Screenshot_Name; };
    QTest::keyClick(f, Qt::Key_J, Qt::AltModifier);
    rt::Screenshot_Handler() = saved;
    EXPECT_EQ(shots, QStringList{"Gen_Cam_File"});
}

// ---------------------------------------------------------------- parameter file

TEST_F(Cam_Generator_Window, SectionIsWrittenInItsPlace) {
    f->Option2[2]->Set_Value(true);
    f->Option1[3]->Set_Value(true);
    f->Check3->Set_Value(1);
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    const int head = int(written.Lines.indexOf(";   Cam Generation"));
    ASSERT_GE(head, 0);
    EXPECT_EQ(written.Lines[head + 1], "Cam Gen L = 0.0");
    EXPECT_EQ(written.Lines[head + 2], "Cam Gen L = 0.006");
    EXPECT_EQ(written.Lines[head + 25], "Cam Gen L = 0.43");
    EXPECT_EQ(written.Lines[head + 26], "Cam Gen D = 350.0");
    EXPECT_EQ(written.Lines.filter(QRegularExpression("^Cam Gen ")).size(), 146);
    EXPECT_EQ(written.Lines[head + 147], "M E Ratio = 0.005");
    EXPECT_EQ(written.Lines.mid(head + 148, 7),
              QStringList({"Asymmetrical Zero Durat = 370.0", "Tappet Bucket Diameter = 0.842", "Tappet Max Velocity = 0.007",
                           "Asymmetrical = No", "Output S96 = Yes", "Lash Ramp Option = 3",
                           "Generation Method Option = 2"}));
    // Without a method selected, no method line.
    Restart();
    const auto fresh = pf::Build_Parameter_File();
    EXPECT_EQ(Line_Starting(fresh.Lines, "Generation Method Option"), -1);
    EXPECT_GE(Line_Starting(fresh.Lines, "Lash Ramp Option = 0"), 0);
    // A box without a number is written as an empty box is.
    rt::the<Form33>().Text59[3]->Set_Text(".");
    const auto blank = pf::Build_Parameter_File();
    ASSERT_TRUE(blank.Ok);
    EXPECT_EQ(blank.Lines.filter(QStringLiteral("Cam Gen D = ")).value(3), "Cam Gen D = 0.0");
}

TEST_F(Cam_Generator_Window, SectionIsReadBackRowByRow) {
    QStringList lines;
    for (int i = 0; i < 10; ++i) lines << QStringLiteral("Cam Gen L = %1").arg(i == 1 ? ".0060" : QString::number(i));
    lines << "cam gen asym c = -43.1"
          << "Asymmetrical = Yes"
          << "Lash Ramp Option = 5"
          << "Generation Method Option = 1"
          << "M E Ratio = .25"
          << "Tappet Bucket Diameter = 1.5";
    ASSERT_EQ(pf::Read_Parameter_Lines(lines), pf::Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    // A cell that shows the figure read already keeps its text (".000" for 0,
    // ".006" for .0060); one of another figure shows the line's text.
    EXPECT_EQ(f->Text58[0]->Text(), ".000");
    EXPECT_EQ(f->Text58[1]->Text(), ".006");
    EXPECT_EQ(f->Text58[2]->Text(), "2");
    EXPECT_EQ(f->Text58[9]->Text(), "9");
    EXPECT_EQ(f->Text58[10]->Text(), ".350");  // the rows after keep their texts
    EXPECT_EQ(f->Text58[24]->Text(), ".430");
    EXPECT_EQ(f->Text63[0]->Text(), "-43.1");
    EXPECT_EQ(f->Check2->Value(), 1);
    EXPECT_TRUE(f->Text20->isEnabled());
    EXPECT_FALSE(f->Generate->isEnabled());
    EXPECT_TRUE(f->Option1[5]->Value());
    EXPECT_TRUE(f->Option2[1]->Value());
    EXPECT_EQ(f->Text21->Text(), "0.25");
    EXPECT_EQ(f->Text5->Text(), "1.5");
    // Read again, the rows start at 0 again.
    ASSERT_EQ(pf::Read_Parameter_Lines(QStringList{"Cam Gen L = 7"}), pf::Read_End::Completed);
    EXPECT_EQ(f->Text58[0]->Text(), "7");
    EXPECT_EQ(f->Text58[1]->Text(), ".006");
}

TEST_F(Cam_Generator_Window, BadSectionLinesAreReportedAndChangeNothing) {
    struct Case {
        QStringList lines;
    } cases[] = {
        {{"Cam Gen L = abc"}},
        {{"Lash Ramp Option = 6"}},
        {{"Generation Method Option = 3"}},
    };
    for (const Case& c : cases) {
        rt::Script().Start();
        rt::Script().Answer(rt::vbOK);
        rt::Script().Answer(rt::vbOK);
        pf::Read_Parameter_Lines(c.lines);
        ASSERT_FALSE(rt::Script().Messages().isEmpty()) << c.lines[0].toStdString();
        EXPECT_TRUE(rt::Script().Messages()[0].startsWith("Invalid Input Record # - ")) << c.lines[0].toStdString();
    }
    EXPECT_EQ(f->Text58[0]->Text(), ".000");
    EXPECT_TRUE(f->Option1[0]->Value());
    // A 26th lift line is one too many.
    QStringList lines;
    for (int i = 0; i < 26; ++i) lines << "Cam Gen L = 1";
    rt::Script().Start();
    pf::Read_Parameter_Lines(lines);
    EXPECT_TRUE(rt::Script().Messages()[0].startsWith("Invalid Input Record # - "));
}

}  // namespace
