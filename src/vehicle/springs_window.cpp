#include "vehicle/springs_window.h"

#include "common/input_box.h"
#include "common/shared_values.h"

Form16::Form16() : rt::Form("Form16", "Coil Springs / Sway Bars / Torsion Bars / Leaf Springs") {
    Screenshot_Name = QStringLiteral("Springs");
    auto coil = body().frame("Frame7", "Coil Springs");
    Text1 = coil.box("Label1", "Wire Diameter", "Text1", "0.5");
    Text2 = coil.box("Label1", "Number Of Active Coils", "Text2", "10.0");
    Text3 = coil.box("Label1", "Mean Diameter of  Coils", "Text3", "4.0");
    Text4 = coil.box("Label1", "Rate lb/inch", "Text4", "146.48");
    for (rt::TextBox* b : {Text1, Text2, Text3, Text4}) Wire_Input(b, Key_Filter::Decimal);
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form16::Form_Load() { Centre(); }

void Form16::subend_Click() { Hide(); }

void Form16::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}
