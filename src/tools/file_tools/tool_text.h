// What the file tools of the main window's "Tools" menu share: the size of the
// work list of converted lines, the reading of a number in another program's file
// ("." decimals whatever the locale) and the writing of numbers with ".".
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace file_tools {

// The converted lines a tool keeps (entries 0 to 7201).
inline constexpr int Record_Limit = 7202;

// A number of another program's file: blanks around, a sign, digits with at most
// one ".", an optional exponent. Nothing for text that holds no number, a group
// separator or trailing text.
std::optional<double> File_Number(const QString& text);

// Numbers formatted by the program's patterns with "." as the decimal point
// whatever the locale (Dot_Decimal and File_Dec8 of common/number_text.h).
QString File_Dec11(double value);  // "0.0##########"
QString File_P2(double value);     // ".00"

// The line where a read stopped: its number from 1 and its text.
struct Read_Stop {
    int Line = 0;
    QString Text;
};

// The line named in a failure message: "Line 12: " and its text.
QString Stop_Text(const Read_Stop& stop);

}  // namespace file_tools

namespace file_tools {

// The fuzz entry: reads any bytes with every reader of the file tools (the dyno
// log in each mode and with several delimiters, the cam-lift copy, the S96 list,
// the axis swap, the dyno-file import under each type). Never crashes, hangs or
// keeps more lines than its list holds.
int Fuzz_File_Tools(const uint8_t* Data, size_t Size);

}  // namespace file_tools
