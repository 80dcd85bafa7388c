// The engine items of "&File" > "&Get Engine Specs - Bore Stroke Rod Length": each
// one creates the engine selector if needed, loads its table into the list and shows
// the window. They set no current-window key, fill no box and touch no shared value.
#include "app/menu_commands.h"
#include "catalogues/engine_selector_window.h"

namespace {

// Takes the loader as a pointer to a member function of Form21, so every command below shares this
// one path and differs only in the table it loads. A loader must therefore be a member of Form21
// that takes no arguments and returns nothing.
void Open_Engine_List(void (Form21::*load)()) {
    // A reference to the window that rt::the hands out, not a copy, so the loader fills the same
    // window that is shown afterwards.
    Form21& F = rt::the<Form21>();
    (F.*load)();
    // Shown after the loader has run, so the window comes up with the chosen table already
    // requested. Another menu pick goes through the same two steps again.
    F.Show();
}

}  // namespace

// ---- American
TORVEL_MENU_COMMAND(AMC, [] { Open_Engine_List(&Form21::Load_AMC); });
// The lambdas capture nothing; each command's choice of table is fixed in its own line. A loader
// name that Form21 does not declare stops the build instead of failing when the item is picked.
TORVEL_MENU_COMMAND(Buick, [] { Open_Engine_List(&Form21::Load_Buick); });
TORVEL_MENU_COMMAND(Cadillac, [] { Open_Engine_List(&Form21::Load_Cadillac); });
TORVEL_MENU_COMMAND(Chevy_SB, [] { Open_Engine_List(&Form21::Load_Chevy_SB); });
TORVEL_MENU_COMMAND(Chevy_BB, [] { Open_Engine_List(&Form21::Load_Chevy_BB); });
// The "All" commands call a loader of their own; they do not run the SB and BB commands one after
// the other.
TORVEL_MENU_COMMAND(Chevy_All, [] { Open_Engine_List(&Form21::Load_Chevy_All); });
TORVEL_MENU_COMMAND(Chrysler_SB, [] { Open_Engine_List(&Form21::Load_Chrysler_SB); });
TORVEL_MENU_COMMAND(Chrysler_BB, [] { Open_Engine_List(&Form21::Load_Chrysler_BB); });
TORVEL_MENU_COMMAND(Chrysler_All, [] { Open_Engine_List(&Form21::Load_Chrysler_All); });
TORVEL_MENU_COMMAND(Cummins, [] { Open_Engine_List(&Form21::Load_Cummins); });
TORVEL_MENU_COMMAND(Ford_SB, [] { Open_Engine_List(&Form21::Load_Ford_SB); });
TORVEL_MENU_COMMAND(Ford_BB, [] { Open_Engine_List(&Form21::Load_Ford_BB); });
TORVEL_MENU_COMMAND(Ford_All, [] { Open_Engine_List(&Form21::Load_Ford_All); });
TORVEL_MENU_COMMAND(Olds, [] { Open_Engine_List(&Form21::Load_Olds); });
TORVEL_MENU_COMMAND(Packard, [] { Open_Engine_List(&Form21::Load_Packard); });
TORVEL_MENU_COMMAND(Pontiac, [] { Open_Engine_List(&Form21::Load_Pontiac); });
TORVEL_MENU_COMMAND(Studebaker, [] { Open_Engine_List(&Form21::Load_Studebaker); });

// ---- Foreign
TORVEL_MENU_COMMAND(BMW, [] { Open_Engine_List(&Form21::Load_BMW); });
TORVEL_MENU_COMMAND(Ferrari, [] { Open_Engine_List(&Form21::Load_Ferrari); });
TORVEL_MENU_COMMAND(Honda, [] { Open_Engine_List(&Form21::Load_Honda); });
TORVEL_MENU_COMMAND(Maserati, [] { Open_Engine_List(&Form21::Load_Maserati); });
TORVEL_MENU_COMMAND(Mazda, [] { Open_Engine_List(&Form21::Load_Mazda); });
TORVEL_MENU_COMMAND(Mercedes, [] { Open_Engine_List(&Form21::Load_Mercedes); });
TORVEL_MENU_COMMAND(Nissan, [] { Open_Engine_List(&Form21::Load_Nissan); });
TORVEL_MENU_COMMAND(Porsche, [] { Open_Engine_List(&Form21::Load_Porsche); });
TORVEL_MENU_COMMAND(Toyota, [] { Open_Engine_List(&Form21::Load_Toyota); });
TORVEL_MENU_COMMAND(VW, [] { Open_Engine_List(&Form21::Load_VW); });
TORVEL_MENU_COMMAND(For_Other, [] { Open_Engine_List(&Form21::Load_For_Other); });

// ---- MotorCycle - ATV - Etc...
TORVEL_MENU_COMMAND(Arctic_Cat, [] { Open_Engine_List(&Form21::Load_Arctic_Cat); });
// Differs from BMW above by one letter and calls a different loader, as Hondaa does from Honda.
// Mixing up the names would still compile but open the list of the other group.
TORVEL_MENU_COMMAND(BMWW, [] { Open_Engine_List(&Form21::Load_BMWW); });
TORVEL_MENU_COMMAND(Harley_Davidson, [] { Open_Engine_List(&Form21::Load_Harley_Davidson); });
TORVEL_MENU_COMMAND(Hondaa, [] { Open_Engine_List(&Form21::Load_Hondaa); });
TORVEL_MENU_COMMAND(Kawasaki, [] { Open_Engine_List(&Form21::Load_Kawasaki); });
TORVEL_MENU_COMMAND(Ski_Doo, [] { Open_Engine_List(&Form21::Load_Ski_Doo); });
TORVEL_MENU_COMMAND(Suzuki, [] { Open_Engine_List(&Form21::Load_Suzuki); });
TORVEL_MENU_COMMAND(Yamaha, [] { Open_Engine_List(&Form21::Load_Yamaha); });
// The one command here whose name does not match its loader: Motor_Other calls Load_Motor_Cyc, so
// a search for Load_Motor_Other finds nothing.
TORVEL_MENU_COMMAND(Motor_Other, [] { Open_Engine_List(&Form21::Load_Motor_Cyc); });

// ---- AirCraft and the user's own list
TORVEL_MENU_COMMAND(AirCraft, [] { Open_Engine_List(&Form21::Load_AirCraft); });
TORVEL_MENU_COMMAND(User_BSR, [] { Open_Engine_List(&Form21::Load_User_BSR); });
