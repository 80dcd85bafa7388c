// The displacement window: engine size from bore, stroke and cylinders, the
// closed-form engine dimensions, piston position with a pin offset, the metric
// switch, and the controls of the piston-motion tables and graphs that share it.
//
// Its members are defined by topic:
//   displacement_window.cpp  the window, its build, reading the boxes, the derived
//                            values, "&Engine Size", Quit, the help line and the report box
//   engine_formulas.cpp      the solver buttons (bore, stroke, rod, RPM, deck, HP, ratios, bearing)
//   piston_position.cpp      piston travel, crank degrees for a travel, the equal-speed crank angle
//   displacement_metric.cpp  the "Metric" box and the unit conversion
//   piston_tables.cpp        the five crank-angle tables in the report box
//   piston_graphs.cpp        "Graph First", "Graph +1" and the graph range
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/show_result.h"
#include "engine/engine_geometry.h"
#include "engine/piston_motion.h"
#include "runtime/form.h"

namespace units { struct Change; }

class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();
    void Form_Load() override;

    // A window named as this one that holds only the controls the appearance
    // settings compare with (Frame1, Text1 with its caption Label1(1), Option1(1),
    // the help line Label7 and Command1), each built as this window builds it:
    // it shows what a newly loaded window would show, without building the rest.
    static std::unique_ptr<rt::Form> Look_Reference_Controls();

    // ---- engine-geometry boxes (the caption of each is in the build)
    rt::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
                *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
                *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
                *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr,
                *Text21 = nullptr, *Text22 = nullptr, *Text24 = nullptr, *Text25 = nullptr, *Text26 = nullptr,
                *Text27 = nullptr, *Text28 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr,
                *Text33 = nullptr, *Text34 = nullptr, *Text39 = nullptr, *Text40 = nullptr, *Text41 = nullptr,
                *Text47 = nullptr, *Text48 = nullptr;
    // The report box of the piston-motion tables; when shown it covers the window.
    rt::TextArea* Text38 = nullptr;

    rt::Frame* Frame1 = nullptr;
    // Engine size and the formula buttons (the column at the right).
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                      *Command11 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command14 = nullptr,
                      *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command16 = nullptr;
    // Piston position, ratios, bearing speed and crank angle (the row below the frame).
    rt::CommandButton *Command24 = nullptr, *Command25 = nullptr, *Command26 = nullptr, *Command10 = nullptr,
                      *Command22 = nullptr, *Command23 = nullptr;
    rt::CommandButton* subend = nullptr;
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // the program's logo

    // ---- piston-motion tables and graphs: placed here, their handlers are theirs
    rt::CommandButton *Command12 = nullptr, *Command13 = nullptr, *Command17 = nullptr, *Command18 = nullptr,
                      *Command19 = nullptr, *Command20 = nullptr, *Command21 = nullptr;
    rt::CheckBox *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    rt::Label* Graph_Label = nullptr;            // "Graph", above Option1
    // The graph to draw, in the order shown. Reach a button by the program's
    // element number (its Index) through Option1_Element.
    std::array<rt::OptionButton*, 26> Option1{};
    // Element n of the option array Option1 (0 "Vel" to 23 "CVC-PD", and the two
    // further "Vel" buttons 100 and 101), or nullptr when there is none.
    rt::OptionButton* Option1_Element(int element) const;
    std::array<rt::OptionButton*, 3> Option2{};   // range of the crank-angle axis

    // The second rod length of the piston-travel comparison; read from Text17.
    double Rod_Length_2 = 0;

    // ---- engine size and the shared procedures of the window
    // "&Engine Size": public, the engine catalogue calls it after filling Text1 to Text4.
    void Command1_Click();
    // Reads the boxes into the shared values (with the stroke and rod limits).
    // Without the bore: the deck solves, which work from the stroke, the rod and
    // the heights alone (their refresh shows the bore's figures of the bore held).
    void Read_Inputs(bool With_Bore = true);
    // Fills the boxes that hold shared engine values (bore, stroke, rod, offset,
    // cylinders, RPM, size, power, deck clearance, port, VE, ratio) from those values,
    // as the window's menu command does before it shows the window.
    void Fill_From_Shared();
    // True once the boxes were filled from the shared values or the window's menu
    // command opened it: they then hold those values or what the user typed, no
    // longer only their sample texts.
    bool Boxes_Filled = false;
    // Recomputes the derived dimensions and writes them into their boxes.
    // Deck_From_Parts: the block deck height is the sum of its parts again (false
    // after a button that solved one deck figure from the others: they agree, and
    // the bore's ratios and piston area, which such a solve does not read, stay).
    void Show_Derived_Values(bool Deck_From_Parts = true);
    // One figure of the derived dimensions: its box, whether its formula
    // succeeded, and the figure.
    struct Derived_Figure {
        rt::TextBox* Box;
        bool Ok;
        double Value;
    };
    // The derived dimensions of the shared values as they stand (nothing shown).
    std::vector<Derived_Figure> Derived_Figures(bool Deck_From_Parts = true) const;
    // A solved dimension: Figure (Ok when its formula succeeded) goes into Target
    // and shows in Box only when Box can show it and every derived dimension that
    // could be shown before still can with it; else the step says Change (no
    // figure, or none above 0) or Too_Small (a figure too small for its box or for
    // a dimension derived from it) and nothing changes. With Also, a second
    // dimension solved with it (bore and stroke) is taken or refused with it.
    struct Solved {
        rt::TextBox* Box;
        double* Target;
        double Figure;
        QString (*Fmt)(double) = nullptr;
    };
    bool Take_Solved(bool Ok, std::initializer_list<Solved> Figures, const QString& Change, const QString& Too_Small,
                     bool Deck_From_Parts = true);
    // Crank radius, degrees-to-radians factor and the crank-rod 90 degree angle
    // of the shared stroke and rod length. Raises when they cannot be computed.
    engine::Crank_Constants Set_Crank_Constants() const;

    // ---- engine formulas
    void Command2_Click();   // "&Bore"
    void Command3_Click();   // "&Stroke"
    void Command4_Click();   // "&C Bore Stroke"
    void Command11_Click();  // "Bore Stroke"
    void Command5_Click();   // "Rod &Length"
    void Command6_Click();   // "Max RP&M"
    void Command14_Click();  // "MPS - Stroke"
    void Command7_Click();   // "&Deck Height"
    void Command8_Click();   // "&Piston Comp"
    void Command9_Click();   // "Piston &Deck"
    void Command16_Click();  // "HP &Increase"
    void Command22_Click();  // "B&ore Stroke Ratio"
    void Command23_Click();  // "Ro&d Stroke Ratio"
    void Command26_Click();  // "B&earing Speed"

    // ---- piston position
    void Command24_Click();  // "Piston Tra&vel"
    void Command25_Click();  // "Crank De&grees"
    void Command10_Click();  // "Crank Angle"

    // ---- metric switch
    void Check1_Click();
    // Converts the boxes that the unit switch cannot convert by their kind alone.
    // Lists the window's boxes and their kind of unit with the unit switch.
    void Attach_Units();

    // ---- piston-motion tables (piston_tables.cpp)
    void Command17_Click();  // "Crankpin Force"
    void Command18_Click();  // "Crankpin Load"
    void Command19_Click();  // "&Piston Vel/Trv"
    void Command20_Click();  // "Piston &Vel"
    void Command21_Click();  // "Piston T&rv"
    // Not 0 while a graph button runs a table: its rows are plotted in the curve
    // colour (Plot_Red, Plot_Green, Plot_Blue), no report box and no warning shown.
    int Graph_Mode = 0;
    // The selected graph kind: the element number of the checked Option1 button, -1 for none.
    int Graph_Kind() const;
    // The values of the last row of the last table run (velocity, forces, the
    // angle of maximum velocity ...), read by the graph buttons.
    piston::Table_Output Last_Table;
    // Clearance volume in cc of the volume-change graphs (kinds 22, 23).
    double Clearance_Volume_CC = 0;

    // ---- piston-motion graphs (piston_graphs.cpp)
    void Command12_Click();  // "Graph First": a new graph of the selected kind
    // "Graph +1": one more curve of the selected kind on the graph shown. Public:
    // other windows fill Text1, Text3, Text4, Text5, select a kind and call it.
    void Command13_Click();
    // Graph_XLow and Graph_XHigh from the range choice Option2.
    void Set_Graph_X_Range();
    double Saved_Every_X_Degrees = 0, Saved_Start_Degrees = 0, Saved_End_Degrees = 0;
    // Runs a table over the given range in graph mode without touching the degree
    // boxes: the probes and the curves of the graph buttons. Plot draws its rows.
    piston::Table_Output Run_Table_Range(piston::Table_Output (*Table)(const piston::Table_Input&), double Step,
                                         double Start, double End, bool Plot);

    // ---- window events
    void subend_Click();  // "&Quit"
    void Form_MouseMove();
    void Frame1_MouseMove();

protected:
    void Surface_Resized() override;

private:
    void Build();
    void Place_Report_Box();
    // The boxes and switches of the crank-angle tables, read afresh.
    piston::Table_Input Crank_Table_Input();
    // Runs a table: reads the boxes, keeps its last row, then shows the report
    // (or, in graph mode, plots its points).
    void Run_Crank_Table(piston::Table_Output (*Table)(const piston::Table_Input&));
    // False when a box a table reads holds a number beyond every figure (said).
    bool Table_Inputs_Are_Figures();
    // Beyond: what to lower when forces of some rows are beyond every figure
    // (said after the report shows).
    void Finish_Table(const piston::Table_Input& in, const piston::Table_Output& out, bool Is_Force_Table, bool Plot,
                      const QString& Beyond);
    // The degree boxes written back after a graph; a value whose five-decimal
    // text would change it keeps the text the user typed.
    void Restore_Degree_Boxes(const QString& Step, const QString& Start, const QString& End);

};
