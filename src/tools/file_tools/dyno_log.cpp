#include "tools/file_tools/dyno_log.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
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

double Value_Or_Zero(const QString& field) { return File_Number(field).value_or(0.0); }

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

std::optional<Line_Fields> Split_Fields(const QString& line, const QString& delimiter) {
    Line_Fields f;
    for (int k = 1; k <= Field_Count; ++k) f[size_t(k)] = QStringLiteral("0");
    if (delimiter.isEmpty()) return std::nullopt;
    const bool space = delimiter == QLatin1String(" ");
    const qsizetype n = line.size();
    qsizetype start = 0;
    for (int k = 1; k <= Field_Count; ++k) {
        if (space)
            while (start < n && line[start] == ' ') ++start;
        // A field starting at the last character is read (a final "3" is 3).
        if (start >= n) break;
        const qsizetype d = line.indexOf(delimiter, start);
        if (d < 0) {
            if (k == 1) return std::nullopt;  // no delimiter at all: the line is skipped
            if (Numeric_Start(line[start])) f[size_t(k)] = line.mid(start);
            break;
        }
        const QString text = line.mid(start, d - start);
        const bool lone_mark = text.size() == 1 && (text[0] == '-' || text[0] == '.');
        if (!text.isEmpty() && Numeric_Start(text[0]) && !lone_mark) f[size_t(k)] = text;
        start = d + delimiter.size();
    }
    return f;
}

namespace {

// Every field the mode copies into its record reads as a number. Fields A and B
// are summed or averaged, not copied, and count as 0 when they are none.
bool Record_Fields_Are_Numbers(const Line_Fields& f, const Dyno_Log_Options& o) {
    QList<int> used{o.X, o.Y};
    if (o.Convert_Mode == Mode_Dyno_Sheet) {
        if (o.Fuel_Mode != Fuel_A_Plus_B) used << o.Fuel;
        used << o.BSFC;
        if (o.Fuel_Mode != Fuel_Average_AF) used << o.AF;
    }
    for (const int k : used)
        if (!File_Number(f[size_t(k)])) return false;
    return true;
}

}  // namespace

Dyno_Log_Read Convert_Dyno_Log(const QStringList& lines, const Dyno_Log_Options& o) {
    Dyno_Log_Read r;
    r.Graph_File = o.Convert_Mode == Mode_Graph;
    Left_Out_Records& left = r.Left;
    const QString& sep = o.Output_Separator;
    // The acceleration table that the records kept fill when the file is read.
    const bool table = !r.Graph_File;
    Torque_Record_Check check(o.Convert_Mode == Mode_HP ? pf::Torque_Unit::HP : pf::Torque_Unit::Lb_Ft);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& input = lines[n];
        const QString line = input.size() < 4 ? QStringLiteral("Blank Record") : input;
        if (!Data_Start(line[0])) {
            r.Skip_Messages << QStringLiteral("Record Skipped --> ") + line.left(65);
            ++r.Skipped;
            continue;
        }
        const std::optional<Line_Fields> split = Split_Fields(line, o.Delimiter);
        if (!split) {
            ++r.Skipped;
            continue;
        }
        const Line_Fields& f = *split;
        // A field's number without the blanks after it ("320 " at the end of a line):
        // a blank in a record would end the field there.
        auto field = [&f](int k) { return f[size_t(k)].trimmed(); };
        const QString x = field(o.X);
        const QString y = field(o.Y);
        // A field the record carries that starts like a number but is none ("12abc",
        // "1,234") gives a record that no reader takes.
        const bool numbers = Record_Fields_Are_Numbers(f, o);
        // The limits take in every line whose fields are numbers.
        if (numbers) {
            if (const auto v = File_Number(y)) {
                if (*v < r.Y_Min) r.Y_Min = *v;
                if (*v > r.Y_Max) r.Y_Max = *v;
            }
            if (const auto v = File_Number(x)) {
                if (*v < r.X_Min) r.X_Min = *v;
                if (*v > r.X_Max) r.X_Max = *v;
            }
        }
        ++r.Records_Read;
        // Once a record is left out for want of room, so is every later one.
        if (left.Past_Limit > 0) {
            ++left.Past_Limit;
            continue;
        }
        if (!numbers) {
            left.Refuse(int(n + 1), input);
            continue;
        }

        QString record;
        if (o.Convert_Mode == Mode_Graph && r.Records.isEmpty()) {
            record = QStringLiteral("Line = ") + x + sep + y + QLatin1Char(',') + x + sep + y;
        } else if (o.Convert_Mode == Mode_Dyno_Sheet) {
            const QString fuel = field(o.Fuel);
            const QString bsfc = field(o.BSFC);
            const QString af = field(o.AF);
            // Field A or B without a number counts as 0, as a field the line does not supply.
            const double a = o.Fuel_Mode == Fuel_Own ? 0 : Value_Or_Zero(f[size_t(o.A)]);
            const double b = o.Fuel_Mode == Fuel_Own ? 0 : Value_Or_Zero(f[size_t(o.B)]);
            record = o.Record_Prefix + x + sep + y + sep;
            if (o.Fuel_Mode == Fuel_A_Plus_B) record += File_P2(a + b) + sep + bsfc + sep + af;
            else if (o.Fuel_Mode == Fuel_Average_AF) record += fuel + sep + bsfc + sep + File_P2((a + b) / 2);
            else record += fuel + sep + bsfc + sep + af;
        } else {
            record = o.Record_Prefix + x + sep + y;
        }
        if (r.Records.size() >= Record_Limit) {
            ++left.Past_Limit;
            continue;
        }
        if (table) {
            switch (check.Add(record)) {
            case Record_Fate::Kept: break;
            case Record_Fate::Not_Rising: ++left.Not_Rising; continue;
            case Record_Fate::Refused: left.Refuse(int(n + 1), input); continue;
            case Record_Fate::Table_Full:
                left.Table_Full = true;
                ++left.Past_Limit;
                continue;
            }
        }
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
    return Fmt_Thousands(r.Records_Read) + QStringLiteral(" Records Read -- ") + Fmt_Thousands(r.Skipped) +
           QStringLiteral(" Records Skipped") +
           r.Left.Message(int(r.Records.size()), r.Graph_File ? QStringLiteral("The Graph File Reader")
                                                              : QStringLiteral("The Parameter File Reader"));
}

}  // namespace file_tools
