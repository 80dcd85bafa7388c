// The compression-gauge window: cranking pressure a gauge would read, dynamic
// compression ratio and octane requirement from the engine and the weather,
// the same relations backwards, and its graphs.
//
// Handlers are defined by topic:
//   compression_gauge_window.cpp  build, loading, help line, Quit, Combo1
//   gauge_model.cpp               the cranking-pressure model and the metric switch
//   gauge_buttons.cpp             the eight calculation buttons
//   gauge_graphs.cpp              "Graph First", "Graph +1" and the fifteen graph kinds
// The arithmetic itself is in engine/cranking_pressure.h.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include <optional>

#include "engine/cranking_pressure.h"
#include "grapher/plotting.h"
#include "runtime/form.h"

namespace units { struct Change; }

class Form12 : public rt::Form {
    Q_OBJECT
public:
    Form12();
    void Form_Load() override;

    // The k-exponent of the pressure graphs, chosen in "k - exponent" (Combo1).
    double Base_Exponent = 0;
    // 1: the "DOS" variant of the calculation (dry-air inlet pressure, gauge reading above it).
    int16_t DOS_Flag = 0;

    // ---- frame "Engine / Weather Details"
    rt::TextBox *Text1 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text22 = nullptr, *Text17 = nullptr,
                *Text36 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr, *Text33 = nullptr,
                *Text37 = nullptr, *Text34 = nullptr, *Text35 = nullptr, *Text6 = nullptr, *Text2 = nullptr,
                *Text45 = nullptr, *Text46 = nullptr, *Text5 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
                *Text12 = nullptr, *Text7 = nullptr, *Text11 = nullptr;
    rt::TextBox* Text10 = nullptr;  // "Crank Angle"
    rt::TextBox* Text13 = nullptr;  // the user's axis limit of the graphs
    rt::Frame* Frame1 = nullptr;

    // ---- buttons
    rt::CommandButton *Command18 = nullptr, *Command8 = nullptr, *Command19 = nullptr, *Command9 = nullptr,
                      *Command7 = nullptr, *Command10 = nullptr, *Command1 = nullptr, *Command2 = nullptr,
                      *Command6 = nullptr, *Command5 = nullptr;
    rt::CommandButton* subend = nullptr;  // "&Quit"

    // ---- switches and the graph choice
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "IC PSI - DOS"
    rt::CheckBox* Check3 = nullptr;  // "Use PSI / Hg Limit [CR]"
    std::array<rt::OptionButton*, 15> Option1{};
    rt::ComboBox* Combo1 = nullptr;  // "k - exponent"
    rt::Label* Label7 = nullptr;     // help line
    rt::Image* Image1 = nullptr;     // logo

    // ---- working values of one calculation
    double Crank_Radius = 0;
    double IVC_Crank_Angle = 0;   // degrees after top dead centre of the intake stroke
    double Dynamic_Stroke = 0;    // piston travel from the top at intake closing
    double Actual_Stroke = 0;     // top to bottom with the pin offset
    double Swept_Volume = 0;      // area x actual stroke / 0.061023744
    double IVC_Volume = 0;        // area x dynamic stroke / 0.061023744
    double Clearance_Volume = 0;
    double Inlet_Pressure = 0;    // psi, or the window's metric pressure unit

    // ---- graph values
    double IVC_Angle = 0;         // intake closing of the point drawn / of the CGP/BP graph
    int16_t Baro_In_Hg = 0;       // 1: the CGP/BP graph's barometer in inches of mercury
    int16_t Octane_Graph = 0;     // 1 while the CGP/Cam routines draw the octane
    int16_t Curve_Started = 0;    // 1 once the curve being drawn has its first point
    // The points of the curve drawn last, in data units (what went to the plot).
    std::vector<cg::Point> Last_Curve;

    // ---- the model (gauge_model.cpp)
    void Read_Inputs();
    // False when the humidity gives no vapour pressure (said): no inlet pressure
    // of the DOS variant follows from it.
    bool Calc_Vapor_Pressure();
    void Calc_Inlet_Pressure();
    void Calc_IVC_Volume();
    void Calc_Cranking_Pressure();
    void Calc_CR_From_Gauge();
    void Attach_Units();
    void Check1_Click();
    void Combo1_Click();

    // ---- buttons (gauge_buttons.cpp)
    void Command18_Click();
    void Command8_Click();
    void Command19_Click();
    void Command9_Click();
    void Command7_Click();
    void Command10_Click();
    void Command1_Click();
    void Command2_Click();
    void subend_Click();

    // ---- graphs (gauge_graphs.cpp)
    void Command6_Click();  // "Graph First"
    void Command5_Click();  // "Graph +1"
    int Selected_Graph() const;
    // Starts the graph of a kind with its first curve, or adds a curve of that
    // kind to the graph shown.
    void Draw_Kind(int kind, bool new_graph);
    void Start_DCR_Graph();
    void Plot_DCR_Curve();
    void Start_CR_Graph();
    void Plot_CR_Curve();
    void Start_CGP_Cam_Graph();
    void Plot_CGP_Cam_Curve();
    void Start_CGP_Baro_Graph();
    void Plot_CGP_Baro_Curve();
    void Start_IVC_Baro_Graph();
    void Plot_IVC_Baro_Curve();
    void Start_IVC_CR_Graph();
    void Plot_IVC_CR_Curve();
    void Start_CGP_IVC_Graph();
    void Plot_CGP_IVC_Curve();
    void Start_CGP_VE_Graph();
    void Plot_CGP_VE_Curve();
    void Crank_Angle_Limits();
    void Begin_Pressure_Graph(const char* Axis, const char* Legend);
    void Start_Cylinder_Pressure_Graph();
    void Start_Piston_Pressure_Graph();
    void Start_Turning_Force_Graph();
    void Plot_Pressure_Force_Curve();

private:
    cg::Engine Engine_Now() const;
    void Show_Octane(double Gauge);
    // True when the rod is longer than the crank radius plus the pin offset (the
    // piston has a top and a bottom); else says so and gives false.
    bool Rod_Turns() const;
    // True when the compression ratio CR is above 1 (a clearance volume above 0);
    // else says "Comp Ratio must be greater than 1" and gives false.
    bool Ratio_Above_One(double CR) const;
    // The same for the dynamic compression ratio D: "Dynamic CR must be greater than 1".
    bool Dynamic_Ratio_Above_One(double D) const;
    // True when the inlet pressure of the last Calc_Inlet_Pressure is above 0 (the
    // barometer above 0, above the vapour pressure in the DOS variant); else says
    // which and gives false.
    bool Inlet_Above_Zero() const;
    // Whether the graph kind (an element of Option1) is drawn from "Comp Ratio".
    static bool Uses_Ratio(int Kind);
    // True unless the kind is drawn from a ratio (the box's, or the one held when
    // the box holds no number) not above 1, which is said.
    bool Ratio_Fits(int Kind) const;
    // True when a gauge reading G can be reached from the inlet pressure of the
    // last Calc_Inlet_Pressure: an inlet pressure above 0 and a reading above it
    // (above 0 in the DOS variant, whose reading is counted from the inlet
    // pressure). Else says why no Result (the word the message names: "Compression
    // Ratio", "Intake Closing") gives the reading, and gives false.
    bool Reading_Reachable(double G, const char* Result) const;
    // Draws the points as the curve being drawn (the graph's green first curve or
    // the curve "Graph +1" added) and keeps them as the last curve.
    void Draw(const std::vector<cg::Point>& points);
    // The common steps of a first graph: scales, clear, grid, titles, captions, labels.
    void Begin_First_Graph(const Graph_Frame& g);
    std::optional<Curve> Pen_;
    // What the last calculation could compute (a failed value leaves its boxes empty).
    bool Inlet_Ok_ = false, Swept_Ok_ = false, IVC_Ok_ = false;
};

// The intake closing as "Intake Close DCR" shows it: below 1 degree with five
// decimals, from 1 on with one to three.
QString Fmt_Intake_Close(double Value);

