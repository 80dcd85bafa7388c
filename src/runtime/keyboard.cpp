#include "runtime/keyboard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>
#include <Qt>
#include <algorithm>

#include "runtime/covering.h"
#include "runtime/form.h"

namespace rt {

namespace {

bool focus_in_place = false;  // Focus_In_Place is giving the focus
QPointer<QWidget> focus_kept;  // a box whose leave check took the focus back (Focus_Kept)

bool Takes_Tab(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isWindow() && w->isVisibleTo(window);
}

bool Inside(const QWidget* w, const QWidget* outer) { return w == outer || outer->isAncestorOf(w); }

bool Is_Declared_Part(const Form* f, const QWidget* w) {
    const Covering* c = f->Parts_Covering();
    if (!c) return false;
    const auto& parts = c->Parts();
    return std::any_of(parts.begin(), parts.end(), [w](const QPointer<QWidget>& p) { return p == w; });
}

class Keyboard_Watch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Hide: Hidden(watched, e); break;
        case QEvent::Show:
            Opened(watched, e);
            Page_Shown(watched, e);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return Key_To_Hidden(watched, e);
        case QEvent::FocusIn: Into_View(watched, e); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return Click_Refused(watched);
        default: break;
        }
        return false;
    }

private:
    // A page that shows while its window shows (its page button pressed) takes
    // the focus to its first box, as Tab brings it there (the box selects its
    // figure), unless the focus is in it already or in a part shown over the
    // window. The body stays where the user scrolled it.
    static void Page_Shown(QObject* watched, QEvent* e) {
        if (e->spontaneous() || !watched->isWidgetType()) return;
        auto* page = static_cast<QWidget*>(watched);
        if (page->isWindow()) return;
        auto* f = qobject_cast<Form*>(page->window());
        if (!f || !f->isVisible() || !f->Is_Page(page) || Held_In_Part(f)) return;
        QWidget* focus = f->focusWidget();
        if (focus && Inside(focus, page)) return;
        if (QWidget* to = First_Box_Of(page, f)) Focus_In_Place(to, Qt::TabFocusReason);
    }

    // The mouse pressed on a control of the window whose box has just kept the
    // focus (its leave check refused its figure): the click was to take the
    // focus elsewhere, and does nothing there.
    static bool Click_Refused(QObject* watched) {
        if (!focus_kept || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* window = focus_kept->window();
        return w->window() == window && window->focusWidget() == focus_kept && !Inside(w, focus_kept);
    }

    // A control that hides with the focus hands it on (declared parts hand it
    // back to their openers themselves).
    static void Hidden(QObject* watched, QEvent* e) {
        if (e->spontaneous() || !watched->isWidgetType()) return;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() || !w->isHidden()) return;  // its window hides, or a holder of it
        auto* f = qobject_cast<Form*>(w->window());
        if (!f || Is_Declared_Part(f, w)) return;
        QWidget* focus = f->focusWidget();
        // Not a key: the scrolled body stays where it is.
        if (focus && (focus == w || w->isAncestorOf(focus))) Focus_Window(f, true);
    }

    // A window that opens, first or again, takes the focus to its first box:
    // never to the button last pressed before it hid (Space or Enter would press
    // it again). Where a part shows over the window, the keys go to the part: the
    // focus stays in it, or goes to its first stop.
    //
    // What opened the window may go on to show its boxes (a catalogue its list):
    // once that is done, the focus the window took goes on to the first box, if
    // nothing has moved it meanwhile.
    //
    // The window is not the active one yet as it shows: the focus given now
    // reaches its control when the window system activates the window, and it
    // is the control's arrival all the same (a box selects its figure, so the
    // first key typed replaces it).
    static void Opened(QObject* watched, QEvent* e) {
        if (e->spontaneous()) return;
        auto* f = qobject_cast<Form*>(watched);
        if (!f) return;
        QWidget* to = Opening_Stop(f);
        Opening_Focus(f, to);
        QMetaObject::invokeMethod(
            f,
            [f = QPointer<Form>(f), to = QPointer<QWidget>(to)] {
                if (!f || !f->isVisible() || f->focusWidget() != to.data()) return;
                QWidget* now = Opening_Stop(f);
                if (now && now != to) Opening_Focus(f, now);
            },
            Qt::QueuedConnection);
    }

    // Gives `to` the focus as the window opens.
    static void Opening_Focus(Form* f, QWidget* to) {
        f->Note_Opening_Focus(to && !f->isActiveWindow() ? to : nullptr);
        if (to) to->setFocus(Qt::OtherFocusReason);
    }

    // Whether the window's focus is on a control of a part shown over it.
    static bool Held_In_Part(Form* f) {
        const Covering* c = f->Parts_Covering();
        QWidget* focus = f->focusWidget();
        if (!c || !focus) return false;
        for (const QPointer<QWidget>& p : c->Parts())
            if (p && p->isVisibleTo(f) && Inside(focus, p)) return focus->isEnabled() && focus->isVisibleTo(f);
        return false;
    }

    // Where the focus goes as a window opens: where it is, in a part shown over
    // the window; else to the first stop of a shown part; else the first box.
    static QWidget* Opening_Stop(Form* f) {
        if (Held_In_Part(f)) return f->focusWidget();
        if (const Covering* c = f->Parts_Covering())
            for (const QPointer<QWidget>& p : c->Parts())
                if (p && p->isVisibleTo(f))
                    if (QWidget* first = First_Stop_Of_Part(p, f)) return first;
        return First_Box(f);
    }

    // A key sent to a control its shown window does not show reaches nothing.
    static bool Key_To_Hidden(QObject* watched, QEvent* e) {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) return false;
        QWidget* window = w->window();
        auto* f = qobject_cast<Form*>(window);
        if (!f || !f->isVisible() || w->isVisibleTo(f)) return false;
        if (e->type() == QEvent::KeyPress && f->focusWidget() == w) Focus_Window(f);
        return true;
    }

    // The focus moved by a key into a scrolled body: the control comes into view.
    static void Into_View(QObject* watched, QEvent* e) {
        if (focus_in_place || !watched->isWidgetType()) return;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::MouseFocusReason || why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) return;
        for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
            auto* s = qobject_cast<QScrollArea*>(p);
            if (!s || !s->widget() || !s->widget()->isAncestorOf(w)) continue;
            if (auto* l = s->widget()->layout()) l->activate();  // the places as they will show
            s->ensureWidgetVisible(w);
            // A window that is fitting itself (its body just put in the scroll
            // area, a page grown) settles its sizes after the event under way:
            // the control is brought into view again then.
            QMetaObject::invokeMethod(
                s,
                [s, c = QPointer<QWidget>(w)] {
                    if (c && c->window()->focusWidget() == c && s->widget() && s->widget()->isAncestorOf(c)) s->ensureWidgetVisible(c);
                },
                Qt::QueuedConnection);
            return;
        }
    }
};

}  // namespace

void Focus_In_Place(QWidget* w, Qt::FocusReason why) {
    if (!w) return;
    const bool was = focus_in_place;
    focus_in_place = true;
    w->setFocus(why);
    focus_in_place = was;
}

void Watch_Keyboard() {
    static QPointer<Keyboard_Watch> watch;
    if (watch || !qApp) return;
    watch = new Keyboard_Watch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

QWidget* First_Stop(QWidget* window) {
    for (QWidget* n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain())
        if (window->isAncestorOf(n) && Takes_Tab(n, window)) return n;
    return nullptr;
}

bool Takes_Typing(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

QWidget* First_Box(QWidget* window) {
    QWidget* first = nullptr;
    for (QWidget* n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain()) {
        if (!window->isAncestorOf(n) || !Takes_Tab(n, window)) continue;
        if (Takes_Typing(n)) return n;
        if (!first) first = n;
    }
    return first;
}

QWidget* First_Stop_Of_Part(QWidget* part, QWidget* window) {
    if (Takes_Tab(part, window)) return part;
    QWidget* best = nullptr;
    QRect best_at;
    for (QWidget* c : part->findChildren<QWidget*>()) {
        if (!Takes_Tab(c, window)) continue;
        const QRect at(c->mapTo(part, QPoint(0, 0)), c->size());
        // One row: a control whose top lies above the middle of the best so far
        // stands on its row; on one row the left one comes first.
        const bool same_row = best && at.top() < best_at.center().y() && best_at.top() < at.center().y();
        if (!best || (same_row ? at.left() < best_at.left() : at.top() < best_at.top())) {
            best = c;
            best_at = at;
        }
    }
    return best;
}

QWidget* First_Box_Of(QWidget* page, QWidget* window) {
    QWidget* first = nullptr;
    for (QWidget* n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain()) {
        if (!page->isAncestorOf(n) || !Takes_Tab(n, window)) continue;
        if (Takes_Typing(n)) return n;
        if (!first) first = n;
    }
    return first;
}

void Focus_Kept(QWidget* keeper) {
    focus_kept = keeper;
    // Until the event under way has ended: the press that moved the focus (if
    // a press did) reaches its control after the check, in this same event.
    QMetaObject::invokeMethod(
        qApp, [k = QPointer<QWidget>(keeper)] {
            if (focus_kept == k) focus_kept = nullptr;
        },
        Qt::QueuedConnection);
}

bool Focus_Moves_To(QWidget* to) {
    QWidget* window = to->window();
    QWidget* had = window->focusWidget();
    if (!had || had == to) return true;
    // A control that takes no focus (a panel's frame) takes none now either: the
    // focus only leaves, and its holder's leave check runs all the same.
    if (to->focusPolicy() == Qt::NoFocus) had->clearFocus();
    else to->setFocus(Qt::MouseFocusReason);
    return window->focusWidget() != had;
}

void Focus_Window(QWidget* window, bool in_place) {
    QWidget* to = First_Box(window);
    if (!to) to = window;
    if (in_place) Focus_In_Place(to, Qt::OtherFocusReason);
    else to->setFocus(Qt::OtherFocusReason);
}

}  // namespace rt
