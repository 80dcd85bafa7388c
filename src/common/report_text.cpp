/*
 * Builds the report in one shared text: figures become fixed-width columns and each line may carry
 * a marker that is stripped later. A field is formatted, judged against the last character already
 * in its destination, shortened or set apart if it would touch that character, and then appended.
 * The template members pass their result through the shared Number_Text, so each call overwrites
 * the one before. Order matters: the place must be read before anything is appended.
 */
#include "common/report_text.h"

#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>

#include "common/shared_values.h"
#include "runtime/vb.h"

void Begin_Report() { Shared.Report_Text = Shared.Report_Header; }

void Add_Report_Line(const QString& Line, const QString& Marker) {
    Shared.Report_Text += Line + Marker + Shared.CR_LF;
}

// The passes run in the order "_", "^", "~", and each removes one character per line end. A line
// ending in "^_" therefore loses both markers, while one ending in "_^" keeps its "_".
QString Strip_Report_Markers(const QString& Text) {
    const QString crlf = QStringLiteral("\r\n");
    QString s = Text;
    s.replace(QChar(Marker_Heading) + crlf, crlf);
    s.replace(QChar(Marker_Bold) + crlf, crlf);
    s.replace(QChar(Marker_Section_End) + crlf, crlf);
    return s;
}

// ---------------------------------------------------------------- fields

namespace {

// Never cuts: a text at or over the width comes back unchanged.
QString Pad_Left(const QString& s, int width) {
    return s.size() < width ? QString(width - int(s.size()), QChar(' ')) + s : s;
}

constexpr const char* Pattern_Text(Field_Pattern p) {
    switch (p) {
    case Field_Pattern::F0: return "0";
    case Field_Pattern::F1: return "0.0";
    case Field_Pattern::F2: return "0.00";
    case Field_Pattern::P3: return ".000";
    case Field_Pattern::P4: return ".0000";
    case Field_Pattern::F5: return "0.00000";
    case Field_Pattern::P6: return "#.000000";
    }
    return "0";
}

// Null means that the field stays in Number_Text only, so callers test the pointer before use.
QString* Target_Text(Field_Target target) {
    switch (target) {
    case Field_Target::None: return nullptr;
    case Field_Target::Report: return &Shared.Report_Text;
    case Field_Target::Line: return &Shared.Line_Text;
    }
    return nullptr;
}

}  // namespace

Field_Place Place_After(const QString& Text) {
    if (Text.isEmpty()) return Field_Place::Line_Start;
    const QChar last = Text.back();
    if (last == QChar('\n') || last == QChar('\r')) return Field_Place::Line_Start;
    return last == QChar(' ') ? Field_Place::After_Blank : Field_Place::After_Figure;
}

// For example, 1234.567 in "0.00" at width 7 after a figure gives "1234.57", which fills the
// column; one decimal fewer gives "1234.6", padded to 7 with a blank in front.
QString Report_Field(double Value, const QString& Pattern, int Width, Field_Place Place) {
    if (!std::isfinite(Value)) return QString(std::max(Width, 0), QChar(' '));
    QString text = rt::Format(Value, Pattern);
    if (!Too_Wide(text.size(), Width, Place)) return Pad_Left(text, Width);
    if (Width < 2) return QChar(' ') + text;  // no room for a blank and a digit
    // Fewer decimals, down to none.
    QString pattern = Pattern;
    // The test is stricter than the After_Blank rule: once a field has to shrink, it must end up
    // shorter than Width, so that padding puts at least one blank before it.
    while (text.size() >= Width && pattern.contains(QChar('.'))) {
        pattern.chop(1);
        // ".0" and "0.0" lose their point too: ".", "0." become "0".
        if (pattern.endsWith(QChar('.'))) pattern = QStringLiteral("0");
        text = rt::Format(Value, pattern);
    }
    if (text.size() < Width) return Pad_Left(text, Width);
    // Powers of ten, with fewer digits until one fits.
    QString power;
    // With 1234567890 at width 8, three and two digits give 9 and 8 characters, and one digit
    // gives "1.2E+09", which fits with a blank before it.
    for (int d = 3; d >= 0; --d) {
        power = QString::number(Value, 'E', d);
        // QString::number writes a point whatever the locale, so it is exchanged to match the
        // output of rt::Format.
        power.replace(QChar('.'), rt::Locale().Decimal);
        if (power.size() < Width) return Pad_Left(power, Width);
    }
    // Here power holds its shortest form, without decimals. The column is overrun, but the figure
    // stays whole and apart.
    return QChar(' ') + (power.size() < text.size() ? power : text);
}

bool Too_Wide(qsizetype Length, int Width, Field_Place Place) {
    switch (Place) {
    case Field_Place::Line_Start: return false;
    case Field_Place::After_Blank: return Length > Width;
    case Field_Place::After_Figure: return Length >= Width;
    }
    return false;
}

Field_Place Place_After(const std::string& Line) {
    if (Line.empty() || Line.back() == '\n' || Line.back() == '\r') return Field_Place::Line_Start;
    return Line.back() == ' ' ? Field_Place::After_Blank : Field_Place::After_Figure;
}

void Append_Field(std::string& Line, double Value, const QString& Pattern, int Width, char Decimal) {
    std::string t = Report_Field(Value, Pattern, Width, Place_After(Line)).toStdString();
    const char separator = rt::Locale().Decimal.toLatin1();
    // Only the new field is converted; what Line already holds is left alone.
    if (separator != Decimal)
        for (char& c : t)
            if (c == separator) c = Decimal;
    Line += t;
}

// Without decimals the pattern is "0" even when Lead_Zero is false, so it is never empty.
QString Fixed_Pattern(int Decimals, bool Lead_Zero) {
    QString pattern = Lead_Zero || Decimals <= 0 ? QStringLiteral("0") : QString();
    if (Decimals > 0) pattern += QChar('.') + QString(Decimals, QChar('0'));
    return pattern;
}

void Append_Field(QString& Line, double Value, const QString& Pattern, int Width) {
    Line += Report_Field(Value, Pattern, Width, Place_After(Line));
}

// Unlike Report_Field, this never shortens Text, so a long one pushes the following columns to the
// right.
void Append_Padded(QString& Line, const QString& Text, int Width) {
    Line += Text.size() >= Width && Place_After(Line) == Field_Place::After_Figure ? QChar(' ') + Text
                                                                                 : Pad_Left(Text, Width);
}

template <Field_Pattern Pattern, Field_Target Target>
void Field(int Width, double Value) {
    QString* target = Target_Text(Target);
    // Without a target the place counts as a line start, so the field is never shortened.
    const Field_Place place = target ? Place_After(*target) : Field_Place::Line_Start;
    Shared.Number_Text = Report_Field(Value, QString::fromLatin1(Pattern_Text(Pattern)), Width, place);
    if (target) *target += Shared.Number_Text;
}

template <Field_Target Target>
void Padded_Field(int Width) {
    QString* target = Target_Text(Target);
    if (!target) {
        Shared.Number_Text = Pad_Left(Shared.Number_Text, Width);
        return;
    }
    // Number_Text is read back from this position so that it includes any separating blank
    // Append_Padded wrote.
    const qsizetype start = target->size();
    Append_Padded(*target, Shared.Number_Text, Width);
    Shared.Number_Text = target->mid(start);
}

// Every pattern with every target, and the padding with every target.
#define TORVEL_FIELD_TARGETS(P)                                        \
    template void Field<Field_Pattern::P, Field_Target::None>(int, double);   \
    template void Field<Field_Pattern::P, Field_Target::Report>(int, double); \
    template void Field<Field_Pattern::P, Field_Target::Line>(int, double);
// The template bodies are visible only here, so the header's inline members link through these
// instantiations. A new pattern needs a line here and a case in Pattern_Text.
TORVEL_FIELD_TARGETS(F0)
TORVEL_FIELD_TARGETS(F1)
TORVEL_FIELD_TARGETS(F2)
TORVEL_FIELD_TARGETS(P3)
TORVEL_FIELD_TARGETS(P4)
TORVEL_FIELD_TARGETS(F5)
TORVEL_FIELD_TARGETS(P6)
#undef TORVEL_FIELD_TARGETS
template void Padded_Field<Field_Target::None>(int);
template void Padded_Field<Field_Target::Report>(int);
template void Padded_Field<Field_Target::Line>(int);

// Field_Text itself is padded and stays so afterwards: "RPM" at width 8 is left with five trailing
// blanks.
void Add_Text_Field(int Width) {
    if (Shared.Field_Text.size() < Width)
        Shared.Field_Text += QString(Width - int(Shared.Field_Text.size()), QChar(' '));
    else if (Place_After(Shared.Field_Text) == Field_Place::After_Figure)
        Shared.Field_Text += QChar(' ');  // what follows stays apart
    Shared.Report_Text += Shared.Field_Text;
}

QString Get_Field_F2(int Width, double Value) {
    Field<Field_Pattern::F2, Field_Target::None>(Width, Value);
    return Shared.Number_Text;
}

// ---------------------------------------------------------------- run time

void Add_Elapsed_Time(int32_t& Ms) {
    // The full count is written first, because the steps below reduce Ms. For 3725250 they take 1
    // hour, 2 minutes and 5 seconds and leave 250, giving "3725250ms - 1:2:5:250".
    Shared.Report_Text += rt::Format(Ms, "0") + QStringLiteral("ms - ");
    int32_t H = 0, M = 0, S = 0;
    if (Ms / 3600000.0 >= 1) {
        H = int32_t(std::floor(Ms / 3600000.0));
        Ms -= H * 3600000;
    }
    const double minutes = Ms / 60000.0;
    if (minutes >= 1 && minutes <= 60) {
        M = int32_t(std::floor(minutes));
        Ms -= M * 60000;
    }
    const double seconds = Ms / 1000.0;
    if (seconds >= 1 && seconds <= 60) {
        S = int32_t(std::floor(seconds));
        Ms -= S * 1000;
    }
    Shared.Report_Text += rt::Format(H, "0") + ':' + rt::Format(M, "0") + ':' + rt::Format(S, "0") + ':' +
                          rt::Format(Ms, "0") + Shared.CR_LF;
}
