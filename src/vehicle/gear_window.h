// The gear / tire / speed window: road and engine speed by gear, shift points,
// final drive and tires, lap speed and time, cornering and gear-ratio series.
//
// Its members are defined by topic:
//   gear_window.cpp   the window, its build, the reading procedures, the metric
//                     switch, Quit and the report box
//   gear_buttons.cpp  the calculation buttons (arithmetic in vehicle/gearing.h)
#pragma once

#include <QObject>
#include <array>

#include "runtime/form.h"

namespace units { struct Change; }

class Form5 : public rt::Form {
    Q_OBJECT
public:
    Form5();
    void Form_Load() override;

    // ---- frame "Rear / Tire Details"
    rt::Frame* Frame1 = nullptr;
    rt::TextBox *Text1 = nullptr, *Text17 = nullptr, *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr,
                *Text28 = nullptr, *Text73 = nullptr, *Text34 = nullptr, *Text74 = nullptr, *Text40 = nullptr,
                *Text42 = nullptr, *Text35 = nullptr, *Text36 = nullptr, *Text37 = nullptr, *Text39 = nullptr,
                *Text43 = nullptr, *Text31 = nullptr, *Text32 = nullptr, *Text41 = nullptr, *Text75 = nullptr,
                *Text44 = nullptr, *Text33 = nullptr, *Text38 = nullptr;
    // frame "Final Drive": pinion and ring teeth, rear gear ratio
    rt::Frame* Frame7 = nullptr;
    rt::TextBox *Text30 = nullptr, *Text29 = nullptr, *Text18 = nullptr;
    // frame "Primary Drive": front and rear sprocket teeth, primary gear ratio
    rt::Frame* Frame6 = nullptr;
    rt::TextBox *Text60 = nullptr, *Text61 = nullptr, *Text62 = nullptr;
    rt::Frame* Frame2 = nullptr;            // "Trans Ratio"
    std::array<rt::TextBox*, 10> Text2{};   // gears 1 to 10
    rt::Frame* Frame3 = nullptr;            // "MPH in Gear" ("KPH in Gear" in metric mode)
    rt::Frame* Frame4 = nullptr;            // "Shift - RPM - After"
    rt::Frame* Frame5 = nullptr;            // "Overall Ratio"
    // Result labels: 13 to 22 overall ratio of gears 1 to 10, 30 to 39 speed in
    // gears 1 to 10, 50 to 58 the shift column (rows 1 - 2 to 9 - 10); the other
    // elements do not exist.
    std::array<rt::Label*, 59> Label2{};

    // ---- frame "Trans Gear Ratios from Tooth Counts", over Frame1, hidden at load
    rt::Frame* Frame8 = nullptr;
    std::array<rt::TextBox*, 10> Text11{};  // cluster gear teeth of gears 1 to 10
    std::array<rt::TextBox*, 10> Text12{};  // output shaft gear teeth of gears 1 to 10
    rt::TextBox *Text13 = nullptr, *Text14 = nullptr;  // input cluster and input shaft gear teeth
    rt::CommandButton *Command26 = nullptr, *Command27 = nullptr, *Command28 = nullptr;

    // ---- buttons: the right-hand column, then the two rows below Frame1
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command15 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr,
                      *Command8 = nullptr, *Command9 = nullptr, *Command16 = nullptr, *Command17 = nullptr,
                      *Command10 = nullptr, *Command29 = nullptr;
    rt::CommandButton *Command18 = nullptr, *Command22 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                      *Command13 = nullptr, *Command19 = nullptr, *Command20 = nullptr, *Command21 = nullptr,
                      *Command14 = nullptr, *Command23 = nullptr, *Command24 = nullptr, *Command25 = nullptr,
                      *Command30 = nullptr;
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "Primary Drive"
    rt::CommandButton* subend = nullptr;
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // the program's logo
    rt::TextArea* Text58 = nullptr;  // report box: the lap-speed chart

    // The final drive including the primary drive; set by Read_Gear_Ratios.
    double Overall_Rear_Ratio = 0;

    // ---- the window's reading procedures (errors ignored)
    // With "Primary Drive" ticked: the sprockets and the primary ratio they give;
    // false (said) when the sprockets give no ratio.
    bool Read_Primary_Drive();
    // Primary drive, rear ratio, the final drive and the ten gear ratios with
    // their overall ratios shown; false (said) when the primary drive gives no ratio.
    bool Read_Gear_Ratios();
    // The power box in horsepower (the box holds kW in metric mode).
    double Read_Horse_Power();
    // The speed box in mph (the box holds km/h in metric mode).
    double Read_Speed();

    // ---- speed and engine speed by gear
    void Command1_Click();   // "&Speed (MPH)"
    void Command2_Click();   // "&RPM"
    void Command5_Click();   // "R&PM After"
    void Command15_Click();  // "Shi&ft RPM "
    void Command21_Click();  // "Converter Slip"
    // ---- final drive, tires and speedometer
    void Command6_Click();   // "&Gear Ratio"
    void Command7_Click();   // "G&ear Ratio"
    void Command8_Click();   // "Gear RP&M"
    void Command9_Click();   // "Gear &Tire"
    void Command14_Click();  // "Spedomtr Chk"
    void Command16_Click();  // "Tire &Diam"
    void Command17_Click();  // "New Tire Di&am"
    void Tire_Diameter_Into(rt::TextBox* box, double& diameter, const QString& change);
    void Command23_Click();  // "Effective R Ratio"
    // ---- lap speed, lap time and the chart
    void Command10_Click();  // "&Lap Speed"
    void Command11_Click();  // "L&ap Time"
    void Command12_Click();  // "Track Si&ze"
    void Command22_Click();  // "La&p Spd Chart"
    // ---- accelerations in g
    void Command13_Click();  // "&Skip Pad G's"
    void Command18_Click();  // "&Lateral Acc G's"
    void Command19_Click();  // "Avg Rate Acc"
    void Command20_Click();  // "Avg (De)Accel"
    // ---- gear-ratio estimates, series and tooth counts
    void Command3_Click();   // "&First Gear M"
    void Command4_Click();   // "F&irst Gear Aut"
    void Command24_Click();  // "Trans G Drop %"
    void Command25_Click();  // "Trans G Spread"
    void Command30_Click();  // "Trans G Up %"
    void Command29_Click();  // "Trans Ratios T C"
    void Command26_Click();  // "Calculate"
    void Command27_Click();  // "Clear Fields"
    void Command28_Click();  // "Done"

    void subend_Click();  // "&Quit"

protected:
    void Surface_Resized() override;

private:
    void Build();
    void Attach_Units();
    // The gear labels and the speed frame's caption follow the unit system.
    void Convert_Units(const units::Change& c);
    void Place_Report_Box();
    // Gear k's ratio (1 to 10) from Trans_Ratios; raises when it holds no number.
    double Ratio(int k) const;
    // An estimate of the first gear (when it could be formed and is above 0) into
    // its box by Fmt_F5 and into Trans_Ratios; else the box keeps its ratio and the
    // press says what to change.
    void Show_First_Gear(bool ok, double first);
    // Writes gears first to last of the ratios into Trans_Ratios and their boxes
    // by Fmt_F5, when every one of them can show; else none is written and the
    // current step is refused.
    bool Show_Ratios(const std::array<double, 10>& r, int first, int last);
};
