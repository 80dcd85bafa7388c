// The cam-lift file writer: the text the generator built (comment lines, the step
// line, "intake" and one lift a line) saved as a cam-lift file, or its lift list
// alone in the S96 layout (one number a line, 2 degrees a line, 396 lines with
// the largest lift on line 180). The layouts are plain functions; the writer
// adds the save dialog and writes the file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "cam/lift_profile.h"

namespace cam {

// The pad line of the S96 layout.
inline const char* const S96_Pad = "0.00000000";
// The lines of an S96 file hold 2 degrees each; the largest lift stands on line
// 180 of the 396.
inline constexpr int S96_Peak_Line = 180;
inline constexpr int S96_Lines = 396;
// The most non-zero lift values an S96 file holds. Its reader passes zero lines
// over and puts one zero before and one after the values, and the cam-lift file
// made of that list must read back whole: two fewer than a list of the lift
// reader takes (3599). The writer of the S96 layout and the S96 tool both keep to it.
inline constexpr int S96_Most_Values = Lift_List::Most_Values - 2;

// The bytes of a cam-lift file: the work text and one line end.
QByteArray Cam_Lift_File_Bytes(const QString& Work_String);

// The lift list of a work text: everything after its first "intake" line.
QString Lift_List_Of(const QString& Work_String);

// The S96 layout of a work text: pad lines so that the first largest lift stands
// on line 180, the list, and pad lines up to 396 lines in all. Nothing when a
// list line is no number (the two-column lines of curve data).
std::optional<QByteArray> S96_File_Bytes(const QString& Work_String);

// The non-zero values of a work text's lift list (lines that are no number are not counted).
int S96_Values_Of(const QString& Work_String);

enum class Write_End { Written, Wrong_Step, Not_Saved };

// What keeps a work text from its file before any dialog, in the writer's words:
// an S96 file at a step other than 2, or with more lift values than an S96 file
// reads back; nothing when the text can be written.
std::optional<QString> Write_Refusal(const QString& Work_String, bool Output_S96, double Step);

}  // namespace cam

// Write_WorkString: asks for the file name (the save dialog of the program's
// folder, "Cam Files" or, with Output S96, "S96 Files" preselected) and writes the
// work text as a cam-lift file or in the S96 layout. S96 needs the step 2; a
// cancelled dialog, a list that is no S96 list or a failed write shows "File Not
// Saved" and leaves any existing file as it was. A list of more than
// S96_Most_Values non-zero values, which the S96 tool would refuse, is refused
// before the dialog. After an S96 write Report_Text holds the lift list.
cam::Write_End Write_WorkString(const QString& Work_String, bool Output_S96, double Step);
