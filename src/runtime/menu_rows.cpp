#include "runtime/menu_rows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QActionEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QShortcutEvent>
#include <QSize>
#include <QSizePolicy>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Room kept free at the end of every row, so that a row never reaches the point
// where the bar would hide its last item.
constexpr int Slack = 12;

QList<QAction*> Shown_Items(const QMenuBar* bar) {
    QList<QAction*> out;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !a->isSeparator()) out << a;
    return out;
}

}  // namespace

Menu_Rows::Menu_Rows(QWidget* parent) : QWidget(parent), items_(new QMenuBar(this)) {
    setObjectName(QStringLiteral("Menu_Rows"));
    items_->setObjectName(QStringLiteral("Menu_Items"));
    items_->setNativeMenuBar(false);
    items_->hide();
    items_->installEventFilter(this);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
    p.setHeightForWidth(true);
    setSizePolicy(p);
    // The keys that enter the bar and cross its rows reach the window's controls
    // or the open menu, never the rows themselves.
    if (qApp) qApp->installEventFilter(this);
}

bool Menu_Rows::In_My_Window(QObject* o) const {
    if (!o || !o->isWidgetType()) return false;
    return static_cast<QWidget*>(o)->window() == window() && window()->isVisible() && isVisible();
}

int Menu_Rows::Row_Of(const QAction* a, int* at) const {
    if (!a) return -1;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const int i = int(Shown_Items(rows_[r]).indexOf(const_cast<QAction*>(a)));
        if (i < 0) continue;
        if (at) *at = i;
        return int(r);
    }
    return -1;
}

void Menu_Rows::Open_Item(int row, int at) {
    if (row < 0 || row >= int(rows_.size())) return;
    QMenuBar* bar = rows_[size_t(row)];
    const QList<QAction*> items = Shown_Items(bar);
    if (items.isEmpty()) return;
    QAction* a = at < 0 || at >= int(items.size()) ? items.last() : items[at];
    bar->setActiveAction(a);
    if (QMenu* m = a->menu())
        for (QAction* c : m->actions())
            if (c->isVisible() && c->isEnabled() && !c->isSeparator()) {
                m->setActiveAction(c);
                break;
            }
}

void Menu_Rows::Go_To(int row, int at) {
    if (row < 0 || row >= int(rows_.size())) return;
    const QList<QAction*> items = Shown_Items(rows_[size_t(row)]);
    if (items.isEmpty()) return;
    QAction* a = at < 0 || at >= int(items.size()) ? items.last() : items[at];
    if (a->menu()) {
        Open_Item(row, at);
        return;
    }
    // An item that is a command of its own stays lit until Enter or Space runs it.
    rows_[size_t(row)]->setActiveAction(a);
    key_item_ = a;
}

void Menu_Rows::Leave_Key_Item() {
    QAction* a = key_item_;
    key_item_ = nullptr;
    const int row = Row_Of(a);
    if (row < 0) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(rows_[size_t(row)], &escape);
}

void Menu_Rows::Next_Sharing(const QKeySequence& key) {
    // The items of the rows that answer the key, in the order they show.
    std::vector<std::pair<int, int>> sharing;
    int after = -1;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const QList<QAction*> items = Shown_Items(rows_[r]);
        for (int i = 0; i < int(items.size()); ++i) {
            if (!items[i]->isEnabled() || QKeySequence::mnemonic(items[i]->text()) != key) continue;
            if (items[i] == key_item_) after = int(sharing.size());
            sharing.emplace_back(int(r), i);
        }
    }
    if (sharing.empty()) return;
    const auto [row, at] = sharing[size_t(after + 1) % sharing.size()];
    if (key_item_) Leave_Key_Item();
    Go_To(row, at);
}

bool Menu_Rows::Step(QObject* watched, int key) {
    QAction* current = nullptr;
    QMenu* open = qobject_cast<QMenu*>(watched);
    if (open) {
        current = open->menuAction();
        // Right on a command with a submenu opens the submenu.
        if (QAction* a = open->activeAction(); key == Qt::Key_Right && a && a->menu() && a->isEnabled()) return false;
    } else if (key_item_ && In_My_Window(watched)) {
        current = key_item_;
    }
    int at = -1;
    const int row = Row_Of(current, &at);
    if (row < 0) return false;
    const int count = int(rows_.size());
    const int last = int(Shown_Items(rows_[size_t(row)]).size()) - 1;
    int to_row = row, to_at = key == Qt::Key_Right ? at + 1 : at - 1;
    if (to_at > last) to_row = (row + 1) % count, to_at = 0;
    if (to_at < 0) to_row = (row + count - 1) % count, to_at = -1;
    if (open) open->hide();  // its row lets go of the item
    else Leave_Key_Item();
    Go_To(to_row, to_at);
    return true;
}

std::vector<int> Menu_Rows::Row_Starts(const std::vector<int>& widths, int room, int spacing) {
    std::vector<int> starts{0};
    int used = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int need = (used == 0 ? 0 : spacing) + widths[i];
        if (used > 0 && used + need > room) {
            starts.push_back(int(i));
            used = widths[i];
        } else {
            used += need;
        }
    }
    return starts;
}

const std::vector<int>& Menu_Rows::Item_Widths() const {
    if (widths_known_) return widths_;
    std::vector<int>& out = widths_;
    out.clear();
    const QFontMetrics fm = items_->fontMetrics();
    for (QAction* a : Shown_Items(items_)) {
        QStyleOptionMenuItem opt;
        opt.initFrom(items_);
        opt.menuItemType = QStyleOptionMenuItem::Normal;
        opt.text = a->text();
        const QSize text = fm.size(Qt::TextShowMnemonic, a->text());
        opt.rect = QRect(QPoint(0, 0), text);
        out.push_back(items_->style()->sizeFromContents(QStyle::CT_MenuBarItem, &opt, text, items_).width());
    }
    widths_known_ = true;
    return out;
}

int Menu_Rows::Room(int w) const {
    const QStyle* s = items_->style();
    const int frame = s->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, items_);
    const int margin = s->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, items_);
    const int spacing = s->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, items_);
    return w - 2 * (frame + margin) - 2 * spacing - Slack;
}

int Menu_Rows::Row_Height() const {
    if (row_height_ > 0) return row_height_;
    QMenuBar probe;
    probe.setNativeMenuBar(false);
    probe.setFont(items_->font());
    probe.addAction(QStringLiteral("Mg"));
    row_height_ = probe.sizeHint().height();
    return row_height_;
}

int Menu_Rows::heightForWidth(int w) const {
    const int spacing = items_->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, items_);
    const std::vector<int>& widths = Item_Widths();
    if (widths.empty()) return 0;
    return int(Row_Starts(widths, Room(w), spacing).size()) * Row_Height();
}

QSize Menu_Rows::sizeHint() const {
    const int w = parentWidget() ? parentWidget()->width() : 640;
    return {w, heightForWidth(w)};
}

// The least the rows take is one row: how many rows the items need comes from
// the width the layout gives them (heightForWidth), never from the width the
// rows happen to have now. Before the window is first laid out that width is a
// widget's provisional one, a few items wide, and a minimum measured there would
// make the window ask the window system for a height of a dozen rows more than
// it needs, which a window manager then fits to the screen and keeps.
QSize Menu_Rows::minimumSizeHint() const { return {0, Item_Widths().empty() ? 0 : Row_Height()}; }

bool Menu_Rows::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* k = static_cast<const QKeyEvent*>(event);
        if (k->key() == Qt::Key_Alt) {
            if (In_My_Window(watched) && !k->isAutoRepeat()) alt_alone_ = true;
            break;
        }
        alt_alone_ = false;
        if (event->type() != QEvent::KeyPress) break;
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        const int key = k->key();
        if (mods == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right) && Step(watched, key))
            return true;
        if (key_item_ && In_My_Window(watched)) {
            // The lit command: Enter or Space runs it, Esc leaves it, any other key
            // leaves it and goes on to the window.
            QAction* lit = key_item_;
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Leave_Key_Item();
                if (key != Qt::Key_Escape && lit->isEnabled()) lit->trigger();
                return true;
            }
            Leave_Key_Item();
        }
        if (key == Qt::Key_F10 && mods == Qt::NoModifier && In_My_Window(watched) &&
            !QApplication::activePopupWidget()) {
            Relayout();
            Go_To(0, 0);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* k = static_cast<const QKeyEvent*>(event);
        if (k->key() != Qt::Key_Alt || !In_My_Window(watched)) break;
        const bool alone = alt_alone_ && !k->isAutoRepeat();
        alt_alone_ = false;
        if (alone && !QApplication::activePopupWidget()) {
            Relayout();
            if (key_item_) Leave_Key_Item();
            else Go_To(0, 0);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        alt_alone_ = false;
        if (key_item_) Leave_Key_Item();
        break;
    case QEvent::Shortcut: {
        const auto* se = static_cast<const QShortcutEvent*>(event);
        const bool a_row =
            watched == items_ || std::find(rows_.begin(), rows_.end(), watched) != rows_.end();
        // A letter that several items or controls of the window share presses none
        // of them: each press lights the next item that has it (or opens its menu),
        // and Enter then runs the lit one. A row would run its item whatever else
        // shares the letter.
        if (a_row && se->isAmbiguous()) {
            Next_Sharing(se->key());
            return true;
        }
        // An access key that goes to another control of the window lets go of the
        // lit command: Enter then presses what has the focus.
        if (!a_row && key_item_ && In_My_Window(watched)) Leave_Key_Item();
        break;
    }
    default: break;
    }
    if (watched == items_) {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::ActionChanged:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            laid_out_width_ = -1;
            widths_known_ = false;
            if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) row_height_ = -1;
            // While the window is hidden (as it is while its menus are built) the
            // rows are laid out when they are shown or asked for.
            if (isVisible()) Relayout();
            updateGeometry();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Menu_Rows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void Menu_Rows::showEvent(QShowEvent* event) {
    Relayout();
    QWidget::showEvent(event);
}

const std::vector<QMenuBar*>& Menu_Rows::Rows() const {
    Relayout();
    return rows_;
}

void Menu_Rows::Relayout() const {
    const int w = width();
    if (w == laid_out_width_) return;
    laid_out_width_ = w;
    const QList<QAction*> items = Shown_Items(items_);
    const int spacing = items_->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, items_);
    std::vector<int> starts = Row_Starts(Item_Widths(), Room(w), spacing);
    const int row_count = items.isEmpty() ? 0 : int(starts.size());
    while (int(rows_.size()) < row_count) {
        auto* row = new QMenuBar(const_cast<Menu_Rows*>(this));
        row->setObjectName(QStringLiteral("Menu_Row%1").arg(rows_.size()));
        row->setNativeMenuBar(false);
        layout_->addWidget(row);
        rows_.push_back(row);
    }
    while (int(rows_.size()) > row_count) {
        delete rows_.back();
        rows_.pop_back();
    }
    starts.push_back(int(items.size()));
    for (int r = 0; r < row_count; ++r) {
        QMenuBar* row = rows_[size_t(r)];
        const QList<QAction*> want = items.mid(starts[size_t(r)], starts[size_t(r) + 1] - starts[size_t(r)]);
        if (row->actions() == want) continue;
        row->clear();
        row->addActions(want);
    }
}

}  // namespace rt
