// Statements of the manual that once said more or less than the program does,
// each beside the program doing what it says: the chapter holds the statement
// (and no longer the words it replaced), and the program, driven as a user
// drives it from a fresh start in a folder of its own, does so.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <string>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/window_names.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "catalogues/engine_selector_window.h"
#include "common/number_text.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "runtime/look.h"
#include "test_support.h"
#include "twostroke/port_timing_window.h"

namespace {
namespace manual_says_test {

// A chapter's text with every run of blanks and line ends as one blank.
QString Chapter(const char* start) {
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        if (!name.startsWith(QLatin1String(start))) continue;
        QFile f(chapters.filePath(name));
        if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll()).simplified();
    }
    return QString();
}

class Manual_Says : public Program_As_User {
public:
    void Begin() { Start(); }
    QString Folder() const { return dir.path(); }
};

struct Statement {
    const char* name;
    const char* chapter;   // the start of the chapter's file name
    const char* says;      // words the chapter holds
    const char* not_says;  // words it no longer holds (nullptr: none)
    void (*check)(Manual_Says& t);
};

QString Data(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/") + QString::fromLatin1(name); }

const Statement Statements[] = {
    {"CrankAngleFillsItsOwnBox", "030-",
     "**Crank Angle**: the crank angle, in degrees after top dead centre, at which the piston moves as fast as the "
     "crank pin, from \"Rod Length\" and \"Stroke\", in its own box \"Crank Angle\" (61.09547278413 for a 5.7 in rod "
     "and a 3.25 in stroke). It shows no report.",
     "**Crank Angle**, **Piston Vel/Trv**",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CubicInch");
         Form1& f = rt::the<Form1>();
         ASSERT_EQ(f.Text4->Text(), "5.7");
         ASSERT_EQ(f.Text3->Text(), "3.25");
         Program_As_User::Press(f.Command10);
         EXPECT_EQ(f.Text15->Text(), "61.09547278413");
         EXPECT_TRUE(f.Text38->isHidden());
     }},
    {"ALongRowNamesTheFile", "040-",
     "\"User Bore Stroke Rod File can't be loaded!\" is shown, with the file and why (its size, the line past the "
     "10,000, or the long line)",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         const QString list = QDir(t.Folder()).filePath("user_bsr.prm");
         QFile f(list);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("Mine | 4.0 3.5 6.0 8" + QByteArray(300, ' ') + "\r\n");
         f.close();
         rt::Script().Start();
         ASSERT_TRUE(Run_Menu_Command("User_BSR"));
         const QStringList said = rt::Script().Messages();
         ASSERT_EQ(said.size(), 1);
         EXPECT_TRUE(said[0].startsWith("User Bore Stroke Rod File can't be loaded!\r\n\r\n" + list + "\r\nLine 1: "))
             << said[0].left(160).toStdString();
         EXPECT_TRUE(said[0].endsWith("A Row of 320 Characters -- a Row of the List holds at most 255"));
     }},
    {"TheCamLiftFileNeedsItsFirstLine", "050-",
     "a first line, which is either \"every x degrees = \" with the step and the lash or a title of your own (the "
     "step is then 10), then an \"intake\" line, one value per line, an \"exhaust\" line and the exhaust values; "
     "blanks after a line's words or figures do not count) or a Cam Doctor file (names ending c1 to c12). The first "
     "line is required: a file whose first line is its \"intake\" line is read as having no intake line and says \"NO "
     "Intake Lift Infomation Found!!!\".",
     "an optional \"every x degrees = \" line",
     [](Manual_Says& t) {
         t.Begin();
         rt::Script().Start();
         rt::Script().Answer(Data("cam/intake_first.cmm"));
         EXPECT_FALSE(Read_Cam_Lift_File());
         EXPECT_EQ(rt::Script().Messages(), QStringList{"NO Intake Lift Infomation Found!!!"});
         rt::Script().Start();
         rt::Script().Answer(Data("cam/title_line.cmm"));
         EXPECT_TRUE(Read_Cam_Lift_File());
         EXPECT_EQ(cam::Lift_Store().Lift_Step, 10);
     }},
    {"WriteOffersNoNameAtStart", "060-",
     "Its dialog offers the file in use (the one read or written last with the File menu), in its folder; until one "
     "is read or written it offers the program's folder and no file name (the default file that start-up reads is "
     "not offered).",
     nullptr,
     [](Manual_Says& t) {
         ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/zxqvwu00.prm",
                                 QDir(t.Folder()).filePath("zxqvwu00.prm")));
         t.Begin();
         ASSERT_GT(Shared.Records_Read, 0) << "the default file was not read at start";
         rt::Script().Start();
         rt::Script().Answer(QString());  // Cancel
         Run_Menu_Command("Write");
         ASSERT_FALSE(rt::Script().shown.empty());
         EXPECT_EQ(rt::Script().shown.front().kind, rt::Shown_Dialog::Save);
         EXPECT_EQ(rt::Script().shown.front().name, QString());
         EXPECT_EQ(QDir(rt::Script().shown.front().folder), QDir(t.Folder()));
         rt::Script().Start();
     }},
    {"PressureRatioNeedsABlowerPressure", "170-",
     "(the window opens with 0.0 there and in \"Blower Pressure\": type the boost into \"Blower Pressure\", then press "
     "\"Pressure Ratio\" first)",
     "(the window opens with 0.0: press \"Pressure Ratio\" first)",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("Blowers");
         Form14& f = rt::the<Form14>();
         EXPECT_EQ(f.Text20->Text(), "0.0");
         EXPECT_EQ(f.Text4->Text(), "0.0");
         rt::Script().Start();
         f.Command13->Press();
         EXPECT_EQ(rt::Script().Messages(), QStringList{"Blower Pressure must be greater than 0"});
         Typed(f.Text4, "7.348");
         rt::Script().Start();
         f.Command13->Press();
         EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
         EXPECT_GT(Num(f.Text20->Text()), 1.0);
         rt::Script().Start();
         f.Command16->Press();
         EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
     }},
    {"TimeOfOneTurnAsTheBoxShowsIt", "201-",
     "\"Time 1 Rev in Milli Seconds\", the time of one crankshaft turn at the RPM (60,000 divided by the RPM: "
     "9.230769 ms at 6500 rev/min)",
     "9.2308 ms",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("SRKVAL");
         Form18& f = rt::the<Form18>();
         Program_As_User::Press(f.Command2);  // "Exhaust Duration"
         EXPECT_EQ(f.Text22->Text(), "9.230769");
     }},
    {"TheClassicFontsReachTheCamshaftWindow", "210-",
     "turn labels, respectively buttons, that are set in Tahoma 9 into MS Sans Serif 8.25. The program sets Tahoma 9 "
     "only for the camshaft window's captions and buttons and the engine list's \"O K\"",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         QStringList tahoma;
         for (const QString& name : Window_Names()) {
             rt::Form* f = Window_Named(name);
             f->Build_Deferred();
             for (QWidget* w : rt::Controls_Of(f)) {
                 const rt::Control_Kind k = rt::Kind_Of(w);
                 if (k != rt::Control_Kind::Label && k != rt::Control_Kind::Command_Button) continue;
                 if (rt::Font_Name(w) == "Tahoma" && rt::Font_Size(w) == 9.0)
                     if (name != "Form2" && !(name == "Form21" && w->objectName() == "subend"))
                         tahoma << name + "." + w->objectName();
             }
         }
         EXPECT_EQ(tahoma, QStringList()) << "Tahoma 9 outside the camshaft window";
         QWidget* caption = rt::Control_Element<QWidget>(&rt::the<Form2>(), "Label1", 0);  // "Open BTDC"
         QWidget* button = rt::the<Form2>().Command1;
         ASSERT_EQ(rt::Font_Name(caption), "Tahoma");
         ASSERT_EQ(rt::Font_Name(button), "Tahoma");
         t.Main_Menu("Classic_Lab");
         EXPECT_EQ(rt::Font_Name(caption), "MS Sans Serif");
         EXPECT_EQ(rt::Font_Size(caption), 8.25);
         EXPECT_EQ(rt::Font_Name(button), "Tahoma");
         t.Main_Menu("Classic_Comm");
         EXPECT_EQ(rt::Font_Name(button), "MS Sans Serif");
         EXPECT_EQ(rt::Font_Size(button), 8.25);
     }},
    {"TheListsReadAsTheyShow", "210-",
     "shows a list: \"0 - Left\", \"1 - Right\", \"2 - Center (Default)\". Entry boxes and result labels take the "
     "choice; lists and report boxes keep theirs. - **Select Entry Text Box Border Style** shows a list: \"0 - None\" "
     "(no border) or \"1 - 3d Fixed (Default)\". Every text box takes it, report boxes too. - **Select Option/Check "
     "Box Border Style - DO FIRST** shows a list: \"0 - Flat\" or \"1 - 3d Fixed (Default)\".",
     "0 - Left, 1 - Right, 2 - Center.",
     [](Manual_Says& t) {
         t.Begin();
         Main& m = rt::the<Main>();
         const auto items = [](rt::ComboBox* c) {
             QStringList out;
             for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
             return out;
         };
         EXPECT_EQ(items(m.Combo3()), (QStringList{"0 - Left", "1 - Right", "2 - Center (Default)"}));
         EXPECT_EQ(items(m.Combo4()), (QStringList{"0 - None", "1 - 3d Fixed (Default)"}));
         EXPECT_EQ(items(m.Combo5()), (QStringList{"0 - Flat", "1 - 3d Fixed (Default)"}));
         // The look the windows start with: every border and option 3d fixed, the
         // boxes left-aligned but in the five windows named, where they are centred.
         const QStringList centred = {"Form13", "Form14", "Form17", "Form4", "Form33"};
         for (const QString& name : Window_Names()) {
             rt::Form* f = Window_Named(name);
             f->Build_Deferred();
             int boxes = 0, centred_boxes = 0;
             for (QWidget* w : rt::Controls_Of(f)) {
                 const rt::Control_Kind k = rt::Kind_Of(w);
                 if (k == rt::Control_Kind::Check_Box || k == rt::Control_Kind::Option_Button) {
                     EXPECT_EQ(rt::Appearance(w), 1) << name.toStdString() << "." << w->objectName().toStdString();
                 }
                 if (k != rt::Control_Kind::Text_Box) continue;
                 EXPECT_EQ(rt::Border_Style(w), 1) << name.toStdString() << "." << w->objectName().toStdString();
                 ++boxes;
                 if (rt::Alignment(w) == 2) ++centred_boxes;
             }
             if (centred.contains(name)) {
                 EXPECT_GT(centred_boxes, boxes * 9 / 10) << name.toStdString();
             } else {
                 EXPECT_EQ(centred_boxes, 0) << name.toStdString();
             }
         }
     }},
};

class Manual_Statement : public Manual_Says, public ::testing::WithParamInterface<Statement> {};

TEST_P(Manual_Statement, TheChapterSaysWhatTheProgramDoes) {
    const Statement& s = GetParam();
    const QString chapter = Chapter(s.chapter);
    ASSERT_FALSE(chapter.isEmpty()) << s.chapter;
    EXPECT_TRUE(chapter.contains(QString::fromUtf8(s.says).simplified())) << s.chapter << " does not say: " << s.says;
    if (s.not_says) {
        EXPECT_FALSE(chapter.contains(QString::fromUtf8(s.not_says).simplified()))
            << s.chapter << " still says: " << s.not_says;
    }
    s.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Manual, Manual_Statement, ::testing::ValuesIn(Statements),
                         [](const ::testing::TestParamInfo<Statement>& i) { return std::string(i.param.name); });

}  // namespace manual_says_test
}  // namespace
