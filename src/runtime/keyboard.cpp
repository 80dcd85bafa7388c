#include "runtime/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QWidget>
#include <Qt>
#include <algorithm>

#include "runtime/covering.h"
#include "runtime/form.h"

namespace rt {

namespace {

bool focus_in_place = false;  // Focus_In_Place is giving the focus

bool Takes_Tab(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isWindow() && w->isVisibleTo(window);
}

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
        case QEvent::Show: Opened(watched, e); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return Key_To_Hidden(watched, e);
        case QEvent::FocusIn: Into_View(watched, e); break;
        default: break;
        }
        return false;
    }

private:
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

    // A window that opens with no shown control holding the focus takes it in
    // its first stop.
    static void Opened(QObject* watched, QEvent* e) {
        if (e->spontaneous()) return;
        auto* f = qobject_cast<Form*>(watched);
        if (!f) return;
        QWidget* focus = f->focusWidget();
        if (focus && focus != f && focus->isEnabled() && focus->isVisibleTo(f)) return;
        if (QWidget* first = First_Stop(f)) first->setFocus(Qt::OtherFocusReason);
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

void Focus_Window(QWidget* window, bool in_place) {
    QWidget* to = First_Stop(window);
    if (!to) to = window;
    if (in_place) Focus_In_Place(to, Qt::OtherFocusReason);
    else to->setFocus(Qt::OtherFocusReason);
}

}  // namespace rt
