// The VE and BSAC tables of the blower window, the RPM step that spaces their
// rows and the maps' columns, and the rule that holds "Max RPM" to what the
// tables cover.
#include <QString>
#include <QStringLiteral>
#include <optional>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "poweradders/blower_window.h"
#include "runtime/dialogs.h"

void Form14::Command22_Click() { Frame2->show(); Frame2->raise(); }
void Form14::Command23_Click() { Frame2->hide(); }
void Form14::Command25_Click() { Frame3->show(); Frame3->raise(); }
void Form14::Command26_Click() { Frame3->hide(); }

// "Reset": every row takes the text of the main screen's box as it stands; a box
// that holds no number leaves the rows as they are, and so does one of 0 or less
// (no efficiency, no air consumption), which says what to change.
void Form14::Command24_Click() {
    double v = 0;
    if (!Set(v, Text19)) return;
    if (!(v > 0)) {
        Refuse_Step(QStringLiteral("Volumetric Efficiency must be greater than 0"));
        return;
    }
    for (rt::TextBox* b : Text29) b->Set_Text(Text19->Text());
}
void Form14::Command27_Click() {
    double v = 0;
    if (!Set(v, Text35)) return;
    if (!(v > 0)) {
        Refuse_Step(QStringLiteral("B S A C must be greater than 0"));
        return;
    }
    for (rt::TextBox* b : Text34) b->Set_Text(Text35->Text());
}

rt::Label* Form14::Table_Label(bool BSAC, int Row) const {
    return rt::Control_Element<rt::Label>(const_cast<Form14*>(this), QStringLiteral("Label1"), (BSAC ? 86 : 32) + Row);
}

// The rows keep their values; only their RPM captions follow the step.
void Form14::Combo1_Click() {
    if (Combo1->ListIndex() < 0) return;
    if (!Set(RPM_Step, [&] { return Num(Combo1->Text()); }) || RPM_Step <= 0) return;
    for (int i = 0; i < blower::Table_Size; ++i) {
        const QString rpm = Fmt_F0(blower::Row_RPM(i, RPM_Step));
        if (rt::Label* l = Table_Label(false, i)) l->Set_Caption(rpm);
        if (rt::Label* l = Table_Label(true, i)) l->Set_Caption(rpm);
    }
    Max_RPM_Limit = int16_t(blower::Max_RPM_Limit_For(RPM_Step));
}

blower::Max_RPM_Rule Form14::Max_RPM_Rule_Now() const {
    double m = 0;
    const bool number = Set(m, Text33);
    return blower::Check_Max_RPM(number ? std::optional<double>(m) : std::nullopt, Max_RPM_Limit);
}

void Form14::Check_Max_RPM() {
    const blower::Max_RPM_Rule r = Max_RPM_Rule_Now();
    if (!r.Message.isEmpty()) {
        if (r.Message.startsWith(QStringLiteral("Max RPM Greater"))) Shared.Report_Text = r.Message;
        rt::MsgBox(r.Message, rt::vbInformation, Shared.App_Title);
    }
    Max_RPM = r.Max_RPM;
    if (!r.Box_Text.isEmpty()) Text33->Set_Text(r.Box_Text);
    Max_RPM_End = int16_t(Max_RPM + 1);
}
