// The grid of a graph: lines, dotted lines, large lines and the semi grid.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "grapher/graph_options.h"
#include "grapher_test_support.h"

class Grid : public Grapher_Test {
protected:
    // The lit columns of one row, and the lit rows of one column.
    std::vector<int> Columns_Lit(int y) const {
        std::vector<int> out;
        for (int x = 0; x < pic->Scale_Width(); ++x)
            if (Lit(x, y)) out.push_back(x);
        return out;
    }
    std::vector<int> Rows_Lit(int x) const {
        std::vector<int> out;
        for (int y = 0; y < pic->Scale_Height(); ++y)
            if (Lit(x, y)) out.push_back(y);
        return out;
    }
    // The panel of the main window's graph options, for its check boxes.
    Graph_Options* Options() {
        if (!options_) options_ = Build_Graph_Options(&host_);
        return options_;
    }

private:
    QWidget host_;
    Graph_Options* options_ = nullptr;
};

TEST_F(Grid, LinesOverEveryDivisionAndTheFrame) {
    Set_Plot(800, 600);
    Draw_Grid(*pic);
    std::vector<int> columns = {0, 80, 160, 240, 320, 400, 480, 560, 640, 720, 799};
    EXPECT_EQ(Columns_Lit(30), columns);
    std::vector<int> rows = {0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 599};
    EXPECT_EQ(Rows_Lit(40), rows);
    EXPECT_EQ(At(80, 30), QColor(255, 255, 255));
}

TEST_F(Grid, FractionalDivisionsAndOneDivision) {
    struct Case {
        int lines_x;
        std::vector<int> columns;
    } cases[] = {
        {3, {0, 233, 467, 699}},  // 700 / 3: fractions handed to the picture
        {1, {0, 699}},            // one division: the left edge and the frame
    };
    Set_Plot(700, 600);
    for (const Case& c : cases) {
        pic->Cls();
        Shared.Grid_Lines_X = int16_t(c.lines_x);
        Draw_Grid(*pic);
        const std::vector<int> got = Columns_Lit(30);
        ASSERT_EQ(got.size(), c.columns.size()) << c.lines_x;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.columns[i], 1) << c.lines_x;
    }
}

TEST_F(Grid, CountsOutsideTheirRangeAreHeldToIt) {
    Set_Plot(800, 600);
    Shared.Grid_Lines_X = 0;   // as 1
    Shared.Grid_Lines_Y = -3;  // as 1: the loop still ends
    Draw_Grid(*pic);
    EXPECT_EQ(Columns_Lit(30), (std::vector<int>{0, 799}));
    EXPECT_EQ(Rows_Lit(40), (std::vector<int>{0, 599}));
}

TEST_F(Grid, NoGridOrAnUnknownStyleDrawsNothing) {
    Set_Plot(800, 600);
    const QImage blank = pic->Image();
    for (int style : {0, 3, -1}) {
        Shared.Grid_Switch = int16_t(style);
        pic->DrawWidth = 5;
        Draw_Grid(*pic);
        EXPECT_EQ(pic->Image(), blank) << style;
        EXPECT_EQ(pic->DrawWidth, 5);
    }
}

TEST_F(Grid, DottedOnlyWithAOnePixelPen) {
    Set_Plot(800, 600);
    Shared.Solid_Switch = 0;
    Draw_Grid(*pic);
    const size_t dotted = Rows_Lit(80).size();
    EXPECT_GT(dotted, 100u);
    EXPECT_LT(dotted, 450u);  // gaps along the line

    pic->Cls();
    Options()->Check1->Set_Value(1);  // "Large Lines": a 2-pixel pen on 800 x 600, drawn solid
    Draw_Grid(*pic);
    EXPECT_GE(Rows_Lit(80).size(), 599u);  // no gaps
    EXPECT_EQ(pic->DrawStyle, rt::Draw_Solid);
    EXPECT_EQ(pic->DrawWidth, 1);
}

TEST_F(Grid, LargeLinesWidthFollowsTheSmallerSide) {
    struct Case {
        int w, h, width;
    } cases[] = {{600, 400, 1}, {800, 600, 2}, {1600, 1000, 3}};
    Options()->Check1->Set_Value(1);
    for (const Case& c : cases) {
        Set_Plot(c.w, c.h);
        pic->Cls();
        Draw_Grid(*pic);
        int run = 0;  // width of the vertical line at the first division, on a row between lines
        const int x0 = c.w / 10;
        for (int x = x0 - 3; x <= x0 + 3; ++x) run += Lit(x, c.h / 20) ? 1 : 0;
        EXPECT_EQ(run, c.width) << c.w << " x " << c.h;
    }
}

TEST_F(Grid, SemiGridMarksEdgesAndCentreLines) {
    Set_Plot(800, 600);
    Shared.Grid_Switch = 2;
    Shared.Solid_Switch = 0;  // the semi grid is solid whatever the switch
    pic->DrawWidth = 3;
    pic->DrawStyle = rt::Draw_Dash;
    Draw_Grid(*pic);
    // T = 599 / 80 = 7.4875: division marks T long, quarter marks T / 2
    EXPECT_TRUE(Lit(80, 0));
    EXPECT_TRUE(Lit(80, 7));
    EXPECT_FALSE(Lit(80, 9));
    EXPECT_TRUE(Lit(100, 3));   // quarter mark at 80 + 20
    EXPECT_FALSE(Lit(100, 5));
    EXPECT_TRUE(Lit(80, 595));  // bottom edge
    EXPECT_FALSE(Lit(80, 590));
    EXPECT_TRUE(Lit(80, 297));  // across the horizontal centre line y = 300
    EXPECT_TRUE(Lit(80, 303));
    EXPECT_FALSE(Lit(80, 290));
    EXPECT_TRUE(Lit(397, 60));  // across the vertical centre line x = 400
    EXPECT_TRUE(Lit(403, 60));
    EXPECT_TRUE(Lit(3, 60));    // left edge
    EXPECT_FALSE(Lit(40, 30));  // inside a division: nothing
    EXPECT_FALSE(Lit(400, 37));  // no cross lines unless ticked
    EXPECT_EQ(pic->DrawWidth, 3);
    EXPECT_EQ(pic->DrawStyle, rt::Draw_Dash);

    pic->Cls();
    Options()->Check3->Set_Value(1);
    Options()->Check4->Set_Value(1);
    Draw_Grid(*pic);
    EXPECT_TRUE(Lit(400, 37));  // cross lines
    EXPECT_TRUE(Lit(40, 300));
    EXPECT_TRUE(Lit(0, 30));    // box
    EXPECT_TRUE(Lit(800, 30));
    EXPECT_TRUE(Lit(40, 600));
}

TEST_F(Grid, TheDrawingReadsTheSharedValuesAndThePanelKeepsThemInStep) {
    Set_Plot(800, 600);
    Shared.Grid_Switch = 2;
    Shared.Semi_Grid_Cross = 1;  // no panel at all: the shared value alone decides
    Draw_Grid(*pic);
    EXPECT_TRUE(Lit(400, 37));
    EXPECT_FALSE(Lit(40, 600));  // no box

    // A panel built now brings its boxes' values; ticking and selecting follow.
    Options();
    EXPECT_EQ(Shared.Semi_Grid_Cross, 0);
    EXPECT_EQ(Shared.Large_Lines, 0);
    Options()->Check1->Set_Value(1);
    Options()->Check4->Set_Value(1);
    EXPECT_EQ(Shared.Large_Lines, 1);
    EXPECT_EQ(Shared.Semi_Grid_Box, 1);
    Options()->Check4->Set_Value(0);
    EXPECT_EQ(Shared.Semi_Grid_Box, 0);
    EXPECT_EQ(Shared.X_Caption_Place, Caption_Bottom);
    Options()->Option1[1]->Set_Value(true);
    Options()->Option2[0]->Set_Value(true);
    EXPECT_EQ(Shared.X_Caption_Place, Caption_Center);
    EXPECT_EQ(Shared.Y_Caption_Place, Caption_Left);
}
