// The grapher window: the one plot on which every calculator draws its graphs, a
// read-out of the data coordinates under the mouse, free-hand lines, eight marker
// lines that the user drags across the plot, a movable logo, and the grapher's own
// type-curve, graph-file and picture buttons.
#pragma once

#include <array>
#include <optional>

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
    int16_t Saved_Line_Colors = 0;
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
    void Mark_Vertical_Line(int Index, double X);
    void Mark_Horizontal_Line(int Index, double Y);
};
