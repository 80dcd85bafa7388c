// The reader's line loop: comments, invalid records with OK and Cancel, the record
// count, the case rules of the road records, the error groups of the records, the
// notes, and what a read leaves of the tables.
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cstdint>
#include <gtest/gtest.h>

#include "paramfile/notes_window.h"
#include "paramfile/param_file.h"
#include "param_test_support.h"

namespace {

using pf::Read_End;

class Reader : public Param_File_Test {};

const QString Invalid = QStringLiteral("Invalid Input Record # - ");
const QString Error_Mail = QStringLiteral("Error Reading Parameter File --- If you have Not edited it, email ");

TEST_F(Reader, CommentsAreCountedAndOtherwiseIgnored) {
    EXPECT_EQ(pf::Read_Parameter_Lines({";   Data for CR", ";", "; anything = 5", "Bore = 4"}), Read_End::Completed);
    EXPECT_EQ(Shared.Records_Read, 4);
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Reader, AnEmptyLineIsAnInvalidRecordWithItsNumber) {
    QStringList lines;
    for (int i = 0; i < 11; ++i) lines << ";";
    lines << "" << "Bore = 4";
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);  // OK goes on
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    const auto& m = rt::Script().shown[0];
    EXPECT_EQ(m.text, Invalid + "12   Data --> ");
    EXPECT_EQ(m.title, "TORVEL - Error Message");
    EXPECT_EQ(m.style, rt::vbOKCancel);
    EXPECT_EQ(Shared.Records_Read, 13);
}

TEST_F(Reader, CancelOnAnInvalidRecordStopsTheRead) {
    rt::Script().Answer(rt::vbCancel);
    EXPECT_EQ(pf::Read_Parameter_Lines({";", " Acceleration = 5000 700", "Acceleration = 5000 700", ";"}),
              Read_End::Cancelled);
    EXPECT_EQ(Shared.Records_Read, 2);  // up to and including the invalid line
    EXPECT_EQ(rt::Script().Messages(), QStringList{Invalid + "2   Data -->  Acceleration = 5000 700"});
    EXPECT_EQ(Shared.Accel_Count, 11);  // no records: the table stays
}

TEST_F(Reader, RoadRecordKeysAreMatchedInTheirExactCase) {
    const QStringList lines = {"Road HP = 30 1.5", "road hp = 31 1.6", "ROAD HP = 32 1.7", "ROad HP = 3000 2.5",
                               "Road HP = 35 2.0"};
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    EXPECT_EQ(rt::Script().Messages(), QStringList{Invalid + "2   Data --> road hp = 31 1.6\r\n\r\n2 Invalid Records in the File -- OK Reads it without them, Cancel Reads Nothing"});
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 2);
    EXPECT_EQ(Shared.Road_HP_MPH[1], 35);
    EXPECT_DOUBLE_EQ(Shared.Road_HP_MPH_Time[1], 0.5);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 1);
    EXPECT_EQ(Shared.Road_HP_RPM_Time[0], 0);
}

TEST_F(Reader, TorqueKeysAreMatchedInAnyCase) {
    EXPECT_EQ(pf::Read_Parameter_Lines({"ACCELERATION = 5000 700", "Accelerat HP = 5252 700"}), Read_End::Completed);
    ASSERT_EQ(Shared.Accel_Count, 3);  // 5000, 5126, 5252 (a gap of 252 is split in two)
    EXPECT_EQ(Shared.Accel_RPM[2], 5252);
    EXPECT_EQ(Shared.Accel_Torque[2], 700);
}

// "Fill Torque Gaps = No" (the line the program writes before its own rows) takes
// the records after it as they stand; without it, or with "Yes", a gap of 200 RPM
// or more is filled. The line counts for the records after it.
TEST_F(Reader, TheFillLineSaysWhetherTheTorqueGapsAreFilled) {
    const QString a = "Acceleration = 5000 700", b = "Acceleration = 5500 720", c = "Acceleration = 6000 740";
    struct Case {
        const char* what;
        QStringList lines;
        std::vector<double> rpm;
    };
    const std::vector<double> filled = {5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800, 5900, 6000};
    const Case cases[] = {
        {"NoLine", {a, b, c}, filled},
        {"No", {"Fill Torque Gaps = No", a, b, c}, {5000, 5500, 6000}},
        {"NoInCapitals", {"FILL TORQUE GAPS = NO", a, b, c}, {5000, 5500, 6000}},
        {"Yes", {"Fill Torque Gaps = Yes", a, b, c}, filled},
        {"NoAfterTheRows", {a, b, c, "Fill Torque Gaps = No"}, filled},
        {"NoBetweenTheRows", {a, b, "Fill Torque Gaps = No", c}, {5000, 5100, 5200, 5300, 5400, 5500, 6000}},
        {"NoThenYes", {"Fill Torque Gaps = No", a, b, "Fill Torque Gaps = Yes", c},
         {5000, 5500, 5600, 5700, 5800, 5900, 6000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        EXPECT_EQ(pf::Read_Parameter_Lines(k.lines), Read_End::Completed);
        EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join(" | ").toStdString();
        std::vector<double> rpm;
        for (int i = 0; i < Shared.Accel_Count; ++i) rpm.push_back(Shared.Accel_RPM[size_t(i)]);
        EXPECT_EQ(rpm, k.rpm);
        // A filled row lies on the line between its records: 5700 of 5500 720 and 6000 740.
        for (int i = 0; i < Shared.Accel_Count; ++i) {
            if (Shared.Accel_RPM[size_t(i)] == 5700) {
                EXPECT_DOUBLE_EQ(Shared.Accel_Torque[size_t(i)], 728);
            }
        }
    }
}

TEST_F(Reader, BypassedRecordsShowTheirOwnMessageAndTheReadGoesOn) {
    const QStringList lines = {"Acceleration = 5000 700", "Acceleration = 5000 710", "Road HP = 30 12.0",
                               "Road HP = 35 12.5", "Road HP = 40 12.4", "ROad HP = 3000 1", "ROad HP = 2900 2",
                               "Acceleration = 5100 720"};
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"RPM is Lower Than Last - Record By passed # - 2   Data --> Acceleration = 5000 710",
                           "Either MPH or Time is Lower Than or Equal to Last - Record By passed # - 5   Data --> "
                           "Road HP = 40 12.4",
                           "Either RPM or Time is Lower Than or Equal to Last - Record By passed # - 7   Data --> "
                           "ROad HP = 2900 2"}));
    for (const auto& m : rt::Script().shown) EXPECT_EQ(m.style, rt::vbOKOnly | rt::vbExclamation);
    EXPECT_EQ(Shared.Accel_Count, 2);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 2);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 1);
}

TEST_F(Reader, AFailedRecordShowsBothMessagesAndTheReadGoesOn) {
    // Records belong to the second error group.
    const QStringList lines = {"Acceleration = 5000", "Acceleration = 5000 700", "Road HP = 30", "Road HP = 30 1"};
    // The two failed records are asked about once, then the read-error message.
    for (int i = 0; i < 4; ++i) rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    const QStringList msgs = rt::Script().Messages();
    ASSERT_EQ(msgs.size(), 2);
    EXPECT_EQ(msgs[0], Invalid + "1   Data --> Acceleration = 5000\r\n\r\n2 Invalid Records in the File -- OK Reads it without them, Cancel Reads Nothing");
    EXPECT_EQ(msgs[1], Error_Mail + pf::Support_Email);
    EXPECT_EQ(rt::Script().shown[1].title, Shared.App_Title);
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbOKOnly | rt::vbExclamation);
    EXPECT_EQ(Shared.Accel_Count, 1);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 1);
}

// Records past a full table: the first one of each table shows the two messages
// of a failed line, the others are counted and told once, whatever their number.
TEST_F(Reader, RecordsPastAFullTableAreToldOnce) {
    struct Case {
        const char* what;
        const char* key;
        int records;
        int16_t Shared_Values::*count;
        const char* told;
    };
    const Case cases[] = {
        {"torque", "Acceleration = %1 %2", 10000, &Shared_Values::Accel_Count,
         "9,039 Acceleration Records Left Out -- The Table holds 961 Rows"},
        {"one past", "Acceleration = %1 %2", 962, &Shared_Values::Accel_Count,
         "1 Acceleration Records Left Out -- The Table holds 961 Rows"},
        {"road speed", "Road HP = %1 %2", 1000, &Shared_Values::Road_HP_MPH_Count,
         "39 Road HP (MPH) Records Left Out -- The Table holds 961 Rows"},
        {"road engine speed", "ROad HP = %1 %2", 961, &Shared_Values::Road_HP_RPM_Count, nullptr},
    };
    for (const Case& c : cases) {
        QStringList lines{"Bore = 4.25"};
        for (int i = 0; i < c.records; ++i) lines << QString::fromLatin1(c.key).arg(1000 + i).arg(1 + i * 0.01);
        rt::Script().Start();
        for (int i = 0; i < 3; ++i) rt::Script().Answer(rt::vbOK);
        EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed) << c.what;
        QStringList expected;
        if (c.told)
            expected << Invalid + QStringLiteral("963   Data --> ") + lines[962] << Error_Mail + pf::Support_Email
                     << QString::fromLatin1(c.told);
        EXPECT_EQ(rt::Script().Messages(), expected) << c.what;
        EXPECT_EQ(Shared.*c.count, 961) << c.what;
        EXPECT_EQ(Shared.Bore, 4.25) << c.what;
        EXPECT_EQ(Shared.Records_Read, c.records + 1) << c.what;
    }

    // Cancel on the first record past the table: nothing of the file is set.
    Restart();
    QStringList lines{"Bore = 4.25"};
    for (int i = 0; i < 1000; ++i) lines << QStringLiteral("Acceleration = %1 300").arg(1000 + i);
    rt::Script().Start();
    rt::Script().Answer(rt::vbCancel);
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Cancelled);
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Bore, 4.0);
}

TEST_F(Reader, TablesWithoutRecords) {
    // The torque table stays as it was (count and rows) when the file holds no
    // records of it; the logged runs are the file's: a complete read holds those
    // the file has, and none that it has not.
    Shared.Accel_Count = 5;
    Shared.Road_HP_RPM_Count = 7;
    EXPECT_EQ(pf::Read_Parameter_Lines({";", "Bore = 4"}), Read_End::Completed);
    EXPECT_EQ(Shared.Accel_Count, 5);
    EXPECT_EQ(Shared.Accel_RPM[4], 7000);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 0);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 0);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Road HP = 10 1", "Road HP = 20 2"}), Read_End::Completed);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 2);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 0);
    EXPECT_EQ(Shared.Accel_Count, 5);
    EXPECT_EQ(pf::Read_Parameter_Lines({"ROad HP = 3000 1", "ROad HP = 3200 1.5", "ROad HP = 3400 2"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 0);
    EXPECT_EQ(Shared.Road_HP_RPM_Count, 3);
    EXPECT_EQ(Shared.Road_HP_RPM_Time[2], 1);
}

// A read that stops on an error or is cancelled keeps the runs it found, the
// file's runs or none, as it keeps everything else.
TEST_F(Reader, AReadThatStopsKeepsTheRuns) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Road HP = 10 1", "Road HP = 20 2", "ROad HP = 3000 5"}),
              Read_End::Completed);
    struct Stop {
        const char* name;
        QStringList lines;
        int answer;
        Read_End end;
    };
    const Stop stops[] = {
        {"a bad engine figure", {"Bore = 4.1", "Stroke = x"}, rt::vbOK, Read_End::Stopped_On_Error},
        {"a bad engine figure after runs", {"Road HP = 30 1", "Road HP = 40 2", "Stroke = x"}, rt::vbOK,
         Read_End::Stopped_On_Error},
        {"cancel on a line no key reads", {"ROad HP = 4000 1", "nothing here", "Bore = 4"}, rt::vbCancel,
         Read_End::Cancelled},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        rt::Script().Start();
        rt::Script().Answer(s.answer);
        EXPECT_EQ(pf::Read_Parameter_Lines(s.lines), s.end);
        EXPECT_FALSE(rt::Script().shown.empty());
        EXPECT_EQ(Shared.Road_HP_MPH_Count, 2);
        EXPECT_EQ(Shared.Road_HP_MPH[1], 20);
        EXPECT_EQ(Shared.Road_HP_MPH_Time[1], 1);
        EXPECT_EQ(Shared.Road_HP_RPM_Count, 1);
        EXPECT_EQ(Shared.Road_HP_RPM[0], 3000);
    }
}

TEST_F(Reader, AFileThatCannotBeOpenedShowsNothingAndGivesItsRefusal) {
    // The caller's one message names the file and why: no record, no email box.
    Shared.Report_Text = "earlier";
    QString refusal;
    EXPECT_EQ(pf::Read_Parameter_File(Path("missing.prm"), &refusal), Read_End::Not_Opened);
    EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
    EXPECT_EQ(refusal, Path("missing.prm") + "\r\nThe File could not be Opened -- No such file or directory");
    EXPECT_EQ(Shared.Records_Read, 0);
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
}

TEST_F(Reader, AnEmptyFileReadsNothing) {
    Write_Text_File(Path("empty.prm"), {});
    EXPECT_EQ(pf::Read_Parameter_File(Path("empty.prm")), Read_End::No_Parameters);
    EXPECT_EQ(Shared.Records_Read, 0);
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Reader, NotesRunFromTheNotesLineToTheEndKeptAsTyped) {
    const QStringList lines = {";", "Notes = Build sheet", "; not a comment here", "bore = 5", "", "notes = Again",
                               "x =", "Acceleration = 5000 700"};
    EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Notes_Text(), "Build sheet\r\n; not a comment here\r\nbore = 5\r\n\r\nnotes = Again\r\nx =\r\n"
                            "Acceleration = 5000 700");
    EXPECT_EQ(Shared.Accel_Count, 11);  // a record inside the notes is notes text
    EXPECT_EQ(Shared.Records_Read, 8);
}

TEST_F(Reader, NotesLineCases) {
    struct Case {
        QStringList lines;
        QString notes;
    };
    const Case cases[] = {
        {{"NOTES = Engine A", "Cam B"}, "Engine A\r\nCam B"},
        {{"Notes = ", "b"}, "\r\nb"},            // an empty first line
        {{"Notes =", "b", ""}, "\r\nb\r\n"},     // an empty last line
        {{"Notes = a"}, "a"},
        {{";", "Bore = 4"}, ""},                 // a file without notes empties them
    };
    for (const auto& c : cases) {
        Notes_Text() = "old";
        EXPECT_EQ(pf::Read_Parameter_Lines(c.lines), Read_End::Completed);
        EXPECT_EQ(Notes_Text(), c.notes) << c.lines.join("|").toStdString();
    }
}

TEST_F(Reader, DecimalCommaModeLeavesNotesAsTyped) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Notes = v1.2 = ok", "3.5 and 4.5", "a ="}), Read_End::Completed);
    EXPECT_EQ(Notes_Text(), "v1.2 = ok\r\n3.5 and 4.5\r\na =");
}

TEST_F(Reader, LinesEndWithCrLfLfOrCr) {
    QFile f(Path("ends.prm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; c\r\nNotes = a\r\nb\nc\rd\r\n\r\ne\r\n");
    f.close();
    EXPECT_EQ(pf::Read_Parameter_File(Path("ends.prm")), Read_End::Completed);
    EXPECT_EQ(Notes_Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    EXPECT_EQ(Shared.Records_Read, 7);
}

TEST_F(Reader, ReadsFromAFileAsLatin1) {
    QFile f(Path("latin1.prm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; comment\r\nNotes = caf\xe9 \xb0" "F\r\n");
    f.close();
    EXPECT_EQ(pf::Read_Parameter_File(Path("latin1.prm")), Read_End::Completed);
    EXPECT_EQ(Notes_Text(), QString::fromLatin1("caf\xe9 \xb0" "F"));
}

}  // namespace
