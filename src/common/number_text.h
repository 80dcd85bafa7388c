// Number text: the one place where box text becomes a number and a number
// becomes display text, honouring decimal-comma mode.
#pragma once

#include <QString>
#include <string>

#include "common/shared_values.h"
#include "runtime/controls.h"
#include "runtime/vb.h"

// Box text made ready for conversion: in decimal-comma mode the first "." becomes
// ","; the text must then be a number in the locale (blanks around, optional
// sign, digits, at most one decimal separator) or the call fails.
QString Num_Text(const QString& S);
// The standard reading of an input box: Num_Text, then the locale's conversion.
double Num(const QString& S);
// Whether a text is written as a number (digits, at most one point, a sign in
// front): one that Num then does not take is too large for any figure.
bool Written_As_Number(const QString& Text);
// A text written as a number that no figure holds (309 nines): read, it would
// leave the value held before.
bool Beyond_Every_Figure(const QString& Text);

// The figure past which no input of the program's windows is a quantity: no
// engine, car or air has a measure of 1e100 in any unit the windows use. A press
// refused with such a figure among its inputs names that box as too large
// (common/show_result.h); what its formulas made of the figure (a square beyond
// every number, a volume no box shows) is no message about the figures meant.
inline constexpr double Largest_Plain_Figure = 1e100;

QString Fmt_Thousands(double Value);  // "#,##0"
QString Fmt_Dec8(double Value);       // "0.0#######"
// A number text of the formatters with "." as the decimal point whatever the
// locale: the files the program writes always use ".", so its readers take
// them back. File_Dec8 is "0.0#######" so.
QString Dot_Decimal(const QString& Locale_Text);
QString File_Dec8(double Value);
QString Fmt_Dec11(double Value);      // "0.0##########"
QString Fmt_2Digit(double Value);     // "00"
QString Fmt_3Digit(double Value);     // "000"
QString Fmt_P1(double Value);         // ".0"
QString Fmt_P2(double Value);         // ".00"
QString Fmt_Dec2(double Value);       // "0.0#"
QString Fmt_P3(double Value);         // ".000"
QString Fmt_Dec3(double Value);       // "0.0##"
QString Fmt_F4(double Value);         // "0.0000"
QString Fmt_F5(double Value);         // "0.00000"
QString Fmt_F7(double Value);         // "0.0000000"
QString Fmt_F9(double Value);         // "0.000000000"
QString Fmt_F11(double Value);        // "0.00000000000"
QString Fmt_F12(double Value);        // "0.000000000000"
QString Fmt_F0(double Value);         // "0"

// Results: "0.0####" below 100, "0.0###" from 100 on.
QString Fmt_Value(double Value);
// The text of a figure that a box keeps whole (the box holds the figure itself,
// no value's showing of it): Fmt's text where Num reads it back as the very
// figure, else the shortest text that does ("0.047244" where Fmt_Value gives
// "0.04724").
QString Fmt_Exact(double Value, QString (*Fmt)(double));
// The text of an 8-character box ("0.0#####", cut) and of an 11-character box ("0.000000000", cut).
QString Fmt_Max8(double Value);
QString Fmt_Max11(double Value);
// The digits after the point (or comma) of a figure's text ("12.1278" has 4).
int Decimals_Shown(const QString& text);
// A line of Latin-1 text with numbers as the formatters above write them, built
// without a QString for each number (the long tables of the files). Usable() says
// whether the separators allow it (plain ASCII ones); otherwise a caller builds
// its line from the QString formatters.
class Number_Line {
public:
    static bool Usable();
    explicit Number_Line(const char* Start) : text_(Start) {}
    void Add(char C) { text_ += C; }
    void F0(double Value);     // Fmt_F0
    void Dec2(double Value);   // Fmt_Dec2
    void Value(double V);      // Fmt_Value
    void Max8(double Value);   // Fmt_Max8
    // A field of the usual form that reads back to the very figure, else the
    // fewest digits that do (a file carries every digit of the value).
    void Exact(void (Number_Line::*Field)(double), double Value);
    QString Text() const { return QString::fromLatin1(text_.data(), qsizetype(text_.size())); }

private:
    std::string text_;
};

// One line of a unit listing: Fmt_Max11, the unit, CR LF.
QString Fmt_Unit_Line(double Value, const QString& Unit);
// Report_Text with one more unit line (the caller stores it back).
QString Cat_Unit_Line(double Value, const QString& Unit);

double Cot(double X);
double ArcSin(double X);
double ArcCos(double X);

// Every read of a box through Set passes here (common/unit_switch.cpp), with the
// figure its target holds: the unit switch notes the boxes the program's handlers
// read, and its read step takes only those, and of them only a text that is new
// input (not the held figure shown to the box's digits). False: the read is
// skipped and the target keeps its value.
bool Box_Read_Taken(const rt::TextBox* box, double held);

// The figure a read of a box takes (common/box_binding.cpp): the value the box is
// bound to, every digit of it, when the user has not edited the box since the
// program set its text and the text shows that value to the digits it has ("0.04724"
// for 0.047244); else Num of the box's text.
double Box_Read_Figure(const rt::TextBox* box);

// A read of a box through Set has set its target (common/unit_switch.cpp): a box
// that still shows the text the unit switch wrote gave no new input.
void Box_Read_Into(const rt::TextBox* box, const void* target);

// target = the box's figure (Box_Read_Figure), unless the box holds no number:
// then the target keeps its value. A shared value set so is noted as set
// (Note_Set): it holds a figure typed into a window.
template <class T>
inline bool Set(T& target, const rt::TextBox* box) {
    if (!Box_Read_Taken(box, static_cast<double>(target))) return false;
    const bool set = rt::Set(target, [box] { return Box_Read_Figure(box); });
    if (set) {
        Box_Read_Into(box, &target);
        Note_Set(&target);
    }
    return set;
}
using rt::Set;
