// Small helpers shared by the grapher's own buttons: the hourglass pointer while a
// button works, and the refusal of a plot window that has no width or height.
#pragma once

#include <QString>
#include <QWidget>

// Shows the hourglass over a window while it lives.
class Busy_Pointer {
public:
    explicit Busy_Pointer(QWidget& w) : w_(w) { w_.setCursor(Qt::WaitCursor); }
    ~Busy_Pointer() { w_.unsetCursor(); }
    Busy_Pointer(const Busy_Pointer&) = delete;
    Busy_Pointer& operator=(const Busy_Pointer&) = delete;

private:
    QWidget& w_;
};

// The plot window from low to high limit on each axis has a span that the mapping
// of data to pixels can divide by; a window with equal limits is refused, and the
// message says which axis (the text follows What, for example "The Graph File").
bool Graph_Span_Usable(double XLow, double XHigh, double YLow, double YHigh);
QString No_Span_Message(const QString& What, double XLow, double XHigh);
