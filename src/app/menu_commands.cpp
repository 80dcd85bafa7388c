/*
 * Keeps one process-wide table from menu item name to handler, which registration fills and the
 * lookups read.
 */
#include "app/menu_commands.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

#include "common/box_table.h"
#include "runtime/controls.h"

// The function-local static is built on first use, so registrars in other source files can run in
// whatever order static initialisation takes.
static std::map<QString, Menu_Command>& Commands() {
    static std::map<QString, Menu_Command> m;
    return m;
}

void Register_Menu_Command(const QString& item, Menu_Command fn) { Commands()[item] = std::move(fn); }

bool Run_Menu_Command(const QString& item) {
    auto it = Commands().find(item);
    // An empty function counts as no handler, since calling one would throw
    // std::bad_function_call.
    if (it == Commands().end() || !it->second) return false;
    // The command is the source of its event: a command that declares what it
    // commits (common/box_table.h) commits that alone.
    rt::Guard(Command_Source(item), it->second);
    return true;
}

bool Has_Menu_Command(const QString& item) {
    auto it = Commands().find(item);
    return it != Commands().end() && bool(it->second);
}

Menu_Command Find_Menu_Command(const QString& item) {
    auto it = Commands().find(item);
    return it == Commands().end() ? Menu_Command() : it->second;
}

QStringList Menu_Command_Names() {
    QStringList out;
    for (auto& [k, v] : Commands()) out << k;
    return out;
}
