#include "runtime/form.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QShowEvent>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <Qt>
#include <functional>
#include <optional>
#include <set>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/covering.h"
#include "runtime/files.h"
#include "runtime/keyboard.h"
#include "runtime/menu_rows.h"
#include "runtime/vb.h"
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QSize>
#include <QSizeF>
#include <QSizePolicy>
#include <QStyle>
#include <QVariant>
#include <QShortcut>
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

namespace rt {

// ------------------------------------------------------------ Grid_Builder

namespace {

// The widest a box's caption stands on one line, in average characters of its
// font: a longer caption wraps onto more lines beside its box, so that one long
// caption does not widen the whole column of captions.
constexpr int Caption_Line_Characters = 22;

void Wrap_Long_Caption(Label* l) {
    const QFontMetrics fm = l->fontMetrics();
    const int most = Caption_Line_Characters * fm.averageCharWidth();
    if (fm.horizontalAdvance(l->text()) <= most) return;
    l->setWordWrap(true);
    const int width = std::max(most, l->minimumSizeHint().width());
    l->setFixedWidth(width);
    l->setMinimumHeight(l->heightForWidth(width));
}

}  // namespace

TextBox* Grid_Builder::box(const QString& label_name, const QString& caption, const QString& box_name,
                           const QString& text, Label** label_out) {
    auto* l = new Label(label_name, caption, host_);
    Wrap_Long_Caption(l);
    auto* b = new TextBox(box_name, host_, text);
    l->setBuddy(b);
    grid_->addWidget(l, row_, col_);
    grid_->addWidget(b, row_, col_ + 1);
    ++row_;
    if (label_out) *label_out = l;
    return b;
}

TextBox* Grid_Builder::box(const QString& box_name, const QString& text) {
    auto* b = new TextBox(box_name, host_, text);
    place(b);
    return b;
}

TextArea* Grid_Builder::area(const QString& name, int rows) {
    auto* a = new TextArea(name, host_);
    a->setMinimumHeight(rows * a->fontMetrics().lineSpacing() + 8);
    place(a);
    return a;
}

Label* Grid_Builder::label(const QString& name, const QString& caption) {
    auto* l = new Label(name, caption, host_);
    place(l);
    return l;
}

CommandButton* Grid_Builder::button(const QString& name, const QString& caption, const QString& description,
                                    Event click) {
    auto* b = new CommandButton(name, caption, host_);
    b->Description = description;
    b->Click = std::move(click);
    place(b);
    return b;
}

CheckBox* Grid_Builder::check(const QString& name, const QString& caption, Event click) {
    auto* c = new CheckBox(name, caption, host_);
    c->Click = std::move(click);
    place(c);
    return c;
}

OptionButton* Grid_Builder::option(const QString& name, const QString& caption, Event click) {
    auto* o = new OptionButton(name, caption, host_);
    o->Click = std::move(click);
    place(o);
    return o;
}

ComboBox* Grid_Builder::combo(const QString& name, bool editable) {
    auto* c = new ComboBox(name, editable, host_);
    place(c);
    return c;
}

ListBox* Grid_Builder::list(const QString& name) {
    auto* l = new ListBox(name, host_);
    place(l);
    return l;
}

Image* Grid_Builder::image(const QString& name) {
    auto* i = new Image(name, host_);
    place(i);
    return i;
}

Grid_Builder Grid_Builder::frame(const QString& name, const QString& caption, Frame** frame_out) {
    auto* f = new Frame(name, caption, host_);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(2);
    place(f);
    if (frame_out) *frame_out = f;
    return Grid_Builder(f, g);
}

void Grid_Builder::place(QWidget* w, int column_span) {
    grid_->addWidget(w, row_, col_, 1, column_span);
    ++row_;
}

void Grid_Builder::next_column() {
    col_ += 2;
    row_ = 0;
}

// ------------------------------------------------------------ Form

std::function<void(Form&)>& Screenshot_Handler() {
    static std::function<void(Form&)> handler;
    return handler;
}

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    Screenshot_Name = name;
    Watch_Keyboard();  // where the focus goes when a control hides or a window opens
    root_ = new QVBoxLayout(this);
    root_->setContentsMargins(6, 6, 6, 6);
    auto* host = new QWidget(this);
    grid_ = new QGridLayout(host);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setVerticalSpacing(2);
    root_->addWidget(host);
    body_ = Grid_Builder(host, grid_);
    auto* shot = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_J), this);
    shot->setContext(Qt::WindowShortcut);
    screenshot_key_ = shot;
    connect(shot, &QShortcut::activated, this, [this] {
        if (Screenshot_Handler()) Guard([this] { Screenshot_Handler()(*this); });
    });
}

// What the shown parts cover is of no more interest once the window goes: the
// covering stops watching before the controls are destroyed.
Form::~Form() {
    delete covering_;
    covering_ = nullptr;
}

void Form::Set_Own_Size(const QSize& s) {
    own_size_ = s;
    resize(s);
}

bool Form::Take_Opening_Focus(const QWidget* w) {
    if (!w || opening_focus_ != w) return false;
    opening_focus_ = nullptr;
    return true;
}

void Form::Settle_Screenshot_Key() {
    const QKeySequence alt_j(Qt::ALT | Qt::Key_J);
    bool claimed = false;
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->shortcut() == alt_j) claimed = true;
    screenshot_key_->setEnabled(!claimed);
}

void Form::setVisible(bool visible) {
    // Sized and placed while still hidden, so the window system opens it there; a
    // window that places itself is kept on the screen.
    if (visible && !isVisible()) {
        Fit_To_Screen(centre_on_show_);
        recentre_ = centre_on_show_;
        centre_on_show_ = false;
    }
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* e) {
    Settle_Screenshot_Key();
    Refit_Later(recentre_);  // the window system's frame counts now
    recentre_ = false;
    // Once that fit has run, the window has its size: what its body asks for
    // later no longer changes it (Fit_To_Screen).
    if (!shown_once_) QMetaObject::invokeMethod(this, [this] { shown_once_ = true; }, Qt::QueuedConnection);
    // The controls have their places now (those of a hidden window wait for the
    // show): what lies over them is placed again.
    Surface_Resized();
    // Placed again with the size the window has now that it is shown.
    QWidget::showEvent(e);
}

QMenuBar* Form::Menu_Bar() {
    if (!menu_bar_) {
        menu_rows_ = new Menu_Rows(this);
        menu_bar_ = menu_rows_->Items();
        root_->setMenuBar(menu_rows_);
    }
    return menu_bar_;
}

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Centre() {
    centre_on_show_ = true;
    Fit_To_Screen(true);
}

namespace {

// Whether w is managed by a layout of its parent (controls placed by hand are not).
bool In_Layout(const QLayout* l, const QWidget* w) {
    if (!l) return false;
    if (l->indexOf(const_cast<QWidget*>(w)) >= 0) return true;
    for (int i = 0; i < l->count(); ++i)
        if (QLayoutItem* it = l->itemAt(i); it && it->layout() && In_Layout(it->layout(), w)) return true;
    return false;
}

// The widgets that layouts manage, each with the widget whose layout (or a layout
// nested in it) holds it.
void Collect_Laid_Out(QWidget* owner, const QLayout* l, std::unordered_map<const QWidget*, const QWidget*>& out) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (!it) continue;
        if (QWidget* w = it->widget()) out.emplace(w, owner);
        else if (const QLayout* inner = it->layout()) Collect_Laid_Out(owner, inner, out);
    }
}

// A control in a layout gets at least the size its font and content need, even
// where the window set a smaller fixed size (a box too narrow for its figure, a
// caption cut short); controls placed by hand keep their places and sizes.
// laid_out: the widgets layouts manage, with the owners of those layouts.
void Lift_Minimum(QWidget* w, const std::unordered_map<const QWidget*, const QWidget*>& laid_out) {
    const auto at = laid_out.find(w);
    if (!w->parentWidget() || at == laid_out.end() || at->second != w->parentWidget()) return;
    QSize need = w->minimumSizeHint();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) need = b->sizeHint();
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) need = l->sizeHint();
    // A caption that wraps at a set width takes the lines its font needs there.
    if (auto* l = qobject_cast<QLabel*>(w);
        l && l->wordWrap() && w->minimumWidth() == w->maximumWidth() && need.isValid())
        need.setHeight(std::max(need.height(), l->heightForWidth(w->maximumWidth())));
    if (!need.isValid()) return;
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    if (max.width() < need.width()) w->setMaximumWidth(need.width());
    if (max.height() < need.height()) w->setMaximumHeight(need.height());
    if (min.width() > 0 && min.width() < need.width()) w->setMinimumWidth(need.width());
    if (min.height() > 0 && min.height() < need.height()) w->setMinimumHeight(need.height());
}

using Laid_Out_Map = std::unordered_map<const QWidget*, const QWidget*>;

// The widgets that the layouts of `root` and of `widgets` manage, each with the
// widget whose layout holds it.
Laid_Out_Map Laid_Out(QWidget* root, const QList<QWidget*>& widgets) {
    Laid_Out_Map out;
    out.reserve(size_t(widgets.size()));
    if (root && root->layout()) Collect_Laid_Out(root, root->layout(), out);
    for (QWidget* w : widgets)
        if (const QLayout* l = w->layout()) Collect_Laid_Out(w, l, out);
    return out;
}

// The controls whose minimum Fit_To_Screen lifts.
bool Lifted_Kind(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QAbstractButton*>(w);
}

// Whether the window keeps room for w now: w shows, or it and every hidden
// holder of it keep their places while hidden (a panel that lies over the window
// with what it holds). Such a control is measured now, so that the window opens
// with room for it and showing it later neither grows nor moves the window.
bool Takes_Room(const QWidget* w, const QWidget* window) {
    if (w->sizePolicy().retainSizeWhenHidden()) return true;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !p->sizePolicy().retainSizeWhenHidden()) return false;
    return true;
}

}  // namespace

void Form::Lift_Shown(QWidget* shown) {
    lift_when_shown_.erase(shown);
    shown->removeEventFilter(this);
    QList<QWidget*> controls = shown->findChildren<QWidget*>();
    controls.prepend(shown);
    Lift_Or_Watch(controls, Laid_Out(shown->parentWidget(), controls));
}

void Form::Lift_Or_Watch(const QList<QWidget*>& controls, const Laid_Out_Map& laid_out) {
    // A hidden control takes no room (unless it keeps its place while hidden):
    // it is measured when it shows, which many never do (the panels a window
    // shows one at a time, the lines of an animation).
    for (QWidget* w : controls) {
        if (!Lifted_Kind(w) || w == Help_Box) continue;  // the help line has the height set for it
        if (Takes_Room(w, this)) {
            const QSize min = w->minimumSize(), max = w->maximumSize();
            Lift_Minimum(w, laid_out);
            if (w->minimumSize() == min && w->maximumSize() == max) continue;
            // What the window set is kept, to go back to when the window is laid
            // out afresh; limits set since the last lift are the window's own.
            auto it = lifted_.find(w);
            if (it == lifted_.end() || !it->second.control || it->second.lifted_min != min || it->second.lifted_max != max)
                lifted_[w] = {w, min, max, w->minimumSize(), w->maximumSize()};
            else
                it->second.lifted_min = w->minimumSize(), it->second.lifted_max = w->maximumSize();
            continue;
        }
        for (QWidget* p = w; p && p != this; p = p->parentWidget())
            if (p->isHidden() && lift_when_shown_.insert(p).second) p->installEventFilter(this);
    }
}

void Form::Drop_Lifts() {
    // Each control the fits lifted goes back to the limits the window set, where
    // nothing changed them since, so that it is measured afresh.
    for (auto& [key, l] : lifted_) {
        (void)key;
        QWidget* w = l.control;
        if (!w || w->minimumSize() != l.lifted_min || w->maximumSize() != l.lifted_max) continue;
        w->setMinimumSize(l.designed_min);
        w->setMaximumSize(l.designed_max);
        // A label keeps the sizes it measured, and they count the minimum it had
        // then: it measures them again (setting its word wrap does that).
        if (auto* label = qobject_cast<QLabel*>(w)) label->setWordWrap(label->wordWrap());
    }
    lifted_.clear();
}

void Form::Measure_Hidden_Parts(const QList<QWidget*>& controls) {
    // The layouts of a hidden control are not worked out again when what they
    // hold changes (a font set, a control lifted), so a panel that keeps its
    // place while hidden would still ask for its old size, and grow the window
    // when it shows. Those layouts are worked out now, the innermost first, and
    // the window's size counts the panel as it will show.
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        QWidget* w = *it;
        QLayout* l = w->layout();
        if (!l || w->isWindow() || w->isVisibleTo(this) || !Takes_Room(w, this)) continue;
        for (QLayout* inner : l->findChildren<QLayout*>()) inner->invalidate();
        l->invalidate();
        l->activate();
        w->updateGeometry();
    }
}

void Form::Apply_Look(const std::function<void(Form&)>& action, bool sizes) {
    if (Has_Unbuilt_Parts()) kept_looks_.push_back(action);
    // A colour changes no size: the window keeps its layout (laying out a large
    // window afresh costs more than the rest of a start-up read).
    fit_afresh_ = fit_afresh_ || sizes;
    const bool before = applying_look_;
    applying_look_ = true;
    try {
        action(*this);
    } catch (...) {
        applying_look_ = before;
        throw;
    }
    applying_look_ = before;
    // A font set while the window shows: its controls, the hidden panels'
    // included, are measured again, and the window fits what they need.
    if (sizes) Refit_Later(false, true);
}

void Form::Parts_Built(const std::vector<QWidget*>& parts) {
    if (parts.empty()) return;
    // Each kept setting stands on its own, as it did when it was given.
    look_scope_ = parts;
    for (const auto& look : kept_looks_) Try([&] { look(*this); });
    look_scope_.clear();
    if (!Has_Unbuilt_Parts()) kept_looks_.clear();
    QList<QWidget*> controls, owners;
    for (QWidget* part : parts) {
        controls << part;
        controls << part->findChildren<QWidget*>();
        if (part->parentWidget()) owners << part->parentWidget();  // its layout places the part
    }
    Lift_Or_Watch(controls, Laid_Out(this, owners + controls));
    Settle_Screenshot_Key();
}

namespace {

std::optional<QMargins>& Frame_For_Test() {
    static std::optional<QMargins> frame;
    return frame;
}

// The frame the window system draws around a window, as far as it is known yet
// (none before the window is shown; under a window manager often only some time
// after it is mapped).
QMargins Frame_Of(const QWidget& w) {
    if (Frame_For_Test()) return *Frame_For_Test();
    if (w.isVisible()) {
        const QRect f = w.frameGeometry(), g = w.geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    if (const QWindow* h = w.windowHandle()) return h->frameMargins();
    return QMargins();
}

// The window with its frame, on the screen.
QRect Outer_Of(const QWidget& w) { return w.geometry().marginsAdded(Frame_Of(w)); }

}  // namespace

void Set_Window_Frame_For_Test(std::optional<QMargins> frame) { Frame_For_Test() = frame; }

void Form::Fit_To_Screen(bool centre) {
    if (fitting_) return;
    fitting_ = true;
    ensurePolished();  // the style's fonts and margins count
    // Laid out afresh (a font changed): every control is measured anew at what
    // it shows now.
    const bool afresh = fit_afresh_;
    fit_afresh_ = false;
    const QSize size_before = size();
    if (afresh) Drop_Lifts();
    // Laid out afresh, a body that scrolled is laid out as the window's own
    // again: it goes back into a scroll area below only if it still needs more
    // than the screen, so a font set back gives the window the size it had.
    if (afresh) Drop_Body_Scroll();
    const QList<QWidget*> children = findChildren<QWidget*>();
    Lift_Or_Watch(children, Laid_Out(this, children));
    Measure_Hidden_Parts(children);
    // Every layout works out its sizes again, the innermost first, each telling
    // the one that holds it at once (not at the next events): a control of fixed
    // size given back its limits, or a font set, tells none by itself.
    // So too before the window first shows: what changed in a control since
    // the layouts last worked (a picture given at load, a caption set) reaches
    // the window's own layout only through events that a hidden window has not
    // had yet, and the size it opens at is the one the window system keeps.
    // A part that will not show with the window (a panel that waits hidden) adds
    // nothing to its size before the first show.
    if (afresh || !shown_once_)
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if (QLayout* l = (*it)->layout(); l && !(*it)->isWindow() && (afresh || (*it)->isVisibleTo(this))) {
                if (afresh) l->invalidate();
                l->activate();
                (*it)->updateGeometry();
            }
    // The window's own minimum is worked out again too (a font set smaller asks
    // for less); a minimum the window set itself stays.
    if (QLayout* l = layout()) {
        if (afresh) l->invalidate();
        l->activate();
    }
    const QRect screen = Available_Screen();
    // The frame the window system adds (none until the window is shown).
    const QMargins margins = Frame_Of(*this);
    fitted_frame_ = margins;
    centred_ = centre;
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize room = (screen.size() - frame).expandedTo(QSize(1, 1));
    // The help line's height for the width the window is about to take: the
    // line is as much narrower than the window as it is now, or, when it has not
    // been laid out yet, about as wide as the window. Its height is settled
    // again below, once the window has that width.
    if (Help_Box && layout()) {
        const int across = testAttribute(Qt::WA_Resized) && !afresh ? width() : sizeHint().width();
        const int target = std::min(std::max(across, layout()->totalMinimumSize().width()), room.width());
        const QMargins m = layout()->contentsMargins();
        int line = Help_Box->width() + target - width();
        // A line far narrower than the window has not been laid out yet (its
        // first height is corrected once it has its width).
        if (!Help_Box->testAttribute(Qt::WA_Resized) || line < target / 3) line = target - m.left() - m.right();
        if (Settle_Help_Line(line)) layout()->activate();
    }
    const int help_height = Help_Box ? Help_Box->maximumHeight() : 0;
    // Laid out afresh, the window takes the size its layout asks for now,
    // smaller too, and keeps its centre where it was.
    const QPointF centre_was = QRectF(geometry()).center();
    // The size the layout asks for where the screen has room for it. On a smaller
    // screen the layout gives way down to its minimum (each control its own
    // font's and content's size) before the body scrolls; a window without a
    // layout keeps its size. A size the window has from elsewhere (the window's
    // own, the screen modes', the user's, or kept since it showed) stays as
    // long as the layout fits in it; a size only the fits gave a window that has
    // not shown yet is measured again, as what it holds may have changed since.
    const bool own_size = testAttribute(Qt::WA_Resized) && (shown_once_ || size() != fit_gave_);
    QSize want = own_size && !afresh ? size() : sizeHint();
    QSize least = want;
    if (const QLayout* l = layout(); l && !scroll_) {
        least = l->totalMinimumSize();
        want = (afresh || !own_size ? l->totalSizeHint() : want.expandedTo(l->totalSizeHint())).expandedTo(least);
    }
    // A minimum the window set itself (the room of its charts) holds, and so does
    // a size of its own.
    want = want.expandedTo(minimumSize()).expandedTo(own_size_);
    if (!want.isValid()) want = least = size();
    if (least.width() > room.width() || least.height() > room.height()) {
        Make_Body_Scroll();
        if (QLayout* l = layout()) l->activate();  // the window's minimum is the scroll area's now
        // The scroll bar of the other direction needs room too.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (want.width() <= room.width() && want.height() > room.height()) want.rwidth() += bar;
        if (want.height() <= room.height() && want.width() > room.width()) want.rheight() += bar;
    }
    if (scroll_ && (afresh || !shown_once_)) {
        // A body that scrolls sizes the window to what the body asks for, the
        // help line under it included, as far as the screen allows, while the
        // window has not shown yet or is laid out afresh; the scroll bar of a
        // direction that still scrolls takes room too. Once shown, the window
        // keeps its size whatever the body comes to ask for.
        QWidget* inner = scroll_->widget();
        QSize need = inner->sizeHint().expandedTo(inner->minimumSizeHint());
        if (QWidget* bar_row = root_->menuBar())
            need.rheight() += bar_row->hasHeightForWidth() ? bar_row->heightForWidth(std::min(need.width(), room.width()))
                                                           : bar_row->sizeHint().height();
        if (help_row_) need.rheight() += root_->spacing() + help_row_->sizeHint().height();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (need.height() > room.height()) need.rwidth() += bar;
        if (need.width() > room.width()) need.rheight() += bar;
        want = afresh ? need : want.expandedTo(need);
    }
    want = want.boundedTo(room);
    if (want != size()) resize(want);
    // At the width the window takes now, the help line may need another height:
    // the window takes the difference (the line's width never depends on it).
    if (Help_Box) {
        if (QLayout* l = layout()) l->activate();
        if (Settle_Help_Line() && !scroll_) {
            if (QLayout* l = layout()) l->activate();
            const int h = std::min(std::max(height() + Help_Box->maximumHeight() - help_height, minimumHeight()), room.height());
            if (h != height()) resize(width(), h);
        }
    }
    const QSize outer = size() + frame;
    const QPoint inset(margins.left(), margins.top());
    // Where the frame's corner goes; move() places the corner of the frame the
    // window system knows of, which is the window's own corner until its frame
    // is known.
    const QPoint corner = geometry().topLeft() - inset;
    // Where the window's centre belongs: where the fits last put it while
    // nothing else has moved the window since (the screen's edges may have held
    // it off that place, a font grown it from its corner), else where it stands
    // (the user, the window system or the program moved it). A font set and set
    // back so brings the window back to its place.
    const bool untouched = home_centre_ && pos() == placed_at_;
    const auto centre_of = [this](QPoint window_corner) { return QRectF(window_corner, QSizeF(size())).center(); };
    QPoint at = corner;
    QPointF home;
    if (centre) {
        at = QPoint(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2);
        home = centre_of(at + inset);
    } else {
        if (afresh && testAttribute(Qt::WA_Moved)) {
            home = untouched ? *home_centre_ : centre_was;
            at = (home - QPointF(width() / 2.0, height() / 2.0)).toPoint() - inset;
        } else {
            home = untouched && size() == placed_size_ ? *home_centre_ : centre_of(corner + inset);
        }
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    }
    if (at != corner) move(pos() + (at - corner));
    home_centre_ = home;
    placed_at_ = pos();
    placed_size_ = size();
    if (size() != size_before) fit_gave_ = size();
    fitting_ = false;
}

bool Form::event(QEvent* e) {
    const bool done = QWidget::event(e);
    // The window manager gives the frame's extents some time after the window is
    // mapped (a move, a resize or the activation comes with or after them): fit
    // again then, so the title bar stays on the screen and the frame inside it.
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ActivationChange:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        if (isVisible() && !fitting_ && Frame_Of(*this) != fitted_frame_) Refit_Later();
        break;
    default: break;
    }
    return done;
}

void Form::Make_Body_Scroll() {
    if (scroll_) return;
    // Moving the controls into the scroll area takes the focus from them: the
    // control that had it keeps it (a window shown, a page switched).
    const QPointer<QWidget> had_focus = focusWidget();
    body_margins_ = root_->contentsMargins();
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("Scrolled_Body"));
    auto* lay = new QVBoxLayout;
    lay->setContentsMargins(root_->contentsMargins());
    lay->setSpacing(root_->spacing());
    // Controls placed by hand on the window move with the body, at the same places.
    std::vector<QWidget*> loose;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w != root_->menuBar() && !In_Layout(root_, w)) loose.push_back(w);
    const int top = root_->menuBar() ? root_->menuBar()->sizeHint().height() : 0;
    // Reparented widgets are hidden by Qt; those not hidden by the window are shown again.
    std::vector<QWidget*> shown;
    const QMargins margins = root_->contentsMargins();
    while (root_->count() > 0) {
        const int stretch = root_->stretch(0);
        QLayoutItem* it = root_->takeAt(0);
        if (help_row_ && it->layout() == help_row_) continue;  // the help line stays outside
        if (QWidget* w = it->widget()) {
            delete it;
            if (!w->isHidden()) shown.push_back(w);
            lay->addWidget(w, stretch);
        } else if (QLayout* l = it->layout()) {
            l->setParent(nullptr);
            lay->addLayout(l, stretch);
        } else {
            lay->addItem(it);
        }
    }
    inner->setLayout(lay);
    for (QWidget* w : shown) w->show();
    for (QWidget* w : loose) {
        const QPoint p = w->pos() - QPoint(0, top);
        const bool shown = !w->isHidden();
        w->setParent(inner);
        w->move(p);
        w->setVisible(shown);
        w->raise();
    }
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Body_Scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area is no stop of its own: the focus goes to the window's boxes.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(inner);
    root_->setContentsMargins(0, 0, 0, 0);
    root_->addWidget(scroll_);
    if (help_row_) {
        help_row_->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        root_->addLayout(help_row_);
    }
    inner->installEventFilter(this);  // its resizes place what lies over its controls
    inner->show();
    scroll_->show();
    Surface_Resized();
    if (had_focus && had_focus != this && had_focus->isVisibleTo(this) && had_focus->isEnabled())
        had_focus->setFocus(Qt::OtherFocusReason);
}

void Form::Drop_Body_Scroll() {
    if (!scroll_) return;
    const QPointer<QWidget> had_focus = focusWidget();
    QWidget* inner = scroll_->takeWidget();
    auto* lay = qobject_cast<QBoxLayout*>(inner->layout());
    const int top = root_->menuBar() ? root_->menuBar()->sizeHint().height() : 0;
    const QMargins margins = lay ? lay->contentsMargins() : body_margins_;
    inner->removeEventFilter(this);
    root_->removeWidget(scroll_);
    if (help_row_) root_->removeItem(help_row_);
    // The controls placed by hand on the body go back onto the window, at the
    // same places under the menu rows.
    std::vector<QWidget*> loose;
    for (QWidget* w : inner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && (!lay || !In_Layout(lay, w))) loose.push_back(w);
    // What the body's layout holds goes back into the window's, in its order.
    std::vector<QWidget*> shown;
    while (lay && lay->count() > 0) {
        const int stretch = lay->stretch(0);
        QLayoutItem* it = lay->takeAt(0);
        if (QWidget* w = it->widget()) {
            delete it;
            if (!w->isHidden()) shown.push_back(w);
            w->setParent(this);
            root_->addWidget(w, stretch);
        } else if (QLayout* l = it->layout()) {
            l->setParent(nullptr);
            root_->addLayout(l, stretch);
        } else {
            root_->addItem(it);
        }
    }
    for (QWidget* w : loose) {
        const QPoint p = w->pos() + QPoint(0, top);
        const bool was_shown = !w->isHidden();
        w->setParent(this);
        w->move(p);
        w->setVisible(was_shown);
        w->raise();
    }
    root_->setContentsMargins(margins);
    if (help_row_) {
        help_row_->setContentsMargins(0, 0, 0, 0);
        root_->addLayout(help_row_);
    }
    for (QWidget* w : shown) w->show();
    scroll_->hide();
    scroll_->setParent(nullptr);
    scroll_->deleteLater();
    scroll_ = nullptr;
    inner->deleteLater();
    scroll_kept_.reset();
    Surface_Resized();
    if (had_focus && had_focus != this && had_focus->isVisibleTo(this) && had_focus->isEnabled())
        had_focus->setFocus(Qt::OtherFocusReason);
}

bool Holds_Controls(const QWidget* w) {
    return w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const Form*>(w) || qobject_cast<const QScrollArea*>(w);
}

QWidget* Form::Surface() { return scroll_ && scroll_->widget() ? scroll_->widget() : this; }

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!scroll_) Surface_Resized();
    // A layout that grows (a page switched, a panel shown) never takes the window
    // past the screen: the body scrolls instead, and the window stays on it. Done
    // once the resize under way has ended.
    Refit_Later();
}

void Form::Refit_Later(bool centre, bool grow) {
    if (fitting_ || refit_pending_ || !isVisible()) return;
    const QRect screen = Available_Screen();
    const QRect outer = Outer_Of(*this);
    if (Frame_Of(*this) != fitted_frame_) {
        // Fit with the frame now known; a window centred for it is centred again.
        grow = true;
        centre = centre || centred_;
    }
    if (centre || grow || outer.width() > screen.width() || outer.height() > screen.height() ||
        !screen.contains(outer)) {
        refit_pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, centre] {
                refit_pending_ = false;
                if (isVisible()) Fit_To_Screen(centre);
            },
            Qt::QueuedConnection);
    }
}

void Form::Set_Help_Line(QLabel* line) {
    Help_Box = line;
    if (line) Place_Help_Line();
    Settle_Help_Line();
}

void Form::Place_Help_Line() {
    // Wherever the window built it, the line goes to the bottom of the window,
    // under the body, across the window's width: it is no part of a column, and
    // a body that scrolls leaves it outside (Make_Body_Scroll).
    QLabel* line = Help_Box;
    const bool hidden = line->isHidden();
    if (QWidget* was = line->parentWidget()) {
        if (QLayout* l = was->layout()) l->removeWidget(line);
        for (QLayout* l : was->findChildren<QLayout*>()) l->removeWidget(line);
    }
    if (line->parentWidget() != this) line->setParent(this);
    root_->removeWidget(line);
    if (!help_row_) {
        help_row_ = new QVBoxLayout;
        help_row_->setContentsMargins(0, 0, 0, 0);
        root_->addLayout(help_row_);
    }
    help_row_->addWidget(line);
    line->setVisible(!hidden);
}

bool Form::Settle_Help_Line(int width) {
    QLabel* line = Help_Box;
    if (!line) return false;
    if (settled_help_ != line) {
        // Taken in hand once: its words wrap, its text asks for no width of the
        // window, and it keeps its room while hidden.
        settled_help_ = line;
        line->setWordWrap(true);
        QSizePolicy policy = line->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        policy.setVerticalPolicy(QSizePolicy::Fixed);
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
        line->installEventFilter(this);  // a new width: the height for it
    }
    if (width < 0) width = line->width();
    // A width of a few characters is a passing state of the layouts (a window
    // being built or rescaled), not the line's: its height waits for a real one.
    if (width < 20 * line->fontMetrics().averageCharWidth()) return false;
    // The height is that of the longest description at this width, measured on
    // a label like the line, so the line's own text and layout stay untouched.
    QStringList texts = Other_Descriptions;
    for (QObject* o : findChildren<QObject*>()) {
        if (auto* b = qobject_cast<CommandButton*>(o)) texts << b->Description;
        else if (auto* c = qobject_cast<CheckBox*>(o)) texts << c->Description;
        else if (auto* r = qobject_cast<OptionButton*>(o)) texts << r->Description;
        if (const QVariant d = o->property("Description"); d.isValid()) texts << d.toString();
    }
    texts.removeDuplicates();
    line->ensurePolished();
    QLabel probe;
    probe.setFont(line->font());
    probe.setTextFormat(line->textFormat());
    probe.setWordWrap(true);
    probe.setFrameStyle(line->frameStyle());
    probe.setLineWidth(line->lineWidth());
    probe.setMargin(line->margin());
    probe.setIndent(line->indent());
    probe.setContentsMargins(line->contentsMargins());
    probe.setText(QStringLiteral("X"));
    int height = probe.heightForWidth(width);
    for (const QString& t : texts) {
        if (t.isEmpty()) continue;
        probe.setText(t);
        height = std::max(height, probe.heightForWidth(width));
    }
    if (line->minimumHeight() == height && line->maximumHeight() == height) return false;
    line->setFixedHeight(height);
    // The layouts that hold the line take in its new height now, the innermost
    // first, so that the window measures it at once (a hidden line tells them
    // only at the next event).
    for (QWidget* p = line->parentWidget(); p && p != this; p = p->parentWidget())
        if (QLayout* l = p->layout()) l->activate();
    return true;
}

void Form::Show_Help(const QString& text) {
    if (!Help_Box) return;
    // A control without a description shows none: the line hides rather than
    // stand as an empty strip.
    if (text.isEmpty()) {
        Hide_Help();
        return;
    }
    Help_Box->setText(text);
    Help_Box->setVisible(true);
}

void Form::Hide_Help() {
    if (Help_Box) Help_Box->setVisible(false);
}

void Form::Hide_Help_Over(QWidget* w) {
    if (!w) return;
    w->setMouseTracking(true);
    if (w == this) {
        help_hides_over_window_ = true;
        if (body_.host()) body_.host()->setMouseTracking(true);  // its moves reach the window
        return;
    }
    help_hiders_.push_back(w);
    w->installEventFilter(this);
}

bool Form::Over_Background(QWidget* w, const QPoint& at) {
    // The move reaches w also from a control within it that lets its moves go on
    // (a button): only where no control lies under the pointer, only plain
    // holders of controls, is the pointer over w's own background.
    for (QWidget* under = w->childAt(at); under && under != w; under = under->parentWidget())
        if (!Holds_Controls(under) || under == Help_Box) return false;
    return true;
}

int Form::Height_Above_Help() {
    QWidget* s = Surface();
    if (!Help_Box || Help_Box->parentWidget() != s) return s->height();
    return std::clamp(Help_Box->y(), 0, s->height());
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    if (help_hides_over_window_ && Over_Background(this, e->position().toPoint())) Hide_Help();
}

void Form::Keep_Scroll_Across(QWidget* part) {
    scroll_parts_.push_back(part);
    part->installEventFilter(this);
}

void Form::Scroll_Part_Event(QEvent::Type type) {
    const auto shown = [this] {
        return std::any_of(scroll_parts_.begin(), scroll_parts_.end(), [](const QWidget* p) { return !p->isHidden(); });
    };
    if (!scroll_) return;
    QScrollBar* across = scroll_->horizontalScrollBar();
    QScrollBar* down = scroll_->verticalScrollBar();
    if (type == QEvent::Show && !scroll_kept_) {
        scroll_kept_ = QPoint(across->value(), down->value());
    } else if (type == QEvent::Hide && scroll_kept_ && !shown()) {
        const QPoint kept = *scroll_kept_;
        scroll_kept_.reset();
        QPointer<QScrollBar> a = across, d = down;
        const auto give_back = [this, kept, a, d] {
            if (scroll_kept_ || !a || !d) return;  // a part shows again: it keeps its own
            a->setValue(kept.x());
            d->setValue(kept.y());
        };
        // Now, again once the focus has left the part, and whenever the body's
        // range changes while the layouts take in that it hides.
        give_back();
        QMetaObject::invokeMethod(this, give_back, Qt::QueuedConnection);
        auto ranges = std::make_shared<std::vector<QMetaObject::Connection>>();
        for (QScrollBar* bar : {across, down})
            ranges->push_back(connect(bar, &QScrollBar::rangeChanged, this, give_back));
        QTimer::singleShot(250, this, [ranges] {
            for (const auto& c : *ranges) QObject::disconnect(c);
        });
    }
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous())
        if (auto* w = qobject_cast<QWidget*>(watched);
            w && std::find(scroll_parts_.begin(), scroll_parts_.end(), w) != scroll_parts_.end())
            Scroll_Part_Event(e->type());
    if (watched == Help_Box && e->type() == QEvent::Resize && !fitting_) Settle_Help_Line();
    if (e->type() == QEvent::Show && lift_when_shown_.count(watched)) Lift_Shown(static_cast<QWidget*>(watched));
    if (scroll_ && watched == scroll_->widget()) {
        if (e->type() == QEvent::Resize) Surface_Resized();
        // Until the window has shown, it grows to what its scrolled body asks for
        // where the screen has room; after, it holds still.
        if (e->type() == QEvent::LayoutRequest && !shown_once_) Refit_Later(false, true);
    }
    if (e->type() == QEvent::MouseMove &&
        std::find(help_hiders_.begin(), help_hiders_.end(), watched) != help_hiders_.end() &&
        Over_Background(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(e)->position().toPoint()))
        Hide_Help();
    return QWidget::eventFilter(watched, e);
}

std::vector<Timer*> Form::Timers() const {
    const auto list = findChildren<Timer*>();
    return {list.begin(), list.end()};
}

void Form::Title_Bar_Close() {
    for (auto& step : std::vector(Quit_Steps)) step();
    if (Title_Bar_Rule == Close_Rule::Hide) Hide();
    else Unload();
}

void Form::Quit() {
    for (auto& step : std::vector(Quit_Steps)) step();
    Hide();
}

void Form::Standard_Load(QLabel* Logo) {
    if (Logo && Logo_Hook()) Logo->setPixmap(Logo_Hook()());
    Centre();  // with the logo in place
    if (Icon_Hook()) {
        const QIcon icon = Icon_Hook()();
        if (!icon.isNull()) setWindowIcon(icon);
    }
}

std::function<QPixmap()>& Logo_Hook() {
    static std::function<QPixmap()> hook;
    return hook;
}

std::function<QIcon()>& Icon_Hook() {
    static std::function<QIcon()> hook;
    return hook;
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_) { e->accept(); return; }
    e->ignore();
    Guard(this, [this] { Title_Bar_Close(); });
}

// ------------------------------------------------------------ registry

namespace {
struct Entry {
    std::type_index type;
    Form* form;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

Window_Hook Window_Created = nullptr;
Window_Hook Window_Loaded = nullptr;
Window_Hook Window_Unloading = nullptr;

namespace detail {
Form* Find(std::type_index t) {
    for (auto& e : Registry())
        if (e.type == t) return e.form;
    return nullptr;
}
void Add(std::type_index t, Form* f) { Registry().push_back({t, f}); }
void Run_Load(Form* f) {
    // A load is part of the event that needs the window, and no event of its own;
    // it shows the window's own texts.
    const Not_An_Event load;
    const Unwatched own_texts;
    Guard(f, [f] { f->Form_Load(); });
}
}  // namespace detail

namespace {
bool holding_back = false;

struct Deferred {
    Unloaded_Window window;
    std::vector<std::function<void()>> actions;
    std::optional<int> units;  // the units of the settings kept in units
};
std::vector<Deferred>& Deferred_Windows() {
    static std::vector<Deferred> d;
    return d;
}
unsigned fresh_starts = 0;
std::map<std::type_index, unsigned>& Loads() {
    static std::map<std::type_index, unsigned> loads;
    return loads;
}
struct Held_Look {
    std::function<void(Form&)> action;
    bool sizes;
};
// The looks held per window type, and the types created, since the fresh start.
std::map<std::type_index, std::vector<Held_Look>>& Held() {
    static std::map<std::type_index, std::vector<Held_Look>> held;
    return held;
}
std::set<std::type_index>& Created() {
    static std::set<std::type_index> created;
    return created;
}
}  // namespace

namespace detail {
bool Holding_Back() { return holding_back; }

void Run_Deferred(std::type_index t) {
    ++Loads()[t];
    // A window created again takes the look the program holds for it; the first
    // one takes it from what was kept below, in order with the rest.
    if (!Created().insert(t).second)
        if (Form* f = Find(t)) {
            const auto it = Held().find(t);
            if (it != Held().end())
                for (const Held_Look& look : std::vector(it->second)) Try([&] { f->Apply_Look(look.action, look.sizes); });
        }
    if (Window_Loaded)
        if (Form* f = Find(t)) Window_Loaded(*f);
    auto& all = Deferred_Windows();
    auto it = std::find_if(all.begin(), all.end(), [t](const Deferred& d) { return d.window.Type == t; });
    if (it != all.end()) {
        std::vector<std::function<void()>> actions = std::move(it->actions);
        all.erase(it);
        // Each setting stands on its own, as it did when it was read.
        for (const auto& a : actions) Try(a);
    }
    if (Window_Created)
        if (Form* f = Find(t)) Window_Created(*f);
}
}  // namespace detail

namespace {
// The first window an accessor under Unloaded_Window_Of noted (Held_Back_At).
std::optional<Unloaded_Window> reached;
}  // namespace

namespace detail {
void Note_Reached(const Unloaded_Window& w) {
    if (!reached) reached = w;
}
}  // namespace detail

namespace {
bool reaching_only = false;  // the access under Window_Reached uses nothing it reaches

std::optional<Unloaded_Window> First_Unloaded(const std::function<void()>& access, bool reach_only) {
    const bool before = holding_back, before_reach_only = reaching_only;
    std::optional<Unloaded_Window> outer = std::move(reached);
    reached.reset();
    holding_back = true;
    reaching_only = reach_only;
    const auto restore = [&] {
        holding_back = before;
        reaching_only = before_reach_only;
        std::optional<Unloaded_Window> mine = std::move(reached);
        reached = std::move(outer);
        return mine;
    };
    try {
        access();
    } catch (const Unloaded_Window& w) {
        std::optional<Unloaded_Window> noted = restore();
        return noted ? noted : w;  // a window noted before the throw came first
    } catch (...) {
        restore();
        throw;
    }
    return restore();
}
}  // namespace

namespace detail {
bool Reaching_Only() { return holding_back && reaching_only; }
}  // namespace detail

std::optional<Unloaded_Window> Unloaded_Window_Of(const std::function<void()>& access) {
    return First_Unloaded(access, false);
}

std::optional<Unloaded_Window> Window_Reached(const std::function<void()>& reach) {
    return First_Unloaded(reach, true);
}

Units_Loader& Kept_Units_Loader() {
    static Units_Loader loader = nullptr;
    return loader;
}

namespace detail {
void Create(std::type_index t, const std::function<void()>& create) {
    const auto& all = Deferred_Windows();
    const auto it = std::find_if(all.begin(), all.end(), [t](const Deferred& d) { return d.window.Type == t; });
    if (it == all.end() || !it->units || !Kept_Units_Loader()) return create();
    Kept_Units_Loader()(*it->units, create);
}
}  // namespace detail

void Defer_Until_Loaded(const Unloaded_Window& w, std::function<void()> action, std::optional<int> units) {
    auto& all = Deferred_Windows();
    auto it = std::find_if(all.begin(), all.end(), [&w](const Deferred& d) { return d.window.Type == w.Type; });
    // Settings of two unit systems do not wait together: the window takes the
    // earlier ones now, and this one too.
    if (it != all.end() && units && it->units && *it->units != *units) {
        w.Load();
        Try(action);
        return;
    }
    if (it == all.end()) it = all.insert(all.end(), Deferred{w, {}, std::nullopt});
    it->actions.push_back(std::move(action));
    if (units) it->units = units;
}

void Hold_Look(std::type_index t, std::function<void(Form&)> action, bool sizes) {
    Held()[t].push_back({std::move(action), sizes});
}

std::vector<std::function<void(Form&)>> Held_Looks(std::type_index t) {
    std::vector<std::function<void(Form&)>> out;
    const auto it = Held().find(t);
    if (it != Held().end())
        for (const Held_Look& look : it->second) out.push_back(look.action);
    return out;
}

bool Created_Since_Start(std::type_index t) { return Created().count(t) != 0; }

unsigned Deferred_Epoch(std::type_index t) {
    const auto it = Loads().find(t);
    return fresh_starts + (it == Loads().end() ? 0 : it->second);
}

bool Has_Deferred(std::type_index t) {
    const auto& all = Deferred_Windows();
    return std::any_of(all.begin(), all.end(), [t](const Deferred& d) { return d.window.Type == t; });
}

static void Remove(Form* f) {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [f](const Entry& e) { return e.form == f; }), r.end());
}

bool Form::Unload() {
    if (unloading_) return true;
    int cancel = 0;
    Guard([&] { Form_Unload(cancel); });
    if (cancel) return false;
    if (Window_Unloading) Window_Unloading(*this);
    unloading_ = true;
    for (Timer* t : Timers()) t->Set_Enabled(false);
    Remove(this);
    hide();
    deleteLater();
    return true;
}

std::vector<Form*> Loaded_Forms() {
    std::vector<Form*> out;
    for (auto& e : Registry()) out.push_back(e.form);
    return out;
}

void Unload_All() {
    Deferred_Windows().clear();
    Held().clear();
    Created().clear();
    ++fresh_starts;
    // Newest first, so windows that others created go before their creators.
    while (!Registry().empty()) {
        Form* f = Registry().back().form;
        int cancel = 0;
        Guard([&] { f->Form_Unload(cancel); });
        for (Timer* t : f->Timers()) t->Set_Enabled(false);
        Remove(f);
        f->hide();
        f->deleteLater();  // never deleted under a running handler of its own
    }
}

void Flush_Unloaded() {
    // The events still queued for the windows' controls go first: a control that is
    // destroyed with events pending searches the whole queue for them, and a queue
    // that no event loop has emptied (a script driving the windows) makes that slow.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace rt
