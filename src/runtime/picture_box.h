// A picture box: a persistent image that drawing calls paint on and that stays
// until cleared; a loaded background picture survives clearing. Coordinates are
// pixels from the top-left corner, in single precision as the drawing calls take them.
// Drawing is not antialiased: a 1-pixel line at x = 80 fills pixel column 80. A line
// to a point far outside is cut at the picture's edge; a line with a coordinate
// that is not finite is not drawn and leaves the current point where it was.
// One painter stays open on the image while drawing calls follow each other, and is
// closed whenever the image is read, resized or cleared.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace rt {

enum Draw_Style : int { Draw_Solid = 0, Draw_Dash = 1, Draw_Dot = 2, Draw_DashDot = 3, Draw_DashDotDot = 4 };

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // A picture cleared to its background colour (white unless given).
    PictureBox(const QString& name, int width_px, int height_px, QWidget* parent = nullptr,
               const QColor& back_color = Qt::white);
    ~PictureBox() override;

    // Size of the drawing surface in pixels (what is drawn is kept where it fits).
    void Set_Size(int width_px, int height_px);
    int Scale_Width() const { return image_.width(); }
    int Scale_Height() const { return image_.height(); }

    // Clears to the background colour and the background picture; the current
    // point goes to (0, 0).
    void Cls();
    // A line between two points; from a point to itself, one dot of the pen width.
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
    const QImage& Image() const;
    QImage& Image_Ref();
    QColor Point(int x, int y) const;

    std::function<void(int button, double x, double y)> MouseDown, MouseMove, MouseUp;

    // When set, every text printed is also recorded with the top-left corner it was
    // printed at (tests read where labels went).
    struct Printed_Text {
        QString Text;
        double X, Y;
    };
    std::vector<Printed_Text>* Print_Log = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPen Pen(const QColor& c) const;
    QPainter& Painter();
    void End_Painting() const;
    void Dot(QPainter& p, double x, double y, const QColor& c);
    void Changed();
    QImage image_;
    QImage background_;
    mutable std::unique_ptr<QPainter> painter_;  // declared after image_: ends before it goes
    bool update_pending_ = false;
};

}  // namespace rt
