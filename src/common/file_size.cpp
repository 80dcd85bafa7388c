#include "common/file_size.h"

#include <QString>
#include <QStringLiteral>

#include "common/number_text.h"

namespace files {

QString Too_Large_Text(const rt::Bounded_File& file, qint64 most, const QString& kind) {
    // A device or a pipe says no size: all that is known is that it holds more.
    const QString size = file.Size > most + 1 ? Fmt_Thousands(double(file.Size))
                                              : QStringLiteral("More than ") + Fmt_Thousands(double(most));
    return QStringLiteral("The File holds ") + size + QStringLiteral(" Bytes -- ") + kind +
           QStringLiteral(" is Read only up to ") + Fmt_Thousands(double(most)) + QStringLiteral(" Bytes");
}

}  // namespace files
