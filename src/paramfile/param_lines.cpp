#include "paramfile/param_lines.h"

#include "common/number_text.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/vb.h"

#include <QString>
#include <QStringView>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>

namespace pf {

QString One_Line(const QString& s) {
    if (!s.contains('\r') && !s.contains('\n')) return s;
    QString out = s;
    out.remove('\r');
    out.remove('\n');
    return out;
}

bool Reads_Back_As_Number(const QString& value, double* number) {
    QString t = value.toLower();
    double v = 0;
    if (!t.trimmed().isEmpty()) {  // an empty value reads as 0
        if (Shared.Decimal_Comma == 1) {
            const int dot = int(t.indexOf(Shared.Period));
            if (dot >= 0) t.replace(dot, 1, Shared.Comma);
        }
        if (!rt::Try([&] { v = rt::CDbl(t); })) return false;
    }
    if (number) *number = v;
    return true;
}

QString File_Figure(double value, Formatter usual) {
    if (!std::isfinite(value)) value = 0;
    const QString text = usual(value);
    double back = 0;
    if (Reads_Back_As_Number(text, &back) && back == value) return text;
    // More digits than the usual form has: the fewest that give the value back.
    const QString shortest = rt::Str_Locale(value);
    if (Reads_Back_As_Number(shortest, &back) && back == value) return shortest;
    return text;
}

// ------------------------------------------------------------ Line_Writer

namespace {
// A value that is no finite number is written as 0 is: the file never holds a
// number that its reader refuses.
double Finite_Or_0(double v) { return std::isfinite(v) ? v : 0.0; }

// The one blank-box rule: a box that holds nothing but blanks is written as an
// empty box is. Its blanks after " = " would make a value the reader refuses (it
// takes an empty value as 0 only when at most the one blank follows the "=").
bool Blank_Box(const QString& Key) { return Key.trimmed().isEmpty(); }
// An empty box's figure, in the file's decimal separator as every figure is.
QString Blank_Figure() { return Fmt_Value(0); }
}  // namespace

void Line_Writer::Count(int n) {
    const int total = int(Records_Written) + n;
    if (total > 32767) rt::Raise(rt::Err_Overflow);
    Records_Written = int16_t(total);
}

void Line_Writer::WriteIT2() {
    Count(1);
    const QString& t = Shared.Report_Text;
    if (!t.contains('\r') && !t.contains('\n')) {
        Lines << t;
        return;
    }
    // A text of several lines is one call and one record, but several file lines.
    QStringList parts = t.split(QStringLiteral("\r\n"));
    for (auto& p : parts) Lines << One_Line(p);
}

void Line_Writer::WriteIText(const QString& TextString) {
    Shared.Report_Text = TextString;
    WriteIT2();
}

void Line_Writer::Write_Line(const QString& TextString, const QString& Value) {
    Shared.Report_Text = TextString + QStringLiteral(" = ") + One_Line(Value);
    WriteIT2();
}

void Line_Writer::Write_Switch(const QString& TextString, bool yes) {
    Write_Line(TextString, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void Line_Writer::WriteIT(const QString& TextString, const QString& Key, double DVal) {
    DVal = Finite_Or_0(DVal);
    if (DVal != 0) {
        Shared.Number_Text = File_Figure(DVal, Fmt_Value);
        Write_Line(TextString, Shared.Number_Text);
    } else {
        Write_Line(TextString, Blank_Box(Key) ? Blank_Figure() : Key);
    }
}

void Line_Writer::WriteITD(const QString& TextString, double DVal) {
    DVal = Finite_Or_0(DVal);
    Shared.Number_Text = File_Figure(DVal, Fmt_Value);
    Write_Line(TextString, Shared.Number_Text);
}

void Line_Writer::WriteITT(const QString& TextString, const QString& Key) {
    Write_Line(TextString, Blank_Box(Key) ? Blank_Figure() : Key);
}

void Line_Writer::WriteITZ(const QString& TextString, const QString& Key, double DVal) {
    DVal = Finite_Or_0(DVal);
    if (DVal != 0) {
        Shared.Number_Text = File_Figure(DVal, Fmt_F0);
        Write_Line(TextString, Shared.Number_Text);
    } else {
        Write_Line(TextString, Blank_Box(Key) ? QStringLiteral("0") : Key);
    }
}

void Line_Writer::WriteITZZ(const QString& TextString, double DVal) {
    DVal = Finite_Or_0(DVal);
    Shared.Number_Text = File_Figure(DVal, Fmt_F0);
    Write_Line(TextString, Shared.Number_Text);
}

// ------------------------------------------------------------ Read_Line

void Read_Context::Bypass(const QString& prefix) const {
    for (Bypassed& b : Bypassed_Records)
        if (b.Prefix == prefix) {
            b.Records.Skip(Shared.Records_Read, Shared.Report_Text);
            return;
        }
    Bypassed_Records.push_back({prefix, {}});
    Bypassed_Records.back().Records.Skip(Shared.Records_Read, Shared.Report_Text);
}

void Read_Context::Tell_Bypassed() const {
    for (const Bypassed& b : Bypassed_Records) {
        const files::Read_Stop& first = *b.Records.First();
        QString text = b.Prefix + Fmt_Thousands(first.Line) + QStringLiteral("   Data --> ") + files::Quoted(first.Text);
        if (b.Records.Count() > 1)
            text += Shared.CR_LF + Shared.CR_LF + Fmt_Thousands(b.Records.Count()) +
                    QStringLiteral(" Records By passed for this Reason");
        rt::MsgBox(text, rt::vbOKOnly | rt::vbExclamation, QStringLiteral("TORVEL - Error Message"));
    }
}

QString Read_Line::Value_From(int n) const {
    // A text keeps the letters as the line has them: the key is matched in lower
    // case, its text goes into its box as written.
    return key.What == Kind::Text ? Written_From(n) : Key_Line.mid(Equals + n);
}

QString Read_Line::Written_From(int n) const {
    QString value = Key_Line.mid(Equals + n);
    const QString written = Report_Text.mid(Equals + n);
    for (qsizetype i = 0; i < std::min(value.size(), written.size()); ++i)
        if (value[i] == written[i].toLower()) value[i] = written[i];
    return value;
}

double Read_Line::Number() const { return rt::CDbl(QStringView(Key_Line).mid(Equals + 1)); }

bool Read_Line::Yes() const { return Key_Line.mid(Equals + 2, 3) == QStringLiteral("yes"); }

int& Read_Line::Counter() const { return Context.Counters[&key]; }

}  // namespace pf
