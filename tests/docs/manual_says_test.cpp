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

#include <set>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/window_names.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "catalogues/engine_selector_window.h"
#include "common/number_text.h"
#include "engine/compression_gauge_window.h"
#include "engine/displacement_window.h"
#include "poweradders/blower_window.h"
#include "runtime/files.h"
#include "runtime/look.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"

namespace {
namespace manual_says_test {

// A chapter's text with every run of blanks and line ends as one blank.
QString Chapter(const char* start) {
    // The entries come sorted by name, so the first file whose name begins with the prefix is
    // taken. If it cannot be opened, the loop goes on to the next one that fits. A line break in
    // the chapter becomes one blank, so a statement matches wherever the text happens to wrap.
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        if (!name.startsWith(QLatin1String(start))) continue;
        QFile f(chapters.filePath(name));
        if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll()).simplified();
    }
    // An empty string stands both for no file with this prefix and for a file that would not open.
    // The test asserts that the text is not empty before it searches it: in an empty text the
    // check for words that must be gone would pass without proving anything.
    return QString();
}

// The fixture the checks work on. A check is a plain function outside the class, so it reaches the
// start of the program and its folder only through public members, which these two wrappers
// provide.
class Manual_Says : public Program_As_User {
public:
    void Begin() { Start(); }
    QString Folder() const { return dir.path(); }
};

// One row of the table and one test of the suite. It holds only pointers to literals and to a
// function, so the copy the test framework keeps of it stays valid for the whole run.
struct Statement {
    const char* name;
    const char* chapter;   // the start of the chapter's file name
    const char* says;      // words the chapter holds
    // Only give words here that the corrected chapter cannot contain in any other place, since the
    // whole chapter is searched for them and not just the passage around the statement.
    const char* not_says;  // words it no longer holds (nullptr: none)
    // A lambda without captures converts to this pointer, so a check takes all it needs from the
    // fixture or from globals. It must return void, because a failing ASSERT leaves by a bare
    // return; that ends the check alone and not the caller.
    void (*check)(Manual_Says& t);
};

// The name is added to the path as it stands, so a file in a subfolder is given with a forward
// slash, as in "cam/title_line.cmm".
QString Data(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/") + QString::fromLatin1(name); }

// One press of a button as a user presses it, and the messages it showed.
constexpr auto Said = &Program_As_User::Said;

// Whether a press of the button reads the box.
bool Reads(rt::CommandButton* b, const rt::TextBox* box) {
    // The set gathers the boxes whose text is taken while the watching object lives. The inner
    // block ends that object before the set is looked at, so the answer covers this one press and
    // no later access to a box.
    std::set<const rt::TextBox*> taken;
    {
        const Texts_Taken t(taken);
        // The messages are dropped on purpose: a press that ends in a refusal is judged by the
        // boxes it read, just like one that works.
        Said(b);
    }
    return taken.count(box) > 0;
}

// The cell of a control array of a window.
rt::TextBox* Cell(rt::Form& f, const char* name, int index) {
    // The element is looked up by name and index while the test runs, so a wrong name shows up
    // only then. Assert that the pointer is not null before using a cell whose place in the window
    // may change.
    return rt::Control_Element<rt::TextBox>(&f, QLatin1String(name), index);
}

// Whether a save dialog was shown since the script started.
bool Save_Asked() {
    // A dialog counts whatever answer it was given, a cancelled one too. The caller restarts the
    // script just before its press, otherwise the save dialog of an earlier press would be counted
    // for this one.
    for (const rt::Shown_Dialog& d : rt::Script().shown)
        if (d.kind == rt::Shown_Dialog::Save) return true;
    return false;
}

// Each row gives the test name, the chapter prefix, the words wanted, the words that must be gone,
// and the check. The words are compared with the raw chapter, so asterisks and quotation marks
// belong to them. Names must be unique and hold only letters, digits and underscores, because the
// framework builds the test names from them. The rows do not depend on each other.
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
         // The rod and stroke are asserted first because the angle below belongs to these two
         // alone. With a crank radius of 1.625 the rod ratio is about 3.508; at 61.095 degrees the
         // piston speed over the pin speed is about 0.875 + 0.125 = 1.
         ASSERT_EQ(f.Text4->Text(), "5.7");
         ASSERT_EQ(f.Text3->Text(), "3.25");
         Program_As_User::Press(f.Command10);
         EXPECT_EQ(f.Text15->Text(), "61.09547278413");
         // isHidden asks for the state of the box itself, so the check does not depend on whether
         // the window around it is on the screen.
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
         // The text before the padding has 20 characters, and 300 blanks make 320, the length the
         // message names. The line end is not counted. The figures themselves are in order, so the
         // length is what gets the row refused.
         f.write("Mine | 4.0 3.5 6.0 8" + QByteArray(300, ' ') + "\r\n");
         f.close();
         // Starting the script anew drops whatever was said during start-up, so the single message
         // asserted below comes from the menu command.
         rt::Script().Start();
         ASSERT_TRUE(Run_Menu_Command("User_BSR"));
         const QStringList said = rt::Script().Messages();
         ASSERT_EQ(said.size(), 1);
         // The message names the list by its full path and the row by its number, which is 1 for
         // the first. Only the first 160 characters are printed on failure, to keep the report
         // readable.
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
         // The answer is queued before the read, which then takes it in place of a user choosing a
         // file in the dialog.
         rt::Script().Answer(Data("cam/intake_first.cmm"));
         EXPECT_FALSE(Read_Cam_Lift_File());
         EXPECT_EQ(rt::Script().Messages(), QStringList{"NO Intake Lift Infomation Found!!!"});
         // The script is started again so that the refusal of the first file is not among what the
         // second read leaves behind.
         rt::Script().Start();
         rt::Script().Answer(Data("cam/title_line.cmm"));
         EXPECT_TRUE(Read_Cam_Lift_File());
         // The title line carries no step of its own, so the profile must be held with the step of
         // 10 degrees that the chapter gives for this case.
         EXPECT_EQ(cam::Lift_Store().Lift_Step, 10);
     }},
    {"WriteOffersNoNameAtStart", "060-",
     "Its dialog offers the file in use (the one read or written last with the File menu), in its folder; until one "
     "is read or written it offers the program's folder and no file name (the default file that start-up reads is "
     "not offered).",
     nullptr,
     [](Manual_Says& t) {
         // The default file has to be in the folder before the program starts, since start-up is
         // the moment it is read.
         ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/zxqvwu00.prm",
                                 QDir(t.Folder()).filePath("zxqvwu00.prm")));
         t.Begin();
         // This assertion gives the rest its meaning: with no file read at start, an empty name in
         // the dialog would say nothing about whether the default file is offered.
         ASSERT_GT(Shared.Records_Read, 0) << "the default file was not read at start";
         rt::Script().Start();
         rt::Script().Answer(QString());  // Cancel
         Run_Menu_Command("Write");
         ASSERT_FALSE(rt::Script().shown.empty());
         EXPECT_EQ(rt::Script().shown.front().kind, rt::Shown_Dialog::Save);
         // A null string equals an empty one in Qt, so this holds for a dialog given either.
         EXPECT_EQ(rt::Script().shown.front().name, QString());
         // The folders are compared as directories and not as text, so two spellings of the same
         // path still count as equal.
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
         // With the blower pressure still at 0.0 the press must be refused. This is the reason the
         // chapter tells the user to type the boost before pressing the button.
         f.Command13->Press();
         EXPECT_EQ(rt::Script().Messages(), QStringList{"Blower Pressure must be greater than 0"});
         Typed(f.Text4, "7.348");
         // Each press gets a fresh script, so the refusal above cannot be taken for a message of
         // this press.
         rt::Script().Start();
         f.Command13->Press();
         EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
         // A boost above 0 means more pressure after the blower than before it, so the ratio must
         // exceed 1. The check leaves the exact figure open.
         EXPECT_GT(Num(f.Text20->Text()), 1.0);
         rt::Script().Start();
         // This button comes last because it works with the pressure ratio, which the press before
         // it has just worked out.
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
         // The RPM is not typed here, so the expected time rests on the window opening with 6500:
         // 60,000 / 6500 = 9.2307692, shown with six decimals.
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
             // This must come before the walk over the controls, so that the parts a window builds
             // late are there to be found. A Tahoma label in such a part would otherwise go
             // unnoticed.
             f->Build_Deferred();
             for (QWidget* w : rt::Controls_Of(f)) {
                 const rt::Control_Kind k = rt::Kind_Of(w);
                 if (k != rt::Control_Kind::Label && k != rt::Control_Kind::Command_Button) continue;
                 // Comparing the sizes for equality is sound here, since 9 and 8.25 are both held
                 // exactly in binary floating point.
                 if (rt::Font_Name(w) == "Tahoma" && rt::Font_Size(w) == 9.0)
                     if (name != "Form2" && !(name == "Form21" && w->objectName() == "subend"))
                         tahoma << name + "." + w->objectName();
             }
         }
         // The names are gathered and compared with an empty list at the end, so one failure shows
         // all the offending controls and not just the first.
         EXPECT_EQ(tahoma, QStringList()) << "Tahoma 9 outside the camshaft window";
         QWidget* caption = rt::Control_Element<QWidget>(&rt::the<Form2>(), "Label1", 0);  // "Open BTDC"
         QWidget* button = rt::the<Form2>().Command1;
         ASSERT_EQ(rt::Font_Name(caption), "Tahoma");
         ASSERT_EQ(rt::Font_Name(button), "Tahoma");
         // The two commands are run one after the other, with checks between them. After the label
         // command the caption must have changed and the button must not, which shows that each
         // command keeps to its own kind of control.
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
         // The items are read back through the list itself, in order, so a missing, added or moved
         // item makes the comparison fail.
         const auto items = [](rt::ComboBox* c) {
             QStringList out;
             for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
             return out;
         };
         // The extra parentheses are needed: the preprocessor does not treat braces as grouping,
         // so the commas in the list would split it into several macro arguments.
         EXPECT_EQ(items(m.Combo3()), (QStringList{"0 - Left", "1 - Right", "2 - Center (Default)"}));
         EXPECT_EQ(items(m.Combo4()), (QStringList{"0 - None", "1 - 3d Fixed (Default)"}));
         EXPECT_EQ(items(m.Combo5()), (QStringList{"0 - Flat", "1 - 3d Fixed (Default)"}));
         // The look the windows start with: every border and option 3d fixed, the
         // boxes left-aligned but in the five windows named, where they are centred.
         const QStringList centred = {"Form13", "Form14", "Form17", "Form4", "Form33"};
         for (const QString& name : Window_Names()) {
             rt::Form* f = Window_Named(name);
             // The late parts are built first so that their boxes are counted as well; the share
             // of centred boxes below would otherwise be taken from only part of the window.
             f->Build_Deferred();
             int boxes = 0, centred_boxes = 0;
             for (QWidget* w : rt::Controls_Of(f)) {
                 const rt::Control_Kind k = rt::Kind_Of(w);
                 if (k == rt::Control_Kind::Check_Box || k == rt::Control_Kind::Option_Button) {
                     // The settings are the numbers of the lists above: 1 is "3d Fixed" for an
                     // option or check box here, 1 is the same for a border below, and 2 is
                     // "Center" for the alignment.
                     EXPECT_EQ(rt::Appearance(w), 1) << name.toStdString() << "." << w->objectName().toStdString();
                 }
                 if (k != rt::Control_Kind::Text_Box) continue;
                 EXPECT_EQ(rt::Border_Style(w), 1) << name.toStdString() << "." << w->objectName().toStdString();
                 ++boxes;
                 if (rt::Alignment(w) == 2) ++centred_boxes;
             }
             if (centred.contains(name)) {
                 // More than nine tenths must be centred, in whole numbers: 25 boxes give 225 / 10
                 // = 22, so at least 23 are needed, and with 5 boxes all of them are. A window
                 // without text boxes would fail, as 0 is not greater than 0.
                 EXPECT_GT(centred_boxes, boxes * 9 / 10) << name.toStdString();
             } else {
                 // In the other windows a single centred box is enough to fail, whereas the named
                 // ones may have a few that are not centred.
                 EXPECT_EQ(centred_boxes, 0) << name.toStdString();
             }
         }
     }},
    {"TheClassicButtonsReachTheEngineList", "210-",
     "**Classic CommandButton Font and Size** reaches every window's buttons in Tahoma 9, the engine list's \"O K\" "
     "among them: after it that button too is in MS Sans Serif 8.25.",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         rt::Form* list = Window_Named("Form21");
         ASSERT_NE(list, nullptr);
         list->Build_Deferred();
         // This is the one button outside the camshaft window that the search for Tahoma 9 lets
         // through. It is looked up only after the late parts of the window are built.
         QWidget* ok = rt::Control<QWidget>(list, "subend");
         ASSERT_NE(ok, nullptr);
         // Font and size are asserted before the command runs, since a button that already had the
         // classic font would pass the last two checks with the command doing nothing.
         ASSERT_EQ(rt::Font_Name(ok), "Tahoma");
         ASSERT_EQ(rt::Font_Size(ok), 9.0);
         t.Main_Menu("Classic_Comm");
         EXPECT_EQ(rt::Font_Name(ok), "MS Sans Serif");
         EXPECT_EQ(rt::Font_Size(ok), 8.25);
     }},
    {"AnEmptiedBoxIsReadAsTheFigureHeld", "000-",
     "A box of a value the windows share shows that figure again beside the results (an emptied \"Bore\" of the "
     "port-timing window shows 4.0 again); a box of a window's own figure may stay empty while the press works with "
     "the figure held (the displacement window's \"Rod Length 2\" for **Piston Travel**). A few boxes are read only "
     "as typed: emptied, they refuse the press with one message that names the box, \"Enter a number in the ... "
     "box\".",
     "is read as the figure the program holds, and shows that figure again beside the results.",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("SRKVAL");
         Form18& p = rt::the<Form18>();
         ASSERT_EQ(Said(p.Command2), QStringList());
         const QString duration = p.Text2->Text();
         // The bore is a figure the windows share: the press goes through without a message, puts
         // 4.0 back into the box and gives the same duration as before.
         Typed(p.Text1, "");
         EXPECT_EQ(Said(p.Command2), QStringList());
         EXPECT_EQ(p.Text1->Text(), "4.0");
         EXPECT_EQ(p.Text2->Text(), duration);
         // The distance to the port belongs to this window and is read as typed. The same button
         // now refuses the press, and the duration is emptied, so no result stands beside an input
         // it was not worked out from.
         Typed(p.Text48, "");
         EXPECT_EQ(Said(p.Command2),
                   QStringList{"Enter a number in the Distance to Port from Top of Cylinder of the Exhaust port box"});
         EXPECT_EQ(p.Text2->Text(), "");
         // "Rod Length 2" emptied: Piston Travel 2 is the one of the rod held.
         t.Menu("CubicInch");
         Form1& d = rt::the<Form1>();
         ASSERT_EQ(Said(d.Command24), QStringList());
         const QString travel_2 = d.Text18->Text(), rod_2 = d.Text17->Text();
         ASSERT_FALSE(travel_2.isEmpty());
         // A rod longer by 1 must give another travel. Without this step the match at the end
         // would also come from a button that never reads the box.
         Typed(d.Text17, QString::number(Num(rod_2) + 1));
         ASSERT_EQ(Said(d.Command24), QStringList());
         ASSERT_NE(d.Text18->Text(), travel_2);
         // The first rod is pressed once more so that it is again the figure held when the box is
         // emptied; otherwise the longer rod would be used.
         Typed(d.Text17, rod_2);
         ASSERT_EQ(Said(d.Command24), QStringList());
         Typed(d.Text17, "");
         EXPECT_EQ(Said(d.Command24), QStringList());
         EXPECT_EQ(d.Text18->Text(), travel_2);
         // The box stays empty although the press worked, unlike the bore above: the figure held
         // is used but not written back.
         EXPECT_EQ(d.Text17->Text(), "");
     }},
    {"AReadEmptiesOnlyTheResultsTheFileDoesNotCarry", "000-",
     "a read that gives an input another figure leaves the results built on it that the file does not carry empty "
     "until their button is pressed again, whether the window was open during the read or is opened afterwards; a "
     "result the file carries shows the file's figure.",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CubicInch");
         Form1& d = rt::the<Form1>();
         ASSERT_EQ(Said(d.Command1), QStringList());  // "Engine Size"
         // The area must be showing before the read, or finding it empty afterwards would prove
         // nothing.
         ASSERT_FALSE(d.Text24->Text().isEmpty());    // "Piston Area"
         const QString path = QDir(t.Folder()).filePath("engine.prm");
         rt::Script().Start();
         rt::Script().Answer(path);
         // The file to be read is written by the program itself, so it carries the complete set of
         // lines the program expects and only two of them are altered below.
         ASSERT_TRUE(Run_Menu_Command("Write"));
         std::optional<QStringList> lines = rt::Read_Lines(path);
         ASSERT_TRUE(lines.has_value());
         int changed = 0;
         for (QString& l : *lines) {
             // The prefix includes the equals sign, so "Bore Stroke Ratio = " is not caught by the
             // test for "Bore = ". The comma joins the new text and the count into one statement
             // under the if.
             if (l.startsWith("Bore = ")) l = "Bore = 4.125", ++changed;
             // The ratio is set to a figure the new bore does not give: 4.125 over the stroke of
             // 3.25 would be about 1.27. If 1.5 is shown after the read, it came from the file and
             // was not worked out again.
             if (l.startsWith("Bore Stroke Ratio = ")) l = "Bore Stroke Ratio = 1.5", ++changed;
         }
         // Two changes mean both lines were found. A renamed line in the file format stops the
         // test here and not with a puzzling figure further down.
         ASSERT_EQ(changed, 2);
         // The writer returns a value only when something went wrong, so an empty result is the
         // success asserted here.
         ASSERT_FALSE(rt::Write_Lines_Whole(path, *lines).has_value());
         rt::Script().Start();
         rt::Script().Answer(path);
         ASSERT_TRUE(Run_Menu_Command("Read"));
         rt::Flush_Unloaded();
         rt::Script().Start();
         EXPECT_EQ(Num(d.Text1->Text()), 4.125);
         EXPECT_EQ(d.Text24->Text(), "");         // of the bore, and not in the file
         EXPECT_EQ(Num(d.Text11->Text()), 1.5);   // "Bore Stroke Ratio", in the file
     }},
    {"PortTimingReadsItsOwnBoxesAsTyped", "201-",
     "An emptied box of the top (bore, stroke, rod length, RPM, deck clearance) or of horsepower, cylinders or BMEP "
     "is read as the figure the program holds for it, which it then shows again, as in every window",
     "A box a button reads that holds no number (an emptied box, letters) is named, with its port in the port table",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("SRKVAL");
         Form18& p = rt::the<Form18>();
         ASSERT_EQ(Said(p.Command2), QStringList());
         const QString rpm = p.Text5->Text(), time = p.Text22->Text();
         Typed(p.Text5, "");
         EXPECT_EQ(Said(p.Command2), QStringList());
         // The figures are compared as numbers, because the box may show the held RPM in another
         // format than before.
         EXPECT_EQ(Num(p.Text5->Text()), Num(rpm));
         EXPECT_EQ(p.Text22->Text(), time);
         Typed(p.Text47, "");
         EXPECT_EQ(Said(p.Command1),
                   QStringList{"Enter a number in the Crank Degrees ATDC - Open of the Exhaust port box"});
         // A valid opening is put back so that the emptied compression ratio is the only thing
         // left to complain about at the next press.
         Typed(p.Text47, "74");
         Typed(p.Text20, "");
         EXPECT_EQ(Said(p.Command10), QStringList{"Enter a number in the Compression Ratio box"});
     }},
    {"TheGaugeTakesAnEmptiedRatioAsHeld", "130-",
     "is taken with the figure the program holds for it, the one a press last used (see \"A button press is one "
     "step\" in the introduction), so \"Compress Gauge\" with no number in \"Comp Ratio\" works with the ratio last "
     "used and shows it in \"Comp Ratio\" again.",
     "A box that holds no number is taken with the value it last held",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CompGauge");
         Form12& g = rt::the<Form12>();
         // Before any press, Intake Close PSI takes the reading the window shows.
         const QString reading = g.Text35->Text();
         // No ratio or gauge button has been pressed yet, so the figure held can only be the one
         // the window opened with.
         Typed(g.Text35, "");
         EXPECT_EQ(Said(g.Command2), QStringList());
         EXPECT_EQ(g.Text35->Text(), reading);
         // A ratio other than the opening one is typed, so that finding 12.5 again shows the
         // program returns to the last press and not to its starting figure.
         Typed(g.Text17, "12.5");
         ASSERT_EQ(Said(g.Command18), QStringList());
         const QString gauge = g.Text35->Text();
         Typed(g.Text17, "");
         EXPECT_EQ(Said(g.Command18), QStringList());
         EXPECT_EQ(Num(g.Text17->Text()), 12.5);
         EXPECT_EQ(g.Text35->Text(), gauge);
         // An emptied temperature of the octane: no octane, the gauge still worked out.
         Typed(g.Text6, "");
         EXPECT_EQ(Said(g.Command18), QStringList());
         EXPECT_EQ(g.Text5->Text(), "");
         EXPECT_EQ(g.Text35->Text(), gauge);
     }},
    {"ARatioOfOneLeavesThePistonFiguresEmpty", "130-",
     "\"Compression Gauge\" and \"Dynamic CR\" keep what they showed, and the octane box and the figures of the "
     "piston at intake closing (dynamic and actual stroke, swept volume, the volume at intake closing and its per "
     "cent; in the DOS variant the vapour pressures too) are left empty.",
     "and only the figures of the piston at intake closing (which need no ratio) are worked out",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CompGauge");
         Form12& g = rt::the<Form12>();
         // The refusal is tried on the plain button and on the DOS variant. Each round first
         // presses with a ratio of 13.5, which fills the result boxes the previous round left
         // empty.
         for (rt::CommandButton* b : {g.Command18, g.Command8}) {
             Typed(g.Text17, "13.5");
             ASSERT_EQ(Said(b), QStringList());
             const QString gauge = g.Text35->Text(), dynamic = g.Text45->Text();
             // The clearance volume is the swept volume divided by the ratio less 1, which has no
             // value at a ratio of 1. That is the limit the message names.
             Typed(g.Text17, "1");
             EXPECT_EQ(Said(b), QStringList{"Comp Ratio must be greater than 1"});
             EXPECT_EQ(g.Text35->Text(), gauge);
             EXPECT_EQ(g.Text45->Text(), dynamic);
             for (rt::TextBox* r : {g.Text5, g.Text8, g.Text9, g.Text12, g.Text7, g.Text11, g.Text46})
                 EXPECT_EQ(r->Text(), "") << r->objectName().toStdString();
             // The vapour pressure boxes belong to the DOS variant, so they are checked only after
             // its button.
             if (b == g.Command8) {
                 EXPECT_EQ(g.Text33->Text(), "");
                 EXPECT_EQ(g.Text37->Text(), "");
             }
         }
     }},
    {"AnIntakeClosingRefusedEmptiesThePistonFigures", "130-",
     "otherwise a message says so, \"Intake Closes ABDC\" and every box you typed into keep what they showed, and the "
     "figures of the piston at intake closing are left empty.",
     "otherwise a message says so and nothing changes.",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CompGauge");
         Form12& g = rt::the<Form12>();
         ASSERT_EQ(Said(g.Command1), QStringList());  // "Intake Close DCR"
         const QString closing = g.Text36->Text();
         ASSERT_FALSE(g.Text8->Text().isEmpty());
         // The press before this one has filled the piston figures, so their being empty below is
         // the work of the refusal.
         Typed(g.Text45, "1");
         EXPECT_EQ(Said(g.Command1), QStringList{"Dynamic CR must be greater than 1"});
         EXPECT_EQ(g.Text36->Text(), closing);
         EXPECT_EQ(g.Text45->Text(), "1");
         for (rt::TextBox* r : {g.Text8, g.Text9, g.Text12, g.Text7, g.Text11})
             EXPECT_EQ(r->Text(), "") << r->objectName().toStdString();
         // "Intake Close PSI" with a reading below the inlet pressure.
         Typed(g.Text45, "7.432");
         ASSERT_EQ(Said(g.Command2), QStringList());
         const QString after = g.Text36->Text();
         ASSERT_FALSE(g.Text5->Text().isEmpty());
         Typed(g.Text35, "5");
         const QStringList said = Said(g.Command2);
         ASSERT_EQ(said.size(), 1);
         EXPECT_TRUE(said[0].startsWith("No Intake Closing gives a Compression Gauge of 5.0")) << said[0].toStdString();
         EXPECT_EQ(g.Text36->Text(), after);
         // The box keeps the text exactly as typed, "5", although the message writes the same
         // figure as 5.0.
         EXPECT_EQ(g.Text35->Text(), "5");
         for (rt::TextBox* r : {g.Text5, g.Text8, g.Text46})
             EXPECT_EQ(r->Text(), "") << r->objectName().toStdString();
     }},
    {"OnlyTheDosVariantsReadTheHumidity", "130-",
     "and the DOS variants, which take the vapour pressure from it, refuse a humidity below 0 with \"Humidity must "
     "not be less than 0\" (the plain gauge buttons do not read the humidity)",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CompGauge");
         Form12& g = rt::the<Form12>();
         // The negative humidity stays in the box for all three presses. The plain button is
         // pressed first and must work with it, which shows that it does not read the box.
         Typed(g.Text32, "-1");
         EXPECT_EQ(Said(g.Command18), QStringList());
         EXPECT_FALSE(g.Text35->Text().isEmpty());
         EXPECT_EQ(Said(g.Command8), QStringList{"Humidity must not be less than 0"});
         EXPECT_EQ(Said(g.Command9), QStringList{"Humidity must not be less than 0"});
     }},
    {"AStrokeAtNoRpmEmptiesOnlyTheResultBoxes", "030-",
     "changes no box you type into: the stroke, ratios, deck figures and piston speed you typed stay. It refuses the "
     "press as below (\"Average Piston Speed and Engine RPM must be greater than 0\"), and the boxes that only show "
     "results (\"Piston Area\", \"Crank Rod 90 Degree\", \"L/r Ratio\") are left empty.",
     "changes no box at all",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CubicInch");
         Form1& d = rt::the<Form1>();
         ASSERT_EQ(Said(d.Command14), QStringList());  // "MPS - Stroke"
         ASSERT_FALSE(d.Text24->Text().isEmpty());
         // The stroke and ratio are noted after a press that worked, so they are the figures a
         // refused press has to leave alone.
         const QString stroke = d.Text3->Text(), ratio = d.Text12->Text();
         // The stroke in inches is 6 times the mean piston speed in feet per minute divided by the
         // RPM, so an RPM of 0 leaves nothing to divide by.
         Typed(d.Text5, "0");
         EXPECT_EQ(Said(d.Command14), QStringList{"Average Piston Speed and Engine RPM must be greater than 0"});
         EXPECT_EQ(d.Text3->Text(), stroke);
         EXPECT_EQ(d.Text12->Text(), ratio);
         for (rt::TextBox* r : {d.Text24, d.Text25, d.Text7}) EXPECT_EQ(r->Text(), "") << r->objectName().toStdString();
     }},
    {"TopSpeedLossesOfAHundredEmptyTheResults", "070-",
     "more refuse the press with \"% Rear End Power Loss and the first gear's Power Loss must add up to less than "
     "100\": both results, and the aerodynamic and rolling-resistance horsepower the press works out on the way, are "
     "left empty, and the losses you typed stay in their boxes.",
     "more leave both results as they were",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("ACCELERATION");
         Form13& a = rt::the<Form13>();
         ASSERT_EQ(Said(a.Command17), QStringList());  // "Top Speed HP"
         ASSERT_FALSE(a.Text81->Text().isEmpty());
         // A rear end loss of 100 reaches the limit by itself, so the test need not know or set
         // the loss of the first gear.
         Typed(a.Text28, "100");
         EXPECT_EQ(Said(a.Command17),
                   QStringList{"% Rear End Power Loss and the first gear's Power Loss must add up to less than 100"});
         for (rt::TextBox* r : {a.Text81, a.Text82, a.Text63, a.Text68})
             EXPECT_EQ(r->Text(), "") << r->objectName().toStdString();
         EXPECT_EQ(a.Text28->Text(), "100");
     }},
    {"TheRollingResistanceIsReadAsTyped", "070-",
     "\"Tire Rolling Resistance\" is read as typed: emptied, it refuses this button, **Top Speed HP**, **Road HP**, "
     "**ROad HP** and **Road HP** (row 2), naming the box (\"Enter a number in the ... box\").",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("ACCELERATION");
         Form13& a = rt::the<Form13>();
         ASSERT_EQ(Said(a.Command24), QStringList());  // "Aero/Roll Hp"
         Typed(a.Text66, "");
         // The box is emptied once for all the buttons. A refusal does not put a figure back, so
         // each button in turn meets the same empty box.
         for (rt::CommandButton* b : {a.Command24, a.Command17, a.Command26, a.Command27, a.Command29})
             EXPECT_EQ(Said(b), QStringList{"Enter a number in the Tire Rolling Resistance box"})
                 << b->objectName().toStdString();
     }},
    {"ALambdaOfNoneKeepsTheBsfcHeld", "100-",
     "An air/fuel ratio of 0 refuses the press with \"Air Fuel Ratio / Lambda Value must be greater than 0\": the "
     "air-flow, fuel and horsepower boxes keep their figures, and the program keeps the air flow and the BSFC it held",
     "but the BSFC entered is still taken for the other calculators",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("AIRFUEL");
         Form4& f = rt::the<Form4>();
         ASSERT_EQ(Said(f.Command54), QStringList());  // "Calculate"
         // The shared figures are noted after a press that worked. They are compared exactly later
         // on, because a refused press must not write them at all.
         const double bsfc = Shared.BSFC, air = Shared.Mass_Air_Flow;
         const QString fuel = f.Text69->Text(), hp = f.Text3->Text(), flow = f.Text81->Text();
         Typed(f.Text30, "0");
         // The BSFC is changed along with the ratio so that it would show if the press took it in
         // before refusing: the shared figure would then differ by 0.1.
         Typed(f.Text10, QString::number(bsfc + 0.1));
         EXPECT_EQ(Said(f.Command54), QStringList{"Air Fuel Ratio / Lambda Value must be greater than 0"});
         EXPECT_EQ(Shared.BSFC, bsfc);
         EXPECT_EQ(Shared.Mass_Air_Flow, air);
         EXPECT_EQ(f.Text69->Text(), fuel);
         EXPECT_EQ(f.Text3->Text(), hp);
         EXPECT_EQ(f.Text81->Text(), flow);
     }},
    {"TheFlowBenchNamesARowWithoutANumber", "120-",
     "A row with a lift or a flow whose other cell holds no number refuses **Calculate** with \"Enter a number in the "
     "Lift and the Flow of every row that has a Lift or a Flow\".",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("AIRFUEL");
         Form4& f = rt::the<Form4>();
         rt::TextBox* lift = Cell(f, "Text48", 0);
         ASSERT_NE(lift, nullptr);
         // The table as the window opens must pass first, so that the message below is due to the
         // one lift emptied and not to another row.
         ASSERT_EQ(Said(f.Command33), QStringList());
         Typed(lift, "");
         EXPECT_EQ(Said(f.Command33),
                   QStringList{"Enter a number in the Lift and the Flow of every row that has a Lift or a Flow"});
     }},
    {"AFlowBenchCellThatCannotBeWorkedOutIsEmpty", "120-",
     "A result that cannot be worked out (a curtain figure of a lift of 0) leaves its cell empty, never with the "
     "figure of an earlier press: a row of no lift and no flow is no test and nothing is said, a row tested says "
     "what to change. A test pressure of 0 refuses **Calculate** in every mode but **CFM Sq. In** with \"Test "
     "Pressure must be greater than 0\".",
     "leaves its cell as it was",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("AIRFUEL");
         Form4& f = rt::the<Form4>();
         // The last exhaust row: a lift of 1.200 and no flow, worked out first.
         rt::TextBox* lift = Cell(f, "Text48", 31);
         rt::TextBox* velocity = Cell(f, "Text50", 31);
         rt::TextBox* curtain = Cell(f, "Text51", 31);
         ASSERT_NE(lift, nullptr);
         ASSERT_NE(curtain, nullptr);
         ASSERT_EQ(Said(f.Command33), QStringList());
         // A flow of 0 through a real curtain gives 0.0, a figure that can be worked out. This
         // sets it apart from the empty cell expected once the lift is 0.
         ASSERT_EQ(curtain->Text(), QStringLiteral("0.0"));
         Typed(lift, "0");
         // The curtain area grows with the lift and is 0 at no lift, so there is nothing to divide
         // by. With the flow at 0 too, the row counts as no test, and the press stays silent.
         EXPECT_EQ(Said(f.Command33), QStringList());
         EXPECT_EQ(curtain->Text(), QString());       // no curtain of no lift
         EXPECT_EQ(velocity->Text(), QStringLiteral(".000"));  // the throat takes no lift
         // A tested row that cannot be worked out says so: a flow at no lift.
         Typed(Cell(f, "Text49", 31), "100");
         // Only the number of messages is checked; their wording is left open. The flow of 100 is
         // what turns the same lift of 0 from an unused row into one that must be reported.
         EXPECT_EQ(Said(f.Command33).size(), 1);
         EXPECT_EQ(curtain->Text(), QString());
         Typed(f.Text70, "0");
         // The row with a flow at no lift is still in the table, yet only the pressure is named:
         // the test pressure is judged before the rows are.
         EXPECT_EQ(Said(f.Command33), QStringList{"Test Pressure must be greater than 0"});
     }},
    {"TheBarometerTooHighForTheFactors", "180-",
     "**VP DP DC** refuses a barometer so high that a dyno correction factor falls to 0 or below (the SAE Jun90 "
     "factor first: above about 188.4 inHg at the window's 59 degrees and 5 % humidity, about 195.8 inHg at 100 "
     "degrees) with \"Barometric Pressure is too high for the Dyno Correction Factors: they fall to 0 or below -- "
     "enter a lower Barometric Pressure\"; **Air Density** and **Change Barometer**, which show no correction factor, "
     "work with such a barometer.",
     "(above about 190 inHg)",
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("WEATHER");
         Form7& w = rt::the<Form7>();
         // Temperature and humidity are asserted because the highest barometer allowed depends on
         // them; other opening figures would move the limit away from the two values tried below.
         ASSERT_EQ(Num(w.Text11->Text()), 59.0);
         ASSERT_EQ(Num(w.Text12->Text()), 5.0);
         const QStringList too_high{"Barometric Pressure is too high for the Dyno Correction Factors: they fall to 0 "
                                    "or below -- enter a lower Barometric Pressure"};
         // The values tried lie just below and just above the limit of about 188.4, so the test
         // pins where the refusal begins and not merely that there is one.
         Typed(w.Text10, "188.35");
         EXPECT_EQ(Said(w.Command5), QStringList());
         Typed(w.Text10, "188.5");
         EXPECT_EQ(Said(w.Command5), too_high);
         // The refused barometer is still in its box here, so these two buttons are shown to
         // accept the very value that the first one turned down.
         EXPECT_EQ(Said(w.Command8), QStringList());
         EXPECT_EQ(Said(w.Command3), QStringList());
         // Warmer air raises the limit to about 195.8, so 195.7 must now pass although 188.5 was
         // refused at 59 degrees. The limit has to follow the temperature and cannot be a fixed
         // number.
         Typed(w.Text11, "100");
         Typed(w.Text10, "195.7");
         EXPECT_EQ(Said(w.Command5), QStringList());
         Typed(w.Text10, "195.9");
         EXPECT_EQ(Said(w.Command5), too_high);
     }},
    {"AMaxLiftOfAOneAnd307Zeros", "140-",
     "So it goes with 309 nines, in inches and in millimetres alike, and in inches with a 1 followed by 307 zeros, a "
     "lift that would be no figure in millimetres",
     nullptr,
     [](Manual_Says& t) {
         // This is 1e307, which a double can hold, as its largest value is about 1.8e308. Taken as
         // inches and turned into millimetres it becomes 2.54e308, which is too large.
         const QString huge = QStringLiteral("1") + QString(307, QLatin1Char('0'));
         // 309 nines come to nearly 1e309, beyond a double before any conversion, so this lift is
         // refused in both units.
         const QString nines(309, QLatin1Char('9'));
         const QStringList refused{"The lifts of this profile are beyond every figure: enter a smaller Max Lift"};
         const QString path = QDir(t.Folder()).filePath("lift.cmm");
         struct Case {
             bool metric;
             QString lift;
             bool written;
         };
         // Of the four cases only 1e307 typed in millimetres can be written, as it needs no
         // conversion that would take it out of range.
         for (const Case& c : {Case{false, huge, false}, Case{false, nines, false}, Case{true, nines, false},
                               Case{true, huge, true}}) {
             // Each case starts the program afresh, so the choice of millimetres made for one case
             // does not carry over into another.
             t.Begin();
             if (c.metric) t.Main_Menu("Metric");
             t.Menu("Cam_Gen");
             Form33& g = rt::the<Form33>();
             for (rt::CommandButton* b : {g.Shape_Buttons[0], g.Generate, g.Generate_OC, g.Command14}) {
                 const std::string what = b->objectName().toStdString() + (c.metric ? " mm " : " in ") +
                                          std::to_string(c.lift.size());
                 Typed(g.Text58[24], c.lift);
                 rt::Script().Start();
                 // A file name is queued even where a refusal is expected. If the program did ask
                 // for a name, the file would be written and the checks below would catch it.
                 rt::Script().Answer(path);
                 b->Press();
                 rt::Flush_Unloaded();
                 EXPECT_EQ(rt::Script().Messages(), c.written ? QStringList() : refused) << what;
                 // A refusal has to come before the save dialog, so that the user is not asked for
                 // the name of a file that cannot be written.
                 EXPECT_EQ(Save_Asked(), c.written) << what;
                 EXPECT_EQ(QFile::exists(path), c.written) << what;
                 EXPECT_EQ(g.Text58[24]->Text(), c.lift) << what;
                 // The file is removed after each button, or the next one would be found to have
                 // written it. Where none was written, the call merely returns false.
                 QFile::remove(path);
             }
             // The first user-rate ramp sums the lift as its rate beyond every figure.
             Typed(g.Text58[24], c.lift);
             rt::Script().Start();
             rt::Script().Answer(path);
             g.Command21->Press();
             // The refusal is expected in all four cases here, even for 1e307 in millimetres,
             // which the buttons above accept.
             EXPECT_EQ(rt::Script().Messages(), refused);
             EXPECT_FALSE(QFile::exists(path));
         }
     }},
    {"AChassisCornerIsTheWindowsOwnFigureBeforeAPress", "190-",
     "from the start on: an emptied corner weight, corner percentage or wanted percentage is read as the window's "
     "own figure (850, 25.0, 50.0) until a press or a read gives it another.",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CHASSIS");
         Form6& c = rt::the<Form6>();
         Typed(c.Text18, "");
         EXPECT_EQ(Said(c.Command7), QStringList());
         // No press has worked with this box yet, so the 850 shown again can only be the figure
         // the window started with.
         EXPECT_EQ(Num(c.Text18->Text()), 850.0);
         Typed(c.Text27, "");
         EXPECT_EQ(Said(c.Command9), QStringList());
         EXPECT_EQ(Num(c.Text27->Text()), 50.0);
         Typed(c.Text27, "50.0");
         ASSERT_EQ(Said(c.Command9), QStringList());
         // The text is taken after the press and not from what was typed, so the comparison below
         // holds however the press formats the figure.
         const QString left = c.Text27->Text();
         Typed(c.Text27, "");
         EXPECT_EQ(Said(c.Command9), QStringList());
         EXPECT_EQ(c.Text27->Text(), left);
     }},
    {"TheRollCentresShareTheLateralTransfer", "190-",
     "Only **Weight Transfer Lateral / Longitudinal** reads them. The roll axis joins the two centres: \"Roll Axis "
     "Height @ CG\" is its height under the centre of gravity, the front height plus the difference of the two times "
     "the rear share of the weight (the \"Rear\" box of \"Percent of Side Weights\": 9.0 for 6.0, 12.0 and 50 %), and "
     "\"Roll Axis to CG Height\" is the vertical CG less it.",
     nullptr,
     [](Manual_Says& t) {
         t.Begin();
         t.Menu("CHASSIS");
         Form6& c = rt::the<Form6>();
         // These buttons are pressed only to see which boxes they read. Whether a press succeeds
         // does not matter, so their inputs need no preparation.
         for (rt::CommandButton* b : {c.Command6, c.Command7, c.Command9, c.Command24, c.Command25, c.Command26,
                                      c.Command27, c.Command2, c.Command4}) {
             EXPECT_FALSE(Reads(b, c.Text75)) << b->objectName().toStdString();
             EXPECT_FALSE(Reads(b, c.Text76)) << b->objectName().toStdString();
         }
         // The weights and the spring page are worked out first, because the lateral transfer uses
         // their results, among them the rear share of 50 % asserted below.
         ASSERT_EQ(Said(c.Command6), QStringList());   // "Weight"
         ASSERT_EQ(Said(c.Command24), QStringList());  // "Calculate" of the spring page
         ASSERT_EQ(c.Text75->Text(), "6.0");
         ASSERT_EQ(c.Text76->Text(), "12.0");
         ASSERT_EQ(Num(c.Text28->Text()), 50.0);
         Typed(c.Text47, "18");
         // This is the counterpart of the loop above: the same watching must report the box here,
         // which shows that a false there means the box was not read.
         EXPECT_TRUE(Reads(c.Command10, c.Text75));
         ASSERT_EQ(Said(c.Command10), QStringList());
         // The axis is at 6 + (12 - 6) x 0.5 = 9 under the centre of gravity, and 18 - 9 = 9 is
         // left between the two.
         EXPECT_EQ(c.Text35[51]->Text(), "9.0");  // "Roll Axis Height @ CG"
         EXPECT_EQ(c.Text35[52]->Text(), "9.0");  // "Roll Axis to CG Height"
         const double rolling = Num(c.Text35[56]->Text()), non_rolling = Num(c.Text35[58]->Text());
         // The transfer must be above 0 for the comparison that follows to mean anything; the two
         // figures noted here are the base for it.
         ASSERT_GT(rolling, 0);
         // A higher front centre: less rolling, more non-rolling transfer at the front.
         Typed(c.Text75, "9");
         ASSERT_EQ(Said(c.Command10), QStringList());
         // The axis is now at 9 + (12 - 9) x 0.5 = 10.5, so the arm up to the centre of gravity
         // shrinks from 9 to 7.5.
         EXPECT_EQ(c.Text35[51]->Text(), "10.5");
         EXPECT_LT(Num(c.Text35[56]->Text()), rolling);
         EXPECT_GT(Num(c.Text35[58]->Text()), non_rolling);
         // Both at the height of the CG: no roll moment, no rolling transfer.
         Typed(c.Text75, "18");
         Typed(c.Text76, "18");
         ASSERT_EQ(Said(c.Command10), QStringList());
         // With both centres at 18 the axis passes through the centre of gravity and the arm is 0,
         // so the side force has no leverage to roll the body.
         EXPECT_EQ(Num(c.Text35[53]->Text()), 0.0);  // "Roll Moment"
         EXPECT_EQ(Num(c.Text35[54]->Text()), 0.0);  // "Roll Angle"
         EXPECT_EQ(Num(c.Text35[56]->Text()), 0.0);
         EXPECT_EQ(Num(c.Text35[57]->Text()), 0.0);
         // The load still moves across at both ends, because the part carried through the roll
         // centres depends on their height and not on the arm.
         EXPECT_GT(Num(c.Text35[58]->Text()), 0.0);
         EXPECT_GT(Num(c.Text35[59]->Text()), 0.0);
     }},
};

// The fixture is already a test class through its base, so the parameter is mixed in through the
// interface class. Deriving from the framework's combined class as well would bring in a second
// test base.
class Manual_Statement : public Manual_Says, public ::testing::WithParamInterface<Statement> {};

// The words are looked for first and the program is driven afterwards. The word checks do not stop
// the test, so one run can show both a wrong chapter and a wrong program.
TEST_P(Manual_Statement, TheChapterSaysWhatTheProgramDoes) {
    const Statement& s = GetParam();
    const QString chapter = Chapter(s.chapter);
    ASSERT_FALSE(chapter.isEmpty()) << s.chapter;
    // The wanted words are put through the same folding of blanks as the chapter, so a literal may
    // be split or spaced differently without breaking the match.
    EXPECT_TRUE(chapter.contains(QString::fromUtf8(s.says).simplified())) << s.chapter << " does not say: " << s.says;
    if (s.not_says) {
        EXPECT_FALSE(chapter.contains(QString::fromUtf8(s.not_says).simplified()))
            << s.chapter << " still says: " << s.not_says;
    }
    // The check is the last step, so when an ASSERT inside it fails and returns here, nothing more
    // runs on a half-finished state.
    s.check(*this);
}

// The name of each row becomes the end of the test name, so a single statement can be run on its
// own with a filter such as *CrankAngleFillsItsOwnBox.
INSTANTIATE_TEST_SUITE_P(Manual, Manual_Statement, ::testing::ValuesIn(Statements),
                         [](const ::testing::TestParamInfo<Statement>& i) { return std::string(i.param.name); });

}  // namespace manual_says_test
}  // namespace
