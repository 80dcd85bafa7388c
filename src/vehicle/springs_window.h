// The springs window: coil springs, sway bars, torsion bars and leaf springs.
#pragma once

#include "runtime/form.h"

class Form16 : public rt::Form {
    Q_OBJECT
public:
    Form16();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    // ---- frame "Coil Springs"
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    rt::CommandButton* subend = nullptr;

    void subend_Click();
};
