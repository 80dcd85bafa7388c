// The fixed reference charts of the equivalence window as data: tap drills for
// National Coarse and Fine threads, pipe taps, metric taps, the SAE steel
// numbering system and AN dash sizes.
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <cstddef>
#include <iterator>

#include "common/shared_values.h"
#include "tools/equivalence_charts.h"

namespace charts {
namespace {

// A fixed chart: its lines in order, each written with CR LF after it.
struct Fixed {
    int Button;
    const char* const* Lines;
    int Count;
};

// The lines are printed exactly as they stand, so the spacing inside the strings is the layout.
// The bar follows 31 characters in the headings and the rule, and an edited row has to keep it
// there. Sizes found in one thread series alone leave the other half blank. The drill column mixes
// numbers, letters and fractions, which is why it is text.
const char* const Tap_Chart[] = {
    "                    Tap to Drill Size Chart_",
    "_",
    "       National Coarse         |       National Fine_",
    "    Size  Threads    Drill     |    Size  Threads    Drill_",
    "          per Inch    Size     |          per Inch    Size_",
    "   ____________________________|___________________________",
    "                               |    0000    160      3/64",
    "                               |    000     120      3/64",
    "                               |    00       90      3/64",
    "                               |     0       80      3/64",
    "     1       64        53      |     1       72        53",
    "     2       56        51      |     2       64        50",
    "     3       48      5/64      |     3       56        46",
    "     4       40        43      |     4       48        42",
    "     5       40        39      |     5       44        37",
    "     6       32        36      |     6       40        33",
    "     8       32        29      |     8       36        29",
    "    10       24        25      |    10       32        21",
    "    12       24        17      |    12       28        15",
    "    14       20        10      |    14       24         7",
    "    1/4      20         8      |    1/4      28         3",
    "    5/16     18         F      |    5/16     24         I",
    "    3/8      16        5/16    |    3/8      24         Q",
    "    7/16     14         U      |    7/16     20         W",
    "    1/2      13       27/64    |    1/2      20       29/64",
    "    9/16     12       31/64    |    9/16     18       33/64",
    "    5/8      11       17/32    |    5/8      18       37/64",
    "    3/4      10       21/32    |    3/4      16       11/16",
    "    7/8       9       49/64    |    7/8      14       13/16",
    "     1        8        7/8     |     1       12       15/16",
    "   1-1/8      7       63/64    |   1-1/8     12      1-3/64",
    "   1-1/4      7      1-7/64    |   1-1/4     12     1-11/64",
    "   1-3/8      6      1-7/32    |   1-3/8     12     1-19/64",
    "   1-1/2      6     1-11/32    |   1-1/2     12     1-27/64",
    "   1-3/4      5      1-9/16    |   1-3/4     12     1-43/64",
    "     2       4 1/2  1-25/32    |     2       12     1-59/64",
    "   2-1/4     4 1/2   2-1/32    |",
    "   2-1/2      4      2-1/4     |",
    "   2-3/4      4      2-1/2     |",
    "     3        4      2-3/4     |",
    "   3-1/4      4      3         |",
    "   3-1/2      4      3-1/4     |",
    "   3-3/4      4      3-1/2     |",
    "     4        4      3-3/4     |",
};

// This chart has no bars, so its columns are held together just by the spaces in each string. The
// letters C and Q in the drill column are plain text: they are not looked up in Letter_Drill_Size,
// and changing that table does not alter this chart.
const char* const Pipe_Tap_Chart[] = {
    "           Pipe Tap to Drill Size Chart_",
    "_",
    "         Size  Threads    Drill    Outside_",
    "        (I.D.) per Inch    Size   Diameter_",
    "      _______________________________________",
    "          1/16    27         C        5/16",
    "          1/8     27         Q       13/32",
    "          1/4     18        7/16     35/64",
    "          3/8     18        9/16     43/64",
    "          1/2     14       45/64     27/32",
    "          3/4     14       29/32    1-3/64",
    "          1       11.5    1-9/64    1-5/16",
    "        1-1/4     11.5   1-31/64   1-21/32",
    "        1-1/2     11.5   1-23/32   1-29/32",
    "          2       11.5    2-3/16     2-3/8",
    "        2-1/2      8     2-39/64     2-7/8",
    "          3        8     3-15/64     3-1/2",
    "        3-1/2      8     3-47/64     4",
    "          4        8     4-15/64     4-1/2",
};

// Kept apart from the sizes because Metric_Tap_Chart assembles the rows from Metric_Taps. The
// first bar follows 23 characters, matching a row's two spaces, 19-character entry and two more
// spaces. Changing the entry length means changing these headings and the rule as well.
const char* const Metric_Tap_Header[] = {
    "                   Metric Tap to Drill Size Chart_",
    "_",
    "    Tap         Drill  |    Tap         Drill  |    Tap          Drill_",
    "    Size      Size MM  |    Size      Size MM  |    Size       Size MM_",
    "  _____________________|_______________________|_______________________",
};

// T1 to T81: 19 characters each, the size in 6, the pitch, the drill ending at
// the 19th; the last two are blank.
const char* const Metric_Taps[81] = {
    "M1    0.25     0.75", "M1.1  0.25     0.85", "M1.2  0.25     0.95", "M1.4  0.3      1.10",
    "M1.6  0.35     1.25", "M1.7  0.35     1.30", "M1.8  0.35     1.45", "M2    0.4      1.60",
    "M2.2  0.45     1.75", "M2.5  0.45     2.05", "M3    0.5      2.50", "M3.5  0.6      2.90",
    "M4    0.7      3.30", "M4    0.5      3.50", "M4    0.35     3.60", "M4.5  0.75     3.70",
    "M5    0.8      4.20", "M5    0.5      4.50", "M6    1        5.00", "M6    0.75     5.25",
    "M6    0.5      5.50", "M7    1        6.00", "M7    0.75     6.25", "M8    1.25     6.80",
    "M8    1        7.00", "M9    1.25     7.80", "M9    1        8.00",

    "M10   1.5      8.50", "M10   1.25     8.80", "M10   1        9.00", "M10   0.75     9.25",
    "M11   1.5      9.50", "M11   1       10.00", "M12   1.75    10.20", "M12   1.5     10.50",
    "M12   1.25    10.80", "M12   1       11.00", "M14   2       12.00", "M14   1.5     12.50",
    "M14   1.25    12.80", "M14   1       13.00", "M16   2       14.00", "M16   1.5     14.50",
    "M16   1       15.00", "M18   2.5     15.50", "M18   2       16.00", "M18   1.5     16.50",
    "M18   1       17.00", "M20   2.5     17.50", "M20   2       18.00", "M20   1.5     18.50",
    "M20   1       19.00", "M22   2.5     19.50", "M22   2       20.00",

    "M22   1.5     20.50", "M24   3       21.00", "M24   2       22.00", "M24   1.5     22.50",
    "M27   3       24.00", "M27   2       25.00", "M27   1.5     25.50", "M28   1.5     26.50",
    "M30   3.5     26.50", "M30   2       28.00", "M30   1.5     28.50", "M33   3.5     29.50",
    "M33   2       31.00", "M36   4       32.00", "M36   3       33.00", "M39   4       35.00",
    "M39   3       36.00", "M42   4.5     37.50", "M45   4.5     40.50", "M48   5       43.00",
    "M52   5       47.00", "M56   5.5     50.50", "M60   5.5     54.50", "M64   6       58.00",
    "M68   6       62.00",

    "                   ", "                   ",
};

// The steel chart's body: the left text, the spaces before the right text, the right text.
struct Steel_Line {
    // Left and right are two separate lists printed side by side, so the texts on one line need
    // not belong together: the line with the heading for manganese steels on the left has 48XX on
    // the right.
    const char* Left;
    // Counted from the end of Left, not from the margin, so it has to change whenever the length
    // of Left does. The seven characters of "   10XX" plus 40 put the right text after 47
    // characters.
    int Spaces;
    const char* Right;
};
// On the right, group headings start after 44 characters, and the plain numbers are set to end
// together after 51: 97XX starts after 47, 501XX after 46 and 9XX after 48. To place a new entry,
// subtract the length of its left text from the wanted start; a 15-character left text before a
// four-character number needs 47 - 15 = 32.
const Steel_Line Steel_Lines[] = {
    {"Carbon Steels", 0, ""},
    {"   10XX", 40, "97XX"},
    {"   11XX", 40, "98XX"},
    {"   12XX", 37, "Nickel-Molybdenum Steels"},
    {"   15XX", 40, "46XX"},
    {"Manganse Steels", 32, "48XX"},
    {"   13XX", 37, "Chromium Steels"},
    {"Nickel Steels", 34, "50XX"},
    {"   23XX", 40, "51XX"},
    {"   25XX", 39, "501XX"},
    {"Nickel-Chromium Steels", 24, "511XX"},
    {"   31XX", 39, "521XX"},
    {"   32XX", 37, "Chromium Vanadium Steels"},
    {"   33XX", 40, "61XX"},
    {"   34XX", 37, "Tungsten Chromium Steels"},
    {"Molybdenum Steels", 29, "71XXX"},
    {"   40XX", 40, "72XX"},
    {"   44XX", 37, "Siclicon Manganese Steels"},
    {"Chromium-Molybdenum Steels", 21, "92XX"},
    {"   41XX", 37, "Low Alloy High Tensile Steels"},
    {"Nickel-Chromium-Molybdenum Steels", 15, "9XX"},
    {"   43XX", 37, "Stainless Steels"},
    {" 43BVXX", 39, "302XX (Chromium-Manganese-Nickel)"},
    {"   47XX", 39, "303XX (Chromium-Nickel)"},
    {"   81XX", 39, "514XX (Chromium)"},
    {"   86XX", 39, "515XX (Chromium)"},
    {"   87XX", 37, "Boron Intensified Steels"},
    {"   88XX", 39, "XXBXX"},
    {"   93XX", 37, "Leaded Steels"},
    {"   94XX", 39, "XXLXX"},
};

// The diameter in the third column is the dash number in sixteenths of an inch: -4 gives 1/4, -10
// gives 5/8 and -20 gives 1-1/4. That makes a new or edited row easy to check. Cells without an
// entry are filled with spaces, which keeps the bars in place.
const char* const AN_Chart[] = {
    "                AN Dash Size Chart_",
    "_",
    "       Size  |  Inside    |  Inside      Thread_",
    "             | Diameter   | Diameter      Size_",
    "      _______|____________|_______________________",
    "         -2  |            |   1/8       5/16-24",
    "         -3  |            |   3/16       3/8-24",
    "         -4  |     7/32   |   1/4       7/16-20",
    "         -5  |            |   5/16       1/2-20",
    "         -6  |    11/32   |   3/8       9/16-18",
    "         -8  |     7/16   |   1/2        3/4-16",
    "        -10  |     9/16   |   5/8        7/8-14",
    "        -12  |    11/16   |   3/4     1-1/16-12",
    "        -14  |            |   7/8              ",
    "        -16  |     7/8    |    1      1-5/16-12",
    "        -20  |            |  1-1/4     1-5/8-12",
    "        -24  |            |  1-1/2     1-7/8-12",
    "        -28  |            |  1-3/4     2-1/4-12",
    "        -32  |            |    2       2-1/2-12",
    "        -36  |            |  2-1/4             ",
    "        -40  |            |  2-1/2             ",
    "        -44  |            |  2-3/4             ",
    "        -48  |            |    3               ",
    "        -56  |            |  3-1/2             ",
    "        -64  |            |    4               ",
    "        -72  |            |  4-1/2             ",
};

// Takes the array by reference so that the compiler supplies its length, and lines can be added to
// a chart without updating a count. A plain pointer would not match this parameter.
template <std::size_t N>
QString Lines_Of(const char* const (&lines)[N]) {
    QString out;
    // The line end is read from Shared on each call, so these charts follow its current value,
    // unlike the headings stored in Chart_Tables. It is added after the last line too, so a caller
    // can append text directly.
    for (const char* l : lines) out += QString::fromLatin1(l) + Shared.CR_LF;
    return out;
}

// Lays the 81 entries out as three columns of 27, read downwards. Entry i shares its line with i +
// 27 and i + 54, so the first line holds M1, M10 with pitch 1.5 and M22 with pitch 1.5.
QString Metric_Tap_Chart() {
    QString out = Lines_Of(Metric_Tap_Header);
    // The count 27 and the offsets below depend on the table having exactly 81 entries. There are
    // 79 real sizes, and the two blank ones fill the third column on the last two lines, so no
    // index passes the end. A further size should replace a blank; inserting one elsewhere moves
    // everything after it and shifts the column breaks.
    for (int i = 0; i < 27; ++i)
        out += QStringLiteral("  ") + QString::fromLatin1(Metric_Taps[i]) + QStringLiteral("  |  ") +
               QString::fromLatin1(Metric_Taps[i + 27]) + QStringLiteral("  |   ") +
               QString::fromLatin1(Metric_Taps[i + 54]) + Shared.CR_LF;
    return out;
}

QString Steel_Chart() {
    // The title and the marker line are written here because the body is stored as Steel_Line
    // records, which Lines_Of cannot take. The chart has neither column headings nor a rule, so
    // the body follows the marker at once.
    QString out = QString(13, QLatin1Char(' ')) + QStringLiteral("Basic Numbering System for SAE Steels_") +
                  Shared.CR_LF + QStringLiteral("_") + Shared.CR_LF;
    // The gap is made from the stored count, so Spaces must not be negative. The first record has
    // a count of 0 and an empty right text, which prints the left heading alone.
    for (const Steel_Line& l : Steel_Lines)
        out += QString::fromLatin1(l.Left) + QString(l.Spaces, QLatin1Char(' ')) + QString::fromLatin1(l.Right) +
               Shared.CR_LF;
    return out;
}

}  // namespace

// Needs no Chart_Tables, because its text comes from the constant tables above and is assembled
// anew on each call. Its numbers must match the case labels in Chart_Text: a chart added here but
// not listed there would go to Stepped_Chart and come back empty.
QString Fixed_Chart(int button) {
    switch (button) {
    case 18: return Lines_Of(Tap_Chart);
    case 19: return Lines_Of(Pipe_Tap_Chart);
    case 20: return Metric_Tap_Chart();
    case 31: return Steel_Chart();
    case 32: return Lines_Of(AN_Chart);
    // An unknown number gives an empty text, the same answer Stepped_Chart gives, so callers can
    // treat both alike.
    default: return QString();
    }
}

}  // namespace charts
