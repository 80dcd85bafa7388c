// The grapher and the layers below it include nothing of the program's shell:
// what they need of it comes through hooks that the shell fills.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QPixmap>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <gtest/gtest.h>

#include "grapher/grapher_shell.h"
#include "grapher/grapher_window.h"
#include "test_support.h"

TEST(Layering, RuntimeCommonAndGrapherIncludeNoShellHeader) {
    const QDir src(QStringLiteral(TORVEL_TEST_DATA "/../../src"));
    ASSERT_TRUE(src.exists());
    const QRegularExpression shell_include(QStringLiteral("^\\s*#\\s*include\\s*\"app/"),
                                           QRegularExpression::MultilineOption);
    int files = 0;
    for (const char* folder : {"runtime", "common", "grapher"}) {
        QDirIterator it(src.filePath(QString::fromLatin1(folder)), {"*.h", "*.cpp"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ++files;
            EXPECT_FALSE(shell_include.match(QString::fromLatin1(f.readAll())).hasMatch())
                << f.fileName().toStdString();
        }
    }
    EXPECT_GT(files, 20);
}

TEST_F(Fresh_Program, TheGrapherTakesTheLogoAndIconFromTheShellHooks) {
    Grapher_Shell& shell = Shell_Of_Grapher();
    const Grapher_Shell saved = shell;
    QPixmap logo(40, 20);
    logo.fill(Qt::red);
    shell.Logo = [logo] { return logo; };
    shell.Main_Window = [] { return nullptr; };
    Form8& f = rt::the<Form8>();
    EXPECT_EQ(f.Image1->Picture().size(), QSize(40, 20));
    Reset_Program();
    shell.Logo = nullptr;  // no shell at all: an empty picture, no failure
    EXPECT_TRUE(rt::the<Form8>().Image1->Picture().isNull());
    shell = saved;
}
