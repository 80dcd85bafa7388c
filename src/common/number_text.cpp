/*
 * Turns box text into doubles and doubles into display or file text, and adds three trigonometric
 * functions that raise an error outside their domain. Reading goes through Plain_Number_Text,
 * which settles the separator and raises on anything but a plain number before the conversion
 * runs. Writing picks one of the constant patterns, and the box forms then cut the result by
 * Fitted_Length, the rule that Number_Line shares on plain characters. Both directions consult the
 * locale and Shared.Decimal_Comma on each call, so a text is read back reliably only under the
 * setting it was written with.
 */
#include "common/number_text.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "common/shared_values.h"
#include "runtime/number_pattern.h"

using rt::Format;

namespace {

// The patterns of the formatters below, read once (Pattern_<lead zero>_<fewest
// decimals>_<most decimals>).
constexpr rt::Number_Pattern Pattern_0_1_8 = rt::Number_Pattern::Of("0.0#######");
constexpr rt::Number_Pattern Pattern_0_1_11 = rt::Number_Pattern::Of("0.0##########");
constexpr rt::Number_Pattern Pattern_2_Digits = rt::Number_Pattern::Of("00");
constexpr rt::Number_Pattern Pattern_3_Digits = rt::Number_Pattern::Of("000");
// With no 0 before the point, a value below 1 is written without a leading zero: 0.5 gives ".5".
constexpr rt::Number_Pattern Pattern__1_1 = rt::Number_Pattern::Of(".0");
constexpr rt::Number_Pattern Pattern__2_2 = rt::Number_Pattern::Of(".00");
constexpr rt::Number_Pattern Pattern_0_1_2 = rt::Number_Pattern::Of("0.0#");
constexpr rt::Number_Pattern Pattern__3_3 = rt::Number_Pattern::Of(".000");
constexpr rt::Number_Pattern Pattern_0_1_3 = rt::Number_Pattern::Of("0.0##");
constexpr rt::Number_Pattern Pattern_0_4_4 = rt::Number_Pattern::Of("0.0000");
constexpr rt::Number_Pattern Pattern_0_5_5 = rt::Number_Pattern::Of("0.00000");
constexpr rt::Number_Pattern Pattern_0_7_7 = rt::Number_Pattern::Of("0.0000000");
constexpr rt::Number_Pattern Pattern_0_9_9 = rt::Number_Pattern::Of("0.000000000");
constexpr rt::Number_Pattern Pattern_0_11_11 = rt::Number_Pattern::Of("0.00000000000");
constexpr rt::Number_Pattern Pattern_0_12_12 = rt::Number_Pattern::Of("0.000000000000");
constexpr rt::Number_Pattern Pattern_1_Digits = rt::Number_Pattern::Of("0");
constexpr rt::Number_Pattern Pattern_0_1_5 = rt::Number_Pattern::Of("0.0####");
constexpr rt::Number_Pattern Pattern_0_1_4 = rt::Number_Pattern::Of("0.0###");
constexpr rt::Number_Pattern Pattern_0_1_6 = rt::Number_Pattern::Of("0.0#####");
}  // namespace

namespace {

// The text of a plain number (blanks, sign, digits and one separator only), in
// the locale's separator; raises Type Mismatch for any other text.
QString Plain_Number_Text(const QString& S) {
    QString s = S;
    if (Shared.Decimal_Comma != 0) {
        // Only the first period is swapped: with a comma locale "1.5" becomes "1,5", while "1.2.3"
        // becomes "1,2.3" and is refused at the period left over.
        const int dot = int(s.indexOf(Shared.Period));
        if (dot >= 0) s = s.left(dot) + Shared.Comma + s.mid(dot + 1);
    }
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
    // Blank text, a lone sign and a lone separator have no digit and fail here; ".5" and "5."
    // pass.
    if (digits == 0 || seps > 1) rt::Raise(rt::Err_Type_Mismatch);
    return t;
}

}  // namespace

QString Num_Text(const QString& S) { return rt::Str_Locale(rt::CDbl(Plain_Number_Text(S))); }

// Num_Text's text is the shortest that reads back to the number it read, so the
// number is the one read: taken at once, without writing and reading it again.
double Num(const QString& S) { return rt::CDbl(Plain_Number_Text(S)); }

// Never raises, unlike Num. The locale's separator and the period share one count, so a text
// holding both is no number. The sign must stand directly at the start of the trimmed text, and a
// blank after it gives false.
bool Written_As_Number(const QString& Text) {
    const QString t = Text.trimmed();
    int digits = 0, points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) ++digits;
        else if (c == rt::Locale().Decimal || c == QLatin1Char('.')) ++points;
        else if (!(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))) return false;
    }
    return digits > 0 && points <= 1;
}

bool Beyond_Every_Figure(const QString& Text) {
    // The form is tested first, so that letters or an empty box give false instead of counting as
    // too large when Num raises.
    if (!Written_As_Number(Text)) return false;
    try {
        (void)Num(Text.trimmed());
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

QString Fmt_Thousands(double Value) { return Format(Value, "#,##0"); }
QString Fmt_Dec8(double Value) { return Format(Value, Pattern_0_1_8); }

// Only the decimal separator is replaced; grouping marks, as Fmt_Thousands writes them, would stay
// in the text.
QString Dot_Decimal(const QString& Locale_Text) {
    QString t = Locale_Text;
    const QChar dec = rt::Locale().Decimal;
    if (dec != QLatin1Char('.')) t.replace(dec, QLatin1Char('.'));
    return t;
}

QString File_Dec8(double Value) { return Dot_Decimal(Fmt_Dec8(Value)); }
QString Fmt_Dec11(double Value) { return Format(Value, Pattern_0_1_11); }
QString Fmt_2Digit(double Value) { return Format(Value, Pattern_2_Digits); }
QString Fmt_3Digit(double Value) { return Format(Value, Pattern_3_Digits); }
QString Fmt_P1(double Value) { return Format(Value, Pattern__1_1); }
QString Fmt_P2(double Value) { return Format(Value, Pattern__2_2); }
QString Fmt_Dec2(double Value) { return Format(Value, Pattern_0_1_2); }
QString Fmt_P3(double Value) { return Format(Value, Pattern__3_3); }
QString Fmt_Dec3(double Value) { return Format(Value, Pattern_0_1_3); }
QString Fmt_F4(double Value) { return Format(Value, Pattern_0_4_4); }
QString Fmt_F5(double Value) { return Format(Value, Pattern_0_5_5); }
QString Fmt_F7(double Value) { return Format(Value, Pattern_0_7_7); }
QString Fmt_F9(double Value) { return Format(Value, Pattern_0_9_9); }
QString Fmt_F11(double Value) { return Format(Value, Pattern_0_11_11); }
QString Fmt_F12(double Value) { return Format(Value, Pattern_0_12_12); }
QString Fmt_F0(double Value) { return Format(Value, Pattern_1_Digits); }

// The limit is tested on the signed value before rounding: -250 takes the five-decimal pattern,
// and 99.999996 does too, giving "100.0".
QString Fmt_Value(double Value) {
    return Value < 100 ? Format(Value, Pattern_0_1_5) : Format(Value, Pattern_0_1_4);
}

namespace {

// The separator that a value fitted into a box is cut at.
const QString& Fit_Separator() { return Shared.Decimal_Comma == 1 ? Shared.Comma : Shared.Period; }

// How much of a formatted value of `length` characters, whose separator stands at
// `separator` (1-based, 0: none), a box of Width characters shows: the whole part
// alone when the separator falls beyond the box, else the first Width characters.
int Fitted_Length(int separator, int length, int width) {
    // The whole part is never cut, since that would change the size of the figure: for width 8,
    // "123456789.5" has its separator at 10 and keeps 9 characters. "1234567.25" has it at 8 and
    // is cut to "1234567.", which Num still reads.
    if (separator >= width + 1) return separator - 1;
    return std::min(length, width);
}

}  // namespace

static QString Fit_Box(const QString& s, int width) {
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields the 1-based position, or
    // 0 for none.
    return s.left(Fitted_Length(int(s.indexOf(Fit_Separator())) + 1, int(s.size()), width));
}

QString Fmt_Exact(double Value, QString (*Fmt)(double)) {
    const QString text = Fmt(Value);
    double back = 0;
    // An infinity or NaN keeps the formatter's text. For other values a raise inside Num counts as
    // not reading back.
    if (!std::isfinite(Value) || (rt::Try([&] { back = Num(text); }) && back == Value)) return text;
    const QString shortest = rt::Str_Locale(Value);
    // The shortest text must pass the same test; one that Num refuses, such as a text with an
    // exponent, gives way to the formatter's.
    return rt::Try([&] { back = Num(shortest); }) && back == Value ? shortest : text;
}

// The cut drops digits and does not round: 12.345678 is formatted in 9 characters and shown as
// "12.34567".
QString Fmt_Max8(double Value) { return Fit_Box(Format(Value, Pattern_0_1_6), 8); }

namespace {

void Append_Format(std::string& s, double Value, const rt::Number_Pattern& P) {
    char out[rt::Format_To_Max];
    s.append(out, size_t(rt::Format_To(out, Value, P, char(rt::Locale().Decimal.unicode()))));
}

}  // namespace

// Must hold before any field is added: the writers narrow the separators to one char, which keeps
// only ASCII characters intact. A later change of locale or comma mode needs a new test.
bool Number_Line::Usable() {
    const QString& sep = Fit_Separator();
    return rt::Locale().Decimal.unicode() <= 0x7F && sep.size() == 1 && sep[0].unicode() <= 0x7F;
}

void Number_Line::F0(double Value) { Append_Format(text_, Value, Pattern_1_Digits); }
void Number_Line::Dec2(double Value) { Append_Format(text_, Value, Pattern_0_1_2); }
void Number_Line::Value(double V) { Append_Format(text_, V, V < 100 ? Pattern_0_1_5 : Pattern_0_1_4); }
void Number_Line::Max8(double Value) {
    // Fit_Box on the characters.
    char out[rt::Format_To_Max];
    const int n = rt::Format_To(out, Value, Pattern_0_1_6, char(rt::Locale().Decimal.unicode()));
    const char sep = char(Fit_Separator()[0].unicode());
    // memchr gives null when the separator is absent, passed on as position 0, just as Fit_Box
    // does.
    const char* at = static_cast<const char*>(std::memchr(out, sep, size_t(n)));
    text_.append(out, size_t(Fitted_Length(at ? int(at - out) + 1 : 0, n, 8)));
}
// Writes the field first, then tests it on a copy, so the text before `start` is never touched.
void Number_Line::Exact(void (Number_Line::*Field)(double), double Value) {
    const size_t start = text_.size();
    (this->*Field)(Value);
    std::string field = text_.substr(start);
    const char dec = char(rt::Locale().Decimal.unicode());
    // from_chars knows only the period as decimal point, whatever the locale.
    for (char& c : field)
        if (c == dec) c = '.';
    double back = 0;
    const auto r = std::from_chars(field.data(), field.data() + field.size(), back);
    // The end pointer is compared too, because from_chars stops quietly at the first character it
    // cannot use and would accept a partly read field.
    if (r.ec == std::errc() && r.ptr == field.data() + field.size() && back == Value) return;
    text_.resize(start);
    text_ += rt::Str_Locale(Value).toStdString();
}

// A comma counts as the decimal mark only when the text has no period: "1,234.5" gives 1, "12,5"
// gives 1. Counting ends at the first non-digit, so a unit after the figure does no harm.
int Decimals_Shown(const QString& text) {
    qsizetype point = text.indexOf('.');
    if (point < 0) point = text.indexOf(',');
    int n = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < text.size() && text[i].isDigit(); ++i) ++n;
    return n;
}

// Nine fixed decimals fill the box with zeros: 123.456789 becomes "123.456789000", cut to
// "123.4567890".
QString Fmt_Max11(double Value) { return Fit_Box(Format(Value, Pattern_0_9_9), 11); }

QString Fmt_Unit_Line(double Value, const QString& Unit) { return Fmt_Max11(Value) + Unit + Shared.CR_LF; }
QString Cat_Unit_Line(double Value, const QString& Unit) { return Shared.Report_Text + Fmt_Unit_Line(Value, Unit); }

double Cot(double X) {
    const double t = std::tan(X);
    // Only an exact zero raises. At a rounded pi the tangent is tiny but not zero, and the result
    // is a huge finite number.
    if (t == 0.0) rt::Raise(rt::Err_Division_By_Zero);
    return 1.0 / t;
}

double ArcSin(double X) {
    // At both ends the root below is zero, so they are answered before the division.
    if (X == 1.0) return 3.14159265358979 / 2;
    if (X == -1.0) return -3.14159265358979 / 2;
    // NaN fails every comparison, so it needs its own test to raise.
    if (std::fabs(X) > 1.0 || std::isnan(X)) rt::Raise(rt::Err_Invalid_Call);
    return std::atan(X / std::pow(1 - X * X, 0.5));
}

double ArcCos(double X) {
    if (X == 1.0) return 0.0;
    if (X == -1.0) return 4 * std::atan(1.0);
    if (std::fabs(X) > 1.0 || std::isnan(X)) rt::Raise(rt::Err_Invalid_Call);
    // Shifting the arctangent by a quarter turn gives the range 0 to pi: for 0.5 it is -0.5236 +
    // 1.5708 = 1.0472.
    return std::atan(-X / std::sqrt(1 - X * X)) + 2 * std::atan(1.0);
}
