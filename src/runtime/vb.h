// Helpers with the semantics the calculators were written against: run-time errors
// that abandon one statement, the number patterns of Format, the integer conversions
// with their rounding and overflow, and a few string helpers.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>

class QLocale;

namespace rt {

// ---------------------------------------------------------------- errors

// A run-time error of the program: a failed conversion, a division by zero, an
// overflow, an invalid argument. Statements that run with errors ignored catch it.
struct Run_Error : std::runtime_error {
    int Number;
    Run_Error(int number, const QString& description)
        : std::runtime_error(description.toStdString()), Number(number) {}
    QString Description() const { return QString::fromStdString(what()); }
};

enum Error_Code : int {
    Err_Invalid_Call = 5,
    Err_Overflow = 6,
    Err_Subscript = 9,
    Err_Division_By_Zero = 11,
    Err_Type_Mismatch = 13,
    Err_File_Not_Found = 53,
    Err_Path_Access = 75,
    Err_Invalid_Property = 380,
    Err_No_Property = 438,
};

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const QString& description);
QString Error_Text(int number);

// A value that must be finite; anything else is the error a division by zero
// or an invalid argument would have raised.
double Finite(double v);
// a / b, failing on b == 0 as the division of the program does.
double Div(double a, double b);
// Square root, failing on a negative argument.
double Sqr(double x);
// Natural logarithm, failing on an argument of 0 or less.
double Log(double x);
// x ^ y, failing where the result is not a real number.
double Pow(double x, double y);

// ------------------------------------------------------- errors ignored

// Runs one statement with errors ignored: a Run_Error (or any std::exception)
// raised by it abandons it and nothing else happens. Returns true when it ran.
bool Try(const std::function<void()>& statement);

// Integer targets: 16-bit Integer and 32-bit Long of the program.
int16_t CInt(double v);
int32_t CLng(double v);

template <class T>
inline void Assign_Checked(T& target, double v) {
    if constexpr (std::is_same_v<T, int16_t>) target = CInt(v);
    else if constexpr (std::is_same_v<T, int32_t>) target = CLng(v);
    else if constexpr (std::is_same_v<T, int>) target = CLng(v);
    else target = static_cast<T>(Finite(v));
}

// target = expr(), unless expr fails or gives a value that is not finite (or
// does not fit an integer target): then the target keeps its earlier value.
template <class T, class F>
    requires std::is_invocable_v<F>
inline bool Set(T& target, F&& expr) {
    try {
        Assign_Checked(target, static_cast<double>(expr()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ------------------------------------------------------- locale and text

// The decimal and group separators of the user's locale. Tests switch them.
struct Number_Locale {
    QChar Decimal = QChar('.');
    QChar Group = QChar(',');
};
Number_Locale& Locale();
// Takes the separators from a locale: "," decimals in a decimal-comma locale,
// "." in every other one; the group separator is the locale's unless it would
// be taken for the decimal separator.
void Locale_From(const QLocale& locale);
// The same from the system locale (start-up).
void Locale_From_System();
// The locale whose day and month names printouts use: the user's (English until
// start-up reads it).
QLocale& Name_Locale();

// Text to Double by the locale's rules: blanks around, optional sign, digits
// with at most one locale decimal separator, optionally an exponent. Anything
// else raises Type mismatch.
double CDbl(const QString& s);
// The same for a view of a text (no copy of it is made).
double CDbl(QStringView s);
// A Double written back as text with the locale's decimal separator, no grouping,
// in the shortest form that reads back to the same value.
QString Str_Locale(double v);
// The shortest round-trip decimal text of v with "." in plain digits ("1.5",
// "100000000000000000000", "0.000000001"), never in powers of ten; the empty text
// for a value that is not a finite number (so for Str_Locale too).
QString Shortest(double v);

// A figure written with a point (a window's design text, an item of a list, a
// figure a table holds) as the user reads figures: with the locale's decimal
// separator. Only a text that is a figure alone (blanks around it, a sign, digits
// and one point) changes; any other text is returned as it is.
QString Figure_In_Locale(const QString& s);
// A caption as the user reads figures: every figure in it written with a point
// ("K1 (1.05 - 1.125)", "cc per 0.001 Deck", ".000 Duration --->") takes the
// locale's decimal separator. A figure is digits with one point and a digit
// after it, standing between blanks, brackets, signs or the ends of the text; a
// number with two points or more (a section or version number, "3.11.0"), a
// point that ends a sentence, and a figure inside a word or a file path keep
// their points.
QString Caption_In_Locale(const QString& s);

// Format(Value, Pattern) for number patterns: "0", "0.0##", ".000", "#.000000",
// "#,##0", "00" and the like. Rounds an exact decimal half away from zero. A value
// that is not a finite number gives the empty text: no box, report or file ever
// shows "inf" or "nan".
QString Format(double value, const QString& pattern);

// Int: the largest whole number not above x. Fix: x with its fraction dropped.
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }

// String helpers as the program uses them (1-based positions).
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
int InStr(const QString& s, const QString& what, int start = 1);
QString Trim(const QString& s);       // blanks only, as the program's Trim
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Space(int n);
// Val: the leading number of a text, 0 when there is none; "." decimals always.
double Val(const QString& s);

}  // namespace rt
