#include "app/program.h"

#include <QIcon>

#include "app/about_window.h"
#include "app/main_window.h"
#include "cam/lift_profile.h"
#include "common/box_binding.h"
#include "common/unit_switch.h"
#include "common/shared_values.h"
#include "grapher/image_writers.h"
#include "runtime/form.h"
#include "runtime/look.h"

// The window base's logo and icon come from the About window and the main window.
static void Install_Window_Hooks() {
    rt::Logo_Hook() = [] { return About_Logo(); };
    rt::Icon_Hook() = [] {
        Main* m = rt::Find_Loaded<Main>();
        return m ? m->windowIcon() : QIcon();
    };
}

Main& Start_Program() {
    rt::Install_Program_Style();
    Install_Window_Hooks();
    Install_Screenshot_Handler();
    Main& m = rt::the<Main>();
    m.Show();
    return m;
}

void Reset_Program() {
    // Unloading for a fresh start is no exit: no question, no save.
    Shared.Program_Exiting = 1;
    rt::Unload_All();
    rt::Flush_Unloaded();
    Reset_Shared();
    units::Forget_Switches();
    binding::Forget();
    cam::Reset_Lift_Store();
    Install_Window_Hooks();
}
