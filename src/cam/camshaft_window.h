// The camshaft information window: intake and exhaust timing, lift and lash, the
// engine values the cam calculations need, the lift analysis and its reports.
#pragma once

#include "runtime/form.h"

class Form2 : public rt::Form {
    Q_OBJECT
public:
    Form2();
    void Form_Load() override;
    // A close from the title bar first clears "Metric", as Quit does.
    void Title_Bar_Close() override;

    // ---- frame "Intake"
    rt::TextBox *Text2 = nullptr, *Text14 = nullptr, *Text23 = nullptr;
    // ---- frame "Exhaust"
    rt::TextBox *Text9 = nullptr, *Text22 = nullptr, *Text24 = nullptr;
    // ---- engine values
    rt::TextBox *Text15 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text17 = nullptr;

    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;
    rt::TextArea* Text38 = nullptr;  // report box

    void Check1_Click();
    void subend_Click();
};
