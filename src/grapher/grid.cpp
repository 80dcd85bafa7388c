// The background grid of a graph: lines over the whole plot, or the semi grid of
// division marks along the edges and the centre lines.
#include <QColor>
#include <algorithm>
#include <cmath>

#include "common/shared_values.h"
#include "grapher/graph_options.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/picture_box.h"

namespace {

// Keeps the picture's pen width and style while the grid is drawn.
struct Pen_Keeper {
    // The reference must stay the first member, because width and style are initialised from it in
    // declaration order. Restoring in the destructor covers a drawing call that raises as well as
    // a normal return.
    rt::PictureBox& pic;
    int width = pic.DrawWidth;
    int style = pic.DrawStyle;
    ~Pen_Keeper() {
        pic.DrawWidth = width;
        pic.DrawStyle = style;
    }
};

// The pen width of "Large Lines": one pixel per 300 of the smaller plot side.
int Large_Lines_Width() {
    const double m = std::min(Shared.Graph_Width, Shared.Graph_Height);
    // Adding 1 before rounding down lets a side of 599 count as 600: it gives 2, while 598 gives
    // 1.
    return int(std::floor((m + 1) / 300));
}

void Draw_Lines(rt::PictureBox& Pic, const QColor& c) {
    const double right = Shared.Plot_Right_Px, bottom = Shared.Plot_Bottom_Px;
    // Clamp_Grid_Count keeps the divisor between 1 and 400, so it is never zero; a count that is
    // not finite raises before anything is drawn.
    const double dx = Shared.Graph_Width / Clamp_Grid_Count(Shared.Grid_Lines_X);
    const double dy = Shared.Graph_Height / Clamp_Grid_Count(Shared.Grid_Lines_Y);
    // The far edges get lines of their own because the steps below add up from 0 and need not land
    // on them.
    Pic.Line(right, 0, right, bottom, c);
    Pic.Line(right, bottom, 0, bottom, c);
    // A step of zero or less would never carry x past the right edge, so the loop is skipped for
    // it.
    if (dx > 0)
        for (double x = 0; x <= right; x += dx) Pic.Line(x, 0, x, bottom, c);
    if (dy > 0)
        for (double y = 0; y <= bottom; y += dy) Pic.Line(0, y, right, y, c);
}

void Draw_Semi_Grid(rt::PictureBox& Pic, const QColor& c) {
    const double right = Shared.Plot_Right_Px, bottom = Shared.Plot_Bottom_Px;
    const double dx = Shared.Graph_Width / Clamp_Grid_Count(Shared.Grid_Lines_X);
    const double dy = Shared.Graph_Height / Clamp_Grid_Count(Shared.Grid_Lines_Y);
    // T is the length of a full mark, 1/80 of the smaller side; quarter marks are half as long. A
    // plot of 800 by 640 pixels gives 8 and 4.
    const double T = std::min(right, bottom) / 80;
    const double h = Shared.Graph_Height / 2, w = Shared.Graph_Width / 2;
    const double quarters[3] = {0.25, 0.5, 0.75};

    if (dx > 0)
        for (double x = 0; x <= right; x += dx) {
            Pic.Line(x, 0, x, T, c);
            // With dx = 60, the mark at x = 120 is followed by quarter marks at 135, 150 and 165.
            for (double q : quarters) Pic.Line(x + q * dx, 0, x + q * dx, T / 2, c);
            Pic.Line(x, bottom - T, x, bottom, c);
            for (double q : quarters) Pic.Line(x + q * dx, bottom - T / 2, x + q * dx, bottom, c);
            Pic.Line(x, h - T / 2, x, h + T / 2, c);
            for (double q : quarters) Pic.Line(x + q * dx, h - T / 4, x + q * dx, h + T / 4, c);
        }
    if (dy > 0)
        for (double y = 0; y <= bottom; y += dy) {
            Pic.Line(0, y, T, y, c);
            for (double q : quarters) Pic.Line(0, y + q * dy, T / 2, y + q * dy, c);
            Pic.Line(right - T, y, right, y, c);
            for (double q : quarters) Pic.Line(right - T / 2, y + q * dy, right, y + q * dy, c);
            Pic.Line(w - T / 2, y, w + T / 2, y, c);
            for (double q : quarters) Pic.Line(w - T / 4, y + q * dy, w + T / 4, y + q * dy, c);
        }
    if (Shared.Semi_Grid_Cross != 0) {
        Pic.Line(w, 0, w, Shared.Graph_Height, c);
        Pic.Line(0, h, Shared.Graph_Width, h, c);
    }
    if (Shared.Semi_Grid_Box != 0) {
        Pic.Line(0, 0, 0, Shared.Graph_Height, c);
        Pic.Line(Shared.Graph_Width, 0, Shared.Graph_Width, Shared.Graph_Height, c);
        Pic.Line(0, 0, Shared.Graph_Width, 0, c);
        Pic.Line(0, Shared.Graph_Height, Shared.Graph_Width, Shared.Graph_Height, c);
    }
}

}  // namespace

void Draw_Grid(rt::PictureBox& Pic) {
    if (Shared.Grid_Switch != 1 && Shared.Grid_Switch != 2) return;
    const QColor c = rt::Unpack_RGB(Shared.Grid_RGB);
    // Must stand before the first pen change, since it records the pen as it finds it.
    Pen_Keeper keep{Pic};
    Pic.DrawWidth = 1;
    // Dots are for full lines only, while Solid_Switch is not 1; the semi grid is solid whatever
    // that switch says.
    Pic.DrawStyle = Shared.Grid_Switch == 1 && Shared.Solid_Switch != 1 ? rt::Draw_Dot : rt::Draw_Solid;
    if (Shared.Large_Lines != 0) Pic.DrawWidth = Large_Lines_Width();
    if (Shared.Grid_Switch == 1) Draw_Lines(Pic, c);
    else Draw_Semi_Grid(Pic, c);
}
