/*
 * Checks that a plot window has a span that can be divided by, words the refusal when it has not,
 * and steps the lower axis limits for the zoom buttons. Zoom_Lower_Limits works on local copies of
 * the limits in Shared and writes them back only after Graph_Span_Usable accepts them, so a
 * refused step leaves the graph's limits as they were.
 */
#include "grapher/grapher_busy.h"

#include <QString>
#include <QStringLiteral>
#include <cmath>

#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/vb.h"

bool Graph_Span_Usable(double XLow, double XHigh, double YLow, double YHigh) {
    // Only a zero, infinite or NaN difference fails; a high limit below the low one still passes.
    const double dx = XHigh - XLow, dy = YHigh - YLow;
    return dx != 0 && dy != 0 && std::isfinite(dx) && std::isfinite(dy);
}

QString No_Span_Message(const QString& What, double XLow, double XHigh) {
    // Width is tested first, so when both spans are unusable the message names the width alone.
    const bool no_width = !(XHigh - XLow != 0 && std::isfinite(XHigh - XLow));
    return What + (no_width ? QStringLiteral(" gives a Graph with no Width (equal low and high X limits)")
                            : QStringLiteral(" gives a Graph with no Height (equal low and high Y limits)")) +
           QStringLiteral(" - the previous Graph is kept");
}

bool Zoom_Lower_Limits(Form8& f, bool zoom_in, const QString& What) {
    // The step is measured from the zoom base, not from the current low limit, so repeated presses
    // move equally: a high limit of 1300 over a base of 0 gives 130 each time.
    const double step_y = rt::Int((Shared.Graph_YHigh - f.Base_YLow) / 10);
    const double step_x = rt::Int((Shared.Graph_XHigh - f.Base_XLow) / 10);
    double ylow = Shared.Graph_YLow, xlow = Shared.Graph_XLow;
    if (zoom_in) {
        ylow += step_y;
        if (!(ylow < Shared.Graph_YHigh)) ylow = Shared.Graph_YHigh - step_y;
        xlow += step_x;
        if (!(xlow < Shared.Graph_XHigh)) xlow = Shared.Graph_XHigh - step_x;
    } else {
        ylow -= step_y;
        if (ylow < 0) ylow = 0;
        xlow -= step_x;
        if (xlow < 0) xlow = 0;
    }
    if (!Graph_Span_Usable(xlow, Shared.Graph_XHigh, ylow, Shared.Graph_YHigh)) {
        Refuse_Step(No_Span_Message(What, xlow, Shared.Graph_XHigh), Shared.App_Title);
        return false;
    }
    Shared.Graph_YLow = ylow;
    Shared.Graph_XLow = xlow;
    Set_Graph_Scales();
    return true;
}
