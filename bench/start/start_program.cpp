// The program's own start, as main() does it, ending once the main window's first
// frame is painted. The first argument, if given, is the folder the program
// starts from (where it looks for its default parameter file).
#include <QApplication>
#include <QString>

#include "app/main_window.h"
#include "app/program.h"
#include "first_frame.h"
#include "runtime/files.h"
#include "runtime/vb.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1) rt::Set_App_Path(QString::fromLocal8Bit(argv[1]));
    rt::Locale_From_System();
    return End_After_First_Frame(Start_Program());
}
