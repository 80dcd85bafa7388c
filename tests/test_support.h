// Shared test helpers: a fresh program per test, scripted dialogs, locales.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <Qt>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <ostream>
#include <set>
#include <vector>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "paramfile/param_file.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/controls.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

// Whether the test program runs under AddressSanitizer: every press takes some
// five times as long there, and the tables that press every button or walk
// over whole sessions take a sample of their rows (the plain pass takes them all).
#if defined(__SANITIZE_ADDRESS__)
#define TORVEL_TESTS_UNDER_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVEL_TESTS_UNDER_SANITIZERS 1
#endif
#endif
#ifndef TORVEL_TESTS_UNDER_SANITIZERS
#define TORVEL_TESTS_UNDER_SANITIZERS 0
#endif
inline constexpr bool Under_Sanitizers = TORVEL_TESTS_UNDER_SANITIZERS == 1;

// While one lives, the boxes whose text the program sets (Hook: rt::Text_Set) or
// takes (rt::Text_Taken) are noted into a set, and the watch that was there
// before sees them too. Scopes nest: each notes what happens while it lives.
// Handlers_Only leaves out the binding's own showing of values (the boxes a
// press's handlers write).
template <rt::Box_Watch* Hook>
class Boxes_Watched {
public:
    explicit Boxes_Watched(std::set<const rt::TextBox*>& into, bool handlers_only = false)
        : into_(into), handlers_only_(handlers_only), outer_(current_), before_(*Hook) {
        current_ = this;
        *Hook = &Note;
    }
    ~Boxes_Watched() {
        *Hook = before_;
        current_ = outer_;
    }
    Boxes_Watched(const Boxes_Watched&) = delete;
    Boxes_Watched& operator=(const Boxes_Watched&) = delete;

private:
    static void Note(const rt::TextBox* box) {
        for (const Boxes_Watched* s = current_; s; s = s->outer_) {
            if (!s->handlers_only_ || !binding::Showing_Values()) s->into_.insert(box);
            if (!s->outer_ && s->before_) s->before_(box);  // the watch from before every scope
        }
    }
    std::set<const rt::TextBox*>& into_;
    const bool handlers_only_;
    const Boxes_Watched* const outer_;
    const rt::Box_Watch before_;
    static inline const Boxes_Watched* current_ = nullptr;
};
// The boxes a press writes, and those whose text it takes.
using Texts_Set = Boxes_Watched<&rt::Text_Set>;
using Texts_Taken = Boxes_Watched<&rt::Text_Taken>;

// Texts shown as text when a check fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The advances the printable ASCII characters take in a font as it is drawn: one
// advance only where the font keeps columns laid out in blanks.
inline std::set<double> Ascii_Advances(const QFont& font) {
    const QFontMetricsF m(font);
    std::set<double> out;
    for (char16_t c = 0x20; c <= 0x7E; ++c) out.insert(m.horizontalAdvance(QChar(c)));
    return out;
}

// Puts the number locale to "." or "," decimals, with Decimal_Comma to match.
inline void Use_Decimal_Comma(bool comma) {
    rt::Locale().Decimal = comma ? QChar(',') : QChar('.');
    rt::Locale().Group = comma ? QChar('.') : QChar(',');
    Shared.Decimal_Comma = comma ? 1 : 0;
}

// The window a control stands in, or nullptr.
inline const rt::Form* Form_Of(const QObject* o) {
    for (; o; o = o->parent())
        if (const auto* f = qobject_cast<const rt::Form*>(o)) return f;
    return nullptr;
}

// A box by its window and name, as the failures of the tables of windows name it:
// "Form1.Text26", "Form13.Text2(3)".
inline QString Box_Name(const rt::TextBox* b) {
    const rt::Form* f = Form_Of(b);
    QString n = (f ? f->Name() + '.' : QString()) + b->objectName();
    if (b->Index >= 0) n += QStringLiteral("(%1)").arg(b->Index);
    return n;
}

// Every test starts from a fresh program (no windows, default shared values, a
// point locale) with message boxes and dialogs answered by the script.
class Fresh_Program : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Program();
        Use_Decimal_Comma(false);
        rt::Script().Start();
    }
    void TearDown() override {
        rt::Script().Stop();
        Reset_Program();
        Use_Decimal_Comma(false);
    }
};

// A fresh program whose program folder is an empty temporary folder: a start
// finds no default parameter file and no marker files there.
class Fresh_Program_In_Empty_Folder : public Fresh_Program {
protected:
    QTemporaryDir dir;
    QString saved_path;
    void SetUp() override {
        Fresh_Program::SetUp();
        ASSERT_TRUE(dir.isValid());
        saved_path = rt::App_Path();
        rt::Set_App_Path(dir.path());
    }
    void TearDown() override {
        Fresh_Program::TearDown();
        rt::Set_App_Path(saved_path);
    }
};

// The same, with printouts kept by a recording printer, and the program started
// on request as main() starts it, its messages answered by the script.
class Printing_Program_In_Empty_Folder : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        rt::Set_Test_Printer(&printer);
    }
    void TearDown() override {
        Fresh_Program_In_Empty_Folder::TearDown();
        rt::Set_Test_Printer(nullptr);
    }
    void Start() {
        Reset_Program();
        rt::Script().Start();
        Start_Program();
        rt::Script().Start();
    }
    rt::Recording_Printer printer;
};

// File > Write into `path` as a user saves: whether the program said it wrote
// its records (a failure shows what it said instead).
[[nodiscard]] inline testing::AssertionResult File_Write(const QString& path) {
    rt::Script().Start();
    rt::Script().Answer(path);
    const bool ran = Run_Menu_Command(QStringLiteral("Write"));
    const QStringList said = rt::Script().Messages();
    rt::Script().Start();
    if (ran && said.value(0).endsWith(QStringLiteral("Records Written"))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "File > Write to " << path.toStdString()
                                       << " said: " << said.join(" | ").toStdString();
}

// File > Read of `path` as a user reads one, not saving the figures before:
// whether the program said it read its records.
[[nodiscard]] inline testing::AssertionResult File_Read(const QString& path) {
    rt::Script().Start();
    if (Shared.Data_Modified == 1) rt::Script().Answer(rt::vbNo);
    rt::Script().Answer(path);
    const bool ran = Run_Menu_Command(QStringLiteral("Read"));
    const QStringList said = rt::Script().Messages();
    rt::Script().Start();
    rt::Flush_Unloaded();
    if (ran && said.value(said.size() - 1).endsWith(QStringLiteral("Records Read"))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "File > Read of " << path.toStdString()
                                       << " said: " << said.join(" | ").toStdString();
}

// A program in an empty folder driven as a user drives it: the main menu's commands and items and a
// window's buttons, each answered from an empty script, and the line a File >
// Write would write now.
class Program_As_User : public Printing_Program_In_Empty_Folder {
public:
    void Menu(const char* command) {
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command(QString::fromLatin1(command))) << command;
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    void Main_Menu(const char* item) {
        rt::Script().Start();
        rt::the<Main>().Menu_Click(QString::fromLatin1(item));
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    static void Press(rt::CommandButton* b) {
        ASSERT_NE(b, nullptr);
        rt::Script().Start();
        b->Press();
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    // A press of the button as a user presses it, and the messages it showed.
    static QStringList Said(rt::CommandButton* b) {
        rt::Script().Start();
        b->Press();
        rt::Flush_Unloaded();
        const QStringList said = rt::Script().Messages();
        rt::Script().Start();
        return said;
    }
    // The value text of the key's line as File > Write would write it now.
    static QString Saved(const QString& key) {
        for (const QString& l : pf::Build_Parameter_File().Lines)
            if (l.startsWith(key + QStringLiteral(" = "))) return l.mid(key.size() + 3);
        return QString();
    }
};

// A click of the mouse on a tick box where a user clicks it: on its tick (the
// middle of the widget may lie beside the tick and its caption, where a click
// ticks nothing).
inline void Click_Tick(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, tick.center());
}

// A text put into a box as a user's typing puts it there: the box's Change runs
// and the box counts as edited by the user (a button then reads its text, not
// the value the program showed there).
inline void Typed(rt::TextBox* box, const QString& text) {
    box->Set_Text(text);
    box->setModified(true);
}

// A box and the text typed into it.
struct Box_Text {
    const char* box;
    const char* text;
};

// The fixture of a window's tests: a fresh program, the window (created at its
// first use), its boxes and buttons by name.
template <class Form_T>
class Window_Test : public Fresh_Program {
protected:
    Form_T& w() { return rt::the<Form_T>(); }
    rt::TextBox* box(const char* name) {
        auto* b = rt::Control<rt::TextBox>(&w(), QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QString text(const char* name) { return box(name)->Text(); }
    // The texts as a user types them (an edit of the user's, not the program's text).
    void type(const std::vector<Box_Text>& inputs) {
        for (const Box_Text& i : inputs) Typed(box(i.box), QString::fromLatin1(i.text));
    }
    void press(const char* name) {
        auto* b = rt::Control<rt::CommandButton>(&w(), QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    // No box of the window shows "inf" or "nan".
    void Expect_No_Bad_Number() {
        for (rt::TextBox* b : w().template findChildren<rt::TextBox*>()) {
            EXPECT_FALSE(b->Text().contains("inf", Qt::CaseInsensitive)) << b->objectName().toStdString();
            EXPECT_FALSE(b->Text().contains("nan", Qt::CaseInsensitive)) << b->objectName().toStdString();
        }
    }
};

// A box after a press that changes no figure: the text it showed, or, for a box
// bound to a value, the same figure shown as the value held in its format (a
// press that reads a box shows the value held, as "4.0" of the design "4.000").
inline void Expect_Same_Figure(const rt::TextBox* box, const QString& before, const std::string& where) {
    const QString now = box->Text();
    if (now == before) return;
    const binding::Bound_Box* bound = nullptr;
    for (const binding::Bound_Box& b : binding::Bound_Boxes())
        if (binding::Loaded_Box(b) == box) bound = &b;
    ASSERT_NE(bound, nullptr) << where << ": \"" << before.toStdString() << "\" became \"" << now.toStdString() << '"';
    EXPECT_EQ(now, binding::Text_Of_Value(*bound)) << where;
    EXPECT_EQ(Num(now), Num(before)) << where << ": \"" << before.toStdString() << "\" became \"" << now.toStdString()
                                     << '"';
}

// One window in the program as a user runs it, in a folder of its own: opened by
// its main-menu command, its buttons pressed, its boxes typed into, and the file
// written and read again by a new program. Command() names the window's command.
template <class Form_T>
class Window_In_The_Program : public Printing_Program_In_Empty_Folder {
protected:
    virtual const char* Command() const = 0;
    Form_T& Open() {
        EXPECT_TRUE(Run_Menu_Command(QString::fromLatin1(Command())));
        rt::Flush_Unloaded();
        return rt::the<Form_T>();
    }
    void Press(const char* name) {
        auto* b = rt::Control<rt::CommandButton>(&rt::the<Form_T>(), QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    void Type(rt::TextBox* Form_T::*box, const char* text) { Typed(rt::the<Form_T>().*box, QString::fromLatin1(text)); }
    // File > Write, then File > Read of that file in a new program, which opens the window.
    void Write_And_Read_In_A_New_Program() {
        const QString path = dir.filePath(QStringLiteral("window.prm"));
        rt::Script().Start();
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Write")));
        Start();
        rt::Script().Answer(path);
        ASSERT_TRUE(Run_Menu_Command(QStringLiteral("Read")));
        ASSERT_GT(Shared.Records_Read, 0) << rt::Script().Messages().join('|').toStdString();
        Open();
    }
};
