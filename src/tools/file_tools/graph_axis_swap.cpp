#include "tools/file_tools/graph_axis_swap.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <optional>

namespace file_tools {

namespace {

struct Renamed {
    const char* From;  // the line begins with this
    const char* To;    // written with this, then the text from `Keep` (0-based) on
    int Keep;
};

const Renamed Renames[] = {
    {"xlow =", "ylow = ", 7},          {"xhigh =", "yhigh = ", 8},        {"ylow =", "xlow = ", 7},
    {"yhigh =", "xhigh = ", 8},        {"caption2 =", "caption4 = ", 11}, {"caption3 =", "caption5 = ", 11},
    {"caption4 =", "caption2 = ", 11}, {"caption5 =", "caption3 = ", 11},
};

}  // namespace

std::optional<QString> Swap_Axis_Line(const QString& line) {
    if (line.startsWith(QLatin1String("Line "))) {
        const bool two_points = line.startsWith(QLatin1String("Line ="));
        const qsizetype start = two_points ? 7 : 10;
        const qsizetype comma = line.indexOf(QLatin1Char(','), start);
        if (start > line.size() || comma < 0) return std::nullopt;
        const QString x = line.mid(start, comma - start);
        const qsizetype next = line.indexOf(QLatin1Char(','), comma + 1);
        const QString y = next < 0 ? line.mid(comma + 1) : line.mid(comma + 1, next - comma - 1);
        // A "Line = " record keeps its first point only, written twice.
        if (two_points) return QStringLiteral("Line = ") + y + QLatin1Char(',') + x + QLatin1Char(',') + y +
                               QLatin1Char(',') + x;
        return QStringLiteral("Line To = ") + y + QLatin1Char(',') + x;
    }
    for (const Renamed& r : Renames)
        if (line.startsWith(QLatin1String(r.From))) return QString::fromLatin1(r.To) + line.mid(r.Keep);
    return line;
}

Axis_Swap Swap_Graph_Axes(const QStringList& lines) {
    Axis_Swap r;
    for (const QString& line : lines) {
        const Read_Stop here{r.Records_Read + 1, line};
        const std::optional<QString> swapped = Swap_Axis_Line(line);
        if (!swapped || r.Records.size() >= Graph_File_Line_Limit) {
            r.Stop = here;
            r.Records.clear();
            return r;
        }
        r.Records << *swapped;
        ++r.Records_Read;
    }
    return r;
}

}  // namespace file_tools
