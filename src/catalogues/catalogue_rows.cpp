/*
 * Turns the quoted text lists in the program's resources into rows, and single rows into numbers.
 * The table functions read their files on first use and keep the rows for the rest of the run, so
 * callers share one unchanging copy. The parsers work on one row at a time and touch no shared
 * state: a vertical bar marks a data row, and values that cannot be read stay empty instead of
 * becoming 0.
 */
#include "catalogues/catalogue_rows.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

#include "common/number_text.h"

namespace {

// The rows of one list file of the program's resources.
QStringList Read_Rows(const QString& path) {
    // A list that cannot be opened is logged and comes back empty, so its selector has no rows but
    // the program goes on.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Catalogue list %s is missing from the program's resources", qUtf8Printable(path));
        return {};
    }
    Catalogue_File list = Read_Catalogue_File(file.readAll());
    // Bad lines are only reported; the good rows around them are still used.
    for (int line : list.bad_lines)
        qCritical("Catalogue list %s: line %d is no row between double quotes", qUtf8Printable(path), line);
    return list.rows;
}

// The number of a field as a box would read it, or nothing.
std::optional<double> Field_Number(const QString& text) {
    // Empty text is turned away before Num sees it, so a missing field cannot pass for a number.
    if (text.isEmpty()) return std::nullopt;
    double v = 0;
    if (!rt::Set(v, [&] { return Num(text); })) return std::nullopt;
    return v;
}

// The value after a marker: from just after it to the first blank after it (or
// the end of the row). Nothing when the row has no such marker.
std::optional<QString> Marker_Value(const QString& row, const QString& marker) {
    // The markers carry their leading blank and their dash, so " P-" does not match " PT-". In "X
    // P-1.75 S-2.5" it is found at 1, the value starts at 4 and ends before the blank at 8, giving
    // "1.75".
    const qsizetype at = row.indexOf(marker);
    if (at < 0) return std::nullopt;
    const qsizetype start = at + marker.size();
    qsizetype end = row.indexOf(QLatin1Char(' '), start);
    if (end < 0) end = row.size();
    return row.mid(start, end - start);
}

// A tooth-count field "a/b": true when its "/" lies inside the field.
bool Teeth(const QString& row, const QString& marker, std::optional<double>& a, std::optional<double>& b) {
    // The result tells only that the field has its slash; either number may still be empty. On
    // false, a and b are left untouched.
    const std::optional<QString> field = Marker_Value(row, marker);
    if (!field) return false;
    const qsizetype slash = field->indexOf(QLatin1Char('/'));
    if (slash < 0) return false;
    a = Field_Number(field->left(slash));
    b = Field_Number(field->mid(slash + 1));
    return true;
}

}  // namespace

std::optional<QString> Catalogue_Line_Row(const QByteArray& line) {
    if (!line.startsWith('"')) return std::nullopt;
    // A quote inside the text does not end the row. In "3" bore" # x the quote after the 3 is
    // followed by a letter, so the search moves on and the row is 3" bore.
    for (qsizetype close = line.indexOf('"', 1); close > 0; close = line.indexOf('"', close + 1)) {
        qsizetype after = close + 1;
        while (after < line.size() && (line[after] == ' ' || line[after] == '\t')) ++after;
        if (after == line.size() || line[after] == '#') return QString::fromLatin1(line.mid(1, close - 1));
    }
    return std::nullopt;
}

Catalogue_File Read_Catalogue_File(const QByteArray& contents) {
    Catalogue_File out;
    const QList<QByteArray> lines = contents.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // The CR goes first, so a blank line of a CR LF file counts as empty and not as bad.
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        if (const std::optional<QString> row = Catalogue_Line_Row(line))
            out.rows.append(*row);
        else
            out.bad_lines.append(int(i + 1));
    }
    return out;
}

const QStringList& Trans_Table(const QString& loader) {
    // The first call reads all seven lists, whichever is asked for. The hash is not changed
    // afterwards, so the returned references stay valid.
    static const QHash<QString, QStringList> tables = [] {
        QHash<QString, QStringList> all;
        for (const char* name : {"Load_Auto", "Load_Auto_GM", "Load_Quaife", "Load_3_4_Speed", "Load_5_6_7_Speed",
                                 "Load_Tremec", "Load_Motorcycle"})
            all.insert(QLatin1String(name),
                       Read_Rows(QStringLiteral(":/catalogues/trans/%1.txt").arg(QLatin1String(name))));
        return all;
    }();
    // A static empty list, because the function returns a reference that must outlive the call.
    static const QStringList none;
    auto it = tables.constFind(loader);
    return it == tables.constEnd() ? none : *it;
}

Trans_Row_Fields Parse_Trans_Row(const QString& row) {
    Trans_Row_Fields r;
    const qsizetype bar = row.indexOf(QLatin1Char('|'));
    if (bar < 0) return r;
    r.has_bar = true;

    // The marker searches cover the whole row, not just the part before the bar.
    if (const auto p = Marker_Value(row, QStringLiteral(" P-"))) {
        r.primary_marker = true;
        r.primary = Field_Number(*p);
    }
    if (const auto s = Marker_Value(row, QStringLiteral(" S-"))) r.secondary = Field_Number(*s);
    r.primary_teeth = Teeth(row, QStringLiteral(" PT-"), r.primary_driven, r.primary_driving);
    r.secondary_teeth = Teeth(row, QStringLiteral(" ST-"), r.ring, r.pinion);

    // The ratios begin after the bar and its blank, one blank between neighbours;
    // the last one runs to the end of the row.
    qsizetype start = bar + 2;
    // If the bar is the row's last character, start lies past the end and no ratio is read. A
    // trailing blank puts start exactly at the end, where the empty field stops the loop.
    while (start <= row.size() && int(r.ratios.size()) < Trans_Max_Gears) {
        qsizetype end = row.indexOf(QLatin1Char(' '), start);
        const bool last = end < 0;
        if (last) end = row.size();
        const std::optional<double> ratio = Field_Number(row.mid(start, end - start));
        // Stops rather than skips, since a ratio's position is its gear number and later gears
        // would move down.
        if (!ratio) break;
        r.ratios.push_back(*ratio);
        if (last) break;
        start = end + 1;
    }
    return r;
}

const QStringList& Drag_Table(Drag_List list) {
    // Both lists are read on the first call, whichever is wanted.
    static const QStringList american = Read_Rows(QStringLiteral(":/catalogues/drag/American.txt"));
    static const QStringList other = Read_Rows(QStringLiteral(":/catalogues/drag/Other.txt"));
    return list == Drag_List::American ? american : other;
}

Drag_Row_Fields Parse_Drag_Row(const QString& row) {
    Drag_Row_Fields r;
    const qsizetype bar = row.indexOf(QLatin1Char('|'));
    if (bar < 0) return r;
    r.has_bar = true;
    const qsizetype start = bar + 2;
    const qsizetype end = row.indexOf(QLatin1Char(' '), start);
    // No blank after the first number means that the row has no area. "Car | 0.34 21.5" has one at
    // 10, so the drag is 0.34 and the area 21.5.
    if (end < 0) {
        r.drag = Field_Number(row.mid(start));
        return r;
    }
    r.drag = Field_Number(row.mid(start, end - start));
    // Set before the area is read, so it can be true while frontal_area is empty; callers must
    // test both.
    r.area_given = true;
    qsizetype area_end = row.indexOf(QLatin1Char(' '), end + 1);
    if (area_end < 0) area_end = row.size();
    r.frontal_area = Field_Number(row.mid(end + 1, area_end - end - 1));
    return r;
}
