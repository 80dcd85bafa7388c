// The transmission-ratio selector: its lists, the reading of a row and what a
// pick writes into the acceleration, ET and gear windows.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "catalogues/catalogue_rows.h"
#include "catalogues/trans_selector_window.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"

namespace {

// Checks the path of a gearbox row from its text to the windows that use it. The row parser is
// tested alone first; the fixture's tests then load a list, pick a row and read what the pick left
// in the shared values and in the acceleration, ET and gear windows. Several tests pick twice,
// because what a second pick clears or keeps shows only against the state the first one left. The
// expected texts are in the boxes' own format, so a row's 1.40 is looked for as 1.4.
TEST(Trans_Rows, FieldsOfARow) {
    struct Case {
        const char* row;
        std::vector<double> ratios;
    };
    const Case cases[] = {
        {"96 DB7 | 3.55 2.04 1.40 1.00 0.74", {3.55, 2.04, 1.40, 1.00, 0.74}},
        {"G56 Ram 2500/3500 690 lb-ft TQ Cap.| 6.29 3.48 2.10 1.38 1.00 0.79", {6.29, 3.48, 2.10, 1.38, 1.00, 0.79}},
        {"G35  | 3.79 2.32 1.62 1.27 1.00 0.79", {3.79, 2.32, 1.62, 1.27, 1.00, 0.79}},
        {" ---- | 3.45 1.75 1.06 0.71", {3.45, 1.75, 1.06, 0.71}},
        {"YZ426 P-2.9524 |  ", {}},
        {"a | 1.0  2.0", {1.0}},    // two blanks: the ratios end at the empty field
        {"a | 3.1 x 2.0", {3.1}},   // a field that is no number ends them too
        {"a |", {}},
    };
    for (const Case& c : cases) {
        const Trans_Row_Fields f = Parse_Trans_Row(c.row);
        EXPECT_TRUE(f.has_bar) << c.row;
        // The doubles are compared exactly, which holds because the row's text and the literal
        // have to give the same double.
        EXPECT_EQ(f.ratios, c.ratios) << c.row;
    }
    QString eighteen = "x |";
    // Builds 19 fields although only 18 may come back, the same number as the ratio boxes in the
    // acceleration window.
    for (int i = 1; i <= 19; ++i) eighteen += " " + QString::number(i);
    EXPECT_EQ(Parse_Trans_Row(eighteen).ratios.size(), 18u);  // a 19th field is not read

    // A row with all four drive fields. PT-73/44 gives driven 73 and driving 44, ST-40/16 gives
    // ring 40 and pinion 16, and the P and S ratios are read from their own fields.
    const Trans_Row_Fields m = Parse_Trans_Row("'09 RSV4 P-1.6591 S-2.5 PT-73/44 ST-40/16 | 2.6 2.0625 1.7 1.4545 1.3077 1.2222");
    EXPECT_TRUE(m.primary_marker);
    EXPECT_EQ(*m.primary, 1.6591);
    EXPECT_EQ(*m.secondary, 2.5);
    EXPECT_TRUE(m.primary_teeth);
    EXPECT_EQ(*m.primary_driven, 73);
    EXPECT_EQ(*m.primary_driving, 44);
    EXPECT_EQ(*m.ring, 40);
    EXPECT_EQ(*m.pinion, 16);
    EXPECT_EQ(m.ratios.size(), 6u);
    // The hyphen in '93-95 belongs to the name, and the UK after the S field does not spoil its
    // number: S-2.6250 reads as 2.625.
    EXPECT_EQ(*Parse_Trans_Row("CBR900RR '93-95 P-1.520 S-2.6250 UK | 2.7692 2.000").secondary, 2.625);
    // A tooth field without its "/" is ignored.
    EXPECT_FALSE(Parse_Trans_Row("X PT-73 | 2.0 1.0").primary_teeth);
    // A heading is told from a gearbox by the missing bar, not by missing ratios: a row with a bar
    // and no ratios is still a gearbox.
    EXPECT_FALSE(Parse_Trans_Row("       -- Aston Martin --").has_bar);
}

class Trans_Selector : public Window_Test<Form19> {
protected:
    // Loads a list and picks the row with that text.
    void pick(void (Form19::*loader)(), const QString& row) {
        (w().*loader)();
        const int i = w().Combo1->findText(row);
        // A text that is not in the list ends the helper here, before a click is made with index
        // -1.
        ASSERT_GE(i, 0) << row.toStdString();
        w().Combo1->setCurrentIndex(i);
        w().Combo1_Click();
    }
    // Reads the boxes rather than the shared values, so the number format is checked along with
    // the figures.
    QStringList accel_ratios() {
        QStringList out;
        for (rt::TextBox* b : rt::the<Form13>().Text2) out << b->Text();
        return out;
    }
    QStringList losses() {
        QStringList out;
        for (rt::TextBox* b : rt::the<Form13>().Text13) out << b->Text();
        return out;
    }
    QStringList repeat(const char* s, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << s;
        return out;
    }
};

TEST_F(Trans_Selector, LoadingAListLeavesNoRowChosen) {
    w().Load_Auto();
    EXPECT_EQ(w().Trans_List_Type, "A");
    EXPECT_EQ(w().Combo1->ListCount(), Trans_Table("Load_Auto").size());
    // No row may be chosen by loading alone, as a pick writes into other windows.
    EXPECT_EQ(w().Combo1->ListIndex(), -1);
    w().Load_Tremec();
    EXPECT_EQ(w().Trans_List_Type, "M");
    EXPECT_EQ(w().Combo1->List(0), "Standard | 3.27 1.98 1.34 1.00 0.64");
}

TEST_F(Trans_Selector, AManualGearboxFillsTheAccelerationWindow) {
    // Ticked beforehand so that the 0 expected after the pick shows that the pick cleared it.
    rt::the<Form5>().Check2->Set_Value(1);
    pick(&Form19::Load_5_6_7_Speed, "96 DB7 | 3.55 2.04 1.40 1.00 0.74");
    // Five gears and 13 cleared boxes make up the 18; gears the row does not have become zero.
    EXPECT_EQ(accel_ratios(), QStringList({"3.55", "2.04", "1.4", "1.0", "0.74"}) + repeat("0.0", 13));
    EXPECT_EQ(Shared.Trans_Ratios[5].To_Double(), 0.0);
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 3.55);
    EXPECT_EQ(losses(), repeat("6", 18));
    EXPECT_EQ(rt::the<Form13>().Check1->Value(), 0);
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 0);
    EXPECT_EQ(rt::the<Form5>().Check2->Value(), 0);
    EXPECT_EQ(rt::the<Form13>().Check2->Value(), 0);
    // The gear window's ratio boxes are not written.
    EXPECT_EQ(rt::the<Form5>().Text2[0]->Text(), "3.25");
}

TEST_F(Trans_Selector, AnAutomaticGearboxThenAManualOne) {
    // Leaves the ticks set, the losses at 10 and seven gears filled, all of which the manual pick
    // below has to undo.
    pick(&Form19::Load_Auto, "4700 eVS | 7.63 3.51 1.91 1.43 1.00 0.74 0.64");
    EXPECT_EQ(losses(), repeat("10", 18));
    EXPECT_EQ(rt::the<Form13>().Check1->Value(), 1);
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 1);
    EXPECT_EQ(accel_ratios()[0], "7.63");
    pick(&Form19::Load_3_4_Speed, "M22 Rock Crusher | 2.20 1.64 1.28 1.00");
    EXPECT_EQ(losses(), repeat("6", 18));
    EXPECT_EQ(rt::the<Form13>().Check1->Value(), 0);
    EXPECT_EQ(rt::the<Form3>().Check2->Value(), 0);
    // The fifth box held the automatic's 1.00; a four-speed row has to clear it.
    EXPECT_EQ(accel_ratios()[4], "0.0");
}

TEST_F(Trans_Selector, HeadingsAndBlankRowsChangeNothing) {
    pick(&Form19::Load_5_6_7_Speed, "96 DB7 | 3.55 2.04 1.40 1.00 0.74");
    const QStringList before = accel_ratios();
    // A figure no row gave, set after the first pick, so any write by the heading or the blank row
    // would show.
    Shared.Primary_Drive = 7;
    pick(&Form19::Load_5_6_7_Speed, "       -- Aston Martin --");
    pick(&Form19::Load_5_6_7_Speed, "  ");
    EXPECT_EQ(accel_ratios(), before);
    EXPECT_EQ(Shared.Primary_Drive, 7);
    // The text of the picked row is recorded even when the row changes nothing else.
    EXPECT_EQ(w().Trans_Row, "  ");
}

TEST_F(Trans_Selector, MotorcycleRowsWriteTheDriveData) {
    pick(&Form19::Load_Motorcycle, "'09 RSV4 P-1.6591 S-2.5 PT-73/44 ST-40/16 | 2.6 2.0625 1.7 1.4545 1.3077 1.2222");
    Form5& gear = rt::the<Form5>();
    EXPECT_EQ(Shared.Primary_Drive, 1.6591);
    EXPECT_EQ(Shared.Rear_Gear_Ratio, 2.5);
    EXPECT_EQ(gear.Check2->Value(), 1);
    EXPECT_EQ(rt::the<Form13>().Check2->Value(), 1);
    EXPECT_EQ(gear.Text61->Text(), "73");
    EXPECT_EQ(gear.Text60->Text(), "44");
    EXPECT_EQ(gear.Text29->Text(), "40");
    EXPECT_EQ(gear.Text30->Text(), "16");
    EXPECT_EQ(accel_ratios()[5], "1.2222");
    EXPECT_EQ(accel_ratios()[6], "0.0");

    // A row with S only: the primary-drive boxes clear, the rest keeps the pick before.
    pick(&Form19::Load_Motorcycle, "R1150RT S-2.91 | 2.05 1.60 1.27 1.04 0.90 0.70");
    EXPECT_EQ(Shared.Rear_Gear_Ratio, 2.91);
    EXPECT_EQ(gear.Check2->Value(), 0);
    EXPECT_EQ(rt::the<Form13>().Check2->Value(), 0);
    // Clearing the tick does not clear the ratio: 1.6591 is still the one from the first pick.
    EXPECT_EQ(Shared.Primary_Drive, 1.6591);
    EXPECT_EQ(gear.Text61->Text(), "73");
    EXPECT_EQ(gear.Text29->Text(), "40");

    // Drive fields only: every gear is cleared, the pick goes through whole.
    pick(&Form19::Load_Motorcycle, "YFZ450 P-2.8181 S-3.3571 ST-47/14 |  ");
    // This row has a bar, so unlike a heading it counts as a gearbox, and its empty ratio list
    // clears all 18 boxes.
    EXPECT_EQ(accel_ratios(), repeat("0.0", 18));
    EXPECT_EQ(Shared.Primary_Drive, 2.8181);
    EXPECT_EQ(gear.Text29->Text(), "47");
    // The row has ST but no PT, so the ring teeth change to 47 while 73 stays from the first pick.
    EXPECT_EQ(gear.Text61->Text(), "73");
    EXPECT_EQ(losses(), repeat("6", 18));
}

TEST_F(Trans_Selector, RowsFromPublishedSourcesPickLikeTheOthers) {
    pick(&Form19::Load_Auto, "6R80 | 4.17 2.34 1.52 1.14 0.87 0.69");
    EXPECT_EQ(accel_ratios(), QStringList({"4.17", "2.34", "1.52", "1.14", "0.87", "0.69"}) + repeat("0.0", 12));
    EXPECT_EQ(losses(), repeat("10", 18));
    EXPECT_EQ(rt::the<Form13>().Check1->Value(), 1);

    // The "#" belongs to the gearbox's name.
    pick(&Form19::Load_5_6_7_Speed, "T50 TRD Package #1 | 2.630 1.891 1.380 1.00 0.861");
    EXPECT_EQ(w().Trans_Row, "T50 TRD Package #1 | 2.630 1.891 1.380 1.00 0.861");
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 2.63);
    EXPECT_EQ(Shared.Trans_Ratios[4].To_Double(), 0.861);
    EXPECT_EQ(accel_ratios()[5], "0.0");

    Form5& gear = rt::the<Form5>();
    pick(&Form19::Load_Motorcycle,
         "CBR1100XX P-1.571 S-2.588 PT-88/56 ST-44/17 | 2.769 2.000 1.579 1.333 1.167 1.042");
    // The P field's own number is taken, not the quotient of the teeth, since 88/56 would give
    // 1.5714.
    EXPECT_EQ(Shared.Primary_Drive, 1.571);
    EXPECT_EQ(Shared.Rear_Gear_Ratio, 2.588);
    EXPECT_EQ(gear.Check2->Value(), 1);
    EXPECT_EQ(QStringList({gear.Text61->Text(), gear.Text60->Text(), gear.Text29->Text(), gear.Text30->Text()}),
              QStringList({"88", "56", "44", "17"}));
    EXPECT_EQ(accel_ratios().mid(0, 7), QStringList({"2.769", "2.0", "1.579", "1.333", "1.167", "1.042", "0.0"}));
    EXPECT_EQ(losses(), repeat("6", 18));

    // A motorcycle row without drive fields clears "Primary Drive" and keeps the teeth.
    pick(&Form19::Load_Motorcycle, "GSX-R750 '89 | 2.38 1.88 1.63 1.45 1.29 1.20");
    EXPECT_EQ(gear.Check2->Value(), 0);
    EXPECT_EQ(rt::the<Form13>().Check2->Value(), 0);
    EXPECT_EQ(Shared.Primary_Drive, 1.571);
    EXPECT_EQ(gear.Text61->Text(), "88");
    EXPECT_EQ(accel_ratios()[0], "2.38");
}

TEST_F(Trans_Selector, DecimalCommaModeReadsTheSameRatios) {
    Use_Decimal_Comma(true);
    pick(&Form19::Load_5_6_7_Speed, "96 DB7 | 3.55 2.04 1.40 1.00 0.74");
    // The rows keep their decimal points in this mode; only the text shown in the boxes changes to
    // a comma.
    EXPECT_EQ(Shared.Trans_Ratios[0].To_Double(), 3.55);
    EXPECT_EQ(accel_ratios()[0], "3,55");
    pick(&Form19::Load_5_6_7_Speed, "Direct Drive | 18.81 12.31 8.24 6.07 4.51 3.32 2.48 1.83 1.36 1.00");
    EXPECT_EQ(accel_ratios()[0], "18,81");
    EXPECT_EQ(accel_ratios()[9], "1,0");
    // Ten gears fill indexes 0 to 9, so index 10 is the first cleared box.
    EXPECT_EQ(accel_ratios()[10], "0,0");
}

TEST_F(Trans_Selector, OkHidesTheWindowAndKeepsItsList) {
    w().Load_Quaife();
    // Shown first, since a window that was never visible would pass the check below without the
    // button doing anything.
    w().Show();
    w().subend->Press();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().Trans_List_Name, "Load_Quaife");
    EXPECT_GT(w().Combo1->ListCount(), 0);
}

}  // namespace
