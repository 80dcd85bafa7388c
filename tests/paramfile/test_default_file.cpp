// The default parameter file made beside the program at build time, and the read
// at start-up: a start with it leaves the shared values as a start without it.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <gtest/gtest.h>
#include <type_traits>

#include "app/default_file.h"
#include "app/program.h"
#include "common/number_text.h"
#include "paramfile/notes_window.h"
#include "param_test_support.h"

namespace {

QString Shipped() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"); }

class Default_File : public Param_File_Test {};

// ---- comparing two sets of shared values, member by member

// Figures in the file carry every digit of their values.
bool Same(double a, double b) { return a == b; }
template <class T>
    requires std::is_integral_v<T>
bool Same(T a, T b) { return a == b; }
bool Same(const QString& a, const QString& b) { return a == b; }
bool Same(const Variant_Value& a, const Variant_Value& b) {
    if (a == b) return true;
    try {
        return Same(a.To_Double(), b.To_Double());
    } catch (const std::exception&) {
        return false;
    }
}
template <class T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

// The names of the members that differ.
QStringList Differences(const Shared_Values& a, const Shared_Values& b) {
    QStringList out;
#define X(name) \
    if (!Same(a.name, b.name)) out << QStringLiteral(#name);
#include "shared_fields.inc"
#undef X
    return out;
}

TEST(Shared_Value_Comparison, FindsEveryKindOfMember) {
    Shared_Values a, b;
    a.Bore = b.Bore = 4.0;
    EXPECT_TRUE(Differences(a, b).isEmpty());
    b.Bore = 4.00001;  // every digit counts: the file carries the value itself
    b.Deck_Clearance = 0.016;
    b.Accel_Count = 51;
    b.Accel_RPM[50] = 10000;
    b.Section_Heads[3] = "x";
    b.SG_Table[11][13] = 1;
    b.Spline_D[80] = 1;  // the last member
    EXPECT_EQ(Differences(a, b),
              (QStringList{"Section_Heads", "Bore", "Deck_Clearance", "Accel_Count", "Accel_RPM", "SG_Table", "Spline_D"}));
}

TEST_F(Default_File, TheFileBesideTheProgramIsWhatTheWriterWritesFromTheDefaults) {
    const QStringList lines = Default_Parameter_File_Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(File_Lines(Shipped()), lines) << Shipped().toStdString();
    EXPECT_TRUE(File_Bytes(Shipped()).endsWith("\r\n"));
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
}

// The messages of a start: in a decimal-comma locale the start says so, and no
// other message is shown.
QStringList Start_Messages(bool comma) {
    return comma ? QStringList{"Program Set for Decimal Point to be >>,<< [Comma] "} : QStringList{};
}

// A start with the default file in the program folder or without it, in the
// point or the comma locale.
void Start_In(bool comma) {
    Reset_Program();
    Use_Decimal_Comma(comma);
    rt::Script().Start();
    Start_Program();
}

// The shared values after a start with the default file, but for the reader's own
// bookkeeping (the lines counted, the file and its delimiter), as `without` has them.
Shared_Values Read_Values_As(const Shared_Values& without) {
    Shared_Values with = Shared;
    with.Records_Read = without.Records_Read;
    with.Delimiter = without.Delimiter;
    with.Report_Text = without.Report_Text;  // the reader's line buffer
    with.Color_Pick = without.Color_Pick;    // the colour keys pass their figure through it
    return with;
}

// Start-up without the file, then with it: the same shared values, but for the
// reader's own bookkeeping; in the point and the comma locale.
TEST_F(Default_File, StartUpWithAndWithoutTheFileLeavesTheSameSharedValues) {
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        QFile::remove(Path("zxqvwu00.prm"));
        Start_In(comma);
        ASSERT_EQ(Shared.Decimal_Comma, comma ? 1 : 0);
        const Shared_Values without = Shared;

        ASSERT_TRUE(QFile::copy(Shipped(), Path("zxqvwu00.prm")));
        Start_In(comma);
        ASSERT_EQ(rt::Script().Messages(), Start_Messages(comma));
        ASSERT_GT(Shared.Records_Read, 100);
        EXPECT_EQ(Differences(without, Read_Values_As(without)).join(" ").toStdString(), "");
        EXPECT_EQ(Shared.Deck_Clearance, 0.0);
        EXPECT_EQ(Shared.Accel_Count, 11);
        // The runs, which the file carries as records, to the last digit.
        EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
        EXPECT_EQ(Shared.Road_HP_RPM_Count, 11);
        EXPECT_EQ(Shared.Road_HP_MPH, without.Road_HP_MPH);
        EXPECT_EQ(Shared.Road_HP_MPH_Time, without.Road_HP_MPH_Time);
        EXPECT_EQ(Shared.Road_HP_RPM, without.Road_HP_RPM);
        EXPECT_EQ(Shared.Road_HP_RPM_Time, without.Road_HP_RPM_Time);
        EXPECT_EQ(Shared.Horse_Power_Increase, 0.0);
    }
}

// Start-up without the file, then with it: every control of every window shows
// the same text, tick, colours and font (the cam generator's sample table, the
// figures' formats and the help lines included); in the point and the comma locale.
TEST_F(Default_File, StartUpWithAndWithoutTheFileShowsTheSameControls) {
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        QFile::remove(Path("zxqvwu00.prm"));
        Start_In(comma);
        const QStringList without = Window_Looks();

        ASSERT_TRUE(QFile::copy(Shipped(), Path("zxqvwu00.prm")));
        Start_In(comma);
        ASSERT_GT(Shared.Records_Read, 100);
        const QStringList with = Window_Looks();
        ASSERT_EQ(with.size(), without.size());
        QStringList differ;
        for (qsizetype i = 0; i < with.size(); ++i)
            if (with[i] != without[i]) differ << without[i] + "  -->  " + with[i];
        EXPECT_TRUE(differ.isEmpty()) << differ.join("\n").toStdString();
        EXPECT_GT(without.size(), 1000);
        // The sample table of the cam generator is among them, and the exponent list
        // (its figure in the user's decimal separator).
        EXPECT_TRUE(without.filter(QStringLiteral("Form33.Text59(0) text=")).value(0).contains("text=350"))
            << without.filter(QStringLiteral("Form33.Text59(0)")).join(" ").toStdString();
        EXPECT_TRUE(with.filter(QStringLiteral("Form12.Combo1(")).value(0).contains(comma ? "text=1,00 " : "text=1.00 "))
            << with.filter(QStringLiteral("Form12.Combo1(")).join(" ").toStdString();
    }
}

// File > Read of the default file in a program started without it gives the
// shared values a start with it gives (the road runs, which the file holds as
// records, included).
TEST_F(Default_File, AReadOfTheDefaultFileGivesWhatAStartWithItGives) {
    ASSERT_TRUE(QFile::copy(Shipped(), Path("zxqvwu00.prm")));
    Start_In(false);
    ASSERT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    const Shared_Values started = Shared;

    ASSERT_TRUE(QFile::copy(Shipped(), Path("copy.prm")));
    ASSERT_TRUE(QFile::remove(Path("zxqvwu00.prm")));
    Start_In(false);
    rt::Script().Answer(Path("copy.prm"));
    pf::Read_Click();
    ASSERT_EQ(rt::Script().Messages(), QStringList{Fmt_Thousands(started.Records_Read) + " Records Read"});
    Shared_Values read = Shared;
    read.File_Name = started.File_Name;
    read.Parameter_File_Name = started.Parameter_File_Name;  // the menu names the file read
    // A read that is no start runs the clicks of ticks at once, and the grapher
    // that a tick of it loads measures its plot.
    read.Plot_Height_Px = started.Plot_Height_Px;
    read.Plot_Width_Px = started.Plot_Width_Px;
    read.Plot_Right_Px = started.Plot_Right_Px;
    read.Plot_Bottom_Px = started.Plot_Bottom_Px;
    read.Graph_Height = started.Graph_Height;
    read.Graph_Width = started.Graph_Width;
    EXPECT_EQ(Differences(started, read).join(" ").toStdString(), "");
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 11);
}

TEST_F(Default_File, StartUpReadsTheDefaultFileWithoutAMessage) {
    ASSERT_TRUE(QFile::copy(Shipped(), Path("zxqvwu00.prm")));
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_EQ(Shared.Records_Read, File_Lines(Shipped()).size());
    // Read back, the defaults stand; the torque table is not in the file and
    // keeps its default rows; the sample runs are, as records.
    EXPECT_EQ(Shared.Bore, 4.0);
    EXPECT_EQ(Shared.Cubic_Inches, 326.72564);  // the program's own figure, every digit
    const QStringList lines = File_Lines(Shipped());
    EXPECT_EQ(Line_Starting(lines, "Acceleration ="), -1);
    EXPECT_EQ(lines.filter(QRegularExpression("^Road HP = ")).size(), 11);
    EXPECT_EQ(lines.filter(QRegularExpression("^ROad HP = ")).size(), 11);
    EXPECT_EQ(lines[Line_Starting(lines, "Road HP =")], "Road HP = 21.51 0.0");
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[10], 10000);
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_TRUE(Notes_Text().isEmpty());
}

// After a file with runs of its own, File > Read of the default file gives the
// runs of a start: the sample runs, row for row and figure for figure.
TEST_F(Default_File, AReadOfTheDefaultFileAfterAnotherGivesTheSampleRuns) {
    ASSERT_TRUE(QFile::copy(Shipped(), Path("copy.prm")));
    Write_Text_File(Path("runs.prm"), {"Road HP = 50 3", "Road HP = 60 4", "ROad HP = 5000 1", "ROad HP = 6000 2",
                                       "ROad HP = 7000 3", "ROad HP = 8000 4", "ROad HP = 9000 5",
                                       "ROad HP = 9500 6", "ROad HP = 9600 7", "ROad HP = 9700 8",
                                       "ROad HP = 9800 9", "ROad HP = 9900 10", "ROad HP = 9950 11",
                                       "ROad HP = 9990 12"});
    Start_In(false);
    const Shared_Values started = Shared;
    for (const char* file : {"runs.prm", "copy.prm"}) {
        rt::Script().Start();
        rt::Script().Answer(Path(file));
        Shared.Data_Modified = 0;
        pf::Read_Click();
        ASSERT_EQ(rt::Script().Messages().size(), 1) << file;
    }
    EXPECT_EQ(Shared.Road_HP_MPH_Count, started.Road_HP_MPH_Count);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, started.Road_HP_RPM_Count);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(Shared.Road_HP_MPH[i], started.Road_HP_MPH[i]) << i;
        EXPECT_EQ(Shared.Road_HP_MPH_Time[i], started.Road_HP_MPH_Time[i]) << i;
        EXPECT_EQ(Shared.Road_HP_RPM[i], started.Road_HP_RPM[i]) << i;
        EXPECT_EQ(Shared.Road_HP_RPM_Time[i], started.Road_HP_RPM_Time[i]) << i;
    }
}

TEST_F(Default_File, MissingOrDamagedDefaultFile) {
    EXPECT_FALSE(Read_Default_Parameter_File(Path("zxqvwu00.prm")));
    EXPECT_TRUE(rt::Script().shown.empty());
    // A damaged default file is reported like any other, and start-up goes on.
    Write_Text_File(Path("zxqvwu00.prm"), {"Bore = 4.1", "Stroke = x", "Rod Length = 6"});
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    // Cancel on the first message ends the read; nothing of the file is set.
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_EQ(Shared.Bore, 4.0);
    EXPECT_EQ(Shared.Rod_Length, 5.7);
    EXPECT_TRUE(rt::Is_Loaded<Main>());
}

}  // namespace
