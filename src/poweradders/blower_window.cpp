#include "poweradders/blower_window.h"
#include "common/unit_switch.h"

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "runtime/printer.h"

Form14::Form14() : rt::Form("Form14", "Blower / SuperCharger / Turbo") {
    Screenshot_Name = QStringLiteral("Blowers");
    auto details = body().frame("Frame1", "Blower / Turbo Details");
    Text4 = details.box("Label1", "Blower Pressure", "Text4", "7.348");
    Text5 = details.box("Label1", "Horsepower", "Text5", "1295");
    Text17 = details.box("Label1", "Comp Ratio", "Text17", "0.0");
    Text11 = details.box("Label1", "RPM", "Text11", "6500");
    Text30 = details.box("Label1", "Barometric Pressure", "Text30", "29.92");
    Text12 = details.box("Label1", "Temperature", "Text12", "59");
    Text18 = details.box("Label1", "Engine Size", "Text18", "326.5");
    Text19 = details.box("Label1", "Volumetric Efficiency", "Text19", ".85");
    Text33 = details.box("Label1", "Max RPM", "Text33", "14000");
    for (rt::TextBox* b : {Text4, Text5, Text17, Text30, Text12, Text18, Text19}) Wire_Input(b, Key_Filter::Decimal);
    Wire_Input(Text11, Key_Filter::Digits);
    Wire_Input(Text33, Key_Filter::Digits);

    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Check1 = body().check("Check1", "Metric", [this] { Check1_Click(); });
    Text58 = body().area("Text58", 20);
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form14"), .Font_Size = [this] {
                                 // Maps above 7000 RPM print in landscape (printing sets portrait again).
                                 const int16_t size = Report_Font_Size();
                                 if (Max_RPM_Box() > 7000) rt::Printer().Set_Orientation(rt::Orientation_Landscape);
                                 return size;
                             }});
}

void Form14::Form_Load() {
    Centre();
    units::Attach(*this, Check1);
}

// The whole part of the maximum RPM of the flow maps; a box that holds no number counts as 0.
double Form14::Max_RPM_Box() const {
    double m = 0;
    Set(m, Text33);
    return rt::Int(m);
}

// Up to 4000 RPM 10 points, up to 5500 8, above that 7 (the flow-map lines grow
// with the RPM columns).
int16_t Form14::Report_Font_Size() const {
    const double m = Max_RPM_Box();
    if (m <= 4000) return 10;
    if (m <= 5500) return 8;
    return 7;
}

// The window's own conversion comes with its calculations; the switch already
// keeps the program's unit system in step with its tick.
void Form14::Check1_Click() { units::Metric_Box_Click(*this); }

void Form14::subend_Click() {
    units::Clear_Metric_Box(*this);
    Hide();
}

void Form14::Title_Bar_Close() {
    units::Clear_Metric_Box(*this);
    rt::Form::Title_Bar_Close();
}
