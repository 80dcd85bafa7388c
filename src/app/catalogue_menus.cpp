// The gear-ratio and drag-coefficient commands of the File menu: each opens its
// catalogue window with the list the user picked. (The engine-make commands are
// in catalogues/engine_menu.cpp.) None of them writes Form_Key or any box of a
// calculator window, and none depends on Clear All or metric mode.
#include "app/menu_commands.h"
#include "catalogues/drag_selector_window.h"
#include "catalogues/trans_selector_window.h"

namespace {

void Open_Trans_List(void (Form19::*loader)()) {
    Form19& f = rt::the<Form19>();
    (f.*loader)();
    f.Show();
}

// Shows the drag catalogue, then the command's list; the other list stays as it is.
void Open_Drag_List(rt::ComboBox* Form20::*list) {
    Form20& f = rt::the<Form20>();
    f.Show();
    f.Show_List(f.*list);
}

void Automatic_Click() { Open_Trans_List(&Form19::Load_Auto); }
void Automatic_GM_Click() { Open_Trans_List(&Form19::Load_Auto_GM); }
void Quaife_Click() { Open_Trans_List(&Form19::Load_Quaife); }
void Stick34_Click() { Open_Trans_List(&Form19::Load_3_4_Speed); }
void Stick56_Click() { Open_Trans_List(&Form19::Load_5_6_7_Speed); }
void Tremec_Click() { Open_Trans_List(&Form19::Load_Tremec); }
void Motorc_Click() { Open_Trans_List(&Form19::Load_Motorcycle); }
void CD_FA_Click() { Open_Drag_List(&Form20::Combo1); }
void CD_FA_Other_Click() { Open_Drag_List(&Form20::Combo2); }

}  // namespace

TORVEL_MENU_COMMAND(Automatic, Automatic_Click);
TORVEL_MENU_COMMAND(Automatic_GM, Automatic_GM_Click);
TORVEL_MENU_COMMAND(Quaife, Quaife_Click);
TORVEL_MENU_COMMAND(Stick34, Stick34_Click);
TORVEL_MENU_COMMAND(Stick56, Stick56_Click);
TORVEL_MENU_COMMAND(Tremec, Tremec_Click);
TORVEL_MENU_COMMAND(Motorc, Motorc_Click);
TORVEL_MENU_COMMAND(CD_FA, CD_FA_Click);
TORVEL_MENU_COMMAND(CD_FA_Other, CD_FA_Other_Click);
