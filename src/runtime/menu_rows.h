// A window's menu bar that wraps: its top-level items run left to right and go on
// in a further row when the window's width is used up, as the platform's menu
// bars did, so every item stays visible; there is no overflow button.
//
// The items live on one bar (Items(), the bar that menus and items are added to);
// the rows shown are bars of their own that show the same actions, redistributed
// whenever the width or the items change.
//
// The rows are one keyboard path, as a one-row bar is: F10, or Alt pressed and
// let go alone, opens the first menu; Left and Right at the end of a row go on to
// the next row (and back), from the last row round to the first.
#pragma once

#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QObject>
#include <QAction>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

class QMenuBar;
class QVBoxLayout;

namespace rt {

class Menu_Rows : public QWidget {
public:
    explicit Menu_Rows(QWidget* parent);

    // The bar that holds the items (never shown itself).
    QMenuBar* Items() const { return items_; }
    // The rows shown, top to bottom (laid out for the present width first).
    const std::vector<QMenuBar*>& Rows() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where each row starts for the item widths given and the room of a row: the
    // index of the first item of every row (the first is 0). An item wider than
    // the room gets a row of its own.
    static std::vector<int> Row_Starts(const std::vector<int>& widths, int room, int spacing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The row that shows the action, and its place there; -1 when none does.
    int Row_Of(const QAction* a, int* at = nullptr) const;
    // Opens the menu of item `at` of row `row` (the last item when at is -1),
    // its first command highlighted.
    void Open_Item(int row, int at);
    // Goes to item `at` of row `row` (the last when at is -1): opens its menu, or
    // lights it when it is a command of its own.
    void Go_To(int row, int at);
    // Lets go of the lit command.
    void Leave_Key_Item();
    // An access key that items of the rows share (and perhaps other controls of
    // the window): goes to the next of those items after the lit one (the first
    // when none of them is lit), presses none.
    void Next_Sharing(const QKeySequence& key);
    // Left or Right on the open menu of an item, or on the lit command: goes to
    // the item before or after it, across the rows (round from the last to the
    // first); false when the key is not for the rows.
    bool Step(QObject* watched, int key);
    // Whether a key or Alt alone reached a control of this bar's window.
    bool In_My_Window(QObject* o) const;
    const std::vector<int>& Item_Widths() const;
    int Room(int w) const;
    int Row_Height() const;
    void Relayout() const;

    QMenuBar* items_;
    QVBoxLayout* layout_;
    mutable std::vector<QMenuBar*> rows_;
    mutable int laid_out_width_ = -1;
    mutable int row_height_ = -1;  // measured once per font
    // The widths of the shown items, measured once per change of the items: a
    // window's menus are built item by item, and every item added would otherwise
    // measure all the items before it again.
    mutable std::vector<int> widths_;
    mutable bool widths_known_ = false;
    bool alt_alone_ = false;  // Alt is down and no other key came since
    QPointer<QAction> key_item_;  // the command item lit by the keys, if any
};

}  // namespace rt
