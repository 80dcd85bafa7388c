// The data-to-pixel mapping, the plotting procedures on the grapher's plot, the
// switch of the grapher's own controls, and the simple graph API built on them.
#include "grapher/plotting.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/shared_values.h"
#include "grapher/grapher_window.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"

namespace {

rt::PictureBox& Plot() { return *rt::the<Form8>().Picture1; }

// The test comes after the narrowing, so a finite double too large for a float, such as 1e39,
// raises overflow just as a NaN does.
float To_Pixel(double v) {
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) rt::Raise(rt::Err_Overflow);
    return f;
}

int Part(int v) { return std::clamp(v, 0, 255); }

// A depth instead of a flag, so that nested Fixed_Colors objects work: the rule returns only when
// the outermost one is gone.
int Fixed_Depth = 0;

// The curve colour rule: the user's colour of the curve once one is started with
// line colours chosen by the user, else (and always for fixed colours) the colour passed.
QColor Curve_Rule_Color(int R, int G, int B) {
    if (Fixed_Depth == 0 && Shared.Curve_Count >= 1 && Shared.Select_Line_Colors != 0)
        return rt::Unpack_RGB(Shared.Curve_Color);
    return QColor(Part(R), Part(G), Part(B));
}

struct Pixel {
    float X, Y;
};

// Row first, then column, as the mapping is defined; nothing is drawn when either fails.
Pixel Map(double X, double Y) {
    // Separate statements fix the order; when both coordinates fail, the error raised is the
    // row's.
    const float py = Pixel_Y(Y);
    const float px = Pixel_X(X);
    return {px, py};
}

}  // namespace

// The scale is data units per pixel. With XLow = 0 and a scale of 0.02, X = 4 maps to column 200.
float Pixel_X(double X) { return To_Pixel(rt::Div(X - Shared.Graph_XLow, Shared.Graph_XScale)); }

// Subtracting from the height turns the axis over, because pixel rows count downwards: YLow lies
// at row Graph_Height. With height 400, YLow = 0 and scale 0.02, Y = 2 maps to row 300.
float Pixel_Y(double Y) { return To_Pixel(Shared.Graph_Height - rt::Div(Y - Shared.Graph_YLow, Shared.Graph_YScale)); }

int Packed_RGB(int R, int G, int B) { return rt::Pack_RGB(Part(R), Part(G), Part(B)); }

void Plot_Line_To(double X, double Y, int R, int G, int B) {
    // Mapped before the picture is touched, so a point that cannot be mapped raises with nothing
    // drawn and the current position unchanged.
    const Pixel p = Map(X, Y);
    rt::PictureBox& pic = Plot();
    pic.Line(pic.CurrentX, pic.CurrentY, p.X, p.Y, Curve_Rule_Color(R, G, B));
}

void Plot_Point(double X, double Y, int R, int G, int B) {
    const Pixel p = Map(X, Y);
    // A line of no length leaves a dot as wide as the pen.
    Plot().Line(p.X, p.Y, p.X, p.Y, Curve_Rule_Color(R, G, B));
}

void Plot_Line_To_Thick(double X, double Y, int R, int G, int B) {
    rt::PictureBox& pic = Plot();
    const int Saved_DrawWidth = pic.DrawWidth;
    // A pen of 1 becomes 4, a pen of 2 becomes 6. Mapping or drawing may raise, so the old width
    // is put back on both ways out.
    pic.DrawWidth = Saved_DrawWidth == 1 ? 4 : 3 * Saved_DrawWidth;
    try {
        const Pixel p = Map(X, Y);
        pic.Line(p.X, p.Y, p.X, p.Y, Curve_Rule_Color(R, G, B));
    } catch (...) {
        pic.DrawWidth = Saved_DrawWidth;
        throw;
    }
    pic.DrawWidth = Saved_DrawWidth;
}

void Plot_Segment(rt::PictureBox& Pic, double X1, double Y1, double X2, double Y2, int R, int G, int B) {
    // Both ends are mapped before the line is drawn, so a bad second end leaves no partial
    // segment. The mapping uses the shared scales even when Pic is another picture.
    const Pixel a = Map(X1, Y1);
    const Pixel b = Map(X2, Y2);
    Pic.Line(a.X, a.Y, b.X, b.Y, Curve_Rule_Color(R, G, B));
}

void Plot_Circle(double X, double Y, double Radius, int R, int G, int B, double Aspect) {
    const Pixel c = Map(X, Y);
    // The radius is in X units; the absolute value keeps it positive on an axis that runs from
    // high to low.
    const float r = To_Pixel(std::fabs(rt::Div(Radius, Shared.Graph_XScale)));
    // The passed colour is used directly, so the user's curve colours do not apply to circles.
    Plot().Circle(c.X, c.Y, r, QColor(Part(R), Part(G), Part(B)), Aspect);
}

// ------------------------------------------------------------ the grapher's own controls

static void Set_Grapher_Controls(rt::Form& Frm, bool enabled) {
    static const char* const names[] = {"Command2", "Command4", "Command5", "Command6", "Command7",
                                        "Read",     "Command8", "Text4",    "Text5",    "Text6"};
    // Controls are found by name, and a name the form does not have is skipped.
    for (const char* n : names)
        if (QWidget* w = rt::Control<QWidget>(&Frm, QString::fromLatin1(n))) w->setEnabled(enabled);
}

void Grapher_Controls_Off(rt::Form& Frm) { Set_Grapher_Controls(Frm, false); }
void Grapher_Controls_On(rt::Form& Frm) { Set_Grapher_Controls(Frm, true); }

int16_t Clamp_Grid_Count(double count) {
    // Tested first because a NaN would pass through the clamp and has no integer value. Otherwise
    // 0 gives 1 and 1000 gives 400, so callers can divide by the result.
    if (!std::isfinite(count)) rt::Raise(rt::Err_Overflow);
    return int16_t(std::clamp(std::nearbyint(count), 1.0, 400.0));
}

// ------------------------------------------------------------ the simple graph API

void Begin_Graph(const Graph_Frame& frame) {
    Form8& f = rt::the<Form8>();
    rt::Set(Shared.Graph_XLow, [&] { return frame.XLow; });
    rt::Set(Shared.Graph_XHigh, [&] { return frame.XHigh; });
    rt::Set(Shared.Graph_YLow, [&] { return frame.YLow; });
    rt::Set(Shared.Graph_YHigh, [&] { return frame.YHigh; });
    // The scales come from the four limits, so these must be set first.
    Set_Graph_Scales();
    Clear_Plot_With_Grid();
    Shared.Graph_Title = frame.Title;
    Shared.Graph_Title2 = frame.Title2;
    Shared.Graph_Title3 = frame.Title3;
    Shared.Degree_Axis = int16_t(frame.Degree_Axis);
    f.Label3->Set_Caption(frame.X_Caption);
    f.Label4->Set_Caption(frame.Y_Caption);
    f.Label8->Set_Caption(frame.Y_Name);
    f.Label9->Set_Caption(frame.X_Name);
    // Drawn after the clearing, which would wipe the labels. A failure here does not stop the
    // graph from being set up.
    rt::Try([&] { Draw_Axis_Labels(*f.Picture1); });
    // With no curve counted, Curve_Rule_Color gives the passed colours until a curve is started.
    Shared.Curve_Count = 0;
}

Curve::Curve(const QString& legend) {
    rt::PictureBox& pic = Plot();
    Shared.Curve_Legend = legend;
    // Tried apart from the printing, so a failure in choosing the colour still lets the legend be
    // printed.
    rt::Try([&] { Next_Curve_Color(pic); });
    rt::Try([&] { pic.Print(Shared.Curve_Legend); });
    // Copied so that this curve keeps its values when a later one changes the shared colour.
    Red = Shared.Plot_Red;
    Green = Shared.Plot_Green;
    Blue = Shared.Plot_Blue;
}

Curve Curve::Fixed(int red, int green, int blue) {
    Curve c;
    c.Red = red;
    c.Green = green;
    c.Blue = blue;
    c.fixed_ = true;
    return c;
}

void Curve::Point(double x, double y) {
    // Holds the fixed-colour rule until the method returns, and only for a curve made by Fixed.
    std::optional<Fixed_Colors> fixed;
    if (fixed_) fixed.emplace();
    // Until one point succeeds, each is tried as a dot, so a curve can begin after bad points.
    // Later a bad point is skipped and the next line starts from the picture's current position.
    if (started_) rt::Try([&] { Plot_Line_To(x, y, Red, Green, Blue); });
    else started_ = rt::Try([&] { Plot_Point(x, y, Red, Green, Blue); });
}

void Curve::Mark(double x, double y) {
    std::optional<Fixed_Colors> fixed;
    if (fixed_) fixed.emplace();
    // A mark that succeeds also starts the curve, so the next Point draws a line; a failed one
    // leaves started_ as it was.
    if (rt::Try([&] { Plot_Line_To_Thick(x, y, Red, Green, Blue); })) started_ = true;
}

Curve Add_Curve(const QString& legend) {
    rt::the<Form8>();
    return Curve(legend);
}

void Clear_Plot_With_Grid() {
    rt::PictureBox& pic = Plot();
    pic.Cls();
    // If the grid fails, for example on a count that is not finite, the plot stays cleared and the
    // caller goes on.
    rt::Try([&] { Draw_Grid(pic); });
}

void Set_Graph_Scales() {
    // A range of 0 to 10 over 500 pixels gives 0.02 units per pixel. Run this again after a change
    // of limits or plot size, since Pixel_X and Pixel_Y use the stored scales.
    rt::Set(Shared.Graph_XScale, [] { return rt::Div(Shared.Graph_XHigh - Shared.Graph_XLow, Shared.Graph_Width); });
    rt::Set(Shared.Graph_YScale, [] { return rt::Div(Shared.Graph_YHigh - Shared.Graph_YLow, Shared.Graph_Height); });
}

bool Graph_Has_Span() {
    const double sx = Shared.Graph_XScale, sy = Shared.Graph_YScale;
    // Both scales serve as divisors in the mapping, so zero is refused; a negative scale, from a
    // reversed axis, passes.
    return sx != 0 && sy != 0 && std::isfinite(sx) && std::isfinite(sy);
}

Fixed_Colors::Fixed_Colors() { ++Fixed_Depth; }
Fixed_Colors::~Fixed_Colors() { --Fixed_Depth; }
bool Fixed_Colors::Active() { return Fixed_Depth > 0; }

void Show_Graph() { rt::the<Form8>().Show(); }
