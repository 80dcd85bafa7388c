#include "tools/file_tools/tool_text.h"

#include <QString>
#include <QStringLiteral>
#include <optional>

#include "common/number_text.h"
#include "grapher/graph_command_file.h"
#include "runtime/vb.h"

namespace file_tools {

std::optional<double> File_Number(const QString& text) { return Graph_File_Number(text); }

QString File_Dec11(double value) { return Dot_Decimal(Fmt_Dec11(value)); }
QString File_P2(double value) { return Dot_Decimal(Fmt_P2(value)); }

QString Stop_Text(const Read_Stop& stop) {
    return QStringLiteral("Line %1: ").arg(stop.Line) + stop.Text;
}

}  // namespace file_tools
