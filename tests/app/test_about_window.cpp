// The About window and opening documents.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "app/about_window.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

class About_Window : public Fresh_Program {
protected:
    void TearDown() override {
        rt::Set_Document_Opener(nullptr);
        Fresh_Program::TearDown();
    }
};

}  // namespace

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

TEST_F(About_Window, OkHidesAndKeepsTheWindow) {
    Form15& a = rt::the<Form15>();
    a.Show();
    a.subend->Press();
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(rt::Is_Loaded<Form15>());
}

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
    Shared.Shell_Result = 77;
    QString target;
    Open_Link(target);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Shared.Shell_Result, 77);
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(About_Window, OpenLinkRefusedShowsWarning) {
    rt::Set_Document_Opener([](const QString&) { return false; });
    QString target = QStringLiteral("/nowhere/manual.pdf");
    Open_Link(target);
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text, "Error Jumping to: /nowhere/manual.pdf");
    EXPECT_EQ(rt::Script().shown[0].title, "Warning");
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_LE(Shared.Shell_Result, 32);
}
