#include "cam/cam_generator_window.h"
#include "common/unit_switch.h"

#include "common/input_box.h"
#include "common/shared_values.h"

Form33::Form33() : rt::Form("Form33", "Cam Lift File Generator") {
    Screenshot_Name = QStringLiteral("Gen_Cam_File");
    Text5 = body().box("Label1", "Tappet / Bucket Diameter", "Text5", ".842");
    Text1 = body().box("Label1", "Max Velocity", "Text1", ".007");
    Wire_Input(Text5, Key_Filter::Decimal);
    Wire_Input(Text1, Key_Filter::Decimal);
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form33::Form_Load() {
    Centre();
    units::Attach(*this, Check1);
}

// The table's conversion comes with the generator; the switch already keeps the
// program's unit system in step with its tick.
void Form33::Check1_Click() { units::Metric_Box_Click(*this); }

void Form33::subend_Click() {
    units::Clear_Metric_Box(*this);
    Hide();
}

void Form33::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}
