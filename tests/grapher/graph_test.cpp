// A whole graph drawn the way every calculator draws it, checked at known pixels.
#include <QColor>
#include <QImage>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "grapher_test_support.h"

class Drawn_Graph : public Grapher_Test {
protected:
    void SetUp() override {
        Grapher_Test::SetUp();
        Set_Plot(600, 600);
        Shared.Version_Line = "TORVEL Version: 4.10.3 -- ";
        pic->Print_Log = &log;
    }
    void TearDown() override {
        pic->Print_Log = nullptr;
        Grapher_Test::TearDown();
    }
    Graph_Frame Frame() const {
        Graph_Frame g;
        g.XLow = 0;
        g.XHigh = 6000;
        g.YLow = 0;
        g.YHigh = 600;
        g.Title = "Horsepower / Torque";
        g.Title2 = "Test engine";
        g.X_Caption = "<--- RPM";
        g.X_Name = "RPM";
        g.Y_Caption = "<--- Horsepower";
        g.Y_Name = "Horsepower Torque";
        return g;
    }
    bool Printed(const QString& text) const {
        for (const auto& p : log)
            if (p.Text == text) return true;
        return false;
    }
    int Count(const QColor& c) const {
        int n = 0;
        const QImage& img = pic->Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c ? 1 : 0;
        return n;
    }
    std::vector<rt::PictureBox::Printed_Text> log;
};

TEST_F(Drawn_Graph, TwoCurvesOverGridLabelsAndTitles) {
    Begin_Graph(Frame());
    EXPECT_DOUBLE_EQ(Shared.Graph_XScale, 10);
    EXPECT_DOUBLE_EQ(Shared.Graph_YScale, 1);
    EXPECT_EQ(grapher->Label3->Caption(), "<--- RPM");
    EXPECT_EQ(grapher->Label8->Caption(), "Horsepower Torque");

    Curve hp("HP   ");
    for (int rpm = 0; rpm <= 6000; rpm += 100) hp.Point(rpm, 330);  // row 270
    Curve tq("TQ   ");
    for (int rpm = 0; rpm <= 6000; rpm += 100) tq.Point(rpm, rpm / 10.0);  // the diagonal
    Show_Graph();

    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    for (int x : {30, 150, 301, 590}) EXPECT_EQ(At(x, 270), red) << x;
    for (int x : {150, 250, 450}) EXPECT_EQ(At(x, 600 - x), blue) << x;
    EXPECT_EQ(At(60, 30), white);   // a grid line between the curves
    EXPECT_EQ(At(30, 30), QColor(0, 0, 0));
    EXPECT_TRUE(Printed("HP   Red"));
    EXPECT_TRUE(Printed("TQ   Blue"));
    EXPECT_TRUE(Printed("Horsepower / Torque"));
    EXPECT_TRUE(Printed("Test engine"));
    EXPECT_TRUE(Printed("TORVEL Version: 4.10.3 -- "));
    EXPECT_TRUE(Printed("600"));
    EXPECT_TRUE(Printed("6000"));
    EXPECT_EQ(Shared.Curve_Count, 2);
    EXPECT_TRUE(Shared.Graph_Title2.isEmpty());
    EXPECT_TRUE(grapher->Visible());
}

TEST_F(Drawn_Graph, ACurveStartsAtItsFirstPointThatCanBeDrawn) {
    Shared.Grid_Switch = 0;
    Begin_Graph(Frame());
    Curve c("HP   ");
    c.Point(NAN, 100);
    c.Point(3000, 330);  // the first dot, at (300, 270): no line from the legend to it
    c.Point(6000, 330);
    const QColor red(255, 0, 0);
    int off_row = 0;
    const QImage& img = pic->Image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (y != 270 && img.pixelColor(x, y) == red) ++off_row;
    EXPECT_EQ(off_row, 0);
    EXPECT_EQ(At(300, 270), red);
    EXPECT_FALSE(Lit(299, 270));
}

TEST_F(Drawn_Graph, EqualLimitsDrawNoCurve) {
    Graph_Frame g = Frame();
    g.YHigh = g.YLow;  // a y span of 0
    Begin_Graph(g);
    Curve c("HP   ");
    for (int rpm = 0; rpm <= 6000; rpm += 100) c.Point(rpm, 0);
    c.Mark(3000, 0);
    EXPECT_EQ(Count(QColor(255, 0, 0)), 0);
    EXPECT_EQ(pic->CurrentX, 0);  // the current point stays where the legend left it
}

TEST_F(Drawn_Graph, AFixedColourCurveAndPointMarks) {
    Begin_Graph(Frame());
    Curve c(128, 255, 128);
    c.Point(1000, 330);
    c.Mark(2000, 330);
    c.Point(3000, 330);
    EXPECT_EQ(Shared.Curve_Count, 0);
    EXPECT_FALSE(Lit(150, 270));  // a mark is a dot: no line leads to it
    EXPECT_EQ(At(199, 271), QColor(128, 255, 128));  // the 4-pixel mark around (200, 270)
    EXPECT_EQ(At(198, 269), QColor(128, 255, 128));
    EXPECT_EQ(At(250, 270), QColor(128, 255, 128));  // the next point joins from the mark
}

TEST_F(Drawn_Graph, AddedCurvesKeepTheGraphAndTakeTheNextColourAndLegendRow) {
    Begin_Graph(Frame());
    Curve first = Curve::Fixed(0, 255, 0);  // the graph's own green first curve
    for (int rpm = 0; rpm <= 6000; rpm += 100) first.Point(rpm, 100);
    const double xscale = Shared.Graph_XScale, yscale = Shared.Graph_YScale;
    const QColor green(0, 255, 0), red(255, 0, 0), blue(0, 0, 255);

    // Two presses of "Graph Plus": the picture is not cleared, the plot window and
    // scales stay, each curve takes the next colour and legend row.
    for (int press = 0; press < 2; ++press) {
        Curve added = Add_Curve(press == 0 ? "Bore = 4  " : "Bore = 4.1  ");
        added.Point(Shared.Graph_XLow, 0);
        for (int rpm = 0; rpm <= 6000; rpm += 100) added.Point(rpm, 200 + 100 * press);
    }
    Show_Graph();

    EXPECT_EQ(Shared.Graph_XScale, xscale);
    EXPECT_EQ(Shared.Graph_YScale, yscale);
    EXPECT_EQ(Shared.Graph_XLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 600);
    EXPECT_EQ(At(301, 500), green);  // the first curve is still there
    EXPECT_EQ(At(301, 400), red);
    EXPECT_EQ(At(301, 300), blue);
    EXPECT_EQ(Shared.Curve_Count, 2);
    EXPECT_TRUE(Printed("Bore = 4  Red"));
    EXPECT_TRUE(Printed("Bore = 4.1  Blue"));
    EXPECT_TRUE(Printed("Horsepower / Torque"));  // titles printed once, by the first graph
    int titles = 0;
    for (const auto& p : log) titles += p.Text == "Horsepower / Torque" ? 1 : 0;
    EXPECT_EQ(titles, 1);
    // The colour is left for table procedures that draw with Plot_Line_To.
    EXPECT_EQ(Shared.Plot_Blue, 255);
}

TEST_F(Drawn_Graph, FixedColoursIgnoreTheUsersChoiceWithoutTouchingIt) {
    Begin_Graph(Frame());
    Shared.Select_Line_Colors = 1;
    rt::Script().Answer(QColor(10, 20, 30));
    Curve chosen("HP   ");  // the user's colour
    chosen.Point(0, 100);
    chosen.Point(6000, 100);
    Curve fixed = Curve::Fixed(128, 255, 128);  // drawn after a user-coloured curve
    fixed.Point(0, 300);
    fixed.Point(6000, 300);
    {
        Fixed_Colors own;  // direct calls of the plotting procedures, and no question
        Plot_Point(0, 400, 0, 0, 255);
        Plot_Line_To(6000, 400, 0, 0, 255);
        Shared.Curve_Legend = "TQ   ";
        Next_Curve_Color(*pic);
    }
    EXPECT_EQ(At(301, 500), QColor(10, 20, 30));
    EXPECT_EQ(At(301, 300), QColor(128, 255, 128));
    EXPECT_EQ(At(301, 200), QColor(0, 0, 255));
    EXPECT_EQ(Shared.Curve_Legend, "TQ   Blue");  // no colour asked inside the scope
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_FALSE(Fixed_Colors::Active());
    Plot_Point(100, 100, 0, 0, 255);  // outside it the user's colour rule holds again
    EXPECT_EQ(At(10, 500), rt::Unpack_RGB(Shared.Curve_Color));
}

TEST_F(Drawn_Graph, EqualLimitsOnEitherAxisGiveAZeroScaleAndNoCurveAddedEither) {
    for (int axis = 0; axis < 2; ++axis) {
        Graph_Frame g = Frame();
        if (axis == 0) g.XHigh = g.XLow;
        else g.YHigh = g.YLow;
        Begin_Graph(g);
        EXPECT_EQ(axis == 0 ? Shared.Graph_XScale : Shared.Graph_YScale, 0) << axis;
        EXPECT_FALSE(Graph_Has_Span());
        Curve added = Add_Curve("Plus  ");
        for (int rpm = 0; rpm <= 6000; rpm += 100) added.Point(rpm, 100);
        EXPECT_THROW(Plot_Circle(0, 0, 10, 255, 0, 0, 1), rt::Run_Error);
        EXPECT_EQ(Count(QColor(255, 0, 0)), 0) << axis;
        EXPECT_TRUE(Printed("Plus  Red"));  // the legend is still printed
    }
    Begin_Graph(Frame());
    EXPECT_TRUE(Graph_Has_Span());
}
