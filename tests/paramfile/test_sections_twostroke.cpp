// The keys of the two-stroke exhaust and port timing windows.
#include <gtest/gtest.h>

#include "param_test_support.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"

namespace {

using pf::Read_End;

// Checks that lines for the two-stroke keys reach Shared and the boxes of Form11 and Form18, and
// that a save puts them in two sections, each under its own comment line. The write test locates
// those comment lines first and counts from them, so adding or moving a key shifts the offsets it
// uses.
class Two_Stroke_Keys : public Param_File_Test {};

TEST_F(Two_Stroke_Keys, ValuesGoToTheirSharedValuesAndBoxes) {
    auto& f11 = rt::the<Form11>();
    auto& f18 = rt::the<Form18>();
    // "Angel" is the spelling used in the file, both read and written, although the fields are
    // Angle_1 and Angle_2. Changing the key would leave existing files unmatched.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Exhaust Port Width = 21.5", "Horn Coeff = 1.5", "Angel 1 = 9",
                                        "Angel 2 = 18.5", "2 S Exhaust Distance = 1.25", "2 S Boost Degrees = 79.5",
                                        "2 S Exhaust Port Area = 4.5", "Squish Clearance = 0.05"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Exhaust_Port_Width, 21.5);
    EXPECT_EQ(f11.Text3->Text(), "21.5");
    EXPECT_EQ(Shared.Horn_Coeff, 1.5);
    EXPECT_EQ(f11.Text14->Text(), "1.5");
    EXPECT_EQ(Shared.Angle_1, 9);
    EXPECT_EQ(f11.Text30->Text(), "9.0");
    EXPECT_EQ(Shared.Angle_2, 18.5);
    EXPECT_EQ(Shared.Two_S_Exhaust_Distance, 1.25);
    EXPECT_EQ(f18.Text48->Text(), "1.25");
    EXPECT_EQ(Shared.Two_S_Boost_Degrees, 79.5);
    EXPECT_EQ(f18.Text9->Text(), "79.5");
    EXPECT_EQ(f18.Text23->Text(), "4.5");  // box only
    EXPECT_EQ(f18.Text38->Text(), "0.05");
}

TEST_F(Two_Stroke_Keys, HornCoeffIsToldByItsWords) {
    // Whatever follows the words, the value starts one character after "=".
    ASSERT_EQ(pf::Read_Parameter_Lines({"Horn Coeff (1 - 2) = 1.25"}), Read_End::Completed);
    // The 1 and 2 in the brackets belong to the key and must not be taken for the value.
    EXPECT_EQ(Shared.Horn_Coeff, 1.25);
}

TEST_F(Two_Stroke_Keys, SectionsAreWrittenInTheirPlacesFromTheValuesHeld) {
    auto& f18 = rt::the<Form18>();
    // Set in Shared only, with no box touched, so "Power KW = 4.5" below shows that the held value
    // is what gets written.
    Shared.Power_KW = 4.5;
    Shared.Two_S_Transfer_Degrees = 0;
    f18.Text14->Set_Text("");  // no value, no text: "0.0"
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    const int ex = int(w.Lines.indexOf(";   2 Stroke Exhaust"));
    const int pt = int(w.Lines.indexOf(";   2 stroke Port Timing Form"));
    ASSERT_GT(ex, 0);
    ASSERT_GT(pt, ex);
    EXPECT_EQ(w.Lines[ex + 1], "Exhaust Port Width = 19.5");
    EXPECT_EQ(w.Lines[ex + 5], "Power KW = 4.5");
    EXPECT_EQ(w.Lines[ex + 9], "Horn Coeff = 2.0");
    EXPECT_EQ(w.Lines[ex + 10], "Angel 1 = 8.5");
    // Counted back from the next section's comment line, which pins the end of the exhaust section
    // as the offsets from ex pin its start.
    EXPECT_EQ(w.Lines[pt - 3], "Diameter 3 = 0.6");
    // The two "Calc" switches close the section, as the window opens: clear.
    EXPECT_EQ(w.Lines[pt - 2], "Calc Exh Temp = No");
    EXPECT_EQ(w.Lines[pt - 1], "Calc Speed of Sound = No");
    EXPECT_EQ(w.Lines[pt + 1], "2 S Exhaust Distance = 1.399");
    EXPECT_TRUE(w.Lines.contains("2 S Transfer Degrees = 0.0"));
    EXPECT_EQ(w.Lines[pt + 11], "Squish Clearance = 0.047244");
}

}  // namespace
