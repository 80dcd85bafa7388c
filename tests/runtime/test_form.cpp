#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QEnterEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointF>
#include <QPushButton>
#include <QFont>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <QTime>
#include <Qt>
#include <functional>
#include <gtest/gtest.h>
#include <typeindex>
#include <vector>

#include <QDir>

#include "runtime/files.h"
#include "runtime/look.h"
#include "test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_form {

namespace {

int loads = 0;

class Sample_Window : public rt::Form {
public:
    rt::TextBox* Text1;
    rt::CheckBox* Check1;
    rt::CommandButton* Command1;
    rt::Label* Label9;
    int clicks = 0;
    int presses = 0;
    Sample_Window() : rt::Form("Sample_Window", "Sample") {
        Text1 = body().box("Label1", "Bore", "Text1", "4.000");
        Check1 = body().check("Check1", "Metric", [this] { ++clicks; });
        Command1 = body().button("Command1", "&Engine Size", "Calculate Engine Size", [this] { ++presses; });
        Label9 = body().label("Label9");
        Help_Box = Label9;
    }
    void Form_Load() override { ++loads; }
};

class Registry : public Fresh_Program {};

}  // namespace

TEST_F(Registry, CreatedOnFirstUseHiddenByQuitRebuiltAfterUnload) {
    loads = 0;
    EXPECT_FALSE(rt::Is_Loaded<Sample_Window>());
    auto& w = rt::the<Sample_Window>();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(&rt::the<Sample_Window>(), &w);  // one instance
    EXPECT_EQ(loads, 1);
    w.Text1->setText("5.5");
    w.Show();
    w.Hide();  // Quit: the instance keeps its boxes
    EXPECT_EQ(rt::the<Sample_Window>().Text1->text(), "5.5");

    w.close();  // the title bar unloads it
    EXPECT_FALSE(rt::Is_Loaded<Sample_Window>());
    rt::Flush_Unloaded();
    auto& again = rt::the<Sample_Window>();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(again.Text1->text(), "4.000");  // built afresh from its design
    rt::Unload_All();
    EXPECT_FALSE(rt::Is_Loaded<Sample_Window>());
}

// The look the program holds for a window: a window created again takes every
// setting held since the fresh start, in order; the first window of the type
// takes none of them twice; a fresh start drops them.
TEST_F(Registry, AWindowCreatedAgainTakesTheLookTheProgramHolds) {
    const std::type_index t = typeid(Sample_Window);
    std::vector<QString> ran;
    auto hold = [&](const char* size) {
        rt::Hold_Look(t, [&ran, size](rt::Form& f) {
            ran.push_back(QString::fromLatin1(size));
            rt::Set_Font_Size(static_cast<Sample_Window&>(f).Label9, QString::fromLatin1(size).toDouble());
        }, true);
    };
    hold("14");
    EXPECT_FALSE(rt::Created_Since_Start(t));
    auto& first = rt::the<Sample_Window>();
    EXPECT_TRUE(ran.empty()) << "the first window takes what was kept for it, not what is held";
    EXPECT_TRUE(rt::Created_Since_Start(t));
    const double design = rt::Font_Size(first.Label9);
    hold("11");
    first.close();
    rt::Flush_Unloaded();
    ASSERT_FALSE(rt::Is_Loaded<Sample_Window>());
    EXPECT_TRUE(rt::Created_Since_Start(t));
    auto& again = rt::the<Sample_Window>();
    EXPECT_EQ(ran, (std::vector<QString>{"14", "11"}));
    EXPECT_EQ(rt::Font_Size(again.Label9), 11.0);
    EXPECT_EQ(rt::Held_Looks(t).size(), 2u);
    rt::Unload_All();
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Created_Since_Start(t));
    EXPECT_TRUE(rt::Held_Looks(t).empty());
    EXPECT_EQ(rt::Font_Size(rt::the<Sample_Window>().Label9), design);
    EXPECT_EQ(ran.size(), 2u);
}

class Other_Window : public rt::Form {
public:
    Other_Window() : rt::Form("Other_Window", "Other") {}
};

// Finding which window an accessor reaches creates none: by a note where the
// accessor knows its window's type, else by the window's own refusal. The first
// window reached is the answer either way.
TEST_F(Registry, TheWindowAnAccessorReachesIsFoundWithoutCreatingIt) {
    loads = 0;
    struct Case {
        const char* what;
        std::function<void()> access;
        std::type_index expected;
    };
    const Case cases[] = {
        {"noted", [] { rt::Reach<Sample_Window>(); }, typeid(Sample_Window)},
        {"refused", [] { rt::the<Sample_Window>(); }, typeid(Sample_Window)},
        {"noted, then refused", [] { rt::Reach<Other_Window>(); rt::the<Sample_Window>(); }, typeid(Other_Window)},
        {"refused before a note", [] { rt::the<Sample_Window>(); rt::Reach<Other_Window>(); }, typeid(Sample_Window)},
        {"two notes", [] { rt::Reach<Sample_Window>(); rt::Reach<Other_Window>(); }, typeid(Sample_Window)},
    };
    for (const Case& c : cases) {
        const auto w = rt::Unloaded_Window_Of(c.access);
        ASSERT_TRUE(w.has_value()) << c.what;
        EXPECT_EQ(w->Type, c.expected) << c.what;
        EXPECT_FALSE(rt::Is_Loaded<Sample_Window>()) << c.what;
        EXPECT_FALSE(rt::Is_Loaded<Other_Window>()) << c.what;
    }
    // Outside the search an accessor reaches its window as ever; a loaded window
    // is no answer, and a later search starts with nothing noted.
    rt::Reach<Sample_Window>();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(rt::Unloaded_Window_Of([] { rt::Reach<Sample_Window>(); }).has_value());
    const auto other = rt::Unloaded_Window_Of([] { rt::Reach<Sample_Window>(); rt::Reach<Other_Window>(); });
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->Type, std::type_index(typeid(Other_Window)));
    EXPECT_EQ(&other->Load(), &rt::the<Other_Window>());
    rt::Unload_All();
}

// A window with a panel it builds on first need: a frame holding a box laid out
// far narrower than its text needs.
class Later_Panel_Window : public rt::Form {
public:
    rt::Frame* Panel = nullptr;
    rt::TextBox* Box = nullptr;
    Later_Panel_Window() : rt::Form("Later_Panel_Window", "Later") { body().box("Label1", "Bore", "Text1", "4.000"); }
    bool Has_Unbuilt_Parts() const override { return !Panel; }
    void Build_Deferred() override {
        if (Panel || Applying_Look()) return;
        auto panel = body().frame("Frame1", "Later", &Panel);
        Box = panel.box("Label2", "Stroke", "Text2", "3.480 inches of stroke");
        Box->setFixedWidth(10);
        Panel->hide();
        Parts_Built({Panel});
    }
};

// A look given before the panel is built reaches it, and only it, when it is;
// the panel's controls are measured when it shows, as those built with the window.
TEST_F(Registry, APanelBuiltLaterTakesTheKeptLookAndItsRoom) {
    auto& w = rt::the<Later_Panel_Window>();
    w.Show();
    QFont big = w.font();
    big.setPointSizeF(big.pointSizeF() + 6);
    int walked = 0;
    w.Apply_Look([&](rt::Form& f) {
        ++walked;
        for (QWidget* c : rt::Controls_Of(&f))
            if (qobject_cast<rt::TextBox*>(c)) c->setFont(big);
    });
    EXPECT_EQ(walked, 1);
    EXPECT_EQ(w.Panel, nullptr);  // the look built nothing
    auto* first = rt::Control<rt::TextBox>(&w, "Text1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font(), big);
    first->setFont(w.font());  // the window's own box changes after the look

    w.Build_Deferred();
    ASSERT_NE(w.Box, nullptr);
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(w.Box->font(), big);
    EXPECT_NE(first->font(), big) << "a kept look goes to the new panel only";
    // Its box takes the room its text needs as the panel shows, before any
    // refit of the whole window.
    w.Panel->show();
    EXPECT_GE(w.Box->minimumWidth(), w.Box->minimumSizeHint().width());
    EXPECT_GT(w.Box->minimumWidth(), 10);
    rt::Unload_All();
}

TEST_F(Registry, ControlsCarryTheProgramsNames) {
    auto& w = rt::the<Sample_Window>();
    EXPECT_EQ(w.objectName(), "Sample_Window");
    EXPECT_EQ(rt::Control<QLineEdit>(&w, "Text1"), w.Text1);
    EXPECT_EQ(rt::Control<QPushButton>(&w, "Command1"), w.Command1);
    EXPECT_EQ(rt::Control<QCheckBox>(&w, "Check1"), w.Check1);
}

TEST_F(Registry, CheckBoxClickRunsOnlyWhenTheStateChanges) {
    auto& w = rt::the<Sample_Window>();
    w.Check1->Set_Value(1);
    w.Check1->Set_Value(1);
    EXPECT_EQ(w.clicks, 1);
    w.Check1->Set_Value(0);
    EXPECT_EQ(w.clicks, 2);
    w.Check1->Set_Value(2);
    EXPECT_EQ(w.Check1->Value(), 2);
    EXPECT_EQ(w.clicks, 3);
    w.Check1->click();  // a user's click always runs it
    EXPECT_EQ(w.clicks, 4);
}

TEST_F(Registry, ButtonsShowTheirDescriptionAndRunTheirClick) {
    auto& w = rt::the<Sample_Window>();
    w.Show();
    QTest::mouseMove(w.Command1);
    QApplication::processEvents();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w.Command1, &enter);
    EXPECT_EQ(w.Label9->text(), "Calculate Engine Size");
    w.Command1->Press();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(w.presses, 2);
}

TEST_F(Registry, AltJRunsTheScreenshotHandler) {
    auto& w = rt::the<Sample_Window>();
    w.Show();
    QApplication::setActiveWindow(&w);
    QString shot;
    auto saved = rt::Screenshot_Handler();
    rt::Screenshot_Handler() = [&](rt::Form& f) { shot = f.Screenshot_Name; };
    QTest::keyClick(&w, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(shot, "Sample_Window");
    rt::Screenshot_Handler() = saved;
}

TEST(Timer, FiresByHandAndByClock) {
    QObject owner;
    rt::Timer t("Timer2", &owner, 10);
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    t.Fire();
    EXPECT_EQ(ticks, 1);
    t.Set_Enabled(true);
    QTest::qWait(60);
    EXPECT_GT(ticks, 1);
    t.Set_Enabled(false);
    const int now = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, now);
}

TEST(Files, LinesAreLatin1AndWrittenWhole) {
    const QString dir = QDir::tempPath() + "/torvel_files_test";
    QDir().mkpath(dir);
    const QString path = dir + "/a.txt";
    ASSERT_FALSE(rt::Write_Lines_Whole(path, {QString::fromLatin1("caf\xe9"), "x"}).has_value());
    auto bytes = rt::Read_File(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray("caf\xe9\r\nx\r\n"));
    auto lines = rt::Read_Lines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(0), QString::fromLatin1("caf\xe9"));
    // A write that cannot happen leaves the old file as it was.
    EXPECT_TRUE(rt::Write_File_Whole(dir + "/no/such/folder/b.txt", "x").has_value());
    EXPECT_EQ(*rt::Read_File(path), QByteArray("caf\xe9\r\nx\r\n"));
    EXPECT_EQ(rt::Input_Fields("1, \"a,b\" , 3"), QStringList({"1", "a,b", "3"}));
}

TEST(Files, DatesUseTheProgramsTokens) {
    const QDateTime t(QDate(2026, 12, 16), QTime(9, 5, 7));
    EXPECT_EQ(rt::Format_Date(t, "dddd_mmmm_d_yyyy"), "Wednesday_December_16_2026");
    EXPECT_EQ(rt::Format_Date(t, "hh:nn:ss"), "09:05:07");
    EXPECT_EQ(rt::Format_Date(t, "mm/dd/yy"), "12/16/26");
}

// The entry of a file filter that shows a file: the first whose pattern matches.
TEST(File_Filter, EntryThatShowsTheFile) {
    const QString filter = QStringLiteral(
        "Flow Files (*.flw, *.dfw)|*.flw; *.dfw|DeskTop Dyno Files (*.dyn)|*.dyn|All Files (*.*)|*.*");
    struct Case {
        const char* path;
        int entry;
    };
    const Case cases[] = {{"/a/head.DFW", 1}, {"head.flw", 1}, {"run.dyn", 2}, {"notes.txt", 3}};
    for (const Case& c : cases) EXPECT_EQ(rt::Filter_Entry_Matching(filter, c.path), c.entry) << c.path;
    EXPECT_EQ(rt::Filter_Entry_Matching(QStringLiteral("Cam Files (*.cam)|*.cam"), "lobe.cmm"), 0);
}

}  // namespace test_form
}  // namespace
