// The compression-ratio window: the static compression ratio of one cylinder from
// the engine's geometry and the volumes above the piston at top dead centre, the
// solvers for one volume at a time, the dish calculator, the metric switch, the
// horsepower estimate of a new ratio, the ratio graphs and the five charts.
//
// Handlers are defined by topic:
//   compression_ratio_window.cpp  build, loading, help, report box, Quit, "C&R"
//   cr_solvers.cpp                volume solvers and the dish calculator
//   cr_metric.cpp                 the "Metric" box
//   cr_graphs.cpp                 "HP I&ncrease" and the three graph buttons
//   cr_charts.cpp                 the five charts
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "common/number_text.h"
#include "common/show_result.h"
#include "engine/compression_ratio.h"
#include "runtime/form.h"

namespace units { struct Change; }

class Form1CR : public rt::Form {
    Q_OBJECT
public:
    Form1CR();
    void Form_Load() override;

    // ---- input boxes (tab order as listed)
    rt::TextBox* Text1 = nullptr;   // Bore
    rt::TextBox* Text3 = nullptr;   // Stroke
    rt::TextBox* Text17 = nullptr;  // Comp Ratio
    rt::TextBox* Text29 = nullptr;  // New CR
    rt::TextBox* Text27 = nullptr;  // HorsePower
    rt::TextBox* Text14 = nullptr;  // Compressed Head Gasket Thickness
    rt::TextBox* Text18 = nullptr;  // Head Gasket Bore Size
    rt::TextBox* Text15 = nullptr;  // Combustion Chamber Vol
    rt::TextBox* Text16 = nullptr;  // Dome/Dish Volume cc
    rt::TextBox* Text21 = nullptr;  // Total Vol
    rt::TextBox* Text10 = nullptr;  // Piston to Deck Clearance
    rt::TextBox* Text20 = nullptr;  // Top Ring Land Diameter
    rt::TextBox* Text19 = nullptr;  // Depth of First Ring
    rt::TextBox* Text22 = nullptr;  // Piston Depth
    rt::TextBox* Text23 = nullptr;  // CC's Poured
    rt::TextBox* Text42 = nullptr;  // Head Gasket Volume - cc
    rt::TextBox* Text43 = nullptr;  // Ring Volume - cc
    rt::TextBox* Text5 = nullptr;   // Dish Bore
    rt::TextBox* Text6 = nullptr;   // Dish Depth
    rt::TextBox* Text7 = nullptr;   // Dish Volume - cc
    rt::TextBox* Text8 = nullptr;   // Bore Bottom Radius

    // ---- result boxes (locked)
    rt::TextBox* Text28 = nullptr;  // HP Increase
    rt::TextBox* Text4 = nullptr;   // Swept / Cylinder Volume
    rt::TextBox* Text44 = nullptr;  // Cylinder Volume - cc
    rt::TextBox* Text2 = nullptr;   // Quench / Squish Clearance
    rt::TextBox* Text9 = nullptr;   // Deck Volume @ TDC
    rt::TextBox* Text46 = nullptr;  // cc per 0.001 Deck
    rt::TextBox* Text45 = nullptr;  // cc per 0.001 Head Gasket
    rt::TextBox* Text11 = nullptr;  // Inch of Deck per cc

    // ---- other controls
    rt::Frame* Frame1 = nullptr;  // "Engine Details"
    rt::Frame* Frame2 = nullptr;  // "Compression Ratio"
    rt::Frame* Frame3 = nullptr;  // "Dish Calculator"
    rt::CheckBox* Check1 = nullptr;  // "Metric"
    rt::CheckBox* Check2 = nullptr;  // "Head Gasket CC"
    rt::CheckBox* Check3 = nullptr;  // "Ring CC"
    rt::CommandButton* Command10 = nullptr;  // "C&R"
    rt::CommandButton* Command11 = nullptr;  // "Chamber &Vol "
    rt::CommandButton* Command12 = nullptr;  // "&Total Vol"
    rt::CommandButton* Command13 = nullptr;  // "CR T&otal Vol"
    rt::CommandButton* Command14 = nullptr;  // "D&ome Vol"
    rt::CommandButton* Command15 = nullptr;  // "Do&me Vol"
    rt::CommandButton* Command17 = nullptr;  // "HP I&ncrease"
    rt::CommandButton* Command1 = nullptr;   // "Graph CR Tot Vol"
    rt::CommandButton* Command4 = nullptr;   // "Graph CC Vol CR"
    rt::CommandButton* Command7 = nullptr;   // "Graph Plus"
    rt::CommandButton* subend = nullptr;     // "&Quit"
    rt::CommandButton* Command6 = nullptr;   // "Chart CR Tot Vol" (typed ratio)
    rt::CommandButton* Command8 = nullptr;   // "Chart CR Tot Vol" (computed ratio)
    rt::CommandButton* Command9 = nullptr;   // "Chart CR CC Vol"
    rt::CommandButton* Command18 = nullptr;  // "CR Dome/Dish Vol"
    rt::CommandButton* Command19 = nullptr;  // "CR Gasket Thick."
    rt::CommandButton* Command20 = nullptr;  // "Gasket Thickness"
    rt::CommandButton* Command2 = nullptr;   // "Dish Volume"
    rt::CommandButton* Command3 = nullptr;   // "Dish Depth"
    rt::CommandButton* Command5 = nullptr;   // "Dish Bore"
    rt::Label* Label7 = nullptr;     // help box
    rt::TextArea* Text38 = nullptr;  // report box
    rt::Image* Image1 = nullptr;     // logo

    // The caption label of a box (by the box's name), or nullptr.
    rt::Label* Caption_Of(const QString& box_name) const;

    // ---- working values, computed afresh at every press
    double Swept_Volume_CC = 0;
    double Deck_Volume_CC = 0;
    double Gasket_Volume_CC = 0;
    double Fillet_Volume = 0;    // set by Dish_Fillet_Volume, cubic length units
    double Chart_Start_CR = 0;   // first ratio of the computed-ratio charts

    // ---- graph members
    int16_t Graph_Kind = 0;      // 1 ratio against total volume, 2 against chamber volume
    int16_t Curve_Started = 0;   // 1 once the curve being drawn has its first point
    // The points of the curve drawn last, in data units (what went to the plot).
    std::vector<cr::Point> Last_Curve;

    // ---- procedures
    void Read_Inputs();
    // True when the bore read is above 0; else says so and gives false. The
    // buttons that add up the clearance volumes ask it before they compute, so a
    // bore of 0 changes no box (the ring land check would cut the land to 0).
    bool Bore_Above_Zero() const;
    // True when the ratio CR is above 1; else says "Comp Ratio must be greater
    // than 1" and gives false: no clearance volume gives it.
    bool Ratio_Above_One(double CR) const;
    // The swept volume, and the clearance volumes over the piston; false when one
    // that the ratio adds up is outside the figures it can take (said), so the
    // button computes nothing from it.
    bool Calc_Swept_Volume();
    bool Show_Cylinder_Figures();
    bool Calc_Clearance_Volumes();
    void Show_Report();
    // False when the fillet radius, cut to a dish depth below 0, is none (said).
    bool Dish_Fillet_Volume();
    // Lists the window's boxes and their kind of unit with the unit switch.
    void Attach_Units();
    // The header of a chart on the computed ratio; false (nothing written) when
    // "C&R" found no ratio.
    bool Chart_Header();
    void Chart_Volume_Rows(double Offset);

    // ---- handlers
    // C&R; true when it found a ratio (the graphs and charts on it go on only then).
    bool Command10_Click();
    void Command11_Click();  // chamber volume
    void Command12_Click();  // total volume
    void Command13_Click();  // ratio from total volume
    void Command14_Click();  // dome volume for a ratio
    void Command15_Click();  // dome volume by pouring
    void Command20_Click();  // gasket thickness
    void Command2_Click();   // dish volume
    void Command3_Click();   // dish depth
    void Command5_Click();   // dish bore
    void Command17_Click();  // horsepower gain
    void Command1_Click();   // graph ratio against total volume
    void Command4_Click();   // graph ratio against chamber volume
    void Command7_Click();   // another curve
    void Command6_Click();   // chart on the typed ratio
    void Command8_Click();   // chart of total volume
    void Command9_Click();   // chart of chamber volume
    void Command18_Click();  // chart of dome volume
    void Command19_Click();  // chart of gasket thickness
    void Check1_Click();     // metric switch
    void Check2_Click();
    void Check3_Click();
    void subend_Click();

protected:
    void Surface_Resized() override;

private:
    void Build();
    void Place_Report_Box();
};
