// Fixed-decimal fields of the analysis reports.
#include "airflow/analysis/report_fields.h"

#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <cmath>

#include "common/fixed_text.h"
#include "common/number_text.h"
#include "common/report_text.h"
#include "runtime/vb.h"

namespace analysis {

// Turns numbers into fixed-decimal text and into right-justified fields of a report line. Finite
// values become digits in Fixed_Chars, which takes the decimal separator from the runtime locale
// at the call; Fixed and Line_Builder::Field both go through it with a stack buffer of Fixed_Max
// characters. Values that are not finite take the rt::Format path in Fixed instead.
int Fixed_Chars(char* Out, double Value, int Decimals, bool Lead_Zero) {
    return Write_Fixed(Out, Value, Decimals, Lead_Zero, char(rt::Locale().Decimal.toLatin1()));
}

QString Fixed(double Value, int Decimals, bool Lead_Zero) {
    if (!std::isfinite(Value)) return rt::Format(Value, QStringLiteral("0"));
    char out[Fixed_Max];
    return QString::fromLatin1(out, Fixed_Chars(out, Value, Decimals, Lead_Zero));
}

void Line_Builder::Field(double Value, int Decimals, bool Lead_Zero, int Width) {
    if (!std::isfinite(Value)) {
        Text(Fixed(Value, Decimals, Lead_Zero), Width);
        return;
    }
    char out[Fixed_Max];
    const int len = Fixed_Chars(out, Value, Decimals, Lead_Zero);
    // Tested before anything is appended, because Append_Field has to write the whole field
    // itself, blank included.
    if (Too_Wide(len, Width, Place_After(buf_))) {
        // Too wide for its column: the report field rule keeps the figures apart.
        Append_Field(buf_, Value, Fixed_Pattern(Decimals, Lead_Zero), Width, char(rt::Locale().Decimal.toLatin1()));
        return;
    }
    // Six characters in a width of 8 get 2 blanks; a width of 0 gets none.
    if (len < Width) buf_.append(size_t(Width - len), ' ');
    buf_.append(out, size_t(len));
}

void Line_Builder::Text(const QString& Value, int Width) {
    for (qsizetype i = Value.size(); i < Width; ++i) buf_.push_back(' ');
    buf_ += Value.toLatin1().toStdString();
}

QString F_Dec3(double v) { return Fmt_Dec3(v); }
QString F_Max8(double v) { return Fmt_Max8(v); }

QString Or_Empty(double Value, QString (*Fmt)(double)) { return std::isfinite(Value) ? Fmt(Value) : QString(); }

}  // namespace analysis
