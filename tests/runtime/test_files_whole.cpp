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
#include <string>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "runtime/files.h"
#include "ordinary_user.h"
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

namespace files_whole_targets {

// What a path names on the disk, as a check after a refused write compares it:
// the kind, the node, the size, the rights and owner, and a regular file's bytes.
struct Node {
    bool there = false;
    mode_t mode = 0;
    ino_t ino = 0;
    off_t size = 0;
    uid_t uid = 0;
    QByteArray bytes;
    bool operator==(const Node&) const = default;
};
Node Node_Of(const QString& path) {
    Node n;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return n;
    n.there = true;
    n.mode = st.st_mode;
    n.ino = st.st_ino;
    n.size = st.st_size;
    n.uid = st.st_uid;
    if (S_ISREG(st.st_mode)) n.bytes = rt::Read_File(path).value_or(QByteArray());
    return n;
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool Link(const char* to, const QString& at) { return ::symlink(to, QFile::encodeName(at).constData()) == 0; }

// A listening socket's name in the folder; the descriptor stays open for the row.
int Socket_At(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof a.sun_path) return -1;
    std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) return -1;
    return fd;
}

const QString Permission_Denied = QString::fromLocal8Bit(std::strerror(EACCES));

struct Target_Case {
    const char* name;
    // Makes the target in the folder (as the test's own user); false when it cannot be made.
    std::function<bool(const QString& folder)> make;
    const char* target;   // the name written, in the folder
    bool ordinary_user;   // the write runs as a user whom permissions stop
    QString why;          // why it is refused
};

// A write aimed at what is no file the user may write is refused with why,
// before a byte is written: the target, and the folder, stay exactly as they
// were (no temporary file is left). A link is judged by what it points to.
TEST(Files_Whole, ATargetThatIsNoFileOfTheUsersIsRefusedAndStaysAsItWas) {
    const Target_Case cases[] = {
        {"named pipe", [](const QString& d) { return ::mkfifo(QFile::encodeName(d + "/out.prm").constData(), 0644) == 0; },
         "out.prm", false, "It is a Named Pipe, Not a File"},
        {"link to a named pipe",
         [](const QString& d) { return ::mkfifo(QFile::encodeName(d + "/p").constData(), 0644) == 0 && Link("p", d + "/out.prm"); },
         "out.prm", false, "It is a Named Pipe, Not a File"},
        // A node of the null device's numbers in the folder, for root; for another
        // user, who may not write beside it, a link to the system's own.
        {"link to a device",
         [](const QString& d) {
             if (::geteuid() != 0) return Link("/dev/null", d + "/out.prm");
             return ::mknod(QFile::encodeName(d + "/dev").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    Link("dev", d + "/out.prm");
         },
         "out.prm", false, "It is a Device, Not a File"},
        {"folder", [](const QString& d) { return QDir(d).mkdir("out.prm"); }, "out.prm", false, "It is a Folder, Not a File"},
        {"link to a folder", [](const QString& d) { return QDir(d).mkdir("sub") && Link("sub", d + "/out.prm"); }, "out.prm",
         false, "It is a Folder, Not a File"},
        {"socket", [](const QString& d) { return Socket_At(d + "/out.prm") >= 0; }, "out.prm", false,
         "It is a Socket, Not a File"},
        {"read-only file, as an ordinary user",
         [](const QString& d) {
             const QString f = d + "/out.prm";
             if (rt::Write_File_Whole(f, Old_Bytes) || ::chmod(QFile::encodeName(f).constData(), 0444) != 0) return false;
             if (::geteuid() != 0) return true;
             const passwd* nobody = ::getpwnam("nobody");  // the file is the user's own
             return nobody && ::chown(QFile::encodeName(f).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
         },
         "out.prm", true, Permission_Denied},
        {"link to a read-only file, as an ordinary user",
         [](const QString& d) {
             return !rt::Write_File_Whole(d + "/real.prm", Old_Bytes) &&
                    ::chmod(QFile::encodeName(d + "/real.prm").constData(), 0444) == 0 && Link("real.prm", d + "/out.prm");
         },
         "out.prm", true, Permission_Denied},
        {"another user's file, as an ordinary user, in a folder the user may write",
         [](const QString& d) {
             // Root's (the tests' own) file, which others may read: the ordinary user may not replace it.
             return ::geteuid() == 0 && !rt::Write_File_Whole(d + "/out.prm", Old_Bytes) &&
                    ::chmod(QFile::encodeName(d + "/out.prm").constData(), 0644) == 0;
         },
         "out.prm", true, Permission_Denied},
    };
    for (const Target_Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The folder lets anyone make files in it: only the target can refuse.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        if (!c.make(dir.path())) {
            // Root may be refused a device node (a container without the right);
            // the row of another user's file needs root (to be that other user).
            if (std::string(c.name) == "link to a device") {
                EXPECT_EQ(::geteuid(), 0u);
                std::cout << "[ SKIPPED ROW ] " << c.name << ": root may not make a device node here\n";
                continue;
            }
            EXPECT_STREQ(c.name, "another user's file, as an ordinary user, in a folder the user may write");
            EXPECT_NE(::geteuid(), 0u);
            continue;
        }
        const QString path = dir.filePath(QString::fromLatin1(c.target));
        const Node before = Node_Of(path);
        const QStringList entries = Entries(dir.path());
        std::optional<QString> err, checked;
        {
            std::optional<As_Ordinary_User> user;
            if (c.ordinary_user) {
                user.emplace();
                if (!user->Ready()) {
                    std::cout << "[ SKIPPED ROW ] " << c.name << ": " << user->Why() << "\n";
                    continue;
                }
            }
            checked = rt::Writable_Target(path);
            err = rt::Write_File_Whole(path, Large);
        }
        ASSERT_TRUE(err.has_value());
        EXPECT_EQ(*err, c.why);
        EXPECT_EQ(checked, err);
        EXPECT_TRUE(Node_Of(path) == before);
        EXPECT_EQ(Entries(dir.path()), entries);
    }
}

// Root may write what root may write: a read-only file and another user's file
// are replaced, and each keeps its rights, its owner and its group.
TEST(Files_Whole, RootReplacesAReadOnlyFileAndKeepsItsRightsAndOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "the tests do not run as root here: the ordinary user's rows cover the rights";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "there is no user \"nobody\" to own the file";
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.prm");
    ASSERT_FALSE(rt::Write_File_Whole(path, Old_Bytes).has_value());
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    EXPECT_FALSE(rt::Writable_Target(path).has_value());
    ASSERT_FALSE(rt::Write_File_Whole(path, Small).has_value());
    EXPECT_EQ(*rt::Read_File(path), Small);
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(st.st_uid, nobody->pw_uid);
    EXPECT_EQ(st.st_gid, nobody->pw_gid);
}

// An ordinary user replaces a file of their own that they may write: it stays
// theirs, with its rights; a new file is theirs.
TEST(Files_Whole, AnOrdinaryUserReplacesTheirOwnFile) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString own = dir.filePath("own.prm"), fresh = dir.filePath("new.prm");
    uid_t uid = 0;
    {
        As_Ordinary_User user;
        if (!user.Ready()) GTEST_SKIP() << user.Why();
        uid = user.Uid();
        ASSERT_FALSE(rt::Write_File_Whole(own, Old_Bytes).has_value());
        ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0640), 0);
        ASSERT_FALSE(rt::Write_File_Whole(own, Large).has_value());
        ASSERT_FALSE(rt::Write_File_Whole(fresh, Small).has_value());
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(*rt::Read_File(own), Large);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, uid);
}

}  // namespace files_whole_targets

}  // namespace
