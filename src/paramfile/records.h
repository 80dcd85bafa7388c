// The record lines of the parameter file: the torque table ("Acceleration = " and
// its unit variants) and the two logged road runs ("Road HP = " by road speed,
// "ROad HP = " by engine speed). A read collects the records into tables of its
// own, which keep every table strictly rising (gaps of the torque table of other
// programs' records are filled in, road times are counted from the run's first
// record), and hands them over to the shared tables only when the read ends
// without stopping on an error.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace pf {

inline constexpr int Table_Rows = 961;  // rows 0 to 960 of every table

struct Torque_Table {
    int Count = 0;
    std::array<double, Table_Rows> RPM{}, Torque{}, Fuel{}, BSFC{}, AF{}, SCFM{}, BSAC{};
};

struct Road_Run {
    int Count = 0;
    double Time_Base = 0;  // time of the run's first record in this read
    std::array<double, Table_Rows> Value{}, Time{};
};

// The unit of the second field of a torque record, by its key.
enum class Torque_Unit { Lb_Ft, HP, Nm, kW, PS };

enum class Record_Result { Added, Bypassed };

// The number of a record field as the number text of the boxes reads it (in
// decimal-comma mode the first "." is the separator; blanks around, a sign, digits
// and one separator only), without going through text a second time.
double Record_Number(const QString& field);

// The blank-separated fields of a record line, from the 1-based position `start`
// (16 for the torque keys, 11 for the road keys), at most `max_fields` of them.
// Raises a run-time error when field 1 has no blank after it or a field is empty
// or no number (fields go through Num_Text, so decimal-comma files read).
std::array<double, 7> Record_Fields(const QString& key_line, int start, int max_fields, int& count);

// The number of steps that fill a gap of the torque table (0: none): 2 to 5 by the
// gap's size below 1,000, and enough that each step stays below 199 from there on
// (and wherever the smaller count would leave a step above 199, which the whole
// numbers of the file could turn into 200), so a
// table read from a file and written again reads back to the same rows.
int Gap_Steps(double gap);

// Adds one torque record (the line as prepared by the reader) to the table,
// filling the gap to the previous row (unless Fill is false: the row alone), or
// bypasses it when its engine speed does not rise. Raises a run-time error for a
// record that cannot be added (bad field, table full, engine speed 0 with a power
// key).
Record_Result Add_Torque_Record(Torque_Table& table, Torque_Unit unit, const QString& key_line, bool Fill = true);

// Adds one record of a road run (speed or engine speed, then time), or bypasses it
// when the value or the time does not rise. The first record's time becomes the
// run's time base and its row time 0.
Record_Result Add_Road_Record(Road_Run& run, const QString& key_line);

// The shared tables as they stand, and back.
Torque_Table Shared_Torque_Table();
void Store_Torque_Table(const Torque_Table& t);
void Store_Road_Run_MPH(const Road_Run& r);
void Store_Road_Run_RPM(const Road_Run& r);

// The record lines of the shared tables, as the writer puts them.
QString Torque_Record_Line(int row);
QString Road_MPH_Record_Line(int row);
QString Road_RPM_Record_Line(int row);

}  // namespace pf
