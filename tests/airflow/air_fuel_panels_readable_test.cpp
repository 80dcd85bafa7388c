// Every panel of the air / fuel window, shown by its own buttons on a small and
// a large screen, is readable: each box holds its text and an 8-character
// figure, each caption and button gets the size its text asks for, no two
// controls overlap (a shown panel covers what lies beneath it), no panel leaves
// an empty band taller than a row, and the window opens centred inside the
// screen.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "appearance/readable_support.h"
#include "test_support.h"

namespace {
namespace air_fuel_panels_readable_test {

class Air_Fuel_Panels : public Program_On_Set_Screen {};


std::string Where(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const auto* l = qobject_cast<const QLabel*>(w);
    const auto* g = qobject_cast<const QGroupBox*>(w);
    const QString text = b ? b->text() : l ? l->text() : g ? g->title() : QString();
    QString index;
    if (w->property("Index").isValid()) index = QStringLiteral("(%1)").arg(w->property("Index").toInt());
    return (w->objectName() + index + " \"" + text + "\"").toStdString();
}

// The shown controls of the window that lack the room their font and content ask for.
QStringList Size_Faults(const rt::Form& f) {
    QStringList out;
    auto fault = [&](const QWidget* w, const QString& what) { out << QString::fromStdString(Where(w)) + ": " + what; };
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || w->isWindow()) continue;
        if (auto* e = qobject_cast<rt::TextBox*>(w)) {
            const int need = Box_Need(e);
            if (Text_Room(e) < need) fault(w, QStringLiteral("box room %1 < %2").arg(Text_Room(e)).arg(need));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) {
                const QSize p = l->pixmap().deviceIndependentSize().toSize();
                if (!l->hasScaledContents() &&
                    (l->contentsRect().width() < p.width() || l->contentsRect().height() < p.height()))
                    fault(w, QStringLiteral("picture %1x%2 in %3x%4")
                                 .arg(p.width())
                                 .arg(p.height())
                                 .arg(l->contentsRect().width())
                                 .arg(l->contentsRect().height()));
            } else if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    fault(w, QStringLiteral("note needs %1 px, has %2").arg(l->heightForWidth(l->width())).arg(l->height()));
            } else if (!l->text().isEmpty()) {
                const QSize h = l->sizeHint();
                if (h.width() > l->width() || h.height() > l->height())
                    fault(w, QStringLiteral("caption %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(l->width()).arg(l->height()));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const QSize h = b->sizeHint();
            if (h.width() > b->width() || h.height() > b->height())
                fault(w, QStringLiteral("button %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(b->width()).arg(b->height()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The frame's caption within the frame.
            const int need = g->fontMetrics().horizontalAdvance(g->title()) + 8;
            if (!g->title().isEmpty() && need > g->width())
                fault(w, QStringLiteral("frame caption %1 in %2").arg(need).arg(g->width()));
        }
    }
    return out;
}

// Widgets that only hold others (their children are the controls).
bool Is_Container(const QWidget* w) {
    return qobject_cast<const rt::Form*>(w) || qobject_cast<const QGroupBox*>(w) ||
           w->metaObject() == &QWidget::staticMetaObject;
}

// Two shown controls of one container that overlap, unless the upper one is a
// shown panel that paints its whole background over what it covers.
QStringList Overlaps(const Form4& f, const std::vector<const QWidget*>& covers) {
    QStringList out;
    auto covering = [&](const QWidget* w) {
        return std::find(covers.begin(), covers.end(), w) != covers.end() &&
               (w->autoFillBackground() || qobject_cast<const QPlainTextEdit*>(w));
    };
    std::vector<const QWidget*> parents = {&f};
    for (const QWidget* w : f.findChildren<QWidget*>())
        if (w->isVisibleTo(&f) && Is_Container(w)) parents.push_back(w);
    for (const QWidget* p : parents) {
        // Children in stacking order, lowest first.
        std::vector<const QWidget*> kids;
        for (const QObject* o : p->children())
            if (auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(&f)) kids.push_back(w);
        for (size_t i = 0; i < kids.size(); ++i)
            for (size_t j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()) && !covering(kids[j]))
                    out << QString::fromStdString(Where(kids[i]) + " and " + Where(kids[j]) + " overlap");
    }
    return out;
}

// Controls beneath a shown panel that it covers only in part: an end of them
// shows beside the panel's edge. A frame counts by its caption.
QStringList Cut_Beneath(const Form4& f, const std::vector<const QWidget*>& shown) {
    QStringList out;
    for (const QWidget* panel : shown) {
        const QWidget* host = panel->parentWidget();
        const QRect over = panel->geometry();
        const QObjectList& layers = host->children();
        for (const QObject* o : layers) {
            if (o == panel) break;  // only what lies beneath it
            auto* layer = qobject_cast<const QWidget*>(o);
            if (!layer || !layer->isVisibleTo(&f)) continue;
            std::vector<const QWidget*> controls = {layer};
            for (const QWidget* w : layer->findChildren<QWidget*>()) controls.push_back(w);
            for (const QWidget* w : controls) {
                if (!w->isVisibleTo(&f) || w->metaObject() == &QWidget::staticMetaObject) continue;
                QRect r(w->mapTo(host, QPoint(0, 0)), w->size());
                if (auto* g = qobject_cast<const QGroupBox*>(w)) {
                    if (g->title().isEmpty()) continue;
                    r.setSize(QSize(g->fontMetrics().horizontalAdvance(g->title()) + 12, g->fontMetrics().height()));
                } else if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QLabel*>(w) &&
                           !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QComboBox*>(w)) {
                    continue;
                }
                if (over.intersects(r) && !over.contains(r))
                    out << QString::fromStdString(Where(w) + " shows in part beside " + Where(panel));
            }
        }
    }
    return out;
}

// The tallest row of a panel: its tallest box or button.
int Row_Height(const QWidget* panel) {
    int row = 0;
    for (const QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisibleTo(panel) && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)))
            row = std::max(row, w->height());
    return row;
}

// The empty vertical bands of a shown panel taller than one of its rows: from
// under its caption to its bottom edge, what no control placed in it covers.
QStringList Empty_Bands(const QGroupBox* panel) {
    std::vector<std::pair<int, int>> spans;
    for (const QWidget* w : panel->findChildren<QWidget*>()) {
        // A control hidden under a panel above keeps its place in the layout.
        const bool placed = w->isVisibleTo(panel) || (w->isHidden() && w->sizePolicy().retainSizeWhenHidden() &&
                                                      w->parentWidget()->isVisibleTo(panel));
        // A table hidden whole under a panel above (with its headings) keeps its place too.
        const bool covered_group = w->isHidden() && w->sizePolicy().retainSizeWhenHidden();
        if (!placed || (w->metaObject() == &QWidget::staticMetaObject && !covered_group)) continue;
        const QPoint top = w->mapTo(panel, QPoint(0, 0));
        spans.push_back({top.y(), top.y() + w->height()});
    }
    std::sort(spans.begin(), spans.end());
    const int row = Row_Height(panel);
    QStringList out;
    int reached = panel->contentsRect().top();
    auto gap = [&](int until) {
        if (until - reached > row)
            out << QStringLiteral("%1: empty band of %2 px at %3 (a row is %4)")
                       .arg(panel->title())
                       .arg(until - reached)
                       .arg(reached)
                       .arg(row);
    };
    for (const auto& [from, to] : spans) {
        gap(from);
        reached = std::max(reached, to);
    }
    gap(panel->height());
    return out;
}

// How a panel is reached: the buttons pressed, in this order, from the window as
// the menu opens it. Each step names a button and its index (-1: none).
struct Step {
    const char* button;
    int index;
};
struct Panel_Case {
    rt::Frame* Form4::*panel;
    std::vector<Step> steps;
    // The panels shown in the end, the panel itself last.
    std::vector<rt::Frame* Form4::*> shown;
};

const std::vector<Panel_Case>& Panel_Cases() {
    static const std::vector<Panel_Case> cases = {
        {&Form4::Frame1, {}, {}},
        {&Form4::Frame18, {{"Command35", 1}}, {&Form4::Frame18}},
        {&Form4::Frame10, {{"Command35", 0}}, {&Form4::Frame10}},
        {&Form4::Frame15, {{"Command35", 3}}, {&Form4::Frame15}},
        {&Form4::Frame12, {{"Command35", 5}}, {&Form4::Frame12}},
        {&Form4::Frame7, {{"Command35", 6}}, {&Form4::Frame7}},
        {&Form4::Frame2, {{"Command35", 7}}, {&Form4::Frame2}},
        {&Form4::Frame3, {{"Command35", 8}}, {&Form4::Frame3}},
        {&Form4::Frame11, {{"Command35", 9}}, {&Form4::Frame11}},
        {&Form4::Frame13, {{"Command35", 10}}, {&Form4::Frame13}},
        {&Form4::Frame8, {{"Command50", 2}}, {&Form4::Frame8}},
        {&Form4::Frame8, {{"Command35", 9}, {"Command50", 1}}, {&Form4::Frame11, &Form4::Frame8}},
        {&Form4::Frame8, {{"Command35", 5}, {"Command50", 0}}, {&Form4::Frame12, &Form4::Frame8}},
        {&Form4::Frame16, {{"Command35", 5}, {"Command69", -1}}, {&Form4::Frame12, &Form4::Frame16}},
        {&Form4::Frame9, {{"Command35", 5}, {"Command71", 0}}, {&Form4::Frame12, &Form4::Frame9}},
        {&Form4::Frame9, {{"Command35", 5}, {"Command111", 1}}, {&Form4::Frame12, &Form4::Frame9}},
        {&Form4::Frame17,
         {{"Command35", 5}, {"Command71", 1}, {"Command87", -1}},
         {&Form4::Frame12, &Form4::Frame9, &Form4::Frame17}},
    };
    return cases;
}

void Press(Form4& f, const Step& s) {
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>(QString::fromLatin1(s.button)))
        if (b->property("Index").isValid() ? b->property("Index").toInt() == s.index : s.index < 0) {
            ASSERT_TRUE(b->isVisibleTo(&f)) << s.button << " " << s.index << " is not on the screen";
            b->Press();
            return;
        }
    ADD_FAILURE() << "no button " << s.button << " " << s.index;
}

void Settle(Form4& f) {
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
}

TEST_F(Air_Fuel_Panels, EveryPanelShownByItsButtonsIsReadable) {
    for (const Screen_Size& s : Readable_Screens) {
        const QRect screen = Start_On_Screen(s);
        for (const Panel_Case& c : Panel_Cases()) {
            rt::Unload<Form4>();
            rt::Flush_Unloaded();
            ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AIRFUEL")));
            Form4& f = rt::the<Form4>();
            Settle(f);
            const QRect opened = f.frameGeometry();
            for (const Step& step : c.steps) Press(f, step), Settle(f);
            const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height) + " " +
                                   (f.*c.panel)->objectName().toStdString() + ": ";
            std::vector<const QWidget*> shown;
            for (rt::Frame* Form4::*p : c.shown) {
                EXPECT_TRUE((f.*p)->isVisible()) << at << (f.*p)->objectName().toStdString() << " not shown";
                shown.push_back(f.*p);
            }
            // The window opens inside the screen, centred, and keeps its place
            // and size when a panel is shown.
            EXPECT_TRUE(screen.contains(opened)) << at << "window off the screen";
            EXPECT_LE(std::abs((opened.left() - screen.left()) - (screen.right() - opened.right())), 1) << at;
            EXPECT_LE(std::abs((opened.top() - screen.top()) - (screen.bottom() - opened.bottom())), 1) << at;
            EXPECT_EQ(f.frameGeometry(), opened) << at << "the window moved or grew";
            for (const QString& fault : Size_Faults(f)) ADD_FAILURE() << at << fault.toStdString();
            for (const QString& fault : Overlaps(f, shown)) ADD_FAILURE() << at << fault.toStdString();
            for (const QString& fault : Cut_Beneath(f, shown)) ADD_FAILURE() << at << fault.toStdString();
            for (const QWidget* p : shown)
                for (const QString& fault : Empty_Bands(static_cast<const QGroupBox*>(p)))
                    ADD_FAILURE() << at << fault.toStdString();
        }
    }
}

// The report box covers the whole window, panels and all, while it is shown.
TEST_F(Air_Fuel_Panels, ReportCoversEveryPanel) {
    rt::Set_Screen(rt::Screen_Metrics{1366, 768, 96});
    Start_Program().Timer2->Set_Enabled(false);
    rt::Unload<Form4>();
    rt::Flush_Unloaded();
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("AIRFUEL")));
    Form4& f = rt::the<Form4>();
    Settle(f);
    // The mass air flow panel first: the cam panel covers the sub screen buttons.
    Press(f, {"Command35", 10});
    Press(f, {"Command35", 5});
    Settle(f);
    f.Command36->Press();  // "Text Rep A/F"
    Settle(f);
    ASSERT_TRUE(f.Text78->isVisible());
    const QRect report(f.Text78->mapTo(&f, QPoint(0, 0)), f.Text78->size());
    for (const QWidget* p : {static_cast<QWidget*>(f.Frame12), static_cast<QWidget*>(f.Frame13)}) {
        const QRect panel(p->mapTo(&f, QPoint(0, 0)), p->size());
        EXPECT_TRUE(report.contains(panel)) << p->objectName().toStdString();
    }
    EXPECT_TRUE(Overlaps(f, {f.Frame12, f.Frame13, f.Text78}).isEmpty());
}

}  // namespace air_fuel_panels_readable_test
}  // namespace
