#include "runtime/dialogs.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDialog>
#include <QInputDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QLatin1Char>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/files.h"

namespace rt {

Dialog_Script& Script() {
    static Dialog_Script script;
    return script;
}

QStringList Dialog_Script::Messages() const {
    QStringList out;
    for (const auto& d : shown)
        if (d.kind == Shown_Dialog::Message) out << d.text;
    return out;
}

namespace {

template <class T>
std::optional<T> Next_Answer() {
    auto& s = Script();
    if (s.answers.empty()) {
        ++s.unanswered;
        return std::nullopt;
    }
    std::optional<T> out;
    if (const T* v = std::get_if<T>(&s.answers.front())) out = *v;
    else ++s.unanswered;  // an answer of the wrong kind counts as none
    s.answers.pop_front();
    return out;
}

// What Esc answers: Cancel where the question has it; in a question without one
// the answer that does not go on (a Yes/No question is left unanswered, and its
// asker goes no further). A box with one button answers it.
int Escape_Answer(int buttons) {
    switch (buttons) {
    case vbOKCancel: case vbYesNoCancel: case vbRetryCancel: case vbYesNo: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
    }
}

// Takes Esc, and a close by the box's window (its title bar's close button,
// Alt+F4), from a message box for itself: the box closes with no button
// clicked, and answers what Esc answers. (A button's click closes the box too,
// but the dialog keeps that close to itself: a close that reaches this watch
// comes from the window.)
class Escape_Watch : public QObject {
public:
    using QObject::QObject;
    bool escaped = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) return Back_Out();
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier) return false;
        return Back_Out();
    }

private:
    bool Back_Out() {
        escaped = true;
        if (auto* box = qobject_cast<QDialog*>(parent())) box->reject();
        return true;
    }
};

// What a script answers a message box it has no answer queued for: Cancel
// where the box has it, else No, Abort or OK.
int Cancel_Answer(int buttons) {
    switch (buttons) {
    case vbOKCancel: case vbYesNoCancel: case vbRetryCancel: return vbCancel;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
    }
}

// Converts a filter "Text (*.txt)|*.txt|All (*.*)|*.*" to Qt's "Text (*.txt);;All (*.*)".
QString Qt_Filter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        if (!label.contains('(')) label += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out << label;
    }
    if (out.isEmpty() && !filter.isEmpty()) out << filter;
    return out.join(";;");
}

}  // namespace

static int Show_Message(const QString& prompt, int style, const QString& shown_title);

int MsgBox(const QString& prompt, int style, const QString& title) {
    return Show_Message(prompt, style, title.isEmpty() ? Default_Msg_Title : title);
}

int MsgBox_Untitled(const QString& prompt, int style) { return Show_Message(prompt, style, QString()); }

bool (*Messages_Held)() = nullptr;

static int Show_Message(const QString& prompt, int style, const QString& shown_title) {
    const int buttons = style & 7;
    if (Messages_Held && Messages_Held()) return Escape_Answer(buttons);
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({Shown_Dialog::Message, shown_title, prompt, style});
        if (auto a = Next_Answer<int>()) return *a == Msg_Escape || *a == Msg_Closed ? Escape_Answer(buttons) : *a;
        return Cancel_Answer(buttons);
    }
    QMessageBox box(QApplication::activeWindow());
    // Esc and a close by the window are answered here, not by the button Qt
    // would pick (the "No" of a Yes/No question, which goes on).
    auto* escape = new Escape_Watch(&box);
    box.installEventFilter(escape);
    box.setWindowTitle(shown_title);
    box.setText(prompt);
    const int icon = style & 0x70;
    box.setIcon(icon == vbCritical ? QMessageBox::Critical
                : icon == vbQuestion ? QMessageBox::Question
                : icon == vbExclamation ? QMessageBox::Warning
                : icon == vbInformation ? QMessageBox::Information
                                         : QMessageBox::NoIcon);
    struct B { QMessageBox::StandardButton qt; int answer; };
    std::vector<B> list;
    switch (buttons) {
    case vbOKCancel: list = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore: list = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
    case vbYesNoCancel: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: list = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: list = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons sb;
    for (auto& b : list) sb |= b.qt;
    box.setStandardButtons(sb);
    const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (def < int(list.size())) box.setDefaultButton(list[size_t(def)].qt);
    box.exec();
    if (escape->escaped) return Escape_Answer(buttons);
    const auto clicked = box.standardButton(box.clickedButton());
    for (auto& b : list)
        if (b.qt == clicked) return b.answer;
    // Left with no button: the question backs out.
    return Escape_Answer(buttons);
}

QString InputBox(const QString& prompt, const QString& title, const QString& default_text) {
    const QString shown_title = title.isEmpty() ? Default_Msg_Title : title;
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({Shown_Dialog::Input, shown_title, prompt, 0});
        return Next_Answer<QString>().value_or(QString());
    }
    bool ok = false;
    QString r = QInputDialog::getText(QApplication::activeWindow(), shown_title, prompt, QLineEdit::Normal, default_text, &ok);
    return ok ? r : QString();
}

int Filter_Entry_Matching(const QString& filter, const QString& path) {
    const QStringList parts = filter.split('|');
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i + 1 < parts.size(); i += 2)
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                        QRegularExpression::CaseInsensitiveOption);
            if (re.match(name).hasMatch()) return i / 2 + 1;
        }
    return 0;
}

QString Filter_Ending(const QString& filter, int entry) {
    const QStringList parts = filter.split('|');
    const qsizetype at = 2 * qsizetype(std::max(entry, 1) - 1) + 1;
    if (at >= parts.size()) return QString();
    const QString pattern = parts[at].split(';', Qt::SkipEmptyParts).value(0).trimmed();
    if (!pattern.startsWith(QStringLiteral("*."))) return QString();
    const QString ending = pattern.mid(2);
    static const QRegularExpression not_one_ending(QStringLiteral("[*?\\[\\]. ]"));
    if (ending.isEmpty() || ending.contains(not_one_ending)) return QString();
    return ending;
}

QString With_Type_Ending(const QString& path, const QString& filter, int entry) {
    const QString ending = Filter_Ending(filter, entry);
    // An entry there that is no regular file (a folder, a pipe, a device) keeps
    // its name: the writer refuses it as named, and no file of its name with the
    // type's ending is made beside it.
    if (ending.isEmpty() || Not_A_Regular_File(path)) return path;
    const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
    const QString name = path.mid(start);
    if (name.isEmpty()) return path;
    // A name ending in "." names no ending: the type's stands in for the dots.
    qsizetype end = path.size();
    while (end > start && path[end - 1] == QLatin1Char('.')) --end;
    if (end == start) return path;  // "." and "..": folders
    if (end < path.size()) return path.left(end) + QLatin1Char('.') + ending;
    // Any other dot in the name gives it an ending of its own (as the file dialog
    // takes it): "run1.txt", "v1.2" and ".hidden" keep theirs.
    if (name.contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + ending;
}

namespace {

// Whether the user lets a save replace the file that a name typed without its
// ending came to name: the question the dialog asks for a name typed whole.
bool Replace_Asked(const QString& title, const QString& path) {
    const QString prompt = QFileInfo(path).fileName() + QStringLiteral(" already exists.") + QStringLiteral("\r\n") +
                           QStringLiteral("Do you want to replace it?");
    return MsgBox(prompt, vbYesNo | vbExclamation, title.isEmpty() ? QStringLiteral("Save As") : title) == vbYes;
}

// The name a save dialog was left with, given the ending of the entry chosen;
// nothing when the user would not replace the file it now names. The dialog
// shown asks nothing itself, so every file that exists is asked about here,
// once; a script's name typed whole was asked about as the dialog would have.
// What is no regular file is not asked about: the writer refuses it.
std::optional<QString> Saved_Name(const QString& title, const QString& filter, int entry, const QString& picked,
                                  bool asked_when_whole) {
    const QString named = With_Type_Ending(picked, filter, entry);
    const bool ask = (named != picked || !asked_when_whole) && QFileInfo(named).isFile();
    if (ask && !Replace_Asked(title, named)) return std::nullopt;
    return named;
}

}  // namespace

static std::optional<QString> File_Dialog(bool save, const QString& title, const QString& filter,
                                          const QString& start_folder, const QString& default_name,
                                          int filter_index, int* chosen_filter) {
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({save ? Shown_Dialog::Save : Shown_Dialog::Open, title, filter, 0, filter_index,
                           start_folder, default_name});
        auto a = Next_Answer<QString>();
        if (!a || a->isEmpty()) return std::nullopt;
        // A scripted answer is a name typed in the dialog: a save keeps the type
        // preselected and gives a name without an ending its ending, as the
        // dialog does for a user.
        if (save) return Saved_Name(title, filter, std::max(filter_index, 1), *a, true);
        // A scripted answer picks the first entry that shows its file.
        if (chosen_filter) {
            const int entry = Filter_Entry_Matching(filter, *a);
            *chosen_filter = entry > 0 ? entry : filter_index;
        }
        return a;
    }
    QFileDialog dlg(QApplication::activeWindow(), title, start_folder, Qt_Filter(filter));
    const QStringList labels = Qt_Filter(filter).split(QStringLiteral(";;"));
    if (filter_index >= 1 && filter_index <= labels.size()) dlg.selectNameFilter(labels[filter_index - 1]);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const auto entry_of = [&labels, filter_index](const QString& label) {
        const int entry = int(labels.indexOf(label));
        return entry >= 0 ? entry + 1 : std::max(filter_index, 1);
    };
    // A save gives the name typed its ending by the one rule (With_Type_Ending),
    // not by the dialog's own default ending, which would give one to the name of
    // a pipe or a device too; the question before a file is replaced is asked
    // of the name the rule gives.
    if (save) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!default_name.isEmpty()) dlg.selectFile(default_name);
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        const int entry = entry_of(dlg.selectedNameFilter());
        if (chosen_filter) *chosen_filter = entry;
        if (!save) return dlg.selectedFiles().first();
        // A "No" to replacing goes back to the dialog.
        if (auto named = Saved_Name(title, filter, entry, dlg.selectedFiles().first(), false)) return named;
    }
}

std::optional<QString> Open_File_Dialog(const QString& title, const QString& filter, const QString& start_folder,
                                        const QString& default_name, int filter_index, int* chosen_filter) {
    return File_Dialog(false, title, filter, start_folder, default_name, filter_index, chosen_filter);
}

std::optional<QString> Save_File_Dialog(const QString& title, const QString& filter, const QString& start_folder,
                                        const QString& default_name, int filter_index) {
    return File_Dialog(true, title, filter, start_folder, default_name, filter_index, nullptr);
}

std::optional<QColor> Color_Dialog(const QColor& initial, const QString& title) {
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({Shown_Dialog::Colour, title, QString(), 0});
        return Next_Answer<QColor>();
    }
    QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> Font_Dialog(const QFont& initial, const QString& title) {
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({Shown_Dialog::Font, title, QString(), 0});
        return Next_Answer<QFont>();
    }
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), title);
    if (!ok) return std::nullopt;
    return f;
}

bool Printer_Dialog(QPrinter& printer, const QString& title) {
    auto& s = Script();
    if (s.active) {
        s.shown.push_back({Shown_Dialog::Printer, title, QString(), 0});
        return Next_Answer<bool>().value_or(false);
    }
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    if (!title.isEmpty()) dlg.setWindowTitle(title);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace rt
