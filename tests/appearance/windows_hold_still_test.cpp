// Every window holds still on a laptop screen and on a larger one, at the default
// font, at 12 pt and at 14 pt, its body scrolled to the end where it scrolls: the
// description of each button, check box and option shown on the help line in
// turn, each page or panel its buttons show, each report box, and each Done or
// key that hides it again,
// leave the window's size, its place on the screen, its scroll position and the
// place and size of every control as they were. A panel that covers the window
// may hide what lies under it while it shows, but moves nothing; the main
// window's second column widens the window while a panel shows, and gives size
// and place back once it hides.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QRadioButton>
#include <QPointF>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <QTest>
#include <ostream>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "appearance/readable_support.h"
#include "common/report_box.h"
#include "appearance/window_names.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace {
namespace windows_hold_still_test {

// ------------------------------------------------------------ what is compared

// The window as the window system has it once the events under way have run.
void Settle(rt::Form& f, int rounds = 4) {
    for (int i = 0; i < rounds; ++i) {
        if (QLayout* l = f.layout()) l->activate();
        QCoreApplication::processEvents();
    }
}

QString Name_Of(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    return w->objectName() + (text.isEmpty() ? QString() : " \"" + text.left(30) + "\"");
}

// Where a window stands and how its controls lie.
struct Still {
    QRect window;
    int across = 0, down = 0;                // the scrolled body's position
    int down_most = 0;                       // and how far it scrolls
    struct Place {
        QPointer<QWidget> w;
        QString name;
        QRect r;  // on the window
    };
    std::vector<Place> places;  // every shown control

    static Still Of(rt::Form& f) {
        Still s;
        s.window = f.geometry();
        if (auto* body = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly)) {
            s.across = body->horizontalScrollBar()->value();
            s.down = body->verticalScrollBar()->value();
            s.down_most = body->verticalScrollBar()->maximum();
        }
        for (QWidget* w : f.findChildren<QWidget*>())
            if (!w->isWindow() && w->isVisibleTo(&f) && w != f.Help_Box)
                s.places.push_back({w, Name_Of(w), QRect(w->mapTo(&f, QPoint(0, 0)), w->size())});
        return s;
    }
};

std::string Rect_Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// What of the window is compared.
enum class Compared {
    Window,         // its size, place and scroll position only
    Shown_Controls, // and the controls that show both before and now (a page replaced)
    Every_Control,  // and every control that showed before
};

// Fails for what moved between `before` and now.
void Expect_Still(rt::Form& f, const Still& before, const std::string& after, Compared what = Compared::Every_Control) {
    const Still now = Still::Of(f);
    EXPECT_EQ(Rect_Text(now.window), Rect_Text(before.window)) << f.Name().toStdString() << " after " << after;
    EXPECT_EQ(now.across, before.across) << f.Name().toStdString() << " scrolled across after " << after;
    EXPECT_EQ(now.down, before.down) << f.Name().toStdString() << " scrolled down after " << after << " (of " << now.down_most << ", was of " << before.down_most << ")";
    if (what == Compared::Window) return;
    std::map<const QWidget*, QRect> places;
    for (const Still::Place& p : now.places) places[p.w] = p.r;
    int moved = 0;
    for (const Still::Place& p : before.places) {
        if (!p.w) continue;  // built anew (a list refilled)
        const auto it = places.find(p.w);
        if (it == places.end()) {
            if (what == Compared::Shown_Controls) continue;
            ADD_FAILURE() << f.Name().toStdString() << ": " << p.name.toStdString() << " hidden after " << after;
        } else if (it->second != p.r && ++moved <= 5) {
            ADD_FAILURE() << f.Name().toStdString() << ": " << p.name.toStdString() << " " << Rect_Text(p.r)
                          << " -> " << Rect_Text(it->second) << " after " << after;
        }
    }
    EXPECT_EQ(moved, 0) << f.Name().toStdString() << ": controls moved after " << after;
}

// The pointer resting on a control, as the window system tells it: it enters,
// then moves over it.
void Rest_On(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent enter(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &enter);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Whether the control shows a description of its own: buttons, check boxes and
// options that have one, and where the window describes other controls too,
// its boxes and options.
bool Described(const rt::Form& f, const QWidget* w) {
    if (auto* b = qobject_cast<const rt::CommandButton*>(w)) return !b->Description.isEmpty();
    if (auto* c = qobject_cast<const rt::CheckBox*>(w)) return !c->Description.isEmpty();
    if (auto* o = qobject_cast<const rt::OptionButton*>(w);
        o && (!o->Description.isEmpty() || !o->property("Description").toString().isEmpty()))
        return true;
    return !f.Other_Descriptions.isEmpty() && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QRadioButton*>(w));
}

// Rests the pointer on each shown control that may describe itself, in turn
// (on a page or panel, those it shows), then hides the help line; nothing moves.
// Returns how many descriptions showed.
int Walk_Descriptions(rt::Form& f, const std::string& where, const Still* walked = nullptr) {
    const Still before = Still::Of(f);
    int shown = 0;
    std::vector<QWidget*> controls;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || !Described(f, w)) continue;
        if (walked && std::any_of(walked->places.begin(), walked->places.end(),
                                  [w](const Still::Place& p) { return p.w == w; }))
            continue;
        controls.push_back(w);
    }
    for (QWidget* w : controls) {
        Rest_On(w);
        if (f.Help_Box && f.Help_Box->isVisibleTo(&f) && !f.Help_Box->text().isEmpty()) ++shown;
        Settle(f, 2);
        Expect_Still(f, before, where + "description of " + Name_Of(w).toStdString());
        if (::testing::Test::HasFailure()) return shown;
        f.Hide_Help();
    }
    Settle(f);
    Expect_Still(f, before, where + "the help line hidden");
    return shown;
}

// ------------------------------------------------------------ pages and panels

// A body that scrolls is scrolled to its end, as a user scrolls to a button at
// the bottom: a page, panel or report that shows leaves it there, and its Done
// gives that position back.
void Scroll_To_End(rt::Form& f) {
    if (auto* body = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly)) {
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        body->horizontalScrollBar()->setValue(body->horizontalScrollBar()->maximum());
    }
}

void Press(rt::Form& f, const char* name, int index = -1) {
    rt::CommandButton* b = index < 0 ? rt::Control<rt::CommandButton>(&f, QString::fromLatin1(name))
                                     : rt::Control_Element<rt::CommandButton>(&f, QString::fromLatin1(name), index);
    ASSERT_NE(b, nullptr) << f.Name().toStdString() << "." << name << "(" << index << ")";
    // Clicked with the mouse: the button takes the focus first, as a click gives it.
    f.activateWindow();
    b->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(b, Qt::LeftButton);
}

void Item(const char* name) {
    QAction* a = rt::the<Main>().Item(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

void Hide_Panel(rt::Form& f, const char* name) {
    QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << f.Name().toStdString() << "." << name;
    w->hide();
}

// A page or panel as its button shows it, and its Done (nothing for the pages
// that the next page replaces).
struct Page {
    const char* window;
    const char* name;
    void (*show)(rt::Form&);
    void (*back)(rt::Form&);
};

const Page Pages[] = {
    {"Main", "Print_Location", [](rt::Form&) { Item("Print_Head_Location"); },
     [](rt::Form& f) { Press(f, "Exit_Sel_Co_Name"); }},
    {"Main", "Company", [](rt::Form&) { Item("Co_Name"); }, [](rt::Form& f) { Press(f, "Command95"); }},
    {"Main", "Graph_Options", [](rt::Form&) { Item("Graph"); }, [](rt::Form& f) { Hide_Panel(f, "Graph_Options_Panel"); }},
    {"Main", "Tools_Options", [](rt::Form&) { Item("CheckTORVEL"); }, [](rt::Form& f) { Hide_Panel(f, "Frame8"); }},
    {"Form4", "Calculators", [](rt::Form& f) { Press(f, "Command35", 0); }, [](rt::Form& f) { Press(f, "Command91", 0); }},
    {"Form4", "Lambda_Fuel", [](rt::Form& f) { Press(f, "Command35", 1); }, [](rt::Form& f) { Press(f, "Command91", 1); }},
    {"Form4", "Port_Flow", [](rt::Form& f) { Press(f, "Command35", 3); }, [](rt::Form& f) { Press(f, "Command91", 3); }},
    {"Form4", "Valve_Cam", [](rt::Form& f) { Press(f, "Command35", 5); }, [](rt::Form& f) { Press(f, "Command91", 5); }},
    {"Form4", "Mach_Helmholtz", [](rt::Form& f) { Press(f, "Command35", 6); }, [](rt::Form& f) { Press(f, "Command91", 6); }},
    {"Form4", "Exhaust_Header", [](rt::Form& f) { Press(f, "Command35", 7); }, [](rt::Form& f) { Press(f, "Command91", 7); }},
    {"Form4", "Injectors", [](rt::Form& f) { Press(f, "Command35", 8); }, [](rt::Form& f) { Press(f, "Command91", 8); }},
    {"Form4", "Flow_Bench", [](rt::Form& f) { Press(f, "Command35", 9); }, [](rt::Form& f) { Press(f, "Command91", 9); }},
    {"Form4", "Mass_Air", [](rt::Form& f) { Press(f, "Command35", 10); }, [](rt::Form& f) { Press(f, "Command91", 10); }},
    {"Form4", "Lift_Table", [](rt::Form& f) { Press(f, "Command87"); }, [](rt::Form& f) { Press(f, "Command92"); }},
    {"Form5", "Tooth_Counts", [](rt::Form& f) { Press(f, "Command29"); }, [](rt::Form& f) { Press(f, "Command28"); }},
    {"Form6", "Springs", [](rt::Form& f) { Press(f, "Command3"); }, nullptr},
    {"Form6", "CG_Roll_Over", [](rt::Form& f) { Press(f, "Command8"); }, nullptr},
    {"Form6", "Corners", [](rt::Form& f) { Press(f, "Command1"); }, nullptr},
    {"Form13", "Converter_Gears", [](rt::Form& f) { Press(f, "Command15"); }, [](rt::Form& f) { Press(f, "Command16"); }},
    {"Form13", "Gear_Details", [](rt::Form& f) { Press(f, "Command21"); }, [](rt::Form& f) { Press(f, "Command22"); }},
    {"Form13", "Nitrous_Stages", [](rt::Form& f) { Press(f, "Command11"); }, [](rt::Form& f) { Press(f, "Command9"); }},
    {"Form14", "VE_Table", [](rt::Form& f) { Press(f, "Command22"); }, [](rt::Form& f) { Press(f, "Command23"); }},
    {"Form14", "BSAC_Table", [](rt::Form& f) { Press(f, "Command25"); }, [](rt::Form& f) { Press(f, "Command26"); }},
};

// ------------------------------------------------------------ the table

struct Case {
    const char* window;
    int points;  // the font setting: 9 is the program's own fonts
    Screen_Size screen;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.window << " at " << c.points << " pt on " << c.screen.width << "x" << c.screen.height;
}

std::vector<Case> Cases() {
    std::vector<Case> out;
    static std::vector<std::string> names;
    if (names.empty())
        for (const QString& n : Window_Names()) names.push_back(n.toStdString());
    for (const Screen_Size screen : {Screen_Size{1366, 768}, Screen_Size{1920, 1080}})
        for (int points : {9, 12, 14})
            for (const std::string& n : names) out.push_back({n.c_str(), points, screen});
    return out;
}

std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.window) + (info.param.points == 9 ? std::string("_DefaultFont_") : "_" + std::to_string(info.param.points) + "pt_") +
           std::to_string(info.param.screen.width);
}

class Windows_Hold_Still : public Program_On_Set_Screen, public ::testing::WithParamInterface<Case> {};

TEST_P(Windows_Hold_Still, DescriptionsPagesAndPanels) {
    const Case c = GetParam();
    Start_On_Screen(c.screen);
    Use_Font_Size(c.points);
    const QString name = QString::fromLatin1(c.window);
    rt::Form* f = Window_Named(name);
    ASSERT_NE(f, nullptr) << c.window;
    f->Show();
    Settle(*f);
    const Still opened = Still::Of(*f);
    const int described = Walk_Descriptions(*f, std::string());
    if (f->Help_Box) {
        EXPECT_GT(described, 0) << c.window << ": no description showed on its help line";
    }

    for (const Page& p : Pages) {
        if (name != QLatin1String(p.window)) continue;
        const std::string where = std::string("[") + p.name + "] ";
        Scroll_To_End(*f);
        const Still before = Still::Of(*f);
        p.show(*f);
        Settle(*f);
        if (HasFailure()) return;
        // The main window's second column widens it while a panel shows.
        if (name != QLatin1String("Main")) Expect_Still(*f, before, where + "shown", Compared::Shown_Controls);
        if (HasFailure()) return;
        Walk_Descriptions(*f, where, &opened);
        if (HasFailure()) return;
        if (!p.back) continue;  // the next page replaces this one
        p.back(*f);
        Settle(*f);
        Expect_Still(*f, before, where + "Done");
        if (HasFailure()) return;
    }

    // Each report box shows a report over the window, and a key hides it again.
    for (rt::TextArea* box : f->findChildren<rt::TextArea*>()) {
        if (!Report_Box_Setup_Of(box)) continue;
        const std::string where = "[report " + box->objectName().toStdString() + "] ";
        Scroll_To_End(*f);
        const Still before = Still::Of(*f);
        Show_Report_Box(box, QStringLiteral("A report line\nAnother line\n"));
        Settle(*f);
        ASSERT_TRUE(box->isVisibleTo(f)) << where;
        Expect_Still(*f, before, where + "shown", Compared::Shown_Controls);
        if (HasFailure()) return;
        QTest::keyClick(box, Qt::Key_Space);
        Settle(*f);
        ASSERT_FALSE(box->isVisibleTo(f)) << where << "still shows after a key";
        Expect_Still(*f, before, where + "hidden by a key");
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Windows_Hold_Still, ::testing::ValuesIn(Cases()), Case_Name);

}  // namespace windows_hold_still_test
}  // namespace

namespace {
namespace windows_hold_still_test {

class Status_Line : public Program_On_Set_Screen {};

// A long file name in the main window's status line neither widens the window
// nor moves its menu rows; the line keeps the whole name as its text.
TEST_F(Status_Line, LongFileNameKeepsTheMainWindowStill) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    Settle(m);
    const Still before = Still::Of(m);
    const QString name = QStringLiteral("Parameter File -- /home/user/engines/a very long folder name/") +
                         QString(60, QLatin1Char('x')) + QStringLiteral(".prm");
    m.Label8->Set_Caption(name);
    Settle(m);
    Expect_Still(m, before, "a long file name in the status line");
    EXPECT_EQ(m.Label8->text(), name);
    EXPECT_LE(m.Label8->geometry().right(), m.width());
}

}  // namespace windows_hold_still_test
}  // namespace
