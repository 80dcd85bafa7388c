// The built-in type curves: shapes, plot window, the "&Graph" button and its zoom.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "grapher/type_curves.h"
#include "grapher_tools_test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace type_curves_test {

namespace {
const QColor Light_Green(128, 255, 128);
const QColor Light_Blue(128, 128, 255);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QString Msg_Range = QStringLiteral("Type of Curve may only be 1 Thru 8.");
const QString Msg_No_Zoom = QStringLiteral("User Error No Graph to Zoom!!!!");
}  // namespace

TEST(Type_Curve_Shapes, EveryShapePeaksCloseToTheGivenPeak) {
    for (int shape = 0; shape <= 8; ++shape) {
        const std::vector<Type_Curve_Point> pts = Type_Curve_Points(shape, 555, 6500);
        const Type_Curve_Shape& s = Type_Shape(shape);
        ASSERT_EQ(int(pts.size()), (s.R_To - s.R_From) / 5 + 1) << shape;  // both ends included
        const auto peak = std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.HP < b.HP; });
        EXPECT_NEAR(peak->HP, 555, 555 * 0.01) << shape;
        EXPECT_NEAR(peak->RPM, 6500, 6500 * 0.025) << shape;
        for (const Type_Curve_Point& p : pts) EXPECT_DOUBLE_EQ(p.Torque, p.HP * 5252 / p.RPM);
    }
}

TEST(Type_Curve_Shapes, ShapeTwoAndTheReferenceRunOverTheirRanges) {
    // Shape 2: r from 5200 to 10000, x = r * (6500 / 8300) * 0.98; its top at r = 8385.
    const std::vector<Type_Curve_Point> two = Type_Curve_Points(2, 555, 6500);
    EXPECT_NEAR(two.front().RPM, 5200 * 6500.0 / 8300 * 0.98, 1e-9);  // 3990.8
    EXPECT_NEAR(two.back().RPM, 10000 * 6500.0 / 8300 * 0.98, 1e-9);   // 7674.7
    const Type_Curve_Point top = two[(8385 - 5200) / 5];
    EXPECT_NEAR(top.RPM, 6435.2, 0.1);
    EXPECT_NEAR(top.HP, 554, 0.5);
    // The reference: r from 7000 to 10650, x = r * 6500 / 9250.
    const std::vector<Type_Curve_Point> ref = Type_Curve_Points(Reference_Shape, 555, 6500);
    EXPECT_NEAR(ref.front().RPM, 4918.9, 0.1);
    EXPECT_NEAR(ref.back().RPM, 7483.8, 0.1);
    // Shape 4 at r = 6400 by its cosine.
    EXPECT_NEAR(Type_Shape_Power(4, 6400), 1027.7167 + 161.171967610618 * std::cos(0.0011114925 * 6400 - 2.8517494),
                1e-9);
}

TEST(Type_Curve_Shapes, OnlyWholeShapesOneToEight) {
    for (double t : {1.0, 2.0, 8.0}) EXPECT_TRUE(Is_Type_Curve_Shape(t)) << t;
    for (double t : {0.0, 9.0, 2.5, -1.0, 0.999}) EXPECT_FALSE(Is_Type_Curve_Shape(t)) << t;
}

TEST(Type_Curve_Axes, PlotWindowFromPeakAndSpeed) {
    struct Case {
        double hp, rpm, xlow, xhigh, ylow, yhigh;
    } cases[] = {
        {1300, 8800, 5000, 11000, 400, 1300},  // XTop 10100; y: 1300 - (2 * 200 + 500)
        {555, 6500, 2000, 8000, 0, 600},       // XTop 7600
        {555, 6000, 1000, 7000, 0, 600},       // margin 900: XTop 6900
        {555, 6000.5, 2000, 8000, 0, 600},     // margin 1100: XTop 7100.5
        {300, 5500, 1000, 7000, 0, 500},       // XTop exactly 6400: YTop 300 + 100
        {300, 5500.5, 1000, 7000, 0, 400},     // XTop 6400.5: YTop 300
        {150, 5000, 0, 6000, 0, 400},          // XTop 5900, YTop 250, x high 6000
        {995, 9000, 5000, 11000, 200, 1100},   // XTop 10300
        {950, 9000, 5000, 11000, 100, 1000},
        {850, 9000, 5000, 11000, 0, 900},
        {350, 9000, 5000, 11000, 0, 400},
        {250, 9000, 5000, 11000, 0, 300},
        {150, 9000, 5000, 11000, 0, 160},      // Int(150 / 10) * 10 + 10
        {1000, 13000, 9000, 15000, 100, 1000}, // XTop 14700; y: 1000 - (2 * 200 + 500)
        {800, 15000, 9000, 16000, 0, 900},     // XTop 16900
        {100, 3000, 0, 5000, 0, 400},          // XTop 3900
    };
    for (const Case& c : cases) {
        const Type_Curve_Window w = Type_Curve_Axes(c.hp, c.rpm);
        EXPECT_EQ(w.XLow, c.xlow) << c.hp << " " << c.rpm;
        EXPECT_EQ(w.XHigh, c.xhigh) << c.hp << " " << c.rpm;
        EXPECT_EQ(w.YLow, c.ylow) << c.hp << " " << c.rpm;
        EXPECT_EQ(w.YHigh, c.yhigh) << c.hp << " " << c.rpm;
    }
}

using Type_Curve_Buttons = Grapher_Tools_Test;

TEST_F(Type_Curve_Buttons, GraphDrawsShapeAndReferenceInTheirColours) {
    grapher->Text4->Set_Text("555");
    grapher->Text5->Set_Text("6500");
    grapher->Text6->Set_Text("2");
    Shared.Graph_File_Name = "last.txt";
    Shared.Select_Line_Colors = 1;  // the type curves keep their own colours
    Shared.Curve_Count = 3;
    grapher->Command2->Press();

    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Shared.Horse_Power, 555);
    EXPECT_EQ(Shared.RPM, 6500);
    EXPECT_EQ(Shared.Type_Curve, 2);
    EXPECT_EQ(Shared.Type_Curve_Zoom, 0);
    EXPECT_TRUE(Shared.Graph_File_Name.isEmpty());
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_EQ(Shared.Graph_XLow, 2000);
    EXPECT_EQ(Shared.Graph_XHigh, 8000);
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 600);
    EXPECT_DOUBLE_EQ(Shared.Graph_XScale, 10);
    EXPECT_DOUBLE_EQ(Shared.Graph_YScale, 1);
    EXPECT_EQ(grapher->Base_XLow, 2000);
    EXPECT_EQ(grapher->Base_YLow, 0);
    EXPECT_EQ(Shared.Graph_Title, "Torque");
    EXPECT_EQ(grapher->Label4->Caption(), "<--- Horse Power");
    EXPECT_EQ(grapher->Label8->Caption(), "Horsepower Torque");

    // Shape 2 from x = 3990.8, the reference pair (which covers the shape near the
    // top) from x = 4918.9.
    const std::vector<Type_Curve_Point> two = Type_Curve_Points(2, 555, 6500);
    const Type_Curve_Point first = two.front(), early = two[100];  // r = 5700: x = 4287
    EXPECT_TRUE(Near_Data(first.RPM, first.HP, Light_Green));
    EXPECT_TRUE(Near_Data(early.RPM, early.HP, Light_Green));
    EXPECT_TRUE(Near_Data(early.RPM, early.HP * 5252 / early.RPM, Light_Blue));
    const Type_Curve_Point ref = Type_Curve_Points(Reference_Shape, 555, 6500).front();
    EXPECT_TRUE(Near_Data(ref.RPM, ref.HP, Red));
    EXPECT_TRUE(Near_Data(ref.RPM, ref.Torque, Yellow));
    EXPECT_TRUE(Near_Data(6471.9, 553.9, Red));  // the reference's top
    // Nothing left of the first point.
    EXPECT_FALSE(Near_Data(3700, first.HP, Light_Green, 3));
}

TEST_F(Type_Curve_Buttons, ZoomMovesTheLowLimitsByTenthsOfTheFirstSpan) {
    grapher->Text4->Set_Text("1300");
    grapher->Text5->Set_Text("8800");
    grapher->Text6->Set_Text("2");
    grapher->Command2->Press();
    ASSERT_EQ(Shared.Graph_YLow, 400);
    ASSERT_EQ(Shared.Graph_XLow, 5000);

    grapher->Command6->Press();
    EXPECT_EQ(Shared.Graph_YLow, 490);
    EXPECT_EQ(Shared.Graph_XLow, 5600);
    EXPECT_EQ(Shared.Graph_YHigh, 1300);
    EXPECT_EQ(Shared.Graph_XHigh, 11000);
    EXPECT_EQ(Shared.Type_Curve_Zoom, 1);
    EXPECT_DOUBLE_EQ(Shared.Graph_YScale, (1300 - 490) / 600.0);
    for (int i = 0; i < 12; ++i) grapher->Command6->Press();
    EXPECT_EQ(Shared.Graph_YLow, 1210);  // 1300 would reach the top: one step back
    EXPECT_EQ(Shared.Graph_XLow, 10400);
    EXPECT_EQ(grapher->Base_YLow, 400);
    EXPECT_EQ(grapher->Base_XLow, 5000);

    grapher->Command4->Press();
    EXPECT_EQ(Shared.Graph_YLow, 1120);
    EXPECT_EQ(Shared.Graph_XLow, 9800);
    for (int i = 0; i < 30; ++i) grapher->Command4->Press();
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_XLow, 0);
    EXPECT_TRUE(rt::Script().shown.empty());
    // The zoomed graph is drawn afresh, shape 2 from its first point on.
    const Type_Curve_Point first = Type_Curve_Points(2, 1300, 8800).front();
    EXPECT_TRUE(Near_Data(first.RPM, first.HP, Light_Green));
}

TEST_F(Type_Curve_Buttons, ShapesOutsideOneToEightGetTheMessageAndOnlyTheGrid) {
    Shared.Grid_Switch = 1;
    for (const char* shape : {"9", "0", "2.5"}) {
        rt::Script().Start();
        Typed(grapher->Text6, shape);  // as the user types it
        grapher->Command2->Press();
        ASSERT_EQ(rt::Script().Messages(), QStringList{Msg_Range}) << shape;
        EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
        EXPECT_EQ(rt::Script().shown[0].title, Shared.App_Title);
        EXPECT_TRUE(Lit(Shared.Plot_Right_Px, 300)) << shape;  // the grid
        EXPECT_FALSE(Anywhere(Light_Green)) << shape;
        EXPECT_FALSE(Anywhere(Red)) << shape;
    }
    // After a graph, a zoom press with shape 9 gives the message too.
    Typed(grapher->Text6, "2");
    grapher->Command2->Press();
    rt::Script().Start();
    Typed(grapher->Text6, "9");
    grapher->Command6->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_Range});
    EXPECT_FALSE(Anywhere(Light_Green));
}

TEST_F(Type_Curve_Buttons, ZoomBeforeAnyGraphHasNothingToZoom) {
    Shared.Grid_Switch = 1;
    grapher->Command6->Press();
    grapher->Command4->Press();
    EXPECT_EQ(rt::Script().Messages(), (QStringList{Msg_No_Zoom, Msg_No_Zoom}));
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbExclamation);
    EXPECT_TRUE(Lit(Shared.Plot_Right_Px, 300));  // the cleared plot keeps its grid
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 0);
}

// A shape outside 1 to 8, and a zoom with no graph to zoom, refuse the press: none
// of the figures typed with it is held.
TEST_F(Type_Curve_Buttons, ARefusedGraphOrZoomHoldsNoFigureTyped) {
    // No graph yet: the zooms have nothing to zoom.
    Shared.Horse_Power = 444;
    Shared.RPM = 7000;
    Shared.Type_Curve = 1;
    Typed(grapher->Text4, "700");
    Typed(grapher->Text5, "8000");
    Typed(grapher->Text6, "3");
    for (rt::CommandButton* Form8::*button : {&Form8::Command4, &Form8::Command6}) {
        rt::Script().Start();
        (grapher->*button)->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_No_Zoom});
        EXPECT_EQ(Shared.Horse_Power, 444);
        EXPECT_EQ(Shared.RPM, 7000);
        EXPECT_EQ(Shared.Type_Curve, 1);
    }
    // After a graph, a shape of 9 refuses the graph and both zooms.
    Typed(grapher->Text4, "555");
    Typed(grapher->Text5, "6500");
    Typed(grapher->Text6, "2");
    grapher->Command2->Press();
    ASSERT_EQ(Shared.Horse_Power, 555);
    for (rt::CommandButton* Form8::*button : {&Form8::Command2, &Form8::Command4, &Form8::Command6}) {
        Typed(grapher->Text4, "700");
        Typed(grapher->Text5, "8000");
        Typed(grapher->Text6, "9");
        rt::Script().Start();
        (grapher->*button)->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_Range});
        EXPECT_EQ(Shared.Horse_Power, 555);
        EXPECT_EQ(Shared.RPM, 6500);
        EXPECT_EQ(Shared.Type_Curve, 2);
        EXPECT_EQ(grapher->Text6->Text(), "9");  // the typed text stays
    }
}

TEST_F(Type_Curve_Buttons, ABoxWithoutANumberRefusesThePressAndNamesTheBox) {
    // Each box emptied (or half typed) in turn, for the graph and for both zooms:
    // one message naming the box, no last-resort box, and no value taken, not even
    // those of the boxes read before it.
    const struct {
        rt::TextBox* Form8::*box;
        const char* caption;
    } boxes[] = {{&Form8::Text6, "Type Curve"}, {&Form8::Text4, "Horsepower"}, {&Form8::Text5, "RPM"}};
    for (const auto& b : boxes)
        for (const char* text : {"", "-", "."})
            for (rt::CommandButton* Form8::*button : {&Form8::Command2, &Form8::Command4, &Form8::Command6}) {
                Shared.Horse_Power = 444;
                Shared.RPM = 7000;
                Shared.Type_Curve = 1;
                Typed(grapher->Text6, "3");
                Typed(grapher->Text4, "555");
                Typed(grapher->Text5, "6500");
                Typed(grapher->*b.box, QString::fromLatin1(text));
                rt::Script().Start();
                (grapher->*button)->Press();
                EXPECT_EQ(rt::Script().Messages(),
                          QStringList{QStringLiteral("Enter a number in the %1 box").arg(QLatin1String(b.caption))})
                    << b.caption << " \"" << text << '"';
                EXPECT_EQ(Shared.Type_Curve, 1) << b.caption;
                EXPECT_EQ(Shared.Horse_Power, 444) << b.caption;
                EXPECT_EQ(Shared.RPM, 7000) << b.caption;
                EXPECT_FALSE(Anywhere(Light_Green));
            }
}

}  // namespace type_curves_test
}  // namespace
