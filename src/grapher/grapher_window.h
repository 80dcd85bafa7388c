// The grapher window: the one plot on which every calculator draws its graphs, a
// read-out of the data coordinates under the mouse, free-hand lines, eight marker
// lines that the user drags across the plot, a movable logo, and the grapher's own
// type-curve, graph-file and picture buttons.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "runtime/files.h"
#include "runtime/form.h"
#include "runtime/picture_box.h"

class Form8 : public rt::Form {
    Q_OBJECT
public:
    Form8();
    void Form_Load() override;
    // The grapher is never unloaded before the program ends: a close hides it.
    void Title_Bar_Close() override { Hide(); }

    // The design size of the plot picture, in pixels.
    static constexpr int Design_Plot_Px = 617;

    // ---- controls
    rt::PictureBox* Picture1 = nullptr;   // the plot
    rt::PictureBox* Picture11 = nullptr;  // hidden twin, used to reload a saved graph for printing
    rt::PictureBox* Picture2 = nullptr;   // the user's logo, inside the plot
    std::array<rt::PictureBox*, 2> Picture3{};  // horizontal marker lines
    std::array<rt::PictureBox*, 6> Picture5{};  // vertical marker lines
    std::array<rt::Label*, 6> Label5{};   // names of the vertical marker lines
    std::array<rt::Label*, 6> Label20{};  // values at the vertical marker lines
    std::array<rt::Label*, 2> Label7{};   // names of the horizontal marker lines
    std::array<rt::Label*, 2> Label22{};  // values at the horizontal marker lines
    rt::CommandButton* Print_Picture_Image = nullptr;
    rt::Frame* Frame1 = nullptr;
    rt::Frame* Frame2 = nullptr;
    rt::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    rt::Label *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    rt::Label *Label18 = nullptr, *Label19 = nullptr;
    rt::Image* Image1 = nullptr;
    rt::TextBox *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    rt::CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    rt::CommandButton *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr;
    rt::CommandButton *Read = nullptr, *Save_Form_JPG = nullptr, *Save_Picture_Image = nullptr;
    rt::CheckBox* Check1 = nullptr;

    // ---- window state
    bool Draw_Active = false;
    bool Logo_Moving = false;
    bool Marker_Moving = false;
    double Marker_Value = 0;
    double Base_YLow = 0, Base_XLow = 0;
    int32_t Image_W = 0, Image_H = 0;

    // ---- handlers (mouse positions in plot pixels)
    void Picture1_MouseDown(int Button, double X, double Y);
    void Picture1_MouseMove(int Button, double X, double Y);
    void Picture1_MouseUp(int Button, double X, double Y);
    void Picture2_MouseDown(int Button, double X, double Y);
    void Picture2_MouseMove(int Button, double X, double Y);
    void Picture2_MouseUp(int Button, double X, double Y);
    void Picture3_MouseDown(int Index, int Button, double X, double Y);
    void Picture3_MouseMove(int Index, int Button, double X, double Y);
    void Picture3_MouseUp(int Index, int Button, double X, double Y);
    void Picture5_MouseDown(int Index, int Button, double X, double Y);
    void Picture5_MouseMove(int Index, int Button, double X, double Y);
    void Picture5_MouseUp(int Index, int Button, double X, double Y);
    void Command1_Click();

    // ---- built-in type curves (type_curves.cpp)
    void Command2_Click();  // "&Graph"
    void Command4_Click();  // "-": zoom out
    void Command6_Click();  // "+": zoom in
    void Draw_Type_Curve();
    void Set_Type_Curve_Axes();
    // "User Error No Graph to Zoom!!!!", and after it, when the graph's file was
    // not read again, the file and why (Why: the reading frame's refusal).
    void No_Graph_To_Zoom(const QString& Why = QString());

    // ---- picture files (picture_files.cpp)
    void Command3_Click();             // "&Save as BMP"
    void Save_Picture_Image_Click();   // "&P"
    void Print_Picture_Image_Click();  // "Pr&int Graph"
    void Save_Form_JPG_Click();        // "PrtSC &JPG"
    void Command5_Click();             // "R&ead BMP"
    // Saves the plot's image under a dated name in the program folder: a JPEG when
    // Kind is empty, else a BMP.
    void Save_Graph_Image(const QString& Kind);

    // ---- graph command files (graph_file_plot.cpp)
    void Read_Click();     // "&Read PRM"
    void Command7_Click();  // "-": zoom out and read the file again
    void Command8_Click();  // "+": zoom in and read the file again
    // How a read of a graph command file ended.
    enum class Read_End { Finished, Cancelled, Stopped, Refused };
    // Plots the lines of a graph command file in Read_Mode (0 new graph, 2 zoom; an
    // "overlay" first line makes it 1) and finishes the graph. A read that stops on
    // an error or is refused puts back the graph shown before it. The first point
    // past Graph_File_Most_Points refuses the file.
    Read_End Read_Graph_Command_File(rt::Text_Lines Lines);
    int16_t Read_Mode = 0;
    double Overlay_X_Scale = 1, Overlay_Y_Scale = 1, Overlay_X_Shift = 0, Overlay_Y_Shift = 0;
    // The numbers of the last command that took some ("x = " leaves its value for the next "y = ").
    double Scratch_X = 0, Scratch_Y = 0, Scratch_1 = 0, Scratch_2 = 0;
    // The lines counted by the last read of a graph command file.
    int32_t Graph_Records_Read = 0;

    // The plot size that a plot picture of the given inner size gives: the inner
    // size rounded down to tens, the width at least 600.
    struct Plot_Size {
        int Plot_Width_Px, Plot_Height_Px;
        double Graph_Width, Graph_Height;
    };
    static Plot_Size Plot_Size_For(int inner_width, int inner_height);
    // Whether the window is centred vertically on a screen of the given height.
    static bool Centre_Vertically(int screen_height_px, int window_height_px);

    // Resizes the plot picture for a plot of W by H pixels (the picture keeps the
    // design's margin around the plot), moves the marker lines and the logo with it,
    // sets the font size of every control when one is given, and places the window
    // on the screen again.
    void Resize_Plot(int W, int H, std::optional<double> font_size);

private:
    void Build();
    // Sizes the window to its layout within the available screen and centres it there.
    void Place_On_Screen();
    void Mark_Vertical_Line(int Index, double X);
    void Mark_Horizontal_Line(int Index, double Y);
};
