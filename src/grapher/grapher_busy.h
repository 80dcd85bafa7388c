// Small helpers shared by the grapher's own buttons: the hourglass pointer while a
// button works, the refusal of a plot window that has no width or height, and the
// zoom of the plot window that the type curves and the graph files share.
#pragma once

#include <QString>
#include <QWidget>

#include "runtime/form.h"

class Form8;

// The hourglass while a button works.
using rt::Busy_Pointer;

// The plot window from low to high limit on each axis has a span that the mapping
// of data to pixels can divide by; a window with equal limits is refused, and the
// message says which axis (the text follows What, for example "The Graph File").
bool Graph_Span_Usable(double XLow, double XHigh, double YLow, double YHigh);
QString No_Span_Message(const QString& What, double XLow, double XHigh);

// The zoom of the type-curve and graph-file buttons "-" and "+": the lower limits
// of the plot window move by a tenth of the span above the zoom base (Form8.Base_YLow,
// Base_XLow), up for zoom in (where that reaches the high limit, one step below it)
// or down for zoom out (never below 0). The scales follow (Set_Graph_Scales). A
// moved window with no span is refused with the message, What naming the source
// ("The Zoom"), and nothing changes; returns whether the window moved.
bool Zoom_Lower_Limits(Form8& f, bool zoom_in, const QString& What);
