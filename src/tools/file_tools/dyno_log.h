// The delimited dyno-log converter: dyno programs and data loggers save a run as
// delimited text, one sample a line. The user names the field of each quantity and
// the delimiter; every data line becomes an acceleration record of a parameter
// file ("Acceleration = ", "Accelerat HP = ") or a point of a graph command file
// ("Line = ", "Line To = ").
//
// A data line begins with a digit, a space, "." or "-" and holds the delimiter;
// a record is made of it only when every field the record takes holds a number
// the line supplies. Every other line (a heading, a unit row, a blank or binary
// line, a field with no digit) is a skipped record: the read message says how
// many, and names the first with its line number. Field texts go into the
// records as they stand.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <optional>

#include "runtime/files.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

inline constexpr int Field_Count = 199;  // fields 1 to 199 of a line

// The fields of one line, 1 to 199 (entry 0 unused); every field the line does
// not supply reads "0". Nothing when the delimiter does not occur after the first
// field's start (the line is skipped). With a space as delimiter, a run of spaces
// is one separator and leading spaces are passed over. A field reads "0" when its
// first character is not a digit, "-" or ".", or when it is "-" or "." alone and
// a delimiter follows.
using Line_Fields = std::array<QString, Field_Count + 1>;
std::optional<Line_Fields> Split_Fields(const QString& line, const QString& delimiter);

// The delimiter that the box text names: a capital "T" alone is the Tab character.
QString Delimiter_Of(const QString& box_text);

// The output modes and what their records carry.
enum Convert_Mode_Value : int {
    Mode_Graph = 6,          // graph command file: X and Y
    Mode_Torque = 22,        // "Acceleration = " RPM and torque
    Mode_HP = 23,            // "Accelerat HP = " RPM and horsepower
    Mode_Dyno_Sheet = 24,    // "Acceleration = " RPM, torque, fuel, BSFC and A/F
};
// Fuel modes of the dyno-sheet mode: fuel, BSFC and A/F from their own fields;
// fuel as field A plus field B; A/F as the average of fields A and B.
enum Fuel_Mode_Value : int { Fuel_Own = 0, Fuel_A_Plus_B = 1, Fuel_Average_AF = 2 };

struct Dyno_Log_Options {
    int Convert_Mode = Mode_Torque;
    QString Record_Prefix = QStringLiteral("Acceleration = ");
    QString Output_Separator = QStringLiteral(" ");
    int Fuel_Mode = Fuel_Own;
    QString Delimiter = QStringLiteral(",");
    // Field numbers (1 to 199); those the mode does not use are not read.
    int X = 1, Y = 2, Fuel = 1, BSFC = 1, AF = 1, A = 1, B = 1;
};

// What the records may hold. A graph file keeps at most Record_Limit points. The
// records of a parameter file go into the acceleration table, which holds
// pf::Table_Rows rows: each record is tried on the parameter-file reader's own
// table code, and kept only when the reader adds it, so the file written reads
// back with no message and every record in it takes its rows. A record whose RPM
// does not rise (the reader would pass it by) or whose fields the reader refuses
// (a number with an exponent, horsepower at 0 RPM) is left out and counted, and
// takes no room. The first record past the points of a graph file, or that finds
// the table full, ends the read: the lines after it are not read.
// A field's blanks after its number are not copied into the record.
struct Dyno_Log_Read {
    QStringList Records;          // the records kept
    int Records_Read = 0;         // data lines converted, the ones left out included
    Left_Out_Records Left;        // the data lines left out, by kind
    bool Graph_File = false;      // the records are points of a graph command file
    // Lines of which no record is made, with the first of them ("Blank Record" for
    // a short line).
    files::Skipped_Lines Skipped;
    double X_Min = 9999999999.0, X_Max = -9999999999.0;
    double Y_Min = 9999999999.0, Y_Max = -9999999999.0;
};

// Converts the lines of a dyno log.
Dyno_Log_Read Convert_Dyno_Log(rt::Text_Lines lines, const Dyno_Log_Options& options);

// The lines of the output file: the mode's header, then the records. The colour
// line is the last colour chosen ("color = " and a name), or "color = white".
// Records_Written counts the records, and in the graph mode the eight plot lines.
struct Dyno_Log_Output {
    QStringList Lines;
    int Records_Written = 0;
};
Dyno_Log_Output Dyno_Log_File(const Dyno_Log_Options& options, const Dyno_Log_Read& read,
                              const QString& colour_line);

// The read message: "1,234 Records Read -- 3 Records Skipped -- the First: Line 1: "
// and the first line skipped, then what was left out, once for each kind.
QString Dyno_Log_Read_Message(const Dyno_Log_Read& read);

}  // namespace file_tools
