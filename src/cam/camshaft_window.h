// The camshaft information window: intake and exhaust timing, lift and lash, the
// engine values the cam calculations need, the timing buttons, the cam-card reader,
// the lift analysis choices and its report box.
//
// Its members are defined by topic:
//   camshaft_window.cpp  the window, its build, the help line, the unit switch, Quit
//   cam_timing_buttons.cpp  the timing and lift buttons ("&Duration" ... "Durati&on")
//   cam_card_read.cpp    "R&ead *.CAM Data"
//   lift_file_read.cpp   Read_Cam_Lift_File, the cam-lift file dialog and its messages
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "cam/cam_timing.h"
#include "cam/lift_series.h"
#include "runtime/form.h"

class Form2 : public rt::Form {
    Q_OBJECT
public:
    Form2();
    void Form_Load() override;

    // ---- frame "Intake": events, centreline, duration, lifts, ratio, lash
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    rt::TextBox *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text23 = nullptr;
    // ---- frame "Exhaust"
    rt::TextBox *Text3 = nullptr, *Text4 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    rt::TextBox *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr, *Text24 = nullptr;
    // ---- advance, overlap (display only), lobe separation and the engine values
    rt::TextBox *Text11 = nullptr, *Text16 = nullptr, *Text10 = nullptr, *Text15 = nullptr;
    rt::TextBox *Text18 = nullptr, *Text19 = nullptr, *Text17 = nullptr;
    // ---- lift analysis: spike limit and smoothing mode
    rt::TextBox *Text27 = nullptr, *Text25 = nullptr;
    rt::TextArea* Text38 = nullptr;  // report box; when shown it covers the window

    // The captions; element 15 shows the lifter type and timing basis of the last card read.
    std::array<rt::Label*, 26> Label1{};
    rt::Label* Label7 = nullptr;  // help line
    rt::Image* Image1 = nullptr;  // the program's logo
    rt::Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;

    // Timing and lift (column at the right of the frame and the rows below it).
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                      *Command9 = nullptr;
    // Lift analysis: graphs and text reports.
    rt::CommandButton *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr,
                      *Command14 = nullptr;
    rt::CommandButton* Read = nullptr;  // "R&ead *.CAM Data"
    rt::CommandButton* subend = nullptr;

    rt::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
                 *Check6 = nullptr, *Check7 = nullptr;
    std::array<rt::OptionButton*, 2> Option1{};   // the valve: intake, exhaust
    std::array<rt::OptionButton*, 11> Option2{};  // the function "Graph First" and "Graph Plus" draw

    // The filter last chosen in the cam-card dialog (1-based).
    int16_t Card_Filter_Index = 1;

    // ---- timing and lift buttons
    void Command1_Click();  // "&Duration": durations, centrelines, separation, advance, overlap from the events
    void Command2_Click();  // "&Timing": events from durations and both centrelines
    void Command3_Click();  // "T&iming": events from durations, intake centreline and separation
    void Command4_Click();  // "&Valve Lift"
    void Command5_Click();  // "&Cam Lift"
    void Command6_Click();  // "D&uration": intake duration from the compression ratio
    void Command7_Click();  // "&Adv / Ret Timing": shift by the advance, from durations and centrelines
    void Command8_Click();  // "Adv / &Ret Timing": shift by the advance, from the events
    void Command9_Click();  // "Durati&on": intake duration from ratio, size, cylinders and speed
    void Show_Cam_Events();

    // ---- cam cards
    void Read_Click();

    // ---- lift analysis (lift_analysis.cpp)
    void Command10_Click();  // "Graph Lift"
    void Command11_Click();  // "Graph First"
    void Command12_Click();  // "Graph Plus"
    void Command13_Click();  // "Text Report Cam"
    void Command14_Click();  // "Text Report Valve"
    // Reads a cam-lift file into the store and takes the working copy of the
    // analysis from it, its cam lift smoothed when "S L D" and smoothing are ticked.
    // False when a file was chosen and refused: the analysis then stops.
    bool Load_Lift_Data();
    // Draws the series on the prepared graph, smoothed once more when smoothing is on.
    void Draw_Series(const std::vector<double>& Series);
    // Draws an added series at Plot_Shift steps, smoothed once more when smoothing is on.
    void Draw_Series_Shifted(const std::vector<double>& Series, int Count, double Step, class Curve& Added);
    // The function chosen in Option2 (-1 when none is).
    int Chosen_Function() const;
    bool Intake_Chosen() const;

    // Working values of the lift analysis, kept from one analysis to the next.
    double Side_Rocker_Ratio = 0, Side_Lash = 0, Side_Lift_Step = 0, Check_Lift = 0, Spike_Limit = 0;
    int16_t Side_Count = 0, Smooth_Switch = 0, Plot_Count = 0;
    double Plot_Shift = 0;  // steps by which "Graph Plus" moves its curve to the right
    QString Smooth_Mode;
    // The profile the analysis in hand works on: the store's, or its smoothed copy.
    cam::Lift_Profile Analysis_Profile;
    // The intermediate series of the last analysis, by side.
    std::vector<double> Intake_Cam_Velocity, Exhaust_Cam_Velocity, Intake_Cam_Acceleration, Exhaust_Cam_Acceleration,
        Intake_Valve_Velocity, Exhaust_Valve_Velocity, Intake_Valve_Acceleration, Exhaust_Valve_Acceleration;

    // ---- unit switch, Quit
    void Check1_Click();
    // Reads the six lift and lash boxes into their shared values (the unit switch's
    // read step); a box that holds no number leaves its value as it was.
    void Read_Lift_Boxes();
    void subend_Click();

    // The description a control shows on the help line ("" when it has none).
    QString Description_Of(const QWidget* control) const;

protected:
    void Surface_Resized() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    void Place_Report_Box();
    // The shared timing values.
    static cam::Timing Timing_Values();
    // Descriptions of the options and the smoothing box.
    QHash<const QWidget*, QString> descriptions_;
};
