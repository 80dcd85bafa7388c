#include "runtime/covering.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "runtime/form.h"
#include "runtime/keyboard.h"

namespace rt {

namespace {

// The place of w in the window's coordinates.
QRect In_Window(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The place of a frame's caption in the window's coordinates (empty when it has none).
QRect Caption_Of(const QGroupBox* g, const QWidget* window) {
    if (g->title().isEmpty()) return {};
    const QFontMetrics fm = g->fontMetrics();
    return QRect(g->mapTo(window, QPoint(0, 0)), QSize(fm.horizontalAdvance(g->title()) + 12, fm.height()));
}

// Whether `low` is drawn under `high`: of the two children of their nearest
// common holder that lead to them, low's comes first in the stacking order.
bool Drawn_Under(const QWidget* low, const QWidget* high) {
    std::vector<const QWidget*> high_chain;
    for (const QWidget* p = high; p; p = p->parentWidget()) high_chain.push_back(p);
    const QWidget* low_child = low;
    for (const QWidget* p = low->parentWidget(); p; low_child = p, p = p->parentWidget()) {
        const auto at = std::find(high_chain.begin(), high_chain.end(), p);
        if (at == high_chain.end()) continue;
        if (at == high_chain.begin()) return false;  // high holds low
        const QWidget* high_child = *(at - 1);
        const QObjectList& kids = p->children();
        const auto li = std::find(kids.begin(), kids.end(), low_child);
        const auto hi = std::find(kids.begin(), kids.end(), high_child);
        return li < hi;
    }
    return false;
}

// Whether `outer` is w or holds it.
bool Within(const QWidget* w, const QWidget* outer) { return w == outer || outer->isAncestorOf(w); }

// What of `part` can lie over w, in the window's coordinates: the part's place,
// cut by each holder of the part that does not hold w too (the view of a
// scrolled body clips a part laid on the body for the controls outside the body,
// such as the help line under it, but not for the body's own controls).
QRect Over(const QWidget* part, const QWidget* w, const QWidget* window) {
    QRect r = In_Window(part, window);
    for (const QWidget* p = part->parentWidget(); p && p != window && !p->isAncestorOf(w); p = p->parentWidget())
        r &= In_Window(p, window);
    return r;
}

}  // namespace

Covering::Covering(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("Covering"));
    window_->installEventFilter(this);
    // The control outside the parts that had the focus last: the opener of a
    // part that takes the focus before it shows (a report box).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now == window_ || now->window() != window_ || taken_.count(now)) return;
        for (const QPointer<QWidget>& p : parts_)
            if (p && !p->isHidden() && Within(now, p)) return;
        last_outside_ = now;
    });
}

void Covering::Add_Part(QWidget* part) {
    if (!part || Is_Part(part)) return;
    parts_.emplace_back(part);
    part->installEventFilter(this);
    if (!part->isHidden()) Update();
}

void Covering::Add_Group(const std::vector<QWidget*>& members) {
    std::vector<QPointer<QWidget>> group;
    for (QWidget* w : members)
        if (w) group.emplace_back(w);
    if (!group.empty()) groups_.push_back(std::move(group));
}

bool Covering::Is_Part(const QObject* o) const {
    return std::any_of(parts_.begin(), parts_.end(), [o](const QPointer<QWidget>& p) { return p == o; });
}

bool Covering::Is_Covered(const QWidget* w) const { return taken_.count(w) > 0; }

std::vector<QWidget*> Covering::Covered() const {
    std::vector<QWidget*> out;
    for (const auto& [key, t] : taken_)
        if (t.control) out.push_back(t.control);
    return out;
}

bool Covering::Shown_But_For_Parts(const QWidget* w) const {
    for (const QWidget* p = w; p && p != window_; p = p->parentWidget())
        if (p->isHidden() && !taken_.count(p)) return false;
    return true;
}

void Covering::Update_Later() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            Update();
        },
        Qt::QueuedConnection);
}

void Covering::Update() {
    if (changing_) {
        Update_Later();  // a change under way moved something: look again after it
        return;
    }
    changing_ = true;
    std::vector<QWidget*> shown;
    for (const QPointer<QWidget>& p : parts_)
        if (p && Shown_But_For_Parts(p)) shown.push_back(p);
    // What had the focus when a part showed, before the part took anything (its
    // opener), or the control outside the parts that had it last when the part
    // took the focus already; a part that no longer shows has no opener.
    for (auto it = focus_before_.begin(); it != focus_before_.end();)
        it = std::find(shown.begin(), shown.end(), it->first) == shown.end() ? focus_before_.erase(it) : std::next(it);
    for (QWidget* part : shown) {
        if (focus_before_.count(part)) continue;
        QWidget* had = window_->focusWidget();
        if (!had || had == window_ || Within(had, part) || taken_.count(had)) had = last_outside_;
        focus_before_[part] = had;
    }
    // The places count as the layouts will give them.
    for (QWidget* part : shown) {
        std::vector<QWidget*> chain;
        for (QWidget* p = part->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) chain.push_back(p);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (QLayout* l = (*it)->layout()) l->activate();
    }

    // The controls of the window: the frames, and the controls that hold none.
    std::vector<QWidget*> controls, frames;
    std::function<void(QWidget*)> collect = [&](QWidget* w) {
        for (QObject* o : w->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (!k || k->isWindow()) continue;
            if (auto* s = qobject_cast<QScrollArea*>(k)) {
                if (s->widget()) collect(s->widget());
            } else if (qobject_cast<QGroupBox*>(k)) {
                frames.push_back(k);
                collect(k);
            } else if (Holds_Controls(k)) {
                collect(k);
            } else if (!qobject_cast<QScrollBar*>(k)) {
                controls.push_back(k);
            }
        }
    };
    collect(window_);

    std::set<QWidget*> under;
    auto is_under = [&](QWidget* w, const QRect& r) { return !r.isEmpty() && r.intersects(In_Window(w, window_)); };
    for (QWidget* part : shown) {
        for (QWidget* w : controls)
            if (!Within(w, part) && !Is_Part(w) && Shown_But_For_Parts(w) && Drawn_Under(w, part) &&
                is_under(w, Over(part, w, window_)))
                under.insert(w);
        // A frame goes whole when the part lies over its caption. A part under
        // another stays as the program shows it: what it holds goes one by one.
        for (QWidget* f : frames) {
            if (Within(f, part) || Within(part, f) || Is_Part(f) || !Shown_But_For_Parts(f) || !Drawn_Under(f, part))
                continue;
            const QRect r = In_Window(f, window_);
            const QRect over = Over(part, f, window_);
            if (over.contains(r) || over.intersects(Caption_Of(static_cast<QGroupBox*>(f), window_))) under.insert(f);
        }
    }
    // A caption goes with its box, and a group with any of its members.
    std::vector<QWidget*> work(under.begin(), under.end());
    auto add = [&](QWidget* w) {
        if (w && !under.count(w) && !Is_Part(w) && Shown_But_For_Parts(w) &&
            std::none_of(shown.begin(), shown.end(), [w](QWidget* p) { return Within(p, w); }))
            under.insert(w), work.push_back(w);
    };
    while (!work.empty()) {
        QWidget* w = work.back();
        work.pop_back();
        if (auto* l = qobject_cast<QLabel*>(w)) add(l->buddy());
        for (QWidget* c : controls)
            if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy() == w) add(l);
        for (const auto& group : groups_)
            if (std::any_of(group.begin(), group.end(), [w](const QPointer<QWidget>& m) { return m && Within(w, m); }))
                for (const QPointer<QWidget>& m : group) add(m);
    }
    // A frame all of whose controls are covered goes whole (no empty caption stays).
    for (QWidget* f : frames) {
        if (under.count(f) || Is_Part(f) || !Shown_But_For_Parts(f)) continue;
        bool any = false, all = true;
        for (QWidget* c : controls)
            if (f->isAncestorOf(c) && Shown_But_For_Parts(c)) any = true, all = all && under.count(c);
        if (any && all && std::none_of(shown.begin(), shown.end(), [f](QWidget* p) { return Within(p, f); }))
            under.insert(f);
    }

    // What no part covers any more comes back; what a part covers now goes.
    std::vector<QWidget*> back;
    for (const auto& [key, t] : taken_)
        if (!t.control || !under.count(t.control)) back.push_back(const_cast<QWidget*>(key));
    for (QWidget* key : back) Give_Back(key);
    for (QWidget* w : under)
        if (!taken_.count(w)) Cover(w);
    changing_ = false;
}

void Covering::Cover(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    taken_[w] = Taken{w, p.retainSizeWhenHidden()};
    if (!p.retainSizeWhenHidden()) {
        p.setRetainSizeWhenHidden(true);  // the layout keeps its place
        w->setSizePolicy(p);
    }
    connect(w, &QObject::destroyed, this, [this, w] { taken_.erase(w); });
    w->installEventFilter(this);
    w->hide();
}

void Covering::Give_Back(QWidget* key) {
    const auto it = taken_.find(key);
    if (it == taken_.end()) return;
    const Taken t = it->second;
    taken_.erase(it);
    if (!t.control) return;
    QWidget* w = t.control;
    w->removeEventFilter(this);
    disconnect(w, &QObject::destroyed, this, nullptr);
    w->show();
    if (!t.kept_place) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(false);
        w->setSizePolicy(p);
    }
}

bool Covering::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (watched == window_) {
        if (type == QEvent::Resize || type == QEvent::LayoutRequest) Update_Later();
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    // The program shows a control that a part covers: it stays out of reach
    // until the part hides.
    if (type == QEvent::Show && !changing_ && taken_.count(w) && !Is_Part(w)) {
        changing_ = true;
        w->hide();
        changing_ = false;
        return false;
    }
    if (!Is_Part(watched)) return false;
    switch (type) {
    case QEvent::Show: {
        if (e->spontaneous()) break;
        Update();  // notes what had the focus before the part showed
        // The focus goes to the part's first stop (the part itself when it has
        // none), whatever held it before: the keys reach what the part shows.
        // The scrolled body stays where the user left it.
        if (QWidget* first = First_Stop_Of_Part(w, window_)) {
            Focus_In_Place(first, Qt::TabFocusReason);
            break;
        }
        Focus_In_Place(w, Qt::OtherFocusReason);
        // What showed the part may go on to show its controls: once that is done,
        // the focus goes on to its first stop, if it still rests on the part.
        QMetaObject::invokeMethod(
            this,
            [this, part = QPointer<QWidget>(w)] {
                if (!part || part->isHidden() || window_->focusWidget() != part) return;
                if (QWidget* first = First_Stop_Of_Part(part, window_); first && first != part)
                    Focus_In_Place(first, Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
        break;
    }
    case QEvent::Hide: {
        if (e->spontaneous() || !w->isHidden()) break;  // the window hides, or a holder of the part
        QWidget* f = window_->focusWidget();
        const bool had = !f || f == window_ || Within(f, w) || !f->isVisibleTo(window_);
        QPointer<QWidget> before;
        if (const auto it = focus_before_.find(w); it != focus_before_.end()) {
            before = it->second;
            focus_before_.erase(it);
        }
        Update();
        // The focus goes back to what opened the part, or to the window when that
        // is gone (or out of reach).
        if (had) {
            if (before && before != window_ && before->isVisibleTo(window_) && before->isEnabled() &&
                !taken_.count(before))
                Focus_In_Place(before, Qt::OtherFocusReason);  // the body's place is given back
            else
                Focus_Window(window_, true);
        }
        break;
    }
    case QEvent::ZOrderChange: {
        Update();
        // A part raised as it shows (over a part that lay over it and held its
        // controls) had no stop to take the focus to: it takes it now.
        if (w->isHidden() || window_->focusWidget() != w) break;
        if (QWidget* first = First_Stop_Of_Part(w, window_); first && first != w)
            Focus_In_Place(first, Qt::TabFocusReason);
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (!w->isHidden()) Update();
        break;
    default:
        break;
    }
    return false;
}

// ------------------------------------------------------------ the window's parts

void Form::Declare_Part(QWidget* part) {
    if (!covering_) covering_ = new Covering(this);
    covering_->Add_Part(part);
    Keep_Scroll_Across(part);
}

void Form::Declare_Group(const std::vector<QWidget*>& members) {
    if (!covering_) covering_ = new Covering(this);
    covering_->Add_Group(members);
}

void Form::Declare_Page(QWidget* page) {
    if (page && !Is_Page(page)) pages_.emplace_back(page);
}

bool Form::Is_Page(const QWidget* w) const {
    return std::any_of(pages_.begin(), pages_.end(), [w](const QPointer<QWidget>& p) { return p == w; });
}

}  // namespace rt
