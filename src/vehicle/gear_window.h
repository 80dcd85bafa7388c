// The gear / tire / speed window: road and engine speed by gear, shift points,
// final drive and tires, lap speed and time, cornering and gear-ratio series.
#pragma once

#include <array>

#include "runtime/form.h"

class Form5 : public rt::Form {
    Q_OBJECT
public:
    Form5();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    // ---- frame "Rear / Tire Details"
    rt::TextBox *Text1 = nullptr, *Text17 = nullptr, *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr;
    rt::TextBox *Text73 = nullptr, *Text33 = nullptr;
    rt::TextBox* Text18 = nullptr;                // frame "Final Drive": rear gear ratio
    std::array<rt::TextBox*, 10> Text2{};         // frame "Trans Ratio": gears 1 to 10
    rt::TextBox* Text62 = nullptr;                // frame "Primary Drive": primary gear ratio
    rt::Frame* Frame3 = nullptr;                  // "MPH in Gear"
    // Result labels: 13 to 22 overall ratio, 30 to 39 speed in gear, 50 to 58
    // shift RPM; the other elements do not exist.
    std::array<rt::Label*, 59> Label2{};

    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "Primary Drive"
    rt::CommandButton* subend = nullptr;
    rt::TextArea* Text58 = nullptr;  // report box

    void Check1_Click();
    void subend_Click();
};
