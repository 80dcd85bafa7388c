// Fixed-decimal number text as the program's Format writes the patterns "0.000"
// and ".000": the shortest decimal digits of the value, rounded half away from
// zero, with or without the 0 before the point.
#include "common/fixed_text.h"

#include <cmath>

#include "runtime/number_pattern.h"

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
    char whole[340];
    char frac[40];
    const int w = rt::Round_Digits(Value, Decimals, whole, frac);
    bool any_digit = w > 0;
    for (int j = 0; j < Decimals; ++j)
        if (frac[j] != '0') any_digit = true;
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
