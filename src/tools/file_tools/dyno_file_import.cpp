/*
 * Finds the start line of a results table and turns the rows after it into RPM and torque records.
 * Import_Dyno_File makes one pass in two states, searching and reading rows. A row is parsed and
 * tested for the end of the table, then for a rising RPM, and only then offered to
 * Torque_Record_Check, which decides whether its record is kept. An unreadable row discards the
 * records gathered so far, while a row merely left out is counted in Left for Dyno_Import_Message.
 */
#include "tools/file_tools/dyno_file_import.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

#include "common/number_text.h"
#include "paramfile/records.h"

namespace file_tools {

namespace {

// Gives s.size() when only spaces remain; a search for a space from there finds nothing.
qsizetype Skip_Spaces(const QString& s, qsizetype p) {
    while (p < s.size() && s[p] == ' ') ++p;
    return p;
}

}  // namespace

Dyno_Import Import_Dyno_File(const QString& file_name, rt::Text_Lines lines) {
    Dyno_Import r;
    const QString type = file_name.right(3).toLower();
    QString start_line;
    if (type == QLatin1String("dyn")) start_line = QStringLiteral("19");
    else if (type == QLatin1String("cqu")) start_line = QStringLiteral("28");
    else if (type == QLatin1String("dym")) start_line = QStringLiteral("56");
    const bool zero_ends = type == QLatin1String("cqu") || type == QLatin1String("dym");

    bool searching = true;
    double previous_rpm = 0;
    double last_kept = 0;  // the engine speed of the last row kept
    Torque_Record_Check check(pf::Torque_Unit::Lb_Ft);
    QString line;
    while (lines.Next(line)) {
        const int number = lines.Taken();
        if (searching) {
            // Blanks after the start line's figure are no part of it ("19  " as editors leave it).
            qsizetype size = line.size();
            while (size > 0 && (line[size - 1] == QLatin1Char(' ') || line[size - 1] == QLatin1Char('\t'))) --size;
            // Without the isEmpty test, a blank line would match the empty start_line of other
            // file types and open the table.
            if ((!start_line.isEmpty() && QStringView(line).left(size) == start_line) ||
                line.left(5) == QLatin1String("RPM  ")) {
                searching = false;
                r.Found = true;
            }
            continue;
        }
        if (type == QLatin1String("dym") && r.Records_Read == 0 && line.size() < 12) {
            searching = true;
            continue;
        }
        const Read_Stop here{number, line};
        // Records_Read, Left and Found keep their values, so the caller can still tell how far the
        // read came.
        auto fail = [&] {
            r.Stop = here;
            r.Records.clear();
            r.Last_RPM.reset();
            r.Last_Torque.reset();
            return r;
        };
        QString row = line;
        // Done on a copy, so that Stop and Left report the line with its tabs.
        row.remove(QLatin1Char('\t'));

        // The RPM: from the row's first character to the space after its first value.
        const qsizetype rpm_end = row.indexOf(QLatin1Char(' '), Skip_Spaces(row, 0));
        // A blank line or a lone value with no space after it stops the import here.
        if (rpm_end < 0) return fail();
        const QString rpm_text = row.left(rpm_end);
        const std::optional<double> rpm = File_Number(rpm_text);
        if (!rpm) return fail();
        // Set before the end test: after rows of 5000 and 1000, Last_RPM is 1000 while Last_Torque
        // is still that of the 5000 row.
        r.Last_RPM = *rpm;
        if (*rpm < previous_rpm) break;

        // The torque is the third value; a row of fewer values cannot be read.
        const qsizetype second_end = row.indexOf(QLatin1Char(' '), Skip_Spaces(row, rpm_end));
        if (second_end < 0) return fail();
        const qsizetype torque_start = Skip_Spaces(row, second_end);
        // Catches two values followed by blanks, which pass the test above.
        if (torque_start >= row.size()) return fail();
        // In "2000 15 350.5" rpm_end is 4, second_end 7 and torque_start 8; no space follows, so
        // the torque runs to the end of the row.
        const qsizetype torque_end = row.indexOf(QLatin1Char(' '), torque_start);
        const QString torque_text =
            torque_end < 0 ? row.mid(torque_start) : row.mid(torque_start, torque_end - torque_start);
        const std::optional<double> torque = File_Number(torque_text);
        if (!torque) return fail();
        r.Last_Torque = *torque;
        // Tested before the row is counted, so the closing row is not in Records_Read, though
        // Last_Torque is already 0.
        if (zero_ends && *torque == 0 && r.Records_Read > 0) break;

        // Follows refused rows too, unlike last_kept: with 2000 kept and 2500 refused, a row of
        // 2400 ends the table.
        previous_rpm = *rpm;
        ++r.Records_Read;
        // An engine speed not above the row kept before: the reader passes it by.
        if (!r.Records.isEmpty() && !(*rpm > last_kept)) {
            ++r.Left.Not_Rising;
            continue;
        }
        const QString record = QStringLiteral("Acceleration = ") + rpm_text + QLatin1Char(' ') + torque_text;
        const Record_Fate fate = check.Add(record);
        if (fate == Record_Fate::Kept) last_kept = *rpm;
        if (fate == Record_Fate::Kept) r.Records << record;
        else if (fate == Record_Fate::Not_Rising) ++r.Left.Not_Rising;
        else if (fate == Record_Fate::Refused) r.Left.Refuse(number, line);
        else {
            // The first row that finds the table full ends the read.
            r.Left.Table_Full = true;
            // Unlike an unreadable row, this one leaves the records already kept in place.
            r.Left.Past_Bound = here;
            break;
        }
    }
    return r;
}

// Neither Found nor Stop shows in this text; after a stop the count of kept records passed on is
// 0.
QString Dyno_Import_Message(const Dyno_Import& r) {
    return Fmt_Thousands(r.Records_Read) + QStringLiteral(" Records Read") +
           r.Left.Message(int(r.Records.size()), QStringLiteral("The Parameter File Reader"));
}

}  // namespace file_tools
