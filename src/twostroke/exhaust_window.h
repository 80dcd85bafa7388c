// The two-stroke exhaust window: expansion-chamber lengths and diameters from
// the engine's details.
#pragma once

#include "runtime/form.h"

class Form11 : public rt::Form {
    Q_OBJECT
public:
    Form11();
    void Form_Load() override;

    // ---- frame "Engine Details - Metric"
    rt::TextBox *Text5 = nullptr, *Text2 = nullptr, *Text36 = nullptr;

    // ---- results column: section lengths, tuned length, inside diameters
    rt::Label *Label85 = nullptr, *Label86 = nullptr, *Label87 = nullptr, *Label88 = nullptr, *Label89 = nullptr;
    rt::Label *Label90 = nullptr, *Label91 = nullptr, *Label82 = nullptr;
    rt::Label *Label92 = nullptr, *Label93 = nullptr, *Label94 = nullptr, *Label95 = nullptr, *Label97 = nullptr;

    rt::CommandButton* subend = nullptr;

    void subend_Click();
};
