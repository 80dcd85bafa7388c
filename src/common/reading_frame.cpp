#include "common/reading_frame.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <utility>

#include "common/number_text.h"
#include "common/shared_values.h"

namespace files {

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
        f.Bytes = std::move(file.Bytes);
        break;
    case rt::Bounded_File::End::Too_Large: f.End = Opened_File::End::Too_Large; break;
    case rt::Bounded_File::End::Not_Opened: f.End = Opened_File::End::Not_Opened; break;
    case rt::Bounded_File::End::Not_Read: f.End = Opened_File::End::Not_Read; break;
    }
    return f;
}

}  // namespace files
