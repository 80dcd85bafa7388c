// Saves and reads that fail or are cancelled lose nothing: a save on a full disk
// keeps the old file and the unsaved mark, values that are no finite number are
// written so that they read back, a read that does not complete changes nothing,
// and a torque table read and written again stays the same.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/notes_window.h"
#include "paramfile/records.h"
#include "poweradders/blower_window.h"
#include "param_test_support.h"
#include "runtime/test_full_disk.h"

namespace {

using pf::Read_End;

class Files_Lose_Nothing : public Param_File_Test {
protected:
    // Everything a read could change, as the writer sees it, and the marks around it.
    struct State {
        QStringList lines;
        QString file_name;
        QString caption;
        int modified = 0;
        bool operator==(const State&) const = default;
    };
    State Snapshot() {
        return {pf::Build_Parameter_File().Lines, Shared.Parameter_File_Name, rt::the<Main>().Label8->Caption(),
                Shared.Data_Modified};
    }
    // The torque table as the writer writes it.
    QStringList Torque_Lines() {
        QStringList out;
        for (const QString& l : pf::Build_Parameter_File().Lines)
            if (l.startsWith("Acceleration = ")) out << l;
        return out;
    }
    void Set_Torque_Table(const std::vector<double>& rpm) {
        Shared.Accel_Count = int16_t(rpm.size());
        for (size_t i = 0; i < rpm.size(); ++i) {
            Shared.Accel_RPM[i] = rpm[i];
            Shared.Accel_Torque[i] = 300 + double(i % 7) * 10.25;
            Shared.Accel_Fuel[i] = 0;
        }
    }
    static QString Full_Disk_Text() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }
};

TEST_F(Files_Lose_Nothing, SaveOnAFullDiskKeepsTheOldFileAndTheUnsavedMark) {
    // Injected below the writer: runs wherever the tests run.
    Write_Text_File(Path("old.prm"), {"; the old file", "Bore = 3.9"});
    for (qint64 space : {qint64(0), qint64(1000)}) {
        Shared.Data_Modified = 1;
        rt::Script().Start();
        rt::Script().Answer(Path("old.prm"));
        rt::Set_Write_Space_Limit(space);
        EXPECT_FALSE(pf::Write_Click());
        rt::Set_Write_Space_Limit(std::nullopt);
        const QStringList msgs = rt::Script().Messages();
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_TRUE(msgs[0].startsWith("Parameter File has NOT been Saved")) << msgs[0].toStdString();
        EXPECT_TRUE(msgs[0].contains(Path("old.prm")));
        EXPECT_TRUE(msgs[0].endsWith(Full_Disk_Text())) << msgs[0].toStdString();
        EXPECT_EQ(File_Lines(Path("old.prm")), (QStringList{"; the old file", "Bore = 3.9"}));
        EXPECT_EQ(Shared.Data_Modified, 1);
        EXPECT_NE(Shared.Parameter_File_Name, Path("old.prm"));
    }
}

TEST_F(Files_Lose_Nothing, SaveOnAReallyFullDiskKeepsTheOldFile) {
    const QByteArray old = "; the old file\r\nBore = 3.9\r\n";
    Full_Disk disk({{"old.prm", old}});
    if (!disk.Ready()) GTEST_SKIP() << "cannot mount a tmpfs here; the injected full disk runs instead";
    Shared.Data_Modified = 1;
    rt::Script().Answer(disk.Path("old.prm"));
    EXPECT_FALSE(pf::Write_Click());
    ASSERT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(rt::Script().Messages()[0].endsWith(Full_Disk_Text()));
    EXPECT_EQ(File_Bytes(disk.Path("old.prm")), old);
    EXPECT_EQ(disk.Files(), QStringList{"old.prm"});
    EXPECT_EQ(Shared.Data_Modified, 1);
}

TEST_F(Files_Lose_Nothing, ValuesThatAreNoFiniteNumberAreWrittenSoTheyReadBack) {
    const QString digits(310, '9');
    auto& f1 = rt::the<Form1>();
    auto& cr = rt::the<Form1CR>();
    f1.Text32->Set_Text(digits);  // Wrist Pin Offset
    Shared.Wrist_Pin_Offset = 0;
    cr.Text29->Set_Text(digits);  // New Compression Ratio
    cr.Text8->Set_Text("Infinity");  // Dish Radius
    Shared.Dish_Radius = 0;
    Shared.Bore = std::numeric_limits<double>::infinity();
    Shared.Stroke = std::nan("");
    Shared.Accel_Torque[3] = -std::numeric_limits<double>::infinity();
    Notes_Text() = "after everything";
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    for (const char* line : {"Wrist Pin Offset = 0.0", "New Compression Ratio = 0.0", "Dish Radius = 0.0", "Bore = 0.0",
                             "Stroke = 0.0"})
        EXPECT_TRUE(w.Lines.contains(line)) << line;
    for (const QString& l : w.Lines) {
        EXPECT_FALSE(l.contains("inf", Qt::CaseInsensitive) && !l.startsWith(';')) << l.toStdString();
        EXPECT_FALSE(l.contains("nan", Qt::CaseInsensitive) && !l.startsWith(';')) << l.toStdString();
    }
    ASSERT_FALSE(pf::Write_Parameter_File(Path("odd.prm")).has_value());
    Restart();
    EXPECT_EQ(pf::Read_Parameter_File(Path("odd.prm")), Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_EQ(Notes_Text(), "after everything");  // read to the end
    EXPECT_EQ(Shared.Bore, 0);
    // A large finite value travels whole.
    Shared.Bore = 1e308;
    ASSERT_FALSE(pf::Write_Parameter_File(Path("big.prm")).has_value());
    Shared.Bore = 1;
    EXPECT_EQ(pf::Read_Parameter_File(Path("big.prm")), Read_End::Completed);
    EXPECT_EQ(Shared.Bore, 1e308);
}

TEST_F(Files_Lose_Nothing, ReadsThatDoNotCompleteChangeNothing) {
    rt::Script().Answer(Param_Fixture("loaded.prm"));
    pf::Read_Click();
    ASSERT_EQ(Shared.Bore, 4.25);
    ASSERT_EQ(Notes_Text(), "loaded notes\r\nsecond line");
    Shared.Data_Modified = 1;  // and changed since
    const State before = Snapshot();
    ASSERT_EQ(before.file_name, Param_Fixture("loaded.prm"));

    struct Case {
        const char* file;
        std::vector<int> answers;  // to the reader's boxes
        QString stop;              // what the last message says after "not read"
    };
    const QString stopped = QStringLiteral("Nothing has been changed. The file stopped at Record # - ");
    const Case cases[] = {
        {"damaged_engine_key.prm", {rt::vbOK, rt::vbOK}, stopped + "5   Data --> Rod Length = 6..1"},
        {"damaged_engine_key.prm", {rt::vbCancel}, stopped + "5   Data --> Rod Length = 6..1"},
        {"cancelled_invalid_record.prm", {rt::vbCancel}, stopped + "3   Data -->  Stroke = 2.2"},
        {"cancelled_record_error.prm", {rt::vbCancel}, stopped + "2   Data --> Acceleration = 6000 1x0"},
        {"empty.prm", {}, "The file holds no parameters: " + Param_Fixture("empty.prm")},
        {"comments_only.prm", {}, "The file holds no parameters: " + Param_Fixture("comments_only.prm")},
        {"missing.prm", {}, Param_Fixture("missing.prm") + "\r\nThe File could not be Opened -- No such file or directory"},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        rt::Script().Answer(rt::vbNo);  // no save before reading
        rt::Script().Answer(Param_Fixture(c.file));
        for (int a : c.answers) rt::Script().Answer(a);
        pf::Read_Click();
        const QStringList msgs = rt::Script().Messages();
        ASSERT_FALSE(msgs.isEmpty());
        EXPECT_EQ(msgs.last(), "Parameter File has Not been Read\r\n\r\n" + c.stop) << c.file;
        EXPECT_TRUE(Snapshot() == before) << c.file;
        EXPECT_EQ(Shared.Bore, 4.25) << c.file;
        EXPECT_EQ(Shared.Accel_Count, 2) << c.file;
        EXPECT_EQ(Notes_Text(), "loaded notes\r\nsecond line") << c.file;
    }
}

TEST_F(Files_Lose_Nothing, ManyBadRecordsEndAtTheFirstCancel) {
    QStringList lines{"Bore = 9"};
    for (int i = 0; i < 2000; ++i) lines << "Acceleration = 5000 x";
    rt::Script().Answer(rt::vbCancel);
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Cancelled);
    EXPECT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_NE(Shared.Bore, 9);
}

TEST_F(Files_Lose_Nothing, GapStepsKeepEveryFilledStepAtMost199) {
    struct Case {
        double gap;
        int steps;
    };
    const Case cases[] = {{150, 0}, {200, 2}, {299, 2}, {300, 3}, {400, 4}, {500, 5}, {995, 5},
                          {996, 6}, {1000, 6}, {1194, 7}, {2000, 11}, {1e300, pf::Table_Rows + 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(pf::Gap_Steps(c.gap), c.steps) << c.gap;
        if (c.steps > 0 && c.gap < 1e6) {
            EXPECT_LE(c.gap / c.steps, 199) << c.gap;
        }
    }
}

TEST_F(Files_Lose_Nothing, TorqueTableWrittenReadAndWrittenAgainIsTheSame) {
    // Rows 1,000 apart, with gaps just below 1,000 and some that need no filling:
    // the program's own table comes back row for row, and is written the same.
    const std::vector<double> rpm = {3000, 4000, 5000, 5996, 6995, 7994, 8150, 9999, 12000, 13000, 14000};
    Set_Torque_Table(rpm);
    const QStringList rows = Torque_Lines();
    ASSERT_FALSE(pf::Write_Parameter_File(Path("w1.prm")).has_value());
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("w1.prm")), Read_End::Completed);
    ASSERT_EQ(Shared.Accel_Count, int(rpm.size()));
    for (size_t i = 0; i < rpm.size(); ++i) EXPECT_EQ(Shared.Accel_RPM[i], rpm[i]) << i;
    EXPECT_EQ(Torque_Lines(), rows);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("w2.prm")).has_value());
    EXPECT_EQ(File_Bytes(Path("w2.prm")), File_Bytes(Path("w1.prm")));

    // The same records as another program's file holds them (no line that says the
    // table is the program's own): each gap of 200 RPM or more is filled, with
    // steps below 199, and that table too is written and read back as it is.
    QStringList outside;
    for (const QString& l : File_Lines(Path("w1.prm")))
        if (l.startsWith("Acceleration = ")) outside << l;
    Write_Text_File(Path("outside.prm"), outside);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("outside.prm")), Read_End::Completed);
    const int filled = Shared.Accel_Count;
    EXPECT_GT(filled, 11);
    for (int i = 1; i < filled; ++i) EXPECT_LT(Shared.Accel_RPM[size_t(i)] - Shared.Accel_RPM[size_t(i - 1)], 199);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("w3.prm")).has_value());
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("w3.prm")), Read_End::Completed);
    EXPECT_EQ(Shared.Accel_Count, filled);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("w4.prm")).has_value());
    EXPECT_EQ(File_Bytes(Path("w4.prm")), File_Bytes(Path("w3.prm")));
}

TEST_F(Files_Lose_Nothing, AFullTorqueTableKeepsItsTop) {
    std::vector<double> rpm;
    for (int i = 0; i < pf::Table_Rows; ++i) rpm.push_back(1000 + 150.0 * i);
    Set_Torque_Table(rpm);
    const QStringList written = Torque_Lines();
    ASSERT_EQ(written.size(), pf::Table_Rows);
    ASSERT_FALSE(pf::Write_Parameter_File(Path("full1.prm")).has_value());
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("full1.prm")), Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty());
    ASSERT_EQ(Shared.Accel_Count, pf::Table_Rows);
    EXPECT_EQ(Shared.Accel_RPM[pf::Table_Rows - 1], 1000 + 150.0 * (pf::Table_Rows - 1));
    EXPECT_TRUE(Torque_Lines() == written);
}

}  // namespace

namespace {

// A table's cell and a record's field carry every digit of their figure: the
// gear ratios, the blower's efficiency cells, the flow bench's cells and the
// torque table's rows come back from a save and a read as they were.
TEST_F(Files_Lose_Nothing, TablesAndRecordsKeepEveryDigit) {
    Shared.Trans_Ratios[0] = 17.0 / 7;
    rt::the<Form14>().Text29[3]->Set_Text(QStringLiteral("0.8765432"));
    rt::the<Form4>().Text113[2]->Set_Text(QStringLiteral("123.45678"));
    Set_Torque_Table({3000, 3100, 3200});
    Shared.Accel_Torque[1] = 733.4066;
    Shared.Road_HP_MPH[2] = 25.671234;
    const QStringList saved = pf::Build_Parameter_File().Lines;
    EXPECT_EQ(saved.value(Line_Starting(saved, "T Gear1 = ")), "T Gear1 = 2.4285714285714284");
    EXPECT_NE(Line_Starting(saved, "Acceleration = 3100 733.4066"), -1) << saved.filter("Acceleration").join(" | ").toStdString();
    Write_Text_File(Path("tables.prm"), saved);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("tables.prm")), Read_End::Completed);
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 17.0 / 7);
    EXPECT_EQ(rt::the<Form14>().Text29[3]->Text(), "0.8765432");
    EXPECT_EQ(rt::the<Form4>().Text113[2]->Text(), "123.45678");
    EXPECT_EQ(Shared.Accel_Torque[1], 733.4066);
    EXPECT_EQ(Shared.Road_HP_MPH[2], 25.671234);
    const QStringList again = pf::Build_Parameter_File().Lines;
    for (int i = 0; i < std::max(saved.size(), again.size()); ++i) EXPECT_EQ(again.value(i), saved.value(i));
}

}  // namespace
