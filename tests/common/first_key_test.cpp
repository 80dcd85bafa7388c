// The first key typed over a figure replaces it: a box that the Tab key enters
// shows its figure selected, and a digit, a separator or a minus sign typed then
// is judged against the text as it will be (the selection gone), in every kind
// of input box, in decimal-point and in decimal-comma mode. A key the box
// refuses on its own (a separator in a whole-number box, a comma in
// decimal-point mode) is refused with the box's message and leaves the figure
// selected, so the digits typed after it replace it. Keys go through the window
// system's key path to the control that has the focus.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "app/program.h"
#include "box_kinds_window.h"
#include "common/input_box.h"
#include "engine/displacement_window.h"
#include "test_support.h"
#include "tools/weather_window.h"

namespace {
namespace first_key_test {

enum class Kind { Decimal, Signed, Whole, Signed_Whole, Code };
// What the box says to the first key: nothing, its message once, or (a minus
// sign in a box without a sign, taken as a letter is) not looked at here.
enum class Says { Nothing, Message, Unchecked };

struct Key_Case {
    Kind kind;
    bool comma;
    const char* figure;  // shown in the box, selected as Tab enters it
    char key;            // the first key typed
    const char* first;   // the box after it: nullptr, the figure kept (refused)
    Says says;
};

// The first key of every row is followed by a "3": the box then shows the
// first key's text and "3", or "3" alone where the first key was refused.
std::vector<Key_Case> Key_Cases() {
    const char* const Kept = nullptr;
    return {
        // decimal-point mode
        {Kind::Decimal, false, "0.06", '7', "7", Says::Nothing},
        {Kind::Decimal, false, "0.06", '.', ".", Says::Nothing},
        {Kind::Decimal, false, "0.06", ',', Kept, Says::Message},
        {Kind::Decimal, false, "0.06", '-', Kept, Says::Unchecked},
        {Kind::Signed, false, "-0.1", '7', "7", Says::Nothing},
        {Kind::Signed, false, "-0.1", '.', ".", Says::Nothing},
        {Kind::Signed, false, "-0.1", ',', Kept, Says::Message},
        {Kind::Signed, false, "-0.1", '-', "-", Says::Nothing},
        {Kind::Whole, false, "12", '7', "7", Says::Nothing},
        {Kind::Whole, false, "12", '.', Kept, Says::Message},
        {Kind::Whole, false, "12", ',', Kept, Says::Message},
        {Kind::Whole, false, "12", '-', Kept, Says::Unchecked},
        {Kind::Signed_Whole, false, "-12", '7', "7", Says::Nothing},
        {Kind::Signed_Whole, false, "-12", '.', Kept, Says::Message},
        {Kind::Signed_Whole, false, "-12", ',', Kept, Says::Message},
        {Kind::Signed_Whole, false, "-12", '-', "-", Says::Nothing},
        {Kind::Code, false, "SG", '7', "7", Says::Nothing},
        {Kind::Code, false, "SG", '.', ".", Says::Nothing},
        {Kind::Code, false, "SG", ',', ",", Says::Nothing},
        {Kind::Code, false, "SG", '-', "-", Says::Nothing},
        // decimal-comma mode: a point typed is the comma
        {Kind::Decimal, true, "0,06", '7', "7", Says::Nothing},
        {Kind::Decimal, true, "0,06", '.', ",", Says::Nothing},
        {Kind::Decimal, true, "0,06", ',', ",", Says::Nothing},
        {Kind::Decimal, true, "0,06", '-', Kept, Says::Unchecked},
        {Kind::Signed, true, "-0,1", '7', "7", Says::Nothing},
        {Kind::Signed, true, "-0,1", '.', ",", Says::Nothing},
        {Kind::Signed, true, "-0,1", ',', ",", Says::Nothing},
        {Kind::Signed, true, "-0,1", '-', "-", Says::Nothing},
        {Kind::Whole, true, "12", '7', "7", Says::Nothing},
        {Kind::Whole, true, "12", '.', Kept, Says::Message},
        {Kind::Whole, true, "12", ',', Kept, Says::Message},
        {Kind::Whole, true, "12", '-', Kept, Says::Unchecked},
        {Kind::Signed_Whole, true, "-12", '7', "7", Says::Nothing},
        {Kind::Signed_Whole, true, "-12", '.', Kept, Says::Message},
        {Kind::Signed_Whole, true, "-12", ',', Kept, Says::Message},
        {Kind::Signed_Whole, true, "-12", '-', "-", Says::Nothing},
        {Kind::Code, true, "SG", '7', "7", Says::Nothing},
        {Kind::Code, true, "SG", '.', ".", Says::Nothing},
        {Kind::Code, true, "SG", ',', ",", Says::Nothing},
        {Kind::Code, true, "SG", '-', "-", Says::Nothing},
    };
}

void PrintTo(const Key_Case& c, std::ostream* os) { *os << '"' << c.figure << "\" then '" << c.key << '\''; }

std::string Case_Name(const ::testing::TestParamInfo<Key_Case>& i) {
    const Key_Case& c = i.param;
    const char* const kinds[] = {"Decimal", "Signed", "Whole", "SignedWhole", "Code"};
    std::string name = kinds[int(c.kind)];
    name += c.comma ? "_Comma_" : "_Point_";
    name += c.key == '.' ? "point" : c.key == ',' ? "comma" : c.key == '-' ? "minus" : "digit";
    return name;
}

// Sends a key to the control that has the focus, as the keyboard does.
void Type_Key(char key) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no control has the focus";
    QTest::keyClick(to, key);
}

// Shows the window, active, and brings the focus into `box` with the Tab key
// from the control before it.
void Tab_Into(rt::Form& w, rt::TextBox* box) {
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), box) << "Shift+Tab stayed in the box";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box) << "Tab did not come back to the box";
}

class First_Key : public Fresh_Program, public ::testing::WithParamInterface<Key_Case> {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Use_Decimal_Comma(GetParam().comma);
        Set_Box_Messages(GetParam().comma);
    }
    static rt::TextBox* Box(Box_Kinds_Window& w, Kind kind) {
        switch (kind) {
        case Kind::Decimal: return w.Decimal;
        case Kind::Signed: return w.Signed;
        case Kind::Whole: return w.Whole;
        case Kind::Signed_Whole: return w.Signed_Whole;
        case Kind::Code: return w.Code;
        }
        return nullptr;
    }
    static QString Message(Kind kind) {
        switch (kind) {
        case Kind::Decimal: return Shared.Msg_One_Decimal;
        case Kind::Signed: return Shared.Msg_One_Decimal_Minus;
        default: return Shared.Msg_Numbers_Only;
        }
    }
};

TEST_P(First_Key, ReplacesTheSelectedFigure) {
    const Key_Case& c = GetParam();
    auto& w = rt::the<Box_Kinds_Window>();
    rt::TextBox* box = Box(w, c.kind);
    box->Set_Text(QString::fromLatin1(c.figure));
    Tab_Into(w, box);
    ASSERT_EQ(box->selectedText(), box->Text()) << "Tab left the figure unselected";
    rt::Script().Start();
    Type_Key(c.key);
    if (c.first) {
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.first));
    } else {
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.figure)) << "a refused key changed the figure";
        EXPECT_EQ(box->selectedText(), box->Text()) << "a refused key dropped the selection";
    }
    if (c.says == Says::Nothing) {
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
    }
    if (c.says == Says::Message) {
        EXPECT_EQ(rt::Script().Messages(), QStringList{Message(c.kind)});
    }
    Type_Key('3');
    EXPECT_EQ(box->Text(), (c.first ? QString::fromLatin1(c.first) : QString()) + QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Input, First_Key, ::testing::ValuesIn(Key_Cases()), Case_Name);

// ------------------------------------------------------------ in the windows

// A figure typed into a box of a window, left with Tab and entered again with
// Tab, then typed over: what the user typed, with no message.
struct Window_Key_Case {
    const char* name;
    const char* command;  // the main menu's command that opens the window
    const char* window;
    const char* box;
    bool comma;
    const char* figure;  // typed first
    const char* typed;   // typed over it
    const char* shown;   // what the box then shows
};

const Window_Key_Case Window_Key_Cases[] = {
    {"Bore_Increase", "CubicInch", "Form1", "Text26", false, "0.06", ".03", ".03"},
    {"Bore_Increase_Comma", "CubicInch", "Form1", "Text26", true, "0,06", ",03", ",03"},
    {"Bore_Increase_Comma_Point", "CubicInch", "Form1", "Text26", true, "0,06", ".03", ",03"},
    {"Wrist_Pin_Offset", "CubicInch", "Form1", "Text32", false, "-0.1", "-0.2", "-0.2"},
    {"Wrist_Pin_Offset_Comma", "CubicInch", "Form1", "Text32", true, "-0,1", "-0.2", "-0,2"},
    {"Weather_Temperature", "WEATHER", "Form7", "Text11", false, "-459.67", "-12", "-12"},
    {"Weather_Temperature_Comma", "WEATHER", "Form7", "Text11", true, "-459,67", "-12", "-12"},
};

void PrintTo(const Window_Key_Case& c, std::ostream* os) { *os << c.window << '.' << c.box; }

class First_Key_In_Window : public Fresh_Program_In_Empty_Folder,
                            public ::testing::WithParamInterface<Window_Key_Case> {};

TEST_P(First_Key_In_Window, TypesWhatTheUserTyped) {
    const Window_Key_Case& c = GetParam();
    Reset_Program();
    Use_Decimal_Comma(c.comma);
    rt::Script().Start();
    Start_Program().Timer2->Set_Enabled(false);
    ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(c.command)));
    rt::Flush_Unloaded();
    rt::Form* f = nullptr;
    for (rt::Form* w : rt::Loaded_Forms())
        if (w->objectName() == QLatin1String(c.window)) f = w;
    ASSERT_NE(f, nullptr) << c.window;
    auto* box = rt::Control<rt::TextBox>(f, QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    Tab_Into(*f, box);
    for (QChar ch : QString::fromLatin1(c.figure)) Type_Key(char(ch.unicode()));
    ASSERT_EQ(box->Text(), QString::fromLatin1(c.figure));
    Tab_Into(*f, box);
    ASSERT_EQ(box->selectedText(), box->Text()) << "Tab left the figure unselected";
    rt::Script().Start();
    for (QChar ch : QString::fromLatin1(c.typed)) Type_Key(char(ch.unicode()));
    EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown));
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Input, First_Key_In_Window, ::testing::ValuesIn(Window_Key_Cases),
                         [](const ::testing::TestParamInfo<Window_Key_Case>& i) { return std::string(i.param.name); });

}  // namespace first_key_test
}  // namespace
