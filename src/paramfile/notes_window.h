// The parameter file's notes: free text kept line for line, edited in the
// "Update Notes" frame, written as the last lines of the parameter file and read
// back from the "notes =" line to the end of the file.
#pragma once

#include <QObject>
#include <QString>

#include "runtime/form.h"

class Notes_Window : public rt::Form {
    Q_OBJECT
public:
    Notes_Window();
    void Title_Bar_Close() override;

    // The notes, lines separated by CR LF. Empty at start-up.
    QString Notes_Text;

    rt::Frame* Frame12 = nullptr;           // "Update Notes"
    rt::TextArea* Text22 = nullptr;         // the notes being edited
    rt::CommandButton* Command11 = nullptr; // "Exit / Save Notes"
    rt::CommandButton* Command12 = nullptr; // "Exit / Don't Save Notes"

    // The menu item "Edit Parameter File Notes": shows the notes for editing.
    static void Notes_Click();
    void Command11_Click();
    void Command12_Click();

    // Sets the notes (a read); the box follows when the frame is open.
    void Set_Notes(const QString& notes);
};

// The notes text (creates the hidden notes window on first use).
QString& Notes_Text();

// Editor text ("\n" lines) and the notes' CR LF lines.
QString Notes_From_Editor(const QString& s);
QString Notes_To_Editor(const QString& s);
