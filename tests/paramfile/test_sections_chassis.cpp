// The chassis and springs keys with their windows: where they stand in the file,
// a round trip into a fresh program, and the two result-array elements.
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>

#include "common/number_text.h"
#include "param_test_support.h"
#include "vehicle/chassis_window.h"
#include "vehicle/springs_window.h"

namespace {

using pf::Read_End;

class Chassis_Keys : public Param_File_Test {};

// The lines of the two sections and "Long Acel Gs", as one text.
std::string Chassis_Lines(const QStringList& lines) {
    const qsizetype from = lines.indexOf(";   Data for Springs / Torsion Bars / Sway Bars");
    const qsizetype to = lines.indexOf(";   --");
    QStringList mine = lines.mid(from, to - from);
    mine += lines.filter(QRegularExpression("^Long Acel Gs = "));
    return mine.join('\n').toStdString();
}

TEST_F(Chassis_Keys, SectionsStandInTheirPlaces) {
    const QStringList lines = pf::Build_Parameter_File().Lines;
    const int gears = int(lines.indexOf(";   Trans Gear Ratios"));
    const int springs = int(lines.indexOf(";   Data for Springs / Torsion Bars / Sway Bars"));
    const int chassis = int(lines.indexOf(";   Data for Chassis"));
    int long_gs = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("Long Acel Gs = ")) long_gs = i;
    ASSERT_GE(gears, 0);
    EXPECT_GT(long_gs, gears);
    EXPECT_EQ(long_gs + 1, springs) << "the last key of its place";
    EXPECT_EQ(lines[springs + 1].left(23), "Spring Wire Diameter = ");
    EXPECT_GT(chassis, springs);
    EXPECT_EQ(lines[chassis + 1].left(20), "Weight Left Front = ");
    EXPECT_EQ(lines.filter(QRegularExpression("^Number Leafs = ")).size(), 1);
}

TEST_F(Chassis_Keys, BothSectionsTravel) {
    Form6& f6 = rt::the<Form6>();
    Form16& f16 = rt::the<Form16>();
    Shared.Long_Acel_Gs = -0.8;
    Shared.Wheel_Base = 104.5;
    Shared.Horizontal_CG = 0;
    f6.Text35[33]->Set_Text("51.25");
    Shared.Weight_Transfer = 987.5;
    Shared.Unsprung_Weight_Right_Rear = 92;
    Shared.Modulus_of_Rigidity = 11500000;
    Shared.Torsion_Bar_Rate = 0;
    f16.Text9->Set_Text("");
    Shared.Number_Leafs = 6;
    const QStringList lines = pf::Build_Parameter_File().Lines;
    for (const char* l : {"Long Acel Gs = -0.8", "Wheel Base = 104.5", "Horizontal CG = 51.25",
                          "Weight Transfer = 987.5", "Unsprung Weight Right Rear = 92.0",
                          "Modulus of Rigidity = 11500000", "Torsion Bar Rate = 0.0", "Number Leafs = 6.0"})
        EXPECT_TRUE(lines.contains(l)) << l;

    Restart();
    ASSERT_FALSE(rt::Is_Loaded<Form6>());
    ASSERT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed);
    Form6& g6 = rt::the<Form6>();
    Form16& g16 = rt::the<Form16>();
    EXPECT_EQ(Shared.Long_Acel_Gs, -0.8);
    EXPECT_EQ(g6.Text54->Text(), "-0.8");
    EXPECT_EQ(Shared.Wheel_Base, 104.5);
    EXPECT_EQ(g6.Text42->Text(), "104.5");
    EXPECT_EQ(g6.Text35[33]->Text(), "51.25");
    EXPECT_EQ(g6.Text35[55]->Text(), "987.5");
    EXPECT_EQ(g6.Text35[34]->Text(), "") << "other elements untouched";
    EXPECT_EQ(g6.Text37->Text(), "92.0");
    EXPECT_EQ(g16.Text18->Text(), "11500000");
    EXPECT_EQ(g16.Text9->Text(), "0.0");
    EXPECT_EQ(Shared.Number_Leafs, 6);
    EXPECT_EQ(g16.Text36->Text(), "6.0");
    // Boxes whose value was never read are written from their text the first time
    // ("Ballast = 110 "); from the second save on the file stays the same.
    const QStringList second = pf::Build_Parameter_File().Lines;
    EXPECT_TRUE(second.contains("Ballast = 110.0"));
    Restart();
    ASSERT_EQ(pf::Read_Parameter_Lines(second), Read_End::Completed);
    EXPECT_EQ(Chassis_Lines(pf::Build_Parameter_File().Lines), Chassis_Lines(second));
}

// A value read shows in the figure its box's button writes: weights "0.0#",
// percentages and the vertical CG "0.0##", the value held whole.
TEST_F(Chassis_Keys, ValuesShowInTheFiguresOfTheirButtons) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Weight Left Front = 2500", "Percent Weight Front = 52.123456",
                                        "Vertical CG = 25.342926"}),
              Read_End::Completed);
    EXPECT_EQ(rt::the<Form6>().Text18->Text(), "2500.0");
    EXPECT_EQ(rt::the<Form6>().Text26->Text(), "52.123");
    EXPECT_EQ(Shared.Percent_Weight_Front, 52.123456);
    EXPECT_EQ(rt::the<Form6>().Text47->Text(), "25.343");
    EXPECT_EQ(Shared.Vertical_CG, 25.342926);
}

}  // namespace
