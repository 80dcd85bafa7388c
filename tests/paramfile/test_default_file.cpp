// The default parameter file shipped beside the program, and the read at start-up.
//
// The shipped file is what the writer writes from the start-up defaults. When a
// window adds its keys, regenerate it with
//   TORVEL_WRITE_DEFAULT_PRM=1 ./torvel_tests --gtest_filter='Default_File.*'
#include <QCoreApplication>

#include "app/program.h"
#include "paramfile/notes_window.h"
#include "param_test_support.h"

namespace {

const QString Shipped = QStringLiteral(TORVEL_TEST_DATA "/../../data/zxqvwu00.prm");

class Default_File : public Param_File_Test {};

TEST_F(Default_File, ShippedFileIsWhatTheWriterWritesFromTheDefaults) {
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok) << w.Failed_Key.toStdString();
    if (qEnvironmentVariableIsSet("TORVEL_WRITE_DEFAULT_PRM")) {
        ASSERT_FALSE(rt::Write_Lines_Whole(Shipped, w.Lines).has_value());
        GTEST_SKIP() << "written " << Shipped.toStdString();
    }
    const QStringList shipped = File_Lines(Shipped);
    EXPECT_EQ(shipped, w.Lines) << "the shipped default parameter file differs from the defaults; regenerate it "
                                   "with TORVEL_WRITE_DEFAULT_PRM=1 (see this file's head)";
    EXPECT_TRUE(File_Bytes(Shipped).endsWith("\r\n"));
}

TEST_F(Default_File, ShippedFileLiesBesideTheProgram) {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm");
    EXPECT_EQ(File_Bytes(beside), File_Bytes(Shipped)) << beside.toStdString();
}

TEST_F(Default_File, StartUpReadsTheDefaultFileWithoutAMessage) {
    ASSERT_TRUE(QFile::copy(Shipped, Path("zxqvwu00.prm")));
    Reset_Program();
    rt::Script().Start();
    Start_Program();
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_EQ(Shared.Records_Read, File_Lines(Shipped).size());
    // Read back, the defaults stand, with the torque table's gaps filled in and the
    // road runs' times counted from their first rows.
    EXPECT_EQ(Shared.Bore, 4.0);
    EXPECT_EQ(Shared.Cubic_Inches, 326.7256);  // as written: four decimals from 100 up
    EXPECT_EQ(Shared.Accel_Count, 51);
    EXPECT_EQ(Shared.Accel_RPM[50], 10000);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
    EXPECT_EQ(Shared.Road_HP_MPH_Time[0], 0);
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_TRUE(Notes_Text().isEmpty());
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
