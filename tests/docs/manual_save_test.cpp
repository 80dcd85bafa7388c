// The manual's statement on what a save keeps, tried by driving the program:
// "a figure a button has used or shown is saved as its box shows it, 0
// included (a 0 typed for the valve lash in the camshaft window and used by a
// button is saved as 0 ...). A figure typed into a box and not yet used by any
// button is not saved; the value the program holds is."
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/shared_values.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "test_support.h"
#include "docs/manual_windows.h"

namespace {
namespace manual_save_test {

using manual_windows::Settle;

struct Save_Case {
    const char* name;
    const char* item;     // the main menu's item
    const char* window;
    const char* box;      // the box typed into
    const char* typed;
    const char* button;   // the button that uses the box
    const char* key;      // the file's key for the box's value
    const char* unused;   // the key's figure before any button used the typed text
    const char* used;     // its figure once the button used it
};

const Save_Case Saves[] = {
    // The camshaft window's lash is read by "Graph First"; a 0 is kept as 0.
    {"Camshaft_Lash_Zero", "CAM_INFO", "Form2", "Text23", "0", "Command11", "Intake Lash", "0.024", "0.0"},
    {"Displacement_Bore", "CubicInch", "Form1", "Text1", "5.0", "Command1", "Bore", "4.0", "5.0"},
};

class Manual_Save : public Fresh_Program_In_Empty_Folder, public ::testing::WithParamInterface<Save_Case> {
protected:
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    static rt::Form* Choose(const char* item, const char* window) { return manual_windows::Choose(item, window); }

    // File > Write into a file of the folder; gives the figure of `key`.
    QString Saved(const QString& name, const char* key) {
        EXPECT_TRUE(File_Write(Path(name)));
        QFile f(Path(name));
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("no file");
        const QString head = QString::fromLatin1(key) + QStringLiteral(" = ");
        for (const QString& line : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
            const QString l = QString(line).remove(QLatin1Char('\r'));
            if (l.startsWith(head)) return l.mid(head.size());
        }
        return QStringLiteral("no line");
    }
};

TEST_P(Manual_Save, AFigureIsSavedOnceAButtonHasUsedIt) {
    const Save_Case& c = GetParam();
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    rt::Form* f = Choose(c.item, c.window);
    ASSERT_NE(f, nullptr) << c.window;
    auto* box = rt::Control<rt::TextBox>(f, QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;

    // Typed as a user types: the box emptied and the figure keyed in.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    Settle();
    ASSERT_EQ(box->Text(), QString::fromLatin1(c.typed));
    EXPECT_EQ(Saved(QStringLiteral("typed.prm"), c.key), QString::fromLatin1(c.unused)) << "typed, no button";
    EXPECT_EQ(box->Text(), QString::fromLatin1(c.typed)) << "a save leaves the box as typed";

    // The button that reads the box; what it shows or asks takes its default
    // answer (a file dialog: Cancel).
    auto* button = rt::Control<rt::CommandButton>(f, QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    rt::Script().Start();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    rt::Script().Start();
    EXPECT_EQ(Saved(QStringLiteral("used.prm"), c.key), QString::fromLatin1(c.used)) << "after the button";
}

INSTANTIATE_TEST_SUITE_P(Statements, Manual_Save, ::testing::ValuesIn(Saves),
                         [](const ::testing::TestParamInfo<Save_Case>& i) { return std::string(i.param.name); });

// "Each calculator's item opens its window filled from the values the program
// holds ... A figure you typed into such a box and used with no button is not
// kept ... The window's other boxes keep what you left in them when you close
// the window with its "Quit" button" (chapter 001, which the air/fuel chapter's
// "Quit" points to).
class Manual_Opening_Again : public Fresh_Program_In_Empty_Folder {};

TEST_F(Manual_Opening_Again, SharedBoxesShowTheProgramsFiguresTheOthersWhatWasLeft) {
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    rt::Form* f = manual_windows::Choose("AIRFUEL", "Form4");
    ASSERT_NE(f, nullptr);
    struct Row {
        const char* box;
        bool shared;  // a value the menu fills the box from
    } const rows[] = {{"Text3", true}, {"Text33", true}, {"Text34", false}, {"Text19", false}};
    std::vector<QString> held;
    for (const Row& r : rows) {
        auto* box = rt::Control<rt::TextBox>(f, QString::fromLatin1(r.box));
        ASSERT_NE(box, nullptr) << r.box;
        held.push_back(box->Text());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("123"));
        ASSERT_EQ(box->Text(), QStringLiteral("123")) << r.box;
    }
    auto* quit = rt::Control<rt::CommandButton>(f, QStringLiteral("subend"));
    ASSERT_NE(quit, nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(f->isVisible());
    f = manual_windows::Choose("AIRFUEL", "Form4");
    ASSERT_NE(f, nullptr);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const QString shown = rt::Control<rt::TextBox>(f, QString::fromLatin1(rows[i].box))->Text();
        EXPECT_EQ(shown, rows[i].shared ? held[i] : QStringLiteral("123")) << rows[i].box;
    }
}

// "a slippage typed there reaches this window once a run of the Acceleration
// window has used it" (chapter 090, the ET window's "% Converter Slippage").
TEST_F(Manual_Opening_Again, ASlippageTypedForARunReachesTheETWindowOnceARunUsedIt) {
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    rt::Form* et = manual_windows::Choose("ET_MPH", "Form3");
    ASSERT_NE(et, nullptr);
    auto* shown = rt::Control<rt::TextBox>(et, QStringLiteral("Text26"));
    ASSERT_NE(shown, nullptr);
    const QString before = shown->Text();
    ASSERT_NE(before, QStringLiteral("7.5"));
    rt::Form* acc = manual_windows::Choose("ACCELERATION", "Form13");
    ASSERT_NE(acc, nullptr);
    auto* typed = rt::Control<rt::TextBox>(acc, QStringLiteral("Text41"));
    ASSERT_NE(typed, nullptr);
    // "Automatic Trans" enables the converter's boxes.
    auto* automatic = rt::Control<rt::CheckBox>(acc, QStringLiteral("Check1"));
    ASSERT_NE(automatic, nullptr);
    if (automatic->Value() != 1) QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(6, automatic->height() / 2));
    Settle();
    ASSERT_TRUE(typed->isEnabled());
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typed, Qt::Key_Delete);
    QTest::keyClicks(typed, QStringLiteral("7.5"));
    Settle();
    EXPECT_EQ(shown->Text(), before) << "typed, no run";
    ASSERT_EQ(typed->Text(), QStringLiteral("7.5"));
    auto* run = rt::Control<rt::CommandButton>(acc, QStringLiteral("Command25"));  // "Acceleration"
    ASSERT_NE(run, nullptr);
    rt::Script().Start();
    QTest::mouseClick(run, Qt::LeftButton);
    Settle();
    EXPECT_EQ(shown->Text(), QStringLiteral("7.5")) << "after a run";
}

// "Exit" asks whether to save; its Yes, as File > Write, offers the file in use
// (the one read or written last), in its folder.
TEST_F(Manual_Opening_Again, SaveAsOffersTheFileInUse) {
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("engine.prm"));
    rt::Script().Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
    rt::Script().Start();
    rt::Script().Answer(path);
    ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
    // File > Write.
    rt::Script().Start();
    rt::Script().Answer(QString());  // Cancel
    Run_Menu_Command(QStringLiteral("Write"));
    ASSERT_FALSE(rt::Script().shown.empty());
    EXPECT_EQ(rt::Script().shown.front().kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(rt::Script().shown.front().name, QStringLiteral("engine.prm"));
    EXPECT_EQ(QDir(rt::Script().shown.front().folder), QDir(dir.path()));
    // The exit question's Yes.
    Shared.Data_Modified = 1;
    rt::Script().Start();
    rt::Script().Answer(rt::vbYes);
    rt::Script().Answer(QString());  // Cancel: the program stays open
    m.Exit_Click();
    QStringList names;
    for (const rt::Shown_Dialog& d : rt::Script().shown)
        if (d.kind == rt::Shown_Dialog::Save) names << d.name;
    EXPECT_EQ(names, QStringList{QStringLiteral("engine.prm")});
    EXPECT_EQ(Shared.Program_Exiting, 0);
    rt::Script().Start();
}

}  // namespace manual_save_test
}  // namespace
