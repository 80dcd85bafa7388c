// A graph command file written again with its X and Y axes exchanged: every
// point (x, y) becomes (y, x), the plot limits of X and Y, the overlay scales and
// shifts of X and Y and the lower-case captions of the two axes change places.
// A line is recognised by its first characters as the grapher recognises it (in
// any case; the captions in lower case only) and keeps the case it was written
// in; every other line is copied unchanged. So a reversed file plots inside its
// limits, and reversed again gives back the file it came from.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "runtime/files.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

// What the swap does to each kind of line:
//   "line to = x,y"           -> "line to = y,x"
//   "line = x1,y1,x2,y2"      -> "line = y1,x1,y2,x2"
//   "circle = x,y,r,aspect"   -> "circle = y,x,r,aspect" (the radius stays in units of the X axis)
//   "x = a" and "y = b" next to each other -> "x = b" and "y = a"
//   "y = b" alone (the x is the one a line before it left, a)  -> "x = b" and "y = a"
//   "x = a" alone (no "y = " follows it) is copied: it draws nothing
//   "xlow = ", "xhigh = ", "x scale = ", "x shift = " <-> their "y" twins
//   "caption2 = " <-> "caption4 = ", "caption3 = " <-> "caption5 = "
struct Axis_Swap {
    QStringList Records;
    int Records_Read = 0;
    // A point line that cannot be read (a number the grapher does not read, a
    // "y = " before any line that gives its x), or the first point past the bound.
    std::optional<Read_Stop> Stop;
    bool Too_Many = false;  // the stop is the first point past Graph_File_Most_Points
    int Points = 0;         // the point lines written
};
// Takes at most Graph_File_Most_Points points, what the grapher reads: every
// graph file the dyno-log converter writes goes through whole.
Axis_Swap Swap_Graph_Axes(rt::Text_Lines lines);

}  // namespace file_tools
