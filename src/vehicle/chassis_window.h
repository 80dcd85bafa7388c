// The chassis window: corner weights and ballast, spring rates and suspension
// frequencies, centre of gravity and weight transfer, on pages that share one place.
#pragma once

#include "runtime/form.h"

class Form6 : public rt::Form {
    Q_OBJECT
public:
    Form6();
    void Form_Load() override;

    rt::Frame* Frame1 = nullptr;   // page: corner weights and percentages
    rt::TextBox* Text32 = nullptr;  // "Total Vehicle Weight"
    rt::Frame* Frame4 = nullptr;   // page "CG"
    rt::TextBox* Text49 = nullptr;  // "Skid Pad G's Lateral Accel"

    rt::CommandButton* Command1 = nullptr;  // shows the corner-weight page
    rt::CommandButton* Command8 = nullptr;  // shows the CG page
    rt::CommandButton* subend = nullptr;

    void Command1_Click();
    void Command8_Click();
    void subend_Click();
};
