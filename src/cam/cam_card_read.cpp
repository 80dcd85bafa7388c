// "R&ead *.CAM Data": a cam card of another program fills the type label, the valve
// lifts and the events, and the window's "&Duration" and "&Cam Lift" follow from
// them. A card that cannot be read whole changes nothing.
#include <QByteArray>
#include <QCursor>
#include <QString>
#include <QStringLiteral>
#include <algorithm>

#include "cam/cam_card.h"
#include "cam/camshaft_window.h"
#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace {

const QString Card_Filter = QStringLiteral(
    "Cam Files (*.cam)|*.cam|Dyno Files (*.dyn)|*.dyn|Dynomation Files (*.dym)|*.dym|CamQuest6 Files (*.cqu)|*.cqu|"
    "All Files (*.*)|*.*");

}  // namespace

void Form2::Read_Click() {
    int chosen = Card_Filter_Index;
    const auto path = rt::Open_File_Dialog(QStringLiteral("Open"), Card_Filter, rt::App_Path(), QString(),
                                           Card_Filter_Index, &chosen);
    if (!path) {
        rt::MsgBox(QStringLiteral("No Cam File Selected"));
        return;
    }
    Shared.File_Name = *path;
    // The next read opens on the file type chosen this time.
    Card_Filter_Index = int16_t(chosen);
    const files::Opened_File file = files::Open_File(*path, cam::Cam_Card_Most_Bytes, QStringLiteral("a Cam File"));
    if (!file.Read()) {
        // Too large, not opened or not read: the window stays as it was.
        rt::MsgBox(QStringLiteral("Problem Reading Cam File -- May Not have all needed Information") + Shared.CR_LF +
                   Shared.CR_LF + file.Refusal());
        return;
    }
    cam::Cam_Card_Read r;
    {
        rt::Busy_Pointer busy(*this);
        r = cam::Parse_Cam_Card(*path, file.Lines(), Check2->Value() == 1);
    }
    Shared.Records_Read = int16_t(std::min(r.Records_Read, 32767));
    switch (r.End) {
    case cam::Card_Read_End::No_Info:
        rt::MsgBox(QStringLiteral("NO Cam Infomation Found!!!"));
        return;
    case cam::Card_Read_End::Problem: {
        QString where = r.Stop_Line > 0 ? files::Line_Text(r.Stop_Line, r.Stop_Text)
                                        : QStringLiteral("The file ends after line %1").arg(r.Records_Read);
        if (r.Too_Many)
            where += Shared.CR_LF + QStringLiteral("More than ") + Fmt_Thousands(cam::Cam_Card_Most_Blocks) +
                     QStringLiteral(" Timing Blocks");
        rt::MsgBox(QStringLiteral("Problem Reading Cam File -- May Not have all needed Information") + Shared.CR_LF +
                   Shared.CR_LF + where);
        rt::MsgBox(Fmt_Thousands(r.Records_Read) + QStringLiteral(" Records Read"));
        return;
    }
    case cam::Card_Read_End::Read: break;
    }
    for (const cam::Card_Block& b : r.Blocks) {
        Label1[15]->Set_Caption(b.Type_Label);
        if (b.Has_Lifts) {
            Text13->Set_Text(Fmt_Value(b.Intake_Valve_Lift));
            Text21->Set_Text(Fmt_Value(b.Exhaust_Valve_Lift));
        }
        rt::TextBox* events[4] = {Text1, Text2, Text3, Text4};
        for (int i = 0; i < 4; ++i) events[i]->Set_Text(Fmt_Value(b.Events[i]));
        Command1_Click();
        Command5_Click();
    }
}
