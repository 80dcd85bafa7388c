// The equivalence-chart window as far as it is built: buttons, chart box, showing a chart.
#include "test_support.h"
#include "tools/equivalence_window.h"

using Equivalence_Window = Fresh_Program;

TEST_F(Equivalence_Window, ButtonsAndChartBox) {
    Form10& f = rt::the<Form10>();
    EXPECT_EQ(f.windowTitle(), "Equivalence Charts");
    EXPECT_EQ(f.Screenshot_Name, "EquivalenceCharts");
    for (int n = 1; n <= 32; ++n) ASSERT_NE(f.Command[n], nullptr) << n;
    EXPECT_EQ(f.Command[7]->Caption(), "Decimal  Inches ---> Metric (MM)");
    EXPECT_EQ(f.Command[32]->Caption(), "AN Dash Size");
    EXPECT_EQ(f.Chart_Box_Top(), 30);
    EXPECT_EQ(f.Chart_Box_Height(), 7900);
    EXPECT_TRUE(f.Text38->isHidden());
}

TEST_F(Equivalence_Window, ShowChartFramesTheTextAndRemovesMarkersOnScreenOnly) {
    Shared.CR_LF = "\r\n";
    Shared.Report_Trailer = "~\r\nEND";
    Shared.Report_Text = "Title_\r\n1 = 2\r\n";
    Form10& f = rt::the<Form10>();
    f.Show();
    f.Show_Chart();
    EXPECT_EQ(Shared.Report_Text,
              QString(15, ' ') + "Please press , To Print this Chart\r\n\r\nTitle_\r\n1 = 2\r\n~\r\nEND");
    EXPECT_FALSE(f.Text38->Text().contains("Title_"));
    EXPECT_TRUE(f.Text38->Text().contains("Title"));
    EXPECT_FALSE(f.Text38->isHidden());
}

TEST_F(Equivalence_Window, TitleBarCloseRunsQuitThenUnloads) {
    Form10& f = rt::the<Form10>();
    f.Show();
    f.close();
    EXPECT_FALSE(rt::Is_Loaded<Form10>());
}
