#include "tools/file_tools/cam_lift_convert.h"

#include "common/number_text.h"
#include "common/unit_factors.h"
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace file_tools {

namespace {

// Changes the lash value that follows `key` on the step line (to the next blank or
// the line end) by the factor; false when it is no number or the changed lash is
// not finite.
bool Change_Lash(QString& line, const char* key, double factor) {
    const qsizetype at = line.toLower().indexOf(QLatin1String(key));
    if (at < 0) return true;
    const qsizetype from = at + qsizetype(qstrlen(key));
    const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
    const qsizetype length = blank < 0 ? line.size() - from : blank - from;
    const std::optional<double> lash = File_Number(line.mid(from, length));
    if (!lash || !std::isfinite(*lash * factor)) return false;
    line.replace(from, length, File_Dec8(*lash * factor));
    return true;
}

// A section line ("intake", "exhaust") starts a new list of values.
bool Starts_List(const QString& line) {
    const QString lower = line.toLower();
    return lower.left(6) == QLatin1String("intake") || lower.left(7) == QLatin1String("exhaust");
}

}  // namespace

bool Is_Cam_Lift_Text_Line(const QString& line) {
    if (line.startsWith(QLatin1Char(';'))) return true;
    const QString lower = line.toLower();
    return lower.left(6) == QLatin1String("intake") || lower.left(7) == QLatin1String("exhaust") ||
           lower.left(5) == QLatin1String("every");
}

Cam_Lift_Change Change_Cam_Lift(rt::Text_Lines lines, int mode, double value) {
    Cam_Lift_Change r;
    double factor = value;
    if (mode == Lift_To_MM) factor = units::factor::MM_Per_Inch;
    else if (mode == Lift_To_Inches) factor = 1 / units::factor::MM_Per_Inch;
    else if (mode == Lift_By_Factor) factor = std::abs(value);
    int list_values = 0;  // values since the last section line
    QString line;
    while (lines.Next(line)) {
        const Read_Stop here{r.Records_Read + 1, line};
        if (Is_Cam_Lift_Text_Line(line)) {
            QString copy = line;
            // A lash of the step line is a length in the file's unit: it changes unit with the values.
            if ((mode == Lift_To_MM || mode == Lift_To_Inches) && copy.toLower().startsWith(QLatin1String("every")) &&
                !(Change_Lash(copy, "i_lash = ", factor) && Change_Lash(copy, "e_lash = ", factor))) {
                r.Stop = here;
                break;
            }
            if (Starts_List(line)) list_values = 0;
            r.Records << copy;
        } else {
            const std::optional<double> v = File_Number(line);
            const double changed = v ? (mode == Lift_By_Amount ? *v + value : *v * factor) : 0.0;
            // A value that does not stay a finite number would be written as no number.
            if (!v || !std::isfinite(changed)) {
                r.Stop = here;
                break;
            }
            // A list holds what the lift reader takes back of it.
            if (list_values == Cam_Lift_Value_Limit) {
                r.Stop = here;
                r.Too_Many = true;
                break;
            }
            ++list_values;
            ++r.Values;
            r.Records << File_Dec8(changed);
        }
        ++r.Records_Read;
    }
    if (r.Stop) r.Records.clear();
    return r;
}

S96_Read Read_S96_Lift(rt::Text_Lines lines) {
    S96_Read r;
    r.Lift.push_back(0);
    int values = 0;
    QString line;
    while (lines.Next(line)) {
        const Read_Stop here{r.Records_Read + 1, line};
        const std::optional<double> v = File_Number(line);
        if (!v || (*v != 0 && values == S96_Value_Limit)) {
            r.Stop = here;
            r.Too_Many = bool(v);
            r.Lift.clear();
            return r;
        }
        ++r.Records_Read;
        if (*v == 0) continue;
        r.Lift.push_back(*v);
        ++values;
    }
    r.Lift.push_back(0);
    return r;
}

bool Fits_Cam_Lift_File(size_t intake_values, size_t exhaust_values) {
    return intake_values <= size_t(Cam_Lift_Value_Limit) && exhaust_values <= size_t(Cam_Lift_Value_Limit);
}

QStringList Step2_Cam_Lift_Lines(const QStringList& header, const std::vector<double>& intake,
                                 const std::optional<std::vector<double>>& exhaust) {
    QStringList out = header;
    out << QStringLiteral("every x degrees = 2") << QStringLiteral("intake");
    for (double v : intake) out << File_Dec11(v);
    if (exhaust) {
        out << QStringLiteral("exhaust");
        for (double v : *exhaust) out << File_Dec11(v);
    }
    return out;
}

}  // namespace file_tools
