// The program's windows by the names the appearance settings list them under
// ("Main", "Form1", "Form1CR", ... "Form33"). A window that does not exist yet
// is created (hidden, loaded) when it is asked for.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace rt {
class Form;
}

// The window of that name, created on first use; nullptr for a name the program
// has no window for.
rt::Form* Window_Named(const QString& name);

// The names of every window, in a fixed order.
QStringList Window_Names();

// The window whose controls the appearance settings compare with, by name: the
// window itself when it is loaded or when it is not the displacement window
// ("Form1"); while that one is not loaded, a small window of its reference
// controls stands in for it, with every setting held for the window applied, so
// that it shows what the window will show when it loads (and start-up need not
// build the whole window to read the settings).
rt::Form* Reference_Window(const QString& name);

// Runs `action` on the window of that name now when it is loaded, else keeps it
// until the window is first loaded (nothing for a name the program has no window
// for); the program holds it for the rest of the run, so a window closed by its
// title bar and created again shows it too. `sizes`: the action may change what its controls need (a font); a colour
// changes no size, and the window is not laid out again for it.
void For_Window(const QString& name, std::function<void(rt::Form&)> action, bool sizes = true);
