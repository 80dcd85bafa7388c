#include "runtime/vb.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace rt {

QString Error_Text(int number) {
    switch (number) {
    case Err_Invalid_Call: return QStringLiteral("Invalid procedure call or argument");
    case Err_Overflow: return QStringLiteral("Overflow");
    case Err_Subscript: return QStringLiteral("Subscript out of range");
    case Err_Division_By_Zero: return QStringLiteral("Division by zero");
    case Err_Type_Mismatch: return QStringLiteral("Type mismatch");
    case Err_File_Not_Found: return QStringLiteral("File not found");
    case Err_Path_Access: return QStringLiteral("Path/File access error");
    case Err_Invalid_Property: return QStringLiteral("Invalid property value");
    case Err_No_Property: return QStringLiteral("Object doesn't support this property or method");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int number) { throw Run_Error(number, Error_Text(number)); }
void Raise(int number, const QString& description) { throw Run_Error(number, description); }

double Finite(double v) {
    if (std::isnan(v)) Raise(Err_Invalid_Call);
    if (std::isinf(v)) Raise(Err_Overflow);
    return v;
}

double Div(double a, double b) {
    if (b == 0.0) Raise(Err_Division_By_Zero);
    return Finite(a / b);
}

double Sqr(double x) {
    if (x < 0) Raise(Err_Invalid_Call);
    return std::sqrt(x);
}

double Log(double x) {
    if (!(x > 0)) Raise(Err_Invalid_Call);
    return std::log(x);
}

double Pow(double x, double y) {
    if (x == 0.0 && y < 0) Raise(Err_Division_By_Zero);
    return Finite(std::pow(x, y));
}

bool Try(const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

static double Round_Half_Even(double v) {
    // nearbyint follows the current rounding mode, which the program never changes
    // from round-to-nearest-even.
    return std::nearbyint(v);
}

int16_t CInt(double v) {
    if (!std::isfinite(v)) Raise(Err_Overflow);
    const double r = Round_Half_Even(v);
    if (r < -32768.0 || r > 32767.0) Raise(Err_Overflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double v) {
    if (!std::isfinite(v)) Raise(Err_Overflow);
    const double r = Round_Half_Even(v);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(Err_Overflow);
    return static_cast<int32_t>(r);
}

// ------------------------------------------------------------ locale

// Reads a plain number with "." decimals, whatever the C library's locale is
// (the application sets it from the environment). Out of range gives infinity.
static double C_Number(std::string_view s) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec == std::errc::result_out_of_range) {
        const bool neg = *b == '-';
        // Too small rounds to zero, too large is infinite.
        const auto exp = s.find_first_of("eE");
        const bool tiny = exp != std::string_view::npos && s.find('-', exp) != std::string_view::npos;
        return tiny ? 0.0 : (neg ? -HUGE_VAL : HUGE_VAL);
    }
    return v;
}

Number_Locale& Locale() {
    static Number_Locale locale;
    return locale;
}

// The program knows two ways of writing a decimal number: with "," in a
// decimal-comma locale, otherwise with "." whatever the system's own separator
// is, so that reading, writing and the key filters of the boxes agree.
void Locale_From(const QLocale& sys) {
    const QString dec = sys.decimalPoint();
    Locale().Decimal = dec == QStringLiteral(",") ? QChar(',') : QChar('.');
    const QString group = sys.groupSeparator();
    Locale().Group = group.size() == 1 ? group.at(0) : QChar(',');
    if (Locale().Group == Locale().Decimal || Locale().Group.isDigit())
        Locale().Group = Locale().Decimal == QChar(',') ? QChar('.') : QChar(',');
}

QLocale& Name_Locale() {
    static QLocale names(QLocale::English, QLocale::UnitedStates);
    return names;
}

void Locale_From_System() {
    Locale_From(QLocale::system());
    Name_Locale() = QLocale::system();
}

QString Shortest(double v) {
    if (!std::isfinite(v)) return QString();  // as Format: never "inf" or "nan"
    // The fewest significant digits that read back to v, written out in plain
    // digits, never in powers of ten: the text must read back through the
    // program's own number reader, which takes no exponent ("1e-09" is no number
    // to it). A digit beyond the shortest ones is a 0, as it was typed.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, size_t(res.ptr - buf));  // "-1.5e-09"
    const size_t e = sci.find('e');
    std::string digits;
    bool negative = false;
    for (char c : sci.substr(0, e)) {
        if (c == '-') negative = true;
        else if (c != '.') digits += c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    // The value is 0.digits x 10^(exponent + 1): `point` digits stand before the point.
    const int point = exponent + 1;
    std::string out = negative ? "-" : "";
    if (point <= 0) {
        out += "0." + std::string(size_t(-point), '0') + digits;
    } else if (size_t(point) >= digits.size()) {
        out += digits + std::string(size_t(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, size_t(point)) + '.' + digits.substr(size_t(point));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString Str_Locale(double v) {
    QString s = Shortest(v);
    if (Locale().Decimal != QChar('.')) s.replace(QChar('.'), Locale().Decimal);
    return s;
}

QString Figure_In_Locale(const QString& s) {
    const QChar dec = Locale().Decimal;
    if (dec == QChar('.')) return s;
    qsizetype i = 0, n = s.size();
    while (i < n && s[i].isSpace()) ++i;
    while (n > i && s[n - 1].isSpace()) --n;
    if (i < n && (s[i] == QChar('-') || s[i] == QChar('+'))) ++i;
    qsizetype point = -1;
    int digits = 0;
    for (qsizetype k = i; k < n; ++k) {
        const QChar c = s[k];
        if (c >= QChar('0') && c <= QChar('9')) ++digits;
        else if (c == QChar('.') && point < 0) point = k;
        else return s;
    }
    if (point < 0 || digits == 0) return s;
    QString out = s;
    out[point] = dec;
    return out;
}

QString Caption_In_Locale(const QString& s) {
    const QChar dec = Locale().Decimal;
    if (dec == QChar('.')) return s;
    QString out = Figure_In_Locale(s);
    if (out != s) return out;
    const auto is_digit = [](QChar c) { return c >= QChar('0') && c <= QChar('9'); };
    // What may stand beside a figure: the ends of the text, blanks, brackets,
    // signs and punctuation; never a letter, a digit, a slash or an underscore.
    const auto bounds = [](QChar c) { return c.isSpace() || QStringLiteral("()[]{}<>+-=:;,%*~&\"'|").contains(c); };
    const qsizetype n = out.size();
    qsizetype i = 0;
    while (i < n) {
        if (!is_digit(out[i]) && out[i] != QChar('.')) {
            ++i;
            continue;
        }
        // A run of digits and points.
        qsizetype end = i;
        int points = 0;
        qsizetype point = -1;
        while (end < n && (is_digit(out[end]) || out[end] == QChar('.'))) {
            if (out[end] == QChar('.')) ++points, point = end;
            ++end;
        }
        const bool alone_before = i == 0 || bounds(out[i - 1]);
        const bool alone_after = end == n || bounds(out[end]);
        if (points == 1 && point + 1 < end && alone_before && alone_after) out[point] = dec;
        i = end;
    }
    return out;
}

double CDbl(const QString& text) { return CDbl(QStringView(text)); }

double CDbl(QStringView text) {
    const QStringView s = text.trimmed();
    const QChar dec = Locale().Decimal;
    int i = 0;
    const int n = int(s.size());
    // The plain C form of the number: a figure of any length, on the stack while
    // it is short (every figure a box or a file line usually holds).
    char small[64];
    std::string large;
    char* plain = small;
    if (size_t(n) + 2 > sizeof small) {
        large.resize(size_t(n) + 2);
        plain = large.data();
    }
    int at = 0;
    if (i < n && (s[i] == '-' || s[i] == '+')) plain[at++] = char(s[i++].toLatin1());
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { plain[at++] = char(s[i++].toLatin1()); ++digits; }
    if (i < n && s[i] == dec) {
        plain[at++] = '.';
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { plain[at++] = char(s[i++].toLatin1()); ++digits; }
    }
    if (digits == 0) Raise(Err_Type_Mismatch);
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        plain[at++] = 'e';
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+')) plain[at++] = char(s[i++].toLatin1());
        int exp_digits = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { plain[at++] = char(s[i++].toLatin1()); ++exp_digits; }
        if (exp_digits == 0) Raise(Err_Type_Mismatch);
    }
    if (i != n) Raise(Err_Type_Mismatch);
    const double v = C_Number(std::string_view(plain, size_t(at)));
    if (!std::isfinite(v)) Raise(Err_Overflow);
    return v;
}

// ------------------------------------------------------------ Format

namespace {

// The decimal digits of |v| in the shortest round-trip form: digits "314159"
// and exponent 0 mean 3.14159.
struct Decimal_Digits {
    std::string digits;
    int exponent = 0;
};

Decimal_Digits Decompose(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string s(buf, res.ptr);
    Decimal_Digits d;
    const auto e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

}  // namespace

QString Format(double value, const QString& pattern) {
    // No number, or one beyond every figure: the empty text, never "inf" or "nan".
    if (!std::isfinite(value)) return QString();
    const int dot = int(pattern.indexOf('.'));
    const QString int_pat = dot < 0 ? pattern : pattern.left(dot);
    const QString frac_pat = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int min_int = int(int_pat.count('0'));
    const bool grouping = int_pat.contains(',');
    const int min_frac = int(frac_pat.count('0'));
    const int max_frac = int(frac_pat.count('0') + frac_pat.count('#'));

    // Digits of the value, rounded to max_frac decimals, half away from zero.
    Decimal_Digits d = Decompose(value);
    if (value == 0.0) { d.digits = "0"; d.exponent = 0; }
    const int keep = d.exponent + 1 + max_frac;  // digits that stay
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
    } else if (keep < int(d.digits.size())) {
        const bool up = d.digits[size_t(keep)] >= '5';
        d.digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
            if (i >= 0) d.digits[size_t(i)]++;
            else { d.digits.insert(d.digits.begin(), '1'); d.exponent++; }
        }
        if (d.digits.empty()) { d.digits = "0"; d.exponent = 0; }
    }
    // Place the digits: digit k has the place 10^(exponent - k).
    std::string whole, frac;
    for (int place = std::max(d.exponent, 0); place >= 0; --place) {
        const int k = d.exponent - place;
        whole += (k >= 0 && k < int(d.digits.size())) ? d.digits[size_t(k)] : '0';
    }
    for (int j = 1; j <= max_frac; ++j) {
        const int k = d.exponent + j;
        frac += (k >= 0 && k < int(d.digits.size())) ? d.digits[size_t(k)] : '0';
    }
    // Whole part: no leading zeros, then padded to the pattern's zeros.
    size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    const bool is_zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
    while (int(whole.size()) < min_int) whole.insert(whole.begin(), '0');
    while (int(frac.size()) > min_frac && !frac.empty() && frac.back() == '0') frac.pop_back();

    QString out;
    if (value < 0 && !is_zero) out += '-';
    if (grouping && whole.size() > 3) {
        QString g;
        const int len = int(whole.size());
        for (int i = 0; i < len; ++i) {
            if (i > 0 && (len - i) % 3 == 0) g += Locale().Group;
            g += QChar(whole[size_t(i)]);
        }
        out += g;
    } else {
        out += QString::fromLatin1(whole.c_str());
    }
    if (dot >= 0) {
        out += Locale().Decimal;
        out += QString::fromLatin1(frac.c_str());
    }
    return out;
}

// ------------------------------------------------------------ strings

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString Mid(const QString& s, int start, int length) {
    if (start < 1) Raise(Err_Invalid_Call);
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}
int InStr(const QString& s, const QString& what, int start) {
    if (start < 1) Raise(Err_Invalid_Call);
    if (what.isEmpty()) return start <= s.size() + 1 ? start : 0;
    return int(s.indexOf(what, start - 1)) + 1;
}
QString LTrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.mid(i);
}
QString RTrim(const QString& s) {
    int i = int(s.size());
    while (i > 0 && s[i - 1] == ' ') --i;
    return s.left(i);
}
QString Trim(const QString& s) { return LTrim(RTrim(s)); }
QString Space(int n) { return n <= 0 ? QString() : QString(n, ' '); }

double Val(const QString& s) {
    std::string t;
    int i = 0;
    const int n = int(s.size());
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < n && (s[i] == '-' || s[i] == '+')) t += char(s[i++].toLatin1());
    bool any = false;
    while (i < n && s[i] >= '0' && s[i] <= '9') { t += char(s[i++].toLatin1()); any = true; }
    if (i < n && s[i] == '.') {
        t += '.';
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { t += char(s[i++].toLatin1()); any = true; }
    }
    if (!any) return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::string e = "e";
        int j = i + 1;
        if (j < n && (s[j] == '-' || s[j] == '+')) e += char(s[j++].toLatin1());
        bool ed = false;
        while (j < n && s[j] >= '0' && s[j] <= '9') { e += char(s[j++].toLatin1()); ed = true; }
        if (ed) t += e;
    }
    const double v = C_Number(t);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace rt
