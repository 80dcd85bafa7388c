/*
 * Carries text files across the program's boundary in both directions and words the messages for
 * what goes wrong. On the way in, a bounded read becomes an Opened_File, which either hands its
 * bytes on as lines or turns its end state into a refusal text. Lines a reader passes over are
 * counted, with the first one quoted. On the way out, the bytes are measured against the bounds of
 * the reader that will later take them, before the write is reached.
 */
#include "common/reading_frame.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"

namespace files {

// Each unprintable character but a tab becomes one '?', so a stray control character or line break
// cannot disturb the message. The dots depend on the length of the line passed in, so a caller
// that shortens it first must leave at least one character beyond the limit.
QString Quoted(const QString& line) {
    QString shown = line.left(Quote_Most_Chars);
    for (QChar& c : shown)
        if (!c.isPrint() && c != QLatin1Char('\t')) c = QLatin1Char('?');
    if (line.size() > Quote_Most_Chars) shown += QStringLiteral("...");
    return shown;
}

QString Line_Text(int line, const QString& text) {
    if (text.isEmpty()) return QStringLiteral("Line %1 is Empty").arg(line);
    return QStringLiteral("Line %1: ").arg(line) + Quoted(text);
}

QString Line_Text(const Read_Stop& line) { return Line_Text(line.Line, line.Text); }

void Skipped_Lines::Skip(int line, const QString& text) {
    // Only the first is named: its text is kept as far as a message quotes it
    // (one character more tells that it goes on).
    if (count_++ == 0) first_ = Read_Stop{line, text.left(Quote_Most_Chars + 1)};
}

QString Skipped_Lines::Text(const QString& noun) const {
    if (count_ == 0) return QString();
    QString t = Fmt_Thousands(count_) + QLatin1Char(' ') + noun + QStringLiteral(" Skipped");
    if (first_) t += QStringLiteral(" -- the First: ") + Line_Text(*first_);
    return t;
}

QString Opened_File::Refusal() const {
    switch (End) {
    case End::Read: return QString();
    case End::Not_Opened: return Path + Shared.CR_LF + QStringLiteral("The File could not be Opened -- ") + Reason;
    case End::Not_Read: return Path + Shared.CR_LF + QStringLiteral("The File could not be Read -- ") + Reason;
    // Leaves the switch for the text built below; the other ends return at once.
    case End::Too_Large: break;
    }
    rt::Bounded_File file;
    file.End = rt::Bounded_File::End::Too_Large;
    file.Size = Size;
    return Path + Shared.CR_LF + Too_Large_Text(file, Most, Kind);
}

rt::Text_Lines Opened_File::Lines(int most_lines) const {
    rt::Text_Lines lines(Bytes);
    lines.Set_Most_Lines(most_lines);
    return lines;
}

Opened_File Open_File(const QString& path, qint64 most, const QString& kind) {
    Opened_File f;
    f.Path = path;
    f.Most = most;
    f.Kind = kind;
    rt::Bounded_File file = rt::Read_File_Bounded(path, most);
    f.Size = file.Size;
    f.Reason = file.Reason;
    switch (file.End) {
    case rt::Bounded_File::End::Read:
        f.End = Opened_File::End::Read;
        // Bytes are taken over only here; after any other end they stay empty, so Refusal must be
        // asked before Lines.
        f.Bytes = std::move(file.Bytes);
        break;
    case rt::Bounded_File::End::Too_Large: f.End = Opened_File::End::Too_Large; break;
    case rt::Bounded_File::End::Not_Opened: f.End = Opened_File::End::Not_Opened; break;
    case rt::Bounded_File::End::Not_Read: f.End = Opened_File::End::Not_Read; break;
    }
    return f;
}

// Gives no value when the bytes fit. A bound of 0 or less is not checked, and a size equal to its
// bound passes: with at most 3 lines, 3 pass and 4 are refused.
std::optional<QString> Past_Reader_Bounds(const QByteArray& bytes, const Reader_Bounds& bounds) {
    if (bounds.Most_Bytes > 0 && bytes.size() > bounds.Most_Bytes)
        return QStringLiteral("The File would hold ") + Fmt_Thousands(double(bytes.size())) +
               QStringLiteral(" Bytes -- ") + bounds.Kind + QStringLiteral(" is Read only up to ") +
               Fmt_Thousands(double(bounds.Most_Bytes)) + QStringLiteral(" Bytes");
    if (bounds.Most_Lines > 0) {
        // Counted as the reader takes them: Line Input's line ends, a byte-order
        // mark passed over, a last line without its end.
        rt::Text_Lines lines(bytes);
        QString line;
        qint64 count = 0;
        while (lines.Next(line)) ++count;
        if (count > bounds.Most_Lines)
            return QStringLiteral("The File would hold ") + Fmt_Thousands(double(count)) + QLatin1Char(' ') +
                   bounds.Noun + QStringLiteral(" -- ") + bounds.Kind + QStringLiteral(" is Read with at most ") +
                   Fmt_Thousands(double(bounds.Most_Lines)) + QLatin1Char(' ') + bounds.Noun;
    }
    return std::nullopt;
}

std::optional<QString> Write_File(const QString& path, const QByteArray& bytes, const Reader_Bounds& bounds) {
    // A target that takes no file is said first: no content would make it one.
    if (std::optional<QString> refused = rt::Writable_Target(path)) return refused;
    if (std::optional<QString> past = Past_Reader_Bounds(bytes, bounds)) return past;
    return rt::Write_File_Whole(path, bytes);
}

}  // namespace files
