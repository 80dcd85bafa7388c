// The commands of the main window's menu bar, by menu item name ("CubicInch",
// "Read", "Engine_Spec_AMC", ...). The main window builds the menu items; each
// subsystem registers the handlers of its own items here, so the menu bar and
// the windows it opens stay in their own files.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

using Menu_Command = std::function<void()>;

void Register_Menu_Command(const QString& item, Menu_Command fn);
// Runs the item's handler (inside the last-resort guard); false when the item has none.
bool Run_Menu_Command(const QString& item);
bool Has_Menu_Command(const QString& item);
// The handler registered for the item (empty when none), e.g. to put it back after a test.
Menu_Command Find_Menu_Command(const QString& item);
QStringList Menu_Command_Names();
// Whether the main window handles the item itself (Exit, Metric, Print_CI,
// Print_Head_Location).
bool Main_Handles_Menu_Item(const QString& item);

// Registers a handler when the program starts: TORVEL_MENU_COMMAND(CubicInch, CubicInch_Click);
struct Menu_Command_Registrar {
    Menu_Command_Registrar(const char* item, void (*fn)()) { Register_Menu_Command(QString::fromLatin1(item), fn); }
};
#define TORVEL_MENU_COMMAND(item, fn) static const Menu_Command_Registrar torvel_menu_##item(#item, fn)
