/*
 * Pins down how typed text becomes a number and how a number becomes the text of a box or report,
 * with the point or the comma as decimal separator. Num_Text gives the text in a normal form and
 * Num the double, both raising rt::Run_Error on text that is no number; Set reports that case
 * instead and keeps the old value. The separator is shared state, so it has to be set before a
 * conversion, and the expected strings hold just for that setting. The inverse trigonometric
 * functions and Cot are checked too.
 */
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <gtest/gtest.h>

#include <QLocale>

#include "common/input_box.h"
#include "common/number_text.h"
#include "test_support.h"

// Some tests end with the comma still in force and others expect the point from their first line,
// so they count on the base fixture to begin in point mode.
class Number_Text : public Fresh_Program {};

TEST_F(Number_Text, NumTextInPointAndCommaLocales) {
    EXPECT_EQ(Num_Text("3.25"), "3.25");
    EXPECT_EQ(Num_Text(" 7 "), "7");
    EXPECT_EQ(Num("-0.5"), -0.5);
    // Bad text is refused whole, not read as far as it goes: "3.2x" does not give 3.2, nor "1,234"
    // either 1 or 1234.
    for (const char* bad : {"", "-", ".", "12-", "1.2.3", "1,234", "3.2x", "abc", "1e5"})
        EXPECT_THROW(Num_Text(bad), rt::Run_Error) << bad;

    Use_Decimal_Comma(true);
    EXPECT_EQ(Num_Text("3.25"), "3,25");  // the first point becomes the comma
    EXPECT_EQ(Num_Text("3,25"), "3,25");
    EXPECT_EQ(Num("3.25"), 3.25);
    EXPECT_EQ(Num("3,25"), 3.25);
    EXPECT_THROW(Num_Text("1.2.3"), rt::Run_Error);  // later points stay and fail
    // With its first point made a comma this is "1,234,5", two separators, so a point is not
    // accepted as a group mark.
    EXPECT_THROW(Num_Text("1.234,5"), rt::Run_Error);
}

// The text of a number is plain digits at every size, so that it reads back
// through the reader that made it: a power of ten ("1e-09") is no number to it.
TEST_F(Number_Text, NumTextOfATinyOrHugeNumberReadsBack) {
    // A 1 and 308 zeros is 1e308, close to the top of a double (about 1.8e308); one more zero
    // would overflow.
    const QString digits_309 = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    for (const QString& typed : {QStringLiteral("0.000000001"), QStringLiteral("-0.000000001"), digits_309,
                                 QStringLiteral("100000000000000000000"), QStringLiteral("0.1")}) {
        const QString text = Num_Text(typed);
        EXPECT_EQ(text, typed);
        EXPECT_EQ(Num_Text(text), text);
        EXPECT_EQ(Num(text), rt::CDbl(typed)) << typed.toStdString();
    }
    Use_Decimal_Comma(true);
    EXPECT_EQ(Num_Text(QStringLiteral("0.000000001")), "0,000000001");
    EXPECT_EQ(Num(Num_Text(QStringLiteral("0.000000001"))), 1e-9);
}

// Num is the number Num_Text's text stands for, to the bit, in both separators
// (it takes the number read at once instead of writing and reading it again),
// and refuses what Num_Text refuses.
TEST_F(Number_Text, NumIsTheNumberOfNumText) {
    // Figures where a detour through text could lose something: the sign of "-0", the 17 digits of
    // 0.30000000000000004, 5e-321 below the normal range, and 9007199254740993 (2^53 + 1), which
    // no double holds exactly.
    const QStringList typed = {"4.125", " 3.875 ", "+2", "-0", "-0.0", "0.1", "123456789.123456789",
                               "0.30000000000000004", "1" + QString(308, QLatin1Char('0')), "0." + QString(320, QLatin1Char('0')) + "5",
                               "9007199254740993", ".5", "5."};
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (const QString& t : typed) {
            double via_text = 0;
            // Whether a figure reads is not fixed here, just that both ways agree on it; the
            // values are compared only when both succeeded.
            const bool text_reads = rt::Try([&] { via_text = rt::CDbl(Num_Text(t)); });
            double direct = 0;
            EXPECT_EQ(rt::Try([&] { direct = Num(t); }), text_reads) << t.toStdString();
            if (text_reads) {
                // -0.0 == 0.0 is true, so the comparison of values alone would miss a lost sign.
                EXPECT_EQ(std::signbit(direct), std::signbit(via_text)) << t.toStdString();
                EXPECT_EQ(direct, via_text) << t.toStdString();
            }
        }
        for (const char* bad : {"", "-", ".", "1.2.3", "3.2x", "1e5"}) EXPECT_THROW(Num(bad), rt::Run_Error) << bad;
    }
}

TEST_F(Number_Text, ReadingABoxKeepsThePreviousValueOnBadText) {
    rt::TextBox box("Text1");
    double bore = 4.0;
    box.setText("");
    EXPECT_FALSE(Set(bore, &box));
    box.setText("-");
    EXPECT_FALSE(Set(bore, &box));
    // One check after both refusals is enough: a write by either the empty box or the lone minus
    // would have replaced the 4.0.
    EXPECT_EQ(bore, 4.0);
    box.setText("4.125");
    EXPECT_TRUE(Set(bore, &box));
    EXPECT_EQ(bore, 4.125);
}

struct Fmt_Case {
    QString (*fn)(double);
    double value;
    const char* expected;
};

TEST_F(Number_Text, FormattersAndBoxFits) {
    // Fmt_Max8 cuts to 8 characters, sign and separator included, and does not round there:
    // 1234.56789 gives "1234.567", not "1234.568". A whole part longer than that stays complete
    // and loses only its fraction, as 123456789.5 shows.
    const Fmt_Case cases[] = {
        {Fmt_Value, 100, "100.0"},
        {Fmt_Value, 1.0 / 3, "0.33333"},
        {Fmt_Value, 1000.0 / 3, "333.3333"},
        {Fmt_Value, 2, "2.0"},
        {Fmt_Value, 99.999999, "100.0"},
        {Fmt_Value, -1234.123456, "-1234.12346"},  // negatives take five decimals
        {Fmt_Max8, 3.14159265, "3.141593"},
        {Fmt_Max8, 1234.56789, "1234.567"},
        {Fmt_Max8, 1234567.891, "1234567."},
        {Fmt_Max8, 123456789.5, "123456789"},
        {Fmt_Max8, -0.123456789, "-0.12345"},
        {Fmt_Max8, 4, "4.0"},
        {Fmt_Max11, 2, "2.000000000"},
        {Fmt_Max11, 12345.678, "12345.67800"},
        {Fmt_Max11, 123456789012.5, "123456789012"},
        {Fmt_P3, 0.5, ".500"},
        {Fmt_2Digit, 7, "07"},
        {Fmt_3Digit, 7, "007"},
        {Fmt_Thousands, 1234567, "1,234,567"},
        {Fmt_Dec8, 3.14159, "3.14159"},
        {Fmt_Dec11, 3.14159, "3.14159"},
        {Fmt_P1, 3.14159, "3.1"},
        {Fmt_P2, 3.14159, "3.14"},
        {Fmt_Dec2, 3.14159, "3.14"},
        {Fmt_Dec3, 3.14159, "3.142"},
        {Fmt_F4, 3.14159, "3.1416"},
        {Fmt_F5, 3.14159, "3.14159"},
        {Fmt_F7, 3.14159, "3.1415900"},
        {Fmt_F9, 3.14159, "3.141590000"},
        {Fmt_F11, 3.14159, "3.14159000000"},
        {Fmt_F12, 3.14159, "3.141590000000"},
        {Fmt_F0, 3.14159, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.value), QString(c.expected)) << c.value;
}

TEST_F(Number_Text, BoxFitsCutAtTheCommaInCommaMode) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(Fmt_Max8(3.14159265), "3,141593");
    // The comma is the eighth character and stays at the end, as the point does in point mode.
    EXPECT_EQ(Fmt_Max8(1234567.891), "1234567,");
    EXPECT_EQ(Fmt_Max8(123456789.5), "123456789");
    EXPECT_EQ(Fmt_Thousands(1234567), "1.234.567");
}

TEST_F(Number_Text, UnitLines) {
    // The "A" is a marker: Fmt_Unit_Line must leave it out and Cat_Unit_Line must put it in front.
    Shared.Report_Text = "A";
    EXPECT_EQ(Fmt_Unit_Line(2, " Inches"), "2.000000000 Inches\r\n");
    EXPECT_EQ(Cat_Unit_Line(2, " Inches"), "A2.000000000 Inches\r\n");
    EXPECT_EQ(Shared.Report_Text, "A");  // the caller stores it back
}

TEST_F(Number_Text, Trigonometry) {
    // The short literal matters: its half is about 1.6e-15 from M_PI / 2, some 7 steps of a double
    // at this size, and EXPECT_DOUBLE_EQ allows 4.
    EXPECT_DOUBLE_EQ(ArcSin(1), 3.14159265358979 / 2);
    EXPECT_DOUBLE_EQ(ArcSin(-1), -3.14159265358979 / 2);
    EXPECT_NEAR(ArcSin(0.5), M_PI / 6, 1e-12);
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_DOUBLE_EQ(ArcCos(-1), M_PI);
    EXPECT_DOUBLE_EQ(ArcCos(0), M_PI / 2);
    EXPECT_NEAR(Cot(M_PI / 4), 1.0, 1e-12);
    // The tangent of 0 is 0, so its reciprocal has to raise an error and not come back as
    // infinity.
    EXPECT_THROW(Cot(0), rt::Run_Error);
    EXPECT_THROW(ArcSin(1.5), rt::Run_Error);
    EXPECT_THROW(ArcCos(-1.01), rt::Run_Error);
}

// Locales whose own decimal separator is neither "." nor "," (Arabic, Persian:
// U+066B) work in decimal-point mode: boxes take ".", reading and writing use ".".
TEST_F(Number_Text, OtherSeparatorLocalesUseThePoint) {
    for (const char* name : {"ar_EG", "fa_IR"}) {
        const QLocale sys(QString::fromLatin1(name));
        // Stops the test if the locale data has another separator, since the rest would then prove
        // nothing about this case.
        ASSERT_EQ(sys.decimalPoint(), QString(QChar(0x066B))) << name;
        rt::Locale_From(sys);
        Shared.Decimal_Comma = 0;
        EXPECT_EQ(rt::Locale().Decimal, QChar('.')) << name;
        EXPECT_NE(rt::Locale().Group, QChar('.')) << name;

        int key = '.';
        Key_Decimal("12", key);
        EXPECT_EQ(key, '.') << name;  // the key filter lets the point through
        EXPECT_EQ(Num("12.5"), 12.5) << name;
        EXPECT_EQ(Num_Text(" 3.25 "), "3.25") << name;

        EXPECT_EQ(Fmt_Max8(123456789.5), "123456789") << name;  // no digit lost
        EXPECT_EQ(Fmt_Max8(1234.56789), "1234.567") << name;
        EXPECT_EQ(Fmt_Max11(12345.678), "12345.67800") << name;
        EXPECT_EQ(Fmt_P3(0.5), ".500") << name;
    }
    // A locale with a real decimal comma still gets it after the two above, and the closing en_US
    // leaves the runtime on the point.
    rt::Locale_From(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(rt::Locale().Decimal, QChar(','));
    EXPECT_EQ(rt::Locale().Group, QChar('.'));
    rt::Locale_From(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(rt::Locale().Decimal, QChar('.'));
}
