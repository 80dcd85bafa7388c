// The report box of a window and saving a report to a text file.
//
// A window that reports has one multi-line box (rt::TextArea), hidden until a
// report is shown. The window wires it once where it builds it:
//
//     Wire_Report_Box(Text38, {.Form_Name = "Form1", .Empty_Box = true});
//
// and shows a finished report with
//
//     Show_Report_Box(Text38);   // Report_Text += Report_Trailer; box shows it without markers
//
// The box keeps the marked text it was given, so "." saves and "," prints the
// report that this box shows, even when another window has started a report
// since. Keys of the box (each only when the window offers it):
//   "."  Save_Report_Text(Form_Name, <the box's report>)
//   ","  Print_Report(Font_Size()) on the box's report
//   "/"  Print_Text(Font_Size(), <the box's text as the user edited it>)
// and after every key that produces a character (offered or not, Backspace and
// Enter included): the box is hidden, then emptied (Empty_Box) and Report_Text
// emptied (Empty_Report). Keys that produce no character (arrows, Delete) and
// mouse editing leave it open, so the user can edit the text before "/"; a paste
// (the menu's, a drop, the middle button's) puts nothing into the report.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

#include "runtime/controls.h"

struct Report_Box_Setup {
    QString Form_Name;           // the window's name, passed to Save_Report ("Form1", "Form3", ...)
    bool Save_Key = true;        // "." offered
    bool Print_Key = true;       // "," offered
    bool Print_Text_Key = true;  // "/" offered
    bool Empty_Box = false;      // after any key: box text emptied
    bool Empty_Report = true;    // after any key: Report_Text emptied
    // The print font size, asked just before printing; a window may prepare the
    // printer here (the blower window switches long reports to landscape).
    std::function<int16_t()> Font_Size = [] { return int16_t(10); };
    // The save dialog also offers "Parameter Files (*.prm)".
    bool Parameter_Files = false;
    // Asked when saving: true when the report is a chart file that is itself a
    // parameter file (parameter files preselected, the key-hint lines dropped).
    std::function<bool()> Chart_File = {};
    // The box's look: the points of its fixed-pitch font, and its background
    // (none: the box keeps the background it has).
    double Font_Points = 12;
    QColor Back_Color = {};
};

// Connects the box's key handler as described above, gives the box its look
// (Report_Box_Look) and hides it.
void Wire_Report_Box(rt::TextArea* Box, Report_Box_Setup Setup);

// The font of every box that shows a report, chart or listing: their columns are
// laid out in blanks, so it is of fixed pitch: the family reports are printed in
// (rt::Fixed_Pitch_Family).
QFont Report_Box_Font(double points = 12);
// Gives a box that font, and the background when one is given. Every report box
// takes its look here, through Wire_Report_Box; a listing box that is no report
// box takes it here directly.
void Report_Box_Look(rt::TextArea* Box, double points, const QColor& back = {});

// The standard report display: Report_Text += Report_Trailer; the box keeps that
// marked text and shows it without its markers, becomes visible and takes the focus.
void Show_Report_Box(rt::TextArea* Box);
// Shows Text (a whole report with its markers, trailer included) in the box
// without touching Report_Text.
void Show_Report_Box(rt::TextArea* Box, const QString& Text);
// The marked report that the box was last given (empty when none).
QString Report_Box_Text(const rt::TextArea* Box);

// The set-up a box was wired with (nullptr when it was not wired).
const Report_Box_Setup* Report_Box_Setup_Of(const rt::TextArea* Box);

// Asks for a file name and writes Report_Text there (the program's Save_Report).
void Save_Report(const Report_Box_Setup& Setup);
// The same for a given report text. On success the text itself loses its markers
// (and, when the set-up's chart file is chosen, its leading Report_Header), as
// the file does. A cancelled dialog or a failed write shows "File Not Saved" and
// leaves the text and any existing file as they were.
// Returns true when the file was written.
bool Save_Report_Text(const Report_Box_Setup& Setup, QString& Text);

// The dialog filter that Save_Report offers for a window, and the entry it
// preselects (1-based).
QString Report_File_Filter(const Report_Box_Setup& Setup);
int Report_Filter_Index(const Report_Box_Setup& Setup);
