#include "app/menu_pending.h"

#include <QString>
#include <QStringList>
#include <vector>

// One item per line, by menu; remove an item when its command is registered.
// Every item of the menu has its command now.
static const std::vector<const char*> Pending = {};

const QStringList& Pending_Menu_Items() {
    static const QStringList items = [] {
        QStringList out;
        for (const char* p : Pending) out << QString::fromLatin1(p);
        return out;
    }();
    return items;
}

bool Is_Pending_Menu_Item(const QString& item) { return Pending_Menu_Items().contains(item); }
