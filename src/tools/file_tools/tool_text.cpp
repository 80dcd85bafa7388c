#include "tools/file_tools/tool_text.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <exception>
#include <memory>
#include <optional>

#include "cam/lift_profile.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "grapher/graph_command_file.h"
#include "paramfile/records.h"
#include "runtime/vb.h"

namespace file_tools {

// The grammar of the graph files' numbers, read by the lift reader's quick path
// (the same numbers, without a pattern match for each).
std::optional<double> File_Number(const QString& text) { return cam::File_Number(text); }

QString File_Dec11(double value) { return Dot_Decimal(Fmt_Dec11(value)); }
QString File_P2(double value) { return Dot_Decimal(Fmt_P2(value)); }

// ------------------------------------------------------------ torque records

Torque_Record_Check::Torque_Record_Check(pf::Torque_Unit unit)
    : table_(std::make_unique<pf::Torque_Table>()), unit_(unit) {}

Torque_Record_Check::~Torque_Record_Check() = default;

Record_Fate Torque_Record_Check::Add(const QString& record) {
    pf::Torque_Table& t = *table_;
    if (t.Count >= pf::Table_Rows) return Record_Fate::Table_Full;
    // The line as the reader hands it to the record key: lower-cased and, in
    // decimal-comma mode, with the first period after the "=" made a comma.
    QString line = record.toLower();
    if (Shared.Decimal_Comma == 1) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const qsizetype dot = eq < 0 ? -1 : line.indexOf(Shared.Period, eq);
        if (dot >= 0) line.replace(dot, Shared.Period.size(), Shared.Comma);
    }
    const int before = t.Count;
    try {
        return pf::Add_Torque_Record(t, unit_, line) == pf::Record_Result::Added ? Record_Fate::Kept
                                                                                 : Record_Fate::Not_Rising;
    } catch (const std::exception&) {
        // The fields are read before any row is added: a record that added rows
        // and then failed found the table full while it filled the gap before it.
        const bool full = t.Count != before;
        t.Count = before;
        return full ? Record_Fate::Table_Full : Record_Fate::Refused;
    }
}

// ------------------------------------------------------------ what was left out

void Left_Out_Records::Refuse(int line, const QString& text) {
    if (Refused++ == 0) First_Refused = Read_Stop{line, text};
}

QString Left_Out_Records::Message(int kept, const QString& reader) const {
    const QString gap = QStringLiteral("\r\n\r\n");
    QString m;
    if (Not_Rising > 0)
        m += gap + Fmt_Thousands(Not_Rising) +
             QStringLiteral(" Records Left Out -- their RPM is Not Higher than the Record Kept before them");
    if (Refused > 0) {
        m += gap + Fmt_Thousands(Refused) + QStringLiteral(" Records Left Out -- ") + reader +
             QStringLiteral(" does Not take them");
        if (First_Refused)
            m += QStringLiteral(" -- the First: ") + Line_Text(*First_Refused);
    }
    if (Past_Bound) {
        m += gap;
        if (Table_Full)
            m += QStringLiteral("More than ") + Fmt_Thousands(pf::Table_Rows) +
                 QStringLiteral(" Rows for the Acceleration Table");
        else
            m += QStringLiteral("More than ") + Fmt_Thousands(Record_Limit) + QStringLiteral(" Records");
        m += QStringLiteral(" -- Only the first ") + Fmt_Thousands(kept) +
             QStringLiteral(" Records are Kept -- Reading Stopped at ") + Line_Text(*Past_Bound);
    }
    return m;
}

}  // namespace file_tools
