// The manual's statements about the keys and the Tools menu, tried by driving the
// program as a user does: menu items triggered, buttons clicked with the mouse,
// keys sent through the window system's key path, files picked in the dialogs.
//  - "A window opens with the cursor in its first box (in a catalogue, its
//    list), every time it opens, also after you used its buttons and quit it".
//  - "A point that you type ... or paste into a box that takes decimals becomes
//    the comma"; a box for whole numbers refuses the point and the comma.
//  - "Any other key is refused", but for the boxes the manual names.
//  - "Tab and Shift+Tab move only among what you can see ... only Delete and the
//    mouse change the text" of a report.
//  - Reverse Axis exchanges the lines the manual lists and copies the others.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextCursor>
#include <QWidget>

#include <gtest/gtest.h>
#include <string>

#include "app/main_window.h"
#include "appearance/window_names.h"
#include "common/shared_values.h"
#include "engine/displacement_window.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "test_support.h"
#include "docs/manual_windows.h"

namespace {
namespace manual_keys_test {

using manual_windows::Settle;

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("nothing"); }

class Manual_Keys : public Fresh_Program_In_Empty_Folder {
protected:
    Main& Start() {
        Main& m = Start_Program();
        m.Timer2->Set_Enabled(false);
        return m;
    }
    static rt::Form* Choose(const char* item, const char* window) { return manual_windows::Choose(item, window); }
    static rt::CommandButton* Button(rt::Form& f, const char* caption) {
        for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String(caption)) return b;
        return nullptr;
    }
};

// ------------------------------------------------------------ the cursor at every opening

struct Opening {
    const char* name;
    const char* item;    // the main menu's item
    const char* window;
    const char* first;   // the box (or list) the cursor goes to
    const char* press;   // a button clicked before Quit, or none
};

const Opening Openings[] = {
    {"Displacement", "CubicInch", "Form1", "Text1", "Piston Vel/Trv"},
    {"Weather", "WEATHER", "Form7", "Text10", "Change Temp"},
    {"Drag_Catalogue", "CD_FA", "Form20", "Combo1", nullptr},
};

class Manual_Opening : public Manual_Keys, public ::testing::WithParamInterface<Opening> {};

TEST_P(Manual_Opening, TheCursorIsInTheFirstBoxAlsoAfterAButtonAndQuit) {
    const Opening& c = GetParam();
    Start();
    rt::Form* f = Choose(c.item, c.window);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Name(f->focusWidget()), c.first) << "first opening";

    if (c.press) {
        rt::CommandButton* b = Button(*f, c.press);
        ASSERT_NE(b, nullptr) << c.press;
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        // A report the button showed goes with a key.
        if (auto* report = qobject_cast<QPlainTextEdit*>(f->focusWidget()); report && report->isVisible()) {
            QTest::keyClick(report, Qt::Key_X);
            Settle();
        }
    }
    // Quit, "O K" in a catalogue.
    auto* quit = rt::Control<rt::CommandButton>(f, QStringLiteral("subend"));
    ASSERT_NE(quit, nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(f->isVisible());

    f = Choose(c.item, c.window);
    ASSERT_NE(f, nullptr);
    QWidget* now = f->focusWidget();
    ASSERT_EQ(Name(now), c.first) << "opened again";
    // What is typed goes there: a digit into a box, Down moves in a list (and
    // the window stays: no button has the cursor).
    if (auto* box = qobject_cast<rt::TextBox*>(now)) {
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_TRUE(box->Text().contains('7')) << box->Text().toStdString();
    } else {
        auto* list = qobject_cast<QComboBox*>(now);
        ASSERT_NE(list, nullptr);
        const int row = list->currentIndex();
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        EXPECT_NE(list->currentIndex(), row);
        EXPECT_TRUE(f->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Manual, Manual_Opening, ::testing::ValuesIn(Openings),
                         [](const ::testing::TestParamInfo<Opening>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ paste in decimal-comma mode

struct Paste_Way {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Paste_Way Paste_Ways[] = {
    {"CtrlV", Qt::Key_V, Qt::ControlModifier},
    {"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier},
};

class Manual_Comma_Paste : public Manual_Keys, public ::testing::WithParamInterface<Paste_Way> {
protected:
    void Paste(rt::TextBox* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, GetParam().key, GetParam().modifiers);
        Settle();
    }
};

// "typing or pasting 4.5 shows 4,5. A box for whole numbers refuses the point and
// the comma alike, with its message."
TEST_P(Manual_Comma_Paste, APastedPointBecomesTheCommaAndAWholeNumberBoxRefusesIt) {
    Start();
    Use_Decimal_Comma(true);
    rt::Form* f = Choose("CubicInch", "Form1");
    ASSERT_NE(f, nullptr);
    Form1& w = rt::the<Form1>();

    Paste(w.Text1, QStringLiteral("4.5"));  // Bore
    EXPECT_EQ(w.Text1->Text(), "4,5");
    Paste(w.Text1, QStringLiteral("4,25"));
    EXPECT_EQ(w.Text1->Text(), "4,25");

    const QString cylinders = w.Text2->Text();
    for (const char* pasted : {"8.5", "8,5"}) {
        rt::Script().Start();
        Paste(w.Text2, QString::fromLatin1(pasted));
        EXPECT_EQ(w.Text2->Text(), cylinders) << pasted;
        ASSERT_EQ(rt::Script().Messages().size(), 1) << pasted;
        EXPECT_TRUE(rt::Script().Messages().front().startsWith("NOTE: This field only accepts Numbers"))
            << rt::Script().Messages().front().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Manual, Manual_Comma_Paste, ::testing::ValuesIn(Paste_Ways),
                         [](const ::testing::TestParamInfo<Paste_Way>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ any other key is refused

// The boxes of each window that the manual says take any key (boxes for words);
// every other box a user can type into refuses a letter.
const QMap<QString, QSet<QString>>& Any_Key_Boxes() {
    static const QMap<QString, QSet<QString>> boxes = {
        // The smoothing box.
        {"Form2", {"Text25"}},
        // "Smooth HP Graph".
        {"Form13", {"Text40"}},
        // The field separator and the company lines (panels of the main window).
        {"Main", {"Text11", "Text94", "Text95", "Text96", "Text97", "Text98"}},
    };
    return boxes;
}

// The windows with boxes; the main window's boxes are on the panels that its
// menu items show.
const char* const Windows_With_Boxes[] = {"Form1",  "Form1CR", "Form2",  "Form3",  "Form4",  "Form5",
                                          "Form6",  "Form7",   "Form8",  "Form9",  "Form11", "Form12",
                                          "Form13", "Form14",  "Form16", "Form17", "Form18", "Form33",
                                          "Main"};

class Manual_Any_Other_Key : public Manual_Keys, public ::testing::WithParamInterface<const char*> {
protected:
    // A paste with Ctrl+V, through the window system's key path.
    static void Paste(rt::TextBox* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // Types a letter into every box of the window that shows, and pastes a figure
    // with a letter in it and one figure on each of two lines; returns how many
    // boxes took typing. "A result box takes no paste": a box that is only a
    // result takes neither a digit typed nor one pasted.
    int Try_Boxes(rt::Form& f) {
        const QString window = QString::fromLatin1(GetParam());
        const QSet<QString> any_key = Any_Key_Boxes().value(window);
        int tried = 0;
        for (rt::TextBox* box : f.findChildren<rt::TextBox*>()) {
            if (!box->isVisible() || !box->isEnabled()) continue;
            const std::string name = std::string(GetParam()) + " " + box->objectName().toStdString();
            box->setFocus(Qt::TabFocusReason);
            if (box->isReadOnly()) {
                const QString shown = box->text();
                QTest::keyClick(box, Qt::Key_9);
                QTest::keyClick(box, Qt::Key_Backspace);
                Paste(box, QStringLiteral("9"));
                EXPECT_EQ(box->text(), shown) << name << " is only a result";
                ++results;
                continue;
            }
            box->setText(QString());
            QTest::keyClick(box, Qt::Key_Q);
            ++tried;
            reached << box->objectName();
            const bool took = box->text().contains('q');
            EXPECT_EQ(took, any_key.contains(box->objectName())) << name << " shows " << box->text().toStdString();
            if (any_key.contains(box->objectName())) continue;
            for (const char* pasted : {"12abc", "4\n5"}) {
                box->setText(QString());
                Paste(box, QString::fromLatin1(pasted));
                EXPECT_EQ(box->text(), QString()) << name << " took the paste " << pasted;
            }
        }
        return tried;
    }
    QSet<QString> reached;  // the boxes typed into
    int results = 0;        // the boxes that are only results, tried
};

TEST_P(Manual_Any_Other_Key, IsRefusedButInTheBoxesTheManualNames) {
    Main& m = Start();
    const QString window = QString::fromLatin1(GetParam());
    int tried = 0;
    if (window == QLatin1String("Main")) {
        QApplication::setActiveWindow(&m);
        // The company lines, then the field separator of the Tools menu's panel.
        for (const char* item : {"Co_Name", "CheckT"}) {
            auto* action = m.findChild<QAction*>(QString::fromLatin1(item));
            ASSERT_NE(action, nullptr) << item;
            action->trigger();
            Settle();
            tried += Try_Boxes(m);
        }
    } else {
        rt::Form* f = Window_Named(window);
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::setActiveWindow(f);
        Settle();
        tried = Try_Boxes(*f);
        // The panels that hold boxes the manual names: air/fuel "Mass Air Flow",
        // the acceleration window's graph screen.
        struct Opener {
            const char *window, *button;
            int index;
        };
        for (const Opener& o : {Opener{"Form4", "Command35", 10}, Opener{"Form13", "Command15", -1}}) {
            if (window != QLatin1String(o.window)) continue;
            rt::CommandButton* opener = nullptr;
            for (rt::CommandButton* b : f->findChildren<rt::CommandButton*>())
                if (b->objectName() == QLatin1String(o.button) && b->Index == o.index) opener = b;
            ASSERT_NE(opener, nullptr) << o.button;
            QTest::mouseClick(opener, Qt::LeftButton);
            Settle();
            tried += Try_Boxes(*f);
        }
    }
    EXPECT_GT(tried, 0);
    // The displacement window: its results are only results, and "Compress
    // Ratio", which its graphs read, takes a decimal as every input does.
    if (window == QLatin1String("Form1")) {
        for (const char* name : {"Text7", "Text15", "Text18", "Text19", "Text24", "Text25", "Text28", "Text34"}) {
            auto* box = rt::Control<rt::TextBox>(Window_Named(window), QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            EXPECT_TRUE(box->isReadOnly()) << name;
        }
        EXPECT_TRUE(reached.contains(QStringLiteral("Text22")));
        EXPECT_GE(results, 8);
    }
    // Every box the manual names was typed into (and took the letter).
    const QSet<QString> named = Any_Key_Boxes().value(window);
    EXPECT_EQ(QSet<QString>(named).intersect(reached), named);
}

INSTANTIATE_TEST_SUITE_P(Manual, Manual_Any_Other_Key, ::testing::ValuesIn(Windows_With_Boxes),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ------------------------------------------------------------ Tab in a report

// "Tab and Shift+Tab move only among what you can see: from the report box to the
// controls it leaves uncovered ... and back. Tab never types into the report";
// Delete changes it, any other key closes it. The chassis window's report leaves
// its bottom row of buttons uncovered.
TEST_F(Manual_Keys, TabLeavesAReportAndOnlyDeleteChangesIt) {
    Start();
    rt::Form* f = Choose("CHASSIS", "Form6");
    ASSERT_NE(f, nullptr);
    auto* b = rt::Control<rt::CommandButton>(f, QStringLiteral("Command11"));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
    auto* report = rt::Control<rt::TextArea>(f, QStringLiteral("Text68"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isVisible());
    ASSERT_EQ(f->focusWidget(), report);
    const QString text = report->Text();

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        const Qt::KeyboardModifiers mods = key == Qt::Key_Tab ? Qt::NoModifier : Qt::ShiftModifier;
        report->setFocus(Qt::OtherFocusReason);
        Settle();
        QTest::keyClick(report, key, mods);
        Settle();
        QWidget* now = f->focusWidget();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, report) << "the key stayed in the report";
        EXPECT_TRUE(now->isVisible()) << Name(now);
        EXPECT_FALSE(report->isAncestorOf(now)) << Name(now);
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(report->Text(), text);
        // And back: the other way round returns to the report.
        QTest::keyClick(now, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab,
                        key == Qt::Key_Tab ? Qt::ShiftModifier : Qt::NoModifier);
        Settle();
        EXPECT_EQ(f->focusWidget(), report) << "back from " << Name(now);
    }
    // In the report: Delete takes out what the mouse selected (a click, and a
    // click with Shift further on).
    report->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(report->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    QTest::mouseClick(report->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 40));
    ASSERT_TRUE(report->textCursor().hasSelection());
    QTest::keyClick(report, Qt::Key_Delete);
    EXPECT_TRUE(report->isVisible());
    EXPECT_LT(report->Text().size(), text.size());
    // Any other key closes it, and is typed nowhere.
    QStringList boxes;
    for (rt::TextBox* box : f->findChildren<rt::TextBox*>()) boxes << box->Text();
    QTest::keyClick(report, Qt::Key_5);
    Settle();
    EXPECT_FALSE(report->isVisible());
    QStringList after;
    for (rt::TextBox* box : f->findChildren<rt::TextBox*>()) after << box->Text();
    EXPECT_EQ(after, boxes);
}

// ------------------------------------------------------------ Reverse Axis

QString Write_Lines(const QString& path, const QStringList& lines) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join("\r\n") + "\r\n").toLatin1());
    return path;
}

QStringList Reversed(const QString& from, const QString& to) {
    rt::Script().Start();
    rt::Script().Answer(from);
    rt::Script().Answer(int(rt::vbOK));
    rt::Script().Answer(to);
    auto* action = rt::the<Main>().findChild<QAction*>(QStringLiteral("CheckAxis"));
    EXPECT_NE(action, nullptr);
    if (action) action->trigger();
    return rt::Read_Lines(to).value_or(QStringList());
}

// The lines chapter 141 says Reverse Axis exchanges, in capitals or small letters;
// the others copied; twice gives back the file but for a "y = " alone.
TEST_F(Manual_Keys, ReverseAxisExchangesTheLinesTheManualLists) {
    Start();
    const QDir folder(dir.path());
    const QStringList file = {
        "Caption2 = RPM", "caption2 = RPM", "caption4 = Torque", "caption3 = 1", "caption5 = 2",
        "xlow = 0", "xhigh = 8000", "ylow = 0", "yhigh = 600",
        "x scale = 1", "X Shift = 100", "y scale = 2", "y shift = 0",
        "color = 3",
        "x = 1000", "y = 100",   // a pair
        "y = 150",               // alone: its x is the 1000 before it
        "Line To = 2000,200", "line = 3000,300,4000,400", "circle = 5000,500,20",
        "x = 7000",              // no "y = " follows: copied
        "line to = 7500,550"};
    const QString original = Write_Lines(folder.filePath("curve.prm"), file);
    const QStringList reversed = Reversed(original, folder.filePath("reversed.prm"));
    EXPECT_EQ(rt::Script().Messages(), (QStringList{"22 Records Read", "23 Records Written"}));
    EXPECT_EQ(reversed, (QStringList{
                            "Caption2 = RPM", "caption4 = RPM", "caption2 = Torque", "caption5 = 1", "caption3 = 2",
                            "ylow = 0", "yhigh = 8000", "xlow = 0", "xhigh = 600",
                            "y scale = 1", "Y Shift = 100", "x scale = 2", "x shift = 0",
                            "color = 3",
                            "x = 100", "y = 1000",
                            "x = 150", "y = 1000",
                            "Line To = 200,2000", "line = 300,3000,400,4000", "circle = 500,5000,20",
                            "x = 7000",
                            "line to = 550,7500"}));

    QStringList back = file;
    back.replace(back.indexOf("y = 150"), "x = 1000");
    back.insert(back.indexOf("x = 1000", back.indexOf("y = 100")) + 1, "y = 150");
    EXPECT_EQ(Reversed(folder.filePath("reversed.prm"), folder.filePath("back.prm")), back);
}

// "A point line the grapher cannot read ..., and a y = line before any line that
// gives an X, stop it, naming the line": nothing is written.
TEST_F(Manual_Keys, ReverseAxisStopsAtALineItCannotTurn) {
    Start();
    const QDir folder(dir.path());
    for (const char* bad : {"line to = 2600", "y = 100"}) {
        const QString path = Write_Lines(folder.filePath("bad.prm"), {"xlow = 0", "xhigh = 8000", bad});
        rt::Script().Start();
        rt::Script().Answer(path);
        auto* action = rt::the<Main>().findChild<QAction*>(QStringLiteral("CheckAxis"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        const QStringList said = rt::Script().Messages();
        ASSERT_EQ(said.size(), 2) << said.join(" | ").toStdString();
        EXPECT_TRUE(said[0].startsWith("Problem Reading PRM File")) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("Line 3: ") + bad)) << said[0].toStdString();
        EXPECT_FALSE(QFile::exists(folder.filePath("out.prm")));
    }
}

}  // namespace manual_keys_test
}  // namespace
