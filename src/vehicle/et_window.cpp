#include "vehicle/et_window.h"
#include "common/unit_switch.h"

#include "common/input_box.h"
#include "common/report_box.h"
#include "common/shared_values.h"

Form3::Form3() : rt::Form("Form3", "ET / MPH / Horsepower Calculator") {
    Screenshot_Name = QStringLiteral("ET_MPH");
    auto details = body().frame("Frame1", "Vehicle Details");
    Text3 = details.box("Label1", "1/4 Speed", "Text3", "192.453");
    Text5 = details.box("Label1", "Horsepower", "Text5", "1295");
    Text11 = details.box("Label1", "RPM", "Text11", "6500");
    Text2 = details.box("Label1", "Vehicle Weight plus Driver", "Text2", "2350");
    Text26 = details.box("Label1", "% Converter Slippage", "Text26", "3.25", &Label10);
    Text16 = details.box("Label1", "Type Curve", "Text16", "1");
    Text6 = details.box("Label1", "Horsepower Increase", "Text6", "0.0");
    Text15 = details.box("Label1", "Engine Size", "Text15", "327");
    Text12 = details.box("Label1", "Torque", "Text12", "1046.36");

    Wire_Input(Text3, Key_Filter::Decimal);
    Wire_Input(Text5, Key_Filter::Decimal);
    Wire_Input(Text11, Key_Filter::Digits);
    Wire_Input(Text2, Key_Filter::Decimal);
    Wire_Input(Text16, Key_Filter::Digits);
    Wire_Input(Text15, Key_Filter::Decimal);
    Wire_Input(Text12, Key_Filter::Decimal);
    Text26->Set_Locked(true);
    Text6->Set_Locked(true);

    Check3 = body().check("Check3", "Acceleration Chart File");
    Check2 = body().check("Check2", "Automatic Trans", [this] { Check2_Click(); });
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });

    Text38 = body().area("Text38", 20);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form3"),
                             .Print_Text_Key = false,
                             .Empty_Report = false,
                             .Parameter_Files = true,
                             .Chart_File = [this] { return Check3->Value() == 1; }});
    Check2_Click();
}

void Form3::Form_Load() {
    Centre();
    units::Attach(*this, Check1);
}

// The window's own unit conversion comes with its calculations; the switch
// already keeps the program's unit system in step with its tick.
void Form3::Check1_Click() { units::Metric_Box_Click(*this); }

void Form3::Check2_Click() {
    const bool on = Check2->Value() == 1;
    Text26->setEnabled(on);
    Label10->setEnabled(on);
}

void Form3::subend_Click() {
    units::Clear_Metric_Box(*this);
    Hide();
}

void Form3::Title_Bar_Close() {
    units::Clear_Metric_Box(*this);
    rt::Form::Title_Bar_Close();
}
