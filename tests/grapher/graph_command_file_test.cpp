// The reader of one line of a graph command file: numbers, commands per mode,
// splitting of the fields, colours, styles, widths, grid counts and captions.
#include <QColor>
#include <QStringLiteral>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include "grapher/graph_command_file.h"
#include "test_support.h"

// A field counts only if all of it is a number once the blanks around it are dropped: "12abc" and
// "- 3" fail, and so does "1e999", which is too large for a double. A comma is refused under both
// locale settings, so a file reads the same on every machine.
TEST(Graph_File_Number, PointDecimalsOnlyWholeFieldsOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},    {"  -3.5  ", true, -3.5}, {"+.5", true, 0.5},  {"4.", true, 4},
        {"1e3", true, 1000}, {"\t7\t", true, 7},       {"1,000", false, 0}, {"3,5", false, 0},
        {"12abc", false, 0}, {"", false, 0},           {" ", false, 0},     {".", false, 0},
        {"1.2.3", false, 0}, {"- 3", false, 0},        {"1e999", false, 0}, {"0x10", false, 0},
    };
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);  // the locale does not matter
        for (const Case& c : cases) {
            const std::optional<double> v = Graph_File_Number(c.text);
            EXPECT_EQ(v.has_value(), c.ok) << c.text;
            // The value is compared only when there is one; a row where just one side has a number
            // has already failed on the line above.
            if (v && c.ok) {
                EXPECT_EQ(*v, c.value) << c.text;
            }
        }
    }
    Use_Decimal_Comma(false);
}

// The mode is checked before the value, so "y shift = x" in a zoom is ignored and not reported as
// a bad number. A zoom passes over the file's limits because it has moved the low ones itself,
// while an overlay calls them invalid because it keeps the window of the graph below it.
TEST(Graph_File_Command, EachModeTakesItsOwnCommands) {
    struct Case {
        const char* line;
        int16_t mode;
        Graph_Op op;
    } cases[] = {
        {"xlow = 5", Read_New_Graph, Graph_Op::XLow},
        {"XLOW = 5", Read_New_Graph, Graph_Op::XLow},  // any case
        {"xlow = 5", Read_Overlay, Graph_Op::Invalid},
        {"xlow = 5", Read_Zoom, Graph_Op::Ignored},
        {"yhigh = 5", Read_Overlay, Graph_Op::Invalid},
        {"x scale = 2", Read_New_Graph, Graph_Op::Ignored},
        {"x scale = 2", Read_Overlay, Graph_Op::X_Scale},
        {"y shift = x", Read_Zoom, Graph_Op::Ignored},  // ignored lines are not read
        {"x = 3", Read_Overlay, Graph_Op::X},
        {"xlow=5", Read_New_Graph, Graph_Op::Invalid},   // exact spacing only
        {" xlow = 5", Read_New_Graph, Graph_Op::Invalid},
        {"", Read_New_Graph, Graph_Op::Invalid},
        {"; any comment", Read_Overlay, Graph_Op::Comment},
        {"reset =", Read_New_Graph, Graph_Op::Reset},
        {"reset =whatever", Read_Zoom, Graph_Op::Reset},
        {"xlow = 1,000", Read_New_Graph, Graph_Op::Bad_Number},
        {"xlow = 10 ; low", Read_New_Graph, Graph_Op::Bad_Number},
        {"overlay", Read_New_Graph, Graph_Op::Invalid},  // only a first line makes an overlay
    };
    for (const Case& c : cases) EXPECT_EQ(Parse_Graph_Command(c.line, c.mode).Op, c.op) << c.line << " " << c.mode;
    EXPECT_EQ(Parse_Graph_Command("XHIGH = 2.5e2", Read_New_Graph).V[0], 250);
    // Only the start of the line is compared, in any case: more text may follow the word, but a
    // blank before it or a missing last letter makes it no overlay line.
    EXPECT_TRUE(Is_Overlay_Line("OVERLAY"));
    EXPECT_TRUE(Is_Overlay_Line("Overlay of the last run"));
    EXPECT_FALSE(Is_Overlay_Line("overla"));
    EXPECT_FALSE(Is_Overlay_Line(" overlay"));
}

// The commands split their fields differently. "line to = " takes x up to the comma and y from
// right after it to the next blank, so "3,4 and more text" reads as 3 and 4, but "3, 4" leaves y
// empty. "line = " splits at commas and allows blanks around each field. The fourth value of a
// circle may be left out and is then 1, but a comma with nothing after it is refused.
TEST(Graph_File_Command, FieldsOfLinesAndCircles) {
    struct Case {
        const char* line;
        Graph_Op op;
        std::array<double, 4> v;
    } cases[] = {
        {"line to = 3,4", Graph_Op::Line_To, {3, 4, 0, 0}},
        {"line to = 3,4 and more text", Graph_Op::Line_To, {3, 4, 0, 0}},  // y ends at a blank
        {"line to =  3 ,4", Graph_Op::Line_To, {3, 4, 0, 0}},
        {"line to = 3, 4", Graph_Op::Bad_Number, {}},  // a blank after the comma: y is empty
        {"line to = 3", Graph_Op::Bad_Number, {}},     // no delimiter
        {"line = 1, 2 ,3,  4 ", Graph_Op::Line, {1, 2, 3, 4}},
        {"line = 1,2,3", Graph_Op::Bad_Number, {}},
        {"circle = 1,2,3", Graph_Op::Circle, {1, 2, 3, 1}},
        {"circle = 1,2,3,0.5", Graph_Op::Circle, {1, 2, 3, 0.5}},
        {"circle = 1,2", Graph_Op::Bad_Number, {}},
        {"circle = 1,2,3,", Graph_Op::Bad_Number, {}},
    };
    for (const Case& c : cases) {
        const Graph_Command g = Parse_Graph_Command(c.line, Read_New_Graph);
        EXPECT_EQ(g.Op, c.op) << c.line;
        // For refused lines only the operation is checked; their empty value lists are not an
        // expectation.
        if (c.op != Graph_Op::Bad_Number) {
            EXPECT_EQ(g.V, c.v) << c.line;
        }
    }
}

// A colour matches when the line starts with its name, so "greenish" is green and "Red Alert" is
// red. An unknown name comes back in Text for the message, in lower case and cut to seven
// characters.
TEST(Graph_File_Command, ColoursStylesWidthsAndGridCounts) {
    struct Colour {
        const char* line;
        Graph_Op op;
        int r, g, b;
        const char* text;
    } colours[] = {
        {"color = dark cyan", Graph_Op::Color, 0, 139, 139, ""},
        {"color = greenish", Graph_Op::Color, 0, 255, 0, ""},  // compared to the name's length
        {"COLOR = Red Alert", Graph_Op::Color, 255, 0, 0, ""},
        {"color = light yellow", Graph_Op::Color, 255, 255, 224, ""},
        {"color = orange", Graph_Op::Color, 255, 165, 0, ""},
        {"color = purple", Graph_Op::Bad_Color, 0, 0, 0, "purple"},
        {"color = Periwinkle Blue", Graph_Op::Bad_Color, 0, 0, 0, "periwin"},  // seven characters, lower case
    };
    for (const Colour& c : colours) {
        const Graph_Command g = Parse_Graph_Command(c.line, Read_Overlay);
        EXPECT_EQ(g.Op, c.op) << c.line;
        // Comparing two QColor values checks the three parts at once; a refused colour leaves all
        // of them at 0.
        EXPECT_EQ(QColor(g.Red, g.Green, g.Blue), QColor(c.r, c.g, c.b)) << c.line;
        EXPECT_EQ(g.Text, c.text) << c.line;
    }

    struct Style {
        const char* line;
        Graph_Op op;
        int style;
        const char* text;
    } styles[] = {
        {"drawstyle = 0", Graph_Op::Draw_Style, 0, ""},
        {"drawstyle = 4", Graph_Op::Draw_Style, 4, ""},
        {"drawstyle = 12", Graph_Op::Draw_Style, 1, ""},  // the first character counts
        {"drawstyle = 7", Graph_Op::Bad_Draw_Style, 0, "7"},
        {"drawstyle = ", Graph_Op::Bad_Draw_Style, 0, ""},
    };
    // Only the first character is read, so "12" is style 1. A refused style leaves Style at 0 and
    // hands the character back in Text, which is empty when nothing follows the equals sign.
    for (const Style& s : styles) {
        const Graph_Command g = Parse_Graph_Command(s.line, Read_New_Graph);
        EXPECT_EQ(g.Op, s.op) << s.line;
        EXPECT_EQ(g.Style, s.style) << s.line;
        EXPECT_EQ(g.Text, s.text) << s.line;
    }

    // Pen widths round halves to the even number and are taken as they are (the
    // picture refuses what it cannot draw);
    // grid counts round the same way, above 40 become 40 and 0 or below become 2.
    const std::pair<const char*, int> widths[] = {{"2.5", 2}, {"3.5", 4}, {"0", 0}, {"0.4", 0}, {"-4", -4}, {"25", 25}, {"20", 20}};
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Even -4 passes through,
    // because the limits of a pen are not checked here.
    for (auto [text, w] : widths)
        EXPECT_EQ(Parse_Graph_Command(QStringLiteral("drawwidth = ") + text, Read_New_Graph).Width, w) << text;
    // Rounding comes before the limits: 0.4 becomes 0 and then 2, and 40.5 becomes 40.
    const std::pair<const char*, int> counts[] = {{"100", 40}, {"-3", 2}, {"0.4", 2}, {"2.5", 2}, {"12", 12}, {"40.5", 40}};
    for (auto [text, n] : counts) {
        EXPECT_EQ(Parse_Graph_Command(QStringLiteral("grid x l = ") + text, Read_New_Graph).Count, n) << text;
        // The y count is read in zoom mode and in capitals, which also shows that grid commands,
        // unlike the limits, still work in a zoom.
        EXPECT_EQ(Parse_Graph_Command(QStringLiteral("GRID Y L = ") + text, Read_Zoom).Count, n) << text;
    }
}

// Captions 1 to 6 are the titles and axis texts and have no row. From 11 to 20 the row is the
// number less 6, so caption11 prints on row 5 and caption20 on row 14; 21 is past the end and
// invalid.
TEST(Graph_File_Command, CaptionsKeepTheirCase) {
    struct Case {
        const char* line;
        Graph_Op op;
        int row;
        const char* text;
    } cases[] = {
        {"Caption1 = Mixed Case Title", Graph_Op::Title, 0, "Mixed Case Title"},
        {"caption6 = Second Row", Graph_Op::Title2, 0, "Second Row"},
        {"caption2 = <--- Time", Graph_Op::X_Caption, 0, "<--- Time"},
        {"caption3 = Sec", Graph_Op::X_Name, 0, "Sec"},
        {"caption4 = <--- Speed", Graph_Op::Y_Caption, 0, "<--- Speed"},
        {"caption5 = MPH", Graph_Op::Y_Name, 0, "MPH"},
        {"CAPTION11 = Run One", Graph_Op::Print_Caption, 5, "Run One"},
        {"caption15 = Five", Graph_Op::Print_Caption, 9, "Five"},
        {"caption20 = Last Row", Graph_Op::Print_Caption, 14, "Last Row"},
        {"caption21 = none", Graph_Op::Invalid, 0, ""},
    };
    for (const Case& c : cases) {
        // Read as an overlay, so this also shows that captions are accepted there, unlike the
        // window limits.
        const Graph_Command g = Parse_Graph_Command(c.line, Read_Overlay);
        EXPECT_EQ(g.Op, c.op) << c.line;
        EXPECT_EQ(g.Row, c.row) << c.line;
        EXPECT_EQ(g.Text, c.text) << c.line;
    }
}
