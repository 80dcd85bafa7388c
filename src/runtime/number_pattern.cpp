#include "runtime/number_pattern.h"

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "runtime/vb.h"

namespace rt {

namespace {

constexpr double Whole_Limit = 1e15;  // whole numbers below this have all their digits exact

// Whole values below Whole_Limit: their shortest digits are the whole number's own,
// so no digit falls to rounding and the decimals are all zeros.
int Whole_To(char* Out, double Value, const Number_Pattern& P, char Decimal) {
    unsigned long long n = static_cast<unsigned long long>(std::fabs(Value));
    char tmp[24];
    int t = 0;
    while (n > 0) {
        tmp[t++] = char('0' + n % 10);
        n /= 10;
    }
    const bool zero = t == 0;
    int o = 0;
    if (Value < 0 && !zero) Out[o++] = '-';
    for (int pad = t; pad < P.Min_Int; ++pad) Out[o++] = '0';
    while (t > 0) Out[o++] = tmp[--t];
    if (P.Dot) {
        Out[o++] = Decimal;
        for (int j = 0; j < P.Min_Frac; ++j) Out[o++] = '0';
    }
    return o;
}

}  // namespace

int Round_Digits(double Value, int Decimals, char* Whole, char* Frac) {
    // The shortest round-trip digits of |Value| and the place of the first one.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific);
    char digits[40];
    int n = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);

    // Rounded to the decimals kept, half away from zero, on the digits.
    const int keep = exponent + 1 + Decimals;
    if (keep < 0) {
        digits[0] = '0';
        n = 1;
        exponent = 0;
    } else if (keep < n) {
        const bool up = digits[keep] >= '5';
        n = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                digits[i]++;
            } else {
                std::memmove(digits + 1, digits, size_t(n));
                digits[0] = '1';
                ++n;
                ++exponent;
            }
        }
        if (n == 0) {
            digits[0] = '0';
            n = 1;
            exponent = 0;
        }
    }
    auto digit_at = [&](int k) { return k >= 0 && k < n ? digits[k] : '0'; };
    int w = 0;
    for (int place = std::max(exponent, 0); place >= 0; --place) {
        const char c = digit_at(exponent - place);
        if (c != '0' || w > 0) Whole[w++] = c;
    }
    for (int j = 1; j <= Decimals; ++j) Frac[j - 1] = digit_at(exponent + j);
    return w;
}

int Format_To(char* Out, double Value, const Number_Pattern& P, char Decimal) {
    if (!std::isfinite(Value)) return 0;
    if (std::fabs(Value) < Whole_Limit && Value == std::trunc(Value)) return Whole_To(Out, Value, P, Decimal);

    char whole[340];
    char frac[48];
    const int w = Round_Digits(Value, P.Max_Frac, whole, frac);
    bool frac_digit = false;
    for (int j = 0; j < P.Max_Frac; ++j)
        if (frac[j] != '0') frac_digit = true;
    // The decimals without the trailing zeros beyond the pattern's own.
    int f = P.Max_Frac;
    while (f > P.Min_Frac && frac[f - 1] == '0') --f;

    int o = 0;
    if (Value < 0 && (w > 0 || frac_digit)) Out[o++] = '-';
    for (int pad = w; pad < P.Min_Int; ++pad) Out[o++] = '0';
    std::memcpy(Out + o, whole, size_t(w));
    o += w;
    if (P.Dot) {
        Out[o++] = Decimal;
        std::memcpy(Out + o, frac, size_t(f));
        o += f;
    }
    return o;
}

QString Format(double Value, const Number_Pattern& P) {
    const QChar decimal = Locale().Decimal;
    if (!P.Plain() || decimal.unicode() > 0x7F) return Format(Value, QString::fromLatin1(P.Text));
    char out[Format_To_Max];
    const int n = Format_To(out, Value, P, char(decimal.unicode()));
    return QString::fromLatin1(out, n);
}

}  // namespace rt
