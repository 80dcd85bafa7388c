// The About window: the program's logo, version and release date, and the button
// that opens the user's manual; and Open_Link, the one way the program hands a
// document or web address to the desktop.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include "runtime/form.h"

class Form15 : public rt::Form {
    Q_OBJECT
public:
    Form15();
    void Form_Load() override;

    rt::Image* Image1 = nullptr;           // the logo: every window copies it
    rt::Label* Label1 = nullptr;           // version and release date, written at start-up
    rt::CommandButton* Command10 = nullptr;  // "Download TORVEL USER'S Manual"
    rt::CommandButton* subend = nullptr;     // "&OK"

    void subend_Click();
    void Command10_Click();
};

// The program's logo, from its own pixels (the About window's picture and the
// main window's icon).
QPixmap Logo_Picture();
// The logo picture of the About window (which this creates when needed).
QPixmap About_Logo();

// Where the user's manual lives: a document in the program folder.
QString Manual_Target();

// Hands Target to the desktop to open. Empty: nothing happens. Sets Shell_Result
// (above 32 when the desktop took it); on failure shows "Error Jumping to: "
// and the target, titled "Warning", and why it failed (Not_Opened_Text): a file
// that is not there or does not open is not handed to the desktop at all.
void Open_Link(QString& Target);
// The line of that message that says why: "It could not be opened: " and why.
QString Not_Opened_Text(const QString& why);
