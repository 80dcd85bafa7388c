#include "app/program.h"

#include "app/main_window.h"
#include "cam/lift_profile.h"
#include "common/shared_values.h"
#include "grapher/image_writers.h"
#include "runtime/form.h"

Main& Start_Program() {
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
    cam::Reset_Lift_Store();
}
