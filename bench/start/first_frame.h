// The end of a start-up probe: once the window is on screen and its first frame
// is painted, the probe writes its peak memory ("VmHWM: <n> kB", as the kernel
// keeps it for this program alone) on its output and ends at once, without the
// tear-down a user never waits for.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <unistd.h>

inline int End_After_First_Frame(QWidget& w) {
    for (int i = 0; i < 1000 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();  // the paint that the exposure asked for
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::fputs(line, stdout);
        std::fclose(status);
    }
    std::fflush(nullptr);
    _exit(w.windowHandle() && w.windowHandle()->isExposed() ? 0 : 1);
}
