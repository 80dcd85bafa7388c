// The nitrous window: horsepower from jets and jets for a horsepower, fuel jets
// and their equivalents, flow jets and fuel pressure.
#pragma once

#include "runtime/form.h"

class Form17 : public rt::Form {
    Q_OBJECT
public:
    Form17();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    rt::TextBox* Text5 = nullptr;  // "Number of Cylinders"
    rt::CommandButton* subend = nullptr;

    void subend_Click();
};
