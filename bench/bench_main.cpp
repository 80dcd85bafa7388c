// Benchmarks of the heavy paths; one QApplication on the offscreen platform.
#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include "runtime/look.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's style, as start-up installs it, before any window.
    rt::Install_Program_Style();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
