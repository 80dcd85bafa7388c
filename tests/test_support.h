// Shared test helpers: a fresh program per test, scripted dialogs, locales.
#pragma once

#include <QChar>
#include <QString>
#include <Qt>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <set>
#include <vector>

#include "app/program.h"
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
inline constexpr bool Under_Sanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Under_Sanitizers = true;
#else
inline constexpr bool Under_Sanitizers = false;
#endif
#else
inline constexpr bool Under_Sanitizers = false;
#endif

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
