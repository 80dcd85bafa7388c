#include "app/menu_pending.h"

// One item per line, by menu; remove an item when its command is registered.
static const char* const Pending[] = {
    // File > "&Help Box Options"
    "Fonts", "BoxFColor", "BoxColor",
    // File > "User Selectable Entry GUI Options"
    "Classic_Lab", "Classic_Comm", "EntryFont", "EntryAlig", "T_B_Style", "O_C_Style", "LabelFont", "LabelColor",
    "CommandFont", "FrameColor", "QuitColor",
    // File: the screen modes
    "LrgScrRes", "FullScrRes", "ScrRes",
    // Tools: the cam-file converters
    "CMM_Inches_MM", "CMM_MM_Inches", "Mod_Lift", "Mod_Lift2", "Cx_File", "S96_File",
    // Tools: the dyno-log and graph-file converters
    "CheckT", "CheckT_All", "CheckT_All_AB", "CheckT_All_AFR", "CheckH", "CheckTORVEL", "CheckCQU", "CheckAxis",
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
