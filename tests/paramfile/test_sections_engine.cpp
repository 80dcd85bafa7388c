// The engine and compression-ratio keys with their windows, the error groups with
// damaged fixtures, decimal-comma files, and a save that fails on a value.
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/notes_window.h"
#include "param_test_support.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace test_sections_engine {

namespace {

using pf::Read_End;

class Engine_Keys : public Param_File_Test {};

const QString Error_Mail =
    QStringLiteral("Error Reading Parameter File --- If you have Not edited it, email ") + pf::Support_Email;

TEST_F(Engine_Keys, ValuesGoToTheirSharedValuesAndBoxes) {
    auto& f1 = rt::the<Form1>();
    auto& cr = rt::the<Form1CR>();
    cr.Text10->Set_Text("0.040");
    ASSERT_EQ(pf::Read_Parameter_Lines({"Bore = 4.03", "BORE INCREASE = 0.030", "Deck Clearance = 0.02",
                                        "New Compression Ratio = 10.50", "Head Gasket = .041", "RPM = 7200.4",
                                        "Horse Power Increase = 12.5"}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Bore, 4.03);
    EXPECT_EQ(f1.Text1->Text(), "4.03");  // a loaded window shows a value kept only as a shared value too
    EXPECT_EQ(Shared.Bore_Increase, 0.03);
    EXPECT_EQ(f1.Text26->Text(), "0.03");
    EXPECT_EQ(Shared.Deck_Clearance, 0.02);
    EXPECT_EQ(cr.Text10->Text(), "0.02");  // read into the shared value, shown by the loaded window
    EXPECT_EQ(cr.Text29->Text(), "10.5");   // box only, through Fmt_Value
    EXPECT_EQ(Shared.Head_Gasket, 0.041);
    EXPECT_EQ(cr.Text14->Text(), "0.041");
    EXPECT_EQ(Shared.RPM, 7200.4);
    EXPECT_EQ(Shared.Horse_Power_Increase, 12.5);
    EXPECT_EQ(f1.Text28->Text(), "12.5");  // written from the box, so read into it too
}

// Save, read back into a fresh program, save again, read and save once more: the
// gain the program holds stays, though the window was never opened between.
TEST_F(Engine_Keys, HorsePowerIncreaseSurvivesTwoRoundTrips) {
    Shared.Horse_Power_Increase = 14.25;  // as a button of the ET or displacement window sets it
    QStringList lines = pf::Build_Parameter_File().Lines;
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(lines.contains("Horse Power Increase = 14.25")) << round;
        Restart();
        ASSERT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Completed) << round;
        EXPECT_EQ(Shared.Horse_Power_Increase, 14.25) << round;
        const auto w = pf::Build_Parameter_File();
        ASSERT_TRUE(w.Ok) << round;
        lines = w.Lines;
    }
    EXPECT_TRUE(lines.contains("Horse Power Increase = 14.25"));
}

TEST_F(Engine_Keys, ValuesAreWrittenAsHeldWhateverTheBoxesShow) {
    auto& f1 = rt::the<Form1>();
    auto& cr = rt::the<Form1CR>();
    // Typed and used by no button: the figure held from the start (the window's
    // own) is written.
    Typed(f1.Text26, "0.000");
    Shared.Rod_Weight = 0;
    f1.Text31->Set_Text("");
    Shared.Deck_Clearance = 0;
    // Typed and used by no button: a box its window's menu command fills from the
    // value stands for no figure of its own, and the value is written.
    cr.Text10->Set_Text("-.005");
    Shared.Head_Gasket = 0.039;
    cr.Text14->Set_Text("0.041");  // a value that is not 0 wins over the box
    cr.Text29->Set_Text("");
    f1.Text28->Set_Text("14.25");  // the same: the gain the program holds is written
    const auto w = pf::Build_Parameter_File();
    ASSERT_TRUE(w.Ok);
    // A 0 in the key's usual form, whatever the box shows of it.
    for (const char* line : {"Bore Increase = 0.06", "Rod Weight = 0.0", "Deck Clearance = 0.0", "Head Gasket = 0.039",
                             "New Compression Ratio = 0.0", "Horse Power Increase = 0.0", "Bore = 4.0",
                             "RPM = 6500", "Number of Cylinders = 8", "Cubic Inches = 326.72564"})
        EXPECT_TRUE(w.Lines.contains(line)) << line;
    // The engine keys follow the opening comments; the CR keys their own comment line.
    EXPECT_EQ(w.Lines[7], "Bore = 4.0");
    const int cr_at = int(w.Lines.indexOf(";   Data for CR"));
    ASSERT_GT(cr_at, 7);
    EXPECT_EQ(w.Lines[cr_at - 1], "Absolute Value = No");
    EXPECT_EQ(w.Lines[cr_at + 1], "Deck Clearance = 0.0");
    EXPECT_TRUE(w.Lines[cr_at + 16].startsWith("Dish Radius = "));
    EXPECT_EQ(w.Lines[cr_at + 17], ";   Data for ET/MPH/HP");
}

TEST_F(Engine_Keys, GraphChoiceTravelsAsItsElementNumber) {
    auto& f1 = rt::the<Form1>();
    struct Case {
        const char* value;
        const char* caption;
    };
    // Rounded to the nearest element, a half going to the even one.
    const Case cases[] = {{"3", "PT"}, {"2.6", "PT"}, {"2.5", "CFM"}, {"0", "Vel"}, {"23", "CVC-PD"}, {"21", "PD"}};
    for (const auto& c : cases) {
        ASSERT_EQ(pf::Read_Parameter_Lines({QStringLiteral("Cubicin Option = ") + c.value}), Read_End::Completed);
        int selected = -1;
        for (int i = 0; i < int(f1.Option1.size()); ++i)
            if (f1.Option1[size_t(i)]->Value()) selected = i;
        ASSERT_GE(selected, 0);
        EXPECT_EQ(f1.Option1[size_t(selected)]->text(), c.caption) << c.value;
    }
    const auto w = pf::Build_Parameter_File();
    EXPECT_TRUE(w.Lines.contains("Cubicin Option = 21"));
    // An element that has no button ends the read (a first-group key).
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"Bore = 5", "Cubicin Option = 24"}), Read_End::Stopped_On_Error);
    EXPECT_NE(Shared.Bore, 5);
}

TEST_F(Engine_Keys, NoGraphChoiceAmongTheGraphsWritesNoLine) {
    auto& f1 = rt::the<Form1>();
    for (auto* o : f1.Option1) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    EXPECT_EQ(Line_Starting(pf::Build_Parameter_File().Lines, "Cubicin Option"), -1);
    // The two extra "Vel" buttons are no graphs: selecting one writes no line either.
    ASSERT_EQ(pf::Read_Parameter_Lines({"Cubicin Option = 100"}), Read_End::Completed);
    EXPECT_EQ(Line_Starting(pf::Build_Parameter_File().Lines, "Cubicin Option"), -1);
}

TEST_F(Engine_Keys, SwitchesCompareThreeLettersWithYes) {
    auto& f1 = rt::the<Form1>();
    struct Case {
        const char* line;
        int value;
    };
    const Case cases[] = {{"Show 3 Decimals = Yes", 1}, {"show 3 decimals = no", 0}, {"SHOW 3 DECIMALS = YES", 1},
                          {"Show 3 Decimals = 1", 0},   {"Show 3 Decimals = yesterday", 1}, {"Show 3 Decimals =", 0},
                          {"Show 3 Decimals =yes", 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(pf::Read_Parameter_Lines({c.line}), Read_End::Completed) << c.line;
        EXPECT_EQ(f1.Check3->Value(), c.value) << c.line;
    }
    f1.Check4->Set_Value(2);  // greyed is not ticked
    EXPECT_TRUE(pf::Build_Parameter_File().Lines.contains("Absolute Value = No"));
    f1.Check4->Set_Value(1);
    EXPECT_TRUE(pf::Build_Parameter_File().Lines.contains("Absolute Value = Yes"));
}

TEST_F(Engine_Keys, LaterLineWinsAndEmptyValueReadsAsZero) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Stroke = 3.5", "Stroke = 3.75", "Rod Length =", "Torque = "}),
              Read_End::Completed);
    EXPECT_EQ(Shared.Stroke, 3.75);
    EXPECT_EQ(Shared.Rod_Length, 0);
    EXPECT_EQ(Shared.Torque, 0);
}

TEST_F(Engine_Keys, FirstGroupErrorEndsTheReadAndChangesNothing) {
    Notes_Text() = "kept";
    Shared.Data_Modified = 1;
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_File(Param_Fixture("first_group_error.prm")), Read_End::Stopped_On_Error);
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"Invalid Input Record # - 4   Data --> Bore = abc", Error_Mail}));
    EXPECT_EQ(Shared.Bore, 4.0);     // the line before is not set either
    EXPECT_EQ(Shared.Stroke, 3.25);  // the lines after are not read
    EXPECT_EQ(Shared.Data_Modified, 1);
    EXPECT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[1], 5500);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 11);
    EXPECT_EQ(Notes_Text(), "kept");
    EXPECT_EQ(Shared.Records_Read, 4);
}

TEST_F(Engine_Keys, SecondGroupErrorIsReportedAndTheReadGoesOn) {
    // The lines left out are asked about once, naming the first and their number;
    // the read-error message follows the OK once.
    for (int i = 0; i < 4; ++i) rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_File(Param_Fixture("second_group_error.prm")), Read_End::Completed);
    EXPECT_EQ(rt::Script().Messages(),
              (QStringList{"Invalid Input Record # - 2   Data --> Acceleration = 5000 7x0\r\n\r\n2 Invalid Records in the File -- OK Reads it without them, Cancel Reads Nothing",
                           Error_Mail}));
    EXPECT_EQ(Shared.Bore, 4.2);
    EXPECT_EQ(Shared.Accel_Count, 1);
    EXPECT_EQ(Shared.Road_HP_MPH_Count, 1);
}

TEST_F(Engine_Keys, InvalidRecordsAreAskedAboutOnce) {
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_File(Param_Fixture("invalid_records.prm")), Read_End::Completed);
    EXPECT_EQ(rt::Script().Messages(),
              QStringList{"Invalid Input Record # - 2   Data -->  Bore = 4.5\r\n\r\n3 Invalid Records in the File -- OK Reads it without them, Cancel Reads Nothing"});
    EXPECT_EQ(Shared.Bore, 4.25);
    EXPECT_EQ(Shared.Stroke, 3.5);
}

TEST_F(Engine_Keys, DecimalCommaFileReadsInDecimalCommaMode) {
    Use_Decimal_Comma(true);
    EXPECT_EQ(pf::Read_Parameter_File(Param_Fixture("decimal_comma.prm")), Read_End::Completed);
    EXPECT_TRUE(rt::Script().shown.empty()) << rt::Script().Messages().join("\n").toStdString();
    EXPECT_EQ(Shared.Bore, 4.03);
    EXPECT_EQ(Shared.Stroke, 3.48);  // a period in the file is read as the decimal separator
    EXPECT_EQ(rt::the<Form1>().Check3->Value(), 1);
    ASSERT_EQ(Shared.Accel_Count, 2);
    EXPECT_EQ(Shared.Accel_Torque[0], 350.5);
    EXPECT_EQ(Shared.Accel_Fuel[0], 12.5);
    EXPECT_EQ(Shared.Accel_BSAC[0], 5.7);
    EXPECT_EQ(Shared.Accel_Torque[1], 352.5);
    ASSERT_EQ(Shared.Road_HP_MPH_Count, 2);
    EXPECT_DOUBLE_EQ(Shared.Road_HP_MPH_Time[1], 1.8356 - 1.6829);
    EXPECT_EQ(Notes_Text(), "version 1.2 = first\r\nnotes = 2.5");
    // Written back in the same mode, the numbers carry commas.
    const auto w = pf::Build_Parameter_File();
    EXPECT_TRUE(w.Lines.contains("Bore = 4,03"));
    EXPECT_TRUE(w.Lines.contains("Acceleration = 5000 350,5 12,5 0,45 12,8 40,1 5,7"));
}

TEST_F(Engine_Keys, SaveAfterAFailedResultWritesTheValueHeld) {
    // A result box that holds no number (a failed "HP &Increase", Clear All) stops
    // no save: the file carries the gain the program holds, and reads back to it.
    rt::the<Form1>().Text28->Set_Text("abc");
    Shared.Horse_Power_Increase = 12;
    Shared.Data_Modified = 1;
    rt::Script().Answer(Path("new.prm"));
    EXPECT_TRUE(pf::Write_Click());
    EXPECT_EQ(rt::Script().Messages().size(), 1);
    EXPECT_TRUE(File_Lines(Path("new.prm")).contains("Horse Power Increase = 12.0"));
    EXPECT_EQ(Shared.Data_Modified, 0);
    Shared.Horse_Power_Increase = 0;
    EXPECT_EQ(pf::Read_Parameter_File(Path("new.prm")), Read_End::Completed);
    EXPECT_EQ(Shared.Horse_Power_Increase, 12);
}

}  // namespace

}  // namespace test_sections_engine
}  // namespace
