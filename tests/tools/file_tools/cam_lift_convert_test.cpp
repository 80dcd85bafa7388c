// The cam-lift file tools: the changed copy in its four modes, the S96 reader and
// the step-2 cam-lift file of the Cam Doctor and S96 conversions.
#include <QStringList>
#include <QStringLiteral>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "test_support.h"
#include "tools/file_tools/cam_lift_convert.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace cam_lift_convert_test {

using namespace file_tools;

namespace {

class Cam_Lift_Tools : public Fresh_Program {};

const QStringList Sample = {"; a generated profile", "every x degrees = 1.0 i_lash = .010 e_lash = .012", "intake",
                            "0.4567", "0.400", "0", "Exhaust", "0.400"};

}  // namespace

TEST_F(Cam_Lift_Tools, EachModeChangesTheValuesAndKeepsTheTextLines) {
    struct Case {
        int mode;
        double value;
        QStringList out;
    };
    const std::vector<Case> cases = {
        // 0.4567 x 25.4 = 11.60018, 0.4 x 25.4 = 10.16; the lashes change unit too: .010 -> 0.254, .012 -> 0.3048
        {Lift_To_MM, 0, {"; a generated profile", "every x degrees = 1.0 i_lash = 0.254 e_lash = 0.3048", "intake",
                         "11.60018", "10.16", "0.0", "Exhaust", "10.16"}},
        // 0.4567 / 25.4 = 0.01798031..., 0.4 / 25.4 = 0.01574803...; .010 / 25.4 = 0.00039370
        {Lift_To_Inches, 0, {"; a generated profile", "every x degrees = 1.0 i_lash = 0.0003937 e_lash = 0.00047244",
                             "intake", "0.01798031", "0.01574803", "0.0", "Exhaust", "0.01574803"}},
        // times 1.025 (a negative factor counts as its size): 0.4567 x 1.025 = 0.4681175, 0.4 x 1.025 = 0.41
        {Lift_By_Factor, -1.025, {"; a generated profile", "every x degrees = 1.0 i_lash = .010 e_lash = .012", "intake",
                                  "0.4681175", "0.41", "0.0", "Exhaust", "0.41"}},
        // plus 0.010, zeros included
        {Lift_By_Amount, 0.010, {"; a generated profile", "every x degrees = 1.0 i_lash = .010 e_lash = .012", "intake",
                                 "0.4667", "0.41", "0.01", "Exhaust", "0.41"}},
    };
    for (const Case& c : cases) {
        const Cam_Lift_Change r = Change_Cam_Lift(Sample, c.mode, c.value);
        EXPECT_FALSE(r.Stop) << c.mode;
        EXPECT_EQ(r.Records, c.out) << c.mode;
        EXPECT_EQ(r.Records_Read, 8) << c.mode;
    }
}

TEST_F(Cam_Lift_Tools, InchesToMillimetresAndBackKeepsEightDecimals) {
    const QStringList there = Change_Cam_Lift(Sample, Lift_To_MM, 0).Records;
    const QStringList back = Change_Cam_Lift(there, Lift_To_Inches, 0).Records;
    EXPECT_EQ(back[0], Sample[0]);
    EXPECT_EQ(back[1], "every x degrees = 1.0 i_lash = 0.01 e_lash = 0.012");
    EXPECT_EQ(back.mid(2), (QStringList{"intake", "0.4567", "0.4", "0.0", "Exhaust", "0.4"}));
}

TEST_F(Cam_Lift_Tools, TextLinesAreKnownByTheirFirstCharacters) {
    for (const char* text : {"; note", "intake", "Intake Lift", "INTAKE", "exhaust 2", "Exhaust", "every x degrees = 2",
                             "Every"})
        EXPECT_TRUE(Is_Cam_Lift_Text_Line(text)) << text;
    for (const char* value : {"0.25", "", " ;", "intak", "exhaus", "ever"}) EXPECT_FALSE(Is_Cam_Lift_Text_Line(value)) << value;
}

TEST_F(Cam_Lift_Tools, ALineThatIsNoNumberStopsTheCopy) {
    struct Case {
        QStringList lines;
        int mode;
        int stop_line;
    };
    const std::vector<Case> cases = {
        {{"every x degrees = 2", "intake", "0.1", "", "0.2"}, Lift_By_Factor, 4},      // an empty line
        {{"every x degrees = 2", "intake", "0.1", "0,2"}, Lift_By_Amount, 4},          // a decimal comma
        {{"every x degrees = 2 i_lash = x", "intake", "0.1"}, Lift_To_MM, 1},          // a lash that is no number
    };
    for (const Case& c : cases) {
        const Cam_Lift_Change r = Change_Cam_Lift(c.lines, c.mode, 1.025);
        ASSERT_TRUE(r.Stop);
        EXPECT_EQ(r.Stop->Line, c.stop_line);
        EXPECT_EQ(r.Stop->Text, c.lines[c.stop_line - 1]);
        EXPECT_EQ(r.Records_Read, c.stop_line - 1);
        EXPECT_TRUE(r.Records.isEmpty());
    }
    // A lash that is no number is copied in modes 3 and 4, which leave the step line.
    EXPECT_FALSE(Change_Cam_Lift({"every x degrees = 2 i_lash = x"}, Lift_By_Factor, 2).Stop);
}

// Each list holds what the lift reader takes back (3601 values); comment, step and
// section lines are not counted, so two full lists with any header copy whole.
TEST_F(Cam_Lift_Tools, EachListHoldsWhatTheLiftReaderTakes) {
    struct Case {
        const char* what;
        int header;          // comment lines before the step line
        int intake, exhaust;  // values of each list
        int stop_line;       // 0: copied whole
    };
    const Case cases[] = {
        {"two full lists and a Cam Doctor header", 7, 3601, 3601, 0},
        {"one value too many for the exhaust list", 7, 3601, 3602, 7 + 2 + 3601 + 1 + 3602},
        {"one value too many for the intake list", 0, 3602, 1, 2 + 3602},
    };
    for (const Case& c : cases) {
        QStringList lines;
        for (int i = 0; i < c.header; ++i) lines << QStringLiteral("; summary %1").arg(i);
        lines << "every x degrees = 2" << "intake";
        for (int i = 0; i < c.intake; ++i) lines << "0.1";
        lines << "exhaust";
        for (int i = 0; i < c.exhaust; ++i) lines << "0.2";
        const Cam_Lift_Change r = Change_Cam_Lift(lines, Lift_To_MM, 0);
        if (c.stop_line == 0) {
            EXPECT_FALSE(r.Stop) << c.what;
            EXPECT_EQ(r.Records.size(), lines.size()) << c.what;
            EXPECT_EQ(r.Records.last(), "5.08") << c.what;
        } else {
            ASSERT_TRUE(r.Stop) << c.what;
            EXPECT_TRUE(r.Too_Many) << c.what;
            EXPECT_EQ(r.Stop->Line, c.stop_line) << c.what;
            EXPECT_EQ(r.Records_Read, c.stop_line - 1) << c.what;
            EXPECT_TRUE(r.Records.isEmpty()) << c.what;
        }
    }
}

// A changed value that is no finite number is refused with its line, in every
// mode; the file holds no "Infinity".
TEST_F(Cam_Lift_Tools, AValueThatDoesNotStayFiniteStopsTheCopy) {
    struct Case {
        QStringList lines;
        int mode;
        double value;
        int stop_line;
    };
    const std::vector<Case> cases = {
        {{"every x degrees = 2", "intake", "0.1", "1e307", "0.2"}, Lift_To_MM, 0, 4},            // 2.54e308
        {{"every x degrees = 2", "intake", "1e308"}, Lift_By_Factor, 2, 3},                        // 2e308
        {{"every x degrees = 2", "intake", "1.7e308"}, Lift_By_Amount, 1e308, 3},                  // 2.7e308
        {{"every x degrees = 2 e_lash = 1e307", "intake", "0.1"}, Lift_To_MM, 0, 1},               // the lash
    };
    for (const Case& c : cases) {
        const Cam_Lift_Change r = Change_Cam_Lift(c.lines, c.mode, c.value);
        ASSERT_TRUE(r.Stop) << c.lines.join('|').toStdString();
        EXPECT_FALSE(r.Too_Many);
        EXPECT_EQ(r.Stop->Line, c.stop_line);
        EXPECT_EQ(r.Stop->Text, c.lines[c.stop_line - 1]);
        EXPECT_TRUE(r.Records.isEmpty());
    }
    // The largest values that stay finite are written as numbers the lift reader takes.
    const Cam_Lift_Change big = Change_Cam_Lift({"intake", "1e306"}, Lift_To_MM, 0);
    ASSERT_FALSE(big.Stop);
    EXPECT_DOUBLE_EQ(File_Number(big.Records[1]).value_or(0), 2.54e307);
}

TEST_F(Cam_Lift_Tools, S96ListsDropZerosAndCloseWithZeros) {
    const S96_Read r = Read_S96_Lift({"0.00000000", "0.00120000", "0.00350000", "0.00000000"});
    EXPECT_FALSE(r.Stop);
    EXPECT_EQ(r.Lift, (std::vector<double>{0, 0.0012, 0.0035, 0}));
    EXPECT_EQ(r.Records_Read, 4);
    EXPECT_EQ(Read_S96_Lift({"0", "0.0"}).Lift, (std::vector<double>{0, 0}));

    const S96_Read bad = Read_S96_Lift({"0.0", "0.1", "lift", "0.2"});
    ASSERT_TRUE(bad.Stop);
    EXPECT_EQ(bad.Stop->Line, 3);
    EXPECT_EQ(bad.Stop->Text, "lift");
    EXPECT_TRUE(bad.Lift.empty());

    // 3599 values and their two zeros make the 3601 a cam-lift file reads back;
    // zero lines do not count.
    QStringList full(3599, QStringLiteral("0.1"));
    full << "0" << "0.2";
    const S96_Read over = Read_S96_Lift(full);
    ASSERT_TRUE(over.Stop);
    EXPECT_TRUE(over.Too_Many);
    EXPECT_EQ(over.Stop->Line, 3601);
    EXPECT_FALSE(bad.Too_Many);
    full.removeLast();
    EXPECT_EQ(Read_S96_Lift(full).Lift.size(), 3601u);
    EXPECT_EQ(Read_S96_Lift(full).Lift.size(), size_t(Cam_Lift_Value_Limit));
}

TEST_F(Cam_Lift_Tools, Step2FilesWriteElevenDecimals) {
    EXPECT_EQ(Step2_Cam_Lift_Lines({"; PVN = 1"}, {0, 0.0012, 0.123456789012}, std::vector<double>{0, 0.5}),
              (QStringList{"; PVN = 1", "every x degrees = 2", "intake", "0.0", "0.0012", "0.12345678901", "exhaust",
                           "0.0", "0.5"}));
    EXPECT_EQ(Step2_Cam_Lift_Lines({}, {0, 0}, std::nullopt),
              (QStringList{"every x degrees = 2", "intake", "0.0", "0.0"}));
}

}  // namespace cam_lift_convert_test
}  // namespace
