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
#include <string>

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
// Every field member formats one field, pads it with spaces to Width (a field
// already as long as Width, or longer, is used whole) and leaves it in Number_Text
// (Field_Text for Add_Text_Field); then it appends it to Report_Text (Add_...),
// to Line_Text (Add_Line_...), returns it (Get_...) or does nothing more (Set_...,
// Pad_Field). A value that is not a finite number gives an empty field.
//
// Fields never touch: a field too wide for its place keeps a blank before it and,
// where it can, its column, by the rule of Report_Field below; a text field as
// long as its width, or longer, keeps one blank after it. A field that fits its
// width, and one that starts a line, is written exactly as above.
//
// The members are one template over the number pattern and the target:
// Field<Field_Pattern::F2, Field_Target::Report>(10, v) is Add_Field_F2(10, v).

enum class Field_Pattern {
    F0,  // "0"
    F1,  // "0.0"
    F2,  // "0.00"
    P3,  // ".000"
    P4,  // ".0000"
    F5,  // "0.00000"
    P6,  // "#.000000"
};
enum class Field_Target {
    None,    // Number_Text only
    Report,  // then appended to Report_Text
    Line,    // then appended to Line_Text
};

// Number_Text = Value in Pattern padded in front to Width, then appended to Target.
template <Field_Pattern Pattern, Field_Target Target>
void Field(int Width, double Value);
// Number_Text as the caller set it, padded in front to Width, then appended to Target.
template <Field_Target Target>
void Padded_Field(int Width);

void Add_Text_Field(int Width);  // Field_Text, left-justified, to Report_Text
inline void Pad_Field(int Width) { Padded_Field<Field_Target::None>(Width); }
inline void Add_Field(int Width) { Padded_Field<Field_Target::Report>(Width); }
inline void Add_Line_Field(int Width) { Padded_Field<Field_Target::Line>(Width); }

QString Get_Field_F2(int Width, double Value);  // "0.00", returned
inline void Add_Field_F0(int W, double V) { Field<Field_Pattern::F0, Field_Target::Report>(W, V); }
inline void Set_Field_F1(int W, double V) { Field<Field_Pattern::F1, Field_Target::None>(W, V); }
inline void Add_Field_F1(int W, double V) { Field<Field_Pattern::F1, Field_Target::Report>(W, V); }
inline void Add_Line_F1(int W, double V) { Field<Field_Pattern::F1, Field_Target::Line>(W, V); }
inline void Set_Field_F2(int W, double V) { Field<Field_Pattern::F2, Field_Target::None>(W, V); }
inline void Add_Field_F2(int W, double V) { Field<Field_Pattern::F2, Field_Target::Report>(W, V); }
inline void Add_Line_F2(int W, double V) { Field<Field_Pattern::F2, Field_Target::Line>(W, V); }
inline void Set_Field_P3(int W, double V) { Field<Field_Pattern::P3, Field_Target::None>(W, V); }
inline void Add_Field_P3(int W, double V) { Field<Field_Pattern::P3, Field_Target::Report>(W, V); }
inline void Add_Line_P3(int W, double V) { Field<Field_Pattern::P3, Field_Target::Line>(W, V); }
inline void Set_Field_P4(int W, double V) { Field<Field_Pattern::P4, Field_Target::None>(W, V); }
inline void Add_Field_P4(int W, double V) { Field<Field_Pattern::P4, Field_Target::Report>(W, V); }
inline void Add_Line_P4(int W, double V) { Field<Field_Pattern::P4, Field_Target::Line>(W, V); }
inline void Set_Field_F5(int W, double V) { Field<Field_Pattern::F5, Field_Target::None>(W, V); }
inline void Add_Field_F5(int W, double V) { Field<Field_Pattern::F5, Field_Target::Report>(W, V); }
inline void Set_Field_P6(int W, double V) { Field<Field_Pattern::P6, Field_Target::None>(W, V); }
inline void Add_Field_P6(int W, double V) { Field<Field_Pattern::P6, Field_Target::Report>(W, V); }

// ---------------------------------------------------------------- the field rule

// Where a field is appended, which decides what it does when it is too wide.
enum class Field_Place {
    Line_Start,    // it starts a line (or the text): written whole, as ever
    After_Blank,   // after a blank: a field longer than its width keeps to it
    After_Figure,  // after a figure or a word: a field as long as its width, or
                   // longer, keeps a blank before it
};
// The place of a field appended to Text, by the last character of Text.
Field_Place Place_After(const QString& Text);

// The text of one report field: Value in Pattern, padded in front to Width. A
// field that fits is only padded. One that is too wide for its place (above) is
// fitted into its column with a blank before it: it gives up decimals, then is
// written in powers of ten ("1.2E+09"); one that fits in no form is written after
// one blank, in the shorter of the two. A value that is not a finite number gives
// Width blanks.
QString Report_Field(double Value, const QString& Pattern, int Width, Field_Place Place);
// Report_Field appended to Line at its place there.
void Append_Field(QString& Line, double Value, const QString& Pattern, int Width);
// A field the caller formatted (Text) padded in front to Width and appended to
// Line; where it would touch the figure or word Line ends in, it is written
// after one blank.
void Append_Padded(QString& Line, const QString& Text, int Width);

// Whether a field Length characters long is too wide for Width at Place.
bool Too_Wide(qsizetype Length, int Width, Field_Place Place);
// The same rule for the long reports that build their lines as Latin-1
// characters, with Decimal as the decimal separator.
Field_Place Place_After(const std::string& Line);
void Append_Field(std::string& Line, double Value, const QString& Pattern, int Width, char Decimal);
// The number pattern of Decimals fixed decimals: "0", "0.00", or ".000" when
// Lead_Zero is false.
QString Fixed_Pattern(int Decimals, bool Lead_Zero);

// ---------------------------------------------------------------- run time

// Appends "<Ms>ms - H:M:S:ms" and CR LF to Report_Text; on return Ms holds only
// the milliseconds left below one second (a negative Ms is left as it was).
void Add_Elapsed_Time(int32_t& Ms);
