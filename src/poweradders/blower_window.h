// The blower / supercharger / turbo window: boost and horsepower, compression
// under boost, drive ratios, intercooling and the air-flow maps.
#pragma once

#include <cstdint>

#include "runtime/form.h"

class Form14 : public rt::Form {
    Q_OBJECT
public:
    Form14();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    // ---- frame "Blower / Turbo Details"
    rt::TextBox *Text4 = nullptr, *Text5 = nullptr, *Text17 = nullptr, *Text11 = nullptr, *Text30 = nullptr;
    rt::TextBox *Text12 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text33 = nullptr;

    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;
    rt::TextArea* Text58 = nullptr;  // report box

    // The print size of the flow-map report, from the maximum RPM of the maps.
    int16_t Report_Font_Size() const;
    double Max_RPM_Box() const;

    void Check1_Click();
    void subend_Click();
};
