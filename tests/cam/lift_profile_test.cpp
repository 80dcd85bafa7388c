// The cam-lift file reader on small files of each layout and damaged ones, the
// store's bounds, and the read through its dialog with the lash boxes and messages.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "airflow/air_fuel_window.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "runtime/files.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace lift_profile_test {

namespace {

using cam::Lift_Read_End;

// The adjacent literals are joined at compile time, so TORVEL_TEST_DATA has to be a string literal
// itself.
QString Fixture(const char* name) { return QStringLiteral(TORVEL_TEST_DATA "/cam/") + QString::fromLatin1(name); }

// A fixture that can't be read fails the test by name, yet the test goes on with empty text.
// EXPECT is used because the ASSERT macros return without a value and don't compile in a function
// that returns one.
QString Fixture_Text(const char* name) {
    auto bytes = rt::Read_File(Fixture(name));
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes ? QString::fromLatin1(*bytes) : QString();
}

// The parser gets the path as well as the text, since the file's name shows up in the graph title.
// With no setup given, the default ratios and lash apply.
cam::Lift_File_Read Parse(const char* name, const cam::Lift_Read_Setup& setup = {}) {
    return cam::Parse_Cam_Lift_File(Fixture(name), Fixture_Text(name), setup);
}

// A file of the program's own layout with n intake values and one exhaust value.
QString Own_File(int n) {
    QString t = QStringLiteral("every x degrees = 0.1\r\nintake\r\n");
    for (int i = 0; i < n; ++i) t += QStringLiteral("0.25\r\n");
    return t + QStringLiteral("exhaust\r\n0.2\r\n");
}

// In this layout entry 0 stays zero and the first value goes to entry 1. The count includes the
// closing zero: three intake values fill 1 to 3, the zero is at 4 and the count is 4.
TEST(Lift_File, OwnLayout) {
    const auto r = Parse("own_layout.cmm");
    ASSERT_EQ(r.End, Lift_Read_End::Read);
    const cam::Lift_Profile& p = r.Profile;
    EXPECT_EQ(p.Intake_Lift_Count, 4);
    EXPECT_EQ(p.Intake_Lift_Profile.At(0), 0);
    EXPECT_EQ(p.Intake_Lift_Profile.At(1), 0.001);
    EXPECT_EQ(p.Intake_Lift_Profile.At(3), 0.003);
    EXPECT_EQ(p.Intake_Lift_Profile.At(4), 0);
    EXPECT_EQ(p.Exhaust_Lift_Count, 3);
    EXPECT_EQ(p.Exhaust_Lift_Profile.At(1), 0.004);
    EXPECT_EQ(p.Exhaust_Lift_Profile.At(2), 0.005);
    EXPECT_EQ(p.Exhaust_Lift_Profile.At(3), 0);
    EXPECT_EQ(p.Lift_Step, 1);
    EXPECT_EQ(p.Intake_Lift_Step, 1);
    EXPECT_EQ(p.Exhaust_Lift_Step, 1);
    // The lash is optional in the result; comparing it with a number also fails when it is unset.
    EXPECT_EQ(r.Intake_Lash, 0.018);
    EXPECT_EQ(r.Exhaust_Lash, 0.020);
    EXPECT_EQ(r.Records_Read, 10);
    EXPECT_TRUE(p.Cam_File_Header.isEmpty());
    // Only the bare file name enters the title, though the full path was passed in. The two blanks
    // stay even when no title text follows.
    EXPECT_EQ(r.Graph_Title, "own_layout.cmm  ");
    // Valve lift uses the lash of the file: 0.003 * 1.5 = 0.0045 less 0.018 is below 0.
    EXPECT_EQ(p.Intake_Valve_Lift_Profile.At(3), 0);
}

TEST(Lift_File, ExhaustStepTitleLineAndValveLift) {
    const auto s = Parse("exhaust_step.cmm");
    ASSERT_EQ(s.End, Lift_Read_End::Read);
    // The exhaust list can have a step of its own, so code that turns entries into degrees must
    // use the step of the list it reads.
    EXPECT_EQ(s.Profile.Exhaust_Lift_Step, 5);
    EXPECT_EQ(s.Profile.Intake_Lift_Step, 1);

    cam::Lift_Read_Setup setup;
    // Only the exhaust ratio is changed, so the intake results below still come from 1.5 and show
    // that the two ratios aren't mixed up.
    setup.Exhaust_Rocker_Arm_Ratio = 1.6;
    const auto t = Parse("title_line.cmm", setup);
    ASSERT_EQ(t.End, Lift_Read_End::Read);
    EXPECT_EQ(t.Profile.Lift_Step, 10);
    // A file without lash leaves it unset instead of zero, and valve lift then uses the setup's
    // lash, 0.024 for intake and 0.030 for exhaust.
    EXPECT_FALSE(t.Intake_Lash.has_value());
    EXPECT_FALSE(t.Exhaust_Lash.has_value());
    EXPECT_EQ(t.Graph_Title, "title_line.cmm  Grind 280");
    const cam::Lift_Profile& p = t.Profile;
    EXPECT_EQ(p.Intake_Valve_Lift_Profile.At(1), 0);                 // 0.010 * 1.5 is not above 0.024
    EXPECT_NEAR(p.Intake_Valve_Lift_Profile.At(2), 0.426, 1e-12);    // 0.300 * 1.5 - 0.024
    EXPECT_NEAR(p.Exhaust_Valve_Lift_Profile.At(2), 0.450, 1e-12);   // 0.300 * 1.6 - 0.030
    EXPECT_NEAR(p.Exhaust_Valve_Lift_Profile.At(1), 0.010, 1e-12);   // 0.025 * 1.6 - 0.030
    setup.Exhaust_Rocker_Arm_Ratio = 1.5;
    const auto u = Parse("title_line.cmm", setup);
    // The same cam lift with the smaller ratio: 0.025 * 1.5 = 0.0375, less 0.030 gives 0.0075.
    EXPECT_NEAR(u.Profile.Exhaust_Valve_Lift_Profile.At(1), 0.0075, 1e-12);
}

// Each data line holds an intake and an exhaust value. Unlike the program's own layout, the first
// pair goes to entry 0, so valve lift is expected there too.
TEST(Lift_File, CamDoctorSummary) {
    const auto r = Parse("summary.c5");
    ASSERT_EQ(r.End, Lift_Read_End::Read);
    const cam::Lift_Profile& p = r.Profile;
    EXPECT_EQ(p.Lift_Step, 2);
    EXPECT_EQ(p.Exhaust_Lift_Step, 2);
    // Three pairs at 0 to 2; entries 3 and 4 zero; both counts 4.
    EXPECT_EQ(p.Intake_Lift_Profile.At(0), 0.010);
    EXPECT_EQ(p.Exhaust_Lift_Profile.At(0), 0.025);
    EXPECT_EQ(p.Intake_Lift_Profile.At(2), 0.020);
    EXPECT_EQ(p.Intake_Lift_Profile.At(3), 0);
    EXPECT_EQ(p.Intake_Lift_Count, 4);
    EXPECT_EQ(p.Exhaust_Lift_Count, 4);
    EXPECT_NEAR(p.Exhaust_Valve_Lift_Profile.At(0), 0.0075, 1e-12);
    EXPECT_NEAR(p.Intake_Valve_Lift_Profile.At(1), 0.426, 1e-12);
    EXPECT_EQ(r.Records_Read, 20);
    // The summary is kept as comment lines, each opened by a semicolon and closed by CR LF; the
    // literals below form one string, compared as a whole.
    EXPECT_EQ(p.Cam_File_Header,
              "; PVN = 108.5    ICL = 106.0    ECL = 110.0\r\n"
              "; 0.050 Overlap = 72.0\r\n"
              "; Intake 0.050 Open = 18.0    Close = 46.0    Duration = 244.0\r\n"
              "; Intake Cam Lift = 0.3400    Valve Lift = 0.5100    Area = 52.1\r\n"
              "; Exhaust 0.050 Open = 54.0    Close = 14.0    Duration = 248.0\r\n"
              "; Exhaust Cam Lift = 0.3300    Valve Lift = 0.4950    Area = 50.2\r\n"
              "; Solid roller\r\n");
}

TEST(Lift_File, CamProPlus) {
    const auto r = Parse("camproplus.C12");
    // A line in a wrong format is noted in Invalid but doesn't fail the read, so callers must look
    // at both.
    ASSERT_EQ(r.End, Lift_Read_End::Read);
    // The line without a comma ends the data: three pairs, the last line not read.
    EXPECT_EQ(r.Invalid.Count(), 1);
    EXPECT_EQ(r.Profile.Intake_Lift_Count, 4);
    EXPECT_EQ(r.Profile.Intake_Lift_Profile.At(1), 0.300);
    EXPECT_EQ(r.Profile.Intake_Lift_Profile.At(3), 0);
    EXPECT_EQ(r.Records_Read, 6);
    EXPECT_TRUE(r.Profile.Cam_File_Header.isEmpty());
    // A second line without a comma is reported and the pairs follow.
    const auto b = Parse("camproplus_bad_second.c1");
    ASSERT_EQ(b.End, Lift_Read_End::Read);
    EXPECT_EQ(b.Invalid.Count(), 1);
    // First gives something that can be empty, so it is checked before the line number is taken
    // from it.
    ASSERT_TRUE(b.Invalid.First());
    EXPECT_EQ(b.Invalid.First()->Line, 2);
    // One pair at entry 0 gives a count of 2, again one more than the pairs.
    EXPECT_EQ(b.Profile.Intake_Lift_Count, 2);
    EXPECT_EQ(b.Profile.Exhaust_Lift_Profile.At(0), 0.025);
}

TEST(Lift_File, DamagedFilesStopAtTheirLine) {
    // A stop line of 0 with empty text means that no single line is to blame, as when the file
    // ends too soon or has no intake part.
    const struct {
        const char* file;
        Lift_Read_End end;
        int stop_line;
        const char* stop_text;
    } cases[] = {
        {"blank_in_intake.cmm", Lift_Read_End::Problem, 4, ""},
        {"zero_step.cmm", Lift_Read_End::Problem, 1, "every x degrees = 0"},
        {"intake_first.cmm", Lift_Read_End::No_Intake, 0, ""},
        {"summary_no_commas.c3", Lift_Read_End::Problem, 1, "108.5 106.0 110.0"},
        {"summary_short.c3", Lift_Read_End::Problem, 0, ""},
    };
    for (const auto& c : cases) {
        const auto r = Parse(c.file);
        EXPECT_EQ(r.End, c.end) << c.file;
        EXPECT_EQ(r.Stop_Line, c.stop_line) << c.file;
        EXPECT_EQ(r.Stop_Text, c.stop_text) << c.file;
        EXPECT_EQ(r.Profile, cam::Lift_Profile()) << c.file;  // nothing of a failed read is kept
    }
    // Empty text is a problem with zero records, not an empty profile that counts as read.
    const auto empty = cam::Parse_Cam_Lift_File("empty.cmm", QString(), {});
    EXPECT_EQ(empty.End, Lift_Read_End::Problem);
    EXPECT_EQ(empty.Records_Read, 0);
    // Rejected here are a decimal comma, a thousands comma, a unit behind the number, a negative
    // step, a zero behind the word exhaust and a lash that is no number.
    for (const char* bad : {"every x degrees = 1\r\nintake\r\n0,5\r\n", "every x degrees = 1\r\nintake\r\n1,000.5\r\n",
                            "every x degrees = 1\r\nintake\r\n0.5mm\r\n", "every x degrees = -2\r\nintake\r\n",
                            "every x degrees = 1\r\nintake\r\n0.1\r\nexhaust 0\r\n",
                            "every x degrees = 1 i_lash = x\r\nintake\r\n"})
        EXPECT_EQ(cam::Parse_Cam_Lift_File("bad.cmm", QString::fromLatin1(bad), {}).End, Lift_Read_End::Problem) << bad;
}

TEST(Lift_File, ListLimits) {
    // 3601 values (the generator's finest step) fit with their closing zero at 3602.
    const auto full = cam::Parse_Cam_Lift_File("full.cmm", Own_File(3601), {});
    ASSERT_EQ(full.End, Lift_Read_End::Read);
    EXPECT_EQ(full.Profile.Intake_Lift_Count, 3602);
    EXPECT_EQ(full.Profile.Intake_Lift_Profile.At(3601), 0.25);
    EXPECT_EQ(full.Profile.Intake_Lift_Profile.At(3602), 0);
    const auto over = cam::Parse_Cam_Lift_File("over.cmm", Own_File(3602), {});
    EXPECT_EQ(over.End, Lift_Read_End::Problem);
    EXPECT_EQ(over.Stop_Line, 3604);
    // Cam Doctor pairs: 3601 fit (at 0 to 3600), one more does not.
    QString pairs = QStringLiteral("Cam Pro Plus\r\n");
    for (int i = 0; i < 3601; ++i) pairs += QStringLiteral("0.1,0.2\r\n");
    EXPECT_EQ(cam::Parse_Cam_Lift_File("x.c2", pairs, {}).Profile.Intake_Lift_Count, 3602);
    EXPECT_EQ(cam::Parse_Cam_Lift_File("x.c2", pairs + QStringLiteral("0.1,0.2\r\n"), {}).End, Lift_Read_End::Problem);
}

TEST(Lift_File, NamesAndNumbers) {
    // The letter c in either case and a number from 1 to 12 must end the name; a dot before them
    // isn't needed, as abc1 shows.
    for (const char* name : {"cam.C12", "cam.c5", "abc1", "X.C10", "y.c9"}) EXPECT_TRUE(cam::Is_Cam_Doctor_Name(name)) << name;
    for (const char* name : {"cam.c13", "cam.c0", "cam.cmm", "c", "cam.c"}) EXPECT_FALSE(cam::Is_Cam_Doctor_Name(name)) << name;
    // Blanks around a number and a missing leading zero are accepted.
    EXPECT_EQ(cam::File_Number(" .5 "), 0.5);
    EXPECT_EQ(cam::File_Number("-1.25e-1"), -0.125);
    // The whole text must be one finite decimal number, so trailing characters, hex, inf, nan and
    // the overflowing 1e999 give no value rather than a partial one.
    for (const char* bad : {"", " ", "-", ".", "1,5", "1.5.", "1e", "0x10", "inf", "nan", "1e999"})
        EXPECT_FALSE(cam::File_Number(bad).has_value()) << bad;
}

TEST(Lift_File, ListsAreBoundsChecked) {
    cam::Lift_List l;
    EXPECT_THROW(l.At(-1), rt::Run_Error);
    // Last is itself a valid index, so the first one refused is Last + 1. Reading and writing both
    // throw instead of clamping.
    EXPECT_THROW(l.At(cam::Lift_List::Last + 1), rt::Run_Error);
    EXPECT_THROW(l.Set(cam::Lift_List::Last + 1, 1), rt::Run_Error);
    l.Set(cam::Lift_List::Last, 2);
    EXPECT_EQ(l.At(cam::Lift_List::Last), 2);
}

// ------------------------------------------------------------ the read with its dialog

class Lift_File_Dialog : public Fresh_Program {
protected:
    // The base class sets up first, then the shared defaults are put in place.
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Shared_Defaults();
    }
};

TEST_F(Lift_File_Dialog, AWholeReadFillsTheStoreTheLashAndTheTitle) {
    // The answer is queued before the call, because the read opens its dialog at once and takes
    // the file name from the script.
    rt::Script().Answer(Fixture("own_layout.cmm"));
    EXPECT_TRUE(Read_Cam_Lift_File());
    EXPECT_EQ(rt::Script().Messages(), QStringList{"10 Records Read"});
    ASSERT_FALSE(rt::Script().shown.empty());
    // The filter alternates label and pattern, separated by bars.
    EXPECT_EQ(rt::Script().shown[0].text, "Cam Lift Files (*.cmm)|*.cmm|Cam Doctor (*.Cx)|*.c?|All Files (*.*)|*.*");
    EXPECT_EQ(cam::Lift_Store().Intake_Lift_Count, 4);
    EXPECT_EQ(cam::Lift_Store().File_Name, Fixture("own_layout.cmm"));
    EXPECT_EQ(Shared.Intake_Lash, 0.018);
    EXPECT_EQ(Shared.Exhaust_Lash, 0.02);
    // The lash must reach the boxes of both forms as well as the shared values. The boxes show the
    // shortest form, so 0.020 appears as 0.02.
    EXPECT_EQ(rt::the<Form2>().Text23->Text(), "0.018");
    EXPECT_EQ(rt::the<Form2>().Text24->Text(), "0.02");
    EXPECT_EQ(rt::the<Form4>().Text73->Text(), "0.018");
    EXPECT_EQ(rt::the<Form4>().Text76->Text(), "0.02");
    EXPECT_EQ(Shared.Graph_Title, "own_layout.cmm  ");
    EXPECT_EQ(Shared.Records_Read, 10);
}

TEST_F(Lift_File_Dialog, FailedReadsChangeNothing) {
    // A good read comes first, so that a store left alone can be told from one that was cleared.
    rt::Script().Answer(Fixture("summary.c5"));
    ASSERT_TRUE(Read_Cam_Lift_File());
    // This is a copy, not a reference, so it keeps the old contents whatever later reads do to the
    // store.
    const cam::Lift_Profile before = cam::Lift_Store();
    // A title that no read would produce shows any overwriting.
    Shared.Graph_Title = "kept";
    const struct {
        const char* file;  // "" cancels the dialog
        // The messages are compared in full and in order. The record count includes the line that
        // stopped the read, and no count follows a cancel, a missing intake part or a file that
        // can't be opened.
        QStringList messages;
    } cases[] = {
        {"", {"No Lift File Selected"}},
        {"blank_in_intake.cmm",
         {"Problem Reading Lift File -- May Not have all needed Information\r\n\r\nLine 4 is Empty", "4 Records Read"}},
        {"intake_first.cmm", {"NO Intake Lift Infomation Found!!!"}},
        {"summary_short.c3",
         {"Problem Reading Lift File -- May Not have all needed Information\r\n\r\nThe file ends after line 5",
          "5 Records Read"}},
        // A file chosen that cannot be opened is named, with why.
        {"own_layout.cmm.missing",
         {"Problem Reading Lift File -- May Not have all needed Information\r\n\r\n" +
          Fixture("own_layout.cmm.missing") + "\r\nThe File could not be Opened -- No such file or directory"}},
    };
    for (const auto& c : cases) {
        // A fresh script for each case keeps the messages of earlier reads out of the comparison.
        rt::Script().Start();
        rt::Script().Answer(*c.file ? Fixture(c.file) : QString());
        EXPECT_FALSE(Read_Cam_Lift_File()) << c.file;
        EXPECT_EQ(rt::Script().Messages(), c.messages) << c.file;
        EXPECT_EQ(cam::Lift_Store(), before) << c.file;
        EXPECT_EQ(Shared.Graph_Title, "kept") << c.file;
        EXPECT_EQ(Shared.Intake_Lash, 0.024) << c.file;
    }
}

TEST_F(Lift_File_Dialog, ANewReadLeavesNothingOfTheLastOne) {
    rt::Script().Answer(Fixture("summary.c5"));
    ASSERT_TRUE(Read_Cam_Lift_File());
    EXPECT_FALSE(cam::Lift_Store().Cam_File_Header.isEmpty());
    rt::Script().Answer(Fixture("title_line.cmm"));
    ASSERT_TRUE(Read_Cam_Lift_File());
    const cam::Lift_Profile& p = cam::Lift_Store();
    EXPECT_TRUE(p.Cam_File_Header.isEmpty());
    // Entry 0 of the valve lists held the first Cam Doctor pair; the own layout writes none there.
    EXPECT_EQ(p.Intake_Valve_Lift_Profile.At(0), 0);
    EXPECT_EQ(p.Intake_Lift_Profile.At(3), 0);
    EXPECT_EQ(p.Intake_Valve_Lift_Profile.At(3), 0);
    // The INVALID message, naming the line, comes before the count.
    rt::Script().Start();
    // An INVALID line still lets the read succeed, so the call returns true although a message was
    // shown.
    rt::Script().Answer(Fixture("camproplus.C12"));
    ASSERT_TRUE(Read_Cam_Lift_File());
    // The outer parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"INVALID Data Format Found!!!\r\n\r\nLine 6: end of data", "6 Records Read"}));
}

}  // namespace

}  // namespace lift_profile_test
}  // namespace
