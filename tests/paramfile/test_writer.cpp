// The writer: the line procedures, the opening comments, the record count, the
// menu commands with their dialogs and messages, and saves that fail.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "common/number_text.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "paramfile/param_lines.h"
#include "param_test_support.h"

namespace {

// Adds no members to the shared fixture; it gives these tests their suite name. What they exchange
// with the code lies outside them: Shared holds the program's values, Notes_Text() the notes, and
// rt::Script() both the answers queued for dialogs and a record of what was shown. Answers are
// taken in the order queued, so a test queues them in the order the dialogs come up, before it
// runs the command.
class Writer : public Param_File_Test {};

TEST_F(Writer, LineProceduresFormatAsTheirKindsSay) {
    pf::Line_Writer w;
    w.WriteITD("K", 2.5);
    w.WriteITD("K", 123.4568);
    // The smallest step that five decimals can show; it must come out in plain digits, not as
    // 1e-05.
    w.WriteITD("K", 0.00001);
    w.WriteITZZ("K", 1500);
    // WriteIT takes a text and a number. At zero the text is written as it stands, or 0.0 if it is
    // empty; a number other than zero wins over the text, so "0.000" with 4.03 gives 4.03.
    w.WriteIT("K", "", 0);
    w.WriteIT("K", "0.000", 0);
    w.WriteIT("K", "0.000", 4.03);
    // WriteITZ follows the same rule for whole keys, so empty text at zero gives 0 rather than
    // 0.0. Text that is no number, such as abc, also passes through unchanged.
    w.WriteITZ("K", "", 0);
    w.WriteITZ("K", "abc", 0);
    w.WriteITZ("K", "", 13);
    // WriteITT has text alone to go by: empty text becomes 0.0, and other text is kept without its
    // line breaks.
    w.WriteITT("K", "");
    w.WriteITT("K", "7.25");
    w.WriteITT("K", "two\r\nlines");  // a value never carries a line break
    w.Write_Switch("K", true);
    w.Write_Switch("K", false);
    w.WriteIText(";   comment");
    EXPECT_EQ(w.Lines, (QStringList{"K = 2.5", "K = 123.4568", "K = 0.00001", "K = 1500", "K = 0.0", "K = 0.000",
                                    "K = 4.03", "K = 0", "K = abc", "K = 13", "K = 0.0", "K = 7.25", "K = twolines",
                                    "K = Yes", "K = No", ";   comment"}));
    // Sixteen calls give sixteen records: the comment line counts like a value line.
    EXPECT_EQ(w.Records_Written, 16);
    // Report_Text ends up holding the last line alone, not the sixteen joined together.
    EXPECT_EQ(Shared.Report_Text, ";   comment");
}

// A value the usual form (five decimals below 100, four from 100 on, whole
// numbers for whole keys) would not give back is written with the fewest digits
// that do: the file carries the value itself, never a figure cut from it.
TEST_F(Writer, AValueTheUsualFormWouldCutIsWrittenWithTheDigitsThatGiveItBack) {
    struct Row {
        double value;
        const char* decimal;  // WriteITD
        const char* whole;    // WriteITZZ
    };
    // Each row breaks the usual form for at least one kind of key. 123.456789 would be cut to
    // 123.4568 by four decimals, and 1499.6 would become 1500 under a whole key. The rows 1e-20
    // and 1e21 show that no exponent is written, and 1e21 also that a decimal key keeps its ".0"
    // where a whole key has none.
    const Row rows[] = {
        {123.456789, "123.456789", "123.456789"},
        {0.000001, "0.000001", "0.000001"},
        {1499.6, "1499.6", "1499.6"},
        {1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
        {86 / 25.4, "3.3858267716535435", "3.3858267716535435"},
        {-0.047244, "-0.047244", "-0.047244"},
        {1e-20, "0.00000000000000000001", "0.00000000000000000001"},
        {1e21, "1000000000000000000000.0", "1000000000000000000000"},
        {1020987.7, "1020987.7", "1020987.7"},
    };
    for (const Row& r : rows) {
        pf::Line_Writer w;
        w.WriteITD("K", r.value);
        w.WriteITZZ("K", r.value);
        // With empty text and a value other than zero, WriteIT must agree with WriteITD, and
        // WriteITZ with WriteITZZ, hence the same two expected texts twice over.
        w.WriteIT("K", "", r.value);
        w.WriteITZ("K", "", r.value);
        EXPECT_EQ(w.Lines, (QStringList{QStringLiteral("K = ") + r.decimal, QStringLiteral("K = ") + r.whole,
                                        QStringLiteral("K = ") + r.decimal, QStringLiteral("K = ") + r.whole}))
            << r.decimal;
        for (const QString& l : w.Lines) {
            double back = 0;
            // mid(4) drops the four characters of "K = ", leaving the number's text.
            ASSERT_TRUE(pf::Reads_Back_As_Number(l.mid(4), &back)) << l.toStdString();
            // Compared exactly, not within a tolerance: one lost digit would be a changed value
            // after a save and a read.
            EXPECT_EQ(back, r.value) << l.toStdString();
        }
    }
}

TEST_F(Writer, DecimalCommaModeWritesCommas) {
    Use_Decimal_Comma(true);
    pf::Line_Writer w;
    w.WriteITD("Bore", 4.03);
    // A third needs the long form, so this shows that the comma replaces the point there as well
    // as in the usual form.
    w.WriteITD("Bore", 1.0 / 3);
    EXPECT_EQ(w.Lines, (QStringList{"Bore = 4,03", "Bore = 0,3333333333333333"}));
}

TEST_F(Writer, FileOpensWithTheSevenCommentLines) {
    // Builds the lines in memory and writes no file, so the content can be checked apart from
    // saving.
    const auto r = pf::Build_Parameter_File();
    ASSERT_TRUE(r.Ok);
    const QStringList head = {"; A ';' in the first position of a line means that line is a comment",
                              ";",
                              "; The following parameters maybe in any order",
                              ";",
                              "; If for some reason a parameter is in the list more than once then the",
                              ";   last one will be used",
                              ";"};
    EXPECT_EQ(r.Lines.mid(0, 7), head);
}

// The count: 8 for the seven opening lines, one per record written (notes of
// several lines and the screen-mode line pair count once), and one more for the
// metric-mode line.
int Expected_Count(const QStringList& lines, int notes_lines) {
    const bool metric = Line_Starting(lines, "Metric Mode = ") >= 0;
    const bool screen_pair = Line_Starting(lines, "Large Screen = ") >= 0;
    // For 100 lines that include the metric line, the screen pair and notes of three lines this
    // gives 100 + 1 + 1 - 1 - 2 = 99. The max keeps absent notes (0) from adding a record: without
    // it, 0 - 1 would raise the count by one.
    return int(lines.size()) + 1 + (metric ? 1 : 0) - (screen_pair ? 1 : 0) - std::max(notes_lines - 1, 0);
}

TEST_F(Writer, RecordCountFollowsTheCountRules) {
    Notes_Text().clear();
    auto r = pf::Build_Parameter_File();
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Records_Written, Expected_Count(r.Lines, 0));
    // The baseline for the two steps below: notes of one line and notes of two lines must both add
    // exactly one record to it.
    const int without_notes = r.Records_Written;
    Notes_Text() = "a";
    r = pf::Build_Parameter_File();
    EXPECT_EQ(r.Records_Written, without_notes + 1);
    EXPECT_EQ(r.Lines.last(), "Notes = a");
    Notes_Text() = "a\r\nb";
    r = pf::Build_Parameter_File();
    EXPECT_EQ(r.Records_Written, without_notes + 1);
    EXPECT_EQ(r.Records_Written, Expected_Count(r.Lines, 2));
    // Only the first line of the notes carries the key; the rest follow bare. That works because
    // the notes end the file, so nothing after them could be taken for a part of them.
    EXPECT_EQ(r.Lines.mid(r.Lines.size() - 2), (QStringList{"Notes = a", "b"}));
}

TEST_F(Writer, RecordSectionsFollowTheTables) {
    auto r = pf::Build_Parameter_File();
    ASSERT_TRUE(r.Ok);
    const int torque = int(r.Lines.indexOf(";   Data for Acceleration / Top speed calculator / Dyno Sheets"));
    // indexOf gives -1 when the heading is missing; stopping here keeps the offsets below from
    // pointing at unrelated lines.
    ASSERT_GE(torque, 0);
    // The program's own table is read back as it stands: the line before its rows says so.
    EXPECT_EQ(r.Lines.mid(torque + 1, 6),
              (QStringList{";   The following parameters must be in Ascending Order by RPM",
                           ";              RPM  Torque  Fuel  BSFC  A/F  SCFM BSAC",
                           ";                           lb/hr      Ratio", "Fill Torque Gaps = No",
                           "Acceleration = 5000 700.0", "Acceleration = 5500 720.0"}));
    // The anchor and the " = " keep the section's heading, which also contains the word, out of
    // the count of table rows.
    EXPECT_EQ(r.Lines.filter(QRegularExpression("^Acceleration = ")).size(), 11);
    // The keys of the two road tables differ in the case of their second letter alone, so this
    // check and the next depend on contains() being case sensitive, as it is by default.
    EXPECT_TRUE(r.Lines.contains("Road HP = 21.51 0.0"));
    EXPECT_TRUE(r.Lines.contains("ROad HP = 3068.3 0.6512"));
    // Runs without rows write no section at all.
    Shared.Road_HP_MPH_Count = 0;
    Shared.Road_HP_RPM_Count = 0;
    r = pf::Build_Parameter_File();
    EXPECT_FALSE(r.Lines.contains(";   Data for Road Horse Power"));
    EXPECT_FALSE(r.Lines.contains(";   Data for ROad Horse Power"));
    EXPECT_TRUE(r.Lines.contains(";   Data for Acceleration / Top speed calculator / Dyno Sheets"));
    // A table of no rows writes its comment lines alone.
    Shared.Accel_Count = 0;
    r = pf::Build_Parameter_File();
    EXPECT_TRUE(r.Lines.contains(";                           lb/hr      Ratio"));
    EXPECT_FALSE(r.Lines.contains("Fill Torque Gaps = No"));
    EXPECT_TRUE(r.Lines.filter(QRegularExpression("^Acceleration = ")).isEmpty());
}

TEST_F(Writer, WriteMenuCommandSavesAndReportsTheCount) {
    ASSERT_TRUE(Has_Menu_Command("Write"));
    Shared.Data_Modified = 1;
    // The save dialog takes this queued path as the user's choice.
    rt::Script().Answer(Path("saved.prm"));
    EXPECT_TRUE(Run_Menu_Command("Write"));
    const auto& shown = rt::Script().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(shown[0].text, pf::File_Filter);
    EXPECT_EQ(shown[0].filter_index, 3);
    const QStringList lines = File_Lines(Path("saved.prm"));
    // The expected number is worked out from the saved file, so the message and the file have to
    // agree. Passing 0 takes nothing off for notes, which fits notes of one line or none.
    EXPECT_EQ(shown[1].text, Fmt_Thousands(Expected_Count(lines, 0)) + " Records Written");
    EXPECT_EQ(shown[1].title, Shared.App_Title);
    // A successful save clears the change flag and makes the chosen path the current file name.
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_EQ(Shared.Parameter_File_Name, Path("saved.prm"));
    // Lines end with CR LF.
    EXPECT_TRUE(File_Bytes(Path("saved.prm")).endsWith("\r\n"));
    // The check above sees the end of the file alone; this one proves the same line ending between
    // two of the opening lines.
    EXPECT_TRUE(File_Bytes(Path("saved.prm")).contains(";\r\n; The following"));
}

TEST_F(Writer, CancelledSaveWritesNothingAndKeepsTheChangeFlag) {
    Shared.Data_Modified = 1;
    EXPECT_FALSE(pf::Write_Click());  // no answer queued: the dialog is cancelled
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Parameter File has NOT been Saved"});
    EXPECT_EQ(rt::Script().shown.back().style, rt::vbOKOnly | rt::vbExclamation);
    // The flag has to survive a cancelled save, or the next read would replace the changes without
    // asking.
    EXPECT_EQ(Shared.Data_Modified, 1);
}

TEST_F(Writer, FailedSaveLeavesTheOldFileAndNamesTheFile) {
    // The target is a folder's name: the finished file cannot be put there.
    Write_Text_File(Path("old.prm"), {"; old"});
    QDir(dir.path()).mkdir("taken");
    Shared.Data_Modified = 1;
    rt::Script().Answer(Path("taken"));
    EXPECT_FALSE(pf::Write_Click());
    const QStringList msgs = rt::Script().Messages();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].startsWith("Parameter File has NOT been Saved")) << msgs[0].toStdString();
    // Unlike the message for a cancelled dialog, this one goes on to give the path that could not
    // be written.
    EXPECT_TRUE(msgs[0].contains(Path("taken"))) << msgs[0].toStdString();
    EXPECT_EQ(Shared.Data_Modified, 1);
    EXPECT_TRUE(QFileInfo(Path("taken")).isDir());

    // A file in a folder that cannot be written keeps its old content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts, such as root, can write in spite of the permissions. The probe finds that out
    // by really creating a file, and the block below is then skipped, since the save would
    // succeed.
    const bool can_still_write = QFileInfo(dir.path()).isWritable() && QFile(Path("probe")).open(QIODevice::WriteOnly);
    if (!can_still_write) {
        rt::Script().Start();
        rt::Script().Answer(Path("old.prm"));
        EXPECT_FALSE(pf::Write_Click());
        EXPECT_EQ(File_Lines(Path("old.prm")), QStringList{"; old"});
    }
    // Gives the folder back its write permission, without which the files in it could not be
    // deleted later. The checks above are EXPECTs, which let the test run on after a failure, so
    // this line is still reached.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Writer, ReadMenuCommandAsksToSaveFirstAndReportsTheCount) {
    ASSERT_TRUE(Has_Menu_Command("Read"));
    Write_Text_File(Path("in.prm"), {";", "Acceleration = 4000 300", "Acceleration = 4100 310"});
    Shared.Data_Modified = 1;
    // The first answer goes to the question about saving, the second to the open dialog; swapped,
    // they would reach the wrong dialogs.
    rt::Script().Answer(rt::vbNo);
    rt::Script().Answer(Path("in.prm"));
    EXPECT_TRUE(Run_Menu_Command("Read"));
    const auto& shown = rt::Script().shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Do you want to Save Your Data before Reading in New Data?");
    EXPECT_EQ(shown[0].style, rt::vbYesNo);
    EXPECT_EQ(shown[1].kind, rt::Shown_Dialog::Open);
    EXPECT_EQ(shown[1].filter_index, 3);
    // The comment line counts as a record too: one comment and two table rows make 3.
    EXPECT_EQ(shown[2].text, "3 Records Read");
    // The two rows replace the eleven of the start-up table; they are not added to it.
    EXPECT_EQ(Shared.Accel_Count, 2);
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_EQ(Shared.Parameter_File_Name, Path("in.prm"));
}

TEST_F(Writer, ReadMenuCommandWithCancelledDialogReadsNothing) {
    pf::Read_Click();
    // A single message also proves that no question about saving came first.
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Parameter File has Not been Read"});
    EXPECT_EQ(Shared.Accel_Count, 11);
}

TEST_F(Writer, ReadMenuCommandDoesNotReadOverDataWhoseSaveFailed) {
    Shared.Data_Modified = 1;
    rt::Script().Answer(rt::vbYes);  // save first; the save dialog is then cancelled
    pf::Read_Click();
    // The list ends with the failed save: Read_Click stops there, showing neither an open dialog's
    // outcome nor a message about reading.
    EXPECT_EQ(rt::Script().Messages(), (QStringList{"Do you want to Save Your Data before Reading in New Data?",
                                                    "Parameter File has NOT been Saved"}));
    EXPECT_EQ(Shared.Data_Modified, 1);
}

TEST_F(Writer, ReadingAMissingFileNamesItAndWhyAndChangesNothing) {
    Shared.Parameter_File_Name = "before.prm";
    Shared.Data_Modified = 0;
    rt::Script().Answer(Path("nothing.prm"));
    pf::Read_Click();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Parameter File has Not been Read\r\n\r\n" + Path("nothing.prm") +
                                                   "\r\nThe File could not be Opened -- No such file or directory"});
    // The new name is not taken over when the file cannot be opened, so a later save would not be
    // offered a file that was never read.
    EXPECT_EQ(Shared.Parameter_File_Name, "before.prm");
}

TEST_F(Writer, TablesAndNotesRoundTrip) {
    // The start-up table (11 rows 500 apart) comes back as it was, and the file
    // written again is the same file.
    Notes_Text() = "v1.2 = first\r\nnotes = second\r\n\r\n; third\r\n";
    // The returned optional holds a value on failure, so an empty one means the file was written.
    ASSERT_FALSE(pf::Write_Parameter_File(Path("a.prm")).has_value());
    // Puts the program back to its start before the read, so that the notes checked below must
    // come from the file and not from memory.
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("a.prm")), pf::Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[1], 5500);
    EXPECT_EQ(Shared.Accel_RPM[10], 10000);
    EXPECT_EQ(Shared.Accel_Torque[10], 685);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
    EXPECT_EQ(Shared.Road_HP_MPH_Time[10], 1.705);
    // These notes are built to be misread: a line with " = " in it, one that looks like the key
    // itself, a blank line, one that begins like a comment, and a line break at the end. After the
    // key, all of it must be taken as plain text.
    EXPECT_EQ(Notes_Text(), "v1.2 = first\r\nnotes = second\r\n\r\n; third\r\n");
    ASSERT_FALSE(pf::Write_Parameter_File(Path("b.prm")).has_value());
    EXPECT_EQ(File_Lines(Path("b.prm")), File_Lines(Path("a.prm")));
    Restart();
    Use_Decimal_Comma(true);  // the second trip in decimal-comma mode keeps the notes too
    ASSERT_EQ(pf::Read_Parameter_File(Path("b.prm")), pf::Read_End::Completed);
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Notes_Text(), "v1.2 = first\r\nnotes = second\r\n\r\n; third\r\n");
    ASSERT_FALSE(pf::Write_Parameter_File(Path("c.prm")).has_value());
    Use_Decimal_Comma(false);
    const QStringList b = File_Lines(Path("b.prm")), c = File_Lines(Path("c.prm"));
    // The two files cannot be compared line by line, because their numbers differ in the decimal
    // sign; the number of lines and the notes must still match.
    EXPECT_EQ(b.size(), c.size());
    const int notes_at = Line_Starting(b, "Notes = ");
    ASSERT_GT(notes_at, 0);
    EXPECT_EQ(b.mid(notes_at), c.mid(notes_at));
}

}  // namespace
