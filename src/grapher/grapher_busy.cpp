#include "grapher/grapher_busy.h"

#include <cmath>

bool Graph_Span_Usable(double XLow, double XHigh, double YLow, double YHigh) {
    const double dx = XHigh - XLow, dy = YHigh - YLow;
    return dx != 0 && dy != 0 && std::isfinite(dx) && std::isfinite(dy);
}

QString No_Span_Message(const QString& What, double XLow, double XHigh) {
    const bool no_width = !(XHigh - XLow != 0 && std::isfinite(XHigh - XLow));
    return What + (no_width ? QStringLiteral(" gives a Graph with no Width (equal low and high X limits)")
                            : QStringLiteral(" gives a Graph with no Height (equal low and high Y limits)")) +
           QStringLiteral(" - the previous Graph is kept");
}
