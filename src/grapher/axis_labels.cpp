// The scale and the titles of a graph: division values along both axes, the title
// rows in the top-left corner and the axis headings.
#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/shared_values.h"
#include "grapher/grapher_window.h"
#include "grapher/graph_options.h"
#include "grapher/plotting.h"
#include "runtime/picture_box.h"
#include "runtime/vb.h"

namespace {

// The decimal separator of the label texts: the user's.
QChar Separator() { return rt::Locale().Decimal; }

// Drops ".0", ".00" and ".000" from the end, in that order, while the text is
// longer than the number of characters that must stay.
QString Drop_Trailing_Zeros(QString s, bool negative) {
    const int extra = negative ? 1 : 0;
    const QString sep(Separator());
    if (s.size() > 2 + extra && s.endsWith(sep + QLatin1String("0"))) s.chop(2);
    if (s.size() > 3 + extra && s.endsWith(sep + QLatin1String("00"))) s.chop(3);
    if (s.size() > 4 + extra && s.endsWith(sep + QLatin1String("000"))) s.chop(4);
    return s;
}

QString Cut(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

// Whole numbers rounded as the program's Integer conversion does: halves to the even number.
int Round_Even(double v) { return int(std::nearbyint(v)); }

// Text row r of a graph (row 1 the y heading, 2 to 5 the titles, 6 on the legends).
double Text_Row(double r) { return Shared.Graph_Height - (Shared.Graph_Height - 1.15 * r * Shared.Text_Height); }

// The labels of one axis: label k is the value of division k + 1 from the low limit.
std::vector<QString> Axis_Labels(double low, double high, int count) {
    std::vector<QString> out(static_cast<size_t>(count));
    for (int k = 0; k <= count - 2; ++k) out[size_t(k)] = Fmt_Axis_Label(high - ((high - low) / count) * (count - (k + 1)));
    out[size_t(count - 1)] = Fmt_Axis_Label(high);
    return out;
}

QString Degree_Text(const QString& label) {
    if (Shared.Degree_Axis != 1) return label;
    if (label == QLatin1String("-180") || label == QLatin1String("180")) return QStringLiteral("BDC");
    if (label == QLatin1String("360") || label == QLatin1String("0") || label == QLatin1String("-360"))
        return QStringLiteral("TDC");
    return label;
}

}  // namespace

// The cuts look for the separator the figure is written with, the comma in
// decimal-comma mode: a label ends in no separator and no zeros after it.
QString Fmt_Axis_Label(double v) {
    const QString S = rt::Format(v, "#.0#####");
    const QChar sep = Separator();
    if (v >= 1 && v < 99999) {
        QString s = Cut(S, 5);
        if (s.size() >= 5 && s[4] == sep) s = Cut(s, 4);
        if (v > 750 && v < 999.9) s = Cut(s, 3);
        return Drop_Trailing_Zeros(s, false);
    }
    if (v >= 0.1 && v < 1) return rt::Format(v, "#.0###");
    if (v >= 0.001 && v < 0.1) return Cut(S, 6);
    if (v > 0 && v < 0.001) return S;
    if (v == 0) return QStringLiteral("0");
    if (v > -0.001 && v < 0) return S;
    if (v > -1 && v <= -0.001) return Cut(S, 7);
    if (v > -99999 && v <= -1) {
        QString s = Cut(S, 6);
        if (s.size() >= 6 && s[5] == sep) s = Cut(s, 5);
        if (std::fabs(v) > 750 && std::fabs(v) < 999.9) s = Cut(s, 4);
        return Drop_Trailing_Zeros(s, true);
    }
    const int dot = int(S.indexOf(sep));
    return dot >= 0 ? S.left(dot) : S;
}

void Graph_Print_Aligned(const QString& Text, const QString& Measure, int LeftX, int RightX, int Mode) {
    rt::PictureBox& pic = *rt::the<Form8>().Picture1;
    const double Text_Width = pic.TextWidth(Measure);
    if (Text_Width >= RightX - LeftX || Mode == 1) pic.CurrentX = LeftX;
    else if (Mode == 2) pic.CurrentX = LeftX + (RightX - LeftX - Text_Width) / 2;
    else pic.CurrentX = (RightX - LeftX) - Text_Width + LeftX;
    pic.Print(Text);
}

void Draw_Axis_Labels(rt::PictureBox& Pic) {
    const bool semi = Shared.Grid_Switch == 2;
    const int lines_x = Clamp_Grid_Count(Shared.Grid_Lines_X);
    const int lines_y = Clamp_Grid_Count(Shared.Grid_Lines_Y);
    const int x_place = Shared.X_Caption_Place;
    const int y_place = Shared.Y_Caption_Place;

    // 1, 2: the text height and the labels of both axes
    Shared.Text_Height = Pic.TextHeight("Mg");
    const std::vector<QString> y_labels = Axis_Labels(Shared.Graph_YLow, Shared.Graph_YHigh, lines_y);
    const std::vector<QString> x_labels = Axis_Labels(Shared.Graph_XLow, Shared.Graph_XHigh, lines_x);

    // 3: the titles
    auto title = [&](double row, const QString& text) {
        Pic.CurrentX = 25;
        Pic.CurrentY = Text_Row(row);
        Pic.Print(text);
    };
    title(2, Shared.Graph_Title);
    title(3, Shared.Graph_Title2);
    Shared.Graph_Title2 = QString();
    title(4, Shared.Version_Line);
    if (!Shared.Graph_Title3.isEmpty()) {
        title(5, Shared.Graph_Title3);
        Shared.Graph_Title3 = QString();
    }

    // 4: the y labels, each hanging below its grid line
    const double dy = Shared.Graph_Height / lines_y;
    for (int k = lines_y - 1; k >= 0; --k) {
        Pic.CurrentY = (lines_y - 1 - k) * dy;
        const QString& label = y_labels[size_t(k)];
        const QString measure = label + (semi ? QStringLiteral("M") : QStringLiteral(" "));
        if (y_place == Caption_Left) Graph_Print_Aligned(label, measure, 5, Round_Even(Shared.Graph_Width), 1);
        else if (y_place == Caption_Center) Graph_Print_Aligned(label, measure, 0, Round_Even(Shared.Graph_Width / 2), 3);
        else Graph_Print_Aligned(label, measure, 0, Round_Even(Shared.Graph_Width), 3);
    }

    // 5: the x labels, each ending half a point's width left of its division line
    Shared.Text_Height = Pic.TextHeight(y_labels[0] + QStringLiteral(" "));
    const double d = Pic.TextWidth(QStringLiteral(".")) / 2;
    const double dx = Shared.Graph_Width / lines_x;
    const double yb = Round_Even(Shared.Plot_Bottom_Px - (0.05 * Shared.Text_Height + Shared.Text_Height));
    double x = 0;
    for (int k = 0; k < lines_x; ++k) {
        x += dx;
        if (x_place == Caption_Center) Pic.CurrentY = yb / 2 - 2 * d;
        else if (x_place == Caption_Top) Pic.CurrentY = semi ? 2 * d : 2;
        else Pic.CurrentY = semi ? yb - 2 * d : yb;
        const QString text = Degree_Text(x_labels[size_t(k)]);
        Pic.CurrentX = std::max(0.0, x - (d + Pic.TextWidth(text)));
        Pic.Print(text);
    }

    // 6: the axis headings
    if (Shared.Graph_Heads == 1) {
        Form8& f = rt::the<Form8>();
        const bool left_or_center = y_place == Caption_Left || y_place == Caption_Center;

        const QString y_measure = f.Label8->Caption() + QStringLiteral(" ->MMMM");
        const double w = Pic.TextWidth(y_measure);
        Pic.CurrentY = Text_Row(1);
        double hx = left_or_center && Shared.Graph_Width / 2 - w > 0 ? Shared.Graph_Width / 2 - w : Shared.Graph_Width - w;
        Pic.CurrentX = std::max(0.0, hx);
        Pic.Print(f.Label8->Caption() + QStringLiteral(" ->"));
        Shared.Text_Height = Pic.TextHeight(y_measure);

        const double th = Shared.Text_Height;
        if (x_place == Caption_Bottom) {
            const double r = (Shared.Graph_Height / lines_y) * (lines_y - 1);
            Pic.CurrentY = Shared.Graph_Height - r - 2 * th < 0 ? r - 1.1 * th : r;
        } else if (x_place == Caption_Top) {
            Pic.CurrentY = Shared.Graph_Height - 2.25 * th;
        } else if (x_place == Caption_Center) {
            Pic.CurrentY = Shared.Graph_Height - (2 * 1.15 * th + Shared.Graph_Height / 2);
        }
        const QString caption = f.Label9->Caption();
        if (left_or_center) {
            const double wx = Pic.TextWidth(caption + QStringLiteral(" MMMMM"));
            hx = Shared.Graph_Width / 2 - wx > 0 ? Shared.Graph_Width / 2 - wx : Shared.Graph_Width - wx;
        } else {
            hx = Shared.Graph_Width / 2 - Pic.TextWidth(caption) / 2;
        }
        Pic.CurrentX = std::max(0.0, hx);
        Pic.Print(caption);
    }

    // 7: the current point at the left end of the bottom row
    Pic.CurrentY = Shared.Plot_Bottom_Px;
}
