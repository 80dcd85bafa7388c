// The import of dyno result files: start lines, rows, the end rules of each type
// and the rows that stop the read.
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "test_support.h"
#include "tools/file_tools/dyno_file_import.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace dyno_file_import_test {

using namespace file_tools;

TEST(Dyno_File_Import, RowsAfterTheStartLineBecomeRecords) {
    const Dyno_Import r = Import_Dyno_File("/x/run.dyn", {"header", "19", "2000  150.2  394.4", "2500  190.0  399.1"});
    EXPECT_TRUE(r.Found);
    EXPECT_FALSE(r.Stop);
    EXPECT_EQ(r.Records, (QStringList{"Acceleration = 2000 394.4", "Acceleration = 2500 399.1"}));
    EXPECT_EQ(r.Records_Read, 2);
    EXPECT_EQ(r.Last_RPM, 2500);
    EXPECT_EQ(r.Last_Torque, 399.1);
}

TEST(Dyno_File_Import, EndRulesByFileType) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList records;
        double last_rpm, last_torque;
    };
    const std::vector<Case> cases = {
        // Torque 0 ends a ".cqu" table after its first row; a ".dyn" table converts such rows.
        {"a.cqu", {"28", "2000 1 300", "2500 1 310", "3000 1 0", "3500 1 0"},
         {"Acceleration = 2000 300", "Acceleration = 2500 310"}, 3000, 0},
        {"a.DYN", {"19", "2000 1 300", "2500 1 310", "3000 1 0"},
         {"Acceleration = 2000 300", "Acceleration = 2500 310", "Acceleration = 3000 0"}, 3000, 0},
        // A first row of torque 0 is converted even in a ".dym" file.
        {"a.dym", {"56", "2000 1    0        ", "2500 1 310"}, {"Acceleration = 2000 0", "Acceleration = 2500 310"}, 2500, 310},
        // The RPM falls back: a second run ends the table (equal does not end it, but
        // the row is left out: its RPM does not rise); RPM keeps that row's.
        {"a.dyn", {"19", "2000 1 300", "2000 1 305", "1500 1 200", "2500 1 330"},
         {"Acceleration = 2000 300"}, 1500, 305},
        // "RPM  " starts the table in any file; Tabs are removed; leading spaces kept in the RPM.
        {"a.txt", {"19", "RPM  HP  TQ", "  2000\t 1  300.5 x"}, {"Acceleration =   2000 300.5"}, 2000, 300.5},
        // A short first row of a ".dym" file sends the search back to start lines.
        {"a.dym", {"56", "short", "56", "3000   200.0   350.5"}, {"Acceleration = 3000 350.5"}, 3000, 350.5},
        // A start line followed by the end of the file: found, nothing to convert.
        {"a.dyn", {"19"}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        const Dyno_Import r = Import_Dyno_File(c.name, c.lines);
        EXPECT_TRUE(r.Found) << c.name;
        EXPECT_FALSE(r.Stop) << c.name;
        EXPECT_EQ(r.Records, c.records) << c.name;
        EXPECT_EQ(r.Last_RPM.value_or(-1), c.last_rpm) << c.name;
        EXPECT_EQ(r.Last_Torque.value_or(-1), c.last_torque) << c.name;
    }
    // "19" starts nothing in a ".cqu" file.
    EXPECT_FALSE(Import_Dyno_File("a.cqu", {"19", "2000 1 300"}).Found);
}

TEST(Dyno_File_Import, ARowThatCannotBeReadStopsTheImport) {
    struct Case {
        QStringList lines;
        int line;
    };
    const std::vector<Case> cases = {
        {{"19", "2000 1 300", "2500"}, 3},             // no space after the first value
        {{"19", "2000 1 300", ""}, 3},                 // an empty row
        {{"19", "2000 1 300", "RPM2 1 300"}, 3},       // an RPM that is no number
        {{"19", "2000 1 3,5"}, 2},                     // a torque that is no number
        {{"19", "2000 150"}, 2},                       // fewer than three values
    };
    for (const Case& c : cases) {
        const Dyno_Import r = Import_Dyno_File("a.dyn", c.lines);
        ASSERT_TRUE(r.Stop) << c.lines.join('|').toStdString();
        EXPECT_EQ(r.Stop->Line, c.line);
        EXPECT_EQ(r.Stop->Text, c.lines[c.line - 1]);
        EXPECT_TRUE(r.Records.isEmpty());
        EXPECT_FALSE(r.Last_RPM);
        EXPECT_FALSE(r.Last_Torque);
    }
}

// Rows that the parameter-file reader would pass by or refuse, and rows past the
// acceleration table, are left out and said once; the file reads back with no
// message and a row for every record.
class Dyno_Import_Read_Back : public Fresh_Program {};

TEST_F(Dyno_Import_Read_Back, RowsTheReaderWouldNotTakeAreLeftOutAndSaidOnce) {
    struct Case {
        const char* what;
        QStringList lines;
        int kept, not_rising, refused, past_bound;
        const char* message;  // the read message: the count, and what was left out
    };
    QStringList table_962 = {"19"};
    for (int i = 0; i < 962; ++i) table_962 << QStringLiteral("%1  1  %2").arg(1000 + 10 * i).arg(300 + i % 30);
    // 200 RPM apart: the reader fills a row into each gap, so each record after the first takes two rows.
    QStringList gaps = {"19"};
    for (int i = 0; i < 482; ++i) gaps << QStringLiteral("%1  1  300").arg(1000 + 200 * i);
    const std::vector<Case> cases = {
        // The first row past the table ends the read, and is named.
        {"962 rows", table_962, 961, 0, 0, 1,
         "962 Records Read\r\n\r\nMore than 961 Rows for the Acceleration Table -- Only the first 961 Records are "
         "Kept -- Reading Stopped at Line 963: 10610  1  301"},
        {"gaps filled", gaps, 481, 0, 0, 1,
         "482 Records Read\r\n\r\nMore than 961 Rows for the Acceleration Table -- Only the first 481 Records are "
         "Kept -- Reading Stopped at Line 483: 97200  1  300"},
        {"equal RPM rows", {"19", "2000 1 300", "2000 1 305", "2000 1 306", "2100 1 330"}, 2, 2, 0, 0,
         "4 Records Read\r\n\r\n2 Records Left Out -- their RPM is Not Higher than the Record Kept before them"},
        {"an exponent", {"19", "2000 1 300", "2050 1 1e3", "2100 1 330"}, 2, 0, 1, 0,
         "3 Records Read\r\n\r\n1 Records Left Out -- The Parameter File Reader does Not take them -- the First: "
         "Line 3: 2050 1 1e3"},
        {"all taken", {"19", "  2000  1  300", "2150  1  330.5"}, 2, 0, 0, 0, "2 Records Read"},
    };
    for (const Case& c : cases) {
        const Dyno_Import r = Import_Dyno_File("a.dyn", c.lines);
        EXPECT_FALSE(r.Stop) << c.what;
        EXPECT_EQ(r.Records.size(), c.kept) << c.what;
        EXPECT_EQ(r.Records_Read, c.lines.size() - 1) << c.what;
        EXPECT_EQ(r.Left.Not_Rising, c.not_rising) << c.what;
        EXPECT_EQ(r.Left.Refused, c.refused) << c.what;
        EXPECT_EQ(r.Left.Past_Bound.has_value(), c.past_bound == 1) << c.what;
        EXPECT_EQ(Dyno_Import_Message(r), QString::fromLatin1(c.message)) << c.what;

        rt::Script().Start();
        Shared.Accel_Count = 0;
        ASSERT_EQ(pf::Read_Parameter_Lines(r.Records), pf::Read_End::Completed) << c.what;
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << c.what << ": " << rt::Script().Messages().value(0).toStdString();
        // Every record has its row (and each gap its filled row).
        const int rows = c.what == std::string("gaps filled") ? 2 * c.kept - 1 : c.kept;
        ASSERT_EQ(Shared.Accel_Count, rows) << c.what;
        EXPECT_EQ(Shared.Accel_RPM[size_t(rows - 1)], r.Records.last().mid(15).trimmed().section(' ', 0, 0).toDouble())
            << c.what;
    }
}

}  // namespace dyno_file_import_test
}  // namespace
