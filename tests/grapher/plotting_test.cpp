// The data-to-pixel mapping and the plotting procedures on the grapher's plot.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "grapher_test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace plotting_test {

using Plotting = Grapher_Test;

namespace {
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
}  // namespace

TEST_F(Plotting, MapsDataToUnroundedPixels) {
    Set_Plot(600, 600);
    // By the scales, px = (x - xlow) / ((xhigh - xlow) / 600), and py is the same ratio for y
    // taken from 600, since pixel rows count downwards. The last row has an x scale of 720 / 600 =
    // 1.2, so x = 0 gives 180 / 1.2 = 150. With mirrored limits the scale is -10, and (1500 -
    // 6000) / -10 = 450.
    struct Case {
        double xlow, xhigh, ylow, yhigh, x, y, px, py;
    } cases[] = {
        {0, 6000, 0, 300, 0, 0, 0, 600},           // the low corner: one row below the last pixel row
        {0, 6000, 0, 300, 6000, 300, 600, 0},      // the high corner
        {0, 6000, 0, 300, 3000, 150, 300, 300},    // the centre
        {0, 6000, 0, 300, 10, 0.25, 1, 599.5},     // fractions stay
        {0, 6000, 0, 300, -600, 600, -60, -600},   // beyond the limits: not moved onto the edge
        {6000, 0, 0, 300, 6000, 0, 0, 600},        // mirrored x: high below low
        {6000, 0, 0, 300, 1500, 0, 450, 600},
        {-180, 540, -1, 1, 0, 0, 150, 300},
    };
    for (const Case& c : cases) {
        Set_Window(c.xlow, c.xhigh, c.ylow, c.yhigh);
        EXPECT_FLOAT_EQ(Pixel_X(c.x), float(c.px)) << c.x;
        EXPECT_FLOAT_EQ(Pixel_Y(c.y), float(c.py)) << c.y;
    }
}

TEST_F(Plotting, AZeroSpanOrAnEndlessPixelDrawsNothingAndKeepsTheCurrentPoint) {
    Set_Plot(600, 600);
    Set_Window(0, 6000, 0, 300);
    // No call below maps to (17, 23), so a current point moved before the throw would show.
    pic->CurrentX = 17;
    pic->CurrentY = 23;
    const QImage before = pic->Image();

    // The limits stay at 0 and 6000, so the throw must come from the stored scale itself.
    Shared.Graph_XScale = 0;  // equal x limits
    EXPECT_THROW(Plot_Point(100, 100, 255, 0, 0), rt::Run_Error);
    EXPECT_THROW(Plot_Line_To(100, 100, 255, 0, 0), rt::Run_Error);
    Set_Window(0, 6000, 100, 100);  // equal y limits
    EXPECT_THROW(Plot_Line_To(100, 100, 255, 0, 0), rt::Run_Error);
    // The x scale is about 1.7e-303, and 1e300 divided by it overflows a double to infinity.
    Set_Window(0, 1e-300, 0, 300);  // a pixel beyond every number
    EXPECT_THROW(Plot_Line_To(1e300, 100, 255, 0, 0), rt::Run_Error);
    Set_Window(0, 6000, 0, 300);
    // 1e45 / 10 = 1e44 is still finite as a double but exceeds the largest float, about 3.4e38.
    EXPECT_THROW(Plot_Line_To(1e45, 100, 255, 0, 0), rt::Run_Error);  // beyond single precision

    EXPECT_EQ(pic->CurrentX, 17);
    EXPECT_EQ(pic->CurrentY, 23);
    EXPECT_EQ(pic->Image(), before);
}

TEST_F(Plotting, PointAndLineToDrawInTheColourPassed) {
    Set_Plot(600, 600);
    Set_Window(0, 6000, 0, 300);
    Plot_Point(3000, 150, 255, 0, 0);
    EXPECT_EQ(At(300, 300), Red);
    EXPECT_FALSE(Lit(302, 300));
    EXPECT_EQ(pic->CurrentX, 300);
    EXPECT_EQ(pic->CurrentY, 300);

    Plot_Point(0, 100, 0, 0, 255);  // pixel (0, 400)
    // The line starts at the current point left by the call before, so the order of the two
    // matters.
    Plot_Line_To(6000, 100, 0, 0, 256);  // a part above 255 counts as 255
    for (int x : {0, 150, 451, 599}) EXPECT_EQ(At(x, 400), Blue) << x;
    EXPECT_FALSE(Lit(300, 399));
    // Column 600 lies one past the last pixel column: the current point keeps the mapped value and
    // is not pulled back to 599.
    EXPECT_EQ(pic->CurrentX, 600);
    EXPECT_EQ(pic->CurrentY, 400);
}

TEST_F(Plotting, AFarPointIsDrawnTowardsAndCutAtTheEdge) {
    Set_Plot(600, 600);
    Set_Window(0, 6000, 0, 300);
    Plot_Point(0, 150, 255, 0, 0);
    Plot_Line_To(6e9, 150, 255, 0, 0);  // pixel 6e8
    EXPECT_EQ(At(599, 300), Red);
    EXPECT_EQ(At(300, 300), Red);
    // The current point holds the full distance, not the edge where the drawing was cut.
    EXPECT_FLOAT_EQ(float(pic->CurrentX), 6e8f);
}

TEST_F(Plotting, UserColourOnlyOnceACurveIsStarted) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    Shared.Select_Line_Colors = 1;
    Shared.Curve_Color = rt::Pack_RGB(0, 255, 0);
    // The user's colour needs both the selection and a curve count above zero; here only the
    // selection is set.
    Shared.Curve_Count = 0;
    Plot_Point(100, 500, 255, 0, 0);
    EXPECT_EQ(At(100, 100), Red);
    Shared.Curve_Count = 1;
    Plot_Point(200, 500, 255, 0, 0);
    EXPECT_EQ(At(200, 100), QColor(0, 255, 0));
    Plot_Circle(300, 300, 50, 255, 0, 0, 1);  // circles always take the colour passed
    EXPECT_EQ(At(350, 300), Red);
}

TEST_F(Plotting, ThickDotsAreFourOrThreeTimesThePenAndThePenStays) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    struct Case {
        // A pen of 1 is multiplied by 4, the wider pens by 3.
        int pen, dot;
    } cases[] = {{1, 4}, {2, 6}, {3, 9}};
    int y = 100;
    for (const Case& c : cases) {
        pic->DrawWidth = c.pen;
        Plot_Line_To_Thick(300, 600 - y, 255, 0, 0);  // centre (300, y)
        int lit = 0;
        // The row through the centre gives the dot's width. The 40 columns scanned leave room
        // around the widest dot, and the dots lie 100 rows apart, so none is counted twice.
        for (int x = 280; x < 320; ++x) lit += Lit(x, y) ? 1 : 0;
        EXPECT_EQ(lit, c.dot) << "pen " << c.pen;
        EXPECT_EQ(pic->DrawWidth, c.pen);
        y += 100;
    }
    pic->DrawWidth = 2;
    Shared.Graph_XScale = 0;
    // The pen width has to survive the error path as well as a normal return.
    EXPECT_THROW(Plot_Line_To_Thick(300, 300, 255, 0, 0), rt::Run_Error);
    EXPECT_EQ(pic->DrawWidth, 2);
}

TEST_F(Plotting, CircleRadiusFollowsTheXScaleOnly) {
    Set_Plot(600, 600);
    // The scales differ widely on purpose: 100 / 2 gives 50 pixels, whereas the y scale would give
    // 1000.
    Set_Window(0, 1200, 0, 60);  // x scale 2, y scale 0.1
    Plot_Circle(600, 30, 100, 0, 0, 255, 1);  // centre (300, 300), radius 50 pixels
    EXPECT_EQ(At(350, 300), Blue);
    EXPECT_EQ(At(250, 300), Blue);
    EXPECT_EQ(At(300, 250), Blue);
    // The centre and a point 10 pixels inside the rim stay unlit, so the circle is an outline and
    // not a filled disc.
    EXPECT_FALSE(Lit(300, 300));
    EXPECT_FALSE(Lit(340, 300));
    EXPECT_EQ(pic->CurrentX, 300);
    EXPECT_EQ(pic->CurrentY, 300);
}

TEST_F(Plotting, SegmentJoinsTwoMappedPoints) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    // The data points map to pixels (100, 500) and (100, 300); the current point ends at the
    // second.
    Plot_Segment(*pic, 100, 100, 100, 300, 0, 0, 255);
    for (int y : {300, 400, 500}) EXPECT_EQ(At(100, y), Blue) << y;
    EXPECT_EQ(pic->CurrentY, 300);
}

TEST_F(Plotting, GrapherControlsSwitchOffAndOn) {
    const char* names[] = {"Command2", "Command4", "Command5", "Command6", "Command7",
                           "Read",     "Command8", "Text4",    "Text5",    "Text6"};
    Grapher_Controls_Off(*grapher);
    // Switching off twice is harmless, and the single switch-on below undoes both: the calls are
    // not counted.
    Grapher_Controls_Off(*grapher);
    for (const char* n : names) EXPECT_FALSE(rt::Control<QWidget>(grapher, n)->isEnabled()) << n;
    EXPECT_TRUE(grapher->Command1->isEnabled());
    EXPECT_TRUE(grapher->Check1->isEnabled());
    EXPECT_TRUE(grapher->Command3->isEnabled());
    Grapher_Controls_On(*grapher);
    for (const char* n : names) EXPECT_TRUE(rt::Control<QWidget>(grapher, n)->isEnabled()) << n;
}

TEST_F(Plotting, GridCountsAreRoundedAndHeldBetweenOneAndFourHundred) {
    struct Case {
        double in;
        // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The limits then apply:
        // 0.4 rounds to 0 and is raised to 1.
        int out;
    } cases[] = {{10, 10}, {0.4, 1}, {0, 1}, {-5, 1}, {2.5, 2}, {3.5, 4}, {400.4, 400}, {500, 400}, {1e9, 400}};
    for (const Case& c : cases) EXPECT_EQ(Clamp_Grid_Count(c.in), c.out) << c.in;
    // NaN compares false with both limits, so no clamping could place it; it must raise an error
    // instead.
    EXPECT_THROW(Clamp_Grid_Count(NAN), rt::Run_Error);
}

}  // namespace plotting_test
}  // namespace
