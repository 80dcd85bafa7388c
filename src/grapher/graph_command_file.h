// Graph command files: plain text, one command per line, that set the plot window,
// draw lines, circles and captions in named colours and set the grid. This is the
// reader of one line: it recognises the command by the exact characters the line
// starts with (in lower case; "xlow = " is the word, a blank, "=" and a blank),
// splits and reads its numbers, and says what the line asks for. The grapher
// window applies the commands (graph_file_plot.cpp).
//
// Numbers are read with "." as the decimal point whatever the locale: blanks
// around, an optional sign, digits with at most one ".", an optional exponent. A
// group separator, trailing text or a field with no digits is not a number.
#pragma once

#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>

#include "common/reading_frame.h"
#include "runtime/files.h"

// The size of a graph file. The program's writers of graph files (the dyno-log
// converter, the axis swap) write at most Graph_File_Most_Points points; a reader
// takes a file of at most Graph_File_Most_Bytes bytes and stops at the first
// point past Graph_File_Most_Points. A point is a line that draws to or at a data
// point: "y = ", "line to = ", "line = " and "circle = ".
inline constexpr int Graph_File_Most_Points = 7202;
inline constexpr qint64 Graph_File_Most_Bytes = 2 * 1024 * 1024;
// The same bound for every writer of a graph file (the tools' converters).
inline const files::Reader_Bounds Graph_File_Bounds{Graph_File_Most_Bytes, 0, QStringLiteral("a Graph File")};

// Modes of a read: a new graph, an overlay on the graph shown, or the file shown
// last read again after a zoom.
inline constexpr int16_t Read_New_Graph = 0;
inline constexpr int16_t Read_Overlay = 1;
inline constexpr int16_t Read_Zoom = 2;

enum class Graph_Op {
    X,               // "x = ": V[0] is the x of the next "y = "
    Y,               // "y = ": V[0]; a line from the current point to (x, V[0])
    XLow, XHigh,     // "xlow = ", "xhigh = ": V[0]
    YLow, YHigh,     // "ylow = ", "yhigh = ": V[0]
    X_Scale, Y_Scale, X_Shift, Y_Shift,  // overlay factors and shifts: V[0]
    Line_To,         // "line to = ": x V[0], y V[1]
    Line,            // "line = ": x1 V[0], y1 V[1], x2 V[2], y2 V[3]
    Circle,          // "circle = ": x V[0], y V[1], radius V[2], aspect V[3]
    Reset,           // "reset =": the current point to the data point (0, 0)
    Color,           // "color = ": Red, Green, Blue
    Bad_Color,       // "color = " with a name not in the table: Text is its first seven characters
    Draw_Width,      // "drawwidth = ": Width, the number rounded (halves to even)
    Draw_Style,      // "drawstyle = ": Style 0 .. 4
    Bad_Draw_Style,  // "drawstyle = " with another character: Text is that character
    Title,           // "caption1 = ": Text (case kept)
    Title2,          // "caption6 = "
    X_Caption,       // "caption2 = ": the x-axis caption
    X_Name,          // "caption3 = ": the x quantity of the read-out
    Y_Caption,       // "caption4 = ": the y-axis caption
    Y_Name,          // "caption5 = ": the y quantity of the read-out
    Print_Caption,   // "caption11 = " .. "caption20 = ": Text printed at once on text row Row (5 .. 14)
    Grid_Y, Grid_X,  // "grid y l = ", "grid x l = ": Count, already rounded and held to 2 .. 40
    Comment,         // ";" first
    Ignored,         // a command that this mode takes without effect
    Invalid,         // a line that no command of this mode takes
    Bad_Number,      // a command whose number field cannot be read: Text is that field
};

struct Graph_Command {
    Graph_Op Op = Graph_Op::Invalid;
    std::array<double, 4> V{};
    QString Text;
    int Red = 0, Green = 0, Blue = 0;
    int Width = 1;
    int Style = 0;
    int Row = 0;
    int Count = 0;
};

// Reads one number field of a graph command file; nothing when it is not a number.
std::optional<double> Graph_File_Number(const QString& field);

// Whether the first line of a file makes it an overlay ("overlay" in any case).
bool Is_Overlay_Line(const QString& line);

// What one line asks for in the given mode.
Graph_Command Parse_Graph_Command(const QString& line, int16_t mode);

// The colour names of "color = ", tested in this order against the characters
// after the prefix, to each name's length.
struct Graph_File_Color {
    const char* Name;
    int Red, Green, Blue;
};
std::optional<Graph_File_Color> Find_Graph_File_Color(const QString& rest);

// Pen widths and grid counts of a file as they are applied.
int Graph_File_Width(double v);
int Graph_File_Grid_Count(double v);

// What a whole graph file holds, found before anything is drawn: the line that
// stops its read, the lines that no command takes (each asked about once, not
// line by line), and the colours and line styles it does not know (each said once).
struct Graph_File_Check {
    enum class Stop_Kind {
        None,
        Bad_Line,         // a number field that cannot be read, a pen width the picture refuses
        Too_Many_Points,  // the first point past Graph_File_Most_Points
    };
    Stop_Kind Why = Stop_Kind::None;
    std::optional<files::Read_Stop> Stop;  // the line that stops the read
    int Lines = 0;                         // lines read, up to and with the stopping one
    files::Skipped_Lines Invalid;          // lines no command of the mode takes
    files::Skipped_Lines Bad_Colors;       // "color = " with a name not in the table
    files::Skipped_Lines Bad_Styles;       // "drawstyle = " with another character
    bool Usable = false;                   // a line that draws or sets something
};
// Checks the lines of a file as a read in the given mode takes them (an "overlay"
// first line makes it an overlay).
Graph_File_Check Check_Graph_Command_File(rt::Text_Lines Lines, int16_t Mode);
