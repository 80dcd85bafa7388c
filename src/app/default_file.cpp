#include "app/default_file.h"

#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>

#include "app/main_window.h"
#include "app/program.h"
#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/form.h"
#include "runtime/vb.h"

QStringList Default_Parameter_File_Lines() {
    Reset_Program();
    rt::the<Main>();  // start-up: the defaults of the shared values
    // The torque table and the road runs of the defaults are the program's own
    // sample rows, kept by a start that reads no records of them; written out,
    // the reader would fill the torque table's gaps and count the runs' times
    // from their first rows. So the tables stay out of the file.
    const int16_t torque_rows = Shared.Accel_Count, mph_runs = Shared.Road_HP_MPH_Count,
                  rpm_runs = Shared.Road_HP_RPM_Count;
    Shared.Accel_Count = Shared.Road_HP_MPH_Count = Shared.Road_HP_RPM_Count = 0;
    // A first write creates every window that the file has keys for; its lines
    // carry the boxes' own sample figures where a value is 0.
    const pf::Write_Result as_shown = pf::Build_Parameter_File();
    // With 0 in every calculator box each key carries its shared value.
    for (rt::Form* f : rt::Loaded_Forms()) {
        if (f == &rt::the<Main>()) continue;
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) rt::Try([b] { b->Set_Text(QStringLiteral("0")); });
    }
    const pf::Write_Result w = pf::Build_Parameter_File();
    Shared.Accel_Count = torque_rows;
    Shared.Road_HP_MPH_Count = mph_runs;
    Shared.Road_HP_RPM_Count = rpm_runs;
    if (!as_shown.Ok || !w.Ok) return {};
    // A key whose line differs between the two writes holds 0 and would only put
    // 0 into a box that shows its sample figure: it stays out of the file, so a
    // start with the file leaves those boxes as a start without it does.
    if (w.Lines.size() != as_shown.Lines.size()) return w.Lines;
    QStringList lines;
    for (qsizetype i = 0; i < w.Lines.size(); ++i)
        if (w.Lines[i] == as_shown.Lines[i]) lines << w.Lines[i];
    return lines;
}
