// Drawing graphs. Every calculator draws its graphs on one surface, the plot of the
// grapher window (Form8.Picture1), in data coordinates.
//
// A first graph ("Graph First", "&Graph"): Begin_Graph clears the plot and sets up
// the axes; every Curve takes the next colour of the cycle and prints its legend.
//
//     #include "grapher/plotting.h"
//
//     Graph_Frame g;
//     g.XLow = 2000;  g.XHigh = 8000;        // data x at the left and the right edge
//     g.YLow = 0;     g.YHigh = 600;         // data y at the bottom and the top edge
//     g.Title  = "Horsepower / Torque";      // title row 2 (Graph_Title, kept for later graphs)
//     g.Title2 = "Engine 350 CID";           // title row 3, this graph only (may stay empty)
//     g.X_Caption = "<--- RPM";        g.X_Name = "RPM";                // Form8.Label3, Label9
//     g.Y_Caption = "<--- Horsepower"; g.Y_Name = "Horsepower Torque";  // Form8.Label4, Label8
//     Begin_Graph(g);      // limits, scales, clear, grid, titles, captions, axis labels, Curve_Count = 0
//
//     Curve hp("Horsepower   ");             // next colour of the cycle; legend printed on its row
//     for (int i = 0; i < n; ++i) hp.Point(rpm[i], horsepower[i]);   // a dot first, then lines
//     Curve tq("Torque   ");
//     for (int i = 0; i < n; ++i) tq.Point(rpm[i], torque[i]);
//
//     Show_Graph();                          // shows the grapher window
//
// A first curve in a fixed colour (the graph's own green, a reference curve) takes
// no step of the cycle and no legend, and ignores the user's choice of curve
// colours ("Select Graph Line Colors") without touching that option:
//
//     Curve first = Curve::Fixed(0, 255, 0);
//     for (...) first.Point(x, y);
//
// Adding a curve to the graph already shown ("Graph +1", "Graph Plus"): nothing is
// cleared and the plot window, scales, grid, titles and captions stay as the shown
// graph set them. Add_Curve takes the next colour of the cycle after the curves
// already drawn (asking the user when the option says so), prints the legend on the
// next legend row and leaves the colour in Plot_Red, Plot_Green, Plot_Blue, so that
// a table procedure that draws with Plot_Line_To in those values draws this curve:
//
//     Curve added = Add_Curve("Bore = 4.03  Stroke = 3.48  ");   // legend + colour name
//     added.Point(Shared.Graph_XLow, 0);     // the first point, a dot
//     for (...) added.Point(x, y);           // or Plot_Line_To(x, y, Shared.Plot_Red, ...)
//     Show_Graph();
//
// Equal low and high limits (a zero span): Set_Graph_Scales then gives a scale of
// 0 on that axis and the mapping refuses it, so no point, line, circle or curve is
// drawn (the grid, titles and axis labels still are) and nothing divides by zero.
// Every path that sets limits computes the scales through Set_Graph_Scales;
// Graph_Has_Span tells whether the shown graph can take curves.
//
// A point that cannot be drawn (a plot window of zero span, a value that maps to no
// finite pixel) is skipped: nothing is drawn and the current point stays; a curve
// starts at its first point that can be drawn. Version_Line is the fourth title row
// of every graph. The graph options (grid style and colour, axis headings, caption
// positions, curve colour choice) are shared values (Shared.*) and apply by themselves.
//
// The procedures under "The plotting procedures" are the program's own and behave
// exactly as every graph routine expects; they raise a run-time error (rt::Run_Error)
// to their caller instead of drawing a point that does not map. Graph routines that
// need more than Begin_Graph and Curve (point marks, circles) call them directly,
// one statement at a time inside rt::Try.
#pragma once

#include <QString>
#include <cstdint>

namespace rt {
class Form;
class PictureBox;
}  // namespace rt

// ------------------------------------------------------------ the simple way

struct Graph_Frame {
    double XLow = 0, XHigh = 0;  // Graph_XLow, Graph_XHigh
    double YLow = 0, YHigh = 0;  // Graph_YLow, Graph_YHigh
    QString Title;               // Graph_Title, title row 2
    QString Title2;              // Graph_Title2, title row 3 (emptied after drawing)
    QString Title3;              // Graph_Title3, title row 5 when not empty (emptied after drawing)
    QString X_Caption;           // Form8.Label3, caption of the x axis ("<--- RPM")
    QString Y_Caption;           // Form8.Label4, caption of the y axis ("<--- Horsepower")
    QString X_Name;              // Form8.Label9, x quantity of the read-out and the x heading ("RPM")
    QString Y_Name;              // Form8.Label8, y quantity of the read-out and the y heading
    int Degree_Axis = 0;         // 1: the x axis is a crank angle (TDC and BDC labels)
};

// Makes sure the grapher exists, sets the plot window and the two scales, clears
// the plot, draws the grid, sets titles and captions, draws the axis labels and
// sets Curve_Count to 0. Every step runs with errors ignored.
void Begin_Graph(const Graph_Frame& frame);

// Clears the plot and draws the grid on it (errors of the grid ignored): the
// start of every new graph, whatever draws it.
void Clear_Plot_With_Grid();

// Graph_XScale and Graph_YScale from the limits and the plot size, each with errors
// ignored (a scale that cannot be computed keeps its value); equal limits give 0.
void Set_Graph_Scales();

// Whether the plot window of the graph shown has a span on both axes that the
// mapping can use (both scales non-zero and finite).
bool Graph_Has_Span();

// One curve of the graph being drawn. Construction puts the legend into
// Curve_Legend, takes the next colour (Next_Curve_Color) and prints the legend at
// the place that this set. Point() draws the first point as a dot (Plot_Point) and
// joins every later one with a line (Plot_Line_To), in the curve's colour.
class Curve {
public:
    explicit Curve(const QString& legend);
    // A curve in a fixed colour with no legend and no step of the colour cycle; it
    // is drawn in this colour whatever the user's choice of curve colours.
    static Curve Fixed(int red, int green, int blue);
    Curve(int red, int green, int blue) : Curve(Fixed(red, green, blue)) {}

    void Point(double x, double y);
    // Marks a data point with a thick dot (Plot_Line_To_Thick); the next Point()
    // joins from it.
    void Mark(double x, double y);
    // Starts a new piece: the next Point() is a dot again.
    void Break() { started_ = false; }

    int Red = 0, Green = 0, Blue = 0;  // the colour passed to the plotting procedures

private:
    Curve() = default;
    bool started_ = false;
    bool fixed_ = false;
};

// A curve added to the graph already on the grapher: the picture is not cleared and
// the plot window, scales, grid, titles and captions stay. The curve takes the next
// colour of the cycle after Curve_Count curves, the colour's name is appended to the
// legend and the legend is printed on the next legend row (Next_Curve_Color). Makes
// sure the grapher exists; before any graph has set a plot window its points are
// skipped and only the legend is printed.
Curve Add_Curve(const QString& legend);

// While one lives, the plotting procedures draw in the colour passed whatever the
// user's choice of curve colours, and Next_Curve_Color asks for no colour;
// Select_Line_Colors keeps its value. Nests.
class Fixed_Colors {
public:
    Fixed_Colors();
    ~Fixed_Colors();
    Fixed_Colors(const Fixed_Colors&) = delete;
    Fixed_Colors& operator=(const Fixed_Colors&) = delete;
    static bool Active();
};

// Shows the grapher window with the graph drawn.
void Show_Graph();

// ------------------------------------------------------------ the plotting procedures

// The one mapping of data to plot pixels, unrounded, in single precision:
// column = (X - Graph_XLow) / Graph_XScale, row = Graph_Height - (Y - Graph_YLow) / Graph_YScale.
// A scale of 0 raises the division error; a pixel that is not finite raises Overflow.
float Pixel_X(double X);
float Pixel_Y(double Y);

// The colour packed as red + 256 * green + 65536 * blue; a part above 255 counts as 255
// (below 0 as 0).
int Packed_RGB(int R, int G, int B);

// Lines and dots on Form8.Picture1. The colour drawn is Curve_Color when Curve_Count
// is 1 or more and Select_Line_Colors is not 0 (and no Fixed_Colors lives), else
// RGB(R, G, B).
void Plot_Line_To(double X, double Y, int R, int G, int B);  // from the current point
void Plot_Point(double X, double Y, int R, int G, int B);    // one dot of the pen width
// A dot with a thicker pen: width 4 for a 1-pixel pen, else three times the pen width.
void Plot_Line_To_Thick(double X, double Y, int R, int G, int B);
void Plot_Segment(rt::PictureBox& Pic, double X1, double Y1, double X2, double Y2, int R, int G, int B);
// A circle of Radius / Graph_XScale pixels, always in RGB(R, G, B); Aspect is the
// ratio of the vertical to the horizontal extent.
void Plot_Circle(double X, double Y, double Radius, int R, int G, int B, double Aspect);

// Switches the grapher's own graph, zoom and file controls off while a calculator
// uses the window, and on again for the grapher's own use.
void Grapher_Controls_Off(rt::Form& Frm);
void Grapher_Controls_On(rt::Form& Frm);

// ---- curve colours and legend

struct Curve_Cycle_Color {
    const char* Name;
    int Red, Green, Blue;
};
// The colour of the cycle at an index of 0 or more (55 and above: "Tan").
Curve_Cycle_Color Curve_Cycle(int index);

// Takes the colour of index Curve_Count into Plot_Red, Plot_Green, Plot_Blue and
// Curve_Color, appends its name to Curve_Legend, adds 1 to Curve_Count and places
// the picture's current point at the curve's legend row (x 10, row Curve_Count + 5).
// With Select_Line_Colors set the user picks the colour in the colour dialog
// (not while a Fixed_Colors lives).
void Next_Curve_Color(rt::PictureBox& Pic);

// ---- grid, labels and titles

// The grid of the graph options (none, solid or dotted lines, semi grid) over
// Grid_Lines_X by Grid_Lines_Y divisions of the plot, in Grid_RGB.
void Draw_Grid(rt::PictureBox& Pic);

// The text of one division value ("1234", ".05", "-800").
QString Fmt_Axis_Label(double Value);

// Division values of both axes, title rows 2 to 5 and, with Graph_Heads, the axis
// headings; leaves the current point at the left end of the bottom row.
void Draw_Axis_Labels(rt::PictureBox& Pic);

// Prints Text on the current row of Form8.Picture1 between LeftX and RightX, the
// room taken measured by Measure: Mode 1 left, 2 centred, otherwise right-aligned.
void Graph_Print_Aligned(const QString& Text, const QString& Measure, int LeftX, int RightX, int Mode);

// A grid division count as the setters keep it: rounded to a whole number, then
// held between 1 and 400.
int16_t Clamp_Grid_Count(double count);
