// The About window and opening documents.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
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

namespace {

struct Manual_Chapter {
    QString Name;
    QString Title;
};

QList<Manual_Chapter> Manual_Chapters() {
    QList<Manual_Chapter> out;
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(chapters.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString title = QString::fromUtf8(f.readLine()).trimmed();
        if (title.startsWith("# ")) title = title.mid(2);
        out.append({name, title});
    }
    return out;
}

QString Manual_Html() {
    QFile manual(QCoreApplication::applicationDirPath() + "/TORVEL_Users_Manual.html");
    if (!manual.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(manual.readAll());
}

// The text a reader sees: tags, the style sheet and entities taken out.
QString Reader_Text(QString html) {
    html.remove(QRegularExpression("<style[^>]*>.*</style>", QRegularExpression::DotMatchesEverythingOption));
    html.replace(QRegularExpression("<[^>]*>"), " ");
    html.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'");
    html.replace("&nbsp;", " ").replace("&amp;", "&");
    return html;
}

}  // namespace

// The manual that the button opens is the formatted user's manual beside the
// program: a list of contents that links every chapter, the chapters in order,
// and not the developers' notes.
TEST_F(About_Window, TheManualBesideTheProgramHoldsEveryChapterWithContents) {
    EXPECT_TRUE(Manual_Target().endsWith("/TORVEL_Users_Manual.html"));
    const QString html = Manual_Html();
    ASSERT_FALSE(html.isEmpty());
    const QList<Manual_Chapter> chapters = Manual_Chapters();
    ASSERT_GE(chapters.size(), 30);
    const qsizetype contents_end = html.indexOf("</nav>");
    ASSERT_GT(contents_end, 0);
    qsizetype at = contents_end;
    for (int i = 0; i < chapters.size(); ++i) {
        const QString anchor = QStringLiteral("chapter-%1").arg(i + 1);
        const QString entry = QStringLiteral("<a href=\"#%1\">%2</a>").arg(anchor, chapters[i].Title.toHtmlEscaped());
        const qsizetype link = html.indexOf(entry);
        EXPECT_GE(link, 0) << chapters[i].Name.toStdString();
        EXPECT_LT(link, contents_end) << chapters[i].Name.toStdString();
        const qsizetype here = html.indexOf(QStringLiteral("<section id=\"%1\">").arg(anchor));
        EXPECT_GT(here, at) << chapters[i].Name.toStdString();  // present, and after the one before
        at = here;
    }
    const QString text = Reader_Text(html);
    EXPECT_FALSE(text.contains("scripts/run.sh"));
    for (const char* topic : {"Parameter files", "Metric and decimal-comma modes", "report box", "The grapher"})
        EXPECT_TRUE(text.contains(topic)) << topic;
}

// No Markdown is left for the reader to decode: no bold stars, heading marks,
// table rules, escapes, and no access-key ampersand inside a caption.
TEST_F(About_Window, TheManualShowsNoMarkdownMarkup) {
    const QString text = Reader_Text(Manual_Html());
    ASSERT_FALSE(text.isEmpty());
    struct Markup {
        const char* What;
        QRegularExpression Pattern;
    };
    const Markup markups[] = {
        {"bold stars", QRegularExpression("\\*\\*")},
        {"heading mark", QRegularExpression("(^|\\n)\\s*#{1,6} ")},
        {"table rule", QRegularExpression("\\|\\s*:?-{3,}")},
        {"escape", QRegularExpression("\\\\[*_#|`]")},
        {"access-key ampersand", QRegularExpression("[A-Za-z0-9\"(/]&[A-Za-z0-9]|(^|[\\s\"(])&[A-Za-z0-9]")},
        {"code ticks", QRegularExpression("`")},
    };
    for (const Markup& m : markups) {
        const QRegularExpressionMatch found = m.Pattern.match(text);
        EXPECT_FALSE(found.hasMatch()) << m.What << ": ..."
                                       << text.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 80).toStdString();
    }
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
