#include "app/degree_tape.h"

#include <QString>
#include <QStringLiteral>

#include "common/input_box.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/print_job.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/printer.h"

Degree_Tape_Layout Degree_Tape_For(double D) {
    constexpr double Pi = 3.14159265358979;
    Degree_Tape_Layout t;
    if (D <= 10) {
        t.Small_Step = Pi * D / 180 * 1440;  // the arc of 2 degrees
        t.Label_Step = 5 * t.Small_Step;
    } else {
        t.Small_Step = Pi * D / 360 * 1440;  // the arc of 1 degree
        t.Label_Step = 10 * t.Small_Step;
    }
    if (D < 4) t = {t.Small_Step, t.Label_Step, 13, 36, 18, 90};
    else if (D <= 6.7) t = {t.Small_Step, t.Label_Step, 16, 39, 18, 90};
    else if (D <= 10) t = {t.Small_Step, t.Label_Step, 19, 42, 12, 60};
    else t = {t.Small_Step, t.Label_Step, 20, 44, 11, 110};
    return t;
}

void Print_Degree_Tape() {
    rt::Printer_Device& P = rt::Printer();
    P.Set_Orientation(rt::Orientation_Landscape);
    const double D = Shared.Balancer_Diameter;
    const Degree_Tape_Layout t = Degree_Tape_For(D);

    auto font = [&](const char* name, int size) {
        P.FontName = QString::fromLatin1(name);
        P.FontSize = size;
        P.FontBold = false;
    };
    // Each mark is placed from its index, so rounding does not add up along the tape.
    auto print_at = [&](double x, double y, const QString& text) {
        P.CurrentX = x;
        P.CurrentY = y;
        P.Print(text);
    };

    Run_Print_Job([&] {
        font("Tahoma", t.Number_Size);
        print_at(2000, 1550, QStringLiteral("Balancer Diameter = ") + Fmt_Value(D));
        for (int i = 0; i <= t.Label_Count; ++i) print_at(i * t.Label_Step, 2125, QString::number(10 * i));
        font("Courier", t.Tick_Size);
        for (int i = 0; i <= t.Label_Count; ++i) print_at(i * t.Label_Step, 2500, QStringLiteral("|"));
        for (int i = 0; i <= t.Tick_Count; ++i) print_at(i * t.Small_Step, 2950, QStringLiteral("|"));
        for (int i = 0; i <= t.Tick_Count; ++i) print_at(i * t.Small_Step, 3700, QStringLiteral("|"));
        for (int i = 0; i <= t.Label_Count; ++i) print_at(i * t.Label_Step, 4200, QStringLiteral("|"));
        font("Tahoma", t.Number_Size);
        for (int i = 0; i <= t.Label_Count; ++i) print_at(i * t.Label_Step, 5100, QString::number(10 * i));
    });
    // Run_Print_Job has ended the document and put the printer back in portrait.
}

namespace {

// The panel "Print Timing Tape", hidden until its menu command shows it.
void Build_Timing_Tape_Panel(Main& M) {
    rt::Frame* frame = nullptr;
    auto panel = M.body().frame(QStringLiteral("Frame13"), QStringLiteral("Print Timing Tape"), &frame);
    rt::Label* label = nullptr;
    auto* box = panel.box(QStringLiteral("Label44"), QStringLiteral("Balancer Diameter"), QStringLiteral("Text18"),
                          QStringLiteral("6.75"), &label);
    rt::Set_Index(label, 11);
    Wire_Panel_Input(box, Key_Filter::Decimal);
    panel.button(QStringLiteral("Command13"), QStringLiteral("E N T E R"),
                 QStringLiteral("Print a Timing Tape for this Balancer Diameter"), [] { Command13_Click(); });
    frame->hide();
}

}  // namespace

void Timing_Tape_Click() {
    if (auto* f = rt::Control<rt::Frame>(&rt::the<Main>(), QStringLiteral("Frame13"))) f->show();
}

void Command13_Click() {
    Main& M = rt::the<Main>();
    auto* box = rt::Control<rt::TextBox>(&M, QStringLiteral("Text18"));
    // A box that holds no number, or a diameter of 0, prints nothing: the panel
    // stays for a diameter.
    double diameter = 0;
    if (!box || !Set(diameter, box) || !(diameter > 0)) {
        rt::MsgBox(Shared.Msg_Not_Zero, rt::vbExclamation);
        return;
    }
    Shared.Balancer_Diameter = diameter;
    if (auto* f = rt::Control<rt::Frame>(&M, QStringLiteral("Frame13"))) f->hide();
    Print_Degree_Tape();
}

TORVEL_MAIN_PANEL(Frame13, Build_Timing_Tape_Panel);
TORVEL_MENU_COMMAND(Timing_Tape, Timing_Tape_Click);
