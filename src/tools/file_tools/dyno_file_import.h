// Dyno result files of outside engine-simulation programs (".dyn", ".cqu",
// ".dym"): the table of results after its start line becomes one "Acceleration = "
// record (RPM and torque) a row.
//
// The start line is "19" in a ".dyn" file, "28" in a ".cqu" file, "56" in a
// ".dym" file, or in any file a line beginning "RPM  ". Each following line is a
// row: Tab characters removed, values separated by spaces, the first value the
// RPM, the third the torque (lb-ft). The table ends at the end of the file, at a
// row whose RPM is below the previous one, or in ".cqu" and ".dym" files at a row
// after the first with a torque of 0; that row is not converted. In a ".dym" file
// a first row shorter than 12 characters sends the search back to start lines.
//
// The records go into the acceleration table when the file written is read, and
// are kept as the dyno-log converter keeps them: a row whose RPM equals the one
// before, or whose fields the parameter-file reader refuses ("1e3"), is left out
// and counted; the first row that finds the table full ends the read.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "runtime/files.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

struct Dyno_Import {
    QStringList Records;       // "Acceleration = " RPM text, " ", torque text
    int Records_Read = 0;      // table rows read, the ones left out included
    Left_Out_Records Left;     // the rows left out, by kind
    bool Found = false;        // a start line was found
    // The RPM of the last row read and the torque of the last row that passed the
    // RPM test (what the program's RPM and torque take after the import).
    std::optional<double> Last_RPM, Last_Torque;
    std::optional<Read_Stop> Stop;  // a row that cannot be read
};

// Reads the lines of the file; its type is the last three characters of its name.
Dyno_Import Import_Dyno_File(const QString& file_name, rt::Text_Lines lines);

// The read message, said once as every tool says it: the rows read ("2 Records
// Read") and each kind of row left out.
QString Dyno_Import_Message(const Dyno_Import& import);

}  // namespace file_tools
