// The grapher window: plot size, read-out, free-hand lines, marker lines, logo, Quit.
#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

#include "airflow/air_fuel_window.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "grapher_test_support.h"

using Grapher_Window = Grapher_Test;

// Plot_Size_For is called without a window, so no fixture is needed. It returns two sizes: the
// plot in pixels, each side cut down to a multiple of ten (1219 gives 1210, not the nearer 1220),
// and the graph size, whose width alone is raised to 600. A 583-pixel side therefore gives a plot
// width of 580 but a graph width of 600.
TEST(Grapher_Plot_Size, InnerSizeRoundedDownToTensWidthAtLeast600) {
    struct Case {
        int w, h, plot_w, plot_h;
        double graph_w, graph_h;
    } cases[] = {
        {583, 583, 580, 580, 600, 580},  // narrower than 600: the plot is still 600 wide; the height has no minimum
        {617, 617, 610, 610, 610, 610},
        {600, 400, 600, 400, 600, 400},
        {1219, 1005, 1210, 1000, 1210, 1000},
    };
    for (const Case& c : cases) {
        const Form8::Plot_Size s = Form8::Plot_Size_For(c.w, c.h);
        EXPECT_EQ(s.Plot_Width_Px, c.plot_w) << c.w;
        EXPECT_EQ(s.Plot_Height_Px, c.plot_h) << c.h;
        EXPECT_EQ(s.Graph_Width, c.graph_w) << c.w;
        EXPECT_EQ(s.Graph_Height, c.graph_h) << c.h;
    }
}

// Both conditions must hold: the first argument exceeds 700, with 700 itself refused, and the
// second still fits within it. That is why 1080 with 1200 is refused although 1080 is tall enough.
TEST(Grapher_Plot_Size, CentredVerticallyOnlyOnScreensTallerThan700) {
    EXPECT_FALSE(Form8::Centre_Vertically(700, 650));
    EXPECT_TRUE(Form8::Centre_Vertically(701, 650));
    EXPECT_FALSE(Form8::Centre_Vertically(1080, 1200));
}

// The fixture sets no plot size, so these values are the ones loading the window leaves. The last
// pixel of each side is one less than its length, 609 for 610.
TEST_F(Grapher_Window, LoadMeasuresTheDesignPlot) {
    EXPECT_EQ(Shared.Graph_Width, 610);
    EXPECT_EQ(Shared.Graph_Height, 610);
    EXPECT_EQ(Shared.Plot_Right_Px, 609);
    EXPECT_EQ(Shared.Plot_Bottom_Px, 609);
    EXPECT_EQ(Shared.Plot_Width_Px, 610);
    EXPECT_EQ(pic->BackColor, QColor(0, 0, 0));
    EXPECT_EQ(pic->ForeColor, QColor(255, 192, 192));
    EXPECT_FALSE(grapher->Image1->Picture().isNull());
    EXPECT_EQ(grapher->Label8->Caption(), "Horsepower Torque");
    EXPECT_EQ(grapher->Label3->Caption(), "<--- RPM");
    EXPECT_EQ(grapher->Text4->Text(), "1300");
    EXPECT_EQ(grapher->Screenshot_Name, "TorGraph");
}

TEST_F(Grapher_Window, ReadOutFollowsTheMouseInDataUnits) {
    Set_Plot(600, 600);
    // One pixel is worth 6000 / 600 = 10 across and 300 / 600 = 0.5 down. Pixel rows count from
    // the top while the data counts from the bottom, so row 3 reads 300 - 3 * 0.5 = 298.5. Column
    // 900 lies beyond the plot and still reads 9000.0, as the read-out is not held to the plot.
    Set_Window(0, 6000, 0, 300);
    struct Case {
        double x, y;
        const char* label19;
        const char* label18;
    } cases[] = {
        {0, 0, "0.0", "300.0"}, {300, 150, "3000.0", "225.0"}, {900, 600, "9000.0", "0.0"}, {45, 3, "450.0", "298.5"},
    };
    for (const Case& c : cases) {
        grapher->Picture1_MouseMove(0, c.x, c.y);
        EXPECT_EQ(grapher->Label19->Caption(), c.label19) << c.x;
        EXPECT_EQ(grapher->Label18->Caption(), c.label18) << c.y;
    }
    Shared.Graph_Height = 0;  // no plot height: that read-out is skipped
    // Label18 keeps the 298.5 of the last case above, while the other read-out still follows the
    // mouse: 60 * 10 = 600.
    grapher->Picture1_MouseMove(0, 60, 60);
    EXPECT_EQ(grapher->Label18->Caption(), "298.5");
    EXPECT_EQ(grapher->Label19->Caption(), "600.0");
}

TEST_F(Grapher_Window, FreeHandLinesOnlyWithDrawTicked) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    const QColor ink = rt::Unpack_RGB(99999);

    // Without the tick, a move with the button down draws nothing and still updates the read-out.
    grapher->Picture1_MouseDown(1, 100, 100);  // "Draw" not ticked
    grapher->Picture1_MouseMove(1, 200, 100);
    EXPECT_FALSE(Lit(150, 100));
    EXPECT_EQ(grapher->Label19->Caption(), "200.0");

    grapher->Check1->Set_Value(1);
    Shared.Draw_Line_Width = 3;
    grapher->Picture1_MouseDown(1, 100, 100);
    // The press alone marks its own pixel, before any move.
    EXPECT_TRUE(grapher->Draw_Active);
    EXPECT_EQ(At(100, 100), ink);
    grapher->Picture1_MouseMove(1, 200, 100);
    EXPECT_EQ(At(150, 100), ink);
    EXPECT_EQ(At(150, 101), ink);  // three pixels wide
    // The stroke's width of 3 must not stay on the picture, or whatever is drawn next would come
    // out thick.
    EXPECT_EQ(pic->DrawWidth, 1);
    EXPECT_EQ(grapher->Label19->Caption(), "200.0");  // no read-out during a stroke
    grapher->Picture1_MouseUp(1, 200, 100);
    EXPECT_FALSE(grapher->Draw_Active);
    grapher->Picture1_MouseMove(0, 300, 300);
    // (250, 200) is halfway between the stroke's end at (200, 100) and the new position, so it
    // would be lit if the release had not ended the stroke.
    EXPECT_FALSE(Lit(250, 200));
    EXPECT_EQ(grapher->Label19->Caption(), "300.0");

    pic->Cls();  // strokes go with the next clearing
    EXPECT_FALSE(Lit(150, 100));
}

TEST_F(Grapher_Window, MouseOnThePlotReachesTheHandlers) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    grapher->Check1->Set_Value(1);
    // Real mouse events go to the picture widget here, where the other tests call the handlers
    // directly, so this covers the connection between the two. Pixel 60 lies midway along the
    // stroke from 40 to 80.
    QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(pic, QPoint(80, 50));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_TRUE(Lit(60, 50));
    EXPECT_FALSE(grapher->Draw_Active);
}

// The handlers take the marker's index first, then the button and the position. A position outside
// the plot window is ignored rather than moved to the nearest edge, so line and label keep their
// last valid values together.
TEST_F(Grapher_Window, MarkerLinesMoveWithinThePlotWindowOnly) {
    Set_Plot(600, 600);
    Set_Window(0, 6000, 0, 300);
    // horizontal line 0
    grapher->Picture3_MouseDown(0, 1, 0, 10);
    EXPECT_TRUE(grapher->Marker_Moving);
    grapher->Picture3_MouseMove(0, 1, 0, 300);
    EXPECT_EQ(grapher->Picture3[0]->y(), 300);
    // Row 300 at 0.5 per pixel reads 300 - 150 = 150.
    EXPECT_EQ(grapher->Label22[0]->Caption(), "150.0");
    grapher->Picture3_MouseMove(0, 1, 0, -20);  // above the top: the line stays at its last place
    EXPECT_EQ(grapher->Picture3[0]->y(), 300);
    EXPECT_EQ(grapher->Label22[0]->Caption(), "150.0");
    grapher->Picture3_MouseUp(0, 1, 0, -20);
    EXPECT_FALSE(grapher->Marker_Moving);
    // After the release a move inside the plot has no effect either.
    grapher->Picture3_MouseMove(0, 0, 0, 100);
    EXPECT_EQ(grapher->Picture3[0]->y(), 300);

    // vertical line 4
    grapher->Picture5_MouseDown(4, 1, 600, 0);
    grapher->Picture5_MouseMove(4, 1, 120, 40);
    EXPECT_EQ(grapher->Picture5[4]->x(), 120);
    EXPECT_EQ(grapher->Label20[4]->Caption(), "1200.0");
    grapher->Picture5_MouseMove(4, 1, 700, 40);  // right of the plot window
    EXPECT_EQ(grapher->Picture5[4]->x(), 120);
    grapher->Picture5_MouseUp(4, 1, 700, 40);
    EXPECT_EQ(grapher->Label20[0]->Caption(), "");  // the others are untouched
}

TEST_F(Grapher_Window, RightPressRecoloursAMarkerAndStartsADrag) {
    // The colour dialog takes this one queued answer. The second right press finds none left,
    // which counts as cancelling and brings up the message.
    rt::Script().Answer(QColor(1, 2, 3));
    grapher->Picture5_MouseDown(2, 2, 15, 0);
    EXPECT_TRUE(grapher->Marker_Moving);
    EXPECT_EQ(grapher->Picture5[2]->Point(0, 10), QColor(1, 2, 3));
    grapher->Picture5_MouseUp(2, 2, 15, 0);

    grapher->Picture3_MouseDown(1, 2, 0, 5);  // cancelled: the colour stays
    EXPECT_EQ(grapher->Picture3[1]->Point(10, 0), QColor(192, 0, 192));
    EXPECT_EQ(rt::Script().Messages(), QStringList{"No Color Selected"});
}

TEST_F(Grapher_Window, LogoFollowsTheMouseWhileHeld) {
    grapher->Picture2_MouseMove(0, 50, 60);
    EXPECT_EQ(grapher->Picture2->pos(), QPoint(0, 493));
    // The press falls on the logo's own corner, so the logo's new position equals the coordinates
    // of the move.
    grapher->Picture2_MouseDown(1, 0, 493);
    grapher->Picture2_MouseMove(1, 50, 60);
    EXPECT_EQ(grapher->Picture2->pos(), QPoint(50, 60));
    grapher->Picture2_MouseUp(1, 50, 60);
    grapher->Picture2_MouseMove(0, 70, 80);
    EXPECT_EQ(grapher->Picture2->pos(), QPoint(50, 60));
}

TEST_F(Grapher_Window, QuitAndCloseHideButKeepTheGraph) {
    Set_Plot(600, 600);
    Set_Window(0, 600, 0, 600);
    Show_Graph();
    EXPECT_TRUE(grapher->Visible());
    // With one data unit per pixel, the centre point lands on pixel (300, 300) even with the
    // vertical axis reversed, so the last check can probe the same numbers.
    Plot_Point(300, 300, 255, 0, 0);
    grapher->Command1->Press();
    EXPECT_FALSE(grapher->Visible());
    grapher->Show();
    grapher->close();
    EXPECT_FALSE(grapher->Visible());
    // Closing only hides the window: the form stays loaded and its picture keeps the point.
    EXPECT_TRUE(rt::Is_Loaded<Form8>());
    EXPECT_TRUE(Lit(300, 300));
}

TEST_F(Grapher_Window, TypeCurveBoxesFilterTheirKeys) {
    grapher->Text5->clear();
    // Text5 accepts digits only, so the point is dropped but the zero after it stays: 8, 8, 0.
    // Text4 also accepts a decimal point.
    grapher->Text5->Type_Text("8a8.0");
    EXPECT_EQ(grapher->Text5->Text(), "880");
    grapher->Text4->clear();
    grapher->Text4->Type_Text("12.5x");
    EXPECT_EQ(grapher->Text4->Text(), "12.5");
}

// The grapher shows the values the program holds in its boxes, whichever window
// showed it, and its buttons take those values, every digit of them.
class Grapher_Boxes : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        // Starts a new script record, so nothing shown during start-up counts in the tests.
        rt::Script().Start();
    }
};

TEST_F(Grapher_Boxes, ShownByAnotherWindowsGraphTheyShowTheValuesHeld) {
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    Form4& air = rt::the<Form4>();
    // The box texts expected below follow from these two values, so the test stops here if
    // start-up holds others.
    ASSERT_EQ(Shared.Horse_Power, 555);
    ASSERT_EQ(Shared.RPM, 6500);
    // "Graph Mach (CD)" of the air/fuel window draws on the grapher.
    air.CommandF7[7]->Press();
    Form8& g = rt::the<Form8>();
    EXPECT_EQ(g.Text4->Text(), "555.0");
    EXPECT_EQ(g.Text5->Text(), "6500");
    EXPECT_EQ(g.Text6->Text(), "2");
    // Its zoom reads the boxes: the values stay the program's.
    g.Command4->Press();
    EXPECT_EQ(Shared.Horse_Power, 555);
    EXPECT_EQ(Shared.RPM, 6500);
    EXPECT_EQ(Shared.Type_Curve, 2);
}

TEST_F(Grapher_Boxes, GraphTakesTheHorsepowerHeldNotItsFigure) {
    Shared.Horse_Power = 555.123456789;
    ASSERT_TRUE(Run_Menu_Command("GRAPHER"));
    Form8& g = rt::the<Form8>();
    // The box cuts the value after four decimals; rounding would show 555.1235. Reading the box
    // back would therefore lose digits, and the exact comparison after the press shows that an
    // unedited box leaves the held value alone.
    EXPECT_EQ(g.Text4->Text(), "555.1234");
    g.Command2->Press();
    EXPECT_EQ(Shared.Horse_Power, 555.123456789);
    EXPECT_EQ(g.Text4->Text(), "555.1234");
    // A figure typed is the one taken.
    Typed(g.Text4, QStringLiteral("600"));
    g.Command2->Press();
    EXPECT_EQ(Shared.Horse_Power, 600);
}
