// Window screenshots: Alt+J in any window saves it as a dated JPEG in the
// program folder.
#include <QBuffer>
#include <QByteArray>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <optional>

#include "common/reading_frame.h"
#include "common/shared_values.h"
#include "grapher/grapher_shell.h"
#include "grapher/image_writers.h"
#include "grapher/picture_files.h"
#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/vb.h"

namespace {

// An arrow cursor with its hot spot at its tip.
void Draw_Cursor(QImage& img, QPoint tip) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygon arrow;
    arrow << QPoint(0, 0) << QPoint(0, 16) << QPoint(4, 12) << QPoint(7, 18) << QPoint(9, 17) << QPoint(6, 11)
          << QPoint(11, 11);
    arrow.translate(tip);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

// The window's outer rectangle as the screen shows it; where the screen cannot
// be read (no compositor access, window not on screen), the window drawn by
// itself at the same size.
QImage Grab_Window(rt::Form& frm, const QRect& outer) {
    if (frm.isVisible()) {
        if (QScreen* s = frm.screen()) {
            const QPixmap shot = s->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
            if (!shot.isNull() && shot.size() == outer.size()) return shot.toImage();
        }
    }
    QImage img(outer.size(), QImage::Format_RGB32);
    img.fill(frm.palette().color(QPalette::Window));
    QPainter p(&img);
    const QPoint client = frm.geometry().topLeft() - outer.topLeft();
    p.drawPixmap(client, frm.grab());
    return img;
}

}  // namespace

QString Screenshot_File_Name(const QString& Name) {
    QString base = Name;
    if (Shared.Form_Key != Name) base += QStringLiteral("_") + Shared.Form_Key;
    const QDateTime now = rt::Now();
    const QString stamp = rt::Format_Date(now, QStringLiteral("dddd_mmmm_d_yyyy")) +
                          QStringLiteral("_%1_%2_%3").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second());
    return rt::App_File(base + QStringLiteral("_") + stamp + QStringLiteral(".jpg"));
}

void Capture_Form_JPG(rt::Form& frm, const QString& Name, int Quality, bool WithCursor) {
    Shared.File_Name = Screenshot_File_Name(Name);

    const Grapher_Shell& shell = Shell_Of_Grapher();
    QWidget* main = shell.Main_Window ? shell.Main_Window() : nullptr;
    const bool main_shown = main && main != &frm && main->isVisible();
    if (main_shown) main->hide();

    QRect outer = frm.frameGeometry();
    if (outer.width() < 1 || outer.height() < 1) outer.setSize(frm.size().expandedTo(QSize(1, 1)));
    QImage img = Grab_Window(frm, outer);
    if (WithCursor) {
        const QPoint at = QCursor::pos() - outer.topLeft();
        if (img.rect().contains(at)) Draw_Cursor(img, at);
    }

    QByteArray encoded;
    QBuffer io(&encoded);
    io.open(QIODevice::WriteOnly);
    const bool ok = img.convertToFormat(QImage::Format_RGB888).save(&io, "JPG", Quality);
    const std::optional<QString> err = ok ? files::Write_File(Shared.File_Name, encoded, Picture_File_Bounds)
                                          : std::optional<QString>(QStringLiteral("The Picture could not be Encoded"));

    if (main_shown) main->show();
    if (err)
        rt::Raise(rt::Err_Path_Access, QStringLiteral("Cannot save the image. GDI+ Error:1") + Shared.CR_LF +
                                           Shared.CR_LF + rt::Not_Written_Text(Shared.File_Name, *err));
}

void Install_Screenshot_Handler() {
    rt::Screenshot_Handler() = [](rt::Form& frm) {
        // Only the windows that give themselves a screenshot name take screenshots
        // (the calculators, the charts and the About window; not the main window,
        // the catalogues or the notes).
        if (frm.Screenshot_Name.isEmpty() || frm.Screenshot_Name == frm.Name()) return;
        Capture_Form_JPG(frm, frm.Screenshot_Name, 100, true);
    };
}
