// The acceleration window's keys: per-gear lines, nitrous stage lines, shared
// switches, the ignored keys of an earlier layout and the error groups.
#include <QRegularExpression>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "param_test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {

using pf::Read_End;

// Drives the parameter reader with short lists of "key = value" lines, or has the writer build the
// whole file, and compares the boxes of Form13 with the values in Shared. Reader, writer and tests
// all work on that one set of windows and shared values, so a test can set one side directly and
// look at the other. Bad lines raise message boxes, so their answers are queued in the script
// before the read, and the count in shown proves how many came up. Where a test needs to know that
// a value came from the file, Restart() stands between writing and reading.
class Acceleration_Keys : public Param_File_Test {};

// The gear in the key counts from 1 and the arrays from 0, so "Shift RPM 10-11" lands in element 9
// and "Power Loss 12" in element 11. Shift keys are filed under the gear left of the dash.
TEST_F(Acceleration_Keys, PerGearLinesFillTheArraysAndTheBoxes) {
    Form13& f = rt::the<Form13>();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Shift RPM 10-11 = 5200", "Shift Time 3-4 = .25", "Power Loss 1 = 6.5",
                                        "Power Loss 12 = 4.0", "Tire Growth 2 = 1.5", "Tire Growth 18 = 2"}),
              Read_End::Completed);
    // A shift element holds the text of the line, not a number, so it must be compared with
    // To_Text; the box next to it gets the tidied figure.
    EXPECT_TRUE(Shared.Shift_RPM[9].Is_Text());
    EXPECT_EQ(Shared.Shift_RPM[9].To_Text(), " 5200") << "the value text with its leading blank";
    EXPECT_EQ(f.Text22[9]->Text(), "5200");
    EXPECT_EQ(Shared.Shift_Time[2].To_Text(), " .25");
    EXPECT_EQ(f.Text52[2]->Text(), Fmt_Max8(0.25));
    EXPECT_EQ(Shared.Power_Loss[0].To_Double(), 6.5) << "gear 1 although a blank follows the digit";
    EXPECT_EQ(f.Text13[0]->Text(), "6.5");
    EXPECT_EQ(Shared.Power_Loss[11].To_Double(), 4.0);
    EXPECT_EQ(f.Text13[11]->Text(), "4.0");
    EXPECT_EQ(f.Text32[1]->Text(), "1.5");
    // Element 17 is gear 18, the highest one. The line says 2 and the box shows 2.0, because the
    // box gets a formatted number and not the text read.
    EXPECT_EQ(f.Text32[17]->Text(), "2.0");
    EXPECT_TRUE(rt::Script().shown.empty());
}

TEST_F(Acceleration_Keys, PerGearLinesThatFail) {
    Form13& f = rt::the<Form13>();
    // Gear 18 of a shift key has no box: the line fails whole, before anything is
    // set, and the read goes on (second group).
    // The question about the three failing lines is answered OK (Cancel would read nothing).
    for (int i = 0; i < 6; ++i) rt::Script().Answer(rt::vbOK);
    // Three lines fail for two reasons: 18-19 and 20-21 lie beyond the last shift box, 17-18, and
    // "fast" is no number. The good RollOut line stands last to prove that the read got past all
    // of them.
    ASSERT_EQ(pf::Read_Parameter_Lines(
                  {"Shift RPM 18-19 = 7000", "Shift RPM 20-21 = 7000", "Shift Time 2-3 = fast", "RollOut = 4.5"}),
              Read_End::Completed);
    EXPECT_TRUE(Shared.Shift_RPM[17].Is_Empty()) << "nothing stored for a gear without a box";
    EXPECT_TRUE(Shared.Shift_Time[1].Is_Empty()) << "nothing stored for a value that is no number";
    // The box still shows the figure it had before the read, so a failed line changes neither the
    // shared value nor the box.
    EXPECT_EQ(f.Text52[1]->Text(), "0.05");
    EXPECT_EQ(f.Text29->Text(), "4.5") << "the read went on";
    // The failing lines are asked about once, then the read-error message.
    EXPECT_EQ(rt::Script().shown.size(), 2u) << rt::Script().Messages().join("\n").toStdString();
}

TEST_F(Acceleration_Keys, PerGearLinesAreWrittenByGear) {
    Form13& f = rt::the<Form13>();
    f.Text22[0]->Set_Text("7250");
    f.Text52[16]->Set_Text("0.125");
    // The element is given the form the reader leaves, with a leading blank. The line expected
    // further down, "Tire Growth 2 = 2.5", has a single blank after the "=", so the writer must
    // not copy that text as it is.
    Shared.Tire_Growth[1] = QStringLiteral(" 2.5");
    f.Text13[4]->Set_Text("7.5");  // no run yet: the empty element is written from its box
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    // Eighteen gears have seventeen shifts between them, so the shift keys end at 17-18 while the
    // keys for a single gear run to 18.
    EXPECT_EQ(w.Lines.filter(QRegularExpression("^Shift RPM \\d+-\\d+ = ")).size(), 17);
    EXPECT_EQ(w.Lines.filter(QRegularExpression("^Power Loss \\d+ = ")).size(), 18);
    EXPECT_GE(w.Lines.indexOf("Shift RPM 1-2 = 7250"), 0);
    EXPECT_GE(w.Lines.indexOf("Shift RPM 17-18 = 10000"), 0);
    EXPECT_GE(w.Lines.indexOf("Shift Time 17-18 = 0.125"), 0);
    EXPECT_GE(w.Lines.indexOf("Tire Growth 2 = 2.5"), 0);
    EXPECT_GE(w.Lines.indexOf("Tire Growth 18 = 0.0"), 0);
    EXPECT_GE(w.Lines.indexOf("Power Loss 5 = 7.5"), 0);
    EXPECT_GE(w.Lines.indexOf("Power Loss 1 = 6.0"), 0);
    // A shift box that holds no number is written as an empty box is.
    f.Text22[3]->Set_Text("");
    f.Text52[3]->Set_Text("-");
    const auto blank = pf::Build_Parameter_File();
    ASSERT_TRUE(blank.Ok);
    // Both boxes fall back to zero, each in the format of its own key: whole for the RPM, one
    // decimal for the time.
    EXPECT_GE(blank.Lines.indexOf("Shift RPM 4-5 = 0"), 0);
    EXPECT_GE(blank.Lines.indexOf("Shift Time 4-5 = 0.0"), 0);
}

TEST_F(Acceleration_Keys, NitrousStageLinesRoundTrip) {
    Form13& f = rt::the<Form13>();
    f.Text92[1]->Set_Text("2200.4");
    f.Text92[7]->Set_Text("0.65");
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    const QStringList stages = w.Lines.filter(QRegularExpression("^Nitrous MS = "));
    ASSERT_EQ(stages.size(), 14);
    // The five fields of a line are one row across the boxes, with Text90 first and Text92 third.
    // Row 1 loses its fraction, 2200.4 becoming 2200, while row 7 keeps 0.65.
    EXPECT_EQ(stages[1], "Nitrous MS = 2 120 2200 75 2220") << "gear stages as whole numbers";
    EXPECT_EQ(stages[7], "Nitrous MS = 46.54 150 0.65 50 1.1");
    ASSERT_FALSE(rt::Write_Lines_Whole(Path("n.prm"), w.Lines).has_value());
    // Without a fresh start the boxes would still hold the typed figures, and the checks below
    // would pass even if nothing had been read. The window is fetched again afterwards for the
    // same reason.
    Restart();
    ASSERT_EQ(pf::Read_Parameter_File(Path("n.prm")), Read_End::Completed);
    Form13& g = rt::the<Form13>();
    EXPECT_EQ(g.Text92[1]->Text(), "2200");
    EXPECT_EQ(g.Text92[7]->Text(), "0.65");
    EXPECT_EQ(g.Text90[7]->Text(), "46.54");
}

TEST_F(Acceleration_Keys, NitrousStageLinesFillRowsInOrder) {
    Form13& f = rt::the<Form13>();
    for (int i = 0; i < 4; ++i) rt::Script().Answer(rt::vbOK);
    ASSERT_EQ(pf::Read_Parameter_Lines({"Nitrous MS = 3 200 4000 50 4500", "Nitrous MS = 4   210  4100 60",
                                        "Nitrous MS = 4 210 4100 60 4600", "Nitrous MS = 1 x 1 1 1",
                                        "Nitrous MS = 5 220 4200 70 4700"}),
              Read_End::Completed);
    EXPECT_EQ(f.Text91[0]->Text(), "200");
    EXPECT_EQ(f.Text94[0]->Text(), "4500");
    EXPECT_EQ(f.Text94[1]->Text(), "4600") << "a short line fills nothing; the next fills the same row";
    EXPECT_EQ(f.Text90[2]->Text(), "5");
    EXPECT_EQ(f.Text91[3]->Text(), "140") << "rows beyond the file's lines keep their contents";
    EXPECT_EQ(rt::Script().shown.size(), 2u) << "two lines failed: one question and the read-error message";
}

TEST_F(Acceleration_Keys, AFifteenthStageLineFails) {
    QStringList lines;
    // The second field numbers the lines from 100 to 114. Row 13, the last, must end with 113;
    // finding 114 there would mean that the extra line had overwritten it.
    for (int i = 0; i < 15; ++i) lines << QStringLiteral("Nitrous MS = 1 %1 1 100 1").arg(100 + i);
    rt::Script().Answer(rt::vbOK);
    ASSERT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    EXPECT_EQ(rt::the<Form13>().Text91[13]->Text(), "113");
    EXPECT_EQ(rt::Script().shown.size(), 2u) << "the fifteenth line fails";
}

TEST_F(Acceleration_Keys, NitrousYesTicksAndTakesTheStages) {
    Form13& f = rt::the<Form13>();
    // The stage is out of range on purpose: 150 percent is cut to 100, and the full point of 2000,
    // below the start of 3000, is raised to 3000. Those corrected figures show that the values
    // went through Done and were not copied straight from the line.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Nitrous MS = 2 175 3000 150 2000", "Nitrous = Yes", "Nitrous RWHP = yes"}),
              Read_End::Completed);
    EXPECT_EQ(f.Check3->Value(), 1);
    EXPECT_EQ(f.Check5->Value(), 1);
    EXPECT_EQ(Shared.Nitrous_Stage_HP[0], 175);
    EXPECT_EQ(Shared.Nitrous_Stage_Start_Pct[0], 100) << "Done ran on the boxes";
    EXPECT_EQ(Shared.Nitrous_Stage_Full[0], 3000);
    EXPECT_EQ(f.Text94[0]->Text(), "3000");
    ASSERT_EQ(pf::Read_Parameter_Lines({"Nitrous = no", "Nitrous MS = 3 999 1 1 1"}), Read_End::Completed);
    EXPECT_EQ(f.Check3->Value(), 0);
    EXPECT_EQ(Shared.Nitrous_Stage_HP[0], 175) << "no Done for No";
}

TEST_F(Acceleration_Keys, KeysOfAnEarlierLayoutAreIgnored) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Nitrous HP = 150", "Nitrous RPM = 3000", "Nitrous PC = 50",
                                        "Nitrous Full = 4000", "Nitrous P = 900"}),
              Read_End::Completed);
    // Ignoring is silent: an old key must not count as a failed line, or files of that layout
    // would raise the error question.
    EXPECT_TRUE(rt::Script().shown.empty());
    const auto w = pf::Build_Parameter_File();
    EXPECT_EQ(Line_Starting(w.Lines, "Nitrous HP ="), -1);
}

TEST_F(Acceleration_Keys, SharedSwitchesTickBothWindows) {
    Form13& f = rt::the<Form13>();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Automatic Trans = YES", "Use Primary Drive = yes"}), Read_End::Completed);
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 1);
    EXPECT_EQ(f.Check1->Value(), 1);
    EXPECT_TRUE(f.Text30->isEnabled()) << "the click reaction ran";
    EXPECT_EQ(rt::the<Form5>().Check2->Value(), 1);
    EXPECT_EQ(f.Check2->Value(), 1);
    // Only the whole word "yes", in capitals or not, ticks a switch. "y" is no error but reads as
    // No, and it clears both windows' boxes.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Automatic Trans = y"}), Read_End::Completed);
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 0);
    EXPECT_EQ(f.Check1->Value(), 0);
    // Written "Yes" when either window's box is ticked.
    rt::the<Form5>().Check2->Set_Value(0);
    // The two boxes are set apart here, which a read never does, to show that one tick in either
    // window is enough for "Yes".
    f.Check2->Set_Value(1);
    EXPECT_GE(pf::Build_Parameter_File().Lines.indexOf("Use Primary Drive = Yes"), 0);
    f.Check2->Set_Value(0);
    EXPECT_GE(pf::Build_Parameter_File().Lines.indexOf("Use Primary Drive = No"), 0);
}

TEST_F(Acceleration_Keys, ValuesReachTheirBoxesOrOnlyTheirSharedValues) {
    Form13& f = rt::the<Form13>();
    ASSERT_EQ(pf::Read_Parameter_Lines({"Track BP = 28.5", "Tire Rolling Radius = 13.1", "Converter Slippage = 4",
                                        "Primary Drive = 1.5", "Coefficient of Drag = .31", "Launch RPM = 4800.6",
                                        "RollOut = 4.123456789", "Smooth HP Graph = S2", "Wind Speed = 12",
                                        "CVT RPM = 9000", "Throttle Stop RPM = 4200", "Dyno Temp = 77"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Track_BP, 28.5);
    EXPECT_EQ(f.Text73->Text(), "28.5") << "the loaded window shows the value read";
    EXPECT_EQ(Shared.Tire_Rolling_Radius, 13.1);
    EXPECT_EQ(Shared.Converter_Slippage, 4);
    EXPECT_EQ(Shared.Primary_Drive, 1.5);
    EXPECT_EQ(f.Text64->Text(), "0.31");
    // Each box has its own rounding: 4800.6 shows as 4801, and the RollOut figure below is cut
    // back to six decimals, 4.123457.
    EXPECT_EQ(f.Text69->Text(), "4801");
    EXPECT_EQ(f.Text29->Text(), "4.123457");
    EXPECT_EQ(f.Text40->Text(), "S2") << "the text as the line has it, unconverted";
    EXPECT_EQ(f.Text37->Text(), "12.0");
    EXPECT_EQ(f.Text77->Text(), "9000");
    EXPECT_EQ(f.Text79->Text(), "4200");
    EXPECT_EQ(f.Text85->Text(), "77.0");
}

TEST_F(Acceleration_Keys, TenKeysEndTheReadWhenTheyFail) {
    Form13& f = rt::the<Form13>();
    rt::Script().Answer(rt::vbOK);
    // A failing Veh Width ends the read, so the valid Veh Height after it is never applied and its
    // box keeps 55.75. In the second read Dyno BP fails as well, but belongs to the group that
    // lets the read go on, and the same Veh Height line arrives.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Veh Width = wide", "Veh Height = 60"}), Read_End::Stopped_On_Error);
    EXPECT_EQ(f.Text11->Text(), "55.75");
    rt::Script().Start();
    rt::Script().Answer(rt::vbOK);
    ASSERT_EQ(pf::Read_Parameter_Lines({"Hood Scoop = yes", "Dyno BP = high", "Veh Height = 60"}),
              Read_End::Completed);
    EXPECT_EQ(f.Check4->Value(), 1);
    EXPECT_EQ(f.Text11->Text(), "60.0");
}

}  // namespace
