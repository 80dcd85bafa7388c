// The file tools of the main window's "Tools" menu, driven through the menu items
// and panels with the dialogs and message boxes answered by the script.
#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <Qt>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/lift_file_write.h"
#include "cam/lift_profile.h"
#include "grapher/graph_command_file.h"
#include "paramfile/param_file.h"
#include "paramfile/records.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/file_tools/cam_lift_convert.h"
#include "tools/file_tools/tool_text.h"

namespace {

// Drives the file tools as a user would: a script queues the answers to the dialogs and message
// boxes, a menu command or panel button runs the tool, and the test then checks the messages, the
// dialogs shown, the file written and the program's shared state. Answers are taken in the order
// they were queued, so each test lists them in the order its tool asks: file to open, read count,
// file to save. The later tests feed files at the size limits and pass the result back through the
// program's own readers, which ties each writer to what its reader accepts.
QString Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/tools/") + QString::fromLatin1(name); }

// A file that cannot be read comes back as empty bytes instead of stopping the test, so a missing
// output shows up as a mismatch against the expected content. The same holds for the list of lines
// below.
QByteArray Bytes(const QString& path) { return rt::Read_File(path).value_or(QByteArray()); }
QStringList Lines(const QString& path) { return rt::Read_Lines(path).value_or(QStringList()); }

// Gives the tests short names for the main window's controls and for the dialog script. The
// controls are looked up by name at run time, so a renamed control is found out only when a test
// runs. The scratch folder belongs to one test and is removed with it.
class File_Tools : public Fresh_Program {
protected:
    QTemporaryDir dir;
    Main& m() { return rt::the<Main>(); }
    QString Out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    rt::TextBox* box(const char* name) { return rt::Control<rt::TextBox>(&m(), QString::fromLatin1(name)); }
    rt::Frame* frame(const char* name) { return rt::Control<rt::Frame>(&m(), QString::fromLatin1(name)); }
    // These labels are elements of one control array, so they are told apart by index and not by
    // name.
    rt::Label* label(int index) { return rt::Control_Element<rt::Label>(&m(), "Label44", index); }
    // The button found is used without a check, so the name must be that of an existing command
    // button on the main window.
    void press(const char* name) { rt::Control<rt::CommandButton>(&m(), QString::fromLatin1(name))->Press(); }
    void answer(const QString& a) { rt::Script().Answer(a); }
    // A message box is answered OK (each one shown takes the next answer).
    void ok(int times = 1) {
        for (int i = 0; i < times; ++i) rt::Script().Answer(int(rt::vbOK));
    }
    // Holds the messages since the script was last started. A test that runs several cases
    // therefore starts the script again for each one, or the texts and counts of an earlier case
    // would be mixed in.
    QStringList messages() const { return rt::Script().Messages(); }
    int dialogs(rt::Shown_Dialog::Kind kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so the result is the number of
        // dialogs of that kind shown since the script started.
        for (const auto& d : rt::Script().shown) n += d.kind == kind;
        return n;
    }
    // Lifts the simulated disk limit even when a failed assertion has ended a test early. Without
    // this a limit of 0 would stay in force for the tests that run after it in the same process.
    void TearDown() override {
        rt::Set_Write_Space_Limit(std::nullopt);
        Fresh_Program::TearDown();
    }
};

}  // namespace

// Ties each text box to its label by index, which later tests rely on when they switch boxes and
// labels on and off. The five optional boxes, Text15, 16, 17, 19 and 20, start disabled; the
// field, delimiter and lift boxes start enabled.
TEST_F(File_Tools, ThePanelsHoldTheirBoxesAndDefaults) {
    struct Case {
        const char* box;
        int label;
        const char* caption;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        {"Text13", 4, "Field for X Axis or RPM", "1", true},
        {"Text12", 5, "Field for Y Axis / Torque / HP", "6", true},
        {"Text11", 6, "Field Separator / Delimiter --  Use A CAPITAL T for a TAB", "_", true},
        {"Text15", 8, "Field for Fuel lbs/hr", "1", false},
        {"Text16", 9, "Field for BSFC", "1", false},
        {"Text17", 10, "Field for Air / Fuel Ratio", "1", false},
        {"Text19", 12, "Field for Fuel A lbs/hr or Air / Fuel Ratio A", "1", false},
        {"Text20", 13, "Field for Fuel B lbs/hr or Air / Fuel Ratio B", "1", false},
        {"Text14", 7, "Increase / Decrease Cam Lift", "1.025", true},
    };
    for (const Case& c : cases) {
        // Both pointers are asserted before use because the lines below go straight through them;
        // a missing control then fails with its name instead of crashing the run.
        ASSERT_TRUE(box(c.box)) << c.box;
        ASSERT_TRUE(label(c.label)) << c.label;
        EXPECT_EQ(box(c.box)->Text(), c.text);
        EXPECT_EQ(label(c.label)->Caption(), c.caption);
        EXPECT_EQ(box(c.box)->isEnabled(), c.enabled) << c.box;
        EXPECT_EQ(label(c.label)->isEnabled(), c.enabled) << c.label;
    }
    EXPECT_EQ(frame("Frame8")->Caption(), "Tools Options");
    EXPECT_EQ(frame("Frame9")->Caption(), "Change Lift");
    EXPECT_FALSE(frame("Frame8")->isVisible());
    EXPECT_FALSE(frame("Frame9")->isVisible());
}

// Each menu item must set the mode, record prefix, separator and fuel mode that the converter
// works from later. Three items share mode 24 and differ only in the fuel mode, 0, 1 or 2, and in
// which optional boxes they open.
TEST_F(File_Tools, EachConverterItemSetsItsModeAndBoxes) {
    struct Case {
        const char* item;
        int mode;
        const char* prefix;
        const char* sep;
        int fuel;
        bool colours;
        std::vector<const char*> enabled;
    };
    const std::vector<Case> cases = {
        {"CheckTORVEL", 6, "Line To = ", ",", 0, true, {}},
        {"CheckT", 22, "Acceleration = ", " ", 0, false, {}},
        {"CheckH", 23, "Accelerat HP = ", " ", 0, false, {}},
        {"CheckT_All", 24, "Acceleration = ", " ", 0, false, {"Text15", "Text16", "Text17"}},
        {"CheckT_All_AB", 24, "Acceleration = ", " ", 1, false, {"Text16", "Text17", "Text19", "Text20"}},
        {"CheckT_All_AFR", 24, "Acceleration = ", " ", 2, false, {"Text15", "Text16", "Text19", "Text20"}},
    };
    m().Show();
    for (const Case& c : cases) {
        ASSERT_TRUE(Run_Menu_Command(c.item));
        EXPECT_EQ(m().Convert_Mode, c.mode) << c.item;
        EXPECT_EQ(m().Record_Prefix, c.prefix) << c.item;
        EXPECT_EQ(m().Output_Separator, c.sep) << c.item;
        EXPECT_EQ(m().Fuel_Mode, c.fuel) << c.item;
        EXPECT_EQ(m().Combo6()->isEnabled(), c.colours) << c.item;
        EXPECT_TRUE(frame("Frame8")->isVisible());
        // Goes through the five optional boxes, not just those expected to be on, so a box left
        // enabled by the item before it is caught too.
        for (const char* b : {"Text15", "Text16", "Text17", "Text19", "Text20"}) {
            // The names are wrapped in QByteArray so that their text is compared; comparing two
            // char pointers would compare addresses.
            const bool on = std::find_if(c.enabled.begin(), c.enabled.end(),
                                         [&](const char* e) { return QByteArray(e) == b; }) != c.enabled.end();
            EXPECT_EQ(box(b)->isEnabled(), on) << c.item << " " << b;
        }
        // "E X I T" converts nothing and disables the optional boxes again.
        press("Command8");
        EXPECT_FALSE(frame("Frame8")->isVisible());
        EXPECT_EQ(m().Fuel_Mode, 0);
        // These are the labels of the five optional boxes, in the pairing the first test checks:
        // 8, 9 and 10 for Text15, 16 and 17, then 12 and 13 for Text19 and 20.
        for (int l : {8, 9, 10, 12, 13}) EXPECT_FALSE(label(l)->isEnabled());
    }
    // The script is not restarted within the loop, so this covers the six items together: neither
    // choosing one nor leaving the panel brings up a dialog or message.
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(File_Tools, ADynoLogBecomesAGraphFileInTheColourChosen) {
    m().Show();
    Run_Menu_Command("CheckTORVEL");
    // Choosing the entry stores the finished graph command in the shared field text at once,
    // before any conversion runs.
    m().Combo6()->Set_ListIndex(5);  // "red"
    EXPECT_EQ(Shared.Field_Text, "color = red");
    box("Text12")->Set_Text("3");  // horsepower
    box("Text11")->Set_Text(",");
    answer(Fixture("dyno_run.csv"));
    ok();
    answer(Out("graph.prm"));
    press("Command6");
    // The two heading lines are skipped, said once with the first of them.
    EXPECT_EQ(messages(), (QStringList{"2 Records Read -- 2 Records Skipped -- the First: Line 1: Dyno Run 12,,",
                                       "10 Records Written"}));
    const auto& shown = rt::Script().shown;
    ASSERT_EQ(shown[0].kind, rt::Shown_Dialog::Open);
    EXPECT_EQ(shown[0].text, "DYN Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*|TORVEL Files (*.prt)|*.prt");
    // The index counts from 1, so 4 selects the last of the four pairs in the filter string, the
    // *.prt one.
    EXPECT_EQ(shown[0].filter_index, 4);
    EXPECT_EQ(Bytes(Out("graph.prm")), Bytes(Fixture("dyno_run_graph.prm")));
    // Every line is one the grapher takes.
    for (const QString& l : Lines(Out("graph.prm"))) {
        const Graph_Op op = Parse_Graph_Command(l, Read_New_Graph).Op;
        EXPECT_TRUE(op != Graph_Op::Invalid && op != Graph_Op::Bad_Number && op != Graph_Op::Bad_Color) << l.toStdString();
    }
    // In this mode the count goes beyond the data rows: 2 records were read from the log and 10
    // are reported as written.
    EXPECT_EQ(Shared.Records_Written, 10);
    EXPECT_NE(m().cursor().shape(), Qt::WaitCursor);  // the pointer is back to normal
}

// Covers the whole path from dyno sheet to acceleration table: field numbers typed in the panel,
// the file written, then the program's parameter reader filling the table from it. With the A/B
// item the fuel comes from fields 4 and 5, and Text15 stays disabled, so it is not set here.
TEST_F(File_Tools, ADynoSheetFileReadsIntoTheAccelerationTable) {
    m().Show();
    Run_Menu_Command("CheckT_All_AB");
    box("Text13")->Set_Text("1");
    box("Text12")->Set_Text("2");
    box("Text19")->Set_Text("4");
    box("Text20")->Set_Text("5");
    box("Text16")->Set_Text("6");
    box("Text17")->Set_Text("7");
    box("Text11")->Set_Text(",");
    answer(Fixture("dyno_run.csv"));
    ok();
    answer(Out("sheet.prm"));
    press("Command6");
    EXPECT_EQ(Bytes(Out("sheet.prm")), Bytes(Fixture("dyno_run_fuel_ab.prm")));
    EXPECT_EQ(messages().last(), "2 Records Written");
    // A finished conversion resets the panel as its exit button does: the fuel mode returns to 0
    // and the optional boxes are disabled. The item has to be chosen again before another sheet
    // with two fuel fields is converted.
    EXPECT_EQ(m().Fuel_Mode, 0);
    EXPECT_FALSE(box("Text19")->isEnabled());

    ASSERT_EQ(pf::Read_Parameter_Lines(Lines(Out("sheet.prm"))), pf::Read_End::Completed);
    const pf::Torque_Table t = pf::Shared_Torque_Table();
    // Guards the indexing below, which looks at rows 0 and 1. The test asks for at least two rows
    // and leaves open whether the table holds more.
    ASSERT_GE(t.Count, 2);
    EXPECT_DOUBLE_EQ(t.RPM[0], 2500);
    EXPECT_DOUBLE_EQ(t.Torque[0], 310.5);
    EXPECT_DOUBLE_EQ(t.Fuel[0], 45.75);
    EXPECT_DOUBLE_EQ(t.BSFC[0], 0.52);
    EXPECT_DOUBLE_EQ(t.AF[0], 12.8);
    EXPECT_DOUBLE_EQ(t.RPM[1], 2600);
    EXPECT_DOUBLE_EQ(t.Fuel[1], 47.5);
}

// The limits tried are a field number of 0, one of 200, an empty field, a delimiter of two
// characters and an empty delimiter. Each must give exactly one message that names the box at
// fault, and the panel must stay open so that the entry can be corrected.
TEST_F(File_Tools, BadFieldNumbersAndDelimitersAreRefusedBeforeTheOpenDialog) {
    struct Case {
        const char* box;
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"Text13", "0", "Field for X Axis or RPM"},
        {"Text12", "200", "Field for Y Axis / Torque / HP"},
        {"Text12", "", "Field for Y Axis / Torque / HP"},
        {"Text11", "ab", "Field Separator / Delimiter"},
        {"Text11", "", "Field Separator / Delimiter"},
    };
    m().Show();
    for (const Case& c : cases) {
        rt::Script().Start();
        Run_Menu_Command("CheckT");
        // Valid entries go into the three boxes first and one is then overwritten, so each case
        // has a single fault and the message can only be about that box.
        box("Text13")->Set_Text("1");
        box("Text12")->Set_Text("2");
        box("Text11")->Set_Text(",");
        box(c.box)->Set_Text(c.text);
        press("Command6");
        ASSERT_EQ(messages().size(), 1) << c.box << c.text;
        EXPECT_TRUE(messages()[0].contains(c.named)) << messages()[0].toStdString();
        EXPECT_EQ(dialogs(rt::Shown_Dialog::Open), 0);
        EXPECT_TRUE(frame("Frame8")->isVisible());
    }
    // The fuel box is checked in the dyno-sheet mode only.
    rt::Script().Start();
    Run_Menu_Command("CheckT_All");
    box("Text12")->Set_Text("2");
    // The loop above runs in mode 22, where this box is disabled; the item chosen here sets mode
    // 24 and enables it, and only then does a 0 in it count as a fault.
    box("Text15")->Set_Text("0");
    press("Command6");
    EXPECT_TRUE(messages().value(0).contains("Field for Fuel lbs/hr"));
}

// Each case is cancelled at the open dialog when its file name is empty, or otherwise at the save
// dialog. For the second kind nothing is queued after the read count is confirmed, and a save
// dialog that finds no answer counts as cancelled.
TEST_F(File_Tools, CancelledDialogsSayWhatWasNotSelectedOrSaved) {
    struct Case {
        const char* item;
        QString open;  // empty: cancel
        QString message;
    };
    const std::vector<Case> cases = {
        {"CMM_Inches_MM", "", "CMM File has NOT been Opened"},
        {"CMM_MM_Inches", Fixture("lift.cmm"), "CMM File has NOT been Saved"},
        {"CheckAxis", "", "No PRM File Selected"},
        {"CheckAxis", Fixture("torque_curve.prm"), "Parameter File has Not been Saved"},
        {"CheckCQU", "", "No DYN / CQU File Selected"},
        {"CheckCQU", Fixture("run.dyn"), "Parameter File has Not been Saved"},
        {"S96_File", "", "No Input Lift S96 File has been Selected -- Nothing Saved"},
        {"Cx_File", "", "No Lift File Selected"},
    };
    for (const Case& c : cases) {
        rt::Script().Start();
        answer(c.open);
        if (!c.open.isEmpty()) ok();  // the read count
        ASSERT_TRUE(Run_Menu_Command(c.item));
        EXPECT_EQ(messages().last(), c.message) << c.item;
        // The save dialog must appear exactly when a file was opened: a cancelled open dialog ends
        // the tool there.
        EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), c.open.isEmpty() ? 0 : 1) << c.item;
    }
    // The converter's open dialog cancelled.
    rt::Script().Start();
    Run_Menu_Command("CheckT");
    box("Text12")->Set_Text("2");
    press("Command6");
    EXPECT_EQ(messages(), QStringList{"No File Selected"});
}

// The same ten lines go through three changes. For the lift 0.4567 inches to millimetres gives
// 0.4567 x 25.4 = 11.60018, the factor 1.025 gives 0.4681175, and adding .010 gives 0.4667. The
// unit change also converts the lash on the heading line, .010 to 0.254, while the lift changes
// keep that text as it is. The added amount moves the zeros as well, to 0.01; the other two leave
// them at 0.0.
TEST_F(File_Tools, CamLiftFilesChangeUnitAndLift) {
    struct Case {
        const char* item;
        const char* lift_box;  // nullptr: no panel
        QStringList out;
    };
    const std::vector<Case> cases = {
        {"CMM_Inches_MM", nullptr, {"; test profile", "every x degrees = 2 i_lash = 0.254", "intake", "0.0", "11.60018",
                                    "0.0", "exhaust", "0.0", "10.16", "0.0"}},
        {"Mod_Lift", "1.025", {"; test profile", "every x degrees = 2 i_lash = .010", "intake", "0.0", "0.4681175",
                               "0.0", "exhaust", "0.0", "0.41", "0.0"}},
        {"Mod_Lift2", ".010", {"; test profile", "every x degrees = 2 i_lash = .010", "intake", "0.01", "0.4667",
                               "0.01", "exhaust", "0.01", "0.41", "0.01"}},
    };
    m().Show();
    for (const Case& c : cases) {
        rt::Script().Start();
        // The cases share one output name, so the file of the case before is removed; otherwise a
        // tool that wrote nothing could pass on old content.
        QFile::remove(Out("changed.cmm"));
        answer(Fixture("lift.cmm"));
        ok();
        answer(Out("changed.cmm"));
        ASSERT_TRUE(Run_Menu_Command(c.item));
        // The two lift items only open their panel, and no dialog may appear until Command7 is
        // pressed. The unit change has no panel and has already run to its end when the menu
        // command returns.
        if (c.lift_box) {
            EXPECT_TRUE(frame("Frame9")->isVisible());
            EXPECT_TRUE(rt::Script().shown.empty());
            box("Text14")->Set_Text(c.lift_box);
            press("Command7");
            EXPECT_FALSE(frame("Frame9")->isVisible());
        }
        EXPECT_EQ(Lines(Out("changed.cmm")), c.out) << c.item;
        EXPECT_EQ(messages(), (QStringList{"10 Records Read", "10 Records Written"})) << c.item;
        // For these tools the window keeps the complete output, heading lines included, and not
        // only the lift values.
        EXPECT_EQ(m().Converted_Records, c.out);
    }
}

// The marker values, 4000, 300 and "kept", are set before each run so that any figure taken from a
// file read halfway would show. The lift store is compared with a freshly made profile for the
// same reason. The messages name the line at which reading stopped, except where the file has no
// table at all.
TEST_F(File_Tools, ADamagedFileStopsItsToolAndChangesNothing) {
    struct Case {
        const char* item;
        const char* fixture;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {"CMM_Inches_MM", "lift_damaged.cmm", {"CMM File has NOT been Opened\r\n\r\nLine 5 is Empty"}},
        {"CheckAxis", "damaged_curve.prm",
         {"Problem Reading PRM File\r\n\r\nLine 2: Line To = 2600", "1 Records Read"}},
        {"CheckCQU", "damaged.cqu",
         {"Problem Reading DYN / CQU File -- May Not have all needed Information\r\n\r\nLine 4: 2500 1 x",
          "Last Record Read --> 2500 1 x"}},
        {"CheckCQU", "no_table.dym", {"NO Horse Power Infomation Found!!!"}},
        {"S96_File", "damaged.s96", {"Input Lift S96 File has Not been Read -- Nothing Saved\r\n\r\nLine 3: lift"}},
    };
    for (const Case& c : cases) {
        rt::Script().Start();
        m().Show();
        Shared.RPM = 4000;
        Shared.Torque = 300;
        m().Converted_Records = QStringList{"kept"};
        answer(Fixture(c.fixture));
        ASSERT_TRUE(Run_Menu_Command(c.item));
        EXPECT_EQ(messages(), c.shown) << c.item;
        EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0) << c.item;
        EXPECT_EQ(Shared.RPM, 4000);
        EXPECT_EQ(Shared.Torque, 300);
        EXPECT_EQ(m().Converted_Records, QStringList{"kept"}) << c.item;
        EXPECT_EQ(cam::Lift_Store(), cam::Lift_Profile()) << c.item;
        EXPECT_NE(m().cursor().shape(), Qt::WaitCursor);
    }
}

TEST_F(File_Tools, DynoFilesImportAndLoadNothing) {
    // Taken before the tool runs, since the rows hold an RPM and a torque of their own (2000 and
    // 394.4 in the first) and the program's figures must come out unchanged.
    const double rpm = Shared.RPM, torque = Shared.Torque;
    answer(Fixture("run.dyn"));
    ok();
    answer(Out("run.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckCQU"));
    // This tool writes the acceleration records alone; the converter behind the panel puts other
    // lines ahead of them.
    EXPECT_EQ(Lines(Out("run.prm")), (QStringList{"Acceleration = 2000 394.4", "Acceleration = 2500 399.1"}));
    // The counts read and written, as every tool says them.
    EXPECT_EQ(messages(), (QStringList{"2 Records Read", "2 Records Written"}));
    // The rows read are working figures of the conversion: the program's RPM and
    // torque keep what they held.
    EXPECT_DOUBLE_EQ(Shared.RPM, rpm);
    EXPECT_DOUBLE_EQ(Shared.Torque, torque);
    // Entry 0 is the open dialog and entry 1 the read count message, which makes the save dialog
    // entry 2.
    ASSERT_EQ(rt::Script().shown[2].kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(rt::Script().shown[2].filter_index, 3);
    ASSERT_EQ(pf::Read_Parameter_Lines(Lines(Out("run.prm"))), pf::Read_End::Completed);
    EXPECT_DOUBLE_EQ(pf::Shared_Torque_Table().Torque[0], 394.4);
}

// The swap exchanges the axis limits, the caption numbers 2 and 4, and the two numbers of each
// coordinate pair; lines without an axis, such as the colour, pass through. Because the second
// pass must match the first file byte for byte, number texts such as 2500.0 have to be carried
// over as written and not formatted anew.
TEST_F(File_Tools, TheAxisSwapAppliedTwiceGivesBackTheFile) {
    answer(Fixture("torque_curve.prm"));
    ok();
    answer(Out("swapped.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckAxis"));
    EXPECT_EQ(Lines(Out("swapped.prm")),
              (QStringList{";overlay", "caption4 = RPM", "caption2 = Torque", "ylow = 2500.0", "yhigh = 2600.0",
                           "xlow = 310.5", "xhigh = 315.2", "color = red", "Line = 310.5,2500,310.5,2500",
                           "Line To = 315.2,2600"}));
    EXPECT_EQ(messages(), (QStringList{"10 Records Read", "10 Records Written"}));
    // The script is not restarted here; the answers of the first pass are used up, so the second
    // pass simply takes the next three.
    answer(Out("swapped.prm"));
    ok();
    answer(Out("back.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckAxis"));
    EXPECT_EQ(Bytes(Out("back.prm")), Bytes(Fixture("torque_curve.prm")));
}

// Follows the two importers that produce cam-lift files. Both close a list with a zero, and
// neither gives a written count when it succeeds: the Cam Doctor tool says only what it read, and
// the S96 tool shows only its prompt for the exhaust file.
TEST_F(File_Tools, CamDoctorAndS96FilesBecomeCamLiftFiles) {
    answer(Fixture("summary.c1"));
    ok();
    answer(Out("doctor.cmm"));
    ASSERT_TRUE(Run_Menu_Command("Cx_File"));
    const QStringList doctor = Lines(Out("doctor.cmm"));
    // Seven comment lines, the step and "intake" lines, four intake values, the "exhaust" line and
    // four exhaust values make 18. Each list of four is the three values read and the closing
    // zero.
    ASSERT_EQ(doctor.size(), 7 + 2 + 4 + 1 + 4);
    EXPECT_EQ(doctor[0], "; PVN = 104    ICL = 108    ECL = 112");
    EXPECT_EQ(doctor[1], "; 0.050 Overlap = -12");
    EXPECT_EQ(doctor[6], "; Street");
    EXPECT_EQ(doctor.mid(7), (QStringList{"every x degrees = 2", "intake", "0.001", "0.1", "0.002", "0.0", "exhaust",
                                          "0.002", "0.09", "0.001", "0.0"}));
    // The 19 lines read are the 16 heading lines of a Cam Doctor file and 3 value pairs.
    EXPECT_EQ(messages(), QStringList{"19 Records Read"});

    // A cam-lift file has no Cam Doctor summary: it is refused before a file name
    // is asked for, and nothing is written.
    rt::Script().Start();
    answer(Fixture("lift.cmm"));
    ok();
    answer(Out("none.cmm"));
    ASSERT_TRUE(Run_Menu_Command("Cx_File"));
    EXPECT_EQ(messages(), (QStringList{"10 Records Read", "CMM File has NOT been Saved\r\n\r\nThe file read holds no "
                                                          "Cam Doctor summary"}));
    EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
    EXPECT_FALSE(QFileInfo::exists(Out("none.cmm")));

    // S96: intake and exhaust, then intake alone; the loaded profile stays as it is.
    cam::Reset_Lift_Store();
    rt::Script().Start();
    answer(Fixture("intake.s96"));
    ok();
    answer(Fixture("exhaust.s96"));
    answer(Out("s96.cmm"));
    ASSERT_TRUE(Run_Menu_Command("S96_File"));
    EXPECT_EQ(Lines(Out("s96.cmm")), (QStringList{"every x degrees = 2", "intake", "0.0", "0.0012", "0.0035", "0.0",
                                                  "exhaust", "0.0", "0.001", "0.0"}));
    EXPECT_EQ(messages(), QStringList{"Please Select Exhaust Lift S96 on next screen or Click Cancel if NONE WANTED"});
    EXPECT_EQ(cam::Lift_Store(), cam::Lift_Profile());

    rt::Script().Start();
    answer(Fixture("intake.s96"));
    ok();
    // An empty answer cancels the exhaust dialog. That brings up one more message, which needs its
    // own OK before the save dialog, so the order is: intake, OK, cancel, OK, file to save.
    answer(QString());
    ok();
    answer(Out("s96_intake.cmm"));
    ASSERT_TRUE(Run_Menu_Command("S96_File"));
    EXPECT_EQ(Lines(Out("s96_intake.cmm")), (QStringList{"every x degrees = 2", "intake", "0.0", "0.0012", "0.0035", "0.0"}));
    EXPECT_EQ(messages().last(), "No Exhaust Lift S96 File has been Selected -- Only Intake Lift Saved");
}

// An S96 file chosen and refused is named with why, and nothing is saved: the
// exhaust file as well as the intake one (a cancelled exhaust dialog saves the
// intake lift alone, as above).
TEST_F(File_Tools, AnS96FileChosenAndRefusedIsSaidSoAndNothingIsSaved) {
    // The write functions return a value that tests false when the write succeeded, hence the
    // negative assertion on a step that must work.
    ASSERT_FALSE(rt::Write_Lines_Whole(Out("empty.s96"), {}));
    const QString missing = Out("missing.s96");
    const QString not_opened = "\r\n\r\n" + missing + "\r\nThe File could not be Opened -- No such file or directory";
    struct Case {
        const char* what;
        QString intake, exhaust;  // exhaust empty: the intake is the one refused
        QString message;
    };
    const QString intake_refused = QStringLiteral("Input Lift S96 File has Not been Read -- Nothing Saved");
    const QString exhaust_refused = QStringLiteral("Exhaust Lift S96 File has Not been Read -- Nothing Saved");
    const Case cases[] = {
        {"IntakeMissing", missing, QString(), intake_refused + not_opened},
        {"IntakeEmpty", Out("empty.s96"), QString(), intake_refused + "\r\n\r\n" + file_tools::No_Data_Found},
        {"ExhaustMissing", Fixture("intake.s96"), missing, exhaust_refused + not_opened},
        {"ExhaustDamaged", Fixture("intake.s96"), Fixture("damaged.s96"), exhaust_refused + "\r\n\r\nLine 3: lift"},
        {"ExhaustEmpty", Fixture("intake.s96"), Out("empty.s96"),
         exhaust_refused + "\r\n\r\n" + file_tools::No_Data_Found},
    };
    const QString please = QStringLiteral("Please Select Exhaust Lift S96 on next screen or Click Cancel if NONE WANTED");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Script().Start();
        QFile::remove(Out("s96.cmm"));
        // An arbitrary marker: a refused file must leave the written count of the last successful
        // tool alone, so 7 has to survive.
        Shared.Records_Written = 7;
        answer(c.intake);
        // The prompt for the exhaust file appears only after the intake file has been accepted. A
        // case that refuses the intake therefore queues no OK and no second name, and expects one
        // message instead of two.
        if (!c.exhaust.isEmpty()) {
            ok();
            answer(c.exhaust);
        }
        answer(Out("s96.cmm"));
        ASSERT_TRUE(Run_Menu_Command("S96_File"));
        const QStringList said = c.exhaust.isEmpty() ? QStringList{c.message} : QStringList{please, c.message};
        EXPECT_EQ(messages(), said);
        EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
        EXPECT_FALSE(QFileInfo::exists(Out("s96.cmm")));
        EXPECT_EQ(Shared.Records_Written, 7);
        EXPECT_EQ(cam::Lift_Store(), cam::Lift_Profile());
    }
}

// Checks that a save which cannot finish leaves the previous file byte for byte as it was. Two
// causes are tried, no space left and a folder without write permission, each with a different
// tool.
TEST_F(File_Tools, AFailedSaveKeepsTheOldFile) {
    const QByteArray old = "; old file\r\n";
    ASSERT_FALSE(rt::Write_File_Whole(Out("old.prm"), old));
    // The disk is full.
    rt::Set_Write_Space_Limit(0);
    answer(Fixture("run.dyn"));
    ok();
    answer(Out("old.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckCQU"));
    // Only the start of the message is compared, because the rest of it gives the reason for the
    // failure.
    EXPECT_TRUE(messages().last().startsWith("Parameter File has Not been Saved\r\n\r\n" +
                                             rt::Not_Written_Text(Out("old.prm"), QString())))
        << messages().last().toStdString();
    EXPECT_EQ(rt::Script().shown.back().style, rt::vbExclamation);
    EXPECT_EQ(Bytes(Out("old.prm")), old);
    rt::Set_Write_Space_Limit(std::nullopt);

    // A folder that cannot be written (where the user is not allowed to write).
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts, such as root, and some platforms ignore these permission bits. A trial file
    // shows whether the folder really refuses writing; if it does not, this half is skipped, as
    // the save would succeed.
    const bool can_still_write = QFile(Out("probe")).open(QIODevice::WriteOnly);
    if (!can_still_write) {
        rt::Script().Start();
        answer(Fixture("lift.cmm"));
        ok();
        answer(Out("old.prm"));
        ASSERT_TRUE(Run_Menu_Command("CMM_Inches_MM"));
        EXPECT_TRUE(messages().last().startsWith("CMM File has NOT been Saved"));
        EXPECT_EQ(Bytes(Out("old.prm")), old);
    }
    // Write permission has to come back before the test ends, since the temporary folder deletes
    // its content when it is destroyed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(File_Tools, ACapitalTIsTheTabAndAnEmptyLogWritesNothing) {
    m().Show();
    Run_Menu_Command("CheckH");
    box("Text13")->Set_Text("1");
    box("Text12")->Set_Text("2");
    box("Text11")->Set_Text("T");
    answer(Fixture("tab_run.txt"));
    ok();
    answer(Out("hp.prm"));
    press("Command6");
    EXPECT_EQ(messages(), (QStringList{"2 Records Read -- 1 Records Skipped -- the First: Line 1: RPM\tHP",
                                       "2 Records Written"}));
    // In this mode the file starts with 36 other lines, and the data records follow from index 36
    // on. The message still says 2 written, so only data records are counted.
    EXPECT_EQ(Lines(Out("hp.prm")).mid(36), (QStringList{"Accelerat HP = 2500 147.8", "Accelerat HP = 2600 156"}));
    EXPECT_EQ(Shared.Delimiter, "\t");

    // The log holds nothing but its heading, so the skipped-line count and the "no data" notice
    // arrive together in a single message.
    rt::Script().Start();
    Run_Menu_Command("CheckT");
    box("Text11")->Set_Text(",");
    answer(Fixture("empty_log.txt"));
    ok();
    answer(Out("empty.prm"));
    press("Command6");
    // A log of which no record is made asks for no file and writes none.
    EXPECT_EQ(messages(), QStringList{"0 Records Read -- 1 Records Skipped -- the First: Line 1: RPM,Torque\r\n\r\n"
                                      "No Data Found in the File -- No File is Written"});
    EXPECT_FALSE(QFile::exists(Out("empty.prm")));
}

// ---- each writer at its reader's limit: what it writes reads back whole

namespace {

// A Cam Doctor summary file of `pairs` value pairs.
QByteArray Cam_Doctor_File(int pairs) {
    QByteArray b = "104,108,112\r\nCam Doctor\r\n";
    for (int i = 0; i < 14; ++i) b += "summary " + QByteArray::number(i) + "\r\n";
    for (int i = 0; i < pairs; ++i) b += "0.0" + QByteArray::number(10 + i % 80) + ",0.0" + QByteArray::number(20 + i % 70) + "\r\n";
    return b;
}

// The written cam-lift file read back by the program's lift reader.
cam::Lift_File_Read Read_Back(const QString& path) {
    return cam::Parse_Cam_Lift_File(path, QString::fromLatin1(Bytes(path)), cam::Lift_Read_Setup());
}

}  // namespace

// The lift reader takes 3601 values a list. A Cam Doctor file of 3600 pairs is
// written as 3601 values a list (the pairs and the zero after them) and reads
// back whole; one of 3601 pairs, which the reader still takes, would need 3602
// and is refused before a file is asked for.
TEST_F(File_Tools, CamDoctorConversionStaysWithinTheLiftReader) {
    for (const int pairs : {3600, 3601}) {
        rt::Script().Start();
        const QString in = Out("limit.c1");
        ASSERT_FALSE(rt::Write_File_Whole(in, Cam_Doctor_File(pairs)));
        // The first pass leaves a valid file under this name. Without removing it, the check that
        // the refused second pass wrote nothing would fail.
        QFile::remove(Out("limit.cmm"));
        answer(in);
        ok();
        answer(Out("limit.cmm"));
        ASSERT_TRUE(Run_Menu_Command("Cx_File"));
        ASSERT_EQ(cam::Lift_Store().Intake_Lift_Count, pairs + 1) << pairs;  // the Cam Doctor file was read
        if (pairs == 3600) {
            // 16 heading lines and 3600 pairs make 3616; the message groups the thousands with a
            // comma.
            EXPECT_EQ(messages(), QStringList{"3,616 Records Read"});
            const cam::Lift_File_Read back = Read_Back(Out("limit.cmm"));
            ASSERT_EQ(back.End, cam::Lift_Read_End::Read) << back.Stop_Line << " " << back.Stop_Text.toStdString();
            // The profile read back keeps its first list value at index 1, so 3601 values fill
            // indexes 1 to 3601 and the count stands at 3602, one more than the number of values.
            EXPECT_EQ(back.Profile.Intake_Lift_Count, 3602);
            EXPECT_EQ(back.Profile.Exhaust_Lift_Count, 3602);
            // Value k of the file's list is pair k - 1.
            for (int i : {0, 1, 79, 3599})
                EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(i + 1), cam::Lift_Store().Intake_Lift_Profile.At(i)) << i;
            EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(3601), 0.0);
        } else {
            EXPECT_EQ(messages().last(), "CMM File has NOT been Saved\r\n\r\n3,602 Lift Values in a List -- a Cam Lift "
                                         "File is Read Back with at most 3,601");
            EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
            EXPECT_FALSE(QFileInfo::exists(Out("limit.cmm")));
        }
    }
}

// S96 values are written between two zeros: 3599 values make a list of 3601, which
// reads back whole; 3600 are refused, naming the line and the limit.
TEST_F(File_Tools, S96ConversionStaysWithinTheLiftReader) {
    for (const int values : {3599, 3600}) {
        rt::Script().Start();
        QStringList s96{"0.00000000"};
        // Gives 0.00100 up to 0.00899 and then starts over. Every value is non-zero, so only the
        // first and last lines of the file are zeros.
        for (int i = 0; i < values; ++i) s96 << QStringLiteral("0.00%1").arg(100 + i % 800);
        s96 << "0.00000000";
        ASSERT_FALSE(rt::Write_Lines_Whole(Out("limit.s96"), s96));
        QFile::remove(Out("s96.cmm"));
        answer(Out("limit.s96"));
        ok();
        // The same file serves as intake and exhaust, which brings both lists to the limit in one
        // run.
        answer(Out("limit.s96"));
        answer(Out("s96.cmm"));
        ASSERT_TRUE(Run_Menu_Command("S96_File"));
        if (values == 3599) {
            const cam::Lift_File_Read back = Read_Back(Out("s96.cmm"));
            ASSERT_EQ(back.End, cam::Lift_Read_End::Read) << back.Stop_Line << " " << back.Stop_Text.toStdString();
            EXPECT_EQ(back.Profile.Intake_Lift_Count, 3602);
            EXPECT_EQ(back.Profile.Exhaust_Lift_Count, 3602);
            EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(1), 0.0);
            EXPECT_DOUBLE_EQ(back.Profile.Intake_Lift_Profile.At(2), 0.001);
            // Index 1 is the opening zero, so value i sits at index i + 2 and index 3600 holds i =
            // 3598. With 3598 % 800 = 398 that is 0.00498. The expected figure is computed with a
            // rounding step, hence the small tolerance.
            EXPECT_NEAR(back.Profile.Exhaust_Lift_Profile.At(3600), 0.00100 + 0.00001 * (3598 % 800), 1e-12);
            EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(3601), 0.0);
        } else {
            EXPECT_EQ(messages().last(), "Input Lift S96 File has Not been Read -- Nothing Saved\r\n\r\nLine 3601: "
                                         "0.00499\r\nMore than 3,599 Lift Values");
            EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
            EXPECT_FALSE(QFileInfo::exists(Out("s96.cmm")));
        }
    }
}

// The converter keeps what the acceleration table holds: a log of 961 records
// and one of 962 are both written as files that read back whole, with no message
// and the table full; the second says it left one record out.
TEST_F(File_Tools, DynoLogRecordsStayWithinTheAccelerationTable) {
    m().Show();
    for (const int rows : {961, 962}) {
        rt::Script().Start();
        QStringList log{"RPM,Torque"};
        for (int i = 0; i < rows; ++i) log << QStringLiteral("%1,%2").arg(1000 + 10 * i).arg(300 + i % 50);
        ASSERT_FALSE(rt::Write_Lines_Whole(Out("long.csv"), log));
        Run_Menu_Command("CheckT");
        box("Text13")->Set_Text("1");
        box("Text12")->Set_Text("2");
        box("Text11")->Set_Text(",");
        answer(Out("long.csv"));
        ok();
        answer(Out("long.prm"));
        press("Command6");
        const QString read =
            QStringLiteral("%1 Records Read -- 1 Records Skipped -- the First: Line 1: RPM,Torque").arg(rows);
        // The read count includes the record that no longer fits: the longer log reports 962 read,
        // while the written count stays at 961 for both.
        EXPECT_EQ(messages().value(0), rows == 961 ? read
                                                   : read + "\r\n\r\nMore than 961 Rows for the Acceleration Table -- "
                                                            "Only the first 961 Records are Kept -- Reading Stopped at "
                                                            "Line 963: 10610,311");
        EXPECT_EQ(messages().last(), "961 Records Written");

        // A fresh script, so that the empty message list below speaks for the reading back alone.
        rt::Script().Start();
        ASSERT_EQ(pf::Read_Parameter_File(Out("long.prm")), pf::Read_End::Completed);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(Shared.Accel_Count, 961);
        // The table counts from 0, so index 960 is the last of 961 rows: 1000 + 10 x 960 = 10600.
        // It is the same for both logs, because the surplus row is dropped at the end.
        EXPECT_EQ(Shared.Accel_RPM[960], 10600);
    }
}

// A noisy dyno log and a dyno file with equal-RPM rows and an exponent: each tool
// leaves out what the parameter-file reader would pass by or refuse, says so in
// one message, and its file reads back with no message and a row for each record.
TEST_F(File_Tools, ConvertedFilesReadBackWithNoMessage) {
    m().Show();
    QStringList log{"RPM,Torque"};
    // Every second sample 3 RPM below the one before it; a blank after each torque.
    for (int i = 0; i < 200; ++i) log << QStringLiteral("%1,%2 ").arg(2000 + 10 * (i / 2) - 3 * (i % 2)).arg(300 + i % 9);
    ASSERT_FALSE(rt::Write_Lines_Whole(Out("noisy.csv"), log));
    Run_Menu_Command("CheckT");
    box("Text13")->Set_Text("1");
    box("Text12")->Set_Text("2");
    box("Text11")->Set_Text(",");
    answer(Out("noisy.csv"));
    ok();
    answer(Out("noisy.prm"));
    press("Command6");
    ASSERT_EQ(messages().size(), 2) << messages().join(" | ").toStdString();
    EXPECT_EQ(messages()[0], "200 Records Read -- 1 Records Skipped -- the First: Line 1: RPM,Torque\r\n\r\n100 "
                             "Records Left Out -- their RPM is Not Higher than the Record Kept before them");
    EXPECT_EQ(messages()[1], "100 Records Written");
    ASSERT_EQ(m().Converted_Records.size(), 100);
    // The second record kept comes from row i = 2: RPM 2010 and torque 302. The blank that
    // followed the torque in the log is gone.
    EXPECT_EQ(m().Converted_Records[1], "Acceleration = 2010 302");
    const int written = 100;

    rt::Script().Start();
    ASSERT_EQ(pf::Read_Parameter_File(Out("noisy.prm")), pf::Read_End::Completed);
    EXPECT_TRUE(messages().isEmpty()) << messages().value(0).toStdString();
    EXPECT_EQ(Shared.Accel_Count, written);

    rt::Script().Start();
    // Five rows for three rules: 2000 and 2100 each appear twice and only the first of each is
    // kept, and 1e3 is a number that the parameter reader does not take with its exponent. That
    // leaves 2 records out of 5, with 2 left out for their RPM and 1 for its form.
    ASSERT_FALSE(rt::Write_Lines_Whole(Out("equal.dyn"), {"19", "2000  1  300", "2000  1  301", "2050  1  1e3",
                                                          "2100  1  320", "2100  1  321"}));
    answer(Out("equal.dyn"));
    ok();
    answer(Out("equal.prm"));
    ASSERT_TRUE(Run_Menu_Command("CheckCQU"));
    EXPECT_EQ(messages(), (QStringList{"5 Records Read\r\n\r\n2 Records Left Out -- their RPM is Not Higher than the "
                                       "Record Kept before them\r\n\r\n1 Records Left Out -- The Parameter File Reader "
                                       "does Not take them -- the First: Line 4: 2050  1  1e3",
                                       "2 Records Written"}));
    EXPECT_EQ(Lines(Out("equal.prm")), (QStringList{"Acceleration = 2000 300", "Acceleration = 2100 320"}));
    rt::Script().Start();
    ASSERT_EQ(pf::Read_Parameter_File(Out("equal.prm")), pf::Read_End::Completed);
    EXPECT_TRUE(messages().isEmpty()) << messages().value(0).toStdString();
    EXPECT_EQ(Shared.Accel_Count, 2);
}

// The lift change takes what the program writes: the Cam Doctor conversion's
// largest file (3600 pairs, 7212 lines) is changed whole and reads back; a value
// that does not stay finite stops the change at its line.
TEST_F(File_Tools, TheLiftChangeTakesTheProgramsLargestFileAndRefusesNoFiniteValue) {
    const QString in = Out("largest.c1");
    ASSERT_FALSE(rt::Write_File_Whole(in, Cam_Doctor_File(3600)));
    answer(in);
    ok();
    answer(Out("largest.cmm"));
    ASSERT_TRUE(Run_Menu_Command("Cx_File"));
    // 7 comment lines, the step and "intake" lines, 3601 values, the "exhaust" line and 3601
    // values add up to 7212.
    ASSERT_EQ(Lines(Out("largest.cmm")).size(), 7212);

    rt::Script().Start();
    answer(Out("largest.cmm"));
    ok();
    answer(Out("largest_mm.cmm"));
    ASSERT_TRUE(Run_Menu_Command("CMM_Inches_MM"));
    EXPECT_EQ(messages(), (QStringList{"7,212 Records Read", "7,212 Records Written"}));
    const cam::Lift_File_Read back = Read_Back(Out("largest_mm.cmm"));
    ASSERT_EQ(back.End, cam::Lift_Read_End::Read) << back.Stop_Line << " " << back.Stop_Text.toStdString();
    EXPECT_EQ(back.Profile.Intake_Lift_Count, 3602);
    EXPECT_EQ(back.Profile.Exhaust_Lift_Count, 3602);
    // Pair 0 of the Cam Doctor file: intake 0.010, in millimetres.
    EXPECT_DOUBLE_EQ(back.Profile.Intake_Lift_Profile.At(1), 0.254);

    // One more value in the intake list is one more than the lift reader takes.
    QStringList over = Lines(Out("largest.cmm"));
    over.insert(over.indexOf("exhaust"), "0.001");
    ASSERT_FALSE(rt::Write_Lines_Whole(Out("over.cmm"), over));
    rt::Script().Start();
    answer(Out("over.cmm"));
    ASSERT_TRUE(Run_Menu_Command("CMM_Inches_MM"));
    EXPECT_EQ(messages(), QStringList{"CMM File has NOT been Opened\r\n\r\nLine 3611: 0.001\r\nMore than 3,601 Lift "
                                      "Values in a List"});
    EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);

    // 1e307 is a valid double by itself, but times 25.4 it would be 2.54e308, above the largest
    // double of about 1.8e308. The test is therefore on the converted result and not on the number
    // as read.
    ASSERT_FALSE(rt::Write_Lines_Whole(Out("huge.cmm"), {"every x degrees = 2", "intake", "0.1", "1e307", "0.0"}));
    rt::Script().Start();
    answer(Out("huge.cmm"));
    ASSERT_TRUE(Run_Menu_Command("CMM_Inches_MM"));
    EXPECT_EQ(messages(), QStringList{"CMM File has NOT been Opened\r\n\r\nLine 4: 1e307"});
    EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
}

// The generator's S96 writer and the S96 tool keep to one limit: the largest S96
// list the writer takes (3599 non-zero values) goes through the S96 tool into a
// cam-lift file that reads back whole; one value more is refused by the writer
// before its dialog, where the S96 tool would refuse the file.
TEST_F(File_Tools, TheGeneratorsLargestS96GoesThroughTheS96Tool) {
    // The two limits are separate constants in the generator and in the tool; if only one is
    // changed, this line fails before the longer check below does.
    EXPECT_EQ(cam::S96_Most_Values, file_tools::S96_Value_Limit);
    for (const int values : {3599, 3600}) {
        rt::Script().Start();
        QString work = QStringLiteral(";  Test\r\nevery x degrees = 2.0\r\nintake\r\n0.0");
        // Builds a lobe that rises to 0.02800 at i = 1800 and falls again. The number is padded to
        // five digits, so i = 1 gives 01001 and thus 0.01001; without the padding it would read
        // 0.1001. The 3600th value is 0.01000, still non-zero, so it counts against the limit.
        for (int i = 1; i <= values; ++i) work += QStringLiteral("\r\n0.%1").arg(1000 + (i < 1800 ? i : 3600 - i), 5, 10, QChar('0'));
        work += QStringLiteral("\r\n0.0");
        QFile::remove(Out("lobe.S96"));
        answer(Out("lobe.S96"));
        const cam::Write_End end = Write_WorkString(work, true, 2.0);
        if (values == 3600) {
            EXPECT_EQ(end, cam::Write_End::Not_Saved);
            // The refusal comes from counting the values before any dialog, so the name queued
            // above is not used and the message suggests how to get a shorter list.
            EXPECT_EQ(messages(), QStringList{"File Not Saved\r\n3,600 Lift Values -- an S96 File is Read Back with at "
                                              "most 3,599 -- Please use a shorter .000 Duration, or untick Output S96 "
                                              "File, and Rerun."});
            EXPECT_EQ(dialogs(rt::Shown_Dialog::Save), 0);
            EXPECT_FALSE(QFileInfo::exists(Out("lobe.S96")));
            continue;
        }
        ASSERT_EQ(end, cam::Write_End::Written);
        // The script starts again between the writer and the S96 tool, so the messages checked
        // below belong to the tool alone.
        rt::Script().Start();
        answer(Out("lobe.S96"));
        ok();
        answer(Out("lobe.S96"));
        answer(Out("lobe.cmm"));
        ASSERT_TRUE(Run_Menu_Command("S96_File"));
        EXPECT_EQ(messages(), QStringList{"Please Select Exhaust Lift S96 on next screen or Click Cancel if NONE WANTED"});
        const cam::Lift_File_Read back = Read_Back(Out("lobe.cmm"));
        ASSERT_EQ(back.End, cam::Lift_Read_End::Read) << back.Stop_Line << " " << back.Stop_Text.toStdString();
        EXPECT_EQ(back.Profile.Intake_Lift_Count, 3602);
        EXPECT_EQ(back.Profile.Exhaust_Lift_Count, 3602);
        EXPECT_DOUBLE_EQ(back.Profile.Intake_Lift_Profile.At(2), 0.01001);
        // Index 1 is the opening zero and value i is at index i + 1, so index 1800 holds i = 1799:
        // 1000 + 1799 = 2799, written as 0.02799, one step before the peak.
        EXPECT_DOUBLE_EQ(back.Profile.Intake_Lift_Profile.At(1800), 0.02799);
        EXPECT_EQ(back.Profile.Intake_Lift_Profile.At(3601), 0.0);
    }
}
