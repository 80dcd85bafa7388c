#include "app/about_window.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringLiteral>

#include "app/main_window.h"
#include "app/resources/logo_pixels.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/vb.h"

QPixmap Logo_Picture() {
    // The pixels are the program's own: no image reader is asked, and nothing is
    // decoded (at start-up the main window's icon is made from them).
    const QImage pixels(Logo_Pixels, Logo_Width, Logo_Height, Logo_Width * Logo_Channels,
                        Logo_Channels == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    return QPixmap::fromImage(pixels);
}

QPixmap About_Logo() { return rt::the<Form15>().Image1->Picture(); }

QString Manual_Target() { return rt::App_File(QStringLiteral("TORVEL_Users_Manual.html")); }

Form15::Form15() : rt::Form("Form15", "About") {
    // Its screenshots carry the window's own name, and the About command stores
    // the same text as the key, so the file name has no key part.
    Screenshot_Name = QStringLiteral("About");
    Image1 = body().image("Image1");
    Image1->Set_Picture(Logo_Picture());
    Label1 = body().label("Label1");
    Command10 = body().button("Command10", "Download TORVEL USER'S Manual", QString(), [this] { Command10_Click(); });
    subend = body().button("subend", "&OK", QString(), [this] { subend_Click(); });
}

void Form15::Form_Load() {
    Centre();
    if (Main* m = rt::Find_Loaded<Main>()) setWindowIcon(m->windowIcon());
    else setWindowIcon(QIcon(Logo_Picture()));
}

void Form15::subend_Click() { Hide(); }

void Form15::Command10_Click() {
    Shared.Link_Target = Manual_Target();
    Open_Link(Shared.Link_Target);
}

void Open_Link(QString& Target) {
    if (Target.isEmpty()) return;
    rt::Try([&] {
        // The desktop gives no result code: a taken document counts as 33, a
        // refused one as 2 (file not found), as the shell's codes would. A file
        // that is not there (or is no file) is not handed over: the message says
        // why, as it does when the desktop has nothing that opens it.
        QString why = rt::Why_Document_Not_Opened(Target);
        if (why.isEmpty() && !rt::Open_Document(Target)) why = QStringLiteral("The desktop has no program that opens it");
        Shared.Shell_Result = why.isEmpty() ? 33 : 2;
        if (Shared.Shell_Result >= 0 && Shared.Shell_Result <= 32)
            rt::MsgBox(QStringLiteral("Error Jumping to: ") + Target + Shared.CR_LF + Shared.CR_LF + Not_Opened_Text(why),
                       rt::vbExclamation, QStringLiteral("Warning"));
    });
}

QString Not_Opened_Text(const QString& why) { return QStringLiteral("It could not be opened: ") + why; }
