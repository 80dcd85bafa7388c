// The cam-lift file tools of the main window: a cam-lift file copied with every
// lift value changed (inches to millimetres and back, by a factor, by an amount),
// S96 lift files read into lift lists, and the cam-lift file written from the
// lists of a Cam Doctor file or of S96 files (step 2 degrees).
//
// A cam-lift file's text lines are its comments (";" first) and the lines whose
// first characters, in any case, are "intake", "exhaust" or "every" (the step
// line); every other line is one lift value.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "cam/lift_file_write.h"
#include "cam/lift_profile.h"
#include "runtime/files.h"
#include "tools/file_tools/tool_text.h"

namespace file_tools {

// What the changed copy does to each lift value.
enum Lift_Change_Mode_Value : int {
    Lift_To_MM = 1,      // times 25.4
    Lift_To_Inches = 2,  // divided by 25.4
    Lift_By_Factor = 3,  // times the box's value (its absolute value)
    Lift_By_Amount = 4,  // plus the box's value
};

// Whether a line of a cam-lift file is a text line (copied unchanged).
bool Is_Cam_Lift_Text_Line(const QString& line);

// The most values a list of a written cam-lift file may hold: what the program's
// lift reader takes back (3601).
inline constexpr int Cam_Lift_Value_Limit = cam::Lift_List::Most_Values;

struct Cam_Lift_Change {
    QStringList Records;             // the lines of the changed copy
    int Records_Read = 0;            // lines read (up to the one that stopped the read)
    int Values = 0;                  // lift values among them
    // A line that is neither text nor a number, a value whose change is no finite
    // number, or a value past Cam_Lift_Value_Limit in its list.
    std::optional<Read_Stop> Stop;
    bool Too_Many = false;           // the stop is the value past Cam_Lift_Value_Limit
};

// The changed copy of a cam-lift file. `value` is the factor (mode 3) or the
// amount (mode 4) of the box; modes 1 and 2 ignore it. Values are written
// "0.0#######". In modes 1 and 2 the lashes of the step line ("i_lash = ",
// "e_lash = ") change unit too; modes 3 and 4 leave the step line as it stands.
// Each list (the values after an "intake" or "exhaust" line, or before the first
// of them) holds at most Cam_Lift_Value_Limit values, as the lift reader counts
// them; text lines are not counted.
Cam_Lift_Change Change_Cam_Lift(rt::Text_Lines lines, int mode, double value);

// An S96 lift file read into a list: 0, the file's non-zero values in order, 0.
// Every line must be a number; at most 3599 non-zero values, so that the list
// with its two zeros is one the lift reader takes back. The cam-lift generator's
// S96 writer keeps to the same number.
inline constexpr int S96_Value_Limit = cam::S96_Most_Values;
struct S96_Read {
    std::vector<double> Lift;
    int Records_Read = 0;
    std::optional<Read_Stop> Stop;
    bool Too_Many = false;  // the stop is the value past S96_Value_Limit
};
S96_Read Read_S96_Lift(rt::Text_Lines lines);

// Whether lists of these sizes fit a cam-lift file that reads back whole.
bool Fits_Cam_Lift_File(size_t intake_values, size_t exhaust_values);

// A cam-lift file at the step of 2 degrees: the header lines (may be none),
// "every x degrees = 2", "intake" and the intake values, then, when an exhaust
// list is given, "exhaust" and its values; every value "0.0##########".
QStringList Step2_Cam_Lift_Lines(const QStringList& header, const std::vector<double>& intake,
                                 const std::optional<std::vector<double>>& exhaust);

}  // namespace file_tools
