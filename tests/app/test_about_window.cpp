// The About window and opening documents.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QIODevice>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>

#include "app/about_window.h"
#include "app/main_window.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

// Tests here install document openers whose lambdas hold references to variables of the test body.
// The opener is program-wide, so it is taken out after each test; left in place, it would be
// called later with those variables gone.
class About_Window : public Fresh_Program {
protected:
    void TearDown() override {
        rt::Set_Document_Opener(nullptr);
        Fresh_Program::TearDown();
    }
};

}  // namespace

// Asking rt::the for the window creates it, and that alone must not show it, hence the last check.
TEST_F(About_Window, ControlsAndLogo) {
    Form15& a = rt::the<Form15>();
    EXPECT_EQ(a.windowTitle(), "About");
    EXPECT_EQ(a.Screenshot_Name, "About");
    EXPECT_EQ(a.Command10->Caption(), "Download TORVEL USER'S Manual");
    EXPECT_EQ(a.subend->Caption(), "&OK");
    EXPECT_FALSE(a.Image1->Picture().isNull());
    EXPECT_EQ(About_Logo().size(), a.Image1->Picture().size());
    EXPECT_FALSE(a.isVisible()) << "created without being shown";
}

// The logo's pixels are the logo picture's (scripts/logo_pixels.py writes them
// from it), and the About window and the main window's icon show them.
TEST_F(About_Window, LogoIsThePictureOfTheLogoFile) {
    // The path climbs from the test data folder into the source tree, so the picture is read from
    // the file itself and not through the program.
    QImage file(QStringLiteral(TORVEL_TEST_DATA "/../../src/app/resources/logo.png"));
    ASSERT_FALSE(file.isNull());
    // QImage compares pictures of different pixel formats as unequal, so both sides are brought to
    // RGB32 first.
    file = file.convertToFormat(QImage::Format_RGB32);
    const QImage logo = Logo_Picture().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(logo, file) << "run scripts/logo_pixels.py after changing the logo";
    EXPECT_EQ(rt::the<Form15>().Image1->Picture().toImage().convertToFormat(QImage::Format_RGB32), file);
    const QIcon icon = rt::the<Main>().windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The icon is asked for at the file's own size, since a scaled pixmap would differ in its
    // pixels.
    EXPECT_EQ(icon.pixmap(file.size()).toImage().convertToFormat(QImage::Format_RGB32), file);
}

TEST_F(About_Window, OkHidesAndKeepsTheWindow) {
    Form15& a = rt::the<Form15>();
    a.Show();
    a.subend->Press();
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(rt::Is_Loaded<Form15>());
}

// The list comparison checks the target and also that the desktop was asked exactly once. A
// Shell_Result above 32 means opened; 32 or less means failed.
TEST_F(About_Window, ManualButtonOpensTheManual) {
    QStringList opened;
    rt::Set_Document_Opener([&](const QString& t) { opened << t; return true; });
    rt::the<Form15>().Command10->Press();
    EXPECT_EQ(opened, QStringList{Manual_Target()});
    EXPECT_EQ(Shared.Link_Target, Manual_Target());
    EXPECT_GT(Shared.Shell_Result, 32);
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(About_Window, OpenLinkEmptyDoesNothing) {
    int calls = 0;
    rt::Set_Document_Opener([&](const QString&) { ++calls; return true; });
    // 77 is a mark: still finding it afterwards shows that the result was not written at all,
    // where a mere check for success could not tell.
    Shared.Shell_Result = 77;
    QString target;
    Open_Link(target);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Shared.Shell_Result, 77);
    EXPECT_TRUE(rt::Script().shown.empty());
}

// A web address gets as far as the opener, unlike a manual path with no file behind it, so the
// reason shown is the desktop's refusal.
TEST_F(About_Window, OpenLinkRefusedShowsWarning) {
    rt::Set_Document_Opener([](const QString&) { return false; });
    QString target = QStringLiteral("https://example.org/manual.pdf");
    Open_Link(target);
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text,
              "Error Jumping to: https://example.org/manual.pdf\r\n\r\nIt could not be opened: The desktop has no "
              "program that opens it");
    EXPECT_EQ(rt::Script().shown[0].title, "Warning");
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_LE(Shared.Shell_Result, 32);
}

namespace {

// The same clean-up of the opener for tests that place files where the manual belongs, in a
// temporary folder.
class About_In_An_Empty_Folder : public Fresh_Program_In_Empty_Folder {
protected:
    void TearDown() override {
        rt::Set_Document_Opener(nullptr);
        Fresh_Program_In_Empty_Folder::TearDown();
    }
};

// What the manual button says when the manual is not what the desktop can
// open: the file it looked for and why, and the desktop is not asked at all
// unless the file is there.
struct Manual_Case {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    void (*place)(const QString& path);  // puts something where the manual belongs
    bool desktop_takes;                  // the desktop's answer when asked
    const char* why;                     // the reason shown; nullptr: no message
    int asked;                           // how often the desktop was asked
};

void Nothing(const QString&) {}
// A failed ASSERT leaves only this helper, not the test that called it. The file is closed on
// return, before the button is pressed.
void A_File(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}
// Makes a folder under the manual's own name: the path then exists but is no file.
void A_Folder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }

// The first two rows have a desktop that would take anything, so their message can come only from
// the look at the disk, and the count of 0 confirms it.
const Manual_Case Manual_Cases[] = {
    {"NoManual", &Nothing, true, "No such file or directory", 0},
    {"AFolderOfThatName", &A_Folder, true, "It is a Folder, Not a File", 0},
    {"ManualTheDesktopCannotOpen", &A_File, false, "The desktop has no program that opens it", 1},
    {"ManualOpened", &A_File, true, nullptr, 1},
};

class Manual_Button : public About_In_An_Empty_Folder, public ::testing::WithParamInterface<Manual_Case> {};

// Enter on About (its manual button has the focus as it opens) opens the manual.
TEST_P(Manual_Button, EnterOnAboutOpensTheManualOrSaysWhichFileAndWhy) {
    const Manual_Case& c = GetParam();
    c.place(Manual_Target());
    // The target has to lie in the test's own folder, or the case would depend on what is
    // installed.
    ASSERT_TRUE(Manual_Target().startsWith(dir.path()));
    int asked = 0;
    rt::Set_Document_Opener([&](const QString&) { ++asked; return c.desktop_takes; });
    Form15& a = rt::the<Form15>();
    a.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(a.focusWidget(), a.Command10);
    // The key is sent straight to the button, so the test does not rely on the desktop making the
    // window active.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(a.Command10, &enter);
    EXPECT_EQ(asked, c.asked);
    if (!c.why) {
        EXPECT_TRUE(rt::Script().shown.empty());
        EXPECT_GT(Shared.Shell_Result, 32);
        return;
    }
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text, "Error Jumping to: " + Manual_Target() + "\r\n\r\nIt could not be opened: " +
                                              QString::fromLatin1(c.why));
    EXPECT_EQ(rt::Script().shown[0].title, "Warning");
    EXPECT_LE(Shared.Shell_Result, 32);
}

// Names each test after its row instead of its number.
INSTANTIATE_TEST_SUITE_P(About, Manual_Button, ::testing::ValuesIn(Manual_Cases),
                         [](const ::testing::TestParamInfo<Manual_Case>& i) { return std::string(i.param.name); });

}  // namespace
