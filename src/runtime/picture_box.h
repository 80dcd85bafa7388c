// A picture box: a persistent image that drawing calls paint on and that stays
// until cleared; a loaded background picture survives clearing. Coordinates are
// pixels from the top-left corner, in single precision as the drawing calls take them.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

namespace rt {

enum Draw_Style : int { Draw_Solid = 0, Draw_Dash = 1, Draw_Dot = 2, Draw_DashDot = 3, Draw_DashDotDot = 4 };

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& name, int width_px, int height_px, QWidget* parent = nullptr);

    // Size of the drawing surface in pixels (what is drawn is kept where it fits).
    void Set_Size(int width_px, int height_px);
    int Scale_Width() const { return image_.width(); }
    int Scale_Height() const { return image_.height(); }

    // Clears to the background colour and the background picture; the current
    // point goes to (0, 0).
    void Cls();
    void Line(double x1, double y1, double x2, double y2, const QColor& c);
    // A filled (fill) or outlined box between two corners.
    void Box(double x1, double y1, double x2, double y2, const QColor& c, bool fill = false);
    void PSet(double x, double y, const QColor& c);
    // A circle of the given radius; aspect is height/width as the program's Circle takes it.
    void Circle(double x, double y, double radius, const QColor& c, double aspect = 1.0);
    // Prints text at the current point and moves the current point to the next line.
    void Print(const QString& text);
    // Prints text at the current point and leaves the current point after it on the same line.
    void Print_Inline(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;

    double CurrentX = 0, CurrentY = 0;
    int DrawWidth = 1;
    int DrawStyle = Draw_Solid;
    QColor ForeColor = Qt::black;
    QColor BackColor = Qt::white;
    QFont Font;

    // The picture under the drawing; cleared by Clear_Background only.
    void Set_Background(const QImage& picture);
    void Clear_Background();
    const QImage& Background() const { return background_; }

    // What is drawn now (the image that is saved, printed and copied).
    const QImage& Image() const { return image_; }
    QImage& Image_Ref() { return image_; }
    QColor Point(int x, int y) const;

    std::function<void(int button, double x, double y)> MouseDown, MouseMove, MouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPen Pen(const QColor& c) const;
    QImage image_;
    QImage background_;
};

}  // namespace rt
