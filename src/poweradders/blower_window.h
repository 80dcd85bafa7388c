// The blower / supercharger / turbo window: boost and horsepower, compression
// under boost, drive ratios, intercooling, density ratios, the compressor inlet
// flow, a before-and-after dyno graph, the per-RPM tables of volumetric
// efficiency and air consumption and the three air-flow maps.
//
// Topic files: blower_window.cpp (build, load, Quit, metric switch, the read and
// show procedures), blower_buttons.cpp (the single formulas), blower_tables.cpp
// (the VE and BSAC tables, the RPM step, Max RPM and the graph's range),
// blower_map_buttons.cpp (the air-flow maps as reports and graphs).
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "poweradders/blower_maps.h"
#include "runtime/form.h"

class Form14 : public rt::Form {
    Q_OBJECT
public:
    Form14();
    void Form_Load() override;

    rt::Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    // ---- frame "Blower / Turbo Details"
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
                *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
                *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
                *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr,
                *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr, *Text24 = nullptr, *Text25 = nullptr,
                *Text26 = nullptr, *Text27 = nullptr, *Text28 = nullptr, *Text30 = nullptr, *Text31 = nullptr,
                *Text32 = nullptr, *Text33 = nullptr, *Text35 = nullptr;
    // ---- the per-RPM tables (row i: RPM 1000 + i x RPM_Step)
    std::array<rt::TextBox*, blower::Table_Size> Text29{};  // volumetric efficiency
    std::array<rt::TextBox*, blower::Table_Size> Text34{};  // BSAC
    // "Flow Map Units": "CFM" to "HP - lbs / min".
    std::array<rt::OptionButton*, blower::Unit_Count> Option1{};
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "Rotary / 2-Stroke Engines"
    rt::CheckBox* Check3 = nullptr;  // "Graph Results"
    rt::CheckBox* Check4 = nullptr;  // "Use VE Table"
    rt::CheckBox* Check5 = nullptr;  // "Use BSAC Table"
    rt::ComboBox* Combo1 = nullptr;  // "RPM Step"
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                      *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                      *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                      *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr,
                      *Command21 = nullptr, *Command22 = nullptr, *Command23 = nullptr, *Command24 = nullptr,
                      *Command25 = nullptr, *Command26 = nullptr, *Command27 = nullptr, *subend = nullptr;
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // the program's logo
    rt::TextArea* Text58 = nullptr;  // report box

    // ---- window members
    int16_t Engine_RPM = 0;
    // True when "RPM" held a number too large for Engine_RPM at the last read:
    // the results that need the RPM are then left empty.
    bool RPM_Too_Large = false;
    double Max_Pressure_Ratio = blower::Max_Pressure_Ratio;
    double Max_Boost = blower::Max_Boost;
    int16_t Max_RPM = 14000, Max_RPM_End = 14001, RPM_Step = 500, Max_RPM_Limit = 27500;

    // The print size of the flow-map report, from the maximum RPM of the maps.
    int16_t Report_Font_Size() const;
    double Max_RPM_Box() const;

    // ---- the read and show procedures (blower_window.cpp)
    double Read_HP_Box();           // horsepower in HP
    double Read_HP_Increase_Box();  // in HP
    double Read_Boost_Box();        // boost in psi
    // A figure in HP (psi) converted, shown and held; one that cannot be computed
    // leaves the box and the value as they were. True when shown.
    bool Show_HP_Box(const std::function<double()>& HP);
    bool Show_HP_Increase_Box(const std::function<double()>& HP);
    bool Show_Boost_Box(const std::function<double()>& PSI);
    void Read_All_Inputs();
    void Show_HP_Boost_Boxes();

    void Check1_Click();
    void subend_Click();

    // ---- the single formulas (blower_buttons.cpp)
    void Command4_Click();   // "HP Incr &from BP"
    void Command5_Click();   // "&BP from HP Incr"
    void Command6_Click();   // "HP f&rom BP"
    void Command7_Click();   // "&Effective CR"
    void Command8_Click();   // "&Max CR"
    void Command9_Click();   // "BP <- &Effect. CR"
    void Command10_Click();  // "Drive Ratio/RPM"
    void Command11_Click();  // "Crank Gear"
    void Command12_Click();  // "Blower Gear"
    void Command13_Click();  // "Pressure Ratio"
    void Command14_Click();  // "Intercooler Efficiency"
    void Command15_Click();  // "IC Density Ratio"
    void Command16_Click();  // "Comp. Air Temp"
    void Command17_Click();  // "Blow Density Ratio"
    void Command18_Click();  // "Compr Inlet Flow"
    void Command19_Click();  // "IC Outlet Temp"
    void Command21_Click();  // "System Density Ratio"
    void Command1_Click();   // "HP from Add / Chg"
    // Whether the RPM read last is one the drive's formulas can use (above 0 and
    // held by the window); says what to change when it is not.
    bool Drive_RPM_Usable();
    // The drive ratio of the gears held once a gear was found; none without.
    void Show_Drive_Ratio(bool Gear_Found);

    // ---- the tables (blower_tables.cpp)
    void Command22_Click();  // "Volumetric Eff. Table"
    void Command23_Click();  // "Done" of the VE table
    void Command24_Click();  // "Reset" of the VE table
    void Command25_Click();  // "B S A C Table"
    void Command26_Click();  // "Done" of the BSAC table
    void Command27_Click();  // "Reset" of the BSAC table
    void Combo1_Click();     // "RPM Step"
    // The Max RPM rule for the box as it stands, applied to nothing.
    blower::Max_RPM_Rule Max_RPM_Rule_Now() const;
    // The rule applied: Max RPM held to what the tables cover, the box corrected
    // and the correction said (a notice).
    void Check_Max_RPM();
    // The RPM caption of a table row (VE rows: Label1 32 + i, BSAC rows: 86 + i).
    rt::Label* Table_Label(bool BSAC, int Row) const;

    // ---- the air-flow maps (blower_map_buttons.cpp)
    void Command2_Click();   // "Air Flow Map - PR"
    void Command3_Click();   // "Air Flow Map - BR"
    void Command20_Click();  // "Air Flow Map-BR/IC"
    int Flow_Unit() const;   // the selected "Flow Map Units" option
    // What the maps read, in US units whatever the window shows.
    blower::Map_Inputs Map_Inputs_From_Boxes(blower::Map_Kind Kind);

private:
    void Build();
    void Run_Map(blower::Map_Kind Kind);
    void Draw_Map(blower::Map_Kind Kind, const blower::Map_Inputs& In);
};

namespace blower {
// The figure of the drive's gears and blower speed: "0.00".
QString Fmt_Two(double v);
}  // namespace blower
