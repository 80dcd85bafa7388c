#include "cam/camshaft_window.h"
#include "common/unit_switch.h"

#include "common/input_box.h"
#include "common/report_box.h"
#include "common/shared_values.h"

Form2::Form2() : rt::Form("Form2", "Camshaft Information") {
    Screenshot_Name = QStringLiteral("Cam_Info");
    auto intake = body().frame("Frame2", "Intake");
    Text2 = intake.box("Label1", "Close ABDC", "Text2", "95.5");
    Text14 = intake.box("Label1", "Rocker Ratio", "Text14", "1.5");
    Text23 = intake.box("Label1", "Lash", "Text23", ".024");
    auto exhaust = body().frame("Frame3", "Exhaust");
    Text9 = exhaust.box("Label1", "Duration", "Text9", "316.0");
    Text22 = exhaust.box("Label1", "Rocker Ratio", "Text22", "1.5");
    Text24 = exhaust.box("Label1", "Lash", "Text24", ".030");
    Text15 = body().box("Label1", "Compression Ratio", "Text15", "0.0");
    Text18 = body().box("Label1", "Engine Size", "Text18", "0.0");
    Text19 = body().box("Label1", "Number of Cylinders", "Text19", "8");
    Text17 = body().box("Label1", "RPM", "Text17", "0");

    Wire_Input(Text2, Key_Filter::Signed_Decimal);
    for (rt::TextBox* b : {Text14, Text23, Text9, Text22, Text24, Text15, Text18}) Wire_Input(b, Key_Filter::Decimal);
    Wire_Input(Text19, Key_Filter::Digits);
    Wire_Input(Text17, Key_Filter::Digits);

    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });

    Text38 = body().area("Text38", 20);
    Wire_Report_Box(Text38, {.Form_Name = QStringLiteral("Form2"), .Empty_Box = true});
}

void Form2::Form_Load() {
    Centre();
    units::Attach(*this, Check1);
}

// The lift and lash conversion comes with the window's calculations; the switch
// already keeps the program's unit system in step with its tick.
void Form2::Check1_Click() { units::Metric_Box_Click(*this); }

void Form2::subend_Click() {
    units::Clear_Metric_Box(*this);
    Hide();
}

void Form2::Title_Bar_Close() {
    units::Clear_Metric_Box(*this);
    rt::Form::Title_Bar_Close();
}
