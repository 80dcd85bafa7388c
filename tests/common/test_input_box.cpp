#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "common/input_box.h"
#include "test_support.h"

namespace {

// A window with two input boxes wired the standard way, a button and a check box.
class Box_Window : public rt::Form {
public:
    rt::TextBox* A;
    rt::TextBox* B;
    rt::CommandButton* Button;
    rt::CheckBox* Tick;
    int Pressed = 0;
    Box_Window() : rt::Form("Box_Window", "Boxes") {
        A = body().box("Label1", "A", "Text1");
        B = body().box("Label2", "B", "Text2");
        Button = body().button("Command1", "Go", QString(), [this] { ++Pressed; });
        Tick = body().check("Check1", "Tick");
    }
};

void Set_Messages() {
    Shared.Msg_Not_Blank = "Note: This field can not be blank.";
    Shared.Msg_Not_Zero = "Note: This field can not be blank and must have a value of other than zero.";
    Shared.Msg_One_Decimal = "NOTE: This field only accepts Numbers\r\nand one period (Decimal Point)!";
    Shared.Msg_One_Decimal_Minus = "NOTE: This field only accepts Numbers\r\none period (Decimal Point) and one Minus Sign!";
}

class Input_Box : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Set_Messages();
    }
};

int Filter(void (*f)(const QString&, int&), const QString& text, int key) {
    f(text, key);
    return key;
}

}  // namespace

TEST_F(Input_Box, KeyFiltersLetThroughTheirCharacters) {
    struct Case {
        void (*filter)(const QString&, int&);
        const char* text;
        int key;
        int expected;
    };
    const Case cases[] = {
        {Key_Decimal, "3", '5', '5'},
        {Key_Decimal, "3", '.', '.'},
        {Key_Decimal, "3.2", '.', 0},  // second separator, with message
        {Key_Decimal, "3", '-', 0},
        {Key_Decimal, "3", ',', 0},
        {Key_Decimal, "3", 8, 8},
        {Key_Decimal, "3", 3, 0},    // Ctrl+C
        {Key_Decimal, "3", 22, 0},   // Ctrl+V
        {Key_Decimal, "3", 24, 0},   // Ctrl+X
        {Key_Decimal, "3", 200, 0},  // above 127
        {Key_Signed_Decimal, "12", '-', '-'},  // anywhere
        {Key_Signed_Decimal, "-12", '-', 0},
        {Key_Signed_Decimal, "1.2", '.', 0},
        {Key_Signed_Digits, "12", '-', '-'},
        {Key_Signed_Digits, "-1", '-', 0},
        {Key_Signed_Digits, "1", '.', 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Filter(c.filter, c.text, c.key), c.expected) << c.text << " " << c.key;
    int k = '7';
    Key_Digits(k);
    EXPECT_EQ(k, '7');
    k = '.';
    Key_Digits(k);
    EXPECT_EQ(k, 0);
    k = 'a';
    Key_Output_Only(k);
    EXPECT_EQ(k, 0);
    k = 13;
    Key_Output_Only(k);
    EXPECT_EQ(k, 13);
}

TEST_F(Input_Box, DecimalWarningsAndTheirTitles) {
    int k = '.';
    Key_Decimal("3.25", k);
    k = '-';
    Key_Signed_Decimal("-3", k);
    k = '.';
    Key_Signed_Decimal("3.2", k);
    const auto& shown = rt::Script().shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, Shared.Msg_One_Decimal);
    EXPECT_EQ(shown[0].title, "TORVEL-Math-Formula-Calculator");
    EXPECT_EQ(shown[0].style, rt::vbExclamation);
    EXPECT_EQ(shown[1].text, Shared.Msg_One_Decimal_Minus);
    EXPECT_EQ(shown[2].text, Shared.Msg_One_Decimal_Minus);
}

TEST_F(Input_Box, CommaModeFilters) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(Filter(Key_Decimal, "3", ','), ',');
    EXPECT_EQ(Filter(Key_Decimal, "3,2", ','), 0);
    EXPECT_EQ(Filter(Key_Decimal, "3.2", ','), 0);  // a point counts as a separator too
    EXPECT_EQ(rt::Script().shown.size(), 2u);
}

// In decimal-comma mode a typed point is the decimal key: it goes in as the
// comma, once, in both decimal filters and in a paste; the other filters still
// refuse it.
TEST_F(Input_Box, CommaModeTakesAPointAsTheComma) {
    Use_Decimal_Comma(true);
    struct Case {
        void (*filter)(const QString&, int&);
        const char* text;
        int expected;
        size_t messages;
    };
    const Case cases[] = {
        {Key_Decimal, "3", ',', 0},        {Key_Decimal, "", ',', 0},
        {Key_Decimal, "3,2", 0, 1},        {Key_Decimal, "3.2", 0, 1},
        {Key_Signed_Decimal, "-3", ',', 0}, {Key_Signed_Decimal, "-3,2", 0, 1},
        {Key_Signed_Digits, "3", 0, 1},  // refused with the numbers-only message
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        EXPECT_EQ(Filter(c.filter, c.text, '.'), c.expected) << c.text;
        EXPECT_EQ(rt::Script().shown.size(), c.messages) << c.text;
    }
    int k = '.';
    Key_Digits(k);
    EXPECT_EQ(k, 0);
    rt::Script().Start();
    EXPECT_EQ(Filter_Pasted(Key_Filter::Decimal, "", "4.5"), "4,5");
    EXPECT_EQ(Filter_Pasted(Key_Filter::Signed_Decimal, "", "-0.25"), "-0,25");
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Filter_Pasted(Key_Filter::Decimal, "", "1.2,3"), "");  // a second separator: refused, one message
    EXPECT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(Filter_Pasted(Key_Filter::Digits, "", "4.5"), "");  // never 45
    EXPECT_EQ(rt::Script().shown.size(), 2u);
    // Without decimal-comma mode a point stays a point.
    Use_Decimal_Comma(false);
    EXPECT_EQ(Filter(Key_Decimal, "3", '.'), '.');
    EXPECT_EQ(Filter_Pasted(Key_Filter::Decimal, "", "4.5"), "4.5");
}

TEST_F(Input_Box, EveryFilteredKeyMarksDataModified) {
    int k = 'x';
    Key_Decimal("", k);  // refused, still a change
    EXPECT_EQ(Shared.Data_Modified, 1);
    Shared.Data_Modified = 0;
    k = 8;
    Key_Digits(k);
    EXPECT_EQ(Shared.Data_Modified, 1);
    Shared.Data_Modified = 0;
    Shared.Ignore_Data_Modified = 1;
    k = '5';
    Key_Digits(k);
    EXPECT_EQ(Shared.Data_Modified, 0);
}

TEST_F(Input_Box, TypingIntoAWiredBox) {
    auto& w = rt::the<Box_Window>();
    Wire_Input(w.A, Key_Filter::Decimal);
    w.A->setText("3.25");
    w.A->selectAll();
    QTest::keyClicks(w.A, ".");  // the point replaces the selection and the point it held
    EXPECT_EQ(w.A->text(), ".");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    QTest::keyClicks(w.A, ".");  // a second point is refused, with the message
    EXPECT_EQ(w.A->text(), ".");
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    w.A->selectAll();
    QTest::keyClicks(w.A, "7");  // a digit replaces the selection
    EXPECT_EQ(w.A->text(), "7");
    QTest::keyClicks(w.A, "a.5.");  // the second point is refused
    EXPECT_EQ(w.A->text(), "7.5");
    EXPECT_EQ(rt::Script().Messages().size(), 2);
    EXPECT_EQ(Shared.Data_Modified, 1);
    // A part of the figure selected: the point outside it still counts.
    w.A->setSelection(2, 1);
    QTest::keyClicks(w.A, ".");
    EXPECT_EQ(w.A->text(), "7.5");
    EXPECT_EQ(rt::Script().Messages().size(), 3);

    rt::TextBox plain("Plain");
    QTest::keyClicks(&plain, "x");  // a box without a filter marks nothing
    Shared.Data_Modified = 0;
    QTest::keyClicks(&plain, "y");
    EXPECT_EQ(Shared.Data_Modified, 0);
}

TEST_F(Input_Box, PasteGoesThroughTheFilter) {
    auto& w = rt::the<Box_Window>();
    Wire_Input(w.A, Key_Filter::Decimal);
    w.A->setText("");
    QApplication::clipboard()->setText(" 12.34\r\n");  // blanks and a line end around the figure go
    w.A->Paste_Filtered();
    EXPECT_EQ(w.A->text(), "12.34");
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    // A letter between the digits is refused, and the paste with it: the box keeps its figure.
    QApplication::clipboard()->setText("1a2.34");
    w.A->selectAll();
    w.A->Paste_Filtered();
    EXPECT_EQ(w.A->text(), "12.34");
    EXPECT_EQ(rt::Script().Messages().size(), 1);  // one message for the refused paste
    // So is a second period.
    QApplication::clipboard()->setText("12.3.4");
    w.A->selectAll();
    w.A->Paste_Filtered();
    EXPECT_EQ(w.A->text(), "12.34");
    EXPECT_EQ(rt::Script().Messages().size(), 2);
}

TEST_F(Input_Box, PastedTextIsFilteredOnceAndInsertedInOneStep) {
    auto& w = rt::the<Box_Window>();
    Wire_Input(w.A, Key_Filter::Signed_Decimal);
    int changes = 0;
    w.A->Change = [&] { ++changes; };
    w.A->setText("-7");
    changes = 0;
    QString digits;
    for (int i = 0; i < 16000; ++i) digits += QChar('0' + i % 10);
    w.A->Insert_Filtered(" " + digits.left(8000) + "." + digits.mid(8000) + "\r\n");
    EXPECT_EQ(w.A->text(), "-7" + digits.left(8000) + "." + digits.mid(8000));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
    // A long paste with a refused sign changes nothing, with one message.
    w.A->Insert_Filtered(digits + ".-" + digits + ".-");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    // A selection is replaced: the sign it held no longer counts.
    w.A->setText("-5");
    w.A->selectAll();
    w.A->Insert_Filtered("-1.5");
    EXPECT_EQ(w.A->text(), "-1.5");
    // The box's typing limit holds for pasted text.
    w.A->MaxLength = 4;
    w.A->setText("12");
    w.A->Insert_Filtered("3456");
    EXPECT_EQ(w.A->text(), "1234");
}

// A paste takes the figure pasted, as typing would take it, blanks and line
// ends around it left out; any other character the box refuses (a letter, a
// blank or a line end between the digits, a separator or a minus sign the box
// refuses) refuses the whole paste (with one message), so no digits join into
// another figure or move into another place or sign.
TEST_F(Input_Box, PasteFilterTakesTheFigurePasted) {
    struct Case {
        Key_Filter filter;
        const char* kept;
        const char* pasted;
        const char* taken;
        int messages;
    };
    const Case cases[] = {
        {Key_Filter::Digits, "", "a1 2x3", "", 1},
        {Key_Filter::Digits, "", " 123\r\n", "123", 0},
        {Key_Filter::Digits, "", "1 23", "", 1},
        {Key_Filter::Decimal, "", "1e5", "", 1},
        {Key_Filter::Decimal, "", "4\n5", "", 1},
        {Key_Filter::Decimal, "", "\t4.5 \n", "4.5", 0},
        {Key_Filter::Digits, "", "a1-2.3", "", 1},
        {Key_Filter::Signed_Digits, "", "-12", "-12", 0},
        {Key_Filter::Signed_Digits, "", "-1-2", "", 1},
        {Key_Filter::Signed_Digits, "-4", "-1", "", 1},
        {Key_Filter::Decimal, "2", ".3x", "", 1},
        {Key_Filter::Decimal, "2", " .3", ".3", 0},
        {Key_Filter::Decimal, "2.", "3.4", "", 1},
        {Key_Filter::Decimal, "", "1.2.3", "", 1},
        {Key_Filter::Output_Only, "", "123", "", 0},
        {Key_Filter::Signed_Digits, "", "-1x", "", 1},
        {Key_Filter::Signed_Decimal, "", "-1.2", "-1.2", 0},
        {Key_Filter::Signed_Decimal, "", "--1..2", "", 1},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        EXPECT_EQ(Filter_Pasted(c.filter, c.kept, c.pasted), c.taken) << c.pasted;
        EXPECT_EQ(rt::Script().Messages().size(), c.messages) << c.pasted;
    }
}

TEST_F(Input_Box, MaxLengthLimitsTypingButNotTheProgram) {
    rt::TextBox box("Text9");
    box.MaxLength = 3;
    box.Set_Text("123456");
    EXPECT_EQ(box.text(), "123456");
    box.setText("12");
    QTest::keyClicks(&box, "345");
    EXPECT_EQ(box.text(), "123");
}

TEST_F(Input_Box, SelectAllUnlessTheMouseIsDown) {
    rt::TextBox box("Text1");
    box.setText("3.25");
    box.deselect();
    Shared.Mouse_Down = 1;
    Select_All(&box);
    EXPECT_FALSE(box.hasSelectedText());
    Shared.Mouse_Down = 0;
    Select_All(&box);
    EXPECT_EQ(box.selectedText(), "3.25");
}

TEST_F(Input_Box, ChecksOnLeaving) {
    rt::TextBox box("Text1");
    struct Case {
        void (*check)(rt::TextBox*);
        const char* text;
        bool complains;
    };
    const Case cases[] = {
        {Check_Not_Zero, "0", true},   {Check_Not_Zero, "-0", true}, {Check_Not_Zero, "0,0", true},
        {Check_Not_Zero, "-", true},   {Check_Not_Zero, "", true},   {Check_Not_Zero, "abc", true},
        {Check_Not_Zero, "0.0", true}, {Check_Not_Zero, "0.001", false}, {Check_Not_Zero, "-5", false},
        {Check_Not_Zero, "0.5", false}, {Check_Blank_Num, "-.", true}, {Check_Blank_Num, "0", false},
        {Check_Blank, "", true},       {Check_Blank, "-", false},
    };
    for (const auto& c : cases) {
        rt::Script().Start();
        box.setText(c.text);
        c.check(&box);
        EXPECT_EQ(rt::Script().shown.size(), c.complains ? 1u : 0u) << c.text;
        if (c.complains) {
            EXPECT_EQ(rt::Script().shown[0].title, "TORVEL");  // no title of its own
            EXPECT_EQ(rt::Script().shown[0].text,
                      c.check == Check_Not_Zero ? Shared.Msg_Not_Zero : Shared.Msg_Not_Blank);
        }
    }
    rt::Script().Start();
    EXPECT_EQ(Is_Blank_Num(""), 1);
    EXPECT_EQ(Is_Blank_Num("7"), 0);
    EXPECT_EQ(rt::Script().shown.size(), 1u);
}

TEST_F(Input_Box, TwoBlankBoxesDoNotPassTheFocusForEver) {
    auto& w = rt::the<Box_Window>();
    Wire_Input(w.A, Key_Filter::Decimal, Leave_Check::Blank);
    Wire_Input(w.B, Key_Filter::Decimal, Leave_Check::Blank);
    w.Show();
    QApplication::setActiveWindow(&w);
    w.A->setText("");
    w.B->setText("");
    w.A->setFocus();
    QApplication::processEvents();
    w.B->setFocus();  // leaving A: A takes the focus back, B's own check stays quiet
    QApplication::processEvents();
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(w.A->hasFocus());
}

// A click on another control of the window while a box's leave check refuses
// its figure does nothing there: the box keeps the cursor with its message (once),
// as when Tab would leave it; once the figure is one the box takes, the click
// presses and ticks.
TEST_F(Input_Box, AClickOverARefusedBoxPressesNothing) {
    auto& w = rt::the<Box_Window>();
    Wire_Input(w.A, Key_Filter::Decimal, Leave_Check::Not_Zero);
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.A->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.A, Qt::Key_0);
    ASSERT_EQ(w.A->text(), "0");
    for (QWidget* target : {static_cast<QWidget*>(w.Button), static_cast<QWidget*>(w.Tick)}) {
        rt::Script().Start();
        QTest::mouseClick(target, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(w.Pressed, 0) << target->objectName().toStdString();
        EXPECT_FALSE(w.Tick->isChecked()) << target->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.A) << target->objectName().toStdString();
        EXPECT_EQ(rt::Script().Messages(), QStringList{Shared.Msg_Not_Zero}) << target->objectName().toStdString();
    }
    QTest::keyClick(w.A, Qt::Key_5);
    rt::Script().Start();
    QTest::mouseClick(w.Button, Qt::LeftButton);
    QTest::mouseClick(w.Tick, Qt::LeftButton);
    EXPECT_EQ(w.Pressed, 1);
    EXPECT_TRUE(w.Tick->isChecked());
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}
