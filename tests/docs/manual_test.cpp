// The user's manual: the formatted page beside the program holds every chapter
// under a list of contents and no Markdown, and it names only what the program
// shows: every caption it sets in bold and every text it quotes is a caption of a
// control or a menu item, or a text the program itself writes (a message, a list
// entry, a file line).
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QIODevice>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QRegularExpressionMatchIterator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/about_window.h"
#include "app/program.h"
#include "appearance/window_names.h"
#include "runtime/form.h"
#include "test_support.h"

namespace {

// A caption as the manual writes it: no access-key ampersand, one blank
// between words.
QString Manual_Plain(QString s) {
    s.remove(QRegularExpression("&(?=[^&])"));
    return s.simplified();
}

// The captions of every control and menu item of every window.
QSet<QString> Program_Captions() {
    QSet<QString> out;
    auto add = [&](const QString& s) {
        const QString p = Manual_Plain(s);
        if (!p.isEmpty()) out.insert(p);
        // A caption on two lines is quoted as one.
        for (const QString& part : s.split(QRegularExpression("[\\r\\n]+"))) out.insert(Manual_Plain(part));
    };
    for (const QString& name : Window_Names()) {
        rt::Form* f = Window_Named(name);
        if (!f) continue;
        add(f->windowTitle());
        f->Build_Deferred();
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) add(b->text());
        for (QLabel* l : f->findChildren<QLabel*>()) add(l->text());
        for (QGroupBox* g : f->findChildren<QGroupBox*>()) add(g->title());
        for (QComboBox* c : f->findChildren<QComboBox*>())
            for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
        for (QListWidget* l : f->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i) add(l->item(i)->text());
        for (QAction* a : f->findChildren<QAction*>()) add(a->text());
        for (QMenu* m : f->findChildren<QMenu*>()) add(m->title());
    }
    return out;
}

// The text of every string the program's sources hold, joined: messages,
// report lines, file keys.
QString Program_Strings() {
    QString all;
    const QRegularExpression literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    QDirIterator it(QStringLiteral(TORVEL_TEST_DATA "/../../src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (QRegularExpressionMatchIterator m = literal.globalMatch(text); m.hasNext();) {
            QString s = m.next().captured(1);
            s.replace("\\\"", "\"").replace("\\\\", "\\");
            all += Manual_Plain(s) + QChar(u'\x1f');
        }
    }
    return all;
}

// Every chapter of the manual: its file name and its text, in name order.
struct Manual_Chapter {
    QString Name;
    QString Text;
    QString Title() const {
        const QString first = Text.section('\n', 0, 0).trimmed();
        return first.startsWith("# ") ? first.mid(2) : first;
    }
};

QList<Manual_Chapter> Manual_Chapters() {
    QList<Manual_Chapter> out;
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(chapters.filePath(name));
        if (f.open(QIODevice::ReadOnly)) out.append({name, QString::fromUtf8(f.readAll())});
    }
    return out;
}

struct Manual_Quote {
    QString Chapter;
    QString Text;
    bool Bold;
};

// The chapters' titles and headings: a quoted title is a reference to it.
QSet<QString> Chapter_Titles() {
    QSet<QString> out;
    for (const Manual_Chapter& chapter : Manual_Chapters())
        for (const QString& line : chapter.Text.split('\n'))
            if (line.startsWith('#')) out.insert(line.section(' ', 1).trimmed());
    return out;
}

QList<Manual_Quote> Manual_Quotes() {
    QList<Manual_Quote> out;
    const QRegularExpression bold("\\*\\*((?:[^*\\n]|\\\\\\*)+)\\*\\*");
    const QRegularExpression quoted("\"([^\"\\n]+)\"");
    for (const Manual_Chapter& chapter : Manual_Chapters()) {
        QString text = chapter.Text;
        text.remove(QRegularExpression("`[^`]*`"));  // file names and file lines in code
        text.replace(QRegularExpression("[ \\t]*\\n[ \\t]*(?!\\n|[-*|#]|[0-9]+\\. )"), " ");  // a paragraph is one line
        for (QRegularExpressionMatchIterator m = bold.globalMatch(text); m.hasNext();)
            out.append({chapter.Name, m.next().captured(1).replace("\\*", "*"), true});
        for (QRegularExpressionMatchIterator m = quoted.globalMatch(text); m.hasNext();)
            out.append({chapter.Name, m.next().captured(1), false});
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

class Manual_Captions : public Fresh_Program {};

TEST_F(Manual_Captions, EveryQuotedCaptionIsTheProgramsOwn) {
    Start_Program();
    const QSet<QString> captions = Program_Captions();
    const QString strings = Program_Strings();
    const QSet<QString> titles = Chapter_Titles();
    // A caption the program shows, or text it writes.
    auto known = [&](const QString& t) { return captions.contains(t) || strings.contains(t); };
    // A piece of a caption: "... RPM and Torque" names the menu items that end so.
    auto in_a_caption = [&](const QString& piece) {
        if (strings.contains(piece)) return true;
        return std::any_of(captions.begin(), captions.end(), [&](const QString& c) { return c.contains(piece); });
    };
    ASSERT_GT(captions.size(), 500);
    int misses = 0;
    for (const Manual_Quote& q : Manual_Quotes()) {
        QString t = Manual_Plain(q.Text);
        if (t.endsWith(':') || (t.endsWith('.') && !t.endsWith("..."))) t.chop(1);
        t.remove(QRegularExpression(" \\(Alt\\+[A-Z0-9]\\)$"));  // an access key said in words
        if (known(t) || titles.contains(t)) continue;
        if (t.contains("...")) {
            const QStringList pieces = t.split("...", Qt::SkipEmptyParts);
            if (std::all_of(pieces.begin(), pieces.end(),
                            [&](const QString& p) { return p.trimmed().isEmpty() || in_a_caption(p.trimmed()); }))
                continue;
        }
        // A menu path: "File > Read (Open) Parameter File".
        const QStringList path = t.split(" > ");
        if (path.size() > 1 && std::all_of(path.begin(), path.end(), known)) continue;
        ++misses;
        ADD_FAILURE() << q.Chapter.toStdString() << (q.Bold ? " bold: " : " quoted: ") << t.toStdString();
    }
    EXPECT_EQ(misses, 0);
}


// The manual that the button opens is the formatted user's manual beside the
// program: a list of contents that links every chapter, the chapters in order,
// and not the developers' notes.
TEST_F(Manual_Captions, TheManualBesideTheProgramHoldsEveryChapterWithContents) {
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
        const QString entry = QStringLiteral("<a href=\"#%1\">%2</a>").arg(anchor, chapters[i].Title().toHtmlEscaped());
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
TEST_F(Manual_Captions, TheManualShowsNoMarkdownMarkup) {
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
