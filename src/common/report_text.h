// Report text: the one program-wide report buffer `Report_Text` (in Shared),
// the field procedures that build its fixed-width columns, the line-end markers
// and the run-time line.
//
// A calculation builds a report like this:
//
//     Begin_Report();                                  // Report_Text = Report_Header
//     Add_Report_Line("Engine Size", "_");             // a section heading
//     Shared.Field_Text = "RPM"; Add_Text_Field(8);    // columns ...
//     Add_Field_F2(10, Shared.Horse_Power);
//     Shared.Report_Text += Shared.CR_LF;              // ... then the line end
//     Add_Report_Line("", "~");                        // end of the headed section
//     Show_Report_Box(Text38);                         // report_box.h: trailer, box, focus
//
// Line-end markers: the last character of a line, just before its CR LF:
//   "_" a section heading (bold in print, repeated on every following page),
//   "^" a bold line, "~" the end of the headed section.
// They are removed on screen and in saved files; printing obeys them.
#pragma once

#include <QString>
#include <cstdint>

// The marker characters.
inline constexpr char Marker_Heading = '_';
inline constexpr char Marker_Bold = '^';
inline constexpr char Marker_Section_End = '~';

// Report_Text = Report_Header: the start of every report.
void Begin_Report();
// Appends Line, then Marker (empty, "_", "^" or "~"), then CR LF to Report_Text.
void Add_Report_Line(const QString& Line, const QString& Marker = QString());

// Text with every "_" CR LF, then every "^" CR LF, then every "~" CR LF replaced by
// CR LF: what the user sees and what is saved. A marker elsewhere is plain text.
QString Strip_Report_Markers(const QString& Text);

// ---------------------------------------------------------------- fields
// Every member formats one field, pads it with spaces to Width (a field already
// as long as Width, or longer, is used whole) and leaves it in Number_Text
// (Field_Text for Add_Text_Field); then it appends it to Report_Text (Add_...),
// to Line_Text (Add_Line_...), returns it (Get_...) or does nothing more (Set_...,
// Pad_Field). A value that is not a finite number gives an empty field.

void Add_Text_Field(int Width);  // Field_Text, left-justified, to Report_Text
void Pad_Field(int Width);       // Number_Text as the caller set it, right-justified
void Add_Field(int Width);       // the same, then to Report_Text
void Add_Line_Field(int Width);  // the same, then to Line_Text

QString Get_Field_F2(int Width, double Value);  // "0.00"
void Add_Field_F0(int Width, double Value);     // "0"
void Set_Field_F1(int Width, double Value);     // "0.0"
void Add_Field_F1(int Width, double Value);
void Add_Line_F1(int Width, double Value);
void Set_Field_F2(int Width, double Value);  // "0.00"
void Add_Field_F2(int Width, double Value);
void Add_Line_F2(int Width, double Value);
void Set_Field_P3(int Width, double Value);  // ".000"
void Add_Field_P3(int Width, double Value);
void Add_Line_P3(int Width, double Value);
void Set_Field_P4(int Width, double Value);  // ".0000"
void Add_Field_P4(int Width, double Value);
void Add_Line_P4(int Width, double Value);
void Set_Field_F5(int Width, double Value);  // "0.00000"
void Add_Field_F5(int Width, double Value);
void Set_Field_P6(int Width, double Value);  // "#.000000"
void Add_Field_P6(int Width, double Value);

// ---------------------------------------------------------------- run time

// Appends "<Ms>ms - H:M:S:ms" and CR LF to Report_Text; on return Ms holds only
// the milliseconds left below one second (a negative Ms is left as it was).
void Add_Elapsed_Time(int32_t& Ms);
