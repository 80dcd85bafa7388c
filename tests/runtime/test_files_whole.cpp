// Files written whole: a failed write, on a disk that is really full or on one
// whose fullness is injected below the writer, leaves the old file as it was.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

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


// A save over a symbolic link writes through to the file it names, relative or
// absolute, through a chain of links or to a missing file; the links stay links.
// A loop of links is refused and nothing is written.
TEST(Files_Whole, WritesThroughSymbolicLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    const QString target = dir.filePath("data/real.prm");
    ASSERT_FALSE(rt::Write_File_Whole(target, Old_Bytes).has_value());
    struct Case {
        const char* link;
        const char* points_to;  // as the link holds it
        const char* written;    // the file that gets the bytes
    };
    const Case cases[] = {
        {"relative.prm", "data/real.prm", "data/real.prm"},
        {"chain.prm", "relative.prm", "data/real.prm"},
        {"missing.prm", "data/new.prm", "data/new.prm"},
    };
    for (const Case& c : cases) {
        const QString link = dir.filePath(QString::fromLatin1(c.link));
        ASSERT_EQ(::symlink(c.points_to, QFile::encodeName(link).constData()), 0) << c.link;
        const QByteArray bytes = QByteArray("written through ") + c.link;
        ASSERT_FALSE(rt::Write_File_Whole(link, bytes).has_value()) << c.link;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.link;
        EXPECT_EQ(rt::Read_File(dir.filePath(QString::fromLatin1(c.written))).value_or(QByteArray()), bytes) << c.link;
    }
    // An absolute link.
    const QString absolute = dir.filePath("absolute.prm");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(absolute).constData()), 0);
    ASSERT_FALSE(rt::Write_File_Whole(absolute, Small).has_value());
    EXPECT_TRUE(QFileInfo(absolute).isSymLink());
    EXPECT_EQ(rt::Read_File(target).value_or(QByteArray()), Small);

    const QString a = dir.filePath("loop_a.prm"), b = dir.filePath("loop_b.prm");
    ASSERT_EQ(::symlink("loop_b.prm", QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(::symlink("loop_a.prm", QFile::encodeName(b).constData()), 0);
    EXPECT_TRUE(rt::Write_File_Whole(a, Small).has_value());
    EXPECT_TRUE(QFileInfo(a).isSymLink());
    EXPECT_TRUE(QFileInfo(b).isSymLink());
}

}  // namespace
