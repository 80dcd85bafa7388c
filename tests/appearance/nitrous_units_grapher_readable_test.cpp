// The nitrous, unit conversion and grapher windows and the gear window's
// tooth-count panel are readable on the common screen sizes: every wrapped note
// shows all its lines, every caption, option and button gets the size its text
// asks for, every picture lies whole inside its label and its frame, no two
// controls side by side cover each other, the tooth-count panel leaves no empty
// band taller than a row, and each window lies inside the screen's available
// area. The notes keep their lines also when the window is made as small as it
// allows.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "grapher/grapher_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/picture_box.h"
#include "appearance/readable_support.h"
#include "test_support.h"
#include "tools/unit_conversion_window.h"
#include "vehicle/gear_window.h"

namespace {
namespace nitrous_units_grapher_readable_test {

class Own_Windows_Readable : public Program_On_Set_Screen {};


// A window as the user opens it, and the panel of it that a button shows over
// the window (none: the window itself).
struct Opened {
    rt::Form* window;
    QWidget* panel;
};
struct Own_Window {
    const char* name;
    std::function<Opened(Main&)> open;
};

const Own_Window Own_Windows[] = {
    {"nitrous", [](Main&) { return Opened{&rt::the<Form17>(), nullptr}; }},
    {"unit conversion", [](Main&) { return Opened{&rt::the<Form9>(), nullptr}; }},
    // With the moveable grid lines on, so that the marker lines are seen.
    {"grapher",
     [](Main& m) {
         Form8& g = rt::the<Form8>();
         auto* lines = rt::Control<rt::CommandButton>(&m, QStringLiteral("Graph_Move_Grid"));
         EXPECT_NE(lines, nullptr);
         if (lines) lines->Press();
         EXPECT_TRUE(g.Picture3[0]->isVisibleTo(&g));
         return Opened{&g, nullptr};
     }},
    // The tooth-count panel, through its own button.
    {"gear tooth counts",
     [](Main&) {
         Form5& g = rt::the<Form5>();
         g.Show();
         g.Command29->Press();
         return Opened{&g, g.Frame8};
     }},
};

std::string Where(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text().left(40);
    return (w->window()->objectName() + "." + w->objectName() + " \"" + text + "\"").toStdString();
}

bool Is_Picture(const QWidget* w) {
    if (qobject_cast<const rt::PictureBox*>(w)) return true;
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->pixmap().isNull();
}

// Two controls that may share their place: a panel shown over what lies under
// it (it paints its own background and covers the other wholly), and the marker
// lines and logo that move over the plot picture.
bool May_Cover(const QWidget* upper, const QWidget* lower) {
    if (upper->autoFillBackground() && upper->geometry().contains(lower->geometry())) return true;
    return qobject_cast<const rt::PictureBox*>(upper->parentWidget()) != nullptr;
}

// What the shown window fails, one line a control, among the controls under root.
QStringList Faults(rt::Form& f, QWidget* root, const QRect& screen) {
    QStringList out;
    auto fault = [&](const QWidget* w, const QString& what) { out << QString::fromStdString(Where(w)) + ": " + what; };
    auto size_text = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    const QRect outer = f.frameGeometry();
    if (!screen.contains(outer))
        out << QStringLiteral("%1: window %2,%3 %4 off the screen")
                   .arg(f.Name())
                   .arg(outer.x())
                   .arg(outer.y())
                   .arg(size_text(outer.size()));
    std::vector<QWidget*> all = {root};
    for (QWidget* w : root->findChildren<QWidget*>()) all.push_back(w);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(&f) || w->isWindow()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) {
                const QSize p = l->pixmap().deviceIndependentSize().toSize();
                if (l->contentsRect().width() < p.width() || l->contentsRect().height() < p.height())
                    fault(w, QStringLiteral("picture %1 in %2").arg(size_text(p), size_text(l->contentsRect().size())));
            } else if (l->wordWrap() && !l->text().isEmpty()) {
                if (l->heightForWidth(l->width()) > l->height())
                    fault(w, QStringLiteral("note needs %1 px, has %2").arg(l->heightForWidth(l->width())).arg(l->height()));
            } else if (!l->text().isEmpty()) {
                if (l->sizeHint().width() > l->width() || l->sizeHint().height() > l->height())
                    fault(w, QStringLiteral("caption %1 in %2").arg(size_text(l->sizeHint()), size_text(l->size())));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                fault(w, QStringLiteral("button %1 in %2").arg(size_text(b->sizeHint()), size_text(b->size())));
        }
        if (Is_Picture(w) && w != root && !w->parentWidget()->rect().contains(w->geometry()))
            fault(w, QStringLiteral("picture at %1,%2 %3 past its frame %4")
                         .arg(w->x())
                         .arg(w->y())
                         .arg(size_text(w->size()), size_text(w->parentWidget()->size())));
        // Siblings side by side (a scroll area's own parts are no controls of the window).
        if (qobject_cast<QAbstractScrollArea*>(w)) continue;
        std::vector<QWidget*> shown;
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && c->isVisibleTo(&f)) shown.push_back(c);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)  // j is stacked above i
                if (shown[i]->geometry().intersects(shown[j]->geometry()) && !May_Cover(shown[j], shown[i]))
                    fault(shown[i], QStringLiteral("covered by %1").arg(QString::fromStdString(Where(shown[j]))));
    }
    return out;
}

// The empty bands of a panel: the heights from its top to its first control,
// between its controls, and from its last control to its bottom, where no
// control stands at any point across the panel; and the height of its tallest
// control (a row).
struct Bands {
    int widest_band = 0;
    int row = 0;
};
Bands Empty_Bands(QWidget* panel) {
    std::vector<std::pair<int, int>> spans;  // top, bottom (exclusive) in the panel
    Bands b;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel)) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        const int top = w->mapTo(panel, QPoint(0, 0)).y();
        spans.emplace_back(top, top + w->height());
        b.row = std::max(b.row, w->height());
    }
    std::sort(spans.begin(), spans.end());
    const QRect inside = panel->contentsRect();
    int reached = inside.top();
    for (const auto& [top, bottom] : spans) {
        b.widest_band = std::max(b.widest_band, top - reached);
        reached = std::max(reached, bottom);
    }
    b.widest_band = std::max(b.widest_band, inside.bottom() + 1 - reached);
    return b;
}

TEST_F(Own_Windows_Readable, AtTheirOpeningSizeAndAsSmallAsTheyGo) {
    for (const Screen_Size& s : Readable_Screens) {
        const QRect screen = Start_On_Screen(s);
        for (const Own_Window& own : Own_Windows) {
            const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height) + " " + own.name + ": ";
            const Opened o = own.open(rt::the<Main>());
            rt::Form& f = *o.window;
            f.Show();
            if (QLayout* l = f.layout()) l->activate();
            QCoreApplication::processEvents();  // the window system's resize of a shown window
            QWidget* root = o.panel ? o.panel : &f;
            for (const QString& fault : Faults(f, root, screen)) ADD_FAILURE() << at << fault.toStdString();

            // At least the size its layout asks for, its notes at their full height.
            if (const QLayout* l = f.layout()) {
                EXPECT_GE(f.width(), l->totalMinimumSize().width()) << at;
                EXPECT_GE(f.height(), l->totalMinimumSize().height()) << at;
                if (l->hasHeightForWidth()) {
                    EXPECT_GE(f.height(), l->totalHeightForWidth(f.width())) << at;
                }
            }
            if (o.panel) {
                const Bands b = Empty_Bands(o.panel);
                EXPECT_GT(b.row, 0) << at;
                EXPECT_LE(b.widest_band, b.row) << at << "an empty band of " << b.widest_band << " px";
            }

            // Made as small as the window lets the user make it.
            f.resize(f.minimumSize());
            if (QLayout* l = f.layout()) l->activate();
            QCoreApplication::processEvents();
            for (const QString& fault : Faults(f, root, screen))
                ADD_FAILURE() << at << "at its smallest: " << fault.toStdString();
            f.Hide();
        }
    }
}

}  // namespace nitrous_units_grapher_readable_test
}  // namespace
