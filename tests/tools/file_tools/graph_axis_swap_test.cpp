// The axis swap of graph command files.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "test_support.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace graph_axis_swap_test {

using namespace file_tools;

TEST(Graph_Axis_Swap, LinesChangedAndLinesCopied) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Line = 2500,310.5,2500,310.5", "Line = 310.5,2500,310.5,2500"},
        {"Line = 2500,310.5,2600,320", "Line = 310.5,2500,310.5,2500"},  // the second point is not read
        {"Line To = 2600,315.2", "Line To = 315.2,2600"},
        {"xlow = 2500.0", "ylow = 2500.0"},
        {"xhigh = 2600.0", "yhigh = 2600.0"},
        {"ylow = 305.0", "xlow = 305.0"},
        {"yhigh = 330.0", "xhigh = 330.0"},
        {"caption2 = RPM", "caption4 = RPM"},
        {"caption3 = RPM", "caption5 = RPM"},
        {"caption4 = Torque", "caption2 = Torque"},
        {"caption5 = Torque", "caption3 = Torque"},
        // case-sensitive: these are copied unchanged
        {"line to = 2600,315.2", "line to = 2600,315.2"},
        {"Caption2 = Caption 2 - Caption for the x-axis off Graph.", "Caption2 = Caption 2 - Caption for the x-axis off Graph."},
        {"XLOW = 1", "XLOW = 1"},
        {";overlay", ";overlay"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto out = Swap_Axis_Line(QString::fromLatin1(c.in));
        ASSERT_TRUE(out) << c.in;
        EXPECT_EQ(*out, c.out) << c.in;
    }
    EXPECT_FALSE(Swap_Axis_Line("Line To = 2600"));
    EXPECT_FALSE(Swap_Axis_Line("Line ="));
}

TEST(Graph_Axis_Swap, TwiceGivesBackTheFile) {
    const QStringList file = {";overlay", "Caption1 = Torque", "caption2 = RPM", "caption4 = Torque", "xlow = 2400.0",
                              "xhigh = 2600.0", "ylow = 305.0", "yhigh = 315.2", "reset = ", "color = red",
                              "Line = 2500,310.5,2500,310.5", "Line To = 2600,315.2", "Line To = 2400,305"};
    const Axis_Swap once = Swap_Graph_Axes(file);
    ASSERT_FALSE(once.Stop);
    EXPECT_EQ(once.Records_Read, file.size());
    EXPECT_NE(once.Records, file);
    const Axis_Swap twice = Swap_Graph_Axes(once.Records);
    EXPECT_EQ(twice.Records, file);
}

TEST(Graph_Axis_Swap, APointWithoutACommaOrTooManyLinesStopsTheRead) {
    const Axis_Swap bad = Swap_Graph_Axes({"xlow = 1", "Line To = 2600", "ylow = 2"});
    ASSERT_TRUE(bad.Stop);
    EXPECT_EQ(bad.Stop->Line, 2);
    EXPECT_EQ(bad.Stop->Text, "Line To = 2600");
    EXPECT_EQ(bad.Records_Read, 1);
    EXPECT_TRUE(bad.Records.isEmpty());

    // The most lines: a graph file of the converter, 34 header lines and 7202 points.
    EXPECT_EQ(Graph_File_Line_Limit, 7236);
    QStringList many(7237, QStringLiteral(";"));
    const Axis_Swap over = Swap_Graph_Axes(many);
    ASSERT_TRUE(over.Stop);
    EXPECT_EQ(over.Stop->Line, 7237);
    EXPECT_TRUE(over.Records.isEmpty());
    many.removeLast();
    EXPECT_FALSE(Swap_Graph_Axes(many).Stop);
}

// Every graph file the dyno-log converter writes goes through the swap whole:
// its header and as many points as it keeps, the largest included.
TEST(Graph_Axis_Swap, TakesTheConvertersLargestGraphFileWhole) {
    Dyno_Log_Options o;
    o.Convert_Mode = Mode_Graph;
    o.Record_Prefix = QStringLiteral("Line To = ");
    o.Output_Separator = QStringLiteral(",");
    for (const int points : {7168, 7169, 7202}) {
        QStringList log;
        for (int i = 0; i < points; ++i) log << QStringLiteral("%1,%2").arg(1000 + i).arg(300 + i % 50);
        const Dyno_Log_Read read = Convert_Dyno_Log(log, o);
        ASSERT_EQ(read.Records.size(), points);
        const QStringList file = Dyno_Log_File(o, read, QStringLiteral("color = red")).Lines;
        ASSERT_EQ(file.size(), Graph_File_Header_Lines + points);
        const Axis_Swap swap = Swap_Graph_Axes(file);
        ASSERT_FALSE(swap.Stop) << points << " at line " << swap.Stop->Line;
        ASSERT_EQ(swap.Records.size(), file.size());
        EXPECT_EQ(swap.Records.last(), QStringLiteral("Line To = %1,%2").arg(300 + (points - 1) % 50).arg(999 + points));
        EXPECT_EQ(Swap_Graph_Axes(swap.Records).Records, file);  // and back
    }
}

}  // namespace graph_axis_swap_test
}  // namespace
