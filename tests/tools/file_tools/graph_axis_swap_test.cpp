// The axis swap of graph command files.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <vector>

#include "test_support.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace graph_axis_swap_test {

using namespace file_tools;

// One line of a file swapped on its own.
QString Swapped(const char* line) {
    const Axis_Swap s = Swap_Graph_Axes(QStringList{QString::fromLatin1(line)});
    EXPECT_FALSE(s.Stop) << line;
    return s.Records.join(QStringLiteral(" | "));
}

TEST(Graph_Axis_Swap, LinesChangedAndLinesCopied) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Line = 2500,310.5,2500,310.5", "Line = 310.5,2500,310.5,2500"},
        {"Line = 2500,310.5,2600,320", "Line = 310.5,2500,320,2600"},  // both points turn
        {"Line To = 2600,315.2", "Line To = 315.2,2600"},
        {"circle = 100,50,10,2", "circle = 50,100,10,2"},  // the centre turns
        {"xlow = 2500.0", "ylow = 2500.0"},
        {"xhigh = 2600.0", "yhigh = 2600.0"},
        {"ylow = 305.0", "xlow = 305.0"},
        {"yhigh = 330.0", "xhigh = 330.0"},
        {"x scale = 1.5", "y scale = 1.5"},
        {"y shift = 10", "x shift = 10"},
        {"caption2 = RPM", "caption4 = RPM"},
        {"caption3 = RPM", "caption5 = RPM"},
        {"caption4 = Torque", "caption2 = Torque"},
        {"caption5 = Torque", "caption3 = Torque"},
        // In any case, as the grapher takes them; the case stays as written.
        {"line to = 2600,315.2", "line to = 315.2,2600"},
        {"LINE = 1,2,3,4", "LINE = 2,1,4,3"},
        {"XLOW = 1", "YLOW = 1"},
        {"Yhigh = 9", "Xhigh = 9"},
        // An "x = " that no "y = " follows draws nothing: copied.
        {"x = 1000", "x = 1000"},
        // The captions the converter writes begin with a capital: copied, as every
        // line the grapher does not take.
        {"Caption2 = Caption 2 - Caption for the x-axis off Graph.", "Caption2 = Caption 2 - Caption for the x-axis off Graph."},
        {";overlay", ";overlay"},
        {"Line =", "Line ="},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Swapped(c.in), c.out) << c.in;
}

// "x = " and "y = " lines: a pair becomes the pair of the turned point; a "y = "
// alone takes the x a line before it left, as the grapher does, and becomes a pair.
TEST(Graph_Axis_Swap, XAndYLinesTurnAsPoints) {
    struct Case {
        QStringList in, out;
    };
    const std::vector<Case> cases = {
        {{"x = 1000", "y = 100"}, {"x = 100", "y = 1000"}},
        {{"X = 1000", "Y = 100"}, {"X = 100", "Y = 1000"}},
        // Several "y = " on one x: each point turns.
        {{"x = 5", "y = 1", "y = 2"}, {"x = 1", "y = 5", "x = 2", "y = 5"}},
        // The x of a "line to = " is the x of the "y = " after it.
        {{"line to = 7,8", "y = 9"}, {"line to = 8,7", "x = 9", "y = 7"}},
        // A comment between them: the "x = " is copied, the "y = " takes its x.
        {{"x = 3", "; note", "y = 4"}, {"x = 3", "; note", "x = 4", "y = 3"}},
        // An "x = " followed by another line is read as it stands, then that line.
        {{"x = 3", "x = 6", "y = 4"}, {"x = 3", "x = 4", "y = 6"}},
    };
    for (const Case& c : cases) {
        const Axis_Swap s = Swap_Graph_Axes(c.in);
        ASSERT_FALSE(s.Stop) << c.in.join(" | ").toStdString();
        EXPECT_EQ(s.Records, c.out) << c.in.join(" | ").toStdString();
        EXPECT_EQ(s.Records_Read, c.in.size());
    }
    // A "y = " before any line that gives its x: the swap cannot tell the point.
    const Axis_Swap lone = Swap_Graph_Axes({"xlow = 0", "y = 100"});
    ASSERT_TRUE(lone.Stop);
    EXPECT_EQ(lone.Stop->Line, 2);
    EXPECT_FALSE(lone.Too_Many);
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

TEST(Graph_Axis_Swap, APointWithoutACommaOrOnePointTooManyStopsTheRead) {
    const Axis_Swap bad = Swap_Graph_Axes({"xlow = 1", "Line To = 2600", "ylow = 2"});
    ASSERT_TRUE(bad.Stop);
    EXPECT_EQ(bad.Stop->Line, 2);
    EXPECT_EQ(bad.Stop->Text, "Line To = 2600");
    EXPECT_EQ(bad.Records_Read, 1);
    EXPECT_FALSE(bad.Too_Many);
    EXPECT_TRUE(bad.Records.isEmpty());
    // Every point line the grapher cannot read: the swap writes only what it reads.
    for (const char* line : {"Line = ", "Line = 2500,310.5", "line to = 2600,rpm", "y = ", "x = 1e", "circle = 1"}) {
        const Axis_Swap s = Swap_Graph_Axes({"x = 1", "xlow = 0", line});
        ASSERT_TRUE(s.Stop) << line;
        EXPECT_EQ(s.Stop->Line, 3) << line;
        EXPECT_FALSE(s.Too_Many);
    }
    // The second line of an "x = " and "y = " pair is the one named.
    const Axis_Swap pair = Swap_Graph_Axes({"x = 1", "y = q"});
    ASSERT_TRUE(pair.Stop);
    EXPECT_EQ(pair.Stop->Line, 2);

    // The most points: those of the grapher's reader (a graph file of the converter's
    // 7202 points); comment lines do not count.
    EXPECT_EQ(Graph_File_Most_Points, 7202);
    QStringList many(40000, QStringLiteral(";"));
    many << QStringLiteral("x = 1");
    for (int i = 0; i < 7202; ++i) many << QStringLiteral("y = %1").arg(i);
    const Axis_Swap full = Swap_Graph_Axes(many);
    ASSERT_FALSE(full.Stop);
    EXPECT_EQ(full.Records.size(), 40001 + 2 * 7202 - 1);
    many << QStringLiteral("line to = 1,2") << QStringLiteral(";");
    const Axis_Swap over = Swap_Graph_Axes(many);
    ASSERT_TRUE(over.Stop);
    EXPECT_TRUE(over.Too_Many);
    EXPECT_EQ(over.Stop->Line, 40001 + 7202 + 1);
    EXPECT_EQ(over.Stop->Text, "line to = 1,2");
    EXPECT_EQ(over.Records_Read, 40001 + 7202);
    EXPECT_TRUE(over.Records.isEmpty());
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
