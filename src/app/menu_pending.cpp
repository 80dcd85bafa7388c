#include "app/menu_pending.h"

// One item per line, by menu; remove an item when its command is registered.
static const char* const Pending[] = {
    // File > "&Help Box Options"
    "Fonts", "BoxFColor", "BoxColor",
    // File > "User Selectable Entry GUI Options"
    "Classic_Lab", "Classic_Comm", "EntryFont", "EntryAlig", "T_B_Style", "O_C_Style", "LabelFont", "LabelColor",
    "CommandFont", "FrameColor", "QuitColor",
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
