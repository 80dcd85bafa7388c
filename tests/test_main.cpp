// Test entry: one QApplication on the offscreen platform for every test.
#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "runtime/look.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's style, as start-up installs it, before any window.
    rt::Install_Program_Style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
