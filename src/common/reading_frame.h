// The reading frame: what every reader of a file does the same way, whatever its
// records are.
//
//   - A file larger than the reader's size bound is refused before it is read
//     (Open_File), with one message naming its size and the bound; a name that
//     is no regular file (a folder, a named pipe, a device) or cannot be opened,
//     and a file whose bytes cannot be read, are refused with one message naming
//     the file and why. A pipe is never waited on.
//   - A UTF-8 byte-order mark at the start is passed over (rt::Text_Lines), so the
//     first line reads as its maker wrote it.
//   - Lines are taken up to the reader's bound of lines: the line past it stops
//     the read, and the reader says so.
//   - A line quoted in a message is cut to about a hundred characters and "..."
//     (Quoted), so no file, however long its lines, fills a message box.
//   - What a reader passes over is collected (Skipped_Lines) and said once: how
//     many, and the first with its line number and text.
//   - A reader is a function from the file's lines to its records or to the line
//     that stopped it; the window hands the records over to what it loads only
//     when the whole file was taken. A read that stops or is cancelled leaves
//     everything as it was and says where it stopped (Line_Text).
//
// A reader then says only what its records are.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

#include "common/file_size.h"
#include "runtime/files.h"

namespace files {

// The most characters of a line a message quotes; a longer line is cut there and
// "..." follows.
inline constexpr int Quote_Most_Chars = 100;

// A line as a message quotes it: at most Quote_Most_Chars characters, "..." after
// a line cut short, every control character (of a binary file) as "?".
QString Quoted(const QString& line);

// A line of a file: its number from 1 and its text.
struct Read_Stop {
    int Line = 0;
    QString Text;
};

// The line named in a message: "Line 12: " and the line quoted, or
// "Line 12 is Empty" for a line that holds nothing.
QString Line_Text(const Read_Stop& line);
QString Line_Text(int line, const QString& text);

// The lines a reader passes over: counted, with the first of them.
class Skipped_Lines {
public:
    // Counts a line passed over (its number from 1 and its text).
    void Skip(int line, const QString& text);
    int Count() const { return count_; }
    bool Any() const { return count_ > 0; }
    // The first line passed over (its text kept only as far as a message quotes it).
    const std::optional<Read_Stop>& First() const { return first_; }
    // "5,000 Lines Skipped -- the First: Line 1: ..." with the reader's word for its
    // lines ("Lines", "Records"); empty when none was passed over.
    QString Text(const QString& noun) const;

private:
    int count_ = 0;
    std::optional<Read_Stop> first_;
};

// A file opened for a reader: its bytes when it holds at most the reader's bound.
struct Opened_File {
    enum class End { Read, Not_Opened, Not_Read, Too_Large } End = End::Not_Opened;
    QString Path;
    QByteArray Bytes;  // the whole file when End is Read
    qint64 Size = 0;   // its size (at least the bound + 1 when Too_Large)
    qint64 Most = 0;   // the reader's bound
    QString Kind;      // what the reader calls the file: "a Dyno Log"
    QString Reason;    // why it was not opened or not read ("Permission denied")
    bool Read() const { return End == End::Read; }
    bool Too_Large() const { return End == End::Too_Large; }
    // What a failure message adds, the file and why: for a file too large its path
    // and "The File holds 9,437,184 Bytes -- a Dyno Log is Read only up to
    // 8,388,608 Bytes"; for a file that cannot be opened its path and "The File
    // could not be Opened -- Permission denied" (a folder, a named pipe or a
    // device: "-- It is a Folder, Not a File"); for one whose bytes cannot be
    // read, "The File could not be Read -- Input/output error". Nothing when the
    // file was read.
    QString Refusal() const;
    // The lines of the file (empty when it was not read), at most `most_lines`
    // of them (0: no bound).
    rt::Text_Lines Lines(int most_lines = 0) const;
};

// Reads the file when it holds at most `most` bytes; a larger one is refused
// before it is read, and so is a name that is no regular file (a named pipe is
// never waited on). `kind` names the file in the refusal ("a Graph File").
Opened_File Open_File(const QString& path, qint64 most, const QString& kind);

// The writing side of the frame: what a file's own reader takes back, kept beside
// its writer (one constant for both sides). At most Most_Bytes bytes and
// Most_Lines lines, counted as the reader counts them (0: no bound on lines);
// Kind names the file as the reader does ("a Parameter File"), Noun its lines
// ("Records").
struct Reader_Bounds {
    qint64 Most_Bytes = 0;
    int Most_Lines = 0;
    QString Kind;
    QString Noun = QStringLiteral("Lines");
};
// The parameter file's reader, for every writer of a parameter file.
inline const Reader_Bounds Parameter_File_Bounds{Parameter_File_Most_Bytes, Parameter_File_Most_Records,
                                                 QStringLiteral("a Parameter File"), QStringLiteral("Records")};
// Why the file's reader would refuse the bytes, naming the bound they pass:
// "The File would hold 40,941 Records -- a Parameter File is Read with at most
// 32,767 Records"; nothing when it takes them.
std::optional<QString> Past_Reader_Bounds(const QByteArray& bytes, const Reader_Bounds& bounds);
// Writes the bytes whole (rt::Write_File_Whole: a target that is no file of the
// user's is refused) when the reader takes them back; else nothing is written.
// Nothing when the file was written, else why it was not (rt::Not_Written_Text
// adds the file).
std::optional<QString> Write_File(const QString& path, const QByteArray& bytes, const Reader_Bounds& bounds);

}  // namespace files
