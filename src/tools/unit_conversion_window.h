// The unit conversion window: one typed value in a chosen unit listed in the
// other units of its quantity.
#pragma once

#include "runtime/form.h"

class Form9 : public rt::Form {
    Q_OBJECT
public:
    Form9();
    void Form_Load() override;
    // A close from the title bar runs Quit, then the window unloads.
    void Form_Unload(int& Cancel) override;

    rt::TextBox* Text1 = nullptr;   // the value to convert
    rt::TextArea* Text2 = nullptr;  // the listing
    rt::CommandButton* subend = nullptr;

    void subend_Click();
};
