// The air / fuel / exhaust window: the main screen of engine air-flow values and
// its sub-screens (valve Mach sizing, valve and cam details, mass air flow, port
// time area), each a frame over the main screen.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/form.h"

class Form4 : public rt::Form {
    Q_OBJECT
public:
    Form4();
    void Form_Load() override;

    // ---- frame "Air Fuel Flow Details" (the main screen)
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text84 = nullptr;
    rt::TextBox *Text11 = nullptr, *Text29 = nullptr, *Text33 = nullptr, *Text32 = nullptr;

    // ---- sub-screens, hidden until their buttons show them
    rt::Frame* Frame7 = nullptr;   // "Valve Mach Sizing / Helmholtz Tuning"
    rt::TextBox *Text52 = nullptr, *Text53 = nullptr;
    rt::Frame* Frame12 = nullptr;  // "Valve - Cam Details"
    rt::TextBox *Text64 = nullptr, *Text65 = nullptr, *Text66 = nullptr, *Text57 = nullptr;
    rt::Frame* Frame13 = nullptr;  // "Mass Air Flow"
    rt::TextBox *Text71 = nullptr, *Text79 = nullptr;
    rt::Frame* Frame9 = nullptr;   // "Port Time Area"
    rt::TextBox *Text72 = nullptr, *Text73 = nullptr, *Text75 = nullptr, *Text76 = nullptr;

    // The option boxes of the sub-screens; element 4 is "Metric" of the port time
    // area analysis, which reads it when it runs (it has no click action).
    std::array<rt::CheckBox*, 9> Check1{};

    rt::CommandButton* subend = nullptr;
    rt::TextArea* Text78 = nullptr;  // report box

    // Font size with which the report box prints; each report button sets it.
    int16_t Print_Font_Size = 10;

    void subend_Click();
};
