// Leaving the program (Exit and the close of the main window) and the small
// toggles and panels of the main window's menus.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringLiteral>
#include <Qt>
#include <vector>

#include "app/main_window.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"

// Asks "Do you want to Save ..." when something was typed since the last save or
// read, unless it was asked already in this closing. False keeps the program
// open: the user cancelled, or chose Yes and the save was cancelled or failed.
bool Main::Save_Question() {
    if (Shared.Data_Modified != 1 || Exit_Asked) return true;
    const int answer =
        rt::MsgBox(QStringLiteral("Do you want to Save Your Data before Exiting TORVEL?"), rt::vbYesNoCancel,
                   rt::Default_Msg_Title);
    if (answer == rt::vbCancel) return false;
    if (answer == rt::vbYes) return Write_Parameter_File_Interactive();
    return true;
}

void Main::Form_Unload(int& Cancel) {
    // The Exit command unloads the main window as its last step: nothing to ask then.
    if (Shared.Program_Exiting == 1) return;
    if (!Save_Question()) {
        Cancel = 1;
        Exit_Asked = false;
        return;
    }
    Exit_Asked = true;
    Shared.Program_Exiting = 1;
    Exit_Click();
}

void Main::Exit_Click() {
    if (!Save_Question()) {
        Exit_Asked = false;
        return;
    }
    Shared.Program_Exiting = 1;

    // Every other window: pending events first, its timers stopped, then unloaded.
    std::vector<QPointer<rt::Form>> forms;
    for (rt::Form* f : rt::Loaded_Forms()) forms.emplace_back(f);
    for (const QPointer<rt::Form>& f : forms) {
        if (!f || f == this) continue;
        QCoreApplication::processEvents();
        if (!f) continue;
        for (rt::Timer* t : f->Timers())
            if (t->Enabled()) t->Set_Enabled(false);
        f->Unload();
    }

    // The main window last; its unload handler asks nothing more.
    for (rt::Timer* t : Timers())
        if (t->Enabled()) t->Set_Enabled(false);
    Unload();
    rt::Unload_All();  // anything left behind goes too: the program is ending
    QCoreApplication::quit();
}

void Main::changeEvent(QEvent* e) {
    rt::Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) rt::Guard([this] { Form_Resize(); });
}

void Main::Form_Resize() {
    if (windowState() & Qt::WindowMinimized) Shared.Ignore_Data_Modified = 0;
}

// ------------------------------------------------------------------ toggles

// The menu item is the program's unit switch, as any window's "Metric" box.
void Main::Set_Metric_Mode(bool on) { units::Switch_To(on ? 1 : 0, this); }

void Main::Show_Metric_Mode(bool on) {
    Metric_Mode = on;
    Metric->setText(on ? QStringLiteral("Metric Mode -- Is ON") : QStringLiteral("Metric Mode -- Is OFF"));
}

void Main::Metric_Click() { Set_Metric_Mode(Shared.Metric_Flag != 1); }

void Main::Set_Print_Heads(int16_t on) {
    Shared.Print_Heads = on ? 1 : 0;
    Print_CI->setText(on ? QStringLiteral("Print Company Info Multi Page -- Is ON")
                         : QStringLiteral("Print Company Info Multi Page -- Is OFF"));
}

void Main::Print_CI_Click() { Set_Print_Heads(Shared.Print_Heads != 0 ? 0 : 1); }

void Main::Print_Head_Location_Click() { Frame95->setVisible(true); }

void Main::Exit_Sel_Co_Name_Click() { Frame95->setVisible(false); }
