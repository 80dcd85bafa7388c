// Every window holds still on a laptop screen and on a larger one, at the default
// font, at 12 pt and at 14 pt, its body scrolled to the end where it scrolls: the
// pointer moved onto each button, check box and option and a little within it,
// through the window system as a mouse moves it (its description shows on the
// help line, whole and in view, and stays while the pointer is on the control),
// each page or panel its buttons show, each report box, and each Done or key
// that hides it again, and (at the default font and 12 pt) each button that
// computes pressed in turn, on the window and on each page,
// leave the window's size, its place on the screen, its scroll position and the
// place and size of every control as they were. A panel that covers the window
// may hide what lies under it while it shows, but moves nothing; the main
// window's second column widens the window while a panel shows, and gives size
// and place back once it hides.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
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
#include "runtime/covering.h"
#include "runtime/form.h"
#include "runtime/printer.h"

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

// Fails for what moved between `before` and now; returns how the window stands now.
Still Expect_Still(rt::Form& f, const Still& before, const std::string& after, Compared what = Compared::Every_Control) {
    Still now = Still::Of(f);
    EXPECT_EQ(Rect_Text(now.window), Rect_Text(before.window)) << f.Name().toStdString() << " after " << after;
    EXPECT_EQ(now.across, before.across) << f.Name().toStdString() << " scrolled across after " << after;
    EXPECT_EQ(now.down, before.down) << f.Name().toStdString() << " scrolled down after " << after << " (of " << now.down_most << ", was of " << before.down_most << ")";
    if (what == Compared::Window) return now;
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
    return now;
}

// The description a control shows on the help line, where the control names it.
QString Description_Of(const QWidget* w) {
    if (auto* b = qobject_cast<const rt::CommandButton*>(w)) return b->Description;
    if (auto* c = qobject_cast<const rt::CheckBox*>(w)) return c->Description;
    if (auto* o = qobject_cast<const rt::OptionButton*>(w); o && !o->Description.isEmpty()) return o->Description;
    return w->property("Description").toString();
}

// Whether the control shows a description of its own: buttons, check boxes and
// options that have one, and where the window describes other controls too,
// its boxes and options.
bool Described(const rt::Form& f, const QWidget* w) {
    if (qobject_cast<const rt::CommandButton*>(w) || qobject_cast<const rt::CheckBox*>(w) ||
        qobject_cast<const rt::OptionButton*>(w))
        if (!Description_Of(w).isEmpty()) return true;
    return !f.Other_Descriptions.isEmpty() && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QRadioButton*>(w));
}

// The part of the window the user sees of w: w's rectangle on the window, cut by
// every holder that clips it (a scrolled body's view).
QRect Seen_Of(const QWidget* w, const rt::Form& f) {
    QRect seen(w->mapTo(&f, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &f; p = p->parentWidget())
        seen &= QRect(p->mapTo(&f, QPoint(0, 0)), p->size());
    return seen & f.rect();
}

// The pointer moved by the window system (the cursor set, as a mouse moves it),
// to `at` on w.
void Point_At(QWidget* w, QPoint at) {
    QTest::mouseMove(w, at);
    QCoreApplication::processEvents();
}

// Only the window under test takes the pointer: the others are put away.
void Alone_On_Screen(rt::Form& f) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &f && top->isVisible()) top->hide();
    f.raise();
    f.activateWindow();
}

// The pointer off every window.
void Pointer_Away() {
    QCursor::setPos(QPoint(-1000, -1000));
    QCoreApplication::processEvents();
}

// A control that the user can bring under the pointer: scrolled into view.
void Into_View(rt::Form& f, QWidget* w) {
    if (auto* body = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly);
        body && body->widget()->isAncestorOf(w))
        body->ensureWidgetVisible(w, 0, 0);
    QCoreApplication::processEvents();
}

// Checks that the help line shows w's description whole and in view, above
// every part that shows.
void Expect_Description_Read(rt::Form& f, QWidget* w, const std::string& where) {
    const std::string name = f.Name().toStdString() + ": " + where + Name_Of(w).toStdString();
    QLabel* line = f.Help_Box;
    const QString expected = Description_Of(w);
    // A box the window may describe: where it does, its description is read too.
    if (expected.isEmpty() && !line->isVisibleTo(&f)) return;
    ASSERT_TRUE(line->isVisibleTo(&f)) << name << ": the help line does not show";
    if (!expected.isEmpty()) EXPECT_EQ(line->text(), expected) << name;
    else EXPECT_FALSE(line->text().isEmpty()) << name << ": the help line shows as an empty strip";
    const QRect placed(line->mapTo(&f, QPoint(0, 0)), line->size());
    EXPECT_EQ(Seen_Of(line, f), placed) << name << ": the help line " << Rect_Text(placed) << " is seen as "
                                        << Rect_Text(Seen_Of(line, f));
    EXPECT_GE(line->height(), line->heightForWidth(line->width())) << name << ": the description is cut";
    if (rt::Covering* c = f.Parts_Covering())
        for (const QPointer<QWidget>& part : c->Parts()) {
            if (!part || !part->isVisibleTo(&f) || part->isAncestorOf(line)) continue;
            const QRect over = Seen_Of(part, f);
            EXPECT_FALSE(over.intersects(placed))
                << name << ": " << part->objectName().toStdString() << " " << Rect_Text(over)
                << " lies over the help line " << Rect_Text(placed);
        }
}

// Moves the pointer onto each shown control that may describe itself, in turn
// (on a page or panel, those it shows), and a little within it, through the
// window system: the description shows whole and in view while the pointer is
// on the control, and nothing moves. Returns how many descriptions showed.
int Walk_Descriptions(rt::Form& f, const std::string& where, const Still* walked = nullptr) {
    Alone_On_Screen(f);
    auto* body = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"), Qt::FindDirectChildrenOnly);
    const QPoint scrolled = body ? QPoint(body->horizontalScrollBar()->value(), body->verticalScrollBar()->value()) : QPoint();
    int shown = 0;
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || !Described(f, w)) continue;
        if (walked && std::any_of(walked->places.begin(), walked->places.end(),
                                  [w](const Still::Place& p) { return p.w == w; }))
            continue;
        controls.push_back(w);
    }
    for (const QPointer<QWidget>& w : controls) {
        if (!w || !w->isVisibleTo(&f)) continue;
        Into_View(f, w);
        Settle(f, 2);
        const Still before = Still::Of(f);
        const QPoint centre = w->rect().center();
        const QWidget* under = f.childAt(w->mapTo(&f, centre));
        if (under != w && !w->isAncestorOf(under)) {
            ADD_FAILURE() << f.Name().toStdString() << ": " << where << Name_Of(w).toStdString() << " lies under "
                          << (under ? Name_Of(under).toStdString() : std::string("nothing"));
            return shown;
        }
        Point_At(w, centre);
        Point_At(w, centre + QPoint(w->width() > 4 ? 2 : 0, w->height() > 4 ? 1 : 0));
        if (f.Help_Box) {
            Expect_Description_Read(f, w, where);
            if (f.Help_Box->isVisibleTo(&f) && !f.Help_Box->text().isEmpty()) ++shown;
        }
        Settle(f, 2);
        Expect_Still(f, before, where + "description of " + Name_Of(w).toStdString());
        if (::testing::Test::HasFailure()) return shown;
    }
    Pointer_Away();
    f.Hide_Help();
    if (body) {
        body->horizontalScrollBar()->setValue(scrolled.x());
        body->verticalScrollBar()->setValue(scrolled.y());
    }
    Settle(f);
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

// ------------------------------------------------------------ presses

// The buttons that compute, show or print something: all but those that close
// the window, a part or the program.
bool Computes(const rt::CommandButton* b) {
    if (b->objectName() == QLatin1String("subend")) return false;
    const QString caption = b->text().remove(QLatin1Char('&')).trimmed();
    for (const char* leave : {"Quit", "Exit", "Close", "Done", "OK"})
        if (caption.startsWith(QLatin1String(leave), Qt::CaseInsensitive)) return false;
    return true;
}

// Presses each shown button of the window that computes and shows (on a page,
// those the page shows), in turn, its dialogs answered by the script, with the
// texts the window holds by then: no result moves a control or changes the
// window's size, place or scroll position. What a press lays over the window (a
// report, a panel) is put away again before the next press; a window it opens
// (the grapher) stays beside it.
void Press_Every_Button(rt::Form& f, const std::string& where, const Still* pressed = nullptr) {
    std::vector<QPointer<rt::CommandButton>> buttons;
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>()) {
        if (!b->isVisibleTo(&f) || !Computes(b)) continue;
        if (pressed && std::any_of(pressed->places.begin(), pressed->places.end(),
                                   [b](const Still::Place& p) { return p.w == b; }))
            continue;
        buttons.push_back(b);
    }
    rt::Covering* covering = f.Parts_Covering();
    const auto parts_shown = [&f, covering] {
        std::vector<QPointer<QWidget>> shown;
        if (covering)
            for (const QPointer<QWidget>& part : covering->Parts())
                if (part && part->isVisibleTo(&f)) shown.push_back(part);
        return shown;
    };
    Settle(f, 2);
    Still before = Still::Of(f);
    std::vector<QPointer<QWidget>> shown = parts_shown();
    for (const QPointer<rt::CommandButton>& b : buttons) {
        if (!b || !b->isVisibleTo(&f) || !b->isEnabled() || (covering && covering->Is_Covered(b))) continue;
        rt::Script().Start();
        const std::string name = where + "press of " + Name_Of(b).toStdString();
        b->Press();
        if (!f.isVisible()) {
            ADD_FAILURE() << f.Name().toStdString() << ": hidden by the " << name;
            return;
        }
        Settle(f, 2);
        Still now = Expect_Still(f, before, name, Compared::Shown_Controls);
        if (::testing::Test::HasFailure()) return;
        // What the press showed is put away; the window as it stands then is
        // compared with after the next press.
        bool put_away = false;
        for (const QPointer<QWidget>& part : parts_shown())
            if (std::find(shown.begin(), shown.end(), part) == shown.end()) part->hide(), put_away = true;
        if (put_away) {
            Settle(f, 1);
            now = Still::Of(f);
        }
        before = std::move(now);
    }
    Settle(f);
}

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

class Windows_Hold_Still : public Program_On_Set_Screen, public ::testing::WithParamInterface<Case> {
protected:
    // What a press prints stays in the test.
    rt::Recording_Printer printer;
    void SetUp() override {
        Program_On_Set_Screen::SetUp();
        rt::Set_Test_Printer(&printer);
    }
    void TearDown() override {
        Program_On_Set_Screen::TearDown();
        rt::Set_Test_Printer(nullptr);
    }
};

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
        // The buttons the page shows, pressed in turn.
        if (c.points != 14) Press_Every_Button(*f, where, &opened);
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

    // Every button that computes, pressed in turn with the window's own texts.
    if (c.points != 14) Press_Every_Button(*f, std::string());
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

#include <QFile>
#include <QIODevice>
#include <QMargins>
#include <QMoveEvent>
#include <QStyle>
#include <cstdlib>
#include <optional>

#include "airflow/air_fuel_window.h"
#include "grapher/grapher_window.h"

namespace {
namespace windows_hold_still_test {

// The label font (File > User Selectable Entry GUI Options) set to `points`.
void Use_Label_Size(int points) {
    Main& m = rt::the<Main>();
    m.Font_Name_Choice = QStringLiteral("MS Sans Serif");
    m.Font_Size_Choice = QString::number(points);
    m.Font_Bold_Choice = 0;
    m.Font_Italic_Choice = false;
    m.Set_Label_Font_All();
}

// A font change lays a window that shows out afresh: set back from 12 pt to
// 9 pt, the window takes the size it opens with at those fonts, or less (a body
// that scrolled at 12 pt and fits now may keep its scroll area's frame), not
// the larger size it had.
class Font_Set_Back : public Program_On_Set_Screen, public ::testing::WithParamInterface<const char*> {};

TEST_P(Font_Set_Back, TheWindowTakesTheSizeItOpensWith) {
    const QString name = QString::fromLatin1(GetParam());
    const QRect screen = Start_On_Screen({1366, 768});
    Use_Font_Size(12);
    rt::Form* f = Window_Named(name);
    ASSERT_NE(f, nullptr);
    f->Show();
    Settle(*f);
    const QSize at_12 = f->size();
    Use_Label_Size(9);
    Settle(*f);
    const QRect back = f->geometry();

    Start_On_Screen({1366, 768});
    Use_Font_Size(12);
    Use_Label_Size(9);
    f = Window_Named(name);
    f->Show();
    Settle(*f);
    const QSize fresh = f->size();
    const int frame = f->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f);
    EXPECT_LE(std::abs(back.width() - fresh.width()), frame)
        << "12 pt " << at_12.width() << "x" << at_12.height() << ", set back " << Rect_Text(back) << ", opened "
        << fresh.width() << "x" << fresh.height();
    // No taller: the grapher opens with the room its plot was given, which may
    // be more than its layout asks for.
    EXPECT_LE(back.height(), fresh.height() + frame)
        << "12 pt " << at_12.width() << "x" << at_12.height() << ", set back " << Rect_Text(back) << ", opened "
        << fresh.width() << "x" << fresh.height();
    EXPECT_TRUE(screen.contains(back)) << Rect_Text(back);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Font_Set_Back, ::testing::ValuesIn(Every_Window()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class Hold_Still_Beside : public Program_On_Set_Screen {};

// A graph file whose caption lines are long sets them on the grapher's captions
// whole; the grapher keeps its width and its controls their places.
TEST_F(Hold_Still_Beside, GrapherKeepsItsWidthAfterLongCaptions) {
    Start_On_Screen({1366, 768});
    Form8& g = rt::the<Form8>();
    g.Show();
    Settle(g);
    const Still before = Still::Of(g);
    const QString across = QStringLiteral("<--- Distance from the starting line to the far end of the strip, in feet");
    const QString down = QStringLiteral("<--- Height above the lowest point of the road, measured at every station");
    const QString path = dir.filePath(QStringLiteral("long_captions.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("xlow = 0\nxhigh = 100\nylow = 0\nyhigh = 100\nline = 10,10,90,10\n"
                "Caption1 = A graph whose captions run long\ncaption2 = " + across + "\ncaption4 = " + down + "\n")
                   .toUtf8());
    file.close();
    rt::Script().Start();
    rt::Script().Answer(path);
    g.Read->Press();
    Settle(g);
    EXPECT_EQ(g.Label3->Caption(), across);
    EXPECT_EQ(g.Label4->Caption(), down);
    Expect_Still(g, before, "a graph file with long captions");
}

// The gear window at 12 pt opens centred each time it opens, the window
// system's frame arriving after it shows.
TEST_F(Hold_Still_Beside, GearWindowAt12PtOpensCentredEachTime) {
    const QRect screen = Start_On_Screen({1366, 768});
    Use_Font_Size(12);
    const QMargins late(5, 29, 5, 5);
    rt::Form* f = Window_Named(QStringLiteral("Form5"));
    ASSERT_NE(f, nullptr);
    for (int opening = 1; opening <= 2; ++opening) {
        rt::Set_Window_Frame_For_Test(QMargins());  // not known yet when the window shows
        f->Show();
        Settle(*f);
        rt::Set_Window_Frame_For_Test(late);
        QMoveEvent moved(f->pos(), f->pos());
        QCoreApplication::sendEvent(f, &moved);
        Settle(*f);
        const QRect outer = f->geometry().marginsAdded(late);
        EXPECT_TRUE(screen.contains(outer)) << "opening " << opening << ": " << Rect_Text(outer);
        EXPECT_LE(std::abs((outer.left() - screen.left()) - (screen.right() - outer.right())), 1)
            << "opening " << opening << ": " << Rect_Text(outer);
        EXPECT_LE(std::abs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())), 1)
            << "opening " << opening << ": " << Rect_Text(outer);
        rt::Set_Window_Frame_For_Test(std::nullopt);
        f->Hide();
        Settle(*f);
    }
}

// The pointer crossing every button of the air/fuel window in turn, those
// without a description included: the help line shows the description of the
// button under the pointer, or hides where it has none; it is never an empty
// strip nor the description of a button the pointer has left.
TEST_F(Hold_Still_Beside, AirFuelHelpLineFollowsThePointerAcrossButtons) {
    Start_On_Screen({1366, 768});
    Form4& air = rt::the<Form4>();
    air.Show();
    Settle(air);
    Alone_On_Screen(air);
    int described = 0, undescribed = 0;
    for (rt::CommandButton* b : air.findChildren<rt::CommandButton*>()) {
        if (!b->isVisibleTo(&air)) continue;
        Into_View(air, b);
        Point_At(b, b->rect().center());
        Point_At(b, b->rect().center() + QPoint(2, 1));
        const std::string name = Name_Of(b).toStdString();
        if (b->Description.isEmpty()) {
            ++undescribed;
            EXPECT_FALSE(air.Help_Box->isVisibleTo(&air)) << name << ": the line shows \"" << air.Help_Box->text().toStdString() << "\"";
        } else {
            ++described;
            EXPECT_TRUE(air.Help_Box->isVisibleTo(&air)) << name;
            EXPECT_EQ(air.Help_Box->text(), b->Description) << name;
        }
    }
    Pointer_Away();
    EXPECT_GT(described, 10);
    EXPECT_GT(undescribed, 0);
}

}  // namespace windows_hold_still_test
}  // namespace
