// The graph options of the main window ("&Graph / Draw Options"): grid style and
// colour, plot colours, axis headings, the user's logo, the moveable grid lines,
// the user's choice of curve colours, pen widths, caption positions, the grapher's
// font size, and the custom graph size and grid line counts.
//
// The main window gives the panel a container; Build_Graph_Options fills it. The
// controls keep the main window's names (Text6, Command5, Check1, Option1 ...) so
// that the parameter file can set the boxes and call the handlers.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "runtime/controls.h"

class QWidget;

// What "E N T E R" of "Custom Graph Size" makes of the numbers of its width and
// height boxes (nothing: the box holds no number): each 4 to 64 (in hundreds of
// pixels), and width times height at most 1600, the height giving way. The
// figures it gives are its own fixed point: entered again, they stay.
struct Graph_Size_Figures {
    double Width = 4, Height = 4;
};
Graph_Size_Figures Corrected_Graph_Size(std::optional<double> Width, std::optional<double> Height);
// What "E N T E R" of "Custom Grid Line Count" makes of a count box's number: above
// 400 (or no number) 400, 0 or below 2.
double Corrected_Grid_Count(std::optional<double> Count);

class Graph_Options : public QObject {
    Q_OBJECT
public:
    explicit Graph_Options(QWidget* container);

    // ---- controls
    rt::Frame* Frame11 = nullptr;  // "Graphic Options", the panel
    rt::Label* Label77 = nullptr;  // description of the control under the mouse
    rt::CommandButton *NoGrid = nullptr, *SolidGrid = nullptr, *DashGrid = nullptr, *SemiGrid = nullptr;
    rt::CheckBox *Check1 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    rt::CommandButton *Grid_Color = nullptr, *BGColor = nullptr, *FontColor = nullptr, *DrawLn = nullptr;
    rt::CommandButton *Graph_Head = nullptr, *Graph_Logo = nullptr, *Graph_Move_Grid = nullptr,
                      *Graph_Line_Color = nullptr;
    std::array<rt::OptionButton*, 3> Option1{};  // x caption: Top, Center, Bottom
    std::array<rt::OptionButton*, 3> Option2{};  // y caption: Left, Center, Right
    std::array<rt::OptionButton*, 8> Option3{};  // font size: 100%, 75%, 50%, 25%, 8, 10, 12, 14 Pt
    rt::TextBox *Text8 = nullptr, *Text1 = nullptr;  // line width, draw line width
    rt::CommandButton *Command4 = nullptr, *Command1 = nullptr;
    rt::CommandButton* Command2 = nullptr;  // "Done Graph Options"
    rt::TextBox *Text6 = nullptr, *Text7 = nullptr;  // graph size / 100
    rt::CommandButton* Command5 = nullptr;
    rt::TextBox *Text3 = nullptr, *Text2 = nullptr;  // grid line counts x, y
    rt::CommandButton* Command3 = nullptr;
    rt::Frame *Frame_Grid_Style = nullptr, *Frame_Line_Width = nullptr, *Frame_Draw_Line_W = nullptr;
    rt::Frame *Frame_Custom_Size = nullptr, *Frame_Grid_Count = nullptr, *Frame6 = nullptr;
    rt::Frame *Frame_X_Caption = nullptr, *Frame_Y_Caption = nullptr, *Frame_Font_Size = nullptr;

    // ---- members of the main window that belong to the options
    int16_t Move_Grid_Lines = 0;
    // The graph size last applied: the width in hundreds of pixels and the height in
    // pixels. The host of the panel may keep them (the main window's Target_Width
    // and Target_Height, the target size of the screen modes) by setting the two stores;
    // without them the panel keeps its own.
    double& Custom_Graph_W();
    double& Custom_Graph_H();
    double* Graph_W_Store = nullptr;
    double* Graph_H_Store = nullptr;

    // ---- handlers
    void Graph_Click();  // the menu command: shows the panel
    void Command2_Click();
    void NoGrid_Click();
    void SolidGrid_Click();
    void DashGrid_Click();
    void SemiGrid_Click();
    void Grid_Color_Click();
    void BGColor_Click();
    void FontColor_Click();
    void DrawLn_Click();
    void Graph_Head_Click();
    void Graph_Logo_Click();
    void Graph_Move_Grid_Click();
    void Graph_Line_Color_Click();
    void Command4_Click();  // line width of the plot
    void Command1_Click();  // draw line width
    void Command5_Click();  // custom graph size: Take_Custom_Size, then Size_Grapher
    // The custom size from its two boxes (corrected in place).
    void Take_Custom_Size();
    // The grapher's plot at a custom size (W and H in pixels), with its scales.
    void Size_Grapher(double W, double H);
    void Command3_Click();  // custom grid line count

    // Corrects the two size boxes in place: each 4 to 64 (in hundreds of pixels), and
    // width times height at most 1600 (the height gives way).
    static void Correct_Graph_Size(rt::TextBox* Width, rt::TextBox* Height);

    // Shows the description of a control of the panel in Label77 (what moving the
    // mouse over it does).
    void Show_Description(QObject* control);

    // The font size that the custom graph size gives every control of the grapher,
    // for a font factor and the selected font option (index of Option3); none when
    // the fonts stay as they are.
    static std::optional<double> Grapher_Font_Size(double Scale_Font, int font_option);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe(QWidget* control, std::function<QString()> text);
    std::map<QObject*, std::function<QString()>> descriptions_;
    double own_graph_w_ = 0, own_graph_h_ = 0;  // without a main window
};

// Builds the panel into a container (hidden until the menu shows it). The main
// window's container gets its panel when the main window is built (the shell's
// "&Graph / Draw Options" command, src/app).
Graph_Options* Build_Graph_Options(QWidget* container);
// The panel, or nullptr when it has not been built.
Graph_Options* Find_Graph_Options();
// Whether the grapher's moveable grid lines are switched on.
bool Markers_Shown();

// The main window's colour choice: shows the colour dialog; a chosen colour goes
// into Color_Pick as the decimal text of its packed value; on cancel the message
// "No Color Selected" is shown and Color_Pick stays as it was.
void Get_Color();

// The places of the axis captions as Shared.X_Caption_Place and Y_Caption_Place
// hold them (the panel keeps those and the grid boxes' values in Shared).
enum Caption_Place : int { Caption_None = -1, Caption_Top = 0, Caption_Left = 0, Caption_Center = 1,
                           Caption_Bottom = 2, Caption_Right = 2 };
