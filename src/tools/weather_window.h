// The weather / pulley ratio window: vapour pressure, dew point, dyno correction
// factors, air density, horsepower and jet changes with the weather, pulley ratios.
#pragma once

#include "runtime/form.h"

class Form7 : public rt::Form {
    Q_OBJECT
public:
    Form7();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    rt::TextBox *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text15 = nullptr;
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;
    rt::TextArea* Text78 = nullptr;  // report box

    void Check1_Click();
    void subend_Click();
};
