// The main menu's items whose commands are not built yet. Clicking one does
// nothing. The menu test fails for any item that has no handler and is not
// listed here, and for a listed item that has one; so a window that brings the
// command of an item removes the item from the list in menu_pending.cpp.
#pragma once

#include <QString>
#include <QStringList>

const QStringList& Pending_Menu_Items();
bool Is_Pending_Menu_Item(const QString& item);
