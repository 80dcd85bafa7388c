#include "runtime/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "runtime/controls.h"

namespace rt {

PictureBox::PictureBox(const QString& name, int width_px, int height_px, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    Font = font();
    Set_Size(width_px, height_px);
    Cls();
}

void PictureBox::Set_Size(int width_px, int height_px) {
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
    update();
}

void PictureBox::Cls() {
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
        if (!std::isfinite(d) || std::fabs(d) > 1e7) return false;
    return true;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& c) {
    if (!Finite_Points({x1, y1, x2, y2})) return;
    QPainter p(&image_);
    p.setPen(Pen(c));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor& c, bool fill) {
    if (!Finite_Points({x1, y1, x2, y2})) return;
    QPainter p(&image_);
    p.setPen(Pen(c));
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (fill) p.fillRect(r, c);
    else p.drawRect(r);
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::PSet(double x, double y, const QColor& c) {
    if (!Finite_Points({x, y})) return;
    QPainter p(&image_);
    if (DrawWidth <= 1) {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        if (image_.rect().contains(ix, iy)) image_.setPixelColor(ix, iy, c);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), DrawWidth / 2.0, DrawWidth / 2.0);
    }
    CurrentX = x;
    CurrentY = y;
    update();
}

void PictureBox::Circle(double x, double y, double radius, const QColor& c, double aspect) {
    if (!Finite_Points({x, y, radius, aspect})) return;
    QPainter p(&image_);
    p.setPen(Pen(c));
    // The radius is the larger of the two half-axes, as the program's Circle takes it.
    double rx = radius, ry = radius;
    if (aspect < 1) ry = radius * aspect;
    else rx = radius / aspect;
    p.drawEllipse(QPointF(x, y), rx, ry);
    CurrentX = x;
    CurrentY = y;
    update();
}

void PictureBox::Print_Inline(const QString& text) {
    QPainter p(&image_);
    p.setFont(Font);
    p.setPen(ForeColor);
    QFontMetricsF fm(Font);
    p.drawText(QPointF(CurrentX, CurrentY + fm.ascent()), text);
    CurrentX += fm.horizontalAdvance(text);
    update();
}

void PictureBox::Print(const QString& text) {
    const double x0 = CurrentX;
    (void)x0;
    Print_Inline(text);
    CurrentX = 0;
    CurrentY += TextHeight();
}

double PictureBox::TextWidth(const QString& text) const { return QFontMetricsF(Font).horizontalAdvance(text); }
double PictureBox::TextHeight(const QString&) const { return QFontMetricsF(Font).height(); }

void PictureBox::Set_Background(const QImage& picture) {
    background_ = picture.convertToFormat(QImage::Format_RGB32);
    Cls();
}

void PictureBox::Clear_Background() {
    background_ = QImage();
}

QColor PictureBox::Point(int x, int y) const {
    if (!image_.rect().contains(x, y)) return QColor();
    return image_.pixelColor(x, y);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

static int Button_Of(QMouseEvent* e) {
    return e->buttons() & Qt::LeftButton ? 1 : e->buttons() & Qt::RightButton ? 2 : e->buttons() & Qt::MiddleButton ? 4 : 0;
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    if (MouseDown) Guard([&] { MouseDown(Button_Of(e), e->position().x(), e->position().y()); });
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    if (MouseMove) Guard([&] { MouseMove(Button_Of(e), e->position().x(), e->position().y()); });
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    if (MouseUp) Guard([&] { MouseUp(b, e->position().x(), e->position().y()); });
}

}  // namespace rt
