/*
 * Starts the program and runs Qt's event loop.
 */
#include <QApplication>

#include "app/program.h"
#include "runtime/vb.h"

int main(int argc, char** argv) {
    // Must exist before any widget.
    QApplication app(argc, argv);
    rt::Locale_From_System();
    Start_Program();
    return app.exec();
}
