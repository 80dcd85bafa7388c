/*
 * Pins down the rt helpers for formatting, locale text, conversion, error handling and strings
 * against fixed expected results. The decimal separator is state shared by the tests, so those
 * that depend on it set it first, and those that switch to the comma put the point back at the
 * end. Failing conversions throw rt::Run_Error; Set, Try and Guard are then checked for absorbing
 * such errors, each in its own way.
 */
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "test_support.h"

using rt::Format;

// One row of the table below; `expected` is the text in a decimal-point locale.
struct Format_Case {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(Format, PatternsRoundAndPad) {
    Use_Decimal_Comma(false);
    // Rounding comes first, then optional zeros are dropped. 99.999999 under "0.0####" rounds at
    // five decimals to 100.00000, and the four # places vanish, leaving "100.0". Under ".0" no
    // digit is required before the point, so 0.04 becomes ".0".
    const Format_Case cases[] = {
        {3.14159, "#,##0", "3"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0", "-1,235"},
        {3.14159, "0.0#######", "3.14159"},
        {7, "00", "07"},
        {7, "000", "007"},
        {123, "00", "123"},
        {3.14159, ".0", "3.1"},
        {0.5, ".000", ".500"},
        {12.5, ".000", "12.500"},
        {0.04, ".0", ".0"},
        {3.14159, "0.0#", "3.14"},
        {3.0, "0.0#", "3.0"},
        {3.14159, "0.0000000", "3.1415900"},
        {3.14159, "0", "3"},
        {2.5, "0", "3"},        // an exact half goes away from zero
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2.68"},  // the decimal half, not the binary value below it
        {1.005, "0.00", "1.01"},
        {-0.004, "0.00", "0.00"},  // rounds to zero: no minus sign
        {-0.0, "0.0", "0.0"},
        {99.999999, "0.0####", "100.0"},
        {0.000001, "#.000000", ".000001"},
        {1e20, "0", "100000000000000000000"},
        {123.456, "0.0###", "123.456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), QString(c.expected)) << c.value << " " << c.pattern;
}

// Patterns are written with point and comma in their fixed roles in either locale; only the output
// swaps them.
TEST(Format, UsesTheLocaleSeparators) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(Format(3.25, "0.00"), "3,25");
    EXPECT_EQ(Format(1234567, "#,##0"), "1.234.567");
    EXPECT_EQ(Format(0.5, ".000"), ",500");
    Use_Decimal_Comma(false);
}

// A text that is a figure alone shows in the locale's separator; any other text
// (a name, a figure with more, a second point) is left as it is.
TEST(Text, FigureInLocale) {
    struct Case {
        const char* text;
        const char* comma;  // in a decimal-comma locale
    } const cases[] = {
        {"3.880", "3,880"}, {"-0.5", "-0,5"}, {".021", ",021"},   {" 4.5 ", " 4,5 "}, {"5.", "5,"},
        {"12", "12"},       {"1.2.3", "1.2.3"}, {"4.5mm", "4.5mm"}, {"v1.2", "v1.2"}, {".", "."},
        {"", ""},           {"1,5", "1,5"},   {"SG", "SG"},
    };
    // In the point locale each text must come back unchanged, so the table holds just the comma
    // form. Surrounding spaces survive, and a lone "." stays because it has no digit.
    for (const Case& c : cases) {
        Use_Decimal_Comma(false);
        EXPECT_EQ(rt::Figure_In_Locale(QString::fromLatin1(c.text)), QString::fromLatin1(c.text)) << c.text;
        Use_Decimal_Comma(true);
        EXPECT_EQ(rt::Figure_In_Locale(QString::fromLatin1(c.text)), QString::fromLatin1(c.comma)) << c.text;
    }
    Use_Decimal_Comma(false);
}

// The figures within a caption show in the locale's separator; section and
// version numbers, a point that ends a sentence, a figure inside a word or a
// path keep their points.
TEST(Text, CaptionInLocale) {
    // What stands around the point decides. In "4500-69.23%" the hyphen and percent sign do not
    // hinder the change, while a letter touching the figure, as in "4.5mm", or a second point, as
    // in "3.11.0", does.
    struct Case {
        const char* text;
        const char* comma;
    } const cases[] = {
        {"K1 (1.05 - 1.125)", "K1 (1,05 - 1,125)"},
        {"D3 (.58 - .62)", "D3 (,58 - ,62)"},
        {"cc per 0.001 Deck", "cc per 0,001 Deck"},
        {".000 Duration --->", ",000 Duration --->"},
        {"Base K-Y 5.5", "Base K-Y 5,5"},
        {"4500-69.23%", "4500-69,23%"},
        {"0.040", "0,040"},
        {"5.", "5,"},
        {"60 Ft G's 3.11.0", "60 Ft G's 3.11.0"},
        {"Version: 4.10.3 -- May 09, 2026", "Version: 4.10.3 -- May 09, 2026"},
        {"Use the 2nd gear. 3 more", "Use the 2nd gear. 3 more"},
        {"Est. Octane", "Est. Octane"},
        {"v1.2 and 4.5mm", "v1.2 and 4.5mm"},
        {"Parameter File -- /tmp/run_4.5/a.prm", "Parameter File -- /tmp/run_4.5/a.prm"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Use_Decimal_Comma(false);
        EXPECT_EQ(rt::Caption_In_Locale(QString::fromLatin1(c.text)), QString::fromLatin1(c.text)) << c.text;
        Use_Decimal_Comma(true);
        EXPECT_EQ(rt::Caption_In_Locale(QString::fromLatin1(c.text)), QString::fromLatin1(c.comma)) << c.text;
    }
    Use_Decimal_Comma(false);
}

TEST(Conversions, IntegerRoundingAndOverflow) {
    EXPECT_EQ(rt::CInt(2.5), 2);  // halves to even
    EXPECT_EQ(rt::CInt(3.5), 4);
    EXPECT_EQ(rt::CInt(-2.5), -2);
    EXPECT_EQ(rt::CInt(32767.4), 32767);
    EXPECT_THROW(rt::CInt(32767.5), rt::Run_Error);
    EXPECT_THROW(rt::CInt(-32769), rt::Run_Error);
    EXPECT_EQ(rt::CInt(-32768), -32768);
    EXPECT_EQ(rt::CLng(2147483647.0), 2147483647);
    EXPECT_THROW(rt::CLng(2147483648.0), rt::Run_Error);
    EXPECT_THROW(rt::CInt(std::numeric_limits<double>::quiet_NaN()), rt::Run_Error);
    EXPECT_EQ(rt::Int(-2.5), -3);
    EXPECT_EQ(rt::Fix(-2.5), -2);
}

// Set runs the callable and assigns only a usable result, returning whether it did. A thrown
// error, a NaN, an infinity or a value too large for the target leaves the old value in place.
TEST(ErrorsIgnored, FailingStatementKeepsTheTarget) {
    double target = 7;
    EXPECT_FALSE(rt::Set(target, [] { return rt::Div(1, 0); }));
    EXPECT_EQ(target, 7);
    EXPECT_FALSE(rt::Set(target, [] { return std::sqrt(-1.0); }));  // nan is refused
    EXPECT_EQ(target, 7);
    EXPECT_FALSE(rt::Set(target, [] { double zero = 0; return 1.0 / zero; }));  // inf is refused
    EXPECT_EQ(target, 7);
    EXPECT_FALSE(rt::Set(target, [] { return rt::Log(-1); }));
    EXPECT_FALSE(rt::Set(target, [] { return rt::CDbl("abc"); }));
    EXPECT_EQ(target, 7);
    EXPECT_TRUE(rt::Set(target, [] { return 2.5; }));
    EXPECT_EQ(target, 2.5);

    int16_t small = 3;
    EXPECT_FALSE(rt::Set(small, [] { return 40000.0; }));  // 16-bit overflow
    EXPECT_EQ(small, 3);
    // A 16-bit target takes a fraction rounded, here with the half going to the even 10.
    EXPECT_TRUE(rt::Set(small, [] { return 10.5; }));
    EXPECT_EQ(small, 10);

    // The next statement runs after a failed one.
    int ran = 0;
    // Try must swallow this error; if it got out, the test would end before the second statement.
    rt::Try([] { rt::Raise(rt::Err_Division_By_Zero); });
    rt::Try([&] { ran = 1; });
    EXPECT_EQ(ran, 1);
}

TEST(ErrorsIgnored, HandlerErrorsAreShownAndTheProgramGoesOn) {
    // Starting the script first makes the error dialog land in Script().shown, where it can be
    // counted and read.
    rt::Script().Start();
    bool after = false;
    rt::Guard([] { rt::Raise(rt::Err_Overflow); });
    after = true;
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].title, "TORVEL-Math-Formula-Calculator");
    EXPECT_TRUE(rt::Script().shown[0].text.contains("Overflow"));
    EXPECT_TRUE(after);
    rt::Script().Stop();
}

// CDbl accepts a text only if all of it, apart from outer spaces, is a number. Too large an
// exponent throws, but too small a one quietly gives 0. Val instead reads the number a text begins
// with, ignores the rest, and gives 0 where there is none.
TEST(Text, CDblIsStrict) {
    Use_Decimal_Comma(false);
    EXPECT_EQ(rt::CDbl(" 7 "), 7);
    EXPECT_EQ(rt::CDbl("-3.25"), -3.25);
    EXPECT_EQ(rt::CDbl(".5"), 0.5);
    EXPECT_EQ(rt::CDbl("1e3"), 1000);
    for (const char* bad : {"", "-", ".", "1.2.3", "12-", "1,234", "3x", "e5", "1e"})
        EXPECT_THROW(rt::CDbl(bad), rt::Run_Error) << bad;
    EXPECT_THROW(rt::CDbl("1e400"), rt::Run_Error);  // out of range is an overflow
    EXPECT_EQ(rt::CDbl("1e-400"), 0);
    EXPECT_EQ(rt::CDbl("+2"), 2);
    EXPECT_EQ(rt::Val("  12.5abc"), 12.5);
    EXPECT_EQ(rt::Val("abc"), 0);
}

// Positions count from 1, and 0 means not found. With a start of 3, InStr begins at the "b" of
// "a=b=c" yet still answers 4, counted from the beginning of the text. Asking Left for more
// characters than there are gives the whole text.
TEST(Text, StringHelpers) {
    EXPECT_EQ(rt::Mid("TORVEL", 2, 3), "ORV");
    EXPECT_EQ(rt::InStr("a=b=c", "="), 2);
    EXPECT_EQ(rt::InStr("a=b=c", "=", 3), 4);
    EXPECT_EQ(rt::InStr("abc", "x"), 0);
    EXPECT_EQ(rt::Trim("  a b  "), "a b");
    EXPECT_EQ(rt::Left("abc", 5), "abc");
    EXPECT_EQ(rt::Right("abc", 2), "bc");
    EXPECT_EQ(rt::Space(3), "   ");
}
