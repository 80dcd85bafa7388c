#include "tools/file_tools/dyno_log.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <optional>

#include "common/number_text.h"
#include "paramfile/records.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

namespace {

// A field (or a data line) may start with a digit, "-" or ".".
bool Numeric_Start(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == '-' || c == '.'; }

// A data line begins with a digit, a space, "." or "-".
bool Data_Start(QChar c) { return Numeric_Start(c) || c == ' '; }

const char* const Graph_Header[] = {
    ";overlay",
    "; If used the overlay keywrod MUST be the first line of this file",
    "; overlay means to plot these point without cleaning the graph",
    ";",
    "; A ';' in the first position of a line means that line is a comment",
    ";",
    ";        - These let the User Print Captions on the Graph.",
    "Caption1 = Caption1  - First Caption on the Graph.",
    "Caption6 = Caption6 - Second caption line on the Graph.",
    "Caption2 = Caption 2 - Caption for the x-axis off Graph.",
    "Caption3 = Caption 3 - Caption for the x-axis / mouse readout.",
    "Caption4 = Caption 4 - Caption for the y-axis off Graph.",
    "Caption5 = Caption 5 - Caption for the y-axis / mouse readout.",
    ";",
    ";         - These let the User Print Text on the Graph Body.",
};

// The header of a graph file: these lines, ten user captions, ";", the four plot
// limits, "reset", the colour and the two pen lines.
static_assert(std::size(Graph_Header) + 10 + 1 + 4 + 1 + 1 + 2 == Graph_File_Header_Lines);

const char* const Parameter_Header[] = {
    ";Bore =",
    ";Stroke =",
    ";Rod Length =",
    ";Cubic Inches =",
    ";",
    ";Car Weight =",
    ";Rear Gear Ratio =",
    ";Tire Diameter =",
    ";Coefficient of Drag =",
    ";Frontal Area =",
    ";Tire Rolling Radius =",
    ";Dyno Correction =",
    ";T Gear1 =",
    ";Automatic Trans = Yes",
    ";Shift RPM 1-2 =",
    ";Shift Time 1-2 =",
    ";Tire Growth 1 =",
    ";Power Loss 1 =",
    ";Launch RPM =",
    ";Coefficient of Mu =",
    ";Converter Stall Speed =",
    ";   The following 2 parameters must be in THIS Order",
    ";Custom Graph Width =",
    ";Custom Graph Height =",
    ";Custom Grid Line Count x =",
    ";Custom Grid Line Count y =",
    ";",
    "; From Dyno Sheet",
    ";Dyno BP = 29.92",
    "; 0%",
    ";Dyno VP = 0.0",
    ";Dyno Temp = 60",
    ";   Data for Acceleration / Top speed calculator / Dyno Sheets",
    ";   The following parameters must be in Ascending Order by RPM",
    ";              RPM  Torque  Fuel  BSFC  A/F  SCFM BSAC",
    ";                           lb/hr      Ratio",
};

}  // namespace

QString Delimiter_Of(const QString& box_text) {
    return box_text == QLatin1String("T") ? QStringLiteral("\t") : box_text;
}

namespace {

// Splits a line into fields 1 to `last` as Split_Fields does, but leaves a field
// that holds no number of the line's (missing, empty, "-" or "." alone, or not
// beginning like a number) empty. False when no delimiter follows the first
// field's start (the line is skipped).
bool Split_Into(const QString& line, const QString& delimiter, int last, Line_Fields& f) {
    for (int k = 1; k <= last; ++k) f[size_t(k)].clear();
    if (delimiter.isEmpty()) return false;
    const bool space = delimiter == QLatin1String(" ");
    const qsizetype n = line.size();
    qsizetype start = 0;
    for (int k = 1; k <= last; ++k) {
        if (space)
            while (start < n && line[start] == ' ') ++start;
        // A field starting at the last character is read (a final "3" is 3).
        if (start >= n) break;
        const qsizetype d = line.indexOf(delimiter, start);
        if (d < 0) {
            if (k == 1) return false;  // no delimiter at all: the line is skipped
            if (Numeric_Start(line[start])) f[size_t(k)] = line.mid(start);
            break;
        }
        const qsizetype length = d - start;
        const bool lone_mark = length == 1 && (line[start] == '-' || line[start] == '.');
        if (length > 0 && Numeric_Start(line[start]) && !lone_mark) f[size_t(k)] = line.mid(start, length);
        start = d + delimiter.size();
    }
    return true;
}

}  // namespace

std::optional<Line_Fields> Split_Fields(const QString& line, const QString& delimiter) {
    Line_Fields f;
    if (!Split_Into(line, delimiter, Field_Count, f)) return std::nullopt;
    for (int k = 1; k <= Field_Count; ++k)
        if (f[size_t(k)].isEmpty()) f[size_t(k)] = QStringLiteral("0");
    return f;
}

namespace {

// The fields a mode's record takes: X and Y, and in the dyno-sheet mode fuel (or
// fuel A and B), BSFC and A/F (or A/F A and B).
QList<int> Record_Fields(const Dyno_Log_Options& o) {
    QList<int> used{o.X, o.Y};
    if (o.Convert_Mode == Mode_Dyno_Sheet) {
        if (o.Fuel_Mode != Fuel_A_Plus_B) used << o.Fuel;
        used << o.BSFC;
        if (o.Fuel_Mode != Fuel_Average_AF) used << o.AF;
        if (o.Fuel_Mode != Fuel_Own) used << o.A << o.B;
    }
    return used;
}

bool Has_Digit(const QString& field) {
    for (const QChar c : field)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return false;
}

}  // namespace

Dyno_Log_Read Convert_Dyno_Log(rt::Text_Lines lines, const Dyno_Log_Options& o) {
    Dyno_Log_Read r;
    r.Graph_File = o.Convert_Mode == Mode_Graph;
    Left_Out_Records& left = r.Left;
    const QString& sep = o.Output_Separator;
    // The acceleration table that the records kept fill when the file is read.
    const bool table = !r.Graph_File;
    Torque_Record_Check check(o.Convert_Mode == Mode_HP ? pf::Torque_Unit::HP : pf::Torque_Unit::Lb_Ft);
    const QList<int> used = Record_Fields(o);
    int last_field = 1;
    for (const int k : used) last_field = std::max(last_field, std::clamp(k, 1, int(Field_Count)));
    Line_Fields f;
    QString input;
    double last_kept = 0;  // the engine speed of the last record kept
    while (lines.Next(input)) {
        const int n = lines.Taken();
        const QString line = input.size() < 4 ? QStringLiteral("Blank Record") : input;
        // A line of which no record is made: said once, with the first of them.
        auto skip = [&] { r.Skipped.Skip(n, line); };
        if (!Data_Start(line[0]) || !Split_Into(line, o.Delimiter, last_field, f)) {
            skip();
            continue;
        }
        // A field the record takes that holds no digit of the line's makes no record.
        bool digits = true;
        for (const int k : used) digits = digits && k >= 1 && k <= Field_Count && Has_Digit(f[size_t(k)]);
        if (!digits) {
            skip();
            continue;
        }
        // A field's number without the blanks after it ("320 " at the end of a line):
        // a blank in a record would end the field there.
        auto field = [&f](int k) { return f[size_t(k)].trimmed(); };
        const QString x = field(o.X);
        const QString y = field(o.Y);
        ++r.Records_Read;
        // A field the record carries that starts like a number but is none ("12abc",
        // "1,234") gives a record that no reader takes.
        bool numbers = true;
        for (const int k : used) numbers = numbers && File_Number(f[size_t(k)]).has_value();
        if (!numbers) {
            left.Refuse(n, input);
            continue;
        }
        const double xv = *File_Number(x), yv = *File_Number(y);
        // An engine speed not above the record kept before: the reader passes it by.
        if (table && !r.Records.isEmpty() && !(xv > last_kept)) {
            ++left.Not_Rising;
            continue;
        }

        QString record;
        if (o.Convert_Mode == Mode_Graph && r.Records.isEmpty()) {
            record = QStringLiteral("Line = ") + x + sep + y + QLatin1Char(',') + x + sep + y;
        } else if (o.Convert_Mode == Mode_Dyno_Sheet) {
            const double a = o.Fuel_Mode == Fuel_Own ? 0 : File_Number(f[size_t(o.A)]).value_or(0.0);
            const double b = o.Fuel_Mode == Fuel_Own ? 0 : File_Number(f[size_t(o.B)]).value_or(0.0);
            record = o.Record_Prefix + x + sep + y + sep;
            if (o.Fuel_Mode == Fuel_A_Plus_B) record += File_P2(a + b) + sep + field(o.BSFC) + sep + field(o.AF);
            else if (o.Fuel_Mode == Fuel_Average_AF)
                record += field(o.Fuel) + sep + field(o.BSFC) + sep + File_P2((a + b) / 2);
            else record += field(o.Fuel) + sep + field(o.BSFC) + sep + field(o.AF);
        } else {
            record = o.Record_Prefix + x + sep + y;
        }
        // The first record past the list or the table ends the read.
        if (r.Records.size() >= Record_Limit) {
            left.Past_Bound = Read_Stop{n, input};
            break;
        }
        if (table) {
            const Record_Fate fate = check.Add(record);
            if (fate == Record_Fate::Not_Rising) {
                ++left.Not_Rising;
                continue;
            }
            if (fate == Record_Fate::Refused) {
                left.Refuse(n, input);
                continue;
            }
            if (fate == Record_Fate::Table_Full) {
                left.Table_Full = true;
                left.Past_Bound = Read_Stop{n, input};
                break;
            }
        }
        // The plot limits take in every point kept.
        last_kept = xv;
        r.X_Min = std::min(r.X_Min, xv);
        r.X_Max = std::max(r.X_Max, xv);
        r.Y_Min = std::min(r.Y_Min, yv);
        r.Y_Max = std::max(r.Y_Max, yv);
        r.Records << record;
    }
    return r;
}

Dyno_Log_Output Dyno_Log_File(const Dyno_Log_Options& o, const Dyno_Log_Read& r, const QString& colour_line) {
    Dyno_Log_Output out;
    if (o.Convert_Mode == Mode_Graph) {
        for (const char* l : Graph_Header) out.Lines << QString::fromLatin1(l);
        for (int n = 11; n <= 20; ++n)
            out.Lines << QStringLiteral("Caption%1 = Caption%1  - User Supplied Text").arg(n);
        out.Lines << QStringLiteral(";");
        out.Lines << QStringLiteral("xlow = ") + File_Dec8(r.X_Min) << QStringLiteral("xhigh = ") + File_Dec8(r.X_Max)
                  << QStringLiteral("ylow = ") + File_Dec8(r.Y_Min) << QStringLiteral("yhigh = ") + File_Dec8(r.Y_Max);
        out.Lines << QStringLiteral("reset = ");
        out.Lines << (colour_line.left(8) == QLatin1String("color = ") ? colour_line : QStringLiteral("color = white"));
        out.Lines << QStringLiteral("drawstyle = 1") << QStringLiteral("drawwidth = 2");
        out.Records_Written = 8;
    } else {
        for (const char* l : Parameter_Header) out.Lines << QString::fromLatin1(l);
    }
    out.Lines += r.Records;
    out.Records_Written += int(r.Records.size());
    return out;
}

QString Dyno_Log_Read_Message(const Dyno_Log_Read& r) {
    const QString skipped = r.Skipped.Any() ? r.Skipped.Text(QStringLiteral("Records"))
                                            : Fmt_Thousands(0) + QStringLiteral(" Records Skipped");
    return Fmt_Thousands(r.Records_Read) + QStringLiteral(" Records Read -- ") + skipped +
           r.Left.Message(int(r.Records.size()), r.Graph_File ? QStringLiteral("The Graph File Reader")
                                                              : QStringLiteral("The Parameter File Reader"));
}

}  // namespace file_tools
