// Message boxes and the common dialogs (open, save, colour, font, printer set-up).
// Every one of them can be answered by a script instead of a person: tests (and
// anything else without a user) push answers and read back what was shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <deque>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QPrinter;

namespace rt {

// Buttons, icons and answers of a message box, with the program's values.
enum Msg_Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum Msg_Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
// A script's answer that stands for Esc pressed in the box: a message box then
// answers what Esc answers (Cancel where the box has it; in a Yes/No question
// vbCancel, "don't go on"; OK in a box of one button).
inline constexpr int Msg_Escape = -27;
// A script's answer that stands for the box closed by its window (its title
// bar's close button, Alt+F4): the box backs out as it does for Esc.
inline constexpr int Msg_Closed = -28;

// The title shown by a box that names none.
inline const QString Default_Msg_Title = QStringLiteral("TORVEL");

// Whether message boxes are held back now (a step of the program that has said
// the one thing it says): a box then shows nothing, to the script neither, and
// answers what Esc answers, so that its asker goes no further.
extern bool (*Messages_Held)();

// Shows a modal message box and returns the answer.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The same with an empty title bar (a box whose title is given as the empty text).
int MsgBox_Untitled(const QString& prompt, int style = vbOKOnly);

// Shows a text input box (the program's InputBox); an empty result means Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& default_text = QString());

// What a dialog of the script showed.
struct Shown_Dialog {
    enum Kind { Message, Input, Open, Save, Colour, Font, Printer } kind;
    QString title;
    QString text;    // the prompt of a message box, the filter of a file dialog
    int style = 0;   // message-box style
    int filter_index = 0;  // a file dialog's preselected filter entry (1-based)
    QString folder = QString();  // a file dialog's start folder
    QString name = QString();    // a file dialog's suggested file name
};

// The answer to one dialog: a message-box answer, a file name (empty: Cancel),
// a colour, a font, or a bool for the printer set-up (false: Cancel).
using Dialog_Answer = std::variant<int, QString, QColor, QFont, bool>;

// While active, no dialog is shown on screen: each one takes the next answer
// queued, or its cancel/default answer when none is left, and is recorded.
struct Dialog_Script {
    bool active = false;
    std::deque<Dialog_Answer> answers;
    std::vector<Shown_Dialog> shown;
    int unanswered = 0;  // dialogs that found no queued answer

    void Start() { active = true; answers.clear(); shown.clear(); unanswered = 0; }
    void Stop() { active = false; }
    void Answer(int a) { answers.emplace_back(std::in_place_type<int>, a); }
    void Answer(const QString& a) { answers.emplace_back(std::in_place_type<QString>, a); }
    void Answer(const char* a) { Answer(QString::fromUtf8(a)); }
    void Answer(const QColor& a) { answers.emplace_back(std::in_place_type<QColor>, a); }
    void Answer(const QFont& a) { answers.emplace_back(std::in_place_type<QFont>, a); }
    void Answer(bool a) { answers.emplace_back(std::in_place_type<bool>, a); }
    // The texts of the message boxes shown so far.
    QStringList Messages() const;
};
Dialog_Script& Script();

// Open and save dialogs. Filter as the program writes it: "Text (*.txt)|*.txt|All (*.*)|*.*".
// Returns the chosen path, or nothing when cancelled.
// filter_index preselects an entry of the filter (1-based; the first when 0);
// chosen_filter, when given, receives the entry the user left the dialog with.
std::optional<QString> Open_File_Dialog(const QString& title, const QString& filter, const QString& start_folder,
                                        const QString& default_name = QString(), int filter_index = 1,
                                        int* chosen_filter = nullptr);
// The first entry (1-based) of a filter whose patterns show the file; 0 when none does.
int Filter_Entry_Matching(const QString& filter, const QString& path);
// The ending of a filter's entry (1-based; the first when 0): that of its first
// pattern when the pattern names one ending ("*.prm" gives "prm"); empty for
// "*.*", a pattern with wildcards in its ending ("*.c?") or an entry not there.
QString Filter_Ending(const QString& filter, int entry);
// The file a save dialog gives for a name typed in it, with the entry of the
// filter chosen: a name without an ending takes the entry's ending, once
// ("run1" -> "run1.prm"); a name ending in "." takes it in place of the dot
// ("torque384." -> "torque384.prm"); a name that has an ending keeps it
// ("run1.txt", "v1.2"), and so does every name when the entry has no ending.
// A name that names an entry there that is no regular file (a folder, a named
// pipe, a device, a socket, or a link to one) is kept as it is: the writer
// refuses that entry by its own name, and nothing is made beside it.
QString With_Type_Ending(const QString& path, const QString& filter, int entry);
// The save dialog: filter_index preselects an entry of the filter (1-based; the
// first when 0). The name the user leaves it with (or a script's answer) passes
// through With_Type_Ending with the entry chosen; when the name it gives is a
// file that exists, the user is asked once whether to replace it (No goes back
// to the dialog; for a script, No cancels). A script's name typed whole stands
// for one the dialog has asked about already.
std::optional<QString> Save_File_Dialog(const QString& title, const QString& filter, const QString& start_folder,
                                        const QString& default_name = QString(), int filter_index = 1);
std::optional<QColor> Color_Dialog(const QColor& initial, const QString& title = QString());
std::optional<QFont> Font_Dialog(const QFont& initial, const QString& title = QString());
// The printer set-up dialog on the given printer; false when cancelled.
bool Printer_Dialog(QPrinter& printer, const QString& title = QString());

// Colours packed as the program keeps them: red + 256 * green + 65536 * blue.
inline int Pack_RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline QColor Unpack_RGB(int packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }
inline int Pack_Color(const QColor& c) { return Pack_RGB(c.red(), c.green(), c.blue()); }

}  // namespace rt
