// The shell's part of the grapher: the logo of the About window and the main window.
#include <QWidget>

#include "app/about_window.h"
#include "app/main_window.h"
#include "grapher/grapher_shell.h"

namespace {

const bool registered = [] {
    Grapher_Shell& s = Shell_Of_Grapher();
    s.Logo = [] { return About_Logo(); };
    s.Main_Window = []() -> QWidget* { return rt::Find_Loaded<Main>(); };
    return true;
}();

}  // namespace
