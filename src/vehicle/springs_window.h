// The springs window: coil springs, sway bars, torsion bars and leaf springs.
// The rates come from src/vehicle/springs.h; the window reads its boxes into the
// shared values, calls the calculation and shows the results.
#pragma once

#include <QObject>
#include <array>

#include "runtime/form.h"

class Form16 : public rt::Form {
    Q_OBJECT
public:
    Form16();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    rt::Frame *Frame1 = nullptr, *Frame7 = nullptr, *Frame5 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr;
    // ---- "Coil Springs"
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text18 = nullptr,
                *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr;
    // ---- "Sway Bars"
    rt::TextBox *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr,
                *Text15 = nullptr, *Text16 = nullptr, *Text24 = nullptr, *Text17 = nullptr;
    // ---- "Leaf Springs"
    rt::TextBox *Text33 = nullptr, *Text34 = nullptr, *Text35 = nullptr, *Text36 = nullptr, *Text37 = nullptr;
    // ---- "Torsion Bars"
    rt::TextBox *Text5 = nullptr, *Text25 = nullptr, *Text6 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
                *Text26 = nullptr;
    // The sway-bar formula: element 0 "Old" (arm length squared), 1 "New" (cubed).
    std::array<rt::OptionButton*, 2> Option1{};
    rt::Label* Label7 = nullptr;  // help line
    rt::Image* Image1 = nullptr;

    rt::CommandButton *Command1 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                      *Command9 = nullptr, *Command2 = nullptr, *Command10 = nullptr, *Command3 = nullptr,
                      *Command4 = nullptr, *Command5 = nullptr;
    rt::CommandButton* subend = nullptr;

    void Command1_Click();   // " Coil &Spring Rate"
    void Command6_Click();   // " W&ire Diameter"
    void Command7_Click();   // " &Number of Coils"
    void Command8_Click();   // "Coil Diameter"
    void Command9_Click();   // "&Modulus Regidity"
    void Command2_Click();   // "&Torsion Bar"
    void Command10_Click();  // "Tor &Bar Diameter"
    void Command3_Click();   // "S&way Bar"
    void Command4_Click();   // "Swa&y Change"
    void Command5_Click();   // "&Leaf Spring"
    void subend_Click();

private:
    void Build();
    // Outer and inner diameter, spring index and solid height of the coil spring.
    void Spring_Details();
    // Empties the four details (a spring that cannot be wound has none).
    void Clear_Details();
    // Whether the coil-spring quantities read (all but the one solved for) make
    // a spring; the first that does not is said.
    bool Coil_Inputs_Ok(rt::TextBox* solved);
    // Reads the four coil-spring boxes other than the one being solved for.
    void Read_Coil(rt::TextBox* skip);
    // Reads the five sway-bar boxes.
    void Read_Sway_Bar();
};
