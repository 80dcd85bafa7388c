// The parameter file: every calculator's inputs, the data tables and the settings,
// as lines of a key, " = " and a value.
#pragma once

#include <QString>

// Reads the default parameter file at start-up when it exists (no message when it
// does not). Returns true when a file was read.
bool Read_Default_Parameter_File(const QString& path);

// "&Write (Save) Parameter File" as the exit's Yes answer runs it: asks for a file
// name and writes. Returns false when the user cancelled or the write failed.
bool Write_Parameter_File_Interactive();
