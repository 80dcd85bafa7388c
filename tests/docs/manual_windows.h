// What the manual's driving tests share: letting the window system catch up,
// and choosing a main-menu item as a click on it does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/form.h"

namespace manual_windows {

inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Chooses the main menu's item (by its name) and returns the window of that
// name that it shows, made the active window; none when it shows none.
inline rt::Form* Choose(const char* item, const char* window) {
    auto* action = rt::the<Main>().findChild<QAction*>(QString::fromLatin1(item));
    EXPECT_NE(action, nullptr) << item;
    if (!action) return nullptr;
    action->trigger();
    rt::Flush_Unloaded();
    Settle();
    for (rt::Form* f : rt::Loaded_Forms())
        if (f->objectName() == QLatin1String(window) && f->isVisible()) {
            QApplication::setActiveWindow(f);
            Settle();
            return f;
        }
    return nullptr;
}

}  // namespace manual_windows
