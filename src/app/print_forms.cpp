/*
 * Prints calculator windows as pictures, one menu item per window, and offers the printer set-up
 * dialog. An item's handler fetches its window by type and passes it to Print_Form, which renders
 * it to an image first, picks the page orientation from the image's shape, and only then starts
 * the job that scales and paints it. The registrations at the end connect handlers to item names
 * during static initialisation.
 */
#include "app/print_forms.h"

#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QStringLiteral>
#include <algorithm>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/menu_commands.h"
#include "common/print_job.h"
#include "common/shared_values.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "runtime/form.h"
#include "runtime/printer.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

// The window's client area with its controls as they are, whole: a body that
// scrolls on this screen is drawn at its full size, not as the part its scroll
// area shows, under the menu rows when the window has them.
QImage Client_Picture(rt::Form& F) {
    // A window that was never shown has not laid out its controls yet.
    if (!F.isVisible()) {
        if (QLayout* l = F.layout()) l->activate();
        const QSize hint = F.sizeHint();
        // Either side may grow but neither shrinks: a 300 by 500 window with a hint of 400 by 450
        // becomes 400 by 500.
        if (F.width() < hint.width() || F.height() < hint.height())
            F.resize(std::max(F.width(), hint.width()), std::max(F.height(), hint.height()));
    }
    if (!F.Body_Scrolls()) {
        QPixmap pm = F.grab();
        pm.setDevicePixelRatio(1.0);
        return pm.toImage();
    }
    QWidget* body = F.Surface();
    if (QLayout* l = body->layout()) l->activate();
    const QSize kept = body->size();
    // Takes the largest width and height separately, so a body of 800 by 600 with a hint of 780 by
    // 900 is drawn at 800 by 900.
    const QSize whole = kept.expandedTo(body->sizeHint()).expandedTo(body->minimumSizeHint());
    if (whole != kept) body->resize(whole);
    QPixmap shown = body->grab();
    // Puts the body back to its old size after the grab, so printing leaves the scrolled view on
    // screen as it was.
    if (whole != kept) body->resize(kept);
    // A pixmap's width() counts device pixels, but drawPixmap divides by the ratio. Left at ratio
    // 2, a 1600-pixel grab would cover only 800 columns of the picture below.
    shown.setDevicePixelRatio(1.0);
    QWidget* bar = F.root()->menuBar();
    if (!bar || bar->isHidden()) return shown.toImage();
    QPixmap rows = bar->grab();
    rows.setDevicePixelRatio(1.0);
    QImage picture(std::max(rows.width(), shown.width()), rows.height() + shown.height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the narrower of menu rows and body leaves a strip
    // at its right that nothing paints.
    picture.fill(F.palette().color(QPalette::Window));
    QPainter p(&picture);
    p.drawPixmap(0, 0, rows);
    p.drawPixmap(0, rows.height(), shown);
    p.end();
    return picture;
}

}  // namespace

void Print_Form(rt::Form& F) {
    const QImage picture = Client_Picture(F);
    // A window wider than tall goes on a landscape page, where it is printed
    // larger; the job puts the printer back to portrait when it ends.
    if (picture.width() > picture.height()) rt::Printer().Set_Orientation(rt::Orientation_Landscape);
    Run_Print_Job([&] {
        rt::Printer_Device& P = rt::Printer();
        // Read inside the job, after the orientation is set, so that the fit is worked out for the
        // page in use.
        const QSizeF page = P.Page_Size();
        double w = picture.width() * rt::Twips_Per_Picture_Pixel;
        double h = picture.height() * rt::Twips_Per_Picture_Pixel;
        // One factor for both sides keeps the proportions, and the 1.0 stops small windows from
        // being enlarged. A picture of 10000 by 16000 twips on a page of 10000 by 12000 gets 0.75
        // and prints at 7500 by 12000.
        const double fit = std::min({1.0, page.width() / w, page.height() / h});
        P.Paint_Picture(picture, 0, 0, w * fit, h * fit);
    });
}

void Printer_Click() {
    if (!rt::Printer_Dialog(rt::System_Printer().Device(), QStringLiteral("Printer Setup")))
        rt::MsgBox(QStringLiteral("No Printer Selected"), rt::vbExclamation, Shared.App_Title);
}

namespace {

template <class W>
void Print_Window() {
    Print_Form(rt::the<W>());
}

// The registrar stores a function without parameters, so each handler fixes its window through the
// template argument.
void Print1_Click() { Print_Window<Form1>(); }
void Print1CR_Click() { Print_Window<Form1CR>(); }
void Print3_Click() { Print_Window<Form3>(); }
void Print2_Click() { Print_Window<Form2>(); }
void Print12_Click() { Print_Window<Form12>(); }
void Print14_Click() { Print_Window<Form14>(); }
void Print4_Click() { Print_Window<Form4>(); }
void Print11_Click() { Print_Window<Form11>(); }
void Print5_Click() { Print_Window<Form5>(); }
void Print13_Click() { Print_Window<Form13>(); }
void Print6_Click() { Print_Window<Form6>(); }
void Print16_Click() { Print_Window<Form16>(); }
void Print7_Click() { Print_Window<Form7>(); }
void Print18_Click() { Print_Window<Form18>(); }
void Print9_Click() { Print_Window<Form9>(); }
void Print10_Click() { Print_Window<Form10>(); }
void Print17_Click() { Print_Window<Form17>(); }
void Print33_Click() { Print_Window<Form33>(); }
void Print15_Click() { Print_Window<Form15>(); }
void Print8_Click() { Print_Window<Form8>(); }

}  // namespace

// The first argument must equal the menu item's object name, as it becomes the lookup key. It also
// names the static registrar, so repeating an item in this file does not compile.
TORVEL_MENU_COMMAND(Printer, Printer_Click);
TORVEL_MENU_COMMAND(Print1, Print1_Click);
TORVEL_MENU_COMMAND(Print1CR, Print1CR_Click);
TORVEL_MENU_COMMAND(Print3, Print3_Click);
TORVEL_MENU_COMMAND(Print2, Print2_Click);
TORVEL_MENU_COMMAND(Print12, Print12_Click);
TORVEL_MENU_COMMAND(Print14, Print14_Click);
TORVEL_MENU_COMMAND(Print4, Print4_Click);
TORVEL_MENU_COMMAND(Print11, Print11_Click);
TORVEL_MENU_COMMAND(Print5, Print5_Click);
TORVEL_MENU_COMMAND(Print13, Print13_Click);
TORVEL_MENU_COMMAND(Print6, Print6_Click);
TORVEL_MENU_COMMAND(Print16, Print16_Click);
TORVEL_MENU_COMMAND(Print7, Print7_Click);
TORVEL_MENU_COMMAND(Print18, Print18_Click);
TORVEL_MENU_COMMAND(Print9, Print9_Click);
TORVEL_MENU_COMMAND(Print10, Print10_Click);
TORVEL_MENU_COMMAND(Print17, Print17_Click);
TORVEL_MENU_COMMAND(Print33, Print33_Click);
TORVEL_MENU_COMMAND(Print15, Print15_Click);
TORVEL_MENU_COMMAND(Print8, Print8_Click);
