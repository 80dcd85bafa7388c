// The equivalence charts: golden texts of the chart families, every chart's size
// and first and last rows, worked rows and rows computed from the factors.
//
// The golden files in tests/data/tools/ are the charts as built; after a change
// that is meant to alter a chart, check the new text by eye and rewrite them with
//   TORVEL_WRITE_CHART_FIXTURES=1 ./torvel_tests --gtest_filter='Equivalence_Charts.Golden*'
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "runtime/files.h"
#include "runtime/vb.h"
#include "test_support.h"
#include "tools/equivalence_charts.h"

namespace {

using charts::Chart_Text;

// Each test gets a newly built set of tables and reads a chart as text, either whole through
// Chart_Text or line by line through Lines. The expected values are worked out independently:
// saved files, rows written out by hand, and figures recomputed from the factors. Header lines
// come first, so a body row's index is the header's line count plus its row number less one.
class Equivalence_Charts : public Fresh_Program {
protected:
    // The base set-up must run first: it resets the program and puts the locale to a point, so the
    // tables and the charts printed from them don't depend on the test that ran before.
    void SetUp() override {
        Fresh_Program::SetUp();
        tables = charts::Build_Chart_Tables();
    }
    charts::Chart_Tables tables;
    // Gives the chart of this button as lines without their CR LF. The text after the last CR LF
    // splits off as an empty entry, which is removed so that size() is the number of printed lines
    // and last() is the last body row.
    QStringList Lines(int button) {
        QStringList l = Chart_Text(button, tables).split("\r\n");
        EXPECT_EQ(l.last(), "") << button;  // every line ends with CR LF
        l.removeLast();
        return l;
    }
};

// Compares whole charts byte for byte, so blanks, line ends and heading markers count as much as
// the figures.
TEST_F(Equivalence_Charts, GoldenTexts) {
    // One stepped chart per cell family, the fraction chart, the all-drill chart, the metric tap chart.
    for (int button : {4, 5, 12, 25, 27, 1, 30, 20}) {
        const QString path = QStringLiteral(TORVEL_TEST_DATA "/tools/chart_%1.txt").arg(button);
        const QByteArray built = Chart_Text(button, tables).toLatin1();
        // The variable need only be set, whatever its value. The chart is then written over its
        // golden file and the comparison is skipped, so such a run passes once the files are
        // written and proves nothing about the charts. Write_File_Whole returns a value only when
        // it failed.
        if (qEnvironmentVariableIsSet("TORVEL_WRITE_CHART_FIXTURES")) {
            ASSERT_FALSE(rt::Write_File_Whole(path, built).has_value()) << path.toStdString();
            continue;
        }
        const auto golden = rt::Read_File(path);
        // A golden file that can't be read ends the test here, before its contents are taken; a
        // mere difference lets the remaining charts be compared too.
        ASSERT_TRUE(golden.has_value()) << path.toStdString();
        EXPECT_EQ(built, *golden) << "chart " << button;
    }
}

// What is pinned for one chart. Lines are counted from 0, so the number of header lines is also
// the index of the first body row. The two row texts are compared as they stand, leading and
// trailing blanks included.
struct Chart_Size {
    int button;
    int lines;
    int header;  // header lines before the first body row
    const char* first;
    const char* last;
};

// One row per button, 1 to 32. In a stepped chart the body rows times four give the count of
// values: button 7 has 34 - 4 = 30 rows, so row 1 lists 1, 31, 61 and 91, and row 30 ends at 120.
// Button 30 has 175 - 5 = 170 rows, which is 80 number drills, 26 letter drills and 64 fractions.
const Chart_Size Chart_Sizes[] = {
        {1, 36, 4, "  1/64    .015625     .396875    |    33/64    .515625   13.096875",
         "   1/2    .500000   12.700000    |      1     1.000000   25.400000"},
        {2, 24, 4, "      01     0.2280  |  21     0.1590  |  41     0.0960  |   61     0.0390",
         "      20     0.1610  |  40     0.0980  |  60     0.0400  |   80     0.0135"},
        {3, 17, 4, "             A      0.2340       |       N      0.3020",
         "             M      0.2950       |       Z      0.4130"},
        {4, 29, 4, "      .001    .0254  |  .026    .6604  |  .051   1.2954  |  .076   1.9304",
         "      .025    .6350  |  .050   1.2700  |  .075   1.9050  |  .100   2.5400"},
        {5, 29, 4, "      .01      .254  |  .26        6.604  |  .51       12.954  |  .76    19.304",
         "      .25     6.350  |  .50       12.700  |  .75       19.050  | 1.00    25.400"},
        {6, 29, 4, "      0.1      2.54  |  2.6     66.04  |  5.1    129.54  |  7.6    193.04",
         "      2.5     63.50  |  5.0    127.00  |  7.5    190.50  | 10.0    254.00"},
        {7, 34, 4, "       1       25.4  |  31      787.4  |  61     1549.4  |  91     2311.4",
         "      30      762.0  |  60     1524.0  |  90     2286.0  | 120     3048.0"},
        {8, 29, 4, "      .001  .000039  |  .026  .001024  |  .051  .002008  | .076  .002992",
         "      .025  .000984  |  .050  .001969  |  .075  .002953  | .100  .003937"},
        {9, 29, 4, "      .01   .000394  |  .26   .010236  |  .51   .020079  |  .76   .029921",
         "      .25   .009843  |  .50   .019685  |  .75   .029528  | 1.00   .039370"},
        {10, 29, 4, "      0.1   .003937  |  2.6   .102362  |  5.1   .200787  |  7.6   .299213",
         "      2.5   .098425  |  5.0   .196850  |  7.5   .295276  | 10.0   .393701"},
        {11, 29, 4, "        1   .039370  |  26  1.023622  |  51  2.007874  |  76   2.992126",
         "       25   .984252  |  50  1.968504  |  75  2.952756  | 100   3.937008"},
        {12, 34, 4, "       10   0.39370  | 310   12.20472  | 610   24.01575  |  910  35.82677",
         "      300  11.81102  | 600   23.62205  | 900   35.43307  | 1200  47.24409"},
        {13, 29, 4, "      0.1   0.68948  |  2.6  17.92637  |  5.1  35.16326  |  7.6  52.40016",
         "      2.5  17.23689  |  5.0  34.47379  |  7.5  51.71068  | 10.0  68.94757"},
        {14, 34, 4, "       1    6.89476  |  31  213.73748  |  61  420.58019  |  91  627.42291",
         "      30  206.84272  |  60  413.68544  |  90  620.52816  | 120  827.37087"},
        {15, 29, 4, "      0.1   .014504  |  2.6   .377098  |  5.1   .739692  |  7.6  1.102287",
         "      2.5   .362594  |  5.0   .725189  |  7.5  1.087783  | 10.0  1.450377"},
        {16, 29, 4, "       1    .145038  |  26   3.770981  |  51   7.396925  |  76 11.022868",
         "      25   3.625943  |  50   7.251887  |  75  10.877830  | 100 14.503774"},
        {17, 34, 4, "       10   1.45038  |  310  44.96170  |  610   88.4730  |  910 131.9843",
         "      300  43.51132  |  600  87.02264  |  900  130.5340  | 1200 174.0453"},
        {18, 44, 6, "                               |    0000    160      3/64",
         "     4        4      3-3/4     |"},
        {19, 19, 5, "          1/16    27         C        5/16",
         "          4        8     4-15/64     4-1/2"},
        {20, 32, 5, "  M1    0.25     0.75  |  M10   1.5      8.50  |   M22   1.5     20.50",
         "  M9    1        8.00  |  M22   2       20.00  |                      "},
        {21, 29, 4, "       1     1.3558  |  26    35.2513  |  51    69.1467  |  76  103.0422",
         "      25    33.8955  |  50    67.7909  |  75   101.6864  | 100  135.5818"},
        {22, 29, 4, "       10    13.558  |  260   352.513  |  510   691.467  |  760  1030.422",
         "      250   338.955  |  500   677.909  |  750  1016.863  | 1000  1355.818"},
        {23, 29, 4, "       1      .7376  |  26    19.1766  |  51    37.6157  |  76   56.0547",
         "      25    18.4391  |  50    36.8781  |  75    55.3172  | 100   73.7562"},
        {24, 29, 4, "       10     7.376  |  260   191.766  |  510   376.157  |  760   560.547",
         "      250   184.391  |  500   368.781  |  750   553.172  | 1000   737.562"},
        {25, 29, 4, "      .01    .283495 |  .26   7.370876 |  .51  14.458257 | .76  21.545637",
         "      .25   7.087381 |  .50  14.174762 |  .75  21.262142 | 1.00  28.349523"},
        {26, 29, 4, "       1     28.350  |  26    737.088  |  51   1445.826  |  76   2154.564",
         "      25    708.738  |  50   1417.476  |  75   2126.214  | 100   2834.952"},
        {27, 29, 4, "       .10   .003527 | 2.60    .091712 | 5.10    .179897 | 7.60   .268082",
         "      2.50   .088185 | 5.00    .176370 | 7.50    .264555 | 10.00   .352740"},
        {28, 29, 4, "       1    0.03527  |  26    0.91712  |  51    1.79897  |  76    2.68082",
         "      25    0.88185  |  50    1.76370  |  75    2.64555  | 100    3.52740"},
        {29, 29, 4, "       10     .3527  |  260     9.171  |  510    17.990  |  760    26.808",
         "      250    8.8185  |  500    17.637  |  750    26.455  | 1000    35.274"},
        {30, 175, 5, "          80      0.0135         .342900",
         "           1      1.000000     25.400000"},
        {31, 32, 2, "Carbon Steels",
         "   94XX                                       XXLXX"},
        {32, 26, 5, "         -2  |            |   1/8       5/16-24",
         "        -72  |            |  4-1/2             "},
};

TEST_F(Equivalence_Charts, EveryChartsSizeAndFirstAndLastRows) {
    for (const Chart_Size& c : Chart_Sizes) {
        const QStringList l = Lines(c.button);
        // Must stop the test on a mismatch, since the checks below index the list up to c.lines.
        ASSERT_EQ(l.size(), c.lines) << c.button;
        EXPECT_EQ(l[c.header], c.first) << c.button;
        EXPECT_EQ(l.last(), c.last) << c.button;
        // The header lines end with the heading marker (the rule of the fixed
        // charts excepted); no body line carries a marker.
        for (int i = 0; i < c.lines; ++i) {
            // Any of the three characters at a line's end counts as a marker. The result is used
            // for body rows only; the markers of the first two header lines are checked after the
            // loop.
            const bool marked = l[i].endsWith('_') || l[i].endsWith('^') || l[i].endsWith('~');
            if (i >= c.header) {
                EXPECT_FALSE(marked) << c.button << ": " << l[i].toStdString();
            }
        }
        EXPECT_TRUE(l[0].endsWith('_')) << c.button;
        // The second line is blank on paper but still carries the marker, so it isn't an empty
        // string.
        EXPECT_EQ(l[1], "_") << c.button;
    }
    // Keeps the table complete: a chart dropped from it would otherwise go unchecked without a
    // failure.
    EXPECT_EQ(sizeof(Chart_Sizes) / sizeof(Chart_Sizes[0]), 32u);
    // A button number past the last chart gives an empty text.
    EXPECT_TRUE(Chart_Text(33, tables).isEmpty());
}

// Checks the figures of chosen rows apart from their spacing. In chart 25, for example, .26 times
// 28.349523 is 7.37087598, printed as 7.370876.
TEST_F(Equivalence_Charts, WorkedRows) {
    struct Row {
        int button, k;
        const char* cells;
    };
    // The cells of a row with the spaces squeezed out and the pairs parted by bars.
    const Row rows[] = {
        {4, 1, ".001 .0254 | .026 .6604 | .051 1.2954 | .076 1.9304"},
        {4, 25, ".025 .6350 | .050 1.2700 | .075 1.9050 | .100 2.5400"},
        {12, 1, "10 0.39370 | 310 12.20472 | 610 24.01575 | 910 35.82677"},
        {12, 30, "300 11.81102 | 600 23.62205 | 900 35.43307 | 1200 47.24409"},
        {25, 1, ".01 .283495 | .26 7.370876 | .51 14.458257 | .76 21.545637"},
        {25, 25, ".25 7.087381 | .50 14.174762 | .75 21.262142 | 1.00 28.349523"},
        {27, 25, "2.50 .088185 | 5.00 .176370 | 7.50 .264555 | 10.00 .352740"},
    };
    for (const Row& r : rows) {
        // The charts used here have four header lines, at indexes 0 to 3, so row k, counted from
        // 1, stands at index 3 + k.
        const QString line = Lines(r.button)[3 + r.k];
        EXPECT_EQ(line.simplified(), r.cells) << r.button << " row " << r.k;
    }
    // Cells longer than their width push the line right instead of being cut.
    const QString last27 = Lines(27).last();
    // In this last row 10.00 takes five characters where 7.60 in the first row takes four, so the
    // figure after it ends one character further right. The full text must survive.
    EXPECT_TRUE(last27.contains(" | 10.00   .352740"));
    // The second and third bars of Command5 stand 3 and 6 characters right of the heading's.
    const QStringList five = Lines(5);
    const QString& heading = five[2];
    const QString& row = five[4];
    // Position of the nth bar in a line, counted from 1. Starting at -1 makes the first search
    // begin at character 0, and each later one just past the bar found before.
    auto bar = [](const QString& s, int n) {
        int at = -1;
        for (int i = 0; i < n; ++i) at = int(s.indexOf('|', at + 1));
        return at;
    };
    EXPECT_EQ(bar(row, 1), bar(heading, 1));
    EXPECT_EQ(bar(row, 2), bar(heading, 2) + 3);
    EXPECT_EQ(bar(row, 3), bar(heading, 3) + 6);
}

// Recomputes rows from the step and the factor, so a wrong factor, step or rounding shows up even
// in rows that no text pins.
TEST_F(Equivalence_Charts, RowsComputedFromTheFactors) {
    // Row k, pair j lists v = k s + (j - 1) N s and v times or over the factor.
    struct Check {
        int button;
        double step, factor;
        bool divide;
        int rows, decimals;
    };
    const Check checks[] = {
        {6, 0.1, 25.4, false, 25, 2},        {10, 0.1, 25.4, true, 25, 6},  {14, 1, 6.89475729, false, 30, 5},
        {16, 1, 6.89475729, true, 25, 6},    {22, 10, 1.355818, false, 25, 3}, {24, 10, 1.355818, true, 25, 3},
        {26, 1, 28.349523, false, 25, 3},    {28, 1, 28.349523, true, 25, 5},
    };
    for (const Check& c : checks) {
        const QStringList l = Lines(c.button);
        ASSERT_EQ(l.size(), 4 + c.rows) << c.button;
        // The first row, one from the middle and the last are enough to catch a wrong start, step
        // or end.
        for (int k : {1, 7, c.rows}) {
            // Squeezing the blanks and dropping the bars leaves four pairs, eight cells in all: a
            // value at each even index and its converted figure after it.
            const QStringList cells = l[3 + k].simplified().remove(" |").split(' ');
            ASSERT_EQ(cells.size(), 8) << c.button << " " << k;
            for (int j = 0; j < 4; ++j) {
                // Here j counts from 0. In chart 6, k = 1 and j = 1 give (1 + 25) * 0.1 = 2.6, and
                // 2.6 * 25.4 = 66.04, the second pair of its first row.
                const double v = (k + j * c.rows) * c.step;
                const double want = c.divide ? v / c.factor : v * c.factor;
                EXPECT_NEAR(cells[2 * j].toDouble(), v, 1e-9) << c.button << " " << k;
                // A printed figure may differ from the exact one by half a unit of its last
                // decimal, 0.005 for two decimals. The extra 1e-12 allows for binary rounding when
                // a figure falls right on that limit.
                EXPECT_NEAR(cells[2 * j + 1].toDouble(), want, 0.5 * std::pow(10.0, -c.decimals) + 1e-12)
                    << c.button << " " << k << " " << j;
            }
        }
    }
}

// Each of these charts must count evenly from its first value through all four columns.
TEST_F(Equivalence_Charts, EveryStepListsFourNValuesWithoutGapOrRepeat) {
    for (int button : {4, 5, 6, 8, 9, 10, 13, 15, 25, 27}) {
        const QStringList l = Lines(button);
        const int n = int(l.size()) - 4;
        QList<double> values;
        // The column is the outer loop, so values are gathered down one column and then down the
        // next, the order in which they should rise.
        for (int j = 0; j < 4; ++j)
            for (int k = 1; k <= n; ++k) values << l[3 + k].simplified().remove(" |").split(' ')[2 * j].toDouble();
        // The first value doubles as the step. Value i must then be i + 1 steps: in chart 4 the
        // values run from .001 to 100 * .001 = .100, and one gap or repeat would put every later
        // value off.
        const double step = values[0];
        for (int i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], (i + 1) * step, 1e-9) << button << " " << i;
    }
}

TEST_F(Equivalence_Charts, FractionAndDrillTables) {
    // Index k holds k/64 in lowest terms, padded to five characters: 8/64 becomes 1/8 and 36/64
    // becomes 9/16. The equal width keeps the chart columns aligned.
    EXPECT_EQ(tables.Fraction_Text[0], "  0  ");
    EXPECT_EQ(tables.Fraction_Text[1], "1/64 ");
    EXPECT_EQ(tables.Fraction_Text[8], " 1/8 ");
    EXPECT_EQ(tables.Fraction_Text[11], "11/64");
    EXPECT_EQ(tables.Fraction_Text[36], "9/16 ");
    EXPECT_EQ(tables.Fraction_Text[60], "15/16");
    EXPECT_EQ(tables.Fraction_Text[64], "  1  ");
    for (int k = 0; k <= 64; ++k) EXPECT_EQ(tables.Fraction_Text[size_t(k)].size(), 5) << k;
    // The values start one place earlier than the texts: Fraction_Value[7] is 0.125 and belongs to
    // Fraction_Text[8]. Sixty-fourths are exact in binary, so plain equality holds.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(tables.Fraction_Value[size_t(i)], (i + 1) / 64.0);
    // The drill sizes are held as text and indexed from 1, by drill number or by the letter's
    // place in the alphabet: 5 is E, 26 is Z.
    EXPECT_EQ(tables.Number_Drill_Size[1], "0.2280");
    EXPECT_EQ(tables.Number_Drill_Size[80], "0.0135");
    EXPECT_EQ(tables.Letter_Drill_Size[5], "0.2500");
    EXPECT_EQ(tables.Letter_Drill_Size[26], "0.4130");
    // The number drills grow smaller with their number, the letters larger.
    for (int n = 2; n <= 80; ++n) EXPECT_LT(rt::Val(tables.Number_Drill_Size[size_t(n)]), rt::Val(tables.Number_Drill_Size[size_t(n - 1)]));
    for (int i = 2; i <= 26; ++i) EXPECT_GT(rt::Val(tables.Letter_Drill_Size[size_t(i)]), rt::Val(tables.Letter_Drill_Size[size_t(i - 1)]));

    const QStringList all = Lines(30);
    EXPECT_EQ(all[5].simplified(), "80 0.0135 .342900");
    EXPECT_EQ(all[6].simplified(), "79 0.0145 .368300");
    // The chart merges the three lists by size, so 1/64, being .015625, falls between drill 79 at
    // 0.0145 and drill 78 at 0.0160.
    EXPECT_EQ(all[7].simplified(), "1/64 .015625 .396875");
    EXPECT_EQ(all[8].simplified(), "78 0.0160 .406400");
    // E (0.2500) follows the 1/4 row; #1 comes before 15/64, Z before 27/64.
    const int quarter = int(all.indexOf(QRegularExpression("^ +1/4 .*")));
    // A search that finds nothing gives -1, and the next check would then look at the first
    // heading line instead of a drill row.
    ASSERT_GT(quarter, 0);
    // Both sizes are exactly 0.25, so this pins how a tie is ordered: the fraction first, then the
    // letter drill.
    EXPECT_EQ(all[quarter + 1].simplified(), "E 0.2500 6.350000");
    EXPECT_LT(all.indexOf(QRegularExpression("^ +01 .*")), all.indexOf(QRegularExpression("^ +15/64.*")));
    EXPECT_LT(all.indexOf(QRegularExpression("^ +Z .*")), all.indexOf(QRegularExpression("^ +27/64.*")));
}

TEST_F(Equivalence_Charts, FixedCharts) {
    const QStringList metric = Lines(20);
    ASSERT_EQ(metric.size(), 5 + 27);
    // The third column has two entries fewer than the others. Its last two rows are filled with 19
    // blanks, so these lines are as long as the rest.
    EXPECT_TRUE(metric[30].endsWith("  |   " + QString(19, ' ')));
    EXPECT_TRUE(metric[31].endsWith("  |   " + QString(19, ' ')));
    EXPECT_TRUE(metric[5].endsWith("  |   M22   1.5     20.50"));
    // Every entry is 19 characters: the three columns stand at fixed places.
    for (int i = 5; i < metric.size(); ++i) {
        // A margin of 2, three entries of 19 and separators of 5 and 6 make 70 characters. The
        // first separator therefore starts at 2 + 19 = 21 and the second at 21 + 5 + 19 = 45.
        EXPECT_EQ(metric[i].size(), 2 + 19 + 5 + 19 + 6 + 19) << metric[i].toStdString();
        EXPECT_EQ(metric[i].mid(21, 5), "  |  ");
        EXPECT_EQ(metric[i].mid(45, 6), "  |   ");
    }
    const QStringList tap = Lines(18);
    EXPECT_EQ(tap.size(), 6 + 38);
    // The list is searched for a whole line, so the spacing must match too.
    EXPECT_TRUE(tap.contains("   1-1/8      7       63/64    |   1-1/8     12      1-3/64"));
    const QStringList steel = Lines(31);
    for (int i = 3; i < steel.size(); ++i) {
        // Index 44 is character 45, where the right half begins. A shorter line gives an empty
        // text here and is passed over, as it has a left half only. Lines with a bracket at index
        // 52 may run past the usual 51 characters.
        const QString right = steel[i].mid(44);
        if (right.isEmpty()) continue;
        // Series headings start at character 45, series numbers end at character 51.
        if (right.contains("Steels")) EXPECT_NE(right[0], ' ') << steel[i].toStdString();
        else EXPECT_TRUE(steel[i].size() == 51 || steel[i].indexOf('(') == 52) << steel[i].toStdString();
    }
    EXPECT_TRUE(steel.contains("   31XX                                       521XX"));
    EXPECT_EQ(Lines(19)[0], QString(11, ' ') + "Pipe Tap to Drill Size Chart_");
    EXPECT_EQ(Lines(32)[13], "        -14  |            |   7/8              ");
}

// Prints chart 25 under both locales from the same tables, which were built under the point locale
// and aren't rebuilt. The comma must therefore come from the printing of the figures. TearDown
// puts the point back.
TEST_F(Equivalence_Charts, DecimalCommaChangesOnlyTheNumbers) {
    const QStringList point = Lines(25);
    Use_Decimal_Comma(true);
    const QStringList comma = Lines(25);
    EXPECT_EQ(comma[2], point[2]);  // the headings stay
    EXPECT_EQ(comma[4].simplified(), ",01 ,283495 | ,26 7,370876 | ,51 14,458257 | ,76 21,545637");
    // One row shows both kinds of cell: the size is the table's own text and keeps its point,
    // while the millimetre figure is formatted at printing and takes the comma.
    EXPECT_EQ(Lines(30)[5].simplified(), "80 0.0135 ,342900");  // drill texts are printed as they stand
}

}  // namespace
