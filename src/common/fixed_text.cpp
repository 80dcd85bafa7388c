// Fixed-decimal number text as the program's Format writes the patterns "0.000"
// and ".000": the shortest decimal digits of the value, rounded half away from
// zero, with or without the 0 before the point.
#include "common/fixed_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double Powers_Of_Ten[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The fast way for the usual values: |Value| x 10^Decimals well inside the exact
// integers and not near a half, where rounding the value itself and rounding its
// shortest decimal digits agree. Returns -1 when the digit way must decide.
int Fixed_Fast(char* Out, double Value, int Decimals, bool Lead_Zero, char Decimal) {
    if (Decimals > 9) return -1;
    const double x = std::fabs(Value) * Powers_Of_Ten[Decimals];
    if (!(x < 1e14)) return -1;
    const double whole = std::floor(x);
    const double frac = x - whole;
    if (std::fabs(frac - 0.5) < 1e-6) return -1;
    auto q = static_cast<unsigned long long>(whole) + (frac > 0.5 ? 1 : 0);
    // The digits of q, the last Decimals of them after the point: two at a time
    // from the right, each pair from a table.
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char tmp[24];
    int t = 24;
    unsigned long long rest = q;
    while (rest >= 100) {
        const unsigned pair = unsigned(rest % 100);
        rest /= 100;
        tmp[--t] = Pairs[2 * pair + 1];
        tmp[--t] = Pairs[2 * pair];
    }
    if (rest >= 10) {
        tmp[--t] = Pairs[2 * rest + 1];
        tmp[--t] = Pairs[2 * rest];
    } else if (rest > 0) {
        tmp[--t] = char('0' + rest);
    }
    const int digits = 24 - t;  // 0 when q is 0
    const int whole_digits = digits > Decimals ? digits - Decimals : 0;
    int o = 0;
    if (Value < 0 && q != 0) Out[o++] = '-';
    for (int i = 0; i < whole_digits; ++i) Out[o++] = tmp[t + i];
    if (whole_digits == 0 && (Lead_Zero || Decimals == 0)) Out[o++] = '0';
    if (Decimals > 0) {
        Out[o++] = Decimal;
        for (int j = digits; j < Decimals; ++j) Out[o++] = '0';
        for (int i = whole_digits; i < digits; ++i) Out[o++] = tmp[t + i];
    }
    return o;
}

}  // namespace

int Write_Fixed(char* Out, double Value, int Decimals, bool Lead_Zero, char Decimal) {
    const int fast = Fixed_Fast(Out, Value, Decimals, Lead_Zero, Decimal);
    if (fast >= 0) return fast;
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
    // Whole part without leading zeros, then the decimals.
    char whole[340];
    int w = 0;
    for (int place = std::max(exponent, 0); place >= 0; --place) {
        const char c = digit_at(exponent - place);
        if (c != '0' || w > 0) whole[w++] = c;
    }
    bool any_digit = w > 0;
    char frac[40];
    for (int j = 1; j <= Decimals; ++j) {
        frac[j - 1] = digit_at(exponent + j);
        if (frac[j - 1] != '0') any_digit = true;
    }
    int o = 0;
    if (Value < 0 && any_digit) Out[o++] = '-';
    for (int i = 0; i < w; ++i) Out[o++] = whole[i];
    if (w == 0 && (Lead_Zero || Decimals == 0)) Out[o++] = '0';
    if (Decimals > 0) {
        Out[o++] = Decimal;
        for (int j = 0; j < Decimals; ++j) Out[o++] = frac[j];
    }
    return o;
}
