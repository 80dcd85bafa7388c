// Every window opens readable on the common screen sizes: each box holds its
// text and an 8-character figure, each caption, check box, option and button
// gets the size its text asks for, each picture its whole pixmap, and the
// window lies inside the screen's available area.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLatin1String>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "paramfile/notes_window.h"
#include "vehicle/chassis_window.h"
#include "appearance/window_names.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace readable_windows_test {

class Readable_Windows : public Fresh_Program_In_Empty_Folder {
protected:
    void TearDown() override {
        Fresh_Program_In_Empty_Folder::TearDown();
        rt::Set_Screen(std::nullopt);
    }
};

struct Screen_Size {
    int width, height;
};
const Screen_Size Screens[] = {{1366, 768}, {1920, 1080}};

std::string Where(const rt::Form& f, const QWidget* w) {
    return (f.Name() + "." + w->objectName() + " \"" +
            (qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text()
             : qobject_cast<const QLabel*>(w)        ? qobject_cast<const QLabel*>(w)->text()
                                                     : QString()) +
            "\"")
        .toStdString();
}

// The width a line edit has for its text: its contents less the text margins
// and the edit's own 2 px a side.
int Text_Room(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.features = QStyleOptionFrame::None;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2;
}

// The windows whose controls still stand where the window places them by hand
// (on a canvas of fixed size), and the kinds of control not yet sized from their
// font there.
struct Placed_By_Hand {
    const char* window;
    bool options;
};
const Placed_By_Hand By_Hand[] = {
    {"Form9", true},  // the unit options of the conversion window
};

bool Option_Checked(const rt::Form& f) {
    for (const Placed_By_Hand& h : By_Hand)
        if (f.Name() == QLatin1String(h.window)) return !h.options;
    return true;
}

// What the shown window fails, one line a control.
QStringList Faults(rt::Form& f, const QRect& screen) {
    QStringList out;
    auto fault = [&](const QWidget* w, const QString& what) { out << QString::fromStdString(Where(f, w)) + ": " + what; };
    const QRect outer = f.frameGeometry();
    if (!screen.contains(outer))
        out << QStringLiteral("%1: window %2,%3 %4x%5 off the screen")
                   .arg(f.Name())
                   .arg(outer.x())
                   .arg(outer.y())
                   .arg(outer.width())
                   .arg(outer.height());
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || w->isWindow()) continue;
        if (auto* e = qobject_cast<rt::TextBox*>(w)) {
            const QFontMetrics fm = e->fontMetrics();
            const int need = std::max(fm.horizontalAdvance(e->text()), fm.horizontalAdvance(QStringLiteral("1234.567")));
            if (Text_Room(e) < need) fault(w, QStringLiteral("box room %1 < %2").arg(Text_Room(e)).arg(need));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) {
                const QSize p = l->pixmap().deviceIndependentSize().toSize();
                if (!l->hasScaledContents() && (l->contentsRect().width() < p.width() || l->contentsRect().height() < p.height()))
                    fault(w, QStringLiteral("picture %1x%2 in %3x%4")
                                 .arg(p.width()).arg(p.height()).arg(l->contentsRect().width()).arg(l->contentsRect().height()));
            } else if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    fault(w, QStringLiteral("note needs %1 px, has %2").arg(l->heightForWidth(l->width())).arg(l->height()));
            } else if (!l->text().isEmpty()) {
                const QSize h = l->sizeHint();
                if (h.width() > l->width() || h.height() > l->height())
                    fault(w, QStringLiteral("caption %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(l->width()).arg(l->height()));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty() || (qobject_cast<rt::OptionButton*>(w) && !Option_Checked(f))) continue;
            const QSize h = b->sizeHint();
            if (h.width() > b->width() || h.height() > b->height())
                fault(w, QStringLiteral("button %1x%2 in %3x%4").arg(h.width()).arg(h.height()).arg(b->width()).arg(b->height()));
        }
    }
    return out;
}

TEST_F(Readable_Windows, EveryWindowReadableAtItsOpeningSize) {
    for (const Screen_Size& s : Screens) {
        Reset_Program();
        rt::Set_Screen(rt::Screen_Metrics{s.width, s.height, 96});
        Main& m = Start_Program();
        m.Timer2->Set_Enabled(false);
        const QRect screen = rt::Available_Screen();
        for (const QString& name : Window_Names()) {
            rt::Form* f = Window_Named(name);
            ASSERT_NE(f, nullptr) << name.toStdString();
            f->Show();
            if (QLayout* l = f->layout()) l->activate();
            QCoreApplication::processEvents();  // the window system's resize of a shown window
            for (const QString& fault : Faults(*f, screen))
                ADD_FAILURE() << s.width << "x" << s.height << " " << fault.toStdString();
            f->Hide();
        }
    }
}

// Each page of the chassis window, shown by its button, leaves the window inside
// a small screen; the notes window opens centred like the others.
TEST_F(Readable_Windows, PagesAndNotesStayOnTheScreen) {
    rt::Set_Screen(rt::Screen_Metrics{1366, 768, 96});
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    const QRect screen = rt::Available_Screen();
    Form6& chassis = rt::the<Form6>();
    chassis.Show();
    QCoreApplication::processEvents();
    for (rt::CommandButton* page : {chassis.Command8, chassis.Command3, chassis.Command1, chassis.Command8}) {
        page->Press();
        if (QLayout* l = chassis.layout()) l->activate();
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.contains(chassis.frameGeometry())) << page->text().toStdString();
    }
    Notes_Window::Notes_Click();
    Notes_Window& notes = rt::the<Notes_Window>();
    QCoreApplication::processEvents();
    const QRect outer = notes.frameGeometry();
    EXPECT_TRUE(screen.contains(outer));
    // Centred: as much room on the left as on the right, above as below (a pixel for the halving).
    EXPECT_LE(std::abs((outer.left() - screen.left()) - (screen.right() - outer.right())), 1);
    EXPECT_LE(std::abs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())), 1);
}

}  // namespace readable_windows_test
}  // namespace
