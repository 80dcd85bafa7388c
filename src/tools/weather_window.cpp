#include "tools/weather_window.h"

#include "common/input_box.h"
#include "common/report_box.h"
#include "common/shared_values.h"

Form7::Form7() : rt::Form("Form7", "Weather / Pulley Ratio - Calculator") {
    Screenshot_Name = QStringLiteral("Weather");
    Text10 = body().box("Label1", "Barometric Pressure", "Text10", "29.92");
    Text11 = body().box("Label1", "Temperature", "Text11", "59");
    Text12 = body().box("Label1", "Humidity", "Text12", "5.0");
    Text15 = body().box("Label1", "HorsePower", "Text15", "555");
    Wire_Input(Text10, Key_Filter::Decimal);
    Wire_Input(Text11, Key_Filter::Signed_Decimal);
    Wire_Input(Text12, Key_Filter::Decimal);
    Wire_Input(Text15, Key_Filter::Decimal);
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Text78 = body().area("Text78", 20);
    Wire_Report_Box(Text78, {.Form_Name = QStringLiteral("Form7"), .Print_Text_Key = false});
}

void Form7::Form_Load() { Centre(); }

// The window's own conversion comes with its calculations; the switch already
// keeps the program's unit system in step with its tick.
void Form7::Check1_Click() { Shared.Metric_Flag = Check1->Value() == 1 ? 1 : 0; }

void Form7::subend_Click() {
    if (Check1->Value() != 0) Check1->Set_Value(0);
    Hide();
}

void Form7::Title_Bar_Close() {
    if (Check1->Value() != 0) Check1->Set_Value(0);
    rt::Form::Title_Bar_Close();
}
