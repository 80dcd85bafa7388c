// The ET / MPH / horsepower window: quarter- and eighth-mile estimates, power and
// torque conversions, split times and the digital horsepower curve.
#pragma once

#include "runtime/form.h"

class Form3 : public rt::Form {
    Q_OBJECT
public:
    Form3();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    // ---- frame "Vehicle Details"
    rt::TextBox *Text3 = nullptr, *Text5 = nullptr, *Text11 = nullptr, *Text2 = nullptr;
    rt::TextBox *Text26 = nullptr, *Text16 = nullptr, *Text6 = nullptr, *Text15 = nullptr, *Text12 = nullptr;
    rt::Label* Label10 = nullptr;  // caption of Text26 ("% Converter Slippage")

    // ---- switches, report box, Quit
    rt::CheckBox* Check3 = nullptr;  // "Acceleration Chart File"
    rt::CheckBox* Check2 = nullptr;  // "Automatic Trans"
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::TextArea* Text38 = nullptr;  // report box
    rt::CommandButton* subend = nullptr;

    void Check1_Click();
    void Check2_Click();
    void subend_Click();
};
