// The keyboard reaches every command and nothing hidden: a part that hides takes
// the focus with it (to its opener, or to the window), a key on a hidden control
// does nothing, a part that shows takes the focus to its first stop, every window
// opens with the focus on its first box, in view, an access key or Tab in a
// scrolled window brings its control into view, the wrapped main menu bar is one
// path for the arrow keys, the notes take no tab, and Esc in a question never
// goes on.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMargins>
#include <QMenuBar>
#include <QMoveEvent>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/readable_support.h"
#include "appearance/window_names.h"
#include "common/shared_values.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "runtime/covering.h"
#include "runtime/form.h"
#include "runtime/keyboard.h"
#include "runtime/menu_rows.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"

namespace {
namespace keyboard_test {

void Settle(rt::Form& f) {
    if (QLayout* l = f.layout()) l->activate();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Press(rt::Form& f, const char* name, int index = -1) {
    rt::CommandButton* b = index < 0 ? rt::Control<rt::CommandButton>(&f, QString::fromLatin1(name))
                                     : rt::Control_Element<rt::CommandButton>(&f, QString::fromLatin1(name), index);
    ASSERT_NE(b, nullptr) << f.Name().toStdString() << "." << name << "(" << index << ")";
    b->Press();
}

// A key pressed and let go, sent where the keyboard sends it: to w.
void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

std::string Where(const QWidget* w) {
    if (!w) return "nothing";
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    QString index;
    if (w->property("Index").isValid()) index = QStringLiteral("(%1)").arg(w->property("Index").toInt());
    return (w->objectName() + index + " \"" + text.left(30) + "\"").toStdString();
}

bool Within(const QWidget* w, const QWidget* outer) { return w && (w == outer || outer->isAncestorOf(w)); }

// Whether w shows whole inside the visible part of the window's scrolled body
// (always, for a window whose body does not scroll).
bool In_View(rt::Form& f, const QWidget* w) {
    auto* s = f.findChild<QScrollArea*>(QStringLiteral("Body_Scroll"));
    if (!s || !s->widget() || !s->widget()->isAncestorOf(w)) return true;
    const QRect seen(QPoint(0, 0), s->viewport()->size());
    const QRect at(w->mapTo(s->viewport(), QPoint(0, 0)), w->size());
    return seen.contains(at);
}

// ------------------------------------------------------------ parts that hide

// A part of a window: how it shows, the button that opens it (the opener: it has
// the focus when the part shows) or none (a menu item opens it), and how it goes.
struct Part_Case {
    const char* name;
    const char* window;
    const char* part;
    const char* opener;
    int opener_index;
    void (*show)(rt::Form&);
    void (*back)(rt::Form&, QWidget* focus);
    const char* done;  // the part's button that closes it (never its first stop)
    const char* focus = nullptr;  // the control the user tabs to in a panel a menu item opened (its first stop)
};

void Space(rt::Form&, QWidget* focus) { Key(focus, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); }

void Item(const char* name) {
    QAction* a = rt::the<Main>().Item(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

void Hide_Part(rt::Form& f, const char* name) {
    QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    w->hide();
}

#define OPEN_BY(button, index) button, index, [](rt::Form& f) { Press(f, button, index); }
#define CLOSE_BY(button, index) [](rt::Form& f, QWidget*) { Press(f, button, index); }, button

const Part_Case Part_Cases[] = {
    // The main window's panels, opened from its menu.
    {"Main_Print_Location", "Main", "Frame95", nullptr, -1, [](rt::Form&) { Item("Print_Head_Location"); },
     [](rt::Form& f, QWidget*) { Press(f, "Exit_Sel_Co_Name"); }, "Exit_Sel_Co_Name"},
    {"Main_Company", "Main", "Frame96", nullptr, -1, [](rt::Form&) { Item("Co_Name"); },
     [](rt::Form& f, QWidget*) { Press(f, "Command95"); }, "Command95"},
    // "E N T E R" pressed with Space: the panel hides and the tape prints.
    {"Main_Timing_Tape", "Main", "Frame13", nullptr, -1,
     [](rt::Form& f) {
         Item("Timing_Tape");
         rt::Control<rt::TextBox>(&f, QStringLiteral("Text18"))->Set_Text(QStringLiteral("6"));
     },
     &Space, nullptr, "Command13"},
    {"Main_Tools_Options", "Main", "Frame8", nullptr, -1, [](rt::Form&) { Item("CheckTORVEL"); }, &Space, nullptr,
     "Command8"},
    {"Main_Lift_Change", "Main", "Frame9", nullptr, -1, [](rt::Form&) { Item("Mod_Lift"); },
     [](rt::Form& f, QWidget*) { Hide_Part(f, "Frame9"); }, "Command7"},
    {"Main_Graph_Options", "Main", "Graph_Options_Panel", nullptr, -1, [](rt::Form&) { Item("Graph"); },
     [](rt::Form& f, QWidget*) { Press(f, "Command2"); }, "Command2"},
    // The lists: a Down key picks, and the list hides.
    {"Main_Entry_Alignment", "Main", "Combo3", nullptr, -1, [](rt::Form&) { Item("EntryAlig"); },
     [](rt::Form&, QWidget* focus) { Key(focus, Qt::Key_Down); }, nullptr},
    {"Main_Box_Style", "Main", "Combo4", nullptr, -1, [](rt::Form&) { Item("T_B_Style"); },
     [](rt::Form&, QWidget* focus) { Key(focus, Qt::Key_Down); }, nullptr},
    {"Main_Button_Style", "Main", "Combo5", nullptr, -1, [](rt::Form&) { Item("O_C_Style"); },
     [](rt::Form&, QWidget* focus) { Key(focus, Qt::Key_Down); }, nullptr},
    // The air/fuel window's panels, opened by their buttons.
    {"Form4_Calculators", "Form4", "Frame10", OPEN_BY("Command35", 0), CLOSE_BY("Command91", 0)},
    {"Form4_Lambda", "Form4", "Frame18", OPEN_BY("Command35", 1), CLOSE_BY("Command91", 1)},
    {"Form4_Port_Flow", "Form4", "Frame15", OPEN_BY("Command35", 3), CLOSE_BY("Command91", 3)},
    {"Form4_Valve_Cam", "Form4", "Frame12", OPEN_BY("Command35", 5), CLOSE_BY("Command91", 5)},
    {"Form4_Mach", "Form4", "Frame7", OPEN_BY("Command35", 6), CLOSE_BY("Command91", 6)},
    {"Form4_Exhaust", "Form4", "Frame2", OPEN_BY("Command35", 7), CLOSE_BY("Command91", 7)},
    {"Form4_EFI", "Form4", "Frame3", OPEN_BY("Command35", 8), CLOSE_BY("Command91", 8)},
    {"Form4_Flow_Data", "Form4", "Frame11", OPEN_BY("Command35", 9), CLOSE_BY("Command91", 9)},
    {"Form4_Mass_Air", "Form4", "Frame13", OPEN_BY("Command35", 10), CLOSE_BY("Command91", 10)},
    // The gear window's tooth counts, the acceleration window's screens, the
    // blower window's tables.
    {"Form5_Tooth_Counts", "Form5", "Frame8", OPEN_BY("Command29", -1), CLOSE_BY("Command28", -1)},
    {"Form13_Graph", "Form13", "Frame8", OPEN_BY("Command15", -1), CLOSE_BY("Command16", -1)},
    {"Form13_Trans", "Form13", "Frame10", OPEN_BY("Command21", -1), CLOSE_BY("Command22", -1)},
    {"Form13_Nitrous", "Form13", "Frame7", OPEN_BY("Command11", -1), CLOSE_BY("Command9", -1)},
    {"Form14_VE_Table", "Form14", "Frame2", OPEN_BY("Command22", -1), CLOSE_BY("Command23", -1)},
    {"Form14_BSAC_Table", "Form14", "Frame3", OPEN_BY("Command25", -1), CLOSE_BY("Command26", -1)},
    // A report box, closed by a key typed on it.
    {"Form1_Piston_Travel_Report", "Form1", "Text38", OPEN_BY("Command21", -1),
     [](rt::Form&, QWidget* focus) { Key(focus, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); }, nullptr},
};

#undef OPEN_BY
#undef CLOSE_BY

struct Part_At {
    const Part_Case* c;
    int points;
};

std::vector<Part_At> Parts_At_Fonts() {
    std::vector<Part_At> out;
    for (int points : {9, 12})
        for (const Part_Case& c : Part_Cases) out.push_back({&c, points});
    return out;
}

std::string Part_Name(const ::testing::TestParamInfo<Part_At>& i) {
    return std::string(i.param.c->name) + "_" + std::to_string(i.param.points) + "pt";
}

// What a key reaching a hidden control of the main window would change.
struct Main_State {
    int combos[3];
    int16_t alignment, box_style;
    size_t dialogs;
    bool operator==(const Main_State& o) const {
        return combos[0] == o.combos[0] && combos[1] == o.combos[1] && combos[2] == o.combos[2] &&
               alignment == o.alignment && box_style == o.box_style && dialogs == o.dialogs;
    }
};

Main_State State_Of(Main& m) {
    return {{m.Combo3()->currentIndex(), m.Combo4()->currentIndex(), m.Combo5()->currentIndex()},
            m.Entry_Alignment, m.Box_Style, rt::Script().shown.size()};
}

class Part_Hides : public Program_On_Set_Screen, public ::testing::WithParamInterface<Part_At> {};

TEST_P(Part_Hides, TakesTheFocusAlongAndNoKeyReachesItsControls) {
    const Part_Case& c = *GetParam().c;
    Start_On_Screen({1366, 768});
    Use_Font_Size(GetParam().points);
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    f->Show();
    Settle(*f);
    QWidget* opener = nullptr;
    if (c.opener) {
        opener = c.opener_index < 0 ? rt::Control<QWidget>(f, QString::fromLatin1(c.opener))
                                    : rt::Control_Element<QWidget>(f, QString::fromLatin1(c.opener), c.opener_index);
        ASSERT_NE(opener, nullptr);
        opener->setFocus(Qt::TabFocusReason);  // the user's keys reached the opener
    }
    c.show(*f);
    Settle(*f);
    QWidget* part = f->findChild<QWidget*>(QString::fromLatin1(c.part));
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->isVisible());
    if (!opener) {
        // Opened from the menu: the user tabs into the panel.
        QWidget* first = c.focus ? rt::Control<QWidget>(part, QString::fromLatin1(c.focus))
                                 : rt::First_Stop_Of_Part(part, f);
        ASSERT_NE(first, nullptr) << "the panel has no stop";
        first->setFocus(Qt::TabFocusReason);
    } else {
        // The part takes the focus to its first stop, never its closing button.
        QWidget* now = f->focusWidget();
        EXPECT_TRUE(Within(now, part)) << "the focus stays on " << Where(now);
        EXPECT_TRUE(now && now->isVisible()) << Where(now);
        if (c.done && now) {
            EXPECT_NE(now->objectName(), QString::fromLatin1(c.done)) << "the part opens on its closing button";
        }
    }
    QPointer<QWidget> held = f->focusWidget();
    ASSERT_TRUE(held && Within(held, part));

    c.back(*f, held);
    Settle(*f);
    ASSERT_FALSE(part->isVisible()) << "the part stays";
    QWidget* now = f->focusWidget();
    ASSERT_NE(now, nullptr) << "no focus";
    EXPECT_TRUE(now->isVisible()) << "the focus stays on hidden " << Where(now);
    EXPECT_FALSE(Within(now, part)) << Where(now);
    if (opener) {
        EXPECT_EQ(now, opener) << "the focus goes to " << Where(now) << ", not back to the opener";
    }

    // Keys the user presses next reach nothing hidden: not the control that had
    // the focus, nor what the window shows in the part's place.
    Main& m = rt::the<Main>();
    const Main_State before = State_Of(m);
    const QString held_text = qobject_cast<QAbstractButton*>(held.data())
                                  ? qobject_cast<QAbstractButton*>(held.data())->text() : QString();
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return}) {
        if (held) Key(held, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        Settle(*f);
    }
    EXPECT_FALSE(part->isVisible()) << "a key on a hidden control showed the part again";
    EXPECT_TRUE(State_Of(m) == before) << "a key on a hidden control changed a setting or opened a dialog";
    QWidget* after = f->focusWidget();
    EXPECT_TRUE(after && after->isVisible()) << Where(after);
    (void)held_text;
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Part_Hides, ::testing::ValuesIn(Parts_At_Fonts()), Part_Name);

// ------------------------------------------------------------ windows open

struct Window_At {
    QString name;
    int points;
};

std::vector<Window_At> Windows_At_Fonts() {
    std::vector<Window_At> out;
    for (int points : {9, 12, 14})
        for (const QString& n : Window_Names()) out.push_back({n, points});
    return out;
}

std::string Window_Name(const ::testing::TestParamInfo<Window_At>& i) {
    return i.param.name.toStdString() + "_" + std::to_string(i.param.points) + "pt";
}

class Window_Opens : public Program_On_Set_Screen, public ::testing::WithParamInterface<Window_At> {};

// Every window opens with the focus on its first box (its first stop when it has
// no box), shown and in view, also when its body turns into a scroll area after
// it shows; and every access key of a box's caption leaves its box in view.
TEST_P(Window_Opens, WithTheFocusOnItsFirstStopInView) {
    Start_On_Screen({1366, 768});
    Use_Font_Size(GetParam().points);
    rt::Form* f = Window_Named(GetParam().name);
    ASSERT_NE(f, nullptr);
    // The window manager's frame arrives after the window shows: the window fits
    // itself again then, and its body may turn into a scroll area.
    rt::Set_Window_Frame_For_Test(QMargins());
    f->Show();
    Settle(*f);
    rt::Set_Window_Frame_For_Test(QMargins(5, 29, 5, 5));
    QMoveEvent moved(f->pos(), f->pos());
    QCoreApplication::sendEvent(f, &moved);
    Settle(*f);
    Settle(*f);
    rt::Set_Window_Frame_For_Test(std::nullopt);
    ASSERT_EQ(QApplication::activeWindow(), f) << "the window is not active";
    QWidget* first = rt::First_Box(f);
    if (!first) GTEST_SKIP() << "a window without a stop";
    QWidget* now = f->focusWidget();
    ASSERT_NE(now, nullptr) << "no focus";
    EXPECT_EQ(now, first) << "opens on " << Where(now) << ", not " << Where(first);
    EXPECT_TRUE(now->isVisible()) << Where(now);
    EXPECT_TRUE(In_View(*f, now)) << Where(now) << " out of view";

    // Each box caption's access key: the focus lands on a shown box, in view.
    for (QLabel* l : f->findChildren<QLabel*>()) {
        QWidget* buddy = l->buddy();
        if (!l->isVisible() || !buddy || !buddy->isVisible() || !buddy->isEnabled()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(l->text());
        if (mnemonic.isEmpty()) continue;
        // Shared letters go round the controls that share them.
        for (int i = 0; i < 12 && f->focusWidget() != buddy; ++i) {
            QWidget* at = f->focusWidget() ? f->focusWidget() : f;
            QTest::keyClick(at, mnemonic[0].key(), Qt::AltModifier);
        }
        Settle(*f);
        EXPECT_EQ(f->focusWidget(), buddy) << Where(l);
        EXPECT_TRUE(In_View(*f, buddy)) << Where(l) << ": " << Where(buddy) << " out of view";
    }
    // A button's access key gives it the focus before it presses it: the button
    // comes into view first.
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || b->shortcut().isEmpty() || !(b->focusPolicy() & Qt::TabFocus))
            continue;
        b->setFocus(Qt::ShortcutFocusReason);
        Settle(*f);
        EXPECT_TRUE(In_View(*f, b)) << Where(b) << " out of view";
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Window_Opens, ::testing::ValuesIn(Windows_At_Fonts()), Window_Name);


// ------------------------------------------------------------ the menu bar

// Where a key the user presses goes: the open menu, else the main window's
// focus control, else the window.
QWidget* Key_Target(Main& m) {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    return m.focusWidget() ? m.focusWidget() : &m;
}

void Menu_Key(Main& m, int key) {
    Key(Key_Target(m), key);
    QCoreApplication::processEvents();
}

// The items of the main menu bar, in their order.
const char* const Bar_Items[] = {"File",   "CubicInch", "CompRatio", "ET_MPH", "CAM_INFO", "CompGauge",
                                 "Blowers", "AIRFUEL",  "SRKEXH",    "GEAR",   "ACCELERATION", "CHASSIS",
                                 "SPRINGS", "WEATHER",  "GRAPHER",   "SRKVAL", "UNIT",     "EQUIV",
                                 "About",   "Nitrous",  "Tools",     "Cam_Gen"};

QAction* Bar_Item(Main& m, const char* name) {
    if (QMenu* menu = m.Submenu(QString::fromLatin1(name)); menu && menu->menuAction()) return menu->menuAction();
    return m.Item(QString::fromLatin1(name));
}

QList<QAction*> Shown_Bar_Items(Main& m) {
    QList<QAction*> out;
    for (QAction* a : m.Menu_Bar()->actions())
        if (a->isVisible() && !a->isSeparator()) out << a;
    return out;
}

// The commands of a menu the arrow keys reach (Down through it, Right into a
// submenu and Left back), with the menu open.
void Walk_Menu(Main& m, QMenu* menu, std::set<QAction*>& reached, int depth = 0) {
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << menu->title().toStdString();
    if (!menu->activeAction()) Menu_Key(m, Qt::Key_Down);
    std::set<QAction*> seen;
    for (int i = 0; i < 200; ++i) {
        QAction* a = menu->activeAction();
        ASSERT_NE(a, nullptr) << menu->title().toStdString();
        if (!seen.insert(a).second) break;
        reached.insert(a);
        if (a->menu() && depth < 4) {
            Menu_Key(m, Qt::Key_Right);
            Walk_Menu(m, a->menu(), reached, depth + 1);
            Menu_Key(m, Qt::Key_Left);
            ASSERT_EQ(QApplication::activePopupWidget(), menu) << "Left leaves " << a->text().toStdString();
        }
        Menu_Key(m, Qt::Key_Down);
    }
}

void Expect_All_Reached(QMenu* menu, const std::set<QAction*>& reached) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        EXPECT_TRUE(reached.count(a)) << "\"" << a->text().toStdString() << "\" in \"" << menu->title().toStdString()
                                      << "\" is out of the keys' reach";
        if (a->menu()) Expect_All_Reached(a->menu(), reached);
    }
}

class Menu_Path : public Program_On_Set_Screen, public ::testing::WithParamInterface<const char*> {};

// From F10, Right goes from item to item across the bar's rows; each menu's
// commands are reached with the arrows, and an item that is a command of its own
// runs on Enter.
TEST_P(Menu_Path, ReachesEveryCommandWithTheArrowKeys) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    Settle(m);
    ASSERT_GE(m.Menu_Rows_Shown()->Rows().size(), 2u) << "the bar does not wrap at this width";
    QAction* item = Bar_Item(m, GetParam());
    ASSERT_NE(item, nullptr);
    const int steps = int(Shown_Bar_Items(m).indexOf(item));
    ASSERT_GE(steps, 0);
    Menu_Key(m, Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), m.Submenu(QStringLiteral("File"))) << "F10 opens no menu";
    for (int i = 0; i < steps; ++i) Menu_Key(m, Qt::Key_Right);
    if (QMenu* menu = item->menu()) {
        ASSERT_EQ(QApplication::activePopupWidget(), menu) << steps << " times Right reach another item";
        std::set<QAction*> reached;
        Walk_Menu(m, menu, reached);
        Expect_All_Reached(menu, reached);
        while (QApplication::activePopupWidget()) Menu_Key(m, Qt::Key_Escape);
    } else {
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        int runs = 0;
        QObject::connect(item, &QAction::triggered, &m, [&runs] { ++runs; });
        Menu_Key(m, Qt::Key_Return);
        EXPECT_EQ(runs, 1) << "Enter does not run \"" << item->text().toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Menu_Path, ::testing::ValuesIn(Bar_Items),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

class Menu_Keys : public Program_On_Set_Screen {};

// Alt alone enters the first menu, as F10 does; Alt+F opens "File" and Left
// from it goes round to the bar's last item; Right from the last item of a
// row opens the first of the next row.
TEST_F(Menu_Keys, AltAloneEntersAndTheArrowsCrossTheRows) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    Settle(m);
    QMenu* file = m.Submenu(QStringLiteral("File"));
    const auto& rows = m.Menu_Rows_Shown()->Rows();
    ASSERT_GE(rows.size(), 2u);
    QWidget* at = Key_Target(m);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &release);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), file) << "Alt alone opens no menu";
    Menu_Key(m, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    // Alt+F, then Left: round to the last item, "Generate Cam File".
    QTest::keyClick(Key_Target(m), Qt::Key_F, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), file) << "Alt+F opens no menu";
    Menu_Key(m, Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(rows.back()->activeAction(), m.Item(QStringLiteral("Cam_Gen")));
    // Right again: back to "File".
    Menu_Key(m, Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    Menu_Key(m, Qt::Key_Escape);

    // Right from the last item of the first row opens the first of the second.
    QAction* last_of_first = rows[0]->actions().last();
    QAction* first_of_second = rows[1]->actions().first();
    Menu_Key(m, Qt::Key_F10);
    for (int i = 0; i + 1 < rows[0]->actions().size(); ++i) Menu_Key(m, Qt::Key_Right);
    const bool on_last = last_of_first->menu() ? QApplication::activePopupWidget() == last_of_first->menu()
                                               : rows[0]->activeAction() == last_of_first;
    EXPECT_TRUE(on_last);
    Menu_Key(m, Qt::Key_Right);
    const bool on_next = first_of_second->menu() ? QApplication::activePopupWidget() == first_of_second->menu()
                                                 : rows[1]->activeAction() == first_of_second;
    EXPECT_TRUE(on_next) << "Right at the end of a row does not go on to the next";
    Menu_Key(m, Qt::Key_Left);
    const bool back = last_of_first->menu() ? QApplication::activePopupWidget() == last_of_first->menu()
                                            : rows[0]->activeAction() == last_of_first;
    EXPECT_TRUE(back) << "Left at the start of a row does not go back";
    while (QApplication::activePopupWidget()) Menu_Key(m, Qt::Key_Escape);
    Menu_Key(m, Qt::Key_Escape);
}

// ------------------------------------------------------------ shared access letters

// A control of a window, or an item of its menu bar, that answers Alt and a letter;
// `goes` is where a press that does not press it sends the keyboard (a caption's
// box, the button itself, the bar's item lit).
struct Keyed {
    QObject* what;
    QObject* goes;
    QKeySequence key;
};

std::string Name_Of(const QObject* o) {
    if (auto* a = qobject_cast<const QAction*>(o)) return "menu bar item \"" + a->text().toStdString() + "\"";
    return Where(qobject_cast<const QWidget*>(o));
}

std::vector<Keyed> Access_Keys(rt::Form& f) {
    std::vector<Keyed> out;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !b->shortcut().isEmpty()) out.push_back({b, b, b->shortcut()});
    for (QLabel* l : f.findChildren<QLabel*>()) {
        QWidget* buddy = l->buddy();
        const QKeySequence k = QKeySequence::mnemonic(l->text());
        if (l->isVisible() && buddy && buddy->isVisible() && buddy->isEnabled() && !k.isEmpty())
            out.push_back({l, buddy, k});
    }
    if (rt::Menu_Rows* rows = f.Menu_Rows_Shown())
        for (QMenuBar* row : rows->Rows())
            for (QAction* a : row->actions()) {
                const QKeySequence k = QKeySequence::mnemonic(a->text());
                if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !k.isEmpty()) out.push_back({a, a, k});
            }
    return out;
}

// Where the keyboard is: the bar's item lit or open, else the focus control.
QObject* Keyboard_At(rt::Form& f) {
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return m->menuAction();
    if (rt::Menu_Rows* rows = f.Menu_Rows_Shown())
        for (QMenuBar* row : rows->Rows())
            if (row->activeAction()) return row->activeAction();
    return f.focusWidget();
}

class Shared_Letter : public Program_On_Set_Screen, public ::testing::WithParamInterface<const char*> {};

// Where controls or menu-bar items of a window share a letter, Alt and the letter
// presses none of them: each press goes on to the next of them (the focus to a
// button or a caption's box, the light to a bar's item), round all of them.
TEST_P(Shared_Letter, PressesNoneAndGoesRoundThem) {
    Start_On_Screen({1366, 768});
    rt::Form* f = Window_Named(QString::fromLatin1(GetParam()));
    ASSERT_NE(f, nullptr);
    f->Show();
    Settle(*f);
    Settle(*f);
    // Nothing a press would run runs: the buttons' and the items' work is counted.
    int presses = 0;
    for (auto* b : f->findChildren<rt::CommandButton*>()) b->Click = [&presses] { ++presses; };
    for (auto* b : f->findChildren<rt::CheckBox*>()) b->Click = [&presses] { ++presses; };
    for (auto* b : f->findChildren<rt::OptionButton*>()) b->Click = [&presses] { ++presses; };
    std::map<QString, std::vector<Keyed>> by_key;
    for (const Keyed& k : Access_Keys(*f)) by_key[k.key.toString()].push_back(k);
    int shared = 0;
    for (const auto& [key, group] : by_key) {
        if (group.size() < 2) continue;
        ++shared;
        std::vector<QMetaObject::Connection> runs;
        for (const Keyed& k : group)
            if (auto* a = qobject_cast<QAction*>(k.what)) {
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                runs.push_back(QObject::connect(a, &QAction::triggered, f, [&presses] { ++presses; }));
            }
        std::set<QObject*> reached;
        for (size_t i = 0; i < 2 * group.size(); ++i) {
            QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                          : f->focusWidget()                ? f->focusWidget()
                                                            : f;
            QTest::keyClick(at, group[0].key[0].key(), Qt::AltModifier);
            Settle(*f);
            reached.insert(Keyboard_At(*f));
            EXPECT_EQ(presses, 0) << key.toStdString() << ", press " << i + 1 << " pressed a control (the keyboard is at "
                                  << Name_Of(Keyboard_At(*f)) << ")";
            presses = 0;
        }
        for (const Keyed& k : group)
            EXPECT_TRUE(reached.count(k.goes)) << key.toStdString() << " never reaches " << Name_Of(k.what);
        while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->hide();
        Key(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);  // lets go of a lit item
        Settle(*f);
        for (const auto& c : runs) QObject::disconnect(c);
    }
    RecordProperty("shared_letters", shared);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Shared_Letter, ::testing::ValuesIn(Every_Window()),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The main window's bar shares A ("Acceleration", "About") and R ("CR",
// "Grapher"): Alt+A lights one and then the other and opens neither window, and
// Enter then runs the one lit.
TEST_F(Menu_Keys, AltAOnTheBarLightsAccelerationAndAboutAndEnterRunsTheLitOne) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    Settle(m);
    std::vector<Keyed> a_items;
    for (const Keyed& k : Access_Keys(m))
        if (k.key == QKeySequence(Qt::ALT | Qt::Key_A) && qobject_cast<QAction*>(k.what)) a_items.push_back(k);
    ASSERT_EQ(a_items.size(), 2u);
    EXPECT_EQ(a_items[0].what, m.Item(QStringLiteral("ACCELERATION")));
    EXPECT_EQ(a_items[1].what, m.Item(QStringLiteral("About")));
    QTest::keyClick(Key_Target(m), Qt::Key_A, Qt::AltModifier);
    Settle(m);
    EXPECT_EQ(Keyboard_At(m), m.Item(QStringLiteral("ACCELERATION")));
    QTest::keyClick(Key_Target(m), Qt::Key_A, Qt::AltModifier);
    Settle(m);
    EXPECT_EQ(Keyboard_At(m), m.Item(QStringLiteral("About")));
    EXPECT_FALSE(rt::Find_Loaded<Form13>() && rt::Find_Loaded<Form13>()->isVisible()) << "the acceleration window opened";
    EXPECT_FALSE(rt::Find_Loaded<Form15>() && rt::Find_Loaded<Form15>()->isVisible()) << "About opened";
    int runs = 0;
    QObject::disconnect(m.Item(QStringLiteral("About")), &QAction::triggered, nullptr, nullptr);
    QObject::connect(m.Item(QStringLiteral("About")), &QAction::triggered, &m, [&runs] { ++runs; });
    Menu_Key(m, Qt::Key_Return);
    EXPECT_EQ(runs, 1);
}

// ------------------------------------------------------------ pages, notes, questions

class Keyboard_Misc : public Program_On_Set_Screen {};

// A chassis page switch takes the cursor to the page's first box, at every
// font; the body stays where it was (the button the key pressed stays in view).
TEST_F(Keyboard_Misc, ChassisPageSwitchTakesTheCursorToThePagesFirstBox) {
    for (int points : {9, 12}) {
        Start_On_Screen({1366, 768});
        Use_Font_Size(points);
        rt::Form* f = Window_Named(QStringLiteral("Form6"));
        f->Show();
        Settle(*f);
        const struct {
            const char* button;
            const char* page;
        } pages[] = {{"Command3", "Frame11"}, {"Command8", "Frame4"}, {"Command1", "Frame1"}};
        for (const auto& p : pages) {
            auto* b = rt::Control<rt::CommandButton>(f, QString::fromLatin1(p.button));
            auto* page = rt::Control<QWidget>(f, QString::fromLatin1(p.page));
            ASSERT_NE(b, nullptr);
            ASSERT_NE(page, nullptr);
            b->setFocus(Qt::TabFocusReason);
            Key(b, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            Settle(*f);
            Settle(*f);
            QWidget* now = f->focusWidget();
            EXPECT_TRUE(now && page->isAncestorOf(now) && rt::Takes_Typing(now))
                << points << " pt, page " << p.page << ": the focus is on " << Where(now);
            EXPECT_EQ(now, rt::First_Box_Of(page, f)) << points << " pt, page " << p.page;
            EXPECT_TRUE(In_View(*f, b)) << points << " pt, page " << p.page << ": the body moved";
        }
    }
}

// Tab in the notes moves on to "Exit / Save Notes", "Exit / Don't Save Notes"
// and round to the notes, typing nothing into them.
TEST_F(Keyboard_Misc, NotesTabGoesRoundTheControls) {
    Start_On_Screen({1366, 768});
    Notes_Window& w = rt::the<Notes_Window>();
    w.Text22->Set_Text(QStringLiteral("first line"));
    w.Show();
    Settle(w);
    w.Text22->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> round;
    for (int i = 0; i < 3; ++i) {
        Key(w.focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        round.push_back(w.focusWidget());
    }
    EXPECT_EQ(round[0], w.Command11);
    EXPECT_EQ(round[1], w.Command12);
    EXPECT_EQ(round[2], w.Text22);
    EXPECT_EQ(w.Text22->Text(), QStringLiteral("first line"));
}

// Esc in the question before a read answers "don't read": no Open dialog, the
// data and Data_Modified stay.
TEST_F(Keyboard_Misc, EscBeforeAReadReadsNothing) {
    Start_On_Screen({1366, 768});
    Shared.Data_Modified = 1;
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Escape);
    pf::Read_Click();
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text, QStringLiteral("Do you want to Save Your Data before Reading in New Data?"));
    EXPECT_EQ(Shared.Data_Modified, 1);
}

// Esc in the question at exit answers Cancel: the program stays.
TEST_F(Keyboard_Misc, EscAtExitKeepsTheProgram) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    Shared.Data_Modified = 1;
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Escape);
    int cancel = 0;
    m.Form_Unload(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Shared.Program_Exiting, 0);
}

// Esc on a shown message box of each kind answers Cancel where it has one, and
// "don't go on" (Cancel) in a Yes/No question; a box of one button answers it.
struct Esc_Case {
    const char* name;
    int style;
    int answer;
};

class Esc_In_Question : public Fresh_Program, public ::testing::WithParamInterface<Esc_Case> {};

TEST_P(Esc_In_Question, AnswersWhatDoesNotGoOn) {
    rt::Script().Stop();  // a real box, answered by a key
    bool pressed = false;
    QTimer::singleShot(0, [&pressed] {
        for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i) QCoreApplication::processEvents();
        if (QWidget* box = QApplication::activeModalWidget()) {
            QWidget* at = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(at, Qt::Key_Escape);
            pressed = true;
        }
    });
    const int a = rt::MsgBox(QStringLiteral("Go on?"), GetParam().style);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(a, GetParam().answer);
    // The script answers the same for its Esc.
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Escape);
    EXPECT_EQ(rt::MsgBox(QStringLiteral("Go on?"), GetParam().style), GetParam().answer);
}

const Esc_Case Esc_Cases[] = {
    {"YesNo", rt::vbYesNo | rt::vbQuestion, rt::vbCancel},
    {"YesNoCancel", rt::vbYesNoCancel, rt::vbCancel},
    {"OKCancel", rt::vbOKCancel, rt::vbCancel},
    {"RetryCancel", rt::vbRetryCancel, rt::vbCancel},
    {"OKOnly", rt::vbOKOnly | rt::vbExclamation, rt::vbOK},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, Esc_In_Question, ::testing::ValuesIn(Esc_Cases),
                         [](const ::testing::TestParamInfo<Esc_Case>& i) { return std::string(i.param.name); });

// A question closed by its window (its title bar's close button, Alt+F4: the
// window system asks the box's window to close) backs out as Esc does, in a box
// of each kind; the script's "closed by its window" answers the same.
class Question_Closed : public Fresh_Program, public ::testing::WithParamInterface<Esc_Case> {};

TEST_P(Question_Closed, BacksOutAsEscDoes) {
    rt::Script().Stop();  // a real box, closed by its window
    bool closed = false;
    QTimer::singleShot(0, [&closed] {
        for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i) QCoreApplication::processEvents();
        if (QWidget* box = QApplication::activeModalWidget(); box && box->windowHandle()) {
            box->windowHandle()->close();
            closed = true;
        }
    });
    const int a = rt::MsgBox(QStringLiteral("Go on?"), GetParam().style);
    EXPECT_TRUE(closed);
    EXPECT_EQ(a, GetParam().answer);
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Closed);
    EXPECT_EQ(rt::MsgBox(QStringLiteral("Go on?"), GetParam().style), GetParam().answer);
}

const Esc_Case Closed_Cases[] = {
    {"YesNo", rt::vbYesNo | rt::vbQuestion, rt::vbCancel},
    {"YesNoCancel", rt::vbYesNoCancel, rt::vbCancel},
    {"OKCancel", rt::vbOKCancel, rt::vbCancel},
    {"RetryCancel", rt::vbRetryCancel, rt::vbCancel},
    {"AbortRetryIgnore", rt::vbAbortRetryIgnore, rt::vbAbort},
    {"OKOnly", rt::vbOKOnly | rt::vbExclamation, rt::vbOK},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, Question_Closed, ::testing::ValuesIn(Closed_Cases),
                         [](const ::testing::TestParamInfo<Esc_Case>& i) { return std::string(i.param.name); });

// A button clicked closes the box too, and answers for itself.
TEST_F(Keyboard_Misc, AClickedButtonStillAnswersForItself) {
    rt::Script().Stop();
    const std::pair<QMessageBox::StandardButton, int> clicks[] = {
        {QMessageBox::Yes, rt::vbYes}, {QMessageBox::No, rt::vbNo}};
    for (const auto& [button, answer] : clicks) {
        QTimer::singleShot(0, [button = button] {
            for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i) QCoreApplication::processEvents();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
        EXPECT_EQ(rt::MsgBox(QStringLiteral("Go on?"), rt::vbYesNo), answer);
    }
    rt::Script().Start();
}

// The program's questions closed by their window go no further: no Open dialog
// before a read, no exit, nothing cleared.
TEST_F(Keyboard_Misc, ClosingTheQuestionBeforeAReadReadsNothing) {
    Start_On_Screen({1366, 768});
    Shared.Data_Modified = 1;
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Closed);
    pf::Read_Click();
    ASSERT_EQ(rt::Script().shown.size(), 1u) << "the read went on";
    EXPECT_EQ(rt::Script().shown[0].text, QStringLiteral("Do you want to Save Your Data before Reading in New Data?"));
    EXPECT_EQ(Shared.Data_Modified, 1);
}

TEST_F(Keyboard_Misc, ClosingTheQuestionAtExitKeepsTheProgram) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    Shared.Data_Modified = 1;
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Closed);
    int cancel = 0;
    m.Form_Unload(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Shared.Program_Exiting, 0);
    ASSERT_EQ(rt::Script().shown.size(), 1u) << "no save dialog follows";
}

TEST_F(Keyboard_Misc, ClosingTheQuestionOfClearAllClearsNothing) {
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    ASSERT_EQ(m.Data_Cleared, 0);
    rt::Script().Start();
    rt::Script().Answer(rt::Msg_Closed);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Clear")));
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].style & 7, rt::vbOKCancel);
    EXPECT_EQ(m.Data_Cleared, 0) << "Clear All went on";
}

// ------------------------------------------------------------ the report box

// A window's report and the button that shows it.
struct Report_Case {
    const char* name;
    const char* command;
    const char* window;
    const char* button;
    const char* report;
};

const Report_Case Report_Cases[] = {
    {"Displacement", "CubicInch", "Form1", "Command21", "Text38"},
    {"ET", "ET_MPH", "Form3", "Command19", "Text38"},
    {"Gear", "GEAR", "Form5", "Command22", "Text58"},
    {"Chassis", "CHASSIS", "Form6", "Command11", "Text68"},
    {"Weather", "WEATHER", "Form7", "Command12", "Text78"},
    {"Equivalence_Charts", "EQUIV", "Form10", "Command1", "Text38"},
};

class Report_Keys : public Program_On_Set_Screen, public ::testing::WithParamInterface<Report_Case> {};

// Tab and Shift+Tab leave a report for the controls it leaves uncovered (and
// stay in it when it leaves none), typing no tab into it; the paste keys and
// Tab change nothing in its text.
TEST_P(Report_Keys, TabLeavesTheReportAndNoKeyButDeleteEditsIt) {
    const Report_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    Settle(*f);
    auto* b = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.button));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    Settle(*f);
    auto* report = rt::Control<rt::TextArea>(f, QString::fromLatin1(c.report));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isVisible()) << "no report";
    ASSERT_EQ(f->focusWidget(), report);
    const QString text = report->Text();
    // The stops the report leaves uncovered.
    bool others = false;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w != report && !report->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            others = true;
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        report->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(report, mods == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, mods);
        Settle(*f);
        EXPECT_EQ(report->Text(), text) << "Tab typed into the report";
        EXPECT_TRUE(report->isVisible());
        QWidget* now = f->focusWidget();
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(now->isVisible()) << Where(now);
        if (others) {
            EXPECT_NE(now, report) << (mods == Qt::NoModifier ? "Tab" : "Shift+Tab") << " stays in the report";
        } else {
            EXPECT_EQ(now, report);
        }
    }
    // Shift+Insert pastes nothing into it (it is Ctrl+V there: the report closes).
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    report->setFocus(Qt::OtherFocusReason);
    report->moveCursor(QTextCursor::Start);
    QTest::keyClick(report, Qt::Key_Insert, Qt::ShiftModifier);
    Settle(*f);
    EXPECT_FALSE(report->Text().contains(QStringLiteral("pasted")));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Report_Keys, ::testing::ValuesIn(Report_Cases),
                         [](const ::testing::TestParamInfo<Report_Case>& i) { return std::string(i.param.name); });

}  // namespace keyboard_test
}  // namespace
