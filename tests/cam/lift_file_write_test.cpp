// The cam-lift and S96 layouts to the byte, and Write_WorkString with its save
// dialog answered by the test: the step check, a cancel, a failed S96 scan.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "common/number_text.h"
#include "cam/lift_file_write.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

// A work text with a header and the given lift values.
QString Work(const std::vector<double>& values) {
    // Each value puts its line end before itself, so the text stops right after the last value
    // with no line end of its own.
    QString w = QStringLiteral(";  Test\r\nevery x degrees = 2.0\r\nintake");
    for (double v : values) w += QStringLiteral("\r\n") + File_Dec8(v);
    return w;
}

// n values rising to a single largest value at position peak (from 1).
std::vector<double> Peak_At(int n, int peak) {
    // After the peak the values fall by 0.001 a step, less a further 0.0005, so none equals a
    // rising value and the largest stays unique: with peak 91, value 91 is 0.091 and value 92 is
    // 0.0895.
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(i <= peak ? 0.001 * i : 0.001 * (2 * peak - i) - 0.0005);
    return v;
}

QStringList Lines_Of(const QByteArray& b) {
    QStringList l = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    // Splitting text that ends in a line end leaves one empty last element; it is checked, then
    // dropped so that the size counts real lines.
    EXPECT_EQ(l.last(), QString());  // every line ended, the last too
    l.removeLast();
    return l;
}

TEST(Lift_File_Layout, CamLiftFileIsTheWorkTextAndOneLineEnd) {
    EXPECT_EQ(cam::Cam_Lift_File_Bytes(Work({0.25, 0.5})),
              QByteArray(";  Test\r\nevery x degrees = 2.0\r\nintake\r\n0.25\r\n0.5\r\n"));
}

TEST(Lift_File_Layout, S96PutsTheFirstLargestLiftOnLine180) {
    // Leading zeros number 180 - peak, or none from peak 180 on, and 216 lines follow the peak.
    // For n = 171 and peak 91 that is 89 zeros in front and 216 - (171 - 91) = 136 behind.
    struct Case {
        int n, peak, leading, trailing;
    } cases[] = {
        {171, 91, 89, 136},   // 396 lines
        {400, 200, 0, 16},    // 416 lines
        {200, 180, 0, 196},   // the peak on line 180 already
        {300, 250, 0, 166},   // peak beyond 180: no leading pad, 216 + 250 lines
    };
    for (const Case& c : cases) {
        const std::vector<double> v = Peak_At(c.n, c.peak);
        const auto bytes = cam::S96_File_Bytes(Work(v));
        ASSERT_TRUE(bytes.has_value());
        const QStringList lines = Lines_Of(*bytes);
        // Stops the test on a wrong count, because the loops below index the list by these same
        // figures.
        ASSERT_EQ(lines.size(), c.leading + c.n + c.trailing) << c.n;
        for (int i = 0; i < c.leading; ++i) EXPECT_EQ(lines[i], "0.00000000");
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(lines[c.leading + i], File_Dec8(v[size_t(i)]));
        for (int i = 0; i < c.trailing; ++i) EXPECT_EQ(lines[c.leading + c.n + i], "0.00000000");
        // A peak beyond 180 can't be moved up, as no value is cut from the front; it stays on its
        // own line, such as 250.
        if (c.peak <= 180) {
            EXPECT_EQ(lines[179], File_Dec8(0.001 * c.peak)) << c.n;
        }
    }
}

TEST(Lift_File_Layout, S96TwoEqualLargestTheFirstDecides) {
    const auto bytes = cam::S96_File_Bytes(Work({0.1, 0.3, 0.2, 0.3, 0.1}));
    ASSERT_TRUE(bytes.has_value());
    const QStringList lines = Lines_Of(*bytes);
    EXPECT_EQ(lines.size(), 396);
    EXPECT_EQ(lines[178], "0.1");
    EXPECT_EQ(lines[179], "0.3");  // value 2 on line 180
    EXPECT_EQ(lines[181], "0.3");
}

TEST(Lift_File_Layout, S96RefusesALineThatIsNoNumber) {
    // The rows carry an angle beside the lift, so the scan yields no bytes at all instead of a
    // partial file.
    EXPECT_FALSE(cam::S96_File_Bytes(QStringLiteral("intake\r\n| 10.0 0.1\r\n| 15.0 0.2")).has_value());
}

TEST(Lift_File_Layout, NumbersUseAPointInDecimalCommaMode) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(File_Dec8(0.125), "0.125");
    EXPECT_EQ(File_Dec8(3), "3.0");
    // The mode outlives the test, so it is switched back for whichever tests run next.
    Use_Decimal_Comma(false);
}

class Write_Work_String : public Fresh_Program_In_Empty_Folder {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(Write_Work_String, WritesTheCamLiftFileChosenInTheDialog) {
    // The answer is queued before the call, since the save dialog takes it while Write_WorkString
    // runs.
    rt::Script().Answer(Path("lobe.cmm"));
    EXPECT_EQ(Write_WorkString(Work({0.1, 0.2}), false, 1.0), cam::Write_End::Written);
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 3);  // "Cam Files"
    EXPECT_EQ(rt::Read_File(Path("lobe.cmm")).value_or(QByteArray()), cam::Cam_Lift_File_Bytes(Work({0.1, 0.2})));
}

TEST_F(Write_Work_String, S96NeedsTheStepTwo) {
    // The step is checked before any dialog opens, so no answer is queued; the one entry in shown
    // is the message itself.
    EXPECT_EQ(Write_WorkString(Work({0.1}), true, 1.0), cam::Write_End::Wrong_Step);
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"For S96 Files - Every x Degree 'MUST BE 2' File can not be Generated"});
    ASSERT_EQ(rt::Script().shown.size(), 1u);  // no dialog
    EXPECT_EQ(rt::Script().shown[0].title, "Cam File Generator");

    // Start clears what was recorded, so shown[0] below is the save dialog and not the earlier
    // message.
    rt::Script().Start();
    rt::Script().Answer(Path("lobe.S96"));
    EXPECT_EQ(Write_WorkString(Work({0.1, 0.3}), true, 2.0), cam::Write_End::Written);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 5);  // "S96 Files"
    EXPECT_EQ(Lines_Of(rt::Read_File(Path("lobe.S96")).value_or(QByteArray())).size(), 396);
    // The report text receives the bare values, without the header lines or the zero padding that
    // fill the file to 396 lines.
    EXPECT_EQ(Shared.Report_Text, "0.1\r\n0.3");  // the lift list
}

TEST_F(Write_Work_String, CancelAndAFailedScanSaveNothing) {
    EXPECT_EQ(Write_WorkString(Work({0.1}), false, 1.0), cam::Write_End::Not_Saved);  // no answer: cancel
    EXPECT_EQ(rt::Script().Messages(), QStringList{"File Not Saved"});

    // Write_File_Whole returns a value only on failure, so an empty result means the old file is
    // in place.
    ASSERT_FALSE(rt::Write_File_Whole(Path("old.S96"), "kept\r\n").has_value());
    rt::Script().Start();
    rt::Script().Answer(Path("old.S96"));
    // Step 2 passes the check and a file is chosen, so the row that is no number is what ends this
    // run; the existing file must keep its bytes.
    EXPECT_EQ(Write_WorkString(QStringLiteral("intake\r\n| 2.0 0.1"), true, 2.0), cam::Write_End::Not_Saved);
    EXPECT_EQ(rt::Script().Messages(), QStringList{"File Not Saved"});
    EXPECT_EQ(rt::Read_File(Path("old.S96")).value_or(QByteArray()), QByteArray("kept\r\n"));
}

}  // namespace
