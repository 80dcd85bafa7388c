/*
 * Runs catalogue menu commands by item name and checks the window that each one leaves on screen.
 * The gear ratio test works through a table of commands against a single Form19. The drag test
 * switches one Form20 between its two lists, so every step there starts from the state the step
 * before it left. Both tests put a value in Shared.Form_Key first and expect to find it unchanged
 * at the end.
 */
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/trans_selector_window.h"
#include "test_support.h"

class Catalogue_Menus : public Fresh_Program {};

// item is the command to run; loader and type are what Trans_List_Name and Trans_List_Type must
// hold afterwards, so Tremec has to leave Load_Tremec and M.
struct Trans_Case {
    const char* item;
    const char* loader;
    const char* type;
};

TEST_F(Catalogue_Menus, GearRatioCommandsLoadTheirListAndShowTheSelector) {
    const Trans_Case cases[] = {
        {"Automatic", "Load_Auto", "A"},       {"Automatic_GM", "Load_Auto_GM", "A"},
        {"Quaife", "Load_Quaife", "M"},        {"Stick34", "Load_3_4_Speed", "M"},
        {"Stick56", "Load_5_6_7_Speed", "M"},  {"Tremec", "Load_Tremec", "M"},
        {"Motorc", "Load_Motorcycle", "M"},
    };
    Shared.Form_Key = "Gear";
    for (const auto& c : cases) {
        ASSERT_TRUE(Run_Menu_Command(c.item)) << c.item;
        Form19& f = rt::the<Form19>();
        EXPECT_TRUE(f.isVisible()) << c.item;  // a second list replaces the first, the window stays open
        EXPECT_EQ(f.Trans_List_Name, c.loader) << c.item;
        EXPECT_EQ(f.Trans_List_Type, c.type) << c.item;
    }
    int selectors = 0;  // one selector instance throughout
    // The cast gives null for a form of another type, so a loaded form adds 1 or 0.
    for (rt::Form* form : rt::Loaded_Forms()) selectors += dynamic_cast<Form19*>(form) != nullptr;
    EXPECT_EQ(selectors, 1);
    EXPECT_EQ(Shared.Form_Key, "Gear");          // catalogue commands store no key
}

TEST_F(Catalogue_Menus, DragCommandsShowTheirListAndHideTheOther) {
    Shared.Form_Key = "Acceleration";
    ASSERT_TRUE(Run_Menu_Command("CD_FA"));
    Form20& f = rt::the<Form20>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Combo1->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());

    ASSERT_TRUE(Run_Menu_Command("CD_FA_Other"));
    EXPECT_TRUE(f.Combo1->isHidden());  // the other list alone
    EXPECT_FALSE(f.Combo2->isHidden());
    ASSERT_TRUE(Run_Menu_Command("CD_FA"));
    EXPECT_FALSE(f.Combo1->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());

    f.subend->Press();  // "&O K" hides the window and both lists
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.Combo1->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());

    // Both lists are hidden at this point, so the command has to show Combo2 itself.
    ASSERT_TRUE(Run_Menu_Command("CD_FA_Other"));
    EXPECT_TRUE(f.Combo1->isHidden());
    EXPECT_FALSE(f.Combo2->isHidden());
    EXPECT_EQ(Shared.Form_Key, "Acceleration");
}
