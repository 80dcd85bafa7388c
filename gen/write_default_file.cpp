// Writes the default parameter file beside the program at build time:
//   torvel_write_default_file <path of zxqvwu00.prm>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#include "app/default_file.h"
#include "app/program.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <default parameter file>\n", argv[0]);
        return 2;
    }
    QTemporaryDir empty;  // a program folder without a default file to read
    if (!empty.isValid()) return 1;
    rt::Set_App_Path(empty.path());
    rt::Script().Start();  // no message box waits for an answer
    const QStringList lines = Default_Parameter_File_Lines();
    const QStringList messages = rt::Script().Messages();
    Reset_Program();
    rt::Script().Stop();
    if (lines.isEmpty() || !messages.isEmpty()) {
        std::fprintf(stderr, "the default parameter file could not be made: %s\n", qPrintable(messages.join("; ")));
        return 1;
    }
    if (const auto failed = rt::Write_Lines_Whole(QString::fromLocal8Bit(argv[1]), lines)) {
        std::fprintf(stderr, "%s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
