#include "app/program.h"

#include "app/main_window.h"
#include "app/shared_values.h"
#include "runtime/form.h"

Main& Start_Program() {
    Main& m = rt::the<Main>();
    m.Show();
    return m;
}

void Reset_Program() {
    rt::Unload_All();
    rt::Flush_Unloaded();
    Reset_Shared();
}
