// The weather / pulley ratio window: vapour pressure, dew point, dyno correction
// factors, air density, horsepower and jet changes with the weather, pulley ratios.
//
// Its members are defined by topic:
//   weather_window.cpp  the window, its build, reading the boxes, Quit, the help line
//   weather_buttons.cpp the calculation buttons and the jet report
//   weather_metric.cpp  the "Metric" box and the unit conversion of the boxes
#pragma once

#include <initializer_list>

#include <QEvent>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "runtime/form.h"
#include "tools/weather.h"

class Form7 : public rt::Form {
    Q_OBJECT
public:
    Form7();
    void Form_Load() override;

    // ---- input boxes
    rt::TextBox *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text1 = nullptr, *Text3 = nullptr,
                *Text4 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text19 = nullptr, *Text21 = nullptr,
                *Text15 = nullptr, *Text26 = nullptr, *Text28 = nullptr, *Text27 = nullptr, *Text29 = nullptr,
                *Text39 = nullptr;
    // ---- result boxes
    rt::TextBox *Text13 = nullptr, *Text17 = nullptr, *Text14 = nullptr, *Text5 = nullptr, *Text23 = nullptr,
                *Text24 = nullptr, *Text7 = nullptr, *Text35 = nullptr, *Text38 = nullptr, *Text25 = nullptr,
                *Text2 = nullptr, *Text16 = nullptr, *Text6 = nullptr, *Text34 = nullptr, *Text36 = nullptr,
                *Text37 = nullptr, *Text33 = nullptr, *Text40 = nullptr, *Text41 = nullptr, *Text42 = nullptr,
                *Text43 = nullptr, *Text44 = nullptr, *Text45 = nullptr, *Text46 = nullptr, *Text47 = nullptr,
                *Text18 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr, *Text20 = nullptr,
                *Text22 = nullptr;
    std::array<rt::OptionButton*, 2> Option1{};  // "59 Deg", "60 Deg"
    rt::CheckBox* Check1 = nullptr;               // "Metric"
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                      *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                      *Command13 = nullptr;
    rt::CommandButton* subend = nullptr;
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // logo
    rt::TextArea* Text78 = nullptr;  // report box

    // The standard barometer (from Text39) and the standard temperature in
    // degrees F (59 or 60 by the option buttons).
    double Std_Barometric_Pressure = 29.92;
    double Std_Temperature = 59;

    // ---- reading the boxes
    void Read_Inputs();
    double Get_Temperature();      // Text11 in degrees F
    double Get_Temperature_New();  // Text3 in degrees F
    double Get_Barometer();        // Text10 in inHg
    double Get_Barometer_New();    // Text1 in inHg
    double Get_Horse_Power();      // Text15 in hp
    // Std_Temperature and Std_Barometric_Pressure. A standard barometer that is no
    // barometer of air at sea level is refused (the box named) and both keep what
    // they held: false.
    bool Read_Standards();
    // The standard temperature the option buttons choose (59 or 60 degrees F).
    double Chosen_Std_Temperature() const;

    // ---- calculations
    // Each gives false, and keeps no pressure, when the temperature gives none.
    bool Calc_Vapor_Pressure();
    bool Calc_Vapor_Pressure_New();
    // The change of power of an engine of HP (hp) into "HP Increase" (and its
    // value) when it is a figure and leaves the engine some power; else the box is
    // left empty and the press refused: Beyond says what to change for a change
    // that is no figure, Past_The_Engine for a loss greater than the HorsePower.
    void Show_HP_Increase(const weather::Figure& change_hp, double HP, const QString& Beyond,
                          const QString& Past_The_Engine);
    // Checks of the inputs of the horsepower changes: each says what to change
    // (naming the box) and gives false when the figure is none the air or the
    // engine can have.
    bool Power_Usable(double HP);
    bool Temperature_Of_Air(double Held, const char* Caption);
    void Command1_Click();   // "Change &Temp"
    void Command2_Click();   // "Change &Humidity"
    void Command3_Click();   // "Change &Barometer"
    void Command4_Click();   // "Change &Altitude"
    void Command5_Click();   // "&VP DP DC"
    void Command6_Click();   // "Jet &Size"
    void Command7_Click();   // "&Metering Rod"
    void Command8_Click();   // "&Air Density"
    void Command9_Click();   // "&Pulley Ratio"
    void Command10_Click();  // "&Bypass Jet Size"
    void Command11_Click();  // "&Estimate BP Altitude"
    void Command12_Click();  // "Jet Text Report"
    void Command13_Click();  // "Jet Size W MR"

    // ---- metric switch and closing
    void Check1_Click();
    void subend_Click();

protected:
    void Surface_Resized() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    // The window's boxes with their kinds of unit, attached to the unit switch.
    void Attach_Units();
    void Place_Report_Box();
    // The common first steps of the jet buttons: the density ratio k, or empty.
    weather::Figure Jet_Density_Ratio(double& T, double& Tn);
    // True when the barometer of a state (the new one when New) is above its
    // vapour pressure, both as held; else says so and gives false.
    bool Dry_Air_Said(double Barometer, double Vapor_Pressure, bool New);
    // Whether the last jet calculation found the vapour pressures of each state.
    bool Vapor_Ok_ = true, Vapor_New_Ok_ = true;
    // The weather state in US units from the shared values, and back.
    weather::Air_State US_State();
    void Keep_State(const weather::Air_State& s);
    // Whether the box can show the figure (in US units, converted as the box shows
    // it, in the format Fmt or the box's own).
    bool Can_Show(rt::TextBox* box, const weather::Figure& us, weather::Unit unit,
                  QString (*Fmt)(double) = nullptr) const;
    // A figure of an air button: its box, its unit and the format it is shown in.
    struct Air_Figure {
        rt::TextBox* box;
        const weather::Figure* figure;
        weather::Unit unit;
        QString (*fmt)(double);
    };
    void Vapour_Of_The_Temperature(const weather::Weather_Figures& f);
    // Whether every air figure of the press lies within what its box can show (a
    // vapour pressure not below 0, a saturation pressure, a density and a
    // correction factor above 0); if not, says what to change of the air s (in US
    // units) and gives false: nothing is shown or kept.
    bool Air_Figures_Fit(const std::vector<Air_Figure>& figures, const weather::Air_State& s);
    // Leaves the results of a refused step empty.
    static void Empty_Boxes(std::initializer_list<rt::TextBox*> boxes);
    // A box shows a US figure in the current unit system (empty when there is
    // none); whether it shows it.
    bool Show_Figure(rt::TextBox* box, const weather::Figure& us, weather::Unit unit, QString (*fmt)(double));
    bool Metric() const;
};
