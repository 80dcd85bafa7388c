// The default parameter file that ships beside the program: the start-up values
// written through the parameter file's own writer, so that a start with the file
// leaves every shared value, box, colour and font as a start without it does.
#pragma once

#include <QStringList>

// The lines of the default parameter file. Starts the program afresh (its
// folder must hold no default file) and leaves it started.
QStringList Default_Parameter_File_Lines();

// What every control of every window shows, one line a control: its window and
// name, its text (or tick), colours and font. Creates every window.
QStringList Window_Looks();
