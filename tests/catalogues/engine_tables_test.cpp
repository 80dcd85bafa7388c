// The built-in engine tables, the reading of an engine row and the user's engine list.
#include "catalogues/engine_tables.h"

#include <QByteArray>
#include <QChar>
#include <QIODevice>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// Expected figures of every table, counted from the catalogue's row lists and not from the
// data files: the number of rows, of engine rows (with a bar), of blank rows, of engine rows
// without a rod length (0.0 or 0), and the SHA-256 of all rows, each followed by "\n", in Latin-1.
struct Expected_Table {
    // Has to match the text of the table entry exactly. The same text is what Engine_Make_Of turns
    // back into a make.
    const char* procedure;
    // The path from the top menu down to the table's own entry, one to three levels deep:
    // {"AirCraft"} has one, {"American", "Chevy", "Chevy - SB"} has three.
    std::vector<const char*> menu;
    // Counts headers too, which have no figure of their own. For Load_AMC, 35 rows less 29 engine
    // rows and 3 blank rows leaves 3 headers.
    int rows;
    int engine_rows;
    int blank_rows;
    // A subset of engine_rows, not a further kind of row, so it must not be added to the others to
    // reach rows.
    int no_rod_rows;
    // Lowercase hex, since the comparison is by text and QByteArray::toHex gives lowercase digits.
    const char* sha256;
};

// The order is part of the test: the entry at index i is held against the make whose enum value is
// i and against Engine_Tables()[i]. A new table has to go in at the position of its make. A
// changed row count also changes the grand total checked at the end of the first test.
const std::vector<Expected_Table> Expected = {
    {"Load_AMC", {"American", "AMC - Jeep - Ramble"}, 35, 29, 3, 2,
     "5b47c002482d4116e985c0e9e27d0ddc18a8f25726cb61f2a21c2431e69bb7be"},
    {"Load_Buick", {"American", "Buick"}, 41, 31, 5, 9,
     "0dab463388a1c9cc1c2ffe59a57c6813d3fdb6ac86794e18083a58ef1ca6c960"},
    {"Load_Cadillac", {"American", "Cadillac"}, 19, 15, 2, 7,
     "b83d51c4dfc8398ae85662488cd37c365f68bcc5f23bc27016dcd2f3e9def688"},
    {"Load_Chevy_SB", {"American", "Chevy", "Chevy - SB"}, 84, 79, 5, 3,
     "7a18831c3c22140f3cdec7355d3f79439a1d8bfd55c3325698307f53c9d2ac87"},
    {"Load_Chevy_BB", {"American", "Chevy", "Chevy - BB"}, 70, 65, 3, 0,
     "50042351bb85522dbdba247e94f38f814afd1b03c5763b16828bd834e572f94c"},
    {"Load_Chevy_All", {"American", "Chevy", "Chevy - All Others"}, 33, 29, 2, 3,
     "6f5f837c7db8296450ee778a083646bcde59c80d9cc420a086bc45929cb44e2a"},
    {"Load_Chrysler_SB", {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - SB"}, 27, 17, 6, 1,
     "22985c603cb9c6e77cc96c6b07e7e19159f6d00e42a33b51a0478c6c9721b1d4"},
    {"Load_Chrysler_BB", {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - BB"}, 30, 23, 4, 4,
     "1055a050f0453ae049f3afdc42724f1ceaffe66a51bd62aaa322a72fb68c11b4"},
    {"Load_Chrysler_All", {"American", "Chrysler - Dodge - DeSoto - Plymouth", "Chrysler - All Others"}, 77, 59, 9, 24,
     "3f5111deda254e578ac77349fd1809561bfa6fe834d0ea89835cfa3050ce1188"},
    {"Load_Cummins", {"American", "Cummins"}, 24, 20, 2, 17,
     "6e2b7d5a16cb1869b62711e095c139319c481a916532d670d0e35e496130a8ce"},
    {"Load_Ford_SB", {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - SB"}, 93, 74, 10, 7,
     "d8c68d9b3d7b36bb56c472c12c7ea4c0db640787db3e252640680335ae59b2b5"},
    {"Load_Ford_BB", {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - BB"}, 53, 45, 5, 3,
     "8d62470c13fafa07a468a86bb95c02a8b688c0efb786dcab657b075f8063da4b"},
    {"Load_Ford_All", {"American", "Ford - Edsel - Lincoln - Mercury", "Ford - All Others"}, 56, 48, 4, 13,
     "87ffcc233c4b52468d4a2ce8b3d5d7bb5dd655ffb1fc7972d4cae28f59f9feb8"},
    {"Load_Olds", {"American", "Olds"}, 32, 27, 3, 5,
     "09fa05e57279560955aa21edf0a2941819fc607e7cf1dfef838826037918a674"},
    {"Load_Packard", {"American", "Packard"}, 14, 11, 3, 8,
     "a13b7fa6947bc43fd3f330a25d9da37f82a00d808793635d402972425b8491aa"},
    {"Load_Pontiac", {"American", "Pontiac"}, 85, 83, 2, 4,
     "2467b7e68426b685fb7cf43b57f068355a4c929693342963479b390679009280"},
    {"Load_Studebaker", {"American", "Studebaker"}, 12, 11, 1, 2,
     "e3ad9f6c724698720c9eab489bece26247c65c279cd880a140660169185a600d"},
    {"Load_BMW", {"Foreign", "BMW"}, 60, 52, 4, 25,
     "69ba7c3c984b5ca9b92fbd1d16403c9149e658c13bea01111ceaf98bcd11f269"},
    {"Load_Ferrari", {"Foreign", "Ferrari"}, 57, 51, 3, 49,
     "3b15d0405ce3da878613b260677ee4c4622f3515a91a57c000bb7c432323af5c"},
    {"Load_Honda", {"Foreign", "Honda"}, 44, 41, 1, 16,
     "82e7826eb32c6a1466bf02058d9bf20aab85cc21a4d065de013cd6d2a1ddb2f5"},
    {"Load_Maserati", {"Foreign", "Maserati"}, 20, 20, 0, 20,
     "f52d1d7315f939c1612c9fd7483572984d49c70d00d4ead6d7a3e581220920bb"},
    {"Load_Mazda", {"Foreign", "Mazda"}, 20, 20, 0, 14,
     "b272977b20717195da234c65d5812eecbdda36730361801b84353d13e7b19dc0"},
    {"Load_Mercedes", {"Foreign", "Mercedes"}, 41, 33, 4, 33,
     "7f5a7a2a4ff7caa788f568f0d8597fce8656744f67b9b45ae4468f210ad4d431"},
    {"Load_Nissan", {"Foreign", "Nissan"}, 34, 30, 2, 11,
     "6e7cb7ad05faaa885a8432aaa4874621c1acb80881d1f7db821a1f9d3ae804e0"},
    {"Load_Porsche", {"Foreign", "Porsche"}, 31, 27, 2, 20,
     "23e6563ab7c202047620093dcdc52edd4d055ad2c85c8f644b85ddb366a7b00f"},
    {"Load_Toyota", {"Foreign", "Toyota"}, 51, 47, 2, 20,
     "1f531c10945844c0a86bf368d80b0f179758e3dca9714259d35d1ab92621c31b"},
    {"Load_VW", {"Foreign", "VW"}, 29, 25, 2, 9,
     "d18994209506bdcb56b2956fff7f7a41db59efb4b215ebe0e4eddfbb6947aa4a"},
    {"Load_For_Other", {"Foreign", "Other"}, 212, 169, 22, 148,
     "c31f4165396ef3d45ed3cdb5c2c3290731ad0391e856ba1d2dc9db0b9d8d2a78"},
    {"Load_Arctic_Cat", {"MotorCycle - ATV - Etc...", "Arctic_Cat"}, 24, 24, 0, 24,
     "1896bd3e5b78c1e2422fb804b3564245e8362dedb5a9da3e0d952f87f3053c6c"},
    {"Load_BMWW", {"MotorCycle - ATV - Etc...", "BMW"}, 22, 22, 0, 18,
     "f01706014f589cb3353a04c04fa58f757eb286cdbf4c3f53dcec6a79be8042c9"},
    {"Load_Harley_Davidson", {"MotorCycle - ATV - Etc...", "Harley-Davidson"}, 66, 65, 1, 27,
     "be38881dcbbe911f4d6a67ede6fdbcbabf9c31ce95aae3cffe8e0fb99958ec27"},
    {"Load_Hondaa", {"MotorCycle - ATV - Etc...", "Honda"}, 38, 38, 0, 33,
     "4da76371b9ca47b8dcd4bbcce2a6744536f4d7b39553d4bb843e0fbee0856dd8"},
    {"Load_Kawasaki", {"MotorCycle - ATV - Etc...", "Kawasaki"}, 32, 29, 1, 29,
     "3bf537d7848068e5ec86cb920f14f5260f1c144f721a15a88b497ff1df9ba43d"},
    {"Load_Ski_Doo", {"MotorCycle - ATV - Etc...", "Ski-Doo"}, 20, 20, 0, 20,
     "7feefdaaa5578e0d8e3da8dba129f84c908c4127b99f498f2b5331b7a3853ac5"},
    {"Load_Suzuki", {"MotorCycle - ATV - Etc...", "Suzuki"}, 73, 70, 1, 66,
     "7389340ce9f7afdfef50235b02a3f4b64f1b4328124b652ba0495103aaad0b82"},
    {"Load_Yamaha", {"MotorCycle - ATV - Etc...", "Yamaha"}, 87, 84, 1, 69,
     "515fe2ca74503c2c0f2dd26fd7c536bf283c991efb07a0a7d0ebb79f7d2f3ceb"},
    {"Load_Motor_Cyc", {"MotorCycle - ATV - Etc...", "Other"}, 52, 40, 6, 35,
     "65b865da6fa15aa6ac3544f921fe1a763c62e929dd432e58b79abc5a07b1db2a"},
    {"Load_AirCraft", {"AirCraft"}, 113, 83, 15, 76,
     "6713793b5022ccc8507dcbbdc185165909db217bb353a31d5ea7aca55382baa0"},
};

// The "\n" after each row makes the row boundaries part of the checksum: the rows "ab" and "a",
// "b" would otherwise hash alike. Order counts as well, so two swapped rows give another sum
// although all the counts stay the same.
QString Sha256_Of(const QStringList& rows) {
    QByteArray all;
    for (const QString& row : rows) all += row.toLatin1() + '\n';
    return QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex());
}

// The opening mark is 9 characters long and the closing one 3, and both have a blank at their
// inner edge. The minimum of 12 keeps them from sharing it: "      -- --" passes both text checks
// with 11 characters and is refused, while "      --  --", a header with an empty title, has
// exactly 12.
bool Is_Header(const QString& row) {
    return row.startsWith(QLatin1String("      -- ")) && row.endsWith(QLatin1String(" --")) && row.size() >= 12;
}

}  // namespace

TEST(Engine_Tables, EveryTableHasItsRowsCountsAndChecksum) {
    // An assertion and not an expectation, because the loop runs to Engine_Make_Count and indexes
    // Expected with it. A shorter list would be read past its end.
    ASSERT_EQ(Expected.size(), size_t(Engine_Make_Count));
    int total = 0;
    for (int i = 0; i < Engine_Make_Count; ++i) {
        const Expected_Table& want = Expected[i];
        const Engine_Table_Entry& entry = Engine_Tables()[i];
        SCOPED_TRACE(want.procedure);
        // Ties the enum value to the position in the table list, so that indexing by make and
        // walking the list reach the same entry.
        EXPECT_EQ(static_cast<int>(entry.make), i);
        EXPECT_STREQ(entry.procedure, want.procedure);
        // Walks the entry's levels, not the expected ones, so unused levels are checked too: for
        // {"American", "Buick"} each level after the second must be a null pointer.
        for (size_t level = 0; level < entry.menu.size(); ++level) {
            if (level < want.menu.size())
                EXPECT_STREQ(entry.menu[level], want.menu[level]);
            else
                EXPECT_EQ(entry.menu[level], nullptr);
        }

        const QStringList& rows = Engine_Table(entry.make);
        int engine_rows = 0, blank_rows = 0, no_rod_rows = 0;
        for (const QString& row : rows) {
            // The bar alone decides what counts as an engine row. Whether the numbers behind it
            // can be read is left to the next test.
            if (row.contains(u'|')) {
                ++engine_rows;
                const Engine_Row parsed = Parse_Engine_Row(row);
                // Compares the field's text and not its value, because the expected figure counts
                // these two spellings. A rod length written "0.00" would be zero as a number but
                // would not be counted here.
                if (parsed.field[2] == QLatin1String("0.0") || parsed.field[2] == QLatin1String("0")) ++no_rod_rows;
            }
            // A blank row in the built-in tables is exactly one space. An empty string would not
            // be counted.
            if (row == QLatin1String(" ")) ++blank_rows;
        }
        EXPECT_EQ(rows.size(), want.rows);
        EXPECT_EQ(engine_rows, want.engine_rows);
        EXPECT_EQ(blank_rows, want.blank_rows);
        EXPECT_EQ(no_rod_rows, want.no_rod_rows);
        // The counts above show what kind of row was gained or lost. The checksum also catches a
        // changed digit or a changed order, which leaves them all equal.
        EXPECT_EQ(Sha256_Of(rows).toStdString(), want.sha256);
        total += rows.size();
    }
    EXPECT_EQ(total, 1911);
}

TEST(Engine_Tables, EveryRowIsAnEngineRowWithFourNumbersAHeaderOrABlank) {
    for (const Engine_Table_Entry& entry : Engine_Tables()) {
        SCOPED_TRACE(entry.procedure);
        for (const QString& row : Engine_Table(entry.make)) {
            SCOPED_TRACE(row.toStdString());
            // Printable ASCII only, 32 to 126. This rules out tabs, which do not separate fields,
            // and it means that the Latin-1 conversion in Sha256_Of loses nothing.
            for (QChar c : row) EXPECT_TRUE(c.unicode() >= 32 && c.unicode() < 127);
            const Engine_Row parsed = Parse_Engine_Row(row);
            if (parsed.has_bar) {
                EXPECT_TRUE(parsed.ok());
                // The parser also accepts rows with fewer numbers, so ok() alone would let a
                // built-in row without its cylinder count pass.
                EXPECT_EQ(parsed.count, 4);
                EXPECT_GT(parsed.bore(), 0.0);
                EXPECT_GT(parsed.stroke(), 0.0);
                // Zero is allowed here, unlike for bore and stroke, because it stands for a rod
                // length that is not given.
                EXPECT_GE(parsed.rod_length(), 0.0);
                // The cylinder count is held as a double like the other fields, so a fraction has
                // to be ruled out separately.
                EXPECT_EQ(parsed.cylinders(), std::floor(parsed.cylinders()));
                // The parser skips one character after the bar without looking at it. In "|4.0
                // 3.5" that would be the 4, leaving ".0" as the bore, so each built-in row needs a
                // blank there.
                EXPECT_TRUE(row.mid(row.indexOf(u'|')).startsWith(QLatin1String("| ")));
            } else {
                EXPECT_TRUE(row == QLatin1String(" ") || Is_Header(row));
            }
        }
    }
}

TEST(Engine_Tables, RowsThatStandOutAreKeptCharacterForCharacter) {
    // The row counts from 1, as in the catalogue, and is lowered by one where the list is indexed.
    struct Case { Engine_Make make; int row; const char* text; };
    const Case cases[] = {
        {Engine_Make::AMC, 1, "      -- 4 Cylinder --"},
        {Engine_Make::AMC, 3, "I-134 | 3.125 4.375 9.187 4"},
        {Engine_Make::Chevy_SB, 1, " "},
        {Engine_Make::Chrysler_SB, 18, "      --  --"},
        {Engine_Make::Chevy_All, 6, "I-134 2.2L Ecotec| 3.38583 3.72441 5.76772 4"},
        {Engine_Make::Ferrari, 5, "      -- 6 Cylinder --"},
        {Engine_Make::Yamaha, 66, "I4-599.8 cc '01-'05 R6| 2.57874 1.751969 0.0 4"},
        {Engine_Make::Motor_Cyc, 1, " "},
        {Engine_Make::Motor_Cyc, 2, "      -- Ducati --"},
        {Engine_Make::AirCraft, 1, " "},
        {Engine_Make::AirCraft, 2, "      -- Allison --"},
    };
    for (const Case& c : cases) {
        const QStringList& rows = Engine_Table(c.make);
        // Stops the test before the index below can run past the end of a table that is too short.
        ASSERT_GE(rows.size(), c.row);
        EXPECT_EQ(rows[c.row - 1].toStdString(), c.text);
    }
    // The Chevy small-block row 69 writes its rod length as a bare 0.
    EXPECT_TRUE(Engine_Table(Engine_Make::Chevy_SB)[68].endsWith(QLatin1String(" 0 8")));
    // Index 68 is row 69. The bare 0 has to read as the same value as the 0.0 of other rows.
    EXPECT_EQ(Parse_Engine_Row(Engine_Table(Engine_Make::Chevy_SB)[68]).rod_length(), 0.0);
    // Rows that occur twice stay two entries.
    EXPECT_EQ(Engine_Table(Engine_Make::Ford_SB)[26], Engine_Table(Engine_Make::Ford_SB)[31]);
    // Indexes are from 0, so these are the first two rows of the table. Removing duplicates would
    // shift every later row and change the row count.
    EXPECT_EQ(Engine_Table(Engine_Make::Mercedes)[0], Engine_Table(Engine_Make::Mercedes)[1]);
    // Two blanks before the bar belong to the designation.
    EXPECT_TRUE(Engine_Table(Engine_Make::Nissan)[17].contains(QLatin1String("  | ")));
    // The bar is what ends the designation, so extra blanks before it do not shift the number
    // fields.
    EXPECT_TRUE(Parse_Engine_Row(Engine_Table(Engine_Make::Nissan)[17]).ok());
}

TEST(Engine_Tables, ProcedureNamesFindTheirTables) {
    for (const Engine_Table_Entry& entry : Engine_Tables())
        EXPECT_EQ(Engine_Make_Of(QString::fromLatin1(entry.procedure)), entry.make) << entry.procedure;
    // The expected make is written out here, so this check does not depend on the table entries
    // that the loop reads both sides from.
    EXPECT_EQ(Engine_Make_Of(u"Load_Ford_SB"), Engine_Make::Ford_SB);
    // A name of the same pattern that belongs to no built-in table gives no value and not some
    // default make.
    EXPECT_EQ(Engine_Make_Of(u"Load_User_BSR"), std::nullopt);
    // The comparison is case-sensitive: "Load_AMC" is in the table, "load_amc" is not.
    EXPECT_EQ(Engine_Make_Of(u"load_amc"), std::nullopt);
    EXPECT_EQ(Engine_Make_Of(u""), std::nullopt);
}

// ---------------------------------------------------------------------------

TEST(Engine_Row_Parse, RowsGiveTheirFieldsInOrder) {
    // The count is the number of fields the row has to give, at most four: "Mine | 1 2 3 4 5"
    // gives 4 and the 5 is dropped. Numbers after the count are fillers and are not compared. A
    // count of 0 marks a row that must fail.
    struct Case { const char* row; int count; double bore, stroke, rod, cylinders; };
    const Case cases[] = {
        {"I-134 | 3.125 4.375 9.187 4", 4, 3.125, 4.375, 9.187, 4},
        {"V-181(3.0L) | 3.8 2.66 0.0 6", 4, 3.8, 2.66, 0.0, 6},
        {"I-134 2.2L Ecotec| 3.38583 3.72441 5.76772 4", 4, 3.38583, 3.72441, 5.76772, 4},
        {"V12-5.9L  | 3.50394 3.11024 0.0 12", 4, 3.50394, 3.11024, 0.0, 12},
        {"1647 ci 27L | 5.4 6 0.0 12", 4, 5.4, 6, 0.0, 12},
        {"R-760 | 5 5.5 0.0 7", 4, 5, 5.5, 0.0, 7},
        {"7755 | 6.375 6.75 0.0 36", 4, 6.375, 6.75, 0.0, 36},
        {"Mine | 4.0 3.5", 2, 4.0, 3.5, 0, 0},
        {"Mine | 4.0", 1, 4.0, 0, 0, 0},
        {"Mine | 4.0 3.5 6.0", 3, 4.0, 3.5, 6.0, 0},
        {"Mine | 1 2 3 4 5", 4, 1, 2, 3, 4},
        {"Mine | 1 2 3 4 ", 4, 1, 2, 3, 4},
        {"Mine | 4.0 ", 1, 4.0, 0, 0, 0},              // blanks after the last number end nothing new
        {"Mine | 4.0 3.5  ", 2, 4.0, 3.5, 0, 0},
        {"Mine |4.0 3.5 6.0 8", 4, 0.0, 3.5, 6.0, 8},  // the character after the bar is skipped: ".0"
        {"a|b | 1 2 3 4", 0, 0, 0, 0, 0},              // fields start after the first bar: "b" is no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Engine_Row row = Parse_Engine_Row(QString::fromLatin1(c.row));
        EXPECT_TRUE(row.has_bar);
        // Only the failure is checked for such a row. The parser's own count may differ from 0,
        // since it includes fields that could not be read.
        if (c.count == 0) {
            EXPECT_FALSE(row.ok());
            continue;
        }
        // The values are compared only for a row that was read in full, so a failed row ends the
        // test here.
        ASSERT_TRUE(row.ok());
        EXPECT_EQ(row.count, c.count);
        // The same order as the fields in the row, so index k means the same field on both sides.
        const double want[4] = {c.bore, c.stroke, c.rod, c.cylinders};
        for (int k = 0; k < c.count; ++k) EXPECT_DOUBLE_EQ(row.value[k], want[k]);
    }
}

TEST(Engine_Row_Parse, RowsWithoutABarApplyNothing) {
    // The last text holds four good numbers but no bar, which shows that numbers alone do not make
    // an engine row.
    for (const char* text : {"      -- 4 Cylinder --", "      --  --", " ", "", "I-134 3.125 4.375 9.187 4"}) {
        const Engine_Row row = Parse_Engine_Row(QString::fromLatin1(text));
        EXPECT_FALSE(row.has_bar) << text;
        EXPECT_FALSE(row.ok()) << text;
        EXPECT_EQ(row.count, 0) << text;
    }
}

TEST(Engine_Row_Parse, AFieldThatIsNoNumberIsNamed) {
    // The bad field is an index from 0, so 1 is the stroke. The count includes the field that
    // failed: "8x" as the fourth field gives index 3 and count 4. In the row with the tab,
    // "3.5\t6.0" is one field, which leaves three fields with the second one bad.
    struct Case { const char* row; int bad_field; int count; };
    const Case cases[] = {
        {"Mine |", 0, 1},                   // nothing after the bar
        {"Mine | ", 0, 1},
        {"Mine | abc", 0, 1},
        {"Mine | 4,0 3.5 6 8", 0, 4},        // a comma is no decimal point in these rows
        {"Mine | 4.0  3.5 6 8", 1, 4},       // two blanks: an empty stroke field
        {"Mine | 4.0 3.5 6.0 8x", 3, 4},
        {"Mine | 1e999 3.5 6.0 8", 0, 4},    // not finite
        {"Mine | 4.0 3.5\t6.0 8", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Engine_Row row = Parse_Engine_Row(QString::fromLatin1(c.row));
        EXPECT_TRUE(row.has_bar);
        EXPECT_FALSE(row.ok());
        EXPECT_EQ(row.bad_field, c.bad_field);
        // Splitting does not stop at the bad field: "4,0 3.5 6 8" fails at index 0 and still
        // counts 4. With two blanks after 4.0 the fields are "4.0", "", "3.5" and "6", so the
        // count is again 4 and the 8 falls away.
        EXPECT_EQ(row.count, c.count);
    }
}

TEST(Engine_Row_Parse, FieldNumbersUseThePointOnly) {
    // The whole text has to be the number: blanks around it, a second point or an unfinished
    // exponent all give no value. For those cases the value column is a filler.
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"6", true, 6},      {"3.50", true, 3.5}, {".5", true, 0.5},     {".0", true, 0},
        {"5.", true, 5},     {"-1.25", true, -1.25}, {"+2", true, 2},    {"1.5E2", true, 150},
        {"", false, 0},      {".", false, 0},     {"-", false, 0},       {"4,0", false, 0},
        {"1,000", false, 0}, {" 4", false, 0},    {"4 ", false, 0},      {"1e", false, 0},
        {"inf", false, 0},   {"nan", false, 0},   {"0x10", false, 0},    {"4.0.0", false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = Engine_Field_Number(QString::fromLatin1(c.text));
        EXPECT_EQ(got.has_value(), c.ok) << c.text;
        // The expectation above does not end the test, so got may still be empty here and must be
        // checked before it is dereferenced.
        if (c.ok && got) {
            EXPECT_DOUBLE_EQ(*got, c.value) << c.text;
        }
    }
}

// ---------------------------------------------------------------------------

namespace {

// QBuffer wants a pointer to a changeable array, hence the copy, which has to be declared before
// the buffer so that it outlives it. The buffer is handed over unopened, so opening it is left to
// the reader.
User_Engine_List Read_Bytes(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    return Read_User_Engine_List(buffer);
}

// A device that gives its first bytes and then fails, like a file on a vanishing disk.
class Failing_Device : public QIODevice {
public:
    // Opens itself, unlike the buffer in Read_Bytes, because a read on a closed QIODevice would
    // fail before readData is reached.
    explicit Failing_Device(QByteArray first) : first_(std::move(first)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 max) override {
        // After the first call every read reports an error, so the failure comes only once some
        // lines have been delivered.
        if (given_) return -1;
        given_ = true;
        // Capped at max, because data has room for no more than that.
        const qint64 n = std::min<qint64>(max, first_.size());
        memcpy(data, first_.constData(), size_t(n));
        return n;
    }
    // Pure virtual in QIODevice, so it has to be there even though the device is opened for
    // reading only.
    qint64 writeData(const char*, qint64) override { return -1; }
    // A sequential device has no fixed size or position, so QIODevice does not expect either from
    // this class.
    bool isSequential() const override { return true; }

private:
    QByteArray first_;
    bool given_ = false;
};

}  // namespace

TEST(User_Engine_List, LinesAreTakenAsTheyStand) {
    // Mixes the three line ends CR LF, CR alone and LF alone. The byte E9 is the Latin-1 code of
    // the accented letter and is not valid UTF-8 in this place, so it shows which encoding the
    // reader uses. The last line has no line end and still counts.
    const QByteArray file =
        "      -- My Engines --\r\n"
        "Race 350 | 4.030 3.48 6.0 8\r\n"
        "\r\n"
        "Short one | 4.0 3.5\r\n"
        "Bad one | 4.0 x 6.0 8\r"
        "Caf\xe9 | 3.0 3.0 5.0 4\n"
        "   \r\n"
        "Last | 1 2 3 4";
    const User_Engine_List list = Read_Bytes(file);
    EXPECT_TRUE(list.loaded);
    // Nothing is trimmed or left out: the empty line stays "" and the line of three blanks keeps
    // all three, so the row positions match the lines of the file.
    const QStringList want = {
        "      -- My Engines --", "Race 350 | 4.030 3.48 6.0 8", "", "Short one | 4.0 3.5",
        "Bad one | 4.0 x 6.0 8", QStringLiteral(u"Caf\u00e9 | 3.0 3.0 5.0 4"), "   ", "Last | 1 2 3 4",
    };
    // An assertion, because the checks below index the rows up to 7.
    ASSERT_EQ(list.rows, want);

    // What the rows give when chosen.
    EXPECT_FALSE(Parse_Engine_Row(list.rows[0]).has_bar);
    EXPECT_TRUE(Parse_Engine_Row(list.rows[1]).ok());
    EXPECT_FALSE(Parse_Engine_Row(list.rows[2]).has_bar);
    // Two numbers are enough for a row to be ok. The count is what tells that rod length and
    // cylinders were not given.
    const Engine_Row short_row = Parse_Engine_Row(list.rows[3]);
    EXPECT_TRUE(short_row.ok());
    EXPECT_EQ(short_row.count, 2);
    const Engine_Row bad_row = Parse_Engine_Row(list.rows[4]);
    EXPECT_FALSE(bad_row.ok());
    // The "x" stands in the stroke field, index 1. Reading the list does not check the numbers, so
    // such a row is listed and fails only when it is parsed.
    EXPECT_EQ(bad_row.bad_field, 1);
    EXPECT_TRUE(Parse_Engine_Row(list.rows[5]).ok());
    EXPECT_DOUBLE_EQ(Parse_Engine_Row(list.rows[7]).cylinders(), 4.0);
}

TEST(User_Engine_List, LineEndsAtTheEndOfTheFile) {
    // A line end closes a line and does not open another: "a\r\n" is one row, while "a\r\n\r\n" is
    // two, the second one empty. Only CR followed by LF counts as a single end.
    struct Case { QByteArray bytes; QStringList rows; };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
    };
    for (const Case& c : cases) {
        const User_Engine_List list = Read_Bytes(c.bytes);
        // An empty file counts as loaded and has no rows, which keeps it apart from a file that
        // could not be read.
        EXPECT_TRUE(list.loaded) << c.bytes.toStdString();
        EXPECT_EQ(list.rows, c.rows) << c.bytes.toStdString();
    }
}

TEST(User_Engine_List, ReadFromThePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(User_Engine_File_Name));

    // Read before the file is created, so the path is valid but nothing is there yet.
    const User_Engine_List missing = Read_User_Engine_List(path);
    EXPECT_FALSE(missing.loaded);
    EXPECT_TRUE(missing.rows.isEmpty());

    QFile file(path);
    // Opened without QIODevice::Text, so that the "\r\n" reaches the file unchanged on every
    // platform.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("I-134 | 3.125 4.375 9.187 4\r\n \r\n");
    // Closing writes out the buffered bytes. Without it the read by path could find an empty file.
    file.close();
    const User_Engine_List list = Read_User_Engine_List(path);
    EXPECT_TRUE(list.loaded);
    // The second line holds a single blank and comes back as " ", not as an empty string.
    EXPECT_EQ(list.rows, QStringList({"I-134 | 3.125 4.375 9.187 4", " "}));
}

TEST(User_Engine_List, AFailedReadListsNothing) {
    // A list is taken whole: the lines read before a failure are not listed.
    Failing_Device device("One | 1 2 3 4\r\nTwo | 2 3 4 5\r\nTh");
    // The device delivers two whole lines and the start of a third, "Th", before it fails, so
    // there would be rows to show if partial results were kept.
    const User_Engine_List list = Read_User_Engine_List(device);
    EXPECT_FALSE(list.loaded);
    EXPECT_TRUE(list.rows.isEmpty());
}
