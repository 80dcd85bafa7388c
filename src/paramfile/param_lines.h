// The two halves that every key uses: the writer's line procedures (WriteIT and
// its family) and one line as the reader hands it to a key.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/reading_frame.h"

#include "paramfile/key_registry.h"
#include "paramfile/records.h"

namespace pf {

// Builds the file's lines in memory; the file is written whole afterwards.
class Line_Writer {
public:
    QStringList Lines;
    int16_t Records_Written = 0;
    // The figure written for each shared value so far, by its place: one value
    // written by several keys is written with one figure.
    QHash<const void*, QString> Figures;

    // A value that is no finite number is written as 0 by every procedure below,
    // and a box text of blanks only as an empty box is. A value is written as
    // File_Figure writes it: the usual form named below wherever that reads back
    // to the same value.
    // Key = the value when it is not 0 (Fmt_Value), else the text (the box's), else "0.0".
    void WriteIT(const QString& TextString, const QString& Key, double DVal);
    // Key = the value (Fmt_Value), also for 0.
    void WriteITD(const QString& TextString, double DVal);
    // Key = the text, or "0.0" when it is empty (or blanks only).
    void WriteITT(const QString& TextString, const QString& Key);
    // As WriteIT, with whole numbers (Fmt_F0) and "0".
    void WriteITZ(const QString& TextString, const QString& Key, double DVal);
    // Key = the whole number (Fmt_F0), also for 0.
    void WriteITZZ(const QString& TextString, double DVal);
    // Prints Report_Text as it stands (one record, however many lines it holds).
    void WriteIT2();
    // Prints a text unchanged (comment lines); one record.
    void WriteIText(const QString& TextString);
    // Adds to the record count without a line (the header and the metric-mode rule).
    void Count(int n);

    // A key line built by the caller: Report_Text = TextString & " = " & Value, printed.
    void Write_Line(const QString& TextString, const QString& Value);
    // "Key = Yes" or "Key = No".
    void Write_Switch(const QString& TextString, bool yes);
};

// The figure of a value as the file carries it: the key's usual form (Fmt_Value,
// Fmt_F0) where the reader takes that back as the very same value, else the
// shortest figure that it does take back so (plain digits, the decimal separator
// the usual form has). A value that is no finite number is written as 0 is.
QString File_Figure(double value, Formatter usual);

// True when the reader takes the value text after " = " as a finite number
// (empty text reads as 0, and so does a text of blanks, which the writer writes
// as the empty box it stands for); the writer writes no other text for a number key.
// With `number`, the number the reader takes is put there.
bool Reads_Back_As_Number(const QString& value, double* number = nullptr);

// A value written into the file never carries a line break.
QString One_Line(const QString& s);

// The state of one read that keys share: row counters, the tables being
// collected from record lines, and the messages that records show.
struct Read_Context {
    std::unordered_map<const Key*, int> Counters;
    Torque_Table Torque;
    Road_Run Road_MPH;
    Road_Run Road_RPM;
    bool Torque_Records = false;  // at least one torque record was met
    // Whether a gap of 200 RPM or more between two torque records is filled with
    // rows, as it is in the records of other programs' files. A file the program
    // wrote says "Fill Torque Gaps = No" before its rows: the table it holds comes
    // back as it was, row for row. The line counts for the records after it.
    bool Fill_Torque_Gaps = true;
    // Records that found their table full. The first one of a table is reported as
    // a failed line; the later ones are only counted, and the reader says once how
    // many of each table were left out.
    int Torque_Left_Out = 0, Road_MPH_Left_Out = 0, Road_RPM_Left_Out = 0;
    // "Metric Mode" as the file says it (none: the file does not say).
    std::optional<bool> Metric_Mode;
    // Records passed by (their RPM, MPH or time does not rise), by message: each
    // message is said once when the whole file has been read, naming the first
    // such record and how many there are.
    struct Bypassed {
        QString Prefix;
        files::Skipped_Lines Records;
    };
    mutable std::vector<Bypassed> Bypassed_Records;
    // Counts a record passed by under its message's prefix (the record number and
    // the line as read follow it in the message).
    void Bypass(const QString& prefix) const;
    // Says each kind of record passed by, once.
    void Tell_Bypassed() const;
};

// One line handed to the key that matched it.
struct Read_Line {
    const Key& key;
    QString Key_Line;     // the line as matched: lower-cased, completed, separator swapped
    QString Report_Text;  // the line as read
    int Equals = 0;       // 0-based position of the key's "=" in Key_Line
    Read_Context& Context;

    // The text after the "=", from its n-th character on (1: the first).
    QString Value_From(int n) const;
    // The same with its letters as the line has them (Value_From gives a text key's
    // so, any other key's in lower case).
    QString Written_From(int n) const;
    // The text from the key's own value start.
    QString Value() const { return Value_From(key.Value_Start); }
    // The number after the "=" (locale-aware conversion; the blank is ignored).
    double Number() const;
    // The three characters from the second after the "=" compared with "yes".
    bool Yes() const;
    // The key's row counter (set to the key's start row at the start of the read).
    int& Counter() const;
};

}  // namespace pf
