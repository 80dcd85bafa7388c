// The two-stroke port timing window: port positions and durations, blowdown,
// trapped compression, time-areas, BMEP and squish.
#pragma once

#include "runtime/form.h"

class Form18 : public rt::Form {
    Q_OBJECT
public:
    Form18();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    rt::TextBox *Text1 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text20 = nullptr;
    rt::TextBox *Text5 = nullptr, *Text10 = nullptr, *Text21 = nullptr;
    rt::TextBox *Text32 = nullptr, *Text33 = nullptr, *Text50 = nullptr;
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;

    void Check1_Click();
    void subend_Click();
};
