// The colour cycle of the curves and the places of their legends.
#include <QColor>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "grapher_test_support.h"

using Curve_Colors = Grapher_Test;

// The table holds 28 colours, 0 to 27, and index 28 starts a second round: 54 repeats 26 and 55
// repeats 27. Far beyond that the result is Tan, as at 55; 500 is not reduced to 500 mod 28 = 24.
TEST_F(Curve_Colors, CycleByIndex) {
    struct Case {
        int index;
        const char* name;
        int r, g, b;
    } cases[] = {
        {0, "Red", 255, 0, 0},          {1, "Blue", 0, 0, 255},
        {2, "Cyan", 0, 255, 255},       {4, "Dark Green", 0, 100, 0},
        {7, "Dark Cyan", 0, 139, 139},  {12, "Dark Salmon", 233, 150, 122},
        {21, "Dark Olive Green", 85, 107, 47}, {26, "Dark Green", 0, 100, 0},
        {27, "Tan", 210, 180, 140},     {28, "Red", 255, 0, 0},
        {29, "Blue", 0, 0, 255},        {54, "Dark Green", 0, 100, 0},
        {55, "Tan", 210, 180, 140},     {500, "Tan", 210, 180, 140},
    };
    for (const Case& c : cases) {
        const Curve_Cycle_Color got = Curve_Cycle(c.index);
        EXPECT_STREQ(got.Name, c.name) << c.index;
        EXPECT_EQ(got.Red, c.r) << c.index;
        EXPECT_EQ(got.Green, c.g) << c.index;
        EXPECT_EQ(got.Blue, c.b) << c.index;
    }
}

// Curve_Count is the index for the colour and the legend row, and goes up by one after each call.
// At a text height of 20, index 0 would put its legend at 1.15 * 20 * 6 = 138.
TEST_F(Curve_Colors, ThreeCurvesTakeRedBlueCyanOnRowsSixToEight) {
    Shared.Graph_Height = 610;
    Shared.Curve_Count = 0;
    const char* names[] = {"Red", "Blue", "Cyan"};
    for (int i = 0; i < 3; ++i) {
        // Set again for each curve, because the call appends the colour's name to it.
        Shared.Curve_Legend = "Torque   ";
        Next_Curve_Color(*pic);
        EXPECT_EQ(Shared.Curve_Legend, QString("Torque   ") + names[i]);
        EXPECT_EQ(Shared.Curve_Count, i + 1);
        EXPECT_EQ(pic->CurrentX, 10);
        EXPECT_NEAR(pic->CurrentY, 1.15 * Shared.Text_Height * (6 + i), 1e-9);
    }
    EXPECT_DOUBLE_EQ(Shared.Text_Height, pic->TextHeight("Mg"));
    EXPECT_EQ(Shared.Plot_Red, 0);
    EXPECT_EQ(Shared.Plot_Green, 255);
    EXPECT_EQ(Shared.Plot_Blue, 255);
    // Red is the lowest byte, then green, then blue: cyan gives 65280 + 16711680 = 16776960.
    EXPECT_EQ(Shared.Curve_Color, 0 + 256 * 255 + 65536 * 255);
}

// Index 5 lands on row 6 + 5 = 11, at 1.15 * 20 * 11 = 253. Dark red has only a red part, so its
// packed value is simply 139.
TEST_F(Curve_Colors, AnOverlayFromCountFiveStartsDarkRedOnRowEleven) {
    Shared.Graph_Height = 610;
    Shared.Text_Height = 20;  // measured by the labels before; not measured again past index 0
    Shared.Curve_Count = 5;
    Shared.Curve_Legend = "HP ";
    Next_Curve_Color(*pic);
    EXPECT_EQ(Shared.Curve_Legend, "HP Dark Red");
    EXPECT_EQ(Shared.Curve_Color, 139);
    EXPECT_DOUBLE_EQ(Shared.Text_Height, 20);
    EXPECT_NEAR(pic->CurrentY, 1.15 * 20 * 11, 1e-9);
}

// An index below 0 selects nothing, but the count still goes up, to 0, so the next curve would
// start the cycle at Red.
TEST_F(Curve_Colors, ANegativeIndexKeepsColourAndLegend) {
    Shared.Curve_Count = -1;
    Shared.Plot_Red = 7;
    Shared.Curve_Legend = "X";
    Next_Curve_Color(*pic);
    EXPECT_EQ(Shared.Plot_Red, 7);
    EXPECT_EQ(Shared.Curve_Legend, "X");
    EXPECT_EQ(Shared.Curve_Count, 0);
}

TEST_F(Curve_Colors, TheUserPicksTheColourWhenAsked) {
    Shared.Select_Line_Colors = 1;
    Shared.Curve_Count = 0;
    Shared.Curve_Legend = "HP   ";
    // One answer only is queued: the first call uses it, and the second finds none, which counts
    // as a cancelled dialog.
    rt::Script().Answer(QColor(10, 20, 30));
    Next_Curve_Color(*pic);
    EXPECT_EQ(Shared.Curve_Legend, "HP   User Selected Color");
    EXPECT_EQ(Shared.Curve_Color, rt::Pack_RGB(10, 20, 30));
    EXPECT_EQ(Shared.Plot_Red, 255);  // the cycle's colour stays in the three parts

    // Cancelled: the cycle's colour and name stay, and the message says so.
    Shared.Curve_Legend = "TQ   ";
    // The count is 1 by now, since the first curve counted although its colour was picked by hand;
    // hence Blue.
    Next_Curve_Color(*pic);
    EXPECT_EQ(Shared.Curve_Legend, "TQ   Blue");
    EXPECT_EQ(Shared.Curve_Color, rt::Pack_RGB(0, 0, 255));
    EXPECT_EQ(rt::Script().Messages(), QStringList{"No Color Selected"});
}
