// The ET / MPH / horsepower window: quarter- and eighth-mile estimates, power and
// torque conversions, BMEP, the 60-foot figures, split times of three runs and
// the generic digital horsepower curves.
//
//   et_window.cpp        the window, its build, the readers and writers of its
//                        boxes, the metric and automatic switches, Quit
//   et_calculations.cpp  the estimate buttons, split times and the curve generator
#pragma once

#include <QObject>
#include <array>
#include <initializer_list>

#include "runtime/form.h"

class Form3 : public rt::Form {
    Q_OBJECT
public:
    Form3();
    void Form_Load() override;

    // ---- frame "Vehicle Details"
    rt::Frame *Frame1 = nullptr, *Frame3 = nullptr;
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
                *Text8 = nullptr, *Text9 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text14 = nullptr,
                *Text15 = nullptr, *Text16 = nullptr, *Text18 = nullptr, *Text26 = nullptr, *Text35 = nullptr,
                *Text36 = nullptr, *Text37 = nullptr, *Text39 = nullptr, *Text46 = nullptr;
    // ---- frame "60 Foot"
    rt::TextBox *Text19 = nullptr, *Text20 = nullptr, *Text25 = nullptr, *Text34 = nullptr;
    // ---- split times: the five marks of each run, the segment times between
    // them (Text7 0-3 run 1, 4-7 run 2, 8-11 run 3), peak and average horsepower
    std::array<std::array<rt::TextBox*, 5>, 3> Marks{};
    std::array<rt::TextBox*, 12> Text7{};
    std::array<rt::TextBox*, 3> Peak_HP{}, Average_HP{};
    rt::TextBox *Text4 = nullptr, *Text10 = nullptr, *Text13 = nullptr, *Text17 = nullptr, *Text21 = nullptr,
                *Text22 = nullptr, *Text23 = nullptr, *Text24 = nullptr, *Text27 = nullptr, *Text28 = nullptr,
                *Text29 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr, *Text33 = nullptr,
                *Text40 = nullptr, *Text41 = nullptr, *Text42 = nullptr, *Text43 = nullptr, *Text44 = nullptr,
                *Text45 = nullptr;
    rt::Label* Label10 = nullptr;  // caption of Text26 ("% Converter Slippage")

    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                      *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                      *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr,
                      *Command21 = nullptr, *Command22 = nullptr, *Command23 = nullptr, *Command24 = nullptr,
                      *Command27 = nullptr, *subend = nullptr;
    rt::CheckBox* Check3 = nullptr;  // "Acceleration Chart File"
    rt::CheckBox* Check2 = nullptr;  // "Automatic Trans"
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::TextArea* Text38 = nullptr;  // report box
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;

    void Check1_Click();
    void Check2_Click();
    void subend_Click();

    // All the value boxes into their shared values, and back.
    void Read_Inputs();
    void Show_Inputs();
    // Single boxes in US units (horsepower, pounds, mph), converted from the
    // metric boxes; the writers convert results back.
    double Read_HP();
    double Read_Weight();
    double Read_MPH();
    double Read_MPH8();
    // The writers take a result in horsepower or mph, convert it to the box's
    // unit and show it; false (said) when the box cannot show it, and nothing
    // changes. Show_MPH lowers a trap speed by the converter's slippage and
    // shows the eighth-mile speed with it.
    bool Show_HP(double HP);
    bool Show_HP_Increase(double HP);
    bool Show_MPH(double MPH);
    // Refuses the press, naming the box, when one of the boxes it reads holds a
    // number beyond every figure (vehicle/typed_figures.h); true when none does.
    bool Figures_Typed(std::initializer_list<const rt::TextBox*> Boxes) const;

    void Command1_Click();   // "&ET"
    void Command2_Click();   // "&MPH"
    void Command3_Click();   // "1/4 E&T"
    void Command9_Click();   // "ET &HP"
    void Command10_Click();  // "MPH H&P"
    void Command11_Click();  // "1/&8 ET"
    void Command12_Click();  // "Conv HP - &Torque"
    void Command24_Click();  // "Conv Tor&que - HP"
    void Command13_Click();  // "BMEP - Tor&que"
    void Command14_Click();  // "&BMEP - HP"
    void Command15_Click();  // "&l MPH 33"
    void Command16_Click();  // "1/&4 ET 33"
    void Command17_Click();  // "&C MPH HP 33"
    void Command18_Click();  // "&a MPH HP 33"
    void Command20_Click();  // "ET/MPH &66 HP"
    void Command21_Click();  // "ET/MPH &33 HP"
    void Command22_Click();  // "6&0 Foot Time"
    void Command23_Click();  // "60 F&oot MPH"
    void Command27_Click();  // "60 Foot G'&s"
    void Command4_Click();   // "1/4 Split Times"
    void Command19_Click();  // "&Gen Digital HP"

private:
    void Build();
    void HP_From_Speed_And_Time(bool Trap_33);

protected:
    // Lays the report box over the window's surface.
    void Surface_Resized() override;
};
