// The main window's menu bar: every top-level item visible at the start width,
// the rows wrapping as the width needs, and a handler for every item that is not
// listed as still to come.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/menu_pending.h"
#include "runtime/files.h"
#include "runtime/menu_rows.h"
#include "test_support.h"

namespace {

class Menu_Bar : public Fresh_Program_In_Empty_Folder {
protected:
    Main& Start() {
        Main& m = Start_Program();
        m.Timer2->Set_Enabled(false);
        QApplication::processEvents();
        return m;
    }
    // The rectangle of a top-level item in the window's coordinates; empty when
    // no row shows it.
    static QRect Item_Rect(Main& m, QAction* a) {
        for (QMenuBar* row : m.Menu_Rows_Shown()->Rows()) {
            if (!row->actions().contains(a)) continue;
            const QRect r = row->actionGeometry(a);
            if (r.isEmpty()) return {};
            return QRect(row->mapTo(&m, r.topLeft()), r.size());
        }
        return {};
    }
    void Expect_All_Items_Visible(Main& m) {
        const QRect window = m.rect();
        for (QAction* a : m.Menu_Bar()->actions()) {
            const QRect r = Item_Rect(m, a);
            EXPECT_FALSE(r.isEmpty()) << a->objectName().toStdString() << " at width " << m.width();
            EXPECT_TRUE(window.contains(r)) << a->objectName().toStdString() << " at width " << m.width();
        }
        for (QMenuBar* row : m.Menu_Rows_Shown()->Rows())
            for (QToolButton* b : row->findChildren<QToolButton*>())
                EXPECT_FALSE(b->isVisible()) << "an overflow button at width " << m.width();
    }
};

void Leaf_Items(QMenu* menu, QStringList& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) Leaf_Items(a->menu(), out);
        else out << a->objectName();
    }
}

}  // namespace

TEST_F(Menu_Bar, EveryTopLevelItemIsVisibleAtTheStartWidth) {
    Main& m = Start();
    ASSERT_NE(m.Menu_Rows_Shown(), nullptr);
    EXPECT_GE(m.Menu_Rows_Shown()->Rows().size(), 1u);
    Expect_All_Items_Visible(m);
    // The first row starts with the File menu.
    EXPECT_EQ(m.Menu_Rows_Shown()->Rows().front()->actions().front()->objectName(), "File_Menu");
}

TEST_F(Menu_Bar, AWiderWindowTakesFewerRowsAndANarrowerOneMore) {
    // A screen wide enough for the widths tried (a window is kept within the screen).
    rt::Set_Screen(rt::Screen_Metrics{5000, 2000, 96});
    struct Screen_Back {
        ~Screen_Back() { rt::Set_Screen(std::nullopt); }
    } screen_back;
    Main& m = Start();
    const size_t at_start = m.Menu_Rows_Shown()->Rows().size();
    EXPECT_GT(at_start, 1u);  // the main window is narrower than its menu
    m.resize(m.width() + 400, m.height());
    QApplication::processEvents();
    const size_t wider = m.Menu_Rows_Shown()->Rows().size();
    EXPECT_LT(wider, at_start);
    Expect_All_Items_Visible(m);
    m.resize(4000, m.height());
    QApplication::processEvents();
    EXPECT_EQ(m.Menu_Rows_Shown()->Rows().size(), 1u);
    Expect_All_Items_Visible(m);
    // The body sits below the last row.
    const QMenuBar* last = m.Menu_Rows_Shown()->Rows().back();
    EXPECT_GE(m.Menu_Rows_Shown()->height(), last->geometry().bottom());
}

TEST_F(Menu_Bar, RowStartsFillEachRowAsFarAsItsRoom) {
    struct Case {
        std::vector<int> widths;
        int room;
        std::vector<int> starts;
    } cases[] = {
        {{50, 50, 50}, 200, {0}},          // 50 + 2 + 50 + 2 + 50 = 154
        {{50, 50, 50}, 103, {0, 2}},       // two fit with the spacing, the third wraps
        {{50, 50, 50}, 101, {0, 1, 2}},
        {{300, 20}, 100, {0, 1}},          // too wide for any row: a row of its own
        {{}, 100, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::Menu_Rows::Row_Starts(c.widths, c.room, 2), c.starts) << c.room;
}

TEST_F(Menu_Bar, EveryItemHasAHandlerUnlessItIsListedAsStillToCome) {
    Main& m = Start();
    QStringList items;
    for (QAction* a : m.Menu_Bar()->actions()) {
        if (a->menu()) Leaf_Items(a->menu(), items);
        else items << a->objectName();
    }
    ASSERT_GT(items.size(), 100);
    for (const QString& item : items) {
        const bool handled = Has_Menu_Command(item) || Main_Handles_Menu_Item(item);
        if (Is_Pending_Menu_Item(item))
            EXPECT_FALSE(handled) << item.toStdString() << " has its handler now: remove it from the pending table";
        else
            EXPECT_TRUE(handled) << item.toStdString() << " has no handler and is not listed as still to come";
    }
    // Every pending entry names an item of the menu.
    for (const QString& pending : Pending_Menu_Items()) EXPECT_TRUE(items.contains(pending)) << pending.toStdString();
}
