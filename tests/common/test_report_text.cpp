#include <QString>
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
        {"Add_Field_F0 over-long", [] { Add_Field_F0(3, 12345); }, "12345", "", "12345"},
        {"Set_Field_F1 appends nothing", [] { Set_Field_F1(5, 2); }, "", "", "  2.0"},
        {"Add_Field_F1", [] { Add_Field_F1(6, -2.25); }, "  -2.3", "", "  -2.3"},
        {"Add_Line_F1", [] { Add_Line_F1(5, 7); }, "", "  7.0", "  7.0"},
        {"Add_Line_F2", [] { Add_Line_F2(7, 12.345); }, "", "  12.35", "  12.35"},
        {"Set_Field_F2", [] { Set_Field_F2(0, 1); }, "", "", "1.00"},
        {"Add_Line_P3", [] { Add_Line_P3(5, 1.25); }, "", "1.250", "1.250"},
        {"Set_Field_P3", [] { Set_Field_P3(6, 0.0625); }, "", "", "  .063"},
        {"Add_Field_P4", [] { Add_Field_P4(7, 0.25); }, "  .2500", "", "  .2500"},
        {"Add_Line_P4", [] { Add_Line_P4(6, 2); }, "", "2.0000", "2.0000"},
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
