// The acceleration window: acceleration and top-speed simulation, road
// horsepower and the dyno sheet, with its transmission, graph and nitrous
// screens laid over the main panel and a report box over everything.
#pragma once

#include <QGridLayout>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/form.h"

#include "vehicle/dyno_sheet.h"

struct Acceleration_Inputs;

class Form13 : public rt::Form {
    Q_OBJECT
public:
    Form13();
    void Form_Load() override;

    // ---- window members shared by the calculations
    int16_t Graph_Kind = 0;      // what the next run draws; 0 the text report
    int16_t Curve_Started = 0;   // 0 until the first point of the current curve is drawn
    double Hood_Scoop_Divisor = 0;
    QString Dyno_Graph_Note;

    // ---- main panel Frame1 (inputs and results)
    rt::Frame* Frame1 = nullptr;
    rt::TextBox *Text1 = nullptr, *Text21 = nullptr, *Text49 = nullptr, *Text64 = nullptr, *Text47 = nullptr,
                *Text50 = nullptr, *Text28 = nullptr, *Text41 = nullptr, *Text29 = nullptr, *Text81 = nullptr,
                *Text82 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    rt::TextBox *Text18 = nullptr, *Text12 = nullptr, *Text66 = nullptr, *Text63 = nullptr, *Text69 = nullptr,
                *Text51 = nullptr, *Text67 = nullptr, *Text45 = nullptr, *Text30 = nullptr, *Text31 = nullptr,
                *Text37 = nullptr, *Text42 = nullptr, *Text72 = nullptr;
    rt::TextBox *Text62 = nullptr, *Text48 = nullptr, *Text68 = nullptr, *Text46 = nullptr, *Text65 = nullptr,
                *Text38 = nullptr, *Text70 = nullptr;
    rt::TextBox *Text79 = nullptr, *Text80 = nullptr, *Text77 = nullptr, *Text78 = nullptr, *Text73 = nullptr;

    // ---- graph and dyno sheet screen Frame8 (its boxes and switches)
    rt::Frame* Frame8 = nullptr;
    rt::TextBox *Text40 = nullptr, *Text7 = nullptr, *Text39 = nullptr, *Text3 = nullptr, *Text83 = nullptr,
                *Text84 = nullptr, *Text85 = nullptr;
    rt::CheckBox* Check9 = nullptr;   // "Compact Text Report"
    rt::CheckBox* Check10 = nullptr;  // "Torque NM"
    rt::CheckBox* Check8 = nullptr;   // "Coast G's"
    rt::CommandButton* Command16 = nullptr;  // "Done"
    rt::CommandButton* Command18 = nullptr;  // "Text Report RPM/HP/Torq/BMEP" (dyno sheet)
    std::array<rt::CommandButton*, 12> Command31{};  // the twelve dyno graphs
    rt::CommandButton *Command10 = nullptr, *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
                      *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command20 = nullptr,
                      *Command7 = nullptr, *Command12 = nullptr, *Command30 = nullptr, *Command19 = nullptr;

    // ---- nitrous screen Frame7 (rows "Stage 1" to "Stage 14")
    rt::Frame* Frame7 = nullptr;
    std::array<rt::TextBox*, 14> Text90{};  // "Trans Gear" / "N Stop Time"
    std::array<rt::TextBox*, 14> Text91{};  // "Nitrous HP"
    std::array<rt::TextBox*, 14> Text92{};  // "Nitrous RPM Start" / "Nitrous Start Time"
    std::array<rt::TextBox*, 14> Text93{};  // "Nitrous HP Starting %"
    std::array<rt::TextBox*, 14> Text94{};  // "Nitrous RPM Full" / "Nitrous Full Time"
    rt::CheckBox* Check3 = nullptr;          // "Nitrous"
    rt::CheckBox* Check5 = nullptr;          // "Rear Wheel HP"
    rt::CommandButton* Command9 = nullptr;   // "Done" of the nitrous screen

    // ---- transmission screen Frame10 (element 0 at the top)
    rt::Frame* Frame10 = nullptr;
    std::array<rt::TextBox*, 17> Text22{};  // "Shift - RPM"
    std::array<rt::TextBox*, 17> Text52{};  // "Shift Time"
    std::array<rt::TextBox*, 18> Text2{};   // "Trans Ratio", gears 1 to 18
    std::array<rt::TextBox*, 18> Text32{};  // "Tire Growth"
    std::array<rt::TextBox*, 18> Text13{};  // "Power Loss"
    rt::CommandButton* Command22 = nullptr;  // "Quit" of the transmission screen

    // ---- button rows, help box, logo, report box
    rt::CommandButton *Command23 = nullptr, *Command24 = nullptr, *Command25 = nullptr, *Command26 = nullptr,
                      *Command27 = nullptr, *Command28 = nullptr;  // button row 1
    rt::CommandButton *Command8 = nullptr, *Command14 = nullptr, *Command17 = nullptr, *Command29 = nullptr,
                      *Command13 = nullptr;  // button row 2
    rt::CommandButton *Command11 = nullptr, *Command32 = nullptr;  // button row 3
    rt::CommandButton* subend = nullptr;     // "&Quit"
    rt::CommandButton* Command15 = nullptr;  // "Graph Accel / Dyno / Report"
    rt::CommandButton* Command21 = nullptr;  // "Trans/Shift RPM"
    rt::CheckBox* Check4 = nullptr;          // "Hood Scoop"
    rt::CheckBox* Check7 = nullptr;          // "Show RPS Rate"
    rt::CheckBox* Check6 = nullptr;          // "Throttle Stop"
    rt::CheckBox* Check1 = nullptr;          // "Automatic Trans"
    rt::CheckBox* Check2 = nullptr;          // "Primary Drive"
    rt::Label* Label7 = nullptr;             // help box
    rt::Image* Image1 = nullptr;
    rt::TextArea* Text58 = nullptr;          // report box

    // Reads the primary drive (only while "Primary Drive" is ticked).
    void Get_Primary();
    // Reads the gear train: primary drive, rear gear and the per-gear tables.
    void Get_TRAN();

    // "A&cceleration": the run and its prediction chart.
    void Command25_Click();
    // The nitrous screen's "Done": takes the stage boxes into the stage tables.
    void Command9_Click();
    void Command11_Click();
    // One-shot estimates into the window's output boxes.
    void Command23_Click();  // "&Wheel Torque"
    void Command24_Click();  // "&Aero/Roll Hp"
    void Command28_Click();  // "&Est Frontal Area"
    void Command17_Click();  // "Top Speed HP"
    // "SLR Chart": the starting-line gear ratio chart in the report box.
    void Command32_Click();
    // The dyno sheet: "Text Report RPM/HP/Torq/BMEP", the twelve dyno graphs,
    // "Torq/HP", and the two torque-table tools.
    void Command18_Click();
    void Command31_Click(int Index);
    void Command10_Click();
    void Command8_Click();   // "Shift Torq Data"
    void Command14_Click();  // "DCF Torq Data"
    // Graphs of the run: each draws the run on the grapher by its graph code;
    // "Graph Plus" draws the last graph again over the one shown.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command12_Click();
    void Command20_Click();
    void Command30_Click();
    void Command19_Click();
    // "CVT": the run with a continuously variable transmission, timed.
    void Command13_Click();
    // Road horsepower from the logged speed ("&Road HP") or engine-speed ("R&Oad HP")
    // run, replacing the torque table; the wheel-horsepower chart ("Road HP").
    void Command26_Click();
    void Command27_Click();
    void Command29_Click();
    // The gear train as graph titles (Graph_Title, Graph_Title2).
    void Set_Gear_Titles();
    // Builds the dyno sheet of the torque table (completing its fuel, BSFC and
    // air-flow columns) and, for a dyno graph kind, draws its curve.
    void Build_Dyno_Sheet();
    // Whether the dyno room (Dyno Baro Pressure, Vapor Pressure, Temperature)
    // holds the dry air a table with fuel data needs for its correction factor;
    // if not, says so once and gives false: no sheet and no dyno graph is made.
    bool Dyno_Room_Fits();
    // "Automatic Trans": the converter boxes and their labels follow it.
    void Check1_Click();
    // The run's inputs from the boxes (storing the shared values they feed) and
    // the gear train; the torque table is the shared one.
    Acceleration_Inputs Run_Inputs();
    // Says the messages of a run: its notices, and the message that says what to
    // change as the press's refusal (Run_Message_Refuses).
    void Say_Run_Messages(const std::vector<QString>& Messages);

    void subend_Click();
    void Command15_Click();
    void Command16_Click();
    void Command21_Click();
    void Command22_Click();
    // The report display: trailer appended, markers removed on screen, box shown.
    void Show_Report();

    // What the points a run drew reach: how many, how many within the graph's
    // limits, and the largest figures of each axis.
    struct Run_Extent {
        int Points = 0, Inside = 0;
        double X_Max = 0, Y_Max = 0;
    };

protected:
    void Surface_Resized() override;

private:
    void Place_Report_Box();
    void Build_Button_Rows();
    void Build_Graph_Screen_Buttons(class QGridLayout* grid, int first_row);
    void Build_Nitrous_Screen();
    // A graph of the run: a new graph of the code with its limits and captions,
    // the run (or runs) drawn on it.
    void Graph_Run(int Code);
    // Runs the simulation for the graph kind set, drawing on the graph shown.
    // True when the run ended at an interval of the torque table its RPM
    // sub-steps cannot cross (the press says so once, after its runs).
    bool Draw_Run(Run_Extent* Extent = nullptr);
    // A run none of whose points, or one alone, falls within the graph's limits
    // shows nothing to see: says so, with the figures the run reaches.
    void Say_Outside_The_Graph(const Run_Extent& Extent);
    // The road-horsepower chart of one log, its table and its graph.
    void Road_HP(bool By_RPM);
    // The help box: a control's text shown while the mouse is over it; frames and
    // the window background hide it.
    void Set_Help(QWidget* w, const QString& text);
    void Hides_Help(QWidget* w);
    QHash<QObject*, QString> help_;
    // The dyno sheet's row values kept from one sheet to the next (the graphs plot
    // the last value of a quantity for a row without it).
    Dyno_Row_Values dyno_values_;
    QSet<QObject*> hides_help_;
};
