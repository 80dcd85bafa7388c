// The user's manual names only what the program shows: every caption it sets in
// bold and every text it quotes is a caption of a control or a menu item, or a
// text the program itself writes (a message, a list entry, a file line).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QIODevice>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <gtest/gtest.h>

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

struct Manual_Quote {
    QString Chapter;
    QString Text;
    bool Bold;
};

// The chapters' titles and headings: a quoted title is a reference to it.
QSet<QString> Chapter_Titles() {
    QSet<QString> out;
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(chapters.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
            if (line.startsWith('#')) out.insert(line.section(' ', 1).trimmed());
    }
    return out;
}

QList<Manual_Quote> Manual_Quotes() {
    QList<Manual_Quote> out;
    QDir chapters(QStringLiteral(TORVEL_TEST_DATA "/../../docs/manual"));
    const QRegularExpression bold("\\*\\*((?:[^*\\n]|\\\\\\*)+)\\*\\*");
    const QRegularExpression quoted("\"([^\"\\n]+)\"");
    for (const QString& name : chapters.entryList({"*.md"}, QDir::Files, QDir::Name)) {
        QFile f(chapters.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QRegularExpression("`[^`]*`"));  // file names and file lines in code
        text.replace(QRegularExpression("[ \\t]*\\n[ \\t]*(?!\\n|[-*|#]|[0-9]+\\. )"), " ");  // a paragraph is one line
        for (QRegularExpressionMatchIterator m = bold.globalMatch(text); m.hasNext();)
            out.append({name, m.next().captured(1).replace("\\*", "*"), true});
        for (QRegularExpressionMatchIterator m = quoted.globalMatch(text); m.hasNext();)
            out.append({name, m.next().captured(1), false});
    }
    return out;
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
