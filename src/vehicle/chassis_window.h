// The chassis window: corner weights and ballast, spring rates and suspension
// frequencies, centre of gravity and weight transfer, on three pages that share
// one place. The figures come from src/vehicle/chassis.h; the window reads its
// boxes into the shared values, calls the calculation and shows the results.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "runtime/form.h"
#include "vehicle/chassis.h"

class Form6 : public rt::Form {
    Q_OBJECT
public:
    Form6();
    void Form_Load() override;

    // ---- the pages
    rt::Frame* Frame1 = nullptr;   // corner weights, percentages and ballast
    rt::Frame* Frame11 = nullptr;  // spring rates and suspension frequencies
    rt::Frame* Frame4 = nullptr;   // "CG": centre of gravity and weight transfer

    // ---- page Frame1 (corner weights): inputs
    rt::TextBox *Text18 = nullptr, *Text20 = nullptr, *Text19 = nullptr, *Text21 = nullptr;  // corner weights
    rt::TextBox* Text32 = nullptr;                                                          // "Total Vehicle Weight"
    rt::TextBox *Text22 = nullptr, *Text24 = nullptr, *Text23 = nullptr, *Text25 = nullptr;  // corner percents
    rt::TextBox *Text31 = nullptr, *Text38 = nullptr, *Text41 = nullptr, *Text27 = nullptr, *Text29 = nullptr,
                *Text28 = nullptr;
    rt::TextBox *Text60 = nullptr, *Text58 = nullptr, *Text59 = nullptr, *Text37 = nullptr;  // unsprung LF RF LR RR
    rt::TextBox *Text51 = nullptr, *Text52 = nullptr, *Text53 = nullptr;                     // ballast
    // results
    rt::TextBox *Text1 = nullptr, *Text3 = nullptr, *Text2 = nullptr, *Text4 = nullptr;  // sprung corners
    rt::TextBox* Text17 = nullptr;                                                     // sprung vehicle weight
    rt::TextBox *Text5 = nullptr, *Text7 = nullptr, *Text6 = nullptr, *Text8 = nullptr;  // sprung corner percents
    rt::TextBox *Text30 = nullptr, *Text33 = nullptr, *Text34 = nullptr;                 // cross
    rt::TextBox *Text11 = nullptr, *Text39 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text40 = nullptr,
                *Text12 = nullptr;  // side weights
    rt::TextBox *Text26 = nullptr, *Text14 = nullptr, *Text13 = nullptr, *Text15 = nullptr, *Text16 = nullptr;
    rt::TextBox* Text61 = nullptr;  // "Left Rear Wedge"

    // ---- page Frame11 (springs): inputs
    rt::TextBox *Text83 = nullptr, *Text84 = nullptr, *Text85 = nullptr, *Text86 = nullptr;      // spring rates
    rt::TextBox *Text95 = nullptr, *Text96 = nullptr, *Text97 = nullptr, *Text98 = nullptr;      // spring mov't
    rt::TextBox *Text122 = nullptr, *Text123 = nullptr, *Text124 = nullptr, *Text125 = nullptr;  // wheel rates
    rt::TextBox *Text116 = nullptr, *Text117 = nullptr, *Text118 = nullptr, *Text119 = nullptr;  // frequency CPM
    rt::TextBox *Text111 = nullptr, *Text112 = nullptr;                                          // sway-bar rates
    rt::TextBox *Text103 = nullptr, *Text104 = nullptr, *Text105 = nullptr, *Text106 = nullptr;  // sway-bar mov't
    rt::TextBox *Text113 = nullptr, *Text114 = nullptr;                                          // track widths
    rt::TextBox *Text48 = nullptr, *Text36 = nullptr, *Text46 = nullptr;  // "Angle", "Length 1", "Length 2"

    // ---- page Frame4 (CG): inputs
    rt::TextBox *Text47 = nullptr, *Text42 = nullptr, *Text44 = nullptr, *Text50 = nullptr, *Text45 = nullptr,
                *Text43 = nullptr, *Text54 = nullptr, *Text49 = nullptr, *Text75 = nullptr, *Text76 = nullptr;

    // The result boxes of pages Frame11 and Frame4: elements 0 to 11 and 20 to 63
    // (there are no elements 12 to 19: those stay nullptr).
    std::array<rt::TextBox*, 64> Text35{};

    // The report box of "Add &Ballast"; when shown it covers the pages.
    rt::TextArea* Text68 = nullptr;
    rt::Label* Label7 = nullptr;  // help line
    rt::Image* Image1 = nullptr;  // the program's logo

    // ---- buttons
    rt::CommandButton *Command1 = nullptr, *Command3 = nullptr, *Command8 = nullptr;  // the pages
    rt::CommandButton *Command6 = nullptr, *Command7 = nullptr, *Command9 = nullptr, *Command11 = nullptr,
                      *Command12 = nullptr;
    rt::CommandButton *Command24 = nullptr, *Command25 = nullptr, *Command26 = nullptr, *Command27 = nullptr;
    rt::CommandButton *Command2 = nullptr, *Command4 = nullptr, *Command10 = nullptr;
    rt::CommandButton* subend = nullptr;

    // 1 after "CG / Roll Angle", 2 after "CG/Roll Angle 3.29.0", 0 before either.
    int CG_Mode = 0;
    // The sprung longitudinal transfer of the last weight transfer.
    double Sprung_Long_Transfer = 0;

    // ---- pages
    void Command1_Click();
    void Command3_Click();
    void Command8_Click();
    // ---- corner weights and percentages
    void Command6_Click();  // "&Weight"
    void Command7_Click();  // "&Percent"
    void Command9_Click();  // "W&eight"
    // ---- ballast
    void Command11_Click();  // "Add &Ballast"
    void Command12_Click();  // "&Place Ballast"
    // ---- centre of gravity and weight transfer
    void Command2_Click();   // "CG / Roll Angle"
    void Command4_Click();   // "CG/Roll Angle 3.29.0"
    void Command10_Click();  // "Weight T&ransfer Lateral / Longitudinal"
    // ---- springs
    void Command24_Click();  // "Calculate"
    void Command25_Click();  // "Calc Wheel Rate"
    void Command26_Click();  // "Calc Spring Rate"
    void Command27_Click();  // "Calc Wheel Mov't"
    void subend_Click();     // "&Quit"

protected:
    void Surface_Resized() override;

private:
    void Build();
    void Place_Report_Box();
    // Side, cross and wedge figures from the corner weights and the percentages given.
    void Calc_Totals(const chassis::Corners& percent);
    // Reads the unsprung boxes and shows the sprung figures; an unreadable box ends it.
    void Calc_Sprung();
    // Shows four corner figures into their boxes and shared values, all four or
    // none (a figure that cannot be shown is said); returns whether they show.
    bool Show_Corners(const std::array<rt::TextBox*, 4>& boxes, const chassis::Corners& c,
                      const std::array<double*, 4>& held, QString (*fmt)(double));
    bool Show_Weights(const chassis::Corners& w);
    bool Show_Percents(const chassis::Corners& p);
    // Empties the results of the corner buttons that no other button reads: a
    // failed corner step leaves them empty (the inputs keep their text).
    void Empty_Corner_Results();
    void Empty_Sprung();
    void Calc_CG();
    // The four unsprung boxes read into their shared values, each on its own.
    void Read_Unsprung();
};
