// The program's windows by the names the appearance settings list them under
// ("Main", "Form1", "Form1CR", ... "Form33"). A window that does not exist yet
// is created (hidden, loaded) when it is asked for.
#pragma once

#include <QString>
#include <QStringList>

namespace rt {
class Form;
}

// The window of that name, created on first use; nullptr for a name the program
// has no window for.
rt::Form* Window_Named(const QString& name);

// The names of every window, in a fixed order.
QStringList Window_Names();
