// What the file tools of the main window's "Tools" menu share: the size of the
// work list of converted lines, the reading of a number in another program's file
// ("." decimals whatever the locale), the writing of numbers with ".", and the
// test of a torque record against the parameter-file reader that will read it.
#pragma once

#include <QString>
#include <QStringLiteral>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/file_size.h"
#include "common/reading_frame.h"
#include "grapher/graph_command_file.h"
#include "paramfile/records.h"
#include "runtime/files.h"

namespace file_tools {

// The points a graph file of the tools holds (the dyno-log converter's list):
// the bound of the grapher's reader, so that every file the tools write plots
// whole. The converter's graph file has a header of Graph_File_Header_Lines
// lines (comments, captions, plot limits, colour and pen lines) before them.
inline constexpr int Record_Limit = Graph_File_Most_Points;
inline constexpr int Graph_File_Header_Lines = 34;

// The size of a dyno log or a dyno result file that the tools read; a larger file
// is refused before it is read. (Graph and lift files have the bounds of their
// readers: Graph_File_Most_Bytes, cam::Lift_File_Most_Bytes.)
inline constexpr qint64 Log_Most_Bytes = files::Other_Program_File_Most_Bytes;

// A number of another program's file: blanks around, a sign, digits with at most
// one ".", an optional exponent. Nothing for text that holds no number, a group
// separator or trailing text.
std::optional<double> File_Number(const QString& text);

// Numbers formatted by the program's patterns with "." as the decimal point
// whatever the locale (Dot_Decimal and File_Dec8 of common/number_text.h).
QString File_Dec11(double value);  // "0.0##########"
QString File_P2(double value);     // ".00"

// What a tool says of a file of which it makes nothing: it asks for no file to write.
inline const QString No_Data_Found = QStringLiteral("No Data Found in the File -- No File is Written");

// The line where a read stopped, and how a message names it: the reading frame's.
using files::Read_Stop;
using files::Line_Text;
using files::Quoted;

// What the parameter-file reader makes of one torque record ("Acceleration = ",
// "Accelerat HP = " and a record's fields), found by handing the record to the
// reader's own table code on a table of the tool's own that holds the records kept
// so far. A tool writes only the records that come back Kept, so the file it
// writes reads back with no message and every record it holds takes its rows.
enum class Record_Fate {
    Kept,        // the reader adds it (with the rows it fills into a gap)
    Not_Rising,  // its engine speed is not above the last row's: the reader passes it by
    Refused,     // a field the reader does not take, or power at 0 RPM
    Table_Full,  // its rows do not fit the acceleration table
};

class Torque_Record_Check {
public:
    explicit Torque_Record_Check(pf::Torque_Unit unit);
    ~Torque_Record_Check();
    Torque_Record_Check(const Torque_Record_Check&) = delete;
    Torque_Record_Check& operator=(const Torque_Record_Check&) = delete;

    // The record's fate; a Kept record stays in the table for the next ones.
    Record_Fate Add(const QString& record);

private:
    std::unique_ptr<pf::Torque_Table> table_;
    pf::Torque_Unit unit_;
};

// The records a converter leaves out so that its file reads back whole, counted;
// the message says so once for each kind. A converter stops at the first record
// past its bound (the points of a graph file, the rows of the acceleration table):
// it reads no further.
struct Left_Out_Records {
    int Not_Rising = 0;                     // engine speed not above the record kept before
    int Refused = 0;                        // a field the file's reader does not take
    std::optional<Read_Stop> First_Refused;  // the line of the first of them
    std::optional<Read_Stop> Past_Bound;     // the record that found the list full: the read stopped there
    bool Table_Full = false;                // the bound was the acceleration table's

    int Total() const { return Not_Rising + Refused + (Past_Bound ? 1 : 0); }
    // Counts a refused record of the given line (from 1).
    void Refuse(int line, const QString& text);
    // The text added to a read message: one paragraph for each kind left out
    // ("reader" names the reader that would refuse a field); empty when none.
    QString Message(int kept, const QString& reader) const;
};

}  // namespace file_tools

namespace file_tools {

// The fuzz entry: reads any bytes with every reader of the file tools (the dyno
// log in each mode and with several delimiters, the cam-lift copy, the S96 list,
// the axis swap, the dyno-file import under each type). Never crashes, hangs or
// keeps more lines than its list holds.
int Fuzz_File_Tools(const uint8_t* Data, size_t Size);

}  // namespace file_tools
