// The import of dyno result files: start lines, rows, the end rules of each type
// and the rows that stop the read.
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <vector>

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
        // The RPM falls back: a second run ends the table (equal is allowed); RPM keeps that row's.
        {"a.dyn", {"19", "2000 1 300", "2000 1 305", "1500 1 200", "2500 1 330"},
         {"Acceleration = 2000 300", "Acceleration = 2000 305"}, 1500, 305},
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
    QStringList many = {"19"};
    for (int i = 0; i < 7203; ++i) many << QStringLiteral("%1 1 300").arg(1000 + i);
    const Dyno_Import over = Import_Dyno_File("a.dyn", many);
    ASSERT_TRUE(over.Stop);
    EXPECT_EQ(over.Stop->Line, 7204);
}

}  // namespace dyno_file_import_test
}  // namespace
