#include "app/default_file.h"

#include "app/main_window.h"
#include "app/program.h"
#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/form.h"
#include "runtime/vb.h"

QStringList Default_Parameter_File_Lines() {
    Reset_Program();
    rt::the<Main>();  // start-up: the defaults of the shared values
    // A first write creates every window that the file has keys for.
    if (!pf::Build_Parameter_File().Ok) return {};
    // A value of 0 is written from its box when the box holds text, and the
    // calculators' boxes hold their own sample figures, which are no start-up
    // values. With 0 in every calculator box each key carries its shared value.
    for (rt::Form* f : rt::Loaded_Forms()) {
        if (f == &rt::the<Main>()) continue;
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>()) rt::Try([b] { b->Set_Text(QStringLiteral("0")); });
    }
    // The torque table and the road runs of the defaults are the program's own
    // sample rows, kept by a start that reads no records of them; written out,
    // the reader would fill the torque table's gaps and count the runs' times
    // from their first rows. So the tables stay out of the file.
    const int16_t torque_rows = Shared.Accel_Count, mph_runs = Shared.Road_HP_MPH_Count,
                  rpm_runs = Shared.Road_HP_RPM_Count;
    Shared.Accel_Count = Shared.Road_HP_MPH_Count = Shared.Road_HP_RPM_Count = 0;
    const pf::Write_Result w = pf::Build_Parameter_File();
    Shared.Accel_Count = torque_rows;
    Shared.Road_HP_MPH_Count = mph_runs;
    Shared.Road_HP_RPM_Count = rpm_runs;
    return w.Ok ? w.Lines : QStringList();
}
