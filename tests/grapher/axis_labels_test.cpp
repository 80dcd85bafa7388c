// Division labels, title rows and axis headings of a graph.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "grapher/graph_options.h"
#include "grapher_test_support.h"

namespace {
// Each value is stored beside its label in decimal-point form, and the decimal-comma test derives
// its own expectation from the same text. Labels are cut, not rounded: 999.95 gives 999.9 and
// 99999.5 gives 99999. A zero before the point is dropped, so 0.5 gives .5, but a plain 0 keeps
// its digit.
struct Label_Case {
    double v;
    const char* text;
};
const Label_Case Label_Cases[] = {
    {5, "5"},           {10, "10"},          {2.5, "2.5"},       {12.25, "12.25"},    {100.125, "100.1"},
    {800.25, "800"},    {999.95, "999.9"},   {1000, "1000"},     {1234.5, "1234"},    {12345.6, "12345"},
    {99999.5, "99999"}, {0.5, ".5"},         {0.05, ".05"},      {0, "0"},            {-5, "-5"},
    {-800.5, "-800"},   {-0.5, "-.5"},       {1, "1"},           {0.1, ".1"},         {0.0005, ".0005"},
    {-0.0005, "-.0005"}, {-0.05, "-.05"},    {-12.5, "-12.5"},   {-1234.5, "-1234"},  {123456.7, "123456"},
    {-123456.7, "-123456"}, {50, "50"},      {60.5, "60.5"},     {1600, "1600"},      {60, "60"},
};
}  // namespace

TEST(Fmt_Axis_Label, ValuesToLabelTexts) {
    for (const Label_Case& c : Label_Cases) EXPECT_EQ(Fmt_Axis_Label(c.v), c.text) << c.v;
}

// In decimal-comma mode a label is cut as in decimal-point mode, at the comma:
// the same texts with the comma for the point, never ending in the separator or
// in zeros after it ("1600", "60", not "1600," or "60,0").
TEST(Fmt_Axis_Label, DecimalCommaCutsAtTheComma) {
    Use_Decimal_Comma(true);
    // Only the separator changes: 12.25 must read 12,25 and -0.5 must read -,5, while texts
    // without a point stay as they are.
    for (const Label_Case& c : Label_Cases)
        EXPECT_EQ(Fmt_Axis_Label(c.v), QString::fromLatin1(c.text).replace('.', ',')) << c.v;
    // The setting outlives this test, which has no fixture to restore it, so it is switched back
    // here. EXPECT_EQ does not leave the test, so a failing row still gets this far.
    Use_Decimal_Comma(false);
}

// Records the texts printed on the picture, with their places, so the tests can check positions
// without looking at pixels. SetUp points Print_Log at the fixture's own vector, and TearDown
// detaches it before the base fixture is taken down.
class Axis_Labels : public Grapher_Test {
protected:
    void SetUp() override {
        Grapher_Test::SetUp();
        pic->Print_Log = &log;
        Set_Plot(600, 600);
        // A fixed text, so that the title test can look up the version row by its exact words.
        Shared.Version_Line = "Version 4.10.3";
    }
    void TearDown() override {
        pic->Print_Log = nullptr;
        Grapher_Test::TearDown();
    }
    // Returns the first print whose whole text matches, or null. The pointer goes into log, so it
    // is no longer valid once log is cleared or another print makes it grow.
    const rt::PictureBox::Printed_Text* Find(const QString& text) const {
        auto it = std::find_if(log.begin(), log.end(), [&](const auto& p) { return p.Text == text; });
        return it == log.end() ? nullptr : &*it;
    }
    std::vector<rt::PictureBox::Printed_Text> log;
};

// With 500 units over 600 pixels, the value 50 lies 60 pixels above the bottom, so its text starts
// at row 540 and hangs down from there. The widths are measured with a trailing blank, which keeps
// the label one blank off the right edge.
TEST_F(Axis_Labels, YLabelsHangBelowTheirGridLinesAtTheRight) {
    Set_Window(0, 10, 0, 500);
    Draw_Axis_Labels(*pic);
    const auto* top = Find("500");
    const auto* low = Find("50");
    ASSERT_TRUE(top && low);
    EXPECT_DOUBLE_EQ(top->Y, 0);
    EXPECT_DOUBLE_EQ(low->Y, 540);
    EXPECT_DOUBLE_EQ(top->X, 600 - pic->TextWidth("500 "));
    EXPECT_DOUBLE_EQ(low->X, 600 - pic->TextWidth("50 "));
    EXPECT_EQ(Find("0"), nullptr);  // the low limit has no label
    // The current point ends at the left end of the bottom row.
    EXPECT_EQ(pic->CurrentX, 0);
    EXPECT_EQ(pic->CurrentY, 599);
}

// The 1000 units make ten divisions of 60 pixels, so label k * 100 belongs to pixel k * 60. The y
// labels only run up to 10, so none of them can be mistaken for an x label when searching by text.
TEST_F(Axis_Labels, XLabelsEndLeftOfTheirDivisionAtTheBottom) {
    Set_Window(0, 1000, 0, 10);
    Draw_Axis_Labels(*pic);
    const double d = pic->TextWidth(".") / 2;
    const double th = pic->TextHeight("Mg");
    // The row's top is 1.05 text heights above pixel row 599, rounded to a whole pixel: a text
    // height of 20 would give 599 - 21 = 578.
    const double yb = std::nearbyint(599 - (0.05 * th + th));
    for (int k = 1; k <= 10; ++k) {
        const QString text = QString::number(k * 100);
        const auto* p = Find(text);
        ASSERT_TRUE(p) << k;
        EXPECT_NEAR(p->X, k * 60 - (d + pic->TextWidth(text)), 1e-9);
        EXPECT_DOUBLE_EQ(p->Y, yb);
    }
}

// The 720 degrees over 12 divisions give a label every 60 degrees. 0 and 360 become TDC and 180
// becomes BDC, while 540 keeps its number. The low limit, -180, gets no label.
TEST_F(Axis_Labels, DegreeAxisNamesDeadCentres) {
    Shared.Grid_Lines_X = 12;
    Shared.Degree_Axis = 1;
    Set_Window(-180, 540, 0, 10);
    Draw_Axis_Labels(*pic);
    QStringList x_labels;
    for (const auto& p : log)
        if (p.Y > 560) x_labels << p.Text;  // below the lowest y label (540)
    EXPECT_EQ(x_labels, (QStringList{"-120", "-60", "TDC", "60", "120", "BDC", "240", "300", "TDC", "420", "480",
                                     "540"}));
}

// Row r starts 1.15 * r text heights down. Drawing uses up the second and third titles but keeps
// the main one, so a redraw still shows the graph's title without repeating the others.
TEST_F(Axis_Labels, TitleRowsAndWhichTitlesLast) {
    Set_Window(0, 10, 0, 10);
    Shared.Graph_Title = "Compression Ratio";
    Shared.Graph_Title2 = "Second";
    Shared.Graph_Title3 = "Third";
    Draw_Axis_Labels(*pic);
    const double th = pic->TextHeight("Mg");
    struct Row {
        const char* text;
        double row;
    } rows[] = {{"Compression Ratio", 2}, {"Second", 3}, {"Version 4.10.3", 4}, {"Third", 5}};
    for (const Row& r : rows) {
        const auto* p = Find(r.text);
        ASSERT_TRUE(p) << r.text;
        EXPECT_DOUBLE_EQ(p->X, 25);
        EXPECT_NEAR(p->Y, 1.15 * r.row * th, 1e-9) << r.text;
    }
    EXPECT_EQ(Shared.Graph_Title, "Compression Ratio");
    EXPECT_TRUE(Shared.Graph_Title2.isEmpty());
    EXPECT_TRUE(Shared.Graph_Title3.isEmpty());

    // Without clearing, Find would still return the prints of the first drawing.
    log.clear();
    Draw_Axis_Labels(*pic);
    EXPECT_NE(Find("Compression Ratio"), nullptr);
    EXPECT_EQ(Find("Third"), nullptr);  // row 5 is printed only when there is a title for it
}

// The y heading takes row 1, above the titles, with an arrow added to the caption and the width of
// four more letters kept free at its right. The x heading is centred on the plot: 300 less half
// its width.
TEST_F(Axis_Labels, HeadingsWhenSwitchedOn) {
    Set_Window(0, 10, 0, 10);
    grapher->Label8->Set_Caption("Horsepower Torque");
    grapher->Label9->Set_Caption("RPM");
    Shared.Graph_Heads = 1;
    Draw_Axis_Labels(*pic);
    const double th = pic->TextHeight("Mg");
    const auto* y = Find("Horsepower Torque ->");
    ASSERT_TRUE(y);
    EXPECT_NEAR(y->Y, 1.15 * th, 1e-9);
    EXPECT_DOUBLE_EQ(y->X, 600 - pic->TextWidth("Horsepower Torque ->MMMM"));
    const auto* x = Find("RPM");
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(x->Y, 540);  // the lowest inner grid line
    EXPECT_DOUBLE_EQ(x->X, 300 - pic->TextWidth("RPM") / 2);

    log.clear();
    Shared.Graph_Heads = 0;
    Draw_Axis_Labels(*pic);
    EXPECT_EQ(Find("RPM"), nullptr);
}

// The options are set before drawing, because the labels take their places from them: y labels
// then start at x 5 and x labels at row 2.
TEST_F(Axis_Labels, CaptionPlacesOfTheGraphOptions) {
    QWidget host;
    Graph_Options* o = Build_Graph_Options(&host);
    o->Option1[0]->Set_Value(true);  // x labels at the top
    o->Option2[0]->Set_Value(true);  // y labels at the left
    Set_Window(0, 1000, 0, 10);
    Draw_Axis_Labels(*pic);
    const auto* y = Find("10");
    ASSERT_TRUE(y);
    EXPECT_DOUBLE_EQ(y->X, 5);
    const auto* x = Find("100");
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(x->Y, 2);
}

// Mode 1 starts at the left limit, mode 2 centres and mode 3 ends at the right limit. A measure
// wider than the span, as between 10 and 20, falls back to the left limit in modes 2 and 3.
TEST_F(Axis_Labels, PrintAlignedModesAndAMeasureTooWide) {
    struct Case {
        int left, right, mode;
        double expect_offset;  // from LeftX, in widths of the measure: -1 right-aligned, -2 centred
    } cases[] = {{10, 400, 1, 0}, {10, 400, 2, -2}, {10, 400, 3, -1}, {10, 20, 2, 0}, {10, 20, 3, 0}};
    const QString measure = "Measure text";
    const double w = pic->TextWidth(measure);
    for (const Case& c : cases) {
        log.clear();
        // The text printed is "T", but its place must come from the width of the measure, so a
        // mix-up of the two shows in X.
        Graph_Print_Aligned("T", measure, c.left, c.right, c.mode);
        ASSERT_EQ(log.size(), 1u);
        double expect = c.left;
        if (c.expect_offset == -1) expect = c.right - w;
        if (c.expect_offset == -2) expect = c.left + (c.right - c.left - w) / 2;
        EXPECT_NEAR(log[0].X, expect, 1e-9) << c.mode << " " << c.right;
    }
}
