// The logged runs of a parameter file ("Road HP = " by road speed, "ROad HP = "
// by engine speed) through File > Read and File > Write: every complete read
// holds the runs of its file and no other, and a file written reads back with
// the runs the program held.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <string>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "param_test_support.h"
#include "vehicle/acceleration_window.h"

namespace {
namespace test_logged_runs {

class Logged_Runs : public Param_File_Test {
protected:
    // File > Read of the file, answered: no save asked first, the file chosen.
    void Read(const QString& name) {
        Shared.Data_Modified = 0;
        rt::Script().Start();
        rt::Script().Answer(Path(name));
        pf::Read_Click();
        ASSERT_EQ(rt::Script().Messages().size(), 1) << rt::Script().Messages().join(" | ").toStdString();
        ASSERT_TRUE(rt::Script().Messages().first().endsWith(" Records Read"));
    }
    void Write(const QString& name) {
        rt::Script().Start();
        rt::Script().Answer(Path(name));
        ASSERT_TRUE(pf::Write_Click()) << rt::Script().Messages().join(" | ").toStdString();
    }
};

const QStringList With_Runs = {"Bore = 4.1",        "Road HP = 20 1.2",   "Road HP = 30 2",
                               "Road HP = 40 3.1",  "ROad HP = 3000 4.5", "ROad HP = 3500 5.25",
                               "ROad HP = 4100 6"};
const QStringList Without_Runs = {"Bore = 4.2", "Stroke = 3.6"};

// One file with runs, then one without: both road-horsepower charts find no log
// and say so, and the torque table is not made from the first file's runs.
TEST_F(Logged_Runs, AReadOfAFileWithoutRunsLeavesNoRunToChart) {
    Write_Text_File(Path("runs.prm"), With_Runs);
    Write_Text_File(Path("plain.prm"), Without_Runs);
    Read("runs.prm");
    ASSERT_EQ(Shared.Road_HP_MPH_Count, 3);
    ASSERT_EQ(Shared.Road_HP_RPM_Count, 3);
    Read("plain.prm");
    EXPECT_EQ(Shared.Bore, 4.2);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 0);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 0);

    Form13& f = rt::the<Form13>();
    struct Chart {
        rt::CommandButton* button;
        const char* message;
    };
    // No chart of an earlier file's log: the press is refused, and a refused
    // press keeps the torque table the read left.
    const int16_t rows = Shared.Accel_Count;
    const double first_torque = Shared.Accel_Torque[0];
    for (const Chart& c : {Chart{f.Command27, "There was NO ROad HP Information"},
                           Chart{f.Command26, "There was NO Road HP Information"}}) {
        rt::Script().Start();
        c.button->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(f.Text58->isHidden()) << "no chart of an earlier file's log";
        EXPECT_EQ(Shared.Accel_Count, rows);
        EXPECT_EQ(Shared.Accel_Torque[0], first_torque);
    }
    // The file without runs written out holds none either.
    Write("again.prm");
    EXPECT_EQ(Line_Starting(File_Lines(Path("again.prm")), "Road HP ="), -1);
    EXPECT_EQ(Line_Starting(File_Lines(Path("again.prm")), "ROad HP ="), -1);
}

// Runs written by File > Write and read back by File > Read in a program started
// afresh: the same rows, and the file written again is the same file. Runs
// timed from 0 (the program's sample runs, a log that starts at 0) come back
// to the last digit; a log read with its own start time was counted from it by
// its first read, and comes back figure for figure.
struct Round_Trip {
    const char* name;
    QStringList file;  // empty: the program's sample runs
    bool exact;
};

class Logged_Run_Trips : public Logged_Runs, public ::testing::WithParamInterface<Round_Trip> {};

TEST_P(Logged_Run_Trips, RunsWrittenReadBackAsTheyWere) {
    const Round_Trip c = GetParam();
    if (!c.file.isEmpty()) {
        Write_Text_File(Path("runs.prm"), c.file);
        Read("runs.prm");
    }
    const Shared_Values before = Shared;
    ASSERT_GT(before.Road_HP_MPH_Count, 1);
    ASSERT_GT(before.Road_HP_RPM_Count, 1);
    Write("out.prm");
    Restart();
    Shared.Road_HP_MPH_Count = Shared.Road_HP_RPM_Count = 0;
    Read("out.prm");
    ASSERT_EQ(Shared.Road_HP_MPH_Count, before.Road_HP_MPH_Count);
    ASSERT_EQ(Shared.Road_HP_RPM_Count, before.Road_HP_RPM_Count);
    auto same = [&](double got, double was, size_t i) {
        if (c.exact) EXPECT_EQ(got, was) << i;
        else EXPECT_EQ(Fmt_Max8(got), Fmt_Max8(was)) << i;
    };
    for (size_t i = 0; i < size_t(before.Road_HP_MPH_Count); ++i) {
        same(Shared.Road_HP_MPH[i], before.Road_HP_MPH[i], i);
        same(Shared.Road_HP_MPH_Time[i], before.Road_HP_MPH_Time[i], i);
    }
    for (size_t i = 0; i < size_t(before.Road_HP_RPM_Count); ++i) {
        same(Shared.Road_HP_RPM[i], before.Road_HP_RPM[i], i);
        same(Shared.Road_HP_RPM_Time[i], before.Road_HP_RPM_Time[i], i);
    }
    Write("again.prm");
    const QStringList first = File_Lines(Path("out.prm")), again = File_Lines(Path("again.prm"));
    EXPECT_EQ(again.filter(QStringLiteral("oad HP = ")), first.filter(QStringLiteral("oad HP = ")));
    EXPECT_EQ(first.filter(QStringLiteral("Road HP = ")).size(), before.Road_HP_MPH_Count);
    EXPECT_EQ(first.filter(QStringLiteral("ROad HP = ")).size(), before.Road_HP_RPM_Count);

    // The torque table a chart makes of the runs read back is the one it makes
    // of the runs written.
    Form13& f = rt::the<Form13>();
    rt::Script().Start();
    for (rt::CommandButton* chart : {f.Command26, f.Command27}) {
        chart->Press();
        const Shared_Values read_back = Shared;
        Shared.Road_HP_MPH = before.Road_HP_MPH;
        Shared.Road_HP_MPH_Time = before.Road_HP_MPH_Time;
        Shared.Road_HP_RPM = before.Road_HP_RPM;
        Shared.Road_HP_RPM_Time = before.Road_HP_RPM_Time;
        chart->Press();
        ASSERT_GT(Shared.Accel_Count, 0);
        ASSERT_EQ(read_back.Accel_Count, Shared.Accel_Count);
        for (size_t i = 0; i < size_t(Shared.Accel_Count); ++i) {
            if (c.exact) {
                EXPECT_EQ(read_back.Accel_RPM[i], Shared.Accel_RPM[i]) << i;
                EXPECT_EQ(read_back.Accel_Torque[i], Shared.Accel_Torque[i]) << i;
            } else {
                EXPECT_NEAR(read_back.Accel_RPM[i], Shared.Accel_RPM[i], 1e-9 * Shared.Accel_RPM[i]) << i;
                EXPECT_NEAR(read_back.Accel_Torque[i], Shared.Accel_Torque[i],
                            1e-9 * std::fabs(Shared.Accel_Torque[i])) << i;
            }
        }
    }
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Logged_Run_Trips,
    ::testing::Values(Round_Trip{"TheSampleRuns", {}, true},
                      Round_Trip{"ALogFromZero",
                                 {"Road HP = 20 0", "Road HP = 30 0.8", "Road HP = 40 1.9", "ROad HP = 3000 0",
                                  "ROad HP = 3500 0.75", "ROad HP = 4100 1.5"},
                                 true},
                      Round_Trip{"ALogWithItsOwnStart", With_Runs, false}),
    [](const ::testing::TestParamInfo<Round_Trip>& i) { return std::string(i.param.name); });

}  // namespace test_logged_runs
}  // namespace
