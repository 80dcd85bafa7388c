// Flow-data files: the DFW file the flow bench exports, and the flow files it
// reads (DFW and FLW, and the flow sections of DeskTop Dyno .dyn, Cam Quest .cqu
// and Dynomation .dym files). A reader and a writer side by side, no widgets:
// the writer turns a flow test into the file's bytes, the reader the bytes into a
// flow test or the line that stopped it. Numbers are written and read with "."
// as the decimal separator whatever the locale; text is Latin-1.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <optional>
#include <vector>

#include "airflow/flowbench/flow_bench.h"
#include "common/file_size.h"
#include "common/reading_frame.h"

namespace airflow {

struct Flow_Point {
    double Lift = 0, Flow = 0;  // inches, CFM at 28 inches of water
};

// One flow test as a file holds it: flows at a test pressure of 28.
struct Flow_File_Data {
    double Intake_Valve_Dia = 0, Exhaust_Valve_Dia = 0;
    int Intake_Valves = 1, Exhaust_Valves = 1;
    std::vector<Flow_Point> Intake, Exhaust;
};

// ---- export

// The test points of the table (rows whose lift and flow are both non-zero, in
// row order) with the flows scaled from the test pressure to 28 inches of water.
// Lift and flow are the cells' numbers, empty where a cell holds none. Fails
// (empty result) when a cell holds no number, the test pressure is no positive
// number, or a valve count is not a whole number from 1 to 9.
std::optional<Flow_File_Data> Flow_Test_From_Table(const std::array<std::optional<double>, Flow_Rows>& Lift,
                                                   const std::array<std::optional<double>, Flow_Rows>& Flow,
                                                   std::optional<double> Test_Pressure, double Intake_Valve_Dia,
                                                   double Exhaust_Valve_Dia, std::optional<double> Intake_Valves,
                                                   std::optional<double> Exhaust_Valves);

// The title line: "Exported From " and the version line, shortened to 79 characters.
QString DFW_Title(const QString& Version_Line);

// The DFW file, line for line, each line ended by CR LF.
QByteArray Write_DFW(const Flow_File_Data& Data, const QString& Version_Line);

// Whether the export should warn that a side has more than 10 points.
bool More_Than_Ten_Points(const Flow_File_Data& Data);

// ---- import

// The kind of a flow file: the last three characters of its name, lower-cased.
QString Flow_File_Kind(const QString& File_Name);

// The most bytes a flow file is read with (a DFW or FLW file, or the dyno
// program's file that holds the flows, some kilobytes): a larger file is refused
// before it is read.
inline constexpr qint64 Flow_File_Most_Bytes = 2 * files::MB;
// The same bound for the export: a file the reader would refuse is not written.
inline const files::Reader_Bounds Flow_File_Bounds{Flow_File_Most_Bytes, 0, QStringLiteral("a Flow File")};

struct Flow_Read_Result {
    enum class Outcome { Read, No_Flow_Information, Problem } Result = Outcome::Problem;
    Flow_File_Data Data;  // when Read
    int Records_Read = 0;  // lines read, the stopping line included
    bool Too_Many = false;  // the Problem is a count of more than Flow_Side_Rows points a side
    // The line that stopped a Problem read (its number and text); none when the
    // file ended before the flow test did.
    std::optional<files::Read_Stop> Stop;
};

// Reads a whole flow file of the kind its name gives. A value that is no number,
// a count beyond 16 points a side, a test pressure of 0 or less, a valve count
// outside 1 to 9 or an early end is a Problem, and Stop names the line.
// A file with no value line where the intake valve size belongs has no flow
// information.
Flow_Read_Result Read_Flow_File(const QByteArray& Bytes, const QString& File_Name);

}  // namespace airflow
