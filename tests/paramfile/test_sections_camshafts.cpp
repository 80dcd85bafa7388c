// The camshaft keys with their window: values to shared values and boxes, zero
// values written from the boxes, and the round trip of the section.
#include <QStringList>
#include <gtest/gtest.h>

#include "cam/camshaft_window.h"
#include "common/number_text.h"
#include "param_test_support.h"

namespace {

using pf::Read_End;

// Checks the camshaft keys in both directions: lines read must reach the values in Shared and the
// boxes of Form2, and the section written must come from the values in Shared. Those values are
// the master copy and the boxes only display them, so the write tests set Shared directly. The
// round trip restarts the program between writing and reading, so that nothing left in memory can
// pass for a value read.
class Camshaft_Keys : public Param_File_Test {};

TEST_F(Camshaft_Keys, ValuesGoToTheirSharedValuesAndBoxes) {
    auto& f = rt::the<Form2>();
    // Keys match whatever their capitals, as "INTAKE CLOSE" shows. The odd "LIft" is the spelling
    // the writer uses.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Intake Open = 30.5", "INTAKE CLOSE = 70", "Cam LIft = .35",
                                        "Exhaust Duration = 290", "Rocker Arm Ratio = 1.7", "Exhaust Valve LIft = 0.52",
                                        "Advance Retard = -2"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Intake_Open, 30.5);
    EXPECT_EQ(f.Text1->Text(), "30.5");
    EXPECT_EQ(Shared.Intake_Close, 70);
    EXPECT_EQ(f.Text2->Text(), "70.0");  // a loaded window shows a value kept only as a shared value too
    EXPECT_EQ(Shared.Cam_Lift, 0.35);
    EXPECT_EQ(f.Text12->Text(), "0.35");
    EXPECT_EQ(Shared.Exhaust_Duration, 290);
    EXPECT_EQ(f.Text9->Text(), "290.0");
    EXPECT_EQ(Shared.Rocker_Arm_Ratio, 1.7);
    EXPECT_EQ(f.Text14->Text(), "1.7");
    EXPECT_EQ(Shared.Exhaust_Valve_Lift, 0.52);
    EXPECT_EQ(f.Text21->Text(), "0.52");
    EXPECT_EQ(Shared.Advance_Retard, -2);
    EXPECT_EQ(f.Text11->Text(), "-2.0");
}

TEST_F(Camshaft_Keys, WrittenInOrderAfterTheirCommentFromTheValuesHeld) {
    auto& f = rt::the<Form2>();
    // The value is the figure: a box's text stands for none.
    Shared.Intake_Open = 0;
    // The box and the shared value disagree on purpose: the line must say 0.0 and not 42.5, so
    // zero counts as a real value and not as a sign to look in the box.
    f.Text1->Set_Text("42.5");
    Shared.Lobe_Sep_Angle = 0;
    f.Text10->Set_Text("");
    Shared.Cam_Lift = 0.41;
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    const int at = int(w.Lines.indexOf(";   Data for Camshafts"));
    ASSERT_GE(at, 0);
    const QStringList expected = {
        "Intake Open = 0.0",       "Intake Close = 95.5",       "Intake Duration = 318.0", "Intake CL = 116.5",
        "Exhaust Open = 95.5",     "Exhaust Close = 40.5",      "Exhaust Duration = 320.0", "Exhaust CL = 117.5",
        "Lobe Sep Angle = 0.0",    "Advance Retard = 0.0",      "Cam LIft = 0.41",          "Valve LIft = 0.6",
        "Rocker Arm Ratio = 1.5",  "Exhaust Cam LIft = 0.4",    "Exhaust Valve LIft = 0.6",
        "Exhaust Rocker Arm Ratio = 1.5",
    };
    // The sixteen lines are compared as one run, so a key added, dropped, renamed or moved within
    // the section fails here. Values not set above are those the program starts with.
    EXPECT_EQ(w.Lines.mid(at + 1, expected.size()), expected);
    EXPECT_EQ(w.Lines[at + 1 + int(expected.size())], ";   Data for Air Flow / Fuel / Exhaust");
}

TEST_F(Camshaft_Keys, RoundTrip) {
    // Figures with two decimals are used because a format that kept only one would still pass with
    // rounder values.
    Shared.Exhaust_CL = 112.25;
    Shared.Intake_Duration = 284.75;
    Shared.Exhaust_Rocker_Arm_Ratio = 1.6;
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines(w.Lines), Read_End::Completed);
    EXPECT_EQ(Shared.Intake_Duration, 284.75);
    EXPECT_EQ(rt::the<Form2>().Text6->Text(), "284.75");
    EXPECT_EQ(Shared.Exhaust_CL, 112.25);
    EXPECT_EQ(rt::the<Form2>().Text8->Text(), "112.25");
    EXPECT_EQ(Shared.Exhaust_Rocker_Arm_Ratio, 1.6);
}

}  // namespace
