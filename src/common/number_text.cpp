#include "common/number_text.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <cmath>

#include "common/shared_values.h"

using rt::Format;

QString Num_Text(const QString& S) {
    QString s = S;
    if (Shared.Decimal_Comma != 0) {
        const int dot = int(s.indexOf(Shared.Period));
        if (dot >= 0) s = s.left(dot) + Shared.Comma + s.mid(dot + 1);
    }
    // Strictly a plain number: blanks, sign, digits and one separator only.
    const QString t = s.trimmed();
    const QChar dec = rt::Locale().Decimal;
    int digits = 0, seps = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == dec) ++seps;
        else if ((c == '-' || c == '+') && i == 0) continue;
        else rt::Raise(rt::Err_Type_Mismatch);
    }
    if (digits == 0 || seps > 1) rt::Raise(rt::Err_Type_Mismatch);
    return rt::Str_Locale(rt::CDbl(t));
}

double Num(const QString& S) { return rt::CDbl(Num_Text(S)); }

QString Fmt_Thousands(double Value) { return Format(Value, "#,##0"); }
QString Fmt_Dec8(double Value) { return Format(Value, "0.0#######"); }

QString Dot_Decimal(const QString& Locale_Text) {
    QString t = Locale_Text;
    const QChar dec = rt::Locale().Decimal;
    if (dec != QLatin1Char('.')) t.replace(dec, QLatin1Char('.'));
    return t;
}

QString File_Dec8(double Value) { return Dot_Decimal(Fmt_Dec8(Value)); }
QString Fmt_Dec11(double Value) { return Format(Value, "0.0##########"); }
QString Fmt_2Digit(double Value) { return Format(Value, "00"); }
QString Fmt_3Digit(double Value) { return Format(Value, "000"); }
QString Fmt_P1(double Value) { return Format(Value, ".0"); }
QString Fmt_P2(double Value) { return Format(Value, ".00"); }
QString Fmt_Dec2(double Value) { return Format(Value, "0.0#"); }
QString Fmt_P3(double Value) { return Format(Value, ".000"); }
QString Fmt_Dec3(double Value) { return Format(Value, "0.0##"); }
QString Fmt_F4(double Value) { return Format(Value, "0.0000"); }
QString Fmt_F5(double Value) { return Format(Value, "0.00000"); }
QString Fmt_F7(double Value) { return Format(Value, "0.0000000"); }
QString Fmt_F9(double Value) { return Format(Value, "0.000000000"); }
QString Fmt_F11(double Value) { return Format(Value, "0.00000000000"); }
QString Fmt_F12(double Value) { return Format(Value, "0.000000000000"); }
QString Fmt_F0(double Value) { return Format(Value, "0"); }

QString Fmt_Value(double Value) { return Format(Value, Value < 100 ? "0.0####" : "0.0###"); }

// Fits a formatted value into a box of Width characters: the whole part alone when
// the separator falls beyond the box, else the first Width characters.
static QString Fit_Box(const QString& s, int width) {
    const QString sep = Shared.Decimal_Comma == 1 ? Shared.Comma : Shared.Period;
    const int p = int(s.indexOf(sep)) + 1;
    if (p >= width + 1) return s.left(p - 1);
    if (s.size() > width) return s.left(width);
    return s;
}

QString Fmt_Max8(double Value) { return Fit_Box(Format(Value, "0.0#####"), 8); }
QString Fmt_Max11(double Value) { return Fit_Box(Format(Value, "0.000000000"), 11); }

QString Fmt_Unit_Line(double Value, const QString& Unit) { return Fmt_Max11(Value) + Unit + Shared.CR_LF; }
QString Cat_Unit_Line(double Value, const QString& Unit) { return Shared.Report_Text + Fmt_Unit_Line(Value, Unit); }

double Cot(double X) {
    const double t = std::tan(X);
    if (t == 0.0) rt::Raise(rt::Err_Division_By_Zero);
    return 1.0 / t;
}

double ArcSin(double X) {
    if (X == 1.0) return 3.14159265358979 / 2;
    if (X == -1.0) return -3.14159265358979 / 2;
    if (std::fabs(X) > 1.0 || std::isnan(X)) rt::Raise(rt::Err_Invalid_Call);
    return std::atan(X / std::pow(1 - X * X, 0.5));
}

double ArcCos(double X) {
    if (X == 1.0) return 0.0;
    if (X == -1.0) return 4 * std::atan(1.0);
    if (std::fabs(X) > 1.0 || std::isnan(X)) rt::Raise(rt::Err_Invalid_Call);
    return std::atan(-X / std::sqrt(1 - X * X)) + 2 * std::atan(1.0);
}
