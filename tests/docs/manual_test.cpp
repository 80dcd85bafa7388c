// The user's manual: the formatted page beside the program holds every chapter
// under a list of contents and no Markdown, and it names only what the program
// shows: every caption it sets in bold and every text it quotes is a caption of a
// control or a menu item, or a text the program itself writes (a message, a list
// entry, a file line).
#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <vector>
#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHash>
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
#include "app/main_window.h"
#include "common/report_box.h"
#include "engine/compression_gauge_window.h"
#include "engine/displacement_window.h"
#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "runtime/controls.h"
#include "runtime/files.h"
#include "runtime/menu_rows.h"
#include "tools/weather_window.h"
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

// The captions of every control and menu item of each window, by the window's name.
QHash<QString, QSet<QString>> Program_Captions() {
    QHash<QString, QSet<QString>> out;
    for (const QString& name : Window_Names()) {
        rt::Form* f = Window_Named(name);
        if (!f) continue;
        QSet<QString>& captions = out[name];
        auto add = [&](const QString& s) {
            const QString p = Manual_Plain(s);
            if (!p.isEmpty()) captions.insert(p);
            // A caption on two lines is quoted as one.
            for (const QString& part : s.split(QRegularExpression("[\\r\\n]+")))
                if (!Manual_Plain(part).isEmpty()) captions.insert(Manual_Plain(part));
        };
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
    // The notes window, which the File menu opens.
    Notes_Window& notes = rt::the<Notes_Window>();
    QSet<QString>& captions = out[QStringLiteral("Notes_Window")];
    captions.insert(Manual_Plain(notes.windowTitle()));
    for (QAbstractButton* b : notes.findChildren<QAbstractButton*>()) captions.insert(Manual_Plain(b->text()));
    for (QGroupBox* g : notes.findChildren<QGroupBox*>()) captions.insert(Manual_Plain(g->title()));
    return out;
}

// The windows each chapter describes: a caption it sets in bold is a whole
// caption of one of them, of the main window (its menus and panels) or of a
// message box. Every chapter is listed; "*" stands for every window (the
// chapters on what all windows share).
struct Chapter_Windows {
    const char* Chapter;  // the start of its file name
    QStringList Windows;
};
const Chapter_Windows Chapter_Window_Table[] = {
    {"000-", {"*"}},       {"001-", {"Main", "Form15"}}, {"002-", {"*"}},     {"003-", {"*"}},
    {"020-", {"Form8"}},   {"021-", {"Main"}},           {"030-", {"Form1"}}, {"031-", {"Form1"}},
    {"032-", {"Form1CR"}}, {"040-", {"Form21"}},         {"050-", {"Form2"}}, {"060-", {"Main", "Notes_Window"}},
    {"070-", {"Form13"}},  {"080-", {"Form19", "Form20"}}, {"090-", {"Form3"}}, {"091-", {"Form5"}},
    {"100-", {"Form4"}},   {"110-", {"Form4"}},          {"120-", {"Form4"}}, {"130-", {"Form12"}},
    {"140-", {"Form33"}},  {"141-", {"Main"}},           {"160-", {"Form4"}}, {"170-", {"Form14"}},
    {"172-", {"Form17"}},  {"180-", {"Form7"}},          {"181-", {"Form9"}}, {"182-", {"Form10"}},
    {"190-", {"Form6"}},   {"191-", {"Form16"}},         {"200-", {"Form11"}}, {"201-", {"Form18"}},
    {"210-", {"Main"}},    {"211-", {"Main"}},
};

const Chapter_Windows* Windows_Of_Chapter(const QString& chapter) {
    for (const Chapter_Windows& c : Chapter_Window_Table)
        if (chapter.startsWith(QLatin1String(c.Chapter))) return &c;
    return nullptr;
}

// Every string the program's sources hold, each whole (with no access-key
// ampersand): messages, report lines, file keys.
QSet<QString> Program_Strings() {
    QSet<QString> all;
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
            const QString plain = Manual_Plain(s);
            if (!plain.isEmpty()) all.insert(plain);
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
        text.remove(bold);  // a caption that holds quotes ("Convert "S96" file(s) ...") is one caption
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
    const QHash<QString, QSet<QString>> by_window = Program_Captions();
    QSet<QString> captions;
    for (const QSet<QString>& c : by_window) captions.unite(c);
    // The answers of the program's message boxes.
    for (const char* answer : {"OK", "Cancel", "Yes", "No"}) captions.insert(QString::fromLatin1(answer));
    const QSet<QString> strings = Program_Strings();
    const QSet<QString> titles = Chapter_Titles();
    // A whole caption the program shows, a whole text it writes, or the start of
    // a text that the program continues with a value ("Invalid Data -->" and
    // the line).
    auto known = [&](const QString& t) {
        if (captions.contains(t) || strings.contains(t)) return true;
        return std::any_of(strings.begin(), strings.end(), [&](const QString& s) { return s.startsWith(t + ' '); });
    };
    // A quote that says it is a piece ("... RPM and Torque" names the menu items
    // that end so): each of its pieces is inside a caption or a text.
    auto in_a_caption = [&](const QString& piece) {
        auto holds = [&](const QString& c) { return c.contains(piece); };
        return std::any_of(captions.begin(), captions.end(), holds) || std::any_of(strings.begin(), strings.end(), holds);
    };
    auto matches = [&](const QString& t) {
        if (known(t) || titles.contains(t)) return true;
        if (t.contains("...")) {
            const QStringList pieces = t.split("...", Qt::SkipEmptyParts);
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](const QString& p) { return p.trimmed().isEmpty() || in_a_caption(p.trimmed()); });
        }
        // A menu path: "File > Read (Open) Parameter File".
        const QStringList path = t.split(" > ");
        return path.size() > 1 && std::all_of(path.begin(), path.end(), known);
    };
    // A caption set in bold is a whole caption of the chapter's own windows, of
    // the main window (its menus and panels) or of a message box; a bold quote
    // that says it is a piece ("... RPM and Torque") has each piece inside one of
    // those captions. Only quoted texts may be the start of a longer text.
    auto in_its_window = [&](const Manual_Quote& q, const QString& t) {
        const Chapter_Windows* c = Windows_Of_Chapter(q.Chapter);
        if (!c) return false;
        QSet<QString> own = by_window.value(QStringLiteral("Main"));
        for (const QString& w : c->Windows) {
            if (w == QLatin1String("*")) own = captions;
            else own.unite(by_window.value(w));
        }
        for (const char* answer : {"OK", "Cancel", "Yes", "No"}) own.insert(QString::fromLatin1(answer));
        if (own.contains(t)) return true;
        // A menu path: "File > Read (Open) Parameter File".
        const QStringList path = t.split(" > ");
        if (path.size() > 1)
            return std::all_of(path.begin(), path.end(), [&](const QString& p) { return own.contains(p); });
        if (!t.contains("...")) return false;
        const QStringList pieces = t.split("...", Qt::SkipEmptyParts);
        return std::all_of(pieces.begin(), pieces.end(), [&](const QString& p) {
            return p.trimmed().isEmpty() ||
                   std::any_of(own.begin(), own.end(), [&](const QString& c) { return c.contains(p.trimmed()); });
        });
    };
    ASSERT_GT(captions.size(), 500);
    int misses = 0;
    for (const Manual_Quote& q : Manual_Quotes()) {
        QString t = Manual_Plain(q.Text);
        t.remove(QRegularExpression(" \\(Alt\\+[A-Z0-9]\\)$"));  // an access key said in words
        // A sentence may end inside the quote: "Max. Squish Vel." is whole, "Stroke." is not.
        QString shorter = t;
        if (t.size() > 1 && (t.endsWith(':') || (t.endsWith('.') && !t.endsWith("...")))) shorter.chop(1);
        if (q.Bold ? (in_its_window(q, t) || in_its_window(q, shorter)) : (matches(t) || matches(shorter))) continue;
        ++misses;
        ADD_FAILURE() << q.Chapter.toStdString() << (q.Bold ? " bold: " : " quoted: ") << t.toStdString();
    }
    EXPECT_EQ(misses, 0);
}

// Every chapter names the windows whose captions it may set in bold, so a new
// chapter is checked as the others are.
TEST_F(Manual_Captions, EveryChapterHasItsWindows) {
    for (const Manual_Chapter& chapter : Manual_Chapters())
        EXPECT_NE(Windows_Of_Chapter(chapter.Name), nullptr) << chapter.Name.toStdString();
}

// A caption that another caption holds is no caption of its own: "MPH 33" is
// not the button "l MPH 33", nor "Is ON" the item "Metric Mode -- Is ON".
TEST_F(Manual_Captions, APieceOfACaptionIsNoCaption) {
    Start_Program();
    const QHash<QString, QSet<QString>> by_window = Program_Captions();
    const QSet<QString>& et = by_window.value(QStringLiteral("Form3"));
    EXPECT_TRUE(et.contains(QStringLiteral("l MPH 33")));
    EXPECT_FALSE(et.contains(QStringLiteral("MPH 33")));
    const QSet<QString> strings = Program_Strings();
    EXPECT_TRUE(strings.contains(QStringLiteral("Metric Mode -- Is ON")));
    EXPECT_FALSE(strings.contains(QStringLiteral("Is ON")));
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

// ---------------------------------------------------------------------------
// The manual's statements about the keyboard, the boxes and the files, tried on
// the program.

namespace {

// The access-key letter of a caption ("B&earing Speed": E); none without one.
QChar Access_Key(const QString& caption) {
    const QRegularExpressionMatch m = QRegularExpression("&([^&])").match(caption);
    return m.hasMatch() ? m.captured(1).at(0).toUpper() : QChar();
}

// Counts the presses of every button and the clicks of every box of a window,
// in place of their handlers, while it lives.
struct Press_Counter {
    std::map<QAbstractButton*, int> presses;
    std::vector<std::pair<rt::CommandButton*, rt::Event>> saved;
    QList<QMetaObject::Connection> connections;
    explicit Press_Counter(QWidget& w) {
        for (rt::CommandButton* b : w.findChildren<rt::CommandButton*>()) {
            saved.emplace_back(b, b->Click);
            b->Click = [this, b] { ++presses[b]; };
        }
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (!qobject_cast<rt::CommandButton*>(b))
                connections << QObject::connect(b, &QAbstractButton::clicked, [this, b] { ++presses[b]; });
    }
    ~Press_Counter() {
        for (auto& [b, click] : saved) b->Click = click;
        for (const auto& c : connections) QObject::disconnect(c);
    }
    int Total() const {
        int n = 0;
        for (const auto& [b, count] : presses) n += count;
        return n;
    }
};

rt::Form& Shown_Active(const QString& name) {
    rt::Form* f = Window_Named(name);
    f->Show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    return *f;
}

void Alt(QWidget& w, QChar letter) {
    QTest::keyClick(&w, Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - 'A')), Qt::AltModifier);
    QApplication::processEvents();
}

}  // namespace

class Manual_Statements : public Fresh_Program_In_Empty_Folder {};

// "Where several controls share a letter, Alt and the letter presses none of
// them: each press moves the focus to the next of them, and Space ... then
// presses the one that has the focus" (the displacement window's E: "Engine
// Size" and "Bearing Speed").
TEST_F(Manual_Statements, ASharedLetterMovesAmongItsControlsAndSpacePressesTheFocusedOne) {
    Start_Program();
    rt::Form& f = Shown_Active(QStringLiteral("Form1"));
    Press_Counter counter(f);
    QSet<QString> visited;
    for (int i = 0; i < 2; ++i) {
        Alt(f, 'E');
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        visited << Manual_Plain(focused->text());
    }
    EXPECT_EQ(visited, (QSet<QString>{"Engine Size", "Bearing Speed"}));
    EXPECT_EQ(counter.Total(), 0);
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(counter.presses[focused], 1);
    EXPECT_EQ(counter.Total(), 1);
}

// "... Space or Enter then presses the one that has the focus": Enter on a
// focused button.
TEST_F(Manual_Statements, EnterPressesTheFocusedButton) {
    Start_Program();
    rt::Form& f = Shown_Active(QStringLiteral("Form1"));
    Press_Counter counter(f);
    Alt(f, 'E');
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(counter.presses[focused], 1);
    EXPECT_EQ(counter.Total(), 1);
}

// "F10 ... enters the first menu, "File"; ... at the end of a row Right goes on
// to the first menu of the next row (Left at the start of a row goes back to the
// last menu of the row before)".
TEST_F(Manual_Statements, TheArrowKeysCrossTheRowsOfTheMenuBar) {
    Main& m = Start_Program();
    m.Timer2->Set_Enabled(false);
    QApplication::setActiveWindow(&m);
    QApplication::processEvents();
    const std::vector<QMenuBar*>& rows = m.Menu_Rows_Shown()->Rows();
    ASSERT_GE(rows.size(), 2u);
    // The item the keys are on: the one whose menu is open, or the lit one.
    auto active = [&]() -> QAction* {
        QWidget* open = QApplication::activePopupWidget();
        for (QMenuBar* row : rows)
            for (QAction* a : row->actions())
                if (open ? a->menu() == open : row->activeAction() == a) return a;
        return nullptr;
    };
    // A key goes to the open menu, else to the main window's focus control.
    auto key = [&](Qt::Key k) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = m.focusWidget() ? m.focusWidget() : &m;
        QTest::keyClick(to, k);
        QApplication::processEvents();
    };
    key(Qt::Key_F10);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->objectName(), "File_Menu");
    const QList<QAction*> first = rows[0]->actions();
    for (int i = 1; i < first.size(); ++i) key(Qt::Key_Right);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active(), first.back());
    key(Qt::Key_Right);
    EXPECT_EQ(active(), rows[1]->actions().front());
    key(Qt::Key_Left);
    EXPECT_EQ(active(), first.back());
    while (QApplication::activePopupWidget()) key(Qt::Key_Escape);
    key(Qt::Key_Escape);
}

// Every "(Alt+letter)" that a window's chapter cites presses one control of that
// window, and the control's caption is the one the manual names before it.
struct Cited_Key {
    QString Chapter, Window, Caption;
    QChar Letter;
};

std::vector<Cited_Key> Cited_Keys() {
    std::vector<Cited_Key> out;
    // "**Dome Vol** (Alt+M)", "\"Weight (Alt+W)\"", "a racing-only (Alt+L)": the
    // letter after a caption in bold or in quotes, or after words.
    const QRegularExpression cite(
        "(?:\\*\\*([^*\"]{1,40})\\*\\* |\"([^*\"]{1,40})\" |\"([^*\"]{1,40}) (?=\\(Alt\\+.\\)\"))?\\(Alt\\+([A-IK-Z])\\)");
    for (const Manual_Chapter& chapter : Manual_Chapters()) {
        // The chapter's own window; none for a chapter of all windows or of the
        // main window's menus (the window is then found by the caption).
        QString window;
        if (const Chapter_Windows* c = Windows_Of_Chapter(chapter.Name))
            if (c->Windows.front() != QLatin1String("*") && c->Windows.front() != QLatin1String("Main"))
                window = c->Windows.front();
        const QString text = QString(chapter.Text).replace(QRegularExpression("\\s+"), " ");
        for (QRegularExpressionMatchIterator m = cite.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            const QString caption = c.captured(1) + c.captured(2) + c.captured(3);
            out.push_back({chapter.Name, window, Manual_Plain(caption), c.captured(4).at(0)});
        }
    }
    return out;
}

TEST_F(Manual_Statements, EveryAccessKeyTheManualCitesPressesItsControl) {
    Start_Program();
    const std::vector<Cited_Key> cited = Cited_Keys();
    ASSERT_GE(cited.size(), 10u);
    for (const Cited_Key& k : cited) {
        const std::string at = k.Chapter.toStdString() + " Alt+" + QString(k.Letter).toStdString();
        // A chapter of no one window (the introduction's example) names the
        // window whose button has that caption and letter.
        QString window = k.Window;
        for (const QString& name : Window_Names()) {
            if (!window.isEmpty()) break;
            rt::Form* f = Window_Named(name);
            f->Build_Deferred();
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
                if (Manual_Plain(b->text()) == k.Caption && Access_Key(b->text()) == k.Letter) window = name;
        }
        ASSERT_FALSE(window.isEmpty()) << at << ": no window has " << k.Caption.toStdString();
        rt::Form& f = Shown_Active(window);
        Press_Counter counter(f);
        Alt(f, k.Letter);
        ASSERT_EQ(counter.Total(), 1) << at << " presses " << counter.Total() << " controls";
        for (const auto& [b, n] : counter.presses)
            if (n == 1) {
                EXPECT_EQ(Access_Key(b->text()), k.Letter) << at;
                if (!k.Caption.isEmpty()) {
                    EXPECT_EQ(Manual_Plain(b->text()), k.Caption) << at;
                }
            }
        f.Hide();
    }
}

// "A point that you type or paste into a box becomes the comma: typing 4.5
// shows 4,5."
TEST_F(Manual_Statements, APointTypedInDecimalCommaModeBecomesTheComma) {
    Start_Program();
    Use_Decimal_Comma(true);
    rt::Form& f = Shown_Active(QStringLiteral("Form1"));
    auto* bore = rt::Control<rt::TextBox>(&f, QStringLiteral("Text1"));
    ASSERT_NE(bore, nullptr);
    bore->setFocus();
    bore->Set_Text(QString());
    QTest::keyClicks(bore, QStringLiteral("4.5"));
    EXPECT_EQ(bore->Text(), "4,5");
}

// The output-only note is no longer in the manual: no box shows it when typed
// into, among them the boxes the manual once named (the compression-ratio
// window's "HP Increase", the ET window's "Hook Factor").
class Manual_No_Output_Note : public Fresh_Program_In_Empty_Folder,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(Manual_No_Output_Note, TypingIntoAnyBoxShowsNoOutputOnlyNote) {
    Start_Program();
    rt::Form* f = Window_Named(QString::fromLatin1(GetParam()));
    ASSERT_NE(f, nullptr);
    f->Build_Deferred();
    const QList<rt::TextBox*> boxes = f->findChildren<rt::TextBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (rt::TextBox* box : boxes) QTest::keyClicks(box, QStringLiteral("x1"));
    for (const QString& m : rt::Script().Messages()) EXPECT_FALSE(m.contains("Output Only")) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Manual_No_Output_Note,
                         ::testing::Values("Form1", "Form1CR", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7",
                                           "Form9", "Form11", "Form12", "Form13", "Form14", "Form16", "Form17",
                                           "Form18", "Form33"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// "must be given and above 0: otherwise the message ... says so and the three
// results are left empty", for each of the four pulleys.
TEST_F(Manual_Statements, APulleyOfZeroIsRefusedWithItsMessage) {
    Start_Program();
    Form7& w = rt::the<Form7>();
    w.Command9->Press();
    const QString before = w.Text31->Text();
    ASSERT_EQ(before, "0.862069");  // 6.25 / 7.25
    for (rt::TextBox* zero : {w.Text26, w.Text27, w.Text28, w.Text29}) {
        rt::Script().Start();
        const QString kept = zero->Text();
        zero->Set_Text(QStringLiteral("0"));
        w.Command9->Press();
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{"Enter the Diameters of all four Pulleys; each must be greater than 0."})
            << zero->objectName().toStdString();
        for (rt::TextBox* result : {w.Text30, w.Text31, w.Text32})
            EXPECT_EQ(result->Text(), "") << zero->objectName().toStdString();
        zero->Set_Text(kept);
    }
}

// "A default file that is damaged is checked at start ... Cancel ... starts the
// program with its own start-up values, without the closing "Parameter File has
// Not been Read" box that File > Read shows."
TEST_F(Manual_Statements, ADamagedDefaultFileAtStartEndsWithoutTheClosingBox) {
    Start_Program();
    const double start_bore = Shared.Bore;
    Reset_Program();
    {
        QFile file(rt::App_File(QStringLiteral("zxqvwu00.prm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Bore = 4.5\r\nNo Such Line At All\r\n");
    }
    rt::Script().Start();
    rt::Script().Answer(rt::vbCancel);
    Start_Program();
    const QStringList at_start = rt::Script().Messages();
    ASSERT_EQ(at_start.size(), 1) << at_start.join("\n").toStdString();
    EXPECT_TRUE(at_start.front().contains("No Such Line At All")) << at_start.front().toStdString();
    EXPECT_EQ(Shared.Bore, start_bore);

    // File > Read of the same file ends with the closing box.
    rt::Script().Start();
    rt::Script().Answer(rt::App_File(QStringLiteral("zxqvwu00.prm")));
    rt::Script().Answer(rt::vbCancel);
    pf::Read_Click();
    const QStringList read = rt::Script().Messages();
    ASSERT_EQ(read.size(), 2) << read.join("\n").toStdString();
    EXPECT_TRUE(read.back().startsWith("Parameter File has Not been Read")) << read.back().toStdString();
    EXPECT_EQ(Shared.Bore, start_bore);
}

// "A table has at most 3602 lines (0 to 360 degrees by 0.1 is 3601 lines and is
// taken ...)".
TEST_F(Manual_Statements, APistonTableTakesUpTo3602Lines) {
    Start_Program();
    Form1& w = rt::the<Form1>();
    const QRegularExpression row("^\\s*-?\\d*\\.\\d{6}\\s");
    struct Case {
        const char *start, *end;
        int rows;  // 0: refused
    } cases[] = {{"0", "360", 3601}, {"-0.1", "360", 3602}, {"-0.2", "360", 0}};
    for (const Case& c : cases) {
        rt::Script().Start();
        w.Text39->Set_Text(QStringLiteral("0.1"));
        w.Text40->Set_Text(QString::fromLatin1(c.start));
        w.Text41->Set_Text(QString::fromLatin1(c.end));
        w.Command19->Press();
        const QString report = Report_Box_Text(w.Text38);
        int rows = 0;
        for (const QString& line : report.split('\n'))
            if (row.match(line).hasMatch()) ++rows;
        EXPECT_EQ(rows, c.rows) << c.start;
        EXPECT_EQ(report.contains("You can generate no more than 3600 degree lines"), c.rows == 0) << c.start;
        QTest::keyClick(w.Text38, Qt::Key_X);  // closes the report
    }
}

// "the gauge reading in centimetres of mercury (... 165.5 psi shows as 855.8820)".
TEST_F(Manual_Statements, TheGaugeReadingInMetricIsInCentimetresOfMercury) {
    Start_Program();
    Form12& w = rt::the<Form12>();
    w.Show();
    w.Text35->Set_Text(QStringLiteral("165.5"));
    w.Check1->Set_Value(1);
    EXPECT_EQ(w.Text35->Text(), "855.8820");
    w.Check1->Set_Value(0);
    EXPECT_EQ(w.Text35->Text(), "165.5");
}

// The two-column contents list keeps each number inside its own entry, so the
// second column's numbers never run over the first column's entries.
TEST_F(Manual_Captions, TheContentsNumbersStandInsideTheirColumns) {
    const QString html = Manual_Html();
    const QRegularExpressionMatch ol = QRegularExpression("nav ol \\{([^}]*)\\}").match(html);
    ASSERT_TRUE(ol.hasMatch());
    EXPECT_TRUE(ol.captured(1).contains("columns: 2"));
    EXPECT_TRUE(ol.captured(1).contains("list-style-position: inside"));
    const QRegularExpressionMatch li = QRegularExpression("nav li \\{([^}]*)\\}").match(html);
    ASSERT_TRUE(li.hasMatch());
    EXPECT_TRUE(li.captured(1).contains("break-inside: avoid"));
}

// Printed, every heading stays on the page of the text under it.
TEST_F(Manual_Captions, APrintedHeadingStaysWithItsText) {
    const QString html = Manual_Html();
    const QRegularExpressionMatch h = QRegularExpression("h1, h2, h3, h4 \\{([^}]*)\\}").match(html);
    ASSERT_TRUE(h.hasMatch());
    EXPECT_TRUE(h.captured(1).contains("break-after: avoid"));
    EXPECT_TRUE(h.captured(1).contains("page-break-after: avoid"));
    // Every heading of the chapters is one the rule covers.
    EXPECT_FALSE(html.contains("<h5")) << "a heading level the print rule does not keep with its text";
    EXPECT_FALSE(html.contains("<h6"));
}

