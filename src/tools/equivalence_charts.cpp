// The stepped conversion charts, the fraction and drill-size charts and the
// tables built for them when the equivalence window loads.
#include "tools/equivalence_charts.h"

#include <QChar>
#include <QLatin1Char>
#include <QString>
#include <QStringLiteral>
#include <iterator>
#include <numeric>

#include "common/shared_values.h"
#include "runtime/vb.h"

namespace charts {
namespace {

// A count of zero gives an empty string, so callers can pass a zero margin or a zero Trailing
// without testing for it first.
QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }

// ---------------------------------------------------------------- drill sizes

const char* const Number_Drills[80] = {
    "0.2280", "0.2210", "0.2130", "0.2090", "0.2055", "0.2040", "0.2010", "0.1990", "0.1960", "0.1935",
    "0.1910", "0.1890", "0.1850", "0.1820", "0.1800", "0.1770", "0.1730", "0.1695", "0.1660", "0.1610",
    "0.1590", "0.1570", "0.1540", "0.1520", "0.1495", "0.1470", "0.1440", "0.1405", "0.1360", "0.1285",
    "0.1200", "0.1160", "0.1130", "0.1110", "0.1100", "0.1065", "0.1040", "0.1015", "0.0995", "0.0980",
    "0.0960", "0.0935", "0.0890", "0.0860", "0.0820", "0.0810", "0.0785", "0.0760", "0.0730", "0.0700",
    "0.0670", "0.0635", "0.0595", "0.0550", "0.0520", "0.0465", "0.0430", "0.0420", "0.0410", "0.0400",
    "0.0390", "0.0380", "0.0370", "0.0360", "0.0350", "0.0330", "0.0320", "0.0310", "0.0292", "0.0280",
    "0.0260", "0.0250", "0.0240", "0.0225", "0.0210", "0.0200", "0.0180", "0.0160", "0.0145", "0.0135",
};

// Number_Drills falls from 0.2280 to 0.0135, while this table rises from A at 0.2340 to Z at
// 0.4130. All_Drill_Chart relies on both orders, walking the numbers backwards and the letters
// forwards, so a new entry must keep its table sorted. The sizes are text so that trailing zeros
// print as written.
const char* const Letter_Drills[26] = {
    "0.2340", "0.2380", "0.2420", "0.2460", "0.2500", "0.2570", "0.2610", "0.2660", "0.2720",
    "0.2770", "0.2810", "0.2900", "0.2950", "0.3020", "0.3160", "0.3230", "0.3320", "0.3390",
    "0.3480", "0.3580", "0.3680", "0.3770", "0.3860", "0.3970", "0.4040", "0.4130",
};

// k/64 inch in lowest terms as a 5-character label: " 1/8 " for eighths,
// quarters and the half, "9/16 " or "11/64" for the finer ones, "  1  " for 64/64.
QString Fraction_Label(int k) {
    // Zero must be caught first: gcd(0, 64) is 64, which would leave a denominator of 1 and print
    // the label for a whole inch.
    if (k == 0) return QStringLiteral("  0  ");
    const int g = std::gcd(k, 64);
    // For k = 36 the divisor is 4 and the label becomes 9/16; for k = 11 it is 1 and the fraction
    // stays 11/64.
    const int n = k / g, d = 64 / g;
    if (d == 1) return QStringLiteral("  1  ");
    const QString f = QString::number(n) + QLatin1Char('/') + QString::number(d);
    // Denominators 2, 4 and 8 give three characters, so one space on each side makes five. The
    // finer ones give four or five and are filled on the right. The chart rows add no padding of
    // their own around these labels.
    if (d <= 8) return QLatin1Char(' ') + f + QLatin1Char(' ');
    return f.size() < 5 ? f + QLatin1Char(' ') : f;
}

// Builds the title line, a line holding just the marker, the column headings and the rule. The
// rule must bring its own indent and CR LF, because nothing is added after it. Both space counts
// come on top of the common six-space margin: a title_spaces of 22 starts the title after 28
// spaces.
QString Header_Block(const QString& rule, int title_spaces, const char* title, int heading_spaces,
                     const char* heading) {
    const QString& CR_LF = Shared.CR_LF;
    return Spaces(6) + Spaces(title_spaces) + QString::fromLatin1(title) + CR_LF + QStringLiteral("_") + CR_LF +
           Spaces(6) + Spaces(heading_spaces) + QString::fromLatin1(heading) + CR_LF + rule;
}

// ---------------------------------------------------------------- stepped charts

enum Header {
    // These values select heading text in Header_Of and nothing else. The arithmetic comes from
    // Factor and Divide in the same Stepped row, so the three have to agree.
    Decimal_To_Metric,
    Metric_To_Decimal,
    PSI_To_kPa,
    kPa_To_PSI,
    LbFt_To_NM,
    NM_To_LbFt,
    Oz_To_Grams,
    Grams_To_Oz,
};

// Rows of Stepped_Charts may leave out the last members: {".000"} gives neither padding nor
// trailing spaces.
struct Cell_Format {
    const char* Pattern;
    // This is a minimum, not a limit, since Cell keeps longer text whole. A number that outgrows
    // it pushes the rest of its row to the right.
    int Width = 0;     // 0: not padded
    int Trailing = 0;  // spaces after the cell
};

// The separators differ in the blanks around the bar. B has one blank fewer after it than A, which
// a fourth value cell one character wider makes up for. In chart 7 the widths 2 and 11 plus the
// two blanks of A put the first bar after 15 characters, matching the 15 underscores that open
// Chart_Rule.
constexpr const char* A = "  |  ";
constexpr const char* B = "  | ";
constexpr const char* C = " |  ";
constexpr const char* D = " | ";

// One factor serves both directions of a conversion, multiplied one way and divided the other, so
// the paired charts agree. Fraction_Chart and All_Drill_Chart carry their own 25.4 and do not read
// this constant.
constexpr double MM_Per_Inch = 25.4;
constexpr double KPa_Per_PSI = 6.89475729;
constexpr double NM_Per_LbFt = 1.355818;
constexpr double Grams_Per_Oz = 28.349523;

// Describes one chart as a grid of Rows lines with four pairs of value and converted value. The
// values run down a column before moving to the next, so the last one is 4 * Rows * Step: 0.1 for
// chart 4, with 25 rows of 0.001.
struct Stepped {
    // The key Stepped_Chart searches for. It must stay unique in the table and clear of the
    // numbers that Chart_Text sends to other builders.
    int Button;
    Header Head;
    double Factor;
    bool Divide;  // the reverse chart divides by the factor
    double Step;
    int Rows;
    // Each column has its own format because the numbers gain digits from left to right: chart 7
    // ends its third column at 90 and its fourth at 120, hence the widths 2 and 3.
    Cell_Format Value[4];
    Cell_Format Converted[4];
    // Three separators stand between four pairs; the last pair is followed directly by the line
    // end.
    const char* Separator[3];
};

// Cells of one format in all four pairs.
#define ALL4(p, w) {{p, w}, {p, w}, {p, w}, {p, w}}

// Adding a stepped chart takes a row here, plus a heading if none of the existing ones fits. When
// changing a pattern or width, add up value, trailing spaces, converted value and separator blanks
// again, because the bars are placed by these sums alone.
const Stepped Stepped_Charts[] = {
    {4, Decimal_To_Metric, MM_Per_Inch, false, 0.001, 25, {{".000"}, {".000"}, {".000"}, {".000", 5}},
     ALL4(".0000", 9), {A, A, B}},
    {5, Decimal_To_Metric, MM_Per_Inch, false, 0.01, 25, {{".00"}, {".00", 0, 3}, {".00", 0, 3}, {".00", 4}},
     ALL4(".000", 10), {A, A, B}},
    {6, Decimal_To_Metric, MM_Per_Inch, false, 0.1, 25, {{"0.0", 3}, {"0.0", 3}, {"0.0", 3}, {"0.0", 4}},
     ALL4("0.00", 10), {A, A, B}},
    {7, Decimal_To_Metric, MM_Per_Inch, false, 1, 30, {{"0", 2}, {"0", 2}, {"0", 2}, {"0", 3}}, ALL4("00.0", 11),
     {A, A, B}},
    {8, Metric_To_Decimal, MM_Per_Inch, true, 0.001, 25, {{".000"}, {".000", 4}, {".000", 4}, {".000", 4}},
     ALL4("#.000000", 9), {A, A, B}},
    {9, Metric_To_Decimal, MM_Per_Inch, true, 0.01, 25, {{".00"}, {".00"}, {".00"}, {".00", 4}},
     ALL4("#.000000", 10), {A, A, B}},
    {10, Metric_To_Decimal, MM_Per_Inch, true, 0.1, 25, {{"0.0", 3}, {".0"}, {".0"}, {".0", 4}},
     ALL4("#.000000", 10), {A, A, B}},
    {11, Metric_To_Decimal, MM_Per_Inch, true, 1, 25, {{"0", 3}, {"00"}, {"00"}, {"00", 3}},
     {{"#.000000", 10}, {"#.000000", 10}, {"#.000000", 10}, {"#.000000", 11}}, {A, A, B}},
    {12, Metric_To_Decimal, MM_Per_Inch, true, 10, 30, {{"00", 3}, {"000"}, {"000"}, {"000", 4}},
     {{"0.00000", 10}, {"0.00000", 11}, {"0.00000", 11}, {"0.00000", 10}}, {B, B, B}},
    {13, PSI_To_kPa, KPa_Per_PSI, false, 0.1, 25, {{"0.0", 3}, {".0"}, {".0"}, {".0", 4}}, ALL4("0.00000", 10),
     {A, A, B}},
    {14, PSI_To_kPa, KPa_Per_PSI, false, 1, 30, {{"0", 2}, {"00"}, {"00"}, {"00", 3}}, ALL4("0.00000", 11),
     {A, A, B}},
    {15, kPa_To_PSI, KPa_Per_PSI, true, 0.1, 25, {{"0.0", 3}, {".0"}, {".0"}, {".0", 4}}, ALL4("#.000000", 10),
     {A, A, B}},
    {16, kPa_To_PSI, KPa_Per_PSI, true, 1, 25, {{"0", 2}, {"00"}, {"00"}, {"00", 3}},
     {{"#.000000", 11}, {"#.000000", 11}, {"#.000000", 11}, {"#.000000", 10}}, {A, A, B}},
    {17, kPa_To_PSI, KPa_Per_PSI, true, 10, 30, {{"00", 3}, {"000"}, {"000"}, {"000", 4}},
     {{"0.00000", 10}, {"0.00000", 10}, {".0000", 10}, {".0000", 9}}, {A, A, B}},
    {21, LbFt_To_NM, NM_Per_LbFt, false, 1, 25, {{"0", 2}, {"00"}, {"00"}, {"00", 3}},
     {{".0000", 11}, {".0000", 11}, {".0000", 11}, {".0000", 10}}, {A, A, B}},
    {22, LbFt_To_NM, NM_Per_LbFt, false, 10, 25, {{"00", 3}, {"000"}, {"000"}, {"000", 4}}, ALL4(".000", 10),
     {A, A, B}},
    {23, NM_To_LbFt, NM_Per_LbFt, true, 1, 25, {{"0", 2}, {"00"}, {"00"}, {"00", 3}},
     {{".0000", 11}, {".0000", 11}, {".0000", 11}, {".0000", 10}}, {A, A, B}},
    {24, NM_To_LbFt, NM_Per_LbFt, true, 10, 25, {{"00", 3}, {"000"}, {"000"}, {"000", 4}}, ALL4(".000", 10),
     {A, A, B}},
    {25, Oz_To_Grams, Grams_Per_Oz, false, 0.01, 25, {{".00"}, {".00"}, {".00"}, {".00", 3}},
     ALL4("#.000000", 11), {C, C, D}},
    {26, Oz_To_Grams, Grams_Per_Oz, false, 1, 25, {{"0", 2}, {"00"}, {"00"}, {"00", 3}}, ALL4(".000", 11),
     {A, A, B}},
    {27, Grams_To_Oz, Grams_Per_Oz, true, 0.1, 25, {{".00", 4}, {".00"}, {".00"}, {".00", 3}},
     {{"#.000000", 10}, {"#.000000", 11}, {"#.000000", 11}, {"#.000000", 10}}, {D, D, D}},
    {28, Grams_To_Oz, Grams_Per_Oz, true, 1, 25, {{"0", 2}, {"00"}, {"00"}, {"00", 3}}, ALL4("0.00000", 11),
     {A, A, B}},
    {29, Grams_To_Oz, Grams_Per_Oz, true, 10, 25, {{"0", 3}, {"00"}, {"00"}, {"00", 4}},
     {{".0000", 10}, {".000", 10}, {".000", 10}, {".000", 10}}, {A, A, B}},
};

#undef ALL4

// Returns a reference into t, so the tables must outlive its use. The last enumerator leaves the
// switch and shares the final return, which gives the function a result on every path without a
// default label.
const QString& Header_Of(Header h, const Chart_Tables& t) {
    switch (h) {
    case Decimal_To_Metric: return t.Decimal_To_Metric_Header;
    case Metric_To_Decimal: return t.Metric_To_Decimal_Header;
    case PSI_To_kPa: return t.PSI_To_kPa_Header;
    case kPa_To_PSI: return t.kPa_To_PSI_Header;
    case LbFt_To_NM: return t.LbFt_To_NM_Header;
    case NM_To_LbFt: return t.NM_To_LbFt_Header;
    case Oz_To_Grams: return t.Oz_To_Grams_Header;
    case Grams_To_Oz: break;
    }
    return t.Grams_To_Oz_Header;
}

// Turns the stored drill text into a number for comparing and for the metric column, while the
// charts go on printing the text itself.
double Size_Of(const QString& drill) { return rt::Val(drill); }

}  // namespace

// A six-character result in a width of 9 gets three leading spaces. A width of 0 is below any text
// length, so it means no padding.
QString Cell(double value, const char* pattern, int width) {
    const QString s = rt::Format(value, QString::fromLatin1(pattern));
    return s.size() < width ? Spaces(width - int(s.size())) + s : s;
}

// ---------------------------------------------------------------- tables

Chart_Tables Build_Chart_Tables() {
    // The rule and headings take in Shared.CR_LF as it is now, whereas the chart functions read it
    // again for their rows. It has to be set before this call and left alone afterwards, or a
    // chart would mix two line ends.
    Chart_Tables t;
    const QString& CR_LF = Shared.CR_LF;
    // Must be filled before the headings, since Header_Block copies it into each of them. Its
    // segments of 15, 17, 17 and 18 underscores fix where the bars of the rows belong.
    t.Chart_Rule = Spaces(6) + QStringLiteral("_______________|_________________|_________________|__________________") +
                   CR_LF;
    const QString& r = t.Chart_Rule;
    t.Decimal_To_Metric_Header = Header_Block(r, 22, "Decimal to Metric Chart_", 0,
                                              "Decimal  MM    |  Decimal  MM    |  Decimal  MM    |  Decimal  MM_");
    t.Metric_To_Decimal_Header = Header_Block(r, 23, "Metric to Decimal Chart_", 0,
                                              "MM    Decimal  |  MM    Decimal  |  MM    Decimal  |  MM    Decimal_");
    t.PSI_To_kPa_Header = Header_Block(r, 26, "PSI to kPa Chart_", 1,
                                       "PSI    kPa    |  PSI     kPa    |  PSI     kPa    |  PSI     kPa_");
    t.kPa_To_PSI_Header = Header_Block(r, 26, "kPa to PSI Chart_", 1,
                                       "kPa     PSI   |  kPa     PSI    |  kPa      PSI   |  kPa      PSI_");
    t.LbFt_To_NM_Header = Header_Block(r, 25, "LbFt to N-M Chart_", 0,
                                       "LbFt     N-M   | LbFt     N-M    | LbFt     N-M    | LbFt    N-M_");
    t.NM_To_LbFt_Header = Header_Block(r, 26, "N-M to LbFt Chart_", 1,
                                       "N-M    LbFt   |  N-M     LbFt   |  N-M     LbFt   |  N-M    LbFt_");
    t.Oz_To_Grams_Header = Header_Block(r, 26, "Oz to Grams Chart_", 1,
                                        "Oz    Grams   |  Oz     Grams   |  Oz     Grams   |  Oz    Grams_");
    t.Grams_To_Oz_Header = Header_Block(r, 26, "Grams to Oz Chart_", 0,
                                        "Grams    Oz    | Grams     Oz    | Grams     Oz    | Grams    Oz_");

    // Text k belongs to k/64, while Fraction_Value starts at 1/64 in slot 0. Label and value are
    // therefore one index apart: value i goes with text i + 1.
    for (int k = 0; k <= 64; ++k) t.Fraction_Text[size_t(k)] = Fraction_Label(k);
    // A running sum of 64ths: every sum is exact.
    double sum = 0;
    for (double& v : t.Fraction_Value) {
        // 1/64 is a power of two and the sums stay small, so doubles hold them without rounding
        // and the last slot is exactly 1.0. All_Drill_Chart depends on this when it compares a
        // drill with an equal fraction.
        sum += 1.0 / 64;
        v = sum;
    }
    // Slot 0 stays empty so that a drill's number is its index; the letters below likewise run
    // from 1 for A to 26 for Z.
    for (int n = 1; n <= 80; ++n) t.Number_Drill_Size[size_t(n)] = QString::fromLatin1(Number_Drills[n - 1]);
    for (int i = 1; i <= 26; ++i) t.Letter_Drill_Size[size_t(i)] = QString::fromLatin1(Letter_Drills[i - 1]);
    return t;
}

// ---------------------------------------------------------------- the charts

QString Stepped_Chart(int button, const Chart_Tables& t) {
    const Stepped* c = nullptr;
    for (const Stepped& s : Stepped_Charts)
        if (s.Button == button) c = &s;
    // Chart_Text sends every number it does not list itself to this function, so unknown buttons
    // end here with an empty text.
    if (!c) return QString();
    QString out = Header_Of(c->Head, t);
    // Counted rows: v = k s + (j - 1) N s, so no row is lost or repeated to rounding.
    for (int k = 1; k <= c->Rows; ++k) {
        out += Spaces(6);
        for (int j = 0; j < 4; ++j) {
            // Each column starts where the one before it ended. With a step of 1 and 30 rows, the
            // first line holds 1, 31, 61 and 91 and the last holds 30, 60, 90 and 120. Zero is not
            // printed, because k starts at 1.
            const double v = k * c->Step + j * c->Rows * c->Step;
            // The unrounded value is converted, and rounding is left to the cell's pattern. In
            // chart 14, 1 PSI becomes 6.89475729 kPa before formatting; chart 16 divides by the
            // same factor.
            const double converted = c->Divide ? v / c->Factor : v * c->Factor;
            out += Cell(v, c->Value[j].Pattern, c->Value[j].Width) + Spaces(c->Value[j].Trailing);
            out += Cell(converted, c->Converted[j].Pattern, c->Converted[j].Width);
            // The test also guards the array, which has no fourth separator.
            if (j < 3) out += QString::fromLatin1(c->Separator[j]);
        }
        out += Shared.CR_LF;
    }
    return out;
}

QString Fraction_Chart(const Chart_Tables& t) {
    const QString& CR_LF = Shared.CR_LF;
    // This chart has two halves with different columns, so it writes its own heading and rule
    // instead of using Header_Block and Chart_Rule.
    QString out = Spaces(20) + QStringLiteral("Fractions to Decimal Chart_") + CR_LF + QStringLiteral("_") + CR_LF +
                  QStringLiteral("  Fract    Inches       MM       |    Fract     Inches       MM_") + CR_LF +
                  QStringLiteral("  _______________________________|_________________________________") + CR_LF;
    for (int i = 0; i < 32; ++i) {
        // The left half covers 1/64 to 1/2 and the right half 33/64 to 1, so the first line pairs
        // 1/64 with 33/64. The labels below need i + 1 and i + 33 because their table begins at
        // zero inches.
        const double left = t.Fraction_Value[size_t(i)], right = t.Fraction_Value[size_t(i + 32)];
        out += Spaces(2) + t.Fraction_Text[size_t(i + 1)] + Spaces(2) + Cell(left, "#.000000", 8) + Spaces(3) +
               Cell(left * 25.4, "#.000000", 9) + QStringLiteral("    |    ") + t.Fraction_Text[size_t(i + 33)] +
               Spaces(3) + Cell(right, "#.000000", 8) + Spaces(3) + Cell(right * 25.4, "#.000000", 9) + CR_LF;
    }
    return out;
}

QString Number_Drill_Chart(const Chart_Tables& t) {
    const QString& CR_LF = Shared.CR_LF;
    QString out = Spaces(28) + QStringLiteral("Number Drill Size Chart_") + CR_LF + QStringLiteral("_") + CR_LF +
                  Spaces(6) + QStringLiteral(" #      Size   |   #      Size   |   #      Size   |    #      Size_") +
                  CR_LF + t.Chart_Rule;
    for (int i = 1; i <= 20; ++i) {
        out += Spaces(6);
        for (int c = 0; c < 4; ++c) {
            // Numbers run down the columns: the first line shows 1, 21, 41 and 61, the last 20,
            // 40, 60 and 80.
            const int n = i + 20 * c;
            // The fourth number is padded to three characters to follow its heading, which is set
            // one space further right than the others.
            out += Cell(n, "00", c == 3 ? 3 : 0) + Spaces(5) + t.Number_Drill_Size[size_t(n)];
            if (c < 3) out += QStringLiteral("  |  ");
        }
        out += CR_LF;
    }
    return out;
}

QString Alpha_Drill_Chart(const Chart_Tables& t) {
    const QString& CR_LF = Shared.CR_LF;
    QString out = Spaces(23) + QStringLiteral("Alpha Drill Size Chart_") + CR_LF + QStringLiteral("_") + CR_LF +
                  Spaces(13) + QStringLiteral("Letter  Size        |       Letter  Size   _") + CR_LF + Spaces(13) +
                  QStringLiteral("____________________|_______________________") + CR_LF;
    // Character code 65 is A and 78 is N, so thirteen lines put A to M on the left and N to Z on
    // the right.
    for (int i = 1; i <= 13; ++i)
        out += Spaces(13) + QChar(64 + i) + Spaces(6) + t.Letter_Drill_Size[size_t(i)] + QStringLiteral("       |       ") +
               QChar(77 + i) + Spaces(6) + t.Letter_Drill_Size[size_t(i + 13)] + CR_LF;
    return out;
}

QString All_Drill_Chart(const Chart_Tables& t) {
    const QString& CR_LF = Shared.CR_LF;
    QString out = Spaces(14) + QStringLiteral("All Drill Size Chart_") + CR_LF + QStringLiteral("_") + CR_LF +
                  Spaces(19) + QStringLiteral("Size            Size_") + CR_LF + Spaces(18) +
                  QStringLiteral("Decimal         Metric_") + CR_LF + Spaces(8) + QString(34, QLatin1Char('_')) + CR_LF;
    // Merged by size, smallest first; a drill equal to a fraction follows it.
    int n = 80, l = 1;
    // Merges three sorted lists. Before each fraction come the drills below it, numbers first;
    // that is in order because the largest number drill, 0.2280, is smaller than letter A at
    // 0.2340. No loop is needed for leftovers, since the last fraction is 1 inch and every drill
    // is smaller.
    for (int i = 0; i < 64; ++i) {
        const double fraction = t.Fraction_Value[size_t(i)];
        // The bound is tested first, so the empty slot 0 is not read once the numbers run out.
        // Before 1/64, which is 0.015625, this prints drills 80 and 79 and stops at 78, whose size
        // is 0.0160.
        while (n >= 1 && Size_Of(t.Number_Drill_Size[size_t(n)]) < fraction) {
            const QString& size = t.Number_Drill_Size[size_t(n)];
            out += Spaces(10) + Cell(n, "00", 0) + Spaces(6) + size + Spaces(7) +
                   Cell(Size_Of(size) * 25.4, "#.000000", 9) + CR_LF;
            --n;
        }
        // The strict comparison decides ties: letter E is 0.2500, so it waits until 1/4 has been
        // printed and appears before 17/64.
        while (l <= 26 && Size_Of(t.Letter_Drill_Size[size_t(l)]) < fraction) {
            const QString& size = t.Letter_Drill_Size[size_t(l)];
            out += Spaces(11) + QChar(64 + l) + Spaces(6) + size + Spaces(7) +
                   Cell(Size_Of(size) * 25.4, "#.000000", 9) + CR_LF;
            ++l;
        }
        out += Spaces(9) + t.Fraction_Text[size_t(i + 1)] + Spaces(4) + Cell(fraction, "#.000000", 8) + Spaces(5) +
               Cell(fraction * 25.4, "#.000000", 9) + CR_LF;
    }
    return out;
}

// Sends a button to the builder of its chart. The tables are passed on rather than built here, so
// t must come from Build_Chart_Tables; the fixed charts do not need it.
QString Chart_Text(int button, const Chart_Tables& t) {
    switch (button) {
    case 1: return Fraction_Chart(t);
    case 2: return Number_Drill_Chart(t);
    case 3: return Alpha_Drill_Chart(t);
    case 30: return All_Drill_Chart(t);
    case 18:
    case 19:
    case 20:
    case 31:
    case 32: return Fixed_Chart(button);
    default: return Stepped_Chart(button, t);
    }
}

}  // namespace charts
