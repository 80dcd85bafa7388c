// A window's menu bar that wraps: its top-level items run left to right and go on
// in a further row when the window's width is used up, as the platform's menu
// bars did, so every item stays visible; there is no overflow button.
//
// The items live on one bar (Items(), the bar that menus and items are added to);
// the rows shown are bars of their own that show the same actions, redistributed
// whenever the width or the items change.
#pragma once

#include <QEvent>
#include <QMenuBar>
#include <QObject>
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
};

}  // namespace rt
