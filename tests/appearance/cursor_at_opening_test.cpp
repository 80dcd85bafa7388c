// The cursor goes where typing goes: every window opened by its menu command
// takes it to its first box (its list, for a catalogue), at its first opening,
// again after a button press and Quit, and again after a close from its title
// bar, with the box's figure selected, so that the first figure typed replaces
// it; every panel, nested ones and the main window's panels opened from the menu
// by the keyboard included, takes it to its first control as it shows. Keys and
// clicks go through the window system's path.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/readable_support.h"
#include "appearance/window_names.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {
namespace cursor_at_opening_test {

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

std::string Where(const QWidget* w) {
    if (!w) return "nothing";
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    QString index;
    if (w->property("Index").isValid()) index = QStringLiteral("(%1)").arg(w->property("Index").toInt());
    return (w->objectName() + index + " \"" + text.left(30) + "\"").toStdString();
}

// Whether w is the control of that name (and element `index` of its array, when
// the index is 0 or more).
bool Is(const QWidget* w, const char* name, int index) {
    if (!w || w->objectName() != QLatin1String(name)) return false;
    return index < 0 || (w->property("Index").isValid() && w->property("Index").toInt() == index);
}

// The button of a window with that caption (the access key's "&" left out).
rt::CommandButton* Button_Captioned(rt::Form& f, const char* caption) {
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String(caption)) return b;
    return nullptr;
}

// ------------------------------------------------------------ windows

struct Window_Case {
    const char* name;
    const char* command;  // the main menu's command that opens the window
    const char* window;
    const char* first;    // where the cursor goes: the first box (the first stop of a window without one)
    int first_index;
    const char* press;    // a button pressed before Quit (its caption), or none
    const char* quit;
};

const Window_Case Window_Cases[] = {
    {"Displacement", "CubicInch", "Form1", "Text1", -1, "Piston Vel/Trv", "subend"},
    {"Compression_Ratio", "CompRatio", "Form1CR", "Text1", -1, nullptr, "subend"},
    {"ET", "ET_MPH", "Form3", "Text1", -1, "ET", "subend"},
    {"Camshaft", "CAM_INFO", "Form2", "Text1", -1, nullptr, "subend"},
    {"Compression_Gauge", "CompGauge", "Form12", "Text1", -1, nullptr, "subend"},
    {"Blower", "Blowers", "Form14", "Text4", -1, "HP Incr from BP", "subend"},
    {"Air_Fuel", "AIRFUEL", "Form4", "Text1", -1, nullptr, "subend"},
    {"Two_Stroke_Exhaust", "SRKEXH", "Form11", "Text1", -1, nullptr, "subend"},
    {"Gear", "GEAR", "Form5", "Text1", -1, nullptr, "subend"},
    {"Acceleration", "ACCELERATION", "Form13", "Text1", -1, nullptr, "subend"},
    {"Chassis", "CHASSIS", "Form6", "Text18", -1, "Weight", "subend"},
    {"Springs", "SPRINGS", "Form16", "Text1", -1, nullptr, "subend"},
    {"Weather", "WEATHER", "Form7", "Text10", -1, "Change Temp", "subend"},
    {"Grapher", "GRAPHER", "Form8", "Text4", -1, nullptr, "Command1"},
    {"Port_Timing", "SRKVAL", "Form18", "Text1", -1, nullptr, "subend"},
    {"Unit_Conversion", "UNIT", "Form9", "Text1", -1, nullptr, "subend"},
    {"Equivalence_Charts", "EQUIV", "Form10", "Command1", -1, nullptr, "subend"},
    {"About", "About", "Form15", "Command10", -1, nullptr, "subend"},
    {"Nitrous", "Nitrous", "Form17", "Text1", -1, nullptr, "subend"},
    {"Cam_Generator", "Cam_Gen", "Form33", "Text59", 0, nullptr, "subend"},
    {"Notes", "Notes", "Notes_Window", "Text22", -1, nullptr, nullptr},
    {"Drag_Catalogue", "CD_FA", "Form20", "Combo1", -1, nullptr, "subend"},
    {"Drag_Catalogue_Other", "CD_FA_Other", "Form20", "Combo2", -1, nullptr, "subend"},
    {"Gearbox_Catalogue", "Automatic", "Form19", "Combo1", -1, nullptr, "subend"},
    {"Engine_Catalogue", "AMC", "Form21", "Combo1", -1, nullptr, "subend"},
};

class Window_Cursor : public Program_On_Set_Screen, public ::testing::WithParamInterface<Window_Case> {
protected:
    // The main window shows and is the active one, as on the desktop before a
    // window opens from its menu.
    void Main_Active() {
        Main& m = rt::the<Main>();
        m.Show();
        m.activateWindow();
        Settle();
    }
    rt::Form* Open() {
        EXPECT_TRUE(Run_Menu_Command(QString::fromLatin1(GetParam().command)));
        rt::Flush_Unloaded();
        Settle();
        rt::Form* f = nullptr;
        for (rt::Form* w : rt::Loaded_Forms())
            if (w->objectName() == QLatin1String(GetParam().window)) f = w;
        return f;
    }
    void Expect_On_First_Box(rt::Form& f, const char* when) {
        QWidget* now = f.focusWidget();
        EXPECT_TRUE(Is(now, GetParam().first, GetParam().first_index))
            << when << ": the cursor is on " << Where(now) << ", not " << GetParam().first;
        EXPECT_TRUE(now && now->isVisible()) << when << ": " << Where(now);
        EXPECT_EQ(QApplication::focusWidget(), now) << when << ": the window is not the one the keys reach";
    }
    // One figure typed where the keys go replaces the figure of the first box.
    void Expect_Typing_Replaces(const char* when) {
        auto* box = qobject_cast<rt::TextBox*>(QApplication::focusWidget());
        if (!box || box->isReadOnly()) return;  // a list, a button, the notes
        const QString was = box->Text();
        EXPECT_FALSE(was.isEmpty()) << when << ": " << Where(box) << " shows no figure to type over";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::NoModifier);
        EXPECT_EQ(box->Text(), QStringLiteral("7")) << when << ": " << Where(box) << " showed \"" << was.toStdString()
                                                   << "\"";
    }
};

TEST_P(Window_Cursor, GoesToTheFirstBoxAtEveryOpening) {
    const Window_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    Main_Active();
    rt::Form* f = Open();
    ASSERT_NE(f, nullptr) << c.window;
    ASSERT_TRUE(f->isVisible());
    Expect_On_First_Box(*f, "first opening");
    Expect_Typing_Replaces("first opening");
    if (!c.quit) return;

    // A button pressed by the mouse holds the cursor; a report it shows goes with a key.
    if (c.press) {
        rt::CommandButton* b = Button_Captioned(*f, c.press);
        ASSERT_NE(b, nullptr) << c.press;
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        if (auto* report = qobject_cast<QPlainTextEdit*>(f->focusWidget()); report && report->isVisible()) {
            QTest::keyClick(report, Qt::Key_Escape);
            Settle();
        }
    }
    auto* quit = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.quit));
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(quit->isVisible()) << "Quit is covered";
    QTest::mouseClick(quit, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(f->isVisible()) << "Quit left the window open";

    Main_Active();
    rt::Form* again = Open();
    ASSERT_EQ(again, f) << "Quit unloaded the window";
    Expect_On_First_Box(*f, "opened again");
    Expect_Typing_Replaces("opened again");
    // Space there presses nothing: the cursor is not on the button pressed last.
    if (auto* b = qobject_cast<QAbstractButton*>(f->focusWidget())) {
        EXPECT_NE(b, quit);
    }

    // Closed from its title bar (unloaded, or hidden where the window keeps
    // itself) and opened again.
    f->close();
    rt::Flush_Unloaded();
    Main_Active();
    rt::Form* created = Open();
    ASSERT_NE(created, nullptr) << "after a title-bar close";
    Expect_On_First_Box(*created, "after a title-bar close");
    Expect_Typing_Replaces("after a title-bar close");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Window_Cursor, ::testing::ValuesIn(Window_Cases),
                         [](const ::testing::TestParamInfo<Window_Case>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ the grapher opened by a graph

// A window's "Graph First" opens the grapher with its type-curve boxes waiting:
// the cursor goes to the graph, where a stray Enter or Space does nothing, not
// to a button that prints or saves.
struct Graph_Case {
    const char* name;
    const char* command;  // the main menu's command that opens the window
    const char* window;
    const char* button;   // its "Graph First"
};

const Graph_Case Graph_Cases[] = {
    {"Displacement", "CubicInch", "Form1", "Command12"},
    {"Camshaft", "CAM_INFO", "Form2", "Command11"},
    {"Compression_Gauge", "CompGauge", "Form12", "Command6"},
};

class Graph_Cursor : public Program_On_Set_Screen, public ::testing::WithParamInterface<Graph_Case> {};

TEST_P(Graph_Cursor, TheGrapherOpensOnItsGraph) {
    const Graph_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    Settle();
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    auto* graph_first = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.button));
    ASSERT_NE(graph_first, nullptr);
    rt::Script().Start();
    QTest::mouseClick(graph_first, Qt::LeftButton);
    Settle();
    Settle();
    rt::Form* grapher = Window_Named(QStringLiteral("Form8"));
    ASSERT_TRUE(grapher && grapher->isVisible());
    QWidget* now = grapher->focusWidget();
    EXPECT_TRUE(Is(now, "Picture1", -1)) << "the cursor is on " << Where(now);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(now), nullptr) << Where(now);
    rt::Script().Start();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Graph_Cursor, ::testing::ValuesIn(Graph_Cases),
                         [](const ::testing::TestParamInfo<Graph_Case>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ panels

// A button pressed on the way to a panel (by name and element index).
struct Step {
    const char* button;
    int index;
};

struct Panel_Case {
    const char* name;
    const char* command;  // opens the window
    const char* window;
    std::vector<Step> steps;  // the buttons clicked, the last one shows the panel
    const char* panel;
    const char* first;  // the panel's first control
    int first_index;
};

// The panels a window's own buttons show from its main rows are in the keyboard
// table's Part_Hides (the cursor goes into them, never to their closing button);
// here are those shown from another panel, and the valve sizing of the main rows.
const std::vector<Panel_Case>& Panel_Cases() {
    static const std::vector<Panel_Case> cases = {
        {"AirFuel_Valve_Sizing", "AIRFUEL", "Form4", {{"Command50", 2}}, "Frame8", "Text42", -1},
        {"AirFuel_Flow_Data_Valve_Sizing", "AIRFUEL", "Form4", {{"Command35", 9}, {"Command50", 1}}, "Frame8",
         "Text42", -1},
        {"AirFuel_Port_Time_Area_Valve_Sizing", "AIRFUEL", "Form4", {{"Command35", 5}, {"Command50", 0}}, "Frame8",
         "Text42", -1},
        {"AirFuel_Port_Time_Area_Graphing", "AIRFUEL", "Form4", {{"Command35", 5}, {"Command69", -1}}, "Frame16",
         "Check1", 8},
        {"AirFuel_Port_Time_Area_2", "AIRFUEL", "Form4", {{"Command35", 5}, {"Command71", 0}}, "Frame9", "Text72", -1},
        {"AirFuel_Cam_Spec", "AIRFUEL", "Form4", {{"Command35", 5}, {"Command111", 0}}, "Frame9", "Text72", -1},
        {"AirFuel_Lift_Table", "AIRFUEL", "Form4", {{"Command35", 5}, {"Command71", 0}, {"Command87", -1}}, "Frame17",
         "Text113", 14},
    };
    return cases;
}

class Panel_Cursor : public Program_On_Set_Screen, public ::testing::WithParamInterface<Panel_Case> {};

TEST_P(Panel_Cursor, GoesToItsFirstControl) {
    const Panel_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    Settle();
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    for (const Step& s : c.steps) {
        auto* b = s.index < 0 ? rt::Control<rt::CommandButton>(f, QString::fromLatin1(s.button))
                              : rt::Control_Element<rt::CommandButton>(f, QString::fromLatin1(s.button), s.index);
        ASSERT_NE(b, nullptr) << s.button << "(" << s.index << ")";
        ASSERT_TRUE(b->isVisible()) << s.button << "(" << s.index << ")";
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
    }
    QWidget* panel = rt::Control<QWidget>(f, QString::fromLatin1(c.panel));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QWidget* now = f->focusWidget();
    EXPECT_TRUE(Is(now, c.first, c.first_index)) << "the cursor is on " << Where(now) << ", not " << c.first;
    EXPECT_TRUE(now && now->isVisible() && panel->isAncestorOf(now)) << Where(now);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Panel_Cursor, ::testing::ValuesIn(Panel_Cases()),
                         [](const ::testing::TestParamInfo<Panel_Case>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ the main window's panels

// Where a key the user presses goes: the open menu, else the main window's
// focus control, else the window.
QWidget* Key_Target(Main& m) {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    return m.focusWidget() ? m.focusWidget() : &m;
}

void Menu_Key(Main& m, int key) {
    QTest::keyClick(Key_Target(m), Qt::Key(key));
    QCoreApplication::processEvents();
}

// With `menu` open: Down through it (Right into a submenu, Left back) until
// `item` is lit, then Enter. False when the menu does not hold it.
bool Choose_In(Main& m, QMenu* menu, QAction* item, int depth = 0) {
    if (!menu->activeAction()) Menu_Key(m, Qt::Key_Down);
    std::set<QAction*> seen;
    for (int i = 0; i < 200; ++i) {
        QAction* a = menu->activeAction();
        if (!a || !seen.insert(a).second) return false;
        if (a == item) {
            Menu_Key(m, Qt::Key_Return);
            return true;
        }
        if (a->menu() && depth < 4) {
            Menu_Key(m, Qt::Key_Right);
            if (QApplication::activePopupWidget() == a->menu() && Choose_In(m, a->menu(), item, depth + 1)) return true;
            Menu_Key(m, Qt::Key_Left);
        }
        Menu_Key(m, Qt::Key_Down);
    }
    return false;
}

// Chooses a menu command with the keyboard alone: F10, Right from menu to menu,
// the arrows through each.
bool Choose_By_Keys(Main& m, const char* item_name) {
    QAction* item = m.Item(QString::fromLatin1(item_name));
    if (!item) return false;
    Menu_Key(m, Qt::Key_F10);
    for (int bar = 0; bar < 40; ++bar) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && Choose_In(m, menu, item)) return true;
        while (QApplication::activePopupWidget() && QApplication::activePopupWidget() != menu)
            Menu_Key(m, Qt::Key_Escape);
        Menu_Key(m, Qt::Key_Right);
    }
    while (QApplication::activePopupWidget()) Menu_Key(m, Qt::Key_Escape);
    return false;
}

struct Main_Panel_Case {
    const char* item;  // the menu command
    const char* panel;
    const char* first;
    int first_index;
    bool escape_closes = true;  // a panel of the second column (the lists are no panels)
};

const Main_Panel_Case Main_Panel_Cases[] = {
    {"Timing_Tape", "Frame13", "Text18", -1},
    {"Co_Name", "Frame96", "Text94", -1},
    {"Graph", "Graph_Options_Panel", "NoGrid", -1},
    {"CheckTORVEL", "Frame8", "Text13", -1},
    {"Mod_Lift", "Frame9", "Text14", -1},
    {"Print_Head_Location", "Frame95", "Option4", 0},
    {"EntryAlig", "Combo3", "Combo3", -1, false},
    {"T_B_Style", "Combo4", "Combo4", -1, false},
    {"O_C_Style", "Combo5", "Combo5", -1, false},
};

class Main_Panel_Cursor : public Program_On_Set_Screen, public ::testing::WithParamInterface<Main_Panel_Case> {};

// Chosen from the menu with the keyboard, a panel takes the cursor: the first
// digit typed reaches its first box.
TEST_P(Main_Panel_Cursor, GoesToItsFirstControl) {
    const Main_Panel_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    Settle();
    ASSERT_TRUE(Choose_By_Keys(m, c.item)) << c.item << " is out of the keys' reach";
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QWidget* panel = rt::Control<QWidget>(&m, QString::fromLatin1(c.panel));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QWidget* now = m.focusWidget();
    EXPECT_TRUE(Is(now, c.first, c.first_index)) << "the cursor is on " << Where(now) << ", not " << c.first;
    EXPECT_TRUE(now && now->isVisible()) << Where(now);
    // A digit typed next goes into the panel's first box.
    if (auto* box = qobject_cast<rt::TextBox*>(now)) {
        QTest::keyClick(now, Qt::Key_7, Qt::NoModifier);
        EXPECT_EQ(box->Text(), QStringLiteral("7"));
    }
    // Esc closes the panel as its closing button does, and does what no
    // "E N T E R" does: it asks for no file, prints nothing, says nothing.
    if (!c.escape_closes) return;
    rt::Script().Start();
    QTest::keyClick(m.focusWidget() ? m.focusWidget() : static_cast<QWidget*>(&m), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(panel->isVisible()) << c.panel << " stays after Esc";
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Main_Panel_Cursor, ::testing::ValuesIn(Main_Panel_Cases),
                         [](const ::testing::TestParamInfo<Main_Panel_Case>& i) { return std::string(i.param.item); });

// ------------------------------------------------------------ a box that keeps its figure's message

// A panel of the main window closed over a box whose leave check refuses its
// figure (a 0 where the box needs another figure): Esc, and a click on the
// panel's closing button, leave the panel showing, the cursor in the box and its
// message said once; the figure typed over it then lets the panel close, with
// nothing said.
enum class Close_Way { Escape, Click };

struct Refused_Box_Case {
    const char* name;
    const char* item;     // the menu command that shows the panel
    const char* panel;
    const char* box;      // a box of it with a leave check
    const char* closing;  // its closing button, or none
    Close_Way way;
};

const Refused_Box_Case Refused_Box_Cases[] = {
    {"Graph_Esc", "Graph", "Graph_Options_Panel", "Text8", "Command2", Close_Way::Escape},
    {"Graph_Done", "Graph", "Graph_Options_Panel", "Text8", "Command2", Close_Way::Click},
    {"Graph_Size_Esc", "Graph", "Graph_Options_Panel", "Text6", "Command2", Close_Way::Escape},
    {"Timing_Tape_Esc", "Timing_Tape", "Frame13", "Text18", nullptr, Close_Way::Escape},
    {"Mod_Lift_Esc", "Mod_Lift", "Frame9", "Text14", nullptr, Close_Way::Escape},
    {"Tools_Options_Esc", "CheckTORVEL", "Frame8", "Text13", "Command8", Close_Way::Escape},
    {"Tools_Options_Exit", "CheckTORVEL", "Frame8", "Text13", "Command8", Close_Way::Click},
};

class Refused_Box_Under_Close : public Program_On_Set_Screen,
                                public ::testing::WithParamInterface<Refused_Box_Case> {
protected:
    void Close(Main& m, const Refused_Box_Case& c) {
        if (c.way == Close_Way::Escape) {
            QTest::keyClick(Key_Target(m), Qt::Key_Escape);
        } else {
            auto* b = rt::Control<rt::CommandButton>(&m, QString::fromLatin1(c.closing));
            ASSERT_NE(b, nullptr) << c.closing;
            QTest::mouseClick(b, Qt::LeftButton);
        }
        Settle();
    }
};

TEST_P(Refused_Box_Under_Close, KeepsThePanelAndTheCursorInTheBox) {
    const Refused_Box_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    Main& m = rt::the<Main>();
    m.Show();
    m.activateWindow();
    Settle();
    ASSERT_TRUE(Choose_By_Keys(m, c.item)) << c.item << " is out of the keys' reach";
    Settle();
    QWidget* panel = rt::Control<QWidget>(&m, QString::fromLatin1(c.panel));
    auto* box = rt::Control<rt::TextBox>(&m, QString::fromLatin1(c.box));
    ASSERT_TRUE(panel && panel->isVisible()) << c.panel;
    ASSERT_TRUE(box && box->isVisible() && panel->isAncestorOf(box)) << c.box;
    box->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(Key_Target(m), Qt::Key_0);
    ASSERT_EQ(box->Text(), QStringLiteral("0"));

    rt::Script().Start();
    Close(m, c);
    EXPECT_TRUE(panel->isVisible()) << c.panel << " closed over the refused figure";
    EXPECT_EQ(QApplication::focusWidget(), box) << "the cursor is on " << Where(QApplication::focusWidget());
    EXPECT_EQ(rt::Script().Messages(), QStringList{Shared.Msg_Not_Zero});
    EXPECT_EQ(box->Text(), QStringLiteral("0"));

    // The figure typed over it (the box selects it as it takes the cursor back).
    QTest::keyClick(Key_Target(m), Qt::Key_5);
    EXPECT_EQ(box->Text(), QStringLiteral("5"));
    rt::Script().Start();
    Close(m, c);
    EXPECT_FALSE(panel->isVisible()) << c.panel << " stays";
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join('|').toStdString();
    QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(!now || now->isVisible()) << "the cursor is on the hidden " << Where(now);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Refused_Box_Under_Close, ::testing::ValuesIn(Refused_Box_Cases),
                         [](const ::testing::TestParamInfo<Refused_Box_Case>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ pages

// A page of a window shown by its page button (clicked, or pressed with Space)
// takes the cursor to its first box, with the box's figure selected: the first
// digit typed replaces it.
enum class Press_Way { Click, Space };

struct Page_Case {
    const char* name;
    const char* command;  // opens the window
    const char* window;
    const char* before;   // a page button pressed first (the page then hidden), or none
    const char* button;   // the page button
    const char* page;
    const char* first;    // the page's first box
    Press_Way way;
};

const Page_Case Page_Cases[] = {
    {"Chassis_Springs_Click", "CHASSIS", "Form6", nullptr, "Command3", "Frame11", "Text83", Press_Way::Click},
    {"Chassis_Springs_Space", "CHASSIS", "Form6", nullptr, "Command3", "Frame11", "Text83", Press_Way::Space},
    {"Chassis_CG_Click", "CHASSIS", "Form6", nullptr, "Command8", "Frame4", "Text42", Press_Way::Click},
    {"Chassis_CG_Space", "CHASSIS", "Form6", nullptr, "Command8", "Frame4", "Text42", Press_Way::Space},
    {"Chassis_Corners_Click", "CHASSIS", "Form6", "Command8", "Command1", "Frame1", "Text18", Press_Way::Click},
    {"Chassis_Corners_Space", "CHASSIS", "Form6", "Command3", "Command1", "Frame1", "Text18", Press_Way::Space},
};

class Page_Cursor : public Program_On_Set_Screen, public ::testing::WithParamInterface<Page_Case> {
protected:
    static void Press(rt::CommandButton* b, Press_Way way) {
        if (way == Press_Way::Click) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Space);
        }
        Settle();
    }
};

TEST_P(Page_Cursor, GoesToThePagesFirstBox) {
    const Page_Case& c = GetParam();
    Start_On_Screen({1366, 768});
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    Settle();
    rt::Form* f = Window_Named(QString::fromLatin1(c.window));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    Settle();
    if (c.before) {
        auto* b = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.before));
        ASSERT_NE(b, nullptr) << c.before;
        Press(b, Press_Way::Click);
    }
    QWidget* page = rt::Control<QWidget>(f, QString::fromLatin1(c.page));
    ASSERT_NE(page, nullptr) << c.page;
    ASSERT_FALSE(page->isVisible()) << c.page << " shows before its button is pressed";
    auto* button = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    Press(button, c.way);
    ASSERT_TRUE(page->isVisible()) << c.page;
    QWidget* now = f->focusWidget();
    EXPECT_TRUE(Is(now, c.first, -1)) << "the cursor is on " << Where(now) << ", not " << c.first;
    EXPECT_EQ(QApplication::focusWidget(), now);
    auto* box = qobject_cast<rt::TextBox*>(now);
    ASSERT_NE(box, nullptr) << Where(now);
    EXPECT_FALSE(box->Text().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(box->Text(), QStringLiteral("7")) << Where(box);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Page_Cursor, ::testing::ValuesIn(Page_Cases),
                         [](const ::testing::TestParamInfo<Page_Case>& i) { return std::string(i.param.name); });

}  // namespace cursor_at_opening_test
}  // namespace
