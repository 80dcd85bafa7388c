#include <QString>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <limits>

#include "common/report_text.h"
#include "test_support.h"

class Report_Text : public Fresh_Program {};

// One field member: what it appends to Report_Text and Line_Text and leaves in Number_Text.
struct Field_Case {
    const char* name;
    void (*run)();
    const char* report;  // appended to Report_Text
    const char* line;    // appended to Line_Text
    const char* number;  // left in Number_Text
};

TEST_F(Report_Text, FieldMembersPadFormatAndAppend) {
    const Field_Case cases[] = {
        {"Add_Field_F2 8 pi", [] { Add_Field_F2(8, 3.14159); }, "    3.14", "", "    3.14"},
        {"Add_Field_P3 6 0.5", [] { Add_Field_P3(6, 0.5); }, "  .500", "", "  .500"},
        // Longer than its width after the "R": whole, after a blank (the field rule).
        {"Add_Field_F0 over-long", [] { Add_Field_F0(3, 12345); }, " 12345", "", " 12345"},
        {"Set_Field_F1 appends nothing", [] { Set_Field_F1(5, 2); }, "", "", "  2.0"},
        {"Add_Field_F1", [] { Add_Field_F1(6, -2.25); }, "  -2.3", "", "  -2.3"},
        {"Add_Line_F1", [] { Add_Line_F1(5, 7); }, "", "  7.0", "  7.0"},
        {"Add_Line_F2", [] { Add_Line_F2(7, 12.345); }, "", "  12.35", "  12.35"},
        {"Set_Field_F2", [] { Set_Field_F2(0, 1); }, "", "", "1.00"},
        // As wide as its width after the "L": one decimal less keeps a blank before it.
        {"Add_Line_P3", [] { Add_Line_P3(5, 1.25); }, "", " 1.25", " 1.25"},
        {"Set_Field_P3", [] { Set_Field_P3(6, 0.0625); }, "", "", "  .063"},
        {"Add_Field_P4", [] { Add_Field_P4(7, 0.25); }, "  .2500", "", "  .2500"},
        {"Add_Line_P4", [] { Add_Line_P4(6, 2); }, "", " 2.000", " 2.000"},
        {"Set_Field_P4", [] { Set_Field_P4(-3, 0.5); }, "", "", ".5000"},
        {"Add_Field_F5", [] { Add_Field_F5(9, 2.0 / 3); }, "  0.66667", "", "  0.66667"},
        {"Set_Field_F5", [] { Set_Field_F5(8, 1); }, "", "", " 1.00000"},
        {"Add_Field_P6 below 1", [] { Add_Field_P6(9, 0.5); }, "  .500000", "", "  .500000"},
        {"Set_Field_P6 above 1", [] { Set_Field_P6(10, 1.5); }, "", "", "  1.500000"},
        {"not finite gives an empty field",
         [] { Add_Field_F2(4, std::numeric_limits<double>::infinity()); }, "    ", "", "    "},
    };
    for (const auto& c : cases) {
        Shared.Report_Text = "R";
        Shared.Line_Text = "L";
        Shared.Number_Text = "junk";
        c.run();
        EXPECT_EQ(Shared.Report_Text, QString("R") + c.report) << c.name;
        EXPECT_EQ(Shared.Line_Text, QString("L") + c.line) << c.name;
        EXPECT_EQ(Shared.Number_Text, c.number) << c.name;
    }
}

// One field appended after a text: what the text becomes.
struct Rule_Case {
    const char* name;
    const char* before;
    void (*run)();
    const char* after;
};

TEST_F(Report_Text, FieldsKeepABlankWhereTheyWouldTouch) {
    const Rule_Case cases[] = {
        // A field that fits is padded as ever, after a figure too.
        {"fits after a figure", "12.5", [] { Add_Field_F2(8, 3.14159); }, "12.5    3.14"},
        // As wide as its column after a figure: one decimal less, under its heading.
        {"negative after a figure", "19.05", [] { Add_Field_P3(9, -3821.1729); }, "19.05 -3821.17"},
        {"wide after a figure", "26089.91", [] { Add_Field_P3(9, 113044.956); }, "26089.91 113045.0"},
        // No decimal form fits: powers of ten, with as many digits as fit.
        {"powers of ten", "1.5", [] { Add_Field_F2(9, 1234567890.5); }, "1.5 1.23E+09"},
        {"negative powers of ten", "1.5", [] { Add_Field_F2(9, -1234567890.5); }, "1.5 -1.2E+09"},
        // Nothing fits: the shorter form, after one blank.
        {"fits in no form", "7", [] { Add_Field_F0(3, 1e300); }, "7 1E+300"},
        {"whole number fits in no form", "7", [] { Add_Field_F0(5, 10000); }, "7 10000"},
        // A field that starts a line or follows a blank stays whole, as ever.
        {"starts the report", "", [] { Add_Field_F0(5, 10000); }, "10000"},
        {"starts a line", "x\r\n", [] { Add_Field_P3(5, 12.5); }, "x\r\n12.500"},
        // After a blank a field as long as its width is apart already; a longer
        // one keeps to its column.
        {"as wide after a blank", "a ", [] { Add_Field_F2(5, 12.5); }, "a 12.50"},
        {"wider after a blank", "a ", [] { Add_Field_F2(5, 123.456); }, "a   123"},
        // A field that cannot be formed is blanks of its width.
        {"no number", "9", [] { Add_Field_F2(6, std::numeric_limits<double>::quiet_NaN()); }, "9      "},
        {"infinite", "9", [] { Add_Field_F2(6, std::numeric_limits<double>::infinity()); }, "9      "},
        // A field the caller formatted: whole, after one blank.
        {"padded", "9", [] { Shared.Number_Text = "123456"; Add_Field(4); }, "9 123456"},
        // A text field as long as its width keeps one blank after it.
        {"text field full", "", [] { Shared.Field_Text = "Engine = 350"; Add_Text_Field(12); }, "Engine = 350 "},
        {"text field longer", "", [] { Shared.Field_Text = "Engine = 3500"; Add_Text_Field(12); }, "Engine = 3500 "},
        {"text field ending in a blank", "", [] { Shared.Field_Text = "Engine =    "; Add_Text_Field(12); },
         "Engine =    "},
    };
    for (const Rule_Case& c : cases) {
        Shared.Report_Text = QString::fromLatin1(c.before);
        c.run();
        EXPECT_EQ(Shared.Report_Text, QString::fromLatin1(c.after)) << c.name;
    }
}

TEST_F(Report_Text, FieldRuleForOtherLinesAndTheLocale) {
    // Append_Field builds any line by the same rule.
    QString line = QStringLiteral("556.438");
    Append_Field(line, 2922445349459515.5, QStringLiteral(".000"), 15);
    Append_Field(line, 1348850131081402.0, QStringLiteral(".000"), 15);
    EXPECT_EQ(line, "556.438      2.922E+15      1.349E+15");
    QString padded = QStringLiteral("1.5");
    Append_Padded(padded, QStringLiteral("12"), 4);
    Append_Padded(padded, QStringLiteral("12345"), 4);
    EXPECT_EQ(padded, "1.5  12 12345");
    // The decimal comma: decimals dropped and powers of ten written with it.
    Use_Decimal_Comma(true);
    Shared.Report_Text = "1,5";
    Add_Field_P3(5, 12.3456);
    Add_Field_F2(8, 123456789.0);
    EXPECT_EQ(Shared.Report_Text, "1,5 12,3 1,2E+08");
    EXPECT_EQ(Report_Field(1.5, QStringLiteral("0.00"), 4, Field_Place::After_Figure), " 1,5");
    EXPECT_EQ(Report_Field(1.5, QStringLiteral("0.00"), 4, Field_Place::After_Blank), "1,50");
    EXPECT_EQ(Report_Field(1.5, QStringLiteral("0.00"), 4, Field_Place::Line_Start), "1,50");
}

TEST_F(Report_Text, FieldsTakenAsTheCallerLeftThem) {
    Shared.Field_Text = "RPM";
    Add_Text_Field(6);
    EXPECT_EQ(Shared.Report_Text, "RPM   ");
    EXPECT_EQ(Shared.Field_Text, "RPM   ");

    Shared.Number_Text = "12";
    Pad_Field(5);
    EXPECT_EQ(Shared.Number_Text, "   12");
    EXPECT_EQ(Shared.Report_Text, "RPM   ");

    Shared.Number_Text = "7";
    Add_Field(3);
    EXPECT_EQ(Shared.Report_Text, "RPM     7");

    Shared.Number_Text = "toolong";
    Add_Line_Field(3);
    EXPECT_EQ(Shared.Line_Text, "toolong");

    EXPECT_EQ(Get_Field_F2(7, 1.005), Shared.Number_Text);
    EXPECT_EQ(Shared.Report_Text, "RPM     7");  // Get_ appends nothing
}

TEST_F(Report_Text, FieldsUseTheLocaleSeparator) {
    Use_Decimal_Comma(true);
    Add_Field_F2(6, 3.14159);
    Add_Field_P3(5, 0.5);
    EXPECT_EQ(Shared.Report_Text, "  3,14 ,500");
}

TEST_F(Report_Text, MarkersAreRemovedOnlyBeforeALineEnd) {
    const QString marked = "Head_\r\nBold^\r\nEnd~\r\nA_b^c~d\r\n~\r\nLast_";
    EXPECT_EQ(Strip_Report_Markers(marked), "Head\r\nBold\r\nEnd\r\nA_b^c~d\r\n\r\nLast_");
    EXPECT_EQ(Strip_Report_Markers("x_\n"), "x_\n");  // only CR LF ends a report line
}

TEST_F(Report_Text, BeginAndAddLines) {
    Shared.Report_Header = "H\r\n\r\n";
    Shared.Report_Text = "old";
    Begin_Report();
    Add_Report_Line("Title", "_");
    Add_Report_Line("Body");
    EXPECT_EQ(Shared.Report_Text, "H\r\n\r\nTitle_\r\nBody\r\n");
}

struct Elapsed_Case {
    int32_t ms;
    const char* line;
    int32_t left;
};

TEST_F(Report_Text, ElapsedTimeLines) {
    const Elapsed_Case cases[] = {
        {999, "999ms - 0:0:0:999", 999},
        {1000, "1000ms - 0:0:1:0", 0},
        {59999, "59999ms - 0:0:59:999", 999},
        {60000, "60000ms - 0:1:0:0", 0},
        {3600000, "3600000ms - 1:0:0:0", 0},
        {3723456, "3723456ms - 1:2:3:456", 456},
        {0, "0ms - 0:0:0:0", 0},
        {-5, "-5ms - 0:0:0:-5", -5},
    };
    for (const auto& c : cases) {
        Shared.Report_Text = "x";
        int32_t ms = c.ms;
        Add_Elapsed_Time(ms);
        EXPECT_EQ(Shared.Report_Text, QString("x") + c.line + "\r\n") << c.ms;
        EXPECT_EQ(ms, c.left) << c.ms;
    }
}
