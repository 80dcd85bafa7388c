// The air / fuel / exhaust window: the main screen of engine air-flow values with
// its column of calculation buttons, and the panels (frames) that lie over it
// until their "&Done" buttons hide them again.
//
// Its members are defined by topic:
//   air_fuel_window.cpp   the window, its layout, panels and their buttons, the help
//                         label, the fuel type, the report box, Quit and Form_Load
//   air_fuel_boxes.cpp    the tables of every input and result box, the stem lists,
//                         the option groups, check boxes and lists, and their handlers
//   air_fuel_carb.cpp     "Carb Size", "Carb Size w BP" and the "Mass Air Flow" panel
//   air_fuel_efi.cpp      the ten buttons of the "EFI - Injector Sizing" panel
//   air_fuel_reports.cpp  the A/F, BSFC, RPM and dyno text reports (text in airflow/mass_air_reports.*)
//   air_fuel_estimates.cpp  airflow, horsepower, runner, filter, alcohol, VE and BSFC
//                         estimates, the header panel, VE and RPM from the mass air flow
// The arithmetic is in airflow/mass_air.h, airflow/injectors.h and airflow/estimates.h.
#pragma once

#include <QEvent>
#include <QGridLayout>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "airflow/mass_air.h"
#include "airflow/mass_air_reports.h"
#include "airflow/ports/panel_work.h"
#include "airflow/ports/port_flow.h"
#include "airflow/valves/valve_geometry.h"
#include "runtime/form.h"
#include "runtime/vb.h"

class QGridLayout;

class Form4 : public rt::Form {
    Q_OBJECT
public:
    Form4();
    void Form_Load() override;

    // ---- frame "Air Fuel Flow Details" (the main screen) and its inner frames
    rt::Frame *Frame1 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame14 = nullptr;
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
                *Text10 = nullptr, *Text11 = nullptr, *Text27 = nullptr, *Text29 = nullptr, *Text30 = nullptr,
                *Text32 = nullptr, *Text33 = nullptr, *Text34 = nullptr, *Text39 = nullptr, *Text84 = nullptr,
                *Text86 = nullptr, *Text124 = nullptr;
    rt::TextBox *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr,
                *Text20 = nullptr, *Text21 = nullptr, *Text35 = nullptr, *Text36 = nullptr, *Text37 = nullptr;
    std::array<rt::OptionButton*, 2> Option3{};  // "Inch Water", "mm Water"
    std::array<rt::OptionButton*, 2> Option4{};  // "CFM", "M^3/s"

    // ---- panels: frames laid over the main screen, hidden at load
    rt::Frame* Frame2 = nullptr;  // "Exhaust/Header"
    rt::TextBox *Text22 = nullptr, *Text23 = nullptr, *Text24 = nullptr, *Text25 = nullptr, *Text26 = nullptr,
                *Text38 = nullptr;
    rt::Frame* Frame3 = nullptr;  // "EFI - Injector Sizing"
    rt::TextBox *Text6 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text12 = nullptr, *Text13 = nullptr,
                *Text14 = nullptr, *Text28 = nullptr, *Text31 = nullptr, *Text40 = nullptr, *Text41 = nullptr,
                *Text82 = nullptr, *Text125 = nullptr;
    std::array<rt::TextBox*, 2> Text7{};  // injector size in g/min and cc/min
    std::array<rt::CommandButton*, 10> CommandF3{};
    rt::Frame* Frame7 = nullptr;  // "Valve Mach Sizing / Helmholtz Tuning"
    rt::TextBox *Text52 = nullptr, *Text53 = nullptr, *Text54 = nullptr, *Text55 = nullptr, *Text56 = nullptr,
                *Text95 = nullptr, *Text96 = nullptr, *Text97 = nullptr, *Text98 = nullptr, *Text99 = nullptr,
                *Text114 = nullptr;
    rt::Frame* Frame8 = nullptr;  // "Valve and Throat Sizing"
    rt::TextBox *Text42 = nullptr, *Text43 = nullptr, *Text44 = nullptr, *Text45 = nullptr, *Text46 = nullptr,
                *Text47 = nullptr, *Text62 = nullptr, *Text63 = nullptr, *Text89 = nullptr, *Text90 = nullptr,
                *Text120 = nullptr, *Text121 = nullptr, *Text122 = nullptr, *Text123 = nullptr;
    rt::ComboBox *Combo1 = nullptr, *Combo2 = nullptr;  // intake and exhaust stem lists
    std::array<rt::OptionButton*, 3> Option1{};         // how the throat sizes are entered
    rt::Frame* Frame9 = nullptr;  // "Port Time Area"
    rt::TextBox *Text72 = nullptr, *Text73 = nullptr, *Text74 = nullptr, *Text75 = nullptr, *Text76 = nullptr,
                *Text77 = nullptr, *Text87 = nullptr, *Text88 = nullptr, *Text91 = nullptr, *Text92 = nullptr,
                *Text93 = nullptr, *Text94 = nullptr;
    rt::Frame* Frame10 = nullptr;  // "Calculators"
    rt::TextBox *Text100 = nullptr, *Text101 = nullptr, *Text102 = nullptr, *Text103 = nullptr, *Text104 = nullptr,
                *Text105 = nullptr, *Text106 = nullptr, *Text107 = nullptr, *Text108 = nullptr, *Text109 = nullptr,
                *Text110 = nullptr, *Text111 = nullptr, *Text112 = nullptr, *Text115 = nullptr, *Text116 = nullptr,
                *Text117 = nullptr, *Text118 = nullptr, *Text119 = nullptr;
    std::array<rt::TextBox*, 3> Text126{};
    rt::Frame* Frame11 = nullptr;  // "Air Flow Details" (the flow bench)
    // The cells of the flow-bench table (Text48 to Text51, on Frame11) and of the
    // cam table (Text58 to Text61, on Frame12): intake rows 0-15, exhaust 16-31.
    struct Table_Columns {
        std::array<rt::TextBox*, 32> Text48{}, Text49{}, Text50{}, Text51{};
        std::array<rt::TextBox*, 32> Text58{}, Text59{}, Text60{}, Text61{};
    };
    // The table cells, built here on first need: only the first row of each side
    // is built with the window, the others when their panel is first shown or a
    // cell is first used. Every use of a cell goes through here.
    const Table_Columns& Tables();
    void Build_Deferred() override;  // the table cells
    bool Builds_Later(const QString& Name) const override;
    rt::TextBox* Text70 = nullptr;
    std::array<rt::OptionButton*, 5> Option2{};  // calculation mode of the flow bench
    rt::Frame* Frame12 = nullptr;  // "Valve - Cam Details"
    rt::TextBox *Text57 = nullptr, *Text64 = nullptr, *Text65 = nullptr, *Text66 = nullptr, *Text67 = nullptr,
                *Text68 = nullptr;
    rt::Frame* Frame13 = nullptr;  // "Mass Air Flow"
    rt::TextBox *Text69 = nullptr, *Text71 = nullptr, *Text79 = nullptr, *Text80 = nullptr, *Text81 = nullptr;
    std::array<rt::OptionButton*, 6> Option8{};  // size of the A/F, BSFC and RPM reports
    rt::Frame *Frame15 = nullptr, *Frame19 = nullptr;  // "Port Flow / CSA" with "Exhaust Logic"
    rt::TextBox *Text83 = nullptr, *Text85 = nullptr;
    rt::ComboBox* Combo3 = nullptr;               // lift step of the port-flow table
    std::array<rt::OptionButton*, 12> Option5{};  // curves of the port-flow graph
    std::array<rt::OptionButton*, 2> Option9{};   // old or new exhaust logic
    rt::Frame* Frame16 = nullptr;  // "Graphing Options"
    rt::ComboBox *Combo4 = nullptr, *Combo5 = nullptr;
    // The items of the lift-step list (Combo3) and of the two scale lists, from the
    // window's load on.
    static const QStringList& Lift_Step_Items();
    static const QStringList& Scale_Size_Items();
    static const QStringList& Scale_Size_2_Items();
    rt::Frame* Frame17 = nullptr;  // "Cam Lift Duration - Table"
    std::array<rt::TextBox*, 28> Text113{};
    rt::Frame* Frame18 = nullptr;  // "Select Fuel Type for Use with Lambda Value"
    std::array<rt::OptionButton*, 7> Option7{};

    // The option boxes of the panels (0 to 8, see the build for their captions).
    std::array<rt::CheckBox*, 9> Check1{};

    // ---- buttons
    // Panel buttons (indexes 2 and 4 do not exist) and the Done button of each panel.
    std::array<rt::CommandButton*, 11> Command35{};
    std::array<rt::CommandButton*, 11> Command91{};
    std::array<rt::CommandButton*, 3> Command50{};  // "&Valve Sizing": shows Frame8
    rt::CommandButton* Command69 = nullptr;         // "Graphing": shows Frame16
    rt::CommandButton *Command8 = nullptr, *Command27 = nullptr;  // carburettor size
    rt::CommandButton *Command54 = nullptr, *Command3 = nullptr, *Command4 = nullptr;  // mass air flow
    rt::CommandButton *Command82 = nullptr, *Command88 = nullptr;  // VE and RPM from the mass air flow
    // Airflow conversion and estimates, horsepower estimates, runner lengths, air
    // filter, alcohol, VE and BSFC.
    rt::CommandButton *Command1 = nullptr, *Command6 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                      *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr,
                      *Command9 = nullptr, *Command28 = nullptr, *Command14 = nullptr, *Command24 = nullptr,
                      *Command26 = nullptr, *Command65 = nullptr, *Command99 = nullptr;
    std::array<rt::CommandButton*, 9> CommandF2{};  // the header buttons
    // The text reports of the "Mass Air Flow" panel: A/F, BSFC, RPM and dyno.
    rt::CommandButton *Command36 = nullptr, *Command38 = nullptr, *Command42 = nullptr, *Command123 = nullptr;
    rt::CommandButton* subend = nullptr;

    rt::Label* Label7 = nullptr;     // help label
    rt::Image* Image1 = nullptr;     // the program's logo
    rt::TextArea* Text78 = nullptr;  // report box

    // ---- window members
    double Stoich_AFR = 14.7;  // of the fuel chosen on the fuel-type panel
    int16_t Print_Font_Size = 10;
    QString Duty_Cycle_Warning;
    QString Pulse_Width_Warning;
    double Max_Graph_Lift = 0;
    int16_t Flow_Filter_Index = 0;
    int16_t Last_Flow_Graph = 0;
    double Vacuum_At_WOT = 0;  // the last "Vac @ WOT" read
    // T and P of the last mass-air reading (before any, those of the shared values).
    airflow::Inlet_Air Inlet{};
    bool Inlet_Read = false;
    // The ranges of the last mass-air or dyno report.
    double Group_Start = 0, Group_End = 0, Group_Step = 0;
    double VE_Start = 0, VE_End = 0, VE_Step = 0;
    double Column_Start = 0, Column_End = 0, Column_Step = 0;

    // ---- panels: where later buttons go
    // The grid of a panel's own buttons (under its boxes, above its Done button).
    // A panel's buttons sit at fixed cells; cells not used here stay free.
    QGridLayout* Panel_Buttons(rt::Frame* Panel) const;
    // Adds a button at a cell of a panel's button grid.
    rt::CommandButton* Panel_Button(rt::Frame* Panel, int Row, int Column, const QString& Name,
                                    const QString& Caption, const QString& Description, rt::Event Click);
    // The column of calculation buttons at the right of the main screen.
    QGridLayout* Calculation_Buttons() const { return calc_buttons_; }

    // ---- window events and shared procedures
    void Command35_Click(int Index);
    void Command91_Click(int Index);
    void Command50_Click(int Index);
    void Command69_Click();
    void Option7_Click(int Index);
    void subend_Click();
    void Form_MouseMove();  // the mouse over the window or a frame that hides the help label
    // Shows the help label with Text (an empty text keeps the caption it has).
    void Show_Help_Label(const QString& Text);
    // Report_Text += Report_Trailer; the box shows it without markers and takes the focus.
    void Show_Report();

    // ---- the boxes (air_fuel_boxes.cpp)
    void Load_Intake_Stems();
    void Load_Exhaust_Stems();
    void Combo1_LostFocus();
    void Combo2_LostFocus();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Text12_LostFocus();
    // The air/fuel ratio of Text30 by the lambda rule, into Air_Fuel_Ratio; the
    // box is left as typed. Raises when the box holds no number.
    void Read_Air_Fuel_Ratio();

    // ---- carburettor and mass air flow (air_fuel_carb.cpp)
    void Command8_Click();   // "Carb Size"
    void Command27_Click();  // "Carb Size w BP"
    void Command54_Click();  // "Calculate"
    void Command3_Click();   // "kg/s > lbs/hr"
    void Command4_Click();   // "Fuel lbs/hr > Air lbs/hr"
    // Reads engine size, speed, boost, VE, air/fuel ratio, inlet temperature and
    // barometer into the shared values, in this order, and gives T and P. The
    // first box that holds no number ends the reading: it and the later values
    // keep their contents, and T and P are those of the previous reading.
    airflow::Inlet_Air Read_Mass_Air_Inputs();

    // ---- main-screen estimates and the header panel (air_fuel_estimates.cpp)
    void Command1_Click();   // "Convert &Airflow"
    void Command6_Click();   // airflow estimates: Pro Stock style
    void Command15_Click();  // racing-only engine
    void Command16_Click();  // street engine
    void Command17_Click();  // horsepower estimates: Pro Stock style
    void Command18_Click();  // racing-only engine
    void Command19_Click();  // street engine
    void Command20_Click();  // magazine formula
    void Command9_Click();   // "&Intake Len"
    void Command28_Click();  // "I&ntake Len"
    void Command14_Click();  // "F&ilter Size" (paper)
    void Command24_Click();  // "Filte&r Size" (foam)
    void Command26_Click();  // "&Gas -> Alcohol"
    void Command65_Click();  // "Estimate VE"
    void Command99_Click();  // "Estimate BSFC"
    void Command82_Click();  // "Calculate VE"
    void Command88_Click();  // "Calculate RPM"
    void CommandF2_Click(int Index);
    void Header_Tube_Length();
    void Header_Tube_Length_HP();
    void Header_Tube_Diameter();
    void Header_Tube_Diameter_Torque();
    void Header_Tube_Diameter_Flow();
    void Header_Affected_RPM();
    void Collector_Min_Length();
    void Exhaust_System_Airflow();
    void Header_Peak_Torque_RPM();

    // ---- text reports of the "Mass Air Flow" panel (air_fuel_reports.cpp)
    void Command36_Click();   // "Text Rep A/F"
    void Command38_Click();   // "Text Rep BSFC"
    void Command42_Click();   // "Text Rep RPM"
    void Command123_Click();  // "Text Rep Dyno"
    // The chosen report size (element of Option8).
    int Report_Size() const;

    // ---- fuel injection (air_fuel_efi.cpp)
    void CommandF3_Click(int Index);
    void Injector_Size_From_HP();
    void Max_HP_From_Injectors();
    void Fuel_Pressure_Change();
    void Needed_Fuel_Pressure();
    void Estimate_Fuel_Flow();
    void Throttle_Body_Flow();
    void Pulse_Width_From_Duty_Cycle();
    void Duty_Cycle_From_Pulse_Width();
    void Injector_Size_From_Duty_Cycle();
    void Injector_Size_From_Pulse_Width();
    void Show_Injector_Flows();

    // Writes a result: Fmt(Value) when it was computed and lies in the box's
    // domain, else an empty box (a box that takes typing, which other buttons read
    // as an input, keeps its text). A figure the box cannot show makes the step
    // running say its message (once a press): what to change.
    static bool Show_Result(rt::TextBox* Box, bool Ok, const double& Value, QString (*Fmt)(double));
    // Works out a result for its box: Target takes the figure only when the box
    // shows it (Show_Result); otherwise Target keeps what it held.
    template <class F>
    static bool Result(rt::TextBox* Box, double& Target, F&& Expr, QString (*Fmt)(double)) {
        double v = 0;
        const bool ok = rt::Set(v, std::forward<F>(Expr));
        if (!Show_Result(Box, ok, v, Fmt)) return false;
        Target = v;
        return true;
    }
    // Says the message of the step running (once a press), for a result that
    // cannot be worked out; returns false.
    static bool Refuse_Result();

    // ==== valve geometry and the valve report header (airflow/valves/) ====
    // The entries as the header read them last (inches unless the window works in mm).
    double Intake_Valve_Dia = 0, Intake_Stem_Dia = 0, Intake_Throat = 0;
    double Exhaust_Valve_Dia = 0, Exhaust_Stem_Dia = 0, Exhaust_Throat = 0;
    double Degree_TDC = 0, User_DC = 0, First_Intake_Lift = 0;
    // pi x (D / 2)^2 x valves, and the throat flow areas of the cylinder, stems deducted.
    double Intake_Valve_Area = 0, Intake_Throat_CSA = 0, Exhaust_Throat_CSA = 0;
    // The seats as Get_Intake_Seat and Get_Exhaust_Seat read them.
    airflow::Valve_Seat Intake_Seat{}, Exhaust_Seat{};
    // The last seat-area call (either side): working values and results.
    double Seat_Slant_Height = 0, Seat_Area_Low_Lift = 0, Seat_Area_High_Lift = 0;
    double Seat_Flow_Area = 0, Seat_Curtain_Area = 0;
    // How the throat entries are meant: the first chosen element of Option1.
    airflow::Throat_Entry Throat_Entry_Mode() const;
    // Reads the valve, stem, throat, engine and cam entries, computes the valve and
    // throat areas and the seats, and starts Report_Text with the valve header.
    void Write_Valve_Header();
    // RPM from the "Valve - Cam Details" panel (Text66), then Write_Valve_Header.
    void Write_Valve_Header_RPM();
    void Get_Intake_Seat();
    void Get_Exhaust_Seat();
    // Seat_Flow_Area and Seat_Curtain_Area at Lift (a seat angle of 0 keeps them).
    void Intake_Seat_Area(double Lift);
    void Exhaust_Seat_Area(double Lift);
    // ==== end of valve geometry ====

    // ==== flow bench (airflow/flowbench/) ====
    double Test_Pressure = 0, Ideal_Flow_Per_Sq_In = 0;  // inches of water; CFM per sq. in.
    double Graph_Throat_Area = 0;  // of one valve of the side of the last lift graph
    int16_t Curve_Started = 0, Saved_Grid_Lines_X = 0, Saved_Grid_Lines_Y = 0;
    rt::CommandButton *Command66 = nullptr, *Command33 = nullptr, *Command51 = nullptr, *Command95 = nullptr;
    std::array<rt::CommandButton*, 2> Command61{}, Command62{}, Command72{};  // intake, exhaust
    rt::CommandButton *Command63 = nullptr, *Command64 = nullptr;
    rt::CommandButton *Export_Flow_Data = nullptr, *Read = nullptr;
    void Command66_Click();  // "Clear Fields"
    void Command33_Click();  // "&Calculate"
    // Intake_MCSA and Exhaust_MCSA from their boxes, or by default from the valves.
    void Default_Port_MCSA();
    void Command51_Click();  // "Text Report"
    void Command95_Click();  // "Text Report 2"
    void Write_Intake_Valve_Header();
    void Command61_Click(int Index);  // discharge coefficient graphs
    void Command62_Click(int Index);  // velocity graphs
    void Command72_Click(int Index);  // CFM per square inch graphs
    void Command63_Click();           // "Graph CFM"
    void Command64_Click();           // "Graph Plus"
    void Export_Flow_Data_Click();
    void Read_Click();
    // The number of a table cell, empty when it holds none.
    std::optional<double> Flow_Cell(const rt::TextBox* Cell) const;
    // ==== end of flow bench ====

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Where a panel lies over the main screen: across the whole window, at its
    // right, in its middle or at its left; always from the top.
    enum class Panel_Place { Whole_Width, Right, Middle, Left };
    // A frame whose boxes a builder lays out; a panel also has its button grid.
    struct Panel_Parts {
        rt::Frame* Frame = nullptr;
        rt::Grid_Builder Boxes;
        QGridLayout* Buttons = nullptr;
        Panel_Place Place = Panel_Place::Whole_Width;
    };
    std::vector<Panel_Parts> panels_;
    Panel_Parts& Add_Panel(rt::Frame** Member, const QString& Name, const QString& Caption, Panel_Place Place,
                           int Done_Index);
    // Frame captions in the window's bold caption font; the controls inside keep
    // the font they have.
    void Set_Caption_Fonts();
    // A shown panel at the right reaches left to the edge of the main-screen
    // column it would cut (what it covers is the window's covering's). Run once
    // the panels shown and their places are settled.
    void Widen_Right_Panels();
    void Widen_Later();
    bool widen_pending_ = false;
    // The columns of the main screen: a panel at the right covers whole columns.
    std::vector<QWidget*> screen_columns_;
    const Panel_Parts* Parts_Of(const rt::Frame* Frame) const;
    void Build();
    void Build_Main_Screen();
    void Build_Panels();
    void Build_Boxes();       // air_fuel_boxes.cpp
    // The two tables: headings and first rows with the window, the other rows by Tables().
    struct Table_Parts {
        QGridLayout* Grid = nullptr;
        std::array<std::array<rt::TextBox*, 32>*, 4> Columns{};
        const char* const* Names = nullptr;
        const char* const* Lifts = nullptr;   // first column's text, rows 0-15 of either side
        const char* const* Second = nullptr;  // second column's text, rows 0-31
    };
    void Build_Table(rt::Frame* Panel, const char* const* Captions, Table_Parts& Parts);
    void Build_Table_Row(const Table_Parts& Parts, int Row);
    std::array<Table_Parts, 2> tables_{};
    Table_Columns cells_{};
    bool tables_done_ = false;
    void Build_Choices();     // air_fuel_boxes.cpp: options, checks, lists
    void Build_EFI_Buttons(); // air_fuel_efi.cpp
    void Build_Mass_Air_Buttons();  // air_fuel_carb.cpp
    void Build_Estimate_Buttons();  // air_fuel_estimates.cpp
    void Build_Report_Buttons();    // air_fuel_reports.cpp
    void Build_Flow_Bench_Buttons();  // flowbench/air_fuel_flow_bench.cpp
    void Mass_Air_Text_Report(int Kind);
    // The builder of a frame's boxes (main-screen frames and panels).
    rt::Grid_Builder& Boxes_Of(rt::Frame* Frame);
    QGridLayout* calc_buttons_ = nullptr;

    // ---- port and valve sizing: the panels "Valve Mach Sizing / Helmholtz Tuning",
    // "Calculators" and "Port Flow / CSA" (airflow/ports/port_sizing_panels.cpp and
    // airflow/ports/port_flow_panel.cpp; the arithmetic in airflow/ports/*.h)
public:
    std::array<rt::CommandButton*, 12> CommandF7{};   // Mach sizing and Helmholtz tuning
    std::array<rt::CommandButton*, 10> CommandF10{};  // the port calculators
    rt::CommandButton *Command57 = nullptr, *Command60 = nullptr;  // "&Calculate - Text", "&Graph"
    // 0 the text report, 1 compute only, 2 to 13 draw the graph kind (mode - 2).
    int16_t Port_Flow_Mode = 0;
    airflow::ports::Choke_Values Choke{};      // the choke header's quantities and minimum lifts
    airflow::ports::Port_Flow_Row Flow_Row{};  // the last row of the lift table
    double Graph_Base_VE = 0;                  // the main screen's VE when "&Graph" was pressed
    airflow::ports::Panel_Work Port_Work{};
    void Build_Port_Sizing();
    void Build_Port_Flow_Buttons();
    void CommandF7_Click(int Index);
    void Calc_Valve_Mach();
    void Calc_Mach_RPM();
    void Calc_Mach_Lift();
    void Calc_Mach_Valve_Diameter();
    void Calc_CSA_Mach();
    void Calc_CSA_From_Velocity();
    void Calc_CD_Mach();
    void Graph_CD_Mach();
    void Graph_CD_Velocity();
    void Calc_Helmholtz_RPM();
    void Calc_Helmholtz_Length();
    void Graph_Helmholtz_Length();
    void CommandF10_Click(int Index);
    void Calc_Port_CSA();
    void Calc_Port_Average_CSA();
    void Calc_Port_FPS();
    void Calc_Port_CFM();
    void Calc_Port_CSA_From_Flow();
    void Calc_Port_Taper();
    void Calc_Taper_Length();
    void Calc_Taper_Large_End();
    void Calc_Port_Volume();
    void Calc_Port_Length();
    void Command57_Click();
    void Command60_Click();
    // Reads "RPM Max HP", writes the valve header and the choke lines into
    // Report_Text and sets Choke (its minimum lifts in modes 0 and 1 only).
    void Write_Choke_Header();
    // The choke header and the lift table: in mode 0 the report with its closing
    // tables, shown; in mode 1 the rows only (the last one into Flow_Row).
    void Port_Flow_Table();
    // The table's inputs as the choke and valve headers left them.
    airflow::ports::Port_Flow_Inputs Port_Flow_Inputs_Now() const;
    // "Text Rep Dyno" with "Single Grouping": the sheet at the entered speed on the
    // valve and choke headers (air_fuel_reports.cpp).
    void Dyno_Single_Speed_Report(const airflow::Dyno_Report& Engine);

public:
    // ---- the cam and port analysis (airflow/analysis/): its buttons, the graph
    // kinds, the checkpoint sort and "Calculate" of the lift / duration table
    std::array<rt::OptionButton*, 15> Option6{};  // the graph kind of the analysis
    rt::CommandButton *Command52 = nullptr, *Command53 = nullptr, *Command87 = nullptr, *Command92 = nullptr,
                      *Command46 = nullptr, *Command67 = nullptr, *Command68 = nullptr;
    std::array<rt::CommandButton*, 2> Command71{};   // "Port Time Area 2", "Just Cam Lift"
    std::array<rt::CommandButton*, 3> Command111{};  // "Just Cam Spec", "Just Cam Spec2", "Just Cam Cam"
    int16_t Analysis_Mode = 0;   // 1 port time-area table ... 6 cam and valve lift per point
    int16_t Graph_Request = 0;   // 0 report, 51 new graph, 52 curves added
    double Intake_Profile_Start = 0, Exhaust_Profile_Start = 0, Profile_Offset = 0;
    std::array<double, 28> Lift_Checkpoints{};
    double Ms_Per_Degree = 0;
    void Build_Analysis();        // the controls and their handlers
    void Command52_Click();       // "Port Time Area"
    void Command71_Click(int Index);
    void Command111_Click(int Index);
    void Command87_Click();       // "Set Lift Table"
    void Command92_Click();       // "Done": hides the checkpoint table and sorts it
    void Command53_Click();       // "&Done": runs the analysis
    void Command46_Click();       // "Calculate": the time-port areas
    void Command67_Click();       // "Graph"
    void Command68_Click();       // "Graph Plus"
    // The selected graph kind (element of Option6), -1 when none.
    int Analysis_Graph_Kind() const;
};
