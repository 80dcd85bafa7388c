// The delimited dyno-log converter: the field splitter, each output mode, the fuel
// modes, the header lines and the records kept.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "common/number_text.h"
#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "test_support.h"
#include "tools/file_tools/dyno_log.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace dyno_log_test {

using namespace file_tools;

namespace {

class Dyno_Log : public Fresh_Program {};

Dyno_Log_Options Mode(int mode, const char* prefix, const char* sep, int x, int y, const char* delimiter = ",") {
    Dyno_Log_Options o;
    o.Delimiter = QString::fromLatin1(delimiter);
    o.Convert_Mode = mode;
    o.Record_Prefix = QString::fromLatin1(prefix);
    o.Output_Separator = QString::fromLatin1(sep);
    o.X = x;
    o.Y = y;
    return o;
}

}  // namespace

TEST_F(Dyno_Log, SplitterReadsFieldsAsTheyStand) {
    struct Case {
        const char* line;
        QString delimiter;
        std::vector<const char*> fields;  // fields 1, 2, ... (the rest read "0")
    };
    const std::vector<Case> cases = {
        {"2500,,310.5", ",", {"2500", "0", "310.5"}},           // an empty field
        {"2500, 310.5", ",", {"2500", "0"}},                     // a field starting with a space
        {"2500,-,310.5", ",", {"2500", "0", "310.5"}},           // "-" alone
        {"2500,.,310.5", ",", {"2500", "0", "310.5"}},           // "." alone
        {"  2500   310.5", " ", {"2500", "310.5"}},              // space runs are one separator
        {"2500\t310.5\t12", Delimiter_Of("T"), {"2500", "310.5", "12"}},  // "T" is the Tab
        {"2500t310.5", Delimiter_Of("t"), {"2500", "310.5"}},   // "t" is a letter
        {"2500,310.5,3", ",", {"2500", "310.5", "3"}},          // a last field of one character
        {"2500,12abc,rpm", ",", {"2500", "12abc", "0"}},        // text kept, a letter first reads "0"
        {"2500,310.5,", ",", {"2500", "310.5", "0"}},           // a delimiter at the end
        {"2500,310.5 ,x", ",", {"2500", "310.5 ", "0"}},        // trailing spaces kept
    };
    for (const Case& c : cases) {
        const auto f = Split_Fields(QString::fromLatin1(c.line), c.delimiter);
        ASSERT_TRUE(f) << c.line;
        for (size_t k = 0; k < c.fields.size(); ++k) EXPECT_EQ((*f)[k + 1], c.fields[k]) << c.line << " field " << k + 1;
        EXPECT_EQ((*f)[c.fields.size() + 1], "0") << c.line;
        EXPECT_EQ((*f)[199], "0") << c.line;
    }
    // No delimiter after the first field's start: the line is skipped.
    EXPECT_FALSE(Split_Fields("2500", ","));
    EXPECT_FALSE(Split_Fields("   2500", " "));
    // A line of 200 fields: field 199 is read, the 200th is not.
    QStringList many;
    for (int k = 1; k <= 200; ++k) many << QString::number(k);
    const auto f = Split_Fields(many.join(','), ",");
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)[1], "1");
    EXPECT_EQ((*f)[199], "199");
}

TEST_F(Dyno_Log, TorqueModeSaysTheSkippedLinesOnceWithTheFirst) {
    const QStringList log = {"RPM,Torque,HP", "2500,310.5,147.8", "abc", "2600", "2600,315.2,156.0"};
    const Dyno_Log_Read r = Convert_Dyno_Log(log, Mode(Mode_Torque, "Acceleration = ", " ", 1, 2));
    EXPECT_EQ(r.Records, (QStringList{"Acceleration = 2500 310.5", "Acceleration = 2600 315.2"}));
    // The header row, the short line and the line without a delimiter are skipped,
    // and the read message names the first.
    EXPECT_EQ(r.Skipped.Count(), 3);
    ASSERT_TRUE(r.Skipped.First());
    EXPECT_EQ(r.Skipped.First()->Line, 1);
    EXPECT_EQ(r.Records_Read, 2);
    EXPECT_EQ(Dyno_Log_Read_Message(r), "2 Records Read -- 3 Records Skipped -- the First: Line 1: RPM,Torque,HP");
    // A skipped line's text is cut to 100 characters and "..."; a short one shows as "Blank Record".
    const QString long_head = QString(120, QChar('H'));
    const Dyno_Log_Options torque = Mode(Mode_Torque, "Acceleration = ", " ", 1, 2);
    const Dyno_Log_Read cut = Convert_Dyno_Log({"2500,300", long_head}, torque);
    EXPECT_EQ(Dyno_Log_Read_Message(cut),
              "1 Records Read -- 1 Records Skipped -- the First: Line 2: " + QString(100, QChar('H')) + "...");
    const Dyno_Log_Read blank = Convert_Dyno_Log({"", "2500,300"}, torque);
    EXPECT_EQ(Dyno_Log_Read_Message(blank), "1 Records Read -- 1 Records Skipped -- the First: Line 1: Blank Record");
}

TEST_F(Dyno_Log, HorsepowerAndDynoSheetRecords) {
    // Fields: RPM, torque, fuel A, fuel B, BSFC, A/F A, A/F B, horsepower.
    const QStringList log = {"2500;310.5;20.25;25.5;.52;12.8;13.4;147.8", "2600;315.2;0.25;0.25;.50;12.6;x;156"};
    EXPECT_EQ(Convert_Dyno_Log(log, Mode(Mode_HP, "Accelerat HP = ", " ", 1, 8, ";")).Records,
              (QStringList{"Accelerat HP = 2500 147.8", "Accelerat HP = 2600 156"}));

    struct Case {
        int fuel_mode;
        int fuel, bsfc, af, a, b;
        QStringList records;
    };
    const std::vector<Case> cases = {
        {Fuel_Own, 3, 5, 6, 1, 1, {"Acceleration = 2500 310.5 20.25 .52 12.8", "Acceleration = 2600 315.2 0.25 .50 12.6"}},
        // 20.25 + 25.5 = 45.75; 0.25 + 0.25 = .50
        {Fuel_A_Plus_B, 1, 5, 6, 3, 4, {"Acceleration = 2500 310.5 45.75 .52 12.8", "Acceleration = 2600 315.2 .50 .50 12.6"}},
        // (12.8 + 13.4) / 2 = 13.10; field B "x" holds no number: no record of that line
        {Fuel_Average_AF, 3, 5, 1, 6, 7, {"Acceleration = 2500 310.5 20.25 .52 13.10"}},
    };
    for (const Case& c : cases) {
        Dyno_Log_Options o = Mode(Mode_Dyno_Sheet, "Acceleration = ", " ", 1, 2);
        o.Delimiter = ";";
        o.Fuel_Mode = c.fuel_mode;
        o.Fuel = c.fuel;
        o.BSFC = c.bsfc;
        o.AF = c.af;
        o.A = c.a;
        o.B = c.b;
        EXPECT_EQ(Convert_Dyno_Log(log, o).Records, c.records) << c.fuel_mode;
    }
}

TEST_F(Dyno_Log, GraphModeDrawsFromTheFirstPointAndKeepsTheLimits) {
    const QStringList log = {"2500,310.5", "2600,315.2", "2400,305", "2450,12abc"};
    Dyno_Log_Options o = Mode(Mode_Graph, "Line To = ", ",", 1, 2);
    const Dyno_Log_Read r = Convert_Dyno_Log(log, o);
    EXPECT_EQ(r.Records, (QStringList{"Line = 2500,310.5,2500,310.5", "Line To = 2600,315.2", "Line To = 2400,305"}));
    // "12abc" is no number: its line is left out, counted with the first such line
    // named once, and takes no part in the limits.
    EXPECT_EQ(r.Skipped.Count(), 0);
    EXPECT_EQ(r.Records_Read, 4);
    EXPECT_EQ(r.Left.Refused, 1);
    EXPECT_EQ(Dyno_Log_Read_Message(r), "4 Records Read -- 0 Records Skipped\r\n\r\n1 Records Left Out -- The Graph "
                                        "File Reader does Not take them -- the First: Line 4: 2450,12abc");
    EXPECT_DOUBLE_EQ(r.X_Min, 2400);
    EXPECT_DOUBLE_EQ(r.X_Max, 2600);
    EXPECT_DOUBLE_EQ(r.Y_Min, 305);
    EXPECT_DOUBLE_EQ(r.Y_Max, 315.2);
    const Dyno_Log_Output out = Dyno_Log_File(o, r, "color = red");
    ASSERT_EQ(out.Lines.size(), 34 + 3);
    EXPECT_EQ(out.Lines.mid(26, 8), (QStringList{"xlow = 2400.0", "xhigh = 2600.0", "ylow = 305.0", "yhigh = 315.2",
                                                "reset = ", "color = red", "drawstyle = 1", "drawwidth = 2"}));
    EXPECT_EQ(out.Records_Written, 11);
}

TEST_F(Dyno_Log, EmptyLogsWriteTheirHeadersOnly) {
    const Dyno_Log_Read none = Convert_Dyno_Log({}, Mode(Mode_Torque, "Acceleration = ", " ", 1, 2));
    const Dyno_Log_Output prm = Dyno_Log_File(Mode(Mode_Torque, "Acceleration = ", " ", 1, 2), none, QString());
    ASSERT_EQ(prm.Lines.size(), 36);
    EXPECT_EQ(prm.Lines.first(), ";Bore =");
    EXPECT_EQ(prm.Lines[28], ";Dyno BP = 29.92");
    EXPECT_EQ(prm.Lines.last(), ";                           lb/hr      Ratio");
    for (const QString& l : prm.Lines) EXPECT_TRUE(l.startsWith(';')) << l.toStdString();
    EXPECT_EQ(prm.Records_Written, 0);

    const Dyno_Log_Output graph = Dyno_Log_File(Mode(Mode_Graph, "Line To = ", ",", 1, 2), none, "colour red");
    ASSERT_EQ(graph.Lines.size(), 34);
    EXPECT_EQ(graph.Lines.first(), ";overlay");
    EXPECT_EQ(graph.Lines[15], "Caption11 = Caption11  - User Supplied Text");
    EXPECT_EQ(graph.Lines[24], "Caption20 = Caption20  - User Supplied Text");
    EXPECT_EQ(graph.Lines.mid(26), (QStringList{"xlow = 9999999999.0", "xhigh = -9999999999.0", "ylow = 9999999999.0",
                                               "yhigh = -9999999999.0", "reset = ", "color = white", "drawstyle = 1",
                                               "drawwidth = 2"}));
    EXPECT_EQ(graph.Records_Written, 8);
}

// A graph file keeps 7202 points; the records of a parameter file stop where the
// acceleration table (961 rows) is full, counting the rows that the reader fills
// into gaps of 200 RPM or more; a record whose RPM does not rise is left out and
// takes no row. The first record past the bound ends the read: the lines after it
// are not read, and the message names it.
TEST_F(Dyno_Log, KeepsWhatItsReaderHoldsAndStopsAtTheFirstRecordPastIt) {
    struct Case {
        const char* what;
        int mode;
        const char* prefix;
        int lines;
        int rpm_step;     // RPM from 1000 up by this step
        int falling_every;  // every n-th line repeats the RPM before it (0: none)
        int kept;
        int read;          // records read: up to the one that stopped the read
        int not_rising;    // records left out because their RPM does not rise
        const char* last;
        const char* tail;  // the end of the message
    };
    const Case cases[] = {
        {"graph, 7202 points", Mode_Graph, "Line To = ", 7205, 1, 0, 7202, 7203, 0, "Line To = 8201,100",
         "More than 7,202 Records -- Only the first 7,202 Records are Kept -- Reading Stopped at Line 7203: 8202,100"},
        {"torque, 961 rows", Mode_Torque, "Acceleration = ", 1000, 10, 0, 961, 962, 0, "Acceleration = 10600 100",
         "More than 961 Rows for the Acceleration Table -- Only the first 961 Records are Kept -- Reading Stopped at "
         "Line 962: 10610,100"},
        {"torque, exactly 961", Mode_Torque, "Acceleration = ", 961, 10, 0, 961, 961, 0, "Acceleration = 10600 100",
         "0 Records Skipped"},
        {"horsepower, 962", Mode_HP, "Accelerat HP = ", 962, 10, 0, 961, 962, 0, "Accelerat HP = 10600 100",
         "More than 961 Rows for the Acceleration Table -- Only the first 961 Records are Kept -- Reading Stopped at "
         "Line 962: 10610,100"},
        // 250 RPM apart: the reader fills one row between two records, so each takes two rows.
        {"gaps filled", Mode_Torque, "Acceleration = ", 1000, 250, 0, 481, 482, 0, "Acceleration = 121000 100",
         "More than 961 Rows for the Acceleration Table -- Only the first 481 Records are Kept -- Reading Stopped at "
         "Line 482: 121250,100"},
        // Every third line repeats an RPM: the reader would pass it by, so it is left
        // out and takes no row. The 961st RPM (10600) is on line 1440 and repeated on
        // line 1441 (the 480th repeat); line 1442 finds the table full.
        {"falling records", Mode_Torque, "Acceleration = ", 1500, 10, 3, 961, 1442, 480, "Acceleration = 10600 100",
         "480 Records Left Out -- their RPM is Not Higher than the Record Kept before them\r\n\r\nMore than 961 Rows "
         "for the Acceleration Table -- Only the first 961 Records are Kept -- Reading Stopped at Line 1442: 10610,100"},
    };
    for (const Case& c : cases) {
        QStringList log;
        int rpm = 1000;
        for (int i = 0; i < c.lines; ++i) {
            if (i > 0 && !(c.falling_every > 0 && i % c.falling_every == 0)) rpm += c.rpm_step;
            log << QStringLiteral("%1,100").arg(rpm);
        }
        const Dyno_Log_Read r = Convert_Dyno_Log(log, Mode(c.mode, c.prefix, c.mode == Mode_Graph ? "," : " ", 1, 2));
        EXPECT_EQ(r.Records.size(), c.kept) << c.what;
        EXPECT_EQ(r.Records.last(), c.last) << c.what;
        EXPECT_EQ(r.Records_Read, c.read) << c.what;
        EXPECT_EQ(r.Left.Not_Rising, c.not_rising) << c.what;
        EXPECT_EQ(r.Left.Past_Bound.has_value(), c.read > c.kept + c.not_rising) << c.what;
        EXPECT_EQ(r.Left.Refused, 0) << c.what;
        EXPECT_TRUE(Dyno_Log_Read_Message(r).endsWith(QString::fromLatin1(c.tail)))
            << c.what << ": " << Dyno_Log_Read_Message(r).toStdString();
        // The limits take in the points kept: the last is the highest.
        const QString last = QString::fromLatin1(c.last);
        const double last_x = c.mode == Mode_Graph ? last.mid(10).section(',', 0, 0).toDouble()
                                                   : last.mid(15).section(' ', 0, 0).toDouble();
        EXPECT_DOUBLE_EQ(r.X_Max, last_x) << c.what;
    }
}

// What the parameter-file reader makes of a converted file: its torque table, and
// every message it showed on the way.
struct Read_Back {
    pf::Read_End End;
    QStringList Messages;
    std::vector<double> RPM;
};

Read_Back Read_With_Reader(const QStringList& lines) {
    rt::Script().Start();
    Shared.Accel_Count = 0;
    Read_Back b;
    b.End = pf::Read_Parameter_Lines(lines);
    b.Messages = rt::Script().Messages();
    for (int i = 0; i < Shared.Accel_Count; ++i) b.RPM.push_back(Shared.Accel_RPM[size_t(i)]);
    return b;
}

// The RPM of each record: its first field, after the 15 characters of its key.
std::vector<double> Record_RPM(const QStringList& records) {
    std::vector<double> v;
    for (const QString& r : records) v.push_back(r.mid(15).section(' ', 0, 0).toDouble());
    return v;
}

// Logs that the reader would pass by or refuse line by line: the records it would
// not take are left out and counted, the file written reads back with no message,
// and each record kept is one row of the table (the records stay less than 200 RPM
// apart, so the reader fills no rows between them), in both decimal modes.
TEST_F(Dyno_Log, RecordsTheReaderWouldNotTakeAreLeftOutAndTheFileReadsBackWhole) {
    struct Case {
        const char* what;
        int mode;
        QStringList log;
        QStringList records;  // the records kept
        int not_rising, refused, refused_line;
    };
    const std::vector<Case> cases = {
        // 3 RPM of noise: a sample below the highest before it is left out.
        {"noisy", Mode_Torque, {"1000,300", "1003,301", "1001,302", "1003,303", "1006,304.5"},
         {"Acceleration = 1000 300", "Acceleration = 1003 301", "Acceleration = 1006 304.5"}, 2, 0, 0},
        // Three samples a step: the first of each step is kept.
        {"stepped", Mode_Torque, {"1000,300", "1000,301", "1000,302", "1001,303", "1001,304", "1001,305"},
         {"Acceleration = 1000 300", "Acceleration = 1001 303"}, 4, 0, 0},
        // Horsepower at 0 RPM gives no torque: refused, and the first such line named.
        {"horsepower from 0 RPM", Mode_HP, {"0,0.0", "0,0.5", "100,2", "200,5"},
         {"Accelerat HP = 100 2", "Accelerat HP = 200 5"}, 0, 2, 1},
        // A blank after the last field is not copied; an exponent the reader refuses.
        {"trailing blanks", Mode_Torque, {"1200,320 ", "1300,330  ", "1400,1e3", "1450,340"},
         {"Acceleration = 1200 320", "Acceleration = 1300 330", "Acceleration = 1450 340"}, 0, 1, 3},
        {"dyno sheet", Mode_Dyno_Sheet, {"1200,320,20 ,.5 ,12.5 ", "1250,321,20,5e-1,12.5", "1300,322,21,.51,12.6"},
         {"Acceleration = 1200 320 20 .5 12.5", "Acceleration = 1300 322 21 .51 12.6"}, 0, 1, 2},
    };
    for (const bool comma : {false, true}) {
        Use_Decimal_Comma(comma);
        for (const Case& c : cases) {
            const char* prefix = c.mode == Mode_HP ? "Accelerat HP = " : "Acceleration = ";
            Dyno_Log_Options o = Mode(c.mode, prefix, " ", 1, 2);
            o.Fuel = 3;
            o.BSFC = 4;
            o.AF = 5;
            const Dyno_Log_Read r = Convert_Dyno_Log(c.log, o);
            EXPECT_EQ(r.Records, c.records) << c.what << " comma " << comma;
            EXPECT_EQ(r.Records_Read, c.log.size()) << c.what;
            EXPECT_EQ(r.Left.Not_Rising, c.not_rising) << c.what;
            EXPECT_EQ(r.Left.Refused, c.refused) << c.what;
            EXPECT_FALSE(r.Left.Past_Bound) << c.what;
            if (c.refused > 0) {
                ASSERT_TRUE(r.Left.First_Refused) << c.what;
                EXPECT_EQ(r.Left.First_Refused->Line, c.refused_line) << c.what;
                EXPECT_EQ(r.Left.First_Refused->Text, c.log[c.refused_line - 1]) << c.what;
            }
            const Read_Back back = Read_With_Reader(Dyno_Log_File(o, r, QString()).Lines);
            EXPECT_EQ(back.End, pf::Read_End::Completed) << c.what;
            EXPECT_TRUE(back.Messages.isEmpty()) << c.what << ": " << back.Messages.join(" | ").toStdString();
            EXPECT_EQ(back.RPM, Record_RPM(c.records)) << c.what << " comma " << comma;
        }
    }
    Use_Decimal_Comma(false);
}

// The logs of a real run: 7,202 samples with a few RPM of noise, and 7,202 samples
// held 60 to an RPM. Only rising records are kept, they never fill more than the
// table, and the file reads back with no message and a row for every record.
TEST_F(Dyno_Log, LongNoisyAndSteppedLogsReadBackWithNoMessage) {
    struct Case {
        const char* what;
        int kept;  // -1: the rising samples, counted below
        int (*rpm)(int sample);
    };
    const Case cases[] = {
        // 60 samples to each RPM: 7202 / 60 gives 121 RPM values.
        {"stepped", 121, [](int i) { return 2000 + i / 60; }},
        // One RPM a sample, plus noise of -3 to 3.
        {"noisy", -1, [](int i) { return 2000 + i / 8 + (i * 5) % 7 - 3; }},
    };
    for (const Case& c : cases) {
        QStringList log;
        int highest = -1, rising = 0;
        for (int i = 0; i < 7202; ++i) {
            const int rpm = c.rpm(i);
            log << QStringLiteral("%1,%2").arg(rpm).arg(300 + i % 40);
            if (rpm > highest) ++rising, highest = rpm;
        }
        const int kept = c.kept >= 0 ? c.kept : std::min(rising, 961);
        const Dyno_Log_Options o = Mode(Mode_Torque, "Acceleration = ", " ", 1, 2);
        const Dyno_Log_Read r = Convert_Dyno_Log(log, o);
        EXPECT_EQ(r.Records.size(), kept) << c.what;
        EXPECT_EQ(r.Records_Read, 7202) << c.what;
        EXPECT_EQ(int(r.Records.size()) + r.Left.Total(), 7202) << c.what;
        const Read_Back back = Read_With_Reader(Dyno_Log_File(o, r, QString()).Lines);
        EXPECT_EQ(back.End, pf::Read_End::Completed);
        EXPECT_TRUE(back.Messages.isEmpty()) << c.what << ": " << back.Messages.value(0).toStdString();
        EXPECT_EQ(back.RPM, Record_RPM(r.Records)) << c.what;
        // Said once, with the count.
        EXPECT_TRUE(Dyno_Log_Read_Message(r).contains(
            Fmt_Thousands(r.Left.Not_Rising) +
            " Records Left Out -- their RPM is Not Higher than the Record Kept before them"))
            << c.what;
    }
}

TEST_F(Dyno_Log, NumbersAreWrittenWithAPointInDecimalCommaMode) {
    Use_Decimal_Comma(true);
    Dyno_Log_Options o = Mode(Mode_Dyno_Sheet, "Acceleration = ", " ", 1, 2);
    o.Fuel_Mode = Fuel_A_Plus_B;
    o.A = 3;
    o.B = 4;
    o.BSFC = 5;
    o.AF = 6;
    const Dyno_Log_Read r = Convert_Dyno_Log({"2500,310.5,20.25,25.5,.52,12.8"}, o);
    EXPECT_EQ(r.Records, QStringList{"Acceleration = 2500 310.5 45.75 .52 12.8"});
    const Dyno_Log_Output out = Dyno_Log_File(Mode(Mode_Graph, "Line To = ", ",", 1, 2), r, QString());
    EXPECT_EQ(out.Lines[26], "xlow = 2500.0");
    EXPECT_EQ(out.Lines[29], "yhigh = 310.5");
}

}  // namespace dyno_log_test
}  // namespace
