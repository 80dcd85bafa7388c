// The drag-coefficient and frontal-area selector: its two lists, the reading of a
// row and what a pick sets.
#include <QString>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_commands.h"
#include "catalogues/catalogue_rows.h"
#include "catalogues/drag_selector_window.h"
#include "common/shared_values.h"
#include "test_support.h"
#include "vehicle/acceleration_window.h"

namespace {

// Checks that a catalogue row's text turns into a drag coefficient and an optional frontal area,
// and that picking the row stores them in the shared values. The first test calls the row parser
// alone; the others pick rows through the window's two lists and read Shared afterwards. Both
// lists write the same two shared values, so the order of picks matters: an area set by one row
// stays until a row that gives its own. The last test follows a pick through to the acceleration
// window's boxes.
TEST(Drag_Rows, FieldsOfARow) {
    struct Case {
        const char* row;
        double drag;
        bool area_given;
        double area;
    };
    const Case cases[] = {
        {"'11-14 300C | 0.32", 0.32, false, 0},     {"'08 Avenger | 0.326 25.15", 0.326, true, 25.15},
        {"'91 Regal GS| 0.36 22.4", 0.36, true, 22.4}, {"'95-05 Astro | 0.40 34", 0.4, true, 34},
        {"'21 Yamaha YZF R6 | 0.0 6.9", 0, true, 6.9},
    };
    for (const Case& c : cases) {
        const Drag_Row_Fields f = Parse_Drag_Row(c.row);
        // Tests that a coefficient was read, not that it is nonzero, so the row with 0.0 passes.
        // It must hold before the dereference below.
        ASSERT_TRUE(f.has_bar && f.drag) << c.row;
        EXPECT_EQ(*f.drag, c.drag) << c.row;
        EXPECT_EQ(f.area_given, c.area_given) << c.row;
        // Without an area the 0 in the case table is only a filler, and there is no area to
        // dereference.
        if (c.area_given) {
            EXPECT_EQ(*f.frontal_area, c.area) << c.row;
        }
    }
    for (const char* r : {"       -- Chrysler --", "     ---- GM ----", "     ------------", " "})
        EXPECT_FALSE(Parse_Drag_Row(r).has_bar) << r;
}

class Drag_Selector : public Window_Test<Form20> {
protected:
    void pick(rt::ComboBox* list, const QString& row) {
        const int i = list->findText(row);
        // A failed assertion leaves only this helper; the calling test runs on with the shared
        // values unchanged.
        ASSERT_GE(i, 0) << row.toStdString();
        list->setCurrentIndex(i);
        list == w().Combo1 ? w().Combo1_Click() : w().Combo2_Click();
    }
};

TEST_F(Drag_Selector, PicksSetTheDragCoefficientAndTheAreaWhenGiven) {
    EXPECT_EQ(w().Combo1->ListIndex(), -1);
    Shared.Coefficient_of_Drag = 0.34;
    Shared.Frontal_Area = 19.4;
    pick(w().Combo1, "       -- Chrysler --");
    pick(w().Combo1, "     ---- GM ----");
    pick(w().Combo1, " ");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.34);
    EXPECT_EQ(Shared.Frontal_Area, 19.4);

    pick(w().Combo1, "'11-14 300C | 0.32");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.32);
    EXPECT_EQ(Shared.Frontal_Area, 19.4);
    pick(w().Combo1, "'08 Avenger | 0.326 25.15");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.326);
    EXPECT_EQ(Shared.Frontal_Area, 25.15);
    // The same row again, now after one with an area: 25.15 stays, so a row without an area
    // neither clears it nor brings back 19.4.
    pick(w().Combo1, "'11-14 300C | 0.32");
    EXPECT_EQ(Shared.Frontal_Area, 25.15);
    // A coefficient of 0.0 is stored like any other, not taken as missing.
    pick(w().Combo1, "'21 Yamaha YZF R6 | 0.0 6.9");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.0);
    EXPECT_EQ(Shared.Frontal_Area, 6.9);
    pick(w().Combo2, "'86 Testarossa| 0.36");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.36);
    EXPECT_EQ(w().Drag_Row, "'86 Testarossa| 0.36");
}

TEST_F(Drag_Selector, RowsFromPublishedSourcesOfBothLists) {
    Shared.Frontal_Area = 19.4;
    pick(w().Combo1, "'65 Goldenrod | 0.117 8.53");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.117);
    EXPECT_EQ(Shared.Frontal_Area, 8.53);
    // The 8.53 came from the first list and outlasts a pick in the second.
    pick(w().Combo2, "'20 G-Class | 0.54");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.54);
    EXPECT_EQ(Shared.Frontal_Area, 8.53);
    pick(w().Combo2, "'14 Model S P85 | 0.24 25.2");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.24);
    EXPECT_EQ(Shared.Frontal_Area, 25.2);
    pick(w().Combo1, "'14 Silverado 1500 Crew Cab | 0.410");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.41);
    EXPECT_EQ(Shared.Frontal_Area, 25.2);
}

TEST_F(Drag_Selector, DecimalCommaModeReadsTheSameFigures) {
    // The rows keep their decimal points in this mode, so 0.326 must not be read by the comma
    // setting.
    Use_Decimal_Comma(true);
    pick(w().Combo1, "'08 Avenger | 0.326 25.15");
    EXPECT_EQ(Shared.Coefficient_of_Drag, 0.326);
    EXPECT_EQ(Shared.Frontal_Area, 25.15);
}

TEST_F(Drag_Selector, APickReachesTheAccelerationWindowAtItsNextOpening) {
    rt::the<Main>();  // started: the defaults are in place before the pick
    ASSERT_TRUE(Run_Menu_Command("CD_FA"));
    pick(w().Combo1, "'95-05 Astro | 0.40 34");
    w().subend->Press();
    EXPECT_TRUE(w().Combo1->isHidden());
    ASSERT_TRUE(Run_Menu_Command("CD_FA"));
    EXPECT_EQ(w().Combo1->Text(), "'95-05 Astro | 0.40 34");  // the row picked before
    ASSERT_TRUE(Run_Menu_Command("ACCELERATION"));
    // The boxes show the numbers, not the row's text: 0.40 becomes 0.4 and 34 becomes 34.0.
    EXPECT_EQ(rt::the<Form13>().Text64->Text(), "0.4");
    EXPECT_EQ(rt::the<Form13>().Text65->Text(), "34.0");
}

}  // namespace
