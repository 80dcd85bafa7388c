/*
 * Drawing calls paint into image_ through a painter that Painter() opens when it is first needed,
 * and paintEvent copies that image to the widget. Successive calls share the painter, so each sets
 * the pen, brush or font it depends on instead of relying on what the last one left. Code that
 * reads, fills or replaces image_ calls End_Painting() first. Finished drawing goes through
 * Changed(), which keeps a run of calls down to one repaint request, and mouse events are passed
 * to whichever callbacks are set.
 */
#include "runtime/picture_box.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "runtime/controls.h"

namespace rt {

PictureBox::PictureBox(const QString& name, int width_px, int height_px, QWidget* parent, const QColor& back_color)
    : QWidget(parent), BackColor(back_color) {
    setObjectName(name);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would
    // never report button 0.
    setMouseTracking(true);
    Font = font();
    Set_Size(width_px, height_px);  // cleared to the background colour: the image is filled once
}

PictureBox::~PictureBox() { End_Painting(); }

QPainter& PictureBox::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void PictureBox::End_Painting() const { painter_.reset(); }

// update_pending_ stays set until paintEvent clears it, so a thousand drawing calls in a row ask
// for one update().
void PictureBox::Changed() {
    Tell_Shown();
    if (!update_pending_) {
        update_pending_ = true;
        update();
    }
}

// The old image is painted over the new one at (0, 0): growing adds background colour at the right
// and bottom, shrinking cuts there. Sizes below 1 become 1, because a QImage without width or
// height is null and cannot be painted on.
void PictureBox::Set_Size(int width_px, int height_px) {
    End_Painting();
    width_px = std::max(1, width_px);
    height_px = std::max(1, height_px);
    QImage next(width_px, height_px, QImage::Format_RGB32);
    next.fill(BackColor);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
    setFixedSize(width_px, height_px);
    Tell_Shown();
    update();
}

// The shared painter must be closed before the local one opens, as an image takes one painter at a
// time. Where the background picture is smaller than the image, the background colour stays
// visible around it.
void PictureBox::Cls() {
    End_Painting();
    image_.fill(BackColor);
    if (!background_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, background_);
    }
    CurrentX = CurrentY = 0;
    update();
}

QPen PictureBox::Pen(const QColor& c) const {
    QPen pen(c);
    pen.setWidth(std::max(1, DrawWidth));
    // Dashed and dotted styles draw only with a one-pixel pen; wider pens draw solid.
    if (DrawWidth <= 1) {
        switch (DrawStyle) {
        case Draw_Dash: pen.setStyle(Qt::DashLine); break;
        case Draw_Dot: pen.setStyle(Qt::DotLine); break;
        case Draw_DashDot: pen.setStyle(Qt::DashDotLine); break;
        case Draw_DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
    }
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

static bool Finite_Points(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

// Cuts the line (x1, y1)-(x2, y2) to the rectangle [lo_x, hi_x] x [lo_y, hi_y]
// (Liang-Barsky); false when no part of it lies inside.
static bool Clip_Line(double& x1, double& y1, double& x2, double& y2, double lo_x, double lo_y, double hi_x,
                      double hi_y) {
    // The line is taken as start + t * (dx, dy) with t from 0 to 1, and each edge narrows that
    // range. From x = -100 to 300 with limits -4 and 204, dx is 400, t0 becomes 96 / 400 = 0.24
    // and t1 304 / 400 = 0.76, which gives x = -4 and 204.
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge, so there is no crossing to divide for; it is either
        // outside for its whole length or not limited by this edge.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line comes in across this edge, a positive one that it goes out.
        // When the entry lies after the exit, nothing is left.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start is held back because the new end is still computed from the old x1 and y1.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

void PictureBox::Dot(QPainter& p, double x, double y, const QColor& c) {
    if (DrawWidth <= 1) {
        const double fx = std::floor(x), fy = std::floor(y);
        // The range is tested on the doubles, since converting a double that does not fit an int
        // is undefined.
        if (fx >= 0 && fy >= 0 && fx < image_.width() && fy < image_.height()) p.fillRect(QRect(int(fx), int(fy), 1, 1), c);
        return;
    }
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return;
    // A dot of an even width is centred on the pixel corner nearest the point, one
    // of an odd width on the centre of the pixel under it, so it is DrawWidth across.
    const bool odd = DrawWidth % 2 == 1;
    // At x = 10.7 a width of 3 centres on 10.5 and covers pixels 9 to 11; a width of 2 centres on
    // 11 and covers pixels 10 and 11.
    const QPointF centre = odd ? QPointF(std::floor(x) + 0.5, std::floor(y) + 0.5) : QPointF(std::round(x), std::round(y));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, DrawWidth / 2.0, DrawWidth / 2.0);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& c) {
    if (!Finite_Points({x1, y1, x2, y2})) return;
    // Set before the cut below changes x2 and y2, so the current point is the end that was asked
    // for, even when no part of the line is visible.
    CurrentX = x2;
    CurrentY = y2;
    QPainter& p = Painter();
    if (x1 == x2 && y1 == y2) {
        Dot(p, x1, y1, c);
    } else {
        // Coordinates far outside the picture are cut to a margin around it first,
        // so that the painter always works with small numbers.
        const double m = 2.0 * std::max(1, DrawWidth) + 2;
        // The margin is wider than half the pen plus its round cap, so the cut ends stay out of
        // sight.
        if (!Clip_Line(x1, y1, x2, y2, -m, -m, image_.width() + m, image_.height() + m)) return;
        p.setPen(Pen(c));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    Changed();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor& c, bool fill) {
    if (!Finite_Points({x1, y1, x2, y2})) return;
    QPainter& p = Painter();
    p.setPen(Pen(c));
    p.setBrush(Qt::NoBrush);
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (fill) p.fillRect(r, c);
    else p.drawRect(r);
    // The current point is the second corner as given, not the lower right one of the ordered
    // rectangle.
    CurrentX = x2;
    CurrentY = y2;
    Changed();
}

void PictureBox::PSet(double x, double y, const QColor& c) {
    if (!Finite_Points({x, y})) return;
    Dot(Painter(), x, y, c);
    CurrentX = x;
    CurrentY = y;
    Changed();
}

void PictureBox::Circle(double x, double y, double radius, const QColor& c, double aspect) {
    if (!Finite_Points({x, y, radius, aspect})) return;
    CurrentX = x;
    CurrentY = y;
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6 || std::fabs(radius) > 1e6) return;
    QPainter& p = Painter();
    p.setPen(Pen(c));
    p.setBrush(Qt::NoBrush);
    // The radius is the larger of the two half-axes, as the program's Circle takes it.
    double rx = radius, ry = radius;
    // Radius 100 with aspect 0.5 gives half-axes 100 across and 50 down; aspect 2 gives 50 across
    // and 100 down. The division is reached only for an aspect of 1 or more, so never with zero.
    if (aspect < 1) ry = radius * aspect;
    else rx = radius / aspect;
    p.drawEllipse(QPointF(x, y), rx, ry);
    CurrentX = x;
    CurrentY = y;
    Changed();
}

void PictureBox::Print_Inline(const QString& text) {
    QPainter& p = Painter();
    p.setFont(Font);
    p.setPen(ForeColor);
    QFontMetricsF fm(Font);
    // The log gets the text even when the position is too far out or not finite and nothing is
    // drawn. It holds the top-left corner, while drawText wants the baseline, hence the ascent
    // added below.
    if (Print_Log) Print_Log->push_back({text, CurrentX, CurrentY});
    if (std::isfinite(CurrentX) && std::isfinite(CurrentY) && std::fabs(CurrentX) < 1e6 && std::fabs(CurrentY) < 1e6)
        p.drawText(QPointF(CurrentX, CurrentY + fm.ascent()), text);
    CurrentX += fm.horizontalAdvance(text);
    Changed();
}

void PictureBox::Print(const QString& text) {
    Print_Inline(text);
    CurrentX = 0;
    CurrentY += TextHeight();
}

double PictureBox::TextWidth(const QString& text) const { return QFontMetricsF(Font).horizontalAdvance(text); }
// The argument is ignored: the result is the height of one line in the current font, whatever the
// text.
double PictureBox::TextHeight(const QString&) const { return QFontMetricsF(Font).height(); }

const QImage& PictureBox::Image() const {
    End_Painting();
    return image_;
}

// Writing through this reference schedules no repaint by itself.
QImage& PictureBox::Image_Ref() {
    End_Painting();
    return image_;
}

void PictureBox::Set_Background(const QImage& picture) {
    background_ = picture.convertToFormat(QImage::Format_RGB32);
    Cls();
}

// The old background stays visible in image_ until the next Cls().
void PictureBox::Clear_Background() {
    background_ = QImage();
}

QColor PictureBox::Point(int x, int y) const {
    End_Painting();
    if (!image_.rect().contains(x, y)) return QColor();
    return image_.pixelColor(x, y);
}

void PictureBox::paintEvent(QPaintEvent*) {
    End_Painting();
    // Cleared before the image is copied, so that the next drawing call can ask for a repaint
    // again.
    update_pending_ = false;
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

// Reports the buttons held during the event as one number; with several held, left goes before
// right and right before middle.
static int Button_Of(QMouseEvent* e) {
    return e->buttons() & Qt::LeftButton ? 1 : e->buttons() & Qt::RightButton ? 2 : e->buttons() & Qt::MiddleButton ? 4 : 0;
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    if (MouseDown) Guard(this, [&] { MouseDown(Button_Of(e), e->position().x(), e->position().y()); });
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    if (MouseMove) Guard(this, [&] { MouseMove(Button_Of(e), e->position().x(), e->position().y()); });
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    // The released button is no longer among buttons(), so button() is asked here.
    const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    if (MouseUp) Guard(this, [&] { MouseUp(b, e->position().x(), e->position().y()); });
}

}  // namespace rt
