// The nine built-in gearbox and vehicle lists: the reading of their files and the
// layout and rows of every list against its table of sections.
#include <QByteArray>
#include <QIODevice>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>

#include <QFile>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "catalogues/catalogue_rows.h"

namespace {

// The closing quote ends the row, and what follows it may be blanks or a "#" comment and nothing
// else. That is why a "#" before the quote is kept as text while one after it starts the comment.
TEST(Catalogue_File, ALineIsTheRowBetweenItsQuotes) {
    struct Case {
        const char* line;
        // An empty optional stands for a line that must be refused. It is distinct from a row made
        // of blanks, which is a valid row and separates the sections of a list.
        std::optional<const char*> row;
    };
    // The refused lines cover the separate ways to break the form: no quotes, no closing quote,
    // stray text after the closing quote, a blank before the opening quote, and a bare note.
    const Case cases[] = {
        {R"("68RC | 3.74 1.96 1.34")", "68RC | 3.74 1.96 1.34"},
        // The source after the closing quote is a comment and is dropped.
        {R"("6R80 | 4.17 2.34" # https://example.org/6r80)", "6R80 | 4.17 2.34"},
        {R"("6R80 | 4.17 2.34"# https://example.org)", "6R80 | 4.17 2.34"},
        {"\"6R80 | 4.17 2.34\"\t# https://example.org", "6R80 | 4.17 2.34"},
        // A "#" inside the quotes belongs to the row.
        {R"("T50 TRD Package #1 | 2.630 1.891" # https://example.org/#t50)", "T50 TRD Package #1 | 2.630 1.891"},
        {R"("T50 TRD Package #1 | 2.630 1.891")", "T50 TRD Package #1 | 2.630 1.891"},
        // Blank rows and headings keep their blanks; blanks after the quote do not count.
        {R"("  ")", "  "},
        {R"(" ")", " "},
        {R"("YZ426 P-2.9524 |  ")", "YZ426 P-2.9524 |  "},
        {R"("       -- Aisin --"   )", "       -- Aisin --"},
        // Malformed lines.
        {"68RC | 3.74 1.96", std::nullopt},
        {R"("68RC | 3.74 1.96)", std::nullopt},
        {R"("68RC | 3.74" 1.96)", std::nullopt},
        {R"( "68RC | 3.74")", std::nullopt},
        {"# a note", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QString> row = Catalogue_Line_Row(QByteArray(c.line));
        // Both sides must agree on whether there is a row before either is read. The fatal check
        // stops the test here, because the comparison below dereferences both optionals.
        ASSERT_EQ(row.has_value(), c.row.has_value()) << c.line;
        if (row) {
            EXPECT_EQ(*row, QString::fromLatin1(*c.row)) << c.line;
        }
    }
}

// The input mixes "\r\n" and "\n" endings on purpose, and the rows must come out without a
// trailing "\r". The third line is not empty: it holds a quoted row of two blanks, which has to
// survive.
TEST(Catalogue_File, EmptyLinesAreSkippedAndMalformedLinesNamed) {
    const Catalogue_File f =
        Read_Catalogue_File("\"a | 1.0\" # src\r\n\r\n\"  \"\nb | 2.0\n\"c \xE9 | 3.0\"\n");
    // The byte E9 must arrive as one character, so the file is read as Latin-1. Read as UTF-8, a
    // lone E9 followed by a blank would be invalid.
    EXPECT_EQ(f.rows, QStringList({"a | 1.0", "  ", QString::fromLatin1("c \xE9 | 3.0")}));
    // Bad lines are numbered from 1 over the physical lines, skipped empty ones included: the
    // unquoted "b" line is the fourth although just two rows were accepted before it.
    EXPECT_EQ(f.bad_lines, QList<int>({4}));
}

// ---------------------------------------------------------------- the lists

struct Section {
    const char* heading;  // nullptr: a group without a heading
    // This is a ceiling, not an exact count: SectionsInOrder accepts fewer rows, but at least one
    // if the number is above 0.
    int rows;             // the data rows of the complete section
    // The comparison is exact text, blanks and spelling included. With nullptr the first row is
    // left unchecked.
    const char* first;    // its first data row, where the list states it
    const char* last;     // its last data row, where the list states it
};

// The order of the entries is the order in the list, and the indents of the headings count, some
// having seven blanks and some eight. The numbers add up to the total in Lists(): 241 data rows,
// 24 headings, 23 blank rows between sections and one blank row at the end make 289. A change to a
// section has to keep that sum in step.
const Section Auto_Sections[] = {
    {"       -- Aisin --", 2, "68RC | 3.74 1.96 1.34 1.00 0.77 0.63", nullptr},
    {"       -- Allison --", 19, "1000 520 lb-ft TQ Cap. | 3.094 1.809 1.406 1.00 0.711", nullptr},
    {"       -- Aston Martin --", 1, "---- | 4.17 2.34 1.52 1.14 0.87 0.69", nullptr},
    {"       -- Audi --", 3, "---- | 3.57 2.20 1.51 1.00 0.80", nullptr},
    {"       -- BMW --", 7, "---- | 2.86 1.62 1.00 0.72", nullptr},
    {"       -- Chrysler --", 29, "727 | 2.45 1.45 1.00", "---- | 4.713 2.842 1.909 1.382 1.00 0.808 0.699 0.58 0.48"},
    {"       -- Chrysler After Market--", 7, "904 | 2.45 1.45 1.00", nullptr},
    {"       -- Eaton Fuller --", 1, "---- | 10.96 8.18 6.09 4.46 3.32 2.46 1.83 1.36 1.00 0.74", nullptr},
    {"       -- FORD --", 27, "Cruise-O-Matic | 2.40 1.47 1.00", nullptr},
    {"       -- FORD After Market--", 4, "C4 | 2.75 1.57 1.00", nullptr},
    {"       -- Honda --", 3, "---- | 2.185 1.27 1.023 0.729 0.53", nullptr},
    {"       -- Jaguar --", 2, "00 XJR | 3.59 2.19 1.41 1.00 0.83", nullptr},
    {"        -- KIA --", 1, "18 Stinger | 3.96 2.47 1.61 1.18 1.00 0.83 0.65 0.57", nullptr},
    {"        -- Mazda --", 2, "03-05 Miata | 2.45 1.45 1.00 0.73", nullptr},
    {"       -- Mercedes-Benz --", 9, "---- | 3.871 2.247 1.436 1.00", nullptr},
    {"        -- Nissan --", 7, "200SX | 2.785 1.545 1.00 0.694", nullptr},
    {"       -- Porsche --", 7, "911 | 3.59 2.19 1.41 1.00 0.83", nullptr},
    {"       -- Pro Trans --", 72, "---- | 1.73 1.30 1.00", "---- | 3.20 1.63 1.00"},
    {"        -- Saab --", 1, "---- | 3.385 1.760 1.179 0.894 0.70", nullptr},
    {"        -- Subaru --", 4, "Liberty / Outback | 3.54 2.264 1.471 1.00 0.834", nullptr},
    {"        -- Suzuki --", 3, "Tracker | 2.40 1.47 1.00", nullptr},
    {"        -- Toyota --", 7, "A43D | 2.45 1.45 1.00 0.69", nullptr},
    {"       -- VW --", 7, "Auto Stick | 2.06 1.26 0.89", nullptr},
    {"       -- ZF --", 16, "3HP22 / BMW / Fiat / Peugeot | 2.478 1.478 1.00", "9H | 4.70 2.84 1.90 1.38 1.00 0.80 0.70 0.58 0.48"},
};
// Two sections hold 50 + 161 = 211 data rows; with two headings and the one blank row between them
// that is the 214 given in Lists().
const Section Auto_GM_Sections[] = {
    {"       -- GM --", 50, "Hydramatic | 3.82 2.63 1.45 1.00", "10L90E 715 lb-ft TQ Cap. | 4.696 2.99 2.15 1.80 1.52 1.28 1.00 0.85 0.69 0.64"},
    {"       -- GM After Market--", 161, "PowerGlide | 1.57 1.00", nullptr},
};
// The 22 sections hold 138 data rows. With 22 headings and 21 blank rows between them the complete
// list has 181 rows.
const Section Speed_3_4_Sections[] = {
    {"       -- Warner T16 --", 2, "---- | 2.41 1.57 1.00", nullptr},
    {"       -- Warner ?? --", 20, "T14A / Jeep | 3.10 1.61 1.00", nullptr},
    {"       -- Warner T9 --", 4, "---- | 3.16 1.94 1.42 1.00", nullptr},
    {"       -- Warner T10 --", 8, "T10 A | 2.54 1.92 1.51 1.00", nullptr},
    {"       -- Super T10 --", 21, "T10P | 2.43 1.76 1.47 1.00", "ST10-S 375 Ft-Lbs TQ Cap. | 2.43 1.61 1.23 1.00"},
    {"       -- Warner T18 --", 1, "---- | 6.32 3.09 1.69 1.00", nullptr},
    {"       -- Warner T19 --", 2, "---- | 4.02 2.41 1.41 1.00", nullptr},
    {"       -- Chrysler --", 2, "A230 | 3.02 1.76 1.00", nullptr},
    {"       -- Chrysler New Process --", 10, "---- | 2.47 1.77 1.34 1.00", nullptr},
    {"       -- Ford --", 4, "3 Speed Overdrive | 2.49 1.59 1.00 0.70", nullptr},
    {"       -- Ford Top Loader --", 5, "Close Boss 302 / 429 | 2.32 1.69 1.29 1.00", nullptr},
    {"       -- Hewland --", 3, "Datsun 56L | 3.757 2.169 1.404 1.00", nullptr},
    {"       -- G-Force --", 2, "---- | 2.48 1.68 1.31 1.00", nullptr},
    {"       -- Getrag --", 4, "232 | 3.835 2.053 1.345 1.00", nullptr},
    {"       -- GM --", 8, "M11 | 2.15 1.37 1.00", nullptr},
    {"       -- GM - Muncie --", 10, "M20 Early Wide Ratio | 2.56 1.91 1.48 1.00", nullptr},
    {"       -- Jerico --", 6, "---- | 2.18 1.89 1.23 1.00", nullptr},
    {"       -- MG --", 1, "MGB | 2.44 2.17 1.38 1.00", nullptr},
    {"       -- Saginaw --", 10, "--- | 2.54 1.50 1.00", nullptr},
    {"       -- Toyota --", 2, "C40 | 3.545 1.904 1.310 0.969", nullptr},
    {"       -- VW --", 12, " ---- | 3.45 1.75 1.06 0.71", nullptr},
    {"       -- ZF --", 1, "4HP22EH / BMW | 2.48 1.48 1.00 0.73", nullptr},
};
// The 39 sections hold 347 data rows, and 39 headings and 38 blank rows bring the list to 424. The
// same 347 is the sum of its rows_with entries, 224 + 120 + 2 + 1, so a row added here has to be
// counted in three places: its section, the total and its number of ratios.
const Section Speed_5_6_7_Sections[] = {
    {"       -- Alfa Romeo --", 1, "---- | 3.50 2.235 1.52 1.156 0.971 0.818", nullptr},
    {"       -- Aston Martin --", 3, "96 DB7 | 3.55 2.04 1.40 1.00 0.74", nullptr},
    {"       -- Audi --", 3, "00 TT | 3.30 1.944 1.308 1.029 0.837", nullptr},
    {"       -- BMW --", 11, "--- | 3.985 2.652 1.806 1.392 1.159 1.00 0.833", nullptr},
    {"       -- Chrysler --", 3, "Jeep | 4.46 2.61 1.72 1.25 1.00 0.84", "G56 Ram 2500/3500 690 lb-ft TQ Cap.| 5.94 3.28 1.98 1.31 1.00 0.74"},
    {"       -- Ferrari --", 4, nullptr, nullptr},
    {"       -- Ford --", 3, "M5R2 - 89-93 Thunderbird SC | 3.75 2.32 1.43 1.00 0.75", nullptr},
    {"       -- G-Force --", 10, "---- | 1.91 1.52 1.22 1.11 1.00", nullptr},
    {"       -- Getrag --", 41, "--- | 4.20 2.49 1.66 1.24 1.00", "Ford Bronco 6+1 (Crawler 6.588) | 4.283 2.365 1.453 1.00 0.776 0.646"},
    {"       -- GM --", 7, "M-- Transaxle | 3.73 2.04 1.45 1.03 0.74", nullptr},
    {"       -- Hewland --", 4, "BMW | 2.50 2.07 1.69 1.38 1.18 1.04", nullptr},
    {"       -- Honda --", 24, "90-93 Accord | 3.307 1.809 1.185 0.87 0.685", nullptr},
    {"       -- Honda after Market --", 1, "Civic P20 | 2.462 1.813 1.50 1.25 1.045", nullptr},
    {"       -- Hyundai --", 1, "10-12 Genesis | 3.85 2.32 1.62 1.23 1.00 0.79", nullptr},
    {"       -- Infinititer Market --", 1, "G35  | 3.79 2.32 1.62 1.27 1.00 0.79", nullptr},
    {"       -- Isuzu --", 9, "---- | 3.73 2.18 1.33 0.92 0.74", "Direct Drive | 18.81 12.31 8.24 6.07 4.51 3.32 2.48 1.83 1.36 1.00"},
    {"       -- Jerico --", 5, "Land Speed | 2.18 2.07 1.52 1.21 1.00", nullptr},
    {"       -- Lamboghini --", 5, "Diablo GT / SV | 2.31 1.52 1.12 0.88 0.68", nullptr},
    {"       -- Mazda --", 23, "79-82 626 | 3.214 1.818 1.296 1.00 0.86", nullptr},
    {"       -- Mazda after Market--", 1, "Straight Cut | 2.823 1.941 1.513 1.20 0.958 0.78", nullptr},
    {"       -- McLaren --", 1, "94-96 F1 | 3.23 2.19 1.71 1.39 1.16 0.93", nullptr},
    {"        -- Mercedes-Benz --", 3, "---- | 3.27 1.92 1.34 1.03 0.82", nullptr},
    {"       -- Nissan --", 21, "---- | 3.153 1.842 1.258 0.947 0.772", nullptr},
    {"       -- Nissan after Market --", 3, "Silvia Straight Cut | 2.762 1.961 1.533 1.212 1.00", nullptr},
    {"       -- Nissmo --", 2, "---- | 2.192 1.601 1.296 1.138 1.00", nullptr},
    {"       -- NV - New Venture --", 18, "1500 / GM MW2 | 3.94 2.37 1.49 1.00 0.83", nullptr},
    {"       -- Porsche --", 15, "Boxster | 3.50 2.12 1.43 1.09 0.84", nullptr},
    {"       -- Richmond --", 12, nullptr, nullptr},
    {"       -- Saab --", 3, "F25 | 3.86 1.76 1.18 0.89 0.70", nullptr},
    {"       -- Subaru --", 13, "'03-xx Non-Turbo | 3.454 2.062 1.448 1.088 0.871", nullptr},
    {"       -- Subaru after Market--", 8, "Impreza (KAAZ) | 3.167 2.267 1.667 1.25 0.964", nullptr},
    {"       -- Suzuki --", 6, "Metro | 3.416 1.894 1.280 0.914 0.757", nullptr},
    {"       -- Toyota --", 24, "C50 / C150 | 3.545 1.904 1.31 0.969 0.815", nullptr},
    {"       -- Toyota after Market--", 6, "AE86 (T50) (TRD) | 2.341 1.607 1.195 1.00 0.886", nullptr},
    {"       -- Volvo --", 7, "98 C70 | 3.07 1.77 1.19 0.87 0.70", nullptr},
    {"       -- VW --", 17, " ---- | 3.30 1.944 1.308 0.971 0.717", nullptr},
    {"       -- Warner T9 --", 4, "---- | 2.66 1.75 1.26 1.00 0.82", nullptr},
    {"       -- ZF --", 21, "---- | 2.23 1.47 1.04 0.846 0.705", nullptr},
    {"       -- ZF after Market--", 3, "RBT-5 | 2.58 1.61 1.14 0.846 0.704", nullptr},
};
// The opening group has no heading, so 16 sections come with 15 headings and 15 blank rows: 138 +
// 30 = 168. Its 138 data rows also equal the sum of rows_with, 84 + 47 + 6 + 1.
const Section Tremec_Sections[] = {
    {nullptr, 15, "Standard | 3.27 1.98 1.34 1.00 0.64", "15 Mustang 2.3l | 4.236 2.538 1.665 1.238 1.00 0.704"},
    {"       -- T5 330 lb-ft TQ Cap. --", 49, "Jeep | 4.03 2.37 1.49 1.00 0.76", "GM   | 2.95 1.94 1.34 1.00 0.74"},
    {"       -- T45 375 lb-ft TQ Cap. --", 5, "'96-'01 Mustang | 3.37 1.99 1.33 1.00 0.67", nullptr},
    {"       -- T56 450 lb-ft TQ Cap. --", 29, "'03-'04 Mustang Cobra | 2.66 1.78 1.30 1.00 0.80 0.63", nullptr},
    {"  -- T3450 335 lb-ft TQ Cap. --", 4, "-3 | 3.82 2.31 1.42 1.00 0.83", nullptr},
    {"       -- T3550 --", 4, "Standard 350 lb-ft TQ Cap. | 3.27 1.98 1.34 1.00 0.68", nullptr},
    {"  -- T3650 360 lb-ft TQ Cap. --", 9, "-- | 3.38 2.00 1.32 1.00 0.68", nullptr},
    {"  -- T4050 600 lb-ft TQ Cap. --", 2, "-- | 5.81 2.94 1.61 1.00 0.77", nullptr},
    {"       -- TR3160 --", 4, "'15-'20 Shelby GT350 / '23 Mustang Mach 1 405 lf-ft TQ Cap. | 3.25 2.23 1.61 1.24 1.00 0.63", nullptr},
    {"       -- TR6060 600 lb-ft TQ Cap. --", 9, "'12 ZR1 Corvette | 2.29 1.61 1.21 1.00 0.82 0.68", nullptr},
    {"       -- TR6070 450 lb-ft TQ Cap. --", 2, "'13 Corvette | 2.664 1.783 1.302 1.00 0.741 0.502 0.42", nullptr},
    {"       -- TR7007 DCT 516 lb-ft TQ Cap. --", 1, "-- | 3.63 2.37 1.66 1.27 1.00 0.79 0.65", nullptr},
    {"       -- TR9007 DCT 664 lb-ft TQ Cap. --", 1, "-- | 3.14 2.05 1.43 1.10 0.86 0.68 0.56", nullptr},
    {"       -- TR9070 DCT 664 lb-ft TQ Cap. --", 2, "-- | 3.14 2.02 1.45 1.08 0.81 0.63 0.50", nullptr},
    {"       -- TR9080 DCT --", 1, "-- | 2.91 1.76 1.22 0.88 0.65 0.51 0.40 0.33", nullptr},
    {"       -- Super Magnum 700 lb-ft TQ Cap. --", 1, "GM   | 2.66 1.78 1.30 1.00 0.80 0.63", nullptr},
};
// The text before the bar carries drive fields that other gearbox lists must not have. Where tooth
// counts are given they divide out to the ratio beside them: PT-73/44 is P-1.6591 and ST-40/16 is
// S-2.5. The sections hold 84 data rows, but rows_with adds up to 80, because four rows have drive
// fields and no ratios.
const Section Motorcycle_Sections[] = {
    {"       -- Aprilia --", 2, "'09 RSV4 P-1.6591 S-2.5 PT-73/44 ST-40/16 | 2.6 2.0625 1.7 1.4545 1.3077 1.2222", nullptr},
    {"       -- BMW --", 12, "--- | 2.75 1.75 1.31 1.05 0.88", nullptr},
    {"       -- Buell --", 4, "---- P-1.617 S-3.1765 ST-54/17 | 2.69 1.97 1.43 1.18 1.0", nullptr},
    {"       -- Ducati --", 5, "Monster S2R P-1.85 S-2.7333 ST-41/15 | 2.4615 1.6667 1.3333 1.1304 1.000 0.9231", nullptr},
    {"       -- Harley-Davidson --", 3, "'03 883 P-1.6765 S-2.4286 PT-57/34 ST-68/28 | 2.6703 1.8919 1.4068 1.167 1.0", nullptr},
    {"       -- Honda --", 11, "VTX | 2.352 1.333 0.964 0.812 0.696", nullptr},
    {"       -- Kawasaki --", 5, "KX450F P-2.7273 S-3.8462 | 1.750 1.4118 1.1875 1.000 0.8750", nullptr},
    {"       -- KTM --", 1, "640 Adventure '06 P-2.5484 S-2.6250 | 2.500 1.600 1.1667 0.950 0.8182", nullptr},
    {"       -- Suzuki --", 9, "Satria FU 150 P-3.50 S-3.4286 | 3.00 1.8571 1.3684 1.0952 0.9231 0.80", nullptr},
    {"       -- Triumph --", 3, "'00 600 P-1.8636 S-2.8 PT-41/22 ST-42/15 | 2.9231 2.0625 1.6316 1.381 1.2174 1.0833", nullptr},
    {"       -- Yamaha --", 29, "T135 P-2.875 | 2.833 1.875 1.353 1.045", nullptr},
};
// Some rows begin with a blank, and it is part of the text compared. The total is 90 + 24 data
// rows, one heading and one blank row, 116.
const Section Quaife_Sections[] = {
    {nullptr, 90, "Austin Healey 3000 Synchro | 2.64 1.88 1.43 1.00", "VW / Seat Dog | 3.417 2.105 1.478 1.133 0.922 0.757"},
    {"       -- Motorcycle --", 24, " ---- | 1.91 1.65 1.35 1.11 1.00", " Yamaha R1 Dog | 2.50 1.842 1.50 1.20 1.115"},
};
// Three headings have 0 rows: they are dividers, followed directly by the next blank row. The last
// two groups have no heading and are told apart by the blank row between them. Since this list
// also opens with a blank row, its total is 223 data rows, 16 headings and 18 blank rows, 257.
const Section American_Sections[] = {
    {"       -- AMC --", 1, "'75-80 Pacer | 0.32", nullptr},
    {"       -- Chrysler --", 47, "'11-14 300C | 0.32", nullptr},
    {"       -- DeLorean --", 1, "'82 | 0.34 20.4", nullptr},
    {"       -- Ford --", 62, "'86 Aerostar XLT | 0.37 30.18", nullptr},
    {"     ---- GM ----", 0, nullptr, nullptr},
    {"       -- Buick --", 6, "'91 LaSabre | 0.36 24.2", nullptr},
    {"       -- Cadillac --", 10, "'91 Brougham | 0.40 25.15", nullptr},
    {"       -- Chevrolet --", 55, "'95-05 Astro | 0.40 34", nullptr},
    {"       -- Oldmobile --", 2, "'95 Aurora | 0.32 23.9", nullptr},
    {"       -- Pontiac --", 17, "'92-97 Bonneville | 0.36 24.3", nullptr},
    {"       -- Saturn --", 8, "'91-96 SC | 0.32 20", nullptr},
    {"     ------------", 0, nullptr, nullptr},
    {"       -- Hummer --", 1, "'03 H2 | 0.57 46.5", nullptr},
    {"       -- Tucker --", 1, "'48 Torpedo | 0.27", nullptr},
    {"     ------------", 0, nullptr, nullptr},
    {"       -- Bonneville --", 3, nullptr, nullptr},
    {nullptr, 8, "Average Tourning Motorcycle | 0.65", "'21 Yamaha YZF R6 | 0.0 6.9"},
    {nullptr, 1, "Common Dragster | 0.65", nullptr},
};
// The headings are matched as they stand in the list, including one that ends in a blank without
// its closing dashes. The total is 437 data rows, 46 headings and 45 blank rows, 528.
const Section Other_Sections[] = {
    {"       -- Acura --", 12, "'97 CL 3.0 | 0.34 22.6", nullptr},
    {"       -- Alfa Romeo --", 8, "'83 33 | 0.36", nullptr},
    {"       -- Aston Martin --", 6, "'96 DB7 | 0.34 20.7", nullptr},
    {"       -- Audi --", 22, "'83 100 | 0.30", nullptr},
    {"       -- Austin --", 1, "MG Metro 1300 | 0.39 22.1", nullptr},
    {"       -- Bentley --", 1, "'97 T | 0.37 27.5", nullptr},
    {"       -- BMW --", 29, "'08 1-Series | 0.29", nullptr},
    {"       -- Bugatti --", 2, "'94 EB110 | 0.30 19.8", nullptr},
    {"       -- Citroen --", 16, "'48 2CV | 0.51", nullptr},
    {"       -- Daewoo --", 3, "'90 Espero | 0.29 20.5", nullptr},
    {"       -- DeTomaso --", 1, "'72-73 Pantera | 0.34 18.23", nullptr},
    {"       -- Ferrari --", 11, "309 GTB | 0.37 22.9", nullptr},
    {"       -- FIAT --", 5, "'32 Balillo | 0.60", nullptr},
    {"       -- Geo --", 3, "'92 Metro | 0.35 18.85", nullptr},
    {"       -- Holden --", 1, "'98 Commodore | 0.31", nullptr},
    {"       -- Honda --", 35, "'98 Accord Coupe | 0.34", nullptr},
    {"       -- Hyundai --", 9, "'96-00 Elantra | 0.33 20.7", nullptr},
    {"       -- Infiniti --", 6, "'91-96 G20 | 0.30 21.35", nullptr},
    {"       -- Jaguar --", 4, "'93 XJ | 0.37 20.8", nullptr},
    {"       -- KIA --", 1, "'01 Rio | 0.31", nullptr},
    {"       -- Lamborghinigen --", 8, "'74 Countach | 0.42", nullptr},
    {"       -- Lancia --", 3, "'37 Aprilia | 0.47", nullptr},
    {"       -- Lexus --", 18, "'01 ES | 0.28", nullptr},
    {"       -- Lotus --", 4, "'97 Elise | 0.34", nullptr},
    {"       -- Mazda --", 16, "'10 3 | 0.29", nullptr},
    {"       -- McLaren --", 1, "'92 F1 | 0.32", nullptr},
    {"       -- Mercedes-Benz --", 25, "'52 300 SL | 0.376", nullptr},
    {"       -- Mitsubishi --", 7, "'93 3000GT | 0.33", nullptr},
    {"       -- Nissan --", 31, "'89 180SX Coupe | 0.30 19.6", nullptr},
    {"       -- NSU --", 1, "'67 Ro 80 | 0.355", nullptr},
    {"       -- Opel --", 7, "'91-98 Astra | 0.32 21.0", nullptr},
    {"       -- Peugeot --", 15, "'91 106 | 0.34 19.1", nullptr},
    {"       -- Porsche ", 16, "911 | 0.30 20.9", nullptr},
    {"       -- Renault --", 8, "'91 19 16v | 0.30", nullptr},
    {"       -- Rolls-Royce --", 1, "'98 Silver Seraph | 0.38", nullptr},
    {"       -- Rover --", 2, "'90 Classic | 0.45", nullptr},
    {"       -- Saab --", 5, "'47 92 | 0.30", nullptr},
    {"       -- Scion --", 5, "'05 TC | 0.32 21.6", nullptr},
    {"       -- Subaru --", 12, "'13 BRZ | 0.27", nullptr},
    {"       -- Suzuki --", 2, "'89 Swift GTi | 0.32 19.2", nullptr},
    {"       -- Tesla --", 2, "'08 Roadster | 0.35", nullptr},
    {"       -- Toyota --", 42, "'95-00 Avalon | 0.31", nullptr},
    {"       -- Triumph --", 3, "'64 Spitfire | 0.39", nullptr},
    {"       -- Vauxhall --", 1, "'89 Calibra | 0.26", nullptr},
    {"       -- Volvo --", 8, "'360 GLT | 0.41 21", nullptr},
    {"       -- VW - Volswagen --", 18, "'38 Beetle | 0.48", "'08 Tiguan | 0.37"},
};

// The kind decides four things in the tests: which table function supplies the rows, which
// resource folder holds the file, whether a blank row is two blanks or one, and which parser reads
// a data row.
enum class Kind { Gearbox, Vehicle };

// One entry ties a list to its sections and its overall limits. The tests below loop over these
// entries, so a new list is covered by SectionsInOrder and EveryDataRowPicksCleanly once it is
// added to Lists().
struct List_Check {
    // For gearbox lists this is the key given to Trans_Table, and for both kinds it is the file
    // name in the resources, so it has to match them exactly.
    const char* name;
    Kind kind;
    std::vector<Section> sections;
    int rows;            // rows of the complete list
    bool blank_first;    // the list opens with a blank row
    bool blank_last;     // the list ends with a blank row
    // Both bounds are inclusive and apply to parsed ratios. The vehicle entries hold 0 and 0,
    // which are not read, since their rows go through the other branch.
    int fewest, most;    // ratios in a data row (gearbox lists)
    // Where the list counts its rows by their number of ratios: ratios -> rows.
    std::map<int, int> rows_with;
};

template <size_t N>
std::vector<Section> Of(const Section (&s)[N]) {
    // The array length is deduced, so the table can grow without a count to maintain. The copied
    // entries still point to string literals, which live as long as the program.
    return {s, s + N};
}

const std::vector<List_Check>& Lists() {
    // The vector is built once, on the first call, and stays at the same address.
    // NamedRowsStandInTheirSections relies on that when it keeps a pointer to an entry after its
    // search loop has ended.
    static const std::vector<List_Check> lists = {
        {"Load_Auto", Kind::Gearbox, Of(Auto_Sections), 289, false, true, 2, 10, {}},
        {"Load_Auto_GM", Kind::Gearbox, Of(Auto_GM_Sections), 214, false, false, 2, 10, {}},
        {"Load_3_4_Speed", Kind::Gearbox, Of(Speed_3_4_Sections), 181, false, false, 3, 4, {}},
        {"Load_5_6_7_Speed", Kind::Gearbox, Of(Speed_5_6_7_Sections), 424, false, false, 5, 10,
         {{5, 224}, {6, 120}, {7, 2}, {10, 1}}},
        {"Load_Tremec", Kind::Gearbox, Of(Tremec_Sections), 168, false, false, 5, 8, {{5, 84}, {6, 47}, {7, 6}, {8, 1}}},
        {"Load_Motorcycle", Kind::Gearbox, Of(Motorcycle_Sections), 105, false, false, 4, 6, {{4, 3}, {5, 35}, {6, 42}}},
        {"Load_Quaife", Kind::Gearbox, Of(Quaife_Sections), 116, false, false, 4, 6, {{4, 21}, {5, 64}, {6, 29}}},
        {"American", Kind::Vehicle, Of(American_Sections), 257, true, false, 0, 0, {}},
        {"Other", Kind::Vehicle, Of(Other_Sections), 528, false, false, 0, 0, {}},
    };
    return lists;
}

const QStringList& Rows_Of(const List_Check& l) {
    if (l.kind == Kind::Gearbox) return Trans_Table(QLatin1String(l.name));
    // There are just two vehicle lists, so a name other than "American" falls to Drag_List::Other.
    // A third one would need its own case here, or it would be checked against the wrong rows.
    return Drag_Table(QLatin1String(l.name) == QLatin1String("American") ? Drag_List::American : Drag_List::Other);
}

QString File_Of(const List_Check& l) {
    // The ":/" prefix names a file compiled into the program as a Qt resource, so the test does
    // not depend on the working directory.
    return l.kind == Kind::Gearbox ? QStringLiteral(":/catalogues/trans/%1.txt").arg(QLatin1String(l.name))
                                   : QStringLiteral(":/catalogues/drag/%1.txt").arg(QLatin1String(l.name));
}

// Decimals of a number written with "." ("0.326" has 3).
int Decimals(const QString& number) {
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    // Without a point the result is 0, as for "34". With one it is the number of characters after
    // it: "25.15" has five characters and its point at index 2, so 5 - 2 - 1 = 2.
    return dot < 0 ? 0 : int(number.size() - dot - 1);
}

// The raw file is read a second time here and compared with the rows the program serves. The other
// tests look at the served rows alone, so this is what links them to the files.
TEST(Catalogue_Lists, EveryFileReadsWholeWithoutItsComments) {
    for (const List_Check& l : Lists()) {
        QFile file(File_Of(l));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << l.name;
        // readAll gives the bytes undecoded; Read_Catalogue_File does the splitting and the
        // decoding.
        const Catalogue_File f = Read_Catalogue_File(file.readAll());
        EXPECT_TRUE(f.bad_lines.isEmpty()) << l.name << " line " << (f.bad_lines.isEmpty() ? 0 : f.bad_lines[0]);
        EXPECT_EQ(f.rows, Rows_Of(l)) << l.name;
        for (const QString& r : f.rows) {
            // A web address or a quote inside a row means that the closing quote was found in the
            // wrong place and part of the source comment came along.
            EXPECT_FALSE(r.contains(QLatin1String("http")) || r.contains(QLatin1Char('"'))) << r.toStdString();
        }
    }
}

// Headings, blank rows and sections in the list's order; no section holds more
// data rows than the complete section; first and last rows where stated.
TEST(Catalogue_Lists, SectionsInOrder) {
    // A cursor moves once through the list and has to meet the expected rows in order. It advances
    // on a mismatch too, so a missing heading or blank row can make later checks fail as well: the
    // first failure reported is the one to look at.
    for (const List_Check& l : Lists()) {
        const QStringList& rows = Rows_Of(l);
        // The blank rows differ between the kinds, two blanks for gearboxes and one for vehicles,
        // and they are compared exactly.
        const QString blank = l.kind == Kind::Gearbox ? QStringLiteral("  ") : QStringLiteral(" ");
        qsizetype i = 0;
        // Past the end a marker text is returned and the cursor stays put, so a list that is too
        // short gives readable mismatches and no access out of range.
        auto next = [&] { return (i < rows.size() ? rows[i++] : QStringLiteral("<end of list>")).toStdString(); };
        for (size_t s = 0; s < l.sections.size(); ++s) {
            const Section& sec = l.sections[s];
            const std::string where = std::string(l.name) + ", section " + std::to_string(s + 1);
            // A blank row stands before a section, except before the first one unless the list
            // opens with a blank row.
            if (s > 0 || l.blank_first) { EXPECT_EQ(next(), blank.toStdString()) << where; }
            if (sec.heading) { EXPECT_EQ(next(), sec.heading) << where; }
            int n = 0;
            QString first, last;
            // The bar is what makes a row a data row. A blank row or a heading ends the loop
            // without being consumed, so the next section starts from it.
            for (; i < rows.size() && rows[i].contains(QLatin1Char('|')); ++i, ++n) {
                if (n == 0) first = rows[i];
                last = rows[i];
            }
            EXPECT_LE(n, sec.rows) << where;
            // A section with rows in its table may be shorter than the complete one but not empty,
            // while the dividers with 0 rows pass with none; the check above holds those to
            // exactly 0.
            EXPECT_GE(n, sec.rows > 0 ? 1 : 0) << where;
            // If no data row was found, first is still an empty string, so a stated first row then
            // fails the comparison.
            if (sec.first) { EXPECT_EQ(first.toStdString(), sec.first) << where; }
            if (sec.last) { EXPECT_EQ(last.toStdString(), sec.last) << where; }
        }
        if (l.blank_last) { EXPECT_EQ(next(), blank.toStdString()) << l.name; }
        // The cursor has to end exactly at the list size. An unknown section at the end would
        // otherwise go unnoticed, since the loop runs over the expected sections and not over the
        // rows.
        EXPECT_EQ(i, rows.size()) << l.name << ": rows after the last section";
        // The list total is a ceiling like the section counts, so a shorter list passes as long as
        // its structure holds.
        EXPECT_LE(rows.size(), l.rows) << l.name;
    }
}

// Every data row reads whole through the selector's own parser.
TEST(Catalogue_Lists, EveryDataRowPicksCleanly) {
    // These two counts run over all nine lists and are compared with fixed numbers at the end, so
    // the exceptions allowed inside the loop cannot spread to further rows.
    int without_ratios = 0, zero_drag = 0;
    for (const List_Check& l : Lists()) {
        std::map<int, int> with;  // ratios -> rows
        for (const QString& r : Rows_Of(l)) {
            const std::string row = std::string(l.name) + ": " + r.toStdString();
            const qsizetype bar = r.indexOf(QLatin1Char('|'));
            // Blank rows and headings have no bar and nothing to parse.
            if (bar < 0) continue;
            // A row that ends in its bar has no character after it, so this must stop the test
            // before the next line indexes there.
            ASSERT_LT(bar + 1, r.size()) << row;
            EXPECT_EQ(r[bar + 1], QLatin1Char(' ')) << row;
            EXPECT_EQ(r.count(QLatin1Char('|')), 1) << row;
            // The text after the bar and its one blank is split at single blanks with empty parts
            // kept: "2.45 1.45 1.00" gives three fields. A doubled blank would add an empty field
            // and show up in the count checks below.
            const QStringList fields = r.mid(bar + 2).split(QLatin1Char(' '));
            if (l.kind == Kind::Gearbox) {
                const Trans_Row_Fields f = Parse_Trans_Row(r);
                const bool motorcycle = QLatin1String(l.name) == QLatin1String("Load_Motorcycle");
                // These rows end in a bar and two blanks. The split turns the remaining blank into
                // two empty fields while the parser finds no ratios, so they have to leave the
                // loop before the two counts are compared.
                if (motorcycle && r.endsWith(QLatin1String("|  "))) {
                    ++without_ratios;  // drive fields only
                    EXPECT_TRUE(f.ratios.empty()) << row;
                    continue;
                }
                EXPECT_EQ(int(f.ratios.size()), int(fields.size())) << row;  // every field a number
                EXPECT_GE(int(f.ratios.size()), l.fewest) << row;
                EXPECT_LE(int(f.ratios.size()), l.most) << row;
                // Rows without ratios have already been skipped, so the tally holds just rows that
                // have some. The 80 in rows_with for the motorcycle list depends on that.
                ++with[int(f.ratios.size())];
                // A drive marker in another gearbox list would be a motorcycle row in the wrong
                // place. The blank at the start of each marker matters: a name such as "ST10-S
                // 375" contains "-S" but not " S-" and passes.
                if (!motorcycle) {
                    for (const char* marker : {" P-", " S-", " PT-", " ST-"})
                        EXPECT_FALSE(r.left(bar).contains(QLatin1String(marker))) << row;
                }
            } else {
                const Drag_Row_Fields f = Parse_Drag_Row(r);
                // One field is a drag figure alone, two are drag and frontal area. The check is
                // fatal because the code below reads the fields by index.
                ASSERT_TRUE(fields.size() == 1 || fields.size() == 2) << row;
                ASSERT_TRUE(f.drag.has_value()) << row;
                // The parser has to report an area exactly when the row has a second field: "0.32
                // 20" has one, "0.34" does not.
                EXPECT_EQ(f.area_given, fields.size() == 2) << row;
                // A drag figure has one to three decimals, as in "0.4", "0.30" and "0.326". None
                // or more than three points to a typing slip.
                EXPECT_TRUE(Decimals(fields[0]) >= 1 && Decimals(fields[0]) <= 3) << row;
                // A row with a drag of 0.0 is let past the range check and counted instead. The
                // final check allows one, the row ending in "0.0 6.9".
                if (*f.drag == 0.0) {
                    ++zero_drag;
                } else {
                    // Both bounds are inclusive. The upper one is reached by rows in the table
                    // above that state 0.65.
                    EXPECT_TRUE(*f.drag >= 0.117 && *f.drag <= 0.65) << row;
                }
                if (f.area_given) {
                    ASSERT_TRUE(f.frontal_area.has_value()) << row;
                    // The limits are values found in the lists, 3.4 and 46.5, so a new row with a
                    // smaller or larger area means that the range has to be widened here.
                    EXPECT_TRUE(*f.frontal_area >= 3.4 && *f.frontal_area <= 46.5) << row;
                    EXPECT_LE(Decimals(fields[1]), 2) << row;
                }
            }
        }
        // Lists with an empty map state no such counts, so just their range of fewest to most
        // applies.
        if (!l.rows_with.empty()) {
            for (const auto& [ratios, rows] : with) {
                // This is stricter than that range: eight ratios lie between 5 and 10, but a list
                // without an entry for 8 fails. The check is fatal because at() on the next line
                // throws for a missing key.
                ASSERT_TRUE(l.rows_with.count(ratios)) << l.name << ": a row of " << ratios << " ratios";
                EXPECT_LE(rows, l.rows_with.at(ratios)) << l.name << ": rows of " << ratios << " ratios";
            }
        }
    }
    // The four are the motorcycle rows ending in a bar and two blanks that Placed_Rows also names,
    // so adding or removing one has to be reflected in both places.
    EXPECT_EQ(without_ratios, 4);  // the four drive-only motorcycle rows
    EXPECT_EQ(zero_drag, 1);
}

// The rows the lists name inside a section stand under that section's heading.
struct Placed_Row {
    const char* list;
    // In the vehicle lists nullptr also covers a group further down that follows a blank row and
    // has no heading of its own.
    const char* heading;  // nullptr: the group before the first heading
    // The whole row is compared, so a name typed without a blank before its bar has to be copied
    // that way.
    const char* row;
};
// These entries pin down rows from inside a section, which the first and last rows of the section
// tables do not reach. A row that moves to another section, or whose text changes by one
// character, fails here.
const Placed_Row Placed_Rows[] = {
    {"Load_Auto", "       -- Allison --", "1000 '10-'16 765 lb-ft TQ Cap. | 3.094 1.809 1.406 1.00 0.711 0.614"},
    {"Load_Auto", "       -- Allison --", "2550 eVS| 3.51 1.90 1.44 1.00 0.74 0.64"},
    {"Load_Auto", "       -- Allison --", "4700 eVS | 7.63 3.51 1.91 1.43 1.00 0.74 0.64"},
    {"Load_Auto", "       -- Chrysler --", "8HP90 664-738 lb-ft TQ Cap. | 4.714 3.143 2.106 1.667 1.285 1.00 0.839 0.667"},
    {"Load_Auto", "       -- FORD --", "10R80 590 lb-ft TQ Cap. 17 F-150 | 4.696 2.985 2.146 1.769 1.52 1.275 1.00 0.854 0.689 0.636"},
    {"Load_Auto", "       -- FORD --", "10R140 1133 lb-ft TQ Cap. | 4.615 2.919 2.132 1.773 1.519 1.277 1.00 0.851 0.687 0.632"},
    {"Load_Auto", "       -- FORD --", "4R70E / 4R70W / 4R75E / 4R75W | 2.84 1.55 1.00 0.70"},
    {"Load_Auto", "       -- ZF --", "8H30 / 55 Audi / 90 Bentley / 45 70 BMW / 45RE Chrysler / 70 Range Rover / 90 Rolls-Royce | 4.696 3.13 2.104 1.667 1.285 1.00 0.839 0.667"},
    {"Load_Auto_GM", "       -- GM --", "4L60 (was 700R4) 350 lb-ft TQ Cap. | 3.059 1.625 1.00 0.696"},
    {"Load_Auto_GM", "       -- GM --", "6T40 / 6T45 / 6T50 - (Cruze) | 4.58 2.964 1.912 1.446 1.00 0.746"},
    {"Load_Auto_GM", "       -- GM --", "8L90 635 to 735 lb-ft TQ Cap. | 4.560 2.971 2.075 1.688 1.270 1.00 0.845 0.652"},
    {"Load_Auto_GM", "       -- GM After Market--", "PowerGlide | 1.75 1.00"},
    {"Load_Auto_GM", "       -- GM After Market--", "4L75E-HT 1000 lb-ft TQ Cap. | 2.84 1.55 1.00 0.70"},
    {"Load_3_4_Speed", "       -- Super T10 --", "Spec. Red Stripe | 3.15 1.94 1.40 1.00"},
    {"Load_3_4_Speed", "       -- GM --", "M-- Transaxle V6 | 3.31 1.95 1.24 0.81"},
    {"Load_3_4_Speed", "       -- GM - Muncie --", "M22 Rock Crusher | 2.20 1.64 1.28 1.00"},
    {"Load_3_4_Speed", "       -- Saginaw --", "--- | 3.50 2.47 1.65 1.00"},
    {"Load_3_4_Speed", "       -- VW --", "1964 Type 3 /1967-70 Early | 3.80 2.06 1.26 0.89"},
    {"Load_5_6_7_Speed", "       -- Chrysler --", "G56 Ram 2500/3500 690 lb-ft TQ Cap.| 6.29 3.48 2.10 1.38 1.00 0.79"},
    {"Load_5_6_7_Speed", "       -- Getrag --", "265 MS ver| 2.337 1.681 1.358 1.15 1.00"},
    {"Load_5_6_7_Speed", "       -- Isuzu --", "MLD-7Q | 7.166 4.526 2.919 1.954 1.254 1.00 0.756"},
    {"Load_5_6_7_Speed", "       -- Nissan --", "350Z / 370Z  | 3.794 2.324 1.624 1.271 1.00 0.794"},
    {"Load_5_6_7_Speed", "       -- Toyota --", "C64 / Celica / Corolla| 3.166 2.05 1.481 1.166 0.916 0.815"},
    {"Load_Tremec", nullptr, "TKO-600 RROD| 2.87 1.89 1.28 1.00 0.82"},
    {"Load_Motorcycle", "       -- BMW --", "M94 / R850R P-1.800 S-3.3636 PT-36/20 | 2.5333 1.6190 1.1852 0.9667 0.8056"},
    {"Load_Motorcycle", "       -- BMW --", "R1100S P-1.889 S-2.75 | 2.045 1.60 1.267 1.038 0.90 0.80"},
    {"Load_Motorcycle", "       -- BMW --", "R1150RT S-2.91 | 2.05 1.60 1.27 1.04 0.90 0.70"},
    {"Load_Motorcycle", "       -- Honda --", "CBR600RR '05 P-2.1111 | 2.6667 1.9375 1.6111 1.4091 1.2609 1.1667"},
    {"Load_Motorcycle", "       -- Honda --", "CBR900RR '93-95 P-1.520 S-2.6250 UK | 2.7692 2.000 1.5789 1.400 1.250 1.1739"},
    {"Load_Motorcycle", "       -- Suzuki --", "Hayabusa '99-07 (GSX1300R) P-1.5962 S-2.3529 | 2.615 1.9375 1.5263 1.2857 1.1364 1.0435"},
    {"Load_Motorcycle", "       -- Yamaha --", "YZ426 P-2.9524 |  "},
    {"Load_Motorcycle", "       -- Yamaha --", "YFZ450 P-2.8181 S-3.3571 ST-47/14 |  "},
    {"Load_Motorcycle", "       -- Yamaha --", "R1 '03 P-1.5814 S-2.6875 |  "},
    {"Load_Motorcycle", "       -- Yamaha --", "R1 '05 P-1.5116 S-2.6471 |  "},
    {"Load_Quaife", nullptr, "Sequential Dog Engagement | 1.76 1.56 1.26 1.15 1.00"},
    {"Load_Quaife", nullptr, "    Sierra Syncho | 2.04 1.54 1.21 1.00 0.87"},
    {"Load_Quaife", nullptr, "Lotus Elise / Exige Dog | 2.583 2.071 1.688 1.412 1.20 1.048"},
    {"Load_Quaife", "       -- Motorcycle --", " Honda CBR600 | 2.385 1.813 1.50 1.316 1.174 1.091"},
    {"American", "       -- Chrysler --", "'08 Avenger | 0.326 25.15"},
    {"American", "       -- Chrysler --", "'Superbird | 0.31"},
    {"American", "       -- Ford --", "'94 Windstar LX | 0.4 29.3"},
    {"American", "       -- Buick --", "'91 Regal GS| 0.36 22.4"},
    {"American", "       -- Buick --", "'92 Skylark GS| 0.36 20.4"},
    {"American", "       -- Chevrolet --", "'5th gen Camaro | 0.35 25.3"},
    {"American", "       -- Chevrolet --", "'-- Corvette C5 | 0.29 21.3"},
    {"American", "       -- Pontiac --", "'G6 GT | 0.33 23.8"},
    {"American", nullptr, "BMW R1100 | 0.53"},
    {"American", nullptr, "'96 Honda RS 125 | 0.644 3.4"},
    {"American", nullptr, "Kawasaki ZX-12 | 0.603 6.09"},
    {"American", nullptr, "Kawasaki ZX-14 | 0.471 7.24"},
    {"American", nullptr, "Suzuki Hayabusa | 0.561 6.01"},
    {"American", nullptr, "Yamaha R1 | 0.57"},
    {"Other", "       -- Alfa Romeo --", "'52 Disco Volante (Concept car) | 0.26"},
    {"Other", "       -- Audi --", "'11- A5 | 0.31"},
    {"Other", "       -- Ferrari --", "'86 Testarossa| 0.36"},
    {"Other", "       -- Ferrari --", "'95 F355 | 0.33 19.6"},
    {"Other", "       -- Ferrari --", "'95 F355 | 0.33 19.6"},
    {"Other", "       -- Lexus --", "'01 LS 400 w Air Susp. | 0.25"},
    {"Other", "       -- Nissan --", "'04 Tiida / Versa | 0.31"},
    {"Other", "       -- Nissan --", "'-- Leaf | 0.32 24.5"},
    {"Other", "       -- Porsche ", "911 | 0.32 19.4"},
    {"Other", "       -- Porsche ", "69-76 914 | 0.36 17.2"},
    {"Other", "       -- Toyota --", "'88-90 Supra w Turbo Wing | 0.34"},
    {"Other", "       -- Toyota --", "'-- Prius | 0.26 23.9"},
    {"Other", "       -- VW - Volswagen --", "Polo G40 (Supercharged) | 0.38 23.7"},
};

// The test works backwards from a row: it finds the row in its list, walks up over the data rows
// above it, and compares the row where the walk stops with the expected heading.
TEST(Catalogue_Lists, NamedRowsStandInTheirSections) {
    for (const Placed_Row& p : Placed_Rows) {
        const List_Check* list = nullptr;
        for (const List_Check& l : Lists())
            if (QLatin1String(l.name) == QLatin1String(p.list)) list = &l;
        // A misspelt list name in the table leaves the pointer null; the fatal check stops the
        // test before it is dereferenced.
        ASSERT_NE(list, nullptr) << p.list;
        const QStringList& rows = Rows_Of(*list);
        // The index is that of the first exact match. For a row that stands twice, both table
        // entries therefore check the same place, and a separate count below covers the second
        // copy.
        qsizetype i = rows.indexOf(QLatin1String(p.row));
        // A missing row gives -1. The fatal check keeps that from passing as a group without a
        // heading, which is also how the walk ends when it runs off the top of the list.
        ASSERT_GE(i, 0) << p.list << ": " << p.row;
        while (i >= 0 && rows[i].contains(QLatin1Char('|'))) --i;
        // The walk ends on a heading, on a blank row or at -1. The last two mean that the group
        // has no heading, and they become an empty string to match nullptr in the table. A heading
        // is kept untrimmed, since its indent is part of the comparison.
        const QString heading = i >= 0 && !rows[i].trimmed().isEmpty() ? rows[i] : QString();
        EXPECT_EQ(heading.toStdString(), p.heading ? p.heading : "") << p.list << ": " << p.row;
    }
    // One row stands twice in its section.
    EXPECT_EQ(Drag_Table(Drag_List::Other).count("'95 F355 | 0.33 19.6"), 2);
}

}  // namespace
