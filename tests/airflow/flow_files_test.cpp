// Flow-data files: the DFW export byte for byte, a test read back, and each kind
// of flow file read from a fixture, damaged files stopping on their line.
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "airflow/flowbench/flow_files.h"
#include "test_support.h"

namespace {

using Outcome = airflow::Flow_Read_Result::Outcome;

// A fixture that fails to open is reported by name but doesn't stop the test: the caller then gets
// empty bytes, so its own checks fail as well.
QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(TORVEL_TEST_DATA "/airflow/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The table as the window loads it, as cell numbers.
void Design_Table(std::array<std::optional<double>, airflow::Flow_Rows>& lift,
                  std::array<std::optional<double>, airflow::Flow_Rows>& flow) {
    for (int row = 0; row < airflow::Flow_Rows; ++row) {
        // The intake rows come first and the exhaust rows after them, and both sides take their
        // lifts from the start of the same list. The 16 below is the same split written out, so it
        // has to agree with Flow_Side_Rows.
        const int k = row % airflow::Flow_Side_Rows;
        lift[size_t(row)] = QString::fromLatin1(airflow::Default_Flow_Lifts[size_t(k)]).toDouble();
        flow[size_t(row)] = row < 16 ? airflow::Default_Intake_Flows[size_t(k)] : airflow::Default_Exhaust_Flows[size_t(k)];
    }
}

TEST(Flow_Files, Design_Table_Exports_Byte_For_Byte) {
    std::array<std::optional<double>, airflow::Flow_Rows> lift{}, flow{};
    Design_Table(lift, flow);
    // At a test pressure of 28 the flows go out as entered: 85 is expected as 85.0000000.
    const auto test = airflow::Flow_Test_From_Table(lift, flow, 28.0, 2.02, 1.60, 1.0, 1.0);
    ASSERT_TRUE(test);
    EXPECT_TRUE(airflow::More_Than_Ten_Points(*test));  // 13 and 12 points
    QStringList lines = {"5.00", "Exported From TORVEL Version: 1.0 -- ", "0", "13", "12", "1 2.02", "1 28"};
    const char* lifts[13] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.55", "0.6", "0.65", "0.7", "0.75", "0.8", "0.85", "0.9"};
    const int in[13] = {85, 166, 229, 294, 350, 400, 425, 430, 435, 437, 439, 440, 438};
    const int ex[12] = {66, 114, 168, 215, 238, 255, 266, 280, 285, 290, 292, 291};
    // Padding to nine characters gives seven decimals, 0.55 becoming 0.5500000. This works only
    // because each lift has a single digit before its point.
    for (const char* l : lifts) lines << QString("1 %1").arg(QString(l).leftJustified(9, '0'));
    for (int q : in) lines << QString("1 %1.0000000").arg(q);
    lines << "1 1.6" << "1 28";
    for (int i = 0; i < 12; ++i) lines << QString("1 %1").arg(QString(lifts[i]).leftJustified(9, '0'));
    for (int q : ex) lines << QString("1 %1.0000000").arg(q);
    // The empty last entry, with the line end added after the join, makes the file finish on a
    // blank line.
    lines << "1" << "1" << "***" << "***" << "";
    const QByteArray expected = (lines.join("\r\n") + "\r\n").toLatin1();
    EXPECT_EQ(airflow::Write_DFW(*test, "TORVEL Version: 1.0 -- ").toStdString(), expected.toStdString());
    // This checks the expected text itself, so that a slip in the padding above can't go
    // unnoticed.
    EXPECT_TRUE(expected.contains("\r\n1 0.1000000\r\n"));
}

TEST(Flow_Files, Export_In_Decimal_Comma_Writes_Points) {
    Use_Decimal_Comma(true);
    airflow::Flow_File_Data d;
    d.Intake_Valve_Dia = 2.02, d.Exhaust_Valve_Dia = 1.6;
    d.Intake = {{0.1, 85}};
    d.Exhaust = {{0.2, 66}};
    const QByteArray bytes = airflow::Write_DFW(d, "V");
    // Switched back before the checks, so the tests that follow don't run with the decimal comma.
    Use_Decimal_Comma(false);
    EXPECT_TRUE(bytes.contains("\r\n1 2.02\r\n1 28\r\n1 0.1000000\r\n1 85.0000000\r\n")) << bytes.toStdString();
    // The title "V" holds no comma, so one found here could only come from the writer's own text
    // or numbers.
    EXPECT_FALSE(bytes.contains(','));
}

TEST(Flow_Files, A_25_Inch_Two_Valve_Test_Reads_Back_At_28) {
    std::array<std::optional<double>, airflow::Flow_Rows> lift{}, flow{};
    Design_Table(lift, flow);
    const auto test = airflow::Flow_Test_From_Table(lift, flow, 25.0, 2.02, 1.60, 2.0, 2.0);
    ASSERT_TRUE(test);
    const QByteArray bytes = airflow::Write_DFW(*test, "TORVEL");
    const airflow::Flow_Read_Result r = airflow::Read_Flow_File(bytes, "/tmp/back.dfw");
    ASSERT_EQ(r.Result, Outcome::Read);
    EXPECT_EQ(r.Data.Intake_Valves, 2);
    EXPECT_EQ(r.Data.Exhaust_Valves, 2);
    // The sizes are asserted because the checks below index the last point of each side, 12 and
    // 11.
    ASSERT_EQ(r.Data.Intake.size(), 13u);
    ASSERT_EQ(r.Data.Exhaust.size(), 12u);
    // 85 CFM at 25 inches is 85 x sqrt(28 / 25) = 89.95554 at 28.
    EXPECT_NEAR(r.Data.Intake[0].Flow, 89.95554, 5e-6);
    EXPECT_NEAR(r.Data.Exhaust[11].Flow, 291 * std::sqrt(28.0 / 25), 5e-6);
    EXPECT_NEAR(r.Data.Intake[12].Lift, 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(r.Data.Exhaust_Valve_Dia, 1.6);
    // A test pressure that is no positive number, a cell that holds no number
    // and a valve count outside 1 to 9 export nothing.
    EXPECT_FALSE(airflow::Flow_Test_From_Table(lift, flow, 0.0, 2.02, 1.6, 1.0, 1.0));
    EXPECT_FALSE(airflow::Flow_Test_From_Table(lift, flow, std::nullopt, 2.02, 1.6, 1.0, 1.0));
    EXPECT_FALSE(airflow::Flow_Test_From_Table(lift, flow, 28.0, 2.02, 1.6, 10.0, 1.0));
    // Empties the lift of the fourth intake row, 0.4, and leaves its flow of 294 in place: one
    // missing cell is enough to refuse the whole table. It comes last because the calls above need
    // the table intact.
    lift[3].reset();
    EXPECT_FALSE(airflow::Flow_Test_From_Table(lift, flow, 28.0, 2.02, 1.6, 1.0, 1.0));
}

// One fixture and what reading it must give. For a result other than Read only the outcome and the
// record count are compared, so the remaining zeros in those rows are fillers.
struct Read_Case {
    const char* file;
    Outcome result;
    // For a damaged file this pins down where the reading stopped, not just that it failed.
    int records;
    size_t intake, exhaust;
    double first_flow;  // intake row 0, at 28
    int valves_in, valves_ex;
};

TEST(Flow_Files, Each_Kind_And_Damaged_Files) {
    // Flow grows with the square root of the test pressure, so 100 CFM measured at 10 inches is
    // 100 x 1.67332 = 167.332 at 28, and 150 at 25 inches is 158.745.
    const double s25 = std::sqrt(28.0 / 25), s10 = std::sqrt(28.0 / 10);
    const std::vector<Read_Case> cases = {
        {"small.flw", Outcome::Read, 20, 3, 3, 50, 1, 1},
        {"small.dyn", Outcome::Read, 20, 2, 2, 150 * s25, 1, 1},
        {"small.cqu", Outcome::Read, 24, 2, 1, 180, 2, 2},
        {"small.dym", Outcome::Read, 24, 2, 1, 180, 2, 2},
        {"small.dfw", Outcome::Read, 17, 2, 1, 100 * s10, 2, 1},
        {"bad_value.dfw", Outcome::Problem, 10, 0, 0, 0, 0, 0},
        {"too_many.flw", Outcome::Problem, 4, 0, 0, 0, 0, 0},
        {"zero_pressure.flw", Outcome::Problem, 6, 0, 0, 0, 0, 0},
        {"bad_count.dfw", Outcome::Problem, 14, 0, 0, 0, 0, 0},
        {"short.flw", Outcome::Problem, 7, 0, 0, 0, 0, 0},
        {"no_flow.flw", Outcome::No_Flow_Information, 5, 0, 0, 0, 0, 0},
    };
    for (const Read_Case& c : cases) {
        const airflow::Flow_Read_Result r = airflow::Read_Flow_File(Fixture(c.file), c.file);
        EXPECT_EQ(r.Result, c.result) << c.file;
        EXPECT_EQ(r.Records_Read, c.records) << c.file;
        if (c.result != Outcome::Read) continue;
        EXPECT_EQ(r.Data.Intake.size(), c.intake) << c.file;
        EXPECT_EQ(r.Data.Exhaust.size(), c.exhaust) << c.file;
        // Guards the access to the first point below. A failure here leaves the whole test, so the
        // later cases and the title checks don't run.
        ASSERT_FALSE(r.Data.Intake.empty()) << c.file;
        EXPECT_NEAR(r.Data.Intake[0].Flow, c.first_flow, 1e-9) << c.file;
        EXPECT_EQ(r.Data.Intake_Valves, c.valves_in) << c.file;
        EXPECT_EQ(r.Data.Exhaust_Valves, c.valves_ex) << c.file;
    }
    // The kind is the ending alone, in lower case, with the folder and the base name dropped.
    EXPECT_EQ(airflow::Flow_File_Kind("/x/HEAD.DYM").toStdString(), "dym");
    // A title too long is cut to 79 characters. The second one would also run over, and there
    // "Version:" is shortened to "Ver:", while the short title of the export test keeps the word
    // in full.
    EXPECT_EQ(airflow::DFW_Title(QString(80, 'x')).size(), 79);
    EXPECT_EQ(airflow::DFW_Title("TORVEL Version: 2.5 -- " + QString(60, 'y')).left(25).toStdString(),
              "Exported From TORVEL Ver:");
}

}  // namespace
