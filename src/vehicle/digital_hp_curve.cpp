#include "vehicle/digital_hp_curve.h"

#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <cmath>
#include <vector>

#include "common/report_text.h"
#include "runtime/vb.h"

namespace et {
namespace {

const QString CRLF = QStringLiteral("\r\n");

// Shapes 1 to 4: f(x) of a reference engine whose peak is near R0.
double Shape_1_To_4(int type, double x) {
    switch (type) {
    case 1: return 3627.16248366368 - 0.19029397547758 * x - 58515120000.0 / (x * x);
    case 2: return 1 / (0.004031132866486 - 7.61061847e-07 * x + 4.5371e-11 * x * x);
    case 3: return -4506.7698 + 1.3835755 * x - 8.4052988e-05 * x * x;
    default: return 1027.7167 + 161.171967610618 * std::cos(0.0011114925 * x - 2.8517494);
    }
}
constexpr double D_1_To_4[4] = {1200, 1187.5, 1187, 1188.3};
constexpr double R0_1_To_4[4] = {8450, 8300, 8300, 8300};

// The RPM range of shapes 1 to 4: below / above the peak RPM, by the first row it meets.
struct Range_Row {
    double at_least, below, above;
};
constexpr Range_Row Ranges[] = {
    {15500, 3000, 2000}, {12500, 2600, 1800}, {9500, 2200, 1600}, {6500, 1800, 1400},
    {6000, 1600, 1100},  {5500, 1600, 800},   {5000, 1600, 600},  {-1e300, 1600, 500},
};

struct Poly_Shape {
    double c[7];
    double D, R0, L, H;
};
constexpr Poly_Shape Shapes_5_To_9[5] = {
    {{668831.27, -483.07043, 0.14434746, -2.2835705e-05, 2.0182187e-09, -9.4487038e-14, 1.8302308e-18}, 945, 9250, 7000, 10450},
    {{-332.91625, 1.098885859, -0.00099424077, 4.4949464e-07, -1.0343154e-10, 1.1877344e-14, -5.4540345e-19}, 454.4, 5500, 3100, 6200},
    {{1409.03095, -1.35742759, 0.00039221351, 5.0823535e-08, -4.2383156e-11, 7.2358098e-15, -4.1345892e-19}, 454.4, 5500, 3100, 6200},
    {{-1495.9221, 2.14563149, -0.0012780671, 4.2071523e-07, -7.4536106e-11, 6.7631764e-15, -2.4934621e-19}, 607.5, 6300, 3300, 7000},
    {{33305.406, -46.871492, 0.0271528481, -8.2516427e-06, 1.3912278e-09, -1.2344765e-13, 4.5035264e-18}, 450, 5600, 3000, 6000},
};

struct Torque_Shape {
    double a[8];
    double T0, S, H;
};
constexpr Torque_Shape Shapes_10_11[2] = {
    {{-1200.51, 298.934, -17.586, 0.56342, -0.0104629, 0.000113228, -6.64513e-07, 1.63097e-09}, 134.725, 4100, 6000},
    {{-19950.8, 3479.9, -231.809, 8.25775, -0.169919, 0.00202259, -1.2921e-05, 3.42208e-08}, 195.31, 2700, 5400},
};

double Polynomial(const double* c, int n, double x) {
    double sum = 0, p = 1;
    for (int i = 0; i < n; ++i, p *= x) sum += c[i] * p;
    return sum;
}

// A row of the curve from its RPM and either its power or its torque; false
// when the row has no usable values: an RPM, power or torque of 0 or below (a
// shape's polynomial turns below 0 outside the range it was fitted on, far from
// the peak). Without an engine size the row keeps its power and torque and has
// no BMEP (not a number).
bool Complete(Curve_Row& r, bool From_Torque, double Cubic_Inches) {
    if (!(r.RPM > 0)) return false;
    if (From_Torque) r.HP = r.Torque * r.RPM / 5252;
    else r.Torque = r.HP * 5252 / r.RPM;
    r.BMEP = Cubic_Inches > 0 ? r.HP * 792000 / (Cubic_Inches * r.RPM) : std::nan("");
    if (!std::isfinite(r.BMEP)) r.BMEP = std::nan("");
    return std::isfinite(r.HP) && std::isfinite(r.Torque) && r.HP > 0 && r.Torque > 0;
}

// Right-justified in Width; a longer text is kept whole.
QString Pad(const QString& s, int Width) { return s.size() >= Width ? s : QString(Width - s.size(), QChar(' ')) + s; }
// The same, with at least one blank before the text.
QString Spaced(const QString& s, int Width) { return s.size() >= Width ? QChar(' ') + s : Pad(s, Width); }

}  // namespace

std::vector<Curve_Row> Curve_Rows(const Curve_Input& In) {
    std::vector<Curve_Row> rows;
    const int type = In.Type;
    if (type < 1 || type > 11 || !(In.RPM > 0)) return rows;
    auto add = [&](Curve_Row r, bool from_torque) {
        if (Complete(r, from_torque, In.Cubic_Inches)) rows.push_back(r);
    };
    if (type <= 4) {
        const Range_Row* range = &Ranges[0];
        while (In.RPM < range->at_least) ++range;
        const double first = In.RPM - range->below, last = In.RPM + range->above;
        const double step = In.RPM < 8000 ? 50 : 100;
        const double d = D_1_To_4[type - 1], r0 = R0_1_To_4[type - 1];
        for (double n = first; n <= last; n += step) {
            const double x = n * r0 / In.RPM;
            add({n, In.Horse_Power / d * Shape_1_To_4(type, x), 0, 0}, false);
        }
    } else if (type <= 9) {
        const Poly_Shape& p = Shapes_5_To_9[type - 5];
        const double s = In.RPM / p.R0;
        const double k = rt::CLng(p.L * s / 50);  // halves to the even number
        double x = k * 50 / s;
        if (x > p.L) x -= 50 / s;
        const double step = (In.RPM < 5600 ? 50 : 100) / s;
        for (; x <= p.H; x += step) add({x * In.RPM / p.R0, In.Horse_Power / p.D * Polynomial(p.c, 7, x), 0, 0}, false);
    } else {
        const Torque_Shape& t = Shapes_10_11[type - 10];
        for (double x = 1000; x <= t.H; x += 100) {
            const double reference = Polynomial(t.a, 8, x / 60) / 6.89475729 * 122.047488 / 150.8;
            add({In.RPM - t.S + x, 0, In.Torque / t.T0 * reference, 0}, true);
        }
    }
    return rows;
}

QString Curve_Report(const std::vector<Curve_Row>& Rows, bool Chart_File, double Bsfc, const QString& Header,
                     const QString& Trailer) {
    QString text = Header;
    if (Chart_File) {
        for (const Curve_Row& r : Rows) {
            text += QStringLiteral("Acceleration =") + Spaced(rt::Format(r.RPM, "0"), 6) +
                    Spaced(rt::Format(r.Torque, "0000.0"), 7);
            if (Bsfc > 0) text += Spaced(rt::Format(Bsfc * r.HP, ".000"), 9) + Spaced(rt::Format(Bsfc, ".000"), 6);
            text += CRLF;
        }
        if (text.endsWith(CRLF) && text.size() > Header.size()) text.chop(2);
        return text;
    }
    text += CRLF + QStringLiteral(" Horse          RPM         Torque           BMEP_") + CRLF;
    double hp_sum = 0, torque_sum = 0;
    for (const Curve_Row& r : Rows) {
        Append_Field(text, r.HP, QStringLiteral(".000"), 8);
        text += QStringLiteral("     ");
        Append_Field(text, r.RPM, QStringLiteral("0"), 6);
        Append_Field(text, r.Torque, QStringLiteral(".000"), 15);
        Append_Field(text, r.BMEP, QStringLiteral(".000"), 15);
        text += CRLF;
        hp_sum += r.HP;
        torque_sum += r.Torque;
    }
    const double count = double(Rows.size());
    text += QStringLiteral("~") + CRLF;
    // With no row the means cannot be formed and are left empty.
    text += QStringLiteral("Average Horsepower =  ") + (count > 0 ? rt::Format(hp_sum / count, ".000") : QString()) + CRLF;
    text += QStringLiteral("Average Torque = ") + (count > 0 ? rt::Format(torque_sum / count, ".000") : QString()) + CRLF;
    text += QStringLiteral("Average based on = ") + rt::Format(count, "0") + QStringLiteral(" points") + CRLF;
    text += Trailer;
    return text;
}

}  // namespace et
