// The two-stroke port timing window: port positions and durations, blowdown,
// trapped compression, time-areas, BMEP and squish.
//
// Its members are defined by topic:
//   port_timing_window.cpp  the window, its build, reading the boxes, the volume
//                           helpers, the metric switch and Quit
//   port_buttons.cpp        ports, blowdown, compression ratios, time-areas, BMEP
//   squish_buttons.cpp      squish area, volume, velocity and the squish graphs
#pragma once

#include <QObject>
#include <memory>

#include "runtime/form.h"
#include "twostroke/port_timing.h"

namespace units { struct Change; }

class Form18 : public rt::Form {
    Q_OBJECT
public:
    Form18();
    void Form_Load() override;

    // ---- the upper block
    rt::TextBox *Text1 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text20 = nullptr;
    rt::TextBox *Text5 = nullptr, *Text10 = nullptr, *Text22 = nullptr, *Text21 = nullptr;
    rt::TextBox *Text29 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr;
    rt::TextBox *Text37 = nullptr, *Text36 = nullptr, *Text35 = nullptr, *Text33 = nullptr;
    rt::TextBox *Text38 = nullptr, *Text39 = nullptr, *Text40 = nullptr, *Text34 = nullptr;
    rt::TextBox *Text41 = nullptr, *Text42 = nullptr, *Text43 = nullptr, *Text44 = nullptr;
    rt::TextBox *Text50 = nullptr, *Text49 = nullptr, *Text45 = nullptr, *Text46 = nullptr;
    // ---- the port table: exhaust, boost, transfer
    rt::TextBox *Text48 = nullptr, *Text47 = nullptr, *Text2 = nullptr, *Text6 = nullptr, *Text23 = nullptr,
                *Text26 = nullptr, *Text51 = nullptr;
    rt::TextBox *Text8 = nullptr, *Text9 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text24 = nullptr,
                *Text27 = nullptr, *Text52 = nullptr;
    rt::TextBox *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr, *Text25 = nullptr,
                *Text28 = nullptr, *Text53 = nullptr;
    // ---- blowdown distance, degrees and time
    rt::TextBox *Text19 = nullptr, *Text17 = nullptr, *Text18 = nullptr;

    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                      *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                      *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                      *Command17 = nullptr, *Command20 = nullptr, *Command21 = nullptr, *Command22 = nullptr,
                      *Command18 = nullptr, *Command19 = nullptr;
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CommandButton* subend = nullptr;
    rt::Label* Label7 = nullptr;  // help line
    rt::Image* Image1 = nullptr;

    // The per-step values of the last squish-velocity runs (kept for the window's life).
    std::unique_ptr<twostroke::Squish_Table> Squish_Table;
    // The crank angle of the highest squish velocity of the last run.
    double Squish_Max_Angle = 0;

    // ---- procedures shared by the buttons
    // Reads the engine boxes; a step takes a stroke of 0 or less as 0.00001, which
    // moves no piston. The unit switch reads them as they stand (Floor_Stroke
    // false): a figure it converts is the figure the box holds.
    void Read_Inputs(bool Floor_Stroke = true);
    double Cylinder_Volume_CC();
    // The swept volume into Text29; false, said once, when the bore and stroke
    // give none the box can show.
    bool Show_Swept_Volume();
    void Show_Rev_Time();
    void Build_Squish_Legend();

    // ---- ports, ratios, time-areas, BMEP
    void Command1_Click();   // "E&xhaust Port Dist"
    void Command2_Click();   // "&Exhaust Duration"
    void Command3_Click();   // "B&oost Port Dist"
    void Command4_Click();   // "&Boost Duration"
    void Command5_Click();   // "T&ransfer Port Dist"
    void Command6_Click();   // "&Transfer Duration"
    void Command7_Click();   // "B&lowdown"
    void Command8_Click();   // "&Dynamic CR"
    void Command9_Click();   // "&Comp Ratio"
    void Command10_Click();  // "Ex&haust Port D2"
    void Command11_Click();  // "Exh&aust Port TA"
    void Command12_Click();  // "Boo&st Port TA"
    void Command13_Click();  // "Tr&ansfer Port TA"
    void Command14_Click();  // "B&MEP"
    void Command18_Click();  // "TA's from BMEP"
    void Command19_Click();  // "TA's from HP"
    // BMEP and piston speed from the power (the work of "B&MEP"); false when no
    // BMEP could be computed.
    bool BMEP_From_Power();
    // ---- squish
    void Command15_Click();  // "&Squish Area"
    void Command16_Click();  // "S&quish Volume"
    void Command17_Click();  // "Max. Squish Vel." every 0.01 degree
    void Command20_Click();  // "Max. Squish Vel." every degree
    void Command21_Click();  // "Graph MSV 1"
    void Command22_Click();  // "Graph MSV 2 +"

    void Check1_Click();
    void subend_Click();
    // Converts the boxes that are not a plain kind of unit (recomputed ones).
    void Convert_Units(const units::Change& c);

private:
    // One port's boxes.
    struct Port {
        rt::TextBox *Distance, *Degrees, *Duration, *Open_Time, *Area, *Time_Area, *Angle_Area;
        double* Distance_Value;
        double* Degrees_Value;
        const char* Name;  // "Exhaust", "Boost", "Transfer": its row and its Duration button
    };
    Port Port_Of(int port) const;
    void Port_Distance(int port);
    void Port_Duration(int port);
    void Port_Time_Area(int port);
    // The squish-velocity run shared by both buttons; false in US units (refused).
    bool Squish_Velocity(double step);
    void Attach_Units();
};
