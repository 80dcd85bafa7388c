// The cam lift file generator: a lift/duration table or a built-in profile turned
// into a cam-lift file.
#pragma once

#include "runtime/form.h"

class Form33 : public rt::Form {
    Q_OBJECT
public:
    Form33();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    rt::TextBox* Text5 = nullptr;  // "Tappet / Bucket Diameter"
    rt::TextBox* Text1 = nullptr;  // "Max Velocity"
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;

    void Check1_Click();
    void subend_Click();
};
