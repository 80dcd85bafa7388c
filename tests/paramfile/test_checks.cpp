// The reader's check pass: every key is checked before anything of the file is
// set, so a line that its key refuses is found there and Cancel on it changes
// nothing; a file cut inside its last line is found there too.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <vector>

#include "app/main_window.h"
#include "common/shared_values.h"
#include "engine/displacement_window.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_file.h"
#include "param_test_support.h"
#include "runtime/files.h"

namespace {

using pf::Read_End;

class Checks : public Param_File_Test {};

bool Refused_While_Applied(const QStringList& messages) {
    for (const QString& m : messages)
        if (m.startsWith(QStringLiteral("Invalid Input Record # - "))) return true;
    return false;
}

// Every key with values its read refuses: the check pass refuses each of them
// (Cancel then ends the read), or the read takes it whole without a failure. A
// line that passed the check and failed while the file was applied would have
// let the rest of the file in after Cancel.
TEST_F(Checks, EveryLineAKeyRefusesIsRefusedBeforeAnythingIsSet) {
    const QStringList values = {"x",    "-7",   "99999999999", "40000", "-40000", "1.5", "12abc",
                                "1e400", "", "yes", "9",           "0",     "1 2 3"};
    // The per-gear keys carry the gear in the key: gears 0, 18 and 19 and damaged ones.
    const QStringList gears = {" 0 = 5", " 18-19 = 5", " 19 = 5", " 18 = 5", " 1 = x", " x = 5", " 1-2 = 1e400"};
    int lines_tried = 0;
    for (const auto& s : pf::Registry::Get().Sections())
        for (const auto& k : s.Keys) {
            if (!k.Is_Read() || k.What == pf::Kind::Record || k.What == pf::Kind::Comment) continue;
            // The screen modes, the logo and the unit switch only take yes or no and act on the whole program.
            if (k.Name.contains(QStringLiteral("Screen")) || k.Name == QStringLiteral("Graph Logo") ||
                k.Name == QStringLiteral("Metric Mode"))
                continue;
            QStringList tries;
            if (k.How == pf::Match::Word_Prefix)
                for (const QString& g : gears) tries << k.Name + g;
            else
                for (const QString& v : values) tries << k.Name + QStringLiteral(" = ") + v;
            // One program for every line: a line taken changes only what its key sets.
            for (const QString& line : tries) {
                rt::Script().Start();
                rt::Script().Answer(rt::vbCancel);
                const Read_End end = pf::Read_Parameter_Lines({line});
                ++lines_tried;
                const QStringList shown = rt::Script().Messages();
                if (end == Read_End::Cancelled) continue;
                EXPECT_FALSE(Refused_While_Applied(shown)) << line.toStdString() << ": " << shown.join(" | ").toStdString();
            }
        }
    EXPECT_GT(lines_tried, 2000);
}

// One damaged file for each family of keys that used to fail only while the file
// was applied: Cancel on its message leaves the values, the boxes, the file name
// shown, the colour choice and Data_Modified as they were, and says nothing was read.
TEST_F(Checks, CancelOnAnyRefusedKeyChangesNothing) {
    const std::vector<const char*> damaged = {
        "Shift RPM 18-19 = 5000",      // no box for the gear
        "Shift Time 3-4 = x",          // no number
        "Tire Growth 19 = 1.5",        // no box for the gear
        "Power Loss 0 = 2",            // no gear 0
        "Nitrous MS = 1 2 3",          // fewer than five numbers
        "Entry Box Font Size = big",   // no number
        "Entry Box Font Bold = 40000", // beyond 16 bits
        "Custom Graph Width = wide",   // no number
        "Grid Color R = 99999",        // beyond 16 bits
        "Grid Switch = 40000",         // beyond 16 bits
        "Graph Font Size = 9",         // no such option
        "Graph Font Color = 99999999999",
        "Quit BackGround Color = 99999999999",
        "BackGround Color = -7",       // no colour
        "Help Box Font Color = 99999999999",
        "Label Box Color = 16777216",  // above white
    };
    for (const char* bad : damaged) {
        Restart();
        Shared.Parameter_File_Name = QStringLiteral("before.prm");
        Shared.Color_Pick = QStringLiteral("255");
        Shared.Data_Modified = 0;
        const double stroke = Shared.Stroke;
        const QString bore_box = rt::the<Form1>().Text1->Text();
        Write_Text_File(Path("damaged.prm"), {"Bore = 4.5", QString::fromLatin1(bad), "Stroke = 3.75"});
        rt::Script().Answer(Path("damaged.prm"));
        rt::Script().Answer(rt::vbCancel);
        pf::Read_Click();
        const QStringList shown = rt::Script().Messages();
        ASSERT_EQ(shown.size(), 2) << bad << ": " << shown.join(" | ").toStdString();
        EXPECT_EQ(shown[0], QStringLiteral("Invalid Input Record # - 2   Data --> ") + QString::fromLatin1(bad)) << bad;
        EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Parameter File has Not been Read"))) << bad;
        EXPECT_EQ(Shared.Bore, 4.0) << bad;
        EXPECT_EQ(Shared.Stroke, stroke) << bad;
        EXPECT_EQ(rt::the<Form1>().Text1->Text(), bore_box) << bad;
        EXPECT_EQ(Shared.Parameter_File_Name, "before.prm") << bad;
        EXPECT_EQ(Shared.Color_Pick, "255") << bad;
        EXPECT_EQ(Shared.Data_Modified, 0) << bad;
    }
}

// Many editors end no last line: a last line without its end that reads whole is
// taken as any other. One that holds no key, nothing after its "=" or a value
// that does not read may have been cut short: it is asked about once, with its
// record number and what OK and Cancel do, before anything is set; Cancel
// changes nothing, OK leaves that line out and reads the rest.
TEST_F(Checks, ALastLineWithoutItsEndIsTakenWhenItReadsWhole) {
    const QByteArray head = "Bore = 4.5\r\nStroke = 3.75\r\n";
    struct Case {
        QByteArray last;  // the last line, without its end
        int answer;
        Read_End end;
        double bore, rod;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"Rod Length = 6.1\r\n", rt::vbOK, Read_End::Completed, 4.5, 6.1, false},
        {"Rod Length = 6.1", rt::vbCancel, Read_End::Completed, 4.5, 6.1, false},
        {"Rod Length = 6.1  ", rt::vbCancel, Read_End::Completed, 4.5, 6.1, false},
        {"; a comment", rt::vbCancel, Read_End::Completed, 4.5, 5.7, false},
        {"Rod Length =", rt::vbCancel, Read_End::Cancelled, 4.0, 5.7, true},
        {"Rod Length =", rt::vbOK, Read_End::Completed, 4.5, 5.7, true},
        {"Rod Length = 6.1x", rt::vbCancel, Read_End::Cancelled, 4.0, 5.7, true},
        {"Rod Len", rt::vbOK, Read_End::Completed, 4.5, 5.7, true},
    };
    for (const Case& c : cases) {
        Restart();
        ASSERT_FALSE(rt::Write_File_Whole(Path("cut.prm"), head + c.last).has_value());
        rt::Script().Answer(c.answer);
        EXPECT_EQ(pf::Read_Parameter_File(Path("cut.prm")), c.end) << c.last.toStdString();
        const QStringList shown = rt::Script().Messages();
        ASSERT_EQ(shown.size(), c.asked ? 1 : 0) << c.last.toStdString() << ": " << shown.join(" | ").toStdString();
        if (c.asked) {
            EXPECT_EQ(shown[0], QStringLiteral("Invalid Input Record # - 3   Data --> ") + QString::fromLatin1(c.last) +
                                    Shared.CR_LF + Shared.CR_LF + pf::Unended_Line_Text);
            EXPECT_TRUE(pf::Unended_Line_Text.endsWith("OK Reads the File without this Line, Cancel Reads Nothing"));
            EXPECT_EQ(rt::Script().shown[0].title, pf::Error_Title);
        }
        EXPECT_EQ(Shared.Bore, c.bore) << c.last.toStdString();
        EXPECT_EQ(Shared.Rod_Length, c.rod) << c.last.toStdString();
    }
}

}  // namespace
