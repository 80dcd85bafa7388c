// Files written whole: a failed write, on a disk that is really full or on one
// whose fullness is injected below the writer, leaves the old file as it was.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "runtime/files.h"
#include "runtime/test_full_disk.h"

namespace {

const QByteArray Old_Bytes = "old file\r\nsecond line\r\n";

// The test writes of 100 bytes and of 20,000 bytes: below and above the size
// that a buffered writer keeps in memory before it touches the disk.
const QByteArray Small(100, 'a');
const QByteArray Large(20000, 'b');

TEST(Files_Whole, InjectedFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.prm");
    ASSERT_FALSE(rt::Write_File_Whole(path, Old_Bytes).has_value());
    for (const QByteArray* bytes : {&Small, &Large}) {
        for (qint64 space : {qint64(0), qint64(50)}) {
            rt::Set_Write_Space_Limit(space);
            const auto err = rt::Write_File_Whole(path, *bytes);
            rt::Set_Write_Space_Limit(std::nullopt);
            ASSERT_TRUE(err.has_value());
            EXPECT_EQ(*err, QString::fromLocal8Bit(std::strerror(ENOSPC)));
            EXPECT_EQ(*rt::Read_File(path), Old_Bytes);
            // No temporary file is left behind.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.prm"}));
        }
    }
    // With room again the file is replaced.
    ASSERT_FALSE(rt::Write_File_Whole(path, Large).has_value());
    EXPECT_EQ(*rt::Read_File(path), Large);
}

TEST(Files_Whole, RealFullDiskKeepsTheOldFile) {
    Full_Disk disk({{"a.prm", Old_Bytes}});
    if (!disk.Ready()) {
        // No right to mount here: the injected full disk above covers the writer.
        GTEST_SKIP() << "cannot mount a tmpfs here; the injected full disk runs instead";
    }
    for (const QByteArray* bytes : {&Small, &Large}) {
        const auto err = rt::Write_File_Whole(disk.Path("a.prm"), *bytes);
        ASSERT_TRUE(err.has_value());
        EXPECT_EQ(*rt::Read_File(disk.Path("a.prm")), Old_Bytes);
        EXPECT_EQ(disk.Files(), QStringList({"a.prm"}));
        EXPECT_TRUE(rt::Write_File_Whole(disk.Path("new.prm"), *bytes).has_value());
        EXPECT_EQ(disk.Files(), QStringList({"a.prm"}));
    }
}

TEST(Files_Whole, KeepsThePermissionsOfTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    ASSERT_FALSE(rt::Write_File_Whole(path, "x").has_value());
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_FALSE(rt::Write_File_Whole(path, "y").has_value());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(rt::Write_File_Whole(dir.path(), "y").has_value());  // a folder is no file
}

}  // namespace
