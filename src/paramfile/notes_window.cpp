#include "paramfile/notes_window.h"

#include <QString>
#include <QStringLiteral>
#include <vector>

#include "app/menu_commands.h"
#include "common/shared_values.h"
#include "paramfile/key_builders.h"

Notes_Window::Notes_Window() : rt::Form("Notes_Window", "Update Notes") {
    auto notes = body().frame("Frame12", "Update Notes", &Frame12);
    Text22 = notes.area("Text22", 16);
    // Tab moves on to the buttons, as in the report boxes: a tab typed into the
    // notes would be saved into the parameter file.
    Text22->setTabChangesFocus(true);
    Command11 = notes.button("Command11", "Exit / Save Notes", "Keep the notes as edited", [this] { Command11_Click(); });
    Command12 = notes.button("Command12", "Exit / Don't Save Notes", "Drop the edits and keep the notes as they were",
                             [this] { Command12_Click(); });
    Centre();
}

// Closing from the title bar drops the edits, as "Exit / Don't Save Notes" does;
// the window stays loaded so the notes are kept.
void Notes_Window::Title_Bar_Close() { Command12_Click(); }

void Notes_Window::Notes_Click() {
    auto& w = rt::the<Notes_Window>();
    w.Text22->Set_Text(Notes_To_Editor(w.Notes_Text));
    w.Show();
    w.raise();
}

void Notes_Window::Command11_Click() {
    Hide();
    const QString edited = Notes_From_Editor(Text22->Text());
    // Editing the notes is a change of the data like any other.
    if (edited != Notes_Text) Shared.Data_Modified = 1;
    Notes_Text = edited;
}

void Notes_Window::Command12_Click() { Hide(); }

void Notes_Window::Set_Notes(const QString& notes) {
    Notes_Text = notes;
    // A read while the frame is open shows the notes just read, so that
    // "Exit / Save Notes" cannot put the old ones back.
    if (Visible()) Text22->Set_Text(Notes_To_Editor(Notes_Text));
}

QString& Notes_Text() { return rt::the<Notes_Window>().Notes_Text; }

QString Notes_From_Editor(const QString& s) {
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

QString Notes_To_Editor(const QString& s) {
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

static void Notes_Click() { Notes_Window::Notes_Click(); }
TORVEL_MENU_COMMAND(Notes, Notes_Click);

// ---- the notes in the file: the last lines, written only when there are notes.
// The reader takes "notes =" and every line after it before any key test.
static const pf::Section_Registrar notes_section(
    pf::Place::Notes,
    [] {
        pf::Key k;
        k.Name = QStringLiteral("Notes");
        k.What = pf::Kind::Other;
        k.Write = [](pf::Line_Writer& w, const pf::Key&) {
            // One record however many lines the notes hold; lines kept as typed.
            Shared.Report_Text = QStringLiteral("Notes = ") + Notes_Text();
            w.WriteIT2();
        };
        k.Read = [](pf::Read_Line&) {};  // the reader switches to notes mode itself
        return std::vector<pf::Key>{k};
    },
    [] { return !Notes_Text().isEmpty(); });
