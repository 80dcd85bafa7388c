#include "app/menu_pending.h"

// One item per line, by menu; remove an item when its command is registered.
static const char* const Pending[] = {
};

const QStringList& Pending_Menu_Items() {
    static const QStringList items = [] {
        QStringList out;
        for (const char* p : Pending) out << QString::fromLatin1(p);
        return out;
    }();
    return items;
}

bool Is_Pending_Menu_Item(const QString& item) { return Pending_Menu_Items().contains(item); }
