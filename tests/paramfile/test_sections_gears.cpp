// The gear keys, the transmission gear-ratio lines and the curve-range section.
#include <QString>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "engine/displacement_window.h"
#include "param_test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/gear_window.h"

namespace {

using pf::Read_End;

// Feeds gear lines to pf::Read_Parameter_Lines and checks the two places a value can land, a field
// of Shared and a text box of a loaded form, then takes the opposite path through
// pf::Build_Parameter_File. Keys count gears from 1 while Shared.Trans_Ratios and the Text2 boxes
// count from 0, so "T Gear1" is element 0 and "T Gear18" element 17. A gear line that cannot be
// used stops the read with nothing set.
class Gear_Keys : public Param_File_Test {};

TEST_F(Gear_Keys, ValuesGoToTheirSharedValuesAndBoxes) {
    Form5& g = rt::the<Form5>();
    // Whole numbers do not share one display form: 15 shows as "15" but 20 as "20.0", so each box
    // is compared as exact text.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Front Sprocket = 15", "Ring Gear = 43", "Tire Width = 205.5",
                                        "Tire Diameter = 26.5", "Track Size = 2.5", "Skid Pad Gs = 1.2",
                                        "Start Seconds = 20", "Every X Degrees = 2", "Type Curve = 3"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Front_Sprocket, 15);
    EXPECT_EQ(g.Text60->Text(), "15");
    EXPECT_EQ(Shared.Ring_Gear, 43);
    EXPECT_EQ(g.Text29->Text(), "43");
    EXPECT_EQ(g.Text28->Text(), "205.5");
    EXPECT_EQ(Shared.Tire_Diameter, 26.5);
    // A loaded window shows a value kept only as a shared value too, in the
    // figure its buttons write.
    EXPECT_EQ(g.Text21->Text(), "26.50000");
    EXPECT_EQ(g.Text31->Text(), "2.50000");
    EXPECT_EQ(Shared.Skid_Pad_Gs, 1.2);
    EXPECT_EQ(g.Text42->Text(), "20.0");
    // The crank-angle step as the displacement window's graph buttons write it.
    EXPECT_EQ(rt::the<Form1>().Text39->Text(), "2.00000");
    EXPECT_EQ(Shared.Type_Curve, 3);
}

TEST_F(Gear_Keys, GearLinesAreWrittenForEveryGear) {
    // Emptying every ratio first shows that gears without a value still get a line, as 0.0. One
    // ratio is then set as a number and one as text, and both must be written alike.
    Shared.Trans_Ratios = {};
    Shared.Trans_Ratios[0] = 3.25;
    Shared.Trans_Ratios[1] = QStringLiteral("2.5");
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    const int first = Line_Starting(written.Lines, "T Gear1 = ");
    ASSERT_GT(first, 0);
    EXPECT_EQ(written.Lines[first - 1], ";   Trans Gear Ratios");
    EXPECT_EQ(written.Lines[first], "T Gear1 = 3.25");
    EXPECT_EQ(written.Lines[first + 1], "T Gear2 = 2.5");
    EXPECT_EQ(written.Lines[first + 2], "T Gear3 = 0.0");
    // Gear n stands at first + n - 1, so gear 18 is at first + 17 and the next key follows
    // directly.
    EXPECT_EQ(written.Lines[first + 17], "T Gear18 = 0.0");
    EXPECT_TRUE(written.Lines[first + 18].startsWith("Track Size = "));
}

TEST_F(Gear_Keys, GearLinesReadAsTextIntoTheRatiosAndTheAccelerationBoxes) {
    Form13& a = rt::the<Form13>();
    a.Text2[4]->Set_Text("0.77");
    // The gear number is found with or without a space before it and in either letter case: "T
    // Gear 2" sets element 1, "t gear12" element 11.
    ASSERT_EQ(pf::Read_Parameter_Lines({"T Gear1 = 3.25", "T Gear 2 = 2.5", "t gear12 = 0.9", "T Gear3 = 0.0"}),
              Read_End::Completed);
    EXPECT_TRUE(Shared.Trans_Ratios[0].Is_Text());
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 3.25);
    EXPECT_EQ(Shared.Trans_Ratios[1].To_Double(), 2.5);
    EXPECT_EQ(Shared.Trans_Ratios[11].To_Double(), 0.9);
    EXPECT_EQ(a.Text2[0]->Text(), "3.25");
    EXPECT_EQ(a.Text2[1]->Text(), "2.5");
    EXPECT_EQ(a.Text2[11]->Text(), "0.9");
    EXPECT_EQ(a.Text2[2]->Text(), "0.0");
    EXPECT_EQ(a.Text2[4]->Text(), "0.77");  // a gear without a line keeps its box
}

TEST_F(Gear_Keys, ABadGearLineEndsTheRead) {
    // 19 lies above the last gear, 0 below the first, and "xx" is no number. In the last case the
    // gear is valid but its value is not, which is why element 3, gear 4, is watched.
    for (const char* bad : {"T Gear19 = 1.0", "T Gear0 = 1.0", "T Gearxx = 1.0", "T Gear4 = fast"}) {
        Restart();
        rt::Script().Answer(rt::vbOK);  // the first message: go on to the second
        // Taken after Restart, so the comparison is with the fresh program of this round and not
        // with the one before it.
        const QString before = rt::the<Form13>().Text2[3]->Text();
        const Variant_Value ratio = Shared.Trans_Ratios[3];
        EXPECT_EQ(pf::Read_Parameter_Lines({QString::fromLatin1(bad)}), Read_End::Stopped_On_Error) << bad;
        EXPECT_EQ(rt::the<Form13>().Text2[3]->Text(), before) << bad;
        EXPECT_EQ(Shared.Trans_Ratios[3], ratio) << bad;  // nothing of the file is set
    }
}

TEST_F(Gear_Keys, DecimalCommaGearLines) {
    Use_Decimal_Comma(true);
    ASSERT_EQ(pf::Read_Parameter_Lines({"T Gear1 = 3.25"}), Read_End::Completed);
    // The period is still read as the decimal separator in this mode; only the box text changes to
    // a comma.
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 3.25);
    EXPECT_EQ(rt::the<Form13>().Text2[0]->Text(), "3,25");
}

}  // namespace
