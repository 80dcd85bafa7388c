#include "poweradders/nitrous_window.h"

#include "common/input_box.h"
#include "common/shared_values.h"

Form17::Form17() : rt::Form("Form17", "Nitrous Jet Size / HP") {
    Screenshot_Name = QStringLiteral("Nitrous");
    auto frame = body().frame("Frame1", QString());
    Text5 = frame.box("Label1", "Number of Cylinders", "Text5", "8");
    Wire_Input(Text5, Key_Filter::Digits);
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form17::Form_Load() { Centre(); }

void Form17::subend_Click() { Hide(); }

void Form17::Form_Unload(int& Cancel) {
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}
