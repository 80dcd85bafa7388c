/*
 * Checks that the fast ways of writing numbers give the same text as the general formatter,
 * rt::Format with a pattern string. Except in the test that reads patterns into their fields, both
 * sides are computed while the test runs, so these tests prove agreement, and a change in a
 * reference function moves the expected text with it. Awkward_Values feeds these comparisons,
 * first for parsed patterns, then for the named Fmt_ functions, then for Number_Line and the
 * record lines built from the Shared tables. The locale is set before each round of comparisons,
 * because both sides must be written under the same separator.
 */
#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "paramfile/param_lines.h"
#include "paramfile/records.h"
#include "runtime/number_pattern.h"
#include "runtime/vb.h"
#include "test_support.h"

namespace {
namespace test_number_pattern {

// Values where a formatter goes wrong: signs of zero, decimal halves at every
// place, carries through nines, the edges of the whole-number way, the smallest
// and largest doubles, and what is no finite number.
std::vector<double> Awkward_Values() {
    // Some literals sit where doubles run out of digits. 4503599627370495.5 is 2^52 - 0.5, the
    // largest double that still has a fraction, and 9007199254740993.0 is 2^53 + 1, which no
    // double holds, so it is stored as 9007199254740992. Tests also pick values by position, so
    // reordering the list changes which figures they see.
    std::vector<double> v = {0.0, -0.0, 5e-324, -5e-324, 1e-300, 2.2250738585072014e-308, 1e-20, 4e-6, 5e-6, -5e-6,
                             0.5, 1.5, 2.5, -2.5, 0.05, 0.15, 0.25, 0.35, -0.45, 0.005, 0.0005, 0.00005, 0.000005,
                             0.0000005, 1.00005, 99.99995, 99.999995, 99.9999, 100.0, 100.00005, 123.45675, 2.675,
                             1.005, 9.99999, 9.999995, 0.999995, 0.9999995, 999999.5, 0.1 + 0.2, 1.0 / 3, -2.0 / 3,
                             1000, -1000, 1, -1, 7, 12.5, 5252, 10600, 1e14, 999999999999999.0, 999999999999999.5,
                             -999999999999999.0, 1e15, 1e15 + 1, 1e15 + 0.5, 123456789012345.67, 4503599627370495.5,
                             9007199254740993.0, 1e16, 1e22, 1.7976931348623157e308, -1.7976931348623157e308, 1e300,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // Decimal halves and their neighbours at each place, and values spread over
    // every magnitude, from a fixed seed.
    for (int places = 0; places <= 12; ++places) {
        const double scale = std::pow(10.0, places);
        for (double m : {0.5, 1.5, 12.5, 99.5, 12345.5, 999.5}) {
            // The quotient ends in a 5 one place beyond `places`: for places = 2, 12345.5 / 100 =
            // 123.455, a tie for a two-decimal pattern. Many such quotients have no exact double,
            // so the stored value lies slightly off the decimal half.
            const double half = m / scale;
            v.push_back(half);
            v.push_back(-half);
            // The next doubles below and above the half, one representable step away, show whether
            // rounding near a tie goes the same way in both formatters.
            v.push_back(std::nextafter(half, 0.0));
            v.push_back(std::nextafter(half, 1e300));
        }
    }
    // The engine's sequence for a seed is fixed by the C++ standard, but the distributions'
    // results are not, so another standard library may yield other values. On one build the list
    // is the same in each run, which makes a failure repeatable.
    std::mt19937_64 random(49);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 17);
    std::uniform_int_distribution<int64_t> whole(-2000000, 2000000);
    for (int i = 0; i < 4000; ++i) {
        v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        // i % 8 runs the divisor from 1 to 10^7, giving up to seven decimals: 1234567 drawn at i =
        // 3 becomes 1234.567.
        v.push_back(double(whole(random)) / std::pow(10.0, i % 8));  // figures of a few decimals
    }
    return v;
}

// The forms differ in what they demand: ".0" has no digit before the point, "#,##0" groups
// thousands, and "0." has a point with no decimals after it. A pattern missing here is not
// compared by SameTextAsTheGeneralFormatter.
const char* const Patterns[] = {"0",       "00",          "000",          ".0",         ".00",
                                ".000",    "0.0#",        "0.0##",        "0.0###",     "0.0####",
                                "0.0#####", "0.0#######", "0.0##########", "0.00",      "0.0000",
                                "0.00000", "0.0000000",   "0.000000000",  "0.00000000000", "0.000000000000",
                                "#.000000", "#,##0",      "0."};

class Number_Pattern_Test : public Fresh_Program {};

TEST_F(Number_Pattern_Test, ReadsPatternsAsFormatDoes) {
    struct Case {
        const char* text;
        int min_int, min_frac, max_frac;
        bool dot, grouping;
    };
    // Zeros count as required digits and # as optional ones. "0.0####" has one zero after the
    // point and four #, so Min_Frac is 1 and Max_Frac 5. In "#,##0" the comma sets Grouping and
    // only the zero counts, so Min_Int is 1.
    for (const Case& c : {Case{"0", 1, 0, 0, false, false}, Case{".000", 0, 3, 3, true, false},
                          Case{"0.0####", 1, 1, 5, true, false}, Case{"#,##0", 1, 0, 0, false, true},
                          Case{"#.000000", 0, 6, 6, true, false}, Case{"000", 3, 0, 0, false, false}}) {
        const rt::Number_Pattern p = rt::Number_Pattern::Of(c.text);
        EXPECT_EQ(p.Min_Int, c.min_int) << c.text;
        EXPECT_EQ(p.Min_Frac, c.min_frac) << c.text;
        EXPECT_EQ(p.Max_Frac, c.max_frac) << c.text;
        EXPECT_EQ(p.Dot, c.dot) << c.text;
        EXPECT_EQ(p.Grouping, c.grouping) << c.text;
    }
}

// The pattern read once writes what the general formatter writes, for every
// pattern the program uses, in point and comma locales.
TEST_F(Number_Pattern_Test, SameTextAsTheGeneralFormatter) {
    const std::vector<double> values = Awkward_Values();
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        // Counts mismatches of both fast ways within one locale. The count goes on past 20 while
        // the messages stop, so a broad failure stays readable and the final check still reports
        // its full extent.
        int differences = 0;
        for (const char* text : Patterns) {
            const rt::Number_Pattern p = rt::Number_Pattern::Of(text);
            const QString pattern = QString::fromLatin1(text);
            for (double v : values) {
                const QString expected = rt::Format(v, pattern);
                const QString fast = rt::Format(v, p);
                if (fast != expected && ++differences <= 20)
                    ADD_FAILURE() << text << " " << v << (comma ? " comma" : " point") << ": "
                                  << fast.toStdString() << " instead of " << expected.toStdString();
                // Format_To is compared only for patterns that report Plain(). It is handed the
                // separator as an argument, so it must match the locale set above, and its text is
                // taken by the returned length, without relying on a closing null.
                if (p.Plain()) {
                    char out[rt::Format_To_Max];
                    const int n = rt::Format_To(out, v, p, comma ? ',' : '.');
                    if (QString::fromLatin1(out, n) != expected && ++differences <= 20)
                        ADD_FAILURE() << "Format_To " << text << " " << v;
                }
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

// The named formatters use the patterns their names promise.
TEST_F(Number_Pattern_Test, FormattersKeepTheirPatterns) {
    struct Formatter {
        QString (*f)(double);
        const char* pattern;
    };
    const Formatter formatters[] = {
        {Fmt_Dec8, "0.0#######"},   {Fmt_Dec11, "0.0##########"}, {Fmt_2Digit, "00"},        {Fmt_3Digit, "000"},
        {Fmt_P1, ".0"},             {Fmt_P2, ".00"},              {Fmt_Dec2, "0.0#"},        {Fmt_P3, ".000"},
        {Fmt_Dec3, "0.0##"},        {Fmt_F4, "0.0000"},           {Fmt_F5, "0.00000"},       {Fmt_F7, "0.0000000"},
        {Fmt_F9, "0.000000000"},    {Fmt_F11, "0.00000000000"},   {Fmt_F12, "0.000000000000"}, {Fmt_F0, "0"},
        {Fmt_Thousands, "#,##0"},
    };
    const std::vector<double> values = Awkward_Values();
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        // Every seventh value keeps the run short across the formatters. ASSERT_EQ ends the whole
        // test at the first mismatch, so later formatters and the comma locale are then not tried.
        for (const Formatter& f : formatters)
            for (size_t i = 0; i < values.size(); i += 7)
                ASSERT_EQ(f.f(values[i]), rt::Format(values[i], QString::fromLatin1(f.pattern)))
                    << f.pattern << " " << values[i];
        for (double v : values)
            ASSERT_EQ(Fmt_Value(v), rt::Format(v, QString::fromLatin1(v < 100 ? "0.0####" : "0.0###"))) << v;
    }
}

// A line built on characters holds what the QString formatters write, also when
// the decimal-comma switch and the locale disagree (the box cut then finds no
// separator).
TEST_F(Number_Pattern_Test, NumberLineWritesAsTheFormatters) {
    const std::vector<double> values = Awkward_Values();
    struct Mode {
        bool locale_comma;
        int16_t switch_comma;
    };
    for (const Mode m : {Mode{false, 0}, Mode{true, 1}, Mode{false, 1}, Mode{true, 0}}) {
        Use_Decimal_Comma(m.locale_comma);
        // Set after Use_Decimal_Comma so that the mode's own switch value stands, whatever that
        // call leaves there. Two of the four modes make switch and locale disagree.
        Shared.Decimal_Comma = m.switch_comma;
        ASSERT_TRUE(Number_Line::Usable());
        for (double v : values) {
            Number_Line line("key = ");
            line.F0(v);
            line.Add(' ');
            line.Dec2(v);
            line.Add(' ');
            line.Value(v);
            line.Add(' ');
            line.Max8(v);
            ASSERT_EQ(line.Text(), QStringLiteral("key = ") + Fmt_F0(v) + ' ' + Fmt_Dec2(v) + ' ' + Fmt_Value(v) + ' ' +
                                       Fmt_Max8(v))
                << v << " locale comma " << m.locale_comma << " switch " << m.switch_comma;
        }
    }
}

// The writer's record lines hold what the QString formatters write for them (a
// field that is no finite number is written as 0).
TEST_F(Number_Pattern_Test, RecordLinesAsTheFormattersWriteThem) {
    const std::vector<double> values = Awkward_Values();
    // Each row starts 7 values after the one before, and k picks the field: row 2, field 3 reads
    // values[17]. The modulo wraps the index, so the tables may have more rows than the list can
    // fill.
    auto at = [&](int row, size_t k) { return values[(size_t(row) * 7 + k) % values.size()]; };
    for (int i = 0; i < pf::Table_Rows; ++i) {
        const size_t r = size_t(i);
        Shared.Accel_RPM[r] = at(i, 0);
        Shared.Accel_Torque[r] = at(i, 1);
        // Every third row has no Accel_Fuel figure while its other fuel fields keep theirs. In row
        // 0 BSFC is -5e-324, tiny but not zero, so the row must still carry all five.
        Shared.Accel_Fuel[r] = i % 3 == 0 ? 0.0 : at(i, 2);
        Shared.Accel_BSFC[r] = at(i, 3);
        Shared.Accel_AF[r] = at(i, 4);
        Shared.Accel_SCFM[r] = at(i, 5);
        Shared.Accel_BSAC[r] = at(i, 6);
        Shared.Road_HP_MPH[r] = at(i, 2);
        Shared.Road_HP_MPH_Time[r] = at(i, 3);
        Shared.Road_HP_RPM[r] = at(i, 4);
        Shared.Road_HP_RPM_Time[r] = at(i, 5);
    }
    // Applied before the any-fuel check as well, so a row whose fuel fields are zero, NaN or
    // infinite counts as having none.
    auto field = [](double v) { return std::isfinite(v) ? v : 0.0; };
    for (bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (int i = 0; i < pf::Table_Rows; ++i) {
            const size_t r = size_t(i);
            // Each field in its usual form where that reads back to the figure, else
            // with the fewest digits that do.
            const auto f = [&](double v, QString (*usual)(double)) { return pf::File_Figure(field(v), usual); };
            QString torque = QStringLiteral("Acceleration = ") + f(Shared.Accel_RPM[r], Fmt_F0) + ' ' +
                             f(Shared.Accel_Torque[r], Fmt_Dec2);
            // A row with any fuel figure carries them all.
            const std::vector<double> fuel = {Shared.Accel_Fuel[r], Shared.Accel_BSFC[r], Shared.Accel_AF[r],
                                              Shared.Accel_SCFM[r], Shared.Accel_BSAC[r]};
            if (std::any_of(fuel.begin(), fuel.end(), [&](double v) { return field(v) != 0; }))
                for (double v : fuel) torque += ' ' + f(v, Fmt_Value);
            ASSERT_EQ(pf::Torque_Record_Line(i), torque) << i;
            ASSERT_EQ(pf::Road_MPH_Record_Line(i), QStringLiteral("Road HP = ") + f(Shared.Road_HP_MPH[r], Fmt_Max8) +
                                                        ' ' + f(Shared.Road_HP_MPH_Time[r], Fmt_Max8))
                << i;
            // The capital O in "ROad HP" is part of the expected text. These lines otherwise have
            // the same form as the "Road HP" ones, so only that letter's case tells the two kinds
            // of record apart.
            ASSERT_EQ(pf::Road_RPM_Record_Line(i), QStringLiteral("ROad HP = ") + f(Shared.Road_HP_RPM[r], Fmt_Max8) +
                                                        ' ' + f(Shared.Road_HP_RPM_Time[r], Fmt_Max8))
                << i;
        }
    }
}

}  // namespace test_number_pattern
}  // namespace
