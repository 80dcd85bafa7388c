// The graph options panel of the main window, with the custom graph size and grid count.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "grapher/graph_options.h"
#include "grapher_test_support.h"

// Tests that press the buttons of the graph options panel and check what follows in the values
// held in Shared, in the plot picture and in the panel's own boxes and captions. The fixture
// builds a new panel on a bare widget for each test, so no test depends on another. Dialogs are
// scripted: a reply has to be given with rt::Script().Answer before the press that opens the
// dialog, and a dialog without one counts as cancelled. Tables of cases run from top to bottom on
// one panel, so a row starts from the state the row before it left. The last test leaves this
// fixture and works on the panel inside the main window.
class Graph_Options_Panel : public Grapher_Test {
protected:
    // The base set-up runs before the panel is built and the base tear-down after it is gone, so
    // the panel lives wholly within the base fixture's state.
    void SetUp() override {
        Grapher_Test::SetUp();
        host = new QWidget;
        o = Build_Graph_Options(host);
    }
    void TearDown() override {
        // There is no separate delete for o: the panel belongs to the widget it was built on, and
        // Qt deletes children along with their parent.
        delete host;
        Grapher_Test::TearDown();
    }
    // Leaves a red dot on the plot, to see whether a button cleared it.
    void Mark_Plot() { pic->PSet(5, 5, QColor(255, 0, 0)); }
    // Compares the exact colour, so a test must not make the background pure red: a cleared plot
    // would then still count as marked.
    bool Plot_Marked() const { return pic->Point(5, 5) == QColor(255, 0, 0); }

    QWidget* host = nullptr;
    Graph_Options* o = nullptr;
};

// The order of the rows matters. SemiGrid appears once after DashGrid and once after SolidGrid,
// which shows that it sets the grid to 2 and leaves Solid_Switch at 0 or 1 as it was. NoGrid
// leaves the 1 from SolidGrid in the same way.
TEST_F(Graph_Options_Panel, GridStyleButtonsClearThePlotAndSetTheStyle) {
    struct Case {
        rt::CommandButton* Graph_Options::*button;
        int grid, solid;
    } cases[] = {
        {&Graph_Options::DashGrid, 1, 0},
        {&Graph_Options::SemiGrid, 2, 0},  // the semi grid keeps the line style
        {&Graph_Options::SolidGrid, 1, 1},
        {&Graph_Options::SemiGrid, 2, 1},
        {&Graph_Options::NoGrid, 0, 1},
    };
    for (const Case& c : cases) {
        // The dot is put back for every row, because the press before has wiped it and the check
        // would otherwise pass without a new clear.
        Mark_Plot();
        (o->*c.button)->Press();
        EXPECT_FALSE(Plot_Marked());
        EXPECT_EQ(Shared.Grid_Switch, c.grid);
        EXPECT_EQ(Shared.Solid_Switch, c.solid);
    }
}

TEST_F(Graph_Options_Panel, GridColourTurnsTheGridOnAgain) {
    // Sets Solid_Switch to 0 before the grid is turned off, which is the line style expected once
    // a colour turns the grid on again.
    o->DashGrid->Press();
    o->NoGrid->Press();
    Mark_Plot();
    o->Grid_Color->Press();  // cancelled: nothing changes, nothing is cleared
    EXPECT_EQ(Shared.Grid_Switch, 0);
    // 16777215 is white in packed form, 255 + 256 * 255 + 65536 * 255, with red in the lowest
    // byte.
    EXPECT_EQ(Shared.Grid_RGB, 16777215);
    EXPECT_TRUE(Plot_Marked());
    EXPECT_EQ(rt::Script().Messages(), QStringList{"No Color Selected"});

    rt::Script().Answer(QColor(0, 128, 255));
    o->Grid_Color->Press();
    // The sum is 32768 + 16711680 = 16744448. Using three different channel values makes a swap of
    // red and blue show up.
    EXPECT_EQ(Shared.Grid_RGB, 0 + 256 * 128 + 65536 * 255);
    EXPECT_EQ(Shared.Grid_Switch, 1);
    EXPECT_EQ(Shared.Solid_Switch, 0);
    EXPECT_FALSE(Plot_Marked());
}

TEST_F(Graph_Options_Panel, PlotColoursAndDrawLineColour) {
    Mark_Plot();
    o->BGColor->Press();  // cancelled: the plot is cleared all the same
    EXPECT_FALSE(Plot_Marked());
    EXPECT_EQ(pic->BackColor, QColor(0, 0, 0));

    rt::Script().Answer(QColor(0, 0, 80));
    o->BGColor->Press();
    EXPECT_EQ(pic->BackColor, QColor(0, 0, 80));
    // A pixel well away from the dot has the new colour, so the clear fills the plot with the
    // colour just chosen and not with the old one.
    EXPECT_EQ(pic->Point(300, 300), QColor(0, 0, 80));

    rt::Script().Answer(QColor(200, 200, 0));
    o->FontColor->Press();
    EXPECT_EQ(pic->ForeColor, QColor(200, 200, 0));

    // The dot is needed again because the background presses cleared it. Unlike them, choosing the
    // draw line colour must leave the picture alone.
    Mark_Plot();
    rt::Script().Answer(QColor(9, 8, 7));
    o->DrawLn->Press();
    EXPECT_EQ(Shared.Draw_Line_Color, rt::Pack_RGB(9, 8, 7));
    EXPECT_TRUE(Plot_Marked());
}

// Each button is pressed twice, so both directions of the toggle are covered and the value ends at
// 0 again.
TEST_F(Graph_Options_Panel, TogglesFlipTheirValueAndCaption) {
    o->Graph_Head->Press();
    EXPECT_EQ(Shared.Graph_Heads, 1);
    EXPECT_EQ(o->Graph_Head->Caption(), "Graph Heads -- Is ON");
    o->Graph_Head->Press();
    EXPECT_EQ(Shared.Graph_Heads, 0);
    EXPECT_EQ(o->Graph_Head->Caption(), "Graph Heads -- Is OFF");

    o->Graph_Line_Color->Press();
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_EQ(o->Graph_Line_Color->Caption(), "Select Graph Line Colors -- Is ON");
    o->Graph_Line_Color->Press();
    EXPECT_EQ(Shared.Select_Line_Colors, 0);
    EXPECT_EQ(o->Graph_Line_Color->Caption(), "Select Graph Line Colors -- Is OFF");

    o->Graph_Move_Grid->Press();
    EXPECT_EQ(o->Move_Grid_Lines, 1);
    EXPECT_EQ(o->Graph_Move_Grid->Caption(), "Moveable Grid Lines -- Is ON");
    // isVisibleTo tells whether the widget would show if grapher itself were shown, so the test
    // does not need a window on the screen.
    for (auto* p : grapher->Picture3) EXPECT_TRUE(p->isVisibleTo(grapher));
    for (auto* p : grapher->Picture5) EXPECT_TRUE(p->isVisibleTo(grapher));
    o->Graph_Move_Grid->Press();
    EXPECT_EQ(o->Move_Grid_Lines, 0);
    EXPECT_EQ(o->Graph_Move_Grid->Caption(), "Moveable Grid Lines -- Is OFF");
    for (auto* p : grapher->Picture5) EXPECT_FALSE(p->isVisibleTo(grapher));
}

TEST_F(Graph_Options_Panel, LogoIsAskedForEachTimeItIsSwitchedOn) {
    o->Graph_Logo->Press();  // cancelled
    EXPECT_EQ(rt::Script().Messages(), QStringList{"No Logo File has been Seleted"});
    EXPECT_EQ(o->Graph_Logo->Caption(), "Graph Logo -- Is OFF");
    EXPECT_EQ(Shared.Logo_Loaded, 0);

    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.bmp");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    // Closing writes the buffered text to disk, so the panel finds a file that exists and has
    // content but cannot be read as an image.
    f.close();
    rt::Script().Answer(bad);
    o->Graph_Logo->Press();  // a file that is no picture
    // Messages add up over the test: one from the cancelled dialog and one from the unreadable
    // file.
    EXPECT_EQ(rt::Script().Messages().size(), 2);
    EXPECT_EQ(Shared.Logo_Loaded, 0);

    const QString good = dir.filePath("logo.bmp");
    // The size differs in width and height so that swapped sides would be noticed, and BMP keeps
    // the colours exact for the pixel check below.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 200, 0));
    ASSERT_TRUE(logo.save(good, "BMP"));
    rt::Script().Answer(good);
    o->Graph_Logo->Press();
    EXPECT_EQ(Shared.Logo_Loaded, 1);
    EXPECT_EQ(o->Graph_Logo->Caption(), "Graph Logo -- Is ON");
    EXPECT_TRUE(grapher->Picture2->isVisibleTo(grapher));
    EXPECT_EQ(grapher->Picture2->size(), QSize(40, 20));
    EXPECT_EQ(grapher->Picture2->Point(3, 3), QColor(0, 200, 0));
    EXPECT_EQ(Shared.File_Name, good);

    o->Graph_Logo->Press();
    EXPECT_EQ(Shared.Logo_Loaded, 0);
    EXPECT_FALSE(grapher->Picture2->isVisibleTo(grapher));
    // Counted after the switch-off, so only what the next press shows is measured.
    const size_t asked = rt::Script().shown.size();
    o->Graph_Logo->Press();  // on again: the file is asked for again (cancelled here)
    EXPECT_EQ(rt::Script().shown.size(), asked + 2);  // the open dialog and the message
    EXPECT_EQ(Shared.Logo_Loaded, 0);
}

TEST_F(Graph_Options_Panel, LineWidthsAreAtLeastOne) {
    struct Case {
        const char* text;
        const char* corrected;
        // The 3 comes before the empty box on purpose: the width has to come back down from 3 to
        // 1, so a press that did nothing would fail.
        int width;
    } cases[] = {{"0", "1", 1}, {"3", "3", 3}, {"", "1", 1}, {"2", "2", 2}};
    for (const Case& c : cases) {
        o->Text8->Set_Text(c.text);
        o->Command4->Press();
        EXPECT_EQ(o->Text8->Text(), c.corrected) << c.text;
        EXPECT_EQ(pic->DrawWidth, c.width) << c.text;
        o->Text1->Set_Text(c.text);
        o->Command1->Press();
        EXPECT_EQ(o->Text1->Text(), c.corrected) << c.text;
        EXPECT_EQ(Shared.Draw_Line_Width, c.width) << c.text;
    }
}

// The product is corrected first, through the height: 64 x 64 is 4096, so the height becomes 1600
// / 64 = 25, and 41 x 40 is 1640, so it becomes 1600 / 41, about 39. Then each side is held
// between 4 and 64. With 2 x 100 the product is only 200, so just the second step acts and gives 4
// x 64.
TEST_F(Graph_Options_Panel, CustomGraphSizeCorrectsItsBoxes) {
    struct Case {
        const char* w;
        const char* h;
        const char* w_after;
        const char* h_after;
    } cases[] = {
        {"64", "64", "64", "25"},  // the product is at most 1600
        {"41", "40", "41", "39"},
        {"40", "40", "40", "40"},
        {"2", "100", "4", "64"},   // passes the product test, then held to 64
        {"", "", "4", "4"},        // a box without a number takes the first correction
        {"x", "7", "4", "7"},
        {"6", "6", "6", "6"},
    };
    for (const Case& c : cases) {
        o->Text6->Set_Text(c.w);
        o->Text7->Set_Text(c.h);
        Graph_Options::Correct_Graph_Size(o->Text6, o->Text7);
        EXPECT_EQ(o->Text6->Text(), c.w_after) << c.w << " x " << c.h;
        EXPECT_EQ(o->Text7->Text(), c.h_after) << c.w << " x " << c.h;
    }
}

TEST_F(Graph_Options_Panel, CustomGraphSizeAppliesThePlotSize) {
    // Set before any press because the plot size in pixels is worked out for this resolution; the
    // expected sizes are 100 pixels for each unit in the boxes.
    Shared.Screen_DPI = 96;
    struct Case {
        const char* w;
        const char* h;
        // The sizes follow the corrected boxes, not the typed ones: 2 x 100 becomes 4 x 64 and so
        // 400 x 6400 pixels.
        double W, H;
    } cases[] = {{"7", "5", 700, 500}, {"2", "100", 400, 6400}, {"6", "6", 600, 600}};
    for (const Case& c : cases) {
        o->Text6->Set_Text(c.w);
        o->Text7->Set_Text(c.h);
        o->Command5->Press();
        EXPECT_EQ(Shared.Graph_Width, c.W) << c.w;
        EXPECT_EQ(Shared.Graph_Height, c.H) << c.h;
        // Pixels count from 0, so the last column of a plot 700 wide is 699.
        EXPECT_EQ(Shared.Plot_Right_Px, c.W - 1);
        EXPECT_EQ(Shared.Plot_Bottom_Px, c.H - 1);
        // The two getters use different units: the width comes back as in the box, 7, and the
        // height in pixels, 500. Callers must not treat them alike.
        EXPECT_EQ(o->Custom_Graph_W(), c.W / 100);
        EXPECT_EQ(o->Custom_Graph_H(), c.H);
        EXPECT_GE(pic->Scale_Width(), c.W);
        EXPECT_GE(pic->Scale_Height(), c.H);
    }
}

TEST_F(Graph_Options_Panel, CustomGraphSizeScalesAndSetsFonts) {
    Shared.Screen_DPI = 96;
    o->Text6->Set_Text("9");
    o->Text7->Set_Text("9");
    o->Command5->Press();  // 900 x 900 from the 610 x 610 of the design plot
    EXPECT_DOUBLE_EQ(Shared.Scale_X, 900.0 / 610);
    EXPECT_DOUBLE_EQ(Shared.Scale_Y, 900.0 / 610);
    // The font factor is rounded while the plot scales are not: 900 / 610 is about 1.475 and gives
    // 1.5, and further down 600 / 610 is about 0.984 and gives 1.0.
    EXPECT_DOUBLE_EQ(Shared.Scale_Font, 1.5);
    EXPECT_DOUBLE_EQ(grapher->Label2->font().pointSizeF(), 13.5);
    EXPECT_DOUBLE_EQ(pic->Font.pointSizeF(), 13.5);

    o->Option3[6]->Set_Value(true);  // "12 Pt"
    o->Text6->Set_Text("6");
    o->Text7->Set_Text("6");
    o->Command5->Press();
    EXPECT_DOUBLE_EQ(Shared.Scale_Font, 1.0);
    EXPECT_DOUBLE_EQ(grapher->Command1->font().pointSizeF(), 12);
}

// Option 0 follows the factor: 8 at 1.0, 13.5 at 1.5 and 16 at 2.0. At 2.0 options 1, 2 and 3 give
// three quarters, half and a quarter of that 16, yet at 1.5 option 1 gives the full 13.5, and at
// 0.5 option 2 stays at 4. Options 5, 6 and 7 give 10, 12 and 14 points.
TEST(Grapher_Font_Size, ByFactorAndOption) {
    struct Case {
        double factor;
        int option;
        double size;
    } cases[] = {
        {1.0, 0, 8},    {1.5, 0, 13.5}, {1.5, 1, 13.5}, {1.5, 4, 13.5}, {1.5, 5, 10}, {1.0, 6, 12},
        {2.0, 0, 16},   {2.0, 1, 12},   {2.0, 2, 8},    {2.0, 3, 4},    {2.0, 4, 8},  {2.0, 7, 14},
        {0.5, 0, 4},    {0.5, 2, 4},
    };
    for (const Case& c : cases) {
        const std::optional<double> s = Graph_Options::Grapher_Font_Size(c.factor, c.option);
        // Stops the test on an empty result, since reading an empty optional is undefined.
        ASSERT_TRUE(s.has_value());
        EXPECT_DOUBLE_EQ(*s, c.size) << c.factor << " option " << c.option;
    }
}

// Text3 holds the x count and Text2 the y count. The upper limit is the first correction here, so
// an empty box becomes 400, while in the graph size boxes it becomes the lower limit, 4.
TEST_F(Graph_Options_Panel, GridCountsAreCorrectedAndHeld) {
    struct Case {
        const char* x;
        const char* y;
        const char* x_after;
        const char* y_after;
        int lines_x, lines_y;
    } cases[] = {
        {"1", "1", "1", "1", 1, 1},  // 1 stays: only 0 or below is corrected
        {"500", "400", "400", "400", 400, 400},
        {"0", "0", "2", "2", 2, 2},
        {"", "", "400", "400", 400, 400},  // a box without a number takes the first correction
        {"12", "25", "12", "25", 12, 25},
    };
    for (const Case& c : cases) {
        o->Text3->Set_Text(c.x);
        o->Text2->Set_Text(c.y);
        o->Command3->Press();
        EXPECT_EQ(o->Text3->Text(), c.x_after) << c.x;
        EXPECT_EQ(o->Text2->Text(), c.y_after) << c.y;
        EXPECT_EQ(Shared.Grid_Lines_X, c.lines_x) << c.x;
        EXPECT_EQ(Shared.Grid_Lines_Y, c.lines_y) << c.y;
    }
    // 0.4 is above 0, so the correction to 2 does not apply; the count is limited only after
    // rounding.
    o->Text3->Set_Text("0.4");  // rounds to 0: held at 1
    o->Command3->Press();
    EXPECT_EQ(Shared.Grid_Lines_X, 1);
}

TEST_F(Graph_Options_Panel, DescriptionsUnderTheMouse) {
    o->Text8->Set_Text("3");
    // The text is put together at the time of the call from the value in force and the box's
    // content, so the box has to be filled first.
    o->Show_Description(o->Command4);
    EXPECT_EQ(o->Label77->Caption(), "Click Enter Button to Confirm Changing the Graphed Line Width from 1 to 3");
    Shared.Grid_Lines_X = 10;
    Shared.Grid_Lines_Y = 10;
    o->Text3->Set_Text("20");
    o->Show_Description(o->Command3);
    EXPECT_EQ(o->Label77->Caption(),
              "Click Enter Button to Confirm Changing the X-Axis Grid Line Count from 10 to 20 and the Y-Axis Grid "
              "Line Count from 10 to 10" +
                  Shared.CR_LF + "Valid Values 2 to 400");

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // sendEvent delivers at once and does not take ownership, so the caption can be checked on the
    // next line and the same event on the stack can be sent again.
    QCoreApplication::sendEvent(o->NoGrid, &enter);
    EXPECT_EQ(o->Label77->Caption(), "No Grid Lines will be shown on the Graph");
    QCoreApplication::sendEvent(o->Frame_Grid_Style, &enter);
    EXPECT_EQ(o->Label77->Caption(), "");
    QCoreApplication::sendEvent(o->Option1[1], &enter);
    EXPECT_EQ(o->Label77->Caption(),
              "Lets User Select if the \"X\" Caption is Displayed at The Top, Center, or Bottom of the Graph.");
}

TEST_F(Graph_Options_Panel, BoxesTakeDigitsOnly) {
    o->Text6->clear();
    // Type_Text goes through the filter for typed keys, which drops the point and the letter.
    // Set_Text does not, which is how other tests get "x" and "0.4" into a box.
    o->Text6->Type_Text("1.5a2");
    EXPECT_EQ(o->Text6->Text(), "152");
}

TEST_F(Fresh_Program, GraphMenuShowsThePanelOfTheMainWindow) {
    Main& m = rt::the<Main>();
    Graph_Options* o = Find_Graph_Options();
    ASSERT_NE(o, nullptr);
    // Graph_Options_Panel is here a member of the main window, not the fixture class of the same
    // name.
    EXPECT_EQ(o->parent(), m.Graph_Options_Panel);
    EXPECT_FALSE(o->Frame11->isVisibleTo(&m));
    ASSERT_TRUE(Run_Menu_Command("Graph"));
    EXPECT_TRUE(o->Frame11->isVisibleTo(&m));
    EXPECT_TRUE(o->Label77->isVisibleTo(&m));
    o->Command2->Press();
    EXPECT_FALSE(o->Frame11->isVisibleTo(&m));
    EXPECT_FALSE(o->Label77->isVisibleTo(&m));
    // The x labels start at the bottom, the y labels at the right.
    EXPECT_EQ(Shared.X_Caption_Place, Caption_Bottom);
    EXPECT_EQ(Shared.Y_Caption_Place, Caption_Right);
    // The size applied goes into the main window's members.
    o->Text6->Set_Text("7");
    o->Text7->Set_Text("5");
    o->Command5->Press();
    // The width arrives in box units and the height in pixels, as with the panel's own getters.
    EXPECT_EQ(m.Target_Width, 7);
    EXPECT_EQ(m.Target_Height, 500);
}
