// Read_Cam_Lift_File: the open dialog, the read into the profile store, the lash
// carried into the shared values and the lash boxes of the camshaft and air/fuel
// windows, the graph title and the messages.
#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <optional>
#include <utility>

#include "airflow/air_fuel_window.h"
#include "cam/camshaft_window.h"
#include "cam/lift_profile.h"
#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace {

const QString Lift_Filter =
    QStringLiteral("Cam Lift Files (*.cmm)|*.cmm|Cam Doctor (*.Cx)|*.c?|All Files (*.*)|*.*");

void Count_Message(int records) { rt::MsgBox(Fmt_Thousands(records) + QStringLiteral(" Records Read")); }

}  // namespace

bool Read_Cam_Lift_File() { return Pick_Cam_Lift_File() == Lift_File_Pick::Read; }

Lift_File_Pick Pick_Cam_Lift_File() {
    const auto path = rt::Open_File_Dialog(QStringLiteral("Open"), Lift_Filter, rt::App_Path(), QString(), 1);
    if (!path) {
        rt::MsgBox(QStringLiteral("No Lift File Selected"));
        return Lift_File_Pick::No_File;
    }
    const files::Opened_File file = files::Open_File(*path, cam::Lift_File_Most_Bytes, QStringLiteral("a Lift File"));
    if (!file.Read()) {
        // Too large, not opened or not read: the profile and every value stay as they were.
        rt::MsgBox(QStringLiteral("Problem Reading Lift File -- May Not have all needed Information") + Shared.CR_LF +
                   Shared.CR_LF + file.Refusal());
        return Lift_File_Pick::Refused;
    }
    Shared.File_Name = *path;
    cam::Lift_Read_Setup setup;
    setup.Rocker_Arm_Ratio = Shared.Rocker_Arm_Ratio;
    setup.Exhaust_Rocker_Arm_Ratio = Shared.Exhaust_Rocker_Arm_Ratio;
    setup.Intake_Lash = Shared.Intake_Lash;
    setup.Exhaust_Lash = Shared.Exhaust_Lash;
    cam::Lift_File_Read r = cam::Parse_Cam_Lift_File(*path, file.Lines(), setup);
    Shared.Records_Read = int16_t(std::min(r.Records_Read, 32767));

    switch (r.End) {
    case cam::Lift_Read_End::No_Intake:
        rt::MsgBox(QStringLiteral("NO Intake Lift Infomation Found!!!"));
        return Lift_File_Pick::Refused;
    case cam::Lift_Read_End::Problem: {
        QString where = r.Stop_Line > 0 ? files::Line_Text(r.Stop_Line, r.Stop_Text)
                                        : QStringLiteral("The file ends after line %1").arg(r.Records_Read);
        if (r.Too_Many)
            where += Shared.CR_LF + QStringLiteral("More than ") + Fmt_Thousands(cam::Lift_List::Most_Values) +
                     QStringLiteral(" Lift Values in a List");
        rt::MsgBox(QStringLiteral("Problem Reading Lift File -- May Not have all needed Information") + Shared.CR_LF +
                   Shared.CR_LF + where);
        Count_Message(r.Records_Read);
        return Lift_File_Pick::Refused;
    }
    case cam::Lift_Read_End::Read: break;
    }

    // The lines of a Cam Doctor file that hold no pair are said once, with the first.
    if (r.Invalid.Any())
        rt::MsgBox(QStringLiteral("INVALID Data Format Found!!!") + Shared.CR_LF + Shared.CR_LF +
                   (r.Invalid.Count() == 1 ? files::Line_Text(*r.Invalid.First())
                                           : r.Invalid.Text(QStringLiteral("Lines"))));
    cam::Lift_Store() = std::move(r.Profile);
    Shared.Graph_Title = r.Graph_Title;
    // The lash of the file is in inches, as its lifts: it is stored through the unit
    // table, the camshaft window shows it in the program's units and the air/fuel
    // window in US units.
    units::Program_Units program;
    if (r.Intake_Lash) {
        units::Set_From_US(Shared.Intake_Lash, *r.Intake_Lash);
        rt::the<Form2>().Text23->Set_Text(Fmt_Value(Shared.Intake_Lash));
        rt::the<Form4>().Text73->Set_Text(Fmt_Value(units::US_Value(Shared.Intake_Lash)));
    }
    if (r.Exhaust_Lash) {
        units::Set_From_US(Shared.Exhaust_Lash, *r.Exhaust_Lash);
        rt::the<Form2>().Text24->Set_Text(Fmt_Value(Shared.Exhaust_Lash));
        rt::the<Form4>().Text76->Set_Text(Fmt_Value(units::US_Value(Shared.Exhaust_Lash)));
    }
    Count_Message(r.Records_Read);
    return Lift_File_Pick::Read;
}
