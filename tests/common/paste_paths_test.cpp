// Every paste path of a box goes through its filter: Ctrl+V, Shift+Insert, the
// context menu's Paste and a drop take the figure pasted (blanks and line ends
// around it left out), and a paste holding any character the box refuses (a
// letter, a line end between digits, a separator or a sign) is refused whole,
// with the box's message, in decimal-point and in decimal-comma mode: no paste
// gives a figure the user did not write. A box for words (wired with no filter,
// or made as a box alone) takes a paste as typing: never a line end. A result
// box takes no paste and says nothing,
// the air/fuel stem list filters a paste as a box does, and a report box takes
// no paste at all. Copy, cut and select-all work in a filtered box. Keys go
// through the window system's key path.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointF>
#include <QTextCursor>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "appearance/window_names.h"
#include "box_kinds_window.h"
#include "common/input_box.h"
#include "common/report_box.h"
#include "engine/displacement_window.h"
#include "test_support.h"

namespace {
namespace paste_paths_test {

enum class Kind { Decimal, Signed, Whole, Signed_Whole, Result, Words, Plain };
enum class Path { Ctrl_V, Shift_Insert, Menu, Drop };

// What a paste leaves in a box that showed "3", all selected.
const char* const Refused = nullptr;  // "3", and the box's message
const char* const Kept = "3";         // "3", no message (a result box)

struct Paste_Case {
    Kind kind;
    bool comma;
    const char* pasted;
    const char* taken;  // the box's text after the paste, or Refused
    Path path;
};

std::vector<Paste_Case> Paste_Cases() {
    constexpr int N = 8;
    const char* const texts[N] = {"4.5", "4,5", "-4.5", "1e5", "4\n5", " 4.5\n", " 12\r\n", "1 2"};
    struct Row {
        Kind kind;
        bool comma;
        const char* taken[N];
    };
    const Row rows[] = {
        {Kind::Decimal, false, {"4.5", Refused, Refused, Refused, Refused, "4.5", "12", Refused}},
        {Kind::Signed, false, {"4.5", Refused, "-4.5", Refused, Refused, "4.5", "12", Refused}},
        {Kind::Whole, false, {Refused, Refused, Refused, Refused, Refused, Refused, "12", Refused}},
        {Kind::Signed_Whole, false, {Refused, Refused, Refused, Refused, Refused, Refused, "12", Refused}},
        {Kind::Result, false, {Kept, Kept, Kept, Kept, Kept, Kept, Kept, Kept}},
        {Kind::Decimal, true, {"4,5", "4,5", Refused, Refused, Refused, "4,5", "12", Refused}},
        {Kind::Signed, true, {"4,5", "4,5", "-4,5", Refused, Refused, "4,5", "12", Refused}},
        {Kind::Whole, true, {Refused, Refused, Refused, Refused, Refused, Refused, "12", Refused}},
        {Kind::Signed_Whole, true, {Refused, Refused, Refused, Refused, Refused, Refused, "12", Refused}},
        {Kind::Result, true, {Kept, Kept, Kept, Kept, Kept, Kept, Kept, Kept}},
        // A box for words takes what typing would put there: a line end none.
        {Kind::Words, false, {"4.5", "4,5", "-4.5", "1e5", "45", " 4.5", " 12", "1 2"}},
        {Kind::Words, true, {"4.5", "4,5", "-4.5", "1e5", "45", " 4.5", " 12", "1 2"}},
        {Kind::Plain, false, {"4.5", "4,5", "-4.5", "1e5", "45", " 4.5", " 12", "1 2"}},
    };
    std::vector<Paste_Case> out;
    for (Path path : {Path::Ctrl_V, Path::Shift_Insert, Path::Menu, Path::Drop})
        for (const Row& r : rows)
            for (int i = 0; i < N; ++i) out.push_back({r.kind, r.comma, texts[i], r.taken[i], path});
    return out;
}

std::string Case_Name(const ::testing::TestParamInfo<Paste_Case>& i) {
    const Paste_Case& c = i.param;
    const char* const paths[] = {"CtrlV", "ShiftInsert", "Menu", "Drop"};
    std::string name = paths[int(c.path)];
    const char* const kinds[] = {"_Decimal", "_Signed", "_Whole", "_SignedWhole", "_Result", "_Words", "_Plain"};
    name += kinds[int(c.kind)];
    name += c.comma ? "_Comma_" : "_Point_";
    for (const char* p = c.pasted; *p; ++p)
        name += *p == '.' ? "pt" : *p == ',' ? "cm" : *p == '-' ? "minus" : *p == ' ' ? "blank"
              : *p == '\n' ? "lf" : *p == '\r' ? "cr" : std::string(1, *p);
    return name;
}

class Paste_Path : public Fresh_Program, public ::testing::WithParamInterface<Paste_Case> {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Use_Decimal_Comma(GetParam().comma);
        Set_Box_Messages(GetParam().comma);
    }
    rt::TextBox* Box(Box_Kinds_Window& w) const {
        switch (GetParam().kind) {
        case Kind::Decimal: return w.Decimal;
        case Kind::Signed: return w.Signed;
        case Kind::Whole: return w.Whole;
        case Kind::Signed_Whole: return w.Signed_Whole;
        case Kind::Words: return w.Words;
        case Kind::Plain: return w.Plain;
        default: return w.Result;
        }
    }
    QString Message() const {
        switch (GetParam().kind) {
        case Kind::Decimal: return Shared.Msg_One_Decimal;
        case Kind::Signed: return Shared.Msg_One_Decimal_Minus;
        default: return Shared.Msg_Numbers_Only;
        }
    }
};

// Opens the box's context menu as the right mouse button does and chooses its
// Paste with the keyboard; false when the menu shows no Paste.
bool Paste_From_Menu(rt::TextBox* box) {
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        for (int i = 0; i < 50 && !QApplication::activePopupWidget(); ++i) QCoreApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste") && a->isEnabled()) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
                return;
            }
        menu->close();
    });
    const QPoint at = box->rect().center();
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &right);
    QCoreApplication::processEvents();
    return chosen;
}

// Pastes the text into the box by the path, as the user does: false when the
// box's menu has no Paste. A drop lands in the box as it stands.
bool Paste_By(Path path, rt::TextBox* box, const char* pasted) {
    switch (path) {
    case Path::Ctrl_V: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case Path::Shift_Insert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Path::Menu: return Paste_From_Menu(box);
    case Path::Drop: {
        QMimeData data;
        data.setText(QString::fromLatin1(pasted));
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    }
    return true;
}

TEST_P(Paste_Path, TakesWhatTheFilterTakes) {
    const Paste_Case& c = GetParam();
    auto& w = rt::the<Box_Kinds_Window>();
    w.Show();
    rt::TextBox* box = Box(w);
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("3"));
    box->selectAll();  // as the box takes the focus
    QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
    rt::Script().Start();
    // Dropped from another program onto the box, its figure cleared first (a
    // drop lands where it falls, beside what the box holds).
    if (c.path == Path::Drop) box->setText(QString());
    ASSERT_TRUE(Paste_By(c.path, box, c.pasted)) << "no Paste in the menu";
    const QString left = c.path == Path::Drop ? QString() : QStringLiteral("3");
    EXPECT_FALSE(box->Text().contains('\n') || box->Text().contains('\r')) << "a line end in the box";
    if (c.taken) {
        EXPECT_EQ(box->Text(), c.taken == Kept ? left : QString::fromLatin1(c.taken));
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
    } else {
        ASSERT_NE(c.kind, Kind::Result);
        EXPECT_EQ(box->Text(), left) << "a refused paste changed the box";
        EXPECT_EQ(rt::Script().Messages(), QStringList{Message()});
    }
    // A box for numbers counts every key and paste as a change of the data.
    if (c.kind != Kind::Words && c.kind != Kind::Plain && c.path != Path::Drop) {
        EXPECT_EQ(Shared.Data_Modified, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Input, Paste_Path, ::testing::ValuesIn(Paste_Cases()), Case_Name);

// ------------------------------------------------------------ boxes of codes

// A box that takes one of a list of codes (the smoothing words) takes a paste
// that is one of them, whole, by every paste path; anything else (two lines, a
// figure, a word cut to the box's two characters) is refused with the message
// that names the codes, and the box keeps what it held.
struct Code_Box {
    const char* name;
    const char* command;  // the main menu's command that opens the window
    const char* window;
    const char* shows;    // the button that shows the screen the box lies on, or none
    const char* box;
};

const Code_Box Code_Boxes[] = {
    {"Camshaft_Smoothing", "CAM_INFO", "Form2", nullptr, "Text25"},
    {"Acceleration_Smooth_HP_Graph", "ACCELERATION", "Form13", "Command15", "Text40"},
};

struct Code_Paste_Case {
    const Code_Box* box;
    const char* pasted;
    const char* taken;  // the box's text after the paste, or Refused
    Path path;
};

std::vector<Code_Paste_Case> Code_Paste_Cases() {
    constexpr int N = 15;
    const char* const texts[N] = {"4\n5", "4.5", "1e5", "12abc", "a3",  " W5\r\n", "sg", "s4",
                                  "a6",   "s5",  "N",   "n",     "SGx", "a 1",      "SG\nN"};
    const char* const taken[2][N] = {
        {Refused, Refused, Refused, Refused, "a3", "W5", "sg", "s4", Refused, Refused, Refused, Refused, Refused,
         Refused, Refused},
        {Refused, Refused, Refused, Refused, "a3", "W5", "sg", "s4", Refused, Refused, "N", "n", Refused, Refused,
         Refused},
    };
    std::vector<Code_Paste_Case> out;
    for (Path path : {Path::Ctrl_V, Path::Shift_Insert, Path::Menu, Path::Drop})
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < N; ++i) out.push_back({&Code_Boxes[b], texts[i], taken[b][i], path});
    return out;
}

std::string Code_Case_Name(const ::testing::TestParamInfo<Code_Paste_Case>& i) {
    const Code_Paste_Case& c = i.param;
    const char* const paths[] = {"CtrlV", "ShiftInsert", "Menu", "Drop"};
    std::string name = std::string(paths[int(c.path)]) + "_" + c.box->name + "_";
    for (const char* p = c.pasted; *p; ++p)
        name += *p == '.' ? "pt" : *p == ' ' ? "blank" : *p == '\n' ? "lf" : *p == '\r' ? "cr" : std::string(1, *p);
    return name;
}

void PrintTo(const Code_Paste_Case& c, std::ostream* os) { *os << c.box->window << '.' << c.box->box; }

class Code_Paste : public Fresh_Program_In_Empty_Folder, public ::testing::WithParamInterface<Code_Paste_Case> {};

TEST_P(Code_Paste, TakesOneCodeWholeOrNothing) {
    const Code_Paste_Case& c = GetParam();
    Start_Program().Timer2->Set_Enabled(false);
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.box->command)));
    rt::Flush_Unloaded();
    rt::Form* f = nullptr;
    for (rt::Form* w : rt::Loaded_Forms())
        if (w->objectName() == QLatin1String(c.box->window)) f = w;
    ASSERT_NE(f, nullptr) << c.box->window;
    if (c.box->shows) {
        auto* b = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.box->shows));
        ASSERT_NE(b, nullptr) << c.box->shows;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    auto* box = rt::Control<rt::TextBox>(f, QString::fromLatin1(c.box->box));
    ASSERT_NE(box, nullptr) << c.box->box;
    ASSERT_TRUE(box->isVisible()) << "the box is covered";
    const QString held = box->Text();
    ASSERT_FALSE(held.isEmpty());
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();  // as the Tab key leaves it
    QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
    rt::Script().Start();
    // Dropped from another program onto the emptied box.
    if (c.path == Path::Drop) box->Set_Text(QString());
    ASSERT_TRUE(Paste_By(c.path, box, c.pasted)) << "no Paste in the menu";
    const QString left = c.path == Path::Drop ? QString() : held;
    if (c.taken) {
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.taken));
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
    } else {
        EXPECT_EQ(box->Text(), left) << "a refused paste changed the box";
        ASSERT_EQ(rt::Script().Messages().size(), 1) << rt::Script().Messages().join('|').toStdString();
        // The message names every code the box takes.
        const QString message = rt::Script().Messages().front();
        for (const char* code : {"SG", "a1", "a5", "w1", "w5", "s1", "s4"})
            EXPECT_TRUE(message.contains(QLatin1String(code))) << code << " not named: " << message.toStdString();
        EXPECT_EQ(message.contains(QLatin1String(" N")), QLatin1String(c.box->box) == QLatin1String("Text40"))
            << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Input, Code_Paste, ::testing::ValuesIn(Code_Paste_Cases()), Code_Case_Name);

// ------------------------------------------------------------ the other editing keys

class Editing_Keys : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Box_Messages(false);
    }
};

// Ctrl+A selects all, Ctrl+C copies and Ctrl+X cuts in a filtered box; a cut
// counts as typing.
TEST_F(Editing_Keys, CopyCutAndSelectAllWorkInAFilteredBox) {
    auto& w = rt::the<Box_Kinds_Window>();
    w.Show();
    rt::TextBox* box = w.Decimal;
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("12.75"));
    box->deselect();
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("12.75"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.75"));
    EXPECT_EQ(box->Text(), QStringLiteral("12.75"));
    Shared.Data_Modified = 0;
    box->setSelection(0, 2);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
    EXPECT_EQ(box->Text(), QStringLiteral(".75"));
    EXPECT_EQ(Shared.Data_Modified, 1);
    // And back with Ctrl+V at the start.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("12.75"));
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

// A point or a comma typed into a whole-number box is refused with the
// numbers-only message, in both modes, never dropped silently into a larger
// figure; a comma typed into a decimal box in decimal-point mode likewise.
TEST_F(Editing_Keys, ASeparatorTypedIntoAWholeNumberBoxIsRefusedWithItsMessage) {
    auto& w = rt::the<Box_Kinds_Window>();
    w.Show();
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (const char* key : {".", ","}) {
            rt::Script().Start();
            w.Whole->setText(QStringLiteral("8"));
            w.Whole->setCursorPosition(1);
            QTest::keyClicks(w.Whole, QString::fromLatin1(key));
            EXPECT_EQ(w.Whole->Text(), QStringLiteral("8")) << key << (comma ? " comma mode" : " point mode");
            EXPECT_EQ(rt::Script().Messages(), QStringList{Shared.Msg_Numbers_Only}) << key;
        }
    }
    Use_Decimal_Comma(false);
    rt::Script().Start();
    w.Decimal->setText(QStringLiteral("6500"));
    w.Decimal->setCursorPosition(4);
    QTest::keyClicks(w.Decimal, QStringLiteral(","));
    EXPECT_EQ(w.Decimal->Text(), QStringLiteral("6500"));
    EXPECT_EQ(rt::Script().Messages(), QStringList{Shared.Msg_One_Decimal});
}

// ------------------------------------------------------------ a list and a report

class Paste_Into_Window : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program().Timer2->Set_Enabled(false);
        rt::Script().Start();
    }
};

// The air/fuel window's stem list takes typing through the decimal filter: a
// paste into it takes the figure pasted or nothing, with the box's message.
TEST_F(Paste_Into_Window, TheStemListTakesTheFigurePastedOrNothing) {
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    Form4& f = rt::the<Form4>();
    f.Command50[2]->Press();  // the valve sizing, where the list shows
    QCoreApplication::processEvents();
    QLineEdit* edit = f.Combo1->lineEdit();
    ASSERT_TRUE(edit->isVisible());
    struct Row {
        const char* pasted;
        const char* taken;  // nullptr: refused with the message
    } const rows[] = {{" 4.5\n", "4.5"}, {"1e5", nullptr}, {"4\n5", nullptr}, {"0.3415", "0.3415"}};
    for (const Row& r : rows) {
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(QStringLiteral("0.25"));
        edit->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(r.pasted));
        rt::Script().Start();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        if (r.taken) {
            EXPECT_EQ(edit->text(), QString::fromLatin1(r.taken)) << r.pasted;
            EXPECT_TRUE(rt::Script().Messages().isEmpty()) << r.pasted;
        } else {
            EXPECT_EQ(edit->text(), QStringLiteral("0.25")) << r.pasted;
            EXPECT_EQ(rt::Script().Messages(), QStringList{Shared.Msg_One_Decimal}) << r.pasted;
        }
    }
}

// A report box shows the program's report: the menu's Paste and a drop (the
// middle button's paste takes the same way in) put nothing into it.
TEST_F(Paste_Into_Window, AReportBoxTakesNoPaste) {
    ASSERT_TRUE(Run_Menu_Command("CubicInch"));
    Form1& f = rt::the<Form1>();
    Show_Report_Box(f.Text38, QStringLiteral("Engine Size 350.0\r\n"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Text38->isVisible());
    const QString report = f.Text38->Text();
    for (const char* pasted : {"PASTED 4,5878", " 4.5\n", "1e5"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        f.Text38->moveCursor(QTextCursor::End);
        f.Text38->paste();  // the context menu's Paste
        EXPECT_EQ(f.Text38->Text(), report) << pasted;
        QMimeData data;
        data.setText(QString::fromLatin1(pasted));
        const QPointF at(10, 10);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Text38->viewport(), &drop);
        EXPECT_EQ(f.Text38->Text(), report) << pasted;
        EXPECT_TRUE(f.Text38->isVisible()) << pasted;
    }
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

// Every box of the program that takes codes is in the table of boxes of codes:
// of every window's boxes, those whose paste filter refuses a figure with the
// message of codes are those it names.
TEST_F(Paste_Into_Window, EveryBoxOfCodesIsInTheTable) {
    QStringList found;
    for (const QString& name : Window_Names()) ASSERT_NE(Window_Named(name), nullptr) << name.toStdString();
    QStringList expected;
    for (const Code_Box& b : Code_Boxes) expected << QString::fromLatin1(b.window) + '.' + b.box;
    for (rt::Form* f : rt::Loaded_Forms())
        for (rt::TextBox* box : f->findChildren<rt::TextBox*>()) {
            if (!box->Paste_Filter) continue;
            rt::Script().Start();
            // A box of codes refuses a figure with the message that names its codes.
            const QString taken = box->Paste_Filter(QString(), QStringLiteral("7"));
            const QStringList said = rt::Script().Messages();
            if (taken.isEmpty() && said.size() == 1 && said.front().contains(QLatin1String("a1")))
                found << f->objectName() + '.' + box->objectName();
        }
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);
}

}  // namespace paste_paths_test
}  // namespace
