// The graph-command-file buttons of the grapher: "&Read PRM" with new graphs and
// overlays, the zoom buttons, faulty lines, limits and the record count.
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

#include "grapher/graph_command_file.h"
#include "grapher_tools_test_support.h"
#include "tools/file_tools/dyno_log.h"
#include "tools/file_tools/graph_axis_swap.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace graph_file_plot_test {

namespace {
const QColor Red(255, 0, 0);
const QColor Dark_Cyan(0, 139, 139);
const QColor Green(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QString Msg_No_Zoom = QStringLiteral("User Error No Graph to Zoom!!!!");
const QString Msg_Not_Selected = QStringLiteral("Parameter File has Not been Selected");
}  // namespace

class Graph_File : public Grapher_Tools_Test {
protected:
    void SetUp() override {
        Grapher_Tools_Test::SetUp();
        // The plot colour as any earlier command file leaves it.
        Shared.Plot_Red = 0;
        Shared.Plot_Green = 255;
        Shared.Plot_Blue = 0;
    }
    // Presses "&Read PRM" and answers the open dialog with the file, then the message
    // boxes with the answers given.
    void Read(const QString& path, std::initializer_list<int> answers = {}) {
        rt::Script().Start();
        rt::Script().Answer(path);
        for (int a : answers) rt::Script().Answer(a);
        grapher->Read->Press();
    }
    QString Write(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

TEST_F(Graph_File, ANewGraphSetsTheWindowDrawsAndCountsItsLines) {
    std::vector<rt::PictureBox::Printed_Text> printed;
    pic->Print_Log = &printed;
    Shared.Select_Line_Colors = 1;  // no colour is asked while a file is read
    Shared.Curve_Count = 2;
    const QString path = Data("graph.txt");
    Read(path);

    EXPECT_EQ(rt::Script().Messages(), QStringList{"14 Records Read"});
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Open);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 3);
    EXPECT_EQ(rt::Script().shown[1].title, rt::Default_Msg_Title);
    EXPECT_EQ(grapher->Graph_Records_Read, 14);
    EXPECT_EQ(Shared.Records_Read, 14);
    EXPECT_EQ(Shared.File_Name, path);
    EXPECT_EQ(Shared.Graph_File_Name, path);
    EXPECT_EQ(Shared.Select_Line_Colors, 1);
    EXPECT_EQ(Shared.Graph_XLow, 0);
    EXPECT_EQ(Shared.Graph_XHigh, 100);
    EXPECT_EQ(Shared.Graph_YHigh, 100);
    EXPECT_DOUBLE_EQ(Shared.Graph_XScale, 100.0 / 600);
    EXPECT_EQ(grapher->Base_XLow, 0);
    EXPECT_EQ(grapher->Base_YLow, 0);
    // 6 pixels to a unit: the base line at row 540; "line to = " joins from the end of
    // that line, (90, 10), to (50, 50); the circle has a radius of 120 pixels.
    EXPECT_TRUE(Near(300, 540, Red, 1));
    EXPECT_TRUE(Near(420, 420, Red, 1));
    EXPECT_FALSE(Near(150, 450, Red, 3));
    EXPECT_TRUE(Near(420, 300, Dark_Cyan, 1));
    EXPECT_TRUE(Near(300, 180, Dark_Cyan, 1));
    // The colour is green again at the end of every read.
    EXPECT_EQ(QColor(Shared.Plot_Red, Shared.Plot_Green, Shared.Plot_Blue), Green);
    EXPECT_EQ(Shared.Graph_Title, "Test Graph");
    EXPECT_EQ(grapher->Label3->Caption(), "<--- Distance");
    EXPECT_EQ(grapher->Label4->Caption(), "<--- Height");
    // "caption11 = " printed at once at x 10, five thirtieths of the height down; the
    // axis labels (and so the title) printed at the end.
    auto note = std::find_if(printed.begin(), printed.end(), [](auto& p) { return p.Text == "Printed Note"; });
    ASSERT_NE(note, printed.end());
    EXPECT_EQ(note->X, 10);
    EXPECT_DOUBLE_EQ(note->Y, 600 * 0.03333 * 5);
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](auto& p) { return p.Text == "Test Graph"; }));
    EXPECT_EQ(Shared.Report_Text, "caption11 = Printed Note");
    pic->Print_Log = nullptr;
}

TEST_F(Graph_File, AnOverlayDrawsOverTheGraphAndCannotBeZoomed) {
    Read(Data("graph.txt"));
    Read(Data("overlay.txt"), {rt::vbOK});

    EXPECT_EQ(rt::Script().Messages(), (QStringList{"Invalid Input Recorder - xlow = 0", "5 Records Read"}));
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbOKCancel);
    EXPECT_EQ(rt::Script().shown[1].title, "TORVEL - Error Message");
    EXPECT_EQ(grapher->Read_Mode, Read_Overlay);
    EXPECT_TRUE(Shared.Graph_File_Name.isEmpty());
    EXPECT_TRUE(Near(300, 540, Red, 1));  // not cleared
    // "line to = 20,20" with x scale 2 and y shift 10: to (40, 30), in the colour left by the last read.
    EXPECT_TRUE(Near_Data(40, 30, Green, 1));
    EXPECT_EQ(Shared.Graph_XLow, 0);  // the window stays

    rt::Script().Start();
    grapher->Command8->Press();
    grapher->Command7->Press();
    EXPECT_EQ(rt::Script().Messages(), (QStringList{Msg_No_Zoom, Msg_No_Zoom}));
}

TEST_F(Graph_File, ZoomReadsTheFileAgainWithTheLowLimitsMoved) {
    Read(Data("zoom.txt"));
    ASSERT_EQ(Shared.Graph_YHigh, 500);
    EXPECT_TRUE(Near(300, 300, Yellow, 1));  // y 250 of 0 .. 500

    rt::Script().Start();
    grapher->Command7->Press();  // "-": 50 below 0 becomes 0
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_XLow, 0);
    grapher->Command8->Press();  // "+"
    EXPECT_EQ(Shared.Graph_YLow, 50);
    EXPECT_EQ(Shared.Graph_XLow, 100);
    EXPECT_DOUBLE_EQ(Shared.Graph_YScale, 450.0 / 600);
    EXPECT_TRUE(rt::Script().Messages().isEmpty());  // no count in a zoom
    EXPECT_EQ(grapher->Read_Mode, Read_Zoom);
    // Drawn afresh: y 250 now at row 600 - 200 / 0.75.
    EXPECT_TRUE(Near(300, 600 - 200 / 0.75, Yellow, 1));
    EXPECT_FALSE(Near(300, 300, Yellow, 1));
    for (int i = 0; i < 10; ++i) grapher->Command8->Press();
    EXPECT_EQ(Shared.Graph_YLow, 450);  // 500 would reach the top
    EXPECT_EQ(Shared.Graph_XLow, 900);
    EXPECT_EQ(Shared.Graph_YHigh, 500);
    EXPECT_EQ(grapher->Base_YLow, 0);

}

// A graph whose file has since gone, or grown past what a graph file is read
// with, is not zoomed: the message names the file and why, after the words of a
// zoom with no graph, and the graph shown stays as it was.
TEST_F(Graph_File, AZoomOfAGraphWhoseFileIsGoneOrGrownNamesTheFileAndWhy) {
    struct Case {
        const char* what;
        bool zoom_in;
        bool grown;  // else removed
    };
    const Case cases[] = {
        {"OutGone", false, false}, {"InGone", true, false}, {"OutGrown", false, true}, {"InGrown", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString copy = dir.filePath("copy.txt");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(Data("zoom.txt"), copy));
        Read(copy);
        ASSERT_EQ(Shared.Graph_File_Name, copy);
        const QImage shown = pic->Image();
        QString why;
        if (c.grown) {
            QFile f(copy);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(Graph_File_Most_Bytes + 100));
            why = "The File holds " + Fmt_Thousands(double(Graph_File_Most_Bytes + 100)) +
                  " Bytes -- a Graph File is Read only up to " + Fmt_Thousands(double(Graph_File_Most_Bytes)) +
                  " Bytes";
        } else {
            ASSERT_TRUE(QFile::remove(copy));
            why = "The File could not be Opened -- No such file or directory";
        }
        rt::Script().Start();
        (c.zoom_in ? grapher->Command8 : grapher->Command7)->Press();
        EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_No_Zoom + "\r\n\r\n" + copy + "\r\n" + why});
        EXPECT_EQ(Shared.Graph_YLow, 0);
        EXPECT_EQ(Shared.Graph_XLow, 0);
        EXPECT_EQ(Shared.Graph_YHigh, 500);
        EXPECT_EQ(Shared.Graph_File_Name, copy);
        EXPECT_TRUE(pic->Image() == shown);
    }
}

// A line that cannot be read stops the file there, names it, and leaves the graph
// shown before as it was: its picture, window, titles, pen, grid and file name.
TEST_F(Graph_File, ABadLineStopsTheReadingAndKeepsThePreviousGraph) {
    struct Case {
        const char* what;
        QString path;
        const char* stop;  // the line named
        int count;
    };
    const std::vector<Case> cases = {
        {"a point with a blank after its comma", Data("bad_line.txt"), "Line 6 - line to = 3, 4", 6},
        {"a pen width of 0", Write("width0.txt", "xlow = 0\r\nxhigh = 50\r\nylow = 0\r\nyhigh = 50\r\ndrawwidth = 3\r\n"
                                                  "grid x l = 4\r\ncaption1 = Other\r\nline = 10,10,40,10\r\n"
                                                  "drawwidth = 0\r\nline = 10,20,40,20\r\n"),
         "Line 9 - drawwidth = 0", 9},
    };
    for (const Case& c : cases) {
        Read(Data("graph.txt"));
        const QImage before = pic->Image();
        const int grid_x = Shared.Grid_Lines_X;
        Read(c.path);
        EXPECT_EQ(rt::Script().Messages(),
                  (QStringList{QStringLiteral("Graph File Reading Stopped at ") + c.stop + " - the previous Graph is kept",
                               QStringLiteral("%1 Records Read").arg(c.count)}))
            << c.what;
        EXPECT_EQ(rt::Script().shown[1].title, Shared.App_Title);
        EXPECT_EQ(grapher->Graph_Records_Read, c.count);
        EXPECT_EQ(pic->Image(), before) << c.what;  // nothing of the file is left on the plot
        EXPECT_EQ(Shared.Graph_XHigh, 100) << c.what;
        EXPECT_DOUBLE_EQ(Shared.Graph_XScale, 100.0 / 600);
        EXPECT_EQ(Shared.Graph_Title, "Test Graph") << c.what;
        EXPECT_EQ(pic->DrawWidth, 1) << c.what;
        EXPECT_EQ(Shared.Grid_Lines_X, grid_x) << c.what;
        EXPECT_EQ(Shared.Graph_File_Name, Data("graph.txt")) << c.what;  // the previous graph can still be zoomed
    }
}

// The converter's graph file and its axis swap, each read in a fresh grapher (no
// plot window set yet). The swapped file sets its y limits first; it reads all the
// same, and the curve is the same one mirrored.
TEST_F(Graph_File, TheConvertersFileAndItsAxisSwapReadInAFreshGrapher) {
    using namespace file_tools;
    Dyno_Log_Options o;
    o.Convert_Mode = Mode_Graph;
    o.Record_Prefix = "Line To = ";
    o.Output_Separator = ",";
    o.X = 1;
    o.Y = 2;
    const QStringList graph =
        Dyno_Log_File(o, Convert_Dyno_Log({"2500,300", "3000,350", "3500,380"}, o), "color = red").Lines;
    const Axis_Swap swap = Swap_Graph_Axes(graph);
    ASSERT_FALSE(swap.Stop);
    ASSERT_EQ(swap.Records.mid(26, 4), (QStringList{"ylow = 2500.0", "yhigh = 3500.0", "xlow = 300.0", "xhigh = 380.0"}));
    struct Case {
        const char* what;
        QStringList lines;
        double xlow, xhigh, ylow, yhigh;
        std::vector<std::pair<double, double>> points;  // on the curve drawn
    };
    const std::vector<Case> cases = {
        {"as converted", graph, 2500, 3500, 300, 380, {{2750, 325}, {3250, 365}}},
        {"axes swapped", swap.Records, 300, 380, 2500, 3500, {{325, 2750}, {365, 3250}}},
    };
    for (const Case& c : cases) {
        // A grapher that has drawn nothing yet.
        Shared.Graph_XLow = Shared.Graph_XHigh = Shared.Graph_YLow = Shared.Graph_YHigh = 0;
        Shared.Graph_XScale = Shared.Graph_YScale = 0;
        pic->Cls();
        rt::Script().Start();
        QByteArray text;
        for (const QString& l : c.lines) text += l.toLatin1() + "\r\n";
        Read(Write("curve.prm", text));
        EXPECT_EQ(rt::Script().Messages(), QStringList{"37 Records Read"}) << c.what;
        EXPECT_EQ(Shared.Graph_XLow, c.xlow) << c.what;
        EXPECT_EQ(Shared.Graph_XHigh, c.xhigh) << c.what;
        EXPECT_EQ(Shared.Graph_YLow, c.ylow) << c.what;
        EXPECT_EQ(Shared.Graph_YHigh, c.yhigh) << c.what;
        for (const auto& [x, y] : c.points) EXPECT_TRUE(Near_Data(x, y, Red, 2)) << c.what << " " << x << " " << y;
    }
}

TEST_F(Graph_File, InvalidLinesAreAskedAboutOnce) {
    // A blank line and an unknown command: one question names the first and how
    // many there are. Cancel keeps the graph shown, its limits and its file.
    Read(Data("graph.txt"));
    const QImage shown = pic->Image();
    const double xhigh = Shared.Graph_XHigh;
    const QString title = Shared.Graph_Title;
    Read(Data("invalid.txt"), {rt::vbCancel});
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Invalid Input Recorder - \r\n\r\n2 Invalid Lines -- the First: Line 5 is Empty"});
    EXPECT_EQ(rt::Script().shown.back().style, rt::vbOKCancel);
    EXPECT_EQ(pic->Image(), shown);
    EXPECT_EQ(Shared.Graph_XHigh, xhigh);
    EXPECT_EQ(Shared.Graph_Title, title);
    EXPECT_EQ(Shared.Graph_File_Name, Data("graph.txt"));
    // OK plots the file without them: the line after them is drawn.
    Read(Data("invalid.txt"), {rt::vbOK});
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"Invalid Input Recorder - \r\n\r\n2 Invalid Lines -- the First: Line 5 is Empty",
                           "7 Records Read"}));
    EXPECT_TRUE(Near_Data(25, 25, Green, 2));
    EXPECT_EQ(Shared.Graph_XHigh, 100);
    EXPECT_EQ(Shared.Graph_File_Name, Data("invalid.txt"));
}

TEST_F(Graph_File, LimitsNotInOrderAreDoubledAndAZeroSpanKeepsThePreviousGraph) {
    Read(Data("limits_doubled.txt"));
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"xhigh is less than or equal to xlow, xhigh is set to xlow * 2", "5 Records Read"}));
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbExclamation);
    EXPECT_EQ(Shared.Graph_XLow, 50);
    EXPECT_EQ(Shared.Graph_XHigh, 100);
    EXPECT_TRUE(Near_Data(75, 50, Green, 1));

    Read(Data("graph.txt"));
    const QImage before = pic->Image();
    Read(Data("zero_span.txt"));
    const QStringList m = rt::Script().Messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0], "yhigh is less than or equal to ylow, yhigh is set to ylow * 2");
    EXPECT_EQ(m[1], "Graph File Line 4 gives a Graph with no Height (equal low and high Y limits) - the previous Graph "
                    "is kept");
    EXPECT_EQ(pic->Image(), before);
    EXPECT_EQ(Shared.Graph_YLow, 0);
    EXPECT_EQ(Shared.Graph_YHigh, 100);
    EXPECT_DOUBLE_EQ(Shared.Graph_YScale, 100.0 / 600);
    EXPECT_EQ(Shared.Graph_File_Name, Data("graph.txt"));  // the previous graph can still be zoomed
    EXPECT_EQ(Shared.Graph_Title, "Test Graph");
}

TEST_F(Graph_File, FileCommandsSetGridPenAndStyleAndPointCommandsJoin) {
    const QString path = Write("pen.txt",
                               "xlow = 0\r\nxhigh = 100\r\nylow = 0\r\nyhigh = 100\r\ncolor = red\r\n"
                               "line = 10,10,90,10\r\ngrid x l = 100\r\ndrawwidth = 25\r\ndrawstyle = 12\r\n"
                               "reset =\r\nx = 50\r\ny = 50\r\ncolor = purple\r\ndrawstyle = 9\r\n");
    Read(path);
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"Bad Color Parameter check Manual for available colors --> purple",
                           "Bad DrawStyle Parameter must be 1 to 4 --> 9", "14 Records Read"}));
    EXPECT_EQ(rt::Script().shown[1].title, rt::Default_Msg_Title);
    EXPECT_EQ(Shared.Grid_Lines_X, 40);
    EXPECT_FALSE(Near(300, 540, Red, 1));  // the grid line count cleared what was drawn
    EXPECT_EQ(pic->DrawWidth, 25);         // wider than 20 draws as asked
    EXPECT_EQ(pic->DrawStyle, rt::Draw_Dash);
    // "y = " joins from (0, 0), where "reset =" put the current point, to (50, 50).
    EXPECT_TRUE(Near_Data(25, 25, Red, 1));
    EXPECT_EQ(grapher->Scratch_X, 50);
    EXPECT_EQ(grapher->Scratch_Y, 50);
}

TEST_F(Graph_File, CountsBeyondSixteenBitsAndEmptyFiles) {
    QByteArray many;
    for (int i = 0; i < 40000; ++i) many += "; note\r\n";
    Read(Write("many.txt", many));
    EXPECT_EQ(rt::Script().Messages(), QStringList{"40,000 Records Read"});
    EXPECT_EQ(grapher->Graph_Records_Read, 40000);
    EXPECT_EQ(Shared.Records_Read, 32767);

    pic->Line(5, 5, 100, 5, Red);
    Read(Write("empty.txt", ""));
    EXPECT_EQ(rt::Script().Messages(), QStringList{"0 Records Read"});
    EXPECT_TRUE(Near(50, 5, Red, 0));  // nothing cleared
}

TEST_F(Graph_File, NoFileChosenOrUnreadable) {
    Shared.File_Name = "kept.prm";
    Shared.Graph_File_Name = "kept.txt";
    rt::Script().Start();  // the dialog cancelled
    grapher->Read->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{Msg_Not_Selected});
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbExclamation);
    EXPECT_EQ(Shared.File_Name, "kept.prm");
    EXPECT_EQ(Shared.Graph_File_Name, "kept.txt");

    // A file that cannot be opened is named, with why; the graph's file stays, so
    // the next zoom reads the graph shown.
    const QString missing = dir.filePath("missing.txt");
    Read(missing);
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Graph File has Not been Read\r\n\r\n" + missing +
                                                   "\r\nThe File could not be Opened -- No such file or directory"});
    EXPECT_EQ(Shared.File_Name, missing);
    EXPECT_EQ(Shared.Graph_File_Name, "kept.txt");
}

}  // namespace graph_file_plot_test
}  // namespace
