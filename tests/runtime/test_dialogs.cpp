// The save dialog's one rule for a name typed without an ending: it takes the
// ending of the type chosen, once; a name ending in "." takes it in place of the
// dot; a name that has an ending keeps it. The rule holds for a script's answer
// as for a user's dialog, and a name that comes to name a file that exists asks
// before that file is replaced.
#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {
namespace test_dialogs {

const QString Prm_Filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm");

TEST(Save_Dialog, TheEndingOfAFilterEntry) {
    struct Case {
        const char* filter;
        int entry;
        const char* ending;
    };
    const Case cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm", 3, "prm"},
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm", 1, "txt"},
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm", 2, ""},   // "*.*"
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm", 0, "txt"},  // the first
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm", 4, ""},   // no such entry
        {"Text Files (All Files (*.*)|*.*|Customer Data Files (*.dcn)|*.dcn", 2, "dcn"},
        {"Cam Lift Files (*.cmm)|*.cmm|Cam Doctor (*.Cx)|*.c?|All Files (*.*)|*.*", 2, ""},  // wildcards
        {"Flow Files (*.flw, *.dfw)|*.flw; *.dfw", 1, "flw"},  // the first pattern's
        {"Cam Files (*.cmm)|*.cmm|S96 Files (*.S96)|*.S96", 2, "S96"},
        {"Everything|*", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Filter_Ending(QString::fromLatin1(c.filter), c.entry), QString::fromLatin1(c.ending))
            << c.filter << " #" << c.entry;
}

TEST(Save_Dialog, ANameWithoutAnEndingTakesTheChosenTypesOnce) {
    struct Case {
        const char* typed;
        int entry;
        const char* saved;
    };
    const Case cases[] = {
        {"/d/run1", 3, "/d/run1.prm"},
        {"/d/run1.prm", 3, "/d/run1.prm"},  // once: the rule gives itself back
        {"/d/torque384.", 3, "/d/torque384.prm"},
        {"/d/torque384..", 3, "/d/torque384.prm"},
        {"/d/a.b.", 3, "/d/a.b.prm"},
        {"/d/run1.txt", 3, "/d/run1.txt"},  // an ending of its own is kept
        {"/d/RUN1.PRM", 3, "/d/RUN1.PRM"},
        {"/d/v1.2", 3, "/d/v1.2"},
        {"/d/.hidden", 3, "/d/.hidden"},
        {"/d.x/run1", 3, "/d.x/run1.prm"},  // a dot in the folder is no ending of the name
        {"/d/run1", 1, "/d/run1.txt"},
        {"/d/run1", 2, "/d/run1"},  // "All Files (*.*)" has no ending to give
        {"/d/", 3, "/d/"},
        {"/d/..", 3, "/d/.."},
        {"run1", 3, "run1.prm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::With_Type_Ending(QString::fromLatin1(c.typed), Prm_Filter, c.entry), QString::fromLatin1(c.saved))
            << c.typed << " #" << c.entry;
}

// A name that names an entry there that is no regular file (a folder, a named
// pipe, a device, a socket, or a link to one) stays as it is, before any ending:
// the writer then refuses that entry by its own name, and no file beside it is
// made in its place.
TEST(Save_Dialog, ANameOfAnEntryThatIsNoFileKeepsItsName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkdir("taken"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("mypipe")).constData(), 0666), 0);
    ASSERT_EQ(::symlink("mypipe", QFile::encodeName(d.filePath("pipelink")).constData()), 0);
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(d.filePath("null")).constData()), 0);
    ASSERT_EQ(::symlink("loop", QFile::encodeName(d.filePath("loop")).constData()), 0);
    // A socket bound in the folder.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray sock_name = QFile::encodeName(d.filePath("sock"));
    ASSERT_LT(size_t(sock_name.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sock_name.constData(), size_t(sock_name.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(sock);
    ASSERT_FALSE(rt::Write_File_Whole(d.filePath("plain"), "a file").has_value());
    ASSERT_EQ(::symlink("gone", QFile::encodeName(d.filePath("dangling")).constData()), 0);

    struct Case {
        QString typed, saved;
    };
    const Case cases[] = {
        {d.filePath("taken"), d.filePath("taken")},
        {d.filePath("mypipe"), d.filePath("mypipe")},
        {d.filePath("pipelink"), d.filePath("pipelink")},
        {QStringLiteral("/dev/null"), QStringLiteral("/dev/null")},
        {d.filePath("null"), d.filePath("null")},
        {d.filePath("sock"), d.filePath("sock")},
        {d.filePath("loop"), d.filePath("loop")},  // a loop of links: no file either
        // A regular file without an ending, and a link to nothing, name no entry
        // that refuses a file: the type's ending is given as to any bare name.
        {d.filePath("plain"), d.filePath("plain.prm")},
        {d.filePath("dangling"), d.filePath("dangling.prm")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::With_Type_Ending(c.typed, Prm_Filter, 3), c.saved) << c.typed.toStdString();
}

class Save_Dialog_Script : public Fresh_Program {
protected:
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// A script's answer is a name typed in the dialog with the preselected type: it
// passes through the same rule, so a test sees the file a user gets.
TEST_F(Save_Dialog_Script, AnAnswerTakesTheEndingOfThePreselectedType) {
    rt::Script().Answer(Path("run1"));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 3), Path("run1.prm"));
    rt::Script().Answer(Path("torque384."));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 3), Path("torque384.prm"));
    rt::Script().Answer(Path("notes"));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 2), Path("notes"));
    rt::Script().Answer(Path("plain"));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path()), Path("plain.txt"));  // the first entry
    // An open dialog takes the name as it is.
    rt::Script().Answer(Path("run1"));
    EXPECT_EQ(rt::Open_File_Dialog("Open", Prm_Filter, dir.path(), QString(), 3), Path("run1"));
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

// A bare name that comes to name a file that exists asks before the file is
// replaced, as the dialog asks of a name typed whole: No gives no file.
TEST_F(Save_Dialog_Script, ANameThatComesToNameAFileThatExistsAsks) {
    ASSERT_FALSE(rt::Write_File_Whole(Path("run1.prm"), "old").has_value());
    rt::Script().Answer(Path("run1"));
    rt::Script().Answer(int(rt::vbNo));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 3), std::nullopt);
    rt::Script().Answer(Path("run1"));
    rt::Script().Answer(int(rt::vbYes));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 3), Path("run1.prm"));
    EXPECT_EQ(rt::Script().Messages(),
              QStringList(2, QStringLiteral("run1.prm already exists.\r\nDo you want to replace it?")));
    EXPECT_EQ(rt::Script().shown[1].title, "Save As");
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbYesNo | rt::vbExclamation);
    // A name typed whole was asked about by the dialog itself: nothing more.
    rt::Script().Start();
    rt::Script().Answer(Path("run1.prm"));
    EXPECT_EQ(rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), 3), Path("run1.prm"));
    EXPECT_TRUE(rt::Script().Messages().isEmpty());
}

// The dialog a user sees: a name typed into its box, the type left or changed.
class Save_Dialog_Shown : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        rt::Script().Stop();
    }
    // Shows the save dialog; once it shows, `act` fills it and the dialog is
    // accepted. A question shown after it (whether to replace a file) is noted
    // in `questions` and answered Yes.
    std::optional<QString> Run(const std::function<void(QFileDialog&)>& act, int filter_index = 3) {
        QTimer poll;
        poll.setInterval(10);
        bool acted = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                questions << box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
                else box->reject();
                return;
            }
            auto* d = qobject_cast<QFileDialog*>(modal);
            if (acted || !d || !d->isVisible()) return;
            acted = true;
            act(*d);
            QMetaObject::invokeMethod(d, "accept");
        });
        poll.start();
        return rt::Save_File_Dialog("Save As", Prm_Filter, dir.path(), QString(), filter_index);
    }
    QStringList questions;
    static void Type(QFileDialog& d, const char* name) {
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(name));
    }
    QTemporaryDir dir;
};

TEST_F(Save_Dialog_Shown, ANameTypedWithoutAnEndingTakesTheChosenTypes) {
    EXPECT_EQ(Run([](QFileDialog& d) { Type(d, "run1"); }), dir.filePath("run1.prm"));
    EXPECT_EQ(Run([](QFileDialog& d) { Type(d, "torque384."); }), dir.filePath("torque384.prm"));
    EXPECT_EQ(Run([](QFileDialog& d) { Type(d, "run1.txt"); }), dir.filePath("run1.txt"));
    // The type chosen in the dialog gives its ending.
    EXPECT_EQ(Run([](QFileDialog& d) {
                  auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                  ASSERT_NE(types, nullptr);
                  // As a user's pick in the list of types: its index and its text.
                  types->setCurrentIndex(0);
                  emit types->activated(0);
                  emit types->textActivated(types->itemText(0));
                  Type(d, "report");
              }),
              dir.filePath("report.txt"));
    EXPECT_TRUE(questions.isEmpty()) << questions.join(" | ").toStdString();
}

// A name typed that names a named pipe keeps its name: no "mypipe.prm" is made
// beside it, the writer refuses the pipe itself. A file that exists is asked
// about once, whether its name was typed whole or came by the type's ending.
TEST_F(Save_Dialog_Shown, ANameOfAPipeKeepsItsNameAndAFileThatExistsIsAskedAboutOnce) {
    // The pipe stands in a folder the dialog does not list (the dialog's own
    // look at the files it lists would wait on a pipe no one writes to).
    QTemporaryDir pipes;
    ASSERT_TRUE(pipes.isValid());
    const QString pipe = QDir(pipes.path()).filePath("mypipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    EXPECT_EQ(Run([&pipe](QFileDialog& d) { Type(d, pipe.toLocal8Bit().constData()); }), pipe);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(" | ").toStdString();

    ASSERT_FALSE(rt::Write_File_Whole(dir.filePath("run1.prm"), "old").has_value());
    for (const char* typed : {"run1.prm", "run1"}) {
        questions.clear();
        EXPECT_EQ(Run([typed](QFileDialog& d) { Type(d, typed); }), dir.filePath("run1.prm")) << typed;
        ASSERT_EQ(questions.size(), 1) << typed << ": " << questions.join(" | ").toStdString();
        EXPECT_TRUE(questions[0].startsWith("run1.prm already exists.")) << questions[0].toStdString();
    }
}

}  // namespace test_dialogs
}  // namespace
