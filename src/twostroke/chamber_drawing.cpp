/*
 * Paints one of three fixed chamber outlines, chosen when the widget is constructed. Each outline
 * is a table of stations in fractions of the widget's length and half height, so the picture
 * stretches with the width but does not follow the calculated dimensions. Every paint fetches the
 * table, maps the fractions to pixels, draws the mirrored walls and then places the labels from
 * the same stations.
 */
#include "twostroke/chamber_drawing.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <vector>

namespace {

// One point of an outline: the distance along the chamber (0..1), the half
// diameter (0..1) and the label of the diameter there (empty for none).
struct Station {
    double along;
    double half;
    const char* diameter;
};

struct Plan {
    std::vector<Station> stations;
    std::vector<const char*> sections;  // the label of each section between stations
};

Plan Plan_Of(Chamber_Drawing::Kind kind) {
    switch (kind) {
    case Chamber_Drawing::Two_Stage:
        return {{{0, 0.18, ""}, {0.1, 0.2, "D1"}, {0.51, 0.55, "D2"}, {0.65, 0.8, "D3"}, {0.76, 0.8, ""},
                 {1.0, 0.13, "D4"}},
                {"L1", "L2", "L3", "L4", "L5"}};
    case Chamber_Drawing::Three_Stage:
        return {{{0, 0.18, ""}, {0.1, 0.2, "D1"}, {0.375, 0.36, "D2"}, {0.558, 0.58, "D3"}, {0.65, 0.8, "D4"},
                 {0.76, 0.8, ""}, {1.0, 0.13, "D5"}},
                {"L1", "L2", "L3", "L4", "L5", "L6"}};
    case Chamber_Drawing::Single_Stage:
        break;
    }
    return {{{0, 0.18, ""}, {0.3, 0.24, "D1"}, {0.5, 0.8, "D2"}, {0.68, 0.8, ""}, {0.82, 0.2, "D3"}, {1.0, 0.2, ""}},
            {"L3", "L4", "L5", "L6", "L7"}};
}

}  // namespace

Chamber_Drawing::Chamber_Drawing(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(QStringLiteral("Chamber_Drawing"));
    setFixedHeight(110);
    setMinimumWidth(260);
}

void Chamber_Drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Plan plan = Plan_Of(kind_);
    const QFontMetrics fm(font());
    const double left = 8, right = width() - 8;
    const double mid = height() / 2.0;
    // Keeps a text line plus 4 pixels free above and below the outline. With a 16-pixel font and
    // the height of 110, mid is 55 and reach 35, so a half of 0.8 spans 28 pixels each way.
    const double reach = mid - fm.height() - 4;
    auto x_of = [&](double along) { return left + along * (right - left); };
    QPolygonF top, bottom;
    for (const Station& s : plan.stations) {
        top << QPointF(x_of(s.along), mid - s.half * reach);
        bottom << QPointF(x_of(s.along), mid + s.half * reach);
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawPolyline(top);
    p.drawPolyline(bottom);
    // The diameter labels over their stations, the section labels between them.
    for (const Station& s : plan.stations) {
        // Tests the first character, so an unlabelled station needs an empty string, not a null
        // pointer; it gets no cross line either.
        if (!*s.diameter) continue;
        const double x = x_of(s.along);
        p.drawLine(QPointF(x, mid - s.half * reach), QPointF(x, mid + s.half * reach));
        const QString t = QString::fromLatin1(s.diameter);
        p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, fm.ascent() + 1), t);
    }
    // Aligns the sections with the last stations. Six stations and five sections give 0; the
    // subtraction is unsigned, so a plan needs more stations than sections.
    const size_t first = plan.stations.size() - plan.sections.size() - 1;
    for (size_t i = 0; i < plan.sections.size(); ++i) {
        const double x = (x_of(plan.stations[first + i].along) + x_of(plan.stations[first + i + 1].along)) / 2;
        const QString t = QString::fromLatin1(plan.sections[i]);
        p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, height() - 3), t);
    }
    if (kind_ == Single_Stage) {
        // The cone angles of the single-stage chamber, and its tuned length.
        p.drawText(QPointF(x_of(0.36), mid + 4), QStringLiteral("<-A1"));
        p.drawText(QPointF(x_of(0.70), mid + 4), QStringLiteral("A2->"));
    } else {
        // The text starts at 0.83, inside the end cone that runs from 0.76 to 1.0 in both
        // multi-stage plans.
        p.drawText(QPointF(x_of(0.83), mid + 4), QStringLiteral("LT"));
    }
}
