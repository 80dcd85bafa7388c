#include "twostroke/port_timing_window.h"
#include "common/unit_switch.h"

#include "common/input_box.h"
#include "common/shared_values.h"

Form18::Form18() : rt::Form("Form18", "2 Stroke Port Timing") {
    Screenshot_Name = QStringLiteral("2_S_PortTiming");
    auto& b = body();
    Text1 = b.box("Label1", "Bore", "Text1", "4.000");
    Text5 = b.box("Label1", "Engine RPM", "Text5", "6500");
    Text50 = b.box("Label1", "Number of Cylinders", "Text50", "1");
    b.next_column();
    Text3 = b.box("Label1", "Stroke", "Text3", "3.25");
    Text10 = b.box("Label1", "Piston to Deck Clearance", "Text10", ".016");
    b.next_column();
    Text4 = b.box("Label1", "Rod Length", "Text4", "5.7");
    b.next_column();
    Text20 = b.box("Label1", "Compression Ratio", "Text20", "10.1");
    Text21 = b.box("Label1", "Dynamic Comp Ratio", "Text21", "4.917");
    Text32 = b.box("Label1", "Horse Power", "Text32", "55.5");
    Text33 = b.box("Label1", "BMEP", "Text33", "82.79");
    for (rt::TextBox* t : {Text1, Text3, Text4, Text20, Text21, Text32, Text33}) Wire_Input(t, Key_Filter::Decimal);
    Wire_Input(Text5, Key_Filter::Digits);
    Wire_Input(Text50, Key_Filter::Digits);
    Wire_Input(Text10, Key_Filter::Signed_Decimal);
    Check1 = b.check("Check1", "Metric", [this] { Check1_Click(); });
    subend = b.button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form18::Form_Load() {
    Centre();
    units::Attach(*this, Check1);
}

// The window's own conversion comes with its calculations; the switch already
// keeps the program's unit system in step with its tick.
void Form18::Check1_Click() { units::Metric_Box_Click(*this); }

void Form18::subend_Click() {
    units::Clear_Metric_Box(*this);
    Hide();
}

void Form18::Title_Bar_Close() {
    units::Clear_Metric_Box(*this);
    rt::Form::Title_Bar_Close();
}
