#include "tools/unit_conversion_window.h"

#include "common/shared_values.h"

Form9::Form9() : rt::Form("Form9", "Unit Conversion") {
    Screenshot_Name = QStringLiteral("UnitConversion");
    body().label("Label1", "Input Value");
    Text1 = body().box("Text1", "6.53478");
    Text2 = body().area("Text2", 20);
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form9::Form_Load() { Centre(); }

void Form9::subend_Click() {
    Hide();
    Shared.Ignore_Data_Modified = 0;
}

void Form9::Form_Unload(int& Cancel) {
    (void)Cancel;
    subend_Click();
}
