// Number fields of the cam and port analysis reports. The fixed-decimal patterns
// the per-point lines use ("0.0000", ".0000", ".000", ".0", "0.00", "0") are
// written without parsing a pattern each time, digit for digit as the program's
// Format writes them (shortest decimal digits, rounded half away from zero, the
// locale's decimal separator); the others are the program's formatters.
#pragma once

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <string>

namespace analysis {

// Value with Decimals decimals; Lead_Zero false drops the 0 before the point of a
// value below 1 (".0240"), as a pattern that starts with "." does.
QString Fixed(double Value, int Decimals, bool Lead_Zero);
// The same into Out (room for Fixed_Max characters) for a finite Value; returns the length.
inline constexpr int Fixed_Max = 400;  // as Fixed_Text_Max
int Fixed_Chars(char* Out, double Value, int Decimals, bool Lead_Zero);

// A report line assembled field by field in one buffer (the per-point lines).
class Line_Builder {
public:
    Line_Builder() { buf_.reserve(160); }
    // Value with Decimals decimals, right-justified to Width (0: not padded); a
    // field too wide for its column keeps a blank before it (common/report_text.h).
    void Field(double Value, int Decimals, bool Lead_Zero, int Width);
    // A text right-justified to Width.
    void Text(const QString& Value, int Width);
    void Spaces(int Count) { buf_.append(size_t(Count), ' '); }
    void Clear() { buf_.clear(); }
    // Appends the first Length characters (all when negative) and CR LF to Report.
    void Append_To(QString& Report, int Length = -1) const {
        const size_t n = Length < 0 ? buf_.size() : std::min(buf_.size(), size_t(Length));
        Report.append(QLatin1String(buf_.data(), qsizetype(n)));
        Report.append(QLatin1String("\r\n"));
    }

private:
    std::string buf_;
};

inline QString F_F0(double v) { return Fixed(v, 0, true); }
inline QString F_F2(double v) { return Fixed(v, 2, true); }
inline QString F_F4(double v) { return Fixed(v, 4, true); }
inline QString F_F5(double v) { return Fixed(v, 5, true); }
inline QString F_P1(double v) { return Fixed(v, 1, false); }
inline QString F_P2(double v) { return Fixed(v, 2, false); }
inline QString F_P3(double v) { return Fixed(v, 3, false); }
inline QString F_P4(double v) { return Fixed(v, 4, false); }
QString F_Dec3(double v);  // "0.0##"
QString F_Max8(double v);  // at most 8 characters

// Text right-justified with spaces to Width characters; a longer text stays whole.
inline QString Pad(const QString& Text, int Width) {
    return Text.size() >= Width ? Text : QString(Width - Text.size(), QLatin1Char(' ')) + Text;
}

// The field of a value that may not have been computed: empty when it is not a
// finite number.
QString Or_Empty(double Value, QString (*Fmt)(double));

}  // namespace analysis
