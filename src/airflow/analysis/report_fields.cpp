// Fixed-decimal fields of the analysis reports.
#include "airflow/analysis/report_fields.h"

#include <charconv>
#include <cmath>

#include "common/number_text.h"
#include "runtime/vb.h"

namespace analysis {

QString Fixed(double Value, int Decimals, bool Lead_Zero) {
    if (!std::isfinite(Value)) return rt::Format(Value, QStringLiteral("0"));
    // Shortest round-trip digits of |v| and the place of the first one.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific);
    char digits[24];
    int n = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    if (Value == 0) {
        digits[0] = '0';
        n = 1;
        exponent = 0;
    }
    // Round to the decimals kept, half away from zero.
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
                for (int j = n; j > 0; --j) digits[j] = digits[j - 1];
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
    char out[400];
    int o = 0;
    // Whole part without leading zeros.
    int first_place = std::max(exponent, 0);
    bool any_whole = false, any_digit = false;
    char whole[340];
    int w = 0;
    for (int place = first_place; place >= 0; --place) {
        const char c = digit_at(exponent - place);
        if (c != '0' || any_whole) {
            any_whole = true;
            whole[w++] = c;
        }
    }
    char frac[40];
    for (int j = 1; j <= Decimals; ++j) {
        frac[j - 1] = digit_at(exponent + j);
        if (frac[j - 1] != '0') any_digit = true;
    }
    if (w > 0) any_digit = true;
    if (Value < 0 && any_digit) out[o++] = '-';
    for (int i = 0; i < w; ++i) out[o++] = whole[i];
    if (w == 0 && (Lead_Zero || Decimals == 0)) out[o++] = '0';
    QString s = QString::fromLatin1(out, o);
    if (Decimals > 0) {
        s += rt::Locale().Decimal;
        s += QLatin1String(frac, Decimals);
    }
    return s;
}

QString F_Dec3(double v) { return Fmt_Dec3(v); }
QString F_Max8(double v) { return Fmt_Max8(v); }

QString Or_Empty(double Value, QString (*Fmt)(double)) { return std::isfinite(Value) ? Fmt(Value) : QString(); }

}  // namespace analysis
