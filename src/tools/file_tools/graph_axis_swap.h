// A graph command file written again with its X and Y axes exchanged: every
// point (x, y) becomes (y, x), the plot limits of X and Y and the captions of the
// two axes change places. Matching is on the first characters of a line and is
// case-sensitive; every other line is copied unchanged.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "tools/file_tools/tool_text.h"

namespace file_tools {

// One line with its axes exchanged; nothing for a point line ("Line " first)
// without a "," after its first value.
std::optional<QString> Swap_Axis_Line(const QString& line);

struct Axis_Swap {
    QStringList Records;
    int Records_Read = 0;
    std::optional<Read_Stop> Stop;  // a point line that cannot be read, or one line too many
};
// Takes at most Graph_File_Line_Limit lines: every graph file the dyno-log
// converter writes, its header included.
Axis_Swap Swap_Graph_Axes(const QStringList& lines);

}  // namespace file_tools
