// The compression-gauge window: cranking pressure a gauge would read, dynamic
// compression ratio and octane requirement from the engine and the weather,
// the same relations backwards, and its graphs.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/form.h"

class Form12 : public rt::Form {
    Q_OBJECT
public:
    Form12();
    void Form_Load() override;

    // The k-exponent of the pressure graphs, chosen in "k - exponent" (Combo1).
    double Base_Exponent = 0;
    // 1: the "DOS" variant of the calculation (dry-air inlet pressure, gauge reading above it).
    int16_t DOS_Flag = 0;

    // ---- frame "Engine / Weather Details"
    rt::TextBox *Text1 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text22 = nullptr, *Text17 = nullptr,
                *Text36 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr, *Text33 = nullptr,
                *Text37 = nullptr, *Text34 = nullptr, *Text35 = nullptr, *Text6 = nullptr, *Text2 = nullptr,
                *Text45 = nullptr, *Text46 = nullptr, *Text5 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
                *Text12 = nullptr, *Text7 = nullptr, *Text11 = nullptr;
    rt::TextBox* Text10 = nullptr;  // "Crank Angle"
    rt::TextBox* Text13 = nullptr;  // the user's axis limit of the graphs

    // ---- buttons
    rt::CommandButton *Command18 = nullptr, *Command8 = nullptr, *Command19 = nullptr, *Command9 = nullptr,
                      *Command7 = nullptr, *Command10 = nullptr, *Command1 = nullptr, *Command2 = nullptr,
                      *Command6 = nullptr, *Command5 = nullptr;
    rt::CommandButton* subend = nullptr;  // "&Quit"

    // ---- switches and the graph choice
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "IC PSI - DOS"
    rt::CheckBox* Check3 = nullptr;  // "Use PSI / Hg Limit [CR]"
    std::array<rt::OptionButton*, 15> Option1{};
    rt::ComboBox* Combo1 = nullptr;  // "k - exponent"
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // logo

    void subend_Click();
};
