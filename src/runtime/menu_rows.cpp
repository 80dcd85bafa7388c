#include "runtime/menu_rows.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QSize>
#include <QSizePolicy>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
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

QSize Menu_Rows::minimumSizeHint() const { return {0, heightForWidth(width() > 0 ? width() : 640)}; }

bool Menu_Rows::eventFilter(QObject* watched, QEvent* event) {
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
