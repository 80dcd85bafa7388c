// Helpers of the grapher tests: a fresh program with the grapher loaded and a
// plot window whose scales give round pixel positions.
#pragma once

#include <QColor>
#include <optional>

#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "test_support.h"

class Grapher_Test : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        // The graph options as start-up leaves them.
        Shared.Grid_Lines_X = Shared.Grid_Lines_Y = 10;
        Shared.Grid_Switch = 1;
        Shared.Solid_Switch = 1;
        Shared.Grid_RGB = 16777215;
        Shared.Draw_Line_Color = 99999;
        Shared.Draw_Line_Width = 1;
        grapher = &rt::the<Form8>();
        pic = grapher->Picture1;
    }

    // A plot of w by h pixels on a picture big enough for it.
    void Set_Plot(int w, int h) {
        grapher->Resize_Plot(w, h, std::nullopt);
        Shared.Graph_Width = w;
        Shared.Graph_Height = h;
        Shared.Plot_Right_Px = int16_t(w - 1);
        Shared.Plot_Bottom_Px = int16_t(h - 1);
    }

    // The plot window and its scales, as a graph routine sets them.
    void Set_Window(double xlow, double xhigh, double ylow, double yhigh) {
        Shared.Graph_XLow = xlow;
        Shared.Graph_XHigh = xhigh;
        Shared.Graph_YLow = ylow;
        Shared.Graph_YHigh = yhigh;
        Shared.Graph_XScale = (xhigh - xlow) / Shared.Graph_Width;
        Shared.Graph_YScale = (yhigh - ylow) / Shared.Graph_Height;
    }

    QColor At(int x, int y) const { return pic->Point(x, y); }
    bool Lit(int x, int y) const { return pic->Point(x, y) != pic->BackColor; }

    Form8* grapher = nullptr;
    rt::PictureBox* pic = nullptr;
};
