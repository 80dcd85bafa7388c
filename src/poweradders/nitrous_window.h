// The nitrous window: horsepower from jets and jets for a horsepower, the
// timing and plug advice, fuel jets and their equivalents for three fuels, flow
// jets and fuel pressure. US units only: the window has no metric box.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "runtime/form.h"

class Form17 : public rt::Form {
    Q_OBJECT
public:
    Form17();
    void Form_Load() override;
    // A close from the title bar only hides the window until the program exits.
    void Form_Unload(int& Cancel) override;

    rt::Frame* Frame1 = nullptr;
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
                *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
                *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
                *Text16 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr;
    // The calculation method, "Standard" to "Base K-Y 5.5".
    std::array<rt::OptionButton*, 6> Option1{};
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command5 = nullptr, *Command6 = nullptr, *subend = nullptr;
    rt::Label* Label7 = nullptr;  // help line
    rt::Image* Image1 = nullptr;  // the program's logo

    // The numbers of the method last used (0 until the first calculation).
    double HP_Per_Square_Inch = 0, Fuel_Area_Ratio = 0, Base_Fuel_Pressure = 0;

    void Command1_Click();  // "&Fuel Jet Size/NO HP"
    void Command2_Click();  // "Flow / Fuel Jet Size "
    void Command3_Click();  // "Flow Jet Size 2 Stages"
    void Command4_Click();  // "Convert Gas Jet Size"
    void Command5_Click();  // "Fuel Pressure"
    void Command6_Click();  // "Nitrous Jet Size"
    void subend_Click();

    // The selected method's index (0 when none is selected).
    int Method_Index() const;

private:
    void Build();
    void Read_Nitrous_Inputs();
    // Timing, plugs and the fuel jets of the nitrous jet size; without Jets (no jet
    // size was found) the jets are no results: the gas jet box keeps its text.
    void Calc_Timing_Plugs_Jets(double HP, bool Jets = true);
    void Show_Alcohol_Jet(rt::TextBox* Box, bool Fuel, double Gravity, const char* Change,
                          const std::function<double()>& Jet);
};
