// The reading frame every reader goes through: lines as Line Input reads them with
// a byte-order mark passed over and a bound of lines, a quoted line cut short, the
// lines a reader skips counted with the first, and a file past its size bound
// refused before it is read.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/reading_frame.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

QStringList All(rt::Text_Lines lines) {
    QStringList out;
    QString l;
    while (lines.Next(l)) out << l;
    return out;
}

TEST(Reading_Frame, AByteOrderMarkAtTheStartIsNoPartOfTheFirstLine) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
        bool unended;
    };
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF" "Bore = 4\r\nStroke = 3\r\n", {"Bore = 4", "Stroke = 3"}, false},
        {"\xEF\xBB\xBF" "a", {"a"}, true},
        {"\xEF\xBB\xBF", {}, false},
        {"\xEF\xBB\xBF\r\n", {""}, false},
        // Only at the start: later, and a mark cut short, are the line's characters.
        {"a\r\n\xEF\xBB\xBF" "b", {"a", QString::fromLatin1("\xEF\xBB\xBF" "b")}, true},
        {"\xEF\xBB" "a", {QString::fromLatin1("\xEF\xBB" "a")}, true},
    };
    for (const Case& c : cases) {
        const rt::Text_Lines lines(c.bytes);
        EXPECT_EQ(All(lines), c.lines) << c.bytes.toHex().toStdString();
        EXPECT_EQ(lines.Last_Line_Unended(), c.unended) << c.bytes.toHex().toStdString();
    }
}

TEST(Reading_Frame, TheLinePastTheBoundStopsTheLinesAndIsHeld) {
    rt::Text_Lines lines(QByteArray("a\r\nb\r\nc\r\nd\r\n"));
    lines.Set_Most_Lines(2);
    QString l;
    ASSERT_TRUE(lines.Next(l));
    ASSERT_TRUE(lines.Next(l));
    EXPECT_FALSE(lines.Past_Bound());
    EXPECT_FALSE(lines.Next(l));
    EXPECT_TRUE(lines.Past_Bound());
    EXPECT_EQ(l, "c");  // the line past the bound, for its message
    EXPECT_EQ(lines.Taken(), 2);
    EXPECT_FALSE(lines.Next(l));  // and no more

    // A text of exactly the bound is not past it.
    rt::Text_Lines exact(QStringList{"a", "b"});
    exact.Set_Most_Lines(2);
    EXPECT_EQ(All(exact), (QStringList{"a", "b"}));
    EXPECT_FALSE(exact.Past_Bound());
}

TEST(Reading_Frame, AQuotedLineIsCutToAHundredCharacters) {
    struct Case {
        QString line;
        QString quoted;
    };
    const std::vector<Case> cases = {
        {"Bore = 4", "Bore = 4"},
        {QString(100, 'x'), QString(100, 'x')},
        {QString(101, 'x'), QString(100, 'x') + "..."},
        {QString(16000000, '5'), QString(100, '5') + "..."},
        {QString::fromLatin1("a\x01\tb\x7f"), QString::fromLatin1("a?\tb?")},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files::Quoted(c.line), c.quoted) << c.line.left(20).toStdString();
    EXPECT_EQ(files::Line_Text(12, "xlow = 0"), "Line 12: xlow = 0");
    EXPECT_EQ(files::Line_Text(803, ""), "Line 803 is Empty");
    EXPECT_EQ(files::Line_Text(files::Read_Stop{4, QString(300, 'y')}), "Line 4: " + QString(100, 'y') + "...");
}

TEST(Reading_Frame, SkippedLinesAreCountedAndTheFirstIsNamed) {
    files::Skipped_Lines none;
    EXPECT_FALSE(none.Any());
    EXPECT_TRUE(none.Text("Lines").isEmpty());

    files::Skipped_Lines s;
    s.Skip(3, QString(5000, 'h'));
    for (int i = 4; i < 5003; ++i) s.Skip(i, "junk");
    EXPECT_EQ(s.Count(), 5000);
    ASSERT_TRUE(s.First());
    EXPECT_EQ(s.First()->Line, 3);
    EXPECT_EQ(s.First()->Text.size(), files::Quote_Most_Chars + 1);  // kept as far as a message quotes it
    EXPECT_EQ(s.Text("Records"), "5,000 Records Skipped -- the First: Line 3: " + QString(100, 'h') + "...");
}

TEST(Reading_Frame, AFileIsReadWithinItsBoundOrRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("log.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "2500,310.5\r\n");
    f.close();

    const files::Opened_File read = files::Open_File(path, 15, QStringLiteral("a Dyno Log"));
    ASSERT_TRUE(read.Read());
    EXPECT_EQ(All(read.Lines()), QStringList{"2500,310.5"});

    const files::Opened_File large = files::Open_File(path, 14, QStringLiteral("a Dyno Log"));
    EXPECT_TRUE(large.Too_Large());
    EXPECT_TRUE(large.Bytes.isEmpty());
    EXPECT_EQ(large.Refusal(), path + "\r\nThe File holds More than 14 Bytes -- a Dyno Log is Read only up to 14 Bytes");

    // A file much larger than the bound is refused by its size alone.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(9 * 1024 * 1024));
    f.close();
    const files::Opened_File huge = files::Open_File(path, 8 * files::MB, QStringLiteral("a Dyno Log"));
    EXPECT_EQ(huge.Refusal(),
              path + "\r\nThe File holds 9,437,184 Bytes -- a Dyno Log is Read only up to 8,388,608 Bytes");

    const files::Opened_File missing = files::Open_File(QDir(dir.path()).filePath("none"), 100, "a Dyno Log");
    EXPECT_EQ(missing.End, files::Opened_File::End::Not_Opened);
    EXPECT_EQ(missing.Refusal(),
              QDir(dir.path()).filePath("none") + "\r\nThe File could not be Opened -- No such file or directory");
}

// A name that is no file of bytes is refused before it is read and never waited
// on (a named pipe with no writer would hold an open for ever); a name that
// cannot be opened, and a file whose bytes cannot be read once it opened (the
// process's own memory: its first byte is unreadable), are refused with why.
TEST(Reading_Frame, ANameThatIsNoFileOrCannotBeOpenedOrReadIsRefusedWithWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char* name) { return QDir(dir.path()).filePath(QString::fromLatin1(name)); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::symlink(QFile::encodeName(at("loop")).constData(), QFile::encodeName(at("loop")).constData()), 0);
    ASSERT_EQ(::symlink("/proc/self/mem", QFile::encodeName(at("memory")).constData()), 0);
    {
        QFile plain(at("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("a\r\n");
    }
    struct Case {
        const char* name;
        decltype(files::Opened_File::End) end;
        const char* refusal;  // after the path and a line end
    };
    const std::vector<Case> cases = {
        {"pipe", files::Opened_File::End::Not_Opened, "The File could not be Opened -- It is a Named Pipe, Not a File"},
        {"folder", files::Opened_File::End::Not_Opened, "The File could not be Opened -- It is a Folder, Not a File"},
        {"loop", files::Opened_File::End::Not_Opened, "The File could not be Opened -- Too many levels of symbolic links"},
        {"plain/inside", files::Opened_File::End::Not_Opened, "The File could not be Opened -- Not a directory"},
        {"memory", files::Opened_File::End::Not_Read, "The File could not be Read -- Input/output error"},
        {"plain", files::Opened_File::End::Read, ""},
    };
    for (const Case& c : cases) {
        const files::Opened_File f = files::Open_File(at(c.name), 100, QStringLiteral("a Dyno Log"));
        EXPECT_EQ(f.End, c.end) << c.name;
        EXPECT_EQ(f.Refusal(), *c.refusal ? at(c.name) + "\r\n" + QLatin1String(c.refusal) : QString()) << c.name;
        EXPECT_EQ(rt::Opens_For_Reading(at(c.name)), c.end != files::Opened_File::End::Not_Opened) << c.name;
    }
    EXPECT_FALSE(rt::Opens_For_Reading(QString()));
}

}  // namespace
