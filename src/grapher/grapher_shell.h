// What the grapher takes from the program's shell, which lives above it: the
// program's logo (shown on the grapher) and the main window (whose icon the
// grapher takes, and which a window screenshot hides while it captures). The
// shell fills these when the program starts (src/app/grapher_shell_hooks.cpp);
// each may stay empty, as in tests of the grapher alone.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QWidget;

struct Grapher_Shell {
    std::function<QPixmap()> Logo;          // the About window's logo picture
    std::function<QWidget*()> Main_Window;  // the main window when it is loaded, else nullptr
};
Grapher_Shell& Shell_Of_Grapher();
